/*
 * Draws a terrain in 2D: triangles filled by height, contour lines, grid lines, edges, points and
 * the cut-and-fill wedges. PrekresliTerenNove first lets PripravKresleni put the terrain, its
 * limits and its gradient into the canvas context, then hands over to the common picture drawing;
 * KresliCastTerenu draws one picture part per call. In the terrain's own window the triangles come
 * from a cache of corners, gradient ends and contour segments and are drawn in one batch, while
 * the Zobraz methods draw a single element through the same geometry functions. Limits have to be
 * set before palettes and gradients are built, since these are scaled by them, and the grid code
 * finds its terrain through the canvas context.
 */
#include "terrain3d/TerenKresleni.h"

#include <QObject>
#include <algorithm>
#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "core/Barva.h"
#include "core/UNIZpravy.h"
#include "core/UNICisla.h"
#include "core/UNIPixely.h"
#include "core/Vzorce.h"
#include "project/CaraBgra.h"
#include "project/CastiObrazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Vykres.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenVykopy.h"

namespace {

// Heights closer than this count as equal. The contour code rounds corner heights to the same five
// decimals.
constexpr double kTerenEps = 1e-5;

TColor BarvaPasu(const tBarvaListy &b) { return Barva::RGB(b.R, b.G, b.B); }

// The used bands: entries 0 and 1 always, then each further entry while its index is not 0.
int PocetPasu(const tBarvyListy &barvy) {
    // Starting at 2 means the first two entries are read without a check, so the list must hold at
    // least two. Indexes 0, 100, 254, 0 give 3 bands: the entry with 254 is counted and the 0
    // after it ends the search.
    int n = 2;
    while (n < int(barvy.size()) && barvy[size_t(n)].Index != 0) ++n;
    return n;
}

// A colour between a and b: each byte a + k * (b - a) / d with the division truncating.
TColor SmichejPasy(TColor a, TColor b, int k, int d) {
    // Two band ends can round to the same texture index, which leaves no distance to divide by.
    if (d == 0) return a;
    // Multiplying before dividing keeps the integer precision. From 10 to 20 with k = 1 and d = 3
    // the result is 10 + 10 / 3 = 13; from 20 to 10 it is 20 - 3 = 17. With k = d the result is
    // exactly the end colour.
    const auto kanal = [k, d](int x, int y) { return x + k * (y - x) / d; };
    return Barva::RGB(kanal(Barva::Cervena(a), Barva::Cervena(b)), kanal(Barva::Zelena(a), Barva::Zelena(b)),
                      kanal(Barva::Modra(a), Barva::Modra(b)));
}

// A colour the window's background does not swallow: white and the background's own colour
// are exchanged as everywhere, and a colour of about the background's brightness (the yellow
// of the terrain points on the light scheme, black contours on a dark background) is
// darkened or lightened until it stands out.
int JasBarvy(TColor c) {
    // The weights add up to 1000, so the result stays within 0 to 255. Pure yellow (255, 255, 0)
    // gives 225.
    return (299 * Barva::Cervena(c) + 587 * Barva::Zelena(c) + 114 * Barva::Modra(c)) / 1000;
}
TColor CitelnaBarva(TColor barva, TColor pozadi) {
    // The least difference in brightness, on the 0 to 255 scale, at which a colour is left as it
    // is.
    constexpr int kRozdil = 96;
    pozadi = Barva::SkutecnaBarva(pozadi);
    barva = Prom::ZamenBarvuSPozadim(barva, pozadi);
    const int jp = JasBarvy(pozadi);
    if (std::abs(JasBarvy(barva) - jp) >= kRozdil) return barva;
    const bool svetle = jp >= 128;
    // On a light background the channels drop to 35 percent, on a dark one they move 65 percent of
    // the way to white. Yellow on white: 225 against 255 is too close, 255 becomes 89, the
    // brightness falls to 78 and the difference of 177 is enough.
    const auto k = [svetle](int v) { return svetle ? v * 35 / 100 : v + (255 - v) * 65 / 100; };
    const TColor c = Barva::RGB(k(Barva::Cervena(barva)), k(Barva::Zelena(barva)), k(Barva::Modra(barva)));
    if (std::abs(JasBarvy(c) - jp) >= kRozdil) return c;
    // Reached with backgrounds of medium brightness. Grey 128 on grey 128 is darkened to 44, a
    // difference of 84, still below 96, so plain black is used.
    return svetle ? Barva::RGB(0, 0, 0) : Barva::RGB(255, 255, 255);
}
// The element's pen (and brush) of its category made to stand out; a selected element keeps
// the scheme's own selection colour.
void CitelnePero(const tObjektHT &e, tPlatno *Kde) {
    if (e.Sel || !Kde || !Kde->UniCanvas) return;
    tUniCanvas &c = *Kde->UniCanvas;
    // Works from the pen colour already in force, so it has to come after the UniBarvaBgra call
    // that chooses the category's colour.
    const TColor b = CitelnaBarva(c.XXPen.Color(), Kde->Pozadi);
    c.XXPen.SetColor(b);
    c.Brush.SetColor(b);
}

// AktTeren is an untyped pointer that was stored as a tObjektHT pointer, so it must be turned back
// into exactly that type before the dynamic cast. The result is null without a context, without an
// active terrain, or when the object is not a terrain.
const tTeren *TerenKontextu(const tPlatno *Kde) {
    return Kde && Kde->AktTeren ? dynamic_cast<const tTeren *>(static_cast<const tObjektHT *>(Kde->AktTeren))
                                : nullptr;
}

// Sets the context's active terrain for the lifetime of the object.
class tAktivniTeren {
public:
    // The canvas must not be null, which the callers check first. The terrain is converted to
    // tObjektHT before it is stored, because TerenKontextu reads the pointer back as that type.
    tAktivniTeren(tPlatno *Kde, const tTeren *teren) : fKde(Kde), fPuvodni(Kde->AktTeren) {
        Kde->AktTeren = static_cast<const tObjektHT *>(teren);
    }
    // Restoring in the destructor covers early returns and exceptions as well, so nested uses
    // unwind to the outer terrain.
    ~tAktivniTeren() { fKde->AktTeren = fPuvodni; }
    // A copy would put the former terrain back a second time, possibly after another one had been
    // set.
    tAktivniTeren(const tAktivniTeren &) = delete;
    tAktivniTeren &operator=(const tAktivniTeren &) = delete;

private:
    tPlatno *fKde;
    const void *fPuvodni;
};

// The point at height L on the side from dolni to horni. With heights 10 and 20 and L = 12.5, t is
// 0.25, a quarter of the way up. Close to the top the corner itself is returned with its own
// height, so a caller that needs exactly L must set it afterwards.
tBod3 InterpolujNaHladinu(const tBod3 &dolni, const tBod3 &horni, double L) {
    if (std::fabs(horni.zz - L) < kTerenEps) return horni;
    const double d = horni.zz - dolni.zz;
    if (d == 0) return dolni;
    const double t = (L - dolni.zz) / d;
    return {dolni.xx + t * (horni.xx - dolni.xx), dolni.yy + t * (horni.yy - dolni.yy), L};
}

QString VelkaPismena(const QString &t, bool velka) { return velka ? t.toUpper() : t; }

// The terrain of an element being drawn: the context's active terrain when the element belongs
// to it (no cast needed, the context holds it as the terrain it is), else looked up.
const tTeren *TerenPrvku(const tPrvekTerenu &p, const tPlatno *Kde) {
    const tPrvky *seznam = p.Seznam();
    if (!seznam) return nullptr;
    if (Kde && Kde->AktTeren && Kde->AktTeren == static_cast<const void *>(seznam->Teren()))
        return static_cast<const tTeren *>(static_cast<const tObjektHT *>(Kde->AktTeren));
    return p.DejTeren();
}

} // namespace

// --- colour scales ---------------------------------------------------------------------------

