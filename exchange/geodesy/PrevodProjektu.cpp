#include "exchange/geodesy/PrevodProjektu.h"

#include "exchange/geodesy/Souradnice.h"

bool tPrevodSouradnicProjektu::JtskNaWgs84(const tBod &jtsk, double &sirka, double &delka) const {
    return ::JtskNaWgs84(jtsk, sirka, delka);
}

QString tPrevodSouradnicProjektu::FormatujStupneMinutySekundy(double stupne) const { return FormatujStupne(3, stupne); }

bool tPrevodSouradnicProjektu::Wgs84NaPlan(double sirka, double delka, double refSirka, double refDelka, double &x,
                                           double &y) const {
    if (refSirka == 0 || refDelka == 0) return false;
    return PosunWgs84NaMetry(x, y, refSirka, refDelka, sirka, delka);
}

bool tPrevodSouradnicProjektu::PlanNaJtsk(double x, double y, double refSirka, double refDelka, tBod &jtsk) const {
    jtsk = {0, 0};
    if (refSirka == 0 || refDelka == 0) return false;
    double sirka = 0, delka = 0;
    if (!PosunMetryNaWgs84(sirka, delka, refSirka, refDelka, x, y)) return false;
    return Wgs84NaJtsk(jtsk, sirka, delka);
}
