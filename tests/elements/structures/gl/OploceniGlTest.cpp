// Fences in 3D on a real (Mesa) context, seen from the front in an orthographic view: the
// panels' slats let the background through their gaps, the posts stand in their own colour.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/textury/TexturyCache.h"
#include "core/ConfigDat.h"
#include "core/Barva.h"
#include "elements/landscape/ObloukProRostliny.h"
#include "elements/structures/Oploceni.h"
#include "elements/structures/Zidky.h"

namespace {

constexpr int kW = 400, kH = 250;  // 100 px per metre: x from -2 to 2, height from -0.5 to 2

struct tPohledZepredu {
    tPohledZepredu() : gl(kW, kH, true, true, false) {
        EXPECT_TRUE(gl.Pripraveno());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -0.5, 2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        kde.Co = 1u << zc3D;
    }
    QImage Obraz() {
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    }
    // The pixel at plan x and height, in metres (the read-back rows run from the bottom).
    static QColor Px(const QImage &i, double x, double h) {
        return i.pixelColor(int((x + 2) * 100), int((h + 0.5) * 100));
    }
    tObjektOpengl gl;
    tPlatno kde;
};

bool JeBarva(const QColor &c, TAlphaColor bgra) {
    return std::abs(c.red() - int((bgra >> 16) & 0xFF)) <= 2 && std::abs(c.green() - int((bgra >> 8) & 0xFF)) <= 2 &&
           std::abs(c.blue() - int(bgra & 0xFF)) <= 2;
}

// A fence 3 m long across the view, one field.
void Plot(tPlot &p) {
    p.OdstranCary();
    const tVrchol v[2] = {{-1.5, 0, 0}, {1.5, 0, 0}};
    p.VytvorCaru(2, v, 0xF001);
    p.SirkaPole = 3;
    p.Barva = 4;
    p.BarvaSloupku = 1;
    p.PrumerSloupku = 0.1;
}

} // namespace

TEST(FenceGl, PanelsAreAlphaTestedAndPostsStandAtBothEnds) {
    struct tPripad {
        const char *nazev;
        double vyska, prumer;
        uint8_t vypln;
        bool panel, mezery, sloupky;
    };
    const tPripad pripady[] = {
        {"vertical slats: panel with gaps, posts", 1.2, 0.1, tPlot::mpSvisleLatky, true, true, true},
        {"solid infill: no gaps", 1.2, 0.1, tPlot::mpPlnaPlocha, true, false, true},
        {"height 0: posts only", 0, 0.1, tPlot::mpSvisleLatky, false, false, true},
        {"post diameter 0: no posts", 1.2, 0, tPlot::mpPlnaPlocha, true, false, false},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tPohledZepredu v;
        tPlot p(nullptr);
        Plot(p);
        p.Vyska = c.vyska;
        p.PrumerSloupku = c.prumer;
        p.MaterialPole = c.vypln;
        p.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        const TAlphaColor pole = Barva::PaletaBgra[4], sloupek = Barva::PaletaBgra[1];
        // A row through the middle of the panel.
        int vPoli = 0, bile = 0;
        for (double x = -1.3; x <= 1.3; x += 0.01) {
            const QColor px = tPohledZepredu::Px(o, x, 0.6);
            vPoli += JeBarva(px, pole);
            bile += px == Qt::white;
        }
        EXPECT_EQ(vPoli > 0, c.panel);
        EXPECT_EQ(bile > 0, !c.panel || c.mezery);
        // Nothing above the fence's top in the middle.
        EXPECT_EQ(tPohledZepredu::Px(o, 0, 1.3), QColor(Qt::white));
        // The posts rise 0.05 m above the panel at both ends.
        for (const double x : {-1.5, 1.5}) {
            EXPECT_EQ(JeBarva(tPohledZepredu::Px(o, x, std::max(0.0, c.vyska) + 0.02), sloupek), c.sloupky) << x;
            EXPECT_EQ(tPohledZepredu::Px(o, x, c.vyska + 0.1), QColor(Qt::white)) << x;
        }
    }
}

TEST(FenceGl, OnlyIn3DAndShadowPasses) {
    tPohledZepredu v;
    v.kde.Co = 1u << zcPovrch;
    tPlot p(nullptr);
    Plot(p);
    p.Zobraz_GL(&v.kde);
    const QImage o = v.Obraz();
    EXPECT_EQ(tPohledZepredu::Px(o, 0, 0.6), QColor(Qt::white));
    EXPECT_EQ(tPohledZepredu::Px(o, -1.5, 0.6), QColor(Qt::white));
}

