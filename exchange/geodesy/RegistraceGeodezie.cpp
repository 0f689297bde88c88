/*
 * Ties a factory to each of two kind codes, so that a parcel or a measuring line can be created
 * for a given project.
 */
#include "exchange/geodesy/RegistraceGeodezie.h"

#include "exchange/geodesy/MerickaPrimka.h"
#include "exchange/geodesy/RuianParcela.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujGeodezii() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujGeodezii>().Zacni());
    r.Konstruktor(kpRuianParcela, [](tProjekt *p) { return new tRuianParcela(p); });
    r.Konstruktor(kpMerickaPrimka, [](tProjekt *p) { return new tMerickaPrimka(p); });
}

// Must name the same function as the registration, since the template argument pairs the two.
void OdregistrujGeodezii() { VraceniRegistraci<&RegistrujGeodezii>().VratPosledni(); }
