// The self-crossing test of closed outlines: its quick answer for convex outlines must agree
// with a plain test of every pair of edges, on the shapes that sit on either side of it; and
// the quick sign of an outline's area must be the full measure's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "project/PresneMereni.h"

namespace {

double Orient(const tBod &a, const tBod &b, const tBod &c) {
    return (b.xx - a.xx) * (c.yy - a.yy) - (b.yy - a.yy) * (c.xx - a.xx);
}

// Every pair of edges that are not neighbours, crossing in their interiors.
bool KrizeniHrubouSilou(const std::vector<tBod> &b) {
    const size_t n = b.size();
    if (n < 4) return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if ((i + 1) % n == j || (j + 1) % n == i) continue;
            const tBod &p = b[i], &q = b[(i + 1) % n], &r = b[j], &s = b[(j + 1) % n];
            const double o1 = Orient(p, q, r), o2 = Orient(p, q, s), o3 = Orient(r, s, p), o4 = Orient(r, s, q);
            if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0)))
                return true;
        }
    return false;
}

// n points on a circle, taking every k-th of them (k = 1: a regular polygon, 2: a star).
std::vector<tBod> Hvezda(int n, int k, double r, double x0, double y0, bool poSmeru) {
    std::vector<tBod> b;
    for (int i = 0; i < n; ++i) {
        const double a = (poSmeru ? -1 : 1) * 2 * M_PI * (i * k % n) / n + 0.3;
        b.push_back({x0 + r * std::cos(a), y0 + r * std::sin(a)});
    }
    return b;
}

struct tPripad {
    const char *nazev;
    std::vector<tBod> body;
    bool krizi;
};

} // namespace

TEST(SelfCrossing, ShapesOnEitherSideOfTheConvexShortcut) {
    std::vector<tBod> dvakrat = Hvezda(7, 1, 1, 0, 0, false);
    const auto druhe = Hvezda(7, 1, 1.0001, 0, 0, false);
    dvakrat.insert(dvakrat.end(), druhe.begin(), druhe.end());  // goes round twice
    std::vector<tBod> rovna = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}};  // a straight vertex
    // Round twice with a point on a side each time: straight vertices do not hide the second
    // round.
    std::vector<tBod> dvakratRovne = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0.1, 0.1}, {1, 0.1},
                                      {1.9, 0.1}, {1.9, 1.9}, {0.1, 1.9}};
    const std::vector<tPripad> pripady = {
        {"hexagon, anticlockwise", Hvezda(6, 1, 0.08, 5, -3, false), false},
        {"hexagon, clockwise", Hvezda(6, 1, 0.08, 5, -3, true), false},
        {"fine circle far from the origin", Hvezda(200, 1, 0.5, 1e5, -2e5, false), false},
        {"pentagram", Hvezda(5, 2, 1, 0, 0, false), true},
        {"seven-point star, clockwise", Hvezda(7, 3, 1, 0, 0, true), true},
        {"convex outline wound twice", dvakrat, true},
        {"rectangle with a straight vertex", rovna, false},
        {"rectangle with straight vertices wound twice", dvakratRovne, true},
        {"doubling back along a side", {{0, 0}, {2, 0}, {1, 0}, {1.5, 1}, {1.5, -1}, {0, -1}}, true},
        {"L shape (simple, not convex)", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, false},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, true},
        {"square, edges along the axes", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(KrizeniHrubouSilou(p.body), p.krizi);
        EXPECT_EQ(PresneMereni::JeSamoprotinajici(p.body), p.krizi);
    }
}

