#include "core/ConfigDat.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>

#include "core/HtwIniUtil.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"

namespace {
template <typename T> T Cti(TStream &s) { return ReadValueStrict<T>(s); }
bool CtiBool(TStream &s) { return ReadValueStrict<uint8_t>(s) != 0; }
void PisBool(TStream &s, bool b) { WriteValue<uint8_t>(s, b ? 1 : 0); }

std::unique_ptr<tConfig> &Globalni() {
    static std::unique_ptr<tConfig> c;
    return c;
}
} // namespace

void tConfigBarvy::Nuluj(int schema) {
    const auto &p = Barva::PaletaBgra;
    if (schema == 0) {
        BarvaPlochyBgra = p[0];
        BarvaVybranychBgra = p[12];
        BarvaBoduBgra = p[12];
        BarvaBodu1Bgra = p[9];
        BarvaAktBoduBgra = p[14];
    } else {
        BarvaPlochyBgra = p[15];
        BarvaVybranychBgra = p[202];
        BarvaBoduBgra = p[202];
        BarvaBodu1Bgra = p[9];
        BarvaAktBoduBgra = p[39];
    }
    BarvaVodicichCarBgra = p[75];
}

void tConfigBarvy::Put(TStream &s) const {
    for (TAlphaColor c : {BarvaPlochyBgra, BarvaVybranychBgra, BarvaBoduBgra, BarvaBodu1Bgra, BarvaAktBoduBgra,
                          BarvaVodicichCarBgra})
        WriteValue<int32_t>(s, int32_t(c));
}

void tConfigBarvy::Get(TStream &s) {
    for (TAlphaColor *c : {&BarvaPlochyBgra, &BarvaVybranychBgra, &BarvaBoduBgra, &BarvaBodu1Bgra, &BarvaAktBoduBgra,
                           &BarvaVodicichCarBgra})
        *c = TAlphaColor(Cti<int32_t>(s));
}

void tConfig::SetSrafyVybranychPrvkuKryti(float v) {
    if (!(v >= 0)) v = 0;  // NaN too
    if (v > 1) v = 1;
    fSrafyVybranychPrvkuKryti = v;
    fSrafyVybranychPrvkuZobrazit = v > 0;
}

void tConfig::Nuluj() {
    SetSrafyVybranychPrvkuKryti(0.3f);
    VerzeKonfigurace = kVerze;
    SirkaMonitoru = 370;
    BarevneSchemaPudorys = 0;
    BarevneSchemaRozvrzeni = 1;
    BarevneSchemaTeren = 0;
    BarevnaSchemata[0].Nuluj(0);
    BarevnaSchemata[1].Nuluj(1);
    DalsiOkna2D = 2;
    DalsiOkna3D = 1;
    KoleckoMeritko = true;
    LevePudorys = 0;
    Leve3D = 2;
    Vyhlazovani2D = true;
    NejmensiTloustkaCaryPx = 0.1f;
    PudorysOtaceniKot = true;
    OrtoZohlednitOtoceniRastru = true;
    const tHtwIni &ini = HtwIniUtil::HtwIni();
    Slozka_Projekty = ini.DirProjects.isEmpty() ? QStringLiteral("Projekty") : ini.DirProjects;
    Slozka_AutoSave = ini.DirAutoSave.isEmpty() ? QStringLiteral("Autosave") : ini.DirAutoSave;
    Slozka_Textury = QStringLiteral("Textury");
    Slozka_Data = QStringLiteral("Data");
    Projekty_SlozkaFotografieKPrvku = QStringLiteral("Fotografie");
    AutoSave = 5;
    TazeniLimit = 2;
    ZakladniVelikostSymboluPx = 5.0;
    VzdalenostProVyberBoduPx = 10.0;
    VzdalenostProVyberPrvkuPx = 50.0;
    TiskWmsRozliseni = 250;
    TiskRozliseni = 600;
    TiskRozliseniZmensovat = true;
    PdfRozliseni = 600;
    DesMistaSouradnic = 2;
    AutoSaveCfg = true;
    BublinkovaNapoveda = true;
    SkryvatMys3D = false;
    OpenGL_Bitmap = false;
    OpenGL_SmiPBuffer = true;
    OpenGL_WrongPixelTransferSw = true;
    Propojeni_Jehlicnany = false;
    Propojeni_Acer = false;
    Propojeni_Arborius = false;
    Propojeni_FotkyHtw = true;
    TexturyMaxSize = 4;
    NoveKresbySize = 2;
    OpenGL_HwPripravaNpotMipmap = 0;
    TexturyCacheSize = 200;
    OpenGL_Mipmap = true;
    OpenGL_TextureCacheCount = 50;
    SnimkyMistoModeluOdVelikosti = 384;
    StinovaneMistoModeluOdVelikosti = 16;
    const QString pismo = ConfigDat::VychoziPismo();
    PismoText = PismoMeritko = PismoPopisovePole = PismoPrurezTerenem = pismo;
    DXF_VelikostBodu = 1;
    DatabankaStdSFotkami = true;
    DatabankaStdSPoznamkami = false;
    ZalozkyProPrepinaniOken = true;
    VodiciCaryMaxKruznic = 2;
    VodiciCaryMaxVodorovnychPrimek = 1;
    VodiciCaryMaxSvislychPrimek = 1;
    VodiciCaryMaxSikmychPrimek = 2;
    VodiciCaryVzdalenostPrichyceniPx = 12;
    HttpProxyServer.clear();
    HttpProxyPort.clear();
    HttpProxyUser.clear();
    HttpProxyPassword.clear();
    HttpCacheVelikostMB = 2000;
    HttpCacheMaxStariDni = 500;
    HttpCacheIntervalUkliduHodiny = 30;
    HttpCacheUklidPriPraciNaBaterii = false;
    ProgramSpusten = QDateTime::currentDateTime();
}

