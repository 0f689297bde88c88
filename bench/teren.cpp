// The terrain: the greedy triangulation of random points beside CGAL's Delaunay
// triangulation of the same points, deleting a point of a large terrain, the neighbour links
// the 3D drawing reads, and height queries.
#include <benchmark/benchmark.h>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/convex_hull_2.h>
#include <CGAL/Polygon_2_algorithms.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>

#include <sys/resource.h>

#include "project/Projekt.h"
#include "terrain3d/Teren.h"
#include "terrain3d/Triangulace.h"
#include "tests/common/Registrovano.h"

namespace {

// n random points in a 1 km square with smooth heights, the edge from point 0 to its nearest
// neighbour as the one hand-made edge, 5 degrees.
Triangulace::tVstup Vstup(int n) {
    std::mt19937 g{uint32_t(n)};
    std::uniform_real_distribution<double> r(0, 1000);
    Triangulace::tVstup v;
    for (int i = 0; i < n; ++i) {
        const double x = r(g), y = r(g);
        v.body.push_back({x, y, 5 * std::sin(x / 150) + 3 * std::cos(y / 210), false});
    }
    int32_t nejblizsi = 1;
    double d = 1e300;
    for (int i = 1; i < n; ++i) {
        const double e = std::hypot(v.body[size_t(i)].x - v.body[0].x, v.body[size_t(i)].y - v.body[0].y);
        if (e < d) {
            d = e;
            nejblizsi = i;
        }
    }
    v.hrany.push_back({0, nejblizsi});
    v.hranyBodu.resize(size_t(n));
    v.hranyBodu[0] = {0};
    v.hranyBodu[size_t(nejblizsi)] = {0};
    v.minUhel = 5;
    return v;
}

const Triangulace::tVstup &VstupZCache(int n) {
    static std::map<int, Triangulace::tVstup> cache;
    auto it = cache.find(n);
    if (it == cache.end()) it = cache.emplace(n, Vstup(n)).first;
    return it->second;
}

// The page faults of the process so far: a run that writes less memory takes fewer.
long PocetVypadku() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt + r.ru_majflt;
}

// A fingerprint of the events in their order: a faster run must make the same ones.
uint64_t Otisk(const Triangulace::tVysledek &r) {
    uint64_t otisk = 0;
    for (const auto &u : r.udalosti)
        otisk = (otisk * 1000003 + uint64_t(u.trojuhelnik) * 7 + uint64_t(u.a) * 131 + uint64_t(u.b) * 8191 +
                 uint64_t(u.c)) % (uint64_t(1) << 50);
    return otisk;
}

void BM_Triangulace(benchmark::State &state) {
    const Triangulace::tVstup &v = VstupZCache(int(state.range(0)));
    size_t troj = 0;
    double plocha = 0;
    uint64_t otisk = 0;
    const long vypadky = PocetVypadku();
    for (auto _ : state) {
        const Triangulace::tVysledek r = Triangulace::Spust(v);
        troj = 0;
        plocha = 0;
        otisk = Otisk(r);
        for (const auto &u : r.udalosti)
            if (u.trojuhelnik) {
                ++troj;
                const auto &a = v.body[size_t(u.a)], &b = v.body[size_t(u.b)], &c = v.body[size_t(u.c)];
                plocha += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
            }
        benchmark::DoNotOptimize(r.udalosti.data());
    }
    // The share of the convex hull that the triangles cover.
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    std::vector<K::Point_2> body, obal;
    for (const auto &b : v.body) body.emplace_back(b.x, b.y);
    CGAL::convex_hull_2(body.begin(), body.end(), std::back_inserter(obal));
    state.counters["triangles"] = double(troj);
    state.counters["fingerprint"] = double(otisk);
    state.counters["page_faults"] = double(PocetVypadku() - vypadky) / double(state.iterations());
    state.counters["hull_share"] = plocha / CGAL::to_double(CGAL::polygon_area_2(obal.begin(), obal.end(), K()));
}
BENCHMARK(BM_Triangulace)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_Triangulace1Stupen(benchmark::State &state) {
    Triangulace::tVstup v = VstupZCache(int(state.range(0)));
    v.minUhel = 0.1;
    uint64_t otisk = 0;
    for (auto _ : state) otisk = Otisk(Triangulace::Spust(v));
    state.counters["fingerprint"] = double(otisk);
}
BENCHMARK(BM_Triangulace1Stupen)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CgalDelaunay(benchmark::State &state) {
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    const Triangulace::tVstup &v = VstupZCache(int(state.range(0)));
    std::vector<K::Point_2> body;
    for (const auto &b : v.body) body.emplace_back(b.x, b.y);
    size_t troj = 0;
    for (auto _ : state) {
        CGAL::Delaunay_triangulation_2<K> dt(body.begin(), body.end());
        troj = dt.number_of_faces();
        benchmark::DoNotOptimize(troj);
    }
    state.counters["triangles"] = double(troj);
}
BENCHMARK(BM_CgalDelaunay)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// A terrain of n points triangulated through the command, kept for the benchmarks below.
struct tVelkyTeren {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt projekt;
    std::unique_ptr<tTeren> teren;
    std::vector<tBodTerenu *> body;
    size_t dalsiMazany = 100;  // repetitions go on with other points: a deleted one is gone
    explicit tVelkyTeren(int bodu = 50000) {
        teren = std::make_unique<tTeren>(&projekt);
        const Triangulace::tVstup &v = VstupZCache(bodu);
        for (const auto &b : v.body) {
            auto *p = new tBodTerenu(&projekt);
            p->X = b.x;
            p->Y = b.y;
            p->Z = b.z;
            p->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
            teren->Prvky.Add(p);
            body.push_back(p);
        }
        auto *u = new tUseckaTerenu(&projekt);
        u->b1 = body[0]->IdPrvku();
        u->b2 = body[size_t(v.hrany[0].b)]->IdPrvku();
        u->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
        teren->Prvky.Add(u);
        u->Changed(chVlozil, 0, 0);
        tNastaveniPropojeni n;
        n.MinUhel = 5;
        teren->PropojBody(n, nullptr);
        teren->SeradTrojuhelniky();
    }
};
tVelkyTeren &VelkyTeren() {
    static tVelkyTeren t;
    return t;
}

