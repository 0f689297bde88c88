#pragma once
// The list of all elements window: which elements (the selection, the working layer, the
// visible layers or all) and in which order (kind, category and layer, or position), shown in
// a grid that paints only the rows in view, written to a workbook. OK keeps the choice in the
// project for the next opening; Storno leaves it; neither marks the project changed.
#include <memory>

#include "core/ui/VzorForm.h"

class QAction;
class QRadioButton;
class QTableView;
class tModelSeznamuPrvku;
class tProjekt;
class tSeznamPrvku_Nastaveni;
class tSeznamVsechPrvku;

class TSeznamVsechPrvkuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TSeznamVsechPrvkuForm(QWidget *parent = nullptr);
    ~TSeznamVsechPrvkuForm() override;

    // Copies the project's list settings into the window's own and builds the list.
    void Nastav(tProjekt *projekt);
    // Reads the controls into the window's settings and rebuilds the rows.
    void Sestav();
    // Widens the columns to the texts of the current list.
    void PrizpusobSloupce();
    void aExcelExecute(const QString &soubor = QString());

    const tSeznamPrvku_Nastaveni &Nastaveni() const { return *fNastaveni; }
    const tSeznamVsechPrvku *Prehled() const { return fPrehled.get(); }

    // The processing choices in the order shown: the selection, the visible layers, all
    // elements, the working layer.
    QRadioButton *eZpracovat[4] = {};
    QRadioButton *eRazeniAbeceda = nullptr, *eRazeniPoloha = nullptr;
    QTableView *GrSeznamVsechPrvku = nullptr;
    QAction *aExcel = nullptr;
    QPushButton *btnExcel = nullptr;

protected:
    void OKClick() override;

private:
    void NaplnOvladace();

    bool Programove = false;
    std::unique_ptr<tSeznamPrvku_Nastaveni> fNastaveni;
    std::unique_ptr<tSeznamVsechPrvku> fPrehled;
    tModelSeznamuPrvku *fModel = nullptr;
    tProjekt *fProjekt = nullptr;
};

namespace SeznamVsechPrvku {
// Opens the list window of the project, modally (the project's command holds the hourglass).
void Zobraz(tProjekt *projekt);
}  // namespace SeznamVsechPrvku
