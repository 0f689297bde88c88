// Reading shapefiles: a file of 1,000,000 points and one of 100,000 polygons (two rings of 20
// vertices each) read by our reader (with the line cache built, as the plan needs it) beside
// a loop of shapelib's SHPOpen and SHPReadObject over every record, in one run.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <shapefil.h>

#include "exchange/shapefile/EsriShp.h"

namespace {

// Made at first use and removed with its contents when the process ends, so the generated files
// last through all benchmarks.
QTemporaryDir &Slozka() {
    static QTemporaryDir dir;
    return dir;
}

// Writes the file at the first call and afterwards only returns its path. The points form a 1000 x
// 1000 grid with a step of 0.5: i = 2500 is column 500 of row 2, at X = -741750 and Y = -1042999.
QString SouborBodu() {
    static const QString cesta = [] {
        const QString c = Slozka().filePath(QStringLiteral("body.shp"));
        tEsriShp shp;
        shp.ShapeType = kEsriPoint;
        for (int i = 0; i < 1000000; ++i) {
            auto b = std::make_unique<tEsriPoint>();
            b->CoordX = -742000.0 + (i % 1000) * 0.5;
            b->CoordY = -1043000.0 + (i / 1000) * 0.5;
            shp.Pridej(std::move(b), true);
        }
        shp.ZapisDoSouboru(c, {});
        return c;
    }();
    return cesta;
}

QString SouborPolygonu() {
    static const QString cesta = [] {
        const QString c = Slozka().filePath(QStringLiteral("plochy.shp"));
        tEsriShp shp;
        shp.ShapeType = kEsriPolygon;
        for (int i = 0; i < 100000; ++i) {
            auto p = std::make_unique<tEsriPolygon>();
            // 300 polygons to a row, 30 apart, so i = 301 is centred at (30, 30). The larger ring
            // is 20 across, which leaves a gap of 10 between neighbours.
            const double sx = (i % 300) * 30.0, sy = (i / 300) * 30.0;
            for (double polomer : {10.0, 4.0}) {
                std::vector<tEsriXYPoint> kruh;
                for (int k = 0; k < 20; ++k) {
                    // Twenty vertices over 19 steps make the last angle a full turn from the
                    // first, so the ring closes on its starting point up to rounding. The smaller
                    // ring counts k down from 19 and so runs in the opposite direction.
                    const double u = 2 * M_PI * (polomer > 5 ? k : 19 - k) / 19;
                    kruh.push_back({sx + polomer * std::cos(u), sy + polomer * std::sin(u)});
                }
                p->PridejBody(kruh);
            }
            shp.Pridej(std::move(p), true);
        }
        shp.ZapisDoSouboru(c, {});
        return c;
    }();
    return cesta;
}

// Each iteration reads into a fresh object, so its construction and release are timed too. The
// line count is assigned rather than summed, and the counter shows one read.
void Nase(benchmark::State &state, const QString &soubor) {
    int64_t car = 0;
    for (auto _ : state) {
        tEsriShp shp;
        shp.NactiZeSouboru(soubor);
        car = shp.DejPocetCar();
        benchmark::DoNotOptimize(car);
    }
    state.counters["lines"] = double(car);
}

void Shapelib(benchmark::State &state, const QString &soubor) {
    int64_t bodu = 0;
    for (auto _ : state) {
        // Reset for each pass, so the counter gives the vertices of a single read: 4,000,000 for
        // the polygons (100,000 x 2 x 20).
        bodu = 0;
        SHPHandle h = SHPOpen(QFile::encodeName(soubor).constData(), "rb");
        if (!h) {
            state.SkipWithError("shapelib could not open the file");
            // After SkipWithError the loop may be left early, and there is no handle to close yet.
            return;
        }
        int pocet = 0, typ = 0;
        SHPGetInfo(h, &pocet, &typ, nullptr, nullptr);
        for (int i = 0; i < pocet; ++i) {
            SHPObject *o = SHPReadObject(h, i);
            // A record that cannot be read comes back as null and is left out of the sum;
            // SHPDestroyObject accepts null.
            if (o) bodu += o->nVertices;
            SHPDestroyObject(o);
        }
        SHPClose(h);
        benchmark::DoNotOptimize(bodu);
    }
    state.counters["vertices"] = double(bodu);
}

// The first read in a fresh process: the benchmark starts itself once per iteration with
// "--jedno-cteni <reader> <file>", and the child reports the nanoseconds of its one read.
// A cold heap and an unmapped file cost what repeated reads in one process never see.
const char *gProgram = nullptr;

// Times one read from before the open until after the release: the tEsriShp goes at the end of its
// block and the shapelib handle is closed before the clock is read again. Any reader name other
// than "hortana" selects shapelib.
int64_t JednoCteni(const char *ctenar, const char *soubor) {
    const auto zacatek = std::chrono::steady_clock::now();
    int64_t n = 0;
    if (std::strcmp(ctenar, "hortana") == 0) {
        tEsriShp shp;
        shp.NactiZeSouboru(QString::fromLocal8Bit(soubor));
        n = shp.DejPocetCar();
    } else {
        SHPHandle h = SHPOpen(soubor, "rb");
        if (!h) return -1;
        int pocet = 0, typ = 0;
        SHPGetInfo(h, &pocet, &typ, nullptr, nullptr);
        for (int i = 0; i < pocet; ++i) {
            SHPObject *o = SHPReadObject(h, i);
            if (o) n += o->nParts;
            SHPDestroyObject(o);
        }
        SHPClose(h);
    }
    benchmark::DoNotOptimize(n);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - zacatek).count();
}

