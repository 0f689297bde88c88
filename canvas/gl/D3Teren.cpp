// Draping an area onto the terrain: one tessellation per terrain triangle that the area's box
// reaches, filling only where the area and the triangle overlap.
#include "canvas/gl/D3Teren.h"

#include <algorithm>

#include "canvas/DynAxy.h"
#include "canvas/gl/D3.h"

namespace {
// Twice the signed area of the ring in the plan (OpenGL x, -z): positive when it runs
// counter-clockwise seen from above.
double OrientaceObrysuD3(const tmglDynAxyz_D &o) {
    double s = 0;
    const int n = o.PocetBodu();
    for (int i = 0; i < n; ++i) {
        const tmglBod3D &a = o[i], &b = o[(i + 1) % n];
        s += a.x * -b.z - b.x * -a.z;
    }
    return s;
}
} // namespace

namespace D3 {

bool PridejPlochuNaTeren_GL(const tPlatno *Kde, const tTerenD3 &teren, const tmglDynAxyz_D &Co,
                            const std::vector<const tmglDynAxyz_D *> &Otvory, double PosunY) {
    if (Co.PocetBodu() < 3) return false;
    // The tessellation keeps what the contour and the triangle cover in the same sense: a
    // contour the wrong way round covers nothing.
    if (!(OrientaceObrysuD3(Co) < 0)) return false;
    // The contour's box in plan: x as it is, plan y is minus the OpenGL z.
    const tDoubleRect r = Co.DejObalkuXZ();
    const double x1 = r.Left, x2 = r.Right, y1 = -r.Bottom, y2 = -r.Top;
    const float normala[3] = {0, 1, 0};
    const int n = teren.PocetTrojuhelniku();
    for (int i = 0; i < n; ++i) {
        const tTrojuhelnikD3 &t = teren.Trojuhelnik(i);
        const double tx1 = std::min({t.BodyCache[0][0], t.BodyCache[1][0], t.BodyCache[2][0]});
        const double tx2 = std::max({t.BodyCache[0][0], t.BodyCache[1][0], t.BodyCache[2][0]});
        const double ty1 = std::min({t.BodyCache[0][1], t.BodyCache[1][1], t.BodyCache[2][1]});
        const double ty2 = std::max({t.BodyCache[0][1], t.BodyCache[1][1], t.BodyCache[2][1]});
        // Touching boxes count: a piece along a shared edge must not be lost.
        if (tx1 > x2 || x1 > tx2 || ty1 > y2 || y1 > ty2) continue;
        // A triangle stored counter-clockwise is handed over the contour's way round.
        const double smysl = (t.BodyCache[1][0] - t.BodyCache[2][0]) * (t.BodyCache[0][1] - t.BodyCache[2][1]) -
                             (t.BodyCache[0][0] - t.BodyCache[2][0]) * (t.BodyCache[1][1] - t.BodyCache[2][1]);
        if (smysl == 0) continue;
        if (smysl < 0) {
            VykresliPrunikSTrojuhelnikem(Kde, Co, normala, t.BodyCache, t.Rovina, PosunY, Otvory);
        } else {
            const double obracene[3][3] = {{t.BodyCache[2][0], t.BodyCache[2][1], t.BodyCache[2][2]},
                                           {t.BodyCache[1][0], t.BodyCache[1][1], t.BodyCache[1][2]},
                                           {t.BodyCache[0][0], t.BodyCache[0][1], t.BodyCache[0][2]}};
            VykresliPrunikSTrojuhelnikem(Kde, Co, normala, obracene, t.Rovina, PosunY, Otvory);
        }
    }
    return false;
}

bool PridejPlochuNaTeren_GL_2(const tPlatno *Kde, const tTerenD3 &teren, const tBod3D *Co, int PocetBodu,
                              const std::vector<const tmglDynAxyz_D *> &Otvory, double PosunY) {
    if (!Co || PocetBodu < 3) return false;
    tmglDynAxyz_D obrys;
    obrys.PridejBody(PocetBodu, Co);
    return PridejPlochuNaTeren_GL(Kde, teren, obrys, Otvory, PosunY);
}

} // namespace D3
