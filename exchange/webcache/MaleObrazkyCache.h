#pragma once
// Thumbnails of picture files for lists that show many pictures at once: each made once,
// stored as a BMP file in the data folder's "Img-c" under a name derived from the source's
// name, its last-write time and the size, and kept in memory after its first use. A changed
// source gets a new file; the old one is left for the cache cleaner. A later run reads the
// stored file instead of decoding the source again.
//
// The thumbnails held in memory stay within a byte budget: when a new one would exceed it,
// the ones asked for least recently are dropped from memory (their files stay, so asking
// again reads the small file, not the source).
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class tMaleObrazkyCache;

class tMalyObrazekCache {
public:
    tMalyObrazekCache(const QString &soubor, int32_t velikost) : fPuvodniSoubor(soubor), fPozadovanaVelikost(velikost) {}

    // The thumbnail into the output (left as it is when there is none).
    void DejMalyObrazek(const QString &slozkaDat, double ted, QImage &vystup);
    // The file name of the thumbnail (without folder and extension); empty on any failure.
    QString DejNazevMiniatury() const;
    // Empty when the name is, or when there is no data folder to keep it in.
    QString DejCestuKMiniature(const QString &slozkaDat) const;
    // Ordinal comparison of the file names, then the sizes.
    int Compare(const QString &soubor, int32_t velikost) const;

    const QString &PuvodniSoubor() const { return fPuvodniSoubor; }
    int32_t PozadovanaVelikost() const { return fPozadovanaVelikost; }
    double PosledniPristup() const { return fPosledniPristup; }
    bool Inicializovan() const { return fInicializovan; }
    bool VPameti() const { return fMalyObrazek != nullptr; }

private:
    void NactiMalyObrazek(const QString &slozkaDat);
    // The source scaled to the requested size; null when it cannot be read.
    QImage Zmensi() const;
    bool VytvorMalyObrazek(const QString &cesta, QImage &maly) const;
    void Uvolni();

    QString fPuvodniSoubor;
    int32_t fPozadovanaVelikost = 0;
    std::unique_ptr<QImage> fMalyObrazek;
    double fPosledniPristup = 0;
    bool fInicializovan = false;

    friend class tMaleObrazkyCache;
    tMaleObrazkyCache *fCache = nullptr;
    // The order of requests, for choosing what leaves memory first (the clock may stand still
    // between two requests).
    uint64_t fPoradi = 0;
};

class tMaleObrazkyCache {
public:
    // What the thumbnails in memory may take by default.
    static constexpr int64_t kVychoziRozpocet = 48LL * 1024 * 1024;
    // Sources with more pixels than this are not decoded at all.
    static constexpr int64_t kMaxPixeluZdroje = 64LL * 1024 * 1024;

    // The folder "Img-c" lives in the data folder (a path ending with its delimiter); without
    // one given here, the program's data folder of the moment.
    explicit tMaleObrazkyCache(QString slozkaDat = {}, std::function<double()> hodiny = {},
                               int64_t rozpocetPameti = kVychoziRozpocet);
    tMaleObrazkyCache(const tMaleObrazkyCache &) = delete;
    tMaleObrazkyCache &operator=(const tMaleObrazkyCache &) = delete;

    // A size of 0 or less clears the output.
    void DejMalyObrazek(const QString &soubor, int32_t velikost, QImage &vystup);
    // The same as a return value: null when there is no thumbnail.
    QImage DejMalyObrazek(const QString &soubor, int32_t velikost);
    tMalyObrazekCache *DejPolozku(int index) const { return fPolozky.at(size_t(index)).get(); }
    int Count() const { return int(fPolozky.size()); }
    // How many thumbnails came into memory (made from their source or read from their file).
    int PocetNacteni() const { return fPocetNacteni; }
    // How many source pictures were decoded to make a thumbnail.
    int PocetDekodovani() const { return fPocetDekodovani; }
    // The bytes of the thumbnails held in memory, and their limit.
    int64_t ObsazenaPamet() const { return fObsazeno; }
    int64_t RozpocetPameti() const { return fRozpocet; }
    void NastavSlozkuDat(const QString &slozka) { fSlozkaDat = slozka; }

private:
    friend class tMalyObrazekCache;
    // A thumbnail of that many bytes came into memory: the least recently asked others leave
    // until everything fits (the new one stays even when it alone is larger).
    void Pridano(tMalyObrazekCache *nova, int64_t bajtu);

    QString fSlozkaDat;
    std::function<double()> fHodiny;
    std::vector<std::unique_ptr<tMalyObrazekCache>> fPolozky;
    int fPocetNacteni = 0;
    int fPocetDekodovani = 0;
    int64_t fRozpocet;
    int64_t fObsazeno = 0;
    uint64_t fPoradi = 0;
};

// The program's thumbnail cache (main thread only); its folder follows the program's data
// folder.
tMaleObrazkyCache &MaleObrazkyCache();
