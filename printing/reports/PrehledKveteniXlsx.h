#pragma once
// The flowering overview as a workbook: the number or abbreviation, the name, the height and
// the habitat codes as switched on, then the twelve months with the flowering mark on the
// month's flower colour inside a frame.
#include <QString>

class tPrehledKveteni;
class tPrehledKveteni_Nastaveni;

namespace PrehledKveteniXlsx {
// The headings of the columns the settings switch on ("Zkratka" or "Číslo" by the numbering).
QStringList Hlavicky(const tPrehledKveteni_Nastaveni &nastaveni, bool zkratky);
// Writes the workbook; without a file name it opens in the desktop's spreadsheet program.
void ExportDoExcelu(const tPrehledKveteni &prehled, const tPrehledKveteni_Nastaveni &nastaveni, bool zkratky,
                    const QString &soubor = QString());
}  // namespace PrehledKveteniXlsx
