/*
 * Keeps the settings for numbering plants in a drawing and turns them into the style and text of a
 * label. A style comes from up to three layers: the general one for existing or new planting, an
 * enabled one for the plant's category, and the overrides of a single element, whose empty, zero
 * or unset values mean "leave as it is". Reading follows the global read version, which has to be
 * set beforehand, and converts older layouts; writing uses the current layout. A style can also
 * travel through the clipboard, where it is checked before it is accepted.
 */
#include "plantdb/CislovaniRostlin.h"

#include <QMimeData>
#include <cmath>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

namespace {
// Takes into cil every field in which dalsi differs from prvni: a dialog over several
// elements shows the first one's values and hands on only what the user changed. The label
// style and an element's overrides have the same fields (the overrides' font styles may be
// unset), so one rule serves both.
template <class T> void KombinujStyl(T &cil, const T &prvni, const T &dalsi) {
    if (dalsi.fZapnuto != prvni.fZapnuto) cil.fZapnuto = dalsi.fZapnuto;
    if (dalsi.fOznaceni != prvni.fOznaceni) cil.fOznaceni = dalsi.fOznaceni;
    if (dalsi.fBarvaPismaBgra != prvni.fBarvaPismaBgra) cil.fBarvaPismaBgra = dalsi.fBarvaPismaBgra;
    if (dalsi.fBarvaCaryBgra != prvni.fBarvaCaryBgra) cil.fBarvaCaryBgra = dalsi.fBarvaCaryBgra;
    if (dalsi.fTucne != prvni.fTucne) cil.fTucne = dalsi.fTucne;
    if (dalsi.fKurziva != prvni.fKurziva) cil.fKurziva = dalsi.fKurziva;
    if (dalsi.fPodtrzene != prvni.fPodtrzene) cil.fPodtrzene = dalsi.fPodtrzene;
    if (dalsi.fSkrtnute != prvni.fSkrtnute) cil.fSkrtnute = dalsi.fSkrtnute;
    // If the first element shows 0.5 and the user enters 0.8, a target with 0.3 becomes 0.8; its
    // other fields stay as long as the user left them alone.
    if (dalsi.fVelikostPisma != prvni.fVelikostPisma) cil.fVelikostPisma = dalsi.fVelikostPisma;
    if (dalsi.fPismo != prvni.fPismo) cil.fPismo = dalsi.fPismo;
}
} // namespace

// --- tNullableBoolean -------------------------------------------------------------------

void tNullableBoolean::Put(TStream &s) const { WriteValue(s, fValue); }
// The byte is taken as stored, without a check of its range.
void tNullableBoolean::Get(TStream &s) { fValue = ReadValueStrict<uint8_t>(s); }

// --- tCislovaniRostlinUpresneni0 ----------------------------------------------------------

void tCislovaniRostlinUpresneni0::Vynuluj(bool aStavajici, bool aPrazdne) {
    // The first parameter matters only when the second is false. The asterisk in the default
    // pattern is where SestavText puts the number, so plant 12 reads "12's" among the existing
    // plants and "12" among the new ones.
    fZapnuto = false;
    fTucne = fKurziva = fPodtrzene = fSkrtnute = false;
    if (aPrazdne) {
        fOznaceni.clear();
        fPismo.clear();
        fBarvaPismaBgra = fBarvaCaryBgra = 0;
        fVelikostPisma = 0;
    } else {
        fOznaceni = aStavajici ? QStringLiteral("*'s") : QStringLiteral("*");
        fVelikostPisma = 0.5;
        fPismo = QStringLiteral("Arial");
        // Opaque black. A zero colour would not do as a default, since in the overrides zero
        // stands for no colour given.
        fBarvaPismaBgra = fBarvaCaryBgra = 0xFF000000;
    }
}

void tCislovaniRostlinUpresneni0::Assign(const tCislovaniRostlinUpresneni0 *zdroj) {
    // A null source leaves the style unchanged.
    if (zdroj && zdroj != this) *this = *zdroj;
}

void tCislovaniRostlinUpresneni0::Kombinuj(const tCislovaniRostlinUpresneni0 &prvni,
                                           const tCislovaniRostlinUpresneni0 &dalsi) {
    KombinujStyl(*this, prvni, dalsi);
}

