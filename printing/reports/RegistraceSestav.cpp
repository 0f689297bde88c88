/*
 * Files a tLegenda factory under the Legenda project record and a tVlozenaLegenda factory under
 * kpVlozenaLegenda; the address of RegistrujSestavy identifies the registration that
 * OdregistrujSestavy later takes back.
 */
#include "printing/reports/RegistraceSestav.h"

#include "printing/reports/Legenda.h"
#include "printing/reports/VlozenaLegenda.h"
#include "project/KodyPrvku.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujSestavy() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujSestavy>().Zacni());
    r.Zaznam(tDruhZaznamuProjektu::Legenda, [](tProjekt *p) { return std::make_unique<tLegenda>(p); });
    r.Konstruktor(kpVlozenaLegenda, [](tProjekt *p) { return new tVlozenaLegenda(p); });
}

void OdregistrujSestavy() { VraceniRegistraci<&RegistrujSestavy>().VratPosledni(); }
