#pragma once
// Plane and space geometry shared by the whole program: lines, circles and planes in general
// form, intersections, rotations and angles, distances, nearest points, arcs, aspect ratios,
// powers of two and a few 3D vector helpers. x to the right, y up; angles in radians,
// counter-clockwise positive, unless a routine says degrees. The tolerances are part of the
// behaviour: snapping, hit tests and the terrain depend on them.
#include <QPoint>
#include <cstdint>

#include "core/MatrixSupp.h"
#include "core/SpolecneTypy.h"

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
