#pragma once
// Snapping a point to elements: which of the four target kinds (insertion points, vertices,
// curve control points, the nearest point of straight segments) are switched on, and the
// search over one element's lines that every element's PrichytKPrvku shares.
#include <cmath>
#include <cstdint>

#include "core/SpolecneTypy.h"

class TStream;

enum tPrichytavaniCil : int32_t { pcNic = 0, pcBodVlozeni = 1, pcVrchol = 2, pcOblouk = 3, pcCara = 4 };

class tPrichytavani {
public:
    // Vertices and curve control points on; insertion points and segments on unless the
    // options are made for moving.
    explicit tPrichytavani(bool proPresun = false);
    void Assign(const tPrichytavani *zdroj);
    // The four switches, one byte each.
    void Put(TStream &s) const;
    void Get(TStream &s);

    bool PrichytavatVrcholy() const { return fPrichytavatVrcholy; }
    bool PrichytavatOblouky() const { return fPrichytavatOblouky; }
    bool PrichytavatBodyVlozeni() const { return fPrichytavatBodyVlozeni; }
    bool PrichytavatCaru() const { return fPrichytavatCaru; }
    void SetPrichytavatVrcholy(bool b) { fPrichytavatVrcholy = b; }
    void SetPrichytavatOblouky(bool b) { fPrichytavatOblouky = b; }
    void SetPrichytavatBodyVlozeni(bool b) { fPrichytavatBodyVlozeni = b; }
    void SetPrichytavatCaru(bool b) { fPrichytavatCaru = b; }

    bool fPrichytavatVrcholy = true;
    bool fPrichytavatOblouky = true;
    bool fPrichytavatBodyVlozeni = true;
    bool fPrichytavatCaru = true;
};

// The program-wide options made for moving (the grab point of a move).
tPrichytavani &PrichytavaniProPresun();

namespace Prichytavani {
// Tries the vertices and the segments of one line, given in element coordinates, against the
// point P (also in element coordinates). A better vertex replaces the best when it is strictly
// nearer; a segment point only when the best is more than 1.5 times its squared distance.
// Returns whether it took anything.
inline bool ZkusCaru(const tPrichytavani &volby, const tVrchol *v, int32_t n, bool uzavrena, const tBod &P,
                     tBod &kandidat, double &minimum, int32_t &druhCile) {
    bool vzal = false;
    const bool vrcholy = volby.fPrichytavatVrcholy, oblouky = volby.fPrichytavatOblouky;
    if (vrcholy || oblouky) {
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t zp = v[i].zp;
            if (!((zp == 0 && vrcholy) || (zp == 1 && oblouky))) continue;
            const double dx = v[i].xx - P.xx, dy = v[i].yy - P.yy;
            const double d = dx * dx + dy * dy;
            if (minimum > d) {
                minimum = d;
                kandidat = {v[i].xx, v[i].yy};
                druhCile = zp == 0 ? pcVrchol : pcOblouk;
                vzal = true;
            }
        }
    }
    if (volby.fPrichytavatCaru && n > 1) {
        const auto usek = [&](const tVrchol &a, const tVrchol &b) {
            if (a.zp != 0 || b.zp != 0) return;
            const double ux = b.xx - a.xx, uy = b.yy - a.yy;
            const double delka2 = ux * ux + uy * uy;
            double t = 0;
            if (delka2 > 0) {
                t = ((P.xx - a.xx) * ux + (P.yy - a.yy) * uy) / delka2;
                t = t < 0 ? 0 : (t > 1 ? 1 : t);
            }
            const double qx = a.xx + t * ux, qy = a.yy + t * uy;
            const double dx = qx - P.xx, dy = qy - P.yy;
            const double d = dx * dx + dy * dy;
            if (minimum > 1.5 * d) {
                minimum = d;
                kandidat = {qx, qy};
                druhCile = pcCara;
                vzal = true;
            }
        };
        for (int32_t i = 1; i < n; ++i) usek(v[i - 1], v[i]);
        if (uzavrena && n > 2) usek(v[n - 1], v[0]);
    }
    return vzal;
}
} // namespace Prichytavani
