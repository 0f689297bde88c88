#include "canvas/obrazky/Obrazek.h"

#include <FreeImage.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <mutex>

#include "canvas/Grafika.h"
#include "canvas/obrazky/ObrazkyZaklad.h"
#include "canvas/obrazky/PngSupp.h"
#include "core/AlphaColorUtils.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/Vzorce.h"

namespace {

// A JPEG without its metadata segments (Exif, XMP, ICC, IPTC, comments). FreeImage parses
// them on every load and reads out of bounds on damaged Exif blocks, yet the picture needs
// none of them: the pixels decode the same without. JFIF (APP0) and Adobe (APP14), which
// decide the colour transform, stay. A segment whose length runs past the data ends the
// copy there: the decoder then sees a cut file and reports it.
QByteArray JpegBezMetadat(const QByteArray &data) {
    const auto *b = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) return data;
    QByteArray vysledek;
    vysledek.reserve(n);
    vysledek.append(data.constData(), 2);
    qsizetype i = 2;
    while (i + 1 < n) {
        if (b[i] != 0xFF) break;
        qsizetype j = i + 1;
        while (j < n && b[j] == 0xFF) ++j;  // fill bytes before a marker
        if (j >= n) break;
        const unsigned char m = b[j];
        if (m == 0xDA) {  // start of scan: the entropy-coded data follow, nothing to drop
            vysledek.append(data.constData() + j - 1, n - (j - 1));
            return vysledek;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // markers without a length
            vysledek.append(char(0xFF)).append(char(m));
            i = j + 1;
            continue;
        }
        if (j + 2 >= n) break;
        const qsizetype delka = (qsizetype(b[j + 1]) << 8) | b[j + 2];
        if (delka < 2 || j + 1 + delka > n) break;
        const bool metadata = (m >= 0xE1 && m <= 0xED) || m == 0xEF || m == 0xFE;
        if (!metadata) vysledek.append(char(0xFF)).append(data.constData() + j, 1 + delka);
        i = j + 1 + delka;
    }
    return vysledek;
}

// FreeImage reports why a plugin failed through a global callback; the load that is running
// on this thread picks the text up.
thread_local QString tZpravaKnihovny;

void ZpravaFreeImage(FREE_IMAGE_FORMAT, const char *zprava) {
    tZpravaKnihovny = zprava ? QString::fromUtf8(zprava) : QString();
}

void PripravKnihovnu() {
    static std::once_flag jednou;
    std::call_once(jednou, [] { FreeImage_SetOutputMessage(ZpravaFreeImage); });
}

struct tFiBitmapa {
    FIBITMAP *b = nullptr;
    explicit tFiBitmapa(FIBITMAP *x = nullptr) : b(x) {}
    ~tFiBitmapa() {
        if (b) FreeImage_Unload(b);
    }
    tFiBitmapa(const tFiBitmapa &) = delete;
    tFiBitmapa &operator=(const tFiBitmapa &) = delete;
    void Nahrad(FIBITMAP *x) {
        if (b) FreeImage_Unload(b);
        b = x;
    }
};

struct tFiPamet {
    FIMEMORY *m;
    explicit tFiPamet(const QByteArray &data)
        : m(FreeImage_OpenMemory(reinterpret_cast<BYTE *>(const_cast<char *>(data.constData())), DWORD(data.size()))) {}
    ~tFiPamet() {
        if (m) FreeImage_CloseMemory(m);
    }
    tFiPamet(const tFiPamet &) = delete;
    tFiPamet &operator=(const tFiPamet &) = delete;
};

[[noreturn]] void ChybaKnihovny(const QString &vychozi) {
    const QString z = tZpravaKnihovny.isEmpty() ? vychozi : tZpravaKnihovny;
    throw ExObrazek(z);
}

// Pixels per centimetre rounded to a whole number of dots per inch.
double RozliseniPxNaCm(unsigned bodyNaMetr) {
    const double pxNaCm = bodyNaMetr / 100.0;
    return std::round(pxNaCm * 2.54) / 2.54;
}

// Any FreeImage picture as a standard 24- or 32-bit one (nullptr when it cannot be converted).
FIBITMAP *NaStandardni(FIBITMAP *dib) {
    switch (FreeImage_GetImageType(dib)) {
    case FIT_BITMAP:
        return nullptr;
    case FIT_RGB16:
    case FIT_RGBA16:
        return FreeImage_ConvertTo32Bits(dib);
    case FIT_RGBF:
    case FIT_RGBAF:
        return FreeImage_ToneMapping(dib, FITMO_DRAGO03, 0, 0);
    default:
        return FreeImage_ConvertToStandardType(dib, TRUE);
    }
}

