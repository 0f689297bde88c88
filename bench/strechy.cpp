// Hip roofs over 1,000 random outlines of 40 vertices (half concave, half convex) and over
// one of 1,000 vertices, beside CGAL's interior straight skeleton (Epick) on the same ones.
#include "canvas/ABN.h"
#include "canvas/gl/D3.h"
#include "canvas/DynAxy.h"
#include "tests/common/NahodneObrysy.h"

#include <benchmark/benchmark.h>
#include <map>
#include <random>

#ifdef HORTANA_S_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>
#endif

namespace {

// Outlines are made on the first call for a vertex count and kept in the static map, so benchmarks
// with the same argument work on the same set. The returned reference stays valid when another
// count is added, since std::map does not move its values.
const std::vector<std::vector<tBod>> &Obrysy(int pocetBodu) {
    static std::map<int, std::vector<std::vector<tBod>>> cache;
    auto &v = cache[pocetBodu];
    if (v.empty()) {
        std::mt19937 gen(4242);
        // Only 40 gives a full set, 500 outlines from each generator; any other count gives a
        // single outline with i = 0, which comes from Hvezda.
        const int kolik = pocetBodu == 40 ? 1000 : 1;
        for (int i = 0; i < kolik; ++i)
            v.push_back(i % 2 == 0 ? NahodneObrysy::Hvezda(gen, pocetBodu) : NahodneObrysy::Konvexni(gen, pocetBodu));
    }
    return v;
}

void Strechy(benchmark::State &state) {
    const auto &obrysy = Obrysy(int(state.range(0)));
    // The points are converted before the timed loop, and the same arrays serve every iteration.
    std::vector<std::vector<tBod3D>> body;
    for (const auto &o : obrysy) {
        body.emplace_back();
        for (const tBod &b : o) body.back().push_back({b.xx, b.yy, 0, 0, true});
    }
    // Sums the points of the faces handed to the callback, not the number of faces.
    long long plochy = 0;
    for (auto _ : state) {
        for (auto &b : body)
            D3::VytvorStrechuZKostry(nullptr, int(b.size()), b.data(), 0, 35,
                                     [&](tPlatno *, tmglDynAxyz_D &f, bool, const float *) { plochy += f.PocetBodu(); },
                                     false, false);
    }
    benchmark::DoNotOptimize(plochy);
    // An item is one outline, so an iteration adds 1000 items for argument 40 but 1 for argument
    // 1000.
    state.SetItemsProcessed(state.iterations() * int64_t(body.size()));
}

// Times the skeleton without the roof faces. The vertex list is filled anew for each outline
// inside the timed loop, so its cost is part of the result.
void Kostra(benchmark::State &state) {
    const auto &obrysy = Obrysy(int(state.range(0)));
    long long cary = 0;
    for (auto _ : state) {
        for (const auto &o : obrysy) {
            tAbnSLAV slav;
            tAbnLAV *lav = slav.AddLAV();
            for (auto it = o.rbegin(); it != o.rend(); ++it) lav->AddPoint(it->xx, it->yy);
            tAbnSkeleton k;
            ABN::SpocitejSkeleton(slav, k);
            cary += k.Count();
        }
    }
    benchmark::DoNotOptimize(cary);
    state.SetItemsProcessed(state.iterations() * int64_t(obrysy.size()));
}

#ifdef HORTANA_S_CGAL
using K = CGAL::Exact_predicates_inexact_constructions_kernel;

void Cgal(benchmark::State &state) {
    const auto &obrysy = Obrysy(int(state.range(0)));
    std::vector<CGAL::Polygon_2<K>> polygony;
    for (const auto &o : obrysy) {
        polygony.emplace_back();
        // CGAL needs the outer contour counterclockwise, hence the walk from the last vertex to
        // the first, the same order Kostra uses.
        for (auto it = o.rbegin(); it != o.rend(); ++it) polygony.back().push_back(K::Point_2(it->xx, it->yy));
    }
    long long vrcholy = 0;
    for (auto _ : state) {
        for (const auto &p : polygony) {
            auto ss = CGAL::create_interior_straight_skeleton_2(p.vertices_begin(), p.vertices_end(), K());
            // The pointer is null when CGAL fails to build a skeleton; such an outline adds no
            // vertices but still counts as an item.
            if (ss) vrcholy += static_cast<long long>(ss->size_of_vertices());
        }
    }
    benchmark::DoNotOptimize(vrcholy);
    state.SetItemsProcessed(state.iterations() * int64_t(polygony.size()));
}
BENCHMARK(Cgal)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

// Argument: vertices per outline (40: a set of 1,000 outlines; 1000: one outline).
BENCHMARK(Strechy)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Kostra)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
