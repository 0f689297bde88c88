// Writing and reading an element list of 100,000 polylines of 10 vertices, against a plain
// copy of the same bytes into fresh vectors; and a selecting rectangle over 2,000 paths, whose
// box is measured by drawing them, against the same rectangle over plain polylines, whose box
// is their vertices'.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstring>
#include <vector>

#include "core/Stream.h"
#include "elements/landscape/Komunikace.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Prvky.h"

namespace {

constexpr int kPocet = 100000;
constexpr int kVrcholu = 10;

class tBenchLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
};

void Registruj() {
    static bool hotovo = false;
    if (hotovo) return;
    KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tBenchLomenice(p); });
    hotovo = true;
}

void Napln(tPrvky &l) {
    std::vector<tVrchol> v(kVrcholu);
    for (int i = 0; i < kPocet; ++i) {
        auto *p = new tBenchLomenice(nullptr);
        p->SetIdPrvku(i + 1);
        p->X = i * 0.5;
        p->Y = -i * 0.25;
        for (int k = 0; k < kVrcholu; ++k) v[size_t(k)] = {k * 1.0 + i, k * 0.5, uint8_t(k % 3 == 0)};
        p->VytvorCaru(kVrcholu, v.data(), 0xF003);
        l.Add(p);
    }
}

const QByteArray &Data() {
    static QByteArray data = [] {
        Registruj();
        tPrvkyOptimalizovane l;
        Napln(l);
        TMemoryStream s;
        l.Put(s);
        l.FreeObjectsAndClear();
        return s.Data();
    }();
    return data;
}

void BM_ZapisSeznamu(benchmark::State &state) {
    Registruj();
    tPrvkyOptimalizovane l;
    Napln(l);
    // One stream rewound for every pass: the figure is the writing, not the first touch of
    // fresh memory.
    TMemoryStream s;
    for (auto _ : state) {
        s.SetPosition(0);
        l.Put(s);
        benchmark::DoNotOptimize(s.Data().data());
    }
    l.FreeObjectsAndClear();
    state.SetItemsProcessed(state.iterations() * kPocet);
}

void BM_CteniSeznamu(benchmark::State &state) {
    const QByteArray &data = Data();
    for (auto _ : state) {
        TReadOnlyMemoryStream s(data.constData(), data.size());
        tPrvkyOptimalizovane l;
        l.Get(s);
        state.PauseTiming();
        l.FreeObjectsAndClear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
}

// The same bytes copied record by record into freshly allocated vectors.
void BM_ProstaKopie(benchmark::State &state) {
    const QByteArray &data = Data();
    const size_t zaznam = size_t(data.size() - 4) / kPocet;
    for (auto _ : state) {
        std::vector<std::vector<char>> kopie;
        kopie.reserve(kPocet);
        const char *p = data.constData() + 4;
        for (int i = 0; i < kPocet; ++i, p += zaznam) kopie.emplace_back(p, p + zaznam);
        benchmark::DoNotOptimize(kopie.data());
        state.PauseTiming();
        kopie.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
}

// A selecting rectangle over the middle of 2,000 elements of 10 vertices in a grid: plain
// polylines (the baseline) or paths; enclosing (0) or touching (1), as dragged leftwards or
// rightwards. Each pass is one release of the rectangle.
void BM_VyberObdelnikem(benchmark::State &state) {
    Registruj();
    const bool cesty = state.range(0) != 0;
    const bool castecne = state.range(1) != 0;
    constexpr int kRad = 40, kSloupcu = 50;
    tPrvkyOptimalizovane l;
    std::vector<tVrchol> v(kVrcholu);
    for (int i = 0; i < kRad * kSloupcu; ++i) {
        tLomenice *p = cesty ? static_cast<tLomenice *>(new tCesta(nullptr)) : new tBenchLomenice(nullptr);
        p->OdstranCary();
        p->SetIdPrvku(i + 1);
        p->X = (i % kSloupcu) * 12.0;
        p->Y = (i / kSloupcu) * 6.0;
        for (int k = 0; k < kVrcholu; ++k) v[size_t(k)] = {k * 1.0, (k % 2) * 2.0, 0};
        p->VytvorCaru(kVrcholu, v.data(), 0xF003);
        l.Add(p);
    }
    tPrvky nalezene;
    int pocet = 0;
    for (auto _ : state) {
        l.NajdiPrvkyVOblasti(false, nullptr, &nalezene, castecne, nullptr, false, 150, 60, 450, 180);
        pocet = nalezene.Count();
        nalezene.Clear();
    }
    if (pocet == 0) state.SkipWithError("the rectangle took nothing");
    state.counters["vybrano"] = pocet;
    l.FreeObjectsAndClear();
    state.SetItemsProcessed(state.iterations() * kRad * kSloupcu);
}

} // namespace

// The heap keeps what it has grown to between passes, for every benchmark alike: on this
// machine a page fault costs tens of microseconds, and returning the freed elements to the
// system after each pass would measure the kernel rather than the reader.
const bool kHaldaZustava = [] {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    return true;
}();

BENCHMARK(BM_ZapisSeznamu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CteniSeznamu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProstaKopie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VyberObdelnikem)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"cesty", "dotykem"})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
