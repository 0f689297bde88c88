// The axonometric window and the project's axonometric picture on real pixels (Mesa): a DXF
// mesh cube attached to the project against its corners projected by hand, the section, the
// tiles, and the window driven by its commands, keys and three mouse tools; the saved views
// dialog driven by its actions, rows dragged with the mouse and the picture export, and the
// picture of a 3D window exported through its command.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QKeyEvent>
#include <QLabel>
#include <QOpenGLWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QImageReader>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/ObjektOpengl.h"
#include "common/KontrolaOken.h"
#include "common/Registrovano.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Stream.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfList.h"
#include "common/ZaznamDialogu.h"
#include "common/TestovaciPrvek.h"
#include "core/Chyby.h"
#include "core/ui/VzorForm.h"
#include "dialogs/features/ui/PohledKameryForm.h"
#include "dialogs/features/ui/PohledVTiskuForm.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/ExportPdfForm.h"
#include "project/KodyPrvku.h"
#include "shell/ui/DialogyPlanu.h"
#include "project/DialogyProjektu.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include "planview/ui/ObsluhaAxonometrie.h"
#include "planview/ui/PohledyExport.h"
#include "planview/ui/PohledyForm.h"
#include <QTableWidget>
#include "printing/PohledyKamery.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "core/ConfigDat.h"
#include "elements/structures/Stavby.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "project/KodyPrikazu.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "project/SouborProjektu.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

const bool kPlatformaXAxon = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

constexpr int kSirkaAxon = 400, kVyskaAxon = 300;
// The picture spans 16 m of the garden: 0.16 m on paper at 1:100, 25 pixels a metre.
constexpr double kSirkaM = 0.16, kMeritko = 100, kPxNaMetr = kSirkaAxon / (kSirkaM * kMeritko);

// A red cube of edge 4 m standing on the ground, its foot centred on the plan origin: a DXF
// MESH of eight vertices and six faces.
QByteArray DxfKrychle() {
    QByteArray d = "  0\nSECTION\n  2\nENTITIES\n  0\nMESH\n 62\n1\n 38\n5\n 92\n8\n";
    const int xs[] = {-2, 2, 2, -2}, ys[] = {-2, -2, 2, 2};
    for (int z : {0, 4})
        for (int i = 0; i < 4; ++i)
            d += " 10\n" + QByteArray::number(xs[i]) + "\n 20\n" + QByteArray::number(ys[i]) + "\n 30\n" +
                 QByteArray::number(z) + "\n";
    const int plochy[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    d += " 93\n30\n";
    for (const auto &f : plochy) {
        d += " 90\n4\n";
        for (int v : f) d += " 90\n" + QByteArray::number(v) + "\n";
    }
    d += " 94\n0\n  0\nENDSEC\n  0\nEOF\n";
    return d;
}

void PripojKrychli(tProjekt &p) {
    auto seznam = std::make_unique<tDxfList>();
    auto *dxf = new tDxf;
    dxf->LoadFromData(DxfKrychle());
    dxf->pZobrazeni->Zobrazovat3D = true;
    seznam->Add(dxf);
    p.PripojeneDXF = std::move(seznam);
    p.Vykres.PodkladTyp = 0;
    p.Stiny.Akt = false;
}

// The eight corners projected by hand: picture x from the left and y from the bottom.
struct tMezeAxon {
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
};
tMezeAxon RucniMeze(const tParAxonometrie0Obj &a, int w, int h, double pxNaMetr) {
    tMezeAxon m;
    const double r = a.Otoceni * M_PI / 180, e = a.fNadhled * M_PI / 180;
    for (int x : {-2, 2})
        for (int y : {-2, 2})
            for (int z : {0, 4}) {
                // The view turns the garden by -Otoceni about the vertical, then tilts it
                // towards the viewer by the elevation.
                const double sx = x * std::cos(r) + y * std::sin(r);
                const double sy = z * std::cos(e) + (y * std::cos(r) - x * std::sin(r)) * std::sin(e);
                const double px = w / 2.0 + (sx - a.StredX) * pxNaMetr, py = h / 2.0 + (sy - a.StredY) * pxNaMetr;
                m.x1 = std::min(m.x1, px), m.x2 = std::max(m.x2, px);
                m.y1 = std::min(m.y1, py), m.y2 = std::max(m.y2, py);
            }
    return m;
}

bool JeKrychle(QColor c) { return c.red() > 80 && c.red() > c.green() + 40 && c.red() > c.blue() + 40; }

// The box of the cube's pixels (rows counted from the bottom, as OpenGL reads them).
tMezeAxon MezeKrychle(const QImage &o, int &pocet) {
    tMezeAxon m;
    pocet = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            if (JeKrychle(o.pixelColor(x, y))) {
                ++pocet;
                m.x1 = std::min(m.x1, double(x)), m.x2 = std::max(m.x2, x + 1.0);
                m.y1 = std::min(m.y1, double(y)), m.y2 = std::max(m.y2, y + 1.0);
            }
    return m;
}

struct tScenaAxon {
    tScenaAxon() : gl(kSirkaAxon, kVyskaAxon, true, true, false) {
        EXPECT_TRUE(gl.Pripraveno());
        PripojKrychli(p);
        Kde.Projekt = &p;
        Kde.Par3D = &par;
        Kde.Meritko = kMeritko;
    }
    QImage Kresli(QRect akt = QRect(0, 0, kSirkaAxon, kVyskaAxon), bool bezMazani = false) {
        if (!bezMazani) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        bool prerusil = false;
        const QRect cele(0, 0, kSirkaAxon, kVyskaAxon);
        Scena3D::Prekresli_GL_Axon(p, &Kde, cele, cele, kSirkaM, akt, &par, false, prerusil, 24, nullptr, false);
        EXPECT_FALSE(prerusil);
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    }
    tObjektOpengl gl;
    tProjekt p;
    tParAxonometrieObj par;
    tPlatno Kde;
};

} // namespace

TEST(AxonometrieGl, CubeCornersLieOnTheHandProjection) {
    struct {
        double otoceni, nadhled, stredX, stredY;
    } pripady[] = {{30, 30, 0, 0}, {0, 90, 0, 0}, {75, 10, 0, 0}, {200, 60, 1.5, -1}, {30, 30, -3, 2}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.otoceni << " / " << c.nadhled << " at " << c.stredX << ", " << c.stredY);
        tScenaAxon s;
        s.par.Otoceni = c.otoceni;
        s.par.SetNadhled(c.nadhled);
        s.par.StredX = c.stredX;
        s.par.StredY = c.stredY;
        int pocet = 0;
        const tMezeAxon m = MezeKrychle(s.Kresli(), pocet);
        const tMezeAxon r = RucniMeze(s.par, kSirkaAxon, kVyskaAxon, kPxNaMetr);
        ASSERT_GT(pocet, 100);
        EXPECT_NEAR(m.x1, r.x1, 1);
        EXPECT_NEAR(m.x2, r.x2, 1);
        EXPECT_NEAR(m.y1, r.y1, 1);
        EXPECT_NEAR(m.y2, r.y2, 1);
    }
}

TEST(AxonometrieGl, SectionCutsAwayOneSide) {
    // Seen from above, the section line across the picture's middle leaves one half of the
    // cube; switched off, both halves show.
    for (const bool rez : {false, true}) {
        tScenaAxon s;
        s.par.Otoceni = 0;
        s.par.SetNadhled(90);
        s.par.RezZapnout = rez;
        const QImage o = s.Kresli();
        int dole = 0, nahore = 0;
        for (int y = 0; y < kVyskaAxon; ++y)
            for (int x = 0; x < kSirkaAxon; ++x)
                if (JeKrychle(o.pixelColor(x, y))) (y < kVyskaAxon / 2 ? dole : nahore)++;
        SCOPED_TRACE(rez ? "section on" : "section off");
        if (!rez) {
            EXPECT_GT(dole, 2000);
            EXPECT_NEAR(dole, nahore, 250);
        } else {
            EXPECT_GT(std::max(dole, nahore), 2000);
            EXPECT_LT(std::min(dole, nahore), 250);
            EXPECT_EQ(s.Kde.D3_ClipPlanesCount, 1);
        }
        EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0)) << "the section plane is switched off after the picture";
    }
}

TEST(AxonometrieGl, FourTilesMakeTheWholePicture) {
    tScenaAxon s;
    s.par.Otoceni = 40;
    s.par.SetNadhled(35);
    const QImage cely = s.Kresli();
    const int w2 = kSirkaAxon / 2, h2 = kVyskaAxon / 2;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    QImage dlazdice;
    for (const QRect r : {QRect(0, 0, w2, h2), QRect(w2, 0, w2, h2), QRect(0, h2, w2, h2), QRect(w2, h2, w2, h2)})
        dlazdice = s.Kresli(r, true);
    int rozdilne = 0;
    for (int y = 0; y < kVyskaAxon; ++y)
        for (int x = 0; x < kSirkaAxon; ++x) {
            const QColor a = cely.pixelColor(x, y), b = dlazdice.pixelColor(x, y);
            rozdilne += std::abs(a.red() - b.red()) > 2 || std::abs(a.green() - b.green()) > 2 ||
                        std::abs(a.blue() - b.blue()) > 2;
        }
    // Only the cube's edges along the seams may round differently.
    EXPECT_LT(rozdilne, 40);
}

// ---- the window -----------------------------------------------------------------------------

namespace {
struct tOknoAxon {
    tOknoAxon() {
        PripojKrychli(p);
        plan = ZobrazeniForm::VytvorOkno(&p);
        PosliPrikaz(plan, pkNoveOknoAxonometrie);
        f = dynamic_cast<TZobrazeniAxonForm *>(p.Okna().back());
        if (f) Ukaz(f);
    }
    static void Ukaz(TZobrazeniAxonForm *okno) {
        okno->resize(kSirkaAxon + 19, kVyskaAxon + 18);
        okno->show();
        EXPECT_TRUE(Cekani::Ukazano(okno));
        ZobrazeniAxonForm::Plocha(okno)->grabFramebuffer();
    }
    ~tOknoAxon() {
        for (IFormularOkna *o : std::vector<IFormularOkna *>(p.Okna().begin(), p.Okna().end()))
            if (o != plan) {
                p.OdeberOkno(o);
                delete dynamic_cast<QWidget *>(o);
            }
        delete plan;
    }
    // Lets queued repaints run and reads the surface.
    QImage Snimek() {
        Cekani::Obehni();
        return ZobrazeniAxonForm::Plocha(f)->grabFramebuffer();
    }
    tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    tProjekt p;
    TZobrazeniForm *plan = nullptr;
    TZobrazeniAxonForm *f = nullptr;
};

void Klavesa(QWidget *w, int klavesa, Qt::KeyboardModifiers m) {
    QKeyEvent k(QEvent::KeyPress, klavesa, m);
    QApplication::sendEvent(w, &k);
}
} // namespace

// The origin button puts the view back as a new window shows it: turn, elevation and scale
// (a window zoomed to 1:300 comes back at 1:100, also after the next paint).
TEST(AxonometrieOknoGl, TheOriginButtonRestoresTheScaleToo) {
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    const tParAxonometrieObj vychozi;
    o.f->NastavMeritko(300);
    o.f->Okno().Info.fAxonometrie_ParAxonObj->Otoceni = 75;
    o.Snimek();
    ASSERT_EQ(o.f->Okno().Meritko, 300);
    QToolButton *pocatek = nullptr;
    for (QToolButton *b : o.f->findChildren<QToolButton *>())
        if (b->toolTip().startsWith(QStringLiteral("Posunout zobrazení výkresu na počátek"))) pocatek = b;
    ASSERT_NE(pocatek, nullptr);
    QTest::mouseClick(pocatek, Qt::LeftButton);
    o.Snimek();
    EXPECT_EQ(o.f->Okno().Meritko, vychozi.Meritko());
    EXPECT_EQ(o.f->Okno().Info.fAxonometrie_ParAxonObj->Meritko(), vychozi.Meritko());
    EXPECT_EQ(o.f->Okno().Info.fAxonometrie_ParAxonObj->Otoceni, vychozi.Otoceni);
}

