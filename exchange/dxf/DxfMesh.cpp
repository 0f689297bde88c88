/*
 * Reads a MESH entity pair by pair, hands its faces to a caller and draws its edges in the plan.
 * ProcessValue works as a state machine: ActiveStage says which list the next numbers belong to,
 * ActiveIndex which place was filled last. Each count must therefore come ahead of its values.
 * ProjdiPlochy and Zobraz test the vertex indexes read from the file before using them.
 */
#include "exchange/dxf/DxfMesh.h"

#include "canvas/PlatnoDat.h"
#include "exchange/dxf/DxfReader.h"

namespace {
constexpr int64_t kBajtuNaPar = 4;
}

void tDxfMesh::ProcessValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    // The overrides of single faces and edges close the entity; their codes (92 a count of
    // properties, 62 a face's colour, 8 its layer ...) would otherwise wipe the vertices or
    // recolour the whole mesh. The program draws the mesh as its base cage, so they are read
    // past.
    if (ActiveStage == 4) return;
    switch (r.GroupCode()) {
    case 92:
        if (ActiveStage >= 1) return;  // a property count among overrides written without creases
        VertexCount = v.AsInteger();
        r.OverPocet(VertexCount, 2 * kBajtuNaPar);
        Vertices.assign(size_t(VertexCount), tDxfVector{});
        ActiveStage = 0;
        ActiveIndex = -1;
        return;
    case 10:
        // The index moves on even past the end, so a surplus vertex is dropped along with its 20
        // and 30 and does not overwrite the last one.
        ++ActiveIndex;
        if (ActiveIndex >= 0 && ActiveIndex < int32_t(Vertices.size())) Vertices[size_t(ActiveIndex)].x = v.AsDouble();
        return;
    case 20:
        if (ActiveIndex >= 0 && ActiveIndex < int32_t(Vertices.size())) Vertices[size_t(ActiveIndex)].y = v.AsDouble();
        return;
    case 30:
        if (ActiveIndex >= 0 && ActiveIndex < int32_t(Vertices.size())) Vertices[size_t(ActiveIndex)].z = v.AsDouble();
        return;
    case 93:
        // Counts the numbers in the list, not the faces: a single quad is stored as 4, 0, 1, 2, 3
        // and gives 5.
        FacesDataCount = v.AsInteger();
        r.OverPocet(FacesDataCount, kBajtuNaPar);
        FacesData.assign(size_t(FacesDataCount), 0);
        ActiveStage = 1;
        ActiveIndex = -1;
        return;
    case 94: {
        // An edge is two vertex indexes, so 6 edges make 12 numbers. Doubled in 64 bits, as a
        // large count would overflow 32 bits before OverPocet sees it.
        const int64_t n = int64_t(v.AsInteger()) * 2;
        r.OverPocet(n, kBajtuNaPar);
        EdgesDataCount = static_cast<int32_t>(n);
        EdgesData.assign(size_t(n), 0);
        ActiveStage = 2;
        ActiveIndex = -1;
        return;
    }
    case 95:
        ActiveStage = 3;
        ActiveIndex = -1;
        return;
    case 90: {
        // After the creases (95 and their 140 values) a 90 counts the overridden faces and
        // edges: what follows is overrides.
        if (ActiveStage == 3) {
            ActiveStage = 4;
            return;
        }
        std::vector<int32_t> *cil = ActiveStage == 1 ? &FacesData : (ActiveStage == 2 ? &EdgesData : nullptr);
        if (!cil) return;
        ++ActiveIndex;
        if (ActiveIndex >= 0 && ActiveIndex < int32_t(cil->size())) (*cil)[size_t(ActiveIndex)] = v.AsInteger();
        return;
    }
    default: tDxfEntity::ProcessValue(r);
    }
}

void tDxfMesh::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    for (const tDxfVector &p : Vertices) Limits->PridejSouradnice(p, Matrix);
}

void tDxfMesh::ProjdiPlochy(const std::function<void(const int32_t *, int)> &aPlocha) const {
    const int64_t posledni = int64_t(FacesData.size()) - 1;
    const int64_t pocetVrcholu = int64_t(Vertices.size());
    int64_t p = 0;
    while (p < posledni) {
        const int64_t n = FacesData[size_t(p)];
        // A face is its corner count followed by that many indexes. In 3,0,1,2,4,0,2,3,4 posledni
        // is 8, and the faces start at 0 and 4. A negative count must end the walk: -1 would make
        // the step below 0 and loop forever.
        if (n < 0 || p + n > posledni) break;
        const int32_t *rohy = FacesData.data() + p + 1;
        bool platna = true;
        for (int64_t k = 0; k < n; ++k)
            if (rohy[k] < 0 || rohy[k] >= pocetVrcholu) platna = false;
        if (platna && n > 0) aPlocha(rohy, int(n));
        p += n + 1;
    }
}

void tDxfMesh::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    if (!Kde->UniCanvas || !IsVisible2D(aInfo) || Vertices.size() < 2) return;
    _BARVA(Kde, aInfo);
    tUniCanvas &c = *Kde->UniCanvas;
    c.Brush.SetStyle(bsClear);
    const tDxfMatrix M = aMatrix ? *aMatrix : DxfMaticeJednotkova();
    std::vector<tDxfVector> b(Vertices.size());
    // Transformed once up front, since edges share vertices.
    for (size_t i = 0; i < Vertices.size(); ++i) b[i] = DxfTransformujBod(Vertices[i], M);
    const int32_t n = int32_t(b.size());
    for (size_t i = 0; i + 1 < EdgesData.size(); i += 2) {
        const int32_t u = EdgesData[i], w = EdgesData[i + 1];
        // A bad edge is skipped alone; the rest are still drawn.
        if (u < 0 || w < 0 || u >= n || w >= n) continue;
        c.Line(b[size_t(u)].x, b[size_t(u)].y, b[size_t(w)].x, b[size_t(w)].y);
    }
}
