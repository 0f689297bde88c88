/*
 * Shows which months the plants of a project flower in, as a table with a twelve-month chart, and
 * passes the same overview to printing and to Excel. The form keeps its own copy of the project's
 * settings: the controls are read into it before each build, repaint or output, and only OK writes
 * it back to the project. Changes of the plant selection or the sorting rebuild the overview,
 * while changes of appearance only repaint. The model, the chart delegate and the header hold no
 * data but read the form's current overview and settings whenever they are asked, so the form has
 * to reset the model after a change. Nastav must run before the window is shown.
 */
#include "printing/reports/ui/PrehledKveteni.h"

#include <algorithm>
#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "plantdb/CislovaniRostlin.h"
#include "plantdb/PrehledKveteniDat.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "printing/reports/PrehledKveteniRep.h"
#include "printing/reports/PrehledKveteniXlsx.h"
#include "printing/reports/Sestava.h"
#include "printing/reports/SeznamRostlinRep.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"

namespace {

// The model returns empty text for this column; its cells are drawn by the delegate and its
// heading by the header class.
constexpr int kSloupecMesicu = 4;

// Red is taken from bits 16 to 23, green from 8 to 15 and blue from the lowest eight, so 0xFF0080
// gives red 255, green 0, blue 128. The top byte is dropped and the result is always opaque.
QColor BarvaZBgra(TAlphaColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Black or white, whichever reads better on the colour.
QColor KontrastKveteni(const QColor &c) {
    // The weights add up to 1000, so the brightness runs from 0 to 255000 and the limit lies at
    // its middle. Pure red gives 76245 and gets white text, pure green gives 149685 and gets
    // black.
    const int jas = 299 * c.red() + 587 * c.green() + 114 * c.blue();
    return jas <= 127499 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

}  // namespace

// Holds references, not copies: a changed setting or a rebuilt overview is what the next call
// returns, but the view learns of it only through Obnov.
class tModelKveteni : public QAbstractTableModel {
public:
    tModelKveteni(const TPrehledKveteniForm &okno, QObject *rodic) : QAbstractTableModel(rodic), fOkno(okno) {}
    int rowCount(const QModelIndex &rodic = QModelIndex()) const override {
        const tPrehledKveteni *p = fOkno.Prehled();
        // There is at least one row, so a missing or empty overview still shows a blank line. The
        // table is flat, hence no rows under a valid parent.
        return rodic.isValid() ? 0 : std::max(p ? p->Count() : 0, 1);
    }
    int columnCount(const QModelIndex &rodic = QModelIndex()) const override { return rodic.isValid() ? 0 : 5; }
    // Null for the filler row of an empty overview and for any index outside it; callers must test
    // the result. The record stays the property of the overview.
    const tPrehledKveteniZaznam *Zaznam(int radek) const {
        const tPrehledKveteni *p = fOkno.Prehled();
        return p && radek >= 0 && radek < p->Count() ? &(*p)[radek] : nullptr;
    }
    // Tells whether a column is switched on in the settings. A column switched off is greyed, not
    // hidden, so its values stay readable; the name and the chart cannot be switched off.
    bool Zapnuty(int sloupec) const {
        const tPrehledKveteni_Nastaveni &n = fOkno.Nastaveni();
        switch (sloupec) {
        case 0: return n.UvadetCislo;
        case 2: return n.UvadetVysku;
        case 3: return n.UvadetStanovistniOkruhy;
        default: return true;
        }
    }
    QVariant data(const QModelIndex &index, int role) const override {
        const int s = index.column();
        if (role == Qt::ForegroundRole && !Zapnuty(s)) return QColor(192, 192, 192);
        if (role == Qt::TextAlignmentRole) {
            // Abbreviations are text and go to the left, plant numbers to the right so that their
            // digits line up.
            const int h = s == 0 ? (fOkno.ZobrazitZkratky() ? Qt::AlignLeft : Qt::AlignRight)
                          : s == 1 ? Qt::AlignLeft
                                   : Qt::AlignHCenter;
            return int(h | Qt::AlignVCenter);
        }
        if (role != Qt::DisplayRole) return {};
        const tPrehledKveteniZaznam *z = Zaznam(index.row());
        if (!z) return QString();
        switch (s) {
        case 0:
            if (fOkno.ZobrazitZkratky()) return z->Zkratka;
            // A number of zero or less counts as not assigned and leaves the cell blank.
            return z->Cislo > 0 ? QString::number(z->Cislo) : QString();
        case 1: return z->Lat;
        case 2: return z->VyskaProExport();
        case 3: return z->StanovistniOkruhy();
        default: return QString();
        }
    }
    QVariant headerData(int sekce, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal) return QAbstractTableModel::headerData(sekce, o, role);
        if (role == Qt::ForegroundRole && !Zapnuty(sekce)) return QColor(192, 192, 192);
        if (role != Qt::DisplayRole) return {};
        switch (sekce) {
        case 0: return fOkno.ZobrazitZkratky() ? QStringLiteral("Zkratka") : QStringLiteral("Číslo");
        case 1: return QStringLiteral("Název");
        case 2: return QStringLiteral("Výška");
        case 3: return QStringLiteral("Stanovištní okruhy");
        default: return QString();
        }
    }
    // Called after the form has already changed the data, so nothing stands between the two calls.
    // The reset makes the view ask for everything again, the row count included, and also clears
    // its selection.
    void Obnov() {
        beginResetModel();
        endResetModel();
    }

private:
    const TPrehledKveteniForm &fOkno;
};

namespace {

// Paints the chart cells in place of the standard painting, so the selection background has to be
// filled here too.
class tDelegatMesicu : public QStyledItemDelegate {
public:
    tDelegatMesicu(const TPrehledKveteniForm &okno, const tModelKveteni &model, QObject *rodic)
        : QStyledItemDelegate(rodic), fOkno(okno), fModel(model) {}
    void paint(QPainter *p, const QStyleOptionViewItem &volba, const QModelIndex &index) const override {
        const bool vybrana = volba.state & QStyle::State_Selected;
        const QColor pozadi = volba.palette.color(vybrana ? QPalette::Highlight : QPalette::Base);
        p->fillRect(volba.rect, pozadi);
        // The background goes along because months without a colour of their own are filled with
        // it and the text contrast is computed from it. The filler row has no record and so shows
        // the month numbers.
        TPrehledKveteniForm::KresliMesice(*p, volba.rect, fModel.Zaznam(index.row()), fOkno.Nastaveni(), pozadi);
    }

private:
    const TPrehledKveteniForm &fOkno;
    const tModelKveteni &fModel;
};

// The heading of the chart column shows the twelve month numbers.
class tHlavickaKveteni : public QHeaderView {
public:
    tHlavickaKveteni(const TPrehledKveteniForm &okno, QWidget *rodic)
        : QHeaderView(Qt::Horizontal, rodic), fOkno(okno) {}

protected:
    void paintSection(QPainter *p, const QRect &r, int sekce) const override {
        // The standard painting may leave the painter's pen, font or clipping changed; saving
        // around it keeps that out of the month numbers drawn on top.
        p->save();
        QHeaderView::paintSection(p, r, sekce);
        p->restore();
        if (sekce == kSloupecMesicu) {
            p->save();
            // Without a record only the numbers are drawn and nothing is filled, so the button
            // colour serves just to choose black or white text.
            TPrehledKveteniForm::KresliMesice(*p, r, nullptr, fOkno.Nastaveni(), palette().color(QPalette::Button));
            p->restore();
        }
    }

private:
    const TPrehledKveteniForm &fOkno;
};

}  // namespace

// Month m counts from 1. Both edges are computed from the whole width instead of adding up a
// rounded month width, so neighbours meet without gaps and December ends exactly at the cell's
// edge. In a cell 258 wide January covers 0 to 21 and February 21 to 43: widths of 21 and 22.
QRect TPrehledKveteniForm::MesicVBunce(const QRect &bunka, int m) {
    const int x1 = bunka.left() + bunka.width() * (m - 1) / 12;
    const int x2 = bunka.left() + m * bunka.width() / 12;
    return QRect(x1, bunka.top(), x2 - x1, bunka.height());
}

// Draws the twelve months of one cell: with a record the flowering months as framed boxes with the
// mark, with a null record the month numbers for the heading. The caller has to fill the
// background first, as months out of flower get only their side lines.
void TPrehledKveteniForm::KresliMesice(QPainter &p, const QRect &bunka, const tPrehledKveteniZaznam *z,
                                       const tPrehledKveteni_Nastaveni &n, const QColor &pozadi) {
    // The pen and the brush are put back at the end, so that the caller's painter is left as it
    // came.
    const QPen pero = p.pen();
    const QBrush stetec = p.brush();
    const QColor ramecek = BarvaZBgra(n.BarvaOhraniceniBgra), tabulka = BarvaZBgra(n.BarvaTabulkyBgra);
    for (int m = 1; m <= 12; ++m) {
        const QRect r = MesicVBunce(bunka, m);
        QString text;
        QColor vypln = pozadi;
        if (!z) {
            text = QStringLiteral("%1.").arg(m);
        } else if (z->MesicKveteVPohledu(m)) {
            // A month without a colour of its own (code 255) is framed on the cell's
            // background with the mark, as the printed report and the workbook show it: the
            // mark says the plant flowers, the fill only what colour.
            const TAlphaColor barva = z->HlavniBarvaKvetuBgra(m);
            if (barva != 0) vypln = BarvaZBgra(barva);
            text = n.ZnakKveteni;
            p.setPen(ramecek);
            p.setBrush(vypln);
            // An outline one pixel wide makes the drawn rectangle one pixel larger than the given
            // one. The width less one therefore puts the right edge on the month's last pixel,
            // while the bottom edge falls one pixel below the cell.
            p.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height()));
        } else {
            // The side facing a flowering month takes the frame colour, the other side the table
            // colour. For a plant flowering in May and June, April's right line and July's left
            // line belong to the frame. The year does not wrap: January has no month before it and
            // December none after.
            const bool predtim = m > 1 && z->MesicKveteVPohledu(m - 1);
            const bool potom = m < 12 && z->MesicKveteVPohledu(m + 1);
            p.setPen(predtim ? ramecek : tabulka);
            p.drawLine(r.left(), r.top(), r.left(), r.bottom());
            p.setPen(potom ? ramecek : tabulka);
            p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        }
        // Text comes after the fill and is coloured to suit it. An empty mark leaves the flowering
        // month as a plain coloured box.
        if (!text.isEmpty()) {
            p.setPen(KontrastKveteni(vypln));
            p.drawText(r, int(Qt::AlignCenter), text);
        }
    }
    p.setPen(pero);
    p.setBrush(stetec);
}

