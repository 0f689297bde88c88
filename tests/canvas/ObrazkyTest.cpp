// Picture loading: JPEG with EXIF orientation and reduced-scale decoding, EXIF summary,
// WebP, PNG and BMP, the sniffing loader, coded and protected files, and the 32-bit bitmap.
#include "ObrazkyPomocne.h"
#include "canvas/obrazky/ExifInfo.h"
#include "canvas/obrazky/HttxSupp.h"
#include "canvas/obrazky/ImgSupp.h"
#include "canvas/obrazky/JpgSupp.h"
#include "canvas/obrazky/KodovaniDat.h"
#include "canvas/obrazky/ObrazkyZaklad.h"
#include "canvas/obrazky/PngSupp.h"
#include "canvas/obrazky/SimpleCrypto.h"
#include "canvas/obrazky/TarvoBitmap.h"
#include "canvas/obrazky/WebpSupp.h"
#include "core/Stream.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

// 32 x 16 white with a red 8 x 8 marker in the top-left cell.
QImage ObrazekSeZnackou() {
    // Wider than tall, so a quarter turn shows in the size, and marked in one corner, so a turn or
    // mirror shows in where the red lands. Corner and swapped size together tell the eight EXIF
    // orientations apart; either one alone would not.
    QImage img(32, 16, QImage::Format_RGB888);
    img.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) img.setPixelColor(x, y, Qt::red);
    return img;
}

// Thresholds instead of equality, because JPEG is lossy and the pure red and white come back
// slightly changed.
bool JeCervena(const QColor &c) { return c.red() > 200 && c.green() < 70 && c.blue() < 70; }
bool JeBila(const QColor &c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

// QBuffer writes straight into b, so the bytes are complete once save returns.
QByteArray PngBajty(const QImage &img) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

}  // namespace

TEST(ExifOrientace, ZnackaPristaneDlePoradiKroku) {
    // The order must match the rohy array below, since the enum value is compared with the index
    // of the sampled corner: LH = 0 is top left, PH = 1 top right, LD = 2 bottom left, PD = 3
    // bottom right.
    enum Roh { LH, PH, LD, PD };
    // Codes 5 to 8 swap width and height. Codes 0 and 9 lie outside the EXIF range 1 to 8 and must
    // load like 1, with the picture left as stored.
    const struct {
        int kod;
        Roh roh;
        bool prohozeno;
    } pripady[] = {{0, LH, false}, {1, LH, false}, {2, PH, false}, {3, PD, false}, {4, LD, false},
                   {5, LH, true},  {6, PH, true},  {7, PD, true},  {8, LD, true},  {9, LH, false}};
    for (bool big : {false, true}) {
        for (const auto &p : pripady) {
            tExifBajty exif(big);
            exif.Short(0, 0x0112, uint16_t(p.kod));
            const QByteArray jpg = ZapisJpeg(ObrazekSeZnackou(), exif.App1());
            // w and h receive the size after turning: the stored 32 x 16 is reported as 16 x 32
            // for code 6. The two zeros passed as the wanted size ask for full resolution.
            int w = 0, h = 0;
            const QImage img = JpgSupp::NactiJpgZBajtu(reinterpret_cast<const uchar *>(jpg.constData()), jpg.size(),
                                                       0, 0, w, h);
            SCOPED_TRACE(testing::Message() << "kod " << p.kod << (big ? " MM" : " II"));
            ASSERT_EQ(img.format(), QImage::Format_BGR888);
            EXPECT_EQ(w, p.prohozeno ? 16 : 32);
            EXPECT_EQ(h, p.prohozeno ? 32 : 16);
            // An assertion, not an expectation: the corner points below are computed from w and h
            // and would fall outside a picture of another size.
            ASSERT_EQ(img.size(), QSize(w, h));
            // Points near the middle of the 8 x 8 corner cells, away from edges where JPEG blurs
            // red into white. With w = 32 the right-hand point is x = 27, inside the cell 24 to
            // 31; with w = 16 it is 11, inside 8 to 15.
            const QPoint rohy[4] = {{4, 4}, {w - 5, 4}, {4, h - 5}, {w - 5, h - 5}};
            for (int r = 0; r < 4; ++r) {
                const QColor c = img.pixelColor(rohy[r]);
                if (r == p.roh) EXPECT_TRUE(JeCervena(c)) << "roh " << r;
                else EXPECT_TRUE(JeBila(c)) << "roh " << r;
            }
        }
    }
}

