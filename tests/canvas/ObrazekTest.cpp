// The attached raster picture: loading from files and from stored bytes,
// the processing options, tiling, proportions and the 24-bit save.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "CestyBuildu.h"
#include "canvas/obrazky/Obrazek.h"
#include "core/Stream.h"

namespace {

QByteArray Zakoduj(const QImage &img, const char *format) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return b;
}

void Zapis(const QString &soubor, const QByteArray &data) {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

void U16(QByteArray &b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
void U32(QByteArray &b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// A 24-bit BMP written byte by byte: rows bottom-up, each padded to 4 bytes.
QByteArray RucniBmp(int w, int h, uint32_t bodyNaMetr, const std::function<QRgb(int, int)> &pixel) {
    const int radek = (w * 3 + 3) / 4 * 4;
    QByteArray b("BM");
    U32(b, uint32_t(54 + radek * h));
    U32(b, 0);
    U32(b, 54);
    U32(b, 40);
    U32(b, uint32_t(w));
    U32(b, uint32_t(h));
    U16(b, 1);
    U16(b, 24);
    U32(b, 0);
    U32(b, uint32_t(radek * h));
    U32(b, bodyNaMetr);
    U32(b, bodyNaMetr);
    U32(b, 0);
    U32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        QByteArray r;
        for (int x = 0; x < w; ++x) {
            const QRgb c = pixel(x, y);
            r.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        }
        r.resize(radek, '\0');
        b += r;
    }
    return b;
}

QRgb Pixel(const tObrazek &o, int x, int y) { return o.Bitmap32().pixel(x, y); }

}  // namespace

TEST(Obrazek, NecitelnySouborNechavaChybuSeZpravou) {
    QTemporaryDir dir;
    const QByteArray png = Zakoduj(QImage(16, 16, QImage::Format_RGB32), "PNG");
    struct tPripad {
        const char *jmeno;
        QByteArray data;  // empty: the file is not written at all
    };
    const tPripad pripady[] = {
        {"chybi.png", {}},
        {"smeti.png", QByteArray("tohle neni zadny obrazek, jen text")},
        {"prazdny.bmp", QByteArray("")},
        {"useknuty.png", png.left(40)},
        {"jen_hlavicka.bmp", QByteArray("BM\x10\x00\x00\x00", 6)},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.jmeno);
        const QString soubor = dir.filePath(QString::fromLatin1(p.jmeno));
        if (QByteArray(p.jmeno) != "chybi.png") Zapis(soubor, p.data);
        tObrazek o(soubor, false, false, 0, 255, false, 0);
        EXPECT_TRUE(o.Chyba());
        EXPECT_FALSE(o.JePlatny());
        EXPECT_EQ(o.Width(), 0);
        EXPECT_EQ(o.Height(), 0);
        EXPECT_TRUE(o.ChybaText().startsWith(QStringLiteral("Při otevírání připojeného obrázku (%1) došlo k chybě (")
                                                 .arg(soubor)))
            << o.ChybaText().toStdString();
        EXPECT_TRUE(o.ChybaText().endsWith(QStringLiteral(").")));
        // Drawing a failed picture touches nothing.
        QImage cil(8, 8, QImage::Format_RGB32);
        cil.fill(Qt::green);
        QPainter pa(&cil);
        o.FillRect(pa, QRect(0, 0, 8, 8), 0, 0);
        o.DrawToDc(pa, QRect(0, 0, 8, 8));
        pa.end();
        EXPECT_EQ(cil.pixel(4, 4), QColor(Qt::green).rgb());
    }
    // From a stream the file name is empty.
    TMemoryStream s(QByteArray("nesmysl"));
    tObrazek o(s, false, false, 0, 255, false, 0);
    EXPECT_TRUE(o.Chyba());
    EXPECT_TRUE(o.ChybaText().startsWith(QStringLiteral("Při otevírání připojeného obrázku () došlo k chybě (")));
}