// Builds the controls, the table and the actions without a project; the values come later from
// Nastav. Handlers of the controls do nothing while Programove is set.
TPrehledKveteniForm::TPrehledKveteniForm(QWidget *parent)
    : TVzorBezPaneluOkForm(parent), fNastaveni(std::make_unique<tPrehledKveteni_Nastaveni>()) {
    setWindowTitle(QStringLiteral("Přehled kvetení"));
    setMinimumSize(600, 400);
    setSizeGripEnabled(true);
    auto *volby = new QWidget(pHlavni);
    auto *lv = new QGridLayout(volby);
    lv->setContentsMargins(0, 0, 0, 0);
    // The layout is attached to the group box itself, which is why the code below can add controls
    // through layout().
    const auto skupina = [volby](const QString &titulek) {
        auto *g = new QGroupBox(titulek, volby);
        new QVBoxLayout(g);
        return g;
    };
    QGroupBox *gZpracovat = skupina(QStringLiteral("Zpracovat:"));
    const char *zpracovat[4] = {"&jen vybrané rostliny", "rostliny z &pracovní vrstvy",
                                "všechny rostliny ve &viditelných vrstvách", "všechny rostliny v p&rojektu"};
    for (int i = 0; i < 4; ++i) {
        eZpracovat[i] = new QRadioButton(QString::fromUtf8(zpracovat[i]), gZpracovat);
        eZpracovat[i]->setObjectName(QStringLiteral("eZpracovat%1").arg(i));
        gZpracovat->layout()->addWidget(eZpracovat[i]);
        // Switching radio buttons emits the signal twice, for the one going off and the one coming
        // on; reacting to the latter alone gives one rebuild per choice.
        connect(eZpracovat[i], &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto && !Programove) Sestav();
        });
    }
    QGroupBox *gZahrnout = skupina(QStringLiteral("Do přehledu zahrnout:"));
    eDreviny = new QCheckBox(QStringLiteral("&Dřeviny"), gZahrnout);
    eKvetiny = new QCheckBox(QStringLiteral("&Květiny (trvalky, traviny...)"), gZahrnout);
    for (QCheckBox *c : {eDreviny, eKvetiny}) {
        gZahrnout->layout()->addWidget(c);
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!Programove) Sestav();
        });
    }
    QGroupBox *gRazeni = skupina(QStringLiteral("Položky seřadit:"));
    const char *razeni[3] = {"podle &abecedy", "podle čísla rostli&ny", "podle začátku kv&etení"};
    for (int i = 0; i < 3; ++i) {
        eRazeni[i] = new QRadioButton(QString::fromUtf8(razeni[i]), gRazeni);
        eRazeni[i]->setObjectName(QStringLiteral("eRazeni%1").arg(i));
        gRazeni->layout()->addWidget(eRazeni[i]);
        connect(eRazeni[i], &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto && !Programove) Sestav();
        });
    }
    QGroupBox *gUvadet = skupina(QStringLiteral("V přehledu uvádět také:"));
    eUvadetCislo = new QCheckBox(QStringLiteral("Čís&lo/zkratku rostliny"), gUvadet);
    eUvadetVysku = new QCheckBox(QStringLiteral("Výšk&u (květiny v [cm], dřeviny v [m])"), gUvadet);
    eUvadetOkruhy = new QCheckBox(QStringLiteral("&Stanovištní okruhy"), gUvadet);
    // These change only what is shown of the plants already listed, so a repaint is enough, unlike
    // the check boxes above, which change the list itself.
    for (QCheckBox *c : {eUvadetCislo, eUvadetVysku, eUvadetOkruhy}) {
        gUvadet->layout()->addWidget(c);
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!Programove) Prekresli();
        });
    }
    QGroupBox *gDalsi = skupina(QStringLiteral("Další nastavení:"));
    eBarvaTabulky = new tBarva(gDalsi, QStringLiteral("Barva tabulky"));
    eBarvaOhraniceni = new tBarva(gDalsi, QStringLiteral("Ohraničení barev kvetení"));
    for (tBarva *b : {eBarvaTabulky, eBarvaOhraniceni}) {
        b->PrepniDoBgra();
        b->setMinimumHeight(22);
        gDalsi->layout()->addWidget(b);
        connect(b, &tBarva::OnChange, this, [this] {
            if (!Programove) Prekresli();
        });
    }
    auto *znak = new QWidget(gDalsi);
    auto *lz = new QHBoxLayout(znak);
    lz->setContentsMargins(0, 0, 0, 0);
    lz->addWidget(new QLabel(QStringLiteral("Znak kvetení:"), znak));
    eZnakKveteni = new QComboBox(znak);
    eZnakKveteni->setObjectName(QStringLiteral("eZnakKveteni"));
    eZnakKveteni->setEditable(true);
    eZnakKveteni->lineEdit()->setMaxLength(10);
    eZnakKveteni->setToolTip(
        QStringLiteral("Znak pomáhá odlišit měsíce kvetení u rostlin, které mají bílou barvu květů"));
    eZnakKveteni->addItems({QStringLiteral("X"), QStringLiteral("o"), QStringLiteral("ꕥ"), QStringLiteral("🌼"),
                            QStringLiteral("🌷"), QStringLiteral("🌸"), QStringLiteral("❀"), QStringLiteral("✿"),
                            QStringLiteral("✾"), QStringLiteral("❁"), QStringLiteral("❃"), QStringLiteral("✤"),
                            QStringLiteral("✻"), QStringLiteral("✼"), QStringLiteral("✽"), QStringLiteral("✥")});
    // Connected only after the items are in: adding the first item to an empty list selects it and
    // changes the text, and Prekresli would then reach for a model and a table that do not exist
    // yet.
    connect(eZnakKveteni, &QComboBox::currentTextChanged, this, [this] {
        if (!Programove) Prekresli();
    });
    lz->addWidget(eZnakKveteni, 1);
    gDalsi->layout()->addWidget(znak);
    lv->addWidget(gZpracovat, 0, 0);
    lv->addWidget(gZahrnout, 0, 1);
    lv->addWidget(gRazeni, 0, 2);
    lv->addWidget(gUvadet, 1, 0);
    lv->addWidget(gDalsi, 1, 1, 1, 2);
    fHlavniLayout->addWidget(volby);

    GrPrehledKveteni = new QTableView(pHlavni);
    GrPrehledKveteni->setObjectName(QStringLiteral("GrPrehledKveteni"));
    fModel = new tModelKveteni(*this, GrPrehledKveteni);
    // Column widths are kept by the header, so this one has to be in place before they are set
    // below.
    GrPrehledKveteni->setHorizontalHeader(new tHlavickaKveteni(*this, GrPrehledKveteni));
    GrPrehledKveteni->setModel(fModel);
    // The view does not take ownership of a delegate; the table given as its parent deletes it.
    GrPrehledKveteni->setItemDelegateForColumn(kSloupecMesicu, new tDelegatMesicu(*this, *fModel, GrPrehledKveteni));
    GrPrehledKveteni->verticalHeader()->hide();
    GrPrehledKveteni->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GrPrehledKveteni->verticalHeader()->setDefaultSectionSize(20);
    GrPrehledKveteni->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GrPrehledKveteni->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrPrehledKveteni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrPrehledKveteni->setContextMenuPolicy(Qt::ActionsContextMenu);
    const int sirky[5] = {72, 246, 82, 78, 258};
    // Never narrower than the column's heading ("Stanovištní okruhy" is wider than its column
    // in larger fonts).
    for (int s = 0; s < 5; ++s)
        GrPrehledKveteni->setColumnWidth(s, std::max(sirky[s], GrPrehledKveteni->horizontalHeader()->sectionSizeHint(s)));
    fHlavniLayout->addWidget(GrPrehledKveteni, 1);

    aTisk = new QAction(QStringLiteral("&Tisk"), this);
    aTisk->setObjectName(QStringLiteral("aTisk"));
    // The wrapper keeps an error of the printing from leaving the slot.
    connect(aTisk, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { aTiskExecute(); }); });
    aExcel = new QAction(QStringLiteral("E&xcel..."), this);
    aExcel->setObjectName(QStringLiteral("aExcel"));
    aExcel->setToolTip(QStringLiteral("Exportovat přehled do Excelu"));
    connect(aExcel, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { aExcelExecute(); }); });
    GrPrehledKveteni->addAction(aTisk);
    GrPrehledKveteni->addAction(aExcel);
    int poradi = 0;
    // Each action is offered in the table's context menu and as a button that triggers it, so both
    // go through the same handler. The buttons take places 0 and 1 of the bottom row, ahead of
    // what the base form put there.
    for (auto [a, jmeno] : {std::pair<QAction *, const char *>{aTisk, "btnTisk"}, {aExcel, "btnExcel"}}) {
        auto *b = new QPushButton(a->text(), pPravyDolni);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(a->toolTip());
        // Push buttons in a dialog are auto-default from the start; without this, Enter could
        // start a print or an export.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        fDolniLayout->insertWidget(poradi++, b);
        (a == aTisk ? btnTisk : btnExcel) = b;
    }
    btnOk->setToolTip(QStringLiteral("Zavřít, uložit aktuální nastavení"));
    btnStorno->setToolTip(QStringLiteral("Zavřít, neukládat aktuální nastavení"));
    resize(900, 600);
}

