/*
 * Keeps the program's settings and moves them between memory and a versioned binary stream.
 * Writing and reading run through one field list, Prenes, with a different helper for each
 * direction, so the two cannot drift apart in field order. Get resets the object by Nuluj first,
 * so a field absent from an older file keeps its default unless a conversion changes it. Loading
 * fills a separate object and copies it over on success, and saving goes through a memory buffer
 * and a file replacement. The rest of the program reaches the one global object through
 * ConfigDat::Config.
 */
#include "core/ConfigDat.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>

#include "core/HtwIniUtil.h"
#include "core/NahradSouborZCesty.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"

namespace {
template <typename T> T Cti(TStream &s) { return ReadValueStrict<T>(s); }

// A static inside a function is built on the first call, so the order in which globals of
// different source files are initialised does not matter.
std::unique_ptr<tConfig> &Globalni() {
    static std::unique_ptr<tConfig> c;
    return c;
}
} // namespace

// Schema 0 is the dark set with a black working area, any other number the light one with a white
// area. The numbers are palette indexes: 202 = 16 + 36 x 5 + 6 x 1 + 0 is red 255, green 51, blue
// 0.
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

// Six colours of four bytes, 24 bytes for a scheme. The order here and in Get is the file format,
// so both lists must change together.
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

// Sets the opacity and the display flag together, so that they cannot disagree: 0 turns the flag
// off, and 1.5 is stored as 1 with the flag on.
void tConfig::SetSrafyVybranychPrvkuKryti(float v) {
    if (!(v >= 0)) v = 0;  // NaN too
    if (v > 1) v = 1;
    fSrafyVybranychPrvkuKryti = v;
    fSrafyVybranychPrvkuZobrazit = v > 0;
}

// Sets the defaults that Get relies on for files too old to hold a field. A new setting with a
// default needs its line here; fields not listed, such as JazykSestavy or StdCenik, keep the value
// they had.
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
    // Folder names from the ini file take precedence over the built-in ones.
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
    // Looked up once for the four font fields. It also works without a GUI application, where the
    // name is Arial.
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
    // This time is not part of the stream, so after Get or Assign, which both pass through here,
    // it is the time of that call.
    ProgramSpusten = QDateTime::currentDateTime();
}

namespace {
// The two directions of the stored field list: Put writes every field as it is, Get reads
// what the stored version holds. A Boolean is one byte, 0 or 1 (any other byte reads as true).
struct tZapisConfigu {
    static constexpr bool kCteni = false;
    TStream &s;
    // The number of bytes follows the declared type of the field, so changing a type in the header
    // changes the file layout.
    template <typename T> void Hodnota(const T &v) { WriteValue(s, v); }
    void Text(const QString &t) { UNI::ZapisString(s, t); }
    void Barvy(const tConfigBarvy &b) { b.Put(s); }
};

struct tCteniConfigu {
    static constexpr bool kCteni = true;
    TStream &s;
    bool ansi;  // strings of files before 4900 are Windows-1250 bytes
    template <typename T> void Hodnota(T &v) { v = Cti<T>(s); }
    void Text(QString &t) { UNI::NactiString(s, ansi, t); }
    void Barvy(tConfigBarvy &b) { b.Get(s); }
};
} // namespace

