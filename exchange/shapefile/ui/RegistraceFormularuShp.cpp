#include "exchange/shapefile/ui/RegistraceFormularuShp.h"

#include "exchange/shapefile/ui/VlozenyPodkladShpForm.h"
#include "project/RegistraceDoProjektu.h"

namespace {

tVraceniRegistraci &Vraceni() {
    static tVraceniRegistraci v;
    return v;
}

} // namespace

void RegistrujFormulareShp() {
    tRegistraceDoProjektu r(Vraceni().Zacni());
    r.Formular(kpVlozenyPodkladShp, [] { return new TVlozenyPodkladShpForm(); });
}

void OdregistrujFormulareShp() { Vraceni().VratPosledni(); }
