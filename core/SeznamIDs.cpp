/*
 * Holds the ids in a vector in insertion order; searches scan from the front and access by
 * position checks the range. Both readers clear the list before reading, so one that throws does
 * not leave the earlier ids in place.
 */
#include "core/SeznamIDs.h"

#include <algorithm>

#include "core/Stream.h"

namespace {
[[noreturn]] void ChybaIndexu(int pozice) {
    throw ExHortana(QStringLiteral("Index seznamu je mimo rozsah (%1).").arg(pozice));
}
} // namespace

void tSeznamIDs::Odeber(int32_t id) {
    // Removing 5 from 5, 7, 5 leaves 7, 5.
    const auto it = std::find(fIds.begin(), fIds.end(), id);
    if (it != fIds.end()) fIds.erase(it);
}

int32_t tSeznamIDs::DEJ(int pozice) const {
    if (pozice < 0 || pozice >= Count()) ChybaIndexu(pozice);
    return fIds[size_t(pozice)];
}

void tSeznamIDs::NASTAV(int pozice, int32_t id) {
    if (pozice < 0 || pozice >= Count()) ChybaIndexu(pozice);
    fIds[size_t(pozice)] = id;
}

int tSeznamIDs::DejPozici(int32_t id) const {
    const auto it = std::find(fIds.begin(), fIds.end(), id);
    return it == fIds.end() ? -1 : int(it - fIds.begin());
}

void tSeznamIDs::PUT(TStream &s) const {
    WriteValue<int32_t>(s, int32_t(fIds.size()));
    if (!fIds.empty()) s.WriteBuffer(fIds.data(), int64_t(fIds.size()) * 4);
}

void tSeznamIDs::GET(TStream &s) {
    fIds.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // Checked at 4 bytes per id before resize, so a damaged count cannot cause a huge allocation.
    CheckCount(s, n, 4);
    fIds.resize(size_t(n));
    if (n > 0) s.ReadBuffer(fIds.data(), int64_t(n) * 4);
}

void tSeznamIDs::Assign(const tSeznamIDs *jiny) {
    if (jiny == this) return;
    // Only the ids go; Vlastnik keeps its value here, unlike when copying from a list.
    if (!jiny) {
        fIds.clear();
        return;
    }
    Vlastnik = jiny->Vlastnik;
    fIds = jiny->fIds;
}

void tSeznamIDs::ImportZeStareVerze_Get(TStream &s) {
    fIds.clear();
    const int16_t n = ReadValueStrict<int16_t>(s);
    CheckCount(s, n, 2);
    fIds.reserve(size_t(std::max<int16_t>(n, 0)));
    // Widening keeps the sign: a stored 0xFFFF becomes -1, not 65535.
    for (int i = 0; i < n; ++i) fIds.push_back(ReadValueStrict<int16_t>(s));
}
