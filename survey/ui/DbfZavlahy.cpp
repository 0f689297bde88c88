/*
 * Lets the user browse, filter and edit the shared sprinkler catalogue, or pick one model from it.
 * The browser holds a filtered, sorted list of pointers into the catalogue, and grid row r shows
 * entry r of that list. Adding, editing and removing change the catalogue, save it and then refill
 * list and grid through Obnov. The record dialog must be given its record by Nastav before it is
 * run, and it writes back to it only when the input passes the checks.
 */
#include "survey/ui/DbfZavlahy.h"
#include "core/ui/SirkySloupcu.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"

namespace {

QString CisloKatalogu(double x, int desetin, const QLocale &l) { return l.toString(x, 'f', desetin); }

// A range: empty when neither end is given, one end when only one is or both are equal.
QString RozsahKatalogu(double od, double doHodnoty, int desetin, const QLocale &l) {
    // A negative number means "not given", while 0 is a real value. With one decimal and a comma
    // locale, 5 and 12 give "5,0-12,0", and -1 and 12 give "12,0". The ends are compared
    // unrounded, so 5.01 and 5.04 still print as "5,0-5,0".
    if (od < 0 && doHodnoty < 0) return {};
    if (od < 0) return CisloKatalogu(doHodnoty, desetin, l);
    if (doHodnoty < 0 || od == doHodnoty) return CisloKatalogu(od, desetin, l);
    return CisloKatalogu(od, desetin, l) + QStringLiteral("-") + CisloKatalogu(doHodnoty, desetin, l);
}

QLineEdit *EditKatalogu(QWidget *rodic, const char *jmeno) {
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

// The layout moves both edits under the new widget, so the parent they were created with is just a
// temporary owner.
QWidget *DvojiceKatalogu(QWidget *rodic, QLineEdit *a, QLineEdit *b) {
    auto *w = new QWidget(rodic);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(a);
    l->addWidget(new QLabel(QStringLiteral("-"), w));
    l->addWidget(b);
    return w;
}

// A number that may be not given: an empty edit.
void ZobrazCisloKatalogu(QLineEdit *e, double h) {
    UNI::ZobrazPresneCislo(e, h, h < 0);
}

// A blank edit reads as -1, the same "not given" mark that ZobrazCisloKatalogu shows as an empty
// edit, so a missing value survives being shown and read back.
double CtiCisloKatalogu(QLineEdit *e) {
    if (e->text().trimmed().isEmpty()) return -1;
    return UNI::NactiDesetinneCislo(e);
}

// The order is tied to the column numbers in TextBunky and to the widths and the loop over ten
// columns in Obnov. A new or moved column has to be changed in all of them.
const QStringList &HlavickyKatalogu() {
    static const QStringList h = {QStringLiteral("Číslo"),      QStringLiteral("Výrobce"),   QStringLiteral("Model"),
                                  QStringLiteral("Typ"),        QStringLiteral("Dosah [m]"), QStringLiteral("Úhel [°]"),
                                  QStringLiteral("Tlak [bar]"), QStringLiteral("Průtok (m3/h)"),
                                  QStringLiteral("Cena"),       QStringLiteral("Popis")};
    return h;
}

} // namespace

// --- the browser -----------------------------------------------------------------------

TDbfZavlahyForm::TDbfZavlahyForm(QWidget *parent) : TVzorBezPaneluForm(parent, true) {
    setWindowTitle(QStringLiteral("Zavlažovací systémy"));
    // The plain title is kept because showEvent builds the picker's title from it at each showing;
    // adding to the current title would pile up suffixes.
    fPuvodniTitulek = windowTitle();
    setMinimumWidth(500);
    setSizeGripEnabled(true);

    auto *filtr = new QWidget(pHlavni);
    auto *lf = new QHBoxLayout(filtr);
    lf->setContentsMargins(0, 0, 0, 0);
    eVyrobce = new QComboBox(filtr);
    eVyrobce->setObjectName(QStringLiteral("eVyrobce"));
    eVyrobce->setEditable(true);
    eVyrobce->setToolTip(QStringLiteral("Zadejte nebo vyberte hledaného výrobce (F5)"));
    eHledat = EditKatalogu(filtr, "eHledat");
    eHledat->setToolTip(QStringLiteral("Zadejte hledaný text (hledá se v modelu a popisu) (F4)"));
    for (QWidget *w : {static_cast<QWidget *>(eVyrobce), static_cast<QWidget *>(eHledat)})
        w->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
    auto *lv = new QLabel(QStringLiteral("&Výrobce:"), filtr);
    lv->setBuddy(eVyrobce);
    auto *lh = new QLabel(QStringLiteral("&Hledat:"), filtr);
    lh->setBuddy(eHledat);
    aFiltrZrusit = new QAction(QStringLiteral("Zrušit &filtr"), this);
    aFiltrZrusit->setToolTip(QStringLiteral("Zrušit filtr"));
    aFiltrZrusit->setShortcut(Qt::Key_F3);
    // Being an action of the window, it answers F3 without the button being pressed.
    addAction(aFiltrZrusit);
    auto *bFiltr = new QPushButton(aFiltrZrusit->text(), filtr);
    bFiltr->setObjectName(QStringLiteral("bFiltrZrusit"));
    connect(bFiltr, &QPushButton::clicked, aFiltrZrusit, &QAction::trigger);
    // A push button does not follow an action by itself, so its enabled state is copied whenever
    // the action changes.
    connect(aFiltrZrusit, &QAction::changed, bFiltr, [this, bFiltr] { bFiltr->setEnabled(aFiltrZrusit->isEnabled()); });
    lf->addWidget(lv);
    lf->addWidget(eVyrobce, 1);
    lf->addWidget(lh);
    lf->addWidget(eHledat, 1);
    lf->addWidget(bFiltr);
    fHlavniLayout->addWidget(filtr);

    auto *stranka = new QGroupBox(QStringLiteral("Postřikovače"), pHlavni);
    auto *ls = new QVBoxLayout(stranka);
    auto *lista = new QToolBar(stranka);
    lista->setObjectName(QStringLiteral("frPostrikovaceUpravy"));
    // Makes an action and puts it on the toolbar. With no hint given, the caption without its "&"
    // serves as the tooltip.
    auto akce = [&](const QString &text, const QString &napoveda, const char *jmeno) {
        auto *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(jmeno));
        a->setToolTip(napoveda.isEmpty() ? QString(text).remove(QLatin1Char('&')) : napoveda);
        // The tool button shows the whole caption, its "..." saying a dialog follows.
        a->setIconText(QString(text).remove(QLatin1Char('&')));
        lista->addAction(a);
        return a;
    };
    aPridat = akce(QStringLiteral("&Přidat..."), QStringLiteral("Přidat položku"), "aPridat");
    aPridat->setShortcut(Qt::Key_Insert);
    aPridatKopii = akce(QStringLiteral("&Kopie..."), QStringLiteral("Přidat kopii označené položky"), "aPridatKopii");
    aUpravit = akce(QStringLiteral("&Upravit..."), {}, "aUpravit");
    // Qt treats the main Return key and the keypad Enter as different keys, so both are listed.
    aUpravit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    aOdstranit = akce(QStringLiteral("O&dstranit"), {}, "aOdstranit");
    aOdstranit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction *a : {aPridat, aPridatKopii, aUpravit, aOdstranit}) {
        // The window context, together with adding the action to the form, lets the keys work
        // wherever the focus is in this window.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    ls->addWidget(lista);
    grPostrikovace = new QTableWidget(stranka);
    grPostrikovace->setObjectName(QStringLiteral("grPostrikovace"));
    grPostrikovace->setColumnCount(10);
    grPostrikovace->setHorizontalHeaderLabels(HlavickyKatalogu());
    grPostrikovace->verticalHeader()->hide();
    grPostrikovace->verticalHeader()->setDefaultSectionSize(20);
    grPostrikovace->setSelectionBehavior(QAbstractItemView::SelectRows);
    grPostrikovace->setSelectionMode(QAbstractItemView::SingleSelection);
    grPostrikovace->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grPostrikovace->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grPostrikovace, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // The menu lives on the stack for the length of exec. The actions belong to the form, so
        // they outlive it.
        QMenu m(this);
        m.addActions({aPridat, aPridatKopii, aUpravit, aOdstranit});
        m.addSeparator();
        m.addAction(aFiltrZrusit);
        // For a scrolling view the requested point is in viewport coordinates, so it is mapped
        // from the viewport and not from the grid, whose header would shift it.
        m.exec(grPostrikovace->viewport()->mapToGlobal(p));
    });
    ls->addWidget(grPostrikovace);
    fHlavniLayout->addWidget(stranka, 1);

    aOk = new QAction(QStringLiteral("&OK"), this);
    bOk = btnOk;
    bOk->setText(aOk->text());
    bZavrit = btnStorno;
    tmObnovit = new QTimer(this);
    // Each change of a filter restarts this one-shot timer, so typing several letters quickly
    // refills the grid once, 200 ms after the last of them.
    tmObnovit->setInterval(200);
    tmObnovit->setSingleShot(true);

    // Runs a handler through VzorForm::SpustSOsetrenim. The inner lambda takes its own copy of f,
    // because the parameter refers to a temporary that is gone once connect returns.
    auto osetreno = [](const std::function<void()> &f) { return [f] { VzorForm::SpustSOsetrenim(f); }; };
    connect(aPridat, &QAction::triggered, this, osetreno([this] { PridejPolozku(false); }));
    connect(aPridatKopii, &QAction::triggered, this, osetreno([this] { PridejPolozku(true); }));
    connect(aUpravit, &QAction::triggered, this, osetreno([this] { Upravit(); }));
    connect(aOdstranit, &QAction::triggered, this, osetreno([this] { Odstranit(); }));
    connect(aFiltrZrusit, &QAction::triggered, this, [this] { ZrusitFiltr(); });
    connect(grPostrikovace, &QTableWidget::currentCellChanged, this, [this] { AktualizujAkce(); });
    connect(grPostrikovace, &QTableWidget::itemSelectionChanged, this, [this] { AktualizujAkce(); });
    // When picking, a double click takes the model; otherwise it goes through the edit action, so
    // a disabled action does nothing.
    connect(grPostrikovace, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (Vybira) Potvrdit();
        else aUpravit->trigger();
    });
    // The actions are updated at once, since clearing the filter depends on the text alone; the
    // costlier refill waits for the timer.
    auto zmenaFiltru = [this] {
        AktualizujAkce();
        tmObnovit->start();
    };
    connect(eHledat, &QLineEdit::textChanged, this, zmenaFiltru);
    connect(eVyrobce, &QComboBox::editTextChanged, this, zmenaFiltru);
    connect(tmObnovit, &QTimer::timeout, this, [this] {
        // The record is remembered by pointer, not by row, because its row number may change with
        // the filter. If the new filter hides it, PresunNaZaznam does nothing.
        tZavlahyDbPostrikovac *z = OznacenyZaznam();
        Obnov();
        PresunNaZaznam(z);
    });
    // Enter in a filter field applies the filter and moves to the grid (eventFilter).
    eVyrobce->lineEdit()->installEventFilter(this);
    // These two actions have no caption or button; they exist for their shortcuts and start
    // working when they are added to the window below.
    auto *f4 = new QAction(this);
    f4->setShortcut(Qt::Key_F4);
    connect(f4, &QAction::triggered, this, [this] {
        eHledat->selectAll();
        eHledat->setFocus();
    });
    auto *f5 = new QAction(this);
    f5->setShortcut(Qt::Key_F5);
    connect(f5, &QAction::triggered, this, [this] {
        eVyrobce->lineEdit()->selectAll();
        eVyrobce->setFocus();
    });
    addActions({f4, f5});
    eHledat->installEventFilter(this);
}

