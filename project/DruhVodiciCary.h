#pragma once
#include <cstdint>

// The four kinds of guide line, as stored in the project file.
enum tDruhVodiciCary : int32_t {
    vCaraVodorovnaPrimka = 0,
    vCaraSvislaPrimka = 1,
    vCaraSikmaPrimka = 2,
    vCaraKruznice = 3,
};
