#include "printing/reports/RegistraceSestav.h"

#include "printing/reports/Legenda.h"
#include "project/RegistraceDoProjektu.h"

// What this library's registrations replaced, for their undoing (a vector, so it is
// constant-initialised before any registration can run).
static tVraceniRegistraci gVraceni;

void RegistrujSestavy() {
    tRegistraceDoProjektu r(gVraceni.Zacni());
    r.Zaznam(tDruhZaznamuProjektu::Legenda, [](tProjekt *p) { return std::make_unique<tLegenda>(p); });
}

void OdregistrujSestavy() { gVraceni.VratPosledni(); }
