/*
 * Hands the 3D drawing and the drawing context callbacks that fetch project settings on each call,
 * so later changes to the project are seen without registering again.
 */
#include "project/ZdrojeD3.h"

#include "canvas/gl/D3.h"
#include "canvas/PlatnoDat.h"

namespace ZdrojeD3 {

void RegistrujProjekt() {
    tZdrojProjektuD3 z;
    z.Barvy = [](const tProjekt *projekt, int druh) {
        tRezimBarev r;
        uint8_t rezim = trbStandardni;
        // On false r.Rezim, r.Min and r.Max keep their initial values.
        if (RezimBarev(projekt, druh, rezim, r.Min, r.Max)) r.Rezim = tRezimBarev0(rezim);
        return r;
    };
    z.Sever = [](const tProjekt *projekt) { return Sever(projekt); };
    z.SlunceHorUhel = [](const tPlatno &Kde) { return SlunceAzimut(Kde.Par3D); };
    D3::NastavZdrojProjektu(std::move(z));
    NastavZdrojNastaveniSilnychCar([](const tProjekt *projekt) {
        tNastaveniSilnychCar n;
        SilneCary(projekt, n.SilneCaryObr, n.SilneCaryPrn, n.SilneCaryNepouzivatPod);
        return n;
    });
}

} // namespace ZdrojeD3
