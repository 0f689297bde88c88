#include "exchange/shapefile/RegistracePodkladuShp.h"

#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "project/RegistraceDoProjektu.h"

namespace {

tVraceniRegistraci &Vraceni() {
    static tVraceniRegistraci v;
    return v;
}

} // namespace

void RegistrujPodkladyShp() {
    tRegistraceDoProjektu r(Vraceni().Zacni());
    r.Konstruktor(kpVlozenyPodkladShp, [](tProjekt *p) { return new tVlozenyPodkladShp(p); });
}

void OdregistrujPodkladyShp() { Vraceni().VratPosledni(); }
