/*
 * Registers a factory of TMerickaPrimkaForm under kpMerickaPrimka; the undoing names the same
 * template argument, which ties it to this registration.
 */
#include "exchange/geodesy/ui/RegistraceFormularuGeodezie.h"

#include "exchange/geodesy/ui/MerickaPrimkaForm.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujFormulareGeodezie() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujFormulareGeodezie>().Zacni());
    r.Formular(kpMerickaPrimka, [] { return new TMerickaPrimkaForm(); });
}

void OdregistrujFormulareGeodezie() { VraceniRegistraci<&RegistrujFormulareGeodezie>().VratPosledni(); }
