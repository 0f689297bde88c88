#pragma once
// Surfaces of the landscape elements in the 3D views: outlines laid onto the terrain or
// filled flat, raised layers with their sides, and the texture planes they run along. Paths,
// streams, junctions, paved areas, ponds, trellises, plot boundaries and flower beds draw
// through these.
#include <vector>

#include "core/SpolecneTypy.h"

class tPlatno;
class tmglDynAxyz_D;

namespace Plochy3D {

// Whether the context draws the surface pass (povrch) or the 3D and shadow passes.
bool VPruchodu(const tPlatno *kde, bool povrch);
// Plan points as a ring of OpenGL points at height h (plan y as -z).
void Prstenec(const std::vector<tBod> &body, double h, tmglDynAxyz_D &o);
// The ring's area: laid onto the context's terrain raised by vyska, or without a terrain
// filled flat at height vyska, facing up.
void PlochaNaTerenuNeboRovna(tPlatno *kde, const tmglDynAxyz_D &obrys, double vyska);
// A layer of thickness t standing on the ground (base lifted by zaklad): its top face as
// above at zaklad + t and, for a thickness other than 0, its sides from the ground (the
// terrain, or 0) up to the top, with vertical texture planes along them.
void VrstvaNaTerenu(tPlatno *kde, const tmglDynAxyz_D &obrys, double zaklad, double t);
// A horizontal texture plane whose s runs along (dx, dy) and whose origin is the plan point
// (ox, oy), so a texture stays with its element when it moves.
void TexturaVodorovne(double dx, double dy, double ox, double oy);

} // namespace Plochy3D
