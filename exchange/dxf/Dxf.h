#pragma once
// One DXF drawing held in memory: header, tables, blocks, model-space entities and the
// drawing order of its SORTENTSTABLE objects, with the loader that fills it from a file.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "core/Barva.h"

class QObject;
#include "exchange/dxf/DxfVektory.h"

class tDxf;
class tDxfReader;
class tDxfZdroj;
class tDxfBlocks;
class tDxfEntity;
class tDxfLimits;
class tDxfLayers;
class tDxfStyles;
class tDxfLTypes;
class tDxfDimStyles;
class tDxfVPorts;
class tDxfAppIds;
class tDxfViews;
class tDxfUcss;
class tDxfBlockRecords;
class tDxfDictionaries;
class tDxfWriter;
class tDxfInternalReader;
class tDxfInternalWriter;
class tPlatno;
class TStream;

// Root of every part of a document.
class tDxfObject {
public:
    tDxfObject(tDxfObject *aParent, tDxf *aRootDxf);
    virtual ~tDxfObject() = default;
    tDxfObject(const tDxfObject &) = delete;
    tDxfObject &operator=(const tDxfObject &) = delete;

    // Takes one group-code pair while the object is read; the root takes group 5 as handle.
    virtual void ProcessValue(tDxfReader &r);
    // Writes the object as DXF; the root writes the handle and the owner's handle.
    virtual void Save(tDxfWriter &w) const;
    // Resolves block references after loading.
    virtual void ConnectBlocks(tDxfBlocks *Blocks) {}

    tDxfObject *Parent = nullptr;
    tDxf *RootDxf = nullptr;
    uint64_t Handle = 0;
};

enum class tDxfVersion { DxfR09, DxfR10, DxfR12, DxfR13, DxfR14, Dxf2000, Dxf2004, Dxf2007, Dxf2010, Dxf2013, Dxf2018 };

class tDxfHeader : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void ProcessValue(tDxfReader &r) override;
    void SetAcadVer(const QString &aVer);
    void SetDxfVersion(tDxfVersion aVer);

    QString fAcadVer;
    QString fAcadName;
    tDxfVersion fDxfVersion = tDxfVersion::DxfR09;
    bool fUseUtf8 = false;
    // The code page of 8-bit strings that $DWGCODEPAGE names when it is not 1250; 0 for 1250.
    int fKodovaStranka = 0;
    // The $DWGCODEPAGE value when it names a page we cannot read (its strings are then read
    // as Windows-1250); empty otherwise.
    QString fNeznamaStranka;
    double AngBase = 0;
    int16_t AngDir = 0;
};

class tDxfSortEntsTable;

// A list of entities; the model space and every block own theirs, drawing-order lists don't.
class tDxfEntities : public tDxfObject {
public:
    tDxfEntities(tDxfObject *aParent, tDxf *aRootDxf, bool aOwnsObjects);
    ~tDxfEntities() override;

    void Add(tDxfEntity *e) { fList.push_back(e); }
    void Clear();
    int Count() const { return static_cast<int>(fList.size()); }
    // Raises the program's error for an index outside the list.
    tDxfEntity *GetItem(int i) const;
    void CopyFrom(const tDxfEntities &aSource);
    void ConnectBlocks(tDxfBlocks *Blocks) override;
    virtual void MarkUsedBlocks();
    void SpocitejEntityVHladinach();
    void RemovePaperSpaceEntities();
    virtual void RemoveHiddenEntities_2D();
    void Sort(const tDxfSortEntsTable *aSortTable);
    // Removes the entity from the list without freeing it.
    void Extract(tDxfEntity *e);
    void Save(tDxfWriter &w) const override;
    void InternalRead(tDxfInternalReader &r);
    void InternalWrite(tDxfInternalWriter &w) const;

    const std::vector<tDxfEntity *> &Items() const { return fList; }

private:
    std::vector<tDxfEntity *> fList;
    bool fOwnsObjects;
};