TEST(PalisadeGl, StakesAndTheirHeights) {
    struct tPripad {
        const char *nazev;
        double vyska;
        bool nadTerenem;
        double vyskaKulu;  // what stands without a terrain
    };
    for (const tPripad &c : {tPripad{"heights above the terrain", 1.2, true, 1.2},
                             tPripad{"absolute heights without a terrain stand 0.2 m", 250, false, 0.2}}) {
        SCOPED_TRACE(c.nazev);
        tPohledZepredu v;
        // The 3D scene keeps the material tiles; here the test does.
        const tConfig puvodni = ConfigDat::Config();
        ConfigDat::Config().OpenGL_TextureCacheCount = 4;
        MglTexturyCache().GenTextures();
        tPalisada p(nullptr);
        p.OdstranCary();
        const tVrchol b[2] = {{-1, 0, 0}, {1, 0, 0}};
        p.VytvorCaru(2, b, 0xF003);
        p.Prumer = 0.1;
        p.Vyska1 = p.Vyska2 = c.vyska;
        p.VyskyNadTerenem = c.nadTerenem;
        p.Material.SetBarva(4, 0, 0);
        p.Changed(chVlastnosti, 0, 0);
        p.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        // Touching stakes: the whole run is covered below their top, nothing above it.
        int kulu = 0, nad = 0;
        for (double x = -0.95; x <= 0.95; x += 0.01) {
            kulu += JeBarva(tPohledZepredu::Px(o, x, c.vyskaKulu - 0.03), Barva::PaletaBgra[4]);
            nad += tPohledZepredu::Px(o, x, c.vyskaKulu + 0.03) != QColor(Qt::white);
        }
        EXPECT_GT(kulu, 150);
        EXPECT_EQ(nad, 0);
        MglTexturyCache().DeleteTextures();
        ConfigDat::Config() = puvodni;
    }
    // Stakes of no thickness draw nothing.
    tPohledZepredu v;
    tPalisada p(nullptr);
    p.Prumer = 0;
    p.Zobraz_GL(&v.kde);
    const QImage o = v.Obraz();
    for (double h = 0; h < 1.3; h += 0.1) EXPECT_EQ(tPohledZepredu::Px(o, 0, h), QColor(Qt::white));
}

namespace {
// The rightmost and leftmost wall pixel of a row, in plan metres; NaN for an empty row.
std::pair<double, double> OkrajeRadku(const QImage &o, double h) {
    double a = std::nan(""), b = std::nan("");
    for (int x = 0; x < kW; ++x)
        if (o.pixelColor(x, int((h + 0.5) * 100)) != QColor(Qt::white)) {
            const double m = (x + 0.5) / 100 - 2;
            if (std::isnan(a)) a = m;
            b = m;
        }
    return {a, b};
}
} // namespace

TEST(LowWallGl, BatteredFaceAndVerticalFaces) {
    struct tPripad {
        const char *nazev;
        double sklonL, vyskaNaZacatku;
        double vpravoNahore;  // right edge of the top, plan x
    };
    // The wall runs up the plan, so the view looks along it: its right-hand side is +x.
    for (const tPripad &c : {tPripad{"right face at 60 degrees: top 0.577 m in", 60, 1, 0.5 - 0.577},
                             tPripad{"vertical faces", 90, 1, 0.5},
                             tPripad{"start height 0: vertical faces", 60, 0, 0.5}}) {
        SCOPED_TRACE(c.nazev);
        tPohledZepredu v;
        const tConfig puvodni = ConfigDat::Config();
        ConfigDat::Config().OpenGL_TextureCacheCount = 4;
        MglTexturyCache().GenTextures();
        tZidka z(nullptr);
        z.Sirka = 1;
        z.SklonL = c.sklonL;
        z.VyskaNaZacatku = c.vyskaNaZacatku;
        z.VyskaNaKonci = 1;
        // Colour 15 of a wall without a project is white: the test wall is red on white.
        z.MaterialZidky.SetBarva(4, 0, 0);
        z.MaterialVrsku.SetBarva(4, 0, 0);
        z.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        const auto dole = OkrajeRadku(o, 0.01), nahore = OkrajeRadku(o, 0.985);
        EXPECT_NEAR(dole.first, -0.5, 0.015);
        EXPECT_NEAR(dole.second, 0.5, 0.02);
        EXPECT_NEAR(nahore.first, -0.5, 0.015);
        EXPECT_NEAR(nahore.second, c.vpravoNahore, 0.02);
        EXPECT_TRUE(std::isnan(OkrajeRadku(o, 1.02).first));
        MglTexturyCache().DeleteTextures();
        ConfigDat::Config() = puvodni;
    }
}

