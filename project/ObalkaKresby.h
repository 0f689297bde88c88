#pragma once
// The box of what an element draws in the plan, for the kinds whose drawing reaches beyond
// their vertices (a band's width, symbols beside a line, a stair's rails): "show selected", a
// selecting rectangle and the alignments need all of it, not only the line the user drew.
struct tObalka;
class tObjektHT;

namespace ObalkaKresby {

// Draws the element unselected at its own place onto a canvas that only measures and widens
// the box by every line, outline and point drawn (texts and pictures are not measured).
// False when nothing was drawn; the box is then left as it was.
bool RozsirOKresbu(tObjektHT &prvek, tObalka &obalka);

} // namespace ObalkaKresby
