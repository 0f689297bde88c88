/*
 * Declares six independent dialogs with one life cycle inherited from TVecForm: the constructor
 * builds the widgets, Nastav loads the selection into them and OKClick writes them back. The
 * widgets are public plain pointers owned by their Qt parents, while the material objects belong
 * to the dialogs through unique_ptr.
 */
#pragma once
// The property dialogs of the small garden features: lamp, litter bin and bench, and the
// playground's carousel, seesaw and climbing frame.
#include <memory>

#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tBarva;
// Only declared here, so a dialog holding a unique_ptr to it needs its destructor defined in the
// .cpp file.
class tMaterial;

class TLampaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TLampaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *ePrumer, *eNadTerenem;
    QCheckBox *eSpodek;
    // Both unchecked means lamps of different types; OKClick then leaves each type as it is.
    QRadioButton *eTypUlicni, *eTypParkova;

protected:
    void OKClick() override;
};

class TKosForm : public TVecForm {
    Q_OBJECT
public:
    explicit TKosForm(QWidget *parent = nullptr);
    ~TKosForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eSirka, *eDelka, *eNadTerenem;
    QRadioButton *eObdelnikovy, *eKulaty;
    TfrMaterialUkazkaFrame *Mat;
    TfrSrafovaniFrame *frSrafovani;
    // Working material between Nastav and OKClick; Mat gets a pointer to it.
    std::unique_ptr<tMaterial> mMaterial;

protected:
    void OKClick() override;

private:
    // The length means nothing to a round bin.
    void KulatyZmenen();
};

class TLavickaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TLavickaForm(QWidget *parent = nullptr);
    ~TLavickaForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eSirka, *eDelka, *eNadTerenem, *eOdsazeniNozicekDelka, *eOdsazeniNozicekSirka, *eNozickyDelka,
        *eNozickySirka, *eSedatkoTloustka, *eOperatkoTloustka, *eOperatkoSpodek, *eOperatkoVrsek;
    QCheckBox *eOperatko;
    TfrMaterialUkazkaFrame *matSedatko, *matNozicky;
    TfrSrafovaniFrame *frSrafovani;
    // One working material for each of the two frames above, in the same order.
    std::unique_ptr<tMaterial> mSedatko, mNozicky;

protected:
    void OKClick() override;
};

class TKolotocForm : public TVecForm {
    Q_OBJECT
public:
    explicit TKolotocForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // The sides a typed count stands for: 0 (round) for negative counts and for 1 or 2, at
    // most 100.
    static int16_t PlatnyPocetStran(int n);

    // In ePocetStran 0 means round, while an empty text keeps each carousel's count.
    QLineEdit *ePrumer, *eVyska, *ePocetStran;
    tBarva *eBarva;

protected:
    void OKClick() override;
};

class THoupackaForm : public TVecForm {
    Q_OBJECT
public:
    explicit THoupackaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eDelka;
    tBarva *eBarva;

protected:
    void OKClick() override;
};

class TProlezackaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TProlezackaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSirka, *eDelka, *eVyska;
    // Read as BGRA, where 0 means no change, unlike the palette index of the two dialogs above.
    tBarva *eBarva;

protected:
    void OKClick() override;
};
