#pragma once
// The box of what an element draws in the plan, for the kinds whose drawing reaches beyond
// their vertices (a band's width, symbols beside a line, a stair's rails): "show selected", a
// selecting rectangle and the alignments need all of it, not only the line the user drew.
#include <memory>

struct tObalka;
class tObjektHT;
class tPlatno;
class tProjekt;
class tUniCanvas;

namespace ObalkaKresby {

// Sets a canvas up to draw in plan coordinates with nothing outside the visible limits
// skipped, and gives it the drawing target. The box of what an element draws and the hit
// test of a selecting rectangle both draw through this one setup, so they cannot disagree.
void NastavPlatnoVPlanu(tPlatno &platno, const tProjekt *projekt, std::unique_ptr<tUniCanvas> canvas);

// Draws the element unselected at its own place onto a canvas that only measures and widens
// the box by every line, outline and point drawn; with sTexty also by the lines of its texts as
// the program's fonts lay them out (pictures are not measured). False when nothing was drawn;
// the box is then left as it was.
bool RozsirOKresbu(tObjektHT &prvek, tObalka &obalka, bool sTexty = false);

} // namespace ObalkaKresby
