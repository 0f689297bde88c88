// A camera view shown in a layout's 3D item and written as a PNG picture (real pixels through
// Mesa): an axonometric view of a garden with a tall lamp at its far edge stands whole in the
// frame, its top not cut off, and fills the frame whatever the frame's side ratio; a
// perspective view shows all that the window it was saved from showed.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiSubWindow>
#include <QOpenGLWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/Cekani.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Barva.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "planview/ui/PohledyExport.h"
#include "planview/ui/PohledyForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/Tisk.h"
#include "printing/TiskarnaQt.h"
#include "project/KodyPrikazu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "shell/ZahradaVHlavnimOkne.h"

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

namespace {

// The view's item, frameless, filling a layout of the frame's size edge to edge.
tPohledVTisku *PolozkaPresRozvrzeni(tRozvrzeniTisku &rt, tProjekt *p, int32_t cisloPohledu, double sirka, double vyska) {
    rt.Sirka = Currency::ZDouble(sirka);
    rt.Vyska = Currency::ZDouble(vyska);
    rt.AzKeKrajum = true;
    auto *polozka = new tPohledVTisku(p);
    polozka->CisloPohledu = cisloPohledu;
    polozka->Sirka = sirka;
    polozka->Vyska = vyska;
    polozka->Ramecek = false;
    rt.Prvky.Add(polozka);
    polozka->Move(-sirka / 2, vyska / 2);
    return polozka;
}

// The item drawn as the layout window draws it, into its preview.
void ZobrazVOkneRozvrzeni(tRozvrzeniTisku &rt, tPohledVTisku *polozka) {
    tPlatno obrazovka;
    NastavZaznamovePlatno(obrazovka);
    obrazovka.AktRT = &rt;
    polozka->Zobraz(&obrazovka, polozka->X, polozka->Y, 0);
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
        tPohledVTisku *polozka = PolozkaPresRozvrzeni(rt, &z.p, z.pohled->IdPrvku(), r.sirka, r.vyska);
        {
            SCOPED_TRACE("the layout window");
            ZobrazVOkneRozvrzeni(rt, polozka);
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

// ---- a perspective view saved from its window ----------------------------------------------

namespace {

// The box of the pixels that are neither the sky nor the ground, nor their blend along the
// horizon, nor the sheet's white: what stands in the garden.
tMeze MezeNaNebiAZemi(const QImage &obraz, QRgb nebe, QRgb zeme) {
    const QImage o = obraz.convertToFormat(QImage::Format_RGB32);
    const double ar = qRed(nebe), ag = qGreen(nebe), ab = qBlue(nebe);
    const double dr = qRed(zeme) - ar, dg = qGreen(zeme) - ag, db = qBlue(zeme) - ab;
    const double dd = std::max(1.0, dr * dr + dg * dg + db * db);
    const auto pozadi = [&](QRgb c) {
        if (std::abs(qRed(c) - 255) + std::abs(qGreen(c) - 255) + std::abs(qBlue(c) - 255) <= 30) return true;
        const double t = std::clamp(((qRed(c) - ar) * dr + (qGreen(c) - ag) * dg + (qBlue(c) - ab) * db) / dd, 0.0, 1.0);
        const double r = qRed(c) - ar - t * dr, g = qGreen(c) - ag - t * dg, b = qBlue(c) - ab - t * db;
        return r * r + g * g + b * b <= 30.0 * 30.0;
    };
    tMeze m{o.width(), o.height(), -1, -1, 0};
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) {
            if (pozadi(o.pixel(x, y))) continue;
            m.x1 = std::min(m.x1, x), m.x2 = std::max(m.x2, x);
            m.y1 = std::min(m.y1, y), m.y2 = std::max(m.y2, y);
            ++m.pocet;
        }
    return m;
}

// The picture shows what the window showed, nothing of it cut off: the window's whole picture
// stands centred in it, as large as the picture's side ratio allows, and the lamps lie where
// the window's picture puts them, a little more or less aside for the resolution.
void OvereniObrazuOkna(const tMeze &okno, const QSize &velikostOkna, const QImage &obraz, QRgb nebe, QRgb zeme) {
    ASSERT_FALSE(obraz.isNull());
    const tMeze m = MezeNaNebiAZemi(obraz, nebe, zeme);
    ASSERT_GT(m.pocet, 0) << "the picture shows none of the lamps";
    SCOPED_TRACE(testing::Message() << obraz.width() << " x " << obraz.height() << ": lamps at " << m.x1 << ".." << m.x2
                                    << ", " << m.y1 << ".." << m.y2);
    EXPECT_GT(m.y1, 0) << "the tall lamp is cut off at the top";
    EXPECT_LT(m.y2, obraz.height() - 1) << "cut off at the bottom";
    EXPECT_GT(m.x1, 0) << "cut off on the left";
    EXPECT_LT(m.x2, obraz.width() - 1) << "cut off on the right";
    const double k = std::min(double(obraz.width()) / velikostOkna.width(), double(obraz.height()) / velikostOkna.height());
    const double ox = (obraz.width() - velikostOkna.width() * k) / 2, oy = (obraz.height() - velikostOkna.height() * k) / 2;
    const double tx = 0.025 * velikostOkna.width() * k + 2, ty = 0.025 * velikostOkna.height() * k + 2;
    EXPECT_NEAR(m.x1, ox + okno.x1 * k, tx) << "the left lamps";
    EXPECT_NEAR(m.x2 + 1, ox + (okno.x2 + 1) * k, tx) << "the right lamps";
    EXPECT_NEAR(m.y1, oy + okno.y1 * k, ty) << "the top of the tall lamp";
    EXPECT_NEAR(m.y2 + 1, oy + (okno.y2 + 1) * k, ty) << "the foot of the near lamps";
}

} // namespace

// A perspective window sized by the user, the view saved from it with F4 ("Uložit aktuální
// pohled v perspektivě"), the project saved and opened again: the layout's 3D item of a
// frame far wider and of one far taller than the window, the printed sheet of each, and
// pictures of the view at 2:1 and 2:3 show all the window showed, the tall lamp's top and
// the lamps at both sides, centred and no smaller than the frame allows. So does the window's
// own picture ("Exportovat") at 2:1.
TEST(RamovaniPohleduGl, APerspectiveViewShowsAllItsWindowShowedInAFrameOfAnySideRatio) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena());
    THlavniOkno &w = *z.Hlavni;
    ASSERT_TRUE(Cekani::Aktivni(&w));
    w.NovyProjekt();
    tProjekt *p = w.AktivniProjekt();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p, z.Projekt);
    // Plain sky and ground, no shadows; lamps of 1 m at three corners of a garden 30 m across
    // and one of 14 m at its far right corner.
    p->Stiny.Akt = false;
    p->Vykres.OblohaTyp = 0;
    p->Vykres.PodkladTyp = 0;
    const struct {
        double x, y, vyska;
    } lampy[] = {{-15, -10, 1}, {15, -10, 1}, {-15, 10, 1}, {15, 10, 14}};
    for (const auto &l : lampy) {
        auto *e = new tLampa(p);
        e->Move(l.x, l.y);
        e->Vyska = l.vyska;
        e->Prumer = 1.5;
        if (p->PracovniVrstva >= 0) e->Vrstva = p->PracovniVrstva;
        p->VsechnyPrvky.Add(e);
        e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    }
    TColor zemeC = 0, nebeC = 0;
    p->DejBarvyZemeANebe(false, zemeC, nebeC);
    const QRgb nebe = qRgb(Barva::Cervena(nebeC), Barva::Zelena(nebeC), Barva::Modra(nebeC));
    const QRgb zeme = qRgb(Barva::Cervena(zemeC), Barva::Zelena(zemeC), Barva::Modra(zemeC));

    // Ctrl+P in the plan: the perspective window looks at the whole garden; the user makes it
    // 760 x 480.
    IFormularOkna *plan = p->Okna().front();
    ASSERT_TRUE(z.Aktivuj(plan));
    QTest::keyClick(dynamic_cast<QWidget *>(plan), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EVENTUALLY(w.AktivniOkno() && w.AktivniOkno()->Okno().Info.fTypOkna == toPerspektiva);
    auto *okno = dynamic_cast<TZobrazeniPerspForm *>(w.AktivniOkno());
    ASSERT_NE(okno, nullptr);
    ASSERT_TRUE(Cekani::Ukazano(okno));
    if (auto *ram = qobject_cast<QMdiSubWindow *>(okno->parentWidget())) {
        ram->showNormal();
        ram->resize(760, 480);
    } else {
        okno->resize(760, 480);
    }
    QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(okno);
    ASSERT_NE(plocha, nullptr);
    ASSERT_EVENTUALLY(plocha->width() < 760 && plocha->width() > 600 && plocha->height() > 350);
    okno->Prekresli();
    Cekani::Obehni();
    const QImage naObrazovce = plocha->grabFramebuffer();
    ASSERT_FALSE(naObrazovce.isNull());
    const QSize velikostOkna = naObrazovce.size();
    const tMeze vOkne = MezeNaNebiAZemi(naObrazovce, nebe, zeme);
    SCOPED_TRACE(testing::Message() << "the window " << velikostOkna.width() << " x " << velikostOkna.height()
                                    << " shows the lamps at " << vOkne.x1 << ".." << vOkne.x2 << ", " << vOkne.y1
                                    << ".." << vOkne.y2);
    // The window itself shows them whole, near its sides and its top.
    ASSERT_GT(vOkne.pocet, 0);
    ASSERT_GT(vOkne.x1, 0);
    ASSERT_GT(vOkne.y1, 0);
    ASSERT_LT(vOkne.x2, velikostOkna.width() - 1);
    ASSERT_LT(vOkne.y2, velikostOkna.height() - 1);
    ASSERT_LT(vOkne.y1, velikostOkna.height() / 4) << "the tall lamp reaches near the window's top";
    const double pomerOkna = double(velikostOkna.width()) / velikostOkna.height();

    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    {
        SCOPED_TRACE("the window's own picture at 2:1");
        z.Zpravy.zadaneTexty = {QStringLiteral("1600 x 800")};
        const QString soubor = adresar.filePath(QStringLiteral("okno.png"));
        PohledyExport::tDialogSouboru &dialog = PohledyExport::DialogSouboru();
        const PohledyExport::tDialogSouboru predchozi = dialog;
        dialog = [&](QWidget *, const QString &, const QString &) { return soubor; };
        PosliPrikaz(okno, pkExportObrazku3D);
        dialog = predchozi;
        const QImage obraz(soubor);
        ASSERT_EQ(obraz.size(), QSize(1600, 800));
        OvereniObrazuOkna(vOkne, velikostOkna, obraz, nebe, zeme);
    }

    // F4, "Uložit aktuální pohled v perspektivě", OK in the new view's dialog.
    z.Vnorene = [](QDialog &d) {
        tZahradaVHlavnimOkne::KlikniOk(d);
        return true;
    };
    bool ulozil = false;
    z.Proved([&] { QTest::keyClick(okno, Qt::Key_F4); },
             [&](QDialog &d) {
                 auto *f = qobject_cast<TPohledyForm *>(&d);
                 if (!f) return d.reject();
                 ulozil = f->aNovyAktualniPerspektiva->isEnabled();
                 f->aNovyAktualniPerspektiva->trigger();
                 if (d.isVisible()) d.reject();
             });
    z.Vnorene = {};
    ASSERT_TRUE(ulozil);

    // Saved and opened again.
    const QString soubor = adresar.filePath(QStringLiteral("lampy.prj"));
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    ASSERT_TRUE(z.Aktivuj(plan));
    z.Spust(QStringLiteral("aUlozit"));
    ASSERT_TRUE(QFileInfo::exists(soubor));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray hlavicka = f.read(10);
        ASSERT_EQ(hlavicka.size(), 10);
        EXPECT_EQ(uint8_t(hlavicka[6]), 2) << "a view that keeps its window's side ratio needs a 627.2 file";
    }
    ASSERT_TRUE(z.Aktivuj(plan));
    z.Spust(QStringLiteral("aZavrit"));
    ASSERT_EVENTUALLY(w.AktivniProjekt() != p);
    w.FileOpen0(soubor, false);
    tProjekt *znovu = w.AktivniProjekt();
    ASSERT_NE(znovu, nullptr);
    ASSERT_EQ(znovu->NazevSouboru, soubor);
    tPohledPerspektiva *pohled = nullptr;
    for (int i = 0; i < znovu->VsechnyPrvky.Count(); ++i)
        if (auto *v = dynamic_cast<tPohledPerspektiva *>(znovu->VsechnyPrvky[i])) pohled = v;
    ASSERT_NE(pohled, nullptr) << "the saved view came back";
    EXPECT_NEAR(pohled->PomerOkna, pomerOkna, 1e-9);

    // The layout's 3D item, 60 mm high and twice as wide as the window's side ratio, then
    // 70 mm wide and 2.2 times as tall: in the layout window and on the printed sheet.
    const struct {
        double sirka, vyska;
    } ramy[] = {{60 * pomerOkna * 2, 60}, {70, 70 / pomerOkna * 2.2}};
    for (const auto &r : ramy) {
        SCOPED_TRACE(testing::Message() << r.sirka << " x " << r.vyska << " mm");
        tRozvrzeniTisku rt(znovu);
        tPohledVTisku *polozka = PolozkaPresRozvrzeni(rt, znovu, pohled->IdPrvku(), r.sirka, r.vyska);
        {
            SCOPED_TRACE("the layout window");
            ZobrazVOkneRozvrzeni(rt, polozka);
            OvereniObrazuOkna(vOkne, velikostOkna, polozka->Nahled, nebe, zeme);
        }
        {
            SCOPED_TRACE("the printed page");
            QTemporaryDir list;
            ASSERT_TRUE(list.isValid());
            OvereniObrazuOkna(vOkne, velikostOkna, VytistenyList(znovu, rt, list.path()), nebe, zeme);
        }
    }
    // "Exportovat obrázek" of the view.
    for (const QSize velikost : {QSize(2000, 1000), QSize(600, 900)}) {
        SCOPED_TRACE(testing::Message() << velikost.width() << " x " << velikost.height());
        const QString png = adresar.filePath(QStringLiteral("pohled-%1.png").arg(velikost.width()));
        PohledyExport::Exportuj(znovu, pohled, png, velikost);
        OvereniObrazuOkna(vOkne, velikostOkna, QImage(png), nebe, zeme);
    }
    znovu->Zaviram_Neukladat = true;
}
