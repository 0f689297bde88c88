#pragma once
// The dialogs of the exact edits of the selection: a move by a typed offset, a rotation
// about a typed centre, a resize by two sizes or a coefficient, and a resize by a
// percentage. They only collect the numbers; the project's commands apply them.
#include "core/ui/VzorForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class tPrvky;
class tTrackBar;

class TPosunPrvkuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TPosunPrvkuForm(QWidget *parent = nullptr);
    // Keeps the selection (not owned) for "Posun k počátku".
    void Nastav(const tPrvky *aVyber);
    // The offsets that bring the middle of the selection's bounding box to the origin.
    void PosunAutomaticky();

    double PosunX = 0, PosunY = 0;
    bool PosunoutDxf = false, PosunoutTeren = false;

    QLineEdit *ePosunX, *ePosunY;
    QPushButton *aPosunAutomaticky;
    QCheckBox *ePosunoutDxf, *ePosunoutTeren;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    const tPrvky *fVyber = nullptr;
};

class TOtoceniPrvkuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TOtoceniPrvkuForm(QWidget *parent = nullptr);
    void Nastav(const tPrvky *aVyber);
    // The middle of the selection's bounding box as the centre.
    void StredDlePrvku();

    double UhelStupnu = 0, StredX = 0, StredY = 0;
    bool OtocitTeren = false;

    QLineEdit *eUhel, *eStredX, *eStredY;
    QPushButton *aStredDlePrvku;
    QCheckBox *eOtocitTeren;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    const tPrvky *fVyber = nullptr;
};

class TZmenaVelikostiPrvkuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZmenaVelikostiPrvkuForm(QWidget *parent = nullptr);
    void Nastav(const tPrvky *aVyber) { fVyber = aVyber; }

    double Koeficient = 1;
    bool ZmenaVelikostiDxf = false, ZmenaVelikostiTeren = false;
    bool Programove = false;

    QLineEdit *eVelikostPuvodni, *eVelikostNova, *eKoeficient;
    QCheckBox *eZmenaVelikostiDxf, *eZmenaVelikostiTeren;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    void SpocitejKoeficient();
    void SpocitejNovouVelikost();
    const tPrvky *fVyber = nullptr;
};

class TZmenaVelikostiForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZmenaVelikostiForm(QWidget *parent = nullptr);

    double ZmenaProcent = 100;
    bool Programove = false;

    tTrackBar *eHodnotaPosuvnik;
    QLineEdit *eHodnotaCislo;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;
};

namespace PosunPrvkuForm {
// A coordinate proposed from the bounding box: rounded to 6 decimal places, halves to even.
double ZaokrouhliNaMikro(double v);
} // namespace PosunPrvkuForm
