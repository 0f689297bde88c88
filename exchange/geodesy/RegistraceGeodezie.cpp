#include "exchange/geodesy/RegistraceGeodezie.h"

#include "exchange/geodesy/MerickaPrimka.h"
#include "exchange/geodesy/RuianParcela.h"
#include "project/RegistraceDoProjektu.h"

// What this library's registrations replaced, for their undoing (a vector, so it is
// constant-initialised before any registration can run).
static tVraceniRegistraci gVraceni;

void RegistrujGeodezii() {
    tRegistraceDoProjektu r(gVraceni.Zacni());
    r.Konstruktor(kpRuianParcela, [](tProjekt *p) { return new tRuianParcela(p); });
    r.Konstruktor(kpMerickaPrimka, [](tProjekt *p) { return new tMerickaPrimka(p); });
}

void OdregistrujGeodezii() { gVraceni.VratPosledni(); }
