// The perspective window and the project's 3D scene on real pixels (Mesa): the camera
// against a projection worked out by hand, ground and sky, the sun's planar shadow, outline
// passes, the clean-up after a failing element, and the window driven by keys, wheel and
// mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/textury/TexturyCache.h"
#include "common/KontrolaOken.h"
#include "common/Registrovano.h"
#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "dialogs/features/ui/PohledKameryForm.h"
#include "project/DialogyProjektu.h"
#include "shell/ui/DialogyPlanu.h"
#include "planview/ui/OpenGLInfoForm.h"
#include "planview/ui/SnimekPodZnackami.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "plantdb/Koruna3D.h"
#include "core/ConfigDat.h"
#include "elements/landscape/Rostlina3D.h"
#include "common/DrevinaSModelem.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelStromuSnimky.h"
#include "plantdb/ModelyStromuCache.h"
#include "plantdb/Rostlina.h"
#include <QDirIterator>
#include <QSet>
#include "elements/landscape/Komunikace.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"
#include "core/Stream.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// The window's OpenGL surface needs a platform with OpenGL windows: the X server the test
// runs under (set before the test program makes its application).
const bool kPlatformaX = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

constexpr int kW = 400, kH = 300;

QColor NaQColor(TColor c) { return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)); }

bool Blizka(const QColor &a, const QColor &b, int tol = 1) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

// Where the camera puts a plan point (x, y) at height h, pixels from the bottom left: the
// eye's offset turned by the heading and the tilt, then the frustum at the near plane 0.8.
QPointF RucniPrumet(const tParPerspektiva0Obj &p, double x, double y, double h, int w = kW, int H = kH) {
    // The eye's frame in plan terms: ahead (sin o, cos o), right (cos o, -sin o), up.
    const double o = p.Otoceni * M_PI / 180, s = p.fSklonPohledu * M_PI / 180;
    const double dx = x - p.StredX, dy = y - p.StredY, dz = h - p.StredZ;
    const double vpred = dx * std::sin(o) + dy * std::cos(o), vpravo = dx * std::cos(o) - dy * std::sin(o);
    // A positive tilt looks down: turn the line of sight down by s.
    const double hloubka = vpred * std::cos(s) - dz * std::sin(s);
    const double nahoru = vpred * std::sin(s) + dz * std::cos(s);
    const double W0 = 2 * 0.8 * std::tan(p.fZornyUhel * M_PI / 360), H0 = W0 * H / w;
    const double sx = 0.8 * vpravo / hloubka, sy = 0.8 * nahoru / hloubka;
    const double top = H0 * p.fHorizont / 100, bottom = top - H0;
    return {(sx / W0 + 0.5) * w, (sy - bottom) / (top - bottom) * H};
}

// A tree of the test: a real 3D crown at its position, and a record of every pass it saw.
class tStromTest : public tTestovaciPrvek {
public:
    explicit tStromTest(tProjekt *p) : tTestovaciPrvek(p) {
        d.TypPolozky = 0;
        for (int m = 0; m < 12; ++m) d.Cha.kListy[m] = 57;
        d.Cha.Kura = 40;
        d.Cha.Plnost = 100;
        // A slim crown with a blunt top: its top throws the farthest shadow.
        tvar.Pocet = 3;
        const uint8_t xs[] = {50, 100, 0}, ys[] = {0, 50, 100};
        for (int i = 0; i < 3; ++i) tvar.x[i] = xs[i], tvar.y[i] = ys[i];
    }
    void Zobraz_GL(tPlatno *Kde) override {
        pruchody.push_back({Kde->Co, Kde->Dratene3D_obrysy});
        if (vyhodit) {
            D3::NastavRezimBarevZNastaveni(Kde, {trbSeda, 0, 255}, false, false);
            throw std::runtime_error("strom nelze nakreslit");
        }
        if (!(Kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
        glPushMatrix();
        glTranslated(X, 0, -Y);
        DrevinyDat::tParametryKoruny par;
        par.Texturovat = false;
        DrevinyDat::GlKresliKorunu(Kde, tvar, &d, par, vyska, polosirka);
        glPopMatrix();
    }
    struct tPruchod {
        tZobrazitCasti co;
        bool obrysy;
    };
    std::vector<tPruchod> pruchody;
    tDrevina d{};
    tTvar tvar{};
    double vyska = 10, polosirka = 0.4;
    bool vyhodit = false;
};

// The scene drawn off screen into a picture of kW x kH.
struct tScena {
    tScena() : gl(kW, kH, true, true, false) {
        EXPECT_TRUE(gl.Pripraveno());
        Kde.Projekt = &p;
        Kde.Perspektiva = true;
        Kde.Par3D = &par;
        par.VyskaDleTerenu = false;
        p.Vykres.PodkladTyp = 0;
        p.Stiny.Akt = false;
    }
    ~tScena() { p.VsechnyPrvky.FreeObjectsAndClear(); }
    tStromTest *Strom(double x, double y) {
        auto *s = new tStromTest(&p);
        s->X = x;
        s->Y = y;
        p.VsechnyPrvky.Add(s);
        return s;
    }
    QImage Kresli(QRect akt = QRect(0, 0, kW, kH), bool bile = false) {
        bool prerusil = false;
        const QRect cele(0, 0, kW, kH);
        p.Prekresli_GL_Persp(&Kde, cele, cele, akt, &par, false, prerusil, 24, nullptr, bile);
        EXPECT_FALSE(prerusil);
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    }
    QColor Zeme() {
        TColor z = 0, n = 0;
        p.DejBarvyZemeANebe(false, z, n);
        return NaQColor(z);
    }
    QColor Nebe() {
        TColor z = 0, n = 0;
        p.DejBarvyZemeANebe(false, z, n);
        return NaQColor(n);
    }
    tObjektOpengl gl;
    tProjekt p;
    tParPerspektivaObj par;
    tPlatno Kde;
};

} // namespace

TEST(Scena3DGl, GroundAndSkySplitAtTheHorizonRow) {
    struct {
        double horizont, sklon;
    } pripady[] = {{50, 0}, {30, 0}, {70, 0}, {50, 10}, {50, -15}};
    for (const auto &c : pripady) {
        tScena s;
        s.par.SetHorizont(c.horizont);
        s.par.SetSklonPohledu(c.sklon);
        const QImage o = s.Kresli();
        // The horizon is the line of sight far ahead at eye level.
        const QPointF h = RucniPrumet(s.par, 0, 1e6, s.par.StredZ);
        EXPECT_NEAR(s.p.PosledniHorizont, h.y(), 0.5) << c.horizont << " " << c.sklon;
        const int r = int(std::lround(h.y()));
        EXPECT_TRUE(Blizka(o.pixelColor(kW / 2, r + 2), s.Nebe())) << c.horizont << " " << c.sklon;
        EXPECT_TRUE(Blizka(o.pixelColor(kW / 2, r - 3), s.Zeme())) << c.horizont << " " << c.sklon;
        EXPECT_TRUE(Blizka(o.pixelColor(3, kH - 2), s.Nebe()));
        EXPECT_TRUE(Blizka(o.pixelColor(3, 1), s.Zeme()));
    }
}

TEST(Scena3DGl, TileWithoutTheHorizonTakesOneColour) {
    // A tile of the picture's top rows: looking steeply down it is all ground, steeply up
    // all sky.
    struct {
        double sklon;
        bool zeme;
    } pripady[] = {{80, true}, {-80, false}};
    for (const auto &c : pripady) {
        tScena s;
        s.par.SetSklonPohledu(c.sklon);
        const QImage o = s.Kresli(QRect(0, 0, kW, 40));
        EXPECT_TRUE(Blizka(o.pixelColor(kW / 2, kH - 10), c.zeme ? s.Zeme() : s.Nebe())) << c.sklon;
    }
}

// The view's background photograph fills the picture behind the scene when its angle of view
// matches the camera's; another file is read anew, a missing one leaves the plain sky and
// ground.
TEST(Scena3DGl, BackgroundPhotoBehindTheScene) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Four quadrants in the photo's rows from the top.
    QImage foto(160, 120, QImage::Format_RGB32);
    const QColor lh(220, 30, 30), ph(30, 30, 220), ld(230, 220, 40), pd(200, 40, 200);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) foto.setPixelColor(x, y, y < 60 ? (x < 80 ? lh : ph) : (x < 80 ? ld : pd));
    const QString soubor = dir.filePath(QStringLiteral("pozadi.jpg"));
    ASSERT_TRUE(foto.save(soubor, "JPEG", 100));
    QImage zelena(160, 120, QImage::Format_RGB32);
    zelena.fill(QColor(40, 200, 60));
    const QString druhy = dir.filePath(QStringLiteral("zelena.jpg"));
    ASSERT_TRUE(zelena.save(druhy, "JPEG", 100));

    tScena s;
    s.par.Fotografie->Zapnuta = true;
    s.par.Fotografie->Soubor = soubor;
    s.par.Fotografie->ZornyUhel = s.par.ZornyUhel();
    s.par.StredY = -20;
    s.Strom(0, 0)->polosirka = 2;
    const QImage o = s.Kresli();
    // The picture's rows count from the bottom.
    EXPECT_TRUE(Blizka(o.pixelColor(kW / 8, kH * 7 / 8), lh, 12));
    EXPECT_TRUE(Blizka(o.pixelColor(kW * 7 / 8, kH * 7 / 8), ph, 12));
    EXPECT_TRUE(Blizka(o.pixelColor(kW / 8, kH / 8), ld, 12)) << o.pixelColor(kW / 8, kH / 8).name().toStdString();
    EXPECT_TRUE(Blizka(o.pixelColor(kW * 7 / 8, kH / 8), pd, 12)) << o.pixelColor(kW * 7 / 8, kH / 8).name().toStdString();
    // The tree stands in front of it.
    const QPointF c = RucniPrumet(s.par, 0, 0, 7.5);
    const QColor koruna = o.pixelColor(int(c.x()), int(c.y()));
    for (const QColor &f : {lh, ph, ld, pd}) EXPECT_FALSE(Blizka(koruna, f, 12));

    s.par.Fotografie->Soubor = druhy;
    EXPECT_TRUE(Blizka(s.Kresli().pixelColor(kW / 8, kH * 7 / 8), QColor(40, 200, 60), 12));

    for (const bool chybi : {true, false}) {
        SCOPED_TRACE(chybi ? "missing file" : "switched off");
        if (chybi) s.par.Fotografie->Soubor = dir.filePath(QStringLiteral("chybi.jpg"));
        else s.par.Fotografie->Zapnuta = false;
        const QImage bez = s.Kresli();
        EXPECT_TRUE(Blizka(bez.pixelColor(kW / 8, kH * 7 / 8), s.Nebe()));
        EXPECT_TRUE(Blizka(bez.pixelColor(kW / 8, kH / 8), s.Zeme()));
    }
}

// The photo is drawn in white while the colour material is on: the frame leaves the material
// in the current colour, as faces drawn from the material alone (kept ones) expect it.
TEST(Scena3DGl, BackgroundPhotoLeavesTheMaterialInTheCurrentColour) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage foto(64, 48, QImage::Format_RGB32);
    foto.fill(QColor(220, 30, 30));
    const QString soubor = dir.filePath(QStringLiteral("pozadi.jpg"));
    ASSERT_TRUE(foto.save(soubor, "JPEG", 100));
    tScena s;
    s.par.Fotografie->Zapnuta = true;
    s.par.Fotografie->Soubor = soubor;
    s.par.Fotografie->ZornyUhel = s.par.ZornyUhel();
    glColor4f(0.2f, 0.6f, 0.3f, 1);
    const QImage o = s.Kresli();
    // The photo was drawn.
    EXPECT_TRUE(Blizka(o.pixelColor(kW / 2, kH / 2), QColor(220, 30, 30), 12));
    GLfloat barva[4], material[4];
    glGetFloatv(GL_CURRENT_COLOR, barva);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, material);
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(material[k], barva[k], 1e-3) << k;
}

