/*
 * Keeps axis-parallel bounding boxes and clips triangles to a triangle or a rectangle. A box is
 * first set to a point or a rectangle and then grown; growing takes minima and maxima, so x1 <= x2
 * and y1 <= y2 hold for ordinary numbers. Both clippers cut the outline by one side after another,
 * feeding each result into the next cut, and return the corners in outline order with their count.
 */
#include "core/Obalky.h"

#include <algorithm>
#include <cmath>

#include "core/Stream.h"
#include "core/Vzorce.h"

// The start for gathering points: growing never shrinks a box, so it must begin at a point that
// belongs to it.
void tObalka::NastavPrazdnouObalku(double x, double y) {
    x1 = x2 = x;
    y1 = y2 = y;
}

// Y grows upwards, so the height goes down from the corner: (10, 20) with w = 4, h = 3 gives x 10
// to 14 and y 17 to 20.
void tObalka::NastavObdelnikovou_LevyHorni(double x, double y, double w, double h) {
    NastavPrazdnouObalku(x, y);
    ZvetsiOBod(x + w, y - h);
}

void tObalka::NastavObdelnikovou_Stred(double cx, double cy, double w, double h) {
    x1 = cx - std::fabs(w) / 2;
    x2 = cx + std::fabs(w) / 2;
    y1 = cy - std::fabs(h) / 2;
    y2 = cy + std::fabs(h) / 2;
}

namespace {
// The corners are offsets from the pivot (px, py), turned about zero and only then moved. A 4 by 2
// rectangle about its centre becomes 2 wide and 4 high after a quarter turn.
void ObalkaOtocenychRohu(tObalka &o, double px, double py, double uhel, const double (&rx)[4], const double (&ry)[4]) {
    double x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = rx[i];
        y[i] = ry[i];
        Vzorce::OtocVektor(x[i], y[i], uhel);  // no turning for an angle of exactly 0
    }
    o.x1 = *std::min_element(x, x + 4) + px;
    o.x2 = *std::max_element(x, x + 4) + px;
    o.y1 = *std::min_element(y, y + 4) + py;
    o.y2 = *std::max_element(y, y + 4) + py;
}
}  // namespace

// The pivot is the upper left corner, not the centre, so the rectangle swings around (x, y).
void tObalka::NastavObdelnikovouOtocenou_LevyHorni(double x, double y, double uhel, double w, double h) {
    ObalkaOtocenychRohu(*this, x, y, uhel, {0, w, w, 0}, {0, 0, -h, -h});
}

void tObalka::NastavObdelnikovouOtocenou_Stred(double cx, double cy, double uhel, double w, double h) {
    const double hw = std::fabs(w) / 2, hh = std::fabs(h) / 2;
    ObalkaOtocenychRohu(*this, cx, cy, uhel, {-hw, hw, hw, -hw}, {-hh, -hh, hh, hh});
}

void tObalka::ZvetsiOBod(double x, double y) {
    x1 = std::min(x1, x);
    x2 = std::max(x2, x);
    y1 = std::min(y1, y);
    y2 = std::max(y2, y);
}

void tObalka::ZvetsiOKruh(double x, double y, double r) {
    ZvetsiOBod(x - r, y - r);
    ZvetsiOBod(x + r, y + r);
}

void tObalka::ZvetsiOObalku(const tObalka &o) {
    ZvetsiOBod(o.x1, o.y1);
    ZvetsiOBod(o.x2, o.y2);
}

// Grows by half the diagonal on every side, which covers the w by h rectangle centred here at any
// rotation: 6 by 8 gives d = 5.
void tObalka::ZvetsiOOkoli(double x, double y, double w, double h) {
    const double d = std::sqrt((w / 2) * (w / 2) + (h / 2) * (h / 2));
    ZvetsiOBod(x - d, y - d);
    ZvetsiOBod(x + d, y + d);
}

void tObalka::KlasifikujBody(const tBod *body, int pocet, tKlasifikaceBodu &vysledek) const {
    KlasifikujBodyVuciObdelniku(body, pocet, x1, y1, x2, y2, vysledek);
}

void tObalka::Put(TStream &s) const {
    WriteValues(s, x1, y1, x2, y2);
}

void tObalka::Get(TStream &s) {
    ReadValuesStrict(s, x1, y1, x2, y2);
}

