/*
 * Computes plane geometry on doubles, with a few helpers for 3D vectors and picture proportions,
 * and stores small geometric records on a stream. A line is held as aa x + bb y + cc = 0 and a
 * circle as x^2 + y^2 + aa x + bb y + cc = 0; constructors build these coefficients and the
 * intersection functions solve them. PrusecikPrimek underlies the segment crossings, the circle
 * through three points and the feet of perpendiculars, while VzdalenostBoduOdUsecky underlies the
 * distances to polylines, segments and rectangles. The functions keep no state. Angles are in
 * radians except in JeUhelMezi and NormalizujUhelStupne, which work in degrees.
 */
#include "core/Vzorce.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Stream.h"

void tPrimkaD::Put(TStream &s) const {
    WriteValues(s, aa, bb, cc);
}
void tPrimkaD::Get(TStream &s) {
    ReadValuesStrict(s, aa, bb, cc);
}

void tKruzniceD::Put(TStream &s) const {
    WriteValues(s, aa, bb, cc);
}
void tKruzniceD::Get(TStream &s) {
    ReadValuesStrict(s, aa, bb, cc);
}

void tRovinaD::Put(TStream &s) const {
    WriteValues(s, aa, bb, cc, dd);
}
void tRovinaD::Get(TStream &s) {
    ReadValuesStrict(s, aa, bb, cc, dd);
}

void tSinglePoint::Put(TStream &s) const {
    WriteValues(s, x, y);
}
void tSinglePoint::Get(TStream &s) {
    ReadValuesStrict(s, x, y);
}

// The order and widths of the fields are the stored format, so Get must read them in the same
// sequence: three doubles, a 32-bit integer and one byte for the flag.
void tBod3D::Put(TStream &s) const {
    WriteValue(s, x);
    WriteValue(s, y);
    WriteValue(s, z);
    WriteValue(s, poradi);
    WriteValue<uint8_t>(s, li ? 1 : 0);
}
void tBod3D::Get(TStream &s) {
    x = ReadValueStrict<double>(s);
    y = ReadValueStrict<double>(s);
    z = ReadValueStrict<double>(s);
    poradi = ReadValueStrict<int32_t>(s);
    li = ReadValueStrict<uint8_t>(s) != 0;
}

// Top is the larger y here and Bottom the smaller, so the two grow in opposite directions. The
// rectangle must already hold real bounds, because the old ones take part in each comparison.
void tDoubleRect::Enlarge(double left, double top, double right, double bottom) {
    Left = std::min(Left, left);
    Bottom = std::min(Bottom, bottom);
    Top = std::max(Top, top);
    Right = std::max(Right, right);
}
void tDoubleRect::Put(TStream &s) const {
    WriteValues(s, Left, Top, Right, Bottom);
}
void tDoubleRect::Get(TStream &s) {
    ReadValuesStrict(s, Left, Top, Right, Bottom);
}