namespace {
// An element whose 3D drawing fails.
class tVadnyPrvek3D : public tTestovaciPrvek {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    void Zobraz_GL(tPlatno *) override { throw std::runtime_error("prvek nelze nakreslit"); }
};
// The main window's panes, the axonometric window being the one the user works in.
class tPanelyAxon : public IHlavniOknoPlanu {
public:
    void PridejOknoVykresu(TZobrazeniForm *) override {}
    void OdeberOknoVykresu(TZobrazeniForm *) override {}
    bool JeAktivniOkno(const TZobrazeniForm *okno) const override {
        return dynamic_cast<const TZobrazeniAxonForm *>(okno) != nullptr;
    }
    void UkazSouradnice(const QString &text) override { souradnice = text; }
    void UkazVrstvu(const QString &text) override { vrstva = text; }
    QString souradnice, vrstva;
};
} // namespace

// A drawing that fails is reported once; the window then stays black and says in the
// information pane's layer line that it is to be closed, not in the coordinates pane.
TEST(AxonometrieOknoGl, AFailedDrawingIsReportedOnceAndSaidInTheLayerLine) {
    tZaznamDialogu dialogy;
    tPanelyAxon panely;
    IHlavniOknoPlanu *stare = ZobrazeniForm::NastavHlavniOkno(&panely);
    struct tVrat {
        IHlavniOknoPlanu *s;
        ~tVrat() { ZobrazeniForm::NastavHlavniOkno(s); }
    } vrat{stare};
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    o.p.VsechnyPrvky.Add(new tVadnyPrvek3D(&o.p));
    o.f->Prekresli();
    o.Snimek();
    EXPECT_TRUE(Cekani::Dockej([&] { return o.f->ChybaPriKresleni(); }));
    const QImage obraz = o.Snimek();
    QApplication::processEvents();
    int zprav = 0;
    for (const auto &z : dialogy.zaznamy)
        if (z.text.contains(QStringLiteral("prvek nelze nakreslit"))) ++zprav;
    EXPECT_EQ(zprav, 1);
    EXPECT_EQ(o.f->TextStavu(), QStringLiteral("Chyba - okno zavřete"));
    EXPECT_EQ(panely.vrstva, QStringLiteral("Chyba - okno zavřete"));
    EXPECT_NE(panely.souradnice, QStringLiteral("Chyba - okno zavřete"));
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.pixelColor(obraz.width() / 2, obraz.height() / 2), QColor(Qt::black));
    o.p.VsechnyPrvky.FreeObjectsAndClear();
}

TEST(AxonometrieOknoGl, CtrlAOpensAWindowShowingTheScene) {
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    EXPECT_EQ(o.f->Okno().Info.fTypOkna, toAxonometrie);
    const QImage obraz = o.Snimek();
    ASSERT_FALSE(obraz.isNull());
    TColor zeme = 0, nebe = 0;
    o.p.DejBarvyZemeANebe(false, zeme, nebe);
    // The cube stands at the centre; the corners show the ground.
    EXPECT_TRUE(JeKrychle(obraz.pixelColor(obraz.width() / 2, obraz.height() / 2)));
    const QColor roh = obraz.pixelColor(2, 2);
    EXPECT_EQ(roh, QColor(Barva::Cervena(zeme), Barva::Zelena(zeme), Barva::Modra(zeme)));
    EXPECT_GT(o.f->PocetSnimku(), 0);
    EXPECT_TRUE(o.f->TextStavu().contains(QStringLiteral("(hotovo)"))) << o.f->TextStavu().toStdString();
}

// A garden drawn away from the plan's origin and wider than the default view: a new
// axonometric window opens on the whole of it, zoomed out, in its middle.
TEST(AxonometrieOknoGl, ANewWindowShowsTheWholeGardenInItsMiddle) {
    tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    tProjekt p;
    p.Vykres.PodkladTyp = 0;
    p.Stiny.Akt = false;
    // Two houses 70 m apart, their middle 10 m west and 20 m north of the origin.
    for (const tBod &b : {tBod{-45, 20}, tBod{25, 20}}) {
        auto *s = new tStavba(&p);
        s->X = b.xx;
        s->Y = b.yy;
        const tVrchol obrys[4] = {{-3, -2, 0}, {-3, 2, 0}, {3, 2, 0}, {3, -2, 0}};
        s->OdstranCary();
        s->VytvorCaru(4, obrys, 0xF00B);
        p.VsechnyPrvky.Add(s);
        s->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    }
    std::unique_ptr<TZobrazeniForm> plan(ZobrazeniForm::VytvorOkno(&p));
    PosliPrikaz(plan.get(), pkNoveOknoAxonometrie);
    auto *f = dynamic_cast<TZobrazeniAxonForm *>(p.Okna().back());
    ASSERT_NE(f, nullptr);
    std::unique_ptr<TZobrazeniAxonForm> zavrit(f);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->resize(kSirkaAxon + 19, kVyskaAxon + 18);
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f));
    Cekani::Obehni();
    const QImage obraz = ZobrazeniAxonForm::Plocha(f)->grabFramebuffer();
    ASSERT_FALSE(obraz.isNull());
    TColor zeme = 0, nebe = 0;
    p.DejBarvyZemeANebe(false, zeme, nebe);
    const QColor pozadi(Barva::Cervena(zeme), Barva::Zelena(zeme), Barva::Modra(zeme));
    int x1 = obraz.width(), y1 = obraz.height(), x2 = -1, y2 = -1, pocet = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor b = obraz.pixelColor(x, y);
            if (std::abs(b.red() - pozadi.red()) + std::abs(b.green() - pozadi.green()) +
                    std::abs(b.blue() - pozadi.blue()) <= 30)
                continue;
            ++pocet;
            x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
        }
    p.OdeberOkno(f);
    ASSERT_GT(pocet, 100) << "the garden is out of sight";
    // Whole: clear of every edge, both houses in sight across most of the width; in the
    // middle: the box's centre near the window's.
    EXPECT_GT(x1, 0);
    EXPECT_GT(y1, 0);
    EXPECT_LT(x2, obraz.width() - 1);
    EXPECT_LT(y2, obraz.height() - 1);
    EXPECT_GT(double(x2 - x1) / obraz.width(), 0.6);
    EXPECT_NEAR((x1 + x2) / 2.0, obraz.width() / 2.0, obraz.width() * 0.1);
    EXPECT_NEAR((y1 + y2) / 2.0, obraz.height() / 2.0, obraz.height() * 0.15);
}

// A garden beside an underlay 1,270 km away in national coordinates, the plan window showing
// the garden: a new axonometric window opens on the garden, in its middle, not on the
// empty ground halfway between the two.
TEST(AxonometrieOknoGl, ANewWindowOpensOnWhatThePlanShows) {
    tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    tProjekt p;
    p.Vykres.PodkladTyp = 0;
    p.Stiny.Akt = false;
    std::vector<tStavba *> stavby;
    for (const tBod &b : {tBod{35, -12}, tBod{-1270000, 1090000}}) {
        auto *s = new tStavba(&p);
        s->X = b.xx;
        s->Y = b.yy;
        const tVrchol obrys[4] = {{-3, -2, 0}, {-3, 2, 0}, {3, 2, 0}, {3, -2, 0}};
        s->OdstranCary();
        s->VytvorCaru(4, obrys, 0xF00B);
        p.VsechnyPrvky.Add(s);
        s->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        stavby.push_back(s);
    }
    std::unique_ptr<TZobrazeniForm> plan(ZobrazeniForm::VytvorOkno(&p));
    plan->resize(600, 400);
    plan->show();
    ASSERT_TRUE(Cekani::Ukazano(plan.get()));
    // The user brings the garden's house into the plan's view.
    p.Vyber.Add(stavby[0], false);
    PosliPrikaz(plan.get(), pkUkazVybrane);
    ASSERT_EVENTUALLY(std::abs(plan->Platno().PosunX - 35) < 1 && plan->Platno().LimX1 < 35 &&
                      plan->Platno().LimX2 > 35);
    PosliPrikaz(plan.get(), pkNoveOknoAxonometrie);
    auto *f = dynamic_cast<TZobrazeniAxonForm *>(p.Okna().back());
    ASSERT_NE(f, nullptr);
    std::unique_ptr<TZobrazeniAxonForm> zavrit(f);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->resize(kSirkaAxon + 19, kVyskaAxon + 18);
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f));
    QApplication::processEvents();
    const QImage obraz = ZobrazeniAxonForm::Plocha(f)->grabFramebuffer();
    ASSERT_FALSE(obraz.isNull());
    TColor zeme = 0, nebe = 0;
    p.DejBarvyZemeANebe(false, zeme, nebe);
    const QColor pozadi(Barva::Cervena(zeme), Barva::Zelena(zeme), Barva::Modra(zeme));
    int x1 = obraz.width(), y1 = obraz.height(), x2 = -1, y2 = -1, pocet = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor b = obraz.pixelColor(x, y);
            if (std::abs(b.red() - pozadi.red()) + std::abs(b.green() - pozadi.green()) +
                    std::abs(b.blue() - pozadi.blue()) <= 30)
                continue;
            ++pocet;
            x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
        }
    p.OdeberOkno(f);
    ASSERT_GT(pocet, 100) << "the garden is out of sight";
    EXPECT_NEAR((x1 + x2) / 2.0, obraz.width() / 2.0, obraz.width() * 0.15);
    EXPECT_NEAR((y1 + y2) / 2.0, obraz.height() / 2.0, obraz.height() * 0.2);
}

TEST(AxonometrieOknoGl, KeysTurnAndTilt) {
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    tParAxonometrieObj &par = *o.f->Parametry();
    struct {
        double otoceni, nadhled;
        int klavesa;
        Qt::KeyboardModifiers m;
        double otoceniPo, nadhledPo;
        bool kresli;
    } pripady[] = {
        {355, 30, Qt::Key_Right, Qt::ControlModifier, 5, 30, true},
        {5, 30, Qt::Key_Left, Qt::ControlModifier, 355, 30, true},
        {10, 30, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, 9, 30, true},
        {10, 30, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, 11, 30, true},
        {30, 85, Qt::Key_PageUp, Qt::NoModifier, 30, 90, true},
        {30, 90, Qt::Key_PageUp, Qt::NoModifier, 30, 90, false},
        {30, 90, Qt::Key_PageDown, Qt::ShiftModifier, 30, 89, true},
        {30, 5, Qt::Key_PageDown, Qt::NoModifier, 30, 0, true},
        {30, 0, Qt::Key_PageDown, Qt::ShiftModifier, 30, 0, false},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.otoceni << " / " << c.nadhled << " key " << c.klavesa);
        par.Otoceni = c.otoceni;
        par.SetNadhled(c.nadhled);
        par.RezZapnout = true;
        const int pozadavky = o.f->PocetPozadavku();
        Klavesa(o.f, c.klavesa, c.m);
        EXPECT_NEAR(par.Otoceni, c.otoceniPo, 1e-9);
        EXPECT_NEAR(par.Nadhled(), c.nadhledPo, 1e-9);
        // A step that changes nothing neither repaints nor switches the section off.
        EXPECT_EQ(par.RezZapnout, !c.kresli);
        EXPECT_EQ(o.f->PocetPozadavku() > pozadavky, c.kresli);
    }
}

