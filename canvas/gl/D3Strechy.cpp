// Hip roofs from the straight skeleton, the convex split of outlines, and surfaces and
// lines laid over the terrain triangle by triangle.
#include "canvas/ABN.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/PrijemcePloch.h"
#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = M_PI;

// The angle on the right of the path at a vertex, from the incoming to the outgoing
// direction.
double UhelNaPrave(double predchozi, double aktualni) {
    // With angles growing counter-clockwise, going straight on gives pi, a right turn from 0 to
    // 3/2 pi gives pi/2, and a left turn from 0 to pi/2 gives 3/2 pi. The results run from 0 up to
    // 2 pi, provided both directions lie in one such turn.
    double u = (predchozi > aktualni ? aktualni + 2 * kPi : aktualni) - predchozi - kPi;
    if (u < 0) u += 2 * kPi;
    return u;
}

// The plane is aa*x + bb*y + cc*h + dd = 0 in plan coordinates. Since z is minus plan y, the bb
// term changes its sign. The user must make sure that cc is not 0.
struct tRovinaSPosunem {
    double aa, bb, cc, dd, posun;
    double Vyska(double x, double z) const { return (-aa * x + bb * z - dd) / cc + posun; }
};

// Drops the height the vertex came with and puts it on the plane, so a flat outline takes the
// slope of the terrain triangle under it.
void VrcholNaRovine(void *vrchol, void *data) {
    const double *p = static_cast<const double *>(vrchol);
    const auto *r = static_cast<const tRovinaSPosunem *>(data);
    D3::ZVertex(p[0], r->Vyska(p[0], p[2]), p[2]);
}

void KombinaceNaRovine(double coords[3], void *[4], float[4], void **outData, void *data) {
    const auto *r = static_cast<const tRovinaSPosunem *>(data);
    *outData = D3::NovyPomocnyVrchol(coords[0], r->Vyska(coords[0], coords[2]), coords[2]);
}

}  // namespace

