#pragma once
// Identical crown symbols (kind, device size, pen, hatching, opacity) drawn once into a
// bounded cache of pictures and blitted from it. Only for a raster canvas: the hit test,
// printing and PDF keep getting geometry.
#include <cstddef>

class tPlatno;
class tObjektHT;
class tSrafovaniVPudoryseObj;

namespace CacheSymbolu {
// Draws the broadleaved (listnac) or conifer crown from the cache and answers true; false
// when the canvas or the symbol does not qualify (the caller draws it as geometry).
bool Nakresli(tPlatno *kde, tObjektHT *prvek, bool listnac, bool obrys, const tSrafovaniVPudoryseObj *srafovani,
              bool podrobne, double prumer, double x, double y);
// Switched on by default; tests and benchmarks compare both ways.
void Povolit(bool zapnout);
bool Povoleno();
void Vyprazdni();
size_t Pocet();
constexpr size_t kMaxPolozek = 512;
constexpr int kMaxVelikostPx = 400;
} // namespace CacheSymbolu
