/*
 * Four small dialogs over one project, each filled by Nastav before it is shown. The
 * planting-value and protection-zone forms keep a pointer to the project's data, collect the edits
 * apart from it and write them back in a single assignment in OKClick, so Storno needs no undo.
 * That pointer must stay valid until OK. The information and notes forms only read: they copy
 * values into labels or a text box and keep no link to the project.
 */
#include "shell/ui/nastaveni/MaleDialogyProjektu.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <cstring>

#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "project/Projekt.h"
#include "shell/Prom.h"

namespace {
// The labels of the grades 0 to 9.
const char *const kStupne[10] = {"- ? -", "5", "4,5", "4", "3,5", "3", "2,5", "2", "1,5", "1"};

// The colour column: a swatch inset in its cell over whatever the cell shows, so the selected
// grade, the one the user is about to edit, still shows its colour inside the selection.
class tVzorekBarvy : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class paints first, so the selection background lies under the swatch. A cell with
    // no colour in UserRole keeps the plain look. A 40 by 20 cell gets a 34 by 16 swatch, and a
    // cell too small for the inset gets none.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QVariant barva = index.data(Qt::UserRole);
        if (!barva.isValid()) return;
        const QRect r = option.rect.adjusted(3, 2, -3, -2);
        if (r.isEmpty()) return;
        painter->save();
        painter->fillRect(r, barva.value<QColor>());
        painter->setPen(option.palette.color(QPalette::Window));
        // With a one pixel pen drawRect reaches one pixel past the given width and height, so the
        // rectangle is shrunk by one to keep the outline on the swatch: 33 by 15 outlines a 34 by
        // 16 fill.
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};
} // namespace

// ---------------------------------------------------------------------------------------------
TSadHodnotyForm::TSadHodnotyForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Sadovnické hodnoty"));
    setProperty("HelpContext", 117);
    eZobrazit = new QCheckBox(QStringLiteral("&Zobrazit sadovnické hodnoty na výkrese"), pHlavni);
    eZobrazit->setObjectName("eZobrazit");
    eZobrazitIProNezadanyStupen = new QCheckBox(QStringLiteral("&Použít i pro rostliny bez zadané sadovnické hodnoty"), pHlavni);
    eZobrazitIProNezadanyStupen->setObjectName("eZobrazitIProNezadanyStupen");
    fHlavniLayout->addWidget(eZobrazit);
    fHlavniLayout->addWidget(eZobrazitIProNezadanyStupen);
    Grid = new QTableWidget(10, 4, pHlavni);
    Grid->setObjectName("Grid");
    Grid->setHorizontalHeaderLabels({QStringLiteral("Stupeň"), QStringLiteral("Barva"), QStringLiteral("1:100"),
                                     QStringLiteral("1:200")});
    Grid->verticalHeader()->hide();
    // Cells can't be typed into; a grade changes only through Upravit, which frees the double
    // click to start it.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A view doesn't take ownership of its delegate, so the grid is given as the parent to delete
    // it.
    Grid->setItemDelegateForColumn(1, new tVzorekBarvy(Grid));
    fHlavniLayout->addWidget(Grid, 1);
    auto *radek = new QHBoxLayout;
    aUpravit = new QPushButton(QStringLiteral("&Upravit"), pHlavni);
    aUpravit->setObjectName("aUpravit");
    aUpravit->setToolTip(QStringLiteral("Upravit položku"));
    aTovarniNastaveni = new QPushButton(QStringLiteral("&Tovární nastavení"), pHlavni);
    aTovarniNastaveni->setObjectName("aTovarniNastaveni");
    aTovarniNastaveni->setToolTip(QStringLiteral("Vrátit výchozí nastavení sadovnických hodnot"));
    radek->addWidget(aUpravit);
    radek->addWidget(aTovarniNastaveni);
    radek->addStretch(1);
    fHlavniLayout->addLayout(radek);

    connect(aUpravit, &QPushButton::clicked, this, [this] { Upravit(); });
    connect(aTovarniNastaveni, &QPushButton::clicked, this, [this] { TovarniNastaveni(); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { Upravit(); });
    // Ctrl with either Enter: the main keyboard's or the keypad's.
    for (const int enter : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(Qt::CTRL | enter), this), &QShortcut::activated, this, [this] { Upravit(); });
    // This shortcut belongs to the form and not to the button, so the enabled state has to be
    // checked by hand.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this), &QShortcut::activated, this,
            [this] {
                if (aTovarniNastaveni->isEnabled()) TovarniNastaveni();
            });
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu m(this);
        m.addAction(aUpravit->text(), this, [this] { Upravit(); });
        m.addAction(aTovarniNastaveni->text(), this, [this] { TovarniNastaveni(); })->setEnabled(aTovarniNastaveni->isEnabled());
        m.exec(Grid->viewport()->mapToGlobal(p));
    });
    // toggled fires only when the state changes, so a box that Nastav leaves as it was sends
    // nothing; showEvent sets the starting state for that reason.
    connect(eZobrazit, &QCheckBox::toggled, this, [this](bool z) { eZobrazitIProNezadanyStupen->setEnabled(z); });
}

