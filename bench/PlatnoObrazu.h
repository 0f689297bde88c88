#pragma once
// The drawing context of the plan benchmarks: a painter canvas over an image at a given scale
// (pixels per metre, y up from the image's bottom edge, limits covering the whole image), the
// element list drawn as the plan window draws it, and how much of the image was painted.
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <cstdint>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "project/ObjektHT.h"

inline void PlatnoNaObraz(tPlatno &kde, QPaintDevice &obraz, double meritko) {
    kde.PripravProPainter(&obraz, QRect(0, 0, obraz.width(), obraz.height()), true, false);
    kde.fKX = meritko;
    kde.fKY = -meritko;
    kde.PlusX = 0;
    kde.PlusY = obraz.height();
    kde.LimX1 = kde.LimY1 = 0;
    kde.LimX2 = obraz.width() / meritko;
    kde.LimY2 = obraz.height() / meritko;
    kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
}

// One frame: the canvas cleared to white and every element of the list drawn at its place.
template <typename tSeznam> void NakresliSeznam(tPlatno &kde, tSeznam &l) {
    kde.UniCanvas->BeginDraw();
    kde.UniCanvas->Clear(0xFFFFFFFFu);
    for (int i = 0; i < l.Count(); ++i) {
        tObjektHT *p = l[i];
        p->Zobraz(&kde, p->GetX(), p->GetY(), 0);
    }
    kde.UniCanvas->EndDraw();
}

// The share of pixels that are not white: a frame that drew nothing shows as 0.
inline double PodilNakreslenych(const QImage &obraz) {
    int64_t n = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        const QRgb *r = reinterpret_cast<const QRgb *>(obraz.constScanLine(y));
        for (int x = 0; x < obraz.width(); ++x) n += (r[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    return double(n) / (double(obraz.width()) * obraz.height());
}

// The QPainter baselines' crosshatch: one tile of black lines at 45 and 135 degrees, t pixels
// square, as a brush that repeats it.
inline QBrush SrafaKrizem(int t) {
    QImage dlazdice(t, t, QImage::Format_ARGB32_Premultiplied);
    dlazdice.fill(Qt::transparent);
    {
        QPainter p(&dlazdice);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(0, 0, t, t);
        p.drawLine(0, t, t, 0);
    }
    return QBrush(dlazdice);
}