// Defined here because destroying the owned settings and overview needs their complete types.
TPrehledKveteniForm::~TPrehledKveteniForm() = default;

// Copies the settings into the controls with the handlers silenced. Without Programove the first
// changed control would call CtiOvladace, which writes into the very settings being read here, and
// the controls not yet filled would overwrite the loaded values with their old ones.
void TPrehledKveteniForm::NaplnOvladace() {
    const bool bylo = Programove;
    Programove = true;
    const tPrehledKveteni_Nastaveni &n = *fNastaveni;
    // A stored value above the last choice selects the last one instead of running past the array:
    // 7 becomes 3. The next CtiOvladace then stores that 3 in the form's copy.
    eZpracovat[std::min<int>(n.Zpracovat, 3)]->setChecked(true);
    eDreviny->setChecked(n.ZahrnoutDreviny);
    eKvetiny->setChecked(n.ZahrnoutKvetiny);
    eRazeni[std::min<int>(n.Razeni, 2)]->setChecked(true);
    eUvadetCislo->setChecked(n.UvadetCislo);
    eUvadetVysku->setChecked(n.UvadetVysku);
    eUvadetOkruhy->setChecked(n.UvadetStanovistniOkruhy);
    eBarvaTabulky->SetBarvaBgra(n.BarvaTabulkyBgra);
    eBarvaOhraniceni->SetBarvaBgra(n.BarvaOhraniceniBgra);
    eZnakKveteni->setCurrentText(n.ZnakKveteni);
    // The former value is restored rather than false, so a caller that had already silenced the
    // handlers keeps them silent.
    Programove = bylo;
}

