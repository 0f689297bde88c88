// Rational B-splines: the DXF spline case, degenerate weights and degrees, and the bottom-up
// basis against the textbook recursion.
#include "canvas/DynAxy.h"
#include "canvas/Nurbs.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>

namespace {

// The Cox-de Boor recursion exactly as written, including the closed end of the last span;
// exponential, so only for small degrees.
double NRekurzivne(const tNurbs &c, int i, int k, double u) {
    const auto &t = c.Knots;
    if (k == 0) {
        if (t[size_t(i)] <= u && u < t[size_t(i) + 1]) return 1;
        if (i + 1 >= c.PocetBodu && t[size_t(i) + 1] <= u + 1e-7) return 1;
        return 0;
    }
    double a = 0, b = 0;
    const double d1 = t[size_t(i + k)] - t[size_t(i)];
    if (u != t[size_t(i)] && d1 > 0) a = (u - t[size_t(i)]) / d1 * NRekurzivne(c, i, k - 1, u);
    const double d2 = t[size_t(i + k + 1)] - t[size_t(i + 1)];
    if (u != t[size_t(i + k + 1)] && d2 > 0) b = (t[size_t(i + k + 1)] - u) / d2 * NRekurzivne(c, i + 1, k - 1, u);
    return a + b;
}

tNurbs DxfSplajn() {
    tNurbs c(2, 5);
    const double uzly[] = {0, 0, 0, 1, 2, 3, 3, 3};
    for (int i = 0; i < 8; ++i) c.SetKnot(i, uzly[i]);
    const double body[5][3] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 1}, {6, 1, 2}};
    for (int i = 0; i < 5; ++i) c.SetControlPoint(i, body[i][0], body[i][1], body[i][2]);
    return c;
}

}  // namespace

TEST(Nurbs, DxfSplajnTriUsekyKonciVPoslednimBode) {
    tNurbs c = DxfSplajn();
    ASSERT_TRUE(c.ParamsOk());
    tmglDynAxyz_D cil;
    cil.NegovatY = false;
    c.ZobrazDynAxyz(cil);
    ASSERT_EQ(cil.PocetBodu(), 21 + 20 + 20);
    // A clamped spline starts and ends exactly on its end control points.
    EXPECT_DOUBLE_EQ(cil[0].x, 0);
    EXPECT_DOUBLE_EQ(cil[0].y, 0);
    const tmglBod3D &k = cil[cil.PocetBodu() - 1];
    EXPECT_DOUBLE_EQ(k.x, 6);
    EXPECT_DOUBLE_EQ(k.y, 1);
    EXPECT_DOUBLE_EQ(k.z, 2);
    // At the knot u = 1 (end of the first span) the quadratic B-spline is the midpoint of
    // control points 1 and 2.
    EXPECT_NEAR(cil[20].x, 2, 1e-12);
    EXPECT_NEAR(cil[20].y, 2, 1e-12);
    EXPECT_NEAR(cil[20].z, 0.5, 1e-12);

    // With z negation on (the default) z comes out negated.
    tmglDynAxyz_D neg;
    c.ZobrazDynAxyz(neg);
    ASSERT_EQ(neg.PocetBodu(), 61);
    EXPECT_DOUBLE_EQ(neg[60].z, -2);
}

TEST(Nurbs, NeplatneParametryAVahy) {
    struct tPripad {
        const char *nazev;
        int stupen, body;
        int pridatUzly;
        bool vahyNula;
        int ocekavanoBodu;
    };
    const tPripad pripady[] = {
        {"all weights zero", 2, 5, 0, true, 0},
        {"one knot too few", 2, 5, -1, false, 0},
        {"degree not below the count", 5, 5, 0, false, 0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tNurbs c(p.stupen, p.body);
        for (int i = 0; i < p.body; ++i) c.SetControlPoint(i, i, i * i, 0);
        for (int i = 0; i < int(c.Knots.size()); ++i) c.SetKnot(i, i);
        if (p.pridatUzly < 0) c.Knots.pop_back();
        if (p.vahyNula)
            for (int i = 0; i < p.body; ++i) c.SetWeight(i, 0);
        tmglDynAxyz_D cil;
        c.ZobrazDynAxyz(cil);
        EXPECT_EQ(cil.PocetBodu(), p.ocekavanoBodu);
    }
    for (int stupen : {0, -4}) {
        tNurbs c(stupen, 6);
        EXPECT_EQ(c.Degree, 3);
        EXPECT_EQ(c.Knots.size(), 10u);
        EXPECT_EQ(c.Koef.size(), 4u);
    }
    tNurbs c(2, 3);
    c.SetKnot(-1, 5);
    c.SetKnot(6, 5);
    c.SetWeight(3, 0);
    c.SetControlPoint(3, 1, 1, 1);
    EXPECT_EQ(c.Knots, tDoubleArray(6, 0.0));
    EXPECT_EQ(c.Weights, tDoubleArray(3, 1.0));
}

TEST(Nurbs, BazeShodnaSRekurziANeexplodujeSeStupnem) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> r(0, 1);
    for (int stupen = 1; stupen <= 7; ++stupen) {
        const int n = stupen + 4;
        tNurbs c(stupen, n);
        // Non-decreasing knots with repeats.
        double u = 0;
        for (int i = 0; i < n + stupen + 1; ++i) {
            if (r(gen) < 0.7) u += r(gen);
            c.SetKnot(i, u);
        }
        for (int i = 0; i + stupen + 1 < int(c.Knots.size()); ++i)
            for (double par : {c.Knots[size_t(i)], c.Knots.back(), r(gen) * u, c.Knots[size_t(i + 1)] - 1e-9})
                EXPECT_NEAR(c.N(i, stupen, par), NRekurzivne(c, i, stupen, par), 1e-12)
                    << "degree " << stupen << " i " << i << " u " << par;
    }
    // A degree a file could give (the recursion would take 2^40 steps) evaluates at once,
    // and the basis still sums to one inside the knot range.
    const int stupen = 40, n = 45;
    tNurbs c(stupen, n);
    for (int i = 0; i < n + stupen + 1; ++i) c.SetKnot(i, i);
    for (int i = 0; i < n; ++i) c.SetControlPoint(i, i, i * i, 0);
    double soucet = 0;
    const double par = (c.Knots[size_t(stupen)] + c.Knots[size_t(n)]) / 2;
    for (int i = 0; i < n; ++i) soucet += c.N(i, stupen, par);
    EXPECT_NEAR(soucet, 1, 1e-9);
    tmglDynAxyz_D cil;
    c.ZobrazDynAxyz(cil);
    EXPECT_EQ(cil.PocetBodu(), 21 + 4 * 20);
}
