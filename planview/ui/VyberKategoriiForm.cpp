#include "planview/ui/VyberKategoriiForm.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QCheckBox>
#include <QCollator>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QCursor>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>

#include "core/Barva.h"
#include "core/UNIRazeni.h"
#include "core/UNIZpravy.h"
#include "core/ui/KlavesyProgramu.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "project/Projekt.h"
#include "project/Vrstvy.h"

namespace {
constexpr int kRoleVrstvy = Qt::UserRole;    // the node's index in the sorted view
constexpr int kRoleMuze = Qt::UserRole + 1;  // the layer may be ticked
constexpr int kRoleBarvy = Qt::UserRole + 3; // the highlight colour (none: no square)

QColor BarvaZvyrazneniVrstvy(uint8_t index) {
    const TAlphaColor c = Barva::PaletaBgra[index];
    return QColor::fromRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The four pictures of the shown and locked cells. Qt's SVG icon engine draws them at the size
// and density each screen asks for. (This folder has a picture list of its own by the name of
// the core one, so the core list cannot be used here.)
const QIcon &ObrazekVrstvy(int i) {
    static const QIcon obrazky[4] = {QIcon(QStringLiteral(":/ikony/vrstvy/zobrazena.svg")),
                                     QIcon(QStringLiteral(":/ikony/vrstvy/skryta.svg")),
                                     QIcon(QStringLiteral(":/ikony/vrstvy/zamcena.svg")),
                                     QIcon(QStringLiteral(":/ikony/vrstvy/odemcena.svg"))};
    return obrazky[std::clamp(i, 0, 3)];
}

int IndexObrazku(const QString &nazev) {
    static const QStringList nazvy = {QStringLiteral("zobrazena"), QStringLiteral("skryta"), QStringLiteral("zamcena"),
                                      QStringLiteral("odemcena")};
    return int(nazvy.indexOf(nazev));
}

// Paints the highlight column as a square in the layer's colour and the shown and locked
// columns as their pictures, each centred in its cell.
class tDelegatVrstev : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const override {
        QStyleOptionViewItem o = volby;
        initStyleOption(&o, index);
        o.text.clear();
        o.icon = QIcon();
        const QWidget *w = o.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const QRect r = volby.rect;
        if (index.column() == TfrVrstvyFrame::kSloupecZvyrazneni) {
            const QVariant b = index.data(kRoleBarvy);
            if (!b.isValid()) return;
            const int k = std::min(r.width(), r.height()) * 3 / 5;
            p->fillRect(QRect(r.center().x() - k / 2, r.center().y() - k / 2, k, k), b.value<QColor>());
            return;
        }
        const int i = IndexObrazku(index.data(TfrVrstvyFrame::kRoleObrazku).toString());
        if (i < 0) return;
        const QSize v(16, 16);
        ObrazekVrstvy(i).paint(p, QRect(r.center() - QPoint(v.width() / 2 - 1, v.height() / 2 - 1), v));
    }
    QSize sizeHint(const QStyleOptionViewItem &volby, const QModelIndex &index) const override {
        return QStyledItemDelegate::sizeHint(volby, index).expandedTo(QSize(22, 20));
    }
};
} // namespace

// --- layer chooser ------------------------------------------------------------------------