// What the chunks before the image data of a PNG say about how it decodes.
struct tPngHlavicka {
    int sirka = 0, vyska = 0, hloubka = 0, typBarev = -1;
    bool tabulkaPruhlednosti = false;  // a tRNS chunk
    bool gama = false;
    uint32_t gamaHodnota = 0;  // times 100000
    bool rozliseniVMetrech = false;
    uint32_t bodyNaMetrX = 0, bodyNaMetrY = 0;
};

uint32_t PngCislo(const unsigned char *b) {
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

// Walks the chunks up to the first image data; false when the data are not a PNG or a chunk
// runs past them (the decoder then reports the damage its own way).
bool CtiPngHlavicku(const QByteArray &data, tPngHlavicka &h) {
    const auto *b = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype n = data.size();
    static const unsigned char podpis[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n < 8 + 25 || std::memcmp(b, podpis, 8) != 0) return false;
    qsizetype i = 8;
    bool hlavicka = false;
    while (i + 8 <= n) {
        const uint32_t delka = PngCislo(b + i);
        if (delka > uint32_t(n - i - 8) || n - i - 8 - qsizetype(delka) < 4) return false;
        const unsigned char *typ = b + i + 4, *obsah = b + i + 8;
        if (std::memcmp(typ, "IHDR", 4) == 0) {
            if (delka != 13 || hlavicka) return false;
            hlavicka = true;
            const uint32_t w = PngCislo(obsah), v = PngCislo(obsah + 4);
            if (w == 0 || v == 0 || w > 0x7FFFFFFFu || v > 0x7FFFFFFFu) return false;
            h.sirka = int(w);
            h.vyska = int(v);
            h.hloubka = obsah[8];
            h.typBarev = obsah[9];
        } else if (!hlavicka) {
            return false;
        } else if (std::memcmp(typ, "IDAT", 4) == 0) {
            return true;
        } else if (std::memcmp(typ, "tRNS", 4) == 0) {
            h.tabulkaPruhlednosti = true;
        } else if (std::memcmp(typ, "gAMA", 4) == 0 && delka == 4) {
            h.gama = true;
            h.gamaHodnota = PngCislo(obsah);
        } else if (std::memcmp(typ, "pHYs", 4) == 0 && delka == 9) {
            h.rozliseniVMetrech = obsah[8] == 1;
            h.bodyNaMetrX = PngCislo(obsah);
            h.bodyNaMetrY = PngCislo(obsah + 4);
        }
        i += 8 + qsizetype(delka) + 4;
    }
    return false;
}

// Qt's PNG decoder is markedly faster than FreeImage's on large scans, so the common PNGs
// go through it. The rest keep FreeImage, whose results the pictures already saved in
// projects were seen with: a colour made transparent in a grey or RGB picture, 16-bit grey
// (FreeImage stretches its range) and a file gamma other than the screen's own (FreeImage
// corrects it, Qt does not).
bool PngProQt(const tPngHlavicka &h) {
    switch (h.typBarev) {
    case 0:  // grey
        if (h.hloubka == 16 || h.tabulkaPruhlednosti) return false;
        if (h.hloubka != 1 && h.hloubka != 2 && h.hloubka != 4 && h.hloubka != 8) return false;
        break;
    case 2:  // RGB
        if (h.tabulkaPruhlednosti || (h.hloubka != 8 && h.hloubka != 16)) return false;
        break;
    case 3:  // palette
        if (h.hloubka != 1 && h.hloubka != 2 && h.hloubka != 4 && h.hloubka != 8) return false;
        break;
    case 4:  // grey and alpha
    case 6:  // RGBA
        if (h.hloubka != 8 && h.hloubka != 16) return false;
        break;
    default:
        return false;
    }
    // 1/2.2 written in its usual roundings; FreeImage leaves such pixels as they are.
    return !h.gama || (h.gamaHodnota >= 45000 && h.gamaHodnota <= 46000);
}

}  // namespace

QString tObrazek::TextChyby(const QString &soubor, const QString &duvod) {
    return QStringLiteral("Při otevírání připojeného obrázku (%1) došlo k chybě (%2).").arg(soubor, duvod);
}

