#pragma once
#include <vector>
// "Databanka rostlin": the one window through which the plant databank is browsed, searched,
// filtered, edited and picked from. One instance keeps its switches, search text, naming and
// row between showings. The window never writes Dreviny.dat itself: the record editor does,
// and the list is re-sorted and re-filtered afterwards.
#include <QAbstractTableModel>
#include <QSet>
#include <QPixmap>
#include <functional>

#include "core/ui/VzorForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QTimer;
class QWidget;
class TDreviny1Form;
class TDrevinyVyberTypuPolozkyForm;
class TDrevinyFiltrForm;
class TfrFotografieRostlinyFrame;
class tDreviny;
class tFotka;
class tProjekt;
class tVlastniUdajeORostlinach;
struct tDrevina;

// The list of the databank's current key: one row per visible plant, one empty row for an
// empty list. Cells are read from the records on demand; the note and photo marks come from
// sets gathered once per rebuild, so painting a cell never scans the notes or the albums.
class tModelDatabanky : public QAbstractTableModel {
    Q_OBJECT
public:
    enum { kSloupcu = 7 };
    explicit tModelDatabanky(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    void Nastav(tDreviny *db, tVlastniUdajeORostlinach *poznamky);
    // Re-reads the row count after the list changed; with the flag also the note and photo
    // marks (at showing and after edits, not at every switch).
    void Obnov(bool znacky = false);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The plant index of a list row, -1 for the empty row of an empty list.
    int Rostlina(int radek) const;
    // The marks of the "Poznámky" column: 1 photos, 2 note, 4 new drawing, 8 perennial, 16 a
    // 3D tree model of the current version, 32 one of an older version.
    int Znacky(int radek) const;
    // The project whose own tree models count (none: the program's).
    void NastavProjekt(const void *projekt) { fProjekt = projekt; }

    // The key of a plant for notes and photos: the perennial group, author and number of
    // 15 bits each.
    static quint32 Klic(int skupina, int cislo, int zadal);
    // Gathers the keys of every plant that has a photo in the albums shown; unset, no plant
    // shows the photo mark.
    static std::function<void(QSet<quint32> &klice)> &SberFotek();

private:
    tDreviny *fDb = nullptr;
    tVlastniUdajeORostlinach *fPoznamky = nullptr;
    const void *fProjekt = nullptr;
    int fRadku = 1;
    QSet<quint32> fSPoznamkou, fSFotkami;
    // The plants of the rows at the last rebuild: a rebuild that finds the same rows and marks
    // only repaints, so the view keeps its layout, scroll position and current row.
    std::vector<int> fRostliny;
    bool fSestaven = false;
};

class TDbfDrevinyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    // Without a databank the program's one databank and notes are used.
    explicit TDbfDrevinyForm(QWidget *parent = nullptr, tDreviny *db = nullptr,
                             tVlastniUdajeORostlinach *poznamky = nullptr);
    ~TDbfDrevinyForm() override;

    // Picker mode: the chosen plant index, or -1 when the window is cancelled.
    int VyberRostlinu(tProjekt *aPr, int aVychozi, bool aSmiDreviny, bool aSmiTrvalky);
    // Browse mode: shows the window; nothing is returned.
    void Prochazej();

    void NastavGrid(bool znacky = false);
    // Selects the plant; when a filter hides it and the release is allowed, both filters
    // are switched off first.
    void NajdiTaxon(int r, bool smiVypnoutFiltr);
    // Plant index of the current row, -1 when it is no data row.
    int AktTaxon() const;
    // The current row R (1-based), 0 when there is none.
    int AktRadek() const;
    void NastavAktRadek(int r);

    // The commands, reachable from tests as the user reaches them.
    void Hledej();
    // Whether the search text names no plant of the list (the box red, the note shown).
    bool HledaniBezShody() const { return fBezShody; }
    void Upravit();
    void Pridat();
    void Informace();
    void NastavFiltr(bool dreviny);
    void PrepnutiZobrazeni();
    void ZmenaNazvoslovi();
    void PovolAkce();

    QLineEdit *eHledat;
    // Beside the search text when no name begins with it: the current row is then still the
    // one the search came to before, not a plant of that name.
    QLabel *lNenalezeno;
    QComboBox *eNazvoslovi;
    QCheckBox *eZobrDreviny, *eZobrTrvalky, *eFiltrovatDr, *eFiltrovatTr, *eFiltrVlastni, *eFiltrPuvodni;
    QCheckBox *ePoznamky, *eFoto;
    QPushButton *aFiltrDreviny, *aFiltrTrvalky, *aUpravit, *aPridat, *aObrazky;
    QTableView *DrGrid;
    QWidget *pPoznamky, *pFoto;
    // The list, the note and the photo strip, one above the other.
    QSplitter *splSeznam;
    QPlainTextEdit *ePoznamka;
    TfrFotografieRostlinyFrame *frFotky;
    QTimer *tmObnovitFotkyDb;
    // The record editor may have added or removed own photos of the current plant: its strip
    // is gathered again even though the row stays the same.
    bool fFotkyZnovu = false;
    bool fBezShody = false;
    void OznacShodu(bool bezShody);
    tModelDatabanky *Model;

    bool vyber = false;
    tProjekt *pr = nullptr;
    bool SmiDreviny = true, SmiTrvalky = true;
    int IhnedNajit = -1;
    bool Programove = false;
    TDreviny1Form *fDr = nullptr;
    TDrevinyVyberTypuPolozkyForm *fVyberTypu = nullptr;
    TDrevinyFiltrForm *FiltrForm = nullptr;

    // Opens the photo window of a plant, with a photo clicked in the strip shown at once;
    // unset, "O&brázky" stays disabled.
    static std::function<void(int rostlina, tFotka *vychozi)> &UkazObrazky();

    tDreviny *Db() const;

    // Closing leaves picker mode and frees the filter dialog.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void OKClick() override;

private:
    tDreviny *fDb;
    tVlastniUdajeORostlinach *fPoznamky;
    void PrepniFiltryDb();
    // The list built again after a switch or the record editor changed what it shows (a saved
    // record may belong elsewhere in the sort or no longer, or now, meet the filter); `rostlina`
    // becomes the current row when the list shows it, `znacky` gathers the photo and note marks
    // afresh (the editor may have changed them).
    void ObnovSeznam(int rostlina, bool znacky);
    // The note and the photo strip at the heights the user last gave them, the list the rest;
    // what the user gives them by the splitter is kept.
    void RozdelSeznam();
    void ZapamatujRozdeleni();
    void PovolFiltry();
    void UkazPoznamku();
    void DvojKlik();
    void PosunRadek(int o);
    int NajdiText(const QString &text);
};

namespace DatabankaRostlin {
// The program's one browser window, created on first use; freed by Zrus.
TDbfDrevinyForm *Okno();
void Zrus();
// "&Databanka rostlin...": the browser in browse mode.
void Prochazej(QWidget *rodic);
} // namespace DatabankaRostlin
