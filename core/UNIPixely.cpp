#include "core/UNIPixely.h"

#include <cstdlib>

namespace UNI {

namespace {

inline uint8_t Seda(uint32_t b0, uint32_t b1, uint32_t b2) { return uint8_t((77 * b0 + 150 * b1 + 29 * b2) >> 8); }

inline uint8_t Prenos(uint8_t c, uint8_t bias, int32_t scale) {
    return uint8_t(bias + ((int64_t(scale) * c) >> 8));
}

inline uint8_t SedaPrenos(const uint8_t *p, uint8_t bias, uint32_t scale16) {
    const uint32_t s0 = (scale16 * p[0]) >> 8, s1 = (scale16 * p[1]) >> 8, s2 = (scale16 * p[2]) >> 8;
    return uint8_t(bias + ((77 * s0 + 150 * s1 + 29 * s2) >> 8));
}

// The walk of every row converter: n pixels of Zdroj bytes become pixels of Cil bytes, each
// made by f(source pixel, destination pixel); returns the position after the last source pixel.
template <int Zdroj, int Cil, typename F>
inline const uint8_t *Radek(const uint8_t *zdroj, int32_t n, uint8_t *cil, F f) {
    for (int32_t k = 0; k < n; ++k, zdroj += Zdroj, cil += Cil) f(zdroj, cil);
    return zdroj;
}

// Grey of bytes 0-2 (alpha copied behind it when Cil is 2), from Zdroj-byte pixels.
template <int Zdroj, int Cil, typename G>
inline const uint8_t *SedyRadek(const uint8_t *zdroj, int32_t n, uint8_t *cil, G seda) {
    return Radek<Zdroj, Cil>(zdroj, n, cil, [&](const uint8_t *z, uint8_t *c) {
        c[0] = seda(z);
        if constexpr (Cil == 2) c[1] = z[3];
    });
}

// The colour transfer of bytes 0-2 (alpha copied when both pixels have four bytes).
template <int Zdroj, int Cil>
inline const uint8_t *PrenosRadku(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil) {
    return Radek<Zdroj, Cil>(zdroj, n, cil, [&](const uint8_t *z, uint8_t *c) {
        for (int i = 0; i < 3; ++i) c[i] = Prenos(z[i], bias, scale);
        if constexpr (Zdroj == 4 && Cil == 4) c[3] = z[3];
    });
}

inline auto SedaBajtu() {
    return [](const uint8_t *z) { return Seda(z[0], z[1], z[2]); };
}
// The grey of the three scaled channels plus the bias; the scale is taken as 16 bits.
inline auto SedaSPrenosem(uint8_t bias, int32_t scale) {
    return [bias, scale16 = uint32_t(uint16_t(scale))](const uint8_t *z) { return SedaPrenos(z, bias, scale16); };
}

} // namespace

const uint8_t *RgbaNaSedaAlfa(const uint8_t *zdroj, int32_t n, uint8_t *cil) {
    return SedyRadek<4, 2>(zdroj, n, cil, SedaBajtu());
}

const uint8_t *RgbaNaSeda(const uint8_t *zdroj, int32_t n, uint8_t *cil) {
    return SedyRadek<4, 1>(zdroj, n, cil, SedaBajtu());
}

const uint8_t *RgbNaSeda(const uint8_t *zdroj, int32_t n, uint8_t *cil) {
    return SedyRadek<3, 1>(zdroj, n, cil, SedaBajtu());
}

const uint8_t *RgbaColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil) {
    return PrenosRadku<4, 4>(zdroj, n, bias, scale, cil);
}

const uint8_t *RgbaNaRgbColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil) {
    return PrenosRadku<4, 3>(zdroj, n, bias, scale, cil);
}

const uint8_t *RgbColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil) {
    return PrenosRadku<3, 3>(zdroj, n, bias, scale, cil);
}

const uint8_t *RgbaNaSedaAlfaColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale,
                                            uint8_t *cil) {
    return SedyRadek<4, 2>(zdroj, n, cil, SedaSPrenosem(bias, scale));
}

const uint8_t *RgbaNaSedaColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil) {
    return SedyRadek<4, 1>(zdroj, n, cil, SedaSPrenosem(bias, scale));
}

const uint8_t *RgbNaSedaColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil) {
    return SedyRadek<3, 1>(zdroj, n, cil, SedaSPrenosem(bias, scale));
}

TAlphaColor BarvaNaSedou(TAlphaColor barva) {
    const uint32_t g = Seda((barva >> 16) & 0xFF, (barva >> 8) & 0xFF, barva & 0xFF);
    return (barva & 0xFF000000u) | (g << 16) | (g << 8) | g;
}

TColor ZtmavBarvu(TColor barva, int32_t p) {
    if (p < 0 || p > 99) return barva;
    const uint32_t b = uint32_t(barva);
    uint32_t r = 0;
    for (int posun = 0; posun <= 16; posun += 8) r |= ((((b >> posun) & 0xFF) * uint32_t(p)) / 100) << posun;
    return TColor(r);
}

namespace {

// a x b / c rounded to the nearest integer, halves away from zero (c > 0).
inline int32_t NasobDelZaokrouhli(int32_t a, int32_t b, int32_t c) {
    const int64_t soucin = int64_t(a) * b;
    const int64_t q = (std::llabs(soucin) + c / 2) / c;
    return int32_t(soucin < 0 ? -q : q);
}

} // namespace

TColor ObarviPodleJasu(TColor svetlaBarva, TColor tmavaBarva, TColor jasBarva) {
    const uint32_t svetla = uint32_t(svetlaBarva), tmava = uint32_t(tmavaBarva), jas = uint32_t(jasBarva);
    const int32_t L = 30 * int32_t(jas & 0xFF) + 59 * int32_t((jas >> 8) & 0xFF) + 11 * int32_t((jas >> 16) & 0xFF);
    uint32_t r = 0;
    for (int posun = 0; posun <= 16; posun += 8) {
        const int32_t s = int32_t((svetla >> posun) & 0xFF), t = int32_t((tmava >> posun) & 0xFF);
        r |= uint32_t(t + NasobDelZaokrouhli(s - t, L, 25500)) << posun;
    }
    return TColor(r);
}

} // namespace UNI
