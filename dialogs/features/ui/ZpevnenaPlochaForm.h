#pragma once
// Property dialogs of the areas that bands flow into: ponds (water surface and hatching) and
// paved areas, which can also stand for a mulched area with a named mulch material.
#include <memory>

#include "dialogs/features/ui/MulcovaciMaterialy.h"
#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tMaterial;

class TJezirkoForm : public TVecForm {
    Q_OBJECT
public:
    explicit TJezirkoForm(QWidget *parent = nullptr);
    ~TJezirkoForm() override;

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    TfrMaterialUkazkaFrame *MatPlochy = nullptr;
    TfrSrafovaniFrame *frSrafovani = nullptr;
    std::unique_ptr<tMaterial> MaterialPlochy;

protected:
    void OKClick() override;
};

class TZpevnenaPlochaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TZpevnenaPlochaForm(QWidget *parent = nullptr);
    ~TZpevnenaPlochaForm() override;

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // Gives the working material the fill that belongs to the mulch name in the combo box;
    // a name of the user's own leaves it as it is.
    void DoplnTexturuPodleNazvuMulcovani();
    // The texture and last-material actions and the name follow the mulching check box.
    void PovolMulcovani();
    void PouzitMinuleMulcovani();
    void TexturaMulcovani();

    QLineEdit *eDosah = nullptr, *eVyska = nullptr;
    QCheckBox *eMulcovani = nullptr;
    QComboBox *eMulcovaniNazevMaterialu = nullptr;
    QPushButton *aPouzitMinuleMulcovani = nullptr, *aTexturaMulcovani = nullptr;
    TfrMaterialUkazkaFrame *Mat = nullptr;
    TfrSrafovaniFrame *frSrafovani = nullptr;
    std::unique_ptr<tMaterial> Material;
    QString MinulyMulcovaciMaterial;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;
};
