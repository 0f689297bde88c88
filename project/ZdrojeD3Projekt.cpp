/*
 * Copies single settings out of the project and the view's parameters into plain values, each
 * function having its own answer for a null pointer.
 */
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/ZdrojeD3.h"

namespace ZdrojeD3 {

bool RezimBarev(const tProjekt *projekt, int druh, uint8_t &rezim, uint8_t &min, uint8_t &max) {
    if (!projekt) return false;
    const tRezimBarev *r = druh == 0 ? &projekt->Vykres.BarvyRostliny
                         : druh == 1 ? &projekt->Vykres.BarvyTeren
                         : druh == 2 ? &projekt->Vykres.BarvyOstatni
                                     : nullptr;
    // Another druh, such as 3, leaves the outputs untouched.
    if (!r) return false;
    rezim = r->Rezim;
    min = r->Min;
    max = r->Max;
    return true;
}

double Sever(const tProjekt *projekt) { return projekt ? projekt->Vykres.Sever : 0; }

// A null pointer fails both casts and gives 0, like parameters of another type.
double SlunceAzimut(const tPar3D0Obj *parametry) {
    if (const auto *p = dynamic_cast<const tParPerspektivaObj *>(parametry)) return p->Slunce.HorUhel;
    if (const auto *a = dynamic_cast<const tParAxonometrieObj *>(parametry)) return a->Slunce.HorUhel;
    return 0;
}

// Without a project the outputs keep the values the caller gave them.
void SilneCary(const tProjekt *projekt, bool &obrazovka, bool &tisk, double &nepouzivatPod) {
    if (!projekt) return;
    obrazovka = projekt->Vykres.SilneCaryObr;
    tisk = projekt->Vykres.SilneCaryPrn;
    nepouzivatPod = projekt->Vykres.SilneCaryNepouzivatPod;
}

} // namespace ZdrojeD3
