#pragma once
// "Vlastnosti rostliny": edits one record of the plant databank with the user's note of the
// plant. On confirmation the record is written into Dreviny.dat at once; the caller's record
// is replaced only after that write succeeded, and a wrong number leaves everything unwritten.
// Also the small "new item" dialog that asks what kind of record to add.
#include <QImage>
#include <QString>
#include <memory>

#include "core/ui/VzorForm.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/ui/StrankyDatabanky.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class TfrVlastniFotkaFrame;
class tGlCanvas;
class tVdf2Kresba;
class tKreslenaPlocha;
class tPasMesicu;
class tDreviny;
class tVlastniUdajeORostlinach;

class TDreviny1Form : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    // Without a databank the program's one databank and notes are used.
    explicit TDreviny1Form(QWidget *parent = nullptr, tDreviny *db = nullptr,
                           tVlastniUdajeORostlinach *poznamky = nullptr);
    ~TDreviny1Form() override;

    // Prepares the form for a record: the index written on save (the record count appends),
    // the index it was copied from (-1 for none) and whether it is a new record.
    void Nastav(tDrevina *ad, int aPoradiVDatabance, int aPolozkaZkopirovanaZPoradi, bool aUpravujemeNovouRostlinu);
    // The record with the controls read into it; a wrong number raises with the focus on it.
    // A stored code no choice stands for (shown as the choice it falls under) stays as it is
    // unless ukladani: a record being saved takes every choice as the form shows it.
    void NactiDo(tDrevina &r, bool ukladani = false);
    // The record differs from the caller's (the note does not count).
    bool Zmeneno();
    // OK (0) and the two steps (-1, +1): saves when the record or the note changed.
    void Potvrd(int posun);
    void VratitZmeny();
    // The sub-editors on the working record: the adult or young crown outline, the growth
    // curve, the month colours and the bark colour.
    void UpravKorunu(bool dospela);
    void UpravRust();
    void UpravBarvyMesicu();
    void UpravKuru();
    // The crown shape (an older drawing) and the new raster drawing: picked, shown enlarged,
    // removed.
    void VybratTvar();
    void VelkyTvar();
    void VybratNovouKresbu();
    void OdstranitKresbu(bool nova);
    // The plant's own tree model file (only woody plants have one) and its removal after a
    // question.
    static QString SouborModelu(const tDrevina &r);
    // "3D model": saves the record's changes after a question, then opens the tree model
    // editor on the saved record.
    void Model3D();
    void OdstranitModel();
    // A perennial's own look in 3D (a drawing id): picked or removed.
    void VybratVzhled();
    void OdstranitVzhled();
    // A perennial's drawing as the look box of that tag shows it (1 foliage, 2 with buds, 3 with
    // flowers, 4 with fruit) in the record's foliage colour and first flower colour; a null
    // picture when the plant has no drawing.
    QImage NahledTrvalky(int tag, const QSize &velikost);
    // The working record the sub-editors see (also its ages, so tests can open them).
    const tDrevina &Pracovni() const { return w; }

    // -1 after "&Předchozí rostlina", +1 after "&Následující rostlina", else 0.
    int PosunVDatabance = 0;
    int PoradiVDatabance = 0;
    int PolozkaZkopirovanaZPoradi = -1;
    bool JeDrevina = true;

    QLineEdit *dLat, *dCes, *dAutor;
    QTabWidget *Stranky;
    QWidget *pgZakladni, *pgStanoviste, *pgVlastnosti, *pgPouziti, *pgTrvZakladni, *pgTrvStanoviste, *pgTrvVzhled,
        *pgPoznamky;
    // The page that was active when the form last closed on a woody plant and on a perennial;
    // the next record of that kind opens on it.
    QWidget *LastPageDr = nullptr, *LastPageTr = nullptr;
    QLabel *lVzhled;
    QPushButton *bVybratVzhled, *bOdstranitVzhled;
    // The perennial's drawing in its four compositions; a click picks another look.
    tKreslenaPlocha *pxTrvalka[4];
    QRadioButton *zJehlic, *zList, *zJina, *zStrom, *zKer, *zPop, *zSortiment[3];
    QCheckBox *zStalez;
    QLineEdit *zVyska, *zSirka, *zVek, *zPuvod, *zKveteOd, *zMalyDo;
    QComboBox *zRost, *zKvety, *zAtrList, *zAtrKvet, *zAtrPlod;
    QComboBox *eTrvTyp, *eTrvStalezel;
    QLineEdit *eTrvVyskaOd, *eTrvVyskaDo, *eTrvKsMOd, *eTrvKsMDo, *eTrvPuvod;
    QCheckBox *eKvety[12];
    // Perennial colours: foliage, five flower colours, combined or not, and the intensity.
    QPushButton *eTrvBarvaOlisteni, *eTrvBarva[5];
    QCheckBox *eTrvKombinovatBarvy;
    QSlider *eTrvKvetyIntenzita;
    tKreslenaPlocha *pxVse;
    // The flower swatch changed last (0 to 4), for the preview of single colours.
    int AktTrvBarva = 0;
    // Habitat: ranges where the filter has single values; zeros show as empty edits.
    QLineEdit *nNadmOd, *nNadmDo, *nTeplOd, *nTeplDo, *nMinTepl, *nSrazOd, *nSrazDo, *nPhOd, *nPhDo;
    QComboBox *nVegOd, *nVegDo;
    StrankyDatabanky::tVolbyNaroku Naroky;
    StrankyDatabanky::tStrankaVlastnosti Vlastnosti;
    StrankyDatabanky::tStrankaPouziti Pouziti;
    StrankyDatabanky::tStrankaOkruhu Okruhy;
    QPlainTextEdit *ePopis;
    TfrVlastniFotkaFrame *frVlastniFotka;
    QPushButton *bPredchozi, *bNasledujici, *bVratit, *b3DModel, *bOdstranitModel, *zKura;
    QAction *aPredchozi = nullptr, *aNasledujici = nullptr;
    tKreslenaPlocha *pxKoruna0, *pxKoruna1, *pxRust, *pxTvar, *imgNovaKresba;
    tPasMesicu *pxMesice, *pxList, *pxKvet, *pxPlod;

    // Storno, Escape and the title bar: asks before unsaved record changes are dropped.
    void reject() override;
    // Every closing lets go of the off-screen surfaces of the previews.
    void done(int r) override;

