/*
 * Turns a drawn line into stairs or a footbridge, for the plan and for 3D. The element's first
 * polyline is flattened to an axis, RozdelOsu cuts it into straight steps of one length, and
 * Rozvrhni (stairs) or Prkna (footbridge) makes a list of tDilekOsy pieces with corners, end flags
 * and post flags. Zobraz and Zobraz_GL draw the pieces of that list, so plan and model share one
 * layout rule. The layout is not stored: it is worked out again from the saved fields at each use.
 * Put and Get of each class must keep the same field order.
 */
#include "elements/structures/SchodyMustek.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/gl/D3.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "elements/structures/Oploceni.h"
#include "elements/landscape/Plochy3D.h"
#include "project/KodyPrvku.h"
#include "project/PresneMereni.h"
#include "project/Projekt.h"
#include "project/ObalkaKresby.h"

namespace {
// The dense axis of the stairs is cut every centimetre; a stored axis so long that this would
// exceed the limit draws nothing rather than stall the plan.
constexpr double kHustyKrok = 0.01;
// At one centimetre a step this allows just under 20 km of stairs. The footbridge uses the same
// limit with a pitch of at least 2 cm, so its axis may be at least twice as long.
constexpr size_t kNejviceBoduOsy = 2000000;

tBod SmOdecti(const tBod &a, const tBod &b) { return {a.xx - b.xx, a.yy - b.yy}; }
tBod SmPricti(const tBod &a, const tBod &b, double k) { return {a.xx + b.xx * k, a.yy + b.yy * k}; }

// A vector of no length gives {0, 0} instead of a division by zero, so callers get a direction
// that moves nothing rather than one that is no number.
tBod SmJednotkovy(const tBod &v) {
    const double l = std::hypot(v.xx, v.yy);
    return l > 0 ? tBod{v.xx / l, v.yy / l} : tBod{0, 0};
}

// The left normal of a direction.
tBod SmNormala(const tBod &v) { return {-v.yy, v.xx}; }

// The point of the line through p along smer that lies on the line through q along jinySmer;
// p itself when the lines are parallel.
tBod SmPrusecik(const tBod &p, const tBod &smer, const tBod &q, const tBod &jinySmer) {
    // The cross product of the two directions: it nears zero as the lines become parallel, and
    // dividing by it would throw the point far away.
    const double det = smer.xx * jinySmer.yy - smer.yy * jinySmer.xx;
    if (std::fabs(det) < 1e-12) return p;
    const double t = ((q.xx - p.xx) * jinySmer.yy - (q.yy - p.yy) * jinySmer.xx) / det;
    return SmPricti(p, smer, t);
}

// The direction of a joint line at point i of the list: the perpendicular at the ends, the
// bisector of the reversed incoming and the outgoing direction inside.
tBod SmerSpoje(const std::vector<tBod> &b, size_t i) {
    // The list must hold at least two points, because either end reads its neighbour. The result
    // serves as a line, so its sign does not matter.
    const size_t n = b.size();
    if (i == 0) return SmNormala(SmJednotkovy(SmOdecti(b[1], b[0])));
    if (i + 1 >= n) return SmNormala(SmJednotkovy(SmOdecti(b[n - 1], b[n - 2])));
    // Both directions point away from point i, so their sum halves the angle between them. With
    // neighbours to the west and to the north the sum is (-1, 1), the diagonal on which both
    // pieces are mitred.
    const tBod dovnitr = SmJednotkovy(SmOdecti(b[i - 1], b[i])), ven = SmJednotkovy(SmOdecti(b[i + 1], b[i]));
    const tBod osa = {dovnitr.xx + ven.xx, dovnitr.yy + ven.yy};
    // On a straight run the two unit vectors cancel out and leave no direction to normalise, so
    // the perpendicular stands in.
    if (std::hypot(osa.xx, osa.yy) < 1e-12) return SmNormala(ven);  // straight on
    return SmJednotkovy(osa);
}

// The first line of a polyline element in absolute plan coordinates, curves flattened.
std::vector<tBod> OsaPrvku(const tLomenice &prvek, double ax, double ay, double uhel) {
    std::vector<tBod> body;
    // An element without a line, or with fewer than two vertices, gives an empty axis; callers
    // test the size before drawing.
    if (prvek.DejPocetCar() < 1) return body;
    const tLomenaCara &l = prvek.Cara(0);
    if (l.PocetVrcholu() < 2) return body;
    tObrysPresny o;
    // The closed flag is masked out, so a closed line is treated as open and gets no piece from
    // its last vertex back to the first.
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary & ~tcUzavrena, uhel, ax, ay);
    Komunikace::BodyProKresleni(nullptr, o, true, body);
    // One coordinate that is no number spoils the whole axis: lengths and joints further on would
    // carry it into every piece after it.
    for (const tBod &b : body)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return {};
    return body;
}

// Co is tested as a bit mask: either of the two bits is enough for the 3D drawing to run, and a
// null canvas counts as no.
bool SmJe3D(const tPlatno *kde) { return kde && (kde->Co & ((1u << zc3D) | (1u << zcStin))); }

// The four corners of a quadrilateral between two edges, each given by its axis point, the
// joint direction there and the half widths to the left (positive) and right.
void SmCtyruhelnik(const tBod &P, const tBod &jp, const tBod &Q, const tBod &jq, const tBod &smer, double hp,
                   double hq, tDilekOsy &d) {
    // The corners go round the piece: a left and b right at the start P, c right and d left at the
    // end Q. Each is slid along the piece's direction onto the joint line, so two neighbours of
    // equal width at a joint meet in the same corners, with no gap or overlap on a bend. Where the
    // axis doubles straight back the joint is parallel to the piece, and SmPrusecik leaves the
    // corner square.
    const tBod n = SmNormala(smer);
    d.a = SmPrusecik(SmPricti(P, n, hp), smer, P, jp);
    d.b = SmPrusecik(SmPricti(P, n, -hp), smer, P, jp);
    d.c = SmPrusecik(SmPricti(Q, n, -hq), smer, Q, jq);
    d.d = SmPrusecik(SmPricti(Q, n, hq), smer, Q, jq);
}

// A point at fraction f of the way from a toward b.
tBod SmCastCesty(const tBod &a, const tBod &b, double f) { return {a.xx + (b.xx - a.xx) * f, a.yy + (b.yy - a.yy) * f}; }

void SmDejCaru(tUniCanvas &c, const tBod &a, const tBod &b) { c.Line(a.xx, a.yy, b.xx, b.yy); }

