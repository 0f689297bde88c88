#pragma once
// The plan-to-national-grid conversion the dimension's grid kind asks for. The geodata
// subsystem's conversion service (project/SluzbyProjektu.h) implements it beside its own
// interface; callers find it there with dynamic_cast.
#include "core/SpolecneTypy.h"

class IPrevodPlanuNaJtsk {
public:
    virtual ~IPrevodPlanuNaJtsk() = default;
    // Plan metres (east, north of the reference position) to S-JTSK (xx = Y, yy = X); false
    // when it fails or the point lies outside the grid's area.
    virtual bool PlanNaJtsk(double x, double y, double refSirka, double refDelka, tBod &jtsk) const = 0;
};
