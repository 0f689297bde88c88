#pragma once
// The national-grid conversion as the project asks it (project/SluzbyProjektu.h).
#include "project/SluzbyProjektu.h"

class tPrevodSouradnicProjektu : public IPrevodSouradnic {
public:
    bool JtskNaWgs84(const tBod &jtsk, double &sirka, double &delka) const override;
    // Degrees, minutes and seconds.
    QString FormatujStupneMinutySekundy(double stupne) const override;
};
