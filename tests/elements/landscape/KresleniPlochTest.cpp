// Areas drawn one after another, as a plan paints them: each one's outline is its own, at the
// tolerance its state asks for, and a hatching is drawn exactly where the area has one.
#include <gtest/gtest.h>

#include <cmath>

#include "PomocneKomunikaci.h"
#include "project/LomenaCara.h"
#include "project/PresneMereni.h"

namespace {

std::vector<tVrchol> Sestiuhelnik(double r) {
    std::vector<tVrchol> v;
    for (int k = 0; k < 6; ++k) {
        const double a = -k * M_PI / 3;
        v.push_back({r * std::cos(a), r * std::sin(a), uint8_t(k % 2)});  // every second a curve point
    }
    return v;
}

// The outline of one line of an element, flattened as the plan does it, closed when the line is.
std::vector<tBod> OcekavanaCara(const tLomenaCara &l, double x, double y, double uhel, double mez) {
    tObrysPresny o;
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, uhel, x, y);
    std::vector<tBod> b;
    PresneMereni::Zplostit(o, mez, b);
    if (l.tCary & tcUzavrena) b.push_back(b.front());
    return b;
}

struct tPripad {
    const char *nazev;
    bool srafovana, vybrana, sKusy;
    double uhel;
};

} // namespace

TEST(AreaDrawing, EachAreaInARowDrawsItsOwnOutlineAndHatching) {
    const tPripad pripady[] = {
        {"hatched", true, false, false, 0},
        {"plain", false, false, false, 0},
        {"hatched and turned", true, false, false, 0.7},
        {"hatched, selected", true, true, false, 0},
        {"plain, selected", false, true, false, 0},
        {"hatched, in pieces", true, false, true, 0},
        {"plain, in pieces", false, false, true, 0.3},
        {"hatched, in pieces, selected", true, true, true, 0},
    };
    tSeznam s;
    tKontext k(40);
    k.kde.BezierNLQ0 = 1e-3;   // coarse: a curve of the unselected areas becomes a few chords
    k.kde.BezierNLQ1 = 1e-10;  // fine, for selected elements
    std::vector<tZpevnenaPlocha *> plochy;
    int i = 0;
    for (const tPripad &p : pripady) {
        auto *z = s.Pridej(new tZpevnenaPlocha(nullptr));
        Oblast(z, Sestiuhelnik(0.5 + 0.1 * i));
        if (p.sKusy) {
            // The pieces left between joined paths: drawn instead of the whole outline.
            const auto v = Vrcholy({{0, 0}, {0.3, 0.1}, {0.2, 0.4}});
            z->VytvorCaru(int32_t(v.size()), v.data(), 3);
            const auto w = Vrcholy({{-0.2, 0}, {-0.4, -0.3}, {-0.1, -0.2}}, 1);
            z->VytvorCaru(int32_t(w.size()), w.data(), 3);
        }
        z->X = 3.0 * i;
        z->Y = -2.0 * i;
        z->Uhel = p.uhel;
        if (p.srafovana) z->Srafovani.NastavPlneSrafovani();
        z->Sel = p.vybrana ? 1 : 0;
        plochy.push_back(z);
        ++i;
    }
    for (size_t n = 0; n < plochy.size(); ++n) {
        const tPripad &p = pripady[n];
        SCOPED_TRACE(p.nazev);
        tZpevnenaPlocha *z = plochy[n];
        k.canvas->Vymaz();
        z->Zobraz(&k.kde, z->X, z->Y, 0);
        const double mez = p.vybrana ? k.kde.BezierNLQ1 : k.kde.BezierNLQ0;
        std::vector<std::vector<tBod>> ocekavane;
        const bool celyObrys = p.vybrana || !p.sKusy;
        for (int16_t c = celyObrys ? 0 : 1; c <= (celyObrys ? 0 : z->DejPocetCar() - 1); ++c)
            ocekavane.push_back(OcekavanaCara(z->Cara(c), z->X, z->Y, p.uhel, mez));
        // The outlines come first among the polylines (a selected element's handles follow as
        // ellipses and rectangles).
        const auto cary = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_GE(cary.size(), ocekavane.size());
        for (size_t c = 0; c < ocekavane.size(); ++c) {
            ASSERT_EQ(cary[c].Body.size(), ocekavane[c].size()) << "line " << c;
            for (size_t b = 0; b < ocekavane[c].size(); ++b) {
                const tBod bod = k.Plan(cary[c].Body[b]);
                EXPECT_NEAR(bod.xx, ocekavane[c][b].xx, 1e-9);
                EXPECT_NEAR(bod.yy, ocekavane[c][b].yy, 1e-9);
            }
        }
        // A full hatching fills the area's whole outline (the pieces' outline for an area in
        // pieces), at the coarse tolerance whatever the selection.
        const auto vyplne = k.canvas->Druhu(QStringLiteral("Polygon"));
        if (!p.srafovana) {
            EXPECT_TRUE(vyplne.empty());
            continue;
        }
        ASSERT_EQ(vyplne.size(), 1u);
        tObrysPresny o;
        for (int16_t c = celyObrys ? 0 : 1; c <= (celyObrys ? 0 : z->DejPocetCar() - 1); ++c)
            PresneMereni::PridejCaru(o, z->Cara(c).Vrcholy.data(), z->Cara(c).PocetVrcholu(), z->Cara(c).tCary,
                                     p.uhel, z->X, z->Y);
        std::vector<tBod> b;
        PresneMereni::Zplostit(o, k.kde.BezierNLQ0, b);
        ASSERT_EQ(vyplne[0].Body.size(), b.size());
        for (size_t j = 0; j < b.size(); ++j) {
            const tBod bod = k.Plan(vyplne[0].Body[j]);
            EXPECT_NEAR(bod.xx, b[j].xx, 1e-9);
            EXPECT_NEAR(bod.yy, b[j].yy, 1e-9);
        }
    }
}

