/*
 * Vector and matrix arithmetic for DXF geometry. Points are row vectors multiplied from the left,
 * so rows 0 to 2 of a matrix hold the images of the axes and row 3 the shift; the builders, the
 * product and the transformation all depend on this layout. The polygon functions pick three
 * distinct points and take the normal of their triangle.
 */
#include "exchange/dxf/DxfVektory.h"

#include <cmath>

// The fourth column is ignored and nothing is divided by it, so perspective matrices are not
// supported.
tDxfVector DxfTransformujBod(const tDxfVector &p, const tDxfMatrix &M) {
    return {p.x * M[0][0] + p.y * M[1][0] + p.z * M[2][0] + M[3][0],
            p.x * M[0][1] + p.y * M[1][1] + p.z * M[2][1] + M[3][1],
            p.x * M[0][2] + p.y * M[1][2] + p.z * M[2][2] + M[3][2]};
}

// The result applies A first and then B. Scaling by 2 times a shift by 5 takes x = 1 to 7; the
// other order gives 12.
tDxfMatrix DxfNasobMatice(const tDxfMatrix &A, const tDxfMatrix &B) {
    tDxfMatrix R;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += A[i][k] * B[k][j];
            R[i][j] = s;
        }
    return R;
}

tDxfMatrix DxfMaticeJednotkova() {
    tDxfMatrix R;
    // Only the diagonal is written, which relies on a new tDxfMatrix being all zeros.
    for (int i = 0; i < 4; ++i) R[i][i] = 1;
    return R;
}

tDxfMatrix DxfMaticePosunu(double x, double y, double z) {
    tDxfMatrix R = DxfMaticeJednotkova();
    R[3][0] = x;
    R[3][1] = y;
    R[3][2] = z;
    return R;
}

tDxfMatrix DxfMaticeMeritka(double sx, double sy, double sz) {
    tDxfMatrix R = DxfMaticeJednotkova();
    R[0][0] = sx;
    R[1][1] = sy;
    R[2][2] = sz;
    return R;
}

// The angle is in radians, and a positive one turns x towards y: a quarter turn takes (1, 0) to
// (0, 1).
tDxfMatrix DxfMaticeRotaceZ(double uhel) {
    const double c = std::cos(uhel), s = std::sin(uhel);
    tDxfMatrix R;
    R[0][0] = c;
    R[0][1] = s;
    R[1][0] = -s;
    R[1][1] = c;
    R[2][2] = 1;
    R[3][3] = 1;
    return R;
}

// The arbitrary axis algorithm of DXF, which derives the x and y axes from the extrusion direction
// alone. N should have unit length, as it becomes the third row unchanged. (0, 0, 1) gives the
// identity, and (0, 0, -1) reverses x and keeps y.
tDxfMatrix DxfMaticeOcs(const tDxfVector &N) {
    constexpr double mez = 1.0 / 64.0;
    // Close to the z axis the product with z would be almost zero, so y is used there instead.
    tDxfVector ax = (std::fabs(N.x) < mez && std::fabs(N.y) < mez)
                        ? DxfVektorovySoucin({0, 1, 0}, N)
                        : DxfVektorovySoucin({0, 0, 1}, N);
    DxfNormalizuj(ax);
    tDxfVector ay = DxfVektorovySoucin(N, ax);
    DxfNormalizuj(ay);
    tDxfMatrix R;
    R[0][0] = ax.x; R[0][1] = ax.y; R[0][2] = ax.z;
    R[1][0] = ay.x; R[1][1] = ay.y; R[1][2] = ay.z;
    R[2][0] = N.x;  R[2][1] = N.y;  R[2][2] = N.z;
    R[3][3] = 1;
    return R;
}

tDxfVector DxfVektorovySoucin(const tDxfVector &a, const tDxfVector &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double DxfDelkaVektoru(const tDxfVector &v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void DxfNormalizuj(tDxfVector &v) {
    const double d = DxfDelkaVektoru(v);
    // A zero vector stays zero instead of being divided by zero.
    if (d == 0) return;
    v.x /= d;
    v.y /= d;
    v.z /= d;
}

// The length that d along the x axis has after the transformation, never negative. It stands for
// other directions only if the scale is uniform.
double DxfDelkaVMatici(const tDxfMatrix &M, double d) {
    const double a = d * M[0][0], b = d * M[0][1], c = d * M[0][2];
    return std::sqrt(a * a + b * b + c * c);
}

// Points running anticlockwise seen from above give (0, 0, 1); points on one line give a zero
// vector.
tDxfVector DxfNormalaTrojuhelniku(const tDxfVector &p0, const tDxfVector &p1, const tDxfVector &p2) {
    tDxfVector n = DxfVektorovySoucin({p0.x - p1.x, p0.y - p1.y, p0.z - p1.z},
                                      {p1.x - p2.x, p1.y - p2.y, p1.z - p2.z});
    DxfNormalizuj(n);
    return n;
}

namespace {

constexpr double kShoda = 1e-6;

// A difference in a single axis is enough; the tolerance is absolute, in the units of the points.
bool Odlisny(const tDxfVector &a, const tDxfVector &b) {
    return std::fabs(a.x - b.x) >= kShoda || std::fabs(a.y - b.y) >= kShoda ||
           std::fabs(a.z - b.z) >= kShoda;
}

// Collects the first three mutually distinct points handed in by `dalsi`.
struct tVyberTri {
    tDxfVector p[3];
    int n = 0;
    void Pridej(const tDxfVector &b) {
        if (n >= 3) return;
        for (int i = 0; i < n; ++i)
            if (!Odlisny(p[i], b)) return;
        p[n++] = b;
    }
    tDxfVector Normala() const {
        // With fewer than three distinct points, the plane is taken as horizontal.
        return n == 3 ? DxfNormalaTrojuhelniku(p[0], p[1], p[2]) : tDxfVector{0, 0, 1};
    }
};

}  // namespace

// posledniIndex is inclusive and is cut to the size of the span.
tDxfVector DxfNormalaPolygonu(std::span<const tDxfVector> body, int posledniIndex) {
    tVyberTri vyber;
    const int posledni = std::min<long long>(posledniIndex, static_cast<long long>(body.size()) - 1);
    if (posledniIndex < 2) return {0, 0, 1};
    for (int i = 0; i <= posledni && vyber.n < 3; ++i) vyber.Pridej(body[i]);
    return vyber.Normala();
}

tDxfVector DxfNormalaPolygonuIndexy(std::span<const tDxfVector> body, int posledniBod,
                                    std::span<const int> indexy, int pocet, int prvni,
                                    int posledniIndexIndexu) {
    if (pocet < 3 || prvni < 0) return {0, 0, 1};
    const long long posledniBodu = std::min<long long>(posledniBod, static_cast<long long>(body.size()) - 1);
    const long long posledniIndexu =
        std::min<long long>(posledniIndexIndexu, static_cast<long long>(indexy.size()) - 1);
    tVyberTri vyber;
    // Sums are made in long long, so that prvni + pocet cannot overflow.
    for (long long k = prvni; k < static_cast<long long>(prvni) + pocet && k <= posledniIndexu && vyber.n < 3; ++k) {
        const int i = indexy[k];
        // An index outside the points is skipped, and the search goes on: with four points, the
        // indices 0, 0, 9, 1, 2 select 0, 1 and 2.
        if (i < 0 || i > posledniBodu) continue;
        vyber.Pridej(body[i]);
    }
    return vyber.Normala();
}
