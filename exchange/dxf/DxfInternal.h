#pragma once
// The compact internal drawing format (tag "DIS", files ".dxfints"): the layers, blocks and
// model-space entities of a loaded drawing with its display parameters, numbers as 4-byte
// floats and integers packed in a variable-length code.
//
// Packed integer: first byte bit 7 = more bytes follow, bit 6 = negative, bits 0-5 the
// lowest 6 bits of the magnitude; each further byte bit 7 = more follow, bits 0-6 the next
// 7 bits. At most five bytes make a number.
#include <QString>
#include <cstdint>

#include "core/Chyby.h"
#include "exchange/dxf/Dxf.h"

class TStream;
class tDxfEntity;

// An entity type code the reader does not know.
class eDxfInternalReadUnknownEntity : public ExHortana {
public:
    using ExHortana::ExHortana;
};

class tDxfInternalReader {
public:
    tDxfInternalReader(TStream &aVstup, tDxf *aDxf) : fVstup(aVstup), fDxf(aDxf) {}
    virtual ~tDxfInternalReader() = default;

    // Every read raises the program's error when the data ends first: a cut file is an
    // error, not a drawing of zeros.
    virtual int32_t ReadPackedInteger();
    virtual bool ReadBoolean();
    virtual uint8_t ReadByte();
    virtual int16_t ReadSmallint();
    virtual int32_t ReadInteger();
    virtual double ReadNumber() = 0;
    virtual tDxfVector ReadVector() = 0;
    virtual QString ReadString();
    virtual TAlphaColor ReadAlphaColor();
    // One palette byte: 255 is no colour (0).
    virtual TAlphaColor ReadBarva2AlphaColor();
    virtual int32_t ReadEntityType();
    virtual void ReadAndCheckFileSignature() = 0;
    // A count of items that take at least aMinBajtu bytes each, checked against the bytes
    // left before anything is made.
    int32_t ReadCount(int64_t aMinBajtu);

    static tDxfEntity *CreateEntity(int32_t aEntityType, tDxfObject *aParent, tDxf *aRootDxf);

    TStream &fVstup;
    tDxf *fDxf;
    int16_t fNacitanaVerze = 0;
    int16_t fMinuleCisloVrstvy = 0;
};

class tSingleDxfInternalReader : public tDxfInternalReader {
public:
    using tDxfInternalReader::tDxfInternalReader;
    double ReadNumber() override;
    tDxfVector ReadVector() override;
    void ReadAndCheckFileSignature() override;
};

class tDxfInternalWriter {
public:
    tDxfInternalWriter(TStream &aVystup, const tDxf *aDxf) : fVystup(aVystup), fDxf(aDxf) {}
    virtual ~tDxfInternalWriter() = default;

    virtual void WritePackedInteger(int32_t v);
    virtual void WriteBoolean(bool v);
    virtual void WriteByte(uint8_t v);
    virtual void WriteSmallint(int16_t v) { WritePackedInteger(v); }
    virtual void WriteInteger(int32_t v) { WritePackedInteger(v); }
    virtual void WriteNumber(double v) = 0;
    virtual void WriteVector(const tDxfVector &v) = 0;
    virtual void WriteString(const QString &s);
    virtual void WriteAlphaColor(TAlphaColor c);
    virtual void WriteEntityType(int32_t t) { WritePackedInteger(t); }
    virtual void WriteFileSignature() = 0;

    TStream &fVystup;
    const tDxf *fDxf;
    int16_t fMinuleCisloVrstvy = 0;
};

// The single-precision form the reader above reads; the header carries the program's version.
class tSingleDxfInternalWriter : public tDxfInternalWriter {
public:
    using tDxfInternalWriter::tDxfInternalWriter;
    void WriteNumber(double v) override;
    void WriteVector(const tDxfVector &v) override;
    void WriteFileSignature() override;
};

// The version the writer puts in the header.
constexpr uint16_t kVerzeDxfInternal = 6270;
