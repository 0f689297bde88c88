// Walled structures in 3D on a real (Mesa) context, in orthographic views from above and from
// the front: roof kinds and overhangs, glass seen through an opening cut into the wall, the
// rim of a fountain, the lowered eave and the vaults of the other building, and the OpenGL
// state each drawing leaves behind.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/DynAxy.h"
#include "common/RozdilObrazu.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/textury/TexturyCache.h"
#include "canvas/textury/ZachytGeometrie.h"
#include "core/Barva.h"
#include "elements/structures/Stavby.h"
#include "elements/structures/Stavby3D.h"

namespace {

// 50 px per metre over 6 x 6 m, centred on the origin; from above plan y runs up the picture,
// from the front the height does.
constexpr int kStranaObrazuSt = 300;

struct tPohledStavby {
    explicit tPohledStavby(bool shora) : gl(kStranaObrazuSt, kStranaObrazuSt, true, true, false) {
        EXPECT_TRUE(gl.Pripraveno());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (shora)
            glOrtho(-3, 3, -3, 3, -10, 10);
        else
            glOrtho(-3, 3, -1, 5, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // From above: the height comes toward the eye and plan y runs up the picture.
        if (shora) glRotated(90, 1, 0, 0);
        glDisable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        kde.Co = 1u << zc3D;
        kde.BezierNLQ1 = 0.25;
        MglTexturyCache().GenTextures();
        dolniMez = shora ? -3 : -1;
    }
    ~tPohledStavby() { MglTexturyCache().DeleteTextures(); }
    // The next case on the same context: one context per case would cost most of the test's time.
    void Vycisti() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
    QImage Obraz() {
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    }
    // The pixel at plan x and plan y (from above) or height (from the front).
    QColor Px(const QImage &i, double x, double v) const {
        return i.pixelColor(int((x + 3) * 50), int((v - dolniMez) * 50));
    }
    tObjektOpengl gl;
    tPlatno kde;
    double dolniMez = 0;
};

bool JeBarvaPalety(const QColor &c, uint8_t index) {
    const TAlphaColor bgra = Barva::PaletaBgra[index];
    return std::abs(c.red() - int((bgra >> 16) & 0xFF)) <= 2 && std::abs(c.green() - int((bgra >> 8) & 0xFF)) <= 2 &&
           std::abs(c.blue() - int(bgra & 0xFF)) <= 2;
}

struct tStavGl {
    int hloubka = 0;
    GLboolean culling = GL_FALSE;
    double nlq1 = 0;
    static tStavGl Zjisti(const tPlatno &kde) {
        tStavGl s;
        GLint h = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &h);
        s.hloubka = h;
        s.culling = glIsEnabled(GL_CULL_FACE);
        s.nlq1 = kde.BezierNLQ1;
        return s;
    }
    bool operator==(const tStavGl &o) const { return hloubka == o.hloubka && culling == o.culling && nlq1 == o.nlq1; }
};

void Obratit(tLomenice &p) {
    auto v = p.Cara(0).Vrcholy;
    std::reverse(v.begin(), v.end());
    p.OdstranCary();
    p.VytvorCaru(int32_t(v.size()), v.data(), 0xF00B);
}

std::unique_ptr<tObjektNaZdi> Okno(int32_t strana) {
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = strana;
    return o;
}

} // namespace

TEST(StructuresGl, RoofKindsFromAboveAndTheOverhang) {
    struct tPripad {
        uint8_t typ;
        bool pokryva4x4;  // the overhang of 0.5 reaches 2.0 from the centre
    };
    tPohledStavby v(true);
    for (const tPripad c : {tPripad{0, false}, tPripad{1, false}, tPripad{2, true}}) {
        SCOPED_TRACE(int(c.typ));
        v.Vycisti();
        tStavba s(nullptr);
        s.TypStrechy = c.typ;
        s.PresahStrechy = 0.5;
        s.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, 0.3, 0.2), 4));
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, -1.3, 1.3), 4));
        EXPECT_EQ(JeBarvaPalety(v.Px(o, 1.85, 1.85), 4), c.pokryva4x4);
        EXPECT_EQ(JeBarvaPalety(v.Px(o, -1.85, 0), 4), c.pokryva4x4);
        EXPECT_EQ(v.Px(o, 2.2, 2.2), QColor(Qt::white));
    }
}

