// The maintenance module against a clock the test sets and cleaners that only record.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/ConfigDat.h"
#include "core/IniSoubor.h"
#include "shell/Udrzba.h"
#include "core/Slozky.h"
#include "exchange/webcache/HttpCache.h"
#include "exchange/webcache/WmsPodklady.h"
#include "tests/exchange/webcache/MistniServer.h"
#include "shell/ui/CisticeCache.h"
#include "shell/ui/Start.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

// Shared record of the fake cleaners. The three vectors run in parallel: index i in each belongs
// to the i-th cleaner started, in start order and not by cache number. The two counters are sums
// over all cleaners, and they live in the fixture so they can still be read once the cleaners are
// destroyed.
struct tStavCisticu {
    std::vector<tParametryUklidu> spusteno;
    std::vector<std::function<void()>> dokonceni;
    std::vector<bool> hotovo;
    int ukonceno = 0, cekano = 0;
};

// Fake cleaner that does no work. A test plays its end by hand: it sets hotovo[i] and calls
// dokonceni[i](), which are separate signals, one polled through Ukonceno() and one pushed to the
// module.
class tCistic : public ICisticCache {
public:
    tCistic(tStavCisticu &s, size_t i) : fS(s), fI(i) {}
    void Spust() override {}
    bool Ukonceno() const override { return fS.hotovo[fI]; }
    void Ukonci() override { ++fS.ukonceno; }
    void Cekej() override { ++fS.cekano; }

private:
    tStavCisticu &fS;
    // An index instead of a pointer, because later push_back calls may reallocate the vector, and
    // std::vector<bool> has no addressable bool elements.
    size_t fI;
};

class Udrzba : public ::testing::Test {
protected:
    // The three folders must exist before a pass, since a missing one is counted as cleaned
    // without starting a cleaner. Clock and program start begin equal, so planned times can be
    // written as offsets from start.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters: paths throughout the tests are built by plain concatenation.
        data = dir.path() + "/";
        for (const char *s : {"Http-c", "Img-c", "Snimky-c"}) QDir().mkpath(data + s);
        start = QDateTime(QDate(2026, 5, 1), QTime(8, 0));
        ted = start;
        config.ProgramSpusten = start;
        config.HttpCacheIntervalUkliduHodiny = 30;
        config.HttpCacheMaxStariDni = 60;
        config.HttpCacheVelikostMB = 200;
    }
    // Builds the module on callbacks into the fixture, so changes a test makes to ted, baterie or
    // config after construction are seen at the next pass. The callbacks capture this, so the
    // module must not outlive the fixture.
    std::unique_ptr<tUdrzba> Vytvor() {
        return std::make_unique<tUdrzba>(
            data, [this]() -> const tConfig & { return config; }, [this] { return ted; }, [this] { return baterie; },
            [this](const tParametryUklidu &p, std::function<void()> d) -> std::unique_ptr<ICisticCache> {
                // All three vectors grow together before the cleaner is built, which makes size()
                // - 1 its own index.
                c.spusteno.push_back(p);
                c.dokonceni.push_back(std::move(d));
                c.hotovo.push_back(false);
                return std::make_unique<tCistic>(c, c.hotovo.size() - 1);
            });
    }
    QStringList Spustene() const {
        QStringList l;
        for (const auto &p : c.spusteno) l << tUdrzba::Slozka(p.Cache);
        return l;
    }
    // Loads the file before writing so that records of other caches survive. The load result is
    // ignored because the file need not exist yet. Tests call this before Vytvor(), as the plan is
    // already readable right after construction.
    void ZapisMinuly(int cache, const QString &hodnota) {
        tIniSoubor ini;
        ini.Nacti(data + "Udrzba.ini");
        ini.WriteString(tUdrzba::Sekce(cache), u"MinulyUklid"_s, hodnota);
        ini.Uloz(data + "Udrzba.ini");
    }

    QTemporaryDir dir;
    QString data;
    QDateTime start, ted;
    tConfig config;
    bool baterie = false;
    tStavCisticu c;
};

