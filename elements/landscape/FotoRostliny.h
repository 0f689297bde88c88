#pragma once
// The photos of a plant element's species ("Fotografie rostlin"): the photo strip that the
// databank's windows register, shown for the plant the element carries.
class tObjektHT;
class tProjekt;

namespace FotoRostliny {
// Shows the strip of the element's plant (a databank plant or one of the project's own);
// false when the element carries no plant, so that the caller may offer its own photos.
bool UkazObrazky(const tProjekt *projekt, tObjektHT *prvek);
} // namespace FotoRostliny
