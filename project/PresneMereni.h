#pragma once
// Exact measuring of polyline elements. A line is walked into its true pieces (straight
// segments and the quadratic arcs through its curve points) instead of the flattened chords
// of the drawing, so that area and length come from closed forms: a parabolic segment adds
// 2/3 of its control triangle, an arc's length is the integral of its speed. A closed chain
// that crosses itself is measured by the even-odd rule, the same rule its hatching fills by.
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/SpolecneTypy.h"

class tPlatno;

// One piece of an outline: a straight segment a -> b, or the quadratic arc from a to b with
// the control point c.
struct tDilObrysu {
    tBod a, c, b;
    bool krivka = false;
};
using tObrysPresny = std::vector<tDilObrysu>;

namespace PresneMereni {

// Hands the pieces of one line to f, exactly as the polyline walker runs through it (same
// start, same arcs, closed lines closed), every point turned by uhel and moved by (posunX,
// posunY).
template <typename F>
void ProjdiCaru(const tVrchol *vrcholy, int32_t n, int32_t tCary, double uhel, double posunX, double posunY, F &&f);
// Appends those pieces.
void PridejCaru(tObrysPresny &cil, const tVrchol *vrcholy, int32_t n, int32_t tCary, double uhel, double posunX,
                double posunY);
// A straight piece.
void PridejUsecku(tObrysPresny &cil, const tBod &a, const tBod &b);

double DelkaKrivky(const tBod &a, const tBod &c, const tBod &b);
double DelkaDilu(const tDilObrysu &d);

// The pieces followed one after another, each joined to the previous one's end by a straight
// step where they do not meet, and closed back to the first point: the signed area (positive
// clockwise with y up). A chain that crosses itself gives the area its even-odd fill covers,
// with the sign of its net turning (positive when that is 0).
double Plocha(const tObrysPresny &obrys);
// Whether Plocha(obrys) < 0. An outline that turns the positive way (as outlines kept in
// their direction do) is told by one pass, without the test for crossings.
bool PlochaZaporna(const tObrysPresny &obrys);

// The sum Plocha starts from, taken piece by piece as they come, without keeping the chain:
// the same pieces in the same order give the very same number. Plocha is negative only when
// this sum is a finite negative number; the chain is kept only when that has to be told.
class tSoucetPlochy {
public:
    void Pridej(const tDilObrysu &d) {
        if (!fMa) {
            fMa = true;
            fPrvni = fPosledni = d.a;
        }
        if (!Stejne(fPosledni, d.a)) fP += Trapez(fPosledni, d.a);
        fP += Trapez(d.a, d.b);
        if (d.krivka) fP += 2.0 / 3.0 * (Trapez(d.a, d.c) + Trapez(d.c, d.b) + Trapez(d.b, d.a));
        fPosledni = d.b;
    }
    // The lines of an element one after another.
    void PridejCaru(const tVrchol *vrcholy, int32_t n, int32_t tCary) {
        ProjdiCaru(vrcholy, n, tCary, 0, 0, 0, [this](const tDilObrysu &d) { Pridej(d); });
    }
    // The chain closed back to its first point.
    double Soucet() const { return fMa && !Stejne(fPosledni, fPrvni) ? fP + Trapez(fPosledni, fPrvni) : fP; }
    bool MuzeBytZaporna() const {
        const double p = Soucet();
        return p < 0 && std::isfinite(p);
    }

private:
    static double Trapez(const tBod &a, const tBod &b) { return (b.xx - a.xx) * (a.yy + b.yy) / 2; }
    static bool Stejne(const tBod &a, const tBod &b) { return a.xx == b.xx && a.yy == b.yy; }
    bool fMa = false;
    tBod fPrvni{}, fPosledni{};
    double fP = 0;
};

// The same chain's length, the steps included; closed unless neuzavirat.
double Delka(const tObrysPresny &obrys, bool neuzavirat);

// No arc is cut into more chords than this when flattened.
constexpr int kMaxUsekuOblouku = 256;
// The chain flattened to the squared tolerance (the steps and the closing are implied by
// consecutive points); equal consecutive points are dropped.
void Zplostit(const tObrysPresny &obrys, double mez, std::vector<tBod> &body);

// Whether a closed polygon crosses itself (touching neighbours do not count).
bool JeSamoprotinajici(const std::vector<tBod> &body);
// The even-odd area of a closed polygon, always >= 0.
double PlochaSudaLicha(const std::vector<tBod> &body);

} // namespace PresneMereni

template <typename F>
void PresneMereni::ProjdiCaru(const tVrchol *vrcholy, int32_t n, int32_t tCary, double uhel, double posunX,
                              double posunY, F &&f) {
    if (n <= 0 || !vrcholy) return;
    const bool uzavrena = n > 2 && (tCary & 0x0008);
    // Unturned lines (most of them) need no sine and cosine.
    const double cs = uhel == 0 ? 1.0 : std::cos(uhel), sn = uhel == 0 ? 0.0 : std::sin(uhel);
    auto T = [&](double x, double y) -> tBod {
        if (uhel == 0) return {x + posunX, y + posunY};
        return {x * cs - y * sn + posunX, x * sn + y * cs + posunY};
    };
    const tVrchol &posledni = vrcholy[n - 1];
    tBod start;
    int32_t od;
    if (uzavrena && posledni.zp != 1) {
        start = T(posledni.xx, posledni.yy);
        od = 0;
    } else if (uzavrena && vrcholy[0].zp == 1) {
        start = T((vrcholy[0].xx + posledni.xx) / 2, (vrcholy[0].yy + posledni.yy) / 2);
        od = 0;
    } else {
        start = T(vrcholy[0].xx, vrcholy[0].yy);
        od = 1;
    }
    tBod C = start;
    for (int32_t i = od; i < n; ++i) {
        const tBod P = T(vrcholy[i].xx, vrcholy[i].yy);
        if (vrcholy[i].zp != 1 || (!uzavrena && i == n - 1)) {
            f(tDilObrysu{C, C, P, false});
            C = P;
            continue;
        }
        tBod E;
        int32_t dalsiI = i;
        if (i == n - 1) {
            E = start;
        } else {
            const tVrchol &dalsi = vrcholy[i + 1];
            const tBod Q = T(dalsi.xx, dalsi.yy);
            if (dalsi.zp != 1 || (!uzavrena && i + 1 == n - 1)) {
                E = Q;
                dalsiI = i + 1;
            } else {
                E = {(P.xx + Q.xx) / 2, (P.yy + Q.yy) / 2};
            }
        }
        f(tDilObrysu{C, P, E, true});
        C = E;
        i = dalsiI;
    }
}
