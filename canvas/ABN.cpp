#include "canvas/ABN.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

tAbnVertex *tAbnLAV::AddPoint(double x, double y) {
    auto v = std::make_unique<tAbnVertex>();
    v->Point = {x, y};
    v->ID = Count();
    fVrcholy.push_back(std::move(v));
    return fVrcholy.back().get();
}

tAbnVertex *tAbnLAV::AddVertex(const tAbnVertex &v, int index) {
    auto n = std::make_unique<tAbnVertex>(v);
    tAbnVertex *p = n.get();
    if (index >= 0 && index < Count())
        fVrcholy.insert(fVrcholy.begin() + index, std::move(n));
    else
        fVrcholy.push_back(std::move(n));
    return p;
}

tAbnLAV *tAbnSLAV::AddLAV(std::unique_ptr<tAbnLAV> lav) {
    fLavy.push_back(std::move(lav));
    return fLavy.back().get();
}

tAbnSkeletonLine *tAbnSkeleton::AddLine(const tAbnSkeletonLine &l) {
    fCary.push_back(std::make_unique<tAbnSkeletonLine>(l));
    return fCary.back().get();
}

tAbnSkeletonLine *tAbnSkeleton::AddLinePar(tAbnVertex *lower, tAbnVertex *higher, tAbnSkeletonLine *lowerLeft,
                                           tAbnSkeletonLine *lowerRight, tAbnSkeletonLine *higherLeft,
                                           tAbnSkeletonLine *higherRight, int32_t id) {
    tAbnSkeletonLine l;
    l.Lower = {lower, lowerLeft, lowerRight};
    l.Higher = {higher, higherLeft, higherRight};
    l.ID = id >= 0 ? id : Count();
    return AddLine(l);
}

