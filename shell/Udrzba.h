#pragma once
// Keeps the three disk caches of the data folder from growing without bound: the HTTP
// download cache ("Http-c"), the picture thumbnails ("Img-c") and the tree-model snapshots
// ("Snimky-c"). The module decides when each is due, starts its cleaner (a background
// worker of the import subsystem, plugged in through a factory), remembers the last clean-up
// in "Udrzba.ini" and stops the cleaners at shutdown. Everything here runs on the main thread.
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class tConfig;

// A cleaner as the module drives it.
class ICisticCache {
public:
    virtual ~ICisticCache() = default;
    virtual void Spust() = 0;                // starts the work at lower priority
    virtual bool Ukonceno() const = 0;       // the work has ended
    virtual void Ukonci() = 0;               // asks the work to stop soon
    virtual void Cekej() = 0;                // waits until it has stopped
};

// What a cleaner is given.
struct tParametryUklidu {
    int Cache = 0;             // 0 HTTP downloads, 1 thumbnails, 2 tree-model snapshots
    QString Slozka;
    bool Rekurzivne = false;
    int MaxStariDni = 0;
    int VelikostMB = 0;        // 0: no size limit
};

// Makes a cleaner; dokonceno must be called on the main thread when its work ends.
using tTvurceCisticu = std::function<std::unique_ptr<ICisticCache>(const tParametryUklidu &, std::function<void()> dokonceno)>;

class tUdrzba {
public:
    static constexpr int kPocet = 3;

    // The settings, the clock and the power source are read each time they are needed.
    tUdrzba(QString slozkaDat, std::function<const tConfig &()> config, std::function<QDateTime()> hodiny,
            std::function<bool()> naBaterii, tTvurceCisticu tvurce);
    ~tUdrzba();
    tUdrzba(const tUdrzba &) = delete;
    tUdrzba &operator=(const tUdrzba &) = delete;

    // Re-plans all three caches (after the settings changed, too).
    void Init();
    // Starts the clean-ups that are due; with ted every idle one whatever the time and power.
    void ProvedUdrzbu(bool ted);
    QDateTime PristiUklid(int cache) const { return fPristi[size_t(cache)]; }
    bool Bezi(int cache) const { return fCistice[size_t(cache)] != nullptr; }
    // The file and its sections.
    static QString NazevSouboru() { return QStringLiteral("Udrzba.ini"); }
    static QString Sekce(int cache);
    static QString Slozka(int cache);

private:
    void Preplanuj(int cache);
    void ZaznamenejUklid(int cache);
    QDateTime MinulyUklid(int cache) const;

    QString fSlozkaDat;
    std::function<const tConfig &()> fConfig;
    std::function<QDateTime()> fHodiny;
    std::function<bool()> fNaBaterii;
    tTvurceCisticu fTvurce;
    bool fUkoncujeSe = false;
    std::array<std::unique_ptr<ICisticCache>, kPocet> fCistice;
    std::array<QDateTime, kPocet> fPristi;
};