TEST(SelfCrossing, AgreesWithEveryPairOnRandomPolygons) {
    std::mt19937 g(26);
    std::uniform_real_distribution<double> u(-1, 1);
    int krizicich = 0, konvexnich = 0;
    for (int t = 0; t < 3000; ++t) {
        std::vector<tBod> b;
        const int n = 4 + int(g() % 9);
        if (t % 3 == 0) {
            // Points on a circle at random angles, in order: convex; or out of order: mostly not.
            std::vector<double> uhly;
            for (int i = 0; i < n; ++i) uhly.push_back(u(g) * M_PI);
            if (t % 2 == 0) std::sort(uhly.begin(), uhly.end());
            for (double a : uhly) b.push_back({std::cos(a), std::sin(a)});
            if (t % 4 == 0) std::reverse(b.begin(), b.end());
            // Points on the sides, where the outline goes straight on (or, out of order,
            // doubles back along a side).
            if (t % 5 == 0)
                for (size_t i = b.size(); i-- > 0;)
                    if (i % 2 == 0) {
                        const tBod &p = b[i], &q = b[(i + 1) % b.size()];
                        b.insert(b.begin() + long(i) + 1, tBod{(p.xx + q.xx) / 2, (p.yy + q.yy) / 2});
                    }
        } else {
            for (int i = 0; i < n; ++i) b.push_back({u(g), u(g)});
        }
        const bool ocekavano = KrizeniHrubouSilou(b);
        krizicich += ocekavano;
        konvexnich += !ocekavano;
        ASSERT_EQ(PresneMereni::JeSamoprotinajici(b), ocekavano) << "case " << t;
    }
    EXPECT_GT(krizicich, 500);
    EXPECT_GT(konvexnich, 500);
}

TEST(SelfCrossing, AreaOfACurvedOutlineStaysExact) {
    // A closed line of three quadratic arcs (every second vertex a curve point) is convex; its
    // area is the polygon's plus 2/3 of each arc's control triangle.
    std::vector<tVrchol> v;
    for (int k = 0; k < 6; ++k) {
        const double a = -k * M_PI / 3;
        v.push_back({0.08 * std::cos(a), 0.08 * std::sin(a), uint8_t(k % 2)});
    }
    tObrysPresny o;
    PresneMereni::PridejCaru(o, v.data(), 6, 0xF00B, 0, 3, 4);
    std::vector<tBod> body;
    PresneMereni::Zplostit(o, 1e-12, body);
    EXPECT_FALSE(PresneMereni::JeSamoprotinajici(body));
    const double presna = std::fabs(PresneMereni::Plocha(o));
    EXPECT_NEAR(presna, PresneMereni::PlochaSudaLicha(body), 1e-6);
    EXPECT_GT(presna, 0.0);
}

TEST(SelfCrossing, AreaOfCurvedOutlinesIsTheirEvenOddArea) {
    // Outlines with curve points (zp 1): the measured area must be the even-odd area of the
    // finely flattened chain whether the chain is convex, merely simple, or crosses itself.
    const auto kruh = [](int n, int krok, double r, double x0) {
        std::vector<tVrchol> v;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * (i * krok % n) / n;
            v.push_back({x0 + r * std::cos(a), r * std::sin(a), uint8_t(i % 2)});
        }
        return v;
    };
    struct tObrys {
        const char *nazev;
        std::vector<tVrchol> v;
        bool krizi;
    };
    const std::vector<tObrys> pripady = {
        {"curved hexagon", kruh(6, 1, 0.08, 5), false},
        {"curved decagon, far away", kruh(10, 1, 3, 1e5), false},
        {"curved ten-point star wound twice", kruh(10, 3, 1, 0), true},
        {"rounded square, control points on its sides",
         {{-1.5, -1.5, 1}, {-1.5, 1.5, 1}, {1.5, 1.5, 1}, {1.5, -1.5, 1}},
         false},
        {"curved L shape", {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 1}, {0, 2, 0}}, false},
        {"curved bow tie", {{0, 0, 0}, {1, 1, 0}, {1.2, 0.5, 1}, {1, 0, 0}, {0, 1, 0}, {-0.2, 0.5, 1}}, true},
    };
    for (const tObrys &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tObrysPresny o;
        PresneMereni::PridejCaru(o, p.v.data(), int32_t(p.v.size()), 0xF00B, 0, 0, 0);
        std::vector<tBod> jemne;
        PresneMereni::Zplostit(o, 1e-14, jemne);
        EXPECT_EQ(PresneMereni::JeSamoprotinajici(jemne), p.krizi);
        const double plocha = std::fabs(PresneMereni::Plocha(o));
        EXPECT_NEAR(plocha, PresneMereni::PlochaSudaLicha(jemne), 1e-4 * std::max(1.0, plocha));
        // The square less a third of each corner's triangle (its parabolic cut keeps 2/3 of
        // the triangle between the chord and the corner): 9 - 4 * 0.375.
        if (p.v.size() == 4) EXPECT_NEAR(plocha, 7.5, 1e-12);
    }
}

