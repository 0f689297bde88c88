// Feeds arbitrary outlines to the straight skeleton, the hip roof builder, the convex split
// and the line draping: every input must end, without reading or writing out of bounds.
// The first byte chooses how the rest becomes points: small integers on a 1/4 m grid
// (duplicates, collinear runs, spikes and crossings come often), raw doubles (NaN, infinity,
// huge values), or two rings (an outline with a hole).
#include <cstdint>
#include <cstring>
#include <vector>

#include "canvas/ABN.h"
#include "canvas/gl/D3.h"
#include "canvas/DynAxy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    const uint8_t rezim = data[0] % 3;
    ++data;
    --size;
    std::vector<tBod> body;
    if (rezim == 1) {
        for (size_t i = 0; i + 16 <= size && body.size() < 3000; i += 16) {
            tBod b;
            std::memcpy(&b.xx, data + i, 8);
            std::memcpy(&b.yy, data + i + 8, 8);
            body.push_back(b);
        }
    } else {
        for (size_t i = 0; i + 2 <= size && body.size() < 3000; i += 2)
            body.push_back({int8_t(data[i]) / 4.0, int8_t(data[i + 1]) / 4.0});
    }
    if (rezim == 2 && body.size() >= 6) {
        // The first half an outline, the second a hole.
        tAbnSLAV slav;
        const size_t pul = body.size() / 2;
        for (int k = 0; k < 2; ++k) {
            tAbnLAV *lav = slav.AddLAV();
            for (size_t i = k ? pul : 0; i < (k ? body.size() : pul); ++i) lav->AddPoint(body[i].xx, body[i].yy);
        }
        tAbnSkeleton kostra;
        ABN::SpocitejSkeleton(slav, kostra);
        return 0;
    }
    std::vector<tBod3D> b3;
    for (const tBod &b : body) b3.push_back({b.xx, b.yy, 0, 0, true});
    int plochy = 0;
    D3::VytvorStrechuZKostry(nullptr, int(b3.size()), b3.data(), 0, 35,
                             [&](tPlatno *, tmglDynAxyz_D &f, bool, const float *) { plochy += f.PocetBodu(); },
                             false, false);
    int casti = 0;
    D3::RozdelNaKonvexniCasti(nullptr, int(b3.size()), b3.data(),
                              [&](tPlatno *, int n, tBod3D *, void *, bool) { casti += n; }, nullptr, false);
    const double rohy[3][3] = {{-10, -10, 0}, {10, -10, 0}, {0, 10, 0}};
    D3::RozdelCaruTrojuhelnikem(int(body.size()), body.data(), rohy, [&](const tUsekCary &, void *) { ++casti; },
                                nullptr);
    return plochy + casti < 0;
}
