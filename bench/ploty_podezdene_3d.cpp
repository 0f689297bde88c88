// 1,000 fences on a wall base (4 vertices, 60 m, mesh fields with arched tops) drawn in 3D into
// a 1920 x 1080 off-screen buffer, against a plain OpenGL loop drawing the same quads (posts,
// base walls and field strips) from one prepared vertex array in one colour.
// Needs an X server for Mesa's GLX (run under xvfb-run -a).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <cmath>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "bench/GlPlocha.h"
#include "canvas/gl/D3.h"
#include "canvas/textury/TexturyCache.h"
#include "core/ConfigDat.h"
#include "elements/structures/Zidky.h"
#include "project/Prvky.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr int kPocet = 1000;

// The constructor creates the elements for the canvas path and, in the same pass, turns the
// stretches and posts that ZobrazUseky reports into plain quads, so both benchmarks draw from one
// source of geometry.
struct tScena3D {
    tPrvkyOptimalizovane l;
    std::vector<float> quady;  // the same faces as quads, x y z per corner
    tScena3D() {
        for (int i = 0; i < kPocet; ++i) {
            auto *p = new tPodezdenyPlot(nullptr);
            p->SetIdPrvku(i + 1);
            // The fences stand in 40 columns 10 m apart and 25 rows 8 m apart; i = 41 lands at X =
            // 10, Y = 8. Each spans 20 m, so neighbours overlap.
            p->X = (i % 40) * 10.0;
            p->Y = (i / 40) * 8.0;
            const tVrchol v[4] = {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}};
            p->OdstranCary();
            p->VytvorCaru(4, v, 0xF001);
            p->TypPole = 1;
            p->VyskaOblouku = 0.3;
            l.Add(p);
            // Appends one upright face over the plan segment a-b, with da and db as its lower
            // heights and ha and hb as the upper ones. Plan (x, y) at height h becomes GL (x, h,
            // -y). The corners run low a, low b, high b, high a, because GL_QUADS needs them in
            // order round the edge.
            auto quad = [this](const tBod &a, const tBod &b, double da, double db, double ha, double hb) {
                quady.insert(quady.end(), {float(a.xx), float(da), float(-a.yy), float(b.xx), float(db), float(-b.yy),
                                           float(b.xx), float(hb), float(-b.yy), float(a.xx), float(ha), float(-a.yy)});
            };
            p->ZobrazUseky(
                nullptr, p->X, p->Y, 0,
                [&](const tUsekPodezdivky &u) {
                    const double v0 = p->VyskaPodezdivky;
                    quady.insert(quady.end(), {float(u.Roh[0].xx), float(v0), float(-u.Roh[0].yy), float(u.Roh[1].xx),
                                               float(v0), float(-u.Roh[1].yy), float(u.Roh[2].xx), float(v0),
                                               float(-u.Roh[2].yy), float(u.Roh[3].xx), float(v0), float(-u.Roh[3].yy)});
                    for (int k = 0; k < 4; ++k) quad(u.Roh[size_t(k)], u.Roh[size_t((k + 1) % 4)], 0, 0, v0, v0);
                    const double w = std::hypot(u.Osa[1].xx - u.Osa[0].xx, u.Osa[1].yy - u.Osa[0].yy);
                    // The field is cut along its axis into as many strips as PocetDiluOblouku
                    // gives for its length. With n = 4, strip k = 1 runs from t0 = 0.25 to t1 =
                    // 0.5 and the next starts at that same 0.5, so no gap opens between them.
                    const int n = tPodezdenyPlot::PocetDiluOblouku(w);
                    for (int k = 0; k < n; ++k) {
                        const double t0 = double(k) / n, t1 = double(k + 1) / n;
                        const tBod a{u.Osa[0].xx + (u.Osa[1].xx - u.Osa[0].xx) * t0,
                                     u.Osa[0].yy + (u.Osa[1].yy - u.Osa[0].yy) * t0};
                        const tBod b{u.Osa[0].xx + (u.Osa[1].xx - u.Osa[0].xx) * t1,
                                     u.Osa[0].yy + (u.Osa[1].yy - u.Osa[0].yy) * t1};
                        quad(a, b, v0 + 0.02, v0 + 0.02, v0 + 1.02, v0 + 1.02);
                    }
                },
                [&](const tSloupekPodezdivky &s) {
                    for (int k = 0; k < 4; ++k)
                        quad(s.Roh[size_t(k)], s.Roh[size_t((k + 1) % 4)], 0, 0, p->VyskaSloupku, p->VyskaSloupku);
                    const float h = float(p->VyskaSloupku);
                    for (int k = 0; k < 4; ++k)
                        quady.insert(quady.end(), {float(s.Roh[size_t(k)].xx), h, float(-s.Roh[size_t(k)].yy)});
                });
        }
    }
    ~tScena3D() { l.FreeObjectsAndClear(); }
};

// Built on the first call and kept until exit. Both benchmarks call it ahead of their timed loop,
// so the setup is not measured.
tScena3D &Scena3D() {
    static tScena3D s;
    return s;
}

void BM_PlotySPodezdivkou3D(benchmark::State &state) {
    tGlPlochaBench plocha(kW, kH);
    tScena3D &s = Scena3D();
    // The configuration is shared, so a full copy is kept here and written back after the loop.
    const tConfig puvodni = ConfigDat::Config();
    ConfigDat::Config().OpenGL_TextureCacheCount = 16;
    MglTexturyCache().GenTextures();
    tPlatno kde;
    kde.Co = 1u << zc3D;
    for (auto _ : state) {
        tGlPlochaBench::Pohled(-20, 420, -130, 130, 100);
        for (int i = 0; i < s.l.Count(); ++i) s.l[i]->Zobraz_GL(&kde);
        // GL may merely queue commands; waiting for them to finish puts the rendering itself
        // inside the measured iteration.
        glFinish();
    }
    MglTexturyCache().DeleteTextures();
    ConfigDat::Config() = puvodni;
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["ctyruhelniku"] = double(s.quady.size() / 12);
}
BENCHMARK(BM_PlotySPodezdivkou3D)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlotySPodezdivkou3DPoleVrcholu(benchmark::State &state) {
    tGlPlochaBench plocha(kW, kH);
    tScena3D &s = Scena3D();
    for (auto _ : state) {
        tGlPlochaBench::Pohled(-20, 420, -130, 130, 100);
        glColor3ub(200, 80, 40);
        glEnableClientState(GL_VERTEX_ARRAY);
        // The pointer refers to client memory that GL reads during the draw call, so quady must
        // stay unchanged until then. The count below is in vertices: 12 floats of one quad make 4.
        glVertexPointer(3, GL_FLOAT, 0, s.quady.data());
        glDrawArrays(GL_QUADS, 0, GLsizei(s.quady.size() / 3));
        glDisableClientState(GL_VERTEX_ARRAY);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
    state.counters["ctyruhelniku"] = double(s.quady.size() / 12);
}
BENCHMARK(BM_PlotySPodezdivkou3DPoleVrcholu)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // Qt picks its platform when QGuiApplication is constructed, so the default has to be set
    // before that; a value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
