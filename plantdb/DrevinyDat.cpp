/*
 * Works on single plant records: reads and writes their text fields, exports them to XML,
 * classifies them, computes their size at an age and prepares names for sorting, searching and
 * similarity. Perennials and woody plants fill different parts of a record, so many functions
 * branch on the kind first. Growth is a chain: SpocitejStari turns Vek into ten ages, Cha.Rust
 * holds the size at each of them, DejVelikostVeVeku interpolates between them and
 * SpocitejVyskuASirku turns the result into height and width. The functions keep no changing state
 * of their own, but category names and new records depend on the program configuration.
 */
#include "plantdb/DrevinyDat.h"

#include <QCollator>
#include <QDomDocument>
#include <QDomElement>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "core/Kodovani.h"
#include "core/UNIDatum.h"
#include "core/UNIRazeni.h"

// --- record methods

int tCharakt::KveteOdMesice() const {
    // Both 0 and 255 count as a month without a flower colour. The result is a month from 1 to 12,
    // with 0 for a plant without any flowering month, so callers must test for 0 before using it
    // as an index.
    for (int m = 0; m < 12; ++m)
        if (kKvety[m] != 0 && kKvety[m] != 255) return m + 1;
    return 0;
}

uint32_t tCharakt::DejHlavniBarvuKveteniBgra() const {
    const int m = KveteOdMesice();
    return m == 0 ? 0 : Barva::PaletaBgra[kKvety[m - 1]];
}

// Here the months are plain flags, so any value other than 0 counts, 255 included, unlike the
// colour bytes of woody plants.
int tCharaktTrvalky::KveteOdMesice() const {
    for (int m = 0; m < 12; ++m)
        if (KvetyMesice[m]) return m + 1;
    return 0;
}

// The order must match the indices of Okruhy. The codes also become part of the XML element names,
// such as OkruhFr1, so changing one changes the export.
const char *const tStanovisteTrvalky::kKody[tStanovisteTrvalky::kPocet] = {
    "G", "GR", "Fr1", "Fr2", "Fr3", "SH", "H", "FS", "M", "SF", "A", "B", "WR1", "WR2", "W1", "W2", "W3"};

// Compares the entries as flags: 1 and 255 both mean set and are equal.
bool tStanovisteTrvalky::IsEqual(const tStanovisteTrvalky &jine) const {
    for (int i = 0; i < kPocet; ++i)
        if ((Okruhy[i] != 0) != (jine.Okruhy[i] != 0)) return false;
    return true;
}

QString tStanovisteTrvalky::OkruhyZkratkami() const {
    QStringList l;
    for (int i = 0; i < kPocet; ++i)
        if (Okruhy[i]) l << QLatin1String(kKody[i]);
    return l.join(QStringLiteral(", "));
}

uint32_t tDrevina::DejHlavniBarvuKvetuBgra() const {
    if (JeTrvalka()) {
        // Perennials have colour slots instead of months, so the first usable slot is the main
        // colour and nothing is counted.
        for (uint8_t b : TrvCha.KvetyBarvy)
            if (b != 0 && b != 255) return Barva::PaletaBgra[b];
        return 0;
    }
    // The colour of the most months wins; between equally frequent colours the one that
    // flowers first in the year.
    int pocty[256] = {};
    // Counts the months per colour. Months coloured 5, 5, 7, 7, 7 give colour 5 two and colour 7
    // three, so 7 wins below.
    for (uint8_t b : Cha.kKvety)
        if (b != 0 && b != 255) ++pocty[b];
    int nej = -1;
    for (uint8_t b : Cha.kKvety)
        if (b != 0 && b != 255 && (nej < 0 || pocty[b] > pocty[nej])) nej = b;
    return nej < 0 ? 0 : Barva::PaletaBgra[uint8_t(nej)];
}

// --- XML