TEST(StructuresGl, HipRoofRisesAndACurvePointFlattensIt) {
    for (const bool krivka : {false, true}) {
        SCOPED_TRACE(krivka);
        tPohledStavby v(false);
        tStavba s(nullptr);
        s.TypStrechy = 1;
        if (krivka) {
            auto vrcholy = s.Cara(0).Vrcholy;
            vrcholy[1].zp = 1;
            s.OdstranCary();
            s.VytvorCaru(4, vrcholy.data(), 0xF00B);
        }
        s.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        // Walls up to 2.5; a 35 degree hip roof over 3 m rises about a metre above them.
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, 0, 2.0), 7));
        EXPECT_EQ(JeBarvaPalety(v.Px(o, 0, 3.0), 4), !krivka);
        if (krivka) EXPECT_EQ(v.Px(o, 0, 3.0), QColor(Qt::white));
    }
}

TEST(StructuresGl, FlatRoofAlsoOverACounterClockwiseOutline) {
    tPohledStavby v(true);
    for (const bool obracene : {false, true}) {
        SCOPED_TRACE(obracene);
        v.Vycisti();
        tStavba s(nullptr);
        s.TypStrechy = 0;
        if (obracene) Obratit(s);
        s.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, 0.3, 0.2), 4));
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, 1.3, -1.3), 4));
    }
}

TEST(StructuresGl, PergolaPostsBeamsAndSlattedRoof) {
    tPohledStavby v(true);
    tPergola p(nullptr);
    p.BarvaKonstrukce = 3;
    p.BarvaStrechy = 4;
    p.Y = 0.5;  // off the origin, so that a beam mirrored across it would show
    const tStavGl pred = tStavGl::Zjisti(v.kde);
    p.Zobraz_GL(&v.kde);
    EXPECT_TRUE(tStavGl::Zjisti(v.kde) == pred);
    const QImage o = v.Obraz();
    // From above: the outer halves of the beams, beyond the roof's edge, and the slatted roof
    // between them.
    EXPECT_TRUE(JeBarvaPalety(v.Px(o, 0, -1.01), 3));
    EXPECT_TRUE(JeBarvaPalety(v.Px(o, 0, 2.01), 3));
    EXPECT_TRUE(JeBarvaPalety(v.Px(o, 1.51, 1.0), 3));
    EXPECT_EQ(v.Px(o, 0, -1.1), QColor(Qt::white));
    EXPECT_EQ(v.Px(o, 1.65, 1.0), QColor(Qt::white));
    int strechy = 0;
    for (double x = -1.2; x <= 1.2; x += 0.02) strechy += JeBarvaPalety(v.Px(o, x, 0.8), 4);
    EXPECT_GT(strechy, 0);
}

TEST(StructuresGl, GlassIsSeenThroughTheOpeningCutIntoTheWall) {
    // The front wall (plan y = -1.5, toward the eye) is side 3, from vertex 3 to vertex 0.
    for (const bool okno : {true, false}) {
        SCOPED_TRACE(okno);
        tPohledStavby v(false);
        tStavba s(nullptr);
        if (okno) s.ObjektyNaZdi.Pridej(Okno(3), 0);
        const tStavGl pred = tStavGl::Zjisti(v.kde);
        s.Zobraz_GL(&v.kde);
        EXPECT_TRUE(tStavGl::Zjisti(v.kde) == pred);
        const QImage o = v.Obraz();
        // The window from x -0.5 to 0.7 and heights 0.8 to 2.2; its glass lies behind the wall face.
        EXPECT_EQ(JeBarvaPalety(v.Px(o, -0.3, 1.5), 152), okno);
        EXPECT_EQ(JeBarvaPalety(v.Px(o, -0.3, 1.5), 7), !okno);
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, -1.0, 1.5), 7));
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, -0.3, 0.5), 7));
    }
}

int RuznychPixelu(const QImage &a, const QImage &b) { return RozdilObrazu::RuznychPixelu(a, b); }

