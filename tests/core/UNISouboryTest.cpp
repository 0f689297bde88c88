#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>

#include "common/Fixtures.h"
#include "common/Lokalizace.h"
#include "common/PlnyDisk.h"
#include "common/ZaznamDialogu.h"
#include "core/MapovanySoubor.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "common/Cekani.h"

// Takes the addresses that the program hands to the desktop, so that no browser or viewer
// opens during the tests.
class tOtevreneAdresy : public QObject {
    Q_OBJECT
public:
    tOtevreneAdresy() {
        for (const char *s : {"https", "file"}) QDesktopServices::setUrlHandler(s, this, "Otevri");
    }
    ~tOtevreneAdresy() override {
        for (const char *s : {"https", "file"}) QDesktopServices::unsetUrlHandler(s);
    }
    QList<QUrl> adresy;
public slots:
    void Otevri(const QUrl &adresa) { adresy << adresa; }
};

namespace {
class UNISoubory : public ::testing::Test {
protected:
    QString Cesta(const QString &n) const { return dir.filePath(n); }
    void Zapis(const QString &n, const QByteArray &data) {
        QFile f(Cesta(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QByteArray Cti(const QString &n) const {
        QFile f(Cesta(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QTemporaryDir dir;
};

TEST_F(UNISoubory, BackupNames) {
    struct {
        const char *soubor;
        bool tilda;
        const char *zaloha;
    } pripady[] = {
        {"/p/a.prj", true, "/p/a.~prj"}, {"/p/README", true, "/p/README.~"}, {"/p/a.prj", false, "/p/a.bak"},
        {"/p/archiv.tar.gz", false, "/p/archiv.tar.bak"}, {"/p.d/soubor", false, "/p.d/soubor.bak"},
    };
    for (const auto &p : pripady) EXPECT_EQ(UNI::JmenoZalohy(p.soubor, p.tilda), p.zaloha) << p.soubor;
}

TEST_F(UNISoubory, BackupCopiesInEachStyle) {
    tZaznamDialogu z;
    const QByteArray velky(3 * 1024 * 1024 + 17, 'x');  // more than one block
    Zapis("a.prj", velky);
    UNI::ZalohujSoubor(Cesta("a.prj"), false, true);
    EXPECT_EQ(Cti("a.~prj"), velky);
    Zapis("README", "text");
    UNI::ZalohujSoubor(Cesta("README"), false, true);
    EXPECT_EQ(Cti("README.~"), "text");
    Zapis("Znacky.dat", "nova");
    Zapis("Znacky.bak", "stara");
    UNI::ZalohujSoubor(Cesta("Znacky.dat"), false, false);
    EXPECT_EQ(Cti("Znacky.bak"), "nova");
    EXPECT_EQ(Cti("Znacky.dat"), "nova");

    Zapis("prazdny.dat", "");
    Zapis("prazdny.bak", "starsi zaloha");
    UNI::ZalohujSoubor(Cesta("prazdny.dat"), false, false);
    EXPECT_EQ(Cti("prazdny.bak"), "starsi zaloha");
    UNI::ZalohujSoubor(Cesta("chybi.dat"), true, false);
    EXPECT_FALSE(QFile::exists(Cesta("chybi.bak")));
    Zapis("x.BAK", "sam");
    UNI::ZalohujSoubor(Cesta("x.BAK"), true, false);  // the backup would be the file itself
    EXPECT_EQ(Cti("x.BAK"), "sam");
    EXPECT_TRUE(z.zaznamy.empty());
}

TEST_F(UNISoubory, BackupFailureIsReportedAndMayAbort) {
    tZaznamDialogu z;
    Zapis("a.dat", "data");
    QDir().mkpath(Cesta("a.bak/obsah"));  // a folder where the backup should go
    UNI::ZalohujSoubor(Cesta("a.dat"), false, false);
    ASSERT_EQ(z.zaznamy.size(), 1u);
    EXPECT_TRUE(z.zaznamy[0].text.startsWith("Nepodařilo se vytvořit zálohu souboru \"" + Cesta("a.dat") + "\" ("));
    EXPECT_THROW(UNI::ZalohujSoubor(Cesta("a.dat"), true, false), ExAbort);
    EXPECT_EQ(z.zaznamy.size(), 2u);
    EXPECT_EQ(Cti("a.dat"), "data");
}

// A backup that the disk refuses half way: the older backup and the file stay whole, the
// warning says so, and a save going on after it still replaces the file completely.
TEST_F(UNISoubory, BackupRefusedByTheDiskKeepsTheOlderBackup) {
    const QByteArray velky(64 * 1024, 'v');  // over the limit below, so its copy breaks off
    const QString predchozi = QStringLiteral("Předchozí záloha \"%1\" zůstala beze změny.");
    {
        tZaznamDialogu z;
        Zapis("a.dat", velky);
        Zapis("a.bak", "starsi zaloha");
        Zapis("b.prj", velky);
        Zapis("b.~prj", "starsi zaloha");
        Zapis("c.dat", velky);  // no older backup to speak of
        {
            tPlnyDisk disk(16 * 1024);
            UNI::ZalohujSoubor(Cesta("a.dat"), false, false);
            UNI::ZalohujSoubor(Cesta("b.prj"), false, true);
            UNI::ZalohujSoubor(Cesta("c.dat"), false, false);
        }
        EXPECT_EQ(Cti("a.bak"), "starsi zaloha");
        EXPECT_EQ(Cti("b.~prj"), "starsi zaloha");
        EXPECT_FALSE(QFile::exists(Cesta("c.bak")));
        EXPECT_EQ(Cti("a.dat"), velky);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(".~tmp"), QStringList());
        ASSERT_EQ(z.zaznamy.size(), 3u);
        EXPECT_TRUE(z.zaznamy[0].text.startsWith("Nepodařilo se vytvořit zálohu souboru \"" + Cesta("a.dat") + "\" ("));
        EXPECT_TRUE(z.zaznamy[0].text.endsWith(predchozi.arg(Cesta("a.bak"))));
        for (const auto &zprava : z.zaznamy)  // the reason the user can act on, not "unknown error"
            EXPECT_TRUE(zprava.text.contains("(na disku není dost místa).")) << zprava.text.toStdString();
        EXPECT_TRUE(z.zaznamy[1].text.endsWith(predchozi.arg(Cesta("b.~prj"))));
        EXPECT_FALSE(z.zaznamy[2].text.contains("Předchozí záloha"));
    }
    {
        // The safe replace: the new content is small, the old one too big to copy.
        tZaznamDialogu z;
        Zapis("s.dat", velky);
        Zapis("s.bak", "starsi zaloha");
        {
            tPlnyDisk disk(16 * 1024);
            UNI::NahradSouborBezpecne(Cesta("s.dat"), [](TStream &f) { f.WriteBuffer("novy", 4); });
        }
        EXPECT_EQ(Cti("s.dat"), "novy");
        EXPECT_EQ(Cti("s.bak"), "starsi zaloha");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter("s."), QStringList({"s.bak", "s.dat"}));
        ASSERT_EQ(z.zaznamy.size(), 1u);
        EXPECT_TRUE(z.zaznamy[0].text.endsWith(predchozi.arg(Cesta("s.bak"))));
        // The new content itself refused: the file and its backup stay, the error names the
        // file (not its temporary twin) and says so.
        z.zaznamy.clear();
        QString zprava;
        {
            tPlnyDisk disk(16 * 1024);
            try {
                UNI::NahradSouborBezpecne(Cesta("s.dat"), [&](TStream &f) { f.WriteBuffer(velky.constData(), velky.size()); });
            } catch (const ExStream &e) {
                zprava = e.Zprava();
            }
        }
        EXPECT_EQ(zprava, QStringLiteral("Chyba při zápisu souboru \"%1\" (na disku není dost místa). Dříve uložený soubor "
                                         "zůstal beze změny.")
                              .arg(Cesta("s.dat")));
        EXPECT_EQ(Cti("s.dat"), "novy");
        EXPECT_EQ(Cti("s.bak"), "starsi zaloha");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter("s."), QStringList({"s.bak", "s.dat"}));
        EXPECT_TRUE(z.zaznamy.empty());
        // Without the limit the next save replaces the older backup whole.
        UNI::NahradSouborBezpecne(Cesta("s.dat"), [](TStream &f) { f.WriteBuffer("treti", 5); });
        EXPECT_EQ(Cti("s.bak"), "novy");
    }
}

TEST_F(UNISoubory, RenameToBak) {
    Zapis("p.prj", "projekt");
    Zapis("p.bak", "stary");
    UNI::PrejmenujNaBak(Cesta("p.prj"));
    EXPECT_FALSE(QFile::exists(Cesta("p.prj")));
    EXPECT_EQ(Cti("p.bak"), "projekt");
    Zapis("e.prj", "");
    UNI::PrejmenujNaBak(Cesta("e.prj"));
    EXPECT_FALSE(QFile::exists(Cesta("e.prj")));
    EXPECT_FALSE(QFile::exists(Cesta("e.bak")));
    Zapis("z.bak", "jediná kopie");
    UNI::PrejmenujNaBak(Cesta("z.bak"));
    EXPECT_EQ(Cti("z.bak"), "jediná kopie");
}

TEST_F(UNISoubory, SafeReplaceKeepsTheSavedFileOnEveryFailure) {
    const auto zapis = [](const char *obsah) {
        return [obsah](TStream &f) { f.WriteBuffer(obsah, int64_t(qstrlen(obsah))); };
    };
    const auto zbytky = [&](const QString &n) {
        return QFile::exists(Cesta(n + ".~tmp")) || QFile::exists(Cesta(n + ".~tmp-orig"));
    };
    // A first save makes no backup; a second one keeps the previous content in ".bak".
    UNI::NahradSouborBezpecne(Cesta("s.dat"), zapis("prvni"));
    EXPECT_EQ(Cti("s.dat"), "prvni");
    EXPECT_FALSE(QFile::exists(Cesta("s.bak")));
    UNI::NahradSouborBezpecne(Cesta("s.dat"), zapis("druhy"));
    EXPECT_EQ(Cti("s.dat"), "druhy");
    EXPECT_EQ(Cti("s.bak"), "prvni");
    EXPECT_FALSE(zbytky("s.dat"));

    // The writer fails half-way: nothing of it reaches the file.
    EXPECT_THROW(UNI::NahradSouborBezpecne(Cesta("s.dat"),
                                           [](TStream &f) {
                                               f.WriteBuffer("roz", 3);
                                               throw ExHortana(QStringLiteral("chyba zápisu"));
                                           }),
                 ExHortana);
    EXPECT_EQ(Cti("s.dat"), "druhy");
    EXPECT_FALSE(zbytky("s.dat"));

    // The temporary file cannot be made, or the old file cannot be moved aside: the saved file
    // stays as it was and the error names it.
    QDir().mkpath(Cesta("t.dat.~tmp/obsah"));
    Zapis("t.dat", "ulozeny");
    EXPECT_THROW(UNI::NahradSouborBezpecne(Cesta("t.dat"), zapis("novy")), ExHortana);
    EXPECT_EQ(Cti("t.dat"), "ulozeny");
    QDir().mkpath(Cesta("u.dat.~tmp-orig/obsah"));
    Zapis("u.dat", "ulozeny");
    try {
        UNI::NahradSouborBezpecne(Cesta("u.dat"), zapis("novy"));
        ADD_FAILURE() << "the replacement should fail";
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Soubor %1 nelze nahradit.").arg(Cesta("u.dat")));
    }
    EXPECT_EQ(Cti("u.dat"), "ulozeny");
    EXPECT_FALSE(QFile::exists(Cesta("u.dat.~tmp")));
}

// File operations that fail at one chosen step, after doing the real work of the others.
class tSelhavajiciOperace : public UNI::tSouboroveOperace {
public:
    enum tKrok { zadny, zapis, zapisPulka, zaloha, odsunuti, presun };
    explicit tSelhavajiciOperace(tKrok krok) : fKrok(krok) { fPredchozi = UNI::NastavSouboroveOperace(this); }
    ~tSelhavajiciOperace() override { UNI::NastavSouboroveOperace(fPredchozi); }
    void Zapis(const QString &n, const std::function<void(TStream &)> &w) override {
        if (fKrok == zapis) throw ExHortana(QStringLiteral("disk plný"));
        if (fKrok == zapisPulka) {
            // Part of the bytes reach the temporary file before the disk refuses more.
            TFileStream f(n, tFileMode::fmCreate);
            f.WriteBuffer("no", 2);
            throw ExHortana(QStringLiteral("disk plný"));
        }
        UNI::tSouboroveOperace::Zapis(n, w);
    }
    void Kopiruj(const QString &a, const QString &b) override {
        if (fKrok == zaloha) throw ExHortana(QStringLiteral("kopie selhala"));
        UNI::tSouboroveOperace::Kopiruj(a, b);
    }
    void Prejmenuj(const QString &a, const QString &b) override {
        const bool odsun = b.endsWith(".~tmp-orig"), nastehovani = a.endsWith(".~tmp");
        // What a kill just before the new file moves in would leave under the file's name.
        if (nastehovani) PredNastehovanim = QFile::exists(b) ? Obsah(b) : QByteArray("(missing)");
        if ((fKrok == odsunuti && odsun) || (fKrok == presun && nastehovani))
            throw ExHortana(QStringLiteral("přejmenování selhalo"));
        UNI::tSouboroveOperace::Prejmenuj(a, b);
    }
    void Odloz(const QString &a, const QString &b) override {
        if (fKrok == odsunuti) throw ExHortana(QStringLiteral("přejmenování selhalo"));
        UNI::tSouboroveOperace::Odloz(a, b);
    }
    QByteArray PredNastehovanim;

private:
    static QByteArray Obsah(const QString &n) {
        QFile f(n);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    tKrok fKrok;
    UNI::tSouboroveOperace *fPredchozi = nullptr;
};

TEST_F(UNISoubory, SafeReplaceWithAFailureInjectedAtEachStep) {
    using K = tSelhavajiciOperace;
    struct {
        K::tKrok krok;
        bool vyjimka;        // the save raises an error
        const char *obsah;   // what the file holds afterwards
        const char *bak;     // what its backup holds afterwards
        int zprav;           // message boxes shown
    } pripady[] = {
        {K::zadny, false, "novy", "stary", 0},        {K::zapis, true, "stary", "(missing)", 0},
        {K::zapisPulka, true, "stary", "(missing)", 0}, {K::zaloha, false, "novy", "(missing)", 1},
        {K::odsunuti, true, "stary", "stary", 0},     {K::presun, true, "stary", "stary", 0},
    };
    int i = 0;
    for (const auto &p : pripady) {
        SCOPED_TRACE(i);
        const QString n = QStringLiteral("f%1.prj").arg(i++);
        Zapis(n, "stary");
        tZaznamDialogu dialogy;
        K operace(p.krok);
        bool vyhozeno = false;
        try {
            UNI::NahradSouborBezpecne(Cesta(n), [](TStream &f) { f.WriteBuffer("novy", 4); });
        } catch (const ExHortana &) {
            vyhozeno = true;
        }
        EXPECT_EQ(vyhozeno, p.vyjimka);
        EXPECT_EQ(Cti(n), p.obsah);
        EXPECT_EQ(Cti(QString(n).replace(".prj", ".bak")), p.bak);
        EXPECT_FALSE(QFile::exists(Cesta(n + ".~tmp")));
        EXPECT_FALSE(QFile::exists(Cesta(n + ".~tmp-orig")));
        ASSERT_EQ(int(dialogy.zaznamy.size()), p.zprav);
        if (p.zprav) EXPECT_TRUE(dialogy.zaznamy[0].text.contains("kopie selhala"));
        // Up to the moment the new file takes the name, the name holds the whole old file:
        // a save killed there loses nothing.
        if (!p.vyjimka || p.krok == K::presun) EXPECT_EQ(operace.PredNastehovanim, QByteArray("stary"));
    }
    // A first save that fails to move in leaves no file at all rather than a partial one.
    {
        K operace(K::presun);
        EXPECT_THROW(UNI::NahradSouborBezpecne(Cesta("novy.prj"), [](TStream &f) { f.WriteBuffer("x", 1); }),
                     ExHortana);
        EXPECT_FALSE(QFile::exists(Cesta("novy.prj")));
    }
}

TEST_F(UNISoubory, SafeReplaceOfAFileNamedLikeItsOwnBackup) {
    // Saving as "Zahrada.bak": the backup name is the file itself, which must survive and
    // take the new content; a left-over temporary file of an earlier failure does not block.
    for (const char *n : {"Zahrada.bak", "ZAHRADA.BAK"}) {
        Zapis(n, "stary");
        Zapis(QString(n) + ".~tmp", "zbytek");
        UNI::NahradSouborBezpecne(Cesta(n), [](TStream &f) { f.WriteBuffer("novy", 4); });
        EXPECT_EQ(Cti(n), "novy") << n;
        EXPECT_FALSE(QFile::exists(Cesta(QString(n) + ".~tmp")));
    }
}

TEST(NazvySouboru, Repair) {
    EXPECT_EQ(UNI::OpravNazevSouboru("a/b:c*d?e"), "a_b-c.d_e");
    EXPECT_EQ(UNI::OpravNazevSouboru("Zahrada \"U lípy\" <1>|\\"), "Zahrada 'U lípy' _1___");
    EXPECT_EQ(UNI::NahradNeplatneZnaky(QString("a:b\tc\"d*e/f<g>h?i\\j|k.l")), "a_b_c_d_e_f_g_h_i_j_k.l");
    EXPECT_EQ(UNI::NahradNeplatneZnaky("Řádek č. 1"), "Řádek č. 1");
}

TEST(UNISchranka, BlocksRoundTripAndAbsentFormats) {
    const QString format = "application/x-hortana-test";
    TMemoryStream zdroj;
    zdroj.Data() = Hex("03 00 00 00 05 00 00 00");
    zdroj.SetPosition(5);  // the whole stream goes, wherever its position
    UNI::ZapisStreamDoSchranky(format, zdroj);
    TMemoryStream cil;
    ASSERT_TRUE(UNI::NactiZeSchranky(format, cil));
    EXPECT_EQ(cil.Data(), zdroj.Data());
    EXPECT_EQ(cil.Position(), 0);

    TMemoryStream nic;
    nic.Data() = "beze změny";
    nic.SetPosition(3);
    EXPECT_FALSE(UNI::NactiZeSchranky("application/x-hortana-jiny", nic));
    EXPECT_EQ(nic.Data(), QByteArray("beze změny"));
    EXPECT_EQ(nic.Position(), 3);

    {
        UNI::tZapisDoSchranky z;
        z.Pridej(format, "AB");
        z.PridejText("50.1 14.4");
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "50.1 14.4");
    TMemoryStream dva;
    ASSERT_TRUE(UNI::NactiZeSchranky(format, dva));
    EXPECT_EQ(dva.Data(), "AB");
    UNI::ZapisDoSchranky("application/x-hortana-jiny", "C", 1);  // replaces everything
    EXPECT_FALSE(UNI::NactiZeSchranky(format, dva));
}

TEST(WebMapy, CoordinatesAlwaysWithADecimalPoint) {
    for (const QLocale &loc : {tLokalizace::Cesky(), tLokalizace::Nemecky(), tLokalizace::Anglicky()}) {
        tLokalizace l(loc);
        EXPECT_EQ(UNI::AdresaPoziceNaMape(50.0875, 14.4213).toString(),
                  "https://www.google.com/maps?q=N+50.08750000+E+14.42130000");
        EXPECT_EQ(UNI::AdresaPoziceNaMape2(50.0875, 14.4213).toString(),
                  "https://mapy.cz/?st=search&fr=50.08750000+14.42130000");
        EXPECT_EQ(UNI::AdresaPoziceNaMape(0, 14.4213).toString(), "https://www.google.com/");
        EXPECT_EQ(UNI::AdresaPoziceNaMape2(50.0875, 0).toString(), "https://mapy.cz/");
    }
}

TEST_F(UNISoubory, ShellOpensDocumentsAndMapsThroughTheDesktop) {
    tLokalizace l(tLokalizace::Cesky());
    tOtevreneAdresy o;
    UNI::ZobrazPoziciNaMape(50.0875, 14.4213);
    UNI::ZobrazPoziciNaMape2(-33.5, 151.25);
    UNI::ZobrazPoziciNaMape2(0, 14.4213);
    Zapis("zpráva o stavu.pdf", "%PDF-1.4");
    EXPECT_TRUE(UNI::SpustProgram(Cesta("zpráva o stavu.pdf")));
    EXPECT_TRUE(UNI::SpustProgram("https://example.org/katalog?id=7"));
    ASSERT_EQ(o.adresy.size(), 5);
    EXPECT_EQ(o.adresy[0].toString(), "https://www.google.com/maps?q=N+50.08750000+E+14.42130000");
    EXPECT_EQ(o.adresy[1].toString(), "https://mapy.cz/?st=search&fr=-33.50000000+151.25000000");
    EXPECT_EQ(o.adresy[2].toString(), "https://mapy.cz/");
    EXPECT_EQ(o.adresy[3], QUrl::fromLocalFile(Cesta("zpráva o stavu.pdf")));
    EXPECT_EQ(o.adresy[4].toString(), "https://example.org/katalog?id=7");

    // A program is started with its parameters in the given folder, not handed to a viewer.
    Zapis("zapis.sh", "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$(pwd)\" > vystup.txt\n");
    QFile::setPermissions(Cesta("zapis.sh"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(UNI::SpustProgram(Cesta("zapis.sh"), {"dva slova"}, dir.path()));
    EXPECT_TRUE(Cekani::Dockej([&] { return Cti("vystup.txt").contains('|'); }));
    EXPECT_EQ(Cti("vystup.txt"), ("dva slova|" + QDir(dir.path()).canonicalPath()).toUtf8());
    EXPECT_EQ(o.adresy.size(), 5);
}

TEST_F(UNISoubory, SystemQueries) {
    EXPECT_GT(UNI::VolneMistoNaDisku(dir.path()), 0);
    EXPECT_EQ(UNI::VolneMistoNaDisku(""), 0);
    int a = -1, b = -1, c = -1;
    UNI::DejVerziSystemu(a, b, c);
    EXPECT_GT(a, 0);
    EXPECT_GE(b, 0);

    struct {
        const char *zdroj, *typ, *stav;
    } sit[] = {{"AC", "Mains", "1"}, {"BAT0", "Battery", "Discharging"}};
    auto zdroj = [&](const char *n, const char *typ, const char *soubor, const char *hodnota) {
        QDir().mkpath(Cesta(QString("ps/") + n));
        Zapis(QString("ps/") + n + "/type", QByteArray(typ) + "\n");
        Zapis(QString("ps/") + n + "/" + soubor, QByteArray(hodnota) + "\n");
    };
    EXPECT_FALSE(UNI::NapajeniZBaterie(Cesta("ps")));  // nothing reported: mains
    zdroj(sit[1].zdroj, sit[1].typ, "status", sit[1].stav);
    EXPECT_TRUE(UNI::NapajeniZBaterie(Cesta("ps")));
    zdroj(sit[0].zdroj, sit[0].typ, "online", sit[0].stav);
    EXPECT_FALSE(UNI::NapajeniZBaterie(Cesta("ps")));
}

TEST_F(UNISoubory, FileTypeRegistration) {
    const QString domov = Cesta("share");
    ASSERT_TRUE(UNI::ZaregistrujPriponu(".hortanatest", "HTWTEST", "Hortana", "/opt/htw/ikona.png", "/opt/htw/hortana", domov));
    const QByteArray xml = Cti("share/mime/packages/htwtest.xml");
    EXPECT_TRUE(xml.contains("type=\"application/x-htwtest\""));
    EXPECT_TRUE(xml.contains("<glob pattern=\"*.hortanatest\"/>"));
    const QByteArray desktop = Cti("share/applications/htwtest.desktop");
    EXPECT_TRUE(desktop.contains("Exec=\"/opt/htw/hortana\" %f\n"));
    EXPECT_TRUE(desktop.contains("MimeType=application/x-htwtest;\n"));
    // The user's MIME database is brought up to date (by the system's tool, where it is
    // installed, in a process of its own): its last file, "version", comes once the tool is
    // done, and only then may the folder go, or the tool writes into it after it went.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        EXPECT_EVENTUALLY(QFile::exists(Cesta("share/mime/version")));
    // registered once: a second call leaves the files alone
    Zapis("share/applications/htwtest.desktop", "upraveno uživatelem");
    EXPECT_FALSE(UNI::ZaregistrujPriponu(".hortanatest", "HTWTEST", "Hortana", "i", "p", domov));
    EXPECT_EQ(Cti("share/applications/htwtest.desktop"), "upraveno uživatelem");
    // an extension the system knows belongs to another program
    EXPECT_FALSE(UNI::ZaregistrujPriponu(".png", "HTWPNG", "Hortana", "i", "p", domov));
    EXPECT_FALSE(QFile::exists(Cesta("share/mime/packages/htwpng.xml")));
}

TEST(UNIZdroje, MissingResourceRaises) {
    TMemoryStream m;
    EXPECT_THROW(UNI::NactiResource("NeexistujiciZdroj", m), ExHortana);
    EXPECT_EQ(m.Size(), 0);
}
} // namespace

#include "UNISouboryTest.moc"

// A file mapped for reading that another program shortens meanwhile: the pages past the new
// end read as zeros instead of ending the program, the mapping says it was shortened, and the
// SIGBUS handler there was before comes back once the last mapping is gone. An untouched file
// reads as it is.
TEST(MapovanySoubor, AShortenedFileReadsAsZerosAndSaysSo) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("data.bin"));
    QByteArray obsah(5 * 4096 + 100, 'x');
    for (int i = 0; i < obsah.size(); ++i) obsah[i] = char('a' + i % 26);
    struct sigaction pred {};
    sigaction(SIGBUS, nullptr, &pred);
    struct tPripad {
        const char *nazev;
        qint64 zbyva; // -1: left alone
    } pripady[] = {{"untouched", -1}, {"emptied", 0}, {"cut to two pages", 2 * 4096}, {"cut inside the last page", obsah.size() - 10}};
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        {
            QFile f(cesta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(obsah), obsah.size());
        }
        tMapovanySoubor m(cesta);
        ASSERT_EQ(m.Size(), obsah.size());
        if (p.zbyva >= 0) ASSERT_TRUE(QFile::resize(cesta, p.zbyva));
        const QByteArray precteno(reinterpret_cast<const char *>(m.Data()), qsizetype(m.Size()));
        EXPECT_EQ(m.Zkracen(), p.zbyva >= 0);
        const qint64 zustalo = p.zbyva >= 0 ? p.zbyva : obsah.size();
        EXPECT_EQ(precteno.left(zustalo), obsah.left(zustalo));
        EXPECT_EQ(precteno.mid(zustalo), QByteArray(obsah.size() - zustalo, '\0'));
    }
    struct sigaction po {};
    sigaction(SIGBUS, nullptr, &po);
    EXPECT_EQ(po.sa_handler, pred.sa_handler);
    EXPECT_THROW(tMapovanySoubor(slozka.filePath(QStringLiteral("chybi.bin"))), ExStream);
}
