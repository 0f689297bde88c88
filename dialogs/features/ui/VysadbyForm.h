#pragma once
// The property dialogs of row plantings and group plantings: the tree dialog's pages with the
// planting's own kind, spacing and outline controls. The spacing edit and the plants-per-metre
// (or per square metre) list follow each other.
#include "dialogs/features/ui/RostlinaForm.h"

class QRadioButton;

class TRadovaVysadbaForm : public TRostlinaForm {
    Q_OBJECT
public:
    explicit TRadovaVysadbaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // After the taxon pick a shrub makes a free-growing hedge, a climber a climbing planting.
    void PoZobrazeniNovehoPrvku() override;

    QComboBox *eTypVysadby;
    QLineEdit *eSpon, *eOmezSirka;
    QComboBox *eSpon2;

protected:
    void OKClick() override;

private:
    void ZmenaSponu();
    void ZmenaPoctu();
    bool fPrevadim = false;
    int16_t fSpon = 0, fOmezSirka = 0;
};

class TSkupinaForm : public TRostlinaForm {
    Q_OBJECT
public:
    explicit TSkupinaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eSpon;
    QComboBox *eSpon2;
    QRadioButton *eTroj1, *eTroj0;
    QCheckBox *ePokryv;

protected:
    void OKClick() override;

private:
    void ZmenaSponu();
    void ZmenaPoctu();
    bool fPrevadim = false;
    int16_t fSpon = 0;
};
