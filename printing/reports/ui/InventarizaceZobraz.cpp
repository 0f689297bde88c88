/*
 * Shows the inventory table in a modal window and hands it to the clipboard or to an Excel export.
 * The form owns the rows; its model only refers to them, so each change of project, order or
 * filter goes through Obnov, which rebuilds the rows, resets the model and then measures the
 * columns. The order and the filter are stored in the project's own settings and read from there
 * when the rows are built. The export works from the rows alone and needs no window.
 */
#include "printing/reports/ui/InventarizaceZobraz.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui/UNIOvladani.h"
#include "printing/reports/UniExcelExport.h"
#include "project/Projekt.h"
#include "survey/TabulkaInventarizace.h"

// The table's rows read straight from the survey table, so only the rows in view are ever asked.
class tModelInventarizace : public QAbstractTableModel {
public:
    // Keeps a reference, not a copy: the rows belong to the form and are rebuilt in place, so the
    // reference stays good across rebuilds.
    explicit tModelInventarizace(const tRadkyInventarizace &radky, QObject *rodic)
        : QAbstractTableModel(rodic), fRadky(radky) {}
    int rowCount(const QModelIndex &rodic = QModelIndex()) const override {
        // One empty row under the headings when there is nothing to show.
        return rodic.isValid() ? 0 : std::max(fRadky.Count(), 1);
    }
    int columnCount(const QModelIndex &rodic = QModelIndex()) const override {
        return rodic.isValid() ? 0 : fRadky.DejPocetSloupcu();
    }
    QVariant data(const QModelIndex &index, int role) const override {
        // With an empty table the view still asks for row 0, the blank line promised by rowCount,
        // so DejHodnotu is called with a row that Count() does not cover.
        if (role == Qt::DisplayRole) return fRadky.DejHodnotu(index.row(), index.column());
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int sekce, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return tRadkyInventarizace::Hlavicka(sekce);
        return QAbstractTableModel::headerData(sekce, o, role);
    }
    // Called after the rows were rebuilt. A full reset makes the view ask again for the number of
    // rows and every value, since nothing tells it which rows changed.
    void Obnov() {
        beginResetModel();
        endResetModel();
    }

private:
    const tRadkyInventarizace &fRadky;
};