// Holds one pushed GL matrix for the length of a scope, so an early return cannot leave the stack
// unbalanced. The end of the scope also switches texturing off, so a material prepared before it
// does not stay in force afterwards.
class tSmMatice {
public:
    tSmMatice() { glPushMatrix(); }
    ~tSmMatice() {
        D3::ZapniTextury(false);
        glPopMatrix();
    }
    // A copy would pop the same matrix a second time.
    tSmMatice(const tSmMatice &) = delete;
    tSmMatice &operator=(const tSmMatice &) = delete;
};

// A side board's inner corners: at fraction f of the way from the outer corners toward the
// axis points.
struct tPostranice {
    // Names ending in Z lie on the piece's start edge, those ending in K on its end edge.
    tBod vnejsiZ, vnejsiK, vnitrniZ, vnitrniK;
};

// Given each edge's outer corner and the opposite corner (the axis point lies halfway).
tPostranice SmPostranice(const tBod &vnejsiZ, const tBod &protejsiZ, double fZ, const tBod &vnejsiK,
                         const tBod &protejsiK, double fK) {
    // The fractions count from the outer corner to the middle of the edge, not across the whole
    // width. For a width of 1 m and a board of 0.1 m the callers pass 2 * 0.1 / 1 = 0.2, and 0.2
    // of the 0.5 m to the axis is the 0.1 m wanted.
    return {vnejsiZ, vnejsiK, SmCastCesty(vnejsiZ, SmCastCesty(vnejsiZ, protejsiZ, 0.5), fZ),
            SmCastCesty(vnejsiK, SmCastCesty(vnejsiK, protejsiK, 0.5), fK)};
}
} // namespace

namespace SchodyMustek {
// Returns the division points, beginning with the first point of the axis and closing with its
// last. An axis of 2.5 m cut by 1 m gives points at 0, 1, 2 and 2.5, so only the last piece may be
// shorter. The result is empty for an axis of fewer than two points, a step that is not positive
// and finite, or a count above maxBodu.
std::vector<tBod> RozdelOsu(const std::vector<tBod> &osa, double krok, size_t maxBodu) {
    std::vector<tBod> r;
    if (osa.size() < 2 || !(krok > 0) || !std::isfinite(krok)) return r;
    double delka = 0;
    for (size_t i = 1; i < osa.size(); ++i) delka += std::hypot(osa[i].xx - osa[i - 1].xx, osa[i].yy - osa[i - 1].yy);
    // A piece spans at least its own length of the axis: the axis's length bounds the count.
    if (!std::isfinite(delka) || delka / krok + 2 > double(maxBodu)) return r;
    r.reserve(size_t(delka / krok) + 2);
    r.push_back(osa[0]);
    // Every piece is a straight step of the full length from the last division point to where
    // the axis first leaves the circle of that radius about it: at a bend the corner is cut,
    // so a plank or a tread there is as wide as the others and the later ones keep their places.
    tBod posledni = osa[0];
    // Here i names the end of the segment being searched. It moves on only when the circle is not
    // left within that segment, so one long segment can yield many points.
    size_t i = 1;
    double t0 = 0;  // where on the segment osa[i - 1]..osa[i] the last division point lies
    while (i < osa.size()) {
        const tBod &a = osa[i - 1], &b = osa[i];
        const double ex = b.xx - a.xx, ey = b.yy - a.yy, dx = a.xx - posledni.xx, dy = a.yy - posledni.yy;
        // Coefficients of the quadratic for the place t on the segment (0 at a, 1 at b) whose
        // distance from the last division point is krok. A is zero for a segment of no length,
        // which is then passed over.
        const double A = ex * ex + ey * ey, B = 2 * (dx * ex + dy * ey), C = dx * dx + dy * dy - krok * krok;
        const double disk = B * B - 4 * A * C;
        // The segment starts inside the circle: it leaves it at the larger root.
        const double t = A > 0 && disk >= 0 ? (-B + std::sqrt(disk)) / (2 * A) : -1;
        // A root beyond 1 means the circle is left on a later segment. With a step of 1 m and a
        // right-angled corner 0.5 m after the last point, the next point lies 0.866 m past the
        // corner, since 0.25 + 0.75 = 1.
        if (t > t0 && t <= 1) {
            posledni = SmCastCesty(a, b, t);
            r.push_back(posledni);
            t0 = t;
            continue;
        }
        // The last division point stays as it is here; only the search moves to the next segment,
        // which is how a piece comes to span a corner.
        ++i;
        t0 = 0;
    }
    // The closing remainder, unless the last piece ended at the very end.
    const tBod &konec = osa.back();
    // The tolerance keeps a rounding error from adding a piece of practically no length, which
    // would have no usable direction.
    if (std::hypot(konec.xx - posledni.xx, konec.yy - posledni.yy) > 1e-9) r.push_back(konec);
    return r;
}

// Marks which of S pieces carry a post when l posts are spread from piece prvni (counted from 1)
// to piece S. For S = 10, l = 4 and prvni = 1 the targets are 4, 7 and 10, so pieces 1, 4, 7 and
// 10 get one. The result has S entries even when no post fits, so callers may index it by piece.
std::vector<bool> RozmistiSloupky(int S, int l, int prvni) {
    std::vector<bool> r(size_t(std::max(0, S)), false);
    if (S <= 0 || l <= 0 || prvni > S) return r;
    r[size_t(prvni - 1)] = true;
    int zbyva = l - 1, s = prvni;
    // With one post there is nothing to spread: the rule below would divide by zero.
    while (zbyva > 0 && l > 1) {
        const double cil = double(l - zbyva) / (l - 1) * (S - prvni) + prvni;
        // The target is measured from where the last post really landed, so rounding does not add
        // up. Moving by at least one piece keeps two posts off the same piece; if the posts
        // outnumber the pieces left, the loop stops at the end with fewer posts.
        const int dalsi = std::max(1, int(std::lround(cil - s)));
        s += dalsi;
        if (s > S) break;
        r[size_t(s - 1)] = true;
        --zbyva;
    }
    return r;
}
} // namespace SchodyMustek

// --- stairs ---------------------------------------------------------------------------------

tSchody::tSchody(tProjekt *projekt) : tLomeniceSeZabradlim(projekt) {
    Material.SetBarva(241, 0, 0);
    MaterialZabradli.SetBarva(136, 0, 0);
    MaterialSloupkuZabradli.SetBarva(4, 0, 0);
    MaterialPostranic.SetBarva(243, 0, 0);
    VratitVychoziTvar();
}

// Replaces whatever lines there are with a single straight one, 3 m long and centred on the
// element's origin, so a new element has an axis at once.
void tLomeniceSeZabradlim::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF003);
}

void tLomeniceSeZabradlim::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    // The null test comes after the base call, so the base gets the call in either case. A
    // material added to the class must join the list below, or its external texture would go
    // unreported.
    if (!pouzite) return;
    for (const tMaterial *m : {&Material, &MaterialZabradli, &MaterialSloupkuZabradli, &MaterialPostranic})
        m->PridejPouzitouExtTexturu(*pouzite);
}

