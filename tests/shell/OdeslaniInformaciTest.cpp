// The diagnostics upload against a server the test runs on 127.0.0.1: the request, the
// server's answers, a refused connection, and the dialog's schedule.
#include "shell/ui/OdeslaniInformaciForm.h"

#include <QBuffer>
#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "common/ZaPripadu.h"
#include "core/Chyby.h"
#include "core/Slozky.h"
#include "shell/HttpUtil.h"
#include "shell/ui/HlavniOkno.h"

using namespace Qt::StringLiterals;

namespace {

// Answers every request with the given body and keeps the last request whole.
class tMistniServer : public QObject {
public:
    // Port 0 lets the system choose a free port, so tests do not collide; Adresa reads back the
    // one chosen. One signal may stand for several waiting connections, hence the loop. Each
    // socket deletes itself once disconnected.
    explicit tMistniServer(QByteArray odpoved) : fOdpoved(std::move(odpoved)) {
        fServer.listen(QHostAddress::LocalHost, 0);
        connect(&fServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = fServer.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Cti(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Adresa() const { return u"http://127.0.0.1:%1"_s.arg(fServer.serverPort()); }
    QByteArray Pozadavek;
    // Keeps the line end of the last header, so a search for a header enclosed in "\r\n" on both
    // sides finds the last one too. The request line is included at the start.
    QByteArray Hlavicky() const { return Pozadavek.left(Pozadavek.indexOf("\r\n\r\n") + 2); }
    QByteArray Telo() const { return Pozadavek.mid(Pozadavek.indexOf("\r\n\r\n") + 4); }

private:
    // A request may arrive in pieces, so the bytes are gathered per socket until the header block
    // and then the announced length of body are there. Answering earlier would leave Pozadavek cut
    // short.
    void Cti(QTcpSocket *s) {
        QByteArray &b = fPrijato[s];
        b += s->readAll();
        const qsizetype konec = b.indexOf("\r\n\r\n");
        if (konec < 0) return;
        // Header names may come in any letter case, so the search runs on a lower-case copy; the
        // request that is kept stays as it was sent.
        const QByteArray hlavicky = b.left(konec).toLower();
        const qsizetype i = hlavicky.indexOf("content-length:");
        // 15 is the length of "content-length:". With the name at 100 and the line's end at 118,
        // the three characters from 115 are read. Without the header the body counts as empty.
        const qsizetype delka = i < 0 ? 0 : hlavicky.mid(i + 15, hlavicky.indexOf('\r', i) - i - 15).trimmed().toLongLong();
        if (b.size() < konec + 4 + delka) return;
        // The copy must come before the removal: b refers into the hash and is not valid after it.
        Pozadavek = b;
        fPrijato.remove(s);
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(fOdpoved.size()) +
                 "\r\nConnection: close\r\n\r\n" + fOdpoved);
        // Qt sends what is still waiting to be written before it closes the socket, so the answer
        // is not cut off.
        s->disconnectFromHost();
    }
    QTcpServer fServer;
    QByteArray fOdpoved;
    // The bytes of requests not yet complete, by socket; an entry goes when its request is
    // answered.
    QHash<QTcpSocket *, QByteArray> fPrijato;
};

// A port nothing listens on.
QString ZavrenaAdresa() {
    // The system picks a port that is free at this moment and the server gives it up again, so a
    // connection to it is refused at once and no timeout has to run out.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return u"http://127.0.0.1:%1"_s.arg(port);
}

// One object filled on the first call and shared by the tests, so the document a test expects
// comes from the same values as the one sent.
tInformaceOPocitaci &InfoProOdeslani() {
    static tInformaceOPocitaci i;
    static bool hotovo = false;
    if (!hotovo) {
        i.NastavArchitekturu(u"x86_64"_s);
        i.fCpuJmeno = u"Zkušební procesor"_s;
        i.fMonitory = {{true, 96, 1920, 1080}};
        i.NastavProdukt(u"6.27"_s);
        hotovo = true;
    }
    return i;
}

} // namespace

TEST(OdeslaniInformaci, RequestCarriesTokenAndDocument) {
    tMistniServer server("1");
    const QUrl adresa = TOdeslaniInformaciOPocitaciForm::AdresaOdeslani(server.Adresa());
    // The call returns once the answer is in, so the server's copy of the request is complete for
    // the checks that follow.
    ASSERT_TRUE(TOdeslaniInformaciOPocitaciForm::OdesliInformace(adresa, InfoProOdeslani()));
    const QByteArray h = server.Hlavicky();
    EXPECT_TRUE(h.startsWith("POST /zakaznik/diagnostika.php HTTP/1.1\r\n")) << h.constData();
    EXPECT_TRUE(h.contains("\r\nAccept-Charset: utf-8\r\n")) << h.constData();
    // The colon matters: without it the search would match the Accept-Charset header expected
    // above.
    EXPECT_FALSE(h.contains("\r\nAccept:")) << h.constData();
    EXPECT_TRUE(h.contains("\r\nContent-Type: multipart/form-data; boundary=")) << h.constData();
    const QByteArray telo = server.Telo();
    // The empty line directly after Content-Disposition is part of the check: a part with a header
    // of its own for the content type would not match.
    const qsizetype token = telo.indexOf("Content-Disposition: form-data; name=\"HtwAuthorization\"\r\n\r\n"
                                         "quvotreczik831hlormepanxtyguwd\r\n");
    const qsizetype soubor = telo.indexOf("Content-Disposition: form-data; name=\"Soubor\"; filename=\"Data.xml\"\r\n\r\n" +
                                          InfoProOdeslani().DejHodnotyXml() + "\r\n");
    EXPECT_GE(token, 0) << telo.constData();
    // Covers the order as well as the presence: the document must follow the token, and a missing
    // document gives -1, which is never above a token that was found.
    EXPECT_GT(soubor, token) << telo.constData();
}

TEST(OdeslaniInformaci, AnswersOfTheServer) {
    struct tPripad {
        QByteArray odpoved;
        bool hotovo;
    };
    // The first character of the answer decides: "1x" passes like "1", while " 1" fails because
    // blanks are not trimmed. An empty answer counts as a refusal.
    for (const tPripad &p : {tPripad{"1x", true}, tPripad{"1", true}, tPripad{"0", false}, tPripad{"", false},
                             tPripad{" 1", false}}) {
        SCOPED_TRACE(p.odpoved.constData());
        tMistniServer server(p.odpoved);
        EXPECT_EQ(TOdeslaniInformaciOPocitaciForm::OdesliInformace(
                      TOdeslaniInformaciOPocitaciForm::AdresaOdeslani(server.Adresa()), InfoProOdeslani()),
                  p.hotovo);
    }
    // A server that cannot be reached raises an exception, so the caller can tell it from a server
    // that answered and refused.
    EXPECT_THROW(TOdeslaniInformaciOPocitaciForm::OdesliInformace(
                     TOdeslaniInformaciOPocitaciForm::AdresaOdeslani(ZavrenaAdresa()), InfoProOdeslani()),
                 ExHortana);
}

TEST(OdeslaniInformaci, PostHelperFieldsHeadersAndAnswerStream) {
    tMistniServer server("odpoved serveru");
    QByteArray a("AAA"), b("BBB");
    QBuffer sa(&a), sb(&b);
    sa.open(QIODevice::ReadOnly);
    sb.open(QIODevice::ReadOnly);
    sa.seek(2);  // the helper rewinds it
    // Longer than the 15 bytes of the answer, so anything left of the old content would show in
    // the comparison below.
    QByteArray stare("stará data, delší než odpověď");
    QBuffer odpoved(&stare);
    odpoved.open(QIODevice::ReadWrite);
    QNetworkAccessManager klient;
    tHttpOdpoved o;
    // Three names but two values, two file names for three fields, one null stream.
    tMyHttp::OdesliHttpPostSeSouboryAHlavickami(&klient, QUrl(server.Adresa() + u"/cesta"_s), o, &odpoved,
                                                {u"p1"_s, u"p2"_s, u"p3"_s}, {u"v1"_s, u"žluť"_s},
                                                {u"f1"_s, u"f2"_s, u"f3"_s}, {&sa, nullptr, &sb}, {u"a.txt"_s},
                                                u"text/plain"_s, {u"X-Zkouska"_s, u"X-Bez-Hodnoty"_s}, {u"ano"_s});
    EXPECT_EQ(o.Status, 200);
    EXPECT_EQ(odpoved.data(), QByteArray("odpoved serveru"));
    // The answer stream is left at its start, ready to be read, and so is the stream that was
    // sent.
    EXPECT_EQ(odpoved.pos(), 0);
    EXPECT_EQ(sa.pos(), 0);
    const QByteArray h = server.Hlavicky(), t = server.Telo();
    EXPECT_TRUE(h.contains("\r\nAccept: text/plain\r\n"));
    EXPECT_TRUE(h.contains("\r\nX-Zkouska: ano\r\n"));
    EXPECT_FALSE(h.contains("X-Bez-Hodnoty"));
    EXPECT_TRUE(t.contains("name=\"p2\"\r\n\r\n" + u"žluť"_s.toUtf8() + "\r\n"));
    // A field without a value is left out, and so are a header without a value and a file whose
    // stream is null. A file without a name is still sent, with an empty one.
    EXPECT_FALSE(t.contains("name=\"p3\""));
    // All three letters arrive although the stream stood at position 2 before the call.
    EXPECT_TRUE(t.contains("name=\"f1\"; filename=\"a.txt\"\r\n\r\nAAA\r\n"));
    EXPECT_FALSE(t.contains("name=\"f2\""));
    EXPECT_TRUE(t.contains("name=\"f3\"; filename=\"\"\r\n\r\nBBB\r\n"));
    const QByteArray zaznam = tMyHttp::PrijateHlavicky(o);
    EXPECT_TRUE(zaznam.startsWith("HTTP status: 200 (OK)\r\n\r\n")) << zaznam.constData();
    EXPECT_TRUE(zaznam.contains("Content-Length = 15\r\n")) << zaznam.constData();
    // Without a client nothing is sent.
    tMyHttp::OdesliHttpPostSeSoubory(nullptr, QUrl(server.Adresa()), o, nullptr, {}, {}, {}, {}, {}, {});
    // The status was 200 from the first request, so 0 shows that the answer is reset even when
    // nothing is sent.
    EXPECT_EQ(o.Status, 0);
}

TEST(OdeslaniInformaci, RawPostSendsBodyAndCredentials) {
    tMistniServer server("ok");
    QByteArray data("{\"a\":1}");
    QBuffer d(&data);
    d.open(QIODevice::ReadOnly);
    tHttpOdpoved o;
    // The password comes before the user name in the arguments; the header joins them the other
    // way round, as "jan:heslo" in Base64.
    tMyHttp::OdesliHttpRawData(QUrl(server.Adresa()), o, u"application/json"_s, nullptr, &d, u"heslo"_s, u"jan"_s,
                               QString());
    EXPECT_EQ(o.Status, 200);
    EXPECT_EQ(server.Telo(), data);
    const QByteArray h = server.Hlavicky();
    EXPECT_TRUE(h.contains("\r\nContent-Type: application/json\r\n"));
    EXPECT_TRUE(h.contains("\r\nAuthorization: Basic " + QByteArray("jan:heslo").toBase64() + "\r\n"));
    EXPECT_FALSE(h.contains("\r\nAccept:"));
}

TEST(OdeslaniInformaci, RequestSetUpAndItsHeaderRecord) {
    // Builds the request without sending it. The limit is in milliseconds, so 60000 is one minute.
    const QNetworkRequest r = tMyHttp::Pozadavek(QUrl(u"https://h/x"_s), u"text/plain"_s,
                                                 {u"X-Zkouska"_s, u"X-Jmeno"_s, u"X-Bez-Hodnoty"_s},
                                                 {u"ano"_s, u"Žluťoučký"_s}, 60000);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    tMyHttp::VypisHlavicky(r, b);
    // Compared whole, so the order counts too: the two standard headers first, then the caller's
    // in the order given, with values in UTF-8 and the header without a value left out.
    EXPECT_EQ(b.data(), "Accept: text/plain\r\nAccept-Charset: utf-8\r\nX-Zkouska: ano\r\nX-Jmeno: " +
                            u"Žluťoučký"_s.toUtf8() + "\r\n");
    EXPECT_EQ(r.transferTimeout(), 60000);
#if QT_CONFIG(ssl)
    // Old protocols are refused for every request of the helpers.
    EXPECT_EQ(r.sslConfiguration().protocol(), QSsl::TlsV1_2OrLater);
#endif
    // Without an Accept text only the character set is asked for.
    QBuffer bez;
    bez.open(QIODevice::WriteOnly);
    tMyHttp::VypisHlavicky(tMyHttp::Pozadavek(QUrl(u"http://h"_s), QString()), bez);
    EXPECT_EQ(bez.data(), QByteArray("Accept-Charset: utf-8\r\n"));
}

TEST(OdeslaniInformaci, StreamsAndAnswerHeadersWrittenToFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Larger than one buffer of the copy, and not a multiple of it.
    QByteArray data;
    for (int i = 0; i < 70001; ++i) data += char('a' + i % 26);
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    // The whole stream is to be saved, not just the rest from here, and the position put back to 3
    // afterwards.
    stream.seek(3);
    const QString soubor = dir.filePath(u"proud.bin"_s);
    {
        QFile stary(soubor);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        // The old file is longer than the 70001 bytes to come, so it shows whether the file is
        // truncated; otherwise its tail would stay behind the new data.
        stary.write(QByteArray(100000, 'x'));
    }
    tMyHttp::SaveStreamToFile(stream, soubor);
    EXPECT_EQ(stream.pos(), 3);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), data);
    f.close();
    // A folder that is not there: an error, the stream where it was.
    EXPECT_THROW(tMyHttp::SaveStreamToFile(stream, dir.filePath(u"neni/proud.bin"_s)), ExHortana);
    EXPECT_EQ(stream.pos(), 3);
    QBuffer zavreny;
    // A stream that was never opened cannot be read. The error has to come without leaving an
    // empty file behind.
    EXPECT_THROW(tMyHttp::SaveStreamToFile(zavreny, dir.filePath(u"zavreny.bin"_s)), ExHortana);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"zavreny.bin"_s)));

    tHttpOdpoved o;
    // Filled in by hand, without a request: the record needs just the status, its text and the
    // headers, and an error status is written like any other.
    o.Status = 404;
    o.StatusText = u"Nenalezeno – chybí"_s;
    o.Hlavicky = {{"Content-Type", "text/plain"}, {"X-Pocet", "2"}};
    const QString hlavicky = dir.filePath(u"hlavicky.txt"_s);
    tMyHttp::VypisPrijateHlavickyDoSouboru(o, hlavicky);
    QFile h(hlavicky);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    EXPECT_EQ(h.readAll(), "HTTP status: 404 (" + u"Nenalezeno – chybí"_s.toUtf8() +
                               ")\r\n\r\nContent-Type = text/plain\r\nX-Pocet = 2\r\n");
    EXPECT_THROW(tMyHttp::VypisPrijateHlavickyDoSouboru(o, dir.filePath(u"neni/h.txt"_s)), ExHortana);
}