// Catches Enter in either filter field, and the up and down keys in the search field, so the user
// can go from typing to the grid without the mouse. Returning true consumes the key; everything
// else goes on to the base class.
bool TDbfZavlahyForm::eventFilter(QObject *o, QEvent *e) {
    if ((o == eHledat || o == eVyrobce->lineEdit()) && e->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Return || static_cast<QKeyEvent *>(e)->key() == Qt::Key_Enter)) {
        // Enter ends the typing of a filter and does nothing else: passed on to the dialog,
        // it would press the picker's default OK and return a model the user never chose.
        tmObnovit->stop();
        Obnov();
        grPostrikovace->setFocus();
        AktualizujAkce();
        return true;
    }
    if (o == eHledat && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        int krok = 0;
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_PageUp) krok = -1;
        else if (k->key() == Qt::Key_Down || k->key() == Qt::Key_PageDown) krok = 1;
        // The keypad flag is ignored because arrow keys can carry it. With Shift, Ctrl or Alt held
        // the key stays with the edit.
        if (krok != 0 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A refresh still waiting for the timer goes first, so the step is taken in
            // the rows the typed text asks for.
            if (tmObnovit->isActive()) {
                tZavlahyDbPostrikovac *z = OznacenyZaznam();
                Obnov();
                PresunNaZaznam(z);
            }
            grPostrikovace->setFocus();
            const int pocet = int(VybranePostrikovace.size());
            if (pocet > 0) {
                // Page Up and Page Down also move by one row here. With 5 rows, Down on row 4
                // gives 5 and is held at 4, and Up on row 0 stays at 0.
                const int r = std::clamp(grPostrikovace->currentRow() + krok, 0, pocet - 1);
                // The current column is -1 when no cell is current, so it is raised to 0 to name a
                // real cell.
                grPostrikovace->setCurrentCell(r, std::max(0, grPostrikovace->currentColumn()));
            }
            return true;
        }
    }
    return TVzorBezPaneluForm::eventFilter(o, e);
}

