// The sample garden's layout "Výkres zahrady" exported to PDF with its shapes put onto the page
// from origins of their own in whole device pixels (the short form) reads and looks as the same
// page written with every coordinate in full: the same text word by word as pdftotext reads it,
// and the same picture rendered at the export's resolution, up to the antialiasing of edges
// that moved by less than a device pixel (compared a little out of focus). The export runs at 300 dpi, the coarsest resolution
// at which the short form is used. (The layout holds a 3D view, drawn through OpenGL.)
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <zlib.h>

#include "canvas/UniCanvasPainter.h"
#include "common/Registrovano.h"
#include "common/UkazkovaZahrada.h"
#include "common/ZaznamDialogu.h"
#include "printing/ExportPdf.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"

namespace {

struct tStranaPdf {
    QByteArray data;
    QString text;
    QImage obraz;
};

tStranaPdf ExportujAPrecti(tProjekt *pr, tRozvrzeniTisku *rt, bool kratce, const QString &soubor) {
    tStranaPdf s;
    const bool predtim = tHtwPainterCanvas::MistneNaPdfPovoleno();
    tHtwPainterCanvas::PovolitMistneNaPdf(kratce);
    tNastaveniExportuPdf n;
    n.OkrajLevyMm = n.OkrajHorniMm = n.OkrajPravyMm = n.OkrajDolniMm = Currency();
    n.PouzitRozliseni = 300;
    try {
        s.data = ExportPdf::VytvorPdf(pr, {rt}, n);
    } catch (...) {
    }
    tHtwPainterCanvas::PovolitMistneNaPdf(predtim);
    QFile f(soubor + QStringLiteral(".pdf"));
    if (!f.open(QIODevice::WriteOnly)) return s;
    f.write(s.data);
    f.close();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), f.fileName(), QStringLiteral("-")});
    if (text.waitForFinished(-1)) s.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess obraz;
    obraz.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                             QStringLiteral("-png"), QStringLiteral("-singlefile"), f.fileName(),
                                             soubor});
    if (obraz.waitForFinished(-1))
        s.obraz = QImage(soubor + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    return s;
}

// The bytes of the page's drawing: the largest Flate stream of the file that is neither a
// picture nor a font (whose dictionaries name a subtype or a length of their own), unpacked.
QByteArray KresbaStranky(const QByteArray &pdf) {
    QByteArray nejvetsi;
    for (qsizetype i = pdf.indexOf(">>\nstream\n"); i >= 0; i = pdf.indexOf(">>\nstream\n", i + 1)) {
        const qsizetype od = i + 10, konec = pdf.indexOf("\nendstream", od);
        if (konec < 0) break;
        const QByteArray slovnik = pdf.mid(pdf.lastIndexOf(" obj", i), i - pdf.lastIndexOf(" obj", i));
        if (slovnik.contains("/Subtype") || slovnik.contains("/Length1") || !slovnik.contains("/FlateDecode")) continue;
        z_stream z{};
        if (inflateInit(&z) != Z_OK) continue;
        QByteArray v;
        char blok[65536];
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(pdf.constData() + od));
        z.avail_in = uInt(konec - od);
        int r = Z_OK;
        while (r == Z_OK) {
            z.next_out = reinterpret_cast<Bytef *>(blok);
            z.avail_out = sizeof blok;
            r = inflate(&z, Z_NO_FLUSH);
            v.append(blok, qsizetype(sizeof blok - z.avail_out));
        }
        inflateEnd(&z);
        if (r == Z_STREAM_END && v.size() > nejvetsi.size()) nejvetsi = v;
    }
    return nejvetsi;
}

// The page seen a little out of focus: each pixel the mean of the 3 x 3 around it. A line of a
// pixel moved by half a pixel changes such a mean by a sixth of its ink at most, while a shape
// missing or moved further changes it by much more.
QImage Rozostreny(const QImage &o) {
    QImage v(o.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < o.height(); ++y) {
        uchar *cil = v.scanLine(y);
        for (int x = 0; x < o.width(); ++x) {
            int soucet = 0, pocet = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= o.height()) continue;
                const uchar *r = o.constScanLine(yy);
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx;
                    if (xx < 0 || xx >= o.width()) continue;
                    soucet += r[xx];
                    ++pocet;
                }
            }
            cil[x] = uchar(soucet / pocet);
        }
    }
    return v;
}

// Pixels whose out-of-focus values differ by more than the tolerance.
int RuznychPixelu(const QImage &a, const QImage &b, int tolerance) {
    const QImage ra = Rozostreny(a), rb = Rozostreny(b);
    int n = 0;
    for (int y = 0; y < ra.height(); ++y) {
        const uchar *pa = ra.constScanLine(y), *pb = rb.constScanLine(y);
        for (int x = 0; x < ra.width(); ++x) n += std::abs(int(pa[x]) - int(pb[x])) > tolerance;
    }
    return n;
}

}  // namespace

TEST(VzhledPdf, ShortCoordinatesReadAndLookAsTheFullOnes) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                        tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu, tKrokRegistrace::Shell,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu dialogy;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "no sample garden in " << kData.toStdString();
    tRozvrzeniTisku *rt = zahrada.Rozvrzeni(QStringLiteral("Výkres zahrady"));
    ASSERT_TRUE(rt) << "the sample garden has no layout \"Výkres zahrady\"";
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const tStranaPdf plne = ExportujAPrecti(zahrada.Projekt.get(), rt, false, slozka.filePath(QStringLiteral("plne")));
    const tStranaPdf kratke = ExportujAPrecti(zahrada.Projekt.get(), rt, true, slozka.filePath(QStringLiteral("kratke")));
    ASSERT_FALSE(plne.data.isEmpty() || kratke.data.isEmpty()) << "the export failed";
    ASSERT_FALSE(plne.text.trimmed().isEmpty()) << "pdftotext reads nothing";
    EXPECT_EQ(kratke.text, plne.text);
    ASSERT_FALSE(plne.obraz.isNull() || kratke.obraz.isNull()) << "pdftoppm rendered nothing";
    ASSERT_EQ(kratke.obraz.size(), plne.obraz.size());
    // Something is drawn, and the short form drew it.
    int inkoustu = 0;
    for (int y = 0; y < plne.obraz.height(); ++y)
        for (int x = 0; x < plne.obraz.width(); ++x) inkoustu += plne.obraz.constScanLine(y)[x] < 128;
    EXPECT_GT(inkoustu, 10000);
    const int ruznych = RuznychPixelu(kratke.obraz, plne.obraz, 64);
    EXPECT_LE(ruznych, inkoustu / 2000) << ruznych << " pixels of " << inkoustu << " drawn differ";
    // Shorter numbers, and the same bytes for every copy of one symbol: a smaller file.
    EXPECT_LT(kratke.data.size(), plne.data.size());
    // And fewer of them: the points that change nothing in whole pixels left out, circles in
    // short whole numbers. The page's drawing, which the writer packs while the user waits,
    // is at most four fifths of the full one.
    const QByteArray kresbaPlne = KresbaStranky(plne.data), kresbaKratke = KresbaStranky(kratke.data);
    ASSERT_GT(kresbaPlne.size(), 100000);
    EXPECT_LE(kresbaKratke.size() * 5, kresbaPlne.size() * 4) << kresbaKratke.size() << " of " << kresbaPlne.size();
}
