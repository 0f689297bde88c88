#pragma once
// The 3D crown of a plant for the perspective and axonometric views: a solid of revolution
// made from the record's crown outline, covered with a foliage texture mixed from the
// month's colours, on a trunk; and the textured ball of a flower or perennial.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Barva.h"
#include "plantdb/DrevinyDat.h"

class tPlatno;

namespace DrevinyDat {

// Segments around the axis, foliage texture size and profile steps for a crown S pixels tall
// or wide on the screen.
struct tDetailKoruny {
    int Segmentu = 3, Textura = 4, Kroku = 2;
};
tDetailKoruny DetailKoruny(double S);

// The foliage texture: the 256-entry colour table and the N x N texels (RGBA bytes, red
// first), made from the program's generator with a fixed seed; the generator's state is
// the same afterwards, so every frame shows the same leaves.
struct tTexturaOlisteni {
    int Velikost = 0;
    std::array<uint32_t, 256> Tabulka{};  // RGBA, red in the low byte
    std::vector<uint32_t> Texely;
};
// Shades in BGRA (-1: not used), the flower and fruit colours (BGRA, 0 none) with their share
// indexes 1..3, the project's switches, fullness and lightness.
void PripravTexturuOlisteni(tTexturaOlisteni &t, int N, const tOdstinyBarvy &odstiny, TAlphaColor kvety,
                            int podilKvetu, TAlphaColor plody, int podilPlodu, bool zobrazitKvety,
                            bool zobrazitPlody, int plnost, int svetlost);
// Uploads the texture as the current 2D texture with automatic object-linear coordinates.
void GlNahrajTexturuOlisteni(tPlatno *Kde, const tTexturaOlisteni &t);
// The texture state of a foliage texture whose texels are already in the bound texture:
// object-linear coordinates, alpha test, white colour.
void NastavStavOlisteni();

// What a crown is drawn with besides its record.
struct tParametryKoruny {
    int Mesic = 6;             // 1..12
    bool Zima = false;
    bool Texturovat = true;    // the drawing's detailed 3D setting
    bool ZobrazitKvety = true, ZobrazitPlody = true;
};
// Draws the crown and trunk of height H and half-width W (metres) standing at the origin.
// Nothing is drawn for a size that is not positive or an outline without a crown.
void GlKresliKorunu(tPlatno *Kde, const tTvar &tvar, const tDrevina *drevina, const tParametryKoruny &par, double H,
                    double W);
// Crowns are kept per OpenGL context as display lists (with their foliage textures) and
// replayed when a crown of the same outline, size, detail and colours is drawn again in the
// same colour mode. Turning it on (the default) forgets the current context's crowns.
void ZapniKesovaniKoruny();
void VypniKesovaniKoruny();
// How many crowns the current context keeps.
size_t PocetKorunVCache();

// A ball of diameter 1 at the origin in the colour (BGRA). Textured as foliage (with the
// parameters' detail switch, outside the wire outline and the colours-for-textures mode) with
// spots of the flower colour when flowers are shown and the plant, when given, flowers in the
// month; else in the plain colour.
void GlKresliKouliRostliny(tPlatno *Kde, TAlphaColor barva, const tParametryKoruny &par, TAlphaColor kvety = 0,
                           const tDrevina *drevina = nullptr);

// A crown as drawn, for comparing the drawing with plain vertex arrays: its triangles in the
// crown's own coordinates (x, y, z and normals), its colour or texture.
struct tZaznamKoruny {
    std::vector<float> Vrcholy, Normaly;
    bool Texturovana = false;
    tTexturaOlisteni Textura;
    TAlphaColor Barva = 0;
};
// While set, every crown drawn is also appended here.
std::vector<tZaznamKoruny> *&ZaznamKorun();

// The crown's vertices before drawing (for tests and the benchmark's reference arrays):
// rings of (segments + 1) vertices from the top down, each x, y, z.
std::vector<float> VrcholyKoruny(const tTvar &tvar, double H, double W, int segmentu, int kroku);

} // namespace DrevinyDat
