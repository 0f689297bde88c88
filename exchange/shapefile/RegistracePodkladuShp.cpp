#include "exchange/shapefile/RegistracePodkladuShp.h"

#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "project/RegistraceDoProjektu.h"

// What this library's registrations replaced, for their undoing (a vector, so it is
// constant-initialised before any registration can run).
static tVraceniRegistraci gVraceni;

void RegistrujPodkladyShp() {
    tRegistraceDoProjektu r(gVraceni.Zacni());
    r.Konstruktor(kpVlozenyPodkladShp, [](tProjekt *p) { return new tVlozenyPodkladShp(p); });
}

void OdregistrujPodkladyShp() { gVraceni.VratPosledni(); }
