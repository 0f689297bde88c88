#include "planview/Pohled3D.h"

#include <algorithm>
#include <cmath>

#include "core/Obalky.h"
#include "project/Okna.h"
#include "project/Par3D.h"
#include "project/Projekt.h"

namespace Pohled3D {

void PripojTeren(tOkno &okno) {
    tInfoOknaObj &i = okno.Info;
    if (i.fTypOkna != toAxonometrie && i.fTypOkna != toPerspektiva) return;
    tObjektHT *t = okno.Projekt ? okno.Projekt->DejAktTeren() : nullptr;
    i.fTer = t;
    i.fTerId = t ? t->IdPrvku() : 0;
}

bool JeVychozi(const tParPerspektiva0Obj &par) {
    const tParPerspektiva0Obj v;
    return par.StredX == v.StredX && par.StredY == v.StredY && par.StredZ == v.StredZ && par.Otoceni == v.Otoceni &&
           par.fSklonPohledu == v.fSklonPohledu && par.fHorizont == v.fHorizont && par.fZornyUhel == v.fZornyUhel &&
           par.VyskaDleTerenu == v.VyskaDleTerenu;
}

bool JeVychozi(const tParAxonometrie0Obj &par) {
    const tParAxonometrie0Obj v;
    return par.StredX == v.StredX && par.StredY == v.StredY && par.Otoceni == v.Otoceni &&
           par.Nadhled() == v.Nadhled() && par.Meritko() == v.Meritko() && par.RezZapnout == v.RezZapnout;
}

void NaZahradu(tParPerspektiva0Obj &par, const tObalka &zahrada) {
    const double x1 = std::min(zahrada.x1, zahrada.x2), x2 = std::max(zahrada.x1, zahrada.x2);
    const double y1 = std::min(zahrada.y1, zahrada.y2), y2 = std::max(zahrada.y1, zahrada.y2);
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2)) return;
    const double sirka = x2 - x1, hloubka = y2 - y1;
    const double poluhel = std::clamp(par.ZornyUhel(), 15.0, 120.0) * M_PI / 360;
    // The near edge's width fits the field of view with a margin; the distance also grows
    // with the garden's depth, and a small garden is still seen from where a person stands
    // to look at trees whole rather than from under their crowns.
    const double odstup = std::max({sirka / 2 / std::tan(poluhel) * 1.1, hloubka / 2, 15.0});
    par.StredX = (x1 + x2) / 2;
    par.StredY = y1 - odstup;
    par.Otoceni = 0;  // north, along the plan's y
    par.SetSklonPohledu(0);
}

bool ObalkaVeVyrezu(const tProjekt &projekt, const tObalka &vyrez, tObalka &obalka) {
    bool nejaky = false;
    for (int32_t i = 0; i < projekt.VsechnyPrvky.Count(); ++i) {
        tObjektHT *e = projekt.VsechnyPrvky.GetItem(i);
        if (!e) continue;
        e->PripravObalku();
        const tObalka &b = e->Obalka;
        if (!std::isfinite(b.x1) || !std::isfinite(b.y1) || !std::isfinite(b.x2) || !std::isfinite(b.y2) ||
            !vyrez.ObalkySeProtinaji(b))
            continue;
        const tObalka c{std::max(b.x1, vyrez.x1), std::max(b.y1, vyrez.y1), std::min(b.x2, vyrez.x2),
                        std::min(b.y2, vyrez.y2)};
        if (!nejaky) obalka = c;
        else obalka.ZvetsiOObalku(c);
        nejaky = true;
    }
    return nejaky;
}

void ProNoveOkno(const tProjekt &projekt, tParPerspektiva0Obj &par, const tObalka *vyrez) {
    if (projekt.LastPerspDataObj) par.Assign(projekt.LastPerspDataObj.get());
    if (!JeVychozi(par) || projekt.VsechnyPrvky.Count() == 0) return;
    // What the user looks at in the plan: an underlay far away in national coordinates does
    // not leave the garden a speck in the distance.
    tObalka zahrada;
    if (!vyrez || !ObalkaVeVyrezu(projekt, *vyrez, zahrada)) projekt.VsechnyPrvky.DejObalkuVsech(zahrada);
    NaZahradu(par, zahrada);
}

} // namespace Pohled3D
