// The sample garden's layout "Výkres zahrady" exported to PDF as the program exports it: its
// plant list, title block, the free texts and the scale bar of its plan area stand on the page
// as tall as their sizes and the area's scale give, word by word as pdftotext reads them; and
// the sheet stands wholly on its page at the margins chosen for the export. (The layout holds a
// 3D view, drawn through OpenGL.) Its plant list shows every column it is set to show on the
// page, each within its own box.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "CestyBuildu.h"
#include "common/Registrovano.h"
#include "common/KontrolaPdf.h"
#include "common/UkazkovaZahrada.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/DrevinyProjektu.h"
#include "printing/ExportPdf.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/VlozenaLegenda.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"

TEST(VelikostTextuPdf, SampleLayoutTextsStandAtTheirSizes) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                        tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu, tKrokRegistrace::Shell,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu dialogy;
    std::unique_ptr<tUkazkovaZahrada> otevrena;
    try {
        otevrena = std::make_unique<tUkazkovaZahrada>();
    } catch (...) {
        QStringList zpravy;
        for (const auto &z : dialogy.zaznamy) zpravy << z.text;
        FAIL() << "the sample garden did not open: " << zpravy.join(u'\n').toStdString();
    }
    tUkazkovaZahrada &zahrada = *otevrena;
    ASSERT_TRUE(zahrada.Projekt) << "no sample garden in " << kData.toStdString();
    tRozvrzeniTisku *rt = zahrada.Rozvrzeni(QStringLiteral("Výkres zahrady"));
    ASSERT_TRUE(rt) << "the sample garden has no layout \"Výkres zahrady\"";

    // The export's own resolution: the one at which the letters came out six times too small.
    tNastaveniExportuPdf n;
    n.OkrajLevyMm = n.OkrajHorniMm = n.OkrajPravyMm = n.OkrajDolniMm = Currency();
    QByteArray data;
    try {
        data = ExportPdf::VytvorPdf(zahrada.Projekt.get(), {rt}, n);
    } catch (...) {
        QStringList zpravy;
        for (const auto &z : dialogy.zaznamy) zpravy << z.text;
        FAIL() << "the export failed: " << zpravy.join(u'\n').toStdString();
    }
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString pdf = slozka.filePath(QStringLiteral("vykres.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    const std::vector<KontrolaPdf::tSlovo> slova = KontrolaPdf::SlovaStranky(pdf);
    ASSERT_FALSE(slova.empty()) << "pdftotext -bbox reads no words";
    const auto ocekavane = KontrolaPdf::OcekavaneTexty(zahrada.Projekt.get(), *rt);
    // Every kind of text the sheet holds is measured, not only those that happen to be found.
    QSet<QString> druhy;
    for (const auto &o : ocekavane) druhy.insert(o.Co.section(QLatin1Char('"'), 0, 0).trimmed());
    for (const char *druh : {"plant list heading", "plant list row", "title block field", "free text",
                             "scale bar number", "scale bar unit"})
        EXPECT_TRUE(druhy.contains(QString::fromLatin1(druh))) << "the layout shows no " << druh;
    QStringList protokol;
    const QStringList chyby = KontrolaPdf::Zkontroluj(slova, ocekavane, &protokol);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
    std::printf("%s\n", qPrintable(protokol.join(u'\n')));
}

namespace {
// The box of what is drawn on a page rendered at 200 dpi (anything but white, a thin line's
// grey included), in millimetres from its top left.
QRectF InkoustNaStrance(const QString &pdf, QSizeF &strankaMm) {
    QTemporaryDir slozka;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                         slozka.filePath(QStringLiteral("list"))});
    if (!p.waitForFinished(-1)) return {};
    const QImage obraz = QImage(slozka.filePath(QStringLiteral("list.png"))).convertToFormat(QImage::Format_Grayscale8);
    if (obraz.isNull()) return {};
    constexpr double kMmNaPx = 25.4 / 200;
    strankaMm = QSizeF(obraz.width() * kMmNaPx, obraz.height() * kMmNaPx);
    int x1 = obraz.width(), y1 = obraz.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < obraz.height(); ++y) {
        const uchar *radek = obraz.constScanLine(y);
        for (int x = 0; x < obraz.width(); ++x)
            if (radek[x] < 224) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
    }
    if (x2 < 0) return {};
    return QRectF(QPointF(x1 * kMmNaPx, y1 * kMmNaPx), QPointF((x2 + 1) * kMmNaPx, (y2 + 1) * kMmNaPx));
}
}  // namespace

