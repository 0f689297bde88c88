/*
 * Keeps a project's layers, sorts them for display and holds sets of visible layer numbers.
 * tVrstvySeznam owns the layers and their position is their number, while tVrstvySeznamSerazeny
 * holds plain pointers to them together with that number. A sorted view therefore has to be
 * rebuilt with PripravSeznam after layers are added, removed or read again, and DoplnPoctyPrvku
 * has to follow, because rebuilding sets the counts to 0. Reading adapts to the version given by
 * ReadVersion, whereas writing knows one layout, the newest.
 */
#include "project/Vrstvy.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

tVrstvaObj::tVrstvaObj() { CaraBgra.Init_DlePrvku(); }

void tVrstvaObj::Assign(const tVrstvaObj *zdroj) {
    if (!zdroj) return;
    *this = *zdroj;
}

void tVrstvaObj::Put(TStream &s) const {
    UNI::ZapisString(s, Nazev);
    WriteValue<uint8_t>(s, Vis);
    WriteValue<uint8_t>(s, Zamcena);
    WriteValue<uint8_t>(s, Uspana);
    CaraBgra.Put(s);
    WriteValue<int32_t>(s, Poradi);
    WriteValue<uint8_t>(s, BarevneOdliseni);
}

void tVrstvaObj::Get(TStream &s) {
    const int32_t v = ReadVersion();
    // Records before version 260 take 35 bytes: four single bytes follow the name, which leaves 31
    // for the name itself. They bring no sleep flag, order or colour distinction, so those members
    // keep the values they had, in a new layer the defaults.
    if (v < 260) {
        UNI::NactiShortString(s, 30, Nazev);
        Vis = ReadValueStrict<uint8_t>(s) != 0;
        Zamcena = ReadValueStrict<uint8_t>(s) != 0;
        CaraBgra.Tloustka = ReadValueStrict<uint8_t>(s);
        CaraBgra.NastavIndexBarvy(ReadValueStrict<uint8_t>(s));
        return;
    }
    UNI::NactiString(s, ReadsAnsiStrings(), Nazev);
    Vis = ReadValueStrict<uint8_t>(s) != 0;
    Zamcena = ReadValueStrict<uint8_t>(s) != 0;
    // The flag sits in the middle of the record, so the test has to stay here: in a file older
    // than 6224 the next byte already belongs to the line style.
    if (v >= 6224) Uspana = ReadValueStrict<uint8_t>(s) != 0;
    CaraBgra.Get(s);
    if (v >= 5051) {
        Poradi = ReadValueStrict<int32_t>(s);
        BarevneOdliseni = ReadValueStrict<uint8_t>(s);
    }
}

// ---------------------------------------------------------------------------------------

int tVrstvySeznam::Add(std::unique_ptr<tVrstvaObj> v) {
    fVrstvy.push_back(std::move(v));
    return Count() - 1;
}

// Layers from position i on get a number higher by one, and numbers stored elsewhere, as in
// tViditelnostVrstev, are not adjusted here. With i equal to Count() the layer is appended.
void tVrstvySeznam::Insert(int i, std::unique_ptr<tVrstvaObj> v) {
    fVrstvy.insert(fVrstvy.begin() + i, std::move(v));
}

// Frees the layer and lowers the number of each layer behind it by one; a pointer to it in a
// sorted view becomes invalid.
void tVrstvySeznam::Delete(int i) { fVrstvy.erase(fVrstvy.begin() + i); }

void tVrstvySeznam::Put(TStream &s) const {
    WriteValue<int32_t>(s, Count());
    for (const auto &v : fVrstvy) v->Put(s);
}

void tVrstvySeznam::Get(TStream &s) {
    fVrstvy.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // The shortest layer record (the oldest form) takes 35 bytes, the current one at least 11.
    CheckCount(s, n, ReadVersion() < 260 ? 35 : 5);
    for (int32_t i = 0; i < n; ++i) {
        auto v = std::make_unique<tVrstvaObj>();
        v->Get(s);  // a layer that fails is freed by its owner on the way out
        fVrstvy.push_back(std::move(v));
    }
}