void tConfig::Put(TStream &s) const {
    WriteValue<uint16_t>(s, kVerze);
    WriteValue<uint16_t>(s, 0);
    WriteValue(s, SirkaMonitoru);
    WriteValue(s, BarevneSchemaPudorys);
    WriteValue(s, BarevneSchemaRozvrzeni);
    WriteValue(s, BarevneSchemaTeren);
    BarevnaSchemata[0].Put(s);
    BarevnaSchemata[1].Put(s);
    WriteValue(s, DalsiOkna2D);
    WriteValue(s, DalsiOkna3D);
    WriteValue(s, fSrafyVybranychPrvkuKryti);
    PisBool(s, KoleckoMeritko);
    WriteValue(s, LevePudorys);
    WriteValue(s, Leve3D);
    PisBool(s, Vyhlazovani2D);
    WriteValue(s, NejmensiTloustkaCaryPx);
    PisBool(s, PudorysOtaceniKot);
    PisBool(s, OrtoZohlednitOtoceniRastru);
    UNI::ZapisString(s, Slozka_Projekty);
    UNI::ZapisString(s, Slozka_AutoSave);
    UNI::ZapisString(s, Slozka_Textury);
    UNI::ZapisString(s, Slozka_Data);
    UNI::ZapisString(s, Projekty_SlozkaFotografieKPrvku);
    WriteValue(s, AutoSave);
    WriteValue(s, TazeniLimit);
    WriteValue(s, ZakladniVelikostSymboluPx);
    WriteValue(s, VzdalenostProVyberBoduPx);
    WriteValue(s, VzdalenostProVyberPrvkuPx);
    PisBool(s, Oprava_Via);
    WriteValue(s, TiskWmsRozliseni);
    WriteValue(s, TiskRozliseni);
    PisBool(s, TiskRozliseniZmensovat);
    WriteValue(s, PdfRozliseni);
    WriteValue(s, DesMistaSouradnic);
    PisBool(s, AutoSaveCfg);
    PisBool(s, BublinkovaNapoveda);
    PisBool(s, SkryvatMys3D);
    PisBool(s, OpenGL_Bitmap);
    PisBool(s, Propojeni_Jehlicnany);
    PisBool(s, Propojeni_Acer);
    PisBool(s, Old_LzeVypnoutOpenGL);
    PisBool(s, ZapnoutNahledPohledu);
    PisBool(s, OpenGL_SmiPBuffer);
    PisBool(s, OpenGL_ScreenSw);
    PisBool(s, OpenGL_ScreenSingleBuf);
    PisBool(s, OpenGL_WrongPixelTransferHw);
    PisBool(s, OpenGL_WrongPixelTransferSw);
    WriteValue(s, TexturyMaxSize);
    WriteValue(s, NoveKresbySize);
    PisBool(s, Propojeni_Arborius);
    PisBool(s, Propojeni_FotkyHtw);
    WriteValue(s, TexturyCacheSize);
    WriteValue(s, JazykSestavy);
    PisBool(s, OpenGL_Mipmap);
    WriteValue(s, OpenGL_TextureCacheCount);
    WriteValue(s, OpenGL_HwPripravaNpotMipmap);
    UNI::ZapisString(s, PismoText);
    UNI::ZapisString(s, PismoMeritko);
    UNI::ZapisString(s, PismoPopisovePole);
    UNI::ZapisString(s, PismoPrurezTerenem);
    PisBool(s, KoleckoStiskVzdyPosouva);
    WriteValue(s, DXF_VelikostBodu);
    PisBool(s, DatabankaStdSFotkami);
    WriteValue(s, OpenGL_Velikost3D);
    PisBool(s, DatabankaStdSPoznamkami);
    PisBool(s, ZalozkyProPrepinaniOken);
    UNI::ZapisString(s, HttpProxyServer);
    UNI::ZapisString(s, HttpProxyPort);
    UNI::ZapisString(s, HttpProxyUser);
    UNI::ZapisString(s, HttpProxyPassword);
    WriteValue(s, HttpCacheVelikostMB);
    WriteValue(s, HttpCacheMaxStariDni);
    WriteValue(s, HttpCacheIntervalUkliduHodiny);
    PisBool(s, HttpCacheUklidPriPraciNaBaterii);
    WriteValue(s, SnimkyMistoModeluOdVelikosti);
    WriteValue(s, StinovaneMistoModeluOdVelikosti);
    WriteValue(s, VodiciCaryMaxKruznic);
    WriteValue(s, VodiciCaryMaxVodorovnychPrimek);
    WriteValue(s, VodiciCaryMaxSvislychPrimek);
    WriteValue(s, VodiciCaryMaxSikmychPrimek);
    WriteValue(s, VodiciCaryVzdalenostPrichyceniPx);
}

