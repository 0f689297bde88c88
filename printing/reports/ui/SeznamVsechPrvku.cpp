/*
 * Lists the project's elements in a grid, lets the user choose which ones and in what order, and
 * exports them. The window works on its own copy of the settings: Nastav fills it from the project
 * and sets the buttons, and a button switched on by the user runs Sestav, which reads the buttons,
 * rebuilds the list and hands it to the grid's model. The model only borrows the list, which the
 * window owns, so it is detached while the rows change. OKClick writes the copy back to the
 * project.
 */
#include "printing/reports/ui/SeznamVsechPrvku.h"
#include "core/ui/SirkySloupcu.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui/UNIOvladani.h"
#include "printing/reports/SeznamVsechPrvkuDat.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"

// The grid asks only for the rows in view, so a list of many elements opens at once.
class tModelSeznamuPrvku : public QAbstractTableModel {
public:
    explicit tModelSeznamuPrvku(QObject *rodic) : QAbstractTableModel(rodic) {}
    // The reset makes the view drop its rows and ask again. The pointer is borrowed and may be
    // null, which shows one empty row.
    void Nastav(const tSeznamVsechPrvku *seznam) {
        beginResetModel();
        fSeznam = seznam;
        endResetModel();
    }
    int rowCount(const QModelIndex &rodic = QModelIndex()) const override {
        // One empty row under the headings when the list is empty.
        return rodic.isValid() ? 0 : std::max(fSeznam ? fSeznam->Count() : 0, 1);
    }
    int columnCount(const QModelIndex &rodic = QModelIndex()) const override {
        return rodic.isValid() ? 0 : tSeznamVsechPrvku::kPocetSloupcu;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        // Because rowCount never goes below 1, TextBunky is also asked for row 0 of a list whose
        // Count() is 0.
        if (role == Qt::DisplayRole) return fSeznam ? fSeznam->TextBunky(index.row(), index.column()) : QString();
        if (role == Qt::TextAlignmentRole) {
            const int s = index.column();
            // Columns 1 to 6, 11 and 12 are aligned right; column 0 and columns 7 to 10 stay left.
            const bool vpravo = (s >= 1 && s <= 6) || s == 11 || s == 12;
            return int((vpravo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        return {};
    }
    QVariant headerData(int sekce, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return tSeznamVsechPrvku::Hlavicka(sekce);
        return QAbstractTableModel::headerData(sekce, o, role);
    }

private:
    const tSeznamVsechPrvku *fSeznam = nullptr;
};

namespace {
// The settings' value of each processing button, in the order the buttons are shown.
constexpr uint8_t kZpracovatTlacitek[4] = {szVybrane, szViditelneVrstvy, szVsechnyVProjektu, szPracovniVrstva};
}  // namespace

TSeznamVsechPrvkuForm::TSeznamVsechPrvkuForm(QWidget *parent)
    : TVzorBezPaneluOkForm(parent), fNastaveni(std::make_unique<tSeznamPrvku_Nastaveni>()) {
    setWindowTitle(QStringLiteral("Seznam prvků v projektu"));
    setMinimumSize(500, 300);
    setSizeGripEnabled(true);
    auto *volby = new QWidget(pHlavni);
    auto *lv = new QHBoxLayout(volby);
    lv->setContentsMargins(0, 0, 0, 0);
    auto *gZpracovat = new QGroupBox(QStringLiteral("Zpracovat:"), volby);
    auto *lz = new QVBoxLayout(gZpracovat);
    const char *texty[4] = {"&jen vybrané prvky", "všechny prvky ve &viditelných vrstvách", "všechny prvky v p&rojektu",
                            "prvky z &pracovní vrstvy"};
    for (int i = 0; i < 4; ++i) {
        eZpracovat[i] = new QRadioButton(QString::fromUtf8(texty[i]), gZpracovat);
        eZpracovat[i]->setObjectName(QStringLiteral("eZpracovat%1").arg(i));
        lz->addWidget(eZpracovat[i]);
        // Switching from one button to another emits toggled twice, off and on. Reacting only to
        // the one switched on gives a single rebuild, and Programove suppresses it while
        // NaplnOvladace sets the buttons.
        connect(eZpracovat[i], &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto && !Programove) Sestav();
        });
    }
    auto *gRazeni = new QGroupBox(QStringLiteral("Položky seřadit:"), volby);
    auto *lr = new QVBoxLayout(gRazeni);
    eRazeniAbeceda = new QRadioButton(QStringLiteral("podle &abecedy (druh prvku, kategorie, vrstva)"), gRazeni);
    eRazeniAbeceda->setObjectName(QStringLiteral("eRazeniAbeceda"));
    eRazeniPoloha = new QRadioButton(QStringLiteral("podle po&lohy (shora dolů, zleva doprava)"), gRazeni);
    eRazeniPoloha->setObjectName(QStringLiteral("eRazeniPoloha"));
    for (QRadioButton *b : {eRazeniAbeceda, eRazeniPoloha}) {
        lr->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto && !Programove) Sestav();
        });
    }
    lr->addStretch(1);
    lv->addWidget(gZpracovat);
    lv->addWidget(gRazeni, 1);
    fHlavniLayout->addWidget(volby);

    GrSeznamVsechPrvku = new QTableView(pHlavni);
    GrSeznamVsechPrvku->setObjectName(QStringLiteral("GrSeznamVsechPrvku"));
    fModel = new tModelSeznamuPrvku(GrSeznamVsechPrvku);
    GrSeznamVsechPrvku->setModel(fModel);
    GrSeznamVsechPrvku->verticalHeader()->hide();
    // A fixed row height spares the view measuring every row of a long list.
    GrSeznamVsechPrvku->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GrSeznamVsechPrvku->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GrSeznamVsechPrvku->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrSeznamVsechPrvku->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The element's own description (its info columns) can be much longer than a column's
    // usual width: the columns are widened to their texts after every rebuild (Sestav), and
    // the list scrolls sideways instead of cutting them.
    fHlavniLayout->addWidget(GrSeznamVsechPrvku, 1);

    aExcel = new QAction(QStringLiteral("E&xcel..."), this);
    aExcel->setObjectName(QStringLiteral("aExcel"));
    aExcel->setToolTip(QStringLiteral("Exportovat seznam do Excelu"));
    connect(aExcel, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { aExcelExecute(); }); });
    btnExcel = new QPushButton(aExcel->text(), pPravyDolni);
    btnExcel->setObjectName(QStringLiteral("btnExcel"));
    btnExcel->setToolTip(aExcel->toolTip());
    // A push button in a dialog is auto-default, so Enter could start the export instead of
    // confirming the window.
    btnExcel->setAutoDefault(false);
    connect(btnExcel, &QPushButton::clicked, aExcel, &QAction::trigger);
    fDolniLayout->insertWidget(0, btnExcel);
    btnOk->setToolTip(QStringLiteral("Zavřít, uložit aktuální nastavení"));
    btnStorno->setToolTip(QStringLiteral("Zavřít, neukládat aktuální nastavení"));
    resize(900, 520);
}