class tDxfBlock : public tDxfObject {
public:
    tDxfBlock(tDxfObject *aParent, tDxf *aRootDxf);
    ~tDxfBlock() override;
    void ProcessValue(tDxfReader &r) override;
    void ConnectBlocks(tDxfBlocks *Blocks) override;
    virtual void MarkUsedBlocks();
    // Every entity's extents under the matrix; nothing without a limits object.
    void GetLimits(tDxfLimits *Limits, tDxfMatrixp Matrix) const;
    tDxfEntities *GetEntitiesSorted();
    void InternalRead(tDxfInternalReader &r);
    void InternalWrite(tDxfInternalWriter &w) const;

    std::unique_ptr<tDxfEntities> fEntitiesSorted;
    QString Name;
    tDxfVector Base;
    std::unique_ptr<tDxfEntities> Entities;
    QString XRef;
    bool IsUsed = false;
    uint64_t HandleEndBlk = 0;
    // Adds the block's entities to their layers' counts, nested references' blocks too, once
    // for each reference that inserts it. What the block adds is worked out at its first
    // reference and kept; a block reached again while it is being worked out (one that
    // inserts itself) adds nothing more.
    void ZapocitejDoHladin();
    // Forgets what the block adds, before the layers are counted anew.
    void ZapomenPoctyVHladinach();

private:
    enum class tStavPoctu : uint8_t { Nespocitano, Pocita, Spocitano };
    tStavPoctu fStavPoctu = tStavPoctu::Nespocitano;
    std::vector<std::pair<tDxfLayer *, int64_t>> fPoctyVHladinach;
};

class tDxfBlocks : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    ~tDxfBlocks() override;
    void Add(tDxfBlock *b) { fList.emplace_back(b); }
    void Clear() { fList.clear(); }
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfBlock *GetItem(int i) const { return fList.at(i).get(); }
    // Index of the block of that name, case included; -1 when none.
    int GetBlockNr(const QString &aName) const;
    void ConnectBlocks(tDxfBlocks *Blocks) override;
    void ClearIsUsedFlag();
    virtual void RemoveUnusedBlocks();
    void CreateStandardBlocks();
    void InternalRead(tDxfInternalReader &r);
    void InternalWrite(tDxfInternalWriter &w) const;

private:
    std::vector<std::unique_ptr<tDxfBlock>> fList;
};

// The drawing order of the SORTENTSTABLE objects: entity handle -> sort handle.
class tDxfSortEntsTable : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void ProcessValue(tDxfReader &r) override;
    void Clear();
    int Count() const { return fEntries.size(); }
    uint64_t GetSortHandle(uint64_t aHandle) const { return fEntries.value(aHandle, aHandle); }

    uint64_t fLastEntityHandle = 0;
    QHash<uint64_t, uint64_t> fEntries;
};

// Orders entities by their sort handles as unsigned 64-bit numbers.
class tDxfEntitySortTableComparer {
public:
    explicit tDxfEntitySortTableComparer(const tDxfSortEntsTable *aSortTable) : fSortTable(aSortTable) {}
    int Compare(const tDxfEntity *Left, const tDxfEntity *Right) const;
    // The handle an entity is ordered by: its sort handle, or its own without a table.
    uint64_t SortHandle(const tDxfEntity *e) const;

private:
    const tDxfSortEntsTable *fSortTable;
};

// Extents of points, optionally with their sums and every coordinate kept for medians.
class tDxfLimits {
public:
    explicit tDxfLimits(bool aUkladatDataProMedian = false);
    void Vynuluj();
    void PridejSouradnice(const tDxfVector &Bod, tDxfMatrixp Matrix);
    void PridejSouradnice(double BodX, double BodY, double BodZ, tDxfMatrixp Matrix);
    void PridejSouradnice2D(double BodX, double BodY, tDxfMatrixp Matrix);
    void VydelSouradnicePoctem();
    tDxfVector DejMedian() const;

    double x1() const { return fBod1.x; }
    double y1() const { return fBod1.y; }
    double z1() const { return fBod1.z; }
    double x2() const { return fBod2.x; }
    double y2() const { return fBod2.y; }
    double z2() const { return fBod2.z; }
    double SouradniceX() const { return fSouradniceSoucet.x; }
    double SouradniceY() const { return fSouradniceSoucet.y; }
    double SouradniceZ() const { return fSouradniceSoucet.z; }
    int32_t Pocet() const { return fPocet; }

private:
    tDxfVector fBod1, fBod2, fSouradniceSoucet;
    int32_t fPocet = 0;
    bool fUkladatDataProMedian;
    std::vector<double> fJednotliveSouradnice[3];
};

