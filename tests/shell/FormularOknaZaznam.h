#pragma once
// A plan window that records the command codes it is sent, for the main window's tests. Its
// project and kind are set by the test; it leaves its project's list when freed.
#include <utility>
#include <vector>

#include "project/Okna.h"
#include "project/Projekt.h"

class tZaznamovyFormular : public IFormularOkna {
public:
    tZaznamovyFormular(tProjekt *projekt, tTypOkna typ) {
        fOkno.Projekt = projekt;
        fOkno.Info.fTypOkna = typ;
        fOkno.Okno = this;
        projekt->PridejOkno(this);
    }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {
        if (fOkno.Projekt) fOkno.Projekt->OdeberOkno(this);
        uvolneno = true;
    }
    void ProvedPrikaz(tKodPrikazu kod, intptr_t lParam) override { prikazy.emplace_back(kod, lParam); }
    void PostavTitulek() override { titulek = fOkno.Projekt->TitulekOkna(fOkno); }

    QString titulek;

    std::vector<std::pair<int32_t, intptr_t>> prikazy;
    bool uvolneno = false;

private:
    tOkno fOkno;
};
