#pragma once
// Readers that turn a DXF file (ASCII or binary) into its sequence of group-code pairs.
// The file is mapped into memory whole; a pair costs only the decoding of its own bytes,
// and string values are decoded to QString only when someone asks for them.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Chyby.h"
#include "core/MapovanySoubor.h"

class tDxf;
class tDxfObject;
class tDxfEntity;
class tDxfLayer;

// Errors of reading a DXF drawing.
class ExDxf : public ExHortana {
public:
    using ExHortana::ExHortana;
};

// The kind of value a group code carries.
enum class tDxfDruhHodnoty : uint8_t { dhString, dhDouble, dhInteger, dhInt64, dhBoolean, dhBytes };

// Kind of the value of a group code (the same table for both file forms).
tDxfDruhHodnoty DxfDruhHodnoty(int aGroupCode);

// The value of the current pair. A string keeps its raw bytes (valid until the next pair is
// read) and is decoded on request; numbers are parsed when the pair is read.
class tDxfValue {
public:
    tDxfDruhHodnoty Druh = tDxfDruhHodnoty::dhString;
    bool Utf8 = false;       // how the raw string bytes decode
    int16_t Stranka = 0;     // else their code page; 0 for Windows-1250
    double fDouble = 0;
    int64_t fInt = 0;        // integers, Int64 and Booleans (0/1)
    const char *fText = nullptr;
    int64_t fTextLen = 0;
    bool Chybne = false;     // a number that did not parse (its value is then 0)

    QString AsString() const;
    double AsDouble() const;
    int32_t AsInteger() const;
    int64_t AsInt64() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    // The raw bytes of a string value; compare entity and section names without decoding.
    QByteArrayView Raw() const { return QByteArrayView(fText, fTextLen); }
    bool Je(QByteArrayView ascii) const { return Druh == tDxfDruhHodnoty::dhString && Raw() == ascii; }
};

// The bytes a reader walks through: a read-only mapping of a file, or a buffer in memory.
class tDxfZdroj {
public:
    // Maps the file whole; raises when it cannot be opened or is empty.
    explicit tDxfZdroj(const QString &aSoubor);
    // Bytes held in memory (tests, data that is already loaded).
    explicit tDxfZdroj(QByteArray aData);
    ~tDxfZdroj();
    tDxfZdroj(const tDxfZdroj &) = delete;
    tDxfZdroj &operator=(const tDxfZdroj &) = delete;

    const unsigned char *Data() const { return fData; }
    int64_t Size() const { return fSize; }
    // The 22 bytes that open a binary DXF file.
    bool JeBinarni() const;
    // Another program shortened the file while it was read: what was read is not the drawing.
    bool Zkracen() const;

private:
    std::unique_ptr<tMapovanySoubor> fSoubor;
    QByteArray fBuffer;
    const unsigned char *fData = nullptr;
    int64_t fSize = 0;
};

class tDxfReader {
public:
    virtual ~tDxfReader();
    tDxfReader(const tDxfReader &) = delete;
    tDxfReader &operator=(const tDxfReader &) = delete;

    // Creates the reader that fits the file (binary by its sentinel, else ASCII).
    static std::unique_ptr<tDxfReader> Vytvor(std::unique_ptr<tDxfZdroj> aZdroj, tDxf *aParentDXF);

    // Makes the next pair current.
    virtual void ReadNextValue() = 0;
    virtual int32_t GetCurrentLine() const { return 0; }

    // The next ReadNextValue delivers the current pair once more.
    void Back() { fNemusiCist = true; }
    // Byte offset of the next unread byte in the file.
    int64_t Position() const { return ZdrojDat - ZdrojDatOrig; }
    uint64_t GetValueAsHandle() const;
    // Feeds the pairs of one object to o.ProcessValue (see the .cpp for the rules).
    void ReadWholeObject(tDxfObject &o);
    // Creates the entity named by the current value, or records the name as unknown.
    tDxfEntity *CreateEntity(tDxfObject *aParent);
    void AddUnknownEntity(const QString &s);

    const tDxfValue &Value() const { return fValue; }
    uint64_t ValueAsHandle() const { return GetValueAsHandle(); }
    int GroupCode() const { return fGroupCode; }
    bool Eof() const { return fEOF; }
    const QStringList &UnknownEntities() const { return fUnknownEntities; }
    tDxf *Dxf() const { return fDxf; }
    int64_t ZbyvaBajtu() const { return ZdrojZbyva; }
    // Decimal values (coordinates, sizes, angles) written so that they are no number: each is
    // read as 0, which bends the shapes that use it; the count and the line of the first.
    int32_t ChybnychCisel() const { return fChybnychCisel; }
    int32_t RadekChybnehoCisla() const { return fRadekChybnehoCisla; }
    // Another program shortened the file while it was read.
    bool ZdrojZkracen() const { return fZdroj->Zkracen(); }
    // A count read from the file, of items that take at least aMinBajtu bytes each, must fit
    // into the bytes left; raises the program's error otherwise (before anything is made).
    void OverPocet(int64_t aPocet, int64_t aMinBajtu) const;

    // The layer of the given name, made when missing. Every name asked for is kept by its
    // raw bytes, so that an entity's layer costs one hash look-up instead of decoding and
    // upper-casing its name.
    tDxfLayer *DejVrstvu(const tDxfValue &aJmeno);

protected:
    tDxfReader(std::unique_ptr<tDxfZdroj> aZdroj, tDxf *aParentDXF);
    bool UseUtf8() const;
    int16_t KodovaStranka() const;

    int16_t fGroupCode = 0;
    tDxfValue fValue;
    bool fEOF = false;
    const unsigned char *ZdrojDat = nullptr;
    const unsigned char *ZdrojDatOrig = nullptr;
    int64_t ZdrojZbyva = 0;
    std::unique_ptr<tDxfZdroj> fZdroj;
    bool fNemusiCist = false;
    tDxf *fDxf = nullptr;
    QStringList fUnknownEntities;
    int32_t fChybnychCisel = 0;
    int32_t fRadekChybnehoCisla = 0;

private:
    struct tHashBajtu {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, tDxfLayer *, tHashBajtu, std::equal_to<>> fVrstvy;
    bool fVrstvyUtf8 = false; // how the kept names were decoded
    int16_t fVrstvyStranka = 0;
};

class tDxfAsciiReader : public tDxfReader {
public:
    tDxfAsciiReader(std::unique_ptr<tDxfZdroj> aZdroj, tDxf *aParentDXF);
    void ReadNextValue() override;
    int32_t GetCurrentLine() const override { return fCurrentLine; }

private:
    // Reads one line; false when the end of the data came before a line break.
    bool CtiRadek(const char *&aText, int64_t &aLen);
    int32_t fCurrentLine = 0;
    bool fKonecDat = false;     // a Ctrl-Z ended the data
    QByteArray fRadekKod;        // filtered copies of lines that held control characters
    QByteArray fRadekHodnota;
    bool fCtuHodnotu = false;
};

class tDxfBinaryReader : public tDxfReader {
public:
    tDxfBinaryReader(std::unique_ptr<tDxfZdroj> aZdroj, tDxf *aParentDXF);
    void ReadNextValue() override;
    bool Groupcode2B = false;

private:
    template <typename T> T CtiCislo();
};
