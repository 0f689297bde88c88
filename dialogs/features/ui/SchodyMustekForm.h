#pragma once
// The property dialogs of footbridges and stairs: the deck or the steps, the side boards, the
// railings with their posts and the raise of both ends above the ground. Both share the side
// board and railing groups.
#include <QDialog>
#include <memory>

#include "dialogs/zaklad/ui/VecForm.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;
class TfrMaterialUkazkaFrame;
class tLomeniceSeZabradlim;
class tMaterial;

// The controls both dialogs have: side boards, railings and the raise of the ends.
class TLomeniceSeZabradlimForm : public TVecForm {
    Q_OBJECT
public:
    explicit TLomeniceSeZabradlimForm(QWidget *parent = nullptr);
    ~TLomeniceSeZabradlimForm() override;

    QLineEdit *eSirkaPostranic = nullptr, *eVyskaPostranic = nullptr, *eVyskaZabradli = nullptr,
              *eRoztecZabradli = nullptr, *ePrumerSloupkuZabradli = nullptr, *eNadZemiZacatek = nullptr,
              *eNadZemiKonec = nullptr;
    QComboBox *eZabradliVlevo = nullptr, *eZabradliVpravo = nullptr;
    TfrMaterialUkazkaFrame *eMaterial = nullptr, *eMaterialPostranic = nullptr, *eMaterialZabradli = nullptr,
                           *eMaterialSloupkuZabradli = nullptr;
    std::unique_ptr<tMaterial> mMaterial, mPostranice, mZabradli, mSloupky;

protected:
    // The common groups under the dialog's own ones; the texts name the element ("můstku",
    // "schodiště") and what the posts stand on.
    void PostavSpolecne(QVBoxLayout *l, const QString &vyvyseni, const QString &napovedaRozteci,
                        const QString &kdeZacatek, const QString &kdeKonec, bool napovedaPostranic);
    void NastavSpolecne(tVyber *av);
    // Every number field named by its caption for the messages, in metres.
    void PojmenujPole();
    // The common numbers, read in the dialog's order before anything is written.
    struct tSpolecnaCisla {
        double vyskaZabradli, roztec, prumer, vyskaPostranic, sirkaPostranic, nadZacatek, nadKonec;
    };
    tSpolecnaCisla NactiSpolecne() const;
    void ZapisSpolecne(tLomeniceSeZabradlim &p, const tSpolecnaCisla &c) const;
};

class TMustekForm : public TLomeniceSeZabradlimForm {
    Q_OBJECT
public:
    explicit TMustekForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirkaMustku, *eSirkaPrkna, *eSirkaMezery, *eTloustkaPrkna, *eVyskaOblouku;

protected:
    void OKClick() override;
};

class TSchodyForm : public TLomeniceSeZabradlimForm {
    Q_OBJECT
public:
    explicit TSchodyForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirkaSchoduNaZacatku, *eSirkaSchoduNaKonci, *eDelkaKroku, *eTloustkaStupne;
    QSpinBox *ePodestaPo;

protected:
    void OKClick() override;
};
