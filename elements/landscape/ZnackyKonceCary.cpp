/*
 * Turns a mark kind and a size into a drawing at a line's tip, and into the length the line gives
 * up there. Drawing sets up a small frame at the tip, one axis running back along the line and one
 * across it, and places the corners of straight-edged marks in that frame, so they turn with the
 * line. The shortening can also be had without a canvas. Both ways hold the same lengths
 * separately, so a change to a mark's extent has to be made in both.
 */
#include "elements/landscape/ZnackyKonceCary.h"

#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"

namespace Prvky1 {

// Arrows reach their whole size back from the tip, while dots, squares and diamonds are centred on
// it and cover half: size 10 gives 10 or 5. Open arrows, ticks and the kinds whose line runs
// through give 0.
double DejZkraceniCaryZnackou(uint8_t druh, double velikost) {
    if (!std::isfinite(velikost) || velikost <= 0) return 0;
    switch (druh & 0x7F) {
    case skSipkaUzkaPlna:
    case skSipkaUzkaPrazdna:
    case skSipkaStredniPlna:
    case skSipkaStredniPrazdna:
        return velikost;
    case skTeckaPlna:
    case skTeckaPrazdna:
    case skCtverecPlny:
    case skCtverecPrazdny:
    case skKosyCtverecPlny:
    case skKosyCtverecPrazdny:
        return velikost / 2;
    default:
        return 0;
    }
}

void NakresliZnackuKonceCary(tPlatno *kde, uint8_t druh, double &zkraceni, double hrotX, double hrotY, double odX,
                             double odY, double s) {
    // Set before the checks, so the caller has a usable length even when nothing is drawn. Unlike
    // the function above, the top bit is not masked here: a byte with it set is past the last kind
    // and is refused.
    zkraceni = 0;
    if (!kde || !kde->UniCanvas || druh == skNic || druh >= kPocetZnacekKonceCary) return;
    if (!std::isfinite(s) || s <= 0 || !std::isfinite(hrotX) || !std::isfinite(hrotY)) return;
    const double dx = odX - hrotX, dy = odY - hrotY;
    const double delka = std::hypot(dx, dy);
    // A line of no length has no direction to draw the mark along.
    if (!std::isfinite(delka) || delka <= 0) return;
    tUniCanvas &c = *kde->UniCanvas;
    const tBod t{hrotX, hrotY};
    const tBod u{dx / delka, dy / delka};
    const tBod n{-u.yy, u.xx};
    const double h = s / 2;
    // From a tip at (0, 0) with the line coming from (10, 0), bod(3, 2) is the point (3, 2).
    const auto bod = [&](double au, double an) { return tBod{t.xx + au * u.xx + an * n.xx, t.yy + au * u.yy + an * n.yy}; };

    c.Brush.SetColor(c.XXPen.Color());
    c.Brush.SetStyle(bsSolid);
    const auto obrys = [&](const tBod *body, int pocet) {
        // Room for four corners and the repeated first one that closes the outline.
        tBod uzavreny[5];
        for (int i = 0; i < pocet; ++i) uzavreny[i] = body[i];
        uzavreny[pocet] = body[0];
        c.PolyLine(uzavreny, pocet + 1);
    };
    const auto vyplneny = [&](const tBod *body, int pocet) { c.Polygon(body, pocet); };
    const auto kruh = [&](bool plny) {
        c.Brush.SetStyle(plny ? bsSolid : bsClear);
        c.Ellipse(t.xx - h, t.yy - h, t.xx + h, t.yy + h);
    };

    switch (druh) {
    case skSipkaUzkaPlna:
    case skSipkaUzkaPrazdna:
    case skSipkaUzkaPrazdnaSCarou:
    case skSipkaUzkaOtevrena:
    case skSipkaStredniPlna:
    case skSipkaStredniPrazdna:
    case skSipkaStredniPrazdnaSCarou:
    case skSipkaStredniOtevrena: {
        const bool uzka = druh <= skSipkaUzkaOtevrena;
        const double w = s * std::tan((uzka ? 12.5 : 24.0) * M_PI / 180);
        const tBod tri[3] = {t, bod(s, w), bod(s, -w)};
        // Relies on both arrow groups keeping the enum order filled, hollow, hollow with line,
        // open: skSipkaStredniPrazdna is 11, less 10 gives 1, a hollow head that shortens the
        // line.
        const int tvar = uzka ? druh - skSipkaUzkaPlna : druh - skSipkaStredniPlna;
        if (tvar == 0) {
            vyplneny(tri, 3);
            zkraceni = s;
        } else if (tvar == 3) {
            const tBod otevrena[3] = {bod(s, w), t, bod(s, -w)};
            c.PolyLine(otevrena, 3);
        } else {
            obrys(tri, 3);
            if (tvar == 1) zkraceni = s;
        }
        break;
    }
    case skTeckaPlna:
        kruh(true);
        zkraceni = h;
        break;
    case skTeckaPrazdna:
        kruh(false);
        zkraceni = h;
        break;
    case skTeckaPrazdnaSCarou:
        kruh(false);
        break;
    case skCarkaSlaba:
    case skCarkaSilna: {
        const tBod p = bod(h, h);
        // The opposite end is p mirrored through the tip, so the tick is centred there.
        const tBod q{2 * t.xx - p.xx, 2 * t.yy - p.yy};
        if (druh == skCarkaSlaba) {
            c.Line(p.xx, p.yy, q.xx, q.yy);
        } else {
            // The stroke runs along u + n; its width lies across it.
            const double el = std::hypot(p.xx - t.xx, p.yy - t.yy);
            const tBod e{-(p.yy - t.yy) / el, (p.xx - t.xx) / el};
            // Half the stroke's width: size 10 gives a band 1.5 wide.
            const double b = 0.075 * s;
            const tBod pruh[4] = {{p.xx + b * e.xx, p.yy + b * e.yy},
                                  {q.xx + b * e.xx, q.yy + b * e.yy},
                                  {q.xx - b * e.xx, q.yy - b * e.yy},
                                  {p.xx - b * e.xx, p.yy - b * e.yy}};
            vyplneny(pruh, 4);
        }
        break;
    }
    case skCtverecPlny:
    case skCtverecPrazdny:
    case skCtverecPrazdnySCarou: {
        const tBod ctv[4] = {bod(h, h), bod(-h, h), bod(-h, -h), bod(h, -h)};
        if (druh == skCtverecPlny)
            vyplneny(ctv, 4);
        else
            obrys(ctv, 4);
        if (druh != skCtverecPrazdnySCarou) zkraceni = h;
        break;
    }
    case skKosyCtverecPlny:
    case skKosyCtverecPrazdny:
    case skKosyCtverecPrazdnySCarou: {
        const tBod kos[4] = {bod(h, 0), bod(0, h), bod(-h, 0), bod(0, -h)};
        if (druh == skKosyCtverecPlny)
            vyplneny(kos, 4);
        else
            obrys(kos, 4);
        if (druh != skKosyCtverecPrazdnySCarou) zkraceni = h;
        break;
    }
    default:
        break;
    }
    c.Brush.SetStyle(bsClear);
}

} // namespace Prvky1
