#pragma once
// Small helpers that the texts, north arrows, scale bars and dimensions share.
#include <algorithm>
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
// How far a one-line text of that many characters at that font size can reach from its
// anchor in any direction, without laying it out: boxes are prepared for every element of a
// plan before its first paint, and shaping all their texts would cost what culling saves.
// Two font sizes per UTF-16 unit holds the widest glyphs of ordinary fonts (wide East Asian
// characters take one), and the two more hold the line's height and a slanted glyph's overhang.
// A box kept in floats far from the origin may round inwards by half a float's step; this
// widens it by a step at its largest coordinate.
template <class tBox> inline void RozsirOZaokrouhleni(tBox &b) {
    const float m = std::max(std::max(std::abs(b.x1), std::abs(b.x2)), std::max(std::abs(b.y1), std::abs(b.y2)));
    b.Enlarge(m * 2.5e-7f);
}
inline double DosahTextu(qsizetype znaku, double velikost) {
    return (2.0 * double(znaku) + 2.0) * std::abs(velikost);
}
} // namespace Anotace