// The file layout, field by field. Put passes the current version, under which every gate
// is open and none of the conversions of older files applies; Get passes the stored one.
// c is const when writing, so whatever changes a field stands under "if constexpr (kCteni)".
template <class tSelf, class tIo> void tConfig::Prenes(tSelf &c, tIo &io, uint16_t V) {
    // The order of the lines below is the order of the bytes in the file, which is why the version
    // numbers do not ascend. A new field needs a higher kVerze and a gate with that number; moving
    // or removing a line would shift what is read from existing files.
    constexpr bool kCteni = tIo::kCteni;
    uint16_t rezerva = 0;  // kept only for its place in the file
    io.Hodnota(rezerva);
    io.Hodnota(c.SirkaMonitoru);
    if (V >= 6042) {
        io.Hodnota(c.BarevneSchemaPudorys);
        io.Hodnota(c.BarevneSchemaRozvrzeni);
        io.Hodnota(c.BarevneSchemaTeren);
    }
    // Files before the two schemes hold seven colours of one scheme; they are collected
    // here and go to the dark or the light scheme by the working area's colour at the end.
    tConfigBarvy stare;
    const bool stareBarvy = V < 6041;
    // From 5094 on an old colour is a four-byte BGRA value; before that it is read by the palette
    // helper.
    auto staraBarva = [&]() -> TAlphaColor {
        return V >= 5094 ? TAlphaColor(ReadValueStrict<int32_t>(io.s)) : UNI::NactiBarvuPalety(io.s);
    };
    if (!stareBarvy) {
        io.Barvy(c.BarevnaSchemata[0]);
        io.Barvy(c.BarevnaSchemata[1]);
    } else if constexpr (kCteni) {
        // Starts from the dark defaults, so that the guide line colour has a value even for files
        // before 462, which do not store one.
        stare.Nuluj(0);
        TAlphaColor b[7];
        // Seven colours have to be read to move the stream on, though b[2] and b[5] are not used
        // afterwards.
        for (auto &x : b) x = staraBarva();
        stare.BarvaPlochyBgra = b[0];
        stare.BarvaVybranychBgra = b[1];
        stare.BarvaBoduBgra = b[3];
        stare.BarvaBodu1Bgra = b[4];
        stare.BarvaAktBoduBgra = b[6];
    }
    io.Hodnota(c.DalsiOkna2D);
    io.Hodnota(c.DalsiOkna3D);
    if (V >= 6045) {
        // The opacity travels through a local copy, because on reading it must go through the
        // setter, which limits it and derives the flag.
        float kryti = c.SrafyVybranychPrvkuKryti();
        io.Hodnota(kryti);
        if constexpr (kCteni) c.SetSrafyVybranychPrvkuKryti(kryti);
    } else if (V < 6044) {
        // Files before 6044 hold two bytes here that are passed over, 6044 itself holds nothing
        // here, and from 6045 on there is the opacity.
        UNI::PreskocBajty(io.s, 2);
    }
    if (V >= 312) {
        io.Hodnota(c.KoleckoMeritko);
        io.Hodnota(c.LevePudorys);
        io.Hodnota(c.Leve3D);
    }
    if (V >= 6091) io.Hodnota(c.Vyhlazovani2D);
    if (V >= 6093) io.Hodnota(c.NejmensiTloustkaCaryPx);
    if (V >= 6052) io.Hodnota(c.PudorysOtaceniKot);
    if (V >= 459) io.Hodnota(c.OrtoZohlednitOtoceniRastru);
    if (V >= 236) {
        io.Text(c.Slozka_Projekty);
        io.Text(c.Slozka_AutoSave);
    }
    if (V >= 275) {
        io.Text(c.Slozka_Textury);
        io.Text(c.Slozka_Data);
    } else if constexpr (kCteni) {
        // Versions 236 to 274 stored the two folders above but not these, and get empty names.
        // Still older files keep the defaults of all four.
        if (V >= 236) {
            c.Slozka_Textury.clear();
            c.Slozka_Data.clear();
        }
    }
    if (V >= 6175) io.Text(c.Projekty_SlozkaFotografieKPrvku);
    if (V >= 236) io.Hodnota(c.AutoSave);
    if (V >= 238) io.Hodnota(c.TazeniLimit);
    if (V >= 6055) {
        io.Hodnota(c.ZakladniVelikostSymboluPx);
        io.Hodnota(c.VzdalenostProVyberBoduPx);
    }
    if (V >= 6056) io.Hodnota(c.VzdalenostProVyberPrvkuPx);
    if (V >= 257) io.Hodnota(c.Oprava_Via);
    if (V >= 461) {
        io.Hodnota(c.TiskWmsRozliseni);
        // A stored 1000 is brought down to 800 and a 10 up to 50.
        if constexpr (kCteni) c.TiskWmsRozliseni = std::clamp(c.TiskWmsRozliseni, 50, 800);
    }
    if (V >= 6051) {
        io.Hodnota(c.TiskRozliseni);
        io.Hodnota(c.TiskRozliseniZmensovat);
        io.Hodnota(c.PdfRozliseni);
    }
    if (V >= 273) io.Hodnota(c.DesMistaSouradnic);
    if (V >= 275) io.Hodnota(c.AutoSaveCfg);
    if (V >= 304) io.Hodnota(c.BublinkovaNapoveda);
    if (V >= 325) io.Hodnota(c.SkryvatMys3D);
    if (V >= 327) io.Hodnota(c.OpenGL_Bitmap);
    if (V >= 329) {
        io.Hodnota(c.Propojeni_Jehlicnany);
        io.Hodnota(c.Propojeni_Acer);
        io.Hodnota(c.Old_LzeVypnoutOpenGL);
    }
    // Some files of that release end just before this flag.
    if (V >= 330 && (!kCteni || io.s.Remaining() >= 1)) io.Hodnota(c.ZapnoutNahledPohledu);
    if (V >= 331) io.Hodnota(c.OpenGL_SmiPBuffer);
    if (V >= 332) {
        io.Hodnota(c.OpenGL_ScreenSw);
        io.Hodnota(c.OpenGL_ScreenSingleBuf);
        io.Hodnota(c.OpenGL_WrongPixelTransferHw);
        io.Hodnota(c.OpenGL_WrongPixelTransferSw);
    }
    if (V >= 336) {
        io.Hodnota(c.TexturyMaxSize);
        // A limit below 4 is raised for files before 6106: a 2 stored by version 6000 becomes 4,
        // while a 2 stored by 6106 stays 2.
        if constexpr (kCteni)
            if (c.TexturyMaxSize < 4 && V < 6106) c.TexturyMaxSize = 4;
    }
    if (V >= 4701) io.Hodnota(c.NoveKresbySize);
    if (V >= 336) io.Hodnota(c.Propojeni_Arborius);
    if (V >= 361) io.Hodnota(c.Propojeni_FotkyHtw);
    if (V >= 337) {
        io.Hodnota(c.TexturyCacheSize);
        // Up to version 6140 the stored size is read to keep the place in the stream and then
        // replaced by 200.
        if constexpr (kCteni)
            if (V <= 6140) c.TexturyCacheSize = 200;
    }
    // One byte that just the versions 350 to 6043 hold. The current version lies above the range,
    // so writing does not get here.
    if (V >= 350 && V < 6044) UNI::PreskocBajty(io.s, 1);
    if (V >= 352) {
        io.Hodnota(c.JazykSestavy);
        io.Hodnota(c.OpenGL_Mipmap);
        io.Hodnota(c.OpenGL_TextureCacheCount);
    }
    if (V >= 6121) io.Hodnota(c.OpenGL_HwPripravaNpotMipmap);
    if constexpr (kCteni) {
        // Files of versions 6110 to 6140 get these four settings put back to fixed values. This
        // has to follow the reads above, which would otherwise overwrite them.
        if (V >= 6110 && V <= 6140) {
            c.JazykSestavy = 0;
            c.OpenGL_Mipmap = true;
            c.OpenGL_TextureCacheCount = 50;
            c.OpenGL_HwPripravaNpotMipmap = 0;
        }
    }
    if (V >= 357) {
        io.Text(c.PismoText);
        io.Text(c.PismoMeritko);
        io.Text(c.PismoPopisovePole);
    }
    if (V >= 4671) io.Text(c.PismoPrurezTerenem);
    if (V >= 358) {
        io.Hodnota(c.KoleckoStiskVzdyPosouva);
        io.Hodnota(c.DXF_VelikostBodu);
    }
    if (V >= 361) io.Hodnota(c.DatabankaStdSFotkami);
    if (V >= 363) io.Hodnota(c.OpenGL_Velikost3D);
    if (V >= 404) io.Hodnota(c.DatabankaStdSPoznamkami);
    if (V >= 6212) io.Hodnota(c.ZalozkyProPrepinaniOken);
    if (V >= 451) {
        io.Text(c.HttpProxyServer);
        io.Text(c.HttpProxyPort);
        io.Text(c.HttpProxyUser);
        io.Text(c.HttpProxyPassword);
        io.Hodnota(c.HttpCacheVelikostMB);
        io.Hodnota(c.HttpCacheMaxStariDni);
        io.Hodnota(c.HttpCacheIntervalUkliduHodiny);
        io.Hodnota(c.HttpCacheUklidPriPraciNaBaterii);
    }
    if (V >= 454) {
        io.Hodnota(c.SnimkyMistoModeluOdVelikosti);
        io.Hodnota(c.StinovaneMistoModeluOdVelikosti);
    }
    if (V >= 462) {
        io.Hodnota(c.VodiciCaryMaxKruznic);
        io.Hodnota(c.VodiciCaryMaxVodorovnychPrimek);
        io.Hodnota(c.VodiciCaryMaxSvislychPrimek);
        io.Hodnota(c.VodiciCaryMaxSikmychPrimek);
        // Versions 462 to 6040 keep the guide line colour here, between the counts and the
        // distance, and not with the other seven colours.
        if constexpr (kCteni)
            if (stareBarvy) stare.BarvaVodicichCarBgra = staraBarva();
        io.Hodnota(c.VodiciCaryVzdalenostPrichyceniPx);
    }
    // The old colours fill one scheme: the light one when the working area is opaque white,
    // otherwise the dark one. The other scheme keeps its defaults from Nuluj.
    if constexpr (kCteni)
        if (stareBarvy) c.BarevnaSchemata[stare.BarvaPlochyBgra == 0xFFFFFFFFu ? 1 : 0] = stare;
}

