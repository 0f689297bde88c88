#pragma once
// Small helpers that the texts, north arrows, scale bars and dimensions share.
#include <cmath>
#include <cstdint>

#include "core/SpolecneTypy.h"
#include "core/Stream.h"

namespace Anotace {
// The point (x, y) turned about the origin by uhel radians.
inline tBod Otoc(double x, double y, double uhel) {
    const double c = std::cos(uhel), s = std::sin(uhel);
    return {x * c - y * s, x * s + y * c};
}
// A stored flag: one byte, anything but 0 is set.
inline bool Bajt(TStream &s) { return ReadValueStrict<uint8_t>(s) != 0; }
} // namespace Anotace
