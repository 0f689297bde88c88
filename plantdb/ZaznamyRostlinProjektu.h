#pragma once
// The plant records a project keeps (its numbering settings, its own plant list and the plant
// table of its file), registered with the project's record makers at start-up.
#include "plantdb/CislovaniRostlin.h"
#include "plantdb/PrevodDrevin.h"
#include "project/SluzbyProjektu.h"

class tCislovaniRostlinProjektu : public tCislovaniRostlinZaklad {
public:
    bool NejprveViditelne() const override { return Data.NejprveViditelne; }
    bool PoSkupinach() const override { return Data.PoSkupinach; }
    // The project's commands (the plant numbers' display switch among them) read and change
    // the numbering through these; the label styles stay as they are.
    tNastaveniCislovani Nastaveni() const override;
    void NastavNastaveni(const tNastaveniCislovani &n) override;
    void ZmenVelikostPismaPopisu(double (*zmena)(double)) override {
        Data.CislovaniStavajici.fVelikostPisma = zmena(Data.CislovaniStavajici.fVelikostPisma);
        Data.CislovaniNove.fVelikostPisma = zmena(Data.CislovaniNove.fVelikostPisma);
    }
    void Put(TStream &s) const override { Data.Put(s); }
    void Get(TStream &s) override { Data.Get(s); }
    void Assign(const tZaznamProjektu *zdroj) override;

    tCislovaniRostlin Data;
};

// The project's own plant list; stored as an Int32 count and the 305-byte records (the project
// file keeps the list through its plant table; this form serves copies and undo).
class tDrevinyMaleProjektu : public tZaznamProjektu, public tDrevinyMale {
public:
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tZaznamProjektu *zdroj) override;
};

// The plant table section of the project file: written from the indices the elements register,
// read into the project's own plant list.
class tPrevodDrevinProjektu : public tZaznamProjektu {
public:
    explicit tPrevodDrevinProjektu(tProjekt *projekt);
    void Put(TStream &s) const override { Prevod.Put(s); }
    void Get(TStream &s) override;
    void ImportZeStareVerze_Get(TStream &s) override { Prevod.ImportZeStareVerze_Get(s); }
    void NajdiNoveIndexy() override { Prevod.NajdiNoveIndexy(); }
    tPrevodDrevin *DejPrevodDrevin() override { return &Prevod; }
    void PridejIndexRostliny(int32_t index) override { Prevod.PridejRostlinu(index); }
    int32_t PrevedIndexRostliny(int32_t index) const override { return Prevod.DejNoveCislo(index); }

    tPrevodDrevin Prevod;

private:
    tProjekt *fProjekt;
};

namespace ZaznamyRostlinProjektu {
// The records of a project, or none when the project has other records (or there is none).
tCislovaniRostlin *Cislovani(const tProjekt *projekt);
tDrevinyMale *DrevinyMale(const tProjekt *projekt);
} // namespace ZaznamyRostlinProjektu
