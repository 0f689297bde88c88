#pragma once
// The program block after the single-instance test: the loading steps in their fixed order,
// the main window, and the message loop. Every loading step is named, so that a step whose
// loader is not there yet keeps its place.
#include <QString>
#include <functional>
#include <vector>

class THlavniOkno;
class tUdrzba;

namespace Start {
struct tKrok {
    QString Nazev;
    std::function<void()> Proved;  // empty: the loader is not there yet
};

// The loading steps, the plant databank first. An exception of a step ends the start.
std::vector<tKrok> KrokyNacitani();
// Runs the steps; false when the start must end (the reason has been shown). The names of
// the steps run are appended to provedene when it is given.
bool NactiData(QStringList *provedene = nullptr);
// The seven pointers of the plan windows, drawn here.
void NactiKurzory();
// The maintenance module made at its step, or none.
tUdrzba *Udrzba();
// Frees what the loading made (the databank, the maintenance module).
void Uvolni();
} // namespace Start