// The version goes first, since Get needs it to know which fields follow.
void tConfig::Put(TStream &s) const {
    WriteValue<uint16_t>(s, kVerze);
    tZapisConfigu io{s};
    Prenes(*this, io, kVerze);
}

// If a read throws midway, the object stays partly filled. A caller that must keep its old values
// on failure reads into another object, as NactiZeSouboru does.
void tConfig::Get(TStream &s) {
    Nuluj();
    const uint16_t V = Cti<uint16_t>(s);
    VerzeKonfigurace = V;
    tCteniConfigu io{s, V < 4900};
    Prenes(*this, io, V);
}

bool tConfig::NactiZeSouboru(const QString &fileName, bool zobrazitChyby) {
    QString cesta;
    // The first folder that holds the file wins, so a file in SlozkaKonfigurace hides one of the
    // same name in the later folders. The file name is appended directly, so the folder strings
    // have to end with a separator.
    for (const QString &slozka : {SlozkaKonfigurace, SlozkaUzivatele, SlozkaSpolecnychDat, SlozkaProgramu}) {
        if (slozka.isEmpty()) continue;
        if (QFileInfo(slozka + fileName).isFile()) {
            cesta = slozka + fileName;
            break;
        }
    }
    // A file found nowhere gives false without a message, even when zobrazitChyby is set.
    if (cesta.isEmpty()) return false;
    try {
        TFileStream f(cesta, tFileMode::fmOpenRead);
        // A damaged file must not leave half of its values behind: read into a fresh object.
        tConfig novy;
        // StdCenik is not in the stream, so it is carried over by hand; otherwise copying the
        // fresh object back would lose it.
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
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(slozka))
            throw ExHortana(QStringLiteral("Nelze vytvořit složku \"%1\".").arg(slozka));
        // The settings are first written to memory, so an error in Put comes up before the disk is
        // touched.
        TMemoryStream m;
        Put(m);
        // Through the safe replace: a disk that takes only part of the file must leave the
        // settings saved before, not a cut file whose reading at the next start gives defaults.
        UNI::NahradSouborBezpecneZCesty(
            cesta,
            [&](const QString &docasny) {
                // The file is created empty and gets its permissions before the contents go in, so
                // the order of these steps matters.
                TFileStream f(docasny, tFileMode::fmCreate);
                // Settings that carry the proxy password are for the user's eyes only.
                if (!HttpProxyPassword.isEmpty())
                    QFile::setPermissions(docasny, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                f.WriteBuffer(m.Memory(), m.Size());
                f.Flush();
            },
            false);
    } catch (const ExHortana &e) {
        // An ExHortana ends here as a warning and is not passed on, so the caller cannot tell that
        // the saving failed and the settings live on in memory.
        UNI::ZobrazUpozorneni(QStringLiteral("Nepodařilo se uložit konfiguraci do souboru \"%1\" (%2), nastavení proto "
                                             "zůstane v platnosti jen do ukončení aplikace.")
                                  .arg(cesta, e.Zprava()));
    }
}

