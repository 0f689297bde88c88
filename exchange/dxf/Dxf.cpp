/*
 * Loads a DXF drawing from a file or from bytes into one tree of objects, then resolves its block
 * references, drops unused blocks and counts entities per layer. Nacti runs a load: CtiSoubor
 * finds the sections, and one method per section takes group-code pairs from the shared Reader and
 * hands them to the object being filled. A method that reads one pair too many returns it with
 * Back, and a section reader stops with ENDSEC as the current pair or at the end of input. Extents
 * and drawing order are worked out later, on request.
 */
#include "exchange/dxf/Dxf.h"

#include <algorithm>
#include <limits>
#include <new>

#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfKodoveStranky.h"
#include "exchange/dxf/DxfReader.h"
#include "exchange/dxf/DxfTables.h"
#include "core/SouborVDatech.h"

// ---------------------------------------------------------------------------------------
// tDxfObject

tDxfObject::tDxfObject(tDxfObject *aParent, tDxf *aRootDxf) : Parent(aParent), RootDxf(aRootDxf) {
    // The document itself passes a null root, because its fHandSeed is not yet initialised while
    // this base is being built; its own Handle therefore stays 0. Other objects take the next
    // number here, and a group 5 pair read later replaces it.
    if (aRootDxf) Handle = aRootDxf->NewHandle();
}

void tDxfObject::ProcessValue(tDxfReader &r) {
    if (r.GroupCode() == 5) Handle = r.GetValueAsHandle();
}

// ---------------------------------------------------------------------------------------
// tDxfHeader

namespace {
struct tVerze {
    const char *kod;
    tDxfVersion verze;
    const char *jmeno;
};
// Searched both ways: SetAcadVer goes from code to version, SetDxfVersion from version to code, so
// each code and each version may stand here once. A new version also needs its place in the order
// of tDxfVersion, because the UTF-8 test compares with >=.
const tVerze kVerze[] = {
    {"AC1004", tDxfVersion::DxfR09, "AutoCAD R9"},       {"AC1006", tDxfVersion::DxfR10, "AutoCAD R10"},
    {"AC1009", tDxfVersion::DxfR12, "AutoCAD R11/12"},   {"AC1012", tDxfVersion::DxfR13, "AutoCAD R13"},
    {"AC1014", tDxfVersion::DxfR14, "AutoCAD R14"},      {"AC1015", tDxfVersion::Dxf2000, "AutoCAD 2000-2002"},
    {"AC1018", tDxfVersion::Dxf2004, "AutoCAD 2004-2006"}, {"AC1021", tDxfVersion::Dxf2007, "AutoCAD 2007-2009"},
    {"AC1024", tDxfVersion::Dxf2010, "AutoCAD 2010-2012"}, {"AC1027", tDxfVersion::Dxf2013, "AutoCAD 2013-2017"},
    {"AC1032", tDxfVersion::Dxf2018, "AutoCAD 2018-2019"},
};
} // namespace

void tDxfHeader::ProcessValue(tDxfReader &r) {
    tDxfObject::ProcessValue(r);
    if (r.GroupCode() != 9) return;
    const tDxfValue &v = r.Value();
    // Holds the group code under which the variable's value must follow: after the pair 9/$ACADVER
    // comes 1/AC1027, for example. A variable not listed here is left at once; its value then
    // arrives in a later call as an ordinary pair and is passed over by the test for group 9.
    int ocekavany = 0;
    if (v.Je("$ACADVER")) ocekavany = 1;
    else if (v.Je("$DWGCODEPAGE")) ocekavany = 3;
    else if (v.Je("$ANGDIR")) ocekavany = 70;
    else if (v.Je("$ANGBASE")) ocekavany = 50;
    else return;
    r.ReadNextValue();
    if (r.GroupCode() != ocekavany) {
        // Not the value of the variable (a damaged header): leave the pair for the loader,
        // which may be the end of the section.
        r.Back();
        return;
    }
    tDxfObject::ProcessValue(r);
    if (ocekavany == 1) SetAcadVer(r.Value().AsString());
    else if (ocekavany == 3) {
        const QString stranka = r.Value().AsString();
        fKodovaStranka = DxfKodovaStranka(stranka);
        // Kept only for a page that cannot be read, since ZpravaOKodoveStrance takes a non-empty
        // name as the reason to warn.
        fNeznamaStranka = DxfCitelnaKodovaStranka(stranka) ? QString() : stranka.trimmed();
    }
    else if (ocekavany == 70) AngDir = static_cast<int16_t>(r.Value().AsInteger());
    else AngBase = r.Value().AsDouble();
}

// An exact match in kVerze sets version and name. An unknown code is placed by string comparison:
// "AC1003" sorts before "AC1004" and is treated as DxfR12 with 8-bit strings, while "AC1040" is
// treated as Dxf2018 with UTF-8. The unknown code itself then serves as the name.
void tDxfHeader::SetAcadVer(const QString &aVer) {
    fAcadVer = aVer;
    bool nalezen = false;
    for (const tVerze &v : kVerze)
        if (aVer == QLatin1String(v.kod)) {
            fDxfVersion = v.verze;
            fAcadName = QString::fromLatin1(v.jmeno);
            nalezen = true;
            break;
        }
    if (!nalezen) {
        fDxfVersion = aVer < QLatin1String("AC1004") ? tDxfVersion::DxfR12 : tDxfVersion::Dxf2018;
        fAcadName = aVer;
    }
    fUseUtf8 = fDxfVersion >= tDxfVersion::Dxf2007;
}