// Copies the project's styles into PracovniHodnoty, which all later editing uses, and remembers
// the project for OKClick. A starting grade outside 0 to 9, such as -1 or 12, selects row 0.
void TSadHodnotyForm::Nastav(tProjekt *projekt, int pocatecniStupen) {
    pr = projekt;
    PracovniHodnoty.Assign(pr->SadHodnotyObj);
    eZobrazit->setChecked(PracovniHodnoty.Zobrazit);
    eZobrazitIProNezadanyStupen->setChecked(PracovniHodnoty.ZobrazitIProNezadanyStupen);
    Prekresli();
    Grid->selectRow(pocatecniStupen >= 0 && pocatecniStupen <= 9 ? pocatecniStupen : 0);
}

// Rebuilds every row from the working copy, then resizes the table and decides whether the factory
// button has anything to do. Must run after each change to PracovniHodnoty. setItem deletes the
// item it replaces, so repeated calls don't leak.
void TSadHodnotyForm::Prekresli() {
    for (int g = 0; g < 10; ++g) {
        const tCaraBgra &c = PracovniHodnoty.BarvyCary[size_t(g)];
        auto *stupen = new QTableWidgetItem(QString::fromUtf8(kStupne[g]));
        stupen->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(g, 0, stupen);
        auto *barva = new QTableWidgetItem;
        // fromRgba takes the top byte as opacity, so it is forced to full: 0x00204060 becomes
        // 0xFF204060. With a zero there the swatch would be invisible.
        barva->setData(Qt::UserRole, QColor::fromRgba(c.BarvaBgra | 0xFF000000u));
        Grid->setItem(g, 1, barva);
        Grid->setItem(g, 2, new QTableWidgetItem(Prom::DejTextTloustkyCary(c.Tloustka, 100)));
        Grid->setItem(g, 3, new QTableWidgetItem(Prom::DejTextTloustkyCary(c.Tloustka, 200)));
    }
    // The whole table shows at once, all four columns and the ten grades, with no scroll bar
    // hiding the 1:200 thicknesses.
    Grid->resizeColumnsToContents();
    Grid->resizeRowsToContents();
    // The frame is counted on both sides; the loops below add the column widths and row heights to
    // it to give the minimum size.
    const int okraj = 2 * Grid->frameWidth();
    int sirka = okraj, vyska = okraj + Grid->horizontalHeader()->sizeHint().height();
    for (int c = 0; c < Grid->columnCount(); ++c) {
        // Six letters M are the least column width: if M is 10 pixels wide, a 45 pixel column
        // grows to 60 and an 80 pixel one stays at 80.
        Grid->setColumnWidth(c, std::max(Grid->columnWidth(c), Grid->fontMetrics().horizontalAdvance(u'M') * 6));
        sirka += Grid->columnWidth(c);
    }
    for (int r = 0; r < Grid->rowCount(); ++r) vyska += Grid->rowHeight(r);
    Grid->setMinimumSize(sirka, vyska);
    // Styles already at their factory values: "Tovární nastavení" would change nothing.
    tSadHodnotyObj tovarni(PracovniHodnoty);
    // The reset is done on a copy of the working values, so whatever Nuluj leaves alone is equal
    // on both sides of the comparison.
    tovarni.Nuluj(true);
    TMemoryStream ted, puvodni;
    PracovniHodnoty.Put(ted);
    tovarni.Put(puvodni);
    // Compares the two sets as serialised bytes. Sizes are checked first, so memcmp runs only on
    // streams of equal length. The check boxes reach PracovniHodnoty only in OKClick, so toggling
    // them doesn't affect this button.
    aTovarniNastaveni->setEnabled(ted.Size() != puvodni.Size() || std::memcmp(ted.Memory(), puvodni.Memory(), size_t(ted.Size())) != 0);
}

