#pragma once
// Plane and space geometry shared by the whole program: lines, circles and planes in general
// form, intersections, rotations and angles, distances, nearest points, arcs, aspect ratios,
// powers of two and a few 3D vector helpers. x to the right, y up; angles in radians,
// counter-clockwise positive, unless a routine says degrees. The tolerances are part of the
// behaviour: snapping, hit tests and the terrain depend on them.
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "core/MatrixSupp.h"
#include "core/SpolecneTypy.h"
#include "core/VectorTypes.h"

class TStream;

// The line aa x + bb y + cc = 0.
struct tPrimkaD {
    double aa = 0, bb = 0, cc = 0;
    void Put(TStream &s) const;  // 24 bytes
    void Get(TStream &s);
};

// The circle x^2 + y^2 + aa x + bb y + cc = 0.
struct tKruzniceD {
    double aa = 0, bb = 0, cc = 0;
    void Put(TStream &s) const;  // 24 bytes
    void Get(TStream &s);
};

// The plane aa x + bb y + cc z + dd = 0.
struct tRovinaD {
    double aa = 0, bb = 0, cc = 0, dd = 0;
    void Clear() { aa = bb = cc = dd = 0; }
    void Put(TStream &s) const;  // 32 bytes
    void Get(TStream &s);
};

struct tSinglePoint {
    float x = 0, y = 0;
    friend bool operator==(const tSinglePoint &, const tSinglePoint &) = default;
    void Put(TStream &s) const;  // 8 bytes
    void Get(TStream &s);
};
inline constexpr int tSinglePoints_Kapacita = 100000;
using tSinglePointsp = tSinglePoint *;

// A 3D point with its sequence number and a flag.
struct tBod3D {
    double x = 0, y = 0, z = 0;
    int32_t poradi = 0;
    bool li = false;

    static constexpr int kVelikostVSouboru = 29;
    void Put(TStream &s) const;  // 29 bytes: x, y, z, poradi, li
    void Get(TStream &s);
};
inline constexpr int tBody3D_Kapacita = 2001;
using tBody3Dp = tBod3D *;

// A rectangle in plan coordinates, Top >= Bottom (y up).
struct tDoubleRect {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;

    void Clear() { Left = Top = Right = Bottom = 0; }
    // The union with another rectangle: Left and Bottom the smaller, Top and Right the larger.
    void Enlarge(double left, double top, double right, double bottom);
    friend bool operator==(const tDoubleRect &, const tDoubleRect &) = default;
    void Put(TStream &s) const;  // 32 bytes: Left, Top, Right, Bottom
    void Get(TStream &s);
};

inline constexpr int tdwords_Kapacita = 100000;
using tdwordsp = uint32_t *;
inline constexpr int tPoints_Kapacita = 100000;
using tPointsp = QPoint *;

