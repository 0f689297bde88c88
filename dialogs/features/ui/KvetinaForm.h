#pragma once
// "Solitérní květina": the property dialog of a single perennial, the plant dialog with one
// flower and one leaf colour, the database colours to take over by a click, a plant width in
// place of the growth values, and the perennial picker.
#include "dialogs/features/ui/RostlinaForm.h"

class QToolButton;
class tBarva;

// A colour of the plant record, shown as a small swatch; a click hands the colour on.
class TBarvaDbTlacitko : public QWidget {
    Q_OBJECT
public:
    explicit TBarvaDbTlacitko(QWidget *parent = nullptr);
    void NastavBarvu(TAlphaColor barva);
    TAlphaColor Barva() const { return fBarva; }
    QToolButton *Tlacitko;

signals:
    void Pouzit(TAlphaColor barva);

private:
    TAlphaColor fBarva = 0;
};

class TKvetinaForm : public TRostlinaForm {
    Q_OBJECT
public:
    explicit TKvetinaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    bool VybiraTrvalky() const override { return true; }
    // A perennial's height is a plain number that several can be given at once, whatever
    // their taxa; a perennial has no crown outline of its own.
    void PovolPodleTaxonu() override;
    void ZobrazTaxon() override;
    void PoVyberuTaxonu() override;
    TAlphaColor BarvaProSrafovani() const override;

    // Plant widths are kept within 0 to 5 m; 0 lets the density decide.
    static double OmezSirku(double m);

    QLabel *eVyskaInfo;
    QLineEdit *ePrumerRostliny;
    QCheckBox *eStalezeleny;
    TBarvaDbTlacitko *eListy0;
    TBarvaDbTlacitko *eKvety[5];
    tBarva *eBarvaListu, *eBarvaKvetu;

protected:
    void OKClick() override;

private:
    double fPrumer = 0;
};
