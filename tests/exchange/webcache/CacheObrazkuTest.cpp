// The picture thumbnail cache on disk and the web map tile cache in memory, both on an
// injected clock (and the tiles on an injected memory state).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/time.h>

#include "core/Slozky.h"
#include "exchange/webcache/MaleObrazkyCache.h"
#include "exchange/webcache/WmsCache.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t kGBDlazdic = 1000LL * 1000 * 1000;

QImage Dlazdice(int w, int h, QImage::Format f = QImage::Format_ARGB32) {
    QImage i(w, h, f);
    i.fill(Qt::red);
    return i;
}

// A clock in days that the test moves, and a machine with the memory the test gives it, of
// which what the cache holds is not available.
struct tProstrediDlazdic {
    double ted = 45000.0;
    int64_t fyzicka = 12 * kGBDlazdic, adresni = int64_t(1) << 46;
    tWmsCache cache{[this] { return ted; },
                    [this] { return tStavPameti{fyzicka - cache.ObsazenaVelikost(), adresni - cache.ObsazenaVelikost()}; }};
    void Posun(double sekund) { ted += sekund / 86400.0; }
};

TEST(WmsCache, SizeEstimatesAndBudget) {
    struct {
        QImage::Format format;
        int64_t bajtu;
    } pripady[] = {{QImage::Format_ARGB32, 262144}, {QImage::Format_RGB32, 262144}, {QImage::Format_Mono, 8192},
                   {QImage::Format_RGB16, 131072},  {QImage::Format_RGB888, 196608}, {QImage::Format_Indexed8, 65536}};
    for (const auto &c : pripady) EXPECT_EQ(tWmsCache::OdhadVelikosti(Dlazdice(256, 256, c.format)), c.bajtu) << c.format;
    EXPECT_EQ(tWmsCache::OdhadVelikosti(Dlazdice(3, 5, QImage::Format_Mono)), 1) << "rounded towards zero";

    tProstrediDlazdic p;
    EXPECT_EQ(p.cache.MaxVelikost(), tWmsCache::kStropRozpoctu) << "12 kGBDlazdic available gives the 1 GiB cap";
    p.fyzicka = 2 * kGBDlazdic;
    EXPECT_EQ(p.cache.SpocitejMaxVelikost(), 200000000);
    p.adresni = kGBDlazdic;  // a small address space bounds it as well
    EXPECT_EQ(p.cache.SpocitejMaxVelikost(), 100000000);
    // /proc/meminfo: MemAvailable, else free plus cached.
    EXPECT_EQ(PametSystemu::DostupnaZMeminfo("MemTotal: 100 kB\nMemFree:  10 kB\nMemAvailable:   4096 kB\n"), 4096 * 1024);
    EXPECT_EQ(PametSystemu::DostupnaZMeminfo("MemFree: 10 kB\nCached: 5 kB\n"), 15 * 1024);
    EXPECT_EQ(PametSystemu::DostupnaZMeminfo("nic"), -1);
    EXPECT_GT(PametSystemu::Zjisti().DostupnaFyzicka, 0) << "this machine's own state is readable";
}

