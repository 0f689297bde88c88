#pragma once
// "Nastavení rastru": the project's drawing grid on a working copy that replaces the
// project's grid only on OK.
#include <QIcon>

#include "core/ui/VzorForm.h"
#include "project/Rastr.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class tBarva;
class tProjekt;
class TfrKrytiFrame;

// The two reference angles that the selection offers (the last selected element's direction
// and, at an active vertex, its neighbouring segment), with the label and button icons.
struct tUhlyPodlePrvku {
    bool Platny[2] = {false, false};
    double UhelRad[2] = {0, 0};
    QString Popisek;   // the text of "Podle prvku:"
    QIcon Ikony[2];
};

class TRastrForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TRastrForm(QWidget *parent = nullptr);

    // Fills every control from the project's grid and remembers where "Posun podle prvku" goes.
    void Nastav(tProjekt *projekt);

    // An angle button: the angle i in degrees, reduced to 0 <= a < 360, into the rotation.
    void PodlePrvku(int i);
    void PosunPodlePrvku();

    QRadioButton *Zobr[4];
    QLineEdit *Krok;
    tBarva *xBarvaRastru;
    QRadioButton *Odlis[3];
    tBarva *xBarvaRastru2;
    QCheckBox *eOdlisitVelikosti;
    QCheckBox *Prichyt;
    QLineEdit *PocX, *PocY, *eOtoceni;
    tBarva *xTiskBarva, *xTiskBarva2;
    QLineEdit *eTiskPrumerTecek, *eTiskPrumerTecek2, *eTiskTloustkaCary, *eTiskTloustkaCary2;
    QRadioButton *eZobrazitVPopredi0, *eZobrazitVPopredi1;
    TfrKrytiFrame *frKryti;
    QPushButton *aPosunPodlePrvku;
    QToolButton *aPodlePrvku[2];
    QLabel *lPodlePrvku;

    bool MuzePosunoutNaPrvek = false;
    double PosunNaPrvekX = 0, PosunNaPrvekY = 0;
    tUhlyPodlePrvku Uhly;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void OKClick() override;

private:
    void KrokZmenen();
    void BarvaZmenena(bool zakladni);
    void ZobrazeniKliknuto();
    tProjekt *pr = nullptr;
    bool nastavuji = false;
    // The cover shown, in whole percent: OK keeps the stored cover unless the user changed it.
    int fKrytiNaplnene = -1;
};
