// The layer list among 100,000 plan elements, 500 layers and 20 print layouts, each against
// the plain loop it must stay close to, in the same run:
// - a toggle in the list with the recount of every layer's elements, against a counting
//   loop over the elements' layer numbers (aim: at most 2x, under 16 ms);
// - deleting a layer with its elements moved and every number above it renumbered, against a
//   remap loop over an Int16 array of the same length (aim: at most 3x);
// - the reorder of all elements by layer, against std::stable_sort of the same list by the
//   same key (aim: at most 2x), and the same with its undo step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "planview/ui/OperaceVrstev.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "tests/common/TestovaciPrvek.h"

namespace {
constexpr int kPrvku = 100000;
constexpr int kVrstev = 500;
constexpr int kRozvrzeni = 20;

class tOkno_ : public IFormularOkna {
public:
    explicit tOkno_(tProjekt *p) {
        fOkno.Projekt = p;
        fOkno.Okno = this;
        fOkno.Prvky = &p->VsechnyPrvky;
    }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {}

private:
    tOkno fOkno;
};

struct tScena {
    tProjekt pr;
    tScena() {
        pr.Vrstvy.Clear();
        for (int i = 0; i < kVrstev; ++i) {
            auto v = std::make_unique<tVrstvaObj>();
            v->Nazev = QStringLiteral("Vrstva %1").arg(i);
            v->Poradi = (i * 7919) % kVrstev;
            pr.Vrstvy.Add(std::move(v));
        }
        uint32_t seed = 1;
        for (int i = 0; i < kPrvku; ++i) {
            seed = seed * 134775813u + 1;
            auto *e = new tTestovaciPrvek(&pr);
            e->Vrstva = int16_t((uint64_t(seed) * kVrstev) >> 32);
            e->SetIdPrvku(i + 1);
            pr.VsechnyPrvky.Add(e);
        }
        for (int r = 0; r < kRozvrzeni; ++r) {
            auto *rt = new tRozvrzeniTisku(&pr);
            rt->ViditelneVrstvyPouzit = true;
            for (int v = r % 2; v < kVrstev; v += 2) rt->ViditelneVrstvy.NastavViditelnost(v, true);
            pr.Rozvrzeni.Add(rt);
        }
    }
};

tScena &Scena() {
    static tScena s;
    return s;
}

// --- a toggle with its recount ---------------------------------------------------------

void BM_PrepnutiSPrepoctem(benchmark::State &state) {
    tProjekt &pr = Scena().pr;
    tVrstvySeznamSerazeny pohled;
    int i = 0;
    for (auto _ : state) {
        tVrstvaObj *v = pr.Vrstvy[i++ % kVrstev];
        v->Vis = !v->Vis;
        pohled.PripravSeznam(pr.Vrstvy, false);
        const std::vector<int64_t> pocty = OperaceVrstev::SpocitejPrvky(pr.VsechnyPrvky, pr.Vrstvy.Count());
        for (int r = 0; r < pohled.Count(); ++r) pohled[r].PocetPrvku = pocty[size_t(pohled[r].PuvodniCisloVrstvy)];
        benchmark::DoNotOptimize(pohled[0].PocetPrvku);
    }
}
BENCHMARK(BM_PrepnutiSPrepoctem)->Unit(benchmark::kMillisecond);

void BM_PocitaniZakladni(benchmark::State &state) {
    tProjekt &pr = Scena().pr;
    std::vector<const tObjektHT *> prvky;
    for (int i = 0; i < pr.VsechnyPrvky.Count(); ++i) prvky.push_back(pr.VsechnyPrvky[i]);
    for (auto _ : state) {
        std::vector<int64_t> pocty(kVrstev, 0);
        for (const tObjektHT *e : prvky) ++pocty[size_t(e->Vrstva)];
        benchmark::DoNotOptimize(pocty.data());
    }
}
BENCHMARK(BM_PocitaniZakladni)->Unit(benchmark::kMillisecond);

// --- deleting a layer ----------------------------------------------------------------------

void BM_OdstraneniVrstvy(benchmark::State &state) {
    tProjekt &pr = Scena().pr;
    int i = 0;
    for (auto _ : state) {
        const int cislo = 1 + (i++ % (kVrstev - 2));
        bool pracovni = false;
        OperaceVrstev::OdstranVrstvu(pr, cislo, true, cislo - 1, pracovni);
        state.PauseTiming();
        // The list is as long again for the next round.
        OperaceVrstev::PridejVrstvu(pr, std::make_unique<tVrstvaObj>());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OdstraneniVrstvy)->Unit(benchmark::kMillisecond);

void BM_PrecislovaniZakladni(benchmark::State &state) {
    std::vector<int16_t> vrstvy(kPrvku);
    for (int i = 0; i < kPrvku; ++i) vrstvy[size_t(i)] = int16_t((i * 7) % kVrstev);
    int i = 0;
    for (auto _ : state) {
        const int cislo = 1 + (i++ % (kVrstev - 2));
        std::vector<int16_t> mapa(kVrstev);
        for (int k = 0; k < kVrstev; ++k) mapa[size_t(k)] = int16_t(k < cislo ? k : k == cislo ? cislo - 1 : k - 1);
        for (int16_t &v : vrstvy) v = mapa[size_t(v)];
        benchmark::DoNotOptimize(vrstvy.data());
        state.PauseTiming();
        for (int k = 0; k < kPrvku; ++k) vrstvy[size_t(k)] = int16_t((k * 7) % kVrstev);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrecislovaniZakladni)->Unit(benchmark::kMillisecond);

// --- the drawing order by layer ---------------------------------------------------------------

void BM_PoradiPodleVrstev(benchmark::State &state) {
    tProjekt &pr = Scena().pr;
    tOkno_ okno(&pr);
    const bool sUndo = state.range(0) != 0;
    bool nahore = false;
    for (auto _ : state) {
        OperaceVrstev::SeradPrvkyPodleVrstev(pr, sUndo ? &okno : nullptr, nahore);
        nahore = !nahore;
        state.PauseTiming();
        pr.VymazUndoRedo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PoradiPodleVrstev)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StableSortZakladni(benchmark::State &state) {
    tProjekt &pr = Scena().pr;
    std::vector<tObjektHT *> prvky;
    for (int i = 0; i < pr.VsechnyPrvky.Count(); ++i) prvky.push_back(pr.VsechnyPrvky[i]);
    std::vector<int> misto(kVrstev);
    for (int k = 0; k < kVrstev; ++k) misto[size_t(k)] = pr.Vrstvy[k]->Poradi;
    bool nahore = false;
    for (auto _ : state) {
        const int znamenko = nahore ? -1 : 1;
        std::stable_sort(prvky.begin(), prvky.end(), [&](const tObjektHT *a, const tObjektHT *b) {
            return znamenko * misto[size_t(a->Vrstva)] < znamenko * misto[size_t(b->Vrstva)];
        });
        nahore = !nahore;
        benchmark::DoNotOptimize(prvky.data());
    }
}
BENCHMARK(BM_StableSortZakladni)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
