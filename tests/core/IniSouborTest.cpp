/*
 * Checks how ini files are read and written, first through tHtwIni, which fills a settings record
 * from a file, then through tIniSoubor, the general store of sections and keys. Apart from the
 * missing-file case, the HtwIni tests write exact bytes to a temporary directory with Zapis, load
 * them into a new record and compare its fields. The last test parses text, edits it, saves it and
 * loads it into a second object. It then repeats the save under a file size limit to see that the
 * earlier file survives.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/Fixtures.h"
#include "common/PlnyDisk.h"
#include "core/Chyby.h"
#include "core/HtwIniUtil.h"
#include "core/IniSoubor.h"

namespace {
// Opening with WriteOnly truncates the file, so a loop can reuse one path and each call replaces
// the previous case. No text mode is set, so line ends and 8-bit bytes reach the disk as given.
// The file closes when f goes out of scope, before the caller reads it. A failed ASSERT leaves
// only this helper; the calling test runs on.
void Zapis(const QString &path, const QByteArray &data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(HtwIni, ReadsSectionsAndKeysInAnyLetterCase) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Htw.ini");
    // The byte order mark stands directly before a comment line, and section and key names vary in
    // letter case on purpose.
    Zapis(path, "\xEF\xBB\xBF; made by the administrator\r\n"
                "[directories]\r\n"
                "dirprojects = D:\\Zahrady\\Projekty\r\n"
                "DIRAUTOSAVE=\"/srv/autosave\"\r\n"
                "DirTextures=Textury2\r\n"
                "DirArborius=E:\\\r\n"
                "[MISC]\r\n"
                "bufferedwrite=1\r\n"
                "VersionInfoInProjectDir=0\r\n");
    tHtwIni ini;
    ini.NactiZIniSouboru(path);
    EXPECT_EQ(ini.DirProjects, "D:\\Zahrady\\Projekty");
    EXPECT_EQ(ini.DirAutoSave, "/srv/autosave");
    EXPECT_EQ(ini.DirTextures, "Textury2");
    // DirData is not in the file, so it stays empty.
    EXPECT_EQ(ini.DirData, "");
    // A backslash at the end of a line is part of the value: it neither escapes anything nor joins
    // the next line.
    EXPECT_EQ(ini.DirArborius, "E:\\");
    EXPECT_TRUE(ini.BufferedWrite);
    EXPECT_FALSE(ini.VersionInfoInProjectDir);
}

// A value is true when it parses as a nonzero integer, so -1 and the hexadecimal $10 count as
// true. Text that is not an integer reads as false: words, an empty value, 1.5, and 99999999999,
// which does not fit in 32 bits.
TEST(HtwIni, BooleanValuesAreIntegers) {
    struct {
        const char *hodnota;
        bool ocekavano;
    } pripady[] = {{"1", true}, {"5", true}, {"-1", true}, {"0", false}, {"true", false},
                   {"ano", false}, {"", false}, {" 1 ", true}, {"$10", true},
                   {"-2147483647", true}, {"0x0", false}, {"99999999999", false}, {"1.5", false}};
    QTemporaryDir dir;
    const QString path = dir.filePath("Htw.ini");
    for (const auto &p : pripady) {
        // The first operand must be a QByteArray, because two plain char pointers cannot be added.
        Zapis(path, QByteArray("[Misc]\nBufferedWrite=") + p.hodnota + "\nVersionInfoInProjectDir=" + p.hodnota + "\n");
        // A new record for each case keeps a value from the previous pass from satisfying the
        // check.
        tHtwIni ini;
        ini.NactiZIniSouboru(path);
        EXPECT_EQ(ini.BufferedWrite, p.ocekavano) << p.hodnota;
        EXPECT_EQ(ini.VersionInfoInProjectDir, p.ocekavano) << p.hodnota;
    }
}

// A missing file is no error: nothing is thrown, and a field set beforehand keeps its value
// instead of being cleared.
TEST(HtwIni, MissingFileLeavesTheRecordUntouched) {
    QTemporaryDir dir;
    tHtwIni ini;
    ini.DirData = "zůstane";
    ini.NactiZIniSouboru(dir.filePath("Htw.ini"));
    EXPECT_EQ(ini.DirData, "zůstane");
    EXPECT_FALSE(ini.BufferedWrite);
    EXPECT_EQ(ini.DirProjects, "");
}

// An ini file saved by an older Windows tool holds its folder names in Windows-1250.
TEST(HtwIni, EightBitFileIsReadAsTheCzechCodePage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Htw.ini");
    // "Školní zahrady" and "Žďár" in Windows-1250: 8A = Š, ED = í, 8E = Ž, EF = ď, E1 = á
    Zapis(path, "[Directories]\r\nDirProjects=/srv/\x8Akoln\xED zahrady\r\nDirData=\x8E\xEF\xE1r\r\n");
    tHtwIni ini;
    ini.NactiZIniSouboru(path);
    EXPECT_EQ(ini.DirProjects, QString::fromUtf8("/srv/Školní zahrady"));
    EXPECT_EQ(ini.DirData, QString::fromUtf8("Žďár"));
}

// A folder given in quotes (as a path with blanks often is) is the folder without them; quotes
// that do not pair up belong to the value.
TEST(HtwIni, QuotedFoldersLoseTheirQuotes) {
    // Blanks around the value go before the quotes are looked at. A lone quote stays, as one
    // character cannot be both the opening and the closing one.
    struct {
        const char *zapsano;
        const char *precteno;
    } pripady[] = {{"\"/srv/školní zahrady\"", "/srv/školní zahrady"},
                   {"'/srv/školní zahrady'", "/srv/školní zahrady"},
                   {"  '/srv/x'  ", "/srv/x"},
                   {"''", ""},
                   {"\"/srv/x'", "\"/srv/x'"},
                   {"'", "'"},
                   {"/srv/it's", "/srv/it's"}};
    QTemporaryDir dir;
    const QString path = dir.filePath("Htw.ini");
    for (const auto &p : pripady) {
        Zapis(path, QByteArray("[Directories]\nDirProjects=") + p.zapsano + "\n");
        tHtwIni ini;
        ini.NactiZIniSouboru(path);
        EXPECT_EQ(ini.DirProjects, QString::fromUtf8(p.precteno)) << p.zapsano;
    }
}

TEST(HtwIni, UnreadableFileRaisesTheProgramsError) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Htw.ini");
    Zapis(path, "[Directories]\nDirData=x\n");
    // An empty permission set takes read access from the owner too. Root can still open such a
    // file, so the probe below skips the test when the open succeeds.
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "running as root: permissions are not enforced";
    tHtwIni ini;
    EXPECT_THROW(ini.NactiZIniSouboru(path), ExHortana);
}

TEST(IniSoubor, WritesAndReadsBackKeepingOrderAndFirstKey) {
    tIniSoubor ini;
    ini.NactiZTextu("stray=before any section\n[A]\nk=1\nK=2\n[b]\nx = y = z\n[a]\nn=3\n");
    EXPECT_EQ(ini.ReadString("A", "k"), "1");       // the first occurrence counts
    EXPECT_EQ(ini.ReadString("B", "X"), "y = z");  // only the first "=" splits
    EXPECT_EQ(ini.ReadInteger("a", "n", -1), 3);    // a repeated section continues the first
    EXPECT_EQ(ini.ReadInteger("a", "missing", -1), -1);
    EXPECT_EQ(ini.Sections(), QStringList({"A", "b"}));
    ini.WriteString("c", "Nový", "hodnota s mezerou");
    // The write goes to the first k, whatever the letter case, so "1" becomes "0" in the file read
    // back.
    ini.WriteBool("A", "K", false);
    // This removes the only key of section b, yet the section itself must survive the save.
    ini.DeleteKey("b", "x");

    QTemporaryDir dir;
    ini.Uloz(dir.filePath("t.ini"));
    tIniSoubor zpet;
    ASSERT_TRUE(zpet.Nacti(dir.filePath("t.ini")));
    EXPECT_EQ(zpet.ReadString("A", "k"), "0");
    EXPECT_FALSE(zpet.ValueExists("b", "x"));
    EXPECT_TRUE(zpet.SectionExists("B"));
    EXPECT_EQ(zpet.ReadString("C", "nový"), "hodnota s mezerou");
    EXPECT_EQ(zpet.ReadSection("a"), QStringList({"k", "n"}));
    // Erasing changes only the object in memory; the file on disk still holds section A.
    zpet.EraseSection("a");
    EXPECT_FALSE(zpet.SectionExists("A"));

    // A disk that takes only part of the new file: the error says why and the file saved
    // before stays whole.
    QFile f(dir.filePath("t.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // These bytes are the reference for the failed save below.
    const QByteArray ulozeny = f.readAll();
    f.close();
    // Each entry takes at least 13 characters ("klic0=hodnota"), so 200 of them far exceed the
    // small file saved before.
    for (int i = 0; i < 200; ++i) zpet.WriteString("Dlouha", QStringLiteral("klic%1").arg(i), "hodnota");
    {
        // The limit equals the size of the old file, so the larger content cannot be written
        // whole. The inner block ends the limit's lifetime before the file is read again.
        tPlnyDisk disk(rlim_t(ulozeny.size()));
        try {
            zpet.Uloz(dir.filePath("t.ini"));
            // ADD_FAILURE does not leave the test, so the old file is still compared afterwards.
            ADD_FAILURE() << "the cut save should fail";
        } catch (const ExHortana &e) {
            EXPECT_TRUE(e.Zprava().contains("(na disku není dost místa)")) << e.Zprava().toStdString();
        }
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ulozeny);
}
} // namespace
