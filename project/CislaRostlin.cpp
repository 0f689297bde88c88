/*
 * Keeps a list of plant entries, each pairing a databank plant index with its plan number, counts
 * and abbreviation, and stores, compares, searches, sorts and hand-edits it. The list owns its
 * entries, so pointers from GetItem die when their entry is removed or the list is cleared or
 * reloaded. The order matters: DejCisloRostliny and DejZkratkuRostliny search by halving and need
 * entries ascending by plant index, while SeradCislaRostlin leaves them in numbering order. Names,
 * groups and the plant browser come from services that may be absent.
 */
#include "project/CislaRostlin.h"

#include <QCollator>
#include <algorithm>
#include <functional>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIRazeni.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"

void tCisloRostlinyObj::Clear() {
    Rost = -1;
    Cislo = 0;
    PocetViditelnych = 0;
    PocetCelkem = 0;
    Zkratka.clear();
    PoleProTrideni.clear();
}

// Copying an entry onto itself returns first, because Clear would wipe the source. A null source
// leaves the entry cleared.
void tCisloRostlinyObj::Assign(const tCisloRostlinyObj *zdroj) {
    if (zdroj == this) return;
    Clear();
    if (zdroj) *this = *zdroj;
}

// The field order and widths are the stored format and must match Get. PoleProTrideni is not
// written, so it is empty after loading.
void tCisloRostlinyObj::Put(TStream &s) const {
    WriteValues<int16_t, int32_t, int32_t, int32_t>(s, Rost, Cislo, PocetViditelnych, PocetCelkem);
    UNI::ZapisString(s, Zkratka);
}

void tCisloRostlinyObj::Get(TStream &s) {
    Clear();
    ReadValuesStrict(s, Rost, Cislo, PocetViditelnych, PocetCelkem);
    // Older streams have no abbreviation; reading one there would consume bytes of the next entry,
    // so it stays empty as Clear left it.
    if (ReadVersion() >= 3532) UNI::NactiString(s, ReadsAnsiStrings(), Zkratka);
}

int tCisloRostlinyObjComparer_1(const tCisloRostlinyObj *a, const tCisloRostlinyObj *b) {
    const int x = a ? a->Rost : -1, y = b ? b->Rost : -1;
    return x < y ? -1 : (x > y ? 1 : 0);
}