TEST(AxonometrieOknoGl, NearlyEdgeOnTheKeysTurnOnlyTheCentresX) {
    // At 1 degree the centre's height says next to nothing of a ground point: dividing it by
    // the sine before turning would throw the view metres away. It stays as it is and only
    // its X turns with the view; at 30 degrees the ground point at the centre stays there.
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    tParAxonometrieObj &par = *o.f->Parametry();
    o.f->Okno().Meritko = 200;
    const struct {
        double nadhled;
        int klavesa;
        Qt::KeyboardModifiers m;
        double krok;
    } pripady[] = {
        {1, Qt::Key_Right, Qt::ControlModifier, 10},
        {1, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {30, Qt::Key_Right, Qt::ControlModifier, 10},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.nadhled << " degrees up, turned by " << c.krok);
        par.Otoceni = 30;
        par.SetNadhled(c.nadhled);
        par.StredX = 1.5;
        par.StredY = 0.75;
        Klavesa(o.f, c.klavesa, c.m);
        EXPECT_NEAR(par.Otoceni, 30 + c.krok, 1e-9);
        const double d = -c.krok * M_PI / 180, e = std::sin(c.nadhled * M_PI / 180);
        if (c.nadhled < 2) {
            // The centre vector turned as it is, its height kept.
            EXPECT_DOUBLE_EQ(par.StredY, 0.75);
            EXPECT_NEAR(par.StredX, 1.5 * std::cos(d) - 0.75 * std::sin(d), 1e-9);
        } else {
            // The ground point under the centre is the same before and after.
            const auto bod = [&](double otoceni, double sx, double sy) {
                const double r = otoceni * M_PI / 180, v = sy / e;
                return QPointF(sx * std::cos(r) - v * std::sin(r), sx * std::sin(r) + v * std::cos(r));
            };
            const QPointF pred = bod(30, 1.5, 0.75), po = bod(par.Otoceni, par.StredX, par.StredY);
            EXPECT_NEAR(po.x(), pred.x(), 1e-9);
            EXPECT_NEAR(po.y(), pred.y(), 1e-9);
        }
        // The window drew the turned view: the cube's box is that of the hand projection.
        const QImage snimek = o.Snimek();
        int pocet = 0;
        const tMezeAxon m = MezeKrychle(snimek.mirrored(), pocet);
        ASSERT_GT(pocet, 100);
        const tMezeAxon r = RucniMeze(par, snimek.width(), snimek.height(), 1 / o.f->MetruNaPixel());
        EXPECT_NEAR(m.x1, r.x1, 1.5);
        EXPECT_NEAR(m.x2, r.x2, 1.5);
        EXPECT_NEAR(m.y1, r.y1, 1.5);
        EXPECT_NEAR(m.y2, r.y2, 1.5);
    }
}

TEST(AxonometrieOknoGl, TurningToolDrawsOverTheLastFrameAndTheSceneAtTheRelease) {
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    QOpenGLWidget *plocha = ZobrazeniAxonForm::Plocha(o.f);
    tParAxonometrieObj &par = *o.f->Parametry();
    par.RezZapnout = true;
    // Zoomed out, so that the turned and raised cube stays whole in the picture.
    o.f->Okno().Meritko = 300;
    const QImage pred = o.Snimek();
    const QPoint stred(plocha->width() / 2, plocha->height() / 2);
    QTest::mousePress(plocha, Qt::RightButton, {}, stred);
    ASSERT_NE(dynamic_cast<tOtaceniAxonometrie *>(o.f->ObsluhaAxon()), nullptr);
    // The marks stand in a window of their own over the surface: a move draws that window.
    EXPECT_TRUE(o.f->StojiOknoNad());
    EXPECT_TRUE(Cekani::Dockej([&] { return o.f->PocetKresleniNad() > 0; }));
    const int nad = o.f->PocetKresleniNad();
    const int snimky = o.f->PocetSnimku(), prekryti = o.f->PocetPrekryti();
    // A quarter of the width to the right turns by 117 degrees; a tenth of the height up
    // raises the view by 18.
    const QPoint cil = stred + QPoint(plocha->width() / 4, -plocha->height() / 10);
    QTest::mouseMove(plocha, cil);
    EXPECT_EQ(o.f->PocetKresleniNad(), nad + 1);
    const QImage behem = o.Snimek();
    const double ocekavaneOtoceni = 30 + (cil.x() - stred.x()) * 234.0 / (plocha->width() / 2);
    const double ocekavanyNadhled = 30 + (stred.y() - cil.y()) * 90.0 / (plocha->height() / 2);
    EXPECT_NEAR(par.Otoceni, ocekavaneOtoceni, 1e-9);
    EXPECT_NEAR(par.Nadhled(), ocekavanyNadhled, 1e-9);
    EXPECT_EQ(o.f->PocetSnimku(), snimky) << "no scene is drawn while the tool is held";
    EXPECT_GT(o.f->PocetPrekryti(), prekryti);
    int jine = 0, inverzni = 0;
    for (int y = 0; y < pred.height(); ++y)
        for (int x = 0; x < pred.width(); ++x) {
            const QRgb a = pred.pixel(x, y), b = behem.pixel(x, y);
            if (a == b) continue;
            ++jine;
            inverzni += (qRed(a) ^ 255) == qRed(b) && (qGreen(a) ^ 255) == qGreen(b) && (qBlue(a) ^ 255) == qBlue(b);
        }
    // The marks are the frame's own pixels inverted, and only a thin outline of them.
    EXPECT_GT(jine, 300);
    EXPECT_LT(jine, pred.width() * pred.height() / 8);
    EXPECT_GT(inverzni, jine * 9 / 10);
    QTest::mouseRelease(plocha, Qt::RightButton, {}, cil);
    const QImage po = o.Snimek();
    EXPECT_GT(o.f->PocetSnimku(), snimky);
    EXPECT_FALSE(par.RezZapnout);
    EXPECT_EQ(o.f->ObsluhaAxon()->Aktivni, false);
    // The release drew the turned scene: the cube's box is that of the new view.
    QImage gl = po.mirrored();
    int pocet = 0;
    const tMezeAxon m = MezeKrychle(gl, pocet);
    const tMezeAxon r = RucniMeze(par, po.width(), po.height(), 1 / o.f->MetruNaPixel());
    EXPECT_NEAR(m.x1, r.x1, 1.5);
    EXPECT_NEAR(m.x2, r.x2, 1.5);
    EXPECT_NEAR(m.y2, r.y2, 1.5) << o.f->Okno().Meritko << " " << 1 / o.f->MetruNaPixel();
    // Once the surface has shown that scene the window over it goes.
    EXPECT_TRUE(Cekani::Dockej([&] { return !o.f->StojiOknoNad(); }));
}

TEST(AxonometrieOknoGl, PanAndZoomTools) {
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    QOpenGLWidget *plocha = ZobrazeniAxonForm::Plocha(o.f);
    tParAxonometrieObj &par = *o.f->Parametry();
    o.Snimek();
    const double m = o.f->MetruNaPixel();
    ASSERT_GT(m, 0);
    const QPoint a(100, 100), b(140, 120);
    // The middle button pans: the view moves only at the release, the grabbed point follows
    // the pointer.
    QTest::mousePress(plocha, Qt::MiddleButton, {}, a);
    QTest::mouseMove(plocha, b);
    o.Snimek();
    EXPECT_DOUBLE_EQ(par.StredX, 0);
    QTest::mouseRelease(plocha, Qt::MiddleButton, {}, b);
    EXPECT_NEAR(par.StredX, -40 * m, 1e-9);
    EXPECT_NEAR(par.StredY, 20 * m, 1e-9);
    // Releasing without moving changes nothing.
    QTest::mousePress(plocha, Qt::MiddleButton, {}, a);
    QTest::mouseRelease(plocha, Qt::MiddleButton, {}, a);
    EXPECT_NEAR(par.StredX, -40 * m, 1e-9);

    // 1084 makes the left button zoom to a box: its width fills the window, its centre
    // becomes the view's.
    PosliPrikaz(o.f, pkNastrojZvetseni);
    const double meritko = o.f->Okno().Meritko, sx = par.StredX, sy = par.StredY;
    const int w = plocha->width(), h = plocha->height();
    const QPoint z1(50, 60), z2(50 + w / 4, 65);
    QTest::mousePress(plocha, Qt::LeftButton, {}, z1);
    QTest::mouseMove(plocha, z2);
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, z2);
    ASSERT_NE(dynamic_cast<tZmenaMeritkaAxonometrie *>(o.f->ObsluhaAxon()), nullptr);
    // The box keeps the window's proportions: its height follows the width.
    const double bw = w / 4.0, bh = bw * h / w;
    EXPECT_NEAR(par.StredX, sx + (50 + bw / 2 - w / 2.0) * m, 1e-6);
    EXPECT_NEAR(par.StredY, sy + (h / 2.0 - (60 + bh / 2)) * m, 1e-6);
    EXPECT_NEAR(o.f->Okno().Meritko, std::trunc(meritko * bw / w * 1000) / 1000, 1e-9);
    // A box narrower than 10 pixels does nothing.
    const double predMeritko = o.f->Okno().Meritko;
    QTest::mousePress(plocha, Qt::LeftButton, {}, z1);
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, z1 + QPoint(6, 0));
    EXPECT_DOUBLE_EQ(o.f->Okno().Meritko, predMeritko);

    // 1087 gives the left button back to turning; 1086 to panning.
    PosliPrikaz(o.f, pkNastrojOtaceniAxonometrie);
    QTest::mousePress(plocha, Qt::LeftButton, {}, a);
    EXPECT_NE(dynamic_cast<tOtaceniAxonometrie *>(o.f->ObsluhaAxon()), nullptr);
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, a);
    PosliPrikaz(o.f, pkNastrojPosun);
    QTest::mousePress(plocha, Qt::LeftButton, {}, a);
    EXPECT_NE(dynamic_cast<tPosunVykresuAxonometrie *>(o.f->ObsluhaAxon()), nullptr);
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, a);
}

// The plants' age, the month and the sun's time of day are the drawing's, saved with the
// project (its drawing settings and its shadows). Sent to an axonometric and a perspective window as the main window sends its keys
// and menu items, each command is an undo step there: undo gives back the saved project byte
// for byte, redo the change, and the window draws its scene again after each.
TEST(AxonometrieOknoGl, DateAndTimeCommandsUndoByteForByteIn3DWindows) {
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    PosliPrikaz(o.plan, pkNoveOknoPerspektiva);
    auto *persp = dynamic_cast<TZobrazeniPerspForm *>(o.p.Okna().back());
    ASSERT_NE(persp, nullptr);
    persp->resize(kSirkaAxon + 19, kVyskaAxon + 18);
    persp->show();
    ASSERT_TRUE(Cekani::Ukazano(persp));
    // With shadows shown the time of day changes what the 3D windows draw.
    o.p.Stiny.Akt = true;
    // The drawing's settings and the shadows as the project file keeps them (this project's
    // plant numbering is a stand-in that cannot be saved whole).
    const auto ulozeno = [&] {
        TMemoryStream m;
        o.p.Vykres.Put(m);
        WriteValue(m, o.p.Stiny);
        return m.Data();
    };
    struct tOkno3D {
        const char *nazev;
        TZobrazeniForm *f;
        std::function<int()> snimku;
    };
    const tOkno3D okna[] = {{"axonometric", o.f, [&] { return o.f->PocetSnimku(); }},
                            {"perspective", persp, [&] { return persp->PocetSnimku(); }}};
    const std::pair<tKodPrikazu, const char *> prikazy[] = {
        {pkRokPozdeji, "O rok později"},       {pkRokDrive, "O rok dříve"},
        {pkMesicPozdeji, "O měsíc později"},   {pkMesicDrive, "O měsíc dříve"},
        {pkCasPozdeji, "O půl hodiny později"}, {pkCasDrive, "O půl hodiny dříve"}};
    const auto kresli = [](const tOkno3D &w) {
        const int pred = w.snimku();
        return Cekani::Dockej([&] {
            QApplication::processEvents();
            return w.snimku() > pred;
        });
    };
    for (const tOkno3D &w : okna)
        for (const auto &[kod, nazev] : prikazy) {
            SCOPED_TRACE(std::string(w.nazev) + " window, " + nazev);
            QApplication::processEvents();
            const QByteArray pred = ulozeno();
            const int kroku = o.p.UndoZaznamy.AktPozice;
            const int snimku = w.snimku();
            PosliPrikaz(w.f, kod);
            const QByteArray po = ulozeno();
            ASSERT_NE(po, pred) << "the command changed nothing";
            EXPECT_EQ(o.p.UndoZaznamy.AktPozice, kroku + 1);
            EXPECT_TRUE(o.p.Zmeneno());
            EXPECT_TRUE(Cekani::Dockej([&] {
                QApplication::processEvents();
                return w.snimku() > snimku;
            })) << "the window does not show the change";
            PosliPrikaz(w.f, pkZpet);
            EXPECT_EQ(ulozeno(), pred) << "undo does not give back the project";
            EXPECT_TRUE(kresli(w)) << "the window does not show the undo";
            PosliPrikaz(w.f, pkOpakovat);
            EXPECT_EQ(ulozeno(), po) << "redo does not give back the change";
            PosliPrikaz(w.f, pkZpet);
            ASSERT_EQ(ulozeno(), pred);
        }
}