TfrVrstvyFrame::TfrVrstvyFrame(QWidget *parent) : QWidget(parent) {
    auto *m = new QVBoxLayout(this);
    m->setContentsMargins(0, 0, 0, 0);
    Strom = new QTreeWidget(this);
    Strom->setObjectName("Strom");
    Strom->setRootIsDecorated(false);
    Strom->setUniformRowHeights(true);
    Strom->setColumnCount(4);
    Strom->setHeaderLabels({QStringLiteral("Název vrstvy"), QString(), QString(), QString()});
    QTreeWidgetItem *h = Strom->headerItem();
    h->setToolTip(kSloupecZvyrazneni, QStringLiteral("Zvýraznění"));
    h->setToolTip(kSloupecZobrazit, QStringLiteral("Zobrazit"));
    h->setToolTip(kSloupecZamknout, QStringLiteral("Zamknout"));
    h->setIcon(kSloupecZobrazit, ObrazekVrstvy(0));
    h->setIcon(kSloupecZamknout, ObrazekVrstvy(2));
    auto *delegat = new tDelegatVrstev(Strom);
    for (int c : {kSloupecZvyrazneni, kSloupecZobrazit, kSloupecZamknout}) {
        Strom->setItemDelegateForColumn(c, delegat);
        Strom->header()->setSectionResizeMode(c, QHeaderView::Fixed);
        Strom->setColumnWidth(c, 28);
    }
    Strom->header()->setStretchLastSection(false);
    Strom->header()->setSectionResizeMode(kSloupecNazev, QHeaderView::Stretch);
    Strom->header()->setMinimumSectionSize(20);
    Strom->installEventFilter(this);
    // Room for a layer name beside the three narrow columns.
    Strom->setMinimumWidth(260);
    m->addWidget(Strom, 1);
    // The search typed into the list, shown while it runs.
    pHledani = new QWidget(this);
    pHledani->setObjectName("pHledani");
    auto *lh = new QHBoxLayout(pHledani);
    lh->setContentsMargins(0, 0, 0, 0);
    lh->addWidget(new QLabel(QStringLiteral("Najít:"), pHledani));
    eHledani = new QLabel(pHledani);
    eHledani->setObjectName("eHledani");
    eHledani->setFrameShape(QFrame::StyledPanel);
    lh->addWidget(eHledani, 1);
    pHledani->hide();
    m->addWidget(pHledani);
    fKonecHledani = new QTimer(this);
    fKonecHledani->setSingleShot(true);
    fKonecHledani->setInterval(2000);
    connect(fKonecHledani, &QTimer::timeout, this, [this] { UkonciHledani(); });
    auto *tlacitka = new QHBoxLayout;
    auto *vse = new QPushButton(QStringLiteral("&Vybrat vše"), this);
    vse->setObjectName("aVybratVse");
    vse->setToolTip(QStringLiteral("Vybrat všechny vrstvy"));
    vse->setAutoDefault(false);
    auto *nic = new QPushButton(QStringLiteral("Zrušit vý&běr"), this);
    nic->setObjectName("aZrusitVyber");
    nic->setToolTip(QStringLiteral("Zrušit výběr všech vrstev"));
    nic->setAutoDefault(false);
    tlacitka->addWidget(vse);
    tlacitka->addWidget(nic);
    tlacitka->addStretch(1);
    m->addLayout(tlacitka);
    connect(vse, &QPushButton::clicked, this, [this] { VybratVse(); });
    connect(nic, &QPushButton::clicked, this, [this] { ZrusitVyber(); });
    // The same two commands in the list's pop-up menu.
    Strom->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QPushButton *b : {vse, nic}) {
        auto *a = new QAction(b->text(), Strom);
        a->setToolTip(b->toolTip());
        connect(a, &QAction::triggered, b, &QPushButton::click);
        Strom->addAction(a);
    }
    connect(Strom, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *u, int s) { KliknutiNaBunku(u, s); });
}

bool TfrVrstvyFrame::JeZobrazena(int vrstva) const {
    if (fViditelnost) return fViditelnost->JeViditelna(vrstva);
    return fProjekt && vrstva < fProjekt->Vrstvy.Count() && fProjekt->Vrstvy[vrstva]->Vis;
}

int TfrVrstvyFrame::VrstvaUzlu(const QTreeWidgetItem *uzel) const {
    const int i = uzel ? uzel->data(0, kRoleVrstvy).toInt() : -1;
    return i >= 0 && i < SeznamVrstev.Count() ? SeznamVrstev[i].PuvodniCisloVrstvy : -1;
}

