/*
 * Builds the shared pages of plant properties and moves values between their controls and the
 * records. For each group Vytvor() must run first, because Napln() and Nacti() use the control
 * pointers it stores. Nacti() compares each list or three-state box with what the record's present
 * value would show and writes only on a difference, so it must be given a record still holding the
 * values that were displayed. Controls are matched to stored fields by position, which makes the
 * order of the text tables part of the data format.
 */
#include "plantdb/ui/StrankyDatabanky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/ui/PoleDatabanky.h"

using namespace Qt::StringLiterals;

namespace StrankyDatabanky {

namespace {

QCheckBox *BoxStranky(QWidget *rodic, const char *text, const QString &jmeno, bool triStav) {
    auto *c = new QCheckBox(QString::fromUtf8(text), rodic);
    c->setObjectName(jmeno);
    c->setTristate(triStav);
    return c;
}

// The value a box hands back after showing v: 1 and 2 survive, while a stored 3 is shown grey and
// reads as 0.
int ZobrazenyTriStav(int v) { return v == 1 || v == 2 ? v : 0; }

// A list shows an index beyond its items as its first item.
int ZobrazenaPolozka(const QComboBox *c, int v) { return v >= 0 && v < c->count() ? v : 0; }

template <class T>
void NactiPolozku(const QComboBox *c, T &pole) {
    // With five items, a stored 9 is shown as item 0; an untouched list still gives 0, equal to
    // the shown value, so 9 stays. Picking item 2 stores 2.
    if (c->currentIndex() != ZobrazenaPolozka(c, pole)) pole = T(c->currentIndex());
}

template <class T>
void NactiTriStav(const QCheckBox *c, T &pole) {
    // Both sides are compared as shown, not as stored; comparing with the raw field would turn an
    // untouched 3 into 0.
    const int v = DejTriStav(c);
    if (v != ZobrazenyTriStav(pole)) pole = T(v);
}

// Bits of one byte, the first box bit value 1; bits without a box are kept.
void NastavBityStranky(QCheckBox *const *boxy, int n, uint8_t b) {
    for (int i = 0; i < n; ++i) boxy[i]->setChecked((b >> i) & 1);
}

void NactiBityStranky(QCheckBox *const *boxy, int n, uint8_t &b) {
    for (int i = 0; i < n; ++i) {
        // Each box changes its own bit alone. With three boxes, a stored 0xC5 shows the first and
        // third ticked; unticking the first gives 0xC4, and the upper bits stay.
        if (boxy[i]->isChecked()) b = uint8_t(b | (1u << i));
        else b = uint8_t(b & ~(1u << i));
    }
}

// Creates one box per text and stores it in the caller's array, which must have room for them all.
// The position in the list is both the number ending the object name and the bit that the box
// stands for.
QHBoxLayout *RadaBoxu(QWidget *rodic, QCheckBox **boxy, std::initializer_list<const char *> texty, const char *jmeno) {
    auto *h = new QHBoxLayout;
    int i = 0;
    for (const char *t : texty) {
        boxy[i] = BoxStranky(rodic, t, QString::fromLatin1(jmeno) + QString::number(i), false);
        h->addWidget(boxy[i]);
        ++i;
    }
    h->addStretch();
    return h;
}

// The unspecified entry takes index 0, so the given items start at 1 and a list's index can be
// stored as the field's value without conversion.
QStringList SNeurcenou(std::initializer_list<const char *> polozky) {
    QStringList l{u"- ? -"_s};
    for (const char *p : polozky) l << QString::fromUtf8(p);
    return l;
}

} // namespace

void NastavTriStav(QCheckBox *c, int v) {
    // The stored numbers differ from Qt's own, where unchecked is 0 and partly checked is 1, so a
    // plain cast would swap those two states.
    c->setCheckState(v == 1 ? Qt::Unchecked : v == 2 ? Qt::Checked : Qt::PartiallyChecked);
}

int DejTriStav(const QCheckBox *c) {
    return c->checkState() == Qt::Unchecked ? 1 : c->checkState() == Qt::Checked ? 2 : 0;
}

int16_t DesetinneDoInt16(QLineEdit *e, double nasobek, bool uprav) {
    const double v = uprav ? UNI::NactiDesetinneCisloAUprav(e, true) : UNI::NactiDesetinneCislo(e);
    // Rounding comes before the conversion because a decimal product can fall just short: 1.15
    // times 100 is slightly below 115 in a double and would be cut to 114.
    const double x = std::round(v * nasobek);
    // The negated test also catches NaN, which fails both comparisons. With nasobek 100 the
    // accepted range is -327.68 to 327.67, given to the user in the units typed. The cast below
    // relies on the refusal of anything outside it.
    if (!(x >= -32768 && x <= 32767)) UNI::KontrolaRozsahuPole(e, v, -32768 / nasobek, 32767 / nasobek);
    return int16_t(x);
}

int16_t CeleDoInt16(QLineEdit *e, bool uprav) {
    const int v = uprav ? UNI::NactiCeleCisloAUprav(e, true) : UNI::NactiCeleCislo(e);
    // The check must precede the narrowing: 40000 would otherwise become -25536.
    UNI::KontrolaRozsahuPole(e, v, -32768, 32767, true);
    return int16_t(v);
}

// --- habitat choices -------------------------------------------------------------------------

void tVolbyNaroku::Vytvor(QWidget *strana, QFormLayout *f) {
    Prikryvka = BoxStranky(strana, "&Zimní přikrývka", u"nPrikryvka"_s, true);
    Vapnik = PoleDatabanky::Seznam(strana, "nVapnik", SNeurcenou({"vyžaduje", "snáší", "nesnáší", "neutrální"}));
    Rez = PoleDatabanky::Seznam(strana, "nRez", SNeurcenou({"nevyžaduje", "pravidelný", "každoroční"}));
    // Text order is bit order: "Polostín" is the second box and so has the value 2 in the light
    // byte. Reordering the texts would change the meaning of stored records.
    f->addRow(u"Světlo:"_s, RadaBoxu(strana, Svetlo, {"Plné sl&unce", "Polost&ín", "&Stín"}, "nSvetlo"));
    f->addRow(u"Půda:"_s,
              RadaBoxu(strana, Puda, {"V&elmi lehká", "&Lehká", "Středně tě&žká", "&Těžká", "Velm&i těžká"}, "nPuda"));
    f->addRow(u"Stanoviště:"_s, RadaBoxu(strana, Stan, {"Su&ché", "B&ěžné", "Vl&hké", "Mo&křina", "Vo&dní"}, "nStan"));
    f->addRow(u"Zásobení živinami:"_s, RadaBoxu(strana, Ziviny, {"Chudé půd&y", "St&řední", "Boh&até"}, "nZiviny"));
    f->addRow(Prikryvka);
    f->addRow(u"Hodně vápníku:"_s, Vapnik);
    f->addRow(u"Řez:"_s, Rez);
}

template <class N>
void tVolbyNaroku::Napln(const N &n) {
    // The counts must equal the number of texts given to RadaBoxu() in Vytvor(), since that is how
    // many pointers were set.
    NastavBityStranky(Svetlo, 3, n.Svetlo);
    NastavBityStranky(Puda, 5, n.Puda);
    NastavBityStranky(Stan, 5, n.Stanoviste);
    NastavBityStranky(Ziviny, 3, n.Ziviny);
    NastavTriStav(Prikryvka, n.ZimniPrikr);
    Vapnik->setCurrentIndex(ZobrazenaPolozka(Vapnik, n.HodneCa));
    Rez->setCurrentIndex(ZobrazenaPolozka(Rez, n.Rez));
}

template <class N>
void tVolbyNaroku::Nacti(N &n) const {
    NactiBityStranky(Svetlo, 3, n.Svetlo);
    NactiBityStranky(Puda, 5, n.Puda);
    NactiBityStranky(Stan, 5, n.Stanoviste);
    NactiBityStranky(Ziviny, 3, n.Ziviny);
    NactiTriStav(Prikryvka, n.ZimniPrikr);
    NactiPolozku(Vapnik, n.HodneCa);
    NactiPolozku(Rez, n.Rez);
}

// The template bodies are visible in this source file alone, so the instantiations other files
// link against are made here. A further record type needs its own pair of lines.
template void tVolbyNaroku::Napln<tNaroky>(const tNaroky &);
template void tVolbyNaroku::Nacti<tNaroky>(tNaroky &) const;
template void tVolbyNaroku::Napln<tNarokyFiltr>(const tNarokyFiltr &);
template void tVolbyNaroku::Nacti<tNarokyFiltr>(tNarokyFiltr &) const;

// --- properties ------------------------------------------------------------------------------

namespace {

// The initializer_list does not own its items. The arrays behind it last as long as kVlastnosti
// because that table is a static object; a copy of a list must not outlive its table.
struct tPopisVlastnosti {
    const char *jmeno;
    const char *text;
    std::initializer_list<const char *> polozky;  // empty for a three-state box
};

// Row i describes byte i of tVlastnosti, and the item order gives the stored numbers from 1 up.
// New rows or items in the middle would shift the meaning of existing data.
const tPopisVlastnosti kVlastnosti[tStrankaVlastnosti::kPocet] = {
    {"vEmise", "Odolnost k emisím:", {"velmi odolný", "odolný", "citlivý", "velmi citlivý"}},
    {"vZasoleni", "Odolnost k zasolení:", {"nízká", "střední", "vysoká"}},
    {"vCHS", "Odolnost k ch. a šk.:", {"nízká", "střední", "vysoká"}},
    {"vZver", "Okusem zvěře:", {"netrpí", "trpí", "velmi trpí"}},
    {"vVyvraty", "Odolnost k vývratům:", {"nízká", "střední", "vysoká"}},
    {"vKoreny", "Kořenový systém:", {"mělký", "kombinovaný", "hluboký"}},
    {"vOdnozovani", "Odnožování:", {"žádné", "střední", "silné"}},
    {"vRegen", "Regenerační schopnost:", {"nízká", "střední", "vysoká"}},
    {"vRez", "Snášenlivost k řezu:", {"nízká", "střední", "vysoká"}},
    {"vPresaz", "Přesazovatelnost:", {"nízká", "střední", "vysoká"}},
    {"vKrehkost", "Křehkost větví:", {"nízká", "střední", "vysoká"}},
    {"vLecivy", "&Léčivé účinky", {}},
    {"vAler", "Produkce alergenů:", {"nízká", "střední", "vysoká"}},
    {"vJed", "Jedovatost:", {"nejedovatý", "mírně jedovatý", "středně jedovatý", "prudce jedovatý"}},
    {"vJedAtr", "Atraktivita jedov. částí:", {"nízká", "střední", "vysoká"}},
    {"vTrnitost", "&Trnitost", {}},
};

// tVlastnosti is sixteen bytes in the order of the controls.
uint8_t *PoleVlastnosti(tVlastnosti &v) { return &v.OdEmise; }
const uint8_t *PoleVlastnosti(const tVlastnosti &v) { return &v.OdEmise; }
// Adding a byte to the record without raising kPocet stops the build here. The order of the fields
// is not checked, so it has to be kept in step with kVlastnosti by hand.
static_assert(sizeof(tVlastnosti) == tStrankaVlastnosti::kPocet);

} // namespace

QWidget *tStrankaVlastnosti::Vytvor(QWidget *rodic, bool vysvetleni) {
    Strana = new QWidget(rodic);
    auto *l = new QVBoxLayout(Strana);
    if (vysvetleni) {
        auto *t = new QLabel(
            u"U barevně odlišených polí jsou vybrány všechny dřeviny, které mají vlastnost stejnou nebo lepší, než požadujete. Např. požadujete-li střední odolnost k zasolení a dřevina má odolnost vysokou, bude také vybrána."_s,
            Strana);
        t->setWordWrap(true);
        l->addWidget(t);
    }
    auto *g = new QGridLayout;
    int radek = 0, boxu = 0;
    for (int i = 0; i < kPocet; ++i) {
        const tPopisVlastnosti &p = kVlastnosti[i];
        // An empty item list selects a box and leaves Seznam[i] null, which is how Napln() and
        // Nacti() later tell the two kinds apart.
        if (p.polozky.size() == 0) {
            Box[i] = BoxStranky(Strana, p.text, QString::fromLatin1(p.jmeno), true);
            g->addWidget(Box[i], 8 + boxu++, 2, 1, 2);
            continue;
        }
        Seznam[i] = PoleDatabanky::Seznam(Strana, p.jmeno, SNeurcenou(p.polozky));
        auto *popis = new QLabel(QString::fromUtf8(p.text), Strana);
        popis->setBuddy(Seznam[i]);
        // Lists fill eight rows on the left, then continue on the right: the eleventh list has
        // radek 10 and lands in row 2, column 2. The boxes start at row 8, below both runs, and do
        // not advance radek.
        const int sloupec = radek < 8 ? 0 : 2;
        g->addWidget(popis, radek % 8, sloupec);
        g->addWidget(Seznam[i], radek % 8, sloupec + 1);
        ++radek;
    }
    l->addLayout(g);
    l->addStretch();
    return Strana;
}

void tStrankaVlastnosti::Napln(const tVlastnosti &v) {
    const uint8_t *b = PoleVlastnosti(v);
    for (int i = 0; i < kPocet; ++i) {
        if (Seznam[i]) Seznam[i]->setCurrentIndex(ZobrazenaPolozka(Seznam[i], b[i]));
        else NastavTriStav(Box[i], b[i]);
    }
}

void tStrankaVlastnosti::Nacti(tVlastnosti &v) const {
    uint8_t *b = PoleVlastnosti(v);
    for (int i = 0; i < kPocet; ++i) {
        // b[i] is passed by reference, so the helper writes straight into the record's byte.
        if (Seznam[i]) NactiPolozku(Seznam[i], b[i]);
        else NactiTriStav(Box[i], b[i]);
    }
}

// --- uses ------------------------------------------------------------------------------------

namespace {
// In the order of the bit pairs of tPouziti, four to a byte.
const char *const kPouziti[22][2] = {
    {"pSolit", "Solit&érní"},     {"pSkupiny", "Do sk&upin"},     {"pZP", "Stříhané &živé ploty"},
    {"pZS", "Živé st&ěny"},       {"pPokryvy", "Pokr&yvy"},       {"pLem", "&Lemování"},
    {"pUzke", "&Úzké ulice"},     {"pSiroke", "&Široké ulice"},   {"pSkalky", "&Skalky"},
    {"pNadoby", "N&ádoby"},       {"pStrechy", "S&třešní zahrady"}, {"pKosterni", "&Kosterní"},
    {"pDocasna", "&Dočasná"},     {"pBariery", "Do b&ariér"},     {"pStinna", "St&inná"},
    {"pOvocna", "Ovo&cná"},       {"pRez", "K &řezu"},            {"pSuseni", "K sušen&í"},
    {"pZahrady", "Do &zahrad"},   {"pRekultiv", "&Rekultivace"},  {"pVresoviste", "Vř&esoviště"},
    {"pBrehy", "Bře&hy, svahy"},
};
} // namespace

QWidget *tStrankaPouziti::Vytvor(QWidget *rodic) {
    Strana = new QWidget(rodic);
    auto *g = new QGridLayout(Strana);
    for (int i = 0; i < tPouziti::kPocet; ++i) {
        Box[i] = BoxStranky(Strana, kPouziti[i][1], QString::fromLatin1(kPouziti[i][0]), true);
        // Fills downwards, eleven to a column: index 13 goes to row 2 of the second column.
        g->addWidget(Box[i], i % 11, i / 11);
    }
    // The empty row 11 takes the spare height and keeps the boxes together at the top.
    g->setRowStretch(11, 1);
    return Strana;
}

void tStrankaPouziti::Napln(const tPouziti &p) {
    for (int i = 0; i < tPouziti::kPocet; ++i) NastavTriStav(Box[i], p.Dej(i));
}

void tStrankaPouziti::Nacti(tPouziti &p) const {
    for (int i = 0; i < tPouziti::kPocet; ++i) {
        // A two-bit value has no address to bind to, so NactiTriStav() cannot serve here; the same
        // comparison is made through Dej() and Nastav().
        const int v = DejTriStav(Box[i]);
        if (v != ZobrazenyTriStav(p.Dej(i))) p.Nastav(i, v);
    }
}

// --- perennial habitats ----------------------------------------------------------------------

namespace {
// The indexes are shared with kKody and Okruhy, and the group bounds in Vytvor() are written in
// them, so a moved row needs all of these changed together.
const char *const kOkruhy[tStanovisteTrvalky::kPocet] = {
    "&G - DŘEVINY [Gehölz]",
    "G&R - OKRAJ DŘEVIN [Gehölzrand]",
    "Fr1 - s&uché",
    "Fr2 - č&erstvé",
    "&Fr3 - vlhké",
    "&SH - stepní vřesoviště [Steppenheide]",
    "&H - vřesoviště [Heide]",
    "FS - skalní s&tep [Felssteppe]",
    "M - horské &louky [Matten]",
    "SF - spáry &kamenů a zdí [Steinfugen]",
    "&A - alpinum [Alpinum]",
    "B - &ZÁHONY [Beet]",
    "WR1 - mokrý okraj vo&dy",
    "&WR2 - vlhký okraj vody",
    "W&1 - bažinné rostliny",
    "W&2 - plovoucí rostliny",
    "W&3 - submerzní, ponořené rostliny",
};
} // namespace

QWidget *tStrankaOkruhu::Vytvor(QWidget *rodic) {
    Strana = new QWidget(rodic);
    auto *l = new QGridLayout(Strana);
    // Both bounds are inclusive. The boxes become children of the group box, which belongs to
    // Strana.
    auto skupina = [this](const char *nadpis, int od, int po) {
        auto *g = new QGroupBox(QString::fromUtf8(nadpis), Strana);
        auto *v = new QVBoxLayout(g);
        for (int i = od; i <= po; ++i) {
            Box[i] = BoxStranky(g, kOkruhy[i], u"eStan"_s + QLatin1String(tStanovisteTrvalky::kKody[i]), false);
            v->addWidget(Box[i]);
        }
        return g;
    };
    // These three stand outside any group. With the ranges 2 to 6, 7 to 10, 12 to 13 and 14 to 16
    // they cover all 17 indexes once; Napln() and Nacti() use each pointer without a null test.
    for (int i : {0, 1, 11}) Box[i] = BoxStranky(Strana, kOkruhy[i], u"eStan"_s + QLatin1String(tStanovisteTrvalky::kKody[i]), false);
    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(Box[0]);
    vlevo->addWidget(Box[1]);
    vlevo->addWidget(skupina("Fr - VOLNÉ PLOCHY [Freiflächen]", 2, 6));
    vlevo->addWidget(Box[11]);
    vlevo->addStretch();
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(skupina("St - STANOVIŠTĚ SE ZÁKLADY KAMENŮ [Steinanlagen]", 7, 10));
    vpravo->addWidget(skupina("WR - OKRAJ VODY [Wasserrand]", 12, 13));
    vpravo->addWidget(skupina("W - VODA [Wasser]", 14, 16));
    vpravo->addStretch();
    l->addLayout(vlevo, 0, 0);
    l->addLayout(vpravo, 0, 1);
    return Strana;
}

void tStrankaOkruhu::Napln(const tStanovisteTrvalky &s) {
    for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i) Box[i]->setChecked(s.Okruhy[i] != 0);
}

// Any nonzero value is shown ticked, so the comparison is by truth: an untouched box leaves the
// stored number alone, and a changed one writes 0 or 1.
void tStrankaOkruhu::Nacti(tStanovisteTrvalky &s) const {
    for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i)
        if (Box[i]->isChecked() != (s.Okruhy[i] != 0)) s.Okruhy[i] = Box[i]->isChecked();
}

} // namespace StrankyDatabanky