// The exported page is the sheet plus the margins the user chose, and the sheet stands at those
// margins: its frame wholly on the page, its texts where the sheet has them. Margins below the
// layout's least ones (5 mm, kept for printers) must not push the sheet off the far edges.
TEST(PolohaListuPdf, SheetStandsAtTheChosenMargins) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                        tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu, tKrokRegistrace::Shell,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu dialogy;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "no sample garden in " << kData.toStdString();
    tRozvrzeniTisku *rt = zahrada.Rozvrzeni(QStringLiteral("Výkres zahrady"));
    ASSERT_TRUE(rt) << "the sample garden has no layout \"Výkres zahrady\"";
    ASSERT_GE(rt->MinLevy.Double(), 5);
    ASSERT_GE(rt->MinHorni.Double(), 5);
    // The frame marks the sheet's edges; the folding marks reach 5 mm past them and the
    // overlap marks stand on them, so those are left out.
    rt->TisknoutRamecek = true;
    rt->TisknoutHraniceA4 = false;
    rt->PresahZnacky = false;
    const double sirka = rt->Sirka.Double(), vyska = rt->Vyska.Double();
    const struct {
        double levy, horni, pravy, dolni;
    } okraje[] = {{0, 0, 0, 0}, {2, 3, 4, 1}, {10, 7, 3, 12}};
    // A page is whole points, and the frame's line stands across the sheet's edge.
    constexpr double kTolerance = 0.6;
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    for (const auto &o : okraje) {
        SCOPED_TRACE(QStringLiteral("margins left %1, top %2, right %3, bottom %4 mm")
                         .arg(o.levy).arg(o.horni).arg(o.pravy).arg(o.dolni).toStdString());
        tNastaveniExportuPdf n;
        n.OkrajLevyMm = Currency::ZDouble(o.levy);
        n.OkrajHorniMm = Currency::ZDouble(o.horni);
        n.OkrajPravyMm = Currency::ZDouble(o.pravy);
        n.OkrajDolniMm = Currency::ZDouble(o.dolni);
        const QString pdf = slozka.filePath(QStringLiteral("vykres %1.pdf").arg(o.levy));
        {
            const QByteArray data = ExportPdf::VytvorPdf(zahrada.Projekt.get(), {rt}, n);
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(data);
        }
        QSizeF strankaMm;
        const QRectF inkoust = InkoustNaStrance(pdf, strankaMm);
        ASSERT_FALSE(inkoust.isEmpty()) << "pdftoppm shows nothing on the page";
        EXPECT_NEAR(strankaMm.width(), sirka + o.levy + o.pravy, kTolerance);
        EXPECT_NEAR(strankaMm.height(), vyska + o.horni + o.dolni, kTolerance);
        // The frame's outer edges: the sheet at the left and top margins, and its right and
        // bottom sides on the page (at the page's edge when there is no margin).
        EXPECT_NEAR(inkoust.left(), o.levy, kTolerance);
        EXPECT_NEAR(inkoust.top(), o.horni, kTolerance);
        EXPECT_NEAR(inkoust.right(), std::min(o.levy + sirka, strankaMm.width()), kTolerance);
        EXPECT_NEAR(inkoust.bottom(), std::min(o.horni + vyska, strankaMm.height()), kTolerance);
        std::printf("margins %g %g %g %g mm: page %.2f x %.2f mm, ink from %.2f, %.2f to %.2f, %.2f mm\n", o.levy,
                    o.horni, o.pravy, o.dolni, strankaMm.width(), strankaMm.height(), inkoust.left(), inkoust.top(),
                    inkoust.right(), inkoust.bottom());
        // The texts where the sheet has them, words of the title block and the plant list included.
        const auto slova = KontrolaPdf::SlovaStranky(pdf);
        ASSERT_FALSE(slova.empty()) << "pdftotext -bbox reads no words";
        const QStringList chyby =
            KontrolaPdf::Zkontroluj(slova, KontrolaPdf::OcekavaneTexty(zahrada.Projekt.get(), *rt, o.levy, o.horni));
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
    }
}

