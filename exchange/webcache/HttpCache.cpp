/*
 * Keeps answers to HTTP GET requests as files on disk and serves them again until they are too
 * old. A fetch first waits for a queued download of the same request, then tries the entry file,
 * and goes to the network itself if the mode allows it. Downloads asked for ahead of time go
 * through one queue per server, which runs several at once, and both ways store their result
 * through the same writer. Nothing here is locked: answers arrive as events of the calling thread,
 * and waiting means running a nested event loop, so other events can re-enter these objects
 * meanwhile. At shutdown the queues stop, drop what has not started and wait for running downloads
 * while the cache they write to still exists.
 */
#include "exchange/webcache/HttpCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QCoreApplication>
#include <QSslConfiguration>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "core/ConfigDat.h"
#include "core/Stream.h"

using namespace Qt::StringLiterals;

namespace {
// Entries older than this version stored the address and the text block in another form;
// they are returned empty.
constexpr uint16_t kVerzeSAdresou = 5251;
// Four bytes of mark, two of version and four zero bytes, as ZapisPolozku writes them.
constexpr int kHlavickaPolozky = 10;
// Serves two purposes: the largest file that is read whole, and the size of one copy step for
// larger ones.
constexpr qint64 kKopirovaciBlok = qint64(1) << 20;

// Reads an entry file: a small one is taken in one read and parsed in memory, a large one
// is read as it goes, so that no entry is held twice.
class tCteniPolozky {
public:
    // The reader keeps a reference to the file, so the file must stay open for as long as the
    // reader is used.
    explicit tCteniPolozky(QFile &f) : fF(f), fVelikost(f.size()) {
        if (fVelikost <= kKopirovaciBlok) {
            fCela = f.read(fVelikost);
            fVPameti = fCela.size() == fVelikost;
        }
    }
    qint64 Zbyva() const { return fVelikost - fPozice; }
    // The bounds check comes before the copy, so a damaged count cannot lead past the buffer. A
    // failed read does not advance fPozice, and the caller gives up at the first failure.
    bool Cti(void *cil, qint64 n) {
        if (n < 0 || n > Zbyva()) return false;
        if (fVPameti) std::memcpy(cil, fCela.constData() + fPozice, size_t(n));
        else if (fF.read(static_cast<char *>(cil), n) != n) return false;
        fPozice += n;
        return true;
    }
    // In memory only the position moves; a file read as it goes must be moved along with it.
    bool Preskoc(qint64 n) {
        if (n < 0 || n > Zbyva()) return false;
        fPozice += n;
        return fVPameti || fF.seek(fPozice);
    }
    // A count of the entry: it must fit into what is left of the file.
    bool Delka(qint64 &delka) {
        // Counts are 32-bit little-endian. The four bytes are taken off first, so in a 30-byte
        // file with the 10-byte header read, 16 bytes are left and a count of 17 is refused.
        int32_t n = 0;
        if (!Cti(&n, 4)) return false;
        n = qFromLittleEndian(n);
        if (n < 0 || n > Zbyva()) return false;
        delka = n;
        return true;
    }
    // Allocates before it reads, so n must come from Delka, which limits it to the rest of the
    // file.
    bool Text(qint64 n, QByteArray &t) {
        t.resize(n);
        return Cti(t.data(), n);
    }
    // A large entry passes through in steps: 2.5 MiB goes out as 1, 1 and 0.5 MiB when the reads
    // come full. A failure midway leaves the earlier steps in the output, and the caller has to
    // move back.
    bool Kopiruj(qint64 n, TStream &vystup) {
        if (n > Zbyva()) return false;
        if (fVPameti) {
            vystup.WriteBuffer(fCela.constData() + fPozice, n);
            fPozice += n;
            return true;
        }
        QByteArray blok;
        while (n > 0) {
            blok = fF.read(std::min(n, kKopirovaciBlok));
            if (blok.isEmpty()) return false;
            vystup.WriteBuffer(blok.constData(), blok.size());
            n -= blok.size();
            fPozice += blok.size();
        }
        return true;
    }

private:
    QFile &fF;
    qint64 fVelikost;
    qint64 fPozice = 0;
    bool fVPameti = false;
    QByteArray fCela;
};

// The counterpart of tCteniPolozky::Delka; the byte order is fixed so that the file does not
// depend on the processor.
void PridejInt32Polozky(QByteArray &b, int32_t v) {
    const int32_t le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char *>(&le), 4);
}

