/*
 * Turns pictures into OpenGL textures and keeps both the uploads and the recoloured pictures they
 * come from. A caller builds a key and hands it over with a bitmap; the cache adds the canvas's
 * pixel settings, searches its sorted slots and either binds the slot found or converts, uploads
 * and files the bitmap under the key. Slots live in two lists at once, one sorted by key for
 * searching and one ordered by use for eviction, so a change of key must be followed by a sort.
 * Names have to be generated in a current context before anything can be bound, and a registry at
 * the end picks the cache for that context.
 */
#include "canvas/textury/TexturyCache.h"

#include "canvas/gl/D3.h"
#include "canvas/PlatnoDat.h"
#include "core/ConfigDat.h"
#include "core/HsvUtil.h"
#include "core/UNIPixely.h"

#include "canvas/gl/PBuffer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>

tMipMapId tMipMapId::Textura(const tTexturaId &id, int16_t bias, int16_t scale, int16_t hShift, int16_t vShift,
                             int16_t sShift, int16_t sirka, int16_t vyska, uint64_t verze) {
    // The colours and Srafy keep their defaults because Compare does not look at them when Typ is
    // 1. Prevod stays 0 here and is filled in by the cache.
    tMipMapId k;
    k.Verze = verze;
    k.IdTextury = id;
    k.Bias = bias;
    k.Scale = scale;
    k.Typ = 1;
    k.HShift = hShift;
    k.VShift = vShift;
    k.SShift = sShift;
    k.Sirka = sirka;
    k.Vyska = vyska;
    return k;
}

tMipMapId tMipMapId::Srafa(int16_t bias, int16_t scale, uint32_t barva1Bgra, uint32_t barva2Bgra, uint8_t srafy) {
    tMipMapId k;
    // Must be set, since a default key has Typ 1 and would be compared by texture id instead of by
    // colours.
    k.Typ = 0;
    k.Bias = bias;
    k.Scale = scale;
    k.Barva1Bgra = barva1Bgra;
    k.Barva2Bgra = barva2Bgra;
    k.Srafy = srafy;
    return k;
}

// A field by field order that Seradit and Najdi both rely on; a field left out here would make two
// different uploads count as one. Typ is compared first, so past that point both keys are of the
// same kind and only that kind's fields matter.
int tMipMapId::Compare(const tMipMapId *j) const {
    if (!j) return 1;
    // Compares instead of subtracting: the colours and the version are unsigned, so a difference
    // could not come out negative.
    auto cmp = [](auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); };
    if (int c = cmp(Typ, j->Typ)) return c;
    if (int c = cmp(Bias, j->Bias)) return c;
    if (int c = cmp(Scale, j->Scale)) return c;
    if (int c = cmp(Prevod, j->Prevod)) return c;
    if (Typ == 1) {
        if (int c = IdTextury.Compare(j->IdTextury)) return c < 0 ? -1 : 1;
        for (auto [a, b] : {std::pair{HShift, j->HShift}, {VShift, j->VShift}, {SShift, j->SShift},
                            {Sirka, j->Sirka}, {Vyska, j->Vyska}})
            if (int c = cmp(a, b)) return c;
        return cmp(Verze, j->Verze);
    }
    if (int c = cmp(Barva1Bgra, j->Barva1Bgra)) return c;
    if (int c = cmp(Barva2Bgra, j->Barva2Bgra)) return c;
    return cmp(Srafy, j->Srafy);
}

// Packs the settings into one byte: the mode in the low four bits, 0x10 for the range applied by
// hand, 0x20 for mipmaps made by the hardware. A mode of value 2 with both flags gives 0x32.
// Without a canvas the result is 0, the same as mode value 0 with neither flag.
uint8_t PrevodPixelu(const tPlatno *Kde) {
    if (!Kde) return 0;
    // Bias 0 with scale 256 changes nothing, so the workaround then does not count as a different
    // upload. PripravDataTextury tests the same condition, and the two must stay alike or a key
    // would misdescribe its pixels.
    const bool rucne = Kde->D3_OpenGlPixelTransferWorkAround &&
                       !(Kde->D3_OpenGlColorBias == 0 && Kde->D3_OpenGlColorScale == 256);
    // The mode whole: the white one uploads every picture white through the pixel transfer,
    // under the same bias and scale as the standard one.
    return uint8_t((uint8_t(Kde->D3_OpenGlRezimBarev) & 0x0F) | (rucne ? 0x10 : 0) |
                   (Kde->D3_HwGenerovaniNpotMipmap ? 0x20 : 0));
}

