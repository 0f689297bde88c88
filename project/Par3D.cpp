/*
 * Holds the settings of the perspective and axonometric views, with fog and a photograph, and
 * gives them defaults, copying and streaming. Limits follow two policies: the setters clamp to a
 * working range, while Get keeps stored values outside it and replaces only unusable ones. Since
 * Assign goes through the setters, a copy can differ from its source: a stored fZornyUhel of 150
 * survives Get but is copied as 120. Put writes one fixed order, which Get follows, leaving out
 * what older versions lack.
 */
#include "project/Par3D.h"

#include <algorithm>
#include <cmath>

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

namespace {
// A value that is no number at all takes the lower limit: clamping would pass it through, and
// every later step (the arrow keys too) would keep it.
double Omez(double v, double lo, double hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

// Stored values are kept as they stand, limits or not; only what no view can be made from is
// replaced by the default (a damaged file would else leave a 3D window blank for good).
double Konecne(double v, double vychozi) { return std::isfinite(v) ? v : vychozi; }
// Both ends are excluded: with a limit of 180, 179.9 passes, while 0, 180 and NaN give the
// default. Without a limit, any finite positive value passes.
double Kladne(double v, double vychozi, double hranice = HUGE_VAL) {
    return std::isfinite(v) && v > 0 && v < hranice ? v : vychozi;
}
} // namespace

// --- fog ---------------------------------------------------------------------------------

void tMlhaObj::Vynuluj() {
    Zapnuta = false;
    Hustota = 5;
    BarvaBgra = Barva::PaletaBgra[244];
}

void tMlhaObj::Assign(const tMlhaObj *zdroj) {
    if (!zdroj) return;
    Zapnuta = zdroj->Zapnuta;
    Hustota = zdroj->Hustota;
    BarvaBgra = zdroj->BarvaBgra;
}

void tMlhaObj::Put(TStream &s) const {
    WriteValues<uint8_t, int32_t>(s, Zapnuta, Hustota);
    // The colour travels as a signed number and is cast back in Get with its bits unchanged:
    // 0xFF000000 becomes -16777216 and returns as 0xFF000000.
    UNI::ZapisInteger(s, int32_t(BarvaBgra));
}

void tMlhaObj::Get(TStream &s) {
    Zapnuta = ReadValueStrict<bool>(s);
    Hustota = ReadValueStrict<int32_t>(s);
    // The switch from palette to full colour comes at 5096 here, not at the 5085 used for
    // irrigation section colours, so the two tests cannot be merged.
    if (ReadVersion() >= 5096)
        BarvaBgra = uint32_t(ReadValueStrict<int32_t>(s));
    else
        BarvaBgra = UNI::NactiBarvuPalety(s);
}

// --- photograph ----------------------------------------------------------------------------

void tFotografieObj::Vynuluj() {
    Zapnuta = false;
    Soubor.clear();
    ZornyUhel = 54.5;
}

void tFotografieObj::Assign(const tFotografieObj *zdroj) {
    if (!zdroj) return;
    Vynuluj();
    Zapnuta = zdroj->Zapnuta;
    Soubor = zdroj->Soubor;
    ZornyUhel = zdroj->ZornyUhel;
}

void tFotografieObj::Put(TStream &s) const {
    WriteValue<uint8_t>(s, Zapnuta);
    UNI::ZapisString(s, Soubor);
    WriteValue<double>(s, ZornyUhel);
}

void tFotografieObj::Get(TStream &s) {
    Zapnuta = ReadValueStrict<bool>(s);
    UNI::NactiString(s, ReadsAnsiStrings(), Soubor);
    // An angle of 0, 180 or beyond, or one that is not finite, falls back to the same 54.5 that
    // Vynuluj sets.
    ZornyUhel = Kladne(ReadValueStrict<double>(s), 54.5, 180);
}

// --- perspective ---------------------------------------------------------------------------

tParPerspektiva0Obj::tParPerspektiva0Obj()
    : MlhaObj(std::make_unique<tMlhaObj>()), Fotografie(std::make_unique<tFotografieObj>()) {
    // Vynuluj reaches into MlhaObj and Fotografie, so both must have been made in the initialiser
    // list before this call.
    Vynuluj();
}

void tParPerspektiva0Obj::Vynuluj() {
    fHorizont = 50;
    fZornyUhel = 60;
    fSklonPohledu = 0;
    StredX = StredY = 0;
    StredZ = 1.8;
    VyskaDleTerenu = true;
    Otoceni = 0;
    MlhaObj->Vynuluj();
    Rezim = 0;
    Fotografie->Vynuluj();
}

// A value outside the range moves to the nearer limit, so 95 becomes 90; NaN becomes 10.
void tParPerspektiva0Obj::SetHorizont(double v) { fHorizont = Omez(v, 10, 90); }
void tParPerspektiva0Obj::SetZornyUhel(double v) { fZornyUhel = Omez(v, 15, 120); }
void tParPerspektiva0Obj::SetSklonPohledu(double v) { fSklonPohledu = Omez(v, -90, 90); }

void tParPerspektiva0Obj::Assign(const tParPerspektiva0Obj *zdroj) {
    // Resetting first means that a null source leaves a default view.
    Vynuluj();
    if (!zdroj || zdroj == this) return;
    StredX = zdroj->StredX;
    StredY = zdroj->StredY;
    StredZ = zdroj->StredZ;
    VyskaDleTerenu = zdroj->VyskaDleTerenu;
    Otoceni = zdroj->Otoceni;
    SetSklonPohledu(zdroj->fSklonPohledu);
    SetHorizont(zdroj->fHorizont);
    SetZornyUhel(zdroj->fZornyUhel);
    MlhaObj->Assign(zdroj->MlhaObj.get());
    Rezim = zdroj->Rezim;
    Fotografie->Assign(zdroj->Fotografie.get());
}

void tParPerspektiva0Obj::Put(TStream &s) const {
    WriteValues<double, double, double, uint8_t, double, double, double, double>(
        s, StredX, StredY, StredZ, VyskaDleTerenu, Otoceni, fSklonPohledu, fHorizont, fZornyUhel);
    MlhaObj->Put(s);
    WriteValue<uint8_t>(s, Rezim);
    Fotografie->Put(s);
}

void tParPerspektiva0Obj::Get(TStream &s, bool celeOkno) {
    const int32_t v = ReadVersion();
    StredX = ReadValueStrict<double>(s);
    StredY = ReadValueStrict<double>(s);
    StredZ = ReadValueStrict<double>(s);
    // A file older than 3343 has no such flag and gets false, not the true that Vynuluj sets for a
    // new view.
    VyskaDleTerenu = v >= 3343 ? ReadValueStrict<bool>(s) : false;
    Otoceni = ReadValueStrict<double>(s);
    fSklonPohledu = ReadValueStrict<double>(s);
    fHorizont = ReadValueStrict<double>(s);
    fZornyUhel = ReadValueStrict<double>(s);
    StredX = Konecne(StredX, 0);
    StredY = Konecne(StredY, 0);
    StredZ = Konecne(StredZ, 1.8);
    Otoceni = Konecne(Otoceni, 0);
    fSklonPohledu = Konecne(fSklonPohledu, 0);
    fHorizont = Konecne(fHorizont, 50);
    // Only angles no view can be built from are replaced: 150 stays although the setter stops at
    // 120, while 180 becomes 60.
    fZornyUhel = Kladne(fZornyUhel, 60, 180);
    // With celeOkno set, fog is in the stream only from version 330; without it, fog is there in
    // every version. The mode and the photograph need 330 either way. So version 329 without
    // celeOkno reads the fog and stops, leaving Rezim and Fotografie as they were.
    if (!celeOkno || v >= 330) MlhaObj->Get(s);
    if (v >= 330) {
        Rezim = ReadValueStrict<uint8_t>(s);
        Fotografie->Get(s);
    }
}

// --- axonometry ----------------------------------------------------------------------------

void tParAxonometrie0Obj::Vynuluj() {
    fNadhled = 30;
    fMeritko = 100;
    StredX = StredY = 0;
    Otoceni = 30;
    RezZapnout = false;
    Rez[0] = {-10, 0};
    Rez[1] = {10, 0};
    RezDelka = 3.0;
}

void tParAxonometrie0Obj::SetNadhled(double v) { fNadhled = Omez(v, 0, 90); }
void tParAxonometrie0Obj::SetMeritko(double v) { fMeritko = Omez(v, 10, 1000000); }

void tParAxonometrie0Obj::Assign(const tParAxonometrie0Obj *zdroj) {
    // As in the perspective, a null source ends with the defaults, and the setters below clamp
    // what they copy.
    Vynuluj();
    if (!zdroj || zdroj == this) return;
    StredX = zdroj->StredX;
    StredY = zdroj->StredY;
    Otoceni = zdroj->Otoceni;
    SetNadhled(zdroj->fNadhled);
    SetMeritko(zdroj->fMeritko);
    RezZapnout = zdroj->RezZapnout;
    Rez[0] = zdroj->Rez[0];
    Rez[1] = zdroj->Rez[1];
    RezDelka = zdroj->RezDelka;
}

void tParAxonometrie0Obj::Put(TStream &s) const {
    WriteValues<double, double, double, double, double, uint8_t>(s, StredX, StredY, Otoceni, fNadhled, fMeritko,
                                                                 RezZapnout);
    WriteValues<double, double, double, double, double>(s, Rez[0].xx, Rez[0].yy, Rez[1].xx, Rez[1].yy, RezDelka);
}

void tParAxonometrie0Obj::Get(TStream &s, bool celeOkno) {
    const int32_t v = ReadVersion();
    StredX = ReadValueStrict<double>(s);
    StredY = ReadValueStrict<double>(s);
    Otoceni = ReadValueStrict<double>(s);
    fNadhled = ReadValueStrict<double>(s);
    fMeritko = ReadValueStrict<double>(s);
    StredX = Konecne(StredX, 0);
    StredY = Konecne(StredY, 0);
    Otoceni = Konecne(Otoceni, 30);
    fNadhled = Konecne(fNadhled, 30);
    fMeritko = Kladne(fMeritko, 100);
    // The section fields came at version 326, but with celeOkno set only at 330. Version 328
    // therefore returns here for a whole window and reads on otherwise; after the return the
    // section keeps its previous values.
    if (v < 326 || (celeOkno && v < 330)) return;
    RezZapnout = ReadValueStrict<bool>(s);
    tRez r;
    r[0].xx = ReadValueStrict<double>(s);
    r[0].yy = ReadValueStrict<double>(s);
    r[1].xx = ReadValueStrict<double>(s);
    r[1].yy = ReadValueStrict<double>(s);
    const auto nula = [](double x) { return std::fabs(x) <= 1e-5; };
    const bool konecny = std::isfinite(r[0].xx) && std::isfinite(r[0].yy) && std::isfinite(r[1].xx) && std::isfinite(r[1].yy);
    // One coordinate that is not finite, or all four within 1e-5 of zero, replaces both points
    // with the default line from -10 to 10. A line from (0, 0) to (5, 0) is kept, since one
    // coordinate differs from zero.
    if (!konecny || (nula(r[0].xx) && nula(r[0].yy) && nula(r[1].xx) && nula(r[1].yy))) {
        r[0] = {-10, 0};
        r[1] = {10, 0};
    }
    Rez[0] = r[0];
    Rez[1] = r[1];
    // Read even when the points were replaced, because the stream must move past it for whatever
    // follows.
    RezDelka = Konecne(ReadValueStrict<double>(s), 3.0);
}
