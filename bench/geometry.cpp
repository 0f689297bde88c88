// Costs on the drawing hot path: culling cached boxes against the window, building a box
// from a polyline run, and reading vertex runs from a stream.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/BoundingBox.h"
#include "core/SpolecneTypy.h"
#include "core/Stream.h"

namespace {

// The fixed seed gives the same boxes in every run. Centres lie between -1000 and 1000 and sizes
// between 0 and 20.
std::vector<tBoundingBox> NahodneObalky(int n) {
    std::mt19937 g(7);
    std::uniform_real_distribution<float> poloha(-1000, 1000), velikost(0, 20);
    std::vector<tBoundingBox> r(n);
    for (auto &b : r) b.SetRectangle_Center(poloha(g), poloha(g), velikost(g), velikost(g));
    return r;
}

void BM_CullBoxes(benchmark::State &state) {
    const auto obalky = NahodneObalky(int(state.range(0)));
    tBoundingBox okno;
    // Far smaller than the area the boxes are scattered over, so most tests end in a miss, as when
    // a small part of a large drawing is on screen.
    okno.SetRectangle_Center(0, 0, 400, 300);
    for (auto _ : state) {
        int viditelne = 0;
        for (const auto &b : obalky) viditelne += b.HasIntersection(okno);
        benchmark::DoNotOptimize(viditelne);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CullBoxes)->Arg(100000);

void BM_BoxOfPolylineRun(benchmark::State &state) {
    std::vector<tBodFlt> body(2048);
    // The remainders repeat with different periods, so the points jump about. Their box spans 0 to
    // 45 in x and 0 to 13 in y.
    for (size_t i = 0; i < body.size(); ++i) body[i] = {float(i % 91) * 0.5f, float(i % 53) * 0.25f};
    tBoundingBox b;
    for (auto _ : state) {
        b.SetPoints2F(body.data(), int(body.size()));
        benchmark::DoNotOptimize(b);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(body.size()));
}
BENCHMARK(BM_BoxOfPolylineRun);

void BM_ClassifyRun(benchmark::State &state) {
    std::vector<tBodFlt> body(2048);
    // x runs from 100 to 190 and y from 0 to 52.
    for (size_t i = 0; i < body.size(); ++i) body[i] = {float(i % 91) + 100, float(i % 53)};  // all right of it
    const tBoundingBox b{0, 0, 50, 50};
    for (auto _ : state) benchmark::DoNotOptimize(b.ClassifyPoints2F(body.data(), int(body.size())));
    state.SetItemsProcessed(state.iterations() * int64_t(body.size()));
}
BENCHMARK(BM_ClassifyRun);

// The stream is returned positioned after the last vertex, so a reader has to go back to 0 first.
TMemoryStream VrcholyVProudu(int n) {
    std::vector<tVrchol> v(n);
    for (int i = 0; i < n; ++i) v[i] = {i * 0.5, i * 0.25, uint8_t(i & 1)};
    TMemoryStream s;
    PutVrcholy(s, v.data(), n);
    return s;
}

void BM_ReadVertexRun(benchmark::State &state) {
    TMemoryStream s = VrcholyVProudu(10000);
    for (auto _ : state) {
        // Each pass reads the same 10,000 vertices again.
        s.SetPosition(0);
        benchmark::DoNotOptimize(GetVrcholy(s, 10000));
    }
    state.SetBytesProcessed(state.iterations() * s.Size());
}
BENCHMARK(BM_ReadVertexRun);

void BM_ReadVertexOneByOne(benchmark::State &state) {
    TMemoryStream s = VrcholyVProudu(10000);
    // Reused by all passes, so this loop measures the single reads without allocation. The stream
    // is the same as in BM_ReadVertexRun, which makes the two rates comparable.
    std::vector<tVrchol> v(10000);
    for (auto _ : state) {
        s.SetPosition(0);
        for (auto &x : v) x.Get(s);
        benchmark::DoNotOptimize(v.data());
    }
    state.SetBytesProcessed(state.iterations() * s.Size());
}
BENCHMARK(BM_ReadVertexOneByOne);

}  // namespace

BENCHMARK_MAIN();