TEST_F(Udrzba, FirstStartCleansFiveAndSixMinutesAfterTheStart) {
    auto u = Vytvor();
    EXPECT_EQ(u->PristiUklid(0), start.addSecs(300));
    EXPECT_EQ(u->PristiUklid(1), start.addSecs(300));
    EXPECT_EQ(u->PristiUklid(2), start.addSecs(360));
    // The timer ticks every minute.
    for (int minuta = 1; minuta <= 7; ++minuta) {
        ted = start.addSecs(60 * minuta);
        u->ProvedUdrzbu(false);
        // A clean-up starts only once the clock is past its planned time, not at it: at minute 5
        // (300 s) nothing runs, at minute 6 the two planned for 300 s do, and the one planned for
        // 360 s waits for minute 7.
        const QStringList ocekavano = minuta <= 5 ? QStringList() : minuta == 6 ? QStringList{"Http-c", "Img-c"}
                                                                                : QStringList{"Http-c", "Img-c", "Snimky-c"};
        EXPECT_EQ(Spustene(), ocekavano) << minuta;
    }
    ASSERT_EQ(c.spusteno.size(), 3u);
    EXPECT_EQ(c.spusteno[0].Slozka, data + "Http-c/");
    EXPECT_EQ(c.spusteno[0].MaxStariDni, 60);
    EXPECT_EQ(c.spusteno[0].VelikostMB, 200);
    EXPECT_FALSE(c.spusteno[1].Rekurzivne);
    EXPECT_EQ(c.spusteno[1].MaxStariDni, 730);
    EXPECT_TRUE(c.spusteno[2].Rekurzivne);
}

TEST_F(Udrzba, TheIntervalCountsFromTheLastCleanUp) {
    // Last cleaned 20 hours ago with a 30-hour interval leaves 10 hours, so the next run falls at
    // start + 10 h; the test then probes one minute either side.
    ZapisMinuly(0, start.addSecs(-20 * 3600).toString(Qt::ISODate));
    auto u = Vytvor();
    EXPECT_EQ(u->PristiUklid(0), start.addSecs(10 * 3600));
    ted = start.addSecs(10 * 3600 - 60);
    u->ProvedUdrzbu(false);
    EXPECT_FALSE(Spustene().contains(u"Http-c"_s));
    ted = start.addSecs(10 * 3600 + 60);
    u->ProvedUdrzbu(false);
    EXPECT_TRUE(Spustene().contains(u"Http-c"_s));
}

TEST_F(Udrzba, ATimeInTheFutureCountsAsNow) {
    // Taken literally, this record would put off cleaning for over three years. It is treated as
    // the current time, so only the normal 14-day interval is added.
    ZapisMinuly(1, start.addYears(3).toString(Qt::ISODate));
    auto u = Vytvor();
    EXPECT_EQ(u->PristiUklid(1), start.addDays(14));
}

TEST_F(Udrzba, BatteryPowerAndTheImmediatePass) {
    baterie = true;
    auto u = Vytvor();
    ted = start.addSecs(3600);
    u->ProvedUdrzbu(false);
    EXPECT_TRUE(Spustene().isEmpty());
    // The permission covers the HTTP cache alone; the other two are just as overdue after an hour
    // but stay held back on battery.
    config.HttpCacheUklidPriPraciNaBaterii = true;
    u->ProvedUdrzbu(false);
    EXPECT_EQ(Spustene(), QStringList{"Http-c"});
    // "Clean now" takes every idle cache whatever the power, but not one still running.
    u->ProvedUdrzbu(true);
    EXPECT_EQ(Spustene(), (QStringList{"Http-c", "Img-c", "Snimky-c"}));
    u->ProvedUdrzbu(true);
    EXPECT_EQ(c.spusteno.size(), 3u);
}

