#pragma once
// The MESH entity at its base level: vertices, a face list and an edge list. The plan shows
// its edges.
#include <vector>

#include "exchange/dxf/DxfEntity.h"

class tDxfMesh : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    void ProcessValue(tDxfReader &r) override;
    int32_t GetInternalEntityType() const override { return 17; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    void Save(tDxfWriter &w) const override;
    // A mesh has no record in the compact format.
    void InternalRead(tDxfInternalReader &) override {}
    void InternalWrite(tDxfInternalWriter &) const override {}

    // Calls aPlocha with the corner indexes of every face that lies within the face list
    // and names only existing vertices; stops at a face that claims more corners than remain.
    void ProjdiPlochy(const std::function<void(const int32_t *rohy, int pocet)> &aPlocha) const;

    int32_t VertexCount = 0;
    std::vector<tDxfVector> Vertices;
    int32_t FacesDataCount = 0;
    std::vector<int32_t> FacesData;
    int32_t EdgesDataCount = 0;
    std::vector<int32_t> EdgesData;
    int32_t ActiveStage = -1; // 0 vertices, 1 faces, 2 edges, 3 creases, 4 overrides
    int32_t ActiveIndex = -1;
};