void TfrVrstvyFrame::ObnovUzel(QTreeWidgetItem *uzel, bool zaskrtnout) {
    const int vrstva = VrstvaUzlu(uzel);
    const tVrstvaObj *v = fProjekt->Vrstvy[vrstva];
    const bool zobrazena = JeZobrazena(vrstva);
    // In the plan the working layer always shows: its elements can be chosen though its eye
    // is shut.
    const bool muze = (zobrazena || (!fViditelnost && vrstva == fProjekt->PracovniVrstva)) && !v->Zamcena;
    uzel->setText(kSloupecNazev, v->Nazev);
    uzel->setData(kSloupecZobrazit, kRoleObrazku, zobrazena ? QStringLiteral("zobrazena") : QStringLiteral("skryta"));
    uzel->setData(kSloupecZamknout, kRoleObrazku, v->Zamcena ? QStringLiteral("zamcena") : QStringLiteral("odemcena"));
    uzel->setToolTip(kSloupecZobrazit, zobrazena ? QStringLiteral("zobrazená") : QStringLiteral("skrytá"));
    uzel->setToolTip(kSloupecZamknout, v->Zamcena ? QStringLiteral("zamčená") : QStringLiteral("odemčená"));
    uzel->setData(kSloupecZvyrazneni, kRoleBarvy,
                  v->BarevneOdliseni != 255 ? QVariant(BarvaZvyrazneniVrstvy(v->BarevneOdliseni)) : QVariant());
    // The node stays clickable (its shown and locked cells toggle); only its check box is
    // locked.
    uzel->setData(0, kRoleMuze, muze);
    uzel->setFlags(muze ? (uzel->flags() | Qt::ItemIsUserCheckable) : (uzel->flags() & ~Qt::ItemIsUserCheckable));
    uzel->setCheckState(0, muze && zaskrtnout ? Qt::Checked : Qt::Unchecked);
    // Sleeping layers stand apart at the end of the list, their names grey.
    uzel->setForeground(0, v->Uspana ? QBrush(kSedaUspane) : Strom->palette().brush(QPalette::Text));
}

void TfrVrstvyFrame::Nastav(tProjekt *aProjekt, const tViditelnostVrstev *aViditelnost) {
    UkonciHledani();
    fProjekt = aProjekt;
    fViditelnost = aViditelnost;
    Strom->clear();
    SeznamVrstev = tVrstvySeznamSerazeny();
    if (!fProjekt) return;
    SeznamVrstev.PripravSeznam(fProjekt->Vrstvy, false);
    for (int i = 0; i < SeznamVrstev.Count(); ++i) {
        auto *u = new QTreeWidgetItem(Strom);
        u->setData(0, kRoleVrstvy, i);
        ObnovUzel(u, true);
    }
    Strom->setColumnHidden(kSloupecZvyrazneni, !SeznamVrstev.ObsahujeBarevneOdliseni());
}

void TfrVrstvyFrame::KliknutiNaBunku(QTreeWidgetItem *uzel, int sloupec) {
    UkonciHledani();
    // A layout's own visibility set is not the project's: it is not toggled here.
    if (!uzel || !fProjekt || fViditelnost) return;
    if (sloupec != kSloupecZobrazit && sloupec != kSloupecZamknout) return;
    const int vrstva = VrstvaUzlu(uzel);
    if (vrstva < 0) return;
    tVrstvaObj *v = fProjekt->Vrstvy[vrstva];
    if (sloupec == kSloupecZobrazit) v->Vis = !v->Vis;
    else v->Zamcena = !v->Zamcena;
    // A layer unlocked or shown here stays unticked until the user ticks it.
    ObnovUzel(uzel, false);
    fProjekt->SetZmeneno(true);
    QToolTip::showText(QCursor::pos(), UNI::ZalomenaBublina(uzel->toolTip(sloupec), Strom), Strom, QRect(), UNI::kDobaBublinyMs);
}

std::vector<int16_t> TfrVrstvyFrame::DejVybraneVrstvy() const {
    std::vector<int16_t> v;
    for (int i = 0; i < Strom->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *u = Strom->topLevelItem(i);
        if (u->checkState(0) == Qt::Checked && u->data(0, kRoleMuze).toBool()) v.push_back(int16_t(VrstvaUzlu(u)));
    }
    std::sort(v.begin(), v.end());
    return v;
}

void TfrVrstvyFrame::VybratVse() {
    for (int i = 0; i < Strom->topLevelItemCount(); ++i) {
        QTreeWidgetItem *u = Strom->topLevelItem(i);
        if (u->data(0, kRoleMuze).toBool()) u->setCheckState(0, Qt::Checked);
    }
}

void TfrVrstvyFrame::ZrusitVyber() {
    for (int i = 0; i < Strom->topLevelItemCount(); ++i) {
        QTreeWidgetItem *u = Strom->topLevelItem(i);
        if (u->data(0, kRoleMuze).toBool()) u->setCheckState(0, Qt::Unchecked);
    }
}

