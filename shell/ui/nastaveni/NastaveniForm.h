#pragma once
// "Nastavení parametrů projektu": the drawing settings of one project (tVykres) on seven
// pages, with the defaults file for new projects, the factory values, the site's position
// on public web maps and its national grid coordinates, and the rounding rule frame.
#include <QImage>
#include <QUrl>
#include <functional>

#include "core/UNICisla.h"
#include "core/ui/VzorForm.h"
#include "project/Vykres.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QTabWidget;
class QTimer;
class tBarva;
class tProjekt;
class TfrKreslitVe3dVyberFrame;
class TfrMaterialUkazkaFrame;

// One rounding rule: the step ("Zaokrouhlit na násobky čísla:") and the direction ("Způsob:").
class TfrZaokrouhlovaniFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrZaokrouhlovaniFrame(QWidget *parent = nullptr);
    void Nastav(const UNI::tZaokrouhlovani &pravidlo);
    // The step as an expression; empty, 0 or less gives 1; one beyond the stored range is
    // refused with the range message.
    void Dej(UNI::tZaokrouhlovani &pravidlo) const;

    QComboBox *eNaNasobky, *eSmer;

private:
    // The rule shown: a step the user left as it was shown is given back unchanged, so a
    // stored step of 0 does not turn into 1 (and count as a change) on every OK.
    UNI::tZaokrouhlovani fPuvodni;
};

class TNastaveniForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TNastaveniForm(QWidget *parent = nullptr);
    ~TNastaveniForm() override;

    void Nastav(tProjekt *projekt, int zobrazit, tTypOkna typOkna);

    void NactiDo(const tVykres &v);   // every control from the settings
    void UlozDo(tVykres &v);          // every control into the settings; raises on a bad number
    void TovarniNastaveni();
    void UlozitVychozi();
    void NacistVychozi();
    void Dratene3D();
    void Standardni3D();
    void VlozitSouradnice();
    void MapaCz();
    void MapaGoogle();
    // Sets the colour row (0 plants, 1 other elements, 2 terrain) from profile 1..5.
    void NastavProfil(int radek, int profil);
    // Redraws the mapped samples of the pending rows.
    void PrekresliVzorky();
    void PrepocitejJtsk();

    // The colour sample: 18 x 12 pixels, every palette entry 16 to 231 once.
    static QImage VzorekBarev();
    // The sample as a colour row maps it: each channel into min..max, then grey or white.
    static QImage PrevedVzorek(const QImage &vzorek, tRezimBarev0 rezim, int min, int max);
    // Base addresses of the two map services with the site appended when both values are set.
    static QUrl AdresaMapyCz(double sirka, double delka);
    static QUrl AdresaMapyGoogle(double sirka, double delka);

    // How an address is opened: the user's browser; tests put a recorder here.
    static std::function<void(const QUrl &)> &OtevriAdresu();
    // The sky page's picture preview and picker come with the 3D scene; until then the
    // preview stays empty and the picker button is disabled.
    static std::function<QImage(int cislo, QSize velikost)> &NahledOblohy();
    static std::function<bool(QWidget *rodic, int &cislo)> &VyberOblohy();
    static constexpr int kPocetSnimkuOblohy = 30;

    bool AktualizovatPrvky = false;

    QTabWidget *pg;
    QWidget *pgObecne, *pgPudorys, *pg3D, *pgObloha, *pgPocitaniRostlin, *pgUkladani, *pgPoznamky;
    // Obecné
    QRadioButton *xRealna1, *xRealna0;
    QLineEdit *xStari, *xPomerna;
    QSpinBox *xAktDen;
    QComboBox *xAktMesic;
    QLineEdit *eGpsPoziceSirka, *eGpsPoziceDelka, *eNadmorskaVyskaNuly, *eSouradniceJtsk, *eKonvergenceJtsk;
    QPushButton *aMapaCz, *aMapaGoogle, *aVlozitSouradnice;
    // Půdorysné zobrazení
    QCheckBox *xNLQ_Pudorys, *xNLQ_Tahne, *xOdlisitChybne, *xDelkyPriNavrhu, *xPrubehTerenuTroj, *xPrubehTerenuVrst,
        *xPrubehTerenuBody, *xSilneCaryObr, *xSilneCaryPrn, *xSkupinyJednoduse, *xZobrazitSrafovani,
        *xZobrazitBezpecnostniZonu;
    QRadioButton *xVykacene[3];
    QLineEdit *xSilneCaryNepouzivatPod;
    // 3D
    QCheckBox *xNLQ_D3, *xDratene3D, *xZobrazitKvety, *xZobrazitPlody, *xVybarvitHranicePozemku, *xTeren3D,
        *xTexturyBarvou;
    tBarva *xBarvaObrysu3D;
    QLineEdit *xTloustkaObrysu3D;
    TfrKreslitVe3dVyberFrame *frKreslitSolitery, *frKreslitSkupiny;
    QComboBox *eBarvy[3];
    QSpinBox *eBarvyMin[3], *eBarvyMax[3];
    QLabel *xVzorekA[3], *xVzorekB[3];
    QPushButton *aProfil[3];
    QToolButton *imgProfil[3];
    QPushButton *aDratene3D, *aStandardni3D, *aOblohaAZeme;
    // Obloha a země
    QRadioButton *eOblohaTyp0, *eOblohaTyp1, *eZemeTyp0, *eZemeTyp1;
    tBarva *xOblohaBarva, *xPodkladLeto, *xPodkladZima;
    QComboBox *xOblohaNebe;
    QLabel *xOblohaNebePreview;
    QPushButton *aOblohaVyber;
    TfrMaterialUkazkaFrame *MatLeto, *MatZima;
    // Počítání rostlin
    QCheckBox *eZaokrouhlovaniZaokrouhlovat;
    QLineEdit *eZaokrouhlovaniHranice[3];
    TfrZaokrouhlovaniFrame *frZaokrouhlovaniHranice[3];
    // Ukládání, Poznámky
    QCheckBox *eVlastniTexturyUlozit, *ePoznamkyZobrazitPoOtevreni;
    QPlainTextEdit *ePoznamky;
    QPushButton *aTovarniNastaveni, *aUlozitVychozi, *aNacistVychozi;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    void VzorekZmenen(int radek);
    void NactiNahledOblohy();
    void VyberOblohu();
    QWidget *StrankaObecne();
    QWidget *StrankaPudorys();
    QWidget *Stranka3D();
    QWidget *StrankaObloha();
    QWidget *StrankaPocitani();

    tProjekt *pr = nullptr;
    int Zobrazit = 0;
    tTypOkna TypOkna = toPudorys;
    bool Programove = false;
    bool PripravitNahledOblohy = false;
    bool Obnovit[3] = {false, false, false};
    QImage fVzorek;
    std::unique_ptr<tMaterial> PomMatLeto, PomMatZima;
    QTimer *Timer;
};
