/*
 * Holds the vertex lines of a plan element and does the work on them: storage, reading of current
 * and older records, vertex editing, orientation, resizing, area, length and snapping. Vertices
 * lie in element coordinates, relative to X, Y and unrotated, so a point from the plan is
 * converted before it meets them. Line indexes below PocetVlastnichCar address fCary, and the one
 * after them may be the leader, which the point functions hand to virtual methods. Initialising,
 * changes and flips end in OpravSmer, which can reverse the vertex order, so a vertex index kept
 * across them may name another vertex.
 */
#include "project/Lomenice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Vzorce.h"
#include "project/LomenaCara.h"
#include "project/PresneMereni.h"
#include "project/Prichytavani.h"
#include "project/Projekt.h"

namespace {

// The magnitude is taken so that PridejBod compares pure distances, whichever side of the segment
// the point is on.
double VzdalenostOdUsecky(const tBod &p, const tBod &a, const tBod &b) {
    return std::abs(Vzorce::VzdalenostBoduOdUsecky(p, a, b, Vzorce::kObaKonce));
}

bool ZaKoncem(const tBod &a, const tBod &b, const tBod &p) { return Vzorce::JeZaKoncemUsecky(a, b, p); }

tBod B(const tVrchol &v) { return {v.xx, v.yy}; }

} // namespace

tLomenaCara &tCaryLomenice::at(size_t i) {
    if (i >= size()) throw std::out_of_range("tCaryLomenice::at");
    return data()[i];
}

// Reserving two places lets the moved line and the one about to join it share one allocation. The
// inline line is reset because emplace_back hands it out later without clearing it. References to
// the inline line no longer name an element of the container after this call.
std::vector<tLomenaCara> &tCaryLomenice::DoPole() {
    if (fMaJednu) {
        fVice.reserve(2);
        fVice.push_back(std::move(fJedna));
        fJedna = tLomenaCara{};
        fMaJednu = false;
    }
    return fVice;
}

void tCaryLomenice::Vyprazdni() {
    fJedna = tLomenaCara{};
    fMaJednu = false;
    fVice.clear();
}

// The inline branch is reached only from an empty container, since a size of one has already
// returned. Shrinking from three lines to one goes through the array and leaves the single line
// there, with fMaJednu still false.
void tCaryLomenice::resize(size_t n) {
    if (n == size()) return;
    if (n == 0) {
        clear();
    } else if (n == 1 && fVice.empty()) {
        fJedna = tLomenaCara{};
        fMaJednu = true;
    } else {
        DoPole().resize(n);
    }
}

// The line is taken by value, so passing an element of this same container stays valid while the
// storage is rearranged.
void tCaryLomenice::push_back(tLomenaCara cara) {
    if (!fMaJednu && fVice.empty()) {
        fJedna = std::move(cara);
        fMaJednu = true;
    } else {
        DoPole().push_back(std::move(cara));
    }
}

// With the inline line the only valid position is the first, so the index is not needed there.
// Otherwise the result points to the line that followed the erased one, or to the end.
tCaryLomenice::iterator tCaryLomenice::erase(const_iterator pozice) {
    const size_t i = size_t(pozice - data());
    if (fMaJednu) {
        fJedna = tLomenaCara{};
        fMaJednu = false;
        return end();
    }
    const auto it = fVice.erase(fVice.begin() + std::ptrdiff_t(i));
    return fVice.data() + (it - fVice.begin());
}

tCaryLomenice::iterator tCaryLomenice::insert(const_iterator pozice, tLomenaCara cara) {
    // The index is taken before DoPole, which may move the inline line and so invalidate pozice.
    // Inserting at the end of a single inline line gives i = 1, and the new line lands behind the
    // old one in the array.
    const size_t i = size_t(pozice - data());
    if (empty()) {
        push_back(std::move(cara));
        return data();
    }
    auto &v = DoPole();
    v.insert(v.begin() + std::ptrdiff_t(i), std::move(cara));
    return v.data() + i;
}

// ---------------------------------------------------------------------------------------

tLomenice::~tLomenice() = default;

