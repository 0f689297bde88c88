#pragma once
// Blocking HTTP POST requests: multipart forms with text fields and files, and a raw body.
// The request waits in a local event loop, so the caller's window stays painted. Secure
// connections accept TLS 1.2 and later only; the program's proxy (set application-wide by the
// settings) applies.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

class QIODevice;
class QNetworkAccessManager;
class QNetworkRequest;

struct tHttpOdpoved {
    int Status = 0;  // HTTP status code; 0 before an answer
    QString StatusText;
    QList<QPair<QByteArray, QByteArray>> Hlavicky;
    void Clear() { *this = tHttpOdpoved(); }
};

using tHttpHlavicky = QList<QPair<QByteArray, QByteArray>>;

namespace tMyHttp {
// The multipart POST: text fields (as many as both lists have), then file parts (as many as
// the field names and the streams have; the file name empty where the list is shorter, a null
// stream skipped). The answer's body goes into `odpovedStream` (emptied first) or nowhere.
// Headers: "Accept" when `accept` is not empty, "Accept-Charset: utf-8", then `hlavicky`.
// A failed connection, a refused TLS handshake or a time-out raises ExHortana; an answer with
// an error status returns normally with that status.
void OdesliHttpPostSeSoubory(QNetworkAccessManager *klient, const QUrl &url, tHttpOdpoved &odpoved,
                             QIODevice *odpovedStream, const QStringList &nazvyPoli, const QStringList &hodnotyPoli,
                             const QStringList &nazvyPoliSouboru, const QList<QIODevice *> &soubory,
                             const QStringList &jmenaSouboru, const QString &accept);
// The same on a client of its own.
void OdesliHttpPostSeSoubory(const QUrl &url, tHttpOdpoved &odpoved, QIODevice *odpovedStream,
                             const QStringList &nazvyPoli, const QStringList &hodnotyPoli,
                             const QStringList &nazvyPoliSouboru, const QList<QIODevice *> &soubory,
                             const QStringList &jmenaSouboru, const QString &accept);
// With custom headers (as many pairs as both lists have) and 60 s time-outs.
void OdesliHttpPostSeSouboryAHlavickami(QNetworkAccessManager *klient, const QUrl &url, tHttpOdpoved &odpoved,
                                        QIODevice *odpovedStream, const QStringList &nazvyPoli,
                                        const QStringList &hodnotyPoli, const QStringList &nazvyPoliSouboru,
                                        const QList<QIODevice *> &soubory, const QStringList &jmenaSouboru,
                                        const QString &accept, const QStringList &nazvyHlavicek,
                                        const QStringList &hodnotyHlavicek);
// Text fields only.
void OdesliHttpPost(const QUrl &url, tHttpOdpoved &odpoved, QIODevice *odpovedStream, const QStringList &nazvyPoli,
                    const QStringList &hodnotyPoli, const QString &accept);
// The stream as the body ("Content-Type" and "Accept" when given); with a user name, basic
// credentials sent with the first request. Compressed answers are unpacked.
void OdesliHttpRawData(const QUrl &url, tHttpOdpoved &odpoved, const QString &contentType, QIODevice *odpovedStream,
                       QIODevice *data, const QString &heslo, const QString &uzivatel, const QString &accept);

// The request the POST helpers send to `url`: "Accept" when `accept` is not empty,
// "Accept-Charset: utf-8", then the custom headers (as many pairs as both lists have);
// redirects and cookies allowed, TLS 1.2 and later, `casovyLimit` ms without data ends it.
QNetworkRequest Pozadavek(const QUrl &url, const QString &accept, const QStringList &nazvyHlavicek = {},
                          const QStringList &hodnotyHlavicek = {}, int casovyLimit = 30000);

// "HTTP status: 200 (OK)" CR LF CR LF, then "name = value" CR LF per answer header, UTF-8.
QByteArray PrijateHlavicky(const tHttpOdpoved &odpoved);
// The same record written to `soubor` through the safe replace; raises ExHortana when the file
// cannot be written (the old one then stays whole).
void VypisPrijateHlavickyDoSouboru(const tHttpOdpoved &odpoved, const QString &soubor);
// The request's headers, each as "name: value" CR LF, in the order they were set, UTF-8.
void VypisHlavicky(const QNetworkRequest &pozadavek, QIODevice &cil);
// The whole stream, from its start whatever its position, written to `soubor` through the
// safe replace; the stream's position is restored, also when writing fails (ExHortana).
void SaveStreamToFile(QIODevice &stream, const QString &soubor);
} // namespace tMyHttp
