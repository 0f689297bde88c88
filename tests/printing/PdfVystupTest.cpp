// The PDF output that stores pictures as JPEG at the chosen quality, on bytes written by hand
// the way the PDF writer lays out its objects, fed in pieces of every size: pictures become
// JPEG, masks stay, the length objects and the cross-reference table follow the new bytes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <vector>
#include <zlib.h>

#include "printing/PdfVystup.h"

namespace {

QByteArray Zlib(const QByteArray &data) {
    uLongf delka = compressBound(uLong(data.size()));
    QByteArray v(qsizetype(delka), Qt::Uninitialized);
    compress(reinterpret_cast<Bytef *>(v.data()), &delka, reinterpret_cast<const Bytef *>(data.constData()),
             uLong(data.size()));
    v.truncate(qsizetype(delka));
    return v;
}

QImage Vzor(int w, int h) {
    QImage o(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) o.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * y) % 256));
    return o;
}

QByteArray Jpeg(const QImage &o, int kvalita) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(kvalita);
    w.write(o);
    return b;
}

// A document as the writer lays it out, with its own table of object positions.
struct tRucniPdf {
    QByteArray data;
    std::vector<qint64> pozice{0};
    int Objekt() {
        pozice.push_back(data.size());
        const int n = int(pozice.size()) - 1;
        data += QByteArray::number(n) + " 0 obj\n";
        return n;
    }
    // A picture object and its length object after it.
    void Obrazek(int w, int h, const char *barvy, const char *filtr, const QByteArray &proud) {
        const int n = Objekt();
        data += "<<\n/Type /XObject\n/Subtype /Image\n/Width " + QByteArray::number(w) + "\n/Height " +
                QByteArray::number(h) + "\n/BitsPerComponent 8\n/ColorSpace " + barvy + "\n/Length " +
                QByteArray::number(n + 1) + " 0 R\n/Filter " + filtr + "\n>>\nstream\n" + proud +
                "\nendstream\nendobj\n";
        Objekt();
        data += QByteArray::number(proud.size()) + "\nendobj\n";
    }
    QByteArray Hotovy() {
        QByteArray v = data;
        const qint64 xref = v.size();
        v += "xref\n0 " + QByteArray::number(qsizetype(pozice.size())) + "\n0000000000 65535 f \n";
        for (size_t i = 1; i < pozice.size(); ++i)
            v += QByteArray::number(pozice[i]).rightJustified(10, '0') + " 00000 n \n";
        v += "trailer\n<<\n/Size " + QByteArray::number(qsizetype(pozice.size())) + "\n/Root 1 0 R\n>>\nstartxref\n" +
             QByteArray::number(xref) + "\n%%EOF\n";
        return v;
    }
};

// Position of object n by the table of the finished bytes (-1 when the table is broken).
std::vector<qint64> Tabulka(const QByteArray &pdf) {
    const qsizetype s = pdf.lastIndexOf("startxref\n");
    const qint64 xref = pdf.mid(s + 10, 20).split('\n').value(0).toLongLong();
    if (s < 0 || !pdf.mid(xref).startsWith("xref\n0 ")) return {};
    const QList<QByteArray> radky = pdf.mid(xref).split('\n');
    std::vector<qint64> v;
    for (int i = 0; i < radky.value(1).split(' ').value(1).toInt(); ++i) v.push_back(radky.value(2 + i).left(10).toLongLong());
    return v;
}

struct tObjekt {
    QByteArray slovnik, proud;
    qint64 delka = -1;  // the value of its length object
    bool konecSedi = false;  // "endstream" follows the data of that length
};
// Object n (a picture) read through the table as a reader does.
tObjekt Precti(const QByteArray &pdf, const std::vector<qint64> &t, int n) {
    tObjekt o;
    const qint64 a = t[size_t(n)];
    const qsizetype s = pdf.indexOf(">>\nstream\n", a);
    o.slovnik = pdf.mid(a, s - a);
    const qint64 l = t[size_t(n + 1)];
    const QList<QByteArray> r = pdf.mid(l, 40).split('\n');
    o.delka = r.value(1).toLongLong();
    o.proud = pdf.mid(s + 10, o.delka);
    o.konecSedi = pdf.mid(s + 10 + o.delka).startsWith("\nendstream\nendobj\n");
    return o;
}

} // namespace