void tTeren::PripravPaletuZPasu(const tBarvyListy &barvy, std::array<TColor, 256> *Kam,
                                std::array<TColor, 256> &textura) {
    // Fills the palette (indexes 0 to 254) and the texture (0 to 255) between neighbouring bands.
    // Entries outside the bands keep what they held before.
    const int n = PocetPasu(barvy);
    for (int p = 0; p + 1 < n; ++p) {
        const tBarvaListy &a = barvy[size_t(p)], &b = barvy[size_t(p + 1)];
        // A pair that does not rise is skipped, as it spans no entries and would give no positive
        // divisor.
        if (a.Index >= b.Index) continue;
        const TColor ca = BarvaPasu(a), cb = BarvaPasu(b);
        // Both ends are included, so an entry shared by two pairs is written twice, both times
        // with that band's own colour.
        if (Kam)
            for (int i = a.Index; i <= b.Index; ++i) (*Kam)[size_t(i)] = SmichejPasy(ca, cb, i - a.Index, b.Index - a.Index);
        // Stretches the band scale of 0 to 254 over the 256 texture entries: 0 stays 0, 127
        // becomes 127.5 and rounds to the even 128, 254 becomes 255.
        const int ga = int(TerenKresleni::ZaokrouhliSude(a.Index * 255.0 / 254.0));
        const int gb = int(TerenKresleni::ZaokrouhliSude(b.Index * 255.0 / 254.0));
        for (int l = ga; l <= gb && l < 256; ++l) textura[size_t(l)] = SmichejPasy(ca, cb, l - ga, gb - ga);
    }
}

// The texture is filled on each call; the palette and the two gradients only where a pointer is
// given. The cut-and-fill gradient is scaled by fVykopMinZ and fVykopMaxZ, so VykopNastavMinMaxZ
// has to run before this.
void tTeren::PripravPaletuTerenu(const tBarvyListy &barvy, std::array<TColor, 256> *Kam, tGradient *gradientVykopu,
                                 tGradient *gradientVysek, std::array<TColor, 256> &textura) const {
    PripravPaletuZPasu(barvy, Kam, textura);
    const int n = PocetPasu(barvy);
    if (gradientVysek) {
        // The gradients are kept between pictures, so the former stops must go before new ones are
        // added. A band's place is its index divided by 254, so index 127 lands at 0.5.
        gradientVysek->clear();
        for (int p = n - 1; p >= 0; --p)
            gradientVysek->push_back({float(barvy[size_t(p)].Index / 254.0f), BarvaPasu(barvy[size_t(p)])});
        gradientVysek->Setrid();
    }
    if (gradientVykopu) {
        gradientVykopu->clear();
        const double rozsah = fVykopMaxZ - fVykopMinZ;
        gradientVykopu->push_back({0.0f, Barva::BgraNaColor(BarvaOdkopBgra)});
        // The stop of no change sits where a change of 0 falls in the range: limits of -2 and 6
        // put it at 2 / 8 = 0.25.
        gradientVykopu->push_back(
            {float(rozsah > 0 ? (0 - fVykopMinZ) / rozsah : 0.5), Barva::BgraNaColor(BarvaTerenBezeZmenyBgra)});
        gradientVykopu->push_back({1.0f, Barva::BgraNaColor(BarvaNasypBgra)});
        gradientVykopu->Setrid();
    }
}

// Builds both cut-and-fill tables outwards from the colour of no change, towards the cut colour at
// lower indexes and the fill colour at higher ones. It reads the limits set by VykopNastavMinMaxZ,
// so a change of limits calls for another run.
void tTeren::PripravPaletuVykopu() {
    const TColor U = Barva::BgraNaColor(BarvaTerenBezeZmenyBgra), C = Barva::BgraNaColor(BarvaOdkopBgra),
                 F = Barva::BgraNaColor(BarvaNasypBgra);
    const double rozsah = fVykopMaxZ - fVykopMinZ;
    const auto vypln = [&](int posledni, TColor *kam) {
        // The index of no change stays inside the table even when the range does not hold 0.
        int z0 = int(TerenKresleni::ZaokrouhliSude(rozsah > 0 ? (0 - fVykopMinZ) * posledni / rozsah : posledni / 2.0));
        z0 = std::clamp(z0, 0, posledni);
        // The longer side sets the divisor for both, so equal cuts and fills are tinted equally
        // strongly. With limits of -2 and 6 and a last index of 254, z0 is 63.5 rounded to 64 and
        // D is 190: the top reaches the full fill colour, while the deepest cut gets 64 / 190 of
        // the cut colour.
        const int D = std::max(z0, posledni - z0);
        for (int i = z0 - 1; i >= 0; --i) kam[i] = SmichejPasy(U, C, z0 - i, D);
        for (int i = z0; i <= posledni; ++i) kam[i] = SmichejPasy(U, F, i - z0, D);
    };
    // The palette ends at 254 to match the indexes from Vykop2Barva; the texture uses its full 256
    // entries.
    vypln(254, PaletaVykopu.data());
    vypln(255, TexturaVykopu.data());
}

void tTeren::VykopNastavMinMaxZ(double minZ, double maxZ) {
    // Written as a negation so that NaN limits are caught along with equal or swapped ones. The
    // substitute range keeps the divisor positive for the conversions and palettes.
    if (!(maxZ > minZ)) {
        minZ = -0.1;
        maxZ = 0.1;
    }
    fVykopMinZ = minZ;
    fVykopMaxZ = maxZ;
}

// Maps a height to 0 to 1 with a margin of 0.05 at both ends. The margin also serves a flat
// terrain: with MinZ equal to MaxZ the divisor is 0.1 and that height maps to 0.5.
float tTeren::Vyska2Textura(double z) const {
    if (z <= MinZ - 0.05) return 0;
    if (z >= MaxZ + 0.05) return 1;
    return float((z - MinZ + 0.05) / (MaxZ - MinZ + 0.1));
}

// The two tests let a finite value reach the division only when it lies strictly between the
// limits, so the divisor is positive.
float tTeren::Vykop2Textura(double c) const {
    if (c <= fVykopMinZ) return 0;
    if (c >= fVykopMaxZ) return 1;
    return float((c - fVykopMinZ) / (fVykopMaxZ - fVykopMinZ));
}

// The index into PaletaVykopu, 0 to 254. It must round the way PripravPaletuVykopu does, so that
// no change hits the neutral entry: with limits of -2 and 6, a change of 0 gives 63.5 and thus 64
// in both places.
int tTeren::Vykop2Barva(double c) const {
    if (c <= fVykopMinZ) return 0;
    if (c >= fVykopMaxZ) return 254;
    return int(TerenKresleni::ZaokrouhliSude((c - fVykopMinZ) * 254 / (fVykopMaxZ - fVykopMinZ)));
}

TColor tTeren::Vykop2BarvaCary(double c) const {
    // The level of no change gets colour value 0 instead of a palette entry; other levels use a
    // toned version of their palette colour.
    if (std::fabs(c) < kTerenEps) return 0;
    return UNI::ZtmavBarvu(PaletaVykopu[size_t(std::clamp(Vykop2Barva(c), 0, 254))], 60);
}

