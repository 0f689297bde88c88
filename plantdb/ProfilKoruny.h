#pragma once
// The profile of a crown of revolution made from its outline, and the crown's half-widths at
// 120 equal levels that fit flat crown pictures (vector shapes and raster drawings) to it.
#include <array>
#include <vector>

#include "plantdb/DrevinyDat.h"

namespace DrevinyDat {

struct tBodProfilu {
    double r = 0; // radius (distance from the axis)
    double h = 0; // height
};

// The profile from the top point on the axis (0, H) through one quadratic piece per outline
// point down to the axis at the last point's height, in (steps div count, at least 1) straight
// pieces per point; a point equal to the one before is left out. An outline without points,
// without width or whose first level is 100 gives the top point alone.
std::vector<tBodProfilu> ProfilKoruny(const tTvar &tvar, double H, double W, int kroky);

// Crown half-widths at 120 levels from the first to the last outline level for a crown of
// height 1 and half-width W (entries 1 to 120; entry 0 repeats entry 1, entry 121 is W).
// Levels where the profile gives nothing take W; an outline whose last level is not below
// its first gives W everywhere.
std::array<float, 122> SirkyPasuKoruny(const tTvar &tvar, double W);

// First and last outline level in percent (0 and 100 for an empty outline).
int PrvniUrovenObrysu(const tTvar &tvar);
int PosledniUrovenObrysu(const tTvar &tvar);

} // namespace DrevinyDat
