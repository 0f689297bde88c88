#pragma once
// Hatching over several closed rings at once (outlines with holes and islands).
#include <utility>
#include <vector>

#include "canvas/Grafika.h"

namespace Grafika {
// As SrafujPolygon, with the rings counted even-odd: a ring inside another is a hole, a ring
// inside a hole an island.
void SrafujPolygony(tPlatno *kde, const std::vector<std::pair<const tBod *, int>> &kruhy, double pocatekX,
                    double pocatekY, double posunX, double rozestup, const tUsekSrafy &usek, tSrafovaciData *data);
} // namespace Grafika
