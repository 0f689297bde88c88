#pragma once
// Plant labels: the label style, the overrides one planted element carries, the per-category
// styles and the project's numbering settings, with their stream records, and the rules that
// turn them into the style and text of one element's label.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "core/Barva.h"
#include "core/FormatySchranky.h"
#include "project/SluzbyProjektu.h"

class TStream;
class QMimeData;

// A Boolean that may be left unset: 0 false, 1 true, 255 not set; stored as its one byte.
struct tNullableBoolean {
    uint8_t fValue = 255;

    void Clear() { fValue = 255; }
    bool IsNull() const { return fValue == 255; }
    bool IsSet() const { return fValue < 2; }
    bool IsTrue() const { return fValue == 1; }
    bool IsFalse() const { return fValue == 0; }
    void SetBoolean(bool b) { fValue = b ? 1 : 0; }
    static tNullableBoolean ZCisla(int v) { return {uint8_t(v == 0 ? 0 : v == 1 ? 1 : 255)}; }
    static tNullableBoolean ZBajtu(uint8_t b) { return {b}; }
    explicit operator bool() const { return fValue == 1; }
    bool operator==(const tNullableBoolean &) const = default;

    void Put(TStream &s) const;
    void Get(TStream &s);
};

class tCislovaniRostlinUPrvku;

// One label style: pattern, colours, font styles, height in plan metres and font.
class tCislovaniRostlinUpresneni0 {
public:
    tCislovaniRostlinUpresneni0() { Vynuluj(false, false); }

    // Clears the switch and the font styles; empty (aPrazdne) or the factory style for
    // existing ("*'s") or new ("*") plants.
    void Vynuluj(bool aStavajici, bool aPrazdne);
    void Assign(const tCislovaniRostlinUpresneni0 *zdroj);
    // Takes every field in which dalsi differs from prvni.
    void Kombinuj(const tCislovaniRostlinUpresneni0 &prvni, const tCislovaniRostlinUpresneni0 &dalsi);
    // Applies an element's overrides when they are switched on.
    void UpravPodleCislovaniUPrvku(const tCislovaniRostlinUPrvku *aVstup);
    void Put(TStream &s) const;
    void Get(TStream &s);
    bool operator==(const tCislovaniRostlinUpresneni0 &) const = default;

    bool fZapnuto = false;
    QString fOznaceni;
    TAlphaColor fBarvaPismaBgra = 0xFF000000;
    TAlphaColor fBarvaCaryBgra = 0xFF000000;
    bool fTucne = false, fKurziva = false, fPodtrzene = false, fSkrtnute = false;
    double fVelikostPisma = 0.5;
    QString fPismo;
};

// The label overrides of one planted element; every field may be left unset.
class tCislovaniRostlinUPrvku {
public:
    tCislovaniRostlinUPrvku() { Vynuluj(); }
    void Vynuluj();
    void Assign(const tCislovaniRostlinUPrvku *zdroj);
    void Kombinuj(const tCislovaniRostlinUPrvku &prvni, const tCislovaniRostlinUPrvku &dalsi);
    void Put(TStream &s) const;
    void Get(TStream &s);
    bool operator==(const tCislovaniRostlinUPrvku &) const = default;

    bool fZapnuto = false;
    QString fOznaceni;
    TAlphaColor fBarvaPismaBgra = 0;
    TAlphaColor fBarvaCaryBgra = 0;
    tNullableBoolean fTucne, fKurziva, fPodtrzene, fSkrtnute;
    double fVelikostPisma = 0;
    QString fPismo;
};

// The label styles of single element categories (codes of the project's categories).
class tCislovaniRostlinUpresneni {
public:
    // Adds or replaces the entry; the dictionary owns the style.
    void ZapisPolozku(int16_t kategorie, std::unique_ptr<tCislovaniRostlinUpresneni0> styl);
    // The stored style or none.
    const tCislovaniRostlinUpresneni0 *DejCislovaniProKategorii(int16_t kategorie) const;
    void Clear() { fSeznam.clear(); }
    int Pocet() const { return int(fSeznam.size()); }
    void Assign(const tCislovaniRostlinUpresneni &zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);
    bool operator==(const tCislovaniRostlinUpresneni &jine) const;

    std::map<int16_t, std::unique_ptr<tCislovaniRostlinUpresneni0>> fSeznam;
};

// The project's plant numbering and label settings: the numbering switches and abbreviation
// rules the project reads, the numbering kind and the label styles.
class tCislovaniRostlin : public tNastaveniCislovani {
public:
    tCislovaniRostlin() { NulujCislovani(); }
    tCislovaniRostlin(const tCislovaniRostlin &) = delete;
    tCislovaniRostlin &operator=(const tCislovaniRostlin &) = delete;

    // Factory values; the fields that a reset leaves alone keep theirs.
    void NulujCislovani();
    bool JeCislovaniAktivni() const { return PovolitZobrazeni && DruhCislovani != 0; }
    void Assign(const tCislovaniRostlin &zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);

    uint8_t DruhCislovani = 1;
    tCislovaniRostlinUpresneni0 CislovaniStavajici;
    tCislovaniRostlinUpresneni0 CislovaniNove;
    tCislovaniRostlinUpresneni CislovaniUpresneni;
    bool NeuvadetMnozstvi = false;
    bool PouzivatZkratky = false;
};

namespace CislovaniRostlin {

// The clipboard carries one label style record, without header, under this MIME type.
inline constexpr const char *kMimeTyp = kFormatSchrankyCislovani;
// The largest style record taken from the clipboard: two texts of at most a few hundred
// characters and a few numbers; anything longer is not one of ours.
inline constexpr qsizetype kNejvetsiStylVeSchrance = 64 * 1024;
// The style as clipboard data, and back; no data of the type, or data that is not one whole
// style record, gives false and leaves the style as it was.
QMimeData *StylDoSchranky(const tCislovaniRostlinUpresneni0 &styl);
bool StylZeSchranky(const QMimeData *data, tCislovaniRostlinUpresneni0 &styl);

// The style in which an element of a category labels its plant: the category's style when it
// is switched on, else that of new or existing plants, then the element's overrides.
tCislovaniRostlinUpresneni0 DejStylPopisu(const tCislovaniRostlin &nastaveni, int kategorie, bool novaVysadba,
                                         const tCislovaniRostlinUPrvku *prvek);
// The label's text height in device units: the height times the vertical scale, rounded.
// A label of 1 unit or less is not drawn.
int VyskaPismaVBodech(double vyskaM, double meritkoY);

// The label text: the pattern's first single '*' replaced by the number text N and/or the
// inventory code I as the numbering kind says; "**" is a literal asterisk.
QString SestavText(uint8_t druhCislovani, const QString &cisloText, const QString &invKod, const QString &vzor);

} // namespace CislovaniRostlin
