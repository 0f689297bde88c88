#pragma once
// The HTTP download cache: every answer fetched over HTTP(S) is kept as one entry file in
// "Http-c" of the data folder, so that a later request for the same address is served from the
// disk. A request is the pair (server, request); the address fetched is their plain
// concatenation, entries are grouped in one folder per server and background downloads are
// queued per server.
//
// Everything here runs on the main thread: downloads go through QNetworkAccessManager, whose
// answers arrive as events, and a synchronous fetch waits in a local event loop (the windows
// stay painted, user input waits). The clean-up of the folder is a worker of its own
// (CacheUklid.h) that only deletes files; an entry it removes mid-read reads as missing.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkProxy;
class QNetworkReply;
class QNetworkRequest;
class TStream;
class tConfig;
class tHttpCache;

// What a caller allows the cache to use.
enum tHttpCacheZdroj {
    HttpcAutomaticky = 0,               // an entry younger than the online validity, else the network
    HttpcJenCache = 1,                  // only the cache; an entry older than the offline validity is deleted
    HttpcJenCacheBezKontrolyStari = 2,  // only the cache, whatever the entry's age
};

namespace HttpStazeni {
// The largest answer kept. A download that grows beyond it is broken off and fails: an
// answer is held in memory whole before it becomes an entry, and nothing this program asks
// for (capabilities documents, map pictures) comes near this size.
constexpr qint64 kMaxVelikost = qint64(64) * 1024 * 1024;
// A request that receives nothing for this long fails, so that a silent server does not hold
// a synchronous fetch (or the shutdown, which waits for running downloads) for ever.
constexpr int kCasovyLimitMs = 60000;
// Where a proxy port is no valid number.
constexpr quint16 kVychoziPortProxy = 3128;

// The proxy of the settings: none given (an empty server) leaves the client's default.
std::optional<QNetworkProxy> ProxyZNastaveni(const tConfig &c);
// A GET of the address: secure connections accept TLS 1.2 and later only, redirects that do
// not lower the security are followed.
QNetworkRequest Pozadavek(const QString &adresa);
// Starts a GET on the client; `hotovo` gets the answer's bytes, or nothing when there was no
// answer, its status was outside 200..299 or it outgrew kMaxVelikost. It is called once, from
// the event loop of the client's thread; the returned reply is freed after it.
QNetworkReply *Spust(QNetworkAccessManager &klient, const QString &adresa,
                     std::function<void(std::optional<QByteArray>)> hotovo);
// The same, waiting for the answer in a local event loop. Never raises.
std::optional<QByteArray> Stahni(QNetworkAccessManager &klient, const QString &adresa);
} // namespace HttpStazeni

// One queued request of a server.
struct tHttpCacheFrontaServeruPolozka {
    enum tStav { stCeka = 0, stProbiha = 1, stHotovo = 2 };
    QString Pozadavek;
    tStav Stav = stCeka;
};

// The background downloads of one server: requests are worked off in the order they came,
// at most fMaxPocetVlaken at a time. A request is listed once while the queue lives, so
// asking again for one already listed (even a finished one) starts no new download.
class tHttpCacheFrontaServeru {
public:
    tHttpCacheFrontaServeru(tHttpCache *cache, QString server, int maxPocetVlaken);
    ~tHttpCacheFrontaServeru();
    tHttpCacheFrontaServeru(const tHttpCacheFrontaServeru &) = delete;
    tHttpCacheFrontaServeru &operator=(const tHttpCacheFrontaServeru &) = delete;

    void PridejPozadavek(const QString &pozadavek);
    // Returns when the request is finished (or was dropped); at once when it is not listed.
    void PockejNaPozadavek(const QString &pozadavek);
    bool MaNezpracovanePozadavky() const;
    // Once only: no new download starts; with `odstranitCekajici` the waiting requests go.
    void UkonciCinnost(bool odstranitCekajici);
    // Ends the activity (dropping waiting requests) and waits for the running downloads,
    // whose answers are still stored.
    void DokonciBeziciVlakna();
    int NajdiPozadavek(const QString &pozadavek) const;
    int MaxPocetVlaken() const { return int(fVlakna.size()); }
    int PocetBezicich() const;
    // Someone waits in this queue (in a local event loop further up the stack).
    bool MaCekajici() const { return !fCekajici.empty() || fCekaniNaKonec; }
    const std::vector<std::unique_ptr<tHttpCacheFrontaServeruPolozka>> &Polozky() const { return fPolozky; }

private:
    struct tSlot {
        std::unique_ptr<QNetworkAccessManager> Klient;  // one per slot: Qt opens at most six connections a host per client
        tHttpCacheFrontaServeruPolozka *Polozka = nullptr;
        QNetworkReply *Odpoved = nullptr;
    };
    struct tCekajici {
        QString Pozadavek;
        QEventLoop *Smycka;
    };
    void SpustVlakna();
    void VlaknoSkoncilo(size_t slot, std::optional<QByteArray> data);
    void ProbudCekajici(const QString &pozadavek, bool vsechny);