TEST(OdeslaniInformaci, ServerAddressFromTheSettings) {
    struct tPripad {
        QString server;
        QString url;
    };
    // The path is added to the server's address, with no second slash when the address already
    // ends in one and with the port kept. An empty setting, another scheme such as ftp or a word
    // without a scheme gives an empty address.
    for (const tPripad &p : {tPripad{u"https://diag.example.cz"_s, u"https://diag.example.cz/zakaznik/diagnostika.php"_s},
                             tPripad{u"https://h:8443/"_s, u"https://h:8443/zakaznik/diagnostika.php"_s},
                             tPripad{QString(), QString()}, tPripad{u"ftp://h"_s, QString()},
                             tPripad{u"nesmysl"_s, QString()}}) {
        SCOPED_TRACE(p.server.toStdString());
        EXPECT_EQ(TOdeslaniInformaciOPocitaciForm::AdresaOdeslani(p.server).toString(), p.url);
    }
}

// Gives each test its own settings, data folder and date. The server and the date sources are
// static and outlive a test, so TearDown clears them; a test that needs a server has to set it
// itself.
class OdeslaniInformaciDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The settings of this process only.
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, dir.filePath(u"nastaveni"_s));
        puvodniDat = SlozkaDat;
        SlozkaDat = dir.path() + u"/data/"_s;
        QDir().mkpath(SlozkaDat);
        // The schedule is saved as a date, so a fixed today is what allows its bytes to be
        // compared exactly.
        TOdeslaniInformaciOPocitaciForm::NastavDnes([] { return QDate(2026, 12, 13); });
    }
    void TearDown() override {
        SlozkaDat = puvodniDat;
        TOdeslaniInformaciOPocitaciForm::NastavServer(QString());
        TOdeslaniInformaciOPocitaciForm::NastavDnes(nullptr);
        THlavniOkno::NastavDnes({});
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    // Returns the schedule file's raw bytes, or a word no saved date can equal when there is no
    // file, so that missing and empty stay apart.
    QByteArray Soubor() {
        QFile f(TOdeslaniInformaciOPocitaciForm::SouborNastaveni());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("chybí");
    }
    // Opens the dialog without its live drawings (no OpenGL on this platform).
    static void Ukaz(TOdeslaniInformaciOPocitaciForm &f) {
        // The timer is stopped after show and before the event loop gets a chance to run it.
        f.show();
        f.tmGrafikaInicializace->stop();
    }
    QTemporaryDir dir;
    QString puvodniDat;
    tZaznamDialogu dialogy;
};

