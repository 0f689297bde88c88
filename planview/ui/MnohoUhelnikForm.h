#pragma once
// The regular-shape dialog: a polygon, rectangle, circle, ellipse or spiral computed as a
// closed and an open vertex list centred on the origin, and an optional element angle. The
// typed values are remembered for the rest of the run.
#include <vector>

#include "core/SpolecneTypy.h"
#include "core/ui/VzorForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TMnohoUhelnikForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TMnohoUhelnikForm(QWidget *parent = nullptr);

    int32_t UzavrenyPocetVrcholu = 0;
    std::vector<tVrchol> UzavrenyNoveVrcholy;
    int32_t OtevrenyPocetVrcholu = 0;
    std::vector<tVrchol> OtevrenyNoveVrcholy;
    double Otoceni = -1;

    QTabWidget *Stranky;
    QWidget *pgMnohouhelnik, *pgObdelnik, *pgKruh, *pgElipsa, *pgSpirala;
    QLineEdit *eMnPocetVrcholu, *eMnPolomer;
    QComboBox *eMnKruznice;
    QLineEdit *eObSirka, *eObDelka;
    QLineEdit *eKrPocetVrcholu, *eKrPolomer;
    QLineEdit *eElPocetVrcholu, *eElPolomer1, *eElPolomer2;
    QComboBox *eSpiralaDruh;
    QLineEdit *eSpiralaPocetVrcholu, *eSpiralaPolomer, *eSpiralaPrirustekPolomeru, *eSpiralaVzdalenostOdPolu,
        *eSpiralaKoeficientStoupani;
    QPushButton *aZlatyRez;
    QComboBox *eTyp;
    QLineEdit *eOtoceni;

    // The golden spiral: logarithmic, with the coefficient of the golden section.
    void ZlatyRez();
    // Forgets the values of the run (the next dialog starts as at the first use).
    static void ZapomenHodnoty();

protected:
    void OKClick() override;

private:
    void ObnovSpiralu();
    void Zapamatuj() const;
};
