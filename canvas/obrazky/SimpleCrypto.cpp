/*
 * Wraps a picture in a marked head and an XOR key stream, and unwraps it again. Transformuj serves
 * both directions, since applying the same stream twice restores the bytes. JeChraneny only looks
 * at the size and the mark; Desifruj checks the mark again itself.
 */
#include "canvas/obrazky/SimpleCrypto.h"

#include <cstring>

#include "canvas/obrazky/ObrazkyZaklad.h"
#include "core/Stream.h"

namespace SimpleCrypto {

namespace {

constexpr char kZnacka[8] = {'c', 'R', 'p', '2', '0', '0', '5', 0x1A};

// xorshift32 key stream; the seed is mixed so that seed 0 still gives a stream.
void Transformuj(unsigned char *data, int64_t n, uint32_t semeno) {
    uint32_t x = semeno ^ 0x9E3779B9u;
    // Xorshift never leaves the state 0, which would leave the data unchanged; the seed 0x9E3779B9
    // would lead there.
    if (x == 0) x = 0x6A09E667u;
    for (int64_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Bits 11 to 18 of the state make the key byte.
        data[i] ^= uint8_t(x >> 11);
    }
}

}  // namespace

bool JeChraneny(TStream &stream) {
    stream.SetPosition(0);
    unsigned char hlava[8] = {};
    const bool ano = stream.Size() >= kDelkaHlavy && stream.Read(hlava, 8) == 8 && std::memcmp(hlava, kZnacka, 8) == 0;
    stream.SetPosition(0);
    return ano;
}

void Desifruj(TStream &zdroj, TMemoryStream &cil) {
    zdroj.SetPosition(0);
    unsigned char hlava[kDelkaHlavy];
    zdroj.ReadBuffer(hlava, kDelkaHlavy);
    uint32_t semeno = 0, delka = 0;
    std::memcpy(&semeno, hlava + 8, 4);
    std::memcpy(&delka, hlava + 12, 4);
    // The length is held against the bytes behind the head before the target is sized, so a
    // damaged value allocates nothing.
    if (std::memcmp(hlava, kZnacka, 8) != 0 || int64_t(delka) > zdroj.Remaining())
        throw ExObrazek(ObrazkyZaklad::ChybaFormatu("JPEG"));
    cil.Clear();
    cil.SetSize(delka);
    if (delka > 0) zdroj.ReadBuffer(cil.Data().data(), delka);
    Transformuj(reinterpret_cast<unsigned char *>(cil.Data().data()), delka, semeno);
    cil.SetPosition(0);
}

QByteArray Zasifruj(const QByteArray &obrazek, uint32_t semeno) {
    QByteArray v(kDelkaHlavy, '\0');
    std::memcpy(v.data(), kZnacka, 8);
    const auto delka = uint32_t(obrazek.size());
    std::memcpy(v.data() + 8, &semeno, 4);
    std::memcpy(v.data() + 12, &delka, 4);
    QByteArray telo = obrazek;
    // The non-const data() detaches telo from the shared bytes, so the caller's picture stays
    // plain.
    Transformuj(reinterpret_cast<unsigned char *>(telo.data()), telo.size(), semeno);
    return v + telo;
}

}  // namespace SimpleCrypto
