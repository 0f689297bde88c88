#pragma once
// The drag in progress in a plan window: what is dragged and where the drag began, and each
// step of it: moving the selection, rotating it about a centre, dragging one vertex of one
// element (optionally held orthogonal to its neighbours), or drawing a new terrain edge
// between two terrain points. The plan window decides which drag begins and calls these on
// mouse down, move and up; there is one drag at a time in the whole process.
#include <cstdint>
#include <memory>

#include "canvas/UniCanvas.h"
#include "core/SpolecneTypy.h"
#include "project/ObjektHT.h"
#include "project/Undo.h"

class tOkno;
class tPlatno;

enum tTypTazeni : uint8_t {
    taNic = 0,               // no drag
    taTahne = 1,             // moving the selection
    taOtaci = 2,             // rotating the selection
    taTahneBod = 3,          // dragging a vertex
    taTvoriUseckuHrana = 4,  // drawing a straight terrain edge
    taTvoriUseckuOblouk = 5, // drawing a curved terrain edge
};

class tTazeni {
public:
    // --- moving the selection ------------------------------------------------------------
    void PresunZacal(double aStartX, double aStartY);
    // Moves every selected element of the target's project by the step since the last call.
    void PresunProbiha(double ax, double ay);
    void PresunDokoncen() { DokoncilZmenu(chPresun); }

    // --- dragging a vertex -------------------------------------------------------------------
    void PresunBoduZacal(tObjektHT *prvek, int16_t cara, int32_t bod, double aStartX, double aStartY);
    // Puts the dragged vertex under the mouse (plan point), keeping its vertex kind.
    void PresunBoduProbiha(double ax, double ay, TShiftState shift);
    // A vertex dropped onto its neighbour merges with it; the project's active point then
    // names a vertex that is gone and is cleared.
    void PresunBoduDokoncen();
    // Holds the mouse point so that the dragged vertex forms right angles with a neighbour in
    // the frame turned by uhelRastru (radians); near a neighbour it snaps onto it.
    void BOD_ORTO(double &ax, double &ay, double uhelRastru) const;

    // --- rotating the selection ----------------------------------------------------------------
    void OtaceniZacalo(double aStartX, double aStartY, double aStartU);
    // Turns the selection to the mouse angle about the start point; with Shift the angle is
    // held to 15° steps counted from the grid's rotation when the grid is used for
    // orthogonal moves.
    void OtaceniProbiha(double ax, double ay, TShiftState shift);
    void OtaceniDokonceno() { DokoncilZmenu(chRotace); }
    // The angle of the vector counter-clockwise from +Y (radians); 0 for a null vector.
    static double DejUhelOtoceni(double dx, double dy);

    // --- drawing a terrain edge --------------------------------------------------------------------
    void TvorbaUseckyZacala(double aStartX, double aStartY);
    void TvorbaUseckyProbiha(double ax, double ay);
    void TvorbaUseckyZobraz(tPlatno *kde) const;
    // The feedback of the drag in progress (only the terrain edge draws any).
    void Zobraz(tPlatno *kde) const;

    // --- common ------------------------------------------------------------------------------------
    // At the first movement: the selected elements learn that a change begins (a vertex drag
    // tells only its own element, through the vertex operations).
    void ZacalMenit();
    // Tells the selected elements the change is done; the operation then ends, the drag's undo
    // step is completed, the project is marked modified and every window redraws its
    // selection, also when a notification fails.
    void DokoncilZmenu(tTypZmeny zmena);
    // Opens the drag's undo step in the window: copies of the selection, or of the one
    // element whose vertex is dragged. A step still open from before is cancelled first.
    void OtevriUpravu(tProjekt &projekt, IFormularOkna *okno, tObjektHT *prvek = nullptr);
    // The project goes away: a step of it still open is forgotten without being touched.
    void ProjektKonci(const tProjekt *projekt);

    double StartX() const { return fStartX; }
    double StartY() const { return fStartY; }
    double LastX() const { return fLastX; }
    double LastY() const { return fLastY; }
    double LastU() const { return fLastU; }

    double fStartX = 0, fStartY = 0, fStartU = 0;
    double fLastX = 0, fLastY = 0, fLastU = 0;
    bool Pohnul = false;          // the mouse moved since the press (kept by the plan window)
    tTypTazeni Tahne = taNic;
    double AktX = 0, AktY = 0;    // current mouse position (kept by the plan window)
    TShiftState MinulyShift = 0;  // key and button state at the previous event
    tOkno *Zdroj = nullptr;       // where the drag is shown
    tOkno *Cil = nullptr;         // whose project it changes
    tObjektHT *Prvek = nullptr;   // the element whose vertex is dragged
    int32_t PrvekCara = -1;
    int32_t PrvekBod = -1;
    tVrchol PrvekBod_old;         // the vertex as it was when the drag began
    // The undo step from the press (or the first movement) to the release; one left open
    // when the drag is dropped puts the elements back.
    std::unique_ptr<tTransakceUpravy> Uprava;

private:
    bool MaBod() const;
    void PrekresliZdroj(tCastiObrazu cast) const;
};

// The one drag state of the process; it exists before the first window and lives to the end.
tTazeni &TazeniGlobal();
