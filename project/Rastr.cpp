/*
 * Stores the drawing grid's settings in a stream, restores them, and builds the matrices that
 * carry points between grid and plan coordinates. Writing uses one fixed layout, while reading
 * branches on the version for older ones. Both matrices are computed on request from the current
 * angle and origin, and nothing is cached here.
 */
#include "project/Rastr.h"

#include <cmath>
#include <numbers>

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

tMatice4F tMatice4F::Jednotkova() {
    tMatice4F j;
    for (int i = 0; i < 4; ++i) j.m[size_t(i)][size_t(i)] = 1.0f;
    return j;
}

// Uses only the x and y parts of the matrix: z counts as 0 and there is no division by w, so this
// suits flat turns and shifts only.
void tMatice4F::Preved(double x, double y, double &vx, double &vy) const {
    vx = x * m[0][0] + y * m[1][0] + m[3][0];
    vy = x * m[0][1] + y * m[1][1] + m[3][1];
}

void tRastrObj::Nuluj() {
    Odlisit = 2;
    Prichyt = true;
    TiskPrumerTecek = 300;
    TiskPrumerTecek2 = 500;
    TiskTloustkaCaryMikron = 100;
    TiskTloustkaCary2Mikron = 180;
    BarvaBgra = Barva::PaletaBgra[239];
    Barva2Bgra = 0xFF000000u;
    TiskBarvaBgra = 0xFF000000u;
    TiskBarva2Bgra = 0xFF000000u;
    ZobrazitVPopredi = false;
    Kryti = 1.0f;
}

// A null source leaves the settings as they are.
void tRastrObj::Assign(const tRastrObj *zdroj) {
    if (zdroj && zdroj != this) *this = *zdroj;
}

// Writes no version of its own; order and widths must match what Get reads for versions from 6088
// up.
void tRastrObj::Put(TStream &s) const {
    WriteValues<uint8_t, uint8_t, double, uint32_t, uint32_t, uint8_t, double, double, uint8_t>(
        s, Zobr, Prichyt, Velikost, BarvaBgra, Barva2Bgra, Odlisit, PlusX, PlusY, OdlisitVelikosti);
    WriteValues<uint32_t, uint32_t, int16_t, int16_t, int16_t, int16_t, double, uint8_t, float>(
        s, TiskBarvaBgra, TiskBarva2Bgra, TiskPrumerTecek, TiskPrumerTecek2, TiskTloustkaCaryMikron,
        TiskTloustkaCary2Mikron, OtoceniStupne, ZobrazitVPopredi, Kryti);
}

namespace {
TAlphaColor CtiBarvu(TStream &s, int32_t v) {
    return v < 5082 ? UNI::NactiBarvuPalety(s) : ReadValueStrict<uint32_t>(s);
}
} // namespace

// Fields the version lacks are not touched, so they keep what the object held before, which in a
// new object is the defaults.
void tRastrObj::Get(TStream &s) {
    const int32_t v = ReadVersion();
    Zobr = ReadValueStrict<uint8_t>(s);
    Prichyt = ReadValueStrict<bool>(s);
    Velikost = ReadValueStrict<double>(s);
    BarvaBgra = CtiBarvu(s, v);
    Barva2Bgra = CtiBarvu(s, v);
    // These two bytes are dropped, but must be consumed or every later field would be read out of
    // place.
    if (v < 6088) {
        uint8_t pomijene[2];
        s.ReadBuffer(pomijene, 2);
    }
    Odlisit = ReadValueStrict<uint8_t>(s);
    PlusX = ReadValueStrict<double>(s);
    PlusY = ReadValueStrict<double>(s);
    if (v >= 278) OdlisitVelikosti = ReadValueStrict<bool>(s);
    if (v >= 330) {
        TiskBarvaBgra = CtiBarvu(s, v);
        TiskBarva2Bgra = CtiBarvu(s, v);
        TiskPrumerTecek = ReadValueStrict<int16_t>(s);
        TiskPrumerTecek2 = ReadValueStrict<int16_t>(s);
    }
    // The checks follow the order of fields in the stream, not of version numbers, so they can't
    // be sorted.
    if (v >= 6088) {
        TiskTloustkaCaryMikron = ReadValueStrict<int16_t>(s);
        TiskTloustkaCary2Mikron = ReadValueStrict<int16_t>(s);
    }
    if (v >= 4501) OtoceniStupne = ReadValueStrict<double>(s);
    if (v >= 6077) {
        ZobrazitVPopredi = ReadValueStrict<bool>(s);
        Kryti = ReadValueStrict<float>(s);
    }
}

void tRastrObj::PripravMaticiRastr2Projekt(tMatice4F &m) const {
    const double a = OtoceniStupne * std::numbers::pi / 180.0;
    const double c = std::cos(a), sn = std::sin(a);
    m = tMatice4F::Jednotkova();
    // Row vectors: x' = x c - y s, y' = x s + y c.
    m.m[0][0] = float(c);
    m.m[0][1] = float(sn);
    m.m[1][0] = float(-sn);
    m.m[1][1] = float(c);
    // With 90 degrees and origin (10, 5), grid point (1, 0) turns to (0, 1) and lands at (10, 6).
    m.m[3][0] = float(PlusX);
    m.m[3][1] = float(PlusY);
}

void tRastrObj::PripravMaticiProjekt2Rastr(tMatice4F &m) const {
    const double a = OtoceniStupne * std::numbers::pi / 180.0;
    const double c = std::cos(a), sn = std::sin(a);
    m = tMatice4F::Jednotkova();
    // The inverse: shift back, then turn by minus the angle.
    m.m[0][0] = float(c);
    m.m[0][1] = float(-sn);
    m.m[1][0] = float(sn);
    m.m[1][1] = float(c);
    // The shift applies after the turn, so the origin itself is turned back: for 90 degrees and
    // (10, 5) it is (-5, 10), which takes (10, 6) back to (1, 0).
    m.m[3][0] = float(-(PlusX * c + PlusY * sn));
    m.m[3][1] = float(PlusX * sn - PlusY * c);
}

void tRastrObj::PripravMatice(tMatice4F &rastr2Projekt, tMatice4F &projekt2Rastr) const {
    PripravMaticiRastr2Projekt(rastr2Projekt);
    PripravMaticiProjekt2Rastr(projekt2Rastr);
}