// The file's last write in ms since the epoch; nothing when it does not exist. One stat call,
// without the time-zone work of a local date: a fetch served from the cache asks this once.
std::optional<qint64> ZapsanoPolozky(const QString &cesta) {
    // Seconds and nanoseconds are joined and cut to whole milliseconds: 2 s and 750000000 ns give
    // 2750.
    struct stat st;
    if (::stat(QFile::encodeName(cesta).constData(), &st) != 0) return std::nullopt;
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// A fraction of days, so 43200000 ms is 0.5. A file dated later than the clock gets a negative age
// and passes any limit that is not negative.
double StariPolozkyDni(qint64 tedMs, qint64 zapsanoMs) { return double(tedMs - zapsanoMs) / 86400000.0; }
} // namespace

// ---------------------------------------------------------------------------------------------
// One GET

std::optional<QNetworkProxy> HttpStazeni::ProxyZNastaveni(const tConfig &c) {
    // No server in the settings means no proxy of our own; NastavProxy then falls back to the
    // program's default.
    if (c.HttpProxyServer.isEmpty()) return std::nullopt;
    bool ok = false;
    // Spaces around the number are accepted. Text that is no number, or one outside 1 to 65535
    // such as 70000, gives the default port instead of failing.
    const int port = c.HttpProxyPort.trimmed().toInt(&ok);
    return QNetworkProxy(QNetworkProxy::HttpProxy, c.HttpProxyServer,
                         ok && port > 0 && port < 65536 ? quint16(port) : kVychoziPortProxy, c.HttpProxyUser,
                         c.HttpProxyPassword);
}

QNetworkRequest HttpStazeni::Pozadavek(const QString &adresa) {
    QNetworkRequest r{QUrl(adresa)};
    // Redirects are followed, but not from https down to http.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    r.setTransferTimeout(kCasovyLimitMs);
#if QT_CONFIG(ssl)
    // A copy of the default configuration is changed, so the minimum protocol applies to this
    // request and not to the whole program.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    r.setSslConfiguration(ssl);
#endif
    return r;
}

