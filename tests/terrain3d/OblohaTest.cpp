// The sky pictures: names, sun azimuths, tiles, loading and what a bad picture gives.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "core/Slozky.h"
#include "terrain3d/Obloha.h"

namespace {
// Points the data folder at a temporary one for the test's life.
struct tDocasnaData {
    // Members initialise in declaration order, so dir exists and puvodni holds the old SlozkaDat
    // before the body overwrites it. The trailing slash lets a bare file name be appended.
    tDocasnaData() : puvodni(SlozkaDat) { SlozkaDat = dir.path() + QLatin1Char('/'); }
    // Runs before the members are destroyed, so SlozkaDat is restored while the temporary folder
    // still exists.
    ~tDocasnaData() { SlozkaDat = puvodni; }
    // Returns void because ASSERT_TRUE needs it; a failed save ends only this helper, not the
    // calling test.
    void Obraz(const QString &jmeno, int w, int h) {
        QImage o(w, h, QImage::Format_RGB888);
        o.fill(QColor(40, 90, 200));
        ASSERT_TRUE(o.save(dir.path() + QLatin1Char('/') + jmeno, "JPG", 95));
    }
    QTemporaryDir dir;
    QString puvodni;
};
} // namespace

TEST(Obloha, NamesAndSunAzimuths) {
    EXPECT_EQ(tObloha::DejJmenoSouboru(0), QStringLiteral("Nebe01.jpg"));
    // The index counts from zero and the name from one, so 29 is the last valid index.
    EXPECT_EQ(tObloha::DejJmenoSouboru(29), QStringLiteral("Nebe30.jpg"));
    EXPECT_TRUE(tObloha::DejJmenoSouboru(30).isEmpty());
    EXPECT_TRUE(tObloha::DejJmenoSouboru(-1).isEmpty());
    // Azimuths are ten-thousandths of a full turn in radians: 3795 gives about 2.384.
    EXPECT_DOUBLE_EQ(tObloha::DejPoziciSlunceX(0), 3795 * 2 * M_PI / 10000);
    EXPECT_DOUBLE_EQ(tObloha::DejPoziciSlunceX(10), 55 * 2 * M_PI / 10000);
    EXPECT_DOUBLE_EQ(tObloha::DejPoziciSlunceX(29), 3565 * 2 * M_PI / 10000);
    EXPECT_EQ(tObloha::DejPoziciSlunceX(30), 0);
    EXPECT_EQ(tObloha::DejPoziciSlunceX(-1), 0);
}

TEST(Obloha, TilesOfAtMost128Pixels) {
    struct {
        // Each expected edge is the largest power of two, at most 128, dividing both sides: 1000 =
        // 8 * 125 and 500 = 4 * 125 give 4.
        int w, h, hrana;
    } pripady[] = {{2048, 512, 128}, {1000, 500, 4}, {4096, 1024, 128}, {96, 48, 16}, {1001, 500, 1}};
    for (const auto &c : pripady) EXPECT_EQ(SkyDome::HranaDlazdice(c.w, c.h), c.hrana) << c.w << "x" << c.h;
}

TEST(Obloha, LoadingKeepsALargeEnoughPicture) {
    tDocasnaData d;
    d.Obraz(QStringLiteral("Nebe01.jpg"), 512, 128);
    tObloha o;
    ASSERT_TRUE(o.Load(QStringLiteral("Nebe01.jpg")));
    EXPECT_TRUE(o.IsPrepared());
    EXPECT_EQ(o.Bitmapa().width(), 512);
    EXPECT_EQ(o.OrigX, 512);
    EXPECT_EQ(o.AktFile(), (d.dir.path() + QStringLiteral("/Nebe01.jpg")).toUpper());
    // Asking again for less keeps the picture as it is (also when the file has gone).
    QFile::remove(d.dir.path() + QStringLiteral("/Nebe01.jpg"));
    EXPECT_TRUE(o.Load(QStringLiteral("Nebe01.jpg"), 256, 64));
    EXPECT_EQ(o.Bitmapa().width(), 512);
    // The sky's colours arrive red first.
    const QColor c = o.Bitmapa().pixelColor(10, 10);
    // JPEG is lossy, hence the tolerance of 3; swapped channels would miss by 160.
    EXPECT_NEAR(c.red(), 40, 3);
    EXPECT_NEAR(c.blue(), 200, 3);
}

TEST(Obloha, MissingOrDamagedPicturesGiveNone) {
    tDocasnaData d;
    QFile f(d.dir.path() + QStringLiteral("/Nebe02.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xD8\xFF\xE0 not really a picture");
    f.close();
    d.Obraz(QStringLiteral("Nebe03.jpg"), 64, 32);
    tObloha o;
    // A good picture is held first, so the failed load of the missing Nebe01.jpg must also drop
    // it.
    ASSERT_TRUE(o.Load(QStringLiteral("Nebe03.jpg")));
    for (const char *jmeno : {"Nebe01.jpg", "Nebe02.jpg"}) {
        EXPECT_FALSE(o.Load(QString::fromLatin1(jmeno))) << jmeno;
        EXPECT_FALSE(o.IsPrepared()) << jmeno;
        EXPECT_TRUE(o.AktFile().isEmpty()) << jmeno;
    }
}