void tDxfHeader::SetDxfVersion(tDxfVersion aVer) {
    fDxfVersion = aVer;
    fUseUtf8 = aVer >= tDxfVersion::Dxf2007;
    for (const tVerze &v : kVerze)
        if (v.verze == aVer) {
            fAcadVer = QString::fromLatin1(v.kod);
            fAcadName = QString::fromLatin1(v.jmeno);
        }
}

// ---------------------------------------------------------------------------------------
// tDxfEntities

tDxfEntities::tDxfEntities(tDxfObject *aParent, tDxf *aRootDxf, bool aOwnsObjects)
    : tDxfObject(aParent, aRootDxf), fOwnsObjects(aOwnsObjects) {}

tDxfEntities::~tDxfEntities() { Clear(); }

// An owning list frees its entities; a drawing-order list only forgets its pointers. The
// destructor relies on this too, so fOwnsObjects decides whether an entity is freed once or twice.
void tDxfEntities::Clear() {
    if (fOwnsObjects)
        for (tDxfEntity *e : fList) delete e;
    fList.clear();
}

tDxfEntity *tDxfEntities::GetItem(int i) const {
    if (i < 0 || i >= Count())
        throw ExHortana(QStringLiteral("Index seznamu je mimo rozsah (%1).").arg(i));
    return fList[static_cast<size_t>(i)];
}

// Appends the pointers, not copies of the entities. The receiving list must not own its objects,
// or both lists would free the same entities; SerazeneEntity creates its list that way.
void tDxfEntities::CopyFrom(const tDxfEntities &aSource) {
    fList.insert(fList.end(), aSource.fList.begin(), aSource.fList.end());
}

// After this the list no longer frees the entity, so the caller is responsible for it. A pointer
// that is not in the list changes nothing.
void tDxfEntities::Extract(tDxfEntity *e) {
    auto it = std::find(fList.begin(), fList.end(), e);
    if (it != fList.end()) fList.erase(it);
}

void tDxfEntities::ConnectBlocks(tDxfBlocks *Blocks) {
    for (tDxfEntity *e : fList) e->ConnectBlocks(Blocks);
}

void tDxfEntities::MarkUsedBlocks() {
    for (tDxfEntity *e : fList) e->MarkUsedBlocks();
}

void tDxfEntities::SpocitejEntityVHladinach() {
    for (tDxfEntity *e : fList) e->ZapocitejDoHladiny();
}

void tDxfEntities::RemovePaperSpaceEntities() {
    // The predicate runs exactly once per element, so deleting inside it frees each entity once.
    // The stale pointers left behind the new end are erased below without being dereferenced.
    auto it = std::remove_if(fList.begin(), fList.end(), [this](tDxfEntity *e) {
        if (!e->PaperSpace) return false;
        if (fOwnsObjects) delete e;
        return true;
    });
    fList.erase(it, fList.end());
}

void tDxfEntities::RemoveHiddenEntities_2D() {
    auto it = std::remove_if(fList.begin(), fList.end(), [this](tDxfEntity *e) {
        if (e->IsVisible2D(nullptr)) return false;
        if (fOwnsObjects) delete e;
        return true;
    });
    fList.erase(it, fList.end());
}

// Entities missing from the table sort by their own handle. With handles 2A, 2B, 2C and the single
// entry 2A -> 2D, the keys are 2D, 2B, 2C and the order becomes 2B, 2C, 2A. Without a table the
// list keeps its order.
void tDxfEntities::Sort(const tDxfSortEntsTable *aSortTable) {
    if (!aSortTable) return;
    // Each entity's sort handle is looked up once, not twice per comparison; the sort sees
    // the same comparisons and so gives the same order.
    tDxfEntitySortTableComparer c(aSortTable);
    std::vector<std::pair<uint64_t, tDxfEntity *>> poradi;
    poradi.reserve(fList.size());
    for (tDxfEntity *e : fList) poradi.emplace_back(c.SortHandle(e), e);
    std::sort(poradi.begin(), poradi.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < poradi.size(); ++i) fList[i] = poradi[i].second;
}

uint64_t tDxfEntitySortTableComparer::SortHandle(const tDxfEntity *e) const {
    return fSortTable ? fSortTable->GetSortHandle(e->Handle) : e->Handle;
}

int tDxfEntitySortTableComparer::Compare(const tDxfEntity *Left, const tDxfEntity *Right) const {
    const uint64_t l = SortHandle(Left), r = SortHandle(Right);
    // Compared rather than subtracted: the difference of two unsigned 64-bit handles would wrap
    // around and would not fit an int.
    return l < r ? -1 : (l > r ? 1 : 0);
}

// ---------------------------------------------------------------------------------------
// tDxfBlock, tDxfBlocks

