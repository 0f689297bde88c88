#pragma once
// The property dialog of the title block: the block's type, size, standard font and size,
// turn and column dividers, the texts of its 18 cells in a grid with a size and style editor for
// the marked cell text, and the logo's file.
#include <array>

#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/landscape/PopisovePole.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TPopisovePoleForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPopisovePoleForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QComboBox *eTyp, *eNatoceni, *ePismo;
    QLineEdit *eSirka, *eVyska, *eStdVelikost, *eVnejsiOkrajSirka;
    std::array<QLineEdit *, 5> ePoziceSloupcu{};
    QPushButton *bSloupceStejneSiroke, *bVychoziFormatPoli;
    // Rows 0 to 17 are the cells; column 0 the cell's name, 1 its caption, 2 its value.
    QTableWidget *Grid1;
    QLineEdit *ePoleVelikostPisma;
    QCheckBox *eTucne, *eKurziva, *eLogoUlozit;
    QLineEdit *eLogoSoubor;

    // Moves the cell editor to a cell (0 to 17) and record (1 caption, 2 value).
    void VyberPole(int pole, int poradi);
    // Resets the formatting of every cell to the defaults of the chosen type after asking.
    void VychoziFormatPoli();

protected:
    void OKClick() override;

private:
    tPopisovePole fPracovni{nullptr};  // the working cells
    tPopisovePole fPuvodni{nullptr};   // the working cells as filled
    int fEditorPole = -1, fEditorPoradi = -1;
    bool fProgramove = false;
    bool fJeden = true;

    tBunkaPopPole *EditorovanaBunka();
    void NactiEditor();
    // Takes the editor's controls into the working cell; raises on a bad size.
    void PotvrdEditor();
};
