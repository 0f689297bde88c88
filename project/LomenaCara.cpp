/*
 * Breaks polylines with quadratic curves into straight segments and measures such segments.
 * WalkPolyline may first take a parallel or reversed copy from Prom::VytvorRovnobeznouCaru, then
 * turns and shifts the vertices and passes each piece to a callback. The measuring types take
 * segments one at a time through HANDLELINE; the nearest-segment search needs INIT beforehand,
 * while area and length close their outline when the result is read.
 */
#include "project/LomenaCara.h"

#include <algorithm>
#include <cmath>

#include "canvas/Grafika.h"
#include "core/Vzorce.h"

namespace {

double VzdalenostOdUsecky(double px, double py, double ax, double ay, double bx, double by) {
    return std::abs(Vzorce::VzdalenostBoduOdUsecky({px, py}, {ax, ay}, {bx, by}, Vzorce::kObaKonce));
}

// The quadratic curve flattened to the bound, each chord handed to the segment callback.
void RozdelKrivku(tPlatno *kde, void *data, int32_t poradi, const tBod &p0, const tBod &p1, const tBod &p2,
                  double mez, tUsekProc usek) {
    Grafika::RozdelKrivku(kde, data, poradi, p0, p1, p2, mez,
                          [usek](tPlatno *k, void *d, int i, const tBod &a, const tBod &b) {
                              usek(k, d, i, a.xx, a.yy, b.xx, b.yy);
                          });
}

// Maps the angle from atan2 to the range from 0 to 2π, so straight down (0, -1) gives 3π/2; a zero
// vector gives 0.
double SmerVektoru(double dx, double dy) {
    double a = std::atan2(dy, dx);
    if (a < 0) a += 2 * M_PI;
    return a;
}

} // namespace

// A vertex with zp equal to 1 is a curve's control point, not a point on the line; between two
// such neighbours the curve passes through their midpoint. Each piece is reported with a plus the
// index of the vertex it starts from.
void WalkPolyline(tPlatno *kde, void *data, int32_t a, double tolerance, tUsekProc usek, bool jemne, bool obracene,
                  double odsazeni, int32_t tCary, const tVrchol *vrcholy, int32_t n, double uhel, double posunY,
                  double posunX) {
    if (n <= 0 || !vrcholy) return;
    // Declared outside the block because vrcholy points into it for the rest of the walk.
    std::vector<tVrchol> kopie;
    if (obracene || odsazeni != 0) {
        kopie = Prom::VytvorRovnobeznouCaru(vrcholy, n, tCary, obracene, odsazeni);
        vrcholy = kopie.data();
    }
    const double mez = tolerance > 0 ? tolerance : (kde ? ToleranceKrivek(kde, jemne) : 1e-4);
    const bool uzavrena = n > 2 && (tCary & 0x0008);
    const double c = std::cos(uhel), s = std::sin(uhel);
    const bool otacet = uhel != 0;
    auto T = [&](const tVrchol &v) -> tBod {
        if (!otacet) return {v.xx + posunX, v.yy + posunY};
        return {v.xx * c - v.yy * s + posunX, v.xx * s + v.yy * c + posunY};
    };
    tBod start;
    int32_t od, w;
    const tVrchol &posledni = vrcholy[n - 1];
    // A closed line starts at its last vertex, so the closing edge comes first: four plain
    // vertices report 3, 0, 1, 2. If the last is a control point, the start is vertex 0, or the
    // midpoint of the two when that is a control point as well.
    if (uzavrena && posledni.zp != 1) {
        start = T(posledni);
        od = 0;
        w = n - 1;
    } else if (uzavrena && vrcholy[0].zp == 1) {
        start = T(tVrchol{(vrcholy[0].xx + posledni.xx) / 2, (vrcholy[0].yy + posledni.yy) / 2, 0});
        od = 0;
        w = n - 1;
    } else {
        start = T(vrcholy[0]);
        od = 1;
        w = 0;
    }
    tBod C = start;
    for (int32_t i = od; i < n; ++i) {
        const tBod P = T(vrcholy[i]);
        // The last vertex of an open line is always an end point, even when marked as a control
        // point, as nothing follows for the curve to reach.
        const bool posledniOtevrene = !uzavrena && i == n - 1;
        if (vrcholy[i].zp != 1 || posledniOtevrene) {
            usek(kde, data, a + w, C.xx, C.yy, P.xx, P.yy);
            C = P;
            w = i;
            continue;
        }
        tBod E;
        int32_t posledniNavstiveny = i;
        // Only a closed line gets here with its last vertex, so the final curve ends where the
        // walk began.
        if (i == n - 1) {
            E = start;
        } else {
            const tVrchol &dalsi = vrcholy[i + 1];
            const tBod Q = T(dalsi);
            // A following plain vertex ends the curve and is used up with it; a following control
            // point is left for the next round, and controls (0, 0) and (4, 2) meet at (2, 1).
            if (dalsi.zp != 1 || (!uzavrena && i + 1 == n - 1)) {
                E = Q;
                posledniNavstiveny = i + 1;
            } else {
                E = {(P.xx + Q.xx) / 2, (P.yy + Q.yy) / 2};
            }
        }
        RozdelKrivku(kde, data, a + w, C, P, E, mez, usek);
        C = E;
        // Jumping to the used-up end point keeps the loop from drawing it again as a straight
        // segment.
        i = posledniNavstiveny;
        w = posledniNavstiveny;
    }
}

