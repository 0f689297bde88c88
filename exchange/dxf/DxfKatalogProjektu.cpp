/*
 * Collects the drawing names used by the listed projects and the one handed in, and lets the
 * catalogue drop cached drawings by that list.
 */
#include "exchange/dxf/DxfKatalogProjektu.h"

#include <QStringList>
#include <algorithm>

#include "exchange/dxf/DxfKatalog.h"
#include "project/Projekt.h"

namespace DxfKatalogProjektu {
namespace {
tSeznamProjektu &SeznamOtevrenych() {
    static tSeznamProjektu s;
    return s;
}
} // namespace

tSeznamProjektu NastavSeznamProjektu(tSeznamProjektu seznam) {
    // The old lister is moved out first, so the caller can put it back later.
    tSeznamProjektu p = std::move(SeznamOtevrenych());
    SeznamOtevrenych() = std::move(seznam);
    return p;
}

void OdstranZbytecneInterniDxfZCache(tDxfHotoveObjekty &katalog, const tProjekt *navic) {
    std::vector<const tProjekt *> projekty;
    if (SeznamOtevrenych()) projekty = SeznamOtevrenych()();
    // A project already listed is not asked twice.
    if (navic && std::find(projekty.begin(), projekty.end(), navic) == projekty.end()) projekty.push_back(navic);
    QStringList pouzivane;
    for (const tProjekt *p : projekty)
        if (p) p->DejPouziteVlozeneDxf(pouzivane);
    katalog.OdstranZCacheNepouziteDxf(&pouzivane);
}

} // namespace DxfKatalogProjektu
