/*
 * Ties the kind code of each landscape element to a small factory, so that an element can be built
 * from its code and a project without the caller knowing its class. Registration opens a record
 * through VraceniRegistraci and then hands over the factories one by one; the removal goes back to
 * that same record. No element is created while registering: a constructor runs only when its
 * factory is called with a project.
 */
#include "elements/landscape/RegistracePrvkuKrajiny.h"

#include "elements/landscape/IngSite.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/ObloukProRostliny.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "elements/landscape/PopisovePole.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/SrafovaniSvahu.h"
#include "elements/landscape/VolnyText.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/landscape/Zavlahy.h"
#include "project/RegistraceDoProjektu.h"

void RegistrujPrvkyKrajiny() {
    // The template argument is this function's own address, which makes it the key of the record:
    // OdregistrujPrvkyKrajiny must name the same function to reach it. The codes below go through
    // r, so it has to be made first.
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujPrvkyKrajiny>().Zacni());
    // The lambdas capture nothing, so they stay valid after this function returns. Each call gives
    // a new object as a bare pointer and keeps no hold on it, which leaves its lifetime to the
    // caller.
    r.Konstruktor(kpRostlina, [](tProjekt *p) { return new tRostlina(p); });
    r.Konstruktor(kpKvetina, [](tProjekt *p) { return new tKvetina(p); });
    // One code serves avenues, clipped hedges and climbers alike: the element's Typ, not its kind,
    // decides how Zobraz_GL draws it, for example 3 as a hedge and 4 as a wall of foliage.
    r.Konstruktor(kpRadovaVysadba, [](tProjekt *p) { return new tRadovaVysadba(p); });
    // A ground cover has no code of its own either; it is a tSkupina with Pokryv set.
    r.Konstruktor(kpSkupina, [](tProjekt *p) { return new tSkupina(p); });
    r.Konstruktor(kpIngSite, [](tProjekt *p) { return new tIngSite(p); });
    r.Konstruktor(kpCesta, [](tProjekt *p) { return new tCesta(p); });
    r.Konstruktor(kpPotok, [](tProjekt *p) { return new tPotok(p); });
    r.Konstruktor(kpKrizovatka, [](tProjekt *p) { return new tKrizovatka(p); });
    r.Konstruktor(kpZpevnenaPlocha, [](tProjekt *p) { return new tZpevnenaPlocha(p); });
    r.Konstruktor(kpJezirko, [](tProjekt *p) { return new tJezirko(p); });
    r.Konstruktor(kpZahon, [](tProjekt *p) { return new tZahon(p); });
    r.Konstruktor(kpVolnyText, [](tProjekt *p) { return new tVolnyText(p); });
    r.Konstruktor(kpSeverka, [](tProjekt *p) { return new tSeverka(p); });
    r.Konstruktor(kpMeritko, [](tProjekt *p) { return new tMeritko(p); });
    r.Konstruktor(kpKotaVykresu, [](tProjekt *p) { return new tKotaVykresu(p); });
    r.Konstruktor(kpObloukProRostliny, [](tProjekt *p) { return new tObloukProRostliny(p); });
    r.Konstruktor(kpZavlahaPostrikovac, [](tProjekt *p) { return new tZavlahaPostrikovac(p); });
    r.Konstruktor(kpZavlahaPotrubi, [](tProjekt *p) { return new tZavlahaPotrubi(p); });
    r.Konstruktor(kpZavlahaSpojka, [](tProjekt *p) { return new tZavlahaSpojka(p); });
    r.Konstruktor(kpKresleniUsecka, [](tProjekt *p) { return new tKresleniUsecka(p); });
    r.Konstruktor(kpKresleniKruznice, [](tProjekt *p) { return new tKresleniKruznice(p); });
    r.Konstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tKresleniKrivka(p); });
    r.Konstruktor(kpKresleniKruhovyOblouk, [](tProjekt *p) { return new tKresleniKruhovyOblouk(p); });
    r.Konstruktor(kpSrafovaniSvahu, [](tProjekt *p) { return new tSrafovaniSvahu(p); });
    r.Konstruktor(kpPopisovePole, [](tProjekt *p) { return new tPopisovePole(p); });
    r.Konstruktor(kpObrazekVProjektu, [](tProjekt *p) { return new tObrazekVProjektu(p); });
    r.Konstruktor(kpKos, [](tProjekt *p) { return new tKos(p); });
    r.Konstruktor(kpLampa, [](tProjekt *p) { return new tLampa(p); });
    r.Konstruktor(kpLavicka, [](tProjekt *p) { return new tLavicka(p); });
    r.Konstruktor(kpKolotoc, [](tProjekt *p) { return new tKolotoc(p); });
    r.Konstruktor(kpHoupacka, [](tProjekt *p) { return new tHoupacka(p); });
    r.Konstruktor(kpProlezacka, [](tProjekt *p) { return new tProlezacka(p); });
    r.Konstruktor(kpSlunecnik, [](tProjekt *p) { return new tSlunecnik(p); });
    r.Konstruktor(kpSusak, [](tProjekt *p) { return new tSusak(p); });
    r.Konstruktor(kpPraporek, [](tProjekt *p) { return new tPraporek(p); });
    r.Konstruktor(kpKamen, [](tProjekt *p) { return new tKamen(p); });
    r.Konstruktor(kpVlozenyObrazek3D, [](tProjekt *p) { return new tVlozenyObrazek3D(p); });
}

// Lists no codes, so a kind added above needs no matching line here. With any other function as
// the template argument this would be a different instantiation, not the one the registration
// began with.
void OdregistrujPrvkyKrajiny() { VraceniRegistraci<&RegistrujPrvkyKrajiny>().VratPosledni(); }