namespace TerenKresleni {

double ZaokrouhliSude(double x) {
    // std::round moves halves away from zero, so they are handled apart: 2.5 gives 2 * round(1.25)
    // = 2, 3.5 gives 2 * round(1.75) = 4, and -2.5 gives -2.
    const double r = std::round(x);
    // Halfway cases go to the even neighbour.
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return r;
}

// --- one triangle ------------------------------------------------------------------------------

void UsekyVrstevnicTrojuhelniku(const std::array<tBod3, 3> &rohy, double krok, int zvyrazneni,
                                std::vector<tUsekVrstevnice> &vystup) {
    // Segments are appended to vystup without clearing it, which lets the cache gather many
    // triangles in one list. A step below 0.01, NaN or infinite adds nothing.
    if (!(krok >= 0.01) || !std::isfinite(krok)) return;
    std::array<tBod3, 3> p = rohy;
    // Removes calculation noise, so that a corner at 100.0000004 lies exactly on level 100 and not
    // just above it.
    for (tBod3 &b : p) b.zz = std::round(b.zz * 1e5) / 1e5;
    // Highest corner first. The side from Pl to Ph spans the full height, so one end of each
    // segment lies on it, and the other end lies on one of the two sides meeting at Pm.
    std::sort(p.begin(), p.end(), [](const tBod3 &a, const tBod3 &b) { return a.zz > b.zz; });
    const tBod3 &Ph = p[0], &Pm = p[1], &Pl = p[2];
    // A level triangle has no single line at a height, so it yields no contours.
    if (Ph.zz - Pl.zz < kTerenEps) return;
    const bool horniRovna = std::fabs(Pm.zz - Ph.zz) < kTerenEps;
    const bool dolniRovna = std::fabs(Pm.zz - Pl.zz) < kTerenEps;
    // Still possible when the full height is just over the tolerance and the middle corner lies
    // within it from both ends.
    if (horniRovna && dolniRovna) return;
    // Levels are multiples of the step, independent of the triangle, so contours of neighbouring
    // triangles meet. Corners from 101.2 to 102.4 with a step of 0.5 give 101.5 and 102; 102.5 is
    // too high.
    const double prvni = UNI::ZaokrouhliNahoruNaNasobek(Pl.zz, krok);
    // A bound on the levels, so that a huge range with a tiny step cannot loop for ever.
    const double pocet = (Ph.zz - prvni) / krok;
    if (!(pocet < 1e6)) return;
    for (int j = 0;; ++j) {
        // Multiplying by j instead of adding the step again and again keeps rounding errors from
        // piling up.
        const double L = prvni + j * krok;
        // The tolerance keeps a level that equals the top corner but comes out slightly higher in
        // floating point.
        if (L > Ph.zz + kTerenEps) break;
        tUsekVrstevnice u;
        // A level a hair above the top takes the corner itself, so nothing is extrapolated beyond
        // the side.
        u.A = L > Ph.zz ? tBod3{Ph.xx, Ph.yy, L} : InterpolujNaHladinu(Pl, Ph, L);
        // Chooses the shorter side that carries the second end. With a flat bottom or top just one
        // of them rises. Otherwise the middle corner decides: heights 0, 4 and 10 with L = 6 use
        // the side from Pm to Ph at a third of its length.
        bool naDolni;
        if (dolniRovna) naDolni = false;
        else if (horniRovna) naDolni = true;
        else naDolni = L <= Pm.zz;
        u.B = naDolni ? InterpolujNaHladinu(Pl, Pm, L)
                      : (L > Ph.zz ? tBod3{Ph.xx, Ph.yy, L} : InterpolujNaHladinu(Pm, Ph, L));
        // Either end may be a corner returned with its own height, so both are put exactly on the
        // level.
        u.A.zz = u.B.zz = L;
        if (zvyrazneni >= 2) {
            // Counted from height 0, so triangles agree on which levels are emphasised. With a
            // step of 0.5 and every fifth level, 102.5 is number 205 and emphasised, 102 is number
            // 204 and plain. Rounding first removes the error of the division.
            const double r = ZaokrouhliSude(L / krok);
            u.Zvyraznena = std::fmod(r, double(zvyrazneni)) == 0;
        }
        vystup.push_back(u);
    }
}

void VyplnTrojuhelnikPrechodem(tPlatno *Kde, const std::array<tBod3, 3> &rohy, float kryti) {
    VyplnTrojuhelnikPrechodemTerenu(Kde, rohy, kryti, TerenKontextu(Kde));
}

// Finds the line along which a linear gradient from 0 to 1 gives the three corners their values.
// The zz fields must already hold texture values, not heights. Q is the point of the long side
// with the middle value, so Q to Pmid is a line of equal value and the gradient runs at right
// angles to it. stred returns the middle value for a fill in a single colour.
void KoncePrechodu(const std::array<tBod3, 3> &rohy, tBod &start, tBod &konec, double &stred) {
    std::array<tBod3, 3> p = rohy;
    std::sort(p.begin(), p.end(), [](const tBod3 &a, const tBod3 &b) { return a.zz < b.zz; });
    const tBod3 &Pmin = p[0], &Pmid = p[1], &Pmax = p[2];
    const double vmin = Pmin.zz, vmid = Pmid.zz, vmax = Pmax.zz;
    stred = vmid;
    if (vmax - vmin >= 1e-5) {
        const double t = (vmid - vmin) / (vmax - vmin);
        const tBod Q{Pmin.xx + t * (Pmax.xx - Pmin.xx), Pmin.yy + t * (Pmax.yy - Pmin.yy)};
        const tBod M{Pmid.xx, Pmid.yy};
        // Measuring from the end corner further in value from the middle makes d at least half the
        // range, so the divisions below stay away from zero.
        if (vmax - vmid > vmid - vmin) {
            const tBod P{Pmax.xx, Pmax.yy};
            const tBod G = Vzorce::PataKolmice(P, Q, M);
            const double d = vmax - vmid;
            // The value falls from vmax at P to vmid at G, and the line is extended to 0 and 1.
            // For values 0.2, 0.4 and 0.8, d is 0.4: start lies 2 times the way from P to G (0.8 -
            // 0.8 = 0) and konec 1.5 times the way from G to P (0.4 + 0.6 = 1).
            start = {P.xx + (G.xx - P.xx) * vmax / d, P.yy + (G.yy - P.yy) * vmax / d};
            konec = {G.xx + (P.xx - G.xx) * (1 - vmid) / d, G.yy + (P.yy - G.yy) * (1 - vmid) / d};
        } else {
            const tBod P{Pmin.xx, Pmin.yy};
            const tBod G = Vzorce::PataKolmice(P, Q, M);
            const double d = vmid - vmin;
            // The mirrored case, with the value rising from the lowest corner P to G. For 0.2, 0.6
            // and 0.8, konec lies 2 times the way from P to G and start 1.5 times the way from G
            // back through P.
            konec = {P.xx + (G.xx - P.xx) * (1 - vmin) / d, P.yy + (G.yy - P.yy) * (1 - vmin) / d};
            start = {G.xx + (P.xx - G.xx) * vmid / d, G.yy + (P.yy - G.yy) * vmid / d};
        }
    } else {
        // A level triangle has no direction of slope. The line is made 1048576 times as long as
        // the longer side of the box and placed so that the box centre has the value r; across the
        // triangle the value then changes by less than a millionth.
        const double x1 = std::min({p[0].xx, p[1].xx, p[2].xx}), x2 = std::max({p[0].xx, p[1].xx, p[2].xx});
        const double y1 = std::min({p[0].yy, p[1].yy, p[2].yy}), y2 = std::max({p[0].yy, p[1].yy, p[2].yy});
        const double w = x2 - x1, h = y2 - y1, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, r = (vmin + vmax) / 2;
        if (w > h) {
            start = {cx - r * w * 1048576, cy};
            konec = {cx + (1 - r) * w * 1048576, cy};
        } else {
            start = {cx, cy - r * h * 1048576};
            konec = {cx, cy + (1 - r) * h * 1048576};
        }
    }
}

// The zz of the corners are texture values from Vyska2Textura. The gradient brush is shared, so it
// is turned anew for each triangle; without one, the triangle gets the gradient colour of its
// middle value.
void VyplnTrojuhelnikPrechodemTerenu(tPlatno *Kde, const std::array<tBod3, 3> &rohy, float kryti, const tTeren *t) {
    if (!Kde || !Kde->UniCanvas) return;
    // Skips a triangle only when its three corners lie beyond the same limit. One that passes
    // diagonally outside a corner of the view is still drawn.
    const auto vse = [&](auto pred) { return pred(rohy[0]) && pred(rohy[1]) && pred(rohy[2]); };
    if (vse([&](const tBod3 &b) { return b.yy < Kde->LimY1; }) || vse([&](const tBod3 &b) { return b.yy > Kde->LimY2; }) ||
        vse([&](const tBod3 &b) { return b.xx < Kde->LimX1; }) || vse([&](const tBod3 &b) { return b.xx > Kde->LimX2; }))
        return;
    tBod start, konec;
    double vmid;
    KoncePrechodu(rohy, start, konec, vmid);
    tUniCanvas &c = *Kde->UniCanvas;
    const tBod body[3] = {{rohy[0].xx, rohy[0].yy}, {rohy[1].xx, rohy[1].yy}, {rohy[2].xx, rohy[2].yy}};
    const TPenStyle puvodniPero = c.XXPen.Style();
    const TBrushStyle puvodniStetec = c.Brush.Style();
    // The opacity is not saved like the two styles: it returns to 1 at the end.
    c.SetOpacity(kryti);
    // Every pen change costs the painter a new pen: only what differs is set.
    if (puvodniPero != psClear) c.XXPen.SetStyle(psClear);
    if (Kde->GradientBrush) {
        Kde->GradientBrush->ChangeDirection(start.xx, start.yy, konec.xx, konec.yy);
        c.ApplyLinearGradientBrush(Kde->GradientBrush.get());
        c.Polygon(body, 3);
        c.ApplyLinearGradientBrush(nullptr);
    } else if (t && !t->GradientVysek.empty()) {
        c.Brush.SetStyle(bsSolid);
        c.Brush.SetColor(t->GradientVysek.DejBarvu(float(vmid)));
        c.Polygon(body, 3);
    }
    if (c.Brush.Style() != puvodniStetec) c.Brush.SetStyle(puvodniStetec);
    if (puvodniPero != psClear) c.XXPen.SetStyle(puvodniPero);
    c.SetOpacity(1);
}

void VrstevniceTrojuhelniku(tPlatno *Kde, const std::array<tBod3, 3> &rohy, bool vykopy, int zvyrazneni,
                            double krok) {
    VrstevniceTrojuhelnikuTerenu(Kde, rohy, vykopy, zvyrazneni, krok, TerenKontextu(Kde));
}

void VrstevniceTrojuhelnikuTerenu(tPlatno *Kde, const std::array<tBod3, 3> &rohy, bool vykopy, int zvyrazneni,
                                  double krok, const tTeren *t) {
    if (!Kde || !Kde->UniCanvas || !(krok >= 0.01)) return;
    // One list for all triangles of a picture (drawing runs on the main thread only).
    static thread_local std::vector<tUsekVrstevnice> useky;
    // The list outlives the call, so the segments of the previous triangle must go first.
    useky.clear();
    UsekyVrstevnicTrojuhelniku(rohy, krok, zvyrazneni, useky);
    if (useky.empty()) return;
    tUniCanvas &c = *Kde->UniCanvas;
    // Without a terrain the widths 3 and 6 and black lines stand in for its settings.
    const uint8_t tlZakladni = t ? t->TloustkaVrstevnicZakladni : 3;
    const uint8_t tlZvyraznena = t ? t->TloustkaVrstevnicZvyraznena : 6;
    const TColor barva = CitelnaBarva(Barva::BgraNaColor(t ? t->BarvaVrstevniceBgra : 0xFF000000u), Kde->Pozadi);
    const TColor barvaZv =
        CitelnaBarva(Barva::BgraNaColor(t ? t->BarvaVrstevniceZvyraznenaBgra : 0xFF000000u), Kde->Pozadi);
    if (c.XXPen.Style() != psSolid) c.XXPen.SetStyle(psSolid);
    int stav = -1;  // the pen in force: 0 plain, 1 emphasised
    for (const tUsekVrstevnice &u : useky) {
        const bool zv = zvyrazneni >= 2 && u.Zvyraznena;
        // For cuts and fills the colour depends on the level, so the pen is set for each segment
        // and stav stays at -1. Ordinary contours touch the pen just when plain and emphasised
        // alternate.
        if (vykopy) {
            Kde->UseWide(zv ? tlZvyraznena : tlZakladni);
            c.XXPen.SetColor(t ? t->Vykop2BarvaCary(u.A.zz) : 0);
        } else if (stav != int(zv)) {
            Kde->UseWide(zv ? tlZvyraznena : tlZakladni);
            c.XXPen.SetColor(zv ? barvaZv : barva);
            stav = int(zv);
        }
        c.Line(u.A.xx, u.A.yy, u.B.xx, u.B.yy);
    }
    // Leaves the plain width behind unless it is already in force.
    if (stav != 0) Kde->UseWide(tlZakladni);
}

void MrizkaTrojuhelniku(tPlatno *Kde, const std::array<tBod3, 3> &rohy) {
    const tTeren *t = TerenKontextu(Kde);
    // The terrain can come only from the context, so callers must have set it active. Without one,
    // or with a step below 0.01, nothing is drawn.
    if (!Kde || !Kde->UniCanvas || !t || !(t->KrokMrizky >= 0.01)) return;
    const double krok = t->KrokMrizky;
    tUniCanvas &c = *Kde->UniCanvas;
    c.XXPen.SetStyle(psSolid);
    c.XXPen.SetColor(Barva::BgraNaColor(t->BarvaMrizkaBgra));
    Kde->UseAbsWide(1);
    // osa 0: lines of constant x, 1: of constant y.
    for (int osa = 0; osa < 2; ++osa) {
        // s is the coordinate the lines step along and o the one they run along, so the same code
        // serves both directions.
        const auto s = [osa](const tBod3 &b) { return osa == 0 ? b.xx : b.yy; };
        const auto o = [osa](const tBod3 &b) { return osa == 0 ? b.yy : b.xx; };
        std::array<tBod3, 3> p = rohy;
        std::sort(p.begin(), p.end(), [&](const tBod3 &a, const tBod3 &b) { return s(a) < s(b); });
        // A side shorter than this in the s direction counts as parallel to the grid line; its
        // first end is taken instead of dividing by a tiny length.
        const double mez = osa == 0 ? 0.01 : 0.001;
        // Starting at a multiple of the step puts the lines of neighbouring triangles on the same
        // grid.
        const double od = UNI::ZaokrouhliNahoruNaNasobek(s(p[0]), krok);
        // The same kind of bound as for the contours: more than a million lines in one direction
        // are not drawn.
        if ((s(p[2]) - od) / krok > 1e6) continue;
        // The value of o on the side a-b at sweep coordinate v.
        const auto naStrane = [&](const tBod3 &a, const tBod3 &b, double v) {
            const double d = s(b) - s(a);
            if (std::fabs(d) < mez) return o(a);
            return o(a) + (v - s(a)) / d * (o(b) - o(a));
        };
        for (double v = od; v <= s(p[2]); v += krok) {
            const double o1 = naStrane(p[0], p[2], v);
            // One end runs along the long side, the other changes sides at the middle corner. With
            // s at 0, 4 and 10 and a step of 5, the line at 5 is halfway along the long side and a
            // sixth of the way from the second corner to the third.
            const double o2 = v <= s(p[1]) ? naStrane(p[0], p[1], v) : naStrane(p[1], p[2], v);
            if (osa == 0) c.LineBuffered(v, o1, v, o2);
            else c.LineBuffered(o1, v, o2, v);
        }
    }
}

} // namespace TerenKresleni

