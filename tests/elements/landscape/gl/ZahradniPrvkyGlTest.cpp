// Garden features in 3D on a real (Mesa) context, seen from the front in an orthographic view:
// the lamp's foot only on tall lamps, a bench without legs, the parasol's canopy, the rock's
// solid the same in every drawing, the climbing frame only on the terrain, the 3D picture with
// its texture and its viewing limit, a catalogue item as its 3D drawing, the upright parasol
// and the dryer's arms, and the OpenGL state left as it was.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "CestyBuildu.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/textury/TexturyCache.h"
#include "core/Barva.h"
#include "core/Stream.h"
#include "canvas/obrazky/Obrazek.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/VlozeneObrazkyDat.h"
#include "elements/structures/SchodyMustek.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "exchange/dxf/DxfKatalog.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "common/CtyriBodyTerenu.h"
#include "common/Registrovano.h"
#include "common/ZaznamovyCanvas.h"
#include "common/ZaznamDialogu.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Par3D.h"
#include "terrain3d/Teren.h"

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

namespace {
// A flat terrain of two triangles over a rectangle at height z.
class tRovinaProPrvky : public tTerenD3 {
public:
    tRovinaProPrvky(double x1, double y1, double x2, double y2, double z = 0) : fZ(z) {
        const double r[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        const int t[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k) {
                fT[i].BodyCache[k][0] = r[t[i][k]][0];
                fT[i].BodyCache[k][1] = r[t[i][k]][1];
                fT[i].BodyCache[k][2] = z;
            }
    }
    double MinZ() const override { return fZ; }
    int PocetTrojuhelniku() const override { return 2; }
    const tTrojuhelnikD3 &Trojuhelnik(int i) const override { return fT[i]; }

private:
    tTrojuhelnikD3 fT[2];
    double fZ;
};

struct tTerenProPrvky {
    tTerenProPrvky(tPlatno &kde, const tTerenD3 *teren)
        : fPuvodni(D3::VymenZdrojTerenu([teren](const void *) { return teren; })) {
        kde.AktTeren = teren;
    }
    ~tTerenProPrvky() { D3::VymenZdrojTerenu(fPuvodni); }
    std::function<const tTerenD3 *(const void *)> fPuvodni;
};

bool NecoNakresleno(const QImage &o) {
    for (double x = -1.9; x <= 1.9; x += 0.05)
        for (double h = -0.4; h <= 2.4; h += 0.05)
            if (tZepredu::Px(o, x, h) != QColor(Qt::white)) return true;
    return false;
}

// A picture in the 3D picture catalogue under id 900 for the test's lifetime: its left half
// red, its right half blue, with a transparent top quarter.
struct tObrazekVKatalogu {
    explicit tObrazekVKatalogu(int sirka = 64, int vyska = 128) {
        QImage i(sirka, vyska, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        for (int y = vyska / 4; y < vyska; ++y)
            for (int x = 0; x < sirka; ++x) i.setPixelColor(x, y, x < sirka / 2 ? QColor(Qt::red) : QColor(Qt::blue));
        soubor = dir.filePath(QStringLiteral("postava.png"));
        EXPECT_TRUE(i.save(soubor));
        VlozeneObrazkyDat::Katalog().PridejObrazek(900, QStringLiteral("Zkouška"), 17000, soubor, {});
    }
    ~tObrazekVKatalogu() { VlozeneObrazkyDat::Katalog().Clear(); }
    QTemporaryDir dir;
    QString soubor;
};
} // namespace

TEST(GardenFeaturesGl, PictureStandsUprightWithItsTextureAndLeavesTheStateAsFound) {
    const tObrazekVKatalogu k;
    tZepredu v;
    tVlozenyObrazek3D o(nullptr);
    o.ObrazekInterniId = 900;
    o.Sirka = 1;
    o.Vyska = 2;
    o.OtacetKPozorovateli = false;
    const int hloubka = HloubkaMatice();
    GLint textura = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &textura);
    o.Zobraz_GL(&v.kde);
    EXPECT_EQ(HloubkaMatice(), hloubka);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    GLint texturaPo = -2;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texturaPo);
    EXPECT_EQ(texturaPo, textura);
    const QImage obr = v.Obraz();
    // The red half on the left, the blue on the right, from the ground up; the transparent top
    // quarter and the sides stay background.
    EXPECT_EQ(tZepredu::Px(obr, -0.25, 0.3), QColor(Qt::red));
    EXPECT_EQ(tZepredu::Px(obr, 0.25, 1.2), QColor(Qt::blue));
    EXPECT_EQ(tZepredu::Px(obr, -0.25, 1.8), QColor(Qt::white));
    EXPECT_EQ(tZepredu::Px(obr, 0.75, 1.0), QColor(Qt::white));
    EXPECT_EQ(tZepredu::Px(obr, 0, 2.2), QColor(Qt::white));
}

