#pragma once
// The irrigation bill of materials of a project: sprinklers by model, pipes by diameter and
// the totals of each section in three grids, for all elements, the shown ones or those of the
// working layer, by section or all together; printed as a band report.
#include <QRect>
#include <memory>

#include "core/ui/VzorForm.h"

class QAction;
class QCheckBox;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class tProjekt;
class tSestava;
class tZavlahySouhrnPostrikovacu;
class tZavlahySouhrnVsechPotrubi;
class tZavlahySouhrnVsechSekci;

class TrZavlahyRep : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TrZavlahyRep(QWidget *parent = nullptr);
    ~TrZavlahyRep() override;

    void Nastav(tProjekt *aProjekt);
    // Rebuilds the summaries by the options and fills the grids.
    void Obnov();
    // Lays the report out from the summaries as they stand.
    void PripravSestavu(tSestava &s) const;
    void Tisk();

    // The flow cells of the section grid hold the row's share of the largest section flow
    // (0 to 1) under this role; with no flow anywhere they hold none and draw no bar.
    static constexpr int kRolePodilPrutoku = Qt::UserRole + 1;
    // The bar of a flow cell: the cell's left half shrunk on every side by a quarter of the
    // cell's height, as wide as the share of that inner width (rounded); empty at share 0.
    static QRect ObdelnikPrutoku(const QRect &bunka, double podil);

    QTabWidget *Stranky = nullptr;
    QTableWidget *grPostrikovace = nullptr, *grPotrubi = nullptr, *grSekce = nullptr;
    QRadioButton *ePrvkyVsechny = nullptr, *ePrvkyViditelne = nullptr, *ePrvkyPracovniVrstva = nullptr;
    QCheckBox *ePodleSekci = nullptr;
    // Prints the bill; the pages' buttons and the one below them all start it.
    QAction *aPostrikovaceTisk = nullptr;

    std::unique_ptr<tZavlahySouhrnPostrikovacu> SouhrnPostrikovacu;
    std::unique_ptr<tZavlahySouhrnVsechPotrubi> SouhrnPotrubi;
    std::unique_ptr<tZavlahySouhrnVsechSekci> SouhrnSekci;

protected:
    void done(int r) override;

private:
    tProjekt *fProjekt = nullptr;
};

namespace SeznamZavlah {
// Opens the bill of materials of the project, modally. The registration makes it the window of
// the project's command (SpousteniPrehledu::SeznamZavlah), which holds the hourglass while
// it is built.
void Zobraz(tProjekt *projekt);
} // namespace SeznamZavlah
