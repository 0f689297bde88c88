#pragma once
// The property dialog of a plan area in a print layout: which print frame of the plan it
// shows, plan or terrain, at a given scale or in a given size, where it lies on the sheet and
// what it prints. It edits one or several areas; a control shows a value only where every
// edited area has it, and OK writes only what the user filled.
#include "dialogs/zaklad/ui/VecForm.h"
#include "project/Vrstvy.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class tProjekt;

class TOblastTiskuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TOblastTiskuForm(QWidget *parent = nullptr);

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // The frame's size in metres and, for one area, the size or scale that follows.
    void ObnovInformaceORamci();
    // Shows and enables the scale or the size fields after the scale and layer modes.
    void ObnovPovoleni();

    QComboBox *eRamec;
    QLineEdit *eSirka, *eVyska;
    QRadioButton *eObsahPudorys, *eObsahTeren;
    QCheckBox *eRamecek, *eRastr, *eTisknoutWms, *eTisknoutDxf, *eTisknoutCislovaniRostlin;
    QPushButton *eBarvaRamecku, *ePozadiBarva;
    QRadioButton *eVrstvyGlobalni, *eVrstvyIndividualni;
    QToolButton *aVrstvy;
    QRadioButton *eSrafovaniGlobalni, *eSrafovaniIndividualni;
    QCheckBox *eSrafovaniIndividualniHodnota;
    QRadioButton *eTypMeritkaZadane, *eTypMeritkaAutomatickyZaokrouhlene, *eTypMeritkaAutomatickyMaximalni;
    QLineEdit *eMeritko;
    QList<QToolButton *> aMeritka;  // 1:50 .. 1:2500
    QLineEdit *eSirkaMm, *eVyskaMm;
    QLineEdit *eVyslednaSirkaMm, *eVyslednaVyskaMm, *eVysledneMeritko;
    QLineEdit *eX, *eY;

    // Whether the user picked the frame or background colour in this dialog.
    bool BarvaRameckuZmenena = false, PozadiBarvaZmenena = false;
    tViditelnostVrstev TempViditelneVrstvy;

protected:
    void OKClick() override;

private:
    tProjekt *Projekt() const;
    bool fNastavuji = false;
    QFormLayout *fCisla = nullptr;  // the scale and size rows
};