TEST(GardenFeaturesGl, LargePictureIsDrawnInTilesThatJoin) {
    // A 1000 x 600 picture: columns of 512 and 488 pixels, each cut into rows of 512 and 88.
    const std::vector<tObrazek::tDlazdiceGl> d = tObrazek::DlazdiceGl(1000, 600);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ((std::array<int, 4>{d[0].w, d[0].h, d[1].w, d[1].h}), (std::array<int, 4>{512, 512, 512, 88}));
    EXPECT_EQ((std::array<int, 4>{d[2].w, d[2].h, d[3].w, d[3].h}), (std::array<int, 4>{488, 512, 488, 88}));
    const tObrazekVKatalogu k(600, 1100);
    tZepredu v;
    tVlozenyObrazek3D o(nullptr);
    o.ObrazekInterniId = 900;
    o.Sirka = 1.2;
    o.Vyska = 2.2;
    o.OtacetKPozorovateli = false;
    o.Zobraz_GL(&v.kde);
    const QImage obr = v.Obraz();
    // 600 x 1100 pixels over 1.2 x 2.2 m: either side of the seams 512 pixels from the left
    // (x = 0.424) and 512 and 1024 pixels from the top (heights 1.176 and 0.152).
    for (double h : {0.1, 0.2, 1.1, 1.25, 1.5}) {
        EXPECT_EQ(tZepredu::Px(obr, -0.3, h), QColor(Qt::red)) << h;
        EXPECT_EQ(tZepredu::Px(obr, 0.35, h), QColor(Qt::blue)) << h;
        EXPECT_EQ(tZepredu::Px(obr, 0.45, h), QColor(Qt::blue)) << h;
        EXPECT_EQ(tZepredu::Px(obr, 0.55, h), QColor(Qt::blue)) << h;
    }
}

TEST(GardenFeaturesGl, PictureVanishesBeyondItsViewingLimit) {
    const tObrazekVKatalogu k;
    struct tPripad {
        const char *nazev;
        bool perspektiva;
        double sklon, otoceni;  // axonometry: its turn; perspective: the camera's x at y = -10
        bool kObserveru;
        bool videt;
    };
    const tPripad pripady[] = {
        {"perspective, level, in front", true, 0, 0, false, true},
        {"perspective, looking down 60", true, 60, 0, false, false},
        {"perspective, 63 degrees aside", true, 0, 20, false, false},
        {"perspective, aside but turning", true, 0, 20, true, true},
        {"perspective, down 60 and turning", true, 60, 0, true, false},
        {"axonometry 30, turned 40", false, 30, 40, false, true},
        {"axonometry 30, turned 70", false, 30, 70, false, false},
        {"axonometry 30, turned -70 but turning", false, 30, -70, true, true},
        {"axonometry from above", false, 80, 0, true, false},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZepredu v;
        tParPerspektiva0Obj persp;
        tParAxonometrie0Obj axo;
        if (c.perspektiva) {
            persp.fSklonPohledu = c.sklon;
            persp.StredX = c.otoceni;
            persp.StredY = -10;
            v.kde.Par3D = &persp;
        } else {
            axo.fNadhled = c.sklon;
            axo.Otoceni = c.otoceni;
            v.kde.Par3D = &axo;
        }
        tVlozenyObrazek3D o(nullptr);
        o.ObrazekInterniId = 900;
        o.Sirka = 1;
        o.Vyska = 2;
        o.OtacetKPozorovateli = c.kObserveru;
        EXPECT_EQ(o.JeVidet(&v.kde), c.videt);
        o.Zobraz_GL(&v.kde);
        EXPECT_EQ(NecoNakresleno(v.Obraz()), c.videt);
    }
}

TEST(GardenFeaturesGl, PictureWithoutItsFileDrawsNothingAndIsNotTriedAgain) {
    tObrazekVKatalogu k;
    tZepredu v;
    tVlozenyObrazek3D o(nullptr);
    o.Sirka = 1;
    o.Vyska = 2;
    for (const int32_t id : {900, 5}) {
        SCOPED_TRACE(id);
        o.ObrazekInterniId = id;
        o.UvolniObrazek();
        if (id == 900) QFile::remove(k.soubor);
        o.Zobraz_GL(&v.kde);
        EXPECT_TRUE(o.ChybaPriNacitaniObrazku());
        EXPECT_FALSE(NecoNakresleno(v.Obraz()));
    }
    // Once the file is back, the flag keeps it unloaded until the picture is released.
    QImage i(8, 8, QImage::Format_ARGB32);
    i.fill(Qt::red);
    ASSERT_TRUE(i.save(k.soubor));
    o.ObrazekInterniId = 900;
    o.Zobraz_GL(&v.kde);
    EXPECT_EQ(o.NactenyObrazek(), nullptr);
    o.UvolniObrazek();
    o.Zobraz_GL(&v.kde);
    EXPECT_NE(o.NactenyObrazek(), nullptr);
    EXPECT_EQ(tZepredu::Px(v.Obraz(), 0, 1.0), QColor(Qt::red));
}