int tCisloRostlinyObjComparer_Cislo(const tCisloRostlinyObj *a, const tCisloRostlinyObj *b) {
    const int64_t x = a ? a->Cislo : -1, y = b ? b->Cislo : -1;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Compares by keys in turn: visible plants first if the project asks for it, known before unknown,
// group if asked for, then name ignoring case. With both options on, a plant with 3 visible pieces
// in group 5 precedes one with 0 visible in group 1, since visibility is decided before the group.
int tCisloRostlinyObjComparer_Vse::Compare(const tCisloRostlinyObj *vlevo, const tCisloRostlinyObj *vpravo) const {
    const bool viditelnaL = vlevo && vlevo->PocetViditelnych != 0;
    const bool viditelnaP = vpravo && vpravo->PocetViditelnych != 0;
    const tCislovaniRostlinZaklad *cislovani = Projekt ? Projekt->DejCislovani() : nullptr;
    if (cislovani && cislovani->NejprveViditelne() && viditelnaL != viditelnaP) return viditelnaL ? -1 : 1;

    // Plants the databank does not know come after the known ones, among themselves by their
    // number, so that the order stays a strict weak order whatever the mix.
    const IDrevinyProjektu *dreviny = SluzbyProjektu::Dreviny();
    QString nazevL, nazevP;
    int skupinaL = 0, skupinaP = 0;
    const bool znamaL = dreviny && vlevo && dreviny->DejUdajeRostliny(Projekt, vlevo->Rost, nazevL, skupinaL);
    const bool znamaP = dreviny && vpravo && dreviny->DejUdajeRostliny(Projekt, vpravo->Rost, nazevP, skupinaP);
    if (znamaL != znamaP) return znamaL ? -1 : 1;
    if (!znamaL) return tCisloRostlinyObjComparer_1(vlevo, vpravo);
    if (cislovani && cislovani->PoSkupinach() && skupinaL != skupinaP) return skupinaL < skupinaP ? -1 : 1;
    return UNI::KolatorJazyka(Qt::CaseInsensitive)
        .compare(dreviny->PripravNazevKRazeni(nazevL), dreviny->PripravNazevKRazeni(nazevP));
}

void tCislaRostlin::PridejKopii(const tCisloRostlinyObj *polozka) {
    if (!polozka) return;
    auto p = std::make_unique<tCisloRostlinyObj>();
    p->Assign(polozka);
    fPolozky.push_back(std::move(p));
}

void tCislaRostlin::PridejPolozku(int16_t rostlina, int32_t cislo) {
    auto p = std::make_unique<tCisloRostlinyObj>();
    p->Rost = rostlina;
    p->Cislo = cislo;
    fPolozky.push_back(std::move(p));
}

// Removes just the first entry of the plant. The linear search makes it work in whatever order the
// list is.
void tCislaRostlin::OdstranRostlinu(int16_t rostlina) {
    const int i = NajdiPoradi_Nesetrideno(rostlina);
    if (i >= 0) fPolozky.erase(fPolozky.begin() + i);
}

void tCislaRostlin::CopyFrom(const tCislaRostlin &jiny) {
    // Without this check the clear below would empty the source too.
    if (&jiny == this) return;
    fPolozky.clear();
    for (const auto &p : jiny.fPolozky) PridejKopii(p.get());
}

// Order counts: the same entries sorted differently compare as unequal. The sort key is left out
// because it is not stored.
bool tCislaRostlin::Stejna(const tCislaRostlin &jiny) const {
    if (fPolozky.size() != jiny.fPolozky.size()) return false;
    for (size_t i = 0; i < fPolozky.size(); ++i) {
        const tCisloRostlinyObj &a = *fPolozky[i], &b = *jiny.fPolozky[i];
        if (a.Rost != b.Rost || a.Cislo != b.Cislo || a.PocetViditelnych != b.PocetViditelnych ||
            a.PocetCelkem != b.PocetCelkem || a.Zkratka != b.Zkratka)
            return false;
    }
    return true;
}

void tCislaRostlin::Put(TStream &s) const {
    WriteValue<int32_t>(s, int32_t(fPolozky.size()));
    for (const auto &p : fPolozky) p->Put(s);
}

void tCislaRostlin::Get(TStream &s) {
    fPolozky.clear();
    // The count is checked before reserve, so a damaged stream cannot demand a huge allocation.
    const int32_t pocet = ReadValueStrict<int32_t>(s);
    // An entry is 14 bytes, and from 353.2 on at least the 4-byte count of its abbreviation.
    CheckCount(s, pocet, ReadVersion() >= 3532 ? 18 : 14);
    fPolozky.reserve(size_t(std::max(pocet, 0)));
    for (int32_t i = 0; i < pocet; ++i) {
        auto p = std::make_unique<tCisloRostlinyObj>();
        p->Get(s);
        fPolozky.push_back(std::move(p));
    }
}

// Halving search; the list must ascend by Rost. With plants 2, 5, 9 and 4 sought, the middle 5 is
// too big, then 2 too small, lo passes hi and the result is -1. An empty list starts with hi = -1
// and skips the loop.
int tCislaRostlin::NajdiPoradi_Setrideno(int16_t rostlina) const {
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        const int stred = (lo + hi) / 2;
        const int16_t r = fPolozky[size_t(stred)]->Rost;
        if (r == rostlina) return stred;
        if (r < rostlina) lo = stred + 1;
        else hi = stred - 1;
    }
    return -1;
}

int tCislaRostlin::NajdiPoradi_Nesetrideno(int16_t rostlina) const {
    for (int i = 0; i < Count(); ++i)
        if (fPolozky[size_t(i)]->Rost == rostlina) return i;
    return -1;
}

int32_t tCislaRostlin::DejCisloRostliny(int16_t rostlina) const {
    const int i = NajdiPoradi_Setrideno(rostlina);
    return i < 0 ? -1 : fPolozky[size_t(i)]->Cislo;
}