namespace {

struct tV2 {
    double x = 0, y = 0;
};
inline tV2 operator+(tV2 a, tV2 b) { return {a.x + b.x, a.y + b.y}; }
inline tV2 operator-(tV2 a, tV2 b) { return {a.x - b.x, a.y - b.y}; }
inline tV2 operator*(tV2 a, double k) { return {a.x * k, a.y * k}; }
inline double Dot(tV2 a, tV2 b) { return a.x * b.x + a.y * b.y; }
inline double Cross(tV2 a, tV2 b) { return a.x * b.y - a.y * b.x; }
inline double Len(tV2 a) { return std::hypot(a.x, a.y); }

// ---- Simplicity of outlines

// Sign of the orientation of c against a -> b, with a tolerance relative to the lengths.
int Orientace(tV2 a, tV2 b, tV2 c) {
    const double v = Cross(b - a, c - a);
    const double m = (std::abs(b.x - a.x) + std::abs(b.y - a.y)) * (std::abs(c.x - a.x) + std::abs(c.y - a.y));
    if (std::abs(v) <= 1e-14 * m) return 0;
    return v > 0 ? 1 : -1;
}

bool NaUsecce(tV2 a, tV2 b, tV2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool UseckySeDotykaji(tV2 a, tV2 b, tV2 c, tV2 d) {
    const int o1 = Orientace(a, b, c), o2 = Orientace(a, b, d), o3 = Orientace(c, d, a), o4 = Orientace(c, d, b);
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;
    return (o1 == 0 && NaUsecce(a, b, c)) || (o2 == 0 && NaUsecce(a, b, d)) || (o3 == 0 && NaUsecce(c, d, a)) ||
           (o4 == 0 && NaUsecce(c, d, b));
}

struct tKruh {
    std::vector<tV2> body;
    std::vector<int> puvodni;  // index of each point in the caller's ring
};

// Several rings: no edge may meet another except consecutive edges of one ring at their
// shared point; consecutive edges must not fold back. A sweep over x keeps it near
// n log n for ordinary outlines.
bool KruhyJsouJednoduche(const std::vector<tKruh> &kruhy) {
    struct tUsek {
        tV2 a, b;
        double minx, maxx;
        int kruh, i, n;
    };
    std::vector<tUsek> useky;
    for (int k = 0; k < int(kruhy.size()); ++k) {
        const auto &p = kruhy[size_t(k)].body;
        const int n = int(p.size());
        if (n < 3) return false;
        for (int i = 0; i < n; ++i) {
            const tV2 a = p[size_t(i)], b = p[size_t((i + 1) % n)];
            useky.push_back({a, b, std::min(a.x, b.x), std::max(a.x, b.x), k, i, n});
            // Folding back: the next edge turns by exactly half a turn.
            const tV2 c = p[size_t((i + 2) % n)];
            if (Orientace(a, b, c) == 0 && Dot(b - a, c - b) < 0) return false;
        }
    }
    std::sort(useky.begin(), useky.end(), [](const tUsek &u, const tUsek &v) { return u.minx < v.minx; });
    for (size_t i = 0; i < useky.size(); ++i) {
        const tUsek &u = useky[i];
        for (size_t j = i + 1; j < useky.size() && useky[j].minx <= u.maxx; ++j) {
            const tUsek &v = useky[j];
            if (std::max(u.a.y, u.b.y) < std::min(v.a.y, v.b.y) || std::max(v.a.y, v.b.y) < std::min(u.a.y, u.b.y))
                continue;
            if (u.kruh == v.kruh) {
                const int n = u.n;
                const bool dalsi = (u.i + 1) % n == v.i, predchozi = (v.i + 1) % n == u.i;
                // Consecutive edges share one point; straight edges can meet nowhere else
                // unless they fold back, which is tested above.
                if (dalsi || predchozi) continue;
            }
            if (UseckySeDotykaji(u.a, u.b, v.a, v.b)) return false;
        }
    }
    return true;
}

double PlochaKruhu(const std::vector<tV2> &p) {
    double s = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) s += Cross(p[i], p[(i + 1) % n]);
    return s / 2;
}

// ---- The wavefront

// A line of an outline edge: at time t it is n . p = c + t (n the unit normal into the
// polygon).
struct tPrimka {
    tV2 n;
    double c = 0;
    tV2 smer;  // unit direction of the edge
};

struct tVrchol {
    int L = -1, R = -1;  // lines of the incoming and the outgoing edge
    tV2 p0;              // position at time t0
    double t0 = 0;
    tV2 v;               // velocity
    int prev = -1, next = -1;
    int uzel = -1;       // the skeleton node where the vertex started
    bool aktivni = true;
    bool zasekly = false;  // its two lines are opposite: the wavefront has no width there
    bool reflexni = false;
    std::vector<std::pair<double, int>> kandidati;  // split candidates (time, line), sorted
    size_t dalsiKandidat = 0;
    tV2 Poloha(double t) const { return p0 + v * (t - t0); }
};

struct tUzel {
    tV2 p;
    double t = 0;
    int puvodniKruh = -1, puvodniIndex = -1;  // outline vertex of the caller, or -1
};

struct tOblouk {
    int od = -1, k = -1;        // nodes
    int faceL = -1, faceR = -1;  // lines whose faces lie left and right of od -> k
};

struct tUdalost {
    double t;
    uint64_t poradi;
    int typ;  // 0 edge (a, b), 1 split (a = vertex, b = line)
    int a, b;
    bool operator>(const tUdalost &o) const { return t != o.t ? t > o.t : poradi > o.poradi; }
};

class tVlnoplocha {
public:
    std::vector<tPrimka> primky;
    std::vector<tVrchol> vrcholy;
    std::vector<tUzel> uzly;
    std::vector<tOblouk> oblouky;
    std::vector<std::vector<int>> vrcholyNaPrimce;  // vertices whose outgoing edge lies on the line
    std::vector<std::pair<int, int>> hranyKruhu;     // per line: outline node at its start and its end
    double epsP = 1e-12, maxT = 0;
    bool selhalo = false;

    bool Spocitej(const std::vector<tKruh> &kruhy);

private:
    std::priority_queue<tUdalost, std::vector<tUdalost>, std::greater<tUdalost>> fronta;
    uint64_t citac = 0;
    double tNyni = 0;
    long long zbyvaKroku = 0;

