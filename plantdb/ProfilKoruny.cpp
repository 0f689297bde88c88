/*
 * Turns a crown outline, given as widths and percent levels measured downwards, into a smooth
 * profile, and samples that profile at equal levels. SirkyPasuKoruny asks ProfilKoruny for a crown
 * of height 1 and interpolates between its points, so both share one scaling. At most five outline
 * points are used, whatever the stored count says.
 */
#include "plantdb/ProfilKoruny.h"

#include <algorithm>

namespace DrevinyDat {

int PrvniUrovenObrysu(const tTvar &tvar) { return tvar.Pocet < 1 ? 0 : tvar.y[0]; }

int PosledniUrovenObrysu(const tTvar &tvar) {
    const int n = std::min<int>(tvar.Pocet, 5);
    return n < 1 ? 100 : tvar.y[n - 1];
}

std::vector<tBodProfilu> ProfilKoruny(const tTvar &tvar, double H, double W, int kroky) {
    std::vector<tBodProfilu> vysledek{{0, H}};
    const int pocet = std::min<int>(tvar.Pocet, 5);
    if (pocet < 1) return vysledek;
    int xmax = 0;
    for (int k = 0; k < pocet; ++k) xmax = std::max<int>(xmax, tvar.x[k]);
    const int y1 = tvar.y[0];
    // Without width or height the outline has no crown to make: only the top point.
    if (xmax == 0 || y1 >= 100) return vysledek;
    // Widths scale so that the widest point gets W; levels scale so that the first sits at H and
    // 100 percent at zero. With y1 = 20, a point at level 60 lies at H - H * 40 / 80, half the
    // height.
    auto bod = [&](int k) {
        return tBodProfilu{W * tvar.x[k] / xmax, H - H * (tvar.y[k] - y1) / (100.0 - y1)};
    };
    const int kusu = std::max(1, kroky / pocet);
    tBodProfilu start = vysledek.front();
    for (int k = 0; k < pocet; ++k) {
        const tBodProfilu ridici = bod(k);
        tBodProfilu konec;
        // The outline points are control points and the pieces meet halfway between them, so
        // neighbouring pieces share a tangent and the profile has no corner there.
        if (k + 1 < pocet) {
            const tBodProfilu dalsi = bod(k + 1);
            konec = {(ridici.r + dalsi.r) / 2, (ridici.h + dalsi.h) / 2};
        } else {
            konec = {0, ridici.h};
        }
        for (int j = 1; j <= kusu; ++j) {
            const double t = double(j) / kusu, u = 1 - t;
            const tBodProfilu p{u * u * start.r + 2 * u * t * ridici.r + t * t * konec.r,
                                u * u * start.h + 2 * u * t * ridici.h + t * t * konec.h};
            const tBodProfilu &pred = vysledek.back();
            if (p.r == pred.r && p.h == pred.h) continue;
            vysledek.push_back(p);
        }
        start = konec;
    }
    return vysledek;
}

std::array<float, 122> SirkyPasuKoruny(const tTvar &tvar, double W) {
    std::array<float, 122> s;
    s.fill(float(W));
    const int yF = PrvniUrovenObrysu(tvar), yL = PosledniUrovenObrysu(tvar);
    // A crown whose last level is not below its first has no height to divide.
    if (yL <= yF || yF >= 100) return s;
    std::vector<tBodProfilu> body = ProfilKoruny(tvar, 1.0, W, 25);
    if (body.size() > 100) body.resize(100);
    const double q = double(yL - yF) / 120.0 / (100.0 - yF);
    size_t i = 0;
    for (int j = 1; j <= 120; ++j) {
        // Level 120 comes out at the last outline point's height. As b falls with j, the index i
        // need not be reset.
        const double b = 1 - j * q;
        while (i < body.size() && body[i].h > b) ++i;
        if (i >= body.size()) {
            s[size_t(j)] = float(W);
        } else if (i == 0) {
            s[size_t(j)] = float(body[0].r);
        } else {
            const tBodProfilu &a = body[i - 1], &c = body[i];
            const double d = a.h - c.h;
            s[size_t(j)] = float(d > 0 ? a.r + (c.r - a.r) * (a.h - b) / d : c.r);
        }
    }
    s[0] = s[1];
    s[121] = float(W);
    return s;
}

} // namespace DrevinyDat