// Record layout after the base part: a 16-bit line count, then for each line a 24-byte head (count
// at 0, flags at 4, shifts at 8 and 16) followed by its vertices. Get relies on exactly these
// offsets.
void tLomenice::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValue<int16_t>(s, int16_t(fCary.size()));
    for (const auto &c : fCary) {
        // Vertex count, flags and the two shifts in one write, as they are read.
        unsigned char hlava[24];
        const int32_t n = c.PocetVrcholu(), t = c.tCary;
        std::memcpy(hlava, &n, 4);
        std::memcpy(hlava + 4, &t, 4);
        std::memcpy(hlava + 8, &c.Shift1, 8);
        std::memcpy(hlava + 16, &c.Shift2, 8);
        s.WriteBuffer(hlava, sizeof hlava);
        PutVrcholy(s, c.Vrcholy.data(), n);
    }
}

// Old lines are dropped before the count is read, so a count of zero or less leaves an element
// without lines. A count above kMaxCar is refused before anything is reserved for it.
void tLomenice::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    OdstranCary();
    const int16_t pocet = ReadValueStrict<int16_t>(s);
    if (pocet <= 0) return;
    if (pocet > kMaxCar)
        throw ExStream(QStringLiteral("Poškozený záznam prvku: neplatný počet čar (%1).").arg(pocet));
    CheckCount(s, pocet, 24);
    // The lines are read in place; a damaged record leaves the element without lines.
    try {
        fCary.reserve(size_t(pocet));
        for (int16_t i = 0; i < pocet; ++i) {
            // Vertex count, flags and the two shifts: 24 bytes in one read (the count of
            // lines has been checked against what is left for all of them).
            unsigned char buf[24];
            const unsigned char *hlava = CtiBajty(s, buf, sizeof buf);
            int32_t n;
            std::memcpy(&n, hlava, 4);
            // The limit is tested before GetVrcholy, so a damaged count never reaches the reading
            // of the vertices.
            if (n < 0 || n > kMaxVrcholu)
                throw ExStream(QStringLiteral("Poškozený záznam prvku: neplatný počet vrcholů (%1).").arg(n));
            // The reference holds for this pass only: the first line is filled inline even after
            // the reserve, and adding the second moves it into the array.
            tLomenaCara &c = fCary.emplace_back();
            std::memcpy(&c.tCary, hlava + 4, 4);
            std::memcpy(&c.Shift1, hlava + 8, 8);
            std::memcpy(&c.Shift2, hlava + 16, 8);
            GetVrcholy(s, n, c.Vrcholy);
        }
    } catch (...) {
        OdstranCary();
        throw;
    }
}

void tLomenice::Inicializace(tProjekt *projekt) {
    tPrvekPudorysu::Inicializace(projekt);
    OpravSmer();
}

bool tLomenice::DokonciPriCteni(tProjekt *projekt) {
    // The dynamic type must match exactly. A class derived from the one named is therefore refused
    // too, unless it names itself.
    if (typeid(*this) != TridaSBeznymDokoncenim()) return false;
    // A closed outline that has to be turned round is left to the walk, which also has the
    // windows read after the elements redraw the selection.
    if (!fCary.empty() && (fCary[0].tCary & tcUzavrena) && PlochaJeZaporna()) return false;
    // What Inicializace does when the direction is right.
    tPrvekPudorysu::Inicializace(projekt);
    return true;
}

// Because the direction is checked after every notification, the vertices may be in reverse order
// when this returns.
void tLomenice::Changed(tTypZmeny zmena, double dx, double dy) {
    tPrvekPudorysu::Changed(zmena, dx, dy);
    OpravSmer();
}

int32_t tLomenice::DejPocetBodu(int16_t cara) const {
    // The leader is tested first because its index equals PocetVlastnichCar and would fail the
    // range check below.
    if (JeVynasecka(cara)) return PocetBoduVynasecky();
    if (cara < 0 || cara >= PocetVlastnichCar()) return -1;
    return fCary[size_t(cara)].PocetVrcholu();
}

