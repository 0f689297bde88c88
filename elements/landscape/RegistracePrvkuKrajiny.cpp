#include "elements/landscape/RegistracePrvkuKrajiny.h"

#include "elements/landscape/IngSite.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "project/KodyPrvku.h"

namespace PrvkyKrajiny {

void Registruj() {
    KodyPrvku::RegistrujKonstruktor(kpRostlina, [](tProjekt *p) { return new tRostlina(p); });
    KodyPrvku::RegistrujKonstruktor(kpKvetina, [](tProjekt *p) { return new tKvetina(p); });
    KodyPrvku::RegistrujKonstruktor(kpRadovaVysadba, [](tProjekt *p) { return new tRadovaVysadba(p); });
    KodyPrvku::RegistrujKonstruktor(kpSkupina, [](tProjekt *p) { return new tSkupina(p); });
    KodyPrvku::RegistrujKonstruktor(kpIngSite, [](tProjekt *p) { return new tIngSite(p); });
}

} // namespace PrvkyKrajiny