TEST(WallBaseFenceGl, PostsBaseWallAndArchedField) {
    struct tPripad {
        const char *nazev;
        double oblouk;
    };
    for (const tPripad &c : {tPripad{"straight top", 0}, tPripad{"rising arch", 0.3}}) {
        SCOPED_TRACE(c.nazev);
        tPohledZepredu v;
        const tConfig puvodni = ConfigDat::Config();
        ConfigDat::Config().OpenGL_TextureCacheCount = 4;
        MglTexturyCache().GenTextures();
        // A run of 3.2 m across the view: two end posts and one field between them.
        tPodezdenyPlot p(nullptr);
        p.OdstranCary();
        const tVrchol b[2] = {{-1.6, 0, 0}, {1.6, 0, 0}};
        p.VytvorCaru(2, b, 0xF001);
        p.SirkaPole = 3;
        p.TypPole = 2;  // solid
        p.BarvaPole = 4;
        p.VyskaOblouku = c.oblouk;
        p.MaterialZdi.SetBarva(2, 0, 0);
        p.VrsekZdi.SetBarva(2, 0, 0);
        p.MaterialSloupku.SetBarva(1, 0, 0);
        p.VrsekSloupku.SetBarva(1, 0, 0);
        p.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        // Posts of 1.4 m at both ends, in their material above the base wall.
        for (const double x : {-1.5, 1.5}) {
            EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, x, 1.35), Barva::PaletaBgra[1])) << x;
            EXPECT_EQ(tPohledZepredu::Px(o, x, 1.45), QColor(Qt::white)) << x;
        }
        // The base wall up to 0.3 m, the field from 0.32 m to 1.32 m, raised by the arch.
        EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, 0, 0.15), Barva::PaletaBgra[2]));
        EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, 0, 0.8), Barva::PaletaBgra[4]));
        EXPECT_EQ(JeBarva(tPohledZepredu::Px(o, 0, 1.32 + c.oblouk - 0.03), Barva::PaletaBgra[4]), true);
        EXPECT_EQ(tPohledZepredu::Px(o, 0, 1.32 + c.oblouk + 0.03), QColor(Qt::white));
        MglTexturyCache().DeleteTextures();
        ConfigDat::Config() = puvodni;
    }
}

TEST(PlantArchGl, TheArchStandsOnItsFeet) {
    tPohledZepredu v;
    const tConfig puvodni = ConfigDat::Config();
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    MglTexturyCache().GenTextures();
    tObloukProRostliny a(nullptr);
    a.PrumerKrajnichTrubek = 0.05;
    a.PrumerVodorovnychPricek = 0;
    a.VyskaStran = 1.0;  // the top of the half circle at 1.6 m, inside the view
    for (tMaterial *m : {&a.MaterialKrajnichTrubek, &a.MaterialVnitrnichTrubek, &a.MaterialPricek}) m->SetBarva(4, 0, 0);
    a.Zobraz_GL(&v.kde);
    const QImage o = v.Obraz();
    // The sides at ±0.6 m, the top of the half circle at 1.6 m, nothing in the middle below it.
    EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, -0.6, 0.5), Barva::PaletaBgra[4]));
    EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, 0.6, 0.5), Barva::PaletaBgra[4]));
    EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, 0, 1.59), Barva::PaletaBgra[4]));
    EXPECT_EQ(tPohledZepredu::Px(o, 0, 0.5), QColor(Qt::white));
    EXPECT_EQ(tPohledZepredu::Px(o, 0, 1.7), QColor(Qt::white));
    MglTexturyCache().DeleteTextures();
    ConfigDat::Config() = puvodni;
}

