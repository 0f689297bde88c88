/*
 * Draws plants at random from the databank, gathers their photos, mixes each right name among
 * similar ones and scores the answers. Vyber prepares a run: VyberRostliny fills VybraneRostliny
 * and Fotky, and for a test VyberVarianty then builds Varianty from that choice, so it must come
 * second. In a test these vectors and OdpovediVybrane run in parallel, one position per asked
 * plant. Plants are identified by their databank position, and -1 marks a question without an
 * answer.
 */
#include "survey/ZkouseniRostlin.h"

#include <QLocale>
#include <algorithm>

#include "plantdb/DrevinyDat.h"

const char16_t *const kTypyFotekZkouseni[9] = {u"&Různé", u"Hab&itus", u"Větvi&čka", u"Pup&eny", u"&List / jehlice",
                                               u"Kv&ět", u"Pl&od", u"K&ůra", u"Půvo&d"};

tZkouseniRostlin::tZkouseniRostlin(const IRostlinyZkouseni &aRostliny, std::function<int(int)> aNahodne)
    : fRostliny(aRostliny), fNahodne(std::move(aNahodne)) {}

// With manual taxa switched on, one matching row is enough and an empty list rejects every name.
// Both sides are upper-cased and trimmed first, so case and outer spaces do not matter.
bool tZkouseniRostlin::TaxonVyhovuje(const QString &aVedeckyNazev) const {
    if (!Nastaveni.RucneZadaneTaxony) return true;
    const QLocale mistni = QLocale::system();
    const QString nazev = mistni.toUpper(aVedeckyNazev).trimmed();
    for (const QString &radek : Nastaveni.Taxony) {
        const QString r = mistni.toUpper(radek).trimmed();
        const qsizetype hvezdicka = r.indexOf(u'*');
        if (hvezdicka >= 0) {
            // Only the text before the first star counts: "Acer*" accepts "Acer campestre", and a
            // lone star leaves an empty prefix that accepts every name.
            if (nazev.startsWith(r.left(hvezdicka))) return true;
        } else if (r == nazev) {
            return true;
        }
    }
    return false;
}

// TypPolozky decides which of the two characteristics is read. An unlisted type falls under Jine
// in the first switch but passes unconditionally in the second.
bool tZkouseniRostlin::SkupinaVyhovuje(const tDrevina &aDrevina) const {
    const tNastaveniZkouseni &n = Nastaveni;
    if (aDrevina.TypPolozky == 10) {
        switch (aDrevina.TrvCha.Typ) {
        case 0: return n.Trvalky;
        case 1: return n.Travy;
        case 2: return n.Cibuloviny;
        case 3: return n.Kapradiny;
        case 4: return n.Vodni;
        default: return n.Jine;
        }
    }
    switch (aDrevina.Cha.Typ) {
    case 1: return n.Listnate;
    case 0: return n.Jehlicnate;
    case 2: return n.Jine;
    default: return true;
    }
}

std::vector<tFotkaZkouseni> tZkouseniRostlin::FotkyRostliny(int aIndex) const {
    std::vector<tFotkaZkouseni> fotky;
    // The range check keeps the shift inside the 16-bit mask. With the default 0x1ff, kind 8 gives
    // 1 and passes, while kind 9 gives 0 and is left out.
    for (const tFotkaZkouseni &f : fRostliny.Fotky(aIndex, Nastaveni.FotkyHtw, Nastaveni.FotkyJehlicnany))
        if (f.Typ >= 0 && f.Typ <= 15 && (Nastaveni.PovoleneTypyFotek >> f.Typ) & 1) fotky.push_back(f);
    if (Nastaveni.OmezenyPocetFotek) {
        // Random photos are dropped until the limit is met; the rest keep their order. The limit
        // is at least 1, so this step cannot empty the list and cost the plant its place.
        const size_t limit = size_t(std::clamp(Nastaveni.PocetFotek, 1, 999));
        while (fotky.size() > limit) fotky.erase(fotky.begin() + fNahodne(int(fotky.size())));
    }
    return fotky;
}

bool tZkouseniRostlin::ExistujeFotka() const {
    for (int i = 0, n = fRostliny.Pocet(); i < n; ++i)
        if (fRostliny.Drevina(i) && !fRostliny.Fotky(i, true, true).empty()) return true;
    return false;
}

void tZkouseniRostlin::VyberRostliny() {
    VybraneRostliny.clear();
    Fotky.clear();
    // Learning has no question count and takes up to 9999 plants.
    const size_t limit = size_t(Nastaveni.Zkouseni ? std::clamp(Nastaveni.PocetRostlin, 1, 999) : 9999);
    std::vector<int> kandidati(size_t(std::max(0, fRostliny.Pocet())));
    for (size_t i = 0; i < kandidati.size(); ++i) kandidati[i] = int(i);
    while (!kandidati.empty() && VybraneRostliny.size() < limit) {
        const size_t k = size_t(fNahodne(int(kandidati.size())));
        const int index = kandidati[k];
        // The position leaves the pool before it is checked, so no plant is chosen twice and the
        // loop ends even when nothing fits.
        kandidati.erase(kandidati.begin() + qsizetype(k));
        const tDrevina *d = fRostliny.Drevina(index);
        if (!d || !TaxonVyhovuje(DrevinyDat::DejLatinskyNazev(*d)) || !SkupinaVyhovuje(*d)) continue;
        std::vector<tFotkaZkouseni> fotky = FotkyRostliny(index);
        if (fotky.empty()) continue;
        VybraneRostliny.push_back(index);
        Fotky.push_back(std::move(fotky));
    }
}