TEST(ExifInfo, GpsOhniskoZoomVObouPoradichBajtu) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "MM" : "II");
        // The writer keeps the tags of each directory in a map, so they come out in ascending
        // order whatever the order of the calls here.
        tExifBajty exif(big);
        exif.Ascii(0, 271, "Fotoaparat");
        exif.Ascii(0, 272, "Model X");
        exif.Short(0, 0x0112, 6);
        exif.Undefined(1, 0x9000, "0230");
        exif.Ascii(1, 0x9003, "2024:05:17 13:45:10");
        // Rationals are numerator and denominator: 355/10 is the 35.5 expected below.
        exif.Racionalni(1, 0x920A, {{355, 10}});
        // A zoom ratio of 0/1 must be reported as 1, meaning no enlargement, not as 0.
        exif.Racionalni(1, 0xA404, {{0, 1}});
        exif.Short(1, 0xA405, 52);
        exif.Ascii(2, 1, "S");
        // Degrees, minutes and seconds: 50 + 30/60 + 36/3600 = 50.51, and the "S" reference makes
        // it negative.
        exif.Racionalni(2, 2, {{50, 1}, {30, 1}, {36, 1}});
        exif.Ascii(2, 3, "W");
        exif.Racionalni(2, 4, {{14, 1}, {7, 0}, {18, 1}});  // a zero denominator gives 0
        // Only the height is written, without its above or below sea level reference, and the
        // value must then come out positive.
        exif.Racionalni(2, 6, {{2505, 10}});
        exif.Ascii(2, 16, "T");
        exif.Racionalni(2, 17, {{90, 1}});
        const QByteArray jpg = ZapisJpeg(ObrazekSeZnackou(), exif.App1());

        // Read from a stream positioned after a few bytes of something else.
        TMemoryStream s(QByteArray("xyz") + jpg);
        s.SetPosition(3);
        const tHtwExifInfo i = ExifInfo::NactiExifInfoZeStreamu(s);
        // The reader must put the stream back where it found it, so that the caller can go on to
        // decode the picture from the same place.
        EXPECT_EQ(s.Position(), 3);
        EXPECT_TRUE(i.HasExifInfo);
        EXPECT_EQ(i.CameraMaker, "Fotoaparat");
        EXPECT_EQ(i.CameraModel, "Model X");
        EXPECT_EQ(i.ExifVersion, "0230");
        EXPECT_EQ(i.DateTime, QDateTime(QDate(2024, 5, 17), QTime(13, 45, 10)));
        EXPECT_EQ(i.Orientation, 6);
        EXPECT_DOUBLE_EQ(i.FocalLength, 35.5);
        EXPECT_DOUBLE_EQ(i.FocalLength35mm, 52);
        EXPECT_DOUBLE_EQ(i.DigitalZoom, 1);
        EXPECT_TRUE(i.GpsPoziceVyplnena);
        EXPECT_NEAR(i.GpsSirka, -(50 + 30 / 60.0 + 36 / 3600.0), 1e-12);
        // The minutes 7/0 count as 0, leaving 14 + 18/3600 = 14.005, negative for "W". One bad
        // part does not discard the position.
        EXPECT_NEAR(i.GpsDelka, -(14 + 18 / 3600.0), 1e-12);
        EXPECT_TRUE(i.NadmorskaVyskaVyplnena);
        EXPECT_DOUBLE_EQ(i.NadmorskaVyska, 250.5);
        EXPECT_TRUE(i.SmerPohleduVyplnen);
        EXPECT_DOUBLE_EQ(i.SmerPohledu, 90);
    }
}