// --- the elements ------------------------------------------------------------------------------

namespace {

// Draws a point for the terrain window (oknoTerenu) or for the plan. The switch for points, the
// limits, the least pen width, the least text size and the point number apply to the window alone.
void KresliBodTerenu(tBodTerenu &b, tPlatno *Kde, bool oknoTerenu) {
    if (!Kde || !Kde->UniCanvas) return;
    const tTeren *t = TerenPrvku(b, Kde);
    if (oknoTerenu) {
        if (t && !t->Zobrazit2D.ZobrazitBody) return;
        if (Kde->BodJeMimoLimity(b.X, b.Y)) return;
    }
    tUniCanvas &c = *Kde->UniCanvas;
    b.UniBarvaBgra(Kde, 50, nullptr, 0);
    CitelnePero(b, Kde);
    if (oknoTerenu && c.XXPen.Width() < 1) c.XXPen.SetWidth(1);
    c.Brush.SetStyle(bsClear);
    // The size is given in millimetres and converted to drawing units. Auxiliary points become a
    // cross, the others a circle of this radius.
    const double r = Kde->TransMmNaPrj(1.2);
    if (b.Pomocny) {
        c.Line(b.X - r, b.Y, b.X + r, b.Y);
        c.Line(b.X, b.Y - r, b.X, b.Y + r);
    } else {
        c.Ellipse(b.X - r, b.Y - r, b.X + r, b.Y + r);
    }
    // Fonts, sizes and switches of the labels belong to the terrain, so a point without one is a
    // bare symbol.
    if (!t) return;
    // Taken after CitelnePero, so the labels share the readable colour of the symbol.
    const TColor barva = c.XXPen.Color();
    const tTerenZobrazit &z = t->Zobrazit2D;
    // In the window a text whose converted size is 2 or less is left out; the plan has no such
    // limit.
    if (z.ZobrazitVyskuBodu && (!oknoTerenu || Kde->TransMonXDouble(t->VyskyVelikost) > 2)) {
        const QString text = VelkaPismena(UNI::CisloMistne(b.Z.Hodnota(), 2), t->VyskyVsechnaVelka);
        // The height and the note are shifted by a quarter of their text size to opposite sides of
        // the point, so the two do not overlap.
        auto l = c.CreateTextLayout(b.X, b.Y + t->VyskyVelikost / 4, 0, 0, t->VyskyVelikost, 0, 1, 1, t->VyskyPismo,
                                    t->VyskyTucne, t->VyskyKurziva, t->VyskyPodtrzene, t->VyskySkrtnute, text, false,
                                    zlNezalamovat, 1.0);
        if (l) c.DrawTextLayout(l.get(), barva, 1.0);
    }
    if (z.ZobrazitPoznamkuBodu && (!oknoTerenu || Kde->TransMonXDouble(t->PoznamkyVelikost) > 2)) {
        QString text = VelkaPismena(b.Poznamka, t->PoznamkyVsechnaVelka);
        // Point 12 with the note "roh" reads "12: roh", without a note just "12". The number 0
        // means no number, and then the note stands alone.
        if (oknoTerenu && b.CisloBodu != 0)
            text = text.isEmpty() ? QString::number(b.CisloBodu) : QString::number(b.CisloBodu) + QStringLiteral(": ") + text;
        if (!text.isEmpty()) {
            auto l = c.CreateTextLayout(b.X, b.Y - t->PoznamkyVelikost / 4, 0, 0, t->PoznamkyVelikost, 0, 1, 0,
                                        t->PoznamkyPismo, t->PoznamkyTucne, t->PoznamkyKurziva, t->PoznamkyPodtrzene,
                                        t->PoznamkySkrtnute, text, false, zlNezalamovat, 1.0);
            if (l) c.DrawTextLayout(l.get(), barva, 1.0);
        }
    }
}

void KresliUseckuTerenu(tUseckaTerenu &u, tPlatno *Kde, bool oknoTerenu) {
    if (!Kde || !Kde->UniCanvas) return;
    if (oknoTerenu)
        if (const tTeren *t = TerenPrvku(u, Kde); t && !t->Zobrazit2D.ZobrazitUsecky) return;
    // The ends are found again right before use, and an edge with either end missing is not drawn.
    u.DohledejBody();
    if (!u.Bod1 || !u.Bod2) return;
    tUniCanvas &c = *Kde->UniCanvas;
    u.UniBarvaBgra(Kde, 51, nullptr, 0);
    CitelnePero(u, Kde);
    if (oknoTerenu && c.XXPen.Width() < 1) c.XXPen.SetWidth(1);
    if (u.Vyhladit) {
        c.XXPen.SetStyle(psDash);
        c.Brush.SetStyle(bsClear);
    }
    c.Line(u.Bod1->X, u.Bod1->Y, u.Bod2->X, u.Bod2->Y);
    // Puts the solid style back so that the dash does not carry over to the next element.
    c.XXPen.SetStyle(psSolid);
}

} // namespace