// A climbing frame with its feet partly or wholly beside the terrain stands on the plain
// ground there: drawn beside a flat terrain it gives the picture of the frame without one.
TEST(GardenFeaturesGl, ClimbingFrameBesideTheTerrainStandsOnThePlainGround) {
    QImage bezTerenu;
    {
        tZepredu v;
        tProlezacka p(nullptr);
        p.Zobraz_GL(&v.kde);
        bezTerenu = v.Obraz();
        ASSERT_TRUE(NecoNakresleno(bezTerenu));
    }
    for (const double pulka : {5.0, 1.2, 1.6}) {
        SCOPED_TRACE(pulka);
        tZepredu v;
        const tRovinaProPrvky teren(-pulka, -pulka, pulka, pulka);
        const tTerenProPrvky t(v.kde, &teren);
        tProlezacka p(nullptr);  // 3 m wide along x, 1.5 m deep: feet at x = ±1.5, y = ±0.75
        const int hloubka = HloubkaMatice();
        p.Zobraz_GL(&v.kde);
        EXPECT_EQ(HloubkaMatice(), hloubka);
        EXPECT_TRUE(NecoNakresleno(v.Obraz()));
    }
    tZepredu v;
    const tRovinaProPrvky daleko(20, 20, 30, 30);
    const tTerenProPrvky t(v.kde, &daleko);
    tProlezacka p(nullptr);
    p.Zobraz_GL(&v.kde);
    EXPECT_EQ(v.Obraz(), bezTerenu);
}

TEST(GardenFeaturesGl, CatalogueItemStandsAsItsThreeDimensionalDrawing) {
    tZaznamDialogu dialogy;
    tDxfHotoveObjekty &katalog = DxfHotoveObjekty();
    katalog.Clear();
    // The catalogue reads the compact drawings the build writes into the sample data, not the
    // readable sources they are made from.
    const QString slozka = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Saternus");
    katalog.PridejVyrobce(QStringLiteral("Saternus"), slozka, DxfWebVyrobce_Saternus);
    katalog.NactiSeznam(slozka + QStringLiteral("/Saternus01.dat"), QStringLiteral("Saternus"));
    // The swing's 3D drawing: two upright faces 3 m long and 2 m high, 1.5 m apart, its
    // reference point in the middle of its footprint. An unknown product and an item switched
    // off in 3D draw nothing.
    struct tPripad {
        const char *vyrobek;
        bool zobrazit3D, nakreslen;
        double x;  // where the item stands
    };
    for (const tPripad c : {tPripad{"HOUP-01", true, true, 0}, tPripad{"HOUP-01", true, true, 0.3},
                            tPripad{"HOUP-01", false, false, 0}, tPripad{"NEZNAMY-1", true, false, 0}}) {
        SCOPED_TRACE(std::string(c.vyrobek) + (c.zobrazit3D ? " at " + std::to_string(c.x) : " off"));
        tZepredu v;
        tVlozenyPrvekDxf_Saternus p(nullptr);
        p.IdVyrobce = QStringLiteral("Saternus");
        p.IdVyrobku = QString::fromLatin1(c.vyrobek);
        p.Zobrazit3D = c.zobrazit3D;
        p.X = c.x;
        const int hloubka = HloubkaMatice();
        p.Zobraz_GL(&v.kde);
        EXPECT_EQ(HloubkaMatice(), hloubka);
        const QImage o = v.Obraz();
        EXPECT_EQ(NecoNakresleno(o), c.nakreslen);
        if (!c.nakreslen) continue;
        // Millimetres become metres about the reference point: the faces cover x from
        // -1.5 to 1.5 and heights from 0 to 2 around the item, nothing above or beside them.
        for (const double dx : {-1.4, 0.0, 1.4})
            for (const double h : {0.1, 1.9}) EXPECT_NE(tZepredu::Px(o, c.x + dx, h), QColor(Qt::white)) << dx << " " << h;
        EXPECT_EQ(tZepredu::Px(o, c.x, 2.2), QColor(Qt::white));
        EXPECT_EQ(tZepredu::Px(o, c.x - 1.6, 1.0), QColor(Qt::white));
        EXPECT_EQ(tZepredu::Px(o, c.x + 1.6, 1.0), QColor(Qt::white));
    }
    // Every drawing was read: a drawing that fails to load warns and draws nothing.
    EXPECT_TRUE(dialogy.zaznamy.empty());
    katalog.Clear();
}

TEST(GardenFeaturesGl, ParasolOpenedUprightIsDrawnAtItsSteepestAndNeedsThreeSides) {
    struct tPripad {
        const char *nazev;
        double sklon;
        int16_t stran;
        bool strecha;
    };
    // A 3 m canopy with its rim at 2 m, no valance: at 85 degrees its apex is 17 m higher, so
    // the canopy fills the view above the rim well out towards its edge.
    const tPripad pripady[] = {
        {"90 degrees", 90, 8, true},
        {"85 degrees", 85, 8, true},
        {"two sides", 20, 2, false},
    };
    QImage pri85, pri90;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZepredu v;
        tSlunecnik s(nullptr);
        s.Vyska = 2;
        s.Prumer = 3;
        s.VyskaVolanu = 0;
        s.SklonStrechy = c.sklon;
        s.PocetStran = c.stran;
        const int hloubka = HloubkaMatice();
        s.Zobraz_GL(&v.kde);
        EXPECT_EQ(HloubkaMatice(), hloubka);
        const QImage o = v.Obraz();
        // The pole and the base are there whatever the canopy.
        EXPECT_TRUE(JePaleta(tZepredu::Px(o, 0, 1.0), 246));
        EXPECT_NE(tZepredu::Px(o, 0.25, 0.02), QColor(Qt::white));
        for (const double x : {-1.1, 0.5, 1.1}) EXPECT_EQ(JePaleta(tZepredu::Px(o, x, 2.4), 180), c.strecha) << x;
        // Nothing hangs below the rim beside the pole, nothing beyond the canopy's edge.
        EXPECT_EQ(tZepredu::Px(o, 1.0, 1.5), QColor(Qt::white));
        EXPECT_EQ(tZepredu::Px(o, 1.6, 2.4), QColor(Qt::white));
        if (c.sklon == 90) pri90 = o;
        if (c.sklon == 85) pri85 = o;
    }
    EXPECT_EQ(pri90, pri85);
}

