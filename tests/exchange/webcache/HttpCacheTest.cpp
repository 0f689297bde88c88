// The HTTP download cache against servers the tests start on 127.0.0.1, on a clock the tests
// set: entry names and bytes, ages, sources, the proxy, the queues and the shutdown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "exchange/webcache/HttpCache.h"
#include "tests/exchange/webcache/MistniServer.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the download cache against a small local server and checks what lands on disk, what is
// answered and how many requests the server saw. The cache reads its settings and clock through
// callbacks into the fixture, so a test steers a living cache by changing the fixture's members.
// Synchronous fetches go mostly through Stahni; queued ones run in the background until a test
// waits for them or frees the cache. Entry files are compared with, or replaced by, byte strings
// built by hand, whose numbers are little-endian.
QByteArray Int32Le(int32_t v) {
    const int32_t le = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char *>(&le), 4);
}

// An entry as the format table describes it, built by hand.
QByteArray RucniPolozka(uint16_t verze, const QByteArray &adresa, const QByteArray &text, const QByteArray &data) {
    // The length is given because the tag is four raw bytes, not text. Tag, version and four zero
    // bytes make a head of 10 bytes; version 6270 is 0x187E, stored as 7E 18, which is how the
    // damaged heads further down spell it.
    QByteArray b("HTP\x1A", 4);
    const uint16_t v = qToLittleEndian(verze);
    b.append(reinterpret_cast<const char *>(&v), 2);
    b.append(4, '\0');
    // Three blocks, each with its byte count in front. Address "a", no text and data "abc" give 10
    // + (4 + 1) + 4 + (4 + 3) = 26 bytes.
    b += Int32Le(int32_t(adresa.size())) + adresa + Int32Le(int32_t(text.size())) + text + Int32Le(int32_t(data.size())) + data;
    return b;
}

// A file that cannot be opened reads as empty bytes. Comparing with a hand-built entry still fails
// then, since that has at least its head and three counts, 22 bytes.
QByteArray CtiSouborPolozky(const QString &cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held and creates its folder if needed. A failed ASSERT here leaves only
// this helper; the calling test runs on.
void ZapisSouborPolozky(const QString &cesta, const QByteArray &b) {
    QDir().mkpath(QFileInfo(cesta).path());
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Sets the time from which the cache reckons an entry's age. The file must be open for
// setFileTime, and ReadWrite keeps its contents where WriteOnly would empty it. Call it after the
// bytes are written, because writing moves the time again.
void NastavCasPolozky(const QString &cesta, const QDateTime &cas) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(cas, QFileDevice::FileModificationTime));
}

// The order of the members matters: they are destroyed from the last to the first, so the cache
// goes while the server can still answer its running downloads and while the config and clock its
// callbacks read still exist.
class HttpCache : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Entry ages come from real file times, so the test clock has to start at the real time.
        ted = QDateTime::currentDateTime();
        server = std::make_unique<tMistniServer>([this](const QByteArray &cesta) { return Obsluha(cesta); });
        ASSERT_TRUE(server->Posloucha());
        cache = Vytvor();
    }
    std::unique_ptr<tHttpCache> Vytvor() {
        // The return type is spelled out so that the callback hands over the fixture's config
        // itself; a plain lambda would return a copy, and a change made by a test later has to
        // reach the cache.
        return std::make_unique<tHttpCache>(dir.path() + u"/Http-c"_s, [this]() -> const tConfig & { return config; },
                                            [this] { return ted; });
    }
    // The start of the path picks the answer. Ordinary answers repeat the path with its leading
    // slash, so a test can tell which request produced the bytes. The delay is read at each
    // request, which lets a test set zdrzeni after SetUp.
    tMistniOdpoved Obsluha(const QByteArray &cesta) {
        if (cesta.startsWith("/chybi")) return {404, "nic", 0};
        if (cesta.startsWith("/prazdna")) return {200, {}, 0};
        if (cesta.startsWith("/drzena")) return {200, "odpoved " + cesta, zdrzeni};
        return {200, "odpoved " + cesta, 0};
    }
    // Ends with a slash: the URL is this text followed directly by the request, and the folder
    // name is hashed from it, slash included.
    QString Server() const { return server->Adresa() + u"/"_s; }
    // A fetch into a fresh stream; the bytes it got, or nothing when it failed.
    std::optional<QByteArray> Stahni(const QString &pozadavek, tHttpCacheZdroj zdroj = HttpcAutomaticky,
                                     double offline = 30, double online = 30) {
        TMemoryStream m;
        // nullopt keeps a failure apart from a successful answer of no bytes, which the test of
        // empty answers relies on.
        if (!cache->StahniSoubor(Server(), pozadavek, offline, online, zdroj, &m)) return std::nullopt;
        return m.Data();
    }
    bool Cekej(const std::function<bool()> &podminka) { return Cekani::Dockej(podminka); }

    QTemporaryDir dir;
    tConfig config;
    QDateTime ted;
    int zdrzeni = 30;
    std::unique_ptr<tMistniServer> server;
    std::unique_ptr<tHttpCache> cache;
};