// Gives no text for columns 0 and 3, the row number and the type sign, which Obnov fills in
// itself. A type other than kZavlahyObdelnik is shown as circular.
QString TDbfZavlahyForm::TextBunky(const tZavlahyDbPostrikovac &z, int sloupec, const QLocale &l) {
    const bool kruh = z.fTyp != kZavlahyObdelnik;
    switch (sloupec) {
    case 1: return z.fVyrobce;
    case 2: return z.fModel;
    case 4:
        // A circular model shows its radius range, a rectangular one width by length: 3 and 4.5
        // become "3,0x4,5" in a comma locale.
        return kruh ? RozsahKatalogu(z.fPolomerOd, z.fPolomerDo, 1, l)
                    : CisloKatalogu(z.fSirka, 1, l) + QStringLiteral("x") + CisloKatalogu(z.fDelka, 1, l);
    case 5: return kruh ? RozsahKatalogu(z.UhelOd(), z.UhelDo(), 2, l) : QString();
    case 6: return RozsahKatalogu(z.fTlakOd, z.fTlakDo, 2, l);
    case 7: return RozsahKatalogu(z.fPrutokOd, z.fPrutokDo, 2, l);
    // A price of 0 is printed as a price; a negative one leaves the cell blank.
    case 8: return z.fCena < 0 ? QString() : CisloKatalogu(z.fCena, 2, l);
    case 9: return z.fPopis;
    default: return {};
    }
}

