#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "core/AlphaColorUtils.h"
#include "core/Barva.h"
#include "core/HsvUtil.h"

using Barva::RGB;

namespace {
struct Kanaly {
    int c0, c1, c2;
    bool operator==(const Kanaly &) const = default;
};
Kanaly Rozloz(TColor c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }
std::ostream &operator<<(std::ostream &o, const Kanaly &k) { return o << k.c0 << "," << k.c1 << "," << k.c2; }
} // namespace

TEST(Paleta, LayoutOfTheProgramPalette) {
    struct Pripad {
        int index;
        TColor barva;
    };
    const Pripad pripady[] = {
        {0, RGB(0, 0, 0)},       {1, RGB(0, 0, 175)},      {6, RGB(175, 175, 20)}, {8, RGB(80, 80, 80)},
        {15, RGB(255, 255, 255)},
        {16, RGB(0, 0, 0)},                                   // cube corner r = g = b = 0
        {16 + 36 * 5 + 6 * 0 + 2, RGB(255, 0, 102)},          // r = 5, g = 0, b = 2
        {16 + 36 * 1 + 6 * 4 + 3, RGB(51, 204, 153)},         // r = 1, g = 4, b = 3
        {231, RGB(255, 255, 255)},
        {232, RGB(0, 0, 0)},     {233, RGB(17, 17, 17)},   {247, RGB(255, 255, 255)},
        {248, RGB(255, 255, 255)}, {255, RGB(255, 255, 255)},
    };
    for (const auto &p : pripady) EXPECT_EQ(Barva::Paleta[p.index], p.barva) << p.index;

    // The BGRA copy holds the same colours opaque, except entry 255, which is no colour.
    for (int i = 0; i < 255; ++i) {
        const TAlphaColor b = Barva::PaletaBgra[i];
        EXPECT_EQ(b >> 24, 0xFFu) << i;
        EXPECT_EQ((b >> 16) & 0xFF, uint32_t(Barva::Cervena(Barva::Paleta[i]))) << i;
        EXPECT_EQ(b & 0xFF, uint32_t(Barva::Modra(Barva::Paleta[i]))) << i;
    }
    EXPECT_EQ(Barva::PaletaBgra[255], 0u);
}

TEST(Barva, EncodingsAndContrast) {
    EXPECT_EQ(Barva::ColorNaBgra(RGB(0x11, 0x22, 0x33)), 0xFF112233u);
    // Opacity 0.5 is 127.5, rounded half to even: 128.
    EXPECT_EQ(Barva::ColorNaBgraAlfa(RGB(0x11, 0x22, 0x33), 0.5f), 0x80112233u);
    EXPECT_EQ(Barva::ColorNaBgraAlfa(RGB(0x11, 0x22, 0x33), 0.0f), 0x00112233u);
    // Opacities outside 0..1 stay opaque or clear instead of wrapping round the alpha byte.
    EXPECT_EQ(Barva::ColorNaBgraAlfa(RGB(0x11, 0x22, 0x33), 1.0001f) >> 24, 0xFFu);
    EXPECT_EQ(Barva::ColorNaBgraAlfa(RGB(0x11, 0x22, 0x33), 2.0f) >> 24, 0xFFu);
    EXPECT_EQ(Barva::ColorNaBgraAlfa(RGB(0x11, 0x22, 0x33), -0.5f), 0x00112233u);
    EXPECT_EQ(Barva::ColorNaBgraAlfa(RGB(0x11, 0x22, 0x33), std::nanf("")), 0x00112233u);
    EXPECT_EQ(Barva::BgraNaColor(0x80112233u), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(Barva::ProhodRBSAlfou(0x80112233u), 0x80332211u);

    struct Pripad {
        TColor pozadi;
        TColor text;
    };
    const TColor cerna = RGB(0, 0, 0), bila = RGB(255, 255, 255);
    const Pripad pripady[] = {
        {RGB(255, 0, 0), bila},      // 76245 is not above the limit
        {RGB(255, 255, 0), cerna},
        {RGB(128, 128, 128), cerna}, // 128000 is above it
        {RGB(127, 127, 127), bila},  // 127000 is not
        {RGB(0, 0, 255), bila},
    };
    for (const auto &p : pripady) EXPECT_EQ(Barva::KontrastniBarva(p.pozadi), p.text) << std::hex << p.pozadi;
}

TEST(Barva, SystemColoursAreResolvedFromTheDesktop) {
    const QColor okno = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    const TColor systemova = TColor(0xFF000005u);  // the window background
    EXPECT_EQ(Barva::SkutecnaBarva(systemova), RGB(okno.red(), okno.green(), okno.blue()));
    EXPECT_EQ(Barva::ColorNaBgra(systemova) & 0xFFFFFF, uint32_t(okno.rgb() & 0xFFFFFF));
    EXPECT_EQ(Barva::SkutecnaBarva(RGB(1, 2, 3)), RGB(1, 2, 3));
}

TEST(Barva, NearestPaletteEntry) {
    struct Pripad {
        TColor barva;
        int index;
    };
    const Pripad pripady[] = {
        {RGB(255, 255, 255), 15},  // not 231, 247 or 248..255
        {RGB(0, 0, 0), 0},         // not the equal blacks at 16 and 232
        {RGB(10, 10, 10), 233},    // grey 17 is nearer than black
        {RGB(250, 4, 3), 12},
        {RGB(50, 205, 150), 16 + 36 * 1 + 6 * 4 + 3},
    };
    for (const auto &p : pripady) EXPECT_EQ(Barva::NejblizsiBarvaPalety(p.barva), p.index) << std::hex << p.barva;
}

TEST(Barva, Checkerboard) {
    const QImage &s = Barva::Sachovnice();
    ASSERT_EQ(s.size(), QSize(8, 8));
    EXPECT_EQ(s.depth(), 24);
    EXPECT_FALSE(s.hasAlphaChannel());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool seda = (x < 4 && y < 4) || (x >= 4 && y >= 4);
            EXPECT_EQ(s.pixel(x, y), seda ? qRgb(204, 204, 204) : qRgb(255, 255, 255)) << x << "," << y;
        }
}

