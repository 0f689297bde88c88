// Sorting, the visible list, the property filter and the name searches of the databank.
#include <QCollator>
#include <QCollatorSortKey>
#include <QStringList>
#include <algorithm>

#include "core/UNIRazeni.h"
#include "plantdb/Dreviny.h"
#include "plantdb/SluzbyJadra.h"

using namespace DrevinyDat;

namespace {

// Sorts plant indices by their collation keys (by scientific or by national name).
class tRazeniKlici : public UNI::tSortObject {
public:
    // Both the index array and the keys are held by reference and must outlive the sort. The array
    // is reordered in place, the keys stay where they are.
    tRazeniKlici(tRazeniDrevin &pole, const std::vector<QCollatorSortKey> &klice) : fPole(pole), fKlice(klice) {}

protected:
    // The pivot is remembered as a plant index, not as a position, so swaps during the
    // partitioning cannot change what the others are compared with.
    void SelectPivot(int32_t i) override { fPivot = fPole[size_t(i)]; }
    int32_t CompareWith(int32_t i) override { return fKlice[size_t(fPole[size_t(i)])].compare(fKlice[size_t(fPivot)]); }
    void SwapItems(int32_t a, int32_t b) override { std::swap(fPole[size_t(a)], fPole[size_t(b)]); }

private:
    tRazeniDrevin &fPole;
    const std::vector<QCollatorSortKey> &fKlice;
    int fPivot = 0;
};


// Value test: 0 in the filter passes; 0 in the record passes only when uncertain values do.
template <typename F> bool Hodnota(int f, int r, bool nejiste, F test) {
    // The filter value comes first in the parameters, but the test receives the record's value
    // first: AsponF(5, 7, n) asks whether 7 >= 5 and passes.
    if (f == 0) return true;
    if (r == 0) return nejiste;
    return test(r, f);
}
bool Rovno(int f, int r, bool n) { return Hodnota(f, r, n, [](int a, int b) { return a == b; }); }
bool AsponF(int f, int r, bool n) { return Hodnota(f, r, n, [](int a, int b) { return a >= b; }); }
bool NejvyseF(int f, int r, bool n) { return Hodnota(f, r, n, [](int a, int b) { return a <= b; }); }
bool Mnozina(int f, int r, bool n) {
    // One shared bit is enough: a filter of 6 accepts a record of 2 and refuses a record of 1. A
    // record of 0 shares no bit and passes only when uncertain values do.
    if (f == 0 || (f & r)) return true;
    return r == 0 && n;
}

bool SlovaObsazena(const uint8_t *pole, const QString &velkyNazev) {
    // Each word of the condition must occur somewhere in the name, in any order and also inside a
    // longer word. The name has to come in upper case, since only the condition is converted here.
    // A blank condition passes.
    const QString slova = ShortString(pole, 50).trimmed().toUpper();
    if (slova.isEmpty()) return true;
    for (const QString &s : slova.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!velkyNazev.contains(s)) return false;
    return true;
}

} // namespace

// --- sorting

void tDreviny::Serad() {
    // The arrays start as the identity over their whole length, so positions past the plant count
    // hold valid numbers too. This also discards the filtered list in AktKey and points UseKey at
    // the scientific order, so SestavAktKey has to follow before the visible list is used again.
    for (int i = 0; i <= kMaxDrevin; ++i) LatKey[size_t(i)] = int16_t(i);
    CesKey = LatKey;
    AktKey = LatKey;
    UseKey = &LatKey;
    const int n = PocetPolozekCelkem();
    const QCollator &k = KolatorNazvu();
    std::vector<QCollatorSortKey> lat, ces;
    lat.reserve(size_t(n));
    ces.reserve(size_t(n));
    fLatVelke.assign(size_t(n), QString());
    fCesVelke.assign(size_t(n), QString());
    fLatPodobnost.assign(size_t(n), QString());
    for (int i = 0; i < n; ++i) {
        const tDrevina &d = *fList[size_t(i)];
        const QString l = DejLatinskyNazev(d), c = DejNarodniNazev(d);
        const QString lr = PripravNazevKRazeni(l);
        lat.push_back(k.sortKey(lr));
        // The scientific name follows the national one, so plants with the same national name, or
        // with none, are ordered among themselves by their scientific names.
        ces.push_back(k.sortKey(PripravNazevKRazeni(c) + QLatin1Char('\t') + lr));
        // The kept names are stored by plant index, not by sorted position, and therefore survive
        // a change of order or filter.
        fLatVelke[size_t(i)] = l.toUpper();
        fCesVelke[size_t(i)] = c.toUpper();
        fLatPodobnost[size_t(i)] = TvarProPodobnost(l);
    }
    tRazeniKlici(LatKey, lat).Serad(0, n - 1);
    tRazeniKlici(CesKey, ces).Serad(0, n - 1);
    fSeradit = false;
}

