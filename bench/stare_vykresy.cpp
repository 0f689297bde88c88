// Opening a drawing of the older two-letter format through the project reader: 20,000 low
// walls, fences and palisades (a third each), whose lengths (widths, heights, bases, field
// widths, stake sizes) are stored as Int16 in the units of the coordinates.
// The length conversion is also timed alone on the same stored lengths both ways in the same
// run: as the readers convert now (ImportInfo::Delka: one multiplication) and as they did
// before (the stored number times the factor over 10,000).
// Pin it (the load over the last minute is reported as "zatez"), e.g.
//   taskset -c 2 build/bench/bench_stare_vykresy
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <vector>

#include "core/Stream.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "tests/common/Registrovano.h"
#include "tests/plantdb/ZapisBajtu.h"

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

constexpr int kPocet = 20000;

// The element's common head: id, layer, a spare word, X and Y.
void Hlava(tBajty &b, int id, int x, int y) { b.u16(id).u8(0).u16(0).i16(x).i16(y); }
// A polyline's head after the common one: angle, the two sizes, one line, its kind byte, 4 spare.
void HlavaLomenice(tBajty &b, int typ, int sx, int sy) { b.i16(0).i16(sx).i16(sy).i16(1).u8(typ).u32(0); }
// The polyline's one line of two vertices.
void Cara(tBajty &b, int delka) {
    b.u16(0).u8(0).i16(2).i16(50).i16(-50).u32(0);
    b.u16(0);
    b.i16(0).i16(0).u8(0).i16(delka).i16(0).u8(0);
}
QByteArray Zaznam(int kod, const tBajty &pole) { return tBajty{}.u16(kod).i16(int(pole.b.size())).b + pole.b; }

// The drawing of version 210: its fixed block (no zoom), the records, the end mark.
const QByteArray &Vykres() {
    static const QByteArray data = [] {
        tBajty b;
        b.raw("PR\x1A").u16(1088).u16(210).u8(0).raw(QByteArray(1080, '\0'));
        for (int i = 0; i < kPocet; ++i) {
            tBajty z;
            Hlava(z, i + 1, (i % 200) * 150, (i / 200) * 150);
            switch (i % 3) {
            case 0:  // a low wall: width, height, textures, slope, skipped, base
                HlavaLomenice(z, 2, 20, 80);
                z.u8(4).u8(9).i16(60).i16(0).i16(0).i16(0).u8(0).u8(0).i16(30);
                Cara(z, 300);
                b.raw(Zaznam(kpPlot, z));
                break;
            case 1:  // a fence: infill, skipped, field width, skipped, colour, skipped
                HlavaLomenice(z, 1, 0, 0);
                z.u8(3).u8(0).i16(0).i16(250).i16(0).i16(0).u8(0).u8(6).i16(0);
                Cara(z, 600);
                b.raw(Zaznam(kpPlot, z));
                break;
            default:  // a palisade: diameter and heights
                HlavaLomenice(z, 0, 10, 150);
                z.u8(5).i16(7).i16(120).i16(80);
                Cara(z, 100);
                b.raw(Zaznam(kpPalisada, z));
                break;
            }
        }
        b.u16(0xFFFF);
        return b.b;
    }();
    return data;
}

void BM_StaryVykresOtevreni(benchmark::State &state) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    const QByteArray &data = Vykres();
    int prvku = 0;
    for (auto _ : state) {
        tProjekt p;
        p.NazevSouboru = QStringLiteral("/neexistuje/stary.prj");
        TMemoryStream m(data);
        p.Get(m, false);
        prvku = p.VsechnyPrvky.Count();
    }
    state.counters["zatez"] = Zatez();
    state.counters["prvku"] = prvku;
    state.SetItemsProcessed(state.iterations() * kPocet);
}
BENCHMARK(BM_StaryVykresOtevreni)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// One million stored lengths read from a stream and converted; range(0): 0 as now, 1 as before.
void BM_StareDelky(benchmark::State &state) {
    static const QByteArray data = [] {
        tBajty b;
        for (int i = 0; i < 1000000; ++i) b.i16(i % 30000 - 15000);
        return b.b;
    }();
    tImportInfo info;
    info.mul = 0.01;
    const bool predtim = state.range(0) != 0;
    std::vector<double> delky(1000000);
    for (auto _ : state) {
        TMemoryStream s(data);
        if (predtim)
            for (double &d : delky) d = ReadValueStrict<int16_t>(s) * info.mul / 10000;
        else
            for (double &d : delky) d = info.Delka(ReadValueStrict<int16_t>(s));
        benchmark::DoNotOptimize(delky.data());
        benchmark::ClobberMemory();
    }
    state.counters["zatez"] = Zatez();
    state.SetItemsProcessed(state.iterations() * int64_t(delky.size()));
}
BENCHMARK(BM_StareDelky)->Arg(0)->Arg(1)->ArgName("predtim")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
