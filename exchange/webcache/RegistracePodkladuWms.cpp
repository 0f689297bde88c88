/*
 * Enters the two loaders into the project's registration and takes them out again. Both functions
 * reach the same undo record because it is keyed by the address of RegistrujPodkladyWms.
 */
#include "exchange/webcache/RegistracePodkladuWms.h"

#include "exchange/webcache/PripojenaMapa.h"
#include "exchange/webcache/WmsPodklady.h"
#include "project/KodyPrvku.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujPodkladyWms() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujPodkladyWms>().Zacni());
    r.Zaznam(tDruhZaznamuProjektu::PripojeneWms, [](tProjekt *) { return std::make_unique<tWmsPodklady>(); });
    r.Konstruktor(kpPripojenaMapa, [](tProjekt *p) { return new tPripojenaMapa(p); });
}

void OdregistrujPodkladyWms() { VraceniRegistraci<&RegistrujPodkladyWms>().VratPosledni(); }
