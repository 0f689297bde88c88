/*
 * Paints a table view's cells through one function, KresliBunku, and reports clicks and changes of
 * the current cell as column and row. The model holds just the counts and the test of selectable
 * cells, while the hidden headers hold the cell sizes. NastavRozmer changes the counts and then
 * sets the section sizes again, so widths given to single columns belong after it. Without
 * KresliBunku the painting falls back to the base view, whose delegate leaves the cells blank.
 */
#include "core/ui/DrawGrid.h"

#include <QHeaderView>
#include <climits>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>

Qt::ItemFlags tDrawGridModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // A refused cell stays enabled, so it can still be clicked, but it can't be selected.
    if (MuzeVybrat && !MuzeVybrat(index.column(), index.row())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void tDrawGridModel::NastavRozmer(int sloupce, int radky) {
    sloupce = std::max(0, sloupce);
    radky = std::max(0, radky);
    // A reset drops the current cell and the selection, so an unchanged size must not cause one.
    // The counts are compared after the clamp: -3 columns count as 0.
    if (sloupce == fSloupce && radky == fRadky) return;
    beginResetModel();
    fSloupce = sloupce;
    fRadky = radky;
    endResetModel();
}

namespace {
// The base view draws its items through this delegate, which passes the request to the same
// KresliBunku, so a cell looks alike on either path.
class tDrawGridDelegate : public QStyledItemDelegate {
public:
    explicit tDrawGridDelegate(tDrawGrid *grid) : QStyledItemDelegate(grid), fGrid(grid) {}
    void paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index) const override {
        if (!fGrid->KresliBunku) return;
        p->save();
        const bool vybrana = opt.state.testFlag(QStyle::State_Selected);
        const bool fokus = fGrid->currentIndex() == index && fGrid->hasFocus();
        fGrid->KresliBunku(p, opt.rect, index.column(), index.row(), vybrana, fokus);
        p->restore();
    }

private:
    tDrawGrid *fGrid;
};
} // namespace

tDrawGrid::tDrawGrid(QWidget *parent) : QTableView(parent), fModel(new tDrawGridModel(this)) {
    setModel(fModel);
    setItemDelegate(new tDrawGridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The hidden headers still lay out the sections. A minimum of 1 pixel keeps the style's larger
    // minimum from overriding small cells.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // paintEvent covers every pixel of the viewport itself.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setWordWrap(false);
    NastavVelikostBunky(fSirka, fVyska);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) { emit BunkaKliknuta(i.column(), i.row()); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { emit BunkaPoklepana(i.column(), i.row()); });
}

void tDrawGrid::NastavRozmer(int sloupce, int radky) {
    fModel->NastavRozmer(sloupce, radky);
    NastavVelikostBunky(fSirka, fVyska);
}

// With the grid shown, a cell 24 wide gets a section of 25, without it 24. GridLineWidth follows
// showGrid, so the sizes have to be set again whenever the grid is switched on or off.
void tDrawGrid::NastavVelikostBunky(int sirka, int vyska) {
    fSirka = std::max(1, sirka);
    fVyska = std::max(1, vyska);
    // A section holds the cell and the grid line at its right and bottom edge.
    horizontalHeader()->setDefaultSectionSize(fSirka + GridLineWidth());
    verticalHeader()->setDefaultSectionSize(fVyska + GridLineWidth());
}

// The model takes the row first. A cell outside the grid changes nothing, and choosing the current
// cell again gives no signal but restores its mark.
void tDrawGrid::Vyber(int sloupec, int radek) {
    const QModelIndex i = fModel->index(radek, sloupec);
    if (!i.isValid()) return;
    setCurrentIndex(i);
    // A grid of whole rows marks the row, as a click does (a Ctrl+click then takes it off).
    selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | (selectionBehavior() == SelectRows
                                                                           ? QItemSelectionModel::Rows
                                                                           : QItemSelectionModel::NoUpdate));
}

void tDrawGrid::InvalidateCell(int sloupec, int radek) {
    const QModelIndex i = fModel->index(radek, sloupec);
    if (i.isValid()) viewport()->update(visualRect(i));
    else viewport()->update();
}

QRect tDrawGrid::CellRect(int sloupec, int radek) const { return visualRect(fModel->index(radek, sloupec)); }