void tDreviny::SeradPokudTreba() {
    if (!fSeradit) return;
    // Sorting resets UseKey and AktKey, so the visible list is rebuilt at once; when no sort is
    // due, both stay untouched.
    Serad();
    SestavAktKey();
}

const QString &tDreviny::VelkyNazev(int index, bool narodni) const {
    // Takes a plant index, so callers translate a list position through UseKey first. The names
    // exist only once Serad has run.
    return narodni ? fCesVelke[size_t(index)] : fLatVelke[size_t(index)];
}

void tDreviny::SestavAktKey() {
    UseKey = fRaditCes ? &CesKey : &LatKey;
    const int n = PocetPolozekCelkem();
    UseKeyPocet = n;
    const bool omezeni = !SmiDreviny || !SmiTrvalky || !SmiVlastni || !SmiPuvodni;
    // With nothing to leave out, UseKey stays on the full sorted array and AktKey is not filled.
    if (!FiltrZapnuty() && !omezeni) return;
    // The reference is bound to the sorted array itself, so the plants are read in the chosen
    // order and AktKey inherits it without another sort.
    const tRazeniDrevin &zdroj = *UseKey;
    AktKey.fill(0);
    int pocet = 0;
    for (int i = 0; i < n; ++i) {
        const int p = zdroj[size_t(i)];
        const tDrevina &d = *fList[size_t(p)];
        if (omezeni) {
            // Only the low 15 bits decide: 0x8000 alone gives 0 and counts as not own, while
            // 0x8001 gives 1 and counts as own.
            const bool vlastni = (d.Zadal & 0x7FFF) != 0;
            // SmiDreviny governs types up to 9 and SmiTrvalky type 10 alone; a higher type passes
            // both.
            if (!(SmiDreviny || d.TypPolozky > 9) || !(SmiTrvalky || d.TypPolozky != 10)) continue;
            if (!SmiVlastni && vlastni) continue;
            if (!SmiPuvodni && !vlastni) continue;
        }
        // The marks matter only for a kind whose switch is on. They are read as Prefiltruj left
        // them, so a change of the conditions needs Prefiltruj before this.
        if ((Filtr.AktivniDr && d.TypPolozky < 10) || (Filtr.AktivniTr && d.TypPolozky == 10))
            if (!Filtrovane.test(size_t(p))) continue;
        AktKey[size_t(pocet++)] = int16_t(p);
    }
    UseKeyPocet = pocet;
    UseKey = &AktKey;
}

void tDreviny::SetRaditCes(bool ces) {
    fRaditCes = ces;
    SeradPokudTreba();
    // Needed even when no sort was due, because this is where UseKey moves to the other order.
    SestavAktKey();
}

// --- filter

bool tDreviny::FiltrNastaven(const tDrevinaFiltr &f) {
    const auto *b = reinterpret_cast<const uint8_t *>(&f);
    // The test works on raw bytes and leaves out the first five, so it depends on the layout of
    // tDrevinaFiltr: moving a member across that boundary changes what counts as a set filter.
    return std::any_of(b + 5, b + sizeof f, [](uint8_t x) { return x != 0; });
}

void tDreviny::ZapniFiltr(const tDrevinaFiltr &filtr) {
    Filtr = filtr;
    // The marks are computed from the new conditions before the list is built, since SestavAktKey
    // only reads them.
    Prefiltruj();
    SeradPokudTreba();
    SestavAktKey();
}

