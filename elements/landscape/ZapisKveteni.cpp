// How the planted elements report themselves into the flowering overview: woody plantings by
// their plant, single flowers and beds by their plant and flower colour.
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "plantdb/PrehledKveteniDat.h"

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
