#pragma once
// The SPLINE entity: a NURBS curve as the file gives it (degree, knots, control points with
// weights, fit points and tangents).
#include <vector>

#include "exchange/dxf/DxfEntity.h"

class tDxfSpline : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 12; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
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
