#pragma once
// "Uživatelské značky dřevin": the user symbol library as a grid of drawn symbols, to manage
// it or to pick a symbol for a plant, with the small dialogs of a symbol's kind and
// description and the editors of the three kinds.
#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>

#include "elements/landscape/UzivatelskeZnacky.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QSlider;
class tBarva;

// How the window runs its modal dialogs; a test installs its own to answer them.
using tSpustDialog = std::function<int(QDialog &)>;
tSpustDialog NastavSpousteniDialogu(tSpustDialog spust);
int SpustDialog(QDialog &d);

// Draws a symbol into a rectangle of a painter: the origin at its centre, pen and brush in the
// given colour, the generator seeded with the seed and put back afterwards.
void NakresliZnackuDoObdelniku(QPainter &p, const QRect &r, tZnacka &z, double koef, TColor barva,
                               const tSrafovaniVPudoryseObj *srafovani, uint32_t semeno);

class TZnackaVyberTypuForm : public QDialog {
    Q_OBJECT
public:
    explicit TZnackaVyberTypuForm(QWidget *parent = nullptr);
    tTypZnacky vyb_typ = zn_Normalni;
    QRadioButton *rbNormalni, *rbFraktalni, *rbObrazkova;
    void Potvrd();

protected:
    // A double click on a kind chooses it and closes, as OK does.
    bool eventFilter(QObject *o, QEvent *e) override;
};

class TZnackaPopisForm : public QDialog {
    Q_OBJECT
public:
    explicit TZnackaPopisForm(QWidget *parent = nullptr);
    void NASTAV(tZnacka *zn);
    void Potvrd();
    QLineEdit *eNazev;
    QCheckBox *eJehlicnany, *eListnace, *eStromy, *eKere, *ePopinavky, *eKotovatDovnitr, *eZobrazovatStred;

private:
    tZnacka *fZn = nullptr;
};

// The shared base of the three editors: asks before changes are thrown away.
class TZnackaEditor : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    virtual void Nastav(tZnacka *z) = 0;
    void reject() override;

protected:
    virtual bool Zmeneno() = 0;
    // OK becomes the one default button: Enter that no element or field takes confirms the
    // symbol, and no other button (Storno above all) turns default by having had the focus.
    void NastavVychoziTlacitko(QPushButton *ok);
    void keyPressEvent(QKeyEvent *e) override;
    bool SmiZavrit = false;
};

// How near to a handle, in the preview's pixels, the mouse grabs it: ten pixels of a screen of
// 96 dots per inch, more on a denser one.
int LimitTazeniPx(const QWidget *nahled);

// The preview of an editor: a widget that hands its painting and mouse to the editor.
class tNahledEditoru : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void(QPainter &)> Kresli;
    std::function<void(QMouseEvent *)> Stisk, Pohyb, Uvolneni;
    std::function<void(QWheelEvent *)> Kolecko;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
};

class TZnackaFraktForm : public TZnackaEditor {
    Q_OBJECT
public:
    explicit TZnackaFraktForm(QWidget *parent = nullptr);
    void Nastav(tZnacka *z) override;
    void JinaVarianta();
    void Navrhnout();
    void Potvrd();
    void PrevezmiOvladace();

    tFraktalniZnacka ZnackaPracovni;
    tFraktalniZnacka *ZnackaVysledek = nullptr;
    uint32_t AktRand = 0;
    QSlider *ePlochost, *eZtenceni, *eTloustka, *eVetve, *eUrovne, *eVidlice, *eVidlice2, *eRozvetveni, *eNahoda;
    QCheckBox *eOtaceni;
    tBarva *eBarvaZnacky, *eBarvaPozadi;
    QPushButton *bJinaVarianta, *bNavrhnout;
    tNahledEditoru *Nahled;

protected:
    bool Zmeneno() override;

private:
    void NastavOvladace();
    bool Programove = false;
};

class TZnackaObrazkovaForm : public TZnackaEditor {
    Q_OBJECT
public:
    explicit TZnackaObrazkovaForm(QWidget *parent = nullptr);
    void Nastav(tZnacka *z) override;
    // Imports the picture file as the symbol's picture; false when nothing changed.
    bool OtevritObrazek(const QString &soubor);
    void Potvrd();
    // The chosen circle from a handle dragged to (x, y) in editor units.
    void PosunUchop(int uchop, double x, double y);
    int Uchop(double x, double y) const;
    // The file dialog, replaceable by a test.
    static std::function<QString(QWidget *)> &VyberSouboru();

    tObrazkovaZnacka *ZnackaCil = nullptr;
    tObrazkovaZnacka ZnackaPracovni;
    double PracovniStredX = 0.5, PracovniStredY = 0.5, PracovniPolomer = 0.5;
    double AktKoef = 100;
    // Editor units of a preview position, and the pixel of the editor origin.
    tBod Jednotky(const QPointF &p) const;
    QPointF Stred() const;
    void ZmenZoom(bool vetsi);
    QSlider *Zoom;
    QScrollBar *eScrHor, *eScrVer;
    QLineEdit *eSouborSObrazkem;
    QCheckBox *ePovolitOtaceni;
    QPushButton *btnOtevritObrazek, *bOk;
    tBarva *eBarvaPozadi;
    tNahledEditoru *Nahled;

protected:
    bool Zmeneno() override;
    void wheelEvent(QWheelEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void AktualizujOk();
    int fVybranyBod = -1;
    QPoint fInit;
    bool fPohnul = false;
    tBod fChytil;
    int fPuvodniH = 0, fPuvodniV = 0;
};

// "Součást ručně kreslené značky": one element's line colour, hatching and hatching colour.
class TZnackaNormPrvekForm : public QDialog {
    Q_OBJECT
public:
    explicit TZnackaNormPrvekForm(QWidget *parent = nullptr);
    void Nastav(tElementObecny *cil);
    void Potvrd();

