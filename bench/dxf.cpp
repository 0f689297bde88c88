// Reading a large DXF drawing: our reader building the whole document, side by side with
// dxflib parsing the same file with empty callbacks.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfTables.h"

namespace {

// Writes an R2000 ASCII drawing of 200,000 LINE, 50,000 LWPOLYLINE of 10 vertices,
// 20,000 CIRCLE and 10,000 TEXT entities on a few layers (about 40 MB).
void NapisVykres(const std::string &soubor) {
    FILE *f = std::fopen(soubor.c_str(), "wb");
    if (!f) return;
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> souradnice(-500.0, 500.0);
    unsigned handle = 0x100;
    auto c = [&] { return souradnice(rng); };
    std::fputs("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$HANDSEED\n  5\nFFFFFF\n  0\nENDSEC\n", f);
    std::fputs("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSymbolTable\n 70\n5\n", f);
    const char *vrstvy[] = {"0", "Zdi", "Cesty", "Zelen", "Popisy"};
    for (int i = 0; i < 5; ++i)
        std::fprintf(f, "  0\nLAYER\n  5\n%X\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\n%s\n 70\n0\n 62\n%d\n  6\nContinuous\n",
                     handle++, vrstvy[i], i + 1);
    std::fputs("  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n", f);
    auto hlavicka = [&](const char *druh, int vrstva, const char *podtrida) {
        std::fprintf(f, "  0\n%s\n  5\n%X\n100\nAcDbEntity\n  8\n%s\n100\n%s\n", druh, handle++, vrstvy[vrstva], podtrida);
    };
    int n = 0;
    for (int i = 0; i < 200000; ++i, ++n) {
        hlavicka("LINE", n % 5, "AcDbLine");
        std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n 30\n0.0\n 11\n%.3f\n 21\n%.3f\n 31\n0.0\n", c(), c(), c(), c());
        if (i < 50000) {
            hlavicka("LWPOLYLINE", n % 5, "AcDbPolyline");
            std::fputs(" 90\n10\n 70\n0\n", f);
            for (int v = 0; v < 10; ++v) std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n", c(), c());
        }
        if (i < 20000) {
            hlavicka("CIRCLE", n % 5, "AcDbCircle");
            std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n 30\n0.0\n 40\n%.3f\n", c(), c(), std::abs(c()) / 100);
        }
        if (i < 10000) {
            hlavicka("TEXT", 4, "AcDbText");
            std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n 30\n0.0\n 40\n2.5\n  1\nPopisek %d\n100\nAcDbText\n", c(), c(), i);
        }
    }
    std::fputs("  0\nENDSEC\n  0\nEOF\n", f);
    std::fclose(f);
}

struct tSoubor {
    QTemporaryDir dir;
    std::string cesta;
    tSoubor() {
        cesta = dir.filePath(QStringLiteral("velky.dxf")).toStdString();
        NapisVykres(cesta);
    }
};

tSoubor &Soubor() {
    static tSoubor s;
    return s;
}

void BM_HortanaDokument(benchmark::State &state) {
    const QString cesta = QString::fromStdString(Soubor().cesta);
    int64_t entit = 0;
    for (auto _ : state) {
        tDxf d;
        d.LoadFromFile(cesta);
        entit = d.Entities->Count();
        benchmark::DoNotOptimize(entit);
    }
    state.counters["entities"] = static_cast<double>(entit);
    state.counters["file_MB"] = QFileInfo(cesta).size() / 1e6;
    state.SetBytesProcessed(state.iterations() * QFileInfo(cesta).size());
}
BENCHMARK(BM_HortanaDokument)->Unit(benchmark::kMillisecond)->MinTime(3);

// Putting 220,000 entities in the drawing order of a SORTENTSTABLE that names every one.
void BM_PoradiKresleni(benchmark::State &state) {
    tDxf d;
    const int n = 220000;
    std::mt19937 rng(7);
    for (int i = 0; i < n; ++i) {
        auto *e = new tDxfPoint(d.Entities.get(), &d);
        e->Handle = 0x100 + static_cast<uint64_t>(i);
        d.Entities->Add(e);
        d.SortEntsTable->fEntries.insert(e->Handle, rng());
    }
    d.SortEntsTableInUse = true;
    for (auto _ : state) {
        d.fEntitiesSorted.reset();
        benchmark::DoNotOptimize(d.GetEntitiesSorted());
    }
}
BENCHMARK(BM_PoradiKresleni)->Unit(benchmark::kMillisecond);

// 10,000 lines, each on a layer of its own that no LAYER table names (as simple exporters
// write them): every layer is made while the entities are read.
void BM_VrstvyBezTabulky(benchmark::State &state) {
    QByteArray data("  0\nSECTION\n  2\nENTITIES\n");
    for (int i = 0; i < 10000; ++i)
        data += "  0\nLINE\n  8\nVrstva" + QByteArray::number(i) + "\n 10\n1\n 20\n2\n 11\n3\n 21\n4\n";
    data += "  0\nENDSEC\n  0\nEOF\n";
    int vrstev = 0;
    for (auto _ : state) {
        tDxf d;
        d.LoadFromData(data);
        vrstev = d.Layers->Count();
        benchmark::DoNotOptimize(vrstev);
    }
    state.counters["layers"] = vrstev;
}
BENCHMARK(BM_VrstvyBezTabulky)->Unit(benchmark::kMillisecond);

void BM_DxflibPrazdneCallbacky(benchmark::State &state) {
    const std::string &cesta = Soubor().cesta;
    for (auto _ : state) {
        DL_CreationAdapter adapter;
        DL_Dxf dxf;
        const bool ok = dxf.in(cesta, &adapter);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(QString::fromStdString(cesta)).size());
}
BENCHMARK(BM_DxflibPrazdneCallbacky)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