TEST(StructuresGl, KeptModelDrawsAsAFreshOneAfterEveryEdit) {
    // A building seen at an angle from the front and above, so that the front and right walls,
    // the roof and the front window show. Each edit goes into a building whose model is kept
    // from the drawing before: the kept drawing must show the edit (it differs from the one
    // before) and match a drawing made face by face. Unlit and under a light, where the plain
    // colours are kept in different ways.
    struct tPripad {
        const char *nazev;
        void (*uprava)(tStavba &);
    };
    const tPripad pripady[] = {
        {"a window added", [](tStavba &s) { s.ObjektyNaZdi.Pridej(Okno(2), 0); }},
        {"the window widened in place", [](tStavba &s) { s.ObjektyNaZdi[0].Sirka = 2.0; }},
        {"glass material", [](tStavba &s) { s.ObjektyNaZdi[0].VyplnMaterial.SetBarva(40, 0, 0); }},
        // The record grows shorter; the bytes before the change stay the same.
        {"the windows removed", [](tStavba &s) {
             while (s.ObjektyNaZdi.Count() > 0) s.ObjektyNaZdi.Smaz(0);
         }},
        {"a window put back", [](tStavba &s) { s.ObjektyNaZdi.Pridej(Okno(3), 0); }},
        // Lower than the windows' tops: they are left out, their holes too.
        {"wall height", [](tStavba &s) { s.Vyska = 1.6; }},
        {"roof kind and overhang", [](tStavba &s) {
             s.TypStrechy = 2;
             s.PresahStrechy = 0.4;
         }},
        {"wall material", [](tStavba &s) { s.MaterialSten.SetBarva(3, 0, 0); }},
        // A hatch tile takes its coordinates from each wall's own texture planes.
        {"hatched walls and roof", [](tStavba &s) {
             s.MaterialSten.SetBarva(3, 5, 0);
             s.MaterialStrechy.SetBarva(4, 3, 0);
         }},
        {"moved", [](tStavba &s) { s.X += 0.5; }},
        {"vertex dragged", [](tStavba &s) {
             auto v = s.Cara(0).Vrcholy;
             v[2].xx += 0.6;
             s.OdstranCary();
             s.VytvorCaru(4, v.data(), 0xF00B);
         }},
        {"roof colour", [](tStavba &s) { s.MaterialStrechy.SetBarva(40, 0, 0); }},
        // Not an edit but the light the next drawing finds: faces kept unlit must not stay so,
        // nor must lit ones stay lit.
        {"lighting turned over", [](tStavba &) {
             if (glIsEnabled(GL_LIGHTING))
                 glDisable(GL_LIGHTING);
             else
                 glEnable(GL_LIGHTING);
         }},
    };
    const int pixelu = kStranaObrazuSt * kStranaObrazuSt;
    for (const bool osvetleni : {false, true}) {
        SCOPED_TRACE(osvetleni ? "lit" : "unlit");
        tPohledStavby v(false);
        glMatrixMode(GL_MODELVIEW);
        glRotated(25, 1, 0, 0);
        glRotated(-30, 0, 1, 0);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        if (osvetleni) glEnable(GL_LIGHTING);
        tStavba s(nullptr);
        s.TypStrechy = 1;
        s.ObjektyNaZdi.Pridej(Okno(3), 0);
        const auto kresli = [&v, &s](bool uchovat) {
            v.Vycisti();
            tStavba::UchovavatModel3D = uchovat;
            const tStavGl pred = tStavGl::Zjisti(v.kde);
            const GLboolean svetlo = glIsEnabled(GL_LIGHTING);
            s.Zobraz_GL(&v.kde);
            tStavba::UchovavatModel3D = true;
            EXPECT_TRUE(tStavGl::Zjisti(v.kde) == pred);
            EXPECT_EQ(glIsEnabled(GL_LIGHTING), svetlo);
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
            return v.Obraz();
        };
        for (const tPripad &c : pripady) {
            SCOPED_TRACE(c.nazev);
            const QImage pred = kresli(true);
            c.uprava(s);
            const QImage uchovany = kresli(true), znovu = kresli(true), cerstvy = kresli(false);
            EXPECT_GT(RuznychPixelu(uchovany, pred), 50);
            // Points rounded to floats once more than OpenGL rounds them may move an edge pixel.
            EXPECT_LT(RuznychPixelu(uchovany, cerstvy), pixelu / 500);
            EXPECT_EQ(RuznychPixelu(znovu, uchovany), 0);
        }
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        glDisable(GL_LIGHT0);
    }
}