// A SHA-1 is 40 hex digits, hence four groups of ten. Text outside ASCII pins the encoding, and
// empty text gives an empty name instead of the hash of nothing. In the path, the server names the
// folder and the request the file.
TEST_F(HttpCache, EntryNamesAreTheSha1OfTheUtf8TextInFourGroupsOfTen) {
    struct {
        QString text, nazev;
    } pripady[] = {
        {u"abc"_s, u"A9993E3647-06816ABA3E-25717850C2-6C9CD0D89D"_s},
        {u"Žluťoučký kůň"_s, u"F65901C6A6-3486D0CBF5-0210FB4879-597E630386"_s},
        {u"http://127.0.0.1/"_s, u"62FE3D14EA-426B905BD8-E3E397D976-261006BBE8"_s},
        {QString(), QString()},
    };
    for (const auto &p : pripady) EXPECT_EQ(tHttpCache::NazevZTextu(p.text), p.nazev) << p.text.toStdString();
    EXPECT_EQ(cache->CestaNaPolozkuCache(u"http://127.0.0.1/"_s, u"abc"_s),
              dir.path() + u"/Http-c/62FE3D14EA-426B905BD8-E3E397D976-261006BBE8/A9993E3647-06816ABA3E-25717850C2-6C9CD0D89D.dat"_s);
    // Requests differing in letter case are different entries.
    EXPECT_NE(cache->CestaNaPolozkuCache(u"s"_s, u"ABC"_s), cache->CestaNaPolozkuCache(u"s"_s, u"abc"_s));
}

TEST_F(HttpCache, AFetchedAnswerIsStoredAsTheFormatSaysAndServedFromTheDiskAfterwards) {
    const QString pozadavek = u"wms?SERVICE=WMS&REQUEST=GetCapabilities"_s;
    const auto data = Stahni(pozadavek);
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, "odpoved /wms?SERVICE=WMS&REQUEST=GetCapabilities");
    const QString cesta = cache->CestaNaPolozkuCache(Server(), pozadavek);
    // The stored address is the whole URL, server and request joined; the text block is empty.
    EXPECT_EQ(CtiSouborPolozky(cesta), RucniPolozka(6270, (Server() + pozadavek).toUtf8(), {}, *data));
    // Nothing half-written is left beside the entry.
    EXPECT_EQ(QDir(QFileInfo(cesta).path()).entryList(QDir::Files), QStringList{QFileInfo(cesta).fileName()});

    // Served again from the entry: the server sees no second request, the output starts at 0.
    TMemoryStream m;
    // Three bytes are already in the output: the fetch adds its data behind them instead of
    // replacing them, then sets the position back to the start.
    m.WriteBuffer("xyz", 3);
    ASSERT_TRUE(cache->StahniSoubor(Server(), pozadavek, 30, 30, HttpcAutomaticky, &m));
    EXPECT_EQ(m.Position(), 0);
    EXPECT_EQ(m.Data(), "xyz" + *data);
    EXPECT_EQ(server->Radky.size(), 1);

    // Preset to something, so that an empty result shows the reader cleared it.
    QString adresa, text = u"x"_s;
    TMemoryStream m2;
    ASSERT_TRUE(cache->NactiPolozku(cesta, &adresa, &m2, &text));
    EXPECT_EQ(adresa, Server() + pozadavek);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(m2.Data(), *data);
}

