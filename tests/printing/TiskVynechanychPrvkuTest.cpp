// Elements that a printed plan leaves out on the user's choice: the plan symbol of a 3D picture
// (left out by default) and a manufacturer's catalogue item whose "print in the plan" switch is
// off. Checked on the pixels of the exported PDF page against the same page without them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "PomocneTisku.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaPripadu.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/Kresleni.h"
#include "exchange/dxf/DxfList.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "printing/ExportPdf.h"
#include "printing/ui/ExportPdfForm.h"
#include "printing/ui/SpousteniTisku.h"

namespace {

// The page of the project's layout as a reader sees it at 50 dpi, exported as the user does it:
// the export dialog's Export button pressed with the pointer, the file named in the save
// dialog. A null image when the export or the rendering failed.
QImage StrankaPdf(tProjektSOblasti &p, const QTemporaryDir &adresar, const QString &nazev) {
    tZaznamDialogu dialogy;
    const QString pdf = adresar.filePath(nazev + QStringLiteral(".pdf"));
    dialogy.zvoleneSoubory.push_back(pdf);
    bool stisknuto = false;
    std::function<void()> stiskni = [&] {
        auto *f = qobject_cast<TExportPdfForm *>(QApplication::activeModalWidget());
        if (!f) {
            QTimer::singleShot(10, ZaPripadu::Kontext(), stiskni);
            return;
        }
        // No viewer is wanted here: the page is read below.
        if (f->ePoExportuOtevrit->isChecked())
            QTest::mouseClick(f->ePoExportuOtevrit, Qt::LeftButton, {}, QPoint(8, f->ePoExportuOtevrit->height() / 2));
        stisknuto = !f->ePoExportuOtevrit->isChecked();
        QTest::mouseClick(f->btnExport, Qt::LeftButton);
    };
    QTimer::singleShot(0, ZaPripadu::Kontext(), stiskni);
    if (!SpousteniTisku::Export_Pdf1(&p.pr, p.rt).Provedeno || !stisknuto) return {};
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf, adresar.filePath(nazev)});
    if (!pdftoppm.waitForFinished(-1)) return {};
    return QImage(adresar.filePath(nazev + QStringLiteral(".png")));
}

// Pixels that differ clearly between two renderings of the same page.
int RozdilnychPixelu(const QImage &a, const QImage &b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 40) ++n;
    return n;
}

} // namespace

TEST(TiskVynechanychPrvku, PlanSymbolsLeftOutOfThePrintedPageOnlyWhenTheElementSaysSo) {
    struct tPripad {
        const char *popis;
        std::function<tPrvekPudorysu *(tProjekt *)> prvek;
        bool natisknout;
    };
    const auto obrazek = [](bool potlacit, bool kPozorovateli) {
        return [=](tProjekt *pr) -> tPrvekPudorysu * {
            auto *o = new tVlozenyObrazek3D(pr);
            o->Sirka = 4;
            o->Vyska = 2;
            o->OtacetKPozorovateli = kPozorovateli;
            if (!potlacit) o->PotlacitPudorysPriTisku = false;
            return o;
        };
    };
    const auto polozka = [](bool tisknout) {
        return [=](tProjekt *pr) -> tPrvekPudorysu * {
            // A product the catalogue does not know: its cross stands in for the drawing.
            auto *o = new tVlozenyPrvekDxf_Saternus(pr);
            o->IdVyrobku = QStringLiteral("NEZNAMY-1");
            o->TisknoutVPudorysu = tisknout;
            return o;
        };
    };
    const tPripad pripady[] = {
        {"3D picture, as new", [](tProjekt *pr) -> tPrvekPudorysu * {
             auto *o = new tVlozenyObrazek3D(pr);
             o->Sirka = 4;
             o->Vyska = 2;
             return o;
         }, false},
        {"3D picture facing the viewer, symbol printed", obrazek(false, true), true},
        {"3D picture with its own direction, symbol printed", obrazek(false, false), true},
        {"3D picture with its own direction, symbol left out", obrazek(true, false), false},
        {"catalogue item printed", polozka(true), true},
        {"catalogue item left out", polozka(false), false},
    };
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Tisk, tKrokRegistrace::PodkladyDxf> registrace;
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    QImage prazdna;
    {
        tProjektSOblasti p;
        prazdna = StrankaPdf(p, adresar, QStringLiteral("prazdna"));
        ASSERT_FALSE(prazdna.isNull());
    }
    int i = 0;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tProjektSOblasti p;
        tPrvekPudorysu *prvek = p.PridejDoPlanu(c.prvek(&p.pr));
        prvek->X = 5;
        prvek->Y = 5;
        const QImage stranka = StrankaPdf(p, adresar, QStringLiteral("s%1").arg(i++));
        ASSERT_FALSE(stranka.isNull());
        const int rozdil = RozdilnychPixelu(prazdna, stranka);
        if (c.natisknout) EXPECT_GT(rozdil, 20);
        else EXPECT_EQ(rozdil, 0);
    }
}

