// Paths, paved areas, ponds, junctions, trellises, plot boundaries and flower beds in 3D on a
// real (Mesa) context: seen from above (plan x right, plan y up, 100 px per metre) or from
// the front in an orthographic view.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <cmath>
#include <functional>
#include <memory>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/textury/TexturyCache.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Rostlina3D.h"
#include "elements/landscape/Vysadby.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/landscape/Zahon.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

constexpr int kStrana = 400;  // 4 m by 4 m from above; 4 m wide and 4 m high from the front

// A drawing context on an off-screen surface with the material tiles the 3D scene keeps.
struct tScenaPloch {
    explicit tScenaPloch(bool shora, bool svetlo = false) : gl(kStrana, kStrana, true, true, false) {
        EXPECT_TRUE(gl.Pripraveno());
        ConfigDat::Config().OpenGL_TextureCacheCount = 4;
        MglTexturyCache().GenTextures();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (shora) glOrtho(-2, 2, -2, 2, -10, 10);
        else glOrtho(-2, 2, -0.5, 3.5, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // From above: plan (x, y) at height h is OpenGL (x, h, -y), seen as (x, y).
        if (shora) glRotated(90, 1, 0, 0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        if (svetlo) {
            glEnable(GL_LIGHTING);
            glEnable(GL_LIGHT0);
            glEnable(GL_COLOR_MATERIAL);
            const float odshora[4] = {0, 1, 0, 0}, bila[4] = {1, 1, 1, 1}, nic[4] = {0, 0, 0, 1};
            glLightfv(GL_LIGHT0, GL_POSITION, odshora);
            glLightfv(GL_LIGHT0, GL_DIFFUSE, bila);
            glLightfv(GL_LIGHT0, GL_AMBIENT, nic);
            glLightModelfv(GL_LIGHT_MODEL_AMBIENT, nic);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        } else {
            glDisable(GL_LIGHTING);
        }
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        kde.Co = 1u << zcPovrch;
    }
    ~tScenaPloch() {
        MglTexturyCache().DeleteTextures();
        ConfigDat::Config() = fConfig;
    }
    QImage Obraz() {
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    }
    // The pixel at plan (x, y) from above, or at plan x and height from the front (the
    // read-back rows run from the bottom).
    static QColor Shora(const QImage &i, double x, double y) { return i.pixelColor(int((x + 2) * 100), int((y + 2) * 100)); }
    static QColor Zepredu(const QImage &i, double x, double h) {
        return i.pixelColor(int((x + 2) * 100), int((h + 0.5) * 100));
    }
    const tConfig fConfig = ConfigDat::Config();
    tObjektOpengl gl;
    tPlatno kde;
};

bool JeBarvaPlochy(const QColor &c, TAlphaColor bgra, int tolerance = 2) {
    return std::abs(c.red() - int((bgra >> 16) & 0xFF)) <= tolerance &&
           std::abs(c.green() - int((bgra >> 8) & 0xFF)) <= tolerance &&
           std::abs(c.blue() - int(bgra & 0xFF)) <= tolerance;
}

std::vector<tVrchol> VrcholyPloch(std::initializer_list<std::pair<double, double>> body, uint8_t zp = 0) {
    std::vector<tVrchol> v;
    for (const auto &b : body) v.push_back({b.first, b.second, zp});
    return v;
}

// A 2 m square area (element coordinates about its insertion point), clockwise or not.
template <typename T> void Ctverec(T &p, bool poSmeru = true) {
    std::vector<tVrchol> v = VrcholyPloch({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    if (!poSmeru) std::reverse(v.begin(), v.end());
    p.OdstranCary();
    p.VytvorCaru(int32_t(v.size()), v.data(), 0xF00B);
}

// A flat terrain of two triangles over a rectangle at height z.
class tRovinnyTeren : public tTerenD3 {
public:
    tRovinnyTeren(double x1, double y1, double x2, double y2, double z) {
        const double r[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        const int t[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (int i = 0; i < 2; ++i) {
            for (int k = 0; k < 3; ++k) {
                fT[i].BodyCache[k][0] = r[t[i][k]][0];
                fT[i].BodyCache[k][1] = r[t[i][k]][1];
                fT[i].BodyCache[k][2] = z;
            }
            fT[i].Rovina.aa = 0;
            fT[i].Rovina.bb = 0;
            fT[i].Rovina.cc = 1;
            fT[i].Rovina.dd = -z;
        }
    }
    double MinZ() const override { return fT[0].BodyCache[0][2]; }
    int PocetTrojuhelniku() const override { return 2; }
    const tTrojuhelnikD3 &Trojuhelnik(int i) const override { return fT[i]; }

private:
    tTrojuhelnikD3 fT[2];
};

struct tTerenPlochy {
    tTerenPlochy(tPlatno &kde, const tTerenD3 *teren)
        : fPuvodni(D3::VymenZdrojTerenu([teren](const void *) { return teren; })) {
        kde.AktTeren = teren;
    }
    ~tTerenPlochy() { D3::VymenZdrojTerenu(fPuvodni); }
    std::function<const tTerenD3 *(const void *)> fPuvodni;
};

int PocetBarvy(const QImage &o, TAlphaColor bgra) {
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) n += JeBarvaPlochy(o.pixelColor(x, y), bgra);
    return n;
}

} // namespace

TEST(AreasGl, EachKindDrawsInItsPassOnly) {
    // What each element shows from above in the surface pass and in the 3D pass.
    struct tPripad {
        const char *nazev;
        std::function<std::unique_ptr<tObjektHT>()> prvek;
        bool vPovrchu, v3D;
    };
    const auto plocha = [](double vyska) {
        return [vyska] {
            auto p = std::make_unique<tZpevnenaPlocha>(nullptr);
            Ctverec(*p);
            p->Vyska = vyska;
            p->Material->SetBarva(4, 0, 0);
            return std::unique_ptr<tObjektHT>(std::move(p));
        };
    };
    const auto cesta = [](double vyska, uint8_t typ) {
        return [vyska, typ] {
            auto p = std::make_unique<tCesta>(nullptr);
            p->OdstranCary();
            const std::vector<tVrchol> v = VrcholyPloch({{-1.5, 0}, {1.5, 0}});
            p->VytvorCaru(2, v.data(), 0xF003);
            p->Sirka = 1;
            p->Typ = typ;
            p->SlapRoztec = 0.5;
            p->SlapVyoseni = 0;
            p->Vyska = vyska;
            p->Material->SetBarva(4, 0, 0);
            return std::unique_ptr<tObjektHT>(std::move(p));
        };
    };
    const tPripad pripady[] = {
        {"flat paved area: surface", plocha(0), true, false},
        {"raised paved area: 3D", plocha(0.2), false, true},
        {"flat path: surface", cesta(0, 0), true, false},
        {"raised path: 3D", cesta(0.1, 0), false, true},
        {"stepping stones: surface", cesta(0, 1), true, false},
        {"pond: surface only",
         [] {
             auto p = std::make_unique<tJezirko>(nullptr);
             Ctverec(*p);
             p->Material->SetBarva(4, 0, 0);
             return std::unique_ptr<tObjektHT>(std::move(p));
         },
         true, false},
        {"stream: surface only",
         [] {
             auto p = std::make_unique<tPotok>(nullptr);
             p->OdstranCary();
             const std::vector<tVrchol> v = VrcholyPloch({{-1.5, 0}, {1.5, 0}});
             p->VytvorCaru(2, v.data(), 0xF003);
             p->Material->SetBarva(4, 0, 0);
             return std::unique_ptr<tObjektHT>(std::move(p));
         },
         true, false},
        {"plot boundary without a 3D colour: nowhere",
         [] {
             auto p = std::make_unique<tHranice>(nullptr);
             return std::unique_ptr<tObjektHT>(std::move(p));
         },
         false, false},
    };
    // One surface for every case, cleared before each.
    tScenaPloch s(true);
    for (const tPripad &c : pripady) {
        for (const bool povrch : {true, false}) {
            SCOPED_TRACE(std::string(c.nazev) + (povrch ? ", surface pass" : ", 3D pass"));
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            s.kde.Co = povrch ? 1u << zcPovrch : 1u << zc3D;
            auto p = c.prvek();
            p->Zobraz_GL(&s.kde);
            const QImage o = s.Obraz();
            const bool ceka = povrch ? c.vPovrchu : c.v3D;
            EXPECT_EQ(PocetBarvy(o, Barva::PaletaBgra[4]) > 0, ceka);
            // Texturing never outlives the element.
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        }
    }
}

TEST(AreasGl, PavedAreaTextureStaysWithTheArea) {
    // A two-coloured pattern: where a texel falls on the area depends on the area's own
    // position only, so moving the area moves the picture with it, texel for texel.
    const auto obraz = [](double x, double y) {
        tScenaPloch s(true);
        tZpevnenaPlocha p(nullptr);
        Ctverec(p);
        p.X = x;
        p.Y = y;
        p.Material->SetBarvaBgra(Barva::PaletaBgra[4], 3, 0);
        p.Material->Barva2Bgra = Barva::PaletaBgra[1];
        p.Zobraz_GL(&s.kde);
        return s.Obraz();
    };
    const QImage a = obraz(0, 0), b = obraz(0.37, -0.21);
    // Every pixel read below lies inside both pictures.
    ASSERT_EQ(a.size(), QSize(kStrana, kStrana));
    ASSERT_EQ(b.size(), a.size());
    int obeBarvy[2] = {0, 0}, jine = 0, ruzne = 0;
    for (int py = -90; py < 90; ++py)
        for (int px = -90; px < 90; ++px) {
            const QColor ca = a.pixelColor(200 + px, 200 + py), cb = b.pixelColor(237 + px, 179 + py);
            obeBarvy[0] += JeBarvaPlochy(ca, Barva::PaletaBgra[4], 8);
            obeBarvy[1] += JeBarvaPlochy(ca, Barva::PaletaBgra[1], 8);
            jine += !JeBarvaPlochy(ca, Barva::PaletaBgra[4], 8) && !JeBarvaPlochy(ca, Barva::PaletaBgra[1], 8);
            ruzne += ca != cb;
        }
    // Both colours of the pattern show; anything else inside the area is a blend of the two
    // where the filtering crosses a texel border.
    EXPECT_GT(obeBarvy[0], 1000);
    EXPECT_GT(obeBarvy[1], 1000);
    EXPECT_LT(jine, 180 * 180 / 5);
    // Moved by 0.37 m and -0.21 m the pattern is the same relative to the area (a pixel's
    // rounding aside at texel borders).
    EXPECT_LT(ruzne, 180 * 180 / 20);
    // The area covers its square and nothing beyond it.
    EXPECT_EQ(tScenaPloch::Shora(a, 1.1, 0), QColor(Qt::white));
    EXPECT_EQ(tScenaPloch::Shora(a, 0, -1.1), QColor(Qt::white));
}

TEST(AreasGl, SurfacesFaceUpWhicheverWayTheirOutlineRuns) {
    // Lit from straight above with back faces culled: a flat surface shows at full light
    // whether its outline runs clockwise or not.
    QColor barvy[2];
    for (const bool poSmeru : {true, false}) {
        SCOPED_TRACE(poSmeru ? "clockwise" : "counter-clockwise");
        tScenaPloch s(true, true);
        tZpevnenaPlocha p(nullptr);
        Ctverec(p, poSmeru);
        p.Material->SetBarva(4, 0, 0);
        p.Zobraz_GL(&s.kde);
        const QImage o = s.Obraz();
        barvy[poSmeru] = tScenaPloch::Shora(o, 0.3, 0.2);
        EXPECT_TRUE(JeBarvaPlochy(barvy[poSmeru], Barva::PaletaBgra[4], 3)) << barvy[poSmeru].name().toStdString();
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    }
}

TEST(AreasGl, DrapedOnTheTerrainAndRaisedLayers) {
    {
        // A terrain 1 m high under the left half of a flat area: that half lies on it, the
        // other half beside it on the plain ground, so the whole area shows from above; no gap
        // along the triangles' shared diagonal nor along the terrain's edge.
        tScenaPloch s(true);
        const tRovinnyTeren teren(-3, -3, 0, 3, 1);
        const tTerenPlochy t(s.kde, &teren);
        tZpevnenaPlocha p(nullptr);
        Ctverec(p);
        p.Material->SetBarva(4, 0, 0);
        p.Zobraz_GL(&s.kde);
        const QImage o = s.Obraz();
        int vlevo = 0, vpravo = 0;
        for (double y = -0.95; y < 0.95; y += 0.05)
            for (double x = -0.95; x < 0.95; x += 0.05)
                (x < 0 ? vlevo : vpravo) += JeBarvaPlochy(tScenaPloch::Shora(o, x, y), Barva::PaletaBgra[4]);
        EXPECT_EQ(vlevo, 19 * 38);
        EXPECT_EQ(vpravo, 19 * 38);
        int naOkraji = 0;
        for (double y = -0.95; y < 0.95; y += 0.05)
            for (const double x : {-0.01, 0.01}) naOkraji += JeBarvaPlochy(tScenaPloch::Shora(o, x, y), Barva::PaletaBgra[4]);
        EXPECT_EQ(naOkraji, 2 * 38);
    }
    {
        // From the front: the half over the terrain at its 1 m, the half beside it at 0.
        tScenaPloch s(false);
        const tRovinnyTeren teren(-3, -3, 0, 3, 1);
        const tTerenPlochy t(s.kde, &teren);
        tZpevnenaPlocha p(nullptr);
        Ctverec(p);
        p.Material->SetBarva(4, 0, 0);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        p.Zobraz_GL(&s.kde);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        const QImage o = s.Obraz();
        EXPECT_TRUE(JeBarvaPlochy(tScenaPloch::Zepredu(o, -0.5, 1.0), Barva::PaletaBgra[4]));
        EXPECT_EQ(tScenaPloch::Zepredu(o, -0.5, 0.0), QColor(Qt::white));
        EXPECT_TRUE(JeBarvaPlochy(tScenaPloch::Zepredu(o, 0.5, 0.0), Barva::PaletaBgra[4]));
        EXPECT_EQ(tScenaPloch::Zepredu(o, 0.5, 1.0), QColor(Qt::white));
    }
    {
        // Seen from the front, the draped area lies at the terrain's height (edge on: a thin
        // line at 1 m).
        tScenaPloch s(false);
        const tRovinnyTeren teren(-3, -3, 3, 3, 1);
        const tTerenPlochy t(s.kde, &teren);
        tJezirko p(nullptr);
        Ctverec(p);
        p.Material->SetBarva(4, 0, 0);
        // Edge on, a line of one pixel is drawn by the rasteriser only in wire mode.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        p.Zobraz_GL(&s.kde);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        const QImage o = s.Obraz();
        EXPECT_TRUE(JeBarvaPlochy(tScenaPloch::Zepredu(o, 0, 1.0), Barva::PaletaBgra[4]));
        EXPECT_EQ(tScenaPloch::Zepredu(o, 0, 0.5), QColor(Qt::white));
        EXPECT_EQ(tScenaPloch::Zepredu(o, 0, 1.5), QColor(Qt::white));
    }
    struct tPripad {
        const char *nazev;
        double vyskaTerenu;  // NaN: no terrain
        double vyska;
    };
    for (const tPripad &c : {tPripad{"raised 0.5 m without a terrain", std::nan(""), 0.5},
                             tPripad{"raised 0.5 m on a terrain 1 m high", 1.0, 0.5}}) {
        // A raised paved area seen from the front: its side from the ground to its top.
        SCOPED_TRACE(c.nazev);
        tScenaPloch s(false);
        s.kde.Co = 1u << zc3D;
        std::unique_ptr<tRovinnyTeren> teren;
        std::unique_ptr<tTerenPlochy> t;
        if (!std::isnan(c.vyskaTerenu)) {
            teren = std::make_unique<tRovinnyTeren>(-3, -3, 3, 3, c.vyskaTerenu);
            t = std::make_unique<tTerenPlochy>(s.kde, teren.get());
        }
        tZpevnenaPlocha p(nullptr);
        Ctverec(p);
        p.Vyska = c.vyska;
        p.Material->SetBarva(4, 0, 0);
        p.Zobraz_GL(&s.kde);
        const QImage o = s.Obraz();
        const double zem = std::isnan(c.vyskaTerenu) ? 0 : c.vyskaTerenu;
        EXPECT_TRUE(JeBarvaPlochy(tScenaPloch::Zepredu(o, 0, zem + 0.02), Barva::PaletaBgra[4]));
        EXPECT_TRUE(JeBarvaPlochy(tScenaPloch::Zepredu(o, 0.9, zem + c.vyska - 0.02), Barva::PaletaBgra[4]));
        EXPECT_EQ(tScenaPloch::Zepredu(o, 0, zem + c.vyska + 0.03), QColor(Qt::white));
        EXPECT_EQ(tScenaPloch::Zepredu(o, 0, zem - 0.03), QColor(Qt::white));
        EXPECT_EQ(tScenaPloch::Zepredu(o, 1.05, zem + 0.2), QColor(Qt::white));
    }
}

TEST(AreasGl, PathRunsIntoItsPavedArea) {
    // A path attached to a paved area reaches the area's outline: seen from above no gap of
    // background remains between the end of the band and the area.
    tScenaPloch s(true);
    tPrvkyOptimalizovane seznam;
    struct tUvolni {
        tPrvkyOptimalizovane &s;
        ~tUvolni() { s.FreeObjectsAndClear(); }
    } uvolni{seznam};
    auto *plocha = new tZpevnenaPlocha(nullptr);
    Ctverec(*plocha);
    plocha->X = 1;
    plocha->SetIdPrvku(1);
    plocha->Material->SetBarva(4, 0, 0);
    auto *cesta = new tCesta(nullptr);
    cesta->OdstranCary();
    // The centre line ends 0.3 m short of the area's left side at x = 0.
    const std::vector<tVrchol> v = VrcholyPloch({{-1.8, 0}, {-0.3, 0}});
    cesta->VytvorCaru(2, v.data(), 0xF003);
    cesta->SetIdPrvku(2);
    cesta->Material->SetBarva(2, 0, 0);
    seznam.Add(plocha);
    seznam.Add(cesta);
    cesta->Changed(chPresunBodu, 0, 0);
    ASSERT_EQ(cesta->kr[1], 1);
    cesta->Zobraz_GL(&s.kde);
    plocha->Zobraz_GL(&s.kde);
    const QImage o = s.Obraz();
    for (double x = -1.7; x < 0.9; x += 0.05) EXPECT_NE(tScenaPloch::Shora(o, x, 0), QColor(Qt::white)) << x;
    EXPECT_TRUE(JeBarvaPlochy(tScenaPloch::Shora(o, -0.15, 0), Barva::PaletaBgra[2]));
}

TEST(TrellisGl, PanelsBetweenPostsAndPostsAtEveryVertex) {
    tScenaPloch s(false);
    s.kde.Co = 1u << zc3D;
    tTrelaz t(nullptr);
    t.OdstranCary();
    const std::vector<tVrchol> v = VrcholyPloch({{-1.5, 0}, {0, 0}, {1.5, 0}});
    t.VytvorCaru(3, v.data(), 0xF001);
    t.Vyska = 2.0;
    t.Material.SetBarva(4, 0, 0);
    t.Zobraz_GL(&s.kde);
    const QImage o = s.Obraz();
    const TAlphaColor sloupek = Barva::PaletaBgra[8];
    // Posts of 2.05 m at the three vertices, the lattice up to 2 m between them.
    for (const double x : {-1.5, 0.0, 1.5}) {
        EXPECT_TRUE(JeBarvaPlochy(tScenaPloch::Zepredu(o, x, 2.03), sloupek, 40)) << x;
        EXPECT_EQ(tScenaPloch::Zepredu(o, x, 2.08), QColor(Qt::white)) << x;
    }
    for (const double x : {-0.75, 0.75}) {
        EXPECT_TRUE(JeBarvaPlochy(tScenaPloch::Zepredu(o, x, 1.0), Barva::PaletaBgra[4])) << x;
        EXPECT_EQ(tScenaPloch::Zepredu(o, x, 2.03), QColor(Qt::white)) << x;
    }
    // Nothing in the surface pass.
    tScenaPloch s2(false);
    t.Zobraz_GL(&s2.kde);
    EXPECT_EQ(PocetBarvy(s2.Obraz(), Barva::PaletaBgra[4]), 0);
}

TEST(PlotBoundaryGl, ColouredAreaOrThinLine) {
    struct tPripad {
        const char *nazev;
        bool vybarvit, tisk;
        bool plocha, cara;
    };
    for (const tPripad &c : {tPripad{"coloured boundaries: the area", true, false, true, false},
                             tPripad{"otherwise a line along the outline", false, false, false, true},
                             tPripad{"printing with a screen colour only: nothing", true, true, false, false}}) {
        SCOPED_TRACE(c.nazev);
        tScenaPloch s(true);
        tProjekt projekt;
        projekt.Vykres.VybarvitHranicePozemku = c.vybarvit;
        s.kde.Projekt = &projekt;
        s.kde.Tisk = c.tisk;
        tHranice h(nullptr);
        Ctverec(h);
        h.BarvaMonitorBgra = Barva::PaletaBgra[4];
        h.Zobraz_GL(&s.kde);
        const QImage o = s.Obraz();
        EXPECT_EQ(JeBarvaPlochy(tScenaPloch::Shora(o, 0.5, 0.5), Barva::PaletaBgra[4]), c.plocha);
        // The line runs along the 2 m square's sides in the outline colour.
        int naObrysu = 0;
        for (double t = -0.9; t < 0.9; t += 0.1)
            for (const tBod b : {tBod{-1, t}, tBod{1, t}, tBod{t, 1}, tBod{t, -1}}) {
                const int px = std::clamp(int(std::lround((b.xx + 2) * 100)), 0, kStrana - 1);
                const int py = std::clamp(int(std::lround((b.yy + 2) * 100)), 0, kStrana - 1);
                bool nalezen = false;
                for (int d = -1; d <= 1 && !nalezen; ++d)
                    nalezen = JeBarvaPlochy(o.pixelColor(std::clamp(px + d, 0, kStrana - 1),
                                                         std::clamp(py + d, 0, kStrana - 1)),
                                            Barva::PaletaBgra[8]);
                naObrysu += nalezen;
            }
        if (c.cara) EXPECT_GE(naObrysu, 60);
        else EXPECT_EQ(naObrysu, 0);
    }
}

TEST(FlowerBedGl, GroundCoverLayerTheSameAtEveryDrawing) {
    // A bed without a plant is a layer of its mixed colours 10 cm high (plus 1 cm above the
    // ground): drawn twice it looks the same, and the program's generator is left as it was.
    const auto obraz = [](bool shora, uint32_t &stav) {
        tScenaPloch s(shora);
        s.kde.Co = 1u << zc3D;
        tZahon z(nullptr);
        Ctverec(z);
        z.r.Vyska = 10;
        const uint32_t pred = Grafika::DejStavNahody();
        z.Zobraz_GL(&s.kde);
        stav = Grafika::DejStavNahody() == pred ? 0 : 1;
        return s.Obraz();
    };
    uint32_t zmena1 = 1, zmena2 = 1;
    const QImage a = obraz(true, zmena1), b = obraz(true, zmena2);
    EXPECT_EQ(zmena1, 0u);
    EXPECT_EQ(zmena2, 0u);
    EXPECT_EQ(a, b);
    // From above the whole square is covered, in more than one colour of the mix.
    int bile = 0;
    QSet<QRgb> barvy;
    for (double y = -0.9; y < 0.9; y += 0.1)
        for (double x = -0.9; x < 0.9; x += 0.1) {
            const QColor c = tScenaPloch::Shora(a, x, y);
            bile += c == QColor(Qt::white);
            barvy.insert(c.rgb());
        }
    EXPECT_EQ(bile, 0);
    EXPECT_GT(barvy.size(), 1);
    EXPECT_EQ(tScenaPloch::Shora(a, 1.1, 0), QColor(Qt::white));
    // From the front: up to 0.11 m, nothing above.
    uint32_t z = 0;
    const QImage f = obraz(false, z);
    EXPECT_NE(tScenaPloch::Zepredu(f, 0, 0.05), QColor(Qt::white));
    EXPECT_NE(tScenaPloch::Zepredu(f, 0, 0.1), QColor(Qt::white));
    EXPECT_EQ(tScenaPloch::Zepredu(f, 0, 0.14), QColor(Qt::white));
    // A plant height of 0 draws in the surface pass only.
    tScenaPloch s(true);
    s.kde.Co = 1u << zc3D;
    tZahon plochy(nullptr);
    Ctverec(plochy);
    plochy.r.Vyska = 0;
    plochy.Zobraz_GL(&s.kde);
    const QImage o = s.Obraz();
    EXPECT_EQ(tScenaPloch::Shora(o, 0, 0), QColor(Qt::white));
}

// The mulch ring: 32 points above half a metre, 16 up to it, clockwise about its centre.
TEST(MulchGl, RingOfTheDisc) {
    const struct {
        double r;
        size_t n;
    } pripady[] = {{0.5, 16}, {0.51, 32}, {0.1, 16}, {2, 32}, {0, 0}, {-1, 0}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.r);
        const std::vector<tBod> b = Rostlina3D::KruhMulce(c.r, 3, -2);
        ASSERT_EQ(b.size(), c.n);
        double plocha2 = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            EXPECT_NEAR(std::hypot(b[i].xx - 3, b[i].yy + 2), c.r, 1e-12);
            const tBod &a = b[i], &d = b[(i + 1) % b.size()];
            plocha2 += (a.xx - 3) * (d.yy + 2) - (d.xx - 3) * (a.yy + 2);
        }
        // A negative signed area: clockwise in the plan.
        if (c.n) EXPECT_LT(plocha2, 0);
    }
}

// Under a plant, a disc of the mulch material covers the mulch radius about the plant and
// nothing beyond it; a row whose discs would touch gets one strip instead, a group its whole
// outline. Seen from above, 100 px per metre; the plants have no record, so only the mulch
// shows.
TEST(MulchGl, DiscUnderAPlantStripAlongARowAndTheGroupsArea) {
    const TAlphaColor barva = Barva::PaletaBgra[4];
    const auto mulc = [](tRostlinaObj &r, double polomer, int16_t mm) {
        r.MulcovaniPolomer = polomer;
        r.MulcovaniTloustka = mm;
        r.MulcovaniMaterial.SetBarva(4, 0, 0);
    };
    const auto rada = [&](uint8_t typ, int16_t spon, double polomer) {
        return [=] {
            auto p = std::make_unique<tRadovaVysadba>(nullptr);
            p->OdstranCary();
            const std::vector<tVrchol> v = VrcholyPloch({{-1.5, 0}, {1.5, 0}});
            p->VytvorCaru(2, v.data(), 0xF003);
            p->Typ = typ;
            p->Spon = spon;
            mulc(p->r, polomer, 50);
            return std::unique_ptr<tObjektHT>(std::move(p));
        };
    };
    struct tPripad {
        const char *nazev;
        std::function<std::unique_ptr<tObjektHT>()> prvek;
        std::vector<std::pair<double, double>> mulc, bez;  // plan points with and without mulch
    };
    const tPripad pripady[] = {
        {"tree: a disc of 1 m",
         [&] {
             auto p = std::make_unique<tRostlina>(nullptr);
             p->X = 0.3;
             p->Y = -0.2;
             mulc(p->r, 1, 50);
             return std::unique_ptr<tObjektHT>(std::move(p));
         },
         {{0.3, -0.2}, {1.25, -0.2}, {-0.65, -0.2}, {0.3, 0.75}, {0.3, -1.15}, {0.95, 0.45}},
         {{1.36, -0.2}, {-0.76, -0.2}, {0.3, 0.86}, {0.3, -1.26}, {1.1, 0.6}}},
        {"tree: a negative radius is its size",
         [&] {
             auto p = std::make_unique<tRostlina>(nullptr);
             mulc(p->r, -0.5, 50);
             return std::unique_ptr<tObjektHT>(std::move(p));
         },
         {{0, 0}, {0.45, 0}}, {{0.56, 0}, {0, -0.56}}},
        {"tree without mulch thickness: nothing",
         [&] {
             auto p = std::make_unique<tRostlina>(nullptr);
             mulc(p->r, 1, 0);
             return std::unique_ptr<tObjektHT>(std::move(p));
         },
         {}, {{0, 0}, {0.5, 0}}},
        {"flower: a disc of 0.4 m",
         [&] {
             auto p = std::make_unique<tKvetina>(nullptr);
             p->X = -1;
             p->Y = 1;
             mulc(p->r, 0.4, 30);
             return std::unique_ptr<tObjektHT>(std::move(p));
         },
         {{-1, 1}, {-0.64, 1}, {-1, 0.64}}, {{-0.55, 1}, {-1, 1.45}, {0, 0}}},
        // Trees every 1.5 m from -1.5 to 1.5: discs of 0.5 m keep apart.
        {"avenue: a disc at each tree", rada(1, 150, 0.5), {{-1.5, 0}, {0, 0.45}, {1.5, -0.45}},
         {{-0.75, 0}, {0.75, 0}, {-1.5, 0.56}, {0, 0.56}}},
        // At a spacing of 0.5 m discs of 0.3 m would overlap: one strip, lengthened by r.
        {"avenue: a strip where discs would overlap", rada(1, 50, 0.3), {{-0.25, 0}, {0.3, 0.25}, {-1.75, 0}, {1.75, -0.25}},
         {{0, 0.36}, {-1.86, 0}, {1.86, 0}}},
        {"hedge: always a strip", rada(2, 200, 0.3), {{0, 0}, {-1.75, 0.25}, {1, -0.25}}, {{0, 0.36}, {-1.86, 0}}},
        {"group: its outline",
         [&] {
             auto p = std::make_unique<tSkupina>(nullptr);
             Ctverec(*p);
             mulc(p->r, 0, 50);
             return std::unique_ptr<tObjektHT>(std::move(p));
         },
         {{0, 0}, {0.95, 0.95}, {-0.95, -0.95}}, {{1.06, 0}, {0, -1.06}}},
    };
    tScenaPloch s(true);
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        for (const unsigned pruchod : {unsigned(zc3D), unsigned(zcStin), unsigned(zcPovrch)}) {
            SCOPED_TRACE(pruchod);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            s.kde.Co = 1u << pruchod;
            auto p = c.prvek();
            p->Zobraz_GL(&s.kde);
            const QImage o = s.Obraz();
            // The surface pass has none of it: the mulch stands with the plants.
            const bool ceka = pruchod != zcPovrch;
            for (const auto &b : c.mulc) {
                const QColor k = tScenaPloch::Shora(o, b.first, b.second);
                EXPECT_EQ(JeBarvaPlochy(k, barva), ceka) << b.first << ", " << b.second << ": " << k.name().toStdString();
            }
            for (const auto &b : c.bez) EXPECT_EQ(tScenaPloch::Shora(o, b.first, b.second), QColor(Qt::white)) << b.first << ", " << b.second;
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        }
    }
}

// Without a material of its own the mulch takes the built-in bark-mulch texture, the same
// as a plant's new mulch has from the start.
TEST(MulchGl, WithoutAMaterialTheBarkMulchTexture) {
    const auto obraz = [](bool bezMaterialu) {
        tScenaPloch s(true);
        s.kde.Co = 1u << zc3D;
        tRostlina p(nullptr);
        p.r.MulcovaniPolomer = 1;
        p.r.MulcovaniTloustka = 50;
        EXPECT_EQ(p.r.MulcovaniMaterial.Typ, tmTextInt);
        if (bezMaterialu) p.r.MulcovaniMaterial = tMaterial();
        EXPECT_EQ(p.r.MulcovaniMaterial.Typ, bezMaterialu ? tmNezadany : tmTextInt);
        p.Zobraz_GL(&s.kde);
        return s.Obraz();
    };
    const QImage novy = obraz(false), bez = obraz(true);
    EXPECT_EQ(bez, novy);
    EXPECT_NE(tScenaPloch::Shora(bez, 0, 0), QColor(Qt::white));
    EXPECT_EQ(tScenaPloch::Shora(bez, 1.1, 0), QColor(Qt::white));
}

// A layer of its thickness: seen from the front its side stands from the ground up to the
// thickness, on flat ground and on a terrain 1 m up.
TEST(MulchGl, LayerOfItsThicknessOnTheGroundOrTheTerrain) {
    for (const bool terenem : {false, true}) {
        SCOPED_TRACE(terenem ? "terrain at 1 m" : "no terrain");
        tScenaPloch s(false);
        const tRovinnyTeren teren(-3, -3, 3, 3, 1);
        std::unique_ptr<tTerenPlochy> t;
        if (terenem) t = std::make_unique<tTerenPlochy>(s.kde, &teren);
        s.kde.Co = 1u << zc3D;
        tRostlina p(nullptr);
        p.r.MulcovaniPolomer = 1;
        p.r.MulcovaniTloustka = 200;
        p.r.MulcovaniMaterial.SetBarva(4, 0, 0);
        p.Zobraz_GL(&s.kde);
        const QImage o = s.Obraz();
        const double z = terenem ? 1 : 0;
        for (const double x : {-0.9, 0.0, 0.9}) {
            EXPECT_TRUE(JeBarvaPlochy(tScenaPloch::Zepredu(o, x, z + 0.1), Barva::PaletaBgra[4])) << x;
            EXPECT_EQ(tScenaPloch::Zepredu(o, x, z + 0.25), QColor(Qt::white)) << x;
        }
        EXPECT_EQ(tScenaPloch::Zepredu(o, 1.1, z + 0.1), QColor(Qt::white));
        if (terenem) EXPECT_EQ(tScenaPloch::Zepredu(o, 0, 0.1), QColor(Qt::white));
    }
}
