#include "terrain3d/Triangulace.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <queue>

#include "core/Vzorce.h"

namespace Triangulace {
namespace {

// The most shadows an edge collects; beyond that testing a node against all of them costs
// more than the candidates they would spare.
constexpr size_t kMaxStinu = 16;
// The candidates an edge rejects before it looks for nodes hidden behind the fans at its
// ends and behind the edges that cut off candidates: an edge that finds its point among the
// first few never needs them.
constexpr int kPrahStinu = 12;

uint64_t KlicDvojice(int32_t p, int32_t q) {
    if (p > q) std::swap(p, q);
    return (uint64_t(uint32_t(p)) << 32) | uint32_t(q);
}

struct tKlic3 {
    int32_t a, b, c;
    bool operator==(const tKlic3 &) const = default;
};
struct tHash3 {
    size_t operator()(const tKlic3 &k) const noexcept {
        uint64_t h = uint32_t(k.a);
        h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(k.b);
        h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(k.c);
        return size_t(h ^ (h >> 29));
    }
};
tKlic3 Klic3(int32_t p, int32_t q, int32_t r) {
    if (p > q) std::swap(p, q);
    if (q > r) std::swap(q, r);
    if (p > q) std::swap(p, q);
    return {p, q, r};
}

// A hash table with open addressing for the run's lookups by vertex pair and triple: keys are
// only ever added, so the slots are one plain array (a lookup reads one place and never
// allocates), filled to at most three quarters.
template <typename K, typename V, typename H> class tTabulka {
public:
    // Room for n entries without growing.
    void Rezervuj(size_t n) {
        size_t k = 16;
        while (k * 3 < n * 4) k *= 2;
        fSloty.assign(k, tSlot{});
        fMaska = k - 1;
        fPocet = 0;
    }
    const V *Najdi(const K &k) const {
        for (size_t i = H{}(k) & fMaska;; i = (i + 1) & fMaska) {
            const tSlot &s = fSloty[i];
            if (!s.obsazeno) return nullptr;
            if (s.klic == k) return &s.hodnota;
        }
    }
    V &operator[](const K &k) {
        if ((fPocet + 1) * 4 > fSloty.size() * 3) Zvets();
        size_t i = H{}(k) & fMaska;
        for (; fSloty[i].obsazeno; i = (i + 1) & fMaska)
            if (fSloty[i].klic == k) return fSloty[i].hodnota;
        fSloty[i] = {k, V{}, true};
        ++fPocet;
        return fSloty[i].hodnota;
    }

private:
    struct tSlot {
        K klic{};
        V hodnota{};
        bool obsazeno = false;
    };
    void Zvets() {
        std::vector<tSlot> stare = std::move(fSloty);
        Rezervuj(std::max<size_t>(stare.size(), 12));
        for (const tSlot &s : stare)
            if (s.obsazeno) (*this)[s.klic] = s.hodnota;
    }
    std::vector<tSlot> fSloty;
    size_t fMaska = 0, fPocet = 0;
};
struct tHash64 {
    size_t operator()(uint64_t k) const noexcept {
        k *= 0x9E3779B97F4A7C15ull;
        return size_t(k ^ (k >> 31));
    }
};

// A uniform grid over the points' box. The points' cells are filled once and stored
// contiguously; the edges' cells grow during the run as chains in one shared pool.
class tMrizka {
public:
    void Priprav(double x1, double y1, double x2, double y2, size_t pocet) {
        fX = x1;
        fY = y1;
        const double w = std::max(x2 - x1, 1e-9), h = std::max(y2 - y1, 1e-9);
        double krok = std::sqrt(w * h / double(std::max<size_t>(pocet, 1)));
        if (!(krok > 0)) krok = std::max(w, h);
        // At most about four cells per point and 4096 along a side.
        krok = std::max({krok, w / 4096, h / 4096});
        fKrok = krok;
        // Ranges too wide for the arithmetic (a damaged file) give a single cell.
        const auto bunek = [](double v) { return v >= 0 && v < 4096 ? int(v) + 1 : (v >= 4096 ? 4097 : 1); };
        fNx = bunek(w / krok);
        fNy = bunek(h / krok);
    }
    // A cell index kept within the grid; a coordinate that is not a number gives cell 0.
    static int Bunka1D(double v, int n) {
        if (!(v >= 0)) return 0;
        if (v >= n - 1) return n - 1;
        return int(v);
    }
    int CX(double x) const { return Bunka1D((x - fX) / fKrok, fNx); }
    int CY(double y) const { return Bunka1D((y - fY) / fKrok, fNy); }
    int Index(int cx, int cy) const { return cy * fNx + cx; }
    int PocetBunek() const { return fNx * fNy; }

    // Calls f(cell) for every cell that the segment touches, starting at the end (x1, y1);
    // stops when f returns true. The cells are found column by column with a small margin, so
    // a point of the segment on a cell border is never missed.
    template <typename F> bool ProjdiUsecku(double x1, double y1, double x2, double y2, F &&f) {
        const double eps = fKrok * 1e-7;
        const int c1 = CX(x1 - (x2 >= x1 ? eps : -eps)), c2 = CX(x2 + (x2 >= x1 ? eps : -eps));
        const int krokX = c2 >= c1 ? 1 : -1;
        const double dx = x2 - x1;
        for (int cx = c1;; cx += krokX) {
            // The part of the segment within this column (plus the margin).
            const double l = fX + cx * fKrok - eps, r = fX + (cx + 1) * fKrok + eps;
            double ya, yb;
            if (std::fabs(dx) < 1e-300) {
                ya = y1;
                yb = y2;
            } else {
                double ta = (l - x1) / dx, tb = (r - x1) / dx;
                if (ta > tb) std::swap(ta, tb);
                ta = std::clamp(ta, 0.0, 1.0);
                tb = std::clamp(tb, 0.0, 1.0);
                ya = y1 + (y2 - y1) * ta;
                yb = y1 + (y2 - y1) * tb;
            }
            int r1 = CY(std::min(ya, yb) - eps), r2 = CY(std::max(ya, yb) + eps);
            if (y2 < y1) {
                for (int cy = r2; cy >= r1; --cy)
                    if (f(Index(cx, cy))) return true;
            } else {
                for (int cy = r1; cy <= r2; ++cy)
                    if (f(Index(cx, cy))) return true;
            }
            if (cx == c2) break;
        }
        return false;
    }

private:
    double fX = 0, fY = 0, fKrok = 1;
    int fNx = 1, fNy = 1;
};

class tBeh {
public:
    tBeh(const tVstup &v, const std::atomic<bool> *zrusit, std::atomic<int> *pocitadlo)
        : fV(v), fB(v.body), fZrusit(zrusit), fPocitadlo(pocitadlo) {}

    tVysledek Proved();

private:
    // An edge with the triangles on its side: where every triangle's sides are edges and no
    // two edges join the same points, an edge's own slots answer for the pair of its ends.
    struct tH {
        int32_t a, b;
        int32_t t[2] = {-1, -1};  // the first two triangles on the side, in the order made
        int32_t nTroj = 0;        // all of them
    };
    struct tSmer {
        double uhel;
        int32_t hrana;
        int32_t druhy;  // the edge's other end, kept here to spare a lookup of the edge
    };
    // The direction of the edge h from its end p.
    tSmer NovySmer(int32_t p, int32_t h) const {
        const int32_t q = Druhy(h, p);
        const double dx = fB[size_t(q)].x - fB[size_t(p)].x, dy = fB[size_t(q)].y - fB[size_t(p)].y;
        return {Vzorce::UhelVektoru(dx, dy), h, q};
    }
    // A point's fan: its directions in one block of the shared store, which moves to a block
    // twice the size at the store's end when it fills.
    struct tBlok {
        int32_t od = 0, n = 0, kap = 0;
        // Known to run by descending direction with no direction that is not a number, as
        // every fan does once the run has added to it.
        bool serazeny = false;
    };
    struct tVejirBodu {
        const tSmer *z;
        int32_t n;
        const tSmer *begin() const { return z; }
        const tSmer *end() const { return z + n; }
        size_t size() const { return size_t(n); }
        const tSmer &operator[](size_t i) const { return z[i]; }
    };
    tVejirBodu Smery(int32_t p) const {
        const tBlok &b = fBloky[size_t(p)];
        return {fSmeryPole.data() + b.od, b.n};
    }
    void PridejSmer(int32_t p, const tSmer &s);
    // The three sides of a loop that closes a triangle.
    struct tUzaver {
        int32_t r = -1;
        int32_t e = -1, f = -1, g = -1;  // p-q, q-r, r-p
    };
    struct tStrana {
        int32_t t[2] = {-1, -1};
        int32_t n = 0;
    };
    // 16 bytes, so that the work list's heap moves little: the order of adding needs no more
    // than 32 bits, as every edge is added once with its own number.
    struct tPolozkaPrace {
        double delka2;
        uint32_t poradi;
        int32_t hrana;
        bool operator>(const tPolozkaPrace &o) const {
            return delka2 > o.delka2 || (delka2 == o.delka2 && poradi > o.poradi);
        }
    };
    struct tUzel {
        double x1, y1, x2, y2, z1, z2;
        // An inner node's split: the left child's points have the coordinate at most rez,
        // the right child's at least rez.
        double rez = 0;
        bool poX = true;
        int32_t vlevo = -1, vpravo = -1, od = 0, po = 0;
        // Widens the box to hold another box (a point is a box of no size).
        void Rozsir(double ax1, double ay1, double az1, double ax2, double ay2, double az2) {
            x1 = std::min(x1, ax1);
            x2 = std::max(x2, ax2);
            y1 = std::min(y1, ay1);
            y2 = std::max(y2, ay2);
            z1 = std::min(z1, az1);
            z2 = std::max(z2, az2);
        }
    };
    // A node or a candidate in the search; on equal keys nodes come first, then candidates
    // by index, which is the order of the candidate list. An opened leaf waits as one entry:
    // its candidates sorted by that order, the entry standing for the first one not yet
    // taken, so that the search orders only what it may reach.
    struct tHledani {
        double klic;
        int64_t poradi;  // the kind (0 node, 1 candidate) above the id
        int32_t dalsi = 0, konec = 0;  // a leaf's sorted candidates still waiting in fBeh
        tHledani(double k, int32_t druh, int32_t id) : klic(k), poradi((int64_t(druh) << 32) | uint32_t(id)) {}
        int32_t Id() const { return int32_t(uint32_t(poradi)); }
        bool JeUzel() const { return (poradi >> 32) == 0; }
        bool operator>(const tHledani &o) const { return klic > o.klic || (klic == o.klic && poradi > o.poradi); }
    };
    struct tCekajici {
        double klic;
        int32_t index;   // the candidate index
        int32_t pozice;  // its place in fStromBody
        bool operator>(const tCekajici &o) const { return klic > o.klic || (klic == o.klic && index > o.index); }
    };
    // An edge seen from an end of the edge being extended: every candidate beyond it, in the
    // cone through it, is joined to that end only across the edge.
    struct tStin {
        double px, py;    // the end
        double ax, ay, bx, by;  // the edge
        double delka;     // its length
        double dKonce;    // the end's distance from the edge's line
        double nx, ny, c; // the line, unit normal pointing to the end's side
        double ax0, ay0, bx0, by0;  // the edge's ends relative to the end
        double zn;        // the cone's orientation, +1 or -1
        double S;         // the largest coordinate involved, at least 1
    };
    // A binary heap with the smallest entry on top, which can replace its top in one pass.
    void Vloz(const tHledani &x);
    void NahradVrchol(const tHledani &x);
    void OdeberVrchol();

