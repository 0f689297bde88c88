// The cache cleaners on sparse files whose sizes and times the tests set, measured from a
// moment the tests give: the size cut by days, the maximum age, emptied folders, the depth
// bound, symbolic links and stopping.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <sys/stat.h>

#include "exchange/webcache/CacheUklid.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMB = 1000000;

struct tSoubor {
    QString cesta;   // below the cache folder
    qint64 velikost;
    double stariDni;
};

class CacheUklid : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        slozka = dir.path() + u"/Http-c"_s;
        ASSERT_TRUE(QDir().mkpath(slozka));
        dnesek = QDateTime::currentDateTime();
    }
    QDateTime PredDny(double dni) const { return dnesek.addMSecs(-qint64(dni * 86400000.0)); }
    // A sparse file of the size, written `stariDni` before the cleaner's moment.
    void Soubor(const QString &cesta, qint64 velikost, double stariDni) {
        const QString c = slozka + u'/' + cesta;
        QDir().mkpath(QFileInfo(c).path());
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_TRUE(f.resize(velikost));
        ASSERT_TRUE(f.setFileTime(PredDny(stariDni), QFileDevice::FileModificationTime));
    }
    void Soubory(const std::vector<tSoubor> &s) {
        for (const tSoubor &x : s) Soubor(x.cesta, x.velikost, x.stariDni);
    }
    static void CasSlozky(const QString &cesta, const QDateTime &cas) {
        const qint64 ms = cas.toMSecsSinceEpoch();
        const timespec t[2] = {{time_t(ms / 1000), long(ms % 1000) * 1000000}, {time_t(ms / 1000), long(ms % 1000) * 1000000}};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(cesta).constData(), t, 0), 0);
    }
    QStringList Zbyle() const {
        QStringList l;
        std::function<void(const QString &, const QString &)> projdi = [&](const QString &d, const QString &pred) {
            for (const QFileInfo &fi : QDir(d).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
                if (fi.isDir() && !fi.isSymLink()) projdi(fi.filePath(), pred + fi.fileName() + u'/');
                else l << pred + fi.fileName();
            }
        };
        projdi(slozka, {});
        l.sort();
        return l;
    }

    QTemporaryDir dir;
    QString slozka;
    QDateTime dnesek;
};

TEST_F(CacheUklid, TheSizeLimitCutsAtTheFirstDayWhoseRunningSumPassesIt) {
    // 1.5 GB younger than 10 days, 1 GB older.
    const std::vector<tSoubor> soubory = {
        {u"a/0.dat"_s, 500 * kMB, 0.2}, {u"a/3.dat"_s, 500 * kMB, 3.3}, {u"b/8.dat"_s, 500 * kMB, 8.4},
        {u"b/20.dat"_s, 600 * kMB, 20.3}, {u"c/100.dat"_s, 400 * kMB, 100.2},
    };
    struct {
        int velikostMB;
        QStringList zbyle;
        int hraniceDni;
    } pripady[] = {
        // 0.5 + 0.5 + 0.5 + 0.6 passes 2,000,000,000 on day 20: that day and older go.
        {2000, {u"a/0.dat"_s, u"a/3.dat"_s, u"b/8.dat"_s}, 20},
        // 3,000,000,000 is never passed (the limit does not wrap around 32 bits): only the
        // maximum age cuts, and nothing is that old.
        {3000, {u"a/0.dat"_s, u"a/3.dat"_s, u"b/20.dat"_s, u"b/8.dat"_s, u"c/100.dat"_s}, 500},
    };
    for (const auto &p : pripady) {
        Soubory(soubory);
        tHttpCacheUklid u(slozka, p.velikostMB, 500, dnesek);
        u.Proved();
        EXPECT_TRUE(u.VseHotovo());
        EXPECT_TRUE(u.Ukonceno());
        ASSERT_EQ(u.VelikostiDleStari().size(), 500u);
        EXPECT_EQ(u.VelikostiDleStari()[0], 500 * kMB);
        EXPECT_EQ(u.VelikostiDleStari()[20], 600 * kMB);
        EXPECT_EQ(u.VelikostiDleStari()[100], 400 * kMB);
        EXPECT_EQ(u.Hranice(), dnesek.addDays(-p.hraniceDni).toMSecsSinceEpoch()) << p.velikostMB;
        EXPECT_EQ(Zbyle(), p.zbyle) << p.velikostMB;
    }
}