tObrazek::tObrazek(const QString &soubor, bool premultiply, bool invert, uint8_t nejmensiJas, uint8_t nejvetsiJas,
                   bool prebarvit, TColor novaBarva)
    : fSoubor(soubor) {
    QByteArray data;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        fChyba = true;
        fChybaText = TextChyby(soubor, QStringLiteral("soubor nelze otevřít"));
        return;
    }
    data = f.readAll();
    Nacti(data, premultiply, invert, nejmensiJas, nejvetsiJas, prebarvit, novaBarva);
}

tObrazek::tObrazek(TStream &s, bool premultiply, bool invert, uint8_t nejmensiJas, uint8_t nejvetsiJas,
                   bool prebarvit, TColor novaBarva, const QString &soubor)
    : fSoubor(soubor) {
    QByteArray data;
    try {
        const int64_t zbyva = s.Remaining();
        if (zbyva > std::numeric_limits<int32_t>::max()) throw ExObrazek(QStringLiteral("obrázek je příliš velký"));
        data.resize(qsizetype(zbyva));
        data.resize(qsizetype(s.Read(data.data(), zbyva)));
    } catch (const std::exception &e) {
        fChyba = true;
        fChybaText = TextChyby(fSoubor, QString::fromUtf8(e.what()));
        return;
    }
    Nacti(data, premultiply, invert, nejmensiJas, nejvetsiJas, prebarvit, novaBarva);
}

void tObrazek::NastavChybu(const QString &soubor, const QString &duvod) {
    fBitmap32 = QImage();
    fSoubor = soubor;
    fChyba = true;
    fChybaText = TextChyby(soubor, duvod);
}

