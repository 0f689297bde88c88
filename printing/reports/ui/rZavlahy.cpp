/*
 * Shows the irrigation bill of materials on three pages, sprinklers, pipes and sections, and
 * prints it as one report. Nastav stores the project and calls Obnov, which builds three fresh
 * summaries from the chosen elements and fills the grids; a click on an option runs Obnov again.
 * Tisk makes its report from the summaries of the last Obnov, so Nastav has to come before any
 * printing. In the section grid Obnov also stores each flow's share of the largest flow, which the
 * delegate paints as a bar. The page last open is remembered in a variable shared by all windows.
 */
#include "printing/reports/ui/rZavlahy.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/ConfigDat.h"
#include "printing/reports/Sestava.h"
#include "printing/reports/SeznamRostlinRep.h"
#include "printing/reports/SouhrnZavlah.h"
#include "printing/reports/ZavlahyRep.h"
#include "project/Projekt.h"
#include "survey/ZavlahyDb.h"

namespace {

int gStrankaZavlah = 0;  // the page the next window opens on, for the program's run

// Creates a read-only grid that selects whole rows. The widths belong to the columns in the order
// of the headings and are given for 96 dots per inch.
QTableWidget *MrizkaZavlah(QWidget *rodic, const char *jmeno, const QStringList &hlavicky,
                           std::initializer_list<int> sirky) {
    auto *g = new QTableWidget(rodic);
    g->setObjectName(QString::fromLatin1(jmeno));
    g->setColumnCount(int(hlavicky.size()));
    g->setHorizontalHeaderLabels(hlavicky);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const double dpi = rodic->logicalDpiX() / 96.0;
    int i = 0;
    // Scales and rounds to the nearest pixel: at 120 dots per inch the factor is 1.25, so a width
    // of 50 becomes int(62.5 + 0.5) = 63.
    for (int s : sirky) g->setColumnWidth(i++, int(s * dpi + 0.5));
    return g;
}

// Each column at least as wide as its heading and its values; the width the grid needs to show
// them all.
int SirkaMrizkyZavlah(QTableWidget *g) {
    // Starts with the space that is not columns, the frame on both sides and the vertical scroll
    // bar. The bar is counted even when hidden, so its appearance does not cover the last column.
    int sirka = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < g->columnCount(); ++c) {
        const int predtim = g->columnWidth(c);
        g->resizeColumnToContents(c);
        // resizeColumnToContents can also shrink a column, hence the comparison with the width
        // before it. Over repeated calls a column therefore grows or stays, but does not jump
        // narrower when the options change.
        const int s = std::max(predtim, g->columnWidth(c));
        g->setColumnWidth(c, s);
        sirka += s;
    }
    return sirka;
}

void BunkaZavlah(QTableWidget *g, int r, int c, const QString &text, bool vpravo) {
    auto *i = new QTableWidgetItem(text);
    i->setTextAlignment(Qt::AlignVCenter | (vpravo ? Qt::AlignRight : Qt::AlignLeft));
    // The table takes ownership of the item and deletes one that was in the cell before.
    g->setItem(r, c, i);
}

// The section's colour swatch as the cell's decoration.
void VzorekZavlah(QTableWidget *g, int r, const tProjekt *p, const QString &sekce) {
    auto *i = new QTableWidgetItem();
    // Without a project, or for a section the project's marking does not know, the cell gets an
    // item with no swatch.
    if (p && p->OznaceniZavlah.DejIndexSekce(sekce) >= 0) {
        QPixmap pm(24, 14);
        pm.fill(Qt::transparent);
        QPainter pt(&pm);
        p->OznaceniZavlah.VykresliNahledBarvy(sekce, pt, QRectF(0, 0, 24, 14));
        i->setData(Qt::DecorationRole, pm);
    }
    g->setItem(r, 1, i);
}

// Formats with the default locale, so the decimal separator follows it, and a fixed number of
// decimals.
QString CisloZavlahRep(double x, int desetin) { return QLocale().toString(x, 'f', desetin); }

