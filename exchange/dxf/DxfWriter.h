#pragma once
// Writes a drawing as an ASCII DXF file of a chosen version. Lines end with CR LF; texts are
// UTF-8 from AutoCAD 2007 on and code page 1250 before (a character the code page lacks
// becomes "\U+XXXX"). Numbers are written with "." whatever the locale.
//
// Handles are given out by the writer while it writes, one per object, so they are unique
// in the file whatever the document's own handles are; $HANDSEED lies above all of them.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <unordered_map>

#include "exchange/dxf/Dxf.h"

class tDxfWriter {
public:
    tDxfWriter(const tDxf *aDxf, tDxfVersion aDxfVersion) : Dxf(aDxf), fDxfVersion(aDxfVersion) {}
    virtual ~tDxfWriter() = default;

    virtual void WriteInteger(int16_t GroupCode, int32_t Value) = 0;
    virtual void WriteDouble(int16_t GroupCode, double Value) = 0;
    virtual void WriteString(int16_t GroupCode, const QString &Value) = 0;
    // Only from R13 on: the handle in upper-case hexadecimal.
    void TryWriteHandle(int16_t GroupCode, uint64_t Value);
    void TryWriteSubclassMarker(const char *Value);
    void TryWriteSubclassMarker_2004(const char *Value);
    void Kod_Section() { WriteString(0, QStringLiteral("SECTION")); }
    void Kod_EndSec() { WriteString(0, QStringLiteral("ENDSEC")); }
    // x, y, z of a point with the group codes k, k + 10, k + 20.
    void WriteBod(int16_t k, const tDxfVector &p);

    // The handle of an object in the file, given out on first request (the document is 0).
    uint64_t HandleOf(const void *aObjekt);
    uint64_t NovyHandle() { return fDalsiHandle++; }
    uint64_t DalsiHandle() const { return fDalsiHandle; }

    tDxfVersion Verze() const { return fDxfVersion; }
    bool R13() const { return fDxfVersion >= tDxfVersion::DxfR13; }
    bool Utf8() const { return fDxfVersion >= tDxfVersion::Dxf2007; }

    const tDxf *Dxf;

protected:
    tDxfVersion fDxfVersion;

private:
    std::unordered_map<const void *, uint64_t> fHandles;
    uint64_t fDalsiHandle = 0x20;
};

class tAsciiDxfWriter : public tDxfWriter {
public:
    using tDxfWriter::tDxfWriter;
    void WriteInteger(int16_t GroupCode, int32_t Value) override;
    void WriteDouble(int16_t GroupCode, double Value) override;
    void WriteString(int16_t GroupCode, const QString &Value) override;

    QByteArray Vystup;
};

// A Double as the writer puts it: up to 15 significant digits, "." as the decimal point.
QByteArray DxfCisloNaText(double v);
// A text as the writer puts it: line breaks become spaces; in 8-bit files a character the
// code page lacks becomes "\U+" and four hexadecimal digits.
QByteArray DxfTextNaBajty(const QString &aText, bool aUtf8);
