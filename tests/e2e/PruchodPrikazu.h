#pragma once
// The command sweep of the scripted user (pruchod_prikazu.cpp), started by the scenario
// "prikazy" of program_e2e.cpp.
#include <QStringList>

class THlavniOkno;

// True while the sweep answers the program's windows itself: the scenario's common window
// handler then leaves them alone.
bool PruchodPrikazuObsluhuje();
// Runs the sweep in the window kind HORTANA_E2E_OKNO of the sample garden the program opened,
// writes its log and ends the process (0 when every command did what a command must).
void PruchodPrikazu(THlavniOkno &w);

// The dialog-service members a command reached that the program has no dialog for (their
// warnings since the last call, with the menu sweep's command where it runs one); the first
// call starts watching.
QStringList VezmiNeodpovezeneDialogy();
