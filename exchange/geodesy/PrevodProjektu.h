#pragma once
// The national-grid conversion as the project asks it (project/SluzbyProjektu.h).
#include "project/PrevodNaJtsk.h"
#include "project/SluzbyProjektu.h"
#include "project/SouradniceProjektu.h"

class tPrevodSouradnicProjektu : public IPrevodSouradnic, public IPrevodPlanuNaJtsk, public IPrevodBoduSouradnic {
public:
    // Refuses points outside the grid's area of use (JtskNaWgs84VOblasti).
    bool JtskNaWgs84(const tBod &jtsk, double &sirka, double &delka, QString *chyba = nullptr) const override;
    // Degrees, minutes and seconds.
    QString FormatujStupneMinutySekundy(double stupne) const override;
    // The inverse of the offsets the plan shows as WGS 84; without a reference position the
    // plan has no place on the globe and the conversion fails.
    bool Wgs84NaPlan(double sirka, double delka, double refSirka, double refDelka, double &x,
                     double &y) const override;
    bool PlanNaJtsk(double x, double y, double refSirka, double refDelka, tBod &jtsk) const override;
    bool PlanNaWgs84(double x, double y, double refSirka, double refDelka, double &sirka,
                     double &delka) const override;
    bool Wgs84NaJtskBod(double sirka, double delka, tBod &jtsk) const override;
    bool Wgs84NaUtm(double sirka, double delka, double &vychod, double &sever) const override;
};
