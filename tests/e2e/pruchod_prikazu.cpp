// The command sweep of the scripted user: in one window kind of the sample garden (the
// variable HORTANA_E2E_OKNO: pudorys, rozvrzeni, teren, axonometrie or perspektiva), every
// command the user can give there is run: the actions of the main window's table, the items
// of the menu bar's menus that are not in the table, the window's and the main window's keys
// (pressed where the focus is, which must be in the window; an action of the table with a
// shortcut is run by pressing it, and its keys are pressed again with the focus where a click
// on a pane leaves it), the toolbar's layer box (on a second layer the sweep adds in the
// layers dialog) and tool
// button, and the window's context menu the right button opens on an empty spot. The window is
// turned to as the user turns to it: its row of the Window menu is clicked whenever another
// window is active or the keyboard's focus is elsewhere. A command enabled with no selection
// runs so (a key or a toolbar widget once more with one selection, the next in turn); any
// other runs with each kind alone that enables it (where many kinds do, with the first and
// one more in turn), with two elements of a kind and with one element of every kind mixed.
// A command must be disabled, or show something (a dialog, a window, a message, a drop-down
// menu), or change the project, the view, the program's state, the clipboard or a file; the
// modified flag alone is no change. Every dialog it opens is answered with Storno, which
// must leave the saved project (less the windows' own records) byte for byte as it was, and
// (for the first kind, the pair, the mixed selection and no selection) with OK, which on an
// element or settings dialog left untouched must leave the saved project as it was; a change is
// undone before the next command, where the user undoes it (in the plan after a 3D window):
// Undo must give back the saved project byte for byte and Redo what the command left, and a
// change of the saved project without an undo step fails too. An enabled command that does
// nothing fails, named with its window and selection. Then the dialogs the commands opened
// that have menus on the right button or tool buttons of their own are opened again, and
// each item and button is clicked with the pointer in them (see below); so are the dialogs
// an element dialog's own buttons open (the objects in a building's walls), reached through
// that button. Last, in the plan, the user attaches a drawing of their own and what a second
// drawing brings runs (see the underlays below). The log (prikazy_<okno>.log) lists every run
// with what it showed and changed.
#include "tests/e2e/PruchodPrikazu.h"
#include "tests/common/Cekani.h"
#include "tests/common/Hlidac.h"
#include "tests/common/KontrolaOken.h"
#include "tests/common/PametProDalsi.h"
#include "project/Par3D.h"
#include "tests/common/UlozenyProjekt.h"
#include "tests/shell/VolbaOkna.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QComboBox>
#include <QCompleter>
#include <QColorDialog>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <set>
#include <cxxabi.h>
#include <typeinfo>
#include <utility>

#include "core/Stream.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/PodkladyDxf.h"
#include "project/Prvky.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "exchange/dxf/ui/PodkladDxfForm.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "exchange/shapefile/ui/VlozenyPodkladShpForm.h"
#include "project/SouborProjektu.h"
#include "shell/Akce.h"
#include "shell/ui/HlavniOkno.h"
#include "terrain3d/Teren.h"
#include "tests/common/CtyriBodyTerenu.h"

namespace {
// The last 3D view the project keeps. A 3D window the sweep opened and then closes by its frame
// leaves its view there, as the user's closing does (the next 3D window starts from it); the
// sweep puts the kept view back before it compares, so that the comparison sees only what the
// command itself changed.
struct tPosledniPohled3D {
    std::unique_ptr<tParAxonometrie0Obj> axon;
    std::unique_ptr<tParPerspektiva0Obj> persp;
    bool perspektiva = false;
    explicit tPosledniPohled3D(const tProjekt &p) : perspektiva(p.LastPerspektiva) {
        if (p.LastAxonDataObj) {
            axon = std::make_unique<tParAxonometrie0Obj>();
            axon->Assign(p.LastAxonDataObj.get());
        }
        if (p.LastPerspDataObj) {
            persp = std::make_unique<tParPerspektiva0Obj>();
            persp->Assign(p.LastPerspDataObj.get());
        }
    }
    void Vrat(tProjekt &p) const {
        p.LastPerspektiva = perspektiva;
        if (axon) {
            if (!p.LastAxonDataObj) p.LastAxonDataObj = std::make_unique<tParAxonometrie0Obj>();
            p.LastAxonDataObj->Assign(axon.get());
        } else {
            p.LastAxonDataObj.reset();
        }
        if (persp) {
            if (!p.LastPerspDataObj) p.LastPerspDataObj = std::make_unique<tParPerspektiva0Obj>();
            p.LastPerspDataObj->Assign(persp.get());
        } else {
            p.LastPerspDataObj.reset();
        }
    }
};
} // namespace

namespace {

enum class tOdpoved { Storno, Ok };

struct tStavPruchodu {
    bool obsluhuje = false;  // the sweep answers the program's windows
    bool vAkci = false;      // a command runs
    tOdpoved odpoved = tOdpoved::Storno;
    QStringList videno;      // what the running command showed
    int tiku = 0;            // turns of a loop of the command's own without a window
    // The command running and its selection, for the dialogs it opens that have menus or
    // buttons of their own (the first met of each class), to be opened again by it below.
    bool zaznamenavat = false;
    QAction *prikaz = nullptr;
    QString nazevPrikazu, vyberPrikazu;
    std::vector<int32_t> idsPrikazu;
    struct tDialogSOvladanim {
        QString trida, titulek, nazevPrikazu, vyberPrikazu;
        QAction *prikaz;
        std::vector<int32_t> ids;
        // A dialog that opens only from inside another: the outer dialog's class and its
        // button (its name, else its caption) the user clicks.
        QString vnejsi = {}, tlacitko = {};
    };
    std::vector<tDialogSOvladanim> dialogy;
    std::set<QString> bezOvladani;  // dialog classes found with no menu or tool button
    bool zkousiNabidku = false;     // a right click looks for a menu: it is left to the one who looks
    // What a window needs beyond Esc and OK, as the user gives it (a file's name typed into
    // the file chooser, a field filled before OK): true when it answered the window itself.
    std::function<bool(QDialog *)> vyplnit;
    bool vyplneno = false;  // it filled a dialog's field: the dialog was not left untouched
    // The menus the right button opened, read once for each set of items: an item without a
    // letter of its own, or with another item's, fails.
    std::set<QString> prectene;
    QStringList pismena;
} g;

// A menu just shown, read as the user reads it once for each set of items: every item with a
// letter of its own.
void PrectiNabidku(QMenu *m, const QString &kde) {
    QString polozky;
    for (QAction *a : m->actions()) polozky += a->text() + QLatin1Char('|');
    if (!g.prectene.insert(polozky).second) return;
    for (const QString &c : KontrolaOken::PismenaNabidky(m)) g.pismena << kde + QStringLiteral(": ") + c;
}

QString Popis(QWidget *m) {
    QString t = QString::fromLatin1(m->metaObject()->className()) + QStringLiteral(" \"") + m->windowTitle() + QLatin1Char('"');
    if (auto *mb = qobject_cast<QMessageBox *>(m)) t += QStringLiteral(": ") + mb->text().left(120);
    return t;
}

// The OK of a window as the user finds it: a message's accepting or Yes button, the dialog's
// OK button by its name, its button box's accepting button, its default button.
QAbstractButton *TlacitkoOk(QWidget *d) {
    if (auto *mb = qobject_cast<QMessageBox *>(d)) {
        for (QAbstractButton *b : mb->buttons())
            if (mb->buttonRole(b) == QMessageBox::AcceptRole || mb->buttonRole(b) == QMessageBox::YesRole) return b;
        return mb->defaultButton();
    }
    for (const char *n : {"btnOk", "OK", "aOk", "bOk", "btnOK", "Ok"})
        if (auto *b = d->findChild<QAbstractButton *>(QLatin1String(n)); b && b->isVisible() && b->isEnabled()) return b;
    for (QDialogButtonBox *bb : d->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : bb->buttons())
            if (bb->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isVisible() && b->isEnabled()) return b;
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->isDefault() && b->isVisible() && b->isEnabled()) return b;
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->text().remove(QLatin1Char('&')) == QStringLiteral("OK") && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

// Windows whose OK would leave the sweep's sandbox: a file is only looked at, and the printer
// is not used.
bool JenStorno(QWidget *d) {
    const QByteArray trida = d->metaObject()->className();
    return qobject_cast<QFileDialog *>(d) || trida.contains("Print") || trida.contains("PageSetup");
}

// A file chosen as the user chooses it: its name typed into the file chooser's name field
// (which opens in the file's folder), the completer's list closed, "Otevřít" clicked.
bool VyberSoubor(QFileDialog *d, const QString &jmeno) {
    auto *pole = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *bb = d->findChild<QDialogButtonBox *>();
    QPushButton *otevrit = bb ? bb->button(QDialogButtonBox::Open) : nullptr;
    if (!pole || !otevrit) return false;
    QTest::mouseClick(pole, Qt::LeftButton, {}, pole->rect().center());
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pole, jmeno);
    if (QCompleter *c = pole->completer(); c && c->popup() && c->popup()->isVisible()) c->popup()->hide();
    if (!otevrit->isEnabled()) return false;
    QTest::mouseClick(otevrit, Qt::LeftButton, {}, otevrit->rect().center());
    return !d->isVisible();
}

// What a dialog offers beside its fields and buttons: the widgets the right button opens a
// menu on (lists mostly) and its tool buttons (its toolbars' and rows of small buttons), in a
// fixed order, so that a dialog opened again finds the same ones by their place. The small
// buttons Qt puts inside its own widgets (a line edit's clear button, a tab bar's arrows, a
// toolbar's overflow arrow) are not the dialog's.
struct tOvladaniDialogu {
    std::vector<QWidget *> sNabidkou;
    // For each of sNabidkou: whether its policy says it has a menu. The program's own widgets
    // that keep the default policy may show one from their own handler (a symbol grid, an
    // image preview): only the right button tells.
    std::vector<bool> jiste;
    std::vector<QToolButton *> tlacitka;
    bool prazdne() const { return std::find(jiste.begin(), jiste.end(), true) == jiste.end() && tlacitka.empty(); }
};

bool VeVnitrkuQt(QWidget *c, QWidget *d) {
    for (QWidget *r = c->parentWidget(); r && r != d; r = r->parentWidget())
        if (qobject_cast<QLineEdit *>(r) || qobject_cast<QTabBar *>(r) || qobject_cast<QAbstractSpinBox *>(r) ||
            qobject_cast<QComboBox *>(r) || qobject_cast<QFileDialog *>(r) || qobject_cast<QMenu *>(r))
            return true;
    return false;
}

// A widget of the program's own class, also one declared without its own meta-object.
bool VlastniTrida(QWidget *c) {
    if (!QByteArray(c->metaObject()->className()).startsWith('Q')) return true;
    int stav = 0;
    char *jmeno = abi::__cxa_demangle(typeid(*c).name(), nullptr, nullptr, &stav);
    const bool vlastni = stav == 0 && jmeno && jmeno[0] != 'Q';
    std::free(jmeno);
    return vlastni;
}

tOvladaniDialogu OvladaniDialogu(QWidget *d) {
    tOvladaniDialogu o;
    for (QWidget *c : d->findChildren<QWidget *>()) {
        if (!c->isVisible() || VeVnitrkuQt(c, d)) continue;
        const Qt::ContextMenuPolicy pm = c->contextMenuPolicy();
        if (pm == Qt::CustomContextMenu || (pm == Qt::ActionsContextMenu && !c->actions().isEmpty())) {
            o.sNabidkou.push_back(c);
            o.jiste.push_back(true);
        } else if (pm == Qt::DefaultContextMenu && VlastniTrida(c) && !c->childAt(c->visibleRegion().boundingRect().center())) {
            // Where the right button lands on the widget itself, not on a field inside it.
            o.sNabidkou.push_back(c);
            o.jiste.push_back(false);
        }
        if (auto *b = qobject_cast<QToolButton *>(c); b && !b->inherits("QToolBarExtension") && !qobject_cast<QLineEdit *>(c->parentWidget()))
            o.tlacitka.push_back(b);
    }
    return o;
}

// A push button of a dialog as the user finds it again: by its name, else by its caption.
QString JmenoTlacitka(QAbstractButton *b) {
    return b->objectName().isEmpty() ? b->text().remove(QLatin1Char('&')) : b->objectName();
}
QPushButton *NajdiTlacitko(QWidget *d, const QString &jmeno) {
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (JmenoTlacitka(b) == jmeno) return b;
    return nullptr;
}

// Brings the page that holds w forward as the user does, by a click on its tab.
void UkazStranku(QWidget *w) {
    for (QWidget *x = w; x && !x->isWindow(); x = x->parentWidget()) {
        auto *zasobnik = qobject_cast<QStackedWidget *>(x->parentWidget());
        auto *karty = zasobnik ? qobject_cast<QTabWidget *>(zasobnik->parentWidget()) : nullptr;
        if (!karty) continue;
        UkazStranku(karty);
        const int i = karty->indexOf(x);
        if (i < 0 || i == karty->currentIndex() || !karty->isTabEnabled(i) || !karty->isTabVisible(i)) continue;
        QTest::mouseClick(karty->tabBar(), Qt::LeftButton, {}, karty->tabBar()->tabRect(i).center());
    }
}

QString PopisTlacitka(QToolButton *b) {
    QString t = b->text().remove(QLatin1Char('&'));
    if (t.isEmpty() && b->defaultAction()) t = b->defaultAction()->text().remove(QLatin1Char('&'));
    if (t.isEmpty()) t = b->toolTip();
    if (t.isEmpty()) t = b->objectName();
    return t;
}

// The menu the right button opens (pressed through the window, as the window system
// delivers it) on the first row of a list, or amid another widget; vNabidce gets it
// once it shows (from the menu's own event loop where it has one).
bool OtevriNabidku(QWidget *cil, const std::function<void(QMenu *)> &vNabidce, bool cekat = true) {
    auto *v = qobject_cast<QAbstractItemView *>(cil);
    QWidget *plocha = v ? v->viewport() : cil;
    // Amid what shows of it: a widget inside a scroll area may reach past the window.
    const QRect vidi = plocha->visibleRegion().boundingRect();
    QPoint bod = vidi.isEmpty() ? plocha->rect().center() : vidi.center();
    if (v && v->model() && v->model()->rowCount(v->rootIndex()) > 0) {
        const QRect r = v->visualRect(v->model()->index(0, 0, v->rootIndex()));
        if (plocha->rect().contains(r.center())) bod = r.center();
    }
    QWidget *okno = plocha->window();
    if (!okno->windowHandle()) return false;
    bool otevrena = false;
    QPointer<QTimer> hlidac = new QTimer(okno);
    hlidac->setInterval(0);
    QObject::connect(hlidac, &QTimer::timeout, hlidac, [&otevrena, hlidac, vNabidce] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!m || !m->isVisible() || otevrena) return;
        otevrena = true;
        hlidac->stop();
        QPointer<QMenu> mm(m);
        PrectiNabidku(m, KontrolaOken::TridaOkna(m->parentWidget() ? m->parentWidget()->window() : m));
        vNabidce(m);
        if (mm && mm->isVisible()) mm->close();
    });
    hlidac->start();
    QTest::mouseClick(okno->windowHandle(), Qt::RightButton, {}, plocha->mapTo(okno, bod));
    // A menu shown from the click's own handler is up when the click returns: one turn of
    // events tells whether a widget that may have none showed one; one that must have a menu
    // is waited for until it shows (only a fault waits the whole limit).
    if (cekat) (void)Cekani::Dockej([&otevrena] { return otevrena; });
    else QCoreApplication::processEvents();
    if (hlidac) {
        hlidac->stop();
        hlidac->deleteLater();
    }
    return otevrena;
}

// Whether a dialog has menus or tool buttons of its own; the program's own widgets that may
// show a menu from their handler are tried with the right button, the menu closed at once.
bool MaOvladani(QWidget *d) {
    const tOvladaniDialogu o = OvladaniDialogu(d);
    if (!o.prazdne()) return true;
    // A window the click may open is still answered.
    const bool vAkci = std::exchange(g.vAkci, true);
    g.zkousiNabidku = true;
    bool ma = false;
    for (QWidget *c : o.sNabidkou)
        if (OtevriNabidku(c, [](QMenu *) {}, false)) {
            ma = true;
            break;
        }
    g.zkousiNabidku = false;
    g.vAkci = vAkci;
    return ma;
}

void Odpovez(QWidget *m) {
    g.videno << Popis(m);
    auto *d = qobject_cast<QDialog *>(m);
    if (!d) {
        m->close();
        return;
    }
    // The first dialog of a command with a menu or buttons of its own, its class met first:
    // noted with the command and selection that opened it.
    if (g.zaznamenavat && g.prikaz && !JenStorno(d) && !QByteArray(d->metaObject()->className()).startsWith('Q')) {
        const QString trida = QString::fromLatin1(d->metaObject()->className());
        int dialogu = 0;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && qobject_cast<QDialog *>(t)) ++dialogu;
        if (dialogu == 1 &&
            std::none_of(g.dialogy.begin(), g.dialogy.end(), [&](const auto &z) { return z.trida == trida; }) &&
            !g.bezOvladani.count(trida)) {
            if (MaOvladani(d))
                g.dialogy.push_back({trida, d->windowTitle(), g.nazevPrikazu, g.vyberPrikazu, g.prikaz, g.idsPrikazu});
            else
                g.bezOvladani.insert(trida);
        }
    }
    // A window the program keeps and shows again is answered again.
    QObject::connect(d, &QDialog::finished, d, [d] { d->setProperty("pruchod", false); }, Qt::SingleShotConnection);
    QPointer<QDialog> dd(d);
    QApplication::setActiveWindow(d);
    if (g.vyplnit && g.vyplnit(d)) {
        if (dd && dd->isVisible()) dd->reject();
        return;
    }
    if (g.odpoved == tOdpoved::Ok && !JenStorno(d)) {
        if (QAbstractButton *b = TlacitkoOk(d)) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    } else {
        QTest::keyClick(d, Qt::Key_Escape);
    }
    // A dialog that refuses its OK (a value it needs) or takes no Esc is closed by its close box.
    if (dd && dd->isVisible()) dd->reject();
}

