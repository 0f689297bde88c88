#pragma once
// Random simple outlines for the roof, convex split and skeleton tests and benchmarks:
// convex, star-shaped (concave) and with collinear runs. All run clockwise (the plan's
// convention for closed outlines), y up, within about 10 m of the origin.
#include "core/SpolecneTypy.h"

#include <cmath>
#include <random>
#include <vector>

namespace NahodneObrysy {

// n angles in (0, 2 pi), increasing, with gaps of at least a fifth of the mean gap.
inline std::vector<double> Uhly(std::mt19937 &gen, int n) {
    std::uniform_real_distribution<double> r(0.2, 1.0);
    std::vector<double> mezery(static_cast<size_t>(n));
    double s = 0;
    for (double &m : mezery) s += (m = r(gen));
    std::vector<double> u;
    double a = r(gen);
    for (double m : mezery) {
        u.push_back(a);
        a += m / s * 2 * M_PI;
    }
    return u;
}

// Clockwise: the angles are walked backwards.
inline std::vector<tBod> ZUhlu(const std::vector<double> &u, const std::vector<double> &r) {
    std::vector<tBod> o;
    for (size_t i = u.size(); i-- > 0;) o.push_back({r[i] * std::cos(u[i]), r[i] * std::sin(u[i])});
    return o;
}

inline std::vector<tBod> Konvexni(std::mt19937 &gen, int n) {
    const auto u = Uhly(gen, n);
    return ZUhlu(u, std::vector<double>(u.size(), 10.0));
}

inline std::vector<tBod> Hvezda(std::mt19937 &gen, int n) {
    std::uniform_real_distribution<double> r(3, 10);
    const auto u = Uhly(gen, n);
    std::vector<double> rr;
    for (size_t i = 0; i < u.size(); ++i) rr.push_back(r(gen));
    return ZUhlu(u, rr);
}

// A star or convex outline with one or three points inserted on some of its edges. The
// corners lie on a 1/64 m grid and the inserted points at quarters of their edge, so that
// they are exactly collinear in floating point.
inline std::vector<tBod> SKolinearnimiBody(std::mt19937 &gen, int n) {
    std::vector<tBod> zaklad = (gen() % 2) ? Hvezda(gen, n) : Konvexni(gen, n);
    for (tBod &p : zaklad) {
        p.xx = std::round(p.xx * 64) / 64;
        p.yy = std::round(p.yy * 64) / 64;
    }
    std::vector<tBod> o;
    for (size_t i = 0; i < zaklad.size(); ++i) {
        const tBod a = zaklad[i], b = zaklad[(i + 1) % zaklad.size()];
        o.push_back(a);
        if (gen() % 3 == 0) {
            const int k = (gen() % 2) ? 1 : 3;
            for (int j = 1; j <= k; ++j) {
                const double t = double(j) / (k + 1);
                o.push_back({a.xx + (b.xx - a.xx) * t, a.yy + (b.yy - a.yy) * t});
            }
        }
    }
    return o;
}

}  // namespace NahodneObrysy
