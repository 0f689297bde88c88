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

    // The placement of the copy in column i and row j of an array: the copies are spaced
    // along the block's own rotated axes, not scaled with it.
    tDxfMatrix MaticeKopie(tDxfMatrixp aMatrix, int i, int j) const;
    // Whether this reference is an array of more than one copy.
    bool JePole() const { return ColumnCount != 1 || RowCount != 1 || ColumnSpacing != 0 || RowSpacing != 0; }
    // The number of copies drawn: columns times rows, 0 when a count is below 1, a count is
    // above kNejvicSloupcu or a spacing is not finite (such an array draws nothing).
    int64_t PocetKopii() const;

    // Block references nest at most this deep; a block that inserts itself, directly or
    // through others, is cut where it comes again.
    static constexpr int kNejvetsiHloubka = 32;
    // The largest column or row count of an array (the file stores them in 16 bits). Every
    // copy counts at least one entity towards the budget of one reference of the model space
    // (a million entities), so neither an array nor arrays nested in arrays run unbounded.
    static constexpr int kNejvicSloupcu = 32767;

    QString Name;
    tDxfVector Point;
    tDxfVector Scale{1, 1, 1};
    double Rotation = 0; // degrees
    // An array of copies (groups 70, 71, 44, 45); 1 by 1 for a plain reference.
    int32_t ColumnCount = 1, RowCount = 1;
    double ColumnSpacing = 0, RowSpacing = 0;
    tDxfBlock *Block = nullptr;
    std::unique_ptr<tDxfEntities> Attributes;

private:
    void CtiAtributy(tDxfReader &r);
    // The display info below this reference; false when the block must not be drawn (none,
    // a cycle, too deep or too many nested entities).
    bool PripravVnoreni(const tDxfDisplayInfo *aInfo, tDxfDisplayInfo &info) const;
    // Counts one more copy of the block against the nesting budget; false once it is spent.
    bool ZapocitejKopii() const;
    // The placement split around an array's offset: the block's frame before it, the
    // rotation, insertion point and object coordinates after it.
    void CastiUmisteni(tDxfMatrixp aMatrix, tDxfMatrix &pred, tDxfMatrix &po) const;
    tDxfMatrix MaticeKopie(const tDxfMatrix &pred, const tDxfMatrix &po, int i, int j) const;
};
