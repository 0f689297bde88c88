/*
 * Pins down how a float box with corners (x1, y1) and (x2, y2) is set from shapes, grown, tested
 * for overlap and used to sort runs of points by side. The Y axis points up, so y1 is the bottom
 * edge and a shape given by its left top corner extends downwards. Set calls replace the box,
 * while Add calls extend what it already holds, so a sequence of Adds needs a Set before it. Case
 * tables carry a name that is printed with a failure.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "core/BoundingBox.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

struct Ocekavani {
    float x1, y1, x2, y2;
};

// Turned shapes go through sine and cosine, so corners are compared with a tolerance; tests that
// expect exact arithmetic compare whole boxes with EXPECT_EQ instead.
void Porovnej(const tBoundingBox &b, const Ocekavani &o, float tol = 1e-5f) {
    EXPECT_NEAR(b.x1, o.x1, tol);
    EXPECT_NEAR(b.y1, o.y1, tol);
    EXPECT_NEAR(b.x2, o.x2, tol);
    EXPECT_NEAR(b.y2, o.y2, tol);
}
}  // namespace

TEST(BoundingBox, Constructors) {
    // A negative size reaches to the other side of the anchor: left top (0,10) with width -4 and
    // height 2 covers x -4..0 and y 8..10. The two-corner form takes offsets from a pivot and
    // turns them about it: a half turn about (5,5) makes (1,2) and (3,4) into (-1,-2) and (-3,-4),
    // hence the corners (4,3) and (2,1).
    const struct {
        const char *nazev;
        std::function<void(tBoundingBox &)> nastav;
        Ocekavani o;
    } pripady[] = {
        {"point", [](tBoundingBox &b) { b.SetPoint(3, -4); }, {3, -4, 3, -4}},
        {"circle, negative radius", [](tBoundingBox &b) { b.SetCircle(1, 2, -3); }, {-2, -1, 4, 5}},
        {"centre, negative sizes", [](tBoundingBox &b) { b.SetRectangle_Center(0, 0, -4, -2); }, {-2, -1, 2, 1}},
        {"left top", [](tBoundingBox &b) { b.SetRectangle_LeftTop(0, 10, 4, 2); }, {0, 8, 4, 10}},
        {"left top, negative width", [](tBoundingBox &b) { b.SetRectangle_LeftTop(0, 10, -4, 2); }, {-4, 8, 0, 10}},
        {"left top, negative height", [](tBoundingBox &b) { b.SetRectangle_LeftTop(0, 10, 4, -2); }, {0, 10, 4, 12}},
        // an angle within 0.0001 of zero is not turned at all: exact corners
        {"centre, tiny angle", [](tBoundingBox &b) { b.SetRectangle_CenterRotated(10, 10, 0.00005f, 4, 2); }, {8, 9, 12, 11}},
        {"centre, right angle", [](tBoundingBox &b) { b.SetRectangle_CenterRotated(10, 10, kPi / 2, 4, 2); }, {9, 8, 11, 12}},
        {"centre, 45 degrees", [](tBoundingBox &b) { b.SetRectangle_CenterRotated(0, 0, kPi / 4, 2, 2); },
         {-std::numbers::sqrt2_v<float>, -std::numbers::sqrt2_v<float>, std::numbers::sqrt2_v<float>, std::numbers::sqrt2_v<float>}},
        // corners (0,0), (4,0), (4,-2), (0,-2) turned a right angle: (0,0), (0,4), (2,4), (2,0)
        {"left top, right angle", [](tBoundingBox &b) { b.SetRectangle_LeftTopRotated(10, 10, kPi / 2, 4, 2); }, {10, 10, 12, 14}},
        {"left top, no angle", [](tBoundingBox &b) { b.SetRectangle_LeftTopRotated(10, 10, 0, 4, 2); }, {10, 8, 14, 10}},
        {"two corners, no angle", [](tBoundingBox &b) { b.SetRectangle_TwoCornersRotated(5, 5, 0, 1, 2, -3, -1); }, {2, 4, 6, 7}},
        {"two corners, half turn", [](tBoundingBox &b) { b.SetRectangle_TwoCornersRotated(5, 5, kPi, 1, 2, 3, 4); }, {2, 1, 4, 3}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tBoundingBox b;
        b.x1 = 100;  // every constructor overwrites what was there
        p.nastav(b);
        Porovnej(b, p.o);
    }
    // Within the no-turn tolerance the result is exact, not merely close.
    tBoundingBox b;
    // The angle sits on the tolerance itself and is negative, so the limit is inclusive and
    // applies to the size of the angle, not its sign.
    b.SetRectangle_CenterRotated(10, 10, -0.0001f, 4, 2);
    EXPECT_EQ(b, (tBoundingBox{8, 9, 12, 11}));
}

TEST(BoundingBox, GrowingStartsFromWhatTheBoxHolds) {
    tBoundingBox b;
    // A cleared box is the point (0,0), not an empty box, so the origin stays inside after the
    // first Add. Use a Set call to start from a shape alone.
    b.Clear();
    b.AddPoint(5, 5);
    EXPECT_EQ(b, (tBoundingBox{0, 0, 5, 5}));

    b.SetPoint(1, 1);
    b.AddCircle(0, 0, -0.5f);
    EXPECT_EQ(b, (tBoundingBox{-0.5f, -0.5f, 1, 1}));
    // The radius is half the diagonal of a 6 x 8 rectangle: sqrt(36 + 64) / 2 = 5, which gives x
    // 5..15 and y -5..5.
    b.AddCircle2(10, 0, 6, 8);  // radius 5
    EXPECT_EQ(b, (tBoundingBox{-0.5f, -5, 15, 5}));
    b.AddBoundingBox(tBoundingBox{-1, 0, 0, 20});
    EXPECT_EQ(b, (tBoundingBox{-1, -5, 15, 20}));
    // The sign of the margin is ignored: -2 still moves each side outwards by 2.
    b.Enlarge(-2);
    EXPECT_EQ(b, (tBoundingBox{-3, -7, 17, 22}));
    EXPECT_EQ(b.Width(), 20);
    EXPECT_EQ(b.Height(), 29);
}

TEST(BoundingBox, PointRuns) {
    const std::vector<tBodFlt> body = {{1, 5}, {-2, 3}, {4, -1}};
    tBoundingBox b{7, 7, 8, 8};
    // A count of zero leaves the old box in place instead of clearing it; a negative count passed
    // to AddPoints2F below does the same.
    b.SetPoints2F(body.data(), 0);  // nothing
    EXPECT_EQ(b, (tBoundingBox{7, 7, 8, 8}));
    b.SetPoints2F(body.data(), 3);  // starts afresh from the first point
    EXPECT_EQ(b, (tBoundingBox{-2, -1, 4, 5}));
    const std::vector<tBodFlt> dalsi = {{10, 0}, {0, -10}};
    b.AddPoints2F(dalsi.data(), -1);
    EXPECT_EQ(b, (tBoundingBox{-2, -1, 4, 5}));
    b.AddPoints2F(dalsi.data(), 2);
    EXPECT_EQ(b, (tBoundingBox{-2, -10, 10, 5}));

    const std::vector<tBod> plan = {{0.5, 0.25}, {-1.5, 2}};
    // Double coordinates are narrowed to float. These values are exact in both types, so the exact
    // comparison holds.
    b.SetPoints2D(plan.data(), 2);
    EXPECT_EQ(b, (tBoundingBox{-1.5f, 0.25f, 0.5f, 2}));

    // A polyline longer than one run is the union of its runs.
    std::vector<tBodFlt> dlouha(5000);
    // x cycles through -40..56 (i % 97 - 40) and y climbs by integer division from 0 to 499. The
    // highest y occurs only in the last run of 904 points, so dropping that run would show.
    for (int i = 0; i < 5000; ++i) dlouha[i] = {float(i % 97) - 40, float(i / 10)};
    // Only the first run may use Set; using it for a later one would discard the runs before it.
    b.SetPoints2F(dlouha.data(), 2048);
    b.AddPoints2F(dlouha.data() + 2048, 2048);
    b.AddPoints2F(dlouha.data() + 4096, 5000 - 4096);
    EXPECT_EQ(b, (tBoundingBox{-40, 0, 56, 499}));
}

TEST(BoundingBox, Intersection) {
    const tBoundingBox a{0, 0, 10, 10};
    const struct {
        const char *nazev;
        tBoundingBox b;
        bool protina;
    } pripady[] = {
        {"shared edge", {10, 0, 20, 10}, true},
        {"shared corner", {10, 10, 20, 20}, true},
        {"inside", {2, 2, 3, 3}, true},
        {"around", {-5, -5, 15, 15}, true},
        {"right of it", {10.001f, 0, 20, 10}, false},
        {"below it", {0, -5, 10, -0.001f}, false},
        {"point on the edge", {5, 10, 5, 10}, true},
    };
    // Boxes are closed, so touching at an edge or corner counts. Asking both ways round checks
    // that the answer doesn't depend on which box is the receiver.
    for (const auto &p : pripady) {
        EXPECT_EQ(a.HasIntersection(p.b), p.protina) << p.nazev;
        EXPECT_EQ(p.b.HasIntersection(a), p.protina) << p.nazev << " (reversed)";
    }
}

TEST(BoundingBox, ClassificationOfPointRuns) {
    const tBoundingBox b{0, 0, 10, 10};
    const struct {
        const char *nazev;
        std::vector<tBod> body;
        // Expected side per axis: 1 when the whole run lies beyond the upper edge, -1 when it lies
        // below the lower one, otherwise 0. Points at x = -1 and x = 11 are both outside, but on
        // different sides, so X is 0.
        int x, y;
    } pripady[] = {
        {"no points", {}, 0, 0},
        {"all above", {{-5, 11}, {5, 12}, {15, 20}}, 0, 1},
        {"all right, y straddling", {{11, -5}, {12, 5}, {13, 20}}, 1, 0},
        {"all left and below", {{-1, -1}, {-2, -3}}, -1, -1},
        {"one inside", {{-5, 11}, {5, 5}, {15, 20}}, 0, 0},
        {"on the edge counts as inside", {{10, 12}, {10, 15}}, 0, 1},
        {"left then right", {{-1, 20}, {11, 20}}, 0, 1},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const int n = int(p.body.size());
        const tBoundingBoxPointClassification k = b.ClassifyPoints2D(p.body.data(), n);
        EXPECT_EQ(k.X, p.x);
        EXPECT_EQ(k.Y, p.y);
        EXPECT_EQ(k.Z, 0);
        EXPECT_EQ(k.W, 0);
        // A nonzero total means one side of the box has the whole run beyond it, so lines joining
        // the points cannot meet the box. Zero proves nothing about a hit.
        EXPECT_EQ(k.Total() != 0, p.x != 0 || p.y != 0);
        std::vector<tBodFlt> f;
        for (const auto &q : p.body) f.push_back({float(q.xx), float(q.yy)});
        const tBoundingBoxPointClassification kf = b.ClassifyPoints2F(f.data(), n);
        EXPECT_EQ(kf.Total(), k.Total());
    }
}