namespace Vzorce {

// Ends allowed in VzdalenostBoduOdUsecky.
inline constexpr int kKonecA = 1;
inline constexpr int kKonecB = 2;
inline constexpr int kObaKonce = kKonecA | kKonecB;
// The distance returned where there is none.
inline constexpr double kNekonecno = 1e10;

// ---- Lines, circles and planes in general form
// Positive values of aa x + bb y + cc lie left of A -> B.
tPrimkaD PrimkaZeDvouBodu(const tBod &A, const tBod &B);
tPrimkaD PrimkaZBoduASmeru(const tBod &P, double smer);
// The perpendicular bisector of A, B.
tPrimkaD OsaUsecky(const tBod &A, const tBod &B);
tKruzniceD KruzniceZeStreduAPolomeru(const tBod &C, double r);
tRovinaD RovinaZTriBodu(const tBod3 &P1, const tBod3 &P2, const tBod3 &P3);
// A plane through the origin.
tRovinaD RovinaZeDvouVektoru(const tBod3 &u, const tBod3 &v);

// ---- Intersections
// The lines through A, B and C, D; with jenUsecky only a crossing within both segments
// (ends included) counts. u and v, when asked for, are X's parameters along A -> B and C -> D.
// X is set whenever the lines are not parallel.
bool PrusecikUsecek(const tBod &A, const tBod &B, const tBod &C, const tBod &D, bool jenUsecky, tBod &X,
                    double *u = nullptr, double *v = nullptr);
// X is left untouched when the lines are parallel.
bool PrusecikPrimek(const tPrimkaD &p1, const tPrimkaD &p2, tBod &X);
bool KruzniceZTriBodu(const tBod &P1, const tBod &P2, const tBod &P3, tBod &stred, double &polomer);
void PrusecikPrimkyAKruznice(const tPrimkaD &p, const tKruzniceD &k, bool &prvniNalezen, bool &druhyNalezen,
                             tBod &X1, tBod &X2);
void PrusecikKruznic(const tKruzniceD &k1, const tKruzniceD &k2, bool &prvniNalezen, bool &druhyNalezen, tBod &X1,
                     tBod &X2);
// The point of the line A, B at abscissa x; A and false for a vertical line.
bool BodPrimkyProX(const tBod &A, const tBod &B, double x, tBod &P);
// The point of the line A, B at ordinate y; A and false for a horizontal line.
bool BodPrimkyProY(const tBod &A, const tBod &B, double y, tBod &P);
// Where the ray from the rectangle's centre in direction d leaves the rectangle C1, C2.
tBod PrusecikPaprskuSObdelnikem(const tBod &C1, const tBod &C2, const tVectorD2 &d);
// Moves the ends lying beyond a bound onto it; a segment wholly beyond a bound stays.
void OrizniUseckuObdelnikem(tBod &E1, tBod &E2, double xa, double xb, double ya, double yb);

// ---- Rotations, directions and angles
void OtocVektor(double &x, double &y, double uhel);
// The same for single-precision coordinates, computed in Doubles.
void OtocVektor(float &x, float &y, double uhel);
tBod OtocAPosunBod(const tBod &P, double sinUhlu, double cosUhlu, const tBod &posun);
void OtocBody(tBod *body, int pocet, const tBod &stred, double uhel);
void OtocBod(tBod &P, const tBod &stred, double uhel);
// The corners (x1, y1), (x1, y2), (x2, y2), (x2, y1), each turned about the centre.
void OtocObdelnik(double x1, double y1, double x2, double y2, const tBod &stred, double uhel, tBod (&rohy)[4]);
// 0 <= angle < 2 pi; 3 pi / 2 for the zero vector.
double UhelVektoru(double dx, double dy);
// 0..pi; 0 when it cannot be computed.
double UhelMeziVektory(const tVectorD2 &u, const tVectorD2 &v);
double UhelMeziSmery(double smer1, double smer2);
// Degrees; an arc from start to end that passes 0 degrees is handled.
bool JeUhelMezi(double uhel, double zacatek, double konec);
// A vector along the bisector of u and v.
tVectorD2 OsaUhlu(const tVectorD2 &u, const tVectorD2 &v);
void KolmyVektor(double &x, double &y);
double NormalizujUhelRad(double uhel);
double NormalizujUhelStupne(double uhel);

// ---- Distances, projections and moves
// Twice the signed area: positive when P3 lies left of P1 -> P2.
double OrientaceTriBodu(const tBod &P1, const tBod &P2, const tBod &P3);
double VektorovySoucin(const tVectorD2 &u, const tVectorD2 &v);
double ObsahTrojuhelniku(const tBod &P1, const tBod &P2, const tBod &P3);
// Positive left of A -> B; 0 when A = B.
double OrientovanaVzdalenostOdPrimky(const tBod &P, const tBod &A, const tBod &B);
double VzdalenostBoduOdPrimky(const tBod &P, const tBod &A, const tBod &B);
double OrientovanaVzdalenostOdPrimkyABC(const tBod &P, const tPrimkaD &p);
double VzdalenostBoduOdPrimkyABC(const tBod &P, const tPrimkaD &p);
// Signed (left positive) within the segment's span; beyond it the distance to an allowed end
// (kKonecA, kKonecB), or kNekonecno when no end is allowed.
double VzdalenostBoduOdUsecky(const tBod &P, const tBod &A, const tBod &B, int povoleneKonce);
double VzdalenostBoduOdLomene(const tBod &P, const tBod *body, int pocet, bool uzavrena);
double VzdalenostUsecek(const tBod &A, const tBod &B, const tBod &C, const tBod &D);
// From P to the edge of the rectangle (0, 0)-(w, h).
double VzdalenostOdOkrajeObdelniku(const tBod &P, double w, double h);
double VzdalenostOdOkrajeObdelniku2(const tBod &P, const tBod &C1, const tBod &C2);
// Inside or on a counter-clockwise triangle.
bool JeBodVTrojuhelniku(const tBod &P, const tBod &T1, const tBod &T2, const tBod &T3);
// P lies strictly beyond B, on the side of the perpendicular through B away from A.
bool JeZaKoncemUsecky(const tBod &A, const tBod &B, const tBod &P);
tBod PataKolmice(const tBod &P, const tBod &A, const tBod &B);
tBod PataKolmiceNaPrimkuABC(const tPrimkaD &p, const tBod &P);
tBod NejblizsiBodUsecky(const tBod &P, const tBod &A, const tBod &B, double &ctverecVzdalenosti);
inline tBod NejblizsiBodBodu(const tVrchol &v) { return {v.xx, v.yy}; }
bool PremistiBodNaPoloprimku(tBod &P, const tBod &A, const tBod &B);
void PromitniBodNaPrimku(tBod &P, const tBod &stred, double smer);
tBod BodVeVzdalenosti(const tBod &A, const tBod &B, double d);
void PosunBodVeSmeru(tBod &P, const tVectorD2 &smer, double d);
void PosunBodVeSmeruSingle(tBodFlt &P, const tBodFlt &smer, float d);
void PosunBodKolmo(tBod &P, const tVectorD2 &smer, double d);
void NastavDelkuUsecky(tBod &A, tBod &B, double delka);

// ---- Arcs
void ObloukZVyskyATetivy(double tetiva, double vyska, double &polomer, double &stredovyUhel);
double PolomerOblouku(double tetiva, double vyska);
double StredovyUhelOblouku(double tetiva, double vyska, double polomer);

// ---- Sizes and powers of two
int32_t NejblizsiMocninaDvou(int32_t n);
uint32_t MocninaDvouNahoru(uint32_t n);
bool JeMocninaDvou(uint32_t n);
// Shortens the relatively longer side to the ratio rw : rh, keeping both signs.
void ZachovejPomerStran(double &W, double &H, double rw, double rh);
// Fits the rectangle to the ratio rw : rh; the shrunk side is placed by its mode:
// 1 centred, 2 at the end (right or bottom edge stays), any other at the start.
void PrizpusobPomeruStran(double &left, double &top, double &right, double &bottom, double rw, double rh,
                          int zarovnaniX, int zarovnaniY);
// The same on an integer rectangle's edges (QRect coordinates x1, y1, x2, y2), rounded half to even.
void PrizpusobPomeruStranRect(QRect &r, double rw, double rh, int zarovnaniX, int zarovnaniY);

// ---- 3D helpers (Singles)
TVector3f KolmyVektor3D(const TVector3f &v);
// a and b with v = a u + b w; a = 1, b = 0 when u and w give no solvable pair.
void RozlozVektor3D(const TVector3f &v, const TVector3f &u, const TVector3f &w, float &a, float &b);
TVector3f StredBodu3D(const TVector3f *body, int pocet);

}  // namespace Vzorce