// Lays an element's overrides over this style. Disabled overrides change nothing; otherwise each
// field is taken only if it carries a value. A flag that is set to false does switch bold off,
// while an unset flag keeps what the style had. Since zero means no colour, an override cannot ask
// for the colour value 0. The style's own fZapnuto is not touched.
void tCislovaniRostlinUpresneni0::UpravPodleCislovaniUPrvku(const tCislovaniRostlinUPrvku *aVstup) {
    if (!aVstup || !aVstup->fZapnuto) return;
    if (!aVstup->fOznaceni.isEmpty()) fOznaceni = aVstup->fOznaceni;
    if (aVstup->fBarvaPismaBgra != 0) fBarvaPismaBgra = aVstup->fBarvaPismaBgra;
    if (aVstup->fBarvaCaryBgra != 0) fBarvaCaryBgra = aVstup->fBarvaCaryBgra;
    if (aVstup->fTucne.IsSet()) fTucne = aVstup->fTucne.IsTrue();
    if (aVstup->fKurziva.IsSet()) fKurziva = aVstup->fKurziva.IsTrue();
    if (aVstup->fPodtrzene.IsSet()) fPodtrzene = aVstup->fPodtrzene.IsTrue();
    if (aVstup->fSkrtnute.IsSet()) fSkrtnute = aVstup->fSkrtnute.IsTrue();
    if (aVstup->fVelikostPisma > 0) fVelikostPisma = aVstup->fVelikostPisma;
    if (!aVstup->fPismo.isEmpty()) fPismo = aVstup->fPismo;
}

// The order and widths must agree with the newest path in Get. The smallest style also enters the
// size check in tCislovaniRostlinUpresneni::Get, so a new field belongs there too.
void tCislovaniRostlinUpresneni0::Put(TStream &s) const {
    WriteValue(s, fZapnuto);
    UNI::ZapisString(s, fOznaceni);
    WriteValue(s, fBarvaPismaBgra);
    WriteValues(s, fTucne, fKurziva, fPodtrzene, fSkrtnute);
    WriteValue(s, fBarvaCaryBgra);
    WriteValue(s, fVelikostPisma);
    UNI::ZapisString(s, fPismo);
}

void tCislovaniRostlinUpresneni0::Get(TStream &s) {
    const int32_t v = ReadVersion();
    const bool ansi = ReadsAnsiStrings();
    fZapnuto = ReadValueStrict<bool>(s);
    UNI::NactiString(s, ansi, fOznaceni);
    // The two colours left the palette form at different versions: at 5084 and 5085 the text
    // colour is a 32-bit value while the line colour is still read through the palette.
    fBarvaPismaBgra = v >= 5084 ? ReadValueStrict<uint32_t>(s) : UNI::NactiBarvuPalety(s);
    ReadValuesStrict(s, fTucne, fKurziva, fPodtrzene, fSkrtnute);
    fBarvaCaryBgra = v >= 5086 ? ReadValueStrict<uint32_t>(s) : UNI::NactiBarvuPalety(s);
    fVelikostPisma = ReadValueStrict<double>(s);
    UNI::NactiString(s, ansi, fPismo);
}

// --- tCislovaniRostlinUPrvku ----------------------------------------------------------------

void tCislovaniRostlinUPrvku::Vynuluj() {
    // Every value set here is one that UpravPodleCislovaniUPrvku passes over, so a cleared object
    // overrides nothing even when it is enabled.
    fZapnuto = false;
    fOznaceni.clear();
    fPismo.clear();
    fBarvaPismaBgra = fBarvaCaryBgra = 0;
    fTucne.Clear();
    fKurziva.Clear();
    fPodtrzene.Clear();
    fSkrtnute.Clear();
    fVelikostPisma = 0;
}

void tCislovaniRostlinUPrvku::Assign(const tCislovaniRostlinUPrvku *zdroj) {
    if (zdroj && zdroj != this) *this = *zdroj;
}

void tCislovaniRostlinUPrvku::Kombinuj(const tCislovaniRostlinUPrvku &prvni, const tCislovaniRostlinUPrvku &dalsi) {
    KombinujStyl(*this, prvni, dalsi);
}

