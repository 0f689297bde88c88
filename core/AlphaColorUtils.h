#pragma once
// Helpers for 32-bit colours with alpha: mixing two colours and premultiplying pixels.
#include <cstdint>

#include "core/Barva.h"

namespace AlphaColorUtils {

// Each of the four bytes becomes round(a x (1 - t) + b x t).
TAlphaColor MixAlphaColors(TAlphaColor a, TAlphaColor b, float t);
// Multiplies bytes 0 to 2 of each pixel by its byte 3 (alpha), in place.
void PremultiplyAlpha(uint32_t *pixels, int64_t count);

} // namespace AlphaColorUtils
