#include "exchange/dxf/DxfKatalogProjektu.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "exchange/dxf/DxfKatalog.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"

namespace DxfKatalogProjektu {

void OdstranZbytecneInterniDxfZCache(tDxfHotoveObjekty &katalog, const tProjekt *navic) {
    std::vector<const tProjekt *> projekty;
    if (const IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) projekty = h->DejSeznamVsechProjektu();
    if (navic && std::find(projekty.begin(), projekty.end(), navic) == projekty.end()) projekty.push_back(navic);
    QStringList pouzivane;
    for (const tProjekt *p : projekty)
        if (p) p->DejPouziteVlozeneDxf(pouzivane);
    katalog.OdstranZCacheNepouziteDxf(&pouzivane);
}

} // namespace DxfKatalogProjektu
