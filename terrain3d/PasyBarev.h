#pragma once
// Editing the height colour bands of a terrain: the used bands, dragging an inner band,
// adding one between two others, deleting one and spreading them evenly. The band editor's
// window only turns mouse positions into indices and calls these.
#include "terrain3d/Teren.h"

namespace PasyBarev {

// The used bands: entries 0 and 1 always, then each further entry while its index is not 0.
int Pocet(const tBarvyListy &pasy);
// The nearest distance between neighbouring bands on the scale.
inline constexpr int kMezera = 5;
// Moves an inner band (not the first, not the last) to the index, clamped to 0..254 and to at
// least kMezera from both neighbours. False for the first, the last or a band not in use.
bool Posun(tBarvyListy &pasy, int pas, int index);
// Inserts a band at the index between the two neighbours that enclose it, clamped to kMezera
// from both, in the colour the scale has there. -1 when 8 bands are in use or the neighbours
// lie less than 11 apart; else the position of the new band.
int Pridej(tBarvyListy &pasy, int index);
// Removes an inner band; the later ones move up. False for the first or the last.
bool Smaz(tBarvyListy &pasy, int pas);
// Every inner band i at round(i * 254 / (n - 1)).
void RozmistiRovnomerne(tBarvyListy &pasy);
// The scale's colour at an index (the palette the bands give).
TColor BarvaNaIndexu(const tBarvyListy &pasy, int index);

} // namespace PasyBarev
