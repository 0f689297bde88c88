// What the 3D drawing reads of a terrain through the drawing layer's terrain source: the lowest
// height and the sorted triangles with their corners and planes. (Apart from the other terrain
// tests: the 3D header and the project's header each have a colour-setting type of one name.)
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "canvas/gl/D3.h"
#include "canvas/PlatnoDat.h"
#include "terrain3d/Teren.h"
#include "common/Registrovano.h"

namespace {
// Two triangles over the square (0,0)-(2,2) split along the diagonal (0,0)-(2,2), the plane
// z = x + 2y over both; a terrain of no project, the triangles made from their points.
struct tCtverecD3 {
    tTeren teren{nullptr};
    tBodTerenu *A = Bod(0, 0, 0), *B = Bod(2, 0, 2), *C = Bod(2, 2, 6), *D = Bod(0, 2, 4);
    tTrojuhelnikTerenu *ABC = Troj(A, B, C), *ACD = Troj(A, C, D);

    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tBodTerenu *Bod(double x, double y, double z) {
        auto *b = new tBodTerenu(nullptr);
        b->X = x;
        b->Y = y;
        b->Z = z;
        b->SetIdPrvku(teren.Prvky.DejVolneIdPrvku());
        teren.Prvky.Add(b);
        return b;
    }
    tTrojuhelnikTerenu *Troj(const tBodTerenu *a, const tBodTerenu *b, const tBodTerenu *c) {
        auto *t = new tTrojuhelnikTerenu(nullptr);
        t->SetIdPrvku(teren.Prvky.DejVolneIdPrvku());
        teren.Prvky.Add(t);
        t->MakeNew(a->IdPrvku(), b->IdPrvku(), c->IdPrvku());
        return t;
    }
};
} // namespace

TEST(TerenD3, TheDrawingReadsTheLowestHeightAndTheSortedTriangles) {
    tCtverecD3 t;
    tPlatno kde;
    kde.AktTeren = static_cast<const tObjektHT *>(&t.teren);
    const tTerenD3 *d3 = D3::AktTeren(&kde);
    ASSERT_NE(d3, nullptr);
    t.teren.MinZ = -3.5;
    EXPECT_EQ(d3->MinZ(), -3.5);
    // Asking for the terrain brings its copy of the sorted triangles up to date: a plan drawn
    // before any 3D view reads the heights as the 3D view does.
    EXPECT_EQ(d3->PocetTrojuhelniku(), 2);

    t.teren.SeradTrojuhelniky();
    const auto &serazene = t.teren.Serazene().Polozky();
    ASSERT_EQ(serazene.size(), 2u);
    ASSERT_EQ(d3->PocetTrojuhelniku(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const tTrojuhelnikTerenu *z = serazene[size_t(i)].t;
        const tTrojuhelnikD3 &c = d3->Trojuhelnik(i);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(c.BodyCache[k][0], z->BodyCache[k].xx);
            EXPECT_EQ(c.BodyCache[k][1], z->BodyCache[k].yy);
            EXPECT_EQ(c.BodyCache[k][2], z->BodyCache[k].zz);
            // Every corner lies on the square's plane and on the triangle's own plane.
            EXPECT_NEAR(c.BodyCache[k][2], c.BodyCache[k][0] + 2 * c.BodyCache[k][1], 1e-12);
            EXPECT_NEAR(c.Rovina.aa * c.BodyCache[k][0] + c.Rovina.bb * c.BodyCache[k][1] +
                            c.Rovina.cc * c.BodyCache[k][2] + c.Rovina.dd,
                        0, 1e-12);
        }
        EXPECT_NE(c.Rovina.cc, 0.0);
    }

    // The drawing splits a line where it crosses from one triangle into the other.
    const tBod cara[2] = {{0.5, 1.5}, {1.5, 0.5}};
    std::vector<tUsekCary> useky;
    D3::RozdelCaruPodleTerenu(&kde, 2, cara, [&](const tUsekCary &u, void *) { useky.push_back(u); }, nullptr);
    ASSERT_EQ(useky.size(), 2u);
    for (const tUsekCary &u : useky) {
        const bool zacatekNaDiagonale = std::abs(u.x1 - 1) < 1e-9 && std::abs(u.y1 - 1) < 1e-9;
        const bool konecNaDiagonale = std::abs(u.x2 - 1) < 1e-9 && std::abs(u.y2 - 1) < 1e-9;
        EXPECT_NE(zacatekNaDiagonale, konecNaDiagonale);
    }

    // A triangle freed: the drawing keeps its own copy until the next sorting, which drops it.
    t.teren.Prvky.Remove(t.ABC);
    delete t.ABC;
    EXPECT_EQ(d3->PocetTrojuhelniku(), 2);
    t.teren.SeradTrojuhelniky();
    ASSERT_EQ(d3->PocetTrojuhelniku(), 1);
    // The one left is A, C, D: no corner at B.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_FALSE(d3->Trojuhelnik(0).BodyCache[k][0] == 2 && d3->Trojuhelnik(0).BodyCache[k][1] == 0) << k;

    // Another plan object as the context's terrain, or none: no terrain.
    kde.AktTeren = static_cast<const tObjektHT *>(t.A);
    EXPECT_EQ(D3::AktTeren(&kde), nullptr);
    kde.AktTeren = nullptr;
    EXPECT_EQ(D3::AktTeren(&kde), nullptr);
}

