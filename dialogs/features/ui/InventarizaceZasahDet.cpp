/*
 * Lets the user pick one intervention from a catalogue tree and add an urgency and a note. The
 * constructor fills fModel once and wires the tree and the two actions; Nastav then loads the
 * values to edit. Selection changes and clicks lead to AktualizujStav, which shows the catalogue
 * note and enables aOK only for a positive code. Potvrd copies the choice into the vyb_ fields and
 * accepts, so a caller reads those fields only after acceptance: Storno leaves them as they were.
 */
#include "dialogs/features/ui/InventarizaceZasahDet.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include "survey/Inventarizace.h"
#include "survey/ui/frKodyInventarizace.h"

namespace {
// The click triggers the action, and the action's enabled state flows back to the button on each
// change. Text and tooltip are copied just once, and the state at creation is not copied at all,
// so a later change has to bring it over.
QPushButton *TlacitkoAkceZasahu(QWidget *rodic, QAction *a) {
    auto *b = new QPushButton(a->text(), rodic);
    b->setToolTip(a->toolTip());
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    // A focused button with auto-default set would take Enter as a click, which would defeat the
    // Enter handling in keyPressEvent.
    b->setAutoDefault(false);
    return b;
}

// Interventions show their abbreviation and name in two columns across the whole width,
// group headings in bold; a selection stays visible, paler, while the tree has no focus.
class tKresleniZasahu : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the whole row itself and never calls the base paint, so selection colours, font and
    // clipping are all decided here.
    void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &i) const override {
        const auto *strom = qobject_cast<const QTreeView *>(volby.widget);
        QRect r = volby.rect;
        // Widens the row to the viewport's edge, past the column. The right edge of a QRect is
        // inclusive: a viewport 640 wide gives 639.
        if (strom) r.setRight(strom->viewport()->width() - 1);
        const QPalette &pal = volby.palette;
        QColor pozadi = pal.color(QPalette::Base), text = pal.color(QPalette::Text);
        if (volby.state & QStyle::State_Selected) {
            if (strom && strom->hasFocus()) {
                pozadi = pal.color(QPalette::Active, QPalette::Highlight);
                text = pal.color(QPalette::Active, QPalette::HighlightedText);
            } else {
                const QColor h = pal.color(QPalette::Active, QPalette::Highlight), w = pal.color(QPalette::Base);
                // The mean of highlight and base, channel by channel. Highlight (0, 120, 215) over
                // white gives (127, 187, 235); its grey value is 173, not below 128, so the text
                // turns black.
                pozadi = QColor((h.red() + w.red()) / 2, (h.green() + w.green()) / 2, (h.blue() + w.blue()) / 2);
                text = qGray(pozadi.rgb()) < 128 ? Qt::white : Qt::black;
            }
        }
        p->save();
        p->fillRect(r, pozadi);
        p->setPen(text);
        // A node without this data also yields 0 and is drawn as a heading.
        const int kod = i.data(Qt::UserRole).toInt();
        if (kod != 0) {
            QString zkratka, nazev, poznamka;
            dmInventarizace().PodrobnostiOZasahu(kod, zkratka, nazev, poznamka);
            // Fixed x positions rather than the item's indent keep the abbreviations aligned at
            // any depth: 40 to 139 for them, 140 to 640 for names. The intersection cuts both at
            // the edge of a narrow view.
            const QRect sloupecZkratky = QRect(40, r.top(), 100, r.height()).intersected(r);
            const QRect sloupecNazvu = QRect(140, r.top(), 501, r.height()).intersected(r);
            p->setClipRect(sloupecZkratky);
            p->drawText(sloupecZkratky, Qt::AlignLeft | Qt::AlignVCenter, zkratka);
            p->setClipRect(sloupecNazvu);
            p->drawText(sloupecNazvu, Qt::AlignLeft | Qt::AlignVCenter, nazev);
        } else {
            QFont f = volby.font;
            f.setBold(true);
            p->setFont(f);
            p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, i.data(Qt::DisplayRole).toString());
        }
        // Undoes the pen, font and clip, which would otherwise carry over to the next row drawn
        // with this painter.
        p->restore();
    }
};

// The first node of a code in tree order.
QModelIndex NajdiUzelZasahu(const QStandardItemModel *m, const QModelIndex &rodic, int kod) {
    // Depth first: a row is tested before its children, and its children before the next sibling.
    // Code 0 would match a heading, so callers must pass a positive code.
    for (int r = 0; r < m->rowCount(rodic); ++r) {
        const QModelIndex i = m->index(r, 0, rodic);
        if (i.data(Qt::UserRole).toInt() == kod) return i;
        const QModelIndex j = NajdiUzelZasahu(m, i, kod);
        if (j.isValid()) return j;
    }
    return {};
}
} // namespace