// Reads the controls into the form's copy of the settings; the project is not touched. If no
// button of a group is checked, the earlier value stays.
void TPrehledKveteniForm::CtiOvladace() {
    tPrehledKveteni_Nastaveni &n = *fNastaveni;
    for (int i = 0; i < 4; ++i)
        if (eZpracovat[i]->isChecked()) n.Zpracovat = uint8_t(i);
    n.ZahrnoutDreviny = eDreviny->isChecked();
    n.ZahrnoutKvetiny = eKvetiny->isChecked();
    for (int i = 0; i < 3; ++i)
        if (eRazeni[i]->isChecked()) n.Razeni = uint8_t(i);
    n.UvadetCislo = eUvadetCislo->isChecked();
    n.UvadetVysku = eUvadetVysku->isChecked();
    n.UvadetStanovistniOkruhy = eUvadetOkruhy->isChecked();
    n.BarvaTabulkyBgra = eBarvaTabulky->GetBarvaBgra();
    n.BarvaOhraniceniBgra = eBarvaOhraniceni->GetBarvaBgra();
    // The same limit as the edit line has. It counts UTF-16 units, so a symbol such as 🌼 takes two
    // of the ten.
    n.ZnakKveteni = eZnakKveteni->currentText().left(10);
}

// Loads the project's settings and builds the first overview. With no project the form works on
// the cleared settings and shows plant numbers.
void TPrehledKveteniForm::Nastav(tProjekt *projekt) {
    fProjekt = projekt;
    fNastaveni->Nuluj();
    fZobrazitZkratky = false;
    if (fProjekt) {
        fNastaveni->Assign(&fProjekt->PrehledKveteni);
        // Numbers that change are an undo step of their own.
        fProjekt->PrepocitejCislaRostlinKrokem();
        // The plan windows show the numbers too: they are drawn again with the new ones.
        fProjekt->PrekresliVsechny(false);
        // Without a numbering object the column stays with numbers. The choice applies to the
        // heading, the alignment and the Excel export as well.
        const tCislovaniRostlin *c = ZaznamyRostlinProjektu::Cislovani(fProjekt);
        fZobrazitZkratky = c && c->PouzivatZkratky;
    }
    // The controls must be filled before the build, because Sestav starts by reading them back and
    // would otherwise replace the loaded settings with what they held before.
    NaplnOvladace();
    Sestav();
    GrPrehledKveteni->setFocus();
}

