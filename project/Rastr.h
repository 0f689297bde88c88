#pragma once
// The drawing grid of a project: shown or not, snapped to or not, its size, origin and
// rotation, screen and print colours, dot sizes and line widths for print, opacity and
// whether it is drawn above the elements. Drawing and snapping work in grid coordinates
// through the two matrices prepared here.
#include <array>
#include <cstdint>

#include "core/Barva.h"

class TStream;

// A 4 x 4 single-precision matrix applied to row vectors: (x, y, z, 1) * M.
struct tMatice4F {
    std::array<std::array<float, 4>, 4> m{};

    static tMatice4F Jednotkova();
    // The plan point (x, y) through the matrix.
    void Preved(double x, double y, double &vx, double &vy) const;
};

class tRastrObj {
public:
    tRastrObj() { Nuluj(); }

    // The settings that have a default return to it; size, display, origin, rotation and the
    // size distinction keep their values.
    void Nuluj();
    void Assign(const tRastrObj *zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);

    bool JeZapnuty() const { return Zobr != 0 && Velikost != 0; }
    // Grid to plan: rotation by OtoceniStupne counter-clockwise, then the shift to the origin.
    void PripravMaticiRastr2Projekt(tMatice4F &m) const;
    void PripravMaticiProjekt2Rastr(tMatice4F &m) const;
    void PripravMatice(tMatice4F &rastr2Projekt, tMatice4F &projekt2Rastr) const;

    uint8_t Zobr = 0;
    bool Prichyt = true;
    double Velikost = 0;
    TAlphaColor BarvaBgra = 0;
    TAlphaColor Barva2Bgra = 0;
    uint8_t Odlisit = 2;
    double PlusX = 0;
    double PlusY = 0;
    double OtoceniStupne = 0;
    bool OdlisitVelikosti = false;
    TAlphaColor TiskBarvaBgra = 0;
    TAlphaColor TiskBarva2Bgra = 0;
    int16_t TiskPrumerTecek = 0;
    int16_t TiskPrumerTecek2 = 0;
    int16_t TiskTloustkaCaryMikron = 0;
    int16_t TiskTloustkaCary2Mikron = 0;
    bool ZobrazitVPopredi = false;
    float Kryti = 1.0f;
};