void tConfig::Get(TStream &s) {
    Nuluj();
    const uint16_t V = Cti<uint16_t>(s);
    VerzeKonfigurace = V;
    const bool ansi = V < 4900;
    auto str = [&](QString &t) { UNI::NactiString(s, ansi, t); };
    Cti<uint16_t>(s);  // reserved
    SirkaMonitoru = Cti<int32_t>(s);
    if (V >= 6042) {
        BarevneSchemaPudorys = Cti<int32_t>(s);
        BarevneSchemaRozvrzeni = Cti<int32_t>(s);
        BarevneSchemaTeren = Cti<int32_t>(s);
    }
    // Files before the two schemes hold seven colours of one scheme; they are collected
    // here and go to the dark or the light scheme by the working area's colour at the end.
    tConfigBarvy stare;
    stare.Nuluj(0);
    const bool stareBarvy = V < 6041;
    auto staraBarva = [&]() -> TAlphaColor {
        return V >= 5094 ? TAlphaColor(Cti<int32_t>(s)) : UNI::NactiBarvuPalety(s);
    };
    if (!stareBarvy) {
        BarevnaSchemata[0].Get(s);
        BarevnaSchemata[1].Get(s);
    } else {
        TAlphaColor c[7];
        for (auto &x : c) x = staraBarva();
        stare.BarvaPlochyBgra = c[0];
        stare.BarvaVybranychBgra = c[1];
        stare.BarvaBoduBgra = c[3];
        stare.BarvaBodu1Bgra = c[4];
        stare.BarvaAktBoduBgra = c[6];
    }
    DalsiOkna2D = Cti<uint8_t>(s);
    DalsiOkna3D = Cti<uint8_t>(s);
    if (V >= 6045) SetSrafyVybranychPrvkuKryti(Cti<float>(s));
    else if (V < 6044) UNI::PreskocBajty(s, 2);
    if (V >= 312) {
        KoleckoMeritko = CtiBool(s);
        LevePudorys = Cti<int8_t>(s);
        Leve3D = Cti<int8_t>(s);
    }
    if (V >= 6091) Vyhlazovani2D = CtiBool(s);
    if (V >= 6093) NejmensiTloustkaCaryPx = Cti<float>(s);
    if (V >= 6052) PudorysOtaceniKot = CtiBool(s);
    if (V >= 459) OrtoZohlednitOtoceniRastru = CtiBool(s);
    if (V >= 236) {
        str(Slozka_Projekty);
        str(Slozka_AutoSave);
    }
    if (V >= 275) {
        str(Slozka_Textury);
        str(Slozka_Data);
    } else if (V >= 236) {
        Slozka_Textury.clear();
        Slozka_Data.clear();
    }
    if (V >= 6175) str(Projekty_SlozkaFotografieKPrvku);
    if (V >= 236) AutoSave = Cti<int32_t>(s);
    if (V >= 238) TazeniLimit = Cti<int32_t>(s);
    if (V >= 6055) {
        ZakladniVelikostSymboluPx = Cti<double>(s);
        VzdalenostProVyberBoduPx = Cti<double>(s);
    }
    if (V >= 6056) VzdalenostProVyberPrvkuPx = Cti<double>(s);
    if (V >= 257) Oprava_Via = CtiBool(s);
    if (V >= 461) TiskWmsRozliseni = std::clamp(Cti<int32_t>(s), 50, 800);
    if (V >= 6051) {
        TiskRozliseni = Cti<int32_t>(s);
        TiskRozliseniZmensovat = CtiBool(s);
        PdfRozliseni = Cti<int32_t>(s);
    }
    if (V >= 273) DesMistaSouradnic = Cti<uint8_t>(s);
    if (V >= 275) AutoSaveCfg = CtiBool(s);
    if (V >= 304) BublinkovaNapoveda = CtiBool(s);
    if (V >= 325) SkryvatMys3D = CtiBool(s);
    if (V >= 327) OpenGL_Bitmap = CtiBool(s);
    if (V >= 329) {
        Propojeni_Jehlicnany = CtiBool(s);
        Propojeni_Acer = CtiBool(s);
        Old_LzeVypnoutOpenGL = CtiBool(s);
    }
    // Some files of that release end just before this flag.
    if (V >= 330 && s.Remaining() >= 1) ZapnoutNahledPohledu = CtiBool(s);
    if (V >= 331) OpenGL_SmiPBuffer = CtiBool(s);
    if (V >= 332) {
        OpenGL_ScreenSw = CtiBool(s);
        OpenGL_ScreenSingleBuf = CtiBool(s);
        OpenGL_WrongPixelTransferHw = CtiBool(s);
        OpenGL_WrongPixelTransferSw = CtiBool(s);
    }
    if (V >= 336) {
        TexturyMaxSize = Cti<uint8_t>(s);
        if (TexturyMaxSize < 4 && V < 6106) TexturyMaxSize = 4;
    }
    if (V >= 4701) NoveKresbySize = Cti<uint8_t>(s);
    if (V >= 336) Propojeni_Arborius = CtiBool(s);
    if (V >= 361) Propojeni_FotkyHtw = CtiBool(s);
    if (V >= 337) {
        TexturyCacheSize = Cti<int16_t>(s);
        if (V <= 6140) TexturyCacheSize = 200;
    }
    if (V >= 350 && V < 6044) UNI::PreskocBajty(s, 1);
    if (V >= 352) {
        JazykSestavy = Cti<int16_t>(s);
        OpenGL_Mipmap = CtiBool(s);
        OpenGL_TextureCacheCount = Cti<int32_t>(s);
    }
    if (V >= 6121) OpenGL_HwPripravaNpotMipmap = Cti<uint8_t>(s);
    if (V >= 6110 && V <= 6140) {
        JazykSestavy = 0;
        OpenGL_Mipmap = true;
        OpenGL_TextureCacheCount = 50;
        OpenGL_HwPripravaNpotMipmap = 0;
    }
    if (V >= 357) {
        str(PismoText);
        str(PismoMeritko);
        str(PismoPopisovePole);
    }
    if (V >= 4671) str(PismoPrurezTerenem);
    if (V >= 358) {
        KoleckoStiskVzdyPosouva = CtiBool(s);
        DXF_VelikostBodu = Cti<int16_t>(s);
    }
    if (V >= 361) DatabankaStdSFotkami = CtiBool(s);
    if (V >= 363) OpenGL_Velikost3D = Cti<uint8_t>(s);
    if (V >= 404) DatabankaStdSPoznamkami = CtiBool(s);
    if (V >= 6212) ZalozkyProPrepinaniOken = CtiBool(s);
    if (V >= 451) {
        str(HttpProxyServer);
        str(HttpProxyPort);
        str(HttpProxyUser);
        str(HttpProxyPassword);
        HttpCacheVelikostMB = Cti<int32_t>(s);
        HttpCacheMaxStariDni = Cti<int32_t>(s);
        HttpCacheIntervalUkliduHodiny = Cti<int32_t>(s);
        HttpCacheUklidPriPraciNaBaterii = CtiBool(s);
    }
    if (V >= 454) {
        SnimkyMistoModeluOdVelikosti = Cti<int32_t>(s);
        StinovaneMistoModeluOdVelikosti = Cti<int32_t>(s);
    }
    if (V >= 462) {
        VodiciCaryMaxKruznic = Cti<int32_t>(s);
        VodiciCaryMaxVodorovnychPrimek = Cti<int32_t>(s);
        VodiciCaryMaxSvislychPrimek = Cti<int32_t>(s);
        VodiciCaryMaxSikmychPrimek = Cti<int32_t>(s);
        if (stareBarvy) stare.BarvaVodicichCarBgra = staraBarva();
        VodiciCaryVzdalenostPrichyceniPx = Cti<int32_t>(s);
    }
    if (stareBarvy) BarevnaSchemata[stare.BarvaPlochyBgra == 0xFFFFFFFFu ? 1 : 0] = stare;
}