namespace Prom {

// Shifts each vertex along the bisector of its corner, reading neighbours from the original
// vertices so that earlier shifts do not disturb later ones. Count and zp values are kept.
std::vector<tVrchol> VytvorRovnobeznouCaru(const tVrchol *vrcholy, int32_t n, int32_t tCary, bool obracene,
                                           double vzdalenost) {
    if (n < 1) return {};
    std::vector<tVrchol> v(vrcholy, vrcholy + n);
    if (vzdalenost != 0) {
        const bool uzavrena = n > 2 && (tCary & 0x0008);
        for (int32_t i = 0; i < n; ++i) {
            const tVrchol &V = vrcholy[i];
            tBod pp, pn;
            if (uzavrena) {
                const tVrchol &a = vrcholy[(i + n - 1) % n], &b = vrcholy[(i + 1) % n];
                pp = {a.xx, a.yy};
                pn = {b.xx, b.yy};
            } else {
                // An open end has one neighbour, so the other is mirrored through the end, which
                // then moves square to its segment.
                if (i > 0)
                    pp = {vrcholy[i - 1].xx, vrcholy[i - 1].yy};
                else if (n > 1)
                    pp = {2 * V.xx - vrcholy[1].xx, 2 * V.yy - vrcholy[1].yy};
                else
                    pp = {V.xx, V.yy};
                if (i < n - 1)
                    pn = {vrcholy[i + 1].xx, vrcholy[i + 1].yy};
                else if (n > 1)
                    pn = {2 * V.xx - vrcholy[n - 2].xx, 2 * V.yy - vrcholy[n - 2].yy};
                else
                    pn = {V.xx, V.yy};
            }
            double aIn = SmerVektoru(V.xx - pp.xx, V.yy - pp.yy);
            const double aOut = SmerVektoru(pn.xx - V.xx, pn.yy - V.yy);
            // For a corner from +x to +y, aIn becomes 2π, w is 1.25π and cw about -0.707; the
            // negative t reverses the direction, and the vertex moves by (-d, +d) for a distance
            // d.
            if (aIn < aOut) aIn += 2 * M_PI;
            const double w = (aIn + aOut) / 2;
            const float cw = float(std::cos(w - aIn));
            // Where the line almost doubles back, the shift would grow without bound, so the
            // vertex stays put.
            const double t = std::abs(cw) < 0.05f ? 0.0 : vzdalenost / double(cw);
            v[size_t(i)].xx = V.xx + t * std::cos(w + M_PI / 2);
            v[size_t(i)].yy = V.yy + t * std::sin(w + M_PI / 2);
        }
    }
    // Reversing comes last, so the side of the shift follows the original direction.
    if (obracene) std::reverse(v.begin(), v.end());
    return v;
}

// Moves the ends outwards along their segments, or inwards for a negative distance: (0, 0) to (3,
// 4) extended by 5 at the end reaches (6, 8). An end coinciding with its neighbour stays.
void ProdluzKonceCary(tVrchol *vrcholy, int32_t n, bool zacatek, bool konec, double vzdalenost) {
    if (n < 2) return;
    auto posun = [vzdalenost](tVrchol &kraj, const tVrchol &soused) {
        const double dx = kraj.xx - soused.xx, dy = kraj.yy - soused.yy;
        const double l = std::sqrt(dx * dx + dy * dy);
        if (l <= 0) return;
        kraj.xx += dx / l * vzdalenost;
        kraj.yy += dy / l * vzdalenost;
    };
    const tVrchol prvni = vrcholy[0], druhy = vrcholy[1], predposledni = vrcholy[n - 2];
    if (zacatek) posun(vrcholy[0], druhy);
    if (konec) posun(vrcholy[n - 1], n == 2 ? prvni : predposledni);
}

tBod InterpolujBod(const tBod &a, const tBod &b, double t) {
    return {a.xx + t * (b.xx - a.xx), a.yy + t * (b.yy - a.yy)};
}

// Collects a chain of segments into a vector of points; an exact repeat of the previous point is
// dropped, so shared ends are stored once.
void PridejUsekDoBodu(tPlatno *, void *data, int32_t, double x1, double y1, double x2, double y2) {
    auto &body = *static_cast<std::vector<tBod> *>(data);
    auto pridej = [&body](double x, double y) {
        if (body.empty() || body.back().xx != x || body.back().yy != y) body.push_back({x, y});
    };
    pridej(x1, y1);
    pridej(x2, y2);
}

} // namespace Prom

