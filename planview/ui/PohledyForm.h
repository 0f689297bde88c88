#pragma once
// "Pohledy": the project's saved camera views in their list order. From here the user opens a
// view in a new 3D window, deletes it, reorders the list (by its buttons, by sorting or by
// dragging a row, each change one undo step), stores the calling 3D window's view as a new
// view or into a chosen one, and starts a new view element in a plan. A preview shows the
// selected view rendered as its window would show it.
#include <QDialog>
#include <QPoint>
#include <memory>
#include <vector>

#include "planview/ui/Prikazy.h"

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QTableWidget;
class QTimer;
class QToolButton;
class IFormularOkna;
class TZobrazeniForm;
class tParAxonometrie0Obj;
class tParPerspektiva0Obj;
class tPohled;
class tProjekt;

class TPohledyForm : public QDialog {
    Q_OBJECT
public:
    explicit TPohledyForm(QWidget *parent = nullptr);
    ~TPohledyForm() override;

    // The project's views sorted by their list position, then by id; aOkno is the window the
    // dialog serves (none: no new views can be started or stored).
    void Nastav(tProjekt *aProjekt, TZobrazeniForm *aOkno, bool aSmiPridat);
    // Called from an axonometric (1) or a perspective (2) window: its current view; a
    // perspective window also gives the side ratio (width / height) of its picture, which the
    // views it saves keep.
    void NastavAktAxon(const tParAxonometrie0Obj *aAxon);
    void NastavAktPersp(const tParPerspektiva0Obj *aPersp, double aPomerOkna);

    const std::vector<tPohled *> &SeznamPohledu() const { return fSeznam; }
    // The selected view, none when no view row is selected.
    tPohled *Vybrany() const;
    void VyberPohled(const tPohled *aPohled);
    // Renders the selected view into the preview when forced or when another view is selected.
    void AktualizujNahled(bool aVynutit);
    // Something in the project changed: the dialog ends with OK.
    bool Zmenil = false;
    // Escape and "Zavřít": OK when something changed, otherwise Cancel.
    void reject() override;
    // The calling 3D window that "Zobrazit" replaced with the view's own: it is closed once
    // the dialog, its child, is gone.
    TZobrazeniForm *OknoKZavreni() const { return fOknoKZavreni; }

    QTableWidget *Grid;
    QLabel *eNahled;
    QCheckBox *eNahledPovolen;
    // Shown only while a view is exported.
    QProgressBar *eExProgress;
    QToolButton *bNovyAktualni;
    QAction *aZobrazit, *aUpravit, *aOdstranit, *aExportovat, *aZavrit, *aZmenit, *aNovyPerspektiva, *aNovyAxonometrie,
        *aNovyAktualniPerspektiva, *aNovyAktualniAxonometrie, *aSeraditAbecedne, *aPosunoutNahoru, *aPosunoutDolu;

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void NaplnGrid();
    void AktualizujAkce();
    void SetridSeznam();
    void Precisluj();
    void Posun(int aSmer);
    // Moves the view of one row to another, the rows between shifting by one.
    void PresunPohled(int aOdkud, int aKam);
    void Zobrazit();
    void Odstranit();
    void Upravit();
    void Zmenit();
    void NovyAktualni(bool aPerspektiva);
    void NovyVPlanu(tKodPrikazu aKod);
    void ZmenaNahledu();
    // The window whose list holds the views, which their changes are steps of: the calling
    // window when it shows the plan's elements (a plan or a 3D window), else a window of the
    // project that does (a terrain window shows its terrain's points and edges).
    IFormularOkna *OknoPohledu() const;

    tProjekt *fProjekt = nullptr;
    TZobrazeniForm *fOkno = nullptr;
    TZobrazeniForm *fOknoKZavreni = nullptr;
    bool fSmiPridat = false;
    std::vector<tPohled *> fSeznam;
    std::unique_ptr<tParAxonometrie0Obj> fAktAxon;
    std::unique_ptr<tParPerspektiva0Obj> fAktPersp;
    double fAktPomerOkna = 0;
    int fExAkt = 0;  // 0 not a 3D window, 1 axonometric, 2 perspective
    const tPohled *fLastNahled = nullptr;
    bool fNahledObnovit = false;
    bool fProgramove = false;
    bool fMaDialogAxon = false, fMaDialogPersp = false;
    QString fOrgNahledHint;
    // A row dragged with the left button: the view pressed, where, and whether the pointer has
    // gone far enough for a drag.
    QWidget *fGridPlocha = nullptr;  // the grid's viewport, compared only
    const tPohled *fTazeny = nullptr;
    QPoint fTahStart;
    bool fTahne = false;
    QTimer *fTimer;
};

namespace PohledyForm {
// Opens a new 3D window of the view's kind showing the view.
void UkazPohled(tProjekt *p, tPohled *pohled);
// The id of the view selected when the dialog last closed on the project; 0 for none.
int32_t ZapamatovanyPohled(const tProjekt *aProjekt);
// The views dialog for the window's project (1096): a plan window may start new views, a
// terrain window not; a 3D window passes its view. OK repaints every window and marks the
// project changed.
void ZmenPohledy(const tPrikazOkna &k);
} // namespace PohledyForm