namespace D3 {

// Builds one roof face for each outline vertex by walking along the skeleton lines from that
// vertex to the next one on the outline. Heights then grow with the distance from the eave, and
// plochaProc receives the finished face with its normal. Nothing is produced if the skeleton
// cannot be computed, and the z of the body points is not read.
void VytvorStrechuZKostry(tPlatno *Kde, int pocet, const tBod3D *body, double zakladna, double sklonStupne,
                          const tStrechaPlochaProc &plochaProc, bool priznak, bool texturovany) {
    if (pocet < 3 || !body || !plochaProc) return;
    tAbnSLAV slav;
    tAbnLAV *lav = slav.AddLAV();
    // The outline goes in reversed, and the points' order decides which way the faces below run
    // round.
    for (int i = pocet - 1; i >= 0; --i) lav->AddPoint(body[i].x, body[i].y);
    tAbnSkeleton kostra;
    if (!ABN::SpocitejSkeleton(slav, kostra)) return;
    const double t = std::tan(sklonStupne * kPi / 180);
    for (int i = 0; i < lav->Count(); ++i) {
        tAbnVertex *V = lav->GetVertex(i);
        tAbnSkeletonLine *l = nullptr;
        for (int j = 0; j < kostra.Count() && !l; ++j) {
            tAbnSkeletonLine *c = kostra.GetLine(j);
            // Lines marked pom are passed over, and the first other line that touches the vertex
            // starts the walk. A vertex without one gets no face.
            if (!c->pom && (c->Lower.Vertex == V || c->Higher.Vertex == V)) l = c;
        }
        if (!l) continue;
        tmglDynAxyz_D plocha;
        plocha.NegovatY = true;
        plocha.LineToXZ(V->Point.x, V->Point.y);
        tAbnVertex *akt = V;
        bool uzavreno = false;
        // The limit ends a walk that would go round in a ring of skeleton lines. A face that has
        // not closed after 100 steps is left out below.
        for (int krok = 0; krok < 100; ++krok) {
            tAbnSkeletonLine *dalsi;
            // A line can be walked either way. Going up, the walk leaves by the right neighbour of
            // the higher end; going down, by the left neighbour of the lower end, which keeps it
            // on the border of the same face.
            if (l->Lower.Vertex == akt) {
                akt = l->Higher.Vertex;
                dalsi = l->Higher.Right;
            } else {
                akt = l->Lower.Vertex;
                dalsi = l->Lower.Left;
            }
            plocha.LineToXZ(akt->Point.x, akt->Point.y);
            // A vertex without a Node is taken as lying on the outline, where the face is
            // complete. It has been added already, so it becomes the last point and the other end
            // of the eave.
            if (!akt->Node || !dalsi) {
                uzavreno = true;
                break;
            }
            l = dalsi;
        }
        if (!uzavreno || plocha.PocetBodu() < 3) continue;
        const int n = plocha.PocetBodu();
        tmglBod3D &P0 = plocha[0], &Pl = plocha[n - 1];
        const tPrimkaD eave = Vzorce::PrimkaZeDvouBodu({P0.x, P0.z}, {Pl.x, Pl.z});
        const double g = std::hypot(eave.aa, eave.bb);
        for (int k = 0; k < n; ++k) {
            tmglBod3D &p = plocha[k];
            // The height is the base plus the tangent of the slope times the distance from the
            // eave, with the inside on the negative side of the line. At 45 degrees a point 3
            // inside stands 3 above the base. Dividing by g makes the line's value a true
            // distance; when both ends coincide the face stays level.
            p.y = g > 0 ? zakladna - t * (eave.aa * p.x + eave.bb * p.z + eave.cc) / g : zakladna;
        }
        const float a[3] = {float(P0.x), float(P0.y), float(P0.z)};
        const float b[3] = {float(Pl.x), float(Pl.y), float(Pl.z)};
        const float c[3] = {float(plocha[1].x), float(plocha[1].y), float(plocha[1].z)};
        const TVector3f nn = SpocitejNormalu(a, b, c);
        if (texturovany) {
            // The third texture point is the eave turned by 90 degrees in plan about P0, at the
            // height the face's plane has there. For an eave from (0,0) to (4,0) it is (0,-4), so
            // the texture runs straight along the slope.
            const double Tx = P0.x + (Pl.z - P0.z), Tz = P0.z - (Pl.x - P0.x);
            const double h =
                g > 0 ? zakladna - t * (eave.aa * Tx + eave.bb * Tz + eave.cc) / g : zakladna;
            const double p0[3] = {P0.x, P0.y, P0.z}, pl[3] = {Pl.x, Pl.y, Pl.z}, pt[3] = {Tx, h, Tz};
            NastavTexturuObecneD(p0, pl, pt, 1);
        }
        const float normala[3] = {nn.X, nn.Y, nn.Z};
        plochaProc(Kde, plocha, priznak, normala);
    }
}

// Has the shape of the plochaProc that VytvorStrechuZKostry calls; its priznak arrives here as
// obeStrany.
void VykresliPlochuStrechy(tPlatno *Kde, tmglDynAxyz_D &plocha, bool obeStrany, const float normala[3]) {
    const tBezCullingu culling(obeStrany);
    VyplnPolygonGlu(Kde, plocha, normala, {}, false, nullptr, nullptr, nullptr);
}

// Cuts pieces off an outline that runs clockwise and gives each to castProc, the remainder last.
// The caller's array is the working space: points are removed from it and li is changed, so its
// contents must not be relied on afterwards. An outline that is convex from the start is handed
// over in one call.
void RozdelNaKonvexniCasti(tPlatno *Kde, int pocet, tBod3D *body, const tKonvexniCastProc &castProc, void *data,
                           bool priznak) {
    if (pocet < 3 || !body || !castProc) return;
    // One NaN or infinite coordinate rejects the whole outline before anything in it is changed.
    for (int i = 0; i < pocet; ++i)
        if (!std::isfinite(body[i].x) || !std::isfinite(body[i].y)) return;
    // 1. Points within 0.02 of the last kept one count as one.
    auto blizko = [](const tBod3D &a, const tBod3D &b) {
        return std::abs(a.x - b.x) <= 0.02 && std::abs(a.y - b.y) <= 0.02;
    };
    int n = 0;
    for (int i = 0; i < pocet; ++i) {
        if (n > 0 && blizko(body[i], body[n - 1])) continue;
        // Packing in place is possible because n is never ahead of i.
        body[n++] = body[i];
    }
    // An outline that repeats its first point at the end would otherwise have an edge of almost no
    // length, whose direction means nothing.
    if (n > 1 && blizko(body[n - 1], body[0])) --n;
    if (n < 3) return;

    std::vector<double> d, a;
    std::vector<char> reflex;
    // Computes the direction of each edge i to i+1, then the inner angle at each vertex. The
    // second loop has to wait for the first, as vertex 0 needs the direction of the last edge. It
    // must be run again after each cut, because both the count and the indices change.
    auto prepocitej = [&]() {
        d.resize(size_t(n));
        a.resize(size_t(n));
        reflex.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            const tBod3D &p = body[i], &q = body[(i + 1) % n];
            d[size_t(i)] = Vzorce::UhelVektoru(q.x - p.x, q.y - p.y);
        }
        for (int i = 0; i < n; ++i) {
            a[size_t(i)] = UhelNaPrave(d[size_t((i + n - 1) % n)], d[size_t(i)]);
            reflex[size_t(i)] = a[size_t(i)] > kPi;
        }
    };
    prepocitej();
    // 2. An outline that does not have its inside on the right, or crosses itself, is left out.
    double soucet = 0;
    for (double u : a) soucet += u;
    // The inner angles of a simple outline add up to (n-2) times pi. A clockwise square gives 2 pi
    // and passes; the same square the other way round gives four times 3/2 pi, that is 6 pi, and
    // is refused. The negated test refuses NaN too.
    if (!(std::abs(soucet - (n - 2) * kPi) <= 1e-4)) return;

