#pragma once
// Web map tiles kept in memory, keyed by the tile's file name, within a budget taken from the
// computer's free memory. Entries expire 30 minutes after they are made; when room is needed
// the least recently read go first. Nothing fills it yet (web maps are not drawn); the main
// window's timer cleans it every 10 seconds.
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

// The memory the budget is taken from: available physical memory and the process's free
// address space, in bytes.
struct tStavPameti {
    int64_t DostupnaFyzicka = 0;
    int64_t DostupnyAdresniProstor = 0;
};

namespace PametSystemu {
// The machine's state from /proc/meminfo (MemAvailable) and the process's address space.
tStavPameti Zjisti();
// The available physical memory in a /proc/meminfo text (MemAvailable, else MemFree plus
// Cached); -1 when the text names neither.
int64_t DostupnaZMeminfo(const QByteArray &meminfo);
} // namespace PametSystemu

class tWmsCache {
public:
    // Time as days (the program's date-and-time numbers).
    using tHodiny = std::function<double()>;
    using tZdrojPameti = std::function<tStavPameti()>;

    explicit tWmsCache(tHodiny hodiny = {}, tZdrojPameti pamet = {});

    void Clear();
    // A copy of the tile, or a null image; a read refreshes its last access.
    QImage DejPolozku(const QString &klic);
    // Stores a copy of the tile when it fits the budget (making room as the rules allow).
    void ZkusPridatPolozku(const QString &klic, const QImage &bmp);
    void OdstranPolozku(const QString &klic);
    // Evicts the least recently read entries until at most `ponechat` bytes are used; with
    // the flag, entries younger than the minimum age are spared.
    void UvolniPamet(bool respektovatMinStari, int64_t ponechat);
    // The periodic clean-up.
    void ProvedUklid();
    void OdstranPrestarle();
    int64_t SpocitejMaxVelikost();
    void PrepocitejObsazenouVelikost();

    // The estimated bytes of a tile by its pixel format.
    static int64_t OdhadVelikosti(const QImage &bmp);

    int64_t MaxVelikost() const { return fMaxVelikostCache; }
    int64_t ObsazenaVelikost() const { return fObsazenaVelikost; }
    int Pocet() const { return int(fData.size()); }
    bool Obsahuje(const QString &klic) const { return fData.count(klic) != 0; }

    static constexpr double kMaxStariPolozekDni = 1.0 / 48;
    static constexpr double kMinStariPolozekDni = 1.0 / 17280;
    static constexpr int64_t kStropRozpoctu = 1073741824;

private:
    struct tPolozka {
        QImage Bmp;
        int64_t Velikost = 0;
        double Vytvoreno = 0;
        double PosledniPristup = 0;
    };
    double Ted() const { return fHodiny(); }

    std::map<QString, tPolozka> fData;
    tHodiny fHodiny;
    tZdrojPameti fPamet;
    int64_t fMaxVelikostCache = 0;
    int64_t fObsazenaVelikost = 0;
};

// The program's cache of tiles.
tWmsCache &WmsCache();
