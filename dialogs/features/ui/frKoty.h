#pragma once
// The plant number label frame: show the label, place it by hand, without its leader line
// or underline, its alignment; the shortcut "Vynesená kóta bez čar"; and the project's four
// label pins, which carry these values to the next new element.
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QToolButton;
class tSpendlik;
class tSpendlikyProjektu;

// A pin while a dialog is connected to it: the pin's action (checkable) and the control
// whose value it carries. Dialog code binds the project's pin records through it; the
// records themselves know no widgets.
class tPripojenySpendlik {
public:
    // Connects; with hnedNastavit the pin's state and remembered value are shown at once.
    void Pripoj(tSpendlik *spendlik, QAction *akce, QWidget *objekt, bool hnedNastavit);
    // With ziskat the pin first takes its state from the action and, when on, the control's
    // value; then it is disconnected.
    void Odpoj(bool ziskat);
    // The action shows the pin's state; a pin that is on sets its control.
    void NastavData();
    // The pin takes the action's state; when on, it remembers its control's value.
    void ZiskejData();
    bool JePripojeny() const { return fSpendlik != nullptr; }

private:
    tSpendlik *fSpendlik = nullptr;
    QAction *fAkce = nullptr;
    QWidget *fObjekt = nullptr;
};

class TfrKotyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrKotyFrame(QWidget *parent = nullptr);

    // Enables the dependent controls by the states of "Zobrazit kótu" and "Vynesená kóta"
    // (grayed counts as on).
    void PovolAkce();
    // With a project: the pin actions are enabled and shown and the project's pins connected;
    // without: the pin actions are disabled and hidden.
    void PripojSpendliky(tSpendlikyProjektu *spendliky, bool hnedNastavit);
    void OdpojSpendliky(tSpendlikyProjektu *spendliky, bool ziskat);

    QCheckBox *eKotaZobrazit, *eKotaVynesena, *eKotaBezVynaseci, *eKotaBezPodtrzeni;
    QComboBox *eKotaZarovnani;
    QAction *aSpendlikKotaVynesena, *aSpendlikKotaBezVynaseci, *aSpendlikKotaBezPodtrzeni, *aSpendlikKotaZarovnani;
    QAction *aKotaBezCar;
    QToolButton *SpendlikTlacitko[4];
    // Set by a dialog whose elements take no label alignment (flower beds, flowers): the
    // alignment list and its pin stay disabled, and "Vynesená kóta bez čar" leaves it unchosen,
    // so that nothing is written into the elements' alignment.
    bool BezZarovnani = false;

private:
    tPripojenySpendlik fSpendliky[4];
};