TEST_F(HttpCache, ErrorAnswersStoreNothingAndEmptyAnswersAreNegativeEntriesForFiveMinutes) {
    EXPECT_FALSE(Stahni(u"chybi"_s));
    EXPECT_FALSE(QFileInfo::exists(cache->CestaNaPolozkuCache(Server(), u"chybi"_s)));
    // Without an output stream the call reports failure, and the count below stays at the one
    // request that got the 404.
    EXPECT_FALSE(cache->StahniSoubor(Server(), u"x"_s, 30, 30, HttpcAutomaticky, nullptr));
    EXPECT_EQ(server->Radky.size(), 1);

    const QString cesta = cache->CestaNaPolozkuCache(Server(), u"prazdna"_s);
    const auto prvni = Stahni(u"prazdna"_s);
    ASSERT_TRUE(prvni);
    EXPECT_TRUE(prvni->isEmpty());
    EXPECT_EQ(CtiSouborPolozky(cesta), RucniPolozka(6270, (Server() + u"prazdna"_s).toUtf8(), {}, {}));
    // The age of the entry is measured from its file time, so the clock is set relative to that
    // and not to the start of the test.
    const QDateTime zapsano = QFileInfo(cesta).lastModified();

    // Two requests have been made by now, the 404 and the empty answer. After 4 minutes the entry
    // still answers, so the count stays 2; after 6 it has run out and a third request goes out,
    // even though Stahni allows 30 days.
    struct {
        qint64 poSekundach;
        int ocekavanePozadavky;
    } pripady[] = {{4 * 60, 2}, {6 * 60, 3}};
    for (const auto &p : pripady) {
        ted = zapsano.addSecs(p.poSekundach);
        const auto d = Stahni(u"prazdna"_s);
        ASSERT_TRUE(d) << p.poSekundach;
        EXPECT_TRUE(d->isEmpty());
        EXPECT_EQ(server->Radky.size(), p.ocekavanePozadavky) << p.poSekundach;
    }
    // The expired one was deleted and fetched anew: a fresh entry, no data.
    EXPECT_TRUE(QFileInfo::exists(cesta));
    EXPECT_EQ(server->Radky.size(), 3);
}

TEST_F(HttpCache, CacheOnlySourcesNeverAskTheServer) {
    const QString cesta = cache->CestaNaPolozkuCache(Server(), u"stara"_s);
    // The address inside does not match the request, yet the entry is served: it is found by its
    // path alone.
    const QByteArray rucni = RucniPolozka(6270, "adresa", {}, "stara data");
    // Each source looks at its own limit: HttpcJenCache at the offline one, so online 1 does no
    // harm to a 10-day entry; HttpcAutomaticky here at the online one, so offline 30 does not save
    // it; HttpcJenCacheBezKontrolyStari at neither, even with both 0.
    struct {
        tHttpCacheZdroj zdroj;
        double offline, online;
        bool ocekavano, zustava;
        int pozadavky;
    } pripady[] = {
        // 10 days old against an offline validity of 5: deleted, missing, no request.
        {HttpcJenCache, 5, 30, false, false, 0},
        {HttpcJenCache, 15, 1, true, true, 0},
        {HttpcJenCacheBezKontrolyStari, 0, 0, true, true, 0},
        // Online with a validity of 1 day: deleted and fetched anew.
        {HttpcAutomaticky, 30, 1, true, true, 1},
    };
    for (const auto &p : pripady) {
        ZapisSouborPolozky(cesta, rucni);
        NastavCasPolozky(cesta, ted.addDays(-10));
        // The expected counts are per case, so requests of the case before must not be included.
        server->Radky.clear();
        TMemoryStream m;
        EXPECT_EQ(cache->StahniSoubor(Server(), u"stara"_s, p.offline, p.online, p.zdroj, &m), p.ocekavano) << p.zdroj;
        EXPECT_EQ(QFileInfo::exists(cesta), p.zustava) << p.zdroj;
        EXPECT_EQ(server->Radky.size(), p.pozadavky) << p.zdroj;
        // The bytes show where they came from: after a request they are the server's, otherwise
        // those written by hand.
        if (p.ocekavano) EXPECT_EQ(m.Data(), p.pozadavky ? QByteArray("odpoved /stara") : QByteArray("stara data"));
    }
}