TEST(StructuresGl, HolesOnlyForCopiesOnTheWall) {
    // A side 3 m long, wall from 0 to 2.5; the window is 1.2 x 1.4 m without a frame, then
    // with frames that make it 1.3 m wide.
    struct tPripad {
        const char *nazev;
        double levyDolniX;
        double ramVpravo;
        int32_t radku;
        int ocekavano;
    };
    const tPripad pripady[] = {
        {"in the middle", 1.0, 0, 1, 1},
        {"frame 4 mm past the end", 3.0 - 1.3 + 0.004, 0.1, 1, 1},
        {"frame 6 mm past the end", 3.0 - 1.3 + 0.006, 0.1, 1, 0},
        {"4 mm before the start", -0.004, 0, 1, 1},
        {"6 mm before the start", -0.006, 0, 1, 0},
        {"second row above the wall top", 1.0, 0, 2, 1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tObjektNaZdi o;
        o.LevyDolniX = c.levyDolniX;
        o.RamSirkaVpravo = c.ramVpravo;
        o.PocetY = c.radku;
        o.KrokY = 2.5;
        tMglDynAxyz_D_List diry;
        o.PripravOtvory(diry, {0, 0}, {3, 0}, 2.5, 0, 0);
        ASSERT_EQ(diry.Count(), c.ocekavano);
        if (c.ocekavano == 0) continue;
        // The hole covers the frame: from the column start to its end along the side.
        const tmglDynAxyz_D &d = *diry.Get(0);
        ASSERT_EQ(d.PocetBodu(), 4);
        EXPECT_NEAR(d[0].x, c.levyDolniX + o.SirkaObjektuCelkem(), 1e-12);
        EXPECT_NEAR(d[3].x, c.levyDolniX, 1e-12);
        EXPECT_NEAR(d[0].y, 0.8, 1e-12);
        EXPECT_NEAR(d[1].y, 2.2, 1e-12);
    }
}

TEST(StructuresGl, AnObjectOnAMissingOrCurvedSideDrawsAndCutsNothing) {
    for (const int32_t strana : {7, 1}) {
        SCOPED_TRACE(strana);
        tPohledStavby v(false);
        tStavba s(nullptr);
        auto vrcholy = s.Cara(0).Vrcholy;
        vrcholy[2].zp = 1;  // sides 1 and 2 end or start at a curve point
        s.OdstranCary();
        s.VytvorCaru(4, vrcholy.data(), 0xF00B);
        s.TypStrechy = 0;
        auto o = Okno(strana);
        o->VyplnMaterial.SetBarva(152, 0, 0);
        s.ObjektyNaZdi.Pridej(std::move(o), 0);
        const tStavGl pred = tStavGl::Zjisti(v.kde);
        s.Zobraz_GL(&v.kde);
        EXPECT_TRUE(tStavGl::Zjisti(v.kde) == pred);
        const QImage o2 = v.Obraz();
        for (int y = 0; y < o2.height(); y += 3)
            for (int x = 0; x < o2.width(); x += 3) ASSERT_FALSE(JeBarvaPalety(o2.pixelColor(x, y), 152)) << x << "," << y;
    }
}

TEST(StructuresGl, FountainRimLiesInsideAClockwiseOutlineAndOutsideTheOtherWay) {
    for (const bool obracene : {false, true}) {
        SCOPED_TRACE(obracene);
        tPohledStavby v(true);
        tKasna k(nullptr);
        if (obracene) Obratit(k);
        k.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        // Rim 0.3 wide in palette colour 7 at the top, water of palette colour 1 below it.
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, 0, 0), 1));
        EXPECT_EQ(JeBarvaPalety(v.Px(o, 1.35, 0), 7), !obracene);
        EXPECT_EQ(JeBarvaPalety(v.Px(o, 1.65, 0), 7), obracene);
        EXPECT_EQ(v.Px(o, 2.0, 0) == QColor(Qt::white), true);
    }
}