TEST(AxonometrieOknoGl, SavedAndReadBackAsAnAxonometricWindow) {
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    o.f->Parametry()->Otoceni = 77;
    o.f->Parametry()->StredY = -3.25;
    o.f->NastavMeritko(250);
    const tTvurceOken &t = SouborProjektu::TvurceOken();
    ASSERT_TRUE(t.Kod && t.Put && t.Get);
    EXPECT_EQ(t.Kod(o.f), kKodOknaAxonometrie);
    TMemoryStream s;
    t.Put(o.f, s);
    s.Seek(0, tSeekOrigin::soBeginning);
    auto *nove = dynamic_cast<TZobrazeniAxonForm *>(t.Get(&o.p, kKodOknaAxonometrie, s));
    ASSERT_NE(nove, nullptr);
    EXPECT_EQ(nove->Okno().Info.fTypOkna, toAxonometrie);
    EXPECT_DOUBLE_EQ(nove->Parametry()->Otoceni, 77);
    EXPECT_DOUBLE_EQ(nove->Parametry()->StredY, -3.25);
    EXPECT_DOUBLE_EQ(nove->Okno().Meritko, 250);
    tOknoAxon::Ukaz(nove);
    QApplication::processEvents();
    EXPECT_GT(nove->PocetSnimku(), 0);
}

// ---- camera views rendered as pictures ------------------------------------------------------

namespace {
// Keeps the pictures drawn through it, besides recording them.
class tCanvasSObrazky : public tZaznamovyCanvas {
public:
    using tZaznamovyCanvas::tZaznamovyCanvas;
    void DrawBitmap(const QImage &bitmap, double x1, double y1, double sirka, double vyska, double uhelRad) override {
        Obrazky.push_back(bitmap);
        tZaznamovyCanvas::DrawBitmap(bitmap, x1, y1, sirka, vyska, uhelRad);
    }
    std::vector<QImage> Obrazky;
};
} // namespace

TEST(AxonometrieGl, ViewElementExportsTheDirectPicture) {
    // The element's picture at its own scale over 160 mm of paper spans the same 16 m as the
    // direct picture of the same view: the two agree pixel for pixel (up to rounding).
    tScenaAxon s;
    s.par.Otoceni = 30;
    s.par.SetNadhled(30);
    const QImage prime = s.Kresli().mirrored();
    tPohledAxonometrie pohled(&s.p);
    pohled.DataPohledu->Assign(&s.par);
    pohled.DataPohledu->SetMeritko(kMeritko);
    QImage obraz(kSirkaAxon, kVyskaAxon, QImage::Format_RGB32);
    obraz.fill(Qt::black);
    pohled.Exportuj(&s.p, obraz, false, true, kSirkaM * 1000, nullptr);
    ASSERT_EQ(obraz.size(), prime.size());
    double soucet = 0;
    int krychle = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor a = obraz.pixelColor(x, y), b = prime.pixelColor(x, y);
            soucet += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            krychle += JeKrychle(a);
        }
    EXPECT_GT(krychle, 1000);
    EXPECT_LT(soucet / (3.0 * obraz.width() * obraz.height()), 2.0);
    // Without its own scale the picture spans what the window would show in as many pixels.
    EXPECT_NEAR(pohled.SirkaZahrady(400, true, 160), 16, 1e-12);
    EXPECT_GT(pohled.SirkaZahrady(400, false, 160), 0);
}

TEST(AxonometrieGl, LayoutItemPrintsItsViewAndAMissingOneOnlyItsFrame) {
    tProjekt p;
    PripojKrychli(p);
    auto *pohled = new tPohledAxonometrie(&p);
    pohled->DataPohledu->SetNadhled(90);
    pohled->DataPohledu->Otoceni = 0;
    pohled->DataPohledu->SetMeritko(100);
    pohled->SetIdPrvku(41);
    p.VsechnyPrvky.Add(pohled);
    for (const int32_t cislo : {41, 999}) {
        SCOPED_TRACE(cislo);
        tPlatno kde;
        kde.Tisk = true;
        auto c = std::make_unique<tCanvasSObrazky>(&kde);
        tCanvasSObrazky *canvas = c.get();
        NastavZaznamovePlatno(kde);
        kde.NastavUniCanvas(std::move(c));
        tPohledVTisku t(&p);
        t.CisloPohledu = cislo;
        // 160 x 120 units of the layout: one device pixel each.
        t.Sirka = 160;
        t.Vyska = 120;
        t.Ramecek = false;
        t.DodrzetMeritkoAxon = true;
        t.Zobraz(&kde, -80, 60, 0);
        if (cislo == 41) {
            ASSERT_EQ(canvas->Obrazky.size(), 1u);
            const QImage &o = canvas->Obrazky[0];
            EXPECT_EQ(o.size(), QSize(160, 120));
            // Seen from above at 1:100 over 160 mm (16 m), the 4 m cube spans 40 pixels in the middle.
            EXPECT_TRUE(JeKrychle(o.pixelColor(80, 60)));
            EXPECT_TRUE(JeKrychle(o.pixelColor(80 + 18, 60 - 18)));
            EXPECT_FALSE(JeKrychle(o.pixelColor(80 + 22, 60)));
            EXPECT_FALSE(JeKrychle(o.pixelColor(80, 60 + 22)));
            EXPECT_TRUE(canvas->Druhu(QStringLiteral("PolyLine")).empty()) << "no frame asked for";
        } else {
            EXPECT_TRUE(canvas->Obrazky.empty());
            EXPECT_EQ(canvas->Druhu(QStringLiteral("PolyLine")).size(), 1u) << "the frame alone";
        }
    }
    p.VsechnyPrvky.FreeObjectsAndClear();
}

TEST(AxonometrieOknoGl, ViewElementsArePlacedAndOpenTheirWindows) {
    tRegistrovano<tKrokRegistrace::Tisk, tKrokRegistrace::FormularePrvku> registrace;
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    // 2036 and 2037 place a perspective and an axonometric view in the plan through the view's
    // dialog; a view element stands for its view, and F9 and 1606 with it selected open a new
    // window of its kind and leave nothing selected.
    const struct {
        tKodPrikazu kod;
        bool axon;
        const char *titulek;
    } druhy[] = {{pkPrvekPohledAxonometrie, true, "Pohled v axonometrii"},
                 {pkPrvekPohledPerspektiva, false, "Pohled v perspektivě"}};
    for (const auto &d : druhy) {
        SCOPED_TRACE(d.kod);
        const int pred = o.p.VsechnyPrvky.Count();
        QString titulek;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&] {
            auto *f = qobject_cast<TVecForm *>(QApplication::activeModalWidget());
            if (!f) return;
            titulek = f->windowTitle();
            if (auto *a = qobject_cast<TPohledAxonometrieForm *>(f)) {
                a->eJmeno->setText(QStringLiteral("Od branky"));
                a->OK->click();
            } else if (auto *v = qobject_cast<TPohledPerspektivaForm *>(f)) {
                v->eJmeno->setText(QStringLiteral("Od branky"));
                v->OK->click();
            } else {
                f->reject();
            }
        });
        PosliPrikaz(o.plan, d.kod);
        EXPECT_EQ(titulek, QString::fromUtf8(d.titulek));
        ASSERT_EQ(o.p.VsechnyPrvky.Count(), pred + 1);
        tObjektHT *prvek = o.p.VsechnyPrvky.GetItem(o.p.VsechnyPrvky.Count() - 1);
        auto *axon = dynamic_cast<tPohledAxonometrie *>(prvek);
        auto *persp = dynamic_cast<tPohledPerspektiva *>(prvek);
        ASSERT_TRUE(d.axon ? axon != nullptr : persp != nullptr);
        EXPECT_EQ(static_cast<tPohled *>(prvek)->Jmeno, QStringLiteral("Od branky"));
        if (axon) {
            axon->DataPohledu->Otoceni = 250;
            axon->DataPohledu->SetNadhled(70);
            axon->DataPohledu->StredX = 1.25;
        } else {
            persp->DataPohledu->Otoceni = 250;
            persp->DataPohledu->SetZornyUhel(70);
            persp->DataPohledu->StredX = 1.25;
        }
        for (const tKodPrikazu kod : {pkZapnout3D, pkFotoNeboPohled}) {
            SCOPED_TRACE(kod);
            o.p.Deselect(o.plan);
            o.p.Select(prvek, o.plan, true);
            const size_t oken = o.p.Okna().size();
            PosliPrikaz(o.plan, kod);
            ASSERT_EQ(o.p.Okna().size(), oken + 1);
            // The view element is no longer selected once its window is open.
            EXPECT_EQ(o.p.Vyber.Count(), 0);
            EXPECT_EQ(prvek->Sel, 0);
            if (d.axon) {
                auto *nove = dynamic_cast<TZobrazeniAxonForm *>(o.p.Okna().back());
                ASSERT_NE(nove, nullptr);
                EXPECT_DOUBLE_EQ(nove->Parametry()->Otoceni, 250);
                EXPECT_DOUBLE_EQ(nove->Parametry()->Nadhled(), 70);
                EXPECT_DOUBLE_EQ(nove->Parametry()->StredX, 1.25);
            } else {
                auto *nove = dynamic_cast<TZobrazeniPerspForm *>(o.p.Okna().back());
                ASSERT_NE(nove, nullptr);
                EXPECT_DOUBLE_EQ(nove->Parametry()->Otoceni, 250);
                EXPECT_DOUBLE_EQ(nove->Parametry()->fZornyUhel, 70);
                EXPECT_DOUBLE_EQ(nove->Parametry()->StredX, 1.25);
            }
        }
    }
    // Without a view selected 1606 opens nothing.
    o.p.Deselect(o.plan);
    const size_t oken = o.p.Okna().size();
    PosliPrikaz(o.plan, pkFotoNeboPohled);
    EXPECT_EQ(o.p.Okna().size(), oken);
}

namespace {
// Runs f on the views dialog that 1096 opens in the window; f must end the dialog.
template <class F>
void VPohledech(IFormularOkna *okno, F f) {
    bool videl = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TPohledyForm *>(QApplication::activeModalWidget());
        if (!d) return;
        videl = true;
        f(*d);
        if (d->isVisible()) d->reject();
    });
    PosliPrikaz(okno, pkPohledy);
    EXPECT_TRUE(videl) << "no views dialog";
}

// The dialog's button that carries the action, clicked where the user clicks it.
void KlikniNaTlacitko(TPohledyForm &d, QAction *a) {
    QToolButton *tlacitko = nullptr;
    for (QToolButton *b : d.findChildren<QToolButton *>())
        if (b->defaultAction() == a && b->isVisible()) tlacitko = b;
    ASSERT_NE(tlacitko, nullptr) << a->text().toStdString();
    ASSERT_TRUE(tlacitko->isEnabled()) << a->text().toStdString();
    QTest::mouseClick(tlacitko, Qt::LeftButton, {}, tlacitko->rect().center());
}

QStringList JmenaPohledu(const TPohledyForm &d) {
    QStringList l;
    for (const tPohled *v : d.SeznamPohledu()) l << v->Jmeno;
    return l;
}

tPohled *PridejPohled(tProjekt &p, bool axon, const QString &jmeno, int32_t poradi) {
    tPohled *v = axon ? static_cast<tPohled *>(new tPohledAxonometrie(&p)) : new tPohledPerspektiva(&p);
    v->Jmeno = jmeno;
    v->PoradiVSeznamu = poradi;
    v->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    p.VsechnyPrvky.Add(v);
    return v;
}
} // namespace

