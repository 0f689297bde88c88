// The settings dialogs' OK on the 100,000 polylines of the plan benchmark, each against its
// baseline in the same run:
// - the project settings with a changed rounding rule, through the project's settings
//   command and the repaint of its window, against a plain repaint from the background;
// - the first click after that OK (the hit test of a press on an element), beside the same
//   click after a plain repaint;
// - the program settings with ten open plan windows, through every window's repaint,
//   against ten plain repaints.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <random>

#include "core/Dialogy.h"
#include "planview/HledaniZasahu.h"
#include "planview/PohledOkna.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/nastaveni/ConfigForm.h"
#include "shell/ui/nastaveni/NastaveniForm.h"

namespace {
constexpr int kSirka = 1920, kVyska = 1080;

class tBenchLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
};

struct tPlan {
    tProjekt projekt;
    std::vector<std::unique_ptr<TZobrazeniForm>> okna;
    tBod cil{};

    explicit tPlan(int pocetOken) {
        HledaniZasahu::Registruj(typeid(tBenchLomenice), HledaniZasahu::tDosah::Cary);
        std::mt19937 g(4242);
        std::uniform_real_distribution<double> x(-24, 24), y(-13.5, 13.5), d(-0.8, 0.8);
        std::vector<tVrchol> v;
        for (int i = 0; i < 100000; ++i) {
            v.clear();
            const double cx = x(g), cy = y(g);
            const int n = 4 + int(g() % 7);
            for (int k = 0; k < n; ++k) v.push_back({cx + d(g), cy + d(g), 0});
            auto *l = new tBenchLomenice(&projekt);
            l->VytvorCaru(int32_t(v.size()), v.data(), tcBodObycejny | tcObrys);
            l->SetIdPrvku(i + 1);
            projekt.VsechnyPrvky.Add(l, false);
        }
        const tVrchol c = static_cast<tLomenice *>(projekt.VsechnyPrvky.GetItem(50000))->DejBodCary(0, 0).v;
        cil = {c.xx, c.yy};
        for (int i = 0; i < pocetOken; ++i) {
            auto o = std::make_unique<TZobrazeniForm>();
            o->NastavProjekt(&projekt, i + 1);
            o->Okno().Prvky = &projekt.VsechnyPrvky;
            projekt.PridejOkno(o.get());
            o->resize(kSirka, kVyska);
            o->NastavMeritko(100);
            o->show();
            okna.push_back(std::move(o));
        }
        Dokresli();
    }
    ~tPlan() {
        for (auto &o : okna) projekt.OdeberOkno(o.get());
        okna.clear();
        projekt.VsechnyPrvky.FreeObjectsAndClear();
    }
    // A grab paints the window at once; the events first, so that no repaint requested
    // before is left for a later event loop (the next dialog's) to pay.
    void Dokresli() {
        QCoreApplication::processEvents();
        for (auto &o : okna) {
            const QImage obraz = o->PaintBox()->grab().toImage();
            benchmark::DoNotOptimize(obraz.constBits());
        }
    }
    bool Klik() {
        int16_t cara;
        int32_t bod;
        tObjektHT *prvek = nullptr;
        okna.front()->DejTypAkce(0, cil.xx, cil.yy, cara, prvek, bod);
        return prvek != nullptr;
    }
};

// Questions and messages answer nothing and show nothing.
class tTicho : public tDialogy {
public:
    void Zprava(const QString &, const QString &) override {}
    int AnoNeStorno(const QString &) override { return -1; }
    int AnoNeStornoVse(const QString &) override { return -1; }
    int Opakovat(const QString &) override { return -1; }
    void Pipni() override {}
    void PresypaciHodiny(bool) override {}
};

// The project settings' OK with a new rounding step, clicked in the dialog the command opens.
void OkNastaveniProjektu(tPlan &plan, int krok) {
    QTimer::singleShot(0, [krok] {
        auto *d = dynamic_cast<TNastaveniForm *>(QApplication::activeModalWidget());
        if (!d) return;
        d->frZaokrouhlovaniHranice[0]->eNaNasobky->setCurrentText(QString::number(krok));
        d->btnOk->click();
    });
    plan.projekt.ZmenNastaveni(pkNastaveniProjektu, plan.okna.front().get());
}

