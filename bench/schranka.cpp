// Pasting 10,000 polylines of 10 vertices that refer to each other into a project of 100,000
// elements, against writing and reading the same 10,000 elements through the element-list
// stream. The paste reads the data, renumbers all ids in one pass, appends and selects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Stream.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "tests/common/TicheOkno.h"

namespace {
constexpr int kVlozenych = 10000;
constexpr int kVProjektu = 100000;
constexpr int kVrcholu = 10;

// A polyline that refers to another element by id, as a label refers to its element.
class tBenchOdkaz : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
    void Put(TStream &s) const override {
        tLomenice::Put(s);
        WriteValue<int32_t>(s, Odkaz);
    }
    void Get(TStream &s) override {
        tLomenice::Get(s);
        Odkaz = ReadValueStrict<int32_t>(s);
    }
    void Precisluj(int32_t stare, int32_t nove) override {
        tLomenice::Precisluj(stare, nove);
        if (Odkaz == stare) Odkaz = nove;
    }
    void PrecislujPodleMapy(const std::unordered_map<int32_t, int32_t> &mapa) override {
        tLomenice::PrecislujPodleMapy(mapa);
        if (const auto it = mapa.find(Odkaz); it != mapa.end()) Odkaz = it->second;
    }
    int32_t Odkaz = 0;
};

void Registruj() {
    static const bool hotovo = [] {
        KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tBenchOdkaz(p); });
        return true;
    }();
    (void)hotovo;
}

void Napln(tPrvky &l, tProjekt *p, int pocet, int32_t prvniId) {
    std::vector<tVrchol> v(kVrcholu);
    for (int i = 0; i < pocet; ++i) {
        auto *e = new tBenchOdkaz(p);
        e->SetIdPrvku(prvniId + i);
        e->Odkaz = prvniId + (i * 7919) % pocet;  // references all over the set
        e->X = i * 0.5;
        for (int k = 0; k < kVrcholu; ++k) v[size_t(k)] = {k * 1.0 + i, k * 0.5, 0};
        e->VytvorCaru(kVrcholu, v.data(), tcBodObycejny);
        l.Add(e);
    }
}

// The clipboard's bytes: 10,000 elements copied from another project (ids 1 to 10,000, all
// colliding with the target's).
const QByteArray &DataSchranky() {
    static const QByteArray data = [] {
        tProjekt zdroj;
        Napln(zdroj.VsechnyPrvky, &zdroj, kVlozenych, 1);
        TMemoryStream m;
        zdroj.VsechnyPrvky.Put(m, false);
        zdroj.VsechnyPrvky.FreeObjectsAndClear();
        return m.Data();
    }();
    return data;
}

void BM_ZapisACteniProudu(benchmark::State &state) {
    Registruj();
    tProjekt p;
    tPrvky zdroj(&p);
    Napln(zdroj, &p, kVlozenych, 1);
    for (auto _ : state) {
        TMemoryStream m;
        zdroj.Put(m, false);
        m.SetPosition(0);
        tPrvky cil(&p);
        cil.Get(m);
        benchmark::DoNotOptimize(cil.Count());
        state.PauseTiming();
        cil.FreeObjectsAndClear();
        state.ResumeTiming();
    }
    zdroj.FreeObjectsAndClear();
}
BENCHMARK(BM_ZapisACteniProudu)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_VlozeniDoProjektu(benchmark::State &state) {
    Registruj();
    const QByteArray &data = DataSchranky();
    for (auto _ : state) {
        auto p = std::make_unique<tProjekt>();
        Napln(p->VsechnyPrvky, p.get(), kVProjektu, 1);
        tTicheOkno okno(*p);
        TMemoryStream m(data);
        const auto zacatek = std::chrono::steady_clock::now();
        p->VlozPrvkyZeStreamu(&okno, m);
        const auto konec = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(konec - zacatek).count());
        if (p->VsechnyPrvky.Count() != kVProjektu + kVlozenych) state.SkipWithError("paste lost elements");
        p->Vyber.Clear();
        p->VsechnyPrvky.FreeObjectsAndClear();
    }
}
BENCHMARK(BM_VlozeniDoProjektu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
} // namespace

BENCHMARK_MAIN();