// columnWidth includes the grid line: three columns of 24 with the grid shown give 75, plus the
// frame on both sides.
int tDrawGrid::SirkaVsechSloupcu() const {
    int w = 0;
    for (int c = 0; c < ColCount(); ++c) w += columnWidth(c);
    return w + 2 * frameWidth();
}

void tDrawGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) emit BunkaVybrana(current.column(), current.row());
}

void tDrawGrid::paintEvent(QPaintEvent *e) {
    if (!KresliBunku) {
        QTableView::paintEvent(e);
        return;
    }
    QPainter p(viewport());
    const QRect oblast = e->rect();
    const int g = GridLineWidth();
    const QModelIndex aktualni = currentIndex();
    const QModelIndexList vybrane = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    const bool fokus = hasFocus();
    int c1 = columnAt(oblast.left()), c2 = columnAt(oblast.right());
    int r1 = rowAt(oblast.top()), r2 = rowAt(oblast.bottom());
    // columnAt and rowAt give -1 past the last section. The range then widens to the end of the
    // grid, which also supplies the edges for a repaint that lies wholly in the empty rest. With
    // no columns c2 becomes -1 and no cell is drawn.
    if (c1 < 0) c1 = 0;
    if (r1 < 0) r1 = 0;
    if (c2 < 0) c2 = ColCount() - 1;
    if (r2 < 0) r2 = RowCount() - 1;
    const QColor pozadi = palette().color(QPalette::Base);
    const QColor mrizka(style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, this));
    // Each cell is as wide and high as its column and row, less the grid line each section
    // holds at its right and bottom edge (a dialog may give a column a width of its own).
    auto sirka = [&](int c) { return std::max(0, columnWidth(c) - g); };
    auto vyska = [&](int r) { return std::max(0, rowHeight(r) - g); };
    int praveX = 0, dolniY = 0, leveX = INT_MAX, horniY = INT_MAX;
    for (int r = r1; r <= r2 && RowCount() > 0; ++r) {
        const int y = rowViewportPosition(r);
        for (int c = c1; c <= c2 && ColCount() > 0; ++c) {
            const int x = columnViewportPosition(c);
            const QRect bunka(x, y, sirka(c), vyska(r));
            // The edges are taken before the skip below, since the fill of the empty rest needs
            // them even when no cell is repainted. Three columns of 24 at x 0, 25 and 50 give
            // praveX 50 + 24 + 1 = 75.
            praveX = std::max(praveX, x + sirka(c) + g);
            leveX = std::min(leveX, x);
            if (!bunka.intersects(oblast)) continue;
            const QModelIndex i = fModel->index(r, c);
            // Each cell's drawing starts from the same painter: what one cell leaves set
            // (a brush, a clip, a font) must not show in the next one.
            p.save();
            p.setClipRect(bunka);
            KresliBunku(&p, bunka, c, r, vybrane.contains(i), fokus && i == aktualni);
            p.restore();
        }
        dolniY = std::max(dolniY, y + vyska(r) + g);
        horniY = std::min(horniY, y);
    }
    // The grid lines in one pass, each across all the painted cells.
    if (g > 0 && praveX > 0) {
        p.setPen(mrizka);
        p.setOpacity(1);
        p.setClipping(false);
        for (int c = c1; c <= c2; ++c) {
            const int x = columnViewportPosition(c) + sirka(c);
            p.drawLine(x, horniY, x, dolniY - 1);
        }
        for (int r = r1; r <= r2; ++r) {
            const int y = rowViewportPosition(r) + vyska(r);
            p.drawLine(leveX, y, praveX - 1, y);
        }
    }
    // The empty rest right of and below the cells.
    if (praveX < oblast.right() + 1) p.fillRect(QRect(praveX, oblast.top(), oblast.right() + 1 - praveX, oblast.height()), pozadi);
    // QRect::bottom is inclusive: in an area with bottom 149 and rows ending at 100, the strip is
    // 149 + 1 - 100 = 50 high.
    if (dolniY < oblast.bottom() + 1)
        p.fillRect(QRect(oblast.left(), dolniY, oblast.width(), oblast.bottom() + 1 - dolniY), pozadi);
}
