#pragma once
// The automatic triangulation of a terrain, computed on plain arrays so that it can run on a
// worker thread while the terrain itself stays untouched on the main thread.
//
// The method is the terrain's own greedy one (projects hold its results, so it is not
// replaced by a Delaunay triangulation): the shortest unfinished edge is extended to the
// best-placed free point that keeps the minimum angles and crosses no edge, and every new
// edge closes the triangles it can. Candidates come in score order from a k-d tree searched
// best-first from the leaf that holds the edge's midpoint, crossings are tested only against
// the edges near a segment, emptiness only against the points near a triangle. An edge that
// rejects many candidates (most of all one beside a gap the angle rules leave, which finds
// none) skips whole parts of the tree that lie behind the closed sectors of the fans at its
// ends, or behind an edge that cut off a candidate already tried, where every candidate would
// fail the crossing test or the edge-angle rule anyway. The result is the same sequence of
// edges and triangles as trying every point against every edge.
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Triangulace {

struct tBod {
    double x = 0, y = 0, z = 0;
    bool pomocny = false;  // auxiliary: never a candidate, ignored by the emptiness test
};
struct tHrana {
    int32_t a = 0, b = 0;  // point indices, in the edge's own direction
};
struct tTroj {
    int32_t a = 0, b = 0, c = 0;  // point indices, counter-clockwise
};

struct tVstup {
    std::vector<tBod> body;
    std::vector<tHrana> hrany;     // in the terrain's list order
    std::vector<tTroj> troj;       // in the terrain's list order
    // Per point, its edges (indices into hrany) in the order of the point's edge list.
    std::vector<std::vector<int32_t>> hranyBodu;
    bool vrstevnice = false;       // contour mode: points at another height come first
    double minUhel = 5;            // degrees; kept within 0.1 to 60
};

// What the run made, in the order it made it.
struct tUdalost {
    bool trojuhelnik = false;
    int32_t a = 0, b = 0, c = 0;   // an edge a -> b, or a triangle a, b, c
};

struct tVysledek {
    std::vector<tUdalost> udalosti;
    // The neighbour byte of every edge at the end: the input edges, then the new ones.
    std::vector<uint8_t> sousedi;
    // Two valid points closer than 1e-4 m in x and y: the later one's index; nothing is made.
    int32_t prilisBlizko = -1;
    bool zruseno = false;          // stopped on request before the work list ran out
    int32_t pocetHran = 0;         // edges handled
    // Per point, its edges at the end in the order of its edge list (the input edges by
    // index, the new ones numbered on after them): point p's run from vejirZacatky[p] to
    // vejirZacatky[p + 1] in vejirHrany.
    std::vector<int32_t> vejirZacatky, vejirHrany;
};

// Bits of an edge's neighbour byte.
constexpr uint8_t kSousediPocet = 3;
constexpr uint8_t kSousediProtiSmeru = 4;
constexpr uint8_t kSousediHotovo = 8;

// The limit of the proximity check, m.
constexpr double kMinVzdalenost = 1e-4;

// An angle (0 to pi) as a fraction of pi: the fractional part of angle / pi + 10, so that a
// straight angle gives 0.
inline double PodilUhlu(double uhel) {
    const double t = uhel / M_PI + 10;
    return t - std::floor(t);
}

// The candidate's score against the edge p1 -> p2: the larger squared plan distance to the
// edge's ends; in contour mode divided by c = 10 |z - z0| when c is above 0.1.
inline double Skore(const tBod &c, const tBod &p1, const tBod &p2, double z0, bool vrstevnice) {
    const double d1 = (c.x - p1.x) * (c.x - p1.x) + (c.y - p1.y) * (c.y - p1.y);
    const double d2 = (c.x - p2.x) * (c.x - p2.x) + (c.y - p2.y) * (c.y - p2.y);
    double s = d1 > d2 ? d1 : d2;
    if (vrstevnice) {
        const double k = 10 * std::fabs(c.z - z0);
        if (k > 0.1) s = s / k;
    }
    return s;
}

// Runs the triangulation. zrusit is polled after every edge handled (the run then stops with
// what it made); pocitadlo counts the edges handled.
tVysledek Spust(const tVstup &vstup, const std::atomic<bool> *zrusit = nullptr,
                std::atomic<int> *pocitadlo = nullptr);

} // namespace Triangulace
