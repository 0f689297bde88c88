/*
 * Sends POST requests and blocks until the answer has come, so callers get a plain call and return
 * instead of signals. The form calls end in PostSeSoubory, which builds the request with Pozadavek
 * and the body with FormularPostu, posts it and hands the reply to PockejNaOdpoved. The raw call
 * builds its own body but shares Pozadavek and PockejNaOdpoved. The answer is cleared before
 * sending, so after an exception it holds status 0 and not the result of an earlier call. The
 * remaining functions write headers or a stream out for keeping.
 */
#include "shell/HttpUtil.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <memory>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"

using namespace Qt::StringLiterals;

namespace {
// Waits for the answer, copies it out and raises on a failure of the transport.
void PockejNaOdpoved(QNetworkReply *reply, tHttpOdpoved &odpoved, QIODevice *odpovedStream) {
    // The holder frees the reply on return and on the exception below alike. It uses deleteLater,
    // which Qt asks for with replies, since events for the reply may still be pending.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> drzak(reply, [](QNetworkReply *r) { r->deleteLater(); });
    // A reply that has already finished will not emit the signal again, so entering the loop for
    // it would wait forever.
    if (!reply->isFinished()) {
        QEventLoop smycka;
        QObject::connect(reply, &QNetworkReply::finished, &smycka, &QEventLoop::quit);
        // Painting, timers and network events run on during the wait. Keyboard and mouse input is
        // held back, so the user cannot start another action in the middle of this one.
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // What decides is whether a status line arrived, not whether Qt reports an error. A 404 has
    // both a status and an error and is returned as an answer; a refused connection has no status
    // and raises.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors of HTTP itself (codes from 201 on in Qt's list) still carry an answer.
    if (!status.isValid() && reply->error() != QNetworkReply::NoError)
        throw ExHortana(u"Chyba při komunikaci se serverem (%1)."_s.arg(reply->errorString()));
    odpoved.Status = status.toInt();
    odpoved.StatusText = QString::fromUtf8(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    odpoved.Hlavicky = reply->rawHeaderPairs();
    const QByteArray telo = reply->readAll();
    if (odpovedStream) {
        // QBuffer ignores setData while it is open, hence the close, the emptying and the
        // reopening in the mode it had. A buffer that came closed is opened for reading and
        // writing.
        if (auto *b = qobject_cast<QBuffer *>(odpovedStream)) {
            const QIODevice::OpenMode rezim = b->isOpen() ? b->openMode() : QIODevice::ReadWrite;
            b->close();
            b->setData(QByteArray());
            b->open(rezim);
        }
        odpovedStream->write(telo);
        // Rewound so that the caller can read the body from its start at once.
        odpovedStream->seek(0);
    }
}

// Fields and values are paired by index and the shorter list ends the pairing: three names with
// two values give two parts. The form is returned without a parent, so the caller must give it an
// owner.
QHttpMultiPart *FormularPostu(const QStringList &nazvyPoli, const QStringList &hodnotyPoli,
                         const QStringList &nazvyPoliSouboru, const QList<QIODevice *> &soubory,
                         const QStringList &jmenaSouboru) {
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // A quote inside a name would end the quoted parameter of the header early, so a"b is sent as
    // a%22b. The string is taken by value, which leaves the caller's list unchanged.
    auto uvozovky = [](QString s) { return s.replace(u'"', u"%22"_s); };
    for (qsizetype i = 0; i < nazvyPoli.size() && i < hodnotyPoli.size(); ++i) {
        QHttpPart p;
        p.setHeader(QNetworkRequest::ContentDispositionHeader, u"form-data; name=\"%1\""_s.arg(uvozovky(nazvyPoli[i])));
        p.setBody(hodnotyPoli[i].toUtf8());
        form->append(p);
    }
    for (qsizetype i = 0; i < nazvyPoliSouboru.size() && i < soubory.size(); ++i) {
        QIODevice *s = soubory[i];
        // Skipping keeps the index running, so the streams after a null one still meet their own
        // field and file names.
        if (!s) continue;
        s->seek(0);
        QHttpPart p;
        p.setHeader(QNetworkRequest::ContentDispositionHeader,
                    u"form-data; name=\"%1\"; filename=\"%2\""_s.arg(uvozovky(nazvyPoliSouboru[i]),
                                                                    uvozovky(jmenaSouboru.value(i))));
        // The whole stream is read now: the caller's stream stays the caller's.
        p.setBody(s->readAll());
        // The stream is left at its start, not at the position it had before the call.
        s->seek(0);
        form->append(p);
    }
    return form;
}

void PostSeSoubory(QNetworkAccessManager *klient, const QUrl &url, tHttpOdpoved &odpoved, QIODevice *odpovedStream,
                   const QStringList &nazvyPoli, const QStringList &hodnotyPoli, const QStringList &nazvyPoliSouboru,
                   const QList<QIODevice *> &soubory, const QStringList &jmenaSouboru, const QString &accept,
                   const QStringList &nazvyHlavicek, const QStringList &hodnotyHlavicek, int casovyLimit) {
    // Cleared before the test for a null client, so such a call returns without an exception and
    // with status 0.
    odpoved.Clear();
    if (!klient) return;
    const QNetworkRequest r = tMyHttp::Pozadavek(url, accept, nazvyHlavicek, hodnotyHlavicek, casovyLimit);
    QHttpMultiPart *form = FormularPostu(nazvyPoli, hodnotyPoli, nazvyPoliSouboru, soubory, jmenaSouboru);
    QNetworkReply *reply = klient->post(r, form);
    // The form must live until the upload has ended. As a child of the reply it is deleted
    // together with it, when the holder in PockejNaOdpoved lets the reply go.
    form->setParent(reply);
    PockejNaOdpoved(reply, odpoved, odpovedStream);
}
} // namespace

QNetworkRequest tMyHttp::Pozadavek(const QUrl &url, const QString &accept, const QStringList &nazvyHlavicek,
                                   const QStringList &hodnotyHlavicek, int casovyLimit) {
    QNetworkRequest r(url);
    if (!accept.isEmpty()) r.setRawHeader("Accept", accept.toUtf8());
    r.setRawHeader("Accept-Charset", "utf-8");
    // Custom headers come last on purpose: setRawHeader replaces a header already set, so a custom
    // "Accept" wins over `accept`.
    for (qsizetype i = 0; i < nazvyHlavicek.size() && i < hodnotyHlavicek.size(); ++i)
        r.setRawHeader(nazvyHlavicek[i].toUtf8(), hodnotyHlavicek[i].toUtf8());
    // Redirects are followed from http to https or within the same scheme, but not from https down
    // to http.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Cookies live in the jar of the client that sends the request. Calls sharing one client
    // therefore share a session, while the overloads with a client of their own start with no
    // cookies.
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Automatic);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Automatic);
    // No data for this long, while connecting or waiting for the answer, ends the request.
    r.setTransferTimeout(casovyLimit);
#if QT_CONFIG(ssl)
    // A copy of the defaults is changed and set on this request alone; the application-wide
    // configuration keeps its protocol setting.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    r.setSslConfiguration(ssl);
#endif
    return r;
}