namespace {
// A flat terrain of two triangles over a square, reporting the lowest height it is given.
class tRovinaTerenu : public tTerenD3 {
public:
    tRovinaTerenu(double x1, double y1, double x2, double y2, double minZ) : fMinZ(minZ) {
        const double r[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        const int t[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k) {
                fT[i].BodyCache[k][0] = r[t[i][k]][0];
                fT[i].BodyCache[k][1] = r[t[i][k]][1];
                fT[i].BodyCache[k][2] = 0;
            }
    }
    double MinZ() const override { return fMinZ; }
    int PocetTrojuhelniku() const override { return 2; }
    const tTrojuhelnikD3 &Trojuhelnik(int i) const override { return fT[i]; }

private:
    tTrojuhelnikD3 fT[2];
    double fMinZ;
};

// Installs the terrain for the drawing context for the test's lifetime.
struct tTerenVKontextu {
    tTerenVKontextu(tPlatno &kde, const tTerenD3 *teren)
        : fPuvodni(D3::VymenZdrojTerenu([teren](const void *) { return teren; })) {
        kde.AktTeren = teren;
    }
    ~tTerenVKontextu() { D3::VymenZdrojTerenu(fPuvodni); }
    std::function<const tTerenD3 *(const void *)> fPuvodni;
};
} // namespace

TEST(WallsOnTerrainGl, FootAtTheLowestHeightAndThePlainGroundBeside) {
    const tConfig puvodni = ConfigDat::Config();
    ConfigDat::Config().OpenGL_TextureCacheCount = 4;
    {
        // A low wall over a terrain reaches down to the terrain's lowest height.
        tPohledZepredu v;
        MglTexturyCache().GenTextures();
        const tRovinaTerenu teren(-5, -5, 5, 5, -0.3);
        const tTerenVKontextu t(v.kde, &teren);
        tZidka z(nullptr);
        z.MaterialZidky.SetBarva(4, 0, 0);
        z.MaterialVrsku.SetBarva(4, 0, 0);
        z.Zobraz_GL(&v.kde);
        const QImage o = v.Obraz();
        EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, 0, -0.25), Barva::PaletaBgra[4]));
        EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, 0, 0.95), Barva::PaletaBgra[4]));
        EXPECT_EQ(tPohledZepredu::Px(o, 0, -0.35), QColor(Qt::white));
        MglTexturyCache().DeleteTextures();
    }
    {
        // A plant arch beside the terrain stands on the plain ground: the picture of the arch
        // without a terrain.
        QImage obrazy[2];
        for (const bool sTerenem : {false, true}) {
            tPohledZepredu v;
            MglTexturyCache().GenTextures();
            const tRovinaTerenu teren(10, 10, 20, 20, 0);
            const tTerenVKontextu t(v.kde, sTerenem ? &teren : nullptr);
            tObloukProRostliny a(nullptr);
            a.PrumerKrajnichTrubek = 0.05;
            a.MaterialKrajnichTrubek.SetBarva(4, 0, 0);
            a.Zobraz_GL(&v.kde);
            obrazy[sTerenem] = v.Obraz();
            MglTexturyCache().DeleteTextures();
        }
        int barevnych = 0;
        for (double h = 0; h < 2; h += 0.05) barevnych += tPohledZepredu::Px(obrazy[1], -0.6, h) != QColor(Qt::white);
        EXPECT_GT(barevnych, 0);
        EXPECT_EQ(obrazy[1], obrazy[0]);
    }
    ConfigDat::Config() = puvodni;
}

// A fence that leaves the terrain goes on beside it on the plain ground: its panel and its
// far post stand there, the panel reaching down to the terrain's lowest height only over
// the terrain.
TEST(WallsOnTerrainGl, AFenceGoesOnBesideTheTerrain) {
    tPohledZepredu v;
    const tRovinaTerenu teren(-5, -5, 0, 5, -0.3);
    const tTerenVKontextu t(v.kde, &teren);
    tPlot p(nullptr);
    Plot(p);
    p.Vyska = 1.2;
    p.MaterialPole = tPlot::mpPlnaPlocha;
    p.Zobraz_GL(&v.kde);
    const QImage o = v.Obraz();
    const TAlphaColor pole = Barva::PaletaBgra[4], sloupek = Barva::PaletaBgra[1];
    for (const double x : {-1.0, 1.0}) EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, x, 0.6), pole)) << x;
    EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, -1.3, -0.25), pole));
    EXPECT_EQ(tPohledZepredu::Px(o, 1.3, -0.25), QColor(Qt::white));
    for (const double x : {-1.5, 1.5}) EXPECT_TRUE(JeBarva(tPohledZepredu::Px(o, x, 1.22), sloupek)) << x;
}