TEST(Scena3DGl, CrownColourAtItsProjectedCentre) {
    tScena s;
    s.par.StredY = -20;
    s.Strom(0, 0)->polosirka = 2;
    const QImage o = s.Kresli();
    // Halfway up the crown (7.5 m: the crown fills 5 to 10 m), lit from the side.
    const QPointF c = RucniPrumet(s.par, 0, 0, 7.5);
    const QColor px = o.pixelColor(int(c.x()), int(c.y()));
    const QColor list = NaQColor(Barva::Paleta[57]);
    EXPECT_FALSE(Blizka(px, s.Nebe(), 8));
    EXPECT_FALSE(Blizka(px, s.Zeme(), 8));
    // Lit by at most the light's 0.4 + 0.6: no channel brighter than the leaf colour.
    EXPECT_LE(px.red(), list.red() + 1);
    EXPECT_LE(px.green(), list.green() + 1);
    EXPECT_GE(px.green(), int(list.green() * 0.4) - 1);
    // Beside the crown the sky shows.
    const QPointF vedle = RucniPrumet(s.par, 4, 0, 7.5);
    EXPECT_TRUE(Blizka(o.pixelColor(int(vedle.x()), int(vedle.y())), s.Nebe()));
}

TEST(Scena3DGl, TreeShadowFallsNorthAndDarkensTheGround) {
    // 22 March, 50 north, solar time, 12:00: the sun 40 degrees high in the south. Looking
    // straight down from 60 m on a 10 m tree at the origin.
    tScena s;
    s.p.Stiny.Akt = true;
    s.p.Stiny.ZSirka = {50, 0};
    s.p.Stiny.CasovySystem = 0;
    s.p.Stiny.LetniCas = 1;
    s.p.Stiny.Cas = {12, 0};
    s.p.Vykres.AktDen = 22;
    s.p.Vykres.AktMesic = 3;
    s.par.StredZ = 60;
    s.par.SetSklonPohledu(90);
    s.Strom(0, 0);
    const QImage o = s.Kresli();
    const QColor zeme = s.Zeme();
    const QColor stin(int(std::lround(zeme.red() * 191 / 255.0)), int(std::lround(zeme.green() * 191 / 255.0)),
                      int(std::lround(zeme.blue() * 191 / 255.0)));
    // The crown top's shadow by the planar shadow matrix: 10 / tan 40 m north of the tree.
    const QPointF spicka = RucniPrumet(s.par, 0, 10 / std::tan(40 * M_PI / 180), 0);
    const QPointF paty = RucniPrumet(s.par, 0, 0, 0);
    const int x = int(std::lround(paty.x()));
    int posledni = -1;
    for (int y = int(paty.y()) + 8; y < kH; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (Blizka(o.pixelColor(x + dx, y), stin, 1)) posledni = y;
    ASSERT_GT(posledni, 0) << "no shadow north of the tree";
    EXPECT_NEAR(posledni, spicka.y(), 2);
    // Darkened to three quarters along the way; plain ground south, east and beyond its end.
    EXPECT_TRUE(Blizka(o.pixelColor(x, int((paty.y() + spicka.y()) / 2)), stin, 1));
    EXPECT_TRUE(Blizka(o.pixelColor(x, int(paty.y()) - 20), zeme, 1));
    EXPECT_TRUE(Blizka(o.pixelColor(x + 20, int((paty.y() + spicka.y()) / 2)), zeme, 1));
    EXPECT_TRUE(Blizka(o.pixelColor(x, int(spicka.y()) + 6), zeme, 1));
}

TEST(Scena3DGl, PassesAndOutlines) {
    struct {
        bool stiny, obrysy;
        // The passes the element sees: its Co and whether outlines are drawn.
        std::vector<std::pair<tZobrazitCasti, bool>> pruchody;
    } pripady[] = {
        {false, false, {{3, false}}},
        {false, true, {{3, true}, {3, false}}},
        // With shadows: ground surfaces, the shadow pass, then the bodies; outlines double
        // each pass pair.
        {true, false, {{1, false}, {4, false}, {2, false}}},
        {true, true, {{1, true}, {1, false}, {4, false}, {2, true}, {2, false}}},
    };
    for (const auto &c : pripady) {
        tScena s;
        s.p.Stiny.Akt = c.stiny;
        s.p.Stiny.ZSirka = {50, 0};
        s.p.Stiny.Cas = {12, 0};
        s.p.Vykres.Dratene3D = c.obrysy;
        tStromTest *t = s.Strom(0, 20);
        s.Kresli();
        ASSERT_EQ(t->pruchody.size(), c.pruchody.size()) << c.stiny << c.obrysy;
        for (size_t i = 0; i < c.pruchody.size(); ++i) {
            EXPECT_EQ(t->pruchody[i].co, c.pruchody[i].first) << i;
            EXPECT_EQ(t->pruchody[i].obrysy, c.pruchody[i].second) << i;
        }
        EXPECT_FALSE(s.Kde.Dratene3D_obrysy);
    }
}

TEST(Scena3DGl, WhiteBackgroundHasNoGroundSkyOrFog) {
    tScena s;
    s.par.MlhaObj->Zapnuta = true;
    s.par.MlhaObj->Hustota = 500;
    s.p.Vykres.PodkladTyp = 1;
    const QImage o = s.Kresli(QRect(0, 0, kW, kH), true);
    for (const QPoint &b : {QPoint(5, 5), QPoint(kW / 2, kH / 2), QPoint(kW - 5, kH - 5)})
        EXPECT_TRUE(Blizka(o.pixelColor(b), Qt::white)) << b.x() << "," << b.y();
    EXPECT_FALSE(glIsEnabled(GL_FOG));
}

TEST(Scena3DGl, FailingElementLeavesCleanState) {
    tScena s;
    s.Strom(0, 20)->vyhodit = true;
    bool prerusil = false;
    const QRect r(0, 0, kW, kH);
    EXPECT_THROW(s.p.Prekresli_GL_Persp(&s.Kde, r, r, r, &s.par, false, prerusil, 24, nullptr, false),
                 std::runtime_error);
    EXPECT_EQ(s.Kde.D3_OpenGlRezimBarev, trbStandardni);
    // The context's textures stay for the next frame, after a failed one too.
    EXPECT_EQ(MglTexturyCache().PocetSlotu(),
              tMglTexturyCache::PocetSlotuZNastaveni(ConfigDat::Config().OpenGL_TextureCacheCount));
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
}

namespace {

// A planted tree drawn the way the program draws a solitary plant, in a style of the test.
class tModelovyStromTest : public tTestovaciPrvek {
public:
    explicit tModelovyStromTest(tProjekt *p) : tTestovaciPrvek(p) {}
    void Zobraz_GL(tPlatno *Kde) override {
        if (!(Kde->Co & (1u << zc3D))) return;
        glPushMatrix();
        glTranslated(X, 0, -Y);
        Rostlina3D::GlNakresliRostlinu(Kde, r, *d, 0, zpusob, 0, 0, X, Y);
        glPopMatrix();
    }
    const tDrevina *d = nullptr;
    tRostlinaObj r;
    tKresleniRostlin zpusob = kr_3dModely;
};

// The tree-model caches and the snapshot cache in folders of the test, and put back after.
struct tModelyASnimkyTestu {
    explicit tModelyASnimkyTestu(const QString &slozka)
        : puvodniSlozky(ModelyStromu::DefiniceCache().Slozky), puvodniSlozka(ModelyStromu::JedinecCache().Slozka),
          puvodniSnimky(ModelStromuSnimky::SnimkyCache().Slozka), puvodniConfig(ConfigDat::Config()) {
        Vyprazdni();
        ModelyStromu::DefiniceCache().Slozky = {slozka};
        ModelyStromu::JedinecCache().Slozka = slozka + QStringLiteral("Modely-c/");
        ModelStromuSnimky::SnimkyCache().Slozka = slozka + QStringLiteral("Snimky-c/");
    }
    ~tModelyASnimkyTestu() {
        Vyprazdni();
        ModelyStromu::DefiniceCache().Slozky = puvodniSlozky;
        ModelyStromu::JedinecCache().Slozka = puvodniSlozka;
        ModelStromuSnimky::SnimkyCache().Slozka = puvodniSnimky;
        ModelStromuSnimky::SnimkyCache().Jedinec = nullptr;
        ConfigDat::Config() = puvodniConfig;
    }
    static void Vyprazdni() {
        ModelyStromu::DefiniceCache().Vyprazdni();
        ModelyStromu::JedinecCache().Vyprazdni();
        ModelStromuSnimky::SnimkyCache().Vyprazdni();
    }
    QStringList puvodniSlozky;
    QString puvodniSlozka, puvodniSnimky;
    tConfig puvodniConfig;
};


} // namespace

// Tree models far away stand as their snapshots (a picture of the model facing the eye), near
// ones as the full model; the plain crown wins below its own limit, and a snapshot that cannot
// be had gives the drawing's fallback (the plain crown here), never the full model.
TEST(Scena3DGl, DistantTreeModelsAsTheirSnapshots) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString slozka = dir.path() + QStringLiteral("/");
    tModelyASnimkyTestu cache(slozka);
    const tDrevina d = DrevinaSModelem(slozka);
    tConfig &cfg = ConfigDat::Config();

    // The eye 20 m south of the near tree and 80 m south of the far one: about 140 and 35
    // pixels on the screen.
    tScena s;
    s.par.StredY = -20;
    tModelovyStromTest *stromy[2] = {new tModelovyStromTest(&s.p), new tModelovyStromTest(&s.p)};
    stromy[0]->X = -4, stromy[0]->Y = 0;
    stromy[1]->X = 12, stromy[1]->Y = 60;
    for (tModelovyStromTest *t : stromy) {
        t->d = &d;
        s.p.VsechnyPrvky.Add(t);
    }
    // Where each tree stands on the picture: its base to its top, its width to either side.
    const auto oblast = [&](const tModelovyStromTest *t) {
        const QPointF a = RucniPrumet(s.par, t->X - 2.6, t->Y, -0.2), b = RucniPrumet(s.par, t->X + 2.6, t->Y, 8.4);
        return QRect(QPoint(int(a.x()), int(a.y())), QPoint(int(b.x()) + 1, int(b.y()) + 1));
    };
    const QRect blizko = oblast(stromy[0]), daleko = oblast(stromy[1]);
    ASSERT_FALSE(blizko.intersects(daleko));
    const auto stejne = [](const QImage &a, const QImage &b, const QRect &r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) return false;
        return true;
    };
    const auto kresli = [&](int32_t snimkyDo, int32_t stinovaneDo, tKresleniRostlin zpusob = kr_3dModely) {
        cfg.SnimkyMistoModeluOdVelikosti = snimkyDo;
        cfg.StinovaneMistoModeluOdVelikosti = stinovaneDo;
        for (tModelovyStromTest *t : stromy) t->zpusob = zpusob;
        return s.Kresli();
    };
    // The three ways a tree can show: its model, its snapshot, the plain crown.
    const QImage model = kresli(0, 0), koruna = kresli(0, 0, kr_Stinovane), snimek = kresli(100000, 0);
    for (const QRect &r : {blizko, daleko}) {
        EXPECT_FALSE(stejne(model, snimek, r));
        EXPECT_FALSE(stejne(model, koruna, r));
        EXPECT_FALSE(stejne(snimek, koruna, r));
    }
    // The snapshot is the picture kept in its file, and the billboard shows its pixels.
    QStringList soubory;
    for (QDirIterator it(slozka + QStringLiteral("Snimky-c/"), {QStringLiteral("*.dat")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        soubory << it.next();
    ASSERT_GE(soubory.size(), 1);
    QSet<QRgb> barvySnimku;
    for (const QString &f : soubory) {
        tModelStromuSnimek sn;
        ASSERT_TRUE(sn.NactiZeSouboru(f));
        for (int y = 0; y < sn.fObrazek.height(); ++y)
            for (int x = 0; x < sn.fObrazek.width(); ++x)
                if (qAlpha(sn.fObrazek.pixel(x, y)) > 128) barvySnimku.insert(sn.fObrazek.pixel(x, y) & 0xFFFFFF);
    }
    int strom = 0, zeSnimku = 0;
    for (int y = daleko.top(); y <= daleko.bottom(); ++y)
        for (int x = daleko.left(); x <= daleko.right(); ++x) {
            const QColor c = snimek.pixelColor(x, y);
            if (Blizka(c, s.Nebe()) || Blizka(c, s.Zeme())) continue;
            ++strom;
            zeSnimku += barvySnimku.contains(c.rgb() & 0xFFFFFF);
        }
    EXPECT_GT(strom, 30);
    EXPECT_GE(zeSnimku * 10, strom * 9) << zeSnimku << " of " << strom;

    struct {
        const char *co;
        int32_t snimkyDo, stinovaneDo;
        bool snimkyJdou;
        const QImage *blizky, *daleky;
    } pripady[] = {
        {"the far tree below the snapshot limit", 80, 0, true, &model, &snimek},
        {"both trees below it", 100000, 0, true, &snimek, &snimek},
        {"the plain crown's limit wins over the snapshot's", 100000, 80, true, &snimek, &koruna},
        {"no snapshot to be had", 80, 0, false, &model, &koruna},
        {"snapshots switched off", 0, 80, true, &model, &koruna},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        ModelStromuSnimky::SnimkyCache().Vyprazdni();
        if (!c.snimkyJdou) {
            ModelStromuSnimky::SnimkyCache().Jedinec = [](const tModelStromuSnimkyCache::tPozadavek &, int32_t) {
                return static_cast<tModelStromuJedinec *>(nullptr);
            };
            // Nothing kept on the disk either.
            QDir(slozka + QStringLiteral("Snimky-c/")).removeRecursively();
        }
        const QImage o = kresli(c.snimkyDo, c.stinovaneDo);
        ModelStromuSnimky::SnimkyCache().Jedinec = nullptr;
        EXPECT_TRUE(stejne(o, *c.blizky, blizko));
        EXPECT_TRUE(stejne(o, *c.daleky, daleko));
    }
}

// A paved area's texture lies on the ground where the camera puts the area: both colours of
// its two-coloured pattern show inside the projected outline, the plain ground outside it.
TEST(Scena3DGl, PavedAreaTextureAtItsProjectedPlace) {
    tScena s;
    s.par.StredY = -8;
    s.par.SetSklonPohledu(20);
    // A 4 m square 6 to 10 m ahead of the eye, 2 m to either side; its pattern a
    // red and blue hatch large enough to span many pixels.
    auto *p = new tZpevnenaPlocha(&s.p);
    const std::vector<tVrchol> obrys{{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
    p->VytvorCaru(int32_t(obrys.size()), obrys.data(), 0xF00B);
    p->X = 0;
    p->Y = 0;
    p->Material->SetBarvaBgra(0xFFE02020u, 3, 90);
    p->Material->Barva2Bgra = 0xFF2020E0u;
    s.p.VsechnyPrvky.Add(p);
    const QImage o = s.Kresli();
    const auto cervena = [](const QColor &c) { return c.red() > c.blue() + 60 && c.red() > c.green() + 60; };
    const auto modra = [](const QColor &c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; };
    // Inside: the square shrunk by a quarter metre, sampled on a grid through the projection.
    int cervenych = 0, modrych = 0, jinych = 0;
    for (double x = -1.75; x <= 1.75; x += 0.125)
        for (double y = -1.75; y <= 1.75; y += 0.125) {
            const QPointF b = RucniPrumet(s.par, x, y, 0);
            const QColor c = o.pixelColor(int(b.x()), int(b.y()));
            cervenych += cervena(c);
            modrych += modra(c);
            jinych += !cervena(c) && !modra(c);
        }
    EXPECT_GT(cervenych, 50);
    EXPECT_GT(modrych, 50);
    // A pixel's rounding at a texel border aside, nothing else shows on the area.
    EXPECT_LT(jinych * 5, cervenych + modrych);
    // Half a metre beyond each side: the ground.
    for (const QPointF &m : {QPointF(-2.5, 0), QPointF(2.5, 0), QPointF(0, -2.5), QPointF(0, 2.5)}) {
        const QPointF b = RucniPrumet(s.par, m.x(), m.y(), 0);
        EXPECT_TRUE(Blizka(o.pixelColor(int(b.x()), int(b.y())), s.Zeme(), 2)) << m.x() << "," << m.y();
    }
}

// ---- the window -----------------------------------------------------------------------------

namespace {
struct tOknoPersp {
    tOknoPersp() {
        plan = ZobrazeniForm::VytvorOkno(&p);
        PosliPrikaz(plan, pkNoveOknoPerspektiva);
        f = dynamic_cast<TZobrazeniPerspForm *>(p.Okna().back());
        if (f) {
            f->resize(kW + 19, kH + 18);
            f->show();
            EXPECT_TRUE(Cekani::Ukazano(f));
        }
    }
    ~tOknoPersp() {
        delete f;
        delete plan;
    }
    tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    tProjekt p;
    TZobrazeniForm *plan = nullptr;
    TZobrazeniPerspForm *f = nullptr;
};
} // namespace

TEST(PerspektivaGl, CtrlPOpensAWindowShowingTheScene) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    EXPECT_EQ(o.f->Okno().Info.fTypOkna, toPerspektiva);
    QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(o.f);
    ASSERT_NE(plocha, nullptr);
    const QImage obraz = plocha->grabFramebuffer();
    ASSERT_FALSE(obraz.isNull());
    TColor zeme = 0, nebe = 0;
    o.p.DejBarvyZemeANebe(false, zeme, nebe);
    // The horizon halfway down: sky above, ground below.
    EXPECT_TRUE(Blizka(obraz.pixelColor(obraz.width() / 2, 5), NaQColor(nebe)));
    EXPECT_TRUE(Blizka(obraz.pixelColor(obraz.width() / 2, obraz.height() - 5), NaQColor(zeme)));
    EXPECT_GT(o.f->PocetSnimku(), 0);
    EXPECT_TRUE(o.f->TextStavu().contains(QStringLiteral("(hotovo)"))) << o.f->TextStavu().toStdString();
    EXPECT_FALSE(o.f->OpenGlInfo().Renderer.isEmpty());
}

// "Pro zobrazení 3D na monitoru nepoužívat zdvojenou vyrovnávací paměť" reaches the 3D
// windows opened after it: their OpenGL information ("Informace o OpenGL") shows the
// buffer they got.
TEST(PerspektivaGl, SingleBufferSettingReachesTheWindowsOpenedAfterIt) {
    const bool puvodni = ConfigDat::Config().OpenGL_ScreenSingleBuf;
    for (bool jednoduchy : {true, false}) {
        SCOPED_TRACE(jednoduchy);
        ConfigDat::Config().OpenGL_ScreenSingleBuf = jednoduchy;
        tOknoPersp o;
        ASSERT_NE(o.f, nullptr);
        bool videl = false, dvojity = jednoduchy;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&] {
            auto *d = dynamic_cast<TOpenGLInfoForm *>(QApplication::activeModalWidget());
            if (!d) return;
            videl = true;
            dvojity = d->eDoubleBuffer->isChecked();
            d->accept();
        });
        PosliPrikaz(o.f, pkInfoOpenGL);
        EXPECT_TRUE(videl);
        EXPECT_EQ(dvojity, !jednoduchy);
    }
    ConfigDat::Config().OpenGL_ScreenSingleBuf = puvodni;
}

namespace {
// The main window's scale and grid panes, as the windows fill them.
class tPanelyStavu : public IHlavniOknoPlanu {
public:
    void PridejOknoVykresu(TZobrazeniForm *) override {}
    void OdeberOknoVykresu(TZobrazeniForm *) override {}
    // The window the user works in is the one the system made active.
    bool JeAktivniOkno(const TZobrazeniForm *okno) const override { return okno && okno->isActiveWindow(); }
    void UkazMeritko(const QString &text) override { meritko = text; }
    void UkazRastr(const QString &text) override { rastr = text; }
    void UkazSouradnice(const QString &text) override { souradnice = text; }
    void UkazVrstvu(const QString &text) override { vrstva = text; }
    QString meritko = QStringLiteral("?"), rastr = QStringLiteral("?"), souradnice, vrstva;
};
// The same for a window that is the one the user works in whatever the system says.
class tPanelyAktivnihoOkna : public tPanelyStavu {
public:
    bool JeAktivniOkno(const TZobrazeniForm *okno) const override { return okno != nullptr; }
};
} // namespace

TEST(PerspektivaGl, ActivatingItEmptiesTheScalePaneAndFillsTheGrid) {
    // A perspective has no scale: the plan window's "M 1:…" must not stay in the pane, nor the
    // plan's coordinates; drawn while the plan is active, it writes nothing there.
    tPanelyStavu panely;
    IHlavniOknoPlanu *stare = ZobrazeniForm::NastavHlavniOkno(&panely);
    {
        tOknoPersp o;
        ASSERT_NE(o.f, nullptr);
        o.plan->show();
        o.plan->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(o.plan));
        EXPECT_TRUE(panely.meritko.startsWith(QStringLiteral("M 1:"))) << panely.meritko.toStdString();
        panely.rastr = QStringLiteral("?");
        const QString bodPlanu = QStringLiteral("X=1,00 Y=2,00");
        panely.souradnice = bodPlanu;
        o.f->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(o.f));
        EXPECT_EQ(panely.meritko, QString());
        EXPECT_NE(panely.rastr, QStringLiteral("?"));
        // The plan's point under the pointer does not stay: the pane is emptied, and the
        // perspective's own frame may put its state there.
        EXPECT_NE(panely.souradnice, bodPlanu);
        // Back in the plan, a frame the perspective draws behind it leaves the pane alone.
        o.plan->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(o.plan));
        panely.souradnice = bodPlanu;
        const int snimku = o.f->PocetSnimku();
        o.f->Prekresli();
        EXPECT_TRUE(Cekani::Dockej([&] { return o.f->PocetSnimku() > snimku; }));
        EXPECT_EQ(panely.souradnice, bodPlanu);
        o.plan->hide();
    }
    ZobrazeniForm::NastavHlavniOkno(stare);
}

