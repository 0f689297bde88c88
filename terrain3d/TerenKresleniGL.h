#pragma once
// Drawing a terrain in the 3D views: the scene's terrain pass and the one-dimensional colour
// scale the terrain's faces are textured by.
#include <array>

#include "core/Barva.h"

class QObject;
class tObjektHT;
class tPlatno;

namespace TerenKresleniGL {

// Uploads a 256-entry colour scale (byte 0 red) as the current 1D texture, as the context's
// colour mode asks: none in the white mode (the faces keep their plain colour), grey in the
// grey mode, else the colours; through the hand-made colour transfer when the driver's is off.
void NahrajTexturu(const tPlatno *Kde, const std::array<TColor, 256> &textura);

// The scene's terrain pass: prepares the terrain's colour scale, neighbours and sorted
// triangles, draws it with 3D bodies asked for and answers whether the drawing's elements
// are shown over it. ExKresleniPreruseno passes on when input stops it.
bool KresliVeScene(tPlatno *Kde, tObjektHT *teren, QObject *preruseni, bool &prerusil);

} // namespace TerenKresleniGL
