#pragma once
// The element kinds the element-list fuzz targets read: the drawn segment, circle, curve and
// arc, the slope hatching, the title block and the inserted picture (both with a picture
// holder and its kept bytes), registered once for the target's lifetime. The curve and the
// slope hatching carry the polyline base, the others a placed point.
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "elements/landscape/PopisovePole.h"
#include "elements/landscape/SrafovaniSvahu.h"
#include "project/KodyPrvku.h"

inline const bool kFuzzPrvkyRegistrovany = [] {
    KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, [](tProjekt *p) { return new tKresleniUsecka(p); });
    KodyPrvku::RegistrujKonstruktor(kpKresleniKruznice, [](tProjekt *p) { return new tKresleniKruznice(p); });
    KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tKresleniKrivka(p); });
    KodyPrvku::RegistrujKonstruktor(kpKresleniKruhovyOblouk, [](tProjekt *p) { return new tKresleniKruhovyOblouk(p); });
    KodyPrvku::RegistrujKonstruktor(kpSrafovaniSvahu, [](tProjekt *p) { return new tSrafovaniSvahu(p); });
    KodyPrvku::RegistrujKonstruktor(kpPopisovePole, [](tProjekt *p) { return new tPopisovePole(p); });
    KodyPrvku::RegistrujKonstruktor(kpObrazekVProjektu, [](tProjekt *p) { return new tObrazekVProjektu(p); });
    return true;
}();