void tDreviny::Prefiltruj() {
    Filtrovane.reset();
    if (fSeradit) Serad(); // the name conditions use the upper-case names kept with the keys
    // The bits hold the conditions alone: the switches are applied when the list is built,
    // so switching a filter on later finds its plants already marked.
    for (int i = 0; i < PocetPolozekCelkem(); ++i)
        if (SplnujePodminky(i)) Filtrovane.set(size_t(i));
}

void tDreviny::PrepniFiltry(bool dr, bool tr, bool smiDreviny, bool smiTrvalky, bool smiVlastni, bool smiPuvodni) {
    // A filter without conditions cannot be switched on, so both switches fall back to off. The
    // marks are not recomputed here, as the conditions themselves stay the same.
    if ((!dr && !tr) || !FiltrNastaven()) dr = tr = false;
    Filtr.AktivniDr = dr;
    Filtr.AktivniTr = tr;
    SmiDreviny = smiDreviny;
    SmiTrvalky = smiTrvalky;
    SmiVlastni = smiVlastni;
    SmiPuvodni = smiPuvodni;
    SeradPokudTreba();
    SestavAktKey();
}

bool tDreviny::BarvaVyhovuje(uint8_t filtr, uint8_t zaznam) const {
    // A month or a part without a colour matches no colour.
    if (zaznam == 0 || zaznam == 255) return false;
    const uint32_t a = SluzbyJadra::PaletaBgra(filtr), b = SluzbyJadra::PaletaBgra(zaznam);
    const int64_t db = int(a & 0xFF) - int(b & 0xFF);
    const int64_t dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int64_t dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    const int64_t t = Filtr.ToleranceBarev + 40;
    // The squared distance is compared, so no root is needed. With a tolerance of 0, t is 40 and
    // the limit 4800: a difference of 40 in each channel gives exactly 4800 and passes, 41 in each
    // gives 5043 and fails. A single channel may differ by 69 (4761) but not by 70 (4900).
    return db * db + dg * dg + dr * dr <= 3 * t * t;
}

bool tDreviny::SplnujeFiltr(int index) const {
    if (!ExistujeDrevina(index)) return false;
    const bool trvalka = fList[size_t(index)]->TypPolozky == 10;
    // Unlike the marks, this answer respects the switches: a plant whose kind is not being
    // filtered passes without its conditions being looked at.
    if (!trvalka && !Filtr.AktivniDr) return true;
    if (trvalka && !Filtr.AktivniTr) return true;
    return SplnujePodminky(index);
}

