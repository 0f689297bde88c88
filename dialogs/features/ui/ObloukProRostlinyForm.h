#pragma once
// The property dialog of plant arches: the frame, the further vertical tubes and the bars,
// each with its material.
#include <memory>

#include "dialogs/zaklad/ui/VecForm.h"

class QLineEdit;
class TfrMaterialUkazkaFrame;
class tMaterial;

class TObloukProRostlinyForm : public TVecForm {
    Q_OBJECT
public:
    explicit TObloukProRostlinyForm(QWidget *parent = nullptr);
    ~TObloukProRostlinyForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirka, *eHloubka, *eVyskaStran, *eVyskaOblouku, *ePrumerKrajnichTrubek, *eNadTerenem,
        *ePocetVnitrnichTrubek, *ePrumerVnitrnichTrubek, *ePrumerVodorovnychPricek, *eVzdalenostPricek,
        *eVyskaSpodniPricky;
    TfrMaterialUkazkaFrame *MatMaterialKrajnichTrubek, *MatMaterialVnitrnichTrubek, *MatMaterialPricek;
    std::unique_ptr<tMaterial> mMaterialKrajnichTrubek, mMaterialVnitrnichTrubek, mMaterialPricek;

protected:
    void OKClick() override;
};
