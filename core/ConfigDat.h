#pragma once
// The user's program settings, kept in "Config.dat". The file has no tag header: it starts
// with its own 16-bit version, and every later field is read only when that version has
// reached the field's threshold, so the files of every older release load.
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/Barva.h"
#include "core/SpolecneTypy.h"

class TStream;

// The colours of one colour scheme of the working area.
struct tConfigBarvy {
    TAlphaColor BarvaPlochyBgra = 0;       // working area
    TAlphaColor BarvaVybranychBgra = 0;    // selected elements
    TAlphaColor BarvaBoduBgra = 0;         // normal points of an edited element
    TAlphaColor BarvaBodu1Bgra = 0;        // points that can only be moved
    TAlphaColor BarvaAktBoduBgra = 0;      // the selected point
    TAlphaColor BarvaVodicichCarBgra = 0;  // guide lines

    // The factory colours: 0 the dark scheme, anything else the light one.
    void Nuluj(int schema);
    void Put(TStream &s) const;  // six Int32 values in field order
    void Get(TStream &s);
    friend bool operator==(const tConfigBarvy &, const tConfigBarvy &) = default;
};
using pConfigBarvy = tConfigBarvy *;
// Index 0: for a dark working area ("tmavá pracovní plocha"), 1: for a light one.
using tConfigSchemataBarev = std::array<tConfigBarvy, 2>;

class tConfig {
public:
    static constexpr uint16_t kVerze = 6270;

    tConfig() { Nuluj(); }

    // Every factory default (fields without one keep their value).
    void Nuluj();
    void Put(TStream &s) const;
    // Applies Nuluj, then reads the fields the stored version holds. Raises ExStream on a
    // stream that ends too early (the fields read so far keep their values).
    void Get(TStream &s);
    // Looks for the file in the configuration folder (switch -C), the user's folder, the
    // shared data folder and the program folder, and reads the first found. A file that
    // cannot be read leaves every setting at its default; the error is shown only when
    // asked for. Returns whether a file was read.
    bool NactiZeSouboru(const QString &fileName, bool zobrazitChyby);
    // Writes the file into the folder (created when missing) through a temporary file;
    // a failure is reported with a warning and the settings stay in memory.
    void UlozDoSouboru(const QString &slozka, const QString &fileName) const;
    // Where the settings are saved: the folder of switch -C when given, else the user's folder.
    static QString SlozkaProUlozeni();
    // Copies every stored setting; StdCenik keeps this object's value.
    void Assign(const tConfig &source);

    // Sets the scheme of plan, print-layout and terrain windows; other kinds change nothing.
    void NastavBarevneSchema(tTypOkna typ, bool svetle, bool &zmeneno);
    tConfigBarvy &DejBarevneSchemaOdkaz(tTypOkna typ);
    tConfigBarvy DejBarevneSchema(tTypOkna typ) const;
    int32_t NoveKresbyVelikostPx() const;

