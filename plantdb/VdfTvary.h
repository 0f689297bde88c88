#pragma once
// Crown shapes: flat coloured side views of trees and shrubs, listed in "TVARY.DAT" and stored
// one per chunked ".VDF" file in the textures folder. Each shape is tessellated once at load
// into triangles whose coordinates are normalised against the picture's own crown bands, so
// that drawing only scales them by a plant's crown outline, height and width.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"
#include "core/Chyby.h"
#include "plantdb/DrevinyDat.h"

class tPlatno;
class tGlCanvas;

#pragma pack(push, 1)
struct tVdfHlavickaCelkova {
    uint16_t sx;            // picture width (not used)
    uint16_t sy;            // picture height in pixels
    uint16_t stredx;        // column of the trunk axis
    uint16_t stredy;        // not used
    uint16_t PocetPolygonu;
    uint16_t PocetBodu;     // points of all polygons
    uint8_t rez[4];
};
struct tVDF_kod {
    uint8_t fix;   // 0: the fixed palette colour barva; 1 to 6: entry of the colour table
    uint8_t barva; // palette index
    uint8_t r, g, b, pat, obrys; // stored, not used
};
struct tVDF_koruna {
    int16_t y1, y2; // top and bottom row of the crown
    int16_t polomer; // stored, not used
};
#pragma pack(pop)
static_assert(sizeof(tVdfHlavickaCelkova) == 16 && sizeof(tVDF_kod) == 7 && sizeof(tVDF_koruna) == 6);

using tColorTable = std::array<uint8_t, 6>;

class tVDFtvar {
public:
    static constexpr int kMaxKodu = 30;
    static constexpr int kMaxBoduPolygonu = 1000;

    uint16_t id = 0;
    tVdfHlavickaCelkova Hlavicka{};
    uint8_t PocetKodu = 0;
    std::array<tVDF_kod, kMaxKodu> Kody{};
    tColorTable CTab{};
    tVDF_koruna koruna{};
    std::array<int16_t, 12> Pasy{};
    std::array<int32_t, 122> TrPasy{};
    QByteArray Data;   // polygons as read
    QByteArray glData; // converted primitives
    int32_t glPocetPolygonu = 0;
    std::array<float, 122> glTrPasy{};
    float glVyska = 0;

    // Reads a ".VDF" file: chunks, bands and conversion. A damaged file raises
    // "Soubor s tvarem dřeviny %s je zřejmě poškozen." with the file name.
    void LOADFROMFILE(const QString &n);
    // The same over bytes already read; the name goes into the message.
    void NactiZDat(const QByteArray &obsah, const QString &n);
    void EXPANDPASY();
    void PrevedNaGl();

    // Foliage codes (fix 0 to 4) follow the crown, trunk codes (5, 6) the trunk below it.
    bool JeKodKmene(int kod) const { return kod >= 1 && kod <= kMaxKodu && Kody[size_t(kod - 1)].fix >= 5; }
};

class tVDFtvary {
public:
    // Loads "TVARY.DAT" of the folder and every shape it names; problems are shown as warnings
    // and cost only their shape.
    void Nacti(const QString &slozkaTextur);
    void Pridej(int i, std::unique_ptr<tVDFtvar> co);
    tVDFtvar *DejTvar(int i) const;
    void Clear() { fTvary.clear(); }
    int Count() const { return int(fTvary.size()); }

private:
    std::vector<std::unique_ptr<tVDFtvar>> fTvary;
};

// The shapes of the run.
tVDFtvary &VdfTvary();

namespace VDF {

// The colour table of a drawing from the foliage and bark palette indices.
tColorTable VytvorCTab(uint8_t barvaListu, uint8_t barvaKmene);

// Draws the shape fitted to the outline, half-width W and height H (metres) in the x-y plane
// of the current model-view matrix, the trunk on x = 0 and the ground on y = 0. Nothing is
// drawn without a shape or for an outline whose last level is not below its first.
void GlVykresliTvar(tPlatno *Kde, tVDFtvar *tvar, const tTvar &obrys, float W, float H, uint8_t barvaListu,
                    uint8_t barvaKmene, int nepouzito = 1);

} // namespace VDF

// The preview of an old-style crown shape in a rectangle, drawn off screen.
class tDrevinaVdfNahledDataObj {
public:
    tDrevinaVdfNahledDataObj() = default;
    tDrevinaVdfNahledDataObj(tVDFtvar *tvar, uint8_t barvaKury, uint8_t barvaListu, float vyska, float sirka,
                             const tTvar &obrys)
        : VdfTvar(tvar), TvarKoruny(obrys), Sirka(sirka), Vyska(vyska), BarvaListu(barvaListu), BarvaKury(barvaKury) {}

    // Draws into the painter's target rectangle through the cached surface, made anew when
    // missing or of another size.
    void ZobrazNahled(QPainter *kam, const QRect &cil, std::unique_ptr<tGlCanvas> &platno, QSize &velikostPlatna,
                      TAlphaColor pozadi);
    // The same preview as a picture (for tests and cells).
    QImage Obrazek(const QSize &velikost, std::unique_ptr<tGlCanvas> &platno, QSize &velikostPlatna,
                   TAlphaColor pozadi);

    tVDFtvar *VdfTvar = nullptr;
    tTvar TvarKoruny{};
    float Sirka = 1.0f, Vyska = 1.0f;
    uint8_t BarvaListu = 2, BarvaKury = 8;
    QRect GlRect;
    TAlphaColor BarvaPozadi = 0xFFFFFFFFu;
};
