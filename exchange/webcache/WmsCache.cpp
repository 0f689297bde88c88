/*
 * Holds tile images in a map and keeps their estimated bytes within a budget that is measured anew
 * at each insertion and each periodic clean-up. fObsazenaVelikost is a running total: whatever
 * adds or removes an entry must change it too, and PrepocitejObsazenouVelikost sums it afresh. The
 * clock and the memory source are passed in as functions, with the system's own as defaults.
 */
#include "exchange/webcache/WmsCache.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <sys/resource.h>
#include <vector>

namespace {
double TedDnyWms() {
    // Days since 30 December 1899, local time, as the program's date-and-time numbers count.
    const QDateTime t = QDateTime::currentDateTime();
    return double(QDate(1899, 12, 30).daysTo(t.date())) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

// The value of a "Name:   123 kB" line of a /proc file, in bytes; -1 when missing.
int64_t HodnotaProcWms(const QByteArray &text, const QByteArray &nazev) {
    for (const QByteArray &radek : text.split('\n')) {
        // The match is from the line's start and includes the colon, so "Cached" does not pick up
        // the "SwapCached:" line. From "Cached:   123 kB" the parts are "123" and "kB", giving
        // 125,952.
        if (!radek.startsWith(nazev + ':')) continue;
        const QList<QByteArray> casti = radek.mid(nazev.size() + 1).simplified().split(' ');
        bool ok = false;
        const int64_t v = casti.value(0).toLongLong(&ok);
        if (!ok || v < 0) return -1;
        const bool kb = casti.value(1).toLower() == "kb";
        return kb ? v * 1024 : v;
    }
    return -1;
}
} // namespace

namespace PametSystemu {
int64_t DostupnaZMeminfo(const QByteArray &meminfo) {
    const int64_t dostupna = HodnotaProcWms(meminfo, "MemAvailable");
    if (dostupna >= 0) return dostupna;
    const int64_t volna = HodnotaProcWms(meminfo, "MemFree");
    const int64_t cache = HodnotaProcWms(meminfo, "Cached");
    if (volna < 0) return -1;
    return volna + std::max<int64_t>(cache, 0);
}

tStavPameti Zjisti() {
    tStavPameti s;
    QFile f(QStringLiteral("/proc/meminfo"));
    // When the file cannot be read the available memory stays 0, so an empty cache gets a budget
    // of 0 and stores nothing.
    if (f.open(QIODevice::ReadOnly)) s.DostupnaFyzicka = std::max<int64_t>(DostupnaZMeminfo(f.readAll()), 0);
    // The address space: the process's limit (the user part of a 64-bit space without one)
    // less what it has mapped.
    int64_t prostor = int64_t(1) << 47;
    rlimit r{};
    if (getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY) prostor = int64_t(r.rlim_cur);
    int64_t pouzito = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) pouzito = std::max<int64_t>(HodnotaProcWms(status.readAll(), "VmSize"), 0);
    s.DostupnyAdresniProstor = std::max<int64_t>(prostor - pouzito, 0);
    return s;
}
} // namespace PametSystemu

tWmsCache::tWmsCache(tHodiny hodiny, tZdrojPameti pamet)
    : fHodiny(hodiny ? std::move(hodiny) : tHodiny(TedDnyWms)),
      fPamet(pamet ? std::move(pamet) : tZdrojPameti(PametSystemu::Zjisti)) {
    SpocitejMaxVelikost();
}

void tWmsCache::Clear() {
    fData.clear();
    fObsazenaVelikost = 0;
}

QImage tWmsCache::DejPolozku(const QString &klic) {
    auto it = fData.find(klic);
    if (it == fData.end()) return {};
    it->second.PosledniPristup = Ted();
    // A deep copy, so painting into the result cannot change the stored tile.
    return it->second.Bmp.copy();
}

void tWmsCache::OdstranPolozku(const QString &klic) {
    auto it = fData.find(klic);
    if (it == fData.end()) return;
    fObsazenaVelikost -= it->second.Velikost;
    fData.erase(it);
}

