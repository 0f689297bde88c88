// Commands that act on the whole of a large plan, timed in the main window as the user starts
// them, for plans of 1,000, 10,000 and 50,000 elements, each against a plain loop over the same
// elements in the same run:
//  - select all (Ctrl+Shift+A), deselect all (Esc in the plan), select by kind (the paths,
//    through the kind dialog), the status bar brought up to date with everything selected;
//  - moving everything by 5 m ("Posun prvků…"), turning everything by 10° ("Otočení prvků…"),
//    deleting everything (Del), each followed by its undo (Ctrl+Z).
// The plans are built from the sample garden (bench/VelkyPlan.h). Each command is timed from
// its start (the OK of its dialog where it has one) until the event loop has answered
// everything it posted.
// The baseline does per element what any of these must do at least once: a membership test
// in a hash set, the exact area the status bar adds up, and a move there and back.
// A small timing program (median of the runs); needs an X server:
//   scripts/bench.sh velky_projekt [-- runs [sizes...]]
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <unordered_set>
#include <vector>

#include "CestyBuildu.h"
#include "OtevreniProjektu.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/VolnyText.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/DialogyProjektu.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/Start.h"
#include "tests/common/Registrovano.h"
#include "bench/SlozkaAMedian.h"
#include "bench/ProgramProLavici.h"
#include "bench/VelkyPlan.h"

namespace {

using Benchmark::Odpoved;
using Benchmark::OdpovezDialogu;
using Benchmark::Median;
using Benchmark::tRadek;
using VelkyPlan::PostavPlan;

void Napis(QWidget *d, const char *pole, const QString &text) {
    auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(pole));
    if (!e) {
        std::fprintf(stderr, "%s: no field %s\n", qPrintable(d->windowTitle()), pole);
        return;
    }
    e->selectAll();
    QTest::keyClicks(e, text);
}

void Potvrd(QWidget *d, QElapsedTimer &t) {
    auto *ok = d->findChild<QPushButton *>(QStringLiteral("btnOk"));
    if (!ok || !ok->isEnabled())
        std::fprintf(stderr, "%s: no OK to press\n", qPrintable(d->windowTitle()));
    t.start();
    if (ok) QTest::mouseClick(ok, Qt::LeftButton);
}