tDxfBlock::tDxfBlock(tDxfObject *aParent, tDxf *aRootDxf) : tDxfObject(aParent, aRootDxf) {
    Entities = std::make_unique<tDxfEntities>(this, aRootDxf, true);
    HandleEndBlk = aRootDxf ? aRootDxf->NewHandle() : 0;
}

tDxfBlock::~tDxfBlock() {
    // The sorted list only points at entities owned by Entities, so it goes first.
    fEntitiesSorted.reset();
    Entities.reset();
}

// Takes one pair of the block. Group 0 starts an entity, which is read whole here; the other codes
// fill the block's own fields. Groups 2 and 3 both set Name, so the one read later wins.
void tDxfBlock::ProcessValue(tDxfReader &r) {
    switch (r.GroupCode()) {
    case 0: {
        if (r.Value().Je("ENDBLK")) return;
        tDxfEntity *e = r.CreateEntity(Entities.get());
        if (e) {
            try {
                r.ReadWholeObject(*e);
                Entities->Add(e);
            } catch (const std::bad_alloc &) {
                // Until Add succeeds the entity belongs to this method, so both handlers must free
                // it. Lack of memory ends the load; any other standard exception costs only this
                // entity.
                delete e;
                throw;
            } catch (const std::exception &) {
                delete e;
            }
        } else {
            // An entity of an unknown kind is skipped up to the next group 0 pair. That pair is
            // given back, because it starts the next entity or ends the block and the loop in
            // CtiBloky has to see it.
            do r.ReadNextValue();
            while (r.GroupCode() != 0 && !r.Eof());
            if (r.GroupCode() == 0) r.Back();
        }
        return;
    }
    case 1: XRef = r.Value().AsString(); return;
    case 2:
    case 3: Name = r.Value().AsString(); return;
    case 10: Base.x = r.Value().AsDouble(); return;
    case 20: Base.y = r.Value().AsDouble(); return;
    case 30: Base.z = r.Value().AsDouble(); return;
    default: tDxfObject::ProcessValue(r);
    }
}

void tDxfBlock::ConnectBlocks(tDxfBlocks *Blocks) { Entities->ConnectBlocks(Blocks); }

void tDxfBlock::MarkUsedBlocks() {
    // An unused block does not pass the mark on, so blocks inserted only from it can be removed
    // together with it.
    if (IsUsed) Entities->MarkUsedBlocks();
}

void tDxfBlock::GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const {
    if (!Limits) return;
    for (tDxfEntity *e : Entities->Items()) e->GetLimits(Limits, Matrix);
}

namespace {
// The entities in the drawing order of the document's sort table, made once when the table
// is in use; otherwise (or when that fails) the list itself.
tDxfEntities *SerazeneEntity(std::unique_ptr<tDxfEntities> &serazene, tDxfEntities &entity, tDxfObject *vlastnik,
                             const tDxf *dxf) {
    // The sorted list is built at the first request and then reused. It does not follow later
    // changes of the entity list, so whoever frees or adds entities must drop it first, as
    // tDxf::Clear does for the model space.
    if (dxf && dxf->SortEntsTableInUse && !serazene) {
        try {
            // The null root means this helper list takes no handle from the document, and false
            // means it does not free the entities it shares.
            auto s = std::make_unique<tDxfEntities>(vlastnik, nullptr, false);
            s->CopyFrom(entity);
            s->Sort(dxf->SortEntsTable.get());
            serazene = std::move(s);
        } catch (const std::exception &) {
            // Sorting is not essential to showing the drawing: on failure the entities are
            // returned in file order, and the next call tries again.
            serazene.reset();
        }
    }
    return serazene ? serazene.get() : &entity;
}
} // namespace

tDxfEntities *tDxfBlock::GetEntitiesSorted() { return SerazeneEntity(fEntitiesSorted, *Entities, this, RootDxf); }

tDxfBlocks::~tDxfBlocks() = default;

int tDxfBlocks::GetBlockNr(const QString &aName) const {
    for (size_t i = 0; i < fList.size(); ++i)
        if (fList[i]->Name == aName) return static_cast<int>(i);
    return -1;
}

void tDxfBlocks::ConnectBlocks(tDxfBlocks *Blocks) {
    for (auto &b : fList) b->ConnectBlocks(Blocks);
}

void tDxfBlocks::ClearIsUsedFlag() {
    for (auto &b : fList) b->IsUsed = false;
}

void tDxfBlocks::RemoveUnusedBlocks() {
    // Runs from the end so that erasing shifts only blocks already examined. Erasing frees the
    // block, so the marks have to be set beforehand.
    for (size_t i = fList.size(); i-- > 0;)
        if (!fList[i]->IsUsed) fList.erase(fList.begin() + static_cast<std::ptrdiff_t>(i));
}

// Adds both blocks without looking for existing ones. If the names are already present, GetBlockNr
// goes on returning the earlier entries.
void tDxfBlocks::CreateStandardBlocks() {
    for (const char *n : {"*Paper_Space", "*Model_Space"}) {
        auto *b = new tDxfBlock(this, RootDxf);
        b->Name = QString::fromLatin1(n);
        Add(b);
    }
}

