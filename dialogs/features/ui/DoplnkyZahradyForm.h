/*
 * Declares four property dialogs that derive from TVecForm and share one pattern: Nastav takes the
 * selection, the window and the aNovy flag, and OKClick is overridden to act on confirmation. Each
 * form keeps plain pointers to its controls, but owns its tMaterial objects through unique_ptr.
 * The types are only forward declared, so code that uses the controls or materials has to include
 * their own headers.
 */
#pragma once
// The property dialogs of the rock, the rotary clothes dryer, the parasol and the flag.
#include <memory>

#include "dialogs/zaklad/ui/VecForm.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tBarva;
class tMaterial;
class tTrackBar;

class TKamenForm : public TVecForm {
    Q_OBJECT
public:
    explicit TKamenForm(QWidget *parent = nullptr);
    // Must be defined where tMaterial is a complete type: unique_ptr cannot delete a type that is
    // only forward declared, so a default body here would not compile. The same holds for the
    // other three forms.
    ~TKamenForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // A new seed for the rock's shape: a random whole number 0 to 999999 in the seed edit.
    void VymysletRndSeed();

    QLineEdit *eVyska, *eNadTerenem, *eRndSeed;
    tTrackBar *eRndRozsah, *eRndBase, *eVyhlazeni, *eRelUmisteniStredu;
    QComboBox *eProfilHorni, *eProfilDolni;
    QCheckBox *ePovolitDratene3D;
    QPushButton *bVymysletRndSeed;
    TfrMaterialUkazkaFrame *Mat;
    TfrSrafovaniFrame *frSrafovani;
    // Destroyed before the QWidget base deletes its child widgets, so a child frame must not reach
    // for this material in its destructor.
    std::unique_ptr<tMaterial> mMaterial;

protected:
    void OKClick() override;
};

class TSusakForm : public TVecForm {
    Q_OBJECT
public:
    explicit TSusakForm(QWidget *parent = nullptr);
    ~TSusakForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyskaSloupku, *eSirka, *eDelka, *eVyska, *ePrumerSloupku, *ePocetDratu, *eVyskaVzper;
    tBarva *eBarvaDratu;
    TfrMaterialUkazkaFrame *Mat;
    std::unique_ptr<tMaterial> mMaterial;

protected:
    void OKClick() override;
};

class TSlunecnikForm : public TVecForm {
    Q_OBJECT
public:
    explicit TSlunecnikForm(QWidget *parent = nullptr);
    ~TSlunecnikForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *ePrumer, *eSklonStrechy, *ePocetStran, *eVyskaVolanu, *ePrumerSloupku, *eVyskaPodstavce,
        *ePrumerPodstavce;
    QCheckBox *eKulatyPodstavec;
    TfrMaterialUkazkaFrame *MatSlunecniku, *MatSloupku, *MatPodstavce;
    std::unique_ptr<tMaterial> mSlunecnik, mSloupek, mPodstavec;

protected:
    void OKClick() override;
};

class TPraporekForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPraporekForm(QWidget *parent = nullptr);
    ~TPraporekForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyskaTyce, *ePrumerTyce, *eVyskaPraporku, *eSirkaPraporku, *eNadZemi;
    TfrMaterialUkazkaFrame *MatTyce, *MatPraporku;
    std::unique_ptr<tMaterial> mMaterialTyce, mMaterialPraporku;

protected:
    void OKClick() override;
};
