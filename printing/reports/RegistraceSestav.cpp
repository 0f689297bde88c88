#include "printing/reports/RegistraceSestav.h"

#include "printing/reports/Legenda.h"
#include "project/RegistraceDoProjektu.h"

namespace {

tVraceniRegistraci &Vraceni() {
    static tVraceniRegistraci v;
    return v;
}

} // namespace

void RegistrujSestavy() {
    tRegistraceDoProjektu r(Vraceni().Zacni());
    r.Zaznam(tDruhZaznamuProjektu::Legenda, [](tProjekt *p) { return std::make_unique<tLegenda>(p); });
}

void OdregistrujSestavy() { Vraceni().VratPosledni(); }