    auto P = [&](int i) -> tBod3D & { return body[((i % n) + n) % n]; };
    // The angle at P(l) between its outgoing edge and the line to P(k), measured towards the
    // inside. It is 0 for a point straight ahead on the edge.
    auto uhelKBodu = [&](int k, int l, double u) {
        const tBod3D &pk = P(k), &pl = P(l);
        return UhelNaPrave(Vzorce::UhelVektoru(pl.x - pk.x, pl.y - pk.y), u);
    };
    std::vector<tBod3D> kus;
    std::vector<int> kusIndexy;
    // The first way of searching starts pieces at a reflex vertex followed by one that is not, so
    // the cut may remove the reflex angle. Only when a whole round finds none are two plain
    // vertices in a row tried, and after a cut the first way is used again.
    bool rezimA = true;
    auto jeReflexni = [&]() { return std::find(reflex.begin(), reflex.end(), 1) != reflex.end(); };
    while (n > 3 && jeReflexni()) {
        bool rez = false;
        for (int l = 0; l < n && !rez; ++l) {
            const bool rl = reflex[size_t(l)], rn = reflex[size_t((l + 1) % n)];
            if (rezimA ? !(rl && !rn) : !(!rl && !rn)) continue;
            const double u = d[size_t(l)];
            kusIndexy.assign({l, (l + 1) % n});
            double predchozi = 0;
            // Adds vertices as long as the angle seen from P(l) does not fall back and stays under
            // pi. A reflex vertex may be the last of a piece but is not passed.
            for (int k = l + 2; k < l + n; ++k) {
                const double D = uhelKBodu(k, l, u);
                if (D < predchozi || D >= kPi) break;
                kusIndexy.push_back(k % n);
                if (reflex[size_t(k % n)]) break;
                predchozi = D;
            }
            // Shrink while a reflex vertex lies within the angle of the piece at P(l).
            while (kusIndexy.size() > 2) {
                // The test compares angles and not distances, so a piece may be cut shorter than
                // it strictly has to be.
                const double D = uhelKBodu(kusIndexy.back(), l, u);
                bool uvnitr = false;
                for (int e = 0; e < n && !uvnitr; ++e)
                    if (e != l && reflex[size_t(e)] && uhelKBodu(e, l, u) < D) uvnitr = true;
                if (!uvnitr) break;
                kusIndexy.pop_back();
            }
            if (kusIndexy.size() <= 2) continue;
            kus.clear();
            for (int idx : kusIndexy) kus.push_back(P(idx));
            // The cut runs from the last vertex to P(l) in the piece, and from P(l) to that vertex
            // in the remainder. Both starting vertices get li cleared. The piece was copied first,
            // so its own P(l) keeps the old value.
            kus.back().li = false;
            P(l).li = false;
            castProc(Kde, int(kus.size()), kus.data(), data, priznak);
            // Remove the vertices strictly between l and F.
            std::vector<char> pryc(size_t(n), 0);
            // The first and last vertices of the piece stay, as the cut between them becomes an
            // edge of the remainder. At least one vertex goes with each cut, so the loop comes to
            // an end.
            for (size_t i = 1; i + 1 < kusIndexy.size(); ++i) pryc[size_t(kusIndexy[i])] = 1;
            int m = 0;
            for (int i = 0; i < n; ++i)
                if (!pryc[size_t(i)]) body[m++] = body[i];
            n = m;
            prepocitej();
            rez = true;
        }
        if (rez)
            rezimA = true;
        else if (rezimA)
            rezimA = false;
        else
            break;
    }
    // Reached also when neither way finds a cut; what is left is then handed over as it stands.
    castProc(Kde, n, body, data, priznak);
}

