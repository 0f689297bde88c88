#pragma once
// What a picked perennial proposes for a flower bed or a single flower: leaf and flower
// colours with their weights, height, density and the evergreen flag, from the record's
// perennial characteristics; and the database height line the dialogs show.
#include <QString>
#include <array>
#include <cstdint>

#include "core/Barva.h"
#include "plantdb/DrevinyDat.h"

struct tNavrhTrvalky {
    std::array<TAlphaColor, 2> BarvyListu{};
    std::array<uint8_t, 2> ListyV{};
    std::array<TAlphaColor, 5> BarvyKvetu{};
    std::array<uint8_t, 5> KvetyV{};
    double VyskaM = 0;  // mean of the lower and upper height
    int KsNaM2 = 0;     // mean of the density range
    bool Stalezeleny = false;
};

namespace NavrhTrvalky {

// The proposal of a perennial's characteristics. The flowering intensity p gives the flowers
// the weight p + 40 and the leaves 60 - p (92 % and 8 % of it), each kept within 0 to 100;
// with the "combine colours" flag the flower weight is shared equally by the set colours,
// else the first colour takes it all. A colour index of 0 is no colour and weight 0.
tNavrhTrvalky Navrhni(const tCharaktTrvalky &t);

// "DB: výška 0,40" for equal lower and upper heights, else "DB: výška 0,30 - 0,60" (metres).
QString TextVysky(const tCharaktTrvalky &t);

} // namespace NavrhTrvalky
