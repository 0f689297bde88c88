// Draping an area onto the terrain: one tessellation per terrain triangle that the area's box
// reaches, filling only where the area and the triangle overlap.
#include "canvas/gl/D3Teren.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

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
// The cell of coordinate v in a row of n cells of size krok from v0, clamped to the row. Equal
// coordinates land in equal cells and a larger one never in an earlier cell, so boxes that
// reach each other share a cell.
int BunkaMrizkyD3(double v, double v0, double krok, int n) {
    const double b = std::floor((v - v0) / krok);
    if (!(b > 0)) return 0;
    if (b >= n - 1) return n - 1;
    return int(b);
}

void BoxTrojuhelnikuD3(const tTrojuhelnikD3 &t, double &x1, double &y1, double &x2, double &y2) {
    x1 = std::min({t.BodyCache[0][0], t.BodyCache[1][0], t.BodyCache[2][0]});
    x2 = std::max({t.BodyCache[0][0], t.BodyCache[1][0], t.BodyCache[2][0]});
    y1 = std::min({t.BodyCache[0][1], t.BodyCache[1][1], t.BodyCache[2][1]});
    y2 = std::max({t.BodyCache[0][1], t.BodyCache[1][1], t.BodyCache[2][1]});
}

// A triangle's box may fill at most this many cells; larger ones are tested by every search.
constexpr int64_t kNejviceBunekTrojuhelnikuD3 = 64;
} // namespace

bool TrojuhelnikZasahujeD3(const tTrojuhelnikD3 &t, double x1, double y1, double x2, double y2) {
    double tx1, ty1, tx2, ty2;
    BoxTrojuhelnikuD3(t, tx1, ty1, tx2, ty2);
    return !(tx1 > x2 || x1 > tx2 || ty1 > y2 || y1 > ty2);
}

void tTerenD3::TrojuhelnikyVObdelniku(double x1, double y1, double x2, double y2, std::vector<int> &kam) const {
    kam.clear();
    const int n = PocetTrojuhelniku();
    for (int i = 0; i < n; ++i)
        if (TrojuhelnikZasahujeD3(Trojuhelnik(i), x1, y1, x2, y2)) kam.push_back(i);
}

void tMrizkaTrojuhelnikuD3::Postav(const tTerenD3 &teren) {
    fPocet = teren.PocetTrojuhelniku();
    fZacatky.clear();
    fPolozky.clear();
    fVzdy.clear();
    fNx = fNy = 0;
    // The box of every finite triangle box.
    std::vector<std::array<double, 4>> boxy(static_cast<size_t>(fPocet));
    bool prvni = true;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    for (int i = 0; i < fPocet; ++i) {
        auto &b = boxy[size_t(i)];
        BoxTrojuhelnikuD3(teren.Trojuhelnik(i), b[0], b[1], b[2], b[3]);
        if (!std::isfinite(b[0]) || !std::isfinite(b[1]) || !std::isfinite(b[2]) || !std::isfinite(b[3])) continue;
        if (prvni) {
            X1 = b[0], Y1 = b[1], X2 = b[2], Y2 = b[3];
            prvni = false;
        } else {
            X1 = std::min(X1, b[0]), Y1 = std::min(Y1, b[1]), X2 = std::max(X2, b[2]), Y2 = std::max(Y2, b[3]);
        }
    }
    // About one cell per triangle, square where the extent allows.
    const double w = X2 - X1, h = Y2 - Y1;
    double krok = std::sqrt(std::max(w, 1e-9) * std::max(h, 1e-9) / std::max(fPocet, 1));
    if (!(krok > 0) || !std::isfinite(krok)) krok = 1;
    fNx = int(std::clamp(std::ceil(w / krok), 1.0, 1024.0));
    fNy = int(std::clamp(std::ceil(h / krok), 1.0, 1024.0));
    fX = X1;
    fY = Y1;
    fKrokX = w > 0 && std::isfinite(w) ? w / fNx : 1;
    fKrokY = h > 0 && std::isfinite(h) ? h / fNy : 1;
    // Two passes: the counts per cell, then the lists in ascending triangle order.
    std::vector<std::array<int, 4>> bunky(static_cast<size_t>(fPocet));
    std::vector<int> pocty(size_t(fNx) * size_t(fNy) + 1, 0);
    for (int i = 0; i < fPocet; ++i) {
        const auto &b = boxy[size_t(i)];
        auto &c = bunky[size_t(i)];
        if (!std::isfinite(b[0]) || !std::isfinite(b[1]) || !std::isfinite(b[2]) || !std::isfinite(b[3])) {
            c = {-1, -1, -1, -1};
            fVzdy.push_back(i);
            continue;
        }
        c = {BunkaMrizkyD3(b[0], fX, fKrokX, fNx), BunkaMrizkyD3(b[1], fY, fKrokY, fNy),
             BunkaMrizkyD3(b[2], fX, fKrokX, fNx), BunkaMrizkyD3(b[3], fY, fKrokY, fNy)};
        if (int64_t(c[2] - c[0] + 1) * (c[3] - c[1] + 1) > kNejviceBunekTrojuhelnikuD3) {
            c = {-1, -1, -1, -1};
            fVzdy.push_back(i);
            continue;
        }
        for (int y = c[1]; y <= c[3]; ++y)
            for (int x = c[0]; x <= c[2]; ++x) ++pocty[size_t(y) * size_t(fNx) + size_t(x) + 1];
    }
    for (size_t k = 1; k < pocty.size(); ++k) pocty[k] += pocty[k - 1];
    fZacatky = pocty;
    fPolozky.resize(size_t(pocty.back()));
    for (int i = 0; i < fPocet; ++i) {
        const auto &c = bunky[size_t(i)];
        if (c[0] < 0) continue;
        for (int y = c[1]; y <= c[3]; ++y)
            for (int x = c[0]; x <= c[2]; ++x) fPolozky[size_t(pocty[size_t(y) * size_t(fNx) + size_t(x)]++)] = i;
    }
}

