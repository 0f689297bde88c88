/*
 * Holds the line style value and the two tables of styles built from it, one by element category
 * and one by value grade. A style is changed field by field, with a "keep" value in each field:
 * Kombinuj puts it where merged styles differ, NastavPodleVzoru passes over it. The tables store
 * their styles through Put and Get of the style, so its record form decides theirs as well.
 * Reading depends on the version from ReadVersion, which has to be set before any Get runs.
 */
#include "project/CaraBgra.h"

#include <QLocale>
#include <cmath>

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "project/KodyPrvku.h"

void tCaraBgra::Init() {
    Tloustka = kTloustkaVlasova;
    BarvaBgra = 0xFF000000u;
    TypCary = kTypCarySouvisla;
    TypCaryMeritko = 1.0f;
}

void tCaraBgra::Init_BarvaBgra(TAlphaColor barva) {
    BarvaBgra = barva;
    TypCary = kTypCaryNechat;
    TypCaryMeritko = 0;
    Tloustka = kTloustkaNechat;
}

// The colour passed is itself the "keep" value, so no field of the result sets anything.
void tCaraBgra::Init_Nevim() { Init_BarvaBgra(kBarvaNechat); }

// Start from the first element's style and fold in the others. A field that became "keep" stays
// so: thicknesses 4, 4, 6, 4 give 4, then 252, and the last 4 differs from 252 and gives 252
// again.
void tCaraBgra::Kombinuj(const tCaraBgra &dalsi) {
    if (BarvaBgra != dalsi.BarvaBgra) BarvaBgra = kBarvaNechat;
    if (Tloustka != dalsi.Tloustka) Tloustka = kTloustkaNechat;
    if (TypCary != dalsi.TypCary) TypCary = kTypCaryNechat;
    if (TypCaryMeritko != dalsi.TypCaryMeritko) TypCaryMeritko = 0;
}

void tCaraBgra::NastavPodleVzoru(const tCaraBgra &vzor) {
    if (vzor.BarvaBgra != kBarvaNechat) BarvaBgra = vzor.BarvaBgra;
    if (vzor.Tloustka != kTloustkaNechat) Tloustka = vzor.Tloustka;
    if (vzor.TypCary != kTypCaryNechat) TypCary = vzor.TypCary;
    // The scale has no code of its own for "keep": 0 serves, and negative values are passed over
    // too.
    if (vzor.TypCaryMeritko > 0) TypCaryMeritko = vzor.TypCaryMeritko;
}

void tCaraBgra::NastavIndexBarvy(uint8_t index) {
    if (index == 254)
        BarvaBgra = kBarvaDleVrstvy;
    else if (index == 253)
        BarvaBgra = kBarvaDlePrvku;
    else
        BarvaBgra = Barva::PaletaBgra[index];
}

// Writes 1 + 4 + 4 + 4 = 13 bytes, which is kVelikostVSouboru. Get reads the fields in the same
// order, so a change here needs a new version branch there.
void tCaraBgra::Put(TStream &s) const {
    WriteValue<uint8_t>(s, Tloustka);
    WriteValue<uint32_t>(s, BarvaBgra);
    WriteValue<int32_t>(s, TypCary);
    WriteValue<float>(s, TypCaryMeritko);
}

void tCaraBgra::Get(TStream &s) {
    const int32_t v = ReadVersion();
    Tloustka = ReadValue<uint8_t>(s);
    if (v < 5089)
        BarvaBgra = UNI::NactiBarvuPalety(s);
    else
        BarvaBgra = ReadValue<uint32_t>(s);
    if (v >= 6090) {
        TypCary = ReadValue<int32_t>(s);
        TypCaryMeritko = ReadValue<float>(s);
    }
}

// ---------------------------------------------------------------------------------------

void tCaryKategoriiObj::Nuluj() {
    for (int i = 0; i < kPocetKategorii; ++i) Cary[i] = KodyPrvku::VychoziCaraKategorie(i);
}

TAlphaColor tCaryKategoriiObj::DejBarvuBgra(int kategorie) const {
    if (kategorie < 0 || kategorie >= kPocetKategorii) return 0xFF000000u;
    return Cary[kategorie].BarvaBgra;
}

void tCaryKategoriiObj::Put(TStream &s) const {
    WriteValue<int32_t>(s, kPocetKategorii);
    for (const auto &c : Cary) c.Put(s);
}

