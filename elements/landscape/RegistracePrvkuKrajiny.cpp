#include "elements/landscape/RegistracePrvkuKrajiny.h"

#include "elements/landscape/IngSite.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/TrelazHranice.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "project/KodyPrvku.h"

namespace PrvkyKrajiny {

void Registruj() {
    KodyPrvku::RegistrujKonstruktor(kpRostlina, [](tProjekt *p) { return new tRostlina(p); });
    KodyPrvku::RegistrujKonstruktor(kpKvetina, [](tProjekt *p) { return new tKvetina(p); });
    KodyPrvku::RegistrujKonstruktor(kpRadovaVysadba, [](tProjekt *p) { return new tRadovaVysadba(p); });
    KodyPrvku::RegistrujKonstruktor(kpSkupina, [](tProjekt *p) { return new tSkupina(p); });
    KodyPrvku::RegistrujKonstruktor(kpIngSite, [](tProjekt *p) { return new tIngSite(p); });
    KodyPrvku::RegistrujKonstruktor(kpCesta, [](tProjekt *p) { return new tCesta(p); });
    KodyPrvku::RegistrujKonstruktor(kpPotok, [](tProjekt *p) { return new tPotok(p); });
    KodyPrvku::RegistrujKonstruktor(kpKrizovatka, [](tProjekt *p) { return new tKrizovatka(p); });
    KodyPrvku::RegistrujKonstruktor(kpZpevnenaPlocha, [](tProjekt *p) { return new tZpevnenaPlocha(p); });
    KodyPrvku::RegistrujKonstruktor(kpJezirko, [](tProjekt *p) { return new tJezirko(p); });
    KodyPrvku::RegistrujKonstruktor(kpZahon, [](tProjekt *p) { return new tZahon(p); });
    KodyPrvku::RegistrujKonstruktor(kpTrelaz, [](tProjekt *p) { return new tTrelaz(p); });
    KodyPrvku::RegistrujKonstruktor(kpHranice, [](tProjekt *p) { return new tHranice(p); });
}

} // namespace PrvkyKrajiny