void TfrVrstvyFrame::Hledej(const QString &text) {
    fHledani = text;
    if (fHledani.isEmpty()) {
        UkonciHledani();
        return;
    }
    eHledani->setText(fHledani);
    pHledani->show();
    fKonecHledani->start();
    // Every node is searched from the top: the first whose name holds the text becomes current.
    for (int i = 0; i < Strom->topLevelItemCount(); ++i) {
        QTreeWidgetItem *u = Strom->topLevelItem(i);
        if (u->text(kSloupecNazev).contains(fHledani, Qt::CaseInsensitive)) {
            Strom->setCurrentItem(u, kSloupecNazev, QItemSelectionModel::ClearAndSelect);
            Strom->scrollToItem(u);
            return;
        }
    }
}

void TfrVrstvyFrame::UkonciHledani() {
    fKonecHledani->stop();
    fHledani.clear();
    eHledani->clear();
    pHledani->hide();
}

bool TfrVrstvyFrame::eventFilter(QObject *o, QEvent *e) {
    if (o == Strom && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        const bool prikaz = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!prikaz) {
            if (k->key() == Qt::Key_Escape && !fHledani.isEmpty()) {
                UkonciHledani();
                return true;
            }
            if (k->key() == Qt::Key_Backspace && !fHledani.isEmpty()) {
                Hledej(fHledani.chopped(1));
                return true;
            }
            const QString t = k->text();
            // A space ticks the current node unless it continues a search.
            const bool znak = !t.isEmpty() && t.at(0).isPrint() && (t.at(0) != u' ' || !fHledani.isEmpty());
            if (znak) {
                Hledej(fHledani + t);
                return true;
            }
        }
        if (k->key() != Qt::Key_Shift) UkonciHledani();
    }
    return QWidget::eventFilter(o, e);
}

// --- selection by kind ----------------------------------------------------------------------

TVyberKategoriiPrvkuForm::TVyberKategoriiPrvkuForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Výběr prvků podle kategorie"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    auto *radek = new QHBoxLayout;
    eSeznam = new QListWidget(pHlavni);
    eSeznam->setObjectName("eSeznam");
    eSeznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The kinds marked are the user's choice: the focus the list opens with chooses none.
    UNI::VolbaRadku(eSeznam);
    radek->addWidget(eSeznam, 1);
    pVrstvy = new QWidget(pHlavni);
    pVrstvy->setObjectName("pVrstvy");
    auto *pm = new QVBoxLayout(pVrstvy);
    pm->setContentsMargins(0, 0, 0, 0);
    pm->addWidget(new QLabel(QStringLiteral("Vybrat prvky z vrstev:"), pVrstvy));
    frVrstvy = new TfrVrstvyFrame(pVrstvy);
    pm->addWidget(frVrstvy, 1);
    radek->addWidget(pVrstvy, 1);
    fHlavniLayout->addLayout(radek, 1);
    connect(eSeznam, &QListWidget::itemSelectionChanged, this, [this] { ObnovOk(); });
    connect(eSeznam, &QListWidget::itemDoubleClicked, this, [this] {
        if (btnOk->isEnabled()) btnOk->click();
    });
    resize(360, 320);
}

void TVyberKategoriiPrvkuForm::Nastav(tProjekt *aProjekt, bool aVybiratVrstvy, const tViditelnostVrstev *aViditelnost) {
    fVybiratVrstvy = aVybiratVrstvy;
    frVrstvy->Nastav(aProjekt, aViditelnost);
}

void TVyberKategoriiPrvkuForm::PridejDruh(const QString &text, int32_t kod, bool vybrany) {
    auto *p = new QListWidgetItem(text, eSeznam);
    p->setData(Qt::UserRole, kod);
    p->setSelected(vybrany);
}

void TVyberKategoriiPrvkuForm::ObnovOk() { btnOk->setEnabled(!eSeznam->selectedItems().isEmpty()); }

// Everything that decides the dialog's size is done before its window reaches the screen: a
// window manager places a dialog by the size and place it is mapped with, and a size change
// once it was on the screen (the list's width, the layer pane shown) sent it to the screen's
// corner now and then.
void TVyberKategoriiPrvkuForm::setVisible(bool visible) {
    const bool ukazat = visible && !isVisible();
    if (ukazat) Priprav();
    TVzorBezPaneluOkForm::setVisible(visible);
    // The keys go to the list of kinds from the start (typing a name, Down, Space).
    if (ukazat) eSeznam->setFocus(Qt::TabFocusReason);
}

