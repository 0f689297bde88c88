#include "printing/RegistraceTisku.h"

#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujTisk() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujTisk>().Zacni());
    r.Konstruktor(kpRozvrzeniTisku, [](tProjekt *p) { return new tRozvrzeniTisku(p); });
    r.Konstruktor(kpOblastTiskuVTisku, [](tProjekt *p) { return new tOblastTiskuVTisku(p); });
    r.Konstruktor(kpRamec, [](tProjekt *p) { return new tRamec(p); });
    r.Konstruktor(kpRamecNepravidelny, [](tProjekt *p) { return new tRamecNepravidelny(p); });
}

void OdregistrujTisk() { VraceniRegistraci<&RegistrujTisk>().VratPosledni(); }
