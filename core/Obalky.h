#pragma once
// The axis-aligned box in plan coordinates that elements compute for culling, hit pre-tests
// and zoom-to-fit, and the clipping of a triangle by a triangle or by a rectangle (terrain
// excavation volumes and triangle tests).
#include "core/MatrixSupp.h"
#include "core/SpolecneTypy.h"

class TStream;

// After any constructor x1 <= x2 and y1 <= y2; growing keeps the order. A box may have zero
// width or height.
struct tObalka {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    tBod Roh1() const { return {x1, y1}; }
    tBod Roh2() const { return {x2, y2}; }

    void NastavPrazdnouObalku(double x, double y);
    // Hangs from the corner (x, y): w to the right, h downward (negative values accepted).
    void NastavObdelnikovou_LevyHorni(double x, double y, double w, double h);
    void NastavObdelnikovou_Stred(double cx, double cy, double w, double h);
    // The corners (0, 0), (w, 0), (w, -h), (0, -h) turned about (0, 0), placed at (x, y).
    void NastavObdelnikovouOtocenou_LevyHorni(double x, double y, double uhel, double w, double h);
    // The corners (+-|w|/2, +-|h|/2) turned about (0, 0), placed at (cx, cy).
    void NastavObdelnikovouOtocenou_Stred(double cx, double cy, double uhel, double w, double h);

    void ZvetsiOBod(double x, double y);
    // By the square around the circle.
    void ZvetsiOKruh(double x, double y, double r);
    void ZvetsiOObalku(const tObalka &o);
    // By the square holding a w x h rectangle centred on (x, y) in any rotation.
    void ZvetsiOOkoli(double x, double y, double w, double h);

    // Overlapping or touching.
    bool ObalkySeProtinaji(const tObalka &o) const {
        return o.x2 >= x1 && x2 >= o.x1 && o.y2 >= y1 && y2 >= o.y1;
    }
    double StredX() const { return (x1 + x2) / 2; }
    double StredY() const { return (y1 + y2) / 2; }
    // A quick rejection test of a polygon: X = -1 when every point lies left of the box, +1
    // right of it (Y below, above); 0 when nothing can be concluded on that axis.
    void KlasifikujBody(const tBod *body, int pocet, tKlasifikaceBodu &vysledek) const;

    friend bool operator==(const tObalka &, const tObalka &) = default;
    void Put(TStream &s) const;  // 32 bytes: x1, y1, x2, y2
    void Get(TStream &s);
};

namespace Obalky {

// The part of the subject triangle inside the clip triangle (which must run counter-clockwise),
// up to 6 points; vysledek must hold at least 6.
void OrizniTrojuhelnikTrojuhelnikem(const tVectorD2 (&trojuhelnik)[3], const tVectorD2 (&orez)[3],
                                    tVectorD2 *vysledek, int &pocet);
// The part of the triangle strictly inside the rectangle with the opposite corners (xa, ya),
// (xb, yb), up to 7 points; vysledek must hold at least 7.
void OrizniTrojuhelnikObdelnikem(const tVectorD2 (&trojuhelnik)[3], double xa, double ya, double xb, double yb,
                                 tVectorD2 *vysledek, int &pocet);

}  // namespace Obalky