void tObrazek::Nacti(const QByteArray &data, bool premultiply, bool invert, uint8_t nejmensiJas,
                     uint8_t nejvetsiJas, bool prebarvit, TColor novaBarva) {
    PripravKnihovnu();
    fBitmap32 = QImage();
    fChyba = false;
    fRozliseniZeSouboru = true;
    fChybaText.clear();
    try {
        tZpravaKnihovny.clear();
        if (data.isEmpty()) throw ExObrazek(QStringLiteral("prázdný soubor"));
        // Every PNG chunk's length is checked before either decoder sees the data: libpng,
        // under Qt's reader and under FreeImage alike, allocates whatever a damaged length asks
        // for before it finds the bytes missing.
        static const char podpisPng[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
        if (data.startsWith(QByteArrayView(podpisPng, 8))) {
            try {
                PngSupp::OverBlokyPng(data);
            } catch (const ExObrazek &) {
                throw ExObrazek(QStringLiteral("poškozený obrázek"));
            }
        }
        tPngHlavicka png;
        if (CtiPngHlavicku(data, png) && PngProQt(png)) {
            fRozliseniZeSouboru = png.rozliseniVMetrech;
            NactiPng(data, png.sirka, png.vyska, png.typBarev == 4 || png.typBarev == 6 || png.tabulkaPruhlednosti,
                     png.rozliseniVMetrech ? png.bodyNaMetrX : 2835, png.rozliseniVMetrech ? png.bodyNaMetrY : 2835);
        } else {
            NactiFreeImage(data);
        }
        UpravBarvy(premultiply, invert, nejmensiJas, nejvetsiJas, prebarvit, novaBarva);
    } catch (const std::exception &e) {
        fBitmap32 = QImage();
        fChyba = true;
        const auto *h = dynamic_cast<const ExHortana *>(&e);
        fChybaText = TextChyby(fSoubor, h ? h->Zprava() : QString::fromUtf8(e.what()));
    }
}

void tObrazek::NactiPng(const QByteArray &data, int sirka, int vyska, bool pruhlednost, uint32_t bodyNaMetrX,
                        uint32_t bodyNaMetrY) {
    // The declared size is checked before the decoder allocates the pixels.
    ObrazkyZaklad::OverVelikost(sirka, vyska, QStringLiteral("obrázek má nepřípustnou velikost"));
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    QImageReader cteni(&buf, "png");
    cteni.setAutoTransform(false);
    cteni.setAllocationLimit(0);  // the size check above is the program's own bound
    QImage img = cteni.read();
    if (img.isNull() || img.width() != sirka || img.height() != vyska)
        throw ExObrazek(QStringLiteral("poškozený obrázek"));
    fWidthOriginal = sirka;
    fHeightOriginal = vyska;
    fOriginalResolutionPxNaCmX = RozliseniPxNaCm(bodyNaMetrX);
    fOriginalResolutionPxNaCmY = RozliseniPxNaCm(bodyNaMetrY);
    fPruhlednost = pruhlednost;
    switch (img.format()) {
    case QImage::Format_RGB32:  // alpha bytes are 0xFF already
        img.reinterpretAsFormat(QImage::Format_ARGB32);
        break;
    case QImage::Format_ARGB32:
        break;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied: {
        // Sixteen-bit channels keep their high byte, as the pictures read before did; Qt's own
        // conversion rounds instead.
        if (img.format() == QImage::Format_RGBA64_Premultiplied) img.convertTo(QImage::Format_RGBA64);
        QImage c = ObrazkyZaklad::NovyObrazek(sirka, vyska, QImage::Format_ARGB32,
                                              QStringLiteral("nedostatek paměti pro obrázek"));
        for (int y = 0; y < vyska; ++y) {
            const auto *src = reinterpret_cast<const QRgba64 *>(img.constScanLine(y));
            auto *dst = reinterpret_cast<uint32_t *>(c.scanLine(y));
            for (int x = 0; x < sirka; ++x)
                dst[x] = (uint32_t(pruhlednost ? src[x].alpha() >> 8 : 0xFF) << 24) |
                         (uint32_t(src[x].red() >> 8) << 16) | (uint32_t(src[x].green() >> 8) << 8) |
                         uint32_t(src[x].blue() >> 8);
        }
        img = std::move(c);
        break;
    }
    default:  // palettes and grey: the colour table gives exact 8-bit colours
        img.convertTo(QImage::Format_ARGB32);
        break;
    }
    if (img.isNull() || img.format() != QImage::Format_ARGB32)
        throw ExObrazek(QStringLiteral("nedostatek paměti pro obrázek"));
    fBitmap32 = std::move(img);
}

void tObrazek::NactiFreeImage(const QByteArray &data) {
    {
        // FreeImage reads from these bytes without copying them: they live as long as the load.
        const QByteArray bezMetadat = JpegBezMetadat(data);
        tFiPamet pamet(bezMetadat);
        if (!pamet.m) throw ExObrazek(QStringLiteral("nedostatek paměti"));
        const FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromMemory(pamet.m, 0);
        if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif))
            throw ExObrazek(QStringLiteral("neznámý formát obrázku"));
        // The declared size is checked before any plugin allocates the pixels.
        if (FreeImage_FIFSupportsNoPixels(fif)) {
            tFiBitmapa hlava(FreeImage_LoadFromMemory(fif, pamet.m, FIF_LOAD_NOPIXELS));
            if (!hlava.b) ChybaKnihovny(QStringLiteral("poškozený obrázek"));
            ObrazkyZaklad::OverVelikost(FreeImage_GetWidth(hlava.b), FreeImage_GetHeight(hlava.b),
                                        QStringLiteral("obrázek má nepřípustnou velikost"));
            FreeImage_SeekMemory(pamet.m, 0, SEEK_SET);
        }
        tFiBitmapa dib(FreeImage_LoadFromMemory(fif, pamet.m, 0));
        if (!dib.b || !FreeImage_HasPixels(dib.b)) ChybaKnihovny(QStringLiteral("poškozený obrázek"));
        const int w = int(FreeImage_GetWidth(dib.b));
        const int h = int(FreeImage_GetHeight(dib.b));
        ObrazkyZaklad::OverVelikost(w, h, QStringLiteral("obrázek má nepřípustnou velikost"));
        fWidthOriginal = w;
        fHeightOriginal = h;
        fOriginalResolutionPxNaCmX = RozliseniPxNaCm(FreeImage_GetDotsPerMeterX(dib.b));
        fOriginalResolutionPxNaCmY = RozliseniPxNaCm(FreeImage_GetDotsPerMeterY(dib.b));
        fPruhlednost = FreeImage_IsTransparent(dib.b) != 0;

        if (FIBITMAP *std = NaStandardni(dib.b)) dib.Nahrad(std);
        else if (FreeImage_GetImageType(dib.b) != FIT_BITMAP) ChybaKnihovny(QStringLiteral("nepodporovaný typ obrázku"));
        // 24-bit pictures (scans, photos) are copied straight from their rows; palette and grey
        // ones FreeImage spreads to 32 bits first, a transparency table into the alpha channel.
        if (FreeImage_GetBPP(dib.b) != 32 && FreeImage_GetBPP(dib.b) != 24) {
            FIBITMAP *b32 = FreeImage_ConvertTo32Bits(dib.b);
            if (!b32) ChybaKnihovny(QStringLiteral("nepodporovaný formát pixelů"));
            dib.Nahrad(b32);
        }
        if (int(FreeImage_GetWidth(dib.b)) != w || int(FreeImage_GetHeight(dib.b)) != h)
            ChybaKnihovny(QStringLiteral("poškozený obrázek"));

        QImage img = ObrazkyZaklad::NovyObrazek(w, h, QImage::Format_ARGB32,
                                                QStringLiteral("nedostatek paměti pro obrázek"));
        // FreeImage keeps its rows bottom-up. A picture without transparency is opaque whatever
        // its alpha bytes say.
        const bool bpp24 = FreeImage_GetBPP(dib.b) == 24;
        for (int i = 0; i < h; ++i) {
            const BYTE *src = FreeImage_GetScanLine(dib.b, i);
            auto *dst = reinterpret_cast<uint32_t *>(img.scanLine(h - 1 - i));
            if (bpp24) {
                for (int x = 0; x < w; ++x, src += 3)
                    dst[x] = 0xFF000000u | (uint32_t(src[FI_RGBA_RED]) << 16) | (uint32_t(src[FI_RGBA_GREEN]) << 8) |
                             src[FI_RGBA_BLUE];
            } else {
                for (int x = 0; x < w; ++x, src += 4)
                    dst[x] = (uint32_t(fPruhlednost ? src[FI_RGBA_ALPHA] : 0xFF) << 24) |
                             (uint32_t(src[FI_RGBA_RED]) << 16) | (uint32_t(src[FI_RGBA_GREEN]) << 8) |
                             src[FI_RGBA_BLUE];
            }
        }

        fBitmap32 = std::move(img);
    }
}