void tMrizkaTrojuhelnikuD3::Najdi(const tTerenD3 &teren, double x1, double y1, double x2, double y2,
                                  std::vector<int> &kam) const {
    kam.clear();
    // A box with a NaN side: every triangle, as the plain test answers.
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2) || fPocet != teren.PocetTrojuhelniku() ||
        fNx == 0) {
        teren.tTerenD3::TrojuhelnikyVObdelniku(x1, y1, x2, y2, kam);
        return;
    }
    kam = fVzdy;
    // An inverted box still reaches the triangles whose boxes span it from x2 to x1.
    const int cx1 = BunkaMrizkyD3(std::min(x1, x2), fX, fKrokX, fNx), cx2 = BunkaMrizkyD3(std::max(x1, x2), fX, fKrokX, fNx);
    const int cy1 = BunkaMrizkyD3(std::min(y1, y2), fY, fKrokY, fNy), cy2 = BunkaMrizkyD3(std::max(y1, y2), fY, fKrokY, fNy);
    for (int y = cy1; y <= cy2; ++y)
        for (int x = cx1; x <= cx2; ++x) {
            const size_t c = size_t(y) * size_t(fNx) + size_t(x);
            kam.insert(kam.end(), fPolozky.begin() + fZacatky[c], fPolozky.begin() + fZacatky[c + 1]);
        }
    std::sort(kam.begin(), kam.end());
    kam.erase(std::unique(kam.begin(), kam.end()), kam.end());
    kam.erase(std::remove_if(kam.begin(), kam.end(),
                             [&](int i) { return !TrojuhelnikZasahujeD3(teren.Trojuhelnik(i), x1, y1, x2, y2); }),
              kam.end());
}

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
    // Only the triangles under the area's box, in the order of the list as before: where
    // pieces meet at a shared edge, the one drawn first keeps the pixels.
    std::vector<int> pod;
    teren.TrojuhelnikyVObdelniku(x1, y1, x2, y2, pod);
    for (int i : pod) {
        const tTrojuhelnikD3 &t = teren.Trojuhelnik(i);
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

void PridejPlochuMimoTeren_GL(const tPlatno *Kde, const tTerenD3 &teren, const tmglDynAxyz_D &Co, double PosunY,
                              const std::vector<const tmglDynAxyz_D *> &Otvory) {
    if (Co.PocetBodu() < 3 || !std::isfinite(PosunY) || !(OrientaceObrysuD3(Co) < 0)) return;
    const tDoubleRect r = Co.DejObalkuXZ();
    std::vector<int> pod;
    teren.TrojuhelnikyVObdelniku(r.Left, -r.Bottom, r.Right, -r.Top, pod);
    // The contour goes in twice and every covering triangle once the other way round: under
    // the rule "winding of at least two either way" the area is left where no triangle lies
    // (2), and the triangles' pieces (1 inside the area, -1 beside it) are not.
    tmglDynAxyz_D rovny;
    rovny.NegovatY = false;
    for (int i = 0; i < Co.PocetBodu(); ++i) rovny.PridejBod({Co[i].x, PosunY, Co[i].z});
    std::vector<tmglDynAxyz_D> trojuhelniky(pod.size());
    std::vector<const tmglDynAxyz_D *> dalsi{&rovny};
    // A hole runs against the contour: once round it leaves 1 there, which is not filled.
    std::vector<tmglDynAxyz_D> diry(Otvory.size());
    for (size_t k = 0; k < Otvory.size(); ++k) {
        if (!Otvory[k] || Otvory[k]->PocetBodu() < 3) continue;
        diry[k].NegovatY = false;
        for (int i = 0; i < Otvory[k]->PocetBodu(); ++i) diry[k].PridejBod({(*Otvory[k])[i].x, PosunY, (*Otvory[k])[i].z});
        dalsi.push_back(&diry[k]);
    }
    for (size_t k = 0; k < pod.size(); ++k) {
        const auto &b = teren.Trojuhelnik(pod[k]).BodyCache;
        const double smysl = (b[1][0] - b[2][0]) * (b[0][1] - b[2][1]) - (b[0][0] - b[2][0]) * (b[1][1] - b[2][1]);
        if (!(smysl != 0)) continue;
        tmglDynAxyz_D &t = trojuhelniky[k];
        t.NegovatY = false;
        // Each triangle goes round against the contour.
        for (int j = 0; j < 3; ++j) {
            const int z = smysl > 0 ? 2 - j : j;
            t.PridejBod({b[z][0], PosunY, -b[z][1]});
        }
        dalsi.push_back(&t);
    }
    const float normala[3] = {0, 1, 0};
    VyplnPolygonGlu(Kde, rovny, normala, dalsi, true, nullptr, nullptr, nullptr);
}

bool PridejPlochuNaTeren_GL_2(const tPlatno *Kde, const tTerenD3 &teren, const tBod3D *Co, int PocetBodu,
                              const std::vector<const tmglDynAxyz_D *> &Otvory, double PosunY) {
    if (!Co || PocetBodu < 3) return false;
    tmglDynAxyz_D obrys;
    obrys.PridejBody(PocetBodu, Co);
    return PridejPlochuNaTeren_GL(Kde, teren, obrys, Otvory, PosunY);
}

} // namespace D3
