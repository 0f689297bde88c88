// Reading a large DXF drawing: our reader building the whole document, side by side with
// dxflib parsing the same file with empty callbacks.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>
#include <map>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include "canvas/NulovyCanvas.h"
#include "canvas/PlatnoDat.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfTables.h"

namespace {

// Writes an R2000 ASCII drawing of about 40 MB: per round a LINE, a bulged LWPOLYLINE of
// 10 vertices and a TEXT; every 4th round an MTEXT with format codes and an INSERT with two
// ATTRIBs; every 10th round a solid HATCH and a pattern HATCH.
void NapisVykres(const std::string &soubor) {
    // Binary mode keeps each line end a single byte on every platform, so the reported file size
    // does not depend on the system.
    FILE *f = std::fopen(soubor.c_str(), "wb");
    if (!f) return;
    // The fixed seed gives the same drawing in every run of the same build, so times from separate
    // runs can be compared.
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> souradnice(-500.0, 500.0);
    // Every object takes the next number from this one counter, so no handle repeats. About
    // 196,000 are used, which ends near hex 2FDCD, well below the FFFFFF that the header announces
    // as $HANDSEED.
    unsigned handle = 0x100;
    auto c = [&] { return souradnice(rng); };
    std::fputs("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$HANDSEED\n  5\nFFFFFF\n  0\nENDSEC\n", f);
    std::fputs("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSymbolTable\n 70\n5\n", f);
    // The entity code below names a layer by its index here, 0 to 4, and the index i % 5 spreads
    // lines and polylines evenly over them.
    const char *vrstvy[] = {"0", "Zdi", "Cesty", "Zelen", "Popisy"};
    for (int i = 0; i < 5; ++i)
        std::fprintf(f, "  0\nLAYER\n  5\n%X\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\n%s\n 70\n0\n 62\n%d\n  6\nContinuous\n",
                     handle++, vrstvy[i], i + 1);
    std::fputs("  0\nENDTAB\n  0\nENDSEC\n", f);
    // The block has to stand before the ENTITIES section, where the INSERTs refer to it by its
    // name Strom. Flag 70 = 2 says that it contains attribute definitions, here the ATTDEF with
    // the tag DRUH.
    std::fputs("  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  8\n0\n  2\nStrom\n 70\n2\n 10\n0\n 20\n0\n 30\n0\n  3\nStrom\n"
               "  0\nCIRCLE\n  8\n0\n 62\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n2\n"
               "  0\nLINE\n  8\n0\n 10\n-2\n 20\n0\n 30\n0\n 11\n2\n 21\n0\n 31\n0\n"
               "  0\nATTDEF\n  8\n0\n 10\n0\n 20\n-3\n 40\n0.5\n  1\n\n  3\nDruh\n  2\nDRUH\n 70\n0\n"
               "  0\nENDBLK\n  8\n0\n  0\nENDSEC\n", f);
    std::fputs("  0\nSECTION\n  2\nENTITIES\n", f);
    // Writes the groups that open every entity: kind, handle, layer and subclass marker. Each call
    // uses up one handle, so it must be called exactly once per entity, before the entity's own
    // groups.
    auto hlavicka = [&](const char *druh, int vrstva, const char *podtrida) {
        std::fprintf(f, "  0\n%s\n  5\n%X\n100\nAcDbEntity\n  8\n%s\n100\n%s\n", druh, handle++, vrstvy[vrstva], podtrida);
    };
    // One closed boundary path: a square of side a with its lower left corner at (x, y). Flag 72 =
    // 1 announces bulges, so each of the four vertices carries a group 42. The first is 0.3, which
    // turns the lower side into an arc of 4 * atan(0.3), about 67 degrees; the other sides are
    // straight.
    auto hranice = [&](double x, double y, double a) {
        std::fprintf(f, " 91\n1\n 92\n3\n 72\n1\n 73\n1\n 93\n4\n"
                        " 10\n%.3f\n 20\n%.3f\n 42\n0.3\n 10\n%.3f\n 20\n%.3f\n 42\n0\n"
                        " 10\n%.3f\n 20\n%.3f\n 42\n0\n 10\n%.3f\n 20\n%.3f\n 42\n0\n 97\n0\n",
                     x, y, x + a, y, x + a, y + a, x, y + a);
    };
    // The rounds give 132,000 lines, polylines and texts, 11,000 MTEXTs, 11,000 INSERTs with
    // 22,000 ATTRIBs, and 8,800 HATCHes.
    for (int i = 0; i < 44000; ++i) {
        hlavicka("LINE", i % 5, "AcDbLine");
        // C++ leaves open in which order the four c() calls run, so another compiler may deal the
        // same random numbers to other coordinates. Their range and the size of the work stay the
        // same.
        std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n 30\n0.0\n 11\n%.3f\n 21\n%.3f\n 31\n0.0\n", c(), c(), c(), c());
        hlavicka("LWPOLYLINE", i % 5, "AcDbPolyline");
        std::fputs(" 90\n10\n 70\n1\n", f);
        // Only the odd vertices get a bulge, between -0.5 and 0.5, so straight segments and arcs
        // alternate. The even ones leave group 42 out, and a missing bulge means 0.
        for (int v = 0; v < 10; ++v)
            if (v % 2) std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n 42\n%.4f\n", c(), c(), c() / 1000);
            else std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n", c(), c());
        hlavicka("TEXT", 4, "AcDbText");
        // The four percent signs print as two, so the file contains %%d, the DXF code for a degree
        // sign. Groups 72 = 1 and 73 = 2 centre the text both ways, which makes the second point,
        // 11 and 21, the one that places it. Group 73 belongs after the second AcDbText marker.
        std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n 30\n0.0\n 40\n2.5\n  1\nPopisek %d %%%%d\n 72\n1\n 11\n%.3f\n 21\n%.3f\n 31\n0.0\n100\nAcDbText\n 73\n2\n",
                     c(), c(), i, c(), c());
        if (i % 4 == 0) {
            hlavicka("MTEXT", 4, "AcDbMText");
            // The braces limit the font change to the first paragraph, \P starts the second, and
            // \W0.8; narrows the letters after it. A reader has to take these codes apart to get
            // at the plain text.
            std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n 30\n0.0\n 40\n2\n 41\n40\n 71\n1\n  1\n{\\fArial|b1;Strom %d}\\Pvýška \\W0.8;12 m\n",
                         c(), c(), i);
            hlavicka("INSERT", 3, "AcDbBlockReference");
            // Kept in variables, unlike the other coordinates, because the two ATTRIBs below are
            // placed relative to the same point.
            const double x = c(), y = c();
            // Group 66 = 1 says that attributes follow, so the ATTRIBs up to the SEQEND belong to
            // this INSERT and are not entities of their own.
            std::fprintf(f, " 66\n1\n  2\nStrom\n 10\n%.3f\n 20\n%.3f\n 30\n0.0\n 41\n1.5\n 42\n1.5\n 50\n30\n", x, y);
            for (const char *tag : {"DRUH", "VYSKA"}) {
                hlavicka("ATTRIB", 3, "AcDbText");
                std::fprintf(f, " 10\n%.3f\n 20\n%.3f\n 30\n0.0\n 40\n0.5\n  1\n%s %d\n100\nAcDbAttribute\n  2\n%s\n 70\n0\n",
                             x, y - 3, tag, i, tag);
            }
            // Ends the run of attributes that group 66 opened. It has no subclass of its own, so
            // it is written without hlavicka and takes its handle here.
            std::fprintf(f, "  0\nSEQEND\n  5\n%X\n100\nAcDbEntity\n  8\nZelen\n", handle++);
        }
        if (i % 10 == 0) {
            hlavicka("HATCH", 2, "AcDbHatch");
            // The order of HATCH groups carries meaning: the fill name and flags come first, then
            // the boundary path, then the style and the seed count. That is why hranice is called
            // between two writes.
            std::fputs(" 10\n0\n 20\n0\n 30\n0\n210\n0\n220\n0\n230\n1\n  2\nSOLID\n 70\n1\n 71\n0\n", f);
            hranice(c(), c(), 20);
            std::fputs(" 75\n0\n 76\n1\n 98\n0\n", f);
            hlavicka("HATCH", 2, "AcDbHatch");
            std::fputs(" 10\n0\n 20\n0\n 30\n0\n210\n0\n220\n0\n230\n1\n  2\nANSI31\n 70\n0\n 71\n0\n", f);
            hranice(c(), c(), 30);
            // One family of lines at 45 degrees. The offset (-2.245, 2.245) is perpendicular to
            // them, so neighbouring lines lie 2.245 * sqrt(2), about 3.175, apart. Group 79 = 0
            // means no dashes, so the lines are unbroken.
            std::fputs(" 75\n0\n 76\n1\n 52\n0\n 41\n1\n 77\n0\n 78\n1\n 53\n45\n 43\n0\n 44\n0\n 45\n-2.245\n 46\n2.245\n 79\n0\n 98\n0\n", f);
        }
    }
    std::fputs("  0\nENDSEC\n  0\nEOF\n", f);
    std::fclose(f);
}

