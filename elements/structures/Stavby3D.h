#pragma once
// The 3D model of a structure over a free ground outline: walls with the openings of their
// windows and doors, posts, and a flat, hipped or overhanging hipped roof or a rim ring
// around a lowered surface (the basin of a fountain, the sand of a sandpit). Buildings,
// gazebos, pergolas, fountains and sandpits are all made by it.
#include <cstdint>
#include <vector>

#include "core/SpolecneTypy.h"

class tPlatno;
class tMaterial;
class tObjektyNaZdi;
struct tLomenaCara;

namespace Stavby3D {

// Which parts are made.
enum : uint8_t {
    kcStrecha = 0x01,
    kcSteny = 0x02,
    kcSloupky = 0x04,
    kcPrstenecVzdy = 0x08,  // the horizontal ring in every view, not only in perspective
    kcPas = 0x10,           // the band along the inner outline
};

// Roof kinds.
enum : uint8_t { ksRovna = 0, ksValbova = 1, ksValbovaSPresahem = 2, ksPrstenec = 3 };

struct tParametryModelu {
    double X = 0, Y = 0;       // the element's plan position: terrain queries add it to the outline
    double VyskaOkapu = 0;     // top of the posts and base of the roof
    double VyskaSten = 0;      // top of the walls (and of a ring of kind ksPrstenec)
    uint8_t Casti = 0;
    uint8_t TypStrechy = ksRovna;
    double Presah = 0;         // overhang of ksValbovaSPresahem
    double Tloustka = 0;       // roof thickness of ksValbovaSPresahem; not above 0 is 0
    double SklonNeboSirka = 0; // slope in degrees, or the ring width of ksPrstenec
    double PrumerSloupku = 0;
    bool ObeStranySten = false, ObeStranyStrechy = false;
    const tMaterial *Steny = nullptr, *VnitrniPas = nullptr, *Sloupky = nullptr, *Strecha = nullptr,
                    *Prstenec = nullptr;
    const tObjektyNaZdi *Objekty = nullptr;
    double ZakladniVyska = 0;  // the relative base height with a terrain, else 0
    double PosunSvisle = 0;    // lifts the whole model
};

// A point of the walked outline (plan coordinates about the element's position, turned by
// its angle) with the vertex index its segment started at.
struct tBodObrysu {
    double x = 0, y = 0;
    int32_t poradi = -1;
};

// The outline as the model walks it: curves flattened finely, a closing repeat of the first
// point dropped. Corner vertices keep their own index as the order number.
std::vector<tBodObrysu> ObrysModelu(const tLomenaCara &cara, double uhel);

// Whether the wall from point a to point b of the walked outline is the whole straight side
// a.poradi of the line (vertices a.poradi and the next), so that its objects may cut it.
bool JeCelaStrana(const tLomenaCara &cara, const tBodObrysu &a, const tBodObrysu &b);

// Builds the model on the current OpenGL context; the caller has moved to the element's
// position. Fewer than 3 vertices or 2 walked points draw nothing. The model matrix and the
// texture state are restored, also when the drawing fails.
void VytvorModelZdiAStrechy_GL(tPlatno *kde, const tLomenaCara &cara, double uhel, const tParametryModelu &p);

} // namespace Stavby3D
