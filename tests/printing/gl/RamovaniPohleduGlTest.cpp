// An axonometric view shown in a layout's 3D item and written as a PNG picture (real pixels
// through Mesa): a garden with a tall lamp at its far edge stands whole in the frame, its
// top not cut off, and fills the frame whatever the frame's side ratio.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "planview/ui/PohledyExport.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/Tisk.h"
#include "printing/TiskarnaQt.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"

namespace {

const bool kPlatformaXRamovani = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

struct tPrihlaseniRamovani {
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu,
                  tKrokRegistrace::Shell, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu dialogy;
};

// A garden 30 m across: low lamps at three corners and a lamp of 20 m at the far edge, and an
// axonometric view saved as a 3D window opens on it (its centre on the garden's middle, the
// default scale).
struct tZahradaSLampou {
    tZahradaSLampou() {
        p.Stiny.Akt = false;
        const struct {
            double x, y, vyska;
        } lampy[] = {{-15, -10, 1}, {15, -10, 1}, {-15, 10, 1}, {15, 10, 20}};
        for (const auto &l : lampy) {
            auto *e = new tLampa(&p);
            e->Move(l.x, l.y);
            e->Vyska = l.vyska;
            e->Prumer = 1.5;
            p.VsechnyPrvky.Add(e);
        }
        pohled = new tPohledAxonometrie(&p);
        pohled->Jmeno = QStringLiteral("Zahrada");
        Scena3D::StredAxonNaBod(*pohled->DataPohledu, 0, 0);
        p.VsechnyPrvky.Add(pohled);
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) p.VsechnyPrvky[i]->SetIdPrvku(i + 1);
    }
    ~tZahradaSLampou() { p.VsechnyPrvky.FreeObjectsAndClear(); }
    tProjekt p;
    tPohledAxonometrie *pohled = nullptr;
};

// The box of the pixels that differ from the background; the background is the colour most
// of the picture's edge shows.
struct tMeze {
    int x1, y1, x2, y2, pocet;
};
tMeze MezeObsahu(const QImage &obraz) {
    const QImage o = obraz.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> okraj;
    for (int x = 0; x < o.width(); ++x) ++okraj[o.pixel(x, 0)], ++okraj[o.pixel(x, o.height() - 1)];
    for (int y = 0; y < o.height(); ++y) ++okraj[o.pixel(0, y)], ++okraj[o.pixel(o.width() - 1, y)];
    const QRgb pozadi =
        std::max_element(okraj.begin(), okraj.end(), [](const auto &a, const auto &b) { return a.second < b.second; })->first;
    tMeze m{o.width(), o.height(), -1, -1, 0};
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) {
            const QRgb c = o.pixel(x, y);
            if (std::abs(qRed(c) - qRed(pozadi)) + std::abs(qGreen(c) - qGreen(pozadi)) +
                    std::abs(qBlue(c) - qBlue(pozadi)) <= 40)
                continue;
            m.x1 = std::min(m.x1, x), m.x2 = std::max(m.x2, x);
            m.y1 = std::min(m.y1, y), m.y2 = std::max(m.y2, y);
            ++m.pocet;
        }
    return m;
}

// Whole inside (no side at the picture's edge) and filling it: the scene spans most of the
// picture's width or most of its height.
void OvereniRamu(const QImage &obraz) {
    ASSERT_FALSE(obraz.isNull());
    const tMeze m = MezeObsahu(obraz);
    ASSERT_GT(m.pocet, 0) << "the picture shows nothing of the garden";
    SCOPED_TRACE(testing::Message() << obraz.width() << " x " << obraz.height() << ": garden at " << m.x1 << ".." << m.x2
                                    << ", " << m.y1 << ".." << m.y2);
    EXPECT_GT(m.y1, 0) << "cut off at the top";
    EXPECT_LT(m.y2, obraz.height() - 1) << "cut off at the bottom";
    EXPECT_GT(m.x1, 0) << "cut off on the left";
    EXPECT_LT(m.x2, obraz.width() - 1) << "cut off on the right";
    const double sirka = double(m.x2 - m.x1 + 1) / obraz.width(), vyska = double(m.y2 - m.y1 + 1) / obraz.height();
    EXPECT_GT(std::max(sirka, vyska), 0.75) << "the garden is small in the middle: " << sirka << " x " << vyska;
}

