#pragma once
// The property dialogs of the print frames drawn in the plan: a rectangle (name, top-left
// corner, width and length) and an irregular frame (name and centre; its shape is edited by
// its points). Over several frames a field shows a value only where every frame has it, and
// OK writes only the fields that are not empty.
#include "dialogs/zaklad/ui/VecForm.h"

class QLineEdit;

class TRamecForm : public TVecForm {
    Q_OBJECT
public:
    explicit TRamecForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eNazev, *eX, *eY, *eSirka, *eVyska;

protected:
    void OKClick() override;
};

class TRamecNepravidelnyForm : public TVecForm {
    Q_OBJECT
public:
    explicit TRamecNepravidelnyForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eNazev, *eX, *eY;

protected:
    void OKClick() override;
};
