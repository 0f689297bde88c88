#include "exchange/geodesy/PrevodProjektu.h"

#include "exchange/geodesy/Souradnice.h"

bool tPrevodSouradnicProjektu::JtskNaWgs84(const tBod &jtsk, double &sirka, double &delka) const {
    return ::JtskNaWgs84(jtsk, sirka, delka);
}

QString tPrevodSouradnicProjektu::FormatujStupneMinutySekundy(double stupne) const { return FormatujStupne(3, stupne); }