TEST(ExifInfo, SmerJenSeSkutecnymSeveremAPozniChybejiciKroky) {
    tExifBajty exif(false);
    exif.Racionalni(1, 0xA404, {{15, 10}});
    exif.Ascii(2, 1, "N");
    exif.Racionalni(2, 2, {{49, 1}, {0, 1}, {0, 1}});
    exif.Ascii(2, 3, "E");
    exif.Racionalni(2, 4, {{16, 1}, {30, 1}, {0, 1}});
    exif.Ascii(2, 16, "M");  // magnetic north: no direction
    exif.Racionalni(2, 17, {{45, 1}});
    QByteArray jpg = ZapisJpeg(ObrazekSeZnackou(), exif.App1());
    tHtwExifInfo i = ExifInfo::NactiExifInfoZBajtu(reinterpret_cast<const uchar *>(jpg.constData()), jpg.size());
    EXPECT_DOUBLE_EQ(i.DigitalZoom, 1.5);
    EXPECT_DOUBLE_EQ(i.GpsSirka, 49);
    // 16 + 30/60 = 16.5; "N" and "E" keep the sign positive.
    EXPECT_DOUBLE_EQ(i.GpsDelka, 16.5);
    EXPECT_FALSE(i.NadmorskaVyskaVyplnena);
    EXPECT_FALSE(i.SmerPohleduVyplnen);

    // Without a GPS position nothing of the GPS section is taken.
    tExifBajty bezPozice(true);
    // The height is present and valid here, yet must be ignored because latitude and longitude are
    // absent.
    bezPozice.Racionalni(2, 6, {{100, 1}});
    jpg = ZapisJpeg(ObrazekSeZnackou(), bezPozice.App1());
    i = ExifInfo::NactiExifInfoZBajtu(reinterpret_cast<const uchar *>(jpg.constData()), jpg.size());
    EXPECT_FALSE(i.GpsPoziceVyplnena);
    EXPECT_FALSE(i.NadmorskaVyskaVyplnena);

    // A photo without EXIF data gives the zero record.
    jpg = ZapisJpeg(ObrazekSeZnackou());
    i = ExifInfo::NactiExifInfoZBajtu(reinterpret_cast<const uchar *>(jpg.constData()), jpg.size());
    EXPECT_FALSE(i.HasExifInfo);
    EXPECT_EQ(i.Orientation, 0);
    // Zero here means that there was no EXIF at all; a file with EXIF and a zoom of 0/1 gives 1
    // instead.
    EXPECT_EQ(i.DigitalZoom, 0);
}

TEST(JpegMeritko, VelikostDekodovaniPodleChteneVelikosti) {
    // One flat colour, so that pixels can be compared between pictures decoded at different turns.
    QImage velky(4000, 3000, QImage::Format_RGB888);
    velky.fill(QColor(90, 140, 60));
    const QByteArray jpg = ZapisJpeg(velky, {}, 50);
    tExifBajty exif(false);
    exif.Short(0, 0x0112, 6);
    const QByteArray jpgNaVysku = ZapisJpeg(velky, exif.App1(), 50);
    // The decoder shrinks by 1, 2, 4 or 8 and must not go below the wanted size. For 400 x 300 the
    // ratio is 10, so 8 is used and 500 x 375 decoded; for 1200 x 900 it is 3.33, so 2; for 2100 x
    // 1000 the width allows only 1.9, so 1. A width of -1 leaves the height to decide, while 0
    // means full size. For the turned photo the wanted size is in upright axes. The reported size
    // is always the unreduced one.
    const struct {
        const QByteArray *data;
        int cw, ch;
        QSize dekodovano, nahlaseno;
    } pripady[] = {
        {&jpg, 400, 300, {500, 375}, {4000, 3000}},
        {&jpg, 1200, 900, {2000, 1500}, {4000, 3000}},
        {&jpg, 2100, 1000, {4000, 3000}, {4000, 3000}},
        {&jpg, -1, 300, {500, 375}, {4000, 3000}},
        {&jpg, 0, 300, {4000, 3000}, {4000, 3000}},
        {&jpgNaVysku, 300, 400, {375, 500}, {3000, 4000}},
    };
    for (const auto &p : pripady) {
        int w = 0, h = 0;
        TMemoryStream s(*p.data);
        const QImage img = JpgSupp::NactiJpgZeStreamu(&s, p.cw, p.ch, w, h);
        EXPECT_EQ(img.size(), p.dekodovano) << p.cw << " x " << p.ch;
        EXPECT_EQ(QSize(w, h), p.nahlaseno) << p.cw << " x " << p.ch;
    }
    EXPECT_EQ(JpgSupp::MeritkoDekodovani(4000, 3000, 400, 300), 8);
    // An exact fit counts: 4000/1000 and 3000/750 are both 4, so the result is 4 and not 2.
    EXPECT_EQ(JpgSupp::MeritkoDekodovani(4000, 3000, 1000, 750), 4);

    // Two threads decoding at once give the same picture as one.
    QImage a, b;
    // Each thread writes its own picture and sizes, which are read only after both joins; the
    // shared input is just read.
    int wa, ha, wb, hb;
    std::thread t1([&] { a = JpgSupp::NactiJpgZBajtu(reinterpret_cast<const uchar *>(jpg.constData()), jpg.size(), 1200, 900, wa, ha); });
    std::thread t2([&] { b = JpgSupp::NactiJpgZBajtu(reinterpret_cast<const uchar *>(jpgNaVysku.constData()), jpgNaVysku.size(), 900, 1200, wb, hb); });
    t1.join();
    t2.join();
    EXPECT_EQ(a.size(), QSize(2000, 1500));
    // The wanted 900 x 1200 is upright, so against the stored 4000 x 3000 it acts as 1200 x 900
    // and gives the factor 2.
    EXPECT_EQ(b.size(), QSize(1500, 2000));
    EXPECT_EQ(a.pixelColor(10, 10), b.pixelColor(10, 10));
}