// The file is made here, before the first child starts, and the child gets only its path. The
// child's own figure is used as the time, so starting the process and waiting for it do not count.
void PrvniCteni(benchmark::State &state, const char *ctenar) {
    const QString soubor = SouborPolygonu();
    for (auto _ : state) {
        QProcess p;
        p.start(QString::fromLocal8Bit(gProgram), {QStringLiteral("--jedno-cteni"), QString::fromLatin1(ctenar), soubor});
        // The child has two minutes to finish; a timeout or a nonzero exit code ends the benchmark
        // with an error.
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            state.SkipWithError("the child read failed");
            return;
        }
        const double ns = p.readAllStandardOutput().trimmed().toDouble();
        // The library expects seconds: a child printing 250000000 counts as 0.25 s.
        state.SetIterationTime(ns * 1e-9);
    }
}

// The argument is evaluated before Nase begins its loop, so generating the file stays out of the
// time. The shapelib benchmark then reads the same file.
void BM_Hortana_Body(benchmark::State &s) { Nase(s, SouborBodu()); }
void BM_Shapelib_Body(benchmark::State &s) { Shapelib(s, SouborBodu()); }
void BM_Hortana_Polygony(benchmark::State &s) { Nase(s, SouborPolygonu()); }
void BM_Shapelib_Polygony(benchmark::State &s) { Shapelib(s, SouborPolygonu()); }
BENCHMARK(BM_Hortana_Body)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shapelib_Body)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hortana_Polygony)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shapelib_Polygony)->Unit(benchmark::kMillisecond);
void BM_Hortana_PolygonyPrvniCteni(benchmark::State &s) { PrvniCteni(s, "hortana"); }
void BM_Shapelib_PolygonyPrvniCteni(benchmark::State &s) { PrvniCteni(s, "shapelib"); }
// UseManualTime is what makes the library report the times passed to SetIterationTime instead of
// its own clock. Ten iterations mean ten child processes.
BENCHMARK(BM_Hortana_PolygonyPrvniCteni)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Shapelib_PolygonyPrvniCteni)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char **argv) {
    // The child's mode is handled before the benchmark library starts, so the number is all it
    // prints and the parent can parse the whole output.
    if (argc == 4 && std::strcmp(argv[1], "--jedno-cteni") == 0) {
        std::printf("%lld\n", static_cast<long long>(JednoCteni(argv[2], argv[3])));
        return 0;
    }
    // PrvniCteni starts this same program by this path, so it must be set before the benchmarks
    // run.
    gProgram = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