TEST(PdfVystup, PicturesBecomeJpegAndTheTableFollowsInPiecesOfAnySize) {
    const QImage barevny = Vzor(40, 30);
    QByteArray rgb;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb c = barevny.pixel(x, y);
            rgb += char(qRed(c));
            rgb += char(qGreen(c));
            rgb += char(qBlue(c));
        }
    const QByteArray sedy(40 * 30, char(0x80));
    // The writer's JPEG with bytes after its end, among them what looks like the stream's end
    // followed by a length object of the wrong count.
    const QByteArray jpegZapisovace = Jpeg(Vzor(64, 48), 94) + "\nendstream\nendobj\n8 0 obj\n12\nendobj\nxyz";
    tRucniPdf r;
    r.data = "%PDF-1.4\n";
    r.Objekt();
    r.data += "<<\n/Type /Catalog\n>>\nendobj\n";
    r.Obrazek(40, 30, "/DeviceRGB", "/FlateDecode", Zlib(rgb));   // 2, 3
    r.Obrazek(40, 30, "/DeviceGray", "/FlateDecode", Zlib(sedy));  // 4, 5: a mask stays
    r.Obrazek(64, 48, "/DeviceRGB", "/DCTDecode", jpegZapisovace);  // 6, 7
    r.Objekt();
    r.data += "<<\n/Type /Page\n>>\nendobj\n";  // 8
    const QByteArray vstup = r.Hotovy();

    for (qsizetype kus : {qsizetype(1), qsizetype(7), qsizetype(100), vstup.size()}) {
        QByteArray vystup;
        QBuffer cil(&vystup);
        cil.open(QIODevice::WriteOnly);
        tPdfVystup v(cil, 50);
        v.open(QIODevice::WriteOnly);
        for (qsizetype i = 0; i < vstup.size(); i += kus) v.write(vstup.mid(i, kus));
        ASSERT_TRUE(v.Dokonci()) << kus << " " << v.Chyba().toStdString();
        EXPECT_EQ(v.PocetJpeg(), 2) << kus;
        const std::vector<qint64> t = Tabulka(vystup);
        ASSERT_EQ(t.size(), 9u) << kus;
        for (int n = 1; n < 9; ++n)
            EXPECT_TRUE(vystup.mid(t[size_t(n)]).startsWith(QByteArray::number(n) + " 0 obj\n")) << kus << " " << n;

        const tObjekt a = Precti(vystup, t, 2);
        EXPECT_TRUE(a.slovnik.contains("/Filter /DCTDecode")) << kus;
        EXPECT_EQ(a.proud.size(), a.delka) << kus;
        EXPECT_TRUE(a.konecSedi) << kus;
        const QImage ja = QImage::fromData(a.proud, "JPEG").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(ja.size(), QSize(40, 30)) << kus;
        int odchylka = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) odchylka = std::max(odchylka, std::abs(qGreen(ja.pixel(x, y)) - qGreen(barevny.pixel(x, y))));
        EXPECT_LT(odchylka, 40) << kus;

        const tObjekt b = Precti(vystup, t, 4);
        EXPECT_EQ(b.proud, Zlib(sedy)) << kus;
        EXPECT_TRUE(b.slovnik.contains("/Filter /FlateDecode")) << kus;

        const tObjekt c = Precti(vystup, t, 6);
        EXPECT_TRUE(c.slovnik.contains("/Filter /DCTDecode")) << kus;
        EXPECT_EQ(c.proud.size(), c.delka) << kus;
        EXPECT_TRUE(c.konecSedi) << kus;
        EXPECT_NE(c.proud, jpegZapisovace) << kus;
        EXPECT_EQ(QImage::fromData(c.proud, "JPEG").size(), QSize(64, 48)) << kus;
        EXPECT_TRUE(vystup.endsWith("%%EOF\n")) << kus;
    }
}

TEST(PdfVystup, WithoutJpegEveryByteGoesThroughUnchanged) {
    tRucniPdf r;
    r.data = "%PDF-1.4\n";
    r.Obrazek(2, 2, "/DeviceRGB", "/FlateDecode", Zlib(QByteArray(12, 'a')));
    const QByteArray vstup = r.Hotovy();
    QByteArray vystup;
    QBuffer cil(&vystup);
    cil.open(QIODevice::WriteOnly);
    tPdfVystup v(cil, 0);
    v.open(QIODevice::WriteOnly);
    for (qsizetype i = 0; i < vstup.size(); i += 5) v.write(vstup.mid(i, 5));
    EXPECT_TRUE(v.Dokonci());
    EXPECT_EQ(vystup, vstup);
    EXPECT_EQ(v.PocetJpeg(), 0);
}

TEST(PdfVystup, PixelsThatDoNotMatchThePictureSizeStayAsTheyWere) {
    // A picture whose stream holds fewer pixels than its size says is left to the reader.
    tRucniPdf r;
    r.data = "%PDF-1.4\n";
    r.Obrazek(40, 30, "/DeviceRGB", "/FlateDecode", Zlib(QByteArray(100, 'a')));
    const QByteArray vstup = r.Hotovy();
    QByteArray vystup;
    QBuffer cil(&vystup);
    cil.open(QIODevice::WriteOnly);
    tPdfVystup v(cil, 50);
    v.open(QIODevice::WriteOnly);
    v.write(vstup);
    EXPECT_TRUE(v.Dokonci());
    EXPECT_EQ(vystup, vstup);
}