// The plan's grid and an attached DXF underlay appear in a printed plan area exactly when the
// area's switch for them is on, and only inside the area. Selection belongs to the screen: a
// selected area prints its grid as well.
TEST(TiskVynechanychPrvku, PlanAreaPrintsTheGridAndTheDxfUnderlayOnlyOnItsSwitches) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Tisk, tKrokRegistrace::PodkladyDxf> registrace;
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    // A diagonal across the frame (plan 0..10 m both ways) in drawing units of a millimetre
    // or a metre alike.
    const QString dxf = adresar.filePath(QStringLiteral("podklad.dxf"));
    {
        QFile f(dxf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n10000\n 21\n10000\n"
                "  0\nENDSEC\n  0\nEOF\n");
    }
    enum tCo { Rastr, Dxf };
    const auto pripravProjekt = [&](tProjektSOblasti &p, tCo co) {
        if (co == Rastr) {
            // A grid of 1 m lines, black on paper, 0.3 mm thick.
            p.pr.Rastr.Zobr = 3;
            p.pr.Rastr.Velikost = 1;
            p.pr.Rastr.TiskBarvaBgra = p.pr.Rastr.TiskBarva2Bgra = 0xFF000000u;
            p.pr.Rastr.TiskTloustkaCaryMikron = p.pr.Rastr.TiskTloustkaCary2Mikron = 300;
        } else {
            auto seznam = std::make_unique<tDxfList>();
            EXPECT_TRUE(seznam->Pripoj(dxf).isEmpty());
            p.pr.PripojeneDXF = std::move(seznam);
        }
    };
    QImage prazdna;
    {
        tProjektSOblasti p;
        prazdna = StrankaPdf(p, adresar, QStringLiteral("bez"));
        ASSERT_FALSE(prazdna.isNull());
    }
    struct tPripad {
        const char *popis;
        tCo co;
        bool prepinac;
        bool vybrana;
        int nejmeneZmen;  // 0: the page must equal the one without grid and underlay
    } const pripady[] = {
        // Eleven lines each way across a 100 mm area.
        {"grid, switch on", Rastr, true, false, 1000},
        {"grid, switch off", Rastr, false, false, 0},
        {"grid, switch on, area selected", Rastr, true, true, 1000},
        {"DXF underlay, switch on", Dxf, true, false, 100},
        {"DXF underlay, switch off", Dxf, false, false, 0},
    };
    int i = 0;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tProjektSOblasti p;
        pripravProjekt(p, c.co);
        p.oblast->TisknoutRastr = c.co == Rastr && c.prepinac;
        p.oblast->TisknoutDxf = c.co == Dxf && c.prepinac;
        p.oblast->Sel = c.vybrana ? 1 : 0;
        const QImage stranka = StrankaPdf(p, adresar, QStringLiteral("r%1").arg(i++));
        ASSERT_FALSE(stranka.isNull());
        ASSERT_EQ(stranka.size(), prazdna.size());
        // Where the page differs from the one without grid and underlay.
        QRect zmeny;
        int rozdil = 0;
        for (int y = 0; y < stranka.height(); ++y)
            for (int x = 0; x < stranka.width(); ++x)
                if (std::abs(qGray(stranka.pixel(x, y)) - qGray(prazdna.pixel(x, y))) > 40) {
                    ++rozdil;
                    zmeny |= QRect(x, y, 1, 1);
                }
        if (c.nejmeneZmen == 0) {
            EXPECT_EQ(rozdil, 0);
            continue;
        }
        EXPECT_GT(rozdil, c.nejmeneZmen);
        // 100 mm at 50 dpi is 197 pixels: nothing reaches beyond the area, and the grid and the
        // diagonal span it.
        EXPECT_LE(zmeny.width(), 200);
        EXPECT_LE(zmeny.height(), 200);
        EXPECT_GE(zmeny.width(), 180);
        EXPECT_GE(zmeny.height(), 180);
    }
}

// A hatched plan element in a printed plan area follows the drawing's "show hatching" switch,
// unless the area has a hatching setting of its own, which then wins either way.
TEST(TiskVynechanychPrvku, PlanAreaHatchingFollowsTheDrawingUnlessTheAreaHasItsOwn) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Tisk> registrace;
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    struct tPripad {
        const char *popis;
        bool vykresSrafuje;
        bool vlastni;
        bool oblastSrafuje;
        bool vyplneno;
    } const pripady[] = {
        {"drawing shows hatching", true, false, false, true},
        {"drawing hides hatching", false, false, false, false},
        {"drawing hides it, the area shows it", false, true, true, true},
        {"drawing shows it, the area hides it", true, true, false, false},
    };
    int i = 0;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tProjektSOblasti p;
        // A circle of radius 3 m in the middle of the frame, hatched in solid green.
        auto *kruh = p.PridejDoPlanu(new tKresleniKruznice(&p.pr));
        kruh->X = 5;
        kruh->Y = 5;
        kruh->Polomer = 3;
        kruh->Srafovani.NastavPlnouBarvu(0xFF00C000u, 1);
        p.pr.Vykres.ZobrazeneSrafovaniXXX = c.vykresSrafuje ? 0 : -1;
        p.oblast->TisknoutSrafovaniVlastni = c.vlastni;
        p.oblast->TisknoutSrafovani = c.oblastSrafuje ? 0 : -1;
        const QImage stranka = StrankaPdf(p, adresar, QStringLiteral("h%1").arg(i++));
        ASSERT_FALSE(stranka.isNull());
        int zelenych = 0;
        for (int y = 0; y < stranka.height(); ++y)
            for (int x = 0; x < stranka.width(); ++x) {
                const QColor b = stranka.pixelColor(x, y);
                if (b.green() > 150 && b.red() < 80 && b.blue() < 80) ++zelenych;
            }
        // A 60 mm disc at 50 dpi covers some 8700 pixels; its outline alone is not green.
        if (c.vyplneno) EXPECT_GT(zelenych, 6000);
        else EXPECT_EQ(zelenych, 0);
    }
}