TEST(PerspektivaGl, KeyTable) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    tParPerspektivaObj &par = *o.f->Parametry();
    const auto C = Qt::ControlModifier, S = Qt::ShiftModifier, A = Qt::AltModifier;
    struct {
        Qt::Key klic;
        Qt::KeyboardModifiers mod;
        double otoceni, vyska, horizont, sklon, zorny;  // before
        double otoceniPo, vyskaPo, horizontPo, sklonPo, zornyPo;
    } pripady[] = {
        {Qt::Key_Left, C, 5, 1.8, 50, 0, 60, 355, 1.8, 50, 0, 60},
        {Qt::Key_Right, C, 355, 1.8, 50, 0, 60, 5, 1.8, 50, 0, 60},
        {Qt::Key_Right, C | S, 359.5, 1.8, 50, 0, 60, 0.5, 1.8, 50, 0, 60},
        // A heading unit is a sixtieth of the field of view.
        {Qt::Key_Left, C | S, 10, 1.8, 50, 0, 120, 8, 1.8, 50, 0, 120},
        {Qt::Key_PageUp, {}, 0, 199.5, 50, 0, 60, 0, 200, 50, 0, 60},
        {Qt::Key_PageDown, {}, 0, 0.5, 50, 0, 60, 0, 0, 50, 0, 60},
        {Qt::Key_PageDown, S, 0, 1.8, 50, 0, 60, 0, 1.7, 50, 0, 60},
        {Qt::Key_PageUp, C, 0, 1.8, 50, 0, 60, 0, 1.8, 40, 0, 60},
        {Qt::Key_PageDown, C | S, 0, 1.8, 50, 0, 60, 0, 1.8, 51, 0, 60},
        {Qt::Key_PageUp, C, 0, 1.8, 15, 0, 60, 0, 1.8, 10, 0, 60},
        {Qt::Key_PageUp, A, 0, 1.8, 50, 0, 60, 0, 1.8, 50, -10, 60},
        {Qt::Key_PageDown, A | S, 0, 1.8, 50, 0, 60, 0, 1.8, 50, 1, 60},
        {Qt::Key_PageDown, A, 0, 1.8, 50, 85, 60, 0, 1.8, 50, 90, 60},
        {Qt::Key_Home, {}, 0, 1.8, 50, 0, 60, 0, 1.8, 50, 0, 50},
        {Qt::Key_End, S, 0, 1.8, 50, 0, 60, 0, 1.8, 50, 0, 61},
        {Qt::Key_Home, C, 0, 1.8, 50, 0, 100, 0, 1.8, 50, 0, 60},
        {Qt::Key_End, {}, 0, 1.8, 50, 0, 115, 0, 1.8, 50, 0, 120},
    };
    for (const auto &c : pripady) {
        par.Otoceni = c.otoceni;
        par.StredZ = c.vyska;
        par.SetHorizont(c.horizont);
        par.SetSklonPohledu(c.sklon);
        par.SetZornyUhel(c.zorny);
        QTest::keyClick(o.f, c.klic, c.mod);
        EXPECT_NEAR(par.Otoceni, c.otoceniPo, 1e-9) << c.klic << " " << int(c.mod);
        EXPECT_NEAR(par.StredZ, c.vyskaPo, 1e-9) << c.klic << " " << int(c.mod);
        EXPECT_NEAR(par.Horizont(), c.horizontPo, 1e-9) << c.klic << " " << int(c.mod);
        EXPECT_NEAR(par.SklonPohledu(), c.sklonPo, 1e-9) << c.klic << " " << int(c.mod);
        EXPECT_NEAR(par.ZornyUhel(), c.zornyPo, 1e-9) << c.klic << " " << int(c.mod);
    }
    // At the top already: nothing changes and nothing is repainted.
    par.StredZ = 200;
    EXPECT_FALSE(o.f->Krok(TZobrazeniPerspForm::aVyska, 1));
    EXPECT_TRUE(o.f->Krok(TZobrazeniPerspForm::aVyska, -1));
}