TEST(HsvInteger, ConversionsBothWays) {
    struct Pripad {
        TColor barva;
        int h, s, v;
    };
    const Pripad pripady[] = {
        {RGB(77, 77, 77), 0, 0, 77},
        {RGB(255, 0, 0), 0, 255, 255},
        {RGB(0, 255, 0), 21845, 255, 255},
        {RGB(0, 0, 255), 43690, 255, 255},
        {RGB(255, 0, 255), 54614, 255, 255},  // -10922 wrapped into the upper half
        {RGB(0, 0, 0), 0, 0, 0},
        {RGB(200, 100, 50), 3640, 191, 200},  // (50 x 65536 / 150) / 6 truncated twice; 150 x 255 / 200
    };
    for (const auto &p : pripady) {
        const tHsvPixel hsv = HsvUtil::RgbNaHsv(p.barva);
        EXPECT_EQ(hsv.H, p.h) << std::hex << p.barva;
        EXPECT_EQ(hsv.S, p.s) << std::hex << p.barva;
        EXPECT_EQ(hsv.V, p.v) << std::hex << p.barva;
    }
    EXPECT_EQ(HsvUtil::HsvNaRgb({0, 255, 255}), RGB(255, 0, 0));
    for (int h : {0, 12345, 65535}) EXPECT_EQ(HsvUtil::HsvNaRgb({uint16_t(h), 0, 93}), RGB(93, 93, 93));

    // Every hue sector lands back on its colour within the rounding of the integer formulas.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const Kanaly k = Rozloz(HsvUtil::HsvNaRgb(HsvUtil::RgbNaHsv(RGB(r, g, b))));
                EXPECT_NEAR(k.c0, r, 2);
                EXPECT_NEAR(k.c1, g, 2);
                EXPECT_NEAR(k.c2, b, 2);
            }
}

TEST(HsvFloat, ConversionsBothWays) {
    const tHsvPixelFloat cervena = HsvUtil::RgbNaHsvFloat(RGB(255, 0, 0));
    EXPECT_TRUE(tHsvPixelFloat::IsEqual(cervena, tHsvPixelFloat::Create(0, 1, 1)));
    const tHsvPixelFloat fialova = HsvUtil::RgbNaHsvFloat(RGB(255, 0, 255));
    EXPECT_FLOAT_EQ(fialova.H, 5.0f / 6.0f);  // the negative hue moved up by a turn

    // A hue of a whole turn is no turn at all; out-of-range saturation and value are limited.
    EXPECT_EQ(HsvUtil::HsvFloatNaRgb({1.0f, 1, 1}), HsvUtil::HsvFloatNaRgb({0.0f, 1, 1}));
    EXPECT_EQ(HsvUtil::HsvFloatNaRgb({0.0f, 1, 1}), RGB(255, 0, 0));
    EXPECT_EQ(HsvUtil::HsvFloatNaRgb({-0.5f, 1, 1}), RGB(255, 0, 0));
    EXPECT_EQ(HsvUtil::HsvFloatNaRgb({0.5f, 2, 3}), RGB(0, 255, 255));
    EXPECT_EQ(HsvUtil::HsvFloatNaRgb({0.3f, 0, 0.5f}), RGB(128, 128, 128));  // 127.5 to even

    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17)
                EXPECT_EQ(HsvUtil::HsvFloatNaRgb(HsvUtil::RgbNaHsvFloat(RGB(r, g, b))), RGB(r, g, b));
}