void TVyberKategoriiPrvkuForm::Priprav() {
    // In the order of the Czech alphabet ("Řadová výsadba" after "Plot", not after "Zídka"),
    // each kind keeping whether it is chosen.
    std::vector<std::pair<QListWidgetItem *, bool>> polozky;
    while (eSeznam->count() > 0) {
        const bool vybrana = eSeznam->item(0)->isSelected();
        polozky.emplace_back(eSeznam->takeItem(0), vybrana);
    }
    // The kind names are Czech whatever the user's language: they sort by the Czech alphabet.
    const QCollator &kolator = UNI::KolatorCesky();
    std::stable_sort(polozky.begin(), polozky.end(),
                     [&](const auto &a, const auto &b) { return kolator.compare(a.first->text(), b.first->text()) < 0; });
    for (const auto &[p, vybrana] : polozky) {
        eSeznam->addItem(p);
        p->setSelected(vybrana);
    }
    pVrstvy->setVisible(fVybiratVrstvy);
    // The list is as wide as its longest kind name with a scroll bar beside it, so that no
    // name is cut (no wider than the screen leaves, though).
    if (eSeznam->count() > 0) {
        int sirka = eSeznam->sizeHintForColumn(0) + 2 * eSeznam->frameWidth() +
                    eSeznam->verticalScrollBar()->sizeHint().width() + 4;
        if (QScreen *s = screen()) sirka = qMin(sirka, s->availableGeometry().width() * 2 / 3);
        eSeznam->setMinimumWidth(sirka);
    }
    ensurePolished();
    if (layout()) layout()->activate();
    if (width() < minimumSizeHint().width()) resize(minimumSizeHint().width(), height());
    if (eSeznam->count() > 0) {
        const int radek = qMax(1, eSeznam->sizeHintForRow(0));
        const int potreba = radek * (eSeznam->count() + 2);
        // The window is not shown yet, so its layouts place the list only when asked to.
        if (layout()) layout()->setGeometry(rect());
        fHlavniLayout->activate();
        fHlavniLayout->setGeometry(pHlavni->rect());
        // The list's own height less its frame: its inner area gets its size only when shown.
        const int ma = eSeznam->height() - 2 * eSeznam->frameWidth();
        if (ma < potreba) {
            int vyska = height() + potreba - ma;
            // No taller than the screen leaves below the title bar a desktop adds, so that the
            // buttons stay on the screen.
            if (QScreen *s = screen())
                vyska = qMin(vyska, s->availableGeometry().height() - qMax(frameGeometry().height() - height(), 40));
            resize(width(), vyska);
        }
    }
    ObnovOk();
    // The list's current row, where the keys act, is the first kind chosen, else the first
    // row; nothing more is chosen by that.
    if (eSeznam->count() > 0) {
        QListWidgetItem *akt = eSeznam->selectedItems().isEmpty() ? eSeznam->item(0) : nullptr;
        for (int i = 0; !akt && i < eSeznam->count(); ++i)
            if (eSeznam->item(i)->isSelected()) akt = eSeznam->item(i);
        eSeznam->setCurrentItem(akt, QItemSelectionModel::NoUpdate);
    }
    VzorForm::VycentrujNaHlavnimOkne(this);
}

void TVyberKategoriiPrvkuForm::OKClick() {
    if (eSeznam->selectedItems().isEmpty()) return;
    fVybraneKategorie.clear();
    for (int i = 0; i < eSeznam->count(); ++i)
        if (eSeznam->item(i)->isSelected()) fVybraneKategorie.push_back(eSeznam->item(i)->data(Qt::UserRole).toInt());
    fVybraneVrstvy = fVybiratVrstvy ? frVrstvy->DejVybraneVrstvy() : std::vector<int16_t>{};
    done(ModalniVysledek::mrOk);
}

// --- text search --------------------------------------------------------------------------