// Has the shape of a castProc, with priznak arriving as obeStrany. Plan y becomes negative z and
// the point's z the height. The pieces are convex, which the fan in VykresliPolygon needs.
void VykresliKonvexniCast(tPlatno *Kde, int pocet, tBod3D *body, void *, bool obeStrany) {
    if (pocet < 3 || !body) return;
    std::vector<float> f(size_t(pocet) * 3);
    for (int i = 0; i < pocet; ++i) {
        f[size_t(3 * i)] = float(body[i].x);
        f[size_t(3 * i + 1)] = float(body[i].z);
        f[size_t(3 * i + 2)] = float(-body[i].y);
    }
    VykresliPolygon(Kde, pocet, f.data(), !obeStrany);
}

void VykresliPrunikSTrojuhelnikem(const tPlatno *Kde, const tmglDynAxyz_D &obrys, const float normala[3],
                                  const double rohy[3][3], const tRovinaD &rovina, double posun,
                                  const std::vector<const tmglDynAxyz_D *> &diry) {
    // A vertical plane has no height to give (its height coefficient is 0): such a triangle
    // carries nothing.
    if (!(std::abs(rovina.cc) > 0) || !std::isfinite(rovina.cc)) return;
    // The contour and each hole are cut to the triangle here, in double precision, and only
    // what lies inside goes to the tessellation. Handing the triangle over as one more contour
    // under the rule "winding of at least two" let a square hole's corners past the triangle
    // through: the area inside a rim past the terrain's edge stood at the terrain's height.
    double rx[3], rz[3];
    // The corners come in plan coordinates, while the contours hold x and z, so y changes its sign
    // to match.
    for (int k = 0; k < 3; ++k) rx[k] = rohy[k][0], rz[k] = -rohy[k][1];
    // Twice the signed area: its sign tells which way the corners run, and 0 means a triangle
    // without area, which is refused.
    const double smysl = (rx[1] - rx[0]) * (rz[2] - rz[0]) - (rz[1] - rz[0]) * (rx[2] - rx[0]);
    if (!(smysl != 0) || !std::isfinite(smysl)) return;
    // Which side of edge k (from corner k to k + 1) the point is on: positive inside.
    const auto strana = [&](int k, double x, double z) {
        const int l = (k + 1) % 3;
        const double s = (rx[l] - rx[k]) * (z - rz[k]) - (rz[l] - rz[k]) * (x - rx[k]);
        return smysl > 0 ? s : -s;
    };
    // Cuts the contour by the three edges in turn, each working on the result of the one before.
    // It returns false when fewer than three points are left, and the contour then has no part in
    // the triangle.
    const auto orizni = [&](const tmglDynAxyz_D &vstup, tmglDynAxyz_D &vystup) {
        std::vector<tmglBod3D> a, b;
        a.reserve(size_t(vstup.PocetBodu()) + 3);
        for (int i = 0; i < vstup.PocetBodu(); ++i) a.push_back(vstup[i]);
        for (int k = 0; k < 3 && !a.empty(); ++k) {
            b.clear();
            for (size_t i = 0; i < a.size(); ++i) {
                const tmglBod3D &p = a[i], &q = a[(i + 1) % a.size()];
                const double sp = strana(k, p.x, p.z), sq = strana(k, q.x, q.z);
                // A point lying on the edge is kept here, and the strict signs below do not add it
                // a second time as a crossing.
                if (sp >= 0) b.push_back(p);
                if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
                    // The side values fall evenly along the edge, so their ratio gives the
                    // crossing: 3 at p and -1 at q put it at 0.75 of the way.
                    const double t = sp / (sp - sq);
                    b.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)});
                }
            }
            a.swap(b);
        }
        vystup.Vymaz();
        vystup.NegovatY = false;
        for (const tmglBod3D &p : a) vystup.PridejBod(p);
        return vystup.PocetBodu() >= 3;
    };
    tmglDynAxyz_D obrysVTrojuhelniku;
    if (!orizni(obrys, obrysVTrojuhelniku)) return;
    // The contour goes in twice and each hole once: under the rule "winding of at least two
    // either way" a hole against the contour leaves 1 (open), one the same way 3 (filled).
    std::vector<tmglDynAxyz_D> diryVTrojuhelniku(diry.size());
    std::vector<const tmglDynAxyz_D *> ukazatele{&obrysVTrojuhelniku};
    // Addresses of the elements are kept in ukazatele, so diryVTrojuhelniku has its full size from
    // the start and must not grow. Null holes and those outside the triangle are passed over.
    for (size_t k = 0; k < diry.size(); ++k)
        if (diry[k] && orizni(*diry[k], diryVTrojuhelniku[k])) ukazatele.push_back(&diryVTrojuhelniku[k]);
    tRovinaSPosunem r{rovina.aa, rovina.bb, rovina.cc, rovina.dd, posun};
    VyplnPolygonGlu(Kde, obrysVTrojuhelniku, normala, ukazatele, true, &VrcholNaRovine, &KombinaceNaRovine, &r);
}