namespace Vzorce {

namespace {

constexpr double kPi = 3.14159265358979323846;

inline double Delka(double x, double y) { return std::sqrt(x * x + y * y); }
inline double Vzdalenost(const tBod &a, const tBod &b) { return Delka(b.xx - a.xx, b.yy - a.yy); }

// The parameter of X along A -> B, taken from the coordinate with the larger extent.
double Parametr(const tBod &A, const tBod &B, const tBod &X) {
    const double dx = B.xx - A.xx, dy = B.yy - A.yy;
    // Dividing by the larger extent keeps rounding small and avoids a zero dx on a vertical
    // segment: for A (0, 0), B (0, 4) and X (0, 1) the y branch gives 0.25.
    if (std::fabs(dy) < std::fabs(dx)) return (X.xx - A.xx) / dx;
    // Both extents are below the limit here, so the segment counts as a point and its parameter is
    // 0.
    if (std::fabs(dy) < 1e-5) return 0;
    return (X.yy - A.yy) / dy;
}

}  // namespace

// ---- Lines, circles and planes

tPrimkaD PrimkaZeDvouBodu(const tBod &A, const tBod &B) {
    // Putting a point into the equation gives a positive value to the left of A -> B (y up), and
    // the value is scaled by the length of AB. Equal points give three zeros, which is no line.
    return {A.yy - B.yy, B.xx - A.xx, A.xx * B.yy - B.xx * A.yy};
}

// The normal has unit length, so the equation's value at a point is directly its signed distance
// from the line.
tPrimkaD PrimkaZBoduASmeru(const tBod &P, double smer) {
    tPrimkaD p;
    p.aa = -std::sin(smer);
    p.bb = std::cos(smer);
    p.cc = -(p.aa * P.xx + p.bb * P.yy);
    return p;
}

// The normal is the vector A -> B itself, and cc is chosen so that the midpoint satisfies the
// equation.
tPrimkaD OsaUsecky(const tBod &A, const tBod &B) {
    tPrimkaD p;
    p.aa = B.xx - A.xx;
    p.bb = B.yy - A.yy;
    const double mx = (A.xx + B.xx) / 2, my = (A.yy + B.yy) / 2;
    p.cc = -(p.aa * mx + p.bb * my);
    return p;
}

tKruzniceD KruzniceZeStreduAPolomeru(const tBod &C, double r) {
    // Comes from expanding (x - Cx)^2 + (y - Cy)^2 = r^2. Centre (1, 2) with radius 3 gives -2, -4
    // and 1 + 4 - 9 = -4.
    return {-2 * C.xx, -2 * C.yy, C.xx * C.xx + C.yy * C.yy - r * r};
}

// The normal is the cross product of P1 -> P2 and P1 -> P3, so swapping P2 and P3 turns it round.
// Three points on one line give a zero normal.
tRovinaD RovinaZTriBodu(const tBod3 &P1, const tBod3 &P2, const tBod3 &P3) {
    const double ux = P2.xx - P1.xx, uy = P2.yy - P1.yy, uz = P2.zz - P1.zz;
    const double vx = P3.xx - P1.xx, vy = P3.yy - P1.yy, vz = P3.zz - P1.zz;
    tRovinaD r;
    r.aa = uy * vz - uz * vy;
    r.bb = uz * vx - ux * vz;
    r.cc = ux * vy - uy * vx;
    r.dd = -(r.aa * P1.xx + r.bb * P1.yy + r.cc * P1.zz);
    return r;
}

tRovinaD RovinaZeDvouVektoru(const tBod3 &u, const tBod3 &v) {
    tRovinaD r;
    r.aa = u.yy * v.zz - u.zz * v.yy;
    r.bb = u.zz * v.xx - u.xx * v.zz;
    r.cc = u.xx * v.yy - u.yy * v.xx;
    r.dd = 0;
    return r;
}

// ---- Intersections

bool PrusecikUsecek(const tBod &A, const tBod &B, const tBod &C, const tBod &D, bool jenUsecky, tBod &X, double *u,
                    double *v) {
    // For parallel lines neither X nor the parameters are written. With jenUsecky set, a crossing
    // outside the segments returns false but still leaves X, u and v filled in.
    if (!PrusecikPrimek(PrimkaZeDvouBodu(A, B), PrimkaZeDvouBodu(C, D), X)) return false;
    const double pu = Parametr(A, B, X), pv = Parametr(C, D, X);
    if (u) *u = pu;
    if (v) *v = pv;
    if (jenUsecky) return pu >= 0 && pu <= 1 && pv >= 0 && pv <= 1;
    return true;
}

bool PrusecikPrimek(const tPrimkaD &p1, const tPrimkaD &p2, tBod &X) {
    const double det = p1.aa * p2.bb - p2.aa * p1.bb;
    // The determinant grows with the size of the coefficients, so for lines made from two points
    // the limit depends on the segments' lengths as well as on their angle. The negated comparison
    // also turns NaN away.
    if (!(std::fabs(det) > 1e-5)) return false;
    // Cramer's rule: x = 2 as (1, 0, -2) and y = 3 as (0, 1, -3) have the determinant 1 and meet
    // at (2, 3).
    X.xx = (p1.bb * p2.cc - p2.bb * p1.cc) / det;
    X.yy = (p2.aa * p1.cc - p1.aa * p2.cc) / det;
    return true;
}

bool KruzniceZTriBodu(const tBod &P1, const tBod &P2, const tBod &P3, tBod &stred, double &polomer) {
    tBod s;
    // The centre is where two perpendicular bisectors meet. Points on one line have parallel
    // bisectors, and the outputs then stay as they were.
    if (!PrusecikPrimek(OsaUsecky(P1, P2), OsaUsecky(P1, P3), s)) return false;
    stred = s;
    polomer = Vzdalenost(s, P1);
    return true;
}

void PrusecikPrimkyAKruznice(const tPrimkaD &p, const tKruzniceD &k, bool &prvniNalezen, bool &druhyNalezen,
                             tBod &X1, tBod &X2) {
    // The flags are cleared first because X1 and X2 are written only for points found; the caller
    // must look at the flags before using them.
    prvniNalezen = druhyNalezen = false;
    if (p.aa == 0 && p.bb == 0) return;
    // The line as one coordinate of the other: t is the unknown of the quadratic.
    double a2, b2, c2, sklon = 0, posun = 0;
    // Solving for x whenever aa is not zero covers vertical lines without a special case; the
    // other branch is left with horizontal lines alone. In both a2 is at least 1, so the later
    // divisions cannot fail.
    const bool vY = p.aa != 0;
    if (vY) {  // x = sklon * y + posun
        sklon = -p.bb / p.aa;
        posun = -p.cc / p.aa;
        a2 = sklon * sklon + 1;
        b2 = 2 * sklon * posun + k.aa * sklon + k.bb;
        c2 = posun * posun + k.aa * posun + k.cc;
    } else {  // y = posun
        posun = -p.cc / p.bb;
        a2 = 1;
        b2 = k.aa;
        c2 = posun * posun + k.bb * posun + k.cc;
    }
    const auto bod = [&](double t) -> tBod { return vY ? tBod{sklon * t + posun, t} : tBod{t, posun}; };
    const double D = b2 * b2 - 4 * a2 * c2;
    // A discriminant this close to zero, even slightly negative, counts as touching, and only X1
    // is given.
    if (std::fabs(D) <= 1e-10) {
        X1 = bod(-b2 / (2 * a2));
        prvniNalezen = true;
        return;
    }
    if (!(D > 0)) return;
    const double odm = std::sqrt(D);
    // X1 takes the larger root. The line x = 0 and the unit circle give t = 1 and t = -1, so X1 is
    // (0, 1) and X2 is (0, -1).
    X1 = bod((-b2 + odm) / (2 * a2));
    X2 = bod((-b2 - odm) / (2 * a2));
    prvniNalezen = druhyNalezen = true;
}

void PrusecikKruznic(const tKruzniceD &k1, const tKruzniceD &k2, bool &prvniNalezen, bool &druhyNalezen, tBod &X1,
                     tBod &X2) {
    prvniNalezen = druhyNalezen = false;
    // The common chord da x + db y + dc = 0, put into circle 1 and multiplied by db^2, which
    // also covers a vertical chord (db = 0 gives the double root x = -dc/da).
    const double da = k1.aa - k2.aa, db = k1.bb - k2.bb, dc = k1.cc - k2.cc;
    const double a = da * da + db * db;
    if (2 * a <= 1e-10) return;  // concentric
    const double b = 2 * da * dc + k1.aa * db * db - k1.bb * db * da;
    const double c = dc * dc - k1.bb * db * dc + k1.cc * db * db;
    const double D = b * b - 4 * a * c;
    if (D < 0) return;
    const double odm = std::sqrt(D);
    const auto naKruznici = [](const tKruzniceD &k, double x, double y) {
        return std::fabs(x * x + y * y + k.aa * x + k.bb * y + k.cc) <= 1e-6;
    };
    // Two roots for x with two values of y each make four candidates at most, so the array cannot
    // overflow.
    tBod nalezene[4];
    int pocet = 0;
    for (double x : {(-b - odm) / (2 * a), (-b + odm) / (2 * a)}) {
        // y^2 + bb1 y + (x^2 + aa1 x + cc1) = 0; a slightly negative discriminant of a touching
        // point is taken as 0, the candidate is checked against both circles anyway.
        const double dy = std::sqrt(std::max(0.0, k1.bb * k1.bb - 4 * (x * x + k1.aa * x + k1.cc)));
        for (double y : {(-k1.bb - dy) / 2, (-k1.bb + dy) / 2}) {
            // Circle 1 has two points at a given x, and usually just one of them lies on the other
            // circle, so each candidate is put into both equations.
            if (!naKruznici(k1, x, y) || !naKruznici(k2, x, y)) continue;
            // A double root repeats its points. Unit circles centred at (0, 0) and (1, 0) give x =
            // 0.5 twice, so four candidates reduce to two, the one with the lower y first.
            bool opakovany = false;
            for (int i = 0; i < pocet; ++i)
                if (std::fabs(nalezene[i].xx - x) <= 1e-7 && std::fabs(nalezene[i].yy - y) <= 1e-7) opakovany = true;
            if (!opakovany) nalezene[pocet++] = {x, y};
        }
    }
    if (pocet >= 1) {
        X1 = nalezene[0];
        prvniNalezen = true;
    }
    if (pocet >= 2) {
        X2 = nalezene[1];
        druhyNalezen = true;
    }
}

bool BodPrimkyProX(const tBod &A, const tBod &B, double x, tBod &P) {
    // A vertical line has no single point for a given x; P then gets A, so it is defined even when
    // the result is false.
    if (B.xx == A.xx) {
        P = A;
        return false;
    }
    P = {x, A.yy + (B.yy - A.yy) / (B.xx - A.xx) * (x - A.xx)};
    return true;
}

bool BodPrimkyProY(const tBod &A, const tBod &B, double y, tBod &P) {
    if (B.yy == A.yy) {
        P = A;
        return false;
    }
    P = {A.xx + (B.xx - A.xx) / (B.yy - A.yy) * (y - A.yy), y};
    return true;
}

tBod PrusecikPaprskuSObdelnikem(const tBod &C1, const tBod &C2, const tVectorD2 &d) {
    const tBod M{(C1.xx + C2.xx) / 2, (C1.yy + C2.yy) / 2};
    if (d.X == 0 && d.Y == 0) return M;
    const tBod M2{M.xx + d.X, M.yy + d.Y};
    const double xmin = std::min(C1.xx, C2.xx), xmax = std::max(C1.xx, C2.xx);
    const double ymin = std::min(C1.yy, C2.yy), ymax = std::max(C1.yy, C2.yy);
    tBod nejlepsi = M;
    // A negative value means that no crossing has been accepted yet; true distances are never
    // negative.
    double nejmensi = -1;
    const auto zkus = [&](bool nalezen, const tBod &P) {
        if (!nalezen) return;
        const double v = Vzdalenost(M, P);
        if (nejmensi < 0 || v < nejmensi) {
            nejmensi = v;
            nejlepsi = P;
        }
    };
    tBod P;
    // Only the sides the ray heads for are tried, so crossings behind the centre do not arise. For
    // corners (0, 0) and (4, 2) and d = (1, 1) the candidates are (4, 3) and (3, 2), and the
    // nearer one, (3, 2), lies on the border. zkus takes P by reference and so sees the point just
    // computed.
    if (d.X < 0) zkus(BodPrimkyProX(M, M2, xmin, P), P);
    if (d.X > 0) zkus(BodPrimkyProX(M, M2, xmax, P), P);
    if (d.Y < 0) zkus(BodPrimkyProY(M, M2, ymin, P), P);
    if (d.Y > 0) zkus(BodPrimkyProY(M, M2, ymax, P), P);
    return nejlepsi;
}

void OrizniUseckuObdelnikem(tBod &E1, tBod &E2, double xa, double xb, double ya, double yb) {
    const double xmin = std::min(xa, xb), xmax = std::max(xa, xb);
    const double ymin = std::min(ya, yb), ymax = std::max(ya, yb);
    // Moves the end that lies beyond the bound (vne) onto the crossing; the other coordinate
    // is interpolated along the segment.
    const auto orizni = [](double &u1, double &v1, double &u2, double &v2, double mez, bool podMezi) {
        const bool mimo1 = podMezi ? u1 < mez : u1 > mez;
        const bool mimo2 = podMezi ? u2 < mez : u2 > mez;
        // With both ends on the same side there is nothing to move, so a segment wholly beyond a
        // bound keeps its ends outside. Past this test u1 and u2 differ, which makes the division
        // below possible.
        if (mimo1 == mimo2) return;
        // Cutting (0, 0)-(10, 5) at x = 4 gives 5 * 4 / 10 = 2, so the outer end becomes (4, 2).
        const double v = v1 + (v2 - v1) * (mez - u1) / (u2 - u1);
        if (mimo1) {
            u1 = mez;
            v1 = v;
        } else {
            u2 = mez;
            v2 = v;
        }
    };
    orizni(E1.xx, E1.yy, E2.xx, E2.yy, xmin, true);
    orizni(E1.xx, E1.yy, E2.xx, E2.yy, xmax, false);
    // The coordinates change places so that the same helper cuts by y. Each pass works on the ends
    // the previous one left.
    orizni(E1.yy, E1.xx, E2.yy, E2.xx, ymin, true);
    orizni(E1.yy, E1.xx, E2.yy, E2.xx, ymax, false);
}

// ---- Rotations, directions and angles

void OtocVektor(double &x, double &y, double uhel) {
    if (uhel == 0) return;
    const double c = std::cos(uhel), s = std::sin(uhel);
    // The new x is kept aside because the new y still needs the old one. A positive angle turns
    // counterclockwise with y up.
    const double nx = x * c - y * s;
    y = y * c + x * s;
    x = nx;
}

void OtocVektor(float &x, float &y, double uhel) {
    double dx = x, dy = y;
    OtocVektor(dx, dy, uhel);
    x = float(dx);
    y = float(dy);
}

// Takes a ready sine and cosine so that one pair can serve many points. The turn is about the
// origin and the shift comes after it.
tBod OtocAPosunBod(const tBod &P, double sinUhlu, double cosUhlu, const tBod &posun) {
    return {P.xx * cosUhlu - P.yy * sinUhlu + posun.xx, P.xx * sinUhlu + P.yy * cosUhlu + posun.yy};
}

void OtocBody(tBod *body, int pocet, const tBod &stred, double uhel) {
    // Angles this small leave the points exactly as they are, without the rounding of subtracting
    // and adding the centre.
    if (std::fabs(uhel) <= 1e-8) return;
    const double c = std::cos(uhel), s = std::sin(uhel);
    for (int i = 0; i < pocet; ++i) {
        const double x = body[i].xx - stred.xx, y = body[i].yy - stred.yy;
        body[i].xx = x * c - y * s + stred.xx;
        body[i].yy = y * c + x * s + stred.yy;
    }
}

void OtocBod(tBod &P, const tBod &stred, double uhel) {
    // A point equal to the centre or a zero angle returns early and keeps its coordinates bit for
    // bit.
    if (uhel == 0 || P == stred) return;
    double x = P.xx - stred.xx, y = P.yy - stred.yy;
    OtocVektor(x, y, uhel);
    P = {x + stred.xx, y + stred.yy};
}

void OtocObdelnik(double x1, double y1, double x2, double y2, const tBod &stred, double uhel, tBod (&rohy)[4]) {
    // The corners go round the rectangle, so neighbours in the array share a side and the four can
    // be joined as a closed outline.
    rohy[0] = {x1, y1};
    rohy[1] = {x1, y2};
    rohy[2] = {x2, y2};
    rohy[3] = {x2, y1};
    for (tBod &r : rohy) OtocBod(r, stred, uhel);
}

double UhelVektoru(double dx, double dy) {
    // Handles the vertical directions, where the slope would divide by zero; the zero vector also
    // ends here and gives 3 pi / 2.
    if (dx == 0) return dy > 0 ? kPi / 2 : 3 * kPi / 2;
    double u = std::atan(dy / dx);
    // The arctangent covers only the right half-plane, so half a turn is added for the left one:
    // (-1, -1) gives pi / 4 + pi = 5 pi / 4.
    if (dx < 0) u += kPi;
    if (u < 0) u += 2 * kPi;
    return u;
}

double UhelMeziVektory(const tVectorD2 &u, const tVectorD2 &v) {
    const double c = (u.X * v.X + u.Y * v.Y) / (Delka(u.X, u.Y) * Delka(v.X, v.Y));
    if (std::isnan(c)) return 0;  // a zero vector
    // Rounding can push the cosine of (anti)parallel vectors just past +-1; the angle is then
    // 0 or pi, not "unknown".
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double UhelMeziSmery(double smer1, double smer2) {
    // Goes through unit vectors so that the difference folds into 0 to pi: directions of 350 and
    // 10 degrees are 20 degrees apart, not 340.
    return UhelMeziVektory({std::sin(smer1), std::cos(smer1)}, {std::sin(smer2), std::cos(smer2)});
}

bool JeUhelMezi(double uhel, double zacatek, double konec) {
    const auto redukuj = [](double x) {
        x -= 360 * std::trunc(x / 360);
        return x < 0 ? x + 360 : x;
    };
    const double a = redukuj(uhel), s = redukuj(zacatek), e = redukuj(konec);
    // When the start is greater than the end the range runs through zero: from 350 to 10 the angle
    // 5 passes by the second test. Both limits belong to the range.
    if (s <= e) return s <= a && a <= e;
    return a >= s || a <= e;
}

tVectorD2 OsaUhlu(const tVectorD2 &u, const tVectorD2 &v) {
    const double lu = Delka(u.X, u.Y), lv = Delka(v.X, v.Y);
    // These factors make the sum equal to (lu + lv) times the sum of the two unit vectors, so the
    // longer vector does not pull the axis towards itself. For (1, 0) and (0, 3) they are 4 and
    // 4/3, giving (4, 4).
    const double ku = lv / lu + 1, kv = lu / lv + 1;
    const tVectorD2 r{u.X * ku + v.X * kv, u.Y * ku + v.Y * kv};
    // Opposite vectors cancel out; a zero vector has no direction at all.
    if (!std::isfinite(r.X) || !std::isfinite(r.Y) || (std::fabs(r.X) < 1e-5 && std::fabs(r.Y) < 1e-5))
        return {u.Y, -u.X};
    return r;
}

// A quarter turn counterclockwise with y up; the length stays the same.
void KolmyVektor(double &x, double &y) {
    const double nx = -y;
    y = x;
    x = nx;
}

namespace {
double Normalizuj(double uhel, double obvod) {
    // Angles within one turn of the range are corrected by a single addition or subtraction below,
    // which avoids the rounding of a division. For 725 degrees the fraction of 725 / 360 leaves 5.
    if (uhel < -obvod || uhel >= 2 * obvod) {
        const double podil = uhel / obvod;
        uhel = (podil - std::trunc(podil)) * obvod;
    }
    if (uhel < 0) uhel += obvod;
    else if (uhel >= obvod) uhel -= obvod;
    // A tiny negative angle plus a full turn rounds to the full turn itself.
    if (uhel >= obvod) uhel = 0;
    return uhel;
}
}  // namespace

double NormalizujUhelRad(double uhel) { return Normalizuj(uhel, 2 * kPi); }
double NormalizujUhelStupne(double uhel) { return Normalizuj(uhel, 360); }

// ---- Distances, projections and moves

double OrientaceTriBodu(const tBod &P1, const tBod &P2, const tBod &P3) {
    // Twice the signed area of the triangle: positive when the points run counterclockwise with y
    // up, zero when they lie on one line.
    return (P2.xx - P1.xx) * (P3.yy - P1.yy) - (P2.yy - P1.yy) * (P3.xx - P1.xx);
}

double VektorovySoucin(const tVectorD2 &u, const tVectorD2 &v) { return u.X * v.Y - u.Y * v.X; }

double ObsahTrojuhelniku(const tBod &P1, const tBod &P2, const tBod &P3) {
    return std::fabs(OrientaceTriBodu(P1, P2, P3)) / 2;
}

double OrientovanaVzdalenostOdPrimkyABC(const tBod &P, const tPrimkaD &p) {
    // Coefficients that describe no line give 0 instead of a division by zero.
    if (p.aa == 0 && p.bb == 0) return 0;
    return (p.aa * P.xx + p.bb * P.yy + p.cc) / std::sqrt(p.aa * p.aa + p.bb * p.bb);
}

double VzdalenostBoduOdPrimkyABC(const tBod &P, const tPrimkaD &p) {
    return std::fabs(OrientovanaVzdalenostOdPrimkyABC(P, p));
}

// Positive to the left of A -> B, as the normal from PrimkaZeDvouBodu points there; equal A and B
// give 0.
double OrientovanaVzdalenostOdPrimky(const tBod &P, const tBod &A, const tBod &B) {
    return OrientovanaVzdalenostOdPrimkyABC(P, PrimkaZeDvouBodu(A, B));
}

double VzdalenostBoduOdPrimky(const tBod &P, const tBod &A, const tBod &B) {
    return std::fabs(OrientovanaVzdalenostOdPrimky(P, A, B));
}

double VzdalenostBoduOdUsecky(const tBod &P, const tBod &A, const tBod &B, int povoleneKonce) {
    const double dx = B.xx - A.xx, dy = B.yy - A.yy;
    const double l2 = dx * dx + dy * dy;
    if (l2 == 0) return (povoleneKonce & kObaKonce) ? Vzdalenost(P, A) : kNekonecno;
    const double px = P.xx - A.xx, py = P.yy - A.yy;
    const double t = (dx * px + dy * py) / l2;
    // Beside the segment the result carries a sign, negative to the right of A -> B: for A (0, 0),
    // B (4, 0) and P (1, -2) it is -2. Callers that need a plain distance take the absolute value.
    if (t >= 0 && t <= 1) return (dx * py - dy * px) / std::sqrt(l2);
    if (!(povoleneKonce & kObaKonce)) return kNekonecno;
    double v = kNekonecno;
    // Beyond the ends only the permitted end points count, and the smaller distance wins when both
    // are allowed.
    if (povoleneKonce & kKonecA) v = Vzdalenost(P, A);
    if (povoleneKonce & kKonecB) v = std::min(v, Vzdalenost(P, B));
    return v;
}

double VzdalenostBoduOdLomene(const tBod &P, const tBod *body, int pocet, bool uzavrena) {
    if (pocet <= 0) return kNekonecno;
    if (pocet == 1) return Vzdalenost(P, body[0]);
    double v = kNekonecno;
    for (int i = 1; i < pocet; ++i)
        v = std::min(v, std::fabs(VzdalenostBoduOdUsecky(P, body[i - 1], body[i], kObaKonce)));
    // Adds the side from the last point back to the first. The absolute value is needed before the
    // minimum, or a negative signed distance would win.
    if (uzavrena) v = std::min(v, std::fabs(VzdalenostBoduOdUsecky(P, body[pocet - 1], body[0], kObaKonce)));
    return v;
}

double VzdalenostUsecek(const tBod &A, const tBod &B, const tBod &C, const tBod &D) {
    tBod X;
    if (PrusecikUsecek(A, B, C, D, true, X)) return 0;
    // Segments that do not cross are closest at an end of one of them, so four end distances are
    // enough. This also serves parallel segments, for which no crossing is reported.
    return std::min({std::fabs(VzdalenostBoduOdUsecky(A, C, D, kObaKonce)),
                     std::fabs(VzdalenostBoduOdUsecky(B, C, D, kObaKonce)),
                     std::fabs(VzdalenostBoduOdUsecky(C, A, B, kObaKonce)),
                     std::fabs(VzdalenostBoduOdUsecky(D, A, B, kObaKonce))});
}

// Measures to the outline, not the area, so a point inside also has a positive distance. The sides
// are plain segments, so w and h may be negative.
double VzdalenostOdOkrajeObdelniku(const tBod &P, double w, double h) {
    const tBod r[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    double v = kNekonecno;
    for (int i = 0; i < 4; ++i) v = std::min(v, std::fabs(VzdalenostBoduOdUsecky(P, r[i], r[(i + 1) % 4], kObaKonce)));
    return v;
}

// Moves C1 to the origin; the corners may come in either order, since negative sides are handled.
double VzdalenostOdOkrajeObdelniku2(const tBod &P, const tBod &C1, const tBod &C2) {
    return VzdalenostOdOkrajeObdelniku({P.xx - C1.xx, P.yy - C1.yy}, C2.xx - C1.xx, C2.yy - C1.yy);
}

bool JeBodVTrojuhelniku(const tBod &P, const tBod &T1, const tBod &T2, const tBod &T3) {
    // The point must lie to the left of each side or on it, so T1, T2, T3 have to run
    // counterclockwise with y up; for the opposite order an inner point gives false.
    return OrientovanaVzdalenostOdPrimky(P, T1, T2) >= 0 && OrientovanaVzdalenostOdPrimky(P, T2, T3) >= 0 &&
           OrientovanaVzdalenostOdPrimky(P, T3, T1) >= 0;
}

bool JeZaKoncemUsecky(const tBod &A, const tBod &B, const tBod &P) {
    // The sign of the dot product tells whether P, projected on the line, falls beyond B. B itself
    // does not.
    return (P.xx - B.xx) * (B.xx - A.xx) + (P.yy - B.yy) * (B.yy - A.yy) > 0;
}

tBod PataKolmice(const tBod &P, const tBod &A, const tBod &B) {
    // Q is P moved by AB turned a quarter, so PQ is perpendicular to AB. If A and B nearly
    // coincide no crossing is found and P comes back unchanged.
    const tBod Q{P.xx - (B.yy - A.yy), P.yy + (B.xx - A.xx)};
    tBod X;
    if (PrusecikUsecek(A, B, P, Q, false, X)) return X;
    return P;
}

tBod PataKolmiceNaPrimkuABC(const tPrimkaD &p, const tBod &P) {
    // The perpendicular through P has the line's direction (bb, -aa) as its normal.
    const tPrimkaD kolmice{p.bb, -p.aa, -(p.bb * P.xx - p.aa * P.yy)};
    tBod X;
    if (PrusecikPrimek(p, kolmice, X)) return X;
    return P;
}

tBod NejblizsiBodUsecky(const tBod &P, const tBod &A, const tBod &B, double &ctverecVzdalenosti) {
    const auto ctverec = [&](const tBod &Q) {
        const double dx = Q.xx - P.xx, dy = Q.yy - P.yy;
        return dx * dx + dy * dy;
    };
    tBod nejlepsi = A;
    double nejmensi = 1e20;
    const auto zkus = [&](const tBod &Q) {
        const double d = ctverec(Q);
        if (d < nejmensi) {
            nejmensi = d;
            nejlepsi = Q;
        }
    };
    // Equal ends would divide zero by zero, so such a segment is left to the end points below.
    if (!(A == B)) {
        const double dx = B.xx - A.xx, dy = B.yy - A.yy;
        const double t = ((P.xx - A.xx) * dx + (P.yy - A.yy) * dy) / (dx * dx + dy * dy);
        if (t >= 0 && t <= 1) zkus({A.xx + t * dx, A.yy + t * dy});
    }
    zkus(A);
    zkus(B);
    // Computed anew from the chosen point, so it agrees with the result even if no candidate got
    // under the starting limit.
    ctverecVzdalenosti = ctverec(nejlepsi);
    return nejlepsi;
}



void PromitniBodNaPrimku(tBod &P, const tBod &stred, double smer) {
    const double ux = std::cos(smer), uy = std::sin(smer);
    // The direction is a unit vector, so t is the signed length from stred to the foot of the
    // perpendicular.
    const double t = (P.xx - stred.xx) * ux + (P.yy - stred.yy) * uy;
    P = {stred.xx + t * ux, stred.yy + t * uy};
}

tBod BodVeVzdalenosti(const tBod &A, const tBod &B, double d) {
    // Equal points give no direction, so the point goes along y. Otherwise a negative d leads
    // behind A and a d greater than the length leads past B.
    if (A == B) return {A.xx, A.yy + d};
    const double l = Vzdalenost(A, B);
    return {A.xx + (B.xx - A.xx) * d / l, A.yy + (B.yy - A.yy) * d / l};
}

bool PremistiBodNaPoloprimku(tBod &P, const tBod &A, const tBod &B) {
    if (A == B) return false;
    // P keeps its distance from A and gives up only its direction.
    P = BodVeVzdalenosti(A, B, Vzdalenost(A, P));
    return true;
}

void PosunBodVeSmeru(tBod &P, const tVectorD2 &smer, double d) {
    const double l = Delka(smer.X, smer.Y);
    // A zero vector has no direction, so the point stays where it is.
    if (l == 0) return;
    P.xx += smer.X * d / l;
    P.yy += smer.Y * d / l;
}

void PosunBodVeSmeruSingle(tBodFlt &P, const tBodFlt &smer, float d) {
    const float l = std::sqrt(smer.xx * smer.xx + smer.yy * smer.yy);
    if (l == 0) return;
    P.xx += smer.xx * d / l;
    P.yy += smer.yy * d / l;
}

// The direction turned a quarter counterclockwise, so a positive d moves the point to the left of
// smer.
void PosunBodKolmo(tBod &P, const tVectorD2 &smer, double d) { PosunBodVeSmeru(P, {-smer.Y, smer.X}, d); }

void NastavDelkuUsecky(tBod &A, tBod &B, double delka) {
    const tBod M{(A.xx + B.xx) / 2, (A.yy + B.yy) / 2};
    const double l = Vzdalenost(A, B);
    double ux = 1, uy = 0;  // a zero-length segment becomes horizontal
    if (l > 0) {
        ux = (B.xx - A.xx) / l;
        uy = (B.yy - A.yy) / l;
    }
    // The midpoint and direction stay, and the ends share the change equally.
    A = {M.xx - ux * delka / 2, M.yy - uy * delka / 2};
    B = {M.xx + ux * delka / 2, M.yy + uy * delka / 2};
}

// ---- Arcs

void ObloukZVyskyATetivy(double tetiva, double vyska, double &polomer, double &stredovyUhel) {
    const double h = std::fabs(vyska);
    // A flat arc has no finite radius; the pair 0 and pi is returned in its place.
    if (h == 0) {
        polomer = 0;
        stredovyUhel = kPi;
        return;
    }
    const double c2 = tetiva / 2;
    // From Pythagoras on half the chord: a chord of 8 with height 2 gives (16 + 4) / 4 = 5.
    polomer = (c2 * c2 + h * h) / (2 * h);
    // The sine never exceeds 1 in exact arithmetic; rounding must not turn a half circle into NaN.
    stredovyUhel = 2 * std::asin(std::min(1.0, std::fabs(c2) / polomer));
    // The arcsine covers at most half a circle. With a chord of 8 and height 8 the radius is again
    // 5, but the height exceeds it, so the larger angle is taken.
    if (h > polomer) stredovyUhel = 2 * kPi - stredovyUhel;
}

double PolomerOblouku(double tetiva, double vyska) {
    if (std::fabs(vyska) <= 1e-8) return std::numeric_limits<double>::quiet_NaN();
    // The same relation written with the whole chord, except that the radius keeps the sign of the
    // height.
    return (4 * vyska * vyska + tetiva * tetiva) / (8 * vyska);
}

double StredovyUhelOblouku(double tetiva, double vyska, double polomer) {
    // The distance from the centre to the chord. Zero means a half circle, and an arc larger than
    // that gives NaN. For 8, 2 and 5 it is 3, and the angle is 2 atan(4 / 3).
    const double d = polomer - vyska;
    if (std::fabs(d) <= 1e-8) return kPi;
    if (d < 0) return std::numeric_limits<double>::quiet_NaN();
    return 2 * std::atan((tetiva / 2) / d);
}

// ---- Sizes and powers of two

int32_t NejblizsiMocninaDvou(int32_t n) {
    if (n <= 1) return 1;
    // The largest power of two an Int32 holds; beyond it there is no answer, and doubling on
    // would overflow.
    if (n > (1 << 30)) return 1 << 30;
    // Rounds up, not to the nearer power: 9 gives 16.
    return int32_t(MocninaDvouNahoru(uint32_t(n)));
}

uint32_t MocninaDvouNahoru(uint32_t n) {
    // The subtraction lets a power of two map to itself. The shifts then fill every bit below the
    // highest one: 5 becomes 4, then 7, and the final addition gives 8. Zero wraps round and
    // returns 0.
    n -= 1;
    n |= n >> 1;
    n |= n >> 2;
    n |= n >> 4;
    n |= n >> 8;
    n |= n >> 16;
    return n + 1;
}

// n & (n - 1) clears the lowest set bit, so nothing remains of a power of two, while 12 leaves 8.
// Zero would pass that test and is excluded first.
bool JeMocninaDvou(uint32_t n) { return n != 0 && (n & (n - 1)) == 0; }

void ZachovejPomerStran(double &W, double &H, double rw, double rh) {
    if (std::fabs(W) <= 1e-12 || std::fabs(H) <= 1e-12 || rw == 0 || rh == 0) return;
    // Shrinks the side that is too long and leaves the other. 400 x 100 at the ratio 4 : 3 becomes
    // 133.3 x 100. The signs of W and H are kept.
    if (std::fabs(H / W) < std::fabs(rh / rw))
        W = std::copysign(std::fabs(rw * H / rh), W);
    else
        H = std::copysign(std::fabs(rh * W / rw), H);
}

void PrizpusobPomeruStran(double &left, double &top, double &right, double &bottom, double rw, double rh,
                          int zarovnaniX, int zarovnaniY) {
    if (left == right || top == bottom || rh == 0 || rw == 0) return;
    // The edges are put in order first, so the caller may get them back swapped even if nothing is
    // trimmed.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const double W = right - left, H = bottom - top;
    if (rh / rw > H / W) {
        // The surplus width: for 400 x 100 at 4 : 3 it is 400 - 133.3 = 266.7. Alignment 1 takes
        // half from each side, 2 keeps the right edge, any other value keeps the left one.
        const double s = W - rw * H / rh;
        if (zarovnaniX == 1) {
            left += s / 2;
            right -= s / 2;
        } else if (zarovnaniX == 2) {
            left += s;
        } else {
            right -= s;
        }
    } else {
        const double s = H - rh * W / rw;
        if (zarovnaniY == 1) {
            top += s / 2;
            bottom -= s / 2;
        } else if (zarovnaniY == 2) {
            top += s;
        } else {
            bottom -= s;
        }
    }
}

void PrizpusobPomeruStranRect(QRect &r, double rw, double rh, int zarovnaniX, int zarovnaniY) {
    int x1, y1, x2, y2;
    // QRect's right and bottom coordinates are the last pixels inside, so the ratio is fitted to
    // width - 1 and height - 1; setCoords takes the same kind of corners back.
    r.getCoords(&x1, &y1, &x2, &y2);
    double l = x1, t = y1, p = x2, b = y2;
    PrizpusobPomeruStran(l, t, p, b, rw, rh, zarovnaniX, zarovnaniY);
    // nearbyint rounds half to even in the default rounding mode.
    r.setCoords(int(std::nearbyint(l)), int(std::nearbyint(t)), int(std::nearbyint(p)), int(std::nearbyint(b)));
}

// ---- 3D helpers

TVector3f KolmyVektor3D(const TVector3f &v) {
    if (v.X == 0 && v.Y == 0) return {v.Z, 0, 0};
    if (v.Z == 0 && v.Y == 0) return {0, v.X, 0};
    if (v.Z == 0 && v.X == 0) return {0, 0, v.Y};
    // The dot product with v is XYZ + XYZ - 2XYZ = 0. With two zero components this formula would
    // give a zero vector, hence the cases above. The result is not of unit length.
    return {v.Y * v.Z, v.X * v.Z, -2 * v.X * v.Y};
}

void RozlozVektor3D(const TVector3f &v, const TVector3f &u, const TVector3f &w, float &a, float &b) {
    a = 0;
    b = 0;
    // v = a u + b w from the first pair of coordinate equations whose 2 x 2 system can be solved.
    static constexpr int dvojice[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    // Two equations fix a and b and the third is not checked, so the result is exact only when v
    // lies in the plane of u and w.
    for (const auto &d : dvojice) {
        const int i = d[0], j = d[1];
        const double det = double(u[i]) * w[j] - double(u[j]) * w[i];
        if (std::fabs(det) <= 1e-7) continue;
        a = float((double(v[i]) * w[j] - double(v[j]) * w[i]) / det);
        b = float((double(u[i]) * v[j] - double(u[j]) * v[i]) / det);
        return;
    }
    // Reached when u and w are parallel or one is nearly zero; v is then reported as u itself.
    a = 1;
    b = 0;
}

TVector3f StredBodu3D(const TVector3f *body, int pocet) {
    if (pocet <= 0) return {};
    // Sums in double so that many float points do not lose precision; the divisor is safe because
    // an empty list returned above.
    double x = 0, y = 0, z = 0;
    for (int i = 0; i < pocet; ++i) {
        x += body[i].X;
        y += body[i].Y;
        z += body[i].Z;
    }
    return {float(x / pocet), float(y / pocet), float(z / pocet)};
}

}  // namespace Vzorce
