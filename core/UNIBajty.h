#pragma once
// Hexadecimal forms of byte arrays and SHA-1 digests (used to name cache files).
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace UNI {

// The first min(n, length) bytes as upper-case hexadecimal, two characters a byte.
QString BajtyNaHex(const QByteArray &bajty, int32_t n);
QByteArray BajtyNaHexAnsi(const QByteArray &bajty, int32_t n);
// At most the first 30 bytes in upper-case hexadecimal, "-" after every fifth byte but
// the last: 0102030405-0607...
QString BajtyNaHexSkupiny(const QByteArray &bajty);

// The 20-byte SHA-1 digest; an empty input gives an empty result, not the digest of no data.
QByteArray Sha1Bajtu(const QByteArray &bajty);
// The SHA-1 digest of n bytes; empty for n <= 0.
QByteArray Sha1Bufferu(const void *blok, int64_t n);

} // namespace UNI
