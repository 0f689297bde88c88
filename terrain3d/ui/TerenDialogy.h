#pragma once
// The fixed dialogs of the whole-terrain commands and of the automatic triangulation, and
// the Qt implementation of the terrain's dialog interface that opens them.
#include <QDialog>

#include "terrain3d/SluzbyTerenu.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The common behaviour of the small terrain dialogs: Enter in an edit moves to the next
// control, Esc closes with Cancel, "&OK" reads the numbers and stays open on a wrong one.
class TTerenPevnyDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTerenPevnyDialog(QWidget *parent = nullptr);
    QPushButton *aOk = nullptr;
    QPushButton *aStorno = nullptr;

protected:
    // Enter in an edit or on a choice (a check box, a radio button) moves on to the next
    // control (an edit passes the key on to its dialog): it does not confirm the dialog;
    // Enter on a button presses it.
    void keyPressEvent(QKeyEvent *e) override;
    // The first control holds the focus from the moment the dialog shows, before the window
    // system activates it (which need not give any control the focus).
    void showEvent(QShowEvent *e) override;
    // Reads the results; a wrong number raises the decimal-number error.
    virtual void NactiVysledky() = 0;
    // Puts the tlačítka under the given content and wires them.
    void DokonciRozvrzeni(class QVBoxLayout *hlavni);

private:
    void Ok();
};

class TTerenZmenaVyskyForm : public TTerenPevnyDialog {
    Q_OBJECT
public:
    explicit TTerenZmenaVyskyForm(QWidget *parent = nullptr);
    // The choice of points: "jen vybraných bodů" only with a selection, then chosen.
    void Nastav(bool vyberPovolen);

    QRadioButton *eBodyVsechny = nullptr;
    QRadioButton *eBodyVybrane = nullptr;
    QLineEdit *eZmena = nullptr;
    bool vyb_Vsechny = true;
    double vyb_ZmenaVysky = 0;

protected:
    void showEvent(QShowEvent *e) override;
    void NactiVysledky() override;
};

class TTerenOtocitCelyForm : public TTerenPevnyDialog {
    Q_OBJECT
public:
    explicit TTerenOtocitCelyForm(QWidget *parent = nullptr);
    // The selection that proposes the centre: its first terrain point.
    void NastavVyber(const tPrvky *vyber) { fVyber = vyber; }

    QLineEdit *eUhel = nullptr;
    QLineEdit *eStredX = nullptr;
    QLineEdit *eStredY = nullptr;
    double vyb_Uhel = 0, vyb_StredX = 0, vyb_StredY = 0;

protected:
    void showEvent(QShowEvent *e) override;
    void NactiVysledky() override;

private:
    const tPrvky *fVyber = nullptr;
};

class TTerenPosunoutCelyForm : public TTerenPevnyDialog {
    Q_OBJECT
public:
    explicit TTerenPosunoutCelyForm(QWidget *parent = nullptr);

    QLineEdit *ePosunX = nullptr;
    QLineEdit *ePosunY = nullptr;
    double vyb_PosunX = 0, vyb_PosunY = 0;

protected:
    void showEvent(QShowEvent *e) override;
    void NactiVysledky() override;
};

class TPropojeniTerenuForm : public TTerenPevnyDialog {
    Q_OBJECT
public:
    explicit TPropojeniTerenuForm(QWidget *parent = nullptr);
    // Takes the remembered settings and shows the counts; on OK the settings take the choice.
    void Nastav(tNastaveniPropojeni *nastaveni, int pocetUsecek, int pocetBodu);

    QLabel *ePocetBodu = nullptr;
    QLabel *ePocetUsecek = nullptr;
    QRadioButton *eMetodaBody = nullptr, *eMetodaVrstevnice = nullptr;
    QRadioButton *eVyhladitHrany = nullptr, *eVyhladitOble = nullptr;
    QSpinBox *eStupne = nullptr;

protected:
    void NactiVysledky() override;

private:
    tNastaveniPropojeni *fNastaveni = nullptr;
};

// Opens the dialogs above for the terrain's commands and shows the progress of the
// triangulation with its "Storno" (Esc works as well).
class tQtTerenDialogy : public ITerenDialogy {
public:
    bool PropojeniTerenu(tNastaveniPropojeni &nastaveni, int pocetUsecek, int pocetBodu) override;
    bool ZmenaVysky(bool vyberPovolen, bool &vsechny, double &zmena) override;
    bool OtoceniTerenu(const tPrvky *vyber, double &uhelStupne, double &stredX, double &stredY) override;
    bool PosunTerenu(double &dx, double &dy) override;
    void CekejNaVypocet(const std::function<void()> &spustit, const std::function<bool()> &hotovo, const std::function<int()> &pocet,
                        const std::function<void()> &zrusit) override;
};
