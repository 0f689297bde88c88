#include "canvas/Nurbs.h"

#include "canvas/DynAxy.h"

tNurbs::tNurbs(int aDegree, int aNumberOfControlPoints) {
    Degree = aDegree > 0 ? aDegree : 3;
    PocetBodu = std::max(0, aNumberOfControlPoints);
    ControlPoints.assign(size_t(PocetBodu), tAffineDblVector{0, 0, 0});
    Knots.assign(size_t(PocetBodu) + size_t(Degree) + 1, 0.0);
    Weights.assign(size_t(PocetBodu), 1.0);
    Koef.assign(size_t(Degree) + 1, 0.0);
}

tNurbs::tNurbs(int aDegree, const tAffineDblVectorArray &aControlPoints, const tDoubleArray &aKnots,
               const tDoubleArray &aWeights)
    : ControlPoints(aControlPoints), Knots(aKnots), Weights(aWeights) {
    Degree = aDegree > 0 ? aDegree : 3;
    PocetBodu = int(ControlPoints.size());
    Koef.assign(size_t(Degree) + 1, 0.0);
}

void tNurbs::SetControlPoint(int aIndex, double ax, double ay, double az) {
    if (aIndex < 0 || size_t(aIndex) >= ControlPoints.size()) return;
    ControlPoints[size_t(aIndex)] = {ax, ay, az};
}

void tNurbs::SetKnot(int aIndex, double aValue) {
    if (aIndex < 0 || size_t(aIndex) >= Knots.size()) return;
    Knots[size_t(aIndex)] = aValue;
}

void tNurbs::SetWeight(int aIndex, double aValue) {
    if (aIndex < 0 || size_t(aIndex) >= Weights.size()) return;
    Weights[size_t(aIndex)] = aValue;
}

bool tNurbs::ParamsOk() const {
    const size_t n = ControlPoints.size();
    return size_t(Degree) < n && Knots.size() == n + size_t(Degree) + 1 && Weights.size() == n;
}

double tNurbs::N0(int i, double u) const {
    const double *t = Knots.data();
    if (t[i] <= u && u < t[i + 1]) return 1;
    // The last span is closed at its end, so the curve reaches its end knot.
    if (i + 1 >= PocetBodu && t[i + 1] <= u + 1e-7) return 1;
    return 0;
}

double tNurbs::N(int i, int k, double u) const {
    // Row r holds N(i + j, r) for j = 0 .. k - r; each level needs the one below at j and
    // j + 1, so the whole triangle costs (k + 1)(k + 2) / 2 evaluations.
    if (i < 0 || k < 0 || size_t(i) + size_t(k) + 1 >= Knots.size()) return 0;
    const double *t = Knots.data();
    std::vector<double> radek(size_t(k) + 1);
    for (int j = 0; j <= k; ++j) radek[size_t(j)] = N0(i + j, u);
    for (int r = 1; r <= k; ++r) {
        for (int j = 0; j <= k - r; ++j) {
            const int ii = i + j;
            double a = 0, b = 0;
            const double d1 = t[ii + r] - t[ii];
            if (u != t[ii] && d1 > 0) a = (u - t[ii]) / d1 * radek[size_t(j)];
            const double d2 = t[ii + r + 1] - t[ii + 1];
            if (u != t[ii + r + 1] && d2 > 0) b = (t[ii + r + 1] - u) / d2 * radek[size_t(j) + 1];
            radek[size_t(j)] = a + b;
        }
    }
    return radek[0];
}

bool tNurbs::BodVeSpanu(int a, double u, double &x, double &y, double &z) {
    // All Degree + 1 functions of the span come out of one triangle: level 0 over the
    // 2 Degree + 1 knot intervals from a - Degree, then Degree levels up.
    const int D = Degree;
    const int i0 = a - D;
    const double *t = Knots.data();
    const int sirka = 2 * D + 1;
    fTabulka.resize(size_t(sirka));
    for (int j = 0; j < sirka; ++j) fTabulka[size_t(j)] = N0(i0 + j, u);
    for (int r = 1; r <= D; ++r) {
        for (int j = 0; j < sirka - r; ++j) {
            const int ii = i0 + j;
            double aa = 0, bb = 0;
            const double d1 = t[ii + r] - t[ii];
            if (u != t[ii] && d1 > 0) aa = (u - t[ii]) / d1 * fTabulka[size_t(j)];
            const double d2 = t[ii + r + 1] - t[ii + 1];
            if (u != t[ii + r + 1] && d2 > 0) bb = (t[ii + r + 1] - u) / d2 * fTabulka[size_t(j) + 1];
            fTabulka[size_t(j)] = aa + bb;
        }
    }
    Koef.resize(size_t(D) + 1);
    double s = 0;
    for (int j = 0; j <= D; ++j) {
        Koef[size_t(j)] = fTabulka[size_t(j)] * Weights[size_t(i0 + j)];
        s += Koef[size_t(j)];
    }
    if (!(s > 0)) return false;
    x = y = z = 0;
    for (int j = 0; j <= D; ++j) {
        const tAffineDblVector &p = ControlPoints[size_t(i0 + j)];
        x += Koef[size_t(j)] * p[0];
        y += Koef[size_t(j)] * p[1];
        z += Koef[size_t(j)] * p[2];
    }
    x /= s;
    y /= s;
    z /= s;
    return true;
}

void tNurbs::ZobrazDynAxyz(tmglDynAxyz_D &Cil) {
    if (!ParamsOk() || Jemnost <= 0) return;
    PocetBodu = int(ControlPoints.size());
    const double *t = Knots.data();
    // The start of the first span drawn starts the curve (an empty first span, from a
    // repeated knot, must not cost the curve its start point); later spans begin where the
    // previous one ended.
    bool prvni = true;
    for (int i = 0; i <= PocetBodu - Degree - 1; ++i) {
        const int a = i + Degree;
        const double krok = (t[a + 1] - t[a]) / Jemnost;
        if (!(krok > 0)) continue;
        const int od = prvni ? 0 : 1;
        prvni = false;
        for (int k = od; k <= Jemnost; ++k) {
            double x, y, z;
            if (BodVeSpanu(a, t[a] + k * krok, x, y, z)) Cil.LineToXYZ(x, y, z);
        }
    }
}
