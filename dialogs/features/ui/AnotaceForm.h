#pragma once
// The property dialogs of the north arrow, the scale bar and the drawing dimension. Their
// lengths are metres in the plan and millimetres on a print layout; the labels say which.
#include <QString>

#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TfrZakonceniCary;

class TSeverkaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TSeverkaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLabel *lPrumer = nullptr;
    QLineEdit *ePrumer = nullptr;
    QComboBox *eTyp = nullptr;
    QComboBox *ePismo = nullptr;
    QCheckBox *eZobrazitOznaceniSeveru = nullptr;
    QLineEdit *eOznaceniSeveru = nullptr;
    QCheckBox *eRozvrzeniTiskuPrizpusobitSmer = nullptr;
    QLineEdit *eUhel = nullptr;
    QLabel *eVarovaniUhel = nullptr;
    double MinulySever = 0;

protected:
    void OKClick() override;
};

class TMeritkoForm : public TVecForm {
    Q_OBJECT
public:
    explicit TMeritkoForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLabel *lSirka = nullptr, *lVelikostPisma = nullptr, *lNejmensiDilek = nullptr, *lPouzitMeritko = nullptr;
    QLineEdit *eSirka = nullptr;
    QLineEdit *eVelikostPisma = nullptr;
    QComboBox *ePismo = nullptr;
    QRadioButton *eUmisteniNahore = nullptr, *eUmisteniDole = nullptr;
    QLineEdit *eNejmensiDilek = nullptr;
    QCheckBox *eDvojitaCara = nullptr;
    QCheckBox *eVybarvitPrvnich10 = nullptr;
    QLineEdit *ePouzitMeritko = nullptr;

protected:
    void OKClick() override;
};

class TKotaVykresuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TKotaVykresuForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QComboBox *eDruh = nullptr;
    QLineEdit *ePocetDesetinnychMist = nullptr;
    QCheckBox *ePonechatKoncoveNuly = nullptr;
    QComboBox *eJednotka = nullptr;
    QCheckBox *eUvadetJednotku = nullptr;
    QLineEdit *eHodnota = nullptr;
    QComboBox *ePismo = nullptr;
    QLineEdit *eVelikostPisma = nullptr;
    QLineEdit *ePredponaTextu = nullptr;
    QLineEdit *ePriponaTextu = nullptr;
    QLineEdit *eOdsazeniTextu = nullptr;
    QComboBox *eZarovnaniHorizontalni = nullptr;
    QComboBox *eZarovnaniVertikalni = nullptr;
    TfrZakonceniCary *frSipka1 = nullptr, *frSipka2 = nullptr;
    QLineEdit *eVelikostSipky = nullptr;
    QCheckBox *eVynaseciCara1 = nullptr, *eVynaseciCara2 = nullptr, *eKotovaciCara = nullptr;
    QLineEdit *ePresahVynaseciCary = nullptr;
    QLineEdit *eOdsazeniVynaseciCary = nullptr;
    // The prefix, suffix and value texts as they stood after filling.
    QString oPredponaTextu, oPriponaTextu, oHodnotaPuvodni;

    // The rules that follow the chosen kind: the unit of a slope, the value edit.
    void PravidlaDruhu();

protected:
    void OKClick() override;

private:
    bool fProgramove = false;
};

namespace AnotaceForm {
// The screen's font names in a combobox.
void VyplnPisma(QComboBox *combo);
// Shows the name both elements share (none when they differ). vybratPolozku: the name's item
// of the list is selected too; without it the name stands as the box's text alone, so that a
// font this screen lacks shows just as one it has.
void NastavPismo(QComboBox *combo, const QString &a, const QString &b, bool vybratPolozku = true);
} // namespace AnotaceForm
