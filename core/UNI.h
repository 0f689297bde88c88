#pragma once
// Stream primitives of the general utility unit: strings in their current and legacy forms,
// fixed string fields of the oldest records, the palette colour of old data, arrays of
// Doubles and bytes, skipping and reading records whose stored size differs from memory.
// Fixed-size numbers go through WriteValue/ReadValue of core/Stream.h.
//
// Every count read from a stream is checked against the bytes left before anything is
// allocated; a count that cannot fit raises ExStream.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Barva.h"
#include "core/Stream.h"

// A drawing step handed to the off-screen OpenGL rendering, with the caller's data.
using tGlProceduraKresleni = std::function<void(void *Data)>;

namespace UNI {

// String: Int32 count of UTF-16 code units, then the code units; the empty string is the
// count 0 alone.
void ZapisString(TStream &s, const QString &text);
// Reads the String form, or the legacy form when ansi is set (pass ReadsAnsiStrings()).
// A stream that ends inside the count raises "Poškozená data: soubor končí dříve, než by měl.";
// a negative count gives the empty string.
void NactiString(TStream &s, bool ansi, QString &text);
QString NactiString(TStream &s, bool ansi);

// Legacy string: Int32 byte count, then Windows-1250 bytes; characters the code page lacks
// are written as '?'.
void ZapisAnsiString(TStream &s, const QString &text);
void NactiAnsiString(TStream &s, QString &text);
QString NactiAnsiString(TStream &s);

// Fixed string field of capacity n: a length byte, then exactly n bytes whatever the length
// says; the value is the first min(length, n) characters. n < 1 reads nothing at all.
void NactiShortString(TStream &s, int n, QString &text);
// The same for fields written in the Kamenický code page.
void NactiShortStringKamenicky(TStream &s, int n, QString &text);

// Whole Kamenický texts of old files: to Windows-1250 bytes, or straight to text.
QByteArray KamenickyNa1250Ansi(const QByteArray &text);
QString KamenickyNa1250(const QByteArray &text);

int32_t NactiInteger(TStream &s);
void ZapisInteger(TStream &s, int32_t value);

// One palette byte as a BGRA colour: 255 gives 0 (no colour), 254 gives 1 (by layer),
// 253 gives 2 (by category), any other index its palette entry.
TAlphaColor NactiBarvuPalety(TStream &s);

// Int32 count, then the items. A count of 0 or less reads as an empty array.
void ZapisPoleDouble(TStream &s, const std::vector<double> &pole);
void NactiPoleDouble(TStream &s, std::vector<double> &pole);
void ZapisBajty(TStream &s, const QByteArray &bajty);
void NactiBajty(TStream &s, QByteArray &bajty);

// Moves n bytes forward; n <= 0 does nothing.
void PreskocBajty(TStream &s, int64_t n);
// Reads a record stored with ulozeno bytes into a buffer of velikost bytes: the surplus of
// a longer stored record is skipped, the tail of a shorter one is zeroed.
void NactiBlok(TStream &s, void *buffer, int64_t velikost, int64_t ulozeno);

} // namespace UNI