TInventarizaceZobrazForm::TInventarizaceZobrazForm(QWidget *parent)
    : QDialog(parent), fRadky(std::make_unique<tRadkyInventarizace>()) {
    setWindowTitle(QStringLiteral("Inventarizace"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    // Only a height: the narrowest width is what its controls need.
    setMinimumHeight(200);
    setSizeGripEnabled(true);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    lPopis = new QLabel(QStringLiteral("V tabulce jsou uvedeny rostliny s údaji, které se týkají inventarizace. Údaje "
                                       "můžete zatím jen zkopírovat do schránky či exportovat do Excelu."),
                        this);
    lPopis->setWordWrap(true);
    l->addWidget(lPopis);

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    fModel = new tModelInventarizace(*fRadky, Grid);
    Grid->setModel(fModel);
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(18);
    Grid->verticalHeader()->setMinimumSectionSize(1);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The context menu is made of the actions added to the grid below, copy and Excel; closing is
    // offered only as a button.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    l->addWidget(Grid, 1);

    aKopirovat = new QAction(QStringLiteral("&Kopírovat"), this);
    aKopirovat->setObjectName(QStringLiteral("aKopirovat"));
    aKopirovat->setToolTip(QStringLiteral("Kopírovat inventarizační seznam do schránky"));
    connect(aKopirovat, &QAction::triggered, this,
            [this] { VzorForm::SpustSOsetrenim([this] { aKopirovatExecute(); }); });
    aExcel = new QAction(QStringLiteral("&Excel"), this);
    aExcel->setObjectName(QStringLiteral("aExcel"));
    aExcel->setToolTip(
        QStringLiteral("Exportovat inventarizační seznam do Excelu (vyžaduje nainstalovaný Excel 97 nebo novější)"));
    connect(aExcel, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { aExcelExecute(); }); });
    aZavrit = new QAction(QStringLiteral("&Zavřít"), this);
    aZavrit->setObjectName(QStringLiteral("aZavrit"));
    connect(aZavrit, &QAction::triggered, this, [this] { done(ModalniVysledek::mrOk); });
    Grid->addAction(aKopirovat);
    Grid->addAction(aExcel);

    auto *dole = new QHBoxLayout();
    dole->addWidget(new QLabel(QStringLiteral("Řazení položek:"), this));
    eRazeni = new QComboBox(this);
    eRazeni->setObjectName(QStringLiteral("eRazeni"));
    eRazeni->addItems({QStringLiteral("podle názvu"), QStringLiteral("podle kódu")});
    dole->addWidget(eRazeni);
    eVcetneNoveVysadby = new QCheckBox(QStringLiteral("&Včetně nových výsadeb"), this);
    eVcetneNoveVysadby->setObjectName(QStringLiteral("eVcetneNoveVysadby"));
    eVcetneNoveVysadby->setToolTip(QStringLiteral("Zapněte, pokud chcete v inventarizačním seznamu mít i nové výsadby "
                                                  "(standardně jsou zahrnuty jen stávající rostliny)"));
    dole->addWidget(eVcetneNoveVysadby);
    dole->addStretch(1);
    // Makes a button that follows its action: a click triggers the action and enabling or
    // disabling the action carries over. Text and tooltip are copied once, so later changes to the
    // action's wording would not show. Auto-default is off so that Enter in the dialog does not
    // press a button.
    const auto tlacitko = [this, dole](QAction *a, const char *jmeno) {
        auto *b = new QPushButton(a->text(), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(a->toolTip());
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::enabledChanged, b, &QPushButton::setEnabled);
        dole->addWidget(b);
        return b;
    };
    btnKopirovat = tlacitko(aKopirovat, "btnKopirovat");
    btnExcel = tlacitko(aExcel, "btnExcel");
    btnZavrit = tlacitko(aZavrit, "btnZavrit");
    l->addLayout(dole);

    // Connected after the items were added, because adding the first one already selects index 0
    // and would signal a change. The index is stored as the order itself: 0 by name, 1 by code.
    connect(eRazeni, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (Programove || !pProjekt || i < 0) return;
        pProjekt->InventarizaceNastaveni.Razeni = i;
        Obnov();
    });
    connect(eVcetneNoveVysadby, &QCheckBox::toggled, this, [this](bool zapnuto) {
        if (Programove || !pProjekt) return;
        pProjekt->InventarizaceNastaveni.VcetneNoveVysadby = zapnuto;
        Obnov();
    });
    resize(760, 420);
}

TInventarizaceZobrazForm::~TInventarizaceZobrazForm() = default;

// Setting the two controls fires their signals; while Programove is true the handlers return at
// once, so loading neither writes back to the project nor rebuilds the table for each control. The
// single Obnov below does the work. The guard restores the former value instead of false, which
// keeps an outer block in force, and does so even after an exception.
void TInventarizaceZobrazForm::Nastav(tProjekt *aProjekt) {
    const bool byloProgramove = Programove;
    Programove = true;
    struct tVrat {
        bool &cil;
        bool hodnota;
        ~tVrat() { cil = hodnota; }
    } vrat{Programove, byloProgramove};
    pProjekt = aProjekt;
    if (pProjekt) {
        eVcetneNoveVysadby->setChecked(pProjekt->InventarizaceNastaveni.VcetneNoveVysadby);
        // A damaged stored order selects the item the rows are sorted by: code only for 1.
        eRazeni->setCurrentIndex(pProjekt->InventarizaceNastaveni.Razeni == 1 ? 1 : 0);
    }
    Obnov();
    // The window opens wide enough for every column where the screen has the room.
    if (!isVisible()) resize(std::max(width(), UNI::SirkaProTabulku(this, Grid)), height());
}

