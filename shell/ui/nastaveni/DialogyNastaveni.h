#pragma once
// Opens the program settings and the project's settings and information dialogs of this
// folder; the shell's dialog gatherer and the main window call in here.
#include <vector>

#include "project/DialogyProjektu.h"

class IFormularOkna;
class QWidget;
class tUdrzba;

namespace DialogyNastaveni {
// The project's dialog of the kind, shown modally; true for OK. nabizi tells whether this
// folder has a dialog of that kind at all (the others answer elsewhere).
bool Otevri(tDialogNastaveni druh, tProjekt *projekt, tNastaveniDialogu &data, bool &nabizi);
// "Nastavení programu" over the main window; OK applies to the plan windows in list order.
bool NastaveniProgramu(QWidget *rodic, const std::vector<IFormularOkna *> &okna, IFormularOkna *aktivni, tUdrzba *udrzba);
// What the application takes from the installed settings (tooltips, proxy), at start-up.
void PouzijNastaveniProgramu();
} // namespace DialogyNastaveni
