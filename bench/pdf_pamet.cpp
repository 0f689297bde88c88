// Peak memory of a PDF export of 20 A1 layouts at 300 dpi into one file, each page with a
// picture of its own (2000 x 1500 pixels of noise, which no compression shrinks much). The
// pages are meant to go into the file as they are made: the peak should stay near that of one
// page's picture, not grow with the number of pages. The figure is the process's peak resident
// size (also given by /usr/bin/time -v). The second benchmark builds the same document in
// memory first and writes it afterwards, as the export did before it wrote page by page: its
// peak is the baseline. Run each in a process of its own:
//   taskset -c 3 /usr/bin/time -v build/bench/bench_pdf_pamet --benchmark_filter=DoSouboru
//   taskset -c 3 /usr/bin/time -v build/bench/bench_pdf_pamet --benchmark_filter=VPameti
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <memory>
#include <random>
#include <sys/resource.h>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "printing/ExportPdf.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"

namespace {

constexpr int kRozvrzeni = 20;
constexpr int kSirkaObrazku = 2000, kVyskaObrazku = 1500;

// A layout item that makes its picture only while it is drawn, so the project itself holds
// no pixels and what the export keeps is all that grows.
class tObrazekStranky : public tPrvekPudorysu {
public:
    tObrazekStranky(tProjekt *pr, int semeno) : tPrvekPudorysu(pr), fSemeno(semeno) {}
    void Zobraz(tPlatno *kde, double ax, double ay, double) override {
        QImage obr(kSirkaObrazku, kVyskaObrazku, QImage::Format_RGB32);
        std::mt19937 g{uint32_t(fSemeno)};
        for (int y = 0; y < obr.height(); ++y) {
            auto *r = reinterpret_cast<uint32_t *>(obr.scanLine(y));
            for (int x = 0; x < obr.width(); ++x) r[x] = 0xFF000000u | (g() & 0xFFFFFFu);
        }
        kde->UniCanvas->DrawImage2(&obr, ax - 280, ay + 210, 560, 420, 0);
    }
    double HowFar(double, double) override { return 1e30; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 3; }

private:
    int fSemeno;
};

class tUi : public IExportPdfUi {
public:
    QString Cil;
    bool Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &, tProjekt *, bool, tNastaveniExportuPdf &n) override {
        n.PouzitRozliseni = 300;
        n.PdfA = false;
        n.JpgPouzit = false;
        n.PoExportuOtevrit = false;
        return true;
    }
    bool UlozitJako(QString &soubor) override {
        soubor = Cil;
        return true;
    }
};

struct tProjekt20A1 {
    tProjekt pr;
    tRozvrzeniTiskuSeznamSerazeny seznam;
    tProjekt20A1() {
        for (int i = 0; i < kRozvrzeni; ++i) {
            auto *rt = new tRozvrzeniTisku(&pr);
            rt->Sirka = Currency::ZCelych(594);
            rt->Vyska = Currency::ZCelych(841);
            rt->Nazev = QStringLiteral("A1 %1").arg(i + 1);
            rt->TisknoutRamecek = rt->TisknoutHraniceA4 = rt->PresahZnacky = false;
            rt->Prvky.Add(new tObrazekStranky(&pr, i + 1));
            pr.Rozvrzeni.Add(rt);
            seznam.push_back(rt);
        }
    }
};

void Spicka(benchmark::State &state, const QString &soubor) {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["spicka_MB"] = double(r.ru_maxrss) / 1024;
    state.counters["soubor_MB"] = double(QFileInfo(soubor).size()) / 1e6;
}

void BM_Export20A1_DoSouboru(benchmark::State &state) {
    tProjekt20A1 p;
    tUi ui;
    ui.Cil = QStringLiteral(HORTANA_BENCH_DIR "/bench_pdf_pamet.pdf");
    for (auto _ : state) {
        // A file left by an earlier run would be a question nobody answers here.
        QFile::remove(ui.Cil);
        const auto v = ExportPdf::Export_Pdf2(&p.pr, &p.seznam, false, ui);
        if (v.PocetRozvrzeni != kRozvrzeni) state.SkipWithError("the export did not write every layout");
    }
    Spicka(state, ui.Cil);
}
BENCHMARK(BM_Export20A1_DoSouboru)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Export20A1_VPameti(benchmark::State &state) {
    tProjekt20A1 p;
    tUi ui;
    tNastaveniExportuPdf n;
    ui.Nastaveni(p.seznam, &p.pr, false, n);
    const QString cil = QStringLiteral(HORTANA_BENCH_DIR "/bench_pdf_pamet_vpameti.pdf");
    for (auto _ : state) {
        const std::vector<tRozvrzeniTisku *> stranky(p.seznam.begin(), p.seznam.end());
        const QByteArray pdf = ExportPdf::VytvorPdf(&p.pr, stranky, n);
        QFile f(cil);
        if (f.open(QIODevice::WriteOnly)) f.write(pdf);
    }
    Spicka(state, cil);
}
BENCHMARK(BM_Export20A1_VPameti)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
