#pragma once
// 2D vectors and the 3 x 3 homogeneous matrix used for plan transforms.
// The matrix acts on column vectors: (x, y) maps to (m11 x + m12 y + m13, m21 x + m22 y + m23)
// with the weight m31 x + m32 y + m33.
#include <QString>
#include <vector>

#include "core/Chyby.h"

class TStream;

// Raised by the matrix operations that have no result (a singular matrix, a zero scale).
class ExMatrix : public ExHortana {
public:
    using ExHortana::ExHortana;
};

struct tVectorD2 {
    double X = 0;
    double Y = 0;

    static tVectorD2 Create(double x, double y) { return {x, y}; }
    friend tVectorD2 operator+(const tVectorD2 &a, const tVectorD2 &b) { return {a.X + b.X, a.Y + b.Y}; }
    friend tVectorD2 operator/(const tVectorD2 &a, double d) { return {a.X / d, a.Y / d}; }
    friend bool operator==(const tVectorD2 &, const tVectorD2 &) = default;

    void Put(TStream &s) const;  // 16 bytes: X, Y
    void Get(TStream &s);
};
using tVectorD2Array = std::vector<tVectorD2>;

struct tVectorD3 {
    double X = 0;
    double Y = 0;
    double W = 0;

    static tVectorD3 Create(double x, double y, double w) { return {x, y, w}; }
    friend bool operator==(const tVectorD3 &, const tVectorD3 &) = default;

    void Put(TStream &s) const;  // 24 bytes: X, Y, W
    void Get(TStream &s);
};
using tVectorD3Array = std::vector<tVectorD3>;

struct tMatrixD3 {
    double m11 = 0, m12 = 0, m13 = 0;
    double m21 = 0, m22 = 0, m23 = 0;
    double m31 = 0, m32 = 0, m33 = 0;

    static tMatrixD3 Identity();
    static tMatrixD3 CreateTranslation(double dx, double dy);
    static tMatrixD3 CreateScaling(double sx, double sy);
    static tMatrixD3 CreateRotation(double angle);

    // The ordinary product A * B: B acts first.
    friend tMatrixD3 operator*(const tMatrixD3 &a, const tMatrixD3 &b);
    // The point mapped and divided by its weight; a weight of exactly 0 leaves it undivided.
    friend tVectorD2 operator*(const tMatrixD3 &m, const tVectorD2 &v);
    // The plain product, no division.
    friend tVectorD3 operator*(const tMatrixD3 &m, const tVectorD3 &v);
    friend tMatrixD3 operator+(const tMatrixD3 &a, const tMatrixD3 &b);
    friend tMatrixD3 operator-(const tMatrixD3 &a, const tMatrixD3 &b);
    friend bool operator==(const tMatrixD3 &, const tMatrixD3 &) = default;

    double Determinant() const;
    // Raises ExMatrix "Matrix is singular and cannot be inverted" when |det| < 1e-12.
    tMatrixD3 Inverse() const;

    tVectorD2Array TransformVectors(const tVectorD2Array &v) const;
    tVectorD3Array TransformVectors(const tVectorD3Array &v) const;

    double GetRotation() const;
    double GetScaleX() const;
    double GetScaleY() const;
    // Raises ExMatrix "Cannot compute shear for scaleX = 0" when GetScaleX is 0.
    double GetShear() const;
    double GetTranslationX() const { return m13; }
    double GetTranslationY() const { return m23; }

    void Put(TStream &s) const;  // 72 bytes: the nine entries in row order
    void Get(TStream &s);
};
