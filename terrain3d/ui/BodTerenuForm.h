#pragma once
// The property dialogs of terrain points ("Bod terénu") and of the edges between them
// ("Úsečka terénu"), for one element or several at once. The point dialog also sets how the
// window's terrain takes new points: whether it asks for their height and whether it joins
// each to the one before.
#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class tTeren;

class TBodTerenuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TBodTerenuForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eX, *eY, *eVyska, *eCisloBodu, *ePoznamka;
    QPushButton *eAkt;
    QCheckBox *ePomocny, *ePtatNaVysku, *eAutoPropojit;
    QRadioButton *eAutoPropojitHrana, *eAutoPropojitVyhladit;

    // The terrain height where a new point was placed, when the terrain can tell it.
    double AktVyska = 0;
    bool AktVyskaEx = false;

protected:
    void OKClick() override;

private:
    QString fAktCaption;
    tTeren *TerenOkna() const;
    void PoOk(bool vyskaZadana);
};

class TUseckaTerenuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TUseckaTerenuForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QRadioButton *eVyhladitNe, *eVyhladitAno;

protected:
    void OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
