// How long each command a designer uses on a large plan keeps the window from answering: the
// longest stretch in which the event loop turned no timer (a 5 ms timer ticks while the loop
// runs, also inside a dialog or a progress note that lets the windows repaint), and the time
// from the command's start until the program has answered everything it posted. The plan is
// the sample garden grown to n elements (bench/VelkyPlan.h, 50,000 by default) with an A3
// layout showing all of it. Dialogs are answered as a user who takes their defaults would:
// OK, the file name typed, Yes to a question.
// The baseline in the same run: a plain loop over the elements (what any whole-plan command
// does at least once), timed the same way.
// A small timing program; needs an X server:
//   BENCH_PREFIX="taskset -c 5" scripts/bench.sh odezva_prikazu [-- runs [sizes...]]
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "OtevreniProjektu.h"
#include "bench/ProgramProLavici.h"
#include "bench/SlozkaAMedian.h"
#include "bench/VelkyPlan.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "shell/ui/HlavniOkno.h"
#include "tests/common/Registrovano.h"

namespace {

using Benchmark::Median;

// The event loop's pulse: the longest gap between two turns since Znovu.
class tTepSmycky {
public:
    // The gap counter gets its starting point before the timer starts, so the first tick already
    // measures a real gap. fNaTik runs after Tik, so time spent in the hook counts towards the
    // next gap. Needs a live QApplication, as qApp is the connection's context.
    tTepSmycky() {
        fTik.setTimerType(Qt::PreciseTimer);
        fTik.setInterval(5);
        QObject::connect(&fTik, &QTimer::timeout, qApp, [this] {
            Tik();
            if (fNaTik) fNaTik();
        });
        fHodiny.start();
        fPosledni = fHodiny.nsecsElapsed();
        fTik.start();
    }
    // Drops the old maximum and moves the start of the current gap to now, so work done before a
    // command is not charged to it.
    void Znovu() {
        fPosledni = fHodiny.nsecsElapsed();
        fNejdelsi = 0;
    }
    // Closes the gap still open before reading the maximum. A command that blocks for 800 ms
    // without a single tick would otherwise leave no trace here.
    double NejdelsiMs() {
        Tik();
        return fNejdelsi / 1e6;
    }
    // Called on each tick when set. The timer outlives a single measurement, so a hook that
    // captures locals by reference must be cleared before they go out of scope.
    std::function<void()> fNaTik;

private:
    // Keeps the largest distance between two calls: ticks at 5, 10 and 310 ms give 300 ms. An idle
    // loop still shows about 5 ms, the timer's own interval.
    void Tik() {
        const qint64 t = fHodiny.nsecsElapsed();
        fNejdelsi = std::max(fNejdelsi, t - fPosledni);
        fPosledni = t;
    }
    QTimer fTik;
    QElapsedTimer fHodiny;
    qint64 fPosledni = 0, fNejdelsi = 0;
};

// The sample garden grown to n elements with an A3 layout over all of it, saved as soubor.
bool PostavPlanSRozvrzenim(THlavniOkno &w, const QString &vzorek, const QString &soubor, int n) {
    w.FileOpen0(vzorek, false);
    // The project just opened is taken as the last in the window's list.
    tProjekt *p = w.Projekt(w.PocetProjektu() - 1);
    if (!p || VelkyPlan::Rozsir(*p, n).empty()) return false;
    double x1, y1, x2, y2;
    VelkyPlan::Rozsah(*p, x1, y1, x2, y2);
    auto *ramec = VelkyPlan::PridejPrvek(*p, new tRamec(p));
    // A margin of 10 on each side, with Y as the top edge because the plan's Y grows upwards.
    // Elements spanning 0 to 100 by 0 to 60 give X = -10, Y = 70, width 120 and height 80.
    ramec->X = x1 - 10;
    ramec->Y = y2 + 10;
    ramec->Sirka = x2 - x1 + 20;
    ramec->Vyska = y2 - y1 + 20;
    ramec->Nazev = QStringLiteral("Celý plán");
    auto *rt = new tRozvrzeniTisku(p);
    rt->Nazev = QStringLiteral("Celý plán A3");
    rt->Sirka = Currency::ZCelych(420);
    rt->Vyska = Currency::ZCelych(297);
    // The number is asked from the list the layout is about to join, before it is added; the print
    // area below does the same with rt->Prvky.
    rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
    p->Rozvrzeni.Add(rt);
    auto *o = new tOblastTiskuVTisku(p);
    o->TypMeritka = tmAutomatickyMaximalni;
    // 400 x 277 on a 420 x 297 sheet leaves 10 mm on each side. X = -200 and Y = 138.5 centre the
    // area on the origin.
    o->SirkaMm = 400;
    o->VyskaMm = 277;
    o->X = -o->SirkaMm / 2;
    o->Y = o->VyskaMm / 2;
    // The area refers to the frame by its number, so this is read after PridejPrvek has taken the
    // frame in.
    o->CisloRamce = ramec->IdPrvku();
    o->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
    rt->Prvky.Add(o);
    return VelkyPlan::UlozAZavri(w, *p, soubor);
}

// One command's row: each run adds one value to both vectors, in milliseconds, and the dialogs
// answered in all the runs collect in one list.
struct tVysledek {
    std::vector<double> celkem, nejdelsi;
    QStringList dialogy;
};

// Answers a modal dialog as a user who takes its defaults; the file dialogs get soubor.
void Odpovez(QWidget *d, const QString &soubor, const QList<QPair<QString, QString>> &pole, QStringList &zaznam) {
    // Fields are looked up by object name and skipped when the dialog has none such. Selecting
    // first makes the typed text replace the old, and real key clicks raise the same signals as a
    // user's typing.
    for (const auto &[jmeno, text] : pole)
        if (auto *e = d->findChild<QLineEdit *>(jmeno)) {
            e->selectAll();
            QTest::keyClicks(e, text);
        }
    // Logged before the answer, because answering may close or destroy the dialog.
    zaznam << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(d->metaObject()->className()), d->windowTitle());
    if (auto *fd = qobject_cast<QFileDialog *>(d)) {
        // An existing file is removed first so that accepting raises no question about overwriting
        // it.
        QFile::remove(soubor);
        if (auto *e = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) e->setText(soubor);
        else fd->selectFile(soubor);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast; the call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(fd)->accept();
        return;
    }
    if (auto *mb = qobject_cast<QMessageBox *>(d)) {
        zaznam.back() += QStringLiteral(": ") + mb->text().left(120);
        // Yes comes first, then the default button, then the first one present, so a plain notice
        // with just OK is answered too.
        QAbstractButton *b = mb->button(QMessageBox::Yes);
        if (!b) b = mb->defaultButton();
        if (!b && !mb->buttons().isEmpty()) b = mb->buttons().front();
        if (b) QTest::mouseClick(b, Qt::LeftButton);
        return;
    }
    // What the program opens after an export stays closed.
    if (auto *c = d->findChild<QCheckBox *>(QStringLiteral("ePoExportuOtevrit")); c && c->isChecked()) c->setChecked(false);
    // The order matters: the confirming names come before the closing ones, so a dialog that has
    // both is confirmed rather than closed. Hidden or disabled buttons are passed over.
    for (const char *n : {"btnOk", "btnOK", "btnExport", "bOk", "btnZavrit", "bZavrit"})
        if (auto *ok = d->findChild<QPushButton *>(QString::fromLatin1(n)); ok && ok->isVisible() && ok->isEnabled()) {
            QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
    // The export dialog's button has no name of its own: its default one.
    if (QString::fromLatin1(d->metaObject()->className()) == QStringLiteral("TExportPdfForm"))
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->isDefault() && b->isVisible() && b->isEnabled()) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
    if (auto *dlg = qobject_cast<QDialog *>(d)) {
        // A preview: painted once as shown, then closed.
        dlg->repaint();
        dlg->reject();
        return;
    }
    d->close();
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // At least one run: a missing, zero or non-numeric argument ends as 1.
    const int behu = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    std::vector<int> velikosti;
    for (int i = 2; i < argc; ++i) velikosti.push_back(atoi(argv[i]));
    if (velikosti.empty()) velikosti = {50000};
    const Benchmark::tProgramProLavici program;
    if (!program.Okno()) return 1;
    THlavniOkno &w = *program.Okno();
    // The report windows (the element list, the flowering overview), as the program's start
    // registers them.
    const tRegistrovano<tKrokRegistrace::NahledySestav> nahledy;
    tTepSmycky tep;