void NastaveniProjektuOk(benchmark::State &state) {
    tTicho ticho;
    auto *predchoziZpravy = Dialogy::Nastav(&ticho);
    tDialogyPlanu dialogy;
    auto *predchozi = DialogyProjektu::Nastav(&dialogy);
    {
        tPlan plan(1);
        int krok = 2;
        for (auto _ : state) {
            OkNastaveniProjektu(plan, krok++ % 50 + 2);
            plan.Dokresli();
        }
        state.SetItemsProcessed(state.iterations() * plan.projekt.VsechnyPrvky.Count());
    }
    DialogyProjektu::Nastav(predchozi);
    Dialogy::Nastav(predchoziZpravy);
}

void PrekresleniJednohoOkna(benchmark::State &state) {
    tPlan plan(1);
    for (auto _ : state) {
        plan.okna.front()->Prekresli();
        plan.Dokresli();
    }
    state.SetItemsProcessed(state.iterations() * plan.projekt.VsechnyPrvky.Count());
}

void PrvniKlikPoNastaveni(benchmark::State &state) {
    tTicho ticho;
    auto *predchoziZpravy = Dialogy::Nastav(&ticho);
    tDialogyPlanu dialogy;
    auto *predchozi = DialogyProjektu::Nastav(&dialogy);
    {
        tPlan plan(1);
        plan.Klik();
        int krok = 2;
        bool nasel = true;
        for (auto _ : state) {
            state.PauseTiming();
            OkNastaveniProjektu(plan, krok++ % 50 + 2);
            plan.Dokresli();
            state.ResumeTiming();
            nasel = plan.Klik() && nasel;
        }
        if (!nasel) state.SkipWithError("the element under the press was not found");
    }
    DialogyProjektu::Nastav(predchozi);
    Dialogy::Nastav(predchoziZpravy);
}

// The same click after a plain repaint: what a click costs when nothing changed.
void PrvniKlikPoPrekresleni(benchmark::State &state) {
    tPlan plan(1);
    plan.Klik();
    bool nasel = true;
    for (auto _ : state) {
        state.PauseTiming();
        plan.okna.front()->Prekresli();
        plan.Dokresli();
        state.ResumeTiming();
        nasel = plan.Klik() && nasel;
    }
    if (!nasel) state.SkipWithError("the element under the press was not found");
}

void NastaveniProgramuOk(benchmark::State &state) {
    tPlan plan(10);
    std::vector<IFormularOkna *> okna;
    for (auto &o : plan.okna) okna.push_back(o.get());
    const tConfig puvodni = ConfigDat::Config();
    ConfigDat::Config().AutoSaveCfg = false;
    for (auto _ : state) {
        TConfigForm f;
        f.Okna = okna;
        f.AktivniOkno = okna.front();
        f.btnOk->click();
        plan.Dokresli();
    }
    ConfigDat::Config() = puvodni;
    state.SetItemsProcessed(state.iterations() * plan.projekt.VsechnyPrvky.Count() * 10);
}

void DesetPrekresleni(benchmark::State &state) {
    tPlan plan(10);
    for (auto _ : state) {
        for (auto &o : plan.okna) o->Prekresli();
        plan.Dokresli();
    }
    state.SetItemsProcessed(state.iterations() * plan.projekt.VsechnyPrvky.Count() * 10);
}
} // namespace

BENCHMARK(NastaveniProjektuOk)->Unit(benchmark::kMillisecond);
BENCHMARK(PrekresleniJednohoOkna)->Unit(benchmark::kMillisecond);
// Each round's untimed OK and repaint take seconds: a fixed number of rounds, not as many as
// the click's short time would ask for.
BENCHMARK(PrvniKlikPoNastaveni)->Iterations(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrvniKlikPoPrekresleni)->Iterations(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(NastaveniProgramuOk)->Unit(benchmark::kMillisecond);
BENCHMARK(DesetPrekresleni)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