namespace {
// The sheet's box of one shown column of a plant list (millimetres, y up): from the column's
// left edge to its right one, from the top of the part to the bottom of what it shows.
struct tSloupecNaListu {
    int Druh = 0;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
};

std::vector<tSloupecNaListu> SloupceLegendy(const tVlozenaLegenda &leg) {
    std::vector<tSloupecNaListu> v;
    double x = leg.X + leg.Casti[0].PoziceX;
    const double horni = leg.Y + leg.Casti[0].PoziceY;
    const double dolni = horni - std::max(leg.Casti[0].Vyska, leg.Casti[0].SpocitanaVyska);
    for (int k = 0; k < leg.PocetSloupcu; ++k) {
        const int druh = leg.ObsahSloupcu[size_t(k)];
        const double w = leg.SirkySloupcu[size_t(druh - 1)];
        v.push_back({druh, x, x + w, dolni, horni});
        x += w;
    }
    return v;
}

// The words one column of the list must show: its caption and its cell of every row.
QStringList SlovaSloupce(const tVlozenaLegenda &leg, const tProjekt *pr, int druh) {
    QStringList t;
    if (leg.TisknoutNadpisySloupcu) t << leg.NadpisySloupcu[size_t(druh - 1)];
    const tLegenda *l = leg.PripravenaLegenda();
    if (!l) return t;
    const auto pocet = [&](int64_t n) {
        return leg.TisknoutZkratkyKusu ? QString::number(n) + u' ' + leg.ZkratkaKusu : QString::number(n);
    };
    for (const auto &r : l->Radky) {
        switch (druh) {
        case 1: t << (Legenda::PouzivatZkratky(pr) ? r->Zkratka : QString::number(r->Cislo)); break;
        case 2: t << r->Lat; break;
        case 3: t << r->Ces; break;
        case 4: t << pocet(r->Nove); break;
        case 5: t << pocet(r->Stavajici); break;
        default: t << pocet(r->Nove + r->Stavajici); break;
        }
    }
    QStringList slova;
    for (const QString &s : t) slova << s.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return slova;
}
}  // namespace