// Copies the look and dimensions that stairs and footbridges share; both Assign methods start with
// it. The drawn line is not among them, so assigning from another element leaves this one's own
// axis in place.
void tLomeniceSeZabradlim::AssignZabradli(const tLomeniceSeZabradlim &z) {
    Material.Assign(&z.Material);
    VyskaZabradli = z.VyskaZabradli;
    RoztecZabradli = z.RoztecZabradli;
    PrumerSloupkuZabradli = z.PrumerSloupkuZabradli;
    ZabradliVlevo = z.ZabradliVlevo;
    ZabradliVpravo = z.ZabradliVpravo;
    MaterialZabradli.Assign(&z.MaterialZabradli);
    MaterialSloupkuZabradli.Assign(&z.MaterialSloupkuZabradli);
    VyskaPostranic = z.VyskaPostranic;
    SirkaPostranic = z.SirkaPostranic;
    MaterialPostranic.Assign(&z.MaterialPostranic);
    NadZemiZacatek = z.NadZemiZacatek;
    NadZemiKonec = z.NadZemiKonec;
}

// The common tail of both records. GetPostranice reads it in the same order, and both classes call
// the pair last, so a field added here shifts the format of stairs and footbridges alike.
void tLomeniceSeZabradlim::PutPostranice(TStream &s) const {
    WriteValues(s, VyskaPostranic, SirkaPostranic);
    MaterialPostranic.Put(s);
    WriteValues(s, NadZemiZacatek, NadZemiKonec);
}

void tLomeniceSeZabradlim::GetPostranice(TStream &s) {
    ReadValuesStrict(s, VyskaPostranic, SirkaPostranic);
    MaterialPostranic.Get(s);
    ReadValuesStrict(s, NadZemiZacatek, NadZemiKonec);
}

void tSchody::Put(TStream &s) const {
    tLomenice::Put(s);
    Material.Put(s);
    WriteValues(s, SirkaSchoduNaZacatku, SirkaSchoduNaKonci, TloustkaStupne, DelkaKroku, PodestaPo, VyskaZabradli,
                RoztecZabradli, PrumerSloupkuZabradli, ZabradliVlevo, ZabradliVpravo);
    MaterialZabradli.Put(s);
    MaterialSloupkuZabradli.Put(s);
    PutPostranice(s);
}

void tSchody::Get(TStream &s) {
    tLomenice::Get(s);
    // The version decides which fields the record holds, so it must be known before the first
    // field that depends on it.
    const int32_t v = ReadVersion();
    Material.Get(s);
    SirkaSchoduNaZacatku = ReadValueStrict<double>(s);
    // Records up to version 4020 hold a single width. Using it for the end as well gives stairs of
    // constant width.
    SirkaSchoduNaKonci = v > 4020 ? ReadValueStrict<double>(s) : SirkaSchoduNaZacatku;
    ReadValuesStrict(s, TloustkaStupne, DelkaKroku, PodestaPo, VyskaZabradli, RoztecZabradli, PrumerSloupkuZabradli,
                     ZabradliVlevo, ZabradliVpravo);
    MaterialZabradli.Get(s);
    MaterialSloupkuZabradli.Get(s);
    GetPostranice(s);
}

void tSchody::Assign(const tObjektHT *zdroj) {
    // The cast yields null for a null source as well as for an element of another kind, and both
    // leave this object untouched.
    const auto *z = dynamic_cast<const tSchody *>(zdroj);
    if (!z || z == this) return;
    AssignZabradli(*z);
    SirkaSchoduNaZacatku = z->SirkaSchoduNaZacatku;
    SirkaSchoduNaKonci = z->SirkaSchoduNaKonci;
    DelkaKroku = z->DelkaKroku;
    TloustkaStupne = z->TloustkaStupne;
    PodestaPo = z->PodestaPo;
}

std::vector<tBod> tSchody::Osa(double ax, double ay, double au) const { return OsaPrvku(*this, ax, ay, Uhel + au); }