    // The squared plan length, computed when needed: the edges stay small.
    double Delka2(int32_t h) const {
        const tBod &a = fB[size_t(fH[size_t(h)].a)], &b = fB[size_t(fH[size_t(h)].b)];
        return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    }
    int32_t Druhy(int32_t h, int32_t p) const { return fH[size_t(h)].a == p ? fH[size_t(h)].b : fH[size_t(h)].a; }
    int32_t HranaMezi(int32_t p, int32_t q) const;
    // The edge after h in p's fan, cyclically; -1 when h is not there or has no other edge.
    int32_t Nasledujici(int32_t p, int32_t h) const;
    void PridejKBodu(int32_t p, int32_t h, double uhel);
    tUzaver Uzavren(int32_t p, int32_t q) const;
    bool Existuje(int32_t h, int32_t p, int32_t q, int32_t r) const;
    bool Prazdny(int32_t p, int32_t q, int32_t r);
    void NovyTroj(int32_t p, int32_t q, int32_t r, const int32_t strany[3]);
    bool ZkontrolujVstup();
    void Dopln(int32_t h);
    uint8_t Spocitej(int32_t h) const;
    // The edge p -> q, whose direction from p is smer.
    int32_t NovaHrana(int32_t p, int32_t q, double smer);
    void RegistrujHranu(int32_t h);
    // Whether the segment p -> q crosses the edge that closes the fan sector at q in the
    // direction of p (where the network is dense, the edge that crosses it most often); the
    // edge is left in vyzkousena, -1 when there is none. q is the end konec (0 or 1) of the
    // edge being extended.
    bool ProtinaSektor(int32_t p, int32_t q, int konec, int32_t &vyzkousena);
    // Whether any other edge crosses the segment p -> q.
    bool ProtinaOstatni(int32_t p, int32_t q, int konec, int32_t vyzkousena);
    // The direction from the end konec (the point q) of the edge being extended to the
    // candidate c: the crossing tests and the new edge's fan share it, so it is computed once
    // per candidate.
    double SmerKandidata(int konec, int32_t c, int32_t q) {
        if (!fSmerZnam[konec]) {
            const tBod &C = fB[size_t(c)], &Q = fB[size_t(q)];
            fSmerKandidata[konec] = Vzorce::UhelVektoru(C.x - Q.x, C.y - Q.y);
            fSmerZnam[konec] = true;
        }
        return fSmerKandidata[konec];
    }
    // An edge as the crossing test reads it: its ends' indices and coordinates in one place.
    struct tZaznamHrany {
        double ax, ay, bx, by;
        int32_t hrana, a, b;
    };
    tZaznamHrany Zaznam(int32_t h) const {
        const tH &e = fH[size_t(h)];
        const tBod &A = fB[size_t(e.a)], &B = fB[size_t(e.b)];
        return {A.x, A.y, B.x, B.y, h, e.a, e.b};
    }
    // The segment whose crossings are sought, with what the quick tests need of it.
    struct tUsecka {
        const tBod &P, &Q;
        int32_t p, q;           // their point indices
        double dx, dy, delka1;  // Q - P and |dx| + |dy|
        double dMax;            // max(|dx|, |dy|)
        double S;               // the run's largest coordinate, at least 1
        double chybaO;          // the rounding of a side test against the segment
        // The products of S in the error bounds, computed once as the bounds group them.
        double S1, S2, S4, S8;  // 1e-14 S, 1e-14 S S, 4e-14 S S, 8e-14 S
        tUsecka(const tBod &P_, const tBod &Q_, int32_t p_, int32_t q_, double s)
            : P(P_), Q(Q_), p(p_), q(q_), dx(Q_.x - P_.x), dy(Q_.y - P_.y), delka1(std::fabs(dx) + std::fabs(dy)),
              dMax(std::max(std::fabs(dx), std::fabs(dy))), S(s), chybaO(1e-14 * s * delka1), S1(1e-14 * s),
              S2(1e-14 * s * s), S4(4e-14 * s * s), S8(8e-14 * s) {}
    };
    // Whether the quick tests settle that the edge does not cross the segment; where they do
    // not, only the full test (KrizujeHrana) decides.
    static bool JisteNekrizuje(const tZaznamHrany &e, const tUsecka &u);
    bool KrizujeHrana(const tZaznamHrany &e, const tUsecka &u) const;
    // Stamps the whole fan at k, an end of the segment whose other end is m, when none of its
    // edges can cross the segment; smer is the segment's direction.
    void ProverVejir(int32_t k, int32_t m, double smer, const tUsecka &u);
    // A direction from a fan's point, with what the edge-angle rule needs of it.
    struct tCil {
        double ux, uy, du2;  // the length itself only where the squared cosine cannot decide
        bool bezpecne;  // du2 within the range where the squared cosine is exact enough
        tCil(const tBod &P, const tBod &C)
            : ux(C.x - P.x), uy(C.y - P.y), du2(ux * ux + uy * uy),
              bezpecne(du2 > 1e-100 && du2 < 1e100) {}
    };
    bool Blizko(const tCil &u, double vx, double vy) const;
    bool MaBlizkouHranu(int32_t p, int32_t ignorovana, int32_t cil) const;
    bool MaBlizkouHranu(int32_t p, int32_t ignorovana1, int32_t cil1, int32_t ignorovana2, int32_t cil2) const;
    int32_t Postav(int32_t od, int32_t po);
    double MezUzlu(const tUzel &u, const tBod &p1, const tBod &p2, double z0) const;
    // Adds the shadow that the edge e casts from the point p.
    void PridejStin(int32_t p, int32_t e);
    static bool SestavStin(const tBod &P, const tBod &A, const tBod &B, tStin &s);
    bool VeStinu(const tUzel &u);
    // The fan around an end of the edge being extended, cut into the sectors between its
    // neighbouring edges. A candidate inside a sector closed by an edge between its two
    // neighbours and beyond that edge is joined to the end only across it; one close to a
    // neighbouring edge breaks the edge-angle rule there.
    struct tSektor {
        double smer;     // the pseudo-angle of the sector's first edge
        bool uzavren;    // closed by an edge whose shadow is usable
        tStin stin;
    };
    struct tOtevreny {
        double ax, ay, bx, by;  // the sector's edges, counter-clockwise from a to b
        bool uzky;              // narrower than a straight angle
    };
    struct tVejir {
        bool pouzitelny = false;
        double px = 0, py = 0;
        std::vector<tSektor> sektory;  // by ascending pseudo-angle, counter-clockwise
        std::vector<tOtevreny> otevrene;
    };
    void PripravVejir(tVejir &v, int32_t p);
    bool ZaVejirem(const tVejir &v, double x1, double y1, double x2, double y2) const;
    // Whether the fan at either end of the edge being extended hides the box. The fan that
    // hid the last box is asked first: boxes taken one after another lie mostly behind the
    // same fan.
    bool ZaVejiri(double x1, double y1, double x2, double y2) {
        if (ZaVejirem(fVejire[fPosledniVejir], x1, y1, x2, y2)) return true;
        if (!ZaVejirem(fVejire[1 - fPosledniVejir], x1, y1, x2, y2)) return false;
        fPosledniVejir = 1 - fPosledniVejir;
        return true;
    }
    bool ZaVejiri(const tBod &b) { return ZaVejiri(b.x, b.y, b.x, b.y); }
    double OkrajHrany(const tStin &s, double S, double dMax) const;
    bool Zpracuj(int32_t h);

    const tVstup &fV;
    const std::vector<tBod> &fB;
    const std::atomic<bool> *fZrusit;
    std::atomic<int> *fPocitadlo;