TEST(Jpeg, ChybyAChybejiciSoubor) {
    // Non-zero on purpose, so that the check for 0 proves the loader resets the size on failure.
    int w = 7, h = 7;
    EXPECT_TRUE(JpgSupp::NactiJpg(QStringLiteral("/neexistuje/foto.jpg"), 0, 0, w, h).isNull());
    EXPECT_EQ(w, 0);
    EXPECT_TRUE(JpgSupp::NactiJpgZeStreamu(nullptr, 0, 0, w, h).isNull());
    // A JPEG cut after its header raises the decoder's error, not a crash or an exit.
    const QByteArray jpg = ZapisJpeg(ObrazekSeZnackou());
    for (int delka : {2, 20, 200}) {
        // Capped at half of the file, so the piece is truncated even if the whole JPEG is short.
        const QByteArray kus = jpg.left(std::min<qsizetype>(delka, jpg.size() / 2));
        w = h = 5;
        try {
            const QImage img = JpgSupp::NactiJpgZBajtu(reinterpret_cast<const uchar *>(kus.constData()), kus.size(), 0, 0, w, h);
            // libjpeg may also finish a picture whose data ended, filling it grey
            EXPECT_FALSE(img.isNull());
        } catch (const ExObrazek &e) {
            EXPECT_TRUE(e.Zprava().startsWith("Chyba při zpracování obrázku ve formátu JPEG")) << e.Zprava().toStdString();
            EXPECT_EQ(w, 0);
        }
    }
}

