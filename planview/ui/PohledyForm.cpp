/*
 * Runs the dialog over a project's saved camera views: open, edit, delete, export, reorder,
 * overwrite or add. ZmenPohledy creates it, calls Nastav to collect the views, then NastavAktAxon
 * or NastavAktPersp when a 3D window is calling, and runs exec. The shared state is fSeznam: grid
 * row r stands for fSeznam[r], so a change of the list must be followed by NaplnGrid and a new
 * selection. A selection change updates the actions at once and the preview after a delay. Edits
 * of stored values run inside tTransakceUpravy, and Zmenil makes closing return OK.
 */
#include "planview/ui/PohledyForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <optional>

#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/OznaceniRadku.h"
#include "core/ui/SirkySloupcu.h"
#include "core/ui/VzorForm.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "planview/ui/PohledyExport.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "printing/PohledyKamery.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Undo.h"

namespace {
// The view each project had selected when its dialog last closed. Keyed by the project's
// address: a project made later at a freed address finds no view of that id, or a harmless one.
std::map<const tProjekt *, int32_t> &ZapamatovanePohledy() {
    // Entries are not removed. The project pointer serves purely as a key and is not dereferenced
    // through this map.
    static std::map<const tProjekt *, int32_t> m;
    return m;
}

QAction *AkcePohledu(QWidget *rodic, const QString &text, const QString &tip, const QKeySequence &klavesa = {}) {
    auto *a = new QAction(text, rodic);
    // An empty tip gives the caption without its & as tooltip, while the status tip stays empty.
    a->setToolTip(tip.isEmpty() ? QString(text).remove(u'&') : tip);
    a->setStatusTip(tip);
    if (!klavesa.isEmpty()) {
        // The shortcut works only while the focus is in the parent widget or one of its children,
        // so Ctrl+P here does not act elsewhere in the program.
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // Qt activates an action's shortcut only when the action belongs to a widget; being the parent
    // object is not enough.
    rodic->addAction(a);
    return a;
}

QToolButton *TlacitkoPohledu(QWidget *rodic, QAction *a) {
    // The caption keeps its underlined letter, which presses the button with Alt (the text a
    // tool button takes from its action by itself has none).
    QString text = a->text();
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    a->setIconText(text);
    auto *b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A command the window hides in this kind of window is not shown greyed (a tool button
    // does not follow its action's visibility on its own).
    b->setVisible(a->isVisible());
    // isVisibleTo asks for the button's own hidden flag. Plain isVisible would be false as long as
    // the dialog itself is not shown and the comparison would mislead. With the button as context,
    // the connection ends when the button is destroyed.
    QObject::connect(a, &QAction::changed, b, [a, b] {
        if (b->isVisibleTo(b->parentWidget()) != a->isVisible()) b->setVisible(a->isVisible());
    });
    return b;
}
} // namespace

void PohledyForm::UkazPohled(tProjekt *p, tPohled *pohled) {
    // The view's element has done its part once its window opens: it is no longer selected,
    // so that a key pressed next acts on nothing the user no longer looks at.
    IFormularOkna *plan = nullptr;
    // Takes the first window that works over the project's own element list; plan stays null when
    // there is none.
    for (IFormularOkna *o : p->Okna())
        if (o->Okno().Prvky == &p->VsechnyPrvky) {
            plan = o;
            break;
        }
    p->Deselect(plan);
    // Other windows over the same elements also show the old selection and have to be repainted;
    // the one given to Deselect is left out.
    for (IFormularOkna *o : p->Okna())
        if (o != plan && o->Okno().Prvky == &p->VsechnyPrvky) o->VyvolejPrekresleni(coPrvkyNevybrane);
    // The window is opened from a local copy, so the stored view's own data is not handed out. A
    // view of neither kind, or null, opens nothing.
    if (auto *a = dynamic_cast<tPohledAxonometrie *>(pohled)) {
        tParAxonometrieObj par;
        par.Assign(a->DataPohledu.get());
        p->VytvorNoveOkno_Axon(&par);
    } else if (auto *v = dynamic_cast<tPohledPerspektiva *>(pohled)) {
        tParPerspektivaObj par;
        par.Assign(v->DataPohledu.get());
        p->VytvorNoveOkno_Persp(&par);
    }
}

int32_t PohledyForm::ZapamatovanyPohled(const tProjekt *aProjekt) {
    const auto it = ZapamatovanePohledy().find(aProjekt);
    // 0 means that nothing is remembered. done stores the same 0 when no row is selected, and
    // showEvent looks only for ids above 0.
    return it == ZapamatovanePohledy().end() ? 0 : it->second;
}

TPohledyForm::TPohledyForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PohledyForm"));
    setWindowTitle(QStringLiteral("Pohledy"));
    // Every start restarts the second, so running through ten rows with the arrow keys renders the
    // last one only. The check box is read when the time is up, so unticking it during the wait
    // still stops the render.
    fTimer = new QTimer(this);
    fTimer->setInterval(1000);
    fTimer->setSingleShot(true);
    connect(fTimer, &QTimer::timeout, this, [this] {
        if (eNahledPovolen->isChecked()) AktualizujNahled(false);
    });

    aZobrazit = AkcePohledu(this, QStringLiteral("Z&obrazit"), QStringLiteral("Zobrazit vybraný pohled"));
    aUpravit = AkcePohledu(this, QStringLiteral("&Upravit"), QStringLiteral("Upravit vlastnosti vybraného pohledu"),
                           QKeySequence(Qt::CTRL | Qt::Key_Return));
    // The keypad's Enter is a key of its own.
    aUpravit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    aOdstranit = AkcePohledu(this, QStringLiteral("O&dstranit"), QStringLiteral("Odstranit vybraný pohled"),
                             QKeySequence(Qt::CTRL | Qt::Key_Delete));
    aExportovat = AkcePohledu(this, QStringLiteral("&Exportovat"),
                              QStringLiteral("Exportovat prostorové zobrazení do souboru"));
    aZavrit = AkcePohledu(this, QStringLiteral("Zavřít"), QString());
    aZmenit = AkcePohledu(this, QStringLiteral("Z&měnit pohled dle aktuálního zobrazení"),
                          QStringLiteral("Změnit označený pohled, takže bude obsahovat parametry aktuálního zobrazení"));
    aNovyPerspektiva = AkcePohledu(
        this, QStringLiteral("V &perspektivě"),
        QStringLiteral("Perspektivní zobrazení se blíží tomu, jak výsadbu vidí skutečný pozorovatel. Pozorovatele lze "
                       "umístit kamkoli dovnitř i vně výsadby, nastavit výšku pozorování apod."),
        QKeySequence(Qt::CTRL | Qt::Key_P));
    aNovyAxonometrie = AkcePohledu(
        this, QStringLiteral("V &axonometrii"),
        QStringLiteral("Axonometrické zobrazení je zobrazení technické, je možné zadat pozorované místo, nadhled apod."),
        QKeySequence(Qt::CTRL | Qt::Key_A));
    aNovyAktualniPerspektiva =
        AkcePohledu(this, QStringLiteral("Uložit &aktuální pohled v perspektivě"),
                    QStringLiteral("Uložit aktuální perspektivní pohled, takže jej budete moci kdykoli snadno vyvolat"));
    aNovyAktualniAxonometrie = AkcePohledu(
        this, QStringLiteral("Uložit &aktuální pohled v axonometrii"),
        QStringLiteral("Uložit aktuální axonometrický pohled, takže jej budete moci kdykoli snadno vyvolat"));
    aSeraditAbecedne = AkcePohledu(this, QStringLiteral("&Seřadit abecedně"), QStringLiteral("Seřadit abecedně"));
    aPosunoutNahoru = AkcePohledu(this, QStringLiteral("Posunout na&horu"), QStringLiteral("Posunout nahoru"));
    aPosunoutDolu = AkcePohledu(this, QStringLiteral("Posunout do&lů"), QStringLiteral("Posunout dolů"));

    Grid = new QTableWidget(this);
    Grid->setColumnCount(3);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Typ"), QStringLiteral("Jméno pohledu")});
    Grid->verticalHeader()->hide();
    // The number and the kind ("Persp.", "Axon.") as wide as their texts: fixed narrow
    // columns cut them.
    for (int c : {0, 1}) Grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // The view's name takes the room left, and a long one is shown whole.
    UNI::SloupceNazvuNaMisto(Grid, {2}, {0});
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The buttons act on the marked view: the first one is marked when the dialog opens.
    UNI::OznaceniNaAktualnimRadku(Grid, true);
    Grid->setToolTip(QStringLiteral("Dvakrát klikněte na pohled, který chcete zobrazit"));
    // The context menu is made of the grid's own actions in the order they are added below.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction *a : {aZobrazit, aUpravit, aOdstranit, aExportovat, aPosunoutNahoru, aPosunoutDolu, aSeraditAbecedne})
        Grid->addAction(a);
    // Two filters are needed: key presses arrive at the table, mouse events at its viewport.
    // eventFilter tells them apart by the pointer kept in fGridPlocha.
    Grid->installEventFilter(this);
    fGridPlocha = Grid->viewport();
    fGridPlocha->installEventFilter(this);
    Grid->setMinimumWidth(420);

    eNahled = new QLabel(this);
    eNahled->setAlignment(Qt::AlignCenter);
    eNahled->setMinimumSize(240, 160);
    eNahled->setFrameShape(QFrame::StyledPanel);
    eNahled->setToolTip(QStringLiteral("Poklepáním náhled aktualizujte"));
    eNahled->installEventFilter(this);
    // Kept because AktualizujNahled puts the view's name in front of this text and needs the plain
    // hint back when nothing is selected.
    fOrgNahledHint = eNahled->toolTip();
    eNahledPovolen = new QCheckBox(QStringLiteral("Zobrazo&vat náhled"), this);
    eNahledPovolen->setObjectName(QStringLiteral("eNahledPovolen"));
    eNahledPovolen->setToolTip(
        QStringLiteral("Pokud je volba vypnutá, můžete náhled vyvolat poklepáním do prostoru vlevo. Výchozi hodnotu "
                       "můžete zvolit v nastavení programu."));

    eExProgress = new QProgressBar(this);
    eExProgress->hide();

    auto *l = new QHBoxLayout(this);
    auto *vlevo = new QVBoxLayout();
    vlevo->addWidget(eNahled, 1);
    vlevo->addWidget(eNahledPovolen);
    vlevo->addWidget(eExProgress);
    l->addLayout(vlevo);
    auto *vpravo = new QVBoxLayout();
    vpravo->addWidget(new QLabel(QStringLiteral("Prosím vyberte, co chcete udělat:"), this));
    vpravo->addWidget(new QLabel(QStringLiteral("Vytvořit nový pohled:"), this));
    auto *nove = new QHBoxLayout();
    nove->addWidget(TlacitkoPohledu(this, aNovyPerspektiva));
    nove->addWidget(TlacitkoPohledu(this, aNovyAxonometrie));
    // Has no action yet: AktualizujAkce gives it the perspective or the axonometry action,
    // depending on the calling window. The two share one caption and one button.
    bNovyAktualni = new QToolButton(this);
    bNovyAktualni->setToolButtonStyle(Qt::ToolButtonTextOnly);
    nove->addWidget(bNovyAktualni);
    vpravo->addLayout(nove);
    auto *lExistujici = new QLabel(QStringLiteral("E&xistující pohledy:"), this);
    lExistujici->setBuddy(Grid);
    vpravo->addWidget(lExistujici);
    auto *seznam = new QHBoxLayout();
    seznam->addWidget(Grid, 1);
    auto *tlacitka = new QVBoxLayout();
    for (QAction *a :
         {aZobrazit, aUpravit, aOdstranit, aExportovat, aZmenit, aPosunoutNahoru, aPosunoutDolu, aSeraditAbecedne})
        tlacitka->addWidget(TlacitkoPohledu(this, a));
    tlacitka->addStretch(1);
    tlacitka->addWidget(TlacitkoPohledu(this, aZavrit));
    seznam->addLayout(tlacitka);
    vpravo->addLayout(seznam, 1);
    l->addLayout(vpravo, 1);

    connect(aZobrazit, &QAction::triggered, this, [this] { Zobrazit(); });
    connect(aOdstranit, &QAction::triggered, this, [this] { Odstranit(); });
    connect(aUpravit, &QAction::triggered, this, [this] { Upravit(); });
    connect(aExportovat, &QAction::triggered, this, [this] {
        if (tPohled *v = Vybrany()) PohledyExport::ExportujSDialogy(this, fProjekt, v, eExProgress);
    });
    connect(aZmenit, &QAction::triggered, this, [this] { Zmenit(); });
    connect(aZavrit, &QAction::triggered, this, [this] { done(Zmenil ? ModalniVysledek::mrOk : ModalniVysledek::mrCancel); });
    connect(aNovyAktualniPerspektiva, &QAction::triggered, this, [this] { NovyAktualni(true); });
    connect(aNovyAktualniAxonometrie, &QAction::triggered, this, [this] { NovyAktualni(false); });
    connect(aNovyPerspektiva, &QAction::triggered, this, [this] { NovyVPlanu(pkPrvekPohledPerspektiva); });
    connect(aNovyAxonometrie, &QAction::triggered, this, [this] { NovyVPlanu(pkPrvekPohledAxonometrie); });
    connect(aPosunoutNahoru, &QAction::triggered, this, [this] { Posun(-1); });
    connect(aPosunoutDolu, &QAction::triggered, this, [this] { Posun(1); });
    connect(aSeraditAbecedne, &QAction::triggered, this, [this] {
        // The view is remembered by pointer, since its row number changes with the sort. The sort
        // is stable, so views whose names differ only in case, or not at all, keep their present
        // order.
        const tPohled *vybrany = Vybrany();
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(fSeznam.begin(), fSeznam.end(),
                         [&c](const tPohled *a, const tPohled *b) { return c.compare(a->Jmeno, b->Jmeno) < 0; });
        // The sorted order is stored at once: left for a later move, it would be lost when the
        // dialog closes without one.
        Precisluj();
        NaplnGrid();
        VyberPohled(vybrany);
    });
    // NaplnGrid blocks this signal, so code that rebuilds the rows has to restore the selection or
    // refresh the actions itself.
    connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] {
        AktualizujAkce();
        fTimer->start();
    });
    // The empty row shown for a project without views can be double-clicked too; the action is
    // disabled then and nothing happens.
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (aZobrazit->isEnabled()) aZobrazit->trigger();
    });
    // Unticking leaves the present picture in place. The mark makes the next tick redraw it even
    // when the same view is still selected.
    connect(eNahledPovolen, &QCheckBox::toggled, this, [this](bool zapnuto) {
        if (fProgramove) return;
        fNahledObnovit = true;
        if (zapnuto) fTimer->start();
    });

    // setChecked emits toggled at once; the flag keeps the handler from taking the configured
    // default for a click of the user.
    fProgramove = true;
    eNahledPovolen->setChecked(ConfigDat::Config().ZapnoutNahledPohledu);
    fProgramove = false;
}

