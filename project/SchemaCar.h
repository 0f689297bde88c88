#pragma once
// Line scheme files (".sch"): the line styles of all 101 element categories in a file of
// their own, so that a user can carry colours and widths from one project to another.
// The header is the program's usual one except that the sub-version sits at offset 8.
#include <QString>

#include "project/CaraBgra.h"

class TStream;

namespace SchemaCar {
// "Soubor '%1' neobsahuje schéma čar (definici barev a tlouštěk čar)."
QString ZpravaChybnyTag(const QString &soubor);

// The 10-byte header (version 627, sub-version 0), the Int32 101 and the 101 records.
void Zapis(TStream &s, const tCaryKategoriiObj &cary);
// Writes the file through the safe replace: a failure leaves the old file as it was.
void Uloz(const QString &soubor, const tCaryKategoriiObj &cary);

// Reads a scheme of any stored version into a copy and hands it over only when the whole
// file was read: a wrong tag raises ZpravaChybnyTag(nazev), a short or damaged file the
// stream's error, and in both cases cil keeps what it had. The program's own read version
// is back in place afterwards, however the read ends.
void Nacti(TStream &s, const QString &nazev, tCaryKategoriiObj &cil);
void NactiSoubor(const QString &soubor, tCaryKategoriiObj &cil);
} // namespace SchemaCar