tDataTextury PripravDataTextury(const tPlatno *Kde, const QImage &obraz, bool sAlfou) {
    tDataTextury d;
    // The empty data tells Nahraj that there is nothing to upload.
    if (obraz.isNull()) return d;
    // Brings any source format to a known byte order, red first, which the row routines and the
    // format given to OpenGL both expect.
    const QImage zdroj = obraz.convertToFormat(sAlfou ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int w = zdroj.width(), h = zdroj.height();
    const bool sedy = Kde && Kde->D3_OpenGlRezimBarev == trbSeda;
    const bool rucne = Kde && Kde->D3_OpenGlPixelTransferWorkAround &&
                       !(Kde->D3_OpenGlColorBias == 0 && Kde->D3_OpenGlColorScale == 256);
    const uint8_t bias = Kde ? Kde->D3_OpenGlColorBias : 0;
    const int32_t scale = Kde ? Kde->D3_OpenGlColorScale : 256;
    int kanaly;
    if (sedy) {
        d.format = sAlfou ? GL_LUMINANCE_ALPHA : GL_LUMINANCE;
        kanaly = sAlfou ? 2 : 1;
    } else {
        d.format = sAlfou ? GL_RGBA : GL_RGB;
        kanaly = sAlfou ? 4 : 3;
    }
    // Rounds the row up to a multiple of 4 bytes: 5 pixels of 3 channels take 15 bytes and get 16,
    // while 5 grey pixels take 5 and get 8.
    const size_t radek = (size_t(w) * size_t(kanaly) + 3) / 4 * 4;
    d.sirka = w;
    d.vyska = h;
    // The zero fill also gives the padding bytes a defined value, as the loop below writes only
    // the pixels.
    d.data.assign(radek * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        // OpenGL's first row is the picture's lowest.
        const uint8_t *z = zdroj.constScanLine(h - 1 - y);
        uint8_t *c = d.data.data() + radek * size_t(y);
        if (sAlfou) {
            if (sedy)
                rucne ? UNI::RgbaNaSedaAlfaColorBiasScale(z, w, bias, scale, c) : UNI::RgbaNaSedaAlfa(z, w, c);
            else if (rucne)
                UNI::RgbaColorBiasScale(z, w, bias, scale, c);
            else
                memcpy(c, z, size_t(w) * 4);
        } else {
            if (sedy)
                rucne ? UNI::RgbNaSedaColorBiasScale(z, w, bias, scale, c) : UNI::RgbNaSeda(z, w, c);
            else if (rucne)
                UNI::RgbColorBiasScale(z, w, bias, scale, c);
            else
                memcpy(c, z, size_t(w) * 3);
        }
    }
    return d;
}

tMglTexturyCache::tMglTexturyCache(unsigned target) : Target(target) {}

// When the context of the names is not current, this only forgets them; to have them freed,
// destroy the cache while it is.
tMglTexturyCache::~tMglTexturyCache() { DeleteTextures(); }

int tMglTexturyCache::PocetSlotuZNastaveni(int32_t nastaveno) { return std::clamp(nastaveno, 2, 1000); }

// Percentage of uses served without an upload, rounded down: 2 hits and 1 upload give 66. With no
// use counted yet it is 100, which also avoids dividing by zero. The hash slots count too.
int tMglTexturyCache::Stat_Uspesnost() const {
    if (fPocetNahrati + fPocetZasahu == 0) return 100;
    return fPocetZasahu * 100 / (fPocetZasahu + fPocetNahrati);
}

// The settings that decide whether a cache can be kept; ZacniSnimek compares them with those
// stored by GenTextures, so a setting added here also triggers a rebuild.
tMglTexturyCache::tNastaveniCache tMglTexturyCache::NastaveniZKonfigurace() {
    const tConfig &k = ConfigDat::Config();
    return {PocetSlotuZNastaveni(k.OpenGL_TextureCacheCount), k.OpenGL_Mipmap, k.OpenGL_HwPripravaNpotMipmap};
}

void tMglTexturyCache::ZacniSnimek() {
    // fKontext turns null by itself when its context is destroyed, so a cache left from a dead
    // context is also caught by this comparison.
    if (fSloty.empty() || fKontext != QOpenGLContext::currentContext() || !(fNastaveni == NastaveniZKonfigurace()))
        GenTextures();
    fPocetNahrati = fPocetZasahu = 0;
}

std::vector<unsigned> tMglTexturyCache::Jmena() const {
    std::vector<unsigned> jmena;
    for (const auto &s : fSloty) jmena.push_back(s->Name);
    jmena.insert(jmena.end(), fModelStromuSnimek_Names.begin(), fModelStromuSnimek_Names.end());
    jmena.insert(jmena.end(), fNovaKresbaDrevin_Names.begin(), fNovaKresbaDrevin_Names.end());
    return jmena;
}

// Also serves as a restart: old names go first, and every slot comes back empty, so all textures
// have to be uploaded again.
void tMglTexturyCache::GenTextures() {
    DeleteTextures();
    fPocetNahrati = fPocetZasahu = 0;
    fNastaveni = NastaveniZKonfigurace();
    fKontext = QOpenGLContext::currentContext();
    if (!fKontext) return;
    const int n = fNastaveni.PocetSlotu;
    // One block of names is cut into three equal parts. With 4 slots, names 0 to 3 are the general
    // ones, 4 to 7 the tree snapshots and 8 to 11 the plant drawings.
    std::vector<GLuint> jmena(size_t(n) * 3);
    glGenTextures(GLsizei(jmena.size()), jmena.data());
    for (int i = 0; i < n; ++i) {
        auto s = std::make_unique<tSlot>();
        s->Name = jmena[size_t(i)];
        // Vyuziti borrows the slot that fSloty owns. The pointer stays good when fSloty is sorted,
        // because sorting moves the owning pointers and not the slots.
        Vyuziti.push_back(s.get());
        fSloty.push_back(std::move(s));
    }
    fModelStromuSnimek_Names.assign(jmena.begin() + n, jmena.begin() + 2 * n);
    fNovaKresbaDrevin_Names.assign(jmena.begin() + 2 * n, jmena.end());
    fModelStromuSnimek_Hashes.assign(size_t(n), {});
    fNovaKresbaDrevin_Hashes.assign(size_t(n), {});
    // A use time of 0 marks an unused slot; real times start at 1, so unused slots are taken
    // before any used one is overwritten.
    fModelStromuSnimek_Vyuziti.assign(size_t(n), 0);
    fNovaKresbaDrevin_Vyuziti.assign(size_t(n), 0);
    fModelStromuSnimek_Prevod.assign(size_t(n), 0);
    fNovaKresbaDrevin_Prevod.assign(size_t(n), 0);
}

void tMglTexturyCache::DeleteTextures() {
    // Collected before the lists are cleared below, as they are the only record of the names.
    const std::vector<GLuint> jmena = Jmena();
    QOpenGLContext *akt = QOpenGLContext::currentContext();
    if (!jmena.empty() && akt && fKontext && (akt == fKontext || QOpenGLContext::areSharing(akt, fKontext)))
        glDeleteTextures(GLsizei(jmena.size()), jmena.data());
    // From here on the cache holds no slots: searches miss and uploads are skipped until
    // GenTextures runs again.
    fKontext = nullptr;
    fSloty.clear();
    Vyuziti.clear();
    fModelStromuSnimek_Names.clear();
    fNovaKresbaDrevin_Names.clear();
    fModelStromuSnimek_Hashes.clear();
    fNovaKresbaDrevin_Hashes.clear();
    fModelStromuSnimek_Vyuziti.clear();
    fNovaKresbaDrevin_Vyuziti.clear();
    fModelStromuSnimek_Prevod.clear();
    fNovaKresbaDrevin_Prevod.clear();
}

// Empty slots sort first; keyed ones by Compare.
static int PorovnejSloty(const tMipMapId *a, const tMipMapId *b) {
    // Two empty slots count as equal, as sorting requires. A key against an empty slot gives 1
    // through Compare, which puts the empty one first.
    if (!a) return b ? -1 : 0;
    return a->Compare(b);
}

// Binary search, valid only while fSloty is sorted and with Prevod already set in the key. Empty
// slots compare as smaller and push the search right: with 8 slots of which 5 are empty, it tries
// 3, finds it empty, and goes on with 5. With no slots at all it returns -1.
int tMglTexturyCache::Najdi(const tMipMapId &klic) const {
    int lo = 0, hi = int(fSloty.size()) - 1;
    while (lo <= hi) {
        const int m = (lo + hi) / 2;
        const int c = PorovnejSloty(fSloty[size_t(m)]->mmId.get(), &klic);
        if (c == 0) return m;
        if (c < 0)
            lo = m + 1;
        else
            hi = m - 1;
    }
    return -1;
}

// Has to run after every change of a slot's key, before the next Najdi. Positions in fSloty change
// here, so an index found earlier no longer holds, while a slot pointer does.
void tMglTexturyCache::Seradit() {
    std::stable_sort(fSloty.begin(), fSloty.end(), [](const auto &a, const auto &b) {
        return PorovnejSloty(a->mmId.get(), b->mmId.get()) < 0;
    });
}

void tMglTexturyCache::NaKonecVyuziti(tSlot *s) {
    auto it = std::find(Vyuziti.begin(), Vyuziti.end(), s);
    if (it != Vyuziti.end()) Vyuziti.erase(it);
    Vyuziti.push_back(s);
}

// Asks under the settings of this canvas whatever Prevod the key carries, copying the key only
// when they differ. It changes neither the order of use nor the statistics. A caller can thus skip
// drawing the picture and then call PouzijTexturu without one, provided nothing is uploaded in
// between.
bool tMglTexturyCache::TexturaPripravena(const tPlatno *Kde, const tMipMapId &klic) const {
    if (klic.Prevod == PrevodPixelu(Kde)) return Najdi(klic) >= 0;
    tMipMapId k = klic;
    k.Prevod = PrevodPixelu(Kde);
    return Najdi(k) >= 0;
}

// Uploads into whatever texture is bound to Target, so the caller must bind the slot's name first.
void tMglTexturyCache::Nahraj(tPlatno *Kde, const QImage &bitmapa, bool mipmapy, bool sAlfou) {
    const tDataTextury d = PripravDataTextury(Kde, bitmapa, sAlfou);
    // The unpack state is shared by the whole context. It is set to match the rows of
    // PripravDataTextury, since values left by other code would shift or skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // Cleared before the early return, so that an empty picture does not inherit the answer of the
    // previous upload.
    fPosledniSMipmapami = false;
    if (d.data.empty()) return;
    if (mipmapy) {
        // One side is enough: 256 by 100 counts as not a power of two.
        const bool npot = !(Vzorce::JeMocninaDvou(uint32_t(d.sirka)) && Vzorce::JeMocninaDvou(uint32_t(d.vyska)));
        bool hw = D3::JeVerzeOpenGlAlespon(3, 0);
        if (hw && npot) {
            // Setting 1 refuses the hardware for such sizes, 0 leaves it to the canvas (no canvas
            // means no), and other values use it. Sizes that are powers of two do not reach this
            // choice.
            const uint8_t k = ConfigDat::Config().OpenGL_HwPripravaNpotMipmap;
            hw = k == 1 ? false : (k == 0 ? (Kde && Kde->D3_HwGenerovaniNpotMipmap) : true);
        }
        using tGenerateMipmap = void (*)(GLenum);
        // Looked up once and kept for later uploads; as long as the lookup yields null it is tried
        // again, and the GLU branch does the work.
        static tGenerateMipmap generuj = nullptr;
        if (hw && !generuj && QOpenGLContext::currentContext())
            generuj = reinterpret_cast<tGenerateMipmap>(QOpenGLContext::currentContext()->getProcAddress("glGenerateMipmap"));
        if (hw && generuj) {
            // The base level has to be in place first, because the smaller levels are computed
            // from it.
            glTexImage2D(Target, 0, GLint(d.format), d.sirka, d.vyska, 0, d.format, GL_UNSIGNED_BYTE, d.data.data());
            glHint(GL_GENERATE_MIPMAP_HINT, GL_NICEST);
            generuj(Target);
        } else {
            // GLU builds the levels on the processor and rescales sizes that are not powers of two
            // itself, so it takes any picture.
            gluBuild2DMipmaps(Target, GLint(d.format), d.sirka, d.vyska, d.format, GL_UNSIGNED_BYTE, d.data.data());
        }
        fPosledniSMipmapami = true;
    } else {
        glTexImage2D(Target, 0, GLint(d.format), d.sirka, d.vyska, 0, d.format, GL_UNSIGNED_BYTE, d.data.data());
    }
}

// Leaves the texture bound with its filtering, wrapping and coordinate generation set. The order
// on a miss matters: take the oldest slot, bind, upload, store the key, sort, and mark the slot as
// newest.
void tMglTexturyCache::PouzijTexturu(tPlatno *Kde, const tMipMapId &klicVolajiciho, const QImage *bitmapa) {
    tMipMapId klic = klicVolajiciho;
    klic.Prevod = PrevodPixelu(Kde);
    // Decided by the picture's format and not by its pixels: a fully opaque picture in a format
    // with alpha is still treated as see-through.
    const bool s32 = bitmapa && bitmapa->hasAlphaChannel();
    // Mipmaps are for opaque pictures only: a texture, a solid colour, or a hatch with a
    // background. A hatch whose Barva2Bgra is 0 gets none, as averaging would blur the alpha that
    // the alpha test cuts on.
    const bool mipmapy = ConfigDat::Config().OpenGL_Mipmap &&
                         (klic.Typ == 1 || klic.Srafy == 0 || klic.Barva2Bgra != 0) && bitmapa && !s32;
    bool mipmapovano = false, nejblizsi = false;
    const int i = Najdi(klic);
    if (i >= 0) {
        tSlot *s = fSloty[size_t(i)].get();
        glBindTexture(Target, s->Name);
        NaKonecVyuziti(s);
        ++fPocetZasahu;
        // The filter is stored with the texture, so it still tells whether the upload built
        // mipmaps, even when the caller passes no bitmap and mipmapy is false.
        GLint min = GL_LINEAR;
        glGetTexParameteriv(Target, GL_TEXTURE_MIN_FILTER, &min);
        mipmapovano = min == GL_LINEAR_MIPMAP_LINEAR;
        // Used again without its picture, it keeps the filtering of its upload: a see-through
        // tile would otherwise show nearest in its first frame and blurred in every later one.
        nejblizsi = s->SAlfou;
    } else if (bitmapa && !Vyuziti.empty()) {
        ++fPocetNahrati;
        // The front is an unused slot as long as there is one, since slots move to the back only
        // on use. Otherwise the texture used longest ago is overwritten.
        tSlot *s = Vyuziti.front();
        glBindTexture(Target, s->Name);
        Nahraj(Kde, *bitmapa, mipmapy, s32);
        mipmapovano = fPosledniSMipmapami;
        s->mmId = std::make_unique<tMipMapId>(klic);
        s->SAlfou = s32;
        nejblizsi = s32;
        // The new key may belong elsewhere in the order. The slot is held by pointer, so it can
        // still be marked as used afterwards.
        Seradit();
        NaKonecVyuziti(s);
    }
    // The texture is multiplied by the current colour, so white leaves its colours as they are.
    glColor3ub(255, 255, 255);
    glTexParameteri(Target, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(Target, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(Target, GL_TEXTURE_MAG_FILTER, nejblizsi ? GL_NEAREST : GL_LINEAR);
    // The mipmap filter is allowed only where the levels exist; without them OpenGL treats the
    // texture as incomplete and does not sample it.
    glTexParameteri(Target, GL_TEXTURE_MIN_FILTER,
                    nejblizsi ? GL_NEAREST : (mipmapovano ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    // Without a bitmap the alpha test is left as it was, and the caller has to set it, as
    // mglPriprav does for hatches. The limit of 0.5 drops a pixel of alpha 127 and draws one of
    // 128.
    if (bitmapa) {
        if (s32) {
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GREATER, 0.5f);
        } else {
            glDisable(GL_ALPHA_TEST);
        }
    }
}

// Works like the general slots but finds its texture by a plain scan, and replaces the one with
// the lowest use time. An empty hash never matches, so such a picture is uploaded at each call. It
// sets no filtering, wrapping or alpha test.
void tMglTexturyCache::PouzijTexturu_ModelStromuSnimky(tPlatno *Kde, const QByteArray &hash, const QImage &bitmapa) {
    if (fModelStromuSnimek_Names.empty()) return;
    const uint8_t prevod = PrevodPixelu(Kde);
    size_t i = 0;
    for (; i < fModelStromuSnimek_Hashes.size(); ++i)
        if (fModelStromuSnimek_Hashes[i] == hash && !hash.isEmpty() && fModelStromuSnimek_Prevod[i] == prevod) break;
    if (i < fModelStromuSnimek_Hashes.size()) {
        glBindTexture(Target, fModelStromuSnimek_Names[i]);
        ++fPocetZasahu;
    } else {
        i = size_t(std::min_element(fModelStromuSnimek_Vyuziti.begin(), fModelStromuSnimek_Vyuziti.end()) -
                   fModelStromuSnimek_Vyuziti.begin());
        glBindTexture(Target, fModelStromuSnimek_Names[i]);
        Nahraj(Kde, bitmapa, false, true);
        fModelStromuSnimek_Hashes[i] = hash;
        fModelStromuSnimek_Prevod[i] = prevod;
        ++fPocetNahrati;
    }
    // One counter serves both hash sets; only the order within each set matters, so sharing it
    // does no harm.
    fModelStromuSnimek_Vyuziti[i] = ++fCas;
}

// The index can be passed on as the hint of PouzijTexturu_NovaKresbaDrevin2. It holds only until
// the slot is reused, which is why the hint is checked again there.
int tMglTexturyCache::JeTexturaPripravena_NovaKresbaDrevin(const tPlatno *Kde, const QString &hash) const {
    const uint8_t prevod = PrevodPixelu(Kde);
    for (size_t i = 0; i < fNovaKresbaDrevin_Hashes.size(); ++i)
        if (!hash.isEmpty() && fNovaKresbaDrevin_Hashes[i] == hash && fNovaKresbaDrevin_Prevod[i] == prevod)
            return int(i);
    return -1;
}

void tMglTexturyCache::PouzijTexturu_NovaKresbaDrevin2(tPlatno *Kde, const QString &hash, const QImage &bitmapa,
                                                       int indexNapoveda) {
    if (fNovaKresbaDrevin_Names.empty()) return;
    const uint8_t prevod = PrevodPixelu(Kde);
    int i = -1;
    // A hint out of range, or one whose slot now holds another hash or other settings, is ignored
    // and the full scan decides.
    if (indexNapoveda >= 0 && indexNapoveda < int(fNovaKresbaDrevin_Hashes.size()) && !hash.isEmpty() &&
        fNovaKresbaDrevin_Hashes[size_t(indexNapoveda)] == hash && fNovaKresbaDrevin_Prevod[size_t(indexNapoveda)] == prevod)
        i = indexNapoveda;
    if (i < 0) i = JeTexturaPripravena_NovaKresbaDrevin(Kde, hash);
    if (i >= 0) {
        glBindTexture(Target, fNovaKresbaDrevin_Names[size_t(i)]);
        ++fPocetZasahu;
    } else {
        i = int(std::min_element(fNovaKresbaDrevin_Vyuziti.begin(), fNovaKresbaDrevin_Vyuziti.end()) -
                fNovaKresbaDrevin_Vyuziti.begin());
        glBindTexture(Target, fNovaKresbaDrevin_Names[size_t(i)]);
        Nahraj(Kde, bitmapa, false, true);
        fNovaKresbaDrevin_Hashes[size_t(i)] = hash;
        fNovaKresbaDrevin_Prevod[size_t(i)] = prevod;
        ++fPocetNahrati;
    }
    fNovaKresbaDrevin_Vyuziti[size_t(i)] = ++fCas;
}

// The returned picture belongs to the caller's image or to this cache. A cached one stays valid
// until its entry is dropped, which a later call with other shifts may do, so it should be used at
// once and not kept.
const QImage *tUpraveneTextury::GetTextureBmp(const tTexturaId &id, const QImage *obraz, int odstin, int sytost,
                                              int jas, uint64_t verze) {
    if (odstin == 0 && sytost == 0 && jas == 0) return obraz;
    if (!obraz) return nullptr;
    // Searches from the newest end, where a repeated request is found soonest.
    for (size_t i = fPolozky.size(); i-- > 0;) {
        tPolozka &p = *fPolozky[i];
        if (p.IdTextury.Compare(id) == 0 && p.Verze == verze && p.HShift == odstin && p.SShift == sytost &&
            p.VShift == jas) {
            // A hit moves to the end, so the entries dropped first are those unused for longest
            // and not simply those made first.
            if (i + 1 != fPolozky.size()) {
                auto kus = std::move(fPolozky[i]);
                fPolozky.erase(fPolozky.begin() + std::ptrdiff_t(i));
                fPolozky.push_back(std::move(kus));
            }
            return &fPolozky.back()->ChangedBmp;
        }
    }
    auto p = std::make_unique<tPolozka>();
    p->IdTextury = id;
    p->Verze = verze;
    p->HShift = odstin;
    p->SShift = sytost;
    p->VShift = jas;
    // A copy of its own, so the shift does not touch the library's picture.
    p->ChangedBmp = obraz->copy();
    HsvUtil::PosunHsvBitmapy(p->ChangedBmp, odstin, sytost, jas);
    // Counted as 3 bytes a pixel whatever the format. A picture of 1000 by 1000 counts 3000000, so
    // the default limit holds two: a third makes 9000000 and pushes the oldest out.
    p->fSize = int64_t(obraz->width()) * obraz->height() * 3;
    fAktSize += p->fSize;
    fPolozky.push_back(std::move(p));
    Omez();
    return &fPolozky.back()->ChangedBmp;
}

void tUpraveneTextury::Omez() {
    // The last entry stays even when it alone exceeds the limit, because GetTextureBmp returns a
    // pointer to it right after this call.
    while (fAktSize > fMaxSize && fPolozky.size() > 1) {
        fAktSize -= fPolozky.front()->fSize;
        fPolozky.erase(fPolozky.begin());
    }
}

void tUpraveneTextury::SetMaxSize(int64_t bajty) {
    fMaxSize = bajty;
    Omez();
}

// Pictures handed out from the cache are gone after this; the size limit stays.
void tUpraveneTextury::ClearAll() {
    fPolozky.clear();
    fAktSize = 0;
}

namespace {
// The cache standing in for those of the contexts; null when there is none.
tMglTexturyCache *gVlastniMglTexturyCache = nullptr;

struct tCacheKontextu {
    QOpenGLContext *Kontext;
    std::unique_ptr<tMglTexturyCache> Cache;
    // A context made anew (create() again) announces its end once more: one connection each.
    QMetaObject::Connection Konec;
};

// Never destroyed: contexts may outlive the program's static objects.
std::vector<tCacheKontextu> &CacheKontextu() {
    static auto *v = new std::vector<tCacheKontextu>;
    return *v;
}

// The context is about to go: its cache goes with it. Its names die with the context unless
// other contexts share them; then they are freed in it, made current on a surface of its own
// for the moment when it is not current.
void ZapomenCacheKontextu(QOpenGLContext *kontext) {
    auto &v = CacheKontextu();
    const auto it = std::find_if(v.begin(), v.end(), [&](const tCacheKontextu &c) { return c.Kontext == kontext; });
    if (it == v.end()) return;
    // Taken out before the entry is erased, so that the cache survives long enough to free its
    // names.
    std::unique_ptr<tMglTexturyCache> cache = std::move(it->Cache);
    QObject::disconnect(it->Konec);
    v.erase(it);
    QOpenGLContext *akt = QOpenGLContext::currentContext();
    // The group includes the context itself, so more than one member means that someone else still
    // uses the names.
    const bool sdilene = kontext->shareGroup() && kontext->shareGroup()->shares().size() > 1;
    // Here no switch of context is needed: either the current context can free the names, or
    // nobody shares them and forgetting is enough.
    if (akt == kontext || (akt && QOpenGLContext::areSharing(akt, kontext)) || !sdilene) {
        cache->DeleteTextures();
        return;
    }
    const tPredchoziKontextGl predchozi = ZapamatujKontextGl();
    QOffscreenSurface povrch;
    // The surface takes the context's format, since making a context current needs a compatible
    // one.
    povrch.setFormat(kontext->format());
    povrch.create();
    // If the context cannot be made current, the names are only forgotten when the cache is
    // destroyed on the next line. That happens before the previous context is restored.
    if (povrch.isValid() && kontext->makeCurrent(&povrch)) cache->DeleteTextures();
    cache.reset();
    ObnovKontextGl(predchozi);
}
} // namespace

tMglTexturyCache &MglTexturyCache() {
    if (gVlastniMglTexturyCache) return *gVlastniMglTexturyCache;
    QOpenGLContext *kontext = QOpenGLContext::currentContext();
    if (!kontext) {
        // Never given names in this function, so lookups miss and uploads are skipped.
        static tMglTexturyCache zadna(GL_TEXTURE_2D);
        return zadna;
    }
    auto &v = CacheKontextu();
    for (const tCacheKontextu &c : v)
        if (c.Kontext == kontext) return *c.Cache;
    // The cache sits behind a pointer, so references returned earlier stay valid when the list
    // grows or entries are erased.
    v.push_back({kontext, std::make_unique<tMglTexturyCache>(GL_TEXTURE_2D), {}});
    tCacheKontextu &nova = v.back();
    nova.Cache->GenTextures();
    // Direct, because the signal is the last moment when the context can still be used; a queued
    // call would come after its end.
    nova.Konec = QObject::connect(kontext, &QOpenGLContext::aboutToBeDestroyed, kontext,
                                  [kontext] { ZapomenCacheKontextu(kontext); }, Qt::DirectConnection);
    return *nova.Cache;
}

int PocetCachiKontextu() { return int(CacheKontextu().size()); }

tVlastniMglTexturyCache::tVlastniMglTexturyCache()
    : fVlastni(std::make_unique<tMglTexturyCache>(GL_TEXTURE_2D)), fPredchozi(gVlastniMglTexturyCache) {
    // Needs the picture's context current, as the names are made in it; without one the cache
    // stays empty.
    fVlastni->GenTextures();
    gVlastniMglTexturyCache = fVlastni.get();
}

// Leaves fVlastni null, which is how the destructor knows not to free the names of a borrowed
// cache. No names are made here either.
tVlastniMglTexturyCache::tVlastniMglTexturyCache(tMglTexturyCache &trvala) : fPredchozi(gVlastniMglTexturyCache) {
    gVlastniMglTexturyCache = &trvala;
}

tVlastniMglTexturyCache::~tVlastniMglTexturyCache() {
    // Puts back what was in force at construction, so nested objects must end in the reverse order
    // of their creation.
    gVlastniMglTexturyCache = fPredchozi;
    if (fVlastni) fVlastni->DeleteTextures();
}

// One for the whole program, unlike the OpenGL caches: it holds plain images, which do not depend
// on a context.
tUpraveneTextury &UpraveneTextury() {
    static tUpraveneTextury c;
    return c;
}
