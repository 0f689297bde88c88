#pragma once
// The line style every element, layer and element category carries: colour, line kind with
// its dash scale, and a thickness code. Each field may defer to the layer or to the category,
// and dialogs that edit several elements at once use "keep" values for fields that differ.
#include <QString>
#include <array>
#include <cstdint>

#include "core/Barva.h"

class TStream;

// Special colour values; any other value is a BGRA colour.
inline constexpr TAlphaColor kBarvaZadna = 0;
inline constexpr TAlphaColor kBarvaDleVrstvy = 1;
inline constexpr TAlphaColor kBarvaDlePrvku = 2;
inline constexpr TAlphaColor kBarvaNechat = 3;
// Special line kinds; any other value is the numeric code of a line kind.
inline constexpr int32_t kTypCarySouvisla = 0;
inline constexpr int32_t kTypCaryDleVrstvy = 1;
inline constexpr int32_t kTypCaryDlePrvku = 2;
inline constexpr int32_t kTypCaryNechat = 3;
// Thickness codes: 0 hairline, 1 to 12 the widths of TloustkyCarSetinyMm.
inline constexpr uint8_t kTloustkaVlasova = 0;
inline constexpr uint8_t kTloustkaNechat = 252;
inline constexpr uint8_t kTloustkaDlePrvku = 253;
inline constexpr uint8_t kTloustkaDleVrstvy = 254;
// Nominal widths of the codes 1 to 12 in hundredths of a millimetre.
inline constexpr std::array<int, 12> TloustkyCarSetinyMm = {9, 13, 18, 25, 35, 50, 70, 100, 140, 200, 280, 400};

struct tCaraBgra {
    TAlphaColor BarvaBgra = 0xFF000000u;
    int32_t TypCary = 0;
    float TypCaryMeritko = 1.0f;
    uint8_t Tloustka = 0;

    static constexpr int kVelikostVSouboru = 13;

    // Hairline, opaque black, solid, scale 1.
    void Init();
    // Sets only the colour; every other field is "keep".
    void Init_BarvaBgra(TAlphaColor barva);
    // Sets nothing: every field is "keep".
    void Init_Nevim();
    // Everything by the element's category (the default of elements and layers). Inline: every
    // element made runs it.
    void Init_DlePrvku() {
        BarvaBgra = kBarvaDlePrvku;
        TypCary = kTypCaryDlePrvku;
        TypCaryMeritko = 1.0f;
        Tloustka = kTloustkaDlePrvku;
    }
    // Merges the style of one more selected element: differing fields become "keep".
    void Kombinuj(const tCaraBgra &dalsi);
    // Applies a dialog's result: copies every field of the pattern that is not "keep".
    void NastavPodleVzoru(const tCaraBgra &vzor);
    // Colour from an old palette byte: 254 by layer, 253 by element, else the palette colour.
    void NastavIndexBarvy(uint8_t index);

    void Put(TStream &s) const;
    // Reads the form of the read version; fields the version lacks keep their value.
    void Get(TStream &s);

    friend bool operator==(const tCaraBgra &, const tCaraBgra &) = default;
};

inline tCaraBgra CaraBgraDlePrvku() {
    tCaraBgra c;
    c.Init_DlePrvku();
    return c;
}

// Per-category styles, a project setting: one style for each category 0 to 100.
class tCaryKategoriiObj {
public:
    static constexpr int kPocetKategorii = 101;

    tCaryKategoriiObj() { Nuluj(); }
    void Nuluj();
    void Assign(const tCaryKategoriiObj &zdroj) { Cary = zdroj.Cary; }
    // Opaque black outside 0 to 100.
    TAlphaColor DejBarvuBgra(int kategorie) const;
    // Int32 101, then the 101 records.
    void Put(TStream &s) const;
    // prvniKategorie: where the first record goes; ulozenaVelikost >= 0 is the stored size of
    // old line-scheme files (2 bytes a record), -1 when the count is stored.
    void Get(TStream &s, int prvniKategorie = 0, int64_t ulozenaVelikost = -1);

    std::array<tCaraBgra, kPocetKategorii> Cary{};
};

// How trees show their ornamental value grade (0 to 9).
class tSadHodnotyObj {
public:
    tSadHodnotyObj() { Nuluj(false); }
    // Both switches off unless jenBarvy; the ten styles return to their defaults.
    void Nuluj(bool jenBarvy);
    void Assign(const tSadHodnotyObj &zdroj) { *this = zdroj; }
    void Put(TStream &s) const;
    void Get(TStream &s);
    // The line style a grade forces while the values are shown: the grade's style with its
    // dashes at their own size. False, and the style that changes nothing, when the values
    // are not shown or the grade lies beyond 9. The project and the planted elements ask
    // this one rule.
    bool DejCaruStupne(int stupen, tCaraBgra &cara) const;

    bool Zobrazit = false;
    bool ZobrazitIProNezadanyStupen = false;
    std::array<tCaraBgra, 10> BarvyCary{};
};

namespace Prom {
// The label of a thickness code; with a scale denominator > 0 the width as seen at that scale.
QString DejTextTloustkyCary(uint8_t kod, int meritko = 0);
// White becomes the background colour and the background colour white.
TColor ZamenBarvuSPozadim(TColor barva, TColor pozadi);
TColor ZamenBarvuBgraSPozadim(TAlphaColor barva, TColor pozadi);
} // namespace Prom