    double fQ = 0, fQRad = 0, fCosQ = 1;
    // The sine and cosine of the minimum angle and the cosine of its complement, as the
    // candidates' angle tests read them.
    double fSinAlfa = 0, fCosAlfa = 1, fCosDoplnku = -1;
    // The directions between the candidate being tested and each end of the edge, once known.
    double fSmerKandidata[2] = {0, 0};
    bool fSmerZnam[2] = {false, false};
    double fSMax = 1;  // the largest coordinate of any point, at least 1
    // Whether every key of the search is a number: then the entries are in a strict order and
    // the search takes them in the same order however its heap is arranged. Only contour mode
    // with a height that is not a number or beyond 1e300 can divide an infinite distance by an
    // infinite divisor.
    bool fKliceCisla = true;
    double fCos2Dole = 0, fCos2Nahore = 1;  // (cos q -+ 2e-9) squared
    std::vector<tH> fH;
    std::vector<uint8_t> fSousedi;
    std::vector<tSmer> fSmeryPole;
    std::vector<tBlok> fBloky;
    std::vector<tTroj> fT;
    // Input that breaks the edges' invariants (an edge twice, a fan that misses an edge or
    // lists one twice, a triangle with a side that is no edge or with a repeated vertex)
    // keeps the triangles of a pair and the triangles made in tables by their vertices.
    bool fNepravidelny = false;
    tTabulka<tKlic3, uint8_t, tHash3> fExistuje;
    tTabulka<uint64_t, tStrana, tHash64> fStrany;
    std::priority_queue<tPolozkaPrace, std::vector<tPolozkaPrace>, std::greater<>> fPrace;
    uint32_t fPoradi = 0;
    std::vector<int32_t> fKandidati;  // candidate index -> point index
    // The candidates' points copied in tree order, so that a leaf reads one block of memory.
    struct tKandidat {
        tBod bod;
        int32_t index;  // the candidate index, which breaks ties of the score
    };
    std::vector<tKandidat> fStromBody;
    std::vector<int32_t> fPoradiStromu;  // the tree's order of fStromBody while it is built
    std::vector<tUzel> fUzly;
    std::vector<tHledani> fHalda;
    // The path from the root to the leaf of the edge's midpoint, and per depth j >= 1 the
    // bound of everything outside the path's node at that depth (fMezeCesty[j - 1]).
    std::vector<int32_t> fCesta;
    std::vector<double> fMezeCesty;
    std::vector<tCekajici> fBeh;
    std::vector<tStin> fStiny;
    tVejir fVejire[2];
    // Per end of the edge being extended and per sector of its fan (by the index of the
    // sector's second edge), the edge that closes the sector, -1 for none, -2 not yet known:
    // the fans stay as they are until a candidate is accepted.
    std::vector<int32_t> fHranySektoru[2];
    int32_t fKrizujici = -1;  // the edge that the last crossing test found
    size_t fPosledniStin = 0;
    int fPosledniVejir = 0;
    tMrizka fMrizkaBodu, fMrizkaHran;
    std::vector<int32_t> fZacatkyBodu, fBodyBunek;  // cell c holds fBodyBunek[fZacatkyBodu[c] ..]
    struct tClanek {
        int32_t hrana, dalsi;
    };
    std::vector<int32_t> fHlavyHran;  // per cell, the first link or -1
    std::vector<tClanek> fClanky;  // the first fPocetClanku are in use
    size_t fPocetClanku = 0;
    std::vector<uint32_t> fRazitko;
    // Per point, the shortest of its edges by the larger coordinate difference; -1 once one of
    // them has an end without a position.
    std::vector<double> fNejkratsi;
    uint32_t fAktRazitko = 0;
    tVysledek fVysledek;
};

int32_t tBeh::HranaMezi(int32_t p, int32_t q) const {
    for (const tSmer &s : Smery(p))
        if (s.druhy == q) return s.hrana;
    return -1;
}

int32_t tBeh::Nasledujici(int32_t p, int32_t h) const {
    const tVejirBodu l = Smery(p);
    if (h < 0 || l.n < 2) return -1;
    for (int32_t i = 0; i < l.n; ++i)
        if (l.z[i].hrana == h) return l.z[i + 1 == l.n ? 0 : i + 1].hrana;
    return -1;
}

void tBeh::PridejKBodu(int32_t p, int32_t h, double uhel) {
    const tSmer novy{uhel, h, Druhy(h, p)};
    // The whole list is sorted again, as the point's own list is: descending by direction,
    // equal directions in their order. A list already in that order (the usual case) takes
    // the new edge after its equals; an unsorted one, or a direction that is not a number,
    // goes through the full stable sort.
    const tVejirBodu stary = Smery(p);
    bool serazeny = !std::isnan(novy.uhel);
    if (!fBloky[size_t(p)].serazeny)
        for (size_t i = 0; serazeny && i < stary.size(); ++i)
            serazeny = i + 1 < stary.size() ? stary[i].uhel >= stary[i + 1].uhel : !std::isnan(stary[i].uhel);
    PridejSmer(p, novy);
    tBlok &b = fBloky[size_t(p)];
    tSmer *const l = fSmeryPole.data() + b.od;
    const int32_t n = b.n;
    const auto vetsi = [](const tSmer &x, const tSmer &y) { return x.uhel > y.uhel; };
    if (serazeny) {
        tSmer *const kam = std::upper_bound(l, l + n - 1, novy, vetsi);
        std::move_backward(kam, l + n - 1, l + n);
        *kam = novy;
        b.serazeny = true;
        return;
    }
    std::stable_sort(l, l + n, vetsi);
}

// Appends a direction to the point's block, moving the block when it is full.
void tBeh::PridejSmer(int32_t p, const tSmer &s) {
    tBlok &b = fBloky[size_t(p)];
    if (b.n == b.kap) {
        // Most points end with about six edges: a first block of eight seldom moves.
        const int32_t kap = b.kap > 0 ? 2 * b.kap : 8;
        const size_t od = fSmeryPole.size();
        fSmeryPole.resize(od + size_t(kap));
        std::copy_n(fSmeryPole.begin() + b.od, b.n, fSmeryPole.begin() + ptrdiff_t(od));
        b.od = int32_t(od);
        b.kap = kap;
    }
    fSmeryPole[size_t(b.od + b.n)] = s;
    ++b.n;
    b.serazeny = false;
}

tBeh::tUzaver tBeh::Uzavren(int32_t p, int32_t q) const {
    // The first direction of q towards p is also the first place of its edge: every entry
    // of an edge in q's fan names the same other end, so the next direction holds the next
    // edge f with its other end r.
    const tVejirBodu l = Smery(q);
    int32_t i = 0;
    while (i < l.n && l.z[i].druhy != p) ++i;
    if (i == l.n || l.n < 2) return {};
    const int32_t e = l.z[i].hrana;
    const tSmer &dalsi = l.z[i + 1 == l.n ? 0 : i + 1];
    const int32_t f = dalsi.hrana, r = dalsi.druhy;
    const int32_t g = Nasledujici(r, f);
    if (g == -1) return {};
    if (Nasledujici(p, g) != e) return {};
    const tBod &P = fB[size_t(p)], &Q = fB[size_t(q)], &R = fB[size_t(r)];
    if (!(Vzorce::OrientovanaVzdalenostOdPrimky({R.x, R.y}, {P.x, P.y}, {Q.x, Q.y}) > 0)) return {};
    return {r, e, f, g};
}

bool tBeh::Prazdny(int32_t p, int32_t q, int32_t r) {
    const tBod &P = fB[size_t(p)], &Q = fB[size_t(q)], &R = fB[size_t(r)];
    // The sides' lines, made once as the point-in-triangle test makes them for every point.
    const tPrimkaD s1 = Vzorce::PrimkaZeDvouBodu({P.x, P.y}, {Q.x, Q.y});
    const tPrimkaD s2 = Vzorce::PrimkaZeDvouBodu({Q.x, Q.y}, {R.x, R.y});
    const tPrimkaD s3 = Vzorce::PrimkaZeDvouBodu({R.x, R.y}, {P.x, P.y});
    const int x1 = fMrizkaBodu.CX(std::min({P.x, Q.x, R.x})), x2 = fMrizkaBodu.CX(std::max({P.x, Q.x, R.x}));
    const int y1 = fMrizkaBodu.CY(std::min({P.y, Q.y, R.y})), y2 = fMrizkaBodu.CY(std::max({P.y, Q.y, R.y}));
    for (int cy = y1; cy <= y2; ++cy)
        for (int cx = x1; cx <= x2; ++cx)
            for (int32_t j = fZacatkyBodu[size_t(fMrizkaBodu.Index(cx, cy))],
                         k = fZacatkyBodu[size_t(fMrizkaBodu.Index(cx, cy)) + 1];
                 j < k; ++j) {
                const int32_t i = fBodyBunek[size_t(j)];
                if (i == p || i == q || i == r) continue;
                const tBod &b = fB[size_t(i)];
                const ::tBod B{b.x, b.y};
                if (Vzorce::OrientovanaVzdalenostOdPrimkyABC(B, s1) >= 0 &&
                    Vzorce::OrientovanaVzdalenostOdPrimkyABC(B, s2) >= 0 &&
                    Vzorce::OrientovanaVzdalenostOdPrimkyABC(B, s3) >= 0)
                    return false;
            }
    return true;
}

// The triangle p, q, r with its sides, the edges p-q, q-r and r-p.
void tBeh::NovyTroj(int32_t p, int32_t q, int32_t r, const int32_t strany[3]) {
    const int32_t t = int32_t(fT.size());
    fT.push_back({p, q, r});
    if (fNepravidelny) {
        fExistuje[Klic3(p, q, r)] = 1;
        for (uint64_t k : {KlicDvojice(p, q), KlicDvojice(q, r), KlicDvojice(r, p)}) {
            tStrana &s = fStrany[k];
            if (s.n < 2) s.t[s.n] = t;
            ++s.n;
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            tH &e = fH[size_t(strany[i])];
            if (e.nTroj < 2) e.t[e.nTroj] = t;
            ++e.nTroj;
        }
    }
    fVysledek.udalosti.push_back({true, p, q, r});
}

// Whether a triangle with the vertices p, q (the ends of the edge h) and r exists. Every
// triangle with two of its vertices at an edge's ends lies on that edge's side, and an edge
// the run has just made has at most the two triangles it closed itself.
bool tBeh::Existuje(int32_t h, int32_t p, int32_t q, int32_t r) const {
    if (fNepravidelny) return fExistuje.Najdi(Klic3(p, q, r)) != nullptr;
    const tH &e = fH[size_t(h)];
    for (int32_t i = 0; i < e.nTroj && i < 2; ++i) {
        const tTroj &t = fT[size_t(e.t[i])];
        if (t.a == r || t.b == r || t.c == r) return true;
    }
    return false;
}

void tBeh::Dopln(int32_t h) {
    const int32_t b1 = fH[size_t(h)].a, b2 = fH[size_t(h)].b;
    const tUzaver r = Uzavren(b1, b2);
    if (r.r != -1 && !Existuje(h, b1, b2, r.r) && Prazdny(b1, b2, r.r)) {
        const int32_t strany[3] = {r.e, r.f, r.g};
        NovyTroj(b1, b2, r.r, strany);
    }
    const tUzaver s = Uzavren(b2, b1);
    if (s.r != -1 && !Existuje(h, b1, b2, s.r) && Prazdny(b2, b1, s.r)) {
        const int32_t strany[3] = {s.e, s.f, s.g};
        NovyTroj(b2, b1, s.r, strany);
    }
}

uint8_t tBeh::Spocitej(int32_t h) const {
    const int32_t b1 = fH[size_t(h)].a, b2 = fH[size_t(h)].b;
    int32_t n, t0;
    if (fNepravidelny) {
        if (b1 == b2) return 0;
        const tStrana *strana = fStrany.Najdi(KlicDvojice(b1, b2));
        if (!strana) return 0;
        n = std::min(strana->n, 2);
        t0 = strana->t[0];
    } else {
        n = std::min(fH[size_t(h)].nTroj, 2);
        t0 = fH[size_t(h)].t[0];
    }
    uint8_t v = uint8_t(n);
    if (n == 1) {
        const tTroj &t = fT[size_t(t0)];
        if ((b1 == t.a && b2 == t.c) || (b1 == t.b && b2 == t.a) || (b1 == t.c && b2 == t.b)) v |= kSousediProtiSmeru;
    }
    return v;
}

void tBeh::RegistrujHranu(int32_t h) {
    const tZaznamHrany z = Zaznam(h);
    const double dx = std::fabs(z.bx - z.ax), dy = std::fabs(z.by - z.ay);
    const double inf = std::numeric_limits<double>::infinity();
    const double delka = dx < inf && dy < inf ? std::max(dx, dy) : -1;
    for (const int32_t k : {z.a, z.b}) fNejkratsi[size_t(k)] = std::min(fNejkratsi[size_t(k)], delka);
    // The links' store is sized for the usual network, so that adding a link is a plain write
    // and the step is small enough to be inlined into the walk.
    fMrizkaHran.ProjdiUsecku(z.ax, z.ay, z.bx, z.by, [&](int bunka) {
        int32_t &hlava = fHlavyHran[size_t(bunka)];
        if (hlava == -1 || fClanky[size_t(hlava)].hrana != h) {
            if (fPocetClanku == fClanky.size()) fClanky.resize(2 * fPocetClanku + 64);
            fClanky[fPocetClanku] = {h, hlava};
            hlava = int32_t(fPocetClanku++);
        }
        return false;
    });
}

// The edge p -> q, whose direction from p is smer.
int32_t tBeh::NovaHrana(int32_t p, int32_t q, double smer) {
    const int32_t h = int32_t(fH.size());
    fH.push_back({p, q});
    fSousedi.push_back(0);
    fRazitko.push_back(0);
    fVysledek.udalosti.push_back({false, p, q, 0});
    PridejKBodu(p, h, smer);
    PridejKBodu(q, h, NovySmer(q, h).uhel);
    RegistrujHranu(h);
    Dopln(h);
    return h;
}

inline bool tBeh::JisteNekrizuje(const tZaznamHrany &e, const tUsecka &us) {
    const double Px = us.P.x, Py = us.P.y;
    // Most edges near a segment lie wholly on one side of it. Where both ends are on one side
    // by more than the rounding of the full test can move its crossing point, that test would
    // find no crossing either.
    const double oA = us.dx * (e.ay - Py) - us.dy * (e.ax - Px), oB = us.dx * (e.by - Py) - us.dy * (e.bx - Px);
    if ((oA > 0 && oB > 0) || (oA < 0 && oB < 0)) {
        // The test is m / det > 1e-6 + 4 (chybaX + 1e-14 S) / lABMax with the error of the
        // crossing point chybaX = 1e-14 S^2 (lAB + delka1) / det + 1e-14 S, multiplied out so
        // that it needs no division; S is the run's largest coordinate.
        const double abx = std::fabs(e.bx - e.ax), aby = std::fabs(e.by - e.ay);
        const double lAB = abx + aby, lABMax = abx > aby ? abx : aby;
        const double fA = std::fabs(oA), fB_ = std::fabs(oB);
        const double m = (fA < fB_ ? fA : fB_) - us.chybaO;
        const double det = std::fabs(oA - oB) + us.chybaO;
        return m > 0 && m * lABMax > 1e-6 * det * lABMax + us.S4 * (lAB + us.delka1) + us.S8 * det;
    }
    if (oA == 0 || oB == 0) {
        if (e.a != us.p && e.a != us.q && e.b != us.p && e.b != us.q) return false;
        // The segment itself (an edge that exists already): the full test's two lines have
        // the same coefficients up to sign, so their determinant is exactly zero.
        if ((e.a == us.p && e.b == us.q) || (e.a == us.q && e.b == us.p)) return true;
        // An edge from an end of the segment (the fans at both ends, the most common case)
        // meets it only there: the crossing point comes out at that end, within the rounding,
        // so its parameter along the edge is 0 or 1 and the strict test fails. Only lines so
        // close to parallel that the rounding could move it are left to the full test.
        const double abx = std::fabs(e.bx - e.ax), aby = std::fabs(e.by - e.ay);
        const double lAB = abx + aby, lABMax = std::max(abx, aby);
        const double det = std::fabs(oA - oB) - us.chybaO;
        if (!(det > 0 && lABMax > 0)) return false;
        const double chybaX = us.S2 * (lAB + us.delka1) / det + us.S1;
        return 4 * (chybaX + us.S1) / lABMax < 1e-6;
    }
    // The ends lie on both sides of the segment's line: the same bound the other way round,
    // with the segment's ends against the edge's line, settles most of the rest (edges that
    // cross the line beyond an end of the segment). The full test treats its two segments
    // alike, so the bound holds with their parts swapped.
    const double abx = e.bx - e.ax, aby = e.by - e.ay;
    const double oP = abx * (Py - e.ay) - aby * (Px - e.ax), oQ = abx * (us.Q.y - e.ay) - aby * (us.Q.x - e.ax);
    if (!((oP > 0 && oQ > 0) || (oP < 0 && oQ < 0))) return false;
    const double lAB = std::fabs(abx) + std::fabs(aby);
    const double chybaO = us.S1 * lAB;
    const double fP = std::fabs(oP), fQ = std::fabs(oQ);
    const double m = (fP < fQ ? fP : fQ) - chybaO;
    const double det = std::fabs(oP - oQ) + chybaO;
    return m > 0 && m * us.dMax > 1e-6 * det * us.dMax + us.S4 * (us.delka1 + lAB) + us.S8 * det;
}

bool tBeh::KrizujeHrana(const tZaznamHrany &e, const tUsecka &us) const {
    if (JisteNekrizuje(e, us)) return false;
    ::tBod X;
    double u = 0, v = 0;
    if (!Vzorce::PrusecikUsecek({e.ax, e.ay}, {e.bx, e.by}, {us.P.x, us.P.y}, {us.Q.x, us.Q.y}, false, X, &u, &v))
        return false;
    return u > 1e-6 && u < 0.999999 && v > 1e-6 && v < 0.999999;
}

// Every edge of a fan passes through the cell of its centre, which the walk along a segment
// from that point passes through too, so the fans at both ends are the most of what the walk
// tests. An edge of the fan at k meets the segment at k, and the full test finds no crossing
// there unless the lines are nearly parallel: the quick test for an edge from an end of the
// segment, with the determinant bounded below by the segment's length, the edge's length and
// the sine of the angle between the two lines. That bound is weakest for the fan's shortest
// edge and the direction nearest to the segment's line, so one check of the directions clears
// the whole fan, which the walk then skips: skipping edges that cross nothing changes nothing
// of what it finds. The directions are the fans' own, within 1e-15 of the true ones. The edge
// between the segment's ends, if there is one, is the segment itself: the full test's lines
// have the same coefficients up to sign and a determinant of exactly zero. Only a run whose
// fans hold exactly each point's own edges (not a damaged input) knows the ends of every edge
// in a fan.
void tBeh::ProverVejir(int32_t k, int32_t m, double smer, const tUsecka &us) {
    const tVejirBodu l = Smery(k);
    if (l.size() == 0) return;
    // The quick test's bound 4 (S2 (lAB + delka1) / det + 2 S1) < 1e-6 lABMax with lAB at most
    // 2 lABMax and det at least dMax lABMax sin(fi), kept with twice the margin; sin(fi) is at
    // least 2 fi / pi.
    const double L = fNejkratsi[size_t(k)];
    const double zbytek = 1e-6 * L - 16 * us.S1;
    if (!(zbytek > 0) || !(us.dMax > 0)) return;
    const double sinMin = 8 * us.S2 * (2 * L + us.delka1) / (zbytek * us.dMax * L * 0.999);
    const double fiMin = sinMin * (M_PI / 2) * (1 + 1e-9) + 1e-12;
    if (!(fiMin < 0.5)) return;
    for (const tSmer &s : l) {
        if (s.druhy == m) continue;
        // The angle between the edge's line and the segment's.
        double d = std::fabs(s.uhel - smer);
        if (d > M_PI) d -= M_PI;
        if (!(d >= fiMin && M_PI - d >= fiMin)) return;
    }
    for (const tSmer &s : l) fRazitko[size_t(s.hrana)] = fAktRazitko;
}

// Whether an edge crosses the segment p -> q strictly inside both. q is an end of the edge
// being extended, where the network is dense: the edge that closes the fan sector at q in
// the direction of p is tried first, then the cells along the segment from q's end. The two
// parts are separate so that the first can run before the other tests of a candidate.
bool tBeh::ProtinaSektor(int32_t p, int32_t q, int konec, int32_t &vyzkousena) {
    vyzkousena = -1;
    const tVejirBodu l = Smery(q);
    const size_t n = l.size();
    if (n < 2) return false;
    const tBod &P = fB[size_t(p)], &Q = fB[size_t(q)];
    const double smer = SmerKandidata(konec, p, q);
    // The list runs by descending direction: the sector lies between the last edge not
    // below the direction and the next one, cyclically.
    size_t i = 0;
    while (i < n && l[i].uhel >= smer) ++i;
    const size_t a = i == 0 ? n - 1 : i - 1, b = i == n ? 0 : i;
    int32_t &e = fHranySektoru[konec][b];
    if (e == -2) e = HranaMezi(l[a].druhy, l[b].druhy);
    vyzkousena = e;
    if (vyzkousena == -1 || !KrizujeHrana(Zaznam(vyzkousena), tUsecka(P, Q, p, q, fSMax))) return false;
    fKrizujici = vyzkousena;
    return true;
}

bool tBeh::ProtinaOstatni(int32_t p, int32_t q, int konec, int32_t vyzkousena) {
    const tBod &P = fB[size_t(p)], &Q = fB[size_t(q)];
    const tUsecka us(P, Q, p, q, fSMax);
    if (++fAktRazitko == 0) {
        std::fill(fRazitko.begin(), fRazitko.end(), 0);
        fAktRazitko = 1;
    }
    if (!fNepravidelny && (Smery(q).size() > 0 || Smery(p).size() > 0)) {
        const double smer = SmerKandidata(konec, p, q);
        ProverVejir(q, p, smer, us);
        ProverVejir(p, q, smer, us);
    }
    // The edge tried already crosses nothing and is not tried again.
    if (vyzkousena != -1) fRazitko[size_t(vyzkousena)] = fAktRazitko;
    return fMrizkaHran.ProjdiUsecku(Q.x, Q.y, P.x, P.y, [&](int bunka) {
        for (int32_t j = fHlavyHran[size_t(bunka)]; j != -1; j = fClanky[size_t(j)].dalsi) {
            const int32_t h = fClanky[size_t(j)].hrana;
            if (fRazitko[size_t(h)] == fAktRazitko) continue;
            fRazitko[size_t(h)] = fAktRazitko;
            if (KrizujeHrana(Zaznam(h), us)) {
                fKrizujici = h;
                return true;
            }
        }
        return false;
    });
}

// Whether an edge in the direction v makes less than the minimum angle with the direction u.
// The cosine decides unless it is within a hair of the limit.
inline bool tBeh::Blizko(const tCil &u, double vx, double vy) const {
    const double skalar = u.ux * vx + u.uy * vy, dv2 = vx * vx + vy * vy;
    // The squared cosine, compared without a division, needs no roots; it decides only
    // where the cosine below would decide the same way with twice its margin to spare.
    if (u.bezpecne && dv2 > 1e-100 && dv2 < 1e100) {
        if (skalar <= 0) return false;
        const double s2 = skalar * skalar, d2 = u.du2 * dv2;
        if (s2 < fCos2Dole * d2) return false;
        if (s2 > fCos2Nahore * d2) return true;
    }
    const double c = skalar / (std::sqrt(u.du2) * std::sqrt(dv2));
    if (c < fCosQ - 1e-9) return false;
    if (c > fCosQ + 1e-9) return true;
    return Vzorce::UhelMeziVektory({u.ux, u.uy}, {vx, vy}) < fQRad;
}

// Whether an edge of p other than the ignored one makes less than the minimum angle with the
// direction to cil.
bool tBeh::MaBlizkouHranu(int32_t p, int32_t ignorovana, int32_t cil) const {
    const tBod &P = fB[size_t(p)];
    const tCil u(P, fB[size_t(cil)]);
    for (const tSmer &s : Smery(p)) {
        if (s.hrana == ignorovana) continue;
        const tBod &D = fB[size_t(s.druhy)];
        if (Blizko(u, D.x - P.x, D.y - P.y)) return true;
    }
    return false;
}

// The same for two directions from p, in one pass over its fan.
bool tBeh::MaBlizkouHranu(int32_t p, int32_t ignorovana1, int32_t cil1, int32_t ignorovana2, int32_t cil2) const {
    const tBod &P = fB[size_t(p)];
    const tCil u1(P, fB[size_t(cil1)]), u2(P, fB[size_t(cil2)]);
    for (const tSmer &s : Smery(p)) {
        const tBod &D = fB[size_t(s.druhy)];
        const double vx = D.x - P.x, vy = D.y - P.y;
        if ((s.hrana != ignorovana1 && Blizko(u1, vx, vy)) || (s.hrana != ignorovana2 && Blizko(u2, vx, vy)))
            return true;
    }
    return false;
}

// Builds the subtree over fPoradiStromu[od, po): its points are split at the median of the
// box's longer side, moving only indices; boxes are joined from the children's.
int32_t tBeh::Postav(int32_t od, int32_t po) {
    const int32_t id = int32_t(fUzly.size());
    fUzly.push_back({});
    tUzel u;
    u.od = od;
    u.po = po;
    if (po - od > 8) {
        // The split follows the longer side of the parent's box, passed down as the range of
        // the points' coordinates.
        double x1 = std::numeric_limits<double>::infinity(), x2 = -x1, y1 = x1, y2 = -x1;
        for (int32_t i = od; i < po; ++i) {
            const tBod &b = fStromBody[size_t(fPoradiStromu[size_t(i)])].bod;
            x1 = std::min(x1, b.x);
            x2 = std::max(x2, b.x);
            y1 = std::min(y1, b.y);
            y2 = std::max(y2, b.y);
        }
        const bool poX = x2 - x1 >= y2 - y1;
        const int32_t m = (od + po) / 2;
        const auto &body = fStromBody;
        std::nth_element(fPoradiStromu.begin() + od, fPoradiStromu.begin() + m, fPoradiStromu.begin() + po,
                         [&body, poX](int32_t a, int32_t b) {
                             return poX ? body[size_t(a)].bod.x < body[size_t(b)].bod.x
                                        : body[size_t(a)].bod.y < body[size_t(b)].bod.y;
                         });
        const tBod &median = fStromBody[size_t(fPoradiStromu[size_t(m)])].bod;
        u.poX = poX;
        u.rez = poX ? median.x : median.y;
        u.vlevo = Postav(od, m);
        u.vpravo = Postav(m, po);
        const tUzel &l = fUzly[size_t(u.vlevo)], &r = fUzly[size_t(u.vpravo)];
        u.x1 = l.x1, u.y1 = l.y1, u.z1 = l.z1, u.x2 = l.x2, u.y2 = l.y2, u.z2 = l.z2;
        u.Rozsir(r.x1, r.y1, r.z1, r.x2, r.y2, r.z2);
    } else {
        u.x1 = u.y1 = u.z1 = std::numeric_limits<double>::infinity();
        u.x2 = u.y2 = u.z2 = -std::numeric_limits<double>::infinity();
        for (int32_t i = od; i < po; ++i) {
            const tBod &b = fStromBody[size_t(fPoradiStromu[size_t(i)])].bod;
            u.Rozsir(b.x, b.y, b.z, b.x, b.y, b.z);
        }
    }
    fUzly[size_t(id)] = u;
    return id;
}

// A lower bound of the score of every candidate in the node.
double tBeh::MezUzlu(const tUzel &u, const tBod &p1, const tBod &p2, double z0) const {
    const auto d2 = [&](const tBod &p) {
        const double dx = std::max({0.0, u.x1 - p.x, p.x - u.x2});
        const double dy = std::max({0.0, u.y1 - p.y, p.y - u.y2});
        return dx * dx + dy * dy;
    };
    const double a = d2(p1), b = d2(p2);
    double m = a > b ? a : b;
    if (fV.vrstevnice) {
        const double c = 10 * std::max(std::fabs(u.z1 - z0), std::fabs(u.z2 - z0));
        if (c > 1) m = m / c;
    }
    return m;
}

void tBeh::PridejStin(int32_t p, int32_t e) {
    tStin s;
    if (SestavStin(fB[size_t(p)], fB[size_t(fH[size_t(e)].a)], fB[size_t(fH[size_t(e)].b)], s)) fStiny.push_back(s);
}

bool tBeh::SestavStin(const tBod &P, const tBod &A, const tBod &B, tStin &s) {
    s.px = P.x;
    s.py = P.y;
    s.ax = A.x;
    s.ay = A.y;
    s.bx = B.x;
    s.by = B.y;
    s.delka = std::sqrt((B.x - A.x) * (B.x - A.x) + (B.y - A.y) * (B.y - A.y));
    if (!(s.delka >= 1e-3) || !(s.delka < 1e300)) return false;
    s.nx = -(B.y - A.y) / s.delka;
    s.ny = (B.x - A.x) / s.delka;
    s.c = -(s.nx * A.x + s.ny * A.y);
    s.dKonce = s.nx * P.x + s.ny * P.y + s.c;
    if (s.dKonce < 0) {
        s.nx = -s.nx;
        s.ny = -s.ny;
        s.c = -s.c;
        s.dKonce = -s.dKonce;
    }
    if (!(s.dKonce >= 1e-3)) return false;
    s.ax0 = A.x - P.x;
    s.ay0 = A.y - P.y;
    s.bx0 = B.x - P.x;
    s.by0 = B.y - P.y;
    s.zn = s.ax0 * s.by0 - s.ay0 * s.bx0 > 0 ? 1 : -1;
    s.S = std::max({1.0, std::fabs(P.x), std::fabs(P.y), std::fabs(A.x), std::fabs(A.y), std::fabs(B.x), std::fabs(B.y)});
    return true;
}

// Whether every candidate in the node is certain to be rejected because its segment to an end
// of the edge crosses one of the shadowing edges. The crossing test that decides each
// candidate works in floating point with its own tolerances; a node is skipped only when its
// whole box lies inside the cone with a margin that covers the rounding of that test, so
// skipping it changes nothing in the result.
bool tBeh::VeStinu(const tUzel &u) {
    const double kx[4] = {u.x1, u.x2, u.x1, u.x2}, ky[4] = {u.y1, u.y1, u.y2, u.y2};
    const size_t n = fStiny.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (fPosledniStin + k) % n;
        const tStin &s = fStiny[i];
        // Most edges shadow nothing of the node: a test without margins drops them cheaply.
        bool ok = true;
        for (int j = 0; j < 4 && ok; ++j) {
            const double dx = kx[j] - s.px, dy = ky[j] - s.py;
            ok = s.nx * kx[j] + s.ny * ky[j] + s.c < 0 && s.zn * (s.ax0 * dy - s.ay0 * dx) > 0 &&
                 s.zn * (dx * s.by0 - dy * s.bx0) > 0;
        }
        if (!ok) continue;
        const double S = std::max(std::max(s.S, std::max(std::fabs(u.x1), std::fabs(u.x2))),
                                  std::max(std::fabs(u.y1), std::fabs(u.y2)));
        const double abx = s.bx - s.ax, aby = s.by - s.ay;
        double d2Max = 0, detMin = std::numeric_limits<double>::infinity();
        int znamenko = 0;
        for (int j = 0; j < 4 && ok; ++j) {
            const double dx = kx[j] - s.px, dy = ky[j] - s.py;
            d2Max = std::max(d2Max, dx * dx + dy * dy);
            const double det = abx * dy - aby * dx;
            const int z = det > 0 ? 1 : (det < 0 ? -1 : 0);
            if (z == 0 || (znamenko != 0 && z != znamenko)) ok = false;
            znamenko = z;
            detMin = std::min(detMin, std::fabs(det));
        }
        const double dMax = std::sqrt(d2Max);
        if (!ok || !(detMin >= 2e-5 + 1e-14 * s.delka * dMax)) continue;
        // A bound of the error of the crossing point as the test computes it (line equations
        // through the origin lose digits far from it).
        const double chybaX = 1e-14 * S * S * (s.delka + dMax) / detMin + 1e-14 * S;
        const double t = 1e-4 + 4 * (chybaX + 1e-14 * S) / s.delka;
        if (!(t < 0.25)) continue;
        const double okraj = 1e-4 * dMax + 4 * chybaX + 1e-13 * S;
        if (!(s.dKonce >= okraj)) continue;
        // The cone from the end through the edge shortened by t at both ends.
        const double ax = s.ax + t * abx - s.px, ay = s.ay + t * aby - s.py;
        const double bx = s.bx - t * abx - s.px, by = s.by - t * aby - s.py;
        const double okrajKuzele = 1e-13 * S * (std::fabs(ax) + std::fabs(ay) + std::fabs(bx) + std::fabs(by) + 2 * dMax);
        for (int j = 0; j < 4 && ok; ++j) {
            const double dx = kx[j] - s.px, dy = ky[j] - s.py;
            ok = s.zn * (ax * dy - ay * dx) > okrajKuzele && s.zn * (dx * by - dy * bx) > okrajKuzele &&
                 s.nx * kx[j] + s.ny * ky[j] + s.c <= -okraj;
        }
        if (ok) {
            fPosledniStin = i;
            return true;
        }
    }
    return false;
}

// A pseudo-angle of a direction, 0 to 4 counter-clockwise from +x: it orders directions as
// their angles do without a trigonometric call. Not a number for a null vector.
static double PseudoUhel(double dx, double dy) {
    if (dy >= 0) return dx >= 0 ? dy / (dx + dy) : 1 + -dx / (dy - dx);
    return dx < 0 ? 2 + -dy / (-dx - dy) : 3 + dx / (dx - dy);
}

void tBeh::PripravVejir(tVejir &v, int32_t p) {
    v.pouzitelny = false;
    v.sektory.clear();
    v.otevrene.clear();
    const tVejirBodu l = Smery(p);
    if (l.size() < 2) return;
    const tBod &P = fB[size_t(p)];
    v.px = P.x;
    v.py = P.y;
    struct tPaprsek {
        double smer;
        int32_t soused;
    };
    tPaprsek paprsky[32];
    if (l.size() > 32) return;
    size_t m = 0;
    for (const tSmer &s : l) {
        const tBod &D = fB[size_t(s.druhy)];
        const double u = PseudoUhel(D.x - P.x, D.y - P.y);
        if (!(u >= 0 && u <= 4)) return;
        paprsky[m++] = {u, s.druhy};
    }
    std::sort(paprsky, paprsky + m, [](const tPaprsek &a, const tPaprsek &b) { return a.smer < b.smer; });
    // The sectors are filled in place: a shadow is too large to copy for nothing.
    v.sektory.resize(m);
    for (size_t i = 0; i < m; ++i) {
        const tPaprsek &a = paprsky[i], &b = paprsky[(i + 1) % m];
        tSektor &s = v.sektory[i];
        s.smer = a.smer;
        s.uzavren = false;
        const tBod &A = fB[size_t(a.soused)], &B = fB[size_t(b.soused)];
        const double ax = A.x - P.x, ay = A.y - P.y, bx = B.x - P.x, by = B.y - P.y;
        // Only a sector narrower than a straight angle lies within the cone of its edge; the
        // turn from the first edge to the second must be counter-clockwise beyond doubt.
        const double vektor = ax * by - ay * bx;
        if (vektor > 1e-12 * (ax * ax + ay * ay + bx * bx + by * by) && HranaMezi(a.soused, b.soused) != -1)
            s.uzavren = SestavStin(P, A, B, s.stin);
        if (!s.uzavren) v.otevrene.push_back({ax, ay, bx, by, vektor > 0});
    }
    v.pouzitelny = true;
}

// How far beyond the edge of the shadow s every point of a box must lie (the edge then cuts
// the segment from the point to the shadow's end strictly inside both, as the crossing test
// finds it, or the point is so close to one of the two edges at the end through the edge's
// ends that it breaks the edge-angle rule); below 0 when no margin will do. S is the box's
// largest coordinate, dMax its largest distance from the end. The margins are those of the
// single shadows.
double tBeh::OkrajHrany(const tStin &s, double S, double dMax) const {
    S = std::max(S, s.S);
    // Every point beyond the edge's line sees the edge's direction at a determinant of at
    // least the edge's length times the end's distance from the line.
    const double detMin = s.delka * s.dKonce;
    if (!(detMin >= 2e-5 + 1e-14 * s.delka * dMax)) return -1;
    const double chybaX = 1e-14 * S * S * (s.delka + dMax) / detMin + 1e-14 * S;
    const double t = 1e-4 + 4 * (chybaX + 1e-14 * S) / s.delka;
    if (!(t < 0.25)) return -1;
    // The part of the cone within t of the edge's ends is seen from the end under at most
    // t times the length over the end's distance: within half the minimum angle of an edge
    // at the end.
    if (!(t * s.delka <= 0.5 * fQRad * s.dKonce)) return -1;
    const double okraj = 1e-4 * dMax + 4 * chybaX + 1e-13 * S;
    if (!(s.dKonce >= okraj)) return -1;
    return okraj;
}

// Whether the fan at one end rejects every candidate in the box [x1, x2] x [y1, y2] (a point
// when both ranges are empty): the directions from the end to the box cross only closed
// sectors, and the part of the box within each one lies beyond its edge.
bool tBeh::ZaVejirem(const tVejir &v, double x1, double y1, double x2, double y2) const {
    if (!v.pouzitelny) return false;
    // Most boxes lie in front of an open sector (beside the edge where the network ends): the
    // box's centre there settles it without the corners' directions.
    const double sx = (x1 + x2) / 2 - v.px, sy = (y1 + y2) / 2 - v.py;
    for (const tOtevreny &o : v.otevrene) {
        const double a = o.ax * sy - o.ay * sx, b = sx * o.by - sy * o.bx;
        if (o.uzky ? (a > 0 && b > 0) : (a > 0 || b > 0)) return false;
    }
    const double eps = 1e-9;
    const bool bod = x1 == x2 && y1 == y2;
    const double kx[4] = {x1, x2, x1, x2}, ky[4] = {y1, y1, y2, y2};
    double rohy[4];  // the corners' directions
    double od, rozsah;
    if (bod) {
        // A single point: one direction.
        const double r = PseudoUhel(x1 - v.px, y1 - v.py);
        if (!(r >= 0 && r <= 4)) return false;
        od = r - eps;
        rozsah = 2 * eps;
    } else {
        for (int j = 0; j < 4; ++j) {
            rohy[j] = PseudoUhel(kx[j] - v.px, ky[j] - v.py);
            if (!(rohy[j] >= 0 && rohy[j] <= 4)) return false;
        }
        double r[4] = {rohy[0], rohy[1], rohy[2], rohy[3]};
        // Four values in five exchanges.
        const auto Poradi = [](double &a, double &b) {
            if (b < a) std::swap(a, b);
        };
        Poradi(r[0], r[1]);
        Poradi(r[2], r[3]);
        Poradi(r[0], r[2]);
        Poradi(r[1], r[3]);
        Poradi(r[1], r[2]);
        // The directions to the box fill the arc left by the largest gap between its corners.
        int k = 3;
        double mezera = r[0] + 4 - r[3];
        for (int j = 0; j < 3; ++j)
            if (r[j + 1] - r[j] > mezera) {
                mezera = r[j + 1] - r[j];
                k = j;
            }
        if (!(mezera > 2 + 1e-9)) return false;
        od = r[(k + 1) % 4] - eps;
        rozsah = 4 - mezera + 2 * eps;
    }
    // The sector holding the arc's start, then every sector starting within the arc. All of
    // them must be closed, which is known at once, before any is measured against the box.
    const size_t n = v.sektory.size();
    size_t prvni = 0;
    double nejdal = -1;
    uint32_t vOblouku = 0;
    for (size_t i = 0; i < n; ++i) {
        double d = v.sektory[i].smer - od;
        if (d < 0) d += 4;
        if (d > nejdal) {
            nejdal = d;
            prvni = i;
        }
        if (d <= rozsah) {
            if (!v.sektory[i].uzavren) return false;
            vOblouku |= uint32_t(1) << i;
        }
    }
    if (!v.sektory[prvni].uzavren) return false;
    const double S = std::max(std::max(1.0, std::max(std::fabs(x1), std::fabs(x2))),
                              std::max(std::fabs(y1), std::fabs(y2)));
    // The box's farthest corner from the end: the larger distance along each axis.
    const double dx = std::max(std::fabs(x1 - v.px), std::fabs(x2 - v.px));
    const double dy = std::max(std::fabs(y1 - v.py), std::fabs(y2 - v.py));
    const double dMax = std::sqrt(dx * dx + dy * dy);
    // The sectors within the arc: the first one, then those whose first edge lies within it.
    const uint32_t vnitrni = vOblouku & ~(uint32_t(1) << prvni);
    const uint32_t sektory = vnitrni | uint32_t(1) << prvni;
    double okraje[32];
    bool celyZa = true;
    for (uint32_t m = sektory; m != 0; m &= m - 1) {
        const size_t i = size_t(std::countr_zero(m));
        const tStin &s = v.sektory[i].stin;
        okraje[i] = OkrajHrany(s, S, dMax);
        if (!(okraje[i] >= 0)) return false;
        // The corner nearest to the end's side of the line decides for the whole box;
        // rounding may pick a neighbour whose value is within a hair of it, far below the
        // margin.
        if (celyZa) celyZa = s.nx * (s.nx > 0 ? x2 : x1) + s.ny * (s.ny > 0 ? y2 : y1) + s.c <= -okraje[i];
    }
    if (celyZa) return true;
    if (bod || vnitrni == 0) return false;
    // A box across several sectors, not beyond all their edges at once, may still have the
    // part within each sector beyond that sector's edge. Each part is convex: its corners are
    // the box's corners within the sector and the points where the sector's edges enter and
    // leave the box. A corner is measured against every sector it may lie in with a margin
    // far above the rounding of its direction, which needs it not too close to the end.
    for (int j = 0; j < 4; ++j)
        if (!(std::fabs(kx[j] - v.px) + std::fabs(ky[j] - v.py) >= 1e-8 * S)) return false;
    const double mez = 1e-6;
    for (uint32_t m = sektory; m != 0; m &= m - 1) {
        const size_t i = size_t(std::countr_zero(m));
        const tStin &s = v.sektory[i].stin;
        double sirka = v.sektory[(i + 1) % n].smer - v.sektory[i].smer;
        if (sirka < 0) sirka += 4;
        for (int j = 0; j < 4; ++j) {
            double d = rohy[j] - v.sektory[i].smer;
            if (d < -2) d += 4;
            if (d >= 2) d -= 4;
            if (d >= -mez && d <= sirka + mez && !(s.nx * kx[j] + s.ny * ky[j] + s.c <= -okraje[i])) return false;
        }
    }
    // An edge of the fan within the arc passes beyond its end point A into the sectors at
    // both sides of it; a point on it at the parameter u (A at 1) lies beyond either sector's
    // edge by (u - 1) times the end's distance from that edge. The part within the box starts
    // where the edge's line enters the box; the slack covers the rounding of that place.
    for (uint32_t m = vnitrni; m != 0; m &= m - 1) {
        const size_t i = size_t(std::countr_zero(m)), p = (i + n - 1) % n;
        if (!(sektory >> p & 1)) return false;
        const tStin &s = v.sektory[i].stin;
        const double ax = s.ax0, ay = s.ay0;
        double vstup = -std::numeric_limits<double>::infinity();
        if (ax != 0) vstup = std::max(vstup, ((ax > 0 ? x1 : x2) - v.px) / ax);
        if (ay != 0) vstup = std::max(vstup, ((ay > 0 ? y1 : y2) - v.py) / ay);
        if (!(vstup > 1)) return false;
        for (const size_t k : {i, p}) {
            const tStin &t = v.sektory[k].stin;
            const double rezerva = 1e-12 * (std::max(S, t.S) + t.dKonce) * (1 + vstup);
            if (!((vstup - 1) * t.dKonce >= okraje[k] + rezerva)) return false;
        }
    }
    return true;
}

void tBeh::Vloz(const tHledani &x) {
    size_t i = fHalda.size();
    fHalda.push_back(x);
    while (i > 0) {
        const size_t r = (i - 1) / 2;
        if (!(fHalda[r] > x)) break;
        fHalda[i] = fHalda[r];
        i = r;
    }
    fHalda[i] = x;
}

void tBeh::NahradVrchol(const tHledani &x) {
    const size_t n = fHalda.size();
    size_t i = 0;
    while (true) {
        size_t d = 2 * i + 1;
        if (d >= n) break;
        if (d + 1 < n && fHalda[d] > fHalda[d + 1]) ++d;
        if (!(x > fHalda[d])) break;
        fHalda[i] = fHalda[d];
        i = d;
    }
    fHalda[i] = x;
}

void tBeh::OdeberVrchol() {
    const tHledani posledni = fHalda.back();
    fHalda.pop_back();
    if (!fHalda.empty()) NahradVrchol(posledni);
}

// One pass of the loop over the edge h, which has at most one triangle. True when a
// candidate was accepted.
bool tBeh::Zpracuj(int32_t h) {
    const int32_t p1 = fH[size_t(h)].a, p2 = fH[size_t(h)].b;
    const tBod &P1 = fB[size_t(p1)], &P2 = fB[size_t(p2)];
    const double z0 = (P1.z + P2.z) / 2;
    // Every acceptable candidate sees the edge under at least the minimum angle: it lies in
    // one of the two discs of radius R through both ends whose arcs see the edge under that
    // angle. Nodes wholly outside both discs (with a margin for rounding) are skipped.
    const double hx = P2.x - P1.x, hy = P2.y - P1.y, h2 = Delka2(h);
    const double L = std::sqrt(h2);
    const double mx = (P1.x + P2.x) / 2, my = (P1.y + P2.y) / 2;
    const double R = L / (2 * fSinAlfa);
    const double nx = L > 0 ? -(P2.y - P1.y) / L : 0, ny = L > 0 ? (P2.x - P1.x) / L : 0;
    const double k = R * fCosAlfa;
    const double stredy[2][2] = {{mx + nx * k, my + ny * k}, {mx - nx * k, my - ny * k}};
    const double dosah = R * 1.001 + 1e-9 * (1 + L);
    // Whether the angle between two vectors keeps the minimum angle and its complement. The
    // cosine decides at once unless it is within a hair of a limit, where the angle itself
    // is compared as the rule states it.
    const double cosMax = fCosAlfa, cosMin = fCosDoplnku;
    // The squared cosine decides first, where the cosine would decide the same way with
    // twice its margin to spare; it needs no roots.
    const double c2Uvnitr = (cosMax - 2e-9) * (cosMax - 2e-9), c2Vne = (cosMax + 2e-9) * (cosMax + 2e-9);
    // The squared lengths and the scalar product come from the caller, which shares them
    // between the three corners of the triangle.
    const bool c2Pouzitelny = cosMax - 2e-9 > 0;
    const auto Bezpecna = [](double d2) { return d2 > 1e-100 && d2 < 1e100; };
    const auto VOkne = [&](double ux, double uy, double vx, double vy, double du2, double dv2, double skalar) {
        if (c2Pouzitelny && Bezpecna(du2) && Bezpecna(dv2)) {
            const double s2 = skalar * skalar, d2 = du2 * dv2;
            if (s2 < c2Uvnitr * d2) return true;
            if (s2 > c2Vne * d2) return false;
        }
        const double c = skalar / (std::sqrt(du2) * std::sqrt(dv2));
        if (c > cosMin + 1e-9 && c < cosMax - 1e-9) return true;
        if (c < cosMin - 1e-9 || c > cosMax + 1e-9) return false;
        const double u = PodilUhlu(Vzorce::UhelMeziVektory({ux, uy}, {vx, vy}));
        return u >= fQ && u <= 1 - fQ;
    };
    const auto mimo = [&](const tUzel &u) {
        for (const auto &c : stredy) {
            const double dx = std::max({0.0, u.x1 - c[0], c[0] - u.x2});
            const double dy = std::max({0.0, u.y1 - c[1], c[1] - u.y2});
            if (dx * dx + dy * dy <= dosah * dosah) return false;
        }
        return true;
    };

    // The shadows pay off only on edges that reject many candidates; an edge that finds its
    // point among the first few never needs them.
    bool stiny = false;
    int odmitnuto = 0;
    // The candidates waiting in fBeh below this place came from leaves opened before the
    // shadows were in use, so the fans have not sorted them yet.
    int32_t behBezStinu = 0;
    fHranySektoru[0].assign(Smery(p1).size(), -2);
    fHranySektoru[1].assign(Smery(p2).size(), -2);

    fHalda.clear();
    fBeh.clear();
    // Keys are ordered only when the edge's ends have a position.
    const bool konecne = std::isfinite(P1.x) && std::isfinite(P1.y) && std::isfinite(P2.x) && std::isfinite(P2.y);
    // An entry taken from the top mostly makes way for another one: where the order of the
    // entries does not depend on the heap's arrangement, the taken top waits in place and the
    // next entry replaces it in one pass. Otherwise every step is the plain one.
    const bool slucovat = konecne && fKliceCisla;
    bool vrcholVzat = false;
    const auto Vezmi = [&] {
        if (slucovat)
            vrcholVzat = true;
        else
            OdeberVrchol();
    };
    const auto Pridej = [&](const tHledani &y) {
        if (vrcholVzat) {
            NahradVrchol(y);
            vrcholVzat = false;
        } else {
            Vloz(y);
        }
    };
    // The search starts at the leaf that holds the edge's midpoint M, not at the root: what
    // lies beyond a split on the way down is at least that split's distance g from M, so its
    // score is at least g^2 + L^2 / 4 (in contour mode divided by the largest divisor any
    // point can have). The siblings along the path wait as one entry per level, keyed by
    // that bound, and are taken into the search only when the search reaches it.
    fCesta.clear();
    fMezeCesty.clear();
    if (!fUzly.empty()) {
        const double Mx = (P1.x + P2.x) / 2, My = (P1.y + P2.y) / 2;
        if (konecne && std::isfinite(Mx) && std::isfinite(My)) {
            const tUzel &koren = fUzly[0];
            double deleni = 1;
            if (fV.vrstevnice) deleni = std::max(1.0, 10 * std::max(std::fabs(koren.z1 - z0), std::fabs(koren.z2 - z0)) * (1 + 1e-12));
            const double delta = 1e-12 * std::max({1.0, std::fabs(Mx), std::fabs(My)});
            const double ctvrtina = Delka2(h) / 4;
            double g = std::numeric_limits<double>::infinity();
            int32_t id = 0;
            while (true) {
                fCesta.push_back(id);
                const tUzel &u = fUzly[size_t(id)];
                if (u.vlevo < 0) break;
                const double m = u.poX ? Mx : My;
                g = std::min(g, std::fabs(m - u.rez));
                const double d = std::max(0.0, g - delta);
                fMezeCesty.push_back((1 - 1e-9) * (d * d + ctvrtina) / deleni);
                id = m < u.rez ? u.vlevo : u.vpravo;
            }
            Vloz({MezUzlu(fUzly[size_t(id)], P1, P2, z0), 0, id});
            if (fCesta.size() > 1) Vloz({fMezeCesty.back(), 0, -int32_t(fCesta.size() - 1)});
        } else {
            Vloz({MezUzlu(fUzly[0], P1, P2, z0), 0, 0});
        }
    }
    while (true) {
        if (vrcholVzat) {
            OdeberVrchol();
            vrcholVzat = false;
        }
        if (fHalda.empty()) break;
        const tHledani x = fHalda.front();
        if (x.JeUzel() && x.Id() < 0) {
            // The sibling of the path's node at depth j, then the siblings above it.
            const size_t j = size_t(-x.Id());
            const tUzel &rodic = fUzly[size_t(fCesta[j - 1])];
            const int32_t sourozenec = rodic.vlevo == fCesta[j] ? rodic.vpravo : rodic.vlevo;
            Vezmi();
            Pridej({MezUzlu(fUzly[size_t(sourozenec)], P1, P2, z0), 0, sourozenec});
            if (j > 1) Pridej({fMezeCesty[j - 2], 0, -int32_t(j - 1)});
            continue;
        }
        if (x.JeUzel()) {
            Vezmi();
            // The nearer child is opened at once when nothing waiting comes before it: it
            // would be taken next anyway, and only candidates are ever tested, so the order
            // they come in stays the same.
            int32_t id = x.Id();
            while (true) {
                const tUzel &u = fUzly[size_t(id)];
                if (mimo(u) || (stiny && (ZaVejiri(u.x1, u.y1, u.x2, u.y2) || VeStinu(u))))
                    break;
                if (u.vlevo < 0) {
                    const size_t zacatek = fBeh.size();
                    for (int32_t i = u.od; i < u.po; ++i) {
                        const tKandidat &k = fStromBody[size_t(i)];
                        // A leaf that a fan only partly hides may still hold points that one
                        // of the two fans hides.
                        if (stiny && ZaVejiri(k.bod)) continue;
                        const tCekajici c{Skore(k.bod, P1, P2, z0, fV.vrstevnice), k.index, i};
                        size_t j = fBeh.size();
                        fBeh.push_back(c);
                        for (; j > zacatek && fBeh[j - 1] > c; --j) fBeh[j] = fBeh[j - 1];
                        fBeh[j] = c;
                    }
                    if (fBeh.size() > zacatek) {
                        tHledani prvni{fBeh[zacatek].klic, 1, fBeh[zacatek].index};
                        prvni.dalsi = int32_t(zacatek);
                        prvni.konec = int32_t(fBeh.size());
                        Pridej(prvni);
                    }
                    break;
                }
                tHledani blizsi{MezUzlu(fUzly[size_t(u.vlevo)], P1, P2, z0), 0, u.vlevo};
                tHledani vzdalenejsi{MezUzlu(fUzly[size_t(u.vpravo)], P1, P2, z0), 0, u.vpravo};
                if (blizsi > vzdalenejsi) std::swap(blizsi, vzdalenejsi);
                Pridej(vzdalenejsi);
                if (!konecne || !(fHalda.front() > blizsi)) {
                    Pridej(blizsi);
                    break;
                }
                id = blizsi.Id();
            }
            continue;
        }
        // The leaf's next candidate takes the place of the one taken now.
        const tCekajici kandidat = fBeh[size_t(x.dalsi)];
        if (x.dalsi + 1 < x.konec) {
            const tCekajici &n = fBeh[size_t(x.dalsi) + 1];
            tHledani y{n.klic, 1, n.index};
            y.dalsi = x.dalsi + 1;
            y.konec = x.konec;
            NahradVrchol(y);
        } else {
            OdeberVrchol();
        }
        const int32_t c = fKandidati[size_t(kandidat.index)];
        if (!stiny && ++odmitnuto > kPrahStinu) {
            PripravVejir(fVejire[0], p1);
            PripravVejir(fVejire[1], p2);
            fStiny.clear();
            fPosledniStin = 0;
            fPosledniVejir = 0;
            stiny = true;
            behBezStinu = int32_t(fBeh.size());
        }
        if (c == p1 || c == p2) continue;
        // A candidate that a fan hides fails the crossing test at that end: one left over from
        // a leaf opened before the shadows started is sorted here, as the leaf would have been.
        if (x.dalsi < behBezStinu && ZaVejiri(fStromBody[size_t(kandidat.pozice)].bod)) continue;
        const int32_t e1 = HranaMezi(p1, c), e2 = HranaMezi(p2, c);
        if (e1 != -1 && e2 != -1) continue;
        const tBod &C = fStromBody[size_t(kandidat.pozice)].bod;
        // The angles at the candidate and at both ends. Negating both vectors of a product
        // changes nothing in floating point, so each length is computed once.
        const double ax = C.x - P1.x, ay = C.y - P1.y, bx = C.x - P2.x, by = C.y - P2.y;
        const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by;
        if (!VOkne(-ax, -ay, -bx, -by, a2, b2, ax * bx + ay * by) ||
            !VOkne(ax, ay, hx, hy, a2, h2, ax * hx + ay * hy) ||
            !VOkne(bx, by, -hx, -hy, b2, h2, -(bx * hx + by * hy)))
            continue;
        // Every test must pass and none changes anything, so they run cheapest first: the
        // edges that close the fans' sectors towards the candidate (most candidates on the
        // side of the edge's triangle fail there), the fans' angles, then the walk along the
        // segments.
        int32_t sektor1 = -1, sektor2 = -1;
        fSmerZnam[0] = fSmerZnam[1] = false;
        int32_t blokovany = ProtinaSektor(c, p1, 0, sektor1) ? p1 : (ProtinaSektor(c, p2, 1, sektor2) ? p2 : -1);
        if (blokovany == -1) {
            if (MaBlizkouHranu(p1, e1, c) || MaBlizkouHranu(p2, e2, c) || MaBlizkouHranu(c, e1, p1, e2, p2))
                continue;
            blokovany = ProtinaOstatni(c, p1, 0, sektor1) ? p1 : (ProtinaOstatni(c, p2, 1, sektor2) ? p2 : -1);
        }
        // An edge that cuts a candidate off from an end cuts off everything behind it as well:
        // it joins the shadows while they are in use, up to a number that keeps them cheap.
        if (blokovany != -1) {
            if (stiny && fStiny.size() < kMaxStinu) PridejStin(blokovany, fKrizujici);
            continue;
        }
        // Accepted: the missing edges are made, then each new edge is counted.
        int32_t nove[2];
        int pocet = 0;
        if (e1 == -1) nove[pocet++] = NovaHrana(p1, c, SmerKandidata(0, c, p1));
        if (e2 == -1) nove[pocet++] = NovaHrana(p2, c, SmerKandidata(1, c, p2));
        for (int i = 0; i < pocet; ++i) {
            const int32_t n = nove[i];
            fSousedi[size_t(n)] = Spocitej(n);
            if ((fSousedi[size_t(n)] & kSousediPocet) == 2)
                fSousedi[size_t(n)] |= kSousediHotovo;
            else
                fPrace.push({Delka2(n), fPoradi++, n});
        }
        return true;
    }
    return false;
}

// Whether the input keeps what the edges' own triangle slots rely on: every edge joins two
// points and is listed once in each of their fans and in no other, no two edges join the
// same points, and every triangle has three vertices with an edge on each side. The run
// itself keeps all of it: it makes an edge only where its ends have none between them, and a
// triangle only from three edges.
bool tBeh::ZkontrolujVstup() {
    const size_t nB = fB.size(), nH = fV.hrany.size();
    std::vector<uint8_t> konce(nH, 0);
    for (size_t h = 0; h < nH; ++h) {
        const tHrana &e = fV.hrany[h];
        if (e.a < 0 || e.b < 0 || size_t(e.a) >= nB || size_t(e.b) >= nB || e.a == e.b) return false;
    }
    std::vector<int32_t> videny(nB, -1);
    for (size_t p = 0; p < nB && p < fV.hranyBodu.size(); ++p)
        for (const int32_t h : fV.hranyBodu[p]) {
            if (h < 0 || size_t(h) >= nH) return false;
            const tHrana &e = fV.hrany[size_t(h)];
            const uint8_t bit = e.a == int32_t(p) ? 1 : (e.b == int32_t(p) ? 2 : 0);
            if (bit == 0 || (konce[size_t(h)] & bit)) return false;
            konce[size_t(h)] |= bit;
            const int32_t q = bit == 1 ? e.b : e.a;
            if (videny[size_t(q)] == int32_t(p)) return false;
            videny[size_t(q)] = int32_t(p);
        }
    for (const uint8_t k : konce)
        if (k != 3) return false;
    for (const tTroj &t : fV.troj) {
        if (t.a < 0 || t.b < 0 || t.c < 0 || size_t(t.a) >= nB || size_t(t.b) >= nB || size_t(t.c) >= nB) return false;
        if (t.a == t.b || t.b == t.c || t.c == t.a) return false;
        if (HranaMezi(t.a, t.b) == -1 || HranaMezi(t.b, t.c) == -1 || HranaMezi(t.c, t.a) == -1) return false;
    }
    return true;
}

tVysledek tBeh::Proved() {
    const double a = std::clamp(fV.minUhel, 0.1, 60.0);
    // The angles of a new triangle are compared as fractions of a straight angle (q = A/180);
    // a new edge's angle to the edges already at its ends is compared in radians with the same
    // minimum angle A. (Comparing those radians with the fraction q itself would let an edge
    // come within a third of the minimum the user asked for.)
    fQ = a / 180;
    fQRad = a * M_PI / 180;
    fCosQ = std::cos(fQRad);
    const double alfa = fQ * M_PI;
    fSinAlfa = std::sin(alfa);
    fCosAlfa = std::cos(alfa);
    fCosDoplnku = std::cos(M_PI - alfa);
    fCos2Dole = (fCosQ - 2e-9) * (fCosQ - 2e-9);
    fCos2Nahore = (fCosQ + 2e-9) * (fCosQ + 2e-9);
    const size_t nB = fB.size();
    for (const tBod &b : fB) {
        fSMax = std::max({fSMax, std::fabs(b.x), std::fabs(b.y)});
        if (fV.vrstevnice && !(std::fabs(b.z) < 1e300)) fKliceCisla = false;
    }

    // A planar network has fewer than three edges and two triangles per point.
    fH.reserve(fV.hrany.size() + nB * 3 + 16);
    fSousedi.reserve(fH.capacity());
    fRazitko.reserve(fH.capacity());
    fVysledek.udalosti.reserve(nB * 5 + 16);
    for (const tHrana &h : fV.hrany) {
        fH.push_back({h.a, h.b});
    }
    fSousedi.assign(fH.size(), 0);
    fRazitko.assign(fH.size(), 0);
    fNejkratsi.assign(nB, std::numeric_limits<double>::infinity());
    // The fans' blocks are taken as points gain edges. The store's room is only reserved,
    // which touches no memory, so it is generous: a store that outgrew it would be copied
    // whole.
    fBloky.assign(nB, {});
    size_t smeruVstupu = 0;
    for (size_t p = 0; p < nB && p < fV.hranyBodu.size(); ++p) smeruVstupu += fV.hranyBodu[p].size();
    fSmeryPole.reserve(nB * 16 + smeruVstupu * 2);
    for (size_t p = 0; p < nB && p < fV.hranyBodu.size(); ++p)
        for (int32_t h : fV.hranyBodu[p]) PridejSmer(int32_t(p), NovySmer(int32_t(p), h));
    fT.reserve(fV.troj.size() + nB * 2);
    fNepravidelny = !ZkontrolujVstup();
    if (fNepravidelny) {
        fExistuje.Rezervuj(fV.troj.size() + nB * 2);
        fStrany.Rezervuj(fV.troj.size() * 3 + nB * 3);
    }
    for (const tTroj &t : fV.troj) {
        const int32_t i = int32_t(fT.size());
        fT.push_back(t);
        if (!fNepravidelny) {
            for (const int32_t h : {HranaMezi(t.a, t.b), HranaMezi(t.b, t.c), HranaMezi(t.c, t.a)}) {
                tH &e = fH[size_t(h)];
                if (e.nTroj < 2) e.t[e.nTroj] = i;
                ++e.nTroj;
            }
            continue;
        }
        fExistuje[Klic3(t.a, t.b, t.c)] = 1;
        const uint64_t k[3] = {KlicDvojice(t.a, t.b), KlicDvojice(t.b, t.c), KlicDvojice(t.c, t.a)};
        for (int j = 0; j < 3; ++j) {
            if ((j == 1 && k[1] == k[0]) || (j == 2 && (k[2] == k[0] || k[2] == k[1]))) continue;
            tStrana &s = fStrany[k[j]];
            if (s.n < 2) s.t[s.n] = i;
            ++s.n;
        }
    }

    // The work list: every edge, counted; those with two triangles are finished.
    for (int32_t h = 0; h < int32_t(fH.size()); ++h) {
        fSousedi[size_t(h)] = Spocitej(h);
        if ((fSousedi[size_t(h)] & kSousediPocet) == 2)
            fSousedi[size_t(h)] |= kSousediHotovo;
        else
            fPrace.push({Delka2(h), fPoradi++, h});
    }

    // Candidates and the grids.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool prvni = true;
    for (size_t i = 0; i < nB; ++i) {
        const tBod &b = fB[i];
        // A point without a position (a damaged file) is never a candidate.
        if (!std::isfinite(b.x) || !std::isfinite(b.y)) continue;
        if (prvni) {
            x1 = x2 = b.x;
            y1 = y2 = b.y;
            prvni = false;
        }
        x1 = std::min(x1, b.x);
        x2 = std::max(x2, b.x);
        y1 = std::min(y1, b.y);
        y2 = std::max(y2, b.y);
        if (!b.pomocny) fKandidati.push_back(int32_t(i));
    }
    fMrizkaBodu.Priprav(x1, y1, x2, y2, fKandidati.size());
    // Edge cells of half a point's area: a segment's walk then meets fewer edges that pass by.
    fMrizkaHran.Priprav(x1, y1, x2, y2, fKandidati.size() * 2);

    // Two valid points too close: the first point (in list order) that has an earlier one
    // within the limit in both x and y. Cells of the limit's size find them without
    // comparing every pair.
    {
        tTabulka<uint64_t, int32_t, tHash64> hlavy;  // the cell's last point + 1
        hlavy.Rezervuj(fKandidati.size());
        std::vector<int32_t> dalsi(fKandidati.size());
        const auto bunka = [](double v) { return int64_t(std::floor(v / kMinVzdalenost)); };
        const auto klic = [](int64_t cx, int64_t cy) { return (uint64_t(cx) * 0x9E3779B97F4A7C15ull) ^ uint64_t(cy); };
        for (size_t k = 0; k < fKandidati.size(); ++k) {
            const int32_t i = fKandidati[k];
            const tBod &b = fB[size_t(i)];
            const int64_t cx = bunka(b.x), cy = bunka(b.y);
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy) {
                    const int32_t *h = hlavy.Najdi(klic(cx + dx, cy + dy));
                    for (int32_t j = h ? *h - 1 : -1; j != -1; j = dalsi[size_t(j)]) {
                        const tBod &c = fB[size_t(fKandidati[size_t(j)])];
                        if (std::fabs(b.x - c.x) < kMinVzdalenost && std::fabs(b.y - c.y) < kMinVzdalenost) {
                            fVysledek.prilisBlizko = i;
                            return fVysledek;
                        }
                    }
                }
            int32_t &h = hlavy[klic(cx, cy)];
            dalsi[k] = h - 1;
            h = int32_t(k) + 1;
        }
    }

