#include "planview/ui/VyberKategoriiForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>

#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "project/Projekt.h"
#include "project/Vrstvy.h"

namespace {
constexpr int kSloupecZobrazit = 1;
constexpr int kSloupecZamknout = 2;
constexpr int kRoleVrstvy = Qt::UserRole;
constexpr int kRoleMuze = Qt::UserRole + 1;  // the layer may be ticked
} // namespace

// --- layer chooser ------------------------------------------------------------------------

TfrVrstvyFrame::TfrVrstvyFrame(QWidget *parent) : QWidget(parent) {
    auto *m = new QVBoxLayout(this);
    m->setContentsMargins(0, 0, 0, 0);
    Strom = new QTreeWidget(this);
    Strom->setObjectName("Strom");
    Strom->setRootIsDecorated(false);
    Strom->setHeaderLabels({QStringLiteral("Název vrstvy"), QStringLiteral("Zobrazit"), QStringLiteral("Zamknout")});
    Strom->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m->addWidget(Strom, 1);
    auto *tlacitka = new QHBoxLayout;
    auto *vse = new QPushButton(QStringLiteral("Vybrat vše"), this);
    vse->setObjectName("aVybratVse");
    vse->setAutoDefault(false);
    auto *nic = new QPushButton(QStringLiteral("Zrušit výběr"), this);
    nic->setObjectName("aZrusitVyber");
    nic->setAutoDefault(false);
    tlacitka->addWidget(vse);
    tlacitka->addWidget(nic);
    tlacitka->addStretch(1);
    m->addLayout(tlacitka);
    connect(vse, &QPushButton::clicked, this, [this] { VybratVse(); });
    connect(nic, &QPushButton::clicked, this, [this] { ZrusitVyber(); });
    connect(Strom, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *u, int s) { KliknutiNaBunku(u, s); });
}

bool TfrVrstvyFrame::JeZobrazena(int vrstva) const {
    if (fViditelnost) return fViditelnost->JeViditelna(vrstva);
    return fProjekt && vrstva < fProjekt->Vrstvy.Count() && fProjekt->Vrstvy[vrstva]->Vis;
}

void TfrVrstvyFrame::ObnovUzel(QTreeWidgetItem *uzel, bool zaskrtnout) {
    const int vrstva = uzel->data(0, kRoleVrstvy).toInt();
    const tVrstvaObj *v = fProjekt->Vrstvy[vrstva];
    const bool zobrazena = JeZobrazena(vrstva);
    const bool muze = zobrazena && !v->Zamcena;
    uzel->setText(0, v->Nazev);
    uzel->setText(kSloupecZobrazit, UNI::AnoNe(zobrazena));
    uzel->setText(kSloupecZamknout, UNI::AnoNe(v->Zamcena));
    uzel->setToolTip(kSloupecZobrazit, zobrazena ? QStringLiteral("zobrazená") : QStringLiteral("skrytá"));
    uzel->setToolTip(kSloupecZamknout, v->Zamcena ? QStringLiteral("zamčená") : QStringLiteral("odemčená"));
    // The node stays clickable (its shown and locked cells toggle); only its check box is
    // locked, and its name greyed.
    uzel->setData(0, kRoleMuze, muze);
    uzel->setFlags(muze ? (uzel->flags() | Qt::ItemIsUserCheckable) : (uzel->flags() & ~Qt::ItemIsUserCheckable));
    uzel->setCheckState(0, muze && zaskrtnout ? Qt::Checked : Qt::Unchecked);
    uzel->setForeground(0, muze ? Strom->palette().brush(QPalette::Text)
                                : Strom->palette().brush(QPalette::Disabled, QPalette::Text));
}

void TfrVrstvyFrame::Nastav(tProjekt *aProjekt, const tViditelnostVrstev *aViditelnost) {
    fProjekt = aProjekt;
    fViditelnost = aViditelnost;
    Strom->clear();
    if (!fProjekt) return;
    for (int i = 0; i < fProjekt->Vrstvy.Count(); ++i) {
        auto *u = new QTreeWidgetItem(Strom);
        u->setData(0, kRoleVrstvy, i);
        ObnovUzel(u, true);
    }
}

void TfrVrstvyFrame::KliknutiNaBunku(QTreeWidgetItem *uzel, int sloupec) {
    // A layout's own visibility set is not the project's: it is not toggled here.
    if (!uzel || !fProjekt || fViditelnost) return;
    if (sloupec != kSloupecZobrazit && sloupec != kSloupecZamknout) return;
    tVrstvaObj *v = fProjekt->Vrstvy[uzel->data(0, kRoleVrstvy).toInt()];
    if (sloupec == kSloupecZobrazit) v->Vis = !v->Vis;
    else v->Zamcena = !v->Zamcena;
    // A layer unlocked or shown here stays unticked until the user ticks it.
    ObnovUzel(uzel, false);
    fProjekt->SetZmeneno(true);
}

std::vector<int16_t> TfrVrstvyFrame::DejVybraneVrstvy() const {
    std::vector<int16_t> v;
    for (int i = 0; i < Strom->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *u = Strom->topLevelItem(i);
        if (u->checkState(0) == Qt::Checked && u->data(0, kRoleMuze).toBool()) v.push_back(int16_t(u->data(0, kRoleVrstvy).toInt()));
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

// --- selection by kind ----------------------------------------------------------------------

TVyberKategoriiPrvkuForm::TVyberKategoriiPrvkuForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Výběr prvků podle kategorie"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    auto *radek = new QHBoxLayout;
    eSeznam = new QListWidget(pHlavni);
    eSeznam->setObjectName("eSeznam");
    eSeznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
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

void TVyberKategoriiPrvkuForm::showEvent(QShowEvent *e) {
    eSeznam->sortItems();
    pVrstvy->setVisible(fVybiratVrstvy);
    if (layout()) layout()->activate();
    if (eSeznam->count() > 0) {
        const int radek = qMax(1, eSeznam->sizeHintForRow(0));
        const int potreba = radek * (eSeznam->count() + 2);
        const int ma = eSeznam->viewport()->height();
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
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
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
    eHledatText = new QCheckBox(QStringLiteral("textové prvky"), g);
    eHledatText->setObjectName("eHledatText");
    eHledatInventarizacniKody = new QCheckBox(QStringLiteral("inventarizační kódy rostlin"), g);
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
    btnOk->setShortcut(QKeySequence(Qt::Key_F9));
}

void TTextKPrvkumForm::OKClick() {
    const double velikost = UNI::NactiDesetinneCisloAUprav(eVelikostPisma, true);
    vyb_Text = eText->text().trimmed();
    vyb_VelikostPisma = velikost;
    done(ModalniVysledek::mrOk);
}