TEST(PohledyOknoGl, FromThePlanListOrderShowAndRememberedView) {
    tRegistrovano<tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    tPohled *sever = PridejPohled(o.p, false, QStringLiteral("Sever"), 2);
    tPohled *jih = PridejPohled(o.p, true, QStringLiteral("Jih"), 0);
    auto *alej = static_cast<tPohledAxonometrie *>(PridejPohled(o.p, true, QStringLiteral("alej"), 1));
    alej->DataPohledu->Otoceni = 123;
    alej->DataPohledu->SetNadhled(40);
    o.p.SetZmeneno(false);
    VPohledech(o.plan, [&](TPohledyForm &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pohledy"));
        EXPECT_EQ(JmenaPohledu(d), (QStringList{"Jih", "alej", "Sever"}));
        EXPECT_EQ(d.Grid->item(2, 1)->text(), QStringLiteral("Persp."));
        // From a plan: new views may be started, nothing stored from a 3D window.
        EXPECT_TRUE(d.aNovyPerspektiva->isVisible() && d.aNovyAxonometrie->isEnabled());
        EXPECT_FALSE(d.aZmenit->isVisible());
        EXPECT_FALSE(d.aNovyAktualniAxonometrie->isVisible() || d.bNovyAktualni->isVisible());
        // The first open in a run marks the first row, which the buttons act on at once: they
        // must not wait for a click on a row the list already shows as current, and Down goes
        // to the second row, not past it.
        EXPECT_EQ(d.Vybrany(), jih);
        EXPECT_EQ(d.Grid->currentRow(), 0);
        for (QAction *a : {d.aZobrazit, d.aOdstranit, d.aExportovat, d.aPosunoutDolu})
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        EXPECT_FALSE(d.aPosunoutNahoru->isEnabled());
        QTest::keyClick(d.Grid, Qt::Key_Down);
        EXPECT_EQ(d.Vybrany(), alej);
        QTest::keyClick(d.Grid, Qt::Key_Up);
        ASSERT_EQ(d.Vybrany(), jih);
        // The buttons move the marked view with no row clicked.
        KlikniNaTlacitko(d, d.aPosunoutDolu);
        EXPECT_EQ(JmenaPohledu(d), (QStringList{"alej", "Jih", "Sever"}));
        KlikniNaTlacitko(d, d.aPosunoutNahoru);
        EXPECT_EQ(JmenaPohledu(d), (QStringList{"Jih", "alej", "Sever"}));
        EXPECT_EQ(d.Vybrany(), jih);
        // The first row cannot go up, the last not down.
        d.VyberPohled(jih);
        EXPECT_FALSE(d.aPosunoutNahoru->isEnabled());
        EXPECT_TRUE(d.aPosunoutDolu->isEnabled());
        d.VyberPohled(sever);
        EXPECT_FALSE(d.aPosunoutDolu->isEnabled());
        d.aPosunoutDolu->trigger();
        EXPECT_EQ(JmenaPohledu(d), (QStringList{"Jih", "alej", "Sever"}));
        // Sorted alphabetically (case ignored), then a move keeps that order as the positions.
        d.aSeraditAbecedne->trigger();
        EXPECT_EQ(JmenaPohledu(d), (QStringList{"alej", "Jih", "Sever"}));
        EXPECT_EQ(d.Vybrany(), sever);
        d.aPosunoutNahoru->trigger();
        EXPECT_EQ(JmenaPohledu(d), (QStringList{"alej", "Sever", "Jih"}));
        EXPECT_EQ(d.Vybrany(), sever);
        EXPECT_EQ(alej->PoradiVSeznamu, 0);
        EXPECT_EQ(sever->PoradiVSeznamu, 1);
        EXPECT_EQ(jih->PoradiVSeznamu, 2);
        d.aZavrit->trigger();
        EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
    });
    // The new positions are stored with the project: it must be saved.
    EXPECT_TRUE(o.p.Zmeneno());
    EXPECT_EQ(PohledyForm::ZapamatovanyPohled(&o.p), sever->IdPrvku());
    // Reopened, the view selected at the close is selected; "Zobrazit" opens its window and
    // leaves the plan open.
    const size_t oken = o.p.Okna().size();
    VPohledech(o.plan, [&](TPohledyForm &d) {
        EXPECT_EQ(d.Vybrany(), sever);
        d.VyberPohled(alej);
        // The preview renders the selected view and names it in its hint.
        d.AktualizujNahled(true);
        ASSERT_FALSE(d.eNahled->pixmap().isNull());
        EXPECT_EQ(d.eNahled->pixmap().height(), d.eNahled->height() - 2);
        EXPECT_TRUE(d.eNahled->toolTip().startsWith(QStringLiteral("alej\n")));
        QTest::keyClick(d.Grid, Qt::Key_Return);
    });
    QApplication::processEvents();
    ASSERT_EQ(o.p.Okna().size(), oken + 1);
    auto *nove = dynamic_cast<TZobrazeniAxonForm *>(o.p.Okna().back());
    ASSERT_NE(nove, nullptr);
    EXPECT_DOUBLE_EQ(nove->Parametry()->Otoceni, 123);
    EXPECT_DOUBLE_EQ(nove->Parametry()->Nadhled(), 40);
}

TEST(PohledyOknoGl, FromAnAxonometricWindowStoreChangeDeleteAndShow) {
    tRegistrovano<tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    tPohled *persp = PridejPohled(o.p, false, QStringLiteral("Od domu"), 0);
    const int32_t idPersp = persp->IdPrvku();
    auto *axon = static_cast<tPohledAxonometrie *>(PridejPohled(o.p, true, QStringLiteral("Shora"), 1));
    o.f->Parametry()->Otoceni = 77;
    o.f->Parametry()->SetNadhled(55);
    o.p.SetZmeneno(false);
    VPohledech(o.f, [&](TPohledyForm &d) {
        EXPECT_FALSE(d.aNovyPerspektiva->isVisible());
        EXPECT_TRUE(d.bNovyAktualni->isVisible());
        EXPECT_EQ(d.bNovyAktualni->defaultAction(), d.aNovyAktualniAxonometrie);
        EXPECT_FALSE(d.aNovyAktualniPerspektiva->isVisible());
        // "Změnit" only for a view of the window's kind.
        d.VyberPohled(persp);
        EXPECT_TRUE(d.aZmenit->isVisible());
        EXPECT_FALSE(d.aZmenit->isEnabled());
        d.VyberPohled(axon);
        ASSERT_TRUE(d.aZmenit->isEnabled());
        // Declined, then confirmed: the window's view goes into the element, the project changed.
        dialogy.odpovedi = {0, 1};
        d.aZmenit->trigger();
        EXPECT_NE(axon->DataPohledu->Otoceni, 77);
        EXPECT_FALSE(o.p.Zmeneno());
        d.aZmenit->trigger();
        EXPECT_DOUBLE_EQ(axon->DataPohledu->Otoceni, 77);
        EXPECT_DOUBLE_EQ(axon->DataPohledu->Nadhled(), 55);
        EXPECT_TRUE(o.p.Zmeneno());
        // Deleting asks with the name and is one undo step.
        const int kroku = o.p.UndoZaznamy.Count();
        d.VyberPohled(persp);
        dialogy.odpovedi = {1};
        d.aOdstranit->trigger();
        EXPECT_EQ(dialogy.zaznamy.back().text, QStringLiteral("Opravdu chcete odstranit pohled \"Od domu\"?"));
        EXPECT_EQ(JmenaPohledu(d), (QStringList{"Shora"}));
        EXPECT_EQ(o.p.VsechnyPrvky.NajdiPrvek(idPersp), nullptr);
        EXPECT_EQ(o.p.UndoZaznamy.Count(), kroku + 1);
        EXPECT_TRUE(d.Zmenil);
        // Stored as a new view: it stands where the window looks, with its own dialog if any.
        const int pred = o.p.VsechnyPrvky.Count();
        d.aNovyAktualniAxonometrie->trigger();
        EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
        ASSERT_EQ(o.p.VsechnyPrvky.Count(), pred + 1);
        auto *nova = dynamic_cast<tPohledAxonometrie *>(o.p.VsechnyPrvky.GetItem(pred));
        ASSERT_NE(nova, nullptr);
        EXPECT_DOUBLE_EQ(nova->DataPohledu->Otoceni, 77);
        EXPECT_DOUBLE_EQ(nova->DataPohledu->Nadhled(), 55);
    });
    // Both steps were taken in the axonometric window and are undone there.
    o.p.Undo(o.f);
    o.p.Undo(o.f);
    EXPECT_NE(o.p.VsechnyPrvky.NajdiPrvek(idPersp), nullptr) << "the deleted view comes back";

    // "Zobrazit" from the 3D window opens the view first, then closes the calling window.
    TZobrazeniAxonForm *volajici = o.f;
    VPohledech(volajici, [&](TPohledyForm &d) {
        d.VyberPohled(axon);
        d.aZobrazit->trigger();
    });
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto &okna = o.p.Okna();
    EXPECT_EQ(std::count(okna.begin(), okna.end(), static_cast<IFormularOkna *>(volajici)), 0);
    auto *nove = dynamic_cast<TZobrazeniAxonForm *>(okna.back());
    ASSERT_NE(nove, nullptr);
    EXPECT_DOUBLE_EQ(nove->Parametry()->Otoceni, 77);
}

// The views dialog as each kind of window opens it (each shows other buttons), with a long
// view name in its list: it fits a screen of 1280 x 800 and every text reads whole.
TEST(PohledyOknoGl, FitsTheScreenAndReadsWholeFromEveryWindow) {
    tRegistrovano<tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    PridejPohled(o.p, false, QStringLiteral("Od vstupní branky přes jezírko k altánu"), 0);
    PridejPohled(o.p, true, QStringLiteral("Shora"), 1);
    PosliPrikaz(o.plan, pkNoveOknoPerspektiva);
    auto *persp = dynamic_cast<TZobrazeniPerspForm *>(o.p.Okna().back());
    ASSERT_NE(persp, nullptr);
    const std::pair<IFormularOkna *, const char *> okna[] = {{o.plan, "plan"}, {o.f, "axonometric"}, {persp, "perspective"}};
    for (const auto &[okno, popis] : okna) {
        SCOPED_TRACE(popis);
        VPohledech(okno, [&](TPohledyForm &d) {
            const QStringList chyby = KontrolaOken::NevejdeSe(&d) + KontrolaOken::UrizleTexty(&d);
            EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
        });
    }
}