    float SrafyVybranychPrvkuKryti() const { return fSrafyVybranychPrvkuKryti; }
    void SetSrafyVybranychPrvkuKryti(float v);
    bool SrafyVybranychPrvkuZobrazit() const { return fSrafyVybranychPrvkuZobrazit; }

private:
    float fSrafyVybranychPrvkuKryti = 0;
    bool fSrafyVybranychPrvkuZobrazit = false;
    int SchemaProTyp(tTypOkna typ) const;
    // The stored fields in file order, in one list for both directions (Put and Get).
    template <class tSelf, class tIo> static void Prenes(tSelf &c, tIo &io, uint16_t V);

public:
    uint16_t VerzeKonfigurace = 0;
    int32_t SirkaMonitoru = 0;
    int32_t BarevneSchemaPudorys = 0;
    int32_t BarevneSchemaRozvrzeni = 0;
    int32_t BarevneSchemaTeren = 0;
    tConfigSchemataBarev BarevnaSchemata{};
    uint8_t DalsiOkna2D = 0;
    uint8_t DalsiOkna3D = 0;
    bool KoleckoMeritko = false;
    bool KoleckoStiskVzdyPosouva = false;
    int8_t LevePudorys = 0;
    int8_t Leve3D = 0;
    bool Vyhlazovani2D = false;
    float NejmensiTloustkaCaryPx = 0;
    bool PudorysOtaceniKot = false;
    bool OrtoZohlednitOtoceniRastru = false;
    QString Slozka_Projekty;
    QString Slozka_AutoSave;
    QString Slozka_Textury;
    QString Slozka_Data;
    QString Projekty_SlozkaFotografieKPrvku;
    int32_t AutoSave = 0;
    int32_t TazeniLimit = 0;
    double ZakladniVelikostSymboluPx = 0;
    double VzdalenostProVyberBoduPx = 0;
    double VzdalenostProVyberPrvkuPx = 0;
    bool Oprava_Via = false;
    int32_t TiskWmsRozliseni = 0;
    int32_t TiskRozliseni = 0;
    bool TiskRozliseniZmensovat = false;
    int32_t PdfRozliseni = 0;
    uint8_t DesMistaSouradnic = 0;
    bool AutoSaveCfg = false;
    bool BublinkovaNapoveda = false;
    bool SkryvatMys3D = false;
    bool OpenGL_Bitmap = false;
    bool OpenGL_SmiPBuffer = false;
    bool OpenGL_ScreenSw = false;
    bool OpenGL_ScreenSingleBuf = false;
    bool OpenGL_WrongPixelTransferSw = false;
    bool OpenGL_WrongPixelTransferHw = false;
    uint8_t OpenGL_Velikost3D = 0;
    bool Propojeni_Jehlicnany = false;
    bool Propojeni_Acer = false;
    bool Propojeni_Arborius = false;
    bool Propojeni_FotkyHtw = false;
    bool Old_LzeVypnoutOpenGL = false;
    bool ZapnoutNahledPohledu = false;
    uint8_t TexturyMaxSize = 0;
    uint8_t NoveKresbySize = 0;
    uint8_t OpenGL_HwPripravaNpotMipmap = 0;
    int16_t StdCenik = 0;  // not stored
    int16_t TexturyCacheSize = 0;
    int16_t JazykSestavy = 0;
    bool OpenGL_Mipmap = false;
    int32_t OpenGL_TextureCacheCount = 0;
    int32_t SnimkyMistoModeluOdVelikosti = 0;
    int32_t StinovaneMistoModeluOdVelikosti = 0;
    QString PismoText;
    QString PismoMeritko;
    QString PismoPopisovePole;
    QString PismoPrurezTerenem;
    int16_t DXF_VelikostBodu = 0;
    bool DatabankaStdSFotkami = false;
    bool DatabankaStdSPoznamkami = false;
    bool ZalozkyProPrepinaniOken = false;
    int32_t VodiciCaryMaxKruznic = 0;
    int32_t VodiciCaryMaxVodorovnychPrimek = 0;
    int32_t VodiciCaryMaxSvislychPrimek = 0;
    int32_t VodiciCaryMaxSikmychPrimek = 0;
    int32_t VodiciCaryVzdalenostPrichyceniPx = 0;
    QString HttpProxyServer;
    QString HttpProxyPort;
    QString HttpProxyUser;
    QString HttpProxyPassword;  // never written to a log or a message
    int32_t HttpCacheVelikostMB = 0;
    int32_t HttpCacheMaxStariDni = 0;
    int32_t HttpCacheIntervalUkliduHodiny = 0;
    bool HttpCacheUklidPriPraciNaBaterii = false;
    QDateTime ProgramSpusten;  // not stored
    // The user's number: stamped into the plant records the user enters or changes, and the
    // seed of generated trees. Not stored in Config.dat.
    uint16_t usernr = 0;
};

namespace ConfigDat {
// The process-wide settings.
tConfig &Config();
// Copies new settings into the global object (the settings dialog on OK); references to
// the global settings stay valid.
void NahradConfig(std::unique_ptr<tConfig> novy);
// The default font of texts: "Arial" when installed, else its metric twin, else the first font.
QString VychoziPismo();
} // namespace ConfigDat