TEST(GardenFeaturesGl, DryerArmsRiseOrDroopFromThePostTop) {
    struct tPripad {
        const char *nazev;
        double vyska;  // the arms' ends; the post is 1.9 m
    };
    for (const tPripad c : {tPripad{"drooping", 1.5}, tPripad{"rising", 2.3}}) {
        SCOPED_TRACE(c.nazev);
        tZepredu v;
        tSusak s(nullptr);  // 1.8 x 1.8 m: the arms run at 45 degrees to the view
        s.VyskaSloupku = 1.9;
        s.Vyska = c.vyska;
        const int hloubka = HloubkaMatice();
        s.Zobraz_GL(&v.kde);
        EXPECT_EQ(HloubkaMatice(), hloubka);
        const QImage o = v.Obraz();
        // 0.8 m aside the arm is 8/9 of the way out: its top there is 8/9 of the rise from the
        // post top (the outermost line, 0.98 of the way, lies within the tolerance).
        double nahore = -1;
        for (double h = 2.45; h > -0.45; h -= 0.01)
            if (tZepredu::Px(o, 0.8, h) != QColor(Qt::white)) {
                nahore = h;
                break;
            }
        EXPECT_NEAR(nahore, 1.9 + (c.vyska - 1.9) * 8 / 9, 0.06);
        // Drooping arms leave the view above the post top empty out there.
        if (c.vyska < 1.9) EXPECT_EQ(tZepredu::Px(o, 0.8, 1.9), QColor(Qt::white));
        // The post itself.
        EXPECT_TRUE(JePaleta(tZepredu::Px(o, 0, 1.0), 246));
    }
}

namespace {
// Anything but the white background anywhere in the picture: thin decks and side boards a
// few pixels high are not missed between sample points.
bool ZpKresbaVObraze(const QImage &obraz) {
    const QImage o = obraz.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < o.height(); ++y) {
        const QRgb *r = reinterpret_cast<const QRgb *>(o.constScanLine(y));
        for (int x = 0; x < o.width(); ++x)
            if ((r[x] & 0xFFFFFF) != 0xFFFFFF) return true;
    }
    return false;
}

struct tZpMimoTeren {
    const char *nazev;
    std::function<std::unique_ptr<tObjektHT>()> vytvor;
    // Where the terrain lies when the element should be off it: a rectangle in plan metres.
    double x1, y1, x2, y2;
    bool kresliMimo;  // what happens there
};
} // namespace