TPohledyForm::~TPohledyForm() = default;

void TPohledyForm::Nastav(tProjekt *aProjekt, TZobrazeniForm *aOkno, bool aSmiPridat) {
    fProjekt = aProjekt;
    fOkno = aOkno;
    fSmiPridat = aSmiPridat;
    fSeznam.clear();
    // Builds the property dialog and destroys it again just to learn whether one exists for the
    // kind. The answers are stored because AktualizujAkce runs on every selection change and must
    // stay cheap.
    auto maDialog = [](uint16_t druh) { return std::unique_ptr<QDialog>(VytvorFormularPrvku(int16_t(druh))) != nullptr; };
    fMaDialogAxon = maDialog(kpPohledAxonometrie);
    fMaDialogPersp = maDialog(kpPohledPerspektiva);
    if (fProjekt)
        for (int i = 0; i < fProjekt->VsechnyPrvky.Count(); ++i)
            if (auto *v = dynamic_cast<tPohled *>(fProjekt->VsechnyPrvky.GetItem(i))) fSeznam.push_back(v);
    // The order matters: the grid mirrors fSeznam, and the actions depend on its length and on the
    // selected row.
    SetridSeznam();
    NaplnGrid();
    AktualizujAkce();
    // As wide as the longest view name needs, within the screen.
    if (layout()) layout()->activate();
    // The rest of the dialog plus what the grid's content needs: a dialog of 900 with a grid of
    // 420 and content of 600 asks for 1080. On a screen with 1000 available it gets 980. The inner
    // max keeps the dialog from being made narrower than it is.
    if (const int sirka = width() - Grid->width() + UNI::SirkaNaObsah(Grid); width() < sirka) {
        const QScreen *s = screen();
        resize(s ? std::max(width(), std::min(sirka, s->availableGeometry().width() - 20)) : sirka, height());
    }
}