// The flow cells of the section grid: a bar in the left half shows the section's flow against
// the largest one at a glance, the number stands right-aligned in the right half.
class tPrutokZavlahDelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &volba, const QModelIndex &index) const override {
        const QVariant podil = index.data(TrZavlahyRep::kRolePodilPrutoku);
        // A cell without a stored share, such as one in the empty row or when the largest flow is
        // zero, is painted the standard way.
        if (!podil.isValid()) {
            QStyledItemDelegate::paint(p, volba, index);
            return;
        }
        QStyleOptionViewItem o(volba);
        initStyleOption(&o, index);
        const QString text = o.text;
        // The style draws the background, selection and focus, but must not draw the number too,
        // or it would appear twice. The text is kept aside and drawn below in the right half.
        o.text.clear();
        QStyle *styl = o.widget ? o.widget->style() : QApplication::style();
        styl->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        p->save();
        const QRect pruh = TrZavlahyRep::ObdelnikPrutoku(volba.rect, podil.toDouble());
        if (!pruh.isEmpty()) {
            p->setPen(QColor(114, 176, 207));
            p->setBrush(QColor(141, 217, 255));
            // An outline one pixel wide reaches one pixel beyond the given rectangle on the right
            // and bottom, so the rectangle is reduced to stay within the bar's area.
            p->drawRect(pruh.adjusted(0, 0, -1, -1));
        }
        const QRect &r = volba.rect;
        // Subtracting the halved width gives an odd pixel to the right half, and 4 pixels stay
        // free at the edge. A cell 121 wide has its number in a strip starting at 60 and 57 wide.
        const QRect pravaPulka(r.x() + r.width() / 2, r.y(), r.width() - r.width() / 2 - 4, r.height());
        p->setPen(o.palette.color(QPalette::Normal, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        p->setFont(o.font);
        p->drawText(pravaPulka, int(Qt::AlignRight | Qt::AlignVCenter), text);
        p->restore();
    }
};

} // namespace