// Follows the search order of NactiZeSouboru, so that the file saved here is the one found first
// at the next load.
QString tConfig::SlozkaProUlozeni() { return SlozkaKonfigurace.isEmpty() ? SlozkaUzivatele : SlozkaKonfigurace; }

// Copies by writing and reading back, so fields outside the stream, such as StdCenik, are not
// taken from the source. Assigning an object to itself works, because its bytes are in the buffer
// before Get resets it.
void tConfig::Assign(const tConfig &source) {
    TMemoryStream m;
    source.Put(m);
    // Put leaves the position at the end of the data, and Get reads from the current one.
    m.SetPosition(0);
    Get(m);
}

// Window types other than print layout and terrain use the scheme of the plan.
int tConfig::SchemaProTyp(tTypOkna typ) const {
    int32_t n = BarevneSchemaPudorys;
    if (typ == toRozvrzeniTisku) n = BarevneSchemaRozvrzeni;
    else if (typ == toTeren) n = BarevneSchemaTeren;
    // The number comes from a file and indexes an array of two schemes, so a stored 7 has to
    // become 1.
    return std::clamp<int32_t>(n, 0, 1);
}

// For window types without a scheme field of their own nothing changes and zmeneno is false.
void tConfig::NastavBarevneSchema(tTypOkna typ, bool svetle, bool &zmeneno) {
    int32_t *pole = nullptr;
    switch (typ) {
    case toPudorys: pole = &BarevneSchemaPudorys; break;
    case toRozvrzeniTisku: pole = &BarevneSchemaRozvrzeni; break;
    case toTeren: pole = &BarevneSchemaTeren; break;
    default: zmeneno = false; return;
    }
    const int32_t nove = svetle ? 1 : 0;
    // The comparison must come before the assignment, or it would find no change.
    zmeneno = *pole != nove;
    *pole = nove;
}

