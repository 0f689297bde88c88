/*
 * Checks geometry, angle, arc, power-of-two and aspect-ratio functions against values worked out
 * by hand. Many tests run a table of cases through one function, so a new case is usually a new
 * row. Results come back as return values, through reference parameters or by changing the
 * arguments in place, so inputs are copied and outputs preset before such calls. Degenerate input,
 * such as equal points, parallel lines or zero vectors, has a fixed expected answer that differs
 * from function to function. Angles are in radians except for JeUhelMezi and NormalizujUhelStupne,
 * which work in degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "core/Vzorce.h"

using namespace Vzorce;

namespace {
constexpr double kPi = std::numbers::pi;
// For results that are a few roundings away from exact. Where a calculation magnifies rounding,
// the tests use a wider tolerance of their own.
constexpr double kTol = 1e-12;

// The do/while wrapper makes the two checks one statement, so the macro can follow an if without
// braces. The argument a is expanded twice: a call passed as a runs twice and must therefore have
// no side effects.
#define EXPECT_BOD(a, x, y)              \
    do {                                 \
        EXPECT_NEAR((a).xx, (x), 1e-9);  \
        EXPECT_NEAR((a).yy, (y), 1e-9);  \
    } while (0)
}  // namespace

TEST(Vzorce, GeneralFormsKeepTheirSides) {
    // Positive values lie left of A -> B.
    const tPrimkaD p = PrimkaZeDvouBodu({0, 0}, {2, 0});
    EXPECT_GT(p.aa * 1 + p.bb * 1 + p.cc, 0);   // (1, 1) is left of a rightward line
    EXPECT_LT(p.aa * 1 + p.bb * -1 + p.cc, 0);  // (1, -1) is right of it
    const tPrimkaD s = PrimkaZBoduASmeru({1, 1}, kPi / 4);
    EXPECT_NEAR(s.aa * 3 + s.bb * 3 + s.cc, 0, kTol);  // (3, 3) on the diagonal through (1, 1)
    const tPrimkaD o = OsaUsecky({0, 0}, {4, 2});
    EXPECT_NEAR(o.aa * 2 + o.bb * 1 + o.cc, 0, kTol);  // through the midpoint
    // The two ends of the segment lie equally far from its perpendicular bisector but on opposite
    // sides, so the signed distances cancel.
    EXPECT_NEAR(OrientovanaVzdalenostOdPrimkyABC({0, 0}, o), -OrientovanaVzdalenostOdPrimkyABC({4, 2}, o), kTol);
    const tKruzniceD k = KruzniceZeStreduAPolomeru({1, 2}, 3);
    // The circle is stored as x² + y² + aa·x + bb·y + cc = 0. Centre (1, 2) and radius 3 give aa =
    // -2, bb = -4 and cc = 1 + 4 - 9 = -4, so at (4, 2) the sum is 16 + 4 - 8 - 8 - 4 = 0.
    EXPECT_NEAR(4 * 4 + 2 * 2 + k.aa * 4 + k.bb * 2 + k.cc, 0, kTol);  // (4, 2) on it
    // The order of the points fixes the sign of the normal: (1, 0, 0) × (0, 1, 0) is (0, 0, 1),
    // and dd = -1 puts the plane at z = 1. The exact comparisons below also rule out a plane with
    // all signs flipped.
    const tRovinaD r = RovinaZTriBodu({0, 0, 1}, {1, 0, 1}, {0, 1, 1});  // z = 1
    EXPECT_EQ(r.aa, 0);
    EXPECT_EQ(r.bb, 0);
    EXPECT_EQ(r.cc, 1);
    EXPECT_EQ(r.dd, -1);
    // (1, 0, 0) × (0, 0, 1) is (0, -1, 0), and a plane given by two vectors alone passes through
    // the origin, hence dd = 0.
    const tRovinaD r0 = RovinaZeDvouVektoru({1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(r0.bb, -1);
    EXPECT_EQ(r0.dd, 0);
}

TEST(Vzorce, SegmentIntersections) {
    const struct {
        const char *nazev;
        tBod A, B, C, D;
        bool jenUsecky, nalezen;
        tBod X;
        // Position of the intersection along A-B and along C-D, 0 at the first point and 1 at the
        // second. In the steep case X is (0.5, 2), so v = (0.5 + 1) / 4 = 0.375.
        double u, v;
    } pripady[] = {
        {"crossing", {0, 0}, {2, 0}, {1, -1}, {1, 1}, true, true, {1, 0}, 0.5, 0.5},
        {"beyond the first segment", {0, 0}, {1, 0}, {2, -1}, {2, 1}, true, false, {2, 0}, 2, 0.5},
        {"as whole lines", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false, true, {2, 0}, 2, 0.5},
        {"touching at an end", {0, 0}, {2, 0}, {2, 0}, {2, 3}, true, true, {2, 0}, 1, 0},
        {"steep segment takes u from y", {0, 0}, {1, 4}, {-1, 2}, {3, 2}, true, true, {0.5, 2}, 0.5, 0.375},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tBod X{99, 99};
        double u = -9, v = -9;
        // A crossing outside the segments returns false but still fills X, u and v, which is why
        // the checks below run for both outcomes. The odd starting values make an output that was
        // never written show up.
        EXPECT_EQ(PrusecikUsecek(p.A, p.B, p.C, p.D, p.jenUsecky, X, &u, &v), p.nalezen);
        EXPECT_BOD(X, p.X.xx, p.X.yy);
        EXPECT_NEAR(u, p.u, kTol);
        EXPECT_NEAR(v, p.v, kTol);
    }
    tBod X;
    // Parallel lines have no single common point even when treated as endless, so passing false
    // for the segment limit does not help. The u and v outputs are optional and omitted here.
    EXPECT_FALSE(PrusecikUsecek({0, 0}, {2, 0}, {0, 1}, {2, 1}, false, X)) << "parallel";
    EXPECT_FALSE(PrusecikUsecek({0, 0}, {2, 0}, {1, 0}, {3, 0}, false, X)) << "collinear";
    tBod Y{7, 7};
    EXPECT_FALSE(PrusecikPrimek(PrimkaZeDvouBodu({0, 0}, {1, 1}), PrimkaZeDvouBodu({0, 1}, {1, 2}), Y));
    EXPECT_EQ(Y, (tBod{7, 7})) << "left untouched";
}

TEST(Vzorce, CircleIntersections) {
    const tKruzniceD jednotkova = KruzniceZeStreduAPolomeru({0, 0}, 1);
    const struct {
        const char *nazev;
        tPrimkaD p;
        bool prvni, druhy;
        // The order of the points is part of the expectation: on the x axis the point with the
        // larger x comes first, on the vertical line the one with the larger y.
        tBod X1, X2;
    } primky[] = {
        {"tangent y = 1", {0, 1, -1}, true, false, {0, 1}, {}},
        {"y = 2 misses", {0, 1, -2}, false, false, {}, {}},
        {"x axis", {0, 1, 0}, true, true, {1, 0}, {-1, 0}},
        {"vertical x = 0", {1, 0, 0}, true, true, {0, 1}, {0, -1}},
        {"no line at all", {0, 0, 1}, false, false, {}, {}},
    };
    for (const auto &p : primky) {
        SCOPED_TRACE(p.nazev);
        // Both flags start as true, so a miss passes if the function clears them and fails if it
        // leaves them alone.
        bool f1 = true, f2 = true;
        tBod X1, X2;
        PrusecikPrimkyAKruznice(p.p, jednotkova, f1, f2, X1, X2);
        EXPECT_EQ(f1, p.prvni);
        EXPECT_EQ(f2, p.druhy);
        if (p.prvni) EXPECT_BOD(X1, p.X1.xx, p.X1.yy);
        if (p.druhy) EXPECT_BOD(X2, p.X2.xx, p.X2.yy);
    }

    const struct {
        const char *nazev;
        tKruzniceD k2;
        int pocet;
        // Subtracting the two circle equations gives the common chord. For centres (0, 0) and (1,
        // 0) with radius 1 it is x = 0.5, so y = ±√(1 - 0.25). The lower point comes first, and
        // for a horizontal chord the left one.
        std::vector<tBod> body;
    } kruznice[] = {
        {"two points", KruzniceZeStreduAPolomeru({1, 0}, 1), 2, {{0.5, -std::sqrt(0.75)}, {0.5, std::sqrt(0.75)}}},
        // a vertical common chord is the case where the chord cannot be solved for y
        {"touching from outside", KruzniceZeStreduAPolomeru({2, 0}, 1), 1, {{1, 0}}},
        {"horizontal chord", KruzniceZeStreduAPolomeru({0, 1}, 1), 2, {{-std::sqrt(0.75), 0.5}, {std::sqrt(0.75), 0.5}}},
        {"apart", KruzniceZeStreduAPolomeru({5, 0}, 1), 0, {}},
        {"concentric", KruzniceZeStreduAPolomeru({0, 0}, 2), 0, {}},
    };
    for (const auto &k : kruznice) {
        SCOPED_TRACE(k.nazev);
        bool f1 = true, f2 = true;
        tBod X1, X2;
        PrusecikKruznic(jednotkova, k.k2, f1, f2, X1, X2);
        // Touching circles must report one point, not the same point twice; the sum of the flags
        // counts them.
        EXPECT_EQ(int(f1) + int(f2), k.pocet);
        if (k.pocet >= 1) EXPECT_BOD(X1, k.body[0].xx, k.body[0].yy);
        if (k.pocet >= 2) EXPECT_BOD(X2, k.body[1].xx, k.body[1].yy);
    }

    tBod stred;
    double r = 0;
    ASSERT_TRUE(KruzniceZTriBodu({1, 0}, {0, 1}, {-1, 0}, stred, r));
    EXPECT_BOD(stred, 0, 0);
    EXPECT_NEAR(r, 1, kTol);
    EXPECT_FALSE(KruzniceZTriBodu({0, 0}, {1, 1}, {2, 2}, stred, r)) << "collinear";
}

TEST(Vzorce, PointsOfLinesAndRays) {
    tBod P;
    // The line is not limited to the two given points: x = 3 lies beyond (2, 4) and still gives y
    // = 6.
    EXPECT_TRUE(BodPrimkyProX({0, 0}, {2, 4}, 3, P));
    EXPECT_BOD(P, 3, 6);
    // A vertical line has no single point for x = 3. The call returns false, yet P is overwritten
    // with the first point of the line.
    EXPECT_FALSE(BodPrimkyProX({1, 1}, {1, 4}, 3, P));
    EXPECT_EQ(P, (tBod{1, 1}));
    EXPECT_TRUE(BodPrimkyProY({0, 0}, {2, 4}, 1, P));
    EXPECT_BOD(P, 0.5, 1);
    EXPECT_FALSE(BodPrimkyProY({1, 1}, {4, 1}, 3, P));
    EXPECT_EQ(P, (tBod{1, 1}));

    const struct {
        tVectorD2 d;
        // The ray starts in the centre of the rectangle, (2, 1). For direction (1, 1) the top is
        // reached after 1 step and the right side after 2, so it leaves at (3, 2). The length of
        // the direction has no influence.
        tBod ocekavany;
    } paprsky[] = {
        {{1, 0}, {4, 1}}, {{-1, 0}, {0, 1}}, {{0, 1}, {2, 2}}, {{0, -2}, {2, 0}},
        {{1, 1}, {3, 2}},    // leaves through the top side first
        {{0, 0}, {2, 1}},    // no direction: the centre
    };
    for (const auto &p : paprsky) {
        const tBod r = PrusecikPaprskuSObdelnikem({0, 0}, {4, 2}, p.d);
        EXPECT_BOD(r, p.ocekavany.xx, p.ocekavany.yy);
    }
}

TEST(Vzorce, SegmentClippedByRectangle) {
    const struct {
        const char *nazev;
        // E1 and E2 are the input ends, R1 and R2 the ends expected after clipping. A segment
        // whose ends both lie beyond the same bound comes back unchanged, not shortened to
        // nothing.
        tBod E1, E2, R1, R2;
    } pripady[] = {
        {"both ends outside", {-2, 1}, {12, 1}, {0, 1}, {10, 1}},
        {"bounds given reversed, diagonal", {-5, -5}, {5, 5}, {0, 0}, {5, 5}},
        {"inside stays", {1, 1}, {2, 2}, {1, 1}, {2, 2}},
        {"wholly beyond a bound stays", {-5, 1}, {-3, 2}, {-5, 1}, {-3, 2}},
        {"through the top", {5, 5}, {5, 15}, {5, 5}, {5, 10}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tBod a = p.E1, b = p.E2;
        // The row's name selects the call: the word "reversed" passes each pair of bounds with the
        // larger value first. Renaming that row would quietly turn it into an ordinary case that
        // still passes.
        if (std::string(p.nazev).find("reversed") != std::string::npos)
            OrizniUseckuObdelnikem(a, b, 10, 0, 10, 0);
        else
            OrizniUseckuObdelnikem(a, b, 0, 10, 0, 10);
        EXPECT_BOD(a, p.R1.xx, p.R1.yy);
        EXPECT_BOD(b, p.R2.xx, p.R2.yy);
    }
}

TEST(Vzorce, Rotations) {
    double x = 1, y = 0;
    OtocVektor(x, y, kPi / 2);
    EXPECT_NEAR(x, 0, kTol);
    EXPECT_NEAR(y, 1, kTol);
    // The float overload gets a wider tolerance, since float holds only about seven significant
    // digits.
    float fx = 0, fy = 2;
    OtocVektor(fx, fy, kPi / 2);
    EXPECT_NEAR(fx, -2, 1e-6);
    EXPECT_NEAR(fy, 0, 1e-6);
    // The sine is passed before the cosine: 1 and 0 mean a quarter turn, taking (1, 0) to (0, 1)
    // before the shift by (5, 5). In the other order the result would be (6, 5).
    EXPECT_BOD(OtocAPosunBod({1, 0}, 1, 0, {5, 5}), 5, 6);

    tBod body[2] = {{2, 1}, {1, 1}};
    OtocBody(body, 2, {1, 1}, kPi);
    EXPECT_BOD(body[0], 0, 1);
    EXPECT_BOD(body[1], 1, 1);
    tBod nepatrne[1] = {{2, 1}};
    OtocBody(nepatrne, 1, {1, 1}, 1e-9);  // below the tolerance: untouched
    // Compared exactly on purpose: a turn by 1e-9 would move y by about 1e-9, which a tolerance
    // could hide.
    EXPECT_EQ(nepatrne[0], (tBod{2, 1}));

    tBod P{3, 1};
    OtocBod(P, {1, 1}, -kPi / 2);
    EXPECT_BOD(P, 1, -1);

    tBod rohy[4];
    // The corners run (0, 0), (0, 1), (2, 1), (2, 0) before the turn. A quarter turn maps (x, y)
    // to (-y, x), so the second becomes (-1, 0) and the third (-1, 2).
    OtocObdelnik(0, 0, 2, 1, {0, 0}, kPi / 2, rohy);
    EXPECT_BOD(rohy[0], 0, 0);
    EXPECT_BOD(rohy[1], -1, 0);
    EXPECT_BOD(rohy[2], -1, 2);
    EXPECT_BOD(rohy[3], 0, 2);
}

TEST(Vzorce, Angles) {
    const struct {
        // Angles run counter-clockwise from the x axis within 0 to 2π. The zero vector has no
        // direction and shares the answer for straight down, 3π/2.
        double dx, dy, uhel;
    } vektory[] = {
        {1, 0, 0}, {-1, 0, kPi}, {0, -1, 3 * kPi / 2}, {0, 0, 3 * kPi / 2}, {0, 1, kPi / 2},
        {1, -1, 7 * kPi / 4}, {-1, -1, 5 * kPi / 4},
    };
    for (const auto &v : vektory) EXPECT_NEAR(UhelVektoru(v.dx, v.dy), v.uhel, kTol) << v.dx << "," << v.dy;

    EXPECT_NEAR(UhelMeziVektory({1, 0}, {0, 2}), kPi / 2, kTol);
    EXPECT_EQ(UhelMeziVektory({0, 0}, {1, 0}), 0) << "a zero vector";
    // Opposite vectors whose cosine rounds just below -1 are still pi apart.
    EXPECT_NEAR(UhelMeziVektory({0.1, 0.7}, {-0.1, -0.7}), kPi, 1e-7);
    // Near a cosine of 1 the angle changes very steeply: an error of 1e-16 in the cosine becomes
    // roughly 1e-8 in the angle, too much for kTol.
    EXPECT_NEAR(UhelMeziVektory({3, 3}, {1, 1}), 0, 1e-7);
    EXPECT_NEAR(UhelMeziSmery(0.2, 0.2 + kPi / 3), kPi / 3, 1e-12);

    const struct {
        // Angle, start and end in degrees. The arc runs upwards from start to end and may pass
        // 360, so 300 to 20 contains 350 and 10 but not 100. Whole turns are ignored (740 counts
        // as 20), and an arc with equal ends still contains that one angle.
        double a, s, e;
        bool mezi;
    } oblouky[] = {
        {350, 300, 20, true}, {100, 300, 20, false}, {-10, 300, 20, true}, {10, 300, 20, true},
        {50, 20, 100, true}, {150, 20, 100, false}, {740, 0, 30, true}, {20, 20, 20, true},
    };
    for (const auto &o : oblouky) EXPECT_EQ(JeUhelMezi(o.a, o.s, o.e), o.mezi) << o.a << " in " << o.s << ".." << o.e;

    // Lengths 2 and 5 must not pull the axis towards the longer vector; equal components mean the
    // exact diagonal.
    const tVectorD2 osa = OsaUhlu({2, 0}, {0, 5});
    EXPECT_NEAR(osa.X, osa.Y, 1e-12);
    EXPECT_GT(osa.X, 0);
    const tVectorD2 opacne = OsaUhlu({1, 0}, {-3, 0});  // the vectors cancel: the perpendicular
    // For opposite vectors the result is the first one turned right, (1, 0) to (0, -1), whereas
    // KolmyVektor below turns left, (2, 3) to (-3, 2).
    EXPECT_EQ(opacne.X, 0);
    EXPECT_EQ(opacne.Y, -1);

    double kx = 2, ky = 3;
    KolmyVektor(kx, ky);
    EXPECT_EQ(kx, -3);
    EXPECT_EQ(ky, 2);
}

TEST(Vzorce, AngleNormalisation) {
    const struct {
        double vstup, rad;
    } radiany[] = {
        {-7, 4 * kPi - 7}, {0, 0}, {2 * kPi, 0}, {-kPi / 2, 3 * kPi / 2}, {5 * kPi, kPi}, {-1e-20, 0},
    };
    // The range is half open. For -1e-20, adding 2π rounds to exactly 2π, which has to become 0.
    // Returning the tiny negative number unchanged would pass the tolerance check, so the bounds
    // are tested separately. The degree table does the same with -1e-14.
    for (const auto &r : radiany) {
        const double v = NormalizujUhelRad(r.vstup);
        EXPECT_NEAR(v, r.rad, 1e-12) << r.vstup;
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 2 * kPi);
    }
    const struct {
        double vstup, stupne;
    } stupne[] = {{720, 0}, {-360, 0}, {-90, 270}, {1000, 280}, {359.5, 359.5}, {-1e-14, 0}};
    for (const auto &s : stupne) {
        const double v = NormalizujUhelStupne(s.vstup);
        EXPECT_NEAR(v, s.stupne, 1e-9) << s.vstup;
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 360);
    }
}

TEST(Vzorce, DistancesFromLinesAndSegments) {
    // The orientation value is twice the signed area, 2 · 3 = 6, positive for a counter-clockwise
    // order. The area below is 3 although its points are given clockwise.
    EXPECT_EQ(OrientaceTriBodu({0, 0}, {2, 0}, {0, 3}), 6);
    EXPECT_EQ(ObsahTrojuhelniku({0, 0}, {0, 3}, {2, 0}), 3);
    EXPECT_EQ(VektorovySoucin({1, 0}, {0, 1}), 1);
    EXPECT_NEAR(OrientovanaVzdalenostOdPrimky({1, 2}, {0, 0}, {5, 0}), 2, kTol);
    EXPECT_NEAR(OrientovanaVzdalenostOdPrimky({1, -2}, {0, 0}, {5, 0}), -2, kTol);
    EXPECT_NEAR(VzdalenostBoduOdPrimky({1, -2}, {0, 0}, {5, 0}), 2, kTol);
    EXPECT_EQ(OrientovanaVzdalenostOdPrimky({1, 1}, {3, 3}, {3, 3}), 0) << "A = B";
    EXPECT_EQ(VzdalenostBoduOdPrimkyABC({1, 1}, tPrimkaD{0, 0, 5}), 0);

    const struct {
        const char *nazev;
        tBod P, A, B;
        // Tells which ends may be measured to when the perpendicular from P misses the segment.
        // With none allowed the result is kNekonecno; with A alone it is the distance to A, √(9 +
        // 1), even though B is nearer. Beside the segment the value is signed, positive on the
        // left.
        int konce;
        double vzdalenost;
    } usecky[] = {
        {"beyond B, no end", {3, 1}, {0, 0}, {2, 0}, 0, kNekonecno},
        {"beyond B, end B", {3, 1}, {0, 0}, {2, 0}, kKonecB, std::sqrt(2.0)},
        {"beyond B, only end A", {3, 1}, {0, 0}, {2, 0}, kKonecA, std::sqrt(10.0)},
        {"beyond B, both ends", {3, 1}, {0, 0}, {2, 0}, kObaKonce, std::sqrt(2.0)},
        {"beside, left is positive", {1, 2}, {0, 0}, {2, 0}, 0, 2},
        {"beside, right is negative", {1, -2}, {0, 0}, {2, 0}, kObaKonce, -2},
        {"zero segment, an end allowed", {3, 4}, {0, 0}, {0, 0}, kKonecA, 5},
        {"zero segment, no end", {3, 4}, {0, 0}, {0, 0}, 0, kNekonecno},
    };
    for (const auto &u : usecky)
        EXPECT_NEAR(VzdalenostBoduOdUsecky(u.P, u.A, u.B, u.konce), u.vzdalenost, 1e-12) << u.nazev;

    const std::vector<tBod> lomena = {{0, 0}, {4, 0}, {4, 4}};
    // No points means no distance, and a single point is measured directly. From (1, 3) both open
    // edges are 3 away, while the closing edge from (4, 4) back to (0, 0) is |1 - 3| / √2 = √2
    // away.
    EXPECT_EQ(VzdalenostBoduOdLomene({1, 1}, lomena.data(), 0, false), kNekonecno);
    EXPECT_NEAR(VzdalenostBoduOdLomene({3, 4}, lomena.data(), 1, false), 5, kTol);
    EXPECT_NEAR(VzdalenostBoduOdLomene({1, 3}, lomena.data(), 3, false), 3, kTol);  // to the second edge
    EXPECT_NEAR(VzdalenostBoduOdLomene({1, 3}, lomena.data(), 3, true), std::sqrt(2.0), kTol);    // the closing edge
    EXPECT_NEAR(VzdalenostBoduOdLomene({5, 2}, lomena.data(), 3, false), 1, kTol);                // unsigned

    EXPECT_EQ(VzdalenostUsecek({0, 0}, {2, 2}, {0, 2}, {2, 0}), 0);
    EXPECT_NEAR(VzdalenostUsecek({0, 0}, {2, 0}, {3, 1}, {3, 5}), std::sqrt(2.0), kTol);
    // The distance is to the outline, so a point inside also gets a positive value: (1, 2) is 1
    // from the left side and 1 from the top. Outside a corner it is diagonal: 3 to the left and 4
    // above give 5.
    EXPECT_NEAR(VzdalenostOdOkrajeObdelniku({1, 2}, 4, 3), 1, kTol);
    EXPECT_NEAR(VzdalenostOdOkrajeObdelniku({-3, 7}, 4, 3), 5, kTol);
    EXPECT_NEAR(VzdalenostOdOkrajeObdelniku2({11, 12}, {10, 10}, {14, 13}), 1, kTol);
}

TEST(Vzorce, TrianglesAndEnds) {
    const tBod T1{0, 0}, T2{4, 0}, T3{0, 4};  // counter-clockwise
    const struct {
        tBod P;
        // Points on an edge count as inside: (0, 2) lies on the left edge and (2, 2) on the
        // slanted one. The corners have to run counter-clockwise, as the clockwise check after the
        // loop shows.
        bool uvnitr;
    } body[] = {{{1, 1}, true}, {{0, 2}, true}, {{2, 2}, true}, {{3, 3}, false}, {{-0.1, 1}, false}};
    for (const auto &b : body) EXPECT_EQ(JeBodVTrojuhelniku(b.P, T1, T2, T3), b.uvnitr) << b.P.xx << "," << b.P.yy;
    EXPECT_FALSE(JeBodVTrojuhelniku({1, 1}, T1, T3, T2)) << "clockwise triangle";

    // What counts is the position along A-B, not the distance from it: x = 2.1 is past the end at
    // 2 however far to the side the point lies.
    EXPECT_TRUE(JeZaKoncemUsecky({0, 0}, {2, 0}, {2.1, 5}));
    EXPECT_FALSE(JeZaKoncemUsecky({0, 0}, {2, 0}, {2, 5})) << "on the perpendicular";
    EXPECT_FALSE(JeZaKoncemUsecky({0, 0}, {2, 0}, {1, 0}));
}

TEST(Vzorce, FeetAndNearestPoints) {
    EXPECT_BOD(PataKolmice({3, 5}, {0, 0}, {10, 0}), 3, 0);
    EXPECT_BOD(PataKolmice({0, 2}, {0, 0}, {2, 2}), 1, 1);
    EXPECT_BOD(PataKolmice({3, 5}, {1, 1}, {1, 1}), 3, 5);  // no line: P itself
    EXPECT_BOD(PataKolmiceNaPrimkuABC(PrimkaZeDvouBodu({0, 0}, {2, 2}), {0, 2}), 1, 1);
    EXPECT_BOD(PataKolmiceNaPrimkuABC(tPrimkaD{0, 0, 1}, {4, 4}), 4, 4);

    const struct {
        const char *nazev;
        tBod P, A, B, ocekavany;
        // The squared distance to the point returned, so 3 above the foot gives 9. Outside the
        // segment the nearest point is the closer end, and a segment of zero length answers with
        // A.
        double d2;
    } pripady[] = {
        {"beyond B", {3, 0}, {0, 0}, {2, 0}, {2, 0}, 1},
        {"foot", {1, 3}, {0, 0}, {2, 0}, {1, 0}, 9},
        {"before A", {-1, 1}, {0, 0}, {2, 0}, {0, 0}, 2},
        {"zero segment", {3, 4}, {0, 0}, {0, 0}, {0, 0}, 25},
    };
    for (const auto &p : pripady) {
        double d2 = -1;
        const tBod r = NejblizsiBodUsecky(p.P, p.A, p.B, d2);
        EXPECT_BOD(r, p.ocekavany.xx, p.ocekavany.yy);
        EXPECT_NEAR(d2, p.d2, kTol) << p.nazev;
    }
    EXPECT_EQ(NejblizsiBodBodu(tVrchol{1, 2, 1}), (tBod{1, 2}));
}

TEST(Vzorce, MovingPoints) {
    tBod P{0, 5};
    // P keeps its distance from the start of the ray: (0, 5) is 5 away and lands on (3, 4), also 5
    // away. Without a direction the call returns false and leaves P alone.
    EXPECT_TRUE(PremistiBodNaPoloprimku(P, {0, 0}, {3, 4}));
    EXPECT_BOD(P, 3, 4);
    EXPECT_FALSE(PremistiBodNaPoloprimku(P, {1, 1}, {1, 1}));
    EXPECT_BOD(P, 3, 4);

    tBod Q{3, 5};
    PromitniBodNaPrimku(Q, {0, 1}, 0);
    EXPECT_BOD(Q, 3, 1);

    EXPECT_BOD(BodVeVzdalenosti({0, 0}, {3, 4}, 10), 6, 8);
    // With equal points there is no direction, and the distance is laid off upwards along y. The
    // earlier call also shows that the result may lie beyond the second point.
    EXPECT_BOD(BodVeVzdalenosti({1, 1}, {1, 1}, 2), 1, 3);

    tBod R{1, 1};
    // The direction gives only the heading, so (0, 2) moves R by 3, not by 6. R carries over
    // through the following calls, and the zero direction must leave it at (1, 4) for the last one
    // to reach (1, 6).
    PosunBodVeSmeru(R, {0, 2}, 3);
    EXPECT_BOD(R, 1, 4);
    PosunBodVeSmeru(R, {0, 0}, 3);
    EXPECT_BOD(R, 1, 4);
    PosunBodKolmo(R, {1, 0}, 2);  // the perpendicular turns left
    EXPECT_BOD(R, 1, 6);
    tBodFlt F{0, 0};
    PosunBodVeSmeruSingle(F, {3, 4}, 10);
    EXPECT_FLOAT_EQ(F.xx, 6);
    EXPECT_FLOAT_EQ(F.yy, 8);

    tBod A{0, 0}, B{4, 0};
    // The middle stays in place: (2, 0) with half the new length on each side. Equal ends have no
    // direction and are spread along x, unlike the upward choice of BodVeVzdalenosti.
    NastavDelkuUsecky(A, B, 2);
    EXPECT_BOD(A, 1, 0);
    EXPECT_BOD(B, 3, 0);
    tBod C{5, 5}, D{5, 5};
    NastavDelkuUsecky(C, D, 4);
    EXPECT_BOD(C, 3, 5);
    EXPECT_BOD(D, 7, 5);
}

TEST(Vzorce, Arcs) {
    const struct {
        // Chord, height, and the expected radius and central angle. The radius is c² / (8h) + h /
        // 2, so chord 2 and height 3 give 1/6 + 3/2 = 5/3. There the height exceeds the radius, so
        // the arc is the larger part of the circle and its angle is 2π - 2·asin(1 / r).
        double c, h, r, uhel;
    } oblouky[] = {
        {2, 1, 1, kPi},                                // a half circle
        {2, -1, 1, kPi},                               // the sign of the height does not matter
        {2, 0, 0, kPi},                                // no height
        {2, 3, 5.0 / 3, 2 * kPi - 2 * std::asin(0.6)}, // more than a half circle
        {4, 1, 2.5, 2 * std::asin(0.8)},
    };
    for (const auto &o : oblouky) {
        double r = -1, uhel = -1;
        ObloukZVyskyATetivy(o.c, o.h, r, uhel);
        EXPECT_NEAR(r, o.r, kTol) << o.c << "," << o.h;
        EXPECT_NEAR(uhel, o.uhel, 1e-9) << o.c << "," << o.h;
    }
    // A half circle whose sine rounds above 1 still has a finite angle.
    double r = 0, uhel = 0;
    ObloukZVyskyATetivy(0.21, 0.105, r, uhel);  // the sine comes out as 1.0000000000000002
    EXPECT_NEAR(uhel, kPi, 1e-7);

    EXPECT_NEAR(PolomerOblouku(4, 1), 2.5, kTol);
    // An almost flat arc yields NaN here, whereas ObloukZVyskyATetivy answers a zero height with
    // radius 0 and angle π.
    EXPECT_TRUE(std::isnan(PolomerOblouku(4, 1e-9)));
    EXPECT_NEAR(StredovyUhelOblouku(2, 1, 1), kPi, kTol);
    // A height of 3 cannot occur in a circle of radius 1, whose diameter is 2.
    EXPECT_TRUE(std::isnan(StredovyUhelOblouku(2, 3, 1)));
    // Half the chord is 2 and the centre lies 2.5 - 1 = 1.5 from it, so half the angle is atan(2 /
    // 1.5).
    EXPECT_NEAR(StredovyUhelOblouku(4, 1, 2.5), 2 * std::atan(2 / 1.5), kTol);
}

TEST(Vzorce, PowersOfTwo) {
    const struct {
        int32_t n, r;
    } nejblizsi[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {1024, 1024}, {1025, 2048}, {(1 << 30) + 1, 1 << 30}};
    for (const auto &p : nejblizsi) EXPECT_EQ(NejblizsiMocninaDvou(p.n), p.r) << p.n;
    const struct {
        uint32_t n, r;
    } nahoru[] = {{0, 0}, {1, 1}, {5, 8}, {8, 8}, {0x80000000u, 0x80000000u}, {0x80000001u, 0}};
    for (const auto &p : nahoru) EXPECT_EQ(MocninaDvouNahoru(p.n), p.r) << p.n;
    for (uint32_t n : {1u, 2u, 64u, 0x80000000u}) EXPECT_TRUE(JeMocninaDvou(n)) << n;
    for (uint32_t n : {0u, 3u, 6u, 0xFFFFFFFFu}) EXPECT_FALSE(JeMocninaDvou(n)) << n;
}

TEST(Vzorce, AspectRatios) {
    const struct {
        double W, H, rw, rh, W2, H2;
    } zachovat[] = {
        {4, 4, 2, 1, 4, 2}, {-4, 4, 2, 1, -4, 2}, {4, 4, 1, 2, 2, 4}, {4, -4, 1, 2, 2, -4},
        {0, 4, 1, 2, 0, 4}, {4, 4, 0, 2, 4, 4},
    };
    for (const auto &z : zachovat) {
        double W = z.W, H = z.H;
        ZachovejPomerStran(W, H, z.rw, z.rh);
        EXPECT_EQ(W, z.W2) << z.W << "x" << z.H << " " << z.rw << ":" << z.rh;
        EXPECT_EQ(H, z.H2) << z.W << "x" << z.H << " " << z.rw << ":" << z.rh;
    }

    const struct {
        const char *nazev;
        double l, t, r, b, rw, rh;
        // Say which edge stays put: 0 the left or top, 1 the middle, 2 the right or bottom. In the
        // first row the height 10 allows a width of 5, and the spare 5 is split into 2.5 on each
        // side. The rows also show that edges given in reverse come back in order.
        int mx, my;
        double L, T, R, B;
    } prizpusobit[] = {
        {"too wide, centred", 0, 0, 10, 10, 1, 2, 1, 0, 2.5, 0, 7.5, 10},
        {"too wide, right edge stays", 0, 0, 10, 10, 1, 2, 2, 0, 5, 0, 10, 10},
        {"too wide, left edge stays", 0, 0, 10, 10, 1, 2, 0, 0, 0, 0, 5, 10},
        {"too tall, centred", 0, 0, 10, 10, 2, 1, 0, 1, 0, 2.5, 10, 7.5},
        {"too tall, bottom stays", 0, 0, 10, 10, 2, 1, 0, 2, 0, 5, 10, 10},
        {"too tall, top stays", 0, 0, 10, 10, 2, 1, 0, 0, 0, 0, 10, 5},
        {"edges given reversed", 10, 10, 0, 0, 1, 2, 0, 0, 0, 0, 5, 10},
        {"zero width: nothing", 3, 0, 3, 10, 1, 2, 1, 1, 3, 0, 3, 10},
        {"zero ratio: nothing", 0, 0, 10, 10, 0, 2, 1, 1, 0, 0, 10, 10},
    };
    for (const auto &p : prizpusobit) {
        SCOPED_TRACE(p.nazev);
        double l = p.l, t = p.t, r = p.r, b = p.b;
        PrizpusobPomeruStran(l, t, r, b, p.rw, p.rh, p.mx, p.my);
        EXPECT_DOUBLE_EQ(l, p.L);
        EXPECT_DOUBLE_EQ(t, p.T);
        EXPECT_DOUBLE_EQ(r, p.R);
        EXPECT_DOUBLE_EQ(b, p.B);
    }

    // Integer edges round half to even: 2.5 -> 2 and 7.5 -> 8.
    QRect q;
    // setCoords and getCoords work on the edges themselves. The width of a QRect counts both edge
    // pixels, so building or checking these values through it would be off by one.
    q.setCoords(0, 0, 10, 10);
    PrizpusobPomeruStranRect(q, 1, 2, 1, 0);
    int x1, y1, x2, y2;
    q.getCoords(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 2);
    EXPECT_EQ(x2, 8);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 10);
}

TEST(Vzorce, Vectors3D) {
    const struct {
        // A vector in space has countless perpendiculars, so the table fixes the exact one
        // expected. The dot product in the loop proves that the table entry really is
        // perpendicular.
        TVector3f v, kolmy;
    } kolme[] = {
        {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 2}, {2, 0, 0}}, {{0, 3, 0}, {0, 0, 3}}, {{1, 2, 3}, {6, 3, -4}},
    };
    for (const auto &k : kolme) {
        const TVector3f r = KolmyVektor3D(k.v);
        EXPECT_EQ(r, k.kolmy);
        EXPECT_EQ(r.X * k.v.X + r.Y * k.v.Y + r.Z * k.v.Z, 0) << "perpendicular";
    }

    const struct {
        const char *nazev;
        TVector3f v, u, w;
        // The factors for which v = a·u + b·w. Two coordinates are enough to solve for them, but
        // which two depends on the plane: for vectors in the xz plane the x and y equations alone
        // cannot determine b. Parallel u and w have no unique solution, and 1 and 0 are expected.
        float a, b;
    } rozklady[] = {
        {"in the xy plane", {3, 5, 0}, {1, 1, 0}, {0, 1, 0}, 3, 2},
        {"u and w in the xz plane", {2, 0, 7}, {1, 0, 1}, {0, 0, 1}, 2, 5},
        {"u and w in the yz plane", {0, 4, 6}, {0, 2, 0}, {0, 1, 3}, 1, 2},
        {"general", {1 * 2 + 3 * -1, 1 * 1 + 3 * 4, 1 * 5 + 3 * 2}, {2, 1, 5}, {-1, 4, 2}, 1, 3},
        {"parallel u and w", {1, 1, 1}, {1, 0, 0}, {2, 0, 0}, 1, 0},
    };
    for (const auto &r : rozklady) {
        float a = -9, b = -9;
        RozlozVektor3D(r.v, r.u, r.w, a, b);
        EXPECT_NEAR(a, r.a, 1e-5) << r.nazev;
        EXPECT_NEAR(b, r.b, 1e-5) << r.nazev;
    }

    const TVector3f body[] = {{0, 0, 0}, {2, 4, 6}, {4, 2, 0}};
    EXPECT_EQ(StredBodu3D(body, 3), (TVector3f{2, 2, 2}));
    // A count of zero gives the zero vector instead of a division by zero.
    EXPECT_EQ(StredBodu3D(body, 0), (TVector3f{}));
}