// The order matters: the rows first, then the model reset, and the widths last, since they are
// measured from the new texts.
void TInventarizaceZobrazForm::Obnov() {
    fRadky->SestavInventarizaci(pProjekt);
    fModel->Obnov();
    const QFontMetrics fm(Grid->font());
    const QFontMetrics fmHlavicky(Grid->horizontalHeader()->font());
    const int cara = Grid->showGrid() ? 1 : 0;
    for (int s = 0; s < fRadky->DejPocetSloupcu(); ++s) {
        // Starts from the heading, so a column is never measured narrower than its caption. Every
        // row is measured, not only those in view: a heading of 40 pixels with values of 55 and 72
        // gives 72, passed on with 1 for the grid line if the grid is shown.
        int nejsirsi = fmHlavicky.horizontalAdvance(tRadkyInventarizace::Hlavicka(s));
        for (int r = 0; r < fRadky->Count(); ++r)
            nejsirsi = std::max(nejsirsi, fm.horizontalAdvance(fRadky->DejHodnotu(r, s)));
        Grid->setColumnWidth(s, SirkaSloupce(nejsirsi, cara));
    }
    // Copying and exporting make sense only with real rows; the blank line shown in an empty table
    // does not count, because Count() is then 0.
    const bool radky = fRadky->Count() > 0;
    aKopirovat->setEnabled(radky);
    aExcel->setEnabled(radky);
    btnKopirovat->setEnabled(radky);
    btnExcel->setEnabled(radky);
    Grid->viewport()->update();
}

void TInventarizaceZobrazForm::aKopirovatExecute() {
    UNI::ZapniPresypaciHodiny();
    // The destructor turns the hourglass off even when the work below throws.
    struct tHodiny {
        ~tHodiny() { UNI::VypniPresypaciHodiny(); }
    } hodiny;
    QApplication::clipboard()->setText(fRadky->DejText(true));
}

void TInventarizaceZobrazForm::aExcelExecute(const QString &soubor) { InventarizaceZobraz::ExportXls(*fRadky, soubor, pProjekt); }

void TInventarizaceZobrazForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Puts the keyboard in the table each time the window is shown, so the arrow keys move through
    // rows straight away.
    Grid->setFocus();
}

namespace InventarizaceZobraz {

void ExportXls(const tRadkyInventarizace &radky, const QString &soubor, const tProjekt *projekt) {
    UNI::ZapniPresypaciHodiny();
    struct tHodiny {
        ~tHodiny() { UNI::VypniPresypaciHodiny(); }
    } hodiny;
    const int n = radky.DejPocetSloupcu();
    tRadekBunek hlavicky;
    for (int s = 0; s < n; ++s) hlavicky.push_back(tRadkyInventarizace::Hlavicka(s));
    // The columns the program fills with numbers hold numbers; the others text as shown.
    QString typy(n, u'T');
    // One letter per column, N for numbers and T for text, in the same order as the headings. With
    // five columns of which the third and fourth are numeric the string is TTNNT.
    for (int s = 0; s < n; ++s)
        if (tRadkyInventarizace::JeCiselnySloupec(s)) typy[s] = u'N';
    tExcelExport x(soubor, n, typy, hlavicky);
    if (projekt) x.SouborProjektu = projekt->NazevSouboru;
    x.Pripoj();
    for (int r = 0; r < radky.Count(); ++r) {
        tRadekBunek bunky;
        // Takes the cells from DejBunku and not the display text of DejHodnotu; each row has
        // exactly n cells, matching the headings and the types.
        for (int s = 0; s < n; ++s) bunky.push_back(radky.DejBunku(r, s));
        x.ZapisRadek(std::move(bunky));
    }
    // Reached only after every row was written; an exception from a row skips it.
    x.Odpoj();
}

void Zobraz(tProjekt *projekt) {
    // The form lives on the stack and exec blocks until it closes, so the rows and the model go
    // away with it.
    TInventarizaceZobrazForm f(VzorForm::HlavniOkno());
    // Filled first: the window takes the width of its columns, and is centred at that width.
    f.Nastav(projekt);
    VzorForm::VycentrujNaHlavnimOkne(&f);
    f.exec();
}

}  // namespace InventarizaceZobraz
