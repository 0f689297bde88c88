#pragma once
// Fitting a print layout's sheet to the items placed on it: the distance of the items from
// the sheet's edge and the directions to fit. The fit runs as one undo step over the
// layout's items, so an undo never leaves part of them moved.
#include "core/Currency.h"
#include "core/ui/VzorForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class IFormularOkna;
class tProjekt;
class tRozvrzeniTisku;

class TRozvrzeniPrizpusobitForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TRozvrzeniPrizpusobitForm(QWidget *parent = nullptr);
    void Nastav(tRozvrzeniTisku *rt) { RozvrzeniTisku = rt; }

    tRozvrzeniTisku *RozvrzeniTisku = nullptr;
    QLabel *lPoznamka;
    QLineEdit *eOkraj;
    QCheckBox *ePrizpusobitVodorovne, *ePrizpusobitSvisle;

    // What OK confirmed: the distance in Currency millimetres and the directions.
    Currency Okraj;
    bool Vodorovne = true, Svisle = true;

protected:
    void OKClick() override;

private:
    void ObnovOk();
};

namespace RozvrzeniPrizpusobit {
// Fits the layout as one undo step in the window's project (the window may be none); an
// empty layout shows "Rozvržení tisku je prázdné." and changes nothing. True when it fitted.
bool Proved(tProjekt &projekt, IFormularOkna *okno, tRozvrzeniTisku &rt, Currency okraj, bool vodorovne,
            bool svisle);
// Opens the fit dialog for the layout and fits it after OK; the window repaints from the
// background and the project is changed. True when it fitted.
bool Prizpusob_RT(tProjekt &projekt, IFormularOkna *okno, tRozvrzeniTisku &rt);
}  // namespace RozvrzeniPrizpusobit