// Passes the selected line to UpravCaru by reference, so an accepted edit lands in the working
// copy and only a redraw is left. Nothing is edited when no row is current (-1) or no callback was
// set. Focus returns to the grid in every case, ready for the next grade.
void TSadHodnotyForm::Upravit() {
    const int g = Grid->currentRow();
    if (g >= 0 && g <= 9 && UpravCaru && UpravCaru(PracovniHodnoty.BarvyCary[size_t(g)])) Prekresli();
    Grid->setFocus();
}

// Resets the working copy only; the project changes on OK. The two check boxes aren't refreshed,
// and OKClick writes their state over whatever the reset left in those flags.
void TSadHodnotyForm::TovarniNastaveni() {
    PracovniHodnoty.Nuluj(true);
    Prekresli();
}

// Runs after Nastav has set the check boxes, so the dependent box starts out matching the first
// one.
void TSadHodnotyForm::showEvent(QShowEvent *e) {
    eZobrazitIProNezadanyStupen->setEnabled(eZobrazit->isChecked());
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
    Grid->setFocus();
}

// The check boxes are read into the working copy first, because Assign then carries flags and line
// styles to the project together. Until this point the project is unchanged.
void TSadHodnotyForm::OKClick() {
    PracovniHodnoty.Zobrazit = eZobrazit->isChecked();
    PracovniHodnoty.ZobrazitIProNezadanyStupen = eZobrazitIProNezadanyStupen->isChecked();
    pr->SadHodnotyObj.Assign(PracovniHodnoty);
    done(ModalniVysledek::mrOk);
}

// ---------------------------------------------------------------------------------------------
TOchrannaPasmaForm::TOchrannaPasmaForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    // Enter moves on through the fields; on OK or Storno it presses them.
    EnterNaDalsiPole();
    setWindowTitle(QStringLiteral("Ochranná pásma sítí technického vybavení"));
    UNI::SirkaDleTitulku(this);
    auto *pozn = new QLabel(QStringLiteral(
        "Zadejte standardní šířky ochranných pásem pro jednotlivé druhy sítí technického vybavení. Pro konkrétní sítě "
        "je možné zadat šířky samostatně přímo ve vlastnostech daného prvku."), pHlavni);
    pozn->setWordWrap(true);
    fHlavniLayout->addWidget(pozn);
    auto *g = new QGridLayout;
    // The arrays count from 0, while the object names and the width calls in Nastav and OKClick
    // count from 1: eSit[0] is named eSit1 and holds the width of type 1.
    for (int n = 0; n < tOchrannaPasma::kPocetTypu; ++n) {
        lSit[n] = new QLabel(NazvySiti()[size_t(n)] + u':', pHlavni);
        lSit[n]->setObjectName(QStringLiteral("lSit%1").arg(n + 1));
        eSit[n] = new QLineEdit(pHlavni);
        eSit[n]->setObjectName(QStringLiteral("eSit%1").arg(n + 1));
        lSit[n]->setBuddy(eSit[n]);
        g->addWidget(lSit[n], n, 0);
        g->addWidget(eSit[n], n, 1);
    }
    fHlavniLayout->addLayout(g);
    eZobrazitOchrannaPasma = new QCheckBox(QStringLiteral("&Zobrazit ochranná pásma na výkrese"), pHlavni);
    eZobrazitOchrannaPasma->setObjectName("eZobrazitOchrannaPasma");
    fHlavniLayout->addWidget(eZobrazitOchrannaPasma);
}

