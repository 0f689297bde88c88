#pragma once
// The built-in texture library: fixed numbers that materials and projects store. The table
// lies in resources/textury/Textury.txt (built into the program); the paving manufacturer's
// numbers come from its own table. Registering opens no picture.
#include <QByteArray>

class tTextury;

namespace VestaveneTextury {
// Registers every built-in texture in number order. Lines that do not parse are skipped.
void Registruj(tTextury &textury);
// The same from the table's bytes (tests feed their own).
void Registruj(tTextury &textury, const QByteArray &tabulka);
} // namespace VestaveneTextury
