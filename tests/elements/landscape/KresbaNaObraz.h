#pragma once
// An element painted through the painter canvas on a white square image: the bounds of the
// pixels it painted next to its culling box in the same pixels, so that a test can tell
// whether the box holds the whole drawing.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "project/ObjektHT.h"

struct tKresbaNaObraz {
    QRect Nakresleno;  // empty when nothing was painted
    QRectF Box;        // the element's box; empty when it has none
    double SymbolPx = 0;  // the radius of the handles in pixels, by which the plan grows its view
};

// Where a box test places an element: straight at the origin, turned, and turned far from the
// origin, where a box kept in floats rounds.
struct tMistoKresby {
    double uhel, x, y;
};
inline constexpr tMistoKresby kMistaKresby[] = {{0, 0, 0}, {0.7, 0, 0}, {2.4, -3.1e5, 4.2e5}};

// k pixels per plan unit, the plan point (sx, sy) in the middle of the image, y up.
inline tKresbaNaObraz NakresliNaObraz(tObjektHT &prvek, double k, int strana = 800, double sx = 0, double sy = 0) {
    QImage obraz(strana, strana, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    tPlatno kde;
    kde.PripravProPainter(&obraz, QRect(0, 0, strana, strana), true, false);
    kde.fKX = k;
    kde.fKY = -k;
    kde.PlusX = strana / 2;
    kde.PlusY = strana / 2;
    kde.PosunX = sx;
    kde.PosunY = sy;
    kde.LimX1 = kde.LimY1 = -1e6;
    kde.LimX2 = kde.LimY2 = 1e6;
    kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
    kde.UniCanvas->BeginDraw();
    kde.UniCanvas->Clear(0xFFFFFFFFu);
    prvek.Zobraz(&kde, prvek.GetX(), prvek.GetY(), 0);
    kde.UniCanvas->EndDraw();

    tKresbaNaObraz v;
    v.SymbolPx = std::abs(kde.ZakladniVelikostSymbolu * k);
    int x1 = strana, y1 = strana, x2 = -1, y2 = -1;
    for (int y = 0; y < strana; ++y) {
        const QRgb *r = reinterpret_cast<const QRgb *>(obraz.constScanLine(y));
        for (int x = 0; x < strana; ++x)
            if ((r[x] & 0xFFFFFF) != 0xFFFFFF) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
    }
    if (x2 >= x1) v.Nakresleno = QRect(QPoint(x1, y1), QPoint(x2, y2));
    prvek.PripravBBox2D();
    if (prvek.BBox2DState == bbsReady) {
        const tBoundingBox &b = prvek.BBox2D;
        v.Box = QRectF(QPointF(strana / 2 + k * (b.x1 - sx), strana / 2 - k * (b.y2 - sy)),
                       QPointF(strana / 2 + k * (b.x2 - sx), strana / 2 - k * (b.y1 - sy)));
    }
    return v;
}

// Whether the painted pixels lie in the box grown by okraj pixels (lines reach half their
// width beyond their geometry).
inline bool BoxDrziKresbu(const tKresbaNaObraz &k, double okraj) {
    return !k.Box.isEmpty() && k.Nakresleno.left() >= k.Box.left() - okraj &&
           k.Nakresleno.right() <= k.Box.right() + okraj && k.Nakresleno.top() >= k.Box.top() - okraj &&
           k.Nakresleno.bottom() <= k.Box.bottom() + okraj;
}