bool tDreviny::SplnujePodminky(int index) const {
    if (!ExistujeDrevina(index)) return false;
    const tDrevina &d = *fList[size_t(index)];
    const tDrevinaFiltr &f = Filtr;
    const bool trvalka = d.TypPolozky == 10;

    // The kept names are used only while they match the records; with a sort pending or no names
    // kept yet, they are made from the record.
    const QString lat = fSeradit || fLatVelke.empty() ? DejLatinskyNazev(d).toUpper() : fLatVelke[size_t(index)];
    const QString ces = fSeradit || fCesVelke.empty() ? DejNarodniNazev(d).toUpper() : fCesVelke[size_t(index)];
    if (!SlovaObsazena(f.Lat, lat) || !SlovaObsazena(f.Ces, ces)) return false;

    const bool n = f.Nejiste;
    if (trvalka) {
        const tCharaktTrvalky &r = d.TrvCha;
        const tCharaktTrvalkyFiltr &g = f.TrvCha;
        // The filter holds one bit for each type: a mask of 5 accepts types 0 and 2. A record type
        // above 5 is not tested and passes.
        if (g.Typ != 0 && r.Typ <= 5 && !(g.Typ & (1 << r.Typ))) return false;
        if (!Rovno(g.Stalezel, r.Stalezel, n)) return false;
        // The record's whole range must lie inside the filter's: for 30 to 60, a plant of 40 to 50
        // passes and one of 20 to 50 fails.
        if (!AsponF(g.VyskaOd, r.VyskaOd, n) || !NejvyseF(g.VyskaDo, r.VyskaDo, n)) return false;
        if (!AsponF(g.KsMOd, r.KsMOd, n) || !NejvyseF(g.KsMDo, r.KsMDo, n)) return false;
        // Colours take no account of the uncertain switch: a record without a colour fails as soon
        // as the filter asks for one.
        if (g.BarvaOlisteni && !BarvaVyhovuje(g.BarvaOlisteni, r.BarvaOlisteni)) return false;
        if (g.BarvaKvetu &&
            std::none_of(std::begin(r.KvetyBarvy), std::end(r.KvetyBarvy),
                         [&](uint8_t b) { return BarvaVyhovuje(g.BarvaKvetu, b); }))
            return false;
        // Each month asked for must be a flowering month; further flowering months of the plant do
        // no harm.
        for (int m = 0; m < 12; ++m)
            if (g.KvetyMesice[m] && !r.KvetyMesice[m]) return false;
        for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i)
            if (f.TrvStan.Okruhy[i] && !d.TrvStan.Okruhy[i]) return false;
        return true;
    }

    const tCharakt &c = d.Cha;
    const tCharaktFiltr &g = f.Cha;
    // A record of 0 shares no bit and fails here even when uncertain values are let through,
    // unlike in Mnozina.
    if (g.Sortiment != 0 && !(g.Sortiment & c.Sortiment)) return false;
    if (!Rovno(g.Puvod2, c.Puvod2, n) || !Rovno(g.Stalezel, c.Stalezel, n) || !Rovno(g.KvetyVune, c.KvetyVune, n))
        return false;
    if (g.Typ != 0 && c.Typ <= 2 && !(g.Typ & (1 << c.Typ))) return false;
    if (g.Vzrust != 0 && c.Vzrust <= 2 && !(g.Vzrust & (1 << c.Vzrust))) return false;
    if (!AsponF(g.VyskaOd, c.Vyska, n) || !NejvyseF(g.VyskaDo, c.Vyska, n)) return false;
    if (!AsponF(g.SirkaOd, c.Sirka, n) || !NejvyseF(g.SirkaDo, c.Sirka, n)) return false;
    if (!AsponF(g.VekOd, c.Vek, n) || !NejvyseF(g.VekDo, c.Vek, n)) return false;
    // Colours are compared month by month, so the right colour in another month does not help.
    for (int m = 0; m < 12; ++m) {
        if (g.kListy[m] && !BarvaVyhovuje(g.kListy[m], c.kListy[m])) return false;
        if (g.kKvety[m] && !BarvaVyhovuje(g.kKvety[m], c.kKvety[m])) return false;
        if (g.kPlody[m] && !BarvaVyhovuje(g.kPlody[m], c.kPlody[m])) return false;
    }
    if (g.Kura && !BarvaVyhovuje(g.Kura, c.Kura)) return false;
    if (!AsponF(g.aListy, c.aListy, n) || !AsponF(g.aKvety, c.aKvety, n) || !AsponF(g.aPlody, c.aPlody, n))
        return false;
    if (!NejvyseF(g.KvetyOd, c.KvetyOd, n)) return false;

    const tNaroky &r = d.Nar;
    const tNarokyFiltr &h = f.Nar;
    // Here the filter gives one value and the record a range, the reverse of the heights above. A
    // value of 6 passes for a range of 5 to 7, because 5 <= 6 and 7 >= 6. A limit of 0 in the
    // record counts as unknown and passes only with the uncertain switch.
    auto vRozsahu = [n](int hodnota, int od, int doHodnoty) {
        return NejvyseF(hodnota, od, n) && AsponF(hodnota, doHodnoty, n);
    };
    if (!vRozsahu(h.Nadm, r.NadmOd, r.NadmDo) || !vRozsahu(h.RocniT, r.RocniTOd, r.RocniTDo) ||
        !vRozsahu(h.RocniS, r.RocniSOd, r.RocniSDo) || !vRozsahu(h.VegSt, r.VegStOd, r.VegStDo) ||
        !vRozsahu(h.Ph, r.PhOd, r.PhDo))
        return false;
    if (!NejvyseF(h.MinT, r.MinT, n)) return false;
    if (!Mnozina(h.Svetlo, r.Svetlo, n) || !Mnozina(h.Puda, r.Puda, n) || !Mnozina(h.Stanoviste, r.Stanoviste, n) ||
        !Mnozina(h.Ziviny, r.Ziviny, n))
        return false;
    if (!Rovno(h.ZimniPrikr, r.ZimniPrikr, n) || !Rovno(h.Rez, r.Rez, n) || !Rovno(h.HodneCa, r.HodneCa, n))
        return false;

    const tVlastnosti &v = d.Vla;
    const tVlastnosti &w = f.Vla;
    // The properties fall into three groups by direction: these pass when the record is at most
    // the filter's value, the next group when it is at least that value, and the last only when
    // both are equal.
    for (auto [fv, rv] : {std::pair{w.OdEmise, v.OdEmise}, {w.Okus, v.Okus}, {w.Krehkost, v.Krehkost},
                          {w.Alergeny, v.Alergeny}, {w.Jedovatost, v.Jedovatost}, {w.AtraktJed, v.AtraktJed}})
        if (!NejvyseF(fv, rv, n)) return false;
    for (auto [fv, rv] : {std::pair{w.OdZasoleni, v.OdZasoleni}, {w.OdChAS, v.OdChAS}, {w.OdVyvraty, v.OdVyvraty},
                          {w.RegSchopnost, v.RegSchopnost}, {w.SnasRezu, v.SnasRezu}, {w.Presaz, v.Presaz}})
        if (!AsponF(fv, rv, n)) return false;
    for (auto [fv, rv] : {std::pair{w.KorSystem, v.KorSystem}, {w.Odnozovani, v.Odnozovani}, {w.Lecivy, v.Lecivy},
                          {w.Trnitost, v.Trnitost}})
        if (!Rovno(fv, rv, n)) return false;
    for (int i = 0; i < tPouziti::kPocet; ++i)
        if (!Rovno(f.Pou.Dej(i), d.Pou.Dej(i), n)) return false;
    return true;
}

