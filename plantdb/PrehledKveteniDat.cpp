/*
 * Collects the distinct plants used by a project's elements, with the months and colours they
 * flower in. SestavPrehled hands the list to the elements, which report back through
 * ZapisDataDreviny and ZapisDataKvetiny; both start from a record cached per plant, and Pridej
 * adds it only when no equal one is there. The project's number and abbreviation are filled in
 * after collecting, and then the list is sorted. The map fPodleRostliny holds positions in
 * fZaznamy, so the two have to change together.
 */
#include "plantdb/PrehledKveteniDat.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cstring>

#include "core/UNIZpravy.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "project/CislaRostlin.h"
#include "project/NastaveniProjektu.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"

namespace {

// Negative indices, such as the -1 of no plant, and those above 32767 end here, so callers need
// only test for null.
const tDrevina *DrevinaPrehledu(const tProjekt *projekt, int32_t rost) {
    const tDreviny *d = DrevinyGlobalne::Databanka();
    if (!d || rost < 0 || rost > INT16_MAX) return nullptr;
    return d->RStrom_P(int(rost), ZaznamyRostlinProjektu::DrevinyMale(projekt));
}

}  // namespace

void tPrehledKveteniZaznam::Nuluj() {
    Cislo = 0;
    Zkratka.clear();
    KveteOdMesice = 0;
    Rost = -1;
    TypPolozky = 0;
    Lat.clear();
    Ces.clear();
    VyskaOdCm = VyskaDoCm = 0;
    TrvalkaBarvyKvetu.fill(0);
    TrvalkaVahyKvetu.fill(0);
    std::memset(&TrvalkaStanoviste, 0, sizeof TrvalkaStanoviste);
    TrvalkaKveteVMesicich.fill(false);
    DrevinaBarvyKvetuProMesice.fill(0);
    MaZaznamRostliny = false;
    KodyKvetu.fill(0);
}

void tPrehledKveteniZaznam::NastavRostlinu(const tProjekt *projekt, int32_t rost) {
    Nuluj();
    // The clamp keeps an oversized index from wrapping into another plant's: 70000 becomes 32767,
    // where a bare cast would give 4464.
    Rost = int16_t(std::clamp<int32_t>(rost, INT16_MIN, INT16_MAX));
    const tDrevina *d = DrevinaPrehledu(projekt, rost);
    if (!d) return;
    MaZaznamRostliny = true;
    TypPolozky = d->TypPolozky;
    Lat = DrevinyDat::DejLatinskyNazev(*d);
    Ces = DrevinyDat::DejNarodniNazev(*d);
    if (d->JeTrvalka()) {
        VyskaOdCm = d->TrvCha.VyskaOd;
        VyskaDoCm = d->TrvCha.VyskaDo;
        TrvalkaStanoviste = d->TrvStan;
        for (int m = 0; m < 12; ++m) TrvalkaKveteVMesicich[size_t(m)] = d->TrvCha.KvetyMesice[m] != 0;
        return;
    }
    VyskaOdCm = VyskaDoCm = d->Cha.Vyska;
    for (int m = 0; m < 12; ++m) {
        const uint8_t c = d->Cha.kKvety[m];
        // The raw code is kept because 0 and 255 both turn into colour 0 below: MesicKveteVPohledu
        // still counts a month with 255 as flowering, KveteVMesici does not.
        KodyKvetu[size_t(m)] = c;
        DrevinaBarvyKvetuProMesice[size_t(m)] = c == 0 || c == 255 ? 0 : Barva::PaletaBgra[c];
    }
}

// Colour 0 leaves all weights at zero; KveteVMesici is then false for every month, while
// MesicKveteVPohledu still follows the month flags.
void tPrehledKveteniZaznam::TrvalkaNastavBarvuKvetu(TAlphaColor barva) {
    TrvalkaBarvyKvetu.fill(0);
    TrvalkaVahyKvetu.fill(0);
    if (barva != 0) {
        TrvalkaBarvyKvetu[0] = barva;
        TrvalkaVahyKvetu[0] = 100;
    }
}

void tPrehledKveteniZaznam::DoplnUdajePodleProjektu(const tProjekt *projekt) {
    Cislo = projekt ? projekt->Cisla.DejCisloRostliny(Rost) : -1;
    Zkratka = projekt ? projekt->Cisla.DejZkratkuRostliny(Rost) : QStringLiteral("?");
    KveteOdMesice = 0;
    const tDrevina *d = DrevinaPrehledu(projekt, Rost);
    if (!d) return;
    KveteOdMesice = int16_t(d->JeTrvalka() ? d->TrvCha.KveteOdMesice() : d->Cha.KveteOdMesice());
}