void tCaryKategoriiObj::Get(TStream &s, int prvniKategorie, int64_t ulozenaVelikost) {
    Nuluj();
    int64_t pocet;
    // A size in bytes comes from the caller or, up to version 5087, from the stream; two bytes
    // make a record, so 202 means 101 records. Newer streams store the count itself.
    if (ulozenaVelikost >= 0)
        pocet = ulozenaVelikost / 2;
    else if (ReadVersion() > 5087)
        pocet = ReadValueStrict<int32_t>(s);
    else
        pocet = ReadValueStrict<int32_t>(s) / 2;
    // Every record takes at least two bytes in any of its forms.
    CheckCount(s, pocet, 2);
    for (int64_t i = 0; i < pocet; ++i) {
        // A record of an older form lacks the line kind and its scale: the category keeps
        // its own factory ones (not those of the record read before it).
        const int64_t k = prvniKategorie + i;
        const bool platna = k >= 0 && k < kPocetKategorii;
        tCaraBgra c = platna ? Cary[size_t(k)] : tCaraBgra{};
        c.Get(s);
        // A record that falls outside the table is still read, so that the stream stands right for
        // the next one, and then dropped.
        if (platna) Cary[size_t(k)] = c;
    }
    // Has to follow the loop: for these versions category 81 takes the style of 34, whatever was
    // read into it.
    if (ReadVersion() < 5222) Cary[81] = Cary[34];
}

// ---------------------------------------------------------------------------------------

void tSadHodnotyObj::Nuluj(bool jenBarvy) {
    if (!jenBarvy) {
        Zobrazit = false;
        ZobrazitIProNezadanyStupen = false;
    }
    static constexpr uint8_t barvy[10] = {10, 12, 9, 9, 2, 2, 6, 6, 14, 14};
    static constexpr uint8_t tloustky[10] = {6, 6, 4, 6, 4, 6, 4, 6, 4, 6};
    // Grade 3, for example, gets palette colour 9 and thickness code 6, which is 0.50 mm.
    for (int i = 0; i < 10; ++i) {
        BarvyCary[i].BarvaBgra = Barva::PaletaBgra[barvy[i]];
        BarvyCary[i].Tloustka = tloustky[i];
        BarvyCary[i].TypCary = 0;
        BarvyCary[i].TypCaryMeritko = 0;
    }
}

bool tSadHodnotyObj::DejCaruStupne(int stupen, tCaraBgra &cara) const {
    if (!Zobrazit || stupen < 0 || size_t(stupen) >= BarvyCary.size()) {
        cara.Init_Nevim();
        return false;
    }
    cara = BarvyCary[size_t(stupen)];
    // Scale 0 is the "keep" of NastavPodleVzoru, so a style applied through it leaves the target's
    // scale alone.
    cara.TypCaryMeritko = 0;
    return true;
}

void tSadHodnotyObj::Put(TStream &s) const {
    WriteValue<uint8_t>(s, Zobrazit ? 1 : 0);
    WriteValue<uint8_t>(s, ZobrazitIProNezadanyStupen ? 1 : 0);
    for (const auto &c : BarvyCary) c.Put(s);
}

void tSadHodnotyObj::Get(TStream &s) {
    const int32_t v = ReadVersion();
    Zobrazit = ReadValue<uint8_t>(s) != 0;
    if (v < 6223)
        ZobrazitIProNezadanyStupen = true;
    else
        ZobrazitIProNezadanyStupen = ReadValue<uint8_t>(s) != 0;
    for (auto &c : BarvyCary) {
        c.Get(s);
        // Versions 6090 and 6091 do store a line kind; it is read to keep the stream in step and
        // then replaced by solid.
        if (v <= 6091) c.TypCary = 0;
    }
    if (v <= 5086) UNI::PreskocBajty(s, 40);
}

// ---------------------------------------------------------------------------------------

namespace Prom {

QString DejTextTloustkyCary(uint8_t kod, int meritko) {
    switch (kod) {
    case kTloustkaVlasova: return QStringLiteral("vlasová");
    case kTloustkaDleVrstvy: return QStringLiteral("dle vrstvy");
    case kTloustkaDlePrvku: return QStringLiteral("dle prvku");
    case kTloustkaNechat: return QString();
    default: break;
    }
    // Code 0 has returned above, so the index kod - 1 below runs from 0 to 11.
    if (kod > TloustkyCarSetinyMm.size()) return QString();
    float sirka = float(TloustkyCarSetinyMm[kod - 1]);
    // The width shrinks with the square root of the scale, and 1:100 leaves it as it is: code 6 at
    // 1:400 gives 50 / 2 = 25 hundredths, shown as 0.25 mm.
    if (meritko > 0) sirka = sirka / std::sqrt(float(meritko) / 100.0f);
    return QLocale().toString(double(sirka) / 100.0, 'f', 2) + QStringLiteral(" mm");
}

// Applying it twice gives the first colour back; with a white background nothing changes.
TColor ZamenBarvuSPozadim(TColor barva, TColor pozadi) {
    constexpr TColor bila = 0xFFFFFF;
    if (barva == bila) return pozadi;
    if (barva == pozadi) return bila;
    return barva;
}

TColor ZamenBarvuBgraSPozadim(TAlphaColor barva, TColor pozadi) {
    return ZamenBarvuSPozadim(Barva::BgraNaColor(barva), pozadi);
}

} // namespace Prom