TEST_F(HttpCache, OldEntriesReadTheirDataWithAnEmptyAddressAndDamagedOnesCountAsMissing) {
    const QString cesta = dir.path() + u"/ruc/x.dat"_s;
    // Version 5250 gives up its data but neither address nor text, though the bytes hold both;
    // 5251 gives all three. In the damaged ones a count does not fit the file: cutting the last
    // byte leaves 2 where the count says 3, and 1 << 30 stands at the end of a file of 14 bytes.
    struct {
        const char *nazev;
        QByteArray bajty;
        bool ocekavano;
        QString adresa, text;
        QByteArray data;
    } pripady[] = {
        {"5250", RucniPolozka(5250, "http://a/b", "t", "abc"), true, {}, {}, "abc"},
        {"5251", RucniPolozka(5251, "http://a/b", "t", "abc"), true, u"http://a/b"_s, u"t"_s, "abc"},
        {"short head", QByteArray("HTP\x1A\x7E\x18", 6), false, {}, {}, {}},
        {"foreign tag", RucniPolozka(6270, "a", {}, "abc").replace(0, 3, "PRJ"), false, {}, {}, {}},
        {"data count beyond the file", RucniPolozka(6270, "a", {}, "abc").chopped(1), false, {}, {}, {}},
        {"address count beyond the file", QByteArray("HTP\x1A\x7E\x18\0\0\0\0", 10) + Int32Le(1 << 30), false, {}, {}, {}},
        {"negative text count", QByteArray("HTP\x1A\x7E\x18\0\0\0\0", 10) + Int32Le(0) + Int32Le(-5) + Int32Le(0), false, {}, {}, {}},
    };
    for (const auto &p : pripady) {
        ZapisSouborPolozky(cesta, p.bajty);
        // Filled beforehand, so that an empty address or text is known to come from the reader.
        QString adresa = u"?"_s, text = u"?"_s;
        TMemoryStream m;
        EXPECT_EQ(cache->NactiPolozku(cesta, &adresa, &m, &text), p.ocekavano) << p.nazev;
        // After a failed read nothing is promised about the outputs, so they are not looked at.
        if (!p.ocekavano) continue;
        EXPECT_EQ(adresa, p.adresa) << p.nazev;
        EXPECT_EQ(text, p.text) << p.nazev;
        EXPECT_EQ(m.Data(), p.data) << p.nazev;
    }
    // A damaged entry is fetched again and overwritten online.
    const QString entry = cache->CestaNaPolozkuCache(Server(), u"poskozena"_s);
    ZapisSouborPolozky(entry, QByteArray("HTP\x1A\x7E\x18\0\0\0\0", 10) + Int32Le(999));
    const auto d = Stahni(u"poskozena"_s);
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, "odpoved /poskozena");
    EXPECT_EQ(CtiSouborPolozky(entry), RucniPolozka(6270, (Server() + u"poskozena"_s).toUtf8(), {}, *d));
}

// Two of the four files go, a.dat and b.DAT, so the ending is matched without regard to letter
// case. Other endings stay, among them the temporary name that only contains .dat, and so does the
// other server's folder.
TEST_F(HttpCache, ClearingAServerDeletesOnlyItsEntryFiles) {
    const QString slozkaServeru = dir.path() + u"/Http-c/"_s + tHttpCache::NazevZTextu(u"http://s/"_s) + u'/';
    for (const char *n : {"a.dat", "b.DAT", "c.txt", "d.dat.~tmp1-2"}) ZapisSouborPolozky(slozkaServeru + QString::fromLatin1(n), "x");
    ZapisSouborPolozky(cache->CestaNaPolozkuCache(u"http://jiny/"_s, u"a"_s), "x");
    EXPECT_EQ(cache->OdstranCacheServeru(u"http://s/"_s), 2);
    EXPECT_EQ(QDir(slozkaServeru).entryList(QDir::Files, QDir::Name), (QStringList{u"c.txt"_s, u"d.dat.~tmp1-2"_s}));
    EXPECT_TRUE(QFileInfo::exists(cache->CestaNaPolozkuCache(u"http://jiny/"_s, u"a"_s)));
    // No server, no folder name: the main folder is never emptied.
    ZapisSouborPolozky(cache->HlavniSlozka() + u"x.dat"_s, "x");
    EXPECT_EQ(cache->OdstranCacheServeru(QString()), 0);
    EXPECT_TRUE(QFileInfo::exists(cache->HlavniSlozka() + u"x.dat"_s));
}

TEST_F(HttpCache, AnAnswerLargerThanTheBoundFailsAndStoresNothing) {
    // One byte over the bound is the smallest answer that has to fail. The output must stay empty
    // too, with no part of the data in it.
    tMistniServer velky([](const QByteArray &) { return tMistniOdpoved{200, QByteArray(HttpStazeni::kMaxVelikost + 1, 'x'), 0}; });
    ASSERT_TRUE(velky.Posloucha());
    TMemoryStream m;
    EXPECT_FALSE(cache->StahniSoubor(velky.Adresa() + u"/"_s, u"v"_s, 1, 1, HttpcAutomaticky, &m));
    EXPECT_FALSE(QFileInfo::exists(cache->CestaNaPolozkuCache(velky.Adresa() + u"/"_s, u"v"_s)));
    EXPECT_EQ(m.Size(), 0);
}

