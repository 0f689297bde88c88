// The thumbnail cache of photo lists: the sizes it shrinks to, what it refuses to load, and
// when it forgets what it loaded.
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ObrazkyPomocne.h"
#include "canvas/obrazky/FotoCache.h"

namespace {

void ZapisFotku(const QString &cesta, const QByteArray &b) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QByteArray JpegNahledu(int w, int h) {
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(QColor(30, 140, 60));
    return ZapisJpeg(img, {}, 60);
}

} // namespace

TEST(FotoCache, VelikostNahleduNikdyNezvetsuje) {
    QTemporaryDir dir;
    const struct {
        int w, h, maxW, maxH;
        bool zmensovat;
        QSize ocekavano;
    } pripady[] = {
        {4000, 3000, 200, 120, true, {160, 120}},  // limited by the height
        {1500, 500, 200, 120, true, {200, 67}},    // limited by the width
        {100, 50, 200, 120, true, {100, 50}},      // already fits: kept, never enlarged
        {400, 300, 200, 120, false, {400, 300}},   // shrinking off: decoded at the asked scale only
    };
    tFotoCache c;
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.w << "x" << p.h);
        const QString soubor = dir.filePath(QStringLiteral("f%1x%2.jpg").arg(p.w).arg(p.h));
        ZapisFotku(soubor, JpegNahledu(p.w, p.h));
        c.PozadovaneRozmery(p.maxW, p.maxH, p.zmensovat);
        const QImage *n = c.DejNactenouFotku(soubor);
        ASSERT_NE(n, nullptr);
        if (p.zmensovat) EXPECT_EQ(n->size(), p.ocekavano);
        else EXPECT_GE(n->width(), p.maxW);  // the decoder's scale keeps at least the asked size
        EXPECT_GT(qGreen(n->pixel(n->width() / 2, n->height() / 2)), 100);
        // Asked again, the same thumbnail comes back without decoding anew.
        EXPECT_EQ(c.DejNactenouFotku(soubor), n);
    }
}

TEST(FotoCache, CoNeniJpegNeboBmpNedaNic) {
    QTemporaryDir dir;
    QImage img(40, 20, QImage::Format_RGB888);
    img.fill(Qt::blue);
    QByteArray png, bmp;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        QBuffer c(&bmp);
        c.open(QIODevice::WriteOnly);
        img.save(&c, "BMP");
    }
    const struct {
        const char *nazev;
        QByteArray obsah;
        bool nahled;
    } pripady[] = {
        {"a.png", png, false},
        {"jpeg.bmp", JpegNahledu(40, 20), false},
        {"png.jpg", png, false},
        {"poskozeny.jpg", JpegNahledu(40, 20).left(30), false},
        {"prazdny.jpg", {}, false},
        {"obr.bmp", bmp, true},
        {"obr.JPEG", JpegNahledu(40, 20), true},
    };
    tFotoCache c;
    c.PozadovaneRozmery(200, 120, true);
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString soubor = dir.filePath(QString::fromLatin1(p.nazev));
        ZapisFotku(soubor, p.obsah);
        const QImage *n = c.DejNactenouFotku(soubor);
        EXPECT_EQ(n != nullptr, p.nahled);
        if (n) EXPECT_EQ(n->size(), QSize(40, 20));
    }
    EXPECT_EQ(c.PocetPolozek(), int(std::size(pripady)));
}

TEST(FotoCache, ZapamatovanePolozkyAJejichZapomenuti) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.jpg")), A = dir.filePath(QStringLiteral("A.JPG"));
    ZapisFotku(a, JpegNahledu(30, 30));
    ZapisFotku(A, JpegNahledu(60, 20));
    tFotoCache c;
    c.PozadovaneRozmery(200, 120, true);
    ASSERT_NE(c.DejNactenouFotku(a), nullptr);
    ASSERT_NE(c.DejNactenouFotku(A), nullptr);
    EXPECT_EQ(c.PocetPolozek(), 2);  // paths compare case-sensitively
    EXPECT_EQ(c.DejNactenouFotku(A)->size(), QSize(60, 20));

    // A missing file stays missing for this cache even after it appears...
    const QString pozdni = dir.filePath(QStringLiteral("pozdni.jpg"));
    EXPECT_EQ(c.DejNactenouFotku(pozdni), nullptr);
    ZapisFotku(pozdni, JpegNahledu(10, 10));
    EXPECT_EQ(c.DejNactenouFotku(pozdni), nullptr);
    EXPECT_EQ(c.PocetPolozek(), 3);
    // ...until a change of the size, or of the shrink flag alone, drops everything.
    c.PozadovaneRozmery(200, 120, true);
    EXPECT_EQ(c.PocetPolozek(), 3);
    c.PozadovaneRozmery(200, 120, false);
    EXPECT_EQ(c.PocetPolozek(), 0);
    EXPECT_NE(c.DejNactenouFotku(pozdni), nullptr);
    c.PozadovaneRozmery(201, 120, false);
    EXPECT_EQ(c.PocetPolozek(), 0);
    c.DejNactenouFotku(a);
    c.Clear();
    EXPECT_EQ(c.PocetPolozek(), 0);
    EXPECT_EQ(c.PozadovanaSirka(), 16);
    EXPECT_EQ(c.PozadovanaVyska(), 16);
    EXPECT_TRUE(c.Zmensovat());
}