// Runs a temporary browser as a picker and returns a copy of the chosen record, so later changes
// to the catalogue do not affect the caller's value. Cancelling gives nullopt.
std::optional<tZavlahyDbPostrikovac> TDbfZavlahyForm::VyberPostrikovac(QWidget *parent) {
    TDbfZavlahyForm f(parent);
    if (f.Vyber() != ModalniVysledek::mrOk) return std::nullopt;
    if (f.vyb_PostrikovacIndex < 0 || f.vyb_PostrikovacIndex >= ZavlahyDb().Count()) return std::nullopt;
    return *ZavlahyDb()[f.vyb_PostrikovacIndex];
}

// The flag must be set before exec, because showEvent reads it for the title and the button
// caption, and AktualizujAkce for the OK button.
int TDbfZavlahyForm::Vyber() {
    Vybira = true;
    const int r = exec();
    Vybira = false;
    return r;
}

void TDbfZavlahyForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluForm::showEvent(e);
    setWindowTitle(Vybira ? fPuvodniTitulek + QStringLiteral(" - výběr postřikovače") : fPuvodniTitulek);
    bZavrit->setText(Vybira ? QStringLiteral("Storno") : QStringLiteral("Zavřít"));
    // The refill comes before the sizing below, which needs the column widths that Obnov sets.
    Obnov();
    if (!fRozmerNastaven) {
        // The first time it opens, the window is as wide as its ten columns (within the
        // screen), so that no heading is cut at the grid's edge.
        fRozmerNastaven = true;
        const QHeaderView *h = grPostrikovace->horizontalHeader();
        // Everything in the window beside the grid's viewport. If the window is 500 wide and the
        // viewport 460, that is 40; columns of 842 and a scroll bar of 17 then ask for 899.
        const int mimoMrizku = width() - grPostrikovace->viewport()->width();
        const int potreba = h->length() + mimoMrizku + grPostrikovace->verticalScrollBar()->sizeHint().width();
        const QRect obrazovka = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
        const int sirka = std::min(potreba, obrazovka.width() - 40);
        // The window is widened here but not narrowed. The height becomes at least 460, or the
        // screen height less 80 when that is smaller: a screen 500 high gives 420.
        if (sirka > width()) {
            resize(sirka, std::max(height(), std::min(460, obrazovka.height() - 80)));
            VzorForm::VycentrujNaHlavnimOkne(this);
        }
    }
}

// Rebuilds the grid and the manufacturer choices from the catalogue and the two filter fields. The
// list of pointers is replaced, so callers that want to keep the marked record take its pointer
// first and call PresunNaZaznam afterwards.
void TDbfZavlahyForm::Obnov() {
    // This call does the work a waiting timer would do, so the timer is dropped.
    tmObnovit->stop();
    ZavlahyDb().Vyber(eVyrobce->currentText(), eHledat->text(), &VybranePostrikovace);
    tZavlahyDbPostrikovace::SeradVyber(VybranePostrikovace);
    // While the rows are being replaced, the grid's signals would run AktualizujAkce against a
    // half-filled grid. It is called once below instead.
    const QSignalBlocker b(grPostrikovace);
    grPostrikovace->clearContents();
    grPostrikovace->setRowCount(int(VybranePostrikovace.size()));
    for (int r = 0; r < int(VybranePostrikovace.size()); ++r) {
        const tZavlahyDbPostrikovac &z = *VybranePostrikovace[size_t(r)];
        for (int c = 0; c < 10; ++c) {
            // The number is the position in the sorted view, starting from 1, and not the index in
            // the catalogue.
            auto *i = new QTableWidgetItem(c == 0 ? QString::number(r + 1) : c == 3 ? QString() : TextBunky(z, c));
            if (c == 3) i->setText(z.fTyp == kZavlahyObdelnik ? QStringLiteral("▭") : QStringLiteral("◯"));
            const bool vpravo = c == 0 || c == 7 || c == 8;
            i->setTextAlignment(Qt::AlignVCenter | (c == 3 ? Qt::AlignHCenter : vpravo ? Qt::AlignRight : Qt::AlignLeft));
            grPostrikovace->setItem(r, c, i);
        }
    }
    // The ranges and descriptions of the catalogue are longer than the usual widths.
    const int sirky[10] = {32, 130, 130, 22, 76, 76, 50, 76, 50, 200};
    UNI::SloupceAsponNaObsah(grPostrikovace, sirky, 10);
    AktualizujAkce();
    // The manufacturers again, the text and its caret as they were.
    QLineEdit *e = eVyrobce->lineEdit();
    const QString text = e->text();
    const int kurzor = e->cursorPosition();
    const int vyberOd = e->selectionStart(), vyberDelka = e->selectionLength();
    // Without this block, refilling the box would emit editTextChanged, which starts the timer,
    // which calls Obnov again, and so on without end.
    const QSignalBlocker bv(eVyrobce);
    QStringList vyrobci;
    ZavlahyDb().DejVyrobce(vyrobci);
    eVyrobce->clear();
    eVyrobce->addItems(vyrobci);
    // Filling an empty box can make its first item current, which would put that manufacturer into
    // the filter; the index is cleared before the typed text returns.
    eVyrobce->setCurrentIndex(-1);
    e->setText(text);
    // With 3 characters selected from position 2 and the caret at 2, setSelection(5, -3) selects
    // backwards and leaves the caret at 2. With the caret at 5, setSelection(2, 3) does it
    // forwards.
    if (vyberOd >= 0 && vyberDelka > 0) {
        // The selection comes back with the caret at the end it was at.
        if (kurzor == vyberOd) e->setSelection(vyberOd + vyberDelka, -vyberDelka);
        else e->setSelection(vyberOd, vyberDelka);
    } else {
        e->setCursorPosition(kurzor);
    }
}

