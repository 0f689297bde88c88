// A fixed scene drawn by the QPainter back end is compared with the committed reference
// picture. Set HORTANA_UPDATE_REFERENCE=1 to write a new reference after a deliberate change;
// on a mismatch the drawn picture is left in the build folder for inspection.
#include "CestyBuildu.h"
#include "common/Fixtures.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <cmath>

namespace {

QImage NakresliScenu() {
    QImage obraz(320, 240, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    // Metres with y up: 1 m = 10 px, origin at the bottom-left corner.
    p.PripravProPainter(&obraz, QRect(0, 0, 320, 240), true, false);
    p.fKX = 10;
    p.fKY = -10;
    p.TransPrjXy(0, 240, p.LimX1, p.LimY1);
    p.TransPrjXy(320, 0, p.LimX2, p.LimY2);
    tUniCanvas &c = *p.UniCanvas;
    c.BeginDraw();
    c.Clear(0xFFFFFFFFu);

    // Gradient band along the bottom.
    tGradient g;
    g.push_back({0, Barva::RGB(40, 120, 40)});
    g.push_back({0.5f, Barva::RGB(230, 220, 90)});
    g.push_back({1, Barva::RGB(150, 80, 30)});
    p.PripravKresleniGradientu(g);
    p.GradientBrush->ChangeDirection(0, 0, 32, 0);
    c.ApplyLinearGradientBrush(p.GradientBrush.get());
    c.XXPen.SetStyle(psClear);
    c.FillRectangle(0, 0, 32, 2);
    c.ApplyLinearGradientBrush(nullptr);

    // A pond with an island (even-odd), outlined.
    const tBod voda[6] = {{2, 4}, {12, 3}, {15, 8}, {11, 12}, {4, 11}, {1, 7}};
    const tBod ostrov[4] = {{6, 6}, {9, 6}, {9, 9}, {6, 9}};
    c.Brush.SetColor(Barva::RGB(90, 160, 230));
    c.Brush.SetStyle(bsSolid);
    c.XXPen.SetStyle(psSolid);
    c.XXPen.SetColor(Barva::RGB(20, 60, 140));
    c.XXPen.SetWidth(2);
    c.PolygonWithHoles({voda, ostrov}, {6, 4});

    // Path edges: a thick polyline with round joins, a dashed and a user-dashed line.
    const tBod cesta[5] = {{17, 3}, {20, 9}, {24, 6}, {28, 12}, {31, 10}};
    c.XXPen.SetColor(Barva::RGB(120, 90, 60));
    c.XXPen.SetWidth(5);
    c.PolyLine(cesta, 5);
    c.XXPen.SetWidth(2);
    c.XXPen.SetColor(Barva::RGB(0, 0, 0));
    c.XXPen.SetStyle(psDash);
    c.Line(17, 14, 31, 14);
    c.XXPen.SetStyle(psUserStyle);
    c.XXPen.SetUserDashes({12, 4, 2, 4});
    c.Line(17, 15.5, 31, 15.5);
    c.XXPen.SetStyle(psSolid);

    // A tree crown: a semi-transparent circle and an arc.
    c.Brush.SetColor(Barva::RGB(30, 140, 50));
    c.SetOpacity(0.6f);
    c.XXPen.SetWidth(1);
    c.Ellipse(20, 17, 28, 23);
    c.SetOpacity(1);
    c.XXPen.SetColor(Barva::RGB(200, 0, 0));
    c.XXPen.SetWidth(3);
    c.Arc(24, 20, 3.5, 3.5, M_PI / 4, 3 * M_PI / 4);

    // Texts: wrapped in a box, with a line height of 1.2 m and 1.3 spacing, and a turned one.
    auto t1 = c.CreateTextLayout(2, 22, 14, 8, 1.2, 0, 0, 0, "Arial", false, false, false, false,
                                 QStringLiteral("Okrasná zahrada – jezírko, záhon růží"), false, zlZalomit, 1.3);
    c.DrawTextLayout(t1.get(), Barva::RGB(0, 0, 0), 1);
    auto t2 = c.CreateTextLayout(17, 3, 10, 2, 1.5, M_PI / 6, 1, 0, "Segoe UI", true, false, false, false,
                                 QStringLiteral("Štěrk"), false, zlNezalamovat, 1);
    c.DrawTextLayout(t2.get(), Barva::RGB(140, 0, 140), 1);

    // A small picture, turned.
    QImage obrazek(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) obrazek.setPixel(x, y, (x + y) % 2 ? qRgb(255, 140, 0) : qRgb(60, 60, 60));
    c.DrawBitmap(obrazek, 26, 5, 4, 4, 0.3);
    c.EndDraw();
    return obraz;
}

}  // namespace

TEST(ReferencniObraz, ScenaOdpovidaReferenci) {
    const QImage nakreslena = NakresliScenu();
    const QString cesta = FixturePath(QStringLiteral("canvas/scena.png"));
    if (qEnvironmentVariableIntValue("HORTANA_UPDATE_REFERENCE") == 1) {
        QDir().mkpath(QFileInfo(cesta).path());
        ASSERT_TRUE(nakreslena.save(cesta, "PNG"));
    }
    QImage reference(cesta);
    ASSERT_FALSE(reference.isNull()) << "missing " << cesta.toStdString();
    reference = reference.convertToFormat(QImage::Format_ARGB32);
    const QImage skutecna = nakreslena.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(reference.size(), skutecna.size());
    // A small tolerance for rounding in anti-aliased edges and text rasterisation.
    int64_t soucet = 0;
    int odlisnych = 0;
    for (int y = 0; y < skutecna.height(); ++y)
        for (int x = 0; x < skutecna.width(); ++x) {
            const QRgb a = skutecna.pixel(x, y), b = reference.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            soucet += d;
            odlisnych += d > 48;
        }
    const double prumer = double(soucet) / (skutecna.width() * skutecna.height());
    const bool shoda = prumer < 0.5 && odlisnych < skutecna.width() * skutecna.height() / 500;
    if (!shoda) nakreslena.save(QStringLiteral(HORTANA_BINARY_DIR "/scena-nakreslena.png"));
    EXPECT_TRUE(shoda) << "mean difference " << prumer << ", " << odlisnych << " pixels differ";
}

TEST(ReferencniObraz, VybranePixely) {
    const QImage o = NakresliScenu();
    auto pixel = [&](double x, double y) { return o.pixel(int(x * 10), 240 - 1 - int(y * 10)); };
    EXPECT_EQ(pixel(3, 7), qRgb(90, 160, 230));      // water
    EXPECT_EQ(pixel(7.5, 7.5), qRgb(255, 255, 255));  // the island is a hole
    EXPECT_EQ(pixel(16, 10), qRgb(255, 255, 255));    // outside everything
    const QRgb koruna = pixel(24, 18);                // 60 % green over white
    EXPECT_NEAR(qRed(koruna), int(std::lround(0.6 * 30 + 0.4 * 255)), 2);
    EXPECT_NEAR(qGreen(koruna), int(std::lround(0.6 * 140 + 0.4 * 255)), 2);
    const QRgb vlevo = pixel(0.2, 1), vpravo = pixel(31.8, 1);
    EXPECT_NEAR(qGreen(vlevo), 120, 6);
    EXPECT_NEAR(qRed(vpravo), 150, 6);
}
