#pragma once
// The project's plant table: every plant index that a project's elements use, stored with the
// plant's stable ids and a copy of its record, so that an opened project finds its plants in
// the local databank or, failing that, in its own plant list (indices from 20000 on).
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "plantdb/Dreviny.h"

class TStream;

// Plant index of a plant that was missing from the databank when its project was opened.
constexpr int kRostlinaChybi = -3;
// Plant index of no plant.
constexpr int kBezRostliny = -1;

// The project's own plant list: copies of stored records, entry k being plant index 20000 + k.
class tDrevinyMale : public tRostlinyProjektu {
public:
    void Clear() { fList.clear(); }
    int Count() const { return int(fList.size()); }
    void PridejPolozku(const tDrevina &zaznam) { fList.push_back(std::make_unique<tDrevina>(zaznam)); }
    bool ExistujeDrevina(int index) const {
        const int k = index - kPrvniRostlinaProjektu;
        return k >= 0 && k < Count();
    }
    // 20000 + the position of the first record with these ids (low 15 bits), or -1.
    int Najdi2(uint16_t zadal, uint16_t cislo) const;
    // Copies the record; an index the list does not hold gives an all-zero record.
    void RMStrom(int index, tDrevina &kam) const;
    const tDrevina *RMStromP(int index) const;
    const tDrevina *DejRostlinuP(int index) const override { return RMStromP(index); }

private:
    std::vector<std::unique_ptr<tDrevina>> fList;
};

class tPrevodDrevin {
public:
    struct tPolozka {
        int32_t StaryIndex = 0;
        int16_t Cislo = 0;
        int16_t Zadal = 0;
        int32_t NovyIndex = 0;
    };

    // The databank to translate against and the project's own list (either may be none).
    tPrevodDrevin(const tDreviny *databanka, tDrevinyMale *projekt)
        : fDatabanka(databanka), fProjekt(projekt) {}
    virtual ~tPrevodDrevin() = default;

    void Vymaz() { fPolozky.clear(); }
    int Count() const { return int(fPolozky.size()); }
    const tPolozka &Polozka(int i) const { return fPolozky[size_t(i)]; }
    int NajdiIndex(int32_t puvodniIndex) const;
    // Registers an index that names a record of the databank or of the project's list; an
    // index naming no record (no plant, a missing plant, anything unknown) is not registered.
    void PridejRostlinu(int32_t index);
    void NajdiNoveIndexy();
    // The translated index: -1 stays -1; no entry, no record found or an index that no 16-bit
    // plant index can hold gives -3.
    int16_t DejNoveCislo(int32_t stary) const;

    virtual void Get(TStream &s, tDrevinyMale *seznam);
    virtual void Put(TStream &s) const;
    virtual void ImportZeStareVerze_Get(TStream &s);

    static QString ChybnaTabulka() {
        return QStringLiteral("Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance.");
    }
    static constexpr uint16_t kZnacka = 903;

private:
    const tDrevina *Zaznam(int32_t index) const;

    const tDreviny *fDatabanka;
    tDrevinyMale *fProjekt;
    std::vector<tPolozka> fPolozky;
};
