// A plot boundary's line laid on a triangulated terrain in 3D (Plochy3D::CaraNaTerenu: the
// pieces over the terrain's triangles, and beside the terrain the pieces on the plain ground, in
// one walk that cuts each segment only at the triangles under its box), against two former
// drawings of the same line in the same run: 1 cut every segment at every triangle and left out
// what lies beside the terrain; 2 did the same and then found the pieces beside the terrain in a
// second walk. The boundary is a closed ring of 64 vertices, 120 m across, round a terrain of
// random points in a 100 m square: its corners reach over the terrain, its sides run beside it.
// Needs an X server for Mesa's GLX (run under xvfb-run -a); pin it (the load over the last minute
// is reported as "zatez"), e.g.
//   taskset -c 2 xvfb-run -a build/bench/bench_cara_na_terenu
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <QGuiApplication>
#include <cmath>
#include <memory>
#include <random>
#include <cstdio>
#include <vector>

#include "bench/GlPlocha.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "elements/landscape/Plochy3D.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"
#include "tests/common/Registrovano.h"

namespace {

// The machine's load over the last minute, reported beside the times.
double Zatez() {
    double z = 0;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &z) != 1) z = 0;
        std::fclose(f);
    }
    return z;
}

constexpr int kW = 1280, kH = 800;

// n random points in a 100 m square, triangulated from one edge as the command does.
std::unique_ptr<tTeren> Teren(tProjekt &projekt, int n) {
    auto teren = std::make_unique<tTeren>(&projekt);
    std::mt19937 g{uint32_t(n)};
    std::uniform_real_distribution<double> r(0, 100);
    std::vector<tBodTerenu *> body;
    for (int i = 0; i < n; ++i) {
        auto *p = new tBodTerenu(&projekt);
        p->X = r(g);
        p->Y = r(g);
        p->Z = 2 * std::sin(p->X / 15) + std::cos(p->Y / 21);
        p->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
        teren->Prvky.Add(p);
        body.push_back(p);
    }
    tBodTerenu *blizky = body[1];
    for (tBodTerenu *b : body)
        if (b != body[0] && std::hypot(b->X - body[0]->X, b->Y - body[0]->Y) <
                                std::hypot(blizky->X - body[0]->X, blizky->Y - body[0]->Y))
            blizky = b;
    auto *u = new tUseckaTerenu(&projekt);
    u->b1 = body[0]->IdPrvku();
    u->b2 = blizky->IdPrvku();
    u->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
    teren->Prvky.Add(u);
    u->Changed(chVlozil, 0, 0);
    tNastaveniPropojeni nast;
    nast.MinUhel = 5;
    teren->PropojBody(nast, nullptr);
    return teren;
}

std::vector<tBod> Hranice() {
    std::vector<tBod> b;
    for (int k = 0; k < 64; ++k) {
        const double a = -k * 2 * M_PI / 64;
        b.push_back({50 + 60 * std::cos(a), 50 + 60 * std::sin(a)});
    }
    return b;
}

double VyskaRoviny(const tTrojuhelnikD3 &t, double x, double y) {
    return -(t.Rovina.aa * x + t.Rovina.bb * y + t.Rovina.dd) / t.Rovina.cc;
}

// The former drawings: every segment cut at every triangle, each piece 1 cm above it; with
// `vedle` the pieces beside the terrain were found after that in a walk of their own.
void CaraNaTerenuPredtim(tPlatno *kde, const std::vector<tBod> &body, bool uzavrena, bool vedle) {
    const tTerenD3 *t = D3::AktTeren(kde);
    if (body.size() < 2 || !t) return;
    std::vector<tBod> cesta;
    if (uzavrena) cesta.push_back(body.back());
    cesta.insert(cesta.end(), body.begin(), body.end());
    glBegin(GL_LINES);
    for (int i = 0; i < t->PocetTrojuhelniku(); ++i) {
        const tTrojuhelnikD3 &tr = t->Trojuhelnik(i);
        if (!(std::abs(tr.Rovina.cc) > 0)) continue;
        D3::RozdelCaruTrojuhelnikem(int(cesta.size()), cesta.data(), tr.BodyCache,
                                    [&tr](const tUsekCary &u, void *) {
                                        glVertex3d(u.x1, VyskaRoviny(tr, u.x1, u.y1) + 0.01, -u.y1);
                                        glVertex3d(u.x2, VyskaRoviny(tr, u.x2, u.y2) + 0.01, -u.y2);
                                    },
                                    nullptr);
    }
    if (vedle)
        D3::RozdelCaruMimoTeren(*t, int(cesta.size()), cesta.data(),
                                [](const tUsekCary &u, void *) {
                                    glVertex3d(u.x1, 0.004, -u.y1);
                                    glVertex3d(u.x2, 0.004, -u.y2);
                                },
                                nullptr);
    glEnd();
}

// range(0): the terrain's points; range(1): 0 the program's drawing, 1 and 2 the former ones.
void BM_HraniceNaTerenu(benchmark::State &state) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt projekt;
    const auto teren = Teren(projekt, int(state.range(0)));
    tGlPlochaBench plocha(kW, kH);
    tPlatno kde;
    kde.Projekt = &projekt;
    kde.Co = 1u << zcPovrch;
    kde.AktTeren = static_cast<const tObjektHT *>(teren.get());
    const std::vector<tBod> b = Hranice();
    const int64_t predtim = state.range(1);
    for (auto _ : state) {
        tGlPlochaBench::Pohled(-20, 120, -80, 80, 0);
        glColor3ub(200, 40, 40);
        if (predtim) CaraNaTerenuPredtim(&kde, b, true, predtim == 2);
        else Plochy3D::CaraNaTerenu(&kde, b, true, 0.004);
        glFinish();
    }
    state.counters["zatez"] = Zatez();
    state.counters["trojuhelniku"] = double(D3::AktTeren(&kde) ? D3::AktTeren(&kde)->PocetTrojuhelniku() : 0);
}
BENCHMARK(BM_HraniceNaTerenu)
    ->ArgsProduct({{2000, 20000}, {0, 1, 2}})
    ->ArgNames({"body", "predtim"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
