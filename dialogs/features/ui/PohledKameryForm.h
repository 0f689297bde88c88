#pragma once
// The property dialogs of the camera views (a perspective and an axonometry placed in the
// plan) and of the view a 3D window shows. Each view's parameters are edited in a frame that
// is filled from two parameter records (the first view's and one holding every value some
// other view differs in) and read back into one record with a flag per field that says
// whether the dialog has a value to write there.
#include <QString>
#include <QWidget>

#include "dialogs/zaklad/ui/VecForm.h"
#include "project/Par3D.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class tBarva;
class tProjekt;
class tTrackBar;

// Which perspective fields have a value to write.
struct tParPerspektiva0Ex {
    bool StredX = false, StredY = false, StredZ = false, VyskaDleTerenu = false, Otoceni = false,
         SklonPohledu = false, Horizont = false, ZornyUhel = false, MlhaZapnuta = false, MlhaHustota = false,
         MlhaBarva = false, Rezim = false, FotografieSoubor = false, FotografieZornyUhel = false,
         FotografieZapnuta = false;
    // Copies every flagged field of zdroj into cil; the limited values go through their
    // setters and the rotation is brought within 0..360.
    void Zapis(const tParPerspektiva0Obj &zdroj, tParPerspektiva0Obj &cil) const;
};

// Which axonometric fields have a value to write.
struct tParAxonometrie0Ex {
    bool StredX = false, StredY = false, Otoceni = false, Nadhled = false, Meritko = false, RezZapnout = false,
         RezX1 = false, RezY1 = false, RezX2 = false, RezY2 = false, RezDelka = false;
    void Zapis(const tParAxonometrie0Obj &zdroj, tParAxonometrie0Obj &cil) const;
};

namespace PohledKameryForm {
// A rotation in degrees within 0 <= a < 360.
double NormujOtoceni(double stupne);
// The horizontal field of view of a photo from its 35 mm equivalent focal length and its
// digital zoom (a zoom that is not positive counts as 1); 0 without a focal length.
double ZornyUhelFotografie(double ohnisko35mm, double digitalniZoom);
} // namespace PohledKameryForm

class TfrPerspektivaFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrPerspektivaFrame(QWidget *parent = nullptr);

    // Shows every field in which Per1 and Per2 agree; a field they differ in shows no value.
    void Nastav(const tParPerspektiva0Obj &Per1, const tParPerspektiva0Obj &Per2, tProjekt *projekt);
    // The check boxes may show "mixed" only when several views are edited.
    void SetPocet(int pocet);
    // Evaluates every number first (a wrong one raises with the field focused and nothing
    // written), then writes the values and their flags.
    void DejHodnotyObj(tParPerspektiva0Obj &Per, tParPerspektiva0Ex &PerEx);
    // A background photo was chosen: its EXIF summary gives the photo's field of view and,
    // where it holds them, the direction and the observer's position.
    void PripojFotografii(const QString &soubor);

    QLineEdit *eStredX, *eStredY, *eVyska, *eOtoceni, *eSklonPohledu, *eZornyUhel, *eHorizont;
    QCheckBox *eVyskaDleTerenu;
    QCheckBox *eMlhaZapnuta;
    tTrackBar *eMlhaHustota;
    QLabel *eHustotaV;
    tBarva *eMlhaBarva;
    QLineEdit *eFotografieSoubor, *eFotografieZornyUhel;
    QCheckBox *eFotografieZapnuta, *eRezim;
    QPushButton *aVybratFotografii;

    QString OrgFotografieSoubor;
    tProjekt *fProjekt = nullptr;

private:
    void ObnovHustotu();
};

class TfrAxonometrieFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrAxonometrieFrame(QWidget *parent = nullptr);

    void Nastav(const tParAxonometrie0Obj &Ax1, const tParAxonometrie0Obj &Ax2);
    void SetPocet(int pocet);
    void DejHodnoty(tParAxonometrie0Obj &Ax, tParAxonometrie0Ex &AxEx);
    // A 3D window has no section: the switch is off and the section's fields are disabled.
    void BezRezu();

    QLineEdit *eStredX, *eStredY, *eOtoceni, *eNadhled, *eMeritko;
    QCheckBox *eRezZapnout;
    QLineEdit *eRezX1, *eRezY1, *eRezX2, *eRezY2, *eRezDelka;
};

class TPohledPerspektivaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPohledPerspektivaForm(QWidget *parent = nullptr);

    // Element mode: the selected perspective views.
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // Window mode: the parameters of a 3D window, written on OK.
    void Nastav2(tParPerspektiva0Obj *Parametry, tProjekt *projekt);

    QLineEdit *eJmeno, *eDelkaSipky;
    TfrPerspektivaFrame *Frame;
    tParPerspektiva0Obj *Per = nullptr;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;
};

class TPohledAxonometrieForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPohledAxonometrieForm(QWidget *parent = nullptr);

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    void Nastav2(tParAxonometrie0Obj *Parametry);

    QLineEdit *eJmeno, *eDelkaSipky;
    TfrAxonometrieFrame *Frame;
    tParAxonometrie0Obj *Ax = nullptr;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;
};
