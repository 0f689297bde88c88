// WGS 84 -> S-JTSK and back for 1,000,000 points over the Czech and Slovak territory, our
// conversions beside PROJ's for the same transformation (when libproj is there).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "exchange/geodesy/Souradnice.h"

#ifdef HORTANA_S_PROJ
#include <proj.h>
#endif

namespace {

constexpr int kStrana = 1000;  // 1000 x 1000 points

// Latitude and longitude in degrees.
struct tBodGps {
    double sirka, delka;
};

const std::vector<tBodGps> &BodyGps() {
    static const std::vector<tBodGps> body = [] {
        std::vector<tBodGps> b;
        b.reserve(kStrana * kStrana);
        // Dividing by kStrana - 1 puts points on both edges: latitude runs from 47.8 to 51.0 and
        // longitude from 12.2 to 22.5. Longitude changes fastest, so the point (i, j) has the
        // index i * 1000 + j.
        for (int i = 0; i < kStrana; ++i)
            for (int j = 0; j < kStrana; ++j)
                b.push_back({47.8 + 3.2 * i / (kStrana - 1), 12.2 + 10.3 * j / (kStrana - 1)});
        return b;
    }();
    return body;
}

// Made from BodyGps by our own conversion, so the same index means the same place in both lists.
// The comparisons below depend on that.
const std::vector<tBod> &BodyJtsk() {
    static const std::vector<tBod> body = [] {
        std::vector<tBod> b(BodyGps().size());
        for (size_t i = 0; i < b.size(); ++i) Wgs84NaJtsk(b[i], BodyGps()[i].sirka, BodyGps()[i].delka);
        return b;
    }();
    return body;
}

void BM_Hortana_Wgs84NaJtsk(benchmark::State &state) {
    const auto &vstup = BodyGps();
    // Allocated once before the loop, so the passes measure the conversion and not the heap.
    std::vector<tBod> vystup(vstup.size());
    for (auto _ : state) {
        for (size_t i = 0; i < vstup.size(); ++i) Wgs84NaJtsk(vystup[i], vstup[i].sirka, vstup[i].delka);
        benchmark::DoNotOptimize(vystup.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(vstup.size()));
}
BENCHMARK(BM_Hortana_Wgs84NaJtsk)->Unit(benchmark::kMillisecond);

void BM_Hortana_JtskNaWgs84(benchmark::State &state) {
    const auto &vstup = BodyJtsk();
    std::vector<tBodGps> vystup(vstup.size());
    // Counts the points for which the conversion returned false. It adds up over all passes, and
    // the single iteration set below makes it the figure for one pass.
    int64_t chyby = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < vstup.size(); ++i)
            if (!JtskNaWgs84(vstup[i], vystup[i].sirka, vystup[i].delka)) ++chyby;
        benchmark::DoNotOptimize(vystup.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(vstup.size()));
    state.counters["failed"] = double(chyby);
}
BENCHMARK(BM_Hortana_JtskNaWgs84)->Unit(benchmark::kMillisecond)->Iterations(1);

// The search alone from a far start, as the conversion worked before its closed-form start,
// on the same points; with the largest distance from the fast conversion's results.
void BM_Hortana_JtskNaWgs84Hledanim(benchmark::State &state) {
    const auto &vstup = BodyJtsk();
    std::vector<tBodGps> vystup(vstup.size());
    for (auto _ : state) {
        for (size_t i = 0; i < vstup.size(); ++i) JtskNaWgs84Hledanim(vstup[i], vystup[i].sirka, vystup[i].delka);
        benchmark::DoNotOptimize(vystup.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(vstup.size()));
    double nejvic = 0;
    // Runs after the timed loop on about 9,900 of the points. The step 101 does not divide the row
    // length of 1000, so the sample moves through the columns instead of staying in a few.
    for (size_t i = 0; i < vstup.size(); i += 101) {
        double b, l;
        JtskNaWgs84(vstup[i], b, l);
        // Metres per degree on a sphere with the equatorial radius, about 111,319. A degree of
        // longitude is shorter by the cosine of the latitude, about 71,555 m at 50 degrees, hence
        // the factor on the second difference.
        const double k = 6378137.0 * M_PI / 180;
        nejvic = std::max(nejvic, std::hypot((b - vystup[i].sirka) * k, (l - vystup[i].delka) * k * std::cos(b * M_PI / 180)));
    }
    state.counters["max_diff_to_fast_mm"] = nejvic * 1000;
}
BENCHMARK(BM_Hortana_JtskNaWgs84Hledanim)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef HORTANA_S_PROJ

// The same transformation as the reference table of the tests, longitude first.
PJ *VytvorProj(PJ_CONTEXT *ctx) {
    PJ *p = proj_create_crs_to_crs(
        ctx, "+proj=longlat +datum=WGS84 +type=crs",
        "+proj=krovak +ellps=bessel +towgs84=570.69,85.69,462.84,4.99821,1.58676,5.2611,3.543 +units=m +type=crs",
        nullptr);
    if (!p) return nullptr;
    // Returns a new object with longitude or easting first, so the one it was made from is
    // destroyed here. Both steps can give null, which the caller has to check, and the caller owns
    // the result.
    PJ *n = proj_normalize_for_visualization(ctx, p);
    proj_destroy(p);
    return n;
}

void ProjPrevod(benchmark::State &state, PJ_DIRECTION smer) {
    PJ_CONTEXT *ctx = proj_context_create();
    PJ *p = VytvorProj(ctx);
    if (!p) {
        state.SkipWithError("PROJ could not create the transformation");
        proj_context_destroy(ctx);
        return;
    }
    // Input for the chosen direction: longitude and latitude in degrees forward, plane coordinates
    // backward. PROJ's plane axes run opposite to those of tBod, hence the minus signs here and in
    // the comparison below.
    std::vector<PJ_COORD> vzor(BodyGps().size());
    for (size_t i = 0; i < vzor.size(); ++i) {
        vzor[i] = smer == PJ_FWD ? proj_coord(BodyGps()[i].delka, BodyGps()[i].sirka, 0, 0)
                                 : proj_coord(-BodyJtsk()[i].xx, -BodyJtsk()[i].yy, 0, 0);
    }
    std::vector<PJ_COORD> body;
    for (auto _ : state) {
        // proj_trans_array overwrites its input, so each pass needs a fresh copy, made with the
        // clock stopped. Otherwise the second pass would transform results.
        state.PauseTiming();
        body = vzor;
        state.ResumeTiming();
        proj_trans_array(p, smer, body.size(), body.data());
        benchmark::DoNotOptimize(body.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(vzor.size()));
    // How far our conversion lies from PROJ's on these points.
    double nejvic = 0;
    // After the loop body holds the results of the last pass, and every 997th is compared. Forward
    // the distance is in metres directly; backward the degrees are first turned into metres.
    for (size_t i = 0; i < body.size(); i += 997) {
        if (smer == PJ_FWD) {
            nejvic = std::max(nejvic, std::hypot(-body[i].xy.x - BodyJtsk()[i].xx, -body[i].xy.y - BodyJtsk()[i].yy));
        } else {
            const double k = 6378137.0 * M_PI / 180;
            nejvic = std::max(nejvic, std::hypot((body[i].lp.phi - BodyGps()[i].sirka) * k,
                                                 (body[i].lp.lam - BodyGps()[i].delka) * k *
                                                     std::cos(BodyGps()[i].sirka * M_PI / 180)));
        }
    }
    state.counters["max_diff_mm"] = nejvic * 1000;
    // The transformation goes before the context it was created in.
    proj_destroy(p);
    proj_context_destroy(ctx);
}

void BM_Proj_Wgs84NaJtsk(benchmark::State &state) { ProjPrevod(state, PJ_FWD); }
BENCHMARK(BM_Proj_Wgs84NaJtsk)->Unit(benchmark::kMillisecond);

void BM_Proj_JtskNaWgs84(benchmark::State &state) { ProjPrevod(state, PJ_INV); }
BENCHMARK(BM_Proj_JtskNaWgs84)->Unit(benchmark::kMillisecond);

#endif

}  // namespace

BENCHMARK_MAIN();