void tMyHttp::OdesliHttpPostSeSoubory(QNetworkAccessManager *klient, const QUrl &url, tHttpOdpoved &odpoved,
                                      QIODevice *odpovedStream, const QStringList &nazvyPoli,
                                      const QStringList &hodnotyPoli, const QStringList &nazvyPoliSouboru,
                                      const QList<QIODevice *> &soubory, const QStringList &jmenaSouboru,
                                      const QString &accept) {
    PostSeSoubory(klient, url, odpoved, odpovedStream, nazvyPoli, hodnotyPoli, nazvyPoliSouboru, soubory, jmenaSouboru,
                  accept, {}, {}, 30000);
}

void tMyHttp::OdesliHttpPostSeSoubory(const QUrl &url, tHttpOdpoved &odpoved, QIODevice *odpovedStream,
                                      const QStringList &nazvyPoli, const QStringList &hodnotyPoli,
                                      const QStringList &nazvyPoliSouboru, const QList<QIODevice *> &soubory,
                                      const QStringList &jmenaSouboru, const QString &accept) {
    // The client may be local because the call below returns after the answer has been copied out;
    // nothing of the reply is needed once the client is gone.
    QNetworkAccessManager klient;
    OdesliHttpPostSeSoubory(&klient, url, odpoved, odpovedStream, nazvyPoli, hodnotyPoli, nazvyPoliSouboru, soubory,
                            jmenaSouboru, accept);
}

void tMyHttp::OdesliHttpPostSeSouboryAHlavickami(QNetworkAccessManager *klient, const QUrl &url, tHttpOdpoved &odpoved,
                                                 QIODevice *odpovedStream, const QStringList &nazvyPoli,
                                                 const QStringList &hodnotyPoli, const QStringList &nazvyPoliSouboru,
                                                 const QList<QIODevice *> &soubory, const QStringList &jmenaSouboru,
                                                 const QString &accept, const QStringList &nazvyHlavicek,
                                                 const QStringList &hodnotyHlavicek) {
    PostSeSoubory(klient, url, odpoved, odpovedStream, nazvyPoli, hodnotyPoli, nazvyPoliSouboru, soubory, jmenaSouboru,
                  accept, nazvyHlavicek, hodnotyHlavicek, 60000);
}