TEST(WmsCache, AddingReadingEvictionAndExpiry) {
    tProstrediDlazdic p;
    // A budget of 10 tiles of 262,144 bytes.
    p.fyzicka = 10 * 262144 * 10;
    for (int i = 0; i < 10; ++i) p.cache.ZkusPridatPolozku(u"t%1"_s.arg(i), Dlazdice(256, 256));
    EXPECT_EQ(p.cache.Pocet(), 10);
    EXPECT_EQ(p.cache.ObsazenaVelikost(), 10 * 262144);
    // A tile larger than the whole budget: nothing stored, and nothing young evicted for it.
    p.cache.ZkusPridatPolozku(u"velka"_s, Dlazdice(2048, 2048));
    EXPECT_FALSE(p.cache.Obsahuje(u"velka"_s));
    EXPECT_EQ(p.cache.Pocet(), 10);
    // Of two equally old tiles the unread one goes first.
    p.Posun(10);
    const QImage kopie = p.cache.DejPolozku(u"t0"_s);
    EXPECT_EQ(kopie.size(), QSize(256, 256));
    EXPECT_TRUE(p.cache.DejPolozku(u"nic"_s).isNull());
    p.Posun(1);
    p.cache.ZkusPridatPolozku(u"nova"_s, Dlazdice(256, 256));
    EXPECT_TRUE(p.cache.Obsahuje(u"nova"_s));
    EXPECT_TRUE(p.cache.Obsahuje(u"t0"_s)) << "read tile kept";
    EXPECT_EQ(p.cache.Pocet(), 10);
    // Empty tiles are not stored.
    p.cache.ZkusPridatPolozku(u"prazdna"_s, QImage());
    EXPECT_FALSE(p.cache.Obsahuje(u"prazdna"_s));
    // Thirty minutes after creation an entry expires, read or not.
    p.Posun(30 * 60 - 12);
    p.cache.DejPolozku(u"t0"_s);
    p.cache.ProvedUklid();
    EXPECT_EQ(p.cache.Pocet(), 10);
    p.Posun(1);
    p.cache.ProvedUklid();
    EXPECT_FALSE(p.cache.Obsahuje(u"t0"_s));
    EXPECT_TRUE(p.cache.Obsahuje(u"nova"_s));
    EXPECT_EQ(p.cache.Pocet(), 1);
    EXPECT_EQ(p.cache.ObsazenaVelikost(), 262144);
    // The machine runs short: the clean-up evicts down to the new budget.
    p.cache.ZkusPridatPolozku(u"a"_s, Dlazdice(256, 256));
    p.cache.ZkusPridatPolozku(u"b"_s, Dlazdice(256, 256));
    EXPECT_EQ(p.cache.Pocet(), 3);
    p.fyzicka = 262144 * 10;
    p.cache.ProvedUklid();
    EXPECT_EQ(p.cache.Pocet(), 1);
    EXPECT_EQ(p.cache.ObsazenaVelikost(), 262144);

    // A replaced key counts only its new size.
    tProstrediDlazdic q;
    q.cache.ZkusPridatPolozku(u"k"_s, Dlazdice(256, 256));
    q.cache.ZkusPridatPolozku(u"k"_s, Dlazdice(256, 256, QImage::Format_Mono));
    EXPECT_EQ(q.cache.Pocet(), 1);
    EXPECT_EQ(q.cache.ObsazenaVelikost(), 8192);
    q.cache.OdstranPolozku(u"k"_s);
    EXPECT_EQ(q.cache.ObsazenaVelikost(), 0);
    p.cache.Clear();
    EXPECT_EQ(p.cache.ObsazenaVelikost(), 0);
}

// Sets a file's last-write time (seconds since the epoch).
void NastavCasObrazku(const QString &soubor, int64_t sekundy) {
    timeval t[2] = {{sekundy, 0}, {sekundy, 0}};
    ASSERT_EQ(utimes(QFile::encodeName(soubor).constData(), t), 0);
}

