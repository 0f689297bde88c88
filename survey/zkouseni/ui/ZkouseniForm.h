#pragma once
// The plant-name quiz window: in learning mode plant after plant with its photos and names, in
// testing mode the photos with a column of names to choose from, a countdown and the score.
#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

#include "survey/ZkouseniRostlin.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class TfrFotografieRostlinyFrame;
class tFotka;
class tTrackBar;

class TZkouseniForm : public QDialog {
    Q_OBJECT
public:
    // Without a databank the program's databank and photo albums are used; without a generator
    // the program's own.
    explicit TZkouseniForm(QWidget *aOwner = nullptr, std::shared_ptr<const IRostlinyZkouseni> aRostliny = {},
                           std::function<int(int)> aNahodne = {});
    ~TZkouseniForm() override;

    // Opens the window in testing (true) or learning mode.
    void Nastav(bool aZkouseni);
    // Opens the quiz modally, as the main window's command does.
    static void Ukaz(QWidget *aOwner, bool aZkouseni);

    int Faze() const { return fFaze; }
    int AktPolozka() const { return fAktPolozka; }
    const tZkouseniRostlin &Zkouseni() const { return *fZkouseni; }
    // The settings as the controls hold them.
    tNastaveniZkouseni NastaveniZOvladacu() const;
    void NastavKonecZkouseni(const QDateTime &aKonec) { fKonecZkouseni = aKonec; }
    // One tick of the countdown (every 100 ms while testing).
    void Odpocet();
    // Ends the test and shows the score.
    void Vyhodnot();
    double Meritko() const { return fMeritko; }
    // The scale is multiplied by this for a wheel turn of aDelta (eighths of a degree).
    static double FaktorKolecka(int aDelta);
    // Where the window goes when a run starts. On the main window's monitor (aStejnyMonitor)
    // a window not at least as wide and as high as the main window gets each smaller
    // dimension enlarged to the main window's less 50 px and is centred on the main window;
    // on another monitor it fills that monitor's work area aPracovniPlocha.
    static QRect ZvetsenaPlocha(const QRect &aOkno, const QRect &aHlavni, bool aStejnyMonitor,
                                const QRect &aPracovniPlocha);

    // Settings page.
    QTabWidget *pcStranky;
    QRadioButton *eVyuka, *eZkouseni;
    QCheckBox *eTypy[9];
    QCheckBox *eAlbumHtw, *eAlbumJehlicnany;
    QRadioButton *eVsechnyFotky, *eOmezenyPocet;
    QSpinBox *ePocetFotek;
    QCheckBox *eZmensene;
    QCheckBox *eListnate, *eJehlicnate, *eTrvalky, *eTravy, *eCibuloviny, *eKapradiny, *eVodni, *eJine;
    QGroupBox *gZkouseni;
    QSpinBox *ePocetRostlin, *eMinuty, *ePocetVariant;
    QCheckBox *eHnedVyhodnotit, *eNarodniNazvy, *eRucneTaxony;
    tTrackBar *eObtiznost;
    QLabel *lObtiznost;
    QStringList VybraneTaxony;
    // Quiz page.
    TfrFotografieRostlinyFrame *frFotky;
    QScrollArea *sbFotka;
    QLabel *imgFotka, *lZoom, *lPozice, *lVedecky, *lNarodni, *lZbyvajiciCas;
    QWidget *pNazvy, *pOdpovedi, *pPosledni, *pVysledky;
    QLabel *lPosledni, *lUspesnost, *lVysledekObtiznost, *lVysledekPocet, *lVysledekMinuty, *lOtazka, *lOdpoved;
    // The right or wrong symbol beside an evaluated answer.
    QLabel *lPosledniZnak, *lOdpovedZnak;
    std::vector<QRadioButton *> fOdpovediRadio;
    std::vector<QLabel *> fOdpovediLabel;
    QAction *aStart, *aStorno, *aDalsi, *aPredchozi, *aKonec, *aZvetsit, *aZmensit, *aCely, *a100, *aZadatTaxony;
    QAction *aDalsiFotka, *aPredchoziFotka, *aVlevo, *aVpravo, *aNahoru, *aDolu;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void reject() override;

private:
    void Start();
    bool SmiZavrit();
    void AktualizujOvladace();
    // The zoom and pan commands, each enabled only while it would change the photo shown.
    void AktualizujLupu();
    // The scale that shows the whole photo in the view, never enlarged.
    double MeritkoCele() const;
    static constexpr double kMeritkoMin = 0.05, kMeritkoMax = 2.0;
    void UkazRostlinu();
    void UkazFotku(const QString &aSoubor);
    void Posun(int aKrok);
    void Odpovezeno(int aRadek);
    void NastavMeritko(double aMeritko);
    void Prizpusob();
    // Enlarges the window to the main window it was opened from (ZvetsenaPlocha).
    void Zvetsi();
    QString NazevRostliny(int aIndex, bool aNarodni) const;
    bool Spravne(int aPolozka) const;

    std::shared_ptr<const IRostlinyZkouseni> fRostliny;
    std::unique_ptr<tZkouseniRostlin> fZkouseni;
    int fFaze = 0;
    int fAktPolozka = 0;
    bool fProgramove = false;
    bool fAktJizOdpovezena = false;
    int fPosledniVyhodnoceny = -1;
    QDateTime fKonecZkouseni;
    QTimer *fOdpocet, *fZpozdeni;
    QImage fFotka;
    double fMeritko = 1;
    bool fPrizpusobeno = false;  // the photo is fitted to the view and follows its size
    std::vector<tFotka *> fFotkyStripu;
    // The photo shown (from the strip or the first of the plant), where Ctrl+Right and Ctrl+Left
    // go on from.
    tFotka *fAktualniFotka = nullptr;
    bool fTahne = false;
    bool fSledujeMonitor = false;
    QPoint fTahneOd;
};