TEST(PohledyOknoGl, FromAPerspectiveWindowOnlyPerspectiveViewsAreStoredAndChanged) {
    tRegistrovano<tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    PosliPrikaz(o.plan, pkNoveOknoPerspektiva);
    auto *persp = dynamic_cast<TZobrazeniPerspForm *>(o.p.Okna().back());
    ASSERT_NE(persp, nullptr);
    persp->resize(kSirkaAxon + 19, kVyskaAxon + 18);
    persp->show();
    ASSERT_TRUE(Cekani::Ukazano(persp));
    tParPerspektivaObj &okno = *persp->Parametry();
    okno.StredX = 6.5;
    okno.StredY = -4;
    okno.StredZ = 2.5;
    okno.Otoceni = 140;
    okno.SetZornyUhel(45);
    auto *odDomu = static_cast<tPohledPerspektiva *>(PridejPohled(o.p, false, QStringLiteral("Od domu"), 0));
    auto *shora = static_cast<tPohledAxonometrie *>(PridejPohled(o.p, true, QStringLiteral("Shora"), 1));
    const double shoraOtoceni = shora->DataPohledu->Otoceni;
    o.p.SetZmeneno(false);
    VPohledech(persp, [&](TPohledyForm &d) {
        // The window's own kind is offered for storing; nothing is started in a plan.
        EXPECT_TRUE(d.aNovyAktualniPerspektiva->isVisible() && d.aNovyAktualniPerspektiva->isEnabled());
        EXPECT_FALSE(d.aNovyAktualniAxonometrie->isVisible());
        EXPECT_TRUE(d.bNovyAktualni->isVisible());
        EXPECT_EQ(d.bNovyAktualni->defaultAction(), d.aNovyAktualniPerspektiva);
        EXPECT_FALSE(d.aNovyPerspektiva->isVisible() || d.aNovyAxonometrie->isVisible());
        // "Změnit" for a perspective view only; an axonometric one stays as it was even when
        // the action is triggered.
        d.VyberPohled(shora);
        EXPECT_TRUE(d.aZmenit->isVisible());
        EXPECT_FALSE(d.aZmenit->isEnabled());
        dialogy.odpovedi = {1};
        d.aZmenit->trigger();
        EXPECT_DOUBLE_EQ(shora->DataPohledu->Otoceni, shoraOtoceni);
        EXPECT_FALSE(o.p.Zmeneno());
        d.VyberPohled(odDomu);
        ASSERT_TRUE(d.aZmenit->isEnabled());
        dialogy.odpovedi = {1};
        d.aZmenit->trigger();
        EXPECT_EQ(dialogy.zaznamy.back().text,
                  QStringLiteral("Opravdu chcete změnit označený pohled - nastavit mu parametry podle aktuálního "
                                 "zobrazení?"));
        EXPECT_DOUBLE_EQ(odDomu->DataPohledu->StredX, 6.5);
        EXPECT_DOUBLE_EQ(odDomu->DataPohledu->StredY, -4);
        EXPECT_DOUBLE_EQ(odDomu->DataPohledu->StredZ, 2.5);
        EXPECT_DOUBLE_EQ(odDomu->DataPohledu->Otoceni, 140);
        EXPECT_DOUBLE_EQ(odDomu->DataPohledu->ZornyUhel(), 45);
        EXPECT_TRUE(o.p.Zmeneno());
        // The element moved to the eye it now stands for.
        EXPECT_DOUBLE_EQ(odDomu->X, 6.5);
        EXPECT_DOUBLE_EQ(odDomu->Y, -4);
        // Stored as a new perspective view with the window's eye.
        const int pred = o.p.VsechnyPrvky.Count();
        d.bNovyAktualni->click();
        EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
        ASSERT_EQ(o.p.VsechnyPrvky.Count(), pred + 1);
        auto *nova = dynamic_cast<tPohledPerspektiva *>(o.p.VsechnyPrvky.GetItem(pred));
        ASSERT_NE(nova, nullptr);
        EXPECT_DOUBLE_EQ(nova->DataPohledu->Otoceni, 140);
        EXPECT_DOUBLE_EQ(nova->DataPohledu->StredZ, 2.5);
        EXPECT_DOUBLE_EQ(nova->X, 6.5);
    });

    // "Zobrazit" of the axonometric view from the perspective window: the view opens in an
    // axonometric window, then the calling window closes.
    VPohledech(persp, [&](TPohledyForm &d) {
        d.VyberPohled(shora);
        d.aZobrazit->trigger();
    });
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto &okna = o.p.Okna();
    EXPECT_EQ(std::count(okna.begin(), okna.end(), static_cast<IFormularOkna *>(persp)), 0);
    auto *nove = dynamic_cast<TZobrazeniAxonForm *>(okna.back());
    ASSERT_NE(nove, nullptr);
    EXPECT_DOUBLE_EQ(nove->Parametry()->Otoceni, shoraOtoceni);
}

TEST(PohledyExportGl, SizeTextsNamesAndThePictureWrittenOrAnOldOneKept) {
    const struct {
        const char *text;
        QSize velikost;
    } velikosti[] = {
        {"1920 x 1080", {1920, 1080}}, {" 640X480 ", {640, 480}}, {"20000*1", {20000, 1}},
        {"0 x 10", {}},                {"20001 x 10", {}},      {"10 x", {}}, {"-5 x 5", {}}, {"abc", {}},
    };
    for (const auto &v : velikosti)
        EXPECT_EQ(PohledyExport::CtiVelikost(QString::fromUtf8(v.text)), v.velikost) << v.text;

    QTemporaryDir adresar;
    tProjekt p;
    PripojKrychli(p);
    p.NazevSouboru = adresar.filePath(QStringLiteral("Zahrada.prj"));
    auto *pohled = new tPohledAxonometrie(&p);
    pohled->Jmeno = QStringLiteral("Shora: střed?");
    pohled->DataPohledu->SetNadhled(90);
    pohled->DataPohledu->Otoceni = 0;
    pohled->DataPohledu->SetMeritko(100);
    p.VsechnyPrvky.Add(pohled);
    EXPECT_EQ(PohledyExport::NavrhNazvu(p, *pohled), adresar.filePath(QStringLiteral("Zahrada - Shora- střed_")));
    // Written at the asked size; the cube seen from above fills the middle.
    const QString soubor = adresar.filePath(QStringLiteral("pohled.png"));
    PohledyExport::Exportuj(&p, pohled, soubor, QSize(96, 64));
    QImage obraz(soubor);
    ASSERT_EQ(obraz.size(), QSize(96, 64));
    EXPECT_TRUE(JeKrychle(obraz.pixelColor(48, 32)));
    // A failed export (a suffix no writer takes, a folder that is not there) keeps the picture.
    const QByteArray pred = [&] {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_THROW(PohledyExport::Exportuj(&p, pohled, adresar.filePath(QStringLiteral("pohled.bmp")), QSize(8, 8)),
                 ExHortana);
    EXPECT_THROW(PohledyExport::Exportuj(&p, pohled, adresar.filePath(QStringLiteral("chybi/pohled.png")), QSize(8, 8)),
                 ExHortana);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pred);
    EXPECT_FALSE(QFileInfo::exists(adresar.filePath(QStringLiteral("pohled.bmp"))));
    p.VsechnyPrvky.FreeObjectsAndClear();
}

TEST(AxonometrieOknoGl, F8EditsTheWindowsViewAndNeverSwitchesASectionOn) {
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    tDialogyPlanu dialogy;
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogy);
    // F8 closed with OK on the view left as it was: the window's view (as the project saves it)
    // and scale as before, the project not marked modified and no undo step.
    {
        const auto ulozeno = [&] {
            TMemoryStream m;
            o.f->Parametry()->Put(m);
            return m.Data() + QByteArray::number(o.f->Okno().Meritko);
        };
        const QByteArray pred = ulozeno();
        o.p.SetZmeneno(false);
        const int kroku = o.p.UndoZaznamy.Count();
        bool nedotceny = false;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *d = qobject_cast<TPohledAxonometrieForm *>(QApplication::activeModalWidget());
            if (!d) return;
            nedotceny = true;
            QTest::mouseClick(d->OK, Qt::LeftButton);
            if (d->isVisible()) d->reject();
        });
        PosliPrikaz(o.f, pkNastaveni3D);
        ASSERT_TRUE(nedotceny) << "no view dialog";
        EXPECT_EQ(ulozeno(), pred);
        EXPECT_FALSE(o.p.Zmeneno());
        EXPECT_EQ(o.p.UndoZaznamy.Count(), kroku);
    }
    o.f->Okno().Meritko = 200;
    o.f->Parametry()->RezZapnout = true;
    const int pozadavky = o.f->PocetPozadavku();
    bool videl = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TPohledAxonometrieForm *>(QApplication::activeModalWidget());
        if (!d) return;
        videl = true;
        // The window's own scale is shown; the section cannot be switched on.
        EXPECT_EQ(d->Frame->eMeritko->text(), QStringLiteral("200"));
        EXPECT_FALSE(d->Frame->eRezZapnout->isEnabled());
        EXPECT_FALSE(d->eJmeno->isEnabled());
        d->Frame->eNadhled->setText(QStringLiteral("55"));
        d->Frame->eMeritko->setText(QStringLiteral("5"));
        d->OK->click();
    });
    PosliPrikaz(o.f, pkNastaveni3D);
    DialogyProjektu::Nastav(predchozi);
    ASSERT_TRUE(videl) << "no view dialog";
    EXPECT_DOUBLE_EQ(o.f->Parametry()->Nadhled(), 55);
    EXPECT_FALSE(o.f->Parametry()->RezZapnout);
    // The window takes the confirmed scale, brought within its limits.
    EXPECT_DOUBLE_EQ(o.f->Okno().Meritko, 10);
    o.Snimek();
    EXPECT_GT(o.f->PocetPozadavku(), pozadavky);
    // A plan window has no view of its own: F8 opens nothing there.
    bool otevreno = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            otevreno = true;
            w->close();
        }
    });
    PosliPrikaz(o.plan, pkNastaveni3D);
    QApplication::processEvents();
    EXPECT_FALSE(otevreno);
}

TEST(PohledyOknoGl, EditOpensTheViewsDialogAndItsWindowShowsTheEdit) {
    tRegistrovano<tKrokRegistrace::Tisk, tKrokRegistrace::FormularePrvku> registrace;
    tZaznamDialogu dialogy;
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    auto *axon = static_cast<tPohledAxonometrie *>(PridejPohled(o.p, true, QStringLiteral("Shora"), 0));
    bool upraveno = false;
    VPohledech(o.plan, [&](TPohledyForm &d) {
        d.VyberPohled(axon);
        ASSERT_TRUE(d.aUpravit->isEnabled());
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *f = qobject_cast<TPohledAxonometrieForm *>(QApplication::activeModalWidget());
            if (!f) return;
            upraveno = true;
            EXPECT_EQ(f->eJmeno->text(), QStringLiteral("Shora"));
            f->eJmeno->setText(QStringLiteral("Od jihu"));
            f->Frame->eNadhled->setText(QStringLiteral("80"));
            f->OK->click();
        });
        d.aUpravit->trigger();
        EXPECT_EQ(JmenaPohledu(d), (QStringList{"Od jihu"}));
        d.aZobrazit->trigger();
    });
    EXPECT_TRUE(upraveno) << "no view dialog";
    EXPECT_DOUBLE_EQ(axon->DataPohledu->Nadhled(), 80);
    auto *nove = dynamic_cast<TZobrazeniAxonForm *>(o.p.Okna().back());
    ASSERT_NE(nove, nullptr);
    EXPECT_DOUBLE_EQ(nove->Parametry()->Nadhled(), 80);
}

