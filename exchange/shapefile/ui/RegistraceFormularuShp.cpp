/*
 * Ties the underlay's kind code to a factory for its property dialog; the undoing takes back the
 * latest such registration.
 */
#include "exchange/shapefile/ui/RegistraceFormularuShp.h"

#include "exchange/shapefile/ui/VlozenyPodkladShpForm.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujFormulareShp() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujFormulareShp>().Zacni());
    r.Formular(kpVlozenyPodkladShp, [] { return new TVlozenyPodkladShpForm(); });
}

void OdregistrujFormulareShp() { VraceniRegistraci<&RegistrujFormulareShp>().VratPosledni(); }