void tCislovaniRostlinUPrvku::Put(TStream &s) const {
    WriteValue(s, fZapnuto);
    UNI::ZapisString(s, fOznaceni);
    WriteValue(s, fBarvaPismaBgra);
    // The flags go out through their own Put, so the unset state survives saving, which a plain
    // bool could not express.
    fTucne.Put(s);
    fKurziva.Put(s);
    fPodtrzene.Put(s);
    fSkrtnute.Put(s);
    WriteValue(s, fBarvaCaryBgra);
    WriteValue(s, fVelikostPisma);
    UNI::ZapisString(s, fPismo);
}

void tCislovaniRostlinUPrvku::Get(TStream &s) {
    const bool ansi = ReadsAnsiStrings();
    fZapnuto = ReadValueStrict<bool>(s);
    UNI::NactiString(s, ansi, fOznaceni);
    // Unlike in the category and general styles, both colours are read as 32-bit values at every
    // version.
    fBarvaPismaBgra = ReadValueStrict<uint32_t>(s);
    fTucne.Get(s);
    fKurziva.Get(s);
    fPodtrzene.Get(s);
    fSkrtnute.Get(s);
    fBarvaCaryBgra = ReadValueStrict<uint32_t>(s);
    fVelikostPisma = ReadValueStrict<double>(s);
    UNI::NactiString(s, ansi, fPismo);
}

// --- tCislovaniRostlinUpresneni -------------------------------------------------------------

void tCislovaniRostlinUpresneni::ZapisPolozku(int16_t kategorie, std::unique_ptr<tCislovaniRostlinUpresneni0> styl) {
    // Takes ownership of the style. Null removes the category's entry, so no null pointer gets
    // into the map and the other methods may dereference its values unchecked.
    if (!styl) {
        fSeznam.erase(kategorie);
        return;
    }
    fSeznam[kategorie] = std::move(styl);
}

// The map keeps ownership; the pointer is good until the entry is replaced or removed. Null means
// the category has no style of its own.
const tCislovaniRostlinUpresneni0 *tCislovaniRostlinUpresneni::DejCislovaniProKategorii(int16_t kategorie) const {
    const auto it = fSeznam.find(kategorie);
    return it == fSeznam.end() ? nullptr : it->second.get();
}

void tCislovaniRostlinUpresneni::Assign(const tCislovaniRostlinUpresneni &zdroj) {
    // Without this test, assigning an object to itself would clear the very entries to be copied.
    if (&zdroj == this) return;
    fSeznam.clear();
    // Each style is duplicated, so later edits of one settings object do not show in the other.
    for (const auto &[k, v] : zdroj.fSeznam) fSeznam[k] = std::make_unique<tCislovaniRostlinUpresneni0>(*v);
}

bool tCislovaniRostlinUpresneni::operator==(const tCislovaniRostlinUpresneni &jine) const {
    // With equal sizes it is enough to look up this side's categories in the other: if all are
    // found, neither has an extra one. Styles are compared by value, not by pointer.
    if (fSeznam.size() != jine.fSeznam.size()) return false;
    for (const auto &[k, v] : fSeznam) {
        const auto *w = jine.DejCislovaniProKategorii(k);
        if (!w || !(*w == *v)) return false;
    }
    return true;
}

void tCislovaniRostlinUpresneni::Put(TStream &s) const {
    WriteValue(s, int32_t(fSeznam.size()));
    for (const auto &[k, v] : fSeznam) {
        WriteValue(s, k);
        v->Put(s);
    }
}

void tCislovaniRostlinUpresneni::Get(TStream &s) {
    fSeznam.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // Each entry is at least a code, the fixed fields and two empty strings.
    CheckCount(s, n, 2 + 1 + 4 + 4 + 4 + 4 + 8 + 4);
    for (int32_t i = 0; i < n; ++i) {
        const int16_t k = ReadValueStrict<int16_t>(s);
        auto styl = std::make_unique<tCislovaniRostlinUpresneni0>();
        styl->Get(s);  // a failure frees the style and passes on; earlier entries stay
        // A category that occurs twice keeps the later style, so the map can end up with fewer
        // entries than the stored count.
        fSeznam[k] = std::move(styl);
    }
}

// --- tCislovaniRostlin -----------------------------------------------------------------