// --- searches

int tDreviny::NajdiRostlinu(int index) const {
    // Turns a plant index into its position in the visible list, by a linear walk because the list
    // is ordered by name. A plant left out by the filter gives -1.
    const int n = PocetPolozekAkt();
    for (int i = 0; i < n; ++i)
        if ((*UseKey)[size_t(i)] == index) return i;
    return -1;
}

int tDreviny::NajdiPrvni(const QString &text, bool narodni) {
    SeradPokudTreba();
    const int n = PocetPolozekAkt();
    if (n <= 0) return -1;
    const QString hledany = text.toUpper();
    const QCollator &k = KolatorNazvu();
    // Finds the first position whose name does not sort before the text. Halving needs the visible
    // list to be in the order of the names that narodni selects.
    int lo = 0, hi = n;
    while (lo < hi) {
        const int m = (lo + hi) / 2;
        if (k.compare(VelkyNazev((*UseKey)[size_t(m)], narodni), hledany) < 0)
            lo = m + 1;
        else
            hi = m;
    }
    // When all names sort before the text, lo equals n; stepping back keeps the access in range,
    // and the prefix test then decides whether there is a hit.
    if (lo >= n) lo = n - 1;
    return VelkyNazev((*UseKey)[size_t(lo)], narodni).startsWith(hledany) ? lo : -1;
}

int tDreviny::NajdiObecny(const QString &text, bool narodni) {
    const QString hledany = text.trimmed().toUpper();
    if (hledany.isEmpty()) return -1;
    // The binary search only finds where names with the same first letter begin; from there the
    // names are compared word by word in turn.
    int pozice = NajdiPrvni(hledany.left(1), narodni);
    if (pozice < 0) return -1;
    const QCollator &k = KolatorNazvu();
    const QString prvni = hledany.left(1);
    const int n = PocetPolozekAkt();
    for (; pozice < n; ++pozice) {
        QString nazev = VelkyNazev((*UseKey)[size_t(pozice)], narodni);
        // Drops the hybrid sign from the compared copy, so a name is found without typing it. The
        // names are in upper case, hence the capital X.
        if (!narodni) nazev.replace(QLatin1String(" X "), QLatin1String(" "));
        const int c = PorovnejPoSlovech(hledany, nazev);
        if (c == 0) return pozice;
        if (c > 0) continue;
        // A name past the sought one does not end the walk by itself; it stops only when the first
        // letter has sorted beyond the sought one.
        if (k.compare(nazev.left(1), prvni) > 0) break;
    }
    return -1;
}