TEST(PdfVystup, APictureStillHeldWhenTheWriterEndsFailsTheDocument) {
    // The writer stops inside a picture's data (its length object never comes): the bytes held
    // for re-encoding are not in the file, so the document must not be reported as written.
    const QByteArray rgb(40 * 30 * 3, char(0x40));
    tRucniPdf r;
    r.data = "%PDF-1.4\n";
    r.Objekt();
    r.data += "<<\n/Type /XObject\n/Subtype /Image\n/Width 40\n/Height 30\n/BitsPerComponent 8\n"
              "/ColorSpace /DeviceRGB\n/Length 3 0 R\n/Filter /FlateDecode\n>>\nstream\n" +
              Zlib(rgb).left(20);
    for (int kvalita : {50, 90}) {
        QByteArray vystup;
        QBuffer cil(&vystup);
        cil.open(QIODevice::WriteOnly);
        tPdfVystup v(cil, kvalita);
        v.open(QIODevice::WriteOnly);
        v.write(r.data);
        EXPECT_FALSE(v.Dokonci()) << kvalita;
        EXPECT_FALSE(v.Chyba().isEmpty()) << kvalita;
    }
}

TEST(PdfVystup, AuthorSubjectKeywordsAndFitWindowGoInWithAndWithoutJpeg) {
    // As the writer lays out its information (first) and its catalogue, with a picture between.
    const QByteArray rgb(8 * 6 * 3, char(0x70));
    tRucniPdf r;
    r.data = "%PDF-1.4\n";
    r.Objekt();
    r.data += "<<\n/Title (T)\n/Creator (C)\n/Producer (Qt)\n/CreationDate (D:2026)\n>>\nendobj\n";  // 1
    r.Obrazek(8, 6, "/DeviceRGB", "/FlateDecode", Zlib(rgb));  // 2, 3
    r.Objekt();
    r.data += "<<\n/Type /Catalog\n/Pages 5 0 R\n>>\nendobj\n";  // 4
    r.Objekt();
    r.data += "<<\n/Type /Pages\n>>\nendobj\n";  // 5
    const QByteArray vstup = r.Hotovy();
    for (int kvalita : {0, 50})
        for (qsizetype kus : {qsizetype(1), qsizetype(3), qsizetype(64), vstup.size()}) {
            QByteArray vystup;
            QBuffer cil(&vystup);
            cil.open(QIODevice::WriteOnly);
            tPdfVystup v(cil, kvalita);
            v.Doplnit(QStringLiteral("Jana Ž."), QStringLiteral("Plán (1)"), QString(), true);
            v.open(QIODevice::WriteOnly);
            for (qsizetype i = 0; i < vstup.size(); i += kus) v.write(vstup.mid(i, kus));
            ASSERT_TRUE(v.Dokonci()) << kvalita << " " << kus << " " << v.Chyba().toStdString();
            const std::vector<qint64> t = Tabulka(vystup);
            ASSERT_EQ(t.size(), 6u) << kvalita << " " << kus;
            for (int n = 1; n < 6; ++n)
                EXPECT_TRUE(vystup.mid(t[size_t(n)]).startsWith(QByteArray::number(n) + " 0 obj\n"))
                    << kvalita << " " << kus << " " << n;
            const QByteArray info = vystup.mid(t[1], vystup.indexOf("endobj", t[1]) - t[1]);
            // UTF-16 big-endian in hex: "Ž" is 017D, the bracket needs no escape.
            EXPECT_TRUE(info.contains("/Author <FEFF004A0061006E00610020017D002E>\n")) << info.toStdString();
            EXPECT_TRUE(info.contains("/Subject <FEFF0050006C00E1006E0020002800310029>\n")) << info.toStdString();
            EXPECT_FALSE(info.contains("/Keywords")) << info.toStdString();
            EXPECT_TRUE(info.contains("/Title (T)\n")) << info.toStdString();
            const QByteArray katalog = vystup.mid(t[4], vystup.indexOf("endobj", t[4]) - t[4]);
            EXPECT_TRUE(katalog.contains("/Type /Catalog\n/ViewerPreferences << /FitWindow true >>\n/Pages 5 0 R"))
                << katalog.toStdString();
            EXPECT_EQ(v.PocetJpeg(), kvalita > 0 ? 1 : 0);
            EXPECT_TRUE(vystup.endsWith("%%EOF\n"));
        }
}