// Takes its own copy of the parameters. fExAkt is 1 for an axonometry and 2 for a perspective; the
// tests against 0 elsewhere mean that neither was handed over.
void TPohledyForm::NastavAktAxon(const tParAxonometrie0Obj *aAxon) {
    fAktAxon = std::make_unique<tParAxonometrie0Obj>();
    fAktAxon->Assign(aAxon);
    fExAkt = 1;
    AktualizujAkce();
}

void TPohledyForm::NastavAktPersp(const tParPerspektiva0Obj *aPersp, double aPomerOkna) {
    fAktPersp = std::make_unique<tParPerspektiva0Obj>();
    fAktPersp->Assign(aPersp);
    // The side ratio of the caller's drawing surface, stored with a view made from these
    // parameters; ZmenPohledy passes 0 when it cannot be measured.
    fAktPomerOkna = aPomerOkna;
    fExAkt = 2;
    AktualizujAkce();
}

// Chooses the window in whose name edits and undo steps are made. It must work over the project's
// own elements, which the calling window need not do; then the first window that does is taken.
// Null when there is none, and Odstranit and Upravit then do nothing.
IFormularOkna *TPohledyForm::OknoPohledu() const {
    if (!fProjekt) return fOkno;
    const auto maPohledy = [this](IFormularOkna *o) { return o && o->Okno().Prvky == &fProjekt->VsechnyPrvky; };
    if (maPohledy(fOkno)) return fOkno;
    for (IFormularOkna *o : fProjekt->Okna())
        if (maPohledy(o)) return o;
    return nullptr;
}