// An unknown line gives a default point, but bod itself must be a valid index into the line.
tBodCary tLomenice::DejBodCary(int16_t cara, int32_t bod) const {
    if (JeVynasecka(cara)) return BodVynasecky(bod);
    if (cara < 0 || cara >= PocetVlastnichCar()) return {};
    tBodCary b;
    b.v = fCary[size_t(cara)].Vrcholy[size_t(bod)];
    // Own vertices are reported with kat 0, the only kind of point that ZmenVelikost scales.
    b.kat = 0;
    return b;
}

// The shift value matters only to the leader; for an own line the vertex is simply replaced.
void tLomenice::ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) {
    if (JeVynasecka(cara)) {
        ZmenBodVynasecky(bod, shift, v);
        return;
    }
    if (cara < 0 || cara >= PocetVlastnichCar()) return;
    fCary[size_t(cara)].Vrcholy[size_t(bod)] = v;
}

int32_t tLomenice::DejTypCary(int16_t cara) const {
    if (JeVynasecka(cara)) return TypCaryVynasecky();
    // Zero means no flags, so a test for any flag on an unknown line fails.
    if (cara < 0 || cara >= PocetVlastnichCar()) return 0;
    return fCary[size_t(cara)].tCary;
}

bool tLomenice::PovolenoOrto(int16_t cara, int32_t bod) const {
    if (JeVynasecka(cara)) return false;
    return tPrvekPudorysu::PovolenoOrto(cara, bod);
}

void tLomenice::VytvorCaru(int32_t pocet, const tVrchol *vrcholy, int32_t tCary) {
    if (pocet < 1) return;
    tLomenaCara c;
    c.tCary = tCary;
    c.Vrcholy.assign(vrcholy, vrcholy + pocet);
    fCary.push_back(std::move(c));
}

// Without odstranitZaznam only the vertices go: the line keeps its index, flags and shifts, and
// the numbers of later lines do not move. Removing the record lowers the index of each line after
// it.
void tLomenice::OdstranCaru(int16_t cara, bool odstranitZaznam) {
    if (cara < 0 || cara >= PocetVlastnichCar()) return;
    if (odstranitZaznam)
        fCary.erase(fCary.begin() + cara);
    else
        fCary[size_t(cara)].Vrcholy.clear();
}

void tLomenice::PripravObalku() {
    tObjektHT::PripravObalku();
    PripravObalkuZBodu();
}

// Undoes the placement of the element: first the shift, then a turn by -Uhel. With X = 10, Y = 0
// and Uhel of 90 degrees, the plan point (10, 5) becomes (0, 5) and then (5, 0).
tBod tLomenice::DoSouradnicPrvku(double x, double y) const {
    const double dx = x - X, dy = y - Y;
    if (Uhel == 0) return {dx, dy};
    const double c = std::cos(-Uhel), s = std::sin(-Uhel);
    return {dx * c - dy * s, dx * s + dy * c};
}

// The point is converted once, so the lines can be walked with zero angle and shift. The result is
// the squared distance, which is why PridejBod takes its root.
double tLomenice::HowFarCary(double ax, double ay, int16_t &cara, int32_t &bod, int16_t, bool jenEditovatelne) {
    const tBod p = DoSouradnicPrvku(ax, ay);
    tHledaniMinVzdalenosti h;
    h.INIT(nullptr, p.xx, p.yy);
    for (int16_t c = 0; c < PocetVlastnichCar(); ++c) {
        const tLomenaCara &l = fCary[size_t(c)];
        if (l.PocetVrcholu() < 2) continue;
        if (jenEditovatelne && !(l.tCary & tcEditovatelna)) continue;
        // Set before the walk, because the segment callback receives a segment number but no line
        // number.
        h.AktCara = c;
        WalkPolyline(nullptr, &h, 0, 0, &tHledaniMinVzdalenosti::Usek, false, false, 0, l.tCary, l.Vrcholy.data(),
                     l.PocetVrcholu(), 0, 0, 0);
    }
    cara = h.Cara;
    // Without a nearest line bod keeps the caller's value, so callers set it to -1 beforehand.
    if (h.Cara >= 0) bod = h.Bod;
    return h.Delka * h.Delka;
}

