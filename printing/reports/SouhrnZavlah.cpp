/*
 * Walks an element list once and feeds each sprinkler or pipe that passes the choice into two
 * collectors: the one for its own kind and the section totals, which both kinds share.
 */
#include "printing/reports/SouhrnZavlah.h"

#include "elements/landscape/Zavlahy.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "survey/ZavlahyDb.h"

namespace SouhrnZavlah {

void SestavSouhrnZavlah(const tPrvky &prvky, const tProjekt *projekt, tZavlahySouhrnPostrikovacu &postrikovace,
                        tZavlahySouhrnVsechPotrubi &potrubi, int volba, tZavlahySouhrnVsechSekci &sekce) {
    for (int i = 0; i < prvky.Count(); ++i) {
        tObjektHT *o = prvky.GetItem(i);
        if (!o) continue;
        auto *s = dynamic_cast<tZavlahaPostrikovac *>(o);
        auto *t = s ? nullptr : dynamic_cast<tZavlahaPotrubi0 *>(o);
        if (!s && !t) continue;
        // Both filters need a project. Without one, or with a choice other than these two values,
        // nothing is skipped.
        if (projekt && volba == vpViditelne && !o->JeViditelny(projekt, nullptr)) continue;
        if (projekt && volba == vpPracovniVrstva && o->PlatnaVrstva(projekt) != projekt->PracovniVrstva) continue;
        if (s) {
            postrikovace.Pridej(s->Sekce, s->Vyrobce, s->Model, s->Cena);
            sekce.PridejPostrikovac(s->Sekce, s->Prutok);
        } else {
            // Measured once, so the diameter summary and the section total add the very same
            // length.
            const double delka = t->SpocitejDelku(false);
            potrubi.Pridej(t->Sekce, t->PrumerPotrubi, -1, delka);
            sekce.PridejPotrubi(t->Sekce, delka);
        }
    }
}

} // namespace SouhrnZavlah
