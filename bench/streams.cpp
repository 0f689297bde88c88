// Reading speed of the stream primitives: a 50 MB memory stream of mixed records
// (Int32, Double, String) read back field by field, against a plain memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "core/UNI.h"

namespace {

constexpr int64_t kVelikost = 50LL * 1024 * 1024;

struct tData {
    QByteArray bajty;
    int64_t zaznamu = 0;
};

// Records of an Int32, a Double and a String of 0 to 40 characters (Czech letters included),
// until the stream holds 50 MB.
const tData &Data() {
    static const tData d = [] {
        tData r;
        std::mt19937 rng(1234);
        std::uniform_int_distribution<int> delka(0, 40);
        const QString abeceda = QStringLiteral("abcdefghijklmnopqrstuvwxyzčďěňřšťůžáéíóúý ABCDEFGHIJ0123456789");
        TMemoryStream s;
        s.Data().reserve(kVelikost + 256);
        QString text;
        while (s.Size() < kVelikost) {
            WriteValue<int32_t>(s, int32_t(rng()));
            WriteValue<double>(s, double(rng()) / 7.0);
            const int n = delka(rng);
            text.resize(n);
            for (int i = 0; i < n; ++i) text[i] = abeceda[int(rng() % abeceda.size())];
            UNI::ZapisString(s, text);
            ++r.zaznamu;
        }
        r.bajty = s.Data();
        return r;
    }();
    return d;
}

void BM_CteniZaznamu(benchmark::State &state) {
    const tData &d = Data();
    QString text;
    for (auto _ : state) {
        TReadOnlyMemoryStream s(d.bajty.constData(), d.bajty.size());
        int64_t soucet = 0;
        double dsoucet = 0;
        for (int64_t i = 0; i < d.zaznamu; ++i) {
            soucet += UNI::NactiInteger(s);
            dsoucet += ReadValue<double>(s);
            UNI::NactiString(s, false, text);
            soucet += text.size();
        }
        benchmark::DoNotOptimize(soucet);
        benchmark::DoNotOptimize(dsoucet);
    }
    state.SetBytesProcessed(state.iterations() * d.bajty.size());
    state.counters["records"] = double(d.zaznamu);
}
BENCHMARK(BM_CteniZaznamu)->Unit(benchmark::kMillisecond);

// The same records with a new string for every field, as a reader filling record fields does.
void BM_CteniZaznamuNovyText(benchmark::State &state) {
    const tData &d = Data();
    for (auto _ : state) {
        TReadOnlyMemoryStream s(d.bajty.constData(), d.bajty.size());
        int64_t soucet = 0;
        double dsoucet = 0;
        for (int64_t i = 0; i < d.zaznamu; ++i) {
            soucet += UNI::NactiInteger(s);
            dsoucet += ReadValue<double>(s);
            const QString text = UNI::NactiString(s, false);
            soucet += text.size();
        }
        benchmark::DoNotOptimize(soucet);
        benchmark::DoNotOptimize(dsoucet);
    }
    state.SetBytesProcessed(state.iterations() * d.bajty.size());
}
BENCHMARK(BM_CteniZaznamuNovyText)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State &state) {
    const tData &d = Data();
    std::vector<char> cil(size_t(d.bajty.size()));
    for (auto _ : state) {
        std::memcpy(cil.data(), d.bajty.constData(), cil.size());
        benchmark::DoNotOptimize(cil.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * d.bajty.size());
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