// Lays out the steps between the end heights z0 and z1. The rule is that two risers and one tread
// make one step length E. For a rise of 1.5 m, an axis of 3 m and DelkaKroku of 0.63 m, m is 6 and
// n = round(9.52) = 10, so the riser is 0.15, the tread 0.3 and E = 0.6. A result without pieces
// means that no stairs fit.
tRozmerySchodu tSchody::Rozvrhni(double ax, double ay, double au, double z0, double z1) const {
    tRozmerySchodu r;
    // With the axis cut this finely a step edge is just an index into Q, and the length is the
    // number of cuts, so a last partial centimetre counts as a whole one.
    const std::vector<tBod> Q = SchodyMustek::RozdelOsu(Osa(ax, ay, au), kHustyKrok, kNejviceBoduOsy);
    if (Q.size() < 2) return r;
    const int M = int(Q.size()) - 1;
    const double L = M * kHustyKrok, k = DelkaKroku, dz = std::fabs(z1 - z0), m = 2 * dz + L;
    r.delka = L;
    // A step length of 0 (or a damaged one) fits no steps rather than infinitely many.
    if (!(k > 0) || !std::isfinite(k) || !std::isfinite(m)) return r;
    const int P = PodestaPo;
    double n, j = 0;
    if (P == 0) {
        n = std::round(m / k);
    } else {
        // With landings, each of them uses up one step length too. For m = 7.8, k = 0.6 and P = 5
        // this gives n = round(8.4 / 0.72) = 12 and j = round(2.4) - 1 = 1. The clamp keeps j from
        // going below zero on short stairs and from exceeding the step lengths the axis can hold.
        n = std::round((m + k) / (k + k / P));
        j = std::clamp(std::round(n / P) - 1, 0.0, std::trunc(L / k));
    }
    // More steps than centimetres of axis would give steps of no length.
    n = std::min(n, double(M));
    if (n < 1) return r;
    // The rise is signed and negative for descending stairs, while dz / n below is the riser's
    // size. In the example with one landing and L = 4.8, E = 7.8 / 13 = 0.6 and T = (4.8 - 0.6) /
    // 12 = 0.35.
    const double stoupani = (z1 - z0) / n, E = m / (n + j), T = (L - j * E) / n;
    r.pocetStupnu = int(n);
    r.pocetPodest = int(j);
    r.prevyseni = stoupani;
    r.vyskaStupne = dz / n;
    r.krok = E;
    r.stupnice = T;
    // The number of steps in one flight between landings; 12 steps and one landing give 6.
    const double F = n / (j + 1);
    // Step edges along the dense axis.
    struct tHrana {
        int i;
        bool podesta;
    };
    std::vector<tHrana> hrany{{0, false}};
    // H counts the centimetres still free, s the steps and l the landings still to be placed. Each
    // stride takes its share of what remains, not of the whole, so rounding is spread along the
    // stairs and the last stride ends at the end of the axis.
    int H = M, i = 0, s = int(n), l = int(j);
    while (s > 0 && i < M) {
        // A landing is due once the steps left per landing left have dropped to one flight. With
        // 12 steps and one landing it comes after the sixth step. The first stride cannot be a
        // landing, as n / j is larger than n / (j + 1).
        const bool podesta = l > 0 && F >= double(s) / l;
        const double delka = podesta ? E : T, soucet = s * T + l * E;
        // A zero sum (no room left) gives the stride no intervals instead of a division by 0.
        const int intervalu = soucet > 0 ? int(std::lround(H * delka / soucet)) : 0;
        if (intervalu > 0) {
            i = std::min(M, i + intervalu);
            hrany.push_back({i, podesta});
            H -= intervalu;
        }
        if (podesta) --l;
        else --s;
    }
    // If the strides stopped short of the end, a closing piece makes the layout reach the last
    // point of the axis.
    if (hrany.back().i != M) hrany.push_back({M, false});
    // Widths: landings count as E/T treads; with no tread length the width stays as at the start.
    const double jednotek = T > 0 ? n + j * E / T : 0;
    const double zmena = jednotek > 0 && std::isfinite(jednotek) ? (SirkaSchoduNaKonci - SirkaSchoduNaZacatku) / jednotek : 0;
    const double podestaJako = T > 0 ? E / T : 1;
    std::vector<tBod> body;
    for (const tHrana &h : hrany) body.push_back(Q[size_t(h.i)]);
    const bool stoupa = z0 <= z1;
    double vyska = z0, sirka = SirkaSchoduNaZacatku;
    int q = 0, c = 0;
    bool predchoziPodesta = false;
    for (size_t e = 1; e < hrany.size(); ++e) {
        tDilekOsy d;
        d.podesta = hrany[e].podesta;
        ++q;
        if (d.podesta) ++c;
        // Going up, a step lies one riser above the piece before it and a landing is level with
        // the step it follows.
        if (stoupa) {
            if (!d.podesta) vyska += stoupani;
        } else if (e > 1) {
            // Going down, the first piece stays at the start's height. A landing drops one riser
            // and the step after it stays level with it, so the pair uses one riser, not two. Four
            // steps down 0.6 m lie at 0, -0.15, -0.30 and -0.45, and the last riser leads to the
            // ground.
            if (d.podesta || !predchoziPodesta) vyska += stoupani;
        }
        predchoziPodesta = d.podesta;
        d.vyska = vyska;
        d.sirkaZacatek = sirka;
        // q counts all pieces so far and c the landings among them; each landing adds its extra
        // length over a tread. The width therefore changes evenly along the axis, and each piece
        // starts with the width at which the one before it ended.
        sirka = SirkaSchoduNaZacatku + (q + c * (podestaJako - 1)) * zmena;
        d.sirkaKonec = sirka;
        const tBod smer = SmJednotkovy(SmOdecti(body[e], body[e - 1]));
        SmCtyruhelnik(body[e - 1], SmerSpoje(body, e - 1), body[e], SmerSpoje(body, e), smer, d.sirkaZacatek / 2,
                      d.sirkaKonec / 2, d);
        r.dilky.push_back(d);
    }
    if (r.dilky.empty()) return r;
    r.dilky.front().prvni = true;
    r.dilky.back().posledni = true;
    if (RoztecZabradli > 0) {
        // One post more than there are gaps, but no more than there are pieces, since a piece
        // carries at most one post position along the axis.
        const double pocet = std::round((n * T + j * E) / RoztecZabradli) + 1;
        const int S = int(r.dilky.size());
        const std::vector<bool> sloupky =
            SchodyMustek::RozmistiSloupky(S, int(std::clamp(pocet, 0.0, double(S))), 1);
        for (int x = 0; x < S; ++x) r.dilky[size_t(x)].sloupek = sloupky[size_t(x)];
    }
    return r;
}

// The terrain the stairs stand on in a plan drawing or in the element's information: the
// context's when it has one (a terrain window), else the project's active terrain, so that the
// plan, a printed layout and the status text count the same steps as the terrain window and 3D.
static const tTerenD3 *TerenSchodu(const tPlatno *kde, const tProjekt *projekt) {
    if (const tTerenD3 *t = D3::AktTeren(kde)) return t;
    return projekt ? D3::TerenObjektu(projekt->DejAktTeren()) : nullptr;
}

// Both heights stay 0 without a terrain or an axis, so the stairs then rise only by the difference
// of NadZemiZacatek and NadZemiKonec.
static void VyskyKoncu(const tTerenD3 *teren, const std::vector<tBod> &osa, double &z0, double &z1) {
    z0 = z1 = 0;
    if (!teren || osa.empty()) return;
    z0 = Plochy3D::VyskaZeme(teren, osa.front().xx, osa.front().yy);
    z1 = Plochy3D::VyskaZeme(teren, osa.back().xx, osa.back().yy);
}

uint16_t tSchody::WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const {
    if (kdo) {
        kdo->Kat = 3;
        kdo->KKat = 58;
        double z0, z1;
        VyskyKoncu(TerenSchodu(nullptr, projekt ? projekt : DejProjekt()), Osa(X, Y, 0), z0, z1);
        const tRozmerySchodu r = Rozvrhni(X, Y, 0, z0 + NadZemiZacatek, z1 + NadZemiKonec);
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Šířka na začátku %f m, šířka na konci %f m, délka %f m"),
                                      {SirkaSchoduNaZacatku, SirkaSchoduNaKonci, r.delka});
        kdo->Info2 = UNI::FormatCisla(
            QStringLiteral("Výška stupně %.3f m, šířka stupnice %.3f m, počet stupňů: %d, vyvýšení začátku: %f m, "
                           "vyvýšení konce: %f m"),
            {r.vyskaStupne, r.stupnice, double(r.pocetStupnu), NadZemiZacatek, NadZemiKonec});
    }
    return kpSchody;
}

