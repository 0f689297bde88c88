#pragma once
// The table objects of a DXF document (layers, text styles, line types and the tables that
// exist for writing), and the colours of the AutoCAD Color Index.
#include <QHash>
#include <map>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"
#include "exchange/dxf/Dxf.h"

// The 256 colours of the colour index.
extern const TColor DxfAciBarvy[256];

// The true colour when there is one (0 or more), else the index colour of |Color| for 0 to
// 255, else yellow.
TColor DxfIndexNaBarvu(int Color, TColor ColorRgb);
// 0xRRGGBB as stored in a file <-> red in the lowest byte (the byte order of a BGRA value).
constexpr TColor DxfProhodRB(int32_t c) { return Barva::BgraNaColor(static_cast<TAlphaColor>(c)); }

class tDxfLayer : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void ProcessValue(tDxfReader &r) override;
    void PrepareColor2() { Color2 = DxfIndexNaBarvu(Color, ColorRgb); }
    // Characters that names of layers may not hold become "_"; cut to 31 characters.
    static QString NormalizeLayerName(const QString &aName);

    QString Name;
    int16_t Color = 7;      // negative: the layer is switched off
    TColor ColorRgb = -1;
    TColor Color2 = 0;
    bool IsFrozen = false;
    bool Visible2D = true;
    int16_t LineWeight = -3;
    int64_t PocetEntit = 0;
};

class tDxfLayers : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Add(tDxfLayer *l);
    void Clear();
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfLayer *GetItem(int i) const { return fList.at(i).get(); }
    // Index of the first layer of that name, letter case ignored; -1 when none.
    int GetLayerNr(const QString &aName) const;
    // The layer of that name; a missing one is appended, visible.
    tDxfLayer *DejNeboVytvor(const QString &aName);
    void CreateLayer0();
    void PrepareColor2();
    void VynulujPocetEntit();
    QString GetVisibilityString() const;
    void UseVisibilityString(const QString &aText);
    void SetVisibilityByName(const QString &aName, bool aVisible);
    void SetVisibilityForAll_2D(bool aVisible);
    void SetVisibilityForSelected_2D(const QStringList &aNames, bool aVisible);
    void RemoveHiddenLayers_2D();

private:
    void Preindexuj();
    void Indexuj(size_t i);
    // Layer i still bears the name it was indexed under. The index keeps that name, so the
    // string data stay shared until the layer's Name is given another text.
    bool JmenoBezZmeny(size_t i) const;
    std::vector<std::unique_ptr<tDxfLayer>> fList;
    QHash<QString, int> fIndex; // upper-cased name -> first index
    // Per layer: the name it was indexed under and that name upper-cased.
    std::vector<QString> fIndexovanaJmena, fIndexovaneKlice;
};

class tDxfStyle : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void ProcessValue(tDxfReader &r) override;
    // The font family that texts of this style are drawn with; found once and kept.
    QString GetFontName_Pouzit();

    QString fFontName_Pouzit;
    QString Name = QStringLiteral("Standard");
    QString FontFile;
    QString FontName = QStringLiteral("Arial");
    bool FontName_Nacteno = false;
    double Height = 0;
    double WidthFactor = 1.0;
    double ObliqueAngle = 0;
    bool Bold = false;
    bool Italic = false;
};

class tDxfStyles : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    // Stores the style under its upper-cased name, replacing one of the same name.
    void Add(tDxfStyle *s);
    void Clear() { fList.clear(); }
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfStyle *GetStyle(const QString &aName) const;
    tDxfStyle *GetStyleByParameters(const QString &aFontName, bool aBold, bool aItalic, bool aAllowToCreate);
    void CreateStandardStyle();
    const std::map<QString, std::unique_ptr<tDxfStyle>> &Items() const { return fList; }

private:
    std::map<QString, std::unique_ptr<tDxfStyle>> fList;
};

class tDxfLType : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void ProcessValue(tDxfReader &r) override;
    QString Name;
    QString Description;
};

class tDxfLTypes : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Add(tDxfLType *t);
    void Clear() { fList.clear(); }
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfLType *GetLType(const QString &aName) const;
    void CreateStandardLTypes();
    const std::map<QString, std::unique_ptr<tDxfLType>> &Items() const { return fList; }

private:
    std::map<QString, std::unique_ptr<tDxfLType>> fList;
};

class tDxfDimStyle : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void ProcessValue(tDxfReader &r) override;
    QString Name;
};

class tDxfDimStyles : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Add(tDxfDimStyle *s);
    void Clear() { fList.clear(); }
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfDimStyle *GetDimStyle(const QString &aName) const;
    void CreateStandardStyle();
    const std::map<QString, std::unique_ptr<tDxfDimStyle>> &Items() const { return fList; }

private:
    std::map<QString, std::unique_ptr<tDxfDimStyle>> fList;
};

class tDxfVPort : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name;
    tDxfVector2 LowerLeftCorner{0, 0};
    tDxfVector2 UpperRightCorner{1, 1};
    tDxfVector2 Center{0, 0};
};

class tDxfVPorts : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Add(tDxfVPort *v) { fList.emplace_back(v); }
    void Clear() { fList.clear(); }
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfVPort *GetItem(int i) const { return fList.at(i).get(); }
    void CreateStandardVPort();

private:
    std::vector<std::unique_ptr<tDxfVPort>> fList;
};

class tDxfAppId : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name;
};

class tDxfAppIds : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Add(tDxfAppId *a) { fList.emplace_back(a); }
    void Clear() { fList.clear(); }
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfAppId *GetItem(int i) const { return fList.at(i).get(); }
    void CreateStandardAppId();

private:
    std::vector<std::unique_ptr<tDxfAppId>> fList;
};

class tDxfDictionary : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    QString Name;
    uint64_t HandleOfEntryObject = 0;
};

class tDxfDictionaries : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Add(tDxfDictionary *d) { fList.emplace_back(d); }
    void Clear() { fList.clear(); }
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfDictionary *GetItem(int i) const { return fList.at(i).get(); }
    void CreateStandardDictionaries();

private:
    std::vector<std::unique_ptr<tDxfDictionary>> fList;
};

// Tables that only the writer fills.
class tDxfViews : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
};
class tDxfUcss : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
};
class tDxfBlockRecords : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
};

// Font lookup of text styles through the canvas's font data, so that DXF texts know the
// same faces as the rest of the program: whether a family is installed or stands for an
// installed face of the same metrics, and which family a font file (upper-cased file name,
// e.g. "ROMANS.TTF", or the name without extension) holds.
namespace DxfFonty {
bool JeDatabazePisem();
bool RodinaExistuje(const QString &aRodina);
QString RodinaSouboru(const QString &aSouborUpper);
} // namespace DxfFonty
