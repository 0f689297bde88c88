/*
 * Registers VytvorFormular as the maker of manufacturers' forms; both functions must name the same
 * VraceniRegistraci key for the undoing to match.
 */
#include "canvas/ui/RegistraceInformaciOVyrobcich.h"

#include "canvas/textury/VyrobciDat.h"
#include "canvas/ui/InformaceOVyrobci.h"
#include "core/VraceniRegistraci.h"

void RegistrujInformaceOVyrobcich() {
    VraceniRegistraci<&RegistrujInformaceOVyrobcich>().Zacni().Nastav(&VyrobciDat::VymenTvurceFormulare, &InformaceOVyrobci::VytvorFormular);
}

void OdregistrujInformaceOVyrobcich() { VraceniRegistraci<&RegistrujInformaceOVyrobcich>().VratPosledni(); }