// Starts the request and returns at once. The callback gets the body after a 2xx status and
// nothing after any failure, and runs at most once. The state is shared by the handlers because it
// must outlive this call.
QNetworkReply *HttpStazeni::Spust(QNetworkAccessManager &klient, const QString &adresa,
                                  std::function<void(std::optional<QByteArray>)> hotovo) {
    struct tStav {
        QByteArray data;
        bool prilisVelke = false;
        std::function<void(std::optional<QByteArray>)> hotovo;
    };
    auto stav = std::make_shared<tStav>();
    stav->hotovo = std::move(hotovo);
    QNetworkReply *odpoved = klient.get(Pozadavek(adresa));
    // The flag is set before abort, because abort can emit finished right away and that handler
    // reads the flag. It also keeps a second signal from aborting again.
    auto prilisVelke = [odpoved, stav](qint64 n) {
        if (n <= kMaxVelikost || stav->prilisVelke) return;
        stav->prilisVelke = true;
        odpoved->abort();
    };
    // A declared length over the limit ends the transfer before the body is collected. An answer
    // without a declared length is caught by the count in readyRead.
    QObject::connect(odpoved, &QNetworkReply::metaDataChanged, odpoved, [odpoved, prilisVelke] {
        const QVariant delka = odpoved->header(QNetworkRequest::ContentLengthHeader);
        if (delka.isValid()) prilisVelke(delka.toLongLong());
    });
    QObject::connect(odpoved, &QNetworkReply::readyRead, odpoved, [odpoved, stav, prilisVelke] {
        if (stav->prilisVelke) return;
        // What is held and what is waiting are added up before reading, so the buffer does not
        // grow past the limit.
        const qint64 dostupne = odpoved->bytesAvailable();
        if (stav->data.size() + dostupne > kMaxVelikost) {
            prilisVelke(stav->data.size() + dostupne);
            return;
        }
        stav->data += odpoved->readAll();
    });
    QObject::connect(odpoved, &QNetworkReply::finished, odpoved, [odpoved, stav] {
        // The reply is emitting this signal, so it may be freed only after control returns to the
        // event loop.
        odpoved->deleteLater();
        if (!stav->hotovo) return;
        // The callback is taken out of the state before it is called, so it cannot run twice, and
        // whatever it holds is released when this handler ends.
        auto hotovo = std::move(stav->hotovo);
        stav->hotovo = nullptr;
        // Without an HTTP status the attribute converts to 0 and counts as a failure. A 204 passes
        // and hands over an empty body, which the cache stores as an empty entry.
        const int status = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (stav->prilisVelke || odpoved->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            hotovo(std::nullopt);
            return;
        }
        // Bytes may remain that no readyRead took over, so the limit is checked once more before
        // they are added.
        if (stav->data.size() + odpoved->bytesAvailable() > kMaxVelikost) {
            hotovo(std::nullopt);
            return;
        }
        stav->data += odpoved->readAll();
        hotovo(std::move(stav->data));
    });
    return odpoved;
}

// Turns the asynchronous Spust into a call that waits. User input is held back meanwhile, but
// timers and other network answers are still delivered.
std::optional<QByteArray> HttpStazeni::Stahni(QNetworkAccessManager &klient, const QString &adresa) {
    std::optional<QByteArray> vysledek;
    bool hotovo = false;
    QEventLoop smycka;
    try {
        Spust(klient, adresa, [&](std::optional<QByteArray> d) {
            vysledek = std::move(d);
            hotovo = true;
            smycka.quit();
        });
        // If the callback has already run, its quit came before the loop started and would be
        // lost, so the loop must not be entered.
        if (!hotovo) smycka.exec(QEventLoop::ExcludeUserInputEvents);
    } catch (...) {
        return std::nullopt;
    }
    return vysledek;
}

// ---------------------------------------------------------------------------------------------
// The queue of one server

tHttpCacheFrontaServeru::tHttpCacheFrontaServeru(tHttpCache *cache, QString server, int maxPocetVlaken)
    : fHttpCache(cache), fServer(std::move(server)), fVlakna(size_t(std::clamp(maxPocetVlaken, 1, 32))) {}

// The callbacks of running downloads hold this object and a slot index, so the object may go only
// after the last of them has reported.
tHttpCacheFrontaServeru::~tHttpCacheFrontaServeru() {
    UkonciCinnost(true);
    DokonciBeziciVlakna();
}

// Finds a request in any state, finished ones included; -1 when it is not listed.
int tHttpCacheFrontaServeru::NajdiPozadavek(const QString &pozadavek) const {
    for (size_t i = 0; i < fPolozky.size(); ++i)
        if (fPolozky[i]->Pozadavek == pozadavek) return int(i);
    return -1;
}

int tHttpCacheFrontaServeru::PocetBezicich() const {
    return int(std::count_if(fVlakna.begin(), fVlakna.end(), [](const tSlot &s) { return s.Polozka != nullptr; }));
}

// A request that is already listed is not added again, whatever its state, so repeated calls lead
// to one download as long as this queue lives.
void tHttpCacheFrontaServeru::PridejPozadavek(const QString &pozadavek) {
    if (fUkonceno) return;
    if (NajdiPozadavek(pozadavek) < 0) {
        auto p = std::make_unique<tHttpCacheFrontaServeruPolozka>();
        p->Pozadavek = pozadavek;
        fPolozky.push_back(std::move(p));
    }
    SpustVlakna();
}

