/*
 * Finds the plant an element carries, looks it up in the databank and hands it to the registered
 * photo strip; the result tells only whether a plant was there.
 */
#include "elements/landscape/FotoRostliny.h"

#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/PrevodDrevin.h"
#include "plantdb/Rostlina.h"
#include "plantdb/UkazObrazkyRostliny.h"
#include "project/ObjektHT.h"

namespace FotoRostliny {

bool UkazObrazky(const tProjekt *projekt, tObjektHT *prvek) {
    if (!prvek) return false;
    tRostlinaObj *r = nullptr;
    int32_t pocet = 0;
    prvek->DejRostlinu(r, pocet);
    if (!r) return false;
    // Without a registered strip or with a negative Rost nothing opens, yet the answer is true
    // because a plant was found.
    if (!UkazObrazkyRostliny() || r->Rost < 0) return true;
    const tRostlinyVProjektu &nastaveni = RostlinyVProjektu::Dej(projekt);
    const tDreviny *db = RostlinyVProjektu::Databanka(nastaveni);
    if (!db) return true;
    if (const tDrevina *d = db->RStrom_P(r->Rost, nastaveni.DrevinyMale)) {
        const tDrevina kopie = *d;  // a copy: the databank may be reloaded while the strip is open
        UkazObrazkyRostliny()(kopie);
    }
    return true;
}

} // namespace FotoRostliny
