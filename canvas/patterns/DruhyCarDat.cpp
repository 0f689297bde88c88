/*
 * Reads named dash patterns from text lines, keeps them in a list sorted by name and turns a
 * pattern into the dashes of a pen. Loading runs from the file name through the full path to
 * NactiDefinice, which cuts the lines into header and data pairs and lets each kind parse its own
 * pair. Numeric codes are bound by name, so the kinds have to be loaded before PriradCiselnyKod is
 * called. Drawing goes the other way: CarkyProPero finds the kind by code, brings its pattern into
 * dash and gap order and scales it.
 */
#include "canvas/patterns/DruhyCarDat.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "canvas/patterns/TextoveSoubory.h"
#include "core/Chyby.h"
#include "core/Slozky.h"

using TextoveSoubory::PorovnejJmena;

// ---------------------------------------------------------------------------------------------

void tDruhyCar_Zaklad::PridejCarku(float carka) {
    fCarky.push_back(carka);
    // A gap counts with its absolute length, so 5 and -2.5 make a period of 7.5.
    fDelkaCarek += std::fabs(carka);
}

void tDruhyCar_Zaklad::NactiDefinici(const QString &hlavicka, const QString &data, float nasobit) {
    const QStringList h = hlavicka.trimmed().split(QLatin1Char(','));
    fJmeno = h.at(0).trimmed();
    if (fJmeno.startsWith(QLatin1Char('*'))) fJmeno.remove(0, 1);
    // A header without a comma gives the name as the description too, with the star already
    // removed.
    fKomentar = h.size() > 1 ? h.at(1).trimmed() : fJmeno;

    fCarky.clear();
    fDelkaCarek = 0;
    if (nasobit == 0) nasobit = 1;

    const QStringList d = data.trimmed().split(QLatin1Char(','));
    // The "A" and two lengths are the least accepted: "A,5,-2" passes, "A,5" raises.
    if (d.size() < 3 || d.at(0).toUpper() != QLatin1String("A"))
        throw ExHortana(QStringLiteral("Chybná definice druhu čáry (%1).").arg(fJmeno));
    // Field 0 is the "A". With factor 2, "A,5,-2.5" becomes 10 and -5, and the period is 15.
    for (qsizetype i = 1; i < d.size(); ++i) {
        // A length beyond a float's range would make the pattern endless.
        const float carka = float(TextoveSoubory::CisloPole(d.at(i))) * nasobit;
        if (!std::isfinite(carka))
            throw ExHortana(QStringLiteral("\"%1\" není platné desetinné číslo.").arg(d.at(i).trimmed()));
        PridejCarku(carka);
    }
    // Dots only: a period of one unit, or the dots would have no spacing.
    if (!fCarky.empty() && fDelkaCarek == 0) PridejCarku(-1);
}

// ---------------------------------------------------------------------------------------------

tDruhyCar_Zaklad *tDruhyCarSeznam::Items(int32_t i) const {
    if (i < 0 || i >= Count())
        throw ExHortana(QStringLiteral("Index seznamu je mimo rozsah (%1).").arg(i));
    // The list keeps ownership; the caller must not delete the kind.
    return fSeznam[size_t(i)].get();
}

// The stable sort leaves kinds of equal names in the order they were loaded. Only the owning
// pointers move, so the addresses held in fCiselneKody stay valid, while an index obtained earlier
// may now mean another kind.
void tDruhyCarSeznam::Serad() {
    std::stable_sort(fSeznam.begin(), fSeznam.end(),
                     [](const auto &a, const auto &b) { return PorovnejJmena(a->fJmeno, b->fJmeno) < 0; });
}

void tDruhyCarSeznam::NactiDefiniceZeSouboru(const QString &soubor, const QString &kategorie,
                                             bool nastavitJakoVychozi, float nasobit) {
    NactiDefiniceZCesty(DruhyCarDat::SlozkaCar() + soubor, kategorie, nastavitJakoVychozi, nasobit);
}

void tDruhyCarSeznam::NactiDefiniceZCesty(const QString &cesta, const QString &kategorie, bool nastavitJakoVychozi,
                                          float nasobit) {
    TextoveSoubory::NactiKatalog(cesta, TextoveSoubory::tBezZnacky::Cp1250,
                                 QStringLiteral("Při načítání čar ze souboru %1 došlo k chybě: %2."),
                                 [&](const QStringList &radky) {
                                     NactiDefinice(radky, kategorie, nastavitJakoVychozi, nasobit);
                                 });
}

