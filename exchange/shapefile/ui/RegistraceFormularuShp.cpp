#include "exchange/shapefile/ui/RegistraceFormularuShp.h"

#include "exchange/shapefile/ui/VlozenyPodkladShpForm.h"
#include "project/RegistraceDoProjektu.h"

// What this library's registrations replaced, for their undoing (a vector, so it is
// constant-initialised before any registration can run).
static tVraceniRegistraci gVraceni;

void RegistrujFormulareShp() {
    tRegistraceDoProjektu r(gVraceni.Zacni());
    r.Formular(kpVlozenyPodkladShp, [] { return new TVlozenyPodkladShpForm(); });
}

void OdregistrujFormulareShp() { gVraceni.VratPosledni(); }
