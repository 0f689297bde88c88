#pragma once
// The colour vocabulary of the program: the two 32-bit colour encodings, the fixed
// 256-entry palette that old data and many dialogs index by one byte, and its BGRA copy.
#include <QImage>
#include <array>
#include <cstdint>

// Colour value: byte 0 red, byte 1 green, byte 2 blue, byte 3 zero. A negative value names
// a system colour whose index is held in the low 24 bits.
using TColor = int32_t;
// BGRA colour: byte 0 blue, byte 1 green, byte 2 red, byte 3 alpha (255 opaque);
// 0 means no colour wherever a colour may be absent.
using TAlphaColor = uint32_t;
// The palette: 256 colour values indexed by a palette index.
using tPaleta = std::array<TColor, 256>;
using tPaletaBgra = std::array<TAlphaColor, 256>;

namespace Barva {

constexpr TColor RGB(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr int Cervena(TColor c) { return c & 0xFF; }
constexpr int Zelena(TColor c) { return (c >> 8) & 0xFF; }
constexpr int Modra(TColor c) { return (c >> 16) & 0xFF; }

// Palette index 255 means no colour; 0 to 247 are offered to the user, 248 to 254 are white.
constexpr uint8_t kIndexBezBarvy = 255;
constexpr int kPocetNabizenychBarev = 248;

constexpr tPaleta PripravPaletu() {
    tPaleta p{};
    constexpr int zaklad[16][3] = {
        {0, 0, 0},     {0, 0, 175},     {0, 160, 0},   {0, 180, 180},   {160, 0, 0},   {160, 0, 160},
        {175, 175, 20}, {160, 160, 160}, {80, 80, 80},  {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
    };
    for (int i = 0; i < 16; ++i) p[i] = RGB(zaklad[i][0], zaklad[i][1], zaklad[i][2]);
    constexpr int stupne[6] = {0, 51, 102, 153, 204, 255};
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) p[16 + 36 * r + 6 * g + b] = RGB(stupne[r], stupne[g], stupne[b]);
    for (int n = 0; n < 16; ++n) p[232 + n] = RGB(17 * n, 17 * n, 17 * n);
    for (int i = 248; i < 256; ++i) p[i] = RGB(255, 255, 255);
    return p;
}

// Red and blue exchanged, alpha 255 (for a colour value that is not a system colour).
constexpr TAlphaColor BgraZRgb(TColor c) {
    const auto u = static_cast<uint32_t>(c);
    return 0xFF000000u | ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
}

constexpr tPaletaBgra PripravPaletuBgra(const tPaleta &paleta) {
    tPaletaBgra p{};
    for (int i = 0; i < 255; ++i) p[i] = BgraZRgb(paleta[i]);
    p[255] = 0;
    return p;
}

// The two tables are computed at compile time, so they are ready before any other code runs.
inline constexpr tPaleta Paleta = PripravPaletu();
inline constexpr tPaletaBgra PaletaBgra = PripravPaletuBgra(Paleta);

// A system colour (negative value) replaced by the desktop's current colour for the index
// in its low 24 bits; any other value is returned as it is. Every operation below that
// takes a colour value resolves it this way first.
TColor SkutecnaBarva(TColor c);

// Black or white, whichever reads better as text on the given background.
TColor KontrastniBarva(TColor c);

TAlphaColor ColorNaBgra(TColor c);
// As ColorNaBgra with alpha round(opacity x 255) kept to its low 8 bits.
TAlphaColor ColorNaBgraAlfa(TColor c, float opacity);
// Bytes 0 and 2 exchanged, byte 3 cleared.
constexpr TColor BgraNaColor(TAlphaColor c) {
    return TColor(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
}
// Bytes 0 and 2 exchanged, byte 3 kept.
constexpr uint32_t ProhodRBSAlfou(uint32_t c) {
    return (c & 0xFF00FF00u) | ((c & 0xFF) << 16) | ((c >> 16) & 0xFF);
}

// The palette entry nearest to the colour; the lowest index wins a tie.
uint8_t NejblizsiBarvaPalety(TColor c);

// The checkerboard that stands for no colour and for transparency: 8 x 8 pixels of 24 bits,
// white with the top-left and bottom-right 4 x 4 quarters grey 204.
QImage VytvorSachovnici();
// The shared checkerboard, made once.
const QImage &Sachovnice();

} // namespace Barva