TEST_F(OdeslaniInformaciDialog, NotSendingWithoutNextYearMeansNever) {
    tMistniServer server("1");
    TOdeslaniInformaciOPocitaciForm::NastavServer(server.Adresa());
    EXPECT_TRUE(TOdeslaniInformaciOPocitaciForm::JeNaRade(QDate(2026, 12, 13)));  // no file yet
    {
        TOdeslaniInformaciOPocitaciForm f(nullptr);
        Ukaz(f);
        EXPECT_TRUE(f.eDotazatPriste->isChecked());
        EXPECT_EQ(f.btnOk->text(), u"&OK, odeslat"_s);
        EXPECT_EQ(f.eProcesor1->toolTip(), f.eProcesor1->text());
        // The button's caption follows the choice between sending and not sending, so it is
        // checked before and after the switch.
        f.eOdeslat0->click();
        EXPECT_EQ(f.btnOk->text(), u"&OK, neodesílat"_s);
        // The box starts checked, so this click clears it: no next question is wanted.
        f.eDotazatPriste->click();
        f.btnOk->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // Three 16-bit numbers, low byte first: 0BB7 is 2999, then 12 and 31. "Never" is thus kept as
    // the last day of 2999, and a day in 2998 is still not due.
    EXPECT_EQ(Soubor(), QByteArray::fromHex("B70B0C001F00"));
    EXPECT_TRUE(server.Pozadavek.isEmpty());
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_FALSE(TOdeslaniInformaciOPocitaciForm::JeNaRade(QDate(2998, 12, 31)));
    // From the menu later the box shows the "never" it was left with.
    TOdeslaniInformaciOPocitaciForm f(nullptr);
    Ukaz(f);
    EXPECT_FALSE(f.eDotazatPriste->isChecked());
}

TEST_F(OdeslaniInformaciDialog, SendingThanksAndPlansAYearAhead) {
    struct tPripad {
        const char *nazev;
        QByteArray odpoved;  // "-": nothing listens
        QStringList hlaseni;
    };
    // The messages differ by outcome: full thanks with the success sentence, thanks alone when the
    // server refuses, and none when it cannot be reached.
    const tPripad pripady[] = {
        {"done", "1", {u"Děkujeme za odeslání diagnostických informací! Odeslání proběhlo úspěšně."_s}},
        {"refused by the server", "0", {u"Děkujeme za odeslání diagnostických informací!"_s}},
        {"no server listening", "-", {}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each round starts without a schedule and without messages, so neither can be left over
        // from the round before.
        QFile::remove(TOdeslaniInformaciOPocitaciForm::SouborNastaveni());
        dialogy.zaznamy.clear();
        tMistniServer server(p.odpoved);
        // A server is started in every round, but the last one is given a closed port instead of
        // its address.
        TOdeslaniInformaciOPocitaciForm::NastavServer(p.odpoved == "-" ? ZavrenaAdresa() : server.Adresa());
        TOdeslaniInformaciOPocitaciForm f(nullptr);
        Ukaz(f);
        f.btnOk->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(dialogy.Texty(), p.hlaseni);
        EXPECT_EQ(dialogy.hodiny, 0);
        // 13 December 2027 either way: a failed upload still advances the schedule.
        EXPECT_EQ(Soubor(), QByteArray::fromHex("EB070C000D00"));
    }
}

TEST_F(OdeslaniInformaciDialog, NoServerNoQuestionAndNothingToSend) {
    // No file exists here either, which would make the question due if a server were set. Without
    // one there is nobody to ask for.
    EXPECT_FALSE(TOdeslaniInformaciOPocitaciForm::JeNaRade(QDate(2026, 12, 13)));
    TOdeslaniInformaciOPocitaciForm f(nullptr);
    Ukaz(f);
    // With nowhere to send to, the sending choice is disabled and the other one preselected, so OK
    // can do no more than save the schedule.
    EXPECT_FALSE(f.eOdeslat1->isEnabled());
    EXPECT_TRUE(f.eOdeslat0->isChecked());
    EXPECT_EQ(f.btnOk->text(), u"&OK, neodesílat"_s);
    // Closing by the window's button changes nothing.
    f.close();
    EXPECT_EQ(Soubor(), QByteArray("chybí"));
}

TEST_F(OdeslaniInformaciDialog, MainWindowMenuOpensTheDialog) {
    THlavniOkno okno;
    QAction *a = okno.Akce(u"aOdeslaniInformaciOPocitaci"_s);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    bool otevren = false;
    // Queued before the action is triggered, because trigger does not return while the modal
    // dialog is open; the call runs in the dialog's event loop.
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&otevren] {
        auto *f = qobject_cast<TOdeslaniInformaciOPocitaciForm *>(QApplication::activeModalWidget());
        if (!f) {
            // Some other modal window is closed so that trigger can return; otevren stays false
            // and the test fails instead of hanging.
            if (QWidget *w = QApplication::activeModalWidget()) w->close();
            return;
        }
        otevren = true;
        f->tmGrafikaInicializace->stop();
        // No server is set, so not sending is already chosen and clearing the box alone leads to
        // the "never" date.
        f->eDotazatPriste->click();
        f->btnOk->click();
    });
    a->trigger();
    EXPECT_TRUE(otevren);
    EXPECT_EQ(Soubor(), QByteArray::fromHex("B70B0C001F00"));
}

