#pragma once
// The start-up and shutdown of the plant drawings: crown shapes, the VD2 drawing folder and
// the new raster drawings, all from the textures folder.
#include <QString>

namespace KresbyRostlin {
// Loads "TVARY.DAT" and its shapes (problems are shown and cost only their shape).
void NactiTvaryKorun(const QString &slozkaTextur);
// Sets the folder of the VD2 drawings.
void NastavSlozkuVd2(const QString &slozkaTextur);
// Sets the base folder and the load size and defines the drawing numbers the program offers.
void DefinujNoveKresby(const QString &slozkaTextur, int velikostPx);
// Frees the shapes and both drawing caches.
void Uvolni();
} // namespace KresbyRostlin
