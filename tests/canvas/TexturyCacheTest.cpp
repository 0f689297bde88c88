// Recoloured texture images: the unshifted image passes through, copies are found again,
// and the byte limit drops the oldest but never the last one.
#include "canvas/textury/TexturyCache.h"

#include <gtest/gtest.h>

TEST(UpraveneTextury, LimitAPoradi) {
    tUpraveneTextury c;
    QImage a(100, 100, QImage::Format_RGB888);
    a.fill(QColor(200, 50, 50));
    const tTexturaId ida(0, 1), idb(0, 2);
    EXPECT_EQ(c.GetTextureBmp(ida, &a, 0, 0, 0), &a);
    EXPECT_EQ(c.Count(), 0);

    const QImage *r1 = c.GetTextureBmp(ida, &a, 120, 0, 0);
    ASSERT_NE(r1, nullptr);
    EXPECT_NE(r1, &a);
    EXPECT_NE(r1->pixelColor(5, 5), a.pixelColor(5, 5));  // the hue moved
    EXPECT_EQ(c.AktSize(), 100 * 100 * 3);
    EXPECT_EQ(c.GetTextureBmp(ida, &a, 120, 0, 0), r1);  // found again, nothing added
    EXPECT_EQ(c.Count(), 1);
    const QImage *r2 = c.GetTextureBmp(idb, &a, 120, 0, 0);
    EXPECT_NE(r2, r1);
    EXPECT_EQ(c.Count(), 2);

    // A limit of one and a half items keeps the newest only; a hit first makes it the newest.
    EXPECT_EQ(c.GetTextureBmp(ida, &a, 120, 0, 0), r1);
    c.SetMaxSize(45000);
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.GetTextureBmp(ida, &a, 120, 0, 0), r1);
    // An item larger than the limit stays as the only one.
    c.SetMaxSize(10);
    QImage velky(300, 300, QImage::Format_RGB888);
    velky.fill(Qt::gray);
    c.GetTextureBmp(idb, &velky, 0, 10, 0);
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.AktSize(), 300 * 300 * 3);
    c.ClearAll();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.AktSize(), 0);
}

TEST(MipMapId, Poradi) {
    const auto t1 = tMipMapId::Textura(tTexturaId(0, 5), 0, 256, 0, 0, 0, 64, 64);
    auto t2 = t1;
    EXPECT_EQ(t1.Compare(&t2), 0);
    EXPECT_GT(t1.Compare(nullptr), 0);
    t2.VShift = 3;
    EXPECT_LT(t1.Compare(&t2), 0);
    EXPECT_GT(t2.Compare(&t1), 0);
    const auto s = tMipMapId::Srafa(0, 256, 0xFFFF0000u, 0, 3);
    EXPECT_LT(s.Compare(&t1), 0);  // kind 0 before kind 1
    auto s2 = s;
    s2.Srafy = 4;
    EXPECT_LT(s.Compare(&s2), 0);
    const auto t3 = tMipMapId::Textura(tTexturaId(0, 4), 0, 256, 100, 0, 0, 64, 64);
    EXPECT_LT(t3.Compare(&t1), 0);  // the texture id before the shifts
}
