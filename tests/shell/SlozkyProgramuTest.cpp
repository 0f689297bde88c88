#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/ZaznamDialogu.h"
#include "core/NavrhSouboru.h"
#include "core/ConfigDat.h"
#include "core/HtwIniUtil.h"
#include "canvas/textury/TexturyCache.h"
#include "shell/SlozkyProgramu.h"

namespace {

TEST(Prepinace, ValueSwitches) {
    struct {
        QStringList parametry;
        bool nalezen;
        const char *hodnota;
    } pripady[] = {
        {{"-C", "/etc/htw"}, true, "/etc/htw"},
        {{"-C:/etc/htw"}, true, "/etc/htw"},
        {{"-c/etc/htw"}, true, "/etc/htw"},
        {{"-c:konf"}, true, "konf"},
        {{"projekt.prj", "-C", "-D", "/data"}, true, ""},
        {{"-C"}, true, ""},
        {{"/home/C/projekt.prj", "/C"}, false, ""},  // a slash never marks a switch
        {{"-Cokoli"}, true, "okoli"},
        {{"-Ca", "-Cb"}, true, "a"},
        {{"-D", "x"}, false, ""},
        {{}, false, ""},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(qPrintable(p.parametry.join(' ')));
        QString h = "stará";
        EXPECT_EQ(NajdiPrepinacSHodnotou(p.parametry, QLatin1Char('C'), h), p.nalezen);
        EXPECT_EQ(h, p.hodnota);
    }
}

// A project named relative to the folder the program was started in comes from there when
// it exists there, so that a running program that takes the name over finds the same file.
TEST(Prepinace, ProjectNamesFromTheWorkingFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("sub");
    for (const char *f : {"Zahrada.prj", "sub/Plan.prj", "Data"}) {
        QFile soubor(dir.filePath(f));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    }
    const QString d = dir.path() + "/";
    struct {
        QStringList parametry, ocekavane;
    } pripady[] = {
        {{"Zahrada.prj"}, {d + "Zahrada.prj"}},
        {{"sub/Plan.prj", "Jinde.prj"}, {d + "sub/Plan.prj", "Jinde.prj"}},  // missing: projects folder later
        {{"/x/Zahrada.prj"}, {"/x/Zahrada.prj"}},
        {{"-D", "Data", "Zahrada.prj"}, {"-D", "Data", d + "Zahrada.prj"}},  // a switch's folder stays
        {{"-d:Data", "Data"}, {"-d:Data", d + "Data"}},                    // a value in the switch
        {{"-Potlacit3D", "Zahrada.prj"}, {"-Potlacit3D", d + "Zahrada.prj"}},
        {{"sub"}, {"sub"}},                                                  // a folder is no project
        {{}, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(qPrintable(p.parametry.join(' ')));
        EXPECT_EQ(SouboryZPracovniSlozky(p.parametry, dir.path()), p.ocekavane);
    }
}

TEST(Prepinace, PlainSwitch) {
    EXPECT_TRUE(NajdiPrepinac({"a.prj", "-Potlacit3D"}, "Potlacit3D"));
    EXPECT_TRUE(NajdiPrepinac({"-POTLACIT3d"}, "Potlacit3D"));
    EXPECT_FALSE(NajdiPrepinac({"-Potlacit3DX"}, "Potlacit3D"));
    EXPECT_FALSE(NajdiPrepinac({"/Potlacit3D"}, "Potlacit3D"));
    EXPECT_FALSE(NajdiPrepinac({"Potlacit3D"}, "Potlacit3D"));
}

class Slozky : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        koren = dir.path() + "/";
        SlozkaProgramu = koren + "prog/";
        SlozkaSpolecnychDat = koren + "spol/HTW-K/";
        SlozkaUzivateleMistni = koren + "mistni/HTW-K/";
        SlozkaDokumentu = koren + "dokumenty/";
        SlozkaTemp = koren + "tmp/";
        for (const QString &s : {SlozkaProgramu + "Textury", SlozkaProgramu + "Data", SlozkaTemp, SlozkaDokumentu})
            QDir().mkpath(s);
        NastavParametryPrikazoveRadky({});
        stareOtevreni = SlozkaOtevreni;
    }
    void TearDown() override {
        NastavParametryPrikazoveRadky({});
        SlozkaKonfigurace.clear();
        // The folder the open dialog starts in lies in this case's own folder, gone with it.
        SlozkaOtevreni = stareOtevreni;
    }
    QString stareOtevreni;
    static void Soubor(const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir;
    QString koren;
    tHtwIni ini;
    tConfig config;
};

TEST_F(Slozky, ResolveFolderAndFilePath) {
    struct {
        const char *cesta, *zaklad, *vysledek;  // "@" stands for the program folder
    } pripady[] = {
        {"  /abs/x \t", "/b", "/abs/x/"}, {"/abs/x/", "", "/abs/x/"}, {"rel", "/b", "/b/rel/"},
        {"rel", "", "@rel/"},           {"", "/b/", "/b/"},          {"", "", "@"},
        {"../x", "/b", "/b/../x/"},
    };
    for (const auto &p : pripady) {
        QString ocekavano = QString(p.vysledek).replace("@", SlozkaProgramu);
        EXPECT_EQ(ResolveFolder(p.cesta, p.zaklad), ocekavano) << p.cesta << " | " << p.zaklad;
    }
    // NUL is the one character no path can hold.
    EXPECT_THROW(ResolveFolder(QString("a") + QChar(0) + "b", "/b"), ExHortana);
    EXPECT_THROW(ResolveFilePath(QString("a") + QChar(0) + ".prj", "/b"), ExHortana);
    EXPECT_EQ(ResolveFilePath(" a.prj ", "/p"), "/p/a.prj");
    EXPECT_EQ(ResolveFilePath("/jinde/a.prj", "/p"), "/jinde/a.prj");
    EXPECT_EQ(ResolveFilePath("a.prj", "rel"), SlozkaProgramu + "rel/a.prj");
    EXPECT_EQ(ResolveFilePath("a.prj", ""), SlozkaProgramu + "a.prj");
}

// A relative folder on the command line is the one the user meant from where the program was
// started, not one beside the program.
class PracovniSlozka {
public:
    explicit PracovniSlozka(const QString &slozka) : fPuvodni(QDir::currentPath()) { QDir::setCurrent(slozka); }
    ~PracovniSlozka() { QDir::setCurrent(fPuvodni); }

private:
    QString fPuvodni;
};

TEST_F(Slozky, ConfigFolderSwitch) {
    QDir().mkpath(koren + "start");
    PracovniSlozka pracovni(koren + "start");
    const QString start = QDir::currentPath() + "/";
    NastavParametryPrikazoveRadky({"-c:konf"});
    ReadConfigFolderSwitch();
    EXPECT_EQ(SlozkaKonfigurace, start + "konf/");
    NastavParametryPrikazoveRadky({"-C", "../konf"});
    ReadConfigFolderSwitch();
    EXPECT_EQ(SlozkaKonfigurace, start + "../konf/");
    NastavParametryPrikazoveRadky({"-C", "/etc/htw"});
    ReadConfigFolderSwitch();
    EXPECT_EQ(SlozkaKonfigurace, "/etc/htw/");
    NastavParametryPrikazoveRadky({"-C", "-D"});
    ReadConfigFolderSwitch();
    EXPECT_EQ(SlozkaKonfigurace, "");
    tZaznamDialogu z;
    NastavParametryPrikazoveRadky({"-C", "a<b"});
    ReadConfigFolderSwitch();
    EXPECT_EQ(SlozkaKonfigurace, start + "a<b/");
    EXPECT_TRUE(z.zaznamy.empty());
    NastavParametryPrikazoveRadky({"-C", QString("a") + QChar(0) + "b"});
    ReadConfigFolderSwitch();
    EXPECT_EQ(SlozkaKonfigurace, "");
    EXPECT_EQ(z.Texty(), QStringList({"Neplatné znaky v cestě \"a\\0b\"."}));
}

// Every character but "/" and NUL may stand in a file or folder name here (a file manager
// hands over "Zahrada \"Novák\" <2>.prj" as it is): each folder and file the program is
// given is taken under its own name, whatever it holds.
TEST_F(Slozky, NamesWithAnyCharacterAreTakenAsTheyAre) {
    const QString nazvy[] = {
        "Zahrada \"Novák\" <2>",  "a|b*c?d",          "Řízení zeleně – Žďár", "dvě  mezery a\ttabulátor",
        "řádek\nzalomený",        "'apostrof' & $HOME", "\\zpětné lomítko:",    "*",
    };
    for (const QString &nazev : nazvy) {
        SCOPED_TRACE(qPrintable(nazev));
        tZaznamDialogu z;
        const QString slozka = koren + nazev + "/";
        EXPECT_EQ(ResolveFolder(nazev, koren), slozka);
        EXPECT_EQ(ResolveFolder(slozka, "/jinde"), slozka);
        EXPECT_EQ(ResolveFilePath(nazev + ".prj", koren), koren + nazev + ".prj");
        EXPECT_EQ(ResolveFilePath(slozka + nazev + ".prj", "/jinde"), slozka + nazev + ".prj");
        EXPECT_TRUE(JeAbsolutniCesta(slozka));
        // The data folder of -D, and the texture, autosave and projects folders of the ini.
        ASSERT_TRUE(QDir().mkpath(slozka + "data"));
        ASSERT_TRUE(QDir().mkpath(slozka + "textury"));
        NastavParametryPrikazoveRadky({"-D", slozka + "data"});
        ini.DirTextures = slozka + "textury";
        ini.DirAutoSave = slozka + "autosave";
        ini.DirProjects = slozka + "projekty";
        SetUpDataFolders(ini, config);
        EXPECT_EQ(SlozkaDat, slozka + "data/");
        EXPECT_EQ(SlozkaTextur, slozka + "textury/");
        EXPECT_EQ(SlozkaAutoSave, slozka + "autosave/");
        EXPECT_EQ(SlozkaProjektu, slozka + "projekty/");
        EXPECT_TRUE(QFileInfo(SlozkaAutoSave).isDir());
        EXPECT_TRUE(QFileInfo(SlozkaProjektu).isDir());
        // The settings folder of -C.
        NastavParametryPrikazoveRadky({"-C", slozka + "konfigurace"});
        ReadConfigFolderSwitch();
        EXPECT_EQ(SlozkaKonfigurace, slozka + "konfigurace/");
        EXPECT_TRUE(z.zaznamy.empty()) << qPrintable(z.Texty().join(" | "));
        // A project named relative to the folder the program was started in.
        Soubor(slozka + nazev + ".prj");
        EXPECT_EQ(SouboryZPracovniSlozky({nazev + ".prj"}, slozka), QStringList{slozka + nazev + ".prj"});
    }
    // Blanks at the ends of a name belong to it when a file bears them; else they are trimmed.
    Soubor(koren + " mezera.prj ");
    Soubor(koren + "bez.prj");
    EXPECT_EQ(ResolveFilePath(" mezera.prj ", koren), koren + " mezera.prj ");
    EXPECT_EQ(ResolveFilePath(" bez.prj ", koren), koren + "bez.prj");
    EXPECT_EQ(SouboryZPracovniSlozky({" mezera.prj "}, koren), QStringList{koren + " mezera.prj "});
}

TEST_F(Slozky, FactorySettingsWithAndWithoutTheMarker) {
    tZaznamDialogu z;
    SetUpDataFolders(ini, config);
    EXPECT_EQ(SlozkaTextur, SlozkaProgramu + "Textury/");
    EXPECT_EQ(SlozkaDat, SlozkaProgramu + "Data/");
    EXPECT_EQ(SlozkaAutoSave, SlozkaUzivateleMistni + "Autosave/");
    EXPECT_EQ(SlozkaProjektu, SlozkaProgramu + "Projekty/");
    EXPECT_TRUE(QDir(SlozkaAutoSave).exists());
    EXPECT_TRUE(QDir(SlozkaProjektu).exists());
    EXPECT_TRUE(z.zaznamy.empty());

    Soubor(SlozkaProgramu + "Post403.dat");
    QDir().mkpath(SlozkaSpolecnychDat + "Data");
    SetUpDataFolders(ini, config);
    EXPECT_EQ(SlozkaDat, SlozkaSpolecnychDat + "Data/");
    EXPECT_EQ(SlozkaProjektu, SlozkaDokumentu + "Projekty/");
    EXPECT_TRUE(z.zaznamy.empty());

    ini.DirData = "Sdilena";  // relative ini entry with the marker: under the shared folder
    QDir().mkpath(SlozkaSpolecnychDat + "Sdilena");
    SetUpDataFolders(ini, config);
    EXPECT_EQ(SlozkaDat, SlozkaSpolecnychDat + "Sdilena/");
}

// The settings read at the start size the cache of adjusted textures, as the settings dialog
// does when the user changes the value; without a settings file the factory size holds.
TEST_F(Slozky, TheSettingsReadAtTheStartSizeTheAdjustedTextureCache) {
    auto stare = std::make_unique<tConfig>(ConfigDat::Config());
    const int64_t staryLimit = UpraveneTextury().MaxSize();
    const QString staryUzivatel = SlozkaUzivatele;
    SlozkaUzivatele = koren + "uzivatel/";
    SlozkaKonfigurace = koren + "konf/";
    QDir().mkpath(SlozkaKonfigurace);
    struct {
        const char *popis;
        int16_t megabajty;  // in the settings file; -1: no file
        int64_t limit;
    } pripady[] = {
        {"64 MB", 64, 67108864},
        {"500 MB", 500, int64_t(500) << 20},
        {"no settings file", -1, int64_t(200) << 20},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        QFile::remove(SlozkaKonfigurace + "Config.dat");
        if (p.megabajty >= 0) {
            tConfig c;
            c.TexturyCacheSize = p.megabajty;
            c.UlozDoSouboru(SlozkaKonfigurace, "Config.dat");
            ASSERT_TRUE(QFile::exists(SlozkaKonfigurace + "Config.dat"));
        }
        UpraveneTextury().SetMaxSize(1);
        PripravNastaveniASlozkyDat();
        EXPECT_EQ(ConfigDat::Config().TexturyCacheSize, p.megabajty >= 0 ? p.megabajty : 200);
        EXPECT_EQ(UpraveneTextury().MaxSize(), p.limit);
    }
    ConfigDat::NahradConfig(std::move(stare));
    UpraveneTextury().SetMaxSize(staryLimit);
    SlozkaUzivatele = staryUzivatel;
}

TEST_F(Slozky, AnInstalledProgramFindsItsDataUnderShare) {
    // <prefix>/bin/hortana with <prefix>/share/hortana/{Data,Textury}: found without switches;
    // the projects go among the documents. Beside a build's program "Data" still wins.
    tZaznamDialogu z;
    const QString prefix = koren + "usr/";
    SlozkaProgramu = prefix + "bin/";
    QDir().mkpath(SlozkaProgramu);
    for (const char *d : {"share/hortana/Data/Cary", "share/hortana/Textury"}) QDir().mkpath(prefix + d);
    Soubor(prefix + "share/hortana/Data/Dreviny.dat");
    Soubor(prefix + "share/hortana/Data/Cary/Htw.lin");
    SetUpDataFolders(ini, config);
    // The shared data folder is not written in: the user works in a copy of it.
    EXPECT_EQ(SlozkaDat, SlozkaUzivateleMistni + "Data/");
    EXPECT_TRUE(QFileInfo::exists(SlozkaDat + "Dreviny.dat"));
    EXPECT_TRUE(QFileInfo::exists(SlozkaDat + "Cary/Htw.lin"));
    EXPECT_EQ(SlozkaTextur, prefix + "share/hortana/Textury/");
    EXPECT_EQ(SlozkaProjektu, SlozkaDokumentu + "Projekty/");
    EXPECT_TRUE(z.zaznamy.empty()) << qPrintable(z.Texty().join(" | "));
    // The copy is made once: what the user changed there stays.
    QFile::remove(SlozkaDat + "Cary/Htw.lin");
    SetUpDataFolders(ini, config);
    EXPECT_FALSE(QFileInfo::exists(SlozkaDat + "Cary/Htw.lin"));
    QDir().mkpath(SlozkaProgramu + "Data");
    SetUpDataFolders(ini, config);
    EXPECT_EQ(SlozkaDat, SlozkaProgramu + "Data/");
}

TEST_F(Slozky, DataSwitchComesFirstWhenItsFolderExists) {
    tZaznamDialogu z;
    const QString data = koren + "vzorova-data";
    QDir().mkpath(data);
    ini.DirData = koren + "ini-data";
    QDir().mkpath(ini.DirData);
    NastavParametryPrikazoveRadky({"-D", data});
    SetUpDataFolders(ini, config);
    EXPECT_EQ(SlozkaDat, data + "/");
    NastavParametryPrikazoveRadky({"-D", koren + "neni"});
    SetUpDataFolders(ini, config);
    EXPECT_EQ(SlozkaDat, ini.DirData + "/");
    EXPECT_TRUE(z.zaznamy.empty());
}

TEST_F(Slozky, RelativeDataSwitchIsTakenFromTheWorkingFolder) {
    tZaznamDialogu z;
    // The same relative name beside the program and in the working folder: the working
    // folder's one is meant; without it the settings decide, never the program folder's.
    QDir().mkpath(koren + "start/build/sample-data");
    QDir().mkpath(SlozkaProgramu + "build/sample-data");
    PracovniSlozka pracovni(koren + "start");
    const QString start = QDir::currentPath() + "/";
    for (const QString &d : {QString("build/sample-data"), QString("./build/sample-data/"), QString("-D:build/sample-data")}) {
        SCOPED_TRACE(qPrintable(d));
        NastavParametryPrikazoveRadky(d.startsWith('-') ? QStringList{d} : QStringList{"-D", d});
        SetUpDataFolders(ini, config);
        EXPECT_EQ(QDir(SlozkaDat).canonicalPath(), QDir(start + "build/sample-data").canonicalPath());
        EXPECT_TRUE(SlozkaDat.startsWith(start));
    }
    QDir(koren + "start/build").removeRecursively();
    NastavParametryPrikazoveRadky({"-D", "build/sample-data"});
    SetUpDataFolders(ini, config);
    EXPECT_EQ(SlozkaDat, SlozkaProgramu + "Data/");
    EXPECT_TRUE(z.zaznamy.empty());
}

TEST_F(Slozky, MissingFoldersAreReportedAndReplaced) {
    tZaznamDialogu z;
    config.Slozka_Textury = "/neni/textury";
    config.Slozka_Data = "chybi";
    ini.DirAutoSave = koren + "soubor/autosave";
    Soubor(koren + "soubor");  // a file where the autosave folder's parent should be
    ini.DirProjects = QString("a") + QChar(0) + "b";  // NUL: no folder at all
    SetUpDataFolders(ini, config);
    // The program's own texture folder stands in: the hatches and crown shapes are found.
    EXPECT_EQ(SlozkaTextur, SlozkaProgramu + "Textury/");
    EXPECT_EQ(SlozkaDat, SlozkaProgramu + "Data/");
    EXPECT_EQ(SlozkaAutoSave, SlozkaTemp);
    EXPECT_EQ(SlozkaProjektu, SlozkaProgramu);  // no folder: the folder it would lie in
    const QStringList ocekavane = {
        "V nastavení programu je zadaná složka s texturami \"/neni/textury/\". Nemohu ji najít, použiji proto \"" +
            SlozkaProgramu + "Textury/\". Zkontrolujte prosím nastavení.",
        "V nastavení programu je zadaná složka s daty \"" + SlozkaProgramu + "chybi/\". Nemohu ji najít, použiji proto \"" +
            SlozkaProgramu + "Data/\". Zkontrolujte prosím nastavení.",
        "Nepodařilo se vytvořit složku \"" + koren + "soubor/autosave/\".",
        "V nastavení programu je zadaná složka pro automatické ukládání \"" + koren +
            "soubor/autosave/\". Nemohu ji najít, použiji proto \"" + SlozkaTemp + "\". Zkontrolujte prosím nastavení.",
        "Nepodařilo se vytvořit složku \"a" + QString(QChar(0)) + "b\".",
    };
    EXPECT_EQ(z.Texty(), ocekavane);
    for (const auto &zaznam : z.zaznamy) EXPECT_EQ(zaznam.titulek, "Upozornění");
}

TEST_F(Slozky, ProjectsFolderThatCannotBeCreatedKeepsItsText) {
    tZaznamDialogu z;
    Soubor(koren + "soubor");
    ini.DirProjects = koren + "soubor/projekty";
    SetUpDataFolders(ini, config);
    EXPECT_EQ(SlozkaProjektu, koren + "soubor/projekty/");
    EXPECT_EQ(z.Texty(), QStringList({"Nepodařilo se vytvořit složku \"" + koren + "soubor/projekty/\"."}));
}

TEST(SlozkyProgramu, UserFoldersCarryTheSubfolder) {
    QStandardPaths::setTestModeEnabled(true);
    SetUpProgramFolders();
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_EQ(SlozkaProgramu, QCoreApplication::applicationDirPath() + "/");
    for (const QString &s : {SlozkaUzivatele, SlozkaUzivateleMistni, SlozkaSpolecnychDat}) {
        EXPECT_TRUE(s.endsWith("/HTW-K/") || s == SlozkaProgramu + "Data/") << qPrintable(s);
        EXPECT_TRUE(s.startsWith('/')) << qPrintable(s);
    }
    EXPECT_TRUE(SlozkaUzivatele.endsWith("/HTW-K/"));
    EXPECT_TRUE(SlozkaTemp.endsWith('/'));
    EXPECT_TRUE(SlozkaDokumentu.endsWith('/'));
}
} // namespace