TEST_F(OdeslaniInformaciDialog, StartUpAsksOnlyWhenDue) {
    TOdeslaniInformaciOPocitaciForm::NastavServer(u"https://diag.example.invalid"_s);
    // The main window has a date source of its own beside the dialog's. Both give the same day
    // here, so the check for being due and the date saved agree.
    THlavniOkno::NastavDnes([] { return QDate(2026, 12, 13); });
    // Two starts one after the other over the same data folder: the first finds no schedule and
    // asks, the second finds the one the first saved.
    for (bool cekano : {true, false}) {
        SCOPED_TRACE(cekano);
        int otazek = 0;
        QTimer hlidka;
        hlidka.setInterval(10);
        QObject::connect(&hlidka, &QTimer::timeout, [&otazek] {
            QWidget *w = QApplication::activeModalWidget();
            auto *f = qobject_cast<TOdeslaniInformaciOPocitaciForm *>(w);
            if (!f) return;
            ++otazek;
            f->tmGrafikaInicializace->stop();
            // Declines the upload but leaves the box for the next question checked, so the date
            // moves on by a year and not to "never".
            f->eOdeslat0->click();
            f->btnOk->click();
        });
        hlidka.start();
        // A new main window in each round stands for a new start of the program.
        THlavniOkno w;
        w.PoPrvnimZobrazeni();
        hlidka.stop();
        EXPECT_EQ(otazek, cekano ? 1 : 0);
        // Asked once: the next question is a year ahead, so the second start does not ask.
        EXPECT_EQ(Soubor(), QByteArray::fromHex("EB070C000D00"));
    }
}

