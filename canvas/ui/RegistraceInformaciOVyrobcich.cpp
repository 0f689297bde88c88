#include "canvas/ui/RegistraceInformaciOVyrobcich.h"

#include "canvas/textury/VyrobciDat.h"
#include "canvas/ui/InformaceOVyrobci.h"
#include "core/VraceniRegistraci.h"

// What this library's registrations replaced, for their undoing (a vector, so it is
// constant-initialised before any registration can run).
static tVraceniRegistraci gVraceni;

void RegistrujInformaceOVyrobcich() {
    gVraceni.Zacni().Nastav(&VyrobciDat::VymenTvurceFormulare, &InformaceOVyrobci::VytvorFormular);
}

void OdregistrujInformaceOVyrobcich() { gVraceni.VratPosledni(); }
