// The real program (its own main, built in as HortanaMain) with a user at the keyboard and
// mouse: once the main window made by the real start-up sequence is fully started, a scenario
// chosen by HORTANA_E2E drives it through QTest events on its real widgets only.
//   kresli   new project, working layer, a path, a paved area and a flower bed drawn vertex
//            by vertex, one element dragged, undo, redo, saved as HORTANA_E2E_SOUBOR through
//            the save dialog, the program closed
//   kontrola the project opened from the command line is written out, the program closed
//   poskozeny a damaged project opened from the menu
//   schranka  garbage of the program's own clipboard type pasted into the plan
// The element-list streams and a log of every window the program showed go to the folder
// HORTANA_E2E_VYSTUP; the exit code is the program's, and a failed step kills the run after
// printing "FAIL: ...".
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QCompleter>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <functional>

#include "core/Stream.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/SchrankaPrvku.h"
#include "shell/ui/HlavniOkno.h"

int HortanaMain(int argc, char **argv);

namespace {

QString Vystup(const QString &soubor) { return qEnvironmentVariable("HORTANA_E2E_VYSTUP") + QLatin1Char('/') + soubor; }

void Zaznam(const QString &radek) {
    QFile f(Vystup(QStringLiteral("dialogy.log")));
    if (f.open(QIODevice::Append)) f.write((radek + QLatin1Char('\n')).toUtf8());
}

[[noreturn]] void Selhani(const QString &proc) {
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(proc));
    std::fflush(stderr);
    ::kill(::getpid(), SIGKILL);
    std::_Exit(1);
}
#define OVER(podminka, zprava) \
    do {                       \
        if (!(podminka)) Selhani(zprava); \
    } while (0)

THlavniOkno *Okno() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<THlavniOkno *>(w)) return h;
    return nullptr;
}

// What a user answers in the program's modal windows: a file dialog gets the file name
// typed in; every other window (a question, a warning, an element's property dialog) is
// logged and answered with Enter, its default button.
QString gJmenoProUlozeni;
void ObsluhujDialogy() {
    auto *t = new QTimer(qApp);
    QObject::connect(t, &QTimer::timeout, [] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m) return;
        if (auto *fd = qobject_cast<QFileDialog *>(m)) {
            auto *jmeno = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!jmeno) Selhani(QStringLiteral("the file dialog has no name field"));
            if (!m->property("e2e").toBool()) {
                m->setProperty("e2e", true);
                Zaznam(QStringLiteral("soubor: ") + fd->windowTitle());
                jmeno->selectAll();
                QTest::keyClicks(jmeno, gJmenoProUlozeni);
                return;
            }
            // Typing a path drops the name completer's list down, which takes an Enter and
            // swallows a click elsewhere: the accept button is clicked at every look until the
            // dialog goes, as a user clicks again.
            // A list still dropped down takes the click; a user closes it first (Escape).
            if (QCompleter *c = jmeno->completer(); c && c->popup() && c->popup()->isVisible()) {
                c->popup()->hide();
                return;
            }
            auto *tlacitka = fd->findChild<QDialogButtonBox *>();
            QPushButton *ok = nullptr;
            if (tlacitka)
                for (QAbstractButton *b : tlacitka->buttons())
                    if (tlacitka->buttonRole(b) == QDialogButtonBox::AcceptRole) ok = qobject_cast<QPushButton *>(b);
            if (!ok) Selhani(QStringLiteral("the file dialog has no accept button"));
            QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
        if (m->property("e2e").toBool()) return;
        m->setProperty("e2e", true);
        QString text = m->windowTitle();
        if (auto *mb = qobject_cast<QMessageBox *>(m)) text += QStringLiteral(" | ") + mb->text();
        Zaznam(QStringLiteral("okno: ") + text);
        QTest::keyClick(m, Qt::Key_Return);
    });
    t->start(50);
}

TZobrazeniForm *Plan(THlavniOkno &w) {
    tProjekt *p = w.AktivniProjekt();
    OVER(p && !p->Okna().empty(), QStringLiteral("no active project with a plan window"));
    auto *f = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    OVER(f, QStringLiteral("the active window is no plan window"));
    return f;
}