// Equal positions are decided by the element id, so the order is the same each time the dialog
// opens: positions 0, 0, 1 with ids 12, 7, 3 give 7, 12, 3.
void TPohledyForm::SetridSeznam() {
    std::stable_sort(fSeznam.begin(), fSeznam.end(), [](const tPohled *a, const tPohled *b) {
        if (a->PoradiVSeznamu != b->PoradiVSeznamu) return a->PoradiVSeznamu < b->PoradiVSeznamu;
        return a->IdPrvku() < b->IdPrvku();
    });
}

// The list's own order becomes the stored one. The positions are saved with the project: a
// change is one undo step of the calling window and marks the project changed.
void TPohledyForm::Precisluj() {
    // Only views whose stored number differs from their row are touched: moving the fourth of ten
    // views to second place renumbers rows 1, 2 and 3 and leaves the other seven alone.
    std::vector<size_t> zmenene;
    for (size_t i = 0; i < fSeznam.size(); ++i)
        if (fSeznam[i]->PoradiVSeznamu != int32_t(i)) zmenene.push_back(i);
    // Without this an unchanged order, such as sorting a sorted list, would leave an empty undo
    // step and mark the project changed.
    if (zmenene.empty()) return;
    if (!fProjekt) {
        for (const size_t i : zmenene) fSeznam[i]->PoradiVSeznamu = int32_t(i);
        return;
    }
    // The transaction is opened with the affected views before the numbers are written, because it
    // has to see their old values. Potvrd and EndOp then close the step.
    tPrvky puvodni(fProjekt);
    for (const size_t i : zmenene) puvodni.Add(fSeznam[i], false);
    tTransakceUpravy uprava(*fProjekt, OknoPohledu(), &puvodni, true);
    for (const size_t i : zmenene) fSeznam[i]->PoradiVSeznamu = int32_t(i);
    uprava.Potvrd();
    fProjekt->EndOp();
}

