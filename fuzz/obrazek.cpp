// Feeds arbitrary bytes, as a project stores an attached picture, to the picture that loads
// through FreeImage, with every processing option on. A load may fail, but only into the
// picture's error state: it never raises, and a valid result has the size it reports.
#include <QImage>
#include <QPainter>
#include <cstdint>

#include "canvas/obrazky/Obrazek.h"
#include "canvas/obrazky/ObrazkyZaklad.h"
#include "core/Stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ObrazkyZaklad::NastavMaxPixelu(int64_t(1) << 22);  // a run must stay small
    TReadOnlyMemoryStream s(data, int64_t(size));
    tObrazek o(s, true, true, 40, 200, true, Barva::RGB(10, 200, 90));
    if (o.JePlatny()) {
        if (o.Width() <= 0 || o.Height() <= 0 || o.Chyba()) __builtin_trap();
        QImage cil(16, 16, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&cil);
        o.FillRect(p, QRect(0, 0, 16, 16), -3, 5);
    } else if (!o.Chyba()) {
        __builtin_trap();
    }
    return 0;
}