void tObrazek::UpravBarvy(bool premultiply, bool invert, uint8_t nejmensiJas, uint8_t nejvetsiJas, bool prebarvit,
                          TColor novaBarva) {
    QImage &img = fBitmap32;
    const int w = img.width(), h = img.height();
    {
        const int lo = std::min(nejmensiJas, nejvetsiJas);
        const int hi = std::max(nejmensiJas, nejvetsiJas);
        const bool rozsah = nejmensiJas != 0 || nejvetsiJas != 255;
        const int nr = Barva::Cervena(novaBarva), ng = Barva::Zelena(novaBarva), nb = Barva::Modra(novaBarva);
        // Without colour options the pixels are final already: a scan is not walked again.
        for (int y = 0; (invert || rozsah || prebarvit) && y < h; ++y) {
            auto *r = reinterpret_cast<uint32_t *>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                uint32_t p = r[x];
                const int a = int(p >> 24);
                int cr = int((p >> 16) & 0xFF), cg = int((p >> 8) & 0xFF), cb = int(p & 0xFF);
                if (invert) {
                    cr = 255 - cr;
                    cg = 255 - cg;
                    cb = 255 - cb;
                }
                if (rozsah) {
                    cr = lo + (hi - lo) * cr / 255;
                    cg = lo + (hi - lo) * cg / 255;
                    cb = lo + (hi - lo) * cb / 255;
                }
                if (prebarvit) {
                    const int seda = (30 * cr + 59 * cg + 11 * cb) / 100;
                    cr = seda * nr / 255;
                    cg = seda * ng / 255;
                    cb = seda * nb / 255;
                }
                r[x] = (uint32_t(a) << 24) | (uint32_t(cr) << 16) | (uint32_t(cg) << 8) | uint32_t(cb);
            }
        }
        if (premultiply && fPruhlednost) {
            for (int y = 0; y < h; ++y)
                AlphaColorUtils::PremultiplyAlpha(reinterpret_cast<uint32_t *>(img.scanLine(y)), w);
            img.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
}

void tObrazek::Clear() {
    fBitmap32 = QImage();
    fChyba = false;
}

QRect tObrazek::BoundingRect() const {
    return QRect(QPoint(0, 0), QPoint(std::max(Width() - 1, 0), std::max(Height() - 1, 0)));
}

void tObrazek::DrawToDc(QPainter &p, const QRect &cil, const QRect &zdroj) const {
    if (!JePlatny() || cil.isEmpty() || zdroj.isEmpty()) return;
    const bool hladke = p.testRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRectF(cil), fBitmap32, QRectF(zdroj));
    p.setRenderHint(QPainter::SmoothPixmapTransform, hladke);
}

