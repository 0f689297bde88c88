#pragma once
// A block reference: places a block of the drawing at a point with a scale and a rotation,
// with the attributes that follow it.
#include <memory>

#include "exchange/dxf/DxfEntity.h"

class tDxfInsert : public tDxfEntity {
public:
    tDxfInsert(tDxfObject *aParent, tDxf *aRootDxf);
    ~tDxfInsert() override;
    void ProcessValue(tDxfReader &r) override;
    void ConnectBlocks(tDxfBlocks *Blocks) override;
    void MarkUsedBlocks() override;
    int32_t GetInternalEntityType() const override { return 10; }
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const override;
    bool IsVisible2D(const tDxfDisplayInfo *) const override { return true; }
    bool IsVisible3D(const tDxfDisplayInfo *) const override { return true; }
    void ZapocitejDoHladiny() override;
    void Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const override;
    void Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const override;
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r) override;
    void InternalWrite(tDxfInternalWriter &w) const override;

    // The placement: minus the base point, scale, rotation, the insertion point, the object
    // coordinate system, then the caller's matrix.
    tDxfMatrix MaticeUmisteni(tDxfMatrixp aMatrix) const;

    // Block references nest at most this deep; a block that inserts itself, directly or
    // through others, is cut where it comes again.
    static constexpr int kNejvetsiHloubka = 32;

    QString Name;
    tDxfVector Point;
    tDxfVector Scale{1, 1, 1};
    double Rotation = 0; // degrees
    tDxfBlock *Block = nullptr;
    std::unique_ptr<tDxfEntities> Attributes;

private:
    void CtiAtributy(tDxfReader &r);
    // The display info below this reference; false when the block must not be drawn (none,
    // a cycle, too deep or too many nested entities).
    bool PripravVnoreni(const tDxfDisplayInfo *aInfo, tDxfDisplayInfo &info) const;
};