// The position arguments are ignored, because points and edges are drawn from their own
// coordinates.
void tBodTerenu::Zobraz(tPlatno *Kde, double, double, double) { KresliBodTerenu(*this, Kde, true); }
void tBodTerenu::ZobrazVPudoryse(tPlatno *Kde) { KresliBodTerenu(*this, Kde, false); }
void tUseckaTerenu::Zobraz(tPlatno *Kde, double, double, double) { KresliUseckuTerenu(*this, Kde, true); }
void tUseckaTerenu::ZobrazVPudoryse(tPlatno *Kde) { KresliUseckuTerenu(*this, Kde, false); }

bool tTrojuhelnikTerenu::DejRohy(std::array<tBod3, 3> &rohy) {
    // Looking the three points up by id took a third of a large terrain's repaint. A point
    // can only go away (or be replaced) through its list, which records every element taken
    // in or out: while the record has not moved on, the points resolved last time still hold.
    // Their coordinates and heights are read anew each time, so edits in place show at once.
    if (const tPrvky *seznam = Rodic()) {
        const tZmenySeznamu &z = seznam->Zmeny();
        // The points are looked up again when the list's number or moment differs or a pointer is
        // missing. The new stamps are read after the lookup, so changes recorded during it do not
        // make the result look outdated.
        if (fRohyCislo != z.Cislo() || fRohyOkamzik != z.Ted() || !Bodyp[0] || !Bodyp[1] || !Bodyp[2]) {
            if (!DohledejBody()) {
                fRohyCislo = 0;
                return false;
            }
            fRohyCislo = z.Cislo();
            fRohyOkamzik = z.Ted();
        }
    } else if (!DohledejBody()) {
        // Without a parent list there is no change record to compare with, so the points are
        // looked up on each call.
        return false;
    }
    for (size_t i = 0; i < 3; ++i) rohy[i] = {Bodyp[i]->X, Bodyp[i]->Y, Bodyp[i]->Z};
    return true;
}

void tTrojuhelnikTerenu::Zobraz(tPlatno *Kde, double, double, double) {
    if (!Kde || !Kde->UniCanvas) return;
    const tTeren *t = TerenPrvku(*this, Kde);
    if (!t) return;
    const tTerenZobrazit &z = t->Zobrazit2D;
    if (!z.ZobrazitPrechody && !z.ZobrazitPricky && !z.ZobrazitVrstevnice && !z.ZobrazitMrizku) return;
    std::array<tBod3, 3> rohy;
    if (!DejRohy(rohy)) return;
    // MrizkaTrojuhelniku takes its terrain from the context, so it must be set before the parts
    // are drawn.
    tAktivniTeren aktivni(Kde, t);
    if (z.ZobrazitPrechody) {
        // The fill needs texture values, but the grid and contours below need the real corners,
        // hence the copy.
        std::array<tBod3, 3> v = rohy;
        for (tBod3 &b : v) b.zz = t->Vyska2Textura(b.zz);
        // Drawn at half opacity when the drawing's elements are shown as well, so they remain
        // visible.
        TerenKresleni::VyplnTrojuhelnikPrechodemTerenu(Kde, v, z.ZobrazitPrvkyVykresu ? 0.5f : 1.0f, t);
    }
    if (z.ZobrazitPricky) {
        UniBarvaBgra(Kde, 52, nullptr, 0);
        CitelnePero(*this, Kde);
        Kde->UseWide(3);
        tUniCanvas &c = *Kde->UniCanvas;
        c.Brush.SetStyle(bsClear);
        // Joins the middles of the sides; the fourth point closes the line. Corners (0, 0), (4, 0)
        // and (0, 4) give (2, 0), (2, 2) and (0, 2).
        tBod s[4];
        for (int i = 0; i < 3; ++i) {
            const tBod3 &a = rohy[size_t(i)], &b = rohy[size_t((i + 1) % 3)];
            s[i] = {(a.xx + b.xx) / 2, (a.yy + b.yy) / 2};
        }
        s[3] = s[0];
        c.PolyLine(s, 4);
    }
    if (z.ZobrazitMrizku) TerenKresleni::MrizkaTrojuhelniku(Kde, rohy);
    if (z.ZobrazitVrstevnice)
        TerenKresleni::VrstevniceTrojuhelnikuTerenu(Kde, rohy, false, t->ZvyrazneniVrstevnicPo, t->KrokVrstevnic, t);
}