void tMyHttp::OdesliHttpPost(const QUrl &url, tHttpOdpoved &odpoved, QIODevice *odpovedStream,
                             const QStringList &nazvyPoli, const QStringList &hodnotyPoli, const QString &accept) {
    // With no file lists the file loop does not run, but the body is still multipart/form-data,
    // not a URL-encoded form.
    OdesliHttpPostSeSoubory(url, odpoved, odpovedStream, nazvyPoli, hodnotyPoli, {}, {}, {}, accept);
}

void tMyHttp::OdesliHttpRawData(const QUrl &url, tHttpOdpoved &odpoved, const QString &contentType,
                                QIODevice *odpovedStream, QIODevice *data, const QString &heslo, const QString &uzivatel,
                                const QString &accept) {
    odpoved.Clear();
    QNetworkAccessManager klient;
    QNetworkRequest r = Pozadavek(url, accept, {}, {}, 60000);
    if (!contentType.isEmpty()) r.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // Qt unpacks gzip and deflate itself; brotli is asked for only where Qt can unpack it.
    if (!uzivatel.isEmpty())
        r.setRawHeader("Authorization", "Basic " + (uzivatel + u':' + heslo).toUtf8().toBase64());
    // Stays empty when there is no stream, and the request is then posted with an empty body.
    // Reading the stream whole leaves it with the caller, rewound to its start.
    QByteArray telo;
    if (data) {
        data->seek(0);
        telo = data->readAll();
        data->seek(0);
    }
    PockejNaOdpoved(klient.post(r, telo), odpoved, odpovedStream);
}

// Headers keep the order in which Qt lists them. An answer that was cleared and not filled gives
// "HTTP status: 0 ()" and no header lines.
QByteArray tMyHttp::PrijateHlavicky(const tHttpOdpoved &odpoved) {
    QByteArray b = "HTTP status: " + QByteArray::number(odpoved.Status) + " (" + odpoved.StatusText.toUtf8() + ")\r\n\r\n";
    for (const auto &[nazev, hodnota] : odpoved.Hlavicky) b += nazev + " = " + hodnota + "\r\n";
    return b;
}

void tMyHttp::VypisPrijateHlavickyDoSouboru(const tHttpOdpoved &odpoved, const QString &soubor) {
    const QByteArray b = PrijateHlavicky(odpoved);
    UNI::NahradSouborBezpecne(soubor, [&b](TStream &s) { s.WriteBuffer(b.constData(), b.size()); }, false);
}

void tMyHttp::VypisHlavicky(const QNetworkRequest &pozadavek, QIODevice &cil) {
    for (const QByteArray &nazev : pozadavek.rawHeaderList()) cil.write(nazev + ": " + pozadavek.rawHeader(nazev) + "\r\n");
}

void tMyHttp::SaveStreamToFile(QIODevice &stream, const QString &soubor) {
    // The copy has to rewind the stream, which a sequential device such as a socket cannot do, so
    // it is refused before the target file is touched.
    if (!stream.isOpen() || stream.isSequential())
        throw ExHortana(u"Data pro soubor %1 nelze přečíst."_s.arg(soubor));
    const qint64 pozice = stream.pos();
    // Its destructor puts the position back on each way out, including an exception thrown from
    // the writer below.
    struct tVratPozici {
        QIODevice &s;
        qint64 p;
        ~tVratPozici() { s.seek(p); }
    } vrat{stream, pozice};
    stream.seek(0);
    UNI::NahradSouborBezpecne(
        soubor,
        [&stream, &soubor](TStream &s) {
            // In pieces, so that a large stream is never held twice in memory.
            char blok[32768];
            for (;;) {
                // A negative count is a read error and zero is the end. With a buffer of 70000
                // bytes the reads give 32768, 32768, 4464 and then 0. The exception leaves through
                // the safe replace, so a half-read stream is not taken for a complete one.
                const qint64 n = stream.read(blok, sizeof blok);
                if (n < 0) throw ExHortana(u"Data pro soubor %1 nelze přečíst."_s.arg(soubor));
                if (n == 0) break;
                s.WriteBuffer(blok, int(n));
            }
        },
        false);
}
