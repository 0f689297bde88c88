// The plant dialogs on a project of 100,000 elements, of which 10,000 trees carry survey codes
// and the rest are single flowers without one:
// - the survey code duplicate check that runs on each key of a 6-character code typed into
//   "Kó&d rostliny", against a plain loop over the same 10,000 codes with a case-insensitive
//   QString compare (both per key);
// - the tree dialog opened on the 10,000 trees selected, against copying their plant data.
#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "dialogs/features/ui/RostlinaForm.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

constexpr int kPrvku = 100000;
constexpr int kStromu = 10000;
const QString kKod = QStringLiteral("k05000");

QString KodStromu(int i) { return QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0')); }

struct tProjektSKody {
    tProjekt p;
    tOkno okno;
    tVyber stromy;
    tProjektSKody() {
        okno.Projekt = &p;
        okno.Prvky = &p.VsechnyPrvky;
        for (int i = 0; i < kPrvku; ++i) {
            tObjektHT *e;
            if (i % (kPrvku / kStromu) == 0) {
                auto *s = new tRostlina(&p);
                s->r.Rost = int16_t(i % 50);
                s->r.InvKod = KodStromu(i / (kPrvku / kStromu));
                stromy.Add(s, false);
                e = s;
            } else {
                e = new tKvetina(&p);
            }
            e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
            p.VsechnyPrvky.Add(e);
        }
    }
    ~tProjektSKody() {
        stromy.Clear();
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
};

tProjektSKody &Projekt() {
    static tProjektSKody p;
    return p;
}

void KontrolaKoduVDialogu(benchmark::State &state) {
    tProjektSKody &pr = Projekt();
    tVyber jeden;
    jeden.Add(pr.stromy.GetItem(0), false);
    TRostlinaForm f;
    f.Nastav(&jeden, &pr.okno, false);
    for (auto _ : state) {
        // Each key changes the text and the warning line follows it.
        for (int n = 1; n <= kKod.size(); ++n) f.eInvKod->setText(kKod.left(n));
        benchmark::DoNotOptimize(f.PocetDuplicitInvKodu());
    }
    jeden.Clear();
    state.SetItemsProcessed(state.iterations() * kKod.size());
}

void KontrolaKoduSmyckou(benchmark::State &state) {
    std::vector<QString> kody;
    for (int i = 0; i < kStromu; ++i) kody.push_back(KodStromu(i));
    for (auto _ : state) {
        for (int n = 1; n <= kKod.size(); ++n) {
            const QString k = kKod.left(n);
            int pocet = 0;
            for (const QString &kod : kody)
                if (kod.compare(k, Qt::CaseInsensitive) == 0) ++pocet;
            benchmark::DoNotOptimize(pocet);
        }
    }
    state.SetItemsProcessed(state.iterations() * kKod.size());
}

void OtevreniNaStromech(benchmark::State &state) {
    tProjektSKody &pr = Projekt();
    for (auto _ : state) {
        TRostlinaForm f;
        f.Nastav(&pr.stromy, &pr.okno, false);
        benchmark::DoNotOptimize(f.eInvKod->text());
    }
    state.SetItemsProcessed(state.iterations() * kStromu);
}

void KopieUdajuRostlin(benchmark::State &state) {
    tProjektSKody &pr = Projekt();
    for (auto _ : state) {
        std::vector<std::unique_ptr<tRostlinaObj>> kopie;
        kopie.reserve(kStromu);
        for (int i = 0; i < pr.stromy.Count(); ++i) {
            auto r = std::make_unique<tRostlinaObj>();
            r->Assign(&static_cast<tRostlina *>(pr.stromy.GetItem(i))->r);
            kopie.push_back(std::move(r));
        }
        benchmark::DoNotOptimize(kopie.data());
    }
    state.SetItemsProcessed(state.iterations() * kStromu);
}

} // namespace

BENCHMARK(KontrolaKoduVDialogu)->Unit(benchmark::kMillisecond);
BENCHMARK(KontrolaKoduSmyckou)->Unit(benchmark::kMillisecond);
BENCHMARK(OtevreniNaStromech)->Unit(benchmark::kMillisecond);
BENCHMARK(KopieUdajuRostlin)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
