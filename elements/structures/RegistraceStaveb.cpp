/*
 * Ties each structure kind code to a small factory that builds the matching element for a given
 * project. Both functions reach their record through VraceniRegistraci with the address of
 * RegistrujStavby as its key, so the undoing finds exactly what this registration began.
 */
#include "elements/structures/RegistraceStaveb.h"

#include "elements/structures/Oploceni.h"
#include "elements/structures/SchodyMustek.h"
#include "elements/structures/Stavby.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/structures/Zidky.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujStavby() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujStavby>().Zacni());
    // Each factory hands back a bare new object, so whoever calls it becomes the owner.
    r.Konstruktor(kpTrelaz, [](tProjekt *p) { return new tTrelaz(p); });
    r.Konstruktor(kpHranice, [](tProjekt *p) { return new tHranice(p); });
    r.Konstruktor(kpPlot, [](tProjekt *p) { return new tPlot(p); });
    r.Konstruktor(kpPalisada, [](tProjekt *p) { return new tPalisada(p); });
    r.Konstruktor(kpZidka, [](tProjekt *p) { return new tZidka(p); });
    r.Konstruktor(kpPodezdenyPlot, [](tProjekt *p) { return new tPodezdenyPlot(p); });
    r.Konstruktor(kpStavba, [](tProjekt *p) { return new tStavba(p); });
    r.Konstruktor(kpAltan, [](tProjekt *p) { return new tAltan(p); });
    r.Konstruktor(kpPergola, [](tProjekt *p) { return new tPergola(p); });
    r.Konstruktor(kpBazen, [](tProjekt *p) { return new tBazen(p); });
    r.Konstruktor(kpKasna, [](tProjekt *p) { return new tKasna(p); });
    r.Konstruktor(kpPiskoviste, [](tProjekt *p) { return new tPiskoviste(p); });
    r.Konstruktor(kpJinaStavba, [](tProjekt *p) { return new tJinaStavba(p); });
    r.Konstruktor(kpSchody, [](tProjekt *p) { return new tSchody(p); });
    r.Konstruktor(kpMustek, [](tProjekt *p) { return new tMustek(p); });
}

// The template argument must stay the same function as in RegistrujStavby, or a different record
// would be undone.
void OdregistrujStavby() { VraceniRegistraci<&RegistrujStavby>().VratPosledni(); }
