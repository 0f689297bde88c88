#pragma once
// The thumbnails of picture files already shown in one list, so that repainting the list
// does not read and decode the files again. Main thread only.
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>

class tFotoCache {
public:
    tFotoCache() = default;
    tFotoCache(const tFotoCache &) = delete;
    tFotoCache &operator=(const tFotoCache &) = delete;

    // Drops every thumbnail and resets the size to 16 x 16 with shrinking on.
    void Clear();
    // The largest thumbnail and whether larger pictures are shrunk to it; any change drops
    // every thumbnail kept so far.
    void PozadovaneRozmery(int aMaxSirka, int aMaxVyska, bool aZmensitNaZadane);
    // The thumbnail of a file (the path as given, case-sensitive), owned by the cache and valid
    // until the next change of size or Clear; nullptr when the file could not be loaded. A
    // failure is remembered too: the path keeps answering nullptr until the cache is cleared.
    const QImage *DejNactenouFotku(const QString &aSoubor);
    // Drops what is kept for one path: its file was written anew or deleted, and a new photo
    // may reuse the name of one removed before.
    void Zapomen(const QString &aSoubor) { fData.remove(aSoubor); }

    int PocetPolozek() const { return int(fData.size()); }
    int PozadovanaSirka() const { return fPozadovanaSirka; }
    int PozadovanaVyska() const { return fPozadovanaVyska; }
    bool Zmensovat() const { return fZmensovat; }

private:
    QImage Nacti(const QString &aSoubor) const;

    QHash<QString, std::shared_ptr<QImage>> fData;  // null pointer: the file could not be loaded
    int fPozadovanaSirka = 16;
    int fPozadovanaVyska = 16;
    bool fZmensovat = true;
};