TEST(PerspektivaGl, WheelDragAndScrollBars) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    tParPerspektivaObj &par = *o.f->Parametry();
    QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(o.f);
    const QPoint stred(kW / 2, kH / 2);
    // Ctrl + one notch forward: three degrees narrower.
    par.SetZornyUhel(60);
    QWheelEvent k(stred, plocha->mapToGlobal(stred), {}, QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(o.f, &k);
    EXPECT_NEAR(par.ZornyUhel(), 57, 1e-9);
    // A plain notch walks the eye forward (north at heading 0), nothing else.
    par.Otoceni = 0;
    const double y0 = par.StredY, x0 = par.StredX;
    QWheelEvent v(stred, plocha->mapToGlobal(stred), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(o.f, &v);
    EXPECT_GT(par.StredY, y0);
    EXPECT_NEAR(par.StredX, x0, 1e-9);
    EXPECT_NEAR(par.ZornyUhel(), 57, 1e-9);
    // A touchpad's quarter turns walk as far together as one notch; a turn back walks back.
    const double zaZarez = par.StredY - y0, y1 = par.StredY;
    QWheelEvent ctvrt(stred, plocha->mapToGlobal(stred), {}, QPoint(0, 30), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    for (int i = 0; i < 4; ++i) QApplication::sendEvent(o.f, &ctvrt);
    EXPECT_NEAR(par.StredY - y1, zaZarez, 1e-9);
    QWheelEvent zpet(stred, plocha->mapToGlobal(stred), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(o.f, &zpet);
    EXPECT_NEAR(par.StredY, y1, 1e-9);
    EXPECT_NEAR(par.StredX, x0, 1e-9);
    // Heading east, the vertical scroll bar walks east.
    par.Otoceni = 90;
    const double x1 = par.StredX;
    o.f->VertScroll()->setValue(o.f->VertScroll()->value() - o.f->VertScroll()->singleStep());
    EXPECT_GT(par.StredX, x1);
    // While a gesture runs the wheel does nothing.
    QTest::mousePress(plocha, Qt::RightButton, {}, stred);
    QApplication::sendEvent(o.f, &k);
    EXPECT_NEAR(par.ZornyUhel(), 57, 1e-9);
    QTest::mouseRelease(plocha, Qt::RightButton, {}, stred);
}

// The turning tool: the button and Ctrl choose what a drag changes; every value is measured
// from the camera of the press and the pointer's place on the surface.
TEST(PerspektivaGl, TurningToolGestures) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    tParPerspektivaObj &par = *o.f->Parametry();
    QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(o.f);
    const int w = plocha->width(), h = plocha->height(), sx = w / 2, sy = h / 2;
    const auto C = Qt::ControlModifier;
    struct {
        const char *co;
        Qt::MouseButton tlacitko;
        Qt::KeyboardModifiers mod;
        QPoint stisk, pusteni;
        double otoceni, vyska, sklon, horizont;  // after the release
    } pripady[] = {
        // Heading 100, eye 1.8 m, tilt 0, horizon 50, field 60 before each gesture.
        {"turn right by a quarter", Qt::LeftButton, {}, {sx, sy}, {sx + w / 4, sy}, 100 + 60.0 * (w / 4) / w, 1.8, 0, 50},
        {"turn left by half the field", Qt::LeftButton, {}, {sx, sy}, {0, sy}, 100 - 60.0 * sx / w, 1.8, 0, 50},
        {"eye up", Qt::RightButton, {}, {sx, sy}, {sx, sy / 2}, 100, 1.8 + 2.5, 0, 50},
        {"eye never below the ground", Qt::RightButton, {}, {sx, sy}, {sx, 2 * sy}, 100, 0, 0, 50},
        {"tilt down from the press", Qt::LeftButton, C, {sx, sy / 2}, {sx, sy}, 100, 1.8, 22.5, 50},
        {"tilt kept within 90", Qt::LeftButton, C, {sx, 0}, {sx, 2 * sy + 40}, 100, 1.8, 90, 50},
        {"horizon follows the pointer", Qt::RightButton, C, {sx, sy}, {sx, sy * 2 / 5}, 100, 1.8, 0, 20},
        {"horizon kept within 10", Qt::RightButton, C, {sx, sy}, {sx, 2}, 100, 1.8, 0, 10},
    };
    for (const auto &c : pripady) {
        par.Otoceni = 100;
        par.StredZ = 1.8;
        par.SetSklonPohledu(0);
        par.SetHorizont(50);
        par.SetZornyUhel(60);
        QTest::mousePress(plocha, c.tlacitko, c.mod, c.stisk);
        ASSERT_NE(o.f->ObsluhaPersp(), nullptr) << c.co;
        EXPECT_TRUE(o.f->ObsluhaPersp()->Aktivni) << c.co;
        QTest::mouseMove(plocha, c.pusteni);
        QTest::mouseRelease(plocha, c.tlacitko, c.mod, c.pusteni);
        EXPECT_FALSE(o.f->ObsluhaPersp()->Aktivni) << c.co;
        EXPECT_NEAR(par.Otoceni, std::fmod(c.otoceni + 360, 360), 1e-6) << c.co;
        EXPECT_NEAR(par.StredZ, c.vyska, 1e-6) << c.co;
        EXPECT_NEAR(par.SklonPohledu(), c.sklon, 1e-6) << c.co;
        EXPECT_NEAR(par.Horizont(), c.horizont, 1e-6) << c.co;
    }
    // The press alone turns: half the surface right of the centre is half the field at once,
    // whatever the heading was at the press.
    par.Otoceni = 350;
    o.f->PerspMouseDown(Qt::LeftButton, QPointF(sx + w / 2.0, sy), {});
    EXPECT_NEAR(par.Otoceni, 20, 1e-6);
    o.f->PerspMouseUp(Qt::LeftButton, QPointF(sx + w / 2.0, sy));
    EXPECT_FALSE(o.f->ObsluhaPersp()->Aktivni);
    // Keys wait while a gesture runs.
    QTest::mousePress(plocha, Qt::LeftButton, {}, QPoint(sx, sy));
    const double vyska = par.StredZ;
    QTest::keyClick(o.f, Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(par.StredZ, vyska);
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, QPoint(sx, sy));
    // The command chooses the tool in a perspective window and leaves a plan window's alone.
    o.f->NastavNovouObsluhu(2);
    PosliPrikaz(o.f, pkNastrojOtaceniPerspektivy);
    EXPECT_EQ(o.f->NovaObsluha(), TZobrazeniPerspForm::kObsluhaOtaceni);
    o.plan->NastavNovouObsluhu(2);
    PosliPrikaz(o.plan, pkNastrojOtaceniPerspektivy);
    EXPECT_EQ(o.plan->NovaObsluha(), 2);
}

TEST(PerspektivaGl, TurningDrawsItsFeedbackOverTheLastFrame) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(o.f);
    const QPoint stred(kW / 2, kH / 2);
    const QImage pred = plocha->grabFramebuffer();
    const double otoceni = o.f->Parametry()->Otoceni;
    QTest::mousePress(plocha, Qt::LeftButton, {}, stred);
    const int snimky = o.f->PocetSnimku(), prekryti = o.f->PocetPrekryti();
    QTest::mouseMove(plocha, stred + QPoint(plocha->width() / 4, 0));
    const QImage behem = plocha->grabFramebuffer();
    // The view has turned, but no scene was drawn for the move: the frame of the press
    // stands with the marks of the turn over it.
    EXPECT_NE(o.f->Parametry()->Otoceni, otoceni);
    EXPECT_EQ(o.f->PocetSnimku(), snimky);
    EXPECT_GT(o.f->PocetPrekryti(), prekryti);
    ASSERT_EQ(behem.size(), pred.size());
    int jine = 0;
    for (int y = 0; y < pred.height(); ++y)
        for (int x = 0; x < pred.width(); ++x) jine += behem.pixel(x, y) != pred.pixel(x, y);
    EXPECT_GT(jine, 200);
    EXPECT_LT(jine, pred.width() * pred.height() / 4);
    EXPECT_EQ(behem.pixel(2, 2), pred.pixel(2, 2));
    EXPECT_EQ(behem.pixel(2, pred.height() - 3), pred.pixel(2, pred.height() - 3));
    // The release draws the turned scene once, without the marks.
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, stred + QPoint(plocha->width() / 4, 0));
    const QImage po = plocha->grabFramebuffer();
    EXPECT_GT(o.f->PocetSnimku(), snimky);
    EXPECT_EQ(po.pixel(po.width() / 2, po.height() / 2 - int(std::min(kW, kH) / 3)),
              pred.pixel(pred.width() / 2, pred.height() / 2 - int(std::min(kW, kH) / 3)));
}