void tZkouseniRostlin::VyberVarianty() {
    Varianty.clear();
    const int varianty = std::clamp(Nastaveni.PocetVariant, 2, 10);
    struct tVarianta {
        int Rostlina;
        int Podobnost;
    };
    for (int hledana : VybraneRostliny) {
        std::vector<tVarianta> kandidati;
        for (int i = 0; i < fRostliny.Pocet(); ++i)
            if (fRostliny.Drevina(i)) kandidati.push_back({i, fRostliny.Podobnost(hledana, i)});
        // Most similar plants come first; equal ones go by position, so a seeded run repeats
        // exactly.
        std::stable_sort(kandidati.begin(), kandidati.end(), [](const tVarianta &a, const tVarianta &b) {
            return a.Podobnost != b.Podobnost ? a.Podobnost > b.Podobnost : a.Rostlina < b.Rostlina;
        });
        std::vector<int> nabidka{hledana};
        // Higher difficulty narrows the draw to the most similar plants. With 200 candidates,
        // difficulty 2 gives a divisor of 10 and a draw from the first 20; difficulty 0 draws from
        // all. When the division gives 0, the best remaining candidate is taken without a draw.
        const int delitel = std::max(1, 5 * Nastaveni.Obtiznost);
        while (int(nabidka.size()) < varianty && !kandidati.empty()) {
            const int rozsah = int(kandidati.size()) / delitel;
            const size_t k = size_t(rozsah > 0 ? fNahodne(rozsah) : 0);
            const int r = kandidati[k].Rostlina;
            // The asked plant is among the candidates too, so it must be kept from being offered
            // twice.
            if (std::find(nabidka.begin(), nabidka.end(), r) == nabidka.end()) nabidka.push_back(r);
            kandidati.erase(kandidati.begin() + qsizetype(k));
        }
        // Moves the right answer away from the front. Swapping is symmetric, so the order in which
        // the two draws are evaluated does not change the result.
        for (size_t j = 0; j < nabidka.size(); ++j)
            std::swap(nabidka[size_t(fNahodne(int(nabidka.size())))], nabidka[size_t(fNahodne(int(nabidka.size())))]);
        Varianty.push_back(std::move(nabidka));
    }
    OdpovediVybrane.assign(VybraneRostliny.size(), -1);
}

bool tZkouseniRostlin::Vyber() {
    VyberRostliny();
    if (Nastaveni.Zkouseni) VyberVarianty();
    else OdpovediVybrane.assign(VybraneRostliny.size(), -1);
    return !VybraneRostliny.empty();
}

// aRostlina is a databank position, not an index into the offered names. A later answer replaces
// the earlier one, and an aPolozka out of range is ignored.
void tZkouseniRostlin::Odpovez(int aPolozka, int aRostlina) {
    if (aPolozka >= 0 && aPolozka < int(OdpovediVybrane.size())) OdpovediVybrane[size_t(aPolozka)] = aRostlina;
}

int tZkouseniRostlin::PocetSpravnych() const {
    int r = 0;
    for (size_t i = 0; i < VybraneRostliny.size() && i < OdpovediVybrane.size(); ++i)
        if (OdpovediVybrane[i] == VybraneRostliny[i]) ++r;
    return r;
}

// Unanswered plants count as wrong: 3 right of 20 asked gives 15.
double tZkouseniRostlin::Uspesnost() const {
    return VybraneRostliny.empty() ? 0.0 : PocetSpravnych() * 100.0 / double(VybraneRostliny.size());
}

QString tZkouseniRostlin::TextZbyvajicihoCasu(qint64 aMilisekundy) {
    if (aMilisekundy < 0) return QStringLiteral("-");
    // Part seconds are cut off, so 999 ms shows "0:00" and 3725000 ms shows "1:02:05".
    const qint64 s = aMilisekundy / 1000;
    if (s >= 3600) return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
    return QString::asprintf("%lld:%02lld", s / 60, s % 60);
}

// Flags start false, so each phase sets only what it turns on. Results show the answers without
// allowing changes, and any unknown phase falls back to the settings page.
tStavFazeZkouseni tZkouseniRostlin::StavFaze(int aFaze, bool aHnedVyhodnotit) {
    tStavFazeZkouseni s;
    switch (aFaze) {
    case fzVyuka:
        s.Stranka = QStringLiteral("Výuka");
        s.Nazvy = true;
        break;
    case fzZkouseni:
        s.Stranka = QStringLiteral("Zkoušení");
        s.Konec = true;
        s.ZbyvajiciCas = true;
        s.Odpovedi = true;
        s.OdpovediPovoleny = true;
        s.PosledniOdpoved = aHnedVyhodnotit;
        break;
    case fzVysledky:
        s.Stranka = QStringLiteral("Výsledky zkoušení");
        s.Nazvy = true;
        s.Odpovedi = true;
        s.Vysledky = true;
        break;
    default:
        s.Stranka = QStringLiteral("Nastavení");
        s.Start = true;
        break;
    }
    return s;
}
