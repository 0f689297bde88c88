#include "exchange/dxf/DxfInsert.h"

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

tDxfMatrix tDxfInsert::MaticeUmisteni(tDxfMatrixp aMatrix) const {
    tDxfMatrix m = DxfMaticeJednotkova();
    if (Block) m = DxfNasobMatice(m, DxfMaticePosunu(-Block->Base.x, -Block->Base.y, -Block->Base.z));
    m = DxfNasobMatice(m, DxfMaticeMeritka(Scale.x, Scale.y, Scale.z));
    m = DxfNasobMatice(m, DxfMaticeRotaceZ(Rotation * kPi / 180));
    m = DxfNasobMatice(m, DxfMaticePosunu(Point.x, Point.y, Point.z));
    tDxfMatrix ocs;
    GetExtrudedMatrix(aMatrix, ocs);
    return DxfNasobMatice(m, ocs);
}

void tDxfInsert::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits || Elevation != 0 || !Block) return;
    const tVnoreniBloku vnoreni(Block);
    if (!vnoreni.Povoleno) return;
    if (tMerenaBloky.size() == 1) tVnorenychEntit = 0;
    tVnorenychEntit += Block->Entities->Count();
    if (tVnorenychEntit > kNejviceVnorenychEntit) return;
    const tDxfMatrix m = MaticeUmisteni(Matrix);
    Block->GetLimits(Limits, &m);
}

void tDxfInsert::ZapocitejDoHladiny() {
    tDxfEntity::ZapocitejDoHladiny();
    // A block's entities count once, however many references insert it; this also ends a
    // block that inserts itself.
    if (Block && !Block->SpocitanoDoHladin) {
        Block->SpocitanoDoHladin = true;
        Block->Entities->SpocitejEntityVHladinach();
    }
}

bool tDxfInsert::PripravVnoreni(const tDxfDisplayInfo *aInfo, tDxfDisplayInfo &info) const {
    if (!Block || JeCyklus(aInfo, Block)) return false;
    if (!aInfo || !aInfo->CurrentDxfInsert) tVnorenychEntit = 0;
    tVnorenychEntit += Block->Entities->Count();
    if (tVnorenychEntit > kNejviceVnorenychEntit) return false;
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
    const tDxfMatrix m = MaticeUmisteni(aMatrix);
    for (tDxfEntity *e : Block->GetEntitiesSorted()->Items()) e->Zobraz(&info, &m, Kde);
    for (tDxfEntity *a : Attributes->Items()) a->Zobraz(&info, aMatrix, Kde);
}

void tDxfInsert::Zobraz_GL(const tDxfDisplayInfo *aInfo, tPlatno *Kde, tDxfMatrixp aMatrix) const {
    tDxfDisplayInfo info;
    if (!PripravVnoreni(aInfo, info)) return;
    const tDxfMatrix m = MaticeUmisteni(aMatrix);
    // The block's entities in stored order; attributes are plan labels and stay out of 3D.
    for (tDxfEntity *e : Block->Entities->Items()) e->Zobraz_GL(&info, Kde, &m);
}
