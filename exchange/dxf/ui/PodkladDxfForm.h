#pragma once
// The dialog of a DXF drawing attached to the project as an underlay: where it lies (shift,
// divisor, rotation), whether it shows in the plan and in 3D, in its own colours or in one,
// in front of the elements or behind them, and which of its layers are visible. "Odpojit"
// detaches it. The fields are written into the drawing only on OK, after every number has
// been read.
#include "core/ui/VzorForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class tBarva;
class tDxf;

class TPodkladDxfForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TPodkladDxfForm(QWidget *parent = nullptr);

    // The modal result of "Odpojit".
    static constexpr int mrOdpojit = 3;

    // Fills the fields from the drawing (loading it for its layer list when it is not yet
    // loaded; a drawing that cannot be read shows no layers and says why). A new drawing
    // offers no "Odpojit".
    void Nastav(tDxf *aDxf, bool aNovy);

    QLabel *lSoubor, *lVrstvyZprava;
    QLineEdit *ePosunX, *ePosunY, *ePosunZ, *eDelitel, *eRotace;
    QCheckBox *eZobrazovat2D, *eZobrazovat3D, *ePotlacitBarvy2D, *ePotlacitBarvy3D;
    tBarva *xBarva2D, *xBarva3D;
    QRadioButton *eVzadu, *eVpredu;
    QListWidget *lbVrstvy;
    QPushButton *bVsechnyVrstvy, *bZadnaVrstva, *bOdpojit;

protected:
    void OKClick() override;

private:
    tDxf *fDxf = nullptr;
};