void TPohledyForm::NaplnGrid() {
    // With signals blocked, the rebuild starts no preview timer and no action update for
    // half-filled rows. The selection is gone afterwards, so each caller sets it again.
    const QSignalBlocker blokace(Grid);
    Grid->clearContents();
    // Without views one empty row stands under the heading.
    Grid->setRowCount(std::max<int>(1, int(fSeznam.size())));
    for (int r = 0; r < int(fSeznam.size()); ++r) {
        // Shown from 1, while PoradiVSeznamu counts from 0.
        auto *cislo = new QTableWidgetItem(QStringLiteral("%1.").arg(r + 1));
        cislo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(r, 0, cislo);
        Grid->setItem(r, 1, new QTableWidgetItem(fSeznam[size_t(r)]->DejTypPohledu()));
        Grid->setItem(r, 2, new QTableWidgetItem(fSeznam[size_t(r)]->Jmeno));
    }
    Grid->clearSelection();
}

tPohled *TPohledyForm::Vybrany() const {
    const QList<QTableWidgetSelectionRange> r = Grid->selectedRanges();
    if (r.isEmpty()) return nullptr;
    const int radek = r.front().topRow();
    // The range test covers the empty row of a project without views: row 0 can be selected there,
    // but fSeznam has no element 0.
    return radek >= 0 && radek < int(fSeznam.size()) ? fSeznam[size_t(radek)] : nullptr;
}

void TPohledyForm::VyberPohled(const tPohled *aPohled) {
    // Null or a view no longer in the list simply clears the selection.
    const auto it = std::find(fSeznam.begin(), fSeznam.end(), aPohled);
    if (it == fSeznam.end()) {
        Grid->clearSelection();
    } else {
        Grid->selectRow(int(it - fSeznam.begin()));
        // The current cell moves along with the selection so that the arrow keys go on from this
        // row.
        Grid->setCurrentCell(int(it - fSeznam.begin()), 0);
    }
    // Called directly because selecting a row that is already selected sends no signal.
    AktualizujAkce();
}

void TPohledyForm::AktualizujAkce() {
    const tPohled *v = Vybrany();
    // -1 without a selection, which fails both conditions for moving below.
    const int radek = v ? int(std::find(fSeznam.begin(), fSeznam.end(), v) - fSeznam.begin()) : -1;
    const bool axon = dynamic_cast<const tPohledAxonometrie *>(v) != nullptr;
    const bool persp = dynamic_cast<const tPohledPerspektiva *>(v) != nullptr;
    aZmenit->setVisible(fExAkt != 0);
    // The kinds must match: an axonometric view cannot take the parameters of a perspective
    // window, nor the reverse.
    aZmenit->setEnabled((axon && fExAkt == 1) || (persp && fExAkt == 2));
    for (QAction *a : {aZobrazit, aUpravit, aOdstranit, aExportovat}) a->setEnabled(v != nullptr);
    // The property dialogs of the views open through the element dialogs' registry; a kind
    // without one registered has nothing to open.
    aUpravit->setEnabled((axon && fMaDialogAxon) || (persp && fMaDialogPersp));
    // Placing a new view by hand is offered only when no 3D parameters were handed over, adding is
    // allowed and the caller is a window of type toPudorys.
    const bool vPlanu = fExAkt == 0 && fSmiPridat && fOkno && fOkno->Okno().Info.fTypOkna == toPudorys;
    for (QAction *a : {aNovyPerspektiva, aNovyAxonometrie}) {
        a->setVisible(vPlanu);
        a->setEnabled(vPlanu);
    }
    aNovyAktualniAxonometrie->setVisible(fExAkt == 1 && fSmiPridat);
    aNovyAktualniAxonometrie->setEnabled(fExAkt == 1 && fSmiPridat);
    aNovyAktualniPerspektiva->setVisible(fExAkt == 2 && fSmiPridat);
    aNovyAktualniPerspektiva->setEnabled(fExAkt == 2 && fSmiPridat);
    QAction *aktualni = fExAkt == 1 ? aNovyAktualniAxonometrie : fExAkt == 2 ? aNovyAktualniPerspektiva : nullptr;
    // Read after the visibility was set above, so the button gets an action only when that action
    // is offered.
    if (aktualni && aktualni->isVisible()) bNovyAktualni->setDefaultAction(aktualni);
    bNovyAktualni->setVisible(aktualni && aktualni->isVisible());
    // The first row cannot go up and the last cannot go down: of three views, row 0 has only down
    // and row 2 only up.
    aPosunoutNahoru->setEnabled(radek > 0);
    aPosunoutDolu->setEnabled(radek >= 0 && radek < int(fSeznam.size()) - 1);
    aSeraditAbecedne->setEnabled(!fSeznam.empty());
}

