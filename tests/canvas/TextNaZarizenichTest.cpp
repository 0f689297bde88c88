// A text of a size in device pixels takes those pixels on every target the painter canvas
// draws on: a screen-like picture, a picture of a printer's resolution (the layout's picture
// export), a PDF writer and a printer. Their resolutions differ from the screen's, and a text
// laid out at the screen's resolution came out that many times too small on paper.
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int kSirka = 1200, kVyska = 300;
constexpr double kVelikost = 80;  // line height in device pixels
const QString kText = QStringLiteral("Habr obecný HHH");

// The width of the laid-out text and, on a picture, the rows its letters cover.
struct tMereni {
    double Sirka = 0;
    int RadkuInkoustu = -1;
};

// Lays the text out and draws it on the device; project units are the device's pixels.
tMereni Zmer(QPaintDevice *zarizeni, QImage *obraz) {
    tPlatno platno;
    platno.PripravProPainter(zarizeni, QRect(0, 0, kSirka, kVyska), true, false);
    auto *c = static_cast<tHtwPainterCanvas *>(platno.UniCanvas);
    c->BeginDraw();
    auto l = c->CreateTextLayout(20, 250, 0, 0, kVelikost, 0, 0, 0, QStringLiteral("Arial"), false, false, false,
                                 false, kText, false, zlNezalamovat, 1);
    tMereni m;
    if (!l) return m;
    const tUniCanvasTextMetrics metriky = l->Metrics();
    m.Sirka = metriky.Ready ? metriky.Width : 0;
    c->DrawTextLayout(l.get(), Barva::RGB(0, 0, 0), 1);
    c->EndDraw();
    if (obraz) {
        int prvni = -1, posledni = -1;
        for (int y = 0; y < obraz->height(); ++y)
            for (int x = 0; x < obraz->width(); ++x)
                if (qGray(obraz->pixel(x, y)) < 128) {
                    if (prvni < 0) prvni = y;
                    posledni = y;
                    break;
                }
        m.RadkuInkoustu = prvni < 0 ? 0 : posledni - prvni + 1;
    }
    return m;
}

QImage Obraz(int dpi) {
    QImage o(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    o.fill(Qt::white);
    o.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    o.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    return o;
}

}  // namespace

TEST(TextNaZarizenich, TheSamePixelSizeOnEveryResolution) {
    QImage vzor = Obraz(96);
    const tMereni m96 = Zmer(&vzor, &vzor);
    ASSERT_GT(m96.Sirka, 5 * kVelikost);
    // Capitals and an accent above them span most of the line: far more than a sixth of it.
    ASSERT_GT(m96.RadkuInkoustu, kVelikost * 0.6);

    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    struct tPripad {
        const char *nazev;
        std::function<tMereni()> zmer;
    };
    const tPripad pripady[] = {
        {"picture of 300 dpi", [] {
             QImage o = Obraz(300);
             return Zmer(&o, &o);
         }},
        {"picture of 1200 dpi", [] {
             QImage o = Obraz(1200);
             return Zmer(&o, &o);
         }},
        {"PDF writer of 600 dpi", [] {
             QByteArray data;
             QBuffer b(&data);
             b.open(QIODevice::WriteOnly);
             QPdfWriter pdf(&b);
             pdf.setResolution(600);
             return Zmer(&pdf, nullptr);
         }},
        {"printer to a file", [&slozka] {
             QPrinter tiskarna(QPrinter::HighResolution);
             tiskarna.setOutputFormat(QPrinter::PdfFormat);
             tiskarna.setOutputFileName(slozka.filePath(QStringLiteral("tisk.pdf")));
             return Zmer(&tiskarna, nullptr);
         }},
    };
    for (const tPripad &p : pripady) {
        const tMereni m = p.zmer();
        EXPECT_NEAR(m.Sirka, m96.Sirka, m96.Sirka * 0.02) << p.nazev;
        if (m.RadkuInkoustu >= 0) EXPECT_NEAR(m.RadkuInkoustu, m96.RadkuInkoustu, 3) << p.nazev;
    }
}