// Row and list index are the same number, which holds as long as the two are refilled together in
// Obnov. The bounds check also covers -1, the grid's answer when no row is current.
tZavlahyDbPostrikovac *TDbfZavlahyForm::AktualniZaznam() const {
    const int r = grPostrikovace->currentRow();
    return r >= 0 && r < int(VybranePostrikovace.size()) ? VybranePostrikovace[size_t(r)] : nullptr;
}

// Current and selected are separate states in Qt's views, so the current row is also checked for
// being selected.
bool TDbfZavlahyForm::VybranyRadek() const {
    const int r = grPostrikovace->currentRow();
    return r >= 0 && grPostrikovace->selectionModel()->isRowSelected(r, QModelIndex());
}

tZavlahyDbPostrikovac *TDbfZavlahyForm::OznacenyZaznam() const { return VybranyRadek() ? AktualniZaznam() : nullptr; }

void TDbfZavlahyForm::AktualizujAkce() {
    // Copy, edit, delete and picking act on the marked model only: the row the grid makes
    // current by itself when it first takes the focus is not marked, nor is one the user
    // unmarked (Ctrl+click, Ctrl+Space), and no key or button may act on it unseen.
    const bool zaznam = OznacenyZaznam() != nullptr;
    for (QAction *a : {aUpravit, aOdstranit, aPridatKopii}) a->setEnabled(zaznam);
    aOk->setEnabled(zaznam && Vybira);
    bOk->setEnabled(aOk->isEnabled());
    bOk->setVisible(Vybira);
    aFiltrZrusit->setEnabled(!eHledat->text().isEmpty() || !eVyrobce->currentText().isEmpty());
}

// Marks the row of this record and scrolls to it. A null pointer, or a record the filter leaves
// out, changes nothing. The pointer is compared but not dereferenced, and the list must already be
// refilled.
void TDbfZavlahyForm::PresunNaZaznam(const tZavlahyDbPostrikovac *z) {
    const auto it = std::find(VybranePostrikovace.begin(), VybranePostrikovace.end(), z);
    if (!z || it == VybranePostrikovace.end()) return;
    const int r = int(it - VybranePostrikovace.begin());
    grPostrikovace->setCurrentCell(r, 0);
    grPostrikovace->scrollToItem(grPostrikovace->item(r, 0), QAbstractItemView::PositionAtCenter);
    AktualizujAkce();
}

// Makes room for a record that must be seen after an edit. The search text goes first, and the
// manufacturer is cleared only if the record still does not fit, so a filter that need not go is
// kept. Signals are blocked, so the caller has to call Obnov.
void TDbfZavlahyForm::ZobrazVeFiltru(const tZavlahyDbPostrikovac *z) {
    const QSignalBlocker b1(eHledat), b2(eVyrobce);
    if (!z->SplnujePodminku(eVyrobce->currentText(), eHledat->text())) eHledat->clear();
    if (!z->SplnujePodminku(eVyrobce->currentText(), eHledat->text())) eVyrobce->setEditText(QString());
}

void TDbfZavlahyForm::ZrusitFiltr() {
    tZavlahyDbPostrikovac *z = OznacenyZaznam();
    {
        // Blocked so that clearing the two fields does not start the timer; the refill follows
        // directly below.
        const QSignalBlocker b1(eHledat), b2(eVyrobce);
        eHledat->clear();
        eVyrobce->setEditText(QString());
    }
    Obnov();
    PresunNaZaznam(z);
    eHledat->setFocus();
}