TEST_F(CacheUklid, MaximumAgesMinusOneZeroAndOne) {
    struct {
        int maxStari, velikostMB;
        QStringList zbyle;
    } pripady[] = {
        // Everything written before the cleaner's moment goes.
        {-1, 2000, {}},
        // One element for all files: under the limit every file older than a day goes...
        {0, 2000, {u"novy"_s}},
        {1, 2000, {u"novy"_s}},
        // ...over it, everything older than the cleaner's moment.
        {0, 1, {}},
        {1, 1, {}},
    };
    for (const auto &p : pripady) {
        Soubory({{u"novy"_s, 2 * kMB, 0.3}, {u"stary"_s, 10, 1.5}});
        tHttpCacheUklid u(slozka, p.velikostMB, p.maxStari, dnesek);
        u.Proved();
        EXPECT_EQ(u.VelikostiDleStari().size(), 1u);
        EXPECT_EQ(Zbyle(), p.zbyle) << p.maxStari << " " << p.velikostMB;
    }
}

TEST_F(CacheUklid, AgesRoundToWholeDaysAndParametersAreClamped) {
    Soubory({{u"20h"_s, 7, 20.0 / 24}, {u"11h"_s, 3, 11.0 / 24}, {u"budouci"_s, 5, -2}, {u"60d"_s, 11, 60}});
    tHttpCacheUklid u(slozka, 2000, 5, dnesek);
    u.Proved();
    ASSERT_EQ(u.VelikostiDleStari().size(), 5u);
    // 11 h and a file from the future count as day 0, 20 h as day 1, 60 days in the last element.
    EXPECT_EQ(u.VelikostiDleStari(), (std::vector<qint64>{8, 7, 0, 0, 11}));

    struct {
        int velikost, stari, ocekavanaVelikost, ocekavaneStari;
    } meze[] = {{0, -5, 1, -1}, {200000, 5000, 100000, 3650}, {2000, 500, 2000, 500}};
    for (const auto &m : meze) {
        tHttpCacheUklid x(slozka, m.velikost, m.stari, dnesek);
        EXPECT_EQ(x.VelikostMB(), m.ocekavanaVelikost);
        EXPECT_EQ(x.MaxStariDni(), m.ocekavaneStari);
    }
}

TEST_F(CacheUklid, EmptiedFoldersGoOnlyWhenOlderThanAFewHoursAndTheTopFolderStays) {
    Soubory({{u"mlada/x"_s, 1, 600}, {u"stara/x"_s, 1, 600}, {u"stara/vnorena/y"_s, 1, 600},
             {u"plna/z"_s, 1, 1}, {u"plna/stary"_s, 1, 600}});
    CasSlozky(slozka + u"/mlada"_s, dnesek.addSecs(-2 * 3600));
    CasSlozky(slozka + u"/stara/vnorena"_s, dnesek.addSecs(-3 * 3600));
    CasSlozky(slozka + u"/stara"_s, dnesek.addSecs(-3 * 3600));
    CasSlozky(slozka + u"/plna"_s, dnesek.addSecs(-3 * 3600));
    tHttpCacheUklid u(slozka, 2000, 500, dnesek);
    u.Proved();
    EXPECT_TRUE(QFileInfo(slozka + u"/mlada"_s).isDir());
    EXPECT_FALSE(QFileInfo::exists(slozka + u"/stara"_s));
    EXPECT_EQ(Zbyle(), (QStringList{u"plna/z"_s}));

    // Everything gone: the cache folder itself stays.
    tHttpCacheUklid vse(slozka, 2000, -1, dnesek.addDays(1));
    vse.Proved();
    EXPECT_TRUE(QFileInfo(slozka).isDir());
    EXPECT_TRUE(Zbyle().isEmpty());
}

TEST_F(CacheUklid, FoldersDeeperThanSixteenLevelsAreNeitherCountedNorCleaned) {
    QString cesta;
    for (int i = 0; i <= 18; ++i) {
        Soubor(cesta + u"f%1"_s.arg(i), 100, 600);
        cesta += u"d/"_s;
    }
    tHttpCacheUklid u(slozka, 2000, 500, dnesek);
    u.Proved();
    EXPECT_EQ(u.VelikostiDleStari().back(), 17 * 100);
    const QString d = u"d/"_s.repeated(17);
    // Levels 17 and 18 keep their files; the folders that hold them stay.
    EXPECT_EQ(Zbyle(), (QStringList{d + u"d/f18"_s, d + u"f17"_s}));
}