    void Rychlost(tVrchol &v) const;
    int Uzel(tV2 p, double t);
    void Dokonci(int vi, int uzel);
    int NovyVrchol(int L, int R, tV2 p, double t, int uzel, int prev, int next);
    void UdalostiHrany(int a);
    void KandidatiRozdeleni(int vi);
    void DalsiKandidat(int vi);
    int VelikostKruhu(int vi, int max) const;
    void ZpracujNove(std::vector<int> nove, double t);
    void UzavriDvojici(int a, double t);
    void HranovaUdalost(int a, int b, double t, tV2 X);
    bool RozdelovaciUdalost(int vi, int e, double t);
};

void tVlnoplocha::Rychlost(tVrchol &v) const {
    const tPrimka &l = primky[size_t(v.L)], &r = primky[size_t(v.R)];
    const double det = Cross(l.n, r.n);
    v.zasekly = false;
    if (std::abs(det) > 1e-12) {
        // n_L . v = 1 and n_R . v = 1.
        v.v = {(r.n.y - l.n.y) / det, (l.n.x - r.n.x) / det};
    } else if (Dot(l.n, r.n) > 0) {
        v.v = l.n;  // a straight angle moves square to its line
    } else {
        v.v = {0, 0};
        v.zasekly = true;
    }
    v.reflexni = !v.zasekly && Cross(l.smer, r.smer) < -1e-12;
}

int tVlnoplocha::Uzel(tV2 p, double t) {
    // Events that happen at one place and time share their node; they come in time order,
    // so only the last nodes can match.
    for (int i = int(uzly.size()) - 1; i >= 0; --i) {
        const tUzel &u = uzly[size_t(i)];
        if (u.puvodniKruh >= 0 || u.t < t - epsP) break;
        if (std::abs(u.p.x - p.x) <= epsP && std::abs(u.p.y - p.y) <= epsP) return i;
    }
    uzly.push_back({p, t, -1, -1});
    return int(uzly.size()) - 1;
}

void tVlnoplocha::Dokonci(int vi, int uzel) {
    tVrchol &v = vrcholy[size_t(vi)];
    v.aktivni = false;
    if (v.uzel != uzel) oblouky.push_back({v.uzel, uzel, v.L, v.R});
}

int tVlnoplocha::NovyVrchol(int L, int R, tV2 p, double t, int uzel, int prev, int next) {
    tVrchol v;
    v.L = L;
    v.R = R;
    v.p0 = p;
    v.t0 = t;
    v.uzel = uzel;
    v.prev = prev;
    v.next = next;
    Rychlost(v);
    vrcholy.push_back(std::move(v));
    const int i = int(vrcholy.size()) - 1;
    vrcholy[size_t(prev)].next = i;
    vrcholy[size_t(next)].prev = i;
    vrcholyNaPrimce[size_t(R)].push_back(i);
    return i;
}

void tVlnoplocha::UdalostiHrany(int a) {
    const tVrchol &va = vrcholy[size_t(a)];
    const int b = va.next;
    const tVrchol &vb = vrcholy[size_t(b)];
    if (va.zasekly || vb.zasekly || a == b) return;
    const tV2 d = primky[size_t(va.R)].smer;
    // Both ends stay on the edge's line; its length along d shrinks at the rate
    // (va.v - vb.v) . d.
    const double rychlost = Dot(va.v - vb.v, d);
    if (!(rychlost > 1e-14)) return;
    const double t0 = std::max(va.t0, vb.t0);
    const double delka = Dot(vb.Poloha(t0) - va.Poloha(t0), d);
    double t = t0 + delka / rychlost;
    if (!(t >= tNyni - epsP) || t > maxT) return;
    t = std::max(t, tNyni);
    fronta.push({t, citac++, 0, a, b});
}

void tVlnoplocha::KandidatiRozdeleni(int vi) {
    tVrchol &v = vrcholy[size_t(vi)];
    v.kandidati.clear();
    v.dalsiKandidat = 0;
    if (!v.reflexni) return;
    const tV2 q = v.p0 - v.v * v.t0;
    for (int e = 0; e < int(primky.size()); ++e) {
        if (e == v.L || e == v.R) continue;
        const tPrimka &l = primky[size_t(e)];
        const double k = Dot(l.n, v.v) - 1;  // rate of change of the distance in front of the line
        if (!(k < -1e-14)) continue;
        const double d0 = Dot(l.n, v.p0) - l.c - v.t0;
        if (d0 < -epsP) continue;  // the vertex is behind the line
        const double t = (l.c - Dot(l.n, q)) / k;
        if (!(t >= v.t0 - epsP) || t > maxT) continue;
        v.kandidati.push_back({std::max(t, v.t0), e});
    }
    std::sort(v.kandidati.begin(), v.kandidati.end());
    DalsiKandidat(vi);
}

void tVlnoplocha::DalsiKandidat(int vi) {
    tVrchol &v = vrcholy[size_t(vi)];
    if (!v.aktivni || v.dalsiKandidat >= v.kandidati.size()) return;
    const auto &k = v.kandidati[v.dalsiKandidat++];
    fronta.push({std::max(k.first, tNyni), citac++, 1, vi, k.second});
}

int tVlnoplocha::VelikostKruhu(int vi, int max) const {
    int n = 1;
    for (int j = vrcholy[size_t(vi)].next; j != vi && n <= max; j = vrcholy[size_t(j)].next) ++n;
    return n;
}

// A ring of two vertices has no width: both end where they are now and are joined.
void tVlnoplocha::UzavriDvojici(int a, double t) {
    const int b = vrcholy[size_t(a)].next;
    const int ua = Uzel(vrcholy[size_t(a)].Poloha(t), t);
    Dokonci(a, ua);
    const int ub = Uzel(vrcholy[size_t(b)].Poloha(t), t);
    Dokonci(b, ub);
    if (ua != ub) oblouky.push_back({ua, ub, vrcholy[size_t(b)].R, vrcholy[size_t(a)].R});
}

// New vertices: close rings of two, let vertices without width slide to their nearer
// neighbour (the wavefront between two opposite lines vanishes at once), and give the
// rest their events.
void tVlnoplocha::ZpracujNove(std::vector<int> nove, double t) {
    while (!nove.empty() && !selhalo) {
        const int vi = nove.back();
        nove.pop_back();
        if (!vrcholy[size_t(vi)].aktivni) continue;
        if (--zbyvaKroku < 0) {
            selhalo = true;
            return;
        }
        const int vel = VelikostKruhu(vi, 3);
        if (vel == 1) {
            Dokonci(vi, Uzel(vrcholy[size_t(vi)].Poloha(t), t));
            continue;
        }
        if (vel == 2) {
            UzavriDvojici(vi, t);
            continue;
        }
        tVrchol &v = vrcholy[size_t(vi)];
        if (v.zasekly) {
            const int p = v.prev, n = v.next;
            const tV2 pp = vrcholy[size_t(p)].Poloha(t), pn = vrcholy[size_t(n)].Poloha(t);
            const bool kPredchozimu = Len(pp - v.p0) <= Len(pn - v.p0);
            const int a = kPredchozimu ? p : vi, b = kPredchozimu ? vi : n;
            const tV2 X = kPredchozimu ? pp : pn;
            const int u = Uzel(X, t);
            const int L = vrcholy[size_t(a)].L, R = vrcholy[size_t(b)].R;
            const int pa = vrcholy[size_t(a)].prev, nb = vrcholy[size_t(b)].next;
            Dokonci(a, u);
            Dokonci(b, u);
            nove.push_back(NovyVrchol(L, R, X, t, u, pa, nb));
            continue;
        }
        UdalostiHrany(v.prev);
        UdalostiHrany(vi);
        KandidatiRozdeleni(vi);
    }
}

void tVlnoplocha::HranovaUdalost(int a, int b, double t, tV2 X) {
    const int u = Uzel(X, t);
    const int L = vrcholy[size_t(a)].L, R = vrcholy[size_t(b)].R;
    const int pa = vrcholy[size_t(a)].prev, nb = vrcholy[size_t(b)].next;
    Dokonci(a, u);
    Dokonci(b, u);
    if (pa == b) return;  // the ring was these two
    ZpracujNove({NovyVrchol(L, R, X, t, u, pa, nb)}, t);
}

bool tVlnoplocha::RozdelovaciUdalost(int vi, int e, double t) {
    const tVrchol &v = vrcholy[size_t(vi)];
    const tV2 P = v.Poloha(t);
    // The part of the line's edge that the vertex reaches, if it is still there.
    int nejA = -1;
    double nejOdchylka = std::numeric_limits<double>::infinity();
    auto &seznam = vrcholyNaPrimce[size_t(e)];
    for (size_t k = 0; k < seznam.size();) {
        const int a = seznam[k];
        const tVrchol &va = vrcholy[size_t(a)];
        if (!va.aktivni) {
            seznam[k] = seznam.back();
            seznam.pop_back();
            continue;
        }
        ++k;
        const int b = va.next;
        if (a == vi || b == vi) continue;
        const tV2 A = va.Poloha(t), B = vrcholy[size_t(b)].Poloha(t);
        const tV2 d = B - A;
        const double d2 = Dot(d, d);
        double s = 0;
        if (d2 > 0) s = Dot(P - A, d) / d2;
        const double tol = d2 > 0 ? epsP / std::sqrt(d2) : 0;
        if (d2 == 0 && Len(P - A) > epsP) continue;
        if (s < -tol || s > 1 + tol) continue;
        const double odchylka = std::max(0.0, std::max(-s, s - 1));
        if (odchylka < nejOdchylka) {
            nejOdchylka = odchylka;
            nejA = a;
        }
    }
    if (nejA < 0) return false;
    const int a = nejA, b = vrcholy[size_t(a)].next;
    const int u = Uzel(P, t);
    const int L = v.L, R = v.R, pv = v.prev, nv = v.next;
    Dokonci(vi, u);
    const int v1 = NovyVrchol(L, e, P, t, u, pv, b);
    const int v2 = NovyVrchol(e, R, P, t, u, a, nv);
    ZpracujNove({v2, v1}, t);
    return true;
}

bool tVlnoplocha::Spocitej(const std::vector<tKruh> &kruhy) {
    // Scale of the tolerances and the latest possible event.
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    size_t celkem = 0;
    for (const auto &k : kruhy) {
        for (const tV2 &p : k.body) {
            minx = std::min(minx, p.x);
            maxx = std::max(maxx, p.x);
            miny = std::min(miny, p.y);
            maxy = std::max(maxy, p.y);
        }
        celkem += k.body.size();
    }
    const double meritko = std::max({maxx - minx, maxy - miny, std::abs(minx), std::abs(maxx), std::abs(miny),
                                     std::abs(maxy), 1e-300});
    epsP = 1e-10 * meritko;
    maxT = std::hypot(maxx - minx, maxy - miny);
    // Every event removes a vertex except a split, and a split needs a reflex vertex;
    // anything beyond this bound is a numerical runaway.
    zbyvaKroku = 40 * (long long)celkem + 1000;

    for (int k = 0; k < int(kruhy.size()); ++k) {
        const auto &p = kruhy[size_t(k)].body;
        const int n = int(p.size());
        const int prvniPrimka = int(primky.size()), prvniVrchol = int(vrcholy.size());
        for (int i = 0; i < n; ++i) {
            const tV2 a = p[size_t(i)], b = p[size_t((i + 1) % n)];
            const tV2 d = (b - a) * (1 / Len(b - a));
            tPrimka l;
            l.smer = d;
            l.n = {-d.y, d.x};
            l.c = Dot(l.n, a);
            primky.push_back(l);
            uzly.push_back({a, 0, k, kruhy[size_t(k)].puvodni[size_t(i)]});
        }
        for (int i = 0; i < n; ++i) {
            tVrchol v;
            v.L = prvniPrimka + (i + n - 1) % n;
            v.R = prvniPrimka + i;
            v.p0 = p[size_t(i)];
            v.uzel = prvniVrchol + i;  // outline nodes and vertices are numbered alike
            v.prev = prvniVrchol + (i + n - 1) % n;
            v.next = prvniVrchol + (i + 1) % n;
            Rychlost(v);
            if (v.zasekly) return false;
            vrcholy.push_back(std::move(v));
            hranyKruhu.push_back({prvniVrchol + i, prvniVrchol + (i + 1) % n});
        }
    }
    vrcholyNaPrimce.assign(primky.size(), {});
    for (int i = 0; i < int(vrcholy.size()); ++i) vrcholyNaPrimce[size_t(vrcholy[size_t(i)].R)].push_back(i);
    for (int i = 0; i < int(vrcholy.size()); ++i) {
        UdalostiHrany(i);
        KandidatiRozdeleni(i);
    }
    while (!fronta.empty() && !selhalo) {
        if (--zbyvaKroku < 0) return false;
        const tUdalost u = fronta.top();
        fronta.pop();
        tNyni = std::max(tNyni, u.t);
        if (u.typ == 0) {
            const tVrchol &a = vrcholy[size_t(u.a)];
            if (!a.aktivni || !vrcholy[size_t(u.b)].aktivni || a.next != u.b) continue;
            const tV2 X = (a.Poloha(u.t) + vrcholy[size_t(u.b)].Poloha(u.t)) * 0.5;
            HranovaUdalost(u.a, u.b, u.t, X);
        } else {
            if (!vrcholy[size_t(u.a)].aktivni) continue;
            if (!RozdelovaciUdalost(u.a, u.b, u.t)) DalsiKandidat(u.a);
        }
    }
    if (selhalo) return false;
    for (const tVrchol &v : vrcholy)
        if (v.aktivni) return false;
    return true;
}

}  // namespace