void TDbfZavlahyForm::UlozKatalog() { ZavlahyDb().Uloz(tZavlahyDbPostrikovace::NazevSouboru()); }

void TDbfZavlahyForm::PridejPolozku(bool aKopie) {
    const tZavlahyDbPostrikovac *vzor = OznacenyZaznam();
    // A copy needs a marked record to copy from; a plain new item does not.
    if (aKopie && !vzor) return;
    // The hourglass while the record dialog is made and while the catalogue is saved and
    // shown again; the user fills the dialog with the ordinary pointer.
    auto hodiny = std::make_unique<tPresypaciHodiny>();
    // The new record belongs to this method until OK is pressed, so cancelling discards it without
    // touching the catalogue.
    auto z = std::make_unique<tZavlahyDbPostrikovac>();
    if (aKopie) z->Assign(vzor);
    TDbfZavlahyPostrikovacForm f(this);
    f.Nastav(z.get());
    hodiny.reset();
    if (f.exec() != ModalniVysledek::mrOk) return;
    hodiny = std::make_unique<tPresypaciHodiny>();
    // The raw pointer is taken before ownership moves, because z is null after the move while the
    // record itself stays at the same address.
    tZavlahyDbPostrikovac *novy = z.get();
    ZavlahyDb().Add(std::move(z));
    // This comes before Obnov, so that the refilled list contains the new record and
    // PresunNaZaznam can find it.
    ZobrazVeFiltru(novy);
    UlozKatalog();
    Obnov();
    PresunNaZaznam(novy);
}

// The dialog works directly on the catalogue's own record, not on a copy. Cancelling still changes
// nothing, because the record is written in OKClick after its checks.
void TDbfZavlahyForm::Upravit() {
    tZavlahyDbPostrikovac *z = OznacenyZaznam();
    if (!z) return;
    TDbfZavlahyPostrikovacForm f(this);
    f.Nastav(z);
    if (f.exec() != ModalniVysledek::mrOk) return;
    const tPresypaciHodiny hodiny;
    ZobrazVeFiltru(z);
    UlozKatalog();
    Obnov();
    PresunNaZaznam(z);
}

void TDbfZavlahyForm::Odstranit() {
    tZavlahyDbPostrikovac *z = OznacenyZaznam();
    if (!z) return;
    // Both names go into one arg call, which replaces the two marks in a single pass. A "%2"
    // inside a manufacturer's name is therefore not taken for a mark.
    const QString otazka =
        QStringLiteral("Opravdu chcete označený postřikovač (výrobce \"%1\", model \"%2\") odstranit z databáze? "
                       "Projekty, ve kterých jste jej již použili, zůstanou nedotčeny.")
            .arg(z->fVyrobce, z->fModel);
    // Any answer other than 1 leaves the record in place.
    if (UNI::DotazAnoNeStorno(otazka) != 1) return;
    const tPresypaciHodiny hodiny;
    // From here until Obnov the view list still holds the removed record's pointer, so nothing in
    // between may read that list.
    ZavlahyDb().Remove(z);
    UlozKatalog();
    Obnov();
}

// Closes a plain browser with mrCancel. When picking, it stores the catalogue index of the marked
// record for VyberPostrikovac; with nothing marked the index stays -1 and the dialog remains open.
void TDbfZavlahyForm::Potvrdit() {
    if (!Vybira) {
        done(ModalniVysledek::mrCancel);
        return;
    }
    const tZavlahyDbPostrikovac *z = OznacenyZaznam();
    vyb_PostrikovacIndex = -1;
    // The record is looked up by address because a grid row counts in the filtered, sorted view:
    // row 0 may well be item 7 of the catalogue.
    for (int i = 0; z && i < ZavlahyDb().Count(); ++i)
        if (ZavlahyDb()[i] == z) vyb_PostrikovacIndex = i;
    if (vyb_PostrikovacIndex >= 0) done(ModalniVysledek::mrOk);
}

// --- one record ------------------------------------------------------------------------