// Keeps the pointer, not a copy: OKClick writes through it, so the object must outlive the dialog.
void TOchrannaPasmaForm::Nastav(tOchrannaPasma *pasma) {
    OchrannaPasma = pasma;
    for (int n = 0; n < tOchrannaPasma::kPocetTypu; ++n)
        UNI::ZobrazPresneCislo(eSit[n], pasma->DejSirkuPasma(n + 1), false);
    eZobrazitOchrannaPasma->setChecked(pasma->ZobrazitOchrannaPasma);
}

// Starts from a copy of the current zones and overwrites the widths and the flag there. The final
// Assign comes after all fields have been read, so an exception from any of them leaves the
// project's zones as they were.
void TOchrannaPasmaForm::OKClick() {
    tOchrannaPasma nove;
    nove.Assign(OchrannaPasma);
    for (int n = 0; n < tOchrannaPasma::kPocetTypu; ++n) nove.NastavSirkuPasma(n + 1, UNI::NactiDesetinneCislo(eSit[n]));
    nove.ZobrazitOchrannaPasma = eZobrazitOchrannaPasma->isChecked();
    OchrannaPasma->Assign(&nove);
    done(ModalniVysledek::mrOk);
}

// ---------------------------------------------------------------------------------------------
TInfoOProjektuForm::TInfoOProjektuForm(QWidget *parent) : TVzorBezPaneluForm(parent, true) {
    setWindowTitle(QStringLiteral("Informace o projektu"));
    setProperty("HelpContext", 118);
    // There is nothing to cancel, as the form only displays values.
    btnStorno->hide();
    auto *g = new QGridLayout;
    const char *popisky[7] = {"Název souboru:", "Cesta k souboru:", "Počet prvků v půdoryse:", "Počet vrstev:",
                              "Počet vytvořených rozvržení tisku:", "Počet terénních modelací:",
                              "Verze programu, v níž byl projekt naposledy uložen:"};
    const char *jmena[7] = {"lNazevSouboru", "lCesta", "lPocetPrvku", "lPocetVrstev", "lPocetRozvrzeni", "lPocetTerenu", "lVerze"};
    // Pointers to the members let one loop create and store the labels. The three arrays are
    // matched by index and must keep the same order: index 2 joins "Počet prvků v půdoryse:",
    // lPocetPrvku and its object name.
    QLabel **hodnoty[7] = {&lNazevSouboru, &lCesta, &lPocetPrvku, &lPocetVrstev, &lPocetRozvrzeni, &lPocetTerenu, &lVerze};
    for (int i = 0; i < 7; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(popisky[i]), pHlavni), i, 0);
        *hodnoty[i] = new QLabel(pHlavni);
        (*hodnoty[i])->setObjectName(QString::fromLatin1(jmena[i]));
        (*hodnoty[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(*hodnoty[i], i, 1);
    }
    // A path deep in folders would widen the dialog past the screen: it breaks onto more lines
    // at its separators (where the text allows a break), so what is selected and copied is
    // still the path itself.
    lCesta->setWordWrap(true);
    lCesta->setMaximumWidth(640);
    // So does a long name the user gave the file.
    lNazevSouboru->setWordWrap(true);
    lNazevSouboru->setMaximumWidth(640);
    fHlavniLayout->addLayout(g);
}

