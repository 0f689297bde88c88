/*
 * Translates the plant indices stored in a project into indices that hold in the present databank
 * or the project's own list. Plants are matched by the low 15 bits of Cislo and Zadal, since an
 * index may differ between databanks. For opening, the order is Get or ImportZeStareVerze_Get,
 * then NajdiNoveIndexy, then DejNoveCislo; for saving, PridejRostlinu gathers the indices and Put
 * writes them.
 */
#include "plantdb/PrevodDrevin.h"

#include <cstring>
#include <limits>

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

int tDrevinyMale::Najdi2(uint16_t zadal, uint16_t cislo) const {
    for (int k = 0; k < Count(); ++k) {
        const tDrevina &d = *fList[size_t(k)];
        if ((d.Cislo & 0x7FFF) == (cislo & 0x7FFF) && (d.Zadal & 0x7FFF) == (zadal & 0x7FFF))
            return kPrvniRostlinaProjektu + k;
    }
    return -1;
}

void tDrevinyMale::RMStrom(int index, tDrevina &kam) const {
    if (const tDrevina *d = RMStromP(index)) std::memcpy(&kam, d, sizeof kam);
    else std::memset(&kam, 0, sizeof kam);
}

const tDrevina *tDrevinyMale::RMStromP(int index) const {
    // The index is a 16-bit plant index, as the elements hold it.
    const int k = int(int16_t(index)) - kPrvniRostlinaProjektu;
    // Comparing with the 16-bit value rejects indices that would wrap into the list: 85536 would
    // otherwise become 20000 and name the first record.
    if (index != int(int16_t(index)) || k < 0 || k >= Count()) return nullptr;
    return fList[size_t(k)].get();
}

const tDrevina *tPrevodDrevin::Zaznam(int32_t index) const {
    if (index < 0) return nullptr;
    if (fDatabanka && fDatabanka->ExistujeDrevina(index)) return fDatabanka->RStrom_P(index);
    if (index >= kPrvniRostlinaProjektu && fProjekt) return fProjekt->RMStromP(index);
    return nullptr;
}

int tPrevodDrevin::NajdiIndex(int32_t puvodniIndex) const {
    for (int i = 0; i < Count(); ++i)
        if (fPolozky[size_t(i)].StaryIndex == puvodniIndex) return i;
    return -1;
}

void tPrevodDrevin::PridejRostlinu(int32_t index) {
    if (NajdiIndex(index) >= 0) return;
    const tDrevina *d = Zaznam(index);
    if (!d) return;
    fPolozky.push_back({index, int16_t(d->Cislo & 0x7FFF), int16_t(d->Zadal & 0x7FFF), -1});
}

void tPrevodDrevin::NajdiNoveIndexy() {
    // Reading leaves NovyIndex at 0, which is itself a possible plant index, so -1 has to mark the
    // entries not yet found.
    for (auto &p : fPolozky) p.NovyIndex = -1;
    if (fDatabanka) {
        for (int i = 0; i < fDatabanka->PocetPolozekCelkem(); ++i) {
            const tDrevina *d = fDatabanka->RStrom_P(i);
            const int cislo = d->Cislo & 0x7FFF, zadal = d->Zadal & 0x7FFF;
            // A later match overwrites an earlier one: with the same ids at 12 and 340, the entry
            // gets 340. Najdi2, in contrast, returns the first match.
            for (auto &p : fPolozky)
                if (p.Cislo == cislo && p.Zadal == zadal) p.NovyIndex = i;
        }
    }
    if (fProjekt)
        for (auto &p : fPolozky)
            if (p.NovyIndex < 0) p.NovyIndex = fProjekt->Najdi2(uint16_t(p.Zadal), uint16_t(p.Cislo));
}

int16_t tPrevodDrevin::DejNoveCislo(int32_t stary) const {
    if (stary == kBezRostliny) return kBezRostliny;
    const int i = NajdiIndex(stary);
    if (i < 0) return kRostlinaChybi;
    const int32_t n = fPolozky[size_t(i)].NovyIndex;
    if (n < 0 || n > std::numeric_limits<int16_t>::max()) return kRostlinaChybi;
    if (fDatabanka && fDatabanka->ExistujeDrevina(n)) return int16_t(n);
    if (fProjekt && fProjekt->ExistujeDrevina(n)) return int16_t(n);
    return kRostlinaChybi;
}

void tPrevodDrevin::Put(TStream &s) const {
    WriteValue(s, kZnacka);
    WriteValue(s, int32_t(Count()));
    for (const auto &p : fPolozky) {
        WriteValues(s, p.StaryIndex, p.Cislo, p.Zadal);
        tDrevina d;
        // An entry whose record is gone is written as zeros, so that all entries keep the same
        // length for Get.
        if (const tDrevina *z = Zaznam(p.StaryIndex)) std::memcpy(&d, z, sizeof d);
        else std::memset(&d, 0, sizeof d);
        s.WriteBuffer(&d, sizeof d);
    }
}

void tPrevodDrevin::Get(TStream &s, tDrevinyMale *seznam) {
    Vymaz();
    if (seznam) seznam->Clear();
    const int32_t v = ReadVersion();
    if (ReadValueStrict<uint16_t>(s) != kZnacka) throw ExHortana(ChybnaTabulka());
    const int32_t n = ReadValueStrict<int32_t>(s);
    const bool sZaznamy = v > 3393;
    // The 8 bytes are the index (4) and the two ids (2 each); streams above version 3393 add a
    // whole record to each entry.
    CheckCount(s, n, 8 + (sZaznamy ? kVelikostDreviny : 0));
    fPolozky.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        tPolozka p;
        ReadValuesStrict(s, p.StaryIndex, p.Cislo, p.Zadal);
        p.Cislo &= 0x7FFF;
        p.Zadal &= 0x7FFF;
        p.NovyIndex = 0;
        if (sZaznamy) {
            tDrevina d;
            // The record is read even without a list to put it in, because the next entry starts
            // right behind it.
            s.ReadBuffer(&d, sizeof d);
            if (seznam) seznam->PridejPolozku(d);
        }
        fPolozky.push_back(p);
    }
}

void tPrevodDrevin::ImportZeStareVerze_Get(TStream &s) {
    Vymaz();
    const uint16_t delka = ReadValueStrict<uint16_t>(s);
    CheckCount(s, delka, 1);
    // The length counts bytes, at 8 per entry with the last 2 skipped. A length of 20 gives two
    // entries, and the remaining 4 bytes are skipped after the loop.
    for (int i = 0; i < delka / 8; ++i) {
        const int16_t stary = ReadValueStrict<int16_t>(s);
        const uint16_t cislo = ReadValueStrict<uint16_t>(s);
        const uint16_t zadal = ReadValueStrict<uint16_t>(s);
        UNI::PreskocBajty(s, 2);
        fPolozky.push_back({stary, int16_t(cislo & 0x7FFF), int16_t(zadal & 0x7FFF), 0});
    }
    UNI::PreskocBajty(s, delka % 8);
}