double Zakladni(tProjekt &p) {
    QElapsedTimer t;
    t.start();
    std::unordered_set<const tObjektHT *> vybrane;
    double plocha = 0;
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) {
        tObjektHT *e = p.VsechnyPrvky.GetItem(i);
        if (!vybrane.insert(e).second) continue;
        if (const auto *l = dynamic_cast<const tLomenice *>(e); l && !l->ObepinaPlochu()) continue;
        plocha += std::fabs(e->SpocitejPlochu());
        const double x = e->GetX(), y = e->GetY();
        e->Move(x + 5, y);
        e->Move(x, y);
    }
    const double ms = t.nsecsElapsed() / 1e6;
    if (plocha < 0) std::printf("%f", plocha);
    return ms;
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int behu = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::vector<int> velikosti;
    for (int i = 2; i < argc; ++i) velikosti.push_back(atoi(argv[i]));
    if (velikosti.empty()) velikosti = {1000, 10000, 50000};
    // The program as its start sets it up, on a copy of the sample data.
    const Benchmark::tProgramProLavici program;
    if (!program.Okno()) return 1;
    THlavniOkno &w = *program.Okno();
    const auto akce = [&w](const char *n) {
        QAction *a = w.Akce(QString::fromLatin1(n));
        if (!a || !a->isEnabled()) std::fprintf(stderr, "action %s is not there or not enabled\n", n);
        else a->trigger();
    };
    std::printf("%-34s %8s %8s %8s\n", "operation [ms]", "", "", "");
    std::vector<std::vector<tRadek>> tabulka;
    std::vector<int> skutecne;
    for (int n : velikosti) {
        const QString soubor = program.Slozka() + QStringLiteral("/Velky%1.prj").arg(n);
        int cest = 0;
        if (!PostavPlan(w, program.Ukazka(), soubor, n, cest)) return 1;
        std::vector<tRadek> r = {{"select all (Ctrl+Shift+A)", {}},   {"status bar, all selected", {}},
                                 {"deselect all (Esc)", {}},          {"select by kind (paths)", {}},
                                 {"move all 5 m", {}},                {"undo of the move", {}},
                                 {"turn all 10 degrees", {}},         {"undo of the turn", {}},
                                 {"delete all", {}},                  {"undo of the delete", {}},
                                 {"baseline: plain loop", {}}};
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
            const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
            QElapsedTimer t;
            int i = 0;
            t.start();
            klavesa(Qt::Key_A, ctrlShift);
            r[i++].hodnoty.push_back(Odpoved(t));
            if (p->Vyber.Count() < prvku / 2) std::fprintf(stderr, "select all selected %d\n", p->Vyber.Count());
            t.start();
            w.ObnovStatus();
            r[i++].hodnoty.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            klavesa(Qt::Key_Escape);
            r[i++].hodnoty.push_back(Odpoved(t));
            if (p->Vyber.Count() != 0) std::fprintf(stderr, "Esc left %d selected\n", p->Vyber.Count());
            OdpovezDialogu([&t](QWidget *d) {
                auto *s = d->findChild<QListWidget *>(QStringLiteral("eSeznam"));
                if (s) s->clearSelection();
                for (int k = 0; s && k < s->count(); ++k)
                    if (s->item(k)->text().startsWith(ElementTypeName(kpCesta) + " (")) s->item(k)->setSelected(true);
                Potvrd(d, t);
            });
            akce("aVybratPodleKategorie");
            r[i++].hodnoty.push_back(Odpoved(t));
            if (p->Vyber.Count() < cest) std::fprintf(stderr, "by kind: %d of %d paths\n", p->Vyber.Count(), cest);
            klavesa(Qt::Key_Escape);
            klavesa(Qt::Key_A, ctrlShift);
            Odpoved(t);
            // A path to see the commands act on, found by its id each time: undo brings back copies.
            int32_t idCesty = 0;
            for (int k = p->VsechnyPrvky.Count() - 1; k >= 0 && !idCesty; --k)
                if (p->VsechnyPrvky[k]->WhoAmI(nullptr, p) == kpCesta) idCesty = p->VsechnyPrvky[k]->IdPrvku();
            const auto xCesty = [&] {
                const tObjektHT *c = p->VsechnyPrvky.NajdiPrvek(idCesty);
                return c ? c->GetX() : std::nan("");
            };
            const double x0 = xCesty();
            const auto jeX = [&](double x, const char *kde) {
                if (!(std::fabs(xCesty() - x) < 1e-6))
                    std::fprintf(stderr, "%s: the path stands at %.3f, not %.3f\n", kde, xCesty(), x);
            };
            OdpovezDialogu([&t](QWidget *d) {
                Napis(d, "ePosunX", QStringLiteral("5"));
                Potvrd(d, t);
            });
            if (w.AktivniOkno() != static_cast<IFormularOkna *>(o.Plan) || p->Vyber.Count() < prvku / 2)
                std::fprintf(stderr, "before the move: %d selected, the plan %s the active window\n", p->Vyber.Count(),
                             w.AktivniOkno() == static_cast<IFormularOkna *>(o.Plan) ? "is" : "is not");
            akce("aPosunPrvku");
            r[i++].hodnoty.push_back(Odpoved(t));
            jeX(x0 + 5, "move");
            t.start();
            klavesa(Qt::Key_Z, Qt::ControlModifier);
            r[i++].hodnoty.push_back(Odpoved(t));
            jeX(x0, "undo of the move");
            const auto vybratVse = [&] {
                if (p->Vyber.Count() >= prvku / 2) return;
                klavesa(Qt::Key_Escape);
                klavesa(Qt::Key_A, ctrlShift);
                QElapsedTimer u;
                u.start();
                Odpoved(u);
            };
            vybratVse();
            OdpovezDialogu([&t](QWidget *d) {
                Napis(d, "eUhel", QStringLiteral("10"));
                Potvrd(d, t);
            });
            akce("aOtoceniPrvku");
            r[i++].hodnoty.push_back(Odpoved(t));
            if (std::fabs(xCesty() - x0) < 1e-6) std::fprintf(stderr, "the turn left the path\n");
            t.start();
            klavesa(Qt::Key_Z, Qt::ControlModifier);
            r[i++].hodnoty.push_back(Odpoved(t));
            jeX(x0, "undo of the turn");
            vybratVse();
            t.start();
            klavesa(Qt::Key_Delete);
            r[i++].hodnoty.push_back(Odpoved(t));
            if (p->VsechnyPrvky.Count() > prvku / 10) std::fprintf(stderr, "Del left %d elements\n", p->VsechnyPrvky.Count());
            t.start();
            klavesa(Qt::Key_Z, Qt::ControlModifier);
            r[i++].hodnoty.push_back(Odpoved(t));
            if (p->VsechnyPrvky.Count() != prvku) std::fprintf(stderr, "undo brought back %d\n", p->VsechnyPrvky.Count());
            r[i++].hodnoty.push_back(Zakladni(*p));
            p->SetZmeneno(false);
            p->Zavri();
            w.ZavriNepotrebneProjekty();
            Odpoved(t);
        }
        skutecne.push_back(prvku);
        tabulka.push_back(r);
        std::printf("plan of %d elements (%d paths joined at both ends), median of %d runs\n", prvku, cest, behu);
        for (const tRadek &x : r) std::printf("  %-34s %10.1f\n", x.nazev, Median(x.hodnoty));
        std::fflush(stdout);
    }
    Benchmark::TiskniRust("operation [ms]", skutecne, tabulka);
    return 0;
}