void tObrazek::DrawToDc(QPainter &p, const QRect &cil) const {
    DrawToDc(p, cil, QRect(0, 0, Width(), Height()));
}

void tObrazek::FillRect(QPainter &p, const QRect &obdelnik, int kotvaX, int kotvaY) const {
    if (!JePlatny() || obdelnik.isEmpty()) return;
    const int w = Width(), h = Height();
    const int konecX = obdelnik.x() + obdelnik.width();
    const int konecY = obdelnik.y() + obdelnik.height();
    for (int y = obdelnik.y(); y < konecY;) {
        const int sy = (((y - kotvaY) % h) + h) % h;
        const int vyska = std::min(h - sy, konecY - y);
        for (int x = obdelnik.x(); x < konecX;) {
            const int sx = (((x - kotvaX) % w) + w) % w;
            const int sirka = std::min(w - sx, konecX - x);
            DrawToDc(p, QRect(x, y, sirka, vyska), QRect(sx, sy, sirka, vyska));
            x += sirka;
        }
        y += vyska;
    }
}

void tObrazek::ZapisDoBitmapy(QImage &bitmapa) const {
    bitmapa = JePlatny() ? fBitmap32.convertToFormat(QImage::Format_ARGB32) : QImage();
}

QImage tObrazek::Obrazek24() const {
    if (!JePlatny()) return {};
    QImage vysledek = ObrazkyZaklad::NovyObrazek(Width(), Height(), QImage::Format_RGB888,
                                                 QStringLiteral("Nedostatek paměti pro obrázek."));
    vysledek.fill(Qt::white);
    QPainter p(&vysledek);
    p.drawImage(0, 0, fBitmap32);
    return vysledek;
}

namespace {
void UlozObrazek(const QImage &img, const QString &soubor, const char *format, int kvalita) {
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, format, kvalita))
        throw ExHortana(QStringLiteral("Obrázek se nepodařilo uložit do souboru %1.").arg(soubor));
    UNI::NahradSouborBezpecne(soubor, [&](TStream &s) { s.WriteBuffer(data.constData(), data.size()); }, false);
}
}  // namespace

void tObrazek::SaveAsBmp(const QString &soubor) const {
    if (!JePlatny()) return;
    UlozObrazek(Obrazek24(), soubor, "BMP", -1);
}

void tObrazek::SaveAsJpg(const QString &soubor, int kvalita) const {
    if (!JePlatny()) return;
    UlozObrazek(Obrazek24(), soubor, "JPG", kvalita);
}

void tObrazek::PrevedNaBGRA() {
    if (JePlatny()) Grafika::ProhodCervenouAModrou(fBitmap32);
}

void tObrazek::UpravRozmeryPodleProporci(double &sirka, double &vyska) const {
    if (fChyba || !JePlatny() || sirka == 0 || vyska == 0) return;
    Vzorce::ZachovejPomerStran(sirka, vyska, Width(), Height());
}

void tObrazek::UpravSouradnicePodleProporci(double &x1, double &y1, double &x2, double &y2) const {
    if (fChyba || !JePlatny() || x1 == x2 || y1 == y2) return;
    Vzorce::PrizpusobPomeruStran(x1, y1, x2, y2, Width(), Height(), 1, 1);
}

int Obrazek::PocetFormatu() {
    PripravKnihovnu();
    return FreeImage_GetFIFCount();
}

QString Obrazek::MaskyFormatu(int format) {
    PripravKnihovnu();
    const char *ext = format >= 0 ? FreeImage_GetFIFExtensionList(FREE_IMAGE_FORMAT(format)) : nullptr;
    return QStringLiteral("*.") + QString::fromUtf8(ext ? ext : "").replace(QLatin1Char(','), QStringLiteral(";*."));
}

QString Obrazek::PopisFormatu(int format) {
    PripravKnihovnu();
    const char *popis = format >= 0 ? FreeImage_GetFIFDescription(FREE_IMAGE_FORMAT(format)) : nullptr;
    return QString::fromUtf8(popis ? popis : "").trimmed();
}

bool Obrazek::FormatLzeCist(int format) {
    PripravKnihovnu();
    return format >= 0 && FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format));
}
