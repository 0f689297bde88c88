// Secure downloads: the cache speaks TLS 1.2 and later only. A local TLS server with a
// certificate of its own (made for 127.0.0.1, trusted for the test) is offered at 1.2 and at
// 1.1; the older one must be refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "exchange/webcache/HttpCache.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

// TLS 1.1 is deprecated in Qt: that is what the server is limited to here.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Debian's TLS library refuses 1.0 and 1.1 at its default security level, which would make
// the refusal below prove nothing about the cache. This test program lowers the level for its
// own process before the library starts, so the server can offer 1.1 and only the cache's own
// protocol setting stands in the way.
const bool kNizsiUrovenTls = [] {
    static QTemporaryDir slozka;
    if (!slozka.isValid() || qEnvironmentVariableIsSet("OPENSSL_CONF")) return false;
    const QString cesta = slozka.path() + u"/openssl.cnf"_s;
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write("openssl_conf = hortana_conf\n[hortana_conf]\nssl_conf = hortana_ssl\n[hortana_ssl]\n"
            "system_default = hortana_tls\n[hortana_tls]\nMinProtocol = TLSv1\nCipherString = DEFAULT@SECLEVEL=0\n");
    f.close();
    return qputenv("OPENSSL_CONF", QFile::encodeName(cesta));
}();

