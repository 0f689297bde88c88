// The perspective window's first frame on large plans (1,000, 10,000 and 50,000 elements built
// from the sample garden, bench/VelkyPlan.h), opened as the user opens it ("Nové okno s
// perspektivou" in the plan), from two eyes: the project's own last perspective (the sample
// garden's, at the plan's corner) and the first look at the whole plan from outside it, as a
// project that never had a perspective is first seen. Timed from the command until the window
// has shown a whole frame (not an interrupted one), in the same run:
//  - the scene as the program draws it now;
//  - the same with each crown drawn on its own, also those a few pixels across (as before
//    they were gathered and drawn together, canvas/gl/DavkaTeles.h);
//  - the same with every plant drawn, also those wholly outside the picture (as before they
//    were left out);
//  - the baseline: the next frame of the same window.
// Each as wall time and as the process's CPU time (every thread's, the renderer's too), which
// a machine shared with other work disturbs less.
// With HORTANA_BENCH_PNG=<folder> the first frames are saved there as PNG files
// (prvni_<elements>_<eye>_<way>.png) to compare the ways' pixels.
// A small timing program (median of the runs); needs an X server with OpenGL (Mesa):
//   scripts/bench.sh prvni_snimek_3d [-- runs [sizes...]]
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "CestyBuildu.h"
#include "bench/OtevreniProjektu.h"
#include "bench/SlozkaAMedian.h"
#include "bench/ProgramProLavici.h"
#include "bench/VelkyPlan.h"
#include "core/Slozky.h"
#include "planview/Pohled3D.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "project/DialogyProjektu.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "canvas/gl/DavkaTeles.h"
#include "canvas/gl/Zaber.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/Start.h"
#include "tests/common/Registrovano.h"