double tLomenice::HowFar(double ax, double ay) {
    int16_t c;
    int32_t b = -1;
    const double a = HOWFARSUB(ax, ay, c, b, false);
    const double d = HowFarCary(ax, ay, c, b, 0, false);
    return std::min(a, d);
}

void tLomenice::PridejBod2(double nx, double ny, int16_t cara, int32_t bod, bool predNej) {
    if (cara < 0 || cara >= PocetVlastnichCar()) return;
    const tBod p = DoSouradnicPrvku(nx, ny);
    auto &v = fCary[size_t(cara)].Vrcholy;
    const int32_t n = int32_t(v.size());
    // Inserting behind the last of 4 vertices gives min(3 + 1, 4) = 4, an append. For an empty
    // line the clamp below brings any index to 0.
    int32_t kam = (n == 0 || predNej) ? bod : std::min(bod + 1, n);
    kam = std::clamp(kam, 0, n);
    tVrchol novy{p.xx, p.yy, 0};
    // The new vertex takes over zp from the vertex it was placed next to; this is read before the
    // insertion shifts the indexes.
    if (bod >= 0 && bod < n) novy.zp = v[size_t(bod)].zp;
    v.insert(v.begin() + kam, novy);
}

// Works in two stages. A click beyond a free end of an open outline extends the line there;
// otherwise the new vertex splits the nearest segment of an editable line. The number of the new
// vertex is returned, or -1 for both results when there is no line to use.
void tLomenice::PridejBod(double nx, double ny, int16_t &vCara, int32_t &vBod) {
    const tBod p = DoSouradnicPrvku(nx, ny);
    int16_t L = -1;
    int32_t S = -1;
    const double D = std::sqrt(HowFarCary(nx, ny, L, S, 0, true));
    int16_t konecCara = -1;
    bool predPrvni = false;
    for (int16_t c = 0; c < PocetVlastnichCar(); ++c) {
        const tLomenaCara &l = fCary[size_t(c)];
        const int32_t n = l.PocetVrcholu();
        if ((l.tCary & tcUzavrena) || !(l.tCary & tcObrys) || n < 2) continue;
        const tBod v0 = B(l.Vrcholy[0]), v1 = B(l.Vrcholy[1]);
        const tBod vn = B(l.Vrcholy[size_t(n - 1)]), vp = B(l.Vrcholy[size_t(n - 2)]);
        const double h = ZaKoncem(v1, v0, p) ? std::hypot(p.xx - v0.xx, p.yy - v0.yy) : 1e20;
        const double g = ZaKoncem(vp, vn, p) ? std::hypot(p.xx - vn.xx, p.yy - vn.yy) : 1e20;
        // Beyond an end, the nearest point of the line is that end itself, so its distance equals
        // D apart from rounding. For a line from (0, 0) to (10, 0) and a click at (13, 4) both D
        // and g are 5, and the line is extended. If another line is nearer, D is smaller and the
        // test fails.
        if (h <= D + 1e-6) {
            konecCara = c;
            predPrvni = true;
        }
        // When the click lies beyond both ends of this line, the start is kept unless the last
        // vertex is strictly nearer.
        if (g <= D + 1e-6 && (konecCara < 0 || g < h)) {
            konecCara = c;
            predPrvni = false;
        }
    }
    if (konecCara >= 0) {
        if (predPrvni) {
            PridejBod2(nx, ny, konecCara, 0, true);
            vBod = 0;
        } else {
            PridejBod2(nx, ny, konecCara, DejPocetBodu(konecCara) - 1, false);
            // The count is read again after the insertion: a line of 3 vertices now has 4, and the
            // new one is number 3.
            vBod = DejPocetBodu(konecCara) - 1;
        }
        vCara = konecCara;
        return;
    }
    if (L < 0) {
        vCara = -1;
        vBod = -1;
        return;
    }
    const tLomenaCara &l = fCary[size_t(L)];
    const int32_t n = l.PocetVrcholu();
    const bool uzavrena = l.tCary & tcUzavrena;
    // Gives the following vertex, wrapping to 0 only on a closed line. An open line ends with -1,
    // and -1 passes through, so W2 can be asked for even when W does not exist.
    auto dalsi = [&](int32_t i) -> int32_t {
        if (i < 0) return -1;
        if (i + 1 < n) return i + 1;
        return uzavrena ? 0 : -1;
    };
    const int32_t W = dalsi(S), W2 = dalsi(W);
    // The found segment S-W is compared with the one after it, because a click outside a corner is
    // equally far from both. A missing segment counts as 1e20 and cannot win.
    const double h = W >= 0 ? VzdalenostOdUsecky(p, B(l.Vrcholy[size_t(S)]), B(l.Vrcholy[size_t(W)])) : 1e20;
    const double g = (W >= 0 && W2 >= 0) ? VzdalenostOdUsecky(p, B(l.Vrcholy[size_t(W)]), B(l.Vrcholy[size_t(W2)]))
                                         : 1e20;
    if (W >= 0 && W2 >= 0 && std::abs(h - g) < 1e-8) {
        // The click is nearest to the shared vertex W: the bisector at W decides the side.
        const tBod w = B(l.Vrcholy[size_t(W)]), s = B(l.Vrcholy[size_t(S)]), w2 = B(l.Vrcholy[size_t(W2)]);
        const double l1 = std::hypot(s.xx - w.xx, s.yy - w.yy), l2 = std::hypot(w2.xx - w.xx, w2.yy - w.yy);
        double ox = 0, oy = 0;
        // A zero-length side has no direction. The bisector then stays (0, 0), both side values
        // are 0 and S is kept.
        if (l1 > 0 && l2 > 0) {
            ox = (s.xx - w.xx) / l1 + (w2.xx - w.xx) / l2;
            oy = (s.yy - w.yy) / l1 + (w2.yy - w.yy) / l2;
            if (std::hypot(ox, oy) < 1e-12) {  // a straight run: the bisector is the normal
                ox = -(w2.yy - w.yy) / l2;
                oy = (w2.xx - w.xx) / l2;
            }
        }
        // The signs of the two cross products tell whether W2 and the click lie on the same side
        // of the bisector; if so, the vertex goes between W and W2. For S (0, 0), W (10, 0), W2
        // (10, 10) and a click at (12, -1), the bisector is (-1, 1) and the values are -10 and -1,
        // so S becomes W. A click at (11, -2) gives +1 and stays in S-W.
        const double strana2 = ox * (w2.yy - w.yy) - oy * (w2.xx - w.xx);
        const double stranaP = ox * (p.yy - w.yy) - oy * (p.xx - w.xx);
        if ((strana2 > 0 && stranaP > 0) || (strana2 < 0 && stranaP < 0)) S = W;
    } else if (W >= 0 && h > g) {
        S = W;
    }
    PridejBod2(nx, ny, L, S, false);
    vCara = L;
    // No wrap is needed: splitting the closing segment of a closed line with 4 vertices has S = 3,
    // and the new vertex is appended as number 4.
    vBod = S + 1;
}

