#pragma once
// Small helpers that the texts, north arrows, scale bars and dimensions share.
#include <QString>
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
// Bounds of how wide a text can be, in font sizes, without laying it out: boxes are prepared
// for every element of a plan before its first paint, and shaping all their texts would cost
// what culling saves. Latin letters up to the extended A block (all of Czech), digits and
// punctuation take at most 1.2 font sizes in ordinary fonts, bold and italic too; anything
// else is given 4 (wide East Asian characters take one, the widest ligatures and dashes three).
inline double SirkaCislic(qsizetype znaku) { return 1.2 * double(znaku); }
inline double SirkaTextu(const QString &text) {
    double s = 0;
    for (QChar z : text) s += z.unicode() < 0x180 ? 1.2 : 4.0;
    return s;
}
// How far a one-line text of that width (in font sizes) can reach from its anchor in any
// direction: two more font sizes hold the line's height and a slanted glyph's overhang.
inline double DosahTextu(double sirka, double velikost) { return (sirka + 2.0) * std::abs(velikost); }
// A box kept in floats far from the origin may round inwards by half a float's step; this
// widens it by a step at its largest coordinate.
template <class tBox> inline void RozsirOZaokrouhleni(tBox &b) {
    const float m = std::max(std::max(std::abs(b.x1), std::abs(b.x2)), std::max(std::abs(b.y1), std::abs(b.y2)));
    b.Enlarge(m * 2.5e-7f);
}
} // namespace Anotace
