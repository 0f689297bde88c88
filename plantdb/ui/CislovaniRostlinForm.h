#pragma once
// "Číslování rostlin": the project's plant numbering and label settings with the hand-given
// plant numbers, and the current assignment of numbers and abbreviations. The dialog works on
// copies; OK takes everything over at once, after every field has been read.
#include "core/ui/VzorForm.h"
#include "plantdb/CislovaniRostlin.h"
#include "project/CislaRostlin.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class TfrCislovaniFrame;
class tProjekt;

class TCislovaniRostlinForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TCislovaniRostlinForm(QWidget *parent = nullptr);

    void Nastav(tProjekt *aProjekt);
    // Fills every control from the project (also after fixing the numbers).
    void Napln();
    // Reads every field into a copy of the project's settings; a wrong field raises its
    // message with the focus on it, and nothing has been written.
    void NactiNastaveni(tCislovaniRostlin &cil);
    // The lowest start recomputed and the start field raised to it where needed.
    void KontrolaStartu();
    void PovolAkce();

    void Pridat();
    void Upravit();
    void Odstranit();
    void OdstranitVse();
    void ZafixovatCisla();
    void PoSkupinachKliknuto();

    tProjekt *Pr = nullptr;
    tCislaRostlin aVl, aCi;
    int32_t mAuto = 1;

    QTabWidget *pcStranky;
    QWidget *tsZakladni, *tsPodrobne, *tsCislovani, *tsZkratky, *tsPrirazeni;
    QRadioButton *rbCisla, *rbZkratky;
    QCheckBox *ePovolitZobrazeni;
    QRadioButton *rbZobrazovat[4];
    QCheckBox *eNeuvadetMnozstvi;
    TfrCislovaniFrame *frStavajici, *frNove;
    TfrCislovaniFrame *frKategorie[12];
    QScrollArea *sbKategorie;
    QCheckBox *eVlastniCislovani;
    QTableWidget *gVlastni, *gPrirazeni;
    QPushButton *bPridat, *bUpravit, *bOdstranit, *bZafixovat, *bOdstranitVse;
    QRadioButton *rbVse, *rbNejprveViditelne;
    QLineEdit *eCislovatOd;
    QLabel *lAuto;
    QCheckBox *ePoSkupinach;
    QSpinBox *eDelka1, *eDelka2, *eDelkaDalsi, *ePridatZnaku;
    QCheckBox *eNezkracovat, *ePotlacitKultivary, *ePotlacitDruhove, *ePotlacitApostrofy, *ePotlacitMezery;
    QRadioButton *rbVedecke, *rbNarodni;
    QCheckBox *eDoplnitKultivary;

    // The category codes of the twelve category frames and whether each is for existing plants.
    static constexpr int16_t kKategorie[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 81, 34};

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    void NaplnMrizky();
    void NaplnMrizku(QTableWidget *g, const tCislaRostlin &l, bool vlastni);
    int VybranyRadek() const;
    bool fNaplneno = false;
};
