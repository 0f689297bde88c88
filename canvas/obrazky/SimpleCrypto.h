#pragma once
// Protected picture files: a JPEG photo behind a 16-byte head ("cRp2005", 0x1A, a 32-bit
// seed and the 32-bit length of the plain picture) and enciphered with a key stream drawn
// from the seed.
#include <QByteArray>

class TStream;
class TMemoryStream;

namespace SimpleCrypto {

constexpr int kDelkaHlavy = 16;
// True when the stream, read from its start, is a protected picture; it is left at its start.
bool JeChraneny(TStream &stream);
// Writes the plain picture of a protected stream into the target (from its start); raises
// ExObrazek for a head whose length does not fit the data.
void Desifruj(TStream &zdroj, TMemoryStream &cil);
// The protected form of a plain picture (the seed picks the key stream).
QByteArray Zasifruj(const QByteArray &obrazek, uint32_t semeno);

}  // namespace SimpleCrypto