// The sheet printed on a printer (a PDF at 300 dpi, the 3D item rendered straight onto the
// page) and the page read back at 63.5 dpi.
QImage VytistenyList(tProjekt *pr, tRozvrzeniTisku &rt, const QString &adresar) {
    const QString pdf = adresar + QStringLiteral("/list.pdf"), png = adresar + QStringLiteral("/list");
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(pdf);
    tiskarna.setResolution(300);
    const QSizeF list(rt.Sirka.Double(), rt.Vyska.Double());
    tiskarna.setPageSize(QPageSize(list, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    tiskarna.setFullPage(true);
    tiskarna.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    tInfoOStrance st;
    Tisk::NactiInfoOStranceZTiskarny(st, tTiskarnaQt(tiskarna));
    st.PouzitRozliseni = 150;
    if (!RozvrzeniTisku::NastavOkrajeAPocty(st, rt) || st.PocetX * st.PocetY != 1) {
        ADD_FAILURE() << "the sheet does not print on one page";
        return {};
    }
    tSeznamStranek stranky;
    stranky.NastavStranky(QStringLiteral("1"), 1);
    rt.VytiskniNove(st, pr, stranky, tiskarna);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("63.5"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, png});
    // 63.5 dpi are 2.5 pixels a millimetre; the page's rounding may add a white line at its
    // edge, and the picture's own edge pixels are blended with it: a pixel in from each side.
    const QImage stranka(png + QStringLiteral(".png"));
    const int w = int(std::lround(list.width() * 2.5)), h = int(std::lround(list.height() * 2.5));
    if (std::abs(stranka.width() - w) > 2 || std::abs(stranka.height() - h) > 2) {
        ADD_FAILURE() << "a page of " << stranka.width() << " x " << stranka.height();
        return {};
    }
    return stranka.copy(1, 1, w - 2, h - 2);
}

}  // namespace

// The layout's 3D item filling a sheet of three side ratios: as the layout window draws it and
// as the printer prints it.
TEST(RamovaniPohleduGl, ALayoutItemShowsTheWholeGardenWithItsTreesAndFillsItsFrame) {
    tPrihlaseniRamovani prihlaseni;
    tZahradaSLampou z;
    const struct {
        double sirka, vyska;
    } ramy[] = {{160, 120}, {240, 80}, {90, 150}};
    for (const auto &r : ramy) {
        SCOPED_TRACE(testing::Message() << r.sirka << " x " << r.vyska << " mm");
        tRozvrzeniTisku rt(&z.p);
        rt.Sirka = Currency::ZDouble(r.sirka);
        rt.Vyska = Currency::ZDouble(r.vyska);
        rt.AzKeKrajum = true;
        auto *polozka = new tPohledVTisku(&z.p);
        polozka->CisloPohledu = z.pohled->IdPrvku();
        polozka->Sirka = r.sirka;
        polozka->Vyska = r.vyska;
        polozka->Ramecek = false;
        rt.Prvky.Add(polozka);
        polozka->Move(-r.sirka / 2, r.vyska / 2);
        {
            SCOPED_TRACE("the layout window");
            tPlatno obrazovka;
            NastavZaznamovePlatno(obrazovka);
            obrazovka.AktRT = &rt;
            polozka->Zobraz(&obrazovka, polozka->X, polozka->Y, 0);
            OvereniRamu(polozka->Nahled);
        }
        {
            SCOPED_TRACE("the printed page");
            QTemporaryDir adresar;
            ASSERT_TRUE(adresar.isValid());
            OvereniRamu(VytistenyList(&z.p, rt, adresar.path()));
        }
    }
}

// "Exportovat obrázek" of the saved view at a 2:1 size and at the screen's own ratio: the
// written file read back.
TEST(RamovaniPohleduGl, APictureOfTheViewShowsTheWholeGardenWithItsTreesAndFillsIt) {
    tPrihlaseniRamovani prihlaseni;
    tZahradaSLampou z;
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    for (const QSize velikost : {QSize(2000, 1000), QSize(1280, 800), QSize(600, 900)}) {
        SCOPED_TRACE(testing::Message() << velikost.width() << " x " << velikost.height());
        const QString soubor = adresar.filePath(QStringLiteral("pohled-%1.png").arg(velikost.width()));
        PohledyExport::Exportuj(&z.p, z.pohled, soubor, velikost);
        const QImage obraz(soubor);
        ASSERT_EQ(obraz.size(), velikost);
        OvereniRamu(obraz);
    }
}