void TPohledyForm::AktualizujNahled(bool aVynutit) {
    const tPohled *v = Vybrany();
    // Rendering is slow, so a view already drawn is skipped unless a double click forces it or
    // fNahledObnovit marks the picture as out of date.
    if (!aVynutit && !fNahledObnovit && v == fLastNahled) return;
    // Remembered for comparison only and not dereferenced; Odstranit clears it when that view
    // goes.
    fLastNahled = v;
    fNahledObnovit = false;
    if (!v || !fProjekt) {
        eNahled->clear();
        eNahled->setToolTip(fOrgNahledHint);
        return;
    }
    tPresypaciHodiny hodiny;
    // Two pixels are left for the frame, and the picture is at most one and a half times as wide
    // as high: a label of 240 x 160 gives 237 x 158. The lower limit of 1 keeps the image valid in
    // a tiny label.
    const int vyska = std::max(1, eNahled->height() - 2);
    const int sirka = std::max(1, std::min(eNahled->width() - 2, int(vyska * 1.5)));
    QImage obraz(sirka, vyska, QImage::Format_RGB888);
    obraz.fill(Qt::white);
    // Exportuj is not const, while the dialog holds the selected view as const here. The render
    // runs in this thread and blocks the dialog until it ends.
    const_cast<tPohled *>(v)->Exportuj(fProjekt, obraz, false, false, 0, nullptr);
    eNahled->setPixmap(QPixmap::fromImage(obraz));
    eNahled->setToolTip(v->Jmeno + QLatin1Char('\n') + fOrgNahledHint);
}

void TPohledyForm::Posun(int aSmer) {
    tPohled *v = Vybrany();
    if (!v) return;
    const int radek = int(std::find(fSeznam.begin(), fSeznam.end(), v) - fSeznam.begin());
    // -1 moves up and 1 down; a step past either end is refused by PresunPohled.
    PresunPohled(radek, radek + aSmer);
}

void TPohledyForm::PresunPohled(int aOdkud, int aKam) {
    const int n = int(fSeznam.size());
    // Refusing targets outside the list keeps the iterators below valid, and an equal source and
    // target would change nothing.
    if (aOdkud < 0 || aKam < 0 || aOdkud >= n || aKam >= n || aOdkud == aKam) return;
    tPohled *v = fSeznam[size_t(aOdkud)];
    // aKam is the row the view has afterwards. With A, B, C, D a move from 0 to 2 first leaves B,
    // C, D and then inserts at 2, giving B, C, A, D. The last row works too, since after the
    // removal it is the end of the list.
    fSeznam.erase(fSeznam.begin() + aOdkud);
    fSeznam.insert(fSeznam.begin() + aKam, v);
    Precisluj();
    NaplnGrid();
    VyberPohled(v);
}

void TPohledyForm::Zobrazit() {
    tPohled *v = Vybrany();
    if (!v || !fProjekt) return;
    // The view opens first; the calling 3D window, when it is not the project's last window,
    // closes after the dialog: closed now, it would be deleted while its child dialog still
    // runs its loop.
    fOknoKZavreni = fExAkt != 0 && fProjekt->Okna().size() > 1 ? fOkno : nullptr;
    PohledyForm::UkazPohled(fProjekt, v);
    done(Zmenil ? ModalniVysledek::mrOk : ModalniVysledek::mrCancel);
}

void TPohledyForm::Odstranit() {
    tPohled *v = Vybrany();
    IFormularOkna *okno = OknoPohledu();
    if (!v || !fProjekt || !okno) return;
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete odstranit pohled \"%1\"?").arg(v->Jmeno)) != 1) return;
    const int radek = int(std::find(fSeznam.begin(), fSeznam.end(), v) - fSeznam.begin());
    // Leaves the list before the element is removed from the project, so that no row refers to it
    // any more. fLastNahled is dropped for the same reason: a later view at that address would
    // pass for already drawn.
    fSeznam.erase(fSeznam.begin() + radek);
    if (fLastNahled == v) fLastNahled = nullptr;
    // ZrusPrvky is given the project's selection, so the selection must first be reduced to this
    // one view; other selected elements would be handed over with it.
    fProjekt->Deselect(okno);
    fProjekt->Select(v, okno, true);
    fProjekt->ZrusPrvky(okno, &fProjekt->Vyber);
    Zmenil = true;
    // The remaining positions are not renumbered here. A gap such as 0, 2, 3 sorts the same, and
    // the next Precisluj closes it.
    NaplnGrid();
    // The view that moved up into the row is selected, or the new last one: deleting row 2 of
    // three selects row 1.
    if (!fSeznam.empty()) Grid->selectRow(std::min(radek, int(fSeznam.size()) - 1));
    fNahledObnovit = true;
    // When the last view was deleted no row is selected and no signal comes, so this start is what
    // lets an enabled preview be cleared.
    fTimer->start();
    AktualizujAkce();
}

void TPohledyForm::Upravit() {
    tPohled *v = Vybrany();
    IFormularOkna *okno = OknoPohledu();
    if (!v || !fProjekt || !okno) return;
    std::unique_ptr<QDialog> dialog(VytvorFormularPrvku(int16_t(v->WhoAmI(nullptr, fProjekt))));
    auto *vec = dynamic_cast<TVecForm *>(dialog.get());
    // The edit needs a dialog derived from TVecForm; without one nothing has been changed yet and
    // the method can simply leave.
    if (!vec) return;
    // The dialog edits a selection, so it gets one holding just this view, independent of what is
    // selected in the project.
    tVyber jeden(fProjekt);
    jeden.Add(v, false);
    vec->Nastav(&jeden, &okno->Okno(), false);
    // What the dialog writes into the view is one undo step; a cancelled dialog wrote nothing.
    tTransakceUpravy uprava(*fProjekt, okno, v);
    if (vec->exec() != ModalniVysledek::mrOk) {
        uprava.Zahod();
        return;
    }
    uprava.Potvrd();
    // Closes the step after Potvrd, in the same order as Precisluj and Zmenit; the cancelled path
    // above returns before it.
    fProjekt->EndOp();
    Zmenil = true;
    NaplnGrid();
    VyberPohled(v);
    // The view's pointer is the same as before the edit, so without this mark AktualizujNahled
    // would keep the old picture.
    fNahledObnovit = true;
    fTimer->start();
}