TEST(Rozpoznani, FormatPodlePrvnichBajtu) {
    QString format;
    int w = 0, h = 0;
    {
        TMemoryStream s(QByteArray("RIFF\x01\x02\x03\x04WEBP", 12));
        try {
            ImgSupp::NactiObrazekZeStreamu(s, 0, 0, format, w, h);
            FAIL() << "a 12-byte WebP must fail";
        } catch (const ExObrazek &e) {
            EXPECT_EQ(e.Zprava(), "Chyba při zpracování obrázku ve formátu WebP.");
        }
        // The format is set before decoding starts and stays set when decoding throws.
        EXPECT_EQ(format, "WEBP");
    }
    {
        TMemoryStream s(QByteArray("BM"));
        EXPECT_THROW(ImgSupp::NactiObrazekZeStreamu(s, 0, 0, format, w, h), ExObrazek);
        EXPECT_EQ(format, "BMP");
    }
    {
        TMemoryStream s(QByteArray("GIF89a...."));
        EXPECT_TRUE(ImgSupp::NactiObrazekZeStreamu(s, 0, 0, format, w, h).isNull());
        // The name still held "BMP" from the block above, so this also shows that an unknown
        // format clears it.
        EXPECT_TRUE(format.isEmpty());
    }
    QImage barevny(5, 4, QImage::Format_ARGB32);
    barevny.fill(QColor(10, 200, 30, 255));
    // A half-transparent pixel shows that alpha survives and that the colour is not premultiplied
    // by it.
    barevny.setPixelColor(0, 0, QColor(250, 0, 0, 128));
    {
        TMemoryStream s(PngBajty(barevny));
        const QImage img = ImgSupp::NactiObrazekZeStreamu(s, 0, 0, format, w, h);
        EXPECT_EQ(format, "PNG");
        EXPECT_EQ(img.format(), QImage::Format_ARGB32);
        EXPECT_EQ(img.pixelColor(0, 0), QColor(250, 0, 0, 128));
        EXPECT_EQ(QSize(w, h), QSize(5, 4));
    }
    {
        QByteArray bmp;
        QBuffer buf(&bmp);
        buf.open(QIODevice::WriteOnly);
        barevny.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP");
        TMemoryStream s(bmp);
        const QImage img = ImgSupp::NactiObrazekZeStreamu(s, 0, 0, format, w, h);
        EXPECT_EQ(format, "BMP");
        EXPECT_EQ(img.format(), QImage::Format_BGR888);
        EXPECT_EQ(img.pixelColor(3, 3), QColor(10, 200, 30));
    }
    {
        // A protected photo is deciphered first and then recognised as JPEG.
        const QByteArray jpg = ZapisJpeg(ObrazekSeZnackou());
        TMemoryStream s(SimpleCrypto::Zasifruj(jpg, 12345));
        EXPECT_TRUE(SimpleCrypto::JeChraneny(s));
        const QImage img = ImgSupp::NactiObrazekZeStreamu(s, 0, 0, format, w, h);
        // The reported format is that of the deciphered content, not of the protected wrapper.
        EXPECT_EQ(format, "JPG");
        EXPECT_TRUE(JeCervena(img.pixelColor(2, 2)));
        // A head whose length does not fit the data is an error, not a read past the end.
        TMemoryStream kratky(SimpleCrypto::Zasifruj(jpg, 1).left(100));
        EXPECT_THROW(ImgSupp::NactiObrazekZeStreamu(kratky, 0, 0, format, w, h), ExObrazek);
    }
}

TEST(Png, PaletovyAPrazdny) {
    // A palette picture is expanded: every pixel is set.
    QImage pal(3, 2, QImage::Format_Indexed8);
    pal.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    pal.fill(1);
    pal.setPixel(0, 0, 0);
    const QImage img = PngSupp::NactiPngZBajtu(PngBajty(pal));
    ASSERT_EQ(img.format(), QImage::Format_ARGB32);
    EXPECT_EQ(img.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(img.pixel(2, 1), qRgba(0, 0, 255, 255));
    // A correct PNG signature followed by junk: the signature alone must not be enough.
    EXPECT_THROW(PngSupp::NactiPngZBajtu(QByteArray("\x89PNG\r\n\x1A\n garbage", 17)), ExObrazek);
}

TEST(Webp, BezeztratovyObehAAlfaNahore) {
    QImage s32(7, 5, QImage::Format_ARGB32);
    QImage s24(7, 5, QImage::Format_BGR888);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            // Alpha is 255 in the top row and 1 to 121 below, never 0: libwebp may by default drop
            // the colour under fully transparent pixels, which would break the exact comparison.
            s32.setPixel(x, y, qRgba(x * 30, y * 50, 255 - x * 20, y == 0 ? 255 : 1 + x * 20));
            s24.setPixelColor(x, y, QColor(x * 35, 200 - y * 40, x * y * 5));
        }
    for (const QImage *zdroj : {&s32, &s24}) {
        TMemoryStream m;
        WebpSupp::UlozWebpDoStreamu(*zdroj, m);
        int w = 0, h = 0;
        // Read from the stream just written, with no rewind in between.
        const QImage zpet = WebpSupp::NactiWebpZeStreamu(m, w, h);
        EXPECT_EQ(zpet.format(), zdroj->format());
        EXPECT_EQ(QSize(w, h), QSize(7, 5));
        EXPECT_EQ(zpet, *zdroj);
    }
    // Upright: the top row stays on top, opaque.
    TMemoryStream m;
    WebpSupp::UlozWebpDoStreamu(s32, m);
    int w, h;
    const QImage zpet = WebpSupp::NactiWebpZeStreamu(m, w, h);
    EXPECT_EQ(qAlpha(zpet.pixel(3, 0)), 255);
    // Column 3 outside the top row has alpha 1 + 3 * 20 = 61, so a flipped picture would fail
    // here.
    EXPECT_EQ(qAlpha(zpet.pixel(3, 4)), 61);

    // Damaged data: the WebP error and no picture.
    QByteArray kus = m.Data().left(m.Size() / 2);
    EXPECT_THROW(WebpSupp::NactiWebpZBajtu(reinterpret_cast<const uchar *>(kus.constData()), kus.size(), w, h), ExObrazek);
    EXPECT_EQ(w, 0);
    TMemoryStream cil;
    try {
        WebpSupp::UlozWebpDoStreamu(QImage(4, 4, QImage::Format_Indexed8), cil);
        FAIL();
    } catch (const ExObrazek &e) {
        EXPECT_EQ(e.Zprava(), "Nepodporovaný formát dat při zpracování obrázku ve formátu WebP.");
    }
    // The unsupported format must be refused before anything reaches the target stream.
    EXPECT_EQ(cil.Size(), 0);
}

