/*
 * Builds, combines, inverts and takes apart 3 x 3 transforms, and applies them to points and
 * weighted vectors. A transform is usually made by a Create function, joined to others with the
 * matrix product and then applied to single vectors or whole arrays. Two-component points are
 * taken with weight 1 and divided by the resulting weight, while three-component vectors keep
 * theirs. The Put and Get pairs must handle the fields in the same order, since the stream carries
 * bare numbers.
 */
#include "core/MatrixSupp.h"

#include <cmath>

#include "core/Stream.h"

void tVectorD2::Put(TStream &s) const {
    WriteValues(s, X, Y);
}
void tVectorD2::Get(TStream &s) {
    ReadValuesStrict(s, X, Y);
}

void tVectorD3::Put(TStream &s) const {
    WriteValues(s, X, Y, W);
}
void tVectorD3::Get(TStream &s) {
    ReadValuesStrict(s, X, Y, W);
}

tMatrixD3 tMatrixD3::Identity() {
    tMatrixD3 m;
    m.m11 = m.m22 = m.m33 = 1;
    return m;
}

// The shift sits in the third column, which is multiplied by the weight: a point moves by (dx,
// dy), a tVectorD3 with W = 0 does not move.
tMatrixD3 tMatrixD3::CreateTranslation(double dx, double dy) {
    tMatrixD3 m = Identity();
    m.m13 = dx;
    m.m23 = dy;
    return m;
}

// A factor of 0 gives a matrix that Inverse refuses.
tMatrixD3 tMatrixD3::CreateScaling(double sx, double sy) {
    tMatrixD3 m;
    m.m11 = sx;
    m.m22 = sy;
    m.m33 = 1;
    return m;
}

// The angle is in radians and turns the X axis towards the Y axis: a quarter turn takes (1, 0) to
// (0, 1), up to rounding.
tMatrixD3 tMatrixD3::CreateRotation(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    tMatrixD3 m;
    m.m11 = c;
    m.m12 = -s;
    m.m21 = s;
    m.m22 = c;
    m.m33 = 1;
    return m;
}

// Order matters: CreateTranslation(10, 0) * CreateScaling(2, 2) takes (1, 1) to (12, 2), the
// reverse product takes it to (22, 2).
tMatrixD3 operator*(const tMatrixD3 &a, const tMatrixD3 &b) {
    tMatrixD3 r;
    r.m11 = a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
    r.m12 = a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
    r.m13 = a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
    r.m21 = a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
    r.m22 = a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
    r.m23 = a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
    r.m31 = a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
    r.m32 = a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
    r.m33 = a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
    return r;
}

tVectorD2 operator*(const tMatrixD3 &m, const tVectorD2 &v) {
    const double x = m.m11 * v.X + m.m12 * v.Y + m.m13;
    const double y = m.m21 * v.X + m.m22 * v.Y + m.m23;
    const double w = m.m31 * v.X + m.m32 * v.Y + m.m33;
    if (w == 0) return {x, y};
    return {x / w, y / w};
}

tVectorD3 operator*(const tMatrixD3 &m, const tVectorD3 &v) {
    return {m.m11 * v.X + m.m12 * v.Y + m.m13 * v.W,
            m.m21 * v.X + m.m22 * v.Y + m.m23 * v.W,
            m.m31 * v.X + m.m32 * v.Y + m.m33 * v.W};
}

// The weights add too: Identity() + Identity() takes (4, 6) to (8, 12) with weight 2, so the
// mapped point is (4, 6) again.
tMatrixD3 operator+(const tMatrixD3 &a, const tMatrixD3 &b) {
    return {a.m11 + b.m11, a.m12 + b.m12, a.m13 + b.m13,
            a.m21 + b.m21, a.m22 + b.m22, a.m23 + b.m23,
            a.m31 + b.m31, a.m32 + b.m32, a.m33 + b.m33};
}

tMatrixD3 operator-(const tMatrixD3 &a, const tMatrixD3 &b) {
    return {a.m11 - b.m11, a.m12 - b.m12, a.m13 - b.m13,
            a.m21 - b.m21, a.m22 - b.m22, a.m23 - b.m23,
            a.m31 - b.m31, a.m32 - b.m32, a.m33 - b.m33};
}

double tMatrixD3::Determinant() const {
    return m11 * (m22 * m33 - m23 * m32) - m12 * (m21 * m33 - m23 * m31) + m13 * (m21 * m32 - m22 * m31);
}

// Divides the transposed cofactors by the determinant: CreateScaling(2, 4) has determinant 8, so
// m11 becomes 4 / 8 = 0.5 and m22 becomes 2 / 8 = 0.25. The limit is absolute, so a scaling by
// 1e-7 on both axes, with determinant 1e-14, is refused.
tMatrixD3 tMatrixD3::Inverse() const {
    const double det = Determinant();
    if (!(std::fabs(det) >= 1e-12))  // also refuses a NaN determinant
        throw ExMatrix(QStringLiteral("Matrix is singular and cannot be inverted"));
    const double k = 1.0 / det;
    tMatrixD3 r;
    r.m11 = (m22 * m33 - m23 * m32) * k;
    r.m12 = (m13 * m32 - m12 * m33) * k;
    r.m13 = (m12 * m23 - m13 * m22) * k;
    r.m21 = (m23 * m31 - m21 * m33) * k;
    r.m22 = (m11 * m33 - m13 * m31) * k;
    r.m23 = (m13 * m21 - m11 * m23) * k;
    r.m31 = (m21 * m32 - m22 * m31) * k;
    r.m32 = (m12 * m31 - m11 * m32) * k;
    r.m33 = (m11 * m22 - m12 * m21) * k;
    return r;
}

tVectorD2Array tMatrixD3::TransformVectors(const tVectorD2Array &v) const {
    tVectorD2Array r(v.size());
    for (size_t i = 0; i < v.size(); ++i) r[i] = *this * v[i];
    return r;
}

tVectorD3Array tMatrixD3::TransformVectors(const tVectorD3Array &v) const {
    tVectorD3Array r(v.size());
    for (size_t i = 0; i < v.size(); ++i) r[i] = *this * v[i];
    return r;
}

// Rotation and scale X come from the first column, the image of the X axis. A length has no sign,
// so a scaling of X by -1 reads as scale 1 and a rotation of pi.
double tMatrixD3::GetRotation() const { return std::atan2(m21, m11); }
double tMatrixD3::GetScaleX() const { return std::sqrt(m11 * m11 + m21 * m21); }
double tMatrixD3::GetScaleY() const { return std::sqrt(m12 * m12 + m22 * m22); }

// The part of the second column that lies along the first: columns (2, 0) and (3, 1) give 6 / 2 =
// 3. Columns at right angles give 0.
double tMatrixD3::GetShear() const {
    const double sx = GetScaleX();
    if (sx == 0) throw ExMatrix(QStringLiteral("Cannot compute shear for scaleX = 0"));
    return (m11 * m12 + m21 * m22) / sx;
}

void tMatrixD3::Put(TStream &s) const {
    for (double v : {m11, m12, m13, m21, m22, m23, m31, m32, m33}) WriteValue(s, v);
}

void tMatrixD3::Get(TStream &s) {
    for (double *v : {&m11, &m12, &m13, &m21, &m22, &m23, &m31, &m32, &m33}) *v = ReadValueStrict<double>(s);
}
