// The shared picture lists: the cell sizes and pictures for a screen density, the icons that
// ask for them, and SVG pictures drawn sharp at any size.
#include "core/ui/SeznamObrazku.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A picture whose every pixel differs, so a shift or a resample shows.
QImage VzorObrazku(QSize s) {
    QImage o(s, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) o.setPixel(x, y, qRgba(x * 15, y * 7, (x * y) % 256, 255));
    return o;
}

bool JeVlozeny(const QImage &velky, const QImage &maly, QPoint kde) {
    for (int y = 0; y < maly.height(); ++y)
        for (int x = 0; x < maly.width(); ++x)
            if (velky.pixel(kde.x() + x, kde.y() + y) != maly.pixel(x, y)) return false;
    return true;
}

// A 16 x 16 SVG file whose left half is a filled rectangle of the colour; false when it could
// not be written.
bool ZapisPulSvg(const QString &cesta, const char *barva) {
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray text = QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" )"
                                       R"(viewBox="0 0 16 16"><rect x="0" y="0" width="8" height="16" fill=")") +
                            barva + R"("/></svg>)";
    return f.write(text) == text.size();
}
} // namespace

TEST(SeznamObrazku, PicturesForScreenDensities) {
    struct tPripad {
        const char *nazev;
        QSize zaklad;
        int ppi;
        bool vynutit;
        QSize velikost;
        int vlozenNa;  // offset of the unscaled picture; -1: resampled; -2: unchanged
    };
    const tPripad pripady[] = {
        {"120 ppi centres", {16, 16}, 120, false, {20, 20}, 2},
        {"124 ppi still centres", {16, 16}, 124, false, {21, 21}, 2},
        {"125 ppi resamples", {16, 16}, 125, false, {21, 21}, -1},
        {"144 ppi resamples", {16, 16}, 144, false, {24, 24}, -1},
        {"forced at 120 resamples", {16, 16}, 120, true, {20, 20}, -1},
        {"96 ppi gives the loaded picture", {16, 16}, 96, false, {16, 16}, -2},
        {"below 96 changes nothing", {16, 16}, 72, false, {16, 16}, -2},
        {"16 x 32 at 144", {16, 32}, 144, false, {24, 48}, -1},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QImage zaklad = VzorObrazku(p.zaklad);
        const QImage o = UpravVelikostObrazku(zaklad, p.ppi, p.vynutit);
        ASSERT_EQ(o.size(), p.velikost);
        if (p.vlozenNa >= 0) {
            EXPECT_TRUE(JeVlozeny(o, zaklad, {p.vlozenNa, p.vlozenNa}));
            EXPECT_EQ(qAlpha(o.pixel(0, 0)), 0);  // the border is transparent
        } else if (p.vlozenNa == -2) {
            EXPECT_EQ(o, zaklad);
        } else {
            // Resampled: the corners keep the picture's corner colours, nothing is left empty.
            EXPECT_EQ(qAlpha(o.pixel(0, 0)), 255);
            EXPECT_EQ(qAlpha(o.pixel(o.width() - 1, o.height() - 1)), 255);
            EXPECT_NEAR(qRed(o.pixel(o.width() - 1, 0)), qRed(zaklad.pixel(zaklad.width() - 1, 0)), 20);
        }
    }
}

TEST(SeznamObrazku, ListKeepsTheLoadedPicturesAcrossDensities) {
    tSeznamObrazku s;
    const QImage a = VzorObrazku({16, 16});
    // A strip of three pictures, and one of another size that is fitted to the cell.
    QImage pas(48, 16, QImage::Format_ARGB32_Premultiplied);
    pas.fill(Qt::red);
    {
        QPainter p(&pas);
        p.drawImage(16, 0, a);
    }
    s.PridejPas(pas);
    EXPECT_EQ(s.Pridej(VzorObrazku({32, 32})), 3);
    ASSERT_EQ(s.Pocet(), 4);
    EXPECT_TRUE(s.Obrazek(4, 120).isNull());
    EXPECT_TRUE(s.Obrazek(-1, 96).isNull());
    EXPECT_EQ(s.Obrazek(3, 96).size(), QSize(16, 16));
    // 144, then back at 96: exactly the loaded pixels.
    EXPECT_EQ(s.Obrazek(1, 144).size(), QSize(24, 24));
    EXPECT_EQ(s.Obrazek(1, 96), a);
    EXPECT_TRUE(JeVlozeny(s.Obrazek(1, 120), a, {2, 2}));

    // The icon answers the size a screen asks for; it outlives the list.
    QIcon ikona;
    {
        tSeznamObrazku kratky;
        kratky.Pridej(a);
        ikona = kratky.Ikona(0);
    }
    const QImage pri120 = ikona.pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(pri120.size(), QSize(20, 20));
    EXPECT_TRUE(JeVlozeny(pri120, a, {2, 2}));
    const QPixmap pri2 = ikona.pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(pri2.size(), QSize(32, 32));
    EXPECT_EQ(pri2.devicePixelRatio(), 2.0);
    const QImage sede = ikona.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    EXPECT_EQ(qRed(sede.pixel(5, 5)), qGreen(sede.pixel(5, 5)));
    EXPECT_LT(qAlpha(sede.pixel(5, 5)), 255);
    EXPECT_TRUE(s.Ikona(7).isNull());
}