void tLomenice::OdstranBod(int16_t cara, int32_t bod, int16_t &vCara, int32_t &vBod) {
    if (cara < 0 || cara >= PocetVlastnichCar() || bod < 0 || bod >= DejPocetBodu(cara)) {
        vCara = -1;
        vBod = -1;
        return;
    }
    auto &v = fCary[size_t(cara)].Vrcholy;
    if (v.size() < 3) {
        // Too few vertices to lose one: the caller learns it through line -1.
        Dialogy::Aktualni().Pipni();
        vCara = -1;
        vBod = -1;
        return;
    }
    v.erase(v.begin() + bod);
    vCara = cara;
    // The vertex before the removed one becomes the current one; after removing the first, it is
    // the one that moved into place 0.
    vBod = bod > 0 ? bod - 1 : 0;
}

// Merges a moved vertex with a neighbour closer than 8 device pixels, so the distance needed
// depends on the scale of the view. Without a context nothing is merged, but the insertion point
// is still recentred.
bool tLomenice::ZmenilBod(tPlatno *kde, int16_t cara, int32_t bod) {
    if (cara < 0 || cara >= PocetVlastnichCar()) return false;
    const tLomenaCara &l = fCary[size_t(cara)];
    if (!(l.tCary & tcSlucovatBody)) return false;
    const int32_t n = l.PocetVrcholu();
    bool odstranovano = false;
    if (kde && bod >= 0 && bod < n) {
        const bool uzavrena = l.tCary & tcUzavrena;
        // Neighbours wrap round on a closed line only. A closed line of one vertex would be its
        // own neighbour, which the comparisons with bod exclude.
        const int32_t pred = bod > 0 ? bod - 1 : (uzavrena ? n - 1 : -1);
        const int32_t po = bod + 1 < n ? bod + 1 : (uzavrena ? 0 : -1);
        const tVrchol v = l.Vrcholy[size_t(bod)];
        int16_t oc = -1;
        int32_t ob = -1;
        // A line too short to lose a vertex refuses (and beeps): the vertex is still there and
        // stays the active one, so only a removal that took place counts as a merge.
        if (pred >= 0 && pred != bod && VzdalenostVPixelech(kde, v, l.Vrcholy[size_t(pred)]) < 8) {
            OdstranBod(cara, bod, oc, ob);
            odstranovano = oc >= 0;
        } else if (po >= 0 && po != bod && VzdalenostVPixelech(kde, v, l.Vrcholy[size_t(po)]) < 8) {
            OdstranBod(cara, bod, oc, ob);
            odstranovano = oc >= 0;
        }
    }
    OptimalizujStred();
    return odstranovano;
}