// ---------------------------------------------------------------------------------------
// tDxfSortEntsTable

void tDxfSortEntsTable::Clear() {
    fEntries.clear();
    fLastEntityHandle = 0;
}

// Entries come as a 331 pair with the entity handle followed by a 5 pair with its sort handle. A
// group 5 with no 331 waiting, such as the object's own handle at its start, is ignored. So 5/1F,
// 331/2A, 5/30 stores only 2A -> 30. A repeated entity handle replaces its earlier entry.
void tDxfSortEntsTable::ProcessValue(tDxfReader &r) {
    switch (r.GroupCode()) {
    case 331: fLastEntityHandle = r.GetValueAsHandle(); return;
    case 5: {
        const uint64_t h = r.GetValueAsHandle();
        if (h != 0 && fLastEntityHandle != 0) {
            fEntries.insert(fLastEntityHandle, h);
            // Used up, so that another group 5 cannot be paired with the same entity.
            fLastEntityHandle = 0;
        }
        return;
    }
    default: tDxfObject::ProcessValue(r);
    }
}

// ---------------------------------------------------------------------------------------
// tDxfLimits

tDxfLimits::tDxfLimits(bool aUkladatDataProMedian) : fUkladatDataProMedian(aUkladatDataProMedian) { Vynuluj(); }

// The box starts inside out, so the first point replaces both corners. While no point has been
// added, x1 is 1e20 and x2 is -1e20; Pocet tells an empty box from a real one.
void tDxfLimits::Vynuluj() {
    fBod1 = {1e20, 1e20, 1e20};
    fBod2 = {-1e20, -1e20, -1e20};
    fSouradniceSoucet = {0, 0, 0};
    fPocet = 0;
    for (auto &l : fJednotliveSouradnice) l.clear();
}

void tDxfLimits::PridejSouradnice(const tDxfVector &Bod, tDxfMatrixp Matrix) {
    // The point is transformed before anything is recorded, so box, sum and medians all refer to
    // the same coordinates.
    const tDxfVector p = Matrix ? DxfTransformujBod(Bod, *Matrix) : Bod;
    fBod1.x = std::min(fBod1.x, p.x);
    fBod1.y = std::min(fBod1.y, p.y);
    fBod1.z = std::min(fBod1.z, p.z);
    fBod2.x = std::max(fBod2.x, p.x);
    fBod2.y = std::max(fBod2.y, p.y);
    fBod2.z = std::max(fBod2.z, p.z);
    fSouradniceSoucet.x += p.x;
    fSouradniceSoucet.y += p.y;
    fSouradniceSoucet.z += p.z;
    ++fPocet;
    if (fUkladatDataProMedian) {
        fJednotliveSouradnice[0].push_back(p.x);
        fJednotliveSouradnice[1].push_back(p.y);
        fJednotliveSouradnice[2].push_back(p.z);
    }
}

void tDxfLimits::PridejSouradnice(double BodX, double BodY, double BodZ, tDxfMatrixp Matrix) {
    PridejSouradnice(tDxfVector{BodX, BodY, BodZ}, Matrix);
}

void tDxfLimits::PridejSouradnice2D(double BodX, double BodY, tDxfMatrixp Matrix) {
    PridejSouradnice(tDxfVector{BodX, BodY, 0}, Matrix);
}

// Turns the sums into averages in place: x values 2, 4 and 9 give 15 / 3 = 5. The Souradnice
// getters return sums before this call and averages after it. The count becomes 1 so that a second
// call changes nothing; a point added afterwards would weigh as much as all the earlier ones
// together.
void tDxfLimits::VydelSouradnicePoctem() {
    if (fPocet == 0) return;
    fSouradniceSoucet.x /= fPocet;
    fSouradniceSoucet.y /= fPocet;
    fSouradniceSoucet.z /= fPocet;
    fPocet = 1;
}

// Each axis is handled separately, so the result need not be one of the points. For 1, 7, 3, 5 mid
// is (4 - 1) / 2 = 1, which selects 3. Zeros come back when coordinates were not kept or none were
// added.
tDxfVector tDxfLimits::DejMedian() const {
    double m[3] = {0, 0, 0};
    if (fUkladatDataProMedian)
        for (int k = 0; k < 3; ++k) {
            // A copy, because nth_element reorders its input and this method is const.
            std::vector<double> v = fJednotliveSouradnice[k];
            if (v.empty()) continue;
            // For an even count the lower of the two middle values.
            const size_t mid = (v.size() - 1) / 2;
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(mid), v.end());
            m[k] = v[mid];
        }
    return {m[0], m[1], m[2]};
}

// ---------------------------------------------------------------------------------------
// tDxf

