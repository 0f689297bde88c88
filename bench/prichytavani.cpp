// Snapping a point to 100,000 polylines of 10 vertices with all four target kinds on,
// through every element's PrichytKPrvku, against a plain loop over the same vertices and
// segments held in flat arrays of plan points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Prichytavani.h"

namespace {

constexpr int kPocet = 100000;
constexpr int kVrcholu = 10;

class tBenchLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
};

struct tData {
    std::vector<std::unique_ptr<tBenchLomenice>> prvky;
    // The same lines in plan coordinates, vertex after vertex, with their kinds.
    std::vector<double> x, y;
    std::vector<uint8_t> druh;
};

// Keeps two sets of lines, slot 0 for angle zero and slot 1 for any other, each filled on its
// first request. A second nonzero angle would therefore get the lines built for the first one.
tData &Data(double uhel) {
    static tData data[2];
    tData &d = data[uhel != 0];
    if (!d.prvky.empty()) return d;
    std::vector<tVrchol> v(kVrcholu);
    const double c = std::cos(uhel), s = std::sin(uhel);
    for (int i = 0; i < kPocet; ++i) {
        auto p = std::make_unique<tBenchLomenice>(nullptr);
        // The origins form a grid of 1000 by 100 places 3 m apart; i = 1234 gives X = 702, Y = 3.
        // Local vertex coordinates stay within 1.5 m of the origin on each axis.
        p->X = (i % 1000) * 3.0;
        p->Y = (i / 1000) * 3.0;
        p->Uhel = uhel;
        for (int k = 0; k < kVrcholu; ++k) {
            v[size_t(k)] = {std::sin(k * 0.7 + i) * 1.5, std::cos(k * 0.3 + i) * 1.5, uint8_t(k == 4 ? 1 : 0)};
            // The flat arrays get the vertex turned about the element's origin and then shifted,
            // while the element itself receives the local coordinates.
            d.x.push_back(p->X + v[size_t(k)].xx * c - v[size_t(k)].yy * s);
            d.y.push_back(p->Y + v[size_t(k)].xx * s + v[size_t(k)].yy * c);
            d.druh.push_back(v[size_t(k)].zp);
        }
        p->VytvorCaru(kVrcholu, v.data(), 0xF001);
        d.prvky.push_back(std::move(p));
    }
    return d;
}

const tBod kBody[] = {{1500.3, 150.2}, {12.7, 270.1}, {2990.0, 3.3}, {700.5, 0.4}};

void BM_PrichytKPrvku(benchmark::State &state) {
    tData &d = Data(state.range(0) ? 0.3 : 0);
    const tPrichytavani volby;
    size_t i = 0;
    for (auto _ : state) {
        const tBod &P = kBody[i++ % 4];
        tBod cil;
        // The same variables go into the call for each element, so they have to start afresh for
        // every query point.
        double minimum = 1e20;
        int32_t druh = pcNic;
        for (const auto &p : d.prvky) p->PrichytKPrvku(&volby, P, cil, minimum, druh);
        benchmark::DoNotOptimize(cil);
        benchmark::DoNotOptimize(minimum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPocet);
}
BENCHMARK(BM_PrichytKPrvku)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same work without elements: every vertex by its kind, every segment of plain vertices.
void BM_PlochaSmycka(benchmark::State &state) {
    tData &d = Data(0);
    size_t i = 0;
    for (auto _ : state) {
        const tBod &P = kBody[i++ % 4];
        double minimum = 1e20, bx = 0, by = 0;
        const double *x = d.x.data(), *y = d.y.data();
        const uint8_t *z = d.druh.data();
        for (int e = 0; e < kPocet; ++e, x += kVrcholu, y += kVrcholu, z += kVrcholu) {
            for (int k = 0; k < kVrcholu; ++k) {
                const double dx = x[k] - P.xx, dy = y[k] - P.yy, dd = dx * dx + dy * dy;
                if (minimum > dd) {
                    minimum = dd;
                    bx = x[k];
                    by = y[k];
                }
            }
            for (int k = 1; k < kVrcholu; ++k) {
                // Vertex 4 has a nonzero kind, so segments 3-4 and 4-5 drop out and seven of the
                // nine remain.
                if (z[k - 1] != 0 || z[k] != 0) continue;
                const double ux = x[k] - x[k - 1], uy = y[k] - y[k - 1], l2 = ux * ux + uy * uy;
                // Projects P onto the segment and clamps to its ends; a segment of zero length
                // yields its start instead of a division by zero. From (0, 0) to (2, 0), P = (3,
                // 1) gives t = 1.5, cut to 1.
                double t = l2 > 0 ? ((P.xx - x[k - 1]) * ux + (P.yy - y[k - 1]) * uy) / l2 : 0;
                t = t < 0 ? 0 : (t > 1 ? 1 : t);
                const double qx = x[k - 1] + t * ux, qy = y[k - 1] + t * uy;
                const double dx = qx - P.xx, dy = qy - P.yy, dd = dx * dx + dy * dy;
                // A point on a segment must be clearly nearer to displace the target already held:
                // with minimum 3, dd = 2 loses because 3 > 3 fails, while dd = 1.9 wins with 3 >
                // 2.85. The line's vertices are tested first, so a close vertex keeps its place.
                if (minimum > 1.5 * dd) {
                    minimum = dd;
                    bx = qx;
                    by = qy;
                }
            }
        }
        benchmark::DoNotOptimize(bx);
        benchmark::DoNotOptimize(by);
        benchmark::DoNotOptimize(minimum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPocet);
}
BENCHMARK(BM_PlochaSmycka)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