// Opening a project asks every closed outline only whether its area is negative, and answers
// from the running sum without the crossing test where the outline turns the positive way.
// The answer must be the full measure's on every kind of outline, the degenerate ones too, and
// the running sum over several lines must be the very number the measure starts from.
TEST(SignOfArea, QuickAnswerIsTheFullMeasuresOnEveryOutline) {
    const auto obrys = [](const std::vector<std::vector<tVrchol>> &cary, int32_t tCary = 0xF00B) {
        tObrysPresny o;
        PresneMereni::tSoucetPlochy soucet;
        for (const auto &c : cary) {
            PresneMereni::PridejCaru(o, c.data(), int32_t(c.size()), tCary, 0, 0, 0);
            soucet.PridejCaru(c.data(), int32_t(c.size()), tCary);
        }
        return std::pair{o, soucet};
    };
    const auto zBodu = [](const std::vector<tBod> &b) {
        std::vector<tVrchol> v;
        for (const tBod &p : b) v.push_back({p.xx, p.yy, 0});
        return v;
    };
    const auto obracene = [](std::vector<tVrchol> v) {
        std::reverse(v.begin(), v.end());
        return v;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // A bow tie with one lobe larger: it crosses itself, and its sum and its even-odd area
    // have the larger lobe's sign.
    const std::vector<tVrchol> motylek = {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 1, 0}};
    // A figure eight of equal lobes: its sum is exactly 0, its even-odd area is not.
    const std::vector<tVrchol> osmicka = {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<tVrchol> ctverec = zBodu(Hvezda(4, 1, 1, 3, -2, true));
    struct tPripad {
        const char *nazev;
        std::vector<std::vector<tVrchol>> cary;
    };
    const std::vector<tPripad> pripady = {
        {"square, clockwise", {ctverec}},
        {"square, anticlockwise", {obracene(ctverec)}},
        {"pentagram, both ways", {zBodu(Hvezda(5, 2, 1, 0, 0, false))}},
        {"pentagram, clockwise", {zBodu(Hvezda(5, 2, 1, 0, 0, true))}},
        {"uneven bow tie", {motylek}},
        {"uneven bow tie, reversed", {obracene(motylek)}},
        {"figure eight of equal lobes", {osmicka}},
        {"figure eight, reversed", {obracene(osmicka)}},
        {"points on one slanted line", {{{0, 0, 0}, {1, 0.1, 0}, {3, 0.3, 0}, {2, 0.2, 0}, {0.5, 0.05, 0}}}},
        {"points on one horizontal line", {{{0, 1, 0}, {3, 1, 0}, {1, 1, 0}}}},
        {"one point", {{{2, 2, 0}}}},
        {"two points", {{{0, 0, 0}, {1, 1, 0}}}},
        {"no lines", {}},
        {"a point that is not a number", {{{0, 0, 0}, {nan, 1, 0}, {1, 0, 0}}}},
        {"an infinite point", {{{0, 0, 0}, {0, inf, 0}, {1, 0, 0}}}},
        {"curved star, both ways",
         {{{1, 0, 1}, {-0.8, 0.6, 0}, {0.3, -0.95, 1}, {0.3, 0.95, 0}, {-0.8, -0.6, 1}}}},
        {"rounded square, anticlockwise", {{{-1.5, -1.5, 1}, {1.5, -1.5, 1}, {1.5, 1.5, 1}, {-1.5, 1.5, 1}}}},
        {"two lines joined by steps", {ctverec, zBodu(Hvezda(6, 1, 0.5, 10, 10, false))}},
        {"two lines, the second reversed", {obracene(ctverec), zBodu(Hvezda(6, 1, 0.5, 3, -2, true))}},
        {"outline and its own hole", {ctverec, obracene(zBodu(Hvezda(4, 1, 0.5, 3, -2, true)))}},
    };
    int zapornych = 0, kladnych = 0;
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const auto [o, soucet] = obrys(p.cary);
        const double plocha = PresneMereni::Plocha(o);
        EXPECT_EQ(PresneMereni::PlochaZaporna(o), plocha < 0);
        // Where the measure does not look for crossings, it is the running sum itself.
        std::vector<tBod> body;
        PresneMereni::Zplostit(o, 1e-8, body);
        if (std::isfinite(soucet.Soucet()) && !PresneMereni::JeSamoprotinajici(body)) EXPECT_EQ(soucet.Soucet(), plocha);
        zapornych += plocha < 0;
        kladnych += plocha > 0;
    }
    EXPECT_GE(zapornych, 5);
    EXPECT_GE(kladnych, 5);

    // Random outlines, convex, simple and crossing, both ways round.
    std::mt19937 g(72);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int t = 0; t < 2000; ++t) {
        std::vector<tVrchol> v;
        const int n = 3 + int(g() % 8);
        for (int i = 0; i < n; ++i) v.push_back({u(g), u(g), uint8_t(t % 3 == 0 ? g() % 2 : 0)});
        const auto [o, soucet] = obrys({v});
        ASSERT_EQ(PresneMereni::PlochaZaporna(o), PresneMereni::Plocha(o) < 0) << "case " << t;
    }
}