// Every garden feature looks up the terrain under itself before it draws: on the terrain it
// stands on it; beside it (the climbing frame: a corner; the footbridge: an end of its axis)
// it stands on the plain ground, in the 3D views and in the shadow pass alike. It leaves the matrix and
// attribute stacks and texturing as it found them.
TEST(GardenFeaturesGl, BesideTheTerrainElementsStandOnThePlainGround) {
    const tObrazekVKatalogu obrazek;
    tDxfHotoveObjekty &katalog = DxfHotoveObjekty();
    katalog.Clear();
    const QString slozka = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Saternus");
    katalog.PridejVyrobce(QStringLiteral("Saternus"), slozka, DxfWebVyrobce_Saternus);
    katalog.NactiSeznam(slozka + QStringLiteral("/Saternus01.dat"), QStringLiteral("Saternus"));
    const auto prvek = [](auto *p) { return std::unique_ptr<tObjektHT>(p); };
    // East of the element: its insertion point at the origin is off; the north half-plane
    // beyond y = 0 is missing: the default axes from (0, -1.5) to (0, 1.5) end off it.
    constexpr double vx1 = 3, vy1 = -10, vx2 = 13, vy2 = 10;
    constexpr double jx1 = -10, jy1 = -10, jx2 = 10, jy2 = 0;
    const tZpMimoTeren pripady[] = {
        {"bin", [&] { return prvek(new tKos(nullptr)); }, vx1, vy1, vx2, vy2, true},
        {"square bin", [&] {
             auto *k = new tKos(nullptr);
             k->Kulaty = false;
             return prvek(k);
         }, vx1, vy1, vx2, vy2, true},
        {"lamp", [&] { return prvek(new tLampa(nullptr)); }, vx1, vy1, vx2, vy2, true},
        {"bench", [&] { return prvek(new tLavicka(nullptr)); }, vx1, vy1, vx2, vy2, true},
        {"carousel", [&] { return prvek(new tKolotoc(nullptr)); }, vx1, vy1, vx2, vy2, true},
        {"seesaw", [&] { return prvek(new tHoupacka(nullptr)); }, vx1, vy1, vx2, vy2, true},
        {"climbing frame", [&] { return prvek(new tProlezacka(nullptr)); }, vx1, vy1, vx2, vy2, true},
        {"rock", [&] {
             auto *k = new tKamen(nullptr);
             k->RndSeed = 777;
             return prvek(k);
         }, vx1, vy1, vx2, vy2, true},
        {"parasol", [&] { return prvek(new tSlunecnik(nullptr)); }, vx1, vy1, vx2, vy2, true},
        {"dryer", [&] { return prvek(new tSusak(nullptr)); }, vx1, vy1, vx2, vy2, true},
        {"flag", [&] { return prvek(new tPraporek(nullptr)); }, vx1, vy1, vx2, vy2, true},
        {"3D picture", [&] {
             auto *o = new tVlozenyObrazek3D(nullptr);
             o->ObrazekInterniId = 900;
             o->Sirka = 1;
             o->Vyska = 2;
             o->OtacetKPozorovateli = false;
             return prvek(o);
         }, vx1, vy1, vx2, vy2, true},
        {"catalogue item", [&] {
             auto *p = new tVlozenyPrvekDxf_Saternus(nullptr);
             p->IdVyrobku = QStringLiteral("HOUP-01");
             return prvek(p);
         }, vx1, vy1, vx2, vy2, true},
        {"footbridge with its far end off", [&] {
             auto *m = new tMustek(nullptr);
             m->NadZemiZacatek = m->NadZemiKonec = 0.5;
             return prvek(m);
         }, jx1, jy1, jx2, jy2, true},
        // The stairs keep their steps: an end off the terrain takes the terrain's answer there.
        {"stairs with the upper end off", [&] {
             auto *s = new tSchody(nullptr);
             s->NadZemiKonec = 1;
             return prvek(s);
         }, jx1, jy1, jx2, jy2, true},
    };
    for (const tZpMimoTeren &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZepredu v;
        const std::unique_ptr<tObjektHT> p = c.vytvor();
        for (const uint32_t pruchod : {uint32_t(zc3D), uint32_t(zcStin)})
            for (const bool naTerenu : {true, false}) {
                SCOPED_TRACE(std::string(pruchod == zc3D ? "3D" : "shadow") + (naTerenu ? ", on" : ", off"));
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                v.kde.Co = 1u << pruchod;
                const tRovinaProPrvky teren = naTerenu ? tRovinaProPrvky(-10, -10, 10, 10)
                                                       : tRovinaProPrvky(c.x1, c.y1, c.x2, c.y2);
                const tTerenProPrvky t(v.kde, &teren);
                const int hloubka = HloubkaMatice();
                GLint atributy = -1, atributyPo = -2;
                glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &atributy);
                p->Zobraz_GL(&v.kde);
                glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &atributyPo);
                EXPECT_EQ(HloubkaMatice(), hloubka);
                EXPECT_EQ(atributyPo, atributy);
                EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
                EXPECT_EQ(ZpKresbaVObraze(v.Obraz()), naTerenu || c.kresliMimo);
            }
    }
    katalog.Clear();
}

// A footbridge and stairs from a terrain raised 1 m to the plain ground beside it, seen from
// the front: the end on the terrain stands on it, the end beside it on the ground's 0, and
// the solid steps at the low end do not reach up to the terrain's lowest height.
TEST(GardenFeaturesGl, FromARaisedTerrainDownToThePlainGround) {
    const tVrchol osa[2] = {{-1.5, 0, 0}, {1.5, 0, 0}};
    const tRovinaProPrvky vpravo(0, -10, 10, 10, 1.0);
    {
        SCOPED_TRACE("footbridge");
        tZepredu v;
        const tTerenProPrvky t(v.kde, &vpravo);
        tMustek m(nullptr);
        m.OdstranCary();
        m.VytvorCaru(2, osa, 0xF003);
        m.VyskaOblouku = 0;
        m.SirkaPostranic = 0;
        m.SirkaMezery = 0;
        m.NadZemiZacatek = m.NadZemiKonec = 0.2;
        m.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        ASSERT_TRUE(ZpKresbaVObraze(o));
        // The deck falls from 1.2 m over the terrain to 0.2 m over the plain ground.
        double nahore[2] = {-1, -1};
        for (int i = 0; i < 2; ++i)
            for (double h = 2.4; h > -0.45; h -= 0.01)
                if (tZepredu::Px(o, i == 0 ? 1.3 : -1.3, h) != QColor(Qt::white)) {
                    nahore[i] = h;
                    break;
                }
        EXPECT_NEAR(nahore[0], 0.2 + 2.8 / 3 + m.TloustkaPrkna, 0.04);
        EXPECT_NEAR(nahore[1], 0.2 + 0.2 / 3 + m.TloustkaPrkna, 0.04);
    }
    {
        SCOPED_TRACE("stairs");
        tZepredu v;
        const tTerenProPrvky t(v.kde, &vpravo);
        tSchody s(nullptr);
        s.OdstranCary();
        s.VytvorCaru(2, osa, 0xF003);
        s.SirkaPostranic = 0;
        s.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        // Solid steps: low and on the ground at the start, up to the terrain's 1 m at the end.
        EXPECT_TRUE(JePaleta(tZepredu::Px(o, -1.4, 0.05), 241));
        EXPECT_EQ(tZepredu::Px(o, -1.4, 0.6), QColor(Qt::white));
        EXPECT_TRUE(JePaleta(tZepredu::Px(o, 1.4, 0.9), 241));
    }
}