TDbfZavlahyPostrikovacForm::TDbfZavlahyPostrikovacForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Postřikovač"));
    auto *f = new QFormLayout();
    eVyrobce = new QComboBox(pHlavni);
    eVyrobce->setObjectName(QStringLiteral("eVyrobce"));
    // The known manufacturers are suggestions; a new name can be typed as well.
    eVyrobce->setEditable(true);
    QStringList vyrobci;
    ZavlahyDb().DejVyrobce(vyrobci);
    eVyrobce->addItems(vyrobci);
    f->addRow(QStringLiteral("&Výrobce:"), eVyrobce);
    eModel = EditKatalogu(pHlavni, "eModel");
    f->addRow(QStringLiteral("&Model:"), eModel);
    ePopis = new QPlainTextEdit(pHlavni);
    ePopis->setObjectName(QStringLiteral("ePopis"));
    ePopis->setMaximumHeight(60);
    f->addRow(QStringLiteral("&Popis:"), ePopis);
    ePrumerPotrubi = EditKatalogu(pHlavni, "ePrumerPotrubi");
    f->addRow(QStringLiteral("Průměr potrubí [\"]:"), ePrumerPotrubi);
    eZavit = new QComboBox(pHlavni);
    eZavit->setObjectName(QStringLiteral("eZavit"));
    // The position of an item is the value stored in fZavit, from 0 for not given to 2, so the
    // order must not change.
    eZavit->addItems({QStringLiteral("- nezadáno -"), QStringLiteral("vnitřní"), QStringLiteral("vnější")});
    f->addRow(QStringLiteral("Závit na postřikovači:"), eZavit);
    eTlakOd = EditKatalogu(pHlavni, "eTlakOd");
    eTlakDo = EditKatalogu(pHlavni, "eTlakDo");
    f->addRow(QStringLiteral("Pracovní tlak [bar]:"), DvojiceKatalogu(pHlavni, eTlakOd, eTlakDo));
    ePrutokOd = EditKatalogu(pHlavni, "ePrutokOd");
    ePrutokDo = EditKatalogu(pHlavni, "ePrutokDo");
    f->addRow(QStringLiteral("Průtok [m3/hod.]:"), DvojiceKatalogu(pHlavni, ePrutokOd, ePrutokDo));
    eVysuvOd = EditKatalogu(pHlavni, "eVysuvOd");
    eVysuvDo = EditKatalogu(pHlavni, "eVysuvDo");
    f->addRow(QStringLiteral("Výsuv [m]:"), DvojiceKatalogu(pHlavni, eVysuvOd, eVysuvDo));
    eCena = EditKatalogu(pHlavni, "eCena");
    f->addRow(QStringLiteral("Cena:"), eCena);
    auto *typ = new QGroupBox(QStringLiteral("Typ postřikovače:"), pHlavni);
    auto *lt = new QVBoxLayout(typ);
    // Both radio buttons have the group box as parent, which makes Qt treat them as mutually
    // exclusive.
    eTypKruh = new QRadioButton(QStringLiteral("&kruhový nebo kruhová výseč"), typ);
    eTypKruh->setObjectName(QStringLiteral("eTypKruh"));
    eTypObdelnik = new QRadioButton(QStringLiteral("o&bdélník"), typ);
    eTypObdelnik->setObjectName(QStringLiteral("eTypObdelnik"));
    lt->addWidget(eTypKruh);
    lt->addWidget(eTypObdelnik);
    f->addRow(typ);
    StrankyTypu = new QStackedWidget(pHlavni);
    auto *kruh = new QGroupBox(QStringLiteral("Vlastnosti kruhového postřikovače"), StrankyTypu);
    auto *fk = new QFormLayout(kruh);
    ePolomerOd = EditKatalogu(kruh, "ePolomerOd");
    ePolomerDo = EditKatalogu(kruh, "ePolomerDo");
    fk->addRow(QStringLiteral("Poloměr [m]:"), DvojiceKatalogu(kruh, ePolomerOd, ePolomerDo));
    eUhelOd = EditKatalogu(kruh, "eUhelOd");
    eUhelDo = EditKatalogu(kruh, "eUhelDo");
    fk->addRow(QStringLiteral("Úhel [°]:"), DvojiceKatalogu(kruh, eUhelOd, eUhelDo));
    auto *obd = new QGroupBox(QStringLiteral("Vlastnosti obdélníkového postřikovače"), StrankyTypu);
    auto *fo = new QFormLayout(obd);
    eSirka = EditKatalogu(obd, "eSirka");
    fo->addRow(QStringLiteral("Šířka [m]:"), eSirka);
    eDelka = EditKatalogu(obd, "eDelka");
    fo->addRow(QStringLiteral("Délka [m]:"), eDelka);
    // The page numbers are fixed by this order: 0 is the circle and 1 the rectangle, as the two
    // handlers below and Nastav expect.
    StrankyTypu->addWidget(kruh);
    StrankyTypu->addWidget(obd);
    f->addRow(StrankyTypu);
    fHlavniLayout->addLayout(f);
    // The clicked signal comes from the user's action and not from setChecked, so Nastav has to
    // choose the page itself.
    connect(eTypKruh, &QRadioButton::clicked, this, [this] { StrankyTypu->setCurrentIndex(0); });
    connect(eTypObdelnik, &QRadioButton::clicked, this, [this] { StrankyTypu->setCurrentIndex(1); });
}