bool tHttpCacheFrontaServeru::MaNezpracovanePozadavky() const {
    return std::any_of(fPolozky.begin(), fPolozky.end(),
                       [](const auto &p) { return p->Stav != tHttpCacheFrontaServeruPolozka::stHotovo; });
}

// Gives waiting items to free slots in the order they came. fHledatCekajiciOd only moves forward
// here, as everything before it has been handed out: with two slots and five requests, items 0 and
// 1 start and the slot that is free first continues with item 2.
void tHttpCacheFrontaServeru::SpustVlakna() {
    if (fUkonceno) return;
    for (size_t s = 0; s < fVlakna.size(); ++s) {
        tSlot &slot = fVlakna[s];
        while (!slot.Polozka && fHledatCekajiciOd < fPolozky.size()) {
            // The pointer stays valid when the list grows, because the list holds owning pointers
            // and not the items themselves.
            tHttpCacheFrontaServeruPolozka *p = fPolozky[fHledatCekajiciOd++].get();
            if (p->Stav != tHttpCacheFrontaServeruPolozka::stCeka) continue;
            // A client is made when its slot is first used and kept for later items, so its open
            // connections can be used again.
            if (!slot.Klient) slot.Klient = std::make_unique<QNetworkAccessManager>();
            fHttpCache->NastavProxy(*slot.Klient);
            // State and slot are filled before the start, since VlaknoSkoncilo finds the item
            // through its slot.
            p->Stav = tHttpCacheFrontaServeruPolozka::stProbiha;
            slot.Polozka = p;
            slot.Odpoved = HttpStazeni::Spust(*slot.Klient, fServer + p->Pozadavek,
                                              [this, s](std::optional<QByteArray> d) { VlaknoSkoncilo(s, std::move(d)); });
        }
    }
}

// Frees the slot first, so that the closing SpustVlakna can fill it again. The order in between
// matters: the entry is stored, then the item is marked finished, then the waiters are woken,
// because a woken fetch looks for the entry file straight away.
void tHttpCacheFrontaServeru::VlaknoSkoncilo(size_t slot, std::optional<QByteArray> data) {
    tSlot &s = fVlakna[slot];
    tHttpCacheFrontaServeruPolozka *p = s.Polozka;
    s.Polozka = nullptr;
    s.Odpoved = nullptr;
    if (!p) return;
    // A failed download leaves no entry; the request still counts as finished.
    if (data) fHttpCache->PrevezmiStazenaDataDoCache(fServer, p->Pozadavek, &*data);
    p->Stav = tHttpCacheFrontaServeruPolozka::stHotovo;
    ProbudCekajici(p->Pozadavek, false);
    if (fCekaniNaKonec) fCekaniNaKonec->quit();
    SpustVlakna();
}

// Quitting only tells a loop to end; the waiter runs on after control returns to it, so fCekajici
// does not change during this pass.
void tHttpCacheFrontaServeru::ProbudCekajici(const QString &pozadavek, bool vsechny) {
    for (const tCekajici &c : fCekajici)
        if (vsechny || c.Pozadavek == pozadavek) c.Smycka->quit();
}

void tHttpCacheFrontaServeru::PockejNaPozadavek(const QString &pozadavek) {
    // The answer comes as an event of this thread: the wait is a local event loop that the
    // request's end quits, so nothing turns while it waits.
    for (;;) {
        // Looked up anew in each round: while the loop ran, the item may have finished, moved
        // within the list or been dropped.
        const int i = NajdiPozadavek(pozadavek);
        if (i < 0 || fPolozky[size_t(i)]->Stav == tHttpCacheFrontaServeruPolozka::stHotovo) return;
        QEventLoop smycka;
        fCekajici.push_back({pozadavek, &smycka});
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
        // Waits can be nested and can concern the same request, so the record is recognised by the
        // address of its own loop.
        fCekajici.erase(std::find_if(fCekajici.begin(), fCekajici.end(),
                                     [&smycka](const tCekajici &c) { return c.Smycka == &smycka; }));
    }
}

