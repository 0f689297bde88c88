#include "shell/ui/CisticeCache.h"

#include <QObject>

#include "exchange/webcache/CacheUklid.h"

namespace {
class tCisticVlakno final : public ICisticCache {
public:
    tCisticVlakno(std::unique_ptr<tCacheUklid> vlakno, std::function<void()> dokonceno) : fVlakno(std::move(vlakno)) {
        // The thread's end is told on the main thread; a cleaner freed before that tells nobody.
        // It counts as ended only once that is told, so the module never frees it unheard.
        QObject::connect(
            fVlakno.get(), &QThread::finished, &fKontext,
            [this, d = std::move(dokonceno)] {
                fOznameno = true;
                if (d) d();
            },
            Qt::QueuedConnection);
    }
    ~tCisticVlakno() override {
        fVlakno->Ukonci();
        fVlakno->wait();
    }
    void Spust() override { fVlakno->start(QThread::LowPriority); }
    bool Ukonceno() const override { return fOznameno; }
    void Ukonci() override { fVlakno->Ukonci(); }
    void Cekej() override { fVlakno->wait(); }

private:
    bool fOznameno = false;
    QObject fKontext;
    std::unique_ptr<tCacheUklid> fVlakno;
};
} // namespace

tTvurceCisticu CisticeCache::Tvurce() {
    return [](const tParametryUklidu &p, std::function<void()> dokonceno) -> std::unique_ptr<ICisticCache> {
        std::unique_ptr<tCacheUklid> v;
        if (p.Cache == 0) v = std::make_unique<tHttpCacheUklid>(p.Slozka, p.VelikostMB, p.MaxStariDni);
        else v = std::make_unique<tMaleObrazkyCacheUklid>(p.Slozka, p.MaxStariDni, p.Rekurzivne);
        return std::make_unique<tCisticVlakno>(std::move(v), std::move(dokonceno));
    };
}