// Builds the controls only; the grids stay without rows until Nastav calls Obnov.
TrZavlahyRep::TrZavlahyRep(QWidget *parent) : TVzorBezPaneluForm(parent, false) {
    setWindowTitle(QStringLiteral("Seznam prvků závlah"));
    // Only a height: the narrowest width is what its lists need to show every column.
    setMinimumHeight(300);
    setSizeGripEnabled(true);
    Stranky = new QTabWidget(pHlavni);
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    Stranky->setUsesScrollButtons(false);
    Stranky->setElideMode(Qt::ElideNone);
    Stranky->setObjectName(QStringLiteral("Stranky"));
    grPostrikovace = MrizkaZavlah(Stranky, "grPostrikovace",
                                  {QString(), QStringLiteral("Barva"), QStringLiteral("Sekce"), QStringLiteral("Počet"),
                                   QStringLiteral("Výrobce"), QStringLiteral("Model"), QStringLiteral("Cena"),
                                   QStringLiteral("Cena celkem")},
                                  {32, 40, 80, 50, 80, 120, 60, 80});
    grPotrubi = MrizkaZavlah(Stranky, "grPotrubi",
                             {QString(), QStringLiteral("Barva"), QStringLiteral("Sekce"), QStringLiteral("Průměr"),
                              QStringLiteral("Délka [m]")},
                             {32, 40, 80, 50, 80});
    grSekce = MrizkaZavlah(Stranky, "grSekce",
                           {QString(), QStringLiteral("Barva"), QStringLiteral("Sekce"), QStringLiteral("Průtok [m³/hod.]"),
                            QStringLiteral("Postřikovače"), QStringLiteral("Bez průtoku"),
                            QStringLiteral("Délka potrubí [m]")},
                           {32, 40, 80, 120, 80, 80, 120});
    // Column 3 is the flow, the same index where Obnov stores the share. A view does not own its
    // delegate, so the grid is given as its parent to delete it.
    grSekce->setItemDelegateForColumn(3, new tPrutokZavlahDelegat(grSekce));
    // One print command for the whole bill: its button on every page, where the user reads the
    // page, and one below the pages.
    aPostrikovaceTisk = new QAction(QStringLiteral("&Tisk"), this);
    aPostrikovaceTisk->setObjectName(QStringLiteral("akceTiskZavlah"));
    connect(aPostrikovaceTisk, &QAction::triggered, this,
            [this] { VzorForm::SpustSOsetrenim([this] { Tisk(); }); });
    // Wraps a grid and its print button in a page and adds it as a tab. The order of the calls
    // below decides the tab indexes that gStrankaZavlah remembers.
    const auto stranka = [this](QTableWidget *g, const char *tlacitko, const QString &nazev) {
        auto *s = new QWidget(Stranky);
        auto *ls = new QVBoxLayout(s);
        g->setParent(s);
        ls->addWidget(g, 1);
        auto *lt = new QHBoxLayout;
        lt->addStretch(1);
        // Without the mnemonic: Alt+T belongs to the button below the pages, and two buttons
        // in sight with one mnemonic would only take turns at the focus.
        auto *b = new QPushButton(QStringLiteral("Tis&k"), s);
        b->setObjectName(QString::fromLatin1(tlacitko));
        connect(b, &QPushButton::clicked, aPostrikovaceTisk, &QAction::trigger);
        lt->addWidget(b);
        ls->addLayout(lt);
        Stranky->addTab(s, nazev);
    };
    stranka(grPostrikovace, "bTiskPostrikovace", QStringLiteral("Postřikovače"));
    stranka(grPotrubi, "bTiskPotrubi", QStringLiteral("Potrubí"));
    stranka(grSekce, "bTiskSekce", QStringLiteral("Sekce"));
    // Must follow the adding of the pages, since an index with no tab behind it has no effect.
    Stranky->setCurrentIndex(gStrankaZavlah);
    fHlavniLayout->addWidget(Stranky, 1);

    auto *volby = new QWidget(pHlavni);
    auto *lv = new QHBoxLayout(volby);
    lv->setContentsMargins(0, 0, 0, 0);
    auto *gPrvky = new QGroupBox(QStringLiteral("Zpracovat prvky:"), volby);
    auto *lp = new QVBoxLayout(gPrvky);
    ePrvkyVsechny = new QRadioButton(QStringLiteral("&Všechny prvky v projektu"), gPrvky);
    ePrvkyVsechny->setObjectName(QStringLiteral("ePrvkyVsechny"));
    ePrvkyViditelne = new QRadioButton(QStringLiteral("&Jen prvky, které jsou nyní zobrazené"), gPrvky);
    ePrvkyViditelne->setObjectName(QStringLiteral("ePrvkyViditelne"));
    ePrvkyPracovniVrstva = new QRadioButton(QStringLiteral("Jen prvky v &pracovní vrstvě"), gPrvky);
    ePrvkyPracovniVrstva->setObjectName(QStringLiteral("ePrvkyPracovniVrstva"));
    ePrvkyVsechny->setChecked(true);
    for (QRadioButton *b : {ePrvkyVsechny, ePrvkyViditelne, ePrvkyPracovniVrstva}) {
        lp->addWidget(b);
        // The signal clicked comes from the user's action and not from setChecked, so setting the
        // default above or from code does not start Obnov. Code that changes a button has to call
        // Obnov itself.
        connect(b, &QRadioButton::clicked, this, [this] { Obnov(); });
    }
    auto *gDalsi = new QGroupBox(QStringLiteral("Další nastavení:"), volby);
    auto *ld = new QVBoxLayout(gDalsi);
    ePodleSekci = new QCheckBox(QStringLiteral("&Rozepsat podle sekcí"), gDalsi);
    ePodleSekci->setObjectName(QStringLiteral("ePodleSekci"));
    ePodleSekci->setChecked(true);
    // Clearing the box makes Obnov set IgnorovatSekce, the opposite of what the box says.
    connect(ePodleSekci, &QCheckBox::clicked, this, [this] { Obnov(); });
    ld->addWidget(ePodleSekci);
    ld->addStretch();
    lv->addWidget(gPrvky);
    lv->addWidget(gDalsi);
    auto *tisk = new QPushButton(aPostrikovaceTisk->text(), volby);
    tisk->setObjectName(QStringLiteral("aPostrikovaceTisk"));
    // This button and those on the pages trigger the same action, so printing has a single path.
    connect(tisk, &QPushButton::clicked, aPostrikovaceTisk, &QAction::trigger);
    lv->addWidget(tisk, 0, Qt::AlignBottom);
    fHlavniLayout->addWidget(volby);
    btnStorno->setText(QStringLiteral("&Zavřít"));
}

TrZavlahyRep::~TrZavlahyRep() = default;

// Accepting and rejecting a dialog both end here, so the page is remembered whichever way the user
// closes the window.
void TrZavlahyRep::done(int r) {
    gStrankaZavlah = Stranky->currentIndex();
    TVzorBezPaneluForm::done(r);
}

