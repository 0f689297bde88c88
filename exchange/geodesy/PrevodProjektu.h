#pragma once
// The national-grid conversion as the project asks it (project/SluzbyProjektu.h).
#include "project/PrevodNaJtsk.h"
#include "project/SluzbyProjektu.h"

class tPrevodSouradnicProjektu : public IPrevodSouradnic, public IPrevodPlanuNaJtsk {
public:
    bool JtskNaWgs84(const tBod &jtsk, double &sirka, double &delka) const override;
    // Degrees, minutes and seconds.
    QString FormatujStupneMinutySekundy(double stupne) const override;
    // The inverse of the offsets the plan shows as WGS 84; without a reference position the
    // plan has no place on the globe and the conversion fails.
    bool Wgs84NaPlan(double sirka, double delka, double refSirka, double refDelka, double &x,
                     double &y) const override;
    bool PlanNaJtsk(double x, double y, double refSirka, double refDelka, tBod &jtsk) const override;
};
