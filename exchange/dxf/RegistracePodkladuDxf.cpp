#include "exchange/dxf/RegistracePodkladuDxf.h"

#include "exchange/dxf/DxfList.h"
#include "project/RegistraceDoProjektu.h"

namespace {

tVraceniRegistraci &Vraceni() {
    static tVraceniRegistraci v;
    return v;
}

} // namespace

void RegistrujPodkladyDxf() {
    tRegistraceDoProjektu r(Vraceni().Zacni());
    r.Zaznam(tDruhZaznamuProjektu::PripojeneDxf, [](tProjekt *) { return std::make_unique<tDxfList>(); });
}

void OdregistrujPodkladyDxf() { Vraceni().VratPosledni(); }
