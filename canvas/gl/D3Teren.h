#pragma once
// Laying flat areas onto the triangulated terrain of a 3D view: paths, ponds, floors, pools,
// sandpits and the like call this with the terrain the drawing context shows
// (D3::AktTeren(Kde)); without a terrain they fill their outline flat themselves.
#include <vector>

class tPlatno;
class tTerenD3;
class tmglDynAxyz_D;
struct tBod3D;

namespace D3 {

// Drapes an area onto the terrain. Co is the outer contour as OpenGL points (x, height, -y;
// the heights are ignored) running clockwise in the plan; every hole in Otvory runs the other
// way. The area is cut into its pieces over the terrain's triangles and each piece lies on its
// triangle's plane, lifted by PosunY metres. The caller has set the colour or material; the
// normal is straight up. A contour of fewer than 3 points, one running counter-clockwise or
// one off the terrain draws nothing. Answers false, as the callers expect nothing of it.
bool PridejPlochuNaTeren_GL(const tPlatno *Kde, const tTerenD3 &teren, const tmglDynAxyz_D &Co,
                            const std::vector<const tmglDynAxyz_D *> &Otvory, double PosunY);

// The part of the same area (contour and holes as above) that no triangle of the terrain
// covers, flat at the height PosunY over the plain ground: an area beside the terrain stands
// there instead of vanishing.
void PridejPlochuMimoTeren_GL(const tPlatno *Kde, const tTerenD3 &teren, const tmglDynAxyz_D &Co, double PosunY,
                              const std::vector<const tmglDynAxyz_D *> &Otvory = {});

// The same for an outer contour of PocetBodu plan points (x, y, height).
bool PridejPlochuNaTeren_GL_2(const tPlatno *Kde, const tTerenD3 &teren, const tBod3D *Co, int PocetBodu,
                              const std::vector<const tmglDynAxyz_D *> &Otvory, double PosunY);

} // namespace D3
