// Surfaces laid onto the terrain of a 3D picture: the outline goes round clockwise, as the
// terrain's draping takes it, and each piece of it lies on the plane of its triangle.
#include "canvas/DynAxy.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/D3Teren.h"
#include "project/Scena3D.h"

namespace Scena3D {

void PlochaNaTerenu(tPlatno *Kde, const tmglDynAxyz_D &obrys, double vyska) {
    const int n = obrys.PocetBodu();
    if (n < 3) return;
    const tTerenD3 *t = D3::AktTeren(Kde);
    if (!t) return;
    // Twice the signed area in the plan (x, -z): an element's outline may run either way.
    double smysl = 0;
    for (int i = 0; i < n; ++i) {
        const tmglBod3D &a = obrys[i], &b = obrys[(i + 1) % n];
        smysl += a.x * -b.z - b.x * -a.z;
    }
    if (smysl == 0) return;
    // The part beside the terrain lies flat on the plain ground.
    if (smysl < 0) {
        D3::PridejPlochuNaTeren_GL(Kde, *t, obrys, {}, vyska);
        D3::PridejPlochuMimoTeren_GL(Kde, *t, obrys, vyska);
        return;
    }
    tmglDynAxyz_D poSmeru;
    for (int i = n - 1; i >= 0; --i) poSmeru.PridejBod(obrys[i]);
    D3::PridejPlochuNaTeren_GL(Kde, *t, poSmeru, {}, vyska);
    D3::PridejPlochuMimoTeren_GL(Kde, *t, poSmeru, vyska);
}

} // namespace Scena3D
