// The undo step of a command on the whole of a large plan, on plans of 1,000, 10,000, 50,000
// and 100,000 elements (bench/VelkyPlan.h), in the main window as the user works:
//  - everything selected (Ctrl+Shift+A) and moved by 5 m ("Posun prvků…"), its undo (Ctrl+Z)
//    and its redo (Alt+Backspace), each timed from the key or the dialog's OK until the event
//    loop has answered everything it posted;
//  - everything turned by 10° ("Otočení prvků…"), a command whose step compares what it changed
//    with its copies;
//  - the undo step alone as a command opens it on everything selected and then finds that
//    nothing changed (a flip or an alignment that leaves everything where it was);
//  - the bytes the move's undo step holds (its copies, places, ids and selection) against the
//    bytes of its elements' stream, and how far the resident memory rises above where it stood
//    during the undo (the peak, from the kernel's high-water mark, which is reset before it).
// The baselines in the same run do once per element what the step and the undo must do at
// least: the step writes each element's record once, the undo reads each back once and writes
// the one it replaces once.
// A small timing program (median of the runs); needs an X server:
//   scripts/bench.sh zpet_celeho_planu [-- runs [sizes...]]
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CestyBuildu.h"
#include "OtevreniProjektu.h"
#include "bench/SlozkaAMedian.h"
#include "bench/ProgramProLavici.h"
#include "bench/VelkyPlan.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "project/DialogyProjektu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Undo.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/Start.h"
#include "tests/common/Registrovano.h"

namespace {

using Benchmark::Odpoved;
using Benchmark::OdpovezDialogu;
using Benchmark::Median;
using Benchmark::tRadek;

// A line of /proc/self/status in kB.
double StavKb(const char *klic) {
    std::ifstream f("/proc/self/status");
    std::string radek;
    const std::string k = std::string(klic) + ":";
    while (std::getline(f, radek))
        if (radek.rfind(k, 0) == 0) return std::atof(radek.c_str() + k.size());
    return std::nan("");
}

// The resident memory's high-water mark starts again from the present.
bool NulujSpicku() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    f.flush();
    return bool(f);
}

// The step's selection, as a plain list or kept compact.
[[maybe_unused]] size_t BajtuVyberu(const std::vector<int32_t> &v) { return v.capacity() * sizeof(int32_t); }
[[maybe_unused]] size_t BajtuVyberu(const tKompaktniCisla &v) { return v.Bajtu(); }

size_t BajtuZaznamu(const tUndoZaznam &z) {
    return size_t(z.PredOperaci.capacity()) + z.IdKopii.Bajtu() + z.Pozice.Bajtu() +
           z.PoOperaci.Ids().capacity() * sizeof(int32_t) + BajtuVyberu(z.Vyber);
}