namespace {

using Benchmark::Median;
using Benchmark::tRadek;

struct tPrvniSnimek {
    double Ms = 0, DalsiMs = 0;
    double CpuMs = 0, DalsiCpuMs = 0;
    QImage Obraz;
};

// The CPU time of the whole process so far, every thread's.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Waits until the window has shown a whole frame after `snimku` frames.
void CekejNaCelySnimek(TZobrazeniPerspForm *f, int snimku) {
    while (f->PocetSnimku() <= snimku || !f->TextStavu().contains(QStringLiteral("(hotovo)")))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

tPrvniSnimek PrvniSnimek(THlavniOkno &w, tProjekt &p) {
    tPrvniSnimek v;
    // Every element's model caught anew, as in a program that has just started.
    Scena3D::ZahodUlozeneModely();
    QElapsedTimer t;
    t.start();
    double cpu = CpuMs();
    QAction *a = w.Akce(QStringLiteral("aNoveOknoPerspektiva"));
    if (!a || !a->isEnabled()) {
        std::fprintf(stderr, "the perspective command is not there or not enabled\n");
        return v;
    }
    a->trigger();
    auto *f = dynamic_cast<TZobrazeniPerspForm *>(p.Okna().back());
    if (!f) {
        std::fprintf(stderr, "no perspective window opened\n");
        return v;
    }
    CekejNaCelySnimek(f, 0);
    v.Ms = t.nsecsElapsed() / 1e6;
    v.CpuMs = CpuMs() - cpu;
    if (!qEnvironmentVariableIsEmpty("HORTANA_BENCH_PNG")) v.Obraz = ZobrazeniPerspForm::Plocha(f)->grabFramebuffer();
    const int snimku = f->PocetSnimku();
    t.start();
    cpu = CpuMs();
    ZobrazeniPerspForm::Plocha(f)->Prekresli();
    CekejNaCelySnimek(f, snimku);
    v.DalsiMs = t.nsecsElapsed() / 1e6;
    v.DalsiCpuMs = CpuMs() - cpu;
    f->close();
    QCoreApplication::processEvents();
    return v;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int behu = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::vector<int> velikosti;
    for (int i = 2; i < argc; ++i) velikosti.push_back(atoi(argv[i]));
    if (velikosti.empty()) velikosti = {1000, 10000, 50000};
    const QString slozkaPng = qEnvironmentVariable("HORTANA_BENCH_PNG");
    if (!slozkaPng.isEmpty()) QDir().mkpath(slozkaPng);
    // The program as its start sets it up, on a copy of the sample data.
    const Benchmark::tProgramProLavici program;
    if (!program.Okno()) return 1;
    THlavniOkno &w = *program.Okno();

    std::vector<std::vector<tRadek>> tabulka;
    std::vector<int> skutecne;
    // The sample garden itself first (its textures and tree models come in once for all).
    std::vector<int> plany = {0};
    plany.insert(plany.end(), velikosti.begin(), velikosti.end());
    for (int n : plany) {
        const QString soubor = n == 0 ? program.Ukazka() : program.Slozka() + QStringLiteral("/Velky%1.prj").arg(n);
        int cest = 0;
        if (n > 0 && !VelkyPlan::PostavPlan(w, program.Ukazka(), soubor, n, cest)) return 1;
        std::vector<tRadek> r = {{"own eye: first frame", {}},
                                 {"own eye: first, crowns one by one", {}},
                                 {"own eye: first frame, all drawn", {}},
                                 {"own eye: baseline, next frame", {}},
                                 {"outside: first frame", {}},
                                 {"outside: first, crowns one by one", {}},
                                 {"outside: first frame, all drawn", {}},
                                 {"outside: baseline, next frame", {}}};
        // The same as CPU time.
        std::vector<tRadek> c = {{"own eye: first frame, CPU", {}},
                                 {"own eye: crowns one by one, CPU", {}},
                                 {"own eye: all drawn, CPU", {}},
                                 {"own eye: baseline next frame, CPU", {}},
                                 {"outside: first frame, CPU", {}},
                                 {"outside: crowns one by one, CPU", {}},
                                 {"outside: all drawn, CPU", {}},
                                 {"outside: baseline next frame, CPU", {}}};
        int prvku = 0;
        for (int beh = 0; beh < behu; ++beh) {
            const tOtevreniProjektu o = OtevriAPockejNaKresleni(w, soubor);
            if (!o.Plan) return 1;
            tProjekt *p = w.Projekt(w.PocetProjektu() - 1);
            prvku = p->VsechnyPrvky.Count();
            for (const bool zvenku : {false, true}) {
                if (zvenku) {
                    // A first look at the whole plan from outside it.
                    tObalka vse;
                    p->VsechnyPrvky.DejObalkuVsech(vse);
                    auto par = std::make_unique<tParPerspektivaObj>();
                    Pohled3D::NaZahradu(*par, vse);
                    p->LastPerspDataObj = std::move(par);
                }
                const size_t k = zvenku ? 4 : 0;
                // 0: as the program draws; 1: each crown on its own; 2: every plant drawn.
                for (const int zpusob : {0, 1, 2}) {
                    const bool vynechat = zpusob != 2;
                    w.NastavAktivniOkno(o.Plan);
                    D3::VynechatMimoZaber = vynechat;
                    D3::SlucovatMalaTelesa = zpusob == 0;
                    // The window's closing leaves its view as the next one's start.
                    std::unique_ptr<tParPerspektiva0Obj> pohled;
                    if (p->LastPerspDataObj) {
                        pohled = std::make_unique<tParPerspektivaObj>();
                        pohled->Assign(p->LastPerspDataObj.get());
                    }
                    const tPrvniSnimek s = PrvniSnimek(w, *p);
                    p->LastPerspDataObj = std::move(pohled);
                    r[k + size_t(zpusob)].hodnoty.push_back(s.Ms);
                    c[k + size_t(zpusob)].hodnoty.push_back(s.CpuMs);
                    if (zpusob == 0) {
                        r[k + 3].hodnoty.push_back(s.DalsiMs);
                        c[k + 3].hodnoty.push_back(s.DalsiCpuMs);
                    }
                    static const char *const kZpusoby[] = {"vynechane", "jednotlive", "vse"};
                    if (beh == 0 && !slozkaPng.isEmpty() && !s.Obraz.isNull())
                        s.Obraz.save(slozkaPng + QStringLiteral("/prvni_%1_%2_%3.png")
                                                     .arg(prvku)
                                                     .arg(zvenku ? "zvenku" : "vlastni")
                                                     .arg(kZpusoby[zpusob]));
                }
                D3::VynechatMimoZaber = true;
                D3::SlucovatMalaTelesa = true;
                if (n == 0) break;
            }
            w.NastavAktivniOkno(o.Plan);
            p->SetZmeneno(false);
            p->Zavri();
            w.ZavriNepotrebneProjekty();
            QCoreApplication::processEvents();
        }
        skutecne.push_back(prvku);
        r.insert(r.end(), c.begin(), c.end());
        tabulka.push_back(r);
        std::printf("%s of %d elements, median of %d runs [ms]\n", n == 0 ? "the sample garden" : "plan", prvku, behu);
        for (const tRadek &x : r) std::printf("  %-40s %10.1f\n", x.nazev, Median(x.hodnoty));
        std::fflush(stdout);
    }
    // The sample garden's column stays out of the growth.
    Benchmark::TiskniRust("[ms]", skutecne, tabulka, 1);
    return 0;
}