// Only the first call has an effect. From then on no request is accepted and no waiting item is
// started.
void tHttpCacheFrontaServeru::UkonciCinnost(bool odstranitCekajici) {
    if (fUkonceno) return;
    fUkonceno = true;
    if (!odstranitCekajici) return;
    // The running items stay where they are: their slots point at them.
    std::vector<std::unique_ptr<tHttpCacheFrontaServeruPolozka>> zbyle;
    for (auto &p : fPolozky)
        if (p->Stav != tHttpCacheFrontaServeruPolozka::stCeka) zbyle.push_back(std::move(p));
    fPolozky = std::move(zbyle);
    // Only running and finished items are left, so nothing remains to be searched for.
    fHledatCekajiciOd = fPolozky.size();
    // Whoever waited for a dropped request looks again and finds it gone.
    ProbudCekajici({}, true);
}

// Each finished download quits the loop and the count is taken again, so three running downloads
// need up to three rounds. No new ones start, because the queue has been ended above.
void tHttpCacheFrontaServeru::DokonciBeziciVlakna() {
    UkonciCinnost(true);
    while (PocetBezicich() > 0) {
        QEventLoop smycka;
        fCekaniNaKonec = &smycka;
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
        fCekaniNaKonec = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// The queues of all servers

tHttpCacheFrontaServery::~tHttpCacheFrontaServery() {
    UkonciCinnost(true);
    DokonciBeziciVlakna();
    fFronty.clear();
}

tHttpCacheFrontaServeru *tHttpCacheFrontaServery::Fronta(const QString &server) const {
    auto it = fFronty.find(server);
    return it == fFronty.end() ? nullptr : it->second.get();
}

// The first request for a server creates its queue; later ones share it and its slots.
void tHttpCacheFrontaServery::PridejDoFronty(const QString &server, const QString &pozadavek) {
    if (fUkonceno) return;
    auto &f = fFronty[server];
    if (!f) f = std::make_unique<tHttpCacheFrontaServeru>(fHttpCache, server, kVychoziPocetVlaken);
    f->PridejPozadavek(pozadavek);
}

// A server without a queue has nothing to wait for, so the call returns at once.
void tHttpCacheFrontaServery::PockejNaPozadavek(const QString &server, const QString &pozadavek) {
    if (tHttpCacheFrontaServeru *f = Fronta(server)) f->PockejNaPozadavek(pozadavek);
}

// Dropping a finished queue frees its clients and its list of finished requests, after which the
// same request can be queued again.
void tHttpCacheFrontaServery::OdstranZpracovaneServery() {
    for (auto it = fFronty.begin(); it != fFronty.end();) {
        // A queue someone waits in stays: a fetch started by an event during that wait must
        // not free the queue under the waiting call.
        if (it->second->MaNezpracovanePozadavky() || it->second->MaCekajici()) ++it;
        else it = fFronty.erase(it);
    }
}

bool tHttpCacheFrontaServery::MaNezpracovanePozadavky() const {
    return std::any_of(fFronty.begin(), fFronty.end(), [](const auto &f) { return f.second->MaNezpracovanePozadavky(); });
}

void tHttpCacheFrontaServery::UkonciCinnost(bool odstranitCekajici) {
    if (fUkonceno) return;
    fUkonceno = true;
    for (auto &f : fFronty) f.second->UkonciCinnost(odstranitCekajici);
}

// All queues are stopped before the first one is waited for; otherwise the others would go on
// starting downloads during that wait.
void tHttpCacheFrontaServery::DokonciBeziciVlakna() {
    UkonciCinnost(true);
    for (auto &f : fFronty) f.second->DokonciBeziciVlakna();
}

// ---------------------------------------------------------------------------------------------
// The cache

tHttpCache::tHttpCache(const QString &slozka, std::function<const tConfig &()> config, std::function<QDateTime()> hodiny)
    : fHlavniSlozka(slozka), fConfig(std::move(config)), fHodiny(std::move(hodiny)) {
    // Paths are made by plain joining, which relies on the closing slash.
    if (!fHlavniSlozka.endsWith(u'/')) fHlavniSlozka += u'/';
    QDir().mkpath(fHlavniSlozka);
    fFrontaServery = std::make_unique<tHttpCacheFrontaServery>(this);
}

tHttpCache::~tHttpCache() {
    // The queues store their last answers through this object: they go first.
    fFrontaServery.reset();
    fKlient.reset();
}

// Made on first use and kept for direct downloads; the queues have clients of their own.
QNetworkAccessManager &tHttpCache::Klient() {
    if (!fKlient) fKlient = std::make_unique<QNetworkAccessManager>();
    return *fKlient;
}

void tHttpCache::NastavProxy(QNetworkAccessManager &klient) const {
    const tConfig &c = fConfig ? fConfig() : ConfigDat::Config();
    // Without a proxy of our own the client follows the program's proxy setting. Set only when
    // it changed: a client keeps its open connections only while its proxy stays.
    const QNetworkProxy p = HttpStazeni::ProxyZNastaveni(c).value_or(QNetworkProxy(QNetworkProxy::DefaultProxy));
    if (!(klient.proxy() == p)) klient.setProxy(p);
}

// The SHA-1 of the UTF-8 text as 40 capital hex digits in four groups of ten joined by dashes, 43
// characters in all. An address of any length or content thus becomes a valid file name. Empty
// text gives an empty name.
QString tHttpCache::NazevZTextu(const QString &text) {
    if (text.isEmpty()) return {};
    const QByteArray hex = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper();
    QString n;
    for (qsizetype i = 0; i < hex.size(); i += 10) {
        if (i > 0) n += u'-';
        n += QString::fromLatin1(hex.mid(i, 10));
    }
    return n;
}

// Server and request are hashed separately, so the entries of one server share a folder, which
// OdstranCacheServeru relies on.
QString tHttpCache::CestaNaPolozkuCache(const QString &server, const QString &pozadavek) const {
    return fHlavniSlozka + NazevZTextu(server) + u'/' + NazevZTextu(pozadavek) + u".dat"_s;
}

// An entry exactly at the limit stays, and a missing file is left alone.
void tHttpCache::OdstranPrestarlySouborCache(const QString &cesta, double stariDni) {
    const std::optional<qint64> zapsano = ZapsanoPolozky(cesta);
    if (zapsano && StariPolozkyDni(TedMs(), *zapsano) > stariDni) QFile::remove(cesta);
}

bool tHttpCache::StahniSoubor(const QString &server, const QString &pozadavek, double offlinePlatnostDni,
                              double onlinePlatnostDni, tHttpCacheZdroj zdroj, TStream *vystup) {
    if (!vystup) return false;
    fFrontaServery->OdstranZpracovaneServery();
    // If the same request is already queued, its result is awaited in every mode, so the entry is
    // not downloaded a second time here.
    fFrontaServery->PockejNaPozadavek(server, pozadavek);
    const QString cesta = CestaNaPolozkuCache(server, pozadavek);
    const std::optional<qint64> zapsano = ZapsanoPolozky(cesta);
    bool existuje = zapsano.has_value();
    // The limit depends on the mode. With a limit of 7 days an entry of 7.5 days is deleted and
    // counts as missing; one that cannot be deleted is still read.
    if (existuje && zdroj != HttpcJenCacheBezKontrolyStari) {
        const double platnost = zdroj == HttpcJenCache ? offlinePlatnostDni : onlinePlatnostDni;
        if (StariPolozkyDni(TedMs(), *zapsano) > platnost) existuje = !QFile::remove(cesta);
    }
    const int64_t start = vystup->Position();
    if (existuje) {
        QString adresa;
        if (NactiPolozku(cesta, &adresa, vystup, nullptr)) {
            vystup->SetPosition(0);
            return true;
        }
        // A half-read entry leaves nothing behind in the output.
        vystup->SetPosition(start);
    }
    // The other modes end here without touching the network.
    if (zdroj != HttpcAutomaticky) return false;
    QNetworkAccessManager &k = Klient();
    NastavProxy(k);
    const std::optional<QByteArray> data = HttpStazeni::Stahni(k, server + pozadavek);
    if (!data) return false;
    // An output that refuses the data makes the call fail, and nothing is stored. Storing comes
    // last and its outcome does not change the result.
    try {
        vystup->WriteBuffer(data->constData(), data->size());
    } catch (...) {
        return false;
    }
    PrevezmiStazenaDataDoCache(server, pozadavek, &*data);
    return true;
}

// Returns without waiting; a later StahniSoubor picks the result up. Removing an outdated entry
// first means that mere existence then decides whether a download is needed.
void tHttpCache::ZajistiStazeniDoCache(const QString &server, const QString &pozadavek, double offlinePlatnostDni,
                                       double onlinePlatnostDni, tHttpCacheZdroj zdroj) {
    if (zdroj != HttpcAutomaticky) return;
    const QString cesta = CestaNaPolozkuCache(server, pozadavek);
    OdstranPrestarlySouborCache(cesta, onlinePlatnostDni);
    if (!ZapsanoPolozky(cesta)) fFrontaServery->PridejDoFronty(server, pozadavek);
}

int tHttpCache::OdstranCacheServeru(const QString &server) {
    const QString nazev = NazevZTextu(server);
    // With an empty name the path would be the main folder itself, so nothing is deleted then, nor
    // when the main folder's path is shorter than four characters.
    if (fHlavniSlozka.size() < 4 || nazev.isEmpty()) return 0;
    QDir d(fHlavniSlozka + nazev);
    int pocet = 0;
    for (const QFileInfo &fi : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Links and files with other endings, such as temporary ones, are left in place and not
        // counted.
        if (fi.isSymLink() || !fi.fileName().endsWith(u".dat"_s, Qt::CaseInsensitive)) continue;
        if (QFile::remove(fi.filePath())) ++pocet;
    }
    return pocet;
}

// The server's folder is made before each write, as it may not exist yet or may have been removed
// by the cleaner. Null data stores nothing, while empty data stores an entry of zero length.
void tHttpCache::PrevezmiStazenaDataDoCache(const QString &server, const QString &pozadavek, const QByteArray *data) {
    if (!data) return;
    QDir().mkpath(fHlavniSlozka + NazevZTextu(server));
    ZapisPolozku(CestaNaPolozkuCache(server, pozadavek), server + pozadavek, data, nullptr);
}

void tHttpCache::ZapisPolozku(const QString &cesta, const QString &adresa, const QByteArray *data, const QString *text) {
    // The entry gets its name only when it is whole: a write that is broken off (a full disk,
    // a killed program) leaves the old entry or none, never half of one. The temporary name
    // is unique within the process and does not end in ".dat", so nothing takes it for an
    // entry; a leftover one is removed by the cleaner with age. No flush to the disk: after a
    // power cut an entry may read short, which counts as missing.
    static std::atomic<quint64> citac{0};
    // The temporary file lies in the entry's own folder, so the rename stays within one file
    // system and replaces the old entry in one step.
    const QString docasny = cesta + u".~tmp%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(citac.fetch_add(1));
    try {
        // Header, then address, text and data, each preceded by its length. A 20-byte address, no
        // text and 100 bytes of data make 10 + 4 + 20 + 4 + 0 + 4 + 100 = 142 bytes.
        QByteArray hlava("HTP\x1A", 4);
        const uint16_t verze = qToLittleEndian(kVerze);
        hlava.append(reinterpret_cast<const char *>(&verze), 2);
        hlava.append(4, '\0');
        const QByteArray a = adresa.toUtf8();
        PridejInt32Polozky(hlava, int32_t(a.size()));
        hlava += a;
        const QByteArray t = text ? text->toUtf8() : QByteArray();
        PridejInt32Polozky(hlava, int32_t(t.size()));
        hlava += t;
        PridejInt32Polozky(hlava, data ? int32_t(data->size()) : 0);
        QFile f(docasny);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        bool ok = f.write(hlava) == hlava.size() && (!data || f.write(*data) == data->size());
        f.close();
        // Buffered bytes may reach the disk only on closing, so a full disk can show up as late as
        // this.
        ok = ok && f.error() == QFileDevice::NoError;
        if (!ok || std::rename(QFile::encodeName(docasny).constData(), QFile::encodeName(cesta).constData()) != 0)
            QFile::remove(docasny);
    } catch (...) {
        QFile::remove(docasny);
    }
}

bool tHttpCache::NactiPolozku(const QString &cesta, QString *adresa, TStream *vystup, QString *text) {
    // Success: data copied to the output, or a negative entry within its validity read with an
    // output. An expired negative entry is deleted. A count that does not fit into the file
    // (a foreign or damaged file) fails before anything is allocated.
    bool vysledek = false;
    // The deletion is only noted here and done after the block below has closed the file.
    bool smazat = false;
    {
        QFile f(cesta);
        // The reader takes the file in large pieces itself, so a second buffer would only add
        // copying.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
        try {
            tCteniPolozky c(f);
            char hlava[kHlavickaPolozky];
            if (!c.Cti(hlava, kHlavickaPolozky) || std::memcmp(hlava, "HTP\x1A", 4) != 0) return false;
            uint16_t verze;
            std::memcpy(&verze, hlava + 4, 2);
            verze = qFromLittleEndian(verze);
            qint64 n = 0;
            QByteArray a;
            if (!c.Delka(n) || !c.Text(n, a)) return false;
            if (adresa) *adresa = verze < kVerzeSAdresou ? QString() : QString::fromUtf8(a);
            if (!c.Delka(n)) return false;
            // The text must be passed over even when nobody wants it, because the length of the
            // data follows it.
            if (text) {
                QByteArray t;
                if (!c.Text(n, t)) return false;
                *text = verze < kVerzeSAdresou ? QString() : QString::fromUtf8(t);
            } else if (!c.Preskoc(n)) {
                return false;
            }
            qint64 d = 0;
            if (!c.Delka(d)) return false;
            // Without an output the data is not read and the result stays false, though the
            // address and the text have been filled in.
            if (d > 0 && vystup) {
                if (!c.Kopiruj(d, *vystup)) return false;
                vysledek = true;
            } else if (d == 0 && vystup) {
                // An entry of zero length records an empty answer and is valid for its own period,
                // counted from the file's last write.
                const std::optional<qint64> zapsano = ZapsanoPolozky(cesta);
                if (!zapsano || TedMs() - *zapsano > kPlatnostPrazdneMs) smazat = true;
                else vysledek = true;
            }
        } catch (...) {
            // The result is set only after a complete copy, so an output that throws midway gives
            // false.
            return vysledek;
        }
    }
    if (smazat) QFile::remove(cesta);
    return vysledek;
}

// ---------------------------------------------------------------------------------------------

namespace {
std::unique_ptr<tHttpCache> gHttpCache;
}

void HttpCacheGlobalne::Vytvor(const QString &slozkaDat) {
    // The old cache goes first, so its running downloads are stored before a new one opens,
    // possibly on the same folder.
    gHttpCache.reset();
    // Without a data folder there is no cache (rather than one in the working folder).
    if (slozkaDat.isEmpty()) return;
    QString s = slozkaDat;
    if (!s.isEmpty() && !s.endsWith(u'/')) s += u'/';
    gHttpCache = std::make_unique<tHttpCache>(s + u"Http-c"_s);
}

// Null before Vytvor, after Uvolni and when Vytvor was given an empty folder, so callers must
// check it.
tHttpCache *HttpCacheGlobalne::Cache() { return gHttpCache.get(); }

// Waits for running downloads in nested event loops, so it has to be called while the application
// object still exists.
void HttpCacheGlobalne::Uvolni() { gHttpCache.reset(); }