QByteArray Seznam(const tProjekt &p) {
    TMemoryStream m;
    p.VsechnyPrvky.Put(m);
    return QByteArray(m.Memory(), int(m.Size()));
}

// A click on the tool button that shows the action, as a user clicks its icon.
void KlikniNaIkonu(THlavniOkno &w, const char *akce) {
    QAction *a = w.Akce(QString::fromLatin1(akce));
    OVER(a, QStringLiteral("no action ") + QString::fromLatin1(akce));
    OVER(a->isEnabled(), QStringLiteral("the action is disabled: ") + QString::fromLatin1(akce));
    for (QObject *o : a->associatedObjects())
        if (auto *b = qobject_cast<QToolButton *>(o); b && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            QTest::qWait(50);
            return;
        }
    Selhani(QStringLiteral("no visible tool button for ") + QString::fromLatin1(akce));
}

// A menu item reached from the tool button that drops its menu down.
void VyberZNabidky(THlavniOkno &w, const char *akce, const QString &polozka) {
    QTimer::singleShot(200, [&w, polozka] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!m) Selhani(QStringLiteral("no menu dropped down"));
        for (QAction *a : m->actions())
            if (a->text().remove(QLatin1Char('&')) == polozka) {
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                return;
            }
        Selhani(QStringLiteral("no menu item ") + polozka);
    });
    KlikniNaIkonu(w, akce);
    QTest::qWait(300);
}

QPoint Pixel(TZobrazeniForm &f, double x, double y) {
    double px, py;
    f.Platno().TransMonXyDouble(x, y, px, py);
    return QPoint(int(std::lround(px)), int(std::lround(py)));
}

void Zapis(const QString &soubor, const QByteArray &data) {
    QFile f(Vystup(soubor));
    OVER(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size(), QStringLiteral("cannot write ") + soubor);
}

