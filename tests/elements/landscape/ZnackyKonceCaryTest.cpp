// Line-end marks: the shape of each of the twenty marks at a tip, the shortening it asks of
// its line, and the degenerate cases that must draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PomocneKrajiny.h"
#include "elements/landscape/ZnackyKonceCary.h"

namespace {

// The tip T = (1, 2), the line comes from (1, 7): u = (0, 1) back along the line, n = (-1, 0).
// Size 2, so h = 1. A point a along u and b along n is (1 - b, 2 + a).
tBod B(double a, double b) { return {1 - b, 2 + a}; }

struct tPripad {
    int druh;
    const char *primitiv;  // "" for nothing drawn
    std::vector<tBod> body;
    bool vyplneny;  // drawn with a solid brush
    double zkraceni;
};

std::vector<tPripad> Pripady() {
    const double wu = 2 * std::tan(12.5 * M_PI / 180), ws = 2 * std::tan(24 * M_PI / 180);
    const tBod t = B(0, 0);
    const auto tick = [&] { return std::vector<tBod>{B(1, 1), B(-1, -1)}; };
    // The strong tick: the 45-degree stroke of the thin one, 0.3 wide (0.15 each side).
    const double b = 0.15 / std::sqrt(2.0);
    return {
        {0, "", {}, false, 0},
        {1, "Polygon", {t, B(2, wu), B(2, -wu)}, true, 2},
        {2, "PolyLine", {t, B(2, wu), B(2, -wu), t}, false, 2},
        {3, "PolyLine", {t, B(2, wu), B(2, -wu), t}, false, 0},
        {4, "PolyLine", {B(2, wu), t, B(2, -wu)}, false, 0},
        {5, "Ellipse", {{0, 1}, {2, 3}}, true, 1},
        {6, "Ellipse", {{0, 1}, {2, 3}}, false, 1},
        {7, "Ellipse", {{0, 1}, {2, 3}}, false, 0},
        {8, "Line", tick(), false, 0},
        {9, "Polygon", {B(1 - b, 1 + b), B(-1 - b, -1 + b), B(-1 + b, -1 - b), B(1 + b, 1 - b)}, true, 0},
        {10, "Polygon", {t, B(2, ws), B(2, -ws)}, true, 2},
        {11, "PolyLine", {t, B(2, ws), B(2, -ws), t}, false, 2},
        {12, "PolyLine", {t, B(2, ws), B(2, -ws), t}, false, 0},
        {13, "PolyLine", {B(2, ws), t, B(2, -ws)}, false, 0},
        {14, "Polygon", {B(1, 1), B(-1, 1), B(-1, -1), B(1, -1)}, true, 1},
        {15, "PolyLine", {B(1, 1), B(-1, 1), B(-1, -1), B(1, -1), B(1, 1)}, false, 1},
        {16, "PolyLine", {B(1, 1), B(-1, 1), B(-1, -1), B(1, -1), B(1, 1)}, false, 0},
        {17, "Polygon", {B(1, 0), B(0, 1), B(-1, 0), B(0, -1)}, true, 1},
        {18, "PolyLine", {B(1, 0), B(0, 1), B(-1, 0), B(0, -1), B(1, 0)}, false, 1},
        {19, "PolyLine", {B(1, 0), B(0, 1), B(-1, 0), B(0, -1), B(1, 0)}, false, 0},
        {20, "", {}, false, 0},
        {200, "", {}, false, 0},
    };
}

}  // namespace

TEST(LineEndMarks, ShapeAndShorteningOfEveryMark) {
    for (const tPripad &p : Pripady()) {
        SCOPED_TRACE(p.druh);
        tKontext k(10);
        k.canvas->XXPen.SetColor(0x0000FF);
        double zkraceni = -1;
        Prvky1::NakresliZnackuKonceCary(&k.kde, uint8_t(p.druh), zkraceni, 1, 2, 1, 7, 2);
        EXPECT_DOUBLE_EQ(zkraceni, p.zkraceni);
        // The shortening without drawing agrees with the drawing for every mark.
        EXPECT_DOUBLE_EQ(Prvky1::DejZkraceniCaryZnackou(uint8_t(p.druh), 2), p.zkraceni);
        const auto &z = k.canvas->Zaznamy();
        if (!*p.primitiv) {
            EXPECT_TRUE(z.empty());
            continue;
        }
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].Druh, QString::fromLatin1(p.primitiv));
        ASSERT_EQ(z[0].Body.size(), p.body.size());
        for (size_t i = 0; i < p.body.size(); ++i) {
            const tBod b = k.Plan(z[0].Body[i]);
            EXPECT_NEAR(b.xx, p.body[i].xx, 1e-9) << i;
            EXPECT_NEAR(b.yy, p.body[i].yy, 1e-9) << i;
        }
        if (z[0].Druh == QLatin1String("Polygon") || z[0].Druh == QLatin1String("Ellipse")) {
            EXPECT_EQ(z[0].StylStetce, p.vyplneny ? bsSolid : bsClear);
            if (p.vyplneny) EXPECT_EQ(z[0].Stetec & 0xFFFFFF, 0x0000FFu) << "filled in the pen colour";
        }
        // The brush is left clear for whatever the caller draws next.
        EXPECT_EQ(k.canvas->Brush.Style(), bsClear);
    }
}

TEST(LineEndMarks, ShorteningIgnoresTheTopBitAndBadSizes) {
    EXPECT_EQ(Prvky1::DejZkraceniCaryZnackou(0x80 | 1, 3), 3);
    EXPECT_EQ(Prvky1::DejZkraceniCaryZnackou(0x80 | 14, 3), 1.5);
    EXPECT_EQ(Prvky1::DejZkraceniCaryZnackou(0x80 | 3, 3), 0);
    for (const double s : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), HUGE_VAL})
        EXPECT_EQ(Prvky1::DejZkraceniCaryZnackou(1, s), 0) << s;
}

TEST(LineEndMarks, DegenerateInputDrawsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        double hx, hy, ox, oy, s;
    } pripady[] = {
        {1, 2, 1, 2, 1},      // no direction
        {1, 2, 1, 7, 0},      // no size
        {1, 2, 1, 7, -2},     // negative size
        {1, 2, 1, 7, nan},    // not a number
        {nan, 2, 1, 7, 1},    // tip not a number
        {1, 2, nan, 7, 1},    // origin not a number
    };
    for (const auto &p : pripady) {
        tKontext k(10);
        double z = -1;
        Prvky1::NakresliZnackuKonceCary(&k.kde, 1, z, p.hx, p.hy, p.ox, p.oy, p.s);
        EXPECT_EQ(z, 0);
        EXPECT_TRUE(k.canvas->Zaznamy().empty());
    }
    double z = -1;
    Prvky1::NakresliZnackuKonceCary(nullptr, 1, z, 0, 0, 1, 0, 1);
    EXPECT_EQ(z, 0);
}
