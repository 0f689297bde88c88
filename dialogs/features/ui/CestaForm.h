#pragma once
// Property dialogs of the ways and water courses: paths (continuous or stepping stones),
// path junctions and streams. Each edits one element or several of one kind; a control on
// which the elements disagree starts empty and, left so, keeps each element's own value.
#include <memory>

#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tMaterial;
class tProjekt;

class TCestaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TCestaForm(QWidget *parent = nullptr);
    ~TCestaForm() override;

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QRadioButton *eTyp0 = nullptr, *eTyp1 = nullptr, *eTyp2 = nullptr, *eTyp3 = nullptr;
    QRadioButton *eStrany1 = nullptr, *eStrany2 = nullptr;
    QWidget *pSouvisla = nullptr;  // width and input mode: only for a continuous path
    QLineEdit *eSirka = nullptr, *eVyska = nullptr;
    QLineEdit *eSlapSirka = nullptr, *eSlapDelka = nullptr, *eSlapVyoseni = nullptr, *eSlapRoztec = nullptr;
    QLineEdit *eSlapPocetRad = nullptr, *eSlapRoztecRad = nullptr;
    QCheckBox *eNeprichytavat0 = nullptr, *eNeprichytavat1 = nullptr;
    TfrMaterialUkazkaFrame *Mat = nullptr;
    TfrSrafovaniFrame *frSrafovani = nullptr;
    std::unique_ptr<tMaterial> Material;

protected:
    void OKClick() override;

private:
    // The continuous button and the stone buttons sit in two groups; this keeps them
    // exclusive and enables the width panel only for a continuous path.
    void TypZmenen(QRadioButton *kliknuty);
};

class TKrizovatkaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TKrizovatkaForm(QWidget *parent = nullptr);
    ~TKrizovatkaForm() override;

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eDosah = nullptr, *eVyska = nullptr;
    TfrMaterialUkazkaFrame *Mat = nullptr;
    TfrSrafovaniFrame *frSrafovani = nullptr;
    std::unique_ptr<tMaterial> Material;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;
};

class TPotokForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPotokForm(QWidget *parent = nullptr);
    ~TPotokForm() override;

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirka = nullptr;
    QRadioButton *eStrany1 = nullptr, *eStrany2 = nullptr;
    QCheckBox *eNeprichytavat0 = nullptr, *eNeprichytavat1 = nullptr;
    TfrMaterialUkazkaFrame *Mat = nullptr;
    TfrSrafovaniFrame *frSrafovani = nullptr;
    std::unique_ptr<tMaterial> Material;

protected:
    void OKClick() override;
};

