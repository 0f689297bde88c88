#pragma once
// The owner-drawn grid of the dialogs: a table view of fixed columns and rows of equal cells,
// no headers, whose cells are painted by a function of the dialog. The view keeps the
// current cell and the selection; a click, a double click and a change of the current cell
// are signals.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

class tDrawGrid;

class tDrawGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : fRadky; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : fSloupce; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void NastavRozmer(int sloupce, int radky);
    // Which cells may become current and selected (all when not set).
    std::function<bool(int sloupec, int radek)> MuzeVybrat;

private:
    int fSloupce = 0;
    int fRadky = 0;
};

class tDrawGrid : public QTableView {
    Q_OBJECT
public:
    // Paints one cell: the painter, the cell's rectangle, column, row, selected, focused.
    using tKresliBunku = std::function<void(QPainter *, const QRect &, int, int, bool, bool)>;

    explicit tDrawGrid(QWidget *parent = nullptr);

    void NastavRozmer(int sloupce, int radky);
    void NastavVelikostBunky(int sirka, int vyska);
    int ColCount() const { return fModel->columnCount(); }
    int RowCount() const { return fModel->rowCount(); }
    int DefaultColWidth() const { return fSirka; }
    int DefaultRowHeight() const { return fVyska; }
    int GridLineWidth() const { return showGrid() ? 1 : 0; }
    void NastavMrizku(bool zobrazit) {
        setShowGrid(zobrazit);
        NastavVelikostBunky(fSirka, fVyska);
    }
    int Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }
    int Row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    // Makes the cell current and selected (the signal of a change of the current cell follows).
    void Vyber(int sloupec, int radek);
    void InvalidateCell(int sloupec, int radek);
    // The rectangle of a cell in the viewport's coordinates.
    QRect CellRect(int sloupec, int radek) const;
    // The width that shows every column without a horizontal scroll bar.
    int SirkaVsechSloupcu() const;
    void setMuzeVybrat(std::function<bool(int, int)> f) { fModel->MuzeVybrat = std::move(f); }

    tKresliBunku KresliBunku;

signals:
    void BunkaVybrana(int sloupec, int radek);
    void BunkaKliknuta(int sloupec, int radek);
    void BunkaPoklepana(int sloupec, int radek);

protected:
    // Paints the visible cells straight through KresliBunku (no per-cell item options), the
    // grid lines and the empty rest of the view.
    void paintEvent(QPaintEvent *e) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    tDrawGridModel *fModel;
    int fSirka = 24;
    int fVyska = 24;
};
