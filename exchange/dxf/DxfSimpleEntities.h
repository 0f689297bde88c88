#pragma once
// The DXF entities that carry a fixed set of points and numbers: LINE, POINT, CIRCLE, ARC,
// ELLIPSE, SOLID and 3DFACE.
#include "exchange/dxf/DxfEntity.h"

// Adds the exact extents of an elliptic arc centre + major cos t + minor sin t, t from
// aStart over aSpan (radians), taken through the matrix: the two ends and every point where
// one of the transformed coordinates is extreme inside the arc.
void DxfPridejObloukDoLimitu(tDxfLimits &Limits, const tDxfVector &aCenter, const tDxfVector &aMajor,
                             const tDxfVector &aMinor, double aStart, double aSpan, const tDxfMatrix &aMatrix);
// Draws the elliptic arc from aStartAngle to aEndAngle (radians) as one polyline of 20
// pieces through the matrix.
void ZobrazOblouk(tPlatno *Kde, const tDxfMatrix &M, const tDxfVector &aCenter, double aEndAngle, double aStartAngle,
                  double aRatio, const tDxfVector &aMajor);
// The same in OpenGL: one line strip of 40 pieces, every point at the centre's height
// before the matrix.
void ZobrazOblouk_GL(tPlatno *Kde, const tDxfMatrix &M, const tDxfVector &aCenter, double aEndAngle,
                     double aStartAngle, double aRatio, const tDxfVector &aMajor);
// The same two with the minor half-axis given (an ellipse whose plane faces another way).
void ZobrazObloukOs(tPlatno *Kde, const tDxfMatrix &M, const tDxfVector &aCenter, double aEndAngle,
                    double aStartAngle, const tDxfVector &aMajor, const tDxfVector &aMinor);
void ZobrazObloukOs_GL(tPlatno *Kde, const tDxfMatrix &M, const tDxfVector &aCenter, double aEndAngle,
                       double aStartAngle, const tDxfVector &aMajor, const tDxfVector &aMinor);
// The span of an arc from start to end (radians): a negative span gets 2 pi added.
double DxfRozpetiOblouku(double aStart, double aEnd);
// The minor half-axis of an ellipse: the major one turned by a right angle in its plane
// and scaled by the ratio; its z is the major one's.
inline tDxfVector DxfVedlejsiPoloosa(const tDxfVector &aMajor, double aRatio) {
    return {-aRatio * aMajor.y, aRatio * aMajor.x, aMajor.z};
}

class tDxfLine : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 1; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;
    tDxfVector St, En;
};

class tDxfPoint : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 5; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;
    tDxfVector Center;
};

// What a circle and an arc share: the centre, the radius, the reading of both, and the
// extents and drawing of the arc between the angles that the kind gives.
class tDxfKruhovaEntita : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;
    tDxfVector Center;
    double Radius = 0;

protected:
    // Start and end of the drawn part, radians.
    virtual void DejUhly(double &aStart, double &aEnd) const = 0;
};

class tDxfCircle : public tDxfKruhovaEntita {
public:
    using tDxfKruhovaEntita::tDxfKruhovaEntita;
    int32_t GetInternalEntityType() const override { return 2; }

protected:
    void DejUhly(double &aStart, double &aEnd) const override;
};

class tDxfArc : public tDxfKruhovaEntita {
public:
    using tDxfKruhovaEntita::tDxfKruhovaEntita;
    void ProcessValue(tDxfReader &r) override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;
    int32_t GetInternalEntityType() const override { return 15; }
    double StartAngle = 0; // degrees
    double EndAngle = 0;

protected:
    void DejUhly(double &aStart, double &aEnd) const override;
};

class tDxfEllipse : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 3; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;
    tDxfVector Center;
    tDxfVector MajorAxis; // end of the major axis relative to the centre
    double Ratio = 0;     // minor to major
    double StartAngle = 0; // ellipse parameters, radians
    double EndAngle = 0;
    // The minor half-axis: an ellipse's centre and major axis are world coordinates, and its
    // extrusion only says on which side of the major axis the parameter runs (a mirrored
    // ellipse has the extrusion (0, 0, -1) and runs the other way round).
    tDxfVector VedlejsiPoloosa() const;
};

class tDxfSolid : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 4; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;
    tDxfVector Points[4];
};

class tDxf3DFace : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 11; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;
    tDxfVector Corners[4];
    uint8_t Flags = 0; // 1, 2, 4, 8: edge 1, 2, 3, 4 is invisible
};