namespace ABN {

bool JeJednoduchyPolygon(const double *xy, int pocet) {
    if (!xy || pocet < 3) return false;
    tKruh k;
    for (int i = 0; i < pocet; ++i) {
        const tV2 p{xy[2 * i], xy[2 * i + 1]};
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        if (!k.body.empty() && p.x == k.body.back().x && p.y == k.body.back().y) continue;
        k.body.push_back(p);
    }
    while (k.body.size() > 1 && k.body.back().x == k.body.front().x && k.body.back().y == k.body.front().y)
        k.body.pop_back();
    if (k.body.size() < 3 || PlochaKruhu(k.body) == 0) return false;
    return KruhyJsouJednoduche({k});
}

bool SpocitejSkeleton(tAbnSLAV &slav, tAbnSkeleton &skeleton) {
    skeleton.Clear();
    const int pocetKruhu = slav.Count();
    if (pocetKruhu == 0) return false;

    // The rings as points, repeated points passed over.
    std::vector<tKruh> kruhy;
    double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
    for (int k = 0; k < pocetKruhu; ++k) {
        const tAbnLAV *lav = slav.GetLAV(k);
        for (int i = 0; i < lav->Count(); ++i) {
            const tAbnPoint &p = lav->GetVertex(i)->Point;
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
            minx = std::min(minx, p.x);
            maxx = std::max(maxx, p.x);
            miny = std::min(miny, p.y);
            maxy = std::max(maxy, p.y);
        }
    }
    const double tol = 1e-12 * std::max({maxx - minx, maxy - miny, 1e-300});
    for (int k = 0; k < pocetKruhu; ++k) {
        const tAbnLAV *lav = slav.GetLAV(k);
        tKruh kruh;
        for (int i = 0; i < lav->Count(); ++i) {
            const tAbnPoint &p = lav->GetVertex(i)->Point;
            if (!kruh.body.empty() && std::abs(p.x - kruh.body.back().x) <= tol &&
                std::abs(p.y - kruh.body.back().y) <= tol)
                continue;
            kruh.body.push_back({p.x, p.y});
            kruh.puvodni.push_back(i);
        }
        while (kruh.body.size() > 1 && std::abs(kruh.body.back().x - kruh.body.front().x) <= tol &&
               std::abs(kruh.body.back().y - kruh.body.front().y) <= tol) {
            kruh.body.pop_back();
            kruh.puvodni.pop_back();
        }
        if (kruh.body.size() < 3) return false;
        kruhy.push_back(std::move(kruh));
    }
    // Orientation: the largest ring outside, counter-clockwise, the others clockwise.
    size_t vnejsi = 0;
    std::vector<double> plochy;
    for (size_t k = 0; k < kruhy.size(); ++k) {
        plochy.push_back(PlochaKruhu(kruhy[k].body));
        if (!(std::abs(plochy[k]) > 0)) return false;
        if (std::abs(plochy[k]) > std::abs(plochy[vnejsi])) vnejsi = k;
    }
    for (size_t k = 0; k < kruhy.size(); ++k) {
        const bool chciKladnou = k == vnejsi;
        if ((plochy[k] > 0) != chciKladnou) {
            std::reverse(kruhy[k].body.begin(), kruhy[k].body.end());
            std::reverse(kruhy[k].puvodni.begin(), kruhy[k].puvodni.end());
        }
    }
    if (!KruhyJsouJednoduche(kruhy)) return false;

    tVlnoplocha w;
    if (!w.Spocitej(kruhy)) return false;

    // Vertices of the result: the caller's outline vertices and one new vertex per node.
    tAbnLAV *uzlyLav = slav.AddLAV();
    std::vector<tAbnVertex *> vrcholUzlu(w.uzly.size(), nullptr);
    int32_t id = 100;
    for (size_t i = 0; i < w.uzly.size(); ++i) {
        const tUzel &u = w.uzly[i];
        if (u.puvodniKruh >= 0) {
            tAbnVertex *v = slav.GetLAV(u.puvodniKruh)->GetVertex(u.puvodniIndex);
            v->Node = false;
            v->Done = true;
            v->NodeDistance = 0;
            vrcholUzlu[i] = v;
        } else {
            tAbnVertex *v = uzlyLav->AddPoint(u.p.x, u.p.y);
            v->Node = true;
            v->Done = true;
            v->NodeDistance = u.t;
            v->ID = id++;
            vrcholUzlu[i] = v;
        }
    }
    std::vector<tAbnSkeletonLine *> cary;
    for (const tOblouk &o : w.oblouky) {
        tAbnVertex *lo = vrcholUzlu[size_t(o.od)], *hi = vrcholUzlu[size_t(o.k)];
        cary.push_back(skeleton.AddLinePar(lo, hi));
        tAbnSkeletonLine *l = cary.back();
        l->Lower.Vertex->Axis = {lo->Point.x, lo->Point.y, hi->Point.x - lo->Point.x, hi->Point.y - lo->Point.y};
    }

    // The faces: every outline edge's face is bounded by a path of skeleton lines from the
    // edge's start to its end that keeps the face on its right.
    struct tKrok {
        int oblouk;
        bool vpred;  // from od to k
    };
    std::vector<std::vector<std::pair<int, tKrok>>> zUzlu(w.uzly.size());  // node -> (face, step)
    for (int i = 0; i < int(w.oblouky.size()); ++i) {
        const tOblouk &o = w.oblouky[size_t(i)];
        zUzlu[size_t(o.od)].push_back({o.faceR, {i, true}});
        zUzlu[size_t(o.k)].push_back({o.faceL, {i, false}});
    }
    for (int e = 0; e < int(w.primky.size()); ++e) {
        const int A = w.hranyKruhu[size_t(e)].first, B = w.hranyKruhu[size_t(e)].second;
        std::vector<tKrok> cesta;
        std::vector<char> pouzito(w.oblouky.size(), 0);
        int u = A;
        bool ok = false;
        for (size_t krok = 0; krok <= w.oblouky.size(); ++krok) {
            if (u == B && !cesta.empty()) {
                ok = true;
                break;
            }
            const tKrok *dalsi = nullptr;
            for (const auto &[face, k] : zUzlu[size_t(u)])
                if (face == e && !pouzito[size_t(k.oblouk)]) {
                    dalsi = &k;
                    break;
                }
            if (!dalsi) break;
            pouzito[size_t(dalsi->oblouk)] = 1;
            cesta.push_back(*dalsi);
            const tOblouk &o = w.oblouky[size_t(dalsi->oblouk)];
            u = dalsi->vpred ? o.k : o.od;
        }
        if (!ok) continue;
        for (size_t i = 0; i < cesta.size(); ++i) {
            tAbnSkeletonLine *l = cary[size_t(cesta[i].oblouk)];
            tAbnSkeletonLine *po = i + 1 < cesta.size() ? cary[size_t(cesta[i + 1].oblouk)] : nullptr;
            tAbnSkeletonLine *pred = i > 0 ? cary[size_t(cesta[i - 1].oblouk)] : nullptr;
            if (cesta[i].vpred) {
                l->Higher.Right = po;
                l->Lower.Right = pred;
            } else {
                l->Lower.Left = po;
                l->Higher.Left = pred;
            }
        }
    }
    return true;
}

}  // namespace ABN
