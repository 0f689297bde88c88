#pragma once
// The two polyline kinds: the old POLYLINE with its VERTEX entities (also 3D polygon meshes
// and polyface meshes) and the compact LWPOLYLINE. Both draw straight segments and bulge arcs.
#include <memory>
#include <vector>

#include "exchange/dxf/DxfEntity.h"

class tDxfVertex : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 13; }
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;
    // A polyface face record rather than a point.
    bool JeZaznamPlochy() const { return (Flags & 0xC0) == 0x80; }

    tDxfVector Point;
    double Bulge = 0;
    uint8_t Flags = 0;
    int32_t Vertexy[4] = {0, 0, 0, 0}; // face corners, 1-based; negative: the edge is invisible
};

class tDxfVertices {
public:
    explicit tDxfVertices(tDxfEntity *aParent) : Parent(aParent) {}
    void Add(tDxfVertex *v) { fList.emplace_back(v); }
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfVertex *GetItem(int i) const { return fList.at(static_cast<size_t>(i)).get(); }
    void Clear() { fList.clear(); }
    void Save(tDxfWriter &w) const;
    void InternalRead(tDxfInternalReader &r);
    void InternalWrite(tDxfInternalWriter &w) const;

    tDxfEntity *Parent;

private:
    std::vector<std::unique_ptr<tDxfVertex>> fList;
};

// One point of a bulged chain in object coordinates.
struct tDxfPackedVertex {
    double x = 0, y = 0, bulge = 0;
};

class tDxfPolyLine : public tDxfEntity {
public:
    tDxfPolyLine(tDxfObject *aParent, tDxf *aRootDxf);
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 14; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;

    bool JePolygonovaSit() const { return Flags & 16; }
    bool JePolyface() const { return Flags & 64; }
    // Where vertex i lies in the object coordinate system. The vertices of a 2D polyline lie
    // in its plane at its elevation (the height of the POLYLINE's own point, or group 38), not
    // at whatever height they carry themselves; without an elevation their own height stays.
    tDxfVector BodVrcholu(int i) const;

    uint8_t Flags = 0; // 1 closed (in M), 16 polygon mesh, 32 mesh closed in N, 64 polyface
    int32_t MVertexCount = 0, NVertexCount = 0, MSmoothCount = 0, NSmoothCount = 0;
    tDxfVertices Vertices;
    uint64_t HandleSeqEnd = 0;

private:
    void CtiVrcholy(tDxfReader &r);
};

class tDxfLwPolyLine : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 6; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;

    uint8_t Flags = 0; // 1 closed
    std::vector<tDxfPackedVertex> Vertices;
    int32_t AktInd = -1;
};

// The arc of a bulged segment from P to C (bulge b of P), as ZobrazOblouk wants it: centre,
// radius and the start and end angles (radians) of a counter-clockwise run. False for a
// chord of length 0 when the centre cannot be found (LWPOLYLINE puts it at the midpoint).
struct tDxfObloukVydute {
    tDxfVector Stred;
    double Polomer = 0, Zacatek = 0, Konec = 0;
};
tDxfObloukVydute DxfObloukVydute(const tDxfVector &P, const tDxfVector &C, double b);

// Walks the segments of a chain: straight ones to usecka, bulged ones to oblouk.
void DxfProjdiSegmenty(const std::vector<tDxfVector> &body, const std::vector<double> &vydute, bool uzavrena,
                       bool preskocitKratke, const std::function<void(const tDxfVector &, const tDxfVector &)> &usecka,
                       const std::function<void(const tDxfObloukVydute &)> &oblouk);
