// How the planted elements report themselves into the flowering overview: woody plantings by
// their plant, single flowers and beds by their plant and flower colour.
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/PrehledKveteniDat.h"

namespace {
// A woody planting flowers in the colour of its record's first month in flower.
TAlphaColor BarvaKveteniDreviny(const tRostlinaObj &r, const tProjekt *projekt) {
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    const tDrevina *d = db && r.Rost >= 0 ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    return d ? TAlphaColor(d->Cha.DejHlavniBarvuKveteniBgra()) : 0;
}
} // namespace

TAlphaColor tRostlina::DejHlavniBarvuKveteniBgra(const tProjekt *projekt) const {
    return BarvaKveteniDreviny(r, projekt ? projekt : DejProjekt());
}

TAlphaColor tRadovaVysadba::DejHlavniBarvuKveteniBgra(const tProjekt *projekt) const {
    return BarvaKveteniDreviny(r, projekt ? projekt : DejProjekt());
}

TAlphaColor tSkupina::DejHlavniBarvuKveteniBgra(const tProjekt *projekt) const {
    return BarvaKveteniDreviny(r, projekt ? projekt : DejProjekt());
}

void tRostlina::ZapisBarvyKveteni(tPrehledKveteni *prehled, bool smiDreviny, bool) {
    if (prehled && smiDreviny) prehled->ZapisDataDreviny(r.Rost);
}

void tRadovaVysadba::ZapisBarvyKveteni(tPrehledKveteni *prehled, bool smiDreviny, bool) {
    if (prehled && smiDreviny) prehled->ZapisDataDreviny(r.Rost);
}

void tSkupina::ZapisBarvyKveteni(tPrehledKveteni *prehled, bool smiDreviny, bool) {
    if (prehled && smiDreviny) prehled->ZapisDataDreviny(r.Rost);
}

void tKvetina::ZapisBarvyKveteni(tPrehledKveteni *prehled, bool, bool smiTrvalky) {
    if (prehled && smiTrvalky) prehled->ZapisDataKvetiny(r.Rost, BarvaKvetuBgra);
}

void tZahon::ZapisBarvyKveteni(tPrehledKveteni *prehled, bool, bool smiTrvalky) {
    // A bed without a plant of its own has nothing to report.
    if (prehled && smiTrvalky && r.Rost >= 0) prehled->ZapisDataKvetiny(r.Rost, DejHlavniBarvuKveteniBgra(prehled->Projekt()));
}