void tSchody::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    // The colour is set before the brush is cleared, and the steps are then drawn as outlines with
    // nothing filled in.
    UniBarvaBgra(kde, 58, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const std::vector<tBod> osa = Osa(ax, ay, au);
    if (osa.size() < 2) return;
    // The ends' heights at the element's own position: the view's turn and shift do not move
    // it on the ground.
    double z0, z1;
    VyskyKoncu(TerenSchodu(kde, DejProjekt()), Osa(X, Y, 0), z0, z1);
    // Corners come from the position passed in, heights from the element's own, so a turned view
    // shows the same number of steps.
    const tRozmerySchodu r = Rozvrhni(ax, ay, au, z0 + NadZemiZacatek, z1 + NadZemiKonec);
    for (const tDilekOsy &d : r.dilky) {
        // Each piece draws its two sides and its end edge. The start edge is the end edge of the
        // piece before, so only the first piece adds its own.
        SmDejCaru(c, d.a, d.d);
        SmDejCaru(c, d.b, d.c);
        SmDejCaru(c, d.d, d.c);
        if (d.prvni) SmDejCaru(c, d.a, d.b);
        if (SirkaPostranic > 0) {
            const double fz = d.sirkaZacatek > 0 ? 2 * SirkaPostranic / d.sirkaZacatek : 0;
            const double fk = d.sirkaKonec > 0 ? 2 * SirkaPostranic / d.sirkaKonec : 0;
            for (const tPostranice &p : {SmPostranice(d.a, d.b, fz, d.d, d.c, fk), SmPostranice(d.b, d.a, fz, d.c, d.d, fk)}) {
                SmDejCaru(c, p.vnejsiZ, p.vnejsiK);
                SmDejCaru(c, p.vnitrniZ, p.vnitrniK);
                SmDejCaru(c, p.vnejsiZ, p.vnitrniZ);
                SmDejCaru(c, p.vnejsiK, p.vnitrniK);
            }
        }
    }
    if (Sel) {
        // The pen belongs to the canvas and outlives this call, so the dashed style is put back
        // after the axis is drawn.
        const TPenStyle styl = c.XXPen.Style();
        c.XXPen.SetStyle(psDash);
        c.PolyLine(osa.data(), int(osa.size()));
        c.XXPen.SetStyle(styl);
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    }
}

void tSchody::Zobraz_GL(tPlatno *kde) {
    if (!SmJe3D(kde)) return;
    const std::vector<tBod> osa = Osa(X, Y, 0);
    if (osa.size() < 2) return;
    const tTerenD3 *teren = D3::AktTeren(kde);
    bool naTerenuZ = false, naTerenuK = false;
    const double z0 = Plochy3D::VyskaZeme(teren, osa.front().xx, osa.front().yy, &naTerenuZ) + NadZemiZacatek;
    const double z1 = Plochy3D::VyskaZeme(teren, osa.back().xx, osa.back().yy, &naTerenuK) + NadZemiKonec;
    // Solid steps reach down to the lowest ground they may stand on: the terrain's lowest
    // height, or the plain ground's 0 where an end lies beside the terrain (a raised terrain's
    // lowest height would otherwise pull the low steps up into a wall).
    const double G = !teren ? 0 : naTerenuZ && naTerenuK ? teren->MinZ() : std::min(teren->MinZ(), 0.0);
    Tr.Vyska = z0;
    const tRozmerySchodu r = Rozvrhni(X, Y, 0, z0, z1);
    if (r.dilky.empty()) return;
    D3::NastavRezimBarev(kde, 2, false);
    tSmMatice matice;
    const double t = TloustkaStupne, rr = r.prevyseni;
    // Shifts the side boards and rails so that neighbouring pieces meet. With a riser of 0.15 the
    // board of a step at 0.30 ends at 0.375, just where that of the step at 0.45 starts. A landing
    // has no slope and is raised by half a riser, which fits the steps on both sides going up or
    // down.
    const auto posunHrany = [rr](const tDilekOsy &d, bool konec) {
        return d.podesta ? std::fabs(rr) / 2 : konec ? rr / 2 : -rr / 2;
    };
    Material.mglPriprav(kde);
    for (const tDilekOsy &d : r.dilky) {
        // With a thickness each step is a free slab whose top lies at d.vyska; without one it is a
        // solid block from G up to the same height.
        if (t > 0) D3::VykresliHranol(kde, d.a, d.d, d.c, d.b, 0, d.vyska - t, d.vyska - t, t, t, true, true, true, true, true, true, true);
        else D3::VykresliHranol(kde, d.a, d.d, d.c, d.b, 0, G, G, d.vyska - G, d.vyska - G, true, true, true, true, true, true, true);
    }
    D3::ZapniTextury(false);
    if (SirkaPostranic > 0) {
        MaterialPostranic.mglPriprav(kde);
        for (const tDilekOsy &d : r.dilky) {
            const double fz = d.sirkaZacatek > 0 ? 2 * SirkaPostranic / d.sirkaZacatek : 0;
            const double fk = d.sirkaKonec > 0 ? 2 * SirkaPostranic / d.sirkaKonec : 0;
            const double oz = posunHrany(d, false), ok = posunHrany(d, true);
            for (const tPostranice &p : {SmPostranice(d.a, d.b, fz, d.d, d.c, fk), SmPostranice(d.b, d.a, fz, d.c, d.d, fk)}) {
                // Under slabs the board starts at the slab's underside and slopes with the stairs.
                // Beside solid steps its bottom stays level at G and only its top slopes, so the
                // height differs between the two ends.
                const double dz = t > 0 ? d.vyska - t + oz : G, dk = t > 0 ? d.vyska - t + ok : G;
                const double hz = t > 0 ? VyskaPostranic : d.vyska + VyskaPostranic + oz - G;
                const double hk = t > 0 ? VyskaPostranic : d.vyska + VyskaPostranic + ok - G;
                D3::VykresliHranol(kde, p.vnejsiZ, p.vnejsiK, p.vnitrniK, p.vnitrniZ, 0, dz, dk, hz, hk, true, true,
                                   d.prvni, d.posledni, true, true, true);
            }
        }
        D3::ZapniTextury(false);
    }
    const int pricekVlevo = ZabradliVlevo, pricekVpravo = ZabradliVpravo;
    if (pricekVlevo > 0 || pricekVpravo > 0) {
        MaterialZabradli.mglPriprav(kde);
        for (const tDilekOsy &d : r.dilky) {
            const double fz = d.sirkaZacatek > 0 ? 2 * SirkaPostranic / d.sirkaZacatek : 0;
            const double fk = d.sirkaKonec > 0 ? 2 * SirkaPostranic / d.sirkaKonec : 0;
            const double oz = posunHrany(d, false), ok = posunHrany(d, true);
            const tPostranice strany[2] = {SmPostranice(d.a, d.b, fz, d.d, d.c, fk), SmPostranice(d.b, d.a, fz, d.c, d.d, fk)};
            for (int st = 0; st < 2; ++st) {
                const int m = st == 0 ? pricekVlevo : pricekVpravo;
                if (m <= 0) continue;
                // The bars are half a board thick, and the top one ends at VyskaZabradli. With a
                // railing of 1 m, a board 0.2 high and 0.1 wide and 3 bars, the spacing is 0.25
                // and the bars start at 0.45, 0.70 and 0.95 above the step. The test above keeps m
                // from being zero here.
                const double rozestup = (VyskaZabradli - VyskaPostranic - SirkaPostranic / 2) / m;
                const tPostranice &p = strany[st];
                for (int b = 1; b <= m; ++b)
                    D3::VykresliHranol(kde, p.vnejsiZ, p.vnejsiK, p.vnitrniK, p.vnitrniZ, 0,
                                       d.vyska + VyskaPostranic + oz + b * rozestup,
                                       d.vyska + VyskaPostranic + ok + b * rozestup, SirkaPostranic / 2,
                                       SirkaPostranic / 2, true, true, d.prvni, d.posledni, true, true, true);
            }
        }
        D3::ZapniTextury(false);
        MaterialSloupkuZabradli.mglPriprav(kde);
        for (const tDilekOsy &d : r.dilky) {
            if (!d.sloupek) continue;
            const double fz = d.sirkaZacatek > 0 ? 2 * SirkaPostranic / d.sirkaZacatek : 0;
            for (int st = 0; st < 2; ++st) {
                if ((st == 0 ? pricekVlevo : pricekVpravo) <= 0) continue;
                const tBod vnejsi = st == 0 ? d.a : d.b, osaBod = st == 0 ? d.b : d.a;
                // Despite its name osaBod is the opposite corner: its midpoint with the outer
                // corner lies on the axis. From there the nested calls find the board's inner
                // corner and then the middle of the board's thickness, where the post stands.
                const tBod patka = SmCastCesty(vnejsi, SmCastCesty(vnejsi, SmCastCesty(vnejsi, osaBod, 0.5), fz), 0.5);
                double z = t > 0 ? d.vyska - t + SirkaPostranic / 4 : d.vyska;
                // The boards and rails of a landing are raised by half a riser, so its post is
                // raised with them.
                if (d.podesta) z += std::fabs(rr) / 2;
                tSmMatice sloupek;
                // In GL the height is the second coordinate and the plan's y axis runs the
                // opposite way, hence the minus sign.
                glTranslated(patka.xx, z, -patka.yy);
                D3::VykresliValec(kde, !(d.prvni || d.posledni), true, PrumerSloupkuZabradli / 2,
                                  PrumerSloupkuZabradli / 2, VyskaZabradli - SirkaPostranic / 4, 8, 1);
            }
        }
    }
}

