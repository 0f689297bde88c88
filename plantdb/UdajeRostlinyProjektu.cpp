/*
 * Copies a plant's label settings field by field into the plain tStitekRostliny value and back
 * again.
 */
#include "plantdb/UdajeRostlinyProjektu.h"

#include "plantdb/Rostlina.h"

// Without a plant the caller gets a default-built label.
tStitekRostliny tUdajeRostlinyProjektu::DejStitek(const tRostlinaObj *r) const {
    tStitekRostliny s;
    if (!r) return s;
    s.Par = r->Par;
    s.x1 = r->Kota.x1;
    s.y1 = r->Kota.y1;
    s.x2 = r->Kota.x2;
    s.y2 = r->Kota.y2;
    s.KotaPar = r->Kota.par;
    s.Zarovnani = r->Kota.Zarovnani;
    s.KotaUhel = r->KotaUhel;
    s.KotaPresKmen = r->KotaPresKmen;
    s.KotaVzdyDovnitr = r->KotaVzdyDovnitr;
    return s;
}

// Must cover the same fields as DejStitek, or a label read and written back would lose a setting.
void tUdajeRostlinyProjektu::NastavStitek(tRostlinaObj *r, const tStitekRostliny &s) const {
    if (!r) return;
    r->Par = s.Par;
    r->Kota.x1 = s.x1;
    r->Kota.y1 = s.y1;
    r->Kota.x2 = s.x2;
    r->Kota.y2 = s.y2;
    r->Kota.par = s.KotaPar;
    r->Kota.Zarovnani = s.Zarovnani;
    r->KotaUhel = s.KotaUhel;
    r->KotaPresKmen = s.KotaPresKmen;
    r->KotaVzdyDovnitr = s.KotaVzdyDovnitr;
}