TEST(StructuresGl, SandNeverBelowTheBaseAndAFlatSandpitOnlyInTheSurfacePass) {
    {
        tPohledStavby v(false);
        tPiskoviste p(nullptr);
        p.Vyska = 0.2;
        p.OdKraje = 0.5;
        p.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        // The frame's wall from 0 to 0.2 seen from the front.
        EXPECT_FALSE(v.Px(o, 0, 0.1) == QColor(Qt::white));
        EXPECT_EQ(v.Px(o, 0, 0.3), QColor(Qt::white));
    }
    for (const uint32_t pruchod : {uint32_t(zc3D), uint32_t(zcPovrch)}) {
        SCOPED_TRACE(pruchod);
        tPohledStavby v(true);
        v.kde.Co = 1u << pruchod;
        tPiskoviste p(nullptr);
        p.Vyska = 0;
        p.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        EXPECT_EQ(v.Px(o, 0, 0) != QColor(Qt::white), pruchod == zcPovrch);
    }
}

TEST(StructuresGl, OtherBuildingMonoPitchEaveBeyondWall1IsLowered) {
    tPohledStavby v(false);
    tJinaStavba j(nullptr);
    j.Typ = 0;
    j.Vyska1 = 0.5;
    j.Vyska2 = 0.65;
    j.Sirka = 1.5;
    j.Presah1 = 0.3;
    j.TloustkaStrechy = 0.1;
    j.MaterialPodbiti.SetBarva(8, 0, 0);
    const tStavGl pred = tStavGl::Zjisti(v.kde);
    j.Zobraz_GL(&v.kde);
    EXPECT_TRUE(tStavGl::Zjisti(v.kde) == pred);
    const QImage o = v.Obraz();
    // At x = -1.0 the front edge of the slab runs from about 0.4725 to 0.5725; unlowered it
    // would start at 0.5.
    EXPECT_TRUE(JeBarvaPalety(v.Px(o, -1.0, 0.485), 8));
    EXPECT_EQ(v.Px(o, -1.0, 0.44), QColor(Qt::white));
    // The front gable wall below the slab.
    EXPECT_TRUE(JeBarvaPalety(v.Px(o, 0, 0.3), 7));
}

TEST(StructuresGl, OtherBuildingVaultsCoverTheirRoofAlsoWhenFlat) {
    struct tPripad {
        uint8_t typ;
        double vyska2;
    };
    tPohledStavby v(true);
    for (const tPripad c : {tPripad{3, 0.65}, tPripad{4, 0.65}, tPripad{4, 0.5}, tPripad{4, 0.3}}) {
        SCOPED_TRACE(testing::Message() << int(c.typ) << " " << c.vyska2);
        v.Vycisti();
        tJinaStavba j(nullptr);
        j.Typ = c.typ;
        j.Vyska2 = c.vyska2;
        j.MaterialStrechy.SetBarva(3, 0, 0);
        j.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, 0, 0), 3));
        EXPECT_TRUE(JeBarvaPalety(v.Px(o, 0.6, 2.8), 3));
        EXPECT_EQ(v.Px(o, 1.0, 0), QColor(Qt::white));
    }
    // No chord at all: nothing to divide by, nothing drawn across.
    v.Vycisti();
    tJinaStavba j(nullptr);
    j.Typ = 4;
    j.Sirka = 0;
    j.Zobraz_GL(&v.kde);
    const QImage o = v.Obraz();
    EXPECT_EQ(v.Px(o, 0.5, 0), QColor(Qt::white));
}