void tCislovaniRostlin::NulujCislovani() {
    // Resets only what is listed here. The category styles and flags such as VlastniCislovani or
    // PouzivatZkratky keep their values.
    PoSkupinach = true;
    CislovatOd = 1;
    PovolitZobrazeni = false;
    DruhCislovani = 1;
    CislovaniStavajici.Vynuluj(true, false);
    CislovaniNove.Vynuluj(false, false);
    ZkratkyDelka1 = 2;
    ZkratkyDelka2 = 1;
    ZkratkyDelkaDalsi = 1;
    ZkratkyPridatZnaku = 2;
    ZkratkyPotlacitApostrofy = false;
    ZkratkyPotlacitMezery = false;
    ZkratkyNarodniDoplnitOKultivary = true;
    PotlacitNazvyKultivaru = false;
    PotlacitDruhoveNazvy = false;
}

void tCislovaniRostlin::Assign(const tCislovaniRostlin &z) {
    if (&z == this) return;
    // Copies the settings held in the base class in one step; the fields declared in the derived
    // class follow one by one, and a new one has to be added here by hand.
    static_cast<tNastaveniCislovani &>(*this) = z;
    DruhCislovani = z.DruhCislovani;
    CislovaniStavajici = z.CislovaniStavajici;
    CislovaniNove = z.CislovaniNove;
    // The category styles are held by unique_ptr and cannot be copied by plain assignment.
    CislovaniUpresneni.Assign(z.CislovaniUpresneni);
    NeuvadetMnozstvi = z.NeuvadetMnozstvi;
    PouzivatZkratky = z.PouzivatZkratky;
}

void tCislovaniRostlin::Put(TStream &s) const {
    // This sequence is the newest path through Get. A field added here needs a version condition
    // at the same place there, or older files would be read out of step.
    WriteValues(s, NejprveViditelne, PoSkupinach, CislovatOd, VlastniCislovani, PovolitZobrazeni, DruhCislovani,
                NeuvadetMnozstvi, PouzivatZkratky, ZkratkyDelka1, ZkratkyDelka2, ZkratkyDelkaDalsi,
                ZkratkyPridatZnaku, ZkratkyPotlacitApostrofy, ZkratkyPotlacitMezery, ZkratkyNezkracovat,
                ZkratkyNarodniNazvy, ZkratkyNarodniDoplnitOKultivary, PotlacitNazvyKultivaru, PotlacitDruhoveNazvy);
    CislovaniStavajici.Put(s);
    CislovaniNove.Put(s);
    CislovaniUpresneni.Put(s);
}