namespace Obalky {

namespace {

// Sutherland-Hodgman against a triangle can add one point per clip edge: 3 + 3.
constexpr int kMaxTrojuhelnik = 6;
// Against a rectangle, one point per side: 3 + 4.
constexpr int kMaxObdelnik = 7;
// Room for the intermediate polygons, which never exceed the final bound plus one.
constexpr int kPracovni = 8;

tBod B(const tVectorD2 &v) { return {v.X, v.Y}; }

}  // namespace

// The corners of orez must run in the order for which OrientaceTriBodu is positive inside; a point
// on an edge line counts as outside. The caller provides room for 6 points, and pocet may come
// back as 0.
void OrizniTrojuhelnikTrojuhelnikem(const tVectorD2 (&trojuhelnik)[3], const tVectorD2 (&orez)[3],
                                    tVectorD2 *vysledek, int &pocet) {
    tVectorD2 vstup[kPracovni], vystup[kPracovni];
    int nVstup = 3;
    std::copy(trojuhelnik, trojuhelnik + 3, vstup);
    const int hrany[3][2] = {{2, 0}, {0, 1}, {1, 2}};
    for (const auto &h : hrany) {
        const tBod A = B(orez[h[0]]), Bb = B(orez[h[1]]);
        const auto uvnitr = [&](const tVectorD2 &p) { return Vzorce::OrientaceTriBodu(A, Bb, B(p)) > 0; };
        int nVystup = 0;
        const auto pridej = [&](const tVectorD2 &p) {
            if (nVystup < kPracovni) vystup[nVystup++] = p;
        };
        for (int i = 0; i < nVstup; ++i) {
            const tVectorD2 &cur = vstup[i];
            // The corner before the first is the last one, so the closing edge is tested too.
            const tVectorD2 &prev = vstup[(i + nVstup - 1) % nVstup];
            const bool curIn = uvnitr(cur), prevIn = uvnitr(prev);
            tBod X;
            if (curIn) {
                // On entering, the crossing goes in before the corner, which keeps the outline in
                // order.
                if (!prevIn && Vzorce::PrusecikUsecek(B(prev), B(cur), A, Bb, false, X)) pridej({X.xx, X.yy});
                pridej(cur);
            } else if (prevIn) {
                // On leaving, the crossing replaces the outside corner; if none is found, the
                // corner itself stands in for it.
                if (Vzorce::PrusecikUsecek(B(prev), B(cur), A, Bb, false, X))
                    pridej({X.xx, X.yy});
                else
                    pridej(cur);
            }
        }
        std::copy(vystup, vystup + nVystup, vstup);
        nVstup = nVystup;
    }
    pocet = std::min(nVstup, kMaxTrojuhelnik);
    std::copy(vstup, vstup + pocet, vysledek);
}

// Any two opposite corners describe the rectangle. The caller provides room for 7 points.
void OrizniTrojuhelnikObdelnikem(const tVectorD2 (&trojuhelnik)[3], double xa, double ya, double xb, double yb,
                                 tVectorD2 *vysledek, int &pocet) {
    const double xmin = std::min(xa, xb), xmax = std::max(xa, xb);
    const double ymin = std::min(ya, yb), ymax = std::max(ya, yb);
    tVectorD2 vstup[kPracovni], vystup[kPracovni];
    int nVstup = 3;
    std::copy(trojuhelnik, trojuhelnik + 3, vstup);
    // Each pass keeps u > mez, then turns everything by -90 degrees so that the next side
    // becomes the first coordinate; after four turns the points are back where they were.
    const double meze[4] = {xmin, ymin, -xmax, -ymax};
    // The turn takes (x, y) to (y, -x), then (-x, -y), then (-y, x), so the tests in turn are x >
    // xmin, y > ymin, -x > -xmax and -y > -ymax.
    for (double mez : meze) {
        int nVystup = 0;
        for (int i = 0; i < nVstup; ++i) {
            const tVectorD2 &cur = vstup[i];
            const tVectorD2 &prev = vstup[(i + nVstup - 1) % nVstup];
            const bool curIn = cur.X > mez, prevIn = prev.X > mez;
            if (curIn != prevIn && nVystup < kPracovni) {
                // The two ends lie on different sides of the limit, so the divisor is not 0. From
                // (0, 0) to (4, 8) with limit 1, t is 0.25 and the crossing is (1, 2).
                const double t = (mez - prev.X) / (cur.X - prev.X);
                vystup[nVystup++] = {mez, prev.Y + (cur.Y - prev.Y) * t};
            }
            if (curIn && nVystup < kPracovni) vystup[nVystup++] = cur;
        }
        for (int i = 0; i < nVystup; ++i) vstup[i] = {vystup[i].Y, -vystup[i].X};
        nVstup = nVystup;
    }
    // Drop repeats: a vertex on a side comes back as the crossing of both its edges.
    pocet = 0;
    if (nVstup == 0) return;
    // Starting from the last point compares the first with its neighbour across the closing edge.
    // If all points coincide within the tolerance, none is kept and pocet stays 0.
    tVectorD2 posledni = vstup[nVstup - 1];
    for (int i = 0; i < nVstup; ++i) {
        if (std::fabs(vstup[i].X - posledni.X) <= 1e-6 && std::fabs(vstup[i].Y - posledni.Y) <= 1e-6)
            continue;
        if (pocet < kMaxObdelnik) vysledek[pocet++] = vstup[i];
        posledni = vstup[i];
    }
}

}  // namespace Obalky
