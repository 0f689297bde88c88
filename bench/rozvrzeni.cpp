// Export of an A3 print layout with 20,000 plant symbols (a filled circle, its outline and a
// two-digit label each) to PDF at 300 dpi, against QPainter on QPdfWriter drawing the same
// shapes directly; and the same with a plant legend of 1,000 rows in five parts; then a photo
// on the layout and the sample garden's own layouts, with JPEG compression off and on. The PDFs
// stay in the build folder; their sizes are reported as counters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <QImage>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "tests/common/Registrovano.h"
#include "tests/common/UkazkovaZahrada.h"
#include "canvas/UniCanvas.h"
#include "core/Barva.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "printing/ExportPdf.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/VlozenaLegenda.h"
#include "project/Projekt.h"
#include "bench/GlPlocha.h"

namespace {

// Pairs of benchmarks put the same page into a PDF, one through ExportPdf and the other through a
// QPainter on a QPdfWriter, so that times and file sizes can be set side by side. Shared constants
// and generators fix the content, so changing one moves both halves of a pair together.
// Coordinates are millimetres from the centre of the sheet with Y pointing up, and the hand-drawn
// variants convert them to dots themselves. Content is built before the timed loop, and the size
// counters are read after it.
constexpr int kPocet = 20000;
// Must divide kPocet: the row count is an integer division. With 20,100 symbols it would still be
// 100, and the extra row would land 288.4 mm below the top margin, past the 287 mm available.
constexpr int kSloupcu = 200;  // 200 x 100 symbols over the sheet
constexpr double kSirka = 420, kVyska = 297;

struct tSymbol {
    double x, y, r;
    int cislo;
};

std::vector<tSymbol> Symboly() {
    std::vector<tSymbol> v;
    v.reserve(kPocet);
    const double krokX = (kSirka - 10) / kSloupcu, krokY = (kVyska - 10) / (kPocet / kSloupcu);
    for (int i = 0; i < kPocet; ++i)
        v.push_back({-kSirka / 2 + 5 + (i % kSloupcu + 0.5) * krokX, kVyska / 2 - 5 - (i / kSloupcu + 0.5) * krokY,
                     0.8, i % 100});
    return v;
}

// A plant symbol as a layout item: a filled circle, its outline and a two-digit label.
class tSymbolRostliny : public tPrvekPudorysu {
public:
    // Copies what it needs from the symbol, so the vector it came from may go away afterwards. The
    // number is padded to two digits: 7 becomes "07".
    tSymbolRostliny(tProjekt *pr, const tSymbol &s) : tPrvekPudorysu(pr), fR(s.r), fText(QString::asprintf("%02d", s.cislo)) {
        X = s.x;
        Y = s.y;
    }
    void Zobraz(tPlatno *kde, double ax, double ay, double) override {
        tUniCanvas *c = kde->UniCanvas;
        // Red and blue are equal in both this colour and the pen's, so the byte order does not
        // matter and they match the QColor values of the direct drawing.
        c->Brush.SetColor(0x40B040);
        c->Brush.SetStyle(bsSolid);
        c->XXPen.SetColorBgra(0xFF105010u);
        c->XXPen.SetWidth(1);
        c->Ellipse(ax - fR, ay - fR, ax + fR, ay + fR);
        auto l = c->CreateTextLayout(ax, ay, 0, 0, 0.9, 0, 1, 1, QStringLiteral("DejaVu Sans"), false, false, false,
                                     false, fText, false, zlNezalamovat, 1.0);
        // Without a layout the label is left out and the circle stays.
        if (l) c->DrawTextLayout(l.get(), 0x000000, 1.0);
    }
    // The same huge distance for any point, so no position counts as close to the symbol.
    double HowFar(double, double) override { return 1e30; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 3; }

private:
    double fR;
    QString fText;
};

// HORTANA_BENCH_DIR has to be a string literal, because it is joined with "/" at compile time.
QString Cesta(const char *nazev) { return QStringLiteral(HORTANA_BENCH_DIR "/") + QLatin1String(nazev); }

void BM_ExportRozvrzeniDoPdf(benchmark::State &state) {
    tProjekt pr;
    auto *rt = new tRozvrzeniTisku(&pr);
    rt->Sirka = Currency::ZDouble(kSirka);
    rt->Vyska = Currency::ZDouble(kVyska);
    // Switched off because the direct drawing has no counterpart; otherwise the two pages would
    // differ in content.
    rt->TisknoutRamecek = rt->TisknoutHraniceA4 = rt->PresahZnacky = false;
    pr.Rozvrzeni.Add(rt);
    for (const tSymbol &s : Symboly()) rt->Prvky.Add(new tSymbolRostliny(&pr, s));
    tNastaveniExportuPdf n;
    // The same resolution as setResolution(300) on the direct side; change both together.
    n.PouzitRozliseni = 300;
    n.PdfA = false;
    QByteArray pdf;
    for (auto _ : state) {
        // The document is built in memory, so disk speed is not part of this time. Only the last
        // iteration's bytes are written out, after the loop.
        pdf = ExportPdf::VytvorPdf(&pr, {rt}, n);
        benchmark::DoNotOptimize(pdf.size());
    }
    QFile f(Cesta("bench_rozvrzeni_platno.pdf"));
    if (f.open(QIODevice::WriteOnly)) f.write(pdf);
    state.counters["bajtu"] = double(pdf.size());
}
// A fixed three iterations replace the library's own search for a suitable count, which would
// repeat a slow export many times.
BENCHMARK(BM_ExportRozvrzeniDoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrimoQPainterNaQPdfWriter(benchmark::State &state) {
    const std::vector<tSymbol> symboly = Symboly();
    QByteArray pdf;
    for (auto _ : state) {
        // Needed in each iteration: QBuffer does not truncate on WriteOnly alone, so the tail of a
        // longer previous document would remain behind a shorter one.
        pdf.clear();
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter w(&buffer);
        w.setResolution(300);
        // Page size in whole points: 420 mm gives 1191 and 297 mm gives 842. The width is already
        // the longer side, so the orientation stays Portrait; Landscape would swap the two. Zero
        // margins put the painter's origin in the corner of the sheet, which the conversion below
        // relies on. Set before the painter starts, since that begins the first page.
        w.setPageLayout(QPageLayout(QPageSize(QSize(int(std::lround(kSirka / 25.4 * 72)), int(std::lround(kVyska / 25.4 * 72)))),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter p(&w);
        p.setRenderHint(QPainter::Antialiasing);
        // Dots per millimetre, about 11.81.
        const double k = 300 / 25.4;
        QFont pismo(QStringLiteral("DejaVu Sans"));
        // Pixel sizes are whole numbers: 0.9 mm is 10.63 dots and becomes 11, so the labels come
        // out slightly larger than 0.9 mm.
        pismo.setPixelSize(int(std::lround(0.9 * k)));
        p.setFont(pismo);
        for (const tSymbol &s : symboly) {
            // Moves the origin from the centre to the top left corner and turns Y downwards.
            // Symbol 0 at (-203.975, 142.065) lies 6.025 mm from the left and 6.435 mm from the
            // top, about (71.2, 76.0) dots.
            const QPointF stred((s.x + kSirka / 2) * k, (kVyska / 2 - s.y) * k);
            // Set again for each symbol, because the label before it left the pen black. Width 1
            // is one dot, about 0.085 mm.
            p.setPen(QPen(QColor(0x10, 0x50, 0x10), 1));
            p.setBrush(QColor(0x40, 0xB0, 0x40));
            p.drawEllipse(stred, s.r * k, s.r * k);
            p.setPen(Qt::black);
            // The 4 x 2 mm rectangle only serves to centre the label on the symbol.
            p.drawText(QRectF(stred.x() - 2 * k, stred.y() - k, 4 * k, 2 * k), Qt::AlignCenter,
                       QString::asprintf("%02d", s.cislo));
        }
        // Ending the painter writes the closing parts of the PDF, so it must come before the size
        // is read and belongs in the measured time.
        p.end();
        benchmark::DoNotOptimize(pdf.size());
    }
    QFile f(Cesta("bench_rozvrzeni_primo.pdf"));
    if (f.open(QIODevice::WriteOnly)) f.write(pdf);
    state.counters["bajtu"] = double(pdf.size());
}
BENCHMARK(BM_PrimoQPainterNaQPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

// The A3 layout again, now with a plant legend of 1,000 plants in five parts of 200 rows
// (texts 1.1 mm, table lines on) beside the 20,000 symbols.
constexpr int kRostlin = 1000;
// Must divide kRostlin: the direct drawing takes kRostlin / kCasti rows per part and would drop a
// remainder.
constexpr int kCasti = 5;
// Top left corner of the first part. The last part ends at -200 + 4 * 78 + 76 = 188 and the lowest
// row at 140 - 201 * 1.32 = -125.32, both within the sheet's 210 and -148.5.
constexpr double kLegendaX = -200, kLegendaY = 140;
// Line spacing is in percent of the text size: 1.1 * 120 / 100 gives rows 1.32 mm high.
constexpr double kPismoLegendy = 1.1, kRadkovani = 120;
constexpr double kSirkySloupcu[4] = {8, 30, 30, 8};
// The columns add up to 76 mm, which leaves a gap of 2 mm between parts.
constexpr double kKrokCasti = 78;

// Builds a new set of rows on each call, because the exported legend takes ownership of its set
// while the direct drawing keeps its own. Numbers start at 1, and the counts in Nove cycle through
// 1 to 20.
std::unique_ptr<tLegenda> RadkyLegendy() {
    auto l = std::make_unique<tLegenda>();
    for (int i = 0; i < kRostlin; ++i) {
        auto r = std::make_unique<tRadekLegendyObj>();
        r->Cislo = i + 1;
        // The cast keeps the value only up to 32,767; a larger kRostlin would need a look here.
        r->Rost = int16_t(i);
        r->Lat = QStringLiteral("Planta %1").arg(i);
        r->Ces = QStringLiteral("rostlina %1").arg(i);
        r->Nove = i % 20 + 1;
        l->Radky.push_back(std::move(r));
    }
    return l;
}

QString TextPoctu(int64_t n) { return QString::number(n) + QStringLiteral(" ks"); }

void BM_ExportRozvrzeniSLegendouDoPdf(benchmark::State &state) {
    tProjekt pr;
    auto *rt = new tRozvrzeniTisku(&pr);
    rt->Sirka = Currency::ZDouble(kSirka);
    rt->Vyska = Currency::ZDouble(kVyska);
    rt->TisknoutRamecek = rt->TisknoutHraniceA4 = rt->PresahZnacky = false;
    pr.Rozvrzeni.Add(rt);
    for (const tSymbol &s : Symboly()) rt->Prvky.Add(new tSymbolRostliny(&pr, s));
    auto *leg = new tVlozenaLegenda(&pr);
    leg->X = kLegendaX;
    leg->Y = kLegendaY;
    leg->PolozkyPismo = leg->HlavniNadpisPismo = QStringLiteral("DejaVu Sans");
    leg->PolozkyVelikostPisma = kPismoLegendy;
    leg->PolozkyRadkovaniProcent = kRadkovani;
    // No main heading, as the direct drawing has none.
    leg->HlavniNadpisText.clear();
    leg->TisknoutRamecky = true;
    for (int i = 0; i < 4; ++i) leg->SirkySloupcu[size_t(i)] = kSirkySloupcu[i];
    leg->SetPocetCasti(kCasti);
    const double h = kPismoLegendy * kRadkovani / 100;
    for (int i = 0; i < kCasti; ++i) {
        leg->Casti[size_t(i)].PoziceX = i * kKrokCasti;
        // A caption row and 200 plant rows take 201 * 1.32 = 265.32 mm. The extra 0.01 keeps the
        // height just above that sum, so rounding cannot leave it short of the last row.
        leg->Casti[size_t(i)].Vyska = (kRostlin / kCasti + 1) * h + 0.01;
    }
    rt->Prvky.Add(leg);
    // The rows are handed over ready-made instead of being gathered from the project, whose
    // symbols are plain drawings. The operation number is read last, after everything has been
    // added.
    leg->NastavPripravenouLegendu(RadkyLegendy(), pr.CisloPosledniOperace);
    tNastaveniExportuPdf n;
    n.PouzitRozliseni = 300;
    n.PdfA = false;
    QByteArray pdf;
    for (auto _ : state) {
        pdf = ExportPdf::VytvorPdf(&pr, {rt}, n);
        benchmark::DoNotOptimize(pdf.size());
    }
    QFile f(Cesta("bench_rozvrzeni_legenda.pdf"));
    if (f.open(QIODevice::WriteOnly)) f.write(pdf);
    state.counters["bajtu"] = double(pdf.size());
}
BENCHMARK(BM_ExportRozvrzeniSLegendouDoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrimoQPainterSLegendou(benchmark::State &state) {
    const std::vector<tSymbol> symboly = Symboly();
    const std::unique_ptr<tLegenda> radky = RadkyLegendy();
    const QString nadpisy[4] = {QStringLiteral("Číslo"), QStringLiteral("Vědecký název rostliny"),
                                QStringLiteral("Národní název rostliny"), QStringLiteral("Nové")};
    // Half of the extra line spacing: 20 / 2 * 1.1 / 100 = 0.11 mm above the text, with the same
    // left below it. The side padding then comes to 0.22 mm.
    const double h = kPismoLegendy * kRadkovani / 100, o = (kRadkovani - 100) / 2 * kPismoLegendy / 100;
    const double pad = 2 * std::max(kPismoLegendy / 10, o);
    QByteArray pdf;
    for (auto _ : state) {
        pdf.clear();
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter w(&buffer);
        w.setResolution(300);
        w.setPageLayout(QPageLayout(QPageSize(QSize(int(std::lround(kSirka / 25.4 * 72)), int(std::lround(kVyska / 25.4 * 72)))),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter p(&w);
        p.setRenderHint(QPainter::Antialiasing);
        const double k = 300 / 25.4;
        const auto bod = [&](double x, double y) { return QPointF((x + kSirka / 2) * k, (kVyska / 2 - y) * k); };
        QFont pismo(QStringLiteral("DejaVu Sans"));
        pismo.setPixelSize(int(std::lround(0.9 * k)));
        p.setFont(pismo);
        for (const tSymbol &s : symboly) {
            const QPointF stred = bod(s.x, s.y);
            p.setPen(QPen(QColor(0x10, 0x50, 0x10), 1));
            p.setBrush(QColor(0x40, 0xB0, 0x40));
            p.drawEllipse(stred, s.r * k, s.r * k);
            p.setPen(Qt::black);
            p.drawText(QRectF(stred.x() - 2 * k, stred.y() - k, 4 * k, 2 * k), Qt::AlignCenter,
                       QString::asprintf("%02d", s.cislo));
        }
        // The legend: per part a caption row and 200 rows, a line below each, the column lines.
        QFont pismoLegendy(QStringLiteral("DejaVu Sans"));
        // 1.1 mm is 12.99 dots, rounded to 13. The lower bound of 1 is there because QFont accepts
        // only pixel sizes above zero.
        pismoLegendy.setPixelSize(std::max(1, int(std::lround(kPismoLegendy * k))));
        p.setFont(pismoLegendy);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1));
        const double sirka = kSirkySloupcu[0] + kSirkySloupcu[1] + kSirkySloupcu[2] + kSirkySloupcu[3];
        // Runs on through all parts and is not reset, so part c begins at row c * 200.
        int radek = 0;
        for (int c = 0; c < kCasti; ++c) {
            const double x = kLegendaX + c * kKrokCasti, y0 = kLegendaY;
            double y = y0;
            // Writes one row at the current y, moves y down by a row and draws the line below. It
            // changes the captured y, so the order of the calls is the order of rows on the page.
            const auto radekTextu = [&](const QString *texty) {
                double sx = x;
                for (int i = 0; i < 4; ++i) {
                    const QPointF a = bod(sx + pad, y - o);
                    // The two name columns are aligned left, the number and the count right.
                    const Qt::Alignment z = (i == 1 || i == 2) ? Qt::AlignLeft : Qt::AlignRight;
                    p.drawText(QRectF(a.x(), a.y(), (kSirkySloupcu[i] - 2 * pad) * k, kPismoLegendy * k),
                               z | Qt::AlignTop, texty[i]);
                    sx += kSirkySloupcu[i];
                }
                y -= h;
                p.drawLine(bod(x, y), bod(x + sirka, y));
            };
            // The top edge has to be drawn separately, since radekTextu only draws the line under
            // a row.
            p.drawLine(bod(x, y), bod(x + sirka, y));
            radekTextu(nadpisy);
            for (int i = 0; i < kRostlin / kCasti; ++i, ++radek) {
                const tRadekLegendyObj &r = *radky->Radky[size_t(radek)];
                const QString texty[4] = {QString::number(r.Cislo), r.Lat, r.Ces, TextPoctu(r.Nove)};
                radekTextu(texty);
            }
            // The column lines come after the rows because only then is y the bottom of the part.
            // One line on the left and one after each column make five.
            double sx = x;
            p.drawLine(bod(sx, y0), bod(sx, y));
            for (int i = 0; i < 4; ++i) {
                sx += kSirkySloupcu[i];
                p.drawLine(bod(sx, y0), bod(sx, y));
            }
        }
        p.end();
        benchmark::DoNotOptimize(pdf.size());
    }
    QFile f(Cesta("bench_rozvrzeni_legenda_primo.pdf"));
    if (f.open(QIODevice::WriteOnly)) f.write(pdf);
    state.counters["bajtu"] = double(pdf.size());
}
BENCHMARK(BM_PrimoQPainterSLegendou)->Unit(benchmark::kMillisecond)->Iterations(3);


// The A3 layout with its 20,000 symbols and a photo of 2000 x 1500 pixels (200 x 150 mm) as
// the export writes it into a file (pictures lossless, or JPEG at quality 85 on their way into
// the file), against the same page drawn by the layout straight onto a QPdfWriter on a file
// (its pictures Flate-packed, or Qt's own JPEG). Argument: 0 JPEG off, 1 on.
QString FotkaProBench() {
    // An existing picture is reused without a look at its content, so delete it after changing the
    // generator. The fixed seed gives the same pixels on each new build folder.
    const QString cesta = Cesta("bench_rozvrzeni_fotka.png");
    if (QFileInfo::exists(cesta)) return cesta;
    QImage obr(2000, 1500, QImage::Format_RGB32);
    uint32_t g = 12345;
    for (int y = 0; y < obr.height(); ++y) {
        auto *r = reinterpret_cast<QRgb *>(obr.scanLine(y));
        for (int x = 0; x < obr.width(); ++x) {
            // The unsigned product wraps modulo 2^32, which is well defined. The grain is taken
            // from the upper bits, as the low bits of such a generator repeat after short periods;
            // it ranges from -12 to 11.
            g = g * 1103515245u + 12345u;
            const int zrno = int((g >> 16) % 24) - 12;
            const int pruhy = int(40 * std::sin(x * 0.21) * std::cos(y * 0.13));
            // Clamping matters at the dark edges: at x = 0 the stripes and grain can take red
            // below zero, and qRgb would keep only the low byte and turn it bright.
            r[x] = qRgb(std::clamp(x / 10 + pruhy + zrno, 0, 255), std::clamp(y / 7 + zrno, 0, 255),
                        std::clamp(128 + pruhy / 2 - zrno, 0, 255));
        }
    }
    obr.save(cesta);
    return cesta;
}

// The layout and its items are given the address of pr, so keep the object where it was built and
// do not copy it.
struct tRozvrzeniSFotkou {
    tProjekt pr;
    tRozvrzeniTisku *rt;
    tRozvrzeniSFotkou() {
        rt = new tRozvrzeniTisku(&pr);
        rt->Sirka = Currency::ZDouble(kSirka);
        rt->Vyska = Currency::ZDouble(kVyska);
        rt->TisknoutRamecek = rt->TisknoutHraniceA4 = rt->PresahZnacky = false;
        pr.Rozvrzeni.Add(rt);
        for (const tSymbol &s : Symboly()) rt->Prvky.Add(new tSymbolRostliny(&pr, s));
        auto *obr = new tObrazekVProjektu(&pr);
        // 2,000 pixels over 200 mm are 254 dpi, a little below the page's 300.
        obr->Sirka = 200;
        obr->Vyska = 150;
        obr->KreslitRamecek = false;
        obr->VlozenyObrazek.NastavSoubor(FotkaProBench());
        rt->Prvky.Add(obr);
    }
};

void BM_ExportSFotkouDoSouboru(benchmark::State &state) {
    tRozvrzeniSFotkou r;
    tNastaveniExportuPdf n;
    n.PouzitRozliseni = 300;
    n.PdfA = false;
    n.JpgPouzit = state.range(0) != 0;
    n.JpgKvalita = 85;
    // A separate name per argument, so the second run does not overwrite the first one's file.
    const QString cesta = Cesta(n.JpgPouzit ? "bench_rozvrzeni_fotka_jpg.pdf" : "bench_rozvrzeni_fotka.pdf");
    for (auto _ : state) {
        // The file is opened and closed inside the iteration, so creating, writing and flushing it
        // count in the time, unlike in the benchmarks that export into memory.
        QFile f(cesta);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ExportPdf::ZapisPdf(f, &r.pr, {r.rt}, n);
    }
    state.counters["bajtu"] = double(QFileInfo(cesta).size());
}
BENCHMARK(BM_ExportSFotkouDoSouboru)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrimoSFotkouNaQPdfWriter(benchmark::State &state) {
    tRozvrzeniSFotkou r;
    const bool jpg = state.range(0) != 0;
    const QString cesta = Cesta(jpg ? "bench_rozvrzeni_fotka_primo_jpg.pdf" : "bench_rozvrzeni_fotka_primo.pdf");
    for (auto _ : state) {
        QPdfWriter w(cesta);
        w.setResolution(300);
        w.setPageLayout(QPageLayout(QPageSize(QSize(int(std::lround(kSirka / 25.4 * 72)), int(std::lround(kVyska / 25.4 * 72)))),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter p(&w);
        p.setRenderHint(QPainter::LosslessImageRendering, !jpg);
        tInfoOStrance s;
        s.PripravInfoOStranceProExport(kSirka, kVyska, 0, 0, 300);
        // The layout paints itself here, so both sides draw the same items and the difference lies
        // in how the PDF is produced.
        r.rt->VytiskniJednuStrankuNaPainter(p, 1, s, &r.pr, false);
        p.end();
    }
    state.counters["bajtu"] = double(QFileInfo(cesta).size());
}
BENCHMARK(BM_PrimoSFotkouNaQPdfWriter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sample garden's layouts, each a page at 300 dpi: the export into a file (pictures
// lossless, or JPEG at quality 85), against the same pages drawn by the layouts straight onto
// a QPdfWriter on a file. Argument: 0 JPEG off, 1 on. Its 3D views render through OpenGL: run
// on an X server (xvfb-run) with QT_QPA_PLATFORM=xcb.
struct tUkazkaProBench {
    // Declared before the garden on purpose: members are constructed in order, so the
    // registrations are in place when the garden is created and outlive it.
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu,
                  tKrokRegistrace::Shell, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tUkazkovaZahrada zahrada;
    // Collects the project's print layouts and skips entries of other types. Without a project the
    // result is empty, which the callers turn into a skipped benchmark. The pointers are borrowed
    // and hold only while zahrada lives.
    std::vector<tRozvrzeniTisku *> Rozvrzeni() const {
        std::vector<tRozvrzeniTisku *> v;
        for (int i = 0; zahrada.Projekt && i < zahrada.Projekt->Rozvrzeni.Count(); ++i)
            if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(zahrada.Projekt->Rozvrzeni[i])) v.push_back(rt);
        return v;
    }
};

void BM_ExportUkazkyDoSouboru(benchmark::State &state) {
    // Checked before the garden is built, so a machine without OpenGL reports the reason and skips
    // the costly setup.
    if (!GlDostupne()) {
        state.SkipWithError(kBezGl);
        return;
    }
    tUkazkaProBench u;
    const auto rozvrzeni = u.Rozvrzeni();
    if (rozvrzeni.empty()) {
        state.SkipWithError("no sample garden with layouts");
        return;
    }
    tNastaveniExportuPdf n;
    n.PouzitRozliseni = 300;
    n.PdfA = false;
    // Zero margins, to match the page layouts of the direct variant.
    n.OkrajLevyMm = n.OkrajHorniMm = n.OkrajPravyMm = n.OkrajDolniMm = Currency();
    n.JpgPouzit = state.range(0) != 0;
    n.JpgKvalita = 85;
    const QString cesta = Cesta(n.JpgPouzit ? "bench_rozvrzeni_ukazka_jpg.pdf" : "bench_rozvrzeni_ukazka.pdf");
    for (auto _ : state) {
        QFile f(cesta);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // All layouts go into one document in a single call, so the time covers the whole set, not
        // one page.
        ExportPdf::ZapisPdf(f, u.zahrada.Projekt.get(), rozvrzeni, n);
    }
    state.counters["stranek"] = double(rozvrzeni.size());
    state.counters["bajtu"] = double(QFileInfo(cesta).size());
}
BENCHMARK(BM_ExportUkazkyDoSouboru)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrimoUkazkaNaQPdfWriter(benchmark::State &state) {
    if (!GlDostupne()) {
        state.SkipWithError(kBezGl);
        return;
    }
    tUkazkaProBench u;
    const auto rozvrzeni = u.Rozvrzeni();
    if (rozvrzeni.empty()) {
        state.SkipWithError("no sample garden with layouts");
        return;
    }
    const bool jpg = state.range(0) != 0;
    const QString cesta = Cesta(jpg ? "bench_rozvrzeni_ukazka_primo_jpg.pdf" : "bench_rozvrzeni_ukazka_primo.pdf");
    auto Stranka = [](const tRozvrzeniTisku *rt) {
        return QPageLayout(QPageSize(QSize(int(std::lround(rt->Sirka.Double() / 25.4 * 72)),
                                           int(std::lround(rt->Vyska.Double() / 25.4 * 72)))),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    };
    for (auto _ : state) {
        QPdfWriter w(cesta);
        w.setResolution(300);
        w.setPageLayout(Stranka(rozvrzeni.front()));
        QPainter p(&w);
        p.setRenderHint(QPainter::LosslessImageRendering, !jpg);
        for (size_t i = 0; i < rozvrzeni.size(); ++i) {
            const tRozvrzeniTisku *rt = rozvrzeni[i];
            if (i > 0) {
                // The layout has to be changed before newPage, because it applies from the next
                // page on. The first page got its layout before the painter started, hence the
                // test for i > 0.
                w.setPageLayout(Stranka(rt));
                w.newPage();
            }
            tInfoOStrance s;
            s.PripravInfoOStranceProExport(rt->Sirka.Double(), rt->Vyska.Double(), 0, 0, 300);
            rt->VytiskniJednuStrankuNaPainter(p, 1, s, u.zahrada.Projekt.get(), false);
        }
        p.end();
    }
    state.counters["stranek"] = double(rozvrzeni.size());
    state.counters["bajtu"] = double(QFileInfo(cesta).size());
}
BENCHMARK(BM_PrimoUkazkaNaQPdfWriter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
    // Only a default: a platform given from outside, such as xcb for the 3D views, is kept. It
    // must be set before QApplication, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Runs after QApplication has removed Qt's own options from argc and argv, so the library sees
    // only what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