namespace {
void Pridej(QDomElement &uzel, const QString &nazev, const QString &text) {
    QDomElement e = uzel.ownerDocument().createElement(nazev);
    e.appendChild(uzel.ownerDocument().createTextNode(text));
    uzel.appendChild(e);
}
// Byte fields are stated when not 0; so are temperatures, which are mostly below zero.
void PridejNenulove(QDomElement &uzel, const char *nazev, int v) {
    if (v != 0) Pridej(uzel, QLatin1String(nazev), QString::number(v));
}
// Leaves out negative values as well as 0, so it must not be used for fields where a value below
// zero has a meaning.
void PridejSmallInt(QDomElement &uzel, const char *nazev, int v) {
    if (v > 0) Pridej(uzel, QLatin1String(nazev), QString::number(v));
}
// The element is attached before it is filled. QDomElement is a handle to a shared node, so what
// the caller adds to the returned one lands in the tree. A group with nothing stated still appears
// as an empty element.
QDomElement PridejPrvek(QDomElement &uzel, const char *nazev) {
    QDomElement e = uzel.ownerDocument().createElement(QLatin1String(nazev));
    uzel.appendChild(e);
    return e;
}
} // namespace

void tCharakt::SaveToXml(QDomElement &u) const {
    PridejNenulove(u, "Sortiment", Sortiment);
    PridejNenulove(u, "Puvod2", Puvod2);
    PridejNenulove(u, "Typ", Typ);
    PridejNenulove(u, "Stalezeleny", Stalezel);
    PridejNenulove(u, "Vzrust", Vzrust);
    // The stored number is in hundredths of the exported unit: 250 is written as 2.5.
    if (Vyska > 0) Pridej(u, QStringLiteral("Vyska"), QString::number(Vyska / 100.0));
    if (Sirka > 0) Pridej(u, QStringLiteral("Sirka"), QString::number(Sirka / 100.0));
    PridejSmallInt(u, "Vek", Vek);
    PridejNenulove(u, "Kura", Kura);
    PridejNenulove(u, "AtraktivitaListy", aListy);
    PridejNenulove(u, "AtraktivitaKvety", aKvety);
    PridejNenulove(u, "AtraktivitaPlody", aPlody);
    PridejNenulove(u, "AtraktivitaKura", aKura);
    PridejNenulove(u, "KvetyVune", KvetyVune);
    PridejSmallInt(u, "KvetyOd", KvetyOd);
    PridejSmallInt(u, "BorkaOd", BorkaOd);
}

void tNaroky::SaveToXml(QDomElement &u) const {
    PridejSmallInt(u, "NadmorskaVyskaOd", NadmOd);
    PridejSmallInt(u, "NadmorskaVyskaDo", NadmDo);
    // Temperatures below zero are stated values (a lowest temperature of -25 °C is what a
    // hardiness zone is made of): only 0, "not stated", is left out, else the export would
    // silently drop them.
    PridejNenulove(u, "RocniTeplotaOd", RocniTOd);
    PridejNenulove(u, "RocniTeplotaDo", RocniTDo);
    PridejNenulove(u, "MinTeplota", MinT);
    PridejSmallInt(u, "RocniSrazkyOd", RocniSOd);
    PridejSmallInt(u, "RocniSrazkyDo", RocniSDo);
    PridejNenulove(u, "VegetacniStupenOd", VegStOd);
    PridejNenulove(u, "VegetacniStupenDo", VegStDo);
    PridejNenulove(u, "Svetlo", Svetlo);
    PridejNenulove(u, "ZimniPrikryvka", ZimniPrikr);
    PridejNenulove(u, "Rez", Rez);
    PridejNenulove(u, "Puda", Puda);
    PridejNenulove(u, "Stanoviste", Stanoviste);
    PridejNenulove(u, "Ziviny", Ziviny);
    PridejNenulove(u, "HodneVapniku", HodneCa);
    PridejSmallInt(u, "PhOd", PhOd);
    PridejSmallInt(u, "PhDo", PhDo);
}

