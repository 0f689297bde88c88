#include "core/ui/DrawGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

Qt::ItemFlags tDrawGridModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (MuzeVybrat && !MuzeVybrat(index.column(), index.row())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void tDrawGridModel::NastavRozmer(int sloupce, int radky) {
    sloupce = std::max(0, sloupce);
    radky = std::max(0, radky);
    if (sloupce == fSloupce && radky == fRadky) return;
    beginResetModel();
    fSloupce = sloupce;
    fRadky = radky;
    endResetModel();
}

namespace {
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
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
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

void tDrawGrid::NastavVelikostBunky(int sirka, int vyska) {
    fSirka = std::max(1, sirka);
    fVyska = std::max(1, vyska);
    // A section holds the cell and the grid line at its right and bottom edge.
    horizontalHeader()->setDefaultSectionSize(fSirka + GridLineWidth());
    verticalHeader()->setDefaultSectionSize(fVyska + GridLineWidth());
}

void tDrawGrid::Vyber(int sloupec, int radek) {
    const QModelIndex i = fModel->index(radek, sloupec);
    if (!i.isValid()) return;
    setCurrentIndex(i);
    selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
}

void tDrawGrid::InvalidateCell(int sloupec, int radek) {
    const QModelIndex i = fModel->index(radek, sloupec);
    if (i.isValid()) viewport()->update(visualRect(i));
    else viewport()->update();
}

QRect tDrawGrid::CellRect(int sloupec, int radek) const { return visualRect(fModel->index(radek, sloupec)); }

int tDrawGrid::SirkaVsechSloupcu() const {
    return ColCount() * (fSirka + GridLineWidth()) + 2 * frameWidth();
}

void tDrawGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) emit BunkaVybrana(current.column(), current.row());
}