// Reads every layout in one pass, with version conditions standing where a field was added or
// dropped. A field that the file's version lacks mostly keeps the value the object had before, so
// the caller's defaults show through.
void tCislovaniRostlin::Get(TStream &s) {
    const int32_t v = ReadVersion();
    const bool ansi = ReadsAnsiStrings();
    NejprveViditelne = ReadValueStrict<bool>(s);
    PoSkupinach = ReadValueStrict<bool>(s);
    CislovatOd = ReadValueStrict<int32_t>(s);
    // Before 4694 the labels, colours, height and font lay scattered among the other fields. They
    // are put aside here and given to the two styles once the rest is read.
    QString stareOznaceni[2];
    if (v < 4651) {
        UNI::NactiShortString(s, 15, stareOznaceni[0]);
        UNI::NactiShortString(s, 15, stareOznaceni[1]);
    } else if (v < 4694) {
        UNI::NactiString(s, ansi, stareOznaceni[0]);
        UNI::NactiString(s, ansi, stareOznaceni[1]);
    }
    VlastniCislovani = ReadValueStrict<bool>(s);
    if (v >= 6196) PovolitZobrazeni = ReadValueStrict<bool>(s);
    DruhCislovani = ReadValueStrict<uint8_t>(s);
    // Before 6196 kind 0 meant that nothing was shown. A stored 0 therefore becomes display off
    // with kind 1, and a stored 3 becomes display on with kind 3. This must come before the next
    // line, which removes the zero.
    if (v < 6196) PovolitZobrazeni = DruhCislovani > 0;
    if (DruhCislovani == 0) DruhCislovani = 1;
    TAlphaColor stareBarvy[4] = {};
    double staraVelikost = 0;
    QString starePismo;
    if (v < 4694) {
        for (auto &b : stareBarvy) b = UNI::NactiBarvuPalety(s);
        // One height and one font served both the existing and the new plants.
        staraVelikost = ReadValueStrict<double>(s);
        if (v < 4651) UNI::NactiShortString(s, 30, starePismo);
        else UNI::NactiString(s, ansi, starePismo);
    }
    NeuvadetMnozstvi = ReadValueStrict<bool>(s);
    PouzivatZkratky = ReadValueStrict<bool>(s);
    ZkratkyDelka1 = ReadValueStrict<uint8_t>(s);
    ZkratkyDelka2 = ReadValueStrict<uint8_t>(s);
    if (v >= 5033) ZkratkyDelkaDalsi = ReadValueStrict<uint8_t>(s);
    ZkratkyPridatZnaku = ReadValueStrict<uint8_t>(s);
    ZkratkyPotlacitApostrofy = ReadValueStrict<bool>(s);
    if (v >= 6144) ZkratkyPotlacitMezery = ReadValueStrict<bool>(s);
    ZkratkyNezkracovat = ReadValueStrict<bool>(s);
    // Up to 4650 two bytes without use here stand in the place where 4651 and later have two
    // flags.
    if (v <= 4650) UNI::PreskocBajty(s, 2);
    if (v >= 4651) {
        ZkratkyNarodniNazvy = ReadValueStrict<bool>(s);
        ZkratkyNarodniDoplnitOKultivary = ReadValueStrict<bool>(s);
    }
    if (v >= 5032) PotlacitNazvyKultivaru = ReadValueStrict<bool>(s);
    if (v >= 5223) PotlacitDruhoveNazvy = ReadValueStrict<bool>(s);
    // The lengths were read above to keep the stream in step, but for these versions they give way
    // to the same defaults that NulujCislovani sets.
    if (v < 3533) {
        ZkratkyPridatZnaku = 2;
        ZkratkyDelka1 = 2;
        ZkratkyDelka2 = 1;
        ZkratkyDelkaDalsi = 1;
    }
    if (v < 4694) {
        CislovaniStavajici.fOznaceni = stareOznaceni[0];
        CislovaniNove.fOznaceni = stareOznaceni[1];
        // The palette colours are stored as two text colours and then two line colours, each pair
        // with the existing plants first.
        CislovaniStavajici.fBarvaPismaBgra = stareBarvy[0];
        CislovaniNove.fBarvaPismaBgra = stareBarvy[1];
        CislovaniStavajici.fBarvaCaryBgra = stareBarvy[2];
        CislovaniNove.fBarvaCaryBgra = stareBarvy[3];
        CislovaniStavajici.fVelikostPisma = CislovaniNove.fVelikostPisma = staraVelikost;
        CislovaniStavajici.fPismo = CislovaniNove.fPismo = starePismo;
    } else {
        // From 4694 to 6144 two extra bytes precede each of the two styles; later versions have
        // none.
        if (v <= 6144) UNI::PreskocBajty(s, 2);
        CislovaniStavajici.Get(s);
        if (v <= 6144) UNI::PreskocBajty(s, 2);
        CislovaniNove.Get(s);
    }
    // Versions 4694 and 4695 have the two general styles but no category styles yet.
    if (v >= 4696) CislovaniUpresneni.Get(s);
}

// --- label style and text ------------------------------------------------------------------

namespace CislovaniRostlin {

// The returned object has no parent, so it belongs to the caller until it is handed on, for
// instance to the clipboard.
QMimeData *StylDoSchranky(const tCislovaniRostlinUpresneni0 &styl) {
    TMemoryStream m;
    styl.Put(m);
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeTyp), m.Data());
    return data;
}

bool StylZeSchranky(const QMimeData *data, tCislovaniRostlinUpresneni0 &styl) {
    if (!data || !data->hasFormat(QString::fromLatin1(kMimeTyp))) return false;
    // Clipboard data is read in the layout it was written in: the program's own version.
    // Another program may put anything under the format: a style that does not read whole,
    // leaves bytes over or carries an impossible text height changes nothing.
    const QByteArray bajty = data->data(QString::fromLatin1(kMimeTyp));
    if (bajty.size() > kNejvetsiStylVeSchrance) return false;
    TMemoryStream m(bajty);
    // Read into a separate style, so a refusal at any later step leaves the caller's one as it
    // was.
    tCislovaniRostlinUpresneni0 novy;
    try {
        // Get takes its layout from the global read version, so this must not run while that is
        // set to an older file's version.
        novy.Get(m);
    } catch (const ExHortana &) {
        return false;
    }
    // Bytes left over mean that the data is not one whole style.
    if (m.Position() != m.Size()) return false;
    // The finite test is needed beside the limits, because NaN compares false with both and would
    // pass them.
    if (!std::isfinite(novy.fVelikostPisma) || novy.fVelikostPisma < 0 || novy.fVelikostPisma > 1e6) return false;
    styl = novy;
    return true;
}

