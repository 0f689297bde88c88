// Speed of the plant databank at its full size of 2,000 plants: sorting, filtering and
// the prefix search of the databank window.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <random>

#include "plantdb/Dreviny.h"

namespace {

// Shares its index with kCesky: one draw of 0 to 19 picks the genus here and the Czech name there,
// so both lists must keep 20 entries in the same order.
const char *const kRody[] = {"Acer", "Betula", "Carpinus", "Cornus", "Fagus", "Fraxinus", "Juniperus", "Larix",
                             "Malus", "Picea", "Pinus", "Prunus", "Quercus", "Rosa", "Salix", "Sorbus",
                             "Syringa", "Taxus", "Thuja", "Tilia"};
const char *const kDruhy[] = {"alba", "campestre", "communis", "cordata", "glauca", "nigra", "pendula",
                              "platanoides", "robur", "sylvestris"};
const char *const kCesky[] = {"javor", "bříza", "habr", "svída", "buk", "jasan", "jalovec", "modřín", "jabloň", "smrk",
                              "borovice", "třešeň", "dub", "růže", "vrba", "jeřáb", "šeřík", "tis", "zerav", "lípa"};

// Writes a databank file into a temporary folder, then opens it through tDreviny. Members are
// destroyed in reverse order, so db goes before dir removes the folder.
struct tDatabanka {
    QTemporaryDir dir;
    std::unique_ptr<tDreviny> db;
    std::vector<QString> predpony;

    tDatabanka() {
        const QString slozka = dir.path() + QLatin1Char('/');
        QFile f(slozka + QStringLiteral("Dreviny.dat"));
        f.open(QIODevice::WriteOnly);
        tSDrevin h{};
        std::memcpy(h.qq, "D1\x1A", 3);
        h.VerzeDatabanky = kVerzeDatabanky;
        h.RecordSize = kVelikostDreviny;
        f.write(reinterpret_cast<const char *>(&h), sizeof h);
        // The fixed seed gives the same plants and prefixes in every run, so timings can be
        // compared.
        std::mt19937 rnd(7);
        for (int i = 0; i < kMaxDrevin; ++i) {
            tDrevina d;
            DrevinyDat::PripravNovyZaznam(d, i % 7 == 0 ? 10 : 0, uint16_t(i + 1));
            d.Zadal = 0;
            const int r = int(rnd() % 20), s = int(rnd() % 10);
            // Genus and species give only 200 pairs, so the running number is what makes each
            // Latin name different.
            const QString lat = QStringLiteral("%1 %2 '%3'").arg(QLatin1String(kRody[r]), QLatin1String(kDruhy[s])).arg(i);
            DrevinyDat::NastavLatinskyNazev(d, lat);
            DrevinyDat::NastavNarodniNazev(d, QStringLiteral("%1 %2").arg(QString::fromUtf8(kCesky[r])).arg(i));
            if (!d.JeTrvalka()) {
                d.Cha.Vyska = int16_t(100 + rnd() % 3000);
                d.Nar.Svetlo = uint8_t(1 + rnd() % 7);
                for (int m = 3; m < 6; ++m) d.Cha.kKvety[m] = uint8_t(rnd() % 256);
            }
            f.write(reinterpret_cast<const char *>(&d), sizeof d);
            // Keeps the first 3 to 10 characters of a name just stored, so each prefix belongs to
            // an existing plant.
            predpony.push_back(lat.left(3 + int(rnd() % 8)));
        }
        // Closing flushes the buffered records to disk before tDreviny is given the folder.
        f.close();
        db = std::make_unique<tDreviny>(slozka, slozka);
    }
};

// Built on the first call and then shared, so the state one benchmark leaves is what the next one
// starts from.
tDatabanka &Databanka() {
    static tDatabanka d;
    return d;
}

void BM_SeraditDvaTisice(benchmark::State &state) {
    tDreviny &db = *Databanka().db;
    for (auto _ : state) {
        db.Serad();
        db.SestavAktKey();
        benchmark::DoNotOptimize(db.LatKey[0]);
    }
}
BENCHMARK(BM_SeraditDvaTisice)->Unit(benchmark::kMillisecond);

void BM_FiltrovatDvaTisice(benchmark::State &state) {
    tDreviny &db = *Databanka().db;
    // Zeroed first, so only the criteria set below differ from zero. They fall within the
    // generated values: height 500 lies in 100 to 3099, light 2 in 1 to 7, and flower index 4 in
    // the filled 3 to 5.
    tDrevinaFiltr f{};
    f.AktivniDr = 1;
    f.AktivniTr = 1;
    f.Cha.VyskaOd = 500;
    f.Cha.kKvety[4] = 15;
    f.ToleranceBarev = 60;
    f.Nar.Svetlo = 2;
    f.TrvCha.KvetyMesice[5] = 1;
    // The literal is split because "\x01a" would be read as a single hex escape; this way the
    // bytes are 1 and 'a'.
    std::memcpy(f.Lat, "\x01" "a", 2);
    int pocet = 0;
    for (auto _ : state) {
        db.ZapniFiltr(f);
        pocet = db.PocetPolozekAkt();
        benchmark::DoNotOptimize(pocet);
    }
    state.counters["viditelnych"] = pocet;
    // The databank outlives this benchmark, so its filter switches are set again here, outside the
    // timed loop.
    db.PrepniFiltry(false, false, true, true, true, true);
}
BENCHMARK(BM_FiltrovatDvaTisice)->Unit(benchmark::kMillisecond);

void BM_TisicHledaniPodleZacatku(benchmark::State &state) {
    tDatabanka &d = Databanka();
    d.db->NajdiPrvni(QStringLiteral("a"), false); // sorted before the clock runs
    int nalezeno = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the hits of one pass of 1000 searches, not
        // their sum.
        nalezeno = 0;
        for (int i = 0; i < 1000; ++i) nalezeno += d.db->NajdiPrvni(d.predpony[size_t(i)], false) >= 0;
        benchmark::DoNotOptimize(nalezeno);
    }
    state.counters["nalezeno"] = nalezeno;
    // The inverted rate is seconds per search: a pass of 2 ms gives 1000 / 0.002 = 500,000 per
    // second, inverted 0.000002 s, or 2 us.
    state.counters["na_hledani_us"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_TisicHledaniPodleZacatku)->Unit(benchmark::kMillisecond);

void BM_HledaniPoSlovech(benchmark::State &state) {
    tDatabanka &d = Databanka();
    for (auto _ : state) benchmark::DoNotOptimize(d.db->NajdiObecny(QStringLiteral("ti co"), false));
}
BENCHMARK(BM_HledaniPoSlovech)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
