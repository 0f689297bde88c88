// Samples of line kinds for pickers and settings grids, drawn through the program's canvas.
#include <QPainter>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/patterns/DruhyCarDat.h"

namespace {

// One horizontal line across the rectangle, a quarter of its height in from either end, on
// the background colour; with dashes when a pattern is given.
void KresliUkazku(const tDruhyCarCarky *carky, QPainter *cil, const QRect &rect, float sirkaCary,
                  TAlphaColor barvaCary, TAlphaColor barvaPozadi) {
    if (!cil || rect.isEmpty()) return;
    cil->fillRect(rect, QColor::fromRgba(barvaPozadi));
    tPlatno p;
    p.fKX = 1;
    p.fKY = 1;
    p.PlusX = rect.left();
    p.PlusY = rect.top();
    p.LimX1 = p.LimY1 = -1e9;
    p.LimX2 = p.LimY2 = 1e9;
    p.PripravProPainter_RenderTarget(cil, rect, true);
    tUniCanvas *c = p.UniCanvas;
    if (!c) return;
    c->BeginDraw();
    c->XXPen.SetColorBgra(barvaCary);
    c->XXPen.SetWidth(sirkaCary);
    if (carky) {
        c->XXPen.SetUserDashes(*carky);
        c->XXPen.SetStyle(psUserStyle);
    } else {
        c->XXPen.SetStyle(psSolid);
    }
    const double w = rect.width(), h = rect.height();
    c->Line(h / 4, h / 2, w - h / 4, h / 2);
    c->EndDraw();
}

} // namespace

namespace DruhyCarDat {

float MeritkoUkazky(float delkaCarek, int sirka) {
    float s = 24;
    // At least two repetitions of the pattern fit; a pattern of no length keeps the start.
    while (delkaCarek > 0 && delkaCarek * s * 2 > float(sirka)) s /= 1.5f;
    return s;
}

} // namespace DruhyCarDat

void tDruhyCar_Zaklad::NakresliUkazku(QPainter *aCil, const QRect &aRect, float aSirkaCary, TAlphaColor aBarvaCaryBgra,
                                      TAlphaColor aBarvaPozadiBgra) const {
    // Read as the plan's pens read the kind.
    tDruhyCarCarky carky = DruhyCarDat::CarkyStridave(fCarky);
    DruhyCarDat::ZmenMeritkoCarek(carky, DruhyCarDat::MeritkoUkazky(fDelkaCarek, aRect.width()));
    KresliUkazku(carky.empty() ? nullptr : &carky, aCil, aRect, aSirkaCary, aBarvaCaryBgra, aBarvaPozadiBgra);
}

void tDruhyCar_Zaklad::NakresliUkazkuPlneCary(QPainter *aCil, const QRect &aRect, float aSirkaCary,
                                              TAlphaColor aBarvaCaryBgra, TAlphaColor aBarvaPozadiBgra) const {
    KresliUkazku(nullptr, aCil, aRect, aSirkaCary, aBarvaCaryBgra, aBarvaPozadiBgra);
}