TNajitTextForm::TNajitTextForm(QWidget *parent) : TVzorBezPaneluForm(parent, false) {
    setWindowTitle(QStringLiteral("Najít text"));
    auto *m = new QFormLayout;
    eNajit = new QLineEdit(pHlavni);
    eNajit->setObjectName("eNajit");
    auto *lNajit = new QLabel(QStringLiteral("&Najít:"), pHlavni);
    lNajit->setBuddy(eNajit);
    m->addRow(lNajit, eNajit);
    fHlavniLayout->addLayout(m);
    auto *poznamka = new QLabel(
        QStringLiteral("Hledání funguje jen ve vrstvách, které jsou zobrazené a nejsou zamčené."), pHlavni);
    poznamka->setWordWrap(true);
    fHlavniLayout->addWidget(poznamka);
    eRozlisovatMalaAVelka = new QCheckBox(QStringLiteral("&Rozlišovat malá a velká písmena"), pHlavni);
    eRozlisovatMalaAVelka->setObjectName("eRozlisovatMalaAVelka");
    fHlavniLayout->addWidget(eRozlisovatMalaAVelka);
    auto *g = new QGroupBox(QStringLiteral("Prohledat:"), pHlavni);
    auto *gm = new QVBoxLayout(g);
    eHledatText = new QCheckBox(QStringLiteral("&textové prvky"), g);
    eHledatText->setObjectName("eHledatText");
    eHledatInventarizacniKody = new QCheckBox(QStringLiteral("&inventarizační kódy rostlin"), g);
    eHledatInventarizacniKody->setObjectName("eHledatInventarizacniKody");
    gm->addWidget(eHledatText);
    gm->addWidget(eHledatInventarizacniKody);
    fHlavniLayout->addWidget(g);

    // "Najít další" stands where OK stands in the other dialogs and is the default button.
    aNajitDalsi = new QPushButton(QStringLiteral("Najít &další"), pPravyDolni);
    aNajitDalsi->setObjectName("aNajitDalsi");
    aNajitDalsi->setDefault(true);
    aNajitDalsi->setAutoDefault(true);
    static_cast<QBoxLayout *>(pPravyDolni->layout())->insertWidget(0, aNajitDalsi);
    connect(aNajitDalsi, &QPushButton::clicked, this, [this] { NajitDalsi(); });
}

void TNajitTextForm::showEvent(QShowEvent *e) {
    eNajit->setText(vyb_Data.HledanyText);
    eRozlisovatMalaAVelka->setChecked(vyb_Data.RozlisovatMalaAVelka);
    eHledatText->setChecked(vyb_Data.HledatText);
    eHledatInventarizacniKody->setChecked(vyb_Data.HledatInventarizacniKody);
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluForm::showEvent(e);
    eNajit->setFocus();
    eNajit->selectAll();
}

void TNajitTextForm::NajitDalsi() {
    vyb_Data.HledanyText = eNajit->text();
    vyb_Data.RozlisovatMalaAVelka = eRozlisovatMalaAVelka->isChecked();
    vyb_Data.HledatText = eHledatText->isChecked();
    vyb_Data.HledatInventarizacniKody = eHledatInventarizacniKody->isChecked();
    done(ModalniVysledek::mrOk);
}

// --- text for the selected elements -----------------------------------------------------------

TTextKPrvkumForm::TTextKPrvkumForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    // Enter moves on through the fields; on OK or Storno it presses them.
    EnterNaDalsiPole();
    setWindowTitle(QStringLiteral("Text k označeným prvkům"));
    auto *m = new QFormLayout;
    eText = new QLineEdit(pHlavni);
    eText->setObjectName("eText");
    eText->setMinimumWidth(260);
    eVelikostPisma = new QLineEdit(QStringLiteral("1"), pHlavni);
    eVelikostPisma->setObjectName("eVelikostPisma");
    m->addRow(QStringLiteral("K označeným prvkům přidat text:"), eText);
    m->addRow(QStringLiteral("Velikost písma:"), eVelikostPisma);
    fHlavniLayout->addLayout(m);
    // F9 presses OK as well; the button keeps its Alt+O, which a shortcut set on the button
    // itself would replace.
    auto *f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, btnOk, &QPushButton::click);
    // Typing goes into the text at once: the base made OK first, which would take the focus.
    eText->setFocus();
}

// Enter moves on to the next field, as in the program's other dialogs: typing the text and
// pressing Enter must not close the dialog before the font size is looked at.
void TTextKPrvkumForm::OKClick() {
    const double velikost = UNI::NactiDesetinneCisloAUprav(eVelikostPisma, true);
    vyb_Text = eText->text().trimmed();
    vyb_VelikostPisma = velikost;
    done(ModalniVysledek::mrOk);
}
