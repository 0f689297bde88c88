#include "project/PresneMereni.h"

#include <algorithm>
#include <cmath>


namespace PresneMereni {

namespace {

// Flattening bounds (squared distances): a fine one for deciding whether a chain crosses
// itself, a finer one for the even-odd area of a chain that does.
constexpr double kMezTestu = 1e-8;
constexpr double kMezPlochy = 1e-12;
// Chains of more points than this are measured as simple outlines: the crossing test would
// cost too much on them.
constexpr size_t kMaxBoduTestu = 50000;

double Vzdalenost(const tBod &a, const tBod &b) { return std::hypot(b.xx - a.xx, b.yy - a.yy); }

bool Stejne(const tBod &a, const tBod &b) { return a.xx == b.xx && a.yy == b.yy; }

// The integral of sqrt(u^2 + k) du up to the constant, stable for negative u and tiny k.
double G(double u, double k) {
    if (k <= 0) return u * std::abs(u) / 2;
    const double s = std::sqrt(u * u + k);
    const double l = u >= 0 ? std::log(u + s) : std::log(k / (s - u));
    return (u * s + k * l) / 2;
}

double DelkaGauss(const tBod &a, const tBod &c, const tBod &b) {
    static const double x[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                                0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
    static const double w[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                                0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
    double l = 0;
    for (int i = 0; i < 8; ++i) {
        const double t = (x[i] + 1) / 2;
        const double dx = 2 * ((c.xx - a.xx) + t * (a.xx - 2 * c.xx + b.xx));
        const double dy = 2 * ((c.yy - a.yy) + t * (a.yy - 2 * c.yy + b.yy));
        l += w[i] * std::hypot(dx, dy) / 2;
    }
    return l;
}

template <typename F> void ProjdiRetez(const tObrysPresny &obrys, bool uzavrit, F f) {
    if (obrys.empty()) return;
    tBod posledni = obrys.front().a;
    for (const tDilObrysu &d : obrys) {
        if (!Stejne(posledni, d.a)) f(tDilObrysu{posledni, posledni, d.a, false});
        f(d);
        posledni = d.b;
    }
    if (uzavrit && !Stejne(posledni, obrys.front().a)) f(tDilObrysu{posledni, posledni, obrys.front().a, false});
}

} // namespace

void PridejUsecku(tObrysPresny &cil, const tBod &a, const tBod &b) { cil.push_back({a, a, b, false}); }

void PridejCaru(tObrysPresny &cil, const tVrchol *vrcholy, int32_t n, int32_t tCary, double uhel, double posunX,
                double posunY) {
    if (n <= 0 || !vrcholy) return;
    // A line gives at most one piece per vertex, so one allocation serves it.
    if (cil.empty()) cil.reserve(size_t(n));
    ProjdiCaru(vrcholy, n, tCary, uhel, posunX, posunY, [&cil](const tDilObrysu &d) { cil.push_back(d); });
}

double DelkaKrivky(const tBod &a, const tBod &c, const tBod &b) {
    const double bx = c.xx - a.xx, by = c.yy - a.yy;
    const double ax = a.xx - 2 * c.xx + b.xx, ay = a.yy - 2 * c.yy + b.yy;
    const double A = ax * ax + ay * ay, B = ax * bx + ay * by, C = bx * bx + by * by;
    if (!std::isfinite(A) || !std::isfinite(C)) return Vzdalenost(a, b);
    if (A == 0) return 2 * std::sqrt(C);
    if (A <= 1e-14 * C) return DelkaGauss(a, c, b);
    const double k = std::max(0.0, (A * C - B * B) / (A * A));
    const double u0 = B / A;
    return 2 * std::sqrt(A) * (G(1 + u0, k) - G(u0, k));
}

double DelkaDilu(const tDilObrysu &d) { return d.krivka ? DelkaKrivky(d.a, d.c, d.b) : Vzdalenost(d.a, d.b); }

namespace {
bool JeOstreKonvexni(const std::vector<tBod> &b);
}

double Plocha(const tObrysPresny &obrys) {
    tSoucetPlochy soucet;
    for (const tDilObrysu &d : obrys) soucet.Pridej(d);
    const double p = soucet.Soucet();
    if (!std::isfinite(p)) return 0;
    // A chain whose control polygon (the pieces' ends and curve points in order) is strictly
    // convex and goes round once is convex itself: a line crosses an arc no more often than
    // the arc's control polygon, so no line crosses the chain more than twice. It cannot cross
    // itself, which is told without flattening it.
    {
        static thread_local std::vector<tBod> ridici;
        ridici.clear();
        const auto pridej = [](const tBod &b) {
            if (ridici.empty() || !Stejne(ridici.back(), b)) ridici.push_back(b);
        };
        ProjdiRetez(obrys, true, [&pridej](const tDilObrysu &d) {
            pridej(d.a);
            if (d.krivka) pridej(d.c);
            pridej(d.b);
        });
        if (ridici.size() > 1 && Stejne(ridici.front(), ridici.back())) ridici.pop_back();
        if (JeOstreKonvexni(ridici)) return p;
    }
    std::vector<tBod> body;
    Zplostit(obrys, kMezTestu, body);
    if (body.size() > kMaxBoduTestu || !JeSamoprotinajici(body)) return p;
    body.clear();
    Zplostit(obrys, kMezPlochy, body);
    const double s = PlochaSudaLicha(body);
    return p < 0 ? -s : s;
}

bool PlochaZaporna(const tObrysPresny &obrys) {
    tSoucetPlochy soucet;
    for (const tDilObrysu &d : obrys) soucet.Pridej(d);
    return soucet.MuzeBytZaporna() && Plocha(obrys) < 0;
}

double Delka(const tObrysPresny &obrys, bool neuzavirat) {
    double l = 0;
    ProjdiRetez(obrys, !neuzavirat, [&l](const tDilObrysu &d) { l += DelkaDilu(d); });
    return l;
}

void Zplostit(const tObrysPresny &obrys, double mez, std::vector<tBod> &body) {
    auto pridej = [&body](const tBod &b) {
        if (body.empty() || !Stejne(body.back(), b)) body.push_back(b);
    };
    const double tol = std::sqrt(mez > 0 ? mez : 1e-4);
    for (const tDilObrysu &d : obrys) {
        pridej(d.a);
        if (d.krivka) {
            // Even steps in t: a quadratic arc deviates from its chords by at most
            // |a - 2c + b| / (4 n^2). The count is bounded, so that an arc of absurd size
            // from a damaged file cannot exhaust the memory.
            const double ax = d.a.xx - 2 * d.c.xx + d.b.xx, ay = d.a.yy - 2 * d.c.yy + d.b.yy;
            const double k = std::sqrt(std::hypot(ax, ay) / (4 * tol));
            const int n = std::isfinite(k) ? int(std::clamp(std::ceil(k), 1.0, double(kMaxUsekuOblouku))) : 1;
            for (int i = 1; i < n; ++i) {
                const double t = double(i) / n, u = 1 - t;
                pridej({u * u * d.a.xx + 2 * u * t * d.c.xx + t * t * d.b.xx,
                        u * u * d.a.yy + 2 * u * t * d.c.yy + t * t * d.b.yy});
            }
        }
        pridej(d.b);
    }
    if (body.size() > 1 && Stejne(body.front(), body.back())) body.pop_back();
}

namespace {

double Orientace(const tBod &a, const tBod &b, const tBod &c) {
    return (b.xx - a.xx) * (c.yy - a.yy) - (b.yy - a.yy) * (c.xx - a.xx);
}

// Every pair of edges (i, j) of the closed polygon whose x ranges overlap and that are not
// neighbours, handed to f until it answers true.
template <typename F> bool ProKandidaty(const std::vector<tBod> &b, F f) {
    const size_t n = b.size();
    if (n < 4) return false;
    std::vector<size_t> poradi(n);
    for (size_t i = 0; i < n; ++i) poradi[i] = i;
    auto minX = [&](size_t i) { return std::min(b[i].xx, b[(i + 1) % n].xx); };
    auto maxX = [&](size_t i) { return std::max(b[i].xx, b[(i + 1) % n].xx); };
    std::sort(poradi.begin(), poradi.end(), [&](size_t x, size_t y) { return minX(x) < minX(y); });
    std::vector<size_t> aktivni;
    for (size_t i : poradi) {
        const double mx = minX(i);
        aktivni.erase(std::remove_if(aktivni.begin(), aktivni.end(), [&](size_t j) { return maxX(j) < mx; }),
                      aktivni.end());
        for (size_t j : aktivni) {
            if ((i + 1) % n == j || (j + 1) % n == i) continue;
            if (f(std::min(i, j), std::max(i, j))) return true;
        }
        aktivni.push_back(i);
    }
    return false;
}

bool Protina(const tBod &a, const tBod &b, const tBod &c, const tBod &d) {
    const double o1 = Orientace(a, b, c), o2 = Orientace(a, b, d), o3 = Orientace(c, d, a), o4 = Orientace(c, d, b);
    return ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0));
}

// True when the closed polygon turns the same way at every vertex where it turns, goes
// straight on at the others, and goes round once: a convex polygon, whose edges cannot cross.
// Most outlines are of this kind (circles, rectangles, rounded shapes, whose arcs' control
// points lie on the straight sides between the arcs' ends), and the test costs one pass
// without sorting. A vertex where the polygon turns back on itself, or a repeated point,
// is not straight on.
bool JeOstreKonvexni(const std::vector<tBod> &b) {
    const size_t n = b.size();
    if (n < 3) return false;
    int smer = 0;
    int obratu = 0;  // how often the edge direction passes the +x direction
    for (size_t i = 0, j = 1, l = 2; i < n; ++i, j = j + 1 == n ? 0 : j + 1, l = l + 1 == n ? 0 : l + 1) {
        const tBod &p = b[i], &q = b[j], &r = b[l];
        const double ux = q.xx - p.xx, uy = q.yy - p.yy, vx = r.xx - q.xx, vy = r.yy - q.yy;
        const double k = ux * vy - uy * vx;
        const int s = k > 0 ? 1 : k < 0 ? -1 : 0;
        if (s == 0) {
            // Straight on: the direction stays, nothing turns past +x.
            if (ux * vx + uy * vy > 0) continue;
            return false;
        }
        if (smer != 0 && s != smer) return false;
        smer = s;
        // Turning by less than half a circle from a downward direction to one that is not
        // (left turns) or back (right turns) passes the +x direction exactly once.
        if (s > 0 ? (uy < 0 && vy >= 0) : (uy >= 0 && vy < 0)) ++obratu;
    }
    return obratu == 1;
}

// True when every edge of the closed polygon, seen from its centroid, turns the same way
// (strictly) and the edges together go round the centroid once: the polygon is star-shaped
// from there, each edge alone in its own sector, so no two edges can cross. The outlines of
// path junctions (arms with rounded corners between them) are of this kind; the test costs
// two passes without sorting.
bool JeHvezdaZTeziste(const std::vector<tBod> &b) {
    const size_t n = b.size();
    if (n < 3) return false;
    // The centroid, from points taken relative to the first one for precision.
    const tBod &o = b[0];
    double a2 = 0, sx = 0, sy = 0;
    for (size_t i = 0; i < n; ++i) {
        const tBod &p = b[i], &q = b[i + 1 == n ? 0 : i + 1];
        const double px = p.xx - o.xx, py = p.yy - o.yy, qx = q.xx - o.xx, qy = q.yy - o.yy;
        const double k = px * qy - qx * py;
        a2 += k;
        sx += (px + qx) * k;
        sy += (py + qy) * k;
    }
    if (a2 == 0 || !std::isfinite(a2) || !std::isfinite(sx) || !std::isfinite(sy)) return false;
    const double cx = o.xx + sx / (3 * a2), cy = o.yy + sy / (3 * a2);
    int smer = 0;
    int obratu = 0;  // how often the direction from the centroid passes the +x direction
    double ux = b[0].xx - cx, uy = b[0].yy - cy;
    for (size_t i = 0; i < n; ++i) {
        const tBod &q = b[i + 1 == n ? 0 : i + 1];
        const double vx = q.xx - cx, vy = q.yy - cy;
        const double k = ux * vy - uy * vx;
        const int s = k > 0 ? 1 : k < 0 ? -1 : 0;
        if (s == 0 || (smer != 0 && s != smer)) return false;
        smer = s;
        if (s > 0 ? (uy < 0 && vy >= 0) : (uy >= 0 && vy < 0)) ++obratu;
        ux = vx;
        uy = vy;
    }
    return obratu == 1;
}

} // namespace

bool JeSamoprotinajici(const std::vector<tBod> &body) {
    const size_t n = body.size();
    for (const tBod &p : body)
        if (!std::isfinite(p.xx) || !std::isfinite(p.yy)) return false;
    if (n >= 4 && (JeOstreKonvexni(body) || JeHvezdaZTeziste(body))) return false;
    return ProKandidaty(body, [&](size_t i, size_t j) {
        return Protina(body[i], body[(i + 1) % n], body[j], body[(j + 1) % n]);
    });
}

double PlochaSudaLicha(const std::vector<tBod> &body) {
    const size_t n = body.size();
    if (n < 3) return 0;
    std::vector<double> ys;
    ys.reserve(n);
    for (const tBod &p : body) {
        if (!std::isfinite(p.xx) || !std::isfinite(p.yy)) return 0;
        ys.push_back(p.yy);
    }
    // The crossings split the plane into slabs in which no two edges cross, so that the
    // inside width changes linearly with y and its value at mid-height is the mean.
    ProKandidaty(body, [&](size_t i, size_t j) {
        const tBod &a = body[i], &b = body[(i + 1) % n], &c = body[j], &d = body[(j + 1) % n];
        if (Protina(a, b, c, d)) {
            const double o1 = Orientace(c, d, a), o2 = Orientace(c, d, b);
            const double t = o1 / (o1 - o2);
            ys.push_back(a.yy + t * (b.yy - a.yy));
        }
        return false;
    });
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Edges sorted by their lower end; the active ones are those spanning the slab.
    struct tHrana {
        double y0, y1;
        tBod p, q;
    };
    std::vector<tHrana> hrany;
    for (size_t i = 0; i < n; ++i) {
        const tBod &p = body[i], &q = body[(i + 1) % n];
        if (p.yy == q.yy) continue;
        hrany.push_back({std::min(p.yy, q.yy), std::max(p.yy, q.yy), p, q});
    }
    std::sort(hrany.begin(), hrany.end(), [](const tHrana &a, const tHrana &b) { return a.y0 < b.y0; });
    double plocha = 0;
    size_t dalsi = 0;
    std::vector<const tHrana *> aktivni;
    std::vector<double> xs;
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const double y0 = ys[k], y1 = ys[k + 1], ym = (y0 + y1) / 2;
        while (dalsi < hrany.size() && hrany[dalsi].y0 < ym) aktivni.push_back(&hrany[dalsi++]);
        aktivni.erase(std::remove_if(aktivni.begin(), aktivni.end(), [ym](const tHrana *h) { return h->y1 <= ym; }),
                      aktivni.end());
        xs.clear();
        for (const tHrana *h : aktivni)
            xs.push_back(h->p.xx + (ym - h->p.yy) * (h->q.xx - h->p.xx) / (h->q.yy - h->p.yy));
        std::sort(xs.begin(), xs.end());
        double sirka = 0;
        for (size_t j = 0; j + 1 < xs.size(); j += 2) sirka += xs[j + 1] - xs[j];
        plocha += sirka * (y1 - y0);
    }
    return plocha;
}

} // namespace PresneMereni
