#pragma once
// The program's one plant databank and the user's notes: opened at start-up after the
// folders are known, closed at shutdown.
#include <QString>

class tDreviny;
class tVlastniUdajeORostlinach;

namespace DrevinyGlobalne {
// Opens the data folder's Dreviny.dat and reads the user's notes from Poznamky.dat. An error of
// the databank has been shown to the user and propagates: the program cannot run without it.
void Otevri(const QString &slozkaDat, const QString &slozkaProgramu);
// Writes the notes when they changed and closes the databank.
void Zavri();
// Null before the opening and after the closing.
tDreviny *Databanka();
tVlastniUdajeORostlinach *Poznamky();
} // namespace DrevinyGlobalne