// --- footbridge -----------------------------------------------------------------------------

tMustek::tMustek(tProjekt *projekt) : tLomeniceSeZabradlim(projekt) {
    // Set here because the field belongs to the shared base class. It also matters for loading:
    // records up to version 3362 do not hold this diameter.
    PrumerSloupkuZabradli = 0.06;
    Material.SetBarva(179, 0, 0);
    MaterialZabradli.SetBarva(136, 0, 0);
    MaterialSloupkuZabradli.SetBarva(136, 0, 0);
    MaterialPostranic.SetBarva(136, 0, 0);
    VratitVychoziTvar();
}

void tMustek::Put(TStream &s) const {
    tLomenice::Put(s);
    Material.Put(s);
    WriteValues(s, SirkaMustku, TloustkaPrkna, VyskaOblouku, SirkaPrkna, SirkaMezery, VyskaZabradli, RoztecZabradli,
                PrumerSloupkuZabradli, ZabradliVlevo, ZabradliVpravo);
    MaterialZabradli.Put(s);
    MaterialSloupkuZabradli.Put(s);
    PutPostranice(s);
}

void tMustek::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    Material.Get(s);
    ReadValuesStrict(s, SirkaMustku, TloustkaPrkna, VyskaOblouku, SirkaPrkna, SirkaMezery, VyskaZabradli);
    // Fields missing from older records are skipped and keep the value the object already has, so
    // a new object falls back on its defaults.
    if (v > 3361) RoztecZabradli = ReadValueStrict<double>(s);
    if (v > 3362) PrumerSloupkuZabradli = ReadValueStrict<double>(s);
    ReadValuesStrict(s, ZabradliVlevo, ZabradliVpravo);
    MaterialZabradli.Get(s);
    if (v > 3362) MaterialSloupkuZabradli.Get(s);
    GetPostranice(s);
}

void tMustek::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tMustek *>(zdroj);
    if (!z || z == this) return;
    AssignZabradli(*z);
    SirkaMustku = z->SirkaMustku;
    TloustkaPrkna = z->TloustkaPrkna;
    VyskaOblouku = z->VyskaOblouku;
    SirkaPrkna = z->SirkaPrkna;
    SirkaMezery = z->SirkaMezery;
}

uint16_t tMustek::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 3;
        kdo->KKat = 57;
        double delka = 0;
        // The length does not depend on where the element lies or how it is turned, so the axis is
        // taken at the origin.
        const std::vector<tBod> osa = OsaPrvku(*this, 0, 0, 0);
        for (size_t i = 1; i < osa.size(); ++i) delka += std::hypot(osa[i].xx - osa[i - 1].xx, osa[i].yy - osa[i - 1].yy);
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Šířka %f, délka %f, výška oblouku %f"),
                                      {SirkaMustku, delka, VyskaOblouku});
        kdo->Info2 = UNI::FormatCisla(QStringLiteral("Vyvýšení začátku: %f, vyvýšení konce: %f"),
                                      {NadZemiZacatek, NadZemiKonec});
    }
    return kpMustek;
}

// Posts run from the second plank to the last, and 13 points make 12 planks, so the span is 13 - 3
// = 10 pitches. At a pitch of 0.2 m and a spacing of 1 m that is 2 m and 3 posts, which
// RozmistiSloupky puts on planks 2, 7 and 12.
int tMustek::PocetSloupku(int pocetBodu) const {
    if (!(RoztecZabradli > 0)) return 0;
    const double p = std::max(0.02, SirkaPrkna) + std::max(0.0, SirkaMezery);
    const double n = std::round((pocetBodu - 3) * p / RoztecZabradli) + 1;
    return int(std::clamp(n, 0.0, double(std::max(0, pocetBodu))));
}

// An arch as high as half the chord is a semicircle; a higher one could not be reached by a single
// arc over the chord. A negative value makes the deck sag within the same limit.
double tMustek::VyskaObloukuNad(double C) const { return std::clamp(VyskaOblouku, -C / 2, C / 2); }