namespace {
// The project's terrain over plan 0..10 x 0..10, rising from 0 at x = 0 to 1 m at x = 10, in
// two triangles; the garden beside it is the plain ground.
tTeren *ZpSvahVProjektu(tProjekt &pr) {
    auto *teren = new tTeren(&pr);
    const double rohy[4][3] = {{0, 0, 0}, {10, 0, 1}, {10, 10, 1}, {0, 10, 0}};
    SpojCtyriBodyTerenu(&pr, *teren, rohy);
    pr.Teren.Add(teren);
    pr.Vykres.AktTerenIndex = int16_t(pr.Teren.Count() - 1);
    return teren;
}

// The treads of solid stairs seen from the front: the heights of the top edge of the drawing,
// column by column, counted as level stretches between jumps.
int ZpStupneVObraze(const QImage &o) {
    int stupnu = 0, predtim = -1;
    for (int x = 0; x < o.width(); ++x) {
        int vrch = -1;
        for (int y = o.height() - 1; y >= 0 && vrch < 0; --y)
            if (o.pixelColor(x, y) != QColor(Qt::white)) vrch = y;
        if (vrch >= 0 && (predtim < 0 || std::abs(vrch - predtim) > 1)) ++stupnu;
        predtim = vrch;
    }
    return stupnu;
}
} // namespace

// Stairs of a project with a terrain: the plan (whose view has no terrain of its own, so the
// project's active terrain decides), the status text and the 3D view count the same treads,
// on the slope and with the low end beside the terrain on the plain ground.
TEST(GardenFeaturesGl, StairsCountTheSameTreadsInThePlanAndIn3D) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    struct tPripad {
        const char *nazev;
        double x1, x2;  // the axis along plan y = 5
    };
    const tPripad pripady[] = {
        {"on the slope", 2, 6},
        {"from the terrain down to the plain ground beside it", 8, 12},
        {"from the plain ground up onto the terrain", 12, 8},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tProjekt pr;
        ZpSvahVProjektu(pr);
        auto *s = new tSchody(&pr);
        s->OdstranCary();
        const tVrchol osa[2] = {{c.x1, 5, 0}, {c.x2, 5, 0}};
        s->VytvorCaru(2, osa, 0xF003);
        s->SirkaPostranic = 0;
        s->SetIdPrvku(pr.VsechnyPrvky.DejVolneIdPrvku());
        pr.VsechnyPrvky.Add(s);

        // The plan: three lines a tread and the first tread's front edge.
        tPlatno kde;
        kde.fKX = 10;
        kde.fKY = -10;
        kde.LimX1 = kde.LimY1 = -1e6;
        kde.LimX2 = kde.LimY2 = 1e6;
        auto *zaznam = new tZaznamovyCanvas(&kde);
        kde.NastavUniCanvas(std::unique_ptr<tUniCanvas>(zaznam));
        ASSERT_EQ(kde.AktTeren, nullptr);
        s->Zobraz(&kde, s->X, s->Y, 0);
        const size_t car = zaznam->Druhu(QStringLiteral("Line")).size();
        ASSERT_EQ(car % 3, 1u);
        const int vPlanu = int(car / 3);
        // The status text says the same count.
        tWhoAmi w;
        s->WhoAmI(&w, &pr);
        EXPECT_TRUE(w.Info2.contains(QStringLiteral("počet stupňů: %1,").arg(vPlanu))) << w.Info2.toStdString();
        // Flat ground would give other stairs: the terrain was taken into account.
        pr.Vykres.AktTerenIndex = -1;
        tWhoAmi rovne;
        s->WhoAmI(&rovne, &pr);
        EXPECT_NE(rovne.Info2, w.Info2);
        pr.Vykres.AktTerenIndex = 0;

        // The 3D view of the terrain window, seen from the front with the stairs in the middle.
        tZepredu v;
        v.kde.AktTeren = pr.DejAktTeren();
        glTranslated(-(c.x1 + c.x2) / 2, 0, 0);
        s->Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        EXPECT_EQ(ZpStupneVObraze(o), vPlanu);
    }
}

namespace {
// The rock lit from the upper left and seen from 30 degrees above, so that its shading shows
// the whole upper surface and not only its outline.
QImage ZpOsvetlenyKamen(tKamen &k) {
    tZepredu v;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    const GLfloat smer[4] = {-1, 1, 1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, smer);
    glRotated(30, 1, 0, 0);
    k.Zobraz_GL(&v.kde);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    return v.Obraz();
}
} // namespace

