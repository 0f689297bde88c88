/*
 * Keeps one running program per user with a lock file and passes a second start's parameters over
 * a local socket. NoOtherInstance tries the lock; the start that fails to get it can send its
 * parameters through SendCommandLine, while the holder is expected to call Spust and listen. Each
 * message is an 8-byte header plus UTF-16 data, built by ZakodujParametry, collected by Cti and
 * answered with one 32-bit number. Spust clears any socket of the same name, so it must run only
 * after the lock is won.
 */
#include "shell/JednaInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <cstring>
#include <memory>

#include "core/Slozky.h"
#include "shell/SlozkyProgramu.h"

namespace {
constexpr int kHlavicka = 8;                  // tag and byte length
constexpr uint32_t kNejvicDat = 1u << 20;     // a command line is never larger
constexpr int kCekaniMs = 10000;

// The caller must make sure that 4 bytes exist from pos on. The copy avoids an unaligned read, and
// the byte order is the machine's own, as both ends run on it.
uint32_t Cislo(const QByteArray &b, int pos) {
    uint32_t v = 0;
    std::memcpy(&v, b.constData() + pos, 4);
    return v;
}

void Odpovez(QLocalSocket *s, int32_t odpoved) {
    s->write(reinterpret_cast<const char *>(&odpoved), 4);
    s->flush();
    s->disconnectFromServer();
}
} // namespace

// Twelve hex digits keep 48 bits of the hash, so the same folder text gives the same name at every
// start.
QString NazevInstance() {
    const QByteArray h = QCryptographicHash::hash(SlozkaUzivatele.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QString::fromLatin1(kTridaHlavnihoOkna) + QLatin1Char('-') + QString::fromLatin1(h);
}

// For "a" and "bc" this gives 4 + 6 + 2 = 12 bytes; an empty list gives just the closing 2.
QByteArray ZakodujParametry(const QStringList &parametry) {
    QByteArray d;
    const char16_t nula = 0;
    for (const QString &p : parametry) {
        d.append(reinterpret_cast<const char *>(p.utf16()), p.size() * 2);
        d.append(reinterpret_cast<const char *>(&nula), 2);
    }
    d.append(reinterpret_cast<const char *>(&nula), 2);
    return d;
}

QStringList DekodujParametry(const QByteArray &data) {
    QStringList l;
    const qsizetype n = data.size() / 2;
    QString akt;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c;
        std::memcpy(&c, data.constData() + 2 * i, 2);
        if (c != 0) {
            akt += QChar(c);
            continue;
        }
        // An empty string looks like the end mark, so "a", "", "b" comes back as "a" alone. Text
        // with no zero after it is dropped.
        if (akt.isEmpty()) break;
        l << akt;
        akt.clear();
    }
    return l;
}

bool FindInstanceWindow(const QString &nazev) {
    if (nazev.isEmpty()) return false;
    QLocalSocket s;
    s.connectToServer(nazev);
    const bool ok = s.waitForConnected(1000);
    s.abort();
    return ok;
}

bool SendCommandLine(const QString &nazev, uint32_t znacka, const QStringList &parametry) {
    QLocalSocket s;
    s.connectToServer(nazev);
    if (!s.waitForConnected(kCekaniMs)) return false;
    const QByteArray data = ZakodujParametry(parametry);
    const uint32_t delka = uint32_t(data.size());
    QByteArray zprava(reinterpret_cast<const char *>(&znacka), 4);
    zprava.append(reinterpret_cast<const char *>(&delka), 4);
    zprava.append(data);
    s.write(zprava);
    if (!s.waitForBytesWritten(kCekaniMs)) return false;
    QByteArray odpoved;
    while (odpoved.size() < 4) {
        // Bytes already buffered are checked first, as waitForReadyRead waits for new ones.
        if (s.bytesAvailable() == 0 && !s.waitForReadyRead(kCekaniMs)) return false;
        odpoved += s.read(4 - odpoved.size());
    }
    return Cislo(odpoved, 0) == 1;
}

bool NoOtherInstance(bool predat, const QString &zamek, const QString &nazev, const QStringList &parametry) {
    // Held until the process ends, like the window class of a running program.
    static std::unique_ptr<QLockFile> drzeny;
    // A second QLockFile on the same path would fail against our own lock and report another
    // program.
    if (drzeny) return true;
    QDir().mkpath(QFileInfo(zamek).path());
    auto lock = std::make_unique<QLockFile>(zamek);
    lock->setStaleLockTime(0);  // a lock is stale only when its process is gone
    if (lock->tryLock(0)) {
        drzeny = std::move(lock);
        return true;
    }
    // No lock can be made at all (a read-only folder): better two programs than none.
    if (lock->error() != QLockFile::LockFailedError) return true;
    if (predat) SendCommandLine(nazev, kZnackaPredani, parametry);
    return false;
}

bool NoOtherInstance(bool predat) {
    const QString slozka = SlozkaUzivateleMistni.isEmpty() ? QDir::tempPath() + QLatin1Char('/') : SlozkaUzivateleMistni;
    return NoOtherInstance(predat, slozka + QStringLiteral("hortana.lock"), NazevInstance(), ParametryPrikazoveRadky());
}

tPrijemParametru::tPrijemParametru(QObject *parent) : QObject(parent) {}

bool tPrijemParametru::Spust(const QString &nazev) {
    delete fServer;
    fServer = new QLocalServer(this);
    // The option takes effect only when set before listen.
    fServer->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the lock listens, so a socket left behind by a crash is ours to clear.
    QLocalServer::removeServer(nazev);
    if (!fServer->listen(nazev)) return false;
    connect(fServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = fServer->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] { Cti(s); });
            // Data that came before readyRead was connected would raise no further signal.
            if (s->bytesAvailable() > 0) Cti(s);
        }
    });
    return true;
}

void tPrijemParametru::Cti(QLocalSocket *s) {
    if (s->property("hotovo").toBool()) return;
    if (s->bytesAvailable() < kHlavicka) return;
    // Peeking leaves the header in the buffer, so a message arriving in pieces is examined from
    // its start on each call.
    const QByteArray hlavicka = s->peek(kHlavicka);
    const uint32_t znacka = Cislo(hlavicka, 0);
    const uint32_t delka = Cislo(hlavicka, 4);
    if (delka > kNejvicDat || delka % 2 != 0) {
        s->setProperty("hotovo", true);
        Odpovez(s, 0);
        return;
    }
    if (s->bytesAvailable() < kHlavicka + qint64(delka)) return;
    s->read(kHlavicka);
    // The data is copied out of the socket before anything else happens.
    const QByteArray data = s->read(delka);
    s->setProperty("hotovo", true);
    const bool prijmout = fPripraveno && znacka == kZnackaPredani;
    // The answer goes out before the signal, so the waiting sender does not depend on how long the
    // slots take.
    Odpovez(s, prijmout ? 1 : 0);
    if (prijmout) emit Prijato(DekodujParametry(data));
}
