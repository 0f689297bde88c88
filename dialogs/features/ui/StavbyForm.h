#pragma once
// Property dialogs of the building, the gazebo, the other building and the pergola, and of
// the rimmed garden features: sandpit, pool and fountain.
#include <memory>
#include <vector>

#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tBarva;
class tMaterial;

class TPergolaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPergolaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eBase;
    tBarva *eBarvaKonstrukce, *eBarvaStrechy;

protected:
    void OKClick() override;
};

class TPiskovisteForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPiskovisteForm(QWidget *parent = nullptr);
    ~TPiskovisteForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirkaOkraje, *eVyska, *eOdKraje, *eBase;
    TfrMaterialUkazkaFrame *MatOkraje, *MatPlochy;
    std::unique_ptr<tMaterial> MaterialOkraje, MaterialPlochy;

protected:
    void OKClick() override;
};

class TBazenForm : public TVecForm {
    Q_OBJECT
public:
    explicit TBazenForm(QWidget *parent = nullptr);
    ~TBazenForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirkaOkraje;
    TfrMaterialUkazkaFrame *MatOkraje, *MatPlochy;
    std::unique_ptr<tMaterial> MaterialOkraje, MaterialPlochy;

protected:
    void OKClick() override;
};

class TKasnaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TKasnaForm(QWidget *parent = nullptr);
    ~TKasnaForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eSirkaOkraje, *eOdKraje, *eBase;
    TfrMaterialUkazkaFrame *eMatSteny, *eMatHladina;
    std::unique_ptr<tMaterial> MaterialSten, MaterialHladiny;

protected:
    void OKClick() override;
};

class TStavbaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TStavbaForm(QWidget *parent = nullptr);
    ~TStavbaForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eSklonStrechy, *eBase, *ePresahStrechy, *eTloustkaStrechy, *eNadTerenem;
    std::vector<QRadioButton *> eTypStrechy;
    TfrMaterialUkazkaFrame *MatSten, *MatStrechy, *MatPodbiti, *MatPodlahy;
    TfrSrafovaniFrame *frSrafovani;
    std::unique_ptr<tMaterial> MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;

protected:
    void OKClick() override;
};

class TAltanForm : public TVecForm {
    Q_OBJECT
public:
    explicit TAltanForm(QWidget *parent = nullptr);
    ~TAltanForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eVyskaSten, *eBase, *ePresahStrechy;
    TfrMaterialUkazkaFrame *MatSten, *MatStrechy, *MatPodlahy;
    std::unique_ptr<tMaterial> MaterialSten, MaterialStrechy, MaterialPodlahy;

protected:
    void OKClick() override;
};

class TJinaStavbaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TJinaStavbaForm(QWidget *parent = nullptr);
    ~TJinaStavbaForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirka, *eDelka, *eVyska1, *eVyska2, *eSirkaOkna, *eBase, *ePresahPodelny1, *ePresahPodelny2,
        *ePresah1, *ePresah2, *eTloustkaStrechy, *eNadTerenem;
    std::vector<QRadioButton *> eTyp;
    QCheckBox *eZobrazitPresahVPudorysu;
    TfrMaterialUkazkaFrame *MatSten, *MatStrechy, *MatPodbiti, *MatPodlahy;
    TfrSrafovaniFrame *frSrafovani;
    std::unique_ptr<tMaterial> MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;

protected:
    void OKClick() override;
};