namespace {
// The project's views as the dialog would list them: by position, then by id.
QStringList PoradiVProjektu(const tProjekt &p) {
    std::vector<const tPohled *> v;
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
        if (const auto *e = dynamic_cast<const tPohled *>(p.VsechnyPrvky.GetItem(i))) v.push_back(e);
    std::stable_sort(v.begin(), v.end(), [](const tPohled *a, const tPohled *b) {
        return a->PoradiVSeznamu != b->PoradiVSeznamu ? a->PoradiVSeznamu < b->PoradiVSeznamu
                                                      : a->IdPrvku() < b->IdPrvku();
    });
    QStringList l;
    for (const tPohled *e : v) l << e->Jmeno;
    return l;
}

// A left-button drag on the grid from one point to another through real mouse events.
void TahniRadek(QTableWidget *g, QPoint od, QPoint kam) {
    QWidget *plocha = g->viewport();
    QTest::mousePress(plocha, Qt::LeftButton, {}, od);
    for (const QPoint bod : {od + (kam - od) / 2, kam}) {
        QMouseEvent pohyb(QEvent::MouseMove, QPointF(bod), plocha->mapToGlobal(QPointF(bod)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(plocha, &pohyb);
    }
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, kam);
}
} // namespace

TEST(PohledyOknoGl, DraggedRowsAndSortingReorderTheViewsOneUndoStepEach) {
    tRegistrovano<tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    for (const char *jmeno : {"delta", "Alfa", "cesta", "Buk"})
        PridejPohled(o.p, true, QString::fromLatin1(jmeno), int32_t(o.p.VsechnyPrvky.Count()));
    const QStringList vychozi = PoradiVProjektu(o.p);
    ASSERT_EQ(vychozi, (QStringList{"delta", "Alfa", "cesta", "Buk"}));
    o.p.SetZmeneno(false);
    const int krokuPred = o.p.UndoZaznamy.AktPozice;
    // What each step left, to be walked back by undo.
    std::vector<QStringList> poKroku;
    VPohledech(o.plan, [&](TPohledyForm &d) {
        d.Grid->setFocus();
        const auto bunka = [&](int radek) { return d.Grid->visualRect(d.Grid->model()->index(radek, 2)).center(); };
        const QPoint podPosledni(bunka(3).x(), d.Grid->visualRect(d.Grid->model()->index(3, 2)).bottom() + 20);
        ASSERT_LT(podPosledni.y(), d.Grid->viewport()->height()) << "no free space under the rows";
        struct {
            const char *popis;
            QPoint od, kam;
            QStringList poradi;
            const char *tazeny;
        } tahy[] = {
            {"first row down onto the third", bunka(0), bunka(2), {"Alfa", "cesta", "delta", "Buk"}, "delta"},
            {"last row up onto the first", bunka(3), bunka(0), {"Buk", "Alfa", "cesta", "delta"}, "Buk"},
            {"below the last row: to the end", bunka(1), podPosledni, {"Buk", "cesta", "delta", "Alfa"}, "Alfa"},
        };
        for (const auto &t : tahy) {
            SCOPED_TRACE(t.popis);
            TahniRadek(d.Grid, t.od, t.kam);
            EXPECT_EQ(JmenaPohledu(d), t.poradi);
            // The grid shows the list, the moved view stays selected, the positions are stored.
            for (int r = 0; r < 4; ++r) EXPECT_EQ(d.Grid->item(r, 2)->text(), t.poradi[r]);
            ASSERT_NE(d.Vybrany(), nullptr);
            EXPECT_EQ(d.Vybrany()->Jmeno, QString::fromLatin1(t.tazeny));
            EXPECT_EQ(PoradiVProjektu(o.p), t.poradi);
            poKroku.push_back(t.poradi);
        }
        // A press that does not go beyond the drag distance is a click: it selects the row only.
        const int kroku = o.p.UndoZaznamy.AktPozice;
        QTest::mousePress(d.Grid->viewport(), Qt::LeftButton, {}, bunka(3));
        QTest::mouseRelease(d.Grid->viewport(), Qt::LeftButton, {}, bunka(3));
        EXPECT_EQ(JmenaPohledu(d), poKroku.back());
        EXPECT_EQ(d.Vybrany()->Jmeno, QStringLiteral("Alfa"));
        EXPECT_EQ(o.p.UndoZaznamy.AktPozice, kroku);
        // Sorting is stored at once, not only with a later move.
        d.aSeraditAbecedne->trigger();
        const QStringList abecedne{"Alfa", "Buk", "cesta", "delta"};
        EXPECT_EQ(JmenaPohledu(d), abecedne);
        EXPECT_EQ(PoradiVProjektu(o.p), abecedne);
        poKroku.push_back(abecedne);
        // Sorting what is sorted already changes nothing and takes no step.
        d.aSeraditAbecedne->trigger();
        EXPECT_EQ(o.p.UndoZaznamy.AktPozice, kroku + 1);
        // Reordering alone leaves the dialog's result as it was.
        d.aZavrit->trigger();
        EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
    });
    EXPECT_TRUE(o.p.Zmeneno());
    ASSERT_EQ(o.p.UndoZaznamy.AktPozice, krokuPred + int(poKroku.size()));
    // Undone in the plan window newest first, each step brings back the order before it.
    for (int i = int(poKroku.size()) - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PoradiVProjektu(o.p), poKroku[size_t(i)]);
        o.p.Undo(o.plan);
    }
    EXPECT_EQ(PoradiVProjektu(o.p), vychozi);
    // The dialog opened again lists the order undo left.
    VPohledech(o.plan, [&](TPohledyForm &d) { EXPECT_EQ(JmenaPohledu(d), vychozi); });
}

TEST(PohledyExportGl, TheProgressBarShowsOnlyWhileAViewIsExported) {
    tRegistrovano<tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    auto *axon = static_cast<tPohledAxonometrie *>(PridejPohled(o.p, true, QStringLiteral("Shora"), 0));
    axon->DataPohledu->SetNadhled(90);
    axon->DataPohledu->Otoceni = 0;
    struct {
        const char *popis;
        const char *soubor;    // none: the file dialog is cancelled
        const char *velikost;  // none: the size question is cancelled
        bool vykresleno, zapsano;
        const char *zprava;    // the warning shown, if any
        int dialogu = 1;       // file dialogs shown; every one after the first is cancelled
    } pripady[] = {
        {"written", "pohled.png", "96 x 64", true, true, nullptr},
        {"file dialog cancelled", nullptr, nullptr, false, false, nullptr},
        {"size question cancelled", "zruseno.png", nullptr, false, false, nullptr},
        {"wrong size", "spatne.png", "96 x 0", false, false, "Velikost obrázku je chybně zadána"},
        // Told before the size question and the render; the file dialog comes again.
        {"a format no writer takes", "pohled.bmp", "96 x 64", false, false, "Obrázek lze uložit jen jako PNG nebo JPEG.", 2},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        dialogy.zaznamy.clear();
        dialogy.zadaneTexty.clear();
        if (c.velikost) dialogy.zadaneTexty.push_back(QString::fromLatin1(c.velikost));
        const QString soubor = c.soubor ? adresar.filePath(QString::fromLatin1(c.soubor)) : QString();
        int dialogu = 0;
        std::vector<std::pair<int, int>> hodnoty;  // value and maximum at every change
        VPohledech(o.plan, [&](TPohledyForm &d) {
            EXPECT_FALSE(d.eExProgress->isVisibleTo(&d));
            d.VyberPohled(axon);
            QObject::connect(d.eExProgress, &QProgressBar::valueChanged,
                             [&](int v) { hodnoty.emplace_back(v, d.eExProgress->maximum()); });
            // Every file dialog that comes is answered: the first with the file, any later one
            // cancelled.
            QTimer odpovidac;
            QPointer<QFileDialog> posledni;
            QObject::connect(&odpovidac, &QTimer::timeout, [&] {
                // The file dialog among the shown windows: the active modal widget may be another
                // one a test before this left behind, and then the dialog would wait for ever.
                QFileDialog *fd = nullptr;
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *kandidat = qobject_cast<QFileDialog *>(w); kandidat && kandidat->isVisible() && kandidat != posledni)
                        fd = kandidat;
                if (!fd) return;
                const bool prvni = c.soubor && dialogu == 0;
                if (prvni) {
                    // The dialog takes a chosen name once its folder is read (in a thread of
                    // its own): on a busy machine that is a later tick.
                    fd->selectFile(soubor);
                    // selectFile leaves the name field alone while it has the focus (the dialog
                    // active, as after an earlier test's window): the name goes into the field
                    // as the user would put it there.
                    if (fd->selectedFiles().value(0) != soubor)
                        if (auto *jmeno = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) jmeno->setText(soubor);
                    if (fd->selectedFiles().value(0) != soubor) return;
                }
                posledni = fd;
                ++dialogu;
                // The bar stands at 0 from the moment the export starts.
                EXPECT_TRUE(d.eExProgress->isVisible());
                EXPECT_EQ(d.eExProgress->value(), 0);
                if (prvni) {
                    static_cast<QDialog *>(fd)->accept();
                } else {
                    fd->reject();
                }
            });
            odpovidac.start(10);
            d.aExportovat->trigger();
            odpovidac.stop();
            EXPECT_FALSE(d.eExProgress->isVisibleTo(&d)) << "hidden again after the export";
        });
        ASSERT_EQ(dialogu, c.dialogu) << "file dialogs";
        if (c.soubor) EXPECT_EQ(QFileInfo::exists(soubor), c.zapsano);
        bool varovani = false;
        for (const auto &z : dialogy.zaznamy) varovani |= c.zprava && z.text.startsWith(QString::fromUtf8(c.zprava));
        EXPECT_EQ(varovani, c.zprava != nullptr);
        ASSERT_FALSE(hodnoty.empty());
        EXPECT_EQ(hodnoty.front().first, 0);
        if (c.vykresleno) {
            // Rendered: the bar went on to its end, never back.
            EXPECT_EQ(hodnoty.back().first, hodnoty.back().second);
            EXPECT_GE(hodnoty.back().second, 1);
            for (size_t i = 1; i < hodnoty.size(); ++i) EXPECT_GE(hodnoty[i].first, hodnoty[i - 1].first);
        } else {
            EXPECT_EQ(hodnoty.size(), 1u) << "nothing rendered, nothing advanced";
        }
        if (c.zapsano) EXPECT_EQ(QImage(soubor).size(), QSize(96, 64));
    }
}

namespace {
// The PDF export's own dialog, with the file it writes given and nothing opened afterwards.
class tPdfDoSouboru : public tExportPdfUiQt {
public:
    explicit tPdfDoSouboru(QString soubor) : fSoubor(std::move(soubor)) {}
    bool UlozitJako(QString &soubor) override {
        soubor = fSoubor;
        return true;
    }
    void Otevri(const QString &) override {}

private:
    QString fSoubor;
};

QString SpustProgramPdf(const QString &program, const QStringList &argumenty) {
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(-1)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

TEST(PohledyVRozvrzeniGl, ALayoutGetsA3DViewThroughItsDialogAndItsPdfHoldsThePicture) {
    tRegistrovano<tKrokRegistrace::Tisk, tKrokRegistrace::FormularePrvku> registrace;
    tZaznamDialogu dialogy;
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    auto *axon = static_cast<tPohledAxonometrie *>(PridejPohled(o.p, true, QStringLiteral("Krychle"), 0));
    axon->DataPohledu->SetNadhled(60);
    axon->DataPohledu->Otoceni = 30;
    PridejPohled(o.p, false, QStringLiteral("Od vrat"), 1);
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, &o.p));
    ASSERT_NE(rt, nullptr);
    rt->Sirka = Currency::ZCelych(100);
    rt->Vyska = Currency::ZCelych(80);
    rt->SetIdPrvku(o.p.Rozvrzeni.DejVolneIdPrvku());
    o.p.Rozvrzeni.Add(rt);
    IFormularOkna *okno = o.p.OtevriNoveOkno_RT(rt);
    ASSERT_NE(okno, nullptr);
    ASSERT_EQ(okno->Okno().Info.fTypOkna, toRozvrzeniTisku);

