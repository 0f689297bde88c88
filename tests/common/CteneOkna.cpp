/*
 * Has the project reader build each window as a form that fills itself from the stream. The
 * constructor swaps in this window creator and the destructor puts the previous one back, so
 * nested instances must end in reverse order.
 */
#include "common/CteneOkna.h"

#include "core/Stream.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"

tCtenyFormular::tCtenyFormular(tProjekt *projekt, int16_t kod) : Kod(kod) {
    fOkno.Projekt = projekt;
    fOkno.Okno = this;
    fOkno.Platno = &Platno;
    if (projekt) projekt->PridejOkno(this);
}

void tCtenyFormular::Uvolni() {
    if (fOkno.Projekt) fOkno.Projekt->OdeberOkno(this);
    fOkno.Projekt = nullptr;
}

tCteniOken::tCteniOken() {
    tTvurceOken t;
    t.Get = [this](tProjekt *projekt, int16_t kod, TStream &s) -> IFormularOkna * {
        Formulare.push_back(std::make_unique<tCtenyFormular>(projekt, kod));
        tCtenyFormular &f = *Formulare.back();
        try {
            PohledOkna::GetOkno(f.Okno(), f.Platno, f.Stav, s);
        } catch (...) {
            // The form stays in Formulare after a failed read, so it is taken off the project's
            // list before the error goes on.
            f.Uvolni();
            throw;
        }
        return &f;
    };
    fPredchozi = std::make_unique<tTvurceOken>(SouborProjektu::RegistrujTvurceOken(std::move(t)));
}

tCteniOken::~tCteniOken() { SouborProjektu::RegistrujTvurceOken(std::move(*fPredchozi)); }

int16_t tCteniOken::Kod(tTypOkna typ) {
    return typ == toAxonometrie ? kKodOknaAxonometrie : typ == toPerspektiva ? kKodOknaPerspektiva : kKodOknaPudorys;
}
