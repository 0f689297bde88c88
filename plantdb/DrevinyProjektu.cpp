#include "plantdb/DrevinyProjektu.h"

#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "project/Projekt.h"

bool tDrevinyProjektu::DejUdajeRostliny(const tProjekt *projekt, int rostlina, QString &latinskyNazev,
                                        int &poradiSkupiny) const {
    const tDreviny *d = fDreviny ? fDreviny : DrevinyGlobalne::Databanka();
    if (!d) return false;
    // The project's own plants, when its list can answer for them.
    const tRostlinyProjektu *vlastni =
        projekt ? dynamic_cast<const tRostlinyProjektu *>(projekt->DrevinyMale.get()) : nullptr;
    const tDrevina *r = d->RStrom_P(rostlina, vlastni);
    if (!r) return false;
    latinskyNazev = DrevinyDat::DejLatinskyNazev(*r);
    poradiSkupiny = DrevinyDat::DejPoradiSkupiny(*r);
    return true;
}

QString tDrevinyProjektu::PripravNazevKRazeni(const QString &nazev) const {
    return DrevinyDat::PripravNazevKRazeni(nazev);
}