// Height of the deck at plan point p: a straight slope from zA to zB plus the lift of a circular
// arc. The point is first projected onto the chord AB, so a bridge that bends in plan still has
// one arch from end to end.
double tMustek::VyskaPaluby(const tBod &A, const tBod &B, double zA, double zB, const tBod &p, bool sTerenem) const {
    const double C = std::hypot(B.xx - A.xx, B.yy - A.yy);
    double z;
    if (!(C > 0)) {
        // A chord of no length has no arch and no slope: the deck lies at the start's height.
        z = zA;
    } else {
        const tBod u = {(B.xx - A.xx) / C, (B.yy - A.yy) / C};
        const double t = (p.xx - A.xx) * u.xx + (p.yy - A.yy) * u.yy;
        const double d = std::fabs(t - C / 2);
        // Corners of a bent bridge can project beyond the chord; they take the height of the
        // nearer end, as the arc does not exist there.
        if (d > C / 2) {
            z = t < C / 2 ? zA : zB;
        } else {
            const double a = VyskaObloukuNad(C);
            double zdvih = 0;
            if (a != 0) {
                // The radius of the circle through both ends and the top. For C = 4 and a = 1, R
                // is 2.5: at the middle the lift is 2.5 - 1.5 = 1, at the ends 1.5 - 1.5 = 0. A
                // sag gives a negative R, which turns the sign of the root as well.
                const double R = (C * C / 4 + a * a) / (2 * a);
                const double s = std::sqrt(std::max(0.0, R * R - d * d));
                zdvih = (R > 0 ? s : -s) - (R - a);
            }
            z = zA + (zB - zA) * t / C + zdvih;
        }
    }
    // Without a terrain the ground lies at 0, so a sagging deck is held at that level instead of
    // going below it.
    return sTerenem ? z : std::max(0.0, z);
}

std::vector<tDilekOsy> tMustek::Prkna(double ax, double ay, double au) const {
    std::vector<tDilekOsy> r;
    // A plank is at least 2 cm wide and a gap is not negative, so the pitch p is above zero and
    // the divisions by w0 below are valid.
    const double w0 = std::max(0.02, SirkaPrkna), g0 = std::max(0.0, SirkaMezery), p = w0 + g0;
    if (!std::isfinite(p) || !std::isfinite(SirkaMustku)) return r;
    const std::vector<tBod> body = SchodyMustek::RozdelOsu(OsaPrvku(*this, ax, ay, Uhel + au), p, kNejviceBoduOsy);
    if (body.size() < 2) return r;
    const double c = double(body.size() - 1);
    // The c pitches contain only c - 1 gaps, so plank and gap are enlarged in the same ratio to
    // use up the length. For planks of 0.1, gaps of 0.02 and c = 10 the width is 1.2 / 11.8 =
    // 0.1017 and the gap 0.0203.
    const double w = c * p / (c + (c - 1) * g0 / w0), g = g0 / w0 * w;
    const double vnitrni = SirkaMustku - 2 * SirkaPostranic;
    const std::vector<bool> sloupky =
        SchodyMustek::RozmistiSloupky(int(c), PocetSloupku(int(body.size())), 2);
    for (size_t i = 1; i < body.size(); ++i) {
        const tBod &P = body[i - 1], &Q = body[i];
        const tBod smer = SmJednotkovy(SmOdecti(Q, P));
        const tBod jp = SmerSpoje(body, i - 1), jq = SmerSpoje(body, i);
        tDilekOsy d;
        d.sirkaZacatek = d.sirkaKonec = SirkaMustku;
        SmCtyruhelnik(P, jp, Q, jq, smer, SirkaMustku / 2, SirkaMustku / 2, d);
        const double l = std::hypot(Q.xx - P.xx, Q.yy - P.yy);
        tBod Pi = P, Qi = Q;
        // Where less than a fifth of a plank would be left after the gap, as can happen with the
        // closing remainder, the piece keeps its full length and is flagged. The 3D deck leaves
        // such a piece out, while its side boards are still drawn.
        if (0.2 * w > l - g) {
            d.bezMezery = true;
        } else {
            Pi = SmPricti(P, smer, g / 2);
            Qi = SmPricti(Q, smer, -g / 2);
        }
        // Two outlines are kept: a to d span the full width and serve the side boards, pa to pd
        // lie between the boards and are the plank itself. Both use the same joint directions, so
        // planks at a bend are mitred along with the boards.
        tDilekOsy v;
        SmCtyruhelnik(Pi, jp, Qi, jq, smer, vnitrni / 2, vnitrni / 2, v);
        d.pa = v.a;
        d.pb = v.b;
        d.pc = v.c;
        d.pd = v.d;
        d.prvni = i == 1;
        d.posledni = i + 1 == body.size();
        d.sloupek = sloupky[i - 1];
        r.push_back(d);
    }
    return r;
}

namespace {
// The box of the axis grown by a margin; a margin that is no number leaves the element without
// a box, so that it is always drawn rather than wrongly culled.
void SmBoxOsy(tObjektHT &p, double okraj) {
    // The base box must be ready before it is enlarged; in any other state it is left as it was
    // found.
    p.PripravBBoxZCar2D(true);
    if (p.BBox2DState != bbsReady) return;
    if (!std::isfinite(okraj)) {
        p.BBox2DState = bbsUnableToCompute;
        return;
    }
    p.BBox2D.Enlarge(float(std::fabs(okraj)));
}
} // namespace

void tSchody::PripravBBox2D() {
    const double z = std::fabs(SirkaSchoduNaZacatku), k = std::fabs(SirkaSchoduNaKonci);
    // std::max would pass over a width that is no number.
    SmBoxOsy(*this, std::isfinite(z) && std::isfinite(k) ? 2 * std::max(z, k) : std::nan(""));
}

void tMustek::PripravBBox2D() { SmBoxOsy(*this, 2 * SirkaMustku); }