// Loads a record into the fields and keeps a pointer to it for OKClick. The dialog does not own
// the record, which must live until the dialog has finished.
void TDbfZavlahyPostrikovacForm::Nastav(tZavlahyDbPostrikovac *aPostrikovac) {
    Postrikovac = aPostrikovac;
    const tZavlahyDbPostrikovac &z = *aPostrikovac;
    eVyrobce->setEditText(z.fVyrobce);
    eModel->setText(z.fModel);
    ePopis->setPlainText(z.fPopis);
    (z.fTyp == kZavlahyObdelnik ? eTypObdelnik : eTypKruh)->setChecked(true);
    StrankyTypu->setCurrentIndex(z.fTyp == kZavlahyObdelnik ? 1 : 0);
    // A value above 2 has no item, so none is selected; OKClick then stores 0.
    eZavit->setCurrentIndex(z.fZavit <= 2 ? z.fZavit : -1);
    // The numbers of both types are loaded whichever type the record has, so switching the type
    // shows whatever the record holds for the other one.
    const std::pair<QLineEdit *, double> cisla[] = {
        {ePrumerPotrubi, z.fPrumerPotrubi}, {eTlakOd, z.fTlakOd},     {eTlakDo, z.fTlakDo},
        {ePrutokOd, z.fPrutokOd},           {ePrutokDo, z.fPrutokDo}, {eVysuvOd, z.fVysuvOd},
        {eVysuvDo, z.fVysuvDo},             {eCena, z.fCena},         {ePolomerOd, z.fPolomerOd},
        {ePolomerDo, z.fPolomerDo},         {eUhelOd, z.UhelOd()},    {eUhelDo, z.UhelDo()},
        {eSirka, z.fSirka},                 {eDelka, z.fDelka}};
    for (const auto &[e, h] : cisla) ZobrazCisloKatalogu(e, h);
}

void TDbfZavlahyPostrikovacForm::OKClick() {
    if (!Postrikovac) return;
    // Input is gathered in a copy, so a failed check leaves the record as it was. The checks rely
    // on UpozorneniAPrerus leaving this method, since nothing after such a call would stop the
    // copy from being stored.
    tZavlahyDbPostrikovac z = *Postrikovac;
    z.fVyrobce = eVyrobce->currentText().trimmed();
    z.fModel = eModel->text().trimmed();
    z.fPopis = ePopis->toPlainText().trimmed();
    if (!eTypKruh->isChecked() && !eTypObdelnik->isChecked()) UNI::UpozorneniAPrerus(QStringLiteral("Musíte vybrat typ postřikovače."));
    z.fTyp = eTypObdelnik->isChecked() ? kZavlahyObdelnik : kZavlahyKruh;
    // The fields of the chosen type alone are read. Those of the other type keep the values the
    // copy took from the record, even if the user changed them before switching.
    if (z.fTyp == kZavlahyObdelnik) {
        z.fSirka = CtiCisloKatalogu(eSirka);
        z.fDelka = CtiCisloKatalogu(eDelka);
    } else {
        z.fPolomerOd = CtiCisloKatalogu(ePolomerOd);
        z.fPolomerDo = CtiCisloKatalogu(ePolomerDo);
        z.SetUhelOd(CtiCisloKatalogu(eUhelOd));
        z.SetUhelDo(CtiCisloKatalogu(eUhelDo));
    }
    z.fTlakOd = CtiCisloKatalogu(eTlakOd);
    z.fTlakDo = CtiCisloKatalogu(eTlakDo);
    z.fPrutokOd = CtiCisloKatalogu(ePrutokOd);
    z.fPrutokDo = CtiCisloKatalogu(ePrutokDo);
    z.fVysuvOd = CtiCisloKatalogu(eVysuvOd);
    z.fVysuvDo = CtiCisloKatalogu(eVysuvDo);
    z.fPrumerPotrubi = CtiCisloKatalogu(ePrumerPotrubi);
    z.fCena = CtiCisloKatalogu(eCena);
    // No selection is index -1, which is raised to 0, "not given", before the conversion to an
    // unsigned byte.
    z.fZavit = uint8_t(std::max(eZavit->currentIndex(), 0));
    if (z.fVyrobce.isEmpty()) {
        // The focus is moved first, because the warning is expected not to return here.
        eVyrobce->setFocus();
        UNI::UpozorneniAPrerus(QStringLiteral("Výrobce musí být vyplněn."));
    }
    if (z.fTyp == kZavlahyKruh) {
        // Written as a negated comparison, the test refuses NaN as well as zero and negative
        // values.
        if (!(z.Polomer() > 0)) UNI::UpozorneniAPrerus(QStringLiteral("U kruhového postřikovače musíte vyplnit poloměr."));
        // One given angle is enough, so an empty field paired with 360 passes, while two empty
        // fields or two zeros are refused.
        if ((z.UhelOd() < 0 && z.UhelDo() < 0) || (z.UhelOd() == 0 && z.UhelDo() == 0))
            UNI::UpozorneniAPrerus(
                QStringLiteral("U kruhového postřikovače musíte vyplnit úhel pokrytí (zadejte 360 pro celý kruh)."));
    } else if (!(z.fSirka > 0) || !(z.fDelka > 0)) {
        UNI::UpozorneniAPrerus(QStringLiteral("U obdélníkového postřikovače musíte vyplnit šířku i délku."));
    }
    *Postrikovac = z;
    done(ModalniVysledek::mrOk);
}
