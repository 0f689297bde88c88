#pragma once
// "Květinový záhon": the property dialog of a flower bed, the plant dialog with the bed's
// perennial (or none), its density and spacing, and the mix of two leaf and five flower
// colours with their weights, previewed as random samples.
#include <array>

#include "dialogs/features/ui/RostlinaForm.h"

class QSlider;
class QTimer;
class tBarva;

class TZahonForm : public TRostlinaForm {
    Q_OBJECT
public:
    explicit TZahonForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    bool VybiraTrvalky() const override { return true; }
    // A perennial's height is a plain number that several can be given at once, whatever
    // their taxa; a perennial has no crown outline of its own.
    void PovolPodleTaxonu() override;
    void ZobrazTaxon() override;
    void PoVyberuTaxonu() override;
    // A new bed keeps its place when the picker is cancelled, only without a perennial.
    void PoZobrazeniNovehoPrvku() override;
    TAlphaColor BarvaProSrafovani() const override;

    // The density typed: an expression kept within 0.01 to 1000; 0 for an empty text.
    static double NactiHustotu(const QString &text);
    // Repaints the samples whose timer has fired (the timers call it).
    void PrekresliListy();
    void PrekresliKvety();

    QPushButton *bOdstranitTaxon;
    QLabel *eVyskaInfo;
    QComboBox *eKsNaM2;
    QCheckBox *eStalezeleny, *eTrojspon, *ePokryv;
    std::array<tBarva *, 2> eListy{};
    std::array<QSlider *, 2> eListyV{};
    std::array<tBarva *, 5> eKvety{};
    std::array<QSlider *, 5> eKvetyV{};
    QLabel *pxListy, *pxKvety, *pxVse;
    QTimer *TimerListy, *TimerKvety;
    // How often the samples were painted, for the checks of the repaint rate.
    int PocetKresleniVzorku = 0;

protected:
    void OKClick() override;

private:
    void ZmenaListu();
    void ZmenaKvetu();
    void NakresliVzorek(QLabel *kam, bool listy, bool kvety);
    double fKsNaM2 = 0;
};