struct tDxfLimitsWithSum {
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    double xx = 0, yy = 0, zz = 0;
    double MedianX = 0, MedianY = 0, MedianZ = 0;
    void Clear() { *this = tDxfLimitsWithSum(); }
};

// Display parameters of an attached drawing: its placement in the plan and how it is shown.
class tDxfZobrazeni {
public:
    void Assign(const tDxfZobrazeni &o) { *this = o; }
    // The record of the project file; reading follows the read version.
    void Put(TStream &s) const;
    void Get(TStream &s);
    void InternalRead(tDxfInternalReader &r);
    void InternalWrite(tDxfInternalWriter &w) const;

    double PosunX = 0, PosunY = 0, PosunZ = 0; // shift, in the drawing's scaled units
    double Delitel = 1.0;                      // divisor from drawing units to metres
    double Rotace = 0;                         // degrees; positive turns clockwise
    bool Zobrazovat2D = true;
    bool Zobrazovat3D = false;
    bool PotlacitBarvy2D = false;     // draw every entity in Barva2DBgra
    bool PotlacitBarvy3D = false;
    TAlphaColor Barva2DBgra = Barva::PaletaBgra[7];
    TAlphaColor Barva3DBgra = 0xFF000000u;
    bool ZobrazitVPoprediVe2D = false;
    uint8_t MinTloustkaCary2D = 3;    // line width code of the drawing context
};

// The file of an attached drawing.
class tDxfFile {
public:
    void Put(TStream &s) const;
    void Get(TStream &s);
    QString Soubor;
    QString Komentar = QStringLiteral("Podklad ve formátu DXF");
};

// The reason a failed load gives the user: a standard exception's own text, or "nedostatek
// paměti" when the memory ran out.
QString DxfTextVyjimky(const std::exception &e);

class tDxf : public tDxfObject {
public:
    tDxf();
    ~tDxf() override;

    // Empties the tables, blocks, entities and drawing order; the header is kept.
    void Clear();
    // Reads a DXF file. Errors of opening and mapping the file propagate as they are; an
    // error while reading raises one message with the byte position and line.
    void LoadFromFile(const QString &aFile, QStringList *aNeznameEntity = nullptr, bool ObnovitViditelnostVrstev = false);
    // The same from bytes in memory.
    void LoadFromData(const QByteArray &aData, QStringList *aNeznameEntity = nullptr, bool ObnovitViditelnostVrstev = false);
    // Loads the attached file once, on first need; a load that failed is not retried.
    void NeedLoadedFile();
    uint64_t NewHandle() { return fHandSeed++; }
    virtual void MarkUsedBlocks();
    virtual void RemoveUnusedBlocks();
    tDxfEntities *GetEntitiesSorted();
    void GetLimits(tDxfLimitsWithSum &Limits);
    void GetLimitsWithSum(tDxfLimitsWithSum &Limits);
    void SetViewportsOrigin(double OriginX, double OriginY);
    void CreateStandardValues();
    // The pattern of every model-space hatch as PAT text ("*name,name", its lines, a blank line).
    void ExportAllHatches(QStringList &aDest);
    // Sets every layer's entity count anew from the model space (blocks once each).
    void SpocitejEntityVHladinach();

    // Writes the drawing as an ASCII DXF file of the version through the safe replace.
    void SaveToFile(const QString &aFile, tDxfVersion aDxfVersion) const;
    // The same into bytes.
    QByteArray SaveToData(tDxfVersion aDxfVersion) const;
    // The compact internal form (see DxfInternal.h).
    void InternalRead(tDxfInternalReader &r);
    void InternalWrite(tDxfInternalWriter &w) const;
    void InternalLoadFromFile(const QString &aFileName);
    void InternalLoadFromData(const QByteArray &aData, const QString &aFileName = {});
    void InternalSaveToFile(const QString &aFileName) const;