TEST_F(HttpCache, TheProxyOfTheSettingsTakes3128WhereItsPortIsNoNumber) {
    // A port counts only if it is a number that fits 16 bits: 70000 is above 65535 and falls back
    // like "abc" or an empty one. Without a server there is no proxy, whatever the port says.
    struct {
        QString server, port;
        bool proxy;
        quint16 ocekavanyPort;
    } pripady[] = {
        {u"proxy.example"_s, u"8080"_s, true, 8080}, {u"proxy.example"_s, u"abc"_s, true, 3128},
        {u"proxy.example"_s, QString(), true, 3128}, {u"proxy.example"_s, u"70000"_s, true, 3128},
        {QString(), u"8080"_s, false, 0},
    };
    for (const auto &p : pripady) {
        tConfig c;
        c.HttpProxyServer = p.server;
        c.HttpProxyPort = p.port;
        c.HttpProxyUser = u"jan"_s;
        const auto proxy = HttpStazeni::ProxyZNastaveni(c);
        ASSERT_EQ(proxy.has_value(), p.proxy) << p.port.toStdString();
        if (!proxy) continue;
        EXPECT_EQ(proxy->type(), QNetworkProxy::HttpProxy);
        EXPECT_EQ(proxy->port(), p.ocekavanyPort) << p.port.toStdString();
        EXPECT_EQ(proxy->user(), u"jan"_s);
    }

    // A listener on the default proxy port sees the proxied request.
    std::unique_ptr<tMistniServer> proxy;
    (void)QTest::qWaitFor(
        [&] {
            // Each try makes a new listener, as the port may still be held for a moment by
            // something else. The result of the wait is dropped because Posloucha is asked again
            // right after it.
            proxy = std::make_unique<tMistniServer>([](const QByteArray &) { return tMistniOdpoved{200, "z proxy", 0}; },
                                                    HttpStazeni::kVychoziPortProxy);
            return proxy->Posloucha();
        },
        2000);
    if (!proxy->Posloucha()) GTEST_SKIP() << "port 3128 is taken on this machine";
    // Set after the cache was made: it sees the change because its callback returns this very
    // object. Port "abc" leads to the default port, where the listener is.
    config.HttpProxyServer = u"127.0.0.1"_s;
    config.HttpProxyPort = u"abc"_s;
    const auto d = Stahni(u"pres-proxy"_s);
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, "z proxy");
    ASSERT_EQ(proxy->Radky.size(), 1);
    // A client writes the full URL into the request line when it talks to a proxy, and only the
    // path when it talks to the server itself.
    EXPECT_EQ(proxy->Radky[0], "GET " + (Server() + u"pres-proxy"_s).toUtf8() + " HTTP/1.1");
    EXPECT_TRUE(server->Radky.isEmpty());
}

TEST_F(HttpCache, AQueueHoldsAtMostEightDownloadsOfAServerInFlight) {
    // The first answers are held until eight requests are at the server together, however
    // slowly a loaded machine lets them come; the later ones a while each.
    zdrzeni = 150;
    server->DrzetDoPoctu = 8;
    for (int i = 0; i < 20; ++i) cache->ZajistiStazeniDoCache(Server(), u"drzena%1"_s.arg(i), 30, 30, HttpcAutomaticky);
    tHttpCacheFrontaServeru *f = cache->Fronty().Fronta(Server());
    ASSERT_NE(f, nullptr);
    // Downloads start while their requests are being queued, so 8 of the 20 run already and 12
    // wait.
    EXPECT_EQ(f->PocetBezicich(), 8);
    ASSERT_TRUE(Cekej([&] { return !cache->Fronty().MaNezpracovanePozadavky(); }));
    EXPECT_EQ(server->Radky.size(), 20);
    EXPECT_EQ(server->MaxDrzeno, 8);
    for (int i = 0; i < 20; ++i) {
        QString adresa;
        TMemoryStream m;
        ASSERT_TRUE(cache->NactiPolozku(cache->CestaNaPolozkuCache(Server(), u"drzena%1"_s.arg(i)), &adresa, &m, nullptr)) << i;
        EXPECT_EQ(m.Data(), "odpoved /drzena" + QByteArray::number(i));
    }
    // Listed requests, even finished ones, are not fetched again while the queue lives.
    for (int i = 0; i < 20; ++i) {
        // With the files gone, only the queue's own list can keep these requests from being
        // fetched again.
        QFile::remove(cache->CestaNaPolozkuCache(Server(), u"drzena%1"_s.arg(i)));
        cache->Fronty().PridejDoFronty(Server(), u"drzena%1"_s.arg(i));
    }
    // A download starts as its request is queued: none runs.
    EXPECT_EQ(f->PocetBezicich(), 0);
    EXPECT_FALSE(cache->Fronty().MaNezpracovanePozadavky());
    // A synchronous fetch removes the finished queue: the request can be queued anew. Once the
    // server has answered it, it has seen every request sent before: this one alone is new.
    ASSERT_TRUE(Stahni(u"jina"_s));
    // The 20 held requests and "jina". The fetch has removed the queue, so f points to nothing
    // from here on and must not be used.
    EXPECT_EQ(server->Radky.size(), 21);
    EXPECT_EQ(cache->Fronty().Fronta(Server()), nullptr);
    // The file of drzena0 was deleted above, so this has to go to the server: request 22.
    cache->ZajistiStazeniDoCache(Server(), u"drzena0"_s, 30, 30, HttpcAutomaticky);
    ASSERT_TRUE(Cekej([&] { return !cache->Fronty().MaNezpracovanePozadavky(); }));
    EXPECT_EQ(server->Radky.size(), 22);
}

