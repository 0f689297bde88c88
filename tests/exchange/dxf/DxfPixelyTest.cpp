// Real pixels through the QPainter canvas: a solid hatch with a hole is a ring.
#include <gtest/gtest.h>

#include <QImage>

#include "canvas/PlatnoDat.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"

namespace {
// One closed hatch boundary as group-code pairs: a square whose x and y both run from x1 to x2,
// its four corners listed counter-clockwise to match the 93 count.
QByteArray Ctverec(int x1, int x2, int flags) {
    QByteArray b = " 92\n" + QByteArray::number(flags) + "\n 72\n0\n 73\n1\n 93\n4\n";
    for (auto [x, y] : {std::pair{x1, x1}, {x2, x1}, {x2, x2}, {x1, x2}})
        b += " 10\n" + QByteArray::number(x) + "\n 20\n" + QByteArray::number(y) + "\n";
    return b + " 97\n0\n";
}
} // namespace

TEST(DxfPixely, SolidHatchRing) {
    tDxf d;
    // Group 91 announces two paths, so exactly two squares must follow. Flags 3 and 18 share bit
    // 2, which marks a polyline path.
    d.LoadFromData("  0\nSECTION\n  2\nENTITIES\n  0\nHATCH\n 62\n1\n  2\nSOLID\n 70\n1\n 91\n2\n" + Ctverec(10, 90, 3) +
                   Ctverec(30, 70, 18) + "  0\nENDSEC\n  0\nEOF\n");
    ASSERT_EQ(d.Entities->Count(), 1);
    QImage obraz(100, 100, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    tPlatno platno;
    // Project units are pixels, y up from the bottom-left corner.
    platno.PripravProPainter(&obraz, QRect(0, 0, 100, 100), true, false);
    platno.AktDxf = &d;
    platno.Pozadi = Barva::RGB(255, 255, 255);
    tUniCanvas &c = *platno.UniCanvas;
    c.BeginDraw();
    c.Clear(0xFFFFFFFFu);
    // Smoothing would blend edge pixels, while the checks below compare exact colours.
    c.VyhlazovaniVypnout();
    tDxfDisplayInfo info;
    info.Init();
    d.Entities->GetItem(0)->Zobraz(&info, nullptr, &platno);
    c.EndDraw();
    // Image rows run downwards, so plan y 20 is read from row 79.
    auto pixel = [&](int x, int y) { return obraz.pixel(x, 99 - y); };
    const QRgb cervena = qRgb(255, 0, 0), bila = qRgb(255, 255, 255);
    // Between the squares: 20 lies past the outer edge at 10 but before the hole at 30.
    for (auto [x, y] : {std::pair{20, 20}, {80, 50}, {50, 85}, {15, 75}}) EXPECT_EQ(pixel(x, y), cervena) << x << "," << y;
    // Two points in the hole, then two outside the outer square.
    for (auto [x, y] : {std::pair{50, 50}, {35, 40}, {5, 5}, {95, 50}}) EXPECT_EQ(pixel(x, y), bila) << x << "," << y;
}
