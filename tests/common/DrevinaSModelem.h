#pragma once
// An 8 m tree, 5 m wide, green all year, at its full size (no realistic ages), whose tree model
// (a small one, quick to grow) is written into slozka as the plant's own definition.
#include <QString>
#include <cstdint>

#include "plantdb/DrevinyDat.h"
#include "plantdb/ModelStromuDefinice.h"

inline tDrevina DrevinaSModelem(const QString &slozka) {
    tModelStromuDefinice def;
    def.SetAtraktoryPocet(300);
    def.SetPrirustek(0.05f);
    def.SetMiraOlisteni(0.3f);
    def.UlozDoSouboru(slozka + tModelStromuDefinice::NazevSouboruSModelem(1, 2));
    tDrevina d{};
    d.TypPolozky = 0;
    d.Zadal = 1;
    d.Cislo = 2;
    d.Cha.Vzrust = 1;
    d.Cha.Vek = 1;
    for (uint8_t &r : d.Cha.Rust) r = 100;
    d.Cha.Vyska = 800;
    d.Cha.Sirka = 500;
    d.Cha.Plnost = 100;
    for (int m = 0; m < 12; ++m) d.Cha.kListy[m] = 57;
    d.Cha.Kura = 40;
    d.Cha.Koruna.Pocet = 2;
    d.Cha.Koruna.x[0] = 60, d.Cha.Koruna.y[0] = 5, d.Cha.Koruna.x[1] = 100, d.Cha.Koruna.y[1] = 50;
    return d;
}
