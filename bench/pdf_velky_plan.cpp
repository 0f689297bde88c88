// The PDF export of an A3 layout that shows the whole of a large plan (a plan area of automatic
// scale over a print frame round every element), at the export dialog's own 600 dpi, through
// the command the menu starts (ExportPdf::Export_Pdf1, answered as the dialogs would), for plans
// of 1,000, 10,000 and 50,000 elements grown from the sample garden (bench/VelkyPlan.h).
// The baseline in the same run: QPainter on QPdfWriter drawing one circle per element at the
// same places, as plainly as Qt can. Both give the wall time, the whole process's CPU time
// (the export may work on more than one thread) and the file's size (counter soubor_kB).
// The PDFs stay in the build folder to be looked at (bench_pdf_velky_plan_<n>.pdf).
//   BENCH_PREFIX="taskset -c 5" scripts/bench.sh pdf_velky_plan
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "bench/VelkyPlan.h"
#include "canvas/UniCanvasPainter.h"
#include "core/Prubeh.h"
#include "printing/ExportPdf.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "tests/common/Registrovano.h"
#include "tests/common/UkazkovaZahrada.h"

namespace {

constexpr double kSirkaA3 = 420, kVyskaA3 = 297;

class tUiVelkehoPlanu : public IExportPdfUi {
public:
    QString Cil;
    bool Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &, tProjekt *, bool, tNastaveniExportuPdf &n) override {
        // The dialog's defaults: 600 dpi, PDF/A, pictures lossless, no margins.
        n.PoExportuOtevrit = false;
        return true;
    }
    bool UlozitJako(QString &soubor) override {
        soubor = Cil;
        return true;
    }
};

// The sample garden grown to n elements, with an A3 layout showing all of it.
struct tVelkyPlanVRozvrzeni {
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::PodkladyDxf, tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu,
                  tKrokRegistrace::Sestavy>
        registrace;
    tUkazkovaZahrada zahrada;
    tRozvrzeniTisku *rt = nullptr;
    int prvku = 0;
    // Where the elements stand, metres.
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;

    ~tVelkyPlanVRozvrzeni() {
        // Closed without asking about saving.
        if (zahrada.Projekt) zahrada.Projekt->SetZmeneno(false);
    }
    explicit tVelkyPlanVRozvrzeni(int n) {
        tProjekt *p = zahrada.Projekt.get();
        if (!p || VelkyPlan::Rozsir(*p, n).empty()) return;
        prvku = p->VsechnyPrvky.Count();
        VelkyPlan::Rozsah(*p, x1, y1, x2, y2);
        auto *ramec = new tRamec(p);
        ramec->X = x1 - 10;
        ramec->Y = y2 + 10;
        ramec->Sirka = x2 - x1 + 20;
        ramec->Vyska = y2 - y1 + 20;
        ramec->Nazev = QStringLiteral("Celý plán");
        VelkyPlan::PridejPrvek(*p, ramec);
        rt = new tRozvrzeniTisku(p);
        rt->Nazev = QStringLiteral("Celý plán A3");
        rt->Sirka = Currency::ZCelych(int(kSirkaA3));
        rt->Vyska = Currency::ZCelych(int(kVyskaA3));
        rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
        p->Rozvrzeni.Add(rt);
        auto *o = new tOblastTiskuVTisku(p);
        o->TypMeritka = tmAutomatickyMaximalni;
        o->SirkaMm = kSirkaA3 - 20;
        o->VyskaMm = kVyskaA3 - 20;
        o->X = -o->SirkaMm / 2;
        o->Y = o->VyskaMm / 2;
        o->CisloRamce = ramec->IdPrvku();
        o->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
        rt->Prvky.Add(o);
    }
};

std::map<int, std::unique_ptr<tVelkyPlanVRozvrzeni>> &Plany() {
    static std::map<int, std::unique_ptr<tVelkyPlanVRozvrzeni>> plany;
    return plany;
}

tVelkyPlanVRozvrzeni &Plan(int n) {
    auto &p = Plany()[n];
    if (!p) p = std::make_unique<tVelkyPlanVRozvrzeni>(n);
    return *p;
}

QString Cesta(const QString &nazev) { return QStringLiteral(HORTANA_BENCH_DIR "/") + nazev; }