TEST_F(OdeslaniInformaciDialog, MonthThirteenIsDueNow) {
    TOdeslaniInformaciOPocitaciForm::NastavServer(u"https://diag.example.cz"_s);
    QFile f(TOdeslaniInformaciOPocitaciForm::SouborNastaveni());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The year is 2027, which alone would not be due on 13 December 2026. It is the month 13 that
    // makes the date invalid, and an invalid date means asking now.
    f.write(QByteArray::fromHex("EB070D000100"));
    // Closed before the check so that the bytes are on disk when the schedule is read.
    f.close();
    EXPECT_TRUE(TOdeslaniInformaciOPocitaciForm::JeNaRade(QDate(2026, 12, 13)));
}

// The texts come from static functions fed with made-up values, so no dialog is opened and the
// machine running the test has no influence.
TEST(OdeslaniInformaciTexty, FactLines) {
    tInformaceOPocitaci i;
    i.NastavArchitekturu(u"x86_64"_s);
    i.fCpuPocet = 8;
    i.fCpuUroven = 6;
    i.fCpuRevize = 40458;
    i.fCpuJmeno = u"Core"_s;
    i.fCpuIdentifikator = u"Family 6"_s;
    i.fPametFyzickaCelkem = uint64_t(16) << 30;
    // 3 shifted by 29 bits is one and a half times 2^30, which gives "1,5 GiB": one decimal place
    // with a comma.
    i.fPametVirtualniCelkem = (uint64_t(3) << 29);
    // The second number is the monitor's dots per inch, and 96 stands for 100 %; 144 / 96 gives
    // the 150 % of the second monitor. The flag marks the primary one.
    i.fMonitory = {{true, 96, 1920, 1080}, {false, 144, 2560, 1440}};
    i.fWindowsJmeno = u"Debian"_s;
    i.fWindowsMajorVersion = 6;
    i.fWindowsMinorVersion = 1;
    i.fWindowsIs64bit = true;
    i.fWindowsBuildNumber = 55;
    i.fWindowsPlatform = 1;
    // The architecture name given as x86_64 is shown as x64 with the number 9. The count precedes
    // it, and level, revision and name follow.
    EXPECT_EQ(TOdeslaniInformaciOPocitaciForm::TextProcesor1(i), u"8 x x64 (architektura 9),   6:40458 (Core)"_s);
    EXPECT_EQ(TOdeslaniInformaciOPocitaciForm::TextProcesor2(i), u"64bit, Family 6"_s);
    EXPECT_EQ(TOdeslaniInformaciOPocitaciForm::TextPamet(i), u"16,0 GiB fyzická, 1,5 GiB virtuální"_s);
    EXPECT_EQ(TOdeslaniInformaciOPocitaciForm::TextMonitor(i), u"1920 x 1080 @ 100 % primární, 2560 x 1440 @ 150 %"_s);
    EXPECT_EQ(TOdeslaniInformaciOPocitaciForm::TextSystem(i), u"Debian, v. 6.1 64bit, build 55, platforma 1"_s);
}
