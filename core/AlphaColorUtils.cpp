/*
 * Mixes and premultiplies 32-bit colours byte by byte, rounding to the nearest integer with halves
 * going to the even one. Mixing computes in double, while premultiplying looks products up in a
 * table built on first use.
 */
#include "core/AlphaColorUtils.h"

#include <array>
#include <cmath>

namespace AlphaColorUtils {

namespace {
// T[a][c] = round(a x c / 255), built once and read-only afterwards.
using tNasobeni = std::array<std::array<uint8_t, 256>, 256>;
const tNasobeni &TabulkaNasobeni() {
    static const tNasobeni t = [] {
        tNasobeni r{};
        for (int a = 0; a < 256; ++a)
            for (int c = 0; c < 256; ++c) r[a][c] = uint8_t(std::nearbyint(a * c / 255.0));
        return r;
    }();
    return t;
}
} // namespace

TAlphaColor MixAlphaColors(TAlphaColor a, TAlphaColor b, float t) {
    const float u = 1.0f - t;
    TAlphaColor r = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Bytes 0 and 1 at t = 0.5 give 0.5, which becomes 0.
        const double x = double((a >> shift) & 0xFF) * double(u) + double((b >> shift) & 0xFF) * double(t);
        const auto bajt = static_cast<uint32_t>(static_cast<int64_t>(std::nearbyint(x)) & 0xFF);
        r |= bajt << shift;
    }
    return r;
}

void PremultiplyAlpha(uint32_t *pixels, int64_t count) {
    const tNasobeni &t = TabulkaNasobeni();
    for (int64_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        // The alpha picks one row for the three colour bytes: alpha 128 turns 200 into 100 (100.39
        // rounded).
        const auto &radek = t[p >> 24];
        pixels[i] = (p & 0xFF000000u) | (uint32_t(radek[(p >> 16) & 0xFF]) << 16) |
                    (uint32_t(radek[(p >> 8) & 0xFF]) << 8) | radek[p & 0xFF];
    }
}

} // namespace AlphaColorUtils
