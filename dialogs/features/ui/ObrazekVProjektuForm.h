#pragma once
// The property dialog of the inserted picture: its size, frame, colour adjustments for screen and
// printer, the picture's file or pasted data and whether it is kept in the project, and the size
// computed from the picture's native scale or from the real distance of its two marked points.
#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/landscape/VlozenyObrazek.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class tBarva;

namespace ObrazekVProjektuVypocty {
// The size of a picture of w x h pixels whose marked points (fractions of its width and
// height) lie d apart; false when it cannot be told.
bool VelikostZeVzdalenosti(double w, double h, const tBod &b1, const tBod &b2, double d, double &sirka,
                           double &vyska);
// The size in metres of a picture of w x h pixels at the given pixels per centimetre, scanned
// from a drawing at 1 : meritko and reduced to uprava percent before scanning.
bool VelikostZMeritka(double w, double h, double pxNaCmX, double pxNaCmY, double meritko, double uprava,
                      double &sirka, double &vyska);
// Brightness bar positions 0 to 100 as the stored darkest and lightest values 0 to 255.
void JasZPozic(int a, int b, uint8_t &minJas, uint8_t &maxJas);
}  // namespace ObrazekVProjektuVypocty

class TObrazekVProjektuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TObrazekVProjektuForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // A picture made from the clipboard takes its picture from there at once.
    void NastavDalsiParametryPrvku(tDalsiParametryPrvku *aParametry) override;

    QLineEdit *eSirka, *eVyska, *eKryti, *eMeritkoProVypocet, *eUpravaProVypocet, *eVzdalenostBodu;
    QCheckBox *eKreslitRamecek, *eInverzeObrazovka, *eInverzeTiskarna, *ePrebarvit;
    QSlider *eJasMin, *eJasMax;
    tBarva *eNovaBarva;
    QLineEdit *eSoubor;
    QLabel *eSouborVlozeny;
    QCheckBox *eUlozitDoProjektu, *eAktualizovatPriOtevreni;
    QPushButton *aNastavitVelikostPodleMeritka, *aVlozit;

    // The picture being edited (one picture only).
    tVlozenyObrazek &Obrazek() { return fObrazek; }
    // Takes a picture from the clipboard: a raster kept in the project; false when the
    // clipboard holds none.
    bool VlozZeSchranky();

protected:
    void OKClick() override;

private:
    tVlozenyObrazek fObrazek;
    tBod fBod1{0.2, 0.2}, fBod2{0.8, 0.8};
    bool fJeden = true;
    void ObnovOvladaniSouboru();
    void VelikostZeVzdalenosti();
};