QString tCislaRostlin::DejZkratkuRostliny(int16_t rostlina) const {
    const int i = NajdiPoradi_Setrideno(rostlina);
    return i < 0 ? QStringLiteral("?") : fPolozky[size_t(i)]->Zkratka;
}

// Scans in list order, so with a duplicated number the first entry wins; -1 means the number is
// free.
int16_t tCislaRostlin::DejRostlinuCislo(int32_t cislo) const {
    for (const auto &p : fPolozky)
        if (p->Cislo == cislo) return p->Rost;
    return -1;
}

int32_t tCislaRostlin::DejNejvyssiCislo() const {
    // Starting from 0 makes an empty list give 0, so the first number offered by hand is 1.
    int32_t n = 0;
    for (const auto &p : fPolozky) n = std::max(n, p->Cislo);
    return n;
}

void tCislaRostlin::SeradCislaRostlin(const tProjekt *projekt) {
    // Runs once before sorting, as the comparer asks the same service for a prepared name at each
    // comparison of two known plants.
    if (IDrevinyProjektu *d = SluzbyProjektu::Dreviny()) d->PripravRazeni();
    const tCisloRostlinyObjComparer_Vse c(projekt);
    Serad([&](const tCisloRostlinyObj *a, const tCisloRostlinyObj *b) { return c.Compare(a, b); });
}

namespace {
QString LatinskyNazev(const tProjekt *projekt, int rostlina) {
    QString nazev;
    int skupina = 0;
    if (const IDrevinyProjektu *d = SluzbyProjektu::Dreviny()) d->DejUdajeRostliny(projekt, rostlina, nazev, skupina);
    return nazev;
}
} // namespace

bool tCislaRostlin::RucniPridaniNovePolozky(tProjekt *projekt, int rostlina) {
    if (rostlina < 0) {
        IProhlizecDrevin *prohlizec = SluzbyProjektu::ProhlizecDrevin();
        if (!prohlizec) throw ExHortana(QStringLiteral("Databanka rostlin není k dispozici."));
        rostlina = prohlizec->VyberRostlinu(projekt, -1, true, true);
        if (rostlina < 0) return false;
    }
    const int16_t rost = int16_t(rostlina);
    // Linear search, because the list may be in numbering order here.
    const int i = NajdiPoradi_Nesetrideno(rost);
    // A number above zero is not overwritten: the warning aborts the call. An entry with 0 passes
    // and gets its number below.
    if (i >= 0 && fPolozky[size_t(i)]->Cislo > 0)
        UNI::UpozorneniAPrerus(QStringLiteral("Rostlina %1 již má přidělené číslo %2.")
                                   .arg(LatinskyNazev(projekt, rostlina))
                                   .arg(fPolozky[size_t(i)]->Cislo));
    // Prefills the highest number plus one: with 1, 2 and 7 in use it offers 8, not the gap at 3.
    QString text = QString::number(DejNejvyssiCislo() + 1);
    if (!Dialogy::Aktualni().ZadejText(QStringLiteral("Zadání čísla rostliny"), QStringLiteral("Zadejte požadované číslo:"),
                                      text))
        return false;
    const int32_t cislo = UNI::CeleCisloZTextu(text, false);
    // Plan numbers start at 1: a hand-given 0 would be renumbered at once behind the user's
    // back, and a negative one would stand on the plan and in the plant list.
    if (cislo < 1) UNI::UpozorneniAPrerus(QStringLiteral("Číslo rostliny musí být celé číslo větší než nula."));
    // Looked up before anything is changed, so a refused number leaves the list as it was.
    const int16_t jina = DejRostlinuCislo(cislo);
    if (jina >= 0 && jina != rost)
        UNI::UpozorneniAPrerus(
            QStringLiteral("Číslo %1 je již použito pro rostlinu %2.").arg(cislo).arg(LatinskyNazev(projekt, jina)));
    // An entry of the plant without a number takes the number: a second entry of the same
    // plant would leave the lookups by plant to chance.
    if (i >= 0)
        fPolozky[size_t(i)]->Cislo = cislo;
    else
        PridejPolozku(rost, cislo);
    // Afterwards the list follows the numbering order, so sort by plant index before using the
    // halving lookups.
    SeradCislaRostlin(projekt);
    return true;
}
