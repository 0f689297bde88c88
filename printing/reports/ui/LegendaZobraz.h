#pragma once
// The plant list windows: the list of a project with its outputs (TLegendaZobrazForm), the
// settings dialog of a plant list (TLegendaForm), the project's legend commands and the report
// preview.
#include <QDialog>
#include <QString>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTimer;
class tFotka;
class TfrFotografieRostlinyFrame;
class QTableWidget;
class QWidget;
class IFormularOkna;
class tLegenda;
class tProjekt;

// The main window's save dialog for the plant list ("SaveLegenda"): given the proposed file
// name and folder, true with the chosen path and filter entry (1 tab-separated, 2 fixed
// columns). The shell installs its own; without one a Qt file dialog asks.
using tDialogUlozeniLegendy = std::function<bool(const QString &nazev, const QString &slozka, QString &soubor, int &filtr)>;

namespace LegendaProjektu {
tDialogUlozeniLegendy NastavDialogUlozeni(tDialogUlozeniLegendy dialog);
// Builds the project's plant list and shows it modally (command 1038); what the window
// changes in the list's settings is one undo step in the window given.
void ZobrazLegendu(tProjekt *projekt, IFormularOkna *okno = nullptr);
// Saves the plant list as a text file in the system's 8-bit code page (command 1037).
void UlozLegendu_Txt(tProjekt *projekt);
// Builds the list and exports it as a workbook opened in the spreadsheet program.
void UlozLegendu_Xls(tProjekt *projekt);
} // namespace LegendaProjektu

// The settings dialog of a plant list.
class TLegendaForm : public QDialog {
public:
    explicit TLegendaForm(QWidget *parent = nullptr);
    void Nastav2(tLegenda *leg, bool novy);
    // Writes the controls back; a wrong photo height is the program's error.
    void OKClick();
    void UpravPovoleni();

    tLegenda *Leg = nullptr;
    QRadioButton *eRostliny[3]{};
    QCheckBox *eVykacene = nullptr;
    QRadioButton *eNazvoslovi[3]{};
    QCheckBox *ePopisy = nullptr, *eNazev = nullptr, *eTisknoutNove = nullptr, *eTisknoutStavajici = nullptr,
              *eTisknoutCelkem = nullptr, *eNazevProjektuBezCesty = nullptr, *ePotlacitNulove = nullptr;
    QCheckBox *eFotkyTisknout = nullptr, *eFotoVlastni = nullptr, *eFotoHtw = nullptr, *eFotoJehlicnany = nullptr;
    QCheckBox *eTyp[9]{};
    QRadioButton *eLimitVsechny = nullptr, *eLimitPocetFotek = nullptr, *eLimitPocetRadku = nullptr;
    QSpinBox *eMaxPocetFotek = nullptr, *eMaxPocetRadku = nullptr;
    QLineEdit *eFotkyVyskaMm = nullptr;
    QLabel *lFotkyVyskaMm = nullptr;
    QComboBox *ePismo = nullptr;
};

// The project's plant list with its outputs.
class TLegendaZobrazForm : public QDialog {
public:
    explicit TLegendaZobrazForm(QWidget *parent = nullptr);
    void Nastav(tProjekt *pr, tLegenda *leg, bool smiMenitNastaveni);
    // Row heights and count, then the actions' states.
    void PremerGrid();
    void UpravAkce();
    // A click in a cell: column 5 of a data row toggles the plant's photos.
    void KlikNaBunku(int radek, int sloupec);
    // Writes the plant list file for the outside plant-database program.
    void UlozZarezeDavi();
    QString TextBunky(int radek, int sloupec) const;
    // Hands the strip the photos of the current row's plant (none while the window or the
    // photo panel is hidden or no data row is current); the timer calls it once the
    // selection has come to rest.
    void ObnovitFotky();
    // A click on a photo: the photo is left out of the print, or printed again.
    void KlikNaFotku(tFotka *fotka);
    // The plant whose photos the strip was last asked for, -1 for none.
    int FotoRostlina() const { return fFotoRostlina; }

    tProjekt *Pr = nullptr;
    tLegenda *Leg = nullptr;
    QString DodPath;
    bool SmiMenitNastaveni = false;
    int VyskaTextuPx = 10, OkrajVBunceXPx = 2, OkrajVBunceYPx = 2;
    QTableWidget *Grid = nullptr;
    QCheckBox *eFoto = nullptr;
    QWidget *pFoto = nullptr;
    QSplitter *splFoto = nullptr;
    TfrFotografieRostlinyFrame *frFotky = nullptr;
    QTimer *tmObnovitFotkyDb = nullptr;
    QAction *aVlastnosti = nullptr, *aUlozit = nullptr, *aExcel = nullptr, *aKopirovat = nullptr,
            *aZarezeDavi = nullptr, *aTisk = nullptr, *aZavrit = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    int fFotoRostlina = -1;
};