tDxf::tDxf() : tDxfObject(nullptr, nullptr) {
    // The parts draw their handles from this document while they are built; the header is first
    // and gets 1024, the starting value of fHandSeed.
    Header = std::make_unique<tDxfHeader>(this, this);
    DimStyles = std::make_unique<tDxfDimStyles>(this, this);
    Layers = std::make_unique<tDxfLayers>(this, this);
    Styles = std::make_unique<tDxfStyles>(this, this);
    LTypes = std::make_unique<tDxfLTypes>(this, this);
    Views = std::make_unique<tDxfViews>(this, this);
    Ucss = std::make_unique<tDxfUcss>(this, this);
    BlockRecords = std::make_unique<tDxfBlockRecords>(this, this);
    VPorts = std::make_unique<tDxfVPorts>(this, this);
    AppIds = std::make_unique<tDxfAppIds>(this, this);
    Blocks = std::make_unique<tDxfBlocks>(this, this);
    Entities = std::make_unique<tDxfEntities>(this, this, true);
    SortEntsTable = std::make_unique<tDxfSortEntsTable>(this, this);
    PaperSpace = std::make_unique<tDxfEntities>(this, this, true);
    Dictionaries = std::make_unique<tDxfDictionaries>(this, this);
    pZobrazeni = std::make_unique<tDxfZobrazeni>();
    pFile = std::make_unique<tDxfFile>();
}

tDxf::~tDxf() {
    // Entities refer to layers and blocks: free them first.
    fEntitiesSorted.reset();
    Reader.reset();
    Entities.reset();
    PaperSpace.reset();
    Blocks.reset();
}

void tDxf::Clear() {
    // Dropped before the entities it points at are freed.
    fEntitiesSorted.reset();
    Entities->Clear();
    PaperSpace->Clear();
    Blocks->Clear();
    Layers->Clear();
    Styles->Clear();
    LTypes->Clear();
    DimStyles->Clear();
    VPorts->Clear();
    AppIds->Clear();
    Dictionaries->Clear();
    SortEntsTable->Clear();
    SortEntsTableInUse = false;
    fLoaded = false;
    fErrorLoading = false;
    fNeuplny = false;
    fChybnychCisel = 0;
    fRadekChybnehoCisla = 0;
}

void tDxf::LoadFromFile(const QString &aFile, QStringList *aNeznameEntity, bool ObnovitViditelnostVrstev) {
    Clear();
    fLoaded = false;
    // Set before the source is opened: if opening throws, Nacti is never entered, and the flag
    // already keeps NeedLoadedFile from trying again.
    fErrorLoading = true;
    Nacti(std::make_unique<tDxfZdroj>(aFile), aNeznameEntity, ObnovitViditelnostVrstev);
}

void tDxf::LoadFromData(const QByteArray &aData, QStringList *aNeznameEntity, bool ObnovitViditelnostVrstev) {
    Clear();
    fLoaded = false;
    fErrorLoading = true;
    Nacti(std::make_unique<tDxfZdroj>(aData), aNeznameEntity, ObnovitViditelnostVrstev);
}

void tDxf::Nacti(std::unique_ptr<tDxfZdroj> aZdroj, QStringList *aNeznameEntity, bool ObnovitViditelnostVrstev) {
    // Nacti can be called directly as well, so it sets up the same starting state as its two
    // callers.
    Clear();
    fLoaded = false;
    fErrorLoading = true;
    // The code page is the new file's own: a drawing read before named its own.
    Header->fKodovaStranka = 0;
    Header->fNeznamaStranka.clear();
    Reader = tDxfReader::Vytvor(std::move(aZdroj), this);
    QString chyba;
    bool selhalo = false;
    // A failure is only noted here, so that the part already read still goes through the steps
    // below; it is raised as ExDxf at the end.
    try {
        CtiSoubor();
    } catch (const ExHortana &e) {
        selhalo = true;
        chyba = e.Zprava();
    } catch (const std::exception &e) {
        selhalo = true;
        chyba = DxfTextVyjimky(e);
    }
    if (Reader->ZdrojZkracen()) {
        // Read past the file's new end as zeros: nothing of it is the drawing, none of it
        // is kept, and the drawing is not read again until the user asks.
        Reader.reset();
        Clear();
        fErrorLoading = true;
        throw ExDxf(QStringLiteral("Soubor změnil jiný program během načítání (byl zkrácen), podklad nebyl načten."));
    }
    // Position, line, last pair and number errors are fetched now because Reader is released
    // before the error message is put together.
    const int64_t pozice = Reader->Position();
    const int32_t radek = Reader->GetCurrentLine();
    // A whole file ends with its marker after the last section's end; anything else was cut.
    fNeuplny = !selhalo && (fNedokoncenaSekce || Reader->GroupCode() != 0 || !Reader->Value().Je("EOF"));
    fRadekKonce = radek;
    fChybnychCisel = Reader->ChybnychCisel();
    fRadekChybnehoCisla = Reader->RadekChybnehoCisla();
    // A new load may warn again, even if the warning of the previous one was shown.
    fNeuplnostOhlasena = false;

    // What was read is put in order whether the reading finished or not.
    if (aNeznameEntity) *aNeznameEntity = Reader->UnknownEntities();
    Reader.reset();
    // The order matters. Paper-space entities go first, so they neither mark blocks as used nor
    // count in the layers. References are connected before the marks are set, marks are set before
    // unused blocks are freed, and the layers are counted over what remains.
    Entities->RemovePaperSpaceEntities();
    Entities->ConnectBlocks(Blocks.get());
    Blocks->ConnectBlocks(Blocks.get());
    Layers->PrepareColor2();
    MarkUsedBlocks();
    Blocks->RemoveUnusedBlocks();
    SpocitejEntityVHladinach();

    if (selhalo)
        throw ExDxf(QStringLiteral("Při načítání DXF došlo k chybě (%1). Pozice ve vstupním souboru: %2 B, řádek %3.")
                        .arg(chyba)
                        .arg(pozice)
                        .arg(radek));
    // Reached only after a complete pass without an error. After a failure fLoaded stays false and
    // fErrorLoading true, although the part that was read remains in the lists.
    fLoaded = true;
    fErrorLoading = false;
    if (ObnovitViditelnostVrstev) Layers->UseVisibilityString(pLastLayerVisibility);
}

