/*
 * Gives the project factories for DXF objects, so it can create the underlay list and the placed
 * products without naming their classes.
 */
#include "exchange/dxf/RegistracePodkladuDxf.h"

#include "exchange/dxf/DxfList.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "project/KodyPrvku.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujPodkladyDxf() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujPodkladyDxf>().Zacni());
    r.Zaznam(tDruhZaznamuProjektu::PripojeneDxf, [](tProjekt *) { return std::make_unique<tDxfList>(); });
    // The makers' products placed in the plan draw from the same catalogue of drawings.
    r.Konstruktor(kpVlozenyPrvekDxf_Saternus, [](tProjekt *p) { return new tVlozenyPrvekDxf_Saternus(p); });
    r.Konstruktor(kpVlozenyPrvekDxf_Herold, [](tProjekt *p) { return new tVlozenyPrvekDxf_Herold(p); });
}

// The registration is found by the address of the registering function, so both functions must
// name the same one.
void OdregistrujPodkladyDxf() { VraceniRegistraci<&RegistrujPodkladyDxf>().VratPosledni(); }
