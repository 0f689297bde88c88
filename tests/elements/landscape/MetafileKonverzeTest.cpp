// Metafiles of older projects as raster pictures: the counting stream that measures the
// encodings, the pixel sizes at a resolution, the smaller encoding and a hand-built metafile
// rendered into pixels.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "canvas/MetafileRucne.h"
#include "canvas/obrazky/MetafileUtil.h"
#include "core/NullStream.h"

TEST(MetafileUtil, PixelSizes) {
    using namespace MetafileUtil;
    struct tPripad {
        tHlavickaEmf h;
        int dpi, strana;
        double sirkaMm, vyskaMm;  // < 0: from the metafile's own size
        int sirka, vyska;
    };
    const tPripad pripady[] = {
        {{800, 600, 5000, 2000}, 600, 0, -1, -1, 1181, 472},         // 50 mm at 600 dpi: 1181.1
        {{800, 600, 0, 0}, 600, 0, -1, -1, 800, 600},                // no physical size
        {{20000, 5000, 0, 0}, 600, 10000, -1, -1, 10000, 2500},      // bounded by the side
        {{800, 600, 5000, 2000}, 300, 8000, 100, 0, 1181, 600},      // a given width only
        {{800, 600, 5000, 2000}, 300, 1000, 254, 25.4, 1000, 100},    // given, then bounded
        // A damaged header's physical size at its bound: 10 km at 300 dpi, without wrapping.
        {{800, 600, 1000000000, 1000000000}, 300, 0, -1, -1, 118110236, 118110236},
        {{800, 600, 1000000000, 2000}, 300, 10000, -1, -1, 10000, 0},
        // An absurd given size stops at a thousand million pixels.
        {{800, 600, 5000, 2000}, 300, 0, 1e300, 25.4, 1000000000, 300},
    };
    for (const tPripad &p : pripady) {
        int w = 0, h = 0;
        if (p.sirkaMm < 0) VelikostMetafilePx(p.h, p.dpi, p.strana, w, h);
        else VelikostMetafilePxZMm(p.h, p.dpi, p.strana, p.sirkaMm, p.vyskaMm, w, h);
        EXPECT_EQ(w, p.sirka) << p.h.Sirka << " " << p.dpi;
        EXPECT_EQ(h, p.vyska) << p.h.Sirka << " " << p.dpi;
    }
}

TEST(MetafileUtil, HandBuiltMetafileRenderedAndEncodedSmaller) {
    using namespace MetafileUtil;
    // A 100 x 50 mm frame with a black rectangle over its middle third.
    const QByteArray emf = MetafileRucne::SObdelnikem();
    tHlavickaEmf h;
    ASSERT_TRUE(PrectiHlavicku(emf, h));
    EXPECT_EQ(h.SirkaMm100, 10000);
    EXPECT_EQ(h.VyskaMm100, 5000);
    EXPECT_FALSE(PrectiHlavicku(emf.left(40), h));
    const QImage img = MetafileNaBitmapu(emf, 300, 150);
    ASSERT_FALSE(img.isNull());
    // Every pixel read below lies inside the picture.
    ASSERT_EQ(img.size(), QSize(300, 150));
    EXPECT_EQ(qGray(img.pixel(150, 75)), 0);      // inside the rectangle
    EXPECT_EQ(qGray(img.pixel(10, 10)), 255);     // outside it: white
    EXPECT_EQ(qGray(img.pixel(290, 140)), 255);
    // A flat picture packs smaller as PNG; a noisy photograph smaller as JPEG.
    QString format;
    const QByteArray b = MensiKodovani(img, &format);
    EXPECT_EQ(format, QStringLiteral("PNG"));
    QImage sum(200, 200, QImage::Format_RGB32);
    uint32_t x = 12345;
    for (int yy = 0; yy < 200; ++yy)
        for (int xx = 0; xx < 200; ++xx) {
            x = x * 1103515245u + 12345u;
            sum.setPixel(xx, yy, 0xFF000000u | (x >> 8));
        }
    const QByteArray j = MensiKodovani(sum, &format);
    EXPECT_EQ(format, QStringLiteral("JPG"));
    QBuffer buf(const_cast<QByteArray *>(&j));
    QImageReader r(&buf);
    EXPECT_EQ(r.format(), QByteArray("jpeg"));
    EXPECT_TRUE(MensiKodovani(QImage()).isEmpty());
    EXPECT_TRUE(MetafileNaBitmapu(QByteArray(100, '\0'), 10, 10).isNull());
}

TEST(NullStream, CountsWithoutKeeping) {
    tNullStream s;
    const char data[100] = {};
    EXPECT_EQ(s.Write(data, 100), 100);
    EXPECT_EQ(s.Seek(10, tSeekOrigin::soBeginning), 10);
    EXPECT_EQ(s.Size(), 100);
    EXPECT_EQ(s.Position(), 10);
    // Writing inside the counted bytes does not grow them.
    EXPECT_EQ(s.Write(data, 20), 20);
    EXPECT_EQ(s.Size(), 100);
    EXPECT_EQ(s.Position(), 30);
    char buf[4] = {1, 2, 3, 4};
    EXPECT_EQ(s.Read(buf, 4), 0);
    EXPECT_EQ(buf[0], 1);
    struct tPripad {
        int64_t posun;
        tSeekOrigin odkud;
        int64_t pozice;
    };
    const tPripad pripady[] = {
        {0, tSeekOrigin::soEnd, 100},        {-5, tSeekOrigin::soBeginning, 0},
        {200, tSeekOrigin::soBeginning, 100}, {-30, tSeekOrigin::soEnd, 70},
        {-80, tSeekOrigin::soCurrent, 0},    {1000, tSeekOrigin::soCurrent, 100},
    };
    for (const tPripad &p : pripady) EXPECT_EQ(s.Seek(p.posun, p.odkud), p.pozice) << p.posun;
    // A smaller size pulls the position back.
    s.SetSize(40);
    EXPECT_EQ(s.Position(), 40);
    EXPECT_EQ(s.Size(), 40);
    TMemoryStream m(QByteArray(77, 'x'));
    s.LoadFromStream(m);
    EXPECT_EQ(s.Size(), 77);
    EXPECT_EQ(s.Position(), 77);
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}