QString DxfTextVyjimky(const std::exception &e) {
    // The library's own text ("std::bad_alloc") tells the user nothing.
    if (dynamic_cast<const std::bad_alloc *>(&e)) return QStringLiteral("nedostatek paměti");
    return QString::fromLocal8Bit(e.what());
}

void tDxf::NeedLoadedFile() {
    // A failed load counts as done. Clear resets both flags, so the next call after it loads the
    // file again.
    if (fLoaded || fErrorLoading) return;
    try {
        LoadFromFile(SouborVDatech(pFile->Soubor), nullptr, true);
    } catch (const ExHortana &e) {
        // The load is not tried again (fErrorLoading stays set): the error is told once.
        fErrorLoading = true;
        throw ExDxf(QStringLiteral("%1: %2").arg(QStringLiteral("Chyba při otevírání souboru ve formátu DXF"), e.Zprava()));
    } catch (const std::exception &e) {
        // Memory running out on a huge drawing is told like any other failed load, not left
        // to escape the paint that asked for the drawing.
        fErrorLoading = true;
        throw ExDxf(QStringLiteral("%1: %2").arg(QStringLiteral("Chyba při otevírání souboru ve formátu DXF"),
                                                 DxfTextVyjimky(e)));
    }
}

namespace {
// Both parts are tested, since the text ENDSEC under another group code is ordinary data.
inline bool JeKonecSekce(const tDxfReader &r) { return r.GroupCode() == 0 && r.Value().Je("ENDSEC"); }
} // namespace

QString tDxf::ZpravaONeuplnosti() const {
    return QStringLiteral("Výkres DXF je neúplný: soubor končí před svým koncem (řádek %1). Načtená část se zobrazí.")
        .arg(fRadekKonce);
}

QString tDxf::ZpravaOKodoveStrance() const {
    // A drawing read as UTF-8 does not use the named code page, so an unknown name there is no
    // reason to warn.
    if (!Header || Header->fUseUtf8 || Header->fNeznamaStranka.isEmpty()) return {};
    return QStringLiteral("Výkres DXF má texty v kódové stránce %1, kterou program neumí přečíst; texty a názvy "
                          "hladin se čtou v kódové stránce Windows-1250 a mohou být zkomolené.")
        .arg(Header->fNeznamaStranka);
}

// Collects the warnings that apply, one per line; an empty string means there is nothing to tell.
QString tDxf::Varovani() const {
    QStringList v;
    if (fNeuplny) v << ZpravaONeuplnosti();
    // A coordinate that is no number would otherwise draw its shape to the origin unseen.
    if (fChybnychCisel > 0)
        v << QStringLiteral("Výkres DXF obsahuje chybně zapsaná čísla (%1, první na řádku %2); čtou se jako 0, takže tvary, "
                            "které je používají, se zobrazí zkresleně.")
                 .arg(fChybnychCisel)
                 .arg(fRadekChybnehoCisla);
    const QString stranka = ZpravaOKodoveStrance();
    if (!stranka.isEmpty()) v << stranka;
    return v.join(u'\n');
}

void tDxf::CtiSoubor() {
    tDxfReader &r = *Reader;
    fNedokoncenaSekce = false;
    while (!r.Eof()) {
        r.ReadNextValue();
        if (r.GroupCode() != 0 || !r.Value().Je("SECTION")) continue;
        r.ReadNextValue();
        if (r.GroupCode() != 2) {
            // SECTION without a name: the pair is given back, as it may itself be the start of the
            // next section.
            r.Back();
            continue;
        }
        const tDxfValue &v = r.Value();
        if (v.Je("HEADER")) CtiHlavicku();
        else if (v.Je("TABLES")) CtiTabulky();
        else if (v.Je("BLOCKS")) CtiBloky();
        else if (v.Je("ENTITIES")) CtiEntity();
        else if (v.Je("OBJECTS")) CtiObjekty();
        else PreskocSekci();
        // Whichever method ran, the current pair must now be ENDSEC; otherwise the input ended
        // inside the section. The flag is not cleared by later sections, and Nacti uses it to
        // report the drawing as incomplete.
        if (!JeKonecSekce(r)) fNedokoncenaSekce = true;
    }
}

void tDxf::PreskocSekci() {
    tDxfReader &r = *Reader;
    while (!r.Eof()) {
        r.ReadNextValue();
        if (JeKonecSekce(r)) return;
    }
}

