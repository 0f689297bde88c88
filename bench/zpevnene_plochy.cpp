// Drawing 10,000 paved areas (8 vertices with curve points, a named crosshatch pattern,
// 1 m = 20 px) through the canvas into a 1920 x 1080 picture, against plain QPainter filling
// the same flattened outlines with a texture brush of the same pattern and stroking them.
#include <benchmark/benchmark.h>

#include <QBrush>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "bench/PlatnoObrazu.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "elements/landscape/Komunikace.h"
#include "project/PresneMereni.h"
#include "project/Prvky.h"

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
constexpr double kMeritko = 20;  // px per metre
constexpr int kPocet = 10000;
constexpr double kRozestup = 0.25;  // metres between the pattern's lines

struct tScena {
    tPrvkyOptimalizovane l;
    std::vector<std::vector<tBod>> obrysy;  // the same outlines, flattened, plan metres
    tScena() {
        SrafovaniSeznam().NactiDefinice(
            {QStringLiteral("*MRIZ,kříž"), QStringLiteral("45, 0,0, 0,%1").arg(kRozestup),
             QStringLiteral("135, 0,0, 0,%1").arg(kRozestup)},
            QStringLiteral("Test"), true, 1);
        const double sx = kSirka / kMeritko / 100, sy = kVyska / kMeritko / 100;
        for (int i = 0; i < kPocet; ++i) {
            auto *z = new tZpevnenaPlocha(nullptr);
            z->SetIdPrvku(i + 1);
            z->X = (i % 100 + 0.5) * sx;
            z->Y = (i / 100 + 0.5) * sy;
            std::vector<tVrchol> v;
            for (int k = 0; k < 8; ++k) {
                const double a = -k * M_PI / 4, r = k % 2 ? 0.5 : 0.4;
                v.push_back({r * std::cos(a), r * std::sin(a), uint8_t(k % 2)});
            }
            z->OdstranCary();
            z->VytvorCaru(8, v.data(), 0xF00B);
            z->Srafovani.Typ = tSrafovaniVPudoryseObj::tsVzor;
            z->Srafovani.NazevSrafy = QStringLiteral("MRIZ");
            l.Add(z);
            tObrysPresny o;
            PresneMereni::PridejCaru(o, v.data(), 8, 0xF00B, 0, z->X, z->Y);
            std::vector<tBod> b;
            PresneMereni::Zplostit(o, 1e-4, b);
            obrysy.push_back(b);
        }
    }
    ~tScena() { l.FreeObjectsAndClear(); }
};

tScena &Scena() {
    static tScena s;
    return s;
}

// Share of the picture's pixels that were painted (not white): both ways must draw about as
// much for the comparison to be fair.
double Pokryti(const QImage &obraz) {
    return PodilNakreslenych(obraz);
}

void Kontext(tPlatno &kde, QImage &obraz) {
    PlatnoNaObraz(kde, obraz, kMeritko);
}

void BM_ZpevnenePlochyCanvas(benchmark::State &state) {
    tScena &s = Scena();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    Kontext(kde, obraz);
    for (auto _ : state) {
        NakresliSeznam(kde, s.l);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["pokryti"] = Pokryti(obraz);
}
BENCHMARK(BM_ZpevnenePlochyCanvas)->Unit(benchmark::kMillisecond);

void BM_ZpevnenePlochyQPainter(benchmark::State &state) {
    tScena &s = Scena();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    // One tile of the crosshatch: lines at 45 and 135 degrees every 0.25 m = 5 px.
    const int t = int(std::lround(kRozestup * kMeritko * std::sqrt(2.0)));
    const QBrush stetec = SrafaKrizem(t);
    for (auto _ : state) {
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.setPen(QPen(Qt::black, 1));
        for (const auto &o : s.obrysy) {
            QPolygonF poly;
            poly.reserve(qsizetype(o.size()));
            for (const tBod &b : o) poly << QPointF(b.xx * kMeritko, kVyska - b.yy * kMeritko);
            QPainterPath cesta;
            cesta.addPolygon(poly);
            cesta.closeSubpath();
            p.fillPath(cesta, stetec);
            p.drawPolygon(poly);
        }
        p.end();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["pokryti"] = Pokryti(obraz);
}
BENCHMARK(BM_ZpevnenePlochyQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