void tTrojuhelnikTerenu::ZobrazVPudoryse(tPlatno *Kde) {
    const tTeren *t = TerenKontextu(Kde);
    if (!t) t = DejTeren();
    std::array<tBod3, 3> rohy;
    if (!t || !DejRohy(rohy)) return;
    // Step and emphasis come from t, but widths and colours from the context's terrain. When the
    // context has none, the default widths and black apply.
    TerenKresleni::VrstevniceTrojuhelniku(Kde, rohy, false, t->ZvyrazneniVrstevnicPo, t->KrokVrstevnic);
}

// Appends two points per segment, so the list is to be read in pairs. The emphasis is not passed
// on, and a triangle with unresolved corners adds nothing.
void tTrojuhelnikTerenu::PripravVrstevnice(const tTeren &teren, std::vector<tBod3> &body) {
    std::array<tBod3, 3> rohy;
    if (!DejRohy(rohy)) return;
    std::vector<TerenKresleni::tUsekVrstevnice> useky;
    TerenKresleni::UsekyVrstevnicTrojuhelniku(rohy, teren.KrokVrstevnic, teren.ZvyrazneniVrstevnicPo, useky);
    for (const auto &u : useky) {
        body.push_back(u.A);
        body.push_back(u.B);
    }
}

// --- picture parts -------------------------------------------------------------------------------

namespace {

class tKontrolaVstupuTerenu {
public:
    // Interrupting needs both permission and a window to ask for pending input; the mask spreads
    // the queries over the given number of elements.
    tKontrolaVstupuTerenu(int pocet, const tKontextCasti &k)
        : fMaska(Grafika::ZjistiMaskuKontrolyVstupu(pocet)), fOkno(k.Okno), fSmi(k.SmiPrerusit && k.Okno),
          fPrerusil(k.Prerusil) {}
    // Asks for input only at indexes whose masked bits are all 0; a mask of 63, for instance,
    // would ask at 64, 128 and so on. Index 0 is left out, so a loop handles its first element
    // before it can stop.
    bool Zastavit(int i) {
        if (!fSmi || !fPrerusil || i == 0 || (i & fMaska) != 0) return false;
        return Grafika::InputPending(fOkno, *fPrerusil);
    }

private:
    int fMaska;
    QObject *fOkno;
    bool fSmi;
    bool *fPrerusil;
};

// The part of the plan the picture shows, as the element boxes are compared with it.
tBoundingBox OrezKontextuTerenu(const tKontextCasti &k) {
    tBoundingBox orez;
    orez.x1 = float(k.OrezX1);
    orez.y1 = float(k.OrezY1);
    orez.x2 = float(k.OrezX2);
    orez.y2 = float(k.OrezY2);
    return orez;
}

// Null for an index outside the list or an item that is not a terrain, which callers take as
// nothing to draw.
tTeren *AktivniTerenProjektu(tProjekt &projekt) {
    const int i = projekt.Vykres.AktTerenIndex;
    if (i < 0 || i >= projekt.Teren.Count()) return nullptr;
    return dynamic_cast<tTeren *>(projekt.Teren.GetItem(i));
}

template <class T>
void KresliPrvkyTerenuVPudoryse(tKontextCasti &k, tTeren &teren) {
    tPrvky &prvky = teren.Prvky;
    const int n = prvky.Count();
    tKontrolaVstupuTerenu kontrola(n, k);
    for (int i = 0; i < n; ++i) {
        if (kontrola.Zastavit(i)) return;
        // The cast picks the elements of the wanted class and passes over the others, null entries
        // included.
        if (auto *p = dynamic_cast<T *>(prvky.GetItem(i))) p->ZobrazVPudoryse(k.Kde);
    }
}

void KresliPrvkyPodTerenem(tKontextCasti &k, const tTeren &teren) {
    tPlatno *Kde = k.Kde;
    bool prevod;
    TColor tmava, svetla;
    // The canvas has one colour conversion in force, so the former one is kept here and put back
    // both after the loop and when drawing throws.
    Kde->DejPrevod(prevod, tmava, svetla);
    Kde->NastavPrevodBgra(teren.PrvkyPrevadetBarvy, teren.PrvkyBarvaNejtmavsiBgra, teren.PrvkyBarvaNejsvetlejsiBgra);
    const auto obnov = [&] { Kde->NastavPrevod(prevod, tmava, svetla); };
    try {
        tPrvky &prvky = k.Projekt->VsechnyPrvky;
        const int n = prvky.Count();
        tKontrolaVstupuTerenu kontrola(n, k);
        const tBoundingBox orez = OrezKontextuTerenu(k);
        for (int i = 0; i < n; ++i) {
            // Leaves the loop instead of returning, so that the colour conversion is still
            // restored.
            if (kontrola.Zastavit(i)) break;
            tObjektHT *p = prvky.GetItem(i);
            if (!p || !p->JeViditelny(k.Projekt, k.ViditelnostVrstev)) continue;
            // Boxes are prepared on first need. Just a ready box can rule an element out; one in
            // another state is drawn to be on the safe side.
            if (p->BBox2DState == bbsNull) p->PripravBBox2D();
            if (p->BBox2DState == bbsReady && !p->BBox2D.HasIntersection(orez)) continue;
            p->Zobraz(Kde, p->GetX(), p->GetY(), 0);
        }
    } catch (...) {
        obnov();
        throw;
    }
    obnov();
}

} // namespace

// --- the drawing cache ---------------------------------------------------------------------------

bool tTerenKresleniCache::Aktualizuj(tTeren &teren) {
    const tZmenySeznamu &z = teren.Prvky.Zmeny();
    // The comparison covers what the stored results depend on: the list's record, the height
    // limits behind the gradient ends, and the contour step and emphasis. Anything new stored here
    // that depends on another setting has to be added. The result is true after a rebuild.
    if (fPlatna && fCislo == z.Cislo() && fOkamzik == z.Ted() && fMinZ == teren.MinZ && fMaxZ == teren.MaxZ &&
        fKrok == teren.KrokVrstevnic && fZvyrazneni == teren.ZvyrazneniVrstevnicPo)
        return false;
    // The lists hold bare pointers to elements, so they must not be used after elements leave the
    // terrain without another call of this method.
    fTroj.clear();
    fOstatni.clear();
    fUseky.clear();
    for (int i = 0; i < teren.Prvky.Count(); ++i) {
        tObjektHT *p = teren.Prvky.GetItem(i);
        if (!p) continue;
        const uint16_t druh = p->WhoAmI(nullptr, nullptr);
        if (druh != kpTrojuhelnikTerenu) {
            fOstatni.push_back({p, druh == kpBodTerenu ? dBod : druh == kpUseckaTerenu ? dUsecka : dJiny});
            continue;
        }
        auto *t = static_cast<tTrojuhelnikTerenu *>(p);
        tTroj e;
        // A triangle whose corners cannot be found is left out of the cache and so of the picture.
        if (!t->DejRohy(e.Rohy)) continue;
        e.Prvek = t;
        // Gradient ends are computed from texture values, while e.Rohy keeps the real heights for
        // the contours.
        std::array<tBod3, 3> v = e.Rohy;
        for (tBod3 &b : v) b.zz = teren.Vyska2Textura(b.zz);
        double stred = 0;
        TerenKresleni::KoncePrechodu(v, e.Start, e.Konec, stred);
        e.Stred = float(stred);
        e.X1 = std::min({e.Rohy[0].xx, e.Rohy[1].xx, e.Rohy[2].xx});
        e.X2 = std::max({e.Rohy[0].xx, e.Rohy[1].xx, e.Rohy[2].xx});
        e.Y1 = std::min({e.Rohy[0].yy, e.Rohy[1].yy, e.Rohy[2].yy});
        e.Y2 = std::max({e.Rohy[0].yy, e.Rohy[1].yy, e.Rohy[2].yy});
        // Segments of the triangles share one array, and a triangle remembers its start and count.
        // If the first has 3 segments and the second 2, they start at 0 and 3.
        e.PrvniUsek = uint32_t(fUseky.size());
        TerenKresleni::UsekyVrstevnicTrojuhelniku(e.Rohy, teren.KrokVrstevnic, teren.ZvyrazneniVrstevnicPo, fUseky);
        e.PocetUseku = uint32_t(fUseky.size()) - e.PrvniUsek;
        fTroj.push_back(e);
    }
    // Asked after the loop: resolving the corners may itself have been recorded.
    fCislo = z.Cislo();
    fOkamzik = z.Ted();
    fMinZ = teren.MinZ;
    fMaxZ = teren.MaxZ;
    fKrok = teren.KrokVrstevnic;
    fZvyrazneni = teren.ZvyrazneniVrstevnicPo;
    fPlatna = true;
    ++fSestaveni;
    return true;
}