// Cislo, Zkratka and KveteOdMesice take no part, as they are filled in only after collecting. One
// perennial reported in red, red and white yields two records.
bool tPrehledKveteniZaznam::JeStejny(const tPrehledKveteniZaznam &jiny) const {
    if (Rost != jiny.Rost || VyskaOdCm != jiny.VyskaOdCm || VyskaDoCm != jiny.VyskaDoCm || TypPolozky != jiny.TypPolozky)
        return false;
    if (JeTrvalka()) {
        for (size_t i = 0; i < 5; ++i) {
            if (TrvalkaVahyKvetu[i] != jiny.TrvalkaVahyKvetu[i]) return false;
            // A colour in a slot of zero weight counts for nothing, so it must not make two
            // records differ.
            if (TrvalkaVahyKvetu[i] != 0 && TrvalkaBarvyKvetu[i] != jiny.TrvalkaBarvyKvetu[i]) return false;
        }
        return TrvalkaStanoviste.IsEqual(jiny.TrvalkaStanoviste);
    }
    if (JeDrevina()) return DrevinaBarvyKvetuProMesice == jiny.DrevinaBarvyKvetuProMesice;
    return true;
}

TAlphaColor tPrehledKveteniZaznam::HlavniBarvaKvetuBgra(int mesic) const {
    if (JeTrvalka()) {
        TAlphaColor barva = TrvalkaBarvyKvetu[0];
        uint8_t vaha = TrvalkaVahyKvetu[0];
        // The comparison is strict, so the earlier slot wins a tie: coloured slots weighing 40, 60
        // and 60 give the second one. The month plays no part for a perennial.
        for (size_t i = 1; i < 5; ++i)
            if (TrvalkaBarvyKvetu[i] != 0 && TrvalkaVahyKvetu[i] > vaha) {
                barva = TrvalkaBarvyKvetu[i];
                vaha = TrvalkaVahyKvetu[i];
            }
        return barva;
    }
    if (JeDrevina()) return mesic >= 1 && mesic <= 12 ? DrevinaBarvyKvetuProMesice[size_t(mesic - 1)] : 0;
    return 0;
}

bool tPrehledKveteniZaznam::KveteVMesici(int mesic) const {
    if (mesic < 1 || mesic > 12) return false;
    if (JeTrvalka()) return HlavniBarvaKvetuBgra(mesic) != 0 && TrvalkaKveteVMesicich[size_t(mesic - 1)];
    if (JeDrevina()) return DrevinaBarvyKvetuProMesice[size_t(mesic - 1)] != 0;
    return false;
}

bool tPrehledKveteniZaznam::MesicKveteVPohledu(int mesic) const {
    if (!MaZaznamRostliny || mesic < 1 || mesic > 12) return false;
    if (JeTrvalka()) return TrvalkaKveteVMesicich[size_t(mesic - 1)];
    return KodyKvetu[size_t(mesic - 1)] != 0;
}

QString tPrehledKveteniZaznam::VyskaProExport() const {
    if (JeTrvalka()) {
        // Heights 30 and 50 give "30-50 cm"; equal heights, or one of them 0, give a single value,
        // and two zeros an empty text.
        if (VyskaOdCm != 0 && VyskaDoCm != 0 && VyskaOdCm != VyskaDoCm)
            return QStringLiteral("%1-%2 cm").arg(VyskaOdCm).arg(VyskaDoCm);
        const int v = VyskaOdCm != 0 ? VyskaOdCm : VyskaDoCm;
        return v != 0 ? QStringLiteral("%1 cm").arg(v) : QString();
    }
    if (JeDrevina()) return UNI::FormatCisla(QStringLiteral("%.2n m"), {VyskaOdCm / 100.0});
    return {};
}

QString tPrehledKveteniZaznam::StanovistniOkruhy() const {
    return JeTrvalka() ? TrvalkaStanoviste.OkruhyZkratkami() : QString();
}

void tPrehledKveteni::Clear() {
    fZaznamy.clear();
    fPodleRostliny.clear();
    fVzory.clear();
}

