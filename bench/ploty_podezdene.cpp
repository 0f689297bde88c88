// The plan redraw of 1,000 fences on a wall base (4 vertices, 60 m, 20 px per metre) through
// the canvas into a 1920 x 1080 picture, against plain QPainter stroking the same post and
// base-wall outlines, taken once from the same run of posts (both without antialiasing, as
// the plan canvas draws by default).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "bench/PlatnoObrazu.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvasPainter.h"
#include "elements/structures/Zidky.h"
#include "project/Prvky.h"

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
constexpr double kMeritko = 20;  // px per metre
constexpr int kPocet = 1000;

struct tScenaPlotu {
    tPrvkyOptimalizovane l;
    std::vector<std::vector<tBod>> obrysy;  // closed outlines of posts and stretches, plan metres
    tScenaPlotu() {
        const double sx = kSirka / kMeritko, sy = kVyska / kMeritko;
        for (int i = 0; i < kPocet; ++i) {
            auto *p = new tPodezdenyPlot(nullptr);
            p->SetIdPrvku(i + 1);
            // Fences scattered over the picture, each a run of 60 m round three corners.
            p->X = std::fmod(i * 7.31, sx);
            p->Y = std::fmod(i * 3.17, sy);
            p->Uhel = i * 0.1;
            const tVrchol v[4] = {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}};
            p->OdstranCary();
            p->VytvorCaru(4, v, 0xF001);
            p->TypPole = 1;
            p->VyskaOblouku = 0.3;
            l.Add(p);
            p->ZobrazUseky(
                nullptr, p->X, p->Y, 0,
                [this](const tUsekPodezdivky &u) { obrysy.emplace_back(u.Roh.begin(), u.Roh.end()); },
                [this](const tSloupekPodezdivky &s) { obrysy.emplace_back(s.Roh.begin(), s.Roh.end()); });
        }
    }
    ~tScenaPlotu() { l.FreeObjectsAndClear(); }
};

tScenaPlotu &ScenaPlotu() {
    static tScenaPlotu s;
    return s;
}

void KontextPlotu(tPlatno &kde, QImage &obraz) {
    PlatnoNaObraz(kde, obraz, kMeritko);
}

void BM_PlotySPodezdivkouCanvas(benchmark::State &state) {
    tScenaPlotu &s = ScenaPlotu();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    KontextPlotu(kde, obraz);
    for (auto _ : state) {
        NakresliSeznam(kde, s.l);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["obrysu"] = double(s.obrysy.size());
}
BENCHMARK(BM_PlotySPodezdivkouCanvas)->Unit(benchmark::kMillisecond);

void BM_PlotySPodezdivkouQPainter(benchmark::State &state) {
    tScenaPlotu &s = ScenaPlotu();
    QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.setPen(QPen(Qt::black, 1));
        for (const auto &o : s.obrysy) {
            QPolygonF poly;
            poly.reserve(qsizetype(o.size()) + 1);
            for (const tBod &b : o) poly << QPointF(b.xx * kMeritko, kVyska - b.yy * kMeritko);
            poly << poly.front();
            p.drawPolyline(poly);
        }
        p.end();
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["obrysu"] = double(s.obrysy.size());
}
BENCHMARK(BM_PlotySPodezdivkouQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