// The marks are the kept frame's own pixels inverted, where the tool puts them; a release
// with the camera back where it was leaves the very frame of the press, without a trace.
TEST(PerspektivaGl, TurningMarksInvertTheKeptFrameAndVanishAtRelease) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(o.f);
    const int w = plocha->width(), h = plocha->height(), sx = w / 2, sy = h / 2;
    const QImage pred = plocha->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    QTest::mousePress(plocha, Qt::LeftButton, {}, QPoint(sx, sy));
    const int snimky = o.f->PocetSnimku();
    QTest::mouseMove(plocha, QPoint(sx + w / 4, sy));
    const double zmena = o.f->ObsluhaPersp()->ZmenaOtoceni;
    ASSERT_GT(zmena, 5);
    const QImage behem = plocha->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(behem.size(), pred.size());
    EXPECT_EQ(o.f->PocetSnimku(), snimky);
    int obracenych = 0, cizich = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb a = pred.pixel(x, y) & 0xFFFFFF, b = behem.pixel(x, y) & 0xFFFFFF;
            if (b == (a ^ 0xFFFFFF)) ++obracenych;
            else if (b != a) ++cizich;
        }
    EXPECT_GT(obracenych, 200);
    EXPECT_EQ(cizich, 0);
    // The wide arc runs clockwise from twelve o'clock on the circle of two thirds of the
    // half height: its middle is inverted, the same point mirrored to the left is not. Both
    // lie a pixel and a half outside the dotted circle, within the arc's five pixels.
    const double r = std::min(sx, sy) * 2.0 / 3 + 1.5, u = zmena / 2 * M_PI / 180;
    const QPoint oblouk(int(std::lround(sx + r * std::sin(u))), int(std::lround(sy - r * std::cos(u))));
    const QPoint zrcadlo(2 * sx - oblouk.x(), oblouk.y());
    EXPECT_EQ(behem.pixel(oblouk) & 0xFFFFFF, (pred.pixel(oblouk) & 0xFFFFFF) ^ 0xFFFFFF);
    EXPECT_EQ(behem.pixel(zrcadlo), pred.pixel(zrcadlo));
    // The same turn to the left: the arc of the last move is gone, its mirror image stands,
    // and still every pixel is the frame's own or its inverse.
    QTest::mouseMove(plocha, QPoint(sx - w / 4, sy));
    ASSERT_NEAR(o.f->ObsluhaPersp()->ZmenaOtoceni, -zmena, 1e-9);
    const QImage vlevo = plocha->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    int ciziVlevo = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb a = pred.pixel(x, y) & 0xFFFFFF, b = vlevo.pixel(x, y) & 0xFFFFFF;
            ciziVlevo += b != a && b != (a ^ 0xFFFFFF);
        }
    EXPECT_EQ(ciziVlevo, 0);
    EXPECT_EQ(vlevo.pixel(oblouk), pred.pixel(oblouk));
    EXPECT_EQ(vlevo.pixel(zrcadlo) & 0xFFFFFF, (pred.pixel(zrcadlo) & 0xFFFFFF) ^ 0xFFFFFF);
    EXPECT_EQ(o.f->PocetSnimku(), snimky);
    // Back to the centre: no turn, and the release there draws the scene of the press again.
    QTest::mouseMove(plocha, QPoint(sx, sy));
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, QPoint(sx, sy));
    const QImage po = plocha->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(o.f->PocetSnimku(), snimky);
    EXPECT_EQ(po, pred);
}

// While a gesture runs its marks stand in a window laid over the surface, which shows them
// without Qt composing the surface into its window: a move draws that window only, and it
// shows what the surface itself would (the frame of the press with the marks inverted). It
// goes once the surface shows the scene of the release.
TEST(PerspektivaGl, TurningMarksStandInAWindowOverTheSurface) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(o.f);
    const int w = plocha->width(), h = plocha->height(), sx = w / 2, sy = h / 2;
    int slozeni = 0;
    QObject::connect(plocha, &QOpenGLWidget::frameSwapped, plocha, [&slozeni] { ++slozeni; });
    const QImage pred = plocha->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(o.f->StojiOknoNad());
    QTest::mousePress(plocha, Qt::LeftButton, {}, QPoint(sx, sy));
    ASSERT_TRUE(o.f->StojiOknoNad());
    EXPECT_EQ(o.f->OblastOknaNad(), QRect(plocha->mapToGlobal(QPoint(0, 0)), plocha->size()));
    // Shown by the window system, the window draws itself.
    EXPECT_TRUE(Cekani::Dockej([&] { return o.f->PocetKresleniNad() > 0; }));
    QCoreApplication::processEvents();
    const int snimky = o.f->PocetSnimku(), nad = o.f->PocetKresleniNad(), prekryti = o.f->PocetPrekryti();
    const int slozeniPred = slozeni;
    QTest::mouseMove(plocha, QPoint(sx + w / 4, sy));
    ASSERT_GT(o.f->ObsluhaPersp()->ZmenaOtoceni, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(o.f->PocetKresleniNad(), nad + 1);
    EXPECT_EQ(o.f->PocetPrekryti(), prekryti);
    EXPECT_EQ(slozeni, slozeniPred);
    EXPECT_EQ(o.f->PocetSnimku(), snimky);
    const QImage vOkne = o.f->ObrazOknaNad().convertToFormat(QImage::Format_RGB32);
    const QImage naPlose = plocha->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(vOkne.size(), pred.size());
    int obracenych = 0, cizich = 0, jinak = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb a = pred.pixel(x, y) & 0xFFFFFF, b = vOkne.pixel(x, y) & 0xFFFFFF;
            if (b == (a ^ 0xFFFFFF)) ++obracenych;
            else if (b != a) ++cizich;
            jinak += b != (naPlose.pixel(x, y) & 0xFFFFFF);
        }
    EXPECT_GT(obracenych, 200);
    EXPECT_EQ(cizich, 0);
    // The surface takes the marks of the last paint off before it puts the new ones on; where
    // a dotted stroke meets another, a few of its dots may fall out the other way.
    EXPECT_LE(jinak, 8);
    // The release draws the scene on the surface; the window goes once that is shown.
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, QPoint(sx + w / 4, sy));
    EXPECT_TRUE(Cekani::Dockej([&] { return !o.f->StojiOknoNad(); }));
    EXPECT_GT(o.f->PocetSnimku(), snimky);
    EXPECT_GT(slozeni, slozeniPred);
    // A second gesture stands in the same window again.
    QTest::mousePress(plocha, Qt::LeftButton, {}, QPoint(sx, sy));
    EXPECT_TRUE(o.f->StojiOknoNad());
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, QPoint(sx, sy));
    EXPECT_TRUE(Cekani::Dockej([&] { return !o.f->StojiOknoNad(); }));
    // Part of the surface covered (here a widget over its corner): a window over it would
    // hide what covers it, so the surface shows the marks itself.
    QWidget kryt(plocha->parentWidget());
    kryt.setGeometry(0, 0, 40, 40);
    kryt.show();
    kryt.raise();
    QTest::mousePress(plocha, Qt::LeftButton, {}, QPoint(sx, sy));
    EXPECT_FALSE(o.f->StojiOknoNad());
    const int naPlochu = o.f->PocetPrekryti(), doOkna = o.f->PocetKresleniNad();
    QTest::mouseMove(plocha, QPoint(sx + w / 4, sy));
    EXPECT_TRUE(Cekani::Dockej([&] { return o.f->PocetPrekryti() > naPlochu; }));
    EXPECT_EQ(o.f->PocetKresleniNad(), doOkna);
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, QPoint(sx + w / 4, sy));
}

// In the main window the 3D windows are subwindows of an area, tabbed or not: the window of
// the marks stands over the surface of the subwindow in front (the one clicked into), and not
// over one partly covered by another subwindow.
TEST(PerspektivaGl, TurningMarksWindowInAnAreaOfSubwindows) {
    for (const auto rezim : {QMdiArea::TabbedView, QMdiArea::SubWindowView}) {
        SCOPED_TRACE(rezim == QMdiArea::TabbedView ? "tabs" : "subwindows");
        tOknoPersp o;
        ASSERT_NE(o.f, nullptr);
        QMdiArea mdi;
        mdi.setViewMode(rezim);
        mdi.resize(kW + 80, kH + 120);
        auto *druhe = new QWidget;
        QMdiSubWindow *swDruhe = mdi.addSubWindow(druhe);
        auto *sw = new QMdiSubWindow;
        sw->setWidget(o.f);
        mdi.addSubWindow(sw);
        mdi.show();
        ASSERT_TRUE(Cekani::Ukazano(&mdi));
        sw->setGeometry(0, 0, kW / 2, kH / 2);
        swDruhe->setGeometry(kW / 4, kH / 4, kW / 2, kH / 2);
        mdi.setActiveSubWindow(sw);
        QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(o.f);
        ASSERT_TRUE(Cekani::Dockej([&] { return plocha->isValid(); }));
        Cekani::Obehni();
        const QPoint stred(plocha->width() / 4, plocha->height() / 4);
        QTest::mousePress(plocha, Qt::LeftButton, {}, stred);
        EXPECT_TRUE(o.f->StojiOknoNad());
        EXPECT_EQ(o.f->OblastOknaNad(), QRect(plocha->mapToGlobal(QPoint(0, 0)), plocha->size()));
        QTest::mouseRelease(plocha, Qt::LeftButton, {}, stred);
        EXPECT_TRUE(Cekani::Dockej([&] { return !o.f->StojiOknoNad(); }));
        if (rezim == QMdiArea::SubWindowView) {
            // The other subwindow brought to the front over part of it.
            mdi.setActiveSubWindow(swDruhe);
            QCoreApplication::processEvents();
            QTest::mousePress(plocha, Qt::LeftButton, {}, stred);
            EXPECT_FALSE(o.f->StojiOknoNad());
            QTest::mouseRelease(plocha, Qt::LeftButton, {}, stred);
        }
        // The form goes with its fixture, not with the area.
        sw->setWidget(nullptr);
        o.f->setParent(nullptr);
    }
}

// The marks are taken from the tools' painter routines as strokes: a line, a polygon's
// closed outline, an ellipse and an arc flattened to polylines, each with its pen.
TEST(PerspektivaGl, MarksRecordedAsStrokes) {
    struct {
        const char *co;
        std::function<void(QPainter &)> kresli;
        double sirka;
        bool teckovany, uzavreny;
        QRectF rozsah;
    } pripady[] = {
        {"line", [](QPainter &p) { p.setPen(QPen(Qt::white, 3)); p.drawLine(QPointF(10, 20), QPointF(110, 20)); },
         3, false, false, QRectF(10, 20, 100, 0)},
        {"dotted ellipse", [](QPainter &p) { p.setPen(QPen(Qt::white, 1, Qt::DotLine)); p.drawEllipse(QPointF(50, 50), 40, 40); },
         1, true, true, QRectF(10, 10, 80, 80)},
        {"rectangle", [](QPainter &p) { p.setPen(QPen(Qt::white, 5)); p.drawRect(QRectF(5, 6, 20, 30)); },
         5, false, true, QRectF(5, 6, 20, 30)},
        // A quarter clockwise from twelve o'clock: from the top to the right.
        {"arc", [](QPainter &p) { p.setPen(QPen(Qt::white, 5)); p.drawArc(QRectF(0, 0, 100, 100), 90 * 16, -90 * 16); },
         5, false, false, QRectF(50, 0, 50, 50)},
        {"cosmetic pen", [](QPainter &p) { p.setPen(QPen(Qt::white, 0)); p.drawLine(QPointF(0, 0), QPointF(0, 9)); },
         1, false, false, QRectF(0, 0, 0, 9)},
    };
    for (const auto &c : pripady) {
        const auto tahy = SnimekPodZnackami::ZaznamenejTahy(c.kresli, 200, 100);
        ASSERT_EQ(tahy.size(), 1u) << c.co;
        const auto &t = tahy[0];
        EXPECT_DOUBLE_EQ(t.Sirka, c.sirka) << c.co;
        EXPECT_EQ(t.Teckovany, c.teckovany) << c.co;
        EXPECT_EQ(t.Body.first() == t.Body.last(), c.uzavreny) << c.co;
        const QRectF r = t.Body.boundingRect();
        EXPECT_NEAR(r.left(), c.rozsah.left(), 0.5) << c.co;
        EXPECT_NEAR(r.top(), c.rozsah.top(), 0.5) << c.co;
        EXPECT_NEAR(r.right(), c.rozsah.right(), 0.5) << c.co;
        EXPECT_NEAR(r.bottom(), c.rozsah.bottom(), 0.5) << c.co;
    }
    // Nothing drawn without a pen.
    EXPECT_TRUE(SnimekPodZnackami::ZaznamenejTahy(
                    [](QPainter &p) {
                        p.setPen(Qt::NoPen);
                        p.setBrush(Qt::white);
                        p.drawRect(0, 0, 10, 10);
                    },
                    50, 50)
                    .empty());
}

