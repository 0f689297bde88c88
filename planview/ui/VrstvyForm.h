#pragma once
// The layer list: where a project's layers are defined and arranged (definitions mode),
// where one layer is chosen (choose mode) and where a print layout's or plan area's own
// set of visible layers is edited on a copy (layout-visibility mode). Beside it the layer
// properties dialog and the question what happens to the elements of a deleted layer.
#include <QAbstractTableModel>
#include <QPoint>
#include <vector>

#include "core/ui/VzorForm.h"
#include "planview/ui/OperaceVrstev.h"
#include "project/Vrstvy.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class tKrokNastaveni;
class tProjekt;
class IFormularOkna;
class TVrstvyForm;

class TVrstvaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVrstvaForm(QWidget *parent = nullptr);
    void Nastav(tVrstvaObj *vrstva);
    // The line settings dialog on the working copy (the by-layer choice is not offered).
    void UpravitCaru();

    tVrstvaObj *CilVrstva = nullptr;
    tVrstvaObj TmpVrstva;

    QLineEdit *eNazev;
    QCheckBox *Zobrazit, *Zamcena, *Uspana;
    QPushButton *aUpravitCaru;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;
};

class TVrstvyAkcePriMazaniForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVrstvyAkcePriMazaniForm(QWidget *parent = nullptr);
    void Nastav(const tProjekt *pr, int odstranuje);

    bool Nahradit = false;
    int32_t NahraditCim = -1;

    QLabel *eOdstranovana;
    QRadioButton *eOdstranit, *ePresunout;
    QComboBox *eVrstvy;

protected:
    void OKClick() override;
};

// The grid's rows: the sorted view of the form, one row per layer.
class tModelVrstev : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit tModelVrstev(TVrstvyForm *form) : QAbstractTableModel(nullptr), fForm(form) {}
    int rowCount(const QModelIndex &rodic = {}) const override;
    int columnCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation o, int role) const override;
    void Obnov() {
        beginResetModel();
        endResetModel();
    }

private:
    TVrstvyForm *fForm;
};

class TVrstvyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVrstvyForm(QWidget *parent = nullptr);
    ~TVrstvyForm() override;

    // Mode by the arguments: a visibility set gives the layout-visibility mode (edited on a
    // copy, written back only by OK), else choose mode or the definitions.
    void Nastav(tProjekt *aPr, IFormularOkna *aOkno, const QString &dodatekTitulku, tViditelnostVrstev *viditelnost,
                int16_t nastavitVrstvu, bool smiMenit, bool vybira);
    // Rebuilds the view and the counts, selects fNastavitVrstvu's row, updates labels and actions.
    void Obnov();
    // In the layout-visibility mode: whether an empty set stands for the project's own
    // visibility (a print layout's set does; a plan area's empty set shows nothing). The
    // dialog then shows the layers the project shows and says so.
    void NastavPrazdnaPodleProjektu(bool podleProjektu);
    // Whether the set is empty and so stands for the project's own visibility.
    bool ZobrazujePodleProjektu() const;

    // The entry of the current row, -1 without one.
    int AktualniRadek() const;
    void NastavRadek(int radek);
    const tRazeniVrstvaObj *Polozka(int radek) const;
    bool JeZobrazena(const tRazeniVrstvaObj &p) const;

    // The actions, callable from tests as the buttons call them.
    void PrepniZobrazeni(int radek);
    void PrepniZamceni(int radek);
    void PrepniUspani(int radek);
    void NastavBarvu(uint8_t index);
    void Pridat();
    void PridatKopii();
    void Upravit();
    void Odstranit();
    void NastavitPracovni();
    void ZadnaPracovni();
    void PosunVrstvu(int odkud, int kam);
    void SeraditAbecedne(bool sestupne);
    void SeraditUspaneNakonec();
    void ProVsechny(bool zobrazeni, bool hodnota);
    void PoradiPrvku(bool prvniNahore);
    void ZobrazeniPodleProjektu();
    void ZobrazeniPodleRozvrzeni();
    void NajitPredchozi();
    void NajitNasledujici();
    void ZmenaHledani(const QString &text);
    // Where the search text lies in the row's name (start, length); length 0 when nowhere.
    std::pair<int, int> ShodaHledani(int radek) const;
    // What the closing does: the hidden working layer given up, invisible elements deselected.
    void PriZavreni();

    tProjekt *pr = nullptr;
    IFormularOkna *Okno = nullptr;
    int16_t fNastavitVrstvu = -1;
    bool Vybira = false, SmiMenit = false, SmiMenitZobrazeni = false;
    tViditelnostVrstev *ViditelnostVrstev = nullptr;
    tViditelnostVrstev TempViditelnostVrstev;
    bool PrazdnaPodleProjektu = false;
    QLabel *lPodleProjektu = nullptr;
    QString DodatekTitulkuOkna;
    tVrstvySeznamSerazeny SeznamVrstev;
    bool SeznamVrstevBarevneOdliseni = false;
    QString HledanyNazevVrstvy;
    int16_t vyb_Vrstva = -1;
    bool vyb_Viditelna = false;
    bool MaPrekreslit = false;
    // Something changed the layers or the elements: the project is to be saved.
    bool Zmeneno = false;

    QTableView *Grid;
    tModelVrstev *fModel;
    QLineEdit *eHledanyNazevVrstvy;
    QLabel *Pracovni;
    QWidget *pPracovni;
    QPushButton *btnZavrit;
    QAction *aZobrazit, *aZamknout, *aUspat, *aPridat, *aPridatKopii, *aUpravit, *aOdstranit, *aNastavitPracovni,
        *aZadnaPracovni, *aPosunoutNahoru, *aPosunoutDolu, *aSeraditAbecedneAZ, *aSeraditAbecedneZA,
        *aSeraditUspaneNakonec, *aZobrazitVse, *aSkrytVse, *aZamknoutVse, *aOdemknoutVse, *aPoradiPrvkuPrvniDospod,
        *aPoradiPrvkuPrvniNavrch, *aZobrazeniPodleProjektu, *aZobrazeniPodleRozvrzeni, *aNajitPredchozi,
        *aNajitNasledujici;
    std::vector<QAction *> aBarvy;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;
    void done(int vysledek) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ObnovAkce();
    void Zmena();
    // A change of the layers made: it becomes an undo step of its own.
    void KrokZmeny();
    void Hledej(int od, int krok);
    QModelIndex fBunkaKliknuti;
    bool fBunkaKliknutiOpustena = false;
    int fTahOdRadku = -1;
    bool fTahne = false;
    QPoint fTahStart;
    bool fSkipDrag = false;
    bool fZavreno = false;
    std::unique_ptr<TVrstvaForm> fVrstva;
    // The layers as the last undo step left them.
    std::unique_ptr<tKrokNastaveni> fKrok;
    // The undo step the dialog's last change made (compared by address only).
    const void *fPosledniKrok = nullptr;
};

namespace VrstvyForm {
// The choose mode: vrstva in is the common layer of the selection (or -1); true with the
// layer chosen.
bool VyberVrstvu(tProjekt *projekt, int16_t &vrstva, IFormularOkna *okno = nullptr);
// The definitions mode for the window; true when anything changed (the project was marked).
bool DefiniceVrstev(tProjekt *projekt, IFormularOkna *okno);
// The layout-visibility mode on the set: true on OK with the set written.
bool ViditelnostVrstev(tProjekt *projekt, const QString &dodatek, tViditelnostVrstev &viditelnost,
                       bool prazdnaPodleProjektu);
} // namespace VrstvyForm