TEST_F(HttpCache, ASynchronousFetchOfAQueuedRequestWaitsForItsDownload) {
    // The answer is held so that the download is still running when the synchronous calls come.
    zdrzeni = 150;
    cache->ZajistiStazeniDoCache(Server(), u"drzena"_s, 30, 30, HttpcAutomaticky);
    // Without an output nothing waits.
    EXPECT_FALSE(cache->StahniSoubor(Server(), u"drzena"_s, 30, 30, HttpcAutomaticky, nullptr));
    EXPECT_EQ(cache->Fronty().Fronta(Server())->Polozky()[0]->Stav, tHttpCacheFrontaServeruPolozka::stProbiha);
    // Takes over the result of the running download: the server sees one request, not two.
    const auto d = Stahni(u"drzena"_s);
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, "odpoved /drzena");
    EXPECT_EQ(server->Radky.size(), 1);
    // Cache-only sources do not queue.
    for (tHttpCacheZdroj z : {HttpcJenCache, HttpcJenCacheBezKontrolyStari})
        cache->ZajistiStazeniDoCache(Server(), u"drzena2"_s, 30, 30, z);
    ASSERT_NE(cache->Fronty().Fronta(Server()), nullptr);
    // -1 means the request is not listed. The queue itself must exist for this to say anything,
    // hence the ASSERT before it.
    EXPECT_EQ(cache->Fronty().Fronta(Server())->NajdiPozadavek(u"drzena2"_s), -1);
}

TEST_F(HttpCache, FreeingTheCacheDropsWaitingDownloadsAndWaitsForRunningOnes) {
    zdrzeni = 100;
    // Eight of these start at once and twelve wait, as the limit per server allows.
    for (int i = 0; i < 20; ++i) cache->ZajistiStazeniDoCache(Server(), u"drzena%1"_s.arg(i), 30, 30, HttpcAutomaticky);
    // Returns only when the running downloads have ended and stored their entries, so the folder
    // can be read straight away.
    cache.reset();
    int ulozeno = 0;
    for (int i = 0; i < 20; ++i) {
        QString adresa;
        TMemoryStream m;
        // The fixture's cache is gone, so another one over the same folder does the reading.
        tHttpCache cteni(dir.path() + u"/Http-c"_s, [this]() -> const tConfig & { return config; }, [this] { return ted; });
        if (cteni.NactiPolozku(cteni.CestaNaPolozkuCache(Server(), u"drzena%1"_s.arg(i)), &adresa, &m, nullptr)) {
            ++ulozeno;
            // Requests start in the order they were queued, so the stored ones are numbers 0 to 7.
            EXPECT_LT(i, 8);
        }
    }
    EXPECT_EQ(ulozeno, 8);
    // Once the server has answered a later request of its own client, it has seen every
    // request the freed cache sent: the eight that ran.
    QNetworkAccessManager klient;
    ASSERT_TRUE(HttpStazeni::Stahni(klient, Server() + u"potom"_s));
    // Eight from the freed cache and this last one; a ninth download sent by the cache would make
    // it ten.
    ASSERT_EQ(server->Radky.size(), 9);
    EXPECT_TRUE(server->Radky.back().contains("/potom")) << server->Radky.back().toStdString();
}

} // namespace
