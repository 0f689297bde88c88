#pragma once
// The sources the canvas layer reads from higher layers, swapped in by their start-up
// registrations: each setter returns the source it replaced, which the registration's undoing
// puts back (the plain setters next to each source are for callers that need no undoing).
#include "canvas/gl/D3.h"
#include "canvas/PlatnoDat.h"
#include "canvas/textury/VyrobciDat.h"

namespace D3 {
std::function<const tTerenD3 *(const void *aktTeren)> VymenZdrojTerenu(std::function<const tTerenD3 *(const void *aktTeren)> zdroj);
tZdrojProjektuD3 VymenZdrojProjektu(tZdrojProjektuD3 zdroj);
} // namespace D3

tDejNastaveniSilnychCar VymenZdrojNastaveniSilnychCar(tDejNastaveniSilnychCar zdroj);

namespace VyrobciDat {
tTvurceFormulare VymenTvurceFormulare(tTvurceFormulare tvurce);
} // namespace VyrobciDat