void tDxf::CtiHlavicku() {
    tDxfReader &r = *Reader;
    while (!r.Eof()) {
        r.ReadNextValue();
        if (JeKonecSekce(r)) return;
        // The header may read the value that follows a variable name. If it finds an unexpected
        // pair it gives it back, so this loop still notices an ENDSEC there.
        Header->ProcessValue(r);
    }
}

// The outer loop looks for TABLE and its name, the inner one reads the records up to ENDTAB. A
// table of another kind is walked through in the same way, but creates no objects.
void tDxf::CtiTabulky() {
    tDxfReader &r = *Reader;
    while (!r.Eof()) {
        r.ReadNextValue();
        if (JeKonecSekce(r)) return;
        if (r.GroupCode() != 0 || !r.Value().Je("TABLE")) continue;
        r.ReadNextValue();
        if (r.GroupCode() != 2) {
            r.Back();
            continue;
        }
        int druh = 0; // 1 layers, 2 styles, 3 line types, 0 a table the program does not read
        QByteArrayView jmenoObjektu;
        if (r.Value().Je("LAYER")) { druh = 1; jmenoObjektu = "LAYER"; }
        else if (r.Value().Je("STYLE")) { druh = 2; jmenoObjektu = "STYLE"; }
        else if (r.Value().Je("LTYPE")) { druh = 3; jmenoObjektu = "LTYPE"; }
        while (!r.Eof()) {
            r.ReadNextValue();
            if (r.GroupCode() != 0) continue;
            if (r.Value().Je("ENDTAB")) break;
            if (r.Value().Je("ENDSEC")) return; // a table without its end: the section ends here
            // Only records named like their table are read. The pairs of skipped records fall
            // through the group 0 test above.
            if (druh == 0 || !r.Value().Je(jmenoObjektu)) continue;
            std::unique_ptr<tDxfObject> o;
            switch (druh) {
            case 1: o = std::make_unique<tDxfLayer>(Layers.get(), this); break;
            case 2: o = std::make_unique<tDxfStyle>(Styles.get(), this); break;
            default: o = std::make_unique<tDxfLType>(LTypes.get(), this); break;
            }
            try {
                r.ReadWholeObject(*o);
            } catch (const std::bad_alloc &) {
                throw; // memory that ran out is no damaged object: the load ends and says so
            } catch (const std::exception &) {
                continue; // the object is left out; reading goes on
            }
            // The casts hold because druh has not changed since the object was created by the
            // switch above. release hands the object to its list, while a record that failed was
            // already freed by its unique_ptr.
            switch (druh) {
            case 1: Layers->Add(static_cast<tDxfLayer *>(o.release())); break;
            case 2: Styles->Add(static_cast<tDxfStyle *>(o.release())); break;
            default: LTypes->Add(static_cast<tDxfLType *>(o.release())); break;
            }
        }
    }
}

void tDxf::CtiBloky() {
    tDxfReader &r = *Reader;
    while (!r.Eof()) {
        r.ReadNextValue();
        if (JeKonecSekce(r)) return;
        if (r.GroupCode() != 0 || !r.Value().Je("BLOCK")) continue;
        auto b = std::make_unique<tDxfBlock>(Blocks.get(), this);
        while (!r.Eof()) {
            r.ReadNextValue();
            if (r.GroupCode() == 0 && r.Value().Je("ENDBLK")) break;
            if (JeKonecSekce(r)) {
                // Given back so that the outer loop reads ENDSEC again and returns with it as the
                // current pair. The block without its end is still added, as is one cut off by the
                // end of input.
                r.Back(); // the section ends with the block
                break;
            }
            b->ProcessValue(r);
        }
        Blocks->Add(b.release());
    }
}

void tDxf::CtiEntity() {
    tDxfReader &r = *Reader;
    while (!r.Eof()) {
        r.ReadNextValue();
        if (r.GroupCode() != 0) continue;
        if (r.Value().Je("ENDSEC")) return;
        tDxfEntity *e = r.CreateEntity(Entities.get());
        // The pairs of an unknown entity need no skipping of their own: the group 0 test above
        // passes over them.
        if (!e) continue;
        try {
            r.ReadWholeObject(*e);
        } catch (const std::bad_alloc &) {
            // A damaged entity is left out silently, but memory that ran out ends the load and
            // is told: the drawing would otherwise lack entities without a word.
            delete e;
            throw;
        } catch (const std::exception &) {
            delete e;
            continue;
        }
        Entities->Add(e);
    }
}

// Uses only the SORTENTSTABLE objects. Several of them are merged into the one table of the
// document, where a later entry for the same entity wins.
void tDxf::CtiObjekty() {
    tDxfReader &r = *Reader;
    while (!r.Eof()) {
        r.ReadNextValue();
        if (r.GroupCode() != 0) continue;
        if (r.Value().Je("ENDSEC")) return;
        if (!r.Value().Je("SORTENTSTABLE")) continue;
        // Set even if the object turns out to have no entries; the entities are then ordered by
        // their own handles.
        SortEntsTableInUse = true;
        while (!r.Eof()) {
            r.ReadNextValue();
            if (r.GroupCode() == 0) {
                // The group 0 pair belongs to the outer loop: it may be ENDSEC or another
                // SORTENTSTABLE.
                r.Back();
                break;
            }
            SortEntsTable->ProcessValue(r);
        }
    }
}

