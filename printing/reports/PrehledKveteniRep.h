#pragma once
// The flowering overview as a band report: the title, the project's name with the date, a
// column header and one band per plant with its number, name, height, habitat codes and twelve
// month cells; the columns switched off leave the report and the name takes their room.
#include <QString>

class tPrehledKveteni;
class tPrehledKveteni_Nastaveni;
class tProjekt;
class tSestava;

namespace PrehledKveteniRep {
// The band's font size, and the mark's: a mark of characters up to "z" as large as the band's
// text, any other (a flower symbol) 1.3 times larger, so that it reads as well.
constexpr double kPismoPasu = 9;
double PismoZnaku(const QString &znak);
// Fills the report (data set, variables and bands) without showing it.
void SestavSestavu(tSestava &s, const tPrehledKveteni &prehled, const tPrehledKveteni_Nastaveni &nastaveni,
                   const tProjekt *projekt);
}  // namespace PrehledKveteniRep
