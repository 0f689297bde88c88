// The canvas draws on the targets the program uses besides images: a widget in its paint
// event, a PDF document page by page, and a printer.
#include "canvas/PlatnoDat.h"
#include "canvas/RPainter.h"
#include "canvas/UniCanvasPainter.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Draws small known shapes through tPlatno and its UniCanvas on three kinds of target and checks
// what arrives there. The widget binds its canvas inside the paint event, and its pixels are read
// back from an image. The two paged targets share one order of calls: start the job, bind a fresh
// tPlatno to the job's painter for each page, ask for a new page between pages, finalize, then
// reread the file and count its pages.
class PlanWidget : public QWidget {
public:
    tPlatno platno;
    int kreseb = 0;

protected:
    void paintEvent(QPaintEvent *) override {
        ++kreseb;
        // Bound anew in each paint event, because Qt lets a painter open on a widget only while
        // that widget is handling one.
        platno.PripravProPainter(this, rect(), true, false);
        tUniCanvas &c = *platno.UniCanvas;
        c.BeginDraw();
        c.Clear(0xFFFFFFFFu);
        c.VyhlazovaniVypnout();
        c.XXPen.SetStyle(psClear);
        c.Brush.SetColor(Barva::RGB(0, 0, 200));
        c.FillRectangle(10, 10, 30, 30);
        c.EndDraw();
    }
};
// A print page in layout millimetres (y up from the bottom edge) on the job's painter.
void PripravTisk(tPlatno &p, tRPainterPrint &tisk, int dpi, int vyskaStrany) {
    p.Tisk = true;
    p.dpiX = p.dpiY = dpi;
    // Pixels per millimetre: 300 dpi gives 300 / 25.4, about 11.8. With fKY negative and PlusY at
    // the page height, y = 10 lies about 118 pixels above the bottom edge.
    p.fKX = dpi / 25.4;
    p.fKY = -p.fKX;
    p.PlusY = vyskaStrany;
    p.LimX2 = 1000;
    p.LimY2 = 1000;
    p.PripravProPainter_RenderTarget(tisk.RenderTarget(), QRect(), false);
}

}  // namespace

TEST(CileKresleni, Widget) {
    PlanWidget w;
    w.resize(60, 40);
    QImage obraz(60, 40, QImage::Format_ARGB32_Premultiplied);
    // The drawing uses no black, so the white pixel checked below proves that Clear reached the
    // image.
    obraz.fill(Qt::black);
    w.render(&obraz);
    EXPECT_GE(w.kreseb, 1);
    EXPECT_EQ(obraz.pixel(20, 40 - 1 - 20), qRgb(0, 0, 200));
    EXPECT_EQ(obraz.pixel(50, 5), qRgb(255, 255, 255));
}

TEST(CileKresleni, PdfPoStrankach) {
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath("plan.pdf");
    {
        // The inner block destroys the job and then the writer before the file is opened for
        // reading.
        QPdfWriter pdf(soubor);
        pdf.setResolution(300);
        tRPainterPrint tisk;
        ASSERT_TRUE(tisk.InitializePrintJob(&pdf, QStringLiteral("Zahrada Nováková")));
        for (int strana = 0; strana < 2; ++strana) {
            // Starting the job already opens the first page, so two passes ask for one new page.
            if (strana > 0) ASSERT_TRUE(tisk.NovaStranka());
            tPlatno p;
            PripravTisk(p, tisk, 300, pdf.height());
            tUniCanvas &c = *p.UniCanvas;
            c.XXPen.SetWidth(3);
            c.Rectangle(10, 10, 100, 60);
            auto t = c.CreateTextLayout(15, 50, 80, 20, 8, 0, 0, 0, "Arial", false, false, false, false,
                                        QStringLiteral("Strana %1 – Žluťoučký kůň").arg(strana + 1), false, zlZalomit, 1);
            c.DrawTextLayout(t.get(), 0, 1);
        }
        ASSERT_TRUE(tisk.FinalizePrintJob());
    }
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    EXPECT_TRUE(obsah.startsWith("%PDF-"));
    // The character after /Page matters: the page tree's /Type /Pages would otherwise be counted
    // as a page too.
    EXPECT_EQ(obsah.count("/Type /Page\n") + obsah.count("/Type /Page\r") + obsah.count("/Type /Page "), 2)
        << obsah.count("/Type /Page");
    EXPECT_TRUE(obsah.contains("LiberationSans"));  // the mapped face is embedded
}

TEST(CileKresleni, TiskarnaPoStrankach) {
    // A printer printing to a file goes the same way as any print job.
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath("tisk.pdf");
    {
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(soubor);
        tiskarna.setPageSize(QPageSize(QPageSize::A4));
        tRPainterPrint tisk;
        ASSERT_TRUE(tisk.InitializePrintJob(&tiskarna, QStringLiteral("Výkres zahrady")));
        for (int strana = 0; strana < 3; ++strana) {
            if (strana > 0) ASSERT_TRUE(tisk.NovaStranka());
            tPlatno p;
            // Resolution and height come from the printer itself, so the millimetre scale fits
            // whatever HighResolution selects.
            PripravTisk(p, tisk, tiskarna.resolution(), tiskarna.height());
            tUniCanvas &c = *p.UniCanvas;
            c.XXPen.SetWidth(2);
            c.Brush.SetColor(Barva::RGB(0, 120, 0));
            const tBod zahon[4] = {{20, 20}, {120, 20}, {120, 80}, {20, 80}};
            c.Polygon(zahon, 4);
        }
        ASSERT_TRUE(tisk.FinalizePrintJob());
        EXPECT_FALSE(tisk.RenderTarget());
    }
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    EXPECT_TRUE(obsah.startsWith("%PDF-"));
    EXPECT_EQ(obsah.count("/Type /Page\n") + obsah.count("/Type /Page\r") + obsah.count("/Type /Page "), 3);
}
