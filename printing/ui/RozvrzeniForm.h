#pragma once
// The list of a project's print layouts: create, copy, edit, delete, reorder, sort, mark and
// highlight them, copy and paste them through the clipboard, and start printing, preview,
// picture export and PDF export of one layout or of the marked ones. In choose mode it only
// lets the user pick one layout.
#include <QSet>
#include <QSize>
#include <functional>
#include <vector>

#include "core/ui/VzorForm.h"
#include "printing/RozvrzeniSerazene.h"

class QAction;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolBar;
class QPushButton;
class tProjekt;
class tRozvrzeniTisku;

class TRozvrzeniForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TRozvrzeniForm(QWidget *parent = nullptr);

    void Nastav(tProjekt *aPr, bool aVybira);
    void AktualizujAkce();
    void Obnov();
    tRozvrzeniTisku *Aktualni() const;
    void Posun(int smer);
    void SeradAbecedne(bool sestupne);
    void PrepniOznaceni(tRozvrzeniTisku *r);
    void NastavZvyrazneni(int barva);
    void Vlozit();
    void Odstranit();
    void ExportOznacenych(bool viceSouboru);
    // The search text changed: the first layout whose name holds it becomes current.
    void HledejNazev(const QString &text);
    // Steps from the current row up (-1) or down (1) to the next name holding the search
    // text; at the end of the list, or without a match, the current row stays.
    void NajdiDalsi(int smer);
    // Where the search text starts in a cell's text (-1 when it is not there).
    int PoziceHledaneho(const QString &text) const;
    // Whether column 1 starts with the highlight swatch.
    bool MaZvyrazneni() const;
    // The whole sheet as a picture of the given size (empty: at 200 dpi) into the file (PNG or
    // JPEG by its extension).
    static bool ExportujObrazek(tRozvrzeniTisku *rt, tProjekt *pr, const QString &soubor, QSize velikost = {});
    // The sheet's size in pixels at 200 dpi, the size the picture export proposes.
    static QSize VelikostObrazku(const tRozvrzeniTisku &rt);
    // "width x height" in pixels, each 1 to 20000; empty when the text is not such a size.
    static QSize CtiVelikostObrazku(const QString &text);

    // What the list starts in other subsystems' windows; the program wires them (opening a
    // layout window and creating one belong to the plan window and the project's windows).
    static std::function<void(tProjekt *, tRozvrzeniTisku *)> OtevritOkno;
    static std::function<bool(tProjekt *, tRozvrzeniTisku *)> NoveOkno;
    // The file the picture export writes (parent, caption, proposed name; empty: cancelled);
    // unset, the system's save dialog asks. Tests put the user's answer here.
    static std::function<QString(QWidget *, const QString &, const QString &)> VyberSouboruObrazku;

    bool Vybira = false;
    tRozvrzeniTiskuSeznamSerazeny SeznamRozvrzeni2;
    QSet<const tRozvrzeniTisku *> OtevrenaRozvrzeni;
    int32_t vyb_Rozvrzeni = -1;
    QString HledanyNazevRozvrzeni;  // without diacritics; empty when no search is active
    QTableWidget *grRozvrzeni;
    QLineEdit *eHledanyNazevRozvrzeni;
    QMenu *pmRozvrzeni;
    QAction *aNove, *aKopie, *aUpravit, *aOdstranit, *aOtevrit, *aTisk, *aNahled, *aExportovatObrazek,
        *aExportovatPdf, *aExportovatOznaceneJednoPdf, *aExportovatOznaceneVicePdf, *aSchrankaKopirovat,
        *aSchrankaVlozit, *aPosunoutNahoru, *aPosunoutDolu, *aSeraditAbecedneAZ, *aSeraditAbecedneZA, *aNajitPredchozi, *aNajitNasledujici, *aOK, *aStorno,
        *aZavrit;
    std::vector<QAction *> aBarvy;
    // The three rows of command buttons.
    std::vector<QToolBar *> fListy;

protected:
    // The form sees keys before its controls: Enter, F4, Escape and Space act on the list.
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    bool Klavesa(QKeyEvent *e, bool zHledani);
    // Grows the form to show every row and whole columns, up to the work area less 20.
    void ZvetsiProObsah();
    // The columns' widths at 96 dpi scaled to the monitor's density, never narrower than
    // their headings.
    void NastavSirkySloupcu(double dpi);
    bool fSledujeDpi = false;
    tProjekt *pr = nullptr;
};