TEST(PerspektivaGl, ClosingHandsTheViewToTheProject) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    o.f->Parametry()->StredX = 12.5;
    o.f->Parametry()->Otoceni = 33;
    o.p.LastPerspektiva = false;
    o.f->setAttribute(Qt::WA_DeleteOnClose, false);
    o.f->close();
    ASSERT_NE(o.p.LastPerspDataObj, nullptr);
    EXPECT_TRUE(o.p.LastPerspektiva);
    EXPECT_DOUBLE_EQ(o.p.LastPerspDataObj->StredX, 12.5);
    EXPECT_DOUBLE_EQ(o.p.LastPerspDataObj->Otoceni, 33);
}

// A new perspective of a project that never had one starts outside the garden, at the eye
// height of the defaults, looking at it: the first picture shows both trees whole against the
// sky instead of the inside of a trunk. A project that had a perspective starts from it, and
// an empty one from the defaults.
TEST(PerspektivaGl, ANewPerspectiveFirstSeesTheGardenFromOutside) {
    struct {
        const char *co;
        bool stromy, posledni;
    } pripady[] = {{"a garden never seen in perspective", true, false},
                   {"a garden with its last perspective", true, true},
                   {"an empty project", false, false}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
        tProjekt p;
        std::vector<tStromTest *> stromy;
        if (c.stromy)
            for (const QPointF &b : {QPointF(0, 0), QPointF(8, 4)}) {
                auto *st = new tStromTest(&p);
                st->X = b.x();
                st->Y = b.y();
                st->polosirka = 2;
                p.VsechnyPrvky.Add(st);
                stromy.push_back(st);
            }
        if (c.posledni) {
            p.LastPerspDataObj->StredX = 3;
            p.LastPerspDataObj->StredY = -40;
            p.LastPerspDataObj->Otoceni = 10;
        }
        TZobrazeniForm *plan = ZobrazeniForm::VytvorOkno(&p);
        PosliPrikaz(plan, pkNoveOknoPerspektiva);
        auto *f = dynamic_cast<TZobrazeniPerspForm *>(p.Okna().back());
        ASSERT_NE(f, nullptr);
        f->resize(kW + 19, kH + 18);
        f->show();
        ASSERT_TRUE(Cekani::Ukazano(f));
        const tParPerspektivaObj &par = *f->Parametry();
        EXPECT_DOUBLE_EQ(par.StredZ, 1.8);
        EXPECT_DOUBLE_EQ(par.SklonPohledu(), 0);
        if (c.posledni || !c.stromy) {
            const tParPerspektiva0Obj v;
            EXPECT_DOUBLE_EQ(par.StredX, c.posledni ? 3 : v.StredX);
            EXPECT_DOUBLE_EQ(par.StredY, c.posledni ? -40 : v.StredY);
            EXPECT_DOUBLE_EQ(par.Otoceni, c.posledni ? 10 : v.Otoceni);
        } else {
            // Outside the garden, south of it, looking north along its middle.
            EXPECT_LT(par.StredY, -10);
            EXPECT_DOUBLE_EQ(par.StredX, 4);
            EXPECT_DOUBLE_EQ(par.Otoceni, 0);
            QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(f);
            ASSERT_NE(plocha, nullptr);
            const QImage o = plocha->grabFramebuffer();
            ASSERT_FALSE(o.isNull());
            const int w = o.width(), h = o.height();
            TColor zeme = 0, nebe = 0;
            p.DejBarvyZemeANebe(false, zeme, nebe);
            const QColor list = NaQColor(Barva::Paleta[57]);
            // Each crown's middle lies in the picture and shows the crown.
            for (tStromTest *st : stromy) {
                const QPointF b = RucniPrumet(par, st->X, st->Y, 7.5, w, h);
                SCOPED_TRACE(::testing::Message() << "tree at " << st->X << "," << st->Y << ": " << b.x() << "," << b.y());
                ASSERT_TRUE(QRectF(0, 0, w, h).contains(b));
                const QColor px = o.pixelColor(int(b.x()), h - 1 - int(b.y()));
                EXPECT_FALSE(Blizka(px, NaQColor(nebe), 8));
                EXPECT_FALSE(Blizka(px, NaQColor(zeme), 8));
                EXPECT_GE(px.green(), int(list.green() * 0.4) - 1);
                EXPECT_LE(px.green(), list.green() + 1);
            }
            // The sky above the garden at the picture's top corners, the ground at its foot.
            EXPECT_TRUE(Blizka(o.pixelColor(2, 2), NaQColor(nebe)));
            EXPECT_TRUE(Blizka(o.pixelColor(w - 3, 2), NaQColor(nebe)));
            EXPECT_TRUE(Blizka(o.pixelColor(w / 2, h - 3), NaQColor(zeme)));
        }
        delete f;
        delete plan;
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
}

// A garden beside an underlay 400 m away, the plan window showing the garden: a new
// perspective looks at the garden from outside it, both trees whole in the first picture,
// not at the middle of the garden and the underlay, where the garden is a speck.
TEST(PerspektivaGl, ANewPerspectiveLooksAtWhatThePlanShows) {
    tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    tProjekt p;
    p.Stiny.Akt = false;
    std::vector<tStromTest *> stromy;
    for (const QPointF &b : {QPointF(0, 0), QPointF(8, 4), QPointF(400, 420)}) {
        auto *st = new tStromTest(&p);
        st->X = b.x();
        st->Y = b.y();
        st->polosirka = 2;
        p.VsechnyPrvky.Add(st);
        st->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        stromy.push_back(st);
    }
    tStromTest *daleko = stromy.back();
    stromy.pop_back();
    std::unique_ptr<TZobrazeniForm> plan(ZobrazeniForm::VytvorOkno(&p));
    plan->resize(600, 400);
    plan->show();
    ASSERT_TRUE(Cekani::Ukazano(plan.get()));
    // The user brings the garden's two trees into the plan's view.
    for (tStromTest *st : stromy) p.Vyber.Add(st, false);
    PosliPrikaz(plan.get(), pkUkazVybrane);
    ASSERT_EVENTUALLY(plan->Platno().LimX1 < 0 && plan->Platno().LimX2 > 8 && plan->Platno().LimX2 < daleko->X);
    p.Deselect(plan.get());
    PosliPrikaz(plan.get(), pkNoveOknoPerspektiva);
    auto *f = dynamic_cast<TZobrazeniPerspForm *>(p.Okna().back());
    ASSERT_NE(f, nullptr);
    std::unique_ptr<TZobrazeniPerspForm> zavrit(f);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->resize(kW + 19, kH + 18);
    f->show();
    ASSERT_TRUE(Cekani::Ukazano(f));
    Cekani::Obehni();
    const tParPerspektivaObj &par = *f->Parametry();
    QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(f);
    ASSERT_NE(plocha, nullptr);
    const QImage o = plocha->grabFramebuffer();
    ASSERT_FALSE(o.isNull());
    const int w = o.width(), h = o.height();
    TColor zeme = 0, nebe = 0;
    p.DejBarvyZemeANebe(false, zeme, nebe);
    // Each crown's middle lies in the picture and shows the crown, larger than a speck: its
    // half-width of 2 m spans pixels across.
    for (tStromTest *st : stromy) {
        const QPointF b = RucniPrumet(par, st->X, st->Y, 7.5, w, h);
        SCOPED_TRACE(::testing::Message() << "tree at " << st->X << "," << st->Y << ": " << b.x() << "," << b.y());
        ASSERT_TRUE(QRectF(0, 0, w, h).contains(b));
        const QPointF kraj = RucniPrumet(par, st->X + 2, st->Y, 7.5, w, h);
        EXPECT_GT(std::abs(kraj.x() - b.x()), 8);
        const QColor px = o.pixelColor(int(b.x()), h - 1 - int(b.y()));
        EXPECT_FALSE(Blizka(px, NaQColor(nebe), 8));
        EXPECT_FALSE(Blizka(px, NaQColor(zeme), 8));
    }
    p.OdeberOkno(f);
}

TEST(PerspektivaGl, FailingPaintStopsDrawingAndReportsOnce) {
    tZaznamDialogu dialogy;
    tPanelyAktivnihoOkna panely;
    IHlavniOknoPlanu *stare = ZobrazeniForm::NastavHlavniOkno(&panely);
    struct tVrat {
        IHlavniOknoPlanu *s;
        ~tVrat() { ZobrazeniForm::NastavHlavniOkno(s); }
    } vrat{stare};
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    auto *s = new tStromTest(&o.p);
    s->vyhodit = true;
    o.p.VsechnyPrvky.Add(s);
    ZobrazeniPerspForm::Plocha(o.f)->grabFramebuffer();
    EXPECT_TRUE(o.f->ChybaPriKresleni());
    Cekani::Obehni();
    ZobrazeniPerspForm::Plocha(o.f)->grabFramebuffer();
    Cekani::Obehni();
    int zprav = 0;
    for (const auto &z : dialogy.zaznamy)
        if (z.text.contains(QStringLiteral("strom nelze nakreslit"))) ++zprav;
    EXPECT_EQ(zprav, 1);
    EXPECT_EQ(o.f->TextStavu(), QStringLiteral("Chyba - okno zavřete"));
    // Said in the information pane's layer line; the coordinates pane keeps no such text.
    EXPECT_EQ(panely.vrstva, QStringLiteral("Chyba - okno zavřete"));
    EXPECT_NE(panely.souradnice, QStringLiteral("Chyba - okno zavřete"));
    o.p.VsechnyPrvky.FreeObjectsAndClear();
}

TEST(PerspektivaGl, OpenGlInformation) {
    // Without a description the dialog only says where to find one.
    {
        TOpenGLInfoForm f;
        f.show();
        EXPECT_TRUE(f.GroupBox1->isHidden());
        EXPECT_FALSE(f.ChybaGL->isHidden());
        EXPECT_TRUE(f.ChybaGL->text().startsWith(QStringLiteral("Informace o OpenGL nejsou nyní k dispozici")));
        const QStringList chyby = KontrolaOken::NevejdeSe(&f) + KontrolaOken::UrizleTexty(&f);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
    }
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    ZobrazeniPerspForm::Plocha(o.f)->grabFramebuffer();
    TOpenGLInfoForm f;
    f.Nastav(o.f->OpenGlInfo());
    f.show();
    EXPECT_FALSE(f.GroupBox1->isHidden());
    EXPECT_EQ(f.eRenderer->text(), o.f->OpenGlInfo().Renderer);
    EXPECT_EQ(f.eDepthBit->text(), QStringLiteral("24 b"));
    EXPECT_EQ(f.eStencilBit->text(), QStringLiteral("8 b"));
    // Mesa's llvmpipe is a software renderer.
    EXPECT_EQ(f.eZpusob->currentText(), QStringLiteral("softwarově (pomalejší)"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Informace o OpenGL zobrazení"));
    // Filled, the dialog still fits a screen of 1280 x 800 and reads whole.
    const QStringList chyby = KontrolaOken::NevejdeSe(&f) + KontrolaOken::UrizleTexty(&f);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// A perspective window goes into the project file with the whole camera (fog and background
// photograph too) and comes back as a perspective window whose record is the same bytes, on
// its own and inside the project.
// The commands reach their dialogs: 1091 describes a 3D window's context and in a plan window
// only says that there is none; 1053 opens the shadow settings from either.
TEST(PerspektivaGl, ShadowsAndOpenGlInformationCommands) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    ZobrazeniPerspForm::Plocha(o.f)->grabFramebuffer();
    struct {
        const char *co;
        bool persp;
        tKodPrikazu kod;
        QString titulek;
        int popis;  // 1091: 1 the context described, 0 the "not available" text
    } pripady[] = {
        {"1091 in the perspective", true, pkInfoOpenGL, QStringLiteral("Informace o OpenGL zobrazení"), 1},
        {"1091 in a plan", false, pkInfoOpenGL, QStringLiteral("Informace o OpenGL zobrazení"), 0},
        {"1053 in the perspective", true, pkStiny, QStringLiteral("Nastavení stínů"), -1},
        {"1053 in a plan", false, pkStiny, QStringLiteral("Nastavení stínů"), -1},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        QString titulek;
        int popis = -1;
        QString renderer;
        QObject odpovedKola2;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola2, [&] {
            QWidget *d = QApplication::activeModalWidget();
            if (!d) return;
            titulek = d->windowTitle();
            if (auto *i = dynamic_cast<TOpenGLInfoForm *>(d)) {
                popis = i->GroupBox1->isHidden() ? 0 : 1;
                if (popis == 0) EXPECT_TRUE(i->ChybaGL->text().startsWith(QStringLiteral("Informace o OpenGL nejsou nyní k dispozici")));
                renderer = i->eRenderer->text();
            }
            if (auto *q = qobject_cast<QDialog *>(d)) q->reject();
        });
        PosliPrikaz(c.persp ? static_cast<IFormularOkna *>(o.f) : o.plan, c.kod);
        EXPECT_EQ(titulek, c.titulek);
        EXPECT_EQ(popis, c.popis);
        if (c.popis == 1) EXPECT_EQ(renderer, o.f->OpenGlInfo().Renderer);
    }
}

TEST(PerspektivaGl, SavedWithTheProjectAndReopenedByteForByte) {
    // The project's own records, made with the project.
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        zaznamy;
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    tParPerspektivaObj &par = *o.f->Parametry();
    par.StredX = 12.25;
    par.StredY = -7.5;
    par.StredZ = 3.4;
    par.VyskaDleTerenu = false;
    par.Otoceni = 212;
    par.SetHorizont(35);
    par.SetSklonPohledu(12);
    par.SetZornyUhel(75);
    par.MlhaObj->Zapnuta = true;
    par.MlhaObj->Hustota = 17;
    par.Fotografie->Zapnuta = true;
    par.Fotografie->Soubor = QStringLiteral("zahrada.jpg");
    par.Fotografie->ZornyUhel = 48;
    const tTvurceOken &t = SouborProjektu::TvurceOken();
    ASSERT_TRUE(t.Kod && t.Put && t.Get);
    EXPECT_EQ(t.Kod(o.f), kKodOknaPerspektiva);
    TMemoryStream s;
    t.Put(o.f, s);
    s.Seek(0, tSeekOrigin::soBeginning);
    auto *nove = dynamic_cast<TZobrazeniPerspForm *>(t.Get(&o.p, kKodOknaPerspektiva, s));
    ASSERT_NE(nove, nullptr);
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(nove->Okno().Info.fTypOkna, toPerspektiva);
    const tParPerspektivaObj &np = *nove->Parametry();
    EXPECT_DOUBLE_EQ(np.StredX, 12.25);
    EXPECT_DOUBLE_EQ(np.StredY, -7.5);
    EXPECT_DOUBLE_EQ(np.StredZ, 3.4);
    EXPECT_FALSE(np.VyskaDleTerenu);
    EXPECT_DOUBLE_EQ(np.Otoceni, 212);
    EXPECT_DOUBLE_EQ(np.Horizont(), 35);
    EXPECT_DOUBLE_EQ(np.SklonPohledu(), 12);
    EXPECT_DOUBLE_EQ(np.ZornyUhel(), 75);
    EXPECT_TRUE(np.MlhaObj->Zapnuta);
    EXPECT_EQ(np.MlhaObj->Hustota, 17);
    EXPECT_TRUE(np.Fotografie->Zapnuta);
    EXPECT_EQ(np.Fotografie->Soubor, QStringLiteral("zahrada.jpg"));
    EXPECT_DOUBLE_EQ(np.Fotografie->ZornyUhel, 48);
    TMemoryStream znovu;
    t.Put(nove, znovu);
    EXPECT_EQ(znovu.Data(), s.Data());
    // The reopened window draws its scene and its keys move its own camera.
    nove->resize(kW + 19, kH + 18);
    nove->show();
    ASSERT_TRUE(Cekani::Ukazano(nove));
    ZobrazeniPerspForm::Plocha(nove)->grabFramebuffer();
    EXPECT_GT(nove->PocetSnimku(), 0);
    QTest::keyClick(nove, Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(nove->Parametry()->StredZ, 4.4);
    EXPECT_DOUBLE_EQ(par.StredZ, 3.4);
    delete nove;

    // The whole project: written and read into a fresh one.
    TMemoryStream projekt;
    o.p.Put(projekt);
    projekt.Seek(0, tSeekOrigin::soBeginning);
    tProjekt q;
    q.Get(projekt, false);
    TZobrazeniPerspForm *precteny = nullptr;
    for (IFormularOkna *w : q.Okna())
        if (auto *pf = dynamic_cast<TZobrazeniPerspForm *>(w)) precteny = pf;
    ASSERT_NE(precteny, nullptr);
    EXPECT_DOUBLE_EQ(precteny->Parametry()->Otoceni, 212);
    // The window's record inside the project file is the one it was written with.
    TMemoryStream puvodni, zProjektu;
    t.Put(o.f, puvodni);
    t.Put(precteny, zProjektu);
    EXPECT_EQ(zProjektu.Data(), puvodni.Data());
    const std::vector<IFormularOkna *> okna(q.Okna().begin(), q.Okna().end());
    for (IFormularOkna *w : okna) delete dynamic_cast<QWidget *>(w);
}

TEST(PerspektivaGl, F8EditsTheWindowsViewWithinItsLimits) {
    tOknoPersp o;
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
            auto *d = qobject_cast<TPohledPerspektivaForm *>(QApplication::activeModalWidget());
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
    bool videl = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TPohledPerspektivaForm *>(QApplication::activeModalWidget());
        if (!d) return;
        videl = true;
        EXPECT_FALSE(d->eJmeno->isEnabled());
        d->Frame->eZornyUhel->setText(QStringLiteral("150"));
        d->Frame->eOtoceni->setText(QStringLiteral("-90"));
        d->OK->click();
    });
    PosliPrikaz(o.f, pkNastaveni3D);
    DialogyProjektu::Nastav(predchozi);
    ASSERT_TRUE(videl) << "no view dialog";
    EXPECT_DOUBLE_EQ(o.f->Parametry()->ZornyUhel(), 120);
    EXPECT_DOUBLE_EQ(o.f->Parametry()->Otoceni, 270);
}

// A tree model not yet grown does not hold up the window's frame: the frame shows the drawing's
// fallback (the plain crown here) at once, the individual grows on a worker and a far tree's
// snapshot is rendered after the frame, and the window paints itself again with the model once
// it is in. Frames painted meanwhile start no second growth.
TEST(PerspektivaGl, TreeModelGrownAfterTheFrameThatAskedForIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString slozka = dir.path() + QStringLiteral("/");
    tModelyASnimkyTestu cache(slozka);
    const tDrevina d = DrevinaSModelem(slozka);
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    QOpenGLWidget *plocha = ZobrazeniPerspForm::Plocha(o.f);
    ASSERT_NE(plocha, nullptr);
    o.p.Vykres.PodkladTyp = 0;
    o.p.Stiny.Akt = false;
    o.p.Vykres.KreslitSolitery = kr_Stinovane;
    tParPerspektivaObj &par = *o.f->Parametry();
    par.VyskaDleTerenu = false;
    par.StredX = 0, par.StredY = -20, par.Otoceni = 0;
    auto *strom = new tModelovyStromTest(&o.p);
    strom->d = &d;
    o.p.VsechnyPrvky.Add(strom);
    // Whatever the frame could not wait for is in and the window has painted with it.
    const auto pockej = [&] {
        for (int i = 0; i < 6; ++i) {
            if (!ModelyStromu::PockejNaPripravu(Cekani::kMez)) return false;
            Cekani::Obehni();
            if (ModelyStromu::PocetPripravovanych() == 0) return true;
        }
        return false;
    };
    const auto barvy = [](const QImage &obr, const QColor &c) {
        int n = 0;
        for (int y = 0; y < obr.height(); ++y)
            for (int x = 0; x < obr.width(); ++x) n += Blizka(obr.pixelColor(x, y), c, 2);
        return n;
    };
    const QColor kura = NaQColor(Barva::Paleta[40]);

    strom->zpusob = kr_Stinovane;
    const QImage koruna = plocha->grabFramebuffer();
    strom->zpusob = kr_3dModely;
    const struct {
        const char *co;
        int32_t snimkyDo;
    } pripady[] = {{"near: the full model", 0}, {"far: the model's snapshot", 100000}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        tModelyASnimkyTestu::Vyprazdni();
        QDir(slozka + QStringLiteral("Modely-c/")).removeRecursively();
        QDir(slozka + QStringLiteral("Snimky-c/")).removeRecursively();
        ConfigDat::Config().SnimkyMistoModeluOdVelikosti = c.snimkyDo;
        ConfigDat::Config().StinovaneMistoModeluOdVelikosti = 0;
        const int pred = o.f->PocetSnimku();
        EXPECT_EQ(plocha->grabFramebuffer(), koruna);
        EXPECT_EQ(plocha->grabFramebuffer(), koruna);
        EXPECT_EQ(ModelyStromu::JedinecCache().Pocet(), 0);
        EXPECT_EQ(ModelyStromu::JedinecCache().PocetPripravovanych(), 1);
        EXPECT_EQ(ModelStromuSnimky::SnimkyCache().Pocet(), 0);
        const int poDvou = o.f->PocetSnimku();
        EXPECT_EQ(poDvou, pred + 2);
        ASSERT_TRUE(pockej());
        // Painted again by itself, with the model: its branches in the bark colour.
        EXPECT_GT(o.f->PocetSnimku(), poDvou);
        EXPECT_EQ(ModelyStromu::JedinecCache().Pocet(), 1);
        EXPECT_EQ(ModelStromuSnimky::SnimkyCache().Pocet(), c.snimkyDo > 0 ? 1 : 0);
        const QImage model = plocha->grabFramebuffer();
        EXPECT_NE(model, koruna);
        EXPECT_EQ(barvy(koruna, kura), 0);
        if (c.snimkyDo == 0) {
            EXPECT_GT(barvy(model, kura), 5);
            continue;
        }
        // The snapshot's picture, kept in its file, is what the billboard shows.
        QSet<QRgb> barvySnimku;
        for (QDirIterator it(slozka + QStringLiteral("Snimky-c/"), {QStringLiteral("*.dat")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            tModelStromuSnimek sn;
            ASSERT_TRUE(sn.NactiZeSouboru(it.next()));
            for (int y = 0; y < sn.fObrazek.height(); ++y)
                for (int x = 0; x < sn.fObrazek.width(); ++x)
                    if (qAlpha(sn.fObrazek.pixel(x, y)) > 128) barvySnimku.insert(sn.fObrazek.pixel(x, y) & 0xFFFFFF);
        }
        int zeSnimku = 0;
        for (int y = 0; y < model.height(); ++y)
            for (int x = 0; x < model.width(); ++x)
                zeSnimku += model.pixel(x, y) != koruna.pixel(x, y) && barvySnimku.contains(model.pixel(x, y) & 0xFFFFFF);
        EXPECT_GT(zeSnimku, 30);
    }

    // A crown outline that gives no model fails once on its worker; the frames after it draw the
    // fallback without waiting for anything.
    tModelyASnimkyTestu::Vyprazdni();
    ConfigDat::Config().SnimkyMistoModeluOdVelikosti = 0;
    tDrevina bezKoruny = d;
    bezKoruny.Cha.Koruna = tTvar{};
    strom->d = &bezKoruny;
    strom->zpusob = kr_Stinovane;
    const QImage nic = plocha->grabFramebuffer();
    strom->zpusob = kr_3dModely;
    EXPECT_EQ(plocha->grabFramebuffer(), nic);
    ASSERT_TRUE(pockej());
    EXPECT_EQ(ModelyStromu::JedinecCache().Pocet(), 0);
    EXPECT_EQ(plocha->grabFramebuffer(), nic);
    EXPECT_EQ(ModelyStromu::JedinecCache().PocetPripravovanych(), 0);
    EXPECT_EQ(ModelyStromu::PocetPripravovanych(), 0);
    strom->d = &d;
}

// A paint event the window did not ask for (Qt repaints what lies under a window that painted,
// or beside a status line that changed) shows the kept frame; a change of the scene, a new size
// and taking the frame draw the scene again.
TEST(PerspektivaGl, PaintsNotAskedForShowTheKeptFrame) {
    tOknoPersp o;
    ASSERT_NE(o.f, nullptr);
    Snimek3D::tPlocha *plocha = ZobrazeniPerspForm::Plocha(o.f);
    ASSERT_NE(plocha, nullptr);
    const QImage puvodni = plocha->grabFramebuffer();
    Cekani::Obehni();
    const struct {
        const char *co;
        std::function<void()> udelej;
        bool kresli;
    } pripady[] = {
        {"a paint event from Qt", [&] { plocha->repaint(); }, false},
        {"the window's own update", [&] { plocha->update(); }, false},
        {"the scene changed", [&] { o.f->Prekresli(); }, true},
        {"a new size", [&] { o.f->resize(o.f->size() + QSize(6, 4)); }, true},
        {"the frame taken", [&] { (void)plocha->grabFramebuffer(); }, true},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        const int pred = o.f->PocetSnimku();
        c.udelej();
        Cekani::Obehni();
        plocha->repaint();
        if (c.kresli) EXPECT_GT(o.f->PocetSnimku(), pred);
        else EXPECT_EQ(o.f->PocetSnimku(), pred);
    }
    // The kept frame is the scene's: sky above, ground below.
    const QImage posledni = plocha->grabFramebuffer();
    EXPECT_EQ(posledni.pixelColor(posledni.width() / 2, 5), puvodni.pixelColor(puvodni.width() / 2, 5));
}

namespace {

// A surface that in the middle of its paint renders a picture on an off-screen object of its
// own (as a tree's snapshot is rendered inside a 3D window's frame) and then paints its right
// half green, which must land in the surface's own framebuffer beside the blue left half.
class tPlochaSVnorenymObrazkem : public QOpenGLWidget {
public:
    std::function<void()> Vnorene;
    GLint FramebufferPo = -1;
    GLuint VlastniFramebuffer = 0;
    QOpenGLContext *KontextPo = nullptr;

protected:
    void paintGL() override {
        const int w = int(width() * devicePixelRatioF()), h = int(height() * devicePixelRatioF());
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (Vnorene) Vnorene();
        KontextPo = QOpenGLContext::currentContext();
        glGetIntegerv(0x8CA6 /* GL_FRAMEBUFFER_BINDING */, &FramebufferPo);
        VlastniFramebuffer = defaultFramebufferObject();
        glViewport(0, 0, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(w / 2, 0, w - w / 2, h);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
};

// Red drawn on an off-screen object of its own, read back and checked.
void CervenyObrazekMimoPlochu() {
    tObjektOpengl o(8, 8, false, true, false);
    ASSERT_TRUE(o.Pripraveno());
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    QImage i;
    o.StahniVysledekRgba(i, false);
    EXPECT_EQ(i.pixelColor(4, 4), QColor(255, 0, 0));
}

} // namespace

// An off-screen picture made and released during a surface's paint gives the surface its
// context back bound to the surface's own framebuffer: what it draws afterwards is in its
// frame, not in the default framebuffer of the context's surface, which nobody shows.
TEST(PerspektivaGl, OffScreenPictureInsideAPaintGivesTheSurfaceItsFramebufferBack) {
    const struct {
        const char *co;
        std::function<void()> vnorene;
    } pripady[] = {
        {"one object", [] { CervenyObrazekMimoPlochu(); }},
        {"an object inside another",
         [] {
             tObjektOpengl vnejsi(8, 8, false, true, false);
             CervenyObrazekMimoPlochu();
             // The outer object draws on into its own buffer.
             glClearColor(1, 1, 0, 1);
             glClear(GL_COLOR_BUFFER_BIT);
             QImage i;
             vnejsi.StahniVysledekRgba(i, false);
             EXPECT_EQ(i.pixelColor(4, 4), QColor(255, 255, 0));
         }},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        tPlochaSVnorenymObrazkem w;
        w.setFormat(D3::FormatPovrchu(true));
        w.resize(40, 20);
        w.show();
        for (int i = 0; i < 100 && !w.isValid(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(w.isValid());
        w.Vnorene = c.vnorene;
        const QImage o = w.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(o.isNull());
        EXPECT_EQ(w.KontextPo, w.context());
        EXPECT_EQ(GLuint(w.FramebufferPo), w.VlastniFramebuffer);
        const int y = o.height() / 2;
        EXPECT_EQ(o.pixelColor(o.width() / 4, y), QColor(0, 0, 255));
        EXPECT_EQ(o.pixelColor(o.width() * 3 / 4, y), QColor(0, 255, 0));
    }
}

namespace {

// The main window's status line as a label whose text changes with every frame (as the frame
// time does); the test lays it over the top of the drawing area, in the window whose surface
// Qt composes.
class tHlavniOknoSeStavem : public IHlavniOknoPlanu {
public:
    void PridejOknoVykresu(TZobrazeniForm *) override {}
    void OdeberOknoVykresu(TZobrazeniForm *) override {}
    void UkazSouradnice(const QString &text) override {
        Posledni = text;
        if (Stav) Stav->setText(QStringLiteral("%1 #%2").arg(text).arg(++fPocet));
    }
    QString Posledni;
    QLabel *Stav = nullptr;

private:
    int fPocet = 0;
};

// Records the parts of a window that its widgets other than the OpenGL surface paint.
class tMalbyVOkne : public QObject {
public:
    tMalbyVOkne(QWidget *okno, QWidget *plocha) : fOkno(okno), fPlocha(plocha) { qApp->installEventFilter(this); }
    ~tMalbyVOkne() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType() || o == fPlocha) return false;
        auto *w = static_cast<QWidget *>(o);
        if (w == fOkno || fOkno->isAncestorOf(w))
            Oblasti.push_back(static_cast<QPaintEvent *>(e)->rect().translated(w->mapTo(fOkno, QPoint(0, 0))));
        return false;
    }
    std::vector<QRect> Oblasti;

private:
    QWidget *fOkno, *fPlocha;
};

} // namespace

// A change of the scene costs Qt one composition of the whole window, the frame and the status
// line that shows its time together; at a second one a software renderer spent as long again.
// A widget repainted over the drawing area draws no new scene (it made Qt paint the paint box
// under the surface, which asked for the scene again: frames without end). Only the status
// line is painted with the frame: when the surface was marked for a paint, Qt painted anew
// all under its rectangle and uploaded it for the composition; the screen still shows each
// new frame. A hidden window draws nothing until it is shown.
TEST(PerspektivaGl, AChangedSceneIsComposedOnceWithItsStatusLine) {
    const struct {
        const char *co;
        decltype(pkNoveOknoPerspektiva) prikaz;
    } okna[] = {{"perspective", pkNoveOknoPerspektiva}, {"axonometry", pkNoveOknoAxonometrie}};
    for (const auto &c : okna) {
        SCOPED_TRACE(c.co);
        tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
        tHlavniOknoSeStavem hlavni;
        IHlavniOknoPlanu *stare = ZobrazeniForm::NastavHlavniOkno(&hlavni);
        {
            tProjekt p;
            std::unique_ptr<TZobrazeniForm> plan(ZobrazeniForm::VytvorOkno(&p));
            PosliPrikaz(plan.get(), c.prikaz);
            std::unique_ptr<TZobrazeniForm> f(dynamic_cast<TZobrazeniForm *>(p.Okna().back()));
            ASSERT_TRUE(f && f.get() != plan.get());
            auto *persp = dynamic_cast<TZobrazeniPerspForm *>(f.get());
            auto *axon = dynamic_cast<TZobrazeniAxonForm *>(f.get());
            Snimek3D::tPlocha *plocha = persp ? ZobrazeniPerspForm::Plocha(persp) : ZobrazeniAxonForm::Plocha(axon);
            ASSERT_NE(plocha, nullptr);
            const auto snimku = [&] { return persp ? persp->PocetSnimku() : axon->PocetSnimku(); };
            const auto textStavu = [&] { return persp ? persp->TextStavu() : axon->TextStavu(); };
            f->resize(kW + 19, kH + 18);
            QLabel stav(f.get());
            stav.setGeometry(0, 0, 300, 16);
            hlavni.Stav = &stav;
            f->show();
            ASSERT_TRUE(Cekani::Ukazano(f.get()));
            // The first frame of the shown window is drawn before anything is counted.
            ASSERT_EVENTUALLY(snimku() > 0);
            Cekani::Obehni();
            int slozeni = 0;
            QObject::connect(plocha, &QOpenGLWidget::aboutToCompose, plocha, [&] { ++slozeni; });
            // What the window's widgets other than the surface paint, in the window's coordinates.
            tMalbyVOkne malby(f.get(), plocha);
            QColor predchozi;
            for (int krok = 0; krok < 3; ++krok) {
                SCOPED_TRACE(krok);
                // The sky's and the ground's colours change with every step, so a composition
                // that showed the last frame again would be seen on the screen.
                const TAlphaColor barva = krok % 2 ? 0xFF2040C0u : 0xFFC04020u;
                p.Vykres.OblohaTyp = 0;
                p.Vykres.OblohaBarvaBgra = p.Vykres.PodkladLetoBarvaBgra = p.Vykres.PodkladZimaBarvaBgra = barva;
                slozeni = 0;
                malby.Oblasti.clear();
                const int pred = snimku();
                f->Prekresli();
                // Once the frame has been composed, and whatever it posted has run: one frame, one composition.
                EXPECT_EVENTUALLY(snimku() > pred && slozeni > 0);
                Cekani::Obehni();
                EXPECT_EQ(snimku(), pred + 1);
                EXPECT_EQ(slozeni, 1);
                EXPECT_EQ(hlavni.Posledni, textStavu());
                EXPECT_TRUE(stav.text().startsWith(textStavu())) << stav.text().toStdString();
                // Only the status line is painted with the frame: the widgets under the surface
                // are not painted again, nor uploaded to be composed with it.
                for (const QRect &r : malby.Oblasti)
                    EXPECT_TRUE(stav.geometry().contains(r))
                        << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
                // The screen shows the new frame (the window's pixels as Qt composed them).
                const QPoint bod = plocha->mapTo(f.get(), QPoint(plocha->width() / 2, plocha->height() / 3));
                const QImage naObrazovce = f->screen()->grabWindow(f->winId()).toImage();
                ASSERT_FALSE(naObrazovce.isNull());
                const QColor ukazano = naObrazovce.pixelColor(bod);
                const int poGrab = snimku();
                const QColor snimek =
                    plocha->grabFramebuffer().pixelColor(plocha->width() / 2, plocha->height() / 3);
                EXPECT_EQ(snimku(), poGrab + 1) << "the frame is taken anew";
                EXPECT_EQ(ukazano.rgb(), snimek.rgb());
                if (krok) EXPECT_NE(snimek.rgb(), predchozi.rgb()) << "the background's colour shows in the frame";
                predchozi = snimek;
            }
            // A hidden window draws nothing, and the change shows when the window does.
            f->hide();
            Cekani::Obehni();
            const int pred = snimku();
            f->Prekresli();
            Cekani::Obehni();
            EXPECT_EQ(snimku(), pred);
            f->show();
            ASSERT_TRUE(Cekani::Ukazano(f.get()));
            EXPECT_EVENTUALLY(snimku() > pred);
            Cekani::Obehni();
            EXPECT_EQ(snimku(), pred + 1);
            hlavni.Stav = nullptr;
        }
        ZobrazeniForm::NastavHlavniOkno(stare);
    }
}