TEST_F(Udrzba, CompletionRecordsTheTimeAndReplans) {
    auto u = Vytvor();
    // 330 s lies between the planned 300 s and 360 s, so exactly the first two caches start.
    ted = start.addSecs(330);
    u->ProvedUdrzbu(false);
    ASSERT_EQ(c.spusteno.size(), 2u);
    ted = start.addSecs(500);
    // The flag is set before the callback, as a cleaner that reports its end has also ended. The
    // clock moved to 500 s first, so the record must show the completion time and not the start
    // time of 330 s.
    c.hotovo[1] = true;
    c.dokonceni[1]();
    tIniSoubor ini;
    ASSERT_TRUE(ini.Nacti(data + "Udrzba.ini"));
    EXPECT_EQ(QDateTime::fromString(ini.ReadString(u"ObrazkyCache"_s, u"MinulyUklid"_s), Qt::ISODate), ted);
    EXPECT_EQ(u->PristiUklid(1), ted.addDays(14));
    // A finished cleaner is dropped at the next pass; a new one is not due yet.
    u->ProvedUdrzbu(false);
    EXPECT_FALSE(u->Bezi(1));
    EXPECT_TRUE(u->Bezi(0));
    // Other sections of the file survive a new record.
    ini.WriteString(u"Jine"_s, u"Klic"_s, u"1"_s);
    ini.Uloz(data + "Udrzba.ini");
    c.dokonceni[0]();
    tIniSoubor znovu;
    znovu.Nacti(data + "Udrzba.ini");
    EXPECT_EQ(znovu.ReadString(u"Jine"_s, u"Klic"_s), u"1"_s);
}

TEST_F(Udrzba, AMissingFolderCountsAsDoneAndNoDataFolderDisablesIt) {
    QDir(data + "Img-c").removeRecursively();
    auto u = Vytvor();
    ted = start.addSecs(330);
    u->ProvedUdrzbu(false);
    EXPECT_EQ(Spustene(), QStringList{"Http-c"});
    // The interval runs from the pass that found the folder missing, although no cleaner was
    // created.
    EXPECT_EQ(u->PristiUklid(1), ted.addDays(14));
    data.clear();
    auto bez = Vytvor();
    bez->ProvedUdrzbu(true);
    EXPECT_EQ(c.spusteno.size(), 1u);
}

TEST_F(Udrzba, ClosingWaitsForRunningCleaners) {
    auto u = Vytvor();
    // An immediate pass is needed because the clock still stands at start, before any planned
    // time.
    u->ProvedUdrzbu(true);
    ASSERT_EQ(c.spusteno.size(), 3u);
    // None of the fakes is marked finished, so destruction has to ask each of the three to end and
    // then wait for it.
    u.reset();
    EXPECT_EQ(c.ukonceno, 3);
    EXPECT_EQ(c.cekano, 3);
}