bool tConfig::NactiZeSouboru(const QString &fileName, bool zobrazitChyby) {
    QString cesta;
    for (const QString &slozka : {SlozkaKonfigurace, SlozkaUzivatele, SlozkaSpolecnychDat, SlozkaProgramu}) {
        if (slozka.isEmpty()) continue;
        if (QFileInfo(slozka + fileName).isFile()) {
            cesta = slozka + fileName;
            break;
        }
    }
    if (cesta.isEmpty()) return false;
    try {
        TFileStream f(cesta, tFileMode::fmOpenRead);
        // A damaged file must not leave half of its values behind: read into a fresh object.
        tConfig novy;
        novy.StdCenik = StdCenik;
        novy.Get(f);
        *this = novy;
        return true;
    } catch (const ExHortana &e) {
        if (zobrazitChyby) UNI::ZobrazUpozorneni(e.Zprava());
    } catch (const std::exception &e) {
        if (zobrazitChyby) UNI::ZobrazUpozorneni(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void tConfig::UlozDoSouboru(const QString &slozka, const QString &fileName) const {
    const QString cesta = QDir(slozka).filePath(fileName);
    try {
        if (!QDir().mkpath(slozka))
            throw ExHortana(QStringLiteral("Nelze vytvořit složku \"%1\".").arg(slozka));
        TMemoryStream m;
        Put(m);
        QSaveFile f(cesta);
        if (!f.open(QIODevice::WriteOnly)) throw ExHortana(f.errorString());
        if (f.write(m.Data()) != m.Data().size() || !f.commit()) throw ExHortana(f.errorString());
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(QStringLiteral("Nepodařilo se uložit konfiguraci do souboru \"%1\" (%2), nastavení proto "
                                             "zůstane v platnosti jen do ukončení aplikace.")
                                  .arg(cesta, e.Zprava()));
    }
}

QString tConfig::SlozkaProUlozeni() { return SlozkaKonfigurace.isEmpty() ? SlozkaUzivatele : SlozkaKonfigurace; }

void tConfig::Assign(const tConfig &source) {
    TMemoryStream m;
    source.Put(m);
    m.SetPosition(0);
    Get(m);
}

int tConfig::SchemaProTyp(tTypOkna typ) const {
    int32_t n = BarevneSchemaPudorys;
    if (typ == toRozvrzeniTisku) n = BarevneSchemaRozvrzeni;
    else if (typ == toTeren) n = BarevneSchemaTeren;
    return std::clamp<int32_t>(n, 0, 1);
}

void tConfig::NastavBarevneSchema(tTypOkna typ, bool svetle, bool &zmeneno) {
    int32_t *pole = nullptr;
    switch (typ) {
    case toPudorys: pole = &BarevneSchemaPudorys; break;
    case toRozvrzeniTisku: pole = &BarevneSchemaRozvrzeni; break;
    case toTeren: pole = &BarevneSchemaTeren; break;
    default: zmeneno = false; return;
    }
    const int32_t nove = svetle ? 1 : 0;
    zmeneno = *pole != nove;
    *pole = nove;
}

tConfigBarvy &tConfig::DejBarevneSchemaOdkaz(tTypOkna typ) { return BarevnaSchemata[SchemaProTyp(typ)]; }
tConfigBarvy tConfig::DejBarevneSchema(tTypOkna typ) const { return BarevnaSchemata[SchemaProTyp(typ)]; }

int32_t tConfig::NoveKresbyVelikostPx() const { return NoveKresbySize > 3 ? 1024 : 256 << NoveKresbySize; }

namespace ConfigDat {
tConfig &Config() {
    auto &c = Globalni();
    if (!c) c = std::make_unique<tConfig>();
    return *c;
}

void NahradConfig(std::unique_ptr<tConfig> novy) {
    if (novy) Globalni() = std::move(novy);
}

QString VychoziPismo() {
    static QString pismo;
    if (!pismo.isEmpty()) return pismo;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return QStringLiteral("Arial");
    const QStringList rodiny = QFontDatabase::families();
    for (const char *p : {"Arial", "Liberation Sans"})
        if (rodiny.contains(QLatin1String(p), Qt::CaseInsensitive)) return pismo = QLatin1String(p);
    pismo = rodiny.isEmpty() ? QStringLiteral("Arial") : rodiny.front();
    return pismo;
}
} // namespace ConfigDat
