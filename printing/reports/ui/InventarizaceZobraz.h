#pragma once
// The survey window: the tree survey table of a project in a grid, ordered by name or by code,
// with or without new plantings; the table goes to the clipboard or into a workbook. The order
// and the inclusion are written straight into the project's survey settings, which are saved
// with the project (the window does not mark it changed).
#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <memory>

#include "core/ui/VzorForm.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class tModelInventarizace;
class tProjekt;
class tRadkyInventarizace;

class TInventarizaceZobrazForm : public QDialog {
    Q_OBJECT
public:
    explicit TInventarizaceZobrazForm(QWidget *parent = nullptr);
    ~TInventarizaceZobrazForm() override;

    // Fills the controls from the project's survey settings and builds the table.
    void Nastav(tProjekt *aProjekt);
    // Rebuilds the table, the column widths and the actions' state.
    void Obnov();

    void aKopirovatExecute();
    // Without a file name the workbook opens in the desktop's spreadsheet program.
    void aExcelExecute(const QString &soubor = QString());

    // The width of a column of text this wide: never narrower than 16 pixels, plus the grid
    // line and a margin of 4.
    // The text with the margins the style draws a cell's and a heading's text within.
    static int SirkaSloupce(int nejsirsiText, int caraMrizky) {
        const QStyle *s = QApplication::style();
        const int okraj = std::max(2 * s->pixelMetric(QStyle::PM_HeaderMargin), 2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1));
        return std::max(nejsirsiText, 16) + caraMrizky + okraj + 2;
    }

    const tRadkyInventarizace &Radky() const { return *fRadky; }

    QLabel *lPopis = nullptr;
    QTableView *Grid = nullptr;
    QComboBox *eRazeni = nullptr;
    QCheckBox *eVcetneNoveVysadby = nullptr;
    QAction *aKopirovat = nullptr, *aExcel = nullptr, *aZavrit = nullptr;
    QPushButton *btnKopirovat = nullptr, *btnExcel = nullptr, *btnZavrit = nullptr;

    // Escape closes the window as its Zavřít button does.
    void reject() override { done(ModalniVysledek::mrOk); }

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool Programove = false;
    std::unique_ptr<tRadkyInventarizace> fRadky;
    tModelInventarizace *fModel = nullptr;
    tProjekt *pProjekt = nullptr;
};

namespace InventarizaceZobraz {
// The table as a workbook of 27 text columns with the heading row.
void ExportXls(const tRadkyInventarizace &radky, const QString &soubor, const tProjekt *projekt = nullptr);
// Opens the survey window of the project, modally (the project's command holds the hourglass).
void Zobraz(tProjekt *projekt);
}  // namespace InventarizaceZobraz