TEST(SelfCrossing, StarShapedOutlinesAgreeWithEveryPair) {
    // Outlines that are not convex but seen from their centroid turn one way all round, as a
    // path junction's arms with rounded corners between them: simple when they go round once,
    // crossing when they go round twice or step back somewhere.
    const auto paprsky = [](int n, int obehu, double r1, double r2, bool poSmeru) {
        std::vector<tBod> b;
        for (int i = 0; i < n; ++i) {
            const double a = (poSmeru ? -1 : 1) * 2 * M_PI * obehu * i / n + 0.1;
            const double r = i % 2 ? r1 : r2;
            b.push_back({7 + r * std::cos(a), -4 + r * std::sin(a)});
        }
        return b;
    };
    // A crossing of two paths 1 m wide, arms 3 m long, each corner rounded by a flattened arc.
    std::vector<tBod> krizovatka;
    for (int rameno = 0; rameno < 4; ++rameno) {
        const double a = rameno * M_PI / 2, c = std::cos(a), s = std::sin(a);
        const auto otoc = [&](double x, double y) { return tBod{x * c - y * s, x * s + y * c}; };
        krizovatka.push_back(otoc(3, -0.5));
        krizovatka.push_back(otoc(3, 0.5));
        // The corner between this arm and the next: a quarter circle of radius 0.5 about (1, 1).
        for (int k = 0; k <= 16; ++k) {
            const double t = -M_PI / 2 - k * (M_PI / 2) / 16;
            krizovatka.push_back(otoc(1 + 0.5 * std::cos(t), 1 + 0.5 * std::sin(t)));
        }
    }
    std::vector<tBod> krokZpet = paprsky(24, 1, 1, 0.5, false);
    std::swap(krokZpet[4], krokZpet[8]);
    // A comb: simple, but its centroid sees the teeth from the side.
    const std::vector<tBod> hreben = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3},
                                      {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<tPripad> pripady = {
        {"ten-point star, anticlockwise", paprsky(10, 1, 1, 0.4, false), false},
        {"ten-point star, clockwise", paprsky(10, 1, 1, 0.4, true), false},
        {"junction of two paths with rounded corners", krizovatka, false},
        {"eighteen-point star wound twice", paprsky(18, 2, 1, 0.6, false), true},
        {"star with two of its points swapped", krokZpet, true},
        {"comb", hreben, false},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(KrizeniHrubouSilou(p.body), p.krizi);
        EXPECT_EQ(PresneMereni::JeSamoprotinajici(p.body), p.krizi);
    }
    // Random radii at angles in order (star-shaped from the origin, though not always from
    // the centroid), some wound twice, some with neighbours swapped.
    std::mt19937 g(81);
    std::uniform_real_distribution<double> u(0.2, 1);
    int krizicich = 0, jednoduchych = 0;
    for (int t = 0; t < 2000; ++t) {
        const int n = 5 + int(g() % 20), obehu = t % 5 == 0 ? 2 : 1;
        std::vector<double> uhly;
        for (int i = 0; i < n; ++i) uhly.push_back(u(g) * 2 * M_PI);
        std::sort(uhly.begin(), uhly.end());
        std::vector<tBod> b;
        for (int k = 0; k < obehu; ++k)
            for (double a : uhly) {
                const double r = u(g);
                b.push_back({r * std::cos(a), r * std::sin(a)});
            }
        if (t % 7 == 0) std::swap(b[1], b[2]);
        if (t % 2) std::reverse(b.begin(), b.end());
        const bool ocekavano = KrizeniHrubouSilou(b);
        krizicich += ocekavano;
        jednoduchych += !ocekavano;
        ASSERT_EQ(PresneMereni::JeSamoprotinajici(b), ocekavano) << "case " << t;
    }
    EXPECT_GT(krizicich, 200);
    EXPECT_GT(jednoduchych, 1000);
}
