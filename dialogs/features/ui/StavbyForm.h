#pragma once
// Property dialogs of the building, the gazebo, the other building and the pergola, and of
// the rimmed garden features: sandpit, pool and fountain.
#include <memory>
#include <vector>

#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/structures/ObjektyNaZdi.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QLineEdit;
class QRadioButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tBarva;
class tMaterial;

// The material buttons of a structure dialog and the working materials they edit, one pair
// per material the element carries, in the order of the dialog's table.
struct tStvMaterialy {
    tStvMaterialy();
    ~tStvMaterialy();
    std::vector<TfrMaterialUkazkaFrame *> Tlacitka;
    std::vector<std::unique_ptr<tMaterial>> Pracovni;
};

class TPergolaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPergolaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eBase;
    tBarva *eBarvaKonstrukce, *eBarvaStrechy;

protected:
    void OKClick() override;
    QLabel *ePodTerenem = nullptr;  // shown while the element lies under the terrain
};

class TPiskovisteForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPiskovisteForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirkaOkraje, *eVyska, *eOdKraje, *eBase;
    tStvMaterialy Materialy;

protected:
    void OKClick() override;
    QLabel *ePodTerenem = nullptr;  // shown while the element lies under the terrain
};

class TBazenForm : public TVecForm {
    Q_OBJECT
public:
    explicit TBazenForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirkaOkraje;
    tStvMaterialy Materialy;

protected:
    void OKClick() override;
    QLabel *ePodTerenem = nullptr;  // shown while the element lies under the terrain
};

class TKasnaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TKasnaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eSirkaOkraje, *eOdKraje, *eBase;
    tStvMaterialy Materialy;

protected:
    void OKClick() override;
    QLabel *ePodTerenem = nullptr;  // shown while the element lies under the terrain
};

class TStavbaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TStavbaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eSklonStrechy, *eBase, *ePresahStrechy, *eTloustkaStrechy, *eNadTerenem;
    std::vector<QRadioButton *> eTypStrechy;
    tStvMaterialy Materialy;
    TfrSrafovaniFrame *frSrafovani;

    // The windows and doors of the one element edited (F8); written on OK with one element only.
    QPushButton *aOkna = nullptr;
    tObjektyNaZdi PracObjektyNaZdi;

    QLabel *ePodTerenem = nullptr;  // shown while the element lies under the terrain

protected:
    void OKClick() override;
};

class TAltanForm : public TVecForm {
    Q_OBJECT
public:
    explicit TAltanForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eVyskaSten, *eBase, *ePresahStrechy;
    tStvMaterialy Materialy;

    // The windows and doors of the one element edited (F8); written on OK with one element only.
    QPushButton *aOkna = nullptr;
    tObjektyNaZdi PracObjektyNaZdi;

    QLabel *ePodTerenem = nullptr;  // shown while the element lies under the terrain

protected:
    void OKClick() override;
};

class TJinaStavbaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TJinaStavbaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirka, *eDelka, *eVyska1, *eVyska2, *eSirkaOkna, *eBase, *ePresahPodelny1, *ePresahPodelny2,
        *ePresah1, *ePresah2, *eTloustkaStrechy, *eNadTerenem;
    std::vector<QRadioButton *> eTyp;
    QCheckBox *eZobrazitPresahVPudorysu;
    tStvMaterialy Materialy;
    TfrSrafovaniFrame *frSrafovani;

    // The windows and doors of the one element edited (F8); written on OK with one element only.
    QPushButton *aOkna = nullptr;
    tObjektyNaZdi PracObjektyNaZdi;

    QLabel *ePodTerenem = nullptr;  // shown while the element lies under the terrain

protected:
    void OKClick() override;
};