void tDruhyCarSeznam::NactiDefinice(const QStringList &vstup, const QString &kategorie, bool nastavitJakoVychozi,
                                    float nasobit) {
    // Sorting sits in a destructor so that it also runs when a bad kind raises. The search by name
    // relies on the order, and the kinds read before the error must still be found.
    struct tRadit {
        tDruhyCarSeznam *s;
        ~tRadit() { s->Serad(); }
    } radit{this};

    int32_t idKategorie = DejIdKategorie(kategorie);
    const qsizetype n = vstup.size();
    const auto jeHlavicka = [&](qsizetype i) { return vstup.at(i).startsWith(QLatin1Char('*')); };
    qsizetype i = 0;
    while (i < n) {
        // Skips what stands before the first header and whatever follows a finished pair.
        if (!jeHlavicka(i)) {
            ++i;
            continue;
        }
        // The header and the first non-blank line after it, unless another header or the end
        // comes first.
        QStringList buffer;
        // Each pass takes at least one line, the header itself, so the outer loop always moves on.
        for (;;) {
            const QString t = vstup.at(i).trimmed();
            if (!t.isEmpty()) buffer.append(t);
            ++i;
            if (i >= n || jeHlavicka(i) || buffer.size() == 2) break;
        }
        // A header with no data line is dropped. For "*A", "*B", "A,1,-1" the first block ends
        // with one line because "*B" follows, and the next round starts at "*B".
        if (buffer.size() != 2) continue;

        // Called only once a pair is complete, so an input without any kind does not enter its
        // category.
        TextoveSoubory::ZalozKategorii(fNazvyKategorii, kategorie, idKategorie);
        if (nastavitJakoVychozi) fIdVychoziKategorie = idKategorie;
        auto druh = std::make_unique<tDruhyCar_Zaklad>();
        // If this raises, the half-read kind is freed here and does not reach the list.
        druh->NactiDefinici(buffer.at(0), buffer.at(1), nasobit);
        fSeznam.push_back(std::move(druh));
    }
}

int32_t tDruhyCarSeznam::NajdiIndexPodleJmena(const QString &jmeno) const {
    return TextoveSoubory::NajdiVSerazenych(fSeznam, jmeno);
}

tDruhyCar_Zaklad *tDruhyCarSeznam::NajdiPodleJmena(const QString &jmeno) const {
    const int32_t i = NajdiIndexPodleJmena(jmeno);
    return i < 0 ? nullptr : fSeznam[size_t(i)].get();
}

void tDruhyCarSeznam::PriradCiselnyKod(int32_t kod, const QString &jmeno) {
    tDruhyCar_Zaklad *druh = NajdiPodleJmena(jmeno);
    // The name is checked before the code, so an unknown name is ignored even when the code is
    // already taken.
    if (!druh) return;
    if (fCiselneKody.contains(kod))
        throw ExHortana(QStringLiteral("Číselný kód druhu čáry %1 je již přiřazen.").arg(kod));
    // The hash borrows the pointer. That holds because no method of the list removes a kind.
    fCiselneKody.insert(kod, druh);
}

tDruhyCar_Zaklad *tDruhyCarSeznam::NajdiPodleCiselnehoKodu(int32_t kod) const {
    return fCiselneKody.value(kod, nullptr);
}

std::vector<int32_t> tDruhyCarSeznam::DejCiselneKody() const {
    std::vector<int32_t> kody;
    kody.reserve(size_t(fCiselneKody.size()));
    // QHash has no defined order; a caller that needs the codes sorted has to sort them.
    for (auto it = fCiselneKody.cbegin(); it != fCiselneKody.cend(); ++it) kody.push_back(it.key());
    return kody;
}

int32_t tDruhyCarSeznam::DejIdKategorie(const QString &kategorie) const {
    return TextoveSoubory::IdKategorie(fNazvyKategorii, kategorie);
}

QString tDruhyCarSeznam::DejKategorii(int32_t id) const { return TextoveSoubory::NazevKategorie(fNazvyKategorii, id); }

// ---------------------------------------------------------------------------------------------