    for (int n : velikosti) {
        const QString soubor = program.Slozka() + QStringLiteral("/Velky%1.prj").arg(n);
        if (!PostavPlanSRozvrzenim(w, program.Ukazka(), soubor, n)) return 1;
        std::vector<std::pair<QString, tVysledek>> tabulka;
        // Finds the row by name or appends it, so the table keeps the order of first measurement
        // and later runs join their row. Two commands with the same name would be merged, hence
        // names such as "select all again". The reference holds until the next row is added.
        const auto vysledek = [&tabulka](const QString &nazev) -> tVysledek & {
            for (auto &r : tabulka)
                if (r.first == nazev) return r.second;
            tabulka.push_back({nazev, {}});
            return tabulka.back().second;
        };
        for (int beh = 0; beh < behu; ++beh) {
            // Both are captured by reference in the lambdas below; the "open" command sets them
            // and closing the project clears them.
            tProjekt *p = nullptr;
            TZobrazeniForm *plan = nullptr;
            const QString jinam = program.Slozka() + QStringLiteral("/Jinam%1.prj").arg(n);
            const QString sesit = program.Slozka() + QStringLiteral("/Sesit%1.xlsx").arg(n);
            const QString pdf = program.Slozka() + QStringLiteral("/Plan%1.pdf").arg(n);
            bool nechatOkna = false;
            // ODEZVA_JEN=<part of a name>: only those commands (and the opening, select all and copy).
            const QString jen = qEnvironmentVariable("ODEZVA_JEN");
            // Runs start from the event loop, answers the dialogs that come, waits until hotovo
            // and the loop has answered everything posted; then closes what the command opened
            // besides the plan.
            const auto zmer = [&](const QString &nazev, const std::function<void()> &start,
                                  const std::function<bool()> &hotovo = {}, const QString &cil = QString(),
                                  const QList<QPair<QString, QString>> &pole = {},
                                  const std::function<bool(QWidget *, int)> &vlastni = {}) {
                // The opening always passes the filter because it sets p and plan, which the other
                // commands use. A skipped command isn't executed at all, so the later ones meet
                // the plan without its effect.
                if (!jen.isEmpty() && !nazev.contains(QStringLiteral("open")) && !nazev.startsWith(QStringLiteral("select all")) &&
                    !nazev.startsWith(QStringLiteral("copy")) && !nazev.contains(jen))
                    return;
                tVysledek &r = vysledek(nazev);
                // What was visible before the command, so that the cleanup closes just what it
                // added.
                QSet<QWidget *> predtim;
                for (QWidget *x : QApplication::topLevelWidgets())
                    if (x->isVisible()) predtim.insert(x);
                std::vector<IFormularOkna *> oknaPredtim = p ? p->Okna() : std::vector<IFormularOkna *>{};
                // Each dialog answered as it becomes the active one, again when a dialog it
                // opened has closed.
                QHash<QWidget *, int> odpovedi;
                QPointer<QWidget> posledni;
                // Runs on every tick and acts when the active dialog changes. A list that opens a
                // preview is seen three times: list (0), preview (0), list again (1) once the
                // preview has closed. That count is what vlastni receives.
                tep.fNaTik = [&] {
                    QWidget *d = QApplication::activeModalWidget();
                    if (!d || !d->isVisible() || d == posledni) return;
                    posledni = d;
                    const int kolikrat = odpovedi[d]++;
                    QPointer<QWidget> dd(d);
                    // Posted instead of called here, because an answer may open another dialog
                    // with its own event loop, and Qt doesn't fire a timer again while its handler
                    // is still running: the pulse would stop. With d as the context the shot is
                    // dropped if the dialog goes first.
                    QTimer::singleShot(0, d, [dd, cil, pole, &r, vlastni, kolikrat] {
                        if (!dd) return;
                        // The command's own handler is asked first; false passes the dialog on to
                        // the default answer.
                        if (vlastni && vlastni(dd, kolikrat)) {
                            r.dialogy << QStringLiteral("%1 \"%2\" (%3)")
                                             .arg(QString::fromLatin1(dd->metaObject()->className()), dd->windowTitle())
                                             .arg(kolikrat + 1);
                            return;
                        }
                        Odpovez(dd, cil, pole, r.dialogy);
                    });
                };
                // The main window active, as the user's next key or click finds it.
                w.activateWindow();
                // Limited to 200 passes, so a window manager that never activates the window can't
                // hang the program.
                for (int i = 0; i < 200 && QApplication::activeWindow() != &w; ++i)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                if (qEnvironmentVariableIsSet("ODEZVA_LADIT"))
                    std::printf("    [active %s, focus %s, plan active %d, %d elements, %d selected]\n",
                                QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "-",
                                QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "-",
                                plan && w.AktivniOkno() == static_cast<IFormularOkna *>(plan), p ? p->VsechnyPrvky.Count() : 0,
                                p ? p->Vyber.Count() : 0);
                bool spusteno = false;
                QElapsedTimer t;
                // Reset right before the clock starts, so the wait for activation enters neither
                // figure.
                tep.Znovu();
                t.start();
                // A command with a modal dialog returns once the dialog has closed, so spusteno
                // turns true after that. The loop below can't end sooner, which keeps the locals
                // captured by reference alive.
                QTimer::singleShot(0, qApp, [&] {
                    start();
                    spusteno = true;
                });
                // Waits for the command to return, then for hotovo, then for the last dialog to
                // close. hotovo isn't asked before the command has returned, so it never compares
                // with an old paint count. Waiting for events still rechecks about every 5 ms,
                // since the pulse timer wakes the loop.
                while (!spusteno || (hotovo && !hotovo()) || QApplication::activeModalWidget())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                Benchmark::Odpoved(t);
                r.celkem.push_back(t.nsecsElapsed() / 1e6);
                r.nejdelsi.push_back(tep.NejdelsiMs());
                // The hook refers to locals of this call while the timer goes on ticking.
                tep.fNaTik = nullptr;
                std::printf("  %-40s %9.0f ms, longest unanswered %7.0f ms\n", qPrintable(nazev), r.celkem.back(),
                            r.nejdelsi.back());
                std::fflush(stdout);
                // What the command opened, closed unmeasured.
                if (p && !nechatOkna)
                    for (IFormularOkna *o : std::vector<IFormularOkna *>(p->Okna()))
                        if (o != static_cast<IFormularOkna *>(plan) &&
                            std::find(oknaPredtim.begin(), oknaPredtim.end(), o) == oknaPredtim.end())
                            if (auto *ow = dynamic_cast<QWidget *>(o)) {
                                // Closes the surrounding frame where there is one, so no empty
                                // subwindow stays behind.
                                QWidget *ram = ow->parentWidget() ? ow->parentWidget() : ow;
                                ram->close();
                            }
                for (QWidget *x : QApplication::topLevelWidgets())
                    if (x->isVisible() && !predtim.contains(x) && x != &w) x->close();
                QCoreApplication::processEvents();
                if (plan) {
                    // The next command's keys go to the plan, so the focus returns there before it
                    // is measured.
                    if (auto *ram = qobject_cast<QMdiSubWindow *>(plan->parentWidget())) ram->setFocus();
                    plan->PaintBox()->setFocus();
                }
                QCoreApplication::processEvents();
            };
            // Takes the count by reference and reads it at each check, so it sees the value
            // klavesa stored when the key was sent. If 7 paints were counted then, it waits for
            // the eighth, and for fewer interruptions than paints.
            const auto prekresleno = [&](int &pred) {
                return [&plan, &pred] {
                    return plan && plan->PocetKresleni() > pred && plan->PocetPreruseni() < plan->PocetKresleni();
                };
            };
            int kresleni = 0;
            const auto klavesa = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
                return [&, k, m] {
                    // Stored before the key goes out: keyClick delivers it at once, and a paint
                    // made during the handling must count as new.
                    kresleni = plan ? plan->PocetKresleni() : 0;
                    QTest::keyClick(plan->PaintBox(), k, m);
                };
            };
            // The action is looked up when the command runs, not when this is built, so it is
            // judged enabled or not in the state the earlier commands left.
            const auto akce = [&](const char *a) {
                return [&w, a] {
                    QAction *x = w.Akce(QString::fromLatin1(a));
                    if (!x || !x->isEnabled()) std::fprintf(stderr, "action %s is not there or not enabled\n", a);
                    else x->trigger();
                };
            };
            // hotovo also fills in p and plan, again on each check, until the newest project's
            // first window is a plan window that has been painted.
            zmer(QStringLiteral("open"), [&] { w.FileOpen0(soubor, false); }, [&] {
                p = w.PocetProjektu() ? w.Projekt(w.PocetProjektu() - 1) : nullptr;
                plan = p && !p->Okna().empty() ? dynamic_cast<TZobrazeniForm *>(p->Okna().front()) : nullptr;
                return plan && plan->PocetKresleni() > 0 && plan->PocetPreruseni() < plan->PocetKresleni();
            });
            if (!plan) return 1;
            plan->PaintBox()->setFocus();
            const int prvku = p->VsechnyPrvky.Count();
            // Each element is moved by 5 and put back at its saved position, so the plan stays as
            // it was for the commands below. The sum of absolute areas can't be negative; testing
            // and printing it keeps the loop from being optimised away.
            zmer(QStringLiteral("baseline: a loop over the elements"), [&] {
                double plocha = 0;
                for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
                    tObjektHT *e = p->VsechnyPrvky.GetItem(i);
                    plocha += std::fabs(e->SpocitejPlochu());
                    const double x = e->GetX(), y = e->GetY();
                    e->Move(x + 5, y);
                    e->Move(x, y);
                }
                if (plocha < 0) std::printf("%f", plocha);
            });
            zmer(QStringLiteral("zoom to the window (F5)"), klavesa(Qt::Key_F5), prekresleno(kresleni));
            zmer(QStringLiteral("zoom in (Home)"), klavesa(Qt::Key_Home), prekresleno(kresleni));
            zmer(QStringLiteral("zoom out (End)"), klavesa(Qt::Key_End), prekresleno(kresleni));
            zmer(QStringLiteral("pan (Left)"), klavesa(Qt::Key_Left), prekresleno(kresleni));
            // From here on the order matters: copy, move and turn work on this selection, each
            // undo takes back the command before it, and the paste needs the earlier copy. Moving
            // a line changes what its neighbours measure.
            zmer(QStringLiteral("select all (Ctrl+Shift+A)"), klavesa(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier));
            zmer(QStringLiteral("copy (Ctrl+C)"), klavesa(Qt::Key_C, Qt::ControlModifier));
            // With an empty hotovo the command counts as done when it has returned and no dialog
            // is left. The pair types 5 into the field ePosunX before OK.
            zmer(QStringLiteral("move all (Posun prvků)"), akce("aPosunPrvku"), {}, {},
                 {{QStringLiteral("ePosunX"), QStringLiteral("5")}});
            zmer(QStringLiteral("undo (Ctrl+Z)"), klavesa(Qt::Key_Z, Qt::ControlModifier));
            zmer(QStringLiteral("redo (Alt+Backspace)"), klavesa(Qt::Key_Backspace, Qt::AltModifier));
            zmer(QStringLiteral("turn all (Otočení prvků)"), akce("aOtoceniPrvku"), {}, {},
                 {{QStringLiteral("eUhel"), QStringLiteral("10")}});
            zmer(QStringLiteral("undo of the turn"), klavesa(Qt::Key_Z, Qt::ControlModifier));
            // Cleared and made again below, so the delete starts from a fresh selection of
            // everything.
            zmer(QStringLiteral("deselect (Esc)"), klavesa(Qt::Key_Escape));
            zmer(QStringLiteral("select all again"), klavesa(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier));
            zmer(QStringLiteral("delete (Del)"), klavesa(Qt::Key_Delete));
            zmer(QStringLiteral("undo of the delete"), klavesa(Qt::Key_Z, Qt::ControlModifier));
            zmer(QStringLiteral("paste (Ctrl+V)"), klavesa(Qt::Key_V, Qt::ControlModifier));
            zmer(QStringLiteral("Esc after the paste"), klavesa(Qt::Key_Escape));
            zmer(QStringLiteral("undo of the paste"), klavesa(Qt::Key_Z, Qt::ControlModifier));
            zmer(QStringLiteral("save (Ctrl+S)"), klavesa(Qt::Key_S, Qt::ControlModifier));
            // jinam is the name given to the file dialog, so this copy goes to a different path
            // from the one the plan was opened from.
            zmer(QStringLiteral("save as (F12)"), akce("aUlozitJako"), {}, jinam);
            zmer(QStringLiteral("element list"), akce("aSeznamVsechPrvku"));
            // Handles the plant list itself; the file dialog it opens isn't matched by the title,
            // so it falls to the default answer with sesit as its name.
            zmer(QStringLiteral("plant list, its workbook export"), akce("aSeznamRostlin"), {}, sesit, {},
                 [](QWidget *d, int kolikrat) {
                     if (d->windowTitle() != QStringLiteral("Seznam rostlin použitých v projektu")) return false;
                     // The list is active again after the export's dialog has closed, so it is
                     // simply left.
                     if (kolikrat > 0) {
                         static_cast<QDialog *>(d)->reject();
                         return true;
                     }
                     for (QAction *a : d->findChildren<QAction *>())
                         if (a->text() == QStringLiteral("&Excel...")) {
                             // trigger() returns after the export with its nested dialogs, by
                             // which time the list may have been closed and deleted; the guarded
                             // pointer tells.
                             QPointer<QWidget> dd(d);
                             a->trigger();
                             if (dd) static_cast<QDialog *>(dd.data())->reject();
                             return true;
                         }
                     return false;
                 });
            zmer(QStringLiteral("plant list as text"), akce("aSeznamRostlinTxt"), {}, sesit);
            zmer(QStringLiteral("flowering overview"), akce("aPrehledKveteni"), {}, sesit);
            zmer(QStringLiteral("project information"), akce("aInfoProjektu"));
            zmer(QStringLiteral("find text"), akce("aNajitText"), {}, {}, {{QStringLiteral("eText"), QStringLiteral("Text")}});
            zmer(QStringLiteral("layers dialog"), akce("aVrstvy"));
            zmer(QStringLiteral("protection zones check"), akce("aOchrannaPasmaZkontrolovat"));
            // In the list of print layouts: a key on the first, Esc once back in the list.
            const auto vSeznamuRozvrzeni = [](Qt::Key k) {
                return [k](QWidget *d, int kolikrat) {
                    if (QString::fromLatin1(d->metaObject()->className()) != QStringLiteral("TRozvrzeniForm")) return false;
                    QTest::keyClick(d, kolikrat == 0 ? k : Qt::Key_Escape);
                    return true;
                };
            };
            zmer(QStringLiteral("print preview of the A3 layout (F8)"), akce("aRTPrace"), {}, {}, {},
                 vSeznamuRozvrzeni(Qt::Key_F8));
            zmer(QStringLiteral("PDF export of the A3 layout (F2)"), akce("aRTPrace"), {}, pdf, {},
                 vSeznamuRozvrzeni(Qt::Key_F2));
            zmer(QStringLiteral("terrain window (F7)"), akce("aTeren"));
            zmer(QStringLiteral("perspective window"), akce("aNoveOknoPerspektiva"));
            zmer(QStringLiteral("axonometric window"), akce("aNoveOknoAxonometrie"));
            zmer(QStringLiteral("close the project"), [&] {
                // Marked unchanged first, so that closing has no changes to ask about.
                p->SetZmeneno(false);
                p->Zavri();
                w.ZavriNepotrebneProjekty();
                // Cleared inside the command, because zmer's cleanup runs right after it and would
                // otherwise use the closed project and its window.
                p = nullptr;
                plan = nullptr;
            });
            (void)prvku;
        }
        std::printf("\nplan of %d elements, median of %d runs      total [ms]  longest unanswered [ms]\n", n, behu);
        // Medians over the runs of this size. The dialogs aren't merged, so one answered in each
        // of three runs is listed three times.
        for (const auto &[nazev, r] : tabulka) {
            std::printf("  %-40s %9.0f %9.0f\n", qPrintable(nazev), Median(r.celkem), Median(r.nejdelsi));
            for (const QString &d : r.dialogy) std::printf("      %s\n", qPrintable(d));
        }
    }
    return 0;
}