    QLabel *eElement;
    QRadioButton *eCaraBarva0, *eCaraBarva1, *eSrafovat0, *eSrafovat1, *eSrafovaniBarva0, *eSrafovaniBarva1;
    tBarva *eCaraBarva, *eSrafovaniBarva;

private:
    tElementObecny *fCil = nullptr;
    bool fProgramove = false;
};

class TZnackaNormForm : public TZnackaEditor {
    Q_OBJECT
public:
    explicit TZnackaNormForm(QWidget *parent = nullptr);
    void Nastav(tZnacka *z) override;
    void Potvrd();
    void UkonciEditaci();
    void OdstranitNeviditelne();
    void Vymazat();
    // Snaps a point in symbol units, leaving out a point of the active element.
    void Prichyt(double &x, double &y) const;
    // Symbol units of a widget position.
    tBod Jednotky(const QPointF &p) const;
    void AktualizujSeznam();
    // The style dialog for the element of the selected row; true when it ended with OK.
    bool NastavitCaruASrafovani();
    // Moves the element of list row `odkud` so that it stands at row `kam` of the list.
    void PresunRadek(int odkud, int kam);
    // A list row dropped at a position of the list's viewport: between rows near a row's
    // edge, onto a row's place in its middle, to the end below the last row.
    void Upustit(int odkud, const QPoint &misto);
    void Zvetsit();
    void Zmensit();

    tNormalniZnacka *ZnackaVysledek = nullptr;
    tElementy Elem;
    QByteArray PuvodniData;
    tElementObecny *AktElem = nullptr;
    int AktBod = 0;
    double AktKoef = 100;
    int PosunH = 0, PosunV = 0;
    QButtonGroup *eNovyElement;
    QCheckBox *eRastr, *eKeStredu, *ePrichytavatKPrvkum, *ePrichytavatKeStredu;
    QSlider *Zoom;
    tBarva *eBarvaZnacky, *eBarvaPozadi;
    QTreeWidget *eElementy;
    QScrollBar *eScrHor, *eScrVer;
    tNahledEditoru *Nahled;
    QPushButton *bOk;
    QAction *aVymazat, *aPotvrdit, *aZvetsit, *aZmensit, *aStred, *aNastavitCaruASrafovani;
    // The guide line from the dragged point to the centre.
    double CaraX = 0, CaraY = 0;
    bool CaraAkt = false;

protected:
    bool Zmeneno() override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void AktualizujAkce();
    void AktualizujKurzor(const QPointF &p);
    void NaplnRadek(QTreeWidgetItem *r, const tElementObecny *e) const;
    tBod fChytil;
    int fPuvodniH = 0, fPuvodniV = 0;
    void Stisk(QMouseEvent *e);
    void Pohyb(QMouseEvent *e);
    void Uvolneni(QMouseEvent *e);
    void Kresli(QPainter &p);
    double LimitTazeni() const {
        const double l = LimitTazeniPx(Nahled) / AktKoef;
        return l * l;
    }
    QPoint fInit;
    bool fPohnul = false;
};

class tMrizkaZnacek;

class TZnackyForm : public QDialog {
    Q_OBJECT
public:
    explicit TZnackyForm(QWidget *parent = nullptr, tZnacky *znacky = nullptr);
    ~TZnackyForm() override;
    // Picking mode with the plant's current symbol preselected (ids above 0 only).
    void Vyber(int16_t lastId);
    int16_t vyb_ID = 0;
    bool ProvedenaZmena = false;

    void Pridat(bool kopie);
    void Upravit();
    void Vlastnosti();
    void Odstranit();
    void Pouzit();
    int AktIndex() const;
    void NastavAktIndex(int i);
    int PocetRadku() const;
    int PocetSloupcu() const;
    void Rozvrhni();
    tZnacky &Znacky() const { return *fZnacky; }
    // Runs the kind's editor on a symbol; true on OK.
    bool UpravitPom(tZnacka *z);

    QPushButton *bPridat, *bUpravit, *bOdstranit, *bKopie, *bVlastnosti, *bPouzit, *bZavrit;
    QLabel *ePopis;
    tMrizkaZnacek *Grid;
    QScrollArea *fPosuvnik = nullptr;
    TZnackaNormForm *fNorm = nullptr;
    TZnackaFraktForm *fFrakt = nullptr;
    TZnackaObrazkovaForm *fObrazkova = nullptr;
    // Called when the window closes after a change (the plan windows redraw).
    static std::function<void()> &PoZmene();
    // The window comes back at the size it was left and on the symbol last current; this
    // forgets both (a new library, a test).
    static void ZapomenStav();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void AktualizujAkce();
    tZnacky *fZnacky;
    bool fVybira = false;
    int fChceID = 0;
};