// The drawing lives as long as this object, since QTemporaryDir removes the directory with
// everything in it when it is destroyed.
struct tSoubor {
    QTemporaryDir dir;
    std::string cesta;
    tSoubor() {
        cesta = dir.filePath(QStringLiteral("velky.dxf")).toStdString();
        NapisVykres(cesta);
    }
};

// The first caller pays for writing the file and later ones share it. Benchmarks must therefore
// call this before their timed loop. A run filtered to benchmarks that do not need the file never
// writes it.
tSoubor &Soubor() {
    static tSoubor s;
    return s;
}

void BM_HortanaDokument(benchmark::State &state) {
    const QString cesta = QString::fromStdString(Soubor().cesta);
    int64_t entit = 0;
    std::map<QString, int> druhy;
    for (auto _ : state) {
        // The document is built and destroyed within the pass, and the timer is running again when
        // it goes out of scope, so the time includes freeing it.
        tDxf d;
        d.LoadFromFile(cesta);
        entit = d.Entities->Count();
        benchmark::DoNotOptimize(entit);
        // Counting the kinds is a check on the reader and not part of reading, so the clock stands
        // still for it. The map is cleared first, which makes the counters describe one document
        // and not the sum of all passes.
        state.PauseTiming();
        druhy.clear();
        for (const tDxfEntity *e : d.Entities->Items()) ++druhy[QString::fromLatin1(DxfJmenoEntity(e))];
        state.ResumeTiming();
    }
    state.counters["entities"] = static_cast<double>(entit);
    // Every kind of the file is built.
    for (const auto &[druh, n] : druhy) state.counters[druh.toStdString()] = n;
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
        // Handles are unique, so each entity gets an entry of its own in the table. The value
        // stored with it is random, which leaves the wanted order unrelated to the order of
        // insertion.
        e->Handle = 0x100 + static_cast<uint64_t>(i);
        d.Entities->Add(e);
        d.SortEntsTable->fEntries.insert(e->Handle, rng());
    }
    d.SortEntsTableInUse = true;
    for (auto _ : state) {
        // Drops the order kept from the previous pass. Without this, passes after the first could
        // be handed a finished result and the sorting would not be measured.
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
        // A new document for each pass, because layers made in one pass would already be there in
        // the next.
        tDxf d;
        d.LoadFromData(data);
        vrstev = d.Layers->Count();
        benchmark::DoNotOptimize(vrstev);
    }
    state.counters["layers"] = vrstev;
}
BENCHMARK(BM_VrstvyBezTabulky)->Unit(benchmark::kMillisecond);