// While a command runs, the sweep looks at every turn of the event loops it runs: a drop-down
// menu is noted and closed, a modal window is answered (later in the same turn of loops: its
// OK may open the next one), and a loop without a window (a tool waiting for a click) gets Esc
// after enough turns, as a user presses it when nothing seems to happen.
void Tik() {
    if (!g.vAkci) return;
    if (QWidget *nab = QApplication::activePopupWidget()) {
        if (g.zkousiNabidku) return;
        g.videno << QStringLiteral("nabídka ") + nab->objectName();
        nab->close();
        g.tiku = 0;
        return;
    }
    if (QWidget *m = QApplication::activeModalWidget()) {
        g.tiku = 0;
        if (m->property("pruchod").toBool()) return;
        m->setProperty("pruchod", true);
        QPointer<QWidget> mm(m);
        QTimer::singleShot(0, m, [mm] {
            if (mm) Odpovez(mm);
        });
        return;
    }
    if (g.zkousiNabidku) return;
    if (++g.tiku >= 400) {
        g.tiku = 0;
        g.videno << QStringLiteral("čeká na kliknutí (Esc)");
        if (QWidget *f = QApplication::focusWidget()) QTest::keyClick(f, Qt::Key_Escape);
        else if (QWidget *a = QApplication::activeWindow()) QTest::keyClick(a, Qt::Key_Escape);
    }
}

// The project's elements, terrains and layouts: what a cancelled dialog must leave alone.
QByteArray Seznamy(const tProjekt &p) {
    TMemoryStream m;
    p.VsechnyPrvky.Put(m);
    p.Teren.Put(m);
    p.Rozvrzeni.Put(m);
    return QByteArray(m.Memory(), int(m.Size()));
}

// The project as it saves, less its windows' own records and the number of the window
// active last: what a cancelled dialog must leave alone.
QByteArray Ulozeny(tProjekt &p) { return UlozenyProjekt::BezOken(p); }
using UlozenyProjekt::Rozdil;

// Everything a command may change, each part named: the project as saved (with its windows,
// their scales, places and 3D views), the program's checks, toolbars, panes and windows, the
// window's pointer, the clipboard and the files of the sandbox.
std::map<QString, QByteArray> Otisk(THlavniOkno &w, tProjekt *p, IFormularOkna *o) {
    std::map<QString, QByteArray> r;
    {
        TMemoryStream m;
        p->Put(m);
        r[QStringLiteral("projekt")] = QCryptographicHash::hash(QByteArray(m.Memory(), int(m.Size())), QCryptographicHash::Sha1);
    }
    QByteArray b;
    {
        QDataStream s(&b, QIODevice::WriteOnly);
        for (auto it = w.VsechnyAkce().cbegin(); it != w.VsechnyAkce().cend(); ++it)
            s << it.key() << it.value()->isChecked();
        for (QToolBar *t : w.findChildren<QToolBar *>()) s << t->objectName() << t->isVisible();
        for (QDockWidget *d : w.findChildren<QDockWidget *>()) s << d->objectName() << d->isVisible();
        for (QWidget *t : QApplication::topLevelWidgets()) s << t->isVisible();
        s << w.windowTitle() << w.statusBar()->currentMessage() << w.PocetProjektu() << quintptr(w.AktivniOkno());
        for (QMdiSubWindow *sw : w.findChildren<QMdiSubWindow *>()) s << sw->isVisible() << int(sw->windowState()) << sw->geometry();
    }
    r[QStringLiteral("program")] = b;
    b.clear();
    {
        QDataStream s(&b, QIODevice::WriteOnly);
        s << w.RadkyInformaci();
        // The "Změněn" pane is not an effect of its own: a command that only sets the project's
        // modified flag does nothing the user can use.
        for (QLabel *l : w.statusBar()->findChildren<QLabel *>())
            if (l->objectName() != u"Zmeneno") s << l->text();
        if (auto *f = dynamic_cast<TZobrazeniForm *>(o)) {
            s << int(f->PaintBox()->cursor().shape()) << f->Okno().Meritko;
            double x = 0, y = 0;
            f->Platno().TransMonXyDouble(0, 0, x, y);
            s << x << y;
        }
    }
    r[QStringLiteral("pohled")] = b;
    b.clear();
    {
        QDataStream s(&b, QIODevice::WriteOnly);
        if (const QMimeData *m = QGuiApplication::clipboard()->mimeData())
            for (const QString &f : m->formats()) s << f << QCryptographicHash::hash(m->data(f), QCryptographicHash::Sha1);
    }
    r[QStringLiteral("schránka")] = b;
    b.clear();
    {
        QDataStream s(&b, QIODevice::WriteOnly);
        // The data folder's own folders (textures, pictures) are the program's to read only.
        std::function<void(const QString &, bool)> projdi = [&](const QString &slozka, bool doHloubky) {
            for (const QFileInfo &fi : QDir(slozka).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
                if (fi.isDir()) {
                    if (doHloubky) projdi(fi.filePath(), fi.fileName() != u"sample-data");
                    continue;
                }
                // The sweep's own log is not the command's work.
                if (fi.fileName().startsWith(QStringLiteral("prikazy_"))) continue;
                s << fi.filePath() << fi.size() << fi.lastModified();
            }
        };
        projdi(QDir::homePath(), true);
    }
    r[QStringLiteral("soubory")] = b;
    return r;
}

// The frames shown (not as icons) too small to work in, named: a changed frame counts as an
// effect only while the window in it stays usable (at least 60 × 40 px, less than a tiling of
// the sweep's windows gives each), not reduced to a bare title bar.
QString MaleRamce(THlavniOkno &w) {
    QStringList r;
    for (QMdiSubWindow *sw : w.findChildren<QMdiSubWindow *>())
        if (sw->isVisible() && !sw->isMinimized() &&
            (!sw->widget() || !sw->widget()->isVisible() || sw->widget()->width() < 60 || sw->widget()->height() < 40))
            r << QStringLiteral("%1 %2×%3").arg(sw->windowTitle()).arg(sw->width()).arg(sw->height());
    return r.join(QStringLiteral(", "));
}

QString Zmeny(const std::map<QString, QByteArray> &a, const std::map<QString, QByteArray> &b) {
    QStringList z;
    for (const auto &[k, v] : a)
        if (b.at(k) != v) z << k;
    return z.join(QLatin1Char(','));
}

using VolbaOkna::ZvolVMenuOkno;

// Where the keyboard's focus is, for the message of a sweep whose keys would go astray.
QString PopisFokusu() {
    QWidget *f = QApplication::focusWidget();
    if (!f) return QStringLiteral("no widget (active window: %1)")
                     .arg(QApplication::activeWindow() ? Popis(QApplication::activeWindow()) : QStringLiteral("none"));
    QString t = QString::fromLatin1(f->metaObject()->className()) + QLatin1Char(' ') + f->objectName();
    for (QWidget *r = f; r; r = r->parentWidget()) {
        if (dynamic_cast<IFormularOkna *>(r)) return t + QStringLiteral(" in the window \"") + r->windowTitle() + QLatin1Char('"');
        if (r != f) t += QStringLiteral(" in ") + QString::fromLatin1(r->metaObject()->className()) + QLatin1Char(' ') + r->objectName();
    }
    return t;
}

THlavniOkno *HlavniOkno() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<THlavniOkno *>(w)) return h;
    return nullptr;
}

// Where a crash or a hang stopped: before each run its window kind, selection and command
// ("pudorys | 1× tCesta | aSmazat") are written as a line of prikazy_<okno>_prubeh.log and as
// the whole of prikazy_<okno>_posledni.txt, each flushed to the disk's cache before the
// command starts, so that a run the process never comes back from is named in both (the
// script shows the last); the watchdog learns it too. Each run is progress for the watchdog.
QString gProbihaSlozka, gProbihaDruh;
void Probiha(const QString &popis) {
    Hlidac::Pokrok(popis);
    if (gProbihaSlozka.isEmpty()) return;
    const QByteArray radek = popis.toUtf8() + '\n';
    QFile prubeh(gProbihaSlozka + QStringLiteral("/prikazy_%1_prubeh.log").arg(gProbihaDruh));
    if (prubeh.open(QIODevice::WriteOnly | QIODevice::Append)) {
        prubeh.write(radek);
        prubeh.flush();
    }
    QFile posledni(gProbihaSlozka + QStringLiteral("/prikazy_%1_posledni.txt").arg(gProbihaDruh));
    if (posledni.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        posledni.write(radek);
        posledni.flush();
    }
}

[[noreturn]] void Konec(const QString &soubor, const QStringList &log, int kod) {
    QFile f(qEnvironmentVariable("HORTANA_E2E_VYSTUP") + QLatin1Char('/') + soubor);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write((log.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    f.close();
    std::fflush(stdout);
    std::_Exit(kod);
}

// Commands found enabled and doing nothing that are not mended yet, "window kind | command"
// a line of the file PRIKAZY_NEOPRAVENO names: each is logged as a known fault, a new one
// fails the sweep, and a listed one that now does something is logged to be taken off.
QStringList NactiNeopravene(const char *promenna = "PRIKAZY_NEOPRAVENO") {
    QStringList r;
    QFile f(qEnvironmentVariable(promenna));
    if (!f.open(QIODevice::ReadOnly)) return r;
    for (const QString &radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!radek.startsWith(QLatin1Char('#'))) r << radek.trimmed();
    return r;
}


// A stand-in action that clicks a widget of the main window with the pointer, enabled while
// the widget is shown and enabled (and, for a label, shows a text unless iPrazdny).
QAction *KlepnutiNa(THlavniOkno &w, QWidget *cil, std::vector<std::pair<QAction *, std::function<bool()>>> &povoleni,
                    bool iPrazdny) {
    auto *z = new QAction(&w);
    QPointer<QWidget> c(cil);
    QObject::connect(z, &QAction::triggered, z, [c] {
        if (!c) return;
        // The main part of a button with an arrow: left of the arrow.
        const QPoint bod = qobject_cast<QToolButton *>(c) ? QPoint(c->height() / 3, c->height() / 2) : c->rect().center();
        QTest::mouseClick(c, Qt::LeftButton, {}, bod);
    });
    povoleni.push_back({z, [c, iPrazdny] {
                            auto *l = qobject_cast<QLabel *>(c.data());
                            return c && c->isVisible() && c->isEnabled() && (iPrazdny || !l || !l->text().isEmpty());
                        }});
    return z;
}

// What the dialog shows: its lists' rows (text, check, colours) and current row, its
// fields, checks and labels.
QByteArray StavDialogu(QWidget *d) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    const auto hodnota = [&s](const QVariant &v) {
        if (v.canConvert<QString>()) s << v.toString();
        else if (v.canConvert<QBrush>()) s << v.value<QBrush>().color().name(QColor::HexArgb);
        else if (v.canConvert<QColor>()) s << v.value<QColor>().name(QColor::HexArgb);
        else s << v.isValid();
    };
    std::function<void(QAbstractItemModel *, const QModelIndex &, int)> radky = [&](QAbstractItemModel *m, const QModelIndex &rodic, int hloubka) {
        for (int r = 0; r < m->rowCount(rodic); ++r)
            for (int c = 0; c < m->columnCount(rodic); ++c) {
                const QModelIndex i = m->index(r, c, rodic);
                for (int role : {Qt::DisplayRole, Qt::CheckStateRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole, Qt::UserRole})
                    hodnota(m->data(i, role));
                if (c == 0 && hloubka < 3 && m->hasChildren(i)) radky(m, i, hloubka + 1);
            }
    };
    for (QWidget *c : d->findChildren<QWidget *>()) {
        if (VeVnitrkuQt(c, d)) continue;
        s << c->isVisible() << c->isEnabled();
        if (auto *e = qobject_cast<QLineEdit *>(c)) s << e->text();
        else if (auto *sb = qobject_cast<QAbstractSpinBox *>(c)) s << sb->text();
        else if (auto *cb = qobject_cast<QComboBox *>(c)) s << cb->currentText() << cb->count();
        else if (auto *ab = qobject_cast<QAbstractButton *>(c)) s << ab->isChecked() << ab->text();
        else if (auto *l = qobject_cast<QLabel *>(c)) s << l->text();
        else if (auto *v = qobject_cast<QAbstractItemView *>(c); v && v->model()) {
            radky(v->model(), v->rootIndex(), 0);
            s << v->currentIndex().row() << v->currentIndex().column();
        }
    }
    return b;
}

// The element and settings dialogs: each shows the values of what it edits (the selection's,
// the project's, the view's), so that OK on it left untouched must leave the saved project byte
// for byte as it was, with one element selected, a pair or a mixed selection of differing
// values. (The dialogs of an action, such as a move or a text to add, do their work on OK.)
const std::set<QString> kDialogyHodnot{
    QStringLiteral("aUpravitVlastnosti"), QStringLiteral("aPrvekUhel"),         QStringLiteral("aBarvaCara"),
    QStringLiteral("aVrstva"),            QStringLiteral("aRTUpravitParametry"), QStringLiteral("aStiny"),
    QStringLiteral("aRastr"),             QStringLiteral("aBarvyCary"),          QStringLiteral("aSadovnickeHodnoty"),
    QStringLiteral("aCislovani"),         QStringLiteral("aVrstvy"),             QStringLiteral("aNastaveniProjektu"),
    QStringLiteral("aZavlahyOznaceni"),   QStringLiteral("aOchrannaPasma"),      QStringLiteral("aInfoProjektu"),
    QStringLiteral("aTerenNastavitVlastnosti"), QStringLiteral("aNastaveni3D"), QStringLiteral("aUpravitPodkladDxf"),
};
// Changes such a dialog makes on OK by design, "command" and the reason.
const std::map<QString, const char *> kNormalizaceOk{};

} // namespace

bool PruchodPrikazuObsluhuje() { return g.obsluhuje; }