void tDxf::MarkUsedBlocks() { Entities->MarkUsedBlocks(); }

void tDxfBlock::ZapomenPoctyVHladinach() {
    fStavPoctu = tStavPoctu::Nespocitano;
    fPoctyVHladinach.clear();
}

void tDxfBlock::ZapocitejDoHladin() {
    // A block still being counted has been reached through itself; returning here ends the
    // recursion.
    if (fStavPoctu == tStavPoctu::Pocita || !Entities) return;
    tDxfLayers *vrstvy = RootDxf ? RootDxf->Layers.get() : nullptr;
    if (!vrstvy) return;
    if (fStavPoctu == tStavPoctu::Nespocitano) {
        // The block's entities count themselves into the layers once; the difference is what
        // every reference adds.
        fStavPoctu = tStavPoctu::Pocita;
        // Works by difference. With 10 entities in a layer and 3 of the block's in it, the count
        // goes from 10 to 13, the 3 is noted and the 10 restored; the loop at the end then adds 3.
        // A second reference adds the noted 3 without walking the entities again, giving 16.
        // References nested in the block count into the same layers meanwhile, so they are part of
        // the difference.
        std::vector<int64_t> predtim(size_t(vrstvy->Count()));
        for (int i = 0; i < vrstvy->Count(); ++i) predtim[size_t(i)] = vrstvy->GetItem(i)->PocetEntit;
        Entities->SpocitejEntityVHladinach();
        for (int i = 0; i < vrstvy->Count() && size_t(i) < predtim.size(); ++i) {
            tDxfLayer *l = vrstvy->GetItem(i);
            if (l->PocetEntit != predtim[size_t(i)]) fPoctyVHladinach.emplace_back(l, l->PocetEntit - predtim[size_t(i)]);
            l->PocetEntit = predtim[size_t(i)];
        }
        fStavPoctu = tStavPoctu::Spocitano;
    }
    // Blocks nested deep enough count past any number: the count stops at the largest.
    for (const auto &[l, n] : fPoctyVHladinach) {
        int64_t soucet = 0;
        l->PocetEntit = __builtin_add_overflow(l->PocetEntit, n, &soucet) ? std::numeric_limits<int64_t>::max() : soucet;
    }
}

void tDxf::SpocitejEntityVHladinach() {
    // Layers start from zero, and the blocks forget their noted differences before the walk;
    // otherwise the references would add numbers from the earlier count.
    Layers->VynulujPocetEntit();
    for (int i = 0; i < Blocks->Count(); ++i) Blocks->GetItem(i)->ZapomenPoctyVHladinach();
    Entities->SpocitejEntityVHladinach();
}

void tDxf::RemoveUnusedBlocks() { Blocks->RemoveUnusedBlocks(); }

tDxfEntities *tDxf::GetEntitiesSorted() { return SerazeneEntity(fEntitiesSorted, *Entities, this, this); }

namespace {
// The box of all entities; with sums also their average position and median.
void SectiLimity(const tDxfEntities &entity, tDxfLimitsWithSum &Limits, bool sSouctem) {
    Limits.Clear();
    // Coordinates are stored only when a median is wanted, which saves memory on large drawings.
    // The null matrix below leaves the extents in the coordinates of the drawing.
    tDxfLimits l(sSouctem);
    for (tDxfEntity *e : entity.Items()) e->GetLimits(&l, nullptr);
    Limits.x1 = l.x1();
    Limits.y1 = l.y1();
    Limits.z1 = l.z1();
    Limits.x2 = l.x2();
    Limits.y2 = l.y2();
    Limits.z2 = l.z2();
    // Without points the averages and medians stay at the zeros set by Clear, but the box copied
    // above is the inside-out one of an empty tDxfLimits.
    if (sSouctem && l.Pocet() > 0) {
        l.VydelSouradnicePoctem();
        Limits.xx = l.SouradniceX();
        Limits.yy = l.SouradniceY();
        Limits.zz = l.SouradniceZ();
        const tDxfVector m = l.DejMedian();
        Limits.MedianX = m.x;
        Limits.MedianY = m.y;
        Limits.MedianZ = m.z;
    }
}
} // namespace

void tDxf::GetLimits(tDxfLimitsWithSum &Limits) { SectiLimity(*Entities, Limits, false); }

void tDxf::GetLimitsWithSum(tDxfLimitsWithSum &Limits) { SectiLimity(*Entities, Limits, true); }

void tDxf::SetViewportsOrigin(double OriginX, double OriginY) {
    for (int i = 0; i < VPorts->Count(); ++i) VPorts->GetItem(i)->Center = {OriginX, OriginY};
}

void tDxf::CreateStandardValues() {
    VPorts->CreateStandardVPort();
    AppIds->CreateStandardAppId();
    Styles->CreateStandardStyle();
    LTypes->CreateStandardLTypes();
    DimStyles->CreateStandardStyle();
    Blocks->CreateStandardBlocks();
    Dictionaries->CreateStandardDictionaries();
}