const char kCertifikat[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIDHDCCAgSgAwIBAgIUTwxwE3zUCcZhthjWv0Psmwf3k58wDQYJKoZIhvcNAQEL\n"
    "BQAwFDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMzIzMDEzOFoYDzIxMjYx\n"
    "MTE5MjMwMTM4WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwggEiMA0GCSqGSIb3DQEB\n"
    "AQUAA4IBDwAwggEKAoIBAQDiRz1nHjaJC7VrMSuhV6+/Aq99j1aacfe3a1fbSWAn\n"
    "YTbxBhB76rC+GbSoinDJaCWvHXR3QAw4hfCQ19rCU/qU0GIntOnyxU5BQfRx39Iy\n"
    "xiJ8EeJjkQ7p63n7j78HcyLbtWD9RaKpkOIdH92xSKwTUylPZJ/rcDon7Iu0E7+e\n"
    "CtFcpjGgXl+z982uB2ty+0nWW462clgPZKyNs/uUd90tRRCtDYn+rg7iQAR8EomX\n"
    "lOpOsIhqK42VutKLjJgrXVPRtshrLQjTMnuCY6R8Bn0RyTTJpFeF1L04LSxR/u2m\n"
    "IGUY7xjIpL7AjEQk/w4f57Be48G7dtf8nGJJklsxyaCPAgMBAAGjZDBiMB0GA1Ud\n"
    "DgQWBBS4J/DoPl+NnUDicla7tFto/HIbmDAfBgNVHSMEGDAWgBS4J/DoPl+NnUDi\n"
    "cla7tFto/HIbmDAPBgNVHRMBAf8EBTADAQH/MA8GA1UdEQQIMAaHBH8AAAEwDQYJ\n"
    "KoZIhvcNAQELBQADggEBAHIjFFHKbIsVv0UX5OJdWc6M1s4SCsKsP027c5S86nSM\n"
    "uWhlEdTLzE8Q8wzZTw0RV9mrsy5wV4XBYgtq8gEyprzFCdTh+XD5QHNPj2IzRMM7\n"
    "fechWmcIoaMb8Tj5NsulG+JNJs8FfQdjqJwBEZ7rpy22a8pevm9Vjyq/ts4l2BtP\n"
    "tQ8ayRG9AMD+JL+jPQ2kU0Kjx3NfXLPHsLxk7J/LC66a6lQO3VeYo/KaQyT5fS0Z\n"
    "nkeA00i91nqR01IhIJpiMmG62uy4e05Sd/x502le6mFGWERECNHRnD+uFuu0DsPQ\n"
    "qKyV3+6su6Ab7jNTKnBwque935z5pfzJ7IzcD7AdJUY=\n"
    "-----END CERTIFICATE-----\n";

const char kKlic[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQDiRz1nHjaJC7Vr\n"
    "MSuhV6+/Aq99j1aacfe3a1fbSWAnYTbxBhB76rC+GbSoinDJaCWvHXR3QAw4hfCQ\n"
    "19rCU/qU0GIntOnyxU5BQfRx39IyxiJ8EeJjkQ7p63n7j78HcyLbtWD9RaKpkOId\n"
    "H92xSKwTUylPZJ/rcDon7Iu0E7+eCtFcpjGgXl+z982uB2ty+0nWW462clgPZKyN\n"
    "s/uUd90tRRCtDYn+rg7iQAR8EomXlOpOsIhqK42VutKLjJgrXVPRtshrLQjTMnuC\n"
    "Y6R8Bn0RyTTJpFeF1L04LSxR/u2mIGUY7xjIpL7AjEQk/w4f57Be48G7dtf8nGJJ\n"
    "klsxyaCPAgMBAAECggEAN+oXs7wFCN9yUI8hc2iKHp6ow9OgOGDyMApf9umOT5zX\n"
    "qT5w41YOn6MVf9JZ5YMNUNTr+y3B91OtqvUT8xIyaQSHRL2RU/LKkBiesWb396D7\n"
    "U4JN2YG2WDpedbnDIDGkyvrqgRtsgw8wuLavnwfQsaPKoPpCBDlCvavXp8N7ha86\n"
    "pyKvvrWiKyLoG2ygJzoGj28HszLbRjQeXeAXDaOu+BY5CdcJH/YC5HWdFDAl7sWu\n"
    "cu1DNNH2WkReV9P8BDN30snfhh8IzNb8gsyb7fOHfy0+rfugZu0IJBrDpoV0W34H\n"
    "jWOSWYmxAkfvJpY3Fw6fRxs5dcuo3gKn8bOD7SMZpQKBgQD3iI8pDCXJK1yjuw1/\n"
    "T5TvMXtKXAHcXexXqNN3yHMIjs2HY0WF5afZ1NooCkWoYDhMtj4zl9U1F1ni+kxr\n"
    "WY2W4N+dW1g+Da/wveYKPnKlvclgahdNmI7j4So4Al8sUoKySmK7vdks85ui0TWN\n"
    "AcUjBNpoxQtRMcP2UC/t5K6J9QKBgQDqBJE205KntF5xLpFwdcmVTrza93s/rYcW\n"
    "TZKvougnRh8vLruhkUvHo4xseQ1x6Bl35GBO7ItEgEOiXeDA54oiwUeOlotv4uhx\n"
    "FUxjm5JRBYBvvq+AbfEYHlmPuqpG94d83SccSJxwDyTiUiUt2oF1BRPHleM4jH2z\n"
    "idpZ4PzZ8wKBgFmYIwEfdXnH6SMWLD99ZZHiHhb/EGlb0ZS09b2wXvqk/X1YkCxz\n"
    "wHpW0ZOWjDnygc46VG9GMJSj3BQMtqZQZrBKuoVxL5JeT+VaRq5Ehii5de8g10ht\n"
    "xKJ0uFxHd31KbCXuSKhdggMENbwL708XaexP8GHlmEAOPDimM4Lut8IVAoGBANPB\n"
    "Cj2YOO4zkfnMb6JZkuzd8JoaspWuSbxuuTrgqD1RgEpLeVD7jpy5awmEiBv4L4OD\n"
    "TXpdJK/5eDnlxMgJO7+zMTLfGpFFu5sH8LV5Qm66EbwLyfbmhPCUFequuAG7Xggo\n"
    "fYlkUto7ed6pAid5vwbKb1l8Ub0Ls3rQVJpbsbDtAoGAJo9/BpWiXKxRLbAjOF8E\n"
    "UQCemdFXY54kHv1Fg3dBsRf0Vnyi7ChVZhCusHHTmlFWFVvDFiCUsGt9Hthu2GKH\n"
    "VC61/ohImqWNee6PUxLItrNP2hMB+xAspgMbzVm9Zr0R8kv4yT/xNz/JcGw779Jn\n"
    "VVqxdDSD4TBcZ29hdngBo/8=\n"
    "-----END PRIVATE KEY-----\n";

// Answers every GET with "tajne" over TLS of the one protocol it is given.
class tTlsServer : public QTcpServer {
public:
    explicit tTlsServer(QSsl::SslProtocol protokol) : fProtokol(protokol) { listen(QHostAddress::LocalHost); }
    int Odpovedi = 0;

protected:
    void incomingConnection(qintptr d) override {
        auto *s = new QSslSocket(this);
        if (!s->setSocketDescriptor(d)) return;
        s->setLocalCertificate(QSslCertificate(QByteArray(kCertifikat)));
        s->setPrivateKey(QSslKey(QByteArray(kKlic), QSsl::Rsa));
        s->setProtocol(fProtokol);
        QObject::connect(s, &QSslSocket::readyRead, s, [this, s] {
            if (!s->readAll().contains("\r\n\r\n")) return;
            ++Odpovedi;
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\ntajne");
        });
        QObject::connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        s->startServerEncryption();
    }

private:
    QSsl::SslProtocol fProtokol;
};

// Whether this system's TLS library still speaks 1.1 at all: a client limited to it tries.
bool Umi11(quint16 port) {
    QSslSocket k;
    QSslConfiguration c = k.sslConfiguration();
    c.setProtocol(QSsl::TlsV1_1);
    c.setPeerVerifyMode(QSslSocket::VerifyNone);
    k.setSslConfiguration(c);
    k.connectToHostEncrypted(u"127.0.0.1"_s, port);
    return Cekani::Dockej([&] { return k.isEncrypted() || k.state() == QAbstractSocket::UnconnectedState; }) &&
           k.isEncrypted();
}

TEST(HttpCacheTls, OnlyTls12AndLaterIsAccepted) {
    if (!QSslSocket::supportsSsl() || !QSslSocket::isProtocolSupported(QSsl::TlsV1_1))
        GTEST_SKIP() << "no TLS 1.1 in this TLS library";
    // The test's certificate is trusted for the whole process while it runs.
    const QSslConfiguration vychozi = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = vychozi;
    c.addCaCertificate(QSslCertificate(QByteArray(kCertifikat)));
    QSslConfiguration::setDefaultConfiguration(c);
    struct tVrat {
        QSslConfiguration k;
        ~tVrat() { QSslConfiguration::setDefaultConfiguration(k); }
    } vrat{vychozi};

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    tConfig config;
    tHttpCache cache(dir.path(), [&config]() -> const tConfig & { return config; });
    struct {
        QSsl::SslProtocol protokol;
        bool prijato;
    } pripady[] = {{QSsl::TlsV1_2, true}, {QSsl::TlsV1_1, false}};
    for (const auto &p : pripady) {
        tTlsServer server(p.protokol);
        ASSERT_TRUE(server.isListening());
        if (p.protokol == QSsl::TlsV1_1 && !Umi11(server.serverPort()))
            GTEST_SKIP() << "this system's TLS library does not offer 1.1";
        const QString adresa = u"https://127.0.0.1:%1/"_s.arg(server.serverPort());
        TMemoryStream m;
        EXPECT_EQ(cache.StahniSoubor(adresa, u"x"_s, 1, 1, HttpcAutomaticky, &m), p.prijato) << int(p.protokol);
        EXPECT_EQ(m.Data(), p.prijato ? QByteArray("tajne") : QByteArray()) << int(p.protokol);
        EXPECT_EQ(QFileInfo::exists(cache.CestaNaPolozkuCache(adresa, u"x"_s)), p.prijato);
    }
}

} // namespace