TEST_F(Udrzba, TheRealCleanersTrimTheirFoldersAndTheirEndIsRecorded) {
    // File ages are counted from the system clock, while the recorded clean-up time comes from the
    // test's ted; the two are deliberately independent here.
    const QDateTime tedSkutecne = QDateTime::currentDateTime();
    auto soubor = [&](const QString &cesta, int stariDni) {
        QDir().mkpath(QFileInfo(data + cesta).path());
        QFile f(data + cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();  // else the close writes the byte and makes the file new again
        ASSERT_TRUE(f.setFileTime(tedSkutecne.addDays(-stariDni), QFileDevice::FileModificationTime));
    };
    soubor(u"Http-c/S/stary.dat"_s, 90);
    soubor(u"Http-c/S/novy.dat"_s, 2);
    soubor(u"Img-c/stary.png"_s, 800);
    soubor(u"Img-c/sub/stary.png"_s, 800);
    soubor(u"Snimky-c/sub/stary.png"_s, 800);
    soubor(u"Snimky-c/sub/novy.png"_s, 10);
    auto u = std::make_unique<tUdrzba>(
        data, [this]() -> const tConfig & { return config; }, [this] { return ted; }, [] { return false; },
        CisticeCache::Tvurce());
    u->ProvedUdrzbu(true);
    // Polled until each cleaner's end is on disk. Comparing with ted is exact because start has
    // whole seconds and Qt::ISODate drops milliseconds.
    auto zapsano = [&](int cache) {
        tIniSoubor ini;
        return ini.Nacti(data + "Udrzba.ini") &&
               QDateTime::fromString(ini.ReadString(tUdrzba::Sekce(cache), u"MinulyUklid"_s), Qt::ISODate) == ted;
    };
    ASSERT_TRUE(Cekani::Dockej([&] { return zapsano(0) && zapsano(1) && zapsano(2); }));
    // HTTP: older than its 60 days; thumbnails: older than 730 days, only the top folder;
    // snapshots: the same in every subfolder.
    for (const auto &[cesta, zustava] : std::vector<std::pair<QString, bool>>{
             {u"Http-c/S/stary.dat"_s, false}, {u"Http-c/S/novy.dat"_s, true}, {u"Img-c/stary.png"_s, false},
             {u"Img-c/sub/stary.png"_s, true}, {u"Snimky-c/sub/stary.png"_s, false}, {u"Snimky-c/sub/novy.png"_s, true}})
        EXPECT_EQ(QFileInfo::exists(data + cesta), zustava) << cesta.toStdString();
    // The ended cleaners are freed at the next pass.
    u->ProvedUdrzbu(false);
    for (int i = 0; i < tUdrzba::kPocet; ++i) EXPECT_FALSE(u->Bezi(i)) << i;
}

TEST_F(Udrzba, TheStartUpStepsMakeTheHttpCacheAndGiveTheModuleItsCleaners) {
    const QString puvodni = SlozkaDat;
    SlozkaDat = data;
    // Restores the global folder however the test is left, including an early return from a failed
    // ASSERT. The start-up objects are released first, while SlozkaDat still names the test
    // folder.
    struct tVrat {
        QString s;
        ~tVrat() {
            ::Start::Uvolni();
            SlozkaDat = s;
        }
    } vrat{puvodni};
    // SetUp made this folder; removing it lets the isDir check below prove that the start-up step
    // creates it.
    QDir(data + "Http-c").removeRecursively();
    for (const ::Start::tKrok &k : ::Start::KrokyNacitani())
        if (k.Nazev == u"HTTP cache"_s || k.Nazev == u"Údržba"_s) {
            ASSERT_TRUE(k.Proved) << k.Nazev.toStdString();
            k.Proved();
        }
    ASSERT_NE(HttpCacheGlobalne::Cache(), nullptr);
    EXPECT_EQ(HttpCacheGlobalne::Cache()->HlavniSlozka(), data + u"Http-c/"_s);
    EXPECT_TRUE(QFileInfo(data + u"Http-c"_s).isDir());
    // Web map servers are asked through the cache: the answer is served and kept as an entry.
    {
        ::tMistniServer server([](const QByteArray &) { return ::tMistniOdpoved{200, "<WMS_Capabilities/>", 0}; });
        ASSERT_TRUE(server.Posloucha());
        // Setting a download function returns the previous one, so it is read by swapping in an
        // empty one and putting it straight back.
        const tStahovaniWms stahovani = tWmsPodklad::NastavStahovani({});
        tWmsPodklad::NastavStahovani(stahovani);
        ASSERT_TRUE(stahovani);
        const QString adresa = server.Adresa() + u"/wms?"_s;
        QByteArray odpoved;
        EXPECT_TRUE(stahovani(adresa, u"REQUEST=GetCapabilities"_s, 1, 1, odpoved));
        EXPECT_EQ(odpoved, QByteArray("<WMS_Capabilities/>"));
        EXPECT_TRUE(QFileInfo::exists(HttpCacheGlobalne::Cache()->CestaNaPolozkuCache(adresa, u"REQUEST=GetCapabilities"_s)));
    }
    // The module's cleaner of the HTTP cache is a real one: an old entry goes.
    const QString stary = data + u"Http-c/S/stary.dat"_s;
    QDir().mkpath(data + u"Http-c/S"_s);
    {
        // The inner block closes the file before the pass. Nothing is written, so no buffered byte
        // can renew its time on closing.
        QFile f(stary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addYears(-3), QFileDevice::FileModificationTime));
    }
    ASSERT_NE(::Start::Udrzba(), nullptr);
    ::Start::Udrzba()->ProvedUdrzbu(true);
    EXPECT_TRUE(Cekani::Dockej([&] { return !QFileInfo::exists(stary); }));
    ::Start::Uvolni();
    EXPECT_EQ(HttpCacheGlobalne::Cache(), nullptr);
    EXPECT_EQ(::Start::Udrzba(), nullptr);
}

} // namespace