    tHttpCache *fHttpCache;
    bool fUkonceno = false;
    QString fServer;
    std::vector<std::unique_ptr<tHttpCacheFrontaServeruPolozka>> fPolozky;
    std::vector<tSlot> fVlakna;
    size_t fHledatCekajiciOd = 0;
    std::vector<tCekajici> fCekajici;
    QEventLoop *fCekaniNaKonec = nullptr;
};

// The queues of all servers, by the exact (case-sensitive) server text.
class tHttpCacheFrontaServery {
public:
    explicit tHttpCacheFrontaServery(tHttpCache *cache) : fHttpCache(cache) {}
    ~tHttpCacheFrontaServery();
    tHttpCacheFrontaServery(const tHttpCacheFrontaServery &) = delete;
    tHttpCacheFrontaServery &operator=(const tHttpCacheFrontaServery &) = delete;

    static constexpr int kVychoziPocetVlaken = 8;
    void PridejDoFronty(const QString &server, const QString &pozadavek);
    void PockejNaPozadavek(const QString &server, const QString &pozadavek);
    void OdstranZpracovaneServery();
    bool MaNezpracovanePozadavky() const;
    void UkonciCinnost(bool odstranitCekajici);
    void DokonciBeziciVlakna();
    tHttpCacheFrontaServeru *Fronta(const QString &server) const;

private:
    tHttpCache *fHttpCache;
    bool fUkonceno = false;
    std::map<QString, std::unique_ptr<tHttpCacheFrontaServeru>> fFronty;
};

class tHttpCache {
public:
    // Creates the folder (with its parents) when it is missing. The settings give the proxy
    // (read at each download), the clock the ages of entries; both default to the program's.
    explicit tHttpCache(const QString &slozka, std::function<const tConfig &()> config = {},
                        std::function<QDateTime()> hodiny = {});
    ~tHttpCache();
    tHttpCache(const tHttpCache &) = delete;
    tHttpCache &operator=(const tHttpCache &) = delete;

    // An empty answer is kept as an entry without data that counts for this long.
    static constexpr qint64 kPlatnostPrazdneMs = 5 * 60 * 1000;
    static constexpr uint16_t kVerze = 6270;

    // The synchronous fetch: waits for a queued download of the same request, then serves a
    // valid entry or (online only) downloads and stores the answer. The bytes are written at
    // the output's position; a served entry leaves the output at its start, a download after
    // the copied bytes. False: no output, nothing cached that may be used, or the download
    // failed (nothing is stored then). A valid entry of an empty answer succeeds with no bytes.
    bool StahniSoubor(const QString &server, const QString &pozadavek, double offlinePlatnostDni,
                      double onlinePlatnostDni, tHttpCacheZdroj zdroj, TStream *vystup);
    // The queued fetch: makes sure the answer comes into the cache in the background, without
    // waiting. Online only; an entry older than the online validity is fetched anew.
    void ZajistiStazeniDoCache(const QString &server, const QString &pozadavek, double offlinePlatnostDni,
                               double onlinePlatnostDni, tHttpCacheZdroj zdroj);
    // Deletes the ".dat" files of the server's folder; returns how many went.
    int OdstranCacheServeru(const QString &server);
    void OdstranPrestarlySouborCache(const QString &cesta, double stariDni);
    // Stores an answer (nothing when there is none).
    void PrevezmiStazenaDataDoCache(const QString &server, const QString &pozadavek, const QByteArray *data);

    // The entry of (server, request): folder and file named by the SHA-1 of the texts.
    QString CestaNaPolozkuCache(const QString &server, const QString &pozadavek) const;
    static QString NazevZTextu(const QString &text);
    // Reads an entry; see the .cpp for what counts as success.
    bool NactiPolozku(const QString &cesta, QString *adresa, TStream *vystup, QString *text);
    // Writes an entry under a temporary name and gives it its name when it is whole; errors
    // are swallowed (the old entry, if any, stays).
    static void ZapisPolozku(const QString &cesta, const QString &adresa, const QByteArray *data, const QString *text);

    const QString &HlavniSlozka() const { return fHlavniSlozka; }
    tHttpCacheFrontaServery &Fronty() { return *fFrontaServery; }
    QNetworkAccessManager &Klient();
    // The client a download uses, with the proxy of the current settings.
    void NastavProxy(QNetworkAccessManager &klient) const;
    QDateTime Ted() const { return fHodiny ? fHodiny() : QDateTime::currentDateTime(); }
    qint64 TedMs() const { return fHodiny ? fHodiny().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch(); }

private:
    QString fHlavniSlozka;
    std::function<const tConfig &()> fConfig;
    std::function<QDateTime()> fHodiny;
    std::unique_ptr<QNetworkAccessManager> fKlient;
    std::unique_ptr<tHttpCacheFrontaServery> fFrontaServery;
};

// The program's one cache, made by the start-up on "Http-c" of the data folder.
namespace HttpCacheGlobalne {
void Vytvor(const QString &slozkaDat);
// None before the start-up step and after Uvolni.
tHttpCache *Cache();
// Drops the waiting downloads and waits for the running ones.
void Uvolni();
} // namespace HttpCacheGlobalne