int tDreviny::NajdiKultivar(const QString &text, int start, bool vpred, bool preskocitStart) {
    SeradPokudTreba();
    // The sort runs first so that UseKey and the count passed on describe the current list.
    return NajdiKultivar(text, start, vpred, preskocitStart, *UseKey, PocetPolozekAkt());
}

int tDreviny::NajdiKultivar(const QString &text, int start, bool vpred, bool preskocitStart,
                            const tRazeniDrevin &klice, int pocet) {
    SeradPokudTreba();
    const QString hledany = text.toUpper();
    const int krok = vpred ? 1 : -1;
    // Skipping the start lets a repeated search move on from its last hit: from 7 it begins at 8
    // going forward and at 6 going back.
    int p = start + (preskocitStart ? krok : 0);
    for (; p >= 0 && p < pocet && p < PocetPolozekCelkem(); p += krok) {
        const QString &nazev = fLatVelke[size_t(klice[size_t(p)])];
        // The comparison starts at the first apostrophe and includes it, so the text must carry it
        // as well. A name without one is compared whole.
        const qsizetype a = nazev.indexOf(QLatin1Char('\''));
        if (PorovnejPoSlovech(hledany, a < 0 ? nazev : nazev.mid(a)) == 0) return p;
    }
    return -1;
}

int tDreviny::NajdiNejpodobnejsi(const QString &text) {
    // Searches the whole databank in scientific order, whatever the filter hides, and returns a
    // plant index rather than a list position.
    const QString tvar = TvarProPodobnost(text);
    SeradPokudTreba();
    const int n = PocetPolozekCelkem();
    const QCollator &k = KolatorNazvu();
    int lo = 0, hi = n;
    while (lo < hi) {
        const int m = (lo + hi) / 2;
        if (k.compare(fLatPodobnost[size_t(LatKey[size_t(m)])], tvar) < 0)
            lo = m + 1;
        else
            hi = m;
    }
    // The halving gives only the place where the text would stand; the first similar name from
    // there on wins, and names before it are not tried.
    for (int p = lo; p < n; ++p) {
        const int i = LatKey[size_t(p)];
        if (ShodaPodobnosti(tvar, fLatPodobnost[size_t(i)])) return i;
    }
    return -1;
}

// --- name helpers

QString tDreviny::OdstranDruhovyNazev(const QString &nazev0) {
    const QString nazev = nazev0.trimmed();
    const qsizetype mezera = nazev.indexOf(QLatin1Char(' '));
    if (mezera < 0) return nazev;
    qsizetype uvozovka = nazev.indexOf(QLatin1Char('\''));
    if (uvozovka < 0) uvozovka = nazev.indexOf(QLatin1Char('"'));
    // Keeps the first word and the quoted part: "Acer palmatum 'Atropurpureum'" has its space at 4
    // and its quote at 14 and becomes "Acer 'Atropurpureum'". Without a quote, "Acer palmatum"
    // becomes "Acer" below.
    if (uvozovka > mezera) return nazev.left(mezera + 1) + nazev.mid(uvozovka);
    if (nazev.indexOf(QLatin1Char('\''), mezera) < 0 && nazev.indexOf(QLatin1Char('"'), mezera) < 0)
        return nazev.left(mezera).trimmed();
    return nazev;
}

QString tDreviny::DoplnKultivarKNarodnimuNazvu(const QString &vedecky, const QString &narodni) {
    const qsizetype a = vedecky.indexOf(QLatin1Char('\'')), b = vedecky.indexOf(QLatin1Char('"'));
    // Takes whichever quote comes first. The -1 of a missing kind has to be ruled out before
    // std::min, which would otherwise pick it.
    const qsizetype p = a < 0 ? b : b < 0 ? a : std::min(a, b);
    if (p < 0) return narodni;
    return narodni.trimmed() + QLatin1Char(' ') + vedecky.mid(p);
}

QString tDreviny::NazevBezKultivaru(const QString &nazev) {
    QString s = nazev;
    qsizetype p = s.indexOf(QLatin1Char('\''));
    if (p >= 0) s.truncate(p);
    // The second search runs on the already shortened text, so the cut ends up at the earlier of
    // the two quote kinds.
    p = s.indexOf(QLatin1Char('"'));
    if (p >= 0) s.truncate(p);
    return s.trimmed();
}