void TPohledyForm::Zmenit() {
    tPohled *v = Vybrany();
    auto *axon = dynamic_cast<tPohledAxonometrie *>(v);
    auto *persp = dynamic_cast<tPohledPerspektiva *>(v);
    // The same match of kinds as in AktualizujAkce, and the parameters must really be there,
    // because they are dereferenced below.
    if (!(axon && fExAkt == 1 && fAktAxon) && !(persp && fExAkt == 2 && fAktPersp)) return;
    if (UNI::DotazAnoNeStorno(QStringLiteral(
            "Opravdu chcete změnit označený pohled - nastavit mu parametry podle aktuálního zobrazení?")) != 1)
        return;
    if (fProjekt) fProjekt->Deselect(OknoPohledu());
    // The view's stored parameters change (and the element moves to the eye it now stands
    // for): one undo step, which also marks the project changed.
    std::optional<tTransakceUpravy> uprava;
    // Must be opened before Assign, while the view still holds its old parameters. It is optional
    // because a transaction needs a project.
    if (fProjekt) uprava.emplace(*fProjekt, OknoPohledu(), v);
    if (axon) {
        axon->DataPohledu->Assign(fAktAxon.get());
    } else {
        persp->DataPohledu->Assign(fAktPersp.get());
        persp->PomerOkna = fAktPomerOkna;
    }
    // Called after the parameters are in place and before Potvrd, so that what it changes in the
    // element belongs to the same undo step.
    v->Changed(chVlastnosti, 0, 0);
    if (uprava) {
        uprava->Potvrd();
        fProjekt->EndOp();
    }
    fNahledObnovit = true;
    fTimer->start();
}

void TPohledyForm::NovyAktualni(bool aPerspektiva) {
    if (!fProjekt || !fOkno) return;
    // A negative number means that no working layer is chosen. It is checked before the element is
    // created, so leaving here has nothing to undo.
    if (fProjekt->PracovniVrstva < 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Nejprve vyberte pracovní vrstvu."));
        return;
    }
    // The parameters exist only for the kind of the calling window; the other kind would create a
    // view without them.
    if (fExAkt != (aPerspektiva ? 2 : 1)) return;
    tObjektHT *prvek = VytvorPrvekPodleKodu(int16_t(aPerspektiva ? kpPohledPerspektiva : kpPohledAxonometrie), fProjekt);
    if (auto *persp = dynamic_cast<tPohledPerspektiva *>(prvek); persp && fAktPersp) {
        // The element gets its own copy of the parameters, so it does not depend on this dialog,
        // which is about to close.
        persp->DataPohledu->Assign(fAktPersp.get());
        persp->PomerOkna = fAktPomerOkna;
    }
    else if (auto *axon = dynamic_cast<tPohledAxonometrie *>(prvek); axon && fAktAxon)
        axon->DataPohledu->Assign(fAktAxon.get());
    // The element stands where its view is, not at the window's centre.
    if (prvek) prvek->Changed(chVlastnosti, 0, 0);
    tDalsiParametryPrvku parametry;
    parametry.NenastavovatSouradnice = true;
    // When the element is not added the dialog stays open and Zmenil keeps its value.
    if (!ZobrazeniForm::PridejNovyPrvek(fOkno->Okno(), prvek, true, &parametry, false, true)) return;
    Zmenil = true;
    done(ModalniVysledek::mrOk);
}

void TPohledyForm::NovyVPlanu(tKodPrikazu aKod) {
    // The dialog does not create the view itself: it sends the command to the calling window and
    // closes with OK.
    if (fOkno) PosliPrikaz(fOkno, aKod);
    done(ModalniVysledek::mrOk);
}

void TPohledyForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    Grid->setFocus();
    // Selects the view that was marked when the project's dialog last closed. An id that no longer
    // exists matches nothing and leaves the selection as it is.
    if (const int32_t id = PohledyForm::ZapamatovanyPohled(fProjekt); id > 0)
        for (const tPohled *v : fSeznam)
            if (v->IdPrvku() == id) VyberPohled(v);
    AktualizujAkce();
}

// Escape closes as "Zavřít" does: with OK when something in the project changed.
void TPohledyForm::reject() { done(Zmenil ? ModalniVysledek::mrOk : ModalniVysledek::mrCancel); }

// The buttons, Escape and the window's close box all end here, so this is the one place that
// records the selected view. The selection is read before the base class finishes the dialog.
void TPohledyForm::done(int r) {
    const tPohled *v = Vybrany();
    if (fProjekt) ZapamatovanePohledy()[fProjekt] = v ? v->IdPrvku() : 0;
    // A preview still waiting must not start rendering for a dialog that has closed.
    fTimer->stop();
    QDialog::done(r);
}

