/*
 * Hands the drawing layers callbacks that read a project through ZdrojeD3, and registers the maker
 * of the guide-line record. Every installation goes through r, taken from the VraceniRegistraci
 * keyed by RegistrujProjekt; OdregistrujProjekt asks that same one to take back its last
 * registration.
 */
#include "project/RegistraceProjektu.h"

#include "canvas/gl/D3.h"
#include "canvas/PlatnoDat.h"
#include "project/RegistraceDoProjektu.h"
#include "project/VodiciCary.h"
#include "project/ZdrojeD3.h"

void RegistrujProjekt() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujProjekt>().Zacni());
    tZdrojProjektuD3 z;
    z.Barvy = [](const tProjekt *projekt, int druh) {
        tRezimBarevD3 b;
        uint8_t rezim = trbStandardni;
        // Rezim is assigned only when the call succeeds; otherwise b keeps the mode it was
        // constructed with.
        if (ZdrojeD3::RezimBarev(projekt, druh, rezim, b.Min, b.Max)) b.Rezim = tRezimBarev0(rezim);
        return b;
    };
    z.Sever = [](const tProjekt *projekt) { return ZdrojeD3::Sever(projekt); };
    z.SlunceHorUhel = [](const tPlatno &Kde) { return ZdrojeD3::SlunceAzimut(Kde.Par3D); };
    r.Jine(&D3::VymenZdrojProjektu, std::move(z));
    tDejNastaveniSilnychCar silne = [](const tProjekt *projekt) {
        tNastaveniSilnychCar n;
        ZdrojeD3::SilneCary(projekt, n.SilneCaryObr, n.SilneCaryPrn, n.SilneCaryNepouzivatPod);
        return n;
    };
    r.Jine(&VymenZdrojNastaveniSilnychCar, std::move(silne));
    r.Zaznam(tDruhZaznamuProjektu::VodiciCary, [](tProjekt *) { return std::make_unique<tVodiciCary>(); });
}

void OdregistrujProjekt() { VraceniRegistraci<&RegistrujProjekt>().VratPosledni(); }
