// Export of an A3 print layout with 20,000 plant symbols (a filled circle, its outline and a
// two-digit label each) to PDF at 300 dpi, against QPainter on QPdfWriter drawing the same
// shapes directly. Both PDFs stay in the build folder; their sizes are reported as counters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Barva.h"
#include "printing/ExportPdf.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"

namespace {

constexpr int kPocet = 20000;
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
    tSymbolRostliny(tProjekt *pr, const tSymbol &s) : tPrvekPudorysu(pr), fR(s.r), fText(QString::asprintf("%02d", s.cislo)) {
        X = s.x;
        Y = s.y;
    }
    void Zobraz(tPlatno *kde, double ax, double ay, double) override {
        tUniCanvas *c = kde->UniCanvas;
        c->Brush.SetColor(0x40B040);
        c->Brush.SetStyle(bsSolid);
        c->XXPen.SetColorBgra(0xFF105010u);
        c->XXPen.SetWidth(1);
        c->Ellipse(ax - fR, ay - fR, ax + fR, ay + fR);
        auto l = c->CreateTextLayout(ax, ay, 0, 0, 0.9, 0, 1, 1, QStringLiteral("DejaVu Sans"), false, false, false,
                                     false, fText, false, zlNezalamovat, 1.0);
        if (l) c->DrawTextLayout(l.get(), 0x000000, 1.0);
    }
    double HowFar(double, double) override { return 1e30; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 3; }

private:
    double fR;
    QString fText;
};

QString Cesta(const char *nazev) { return QStringLiteral(HORTANA_BENCH_DIR "/") + QLatin1String(nazev); }

void BM_ExportRozvrzeniDoPdf(benchmark::State &state) {
    tProjekt pr;
    auto *rt = new tRozvrzeniTisku(&pr);
    rt->Sirka = Currency::ZDouble(kSirka);
    rt->Vyska = Currency::ZDouble(kVyska);
    rt->TisknoutRamecek = rt->TisknoutHraniceA4 = rt->PresahZnacky = false;
    pr.Rozvrzeni.Add(rt);
    for (const tSymbol &s : Symboly()) rt->Prvky.Add(new tSymbolRostliny(&pr, s));
    tNastaveniExportuPdf n;
    n.PouzitRozliseni = 300;
    n.PdfA = false;
    QByteArray pdf;
    for (auto _ : state) {
        pdf = ExportPdf::VytvorPdf(&pr, {rt}, n);
        benchmark::DoNotOptimize(pdf.size());
    }
    QFile f(Cesta("bench_rozvrzeni_platno.pdf"));
    if (f.open(QIODevice::WriteOnly)) f.write(pdf);
    state.counters["bajtu"] = double(pdf.size());
}
BENCHMARK(BM_ExportRozvrzeniDoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrimoQPainterNaQPdfWriter(benchmark::State &state) {
    const std::vector<tSymbol> symboly = Symboly();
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
        QFont pismo(QStringLiteral("DejaVu Sans"));
        pismo.setPixelSize(int(std::lround(0.9 * k)));
        p.setFont(pismo);
        for (const tSymbol &s : symboly) {
            const QPointF stred((s.x + kSirka / 2) * k, (kVyska / 2 - s.y) * k);
            p.setPen(QPen(QColor(0x10, 0x50, 0x10), 1));
            p.setBrush(QColor(0x40, 0xB0, 0x40));
            p.drawEllipse(stred, s.r * k, s.r * k);
            p.setPen(Qt::black);
            p.drawText(QRectF(stred.x() - 2 * k, stred.y() - k, 4 * k, 2 * k), Qt::AlignCenter,
                       QString::asprintf("%02d", s.cislo));
        }
        p.end();
        benchmark::DoNotOptimize(pdf.size());
    }
    QFile f(Cesta("bench_rozvrzeni_primo.pdf"));
    if (f.open(QIODevice::WriteOnly)) f.write(pdf);
    state.counters["bajtu"] = double(pdf.size());
}
BENCHMARK(BM_PrimoQPainterNaQPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
