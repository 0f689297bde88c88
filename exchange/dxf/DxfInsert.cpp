#include "exchange/dxf/DxfInsert.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "canvas/PlatnoDat.h"
#include "exchange/dxf/DxfReader.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// The blocks being measured on this thread, outermost first: extents of nested references
// stop where a block comes again or the nesting grows too deep.
thread_local std::vector<const tDxfBlock *> tMerenaBloky;

struct tVnoreniBloku {
    bool Povoleno;
    explicit tVnoreniBloku(const tDxfBlock *b) {
        Povoleno = tMerenaBloky.size() < size_t(tDxfInsert::kNejvetsiHloubka) &&
                   std::find(tMerenaBloky.begin(), tMerenaBloky.end(), b) == tMerenaBloky.end();
        if (Povoleno) tMerenaBloky.push_back(b);
    }
    ~tVnoreniBloku() {
        if (Povoleno) tMerenaBloky.pop_back();
    }
};

// Entities visited below one block reference of the model space: nesting that multiplies
// (a block of ten references to a block of ten references ...) ends at this budget instead
// of running for ever.
constexpr int64_t kNejviceVnorenychEntit = 1000000;
thread_local int64_t tVnorenychEntit = 0;

// Whether drawing the block under the display info would repeat a block being drawn or
// nest too deep.
bool JeCyklus(const tDxfDisplayInfo *aInfo, const tDxfBlock *b) {
    int hloubka = 0;
    for (const tDxfDisplayInfo *i = aInfo; i; i = i->ParentDxfDisplayInfo) {
        if (i->CurrentDxfInsert) {
            if (i->CurrentDxfInsert->Block == b) return true;
            if (++hloubka >= tDxfInsert::kNejvetsiHloubka) return true;
        }
    }
    return false;
}
} // namespace

tDxfInsert::tDxfInsert(tDxfObject *aParent, tDxf *aRootDxf)
    : tDxfEntity(aParent, aRootDxf), Attributes(std::make_unique<tDxfEntities>(this, aRootDxf, true)) {}

tDxfInsert::~tDxfInsert() = default;

void tDxfInsert::ProcessValue(tDxfReader &r) {
    const tDxfValue &v = r.Value();
    switch (r.GroupCode()) {
    case 0:
        if (v.Je("ATTRIB")) CtiAtributy(r);
        return;
    case 2: Name = v.AsString(); return;
    case 10: Point.x = v.AsDouble(); return;
    case 20: Point.y = v.AsDouble(); return;
    case 30: Point.z = v.AsDouble(); return;
    case 41: Scale.x = v.AsDouble(); return;
    case 42: Scale.y = v.AsDouble(); return;
    case 43: Scale.z = v.AsDouble(); return;
    case 50: Rotation = v.AsDouble(); return;
    case 70: ColumnCount = v.AsInteger(); return;
    case 71: RowCount = v.AsInteger(); return;
    case 44: ColumnSpacing = v.AsDouble(); return;
    case 45: RowSpacing = v.AsDouble(); return;
    default: tDxfEntity::ProcessValue(r);
    }
}

void tDxfInsert::CtiAtributy(tDxfReader &r) {
    // The current pair is (0, "ATTRIB"). Attributes follow until SEQEND; any other entity
    // ends them (a file without its SEQEND) and is left to the loader.
    while (!r.Eof() && r.GroupCode() == 0 && r.Value().Je("ATTRIB")) {
        std::unique_ptr<tDxfEntity> a(r.CreateEntity(Attributes.get()));
        bool precteno = false;
        try {
            r.ReadWholeObject(*a);
            precteno = true;
        } catch (const std::bad_alloc &) {
            throw; // memory that ran out ends the load, which says so
        } catch (const std::exception &) {
            // An attribute that cannot be read is dropped; the rest are still read.
        }
        if (precteno) Attributes->Add(a.release());
        r.ReadNextValue();
        while (!r.Eof() && r.GroupCode() != 0) r.ReadNextValue();
    }
    if (r.Eof() || r.GroupCode() != 0 || !r.Value().Je("SEQEND")) return;
    do r.ReadNextValue();
    while (r.GroupCode() != 0 && !r.Eof());
}

void tDxfInsert::ConnectBlocks(tDxfBlocks *Blocks) {
    const int i = Blocks ? Blocks->GetBlockNr(Name) : -1;
    Block = i >= 0 ? Blocks->GetItem(i) : nullptr;
}

void tDxfInsert::MarkUsedBlocks() {
    if (Block && !Block->IsUsed) {
        Block->IsUsed = true;
        Block->MarkUsedBlocks();
    }
    Attributes->MarkUsedBlocks();
}

tDxfMatrix tDxfInsert::MaticeUmisteni(tDxfMatrixp aMatrix) const { return MaticeKopie(aMatrix, 0, 0); }

int64_t tDxfInsert::PocetKopii() const {
    if (ColumnCount < 1 || RowCount < 1 || ColumnCount > kNejvicSloupcu || RowCount > kNejvicSloupcu) return 0;
    if (!std::isfinite(ColumnSpacing) || !std::isfinite(RowSpacing)) return 0;
    return int64_t(ColumnCount) * RowCount;
}