TEST(SeznamObrazku, SvgPicturesAreSharpAtEveryScale) {
    QTemporaryDir dir;
    const QString svg = dir.filePath(u"ctverec.svg"_s);
    ASSERT_TRUE(ZapisPulSvg(svg, "#000"));
    tSeznamObrazku s;
    const int i = s.PridejSvg(svg);
    for (int ppi : {96, 192}) {
        SCOPED_TRACE(ppi);
        const QImage o = s.Obrazek(i, ppi);
        const int w = ppi / 6;
        ASSERT_EQ(o.size(), QSize(w, w));
        // The edge falls between two pixels: nothing half-covered, as a resample would leave.
        for (int x = 0; x < w; ++x) EXPECT_EQ(qAlpha(o.pixel(x, w / 2)), x < w / 2 ? 255 : 0) << x;
    }
    // A missing file gives an empty picture of the cell size, no failure.
    const int j = s.PridejSvg(dir.filePath(u"chybi.svg"_s));
    EXPECT_EQ(s.Obrazek(j, 96).size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(s.Obrazek(j, 96).pixel(3, 3)), 0);
}

// A tool button asks its icon for the picture on every repaint: an SVG icon draws its file once
// for each size, mode and scale, and answers again from what it drew.
TEST(SeznamObrazku, SvgIconDrawsItsFileOncePerSize) {
    QTemporaryDir dir;
    const QString svg = dir.filePath(u"pruh.svg"_s);
    ASSERT_TRUE(ZapisPulSvg(svg, "#c00"));
    tSeznamObrazku s;
    const QIcon ikona = s.Ikona(s.PridejSvg(svg));
    auto obraz = [&ikona](int strana, QIcon::Mode rezim) {
        return ikona.pixmap(QSize(strana, strana), rezim).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage normalni = obraz(24, QIcon::Normal), sedy = obraz(24, QIcon::Disabled);
    ASSERT_EQ(normalni.size(), QSize(24, 24));
    ASSERT_EQ(qAlpha(normalni.pixel(3, 12)), 255);
    // The file is gone: what was drawn is answered again, pixel for pixel, in each mode.
    ASSERT_TRUE(QFile::remove(svg));
    EXPECT_EQ(obraz(24, QIcon::Normal), normalni);
    EXPECT_EQ(obraz(24, QIcon::Disabled), sedy);
    EXPECT_NE(sedy, normalni);
    // A size not asked before is drawn from the file, which no longer exists: empty.
    const QImage jina = obraz(32, QIcon::Normal);
    ASSERT_EQ(jina.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(jina.pixel(3, 16)), 0);
}

// A picture the program paints (a shape of an element, a line end) is painted anew at the
// pixel size of each screen, not stretched from its 96-ppi picture, and the disabled form
// greys what was painted.
TEST(SeznamObrazku, PaintedIconIsPaintedAnewForEachScale) {
    std::vector<QSize> pozadovane;
    const QIcon ikona = tSeznamObrazku::IkonaKreslena(QSize(16, 8), [&pozadovane](QSize v) {
        pozadovane.push_back(v);
        QImage o(v, QImage::Format_ARGB32_Premultiplied);
        o.fill(Qt::transparent);
        QPainter p(&o);
        p.fillRect(QRect(0, 0, v.width() / 2, v.height()), Qt::blue);
        return o;
    });
    ASSERT_FALSE(ikona.isNull());
    for (qreal meritko : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(meritko);
        const QPixmap pm = ikona.pixmap(QSize(16, 8), meritko);
        const QImage o = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int w = int(16 * meritko);
        ASSERT_EQ(o.size(), QSize(w, int(8 * meritko)));
        EXPECT_EQ(pm.devicePixelRatio(), meritko);
        EXPECT_EQ(pozadovane.back(), o.size());
        // The edge falls between two pixels: a stretched 16-pixel picture would blur it.
        for (int x = 0; x < w; ++x) EXPECT_EQ(qAlpha(o.pixel(x, o.height() / 2)), x < w / 2 ? 255 : 0) << x;
    }
    const QImage sedy = ikona.pixmap(QSize(16, 8), QIcon::Disabled).toImage();
    EXPECT_EQ(qRed(sedy.pixel(2, 4)), qBlue(sedy.pixel(2, 4)));
    EXPECT_TRUE(tSeznamObrazku::IkonaKreslena(QSize(16, 16), {}).isNull());
}
