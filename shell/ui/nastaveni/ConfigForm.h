#pragma once
// "Nastavení programu": the program-wide settings on twelve pages, and the colour scheme
// frame used twice on the colours page. The dialog never edits the global settings in
// place: OK builds new settings from a copy and the controls, assigns them into the one
// global object, applies them and saves them; Storno leaves everything as it was.
#include <functional>
#include <vector>

#include "core/ConfigDat.h"
#include "core/ui/VzorForm.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class tBarva;
class tTrackBar;
class tUdrzba;
class IFormularOkna;
class TfrKrytiFrame;

class TfrBarevneSchemaFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrBarevneSchemaFrame(QWidget *parent = nullptr);
    void Nastav(const tConfigBarvy &schema);
    void Ziskej(tConfigBarvy &schema) const;
    void NastavVychoziSchema(bool svetle) { fVychoziSchemaSvetle = svetle ? 1 : 0; }
    // "Obnovit výchozí hodnoty": the factory colours into the buttons only.
    void TovarniNastaveni();

    tBarva *eBarvaPlochy, *eBarvaVybranych, *eBarvaBodu, *eBarvaBodu1, *eBarvaAktBodu, *eBarvaVodicichCar;
    QPushButton *aTovarniNastaveni;

private:
    uint8_t fVychoziSchemaSvetle = 0;
};

class TConfigForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TConfigForm(QWidget *parent = nullptr);

    // What OK applies the settings to: the main window's plan windows in list order, the
    // active one (it hears 1097) and the cache maintenance.
    std::vector<IFormularOkna *> Okna;
    IFormularOkna *AktivniOkno = nullptr;
    tUdrzba *Udrzba = nullptr;

    // Writes the controls into the settings, page by page; raises on a bad number.
    void UlozDo(tConfig &c);
    // What the application itself takes from the settings: tooltips on or off and the HTTP
    // proxy. Run at start-up and after OK.
    static void PouzijNaAplikaci(const tConfig &c);

    QTabWidget *PageControl;
    QWidget *pgZobrazeni, *pgBarvy, *pgPisma, *pgUpravy, *pgVodiciCary, *pgRuzne, *pgSoubory, *pgPropojeni, *pgOpenGl,
        *pg3D, *pgJazyky, *pgWeb;
    // Zobrazení
    QLineEdit *SirkaMonitoru;
    QRadioButton *d2[3], *d3[2];
    TfrKrytiFrame *frSrafyVybranychPrvkuKryti;
    QCheckBox *eVyhlazovani2D;
    QLineEdit *eNejmensiTloustkaCaryPx;
    QSpinBox *eDXF_VelikostBodu;
    // Barvy
    TfrBarevneSchemaFrame *frBarevneSchema0, *frBarevneSchema1;
    QComboBox *eBarevneSchemaPudorys, *eBarevneSchemaRozvrzeni, *eBarevneSchemaTeren;
    // Písma
    QFontComboBox *ePismoText, *ePismoMeritko, *ePismoPopisovePole, *ePismoPrurezTerenem;
    // Úpravy
    QSpinBox *eTazeniLimit;
    QLineEdit *eVzdalenostProVyberPrvkuPx, *eVzdalenostProVyberBoduPx, *eZakladniVelikostSymboluPx;
    tTrackBar *tbVyberPrvku, *tbVyberBodu, *tbVelikostSymbolu;
    QCheckBox *eKoleckoMeritko, *eKoleckoStiskVzdyPosouva, *eOrtoZohlednitOtoceniRastru, *ePudorysOtaceniKot;
    QRadioButton *eLevePudorys[4], *eLeve3D[3];
    // Vodicí čáry
    QSpinBox *eVodiciCaryMaxKruznic, *eVodiciCaryMaxVodorovnychPrimek, *eVodiciCaryMaxSvislychPrimek,
        *eVodiciCaryMaxSikmychPrimek, *eVodiciCaryVzdalenostPrichyceniPx;
    // Různé
    QSpinBox *eDesMistaSouradnic, *eAutoSaveDelay;
    QCheckBox *eAutoSave, *eAutoSaveCfg, *eBublinkovaNapoveda, *eZapnoutNahledPohledu, *eDatabankaStdSFotkami,
        *eDatabankaStdSPoznamkami, *eTiskRozliseniZmensovat, *eZalozkyProPrepinaniOken;
    QComboBox *eStdCenik, *eTiskRozliseni, *ePdfRozliseni, *eTiskWmsRozliseni;
    // Umístění souborů
    QLineEdit *eSlozka_Projekty, *eSlozka_AutoSave, *eSlozka_Textury, *eSlozka_Data, *eProjekty_SlozkaFotografieKPrvku;
    QLabel *eSlozkaAkt[4], *imgSlozkaZamek[4];
    // Propojení
    QCheckBox *ePovolitJehlicnany, *ePovolitAcer, *ePovolitArborius, *ePropojeni_FotkyHtw;
    // OpenGL
    QCheckBox *eOpenGL_Bitmap, *eOpenGL_SmiPBuffer, *eOpenGL_ScreenSw, *eOpenGL_ScreenSingleBuf,
        *eOpenGL_WrongPixelTransferSw, *eOpenGL_WrongPixelTransferHw, *eOpenGL_Mipmap;
    QComboBox *eTexturyMaxSize, *eOpenGL_Velikost3D, *eNoveKresbySize, *eOpenGL_HwPripravaNpotMipmap;
    QSpinBox *eTexturyCacheSize, *eOpenGL_TexturyCacheCount;
    // 3D
    QCheckBox *eSkryvatMys3D;
    QSpinBox *eSnimkyMistoModeluOdVelikosti, *eStinovaneMistoModeluOdVelikosti;
    // Jazyky
    QRadioButton *eJazykDatabanka[2], *eJazykSestavy[2];
    // Web
    QLineEdit *eHttpProxyServer, *eHttpProxyPort, *eHttpProxyUser, *eHttpProxyPassword;
    QLineEdit *eHttpCacheVelikostMB, *eHttpCacheMaxStariDni, *eHttpCacheIntervalUkliduHodiny;
    QCheckBox *eHttpCacheUklidPriPraciNaBaterii;
    QPushButton *aHttpUklid;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    void Napln(const tConfig &c);
    void AutoSaveClick();
    void SpojPosuvnik(QLineEdit *e, tTrackBar *t);
    QWidget *StrankaZobrazeni();
    QWidget *StrankaBarvy();
    QWidget *StrankaPisma();
    QWidget *StrankaUpravy();
    QWidget *StrankaVodiciCary();
    QWidget *StrankaRuzne();
    QWidget *StrankaSoubory();
    QWidget *StrankaPropojeni();
    QWidget *StrankaOpenGl();
    QWidget *Stranka3D();
    QWidget *StrankaJazyky();
    QWidget *StrankaWeb();

    bool Programove = false;
    // The cover shown, in whole percent: OK keeps the stored cover unless the user changed it.
    int fKrytiNaplnene = -1;
    uint8_t OldTexturyMaxSize = 0, OldNoveKresbySize = 0;
    int16_t OldTexturyCacheSize = 0;
};