// DL_CreationAdapter implements every callback with an empty body, so this is the time of dxflib's
// parsing alone, with no document built. It reads the same file as BM_HortanaDokument, and the
// bytes per second of the two can be set side by side.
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

// A DXF 2018 drawing written by another program (Debian's ezdxf, through the generator kept
// beside this file): about 70,000 lines, polylines, texts, hatches and inserts, some 30 MB.
// Our reader and dxflib read it in turns, five rounds each; the medians and their ratio are
// the result (the aim: ours at least 3.5 times faster).
struct tCiziSoubor {
    QTemporaryDir dir;
    std::string cesta;
    // Empty when the generator succeeded. Otherwise it holds the message with which the benchmark
    // is skipped.
    QString chyba;
    tCiziSoubor() {
        cesta = dir.filePath(QStringLiteral("cizi2018.dxf")).toStdString();
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(HORTANA_BENCH_DIR "/dxf_cizi_vykres.py"), QString::fromStdString(cesta)});
        // Waits without a time limit. waitForFinished also returns false when python3 could not be
        // started at all, and then the exit code is not looked at.
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            chyba = QStringLiteral("the generator failed (python3-ezdxf installed?): ") +
                    QString::fromLocal8Bit(p.readAllStandardError());
    }
};

tCiziSoubor &CiziSoubor() {
    static tCiziSoubor s;
    return s;
}

