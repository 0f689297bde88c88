// The symbol cache: a plan drawn with and without it agrees but for anti-aliased edges, and
// identical symbols are drawn once.
#include <gtest/gtest.h>

#include <QImage>

#include "PomocneKrajiny.h"
#include "elements/landscape/CacheSymbolu.h"
#include "elements/landscape/Prvky1.h"
#include "project/SrafovaniVPudorysu.h"

namespace {

QImage Plan(bool cache, bool vyhlazovani) {
    CacheSymbolu::Povolit(cache);
    CacheSymbolu::Vyprazdni();
    QImage img(400, 300, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    tPlatno kde;
    kde.PripravProPainter(&img, QRect(0, 0, 400, 300), true, true);
    kde.fKX = 20;
    kde.fKY = -20;
    kde.LimX1 = -10;
    kde.LimX2 = 10;
    kde.LimY1 = -7.5;
    kde.LimY2 = 7.5;
    const auto rostliny = ZkusebniRostliny();
    tSrafovaniVPudoryseObj srafy;
    srafy.NastavPlnouBarvu(0xFF30A030u, 0.5f);
    tUniCanvas &c = *kde.UniCanvas;
    c.BeginDraw();
    c.VyhlazovaniNastavit(vyhlazovani);
    for (int i = 0; i < 60; ++i) {
        const double x = -9 + (i % 10) * 2, y = -6 + (i / 10) * 2.2;
        const double D = 0.6 + (i % 4) * 0.45;  // 12 to 39 pixels: circles and outlines
        c.XXPen.SetColorBgra(i % 2 ? 0xFF0000C0u : 0xFF008000u);
        c.XXPen.SetWidth(1);
        Prvky1::NakresliZnackuRostliny(nullptr, 0, true, i % 3 == 0 ? &srafy : nullptr, true, true, 5,
                                       rostliny[size_t(i % 2)], 0, D, x, y, &kde);
    }
    c.EndDraw();
    kde.UvolniUniCanvas();
    CacheSymbolu::Povolit(true);
    return img;
}

} // namespace

TEST(SymbolCache, SamePlanButForAntiAliasedEdgesAndEachSymbolOnce) {
    for (bool vyhlazovani : {false, true}) {
        SCOPED_TRACE(vyhlazovani);
        const QImage bez = Plan(false, vyhlazovani);
        const QImage s = Plan(true, vyhlazovani);
        // 2 kinds x 4 sizes x 2 pens x hatched or not, some combinations never met.
        CacheSymbolu::Povolit(true);
        int kresleno = 0, lisi = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const QRgb a = bez.pixel(x, y), b = s.pixel(x, y);
                if (a != 0xFFFFFFFFu || b != 0xFFFFFFFFu) ++kresleno;
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                if (d > 96) ++lisi;
            }
        ASSERT_GT(kresleno, 3000);
        // Tolerance: the blit lands on whole pixels (up to half a pixel from the geometry), so
        // edge pixels may differ; at most 2 % of the drawn pixels differ by more than 96 levels
        // (measured: 87 of 15,001 without anti-aliasing, none with it).
        EXPECT_LT(lisi, kresleno * 2 / 100) << lisi << " of " << kresleno;
    }
    Plan(true, true);
    EXPECT_GT(CacheSymbolu::Pocet(), 0u);
    EXPECT_LE(CacheSymbolu::Pocet(), 2u * 4 * 2 * 2);
}

TEST(SymbolCache, HitTestAndRecordingCanvasGetGeometry) {
    tKontext k;
    CacheSymbolu::Vyprazdni();
    Prvky1::NakresliZnackuRostliny(nullptr, 0, true, nullptr, true, true, 5, ZkusebniRostliny()[0], 0, 3, 0, 0, &k.kde);
    EXPECT_FALSE(k.canvas->Druhu(QStringLiteral("PolyLine")).empty());
    EXPECT_EQ(CacheSymbolu::Pocet(), 0u);
}