protected:
    void OKClick() override;

private:
    void Napln();
    // Height, width and age typed so far into the working record, as leaving their edits does.
    void PrevezmiRozmery();
    void PrevezmiRozmer(QLineEdit *e);
    void Prekresli();
    void NaplnBarvyTrvalky();
    void PovolPrikazy();
    // The working record with what the controls hold; on a wrong number the working record.
    tDrevina ProNahled();
    void Uloz(const tDrevina &r, const QString &popis);
    // The source's tree model (the user's first, else the supplied one) saved as the copy's own.
    static void KopirujModel(const tDrevina &zdroj, const tDrevina &cil);
    QString TextPoznamky() const;

    tDreviny *fDb;
    tVlastniUdajeORostlinach *fPoznamky;
    tDrevina *d = nullptr;
    tDrevina w{}, kopie{};
    QString KopiePopis;
    bool fUpravujemeNovouRostlinu = false;
    bool fNastaveno = false;
    bool fPrebiraRozmer = false;
    // Off-screen surfaces of the crown shape preview and of the perennial look previews, made
    // on first paint and freed at every close.
    std::unique_ptr<tGlCanvas> GlPlatnoDreviny, GlPlatnoTrvalky;
    QSize GlPlatnoDrevinyVelikost;
    QSize GlPlatnoTrvalkyVelikost;
    // The perennial drawing the four look previews show, read once for all of them and every
    // repaint while the form is open; dropped at every close and when the id changes.
    std::unique_ptr<tVdf2Kresba> fKresbaTrvalky;
    uint32_t fKresbaTrvalkyId = 0;
    bool fKresbaTrvalkyNactena = false;
};

// "Přidání položky do databanky rostlin": what a new record starts from, each choice one
// button that closes the dialog at once.
class TDrevinyVyberTypuPolozkyForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TDrevinyVyberTypuPolozkyForm(QWidget *parent = nullptr);
    // The scientific name of the plant a copy would be made of; empty when none is selected.
    void Nastav(const QString &aPuvodniPolozka);
    // Shows the dialog for the name: 0 a copy, 1 a new woody plant, 2 a new perennial; -1
    // when cancelled.
    int Vyber(const QString &aPuvodniPolozka);

    static inline const QString kKopieText = QStringLiteral("&Kopii označené položky");
    QString PuvodniPolozka;
    int Vysledek = -1;
    QLabel *lText;
    QPushButton *aKopie, *aNovaDrevina, *aNovaTrvalka;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Zvol(int vysledek);
};