void BM_CiziVykres2018_HortanaProtiDxflib(benchmark::State &state) {
    const tCiziSoubor &s = CiziSoubor();
    if (!s.chyba.isEmpty()) {
        state.SkipWithError(s.chyba.toStdString().c_str());
        return;
    }
    const QString cesta = QString::fromStdString(s.cesta);
    using hodiny = std::chrono::steady_clock;
    std::vector<double> nase, dxflib;
    int64_t entit = 0;
    for (auto _ : state) {
        // Taking turns lets a slow spell of the machine fall on both readers alike, where five
        // runs of one followed by five of the other could favour either.
        for (int kolo = 0; kolo < 5; ++kolo) {
            auto t0 = hodiny::now();
            {
                // The inner block destroys the document before t1 is taken, so its freeing counts
                // as ours. The dxflib block below does the same before t2.
                tDxf d;
                d.LoadFromFile(cesta);
                entit = d.Entities->Count();
                benchmark::DoNotOptimize(entit);
            }
            auto t1 = hodiny::now();
            {
                DL_CreationAdapter adapter;
                DL_Dxf dxf;
                const bool ok = dxf.in(s.cesta, &adapter);
                benchmark::DoNotOptimize(ok);
            }
            auto t2 = hodiny::now();
            nase.push_back(std::chrono::duration<double>(t1 - t0).count());
            dxflib.push_back(std::chrono::duration<double>(t2 - t1).count());
        }
    }
    // Takes its own copy, so sorting leaves the measurements as they were. Five values give index
    // 2, the third smallest, and one disturbed round does not move the result much. The list must
    // not be empty.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double a = median(nase), b = median(dxflib);
    state.counters["hortana_s"] = a;
    state.counters["dxflib_s"] = b;
    // Above 1 our reader is the faster one: 0.5 s against dxflib's 2 s gives 4.
    state.counters["ratio"] = b / a;
    state.counters["entities"] = static_cast<double>(entit);
    state.counters["file_MB"] = QFileInfo(cesta).size() / 1e6;
}
// One iteration keeps it at five rounds. The time the library prints covers both readers together,
// so the counters are what to read.
BENCHMARK(BM_CiziVykres2018_HortanaProtiDxflib)->Unit(benchmark::kMillisecond)->Iterations(1);

