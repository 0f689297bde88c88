// The HTTP cache's costs against their baselines in the same run:
// 1. 2,000 answers of 32 KB from local servers on four ports fetched through the cache's
//    queues (8 at a time per server) against plain QNetworkAccessManager GETs with the same
//    parallelism (8 clients per server, each with one request at a time); goal within 1.3x.
// 2. The same 2,000 served from the cache by the synchronous fetch against plain reads of the
//    entry files; goal within 2x.
// Medians of a few runs; the servers run in this process on 127.0.0.1.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "exchange/webcache/HttpCache.h"
#include "tests/exchange/webcache/MistniServer.h"

namespace {
constexpr int kServeru = 4;
constexpr int kOdpovedi = 2000;
constexpr int kNaServer = kOdpovedi / kServeru;
constexpr int kParalelne = tHttpCacheFrontaServery::kVychoziPocetVlaken;
const QByteArray kTelo(32 * 1024, 'm');

struct tServery {
    std::vector<std::unique_ptr<tMistniServer>> s;
    tServery() {
        for (int i = 0; i < kServeru; ++i)
            s.push_back(std::make_unique<tMistniServer>([](const QByteArray &) { return tMistniOdpoved{200, kTelo, 0}; }));
    }
    QString Server(int i) const { return s[size_t(i)]->Adresa() + QStringLiteral("/dlazdice?c="); }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Through the queues into a fresh cache folder; ms.
double PresFronty(const tServery &servery, int beh) {
    QTemporaryDir dir;
    tConfig config;
    tHttpCache cache(dir.path(), [&config]() -> const tConfig & { return config; });
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kNaServer; ++i)
        for (int s = 0; s < kServeru; ++s)
            cache.ZajistiStazeniDoCache(servery.Server(s), QString::number(beh * kOdpovedi + i), 30, 30, HttpcAutomaticky);
    while (cache.Fronty().MaNezpracovanePozadavky()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return double(t.nsecsElapsed()) / 1e6;
}

// Plain GETs, 8 clients per server each keeping one request in flight; the bytes kept in memory.
double PrimoQnam(const tServery &servery, int beh) {
    std::vector<std::unique_ptr<QNetworkAccessManager>> klienti;
    std::vector<QByteArray> data;
    data.reserve(kOdpovedi);
    int hotovo = 0;
    QElapsedTimer t;
    t.start();
    for (int s = 0; s < kServeru; ++s) {
        auto dalsi = std::make_shared<int>(0);
        for (int k = 0; k < kParalelne; ++k) {
            klienti.push_back(std::make_unique<QNetworkAccessManager>());
            QNetworkAccessManager *q = klienti.back().get();
            auto spust = std::make_shared<std::function<void()>>();
            *spust = [&, q, s, dalsi, spust] {
                if (*dalsi >= kNaServer) return;
                const int i = (*dalsi)++;
                QNetworkReply *r = q->get(QNetworkRequest(QUrl(servery.Server(s) + QString::number(beh * kOdpovedi + i))));
                QObject::connect(r, &QNetworkReply::finished, r, [&, r, spust] {
                    data.push_back(r->readAll());
                    ++hotovo;
                    r->deleteLater();
                    (*spust)();
                });
            };
            (*spust)();
        }
    }
    while (hotovo < kOdpovedi) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return double(t.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    tServery servery;
    constexpr int kBehu = 5;
    std::vector<double> fronty, primo;
    for (int b = 0; b < kBehu; ++b) {
        fronty.push_back(PresFronty(servery, 2 * b));
        primo.push_back(PrimoQnam(servery, 2 * b + 1));
    }
    const double f = Median(fronty), p = Median(primo);
    std::printf("2000 answers of 32 KB, 4 servers: queues %.1f ms, plain QNetworkAccessManager %.1f ms: %.2fx (goal 1.3x)\n",
                f, p, f / p);

    // Served from the cache against plain reads of its entry files.
    QTemporaryDir dir;
    tConfig config;
    tHttpCache cache(dir.path(), [&config]() -> const tConfig & { return config; });
    for (int i = 0; i < kNaServer; ++i)
        for (int s = 0; s < kServeru; ++s)
            cache.ZajistiStazeniDoCache(servery.Server(s), QString::number(i), 30, 30, HttpcAutomaticky);
    while (cache.Fronty().MaNezpracovanePozadavky()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::vector<QString> cesty;
    for (int i = 0; i < kNaServer; ++i)
        for (int s = 0; s < kServeru; ++s) cesty.push_back(cache.CestaNaPolozkuCache(servery.Server(s), QString::number(i)));
    std::vector<double> zCache, soubory;
    qint64 bajtu = 0;
    for (int b = 0; b < kBehu; ++b) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kNaServer; ++i)
            for (int s = 0; s < kServeru; ++s) {
                TMemoryStream m;
                if (!cache.StahniSoubor(servery.Server(s), QString::number(i), 30, 30, HttpcAutomaticky, &m)) {
                    std::printf("an entry was not served from the cache\n");
                    return 1;
                }
                bajtu += m.Size();
            }
        zCache.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        for (const QString &c : cesty) {
            QFile soubor(c);
            if (soubor.open(QIODevice::ReadOnly)) bajtu += soubor.readAll().size();
        }
        soubory.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double c = Median(zCache), s = Median(soubory);
    std::printf("the same 2000 from the cache %.1f ms, plain reads of the entry files %.1f ms: %.2fx (goal 2x) [%lld bytes]\n",
                c, s, c / s, static_cast<long long>(bajtu));
    return 0;
}
