/*
 * Maps seven element codes to functions that build an empty element for a given project, so that a
 * stored code can be turned back into an object.
 */
#include "printing/RegistraceTisku.h"

#include "printing/OblastTisku.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujTisk() {
    // The template argument ties the two functions together: OdregistrujTisk must name the same
    // one to undo what is registered here.
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujTisk>().Zacni());
    r.Konstruktor(kpRozvrzeniTisku, [](tProjekt *p) { return new tRozvrzeniTisku(p); });
    r.Konstruktor(kpOblastTiskuVTisku, [](tProjekt *p) { return new tOblastTiskuVTisku(p); });
    r.Konstruktor(kpRamec, [](tProjekt *p) { return new tRamec(p); });
    r.Konstruktor(kpRamecNepravidelny, [](tProjekt *p) { return new tRamecNepravidelny(p); });
    r.Konstruktor(kpPohledPerspektiva, [](tProjekt *p) { return new tPohledPerspektiva(p); });
    r.Konstruktor(kpPohledAxonometrie, [](tProjekt *p) { return new tPohledAxonometrie(p); });
    r.Konstruktor(kpPohledVTisku, [](tProjekt *p) { return new tPohledVTisku(p); });
}

void OdregistrujTisk() { VraceniRegistraci<&RegistrujTisk>().VratPosledni(); }
