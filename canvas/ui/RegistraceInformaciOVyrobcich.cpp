#include "canvas/ui/RegistraceInformaciOVyrobcich.h"

#include "canvas/VymenaZdroju.h"
#include "canvas/ui/InformaceOVyrobci.h"
#include "core/VraceniRegistraci.h"

namespace {

tVraceniRegistraci &Vraceni() {
    static tVraceniRegistraci v;
    return v;
}

} // namespace

void RegistrujInformaceOVyrobcich() {
    Vraceni().Zacni().Nastav(&VyrobciDat::VymenTvurceFormulare, &InformaceOVyrobci::VytvorFormular);
}

void OdregistrujInformaceOVyrobcich() { Vraceni().VratPosledni(); }
