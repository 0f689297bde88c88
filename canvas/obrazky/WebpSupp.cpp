/*
 * Reads and writes WebP through libwebp, with QImage memory as the decoder's target. The loaders
 * for files and streams end in NactiWebpZBajtu, which reads the header, allocates through the
 * shared size check and only then decodes. Saving encodes losslessly into a buffer owned by
 * libwebp and copies that to the stream.
 */
#include "canvas/obrazky/WebpSupp.h"

#include <QFile>
#include <webp/decode.h>
#include <webp/encode.h>

#include "canvas/obrazky/ObrazkyZaklad.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"

namespace WebpSupp {

namespace {
QString Chyba() { return QStringLiteral("Chyba při zpracování obrázku ve formátu WebP."); }
}  // namespace

QImage NactiWebpZBajtu(const unsigned char *data, int64_t delka, int &sirka, int &vyska) {
    // Both sizes are set again only after a successful decode, so they read 0 when an exception
    // leaves.
    sirka = vyska = 0;
    WebPBitstreamFeatures f;
    if (!data || delka <= 0 || WebPGetFeatures(data, size_t(delka), &f) != VP8_STATUS_OK) throw ExObrazek(Chyba());
    QImage img = ObrazkyZaklad::NovyObrazek(f.width, f.height,
                                            f.has_alpha ? QImage::Format_ARGB32 : QImage::Format_BGR888, Chyba());
    // Decoding goes straight into the image's rows, with its own stride because 24-bit rows are
    // padded to 4 bytes: a width of 5 takes 16 bytes, not 15.
    const uint8_t *ok = f.has_alpha
        ? WebPDecodeBGRAInto(data, size_t(delka), img.bits(), size_t(img.sizeInBytes()), int(img.bytesPerLine()))
        : WebPDecodeBGRInto(data, size_t(delka), img.bits(), size_t(img.sizeInBytes()), int(img.bytesPerLine()));
    if (!ok) throw ExObrazek(Chyba());
    sirka = f.width;
    vyska = f.height;
    return img;
}

QImage NactiWebpZeStreamu(TStream &stream, int &sirka, int &vyska) {
    sirka = vyska = 0;
    // The whole memory stream is decoded whatever its position, which does not move; any other
    // stream is rewound and read from its start.
    if (auto *m = dynamic_cast<TMemoryStream *>(&stream))  // decoded where it lies
        return NactiWebpZBajtu(reinterpret_cast<const unsigned char *>(m->Memory()), m->Size(), sirka, vyska);
    stream.SetPosition(0);
    QByteArray b;
    b.resize(stream.Size());
    stream.ReadBuffer(b.data(), b.size());
    return NactiWebpZBajtu(reinterpret_cast<const unsigned char *>(b.constData()), b.size(), sirka, vyska);
}

QImage NactiWebp(const QString &soubor, int &sirka, int &vyska) {
    sirka = vyska = 0;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) throw ExObrazek(Chyba());
    const QByteArray b = f.readAll();
    return NactiWebpZBajtu(reinterpret_cast<const unsigned char *>(b.constData()), b.size(), sirka, vyska);
}

void UlozWebpDoStreamu(const QImage &bitmapa, TStream &stream) {
    const int bpp = ObrazkyZaklad::BajtuNaPixel(bitmapa);
    // RGB888 also has 3 bytes per pixel, but with red first, while the encoder called below
    // expects blue first.
    if (bpp == 0 || bitmapa.format() == QImage::Format_RGB888)
        throw ExObrazek(QStringLiteral("Nepodporovaný formát dat při zpracování obrázku ve formátu WebP."));
    QImage zdroj = bitmapa;
    // WebP stores straight alpha, so premultiplied colours are divided back first; encoded as they
    // are, translucent pixels would come out too dark.
    if (zdroj.format() == QImage::Format_ARGB32_Premultiplied) zdroj = zdroj.convertToFormat(QImage::Format_ARGB32);
    uint8_t *vystup = nullptr;
    size_t n = 0;
    if (bpp == 4)
        n = WebPEncodeLosslessBGRA(zdroj.constBits(), zdroj.width(), zdroj.height(), int(zdroj.bytesPerLine()), &vystup);
    else
        n = WebPEncodeLosslessBGR(zdroj.constBits(), zdroj.width(), zdroj.height(), int(zdroj.bytesPerLine()), &vystup);
    // Frees the encoder's buffer on every way out, including an exception from WriteBuffer. It
    // must be set up after encoding, because it copies the pointer.
    struct tUvolni {
        uint8_t *p;
        ~tUvolni() { WebPFree(p); }
    } uvolni{vystup};
    if (n > 0 && vystup) stream.WriteBuffer(vystup, int64_t(n));
}

void UlozWebp(const QImage &bitmapa, const QString &soubor) {
    UNI::NahradSouborBezpecne(soubor, [&](TStream &s) { UlozWebpDoStreamu(bitmapa, s); });
}

}  // namespace WebpSupp