int tPrehledKveteni::IndexStejnehoZaznam(const tPrehledKveteniZaznam &z) const {
    const auto rozsah = fPodleRostliny.equal_range(z.Rost);
    int nejmensi = -1;
    // The multimap gives no order by position among records of one plant, so the lowest position
    // is sought explicitly.
    for (auto it = rozsah.first; it != rozsah.second; ++it)
        if (fZaznamy[size_t(it->second)]->JeStejny(z) && (nejmensi < 0 || it->second < nejmensi)) nejmensi = it->second;
    return nejmensi;
}

const tPrehledKveteniZaznam &tPrehledKveteni::Vzor(int32_t rost) {
    auto &vzor = fVzory[rost];
    if (!vzor) {
        vzor = std::make_unique<tPrehledKveteniZaznam>();
        vzor->NastavRostlinu(fProjekt, rost);
    }
    return *vzor;
}

void tPrehledKveteni::Pridej(const tPrehledKveteniZaznam &z) {
    if (IndexStejnehoZaznam(z) >= 0) return;
    // The position has to be taken before the push, while the size still equals the index the new
    // record will get.
    fPodleRostliny.emplace(z.Rost, int(fZaznamy.size()));
    fZaznamy.push_back(std::make_unique<tPrehledKveteniZaznam>(z));
}

void tPrehledKveteni::ZapisDataDreviny(int32_t rost) { Pridej(Vzor(rost)); }

void tPrehledKveteni::ZapisDataKvetiny(int32_t rost, TAlphaColor barvaKvetuBgra) {
    // The colour goes into a copy, so the cached record stays colourless for the plant's next
    // report.
    tPrehledKveteniZaznam z = Vzor(rost);
    z.TrvalkaNastavBarvuKvetu(barvaKvetuBgra);
    Pridej(z);
}

void tPrehledKveteni::SestavPrehled(const tPrehledKveteni_Nastaveni *nastaveni) {
    Clear();
    if (!fProjekt) return;
    if (!nastaveni) nastaveni = &fProjekt->PrehledKveteni;
    const auto zapis = [this, nastaveni](tObjektHT *p) {
        if (!p) return;
        if (nastaveni->Zpracovat == zPracovniVrstva && p->Vrstva != fProjekt->PracovniVrstva) return;
        if (nastaveni->Zpracovat == zViditelneVrstvy && !p->JeViditelny(fProjekt, nullptr)) return;
        p->ZapisBarvyKveteni(this, nastaveni->ZahrnoutDreviny, nastaveni->ZahrnoutKvetiny);
    };
    if (nastaveni->Zpracovat == zVybrane) {
        for (int i = 0; i < fProjekt->Vyber.Count(); ++i) zapis(fProjekt->Vyber.GetItem(i));
    } else {
        for (int i = 0; i < fProjekt->VsechnyPrvky.Count(); ++i) zapis(fProjekt->VsechnyPrvky[i]);
    }
    for (auto &z : fZaznamy) z->DoplnUdajePodleProjektu(fProjekt);
    // Sorting moves the records, so the stored positions are dropped here and entered again in the
    // last loop. Without the cached records, the next build reads the plants afresh.
    fPodleRostliny.clear();
    fVzory.clear();

    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    struct tKlic {
        QCollatorSortKey lat;
        tPrehledKveteniZaznam *z;
    };
    // The sort keys are computed once per record instead of in every comparison. Filling this
    // vector takes the records out of their owners: fZaznamy holds only null pointers until the
    // last loop puts them back in order, so nothing in between may read it.
    std::vector<tKlic> klice;
    klice.reserve(fZaznamy.size());
    for (auto &z : fZaznamy) klice.push_back({c.sortKey(z->Lat), z.release()});
    const uint8_t razeni = nastaveni->Razeni;
    // Equal numbers or equal first months fall through to the Latin name, which alone decides for
    // other values of Razeni. A record without a plant keeps first month 0 and so precedes the
    // later months.
    std::sort(klice.begin(), klice.end(), [razeni](const tKlic &a, const tKlic &b) {
        if (razeni == rPodleCisla && a.z->Cislo != b.z->Cislo) return a.z->Cislo < b.z->Cislo;
        if (razeni == rPodlePocatku && a.z->KveteOdMesice != b.z->KveteOdMesice)
            return a.z->KveteOdMesice < b.z->KveteOdMesice;
        return a.lat.compare(b.lat) < 0;
    });
    for (size_t i = 0; i < klice.size(); ++i) {
        fZaznamy[i].reset(klice[i].z);
        fPodleRostliny.emplace(fZaznamy[i]->Rost, int(i));
    }
}