    // The record of an attached drawing in the project file: display parameters, file and
    // layer visibility. Get loads nothing.
    void Put(TStream &s) const;
    void Get(TStream &s);
    // The placement transform: p / Delitel - Posun, then turned by -Rotace degrees.
    tDxfMatrix CreateMatrix() const;
    // Draws the drawing in the plan (loading it on first need), placed by its display
    // parameters, turned by au (radians) and shifted by (ax, ay). Polls for input through
    // HandlePreruseni (none: never) and stops when there is some.
    void Zobraz(tPlatno *Kde, double ax, double ay, double au, QObject *HandlePreruseni, bool &Prerusil);
    // Draws the drawing into the current OpenGL context (the 3D views), placed by its
    // display parameters, the model-space entities in file order; polls for input as Zobraz.
    // The OpenGL enable and lighting state is as before afterwards, also after an error.
    void Zobraz_GL(tPlatno *Kde, QObject *HandlePreruseni, bool &Prerusil);

    bool Loaded() const { return fLoaded; }
    bool ErrorLoading() const { return fErrorLoading; }
    // Whether the last load ended before the file's end marker (a cut file): what was read
    // is kept and drawn, the user is told once.
    bool Neuplny() const { return fNeuplny; }
    QString ZpravaONeuplnosti() const;
    // The warning of a drawing whose 8-bit strings name a code page we cannot read; empty
    // when its strings are read as the drawing means them.
    QString ZpravaOKodoveStrance() const;
    // Everything the last load has to tell the user (a cut file, an unreadable code page,
    // numbers that are no numbers),
    // one message a line; empty for a drawing read whole and as meant.
    QString Varovani() const;
    // Tells the user once what Varovani holds (after the picture is painted).
    void OhlasNeuplnost();

    bool fLoaded = false;
    bool fErrorLoading = false;
    bool fNeuplny = false;
    bool fNedokoncenaSekce = false;
    bool fNeuplnostOhlasena = false; // the cut file's warning was shown
    int32_t fRadekKonce = 0;         // the line the cut file ends on
    int32_t fChybnychCisel = 0;      // decimal values that were no number, read as 0
    int32_t fRadekChybnehoCisla = 0; // the line of the first of them
    uint64_t fHandSeed = 1024;
    std::unique_ptr<tDxfEntities> fEntitiesSorted;
    std::unique_ptr<tDxfReader> Reader;
    std::unique_ptr<tDxfHeader> Header;
    std::unique_ptr<tDxfLTypes> LTypes;
    std::unique_ptr<tDxfLayers> Layers;
    std::unique_ptr<tDxfStyles> Styles;
    std::unique_ptr<tDxfViews> Views;
    std::unique_ptr<tDxfUcss> Ucss;
    std::unique_ptr<tDxfVPorts> VPorts;
    std::unique_ptr<tDxfAppIds> AppIds;
    std::unique_ptr<tDxfDimStyles> DimStyles;
    std::unique_ptr<tDxfBlockRecords> BlockRecords;
    std::unique_ptr<tDxfBlocks> Blocks;
    std::unique_ptr<tDxfEntities> Entities;
    std::unique_ptr<tDxfSortEntsTable> SortEntsTable;
    bool SortEntsTableInUse = false;
    std::unique_ptr<tDxfEntities> PaperSpace;
    std::unique_ptr<tDxfDictionaries> Dictionaries;
    std::unique_ptr<tDxfZobrazeni> pZobrazeni;
    std::unique_ptr<tDxfFile> pFile;
    QString pLastLayerVisibility;

    // Reads the drawing from bytes already opened (LoadFromFile and LoadFromData open them);
    // what an earlier reading left is cleared first.
    void Nacti(std::unique_ptr<tDxfZdroj> aZdroj, QStringList *aNeznameEntity = nullptr,
               bool ObnovitViditelnostVrstev = false);

private:
    void CtiSoubor();
    void CtiHlavicku();
    void CtiTabulky();
    void CtiBloky();
    void CtiEntity();
    void CtiObjekty();
    void PreskocSekci();
};