// GDAL's DXF driver reading the whole file as a child process (ogrinfo -al -so).
void BM_GdalOgrinfo(benchmark::State &state) {
    const QString cesta = QString::fromStdString(Soubor().cesta);
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-so"), cesta});
        // Allows ten minutes. The exit code is asked for only once the process has finished.
        const bool ok = p.waitForFinished(600000) && p.exitCode() == 0;
        if (!ok) state.SkipWithError("ogrinfo failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(cesta).size());
}
// The work happens in a child process, whose processor time is not counted for this one, so the
// wall clock has to be used. It includes starting the program.
BENCHMARK(BM_GdalOgrinfo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Drawing the whole document once on a canvas that draws nothing.
void BM_HortanaKresleni(benchmark::State &state) {
    // Declared before platno, which keeps a pointer to it, so the document is destroyed after the
    // canvas owner. Loading stays outside the timed loop.
    tDxf d;
    d.LoadFromFile(QString::fromStdString(Soubor().cesta));
    tPlatno platno;
    platno.NastavUniCanvas(std::make_unique<tNulovyCanvas>(&platno));
    platno.AktDxf = &d;
    for (auto _ : state) {
        bool prerusil = false;
        d.Zobraz(&platno, 0, 0, 0, nullptr, prerusil);
    }
}
BENCHMARK(BM_HortanaKresleni)->Unit(benchmark::kMillisecond);

// An array of 100 x 100 copies of a small block against the same 10,000 copies as separate
// references: the array must redraw within 1.2 times the references' time.
QByteArray VykresKopii(bool pole) {
    QByteArray b = "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nK\n 10\n0\n 20\n0\n"
                   "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n2\n 21\n0\n"
                   "  0\nCIRCLE\n  8\n0\n 10\n1\n 20\n1\n 40\n0.5\n  0\nENDBLK\n  0\nENDSEC\n"
                   "  0\nSECTION\n  2\nENTITIES\n";
    if (pole) {
        // Groups 70 and 71 ask for 100 columns and 100 rows, 44 and 45 for a spacing of 3, and 50
        // turns the whole array by 15 degrees.
        b += "  0\nINSERT\n  8\n0\n  2\nK\n 10\n0\n 20\n0\n 50\n15\n 70\n100\n 71\n100\n 44\n3\n 45\n3\n";
    } else {
        // The copies where the array puts them: (3 i, 3 j) turned by 15 degrees.
        const double a = 15 * 3.14159265358979323846 / 180;
        for (int j = 0; j < 100; ++j)
            for (int i = 0; i < 100; ++i) {
                // For i = 1, j = 0 this gives about (2.898, 0.776), and for i = 0, j = 1 about
                // (-0.776, 2.898).
                const double x = 3 * i * std::cos(a) - 3 * j * std::sin(a), y = 3 * i * std::sin(a) + 3 * j * std::cos(a);
                // Seventeen significant digits bring a double back unchanged from text, so the
                // copies do not drift from the array's places. Each one also carries the 15
                // degrees itself, since the array turns its copies too.
                b += "  0\nINSERT\n  8\n0\n  2\nK\n 10\n" + QByteArray::number(x, 'g', 17) + "\n 20\n" +
                     QByteArray::number(y, 'g', 17) + "\n 50\n15\n";
            }
    }
    return b + "  0\nENDSEC\n  0\nEOF\n";
}

// Both variants run through this one body, so the drawing text is the only difference between
// them. Their ratio is read off the two printed times.
void KresliKopie(benchmark::State &state, bool pole) {
    tDxf d;
    d.LoadFromData(VykresKopii(pole));
    tPlatno platno;
    platno.NastavUniCanvas(std::make_unique<tNulovyCanvas>(&platno));
    platno.AktDxf = &d;
    for (auto _ : state) {
        bool prerusil = false;
        d.Zobraz(&platno, 0, 0, 0, nullptr, prerusil);
    }
}
void BM_PoleKopii100x100(benchmark::State &state) { KresliKopie(state, true); }
void BM_DesetTisicVlozeni(benchmark::State &state) { KresliKopie(state, false); }
BENCHMARK(BM_PoleKopii100x100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesetTisicVlozeni)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