void tMustek::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 57, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    // A selected bridge shows only its two long edges, with corners set on the joint lines, and
    // the base class's selection drawing in place of the planks.
    if (Sel) {
        const std::vector<tBod> osa = OsaPrvku(*this, ax, ay, Uhel + au);
        for (const double strana : {1.0, -1.0}) {
            std::vector<tBod> okraj;
            for (size_t i = 0; i < osa.size(); ++i) {
                const tBod j = SmerSpoje(osa, i);
                const tBod smer = SmJednotkovy(i + 1 < osa.size() ? SmOdecti(osa[i + 1], osa[i]) : SmOdecti(osa[i], osa[i - 1]));
                okraj.push_back(SmPrusecik(SmPricti(osa[i], SmNormala(smer), strana * SirkaMustku / 2), smer, osa[i], j));
            }
            if (okraj.size() >= 2) c.PolyLine(okraj.data(), int(okraj.size()));
        }
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
        return;
    }
    // The planks are placed by the element's own position and angle, as the deck is built.
    (void)au;
    const std::vector<tDilekOsy> prkna = Prkna(ax, ay, 0);
    const double f = SirkaMustku != 0 ? 2 * SirkaPostranic / SirkaMustku : 0;
    const bool mezera = SirkaMezery > 0;
    for (const tDilekOsy &d : prkna) {
        // A flagged piece is left out unless it is the last, which must still close the outline at
        // the far end.
        if (!d.bezMezery || d.posledni) {
            SmDejCaru(c, d.pa, d.pd);
            SmDejCaru(c, d.pb, d.pc);
            // Without gaps the planks are not divided from each other, and only the two ends of
            // the deck get a cross line.
            if (mezera || d.posledni) SmDejCaru(c, d.pd, d.pc);
            if (mezera || d.prvni) SmDejCaru(c, d.pa, d.pb);
        }
        if (SirkaPostranic > 0) {
            for (const tPostranice &p : {SmPostranice(d.a, d.b, f, d.d, d.c, f), SmPostranice(d.b, d.a, f, d.c, d.d, f)}) {
                SmDejCaru(c, p.vnejsiZ, p.vnejsiK);
                SmDejCaru(c, p.vnejsiK, p.vnitrniK);
                SmDejCaru(c, p.vnitrniZ, p.vnitrniK);
                SmDejCaru(c, p.vnejsiZ, p.vnitrniZ);
            }
        }
    }
}

void tMustek::Zobraz_GL(tPlatno *kde) {
    if (!SmJe3D(kde)) return;
    const std::vector<tDilekOsy> prkna = Prkna(X, Y, 0);
    if (prkna.empty()) return;
    const tTerenD3 *teren = D3::AktTeren(kde);
    // The ends are the middles of the first and last edge, that is, points on the axis; the arch
    // is stretched between these two.
    const tBod A = SmCastCesty(prkna.front().a, prkna.front().b, 0.5), B = SmCastCesty(prkna.back().d, prkna.back().c, 0.5);
    // An end beside the terrain rests on the plain ground, so a bridge may span from the
    // terrain to the garden around it.
    const double zA = Plochy3D::VyskaZeme(teren, A.xx, A.yy) + NadZemiZacatek;
    const double zB = Plochy3D::VyskaZeme(teren, B.xx, B.yy) + NadZemiKonec;
    Tr.Vyska = zA;
    const bool sTerenem = teren != nullptr;
    // The height is taken at the middle of an edge and used for both its corners, so planks slope
    // along the bridge but never sideways.
    const auto vyska = [&](const tBod &a, const tBod &b) { return VyskaPaluby(A, B, zA, zB, SmCastCesty(a, b, 0.5), sTerenem); };
    D3::NastavRezimBarev(kde, 2, false);
    tSmMatice matice;
    const double f = SirkaMustku != 0 ? 2 * SirkaPostranic / SirkaMustku : 0;
    Material.mglPriprav(kde);
    for (const tDilekOsy &d : prkna)
        if (!d.bezMezery)
            D3::VykresliHranol(kde, d.pa, d.pd, d.pc, d.pb, 0, vyska(d.pa, d.pb), vyska(d.pd, d.pc), TloustkaPrkna,
                               TloustkaPrkna, true, true, true, true, true, true, true);
    D3::ZapniTextury(false);
    // The bars and posts below take their size and place from the board's width, so without one
    // the bridge is finished with its planks.
    if (!(SirkaPostranic > 0)) return;
    MaterialPostranic.mglPriprav(kde);
    for (const tDilekOsy &d : prkna) {
        const double hz = vyska(d.a, d.b), hk = vyska(d.d, d.c);
        for (const tPostranice &p : {SmPostranice(d.a, d.b, f, d.d, d.c, f), SmPostranice(d.b, d.a, f, d.c, d.d, f)})
            D3::VykresliHranol(kde, p.vnejsiZ, p.vnejsiK, p.vnitrniK, p.vnitrniZ, 0, hz, hk, VyskaPostranic,
                               VyskaPostranic, true, true, d.prvni, d.posledni, true, true, true);
    }
    D3::ZapniTextury(false);
    const int vlevo = ZabradliVlevo, vpravo = ZabradliVpravo;
    if (vlevo <= 0 && vpravo <= 0) return;
    MaterialZabradli.mglPriprav(kde);
    for (const tDilekOsy &d : prkna) {
        const double hz = vyska(d.a, d.b), hk = vyska(d.d, d.c);
        const tPostranice strany[2] = {SmPostranice(d.a, d.b, f, d.d, d.c, f), SmPostranice(d.b, d.a, f, d.c, d.d, f)};
        for (int st = 0; st < 2; ++st) {
            const int m = st == 0 ? vlevo : vpravo;
            if (m <= 0) continue;
            // The same spacing as on the stairs: the highest bar ends at VyskaZabradli above the
            // deck.
            const double rozestup = (VyskaZabradli - VyskaPostranic - SirkaPostranic / 2) / m;
            const tPostranice &p = strany[st];
            for (int b = 1; b <= m; ++b)
                D3::VykresliHranol(kde, p.vnejsiZ, p.vnejsiK, p.vnitrniK, p.vnitrniZ, 0,
                                   hz + VyskaPostranic + b * rozestup, hk + VyskaPostranic + b * rozestup,
                                   SirkaPostranic / 2, SirkaPostranic / 2, true, true, d.prvni, d.posledni, true, true,
                                   true);
        }
    }
    D3::ZapniTextury(false);
    MaterialSloupkuZabradli.mglPriprav(kde);
    for (const tDilekOsy &d : prkna) {
        if (!d.sloupek) continue;
        const double hz = vyska(d.a, d.b);
        for (int st = 0; st < 2; ++st) {
            if ((st == 0 ? vlevo : vpravo) <= 0) continue;
            const tBod vnejsi = st == 0 ? d.a : d.b, osaBod = st == 0 ? d.b : d.a;
            const tBod patka = SmCastCesty(vnejsi, SmCastCesty(vnejsi, SmCastCesty(vnejsi, osaBod, 0.5), f), 0.5);
            tSmMatice sloupek;
            // The post stands on the side board, so the board's height is taken off its length.
            // Its top then lies a quarter of a board width below VyskaZabradli, in the middle of
            // the highest bar.
            glTranslated(patka.xx, hz + VyskaPostranic, -patka.yy);
            D3::VykresliValec(kde, !(d.prvni || d.posledni), true, PrumerSloupkuZabradli / 2, PrumerSloupkuZabradli / 2,
                              VyskaZabradli - VyskaPostranic - SirkaPostranic / 4, 8, 1);
        }
    }
}

void tLomeniceSeZabradlim::PripravObalku() {
    // The base goes first, as Obalka must hold its result before it is widened to cover what is
    // drawn beyond the bare axis.
    tLomenice::PripravObalku();
    ObalkaKresby::RozsirOKresbu(*this, Obalka);
}
