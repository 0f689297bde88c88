#pragma once
// The two 8-bit code pages that old data and the legacy string form use: Windows-1250 and
// the Czech Kamenický code page. Qt has no codec for either, so the tables live here.
#include <QByteArray>
#include <QString>

namespace Kodovani {

// Windows-1250 bytes to text. The five bytes that the code page leaves undefined
// (81, 83, 88, 90, 98) become the control characters of the same number, as Windows does,
// so every byte string survives a round trip.
QString Z1250(const char *data, qsizetype n);
inline QString Z1250(const QByteArray &bytes) { return Z1250(bytes.constData(), bytes.size()); }

// Text to Windows-1250 bytes; a character the code page lacks becomes '?' (one per
// character, a surrogate pair counting as one), as the Windows conversion does.
QByteArray Na1250(const QString &text);

// One character to its Windows-1250 byte; false when the code page lacks it.
bool ZnakNa1250(char16_t c, unsigned char &byte);

// The Kamenický byte v as a Windows-1250 byte: bytes below 128 stay, the upper half goes
// through the table of Czech and Slovak letters; positions without such a letter become a space.
unsigned char KamenickyBajtNa1250(unsigned char v);

// A whole Kamenický byte string converted to Windows-1250 bytes.
QByteArray KamenickyNa1250(const QByteArray &bytes);
// A Kamenický byte string as text.
QString ZKamenickeho(const QByteArray &bytes);
// Text as Kamenický bytes: the letters that the code page has, '?' for anything else.
QByteArray NaKamenicky(const QString &text);

} // namespace Kodovani