TEST(MaleObrazkyCache, SizesNamesAndLoadingOnce) {
    QTemporaryDir dir;
    const QString data = dir.path() + u"/"_s;
    const QString siroky = data + u"siroky.png"_s, velky = data + u"Velky.png"_s, velky2 = data + u"velky.png"_s;
    ASSERT_TRUE(Dlazdice(100, 50).save(siroky));
    ASSERT_TRUE(Dlazdice(3000, 2000, QImage::Format_RGB32).save(velky));
    ASSERT_TRUE(Dlazdice(30, 20).save(velky2));
    for (const QString &s : {siroky, velky, velky2}) NastavCasObrazku(s, 1700000000);
    tMaleObrazkyCache cache(data, [] { return 45000.0; });

    struct {
        QString soubor;
        int velikost;
        QSize ocekavana;
    } pripady[] = {{siroky, 200, {200, 100}}, {velky, 120, {120, 80}}, {velky2, 120, {120, 80}}, {siroky, 30, {30, 15}}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.soubor.toStdString());
        QImage vystup;
        cache.DejMalyObrazek(c.soubor, c.velikost, vystup);
        EXPECT_EQ(vystup.size(), c.ocekavana);
    }
    // Four requests, four files (letter case makes two pictures), each loaded once.
    EXPECT_EQ(QDir(data + u"Img-c"_s).entryList({u"*.bmp"_s}).size(), 4);
    EXPECT_EQ(cache.PocetNacteni(), 4);
    QImage znovu;
    cache.DejMalyObrazek(siroky, 200, znovu);
    EXPECT_EQ(znovu.size(), QSize(200, 100));
    EXPECT_EQ(cache.PocetNacteni(), 4) << "the same request is not loaded again";
    // The list stays sorted by name, then size.
    for (int i = 1; i < cache.Count(); ++i)
        EXPECT_LT(cache.DejPolozku(i - 1)->Compare(cache.DejPolozku(i)->PuvodniSoubor(), cache.DejPolozku(i)->PozadovanaVelikost()), 0);

    // The file name: SHA-1 of name, write time and size in four groups of ten.
    const QString nazev = cache.DejPolozku(0)->DejNazevMiniatury();
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{10}(-[0-9A-F]{10}){3}$"_s).match(nazev).hasMatch()) << nazev.toStdString();
    // A touched source gets a new file at the next run's first request.
    NastavCasObrazku(siroky, 1700000100);
    tMaleObrazkyCache dalsiBeh(data, [] { return 45001.0; });
    dalsiBeh.DejMalyObrazek(siroky, 200, znovu);
    EXPECT_EQ(QDir(data + u"Img-c"_s).entryList({u"*.bmp"_s}).size(), 5);
    // An unchanged one is taken from its file without being made again.
    dalsiBeh.DejMalyObrazek(velky, 120, znovu);
    EXPECT_EQ(QDir(data + u"Img-c"_s).entryList({u"*.bmp"_s}).size(), 5);

    // Size 0 clears the output; a missing source leaves it as it was and is not tried again.
    cache.DejMalyObrazek(siroky, 0, znovu);
    EXPECT_TRUE(znovu.isNull());
    QImage zustava = Dlazdice(5, 5);
    cache.DejMalyObrazek(data + u"nic.png"_s, 64, zustava);
    EXPECT_EQ(zustava.size(), QSize(5, 5));
    ASSERT_TRUE(Dlazdice(10, 10).save(data + u"nic.png"_s));
    cache.DejMalyObrazek(data + u"nic.png"_s, 64, zustava);
    EXPECT_EQ(zustava.size(), QSize(5, 5)) << "a failed thumbnail is not tried again in this run";
}

// Pictures of distinct colours, so that a thumbnail shows which source it came from.
QStringList UlozObrazky(const QString &slozka, int pocet) {
    QStringList soubory;
    for (int i = 0; i < pocet; ++i) {
        QImage img(200, 100, QImage::Format_ARGB32);
        img.fill(QColor::fromHsv(i * 50 % 360, 255, 200));
        const QString s = slozka + u"obr%1.png"_s.arg(i);
        EXPECT_TRUE(img.save(s));
        NastavCasObrazku(s, 1700000000 + i);
        soubory << s;
    }
    return soubory;
}

TEST(MaleObrazkyCache, ALaterRunReadsItsFilesInsteadOfDecoding) {
    QTemporaryDir dir;
    const QString data = dir.path() + u"/"_s;
    const QStringList soubory = UlozObrazky(data, 3);
    QList<QImage> prvni;
    {
        tMaleObrazkyCache beh(data);
        for (const QString &s : soubory) prvni << beh.DejMalyObrazek(s, 64);
        EXPECT_EQ(beh.PocetDekodovani(), 3);
        for (const QString &s : soubory) beh.DejMalyObrazek(s, 64);
        EXPECT_EQ(beh.PocetDekodovani(), 3) << "asked again in the same run";
    }
    EXPECT_EQ(QDir(data + u"Img-c"_s).entryList({u"*.bmp"_s}).size(), 3);
    {
        tMaleObrazkyCache beh(data);
        for (int i = 0; i < soubory.size(); ++i) {
            const QImage m = beh.DejMalyObrazek(soubory[i], 64);
            ASSERT_EQ(m.size(), QSize(64, 32));
            EXPECT_EQ(m.pixelColor(10, 10).rgb(), prvni[i].pixelColor(10, 10).rgb()) << "the stored thumbnail of " << i;
        }
        EXPECT_EQ(beh.PocetDekodovani(), 0) << "unchanged sources are not decoded in a later run";
        EXPECT_EQ(beh.PocetNacteni(), 3);
    }
    // A source changed since: only that one is decoded again.
    NastavCasObrazku(soubory[1], 1700009999);
    tMaleObrazkyCache beh(data);
    for (const QString &s : soubory) beh.DejMalyObrazek(s, 64);
    EXPECT_EQ(beh.PocetDekodovani(), 1);
}

