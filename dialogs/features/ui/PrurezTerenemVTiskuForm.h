#pragma once
// The property dialog of a terrain section placed on a print layout: which section line of
// the plan the chart shows, its size, margins and colours, the scales of lengths and
// heights, the fonts and the title, and which rows of figures stand under the chart. It
// edits one or several items; a control shows a value only where every item has it, and OK
// writes only what the user filled (a single item can also have its texts cleared).
#include <QList>

#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class tBarva;

class tPrurezTerenemVTiskuForm : public TVecForm {
    Q_OBJECT
public:
    explicit tPrurezTerenemVTiskuForm(QWidget *parent = nullptr);

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    // The scale denominators both scale lists offer.
    static const QList<double> &NabizenaMeritka();

    QComboBox *ePrurezTerenem;  // the plan's section lines, each line carrying its element id
    QLineEdit *eSirka, *eVyska;
    tBarva *ePozadiBarva, *eVnejsiOkrajBarva;
    QLineEdit *eVnejsiOkrajSirka;
    QCheckBox *eRamecek;
    QLineEdit *eVnitrniOkraj;
    QCheckBox *ePouzitNadmorskouVysku;
    // Item 0: the scale follows the room given; item 1: the scale typed in the combo box.
    QRadioButton *ePevneMeritkoDelka0, *ePevneMeritkoDelka1;
    QComboBox *eMeritkoDelka;
    QRadioButton *ePevneMeritkoVyska0, *ePevneMeritkoVyska1;
    QComboBox *eMeritkoVyska;
    QList<QPushButton *> aPrevyseni;  // "x 1" .. "x 10"
    QComboBox *ePismo;
    QLineEdit *eVelikostPisma;
    tBarva *eBarvaPismaBgra;
    QCheckBox *eTucne, *eKurziva;
    QLineEdit *eNadpis, *eNadpisVelikostPisma;
    QToolButton *eNadpisZarovnani[3];  // left, centre, right
    QCheckBox *eZobrazitKotyTerenu, *eZobrazitSrovnavaciRovinu, *eZobrazitStaniceni, *eZobrazitSklonVProcentech,
        *eZobrazitDelkyUseku;
    QLineEdit *ePopisKotaTerenu, *ePopisSrovnavaciRovina, *ePopisStaniceni, *ePopisSklonVProcentech,
        *ePopisDelkaUseku;
    QCheckBox *eZobrazitVyskuNaKoncich, *eZobrazitBarevnyPrechod;
    QLineEdit *ePrechodKryti;
    tBarva *eHlavniCaraBarvaBgra, *eOstatniCaryBarvaBgra;

    // Set while Nastav fills the controls: their change handlers then leave the rest alone.
    bool Programove = false;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;

private:
    // The height scale as the length scale divided by the factor, to one decimal place.
    void PrevyseniVysek(int nasobek);
    // The factor buttons work only from a length scale typed by hand.
    void PovolPrevyseni();
};