// A line laid on the terrain comes in pieces over its triangles, each with the triangle under
// it, and pieces beside it: together they cover each segment once, nothing twice, nothing left.
TEST(TerenD3, ALineOnTheTerrainComesInPiecesOverItsTrianglesAndBesideIt) {
    tCtverecD3 t;
    tPlatno kde;
    kde.AktTeren = static_cast<const tObjektHT *>(&t.teren);
    const tTerenD3 *d3 = D3::AktTeren(&kde);
    ASSERT_NE(d3, nullptr);
    ASSERT_EQ(d3->PocetTrojuhelniku(), 2);
    struct tPripad {
        const char *co;
        std::vector<tBod> cara;
        double naTerenu, vedle;  // lengths
    };
    const tPripad pripady[] = {
        {"across the diagonal", {{0.5, 1.5}, {1.5, 0.5}}, std::sqrt(2.0), 0},
        {"over the left edge", {{-1, 1}, {1, 1}}, 1, 1},
        {"beside the terrain", {{3, 0}, {4, 1}}, 0, std::sqrt(2.0)},
        {"out and back in", {{1, 0.5}, {3, 0.5}, {3, 1.5}, {1, 1.5}}, 2, 3},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.co);
        double naTerenu = 0, vedle = 0;
        D3::RozdelCaruNaTerenu(*d3, int(c.cara.size()), c.cara.data(), [&](const tUsekCary &u, const tTrojuhelnikD3 *pod) {
            const double l = std::hypot(u.x2 - u.x1, u.y2 - u.y1);
            const tBod s{(u.x1 + u.x2) / 2, (u.y1 + u.y2) / 2};
            const bool vCtverci = s.xx > 0 && s.xx < 2 && s.yy > 0 && s.yy < 2;
            if (!pod) {
                vedle += l;
                EXPECT_FALSE(vCtverci) << s.xx << " " << s.yy;
                return;
            }
            naTerenu += l;
            // The piece lies over its own triangle: the middle on the side of the diagonal that
            // the triangle's third corner is on.
            double treti = 0;
            for (const auto &r : pod->BodyCache)
                if (std::abs(r[0] - r[1]) > 1e-9) treti = r[0] - r[1];
            EXPECT_GE((s.xx - s.yy) * treti, -1e-9) << s.xx << " " << s.yy;
        });
        EXPECT_NEAR(naTerenu, c.naTerenu, 1e-9);
        EXPECT_NEAR(vedle, c.vedle, 1e-9);
    }
}
