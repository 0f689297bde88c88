#pragma once
// The drawing window's commands as a table: one row per command code, each naming the
// function that does it. The rows live with their functions in a file per theme:
//   PrikazyProjektu.cpp     project edits (selection, shapes, layers, numbering, undo, saving)
//   PrikazyZobrazeni.cpp    view and display (scale, scrolling, windows, tools, guide lines)
//   PrikazyTisku.cpp        print layouts, printing and the plant list
//   PrikazyTerenu.cpp       the terrain window (display switches, entry, whole-terrain edits)
//   PrikazyScena3D.cpp      the 3D scene (perspective, shadows, OpenGL information)
//   PrikazyNovychPrvku.cpp  new elements, one row of its own table per element kind
// TZobrazeniForm::ProvedPrikaz finds the row of a code and runs it; a new command is a code
// in project/KodyPrikazu.h, a row and a function in the file of its theme.
#include <QString>
#include <span>

#include "core/SpolecneTypy.h"
#include "project/KodyPrikazu.h"

class TZobrazeniForm;
class tObjektHT;
class tOkno;
class tProjekt;
class tRozvrzeniTisku;

// What a command runs on: the window, its project and the command's argument.
struct tPrikazOkna {
    TZobrazeniForm &Form;
    tOkno &Okno;
    tProjekt *Projekt;                 // none in a window without a project
    tKodPrikazu Kod;
    int32_t Argument;                  // the command's optional signed argument
    tTypOkna Typ;
    bool Je3D;                         // an axonometry or perspective window
    bool JeRozvrzeni;                  // a print layout window
    tObjektHT *Rozvrzeni;              // the layout a layout window shows (none elsewhere)
    tRozvrzeniTisku *RozvrzeniTisku;   // the same, when it is a print layout record
};

using tObsluhaPrikazu = void (*)(const tPrikazOkna &k);

struct tRadekPrikazu {
    tKodPrikazu Kod;
    tObsluhaPrikazu Obsluha;
    // Most commands act on the project; without one they do nothing at all.
    bool SProjektem;
};

namespace Prikazy {
// The rows of each theme.
std::span<const tRadekPrikazu> Projektu();
std::span<const tRadekPrikazu> Zobrazeni();
std::span<const tRadekPrikazu> Tisku();
std::span<const tRadekPrikazu> Terenu();
std::span<const tRadekPrikazu> Sceny3D();
// The row of the code in any theme; none for the new-element range and unknown codes.
const tRadekPrikazu *Najdi(tKodPrikazu kod);

// Every code of the new-element range goes here (with a project): it asks for a working
// layer first, then creates the kind its table gives the code when the window takes it.
void NovyPrvek(const tPrikazOkna &k);
// Whether the new-element table has a kind for the code.
bool MaNovyPrvek(tKodPrikazu kod);
// Whether the code's element can be made in a window of the kind.
bool NovyPrvekVOkne(tKodPrikazu kod, tTypOkna typ);

// Whether a code acts in a window of the kind, with or without a terrain model: a new element
// only where its table allows it, the terrain's display switches only where there is a
// terrain, the commands on the whole terrain only in a terrain window with its model. Codes
// that act in every window answer true. The main window disables an action whose code
// would do nothing in the active window.
bool PusobiVOkne(tKodPrikazu kod, tTypOkna typ, bool maTeren);

// Where the undo list stands before a command, to tell afterwards whether it took a step.
struct tKrokPred {
    int Pozice = 0;
    const void *Posledni = nullptr;  // the record the position follows
};
tKrokPred KrokPred(const tProjekt &p);
// A layout with layers of its own shows the layers of what a command left selected there
// (what it drew, pasted, duplicated or labelled): the elements keep their layers, and one the
// layout hides would vanish at once. The layers come on within the command's own undo step,
// so that undo hides them again with the elements; without a step of its own nothing changes.
void UkazVrstvyVybranych(const tPrikazOkna &k, const tKrokPred &pred);

// Tells the user in the main window's status line why a command changed nothing, so that an
// enabled command never seems dead.
void Oznam(const QString &text);

// Codes that the main window sends and the drawing window deliberately leaves without
// effect (the command still counts as an operation). A code that gets a row leaves this list.
std::span<const tKodPrikazu> Neaktivni();
} // namespace Prikazy
