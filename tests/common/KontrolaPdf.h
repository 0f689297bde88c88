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
    if (!p.waitForFinished(-1)) return {};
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
        // Grown by a little for the letters' reach past the item's box; the sheet itself stands
        // exactly at the page's margins, so a text found millimetres away is out of place.
        const QRectF oblast = s.Oblast(o.x1, o.y1, o.x2, o.y2, 1.5);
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
                // Elements standing in the area; their texts may reach past it (clipped there,
                // but still the page's words).
                if (!plochaMm.contains(naList(p->GetX(), p->GetY()))) continue;
                p->PripravObalku();
                const QRectF obalka =
                    QRectF(naList(p->Obalka.x1, p->Obalka.y1), naList(p->Obalka.x2, p->Obalka.y2)).normalized();
                const auto kolem = [&](double okrajMm) {
                    return s.Oblast(obalka.left(), obalka.top(), obalka.right(), obalka.bottom(), okrajMm);
                };
                if (auto *t = dynamic_cast<tVolnyText *>(p)) {
                    PridejSlova(v, QStringLiteral("free text"), t->VsechnaVelka ? t->Text.toUpper() : t->Text,
                                t->Velikost * k, kolem(1.5));
                } else if (auto *m = dynamic_cast<tMeritko *>(p); m && m->Uhel == 0) {
                    // The numbers stand on one side of the bar, a few font sizes off it; the
                    // last one may reach past the area.
                    const double h = 3 * m->VelikostPisma;
                    const QPointF a = naList(m->X - h, m->Y + h), b = naList(m->X + m->Sirka + 2 * h, m->Y - h);
                    const QRectF kolem = s.Oblast(a.x(), a.y(), b.x(), b.y(), 1.5);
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

// A hedge's band on the page rendered at 100 dpi: across its line, at 17 places from a tenth
// to nine tenths of its length, two edges stand the width apart (within the edge shapes'
// reach) near the line, and less than half of what lies between them is ink. Other elements
// cross a sheet's hedge, so half the cuts must show it; a band of another width, or crowns of
// the plants' full size, show no such pair. The result is empty when it holds, else what was found.
inline QString ZkontrolujSirkuPlotu(const QString &pdf, tRozvrzeniTisku &rt, tRadovaVysadba &plot, double sirkaM,
                                    QString *protokol = nullptr) {
    const std::vector<tBod> cesta = plot.DejCestu(plot.X, plot.Y, plot.Uhel);
    if (cesta.size() < 2) return QStringLiteral("the hedge has no line");
    QTemporaryDir slozka;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                         slozka.filePath(QStringLiteral("list"))});
    if (!p.waitForFinished(-1)) return QStringLiteral("pdftoppm did not end");
    const QImage obraz(slozka.filePath(QStringLiteral("list.png")));
    if (obraz.isNull()) return QStringLiteral("pdftoppm made no picture");
    const tStranka s{rt.Sirka.Double(), rt.Vyska.Double(), 0, 0};
    std::vector<double> usek{0};
    for (size_t i = 1; i < cesta.size(); ++i)
        usek.push_back(usek.back() + std::hypot(cesta[i].xx - cesta[i - 1].xx, cesta[i].yy - cesta[i - 1].yy));
    if (!(usek.back() > 0)) return QStringLiteral("the hedge's line has no length");
    const double pul = sirkaM / 2;
    int dobrych = 0, rezu = 0;
    QStringList rezy;
    for (int j = 0; j <= 16; ++j) {
        // The point at that share of the length and the line's direction there.
        const double d = (0.1 + 0.05 * j) * usek.back();
        size_t i = 1;
        while (i + 1 < usek.size() && usek[i] < d) ++i;
        const double l = usek[i] - usek[i - 1];
        if (!(l > 0)) continue;
        const double f = (d - usek[i - 1]) / l;
        const double ux = (cesta[i].xx - cesta[i - 1].xx) / l, uy = (cesta[i].yy - cesta[i - 1].yy) / l;
        const double mx = cesta[i - 1].xx + f * l * ux, my = cesta[i - 1].yy + f * l * uy;
        // Ink along the cut, by its distance from the line in metres (signed).
        std::vector<double> tmave;
        int vzorku = 0;
        bool naListu = true;
        const double krok = 0.005, dosah = pul + 0.9;
        for (double t = -dosah; t <= dosah; t += krok) {
            QPointF list;
            double k = 0;
            if (!PlanNaList(rt, mx - t * uy, my + t * ux, list, k)) {
                naListu = false;
                break;
            }
            const QPointF bod = s.Bod(list.x(), list.y()) * (100.0 / 72);
            const int px = int(bod.x()), py = int(bod.y());
            if (px < 0 || py < 0 || px >= obraz.width() || py >= obraz.height()) continue;
            ++vzorku;
            if (qGray(obraz.pixel(px, py)) < 160) tmave.push_back(t);
        }
        if (!naListu || vzorku == 0) continue;
        ++rezu;
        const auto pocet = [&](double od, double po) {
            return std::count_if(tmave.begin(), tmave.end(), [&](double t) { return t >= od && t <= po; });
        };
        // The ink in runs (a line crossed by the cut), by their middles.
        std::vector<double> behy;
        for (size_t i = 0; i < tmave.size();) {
            size_t j = i;
            while (j + 1 < tmave.size() && tmave[j + 1] - tmave[j] < 0.03) ++j;
            behy.push_back((tmave[i] + tmave[j]) / 2);
            i = j + 1;
        }
        // Two edges the width apart (the edge shapes reach 0.0625 m out and 0.125 m in) with
        // less than half ink between them, their middle on the line: the sheet stands on the
        // page where the plan area puts it, so a band beside its line is the wrong one.
        bool pas = false;
        for (size_t i = 0; i < behy.size() && !pas; ++i)
            for (size_t j = i + 1; j < behy.size() && !pas; ++j) {
                const double a = behy[i], b = behy[j];
                if (b - a < sirkaM - 0.22 || b - a > sirkaM + 0.13 || std::abs(a + b) / 2 > 0.1) continue;
                const double vnitrek = b - a - 0.24;
                pas = vnitrek <= 0 || pocet(a + 0.12, b - 0.12) * krok < 0.5 * vnitrek;
            }
        if (pas) {
            ++dobrych;
            continue;
        }
        QStringList t;
        for (double x : tmave) t << QString::number(x, 'f', 2);
        rezy << QStringLiteral("at %1 m: ink at %2").arg(d, 0, 'f', 2).arg(t.join(QLatin1Char(' ')));
    }
    if (protokol)
        *protokol = QStringLiteral("hedge of %1 m: %2 of %3 cuts show its edges").arg(sirkaM).arg(dobrych).arg(rezu);
    if (rezu > 0 && 2 * dobrych >= rezu) return {};
    QStringList vrcholy;
    for (int32_t i = 0; i < plot.DejPocetBodu(0); ++i) {
        const tBodCary b = plot.DejBodCary(0, i);
        vrcholy << QStringLiteral("(%1 %2 %3)").arg(b.v.xx).arg(b.v.yy).arg(b.v.zp);
    }
    rezy << QStringLiteral("its vertices %1 at %2, %3").arg(vrcholy.join(u' ')).arg(plot.X).arg(plot.Y);
    return QStringLiteral("the hedge's band is not %1 m wide: %2 of %3 cuts across its line show it (%4)")
        .arg(sirkaM)
        .arg(dobrych)
        .arg(rezu)
        .arg(rezy.join(QStringLiteral("; ")));
}

}  // namespace KontrolaPdf