void tVlastnosti::SaveToXml(QDomElement &u) const {
    static const char *const nazvy[16] = {
        "OdolnostEmise", "OdolnostZasoleni", "OdolnostChorobyASkudci", "Okus", "OdolnostVyvraty",
        "KorenovySystem", "Odnozovani", "RegeneracniSchopnost", "SnasenlivostRezu", "Presazovani",
        "Krehkost", "Lecivy", "Alergeny", "Jedovatost", "AtraktivitaJedovatychCasti", "Trnitost"};
    // The names are paired by position with sixteen consecutive bytes beginning at OdEmise.
    // Inserting or moving a field there without changing the names would export values under wrong
    // names.
    const uint8_t *v = &OdEmise;
    for (int i = 0; i < 16; ++i) PridejNenulove(u, nazvy[i], v[i]);
}

void tCharaktTrvalky::SaveToXml(QDomElement &u) const {
    PridejNenulove(u, "Typ", Typ);
    PridejNenulove(u, "Stalezel", Stalezel);
    PridejSmallInt(u, "VyskaOd", VyskaOd);
    PridejSmallInt(u, "VyskaDo", VyskaDo);
    PridejSmallInt(u, "KsMOd", KsMOd);
    PridejSmallInt(u, "KsMDo", KsMDo);
    PridejNenulove(u, "BarvaOlisteni", BarvaOlisteni);
    // The colour slots are numbered from 0 but the months from 1, so the first ones are
    // KvetyBarvy0 and KvetyMesice1.
    for (int i = 0; i < 5; ++i)
        if (KvetyBarvy[i]) Pridej(u, QStringLiteral("KvetyBarvy%1").arg(i), QString::number(KvetyBarvy[i]));
    for (int m = 0; m < 12; ++m)
        if (KvetyMesice[m]) Pridej(u, QStringLiteral("KvetyMesice%1").arg(m + 1), QStringLiteral("Ano"));
    PridejSmallInt(u, "KvetyIntenzita", KvetyIntenzita);
}

void tStanovisteTrvalky::SaveToXml(QDomElement &u) const {
    for (int i = 0; i < kPocet; ++i)
        if (Okruhy[i]) Pridej(u, QStringLiteral("Okruh") + QLatin1String(kKody[i]), QStringLiteral("Ano"));
}

void tDrevina::SaveToXml(QDomElement &u) const {
    Pridej(u, QStringLiteral("TypPolozky"), QString::number(TypPolozky));
    Pridej(u, QStringLiteral("NazevVedecky"), DrevinyDat::DejLatinskyNazev(*this));
    Pridej(u, QStringLiteral("NazevCesky"), DrevinyDat::DejNarodniNazev(*this));
    Pridej(u, QStringLiteral("Autor"), DrevinyDat::DejAutora(*this));
    Pridej(u, QStringLiteral("Puvod"), DrevinyDat::DejPuvod(*this));
    // Only the groups of the record's own kind are written; the other kind's fields do not appear
    // in the export at all.
    if (TypPolozky > 9) {
        QDomElement c = PridejPrvek(u, "TrvalkyCharakteristika");
        TrvCha.SaveToXml(c);
        QDomElement s = PridejPrvek(u, "TrvalkyStanoviste");
        TrvStan.SaveToXml(s);
    } else {
        QDomElement c = PridejPrvek(u, "Charakteristika");
        Cha.SaveToXml(c);
        QDomElement n = PridejPrvek(u, "Naroky");
        Nar.SaveToXml(n);
        QDomElement v = PridejPrvek(u, "Vlastnosti");
        Vla.SaveToXml(v);
        QDomElement p = PridejPrvek(u, "Pouziti");
        Pou.SaveToXml(p);
    }
}

