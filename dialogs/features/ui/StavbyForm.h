#pragma once
// Property dialogs of the pergola and of the rimmed garden features: sandpit, pool and
// fountain.
#include <memory>

#include "dialogs/zaklad/ui/VecForm.h"

class QLineEdit;
class TfrMaterialUkazkaFrame;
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