// Moves the insertion point to the mean of the vertices of the flagged lines and subtracts that
// mean from them, so they keep their places in the plan. For vertices (0, 0), (4, 0), (4, 2) and
// (0, 2) without rotation, X grows by 2, Y by 1, and the first vertex becomes (-2, -1).
void tLomenice::OptimalizujStred() {
    double sx = 0, sy = 0;
    int64_t n = 0;
    for (const auto &c : fCary) {
        if (!(c.tCary & tcSlucovatBody)) continue;
        for (const auto &v : c.Vrcholy) {
            sx += v.xx;
            sy += v.yy;
            ++n;
        }
    }
    if (n == 0) return;
    const double mx = sx / double(n), my = sy / double(n);
    if (mx == 0 && my == 0) return;
    // The mean is in unrotated element coordinates and must be turned by Uhel before it is added
    // to X and Y. At 90 degrees a mean of (2, 0) moves Y by 2 and leaves X alone.
    const double c = std::cos(Uhel), s = std::sin(Uhel);
    X += mx * c - my * s;
    Y += mx * s + my * c;
    for (int16_t ci = 0; ci < PocetVlastnichCar(); ++ci) {
        if (!(fCary[size_t(ci)].tCary & tcSlucovatBody)) continue;
        for (int32_t b = 0; b < DejPocetBodu(ci); ++b) {
            tVrchol v = fCary[size_t(ci)].Vrcholy[size_t(b)];
            v.xx -= mx;
            v.yy -= my;
            // Written through the virtual method, so a derived kind that overrides it sees each
            // change.
            ZmenBodCary(ci, b, 0, v);
        }
    }
}

bool tLomenice::CaruLzeObratit(int16_t cara) const {
    return cara >= 0 && cara < DejPocetCar() && !(DejTypCary(cara) & tcNeotacet);
}

// The first line decides for the whole element: unless it is closed, nothing is turned.
void tLomenice::OpravSmer() {
    if (fCary.empty() || !(fCary[0].tCary & tcUzavrena)) return;
    if (!PlochaJeZaporna()) return;
    tProjekt *p = DejProjekt();
    for (int16_t c = 0; c < PocetVlastnichCar(); ++c) {
        auto &l = fCary[size_t(c)];
        // Both flags are required; a line with only one of them keeps its order.
        if ((l.tCary & (tcObrys | tcOtacetSmer)) != (tcObrys | tcOtacetSmer)) continue;
        std::reverse(l.Vrcholy.begin(), l.Vrcholy.end());
        // The active vertex is renumbered so that it remains the same point: of 5 vertices, number
        // 1 becomes number 3.
        if (p && p->BodPrvek == this && p->BodCara == c)
            p->BodBod = l.PocetVrcholu() - p->BodBod - 1;
        PoObraceniCary(c);
    }
    // A project being opened has nothing selected and its windows are first painted whole
    // once it is open: asking every window to redraw for each outline turned round would
    // only pile up requests.
    if (p && !p->Loading) p->PrekresliVybranePrvky();
}

