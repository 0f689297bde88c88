#pragma once
// The two caches between the texture library and OpenGL: recoloured copies of texture
// images (bounded by bytes, oldest out first), and a fixed set of OpenGL texture names that
// bind the texture of a key and upload into the least recently used name on a miss; beside
// its general slots it keeps two sets of slots keyed by hash for tree-model snapshots and
// new-style plant drawings. Each OpenGL context has a cache of its own that lives as long as
// the context, so a 3D view's textures are uploaded once and not in every frame. Main thread
// only; every OpenGL call needs the context of the pass current.
#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/textury/TexturyDat.h"

class QOpenGLContext;
class tPlatno;

// The key of an OpenGL texture: a texture (kind 1) or the hatch tile of a colour material
// (kind 0), with the colour transformation it was uploaded under. A texture's picture can be
// replaced under the same id (loaded again, another file, a user texture edited): its version
// tells the pictures apart, so a kept upload of the old one is not taken for the new.
class tMipMapId {
public:
    tMipMapId() = default;
    static tMipMapId Textura(const tTexturaId &id, int16_t bias, int16_t scale, int16_t hShift, int16_t vShift,
                             int16_t sShift, int16_t sirka, int16_t vyska, uint64_t verze = 0);
    static tMipMapId Srafa(int16_t bias, int16_t scale, uint32_t barva1Bgra, uint32_t barva2Bgra, uint8_t srafy);
    // Negative, 0 or positive; a missing other key comes first.
    int Compare(const tMipMapId *jiny) const;

    tTexturaId IdTextury;
    int16_t Bias = 0, Scale = 256, Typ = 1;
    int16_t HShift = 0, VShift = 0, SShift = 0;
    int16_t Sirka = 0, Vyska = 0;
    uint32_t Barva1Bgra = 0, Barva2Bgra = 0;
    uint8_t Srafy = 0;
    uint64_t Verze = 0;
    // What the upload did to the pixels besides Bias and Scale (PrevodPixelu); the cache sets
    // it from the canvas of each call.
    uint8_t Prevod = 0;
};

// Pixel data ready for glTexImage2D: rows from the picture's bottom up, each padded to 4
// bytes (the unpack alignment used for every upload).
struct tDataTextury {
    unsigned format = 0;  // GL_RGB, GL_RGBA, GL_LUMINANCE or GL_LUMINANCE_ALPHA
    int sirka = 0, vyska = 0;
    std::vector<uint8_t> data;
};
// The picture prepared for the context's colour mode: grey in the grey mode, each channel
// transformed by hand where the driver's pixel transfer is not used. With alpha the picture
// is taken as RGBA, else as RGB.
tDataTextury PripravDataTextury(const tPlatno *Kde, const QImage &obraz, bool sAlfou);
// The canvas's settings that change an uploaded picture's pixels beyond its colour range: the
// colour mode (grey, white), the range applied by hand instead of by the driver, and who makes
// the mipmaps of sizes that are not powers of two. Uploads made under other settings are not used.
uint8_t PrevodPixelu(const tPlatno *Kde);

class tMglTexturyCache {
public:
    explicit tMglTexturyCache(unsigned target = 0x0DE1 /* GL_TEXTURE_2D */);
    ~tMglTexturyCache();
    tMglTexturyCache(const tMglTexturyCache &) = delete;
    tMglTexturyCache &operator=(const tMglTexturyCache &) = delete;

    // New names for every slot in the current context; the count is the configured
    // OpenGL_TextureCacheCount within 2..1000. Without a current context there are none.
    void GenTextures();
    // Frees the names when their context (or one sharing with it) is current, else only
    // forgets them: a name of another context must never be deleted or bound.
    void DeleteTextures();
    // At the start of a frame: the statistics count this frame alone, and a cache made under
    // other settings (slot count, mipmaps) gets new names, so nothing uploaded the old way
    // is used. A cache without names gets them.
    void ZacniSnimek();
    bool TexturaPripravena(const tPlatno *Kde, const tMipMapId &klic) const;
    // Binds the texture of the key, uploading the bitmap into the least recently used slot
    // on a miss; without a bitmap a miss binds nothing.
    void PouzijTexturu(tPlatno *Kde, const tMipMapId &klic, const QImage *bitmapa);
    void PouzijTexturu_ModelStromuSnimky(tPlatno *Kde, const QByteArray &hash, const QImage &bitmapa);
    void PouzijTexturu_NovaKresbaDrevin2(tPlatno *Kde, const QString &hash, const QImage &bitmapa, int indexNapoveda);
    // The new-drawing slot holding the hash uploaded for this canvas, -1 when none does.
    int JeTexturaPripravena_NovaKresbaDrevin(const tPlatno *Kde, const QString &hash) const;