// Argument 2: 1 the shapes from origins of their own in whole device pixels (as the program
// writes them), 0 every coordinate in full (as it wrote them before).
void BM_ExportCelehoPlanuA3(benchmark::State &state) {
    tVelkyPlanVRozvrzeni &p = Plan(int(state.range(0)));
    tHtwPainterCanvas::PovolitMistneNaPdf(state.range(1) != 0);
    if (!p.rt) {
        state.SkipWithError("no sample garden to grow");
        return;
    }
    tUiVelkehoPlanu ui;
    ui.Cil = Cesta(QStringLiteral("bench_pdf_velky_plan_%1%2.pdf").arg(state.range(0)).arg(state.range(1) ? "" : "_plne"));
    for (auto _ : state) {
        QFile::remove(ui.Cil);
        const auto v = ExportPdf::Export_Pdf1(p.zahrada.Projekt.get(), p.rt, ui);
        if (!v.Provedeno) state.SkipWithError("the export did not finish");
    }
    tHtwPainterCanvas::PovolitMistneNaPdf(true);
    state.counters["prvku"] = p.prvku;
    state.counters["soubor_kB"] = double(QFileInfo(ui.Cil).size()) / 1024;
}
BENCHMARK(BM_ExportCelehoPlanuA3)
    ->Args({1000, 1})->Args({1000, 0})->Args({10000, 1})->Args({10000, 0})->Args({50000, 1})->Args({50000, 0})
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime();

// The same export with a progress that answers the event loop at each report, as the
// program's progress note does (the windows repaint meanwhile): counter hlaseni, how many
// reports the export made.
class tPrubehSeSmyckou : public IPrubeh {
public:
    void Prubeh(const QString &) override {}
    void KonecPrubehu() override {}
    bool PostupPrubehu(double, bool) override {
        ++Hlaseni;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return false;
    }
    int64_t Hlaseni = 0;
};

void BM_ExportSPrubehem(benchmark::State &state) {
    tVelkyPlanVRozvrzeni &p = Plan(int(state.range(0)));
    if (!p.rt) {
        state.SkipWithError("no sample garden to grow");
        return;
    }
    tPrubehSeSmyckou prubeh;
    IPrubeh *predtim = Prubeh::Nastav(&prubeh);
    tUiVelkehoPlanu ui;
    ui.Cil = Cesta(QStringLiteral("bench_pdf_velky_plan_prubeh_%1.pdf").arg(state.range(0)));
    for (auto _ : state) {
        QFile::remove(ui.Cil);
        const auto v = ExportPdf::Export_Pdf1(p.zahrada.Projekt.get(), p.rt, ui);
        if (!v.Provedeno) state.SkipWithError("the export did not finish");
    }
    Prubeh::Nastav(predtim);
    state.counters["prvku"] = p.prvku;
    state.counters["hlaseni"] = double(prubeh.Hlaseni) / double(state.iterations());
    state.counters["soubor_kB"] = double(QFileInfo(ui.Cil).size()) / 1024;
}
BENCHMARK(BM_ExportSPrubehem)
    ->Arg(1000)->Arg(10000)->Arg(50000)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime();

// One circle of the plant's usual size and a pen of a device pixel per element, at the
// elements' places scaled onto the same A3 page.
void BM_ZakladKruhyNaQPdfWriter(benchmark::State &state) {
    tVelkyPlanVRozvrzeni &p = Plan(int(state.range(0)));
    if (!p.rt) {
        state.SkipWithError("no sample garden to grow");
        return;
    }
    const QString cesta = Cesta(QStringLiteral("bench_pdf_velky_plan_zaklad_%1.pdf").arg(state.range(0)));
    const double dpi = 600, k = dpi / 25.4;
    const double meritko = std::max((p.x2 - p.x1 + 20) / (kSirkaA3 - 20), (p.y2 - p.y1 + 20) / (kVyskaA3 - 20)) / 1000;
    tProjekt *pr = p.zahrada.Projekt.get();
    for (auto _ : state) {
        QPdfWriter w(cesta);
        w.setResolution(int(dpi));
        w.setPageLayout(QPageLayout(QPageSize(QSize(int(std::lround(kSirkaA3 / 25.4 * 72)),
                                                    int(std::lround(kVyskaA3 / 25.4 * 72)))),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter(&w);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x10, 0x50, 0x10), 1));
        painter.setBrush(Qt::NoBrush);
        const double r = 1.5 / meritko / 1000 * k;
        for (int i = 0; i < pr->VsechnyPrvky.Count(); ++i) {
            const tObjektHT *e = pr->VsechnyPrvky.GetItem(i);
            const QPointF s((10 + (e->GetX() - p.x1 + 10) / meritko / 1000) * k,
                            (10 + (p.y2 + 10 - e->GetY()) / meritko / 1000) * k);
            painter.drawEllipse(s, r, r);
        }
        painter.end();
    }
    state.counters["prvku"] = p.prvku;
    state.counters["soubor_kB"] = double(QFileInfo(cesta).size()) / 1024;
}
BENCHMARK(BM_ZakladKruhyNaQPdfWriter)
    ->Arg(1000)->Arg(10000)->Arg(50000)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Plany().clear();
    return 0;
}
