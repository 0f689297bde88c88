#pragma once
// The property dialogs of the irrigation parts: sprinklers (with the catalogue picker),
// pipes and pipe couplings, each over one element or several of one kind.
#include <functional>
#include <optional>

#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class TRadioGroup;
class TfrKotyFrame;
class tZavlahyDbPostrikovac;

// The sections offered: those of the project's irrigation elements and those given colours.
void NaplnSekceZavlah(QComboBox *combo, tProjekt *projekt);

class TZavlahaPostrikovacForm : public TVecForm {
    Q_OBJECT
public:
    explicit TZavlahaPostrikovacForm(QWidget *parent = nullptr);

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    // How the dialog picks a catalogue sprinkler: the catalogue browser as a picker; tests
    // put their own choice here. Nothing when the user cancels.
    using tVyberZKatalogu = std::function<std::optional<tZavlahyDbPostrikovac>(QWidget *)>;
    static tVyberZKatalogu &VyberZKatalogu();

    // Takes a catalogue sprinkler's values into the controls.
    void Prevzit();
    void PrevzitZaznam(const tZavlahyDbPostrikovac &z);

    QTabWidget *Stranky = nullptr;
    QComboBox *eVyrobce = nullptr, *eZavit = nullptr, *eSekce = nullptr;
    QLineEdit *eModel = nullptr, *ePrumerPotrubi = nullptr, *eTlak = nullptr, *ePrutok = nullptr, *eVysuv = nullptr,
              *eCena = nullptr, *eDosah = nullptr, *eVelikostVPudoryse = nullptr, *ePolomerOd = nullptr,
              *ePolomerDo = nullptr, *eUhelOd = nullptr, *eUhelDo = nullptr, *ePolomer = nullptr,
              *eUhelPostrikovace = nullptr, *eSirka = nullptr, *eDelka = nullptr;
    QPlainTextEdit *ePopis = nullptr;
    TRadioGroup *eTyp = nullptr;
    QStackedWidget *StrankyTypu = nullptr;
    TfrKotyFrame *frKoty = nullptr;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;

private:
    void NaplnVyrobce();
    bool fPrevzetoPoOtevreni = false;
};

class TZavlahaPotrubiForm : public TVecForm {
    Q_OBJECT
public:
    explicit TZavlahaPotrubiForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *ePrumerPotrubi = nullptr;
    QComboBox *eSekce = nullptr;
    TfrKotyFrame *frKoty = nullptr;
    QCheckBox *eNeprichytavat0 = nullptr, *eNeprichytavat1 = nullptr;

protected:
    void OKClick() override;
};

class TZavlahaSpojkaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TZavlahaSpojkaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QCheckBox *eZvyraznit2Potrubi = nullptr;
    QLineEdit *eDosah = nullptr;
    QComboBox *eSekce = nullptr;

protected:
    void OKClick() override;
};