// Rebuilds the list from the current controls. The overview object is made on the first call,
// bound to the project set at that time, and later calls refill the same object.
void TPrehledKveteniForm::Sestav() {
    CtiOvladace();
    if (!fPrehled) fPrehled = std::make_unique<tPrehledKveteni>(fProjekt);
    fPrehled->SestavPrehled(fNastaveni.get());
    fModel->Obnov();
}

// Applies settings of appearance to the existing overview without collecting the plants again. The
// header is updated separately because its greyed titles depend on the settings too.
void TPrehledKveteniForm::Prekresli() {
    CtiOvladace();
    fModel->Obnov();
    GrPrehledKveteni->horizontalHeader()->viewport()->update();
    GrPrehledKveteni->viewport()->update();
}

// Does nothing until an overview has been built. The path is handed on to the export unchanged.
void TPrehledKveteniForm::aExcelExecute(const QString &soubor) {
    if (!fPrehled) return;
    CtiOvladace();
    UNI::ZapniPresypaciHodiny();
    // The destructor takes the hourglass off on every way out, also when the export throws.
    struct tHodiny {
        ~tHodiny() { UNI::VypniPresypaciHodiny(); }
    } hodiny;
    PrehledKveteniXlsx::ExportDoExcelu(*fPrehled, *fNastaveni, fZobrazitZkratky, soubor);
}

