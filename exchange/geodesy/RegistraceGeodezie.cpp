#include "exchange/geodesy/RegistraceGeodezie.h"

#include "exchange/geodesy/MerickaPrimka.h"
#include "exchange/geodesy/RuianParcela.h"
#include "project/RegistraceDoProjektu.h"

namespace {

tVraceniRegistraci &Vraceni() {
    static tVraceniRegistraci v;
    return v;
}

} // namespace

void RegistrujGeodezii() {
    tRegistraceDoProjektu r(Vraceni().Zacni());
    r.Konstruktor(kpRuianParcela, [](tProjekt *p) { return new tRuianParcela(p); });
    r.Konstruktor(kpMerickaPrimka, [](tProjekt *p) { return new tMerickaPrimka(p); });
}

void OdregistrujGeodezii() { Vraceni().VratPosledni(); }