namespace {

// The unselected elements of the terrain window's own list, as the plan draws them, but the
// triangles all at once first.
void KresliPrvkyOknaTerenu(tKontextCasti &k) {
    tPlatno *Kde = k.Kde;
    // The context holds the terrain as const, but its drawing cache has to be created and updated.
    auto *teren = const_cast<tTeren *>(TerenKontextu(Kde));
    const auto *okno = static_cast<const tOkno *>(Kde->MatOkno);
    // Applies just when the window shows this terrain's own list. Otherwise it returns with
    // Nakresleno untouched.
    if (!teren || !okno || okno->Prvky != &teren->Prvky) return;
    k.Nakresleno = true;
    if (!teren->KresleniCache) teren->KresleniCache = std::make_shared<tTerenKresleniCache>();
    // The batch below updates the cache too; with nothing changed in between, that second call
    // returns at once.
    teren->KresleniCache->Aktualizuj(*teren);
    TerenKresleni::KresliTrojuhelnikyDavkou(k, *teren);
    // The batch returns no result, so an interruption is recognised by the flag and the remaining
    // elements are not started.
    if (k.SmiPrerusit && k.Prerusil && *k.Prerusil) return;
    const tTerenZobrazit &z = teren->Zobrazit2D;
    const auto &ostatni = teren->KresleniCache->Ostatni();
    const int n = int(ostatni.size());
    tKontrolaVstupuTerenu kontrola(n, k);
    const tBoundingBox orez = OrezKontextuTerenu(k);
    for (int i = 0; i < n; ++i) {
        if (kontrola.Zastavit(i)) return;
        // Points and edges switched off draw nothing in this window.
        const tTerenKresleniCache::tOstatni &o = ostatni[size_t(i)];
        if ((o.Druh == tTerenKresleniCache::dBod && !z.ZobrazitBody) ||
            (o.Druh == tTerenKresleniCache::dUsecka && !z.ZobrazitUsecky))
            continue;
        tObjektHT *p = o.Prvek;
        // Selected elements are left out, as they do not belong to this picture part.
        if (p->Sel != 0 || !p->JeViditelny(k.Projekt, k.ViditelnostVrstev)) continue;
        if (p->BBox2DState == bbsNull) p->PripravBBox2D();
        if (p->BBox2DState == bbsReady && !p->BBox2D.HasIntersection(orez)) continue;
        p->Zobraz(Kde, p->GetX(), p->GetY(), 0);
    }
}

} // namespace