// Returns the shared scheme itself: an edit through this reference shows in the other window types
// set to the same scheme number. The const variant below gives a copy.
tConfigBarvy &tConfig::DejBarevneSchemaOdkaz(tTypOkna typ) { return BarevnaSchemata[SchemaProTyp(typ)]; }
tConfigBarvy tConfig::DejBarevneSchema(tTypOkna typ) const { return BarevnaSchemata[SchemaProTyp(typ)]; }

// Sizes 0, 1, 2 and 3 give 256, 512, 1024 and 2048 pixels; a larger number gives 1024, the same as
// the default size 2.
int32_t tConfig::NoveKresbyVelikostPx() const { return NoveKresbySize > 3 ? 1024 : 256 << NoveKresbySize; }

namespace ConfigDat {
tConfig &Config() {
    auto &c = Globalni();
    if (!c) c = std::make_unique<tConfig>();
    return *c;
}

// A null pointer leaves the settings as they are. The object passed in is freed on return, so no
// reference into it may be kept.
void NahradConfig(std::unique_ptr<tConfig> novy) {
    // Assigned into the one global object: references to the settings taken before (by
    // windows, timers, the maintenance) stay valid.
    if (novy) Config() = *novy;
}

QString VychoziPismo() {
    static QString pismo;
    if (!pismo.isEmpty()) return pismo;
    // Fonts cannot be queried without a GUI application. This answer is not remembered, so a later
    // call with the application running still does the real lookup.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return QStringLiteral("Arial");
    const QStringList rodiny = QFontDatabase::families();
    // The first of these names that is installed is remembered, regardless of letter case; if
    // neither is, the first family of the system serves.
    for (const char *p : {"Arial", "Liberation Sans"})
        if (rodiny.contains(QLatin1String(p), Qt::CaseInsensitive)) return pismo = QLatin1String(p);
    pismo = rodiny.isEmpty() ? QStringLiteral("Arial") : rodiny.front();
    return pismo;
}
} // namespace ConfigDat