TEST(HsvShift, ColourValue) {
    // No shift: the argument bit for bit, byte 3 included.
    const TColor sHorniBajtem = TColor(0x7F123456);
    EXPECT_EQ(HsvUtil::PosunHsvBarvy(sHorniBajtem, 0, 0, 0), sHorniBajtem);
    EXPECT_EQ(uint32_t(HsvUtil::PosunHsvBarvy(sHorniBajtem, 0, 0, 10)) >> 24, 0u);

    EXPECT_EQ(HsvUtil::PosunHsvBarvy(RGB(255, 0, 0), 120, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(HsvUtil::PosunHsvBarvy(RGB(255, 0, 0), 240, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(HsvUtil::PosunHsvBarvy(RGB(200, 100, 50), 0, 0, -100), RGB(0, 0, 0));
    // The saturation shift of a colour value adds, so even a grey gains colour (hue 0).
    EXPECT_EQ(HsvUtil::PosunHsvBarvy(RGB(100, 100, 100), 0, 100, 0), RGB(100, 0, 0));
    // Shifts from a damaged material: whole turns change no hue, and nothing overflows.
    constexpr int kOtoceni = 360 * 5000000;
    EXPECT_EQ(HsvUtil::PosunHsvBarvy(RGB(255, 0, 0), kOtoceni + 120, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(HsvUtil::PosunHsvBarvy(RGB(200, 100, 50), 0, 0, INT32_MIN), RGB(0, 0, 0));
    EXPECT_EQ(HsvUtil::PosunHsvBarvy(RGB(200, 100, 50), 0, 0, INT32_MAX), HsvUtil::PosunHsvBarvy(RGB(200, 100, 50), 0, 0, 100));
    QImage cervena(2, 2, QImage::Format_RGB888);
    cervena.fill(QColor(255, 0, 0));
    HsvUtil::PosunHsvBitmapy(cervena, kOtoceni + 120, 0, 0);
    EXPECT_EQ(cervena.pixelColor(1, 1), QColor(0, 255, 0));
}

TEST(HsvShift, Bitmap) {
    // 8-bit pictures are left alone.
    QImage osmibit(2, 2, QImage::Format_Grayscale8);
    osmibit.fill(77);
    const QImage puvodni = osmibit;
    HsvUtil::PosunHsvBitmapy(osmibit, 90, -100, 20);
    EXPECT_EQ(osmibit, puvodni);

    // Saturation -100 turns a coloured 24-bit picture grey; +100 keeps grey pixels grey.
    QImage barevny(3, 2, QImage::Format_RGB888);
    const QRgb barvy[] = {qRgb(200, 30, 40), qRgb(10, 250, 90), qRgb(0, 0, 255), qRgb(120, 120, 120), qRgb(1, 2, 3), qRgb(255, 255, 0)};
    for (int i = 0; i < 6; ++i) barevny.setPixel(i % 3, i / 3, barvy[i]);
    QImage sedy = barevny;
    HsvUtil::PosunHsvBitmapy(sedy, 0, -100, 0);
    for (int i = 0; i < 6; ++i) {
        const QRgb p = sedy.pixel(i % 3, i / 3);
        EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << i;
        EXPECT_EQ(qRed(p), std::max({qRed(barvy[i]), qGreen(barvy[i]), qBlue(barvy[i])})) << i;
    }
    QImage porad = sedy;
    HsvUtil::PosunHsvBitmapy(porad, 0, 100, 0);
    EXPECT_EQ(porad, sedy);

    // The same hue turn goes the other way on pixels stored blue first, and alpha stays.
    QImage rgb(1, 1, QImage::Format_RGB888), bgra(1, 1, QImage::Format_ARGB32);
    rgb.setPixel(0, 0, qRgb(255, 0, 0));
    bgra.setPixel(0, 0, qRgba(255, 0, 0, 0x80));
    HsvUtil::PosunHsvBitmapy(rgb, 120, 0, 0);
    HsvUtil::PosunHsvBitmapy(bgra, 120, 0, 0);
    EXPECT_EQ(rgb.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(bgra.pixel(0, 0), qRgba(0, 0, 255, 0x80));

    // A picture's shift is an HSV image's conversion, shift (hue in 1/65536 of a turn,
    // saturation and value in 1/255) and conversion back.
    QImage mnoho(16, 16, QImage::Format_ARGB32);
    for (int i = 0; i < 256; ++i) mnoho.setPixel(i % 16, i / 16, qRgba((i * 37) & 255, (i * 91) & 255, (i * 13) & 255, i));
    const int posuny[][3] = {{45, 30, -20}, {-200, -50, 60}, {359, 0, 0}, {0, 100, 100}};
    for (const auto &p : posuny) {
        QImage primo = mnoho;
        HsvUtil::PosunHsvBitmapy(primo, p[0], p[1], p[2]);
        QImage pres = mnoho;
        tHsvImage img;
        img.ConvertFromRgb(pres);
        img.ApplyTransform(int16_t(p[0] * 65536 / 360), int16_t(p[1] * 255 / 100), int16_t(p[2] * 255 / 100));
        img.ConvertToRgb(pres);
        EXPECT_EQ(primo, pres) << p[0] << " " << p[1] << " " << p[2];
        EXPECT_NE(primo, mnoho) << p[0] << " " << p[1] << " " << p[2];
    }
}

TEST(HsvImage, RowsBottomUpAndReuse) {
    tHsvImage img;
    img.ApplyTransform(100, 100, 100);  // empty: nothing to do
    img.Alocate(2, 3);
    ASSERT_NE(img.fData, nullptr);
    EXPECT_EQ(img.GetScanLine(0), img.fData + 4);
    EXPECT_EQ(img.GetScanLine(2), img.fData);
    EXPECT_EQ(img.GetScanLine(3), nullptr);
    EXPECT_EQ(img.GetScanLine(-1), nullptr);

    img.fData[1] = {1, 2, 3};
    tHsvPixel *blok = img.fData;
    img.Alocate(2, 3);
    EXPECT_EQ(img.fData, blok);
    EXPECT_EQ(img.fData[1].V, 0);

    // The top row of the picture is the last row of the block.
    QImage obr(2, 3, QImage::Format_RGB32);
    obr.fill(qRgb(0, 0, 0));
    obr.setPixel(1, 0, qRgb(0, 0, 200));  // stored blue first: c0 = 200
    img.ConvertFromRgb(obr);
    EXPECT_EQ(img.fData[4 + 1].V, 200);
    EXPECT_EQ(img.fData[4 + 1].S, 255);

    // A picture of another size is resized to the image.
    QImage cil(5, 5, QImage::Format_RGB32);
    img.ConvertToRgb(cil);
    EXPECT_EQ(cil.size(), QSize(2, 3));
    EXPECT_EQ(cil.pixel(1, 0), qRgb(0, 0, 200));

    // A picture the image cannot take leaves it unchanged.
    QImage mono(4, 4, QImage::Format_Mono);
    img.ConvertFromRgb(mono);
    EXPECT_EQ(img.fWidth, 2);
    EXPECT_EQ(img.fHeight, 3);

    img.Clear();
    EXPECT_EQ(img.fData, nullptr);
    EXPECT_EQ(img.fWidth, 0);
}

TEST(AlphaColors, MixAndPremultiply) {
    EXPECT_EQ(AlphaColorUtils::MixAlphaColors(0xFF000000u, 0x00FFFFFFu, 0.5f), 0x80808080u);  // 127.5 to even
    EXPECT_EQ(AlphaColorUtils::MixAlphaColors(0x11223344u, 0xAABBCCDDu, 0.0f), 0x11223344u);
    EXPECT_EQ(AlphaColorUtils::MixAlphaColors(0x11223344u, 0xAABBCCDDu, 1.0f), 0xAABBCCDDu);
    EXPECT_EQ(AlphaColorUtils::MixAlphaColors(0x00000000u, 0x000000FFu, 0.25f), 0x00000040u);  // 63.75

    uint32_t px[] = {0x80FF8040u, 0x00FFFFFFu, 0xFF123456u, 0x01FFFFFFu};
    AlphaColorUtils::PremultiplyAlpha(px, 4);
    EXPECT_EQ(px[0], 0x80804020u);  // 128, 64.25, 32.125 rounded
    EXPECT_EQ(px[1], 0x00000000u);
    EXPECT_EQ(px[2], 0xFF123456u);
    EXPECT_EQ(px[3], 0x01010101u);
}