namespace DrevinyDat {

// --- names

QString ShortString(const uint8_t *pole, int n) {
    // The first byte holds the length and the text follows it. The length is limited to n so that
    // a damaged record cannot make the read run past the field.
    const int l = std::min<int>(pole[0], n);
    return Kodovani::Z1250(reinterpret_cast<const char *>(pole + 1), l);
}

// The field must have n + 1 bytes, one for the length. Longer text is cut without notice, and the
// encoded bytes are checked again because the copy below relies on their count.
void NastavShortString(uint8_t *pole, int n, const QString &text) {
    QByteArray b = Kodovani::Na1250(text.left(n));
    if (b.size() > n) b.truncate(n);
    // Clears the whole field first so that no tail of a longer earlier name stays in the record.
    // "Acer" in a field of 50 gives the length 4, four letters and 46 zeros.
    std::memset(pole, 0, size_t(n) + 1);
    pole[0] = uint8_t(b.size());
    std::memcpy(pole + 1, b.constData(), size_t(b.size()));
}

QString DejLatinskyNazev(const tDrevina &d) { return ShortString(d.Lat_Win1250, 50); }
QString DejNarodniNazev(const tDrevina &d) { return ShortString(d.Ces_Win1250, 50); }
QString DejAutora(const tDrevina &d) { return ShortString(d.Autor_Win1250, 20); }
QString DejPuvod(const tDrevina &d) { return ShortString(d.Puvod_Win1250, 20); }
void NastavLatinskyNazev(tDrevina &d, const QString &t) { NastavShortString(d.Lat_Win1250, 50, t); }
void NastavNarodniNazev(tDrevina &d, const QString &t) { NastavShortString(d.Ces_Win1250, 50, t); }
void NastavAutora(tDrevina &d, const QString &t) { NastavShortString(d.Autor_Win1250, 20, t); }
void NastavPuvod(tDrevina &d, const QString &t) { NastavShortString(d.Puvod_Win1250, 20, t); }

// --- categories and identity

int DejSkupinu(const tDrevina &d) { return d.JeTrvalka() ? 10 : 0; }

// The result is an index into the names of DejNazevKategorie. Cha.Typ 1 starts at 0 and Cha.Typ 0
// at 2, and Vzrust 1 adds one: Typ 0 with Vzrust 1 gives 3, the coniferous shrubs. Climbers share
// category 4 whichever of the two types they have.
int DejKategoriiDreviny(const tDrevina &d) {
    if (d.TypPolozky == 10) return 6;
    if (d.Cha.Typ != 0 && d.Cha.Typ != 1) return 5;
    const int zaklad = d.Cha.Typ == 1 ? 0 : 2;
    switch (d.Cha.Vzrust) {
    case 0: return zaklad;
    case 1: return zaklad + 1;
    case 2: return 4;
    default: return 5;
    }
}

QString DejNazevKategorie(int k) {
    static const char *const cs[7] = {"Listnaté stromy", "Listnaté keře", "Jehličnaté stromy", "Jehličnaté keře",
                                      "Popínavé rostliny", "Jiné rostliny", "Trvalky a trávy"};
    static const char *const sk[7] = {"Listnaté stromy", "Listnaté kry", "Ihličnaté stromy", "Ihličnaté kry",
                                      "Popínavé rastliny", "Iné rastliny", "Trvalky a trávy"};
    // A category outside 0 to 6 gives an empty name instead of reading past the tables.
    if (k < 0 || k > 6) return {};
    return QString::fromUtf8(ConfigDat::Config().JazykSestavy == 1 ? sk[k] : cs[k]);
}

QString DejNazevKategorieDreviny(const tDrevina &d) { return DejNazevKategorie(DejKategoriiDreviny(d)); }

int DejPoradiSkupiny(const tDrevina &d) {
    if (d.JeTrvalka()) return 128;
    // Each base has the bits 0x10, 0x08 and 0x04 set, so the XOR below clears one of them, and
    // clearing a higher bit sorts earlier. Typ 0 gives 47, 55, 59 or 63, Typ 1 gives 79, 87, 91 or
    // 95, other types 111 to 127, and perennials come last with 128.
    int v = d.Cha.Typ == 0 ? 63 : d.Cha.Typ == 1 ? 95 : 127;
    switch (d.Cha.Vzrust) {
    case 0: v ^= 0x10; break;
    case 1: v ^= 0x08; break;
    case 2: v ^= 0x04; break;
    default: break;
    }
    return v;
}

// Four hexadecimal digits for the author and four for the number, without their top bits: 0x8012
// and 300 give 0012012C. Numbers that differ only in the top bit therefore get the same id.
QString DejIdDrevinyZCisel(uint16_t zadal, uint16_t cislo) {
    return QStringLiteral("%1%2")
        .arg(zadal & 0x7FFF, 4, 16, QLatin1Char('0'))
        .arg(cislo & 0x7FFF, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString DejIdDreviny(const tDrevina &d) { return DejIdDrevinyZCisel(d.Zadal, d.Cislo); }

// --- growth

tStari SpocitejStari(const tDrevina &d) {
    // The first five ages go in steps of s, the last five divide the rest up to Vek. For Vek 40
    // the step is 5, giving 5, 10, 15, 20, 25 and then 28, 31, 34, 37, 40. A Vek below 10 is
    // treated as 10, and integer division can repeat an age when Vek is just above 10.
    const int a = d.Cha.Vek;
    const int b = std::max(a, 10);
    const int s = a <= 10 ? 1 : a <= 30 ? 2 : a > 80 ? 10 : 5;
    tStari st{};
    for (int i = 1; i <= 5; ++i) st[i - 1] = int16_t(i * s);
    for (int i = 1; i <= 5; ++i) st[i + 4] = int16_t(i * (b - 5 * s) / 5 + 5 * s);
    return st;
}

// Gives the earliest age at which the growth curve reaches its highest value, because a later
// equal value does not replace it. No record gives 0.
int DejVekPlneVelikosti(const tDrevina *d) {
    if (!d) return 0;
    const tStari st = SpocitejStari(*d);
    int nej = -1, vek = 0;
    for (int i = 0; i < 10; ++i)
        if (d->Cha.Rust[i] > nej) {
            nej = d->Cha.Rust[i];
            vek = st[i];
        }
    return vek;
}

// The result is in thousandths of the full size, as Rust holds percent. With bezProjektu the
// project settings are ignored even when they are passed.
int DejVelikostVeVeku(const tDrevina &d, int vek, bool bezProjektu, const tNastaveniVelikostiRostlin *projekt) {
    if (!bezProjektu && projekt) {
        // Without real sizes the age plays no part: plants with Vzrust other than 0 get the full
        // 1000, the others the project's percentage, so 60 gives 600.
        if (!projekt->Realna) return d.Cha.Vzrust != 0 ? 1000 : projekt->PomVelikost * 10;
        vek += projekt->Stari;
    }
    if (vek < 0) vek = 0;
    const uint8_t *r = d.Cha.Rust;
    // Also catches a Vek of 0, where every age counts as full grown.
    if (vek >= d.Cha.Vek) return r[9] * 10;
    const tStari st = SpocitejStari(d);
    // Before the first age the size grows evenly from zero at age 0.
    if (vek <= st[0]) return int(int64_t(r[0]) * 10 * vek / st[0]);
    // Takes the first age not below vek, so the one before it is lower even where ages repeat. For
    // Vek 40 and vek 30 that is 31 after 28; with Rust 80 and 86 there the result is 800 + 60 * 2
    // / 3 = 840.
    int i = 9;
    for (int k = 1; k < 10; ++k)
        if (st[k] >= vek) {
            i = k;
            break;
        }
    int64_t delitel = st[i] - st[i - 1];
    if (delitel == 0) delitel = 1;
    return int(int64_t(r[i - 1]) * 10 + (int64_t(r[i]) - r[i - 1]) * 10 * (vek - st[i - 1]) / delitel);
}

// The inputs h, w and m are in the databank's unit, a hundredth of the resulting one. The scale c
// is in percent, and a value up to 10 is replaced by 100.
void SpocitejVyskuASirku(const tDrevina &d, int a, int h, int w, const tNastaveniVelikostiRostlin *projekt, int c,
                         int m, float &sirka, float &vyska) {
    if (c <= 10) c = 100;
    const int R = DejVelikostVeVeku(d, a, false, projekt);
    const double f = (c / 100.0) * (R / 1000.0);
    const int V = d.Cha.Vyska, S = d.Cha.Sirka;
    int U = -1;
    // Compares a measured size with the one the databank expects at age a, without the project.
    // Measured 300 against a full 1000, with U 400 and c 100, gives 0.75, and R 400 then leads
    // back to 300. The limits keep one odd measurement from distorting the plant.
    auto pomer = [&](int namereno, int databanka, float horni) {
        // Computed at the first need and shared by height and width; -1 means not yet computed.
        if (U < 0) U = DejVelikostVeVeku(d, a, true, nullptr);
        if (U <= 0) return horni;
        const float q = ((float(namereno) * 1000.0f / float(databanka)) * 100.0f / float(c)) / float(U);
        return std::clamp(q, 0.3f, horni);
    };
    float v;
    // A measurement counts only when the age, the measured value and the databank value are all at
    // least 5; otherwise the databank size is scaled alone.
    if (a < 5 || h < 5 || V < 5) {
        v = float(V * f);
    } else {
        const float q = pomer(h, V, 1.5f);
        v = float(V) * (float(R) * q / 1000.0f) * float(c) / 100.0f;
    }
    if (m > 0) v = std::min(v, float(m));
    float s;
    if (a < 5 || w < 5 || S < 5) {
        s = float(S * f);
        // When m limits the height, the width is limited in the same proportion, here the
        // databank's and below the measured one. With m 200, V 1000 and S 600 the width is at most
        // 120.
        if (m > 0 && V > 0) s = std::min(s, float(m) * float(S) / float(V));
    } else {
        const float q = pomer(w, S, 2.5f);
        s = float(S) * (float(R) * q / 1000.0f) * float(c) / 100.0f;
        if (m > 0 && h > 0) s = std::min(s, float(m) * float(w) / float(h));
    }
    vyska = v / 100.0f;
    sirka = s / 100.0f;
}

// The diagonal of both sizes divided by 50, with negative input taken as 0: 300 and 400 give 5 /
// 50 = 0.1.
float OdhadniPrumerKmene(int a, int b) {
    const double x = std::max(a, 0) / 100.0, y = std::max(b, 0) / 100.0;
    return float(std::sqrt(x * x + y * y) / 50.0);
}

void VychoziTvarKoruny(tTvar &t) {
    std::memset(&t, 0, sizeof t);
    t.Pocet = 2;
    t.x[0] = 50;
    t.y[0] = 0;
    t.x[1] = 50;
    t.y[1] = 70;
}

// The first six values follow a sine curve, 21, 41, 60, 76, 88 and 97 percent, and the remaining
// four are 100.
void VychoziRust(tRust &r) {
    for (int i = 1; i <= 10; ++i) {
        int v = 100;
        if (i <= 6) v = std::clamp(int(std::lround(std::sin(i / 9.0 * 0.6 * M_PI) * 102)), 0, 100);
        r[i - 1] = uint8_t(v);
    }
}

void PripravNovyZaznam(tDrevina &d, uint8_t druh, uint16_t cislo) {
    // Everything not set below must start as zero. The kind is stored before JeTrvalka() is asked,
    // as that decides which defaults are filled. The caller is responsible for a number that is
    // still free.
    std::memset(&d, 0, sizeof d);
    d.TypPolozky = druh;
    d.Zadal = ConfigDat::Config().usernr & 0x7FFF;
    d.ZadalDne = UNI::DnesniDosDatum();
    d.Cislo = cislo;
    if (d.JeTrvalka()) {
        d.TrvCha.VyskaOd = 20;
        d.TrvCha.VyskaDo = 40;
        d.TrvCha.KsMOd = 7;
        d.TrvCha.KsMDo = 9;
        d.TrvCha.BarvaOlisteni = 2;
        d.TrvCha.KvetyBarvy[0] = 14;
        d.TrvCha.KvetyKombinovatBarvy = 0;
    } else {
        d.Cha.Typ = 1;
        d.Cha.Vzrust = 0;
        d.Cha.Sortiment = 2;
        VychoziTvarKoruny(d.Cha.Koruna);
        VychoziTvarKoruny(d.Cha.Koruna0);
        VychoziRust(d.Cha.Rust);
        d.Cha.Plnost = 50;
    }
}

uint32_t IdKresbyTrvalek(const tDrevina &d) {
    if (!d.JeTrvalka()) return 0;
    if (d.TrvKresba.IdKresby) return d.TrvKresba.IdKresby;
    // Without a drawing id of its own the perennial uses its identity, author in the upper half
    // and number in the lower: author 2 and number 5 give 0x00020005. Unlike in the text id, the
    // top bits are kept.
    return uint32_t(d.Cislo) | uint32_t(d.Zadal) << 16;
}

// --- sorting and searching

QString PripravNazevKRazeni(const QString &nazev) {
    QString s = nazev;
    // Starts at 1, so an apostrophe at the very beginning of a name stays.
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i] == QLatin1Char('\'')) s[i] = QChar(31);
    // Removes the space and the x but keeps the second space, so "Salix x rubens" sorts as "Salix
    // rubens".
    for (qsizetype p = s.indexOf(QLatin1String(" x ")); p >= 0; p = s.indexOf(QLatin1String(" x "))) s.remove(p, 2);
    return s;
}

// Brings typed text to the spelling of the stored names: repeated spaces collapse, each kind of
// quote becomes an apostrophe with a space before it, and letters inside a word become lower case.
// Typing aCER"Globosum gives Acer 'Globosum.
QString UpravHledanyNazev(const QString &text, bool narodni) {
    QString v;
    v.reserve(text.size() + 4);
    for (QChar c : text) {
        const QChar pred = v.isEmpty() ? QChar() : v.back();
        if (c == QLatin1Char(' ')) {
            if (!v.isEmpty() && pred != QLatin1Char(' ')) v += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QChar(0x00B4) || c == QLatin1Char('`')) {
            if (!v.isEmpty() && pred != QLatin1Char(' ')) v += QLatin1Char(' ');
            v += QLatin1Char('\'');
            continue;
        }
        if (v.isEmpty()) {
            v += narodni ? c : c.toUpper();
            continue;
        }
        // A letter after a space or an apostrophe keeps its case, because cultivar names begin
        // with a capital.
        if (c.isLetter() && pred != QLatin1Char(' ') && pred != QLatin1Char('\'')) c = c.toLower();
        v += c;
    }
    return v;
}

const QCollator &KolatorNazvu() { return UNI::KolatorJazyka(Qt::CaseSensitive); }

int PorovnejNazvy(const QString &a, const QString &b) { return KolatorNazvu().compare(a, b); }

int PorovnejPoSlovech(const QString &a0, const QString &b0) {
    // The added space gives every word an end, so the indexOf calls below always find one.
    QString a = a0 + QLatin1Char(' ');
    QString b = b0 + QLatin1Char(' ');
    qsizetype ia = 0, ib = 0;
    for (;;) {
        while (ia < a.size() && a[ia] == QLatin1Char(' ')) ++ia;
        while (ib < b.size() && b[ib] == QLatin1Char(' ')) ++ib;
        // All words of a were beginnings of the matching words of b, which counts as equal: "AC
        // PLAT" matches "ACER PLATANOIDES". The comparison is therefore not symmetric, and the
        // searched text belongs in a.
        if (ia >= a.size()) return 0;
        if (ib >= b.size()) return 1;
        const qsizetype ka = a.indexOf(QLatin1Char(' '), ia);
        const qsizetype delka = ka - ia;
        const QStringView slovoA = QStringView(a).mid(ia, delka);
        const QStringView zacatekB = QStringView(b).mid(ib, delka);
        if (slovoA != zacatekB) {
            const int r = KolatorNazvu().compare(slovoA.toString().toUpper(), zacatekB.toString().toUpper());
            return r < 0 ? -1 : r > 0 ? 1 : 0;
        }
        ia = ka;
        // Skips the rest of b's word, however little of it was compared, so that the next words
        // line up.
        const qsizetype kb = b.indexOf(QLatin1Char(' '), ib);
        ib = kb;
    }
}

QString TvarProPodobnost(const QString &nazev) {
    // Upper case comes first because the rank marks below are matched in capitals. "Acer
    // platanoides var. 'Globosum' (L.)" ends as "ACER PLATANOIDES GLOBOSUM".
    QString s = nazev.toUpper();
    s.replace(QLatin1Char('.'), QLatin1String(". "));
    s.replace(QLatin1Char('*'), QLatin1String(" * "));
    s.replace(QChar(0x00B4), QLatin1Char(' '));
    s.replace(QLatin1Char('\''), QLatin1Char(' '));
    for (const char *v : {" V.", " F.", " X ", " SSP.", " VAR."}) s.replace(QLatin1String(v), QLatin1String(" "));
    for (qsizetype p = s.indexOf(QLatin1Char('(')); p >= 0; p = s.indexOf(QLatin1Char('('), p)) {
        const qsizetype k = s.indexOf(QLatin1Char(')'), p);
        // A bracket that is never closed removes everything to the end of the name.
        s.replace(p, (k < 0 ? s.size() : k + 1) - p, QLatin1String(" "));
    }
    return s.simplified();
}

// Compares word by word only as far as the shorter name reaches, so extra words do not matter and
// an empty name matches any other. A star accepts all that follows.
bool ShodaPodobnosti(const QString &a, const QString &b) {
    const QStringList wa = a.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList wb = b.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < wa.size() && i < wb.size(); ++i) {
        const QString &x = wa[i], &y = wb[i];
        if (x == QLatin1String("*") || y == QLatin1String("*")) return true;
        const qsizetype px = x.indexOf(QLatin1Char('.')), py = y.indexOf(QLatin1Char('.'));
        if (px < 0 && py < 0) {
            if (x != y) return false;
            continue;
        }
        // A dot marks an abbreviation and only the letters before it are compared, so "A." matches
        // "ACER". With two dots the shorter part decides.
        const qsizetype n = px < 0 ? py : py < 0 ? px : std::min(px, py);
        if (x.left(n) != y.left(n)) return false;
    }
    return true;
}