// Mirroring reverses the sense in which an outline turns, so the direction is checked again
// afterwards.
void tLomenice::PreklopPrvekVodorovne(double stredX, double stredY) {
    tPrvekPudorysu::PreklopPrvekVodorovne(stredX, stredY);
    OpravSmer();
}

void tLomenice::PreklopPrvekSvisle(double stredX, double stredY) {
    tPrvekPudorysu::PreklopPrvekSvisle(stredX, stredY);
    OpravSmer();
}

// Scales about the insertion point: with a factor of 2 the vertex (3, 1) becomes (6, 2). The two
// Changed calls enclose the edit, and the last one also checks the direction of the scaled
// outline.
void tLomenice::ZmenVelikost(double faktor, bool iPosunout) {
    tPrvekPudorysu::ZmenVelikost(faktor, iPosunout);
    Changed(chZacinaMenit, 0, 0);
    for (int16_t c = 0; c < PocetVlastnichCar(); ++c) {
        if (!(fCary[size_t(c)].tCary & tcMenitVelikost)) continue;
        for (int32_t b = 0; b < DejPocetBodu(c); ++b) {
            const tBodCary bc = DejBodCary(c, b);
            if (bc.kat != 0) continue;
            tVrchol v = bc.v;
            v.xx *= faktor;
            v.yy *= faktor;
            ZmenBodCary(c, b, 0, v);
        }
    }
    Changed(chPresunBodu, 0, 0);
}

double tLomenice::SpocitejPlochu() {
    // All lines one after another, joined and closed, measured on the true curves.
    tObrysPresny o;
    for (const auto &l : fCary) PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, 0, 0, 0);
    return PresneMereni::Plocha(o);
}

bool tLomenice::ObepinaPlochu() const {
    for (const auto &l : fCary)
        if (l.tCary & tcUzavrena) return true;
    // Empty lines are passed over, so the comparison uses the first and the last vertex that
    // really exist.
    const tLomenaCara *prvni = nullptr, *posledni = nullptr;
    for (const auto &l : fCary)
        if (!l.Vrcholy.empty()) {
            if (!prvni) prvni = &l;
            posledni = &l;
        }
    if (!prvni) return false;
    const tVrchol &a = prvni->Vrcholy.front(), &b = posledni->Vrcholy.back();
    // Three vertices at least: a line there and back again closes round nothing.
    size_t vrcholu = 0;
    for (const auto &l : fCary) vrcholu += l.Vrcholy.size();
    // The repeated end vertex is counted too: a triangle stored as A, B, C, A has four and passes,
    // while A, B, A has three and does not.
    return vrcholu > 3 && std::fabs(a.xx - b.xx) < 1e-9 && std::fabs(a.yy - b.yy) < 1e-9;
}

double tLomenice::SoucetPlochyCar() const {
    PresneMereni::tSoucetPlochy soucet;
    for (const auto &l : fCary) soucet.PridejCaru(l.Vrcholy.data(), l.PocetVrcholu(), l.tCary);
    return soucet.Soucet();
}

bool tLomenice::PlochaJeZaporna() {
    // Only a finite negative sum can end in a negative area; then it is measured in full.
    const double p = SoucetPlochyCar();
    // The cheap sum is tested first, so a sum of zero or more, or NaN, ends here without the full
    // measurement. The call is qualified, so an override of SpocitejPlochu in a derived kind is
    // not used.
    return p < 0 && std::isfinite(p) && tLomenice::SpocitejPlochu() < 0;
}

