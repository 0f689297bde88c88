#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the download tests and the benchmark: it answers
// every GET through a handler, can hold answers back for a while, keeps connections alive and
// records what it saw (request lines, how many requests were held at once).
#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <vector>

struct tMistniOdpoved {
    int Status = 200;
    QByteArray Telo;
    int ZdrzeniMs = 0;  // the answer is held back this long
};

class tMistniServer : public QTcpServer {
public:
    using tObsluha = std::function<tMistniOdpoved(const QByteArray &cesta)>;

    explicit tMistniServer(tObsluha obsluha, quint16 port = 0) : fObsluha(std::move(obsluha)) {
        fPoslouchaNaPortu = listen(QHostAddress::LocalHost, port);
    }
    ~tMistniServer() override {
        // The sockets go before the buffers their signals would touch.
        for (QTcpSocket *s : findChildren<QTcpSocket *>()) {
            QObject::disconnect(s, nullptr, nullptr, nullptr);
            delete s;
        }
    }
    bool Posloucha() const { return fPoslouchaNaPortu; }
    // "http://127.0.0.1:<port>"
    QString Adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

    QList<QByteArray> Radky;  // the request lines in the order they came
    int Drzeno = 0, MaxDrzeno = 0;
    // Above 0: answers to be held back wait until this many are held at once, then all go
    // (and the ones after them after their own delay): held together however slowly the
    // machine lets the requests come.
    int DrzetDoPoctu = 0;

protected:
    void incomingConnection(qintptr d) override {
        auto *s = new QTcpSocket(this);
        s->setSocketDescriptor(d);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Cti(s); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
            fBuffery.remove(s);
            s->deleteLater();
        });
    }

private:
    void Cti(QTcpSocket *s) {
        QByteArray &b = fBuffery[s];
        b += s->readAll();
        for (;;) {
            const qsizetype konec = b.indexOf("\r\n\r\n");
            if (konec < 0) return;
            const QByteArray hlava = b.left(konec);
            b.remove(0, konec + 4);
            const QByteArray radek = hlava.left(hlava.indexOf("\r\n") < 0 ? hlava.size() : hlava.indexOf("\r\n"));
            Radky << radek;
            const QList<QByteArray> casti = radek.split(' ');
            const tMistniOdpoved o = fObsluha(casti.size() > 1 ? casti[1] : QByteArray());
            ++Drzeno;
            MaxDrzeno = std::max(MaxDrzeno, Drzeno);
            QPointer<QTcpSocket> ps(s);
            auto odpovez = [this, ps, o] {
                --Drzeno;
                if (!ps) return;
                QByteArray a = "HTTP/1.1 " + QByteArray::number(o.Status) + (o.Status == 200 ? " OK" : " Chyba") +
                               "\r\nContent-Length: " + QByteArray::number(o.Telo.size()) +
                               "\r\nContent-Type: application/octet-stream\r\n\r\n" + o.Telo;
                ps->write(a);
            };
            if (o.ZdrzeniMs > 0 && DrzetDoPoctu > 0) {
                fDrzene.push_back(odpovez);
                if (Drzeno >= DrzetDoPoctu) {
                    DrzetDoPoctu = 0;
                    const std::vector<std::function<void()>> uvolnit = std::move(fDrzene);
                    fDrzene.clear();
                    for (const auto &f : uvolnit) f();
                }
            } else if (o.ZdrzeniMs > 0) {
                QTimer::singleShot(o.ZdrzeniMs, this, odpovez);
            } else {
                odpovez();
            }
        }
    }

    tObsluha fObsluha;
    bool fPoslouchaNaPortu = false;
    QHash<QTcpSocket *, QByteArray> fBuffery;
    std::vector<std::function<void()>> fDrzene;
};