std::vector<tObjektHT *> Vybrane(const tProjekt &p) {
    std::vector<tObjektHT *> v;
    v.reserve(size_t(p.Vyber.Count()));
    for (int i = 0; i < p.Vyber.Count(); ++i)
        if (tObjektHT *e = p.Vyber.GetItem(i)) v.push_back(e);
    return v;
}


}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int behu = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::vector<int> velikosti;
    for (int i = 2; i < argc; ++i) velikosti.push_back(atoi(argv[i]));
    if (velikosti.empty()) velikosti = {1000, 10000, 50000, 100000};
    // The program as its start sets it up, on a copy of the sample data.
    const Benchmark::tProgramProLavici program;
    if (!program.Okno()) return 1;
    THlavniOkno &w = *program.Okno();
    if (!NulujSpicku()) std::fprintf(stderr, "the high-water mark cannot be reset: the peak is the run's own\n");
    std::vector<std::vector<tRadek>> tabulka;
    std::vector<int> skutecne;
    for (int n : velikosti) {
        const QString soubor = program.Slozka() + QStringLiteral("/Velky%1.prj").arg(n);
        int cest = 0;
        if (!VelkyPlan::PostavPlan(w, program.Ukazka(), soubor, n, cest)) return 1;
        std::vector<tRadek> r = {{"move all 5 m [ms]", {}},
                                 {"undo of the move (Ctrl+Z) [ms]", {}},
                                 {"redo of the move [ms]", {}},
                                 {"turn all 10 degrees [ms]", {}},
                                 {"step of no change, alone [ms]", {}},
                                 {"baseline: write each once [ms]", {}},
                                 {"baseline: read+write each [ms]", {}},
                                 {"bytes the step holds [MB]", {}},
                                 {"its elements' bytes [MB]", {}},
                                 {"peak rise in the undo [MB]", {}}};
        int prvku = 0;
        for (int beh = 0; beh < behu; ++beh) {
            const tOtevreniProjektu o = OtevriAPockejNaKresleni(w, soubor);
            if (!o.Plan) return 1;
            tProjekt *p = w.Projekt(w.PocetProjektu() - 1);
            prvku = p->VsechnyPrvky.Count();
            QWidget *plan = o.Plan->PaintBox();
            plan->setFocus();
            const auto klavesa = [plan](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
                QTest::keyClick(plan, k, m);
            };
            QElapsedTimer t;
            t.start();
            klavesa(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
            Odpoved(t);
            if (p->Vyber.Count() < prvku / 2) std::fprintf(stderr, "select all selected %d\n", p->Vyber.Count());
            size_t i = 0;

            OdpovezDialogu([&t](QWidget *d) {
                if (auto *e = d->findChild<QLineEdit *>(QStringLiteral("ePosunX"))) {
                    e->selectAll();
                    QTest::keyClicks(e, QStringLiteral("5"));
                }
                auto *ok = d->findChild<QPushButton *>(QStringLiteral("btnOk"));
                t.start();
                if (ok) QTest::mouseClick(ok, Qt::LeftButton);
            });
            const int krokuPred = p->UndoZaznamy.Count();
            w.Akce(QStringLiteral("aPosunPrvku"))->trigger();
            r[i++].hodnoty.push_back(Odpoved(t));
            if (p->UndoZaznamy.Count() != krokuPred + 1) std::fprintf(stderr, "the move made no undo step\n");
            const tUndoZaznam *krok = p->UndoZaznamy.Count() ? p->UndoZaznamy[p->UndoZaznamy.Count() - 1] : nullptr;
            const double bajtuKroku = krok ? double(BajtuZaznamu(*krok)) : 0;

            const double rssPred = StavKb("VmRSS");
            NulujSpicku();
            t.start();
            klavesa(Qt::Key_Z, Qt::ControlModifier);
            r[i++].hodnoty.push_back(Odpoved(t));
            const double spicka = StavKb("VmHWM") - rssPred;
            t.start();
            klavesa(Qt::Key_Backspace, Qt::AltModifier);
            r[i++].hodnoty.push_back(Odpoved(t));
            klavesa(Qt::Key_Z, Qt::ControlModifier);
            Odpoved(t);
            // For a profiler: as many more redos and undos as HORTANA_BENCH_ZPET asks for.
            for (int k = qEnvironmentVariableIntValue("HORTANA_BENCH_ZPET"); k > 0; --k) {
                klavesa(Qt::Key_Backspace, Qt::AltModifier);
                klavesa(Qt::Key_Z, Qt::ControlModifier);
                Odpoved(t);
            }
            if (p->UndoZaznamy.AktPozice != krokuPred) std::fprintf(stderr, "undo and redo left the list at another step\n");

            const auto vybratVse = [&] {
                if (p->Vyber.Count() >= prvku / 2) return;
                klavesa(Qt::Key_Escape);
                klavesa(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
                Odpoved(t);
            };
            // A turn, whose step compares what it changed with the copies ("Otočení prvků…").
            vybratVse();
            OdpovezDialogu([&t](QWidget *d) {
                if (auto *e = d->findChild<QLineEdit *>(QStringLiteral("eUhel"))) {
                    e->selectAll();
                    QTest::keyClicks(e, QStringLiteral("10"));
                }
                auto *ok = d->findChild<QPushButton *>(QStringLiteral("btnOk"));
                t.start();
                if (ok) QTest::mouseClick(ok, Qt::LeftButton);
            });
            w.Akce(QStringLiteral("aOtoceniPrvku"))->trigger();
            r[i++].hodnoty.push_back(Odpoved(t));
            if (p->UndoZaznamy.AktPozice != krokuPred + 1) std::fprintf(stderr, "the turn made no undo step\n");
            klavesa(Qt::Key_Z, Qt::ControlModifier);
            Odpoved(t);

            // The step of a command that finds nothing changed, on everything selected.
            vybratVse();
            const std::vector<tObjektHT *> v = Vybrane(*p);
            t.start();
            {
                tTransakceUpravy uprava(*p, o.Plan, &p->Vyber, true);
                if (!uprava.BezZmeny(v)) std::fprintf(stderr, "nothing changed, yet the step sees a change\n");
                uprava.Zahod();
            }
            r[i++].hodnoty.push_back(t.nsecsElapsed() / 1e6);

            // Baselines: each element's record written once; read back once and written once more.
            t.start();
            TMemoryStream s;
            WriteValue<int32_t>(s, int32_t(v.size()));
            for (const tObjektHT *e : v) {
                WriteValue<int16_t>(s, int16_t(e->WhoAmI(nullptr, p)));
                e->Put(s);
            }
            r[i++].hodnoty.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            {
                tPrvky kopie(p);
                s.SetPosition(0);
                kopie.Get(s);
                TMemoryStream znovu;
                WriteValue<int32_t>(znovu, int32_t(kopie.Count()));
                for (int k = 0; k < kopie.Count(); ++k) {
                    WriteValue<int16_t>(znovu, int16_t(kopie.GetItem(k)->WhoAmI(nullptr, p)));
                    kopie.GetItem(k)->Put(znovu);
                }
                if (znovu.Size() != s.Size()) std::fprintf(stderr, "the copies wrote %lld bytes, not %lld\n",
                                                            (long long)znovu.Size(), (long long)s.Size());
                kopie.FreeObjectsAndClear();
            }
            r[i++].hodnoty.push_back(t.nsecsElapsed() / 1e6);
            r[i++].hodnoty.push_back(bajtuKroku / 1e6);
            r[i++].hodnoty.push_back(double(s.Size()) / 1e6);
            r[i++].hodnoty.push_back(spicka / 1024);

            p->SetZmeneno(false);
            p->Zavri();
            w.ZavriNepotrebneProjekty();
            Odpoved(t);
        }
        skutecne.push_back(prvku);
        tabulka.push_back(r);
        std::printf("plan of %d elements, median of %d runs\n", prvku, behu);
        for (const tRadek &x : r) std::printf("  %-34s %10.1f\n", x.nazev, Median(x.hodnoty));
        std::fflush(stdout);
    }
    Benchmark::TiskniRust("", skutecne, tabulka);
    return 0;
}