// Defined here, where the settings and list types are complete, as their unique_ptr members need
// for deletion; the header only declares them.
TSeznamVsechPrvkuForm::~TSeznamVsechPrvkuForm() = default;

// Sets the buttons from the settings without starting a rebuild. The earlier value of Programove
// is put back at the end, so a call made while it is already set does not clear it.
void TSeznamVsechPrvkuForm::NaplnOvladace() {
    const bool bylo = Programove;
    Programove = true;
    // Index 2, all elements in the project, stays chosen when the stored value matches no button.
    // A stored szPracovniVrstva, for example, matches at i = 3.
    int tlacitko = 2;
    for (int i = 0; i < 4; ++i)
        if (kZpracovatTlacitek[i] == fNastaveni->Zpracovat) tlacitko = i;
    eZpracovat[tlacitko]->setChecked(true);
    (fNastaveni->Razeni == srPodleSouradnic ? eRazeniPoloha : eRazeniAbeceda)->setChecked(true);
    Programove = bylo;
}

void TSeznamVsechPrvkuForm::Nastav(tProjekt *projekt) {
    fProjekt = projekt;
    // Without a project the window keeps these reset values; with one, Assign overwrites them with
    // the project's.
    fNastaveni->Nuluj();
    if (fProjekt) {
        fNastaveni->Assign(&fProjekt->SeznamPrvku);
        // The windows show the plant numbers the list is built from; numbers that change are an
        // undo step of their own.
        fProjekt->PrepocitejCislaRostlinKrokem();
        fProjekt->PrekresliVsechny(false);
    }
    // The buttons must be set before Sestav, which reads them back into the settings; in the other
    // order the project's choice would be overwritten by whatever the buttons showed.
    NaplnOvladace();
    Sestav();
    GrSeznamVsechPrvku->setFocus();
}

void TSeznamVsechPrvkuForm::Sestav() {
    for (int i = 0; i < 4; ++i)
        if (eZpracovat[i]->isChecked()) fNastaveni->Zpracovat = kZpracovatTlacitek[i];
    fNastaveni->Razeni = eRazeniPoloha->isChecked() ? srPodleSouradnic : srPodleAbecedy;
    // Created at the first build and reused by later ones, so Prehled() returns null until then.
    if (!fPrehled) fPrehled = std::make_unique<tSeznamVsechPrvku>(fProjekt);
    // The grid must not read rows while SestavPrehled replaces them. Setting the same pointer
    // again afterwards resets the model, so the view takes the new row count.
    fModel->Nastav(nullptr);
    fPrehled->SestavPrehled(fNastaveni.get());
    fModel->Nastav(fPrehled.get());
    // Comes after the model has its rows, because the widths depend on their texts.
    PrizpusobSloupce();
}

void TSeznamVsechPrvkuForm::PrizpusobSloupce() {
    // One width for each of the columns 0 to 12, in order. A column added to the list needs its
    // own entry here, since an omitted one would be zero.
    const int sirky[tSeznamVsechPrvku::kPocetSloupcu] = {200, 60, 60, 70, 70, 100, 100, 200, 200, 200, 200, 70, 70};
    UNI::SloupceAsponNaObsah(GrSeznamVsechPrvku, sirky, tSeznamVsechPrvku::kPocetSloupcu);
}

void TSeznamVsechPrvkuForm::aExcelExecute(const QString &soubor) {
    if (!fPrehled) return;
    UNI::ZapniPresypaciHodiny();
    // The destructor turns the hourglass off however the export ends, including by an exception,
    // which would skip a plain call after it.
    struct tHodiny {
        ~tHodiny() { UNI::VypniPresypaciHodiny(); }
    } hodiny;
    fPrehled->ExportDoExcelu(soubor);
}

void TSeznamVsechPrvkuForm::OKClick() {
    // The only place that writes the settings to the project; it runs before the base class
    // handles the click.
    if (fProjekt) fProjekt->SeznamPrvku.Assign(fNastaveni.get());
    TVzorBezPaneluOkForm::OKClick();
}

namespace SeznamVsechPrvku {
void Zobraz(tProjekt *projekt) {
    TSeznamVsechPrvkuForm f(VzorForm::HlavniOkno());
    VzorForm::VycentrujNaHlavnimOkne(&f);
    // Nastav builds the list before exec, so the window opens already filled.
    f.Nastav(projekt);
    f.exec();
}
}  // namespace SeznamVsechPrvku