    {
        fZacatkyBodu.assign(size_t(fMrizkaBodu.PocetBunek()) + 1, 0);
        std::vector<int32_t> bunkyBodu(fKandidati.size());
        for (size_t k = 0; k < fKandidati.size(); ++k) {
            const tBod &b = fB[size_t(fKandidati[k])];
            bunkyBodu[k] = fMrizkaBodu.Index(fMrizkaBodu.CX(b.x), fMrizkaBodu.CY(b.y));
            ++fZacatkyBodu[size_t(bunkyBodu[k]) + 1];
        }
        for (size_t c = 1; c < fZacatkyBodu.size(); ++c) fZacatkyBodu[c] += fZacatkyBodu[c - 1];
        std::vector<int32_t> dalsi(fZacatkyBodu.begin(), fZacatkyBodu.end() - 1);
        fBodyBunek.resize(fKandidati.size());
        for (size_t k = 0; k < fKandidati.size(); ++k) fBodyBunek[size_t(dalsi[size_t(bunkyBodu[k])]++)] = fKandidati[k];
    }
    fHlavyHran.assign(size_t(fMrizkaHran.PocetBunek()), -1);
    fClanky.resize(fKandidati.size() * 12 + fH.size() * 4);
    for (int32_t h = 0; h < int32_t(fH.size()); ++h) RegistrujHranu(h);
    if (!fKandidati.empty()) {
        // The tree is built over the candidates' own copies, which end in tree order.
        fStromBody.reserve(fKandidati.size());
        for (size_t ci = 0; ci < fKandidati.size(); ++ci) fStromBody.push_back({fB[size_t(fKandidati[ci])], int32_t(ci)});
        fUzly.reserve(fKandidati.size() / 4 + 16);
        fPoradiStromu.resize(fKandidati.size());
        for (size_t i = 0; i < fPoradiStromu.size(); ++i) fPoradiStromu[i] = int32_t(i);
        Postav(0, int32_t(fKandidati.size()));
        // The copies end in tree order, so that a leaf reads one block of memory. They are
        // moved in place along the cycles of the order, which spares a second array.
        for (size_t i = 0; i < fPoradiStromu.size(); ++i) {
            if (fPoradiStromu[i] < 0) continue;
            const tKandidat prvni = fStromBody[i];
            for (size_t j = i;;) {
                const size_t k = size_t(fPoradiStromu[j]);
                fPoradiStromu[j] = -1;
                if (k == i) {
                    fStromBody[j] = prvni;
                    break;
                }
                fStromBody[j] = fStromBody[k];
                j = k;
            }
        }
        fPoradiStromu = {};
    }

