#pragma once
// Rational B-splines of any degree, evaluated into a 3D point buffer (the DXF reader draws
// its spline entities with it).
#include <array>
#include <vector>

class tmglDynAxyz_D;

using tAffineDblVector = std::array<double, 3>;
using tAffineDblVectorArray = std::vector<tAffineDblVector>;
using tDoubleArray = std::vector<double>;

class tNurbs {
public:
    // Degree 0 or less becomes 3. The control points start at zero, the knots at zero and
    // the weights at 1.
    tNurbs(int aDegree, int aNumberOfControlPoints);
    tNurbs(int aDegree, const tAffineDblVectorArray &aControlPoints, const tDoubleArray &aKnots,
           const tDoubleArray &aWeights);

    // An index outside the array is ignored.
    void SetControlPoint(int aIndex, double ax, double ay, double az);
    void SetKnot(int aIndex, double aValue);
    void SetWeight(int aIndex, double aValue);

    // Degree below the number of control points, control points + degree + 1 knots and one
    // weight per control point.
    bool ParamsOk() const;
    // Appends the curve, Jemnost straight pieces per knot span, with LineToXYZ; nothing when
    // the parameters do not fit together.
    void ZobrazDynAxyz(tmglDynAxyz_D &Cil);

    // The basis function N(i, k) at u, evaluated bottom-up in O(k^2) (the plain recursion
    // is exponential in the degree, and a DXF file may give any degree). Public for tests.
    double N(int i, int k, double u) const;

    int Degree = 3;
    int Jemnost = 20;
    int PocetBodu = 0;
    tAffineDblVectorArray ControlPoints;
    tDoubleArray Knots;
    tDoubleArray Weights;
    tDoubleArray Koef;

private:
    double N0(int i, double u) const;
    // Fills Koef for span a at u; false when the weighted sum is not positive.
    bool BodVeSpanu(int a, double u, double &x, double &y, double &z);
    std::vector<double> fTabulka;  // working row of the bottom-up evaluation
};
