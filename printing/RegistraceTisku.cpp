#include "printing/RegistraceTisku.h"

#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "project/RegistraceDoProjektu.h"

// What this library's registrations replaced, for their undoing (a vector, so it is
// constant-initialised before any registration can run).
static tVraceniRegistraci gVraceni;

void RegistrujTisk() {
    tRegistraceDoProjektu r(gVraceni.Zacni());
    r.Konstruktor(kpRozvrzeniTisku, [](tProjekt *p) { return new tRozvrzeniTisku(p); });
    r.Konstruktor(kpOblastTiskuVTisku, [](tProjekt *p) { return new tOblastTiskuVTisku(p); });
    r.Konstruktor(kpRamec, [](tProjekt *p) { return new tRamec(p); });
    r.Konstruktor(kpRamecNepravidelny, [](tProjekt *p) { return new tRamecNepravidelny(p); });
}

void OdregistrujTisk() { gVraceni.VratPosledni(); }
