/*
 * Draws a project's current terrain in three passes over one borrowed drawing context, each later
 * pass landing on top of the earlier ones, and hands the context back with its terrain fields
 * restored whether the drawing finishes or throws.
 */
#include "terrain3d/TerenVOblasti.h"

#include "canvas/PlatnoDat.h"
#include "project/CastiObrazu.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenKresleni.h"

namespace TerenVOblasti {

void Kresli(tProjekt &projekt, tPlatno *Kde, const tViditelnostVrstev *vid) {
    if (!Kde || !Kde->UniCanvas) return;
    // The cast also gives null for a current item of another type, and leaving here is harmless
    // because the context has not been changed yet.
    auto *teren = dynamic_cast<tTeren *>(projekt.DejAktTeren());
    if (!teren) return;
    // The context belongs to the layout: its terrain and window are lent for this drawing
    // only (a window would make the parts take the layout's own list).
    const void *aktTeren = Kde->AktTeren, *okno = Kde->MatOkno;
    const bool kreslitTeren = Kde->KreslitTeren;
    const auto obnov = [&] {
        Kde->AktTeren = aktTeren;
        Kde->KreslitTeren = kreslitTeren;
        Kde->MatOkno = okno;
    };
    Kde->MatOkno = nullptr;
    try {
        TerenKresleni::PripravKresleni(Kde, teren, &projekt);
        bool prerusil = false;
        // Both part passes share this flag through a pointer, so it must outlive them.
        tKontextCasti k;
        k.Projekt = &projekt;
        k.Kde = Kde;
        k.Obsah = zoTeren;
        k.Prerusil = &prerusil;
        k.ViditelnostVrstev = vid;
        k.OrezX1 = Kde->LimX1;
        k.OrezY1 = Kde->LimY1;
        k.OrezX2 = Kde->LimX2;
        k.OrezY2 = Kde->LimY2;
        k.Cast = coPrvkyPodTerenem;
        TerenKresleni::KresliCastTerenu(k);
        tPrvky &prvky = teren->Prvky;
        for (int i = 0; i < prvky.Count(); ++i)
            if (tObjektHT *p = prvky.GetItem(i)) p->Zobraz(Kde, p->GetX(), p->GetY(), 0);
        // Only the part changes; the clip limits and layer visibility stay those of the first
        // pass.
        k.Cast = coVykopy;
        TerenKresleni::KresliCastTerenu(k);
    } catch (...) {
        obnov();
        throw;
    }
    obnov();
}

} // namespace TerenVOblasti
