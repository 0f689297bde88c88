#include "exchange/dxf/RegistracePodkladuDxf.h"

#include "exchange/dxf/DxfList.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujPodkladyDxf() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujPodkladyDxf>().Zacni());
    r.Zaznam(tDruhZaznamuProjektu::PripojeneDxf, [](tProjekt *) { return std::make_unique<tDxfList>(); });
}

void OdregistrujPodkladyDxf() { VraceniRegistraci<&RegistrujPodkladyDxf>().VratPosledni(); }