void PruchodPrikazu(THlavniOkno &w) {
    const QString druh = qEnvironmentVariable("HORTANA_E2E_OKNO", QStringLiteral("pudorys"));
    const QString logSoubor = QStringLiteral("prikazy_%1.log").arg(druh);
    gProbihaSlozka = qEnvironmentVariable("HORTANA_E2E_VYSTUP");
    gProbihaDruh = druh;
    Probiha(druh + QStringLiteral(" | začátek průchodu"));
    QStringList log, chyby;
    const auto selhani = [&](const QString &c) {
        chyby << c;
        log << QStringLiteral("CHYBA: ") + c;
        Konec(logSoubor, log, 3);
    };
    tProjekt *p = w.PocetProjektu() == 1 ? w.Projekt(0) : nullptr;
    if (!p || p->VsechnyPrvky.Count() == 0 || p->Okna().empty()) selhani(QStringLiteral("the sample garden is not open"));
    g.obsluhuje = true;
    auto *ticker = new QTimer(qApp);
    ticker->setInterval(0);
    QObject::connect(ticker, &QTimer::timeout, [] { Tik(); });
    ticker->start();
    g.zaznamenavat = true;

    // The window of the kind, made as the user makes it.
    IFormularOkna *plan = p->Okna().front();
    IFormularOkna *okno = nullptr;
    if (druh == u"pudorys") {
        okno = plan;
    } else if (druh == u"rozvrzeni") {
        auto *rt = p->Rozvrzeni.Count() ? dynamic_cast<tRozvrzeniTisku *>(p->Rozvrzeni.GetItem(0)) : nullptr;
        if (!rt) selhani(QStringLiteral("the sample garden has no print layout"));
        TRozvrzeniForm::OtevritOkno(p, rt);
        okno = w.AktivniOkno();
    } else if (druh == u"teren") {
        if (p->Teren.Count() == 0) selhani(QStringLiteral("the sample garden has no terrain"));
        okno = p->VytvorNoveOkno_Teren(0);
    } else {
        w.NastavAktivniOkno(plan);
        const size_t pocet = p->Okna().size();
        w.ProvedAkci(druh == u"axonometrie" ? QStringLiteral("aNoveOknoAxonometrie") : QStringLiteral("aNoveOknoPerspektiva"));
        QCoreApplication::processEvents();
        if (p->Okna().size() == pocet + 1) okno = p->Okna().back();
    }
    if (!okno || okno == (druh == u"pudorys" ? nullptr : plan)) selhani(QStringLiteral("no window of the kind ") + druh);
    const std::set<IFormularOkna *> nasiOkna(p->Okna().begin(), p->Okna().end());
    QWidget *const oknoW = dynamic_cast<QWidget *>(okno);
    const auto fokusVOkne = [oknoW] {
        QWidget *f = QApplication::focusWidget();
        return oknoW && f && (f == oknoW || oknoW->isAncestorOf(f));
    };
    // A window the program opens takes the keyboard with it.
    QCoreApplication::processEvents();
    if (!QApplication::activeWindow()) QApplication::setActiveWindow(&w);
    if (!fokusVOkne())
        selhani(QStringLiteral("the keyboard's focus is not in the %1 window just opened, but in %2").arg(druh, PopisFokusu()));
    // The window is made active as the user makes it: when another one is active, or the
    // keyboard's focus is elsewhere (a command left it in another window or pane), its row of
    // the Window menu is chosen.
    int volebOkna = 0;
    const auto aktivuj = [&] {
        // A closed dialog hands the focus back to the main window on a desktop; the virtual
        // screen has no window manager to do it.
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(&w);
        if (w.AktivniOkno() != okno || !fokusVOkne()) {
            ++volebOkna;
            log << QStringLiteral("okno zvoleno v nabídce Okno: %1").arg(w.AktivniOkno() != okno ? QStringLiteral("aktivní bylo jiné") : QStringLiteral("fokus v ") + PopisFokusu());
            if (!ZvolVMenuOkno(w, oknoW)) return false;
        }
        return w.AktivniOkno() == okno;
    };

    // The selections: one element of each kind the window shows, and two where it has two.
    tPrvky *prvky = okno->Okno().Prvky;
    std::vector<std::pair<QString, std::vector<int32_t>>> jeden, dva;
    if (prvky) {
        std::map<std::string, std::vector<int32_t>> podleDruhu;
        for (int i = 0; i < prvky->Count(); ++i)
            if (tObjektHT *e = prvky->GetItem(i)) {
                auto &v = podleDruhu[typeid(*e).name()];
                if (v.size() < 2) v.push_back(e->IdPrvku());
            }
        for (auto &[d, v] : podleDruhu) {
            jeden.push_back({QString::fromStdString(d), {v.front()}});
            if (v.size() > 1) dva.push_back({QString::fromStdString(d), v});
        }
    }
    // A key or toolbar widget runs through a stand-in action; the action of the same command
    // (where it has one) says whether it applies and is the toggle taken back.
    std::map<QAction *, std::function<QAction *()>> ridiciAkce;
    std::vector<std::pair<QAction *, std::function<bool()>>> povoleniZastupcu;
    const auto vyber = [&](const std::vector<int32_t> &ids) {
        p->Deselect(okno);
        int vybrano = 0;
        if (prvky)
            for (int32_t id : ids)
                for (int i = 0; i < prvky->Count(); ++i)
                    if (tObjektHT *e = prvky->GetItem(i); e && e->IdPrvku() == id) {
                        p->Select(e, okno, true);
                        ++vybrano;
                        break;
                    }
        w.UpravMenu();
        for (const auto &[z, povolen] : povoleniZastupcu) z->setEnabled(povolen());
        return vybrano == int(ids.size());
    };

    QElapsedTimer cas;
    cas.start();
    std::set<QString> neopraveno;
    const QStringList kNeopraveno = NactiNeopravene();
    int behu = 0, dialogu = 0;
    std::set<QString> prikazu;
    // One command in one selection: once with Storno for what it opens, and once with OK when
    // it opened something; every change is taken back before the next run.
    // What a command needs beyond its selection, made as the user makes it before each run
    // (none for most); an edit it makes is taken back after the run.
    std::function<void()> priprava, vratit;  // vratit: how it is taken back when not by undo
    QString pripravaPro;                     // the command it was made for
    const auto vratPripravu = [&](const QByteArray &pocatek) {
        if (!priprava) return;
        if (vratit) vratit();
        if (Seznamy(*p) != pocatek && aktivuj()) {
            w.UpravMenu();
            w.ProvedAkci(QStringLiteral("aUndo"));
            QCoreApplication::processEvents();
            if (Seznamy(*p) != pocatek) chyby << pripravaPro + QStringLiteral(": undo does not take back what the sweep prepared");
        }
    };
    // Undo and Redo as the user finds them after a command: in its window, or, after a command
    // in a 3D window (which offers neither), in the plan, whose steps those are. Each must give
    // back the saved project byte for byte; a command known not to is listed, "window kind |
    // command" a line, in the file ZPET_NEOPRAVENO names.
    const bool ve3D = druh == u"axonometrie" || druh == u"perspektiva";
    QWidget *const planW = dynamic_cast<QWidget *>(plan);
    const QStringList kZpetNeopraveno = NactiNeopravene("ZPET_NEOPRAVENO");
    std::set<QString> zpetNeopraveno;
    // In a 3D window each command's step is undone and redone once: the turn to the plan and
    // back draws the 3D view again, and the same command's other selections are the plan's
    // sweep's to undo; their changes stay, as they did before Undo was checked.
    std::set<QString> zpet3D;
    int zpetKroku = 0, zpetBezKroku = 0;
    int okDialoguHodnot = 0, okNezmenenych = 0;
    qint64 zpetMs = 0;
    const auto krokZpet = [&](const char *akce) {
        if (ve3D ? w.AktivniOkno() != plan && !ZvolVMenuOkno(w, planW) : !aktivuj()) return false;
        w.UpravMenu();
        QAction *z = w.Akce(QString::fromLatin1(akce));
        if (!z || !z->isEnabled()) return false;
        // The step is done when the action returns; the windows draw it once, after the last.
        z->trigger();
        return true;
    };
    const auto vadaZpet = [&](const QString &popis, const QString &nazev, const QString &vada) {
        const QString k = druh + QStringLiteral(" | ") + nazev;
        if (kZpetNeopraveno.contains(k)) {
            zpetNeopraveno.insert(k);
            log << QStringLiteral("ZNÁMÁ CHYBA: ") + popis + QStringLiteral(": ") + vada;
        } else {
            chyby << popis + QStringLiteral(": ") + vada;
        }
    };
    // After a command that took an undo step (krokuPred: the undo position before it): Undo
    // gives back the saved project as it was (ulozeny), Redo as the command left it (poPrikazu),
    // and Undo once more leaves it as it was for the next run. A command that itself went a
    // step back (Undo) is taken back by Redo.
    const auto zpetAZnovu = [&](const QString &popis, const QString &nazev, int krokuPred, const QByteArray &ulozeny,
                                const QByteArray &poPrikazu) {
        QElapsedTimer c;
        c.start();
        const bool zpetPrikazem = p->UndoZaznamy.AktPozice < krokuPred;
        ++zpetKroku;
        if (!krokZpet(zpetPrikazem ? "aRedo" : "aUndo")) {
            vadaZpet(popis, nazev, zpetPrikazem ? QStringLiteral("went a step back, and Redo is not offered after it")
                                                : QStringLiteral("took an undo step, and Undo is not offered after it"));
        } else if (const QByteArray zpet = Ulozeny(*p); zpet != ulozeny) {
            vadaZpet(popis, nazev, QStringLiteral("%1 does not give back the saved project (%2)")
                                       .arg(zpetPrikazem ? QStringLiteral("Redo") : QStringLiteral("Undo"), Rozdil(*p, ulozeny, zpet)));
        } else if (!zpetPrikazem && poPrikazu == ulozeny) {
            vadaZpet(popis, nazev, QStringLiteral("changed nothing the project saves, yet took an undo step (Ctrl+Z would seem to do nothing)"));
        } else if (!zpetPrikazem) {
            if (!krokZpet("aRedo")) vadaZpet(popis, nazev, QStringLiteral("Redo is not offered after Undo"));
            else if (const QByteArray znovu = Ulozeny(*p); znovu != poPrikazu)
                vadaZpet(popis, nazev, QStringLiteral("Redo does not give back what the command left (%1)").arg(Rozdil(*p, poPrikazu, znovu)));
            krokZpet("aUndo");
        }
        QCoreApplication::processEvents();
        zpetMs += c.elapsed();
    };
    // The keys the window or the main window takes first in this window kind (the table of
    // keys below): an action with such a shortcut is run there by its key, not by its shortcut.
    QList<QKeySequence> klavesyOkna;
    int stisknutychZkratek = 0;
    // A key or toolbar widget runs through a stand-in action; the action of the same command
    // (where it has one) says whether it applies and is the toggle taken back.
    // okTaky: what it opens is answered with OK as well (else only cancelled).
    // What is looked at once a command answered with OK has returned, before it is undone.
    std::function<void()> poOk;
    const auto spust = [&](QAction *a, const QString &nazev, const QString &vyberPopis, const std::vector<int32_t> &ids, bool okTaky) {
        prikazu.insert(nazev);
        QAction *t = ridiciAkce.count(a) ? ridiciAkce.at(a)() : a;
        if (!t) t = a;
        for (const tOdpoved odpoved : {tOdpoved::Storno, tOdpoved::Ok}) {
            if (!aktivuj() || !vyber(ids)) return;
            const QByteArray pocatek = Seznamy(*p);
            if (priprava) {
                priprava();
                w.UpravMenu();
                for (const auto &[z, povolen] : povoleniZastupcu) z->setEnabled(povolen());
            }
            if (!a->isEnabled()) return vratPripravu(pocatek);
            const QString popis = QStringLiteral("%1 | %2 | %3%4")
                                      .arg(druh, vyberPopis, nazev, odpoved == tOdpoved::Ok ? QStringLiteral(" | OK") : QString());
            Probiha(popis);
            std::set<QWidget *> predTim;
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->isVisible()) predTim.insert(t);
            const QByteArray ulozeny = Ulozeny(*p);
            std::vector<tObjektHT *> vybrane;
            for (int i = 0; i < p->Vyber.Count(); ++i) vybrane.push_back(p->Vyber.GetItem(i));
            tPametProDalsi pamet(*p, vybrane);
            const int krokuPred = p->UndoZaznamy.AktPozice;
            const bool zmenenoPred = p->Zmeneno();
            const tPosledniPohled3D pohledPred(*p);
            const auto pred = Otisk(w, p, okno);
            const bool zaskrtnuto = t->isChecked();
            g.videno.clear();
            g.odpoved = odpoved;
            g.tiku = 0;
            g.prikaz = odpoved == tOdpoved::Storno && !priprava ? a : nullptr;
            g.nazevPrikazu = nazev;
            g.vyberPrikazu = vyberPopis;
            g.idsPrikazu = ids;
            g.vyplneno = false;
            g.vAkci = true;
            // An action of the program's table that has a shortcut is run by its key, pressed
            // where the keyboard's focus is after the user turned to the window (the OK run
            // presses its second key where it has one); it must reach the action.
            const QList<QKeySequence> zkratky = w.Akce(nazev) == a ? a->shortcuts() : QList<QKeySequence>{};
            const QKeySequence zkratka = zkratky.value(odpoved == tOdpoved::Ok && zkratky.size() > 1 ? 1 : 0);
            if (!zkratka.isEmpty() && !klavesyOkna.contains(zkratka) && QApplication::focusWidget()) {
                ++stisknutychZkratek;
                QSignalSpy spusteno(a, &QAction::triggered);
                const QString kde = PopisFokusu();
                QTest::keySequence(QApplication::focusWidget(), zkratka);
                if (spusteno.isEmpty()) {
                    chyby << popis + QStringLiteral(": the key %1 did not reach the action (focus in %2)")
                                         .arg(zkratka.toString(QKeySequence::PortableText), kde);
                    a->trigger();
                }
            } else {
                a->trigger();
            }
            // An item of a popup menu runs its command from the event loop, once the menu has
            // finished its trigger: that turn is taken while the command's windows are answered.
            QCoreApplication::processEvents();
            // What stays open after it returned is answered the same way.
            for (int i = 0; i < 20; ++i) {
                QWidget *m = QApplication::activeModalWidget();
                QWidget *nab = QApplication::activePopupWidget();
                if (!m && !nab) break;
                if (nab) {
                    g.videno << QStringLiteral("nabídka ") + nab->objectName();
                    nab->close();
                } else {
                    m->setProperty("pruchod", true);
                    Odpovez(m);
                }
                QCoreApplication::processEvents();
            }
            g.vAkci = false;
            g.prikaz = nullptr;
            QCoreApplication::processEvents();
            if (odpoved == tOdpoved::Ok && poOk) poOk();
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->isVisible() && !predTim.count(t) && t != &w) {
                    g.videno << QStringLiteral("okno ") + Popis(t);
                    t->close();
                }
            bool zavrenoOkno = false;
            for (IFormularOkna *n : std::vector<IFormularOkna *>(p->Okna()))
                if (!nasiOkna.count(n))
                    if (auto *nw = dynamic_cast<QWidget *>(n)) {
                        g.videno << QStringLiteral("okno projektu ") + nw->windowTitle();
                        zavrenoOkno = true;
                        // Closed by its frame, as the user closes it.
                        if (auto *sw = qobject_cast<QMdiSubWindow *>(nw->parentWidget())) sw->close();
                        else nw->close();
                    }
            QCoreApplication::processEvents();
            if (zavrenoOkno) pohledPred.Vrat(*p);
            bool otevren = false;
            for (int i = 0; i < w.PocetProjektu(); ++i) otevren = otevren || w.Projekt(i) == p;
            if (!otevren || std::find(p->Okna().begin(), p->Okna().end(), okno) == p->Okna().end())
                selhani(popis + QStringLiteral(": the project or its window is gone"));
            const auto po = Otisk(w, p, okno);
            if (const QString male = MaleRamce(w); !male.isEmpty())
                chyby << popis + QStringLiteral(": leaves a window too small to use (%1)").arg(male);
            const QString zmeny = Zmeny(pred, po);
            const bool zmena = !zmeny.isEmpty() || t->isChecked() != zaskrtnuto;
            ++behu;
            const QStringList videno = g.videno;
            // A dialog the program has not got answered Cancel behind the user's back.
            for (const QString &n : VezmiNeodpovezeneDialogy()) chyby << popis + QStringLiteral(": a dialog the program has not got: ") + n;
            log << popis + QStringLiteral(" | ") + (videno.isEmpty() ? QStringLiteral("-") : videno.join(QStringLiteral("; "))) +
                       QStringLiteral(" | změna: ") + (zmena ? (zmeny.isEmpty() ? QStringLiteral("zaškrtnutí") : zmeny) : QStringLiteral("-"));
            // The choice already made among options that exclude each other stays as it is.
            const bool zvoleno = (zaskrtnuto && t->actionGroup() && t->actionGroup()->isExclusive()) ||
                                 // "Překreslit" draws again what the window shows, as it is.
                                 nazev == u"aPrekreslit";
            if (odpoved == tOdpoved::Storno && videno.isEmpty() && !zmena && !zvoleno) {
                if (kNeopraveno.contains(druh + QStringLiteral(" | ") + nazev)) {
                    neopraveno.insert(druh + QStringLiteral(" | ") + nazev);
                    log << QStringLiteral("ZNÁMÁ CHYBA: ") + popis + QStringLiteral(": enabled and does nothing");
                } else {
                    chyby << popis + QStringLiteral(": enabled and does nothing");
                }
            }
            if (odpoved == tOdpoved::Storno && !videno.isEmpty())
                if (const QByteArray po = Ulozeny(*p); po != ulozeny)
                    chyby << popis + QStringLiteral(": answered with Storno, yet the saved project changed (%1; %2)")
                                         .arg(videno.join(QStringLiteral("; ")), Rozdil(*p, ulozeny, po));
            // Taken back: an edit by Undo (and checked with Redo), a toggle by its second click.
            // The saved project is written once more only where something may have changed
            // it: a step taken or gone back, the project's bytes or its modified flag changed.
            const bool krok = p->UndoZaznamy.AktPozice != krokuPred;
            const bool mozna = krok || po.at(QStringLiteral("projekt")) != pred.at(QStringLiteral("projekt")) || p->Zmeneno() != zmenenoPred;
            const QByteArray poPrikazu = mozna ? Ulozeny(*p) : ulozeny;
            // OK on an element or settings dialog left untouched changes nothing the project saves
            // but what an element dialog remembers for the next element.
            if (odpoved == tOdpoved::Ok && !videno.isEmpty() && poPrikazu != ulozeny && !g.vyplneno &&
                (kDialogyHodnot.count(nazev) || kDialogyHodnot.count(t->objectName())) &&
                !kNormalizaceOk.count(kDialogyHodnot.count(nazev) ? nazev : t->objectName())) {
                const QString pametChyba = pamet.Over();
                const QByteArray bezPameti = Ulozeny(*p);
                pamet.Obnov();
                if (!pametChyba.isEmpty() || bezPameti != ulozeny) {
                    ++okNezmenenych;
                    chyby << popis + QStringLiteral(": OK on its dialog left untouched changed the saved project (%1%2)")
                                         .arg(pametChyba.isEmpty() ? QString() : pametChyba + QStringLiteral("; "), Rozdil(*p, ulozeny, bezPameti));
                }
            }
            if (odpoved == tOdpoved::Ok && !videno.isEmpty() && !g.vyplneno && (kDialogyHodnot.count(nazev) || kDialogyHodnot.count(t->objectName())))
                ++okDialoguHodnot;
            if (krok && (!ve3D || zpet3D.insert(nazev).second)) zpetAZnovu(popis, nazev, krokuPred, ulozeny, poPrikazu);
            if (t->isCheckable() && aktivuj() && (w.UpravMenu(), t->isChecked() != zaskrtnuto)) t->trigger();
            if (!krok && poPrikazu != ulozeny)
                if (const QByteArray ted = Ulozeny(*p); ted != ulozeny) {
                    ++zpetBezKroku;
                    vadaZpet(popis, nazev, QStringLiteral("changed the saved project and took no undo step (%1)").arg(Rozdil(*p, ulozeny, ted)));
                }
            vratPripravu(pocatek);
            if (videno.isEmpty() || !okTaky) return;  // nothing to answer with OK
            ++dialogu;
        }
    };

    // A second layer, added as the user adds it in the layers dialog (Ins, the name typed, OK
    // and OK), so that the toolbar's layer box has another layer to move the selection to.
    QElapsedTimer casVrstvy;
    casVrstvy.start();
    w.UpravMenu();
    if (QAction *av = w.Akce(QStringLiteral("aVrstvy")); av && av->isEnabled() && p->Vrstvy.Count() < 2 && aktivuj()) {
        QTimer::singleShot(0, &w, [] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d) return;
            QApplication::setActiveWindow(d);
            QTimer::singleShot(0, d, [] {
                auto *v = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                auto *n = v ? v->findChild<QLineEdit *>(QStringLiteral("eNazev")) : nullptr;
                if (!n) {
                    if (v) v->reject();
                    return;
                }
                QApplication::setActiveWindow(v);
                QTest::mouseClick(n, Qt::LeftButton, {}, n->rect().center());
                QTest::keyClicks(n, QStringLiteral("Druha vrstva"));
                if (QAbstractButton *b = TlacitkoOk(v)) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                if (v->isVisible()) v->reject();
            });
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Insert);
            if (QAbstractButton *b = TlacitkoOk(d)) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            if (d->isVisible()) d->reject();
        });
        av->trigger();
        QCoreApplication::processEvents();
        if (p->Vrstvy.Count() < 2) selhani(QStringLiteral("no second layer could be added in the layers dialog"));
        log << QStringLiteral("druhá vrstva přidána v dialogu Vrstvy (%1 ms)").arg(casVrstvy.elapsed());
    }

    // The commands: the table's actions, the menus' own items, the window's context menu.
    const QStringList vynechat{QStringLiteral("aKonec"), QStringLiteral("aZavrit"), QStringLiteral("aNovyProjekt"),
                               QStringLiteral("aOtevritUkazku"), QStringLiteral("a3DOff")};
    std::vector<std::pair<QString, QAction *>> prikazy;
    for (const tPopisAkce &popis : Akce::Vsechny()) {
        const QString nazev = QString::fromLatin1(popis.Nazev);
        if (QAction *a = w.Akce(nazev); a && !vynechat.contains(nazev)) prikazy.push_back({nazev, a});
    }
    {
        std::set<QMenu *> videne;
        std::function<void(QMenu *, const QString &)> projdi = [&](QMenu *m, const QString &cesta) {
            if (!m || !videne.insert(m).second || m->objectName() == u"mJazyk") return;
            for (QAction *a : m->actions()) {
                if (a->isSeparator()) continue;
                const QString text = cesta + QStringLiteral(" → ") + a->text().remove(QLatin1Char('&'));
                if (a->menu()) {
                    projdi(a->menu(), text);
                    continue;
                }
                if (a->property("oknoMenu").toBool()) continue;
                if (!a->objectName().isEmpty() && w.Akce(a->objectName()) == a) continue;
                prikazy.push_back({text, a});
            }
        };
        if (!aktivuj()) selhani(QStringLiteral("the window cannot be made active"));
        w.UpravMenu();
        for (QAction *a : w.menuBar()->actions())
            if (a->menu()) projdi(a->menu(), a->text().remove(QLatin1Char('&')));
        // The toolbar buttons' drop-down menus: their own items (those that are not actions of
        // the table, which are run above).
        std::set<QString> nazvy;
        for (const tPopisAkce &pa : Akce::Vsechny())
            if (pa.Druh == tPopisAkce::kNabidka && pa.Nabidka && *pa.Nabidka) nazvy.insert(QString::fromLatin1(pa.Nabidka));
        for (const tPolozkaNabidky &pn : Akce::PolozkyNabidek()) nazvy.insert(QString::fromLatin1(pn.Nabidka));
        for (const QString &n : nazvy) projdi(w.Nabidka(n), QStringLiteral("nabídka ") + n);
    }
    const int zTabulky = int(prikazy.size());
    // (prikazy grows below by the keys and the toolbar's widgets)
    // The window's and the main window's keys, pressed where the focus is, in the window kinds
    // they serve (p plan, l print layout, t terrain, a axonometric, v perspective), each with
    // the action of the same command that says in which selection it applies (none: always).
    const QChar pismenoDruhu = druh == u"pudorys" ? u'p' : druh == u"rozvrzeni" ? u'l' : druh == u"teren" ? u't'
                               : druh == u"axonometrie" ? u'a' : u'v';
    const bool zobrazeni = dynamic_cast<TZobrazeniForm *>(okno) != nullptr;
    const char *const pohledy = druh == u"pudorys" ? "aPohledyPudorys" : druh == u"teren" ? "aPohledyTeren"
                                : druh == u"rozvrzeni" ? "aPohledyRozvrzeni" : "aPohledy3D";
    const struct {
        const char *popis;
        int klavesa;
        Qt::KeyboardModifiers mod;
        const char *druhy;  // the window kinds; "*" every kind with a drawing area
        const char *akce;   // the action of the same command, or nullptr
    } klavesy[] = {
        {"P", Qt::Key_P, {}, "p", "aVynutitPresun"},
        {"B", Qt::Key_B, {}, "p", "aVynutitPresunBodu"},
        {"B", Qt::Key_B, {}, "t", "aTerenBod"},
        {"I", Qt::Key_I, {}, "p", "aVynutitPridaniBodu"},
        {"R", Qt::Key_R, {}, "pt", "aRastrPosunPocatku"},
        {"T", Qt::Key_T, {}, "pt", "aRastrZmenaUhlu"},
        {"S", Qt::Key_S, {}, "pl", "aPrvekSrafovaniPodleHrany"},
        {"Shift+S", Qt::Key_S, Qt::ShiftModifier, "pl", "aPrvekSrafovaniOtocit"},
        {"D", Qt::Key_D, {}, "plt", "aVodiciCaryD"},
        {"X", Qt::Key_X, {}, "plt", "aVodiciCaryX"},
        {"Y", Qt::Key_Y, {}, "plt", "aVodiciCaryY"},
        {"U", Qt::Key_U, {}, "plt", "aVodiciCaryU"},
        {"V", Qt::Key_V, {}, "plt", "aVodiciCaryV"},
        {"N", Qt::Key_N, {}, "plt", "aVodiciCaryNic"},
        {"G", Qt::Key_G, {}, "pt", "aGpsPresunoutPrvek"},
        {"H", Qt::Key_H, {}, "t", "aTerenUseckaHrana"},
        {"O", Qt::Key_O, {}, "t", "aTerenUseckaOblouk"},
        {"Left", Qt::Key_Left, {}, "*", nullptr},
        {"Right", Qt::Key_Right, {}, "*", nullptr},
        {"Up", Qt::Key_Up, {}, "*", nullptr},
        {"Down", Qt::Key_Down, {}, "*", nullptr},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, "*", nullptr},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, "*", nullptr},
        {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier, "*", nullptr},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, "*", nullptr},
        // The vertex keys, with a vertex the user clicked; Esc clears the selection.
        {"Q", Qt::Key_Q, {}, "pl", "aPrvekBodOblouk"},
        {"W", Qt::Key_W, {}, "pl", "aPrvekBodVrchol"},
        {"E", Qt::Key_E, {}, "pl", "aPrvekVymazatBod"},
        {"Esc", Qt::Key_Escape, {}, "*", "aVybratNic"},
        {"Home", Qt::Key_Home, {}, "*", nullptr},
        {"End", Qt::Key_End, {}, "*", nullptr},
        {"F5", Qt::Key_F5, {}, "*", nullptr},
        // The 3D windows' own keys, one of each kind (their Shift steps are the same code
        // with a smaller step): rotation, elevation or eye height, the perspective's horizon,
        // tilt and field of view.
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, "av", nullptr},
        {"PageUp", Qt::Key_PageUp, {}, "av", nullptr},
        {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, "v", nullptr},
        {"Alt+PageUp", Qt::Key_PageUp, Qt::AltModifier, "v", nullptr},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier, "v", nullptr},
        {"F4", Qt::Key_F4, {}, "pltav", pohledy},
        {"F8", Qt::Key_F8, {}, "pltav", "aNastaveni3D"},
        // In a 3D window F9 closes it, as "Zavřít okno" does: not run here.
        {"F9", Qt::Key_F9, {}, "plt", "a3DOn"},
        {"Num+", Qt::Key_Plus, Qt::KeypadModifier, "pltav", "aPridatRok"},
        {"Num-", Qt::Key_Minus, Qt::KeypadModifier, "pltav", "aUbratRok"},
        {"Ctrl+Num+", Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, "pltav", "aPridatMesic"},
        {"Ctrl+Num-", Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier, "pltav", "aUbratMesic"},
    };
    for (const auto &k : klavesy) {
        const QString druhy = QString::fromLatin1(k.druhy);
        if (druhy == u"*" ? !zobrazeni : !druhy.contains(pismenoDruhu)) continue;
        QAction *ridici = k.akce ? w.Akce(QString::fromLatin1(k.akce)) : nullptr;
        if (k.akce && !ridici) selhani(QStringLiteral("no action %1 for the key %2").arg(QString::fromLatin1(k.akce), QString::fromLatin1(k.popis)));
        klavesyOkna << QKeySequence(k.klavesa | k.mod);
        auto *z = new QAction(&w);
        const int klavesa = k.klavesa;
        const Qt::KeyboardModifiers mod = k.mod;
        const QString popisKlavesy = QString::fromLatin1(k.popis);
        QObject::connect(z, &QAction::triggered, z, [&, klavesa, mod, popisKlavesy] {
            // Where the keyboard's focus is, as the user types: in the window chosen, else the
            // key would prove nothing about it.
            if (!fokusVOkne())
                selhani(QStringLiteral("the keyboard's focus is not in the %1 window chosen in the Window menu, but in %2: "
                                       "the key %3 would go there")
                            .arg(druh, PopisFokusu(), popisKlavesy));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(klavesa), mod);
        });
        povoleniZastupcu.push_back({z, [ridici] { return !ridici || ridici->isEnabled(); }});
        if (ridici) ridiciAkce[z] = [ridici] { return ridici; };
        prikazy.push_back({QStringLiteral("klávesa ") + QString::fromLatin1(k.popis), z});
    }
    // The toolbar's own widgets: the layer box (another layer chosen from its list, as the user
    // clicks it open and picks the next row) and the main part of the tool button, which
    // repeats the window's tool.
    if (auto *box = w.findChild<QComboBox *>(QStringLiteral("eVrstvy"))) {
        auto *z = new QAction(&w);
        QObject::connect(z, &QAction::triggered, z, [box] {
            // The list the user opens is the box's own popup: the sweep leaves it open.
            const bool vAkci = std::exchange(g.vAkci, false);
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QWidget *seznam = box->view();
            QTest::keyClick(seznam, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(seznam, Qt::Key_Return);
            g.vAkci = vAkci;
        });
        povoleniZastupcu.push_back({z, [box] { return box->isVisible() && box->isEnabled() && box->count() > 1; }});
        log << QStringLiteral("seznam vrstev: %1 řádků, %2").arg(box->count()).arg(box->isVisible() ? QStringLiteral("viditelný") : QStringLiteral("skrytý"));
        prikazy.push_back({QStringLiteral("panel → vrstva ze seznamu eVrstvy"), z});
    } else {
        selhani(QStringLiteral("the toolbar has no layer box eVrstvy"));
    }
    if (auto *obsluha = w.findChild<QToolButton *>(QStringLiteral("tbObsluha"))) {
        auto *z = new QAction(&w);
        QObject::connect(z, &QAction::triggered, z, [obsluha] {
            // The main part, left of the arrow that opens its menu.
            QTest::mouseClick(obsluha, Qt::LeftButton, {}, QPoint(obsluha->height() / 3, obsluha->height() / 2));
        });
        povoleniZastupcu.push_back({z, [obsluha] { return obsluha->isVisible() && obsluha->isEnabled(); }});
        // It repeats the tool already chosen in its menu: that choice stays as it is.
        ridiciAkce[z] = [&w]() -> QAction * {
            for (auto it = w.VsechnyAkce().cbegin(); it != w.VsechnyAkce().cend(); ++it)
                if (it.key().startsWith(QStringLiteral("aObsluha")) && it.value()->isChecked()) return it.value();
            return nullptr;
        };
        prikazy.push_back({QStringLiteral("panel → hlavní část tlačítka tbObsluha"), z});
    } else {
        selhani(QStringLiteral("the toolbar has no button tbObsluha"));
    }
    // The status bar's panes and the information pane's layer row, clicked with the pointer
    // (the panes open their dialogs, "Změněn" saves; a pane that shows a value must answer its
    // click, one the window kind has no value for stays empty); in the plan, the layout and the
    // terrain. (The 3D windows send the same commands; their dialogs over a 3D window would
    // cost each of their sweeps some 2 s more.)
    if (druh == u"pudorys" || druh == u"rozvrzeni" || druh == u"teren") {
        for (const char *n : {"Meritko", "Rastr", "Cas", "Stari", "Mesic", "Zmeneno"})
            if (auto *l = w.statusBar()->findChild<QLabel *>(QString::fromLatin1(n)))
                // An empty pane (a value the window kind has not) offers nothing to click; the
                // empty "Změněn" pane still saves.
                prikazy.push_back({QStringLiteral("stavový řádek → ") + QString::fromLatin1(n),
                                   KlepnutiNa(w, l, povoleniZastupcu, n == std::string_view("Zmeneno"))});
            else
                selhani(QStringLiteral("the status bar has no pane ") + QString::fromLatin1(n));
        if (auto *l = w.findChild<QLabel *>(QStringLiteral("eVrstva")))
            prikazy.push_back({QStringLiteral("informace → řádek vrstvy eVrstva"), KlepnutiNa(w, l, povoleniZastupcu, false)});
        else
            selhani(QStringLiteral("the information pane has no layer row eVrstva"));
    }
    // The main parts of the side toolbars' buttons whose action follows the window kind; in
    // the plan.
    if (druh == u"pudorys") {
        for (const char *n : {"tbKoty", "tbOblast", "tbPohledy"}) {
            auto *b = w.findChild<QToolButton *>(QString::fromLatin1(n));
            if (!b) selhani(QStringLiteral("the toolbar has no button ") + QString::fromLatin1(n));
            QAction *z = KlepnutiNa(w, b, povoleniZastupcu, true);
            ridiciAkce[z] = [b] { return b->defaultAction(); };
            prikazy.push_back({QStringLiteral("panel → hlavní část tlačítka ") + QString::fromLatin1(n), z});
        }
    }
    // Where each command is enabled: with no selection, with one element of each kind alone,
    // with two of a kind, with several kinds mixed. Each selection made once.
    std::vector<std::pair<QString, std::vector<int32_t>>> smisene;
    if (jeden.size() > 1) {
        // One element of every kind.
        std::vector<int32_t> vse;
        for (const auto &v : jeden) vse.push_back(v.second.front());
        smisene.push_back({QStringLiteral("smíšený výběr %1 druhů").arg(vse.size()), vse});
    }
    std::map<QAction *, std::vector<const std::pair<QString, std::vector<int32_t>> *>> jednotlive, dvojice, smisenePrikazu;
    for (const auto &[seznam, cil] : {std::pair{&jeden, &jednotlive}, std::pair{&dva, &dvojice}, std::pair{&smisene, &smisenePrikazu}})
        for (const auto &v : *seznam) {
            if (!aktivuj() || !vyber(v.second)) continue;
            for (const auto &[nazev, a] : prikazy)
                if (a->isEnabled()) (*cil)[a].push_back(&v);
        }
    // A key or a widget enabled with no selection meets one selection as well, in turn over
    // the selections, so that every kind is met by them. (The table's actions say by their
    // own state where a selection changes them.)
    std::vector<const std::pair<QString, std::vector<int32_t>> *> vsechnyVybery;
    for (const auto *seznam : {&jeden, &smisene, &dva})
        for (const auto &v : *seznam) vsechnyVybery.push_back(&v);
    size_t naRade = 0, naRadeDruh = 0;
    constexpr size_t kDruhuKazdy = 4, kDalsichDruhu = 1;
    int zakazanych = 0;
    for (const auto &[nazev, a] : prikazy) {
        if (!aktivuj()) selhani(QStringLiteral("the window cannot be made active before ") + nazev);
        vyber({});
        const auto popisVyberu = [](const std::pair<QString, std::vector<int32_t>> &v) {
            return v.first.startsWith(QStringLiteral("smíšený")) ? v.first : QStringLiteral("%1× %2").arg(v.second.size()).arg(v.first);
        };
        if (a->isEnabled()) {
            spust(a, nazev, QStringLiteral("bez výběru"), {}, true);
            const bool zastupce = std::any_of(povoleniZastupcu.begin(), povoleniZastupcu.end(), [c = a](const auto &z) { return z.first == c; });
            // One selection it is enabled in, the next in turn.
            for (size_t i = 0; zastupce && i < vsechnyVybery.size(); ++i) {
                const auto *v = vsechnyVybery[(naRade + i) % vsechnyVybery.size()];
                if (!aktivuj() || !vyber(v->second) || !a->isEnabled()) continue;
                naRade = (naRade + i + 1) % vsechnyVybery.size();
                spust(a, nazev, popisVyberu(*v), v->second, false);
                break;
            }
            vyber({});
            continue;
        }
        const auto it = jednotlive.find(a);
        if (it == jednotlive.end() && !dvojice.count(a) && !smisenePrikazu.count(a)) {
            // Disabled with every plain selection: with one element whose first vertex the user
            // clicked (the vertex commands), or a plant whose number label is first drawn out on
            // a leader (the label options); in the windows that edit shapes and plants.
            static const QStringList kVrcholove{QStringLiteral("aPrvekVymazatBod"), QStringLiteral("aPrvekBodOblouk"),
                                                QStringLiteral("aPrvekBodVrchol"), QStringLiteral("aPrvekNuzky")};
            const bool vrcholovy = kVrcholove.contains(nazev) || nazev == u"klávesa Q" || nazev == u"klávesa W" || nazev == u"klávesa E",
                       stitkovy = nazev.startsWith(QStringLiteral("aCislovaniRostlin"));
            bool spusten = false;
            pripravaPro = nazev;
            for (const auto &v : (druh == u"pudorys" || druh == u"rozvrzeni") && (vrcholovy || stitkovy) ? jeden : decltype(jeden){}) {
                if (!aktivuj() || !vyber(v.second)) continue;
                tObjektHT *e = p->Vyber.FirstItem();
                QAction *vynest = w.Akce(QStringLiteral("aCislovaniRostlinKotaVynesenaSCarami"));
                if (vrcholovy && e && (e->Param() & parMaCary) && e->DejPocetCar() > 0 && e->DejPocetBodu(0) > 0) {
                    priprava = [&] {
                        if (tObjektHT *f = p->Vyber.FirstItem()) f->AktivujBod(0, 0, &okno->Okno(), true);
                    };
                    // The click elsewhere that leaves the vertex.
                    vratit = [&] {
                        if (tObjektHT *f = p->BodPrvek) f->AktivujBod(p->BodCara, p->BodBod, &okno->Okno(), false);
                    };
                } else if (stitkovy && vynest && vynest->isEnabled()) {
                    priprava = [vynest] { vynest->trigger(); };
                } else {
                    continue;
                }
                if (!priprava) continue;
                const QByteArray pocatek = Seznamy(*p);
                priprava();
                w.UpravMenu();
                for (const auto &[z, povolen] : povoleniZastupcu) z->setEnabled(povolen());
                const bool povolen = a->isEnabled();
                vratPripravu(pocatek);
                if (povolen) {
                    spust(a, nazev, QStringLiteral("1× %1, připraveno").arg(v.first), v.second, true);
                    spusten = true;
                }
                priprava = nullptr;
                vratit = nullptr;
                if (spusten) break;
            }
            vyber({});
            if (!spusten) ++zakazanych;
            continue;
        }
        // Each kind alone that enables it where that is a few kinds (the commands of a sort
        // of element); a command more kinds enable runs with the first and one more in turn,
        // so that the commands of that sort meet every kind. What it opens is answered with
        // OK for the first kind, cancelled for the others.
        if (it != jednotlive.end()) {
            const auto &kinds = it->second;
            std::vector<const std::pair<QString, std::vector<int32_t>> *> spustit{kinds.front()};
            if (kinds.size() <= kDruhuKazdy) {
                spustit = kinds;
            } else {
                for (size_t i = 1; i <= kDalsichDruhu; ++i) spustit.push_back(kinds[1 + (naRadeDruh + i) % (kinds.size() - 1)]);
                naRadeDruh += kDalsichDruhu;
            }
            bool prvni = true;
            for (const auto *v : spustit) {
                spust(a, nazev, popisVyberu(*v), v->second, prvni);
                prvni = false;
            }
        }
        // The first pair of a kind and the mixed selections that enable it, with OK as well.
        if (dvojice.count(a)) spust(a, nazev, popisVyberu(*dvojice.at(a).front()), dvojice.at(a).front()->second, true);
        if (smisenePrikazu.count(a))
            for (const auto *v : smisenePrikazu.at(a)) spust(a, nazev, popisVyberu(*v), v->second, v == smisenePrikazu.at(a).front());
        vyber({});
    }
    // The window's context menu as the right button opens it on an empty spot of its drawing
    // area with nothing selected (a window kind without one shows none), each of its items.
    int zNabidky = 0;
    // The menu shown, its items kept: closed without a choice, the actions stay alive for the
    // runs that follow, until the menu is deleted.
    const auto mistniNabidka = [&](TZobrazeniForm *f) {
        aktivuj();
        QWidget *plocha = f->PaintBox();
        QPointer<QMenu> m;
        // A spot near a corner: one with an element under it selects that element instead.
        const QRect r = plocha->rect().adjusted(4, 4, -4, -4);
        for (const QPoint &bod : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
            vyber({});
            QTest::mouseClick(plocha, Qt::RightButton, {}, bod);
            m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (m) break;
        }
        vyber({});
        if (m) {
            PrectiNabidku(m, QStringLiteral("the plan's menu"));
            m->setAttribute(Qt::WA_DeleteOnClose, false);
            m->hide();
        }
        return m;
    };
    std::set<QString> polozkyNabidkyPlanu;
    if (auto *f = dynamic_cast<TZobrazeniForm *>(okno)) {
        QPointer<QMenu> m = mistniNabidka(f);
        std::vector<std::pair<QString, QAction *>> polozky;
        if (m) {
            for (QAction *a : m->actions())
                if (!a->isSeparator()) {
                    polozky.push_back({QStringLiteral("místní nabídka → ") + a->text(), a});
                    polozkyNabidkyPlanu.insert(a->text());
                }
        } else if (druh == u"pudorys") {
            selhani(QStringLiteral("the right button on an empty spot of the plan opened no menu"));
        }
        log << QStringLiteral("místní nabídka: %1 položek").arg(polozky.size());
        for (const auto &[nazev, a] : polozky) {
            ++zNabidky;
            spust(a, nazev, QStringLiteral("bez výběru"), {}, true);
        }
        if (m) m->deleteLater();
    }
    // The dialogs' own menus and buttons: every dialog class the commands above opened that
    // has a list (or other widget) with a menu on the right button, or tool buttons (its
    // toolbars, its rows of small buttons), is opened again by the same command with the same
    // selection. In it the right button is pressed through the window on the list's first row,
    // and each item of the menu is clicked with the pointer, in a menu opened anew for each;
    // each tool button is clicked. What an item did stays for the next; an item or button
    // that closed the dialog has it opened again for the next. An enabled one must show
    // something (a window, a message, a menu), change the dialog's rows or fields, the
    // project, the view, the clipboard or a file; one that did nothing is tried once more
    // after the others, which may have made it apply. What it opens is answered with Storno,
    // which must leave the saved project as it was. The dialog is closed with Esc: the saved
    // project must be as before it opened, or (a dialog that edits in place) Undo must give it
    // back byte for byte, and Redo what the dialog left.
    g.zaznamenavat = false;
    int polozekDialogu = 0, dialoguSOvladanim = 0, vnorenychDialogu = 0, polozekVnorenych = 0;
    qint64 vnorenychMs = 0;
    QElapsedTimer casDialogu;
    casDialogu.start();
    // In the plan, whose commands open nearly every dialog of the program (the layout
    // window's undo steps each draw the sheet again: its sweep would take minutes).
    if (druh == u"pudorys") {
        // The items of a menu (and of its submenus), "text → text" for a submenu's.
        std::function<void(QMenu *, const QString &, QStringList &)> polozkyNabidky = [&](QMenu *m, const QString &cesta, QStringList &r) {
            for (QAction *a : m->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                const QString t = cesta + a->text().remove(QLatin1Char('&'));
                if (a->menu()) polozkyNabidky(a->menu(), t + QStringLiteral(" → "), r);
                else r << t;
            }
        };
        // A click with the pointer on an item of a shown menu.
        const auto klikniVNabidce = [](QMenu *m, QAction *a) {
            const QPoint bod = m->actionGeometry(a).center();
            if (QWindow *ow = m->windowHandle()) QTest::mouseClick(ow, Qt::LeftButton, {}, bod);
            else QTest::mouseClick(m, Qt::LeftButton, {}, bod);
        };
        // The item found along its path in the shown menu, its submenus opened by a click;
        // false when it is not there or disabled (the menu is left to close).
        // Set when the menu went away before the submenu on the item's path opened (a click on a
        // loaded machine may close it): the item is tried again on a menu opened anew.
        bool nabidkaZavrena = false;
        const auto spustPolozku = [&](QMenu *m, const QString &cesta, bool &zvolena) {
            nabidkaZavrena = false;
            QString zbyva = cesta;
            for (int uroven = 0; m && uroven < 4; ++uroven) {
                QAction *nalezena = nullptr;
                for (QAction *a : m->actions()) {
                    if (a->isSeparator() || !a->isVisible()) continue;
                    const QString t = a->text().remove(QLatin1Char('&'));
                    if (a->menu() ? zbyva.startsWith(t + QStringLiteral(" → ")) : zbyva == t) {
                        nalezena = a;
                        break;
                    }
                }
                if (!nalezena || !nalezena->isEnabled()) return false;
                if (!nalezena->menu()) {
                    g.vAkci = true;
                    const QPointer<QAction> a(nalezena);
                    const bool zaskrtnuta = a->isCheckable() && a->isChecked();
                    klikniVNabidce(m, nalezena);
                    zvolena = zaskrtnuta && a && a->isChecked();
                    return true;
                }
                zbyva = zbyva.mid(nalezena->text().remove(QLatin1Char('&')).size() + 3);
                // The menu is deleted when it closes, and its submenus with it.
                const QPointer<QMenu> pod = nalezena->menu();
                klikniVNabidce(m, nalezena);
                if (!Cekani::Dockej([pod] { return !pod || pod->isVisible(); }) || !pod || !pod->isVisible()) {
                    nabidkaZavrena = true;
                    return false;
                }
                m = pod;
            }
            return false;
        };
        // The dialogs an element dialog's own buttons open (the objects in a building's walls,
        // say): each kind's dialog is opened by "Vlastnosti prvku" on one element of it, each
        // push button of its content (not of its OK bar) clicked with the pointer, its page
        // brought forward first; what it opens is looked at and closed with Esc, then the
        // element dialog too, which must leave the saved project as it was. A dialog of the
        // program's own with menus or tool buttons is swept below like those the commands open,
        // reached through the same button; from each element kind whose dialog offers it,
        // except a button of a frame many dialogs share (a material's), tried once. A dialog
        // the commands themselves opened is swept once, as theirs.
        QElapsedTimer casVnorenych;
        casVnorenych.start();
        int zkousenychTlacitek = 0;
        const size_t prvnichDialogu = g.dialogy.size();
        if (QAction *vlastnosti = w.Akce(QStringLiteral("aUpravitVlastnosti"))) {
            std::set<QString> sdilenaZkousena;
            std::set<std::pair<QString, QString>> zaznamenana;
            for (const auto &v : jeden) {
                if (!aktivuj() || !vyber(v.second) || !vlastnosti->isEnabled()) continue;
                const QString vyberPopis = QStringLiteral("1× %1").arg(v.first);
                const QByteArray pred = Ulozeny(*p);
                bool otevren = false, jinyDialog = false;
                QElapsedTimer casDruhu;
                casDruhu.start();
                QPointer<QTimer> cekani = new QTimer(&w);
                cekani->setInterval(0);
                QObject::connect(cekani, &QTimer::timeout, cekani, [&, cekani] {
                    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    if (!d || !d->isVisible()) return;
                    QWidget *obsah = d->findChild<QWidget *>(QStringLiteral("Obsah"));
                    if (!d->inherits("TVecForm") || !obsah) {
                        // A kind whose properties are a window of another sort (or a question
                        // first): answered as the commands' sweep answers it.
                        jinyDialog = true;
                        // Something the command asks first is answered with Storno.
                        if (!d->property("pruchod").toBool()) {
                            d->setProperty("pruchod", true);
                            g.odpoved = tOdpoved::Storno;
                            Odpovez(d);
                        }
                        return;
                    }
                    cekani->stop();
                    otevren = true;
                    const QPointer<QDialog> dd(d);
                    d->setProperty("pruchod", true);
                    QObject::connect(d, &QDialog::finished, d, [d] { d->setProperty("pruchod", false); }, Qt::SingleShotConnection);
                    const QString vnejsi = QString::fromLatin1(d->metaObject()->className());
                    QList<QPointer<QPushButton>> tlacitka;
                    for (QPushButton *b : obsah->findChildren<QPushButton *>()) tlacitka << b;
                    for (const QPointer<QPushButton> &b : tlacitka) {
                        if (!b || !dd || !dd->isVisible()) break;
                        // A button of a frame of the program's own inside the dialog opens the
                        // same dialog wherever the frame is.
                        QString ramec;
                        for (QWidget *r = b->parentWidget(); r && r != obsah; r = r->parentWidget())
                            if (VlastniTrida(r)) ramec = QString::fromLatin1(r->metaObject()->className());
                        if (!ramec.isEmpty() && !sdilenaZkousena.insert(ramec + QLatin1Char('|') + JmenoTlacitka(b)).second) continue;
                        QApplication::setActiveWindow(dd);
                        UkazStranku(b);
                        if (!b->isVisible() || !b->isEnabled()) continue;
                        ++zkousenychTlacitek;
                        // What the click opens, looked at from its own loop and closed by Esc.
                        QString vnitrni, titulek;
                        bool sOvladanim = false;
                        QPointer<QTimer> hlidac = new QTimer(dd);
                        hlidac->setInterval(0);
                        QObject::connect(hlidac, &QTimer::timeout, hlidac, [&, dd] {
                            if (QWidget *nab = QApplication::activePopupWidget()) {
                                if (!g.zkousiNabidku) nab->close();
                                return;
                            }
                            auto *n = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                            if (!n || n == dd || !n->isVisible() || n->property("pruchodVnoreny").toBool()) return;
                            n->setProperty("pruchodVnoreny", true);
                            QObject::connect(n, &QDialog::finished, n, [n] { n->setProperty("pruchodVnoreny", false); }, Qt::SingleShotConnection);
                            const QPointer<QDialog> nn(n);
                            if (vnitrni.isEmpty()) {
                                vnitrni = QString::fromLatin1(n->metaObject()->className());
                                titulek = n->windowTitle();
                                QApplication::setActiveWindow(n);
                                const bool znamy = g.bezOvladani.count(vnitrni) ||
                                                   std::any_of(g.dialogy.begin(), g.dialogy.begin() + std::ptrdiff_t(prvnichDialogu),
                                                               [&](const auto &z) { return z.trida == vnitrni; });
                                sOvladanim = !znamy && !JenStorno(n) && !vnitrni.startsWith(QLatin1Char('Q')) && MaOvladani(n);
                            }
                            if (nn && nn->isVisible()) QTest::keyClick(nn, Qt::Key_Escape);
                            if (nn && nn->isVisible()) nn->reject();
                        });
                        hlidac->start();
                        QElapsedTimer casTlacitka;
                        casTlacitka.start();
                        Probiha(QStringLiteral("%1 | %2 | aUpravitVlastnosti → %3: tlačítko %4").arg(druh, vyberPopis, vnejsi, JmenoTlacitka(b)));
                        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                        if (hlidac) {
                            hlidac->stop();
                            hlidac->deleteLater();
                        }
                        QCoreApplication::processEvents();
                        log << QStringLiteral("%1 | vnořený dialog z %2 (%3): tlačítko %4 | %5 | %6 ms")
                                   .arg(druh, vnejsi, vyberPopis, JmenoTlacitka(b), vnitrni.isEmpty() ? QStringLiteral("-") : vnitrni + (sOvladanim ? QStringLiteral(" s nabídkou či tlačítky") : QString()))
                                   .arg(casTlacitka.elapsed());
                        if (!sOvladanim) {
                            if (!vnitrni.isEmpty() && !vnitrni.startsWith(QLatin1Char('Q'))) g.bezOvladani.insert(vnitrni);
                            continue;
                        }
                        // From each element dialog that offers it; from a shared frame once.
                        if (!zaznamenana.insert({ramec.isEmpty() ? vnejsi : QString(), vnitrni}).second) continue;
                        g.dialogy.push_back({vnitrni, titulek, QStringLiteral("aUpravitVlastnosti"), vyberPopis, vlastnosti, v.second, vnejsi, JmenoTlacitka(b)});
                    }
                    if (dd && dd->isVisible()) QTest::keyClick(dd, Qt::Key_Escape);
                    if (dd && dd->isVisible()) dd->reject();
                });
                cekani->start();
                g.videno.clear();
                Probiha(QStringLiteral("%1 | %2 | aUpravitVlastnosti a tlačítka dialogu").arg(druh, vyberPopis));
                vlastnosti->trigger();
                // A dialog the command shows from the event loop, after it returned.
                if (!otevren && !jinyDialog) (void)Cekani::Dockej([&otevren, &jinyDialog] { return otevren || jinyDialog; });
                if (cekani) {
                    cekani->stop();
                    cekani->deleteLater();
                }
                QCoreApplication::processEvents();
                if (!otevren && !jinyDialog) chyby << QStringLiteral("%1 | %2 | aUpravitVlastnosti: no dialog opened").arg(druh, vyberPopis);
                log << QStringLiteral("%1 | %2 | dialog prvku a jeho tlačítka: %3 ms%4").arg(druh, vyberPopis).arg(casDruhu.elapsed())
                           .arg(otevren ? QString() : QStringLiteral(" (jiné okno)"));
                if (const QByteArray po = Ulozeny(*p); po != pred)
                    chyby << QStringLiteral("%1 | %2 | aUpravitVlastnosti: its buttons' dialogs closed with Esc, then Esc on it, yet the saved project changed (%3)")
                                 .arg(druh, vyberPopis, Rozdil(*p, pred, po));
            }
            vyber({});
        }
        log << QStringLiteral("tlačítka dialogů prvků: %1 zkoušeno, %2 vnořených dialogů s nabídkou či tlačítky (%3 ms)")
                   .arg(zkousenychTlacitek).arg(g.dialogy.size() - prvnichDialogu).arg(casVnorenych.elapsed());
        vnorenychMs += casVnorenych.elapsed();
        for (const auto &z : std::vector(g.dialogy)) {
            ++dialoguSOvladanim;
            const bool vnoreny = !z.vnejsi.isEmpty();
            if (vnoreny) ++vnorenychDialogu;
            QElapsedTimer casTohoto;
            casTohoto.start();
            struct tPolozka {
                bool nabidka;  // an item of a menu, else a tool button
                size_t kde;    // which widget with a menu, or which button
                QString nazev;
            };
            std::vector<tPolozka> fronta, znovu;
            // Tool buttons found disabled: each is clicked as soon as an item enables it (once),
            // right after that item.
            std::vector<tPolozka> zakazane;
            std::set<QString> povolenePozdeji;
            // How many times each menu item's menu closed before its submenu showed.
            std::map<QString, int> zavrenychNabidek;
            bool prvni = true, druhaSance = false;
            const QString dialog = QStringLiteral("%1 | dialog %2 \"%3\" (%4, %5%6)")
                                       .arg(druh, z.trida, z.titulek, z.nazevPrikazu, z.vyberPrikazu,
                                            z.vnejsi.isEmpty() ? QString() : QStringLiteral(", from %1 by its button %2").arg(z.vnejsi, z.tlacitko));
            for (int otevreni = 0; otevreni < 40; ++otevreni) {
                if (!aktivuj() || !vyber(z.ids) || !z.prikaz->isEnabled()) {
                    chyby << dialog + QStringLiteral(": the command that opened it is no longer enabled");
                    break;
                }
                const QByteArray predDialogem = Ulozeny(*p);
                const tPosledniPohled3D pohledPredDialogem(*p);
                // Whether the sweep closed a 3D window on the way: only then is the view it
                // left put back; a view changed otherwise is the dialog's own change.
                bool zavrenoOknoDialogu = false;
                const int krokuPred = p->UndoZaznamy.AktPozice;
                // The undo position before each item that took a step: the item and the saved
                // project Undo must give back there.
                std::map<int, std::pair<QString, QByteArray>> predKrokem;
                bool otevren = false;
                // The dialog, once it shows: its menus and buttons run in it, from its own loop.
                QPointer<QTimer> cekani = new QTimer(&w);
                cekani->setInterval(0);
                QObject::connect(cekani, &QTimer::timeout, cekani, [&, cekani] {
                    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    if (!d || !d->isVisible()) return;
                    // The outer dialog: its button is clicked from its own loop, the dialog
                    // it opens found here; closed by Esc after that one closed.
                    if (!z.vnejsi.isEmpty() && QString::fromLatin1(d->metaObject()->className()) == z.vnejsi) {
                        if (d->property("pruchodVnejsi").toBool()) return;
                        d->setProperty("pruchodVnejsi", true);
                        QObject::connect(d, &QDialog::finished, d, [d] { d->setProperty("pruchodVnejsi", false); }, Qt::SingleShotConnection);
                        const QPointer<QDialog> vd(d);
                        QTimer::singleShot(0, d, [vd, jmeno = z.tlacitko] {
                            if (!vd) return;
                            QApplication::setActiveWindow(vd);
                            if (QPushButton *b = NajdiTlacitko(vd, jmeno)) {
                                UkazStranku(b);
                                if (b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                            }
                            if (vd && vd->isVisible()) QTest::keyClick(vd, Qt::Key_Escape);
                            if (vd && vd->isVisible()) vd->reject();
                        });
                        return;
                    }
                    if (QString::fromLatin1(d->metaObject()->className()) != z.trida) {
                        // Something the command asks first (none of the dialogs here asks).
                        if (!d->property("pruchod").toBool()) {
                            d->setProperty("pruchod", true);
                            g.odpoved = tOdpoved::Storno;
                            Odpovez(d);
                        }
                        return;
                    }
                    cekani->stop();
                    otevren = true;
                    const QPointer<QDialog> dd(d);
                    d->setProperty("pruchod", true);
                    // A window the program keeps is answered again when a command shows it.
                    QObject::connect(d, &QDialog::finished, d, [d] { d->setProperty("pruchod", false); }, Qt::SingleShotConnection);
                    QApplication::setActiveWindow(d);
                    if (prvni) {
                        prvni = false;
                        const tOvladaniDialogu o = OvladaniDialogu(d);
                        // The actions the menus run: a button that is one of them runs the same.
                        std::set<QAction *> vNabidkach;
                        std::function<void(QMenu *)> akceNabidky = [&](QMenu *m) {
                            for (QAction *a : m->actions()) {
                                vNabidkach.insert(a);
                                if (a->menu()) akceNabidky(a->menu());
                            }
                        };
                        for (size_t i = 0; i < o.sNabidkou.size(); ++i) {
                            QStringList polozky;
                            const QString kde = QString::fromLatin1(o.sNabidkou[i]->metaObject()->className()) + QLatin1Char(' ') + o.sNabidkou[i]->objectName();
                            g.vAkci = g.zkousiNabidku = true;
                            const bool ukazala = OtevriNabidku(o.sNabidkou[i], [&](QMenu *m) {
                                polozkyNabidky(m, QString(), polozky);
                                akceNabidky(m);
                            }, o.jiste[i]);
                            g.vAkci = g.zkousiNabidku = false;
                            if (!ukazala) {
                                // A widget of the program's own that showed none has none.
                                if (o.jiste[i]) chyby << dialog + QStringLiteral(" | %1: the right button opened no menu").arg(kde);
                                continue;
                            }
                            log << dialog + QStringLiteral(" | %1: místní nabídka %2 položek").arg(kde).arg(polozky.size());
                            for (const QString &t : polozky) fronta.push_back({true, i, kde + QStringLiteral(": místní nabídka → ") + t});
                        }
                        int spolecnych = 0;
                        for (size_t i = 0; i < o.tlacitka.size(); ++i) {
                            if (o.tlacitka[i]->defaultAction() && vNabidkach.count(o.tlacitka[i]->defaultAction())) {
                                ++spolecnych;
                                continue;
                            }
                            // One disabled now waits for the item that enables it.
                            (o.tlacitka[i]->isEnabled() ? fronta : zakazane).push_back({false, i, QStringLiteral("tlačítko ") + PopisTlacitka(o.tlacitka[i])});
                        }
                        log << dialog + QStringLiteral(": %1 tlačítek, %2 z nich spouští položku nabídky").arg(o.tlacitka.size()).arg(spolecnych);
                    }
                    while (dd && dd->isVisible()) {
                        {
                            const tOvladaniDialogu o = OvladaniDialogu(dd);
                            std::vector<tPolozka> povolene;
                            for (auto it = zakazane.begin(); it != zakazane.end();)
                                if (it->kde < o.tlacitka.size() && o.tlacitka[it->kde]->isEnabled() && povolenePozdeji.insert(it->nazev).second) {
                                    povolene.push_back(*it);
                                    it = zakazane.erase(it);
                                } else {
                                    ++it;
                                }
                            fronta.insert(fronta.begin(), povolene.begin(), povolene.end());
                        }
                        if (fronta.empty() && (druhaSance || znovu.empty())) break;
                        if (fronta.empty()) {
                            druhaSance = true;
                            fronta.swap(znovu);
                        }
                        const tPolozka pol = fronta.front();
                        fronta.erase(fronta.begin());
                        const tOvladaniDialogu o = OvladaniDialogu(dd);
                        if (pol.nabidka ? pol.kde >= o.sNabidkou.size() : pol.kde >= o.tlacitka.size()) {
                            log << dialog + QStringLiteral(" | ") + pol.nazev + QStringLiteral(" | není vidět");
                            continue;
                        }
                        ++polozekDialogu;
                        if (vnoreny) ++polozekVnorenych;
                        QElapsedTimer casPolozky;
                        casPolozky.start();
                        const QString popis = dialog + QStringLiteral(" | ") + pol.nazev;
                        Probiha(popis);
                        // Copied once more, the same content would leave the clipboard as
                        // it was: the second try copies into an empty one.
                        if (druhaSance) QGuiApplication::clipboard()->clear();
                        const QByteArray stavPred = StavDialogu(dd), projektPred = Ulozeny(*p);
                        // The second try looks at the dialog's pixels too: a preview's zoom
                        // or position shows only there.
                        const QImage obrazPred = druhaSance ? dd->grab().toImage() : QImage();
                        const int krokuPredPolozkou = p->UndoZaznamy.AktPozice;
                        const auto pred = Otisk(w, p, okno);
                        std::set<QWidget *> predTim;
                        for (QWidget *t : QApplication::topLevelWidgets())
                            if (t->isVisible()) predTim.insert(t);
                        const std::vector<IFormularOkna *> oknaPred = p->Okna();
                        g.videno.clear();
                        g.odpoved = tOdpoved::Storno;
                        g.tiku = 0;
                        bool povolena = false;
                        // An option already chosen stays chosen: a checked item that is still
                        // checked after its click is no fault when nothing else changed.
                        bool zvolena = false;
                        nabidkaZavrena = false;
                        if (pol.nabidka) {
                            const QString cesta = pol.nazev.section(QStringLiteral(": místní nabídka → "), 1);
                            if (!OtevriNabidku(o.sNabidkou[pol.kde], [&](QMenu *m) {
                                    povolena = spustPolozku(m, cesta, zvolena);
                                }))
                                chyby << popis + QStringLiteral(": the right button opened no menu");
                        } else if (QToolButton *b = o.tlacitka[pol.kde]; b->isEnabled()) {
                            povolena = true;
                            zvolena = b->isCheckable() && b->isChecked();
                            g.vAkci = true;
                            // The main part of a button with an arrow: left of the arrow.
                            QTest::mouseClick(b, Qt::LeftButton, {}, b->popupMode() == QToolButton::MenuButtonPopup ? QPoint(b->height() / 3, b->height() / 2) : b->rect().center());
                        }
                        // What stays open is answered the same way.
                        for (int i = 0; i < 20 && g.vAkci; ++i) {
                            QWidget *m = QApplication::activeModalWidget();
                            QWidget *nab = QApplication::activePopupWidget();
                            if (nab) {
                                g.videno << QStringLiteral("nabídka ") + nab->objectName();
                                nab->close();
                            } else if (m && m != dd) {
                                m->setProperty("pruchod", true);
                                Odpovez(m);
                            } else {
                                break;
                            }
                            QCoreApplication::processEvents();
                        }
                        g.vAkci = false;
                        QCoreApplication::processEvents();
                        if (!povolena && nabidkaZavrena) {
                            --polozekDialogu;
                            if (vnoreny) --polozekVnorenych;
                            if (++zavrenychNabidek[pol.nazev] <= 3) {
                                log << popis + QStringLiteral(" | nabídka se zavřela dřív, než ukázala podnabídku: znovu");
                                fronta.insert(fronta.begin(), pol);
                            } else {
                                chyby << popis + QStringLiteral(": the menu closed before its submenu showed, three times over");
                            }
                            continue;
                        }
                        if (!povolena) {
                            if (!pol.nabidka && !povolenePozdeji.count(pol.nazev)) {
                                // Counted and logged with those nothing enables.
                                --polozekDialogu;
                                if (vnoreny) --polozekVnorenych;
                                zakazane.push_back(pol);
                            } else {
                                log << popis + QStringLiteral(" | zakázána");
                            }
                            continue;
                        }
                        for (QWidget *t : QApplication::topLevelWidgets())
                            if (t->isVisible() && !predTim.count(t) && t != &w && t != dd) {
                                g.videno << QStringLiteral("okno ") + Popis(t);
                                t->close();
                            }
                        for (IFormularOkna *n : std::vector<IFormularOkna *>(p->Okna()))
                            if (std::find(oknaPred.begin(), oknaPred.end(), n) == oknaPred.end())
                                if (auto *nw = dynamic_cast<QWidget *>(n)) {
                                    g.videno << QStringLiteral("okno projektu ") + nw->windowTitle();
                                    zavrenoOknoDialogu = true;
                                    if (auto *sw = qobject_cast<QMdiSubWindow *>(nw->parentWidget())) sw->close();
                                    else nw->close();
                                }
                        QCoreApplication::processEvents();
                        const bool otevrenDal = dd && dd->isVisible();
                        if (otevrenDal) QApplication::setActiveWindow(dd);
                        else g.videno << QStringLiteral("dialog zavřen");
                        const QString zmeny = Zmeny(pred, Otisk(w, p, okno));
                        const bool stav = otevrenDal && (StavDialogu(dd) != stavPred || (druhaSance && dd->grab().toImage() != obrazPred));
                        if (p->UndoZaznamy.AktPozice > krokuPredPolozkou) predKrokem[krokuPredPolozkou] = {pol.nazev, projektPred};
                        log << popis + QStringLiteral(" | ") + (g.videno.isEmpty() ? QStringLiteral("-") : g.videno.join(QStringLiteral("; "))) +
                                   QStringLiteral(" | změna: ") + (stav ? QStringLiteral("dialog ") : QString()) + zmeny +
                                   QStringLiteral(" | %1 ms").arg(casPolozky.elapsed());
                        if (zvolena && !pol.nabidka && otevrenDal) {
                            const tOvladaniDialogu po = OvladaniDialogu(dd);
                            zvolena = pol.kde < po.tlacitka.size() && po.tlacitka[pol.kde]->isChecked();
                        }
                        if (g.videno.isEmpty() && zmeny.isEmpty() && !stav && !zvolena) {
                            if (druhaSance) chyby << popis + QStringLiteral(": enabled and does nothing");
                            else znovu.push_back(pol);
                        }
                        // A window or message it opened and Storno answered changes nothing.
                        if (!g.videno.isEmpty() && !stav && otevrenDal)
                            if (const QByteArray po = Ulozeny(*p); po != projektPred)
                                chyby << popis + QStringLiteral(": answered with Storno, yet the saved project changed (%1; %2)")
                                                     .arg(g.videno.join(QStringLiteral("; ")), Rozdil(*p, projektPred, po));
                    }
                    if (dd && dd->isVisible()) {
                        QTest::keyClick(dd, Qt::Key_Escape);
                        if (dd && dd->isVisible()) dd->reject();
                    }
                });
                cekani->start();
                g.videno.clear();
                Probiha(dialog + QStringLiteral(" | otevřen znovu"));
                z.prikaz->trigger();
                // A dialog the command shows from the event loop, after it returned.
                if (!otevren) (void)Cekani::Dockej([&otevren] { return otevren; });
                if (cekani) {
                    cekani->stop();
                    cekani->deleteLater();
                }
                QCoreApplication::processEvents();
                if (!otevren) {
                    chyby << dialog + QStringLiteral(": the command did not open it again");
                    break;
                }
                for (IFormularOkna *n : std::vector<IFormularOkna *>(p->Okna()))
                    if (!nasiOkna.count(n))
                        if (auto *nw = dynamic_cast<QWidget *>(n)) {
                            zavrenoOknoDialogu = true;
                            if (auto *sw = qobject_cast<QMdiSubWindow *>(nw->parentWidget())) sw->close();
                            else nw->close();
                        }
                QCoreApplication::processEvents();
                // Windows the dialog opened may have been closed on the way already.
                if (zavrenoOknoDialogu) pohledPredDialogem.Vrat(*p);
                // Closed by Esc (or by an item): as before, or given back by Undo.
                if (const QByteArray po = Ulozeny(*p); po != predDialogem) {
                    const int kroku = p->UndoZaznamy.AktPozice - krokuPred;
                    const QString popis = dialog + QStringLiteral(": its menus and buttons, then Esc");
                    const auto kroky = [&](const char *akce) {
                        for (int i = 0; i < kroku; ++i)
                            if (!krokZpet(akce)) return false;
                        return true;
                    };
                    // Undone step by step: the first item whose step does not give back the
                    // project as it was before it is named.
                    QString vadna;
                    const auto zpetPoKrocich = [&] {
                        for (int i = 0; i < kroku; ++i) {
                            if (!krokZpet("aUndo")) return false;
                            if (const auto it = predKrokem.find(p->UndoZaznamy.AktPozice); it != predKrokem.end() && vadna.isEmpty())
                                if (const QByteArray ted = Ulozeny(*p); ted != it->second.second)
                                    vadna = QStringLiteral(", first by the step of \"%1\" (%2)").arg(it->second.first, Rozdil(*p, it->second.second, ted));
                        }
                        return true;
                    };
                    if (kroku <= 0) {
                        chyby << popis + QStringLiteral(": changed the saved project with no undo step (%1)").arg(Rozdil(*p, predDialogem, po));
                    } else if (!zpetPoKrocich()) {
                        chyby << popis + QStringLiteral(": Undo is not offered");
                    } else if (const QByteArray zpet = Ulozeny(*p); zpet != predDialogem) {
                        chyby << popis + QStringLiteral(": Undo does not give back the saved project (%1)%2").arg(Rozdil(*p, predDialogem, zpet), vadna);
                    } else if (!kroky("aRedo") || Ulozeny(*p) != po) {
                        chyby << popis + QStringLiteral(": Redo does not give back what the dialog left");
                    } else {
                        kroky("aUndo");
                        log << popis + QStringLiteral(": %1 kroků vráceno Zpět a znovu provedeno").arg(kroku);
                    }
                }
                log << dialog + QStringLiteral(": otevření %1 (%2 ms od začátku)").arg(otevreni).arg(casDialogu.elapsed());
                if (fronta.empty() && (druhaSance || znovu.empty())) break;
            }
            // Tool buttons that nothing enabled.
            for (const tPolozka &pol : zakazane) {
                ++polozekDialogu;
                if (vnoreny) ++polozekVnorenych;
                log << dialog + QStringLiteral(" | ") + pol.nazev + QStringLiteral(" | zakázána");
            }
            if (vnoreny) vnorenychMs += casTohoto.elapsed();
        }
        vyber({});
    }
    log << QStringLiteral("dialogy s vlastní nabídkou či tlačítky: %1, %2 položek a tlačítek (%3 ms)").arg(dialoguSOvladanim).arg(polozekDialogu).arg(casDialogu.elapsed());
    log.prepend(QStringLiteral("%1: %2 dialogs with menus or tool buttons of their own, %3 items and buttons clicked; %4 of the dialogs and %5 of "
                               "the items reached through an element dialog's button (%6 ms with the search for them)")
                    .arg(druh).arg(dialoguSOvladanim).arg(polozekDialogu).arg(vnorenychDialogu).arg(polozekVnorenych).arg(vnorenychMs));
    std::printf("%s\n", qPrintable(log.front()));
    // The shortcuts with the keyboard's focus where the user's click left it in a pane: the
    // layer box (its list opened by the click and closed by Esc), the information pane, the
    // window's tab. Every enabled action with a shortcut (with no selection and with the mixed
    // one) must get its key; the key is caught at the action, so nothing runs.
    int zkratekVPanelech = 0;
    QElapsedTimer casPanelu;
    casPanelu.start();
    {
        struct tZachyt : QObject {
            QAction *dostala = nullptr;
            bool nejasna = false;
            bool eventFilter(QObject *o, QEvent *e) override {
                if (e->type() != QEvent::Shortcut) return false;
                dostala = qobject_cast<QAction *>(o);
                nejasna = static_cast<QShortcutEvent *>(e)->isAmbiguous();
                return true;
            }
        } zachyt;
        std::vector<QAction *> sZkratkou;
        for (const tPopisAkce &pa : Akce::Vsechny())
            if (QAction *a = w.Akce(QString::fromLatin1(pa.Nazev)); a && !a->shortcuts().isEmpty()) {
                a->installEventFilter(&zachyt);
                sZkratkou.push_back(a);
            }
        std::vector<std::pair<QString, std::function<void()>>> panely;
        if (auto *box = w.findChild<QComboBox *>(QStringLiteral("eVrstvy")); box && box->isVisible() && box->isEnabled())
            panely.push_back({QStringLiteral("seznam vrstev"), [box] {
                                  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                                  if (Cekani::Dockej([box] { return box->view()->isVisible(); })) QTest::keyClick(box->view(), Qt::Key_Escape);
                              }});
        if (auto *l = w.findChild<QLabel *>(QStringLiteral("lInfo1")); l && l->isVisible())
            panely.push_back({QStringLiteral("panel informací"), [l] { QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center()); }});
        for (QTabBar *tb : w.findChildren<QTabBar *>())
            if (tb->isVisible() && tb->count() > 0 && oknoW && qobject_cast<QMdiArea *>(tb->parentWidget()))
                for (int i = 0; i < tb->count(); ++i)
                    if (tb->tabText(i) == oknoW->windowTitle())
                        panely.push_back({QStringLiteral("záložka okna"), [tb, i] { QTest::mouseClick(tb, Qt::LeftButton, {}, tb->tabRect(i).center()); }});
        g.odpoved = tOdpoved::Storno;
        for (const auto &[panel, klepni] : panely) {
            if (!aktivuj()) continue;
            vyber({});
            klepni();
            QCoreApplication::processEvents();
            const QString kde = PopisFokusu();
            log << QStringLiteral("fokus po kliknutí na %1: %2").arg(panel, kde);
            for (const auto *v : {static_cast<const std::vector<int32_t> *>(nullptr), smisene.empty() ? nullptr : static_cast<const std::vector<int32_t> *>(&smisene.front().second)}) {
                vyber(v ? *v : std::vector<int32_t>{});
                for (QAction *a : sZkratkou) {
                    if (!a->isEnabled()) continue;
                    for (const QKeySequence &k : a->shortcuts()) {
                        if (klavesyOkna.contains(k) || !QApplication::focusWidget()) continue;
                        zachyt.dostala = nullptr;
                        g.vAkci = true;
                        QTest::keySequence(QApplication::focusWidget(), k);
                        g.vAkci = false;
                        ++zkratekVPanelech;
                        if (zachyt.dostala != a || zachyt.nejasna)
                            chyby << QStringLiteral("%1 | focus in %2 after a click on the %3 | %4 | %5: %6")
                                         .arg(druh, kde, panel, v ? QStringLiteral("smíšený výběr") : QStringLiteral("bez výběru"),
                                              k.toString(QKeySequence::PortableText), a->objectName())
                                  + (zachyt.nejasna ? QStringLiteral(": the key is ambiguous, no action runs")
                                                    : QStringLiteral(": the key did not reach the action (reached %1)")
                                                          .arg(zachyt.dostala ? zachyt.dostala->objectName() : QStringLiteral("none")));
                    }
                }
            }
        }
        for (QAction *a : sZkratkou) a->removeEventFilter(&zachyt);
        vyber({});
    }
    log << QStringLiteral("zkratky: %1 stisknuto v okně, %2 v panelech (%3 ms)").arg(stisknutychZkratek).arg(zkratekVPanelech).arg(casPanelu.elapsed());
    // The underlays. The garden comes with a DXF drawing attached; here the user attaches one
    // more through the View menu's command, its name typed into the file chooser (its dialog
    // once cancelled, once confirmed and undone), and then for good through the plan's context
    // menu, which must show it in the plan. Then what a second drawing brings runs with the
    // sweep's rules: "Podklad DXF..." (which asks for the drawing first), the context menu's
    // row of the new drawing, every command the attaching enabled or disabled, and the move of
    // elements that takes the drawings along. Last the buttons of the underlays' own dialogs
    // (the DXF drawing's, the shapefile underlay's) are clicked with the pointer in the dialog
    // their command opens, the row of buttons beside OK last. At the end of the sweep, so
    // that the commands above met the garden as it comes.
    int podkladovychBehu = 0, tlacitekPodkladu = 0;
    QElapsedTimer casPodkladu;
    casPodkladu.start();
    if (druh == u"pudorys") {
        auto *f = dynamic_cast<TZobrazeniForm *>(okno);
        auto *podklady = dynamic_cast<tPodkladyDxf *>(p->PripojeneDXF.get());
        QAction *pripojit = w.Akce(QStringLiteral("aPripojitPodkladDxf"));
        QAction *upravit = w.Akce(QStringLiteral("aUpravitPodkladDxf"));
        QAction *posun = w.Akce(QStringLiteral("aPosunPrvku"));
        if (!f || !podklady || !pripojit || !upravit || !posun) selhani(QStringLiteral("the plan has no DXF underlays or no commands for them"));
        // The user's drawing, written by hand beside the project, where the chooser opens: two
        // lines on two layers across the part of the garden the plan shows.
        const QString nazevDxf = QStringLiteral("Plot.dxf");
        QByteArray obsahDxf;
        {
            QWidget *pb = f->PaintBox();
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            f->Platno().TransPrjXyDouble(pb->width() / 5.0, pb->height() / 5.0, x1, y1);
            f->Platno().TransPrjXyDouble(pb->width() * 4 / 5.0, pb->height() * 4 / 5.0, x2, y2);
            QByteArray dxf = "  0\nSECTION\n  2\nENTITIES\n";
            const auto cara = [&dxf](const char *vrstva, double ax, double ay, double bx, double by) {
                dxf += QStringLiteral("  0\nLINE\n  8\n%1\n 10\n%2\n 20\n%3\n 30\n0.0\n 11\n%4\n 21\n%5\n 31\n0.0\n")
                           .arg(QLatin1String(vrstva))
                           .arg(ax, 0, 'f', 3).arg(ay, 0, 'f', 3).arg(bx, 0, 'f', 3).arg(by, 0, 'f', 3)
                           .toLatin1();
            };
            cara("PLOT", x1, y1, x2, y2);
            cara("BRANA", x1, y2, x2, y1);
            dxf += "  0\nENDSEC\n  0\nEOF\n";
            obsahDxf = dxf;
            QFile s(QFileInfo(p->NazevSouboru).absoluteDir().filePath(nazevDxf));
            if (!s.open(QIODevice::WriteOnly) || s.write(dxf) != dxf.size()) selhani(QStringLiteral("the drawing could not be written: ") + s.fileName());
        }
        // The DXF chooser gets the drawing's name; every other window is answered as before.
        QString vybratDxf = nazevDxf;
        g.vyplnit = [&vybratDxf](QDialog *d) {
            auto *fd = qobject_cast<QFileDialog *>(d);
            return fd && fd->acceptMode() == QFileDialog::AcceptOpen && fd->nameFilters().join(QLatin1Char(' ')).contains(QStringLiteral("*.dxf")) &&
                   VyberSoubor(fd, vybratDxf);
        };
        const auto povolene = [&] {
            std::vector<bool> r;
            if (aktivuj() && vyber({}))
                for (const auto &pr : prikazy) r.push_back(pr.second->isEnabled());
            return r;
        };
        const std::vector<bool> povolenePred = povolene();
        const int pocetPred = podklady->Count();
        int kroku = zpetKroku;
        spust(pripojit, QStringLiteral("aPripojitPodkladDxf"), QStringLiteral("bez výběru, soubor ") + nazevDxf, {}, true);
        podkladovychBehu += 2;
        if (zpetKroku != kroku + 1 || podklady->Count() != pocetPred)
            chyby << QStringLiteral("pudorys | aPripojitPodkladDxf | %1 typed into the chooser and its dialog confirmed: no step was taken, "
                                    "or Undo left the drawing attached (%2 drawings, %3 before)")
                         .arg(nazevDxf).arg(podklady->Count()).arg(pocetPred);
        // Damaged drawings: the user is told what could not be read, and what could is
        // attached as a whole step (or, cancelled, nothing).
        const struct {
            const char *soubor;
            QByteArray obsah;
        } poskozene[] = {
            {"Useknuty.dxf", obsahDxf.left(obsahDxf.indexOf("BRANA") + 9)},
            {"Cislo.dxf", QByteArray(obsahDxf).replace(obsahDxf.indexOf(" 20\n") + 4, 4, "x1y2")},
            {"Text.dxf", "Toto není výkres, jen poznámka.\n"},
        };
        for (const auto &[soubor, obsah] : poskozene) {
            QFile s(QFileInfo(p->NazevSouboru).absoluteDir().filePath(QString::fromLatin1(soubor)));
            if (!s.open(QIODevice::WriteOnly) || s.write(obsah) != obsah.size()) selhani(QStringLiteral("the drawing could not be written: ") + s.fileName());
            s.close();
            vybratDxf = QString::fromLatin1(soubor);
            kroku = zpetKroku;
            const int beh = int(log.size());
            spust(pripojit, QStringLiteral("aPripojitPodkladDxf"), QStringLiteral("bez výběru, poškozený soubor ") + vybratDxf, {}, true);
            podkladovychBehu += 2;
            const QString videno = log.mid(beh).join(QLatin1Char('\n'));
            if (zpetKroku != kroku + 1 || podklady->Count() != pocetPred)
                chyby << QStringLiteral("pudorys | aPripojitPodkladDxf | the damaged %1 confirmed: no step was taken, or Undo left it attached").arg(vybratDxf);
            if (!videno.contains(QStringLiteral("QMessageBox")))
                chyby << QStringLiteral("pudorys | aPripojitPodkladDxf | the damaged %1 attached with no word to the user").arg(vybratDxf);
        }
        log << QStringLiteral("podklady: %1 (%2 ms od začátku)").arg(QStringLiteral("připojení a poškozené výkresy")).arg(casPodkladu.elapsed());
        vybratDxf = nazevDxf;
        // For good, from the context menu, as the user attaches it.
        const auto obraz = [f] {
            f->PaintBox()->repaint();
            return f->PaintBox()->grab().toImage();
        };
        // The plan as it settles after what ran before (a selection taken away redraws it).
        const auto ustalenyObraz = [&] {
            Cekani::Obehni();
            QImage r = obraz();
            for (int i = 0; i < 20; ++i) {
                Cekani::Obehni();
                if (const QImage ted = obraz(); ted != r) r = ted;
                else break;
            }
            return r;
        };
        const QImage bezPodkladu = ustalenyObraz();
        {
            QPointer<QMenu> m = mistniNabidka(f);
            QAction *radek = nullptr;
            for (QAction *a : m ? m->actions() : QList<QAction *>{})
                if (a->text() == u"&Připojit podklad DXF...") radek = a;
            if (!radek) selhani(QStringLiteral("the plan's context menu offers no \"Připojit podklad DXF...\""));
            m->show();
            g.videno.clear();
            g.odpoved = tOdpoved::Ok;
            g.vAkci = true;
            QTest::mouseClick(m->windowHandle(), Qt::LeftButton, {}, m->actionGeometry(radek).center());
            g.vAkci = false;
            Cekani::Obehni();
            if (m) m->deleteLater();
            log << QStringLiteral("pudorys | místní nabídka → Připojit podklad DXF... | %1 | OK | %2").arg(nazevDxf, g.videno.join(QStringLiteral("; ")));
        }
        if (podklady->Count() != pocetPred + 1)
            selhani(QStringLiteral("pudorys | místní nabídka → Připojit podklad DXF... | %1 typed into the chooser and its dialog confirmed: "
                                   "nothing was attached (%2)").arg(nazevDxf, g.videno.join(QStringLiteral("; "))));
        if (!Cekani::Dockej([&] { return obraz() != bezPodkladu; }, 20000))
            chyby << QStringLiteral("pudorys | místní nabídka → Připojit podklad DXF... | %1 attached: the plan does not show it").arg(nazevDxf);
        log << QStringLiteral("podklady: %1 (%2 ms od začátku)").arg(QStringLiteral("připojení z místní nabídky")).arg(casPodkladu.elapsed());
        // What the attaching enabled or disabled.
        const std::vector<bool> povolenePo = povolene();
        for (size_t i = 0; i < prikazy.size() && i < povolenePred.size() && i < povolenePo.size(); ++i)
            if (povolenePred[i] != povolenePo[i]) {
                log << QStringLiteral("pudorys | %1 | %2 po připojení podkladu").arg(prikazy[i].first, povolenePo[i] ? QStringLiteral("povolen") : QStringLiteral("zakázán"));
                if (povolenePo[i]) {
                    spust(prikazy[i].second, prikazy[i].first, QStringLiteral("bez výběru, dva podklady DXF"), {}, true);
                    podkladovychBehu += 2;
                }
            }
        // "Podklad DXF..." with two drawings: the list of them first; with OK the first one's
        // dialog, confirmed untouched.
        g.videno.clear();
        const int dialoguPred = dialogu;
        spust(upravit, QStringLiteral("aUpravitPodkladDxf"), QStringLiteral("bez výběru, dva podklady DXF"), {}, true);
        podkladovychBehu += 2;
        if (dialogu == dialoguPred) chyby << QStringLiteral("pudorys | aUpravitPodkladDxf | two drawings attached: it showed nothing");
        // The context menu's row of the new drawing.
        QPointer<QMenu> nabidka = mistniNabidka(f);
        QAction *radekNoveho = nullptr;
        for (QAction *a : nabidka ? nabidka->actions() : QList<QAction *>{})
            if (!a->isSeparator() && !polozkyNabidkyPlanu.count(a->text())) {
                if (a->text().contains(nazevDxf)) radekNoveho = a;
                spust(a, QStringLiteral("místní nabídka → ") + a->text(), QStringLiteral("bez výběru"), {}, true);
                podkladovychBehu += 2;
            }
        if (!radekNoveho) selhani(QStringLiteral("pudorys | the plan's context menu has no row for the drawing %1 attached").arg(nazevDxf));
        log << QStringLiteral("podklady: %1 (%2 ms od začátku)").arg(QStringLiteral("seznam a řádek nového výkresu")).arg(casPodkladu.elapsed());
        // The elements moved with the drawings along: a shift typed, the drawings' check
        // clicked, OK.
        if (!jeden.empty()) {
            // The drawing's record as the project saves it, once the command has returned.
            QByteArray stavPoPosunu;
            g.vyplnit = [&](QDialog *d) {
                auto *fp = qobject_cast<TPosunPrvkuForm *>(d);
                if (!fp || g.odpoved != tOdpoved::Ok) return false;
                g.vyplneno = true;
                QTest::mouseClick(fp->ePosunX, Qt::LeftButton, {}, fp->ePosunX->rect().center());
                QTest::keyClick(fp->ePosunX, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(fp->ePosunX, QStringLiteral("1.5"));
                if (!fp->ePosunoutDxf->isChecked())
                    QTest::mouseClick(fp->ePosunoutDxf, Qt::LeftButton, {}, QPoint(8, fp->ePosunoutDxf->height() / 2));
                return false;
            };
            poOk = [&] { stavPoPosunu = podklady->StavPodkladu(podklady->Count() - 1); };
            kroku = zpetKroku;
            const QByteArray stavPodkladu = podklady->StavPodkladu(podklady->Count() - 1);
            spust(posun, QStringLiteral("aPosunPrvku"), QStringLiteral("1× %1, posun 1,5 m s podklady DXF").arg(jeden.front().first), jeden.front().second, true);
            podkladovychBehu += 2;
            if (zpetKroku != kroku + 1)
                chyby << QStringLiteral("pudorys | aPosunPrvku | a shift typed with the DXF drawings: no undo step was taken");
            if (stavPoPosunu.isEmpty() || stavPoPosunu == stavPodkladu)
                chyby << QStringLiteral("pudorys | aPosunPrvku | a shift typed with the DXF drawings' check clicked: the drawing %1 did not move").arg(nazevDxf);
            if (podklady->StavPodkladu(podklady->Count() - 1) != stavPodkladu)
                chyby << QStringLiteral("pudorys | aPosunPrvku | a shift typed with the DXF drawings, then Undo: the drawing stays moved");
        }
        // The drawing's layers all switched off by "Žádná" and confirmed: the plan shows it no
        // more, as before it was attached; Undo brings them back.
        {
            bool skryt = false, zkouseno = false;
            g.vyplnit = [&](QDialog *d) {
                auto *fd = qobject_cast<TPodkladDxfForm *>(d);
                if (!fd || g.odpoved != tOdpoved::Ok) return false;
                g.vyplneno = true;
                QTest::mouseClick(fd->bZadnaVrstva, Qt::LeftButton, {}, fd->bZadnaVrstva->rect().center());
                return false;
            };
            poOk = [&] {
                zkouseno = true;
                skryt = Cekani::Dockej([&] { return obraz() == bezPodkladu; }, 20000);
            };
            kroku = zpetKroku;
            spust(radekNoveho, QStringLiteral("místní nabídka → ") + radekNoveho->text(), QStringLiteral("bez výběru, hladiny vypnuty tlačítkem Žádná"), {}, true);
            podkladovychBehu += 2;
            if (zpetKroku != kroku + 1) chyby << QStringLiteral("pudorys | místní nabídka → %1 | \"Žádná\" and OK: no undo step was taken").arg(radekNoveho->text());
            if (!zkouseno || !skryt)
                chyby << QStringLiteral("pudorys | místní nabídka → %1 | \"Žádná\" and OK: the plan still shows the drawing's layers").arg(radekNoveho->text());
        }
        g.vyplnit = nullptr;
        poOk = nullptr;
        // A wrong number typed into an underlay's dialog: OK says so and keeps the dialog,
        // which the user then cancels; the underlay stays as it was, and no step is taken.
        const auto spatneCislo = [&](QAction *prikaz, const QString &nazevPrikazu, const std::vector<int32_t> &ids, const char *trida,
                                     std::initializer_list<std::pair<const char *, const char *>> spatne) {
            for (const auto &[pole, hodnota] : spatne) {
                const QString nazevPole = QString::fromLatin1(pole), text = QString::fromLatin1(hodnota);
                g.vyplnit = [nazevPole, text, trida](QDialog *d) {
                    auto *e = d->inherits(trida) ? d->findChild<QLineEdit *>(nazevPole) : nullptr;
                    if (!e || g.odpoved != tOdpoved::Ok) return false;
                    g.vyplneno = true;
                    QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
                    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(e, text);
                    return false;
                };
                const QByteArray pred = Ulozeny(*p);
                kroku = zpetKroku;
                const int beh = int(log.size());
                spust(prikaz, nazevPrikazu, QStringLiteral("%1, %2 = %3").arg(ids.empty() ? QStringLiteral("bez výběru") : QStringLiteral("1 prvek"), nazevPole, text),
                      ids, true);
                podkladovychBehu += 2;
                const QString videno = log.mid(beh).join(QLatin1Char('\n'));
                if (!videno.contains(QStringLiteral("QMessageBox")) || zpetKroku != kroku || Ulozeny(*p) != pred)
                    chyby << QStringLiteral("pudorys | %1 | %2 typed into %3 and OK: %4")
                                 .arg(nazevPrikazu, text, nazevPole,
                                      !videno.contains(QStringLiteral("QMessageBox")) ? QStringLiteral("no word to the user")
                                                                                      : QStringLiteral("the project was changed"));
            }
            g.vyplnit = nullptr;
        };
        spatneCislo(radekNoveho, QStringLiteral("místní nabídka → ") + radekNoveho->text(), {}, "TPodkladDxfForm",
                    {{"eDelitel", "0"}, {"ePosunX", "abc"}, {"eRotace", "1e999"}});
        for (const auto &[kind, ids] : jeden)
            if (kind.contains(QStringLiteral("tVlozenyPodkladShp")))
                spatneCislo(w.Akce(QStringLiteral("aUpravitVlastnosti")), QStringLiteral("aUpravitVlastnosti"), ids, "TVlozenyPodkladShpForm",
                            {{"ePosunY", "abc"}, {"eSymbolBodu2DVelikostPx", "1.5"}});
        log << QStringLiteral("podklady: %1 (%2 ms od začátku)").arg(QStringLiteral("posun a hladiny")).arg(casPodkladu.elapsed());
        // The switch of the View menu hides the drawings and shows them again.
        if (QAction *zobrazeni = w.Akce(QStringLiteral("aZobrazeniDxf")); zobrazeni && aktivuj() && vyber({})) {
            const QImage sPodklady = ustalenyObraz();
            zobrazeni->trigger();
            if (!Cekani::Dockej([&] { return obraz() != sPodklady; }, 20000))
                chyby << QStringLiteral("pudorys | aZobrazeniDxf | two drawings attached: switched off, the plan still shows them");
            if (aktivuj()) zobrazeni->trigger();
            if (!Cekani::Dockej([&] { return obraz() == sPodklady; }, 20000))
                chyby << QStringLiteral("pudorys | aZobrazeniDxf | two drawings attached: switched on again, the plan does not show them as before");
            ++podkladovychBehu;
        }
        // The buttons of a dialog of its own (push buttons and colour swatches; OK and Storno
        // aside), each clicked with the pointer in the dialog the command opens; what a button
        // did stays for the next, one that closed the dialog has it opened again; one that did
        // nothing is tried once more after the others of its row. A window a button opens is
        // answered with Storno, which leaves the saved project as it was. The dialog is closed
        // with Esc: the saved project is as before, or Undo gives it back byte for byte and Redo
        // what the dialog left.
        // (priprava: what the user types first at each opening; jen: the only buttons clicked,
        // where those it enables are the point.)
        const auto tlacitkaDialogu = [&](QAction *prikaz, const QString &nazev, const QString &vyberPopis, const std::vector<int32_t> &ids,
                                         const char *trida, const std::function<void(QDialog *)> &priprava = {}, const QStringList &jen = {}) {
            const QString dialog = QStringLiteral("pudorys | dialog %1 (%2, %3)").arg(QLatin1String(trida), nazev, vyberPopis);
            std::vector<QString> fronta, dole, znovu;
            bool prvni = true, druhaSance = false;
            for (int otevreni = 0; otevreni < 12; ++otevreni) {
                if (!aktivuj() || !vyber(ids) || !prikaz->isEnabled()) {
                    chyby << dialog + QStringLiteral(": the command that opens it is not enabled");
                    return;
                }
                const QByteArray predDialogem = Ulozeny(*p);
                const int krokuPred = p->UndoZaznamy.AktPozice;
                bool otevren = false;
                QPointer<QTimer> cekani = new QTimer(&w);
                cekani->setInterval(0);
                QObject::connect(cekani, &QTimer::timeout, cekani, [&, cekani] {
                    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    if (!d || !d->isVisible() || !d->inherits(trida)) return;
                    cekani->stop();
                    otevren = true;
                    const QPointer<QDialog> dd(d);
                    d->setProperty("pruchod", true);
                    QObject::connect(d, &QDialog::finished, d, [d] { d->setProperty("pruchod", false); }, Qt::SingleShotConnection);
                    QApplication::setActiveWindow(d);
                    if (priprava) priprava(d);
                    QAbstractButton *ok = TlacitkoOk(d);
                    // The dialog's own buttons by their names; those beside OK (which may close
                    // the dialog) after the others.
                    const auto najdi = [dd, ok](const QString &jmeno) -> QWidget * {
                        for (QWidget *c : dd->findChildren<QWidget *>(jmeno))
                            if (c->isVisible() && c != ok && !VeVnitrkuQt(c, dd)) return c;
                        return nullptr;
                    };
                    if (prvni) {
                        prvni = false;
                        for (QWidget *c : d->findChildren<QWidget *>()) {
                            if (!c->isVisible() || c == ok || VeVnitrkuQt(c, d) || c->objectName().isEmpty()) continue;
                            const bool tlacitko = qobject_cast<QPushButton *>(c) || qobject_cast<QToolButton *>(c);
                            if (!tlacitko && !c->inherits("tBarva")) continue;
                            if (!jen.isEmpty() && !jen.contains(c->objectName())) continue;
                            if (c->objectName() == u"btnStorno" || c->objectName() == u"Storno") continue;
                            if (auto *bb = qobject_cast<QDialogButtonBox *>(c->parentWidget()); bb && bb->buttonRole(qobject_cast<QAbstractButton *>(c)) != QDialogButtonBox::ActionRole) continue;
                            const int y = c->mapTo(d, c->rect().center()).y();
                            const bool vedleOk = ok && y >= ok->mapTo(d, QPoint(0, 0)).y() && y < ok->mapTo(d, QPoint(0, ok->height())).y();
                            (vedleOk ? dole : fronta).push_back(c->objectName());
                        }
                        log << dialog + QStringLiteral(": %1 tlačítek, %2 vedle OK").arg(fronta.size() + dole.size()).arg(dole.size());
                    }
                    while (dd && dd->isVisible()) {
                        if (fronta.empty() && !druhaSance && !znovu.empty()) {
                            druhaSance = true;
                            fronta.swap(znovu);
                        }
                        if (fronta.empty() && !dole.empty()) {
                            fronta.swap(dole);
                            druhaSance = false;
                        }
                        if (fronta.empty()) break;
                        const QString jmeno = fronta.front();
                        fronta.erase(fronta.begin());
                        QWidget *c = najdi(jmeno);
                        const QString popis = dialog + QStringLiteral(" | tlačítko ") + jmeno;
                        if (!c || !c->isEnabled()) {
                            log << popis + QStringLiteral(" | zakázáno");
                            continue;
                        }
                        Probiha(popis);
                        ++tlacitekPodkladu;
                        const QByteArray stavPred = StavDialogu(dd), projektPred = Ulozeny(*p);
                        const auto pred = Otisk(w, p, okno);
                        g.videno.clear();
                        g.odpoved = tOdpoved::Storno;
                        g.tiku = 0;
                        g.vAkci = true;
                        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
                        for (int i = 0; i < 20 && g.vAkci; ++i) {
                            QWidget *m = QApplication::activeModalWidget();
                            if (!m || m == dd) break;
                            m->setProperty("pruchod", true);
                            Odpovez(m);
                            QCoreApplication::processEvents();
                        }
                        g.vAkci = false;
                        QCoreApplication::processEvents();
                        const bool otevrenDal = dd && dd->isVisible();
                        if (!otevrenDal) g.videno << QStringLiteral("dialog zavřen");
                        const bool stav = otevrenDal && StavDialogu(dd) != stavPred;
                        const QString zmeny = Zmeny(pred, Otisk(w, p, okno));
                        log << popis + QStringLiteral(" | ") + (g.videno.isEmpty() ? QStringLiteral("-") : g.videno.join(QStringLiteral("; "))) +
                                   QStringLiteral(" | změna: ") + (stav ? QStringLiteral("dialog ") : QString()) + zmeny;
                        if (g.videno.isEmpty() && !stav && zmeny.isEmpty()) {
                            if (druhaSance) chyby << popis + QStringLiteral(": enabled and does nothing");
                            else znovu.push_back(jmeno);
                        }
                        if (otevrenDal && !g.videno.isEmpty() && !stav)
                            if (const QByteArray po = Ulozeny(*p); po != projektPred)
                                chyby << popis + QStringLiteral(": answered with Storno, yet the saved project changed (%1; %2)")
                                                     .arg(g.videno.join(QStringLiteral("; ")), Rozdil(*p, projektPred, po));
                        if (otevrenDal) QApplication::setActiveWindow(dd);
                    }
                    if (dd && dd->isVisible()) {
                        QTest::keyClick(dd, Qt::Key_Escape);
                        if (dd && dd->isVisible()) dd->reject();
                    }
                });
                cekani->start();
                g.videno.clear();
                Probiha(dialog + QStringLiteral(" | otevřen"));
                prikaz->trigger();
                // A dialog the command shows from the event loop, after it returned.
                if (!otevren) (void)Cekani::Dockej([&otevren] { return otevren; });
                if (cekani) {
                    cekani->stop();
                    cekani->deleteLater();
                }
                Cekani::Obehni();
                if (!otevren) {
                    chyby << dialog + QStringLiteral(": the command did not open it");
                    return;
                }
                if (const QByteArray po = Ulozeny(*p); po != predDialogem) {
                    const int krokuDialogu = p->UndoZaznamy.AktPozice - krokuPred;
                    const QString popis = dialog + QStringLiteral(": its buttons, then Esc");
                    const auto kroky = [&](const char *akce) {
                        for (int i = 0; i < krokuDialogu; ++i)
                            if (!krokZpet(akce)) return false;
                        return true;
                    };
                    if (krokuDialogu <= 0) chyby << popis + QStringLiteral(": changed the saved project with no undo step (%1)").arg(Rozdil(*p, predDialogem, po));
                    else if (!kroky("aUndo")) chyby << popis + QStringLiteral(": Undo is not offered");
                    else if (const QByteArray zpet = Ulozeny(*p); zpet != predDialogem)
                        chyby << popis + QStringLiteral(": Undo does not give back the saved project (%1)").arg(Rozdil(*p, predDialogem, zpet));
                    else if (!kroky("aRedo") || Ulozeny(*p) != po) chyby << popis + QStringLiteral(": Redo does not give back what the dialog left");
                    else {
                        kroky("aUndo");
                        log << popis + QStringLiteral(": %1 kroků vráceno Zpět a znovu provedeno").arg(krokuDialogu);
                    }
                }
                if (fronta.empty() && dole.empty() && (druhaSance || znovu.empty())) break;
            }
        };
        log << QStringLiteral("podklady: %1 (%2 ms od začátku)").arg(QStringLiteral("přepínač zobrazení")).arg(casPodkladu.elapsed());
        tlacitkaDialogu(radekNoveho, QStringLiteral("místní nabídka → ") + radekNoveho->text(), QStringLiteral("bez výběru"), {}, "TPodkladDxfForm");
        if (!jeden.empty())
            tlacitkaDialogu(posun, QStringLiteral("aPosunPrvku"), QStringLiteral("1× ") + jeden.front().first, jeden.front().second, "TPosunPrvkuForm");
        for (const auto &[kind, ids] : jeden)
            if (kind.contains(QStringLiteral("tVlozenyPodkladShp"))) {
                vyber(ids);
                tlacitkaDialogu(w.Akce(QStringLiteral("aUpravitVlastnosti")), QStringLiteral("aUpravitVlastnosti"), QStringLiteral("1× ") + kind, ids,
                                "TVlozenyPodkladShpForm");
                // A shift in S-JTSK typed (which the dialog recognises: it recommends a turn
                // and offers to place the plot by it), OK, and Yes to both questions: the
                // underlay and the plot's place are one step, which Undo takes back whole.
                const auto posunJtsk = [](QDialog *d) {
                    auto *fs = qobject_cast<TVlozenyPodkladShpForm *>(d);
                    if (!fs) return;
                    for (const auto &[pole, hodnota] : {std::pair{fs->ePosunX, "-740000"}, std::pair{fs->ePosunY, "-1045000"}}) {
                        QTest::mouseClick(pole, Qt::LeftButton, {}, pole->rect().center());
                        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClicks(pole, QString::fromLatin1(hodnota));
                    }
                };
                // The recommended turn, offered only for such a shift.
                tlacitkaDialogu(w.Akce(QStringLiteral("aUpravitVlastnosti")), QStringLiteral("aUpravitVlastnosti"),
                                QStringLiteral("1× %1, posun v S-JTSK").arg(kind), ids, "TVlozenyPodkladShpForm", posunJtsk,
                                {QStringLiteral("bPrevzitDoporuceneOtoceni")});
                g.vyplnit = [posunJtsk](QDialog *d) {
                    if (!qobject_cast<TVlozenyPodkladShpForm *>(d) || g.odpoved != tOdpoved::Ok) return false;
                    g.vyplneno = true;
                    posunJtsk(d);
                    return false;
                };
                kroku = zpetKroku;
                spust(w.Akce(QStringLiteral("aUpravitVlastnosti")), QStringLiteral("aUpravitVlastnosti"),
                      QStringLiteral("1× %1, posun v S-JTSK").arg(kind), ids, true);
                podkladovychBehu += 2;
                if (zpetKroku != kroku + 1)
                    chyby << QStringLiteral("pudorys | 1× %1, posun v S-JTSK | aUpravitVlastnosti: OK took no undo step").arg(kind);
                g.vyplnit = nullptr;
            }
        log << QStringLiteral("podklady: %1 (%2 ms od začátku)").arg(QStringLiteral("tlačítka dialogů")).arg(casPodkladu.elapsed());
        // The shapefile underlay attached as the drawing was: its file searched from its new
        // dialog, the name typed into the chooser (the garden's own underlay's file, as a
        // second underlay of it), OK; one step, which Undo takes back whole.
        QString souborShp;
        for (int i = 0; i < p->VsechnyPrvky.Count() && souborShp.isEmpty(); ++i)
            if (auto *e = dynamic_cast<tVlozenyPodkladShp *>(p->VsechnyPrvky.GetItem(i)))
                souborShp = QFileInfo(e->Soubor).isAbsolute() ? e->Soubor : QFileInfo(p->NazevSouboru).absoluteDir().filePath(e->Soubor);
        if (QAction *shp = w.Akce(QStringLiteral("aPripojitPodkladShp")); shp && !souborShp.isEmpty()) {
            g.vyplnit = [souborShp](QDialog *d) {
                if (auto *fd = qobject_cast<QFileDialog *>(d))
                    return fd->nameFilters().join(QLatin1Char(' ')).contains(QStringLiteral("*.shp")) && VyberSoubor(fd, souborShp);
                auto *fs = qobject_cast<TVlozenyPodkladShpForm *>(d);
                if (!fs || g.odpoved != tOdpoved::Ok) return false;
                g.vyplneno = true;
                QTest::mouseClick(fs->bNajitSoubor, Qt::LeftButton, {}, fs->bNajitSoubor->rect().center());
                return false;
            };
            int pripojenych = -1;
            poOk = [&] {
                pripojenych = 0;
                for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
                    if (auto *e = dynamic_cast<tVlozenyPodkladShp *>(p->VsechnyPrvky.GetItem(i)); e && QFileInfo(e->Soubor) == QFileInfo(souborShp)) ++pripojenych;
            };
            int predTim = 0;
            for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
                if (auto *e = dynamic_cast<tVlozenyPodkladShp *>(p->VsechnyPrvky.GetItem(i)); e && QFileInfo(e->Soubor) == QFileInfo(souborShp)) ++predTim;
            kroku = zpetKroku;
            spust(shp, QStringLiteral("aPripojitPodkladShp"), QStringLiteral("bez výběru, soubor ") + QFileInfo(souborShp).fileName(), {}, true);
            podkladovychBehu += 2;
            if (pripojenych != predTim + 1)
                chyby << QStringLiteral("pudorys | aPripojitPodkladShp | %1 typed into the chooser of its dialog, OK: %2 underlays of the file, %3 before")
                             .arg(QFileInfo(souborShp).fileName()).arg(pripojenych).arg(predTim);
            if (zpetKroku != kroku + 1) chyby << QStringLiteral("pudorys | aPripojitPodkladShp | a file chosen and OK: no undo step was taken");
            g.vyplnit = nullptr;
            poOk = nullptr;
        }
        log << QStringLiteral("podklady: %1 (%2 ms od začátku)").arg(QStringLiteral("podklad SHP")).arg(casPodkladu.elapsed());
        if (nabidka) nabidka->deleteLater();
        vyber({});
    }
    if (druh == u"pudorys") {
        log << QStringLiteral("%1: underlays: %2 runs of commands with a drawing attached by the user, %3 buttons of their dialogs clicked, in %4 ms")
                   .arg(druh).arg(podkladovychBehu).arg(tlacitekPodkladu).arg(casPodkladu.elapsed());
        std::printf("%s\n", qPrintable(log.back()));
    }
    ticker->stop();
    g.obsluhuje = false;
    // An item of a dialog's own menu without a letter of its own: Alt and the key reach nothing.
    for (const QString &c : g.pismena) chyby << QStringLiteral("letter in a dialog's menu: ") + c;
    // A row of the list below that no longer does nothing is taken off it.
    for (const QString &k : kNeopraveno)
        if (k.startsWith(druh + QStringLiteral(" | ")) && !neopraveno.count(k))
            log << QStringLiteral("ZNOVU: ") + k + QStringLiteral(": listed as doing nothing, but it did something (or was disabled): take it off the list");
    for (const QString &k : kZpetNeopraveno)
        if (k.startsWith(druh + QStringLiteral(" | ")) && !zpetNeopraveno.count(k))
            log << QStringLiteral("ZNOVU: ") + k + QStringLiteral(": listed as not given back by Undo, but it was: take it off the list");
    log.prepend(QStringLiteral("%1: %2 undo steps undone and redone (%3 ms of it), %4 changes of the saved project without one")
                    .arg(druh).arg(zpetKroku).arg(zpetMs).arg(zpetBezKroku));
    std::printf("%s\n", qPrintable(log.front()));
    log.prepend(QStringLiteral("%1: %2 element and settings dialogs confirmed with OK untouched, %3 of them changed the saved project")
                    .arg(druh).arg(okDialoguHodnot).arg(okNezmenenych));
    std::printf("%s\n", qPrintable(log.front()));
    const QString souhrn = QStringLiteral("%1: %2 commands (%3 of the table and menus, %13 keys and toolbar widgets, %4 of the context menu), %5 disabled in every "
                                          "selection; %6 runs (%7 selections: none, %8 single kinds, %9 pairs and mixed), %10 answered "
                                          "again with OK, in %11 ms, %12 failures; the window chosen %14 times in the Window menu")
                               .arg(druh).arg(prikazu.size() + zakazanych).arg(zTabulky).arg(zNabidky).arg(zakazanych)
                               .arg(behu).arg(1 + jeden.size() + dva.size() + smisene.size()).arg(jeden.size()).arg(dva.size() + smisene.size()).arg(dialogu)
                               .arg(cas.elapsed()).arg(chyby.size()).arg(int(prikazy.size()) - zTabulky).arg(volebOkna);
    log.prepend(souhrn);
    for (const QString &c : chyby) log << QStringLiteral("CHYBA: ") + c;
    std::printf("%s\n", qPrintable(souhrn));
    for (const QString &c : chyby) std::printf("FAIL: %s\n", qPrintable(c));
    Konec(logSoubor, log, chyby.isEmpty() ? 0 : 3);
}
