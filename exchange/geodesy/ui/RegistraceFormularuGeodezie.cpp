#include "exchange/geodesy/ui/RegistraceFormularuGeodezie.h"

#include "exchange/geodesy/ui/MerickaPrimkaForm.h"
#include "project/RegistraceDoProjektu.h"

namespace {

tVraceniRegistraci &Vraceni() {
    static tVraceniRegistraci v;
    return v;
}

} // namespace

void RegistrujFormulareGeodezie() {
    tRegistraceDoProjektu r(Vraceni().Zacni());
    r.Formular(kpMerickaPrimka, [] { return new TMerickaPrimkaForm(); });
}

void OdregistrujFormulareGeodezie() { Vraceni().VratPosledni(); }