    // F4 in a layout window places a 3D view of the sheet: its dialog picks the view and a size.
    bool videl = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TPohledVTiskuForm *>(QApplication::activeModalWidget());
        if (!d) return;
        videl = true;
        const int i = d->ePohled->findText(QStringLiteral("Axon. - Krychle"));
        EXPECT_GE(i, 0);
        d->ePohled->setCurrentIndex(i);
        d->findChild<QPushButton *>(QStringLiteral("aVelikost60x40"))->click();
        d->OK->click();
    });
    PosliPrikaz(okno, pkPohledy);
    ASSERT_TRUE(videl) << "no 3D view dialog";
    tPohledVTisku *polozka = nullptr;
    for (int i = 0; i < rt->Prvky.Count(); ++i)
        if (auto *v = dynamic_cast<tPohledVTisku *>(rt->Prvky.GetItem(i))) polozka = v;
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(polozka->Pohled, axon);
    EXPECT_DOUBLE_EQ(polozka->Sirka, 60);
    EXPECT_DOUBLE_EQ(polozka->Vyska, 40);

    // Exported through the PDF dialog at 150 dpi: the sheet holds one picture, 60 x 40 mm at
    // that resolution.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("rozvrzeni.pdf"));
    bool videlPdf = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = dynamic_cast<TExportPdfForm *>(QApplication::activeModalWidget());
        if (!d) return;
        videlPdf = true;
        d->ePouzitRozliseni->setEditText(QStringLiteral("150"));
        d->ePdfA->setChecked(false);
        d->btnExport->click();
    });
    tPdfDoSouboru ui(pdf);
    ExportPdf::Export_Pdf1(&o.p, rt, ui);
    ASSERT_TRUE(videlPdf) << "no PDF dialog";
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // "page num type width height ..." after two heading lines.
    const QStringList radky =
        SpustProgramPdf(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 3) << radky.join(u'\n').toStdString();
    const QStringList pole = radky[2].simplified().split(u' ');
    ASSERT_GE(pole.size(), 5);
    const int w = pole[3].toInt(), h = pole[4].toInt();
    EXPECT_NEAR(w, 354, 1);
    EXPECT_NEAR(h, 236, 1);
    // Its pixels show the view as the layout's own picture of it does on the screen: the same
    // part of the garden, whatever the resolution it is rendered at.
    SpustProgramPdf(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("obr"))});
    const QImage zPdf = QImage(dir.filePath(QStringLiteral("obr-000.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(zPdf.size(), QSize(w, h));
    polozka->PripravNahled(&o.p, nullptr);
    ASSERT_FALSE(polozka->Nahled.isNull());
    // Compared in blocks of 6 x 6 pixels of the PDF's picture: finer detail differs between
    // the two resolutions, a picture shifted or scaled does not.
    const QSize bloky(w / 6, h / 6);
    const QImage a = zPdf.scaled(bloky, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage b = polozka->Nahled.scaled(bloky, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    int krychle = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) krychle += JeKrychle(zPdf.pixelColor(x, y)) ? 1 : 0;
    double soucet = 0;
    for (int y = 0; y < bloky.height(); ++y)
        for (int x = 0; x < bloky.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            soucet += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    EXPECT_GT(krychle, 100) << "the cube is in the picture";
    EXPECT_LE(soucet / (3.0 * bloky.width() * bloky.height()), 6.0);
    o.p.OdeberOkno(okno);
    delete dynamic_cast<QWidget *>(okno);
}

// ---- a 3D window's own picture --------------------------------------------------------------

namespace {
// Runs the command with its file dialogs answered in turn: a path picks that file, an empty
// one cancels. Gives the file each dialog proposed.
template <class F>
QStringList SouborovymiDialogy(std::deque<QString> volby, F spust) {
    QStringList navrhy;
    PohledyExport::tDialogSouboru &dialog = PohledyExport::DialogSouboru();
    const PohledyExport::tDialogSouboru predchozi = dialog;
    dialog = [&](QWidget *, const QString &titulek, const QString &navrh) {
        EXPECT_EQ(titulek, QStringLiteral("Exportovat prostorové zobrazení"));
        navrhy << navrh;
        const QString volba = volby.empty() ? QString() : volby.front();
        if (!volby.empty()) volby.pop_front();
        return volba;
    };
    spust();
    dialog = predchozi;
    return navrhy;
}

// The eye of a perspective window looking at the cube from the south.
void PohledNaKrychli(tParPerspektivaObj &par) {
    par.StredX = 0;
    par.StredY = -14;
    par.StredZ = 2;
    par.VyskaDleTerenu = false;
}

// Mean difference of the colour channels of two pictures of one size.
double PrumernyRozdil(const QImage &a, const QImage &b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB888), y = b.convertToFormat(QImage::Format_RGB888);
    double soucet = 0;
    for (int r = 0; r < x.height(); ++r) {
        const uchar *p = x.constScanLine(r), *q = y.constScanLine(r);
        for (int i = 0; i < x.width() * 3; ++i) soucet += std::abs(int(p[i]) - int(q[i]));
    }
    return soucet / (double(x.width()) * x.height() * 3);
}
} // namespace

TEST(Export3DOknaGl, ThePictureIsWhatTheWindowShowsAtTheAskedSize) {
    tRegistrovano<tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    o.p.NazevSouboru = adresar.filePath(QStringLiteral("Zahrada.prj"));
    PosliPrikaz(o.plan, pkNoveOknoPerspektiva);
    auto *persp = dynamic_cast<TZobrazeniPerspForm *>(o.p.Okna().back());
    ASSERT_NE(persp, nullptr);
    PohledNaKrychli(*persp->Parametry());
    persp->resize(kSirkaAxon + 19, kVyskaAxon + 18);
    persp->show();
    ASSERT_TRUE(Cekani::Ukazano(persp));
    const struct {
        const char *popis;
        TZobrazeniForm *okno;
        QOpenGLWidget *plocha;
        const char *soubor, *druh;
    } okna[] = {
        {"axonometric", o.f, ZobrazeniAxonForm::Plocha(o.f), "axon.png", "png"},
        {"perspective", persp, ZobrazeniPerspForm::Plocha(persp), "persp.jpg", "jpeg"},
    };
    for (const auto &c : okna) {
        SCOPED_TRACE(c.popis);
        c.okno->Prekresli();
        Cekani::Obehni();
        const QImage naObrazovce = c.plocha->grabFramebuffer();
        ASSERT_FALSE(naObrazovce.isNull());
        int krychle = 0;
        MezeKrychle(naObrazovce, krychle);
        ASSERT_GT(krychle, 200) << "the window shows the cube";
        const QString soubor = adresar.filePath(QString::fromLatin1(c.soubor));
        dialogy.zaznamy.clear();
        dialogy.zadaneTexty = {QStringLiteral("%1 x %2").arg(naObrazovce.width()).arg(naObrazovce.height())};
        const QStringList navrhy = SouborovymiDialogy({soubor}, [&] { PosliPrikaz(c.okno, pkExportObrazku3D); });
        ASSERT_EQ(navrhy.size(), 1);
        EXPECT_EQ(QFileInfo(navrhy[0]).fileName(),
                  QStringLiteral("Zahrada - %1.png").arg(c.okno->Okno().Info.DejTypOknaSlovne()));
        // The size question proposes the window's own surface.
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("ZadejText"));
        EXPECT_EQ(dialogy.zaznamy[0].predvyplneno,
                  QStringLiteral("%1 x %2").arg(c.plocha->width()).arg(c.plocha->height()));
        QImageReader ctecka(soubor);
        EXPECT_EQ(ctecka.format(), QByteArray(c.druh));
        const QImage obraz = ctecka.read();
        ASSERT_EQ(obraz.size(), naObrazovce.size());
        // The same scene rendered off the screen: equal but for the JPEG's losses and the
        // rounding of the edges.
        EXPECT_LT(PrumernyRozdil(obraz, naObrazovce), c.druh == QByteArray("png") ? 0.5 : 2.0);
    }

    // Twice the size: the axonometric picture spans the same garden, its cube twice as large.
    const QImage naObrazovce = ZobrazeniAxonForm::Plocha(o.f)->grabFramebuffer();
    const QString dvakrat = adresar.filePath(QStringLiteral("axon2.png"));
    dialogy.zadaneTexty = {QStringLiteral("%1 x %2").arg(naObrazovce.width() * 2).arg(naObrazovce.height() * 2)};
    SouborovymiDialogy({dvakrat}, [&] { PosliPrikaz(o.f, pkExportObrazku3D); });
    const QImage velky(dvakrat);
    ASSERT_EQ(velky.size(), naObrazovce.size() * 2);
    int a = 0, b = 0;
    const tMezeAxon m1 = MezeKrychle(naObrazovce, a), m2 = MezeKrychle(velky, b);
    EXPECT_NEAR(m2.x1, 2 * m1.x1, 2.5);
    EXPECT_NEAR(m2.x2, 2 * m1.x2, 2.5);
    EXPECT_NEAR(m2.y1, 2 * m1.y1, 2.5);
    EXPECT_NEAR(m2.y2, 2 * m1.y2, 2.5);
    // The command asks nothing in a plan window.
    dialogy.zaznamy.clear();
    const QStringList navrhy = SouborovymiDialogy({}, [&] { PosliPrikaz(o.plan, pkExportObrazku3D); });
    EXPECT_TRUE(navrhy.isEmpty());
    EXPECT_TRUE(dialogy.zaznamy.empty());
}

TEST(Export3DOknaGl, CancelWritesNothingAndAnExistingPictureIsReplacedOnlyWhenConfirmed) {
    tRegistrovano<tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    const QString stary = adresar.filePath(QStringLiteral("stary.png"));
    const QString jiny = adresar.filePath(QStringLiteral("jiny.png"));
    const QString novy = adresar.filePath(QStringLiteral("novy"));
    const QByteArray bajty = "not a picture, kept whole";
    const QString otazka = QStringLiteral("Soubor %1 již existuje. Chcete jej přepsat?").arg(QDir::toNativeSeparators(stary));
    const struct {
        const char *popis;
        std::deque<QString> soubory;  // what each file dialog picks; empty: Cancel
        std::deque<int> odpovedi;     // to the replace question
        int dialogu, otazek;          // file dialogs and replace questions seen
        const char *velikost;         // the size typed; none cancels the question
        QString zapsany;              // the file written, if any
        QSize rozmer;                 // of the picture written
        int jinychDruhu = 0;          // files of a kind other than PNG or JPEG refused
    } pripady[] = {
        {"file dialog cancelled", {{}}, {}, 1, 0, "40 x 30", {}, {}},
        {"size question cancelled", {novy}, {}, 1, 0, nullptr, {}, {}},
        {"replacing declined: cancel", {stary}, {-1}, 1, 1, "40 x 30", {}, {}},
        {"replacing declined: No, then the other name", {stary, jiny}, {0}, 2, 1, "40 x 30", jiny, {40, 30}},
        {"replacing declined: No, then the dialog cancelled", {stary, {}}, {0}, 2, 1, "40 x 30", {}, {}},
        {"replacing confirmed", {stary}, {1}, 1, 1, "40 x 30", stary, {40, 30}},
        {"no suffix: PNG", {novy}, {}, 1, 0, "32 x 24", novy + QStringLiteral(".png"), {32, 24}},
        // Told before the size question and the render; the dialog comes again.
        {"a BMP refused, then the other name", {novy + QStringLiteral(".bmp"), jiny}, {}, 2, 0, "40 x 30", jiny, {40, 30}, 1},
        {"a BMP refused, then the dialog cancelled", {novy + QStringLiteral(".bmp"), {}}, {}, 2, 0, "40 x 30", {}, {}, 1},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        for (const QString &f : {stary, jiny, novy + QStringLiteral(".png")}) QFile::remove(f);
        {
            QFile f(stary);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bajty);
        }
        dialogy.zaznamy.clear();
        dialogy.odpovedi = c.odpovedi;
        dialogy.zadaneTexty.clear();
        if (c.velikost) dialogy.zadaneTexty.push_back(QString::fromLatin1(c.velikost));
        const QStringList navrhy = SouborovymiDialogy(c.soubory, [&] { PosliPrikaz(o.f, pkExportObrazku3D); });
        EXPECT_EQ(navrhy.size(), c.dialogu);
        EXPECT_EQ(dialogy.Texty().count(otazka), c.otazek) << dialogy.Texty().join(QLatin1Char('|')).toStdString();
        // Only the confirmed file changed; every other one is as it was or not there.
        QFile f(stary);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (c.zapsany != stary) EXPECT_EQ(f.readAll(), bajty);
        EXPECT_EQ(QFileInfo::exists(jiny), c.zapsany == jiny);
        EXPECT_EQ(QFileInfo::exists(novy + QStringLiteral(".png")), c.zapsany == novy + QStringLiteral(".png"));
        EXPECT_FALSE(QFileInfo::exists(novy));
        EXPECT_FALSE(QFileInfo::exists(novy + QStringLiteral(".bmp")));
        EXPECT_EQ(dialogy.Texty().count(QStringLiteral("Obrázek lze uložit jen jako PNG nebo JPEG.")), c.jinychDruhu);
        if (!c.zapsany.isEmpty()) {
            const QImage obraz(c.zapsany);
            EXPECT_EQ(obraz.size(), c.rozmer);
            int krychle = 0;
            MezeKrychle(obraz, krychle);
            EXPECT_GT(krychle, 0) << "the cube is in the picture";
        }
        // Nothing is left behind from the safe replace.
        EXPECT_EQ(QDir(adresar.path()).entryList(QDir::Files).filter(QStringLiteral("~tmp")).size(), 0);
    }
}

// Esc puts the left button back to the tool the settings choose for 3D windows, whatever
// tool the user picked before (zoom box, pan, or turning for any other setting).
TEST(AxonometrieOknoGl, EscapeBringsBackTheLeftButtonToolOfTheSettings) {
    tOknoAxon o;
    ASSERT_NE(o.f, nullptr);
    const int8_t puvodni = ConfigDat::Config().Leve3D;
    const struct {
        int8_t nastaveni;
        int obsluha;
    } pripady[] = {{0, TZobrazeniAxonForm::kObsluhaOtaceni}, {1, 1}, {2, 2}, {7, TZobrazeniAxonForm::kObsluhaOtaceni}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(int(c.nastaveni));
        ConfigDat::Config().Leve3D = c.nastaveni;
        o.f->NastavNovouObsluhu(c.obsluha == 1 ? 2 : 1);
        QTest::keyClick(o.f, Qt::Key_Escape);
        EXPECT_EQ(o.f->NovaObsluha(), c.obsluha);
        // With a modifier, Esc is not this key.
        o.f->NastavNovouObsluhu(c.obsluha == 1 ? 2 : 1);
        QTest::keyClick(o.f, Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_NE(o.f->NovaObsluha(), c.obsluha);
    }
    ConfigDat::Config().Leve3D = puvodni;
}