TEST(Obrazek, RozliseniSeZaokrouhlujeNaCeleDpi) {
    QTemporaryDir dir;
    struct tPripad {
        uint32_t bodyNaMetr;
        double dpi;
    };
    // 2835 px/m is 72.009 dpi; 11807 px/m is 299.898 dpi.
    for (const tPripad &p : {tPripad{2835, 72}, tPripad{11807, 300}, tPripad{3937, 100}}) {
        SCOPED_TRACE(p.bodyNaMetr);
        const QString soubor = dir.filePath(QStringLiteral("r.bmp"));
        Zapis(soubor, RucniBmp(5, 3, p.bodyNaMetr, [](int x, int y) { return qRgb(x * 40, y * 80, 7); }));
        tObrazek o(soubor, false, false, 0, 255, false, 0);
        ASSERT_FALSE(o.Chyba()) << o.ChybaText().toStdString();
        EXPECT_NEAR(o.OriginalResolutionPxNaCmX(), p.dpi / 2.54, 1e-9);
        EXPECT_NEAR(o.OriginalResolutionPxNaCmY(), p.dpi / 2.54, 1e-9);
        EXPECT_EQ(o.WidthOriginal(), 5);
        EXPECT_EQ(o.HeightOriginal(), 3);
        EXPECT_EQ(o.BoundingRect(), QRect(QPoint(0, 0), QPoint(4, 2)));
        // The hand-built rows are stored bottom-up; the picture keeps its top row first.
        EXPECT_EQ(Pixel(o, 4, 0), qRgba(160, 0, 7, 255));
        EXPECT_EQ(Pixel(o, 1, 2), qRgba(40, 160, 7, 255));
        EXPECT_FALSE(o.Pruhlednost());
    }
}

TEST(Obrazek, UpravyBarev) {
    // Black, white, mid grey and a colour, in one row.
    QImage zdroj(4, 1, QImage::Format_RGB32);
    zdroj.setPixel(0, 0, qRgb(0, 0, 0));
    zdroj.setPixel(1, 0, qRgb(255, 255, 255));
    zdroj.setPixel(2, 0, qRgb(100, 100, 100));
    zdroj.setPixel(3, 0, qRgb(200, 100, 0));
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("b.png"));
    Zapis(soubor, Zakoduj(zdroj, "PNG"));

    struct tPripad {
        const char *popis;
        bool invert;
        uint8_t lo, hi;
        bool prebarvit;
        TColor barva;
        QRgb ocekavane[4];
    };
    const tPripad pripady[] = {
        {"beze zmen", false, 0, 255, false, 0,
         {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(100, 100, 100), qRgb(200, 100, 0)}},
        {"invert", true, 0, 255, false, 0,
         {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(155, 155, 155), qRgb(55, 155, 255)}},
        // 50 + 150 * 100 / 255 = 108 (integer division)
        {"rozsah 50..200", false, 50, 200, false, 0,
         {qRgb(50, 50, 50), qRgb(200, 200, 200), qRgb(108, 108, 108), qRgb(167, 108, 50)}},
        {"rozsah 200..50", false, 200, 50, false, 0,
         {qRgb(50, 50, 50), qRgb(200, 200, 200), qRgb(108, 108, 108), qRgb(167, 108, 50)}},
        // grey of (200, 100, 0) = (6000 + 5900) / 100 = 119
        {"prebarveni cervenou", false, 0, 255, true, Barva::RGB(255, 0, 0),
         {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(100, 0, 0), qRgb(119, 0, 0)}},
        // the options apply in order: invert, range, tint
        {"vse", true, 0, 128, true, Barva::RGB(0, 255, 255),
         {qRgb(0, 128, 128), qRgb(0, 0, 0), qRgb(0, 77, 77), qRgb(0, 67, 67)}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        tObrazek o(soubor, false, p.invert, p.lo, p.hi, p.prebarvit, p.barva);
        ASSERT_TRUE(o.JePlatny()) << o.ChybaText().toStdString();
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(o, x, 0), p.ocekavane[x]) << "x=" << x;
    }
}

