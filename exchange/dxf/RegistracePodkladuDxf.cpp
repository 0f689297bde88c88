#include "exchange/dxf/RegistracePodkladuDxf.h"

#include "exchange/dxf/DxfList.h"
#include "project/RegistraceDoProjektu.h"

// What this library's registrations replaced, for their undoing (a vector, so it is
// constant-initialised before any registration can run).
static tVraceniRegistraci gVraceni;

void RegistrujPodkladyDxf() {
    tRegistraceDoProjektu r(gVraceni.Zacni());
    r.Zaznam(tDruhZaznamuProjektu::PripojeneDxf, [](tProjekt *) { return std::make_unique<tDxfList>(); });
}

void OdregistrujPodkladyDxf() { gVraceni.VratPosledni(); }