TEST(AreaDrawing, BoxOfAnAreaIsTheBoxOfItsLinesVertices) {
    // The area's own box must be the one the generic per-vertex walk gives, bit for bit, for
    // turned and unturned areas with one line or several.
    const struct {
        double uhel;
        bool sKusy;
    } pripady[] = {{0, false}, {0, true}, {0.7, false}, {-2.1, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.uhel);
        tZpevnenaPlocha z(nullptr);
        Oblast(&z, Sestiuhelnik(1.3));
        if (p.sKusy) {
            const auto v = Vrcholy({{4, 0}, {5, 1}, {5.5, -3}});
            z.VytvorCaru(int32_t(v.size()), v.data(), 3);
        }
        z.X = 1234.5;
        z.Y = -87.25;
        z.Uhel = p.uhel;
        z.PripravBBox2D();
        ASSERT_EQ(z.BBox2DState, bbsReady);
        const tBoundingBox vlastni = z.BBox2D;
        z.BBox2DState = bbsNull;
        z.PripravBBoxZCar2D(true);
        EXPECT_EQ(vlastni.x1, z.BBox2D.x1);
        EXPECT_EQ(vlastni.y1, z.BBox2D.y1);
        EXPECT_EQ(vlastni.x2, z.BBox2D.x2);
        EXPECT_EQ(vlastni.y2, z.BBox2D.y2);
        // And it holds the area around its placement point, as wide as the hexagon at least.
        EXPECT_LT(vlastni.x1, float(z.X));
        EXPECT_GT(vlastni.x2, float(z.X));
        EXPECT_LT(vlastni.y1, float(z.Y));
        EXPECT_GT(vlastni.y2, float(z.Y));
        EXPECT_GE(vlastni.x2 - vlastni.x1, 2 * 1.3 * std::cos(M_PI / 6) - 1e-3);
    }
}
