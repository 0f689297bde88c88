#pragma once
// The property dialog of terrain section lines ("Průřez terénem"): the label, its size and its
// font, for one line or several at once.
#include "dialogs/zaklad/ui/VecForm.h"

class QComboBox;
class QLineEdit;

class tPrurezTerenemForm : public TVecForm {
    Q_OBJECT
public:
    explicit tPrurezTerenemForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eOznaceni, *eVelikostPisma;
    QComboBox *ePismo;

protected:
    void OKClick() override;
};
