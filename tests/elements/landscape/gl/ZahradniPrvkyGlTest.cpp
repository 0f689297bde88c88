// Garden features in 3D on a real (Mesa) context, seen from the front in an orthographic view:
// the lamp's foot only on tall lamps, a bench without legs, the parasol's canopy, the rock's
// solid the same in every drawing, and the OpenGL matrices left as they were.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/textury/TexturyCache.h"
#include "core/Barva.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/SchodyMustek.h"
#include "elements/landscape/ZahradniPrvky.h"

namespace {

constexpr int kSirkaObrazuZp = 400, kVyskaObrazuZp = 300;  // 100 px per metre: x from -2 to 2, height from -0.5 to 2.5

struct tZepredu {
    tZepredu() : gl(kSirkaObrazuZp, kVyskaObrazuZp, true, true, false) {
        EXPECT_TRUE(gl.Pripraveno());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -0.5, 2.5, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        kde.Co = 1u << zc3D;
        // Colour materials are drawn as small textures of their colour.
        MglTexturyCache().GenTextures();
    }
    ~tZepredu() { MglTexturyCache().DeleteTextures(); }
    QImage Obraz() {
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    }
    static QColor Px(const QImage &i, double x, double h) { return i.pixelColor(int((x + 2) * 100), int((h + 0.5) * 100)); }
    tObjektOpengl gl;
    tPlatno kde;
};

bool JePaleta(const QColor &c, uint8_t index) {
    const TAlphaColor bgra = Barva::PaletaBgra[index];
    return std::abs(c.red() - int((bgra >> 16) & 0xFF)) <= 2 && std::abs(c.green() - int((bgra >> 8) & 0xFF)) <= 2 &&
           std::abs(c.blue() - int(bgra & 0xFF)) <= 2;
}

int HloubkaMatice() {
    GLint h = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &h);
    return h;
}

} // namespace

TEST(GardenFeaturesGl, LampFootOnlyOnTallLamps) {
    struct tPripad {
        double vyska;
        bool patka;
    };
    for (const tPripad c : {tPripad{2.2, true}, tPripad{1.9, false}}) {
        SCOPED_TRACE(c.vyska);
        tZepredu v;
        tLampa l(nullptr);
        l.Vyska = c.vyska;
        l.Prumer = 0.6;
        const int hloubka = HloubkaMatice();
        l.Zobraz_GL(&v.kde);
        EXPECT_EQ(HloubkaMatice(), hloubka);
        const QImage o = v.Obraz();
        // Near the ground: the dark red foot, or the grey pole alone.
        EXPECT_EQ(JePaleta(tZepredu::Px(o, 0.1, 0.05), 4), c.patka);
        EXPECT_TRUE(JePaleta(tZepredu::Px(o, 0, 1.0), 7));
        // The globe of a park lamp is white on top of the pole, the background beside the pole.
        EXPECT_EQ(tZepredu::Px(o, 0.25, 1.0), QColor(Qt::white));
    }
}

TEST(GardenFeaturesGl, BenchWithoutLegsFloats) {
    for (const bool nozicky : {true, false}) {
        SCOPED_TRACE(nozicky);
        tZepredu v;
        tLavicka l(nullptr);
        l.Operatko = false;
        if (!nozicky) l.NozickySirka = 0;
        l.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        // The seat slab under its top at 0.48; a leg 0.15 m in from the end below it.
        EXPECT_TRUE(JePaleta(tZepredu::Px(o, 0, 0.455), 4));
        EXPECT_EQ(JePaleta(tZepredu::Px(o, -1 + 0.165, 0.2), 8), nozicky);
    }
}

TEST(GardenFeaturesGl, NothingOutsideThe3DPasses) {
    tZepredu v;
    v.kde.Co = 1u << zcPovrch;
    tLampa l(nullptr);
    tKamen k(nullptr);
    tSchody s(nullptr);
    l.Zobraz_GL(&v.kde);
    k.Zobraz_GL(&v.kde);
    s.Zobraz_GL(&v.kde);
    const QImage o = v.Obraz();
    for (double x = -1.5; x <= 1.5; x += 0.25)
        for (double h = 0; h <= 2; h += 0.25) ASSERT_EQ(tZepredu::Px(o, x, h), QColor(Qt::white));
}

TEST(GardenFeaturesGl, RockIsTheSameSolidEveryTime) {
    QImage prvni;
    for (int i = 0; i < 2; ++i) {
        tZepredu v;
        tKamen k(nullptr);
        k.RndSeed = 777;
        k.Vyska = 1.2;
        const int hloubka = HloubkaMatice();
        k.Zobraz_GL(&v.kde);
        EXPECT_EQ(HloubkaMatice(), hloubka);
        const QImage o = v.Obraz();
        // The rock stands on the ground and covers its middle.
        EXPECT_NE(tZepredu::Px(o, 0, 0.3), QColor(Qt::white));
        EXPECT_EQ(tZepredu::Px(o, 0, 2.0), QColor(Qt::white));
        if (i == 0) prvni = o;
        else EXPECT_EQ(o, prvni);
    }
}

TEST(GardenFeaturesGl, StairsRiseTowardsTheirHigherEnd) {
    tZepredu v;
    tSchody s(nullptr);
    s.OdstranCary();
    const tVrchol osa[2] = {{-1.5, 0, 0}, {1.5, 0, 0}};
    s.VytvorCaru(2, osa, 0xF003);
    s.NadZemiKonec = 1.0;
    s.SirkaPostranic = 0;
    s.Zobraz_GL(&v.kde);
    const QImage o = v.Obraz();
    // Solid steps down to the ground: low at the start, up to 1 m at the end.
    EXPECT_TRUE(JePaleta(tZepredu::Px(o, -1.4, 0.05), 241));
    EXPECT_EQ(tZepredu::Px(o, -1.4, 0.5), QColor(Qt::white));
    EXPECT_TRUE(JePaleta(tZepredu::Px(o, 1.4, 0.9), 241));
}