int SpocitejPodobnostDrevin(const tDrevina *a, const tDrevina *b) {
    if (!a || !b) return 0;
    double s = 5 * UNI::PodobnostZacatku(DejLatinskyNazev(*a), DejLatinskyNazev(*b));
    // Adds 1 for equal sizes and less the further they differ: 200 and 300 give 400 / 500 = 0.8.
    // If neither is stated nothing is added.
    auto pomer = [&](int x, int y) {
        if (x + y > 0) s += 2.0 * std::min(x, y) / double(x + y);
    };
    if (a->JeTrvalka() && b->JeTrvalka()) {
        if (a->TrvCha.Typ == b->TrvCha.Typ) s += 5;
        if (a->TrvCha.Stalezel == b->TrvCha.Stalezel) s += 1;
        pomer(a->TrvCha.VyskaOd + a->TrvCha.VyskaDo, b->TrvCha.VyskaOd + b->TrvCha.VyskaDo);
        return int(std::lround(s / 12 * 1000000));
    }
    // A perennial and a woody plant are never similar, whatever their names.
    if (a->JeTrvalka() || b->JeTrvalka()) return 0;
    if (a->Cha.Typ == b->Cha.Typ) s += 5;
    if (a->Cha.Stalezel == b->Cha.Stalezel) s += 1;
    pomer(a->Cha.Vyska, b->Cha.Vyska);
    pomer(a->Cha.Sirka, b->Cha.Sirka);
    pomer(a->Cha.Vek, b->Cha.Vek);
    // Woody plants have three size ratios against one for perennials, hence the divisor 14 instead
    // of 12.
    return int(std::lround(s / 14 * 1000000));
}

} // namespace DrevinyDat