// Chooses one base style and adjusts a copy of it, so the settings stay unchanged. A category
// style counts only while it is enabled; otherwise new or existing planting decides. The element's
// overrides come last and win over either; a null element adds nothing.
tCislovaniRostlinUpresneni0 DejStylPopisu(const tCislovaniRostlin &nastaveni, int kategorie, bool novaVysadba,
                                         const tCislovaniRostlinUPrvku *prvek) {
    tCislovaniRostlinUpresneni0 styl;
    const auto *upresneni = nastaveni.CislovaniUpresneni.DejCislovaniProKategorii(int16_t(kategorie));
    if (upresneni && upresneni->fZapnuto) styl.Assign(upresneni);
    else styl.Assign(novaVysadba ? &nastaveni.CislovaniNove : &nastaveni.CislovaniStavajici);
    styl.UpravPodleCislovaniUPrvku(prvek);
    return styl;
}

int VyskaPismaVBodech(double vyskaM, double meritkoY) {
    const double v = vyskaM * meritkoY;
    // Beyond this limit, or for a value that is not finite, the result is 0; converting such a
    // number to int could be undefined.
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return 0;
    // In the default rounding mode halves go to the even number: a height of 0.5 at scale 25 is
    // 12.5 and gives 12. The sign of the scale is kept, so a negative scale gives a negative
    // height.
    return int(std::nearbyint(v));
}

// Copies the pattern and remembers where the first single asterisk stood. Before it, a pair of
// asterisks gives one literal asterisk; after it, asterisks are copied as they are. With kind 1
// and number 12, "**-*" gives "*-12", "***" gives "*12" and "* **" gives "12 **".
QString SestavText(uint8_t druhCislovani, const QString &cisloText, const QString &invKod, const QString &vzor) {
    QString vysledek;
    // The three extra characters are the space and the two brackets of the combined forms.
    vysledek.reserve(vzor.size() + cisloText.size() + invKod.size() + 3);
    int misto = -1;
    for (qsizetype i = 0; i < vzor.size(); ++i) {
        if (vzor[i] == QLatin1Char('*') && misto < 0) {
            if (i + 1 < vzor.size() && vzor[i + 1] == QLatin1Char('*')) {
                vysledek += QLatin1Char('*');
                ++i;
                continue;
            }
            // The position counts in the result, not in the pattern, because reduced pairs make
            // the result shorter.
            misto = int(vysledek.size());
            continue;
        }
        vysledek += vzor[i];
    }
    if (misto < 0) return vysledek;  // no placeholder: the pattern with its pairs reduced
    QString vlozit;
    // Number "12" and code "A7" give "12 (A7)". If the first is empty the result is "(A7)", and if
    // the second is empty just "12", without empty brackets.
    const auto sZavorkou = [](const QString &a, const QString &b) {
        if (!a.isEmpty() && !b.isEmpty()) return a + QStringLiteral(" (") + b + QLatin1Char(')');
        if (!b.isEmpty()) return QStringLiteral("(") + b + QLatin1Char(')');
        return a;
    };
    switch (druhCislovani) {
    case 1: vlozit = cisloText; break;
    case 2: vlozit = invKod; break;
    case 3: vlozit = sZavorkou(cisloText, invKod); break;
    case 4: vlozit = sZavorkou(invKod, cisloText); break;
    // Any other kind inserts nothing: the placeholder vanishes and the rest of the pattern
    // remains.
    default: break;
    }
    // Inserted after the scan, so an asterisk inside the number or the code is not taken for part
    // of the pattern.
    vysledek.insert(misto, vlozit);
    return vysledek;
}

} // namespace CislovaniRostlin
