// The terrain in 3D on real pixels (Mesa): faces coloured through the height scale, side walls
// at the boundary only and facing out, the cut face of a section, areas draped onto the
// triangles, and the scene's terrain pass.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "canvas/DynAxy.h"
#include "common/RozdilObrazu.h"
#include "canvas/Grafika.h"
#include "core/Barva.h"
#include "elements/landscape/Komunikace.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/D3Teren.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/gl/PrijemcePloch.h"
#include "canvas/textury/ZachytGeometrie.h"
#include "common/Registrovano.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Par3D.h"
#include "project/Scena3D.h"
#include "terrain3d/TerenKresleniGL.h"
#include "terrain3d/TerenTestPomocne.h"

namespace {
constexpr int kPx = 100;  // the picture is kPx x kPx pixels over the plan square 0..10 m

// A square 0..10 m split into four triangles about a raised centre; nothing but the faces shown.
struct tCtyriTrojuhelniky : tTestTeren {
    tBodTerenu *A, *B, *C, *D, *E;
    explicit tCtyriTrojuhelniky(double zE = 3) {
        A = Bod(0, 0, 0);
        B = Bod(10, 0, 1);
        C = Bod(10, 10, 2);
        D = Bod(0, 10, 0.5);
        E = Bod(5, 5, zE);
        for (auto [p, q] : {std::pair{A, B}, {B, C}, {C, D}, {D, A}, {A, E}, {B, E}, {C, E}, {D, E}}) Usecka(p, q);
        tTerenZobrazit z;
        z.ZobrazitPrvkyVykresu = false;
        z.ZobrazitBody = z.ZobrazitUsecky = z.ZobrazitPricky = z.ZobrazitVrstevnice = z.ZobrazitMrizku = false;
        z.ZobrazitPrechody = true;
        teren->Zobrazit3D = z;
        teren->ZjistiMeze();
        teren->PripravPaletuTerenu(teren->BarvyListy, nullptr, nullptr, nullptr, teren->TexturaTerenu);
        teren->SpocitejSousedy(true);
        teren->SeradTrojuhelniky();
    }
    double Vyska(double x, double y) {
        bool chyba = false;
        const double z = teren->ZjistiVysku(nullptr, false, chyba, x, y);
        return chyba ? NAN : z;
    }
};

// An off-screen picture with a fixed camera; lighting off, so colours come out as drawn.
struct tObraz {
    tObjektOpengl gl{kPx, kPx, true, true, false};
    tPlatno kde;
    explicit tObraz(tProjekt *p) {
        EXPECT_TRUE(gl.Pripraveno());
        kde.Projekt = p;
        kde.Co = tZobrazitCasti(1u << zc3D);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 10, 0, 10, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        Vymaz();
    }
    static void Vymaz() {
        glClearColor(1, 0, 0, 1);
        glClearDepth(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Looking straight down: plan x right, plan y up, the height toward the eye.
    static void ShoraDolu() {
        glLoadIdentity();
        glRotated(90, 1, 0, 0);
    }
    QImage Pixely() {
        QImage o;
        gl.StahniVysledekRgba(o, false);
        return o;
    }
    // The height drawn at pixel (i, j) from the bottom left when looking down; NaN where
    // nothing was drawn.
    static double Hloubka(int i, int j) {
        float d = 1;
        glReadPixels(i, j, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
        return d >= 1.0f ? NAN : 100 * (1 - 2 * double(d));
    }
    static double Stred(int i) { return (i + 0.5) * 10.0 / kPx; }
};

bool JePozadi(const QColor &c) { return c == QColor(255, 0, 0); }

bool JeBarvaSten(const QColor &c) {
    return std::abs(c.red() - 0xAF) <= 2 && std::abs(c.green() - 0xAF) <= 2 && std::abs(c.blue() - 0x14) <= 2;
}

// The colour the 1D scale gives at texture coordinate s (linear filtering, clamped).
QColor BarvaStupnice(const std::array<TColor, 256> &t, double s) {
    const double u = std::clamp(s * 256 - 0.5, 0.0, 255.0);
    const int i = int(std::floor(u));
    const int j = std::min(i + 1, 255);
    const double f = u - i;
    const auto kanal = [&](int k) {
        const double a = (t[size_t(i)] >> (8 * k)) & 0xFF, b = (t[size_t(j)] >> (8 * k)) & 0xFF;
        return int(std::lround(a + f * (b - a)));
    };
    return QColor(kanal(0), kanal(1), kanal(2));
}

tmglDynAxyz_D Obrys(const std::vector<std::pair<double, double>> &body) {
    tmglDynAxyz_D o;
    for (auto [x, y] : body) o.PridejXYZ(x, y, 0);
    return o;
}
} // namespace

TEST(TerenGl, FacesTakeTheirColourFromTheHeightScale) {
    tCtyriTrojuhelniky t;
    tObraz o(&t.projekt);
    tObraz::ShoraDolu();
    t.teren->Zobraz_GL(&o.kde);
    QImage px = o.Pixely();
    int porovnano = 0;
    for (int j = 5; j < kPx; j += 10)
        for (int i = 5; i < kPx; i += 10) {
            const double x = tObraz::Stred(i), y = tObraz::Stred(j);
            const QColor c = px.pixelColor(i, j);
            const QColor ocek = BarvaStupnice(t.teren->TexturaTerenu, t.teren->Vyska2Textura(t.Vyska(x, y)));
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_NEAR(c.red(), ocek.red(), 4);
            EXPECT_NEAR(c.green(), ocek.green(), 4);
            EXPECT_NEAR(c.blue(), ocek.blue(), 4);
            // The face lies 2 cm below the surface.
            EXPECT_NEAR(tObraz::Hloubka(i, j), t.Vyska(x, y) - 0.02, 2e-3);
            ++porovnano;
        }
    EXPECT_EQ(porovnano, 100);
    // Without the colour transition the faces take the 3D background colour.
    t.teren->Zobrazit3D.ZobrazitPrechody = false;
    o.kde.Pozadi3D = Barva::RGB(10, 20, 200);
    tObraz::Vymaz();
    t.teren->Zobraz_GL(&o.kde);
    px = o.Pixely();
    EXPECT_EQ(px.pixelColor(30, 60), QColor(10, 20, 200));
    // The texturing is off afterwards.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_1D));
}

TEST(TerenGl, WallsStandOnlyAtTheBoundaryFacingOut) {
    tCtyriTrojuhelniky t;
    tObraz o(&t.projekt);
    // Cut and fill shown without an initial terrain: no faces and no wedges, the walls alone.
    t.teren->Zobrazit3D.ZobrazitVykopy = true;
    // From the south, 45 degrees up: screen y = (y + height) / sqrt 2, the south nearest.
    glLoadIdentity();
    glRotated(-45, 1, 0, 0);
    glRotated(90, 1, 0, 0);
    t.teren->Zobraz_GL(&o.kde);
    QImage px = o.Pixely();
    const auto pixel = [&](double x, double y, double h) {
        return px.pixelColor(int(x * kPx / 10), int((y + h) / std::sqrt(2.0) * kPx / 10));
    };
    // The south wall faces the eye, from the lowest height up to the edge.
    EXPECT_TRUE(JeBarvaSten(pixel(8, 0, 0.4)));
    EXPECT_TRUE(JeBarvaSten(pixel(3, 0, 0.1)));
    EXPECT_TRUE(JePozadi(pixel(3, 0, 0.6)));  // above the edge (0.3 m there)
    // The north wall faces away and is culled.
    EXPECT_TRUE(JePozadi(pixel(5, 10, 0.5)));
    // Seen from both sides: the north wall shows, the inner edges from the centre carry none.
    glDisable(GL_CULL_FACE);
    tObraz::Vymaz();
    t.teren->Zobraz_GL(&o.kde);
    px = o.Pixely();
    EXPECT_TRUE(JeBarvaSten(pixel(5, 10, 0.5)));
    // (Points the north wall, reaching down to the lowest height, does not cover.)
    for (auto [x, y] : {std::pair{2.0, 2.0}, {4.0, 4.0}, {6.0, 6.0}, {7.0, 3.0}, {8.0, 2.0}, {3.0, 7.0}, {2.0, 8.0}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        ASSERT_LT((y + 0.5 * t.Vyska(x, y)) / std::sqrt(2.0), (10 + t.teren->MinZ) / std::sqrt(2.0) - 0.1);
        EXPECT_TRUE(JePozadi(pixel(x, y, 0.5 * t.Vyska(x, y))));
    }
}

// The 3D view counts each edge's neighbours to stand the walls, yet the stored neighbour byte
// (a triangulation's state, cleared in some files) stays as the file has it: showing the
// terrain changes nothing the project saves.
TEST(TerenGl, TheScenePassStandsTheWallsAndStoresNothing) {
    tCtyriTrojuhelniky t;
    tObraz o(&t.projekt);
    t.teren->Zobrazit3D.ZobrazitVykopy = true;
    for (tUseckaTerenu *u : t.Vsechny<tUseckaTerenu>()) u->Sousedi = 0;
    // An edit since the last count: the scene pass counts again.
    t.A->Move(t.A->X, t.A->Y);
    t.A->Changed(chPresun, 0, 0);
    glLoadIdentity();
    glRotated(-45, 1, 0, 0);
    glRotated(90, 1, 0, 0);
    bool prerusil = false;
    TerenKresleniGL::KresliVeScene(&o.kde, t.teren.get(), nullptr, prerusil);
    const QImage px = o.Pixely();
    EXPECT_TRUE(JeBarvaSten(px.pixelColor(int(8 * kPx / 10), int(0.4 / std::sqrt(2.0) * kPx / 10))));
    for (tUseckaTerenu *u : t.Vsechny<tUseckaTerenu>()) EXPECT_EQ(u->Sousedi, 0) << u->b1 << "-" << u->b2;
}

TEST(TerenGl, ASectionShowsItsCutFace) {
    tCtyriTrojuhelniky t;
    tObraz o(&t.projekt);
    // Keep x < 5: -X + 5 >= 0 in OpenGL axes.
    const double rovina[4] = {-1, 0, 0, 5};
    o.kde.D3_ClipPlanesCount = 1;
    o.kde.D3_ClipPlanes[0] = {rovina[0], rovina[1], rovina[2], rovina[3]};
    glLoadIdentity();
    glClipPlane(GL_CLIP_PLANE0, rovina);
    glEnable(GL_CLIP_PLANE0);
    // From the east: screen x = plan y, screen y = height + 1, the east nearest.
    const double m[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 1, 0, 1};
    glLoadMatrixd(m);
    t.teren->Zobraz_GL(&o.kde);
    glDisable(GL_CLIP_PLANE0);
    const QImage px = o.Pixely();
    const auto pixel = [&](double y, double h) { return px.pixelColor(int(y * kPx / 10), int((h + 1) * kPx / 10)); };
    for (double y : {2.0, 5.0, 8.0}) {
        SCOPED_TRACE(y);
        const double povrch = t.Vyska(5, y);
        // Below the surface at x = 5 the cut face, above it nothing (the terrain west of the
        // plane lies lower there).
        EXPECT_TRUE(JeBarvaSten(pixel(y, 0.5 * povrch)));
        EXPECT_TRUE(JePozadi(pixel(y, povrch + 0.3)));
    }
    // The cut face comes from the context's section: without it nothing stands at x = 5
    // (the west wall faces away).
    o.kde.D3_ClipPlanesCount = 0;
    tObraz::Vymaz();
    glEnable(GL_CLIP_PLANE0);
    t.teren->Zobraz_GL(&o.kde);
    glDisable(GL_CLIP_PLANE0);
    EXPECT_TRUE(JePozadi(o.Pixely().pixelColor(50, int((0.5 * t.Vyska(5, 5) + 1) * kPx / 10))));
}

TEST(TerenGl, AreasDrapeOntoTheTriangles) {
    tCtyriTrojuhelniky t;
    tObraz o(&t.projekt);
    struct tPripad {
        const char *nazev;
        std::vector<std::pair<double, double>> obrys;  // in the plan
        std::vector<std::vector<std::pair<double, double>>> diry;
        double posun;
        // Plan points that must be covered and that must stay empty.
        std::vector<std::pair<double, double>> plne, prazdne;
        // False where pieces of several triangles overlap (a hole in the wrong sense fills
        // in every triangle that the area's box reaches) and the height is not one plane's.
        bool naPovrchu = true;
    };
    const std::vector<tPripad> pripady = {
        {"inside one triangle: one tilted piece", {{4, 1}, {4, 2}, {6, 2}, {6, 1}}, {}, 0,
         {{4.5, 1.5}, {5.5, 1.2}, {4.2, 1.8}}, {{3.5, 1.5}, {5, 2.5}}},
        {"over all four triangles, lifted 1 m", {{1, 1}, {1, 9}, {9, 9}, {9, 1}}, {}, 1,
         // along the shared edges (the diagonals) and off them
         {{2, 2}, {3, 3}, {4.5, 4.5}, {5, 5}, {6, 6}, {8, 2}, {7, 3}, {2, 8}, {5, 2}, {8, 5}},
         {{0.5, 5}, {5, 9.5}}},
        {"counter-clockwise: nothing", {{1, 1}, {9, 1}, {9, 9}, {1, 9}}, {}, 0, {}, {{2, 2}, {5, 5}, {8, 2}}},
        {"a hole the other way is left open", {{1, 1}, {1, 9}, {9, 9}, {9, 1}}, {{{4, 4}, {6, 4}, {6, 6}, {4, 6}}}, 0,
         {{2, 2}, {7, 7}}, {{5, 5}, {4.5, 5.5}}},
        {"a hole the same way fills", {{1, 1}, {1, 9}, {9, 9}, {9, 1}}, {{{4, 4}, {4, 6}, {6, 6}, {6, 4}}}, 0,
         {{2, 2}, {5, 5}, {4.5, 5.5}}, {}, false},
        {"partly off the terrain", {{-5, 2}, {-5, 4}, {3, 4}, {3, 2}}, {}, 0, {{1, 3}, {2.5, 2.5}}, {}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tObraz::Vymaz();
        tObraz::ShoraDolu();
        const tmglDynAxyz_D obrys = Obrys(c.obrys);
        std::vector<tmglDynAxyz_D> diry;
        for (const auto &d : c.diry) diry.push_back(Obrys(d));
        std::vector<const tmglDynAxyz_D *> ukazatele;
        for (const auto &d : diry) ukazatele.push_back(&d);
        glColor3ub(0, 255, 0);
        EXPECT_FALSE(t.teren->PridejPlochuNaTeren_GL(&o.kde, obrys, ukazatele, c.posun, nullptr));
        const QImage px = o.Pixely();
        for (auto [x, y] : c.plne) {
            SCOPED_TRACE(testing::Message() << "covered " << x << ", " << y);
            const int i = int(x * kPx / 10), j = int(y * kPx / 10);
            EXPECT_EQ(px.pixelColor(i, j), QColor(0, 255, 0));
            // On the surface of the triangle under it, lifted by the shift.
            if (c.naPovrchu) EXPECT_NEAR(tObraz::Hloubka(i, j), t.Vyska(tObraz::Stred(i), tObraz::Stred(j)) + c.posun, 2e-3);
        }
        for (auto [x, y] : c.prazdne) {
            SCOPED_TRACE(testing::Message() << "empty " << x << ", " << y);
            EXPECT_TRUE(JePozadi(px.pixelColor(int(x * kPx / 10), int(y * kPx / 10))));
        }
        if (c.nazev == pripady[1].nazev) {
            // No pixel along the diagonals between the pieces is left open.
            int otevrene = 0;
            for (int k = 10; k < 90; ++k)
                if (JePozadi(px.pixelColor(k, k)) || JePozadi(px.pixelColor(k, kPx - 1 - k))) ++otevrene;
            EXPECT_EQ(otevrene, 0);
        }
    }
    // Fewer than three points draw nothing.
    tObraz::Vymaz();
    EXPECT_FALSE(D3::PridejPlochuNaTeren_GL(&o.kde, *t.teren->ProD3(), Obrys({{1, 1}, {1, 9}}), {}, 0));
    EXPECT_TRUE(std::isnan(tObraz::Hloubka(10, 50)));
}

namespace {
// A receiver of faces collecting every vertex with its primitive kind and texture coordinate;
// polozene: it also takes faces whose vertices a caller's routine places.
class tSberPlochTeren final : public D3::tPrijemcePloch {
public:
    struct tVrchol {
        GLenum typ;
        double x, y, z, s;
    };
    explicit tSberPlochTeren(bool polozene) : fPolozene(polozene) { fPredchozi = D3::NastavPrijemcePloch(this); }
    ~tSberPlochTeren() override { D3::NastavPrijemcePloch(fPredchozi); }
    bool BerePolozeneVrcholy() const override { return fPolozene; }
    void Selhal() override { selhal = true; }
    void Begin(GLenum t) override { fTyp = t; }
    void Normal(float, float, float) override {}
    void TexCoord(float s, float) override { fS = s; }
    void Vertex(double x, double y, double z) override { vrcholy.push_back({fTyp, x, y, z, fS}); }
    void End() override {}
    std::vector<tVrchol> vrcholy;
    bool selhal = false;

private:
    bool fPolozene;
    D3::tPrijemcePloch *fPredchozi = nullptr;
    GLenum fTyp = 0;
    float fS = 0;
};
} // namespace

// The terrain's faces and walls and the areas draped on it reach a receiver of faces instead of
// OpenGL (so that they can be compared or kept); draped faces only one that takes placed
// vertices, as kept models do (the scene keeps them per version of the terrain).
TEST(TerenGl, FacesGoToAReceiverAndDrapedOnesOnlyWhereItTakesThem) {
    tCtyriTrojuhelniky t;
    tObraz o(&t.projekt);
    tObraz::ShoraDolu();
    {
        tSberPlochTeren sber(false);
        t.teren->Zobraz_GL(&o.kde);
        EXPECT_FALSE(sber.selhal);
        int faces = 0, walls = 0;
        for (const auto &v : sber.vrcholy) {
            // OpenGL points are (x, height, -y).
            if (v.typ == GL_TRIANGLES) {
                ++faces;
                EXPECT_NEAR(v.y, t.Vyska(v.x, -v.z) - 0.02, 1e-9);
                EXPECT_NEAR(v.s, t.teren->Vyska2Textura(v.y + 0.02), 1e-6);
            }
            walls += v.typ == GL_QUADS;
        }
        EXPECT_EQ(faces, 4 * 3);
        EXPECT_EQ(walls, 4 * 4);
    }
    // Nothing reached the picture.
    EXPECT_TRUE(JePozadi(o.Pixely().pixelColor(50, 30)));

    const tmglDynAxyz_D obrys = Obrys({{1, 1}, {1, 9}, {9, 9}, {9, 1}});
    struct tPripad {
        const char *nazev;
        bool polozene;
        bool bere;
    };
    for (const tPripad &c : {tPripad{"takes placed vertices", true, true}, tPripad{"takes no placed vertices", false, false}}) {
        SCOPED_TRACE(c.nazev);
        tSberPlochTeren sber(c.polozene);
        t.teren->PridejPlochuNaTeren_GL(&o.kde, obrys, {}, 1, nullptr);
        EXPECT_EQ(sber.selhal, !c.bere);
        EXPECT_EQ(!sber.vrcholy.empty(), c.bere);
        // Each piece lies on the surface under it, lifted by the shift.
        for (const auto &v : sber.vrcholy) EXPECT_NEAR(v.y, t.Vyska(v.x, -v.z) + 1, 1e-9);
    }
    EXPECT_TRUE(JePozadi(o.Pixely().pixelColor(50, 30)));
    // A kept model's catch takes them as they lie, and leaves no receiver behind.
    D3::tZachycenaGeometrie g;
    {
        D3::tZachyt z(g, false);
        t.teren->PridejPlochuNaTeren_GL(&o.kde, obrys, {}, 1, nullptr);
        EXPECT_TRUE(z.Uspel());
    }
    EXPECT_EQ(D3::AktPrijemcePloch(), nullptr);
    int vrcholu = 0;
    for (const auto &d : g.Davky())
        for (size_t i = 0; i + 2 < d.Body.size(); i += 3, ++vrcholu)
            EXPECT_NEAR(d.Body[i + 1], t.Vyska(d.Body[i], -d.Body[i + 2]) + 1, 1e-4);
    EXPECT_GE(vrcholu, 4 * 3);
}

TEST(TerenGl, TheScenePassPreparesDrawsAndAnswersForTheElements) {
    tCtyriTrojuhelniky t;
    tObraz o(&t.projekt);
    tObraz::ShoraDolu();
    // Stale derived data: the scene pass rebuilds the range, scale, neighbours and sorting.
    t.teren->TexturaTerenu.fill(0);
    t.teren->Serazene().Clear();
    QObject okno;
    bool prerusil = false;
    for (bool prvky : {false, true}) {
        SCOPED_TRACE(prvky);
        tObraz::Vymaz();
        t.teren->Zobrazit3D.ZobrazitPrvkyVykresu = prvky;
        o.kde.Co = tZobrazitCasti(1u << zcPovrch);
        EXPECT_EQ(TerenKresleniGL::KresliVeScene(&o.kde, t.teren.get(), &okno, prerusil), prvky);
        EXPECT_EQ(o.kde.Co, tZobrazitCasti(1u << zcPovrch));
        EXPECT_EQ(t.teren->HandlePreruseni, nullptr);
        EXPECT_FALSE(prerusil);
        const QColor c = o.Pixely().pixelColor(50, 50);
        const QColor ocek = BarvaStupnice(t.teren->TexturaTerenu, t.teren->Vyska2Textura(t.Vyska(5.05, 5.05)));
        EXPECT_NEAR(c.green(), ocek.green(), 4);
        EXPECT_FALSE(JePozadi(c));
        EXPECT_EQ(t.teren->Serazene().Count(), 4);
    }
    // The terrain's registration installs this pass into the 3D scene.
    const Scena3D::tKresleniTerenu h = Scena3D::NastavKresleniTerenu({});
    ASSERT_TRUE(h);
    tObraz::Vymaz();
    EXPECT_TRUE(h(&o.kde, t.teren.get(), nullptr, prerusil));
    EXPECT_FALSE(JePozadi(o.Pixely().pixelColor(50, 50)));
    Scena3D::NastavKresleniTerenu(h);
}

TEST(TerenGl, InputStopsTheDrawingAndLeavesNoTextureOn) {
    tCtyriTrojuhelniky t;
    tObraz o(&t.projekt);
    tObraz::ShoraDolu();
    QObject okno;
    {
        Grafika::tProbihaKresleni kresleni;
        // Without input the drawing runs to its end.
        t.teren->HandlePreruseni = &okno;
        EXPECT_NO_THROW(t.teren->Zobraz_GL(&o.kde));
        EXPECT_FALSE(JePozadi(o.Pixely().pixelColor(50, 50)));
        // A click waiting for the window stops it; the scene's pass lets that through.
        QCoreApplication::postEvent(&okno, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        t.teren->HandlePreruseni = &okno;
        EXPECT_THROW(t.teren->Zobraz_GL(&o.kde), ExKresleniPreruseno);
        EXPECT_EQ(t.teren->HandlePreruseni, nullptr);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_1D));
        bool prerusil = false;
        const tZobrazitCasti co = o.kde.Co;
        EXPECT_THROW(TerenKresleniGL::KresliVeScene(&o.kde, t.teren.get(), &okno, prerusil), ExKresleniPreruseno);
        EXPECT_EQ(o.kde.Co, co);
        EXPECT_EQ(t.teren->HandlePreruseni, nullptr);
    }
    QCoreApplication::processEvents();
}

TEST(TerenGl, ThePerspectiveSceneShowsTheActiveTerrain) {
    tCtyriTrojuhelniky t;
    t.teren->SetIdPrvku(5);
    t.projekt.Teren.Add(t.teren.get(), false);
    t.projekt.Vykres.AktTerenIndex = 0;
    tObjektOpengl gl(160, 120, true, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    // From the south, 12 m up, looking north and 45 degrees down at the square.
    tParPerspektivaObj par;
    par.VyskaDleTerenu = false;
    par.StredX = 5;
    par.StredY = -8;
    par.StredZ = 12;
    par.Otoceni = 0;
    par.SetSklonPohledu(45);
    tPlatno Kde;
    Kde.Projekt = &t.projekt;
    Kde.Par3D = &par;
    const QRect r(0, 0, 160, 120);
    const auto obraz = [&](bool teren3D) {
        t.projekt.Vykres.Teren3D = teren3D;
        bool prerusil = false;
        t.projekt.Prekresli_GL_Persp(&Kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
        EXPECT_FALSE(prerusil);
        QImage o;
        gl.StahniVysledekRgba(o, false);
        return o;
    };
    const QImage bezTerenu = obraz(false), sTerenem = obraz(true);
    // The terrain's faces cover a good part of the view, its centre among them, where the
    // plain ground showed before.
    int jine = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            if (sTerenem.pixelColor(x, y) != bezTerenu.pixelColor(x, y)) ++jine;
    EXPECT_GT(jine, 160 * 120 / 10);
    EXPECT_NE(sTerenem.pixelColor(80, 60), bezTerenu.pixelColor(80, 60));
    // Switched off in the drawing's settings, the terrain is gone again.
    EXPECT_EQ(obraz(false), bezTerenu);
    t.projekt.Teren.Remove(t.teren.get());
}

TEST(TerenGl, ElementsKeptOnTheTerrainFollowAnEditOfIt) {
    // A trellis across the square stands on the terrain: its posts and panels take the ground's
    // heights. Raising the centre point moves them; the faces the scene keeps must follow.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> prvky;
    tCtyriTrojuhelniky t;
    t.teren->SetIdPrvku(5);
    t.projekt.Teren.Add(t.teren.get(), false);
    t.projekt.Vykres.AktTerenIndex = 0;
    t.projekt.Vykres.Teren3D = true;
    t.teren->Zobrazit3D.ZobrazitPrvkyVykresu = true;
    tObjektHT *trelaz = VytvorPrvekPodleKodu(kpTrelaz, &t.projekt);
    ASSERT_NE(trelaz, nullptr);
    auto *l = dynamic_cast<tLomenice *>(trelaz);
    ASSERT_NE(l, nullptr);
    const tVrchol v[3] = {{1, 5, 0}, {5, 5, 0}, {9, 5, 0}};
    l->OdstranCary();
    l->VytvorCaru(3, v, 0xF009);
    trelaz->SetIdPrvku(1);
    t.projekt.VsechnyPrvky.Add(trelaz);
    tObjektOpengl gl(160, 120, true, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    tParPerspektivaObj par;
    par.VyskaDleTerenu = false;
    par.StredX = 5;
    par.StredY = -6;
    par.StredZ = 6;
    par.SetSklonPohledu(20);
    tPlatno Kde;
    Kde.Projekt = &t.projekt;
    Kde.Par3D = &par;
    const QRect r(0, 0, 160, 120);
    const auto obraz = [&](bool uchovat) {
        Scena3D::UchovavatModelyPrvku = uchovat;
        bool prerusil = false;
        t.projekt.Prekresli_GL_Persp(&Kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
        Scena3D::UchovavatModelyPrvku = true;
        QImage o;
        gl.StahniVysledekRgba(o, false);
        return o;
    };
    const auto ruznych = [](const QImage &a, const QImage &b) { return RozdilObrazu::RuznychPixelu(a, b); };
    obraz(true);
    const QImage pred = obraz(true);
    EXPECT_EQ(Scena3D::UlozenyModel(trelaz), Scena3D::tUlozenyModel::Pole);
    EXPECT_LT(ruznych(pred, obraz(false)), 160 * 120 / 500);

    t.E->Z = 6;
    t.E->Changed(chZmenaBodu, 0, 0);
    t.teren->SpocitejSousedy(true);
    t.teren->SeradTrojuhelniky();
    obraz(true);
    const QImage po = obraz(true), poCerstvy = obraz(false);
    EXPECT_GT(ruznych(poCerstvy, pred), 30);
    EXPECT_LT(ruznych(po, poCerstvy), 160 * 120 / 500);
    t.projekt.VsechnyPrvky.FreeObjectsAndClear();
    t.projekt.Teren.Remove(t.teren.get());
}

namespace {
// A network over random points in the square 0..10 m with rolling heights; two edges in three
// smooth, so that corners take the mean normal of the triangles round them. Nothing but the
// faces shown.
struct tNahodnyTeren : tTestTeren {
    std::vector<tBodTerenu *> body;
    explicit tNahodnyTeren(int pocet = 150) {
        for (const auto &p : NahodneBody(pocet, 10, 5)) body.push_back(Bod(p[0], p[1], 0.5 * p[2]));
        Usecka(body[0], body[1]);
        tNastaveniPropojeni n;
        n.MinUhel = 0.1;
        teren->PropojBody(n, nullptr);
        int k = 0;
        for (tUseckaTerenu *u : Vsechny<tUseckaTerenu>()) u->Vyhladit = k++ % 3 != 0;
        tTerenZobrazit z;
        z.ZobrazitPrvkyVykresu = false;
        z.ZobrazitBody = z.ZobrazitUsecky = z.ZobrazitPricky = z.ZobrazitVrstevnice = z.ZobrazitMrizku = false;
        z.ZobrazitPrechody = true;
        teren->Zobrazit3D = z;
    }
    // The point nearest to (x, y).
    tBodTerenu *BodU(double x, double y) {
        tBodTerenu *b = body[0];
        for (tBodTerenu *p : body)
            if (std::hypot(p->X - x, p->Y - y) < std::hypot(b->X - x, b->Y - y)) b = p;
        return b;
    }
    // An inner edge of the point (both ends off the square's border).
    tUseckaTerenu *HranaBodu(const tBodTerenu *b) {
        for (tUseckaTerenu *u : Vsechny<tUseckaTerenu>())
            if (u->ObsahujeBod(b->IdPrvku()) && (u->Sousedi & 3) == 2) return u;
        return nullptr;
    }
};

// Lit from above and aside, a white material: the normals show in the picture.
void SvetloShoraTeren() {
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat smer[4] = {0.4f, 0.3f, 1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, smer);
    glDisable(GL_COLOR_MATERIAL);
    const GLfloat bila[4] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, bila);
}

// The terrain as an outside source of triangles: the same list, searched triangle by triangle.
class tTerenBezIndexu final : public tTerenD3 {
public:
    explicit tTerenBezIndexu(const tTerenD3 &t) : fT(t) {}
    double MinZ() const override { return fT.MinZ(); }
    int PocetTrojuhelniku() const override { return fT.PocetTrojuhelniku(); }
    const tTrojuhelnikD3 &Trojuhelnik(int i) const override { return fT.Trojuhelnik(i); }

private:
    const tTerenD3 &fT;
};

// Triangles given by hand.
class tTrojuhelnikyRukou final : public tTerenD3 {
public:
    double MinZ() const override { return 0; }
    int PocetTrojuhelniku() const override { return int(t.size()); }
    const tTrojuhelnikD3 &Trojuhelnik(int i) const override { return t[size_t(i)]; }
    void Pridej(double ax, double ay, double bx, double by, double cx, double cy) {
        tTrojuhelnikD3 &n = t.emplace_back();
        const double b[3][2] = {{ax, ay}, {bx, by}, {cx, cy}};
        for (int k = 0; k < 3; ++k) n.BodyCache[k][0] = b[k][0], n.BodyCache[k][1] = b[k][1];
    }
    std::vector<tTrojuhelnikD3> t;
};

std::vector<int> VsechnyPodBoxem(const tTerenD3 &t, double x1, double y1, double x2, double y2) {
    std::vector<int> v;
    t.tTerenD3::TrojuhelnikyVObdelniku(x1, y1, x2, y2, v);
    return v;
}
} // namespace

// The grid of triangle boxes answers exactly what testing every triangle answers, in the same
// ascending order, also for boxes that only touch, are inverted, NaN or endless, and for
// triangles too large for the grid or with corners that are not finite.
TEST(TerenGl, TheTriangleGridFindsWhatTheFullSearchFinds) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    tTrojuhelnikyRukou r;
    std::mt19937 g(17);
    std::uniform_real_distribution<double> u(0, 50), d(0.2, 3);
    for (int i = 0; i < 400; ++i) {
        const double x = u(g), y = u(g);
        r.Pridej(x, y, x + d(g), y + d(g) / 2, x + d(g) / 3, y + d(g));
    }
    r.Pridej(-10, -10, 80, -10, -10, 80);   // over everything
    r.Pridej(0, 25, 50, 25.01, 0, 25.02);   // a sliver across
    r.Pridej(5, 5, nan, 6, 6, 7);           // a corner that is not a number
    r.Pridej(5, 5, inf, 6, 6, 7);           // an endless one
    r.Pridej(12, 12, 12, 12, 12, 12);       // a point
    tMrizkaTrojuhelnikuD3 m;
    m.Postav(r);
    const tTrojuhelnikD3 &prvni = r.t[0];
    const double prvniX2 = std::max({prvni.BodyCache[0][0], prvni.BodyCache[1][0], prvni.BodyCache[2][0]});
    struct tBox {
        const char *nazev;
        double x1, y1, x2, y2;
    };
    std::vector<tBox> boxy = {
        {"small, inside", 20, 20, 22, 21},
        {"touching the first triangle's box from the east", prvniX2, prvni.BodyCache[0][1], prvniX2 + 1,
         prvni.BodyCache[0][1]},
        {"a point on a point triangle", 12, 12, 12, 12},
        {"inverted", 30, 30, 28, 29},
        {"a NaN side", 10, nan, 12, 14},
        {"endless", -inf, -inf, inf, inf},
        {"outside everything", 200, 200, 210, 210},
        {"across the grid's border", -20, 40, 3, 60},
        {"the whole extent", 0, 0, 53, 53},
    };
    std::uniform_real_distribution<double> v(-5, 55), s(0, 6);
    for (int i = 0; i < 2000; ++i) {
        const double x = v(g), y = v(g);
        boxy.push_back({"random", x, y, x + s(g), y + s(g)});
    }
    int sMalymi = 0;
    for (const tBox &b : boxy) {
        SCOPED_TRACE(testing::Message() << b.nazev << " " << b.x1 << ", " << b.y1 << " .. " << b.x2 << ", " << b.y2);
        std::vector<int> zMrizky{-1};
        m.Najdi(r, b.x1, b.y1, b.x2, b.y2, zMrizky);
        EXPECT_EQ(zMrizky, VsechnyPodBoxem(r, b.x1, b.y1, b.x2, b.y2));
        sMalymi += !zMrizky.empty() && zMrizky.front() < 400;
    }
    // Most boxes reach some of the small triangles, not only those every search meets.
    EXPECT_GT(sMalymi, int(boxy.size()) / 2);

    // Every triangle on one point and no triangles at all.
    tTrojuhelnikyRukou bod, prazdne;
    for (int i = 0; i < 5; ++i) bod.Pridej(3, 3, 3, 3, 3, 3);
    m.Postav(bod);
    std::vector<int> kam;
    m.Najdi(bod, 3, 3, 3, 3, kam);
    EXPECT_EQ(kam, (std::vector<int>{0, 1, 2, 3, 4}));
    m.Najdi(bod, 3.5, 3, 4, 4, kam);
    EXPECT_TRUE(kam.empty());
    m.Postav(prazdne);
    m.Najdi(prazdne, -inf, -inf, inf, inf, kam);
    EXPECT_TRUE(kam.empty());
}

// A terrain answers from its index as long as its triangles stay; the sorting, the neighbours
// and the version the drawing keeps things by move on with an edit and only then.
TEST(TerenGl, TheTerrainsIndexAndVersionFollowItsEdits) {
    tNahodnyTeren t;
    tObraz o(&t.projekt);
    bool prerusil = false;
    TerenKresleniGL::KresliVeScene(&o.kde, t.teren.get(), nullptr, prerusil);
    const tTerenD3 &d3 = *t.teren->ProD3();
    const auto shoda = [&] {
        std::mt19937 g(3);
        std::uniform_real_distribution<double> v(-1, 11), s(0, 2);
        for (int i = 0; i < 300; ++i) {
            const double x = v(g), y = v(g), x2 = x + s(g), y2 = y + s(g);
            std::vector<int> kam;
            d3.TrojuhelnikyVObdelniku(x, y, x2, y2, kam);
            if (kam != VsechnyPodBoxem(d3, x, y, x2, y2)) return false;
        }
        return true;
    };
    EXPECT_TRUE(shoda());
    const uint64_t verze = d3.Verze(), sousede = t.teren->CisloSousedu();
    EXPECT_NE(verze, 0u);
    // Frames without an edit keep everything.
    for (int i = 0; i < 2; ++i) TerenKresleniGL::KresliVeScene(&o.kde, t.teren.get(), nullptr, prerusil);
    EXPECT_EQ(d3.Verze(), verze);
    EXPECT_EQ(t.teren->CisloSousedu(), sousede);
    // A point dragged aside: its triangles change their boxes.
    tBodTerenu *b = t.BodU(5, 5);
    const double x = b->X + 0.05, y = b->Y - 0.03;
    b->Move(x, y);
    b->Changed(chPresun, 0.05, -0.03);
    TerenKresleniGL::KresliVeScene(&o.kde, t.teren.get(), nullptr, prerusil);
    EXPECT_NE(d3.Verze(), verze);
    EXPECT_NE(t.teren->CisloSousedu(), sousede);
    EXPECT_TRUE(shoda());
    // Its triangles, found by testing every one, are found at its new place through the index.
    std::vector<int> sRohem, pod;
    for (int i = 0; i < d3.PocetTrojuhelniku(); ++i)
        for (const auto &r : d3.Trojuhelnik(i).BodyCache)
            if (r[0] == x && r[1] == y) sRohem.push_back(i);
    ASSERT_FALSE(sRohem.empty());
    d3.TrojuhelnikyVObdelniku(x, y, x, y, pod);
    for (int i : sRohem) EXPECT_NE(std::find(pod.begin(), pod.end(), i), pod.end()) << i;
}

// The faces drawn from the kept arrays are the faces drawn one by one, lit by their corners'
// normals and coloured by the height scale, pixel for pixel; and the draping through the index
// is the draping that tests every triangle.
TEST(TerenGl, KeptFacesAndIndexedDrapingDrawAsBefore) {
    tNahodnyTeren t;
    tObraz o(&t.projekt);
    bool prerusil = false;
    const auto obraz = [&](int rezy) {
        tObraz::Vymaz();
        SvetloShoraTeren();
        tObraz::ShoraDolu();
        glColor3ub(255, 255, 255);
        // A section plane far off the terrain cuts nothing, but the faces are then drawn each
        // with its own state, as before they were kept.
        o.kde.D3_ClipPlanesCount = uint8_t(rezy);
        o.kde.D3_ClipPlanes[0] = {-1, 0, 0, 1000};
        TerenKresleniGL::KresliVeScene(&o.kde, t.teren.get(), nullptr, prerusil);
        o.kde.D3_ClipPlanesCount = 0;
        glDisable(GL_LIGHTING);
        return o.Pixely();
    };
    const QImage prvni = obraz(0);
    ASSERT_TRUE(t.teren->PlochyGL);
    const QImage znovu = obraz(0), poJedne = obraz(1);
    EXPECT_EQ(RozdilObrazu::RuznychPixelu(prvni, poJedne, 0), 0);
    EXPECT_EQ(RozdilObrazu::RuznychPixelu(znovu, poJedne, 0), 0);
    EXPECT_FALSE(JePozadi(prvni.pixelColor(50, 50)));

    // Areas of every size, one around a hole, draped with and without the index.
    std::vector<tmglDynAxyz_D> plochy;
    std::mt19937 g(23);
    std::uniform_real_distribution<double> v(-1, 10), s(0.1, 4);
    for (int i = 0; i < 30; ++i) {
        const double x = v(g), y = v(g), w = s(g), h = s(g);
        plochy.push_back(Obrys({{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}}));
    }
    plochy.push_back(Obrys({{2, 2}, {2, 8}, {5, 3}, {8, 8}, {8, 2}}));
    const tmglDynAxyz_D dira = Obrys({{3, 2.5}, {6, 2.5}, {6, 3.5}, {3, 3.5}});
    const tTerenBezIndexu bezIndexu(*t.teren->ProD3());
    const auto drapovane = [&](const tTerenD3 &teren) {
        tObraz::Vymaz();
        tObraz::ShoraDolu();
        for (size_t i = 0; i < plochy.size(); ++i) {
            glColor3ub(GLubyte(40 + 7 * i), GLubyte(255 - 5 * i), GLubyte(i * 11));
            D3::PridejPlochuNaTeren_GL(&o.kde, teren, plochy[i], i + 1 == plochy.size() ? std::vector{&dira} : std::vector<const tmglDynAxyz_D *>{}, 0.01 * double(i));
        }
        std::vector<double> hloubky;
        for (int j = 2; j < kPx; j += 7)
            for (int k = 2; k < kPx; k += 7) hloubky.push_back(tObraz::Hloubka(k, j));
        return std::pair{o.Pixely(), hloubky};
    };
    const auto [sIndexem, hloubkySIndexem] = drapovane(*t.teren->ProD3());
    const auto [bez, hloubkyBez] = drapovane(bezIndexu);
    EXPECT_EQ(RozdilObrazu::RuznychPixelu(sIndexem, bez, 0), 0);
    ASSERT_EQ(hloubkySIndexem.size(), hloubkyBez.size());
    int zakryto = 0;
    for (size_t i = 0; i < hloubkyBez.size(); ++i) {
        if (std::isnan(hloubkyBez[i])) {
            EXPECT_TRUE(std::isnan(hloubkySIndexem[i])) << i;
            continue;
        }
        ++zakryto;
        EXPECT_EQ(hloubkySIndexem[i], hloubkyBez[i]) << i;
    }
    EXPECT_GT(zakryto, int(hloubkyBez.size()) / 3);
}

// Whatever the frames keep, an edit shows in the next frame: each edit, made on a terrain drawn
// before, gives the picture of a terrain with the same edit drawn for the first time; an area
// draped over it follows the new surface.
TEST(TerenGl, AnEditShowsInTheNextFrame) {
    struct tPripad {
        const char *nazev;
        std::function<void(tNahodnyTeren &, tPlatno &)> uprava;
    };
    const std::vector<tPripad> pripady = {
        {"a point raised",
         [](tNahodnyTeren &t, tPlatno &) {
             tBodTerenu *b = t.BodU(5, 5);
             b->Z = b->Z + 1.5;
             b->Changed(chVlastnosti, 0, 0);
         }},
        {"a point moved",
         [](tNahodnyTeren &t, tPlatno &) {
             tBodTerenu *b = t.BodU(4.5, 6);
             b->Move(b->X + 0.25, b->Y - 0.2);
             b->Changed(chPresun, 0.25, -0.2);
         }},
        {"the edges made sharp",
         [](tNahodnyTeren &t, tPlatno &) {
             // As one operation ends: what it changed is recorded.
             for (tUseckaTerenu *u : t.Vsechny<tUseckaTerenu>()) {
                 u->Vyhladit = false;
                 t.L().Zmeneno(u);
             }
         }},
        {"the height range asked for", [](tNahodnyTeren &t, tPlatno &) { t.teren->ChceMaxZ = 6; }},
        {"the colour bands",
         [](tNahodnyTeren &t, tPlatno &) {
             for (tBarvaListy &b : t.teren->BarvyListy) std::swap(b.R, b.B);
         }},
        {"the colour transition off",
         [](tNahodnyTeren &t, tPlatno &kde) {
             t.teren->Zobrazit3D.ZobrazitPrechody = false;
             kde.Pozadi3D = Barva::RGB(10, 20, 200);
         }},
    };
    // A strip across the middle, where the edits are: it leaves the faces beside it in view.
    const tmglDynAxyz_D plocha = Obrys({{4.8, 2}, {4.8, 8}, {5.2, 8}, {5.2, 2}});
    // A frame: the scene's terrain pass, lit, with the strip draped half a metre over it.
    const auto snimek = [&](tNahodnyTeren &t, tObraz &o) {
        tObraz::Vymaz();
        SvetloShoraTeren();
        tObraz::ShoraDolu();
        glColor3ub(255, 255, 255);
        bool prerusil = false;
        TerenKresleniGL::KresliVeScene(&o.kde, t.teren.get(), nullptr, prerusil);
        glDisable(GL_LIGHTING);
        glColor3ub(0, 0, 255);
        D3::PridejPlochuNaTeren_GL(&o.kde, *t.teren->ProD3(), plocha, {}, 0.5);
        std::vector<double> hloubky;
        for (int j = 20; j < 80; j += 3) hloubky.push_back(tObraz::Hloubka(50, j));
        return std::pair{o.Pixely(), hloubky};
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tNahodnyTeren kreslen, novy;
        std::pair<QImage, std::vector<double>> pred, po, cerstvy;
        {
            tObraz o(&kreslen.projekt);
            snimek(kreslen, o);
            pred = snimek(kreslen, o);
            c.uprava(kreslen, o.kde);
            po = snimek(kreslen, o);
        }
        {
            tObraz o(&novy.projekt);
            c.uprava(novy, o.kde);
            cerstvy = snimek(novy, o);
        }
        EXPECT_GT(RozdilObrazu::RuznychPixelu(pred.first, po.first), 30);
        EXPECT_EQ(RozdilObrazu::RuznychPixelu(po.first, cerstvy.first, 0), 0);
        EXPECT_EQ(po.second, cerstvy.second);
        // The strip lies on the terrain all along.
        EXPECT_EQ(std::count_if(po.second.begin(), po.second.end(), [](double h) { return std::isnan(h); }), 0);
    }
}

// In the perspective scene a paved area on the terrain, kept with its draped faces, shows an edit
// of itself or of the terrain under it in the next frame, as a scene that keeps nothing draws it.
TEST(TerenGl, AKeptPavedAreaFollowsEditsOfItselfAndOfTheTerrain) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> prvky;
    struct tPripad {
        const char *nazev;
        std::function<void(tCtyriTrojuhelniky &, tZpevnenaPlocha &)> uprava;
    };
    const std::vector<tPripad> pripady = {
        {"the area moved",
         [](tCtyriTrojuhelniky &, tZpevnenaPlocha &a) {
             a.X = 7;
             a.Changed(chPresun, 4, 0);
         }},
        {"the terrain's centre raised under it",
         [](tCtyriTrojuhelniky &t, tZpevnenaPlocha &) {
             t.E->Z = 5;
             t.E->Changed(chVlastnosti, 0, 0);
         }},
        {"two corner heights swapped",
         [](tCtyriTrojuhelniky &t, tZpevnenaPlocha &) {
             // The same heights in other places: a sum of the corners may not see it.
             const double b = t.B->Z, d = t.D->Z;
             t.B->Z = d;
             t.D->Z = b;
             t.B->Changed(chVlastnosti, 0, 0);
             t.D->Changed(chVlastnosti, 0, 0);
         }},
    };
    // The square with the area, seen from the south and above in its own context.
    struct tScena {
        tCtyriTrojuhelniky t;
        tZpevnenaPlocha *a = new tZpevnenaPlocha(&t.projekt);
        tObjektOpengl gl{160, 120, true, true, false};
        tParPerspektivaObj par;
        tPlatno Kde;
        tScena() {
            t.teren->SetIdPrvku(5);
            t.projekt.Teren.Add(t.teren.get(), false);
            t.projekt.Vykres.AktTerenIndex = 0;
            t.projekt.Vykres.Teren3D = true;
            t.teren->Zobrazit3D.ZobrazitPrvkyVykresu = true;
            const tVrchol v[4] = {{-2, -2.5, 0}, {-2, 2.5, 0}, {2, 2.5, 0}, {2, -2.5, 0}};
            a->VytvorCaru(4, v, 0xF00B);
            a->X = 3;
            a->Y = 5;
            // Plain, not hatched: the area covers what lies under it.
            a->Material->SetBarvaBgra(0xFF2040E0u, 0, 90);
            a->SetIdPrvku(1);
            t.projekt.VsechnyPrvky.Add(a);
            par.VyskaDleTerenu = false;
            par.StredX = 5;
            par.StredY = -6;
            par.StredZ = 9;
            par.SetSklonPohledu(40);
            Kde.Projekt = &t.projekt;
            Kde.Par3D = &par;
        }
        ~tScena() {
            t.projekt.VsechnyPrvky.FreeObjectsAndClear();
            t.projekt.Teren.Remove(t.teren.get());
        }
        QImage Obraz(bool uchovat) {
            EXPECT_TRUE(gl.Pripraveno());
            Scena3D::UchovavatModelyPrvku = uchovat;
            if (!uchovat) t.teren->PlochyGL.reset();
            bool prerusil = false;
            const QRect r(0, 0, 160, 120);
            t.projekt.Prekresli_GL_Persp(&Kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
            Scena3D::UchovavatModelyPrvku = true;
            QImage o;
            gl.StahniVysledekRgba(o, false);
            return o;
        }
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        QImage pred, po, poBezUchovani, cerstvy;
        {
            tScena s;
            s.Obraz(true);
            pred = s.Obraz(true);
            EXPECT_EQ(Scena3D::UlozenyModel(s.a), Scena3D::tUlozenyModel::Pole);
            c.uprava(s.t, *s.a);
            po = s.Obraz(true);
            poBezUchovani = s.Obraz(false);
        }
        {
            // The same edit in a scene that never drew the area before.
            tScena s;
            c.uprava(s.t, *s.a);
            s.Obraz(true);
            cerstvy = s.Obraz(true);
        }
        EXPECT_GT(RozdilObrazu::RuznychPixelu(pred, po), 100);
        EXPECT_EQ(RozdilObrazu::RuznychPixelu(po, cerstvy, 0), 0);
        // The blue area shows blue on the terrain, not tinted by the terrain's wall colour.
        int modrych = 0;
        for (int y = 0; y < po.height(); ++y)
            for (int x = 0; x < po.width(); ++x) {
                const QColor p = po.pixelColor(x, y);
                modrych += p.blue() > p.red() + 40 && p.blue() > p.green() + 40;
            }
        EXPECT_GT(modrych, 200);
        // As the area is drawn when nothing is kept.
        EXPECT_EQ(RozdilObrazu::RuznychPixelu(po, poBezUchovani), 0);
    }
}

// What the terrain draws in its own colours (faces, walls, lines, cut faces) leaves the current
// colour and, with the colour material on, the material as it found them: elements drawn after
// it, textured ones relying on the material, keep their colours.
TEST(TerenGl, TheTerrainLeavesTheColourAndMaterialAsItFoundThem) {
    struct tPripad {
        const char *nazev;
        std::function<void(tCtyriTrojuhelniky &, tObraz &)> nastav;
    };
    const std::vector<tPripad> pripady = {
        {"faces and side walls", [](tCtyriTrojuhelniky &, tObraz &) {}},
        {"grid, contours and edges",
         [](tCtyriTrojuhelniky &t, tObraz &) {
             t.teren->Zobrazit3D.ZobrazitMrizku = t.teren->Zobrazit3D.ZobrazitVrstevnice = true;
             t.teren->Zobrazit3D.ZobrazitUsecky = true;
         }},
        {"a section's cut face",
         [](tCtyriTrojuhelniky &, tObraz &o) {
             o.kde.D3_ClipPlanesCount = 1;
             o.kde.D3_ClipPlanes[0] = {-1, 0, 0, 5};
         }},
        {"cut and fill", [](tCtyriTrojuhelniky &t, tObraz &) { t.teren->Zobrazit3D.ZobrazitVykopy = true; }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tCtyriTrojuhelniky t;
        tObraz o(&t.projekt);
        c.nastav(t, o);
        glLoadIdentity();
        glRotated(-45, 1, 0, 0);
        glRotated(90, 1, 0, 0);
        glEnable(GL_LIGHTING);
        glEnable(GL_COLOR_MATERIAL);
        glColor4f(0.2f, 0.6f, 0.9f, 1);
        t.teren->Zobraz_GL(&o.kde);
        // Something was drawn.
        const QImage px = o.Pixely();
        int nakresleno = 0;
        for (int y = 0; y < kPx; ++y)
            for (int x = 0; x < kPx; ++x) nakresleno += !JePozadi(px.pixelColor(x, y));
        EXPECT_GT(nakresleno, 100);
        GLfloat barva[4], material[4];
        glGetFloatv(GL_CURRENT_COLOR, barva);
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, material);
        const GLfloat ocek[3] = {0.2f, 0.6f, 0.9f};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(barva[k], ocek[k], 1e-3) << k;
            EXPECT_NEAR(material[k], ocek[k], 1e-3) << k;
        }
        glDisable(GL_COLOR_MATERIAL);
        glDisable(GL_LIGHTING);
    }
}