void tHledaniMinVzdalenosti::INIT(tPlatno *kde, double ax, double ay) {
    Delka = 1e20;
    Kde = kde;
    x = ax;
    y = ay;
    Cara = -1;
    AktCara = -1;
}

// The strict comparison keeps the earlier segment on a tie; Cara takes AktCara, which must name
// the line being walked.
void tHledaniMinVzdalenosti::HANDLELINE(double x1, double y1, double x2, double y2, int32_t poradi) {
    const float d = std::abs(float(VzdalenostOdUsecky(x, y, x1, y1, x2, y2)));
    if (Delka > d) {
        Delka = d;
        Bod = poradi;
        Cara = AktCara;
    }
}

namespace {
double DelkaSingle(double dx, double dy) { return std::sqrt(double(float(dx * dx + dy * dy))); }
} // namespace

// Sums twice the signed area: (0,0), (0,1), (1,1), (1,0) gives 2, halved to 1 in DEJPLOCHU, and
// the opposite direction gives -1.
void tVypocetPlochy::HANDLELINE(double x1, double y1, double x2, double y2) {
    Pridej(x1, y1, x2, y2, [this](double ax, double ay, double bx, double by) { plocha += (bx - ax) * (ay + by); });
}

void tVypocetPlochy::UZAVRI() {
    Uzavri([this](double ax, double ay, double bx, double by) { plocha += (bx - ax) * (ay + by); });
}

double tVypocetPlochy::DEJPLOCHU() {
    UZAVRI();
    return plocha / 2;
}

void tVypocetDelky::HANDLELINE(double x1, double y1, double x2, double y2) {
    Pridej(x1, y1, x2, y2,
           [this](double ax, double ay, double bx, double by) { delka += float(DelkaSingle(bx - ax, by - ay)); });
}

void tVypocetDelky::UZAVRI() {
    // With Neuzavirat set, the length stays that of the open line.
    if (Neuzavirat) return;
    Uzavri([this](double ax, double ay, double bx, double by) { delka += float(DelkaSingle(bx - ax, by - ay)); });
}

double tVypocetDelky::DEJDELKU() {
    UZAVRI();
    return delka;
}

namespace tBodTrojuhelnikaD_RazeniPodleZ {
void Serad(const tTriBodyTrojuhelnikaD &body, tTriIndexy &indexy) {
    indexy[0] = 0;
    indexy[1] = 1;
    indexy[2] = 2;
    // Only the indexes are reordered, smallest first by the points' own comparison; equal ones
    // keep their order, so values 5, 2, 5 give 1, 0, 2.
    std::stable_sort(indexy, indexy + 3, [&](int32_t a, int32_t b) { return body[b] > body[a]; });
}
} // namespace tBodTrojuhelnikaD_RazeniPodleZ
