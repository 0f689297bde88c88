// Surfaces laid onto the terrain of a 3D picture: the outline is intersected with each
// terrain triangle and the piece inside it takes the triangle's plane.
#include <algorithm>
#include <utility>

#include "canvas/DynAxy.h"
#include "canvas/gl/D3.h"
#include "project/Scena3D.h"

namespace {

Scena3D::tPlochaNaTerenu &PlochaNaTerenuHook() {
    static Scena3D::tPlochaNaTerenu f;
    return f;
}

// Twice the signed area of the ring in the OpenGL ground plane (x, -z): positive when it runs
// counter-clockwise seen from above.
double OrientaceObrysu(const tmglDynAxyz_D &o) {
    double s = 0;
    const int n = o.PocetBodu();
    for (int i = 0; i < n; ++i) {
        const tmglBod3D &a = o[i], &b = o[(i + 1) % n];
        s += a.x * -b.z - b.x * -a.z;
    }
    return s;
}

} // namespace

namespace Scena3D {

tPlochaNaTerenu NastavPlochuNaTerenu(tPlochaNaTerenu f) { return std::exchange(PlochaNaTerenuHook(), std::move(f)); }

void PlochaNaTerenu(tPlatno *Kde, const tmglDynAxyz_D &obrys, double vyska) {
    if (obrys.PocetBodu() < 3) return;
    if (PlochaNaTerenuHook()) {
        PlochaNaTerenuHook()(Kde, obrys, vyska);
        return;
    }
    const tTerenD3 *t = D3::AktTeren(Kde);
    if (!t) return;
    const double smysl = OrientaceObrysu(obrys);
    if (smysl == 0) return;
    // Only the triangles under the outline's box can carry a piece of it: the others are not
    // handed to the tessellator at all.
    double minX = obrys[0].x, maxX = minX, minY = -obrys[0].z, maxY = minY;
    for (int i = 1; i < obrys.PocetBodu(); ++i) {
        minX = std::min(minX, obrys[i].x);
        maxX = std::max(maxX, obrys[i].x);
        minY = std::min(minY, -obrys[i].z);
        maxY = std::max(maxY, -obrys[i].z);
    }
    const float nahoru[3] = {0, 1, 0};
    // The intersection keeps only what both rings cover with the same sense, so each triangle
    // is handed over running the way the outline runs.
    for (int i = 0; i < t->PocetTrojuhelniku(); ++i) {
        const tTrojuhelnikD3 &tr = t->Trojuhelnik(i);
        const double(&b)[3][3] = tr.BodyCache;
        if (std::max({b[0][0], b[1][0], b[2][0]}) < minX || std::min({b[0][0], b[1][0], b[2][0]}) > maxX ||
            std::max({b[0][1], b[1][1], b[2][1]}) < minY || std::min({b[0][1], b[1][1], b[2][1]}) > maxY)
            continue;
        double rohy[3][3];
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j) rohy[k][j] = tr.BodyCache[k][j];
        // The triangle is built from its last corner to its first (plan y as -z).
        const double a = (rohy[1][0] - rohy[2][0]) * (rohy[0][1] - rohy[2][1]) -
                         (rohy[0][0] - rohy[2][0]) * (rohy[1][1] - rohy[2][1]);
        if (a == 0) continue;
        if ((a > 0) != (smysl > 0))
            for (int j = 0; j < 3; ++j) std::swap(rohy[0][j], rohy[2][j]);
        D3::VykresliPrunikSTrojuhelnikem(Kde, obrys, nahoru, rohy, tr.Rovina, vyska, {});
    }
}

} // namespace Scena3D