    while (!fPrace.empty()) {
        const tPolozkaPrace x = fPrace.top();
        fPrace.pop();
        const int32_t h = x.hrana;
        fSousedi[size_t(h)] = Spocitej(h);
        if ((fSousedi[size_t(h)] & kSousediPocet) == 2) continue;
        if (Zpracuj(h)) {
            fSousedi[size_t(h)] = Spocitej(h);
            if ((fSousedi[size_t(h)] & kSousediPocet) == 2)
                fSousedi[size_t(h)] |= kSousediHotovo;
            else
                fPrace.push(x);  // stays in the work list in its place
        } else {
            fSousedi[size_t(h)] |= kSousediHotovo;
        }
        ++fVysledek.pocetHran;
        if (fPocitadlo) fPocitadlo->store(fVysledek.pocetHran, std::memory_order_relaxed);
        if (fZrusit && fZrusit->load(std::memory_order_relaxed)) {
            fVysledek.zruseno = !fPrace.empty();
            break;
        }
    }
    fVysledek.sousedi = std::move(fSousedi);
    fVysledek.vejirZacatky.reserve(nB + 1);
    fVysledek.vejirHrany.reserve(fH.size() * 2);
    fVysledek.vejirZacatky.push_back(0);
    for (size_t p = 0; p < nB; ++p) {
        for (const tSmer &x : Smery(int32_t(p))) fVysledek.vejirHrany.push_back(x.hrana);
        fVysledek.vejirZacatky.push_back(int32_t(fVysledek.vejirHrany.size()));
    }
    return std::move(fVysledek);
}

} // namespace

tVysledek Spust(const tVstup &vstup, const std::atomic<bool> *zrusit, std::atomic<int> *pocitadlo) {
    tBeh beh(vstup, zrusit, pocitadlo);
    return beh.Proved();
}

} // namespace Triangulace