    int PocetSlotu() const { return int(fSloty.size()); }
    // Every texture name the cache holds (general and hash slots).
    std::vector<unsigned> Jmena() const;
    int Stat_PocetNahrati() const { return fPocetNahrati; }
    int Stat_PocetZasahu() const { return fPocetZasahu; }
    int Stat_Uspesnost() const;
    // Whether the last upload built mipmaps.
    bool PosledniSMipmapami() const { return fPosledniSMipmapami; }
    static int PocetSlotuZNastaveni(int32_t nastaveno);

private:
    struct tSlot {
        std::unique_ptr<tMipMapId> mmId;
        unsigned Name = 0;
        bool SAlfou = false;  // uploaded with its alpha: filtered nearest, whenever it is used
    };
    struct tNastaveniCache {
        int PocetSlotu = 0;
        bool Mipmapy = false;
        uint8_t HwNpotMipmapy = 0;
        bool operator==(const tNastaveniCache &) const = default;
    };
    static tNastaveniCache NastaveniZKonfigurace();
    int Najdi(const tMipMapId &klic) const;
    void Seradit();
    void NaKonecVyuziti(tSlot *s);
    void Nahraj(tPlatno *Kde, const QImage &bitmapa, bool mipmapy, bool sAlfou);

    unsigned Target;
    std::vector<std::unique_ptr<tSlot>> fSloty;  // sorted by key, empty slots first
    std::vector<tSlot *> Vyuziti;                // least recently used first
    int fPocetNahrati = 0, fPocetZasahu = 0;
    bool fPosledniSMipmapami = false;
    std::vector<unsigned> fModelStromuSnimek_Names, fNovaKresbaDrevin_Names;
    std::vector<QByteArray> fModelStromuSnimek_Hashes;
    std::vector<QString> fNovaKresbaDrevin_Hashes;
    std::vector<uint64_t> fModelStromuSnimek_Vyuziti, fNovaKresbaDrevin_Vyuziti;
    std::vector<uint8_t> fModelStromuSnimek_Prevod, fNovaKresbaDrevin_Prevod;
    uint64_t fCas = 0;
    tNastaveniCache fNastaveni;
    // The context the names were made in; null when it is gone.
    QPointer<QOpenGLContext> fKontext;
};

// Recoloured copies of texture images, oldest first, bounded by bytes (never fewer than one).
class tUpraveneTextury {
public:
    // The image itself when all shifts are 0, else the cached recoloured copy of this version
    // of the texture's picture.
    const QImage *GetTextureBmp(const tTexturaId &id, const QImage *obraz, int odstin, int sytost, int jas,
                                uint64_t verze = 0);
    void SetMaxSize(int64_t bajty);
    void ClearAll();
    int Count() const { return int(fPolozky.size()); }
    int64_t AktSize() const { return fAktSize; }
    int64_t MaxSize() const { return fMaxSize; }

private:
    struct tPolozka {
        tTexturaId IdTextury;
        int HShift = 0, SShift = 0, VShift = 0;
        uint64_t Verze = 0;
        QImage ChangedBmp;
        int64_t fSize = 0;
    };
    void Omez();
    std::vector<std::unique_ptr<tPolozka>> fPolozky;
    int64_t fMaxSize = 8000000, fAktSize = 0;
};

// The texture cache of the current OpenGL context, made with its names on first use there and
// freed with the context (names freed in it when it shares them with others). Without a
// current context: an empty cache that binds nothing. While a tVlastniMglTexturyCache lives,
// MglTexturyCache() is that one instead.
tMglTexturyCache &MglTexturyCache();
// How many contexts hold a cache now.
int PocetCachiKontextu();

// A texture cache of its own for a picture drawn in a context of its own (an off-screen
// snapshot or preview, possibly in the middle of a 3D view's pass): texture names belong to
// the context that made them, so the program's cache must neither be used nor disturbed
// there. Made with its context current; takes the program's place until it is destroyed,
// which must happen with the same context still current (declare it after the surface).
class tVlastniMglTexturyCache {
public:
    tVlastniMglTexturyCache();
    // The cache of a context kept between pictures (made and freed by its owner while that
    // context is current) stands in for as long as this object lives.
    explicit tVlastniMglTexturyCache(tMglTexturyCache &trvala);
    ~tVlastniMglTexturyCache();
    tVlastniMglTexturyCache(const tVlastniMglTexturyCache &) = delete;
    tVlastniMglTexturyCache &operator=(const tVlastniMglTexturyCache &) = delete;

private:
    std::unique_ptr<tMglTexturyCache> fVlastni;
    tMglTexturyCache *fPredchozi = nullptr;
};
tUpraveneTextury &UpraveneTextury();
