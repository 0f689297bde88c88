#pragma once
// The irrigation labelling of a project: what the labels of sprinklers and pipes show, their
// font, the hatching of the sprinkled area, and a colour for each irrigation section; and the
// small dialog of one section's colour.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/Barva.h"
#include "core/ui/VzorForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QAction;
class QTabWidget;
class TfrSrafovaniFrame;
class tBarva;
class tOznaceniZavlah;
class tOznaceniZavlahBarvaSekce;
class tProjekt;

class TZavlahyOznaceniDetForm : public TVzorBezPaneluOkForm {
public:
    explicit TZavlahyOznaceniDetForm(QWidget *parent = nullptr);
    void Nastav(tOznaceniZavlahBarvaSekce *aOznaceniSekce);
    // OK only for a name that is not blank and a chosen colour.
    void AktualizujOk();

    tOznaceniZavlahBarvaSekce *OznaceniSekce = nullptr;
    QLineEdit *eSekce = nullptr;
    tBarva *eBarva = nullptr;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;
};

class TZavlahyOznaceniForm : public TVzorBezPaneluOkForm {
public:
    explicit TZavlahyOznaceniForm(QWidget *parent = nullptr);
    void Nastav(tProjekt *aProjekt);

    // How one section's colour is edited; tests put their own here. True on OK.
    std::function<bool(tOznaceniZavlahBarvaSekce &)> UpravSekci;

    void Priradit();
    void Pridat();
    void Upravit();
    void Odstranit();
    void AktualizujAkce();

    struct tSekceSBarvou {
        QString Nazev;
        TAlphaColor Barva;
    };
    std::vector<tSekceSBarvou> SekceSBarvou;  // sorted by name, ignoring letter case
    QStringList SekceVProjektu;

    QTabWidget *Stranky = nullptr;
    QCheckBox *ePostrikovacModel = nullptr, *ePostrikovacUhel = nullptr, *ePostrikovacPrutok = nullptr,
              *ePostrikovacSekce = nullptr, *ePostrikovacDosah = nullptr, *ePostrikovacVysrafovat = nullptr,
              *ePotrubiPrumer = nullptr, *ePotrubiDelka = nullptr, *ePotrubiSekce = nullptr,
              *eZobrazitBarvySekci = nullptr;
    TfrSrafovaniFrame *frPostrikovacSrafovani = nullptr;
    QLineEdit *eVelikostPisma = nullptr;
    QComboBox *ePismo = nullptr;
    QTableWidget *grPrirazene = nullptr;
    QListWidget *grNeprirazene = nullptr;
    QAction *aPridat = nullptr, *aUpravit = nullptr, *aOdstranit = nullptr, *aPriradit = nullptr;

protected:
    void OKClick() override;

private:
    // Edits one entry; on OK puts it in place of row `radek` (none: -1) and of any row of its name.
    void UpravZaznam(tOznaceniZavlahBarvaSekce &z, int radek);
    void ObnovSeznamy(int aktualni = 0);
    TAlphaColor VychoziBarva() const;
    tProjekt *fProjekt = nullptr;
};