// The version holds major times 100 plus minor, with the minor padded to two digits: 1205 and
// subversion 3 give "12.05.3 (Win)", 250 and 0 give "2.50 (DOS)". A zero subversion is left out,
// and 300 is the first number marked as Win.
QString TInfoOProjektuForm::TextVerze(int verze, int podverze) {
    QString text = QStringLiteral("%1.%2").arg(verze / 100).arg(verze % 100, 2, 10, QLatin1Char('0'));
    if (podverze != 0) text += QStringLiteral(".%1").arg(podverze);
    return text + (verze < 300 ? QStringLiteral(" (DOS)") : QStringLiteral(" (Win)"));
}

void TInfoOProjektuForm::Nastav(tProjekt *projekt) {
    const QFileInfo soubor(projekt->NazevSouboru);
    lNazevSouboru->setText(soubor.fileName());
    // absolutePath is undefined for an empty file name, so a project without one shows an empty
    // path. The loop below trims trailing separators but keeps a lone one, so the root "/" stays
    // readable.
    QString cesta = projekt->NazevSouboru.isEmpty() ? QString() : QDir::toNativeSeparators(soubor.absolutePath());
    while (cesta.size() > 1 && cesta.endsWith(QDir::separator())) cesta.chop(1);
    lCesta->setText(cesta);
    lPocetPrvku->setText(QString::number(projekt->VsechnyPrvky.Count()));
    lPocetVrstev->setText(QString::number(projekt->Vrstvy.Count()));
    lPocetRozvrzeni->setText(QString::number(projekt->Rozvrzeni.Count()));
    lPocetTerenu->setText(QString::number(projekt->Teren.Count()));
    lVerze->setText(TextVerze(projekt->AktVerze, projekt->AktVerzeSub));
}

// ---------------------------------------------------------------------------------------------
TPoznamkyKProjektuForm::TPoznamkyKProjektuForm(QWidget *parent) : TVzorBezPaneluForm(parent, false) {
    setWindowTitle(QStringLiteral("Poznámky k projektu"));
    // The form deletes itself on close, so it must be created with new, and a pointer to it is not
    // to be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    ePoznamky = new QPlainTextEdit(pHlavni);
    ePoznamky->setObjectName("ePoznamky");
    ePoznamky->setReadOnly(true);
    ePoznamky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ePoznamky->setMinimumSize(420, 260);
    fHlavniLayout->addWidget(ePoznamky, 1);
    aKopirovat = new QPushButton(QStringLiteral("&Kopírovat"), pPravyDolni);
    aKopirovat->setObjectName("aKopirovat");
    // The cast relies on the base form giving pPravyDolni a horizontal box layout; another layout
    // type there would make it undefined behaviour. Index 0 puts the copy button ahead of the
    // existing ones.
    static_cast<QHBoxLayout *>(pPravyDolni->layout())->insertWidget(0, aKopirovat);
    btnStorno->setText(QStringLiteral("&Zavřít"));
    connect(aKopirovat, &QPushButton::clicked, this, [this] { Kopirovat(); });
}

// The window stays open beside the plan and may outlive the project (closed meanwhile): it
// keeps its own copy of the notes, never the project.
void TPoznamkyKProjektuForm::Nastav(tProjekt *projekt) {
    // A null project gives an empty text. The text is taken once, so later changes to the
    // project's notes don't appear in an open window.
    ePoznamky->setPlainText(projekt ? projekt->Vykres.Poznamky : QString());
}

void TPoznamkyKProjektuForm::showEvent(QShowEvent *e) {
    // Centred when it first comes up; shown again (restored from an icon) it stays where the
    // user put it.
    if (!fUkazano) VzorForm::VycentrujNaHlavnimOkne(this);
    // Set on the first show, so the centring above runs once in the life of the window.
    fUkazano = true;
    TVzorBezPaneluForm::showEvent(e);
}

// Copies the whole text whatever is selected, and replaces what the clipboard held.
void TPoznamkyKProjektuForm::Kopirovat() { QApplication::clipboard()->setText(ePoznamky->toPlainText()); }
