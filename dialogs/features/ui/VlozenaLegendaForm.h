#pragma once
// The property dialog of a plant legend on a print layout: which plants it lists, heading and
// item fonts, background and band, parts, print flags, the order and choice of the columns
// and each column's caption, width and alignment. It edits the first selected legend only
// (the caption shows no count); every control is written back on OK, all or nothing.
#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class tBarva;
class tVlozenaLegenda;

class TVlozenaLegendaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TVlozenaLegendaForm(QWidget *parent = nullptr);

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // Moves the selected column one place up (-1) or down (+1).
    void PosunSloupec(int smer);
    void ObnovTlacitkaPosunu();

    tVlozenaLegenda *Legenda = nullptr;

    QComboBox *eRostliny;
    QCheckBox *eVykacene;
    QCheckBox *eKategorie[7];
    QLineEdit *eHlavniNadpisText;
    QPushButton *aOdstranitHlavniNadpis;
    QComboBox *eHlavniNadpisPismo;
    QLineEdit *eHlavniNadpisVelikostPisma, *eHlavniNadpisMezeraPod;
    QComboBox *ePolozkyPismo;
    QLineEdit *ePolozkyVelikostPisma, *ePolozkyRadkovaniProcent;
    QSpinBox *ePocetCasti;
    QCheckBox *eTisknoutNazvyKategorii, *eTisknoutNadpisySloupcu, *eTisknoutRamecky, *eTisknoutZkratkyKusu;
    QLineEdit *eZkratkaKusu;
    tBarva *ePozadiBarva, *eVnejsiOkrajBarva;
    QLineEdit *eVnejsiOkrajSirka;
    QCheckBox *ePotlacitNulove;
    QListWidget *eSloupce;
    QPushButton *aPosunNahoru, *aPosunDolu;
    QLineEdit *eNadpisySloupcu[6];
    QLineEdit *eSirkySloupcu[6];
    QComboBox *eZarovnaniSloupcu[6];

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;

private:
    void NaplnSloupce();
};