// Keeps only the pointer, so the project must outlive the window. Null is accepted and leaves the
// summaries empty.
void TrZavlahyRep::Nastav(tProjekt *aProjekt) {
    fProjekt = aProjekt;
    Obnov();
}

// Rebuilds everything from the current options: the choice of elements, the summaries, then the
// grids. No grid keeps a reference to a summary; the cells hold finished texts.
void TrZavlahyRep::Obnov() {
    const int volba = ePrvkyViditelne->isChecked()        ? SouhrnZavlah::vpViditelne
                      : ePrvkyPracovniVrstva->isChecked() ? SouhrnZavlah::vpPracovniVrstva
                                                          : SouhrnZavlah::vpVsechny;
    // New objects each time, so amounts from an earlier choice are not added to the new ones.
    SouhrnPostrikovacu = std::make_unique<tZavlahySouhrnPostrikovacu>();
    SouhrnPotrubi = std::make_unique<tZavlahySouhrnVsechPotrubi>();
    SouhrnSekci = std::make_unique<tZavlahySouhrnVsechSekci>();
    const bool ignorovat = !ePodleSekci->isChecked();
    // Has to be set before SestavSouhrnZavlah, which receives the summaries with this choice
    // already in them.
    SouhrnPostrikovacu->IgnorovatSekce = SouhrnPotrubi->IgnorovatSekce = SouhrnSekci->IgnorovatSekce = ignorovat;
    if (fProjekt)
        SouhrnZavlah::SestavSouhrnZavlah(fProjekt->VsechnyPrvky, fProjekt, *SouhrnPostrikovacu, *SouhrnPotrubi, volba,
                                         *SouhrnSekci);
    // Empties the cells but keeps the headings, and leaves one blank row when there is nothing to
    // list. The loops run to Count(), so they do not write into that row.
    const auto radky = [](QTableWidget *g, int n) {
        g->clearContents();
        g->setRowCount(std::max(n, 1));
    };
    radky(grPostrikovace, SouhrnPostrikovacu->Count());
    for (int i = 0; i < SouhrnPostrikovacu->Count(); ++i) {
        const tZavlahySouhrnPostrikovac &r = (*SouhrnPostrikovacu)[i];
        BunkaZavlah(grPostrikovace, i, 0, QString::number(i + 1), true);
        VzorekZavlah(grPostrikovace, i, fProjekt, r.Sekce);
        BunkaZavlah(grPostrikovace, i, 2, r.Sekce, false);
        BunkaZavlah(grPostrikovace, i, 3, QString::number(r.fPocet), true);
        BunkaZavlah(grPostrikovace, i, 4, r.Vyrobce, false);
        BunkaZavlah(grPostrikovace, i, 5, r.Model, false);
        // A price that is not above zero leaves both price cells blank instead of showing a zero.
        // With a price of 12.5 and 4 pieces the cells show 12.5 and 50, each with two decimals.
        BunkaZavlah(grPostrikovace, i, 6, r.Cena > 0 ? CisloZavlahRep(r.Cena, 2) : QString(), true);
        BunkaZavlah(grPostrikovace, i, 7, r.Cena > 0 ? CisloZavlahRep(r.Cena * r.fPocet, 2) : QString(), true);
    }
    radky(grPotrubi, SouhrnPotrubi->Count());
    for (int i = 0; i < SouhrnPotrubi->Count(); ++i) {
        const tZavlahySouhrnPotrubi &r = (*SouhrnPotrubi)[i];
        BunkaZavlah(grPotrubi, i, 0, QString::number(i + 1), true);
        VzorekZavlah(grPotrubi, i, fProjekt, r.Sekce);
        BunkaZavlah(grPotrubi, i, 2, r.Sekce, false);
        // The 'g' format drops needless zeros, so a diameter of 32 is shown as 32 and 25.4 keeps
        // its decimal.
        BunkaZavlah(grPotrubi, i, 3, QLocale().toString(r.PrumerPotrubi, 'g', 15), true);
        BunkaZavlah(grPotrubi, i, 4, CisloZavlahRep(r.fDelka, 1), true);
    }
    radky(grSekce, SouhrnSekci->Count());
    // Taken over all sections before the loop, because each row's bar is measured against it.
    const double maxPrutok = SouhrnSekci->DejMaxPrutok();
    for (int i = 0; i < SouhrnSekci->Count(); ++i) {
        const tZavlahySouhrnJednaSekce &r = (*SouhrnSekci)[i];
        BunkaZavlah(grSekce, i, 0, QString::number(i + 1), true);
        VzorekZavlah(grSekce, i, fProjekt, r.Sekce);
        BunkaZavlah(grSekce, i, 2, r.Sekce, false);
        BunkaZavlah(grSekce, i, 3, CisloZavlahRep(r.fPrutokCelkem, 3), true);
        // Prevents division by zero when no section has a flow. The item exists by now, as
        // BunkaZavlah has just placed it. With flows of 1.2 and 3.0 the shares are 0.4 and 1.0.
        if (maxPrutok > 0)
            grSekce->item(i, 3)->setData(kRolePodilPrutoku, std::clamp(r.fPrutokCelkem / maxPrutok, 0.0, 1.0));
        // Zero counts are left blank, here and in the next column.
        BunkaZavlah(grSekce, i, 4, r.fPocetPostrikovacuCelkem ? QString::number(r.fPocetPostrikovacuCelkem) : QString(), true);
        BunkaZavlah(grSekce, i, 5,
                    r.fPocetPostrikovacuBezPrutoku ? QString::number(r.fPocetPostrikovacuBezPrutoku) : QString(), true);
        BunkaZavlah(grSekce, i, 6, CisloZavlahRep(r.fDelkaPotrubi, 1), true);
    }
    // Each list at least as wide as its columns (within a screen): the window opens, and
    // stays, wide enough to show them all.
    for (QTableWidget *g : {grPostrikovace, grPotrubi, grSekce}) g->setMinimumWidth(std::min(SirkaMrizkyZavlah(g), 1100));
}

