#pragma once
// Surfaces of the landscape elements in the 3D views: outlines laid onto the terrain or
// filled flat, raised layers with their sides, and the texture planes they run along. Paths,
// streams, junctions, paved areas, ponds, trellises, plot boundaries and flower beds draw
// through these.
#include <GL/gl.h>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"

#include "core/SpolecneTypy.h"

class tObjektHT;
class tProjekt;
class tTerenD3;
class tmglDynAxyz_D;

namespace Plochy3D {

// Whether the context draws the surface pass (povrch) or the 3D and shadow passes.
bool VPruchodu(const tPlatno *kde, bool povrch);
// Plan points as a ring of OpenGL points at height h (plan y as -z).
void Prstenec(const std::vector<tBod> &body, double h, tmglDynAxyz_D &o);
// The ring's area: laid onto the context's terrain raised by vyska, or without a terrain
// filled flat at height vyska, facing up.
void PlochaNaTerenuNeboRovna(tPlatno *kde, const tmglDynAxyz_D &obrys, double vyska);
// A layer of thickness t standing on the ground (base lifted by zaklad): its top face as
// above at zaklad + t and, for a thickness other than 0, its sides from the ground (the
// terrain, or 0) up to the top, with vertical texture planes along them.
void VrstvaNaTerenu(tPlatno *kde, const tmglDynAxyz_D &obrys, double zaklad, double t);
// A horizontal texture plane whose s runs along (dx, dy) and whose origin is the plan point
// (ox, oy), so a texture stays with its element when it moves.
void TexturaVodorovne(double dx, double dy, double ox, double oy);


// The terrain height at a plan point from the 3D terrain's triangles; false outside them.
// With napoveda the triangle it names is tried first and the one found is written back: an
// element drawn frame after frame at one place finds its triangle at once.
bool VyskaTerenu(const tTerenD3 &teren, double x, double y, double &z, int32_t *napoveda = nullptr);
// The same as VyskaZeme, trying the hinted triangle first.
double VyskaZeme(const tTerenD3 *teren, double x, double y, bool *naTerenu, int32_t *napoveda);
// The ground under a plan point: the terrain's height where its triangles cover the point,
// the ground plane's 0 elsewhere and without a terrain, so that an element beside the
// terrain stands on the plain ground instead of vanishing. naTerenu tells which it was.
double VyskaZeme(const tTerenD3 *teren, double x, double y, bool *naTerenu = nullptr);
// Whether every point is finite.
bool JeKonecne(const std::vector<tBod> &body);
// One vertical quadrilateral from the ground at a and b up by the given heights.
void Stena(const tPlatno *kde, double ax, double ay, double za, double bx, double by, double zb, double nad);
// The element's own project, or the context's for an element that belongs to none.
const tProjekt *ProjektPrvku(const tObjektHT &o, const tPlatno *kde);
// A line (plan points) laid on the ground: without a terrain one line at the given height;
// with one, cut at the terrain's triangles, each piece lifted 1 cm above them, and beside the
// terrain at the given height above the plain ground.
void CaraNaTerenu(tPlatno *kde, const std::vector<tBod> &body, bool uzavrena, double vyska);

// Surfaces seen from above and below alike: no face is culled and both sides are lit as
// their upper side, whichever way the tessellation turned the triangles. The wire outlines
// keep their own culling.
struct tOboustrannePlochy {
    explicit tOboustrannePlochy(const tPlatno *kde) {
        glPushAttrib(GL_POLYGON_BIT | GL_LIGHTING_BIT);
        if (!(kde && kde->Dratene3D_obrysy)) glDisable(GL_CULL_FACE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    }
    ~tOboustrannePlochy() { glPopAttrib(); }
    tOboustrannePlochy(const tOboustrannePlochy &) = delete;
    tOboustrannePlochy &operator=(const tOboustrannePlochy &) = delete;
};

// Texturing ends with the element, also when its drawing fails.
struct tKonecTextur {
    tKonecTextur() = default;
    ~tKonecTextur() {
        D3::ZapniTextury(false);
        glDisable(GL_ALPHA_TEST);
    }
    tKonecTextur(const tKonecTextur &) = delete;
    tKonecTextur &operator=(const tKonecTextur &) = delete;
};

} // namespace Plochy3D
