/*
 * Checks the axis-aligned box type and the two triangle clippers that return polygons. Tables of
 * named cases are run in a loop, with SCOPED_TRACE or a message naming the failing row. Boxes go
 * through Porovnej, which allows for rounding, and clipped polygons through StejnyPolygon, which
 * accepts a different starting vertex. Coordinates have y growing upwards, so the top of a box is
 * its larger y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

#include "common/Fixtures.h"
#include "core/Obalky.h"
#include "core/Stream.h"

namespace {
constexpr double kPi = std::numbers::pi;

// The tolerance is needed because corners of turned boxes, such as 5 - sqrt(2), have no exact
// Double value.
void Porovnej(const tObalka &o, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(o.x1, x1, 1e-12);
    EXPECT_NEAR(o.y1, y1, 1e-12);
    EXPECT_NEAR(o.x2, x2, 1e-12);
    EXPECT_NEAR(o.y2, y2, 1e-12);
}

using Polygon = std::vector<tVectorD2>;

// The same polygon up to the starting point, within a tolerance.
bool StejnyPolygon(const Polygon &a, const Polygon &b) {
    if (a.size() != b.size()) return false;
    // Without this line two empty polygons would count as different: the loop below would not run
    // and the function would end in false.
    if (a.empty()) return true;
    // Each s tries another vertex of a as the start. With a = B, C, A and b = A, B, C the match
    // comes at s = 2. The direction is never reversed, so a clipper that turned the vertex order
    // of a triangle round would fail.
    for (size_t s = 0; s < a.size(); ++s) {
        bool ok = true;
        for (size_t i = 0; i < a.size() && ok; ++i) {
            const tVectorD2 &p = a[(i + s) % a.size()], &q = b[i];
            ok = std::fabs(p.X - q.X) < 1e-9 && std::fabs(p.Y - q.Y) < 1e-9;
        }
        if (ok) return true;
    }
    return false;
}

std::string Text(const Polygon &p) {
    std::string s;
    for (const auto &v : p) s += "(" + std::to_string(v.X) + ", " + std::to_string(v.Y) + ") ";
    return s;
}
}  // namespace

TEST(Obalka, Constructors) {
    // A positive height runs down from the left top corner, so (0, 0, 4, 2) gives y from -2 to 0,
    // and a negative one runs up. The turn is counter-clockwise about the given point: at 90
    // degrees the width 4 points up and the height 2 points right, which takes (10, 10) to the box
    // 10, 10, 12, 14.
    const struct {
        const char *nazev;
        std::function<void(tObalka &)> nastav;
        double x1, y1, x2, y2;
    } pripady[] = {
        {"point", [](tObalka &o) { o.NastavPrazdnouObalku(3, -4); }, 3, -4, 3, -4},
        {"left top", [](tObalka &o) { o.NastavObdelnikovou_LevyHorni(0, 0, 4, 2); }, 0, -2, 4, 0},
        {"left top, negative width", [](tObalka &o) { o.NastavObdelnikovou_LevyHorni(0, 0, -4, 2); }, -4, -2, 0, 0},
        {"left top, negative height", [](tObalka &o) { o.NastavObdelnikovou_LevyHorni(0, 0, 4, -2); }, 0, 0, 4, 2},
        {"centre, negative sizes", [](tObalka &o) { o.NastavObdelnikovou_Stred(1, 1, -4, -2); }, -1, 0, 3, 2},
        {"turned left top", [](tObalka &o) { o.NastavObdelnikovouOtocenou_LevyHorni(10, 10, kPi / 2, 4, 2); }, 10, 10, 12, 14},
        {"unturned left top", [](tObalka &o) { o.NastavObdelnikovouOtocenou_LevyHorni(10, 10, 0, 4, 2); }, 10, 8, 14, 10},
        {"turned centre", [](tObalka &o) { o.NastavObdelnikovouOtocenou_Stred(0, 0, kPi / 2, 4, 2); }, -1, -2, 1, 2},
        {"turned centre, 45 degrees", [](tObalka &o) { o.NastavObdelnikovouOtocenou_Stred(5, 5, kPi / 4, 2, 2); },
         5 - std::numbers::sqrt2, 5 - std::numbers::sqrt2, 5 + std::numbers::sqrt2, 5 + std::numbers::sqrt2},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tObalka o{100, 100, 200, 200};  // every constructor overwrites the box
        p.nastav(o);
        Porovnej(o, p.x1, p.y1, p.x2, p.y2);
        // Porovnej would let the corners of a point box swap by a rounding error; the order x1 <=
        // x2 and y1 <= y2 has to hold exactly.
        EXPECT_LE(o.x1, o.x2);
        EXPECT_LE(o.y1, o.y2);
    }
}

TEST(Obalka, GrowingAndQueries) {
    tObalka o;
    o.NastavPrazdnouObalku(0, 0);
    // Both axes grow by 5, not by 3 and 4, so the box covers the 6 x 8 rectangle at whatever angle
    // it is turned.
    o.ZvetsiOOkoli(0, 0, 6, 8);  // half diagonal 5
    Porovnej(o, -5, -5, 5, 5);
    // The circle spans x from 9 to 11 and y from -1 to 1, so only x2 moves.
    o.ZvetsiOKruh(10, 0, 1);
    Porovnej(o, -5, -5, 11, 5);
    o.ZvetsiOBod(0, -7);
    Porovnej(o, -5, -7, 11, 5);
    // Only x1 and y2 lie beyond the current box; the other two sides must stay where they are.
    o.ZvetsiOObalku(tObalka{-6, 0, 0, 9});
    Porovnej(o, -6, -7, 11, 9);
    EXPECT_DOUBLE_EQ(o.StredX(), 2.5);
    EXPECT_DOUBLE_EQ(o.StredY(), 1);
    EXPECT_EQ(o.Roh1(), (tBod{-6, -7}));
    EXPECT_EQ(o.Roh2(), (tBod{11, 9}));
}

TEST(Obalka, Overlap) {
    const tObalka a{0, 0, 10, 10};
    // Boxes are closed: a shared edge or a single shared corner already counts as overlap.
    const struct {
        const char *nazev;
        tObalka b;
        bool protina;
    } pripady[] = {
        {"shared edge", {10, 2, 12, 8}, true},
        {"shared corner", {-3, -3, 0, 0}, true},
        {"inside", {1, 1, 2, 2}, true},
        {"apart in x", {10.5, 0, 12, 10}, false},
        {"apart in y", {0, 11, 10, 12}, false},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(a.ObalkySeProtinaji(p.b), p.protina) << p.nazev;
        // The answer must not depend on which box is asked. In the "inside" row no corner of a
        // lies in b, so a test of corners alone would fail one way round.
        EXPECT_EQ(p.b.ObalkySeProtinaji(a), p.protina) << p.nazev;
    }
}

TEST(Obalka, Classification) {
    const tObalka o{0, 0, 10, 10};
    // An axis gets -1 or 1 only when all the points lie strictly beyond the same side of the box,
    // otherwise 0. In the second row x is 11, 12 and 20, all above 10, while y runs from -5 to 50
    // and gives 0. An empty list gives 0 in both axes.
    const struct {
        const char *nazev;
        std::vector<tBod> body;
        int x, y;
    } pripady[] = {
        {"no points", {}, 0, 0},
        {"all right, y straddling", {{11, -5}, {12, 5}, {20, 50}}, 1, 0},
        {"one inside", {{11, -5}, {5, 5}, {20, 50}}, 0, 0},
        {"all left and below", {{-1, -1}, {-5, -2}}, -1, -1},
        {"straddling x, all above", {{-1, 11}, {11, 12}}, 0, 1},
        {"on the edge is not outside", {{10, 20}, {10, 30}}, 0, 1},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tKlasifikaceBodu k;
        k.X = 7;  // overwritten
        o.KlasifikujBody(p.body.data(), int(p.body.size()), k);
        EXPECT_EQ(k.X, p.x);
        EXPECT_EQ(k.Y, p.y);
        EXPECT_EQ(k.Celkova() != 0, p.x != 0 || p.y != 0);
    }
}

TEST(Obalka, StoredForm) {
    // Here x2 is smaller than x1: the stored form keeps the four values as they stand, in the
    // order x1, y1, x2, y2, without sorting them.
    const tObalka o{1, -2, 0.5, 1};
    TMemoryStream s;
    o.Put(s);
    EXPECT_EQ(s.Data(), Hex("00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 C0"
                            "00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 F0 3F"));
    s.SetPosition(0);
    tObalka p;
    p.Get(s);
    EXPECT_EQ(p, o);
    // One byte short of the 32 that four Doubles take.
    TMemoryStream kratky(s.Data().left(31));
    EXPECT_THROW(p.Get(kratky), ExStream);
}

TEST(OrizniTrojuhelnikObdelnikem, Cases) {
    const struct {
        const char *nazev;
        tVectorD2 t[3];
        double xa, ya, xb, yb;
        Polygon ocekavany;
    } pripady[] = {
        {"wholly inside", {{1, 1}, {3, 1}, {2, 3}}, 0, 0, 10, 10, {{1, 1}, {3, 1}, {2, 3}}},
        {"corners given reversed", {{1, 1}, {3, 1}, {2, 3}}, 10, 10, 0, 0, {{1, 1}, {3, 1}, {2, 3}}},
        {"wholly outside", {{11, 1}, {13, 1}, {12, 3}}, 0, 0, 10, 10, {}},
        // the vertex (0, 1) lies on the left side: it comes back once, not as three repeats
        {"vertex on a side", {{0, 1}, {4, 1}, {2, 3}}, 0, 0, 10, 10, {{0, 1}, {4, 1}, {2, 3}}},
        // the top of the triangle is cut off along y = 2
        {"cut by the top side", {{0, 0}, {4, 0}, {2, 4}}, -1, -1, 10, 2, {{0, 0}, {4, 0}, {3, 2}, {1, 2}}},
        // a big triangle around the square leaves the square
        {"around the rectangle", {{-10, -10}, {30, -10}, {-10, 30}}, 0, 0, 5, 5, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Room for the largest result: cutting a convex polygon by a line adds at most one vertex,
        // so three vertices and four sides give at most seven.
        tVectorD2 vysledek[7];
        int pocet = -1;
        Obalky::OrizniTrojuhelnikObdelnikem(p.t, p.xa, p.ya, p.xb, p.yb, vysledek, pocet);
        // The lower bound of 0 keeps the range valid, as its end must not come before its start.
        const Polygon r(vysledek, vysledek + std::max(pocet, 0));
        EXPECT_TRUE(StejnyPolygon(r, p.ocekavany)) << Text(r);
    }
    // A triangle over all four sides gives the largest polygon, seven points.
    const tVectorD2 t[3] = {{-1, 2}, {6, -1.5}, {4, 6}};
    // Each edge of the triangle crosses the square's outline twice, which gives six points: (0,
    // 1.5), (3, 0), (5, 2.25), about (4.27, 5), (2.75, 5) and (0, 2.8). The seventh is the corner
    // (5, 0), which lies inside the triangle.
    tVectorD2 vysledek[7];
    int pocet = 0;
    Obalky::OrizniTrojuhelnikObdelnikem(t, 0, 0, 5, 5, vysledek, pocet);
    EXPECT_EQ(pocet, 7);
    for (int i = 0; i < pocet; ++i) {
        // Crossing points are computed, so they may miss a side by a rounding error.
        EXPECT_GE(vysledek[i].X, -1e-12);
        EXPECT_LE(vysledek[i].X, 5 + 1e-12);
        EXPECT_GE(vysledek[i].Y, -1e-12);
        EXPECT_LE(vysledek[i].Y, 5 + 1e-12);
    }
}

TEST(OrizniTrojuhelnikTrojuhelnikem, Cases) {
    const tVectorD2 velky[3] = {{0, 0}, {10, 0}, {0, 10}};  // counter-clockwise
    // The direction of the clip triangle matters: a triangle that comes back whole from velky
    // gives an empty result with these same corners listed clockwise.
    const tVectorD2 velkyVOpacnemSmeru[3] = {{0, 0}, {0, 10}, {10, 0}};
    // In the last row the vertex (0, 3) lies right on the y axis, where the cut also passes, and
    // must come back once. The other cut point is (0, 1), halfway along the bottom edge.
    const struct {
        const char *nazev;
        tVectorD2 t[3];
        // A pointer to the whole array lets the rows share the two clip triangles and still hand
        // over three vertices.
        const tVectorD2 (*orez)[3];
        Polygon ocekavany;
    } pripady[] = {
        {"wholly inside", {{1, 1}, {2, 1}, {1, 2}}, &velky, {{1, 1}, {2, 1}, {1, 2}}},
        {"wholly outside", {{20, 20}, {21, 20}, {20, 21}}, &velky, {}},
        {"clockwise clip triangle", {{1, 1}, {2, 1}, {1, 2}}, &velkyVOpacnemSmeru, {}},
        // the square's corner beyond the hypotenuse x + y = 10 is cut away
        {"corner cut by the hypotenuse", {{4, 4}, {8, 4}, {4, 8}}, &velky, {{4, 4}, {6, 4}, {4, 6}}},
        {"straddling the y axis", {{-2, 1}, {2, 1}, {0, 3}}, &velky, {{0, 1}, {2, 1}, {0, 3}}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Three vertices plus at most one more for each of the three clipping edges.
        tVectorD2 vysledek[6];
        int pocet = -1;
        Obalky::OrizniTrojuhelnikTrojuhelnikem(p.t, *p.orez, vysledek, pocet);
        const Polygon r(vysledek, vysledek + std::max(pocet, 0));
        EXPECT_TRUE(StejnyPolygon(r, p.ocekavany)) << Text(r);
    }
}