double tLomenice::SpocitejDelku(bool) {
    // Each line is measured on its own: the jumps from one line to the next are no part of
    // the element, and a line is closed back to its start only when it is a closed line.
    double soucet = 0;
    tObrysPresny o;
    for (const auto &l : fCary) {
        // The outline buffer is reused between lines but emptied each time, which keeps the lines
        // apart: two open lines of lengths 3 and 4 give 7, whatever the gap between them.
        o.clear();
        PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, 0, 0, 0);
        soucet += PresneMereni::Delka(o, !(l.tCary & tcUzavrena));
    }
    return soucet;
}

void tLomenice::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    // The flags of the existing first line are saved before the lines are dropped, and every
    // imported line receives them, as the loop at the end shows. An element without lines uses the
    // fixed value.
    const int32_t priznaky = fCary.empty() ? 0xF003 : fCary[0].tCary;
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    // The older record holds whole degrees with the opposite sign: 90 becomes -pi/2.
    Uhel = -double(ReadValueStrict<int16_t>(s)) * M_PI / 180;
    info.sx = ReadValueStrict<int16_t>(s);
    info.sy = ReadValueStrict<int16_t>(s);
    const int16_t pocet = ReadValueStrict<int16_t>(s);
    if (pocet < 0 || pocet > kMaxCar)
        throw ExStream(QStringLiteral("Poškozený záznam prvku: neplatný počet čar (%1).").arg(pocet));
    info.typ = ReadValueStrict<uint8_t>(s);
    UNI::PreskocBajty(s, 4);
    OdstranCary();
    fCary.resize(size_t(pocet));
    for (auto &c : fCary) c.tCary = priznaky;
}

// Must follow ImportZeStareVerze_Get, which creates the lines filled here and supplies the
// record's line count. The heads of all lines come first and the vertices of all lines after them,
// so the vertex counts are kept in pocty between the two passes.
void tLomenice::ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) {
    ReadValueStrict<uint16_t>(s);
    std::vector<int16_t> pocty;
    for (auto &c : fCary) {
        ReadValueStrict<uint8_t>(s);
        const int16_t n = ReadValueStrict<int16_t>(s);
        if (n < 0) throw ExStream(QStringLiteral("Poškozený záznam prvku: neplatný počet vrcholů (%1).").arg(n));
        pocty.push_back(n);
        c.Shift1 = ReadValueStrict<int16_t>(s) * info.mul;
        c.Shift2 = ReadValueStrict<int16_t>(s) * info.mul;
        UNI::PreskocBajty(s, 4);
    }
    for (size_t i = 0; i < fCary.size(); ++i) {
        ReadValueStrict<uint16_t>(s);
        // One stored vertex takes 5 bytes: two 16-bit coordinates and one byte for zp.
        CheckCount(s, pocty[i], 5);
        auto &v = fCary[i].Vrcholy;
        v.resize(size_t(pocty[i]));
        for (auto &b : v) {
            b.xx = ReadValueStrict<int16_t>(s) * info.mul;
            // The y axis of the older format runs the other way: a stored 30 with a multiplier of
            // 0.5 becomes -15.
            b.yy = -ReadValueStrict<int16_t>(s) * info.mul;
            // Only the lowest bit of the stored byte is kept.
            b.zp = ReadValueStrict<uint8_t>(s) & 1;
        }
    }
}

void tLomenice::PrichytKPrvku(const tPrichytavani *volby, const tBod &bod, tBod &prichyceny, double &minimum,
                              int32_t &druhCile) {
    // A false result ends the search before the lines are looked at.
    if (!PrichytKBoduVlozeni(volby, bod, prichyceny, minimum, druhCile)) return;
    const tBod P = BodDoSouradnicPrvku(bod);
    tBod kandidat;
    bool vzal = false;
    // The |= does not short-circuit, so each line is tried even after a hit, and all of them work
    // with the same running minimum.
    for (const tLomenaCara &c : fCary)
        vzal |= Prichytavani::ZkusCaru(*volby, c.Vrcholy.data(), c.PocetVrcholu(), (c.tCary & tcUzavrena) != 0, P,
                                       kandidat, minimum, druhCile);
    // The candidate is in element coordinates and is converted back once, at the end. If no line
    // took the point, the result of the insertion point step stands.
    if (vzal) prichyceny = DejAbsSouradnice(kandidat);
}