// Finds for each segment the part inside the triangle and passes it to proc. It gathers the
// crossings with the three edges and the segment's ends that lie inside, then takes the nearest
// and the farthest from the segment's start.
void RozdelCaruTrojuhelnikem(int pocet, const tBod *body, const double rohy[3][3], const tUsekCaryProc &proc,
                             void *data) {
    if (pocet < 2 || !body || !proc) return;
    struct tPrimka {
        double A, B, C, x1, y1, x2, y2;
    };
    auto primka = [](double ax, double ay, double bx, double by) {
        tPrimka p;
        p.A = ay - by;
        p.B = bx - ax;
        p.C = by * ax - ay * bx;
        // The bounds are widened a little because a horizontal or vertical segment has a box of no
        // width, and rounding would push its crossings out of it.
        p.x1 = std::min(ax, bx) - 1e-8;
        p.x2 = std::max(ax, bx) + 1e-8;
        p.y1 = std::min(ay, by) - 1e-8;
        p.y2 = std::max(ay, by) + 1e-8;
        return p;
    };
    tPrimka hrany[3];
    for (int k = 0; k < 3; ++k)
        hrany[k] = primka(rohy[k][0], rohy[k][1], rohy[(k + 1) % 3][0], rohy[(k + 1) % 3][1]);
    const tBod T1{rohy[0][0], rohy[0][1]}, T2{rohy[1][0], rohy[1][1]}, T3{rohy[2][0], rohy[2][1]};
    std::vector<tBod> b;
    for (int i = 1; i < pocet; ++i) {
        const tBod S = body[i - 1], E = body[i];
        const tPrimka s = primka(S.xx, S.yy, E.xx, E.yy);
        b.clear();
        for (const tPrimka &h : hrany) {
            const double det = h.A * s.B - s.A * h.B;
            // Parallel lines give no single crossing. A segment along one edge still gets its
            // points from the other two edges or from its own ends.
            if (std::abs(det) < 1e-10) continue;
            const double x = (h.B * s.C - s.B * h.C) / det, y = (s.A * h.C - h.A * s.C) / det;
            if (x >= h.x1 && x <= h.x2 && y >= h.y1 && y <= h.y2 && x >= s.x1 && x <= s.x2 && y >= s.y1 &&
                y <= s.y2)
                b.push_back({x, y});
        }
        if (Vzorce::JeBodVTrojuhelniku(S, T1, T2, T3)) b.push_back(S);
        if (Vzorce::JeBodVTrojuhelniku(E, T1, T2, T3)) b.push_back(E);
        if (b.size() < 2) continue;
        // Distances are compared along the longer axis, so an upright or level segment does not
        // give the same key for all of its points.
        const bool poX = (s.x2 - s.x1) >= (s.y2 - s.y1);
        auto klic = [&](const tBod &p) { return poX ? std::abs(p.xx - S.xx) : std::abs(p.yy - S.yy); };
        size_t zac = 0, kon = 0;
        double kMin = klic(b[0]), kMax = kMin;
        for (size_t j = 1; j < b.size(); ++j) {
            const double k = klic(b[j]);
            if (k < kMin) {
                kMin = k;
                zac = j;
            } else if (k > kMax) {
                kMax = k;
                kon = j;
            }
        }
        tUsekCary u;
        u.x1 = b[zac].xx;
        u.y1 = b[zac].yy;
        u.x2 = b[kon].xx;
        u.y2 = b[kon].yy;
        // A flag tells that the piece stops at an end of the segment itself and not at an edge of
        // the triangle.
        u.ZacatekJeKoncem = b[zac] == S || b[zac] == E;
        u.KonecJeKoncem = b[kon] == S || b[kon] == E;
        proc(u, data);
    }
}