// A rock saved with its project and opened again grows the very same solid from its seed: the
// reopened rock's lit drawing matches the original pixel for pixel, while another seed does not.
TEST(GardenFeaturesGl, RockSavedWithTheProjectAndReopenedDrawsTheSamePixels) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyDxf,
                        tKrokRegistrace::PodkladyWms, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tProjekt projekt;
    auto *k = static_cast<tKamen *>(VytvorPrvekPodleKodu(kpKamen, &projekt));
    ASSERT_NE(k, nullptr);
    k->RndSeed = 4321;
    k->Vyska = 1.2;
    k->Uhel = 0.4;
    k->Move(0.2, 0);
    projekt.VsechnyPrvky.Add(k);
    k->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
    const QImage puvodni = ZpOsvetlenyKamen(*k);
    ASSERT_TRUE(ZpKresbaVObraze(puvodni));

    TMemoryStream m;
    projekt.Put(m);
    tZaznamDialogu dialogy;
    tProjekt znovu;
    TMemoryStream cteni(m.Data());
    znovu.Get(cteni, false);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
    ASSERT_EQ(znovu.VsechnyPrvky.Count(), 1);
    auto *nacteny = dynamic_cast<tKamen *>(znovu.VsechnyPrvky.GetItem(0));
    ASSERT_NE(nacteny, nullptr);
    EXPECT_EQ(ZpOsvetlenyKamen(*nacteny), puvodni);

    nacteny->RndSeed = 4322;
    nacteny->VymazPredpocitaneHodnoty();
    EXPECT_NE(ZpOsvetlenyKamen(*nacteny), puvodni);
}

// The seesaw's post and beam take its colour; saved with the project and opened again, the
// post is drawn in that colour, not the default dark red.
TEST(GardenFeaturesGl, SeesawColourDrawnAfterSavingAndReopening) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyDxf,
                        tKrokRegistrace::PodkladyWms, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    constexpr uint8_t kBarva = 9;
    ASSERT_NE(Barva::PaletaBgra[kBarva] & 0xFFFFFFu, Barva::PaletaBgra[4] & 0xFFFFFFu);
    tProjekt projekt;
    auto *h = static_cast<tHoupacka *>(VytvorPrvekPodleKodu(kpHoupacka, &projekt));
    ASSERT_NE(h, nullptr);
    h->Barva = kBarva;
    projekt.VsechnyPrvky.Add(h);
    h->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());

    TMemoryStream m;
    projekt.Put(m);
    tZaznamDialogu dialogy;
    tProjekt znovu;
    TMemoryStream cteni(m.Data());
    znovu.Get(cteni, false);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
    ASSERT_EQ(znovu.VsechnyPrvky.Count(), 1);
    auto *nacteny = dynamic_cast<tHoupacka *>(znovu.VsechnyPrvky.GetItem(0));
    ASSERT_NE(nacteny, nullptr);
    for (tHoupacka *p : {h, nacteny}) {
        tZepredu v;
        p->Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        // The post stands from the ground up to the beam at a sixth of the length (0.5 m).
        const QColor sloup = tZepredu::Px(o, 0, 0.25);
        EXPECT_TRUE(JePaleta(sloup, kBarva)) << sloup.name().toStdString();
        EXPECT_FALSE(JePaleta(sloup, 4));
    }
}

// A carousel seen from straight above has its platform and spokes where the plan draws them:
// the plan's polygon has its first corner due north and the spokes run to its corners. A
// triangle shows it plainly: a corner north, an edge south, nothing due east at the corners'
// radius; no spoke end sticks out past the platform's edges.
TEST(GardenFeaturesGl, CarouselFromAboveHasItsCornersAndSpokesWhereThePlanHasThem) {
    struct tBodPohledu {
        const char *kde;
        double x, y;        // plan metres from the carousel's centre
        bool plosina;       // the platform's colour there, else the background
    };
    // Diameter 3: the corners at 1.5 m, the inner ring's at 1.23 m, the spokes 1.44 m long.
    const tBodPohledu body[] = {
        {"north corner", 0, 1.35, true},
        {"south, beyond the edge opposite", 0, -1.35, false},
        {"east", 1.35, 0, false},
        {"west", -1.35, 0, false},
        {"corner east of south", 1.35 * std::sin(2 * M_PI / 3), 1.35 * std::cos(2 * M_PI / 3), true},
    };
    tKolotoc k(nullptr);
    k.PocetStran = 3;
    k.Move(0, 1);
    tZepredu v;
    // Looking down: the plan's north up the picture, the height towards the viewer.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(90, 1, 0, 0);
    k.Zobraz_GL(&v.kde);
    const QImage o = v.Obraz();
    for (const tBodPohledu &b : body) {
        SCOPED_TRACE(b.kde);
        const QColor c = tZepredu::Px(o, b.x, 1 + b.y);
        EXPECT_EQ(JePaleta(c, k.barva), b.plosina) << c.name().toStdString();
        // Only the platform may be there: no spoke reaches out beyond it.
        if (!b.plosina) EXPECT_EQ(c, QColor(Qt::white)) << c.name().toStdString();
    }
}

