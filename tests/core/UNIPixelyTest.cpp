/*
 * Checks the converters of pixel rows and of single colours against hand-computed bytes. The row
 * tests turn hex text into source pixels, derive the pixel count from its length and pass both to
 * Over, which runs the converter on a guarded buffer. Lambdas there hide the differing parameter
 * lists, so one helper serves converters with and without bias and scale. The single-colour tests
 * compare packed 32-bit values directly, and the byte that holds red differs between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/Fixtures.h"
#include "core/UNIPixely.h"

using namespace UNI;

namespace {

using Prevodnik = const uint8_t *(*)(const uint8_t *, int32_t, uint8_t *);
using PrevodnikPrenosu = const uint8_t *(*)(const uint8_t *, int32_t, uint8_t, int32_t, uint8_t *);

// Converts the hand-written source pixels and checks the destination bytes, that nothing is
// written beyond them and that the returned position follows the last source pixel.
void Over(const char *nazev, const QByteArray &zdroj, int32_t n, int zdrojNaPixel, const QByteArray &ocekavane,
          const std::function<const uint8_t *(const uint8_t *, uint8_t *)> &prevod) {
    SCOPED_TRACE(nazev);
    // Four extra bytes of 0xEE follow the expected output, so a converter that writes too far
    // changes a known value instead of foreign memory.
    std::vector<uint8_t> cil(ocekavane.size() + 4, 0xEE);
    const auto *z = reinterpret_cast<const uint8_t *>(zdroj.constData());
    const uint8_t *konec = prevod(z, cil.data());
    // The converters return a position in the source, not in the destination, so a caller can go
    // on to the next pixels from there.
    EXPECT_EQ(konec, z + n * zdrojNaPixel);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(cil.data()), ocekavane.size()), ocekavane);
    for (size_t k = ocekavane.size(); k < cil.size(); ++k) EXPECT_EQ(cil[k], 0xEE) << "written beyond at " << k;
}

} // namespace

TEST(PixeloveRadky, GreyConverters) {
    struct Pripad { const char *nazev; Prevodnik f; int zdrojNaPixel; const char *zdroj, *cil; };
    // Bytes 0, 1 and 2 weigh 77, 150 and 29, and the sum is divided by 256 and cut. For 10 20 30
    // that is (16 x 77 + 32 x 150 + 48 x 29) / 256 = 29, or 1D.
    const Pripad pripady[] = {
        // white stays 255 (the weights add up to 256); byte 2 alone weighs 29: 255 gives 28
        {"RgbaNaSeda", RgbaNaSeda, 4, "FF FF FF 11 00 00 FF 22 FF 00 00 33 00 FF 00 44", "FF 1C 4C 95"},
        {"RgbaNaSedaAlfa", RgbaNaSedaAlfa, 4, "FF FF FF 11 00 00 FF 22 FF 00 00 33", "FF 11 1C 22 4C 33"},
        {"RgbNaSeda", RgbNaSeda, 3, "FF FF FF 00 00 FF 10 20 30", "FF 1C 1D"},
    };
    for (const auto &p : pripady) {
        const QByteArray zdroj = Hex(p.zdroj);
        const int32_t n = int32_t(zdroj.size() / p.zdrojNaPixel);
        Over(p.nazev, zdroj, n, p.zdrojNaPixel, Hex(p.cil),
             [&](const uint8_t *z, uint8_t *c) { return p.f(z, n, c); });
    }
}

TEST(PixeloveRadky, ColourTransferConverters) {
    struct Pripad { const char *nazev; PrevodnikPrenosu f; int zdrojNaPixel; uint8_t bias; int32_t scale;
                    const char *zdroj, *cil; };
    // The scale counts in 256ths and is applied before the bias, with the fraction cut: 80 in the
    // colour range row gives 128 x 151 / 256 = 75, plus 50 is 125, or 7D. Alpha, where it is kept,
    // is copied without scale or bias. The scale 0x10080 has the same effect as 0x80.
    const Pripad pripady[] = {
        {"copy", RgbaColorBiasScale, 4, 0, 256, "01 80 FF 7F 10 20 30 40", "01 80 FF 7F 10 20 30 40"},
        // 10 + 250 = 260 kept to 8 bits
        {"wraps", RgbaColorBiasScale, 4, 10, 256, "FA 00 64 99", "04 0A 6E 99"},
        {"halves", RgbaColorBiasScale, 4, 0, 128, "C8 01 FF 05", "64 00 7F 05"},
        {"colour range", RgbaColorBiasScale, 4, 50, 151, "00 FF 80 00", "32 C8 7D 00"},
        {"drops alpha", RgbaNaRgbColorBiasScale, 4, 10, 128, "C8 00 FF 99 02 04 06 88", "6E 0A 89 0B 0C 0D"},
        {"three bytes", RgbColorBiasScale, 3, 5, 512, "10 20 30 7F 00 01", "25 45 65 03 05 07"},
        // grey of the scaled channels, then the bias
        {"grey alpha", RgbaNaSedaAlfaColorBiasScale, 4, 20, 128, "FF FF FF 42 00 00 00 43", "93 42 14 43"},
        {"grey", RgbaNaSedaColorBiasScale, 4, 0, 256, "FF FF FF 00 00 00 FF 00", "FF 1C"},
        {"grey 16-bit scale", RgbaNaSedaColorBiasScale, 4, 0, 0x10080, "FF FF FF 00", "7F"},
        {"grey three bytes", RgbNaSedaColorBiasScale, 3, 1, 256, "FF 00 00 00 FF 00", "4D 96"},
    };
    for (const auto &p : pripady) {
        const QByteArray zdroj = Hex(p.zdroj);
        const int32_t n = int32_t(zdroj.size() / p.zdrojNaPixel);
        Over(p.nazev, zdroj, n, p.zdrojNaPixel, Hex(p.cil),
             [&](const uint8_t *z, uint8_t *c) { return p.f(z, n, p.bias, p.scale, c); });
    }
}

TEST(PixeloveRadky, NoPixelsWritesNothing) {
    const QByteArray zdroj = Hex("01 02 03 04");
    // With nothing expected, the buffer holds just the guard bytes, and the returned position must
    // be the start of the source.
    Over("zero", zdroj, 0, 4, QByteArray(), [&](const uint8_t *z, uint8_t *c) { return RgbaNaSeda(z, 0, c); });
}

TEST(JednaBarva, GreySwapAndDarken) {
    // BGRA: byte 2 is red, weighted 77.
    EXPECT_EQ(BarvaNaSedou(0x80FF0000u), 0x804C4C4Cu);
    // The top byte is carried over as it is, here zero, and white stays white.
    EXPECT_EQ(BarvaNaSedou(0x00FFFFFFu), 0x00FFFFFFu);
    EXPECT_EQ(BarvaNaSedou(0xFF0000FFu), 0xFF1C1C1Cu);
    EXPECT_EQ(ProhodRB(0x11223344u), 0x11443322u);
    EXPECT_EQ(ProhodRB(ProhodRB(0xA1B2C3D4u)), 0xA1B2C3D4u);

    struct Pripad { TColor barva; int32_t p; TColor vysledek; };
    const TColor barva = TColor(0xFF6432C8u);
    // Each channel is multiplied by the percentage and cut: 50 x 99 / 100 gives 49, or 31 hex.
    // Darkening clears the top byte, while 100 and values outside 0 to 100 return the colour
    // whole, top byte included.
    const Pripad pripady[] = {
        {barva, 100, barva},            {barva, 50, 0x00321964}, {barva, 0, 0x00000000},
        {barva, 99, 0x006331C6},        {barva, -1, barva},      {barva, 150, barva},
        {Barva::RGB(10, 20, 30), 50, Barva::RGB(5, 10, 15)},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.p);
        EXPECT_EQ(ZtmavBarvu(p.barva, p.p), p.vysledek);
    }
}

TEST(JednaBarva, TintByBrightness) {
    const TColor svetla = TColor(0xAAFF8040u), tmava = 0x55102030;
    struct Pripad { const char *nazev; TColor svetla, tmava, jas, vysledek; };
    // The result moves from the dark colour to the light one by L / 25500, where L weighs red,
    // green and blue by 30, 59 and 11. For 0x00384CFF, L = 255 x 30 + 76 x 59 + 56 x 11 = 12750.
    // The top bytes of both colours are dropped.
    const Pripad pripady[] = {
        {"white", svetla, tmava, 0x00FFFFFF, 0x00FF8040},
        {"black", svetla, tmava, 0x00000000, 0x00102030},
        {"grey 128", 0x00FF00FF, 0x00000000, 0x00808080, 0x00800080},
        // L = 12750 is exactly half: 1 x 0.5 rounds up, -1 x 0.5 rounds away from zero
        {"half up", 0x00000001, 0x00000000, 0x00384CFF, 0x00000001},
        {"half down", 0x00000000, 0x00000001, 0x00384CFF, 0x00000000},
        // byte 0 of the brightness colour is red, weighted 30
        {"red only", 0x000000FF, 0x00000000, 0x000000FF, 0x0000004D},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(ObarviPodleJasu(p.svetla, p.tmava, p.jas), p.vysledek);
    }
}
