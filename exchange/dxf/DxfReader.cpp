/*
 * Turns the bytes of a DXF drawing into pairs of a group code and a value, from either the text or
 * the binary form. Vytvor picks the reader by the opening bytes, and each ReadNextValue then moves
 * ZdrojDat and ZdrojZbyva forward together and fills fGroupCode and fValue. DxfDruhHodnoty decides
 * from the code alone how the value is read, so in the binary form it also decides where the next
 * pair starts. Objects take their pairs through ReadWholeObject, which reads one pair too far and
 * hands it back with Back. Texts stay raw bytes until a getter of tDxfValue decodes them.
 */
#include "exchange/dxf/DxfReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Kodovani.h"
#include "exchange/dxf/DxfKodoveStranky.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfTables.h"

namespace {

const char kBinarySentinel[22] = {'A', 'u', 't', 'o', 'C', 'A', 'D', ' ', 'B', 'i', 'n',
                                  'a', 'r', 'y', ' ', 'D', 'X', 'F', '\r', '\n', 26, 0};

inline bool JeMezera(char c) { return c == ' '; }

// Cuts spaces from both ends of a number's text (lines keep their spaces, numbers do not
// care about them).
inline void OrizniMezery(const char *&p, const char *&e) {
    while (p < e && JeMezera(*p)) ++p;
    while (e > p && JeMezera(e[-1])) --e;
}

// Parses a whole integer; false when anything but the number is there or it overflows.
template <typename T> bool ParsujCele(const char *p, const char *e, T &out) {
    // std::from_chars takes neither leading spaces nor a plus sign, so both are removed first: "
    // +12 " gives 12. "12.0" fails, because parsing stops at the point and r.ptr is not the end.
    // After a false result out may still hold the digits parsed so far, so callers must test the
    // result before using it.
    OrizniMezery(p, e);
    if (p < e && *p == '+') ++p;
    if (p == e) return false;
    auto r = std::from_chars(p, e, out, 10);
    return r.ec == std::errc() && r.ptr == e;
}

// Parses a Double written with "." as the decimal point, whatever the system's locale is.
bool ParsujDouble(const char *p, const char *e, double &out) {
    OrizniMezery(p, e);
    if (p < e && *p == '+') ++p;
    if (p == e) return false;
    auto r = std::from_chars(p, e, out, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a Double: it does not parse, like any other bad
        // number, and reads as 0.
        out = 0;
        return false;
    }
    // from_chars also accepts the words "inf" and "nan"; the isfinite test turns them down, so no
    // such value reaches the geometry.
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

// Rounds to the nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3). NaN gives 0
// and values out of range stop at the limits; both are settled before lround, whose result is
// unspecified for a number that does not fit.
int32_t DoubleNaInt32(double d) {
    if (!(d == d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::lround(d));
}

// Same rules as DoubleNaInt32. The bounds lie a little inside the Int64 range (about 9.223e18), so
// a value from 9.2e18 up already gives the maximum.
int64_t DoubleNaInt64(double d) {
    if (!(d == d)) return 0;
    if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::llround(d));
}

// Bytes of an integer value in the binary form: 2 or 4; 0 for a code outside the table of
// value kinds, which carries no value and reads as the integer 1 in either form.
int BajtuCelehoCisla(int c) {
    // These ranges must match the dhInteger ranges of DxfDruhHodnoty. A range added there but not
    // here would get 0 bytes, and the binary reader would take the value's bytes for the next
    // group code.
    if ((c >= 90 && c <= 99) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || c == 1071) return 4;
    if ((c >= 60 && c <= 79) || (c >= 170 && c <= 179) || (c >= 270 && c <= 289) || (c >= 370 && c <= 389) ||
        (c >= 400 && c <= 409) || (c >= 1060 && c <= 1070))
        return 2;
    return 0;
}

} // namespace

// The first four tests lean on the ones before them (10 to 59 is a Double because 0 to 9 has
// already returned), so their order matters. The later ones name both ends of their range. Codes
// in the gaps, such as 80 or 103, fall through to the last line.
tDxfDruhHodnoty DxfDruhHodnoty(int c) {
    using D = tDxfDruhHodnoty;
    if (c < 0) return D::dhInteger;
    if (c <= 9) return D::dhString;
    if (c <= 59) return D::dhDouble;
    if (c <= 79) return D::dhInteger;
    if (c >= 90 && c <= 99) return D::dhInteger;
    if (c == 100 || c == 101 || c == 102 || c == 105) return D::dhString;
    if (c >= 110 && c <= 149) return D::dhDouble;
    if (c >= 160 && c <= 169) return D::dhInt64;
    if (c >= 170 && c <= 179) return D::dhInteger;
    if (c >= 210 && c <= 239) return D::dhDouble;
    if (c >= 270 && c <= 289) return D::dhInteger;
    if (c >= 290 && c <= 299) return D::dhBoolean;
    if (c >= 300 && c <= 309) return D::dhString;
    if (c >= 310 && c <= 319) return D::dhBytes;
    if (c >= 320 && c <= 369) return D::dhString;
    if (c >= 370 && c <= 389) return D::dhInteger;
    if (c >= 390 && c <= 399) return D::dhString;
    if (c >= 400 && c <= 409) return D::dhInteger;
    if (c >= 410 && c <= 419) return D::dhString;
    if (c >= 420 && c <= 429) return D::dhInteger;
    if (c >= 430 && c <= 439) return D::dhString;
    if (c >= 440 && c <= 459) return D::dhInteger;
    if (c >= 460 && c <= 469) return D::dhDouble;
    if (c >= 470 && c <= 481) return D::dhString;
    if (c == 999) return D::dhString;
    if (c >= 1000 && c <= 1009) return D::dhString;
    if (c >= 1010 && c <= 1059) return D::dhDouble;
    if (c >= 1060 && c <= 1071) return D::dhInteger;
    return D::dhInteger; // any other code: the value is the integer 1
}

// ---------------------------------------------------------------------------------------
// tDxfValue

QString tDxfValue::AsString() const {
    switch (Druh) {
    case tDxfDruhHodnoty::dhString:
        if (Utf8) return QString::fromUtf8(fText, fTextLen);
        return Stranka ? DxfZKodoveStranky(fText, fTextLen, Stranka) : Kodovani::Z1250(fText, fTextLen);
    case tDxfDruhHodnoty::dhDouble:
        // 17 significant digits are enough to get the same Double back from the text, at the price
        // of forms like 0.10000000000000001 for 0.1.
        return QString::number(fDouble, 'g', 17);
    case tDxfDruhHodnoty::dhBoolean:
        return fInt ? QStringLiteral("True") : QStringLiteral("False");
    case tDxfDruhHodnoty::dhBytes:
        // Bytes 0A FF give "0AFF", so a chunk from a binary file reads as hexadecimal text, as it
        // does in an ASCII file.
        return QString::fromLatin1(QByteArray(fText, fTextLen).toHex().toUpper());
    default:
        return QString::number(fInt);
    }
}

double tDxfValue::AsDouble() const {
    switch (Druh) {
    case tDxfDruhHodnoty::dhDouble: return fDouble;
    case tDxfDruhHodnoty::dhString: {
        double d = 0;
        // A text is parsed anew at each call, and the whole of it must be a number: "2.5 mm" gives
        // 0.
        return ParsujDouble(fText, fText + fTextLen, d) ? d : 0.0;
    }
    case tDxfDruhHodnoty::dhBytes: return 0;
    default: return static_cast<double>(fInt);
    }
}

int32_t tDxfValue::AsInteger() const {
    switch (Druh) {
    case tDxfDruhHodnoty::dhDouble: return DoubleNaInt32(fDouble);
    case tDxfDruhHodnoty::dhString: {
        int32_t i = 0;
        return ParsujCele(fText, fText + fTextLen, i) ? i : 0;
    }
    case tDxfDruhHodnoty::dhBytes: return 0;
    default: return static_cast<int32_t>(fInt);
    }
}

// The getter for codes 160 to 169: it returns fInt whole, while AsInteger narrows it to 32 bits.
int64_t tDxfValue::AsInt64() const {
    switch (Druh) {
    case tDxfDruhHodnoty::dhDouble: return DoubleNaInt64(fDouble);
    case tDxfDruhHodnoty::dhString: {
        int64_t i = 0;
        return ParsujCele(fText, fText + fTextLen, i) ? i : 0;
    }
    case tDxfDruhHodnoty::dhBytes: return 0;
    default: return fInt;
    }
}

bool tDxfValue::AsBoolean() const {
    switch (Druh) {
    case tDxfDruhHodnoty::dhDouble: return fDouble != 0;
    // A text is true when it is a whole non-zero integer: "1" is true, while "0" and any word are
    // false.
    case tDxfDruhHodnoty::dhString: return AsInteger() != 0;
    case tDxfDruhHodnoty::dhBytes: return fTextLen > 0;
    default: return fInt != 0;
    }
}

QByteArray tDxfValue::AsBytes() const {
    // The result depends on the form of the file. A chunk of two bytes 0A FF comes back as those
    // two bytes from a binary file, but as the four characters "0AFF" from an ASCII one, where
    // chunks are kept as strings.
    if (Druh == tDxfDruhHodnoty::dhBytes || Druh == tDxfDruhHodnoty::dhString) return QByteArray(fText, fTextLen);
    return {};
}

// ---------------------------------------------------------------------------------------
// tDxfZdroj

tDxfZdroj::tDxfZdroj(const QString &aSoubor) : fSoubor(std::make_unique<tMapovanySoubor>(aSoubor)) {
    // Mapped, not copied: a copy of a large drawing costs a fresh buffer and its page faults.
    // Another program shortening the file meanwhile is noticed (Zkracen), not fatal.
    if (fSoubor->Size() <= 0) throw ExDxf(QStringLiteral("Chyba při mapování souboru s podkladem do paměti."));
    fData = fSoubor->Data();
    fSize = fSoubor->Size();
}

tDxfZdroj::tDxfZdroj(QByteArray aData) : fBuffer(std::move(aData)) {
    // An empty buffer is refused like an empty file.
    if (fBuffer.isEmpty()) throw ExDxf(QStringLiteral("Chyba při mapování souboru s podkladem do paměti."));
    // The pointer is taken from the member after the move, and fBuffer must not change afterwards:
    // fData and every raw text of a reader point into it.
    fData = reinterpret_cast<const unsigned char *>(fBuffer.constData());
    fSize = fBuffer.size();
}

tDxfZdroj::~tDxfZdroj() = default;

// A source held in memory has no fSoubor and so is never reported as shortened.
bool tDxfZdroj::Zkracen() const { return fSoubor && fSoubor->Zkracen(); }

bool tDxfZdroj::JeBinarni() const {
    // The size is tested first so that memcmp stays inside the data. A shorter source counts as
    // ASCII, and a binary reader made by Vytvor can rely on having the 22 bytes it skips.
    return fSize >= 22 && std::memcmp(fData, kBinarySentinel, 22) == 0;
}

// ---------------------------------------------------------------------------------------
// tDxfReader

tDxfReader::tDxfReader(std::unique_ptr<tDxfZdroj> aZdroj, tDxf *aParentDXF)
    : fZdroj(std::move(aZdroj)), fDxf(aParentDXF) {
    // Reads fZdroj, since aZdroj is empty after the move. ZdrojDatOrig stays at the start of the
    // data, which lets Position work out the offset.
    ZdrojDat = ZdrojDatOrig = fZdroj->Data();
    ZdrojZbyva = fZdroj->Size();
}

tDxfReader::~tDxfReader() = default;

std::unique_ptr<tDxfReader> tDxfReader::Vytvor(std::unique_ptr<tDxfZdroj> aZdroj, tDxf *aParentDXF) {
    // A wrong choice here is not noticed later: the constructor of tDxfBinaryReader skips the
    // sentinel without testing it again.
    if (aZdroj->JeBinarni()) return std::make_unique<tDxfBinaryReader>(std::move(aZdroj), aParentDXF);
    return std::make_unique<tDxfAsciiReader>(std::move(aZdroj), aParentDXF);
}

// Asked again for each pair, so a change of the header's encoding fields takes effect from the
// next pair read. Without a drawing or a header the texts are taken as Windows-1250.
bool tDxfReader::UseUtf8() const { return fDxf && fDxf->Header && fDxf->Header->fUseUtf8; }

int16_t tDxfReader::KodovaStranka() const {
    return fDxf && fDxf->Header ? int16_t(fDxf->Header->fKodovaStranka) : int16_t(0);
}

// Handles are hexadecimal text: "1F" gives 31. Empty text, a foreign character (a space included)
// or more than 64 bits gives 0.
uint64_t tDxfReader::GetValueAsHandle() const {
    QByteArray text;
    const char *p, *e;
    if (fValue.Druh == tDxfDruhHodnoty::dhString) {
        p = fValue.fText;
        e = p + fValue.fTextLen;
    } else {
        // text is declared outside this block because p and e point into it until the parsing
        // below. The decimal digits of a number are read as hexadecimal here too: an integer 10
        // gives 16.
        text = fValue.AsString().toLatin1();
        p = text.constData();
        e = p + text.size();
    }
    uint64_t h = 0;
    if (p == e) return 0;
    auto r = std::from_chars(p, e, h, 16);
    if (r.ec != std::errc() || r.ptr != e) return 0;
    return h;
}

void tDxfReader::ReadWholeObject(tDxfObject &o) {
    // From a group 101 on (the embedded object of newer files) pairs are read but not
    // given to the object any more.
    bool predavat = true;
    // The pair is passed on before the end is tested, so the object also sees the closing pair
    // with code 0, unless a 101 came before it. This order also keeps the last pair of a binary
    // file, which arrives with fEOF already set.
    do {
        ReadNextValue();
        if (fGroupCode == 101) predavat = false;
        if (predavat) o.ProcessValue(*this);
    } while (fGroupCode != 0 && !fEOF);
    // Code 0 opens the next object. Put back, it is what the caller's next ReadNextValue delivers;
    // without this the following object would lose its name.
    if (fGroupCode == 0) Back();
}

tDxfEntity *tDxfReader::CreateEntity(tDxfObject *aParent) {
    // The current pair must be the code 0 pair with the entity's name. Null comes back both for an
    // unknown name and for ENDSEC, which closes the section and so is not recorded; callers tell
    // the two apart by the value.
    tDxfEntity *e = DxfVytvorEntitu(fValue.Raw(), aParent, fDxf);
    if (!e) {
        if (!fValue.Je("ENDSEC")) AddUnknownEntity(fValue.AsString());
    }
    return e;
}

void tDxfReader::OverPocet(int64_t aPocet, int64_t aMinBajtu) const {
    // Dividing the bytes left avoids the overflow that multiplying a huge count could cause. With
    // 100 bytes left and 24 per item, 100 / 24 is 4, so a count of 5 raises. The max keeps the
    // divisor from being zero.
    if (aPocet < 0 || (aPocet > 0 && aPocet > ZdrojZbyva / std::max<int64_t>(aMinBajtu, 1)))
        throw ExDxf(QStringLiteral("Počet položek (%1) přesahuje zbytek souboru.").arg(aPocet));
}

void tDxfReader::AddUnknownEntity(const QString &s) {
    // The list is kept sorted, so one binary search finds both a duplicate and the place to
    // insert; each name is stored once.
    auto it = std::lower_bound(fUnknownEntities.begin(), fUnknownEntities.end(), s);
    if (it == fUnknownEntities.end() || *it != s) fUnknownEntities.insert(it, s);
}

// Unlike UseUtf8, this needs a drawing: fDxf must not be null. The map keeps plain pointers, so a
// layer must not be deleted while the reader is still in use.
tDxfLayer *tDxfReader::DejVrstvu(const tDxfValue &aJmeno) {
    // Only string values are looked up by their bytes; other kinds go straight to the layer table
    // by their text.
    if (aJmeno.Druh != tDxfDruhHodnoty::dhString) return fDxf->Layers->DejNeboVytvor(aJmeno.AsString());
    // The same bytes name another layer once the file says its texts are UTF-8.
    if (aJmeno.Utf8 != fVrstvyUtf8 || aJmeno.Stranka != fVrstvyStranka) {
        fVrstvy.clear();
        fVrstvyUtf8 = aJmeno.Utf8;
        fVrstvyStranka = aJmeno.Stranka;
    }
    const std::string_view raw(aJmeno.fText, static_cast<size_t>(aJmeno.fTextLen));
    const auto it = fVrstvy.find(raw);
    if (it != fVrstvy.end()) return it->second;
    tDxfLayer *l = fDxf->Layers->DejNeboVytvor(aJmeno.AsString());
    // The map stores its own copy of the bytes, because raw points at a text that is valid only
    // until the next pair.
    fVrstvy.emplace(raw, l);
    return l;
}

// ---------------------------------------------------------------------------------------
// tDxfAsciiReader

tDxfAsciiReader::tDxfAsciiReader(std::unique_ptr<tDxfZdroj> aZdroj, tDxf *aParentDXF)
    : tDxfReader(std::move(aZdroj), aParentDXF) {}

// Takes one line off the data and returns its text without the break. The text normally points
// straight into the source; only a line with control characters is copied without them. ZdrojDat
// and ZdrojZbyva move past the line even when false is returned.
bool tDxfAsciiReader::CtiRadek(const char *&aText, int64_t &aLen) {
    const char *p = reinterpret_cast<const char *>(ZdrojDat);
    const char *const e = p + ZdrojZbyva;
    const char *const start = p;
    bool ridici = false; // a byte below 32 other than the line break: the line is copied
    bool konec = true;
    const char *radekKonec = e;
    while (p < e) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 32) { ++p; continue; }
        if (c == '\n' || c == '\r') {
            radekKonec = p;
            ++p;
            // CR LF counts as one break. Taken as two, it would add an empty line, and codes and
            // values would change places from there on.
            if (c == '\r' && p < e && *p == '\n') ++p;
            konec = false;
            break;
        }
        if (c == 26) { // Ctrl-Z ends the data
            // The text before Ctrl-Z is still returned as a line; konec stays true and everything
            // behind the mark is dropped.
            radekKonec = p;
            fKonecDat = true;
            p = e;
            break;
        }
        ridici = true;
        ++p;
    }
    if (konec && !fKonecDat) radekKonec = e;
    ZdrojZbyva -= p - reinterpret_cast<const char *>(ZdrojDat);
    ZdrojDat = reinterpret_cast<const unsigned char *>(p);
    if (fKonecDat) ZdrojZbyva = 0;
    ++fCurrentLine;
    if (ridici) {
        // Code and value lines have separate buffers because ReadNextValue parses the code after
        // it has read the value line; a shared buffer would overwrite the code's text.
        QByteArray &buf = fCtuHodnotu ? fRadekHodnota : fRadekKod;
        buf.clear();
        for (const char *q = start; q < radekKonec; ++q)
            if (static_cast<unsigned char>(*q) >= 32) buf.append(*q);
        aText = buf.constData();
        aLen = buf.size();
    } else {
        aText = start;
        aLen = radekKonec - start;
    }
    return !konec;
}

