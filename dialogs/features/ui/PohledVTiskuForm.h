#pragma once
// The property dialog of a 3D view placed on a print layout: which camera view it shows, its
// size and place on the sheet, the frame, a white background, how an axonometry keeps its
// scale and the month the garden is shown in. It edits one or several items; a control shows
// a value only where every item has it, and OK writes only what the user filled.
#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPohledVTiskuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPohledVTiskuForm(QWidget *parent = nullptr);

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QComboBox *ePohled;
    QLineEdit *eSirka, *eVyska, *eX, *eY;
    QList<QPushButton *> aVelikosti;  // "60 x 40 mm" .. "180 x 120 mm"
    QCheckBox *eRamecek, *eTisknoutBezPozadi;
    // Item 0: as shown on the monitor; item 1: the view's own scale exactly.
    QRadioButton *eDodrzetMeritkoAxon0, *eDodrzetMeritkoAxon1;
    QComboBox *eMesic;  // 0 the project's month, then January .. December

protected:
    void OKClick() override;
};
