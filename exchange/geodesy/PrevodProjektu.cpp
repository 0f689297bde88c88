/*
 * Answers the project's coordinate questions by passing them to the free functions of Souradnice
 * and UTM_WGS84; the class keeps no state, so calls need no order. Plan offsets reach the grid in
 * two steps, first to WGS 84 around the reference position, then through the Krovak projection.
 * Failure shows in the result, while what the outputs then hold differs by method.
 */
#include "exchange/geodesy/PrevodProjektu.h"

#include <cmath>

#include "exchange/geodesy/Souradnice.h"
#include "exchange/geodesy/UTM_WGS84.h"

bool tPrevodSouradnicProjektu::JtskNaWgs84(const tBod &jtsk, double &sirka, double &delka, QString *chyba) const {
    return JtskNaWgs84VOblasti(jtsk, sirka, delka, chyba);
}

// Mode 3 gives the seconds form: 14.5 becomes 14° 30' and zero seconds with five decimals.
QString tPrevodSouradnicProjektu::FormatujStupneMinutySekundy(double stupne) const { return FormatujStupne(3, stupne); }

bool tPrevodSouradnicProjektu::Wgs84NaPlan(double sirka, double delka, double refSirka, double refDelka, double &x,
                                           double &y) const {
    // Either coordinate being exactly 0 counts as no reference; x and y then keep the caller's
    // values.
    if (refSirka == 0 || refDelka == 0) return false;
    return PosunWgs84NaMetry(x, y, refSirka, refDelka, sirka, delka);
}

bool tPrevodSouradnicProjektu::PlanNaJtsk(double x, double y, double refSirka, double refDelka, tBod &jtsk) const {
    jtsk = {0, 0};
    if (refSirka == 0 || refDelka == 0) return false;
    double sirka = 0, delka = 0;
    // At reference latitude 49, y = 1000 m adds about 0.00898 degrees.
    if (!PosunMetryNaWgs84(sirka, delka, refSirka, refDelka, x, y)) return false;
    return Wgs84NaJtsk(jtsk, sirka, delka);
}

bool tPrevodSouradnicProjektu::PlanNaWgs84(double x, double y, double refSirka, double refDelka, double &sirka,
                                           double &delka) const {
    // Zeroed first because PosunMetryNaWgs84 leaves its outputs untouched when it fails.
    sirka = delka = 0;
    if (refSirka == 0 || refDelka == 0) return false;
    return PosunMetryNaWgs84(sirka, delka, refSirka, refDelka, x, y) && std::isfinite(sirka) && std::isfinite(delka);
}

bool tPrevodSouradnicProjektu::Wgs84NaJtskBod(double sirka, double delka, tBod &jtsk) const {
    return Wgs84NaJtsk(jtsk, sirka, delka);
}

bool tPrevodSouradnicProjektu::Wgs84NaUtm(double sirka, double delka, double &vychod, double &sever) const {
    tUtmPozice utm;
    // The local utm keeps vychod and sever unchanged on failure.
    if (!UTM_WGS84::Wgs84NaUtm(sirka, delka, utm)) return false;
    vychod = utm.Vychod;
    sever = utm.Sever;
    return true;
}