// Vertices clicked one by one, in plan metres from the lower left corner of the element's
// outline as inserted (well away from its vertices and edges, so each click adds a vertex).
void Vrcholy(TZobrazeniForm &f, tObjektHT *e, std::initializer_list<std::pair<double, double>> body) {
    double x0 = 1e300, y0 = 1e300;
    for (int i = 0; i < e->DejPocetBodu(0); ++i) {
        const tBod b = e->DejAbsBodCary(0, i);
        x0 = std::min(x0, b.xx);
        y0 = std::min(y0, b.yy);
    }
    for (const auto &[x, y] : body) {
        const QPoint p = Pixel(f, x0 + x, y0 + y);
        OVER(f.PaintBox()->rect().contains(p), QStringLiteral("a vertex lies outside the view"));
        QTest::mousePress(f.PaintBox(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(f.PaintBox(), Qt::LeftButton, {}, p, 30);
        QTest::qWait(30);
    }
}

// The vertices of the element's outline (a bed with a plant label reports the label's line too).
int PocetBodu(tObjektHT *e) { return e->DejPocetBodu(0); }

// Draws one element through its command: the new element is the last one of the list.
tObjektHT *Nakresli(THlavniOkno &w, const std::function<void()> &prikaz, const QString &co,
                    std::initializer_list<std::pair<double, double>> body) {
    tProjekt *p = w.AktivniProjekt();
    const int pred = p->VsechnyPrvky.Count();
    prikaz();
    OVER(p->VsechnyPrvky.Count() == pred + 1, co + QStringLiteral(": the command inserted no element"));
    tObjektHT *e = p->VsechnyPrvky[p->VsechnyPrvky.Count() - 1];
    const int bodu = PocetBodu(e);
    Vrcholy(*Plan(w), e, body);
    OVER(PocetBodu(e) == bodu + int(body.size()),
         co + QStringLiteral(": %1 vertices after %2 clicks on %3").arg(PocetBodu(e)).arg(body.size()).arg(bodu));
    OVER(p->VsechnyPrvky.Count() == pred + 1, co + QStringLiteral(": clicks made other elements"));
    return e;
}

void Kresli(THlavniOkno &w) {
    // A new project; the untouched one of the start stays until a file replaces it.
    const int projektu = w.PocetProjektu();
    KlikniNaIkonu(w, "aNovyProjekt");
    OVER(w.PocetProjektu() == projektu + 1, QStringLiteral("no new project"));
    tProjekt *p = w.AktivniProjekt();
    OVER(p == w.Projekt(w.PocetProjektu() - 1), QStringLiteral("the new project is not the active one"));
    TZobrazeniForm &f = *Plan(w);

    // The working layer: the last entry of the layer box, picked from its drop-down list with
    // the mouse (a new project may have a single layer; picking it is still the user's step).
    QComboBox *vrstvy = w.BoxVrstev();
    OVER(vrstvy && vrstvy->count() >= 1, QStringLiteral("the layer box is empty"));
    const int16_t predtim = p->PracovniVrstva;
    const int cil = vrstvy->count() - 1;
    QTest::mouseClick(vrstvy, Qt::LeftButton);
    QTest::qWait(100);
    QAbstractItemView *seznam = vrstvy->view();
    OVER(seznam && seznam->isVisible(), QStringLiteral("the layer box did not drop down"));
    const QRect r = seznam->visualRect(seznam->model()->index(cil, 0));
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, r.center());
    QTest::qWait(100);
    OVER(vrstvy->currentIndex() == cil, QStringLiteral("the layer box did not take the pick"));
    OVER(cil == 0 || p->PracovniVrstva != predtim, QStringLiteral("picking another layer did not change the working layer"));
    const int16_t vrstva = p->PracovniVrstva;

    Nakresli(w, [&] { KlikniNaIkonu(w, "aKomunikace"); }, QStringLiteral("path"), {{-2, -1}, {-4, -1.5}, {-6, -1}});
    Nakresli(w, [&] { KlikniNaIkonu(w, "aZpevnenaPlocha"); }, QStringLiteral("paved area"),
             {{-1.5, -1.5}, {-1.5, -3}, {-3, -3}, {-3, -1.5}});
    tObjektHT *zahon = Nakresli(w, [&] { VyberZNabidky(w, "aKvetiny", QStringLiteral("Květinový záhon")); },
                                QStringLiteral("flower bed"), {{-1.5, -1}, {-3, -2}, {-4, -1}});
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        OVER(p->VsechnyPrvky[i]->Vrstva == vrstva, QStringLiteral("an element is not on the working layer"));

    // The bed is selected: dragged by the middle of one of its edges, it moves as a whole.
    const QByteArray pred = Seznam(*p);
    const tBod a = zahon->DejAbsBodCary(0, zahon->DejPocetBodu(0) - 1), b = zahon->DejAbsBodCary(0, zahon->DejPocetBodu(0) - 2);
    const QPoint z = Pixel(f, (a.xx + b.xx) / 2, (a.yy + b.yy) / 2);
    const QPoint k = z + QPoint(60, 40);
    const double x0 = zahon->GetX();
    QTest::mousePress(f.PaintBox(), Qt::LeftButton, {}, z);
    for (int i = 1; i <= 6; ++i) QTest::mouseMove(f.PaintBox(), z + (k - z) * i / 6, 20);
    QTest::mouseRelease(f.PaintBox(), Qt::LeftButton, {}, k, 20);
    QTest::qWait(50);
    const QByteArray po = Seznam(*p);
    OVER(po != pred && std::abs(zahon->GetX() - x0) > 0.1, QStringLiteral("the drag did not move the bed"));
    KlikniNaIkonu(w, "aUndo");
    OVER(Seznam(*p) == pred, QStringLiteral("undo did not give the element list before the drag back"));
    KlikniNaIkonu(w, "aRedo");
    OVER(Seznam(*p) == po, QStringLiteral("redo did not give the moved element list back"));

    // Saved through the save dialog under the name the user types.
    gJmenoProUlozeni = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    KlikniNaIkonu(w, "aUlozit");
    for (int i = 0; i < 100 && p->Zmeneno(); ++i) QTest::qWait(50);
    OVER(!p->Zmeneno() && p->NazevSouboru == gJmenoProUlozeni, QStringLiteral("the project was not saved as ") + gJmenoProUlozeni);
    OVER(QFile::exists(gJmenoProUlozeni), QStringLiteral("no file after the save"));
    Zapis(QStringLiteral("ulozeno.bin"), Seznam(*p));
    std::printf("drawn: %d elements on layer %d, moved, undone, redone, saved as %s\n", p->VsechnyPrvky.Count(), vrstva,
                qPrintable(gJmenoProUlozeni));
    std::fflush(stdout);
    w.close();
}

// The project named on the command line is open, and alone: its element list is written out.
void Kontrola(THlavniOkno &w) {
    const QString soubor = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    OVER(w.PocetProjektu() == 1 && w.Projekt(0)->NazevSouboru == soubor,
         QStringLiteral("the file on the command line was not opened alone"));
    Zapis(QStringLiteral("znovu.bin"), Seznam(*w.Projekt(0)));
    w.close();
}

// A damaged project opened from the menu: the program asks whether to open what it could
// read (answered Yes); the file on disk stays as it was (the script compares it).
void Poskozeny(THlavniOkno &w) {
    gJmenoProUlozeni = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    const int pred = w.PocetProjektu();
    KlikniNaIkonu(w, "aOtevrit");
    QTest::qWait(200);
    QFile log(Vystup(QStringLiteral("dialogy.log")));
    OVER(log.open(QIODevice::ReadOnly), QStringLiteral("no window was shown"));
    const QString okna = QString::fromUtf8(log.readAll());
    OVER(okna.contains(QStringLiteral("Při načítání prvků došlo k chybě")), QStringLiteral("no question about the damaged element list"));
    tProjekt *p = w.AktivniProjekt();
    OVER(p && p->NazevSouboru == gJmenoProUlozeni && w.PocetProjektu() <= pred,
         QStringLiteral("the damaged project was not opened after the answer"));
    std::printf("damaged project opened with %d elements\n", p->VsechnyPrvky.Count());
    std::fflush(stdout);
    std::_Exit(0);
}

// Garbage of the program's own clipboard type pasted into the plan inserts nothing and the
// program goes on.
void Schranka(THlavniOkno &w) {
    tProjekt *p = w.AktivniProjekt();
    OVER(p, QStringLiteral("no project at the start"));
    const int pred = p->VsechnyPrvky.Count();
    auto *md = new QMimeData;
    QByteArray smeti;
    for (int i = 0; i < 4096; ++i) smeti.append(char((i * 7919 + 13) & 0xFF));
    md->setData(SchrankaPrvku::FormatPrvku(), smeti);
    QApplication::clipboard()->setMimeData(md);
    QTest::qWait(100);
    KlikniNaIkonu(w, "aVlozit");
    QTest::qWait(200);
    OVER(w.AktivniProjekt() == p && p->VsechnyPrvky.Count() == pred, QStringLiteral("the garbage paste inserted elements"));
    std::printf("garbage paste: %d elements before and after\n", pred);
    std::fflush(stdout);
    std::_Exit(0);
}

void Spust() {
    // Windows of the start-up itself are answered too.
    ObsluhujDialogy();
    auto *t = new QTimer(qApp);
    QObject::connect(t, &QTimer::timeout, [t] {
        THlavniOkno *w = Okno();
        if (!w || !w->PlneInicializovano() || !w->isVisible()) return;
        t->stop();
        t->deleteLater();
        const QString scenar = qEnvironmentVariable("HORTANA_E2E");
        QTest::qWait(100);
        if (scenar == u"kresli") Kresli(*w);
        else if (scenar == u"kontrola") Kontrola(*w);
        else if (scenar == u"poskozeny") Poskozeny(*w);
        else if (scenar == u"schranka") Schranka(*w);
        else Selhani(QStringLiteral("no such scenario: ") + scenar);
    });
    t->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Spust)

int main(int argc, char **argv) { return HortanaMain(argc, argv); }
