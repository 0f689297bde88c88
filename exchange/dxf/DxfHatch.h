/*
 * Models a hatch outline on two levels. The hatch owns a list of boundary paths, and a path is
 * either one polyline with its own vertices or a list of edges, each a line, an arc, an ellipse or
 * a spline. Both levels offer matching virtual calls for reading, measuring, drawing and saving,
 * so a path made of edges can hand such a call on to them. Reading progress is kept in the objects
 * themselves, as indices that start at -1 and as the hatch's pointer to its last path.
 */
#pragma once
// The HATCH entity: an area bounded by polyline or edge paths, filled solid or with a line
// pattern whose families are those of the program's own hatch patterns. Drawn in 2D only.
#include <memory>
#include <vector>

#include "canvas/patterns/SrafovaniDat.h"
#include "exchange/dxf/DxfEntity.h"

class tDxfValue;

// Points of a boundary in the hatch's object coordinates; a point equal to the last one is
// dropped where a boundary says so.
class tDxfBodyHranice : public std::vector<tDxfVector> {
public:
    // Compares x and y exactly and ignores z: after (1, 2, 0) the point (1, 2, 5) is dropped. Only
    // the last point is looked at, so a closing point equal to the first one is kept.
    void LineToXY(double x, double y, double z = 0) {
        if (!empty() && back().x == x && back().y == y) return;
        push_back({x, y, z});
    }
    // Adds the point without the comparison of LineToXY, so repeated points stay.
    void PridejBod(const tDxfVector &p) { push_back(p); }
};

// Base of the boundary paths. Reading, drawing and measuring default to doing nothing, but each
// kind must say how it is saved and whether it is usable.
class tDxfHatchBoundary {
public:
    virtual ~tDxfHatchBoundary() = default;
    virtual void SetDataLength(tDxfReader &r, int32_t aPocet) {}
    virtual void AddValue(tDxfReader &r) {}
    virtual void ZobrazDynAxyz(tDxfBodyHranice &aBody) const {}
    // Asked with a group code; a kind that does not override it claims no code at all.
    virtual bool NeedsAnotherValue(int aKod) const { return false; }
    virtual void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {}
    virtual void Save(tDxfWriter &w) const = 0;
    virtual bool BoundaryIsOk() const = 0;
    // An index that starts before the first record; -1 must not be used to address a list.
    int32_t ActiveRecord = -1;
};

// In DXF the bulge is the tangent of a quarter of the arc's angle: 0 is a straight segment and 1 a
// half circle, as tan(180 / 4 degrees) = 1.
struct tDxfHatchBoundary_PolylineRecord {
    double x = 0, y = 0, bulge = 0;
};

class tDxfHatchBoundary_Polyline : public tDxfHatchBoundary {
public:
    void SetDataLength(tDxfReader &r, int32_t aPocet) override;
    void AddValue(tDxfReader &r) override;
    void ZobrazDynAxyz(tDxfBodyHranice &aBody) const override;
    bool NeedsAnotherValue(int aKod) const override;
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Save(tDxfWriter &w) const override;
    // Two vertices are enough, because bulged segments between them can already enclose an area; a
    // single point cannot.
    bool BoundaryIsOk() const override { return Vertices.size() > 1; }

    bool HasBulge = false;
    bool IsClosed = false;
    std::vector<tDxfHatchBoundary_PolylineRecord> Vertices;
};

// Base of one edge. Unlike the path's base it has no default behaviour, so a new kind of edge must
// implement every call.
class tDxfHatchBoundary_EdgeBasicRecord {
public:
    virtual ~tDxfHatchBoundary_EdgeBasicRecord() = default;
    virtual void AddValue(tDxfReader &r) = 0;
    virtual bool NeedsAnotherValue(int aKod) const = 0;
    virtual void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const = 0;
    virtual void ZobrazDynAxyz(tDxfBodyHranice &aBody) const = 0;
    virtual void Save(tDxfWriter &w) const = 0;
    int32_t EdgeType = 0;
};