TEST(Obrazek, PruhlednostAPremultiply) {
    QImage zdroj(2, 2, QImage::Format_ARGB32);
    zdroj.setPixel(0, 0, qRgba(255, 0, 0, 255));
    zdroj.setPixel(1, 0, qRgba(255, 0, 0, 128));
    zdroj.setPixel(0, 1, qRgba(0, 0, 255, 0));
    zdroj.setPixel(1, 1, qRgba(10, 200, 30, 255));
    const QByteArray png = Zakoduj(zdroj, "PNG");

    // From a stream whose position lies after other stored bytes.
    TMemoryStream s(QByteArray("pred") + png);
    s.SetPosition(4);
    tObrazek rovny(s, false, false, 0, 255, false, 0);
    ASSERT_TRUE(rovny.JePlatny()) << rovny.ChybaText().toStdString();
    EXPECT_TRUE(rovny.Pruhlednost());
    EXPECT_TRUE(rovny.Soubor().isEmpty());
    EXPECT_EQ(rovny.Bitmap32().format(), QImage::Format_ARGB32);
    EXPECT_EQ(Pixel(rovny, 0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(Pixel(rovny, 1, 0), qRgba(255, 0, 0, 128));
    EXPECT_EQ(qAlpha(Pixel(rovny, 0, 1)), 0);

    TMemoryStream s2(png);
    tObrazek nasobeny(s2, true, false, 0, 255, false, 0);
    ASSERT_TRUE(nasobeny.JePlatny());
    EXPECT_EQ(nasobeny.Bitmap32().format(), QImage::Format_ARGB32_Premultiplied);
    const auto *radek = reinterpret_cast<const uint32_t *>(nasobeny.Bitmap32().constScanLine(0));
    EXPECT_EQ(radek[1], 0x80800000u);  // red 255 at alpha 128 becomes 128
    EXPECT_EQ(radek[0], 0xFFFF0000u);

    // Without transparency in the source the premultiply option changes nothing and alpha is 255.
    QImage plny(2, 1, QImage::Format_RGB32);
    plny.fill(qRgb(9, 8, 7));
    TMemoryStream s3(Zakoduj(plny, "BMP"));
    tObrazek o3(s3, true, false, 0, 255, false, 0);
    ASSERT_TRUE(o3.JePlatny());
    EXPECT_FALSE(o3.Pruhlednost());
    EXPECT_EQ(o3.Bitmap32().format(), QImage::Format_ARGB32);
    EXPECT_EQ(Pixel(o3, 1, 0), qRgba(9, 8, 7, 255));

    // A palette picture is spread to 32 bits.
    QImage pal(3, 2, QImage::Format_Indexed8);
    pal.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    pal.fill(0);
    pal.setPixel(2, 1, 1);
    TMemoryStream s4(Zakoduj(pal, "PNG"));
    tObrazek o4(s4, false, false, 0, 255, false, 0);
    ASSERT_TRUE(o4.JePlatny()) << o4.ChybaText().toStdString();
    EXPECT_EQ(Pixel(o4, 0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(Pixel(o4, 2, 1), qRgba(0, 0, 255, 255));
}

TEST(Obrazek, FillRectDlaždiceOdKotvy) {
    // Each column has its own colour, each row its own green.
    QImage zdroj(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) zdroj.setPixel(x, y, qRgb(x * 5, y * 10, 50));
    TMemoryStream s(Zakoduj(zdroj, "BMP"));
    tObrazek o(s, false, false, 0, 255, false, 0);
    ASSERT_TRUE(o.JePlatny());

    QImage cil(100, 50, QImage::Format_RGB32);
    cil.fill(Qt::black);
    QPainter p(&cil);
    // The rectangle starts at (5, 3); the anchor lies 10 px left of it and 4 px above.
    o.FillRect(p, QRect(5, 3, 90, 45), -5, -1);
    p.end();
    for (int y = 3; y < 48; ++y) {
        const int sy = (y + 1) % 20;
        EXPECT_EQ(cil.pixel(5, y), qRgb(10 * 5, sy * 10, 50)) << y;   // 10 px into the picture
        EXPECT_EQ(cil.pixel(34, y), qRgb(39 * 5, sy * 10, 50)) << y;  // its last column
        EXPECT_EQ(cil.pixel(35, y), qRgb(0, sy * 10, 50)) << y;       // the next copy begins
        EXPECT_EQ(cil.pixel(94, y), qRgb(19 * 5, sy * 10, 50)) << y;
    }
    // Nothing outside the rectangle.
    EXPECT_EQ(cil.pixel(4, 10), qRgb(0, 0, 0));
    EXPECT_EQ(cil.pixel(95, 10), qRgb(0, 0, 0));
    EXPECT_EQ(cil.pixel(50, 2), qRgb(0, 0, 0));
    EXPECT_EQ(cil.pixel(50, 48), qRgb(0, 0, 0));
}

TEST(Obrazek, UlozeniDoBmpA24Bitu) {
    QImage zdroj(3, 2, QImage::Format_ARGB32);
    zdroj.fill(qRgba(0, 0, 255, 255));
    zdroj.setPixel(0, 0, qRgba(0, 0, 0, 0));          // transparent: white in 24 bits
    zdroj.setPixel(1, 0, qRgba(255, 0, 0, 255));
    TMemoryStream s(Zakoduj(zdroj, "PNG"));
    tObrazek o(s, false, false, 0, 255, false, 0);
    ASSERT_TRUE(o.JePlatny());

    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("u.bmp"));
    o.SaveAsBmp(bmp);
    QFile f(bmp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_GE(b.size(), 54);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(uint8_t(b[28]), 24);  // bits per pixel
    tObrazek znovu(bmp, false, false, 0, 255, false, 0);
    ASSERT_TRUE(znovu.JePlatny());
    EXPECT_EQ(Pixel(znovu, 0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(znovu, 1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(znovu, 2, 1), qRgb(0, 0, 255));

    QImage kopie;
    o.ZapisDoBitmapy(kopie);
    EXPECT_EQ(kopie.size(), QSize(3, 2));
    EXPECT_EQ(kopie.pixel(1, 0), qRgba(255, 0, 0, 255));

    // A picture that failed writes nothing.
    tObrazek spatny(bmp + QStringLiteral(".neni"), false, false, 0, 255, false, 0);
    const QString nic = dir.filePath(QStringLiteral("nic.bmp"));
    spatny.SaveAsBmp(nic);
    EXPECT_FALSE(QFile::exists(nic));
}

TEST(Obrazek, ProporceAProhozeniBarev) {
    QImage zdroj(400, 200, QImage::Format_RGB32);
    zdroj.fill(qRgb(10, 20, 30));
    TMemoryStream s(Zakoduj(zdroj, "BMP"));
    tObrazek o(s, false, false, 0, 255, false, 0);
    ASSERT_TRUE(o.JePlatny());

    double w = 10, h = 10;
    o.UpravRozmeryPodleProporci(w, h);
    EXPECT_DOUBLE_EQ(w, 10);
    EXPECT_DOUBLE_EQ(h, 5);
    w = -4, h = 8;
    o.UpravRozmeryPodleProporci(w, h);
    EXPECT_DOUBLE_EQ(w, -4);
    EXPECT_DOUBLE_EQ(h, 2);
    w = 0, h = 8;
    o.UpravRozmeryPodleProporci(w, h);
    EXPECT_DOUBLE_EQ(h, 8);

    double x1 = 0, y1 = 0, x2 = 100, y2 = 100;
    o.UpravSouradnicePodleProporci(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 0);
    EXPECT_DOUBLE_EQ(x2, 100);
    EXPECT_DOUBLE_EQ(y1, 25);
    EXPECT_DOUBLE_EQ(y2, 75);

    o.PrevedNaBGRA();
    EXPECT_EQ(Pixel(o, 0, 0), qRgb(30, 20, 10));
    o.Clear();
    EXPECT_FALSE(o.JePlatny());
    EXPECT_FALSE(o.Chyba());
}

TEST(Obrazek, FormatyKnihovny) {
    EXPECT_EQ(Obrazek::MaskyFormatu(-1), QStringLiteral("*."));
    bool png = false, jpg = false;
    ASSERT_GT(Obrazek::PocetFormatu(), 20);
    for (int i = 0; i < Obrazek::PocetFormatu(); ++i) {
        const QString m = Obrazek::MaskyFormatu(i);
        EXPECT_TRUE(m.startsWith(QStringLiteral("*."))) << m.toStdString();
        EXPECT_FALSE(m.contains(QLatin1Char(',')));
        EXPECT_FALSE(Obrazek::PopisFormatu(i).isEmpty());
        png |= m.split(QLatin1Char(';')).contains(QStringLiteral("*.png"));
        jpg |= m.split(QLatin1Char(';')).contains(QStringLiteral("*.jpeg")) && Obrazek::FormatLzeCist(i);
    }
    EXPECT_TRUE(png);
    EXPECT_TRUE(jpg);
}

// FreeImage reads the metadata segments of a JPEG on every load and crashes on damaged Exif
// blocks; the picture needs none of them, so they never reach it.
TEST(Obrazek, MetadataJpeguNeovlivniObrazAniNespadnou) {
    QImage zdroj(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) zdroj.setPixel(x, y, qRgb(x * 10, y * 15, 128));
    const QByteArray jpeg = Zakoduj(zdroj, "JPG");
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    auto segment = [](unsigned char marker, const QByteArray &obsah) {
        QByteArray s;
        s.append(char(0xFF)).append(char(marker));
        const int delka = int(obsah.size()) + 2;
        s.append(char(delka >> 8)).append(char(delka & 0xFF));
        return s + obsah;
    };
    // An Exif block whose offsets point far outside it, an XMP packet and a comment.
    QByteArray exif("Exif\0\0MM\0*\xFF\xFF\xFF\xF0", 14);
    exif.append(200, '\xEE');
    const QByteArray sMetadaty = jpeg.left(2) + segment(0xE1, exif) + segment(0xE1, "http://ns.adobe.com/xap/1.0/") +
                                 segment(0xFE, "komentar") + jpeg.mid(2);
    TMemoryStream s1(jpeg), s2(sMetadaty);
    tObrazek bez(s1, false, false, 0, 255, false, 0), s(s2, false, false, 0, 255, false, 0);
    ASSERT_TRUE(bez.JePlatny());
    ASSERT_TRUE(s.JePlatny()) << s.ChybaText().toStdString();
    EXPECT_EQ(s.Bitmap32(), bez.Bitmap32());

    struct tPripad {
        const char *nazev;
        QByteArray data;
    };
    QFile f(QStringLiteral(HORTANA_FIXTURES_DIR "/canvas/poskozeny-exif.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const tPripad poskozene[] = {
        {"an Exif block that once crashed the library", f.readAll()},
        {"a segment length past the end", jpeg.left(2) + QByteArray("\xFF\xE1\x7F\xFF" "Exif", 8)},
        {"only the start marker", jpeg.left(2)},
    };
    for (const tPripad &p : poskozene) {
        SCOPED_TRACE(p.nazev);
        TMemoryStream st(p.data);
        tObrazek o(st, false, false, 0, 255, false, 0);
        // Loaded or refused with the picture's message: never a crash.
        EXPECT_TRUE(o.JePlatny() != o.Chyba());
        if (o.Chyba()) EXPECT_FALSE(o.ChybaText().isEmpty());
    }
}

namespace {

uint32_t PngCrc(const QByteArray &b) {
    uint32_t c = 0xFFFFFFFFu;
    for (const char ch : b) {
        c ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

void PngU32(QByteArray &b, uint32_t v) {
    for (int i = 3; i >= 0; --i) b.append(char((v >> (8 * i)) & 0xFF));
}

QByteArray PngChunk(const char *typ, const QByteArray &obsah) {
    QByteArray b;
    PngU32(b, uint32_t(obsah.size()));
    const QByteArray telo = QByteArray(typ, 4) + obsah;
    b += telo;
    PngU32(b, PngCrc(telo));
    return b;
}

// One PNG written chunk by chunk: its header, the chunks given (in order, before the data),
// the rows (each already with its filter byte) deflated into one data chunk, and the end.
QByteArray RucniPng(uint32_t w, uint32_t h, int hloubka, int typBarev, const QList<QByteArray> &chunky,
                    const QByteArray &radky) {
    QByteArray ihdr;
    PngU32(ihdr, w);
    PngU32(ihdr, h);
    ihdr.append(char(hloubka)).append(char(typBarev)).append('\0').append('\0').append('\0');
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    b += PngChunk("IHDR", ihdr);
    for (const QByteArray &c : chunky) b += c;
    b += PngChunk("IDAT", qCompress(radky).mid(4));  // qCompress puts the length before the zlib stream
    b += PngChunk("IEND", {});
    return b;
}

QByteArray PngPhys(uint32_t x, uint32_t y, int jednotka) {
    QByteArray o;
    PngU32(o, x);
    PngU32(o, y);
    o.append(char(jednotka));
    return PngChunk("pHYs", o);
}

QByteArray Bajty(std::initializer_list<int> b) {
    QByteArray r;
    for (const int v : b) r.append(char(v));
    return r;
}

}  // namespace

// Every kind of PNG a user may attach: the picture keeps its size, resolution, transparency
// and pixels whichever colour type and bit depth the file uses.
TEST(Obrazek, PngKazdehoTypuBarev) {
    const QByteArray paleta = PngChunk("PLTE", Bajty({255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30}));
    struct tBod {
        int x, y;
        QRgb barva;
    };
    struct tPripad {
        const char *popis;
        int w, h, hloubka, typ;
        QList<QByteArray> chunky;
        QByteArray radky;
        bool pruhlednost;
        double dpi;  // 0: the resolution is not checked
        QList<tBod> body;
    };
    const tPripad pripady[] = {
        {"RGB 8 at 100 dpi", 2, 2, 8, 2, {PngPhys(3937, 3937, 1)},
         Bajty({0, 255, 0, 0, 1, 2, 3, 0, 40, 50, 60, 200, 201, 202}), false, 100,
         {{0, 0, qRgb(255, 0, 0)}, {1, 0, qRgb(1, 2, 3)}, {0, 1, qRgb(40, 50, 60)}, {1, 1, qRgb(200, 201, 202)}}},
        // The up filter on the second row: each byte adds the one above.
        {"RGB 8 filtered, 300 dpi across, 72 up", 1, 2, 8, 2, {PngPhys(11811, 2835, 1)},
         Bajty({0, 10, 20, 30, 2, 5, 5, 250}), false, 0, {{0, 0, qRgb(10, 20, 30)}, {0, 1, qRgb(15, 25, 24)}}},
        {"RGBA 8", 2, 1, 8, 6, {}, Bajty({0, 255, 0, 0, 255, 0, 0, 255, 128}), true, 0,
         {{0, 0, qRgba(255, 0, 0, 255)}, {1, 0, qRgba(0, 0, 255, 128)}}},
        // Two bits per index; the transparency table is shorter than the palette.
        {"palette 2-bit with transparency", 4, 1, 2, 3, {paleta, PngChunk("tRNS", Bajty({0, 100}))},
         Bajty({0, 0b00011011}), true, 0,
         {{0, 0, qRgba(255, 0, 0, 0)}, {1, 0, qRgba(0, 255, 0, 100)}, {2, 0, qRgba(0, 0, 255, 255)},
          {3, 0, qRgba(10, 20, 30, 255)}}},
        {"palette 8-bit opaque", 3, 1, 8, 3, {paleta}, Bajty({0, 3, 1, 0}), false, 0,
         {{0, 0, qRgb(10, 20, 30)}, {1, 0, qRgb(0, 255, 0)}, {2, 0, qRgb(255, 0, 0)}}},
        {"grey 8", 2, 1, 8, 0, {}, Bajty({0, 0, 77}), false, 0, {{0, 0, qRgb(0, 0, 0)}, {1, 0, qRgb(77, 77, 77)}}},
        // Four-bit levels spread over 0..255: 5 is 85.
        {"grey 4", 2, 1, 4, 0, {}, Bajty({0, 0x5F}), false, 0, {{0, 0, qRgb(85, 85, 85)}, {1, 0, qRgb(255, 255, 255)}}},
        {"grey 1", 9, 1, 1, 0, {}, Bajty({0, 0b10000000, 0b10000000}), false, 0,
         {{0, 0, qRgb(255, 255, 255)}, {1, 0, qRgb(0, 0, 0)}, {8, 0, qRgb(255, 255, 255)}}},
        {"grey and alpha 8", 1, 1, 8, 4, {}, Bajty({0, 90, 30}), true, 0, {{0, 0, qRgba(90, 90, 90, 30)}}},
        // Sixteen-bit channels keep their high byte.
        {"RGB 16", 1, 1, 16, 2, {}, Bajty({0, 0x12, 0xFF, 0x80, 0x00, 0xFF, 0xFF}), false, 0,
         {{0, 0, qRgb(0x12, 0x80, 0xFF)}}},
        {"RGBA 16", 1, 1, 16, 6, {}, Bajty({0, 0x12, 0xFF, 0x80, 0x80, 0x00, 0x7F, 0x40, 0xC0}), true, 0,
         {{0, 0, qRgba(0x12, 0x80, 0x00, 0x40)}}},
        {"grey and alpha 16", 1, 1, 16, 4, {}, Bajty({0, 0x33, 0xFF, 0xAA, 0x01}), true, 0,
         {{0, 0, qRgba(0x33, 0x33, 0x33, 0xAA)}}},
        // A file gamma of 1/2.2 is the screen's own: the pixels stay.
        {"RGB 8 with the usual gamma", 1, 1, 8, 2, {PngChunk("gAMA", Bajty({0, 0, 0xB1, 0x8F}))},
         Bajty({0, 100, 150, 200}), false, 0, {{0, 0, qRgb(100, 150, 200)}}},
        {"RGB 8 with a colour made transparent", 2, 1, 8, 2, {PngChunk("tRNS", Bajty({0, 1, 0, 2, 0, 3}))},
         Bajty({0, 1, 2, 3, 1, 2, 4}), true, 0, {{0, 0, qRgba(1, 2, 3, 0)}, {1, 0, qRgba(1, 2, 4, 255)}}},
        {"grey 8 with a level made transparent", 2, 1, 8, 0, {PngChunk("tRNS", Bajty({0, 7}))}, Bajty({0, 7, 8}),
         true, 0, {{0, 0, qRgba(7, 7, 7, 0)}, {1, 0, qRgba(8, 8, 8, 255)}}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        TMemoryStream s(RucniPng(uint32_t(p.w), uint32_t(p.h), p.hloubka, p.typ, p.chunky, p.radky));
        tObrazek o(s, false, false, 0, 255, false, 0);
        ASSERT_TRUE(o.JePlatny()) << o.ChybaText().toStdString();
        EXPECT_EQ(o.WidthOriginal(), p.w);
        EXPECT_EQ(o.HeightOriginal(), p.h);
        EXPECT_EQ(o.Bitmap32().size(), QSize(p.w, p.h));
        EXPECT_EQ(o.Bitmap32().format(), QImage::Format_ARGB32);
        EXPECT_EQ(o.Pruhlednost(), p.pruhlednost);
        if (p.dpi > 0) {
            EXPECT_NEAR(o.OriginalResolutionPxNaCmX(), p.dpi / 2.54, 1e-9);
            EXPECT_NEAR(o.OriginalResolutionPxNaCmY(), p.dpi / 2.54, 1e-9);
        }
        for (const tBod &b : p.body)
            EXPECT_EQ(Pixel(o, b.x, b.y), b.barva) << b.x << "," << b.y << " " << std::hex << Pixel(o, b.x, b.y);
    }
}

// The resolution when the file states none, or states it in no unit, and a differing one.
TEST(Obrazek, PngRozliseni) {
    const QByteArray radek = Bajty({0, 1, 2, 3});
    struct tPripad {
        const char *popis;
        QList<QByteArray> chunky;
        double dpiX, dpiY;
    };
    // A picture that states no resolution is taken at 72 dpi, as pictures of other formats are.
    const double vychozi = 72;
    const tPripad pripady[] = {
        {"none", {}, vychozi, vychozi},
        {"aspect only", {PngPhys(3000, 6000, 0)}, vychozi, vychozi},
        {"300 by 150", {PngPhys(11811, 5906, 1)}, 300, 150},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        TMemoryStream s(RucniPng(1, 1, 8, 2, p.chunky, radek));
        tObrazek o(s, false, false, 0, 255, false, 0);
        ASSERT_TRUE(o.JePlatny()) << o.ChybaText().toStdString();
        EXPECT_NEAR(o.OriginalResolutionPxNaCmX() * 2.54, p.dpiX, 1e-9);
        EXPECT_NEAR(o.OriginalResolutionPxNaCmY() * 2.54, p.dpiY, 1e-9);
    }
}

// A damaged or cut PNG fails with the picture's own message, and the premultiply and colour
// options still apply to a good one read the new way.
TEST(Obrazek, PngPoskozenyAUpravy) {
    QByteArray radky;
    for (int y = 0; y < 8; ++y) {
        radky.append('\0');
        for (int x = 0; x < 8; ++x) radky.append(char(x * 30)).append(char(y * 30)).append(char(9)).append(char(128));
    }
    const QByteArray dobry = RucniPng(8, 8, 8, 6, {}, radky);
    {
        TMemoryStream s(dobry);
        tObrazek o(s, true, true, 0, 255, false, 0);
        ASSERT_TRUE(o.JePlatny()) << o.ChybaText().toStdString();
        EXPECT_EQ(o.Bitmap32().format(), QImage::Format_ARGB32_Premultiplied);
        // Inverted (255 - 60 = 195, 255 - 90 = 165, 246), then premultiplied by 128, rounded.
        EXPECT_EQ(o.Bitmap32().pixel(2, 3),
                  qRgba((195 * 128 + 127) / 255, (165 * 128 + 127) / 255, (246 * 128 + 127) / 255, 128))
            << std::hex << o.Bitmap32().pixel(2, 3);
    }
    const int idat = int(dobry.indexOf("IDAT"));
    ASSERT_GT(idat, 0);
    QByteArray spatnaData = dobry;
    for (int i = idat + 6; i < idat + 14; ++i) spatnaData[i] = char(0xA5);  // the deflated rows broken
    QByteArray spatnaCrc = dobry;
    spatnaCrc[29] = char(spatnaCrc[29] ^ 0x01);  // the header's checksum
    QByteArray obri;
    PngU32(obri, 70000);
    PngU32(obri, 70000);
    obri.append(char(8)).append(char(2)).append(3, '\0');
    const QByteArray hlavicka("\x89PNG\r\n\x1a\n", 8);
    // After the header chunk, a text chunk that declares almost 2 GB: the decoder would
    // allocate them before finding the data missing.
    QByteArray dlouhyText = dobry.left(33);
    PngU32(dlouhyText, 0x7E000000u);
    dlouhyText.append("tEXtTitle", 9).append('\0').append("x");
    dlouhyText.append(dobry.mid(33));
    // The same after the image data of a 16-bit grey picture, which FreeImage decodes: its
    // libpng allocated the 2 GB when it read the end of the file.
    QByteArray sedy16 = RucniPng(1, 1, 16, 0, {}, Bajty({0, 0x12, 0x34}));
    sedy16.chop(12);  // the end chunk
    PngU32(sedy16, 0x7E000026u);
    sedy16.append("tEXtdate:create", 15).append('\0').append("2026");
    struct tPripad {
        const char *popis;
        QByteArray data;
        const char *duvod = nullptr;  // the reason in the message, where it is the program's own
    };
    const tPripad pripady[] = {
        {"cut inside the data", dobry.left(idat + 20)},
        {"cut after the signature", hlavicka},
        {"broken deflate stream", spatnaData},
        {"wrong header checksum", spatnaCrc},
        {"size beyond any picture", hlavicka + PngChunk("IHDR", obri) + PngChunk("IEND", {})},
        {"4-bit RGB does not exist", RucniPng(1, 1, 4, 2, {}, Bajty({0, 0x12}))},
        {"zero width", RucniPng(0, 1, 8, 2, {}, Bajty({0}))},
        {"a chunk longer than the file", dlouhyText, "poškozený obrázek"},
        {"a chunk longer than the file after the data, FreeImage's PNG", sedy16, "poškozený obrázek"},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        TMemoryStream s(p.data);
        tObrazek o(s, false, false, 0, 255, false, 0);
        EXPECT_TRUE(o.Chyba());
        EXPECT_FALSE(o.JePlatny());
        EXPECT_EQ(o.Width(), 0);
        EXPECT_TRUE(o.ChybaText().startsWith(QStringLiteral("Při otevírání připojeného obrázku () došlo k chybě (")))
            << o.ChybaText().toStdString();
        if (p.duvod)
            EXPECT_EQ(o.ChybaText(), tObrazek::TextChyby(QString(), QString::fromUtf8(p.duvod)));
    }
}
