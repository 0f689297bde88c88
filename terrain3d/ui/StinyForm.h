#pragma once
// "Nastavení stínů": the date, clock time, time system, summer time and site of the sun that
// casts the 3D views' shadows, whether shadows show, the shadow animation, and a 24-hour
// chart of the day's light with its twilight times.
#include <QDialog>
#include <QWidget>

#include "project/Projekt.h"
#include "project/Slunce.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TStinyForm;

// The day chart: night, the twilights and daylight across 24 hours, solar noon and the set
// time; a click sets the time (the right button to quarter hours), a double click also OKs.
class tNahledStinu : public QWidget {
public:
    explicit tNahledStinu(TStinyForm *form);
    QSize sizeHint() const override { return {360, 70}; }
    // The hours at a position across the chart (0..24 over the inner width).
    double HodinyNaPozici(int x) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    TStinyForm *fForm;
};

class TStinyForm : public QDialog {
public:
    explicit TStinyForm(QWidget *parent = nullptr);

    // Fills the dialog from the project (and stops its animation).
    void Nastav(tProjekt *projekt);
    // Writes the settings back (OK and the animation button).
    void Zapis();
    // Recomputes the day's times and the chart.
    void Spocitej();
    // Sets the clock from a chart click: hours 0..24 (24 becomes 0:00), quarters when asked.
    void NastavCasZGrafu(double hodiny, bool naCtvrtHodiny);
    void SpustitAnimaci();

    QSpinBox *eDen, *eMesic, *eHodiny, *eMinuty;
    QButtonGroup *eCasovySystem, *eLetniCas;
    QSpinBox *eZDelkaSt, *eZDelkaMi, *eZSirkaSt, *eZSirkaMi;
    QSpinBox *eAnimaceKrok, *eAnimaceCekani;
    QCheckBox *eAkt;
    QLabel *lPolohaZadana;
    // Astronomical, nautical and civil dawn, sunrise, sunset, civil, nautical and
    // astronomical dusk.
    QLabel *lCasy[8];
    tNahledStinu *Nahled;
    QPushButton *bOK, *bStorno, *bAnimace;

    // What the chart draws, from the last computation.
    Slunce::tSoumraky Soumraky;
    double PosunHodin = 0;  // clock hours ahead of the sun
    double VyskaSlunce = 0; // radians at the set time
    bool CasyPlatne = false;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Zmena(bool zapnoutStiny);
    tProjekt *fProjekt = nullptr;
    tStiny fStiny{};
    bool fPlneni = false;
};

namespace StinyForm {
// "hh:nn" of an hour value, empty outside 0..48.
QString TextCasu(double hodiny);
} // namespace StinyForm
