#include "exchange/geodesy/ui/RegistraceFormularuGeodezie.h"

#include "exchange/geodesy/ui/MerickaPrimkaForm.h"
#include "project/RegistraceDoProjektu.h"

// What this library's registrations replaced, for their undoing (a vector, so it is
// constant-initialised before any registration can run).
static tVraceniRegistraci gVraceni;

void RegistrujFormulareGeodezie() {
    tRegistraceDoProjektu r(gVraceni.Zacni());
    r.Formular(kpMerickaPrimka, [] { return new TMerickaPrimkaForm(); });
}

void OdregistrujFormulareGeodezie() { gVraceni.VratPosledni(); }
