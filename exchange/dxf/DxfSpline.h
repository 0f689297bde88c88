#pragma once
// The SPLINE entity: a NURBS curve as the file gives it (degree, knots, control points with
// weights, fit points and tangents).
#include <vector>

#include "exchange/dxf/DxfEntity.h"

class tmglDynAxyz_D;

// The highest degree a spline of a file is drawn with. Evaluating one point costs the square
// of the degree and a file may give any degree up to 32767; real drawings stay far below.
constexpr int kDxfNejvyssiStupenSplajnu = 25;

// Evaluates a spline given as in a file into Cil (20 straight pieces per knot span, true
// heights: the buffer's z flip is switched off for the call). A degree that is not positive
// is taken as cubic; a degree above kDxfNejvyssiStupenSplajnu, or knots, points and weights
// that do not fit together, add nothing. Knots and weights beyond the control points' room
// are ignored.
void DxfVyhodnotSplajn(int aDegree, const std::vector<tDxfVector> &aControlPoints,
                       const std::vector<double> &aKnots, const std::vector<double> &aWeights,
                       tmglDynAxyz_D &Cil);

// A smooth curve through every point of a spline saved by its fit points alone, 20 pieces
// between two points, into Cil (true heights, as above); fewer than 2 points add nothing.
void DxfKrivkaPresBody(const std::vector<tDxfVector> &aBody, tmglDynAxyz_D &Cil);

class tDxfSpline : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 12; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    // The curve as drawn, into Cil: from the control points when there are any; a spline
    // saved with its fit points only is drawn through them.
    void VyhodnotKrivku(tmglDynAxyz_D &Cil) const;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;

    uint8_t Flags = 0;
    int16_t Degree = 3;
    int32_t NumberOfKnots = 0, NumberOfControlPoints = 0, NumberOfFitPoints = 0;
    double KnotTolerance = 0, ControlPointTolerance = 0, FitTolerance = 0;
    tDxfVector StartTangent, EndTangent;
    std::vector<double> KnotValues;
    std::vector<tDxfVector> ControlPoints;
    std::vector<tDxfVector> FitPoints;
    std::vector<double> Weights;
    int32_t AktKnot = -1, AktControl = -1, AktFit = -1, AktWeight = -1;
};