TEST(MaleObrazkyCache, MemoryStaysWithinItsBudget) {
    QTemporaryDir dir;
    const QString data = dir.path() + u"/"_s;
    const QStringList soubory = UlozObrazky(data, 5);
    const int64_t jeden = 64 * 32 * 4;
    tMaleObrazkyCache cache(data, {}, 3 * jeden);
    for (const QString &s : soubory) EXPECT_FALSE(cache.DejMalyObrazek(s, 64).isNull());
    EXPECT_EQ(cache.ObsazenaPamet(), 3 * jeden);
    auto vPameti = [&](const QString &s) {
        for (int i = 0; i < cache.Count(); ++i)
            if (cache.DejPolozku(i)->PuvodniSoubor() == s) return cache.DejPolozku(i)->VPameti();
        return false;
    };
    // The two asked for first left memory, the last three stayed.
    EXPECT_FALSE(vPameti(soubory[0]));
    EXPECT_FALSE(vPameti(soubory[1]));
    EXPECT_TRUE(vPameti(soubory[4]));
    // Asked again, a dropped one comes back from its file, and the least recent of the others leaves.
    cache.DejMalyObrazek(soubory[3], 64);
    const int dekodovano = cache.PocetDekodovani();
    EXPECT_EQ(cache.DejMalyObrazek(soubory[0], 64).size(), QSize(64, 32));
    EXPECT_EQ(cache.PocetDekodovani(), dekodovano);
    EXPECT_TRUE(vPameti(soubory[0]));
    EXPECT_FALSE(vPameti(soubory[2]));
    EXPECT_TRUE(vPameti(soubory[3]));
    EXPECT_LE(cache.ObsazenaPamet(), cache.RozpocetPameti());
    // One thumbnail larger than the whole budget is still given, and alone in memory.
    EXPECT_EQ(cache.DejMalyObrazek(soubory[4], 400).size(), QSize(400, 200));
    EXPECT_EQ(cache.ObsazenaPamet(), 400 * 200 * 4);
}

TEST(MaleObrazkyCache, BadSourcesAndNoDataFolder) {
    QTemporaryDir dir;
    const QString data = dir.path() + u"/"_s;
    const QStringList soubory = UlozObrazky(data, 1);
    QFile poskozeny(data + u"poskozeny.png"_s);
    ASSERT_TRUE(poskozeny.open(QIODevice::WriteOnly));
    QFile zdroj(soubory[0]);
    ASSERT_TRUE(zdroj.open(QIODevice::ReadOnly));
    poskozeny.write(zdroj.read(40));  // a PNG cut short after its header
    poskozeny.close();
    QFile prazdny(data + u"prazdny.jpg"_s);
    ASSERT_TRUE(prazdny.open(QIODevice::WriteOnly));
    prazdny.close();
    tMaleObrazkyCache cache(data);
    for (const QString &s : {data + u"poskozeny.png"_s, data + u"prazdny.jpg"_s, data + u"chybi.png"_s}) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_TRUE(cache.DejMalyObrazek(s, 64).isNull());
    }
    EXPECT_FALSE(cache.DejMalyObrazek(soubory[0], 64).isNull()) << "the bad ones do not spoil the others";
    EXPECT_EQ(QDir(data + u"Img-c"_s).entryList({u"*.bmp"_s}).size(), 1);

    // Without a data folder a thumbnail is made for the run and nothing is written where the
    // program happens to be started.
    QTemporaryDir pracovni;
    const QString puvodni = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(pracovni.path()));
    const QString staraSlozka = SlozkaDat;
    SlozkaDat.clear();
    tMaleObrazkyCache bezSlozky;
    EXPECT_EQ(bezSlozky.DejMalyObrazek(soubory[0], 50).size(), QSize(50, 25));
    EXPECT_TRUE(QDir(pracovni.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    SlozkaDat = staraSlozka;
    QDir::setCurrent(puvodni);
}

} // namespace