int64_t tWmsCache::OdhadVelikosti(const QImage &bmp) {
    // The product is taken in 64 bits. A tile of 256 x 256 at 32 bits counts 262,144 bytes; row
    // padding is not counted.
    const int64_t plocha = int64_t(bmp.width()) * bmp.height();
    switch (bmp.depth()) {
    case 1: return plocha / 8;
    case 4: return plocha / 2;
    case 15:
    case 16: return plocha * 2;
    case 24: return plocha * 3;
    case 32: return plocha * 4;
    default: return plocha;
    }
}

int64_t tWmsCache::SpocitejMaxVelikost() {
    const tStavPameti p = fPamet();
    // The tiles already held have lowered the free memory, so their bytes are added back;
    // otherwise the budget would shrink as the cache fills. With 3,900 MB available and 100 MB
    // held the budget is 400 MB, a tenth of 4,000.
    const int64_t u = std::max<int64_t>(fObsazenaVelikost, 0);
    const int64_t z = std::min(p.DostupnaFyzicka + u, p.DostupnyAdresniProstor + u);
    fMaxVelikostCache = std::min<int64_t>(z * 10 / 100, kStropRozpoctu);
    return fMaxVelikostCache;
}

void tWmsCache::PrepocitejObsazenouVelikost() {
    int64_t soucet = 0;
    for (const auto &[klic, p] : fData) soucet += p.Velikost;
    fObsazenaVelikost = soucet;
}

void tWmsCache::OdstranPrestarle() {
    const double hranice = Ted() - kMaxStariPolozekDni;
    for (auto it = fData.begin(); it != fData.end();) {
        // Age counts from the creation, not the last read, so a tile in constant use expires as
        // well.
        if (it->second.Vytvoreno <= hranice) {
            fObsazenaVelikost -= it->second.Velikost;
            it = fData.erase(it);
        } else {
            ++it;
        }
    }
}

void tWmsCache::UvolniPamet(bool respektovatMinStari, int64_t ponechat) {
    if (fObsazenaVelikost <= ponechat) return;
    // The minimum age is 1/17280 of a day, which is 5 seconds.
    const double hranice = Ted() - kMinStariPolozekDni;
    // Keys are collected first, because OdstranPolozku erases from the map being walked.
    std::vector<std::pair<double, QString>> kandidati;
    for (const auto &[klic, p] : fData)
        if (!respektovatMinStari || p.Vytvoreno < hranice) kandidati.emplace_back(p.PosledniPristup, klic);
    std::stable_sort(kandidati.begin(), kandidati.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &k : kandidati) {
        if (fObsazenaVelikost <= ponechat) break;
        OdstranPolozku(k.second);
    }
}

void tWmsCache::ZkusPridatPolozku(const QString &klic, const QImage &bmp) {
    if (bmp.isNull() || bmp.width() <= 0 || bmp.height() <= 0) return;
    const int64_t s = OdhadVelikosti(bmp);
    const int64_t rozpocet = SpocitejMaxVelikost();
    // The budget may have fallen since the last insertion, as other programs took memory; then
    // even the youngest entries may go.
    if (fObsazenaVelikost > rozpocet) UvolniPamet(false, rozpocet);
    if (fObsazenaVelikost + s > rozpocet) OdstranPrestarle();
    // Only after the expired entries are gone do live ones make way, and those younger than 5
    // seconds are spared. If that does not free enough, the new tile is not stored.
    if (fObsazenaVelikost + s > rozpocet) UvolniPamet(true, rozpocet - s);
    if (fObsazenaVelikost > rozpocet) UvolniPamet(false, rozpocet);
    if (fObsazenaVelikost + s > rozpocet) return;
    // emplace does not replace an existing key, so the older tile of that name must leave first,
    // together with its bytes.
    OdstranPolozku(klic);
    tPolozka p;
    p.Bmp = bmp.copy();
    p.Velikost = s;
    p.Vytvoreno = p.PosledniPristup = Ted();
    fData.emplace(klic, std::move(p));
    fObsazenaVelikost += s;
}

void tWmsCache::ProvedUklid() {
    OdstranPrestarle();
    // Measured after the expired tiles are gone, so their bytes are not added back into the
    // budget.
    SpocitejMaxVelikost();
    PrepocitejObsazenouVelikost();
    if (fObsazenaVelikost > fMaxVelikostCache) UvolniPamet(false, fMaxVelikostCache);
}

tWmsCache &WmsCache() {
    static tWmsCache c;
    return c;
}
