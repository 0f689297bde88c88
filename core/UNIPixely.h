#pragma once
// Pixel row converters for texture uploads (grey, grey with alpha, other channel layouts,
// optionally with a linear colour transfer done by hand where the OpenGL driver's own
// pixel transfer is wrong) and arithmetic on single 32-bit colours.
//
// The converters do not know which colour each of bytes 0 to 2 holds; the grey weights
// apply by position: (77 x byte 0 + 150 x byte 1 + 29 x byte 2) >> 8, the usual luminance
// for pixels stored red first. The transfer of a channel value c is
// bias + ((scale x c) >> 8), kept to its low 8 bits. Each converter processes n pixels
// from zdroj into cil and returns the position just after the last source pixel.
#include <cstdint>

#include "core/Barva.h"

namespace UNI {

const uint8_t *RgbaNaSedaAlfa(const uint8_t *zdroj, int32_t n, uint8_t *cil);
const uint8_t *RgbaNaSeda(const uint8_t *zdroj, int32_t n, uint8_t *cil);
const uint8_t *RgbNaSeda(const uint8_t *zdroj, int32_t n, uint8_t *cil);

const uint8_t *RgbaColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil);
const uint8_t *RgbaNaRgbColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil);
const uint8_t *RgbColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil);

// bias + the grey of the three scaled channels ((scale x c) >> 8 each, the scale taken
// as 16 bits), kept to 8 bits.
const uint8_t *RgbaNaSedaAlfaColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale,
                                            uint8_t *cil);
const uint8_t *RgbaNaSedaColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil);
const uint8_t *RgbNaSedaColorBiasScale(const uint8_t *zdroj, int32_t n, uint8_t bias, int32_t scale, uint8_t *cil);

// A BGRA colour in grey: bytes 0 to 2 all become (77 R + 150 G + 29 B) >> 8, alpha kept.
TAlphaColor BarvaNaSedou(TAlphaColor barva);
// Bytes 0 and 2 exchanged, bytes 1 and 3 kept (a colour value and BGRA order swapped).
inline uint32_t ProhodRB(uint32_t hodnota) { return Barva::ProhodRBSAlfou(hodnota); }
// For p from 0 to 99 the three colour bytes scaled to p per cent (truncated) and byte 3
// cleared; any other p returns the colour unchanged.
TColor ZtmavBarvu(TColor barva, int32_t p);
// Tints by brightness: with L = 30 R + 59 G + 11 B of jas (a colour value, byte 0 red;
// 0..25500), each colour byte is tmava + (svetla - tmava) x L / 25500, rounded to the
// nearest; byte 3 is 0. svetla is the colour at full brightness, tmava at zero.
TColor ObarviPodleJasu(TColor svetla, TColor tmava, TColor jas);

} // namespace UNI