TEST_F(CacheUklid, SymbolicLinksAreNeverFollowedNorRemoved) {
    QTemporaryDir venku;
    ASSERT_TRUE(venku.isValid());
    const QString cizi = venku.path() + u"/cizi.dat"_s;
    {
        QFile f(cizi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();
        ASSERT_TRUE(f.setFileTime(PredDny(900), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFile::link(venku.path(), slozka + u"/odkaz-slozka"_s));
    ASSERT_TRUE(QFile::link(cizi, slozka + u"/odkaz-soubor"_s));
    Soubor(u"stary"_s, 1, 900);
    tHttpCacheUklid h(slozka, 1, -1, dnesek);
    h.Proved();
    tMaleObrazkyCacheUklid m(slozka, -1, true, dnesek);
    m.Proved();
    EXPECT_TRUE(QFileInfo::exists(cizi));
    EXPECT_EQ(h.VelikostiDleStari()[0], 1);
    EXPECT_EQ(Zbyle(), (QStringList{u"odkaz-slozka"_s, u"odkaz-soubor"_s}));
}

TEST_F(CacheUklid, ThePictureCleanerDeletesOldFilesAndEntersSubfoldersOnlyWhenRecursive) {
    struct {
        bool rekurzivne;
        QStringList zbyle;
    } pripady[] = {
        {false, {u"novy"_s, u"sub/novy"_s, u"sub/stary"_s}},
        {true, {u"novy"_s, u"sub/novy"_s}},
    };
    for (const auto &p : pripady) {
        Soubory({{u"novy"_s, 1, 729}, {u"stary"_s, 1, 731}, {u"sub/novy"_s, 1, 10}, {u"sub/stary"_s, 1, 731}});
        tMaleObrazkyCacheUklid u(slozka, 730, p.rekurzivne, dnesek);
        u.Proved();
        EXPECT_TRUE(u.VseHotovo());
        // No folder is removed, emptied or not.
        EXPECT_EQ(Zbyle(), p.zbyle) << p.rekurzivne;
    }
}

TEST_F(CacheUklid, AStoppedCleanerEndsWithoutTouchingAFile) {
    Soubory({{u"a"_s, 1, 900}, {u"b/c"_s, 1, 900}});
    tHttpCacheUklid h(slozka, 1, -1, dnesek);
    tMaleObrazkyCacheUklid m(slozka, -1, true, dnesek);
    for (tCacheUklid *u : {static_cast<tCacheUklid *>(&h), static_cast<tCacheUklid *>(&m)}) {
        u->Ukonci();
        u->start();
        ASSERT_TRUE(u->wait());
        EXPECT_TRUE(u->Ukonceno());
        EXPECT_FALSE(u->VseHotovo());
    }
    EXPECT_EQ(Zbyle(), (QStringList{u"a"_s, u"b/c"_s}));
}

// A cleaner started as the program starts it (QThread::LowPriority, which on Linux changes
// nothing) works at idle priority for the processor and the disk, so that it never competes
// with the user's work; the thread that started it keeps its own priority.
TEST_F(CacheUklid, ACleanerWorksAtIdlePriority) {
    class tPozorovatel final : public tCacheUklid {
    public:
        tPozorovatel(const QString &slozka, const QDateTime &dnesek) : tCacheUklid(slozka, dnesek) {}
        void Proved() override {
            politika = sched_getscheduler(0);
            ioTrida = static_cast<int>(syscall(SYS_ioprio_get, 1, 0)) >> 13;
        }
        int politika = -1, ioTrida = -1;
    };
    tPozorovatel u(slozka, dnesek);
    u.start(QThread::LowPriority);
    ASSERT_TRUE(u.wait());
    EXPECT_EQ(u.politika, SCHED_IDLE);
    EXPECT_EQ(u.ioTrida, 3); // the idle I/O class
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
    EXPECT_NE(static_cast<int>(syscall(SYS_ioprio_get, 1, 0)) >> 13, 3);
}

} // namespace
