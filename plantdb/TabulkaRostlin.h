#pragma once
// The readable table of sample plants carried in resources/ and the writing of the
// databank files from it with the databank's own writers.
#include <QString>
#include <vector>

#include "plantdb/DrevinyDat.h"

namespace TabulkaRostlin {

struct tRadek {
    tDrevina Zaznam{}; // Czech national name in Ces_Win1250
    QString Slovensky;
};

// Reads the table; a bad line raises the program's error naming the line.
std::vector<tRadek> Nacti(const QString &soubor);

// Writes Dreviny.dat, Dreviny-CS.dat, Dreviny-SK.dat and an empty Poznamky.dat into the
// folder (with a trailing slash), replacing what is there.
void ZapisUkazkovaData(const std::vector<tRadek> &radky, const QString &slozka);

} // namespace TabulkaRostlin
