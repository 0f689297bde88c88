#pragma once
// Thumbnails of picture files for lists that show many pictures at once: each made once,
// stored as a BMP file in the data folder's "Img-c" under a name derived from the source's
// name, its last-write time and the size, and kept in memory after its first use. A changed
// source gets a new file; the old one is left for the cache cleaner.
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class tMalyObrazekCache {
public:
    tMalyObrazekCache(const QString &soubor, int32_t velikost) : fPuvodniSoubor(soubor), fPozadovanaVelikost(velikost) {}

    // The thumbnail into the output (left as it is when there is none).
    void DejMalyObrazek(const QString &slozkaDat, double ted, QImage &vystup);
    // The file name of the thumbnail (without folder and extension); empty on any failure.
    QString DejNazevMiniatury() const;
    QString DejCestuKMiniature(const QString &slozkaDat) const;
    // Ordinal comparison of the file names, then the sizes.
    int Compare(const QString &soubor, int32_t velikost) const;

    const QString &PuvodniSoubor() const { return fPuvodniSoubor; }
    int32_t PozadovanaVelikost() const { return fPozadovanaVelikost; }
    double PosledniPristup() const { return fPosledniPristup; }
    bool Inicializovan() const { return fInicializovan; }

private:
    void NactiMalyObrazek(const QString &slozkaDat);
    void VytvorMalyObrazek(const QString &cesta) const;

    QString fPuvodniSoubor;
    int32_t fPozadovanaVelikost = 0;
    std::unique_ptr<QImage> fMalyObrazek;
    double fPosledniPristup = 0;
    bool fInicializovan = false;

    friend class tMaleObrazkyCache;
    int *fPocitadloNacteni = nullptr;
};

class tMaleObrazkyCache {
public:
    // The folder "Img-c" lives in the data folder (a path ending with its delimiter).
    explicit tMaleObrazkyCache(QString slozkaDat = {}, std::function<double()> hodiny = {});
    tMaleObrazkyCache(const tMaleObrazkyCache &) = delete;
    tMaleObrazkyCache &operator=(const tMaleObrazkyCache &) = delete;

    // A size of 0 or less clears the output.
    void DejMalyObrazek(const QString &soubor, int32_t velikost, QImage &vystup);
    tMalyObrazekCache *DejPolozku(int index) const { return fPolozky.at(size_t(index)).get(); }
    int Count() const { return int(fPolozky.size()); }
    // How many thumbnail files were loaded into memory.
    int PocetNacteni() const { return fPocetNacteni; }
    void NastavSlozkuDat(const QString &slozka) { fSlozkaDat = slozka; }

private:
    QString fSlozkaDat;
    std::function<double()> fHodiny;
    std::vector<std::unique_ptr<tMalyObrazekCache>> fPolozky;
    int fPocetNacteni = 0;
};

// The program's thumbnail cache; its data folder is set by the start-up.
tMaleObrazkyCache &MaleObrazkyCache();
