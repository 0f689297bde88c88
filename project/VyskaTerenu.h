#pragma once
// Height and slope of a terrain model at a plan point, as the project asks its active
// terrain for them (the terrain lives above the project in the build and implements this).
#include <cstdint>

class tProjekt;

class IVyskaTerenu {
public:
    virtual ~IVyskaTerenu() = default;
    // The height at (x, y); chyba is set when no triangle holds the point. troj is the
    // caller's remembered triangle, a first guess that the query updates (may be null).
    virtual double ZjistiVyskuVBode(int32_t *troj, bool &chyba, double x, double y) const = 0;
    // The slope at (x, y) as rise over run; 0 where no triangle holds the point.
    virtual double ZjistiSklonVBode(int32_t *troj, bool &chyba, double x, double y) const = 0;
    // The lowest height of the model once it has worked out its limits; a model that keeps
    // no limits claims none below the zero level.
    virtual double NejnizsiVyska() { return 0; }
};

// The project's queries on its active terrain (the terrain at the drawing's active terrain
// index); 0 and not found without one or outside it.
namespace VyskaTerenu {
// The height in metres; with aAbsolutni the altitude of the zero level is added.
double ZjistiVysku(const tProjekt &p, bool aAbsolutni, bool &aZjistil, double y, double x);
// The slope as rise over run; aLastTroj is the caller's remembered triangle.
double ZjistiSklon(const tProjekt &p, int32_t &aLastTroj, bool &aZjistil, double y, double x);
// The lowest height of all the project's terrains, never above 0 (0 without a terrain):
// how deep anything dug into the ground may reach.
double NejhlubsiTeren(const tProjekt &p);
} // namespace VyskaTerenu
