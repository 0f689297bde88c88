#pragma once
// Growing the cached tree models of the whole plant list in advance: worker threads (at most
// eight, one per core) take the plants one after another, the adult individual of every woody
// plant with a definition and the young one where the plant has a young crown, and write them
// into the model file cache. Workers never show anything: their messages and results wait
// for the main thread, which the batch's window reads on its timer.
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plantdb/DrevinyDat.h"
#include "plantdb/ModelyStromuCache.h"

class QThread;

class tDavkaModeluStromu {
public:
    static constexpr int64_t kMinVolneMisto = 500000000;
    static constexpr int kMaxVlaken = 8;

    tDavkaModeluStromu(std::vector<tDrevina> rostliny, int32_t seminko);
    // Stops the workers and waits for them.
    ~tDavkaModeluStromu();
    tDavkaModeluStromu(const tDavkaModeluStromu &) = delete;
    tDavkaModeluStromu &operator=(const tDavkaModeluStromu &) = delete;

    // The machine, replaceable for the tests: the processor count (0 or less when unknown)
    // and the free bytes on the drive of a folder.
    std::function<int()> PocetJader;
    std::function<int64_t(const QString &slozka)> VolneMisto;
    QStringList SlozkyDefinic;  // empty: ModelyStromu::SlozkyDefinic()
    QString SlozkaModelu;       // empty: ModelyStromu::SlozkaVypoctenychModelu()
    QString SlozkaDat;          // whose drive must have room; empty: the program's data folder

    // The processor count clamped to 1..8 (1 when unknown).
    int VlaknaMaxPocet() const;
    // Starts the workers; with too little free space none starts and one warning waits.
    void Start();
    // Asks the workers to stop at the generator's next cancel test.
    void Prerusit();
    bool Bezi() const;
    // The window may close only when no worker runs.
    bool MuzeZavrit() const { return !Bezi(); }
    void Pockej();

    // For the main thread.
    int PocetNovych() const;
    int AktualniPolozka() const;
    QStringList Dokonceno() const;
    // Messages the workers met (a damaged file, the disk full), taken once.
    QStringList VezmiHlaseni();
    float Prubeh(int slot) const;

    static QString TextMaloMista(const QString &slozka, int64_t volno);

private:
    struct tUloha {
        tDrevina Drevina{};
        bool VMladi = false;
        tModelStromuDefinice Definice;
        QByteArray Hash;
    };
    bool DalsiUloha(tUloha &u);
    void Pracuj(int slot);
    bool MaloMista();

    std::vector<tDrevina> fRostliny;
    int32_t fSeminko;
    mutable QReadWriteLock fZamek;
    tModelyStromuDefiniceCache fDefinice;  // only under the write lock
    size_t fIndex = 0;
    bool fVMladi = false;
    // Asked by every worker at each growth step: without the lock, so that eight workers do
    // not queue on it.
    std::atomic<bool> fPreruseno{false};
    bool fMistoHlaseno = false;
    bool fZapisHlasen = false;  // a refused write said in this run
    int fPocetNovych = 0;
    QStringList fDokonceno, fHlaseni;
    std::array<std::atomic<float>, kMaxVlaken> fPrubeh{};
    std::vector<std::unique_ptr<QThread>> fVlakna;
};
