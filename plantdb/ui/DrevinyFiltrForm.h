#pragma once
// "Nastavení filtru v databance rostlin": the conditions of the databank's filter for one kind
// of plants at a time. The dialog converts between the filter record and its controls, keeps
// the other kind's conditions untouched and writes the caller's record only on OK.
#include "core/ui/VzorForm.h"
#include "plantdb/Dreviny.h"
#include "plantdb/ui/StrankyDatabanky.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QPushButton;
class tPasMesicu;

class TDrevinyFiltrForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TDrevinyFiltrForm(QWidget *parent = nullptr);

    // Opens on the caller's record for woody plants (aDrevina) or for perennials.
    void Nastav(tDrevinaFiltr *ad, bool aCesky, bool aDrevina);
    // The record the controls describe; a wrong number raises with the focus on it.
    tDrevinaFiltr Vysledek();
    void Obnovit();
    void Vymazat();
    void UpravBarvyMesicu();
    void UpravKuru();
    const tDrevinaFiltr &Pracovni() const { return w; }

    QLineEdit *dLat, *dCes;
    QCheckBox *dNejiste;
    QSpinBox *dToleranceBarev;
    QTabWidget *Stranky;
    QWidget *pgZakladni, *pgStanoviste, *pgVlastnosti, *pgPouziti, *pgTrvZakladni, *pgTrvStanoviste;
    QCheckBox *zSortiment[3], *zTyp[3], *zVzrust[3], *zStalez;
    QComboBox *zRost, *zKvety, *zAtrList, *zAtrKvet, *zAtrPlod;
    QLineEdit *zVyskaOd, *zVyskaDo, *zSirkaOd, *zSirkaDo, *zVekOd, *zVekDo, *zKveteOd;
    QCheckBox *eTrvTyp[6], *eKvety[12];
    QComboBox *eTrvStalezel;
    QLineEdit *eTrvVyskaOd, *eTrvVyskaDo, *eTrvKsMOd, *eTrvKsMDo;
    QLineEdit *nNadm, *nTepl, *nMinTepl, *nSraz, *nPH;
    QComboBox *nVeg;
    QPushButton *zKura;
    QPushButton *eTrvBarvaOlisteni, *eTrvBarvaKvetu;
    tPasMesicu *pxMesice, *pxList, *pxKvet, *pxPlod;
    StrankyDatabanky::tVolbyNaroku Naroky;
    StrankyDatabanky::tStrankaVlastnosti Vlastnosti;
    StrankyDatabanky::tStrankaPouziti Pouziti;
    StrankyDatabanky::tStrankaOkruhu Okruhy;

    // Storno and Escape: reads the controls and asks before changes are dropped.
    void reject() override;

protected:
    void OKClick() override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Napln();
    tDrevinaFiltr *d = nullptr;
    tDrevinaFiltr w{}, kopie{};
    bool Cesky = false, Drevina = true;
};