TEST(Kodovani, TransformaceDvakratVraciData) {
    const tKodovaniDat1 &k = KodovaniDat::GlobalniKoder();
    EXPECT_EQ(k.KlicovyBlok().size(), 4096);
    // Longer than two key blocks and not a multiple of one (2 * 4096 + 1808), so the
    // transformation has to run past the end of the block and stop partway through it.
    QByteArray d(10000, '\0');
    for (int i = 0; i < d.size(); ++i) d[i] = char(i * 7);
    QByteArray t = d;
    k.ProvedTransformaciDat(t.data(), t.size());
    EXPECT_NE(t, d);
    // The same call codes and decodes; there is no separate inverse.
    k.ProvedTransformaciDat(t.data(), t.size());
    EXPECT_EQ(t, d);
    EXPECT_NE(tKodovaniDat1("jiny klic").KlicovyBlok(), k.KlicovyBlok());

    QTemporaryDir dir;
    // A row has 18 bytes of pixels, which QImage pads to 20, so saving and loading must cope with
    // the padding.
    QImage img(6, 3, QImage::Format_BGR888);
    img.fill(QColor(1, 2, 3));
    const QString soubor = dir.filePath("a.httx1");
    HttxSupp::UlozHttx(img, soubor, k);
    int w, h;
    EXPECT_EQ(HttxSupp::NactiHttx(soubor, k, w, h), img);
    // The wrong key must end in an error, not in a garbled picture.
    EXPECT_THROW(HttxSupp::NactiHttx(soubor, tKodovaniDat1("jiny klic"), w, h), ExObrazek);
}

TEST(TarvoBitmap, VelikostPixelyAPozadi) {
    tTarvoBitmap b;
    // A negative dimension becomes 0 while the other is kept; with no pixels there is no buffer,
    // and GetPixel returns false.
    b.SetSize(-5, 10);
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 10);
    EXPECT_EQ(b.Data(), nullptr);
    tTarvoRGBA p;
    EXPECT_FALSE(b.GetPixel(0, 0, p));

    tTarvoBitmap c(3, 2, tTarvoRGBA::BlackTransparent());
    // 3 * 2 pixels of 4 bytes each.
    EXPECT_EQ(c.DataSize(), 24u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.Data()[i].Hodnota(), 0u);
    c.SetInitColor(tTarvoRGBA::Create(1, 2, 3, 4));
    c.Init();
    ASSERT_TRUE(c.GetPixel(2, 1, p));
    EXPECT_EQ(p, tTarvoRGBA::Create(1, 2, 3, 4));
    // Rows run from 0 to 1, so 2 is the first one outside.
    EXPECT_EQ(c.GetScanline(2), nullptr);
    c.SetPixel(5, 5, tTarvoRGBA::BlackOpaque());  // ignored outside

    tTarvoBitmap d(2, 1, tTarvoRGBA::Create(255, 0, 0, 0));
    d.SetPixel(1, 0, tTarvoRGBA::Create(255, 0, 0, 128));
    // Blends over white and leaves the pixels opaque. Alpha 0 gives pure white; with alpha 128
    // green and blue become 255 * 127 / 255 = 127 and red stays 255.
    d.ApplyBackground(0x00FFFFFF);
    d.GetPixel(0, 0, p);
    EXPECT_EQ(p, tTarvoRGBA::Create(255, 255, 255, 255));
    d.GetPixel(1, 0, p);
    EXPECT_EQ(p, tTarvoRGBA::Create(255, 127, 127, 255));

    tTarvoBitmap kopie;
    kopie.Assign(&d);
    EXPECT_EQ(kopie.Width(), 2);
    kopie.GetPixel(1, 0, p);
    EXPECT_EQ(p, tTarvoRGBA::Create(255, 127, 127, 255));
}