// The command on a terrain: arrays built from the elements, the worker, and the edges and
// triangles added to the list on the main thread.
void BM_TriangulaceTerenu50000(benchmark::State &state) {
    tProjekt projekt;
    std::unique_ptr<tTeren> stary;
    for (auto _ : state) {
        state.PauseTiming();
        stary.reset();
        auto novy = std::make_unique<tTeren>(&projekt);
        tTeren &t = *novy;
        const Triangulace::tVstup &v = VstupZCache(50000);
        std::vector<tBodTerenu *> body;
        for (const auto &b : v.body) {
            auto *p = new tBodTerenu(&projekt);
            p->X = b.x;
            p->Y = b.y;
            p->Z = b.z;
            p->SetIdPrvku(t.Prvky.DejVolneIdPrvku());
            t.Prvky.Add(p);
            body.push_back(p);
        }
        auto *u = new tUseckaTerenu(&projekt);
        u->b1 = body[0]->IdPrvku();
        u->b2 = body[size_t(v.hrany[0].b)]->IdPrvku();
        u->SetIdPrvku(t.Prvky.DejVolneIdPrvku());
        t.Prvky.Add(u);
        u->Changed(chVlozil, 0, 0);
        state.ResumeTiming();
        tNastaveniPropojeni n;
        n.MinUhel = 5;
        t.PropojBody(n, nullptr);
        stary = std::move(novy);
    }
}
BENCHMARK(BM_TriangulaceTerenu50000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Deleting an inner point: its edges and triangles go, the hole closes again.
void BM_SmazaniBodu50000(benchmark::State &state) {
    tVelkyTeren &t = VelkyTeren();
    for (auto _ : state) {
        tBodTerenu *&b = t.body[t.dalsiMazany % t.body.size()];
        t.dalsiMazany += 997;
        if (!b) {
            state.SkipWithError("every point tried has been deleted");
            break;
        }
        b->Changed(chMazani, 0, 0);
        t.teren->Prvky.Remove(b);
        delete b;
        b = nullptr;
    }
    state.counters["elements"] = double(t.teren->Prvky.Count());
}
BENCHMARK(BM_SmazaniBodu50000)->Unit(benchmark::kMillisecond)->Iterations(10);

// A terrain of its own for each size (the deletions above change theirs). One object a size:
// made after the registrations it holds, it goes before them at exit.
template <int bodu> tVelkyTeren &TerenBodu() {
    static tVelkyTeren t(bodu);
    return t;
}

// The neighbour links the 3D drawing reads (each edge's triangles on either side, each
// triangle's edges) on a surveyed garden's terrain (5,000 points) and on a large one: made anew
// as after an edit (Arg 0), and the check every redraw makes first when nothing changed (Arg 1),
// which must cost nothing beside it.
void BM_SousedeTerenu(benchmark::State &state) {
    tTeren &teren = *(state.range(0) == 5000 ? TerenBodu<5000>() : TerenBodu<50000>()).teren;
    const bool jenKontrola = state.range(1) == 1;
    teren.SpocitejSousedy(false);
    for (auto _ : state) {
        if (jenKontrola) teren.SpocitejSousedyPriZmene();
        else teren.SpocitejSousedy(false);
        benchmark::DoNotOptimize(teren.CisloSousedu());
    }
    // Every pass gives the same links: the count of edges with two triangles beside them.
    int dvou = 0;
    for (int i = 0; i < teren.Prvky.Count(); ++i)
        if (auto *u = dynamic_cast<tUseckaTerenu *>(teren.Prvky.GetItem(i)); u && (u->SousediVeScene & 3) == 2) ++dvou;
    state.counters["elements"] = double(teren.Prvky.Count());
    state.counters["inner_edges"] = double(dvou);
}
BENCHMARK(BM_SousedeTerenu)->ArgsProduct({{5000, 50000}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A million height queries: random points with the sorted list, and a walk across the
// terrain in small steps with the remembered triangle.
void BM_MilionVysek(benchmark::State &state) {
    tVelkyTeren &t = VelkyTeren();
    t.teren->SeradTrojuhelniky();
    const bool prochazka = state.range(0) == 1;
    std::mt19937 g(5);
    std::uniform_real_distribution<double> r(50, 950);
    std::vector<std::pair<double, double>> body(1000000);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = prochazka ? std::pair{50 + 900.0 * double(i % 1000) / 1000, 50 + 900.0 * double(i / 1000) / 1000}
                            : std::pair{r(g), r(g)};
    for (auto _ : state) {
        int32_t troj = -1;
        double soucet = 0;
        bool chyba = false;
        for (const auto &[x, y] : body) soucet += t.teren->ZjistiVysku(&troj, true, chyba, x, y);
        benchmark::DoNotOptimize(soucet);
    }
}
BENCHMARK(BM_MilionVysek)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
