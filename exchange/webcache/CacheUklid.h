#pragma once
// The cleaners of the disk caches, each a worker thread run at lower priority:
// tHttpCacheUklid keeps the HTTP download cache within a size limit and a maximum age,
// tMaleObrazkyCacheUklid deletes files older than a number of days. Ages are measured from
// the moment given at creation. Symbolic links are never followed nor removed: a link in a
// cache folder must not lead the cleaner to files outside it.
#include <QDateTime>
#include <QString>
#include <QThread>
#include <atomic>
#include <vector>

class tCacheUklid : public QThread {
public:
    // Stops the work at its next check (also before it started).
    void Ukonci() { fUkoncit.store(true); }
    bool Ukonceno() const { return fUkonceno.load(); }
    bool VseHotovo() const { return fVseHotovo.load(); }
    // The work on the calling thread.
    virtual void Proved() = 0;

protected:
    explicit tCacheUklid(QString slozka, const QDateTime &dnesek);
    // Housekeeping that nobody waits for: it runs when the processor and the disk are idle.
    void run() override;
    bool Ukoncit() const { return fUkoncit.load(); }

    qint64 fDnesek;  // ms since the epoch
    QString fSlozka;
    std::atomic<bool> fUkoncit{false}, fVseHotovo{false}, fUkonceno{false};
};

class tHttpCacheUklid final : public tCacheUklid {
public:
    static constexpr int kHloubka = 16;
    // Folders emptied by the clean-up are removed only when older than this, so that a folder
    // the cache has just made for an entry it is about to write is not pulled away.
    static constexpr qint64 kMinStariSlozkyMs = qint64(86400000) / 10;

    tHttpCacheUklid(const QString &slozka, int velikostMB, int maxStariDni,
                    const QDateTime &dnesek = QDateTime::currentDateTime());
    ~tHttpCacheUklid() override { wait(); }
    void Proved() override;
    int VelikostMB() const { return fVelikostMB; }
    int MaxStariDni() const { return fMaxStariDni; }
    const std::vector<qint64> &VelikostiDleStari() const { return fVelikostiDleStari; }
    // The cut of the last run: files written before it went.
    qint64 Hranice() const { return fHranice; }

private:
    void SectiVelikosti(const QString &slozka, int hloubka);
    bool Smaz(const QString &slozka, int hloubka);

    int fVelikostMB;
    int fMaxStariDni;
    qint64 fHranice = 0;
    std::vector<qint64> fVelikostiDleStari;
};

class tMaleObrazkyCacheUklid final : public tCacheUklid {
public:
    tMaleObrazkyCacheUklid(const QString &slozka, int maxStariDni, bool rekurzivne,
                           const QDateTime &dnesek = QDateTime::currentDateTime());
    ~tMaleObrazkyCacheUklid() override { wait(); }
    void Proved() override;

private:
    void Smaz(const QString &slozka);

    int fMaxStariDni;
    bool fMazatRekurzivne;
    qint64 fSmazatStarsiNez = 0;
};