TEST(TarvoBitmap, PngRadkyOdspoduAKresleniBezVyhlazeni) {
    QImage png(2, 2, QImage::Format_ARGB32);
    png.fill(qRgba(0, 0, 255, 255));
    // Only the top-left pixel differs, so a flipped row order cannot go unnoticed.
    png.setPixel(0, 0, qRgba(255, 0, 0, 255));
    tTarvoBitmap b;
    b.LoadFromPngImage(PngSupp::NactiPngZBajtu(PngBajty(png)));
    tTarvoRGBA p;
    ASSERT_TRUE(b.GetPixel(0, 1, p));  // the top image row is the last stored row
    EXPECT_EQ(p, tTarvoRGBA::Create(255, 0, 0, 255));
    b.GetPixel(0, 0, p);
    EXPECT_EQ(p, tTarvoRGBA::Create(0, 0, 255, 255));

    // A 2 x 1 bitmap drawn 8 x 4 shows exactly its two colours, each on its half.
    tTarvoBitmap dva(2, 1, tTarvoRGBA::Create(200, 10, 20, 255));
    dva.SetPixel(1, 0, tTarvoRGBA::Create(5, 120, 240, 255));
    QImage cil(8, 4, QImage::Format_ARGB32);
    cil.fill(Qt::black);
    {
        QPainter pt(&cil);
        // Smoothing is switched on deliberately: Draw must still give hard edges, where smoothing
        // would mix the two colours around x = 4.
        pt.setRenderHint(QPainter::SmoothPixmapTransform, true);
        dva.Draw(pt, QRect(0, 0, 8, 4));
    }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(cil.pixel(x, y), x < 4 ? qRgb(200, 10, 20) : qRgb(5, 120, 240)) << x << "," << y;
}

TEST(Obrazky, VelikostZeSouboruKontrolovanaPredAlokaci) {
    // A PNG header declaring 60000 x 60000 is refused before its pixels are allocated.
    QByteArray png = PngBajty(QImage(1, 1, QImage::Format_RGB32));
    // In a PNG the width is at bytes 16 to 19 and the height at 20 to 23, most significant byte
    // first; 0xEA60 is 60000.
    png[16] = 0; png[17] = 0; png[18] = char(0xEA); png[19] = 0x60;
    png[20] = 0; png[21] = 0; png[22] = char(0xEA); png[23] = 0x60;
    // The chunk's CRC must still match, so that only the size is wrong.
    uint32_t crc = 0xFFFFFFFFu;
    // The CRC covers the chunk type and its 13 data bytes, 12 to 28, but not the length before
    // them; the CRC itself sits at 29 to 32.
    for (int i = 12; i < 29; ++i) {
        crc ^= uint8_t(png[i]);
        // The bracket is all ones when the lowest bit is set and 0 otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
    try {
        PngSupp::NactiPngZBajtu(png);
        FAIL();
    } catch (const ExObrazek &e) {
        EXPECT_EQ(e.Zprava(), "Chyba při zpracování obrázku ve formátu PNG.");
    }
    // 400 million pixels are refused, the 12 million of an ordinary photo pass.
    EXPECT_THROW(ObrazkyZaklad::OverVelikost(20000, 20000, "x"), ExObrazek);
    EXPECT_NO_THROW(ObrazkyZaklad::OverVelikost(4000, 3000, "x"));
}
