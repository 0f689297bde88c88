#pragma once
// A print layout's PDF page checked as a reader sees it. The texts: pdftotext -bbox gives pdftotext -bbox gives
// every word's box in points, and each text of the layout must stand as tall as its size on
// paper gives: the size of a layout item in millimetres of the sheet, the size of a plan
// element in metres of the plan times the plan area's scale. A text drawn at a size meant for
// another resolution comes out several times too small (or large) and fails here, while
// pdftotext alone still finds its words.
//
// Used by the printing tests on the sample garden's layout and by the scripted user's garden
// (tests/e2e), which checks the PDF it exported through the real program; the garden also
// checks that its hedge stands on the page as wide as the plan draws it.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "elements/landscape/PopisovePole.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/VolnyText.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/VlozenaLegenda.h"
#include "elements/landscape/Vysadby.h"
#include "project/Projekt.h"

namespace KontrolaPdf {

// A word of the page: its text and its box in points from the page's top left.
struct tSlovo {
    QString Text;
    QRectF Box;
};

// What one text must measure: the words matching Vzor inside Oblast (points, empty: the whole
// page). With Vsechna every such word must be one of the heights, else at least one must;
// at least Nejmene words must be found.
struct tOcekavani {
    QString Co;  // what the text belongs to, for the messages
    QRegularExpression Vzor;
    std::vector<double> VyskyPt;
    QRectF Oblast;
    bool Vsechna = false;
    int Nejmene = 1;
};

// The line height of a text is its size in the program; a word's box as pdftotext gives it
// spans the font's ascent and descent, which is the line height less the font's line gap (none
// to a few per cent in the common faces).
inline constexpr double kTolerance = 0.10;

inline QString Odescapuj(QString t) {
    t.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"));
    return t.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The words of one page of a PDF; empty when pdftotext does not run.
inline std::vector<tSlovo> SlovaStranky(const QString &pdf, int strana = 1) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(strana),
                                          QStringLiteral("-l"), QString::number(strana), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression slovo(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<tSlovo> v;
    for (auto it = slovo.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double x1 = m.captured(1).toDouble(), y1 = m.captured(2).toDouble();
        const double x2 = m.captured(3).toDouble(), y2 = m.captured(4).toDouble();
        v.push_back({Odescapuj(m.captured(5)), QRectF(QPointF(x1, y1), QPointF(x2, y2))});
    }
    return v;
}

inline double MmNaBody(double mm) { return mm / 25.4 * 72; }

// Where the sheet's millimetres (origin in the sheet's centre, y up) lie on the PDF page in
// points (origin top left, y down), with the left and top margins the export put around it.
struct tStranka {
    double SirkaMm = 0, VyskaMm = 0, OkrajLevyMm = 0, OkrajHorniMm = 0;
    QPointF Bod(double x, double y) const {
        return {MmNaBody(x + SirkaMm / 2 + OkrajLevyMm), MmNaBody(VyskaMm / 2 - y + OkrajHorniMm)};
    }
    // A box of the sheet (two corners in millimetres) grown by a margin, in points.
    QRectF Oblast(double x1, double y1, double x2, double y2, double okrajMm) const {
        return QRectF(Bod(x1, y1), Bod(x2, y2)).normalized().adjusted(-MmNaBody(okrajMm), -MmNaBody(okrajMm),
                                                                      MmNaBody(okrajMm), MmNaBody(okrajMm));
    }
};

inline QRegularExpression PresneSlovo(const QString &slovo) {
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(slovo) + QStringLiteral("$"));
}

// Each word of a text of one size (words of one or two letters and bare punctuation say too
// little about where they come from and are left out).
inline void PridejSlova(std::vector<tOcekavani> &v, const QString &co, const QString &text, double vyskaMm,
                        const QRectF &oblast) {
    for (const QString &s : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (s.size() < 3 || !s.contains(QRegularExpression(QStringLiteral("\\w")))) continue;
        v.push_back({co + QStringLiteral(" \"") + s + u'"', PresneSlovo(s), {MmNaBody(vyskaMm)}, oblast});
    }
}

// The texts a layout's page must show at their sizes: the plant list's heading and rows, the
// title block's cells, and in every plan area the free texts and the scale bars' numbers and
// unit that the area shows.
inline std::vector<tOcekavani> OcekavaneTexty(tProjekt *pr, tRozvrzeniTisku &rt, double okrajLevyMm = 0,
                                              double okrajHorniMm = 0) {
    std::vector<tOcekavani> v;
    const tStranka s{rt.Sirka.Double(), rt.Vyska.Double(), okrajLevyMm, okrajHorniMm};
    for (int i = 0; i < rt.Prvky.Count(); ++i) {
        tObjektHT *e = rt.Prvky[i];
        e->PripravObalku();
        const tObalka &o = e->Obalka;
        const QRectF oblast = s.Oblast(o.x1, o.y1, o.x2, o.y2, 2);
        if (auto *leg = dynamic_cast<tVlozenaLegenda *>(e)) {
            PridejSlova(v, QStringLiteral("plant list heading"), leg->HlavniNadpisText, leg->HlavniNadpisVelikostPisma,
                        oblast);
            // The rows the page shows (the export may have drawn them from a list of its own).
            if (!leg->PripravenaLegenda()) leg->PripravLegendu(pr, rt.DejViditelneVrstvy(), false);
            if (const tLegenda *l = leg->PripravenaLegenda())
                for (const auto &r : l->Radky) PridejSlova(v, QStringLiteral("plant list row"), r->Lat,
                                                           leg->PolozkyVelikostPisma, oblast);
        } else if (auto *pole = dynamic_cast<tPopisovePole *>(e)) {
            for (const tDefiniceBunkyPopPole &d : tPopisovePole::DejRozlozeni(pole->Typ)) {
                if (d.Pole < 0 || d.Pole >= tPopisovePole::kPocetBunek) continue;
                const tBunkaPopPole &b = pole->Bunky[size_t(d.Pole)][d.Poradi == 1 ? 0 : 1];
                PridejSlova(v, QStringLiteral("title block field"), b.Text.trimmed(), pole->VelikostTextu(b), oblast);
            }
        } else if (auto *plocha = dynamic_cast<tOblastTiskuVTisku *>(e)) {
            IRamecProTisk *ramec = nullptr;
            double sirkaM = 0, vyskaM = 0, meritko = 0, sirkaMm = 0, vyskaMm = 0;
            plocha->DejParametry(ramec, sirkaM, vyskaM, meritko, sirkaMm, vyskaMm);
            if (!ramec || !(meritko > 0) || plocha->Uhel != 0) continue;
            const double x0 = ramec->DejLevyHorniRohRamceX(), y0 = ramec->DejLevyHorniRohRamceY();
            const double k = 1000 / meritko;  // millimetres of the sheet per metre of the plan
            const auto naList = [&](double x, double y) { return QPointF(plocha->X + (x - x0) * k, plocha->Y + (y - y0) * k); };
            const QRectF plochaMm = QRectF(QPointF(plocha->X, plocha->Y), QPointF(plocha->X + sirkaM * k, plocha->Y - vyskaM * k)).normalized();
            for (int j = 0; j < pr->VsechnyPrvky.Count(); ++j) {
                tObjektHT *p = pr->VsechnyPrvky[j];
                if (!p->JeViditelny(pr, rt.DejViditelneVrstvy())) continue;
                // Elements standing in the area; where their texts may lie, within the area.
                if (!plochaMm.contains(naList(p->GetX(), p->GetY()))) continue;
                p->PripravObalku();
                const QRectF obalka = QRectF(naList(p->Obalka.x1, p->Obalka.y1), naList(p->Obalka.x2, p->Obalka.y2))
                                          .normalized()
                                          .intersected(plochaMm);
                const auto kolem = [&](double okrajMm) {
                    return s.Oblast(obalka.left(), obalka.top(), obalka.right(), obalka.bottom(), okrajMm);
                };
                if (auto *t = dynamic_cast<tVolnyText *>(p)) {
                    PridejSlova(v, QStringLiteral("free text"), t->VsechnaVelka ? t->Text.toUpper() : t->Text,
                                t->Velikost * k, kolem(2));
                } else if (auto *m = dynamic_cast<tMeritko *>(p); m && m->Uhel == 0) {
                    // The numbers stand on one side of the bar, a few font sizes off it; the
                    // last one may reach past the area.
                    const double h = 3 * m->VelikostPisma;
                    const QPointF a = naList(m->X - h, m->Y + h), b = naList(m->X + m->Sirka + 2 * h, m->Y - h);
                    const QRectF kolem = s.Oblast(a.x(), a.y(), b.x(), b.y(), 0);
                    // The tens and the last number at the full size, the fives at three quarters.
                    v.push_back({QStringLiteral("scale bar number"),
                                 QRegularExpression(QStringLiteral("^[0-9]+([.,][0-9]+)?$")),
                                 {MmNaBody(m->VelikostPisma * k), MmNaBody(m->VelikostPisma * k * 0.75)}, kolem, true, 2});
                    v.push_back({QStringLiteral("scale bar unit"), PresneSlovo(QStringLiteral("m")),
                                 {MmNaBody(m->VelikostPisma * k)}, kolem});
                }
            }
        }
    }
    return v;
}

// Compares; the result lists what failed (empty when all holds), the protocol every measured
// text.
inline QStringList Zkontroluj(const std::vector<tSlovo> &slova, const std::vector<tOcekavani> &ocekavane,
                              QStringList *protokol = nullptr) {
    QStringList chyby;
    const auto sedi = [](double h, const std::vector<double> &vysky) {
        return std::any_of(vysky.begin(), vysky.end(), [h](double o) { return std::abs(h - o) <= kTolerance * o; });
    };
    for (const tOcekavani &o : ocekavane) {
        QStringList nalezene;
        int pocet = 0, sedicich = 0;
        for (const tSlovo &s : slova) {
            if (!o.Vzor.match(s.Text).hasMatch()) continue;
            if (!o.Oblast.isEmpty() && !o.Oblast.contains(s.Box.center())) continue;
            ++pocet;
            const double h = s.Box.height();
            if (sedi(h, o.VyskyPt)) ++sedicich;
            nalezene << QStringLiteral("%1 %2 pt").arg(s.Text).arg(h, 0, 'f', 2);
        }
        QStringList cile;
        for (double h : o.VyskyPt) cile << QString::number(h, 'f', 2);
        const QString radek = QStringLiteral("%1: expected %2 pt, found %3")
                                  .arg(o.Co, cile.join(QStringLiteral(" or ")),
                                       nalezene.isEmpty() ? QStringLiteral("nothing") : nalezene.join(QStringLiteral(", ")));
        if (protokol) *protokol << radek;
        if (pocet < o.Nejmene || sedicich == 0 || (o.Vsechna && sedicich != pocet)) chyby << radek;
    }
    return chyby;
}

// How the first plan area of a layout that shows the point (x, y) of the plan puts it on the
// sheet (millimetres); false when no unturned area shows it.
inline bool PlanNaList(tRozvrzeniTisku &rt, double x, double y, QPointF &list, double &mmNaMetr) {
    for (int i = 0; i < rt.Prvky.Count(); ++i) {
        auto *plocha = dynamic_cast<tOblastTiskuVTisku *>(rt.Prvky[i]);
        if (!plocha || plocha->Uhel != 0) continue;
        IRamecProTisk *ramec = nullptr;
        double sirkaM = 0, vyskaM = 0, meritko = 0, sirkaMm = 0, vyskaMm = 0;
        plocha->DejParametry(ramec, sirkaM, vyskaM, meritko, sirkaMm, vyskaMm);
        if (!ramec || !(meritko > 0)) continue;
        const double x0 = ramec->DejLevyHorniRohRamceX(), y0 = ramec->DejLevyHorniRohRamceY();
        if (x < x0 || x > x0 + sirkaM || y > y0 || y < y0 - vyskaM) continue;
        mmNaMetr = 1000 / meritko;
        list = QPointF(plocha->X + (x - x0) * mmNaMetr, plocha->Y + (y - y0) * mmNaMetr);
        return true;
    }
    return false;
}

// A hedge's band on the page rendered at 100 dpi: across its first line, at a quarter, the
// middle and three quarters of it, the band's edges stand at half the width on both sides
// (within the edge shapes' reach of 0.125 m) and, without a hatching, nothing is drawn between
// them; a band of several times the width has no edges there. One clean cut suffices (another element may cross the others). The result is empty
// when it holds, else what was found.
inline QString ZkontrolujSirkuPlotu(const QString &pdf, tRozvrzeniTisku &rt, tRadovaVysadba &plot, double sirkaM) {
    if (plot.DejPocetCar() < 1 || plot.DejPocetBodu(0) < 2) return QStringLiteral("the hedge has no line");
    QTemporaryDir slozka;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                         slozka.filePath(QStringLiteral("list"))});
    if (!p.waitForFinished(60000)) return QStringLiteral("pdftoppm did not end");
    const QImage obraz(slozka.filePath(QStringLiteral("list.png")));
    if (obraz.isNull()) return QStringLiteral("pdftoppm made no picture");
    const tStranka s{rt.Sirka.Double(), rt.Vyska.Double(), 0, 0};
    const tBod a = plot.DejAbsBodCary(0, 0), b = plot.DejAbsBodCary(0, 1);
    const double delka = std::hypot(b.xx - a.xx, b.yy - a.yy);
    if (!(delka > 0)) return QStringLiteral("the hedge's first line has no length");
    const double nx = -(b.yy - a.yy) / delka, ny = (b.xx - a.xx) / delka;
    const bool srafovany = plot.Srafovani.Typ != 0;
    QStringList rezy;
    for (const double f : {0.25, 0.5, 0.75}) {
        const double mx = a.xx + f * (b.xx - a.xx), my = a.yy + f * (b.yy - a.yy);
        // Dark pixels along the cut, by their distance from the line in metres (signed).
        std::vector<double> tmave;
        bool naListu = true;
        const double krok = 0.005, dosah = sirkaM / 2 + 0.4;
        for (double t = -dosah; t <= dosah; t += krok) {
            QPointF list;
            double k = 0;
            if (!PlanNaList(rt, mx + t * nx, my + t * ny, list, k)) {
                naListu = false;
                break;
            }
            const QPointF bod = s.Bod(list.x(), list.y()) * (100.0 / 72);
            const int px = int(bod.x()), py = int(bod.y());
            if (px < 0 || py < 0 || px >= obraz.width() || py >= obraz.height()) continue;
            if (qGray(obraz.pixel(px, py)) < 160) tmave.push_back(t);
        }
        if (!naListu) {
            rezy << QStringLiteral("cut at %1: outside the plan areas").arg(f);
            continue;
        }
        const double pul = sirkaM / 2;
        const auto je = [&](double od, double po) {
            return std::any_of(tmave.begin(), tmave.end(), [&](double t) { return t >= od && t <= po; });
        };
        const bool okraje = je(pul - 0.15, pul + 0.15) && je(-pul - 0.15, -pul + 0.15);
        const bool uvnitr = !srafovany && pul > 0.35 && (je(0.1, pul - 0.2) || je(-pul + 0.2, -0.1));
        if (okraje && !uvnitr) return {};
        QStringList t;
        for (double x : tmave) t << QString::number(x, 'f', 2);
        rezy << QStringLiteral("cut at %1: dark at %2 m").arg(f).arg(t.join(QLatin1Char(' ')));
    }
    return QStringLiteral("the hedge's band is not %1 m wide: %2").arg(sirkaM).arg(rezy.join(QStringLiteral("; ")));
}

}  // namespace KontrolaPdf
