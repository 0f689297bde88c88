#pragma once
// Samples of area hatchings: a hatching painted over the whole of a picture through the
// painter canvas, one pixel per drawing unit, with the colours a sample uses when the
// hatching has no own colour.
#include <QImage>

#include "core/Barva.h"

class tSrafovaniVPudoryseObj;
class tSrafovaniSeznam;

namespace UkazkaSrafovani {
// The colour of hatch lines and underlays without an own colour: RGB 50 50 50.
inline constexpr TColor kVychoziBarva = Barva::RGB(0x50, 0x50, 0x50);

// Paints the hatching over the picture (already filled with its background). barva and
// podlozeni stand in for the hatching's own colours where it has none.
void Nakresli(const tSrafovaniVPudoryseObj &srafovani, QImage &obraz, TColor barva, TColor podlozeni,
              const tSrafovaniSeznam &seznam);
void Nakresli(const tSrafovaniVPudoryseObj &srafovani, QImage &obraz, TColor barva, TColor podlozeni);
} // namespace UkazkaSrafovani
