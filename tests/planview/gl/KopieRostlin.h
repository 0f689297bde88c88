#pragma once
// A large plan made from the sample garden for the 3D window's tests: its plants copied side by
// side, each copy shifted 12 m along a row of eight, until the plan holds the elements asked for.

#include "core/Stream.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

// False when the garden has no plant to copy.
inline bool KopirujRostlinyVedleSebe(tProjekt *p, int prvku) {
    tPrvky rostliny(&p->VsechnyPrvky);
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p->VsechnyPrvky.GetItem(i); e && e->WhoAmI(nullptr, p) == kpRostlina) rostliny.Add(e, false);
    if (rostliny.Count() == 0) return false;
    TMemoryStream vzory;
    rostliny.Put(vzory);
    for (int kopie = 1; p->VsechnyPrvky.Count() < prvku; ++kopie) {
        tPrvky t(&p->VsechnyPrvky);
        vzory.SetPosition(0);
        t.Get(vzory);
        for (int i = 0; i < t.Count(); ++i) {
            tObjektHT *e = t.GetItem(i);
            e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
            p->VsechnyPrvky.Add(e);
            e->Move(e->GetX() + 12 * (kopie % 8), e->GetY() + 12 * (kopie / 8));
        }
        t.Clear();
    }
    return true;
}