// A vault under a light from the side, seen from above: its brightness changes smoothly across
// the arc, with no bands at the joints of its strips.
TEST(StructuresGl, VaultIsShadedSmoothlyUnderLight) {
    tPohledStavby v(true);
    for (const uint8_t typ : {uint8_t(3), uint8_t(4)}) {
        SCOPED_TRACE(int(typ));
        v.Vycisti();
        glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_NORMALIZE);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glShadeModel(GL_SMOOTH);
        // From the side of wall 2 and from above (OpenGL x and y).
        const GLfloat smer[4] = {1, 1, 0, 0}, bila[4] = {1, 1, 1, 1}, tma[4] = {0.1f, 0.1f, 0.1f, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, smer);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, bila);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, tma);
        tJinaStavba j(nullptr);
        j.Typ = typ;
        j.Sirka = 4;
        j.Delka = 4;
        j.Vyska1 = 0.5;
        j.Vyska2 = 2.5;
        j.MaterialStrechy.SetBarva(15, 0, 0);
        j.Zobraz_GL(&v.kde);
        glPopAttrib();
        const QImage o = v.Obraz();
        // Along plan y = 0 across the arc, away from its eaves.
        std::vector<int> jas;
        for (double x = -1.7; x <= 1.7; x += 0.02) {
            const QColor c = v.Px(o, x, 0);
            jas.push_back(c.red() + c.green() + c.blue());
        }
        int nejvetsiSkok = 0;
        for (size_t i = 1; i < jas.size(); ++i) nejvetsiSkok = std::max(nejvetsiSkok, std::abs(jas[i] - jas[i - 1]));
        const auto [nejmene, nejvice] = std::minmax_element(jas.begin(), jas.end());
        // Lit from one side: far brighter there than on the other.
        EXPECT_GT(*nejvice - *nejmene, 120);
        // A strip a flat normal each would step by a tenth of that at every joint.
        EXPECT_LT(nejvetsiSkok, (*nejvice - *nejmene) / 20) << nejvetsiSkok;
    }
}

// A textured vault keeps its texture's size over the whole arc: every edge of the roof's faces
// spans as much of the texture as of the roof, from the eaves up to the crest (a texture laid
// on from above would shrink to nothing on the steep strips by the eaves). Over the walls its
// eaves are closed from below by faces seen from both sides.
TEST(StructuresGl, VaultTextureFollowsTheArcAndTheEavesAreClosedFromBelow) {
    tPohledStavby v(true);
    for (const uint8_t typ : {uint8_t(3), uint8_t(4)}) {
        SCOPED_TRACE(int(typ));
        tJinaStavba j(nullptr);
        j.Typ = typ;
        j.Sirka = 4;
        j.Delka = 4;
        j.Vyska1 = 0.5;
        j.Vyska2 = 2.5;
        j.PresahPodelny1 = 0.3;
        j.PresahPodelny2 = 0.5;
        j.TloustkaStrechy = 0.1;
        j.MaterialSten.SetBarva(7, 0, 0);
        j.MaterialStrechy.SetBarva(4, 5, 0);
        j.MaterialPodbiti.SetBarva(8, 0, 0);
        ASSERT_TRUE(j.MaterialStrechy.JeTextura());
        D3::tZachycenaGeometrie g;
        {
            D3::tZachyt z(g, true);
            j.Zobraz_GL(&v.kde);
            ASSERT_TRUE(z.Uspel());
        }
        double nejmene = 1e9, nejvice = 0;
        int hran = 0, podPodbitim[2] = {0, 0};
        for (const auto &d : g.Davky()) {
            const size_t n = d.Body.size() / 3;
            if (d.Textura && d.MaMaterial && !d.Material.JeOdlisny(&j.MaterialStrechy)) {
                ASSERT_EQ(d.Textury.size(), n * 2);
                for (size_t t = 0; t + 2 < n; t += 3)
                    for (int k = 0; k < 3; ++k) {
                        const size_t a = t + size_t(k), b = t + size_t((k + 1) % 3);
                        const double d3 = std::hypot(d.Body[a * 3] - d.Body[b * 3], d.Body[a * 3 + 1] - d.Body[b * 3 + 1],
                                                     d.Body[a * 3 + 2] - d.Body[b * 3 + 2]);
                        const double dt = std::hypot(d.Textury[a * 2] - d.Textury[b * 2],
                                                     d.Textury[a * 2 + 1] - d.Textury[b * 2 + 1]);
                        if (d3 < 1e-6) continue;
                        ++hran;
                        nejmene = std::min(nejmene, dt / d3);
                        nejvice = std::max(nejvice, dt / d3);
                    }
            }
            // Faces of the first strip of the arc between the gables (plan y = -2 and 2, OpenGL
            // z = 2 and -2) under each eave: neither the walls (in a gable's plane or reaching
            // down to the ground) nor the underside and the roof (reaching over the gables).
            if (d.Culling) continue;
            for (size_t t = 0; t + 2 < n; t += 3) {
                bool naStitech = true, nizko = true;
                float zMin = 1e9f, zMax = -1e9f, xMin = 1e9f, xMax = -1e9f;
                for (size_t k = t; k < t + 3; ++k) {
                    const float x = d.Body[k * 3], h = d.Body[k * 3 + 1], z = d.Body[k * 3 + 2];
                    naStitech = naStitech && std::abs(std::abs(z) - 2) < 1e-4f;
                    nizko = nizko && h > 0.45f && h < 0.75f;
                    zMin = std::min(zMin, z), zMax = std::max(zMax, z);
                    xMin = std::min(xMin, x), xMax = std::max(xMax, x);
                }
                if (naStitech && nizko && zMax - zMin > 3.9f && (xMax < -1.9f || xMin > 1.9f))
                    ++podPodbitim[xMax < 0 ? 0 : 1];
            }
        }
        // 32 strips of two triangles.
        EXPECT_GE(hran, 32 * 2 * 3);
        EXPECT_GT(nejmene, 0);
        EXPECT_LT(nejvice / nejmene, 1.001) << nejmene << " " << nejvice;
        // Each eave: a quad (two triangles) joining the first two points of both gables.
        EXPECT_GE(podPodbitim[0], 2);
        EXPECT_GE(podPodbitim[1], 2);
    }
}