namespace TerenKresleni {

void KresliCastTerenu(tKontextCasti &k) {
    if (!k.Projekt || !k.Kde || !k.Kde->UniCanvas) return;
    tProjekt &projekt = *k.Projekt;
    switch (k.Cast) {
    case coTerenTrojuhelniky:
    case coTerenVrstevnice:
    case coTerenBody: {
        const tVykres &v = projekt.Vykres;
        // In the plan each of the three parts has its own switch in the drawing; with it off, no
        // terrain is looked up.
        const bool chce = (k.Cast == coTerenTrojuhelniky && v.PrubehTerenuTroj) ||
                          (k.Cast == coTerenVrstevnice && v.PrubehTerenuVrst) ||
                          (k.Cast == coTerenBody && v.PrubehTerenuBody);
        tTeren *t = chce ? AktivniTerenProjektu(projekt) : nullptr;
        if (!t) return;
        // The part named for triangles draws the edges, and the triangle elements draw the
        // contours.
        if (k.Cast == coTerenTrojuhelniky) KresliPrvkyTerenuVPudoryse<tUseckaTerenu>(k, *t);
        else if (k.Cast == coTerenBody) KresliPrvkyTerenuVPudoryse<tBodTerenu>(k, *t);
        else {
            // The contours read their widths and colours from the context's terrain, so it is set
            // for the length of the loop.
            tAktivniTeren aktivni(k.Kde, t);
            KresliPrvkyTerenuVPudoryse<tTrojuhelnikTerenu>(k, *t);
        }
        return;
    }
    case coPrvkyNevybrane:
        if (k.Obsah == zoTeren) KresliPrvkyOknaTerenu(k);
        return;
    case coPrvkyPodTerenem:
        if (const tTeren *t = TerenKontextu(k.Kde); t && t->Zobrazit2D.ZobrazitPrvkyVykresu)
            KresliPrvkyPodTerenem(k, *t);
        return;
    case coVykopy: {
        auto *t = const_cast<tTeren *>(TerenKontextu(k.Kde));
        if (!t || !t->Zobrazit2D.ZobrazitVykopy) return;
        tTerenVykopy &m = TerenVykopy::Model(*t);
        // The order matters: the model is computed first, an error ends the part, and only then
        // are its limits turned into palettes and the gradient that the wedges are drawn with.
        m.Priprav(k.Projekt);
        if (m.fChyba) return;
        PripravVykopy(k.Kde, *t, m);
        const int n = int(m.Kliny.size());
        // Phase 0 of all wedges comes before phase 1 of the first, so what the second phase draws
        // is not covered by a neighbour's first.
        for (int faze = 0; faze < 2; ++faze) {
            tKontrolaVstupuTerenu kontrola(n, k);
            for (int i = 0; i < n; ++i) {
                if (kontrola.Zastavit(i)) return;
                m.Kliny[size_t(i)]->ZOBRAZ(k.Kde, *t, faze);
            }
        }
        return;
    }
    default: return;
    }
}

// Draws kind by kind instead of triangle by triangle: fills, midpoint lines, grid, contours. A
// later triangle's fill thus cannot cover lines of an earlier one, and pen changes are fewer.
void KresliTrojuhelnikyDavkou(tKontextCasti &k, tTeren &teren) {
    tPlatno *Kde = k.Kde;
    if (!Kde || !Kde->UniCanvas) return;
    const tTerenZobrazit &z = teren.Zobrazit2D;
    if (!z.ZobrazitPrechody && !z.ZobrazitPricky && !z.ZobrazitVrstevnice && !z.ZobrazitMrizku) return;
    if (!teren.KresleniCache) teren.KresleniCache = std::make_shared<tTerenKresleniCache>();
    // Bound before the update, but to the same object, so it shows the rebuilt lists.
    const tTerenKresleniCache &cache = *teren.KresleniCache;
    teren.KresleniCache->Aktualizuj(teren);
    tAktivniTeren aktivni(Kde, &teren);
    // The triangles this picture shows: unselected, visible and reaching the culling box.
    static thread_local std::vector<const tTerenKresleniCache::tTroj *> ukazane;
    // The pointers lead into the cache and hold until its next rebuild, so those of the previous
    // picture must be dropped.
    ukazane.clear();
    {
        const auto &troj = cache.Trojuhelniky();
        tKontrolaVstupuTerenu kontrola(int(troj.size()), k);
        for (size_t i = 0; i < troj.size(); ++i) {
            if (kontrola.Zastavit(int(i))) return;
            const auto &e = troj[i];
            // The stored box is compared first, so triangles outside the view cost no access to
            // the element. A box that just touches the edge is kept.
            if (e.X2 < k.OrezX1 || e.X1 > k.OrezX2 || e.Y2 < k.OrezY1 || e.Y1 > k.OrezY2) continue;
            if (e.Prvek->Sel != 0 || !e.Prvek->JeViditelny(k.Projekt, k.ViditelnostVrstev)) continue;
            ukazane.push_back(&e);
        }
    }
    tUniCanvas &c = *Kde->UniCanvas;
    const int n = int(ukazane.size());
    if (z.ZobrazitPrechody) {
        const TPenStyle puvodniPero = c.XXPen.Style();
        const TBrushStyle puvodniStetec = c.Brush.Style();
        c.SetOpacity(z.ZobrazitPrvkyVykresu ? 0.5f : 1.0f);
        if (puvodniPero != psClear) c.XXPen.SetStyle(psClear);
        const bool gradient = bool(Kde->GradientBrush);
        if (!gradient) c.Brush.SetStyle(bsSolid);
        tKontrolaVstupuTerenu kontrola(n, k);
        bool prerusil = false;
        for (int i = 0; i < n && !prerusil; ++i) {
            if (kontrola.Zastavit(i)) {
                // An interrupted fill still passes through the restoring steps below before the
                // method returns.
                prerusil = true;
                break;
            }
            const auto &e = *ukazane[size_t(i)];
            const tBod body[3] = {{e.Rohy[0].xx, e.Rohy[0].yy}, {e.Rohy[1].xx, e.Rohy[1].yy}, {e.Rohy[2].xx, e.Rohy[2].yy}};
            if (gradient) {
                // The ends come from the cache; only the direction of the shared brush changes
                // from triangle to triangle.
                Kde->GradientBrush->ChangeDirection(e.Start.xx, e.Start.yy, e.Konec.xx, e.Konec.yy);
                c.ApplyLinearGradientBrush(Kde->GradientBrush.get());
                c.Polygon(body, 3);
            } else if (!teren.GradientVysek.empty()) {
                c.Brush.SetColor(teren.GradientVysek.DejBarvu(e.Stred));
                c.Polygon(body, 3);
            }
        }
        if (gradient) c.ApplyLinearGradientBrush(nullptr);
        if (c.Brush.Style() != puvodniStetec) c.Brush.SetStyle(puvodniStetec);
        if (puvodniPero != psClear) c.XXPen.SetStyle(puvodniPero);
        c.SetOpacity(1);
        if (prerusil) return;
    }
    if (z.ZobrazitPricky)
        for (int i = 0; i < n; ++i) {
            const auto &e = *ukazane[size_t(i)];
            e.Prvek->UniBarvaBgra(Kde, 52, nullptr, 0);
            CitelnePero(*e.Prvek, Kde);
            Kde->UseWide(3);
            c.Brush.SetStyle(bsClear);
            tBod s[4];
            for (size_t j = 0; j < 3; ++j) {
                const tBod3 &a = e.Rohy[j], &b = e.Rohy[(j + 1) % 3];
                s[j] = {(a.xx + b.xx) / 2, (a.yy + b.yy) / 2};
            }
            s[3] = s[0];
            c.PolyLine(s, 4);
        }
    if (z.ZobrazitMrizku)
        for (int i = 0; i < n; ++i) MrizkaTrojuhelniku(Kde, ukazane[size_t(i)]->Rohy);
    if (z.ZobrazitVrstevnice && teren.KrokVrstevnic >= 0.01) {
        // Plain levels first, then the emphasised ones: one pen each.
        const auto &useky = cache.Useky();
        const bool zvyraznovat = teren.ZvyrazneniVrstevnicPo >= 2;
        if (c.XXPen.Style() != psSolid) c.XXPen.SetStyle(psSolid);
        // Without emphasis there is a single pass, and the test inside lets the segments through
        // whatever their mark says.
        for (int zv = 0; zv < (zvyraznovat ? 2 : 1); ++zv) {
            Kde->UseWide(zv ? teren.TloustkaVrstevnicZvyraznena : teren.TloustkaVrstevnicZakladni);
            c.XXPen.SetColor(CitelnaBarva(
                Barva::BgraNaColor(zv ? teren.BarvaVrstevniceZvyraznenaBgra : teren.BarvaVrstevniceBgra), Kde->Pozadi));
            tKontrolaVstupuTerenu kontrola(n, k);
            for (int i = 0; i < n; ++i) {
                if (kontrola.Zastavit(i)) return;
                const auto &e = *ukazane[size_t(i)];
                for (uint32_t j = e.PrvniUsek; j < e.PrvniUsek + e.PocetUseku; ++j) {
                    const tUsekVrstevnice &u = useky[j];
                    if ((zvyraznovat && u.Zvyraznena) != bool(zv)) continue;
                    c.Line(u.A.xx, u.A.yy, u.B.xx, u.B.yy);
                }
            }
        }
        // Leaves the plain width in force for whatever is drawn next, as the drawing of a single
        // triangle does.
        Kde->UseWide(teren.TloustkaVrstevnicZakladni);
    }
}

void PripravVykopy(tPlatno *Kde, tTeren &teren, const tTerenVykopy &model) {
    // The limits come first, as both the tables and the gradient are scaled by them.
    teren.VykopNastavMinMaxZ(model.fZmenaMin, model.fZmenaMax);
    teren.PripravPaletuVykopu();
    teren.PripravPaletuTerenu(teren.BarvyListy, nullptr, &teren.GradientVykopu, nullptr, teren.TexturaTerenu);
    if (Kde) Kde->PripravKresleniGradientu(teren.GradientVykopu);
}

void PripravKresleni(tPlatno *Kde, tTeren *teren, tProjekt *projekt) {
    if (!Kde) return;
    // Unlike tAktivniTeren, this stays set after the return, because the drawing that follows
    // depends on it. A null terrain clears it and turns terrain drawing off.
    Kde->AktTeren = static_cast<const tObjektHT *>(teren);
    Kde->KreslitTeren = teren != nullptr;
    if (!teren) return;
    if (teren->Zobrazit2D.ZobrazitVykopy && projekt) {
        tTerenVykopy &m = TerenVykopy::Model(*teren);
        m.Priprav(projekt);
        // After a model error the former cut-and-fill limits stay in force.
        if (!m.fChyba) teren->VykopNastavMinMaxZ(m.fZmenaMin, m.fZmenaMax);
    }
    // The limits must be up to date before heights are turned into texture values; they are also
    // part of the cache's comparison.
    teren->ZjistiMeze();
    teren->PripravPaletuTerenu(teren->BarvyListy, nullptr, &teren->GradientVykopu, &teren->GradientVysek,
                               teren->TexturaTerenu);
    // The canvas takes one gradient: that of cuts and fills when they are shown, otherwise that of
    // heights.
    Kde->PripravKresleniGradientu(teren->Zobrazit2D.ZobrazitVykopy ? teren->GradientVykopu : teren->GradientVysek);
}

void PrekresliTerenNove(tProjekt &projekt, tPlatno *Kde, tCastiObrazu ZobrazitOdCasti, const QRect &Rect,
                        tTeren *teren, bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev,
                        bool PotlacitWms, bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr,
                        bool PouzivatCache) {
    if (!Kde || !Kde->UniCanvas) return;
    // Must precede the drawing of the parts, which find their terrain and gradient in the canvas
    // context. The content mark zoTeren passed below is what makes KresliCastTerenu draw the
    // unselected elements itself.
    PripravKresleni(Kde, teren, &projekt);
    CastiObrazu::PrekresliObsahNove(projekt, Kde, ZobrazitOdCasti, Rect, SmiPrerusit, Prerusil, ViditelnostVrstev,
                                    PotlacitWms, PotlacitDxf, MeritkoRastru, PotlacitRastr, PouzivatCache, zoTeren);
}

} // namespace TerenKresleni