void tDxfAsciiReader::ReadNextValue() {
    // Tested before fEOF: the pair "0, EOF" sets fEOF, and when ReadWholeObject puts it back it
    // must still be delivered once.
    if (fNemusiCist) {
        fNemusiCist = false;
        return;
    }
    if (fEOF) return;

    auto konecDat = [this] {
        fEOF = true;
        // Any code but 0 would do for ReadWholeObject: it then stops on fEOF and puts nothing
        // back.
        fGroupCode = 10000;
        fValue = tDxfValue();
        fValue.Druh = tDxfDruhHodnoty::dhString;
    };
    if (ZdrojZbyva <= 0) return konecDat();

    const char *kod = nullptr, *hod = nullptr;
    int64_t kodLen = 0, hodLen = 0;
    fCtuHodnotu = false;
    const bool celyKod = CtiRadek(kod, kodLen);
    if (!celyKod || ZdrojZbyva <= 0) {
        // The data ended inside the group-code line or right after it: no pair is left.
        return konecDat();
    }
    fCtuHodnotu = true;
    const bool celaHodnota = CtiRadek(hod, hodLen);
    // A value line that the data ends in still completes its pair (a file without a final
    // line break loses nothing); only a missing value line means there is no pair.
    if (!celaHodnota && hodLen == 0) return konecDat();

    int32_t code = 0;
    // A bad value becomes 0 and reading goes on, but a bad code raises, since it usually means
    // that codes and values have lost step. The limits are those of int16_t, the type of
    // fGroupCode.
    if (!ParsujCele(kod, kod + kodLen, code) || code < -32768 || code > 32767) {
        QString text = QString::fromLatin1(kod, kodLen).trimmed();
        throw ExDxf(QStringLiteral("\"%1\" není platné celé číslo.").arg(text));
    }
    fGroupCode = static_cast<int16_t>(code);

    fValue.Utf8 = UseUtf8();
    fValue.Stranka = KodovaStranka();
    // fValue is reused, not reset, so an old error mark has to be cleared here. fDouble and fInt
    // may still hold an earlier pair's number; only the field that belongs to Druh counts.
    fValue.Chybne = false;
    fValue.fText = hod;
    fValue.fTextLen = hodLen;
    const tDxfDruhHodnoty druh = DxfDruhHodnoty(code);
    switch (druh) {
    case tDxfDruhHodnoty::dhString:
    case tDxfDruhHodnoty::dhBytes:
        // Binary chunks of an ASCII file are hexadecimal text; they stay text.
        fValue.Druh = tDxfDruhHodnoty::dhString;
        // Only codes 0 to 9 can end the file this way; the same letters in, say, a code 300 text
        // are plain text.
        if (code <= 9 && fValue.Raw() == QByteArrayView("EOF")) fEOF = true;
        break;
    case tDxfDruhHodnoty::dhDouble: {
        fValue.Druh = druh;
        double d = 0;
        fValue.Chybne = !ParsujDouble(hod, hod + hodLen, d);
        fValue.fDouble = fValue.Chybne ? 0.0 : d;
        // The count is tested before it grows, so only the first bad number stores its line.
        // fCurrentLine is that of the value, as both lines of the pair have been read.
        if (fValue.Chybne && fChybnychCisel++ == 0) fRadekChybnehoCisla = fCurrentLine;
        break;
    }
    case tDxfDruhHodnoty::dhBoolean: {
        fValue.Druh = druh;
        int64_t i = 0;
        fValue.Chybne = !ParsujCele(hod, hod + hodLen, i);
        fValue.fInt = (!fValue.Chybne && i != 0) ? 1 : 0;
        break;
    }
    case tDxfDruhHodnoty::dhInt64: {
        fValue.Druh = druh;
        int64_t i = 0;
        fValue.Chybne = !ParsujCele(hod, hod + hodLen, i);
        fValue.fInt = fValue.Chybne ? 0 : i;
        break;
    }
    case tDxfDruhHodnoty::dhInteger: {
        fValue.Druh = druh;
        // The text of such a value is not looked at, so both forms of the file give 1 for the
        // code.
        if (BajtuCelehoCisla(code) == 0) {
            fValue.fInt = 1;
        } else {
            int32_t i = 0;
            fValue.Chybne = !ParsujCele(hod, hod + hodLen, i);
            fValue.fInt = fValue.Chybne ? 0 : i;
        }
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------
// tDxfBinaryReader

tDxfBinaryReader::tDxfBinaryReader(std::unique_ptr<tDxfZdroj> aZdroj, tDxf *aParentDXF)
    : tDxfReader(std::move(aZdroj), aParentDXF) {
    ZdrojDat += 22;
    ZdrojZbyva -= 22;
    // The first code of a drawing is 0, followed by the name SECTION. Offsets 22 and 23 then hold
    // 0 0 when codes take two bytes, but 0 and the letter S when they take one, so a zero at
    // offset 23 tells the forms apart.
    if (ZdrojZbyva > 2) Groupcode2B = ZdrojDatOrig[23] == 0;
}

template <typename T> T tDxfBinaryReader::CtiCislo() {
    T v{};
    // A number cut off by the end of the data reads as 0 and uses up the rest, which makes
    // ReadNextValue set fEOF.
    if (ZdrojZbyva < static_cast<int64_t>(sizeof(T))) {
        ZdrojDat += ZdrojZbyva;
        ZdrojZbyva = 0;
        return v;
    }
    // Copied with memcpy because numbers in the file lie at any address, not only aligned ones.
    // The bytes are taken in the machine's own order.
    std::memcpy(&v, ZdrojDat, sizeof(T));
    ZdrojDat += sizeof(T);
    ZdrojZbyva -= sizeof(T);
    return v;
}

void tDxfBinaryReader::ReadNextValue() {
    if (fNemusiCist) {
        fNemusiCist = false;
        return;
    }
    if (fEOF) return;

    int code;
    if (Groupcode2B) {
        code = CtiCislo<int16_t>();
    } else {
        code = CtiCislo<uint8_t>();
        // In the one-byte form 255 announces a code of two bytes: FF E8 03 is 0x03E8, that is
        // 1000.
        if (code == 255) code = CtiCislo<int16_t>();
    }
    fGroupCode = static_cast<int16_t>(code);
    fValue = tDxfValue();
    fValue.Utf8 = UseUtf8();
    fValue.Stranka = KodovaStranka();

    auto ctiBajty = [this](int64_t n) {
        // A length that reaches past the end is cut to what is left. The bytes are not copied, so
        // fText points into the source.
        if (n > ZdrojZbyva) n = ZdrojZbyva;
        fValue.fText = reinterpret_cast<const char *>(ZdrojDat);
        fValue.fTextLen = n;
        ZdrojDat += n;
        ZdrojZbyva -= n;
    };

    tDxfDruhHodnoty druh = DxfDruhHodnoty(code);
    // Code 1004 holds a binary chunk in extended data: in the binary form it is a length
    // byte and that many bytes, like 310-319; read as a zero-ended string it would throw
    // the reader off the pairs for the rest of the file.
    if (code == 1004) druh = tDxfDruhHodnoty::dhBytes;
    fValue.Druh = druh;
    switch (druh) {
    case tDxfDruhHodnoty::dhString: {
        const void *z = ZdrojZbyva > 0 ? std::memchr(ZdrojDat, 0, static_cast<size_t>(ZdrojZbyva)) : nullptr;
        const int64_t n = z ? static_cast<const unsigned char *>(z) - ZdrojDat : ZdrojZbyva;
        ctiBajty(n);
        // The closing zero belongs to the value but not to its text, so it is skipped apart. If
        // there is none, the text runs to the end of the data.
        if (z) { ++ZdrojDat; --ZdrojZbyva; }
        if (code >= 0 && code <= 9 && fValue.Raw() == QByteArrayView("EOF")) fEOF = true;
        break;
    }
    case tDxfDruhHodnoty::dhDouble: {
        double d = CtiCislo<double>();
        fValue.fDouble = std::isfinite(d) ? d : 0.0;
        break;
    }
    case tDxfDruhHodnoty::dhBoolean:
        fValue.fInt = CtiCislo<uint8_t>() != 0 ? 1 : 0;
        break;
    case tDxfDruhHodnoty::dhInt64:
        fValue.fInt = CtiCislo<int64_t>();
        break;
    case tDxfDruhHodnoty::dhBytes: {
        const int n = CtiCislo<uint8_t>();
        ctiBajty(n);
        break;
    }
    case tDxfDruhHodnoty::dhInteger:
        switch (BajtuCelehoCisla(code)) {
        case 4: fValue.fInt = CtiCislo<int32_t>(); break;
        // Read as signed: bytes FE FF give -2.
        case 2: fValue.fInt = CtiCislo<int16_t>(); break;
        default: fValue.fInt = 1; // any other code carries no value bytes
        }
        break;
    }
    // Set together with the last pair, which is still valid, so a loop must use the pair before it
    // asks Eof.
    if (ZdrojZbyva <= 0) fEOF = true;
}