int tVrstvySeznam::NajdiPodleNazvu(const QString &nazev) const {
    for (int i = 0; i < Count(); ++i)
        if (fVrstvy[size_t(i)]->Nazev.compare(nazev, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString tVrstvySeznam::NazevVrstvy(int i) const {
    if (i < 0 || i >= Count()) return QString();
    return fVrstvy[size_t(i)]->Nazev;
}

QString tVrstvySeznam::VytvorJedinecnyNazev(const QString &nazev, const QString &pripona) const {
    QString vysledek = nazev;
    if (NajdiPodleNazvu(vysledek) < 0) return vysledek;
    // A name that already contains the suffix, at whatever place, does not get it a second time.
    if (!pripona.isEmpty() && !nazev.contains(pripona)) {
        vysledek = nazev + pripona;
        if (NajdiPodleNazvu(vysledek) < 0) return vysledek;
    }
    // Trailing digits are replaced, not extended: when "Strom 2" is taken, the base becomes
    // "Strom" and the loop tries "Strom 2", then "Strom 3".
    QString zaklad = vysledek;
    int konec = int(zaklad.size());
    while (konec > 0 && zaklad[konec - 1].isDigit()) --konec;
    zaklad = zaklad.left(konec).trimmed();
    for (int i = 2; i <= 10000; ++i) {
        const QString kandidat = zaklad + QLatin1Char(' ') + QString::number(i);
        if (NajdiPodleNazvu(kandidat) < 0) return kandidat;
    }
    return zaklad + QStringLiteral(" 10000");
}

// ---------------------------------------------------------------------------------------

void tVrstvySeznamSerazeny::PripravSeznam(const tVrstvySeznam &seznam, bool obracene) {
    fPolozky.clear();
    fPolozky.reserve(size_t(seznam.Count()));
    for (int i = 0; i < seznam.Count(); ++i) fPolozky.push_back({i, 0, seznam[i]});
    Serad(obracene);
}

// The reversed order flips Poradi and the layer number, but awake layers still precede sleeping
// ones of equal Poradi. Three awake layers 0, 1 and 2 with Poradi 0, 0 and 1 come out as 0, 1, 2,
// or reversed as 2, 1, 0.
void tVrstvySeznamSerazeny::Serad(bool obracene) {
    std::stable_sort(fPolozky.begin(), fPolozky.end(), [obracene](const tRazeniVrstvaObj &a, const tRazeniVrstvaObj &b) {
        if (a.Vrstva->Poradi != b.Vrstva->Poradi)
            return obracene ? a.Vrstva->Poradi > b.Vrstva->Poradi : a.Vrstva->Poradi < b.Vrstva->Poradi;
        if (a.Vrstva->Uspana != b.Vrstva->Uspana) return !a.Vrstva->Uspana;
        return obracene ? a.PuvodniCisloVrstvy > b.PuvodniCisloVrstvy : a.PuvodniCisloVrstvy < b.PuvodniCisloVrstvy;
    });
}

void tVrstvySeznamSerazeny::SeradAbecedne(bool sestupne) {
    QCollator c(QLocale::system());
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(fPolozky.begin(), fPolozky.end(), [&](const tRazeniVrstvaObj &a, const tRazeniVrstvaObj &b) {
        if (a.Vrstva->Uspana != b.Vrstva->Uspana) return !a.Vrstva->Uspana;
        const int r = c.compare(a.Vrstva->Nazev, b.Vrstva->Nazev);
        // Both directions compare strictly, as the sort requires, so layers whose names compare
        // equal keep their previous order.
        return sestupne ? r > 0 : r < 0;
    });
}

void tVrstvySeznamSerazeny::DejUspaneNaKonec() {
    std::stable_partition(fPolozky.begin(), fPolozky.end(), [](const tRazeniVrstvaObj &p) { return !p.Vrstva->Uspana; });
}

int tVrstvySeznamSerazeny::NajdiVrstvu(int32_t cisloVrstvy) const {
    for (int i = 0; i < Count(); ++i)
        if (fPolozky[size_t(i)].PuvodniCisloVrstvy == cisloVrstvy) return i;
    return -1;
}

int tVrstvySeznamSerazeny::NajdiVrstvu(const tVrstvaObj *vrstva) const {
    for (int i = 0; i < Count(); ++i)
        if (fPolozky[size_t(i)].Vrstva == vrstva) return i;
    return -1;
}

// The search starts from 0, so an empty view gives 0 as well.
int32_t tVrstvySeznamSerazeny::NejvyssiPoradi() const {
    int32_t m = 0;
    for (const auto &p : fPolozky) m = std::max(m, p.Vrstva->Poradi);
    return m;
}

bool tVrstvySeznamSerazeny::ObsahujeBarevneOdliseni() const {
    return std::any_of(fPolozky.begin(), fPolozky.end(), [](const auto &p) { return p.Vrstva->BarevneOdliseni != 255; });
}

// Writes the view's present order into the layers themselves, as distinct values from 0 up, so a
// later Serad(false) restores exactly this order.
void tVrstvySeznamSerazeny::PoznamenejPoradi() {
    for (int i = 0; i < Count(); ++i) fPolozky[size_t(i)].Vrstva->Poradi = i;
}

void tVrstvySeznamSerazeny::DoplnPoctyPrvku(const tVrstvyPocetPrvku *pocty) {
    if (!pocty) return;
    for (auto &p : fPolozky) {
        auto it = pocty->find(int16_t(p.PuvodniCisloVrstvy));
        // The map has 16-bit keys, so a larger number is narrowed for the lookup: 65539 would find
        // the count of layer 3. Comparing it with its narrowed form gives such a layer 0 instead.
        p.PocetPrvku = (it != pocty->end() && p.PuvodniCisloVrstvy == int16_t(p.PuvodniCisloVrstvy)) ? it->second : 0;
    }
}

// ---------------------------------------------------------------------------------------

void tViditelnostVrstev::Assign(const tViditelnostVrstev *zdroj) {
    // A null source empties the set, whereas tVrstvaObj::Assign ignores one.
    fViditelne.clear();
    if (zdroj) fViditelne = zdroj->fViditelne;
}

bool tViditelnostVrstev::JeViditelna(int32_t vrstva) const {
    return std::binary_search(fViditelne.begin(), fViditelne.end(), vrstva);
}

void tViditelnostVrstev::NastavViditelnost(int32_t vrstva, bool viditelna) {
    // One search yields both the membership test and the insertion point, which keeps the vector
    // ascending and distinct, as the binary search in JeViditelna needs. Showing 3 in {1, 4}
    // inserts it at index 1.
    auto it = std::lower_bound(fViditelne.begin(), fViditelne.end(), vrstva);
    const bool je = it != fViditelne.end() && *it == vrstva;
    if (viditelna && !je)
        fViditelne.insert(it, vrstva);
    else if (!viditelna && je)
        fViditelne.erase(it);
}

// When the new number is already in the set, the two merge: replacing 2 by 5 in {2, 5} leaves {5}.
void tViditelnostVrstev::NahradVrstvu(int32_t stara, int32_t nova) {
    if (!JeViditelna(stara)) return;
    NastavViditelnost(stara, false);
    NastavViditelnost(nova, true);
}

void tViditelnostVrstev::Put(TStream &s) const {
    WriteValue<int32_t>(s, Count());
    for (int32_t v : fViditelne) WriteValue<int32_t>(s, v);
}

void tViditelnostVrstev::Get(TStream &s) {
    fViditelne.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    CheckCount(s, n, 4);
    // Inserting through NastavViditelnost restores the order and drops duplicates whatever order
    // the stream has, so Count() may end below n.
    for (int32_t i = 0; i < n; ++i) NastavViditelnost(ReadValueStrict<int32_t>(s), true);
}
