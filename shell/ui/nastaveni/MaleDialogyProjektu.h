#pragma once
// The project's small settings and information dialogs: ornamental values, protection
// zones, project information and the notes shown after opening. The editing ones work on a
// copy and put it into the project only on OK.
#include "core/ui/VzorForm.h"
#include "project/CaraBgra.h"
#include "project/Vykres.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class tProjekt;

class TSadHodnotyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TSadHodnotyForm(QWidget *parent = nullptr);
    // A grade 0 to 9 selects its row; anything else leaves the first.
    void Nastav(tProjekt *projekt, int pocatecniStupen);
    void Upravit();
    void TovarniNastaveni();

    tSadHodnotyObj PracovniHodnoty;
    QCheckBox *eZobrazit, *eZobrazitIProNezadanyStupen;
    QTableWidget *Grid;
    QPushButton *aUpravit, *aTovarniNastaveni;

    // The line style editor of one grade; the shell's line settings dialog, replaced in tests.
    using tUpravCaru = std::function<bool(tCaraBgra &)>;
    tUpravCaru UpravCaru;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    void Prekresli();
    tProjekt *pr = nullptr;
};

class TOchrannaPasmaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TOchrannaPasmaForm(QWidget *parent = nullptr);
    void Nastav(tOchrannaPasma *pasma);

    QLabel *lSit[tOchrannaPasma::kPocetTypu];
    QLineEdit *eSit[tOchrannaPasma::kPocetTypu];
    QCheckBox *eZobrazitOchrannaPasma;

protected:
    void OKClick() override;

private:
    tOchrannaPasma *OchrannaPasma = nullptr;
};

class TInfoOProjektuForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TInfoOProjektuForm(QWidget *parent = nullptr);
    void Nastav(tProjekt *projekt);

    // "6.27 (Win)", "6.27.3 (Win)", "2.64 (DOS)".
    static QString TextVerze(int verze, int podverze);

    QLabel *lNazevSouboru, *lCesta, *lPocetPrvku, *lPocetVrstev, *lPocetRozvrzeni, *lPocetTerenu, *lVerze;
};

class TPoznamkyKProjektuForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TPoznamkyKProjektuForm(QWidget *parent = nullptr);
    void Nastav(tProjekt *projekt);
    void Kopirovat();

    QPlainTextEdit *ePoznamky;
    QPushButton *aKopirovat;

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool fUkazano = false;
};