bool TPohledyForm::eventFilter(QObject *o, QEvent *e) {
    // A row dragged with the left button onto another row moves its view there; a press that
    // does not go far enough is an ordinary click.
    if (o == fGridPlocha) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(e);
            // Each press starts from a clean state, so a drag whose release never arrived cannot
            // carry over into the next click.
            fTazeny = nullptr;
            fTahne = false;
            if (m->button() != Qt::LeftButton) break;
            const int radek = Grid->indexAt(m->position().toPoint()).row();
            // A press on the empty row or beside the rows starts no drag.
            if (radek >= 0 && radek < int(fSeznam.size())) {
                fTazeny = fSeznam[size_t(radek)];
                fTahStart = m->position().toPoint();
            }
            break;
        }
        case QEvent::MouseMove: {
            auto *m = static_cast<QMouseEvent *>(e);
            // Qt's own drag distance separates a shaky click from a drag. Once crossed, fTahne
            // stays set even if the pointer returns to where it started.
            if (fTazeny && (m->buttons() & Qt::LeftButton) &&
                (m->position().toPoint() - fTahStart).manhattanLength() >= QApplication::startDragDistance())
                fTahne = true;
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() != Qt::LeftButton) break;
            // The drag state is copied and cleared first, so it is already reset while
            // PresunPohled changes the list and rebuilds the grid.
            const tPohled *tazeny = fTazeny;
            const bool tahl = fTahne;
            fTazeny = nullptr;
            fTahne = false;
            if (!tahl || !tazeny) break;
            // Below the last row the view goes to the end.
            int kam = Grid->indexAt(m->position().toPoint()).row();
            if (kam < 0 || kam >= int(fSeznam.size())) kam = int(fSeznam.size()) - 1;
            // The source row is looked up again from the view, since only the pointer was kept. A
            // view no longer listed gives the list's size, which the next test excludes.
            const int odkud = int(std::find(fSeznam.begin(), fSeznam.end(), tazeny) - fSeznam.begin());
            if (odkud < int(fSeznam.size()) && odkud != kam) PresunPohled(odkud, kam);
            else VyberPohled(tazeny);
            // The grid still sees the release, so that its own press and drag state ends.
            break;
        }
        default: break;
        }
    }
    // Works with the check box off as well, because the call is forced. Returning true keeps the
    // label from handling the double click.
    if (o == eNahled && e->type() == QEvent::MouseButtonDblClick) {
        AktualizujNahled(true);
        return true;
    }
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        const auto m = static_cast<QKeyEvent *>(e)->modifiers();
        // Enter opens the selected view, while with Ctrl the key is left to the shortcut of
        // aUpravit. The event is consumed so that neither the table nor the dialog acts on the
        // same key.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !(m & Qt::ControlModifier) && aZobrazit->isEnabled()) {
            aZobrazit->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void PohledyForm::ZmenPohledy(const tPrikazOkna &k) {
    // A layout window places one of the views as a 3D view of the sheet instead.
    if (k.JeRozvrzeni) {
        PosliPrikaz(&k.Form, pkPrvekPohledVTisku);
        return;
    }
    tProjekt *p = k.Projekt;
    TPohledyForm f(&k.Form);
    // A window of type toTeren gets the list without the commands that add views.
    f.Nastav(p, &k.Form, k.Typ != toTeren);
    if (k.Typ == toAxonometrie) {
        if (auto *a = dynamic_cast<TZobrazeniAxonForm *>(&k.Form)) f.NastavAktAxon(a->Parametry());
    } else if (k.Typ == toPerspektiva) {
        if (auto *v = dynamic_cast<TZobrazeniPerspForm *>(&k.Form)) {
            // The view keeps the side ratio of the picture the user sees: a layout's frame or a
            // picture of another ratio then shows all of it.
            const QWidget *plocha = ZobrazeniPerspForm::Plocha(v);
            // For example 1200 x 800 gives 1.5; 0 stands for a surface that is missing or has no
            // area, which also avoids dividing by zero.
            const double pomer =
                plocha && plocha->width() > 0 && plocha->height() > 0 ? double(plocha->width()) / plocha->height() : 0;
            f.NastavAktPersp(v->Parametry(), pomer);
        }
    }
    const int vysledek = f.exec();
    // Redraws the windows and marks the project changed only for mrOk. Closing with mrCancel skips
    // both.
    if (vysledek == ModalniVysledek::mrOk) {
        p->PrekresliVsechny(false);
        p->SetZmeneno(true);
    }
    // Set only by Zobrazit, and only when a 3D caller is not the project's last window. exec has
    // returned by now, so the dialog's loop no longer runs inside that window.
    if (TZobrazeniForm *zavrit = f.OknoKZavreni()) {
        // No longer the window's child: the window may go before this dialog does.
        f.setParent(nullptr);
        // Has to stay the last step: the window closed here is k.Form itself, so nothing after it
        // may use k.Form.
        PosliPrikaz(zavrit, pkZavritOkno);
    }
}