// The seesaw's post stands on the ground under the seesaw and reaches up to its beam, on the
// terrain and beside a terrain raised above the plain ground alike. One seesaw drawn over one
// terrain after another stands on each: the triangle it found under itself last time is no
// answer once the terrain there has changed.
TEST(GardenFeaturesGl, SeesawPostStandsOnTheGroundUnderIt) {
    struct tPripad {
        const char *nazev;
        tRovinaProPrvky teren;
        double zem;  // the ground under the seesaw
    };
    // The seesaw at (0.5, -0.5): in the first triangle of a square about the origin, in the
    // second of the rectangle from x = -1.
    const tPripad pripady[] = {
        {"on a terrain at 0.3 m", tRovinaProPrvky(-10, -10, 10, 10, 0.3), 0.3},
        {"on another terrain at 1 m", tRovinaProPrvky(-1, -10, 30, 10, 1.0), 1.0},
        {"on a third at 0.6 m", tRovinaProPrvky(-10, -10, 10, 10, 0.6), 0.6},
        {"beside a terrain raised to 1 m", tRovinaProPrvky(3, -10, 13, 10, 1.0), 0},
        {"on the first again", tRovinaProPrvky(-10, -10, 10, 10, 0.3), 0.3},
    };
    tHoupacka h(nullptr);
    h.Uhel = M_PI / 2;  // the beam across the picture, the post in front of it
    h.Move(0.5, -0.5);
    tZepredu v;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const tTerenProPrvky t(v.kde, &c.teren);
        h.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        // The beam at a sixth of the length (0.5 m) above the ground under the seesaw.
        const double paprsek = c.zem + 0.5;
        EXPECT_TRUE(JePaleta(tZepredu::Px(o, 0.5, (c.zem + paprsek) / 2), h.Barva));
        EXPECT_EQ(tZepredu::Px(o, 0.5, paprsek + 0.2), QColor(Qt::white));
        EXPECT_EQ(tZepredu::Px(o, 0.8, (c.zem + paprsek) / 2), QColor(Qt::white));
    }
}

// "Obtáhnout hrany prvků" outlines a park lamp's globe at its rim as it does a crown, not as a
// mesh of its faces over the whole globe: a user's perspective view of the lamp with the
// outlines in red shows red round the globe and the globe's own colour inside it, looked at
// from the globe's height, from above (its top pole in sight) and from below (its bottom pole).
TEST(GardenFeaturesGl, ParkLampsGlobeIsOutlinedAtItsRimNotAsAMesh) {
    constexpr int kW = 200, kH = 160;
    tObjektOpengl gl(kW, kH, true, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    const struct {
        const char *odkud;
        double vyska;  // of the eye; the globe's centre is at 1 m, 4 m ahead
    } pohledy[] = {{"from the globe's height", 1.0}, {"from above", 3.0}, {"from below", 0.1}};
    for (const auto &pohled : pohledy) {
        SCOPED_TRACE(pohled.odkud);
        tProjekt projekt;
        projekt.Vykres.BarvaObrysu3DBgra = 0xFFFF0000u;
        tParPerspektivaObj par;
        par.VyskaDleTerenu = false;
        par.StredX = 0;
        par.StredY = 0;
        par.StredZ = pohled.vyska;
        // The eye turned to the globe's centre.
        par.SetSklonPohledu(std::atan2(pohled.vyska - 1.0, 4.0) * 180 / M_PI);
        const auto nakresli = [&](bool lampa, bool obrysy) {
            projekt.Vykres.Dratene3D = obrysy;
            if (lampa) {
                auto *l = new tLampa(&projekt);
                l->Typ = 1;
                l->Vyska = 0.5;
                l->Prumer = 1;
                l->Move(0, 4);
                projekt.VsechnyPrvky.Add(l);
            }
            tPlatno kde;
            kde.Projekt = &projekt;
            kde.Perspektiva = true;
            kde.Par3D = &par;
            bool prerusil = false;
            const QRect r(0, 0, kW, kH);
            projekt.Prekresli_GL_Persp(&kde, r, r, r, &par, false, prerusil, 24, nullptr, true);
            QImage obraz;
            gl.StahniVysledekRgba(obraz, false);
            projekt.VsechnyPrvky.FreeObjectsAndClear();
            return obraz.convertToFormat(QImage::Format_RGB32);
        };
        const QImage prazdna = nakresli(false, false), bez = nakresli(true, false), s = nakresli(true, true);
        const auto cervena = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80; };
        const auto lampa = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < kW && y < kH && bez.pixel(x, y) != prazdna.pixel(x, y);
        };
        // Inside the globe: 6 pixels or more within the lamp's ends both along its row and its
        // column (the pole is too narrow for a row of that), the pole rows of every view too.
        std::vector<int> vlevo(kH, kW), vpravo(kH, -1), nahore(kW, kH), dole(kW, -1);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (lampa(x, y)) {
                    vlevo[y] = std::min(vlevo[y], x);
                    vpravo[y] = std::max(vpravo[y], x);
                    nahore[x] = std::min(nahore[x], y);
                    dole[x] = std::max(dole[x], y);
                }
        int cervenych = 0, cervenychUvnitr = 0, uvnitr = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                cervenych += cervena(s.pixel(x, y));
                if (x < vlevo[y] + 6 || x > vpravo[y] - 6 || y < nahore[x] + 6 || y > dole[x] - 6) continue;
                ++uvnitr;
                cervenychUvnitr += cervena(s.pixel(x, y));
            }
        ASSERT_GT(uvnitr, 200) << "the globe is not in the picture";
        EXPECT_GT(cervenych, 20) << "the globe is not outlined";
        EXPECT_LT(cervenychUvnitr, uvnitr / 50) << cervenychUvnitr << " of " << uvnitr
                                               << " pixels inside the globe are outline: a mesh over it";
    }
}