// Every column the sample layout's plant list shows stands on the exported page inside its own
// box: its caption and each row's cell read word by word where the column lies, none beyond the
// sheet's edge, none missing: the list where the sample garden places it, and other sets and
// orders of columns (down to a list of one narrow column) where the sheet has room for them.
TEST(SloupceLegendyPdf, SampleLayoutPlantListShowsEveryColumnInItsBox) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                        tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu, tKrokRegistrace::Shell,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu dialogy;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "no sample garden in " << kData.toStdString();
    tRozvrzeniTisku *rt = zahrada.Rozvrzeni(QStringLiteral("Výkres zahrady"));
    ASSERT_TRUE(rt) << "the sample garden has no layout \"Výkres zahrady\"";
    tVlozenaLegenda *leg = nullptr;
    for (int i = 0; i < rt->Prvky.Count() && !leg; ++i) leg = dynamic_cast<tVlozenaLegenda *>(rt->Prvky[i]);
    ASSERT_TRUE(leg) << "the layout holds no plant list";
    const double pulSirky = rt->Sirka.Double() / 2, pulVysky = rt->Vyska.Double() / 2;

    const struct {
        const char *co;
        std::array<bool, 6> povolene;
        std::array<int32_t, 6> poradi;
        bool jakoUkazka;  // where the sample places it; else moved to the sheet's left margin
    } pripady[] = {
        {"as the sample ships it", leg->PovoleneSloupce, leg->PoradiSloupcu, true},
        {"every column", {true, true, true, true, true, true}, {1, 2, 3, 4, 5, 6}, false},
        {"counts first, names last", {true, true, true, true, true, true}, {6, 5, 4, 1, 3, 2}, false},
        {"number and counts only", {true, false, false, true, true, true}, {1, 2, 3, 4, 5, 6}, false},
        {"the number alone", {true, false, false, false, false, false}, {1, 2, 3, 4, 5, 6}, false},
    };
    const double xUkazky = leg->X;
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    int n = 0;
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.co);
        leg->PovoleneSloupce = p.povolene;
        leg->PoradiSloupcu = p.poradi;
        // Wider than the sample's place for it, the list is moved where the sheet has room, as
        // a user moves it.
        leg->X = p.jakoUkazka ? xUkazky : -pulSirky + 5;
        leg->PripravObsahSloupcu();
        leg->ZrusPripravenouLegendu();
        leg->VymazSpocitaneHodnoty();
        tNastaveniExportuPdf nast;
        nast.OkrajLevyMm = nast.OkrajHorniMm = nast.OkrajPravyMm = nast.OkrajDolniMm = Currency();
        const QString pdf = slozka.filePath(QStringLiteral("seznam %1.pdf").arg(++n));
        {
            const QByteArray data = ExportPdf::VytvorPdf(zahrada.Projekt.get(), {rt}, nast);
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(data);
        }
        const auto slova = KontrolaPdf::SlovaStranky(pdf);
        ASSERT_FALSE(slova.empty()) << "pdftotext -bbox reads no words";
        if (!leg->PripravenaLegenda()) leg->PripravLegendu(zahrada.Projekt.get(), rt->DejViditelneVrstvy(), false);
        ASSERT_TRUE(leg->PripravenaLegenda() && !leg->PripravenaLegenda()->Radky.empty())
            << "the sample's plant list has no rows";
        const KontrolaPdf::tStranka s{rt->Sirka.Double(), rt->Vyska.Double(), 0, 0};
        const auto sloupce = SloupceLegendy(*leg);
        ASSERT_EQ(int(sloupce.size()), leg->PocetSloupcu);
        for (const tSloupecNaListu &sl : sloupce) {
            const QString nadpis = leg->NadpisySloupcu[size_t(sl.Druh - 1)];
            EXPECT_TRUE(sl.X1 >= -pulSirky && sl.X2 <= pulSirky && sl.Y1 >= -pulVysky && sl.Y2 <= pulVysky)
                << "the column \"" << nadpis.toStdString() << "\" spans " << sl.X1 << " to " << sl.X2
                << " mm, beyond the sheet's edges at " << -pulSirky << " and " << pulSirky << " mm";
            // A word belongs to the column when its middle stands in the column's box (a
            // scientific name too long for its cell is cut at the cell's edge).
            const QRectF box = s.Oblast(sl.X1, sl.Y1, sl.X2, sl.Y2, 0);
            const QRectF list = s.Oblast(-pulSirky, -pulVysky, pulSirky, pulVysky, 0);
            std::vector<bool> pouzite(slova.size(), false);
            QStringList chybi;
            const QStringList ocekavana = SlovaSloupce(*leg, zahrada.Projekt.get(), sl.Druh);
            for (const QString &o : ocekavana) {
                bool nalezeno = false;
                for (size_t i = 0; i < slova.size() && !nalezeno; ++i) {
                    if (pouzite[i] || slova[i].Text != o) continue;
                    const QPointF stred = slova[i].Box.center();
                    if (!box.contains(stred) || !list.contains(stred)) continue;
                    pouzite[i] = nalezeno = true;
                }
                if (!nalezeno) chybi << o;
            }
            EXPECT_TRUE(chybi.isEmpty()) << "the column \"" << nadpis.toStdString() << "\" (" << sl.X1 << " to "
                                         << sl.X2 << " mm on the sheet) misses " << chybi.size() << " of its "
                                         << ocekavana.size() << " words on the page: "
                                         << chybi.join(QStringLiteral(", ")).toStdString();
        }
    }
}
