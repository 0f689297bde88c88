/*
 * Copies a project's plant records, writes and reads its plant list in binary form, and finds both
 * records from a project. The lookups at the end give null for no project as well as for a record
 * of another class. The plant table record uses them to choose the list it reads into.
 */
#include "plantdb/ZaznamyRostlinProjektu.h"

#include "core/Stream.h"
#include "plantdb/DrevinyGlobalne.h"
#include "project/Projekt.h"

tNastaveniCislovani tCislovaniRostlinProjektu::Nastaveni() const { return Data; }

void tCislovaniRostlinProjektu::NastavNastaveni(const tNastaveniCislovani &n) {
    // Assigning through the base reference replaces only the settings part of Data.
    static_cast<tNastaveniCislovani &>(Data) = n;
}

void tCislovaniRostlinProjektu::Assign(const tZaznamProjektu *zdroj) {
    if (const auto *z = dynamic_cast<const tCislovaniRostlinProjektu *>(zdroj)) Data.Assign(z->Data);
}

void tDrevinyMaleProjektu::Put(TStream &s) const {
    WriteValue(s, int32_t(Count()));
    for (int i = 0; i < Count(); ++i) s.WriteBuffer(RMStromP(kPrvniRostlinaProjektu + i), kVelikostDreviny);
}

void tDrevinyMaleProjektu::Get(TStream &s) {
    Clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    CheckCount(s, n, kVelikostDreviny);
    for (int32_t i = 0; i < n; ++i) {
        tDrevina d;
        s.ReadBuffer(&d, sizeof d);
        PridejPolozku(d);
    }
}

void tDrevinyMaleProjektu::Assign(const tZaznamProjektu *zdroj) {
    const auto *z = dynamic_cast<const tDrevinyMaleProjektu *>(zdroj);
    // Without the test for itself, Clear would empty the source before it is copied.
    if (!z || z == this) return;
    Clear();
    for (int i = 0; i < z->Count(); ++i) PridejPolozku(*z->RMStromP(kPrvniRostlinaProjektu + i));
}

// Prevod is declared before fProjekt and so is initialised first: it must use the parameter, not
// the member.
tPrevodDrevinProjektu::tPrevodDrevinProjektu(tProjekt *projekt)
    : Prevod(DrevinyGlobalne::Databanka(), ZaznamyRostlinProjektu::DrevinyMale(projekt)), fProjekt(projekt) {}

// The target list is looked up at each read, not remembered from construction.
void tPrevodDrevinProjektu::Get(TStream &s) { Prevod.Get(s, ZaznamyRostlinProjektu::DrevinyMale(fProjekt)); }

namespace ZaznamyRostlinProjektu {

tCislovaniRostlin *Cislovani(const tProjekt *projekt) {
    if (!projekt) return nullptr;
    auto *c = dynamic_cast<tCislovaniRostlinProjektu *>(projekt->Cislovani.get());
    return c ? &c->Data : nullptr;
}

tDrevinyMale *DrevinyMale(const tProjekt *projekt) {
    if (!projekt) return nullptr;
    return dynamic_cast<tDrevinyMaleProjektu *>(projekt->DrevinyMale.get());
}

} // namespace ZaznamyRostlinProjektu