TInventarizaceZasahDetForm::TInventarizaceZasahDetForm(QWidget *aOwner) : QDialog(aOwner) {
    setWindowTitle(QStringLiteral("Zásah - podrobnosti"));
    // Only a height: the narrowest width is what its controls need (a width set here would
    // let the user, and the first show, cut them).
    setMinimumHeight(350);
    setSizeGripEnabled(true);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Zásah:"), this));
    fModel = new QStandardItemModel(this);
    dmInventarizace().PripravZasahyTreeView(fModel);
    tvZasahy = new QTreeView(this);
    tvZasahy->setObjectName(QStringLiteral("tvZasahy"));
    tvZasahy->setModel(fModel);
    tvZasahy->setHeaderHidden(true);
    tvZasahy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvZasahy->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvZasahy->setSelectionMode(QAbstractItemView::SingleSelection);
    tvZasahy->setAllColumnsShowFocus(true);
    tvZasahy->setItemDelegate(new tKresleniZasahu(tvZasahy));
    // As wide as its longest line, so that no scroll bar hides the ends of the names.
    tvZasahy->resizeColumnToContents(0);
    // Column, both frame edges, a vertical scroll bar and 4 spare pixels: 300 + 2 * 1 + 16 + 4
    // makes 322.
    tvZasahy->setMinimumWidth(tvZasahy->columnWidth(0) + 2 * tvZasahy->frameWidth() +
                              tvZasahy->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    l->addWidget(tvZasahy, 1);
    ePoznamka = new QLabel(this);
    ePoznamka->setObjectName(QStringLiteral("ePoznamka"));
    ePoznamka->setWordWrap(true);
    QFont tucne = ePoznamka->font();
    tucne.setBold(true);
    ePoznamka->setFont(tucne);
    l->addWidget(ePoznamka);
    frNalehavostZasahu = new TfrNalehavostZasahu(this);
    l->addWidget(frNalehavostZasahu);
    l->addWidget(new QLabel(QStringLiteral("Poznámka k zásahu:"), this));
    ePoznamkaKZasahu = new QLineEdit(this);
    ePoznamkaKZasahu->setObjectName(QStringLiteral("ePoznamkaKZasahu"));
    l->addWidget(ePoznamkaKZasahu);

    aOK = new QAction(QStringLiteral("&OK"), this);
    aOK->setToolTip(QStringLiteral("OK, uložit změny"));
    aOK->setShortcut(QKeySequence(Qt::Key_F9));
    aStorno = new QAction(QStringLiteral("Storno"), this);
    // F9 works because aOK is added to the dialog itself; the buttons only trigger the actions and
    // do not hold them.
    addActions({aOK, aStorno});
    auto *tl = new QHBoxLayout();
    tl->addStretch(1);
    tl->addWidget(TlacitkoAkceZasahu(this, aOK));
    tl->addWidget(TlacitkoAkceZasahu(this, aStorno));
    l->addLayout(tl);

    connect(aOK, &QAction::triggered, this, [this] { Potvrd(); });
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);
    // The selection model exists only after setModel, and another setModel would replace it and
    // lose this connection.
    connect(tvZasahy->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { AktualizujStav(); });
    connect(tvZasahy, &QTreeView::clicked, this, [this] { AktualizujStav(); });
    connect(tvZasahy, &QTreeView::doubleClicked, this, [this] { Potvrd(); });
    // Nothing is selected yet, so this disables aOK, and the changed signal passes that on to its
    // button.
    AktualizujStav();
}

int TInventarizaceZasahDetForm::VybranyKod() const {
    const QModelIndexList v = tvZasahy->selectionModel()->selectedRows();
    if (v.isEmpty()) return 0;
    // Negative codes count as no choice, just like headings.
    return std::max(0, v.first().data(Qt::UserRole).toInt());
}

bool TInventarizaceZasahDetForm::VyberKod(int aKod) {
    tvZasahy->selectionModel()->clearSelection();
    // Zero and negative codes skip the search and leave nothing selected, as does a code that is
    // not found.
    const QModelIndex i = aKod > 0 ? NajdiUzelZasahu(fModel, {}, aKod) : QModelIndex();
    if (i.isValid()) {
        tvZasahy->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Opens the collapsed parents of the node as well, so Nastav has to call collapseAll
        // before VyberKod and not after it.
        tvZasahy->scrollTo(i);
    }
    AktualizujStav();
    return i.isValid();
}

void TInventarizaceZasahDetForm::Nastav(int aZasah, int aNalehavostZasahu, const QString &aPoznamkaKZasahu) {
    tvZasahy->selectionModel()->clearSelection();
    // Clearing the selection alone would leave the old current row in place for the keyboard.
    tvZasahy->setCurrentIndex(QModelIndex());
    tvZasahy->collapseAll();
    VyberKod(aZasah);
    frNalehavostZasahu->Nastav(aNalehavostZasahu);
    ePoznamkaKZasahu->setText(aPoznamkaKZasahu);
    AktualizujStav();
}

void TInventarizaceZasahDetForm::AktualizujStav() {
    const int kod = VybranyKod();
    QString poznamka;
    if (kod > 0) {
        QString zkratka, nazev;
        dmInventarizace().PodrobnostiOZasahu(kod, zkratka, nazev, poznamka);
    }
    ePoznamka->setText(poznamka);
    aOK->setEnabled(kod > 0);
}

void TInventarizaceZasahDetForm::Potvrd() {
    const int kod = VybranyKod();
    // A double click calls this directly, past the disabled action, so a heading has to be refused
    // here too.
    if (kod <= 0 || !aOK->isEnabled()) return;
    vyb_Zasah = kod;
    vyb_NalehavostZasahu = frNalehavostZasahu->AktHodnota();
    vyb_PoznamkaKZasahu = ePoznamkaKZasahu->text();
    accept();
}

void TInventarizaceZasahDetForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    AktualizujStav();
    tvZasahy->setFocus();
}

void TInventarizaceZasahDetForm::keyPressEvent(QKeyEvent *e) {
    // Enter moves on instead of closing the dialog.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        focusNextChild();
        return;
    }
    // Other keys keep the usual dialog handling, so Escape still rejects.
    QDialog::keyPressEvent(e);
}