void tDxfInsert::CastiUmisteni(tDxfMatrixp aMatrix, tDxfMatrix &pred, tDxfMatrix &po) const {
    pred = DxfMaticeJednotkova();
    if (Block) pred = DxfNasobMatice(pred, DxfMaticePosunu(-Block->Base.x, -Block->Base.y, -Block->Base.z));
    pred = DxfNasobMatice(pred, DxfMaticeMeritka(Scale.x, Scale.y, Scale.z));
    po = DxfNasobMatice(DxfMaticeRotaceZ(Rotation * kPi / 180), DxfMaticePosunu(Point.x, Point.y, Point.z));
    tDxfMatrix ocs;
    GetExtrudedMatrix(aMatrix, ocs);
    po = DxfNasobMatice(po, ocs);
}

tDxfMatrix tDxfInsert::MaticeKopie(const tDxfMatrix &pred, const tDxfMatrix &po, int i, int j) const {
    if (i == 0 && j == 0) return DxfNasobMatice(pred, po);
    return DxfNasobMatice(DxfNasobMatice(pred, DxfMaticePosunu(i * ColumnSpacing, j * RowSpacing, 0)), po);
}

tDxfMatrix tDxfInsert::MaticeKopie(tDxfMatrixp aMatrix, int i, int j) const {
    tDxfMatrix pred, po;
    CastiUmisteni(aMatrix, pred, po);
    return MaticeKopie(pred, po, i, j);
}

void tDxfInsert::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits || !Block) return;
    const int64_t kopii = PocetKopii();
    if (kopii == 0) return;
    const tVnoreniBloku vnoreni(Block);
    if (!vnoreni.Povoleno) return;
    if (tMerenaBloky.size() == 1) tVnorenychEntit = 0;
    // The copies of an array are translates of one another, and every placement after them
    // is affine: the extreme point in any direction lies in one of the four corner copies.
    tDxfMatrix pred, po;
    CastiUmisteni(Matrix, pred, po);
    const int sloupce[2] = {0, ColumnCount - 1}, radky[2] = {0, RowCount - 1};
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            if ((a == 1 && sloupce[1] == 0) || (b == 1 && radky[1] == 0)) continue;
            tVnorenychEntit += std::max<int64_t>(1, Block->Entities->Count());
            if (tVnorenychEntit > kNejviceVnorenychEntit) return;
            const tDxfMatrix m = MaticeKopie(pred, po, sloupce[a], radky[b]);
            Block->GetLimits(Limits, &m);
        }
}

void tDxfInsert::ZapocitejDoHladiny() {
    tDxfEntity::ZapocitejDoHladiny();
    // The block's entities count once for every reference, as the underlay draws them.
    if (Block) Block->ZapocitejDoHladin();
}

bool tDxfInsert::ZapocitejKopii() const {
    tVnorenychEntit += std::max<int64_t>(1, Block->Entities->Count());
    return tVnorenychEntit <= kNejviceVnorenychEntit;
}

bool tDxfInsert::PripravVnoreni(const tDxfDisplayInfo *aInfo, tDxfDisplayInfo &info) const {
    if (!Block || PocetKopii() == 0 || JeCyklus(aInfo, Block)) return false;
    if (!aInfo || !aInfo->CurrentDxfInsert) tVnorenychEntit = 0;
    if (aInfo) info = *aInfo;
    info.ParentDxfDisplayInfo = aInfo;
    info.CurrentDxfInsert = const_cast<tDxfInsert *>(this);
    if (Layer && Layer->Name != QLatin1String("0")) info.Layer = Layer;
    info.Color = DejSkutecnouBarvu(aInfo);
    return true;
}

void tDxfInsert::Zobraz(const tDxfDisplayInfo *aInfo, tDxfMatrixp aMatrix, tPlatno *Kde) const {
    tDxfDisplayInfo info;
    if (!PripravVnoreni(aInfo, info)) return;
    tDxfEntities *entity = Block->GetEntitiesSorted();
    // Copies of an empty block draw nothing: they are not walked.
    if (entity->Count() > 0) {
        tDxfMatrix pred, po;
        CastiUmisteni(aMatrix, pred, po);
        for (int j = 0; j < RowCount; ++j)
            for (int i = 0; i < ColumnCount; ++i) {
                if (!ZapocitejKopii()) return;
                const tDxfMatrix m = MaticeKopie(pred, po, i, j);
                for (tDxfEntity *e : entity->Items()) e->Zobraz(&info, &m, Kde);
            }
    }
    for (tDxfEntity *a : Attributes->Items()) a->Zobraz(&info, aMatrix, Kde);
}

void tDxfInsert::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    tDxfDisplayInfo info;
    if (!PripravVnoreni(aInfo, info)) return;
    // The block's entities in stored order; attributes are plan labels and stay out of 3D.
    if (Block->Entities->Count() == 0) return;
    tDxfMatrix pred, po;
    CastiUmisteni(aMatrix, pred, po);
    for (int j = 0; j < RowCount; ++j)
        for (int i = 0; i < ColumnCount; ++i) {
            if (!ZapocitejKopii()) return;
            const tDxfMatrix m = MaticeKopie(pred, po, i, j);
            for (tDxfEntity *e : Block->Entities->Items()) e->Zobraz_GL(&info, Kde, &m);
        }
}
