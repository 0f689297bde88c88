/*
 * Registers a factory that makes tVlozenyPodkladShp objects for a project, and takes back the last
 * registration through the same VraceniRegistraci instantiation.
 */
#include "exchange/shapefile/RegistracePodkladuShp.h"

#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujPodkladyShp() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujPodkladyShp>().Zacni());
    r.Konstruktor(kpVlozenyPodkladShp, [](tProjekt *p) { return new tVlozenyPodkladShp(p); });
}

void OdregistrujPodkladyShp() { VraceniRegistraci<&RegistrujPodkladyShp>().VratPosledni(); }