namespace DruhyCarDat {

void ZmenMeritkoCarek(tDruhyCarCarky &carky, float koeficient) {
    for (float &c : carky) c *= koeficient;
}

bool CarkyProPero(const tDruhyCarSeznam &seznam, int32_t kod, double koeficient, tDruhyCarCarky &carky) {
    if (kod == 0) return false;
    // The length test is done in device units: a period of 7.5 at factor 0.25 gives 1.875 and a
    // solid line, at factor 0.3 it gives 2.25 and dashes.
    const tDruhyCar_Zaklad *druh = seznam.NajdiPodleCiselnehoKodu(kod);
    // Shorter than 2 device units the pattern would only blur into a grey line.
    if (!druh || double(druh->fDelkaCarek) * koeficient < 2) return false;
    tDruhyCarCarky c = CarkyStridave(druh->fCarky);
    if (c.empty()) return false;
    ZmenMeritkoCarek(c, float(koeficient));
    // The output is written only after every test has passed, so a false result leaves the
    // caller's dashes untouched.
    carky = std::move(c);
    return true;
}

tDruhyCarCarky CarkyStridave(const tDruhyCarCarky &carky) {
    // The pen takes the lengths in turn as dash and gap whatever their signs: a pattern that
    // begins with gaps begins at its first dash instead (the gaps before it come round at the
    // end, where the pattern repeats), neighbours of one kind join (a dot right after a dash is
    // part of it), and an odd count ends with a gap of 0, so that the last dash runs on into
    // the next repetition's first, as the file has it.
    const size_t n = carky.size();
    // Example: {-1, 5, 0, -2, 3} starts at index 1. The 5 opens a dash, the dot adds 0 to it, -2
    // and 3 follow, and the leading -1 comes round last, giving {5, -2, 3, -1}.
    size_t zacatek = 0;
    while (zacatek < n && carky[zacatek] < 0) ++zacatek;
    tDruhyCarCarky strida;
    // An empty pattern or one of gaps alone has nothing to draw; CarkyProPero then reports a solid
    // line.
    if (zacatek == n) return strida;
    strida.reserve(n + 1);
    for (size_t k = 0; k < n; ++k) {
        const float c = carky[(zacatek + k) % n];
        const bool cara = c >= 0;
        // An even size means that a dash is due. The first entry taken is a dash by the choice of
        // the start, so back() is not reached on an empty list.
        if (cara == (strida.size() % 2 == 0)) strida.push_back(c);
        else strida.back() += c;
    }
    // {4, -2, 3} becomes {4, -2, 3, -0}; the negative zero keeps the sign of a gap.
    if (strida.size() % 2) strida.push_back(-0.0f);
    return strida;
}

const std::vector<tKodDruhuCary> &KodyPriStartu() {
    static const std::vector<tKodDruhuCary> kody = {
        {10, "ČÁRKOVANÁ-1-1"},   {11, "ČÁRKOVANÁ-2-1"},   {12, "ČÁRKOVANÁ-4-1"},  {20, "ČÁRKOVANÁ-DK"},
        {21, "ČÁRKOVANÁ-DKK"},   {30, "PŘERUŠOVANÁ-2-3"}, {40, "ČERCHOVANÁ-1"},   {41, "ČERCHOVANÁ-1-P"},
        {42, "ČERCHOVANÁ-1-D"},  {43, "ČERCHOVANÁ-2"},    {44, "ČERCHOVANÁ-2-P"}, {45, "ČERCHOVANÁ-2-D"},
        {46, "ČERCHOVANÁ-3"},    {47, "ČERCHOVANÁ-3-P"},  {48, "ČERCHOVANÁ-3-D"}, {60, "TEČKOVANÁ"},
    };
    return kody;
}

void NactiDruhyCarPriStartu(tDruhyCarSeznam &seznam) {
    seznam.NactiDefiniceZeSouboru(SouborPriStartu(), KategoriePriStartu(), false, 1.0f);
    // The bindings need the kinds loaded above. A second call on the same list would raise at the
    // first code already bound, unless OdstranCiselneKody is called before it.
    for (const tKodDruhuCary &k : KodyPriStartu()) seznam.PriradCiselnyKod(k.Kod, QString::fromUtf8(k.Jmeno));
}

QString SlozkaCar() {
    QString s = SlozkaDat;
    // Adds the separator only where it is missing: "data" and "data/" both lead to "data/Cary/".
    // An empty folder gives the relative "Cary/".
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    return s + QStringLiteral("Cary/");
}

} // namespace DruhyCarDat

tDruhyCarSeznam &SeznamDruhuCar() {
    static tDruhyCarSeznam seznam;
    return seznam;
}