class tDxfHatchBoundary_EdgeLine : public tDxfHatchBoundary_EdgeBasicRecord {
public:
    void AddValue(tDxfReader &r) override;
    bool NeedsAnotherValue(int k) const override { return k == 10 || k == 11 || k == 20 || k == 21; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void ZobrazDynAxyz(tDxfBodyHranice &aBody) const override;
    void Save(tDxfWriter &w) const override;
    tDxfVector St, En;
};

class tDxfHatchBoundary_EdgeArc : public tDxfHatchBoundary_EdgeBasicRecord {
public:
    void AddValue(tDxfReader &r) override;
    // The test takes the whole range 10 to 21, not just the centre's 10 and 20, while a z
    // coordinate in group 30 is refused.
    bool NeedsAnotherValue(int k) const override { return (k >= 10 && k <= 21) || k == 40 || k == 50 || k == 51 || k == 73; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void ZobrazDynAxyz(tDxfBodyHranice &aBody) const override;
    void Save(tDxfWriter &w) const override;
    tDxfVector Center;
    double Radius = 0, StartAngle = 0, EndAngle = 0; // degrees
    bool CounterClockwise = false;
};

class tDxfHatchBoundary_EdgeEllipse : public tDxfHatchBoundary_EdgeBasicRecord {
public:
    void AddValue(tDxfReader &r) override;
    bool NeedsAnotherValue(int k) const override { return (k >= 10 && k <= 21) || k == 40 || k == 50 || k == 51 || k == 73; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void ZobrazDynAxyz(tDxfBodyHranice &aBody) const override;
    void Save(tDxfWriter &w) const override;
    // Whether the numbers make an outline at all.
    bool MaObrys() const;
    // In DXF the major axis is a vector from the centre to the axis end, and Ratio is the short
    // axis over the long one: (3, 0) with 0.5 gives half-axes 3 and 1.5.
    tDxfVector Center, MajorAxis;
    // Angles as seen from the centre (degrees), turned into the ellipse's parameter when drawn.
    double Ratio = 0, StartAngle = 0, EndAngle = 0;
    bool CounterClockwise = false;
};

class tDxfHatchBoundary_EdgeSpline : public tDxfHatchBoundary_EdgeBasicRecord {
public:
    void AddValue(tDxfReader &r) override;
    bool NeedsAnotherValue(int k) const override {
        return (k >= 10 && k <= 13) || (k >= 20 && k <= 23) || (k >= 40 && k <= 43) || k == 73 || k == 74 ||
               (k >= 94 && k <= 97);
    }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void ZobrazDynAxyz(tDxfBodyHranice &aBody) const override;
    void Save(tDxfWriter &w) const override;
    int16_t Degree = 3;
    // Counts held apart from the lists below; a list's own size says what it really contains.
    int32_t NumberOfKnots = 0, NumberOfControlPoints = 0, NumberOfFitPoints = 0;
    tDxfVector StartTangent, EndTangent;
    std::vector<double> KnotValues;
    std::vector<tDxfVector> ControlPoints;
    std::vector<tDxfVector> FitPoints;
    std::vector<double> Weights;
    // One position per list, each starting at -1, since knots, control points, fit points and
    // weights fill independently.
    int32_t AktKnot = -1, AktControl = -1, AktFit = -1, AktWeight = -1;
};

class tDxfHatchBoundary_Edges : public tDxfHatchBoundary {
public:
    void AddValue(tDxfReader &r) override;
    void ZobrazDynAxyz(tDxfBodyHranice &aBody) const override;
    bool NeedsAnotherValue(int aKod) const override;
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Save(tDxfWriter &w) const override;
    bool BoundaryIsOk() const override;

    bool fLoadingOk = true;
    // The path owns its edges through the base type, which is why that type has a virtual
    // destructor.
    std::vector<std::unique_ptr<tDxfHatchBoundary_EdgeBasicRecord>> Edges;
};

class tDxfHatch : public tDxfEntity {
public:
    tDxfHatch(tDxfObject *aParent, tDxf *aRootDxf);
    void ProcessValue(tDxfReader &r) override;
    // Type 16 lies outside the range 1 to 15 that the internal format records, so a hatch is left
    // out there.
    int32_t GetInternalEntityType() const override { return 16; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Save(tDxfWriter &w) const override;

    QString PatternName;
    bool SolidFill = false;
    uint8_t HatchStyle = 0;
    double PatternAngle = 0;
    double PatternScale = 0;
    int32_t PatternNumberOfLines = 0;
    // The boundary paths in file order; an entry is empty for an unknown kind of path.
    std::vector<std::unique_ptr<tDxfHatchBoundary>> Boundaries;
    std::unique_ptr<tSrafovaniSeznamCar> Patterns;
    // Does not own the path it points to, so it must not be used after that path leaves
    // Boundaries.
    tDxfHatchBoundary *LastBoundary = nullptr;
    bool BoundaryActive = false;
    double TmpAngleRad = 0, TmpDeltaX = 0, TmpDeltaY = 0;
};