TEST(StructuresGl, WalkedOutlineKeepsTheSidesOfItsVertices) {
    tStavba s(nullptr);
    const auto body = Stavby3D::ObrysModelu(s.Cara(0), 0);
    ASSERT_EQ(body.size(), 4u);
    // The closed walk starts at the last vertex; every corner keeps its own index.
    EXPECT_EQ(body[0].poradi, 3);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(body[size_t(i)].poradi, i - 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Stavby3D::JeCelaStrana(s.Cara(0), body[size_t(i == 0 ? 3 : i - 1)], body[size_t(i)]));
    // Around a curve point the chords of the arc are no side of their own.
    auto vrcholy = s.Cara(0).Vrcholy;
    vrcholy[1].zp = 1;
    s.OdstranCary();
    s.VytvorCaru(4, vrcholy.data(), 0xF00B);
    const auto krivka = Stavby3D::ObrysModelu(s.Cara(0), 0);
    ASSERT_GT(krivka.size(), 6u);
    int celych = 0;
    for (size_t i = 0; i < krivka.size(); ++i)
        celych += Stavby3D::JeCelaStrana(s.Cara(0), krivka[i == 0 ? krivka.size() - 1 : i - 1], krivka[i]);
    EXPECT_EQ(celych, 2);  // sides 2 and 3
}

// A window's frame standing out of the wall shows its material on every face: seen from
// above, the upper face of the top frame carries the frame's hatched material as its front
// does, not a blank face in whatever colour the drawing left behind.
TEST(StructuresGl, FrameFacesStandingOutOfTheWallShowTheFrameMaterial) {
    tPohledStavby v(true);
    tStavba s(nullptr);
    s.TypStrechy = 0;
    auto o = Okno(3);
    o->RamSirkaNahore = 0.1;
    o->RamTloustka = 0.2;
    o->RamMaterialNahore.SetBarva(4, 5, 0);
    ASSERT_TRUE(o->RamMaterialNahore.JeTextura());
    s.ObjektyNaZdi.Pridej(std::move(o), 0);
    s.Zobraz_GL(&v.kde);
    const QImage obraz = v.Obraz();
    // The frame's upper face: x from -0.5 to 0.7 over the 0.2 m in front of the wall at y = -1.5.
    int barevnych = 0, vsech = 0;
    for (double x = -0.45; x < 0.65; x += 0.02)
        for (double y = -1.68; y < -1.52; y += 0.02) {
            const QColor c = v.Px(obraz, x, y);
            ++vsech;
            barevnych += c != QColor(Qt::white);
        }
    // Every sample shows the material: the face is whole, not left blank.
    EXPECT_EQ(barevnych, vsech);
}