namespace {
// The part [t1, t2] of the segment a-b (t from 0 at a to 1 at b) that lies in the plan
// triangle; false when none does.
bool UsekVTrojuhelniku(const tBod &a, const tBod &b, const double rohy[3][3], double &t1, double &t2) {
    const double smysl = (rohy[1][0] - rohy[0][0]) * (rohy[2][1] - rohy[0][1]) -
                         (rohy[2][0] - rohy[0][0]) * (rohy[1][1] - rohy[0][1]);
    if (!(smysl != 0)) return false;
    t1 = 0;
    t2 = 1;
    for (int k = 0; k < 3; ++k) {
        const double *p = rohy[k], *q = rohy[(k + 1) % 3];
        // Inside is where the edge's cross product has the triangle's sense.
        const auto strana = [&](double x, double y) {
            // The factor makes the inside positive whichever way the corners run. A point on the
            // edge gives 0 and counts as inside.
            return ((q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])) * (smysl > 0 ? 1 : -1);
        };
        const double fa = strana(a.xx, a.yy), fb = strana(b.xx, b.yy);
        if (fa < 0 && fb < 0) return false;
        // A start outside moves t1 up to the crossing: -1 at a and 3 at b give 0.25. An end
        // outside moves t2 down in the same way.
        if (fa < 0) t1 = std::max(t1, fa / (fa - fb));
        else if (fb < 0) t2 = std::min(t2, fa / (fa - fb));
    }
    // A segment that merely touches a corner has both limits equal and is not reported.
    return t2 > t1;
}
} // namespace

