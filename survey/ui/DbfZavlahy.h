#pragma once
// The sprinkler catalogue browser: the catalogue as a filtered grid whose models the user
// adds, copies, edits and deletes (the catalogue is saved after every change), also used as
// a picker by the sprinkler dialog; and the dialog of one catalogue record.
#include <QLocale>
#include <optional>
#include <vector>

#include "core/ui/VzorForm.h"
#include "survey/ZavlahyDb.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTimer;

class TDbfZavlahyForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TDbfZavlahyForm(QWidget *parent = nullptr);

    // The text of a data cell of the grid for a record, numbers in the locale's form.
    static QString TextBunky(const tZavlahyDbPostrikovac &z, int sloupec, const QLocale &l = QLocale());
    // Shows the browser as a picker; OK gives a copy of the chosen record.
    static std::optional<tZavlahyDbPostrikovac> VyberPostrikovac(QWidget *parent);

    // Shows the window modally in picker mode.
    int Vyber();
    void Obnov();
    void AktualizujAkce();
    void PridejPolozku(bool aKopie);
    void Upravit();
    void Odstranit();
    void ZrusitFiltr();
    // The record of the grid's current row, or nullptr.
    tZavlahyDbPostrikovac *AktualniZaznam() const;
    // The current row is also highlighted: chosen by the user, not only made current.
    bool VybranyRadek() const;
    // The record of the current row when that row is marked (the one copy, edit, delete and
    // picking act on), or nullptr.
    tZavlahyDbPostrikovac *OznacenyZaznam() const;
    void PresunNaZaznam(const tZavlahyDbPostrikovac *z);
    // Empties the filters, the search text first, until they show the record.
    void ZobrazVeFiltru(const tZavlahyDbPostrikovac *z);

    bool Vybira = false;
    std::vector<tZavlahyDbPostrikovac *> VybranePostrikovace;
    int vyb_PostrikovacIndex = -1;

    QComboBox *eVyrobce = nullptr;
    QLineEdit *eHledat = nullptr;
    QTableWidget *grPostrikovace = nullptr;
    QAction *aPridat = nullptr, *aPridatKopii = nullptr, *aUpravit = nullptr, *aOdstranit = nullptr,
            *aFiltrZrusit = nullptr, *aOk = nullptr;
    QPushButton *bOk = nullptr, *bZavrit = nullptr;
    QTimer *tmObnovit = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    // Up, Down, Page Up and Page Down in the search field step through the grid.
    bool eventFilter(QObject *o, QEvent *e) override;
    // Picks the current record in picker mode; closes the browser otherwise.
    void OKClick() override { Potvrdit(); }

private:
    void UlozKatalog();
    void Potvrdit();
    QString fPuvodniTitulek;
    bool fRozmerNastaven = false;
};

class TDbfZavlahyPostrikovacForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TDbfZavlahyPostrikovacForm(QWidget *parent = nullptr);
    void Nastav(tZavlahyDbPostrikovac *aPostrikovac);

    tZavlahyDbPostrikovac *Postrikovac = nullptr;
    QComboBox *eVyrobce = nullptr, *eZavit = nullptr;
    QLineEdit *eModel = nullptr, *ePrumerPotrubi = nullptr, *eTlakOd = nullptr, *eTlakDo = nullptr,
              *ePrutokOd = nullptr, *ePrutokDo = nullptr, *eVysuvOd = nullptr, *eVysuvDo = nullptr,
              *eCena = nullptr, *ePolomerOd = nullptr, *ePolomerDo = nullptr, *eUhelOd = nullptr,
              *eUhelDo = nullptr, *eSirka = nullptr, *eDelka = nullptr;
    QPlainTextEdit *ePopis = nullptr;
    QRadioButton *eTypKruh = nullptr, *eTypObdelnik = nullptr;
    QStackedWidget *StrankyTypu = nullptr;

protected:
    void OKClick() override;
};