// Returns the bar inside the left half of the cell, with a margin of a quarter of the height on
// each side. A cell 120 by 20 at the origin has a margin of 5 and an inner area 50 by 10, so a
// share of 0.5 gives a bar 25 wide starting at (5, 5).
QRect TrZavlahyRep::ObdelnikPrutoku(const QRect &bunka, double podil) {
    const int okraj = bunka.height() / 4;
    QRect vnitrek(bunka.x(), bunka.y(), bunka.width() / 2, bunka.height());
    vnitrek.adjust(okraj, okraj, -okraj, -okraj);
    // Written as !(podil > 0) so that a value that is not a number is refused along with zero and
    // negatives. A cell too small for the margins gives an empty rectangle too.
    if (vnitrek.width() <= 0 || vnitrek.height() <= 0 || !(podil > 0)) return {};
    // Shares above 1 fill the area and no more. A very small share can round to zero width (50 *
    // 0.005 is 0.25), and paint then draws no bar.
    vnitrek.setWidth(int(std::lround(vnitrek.width() * std::min(podil, 1.0))));
    return vnitrek;
}

// Dereferences all three summaries, which exist only after Obnov has run. The report covers the
// three of them whichever page is open.
void TrZavlahyRep::PripravSestavu(tSestava &s) const {
    ZavlahyRep::SestavSestavu(s, fProjekt, *SouhrnPostrikovacu, *SouhrnPotrubi, *SouhrnSekci,
                              ConfigDat::Config().JazykSestavy == 1);
}

void TrZavlahyRep::Tisk() {
    // The report lives only for this call, which suffices because the preview registered for
    // reports is modal.
    tSestava s;
    PripravSestavu(s);
    // Scaled by the screen's pixels per inch like every other report.
    FastreportUtil::ZobrazSestavu(s, true, 1.0);
}

namespace SeznamZavlah {
void Zobraz(tProjekt *projekt) {
    // The window is owned here and deleted on return, so each opening starts with default options;
    // only the page carries over.
    auto okno = std::make_unique<TrZavlahyRep>(VzorForm::HlavniOkno());
    okno->Nastav(projekt);
    // The summaries are built under the caller's hourglass; the open window is for reading
    // and printing, so it shows the ordinary pointer until it closes.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Override cursors are stacked, so this one must be removed exactly once to bring the caller's
    // hourglass back. The destructor does it even if exec throws, and runs before the window is
    // deleted.
    struct tVratKurzor {
        ~tVratKurzor() { QApplication::restoreOverrideCursor(); }
    } vratit;
    okno->exec();
}
} // namespace SeznamZavlah