// For each segment proc first gets the pieces over terrain triangles, in the order the terrain
// lists them, and then the uncovered gaps with a null triangle. The pieces thus do not come in
// order along the line. Segments with a coordinate that is not finite are left out.
void RozdelCaruNaTerenu(const tTerenD3 &teren, int pocet, const tBod *body, const tUsekNaTerenuProc &proc) {
    if (pocet < 2 || !body || !proc) return;
    std::vector<int> pod;
    std::vector<std::pair<double, double>> kryte;
    for (int i = 1; i < pocet; ++i) {
        const tBod &a = body[i - 1], &b = body[i];
        if (!std::isfinite(a.xx) || !std::isfinite(a.yy) || !std::isfinite(b.xx) || !std::isfinite(b.yy)) continue;
        // The rectangle round the segment gives only candidates; UsekVTrojuhelniku decides which
        // of them it really crosses.
        teren.TrojuhelnikyVObdelniku(std::min(a.xx, b.xx), std::min(a.yy, b.yy), std::max(a.xx, b.xx),
                                  std::max(a.yy, b.yy), pod);
        const auto usek = [&](double t1, double t2, bool zacatek, bool konec) {
            return tUsekCary{a.xx + (b.xx - a.xx) * t1, a.yy + (b.yy - a.yy) * t1, a.xx + (b.xx - a.xx) * t2,
                             a.yy + (b.yy - a.yy) * t2, zacatek, konec};
        };
        kryte.clear();
        for (int j : pod) {
            double t1 = 0, t2 = 0;
            const tTrojuhelnikD3 &tr = teren.Trojuhelnik(j);
            if (!UsekVTrojuhelniku(a, b, tr.BodyCache, t1, t2)) continue;
            kryte.emplace_back(t1, t2);
            // Over a triangle the flags mark the ends of each segment, inner points of the line
            // included. Gaps below set them only at the ends of the whole line.
            proc(usek(t1, t2, t1 == 0, t2 == 1), &tr);
        }
        // The sweep below needs the covered parts in order of their starts. Parts (0.2, 0.5) and
        // (0.4, 0.7) leave the gaps 0 to 0.2 and 0.7 to 1.
        std::sort(kryte.begin(), kryte.end());
        double od = 0;
        const auto mezera = [&](double t1, double t2) {
            // Neighbouring triangles may miss each other by a rounding error, which must not show
            // up as a gap.
            if (!(t2 - t1 > 1e-9)) return;
            proc(usek(t1, t2, i == 1 && t1 == 0, i == pocet - 1 && t2 == 1), nullptr);
        };
        for (const auto &k : kryte) {
            mezera(od, k.first);
            // Covered parts can overlap or lie within one another, so the end reached so far must
            // not go back.
            od = std::max(od, k.second);
        }
        mezera(od, 1);
    }
}

// Passes on just the gaps, recognised by their null triangle, so the flags here mark the ends of
// the whole line.
void RozdelCaruMimoTeren(const tTerenD3 &teren, int pocet, const tBod *body, const tUsekCaryProc &proc, void *data) {
    if (!proc) return;
    RozdelCaruNaTerenu(teren, pocet, body, [&](const tUsekCary &u, const tTrojuhelnikD3 *pod) {
        if (!pod) proc(u, data);
    });
}

// With a terrain the line is split at triangle borders. Without one each segment goes to proc
// whole, with both ends marked as its own.
void RozdelCaruPodleTerenu(const tPlatno *Kde, int pocet, const tBod *body, const tUsekCaryProc &proc, void *data) {
    if (pocet < 2 || !body || !proc) return;
    if (const tTerenD3 *t = AktTeren(Kde)) {
        // The pieces beside the terrain come as well: an element there stands on the plain
        // ground instead of vanishing.
        RozdelCaruNaTerenu(*t, pocet, body, [&](const tUsekCary &u, const tTrojuhelnikD3 *) { proc(u, data); });
        return;
    }
    for (int i = 1; i < pocet; ++i) {
        tUsekCary u{body[i - 1].xx, body[i - 1].yy, body[i].xx, body[i].yy, true, true};
        proc(u, data);
    }
}

}  // namespace D3