void TPrehledKveteniForm::aTiskExecute() {
    if (!fPrehled) return;
    CtiOvladace();
    tSestava s;
    {
        UNI::ZapniPresypaciHodiny();
        struct tHodiny {
            ~tHodiny() { UNI::VypniPresypaciHodiny(); }
        } hodiny;
        PrehledKveteniRep::SestavSestavu(s, *fPrehled, *fNastaveni, fProjekt);
    }
    FastreportUtil::ZobrazSestavu(s, true, 1.0);
}

// The one place where the form's settings go back to the project, so closing by Storno leaves the
// stored ones as they were. The write comes before the base class handles OK. Any renumbering done
// in Nastav is not undone by either button.
void TPrehledKveteniForm::OKClick() {
    CtiOvladace();
    if (fProjekt) fProjekt->PrehledKveteni.Assign(fNastaveni.get());
    TVzorBezPaneluOkForm::OKClick();
}

namespace PrehledKveteni {
// Runs the window modally for one project; the form lives only for this call, so each opening
// starts from the settings stored in the project.
void Zobraz(tProjekt *projekt) {
    TPrehledKveteniForm f(VzorForm::HlavniOkno());
    VzorForm::VycentrujNaHlavnimOkne(&f);
    f.Nastav(projekt);
    f.exec();
}
}  // namespace PrehledKveteni
