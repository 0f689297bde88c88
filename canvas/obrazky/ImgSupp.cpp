/*
 * Loads a picture whose kind is decided by its first bytes, not by the file's name. A file is read
 * whole into memory and given to the stream loader, which deciphers a protected picture or takes
 * the plain bytes, and then picks the decoder. The wanted size is passed on only to the JPEG
 * decoder.
 */
#include "canvas/obrazky/ImgSupp.h"

#include <QFile>
#include <cstring>

#include "canvas/Grafika.h"
#include "canvas/obrazky/JpgSupp.h"
#include "canvas/obrazky/PngSupp.h"
#include "canvas/obrazky/SimpleCrypto.h"
#include "canvas/obrazky/WebpSupp.h"
#include "core/Stream.h"

namespace ImgSupp {

QString RozpoznejFormat(const unsigned char *d, int64_t n) {
    // RIFF also wraps other kinds of data, so the type at offset 8 must match too; bytes 4 to 7
    // hold a length and are skipped.
    if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WEBP", 4) == 0) return QStringLiteral("WEBP");
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return QStringLiteral("JPG");
    if (n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1A\n", 8) == 0) return QStringLiteral("PNG");
    if (n >= 2 && d[0] == 'B' && d[1] == 'M') return QStringLiteral("BMP");
    return {};
}

namespace {

QImage ZBajtu(const QByteArray &b, int cw, int ch, QString &format, int &sirka, int &vyska) {
    const auto *d = reinterpret_cast<const unsigned char *>(b.constData());
    format = RozpoznejFormat(d, std::min<int64_t>(b.size(), 12));
    QImage img;
    if (format == QLatin1String("WEBP")) {
        img = WebpSupp::NactiWebpZBajtu(d, b.size(), sirka, vyska);
    } else if (format == QLatin1String("JPG")) {
        img = JpgSupp::NactiJpgZBajtu(d, b.size(), cw, ch, sirka, vyska);
    } else if (format == QLatin1String("PNG")) {
        img = PngSupp::NactiPngZBajtu(b);
        // This decoder reports no size, so it is taken from the picture; a null picture gives 0 x
        // 0.
        sirka = img.width();
        vyska = img.height();
    } else if (format == QLatin1String("BMP")) {
        img = PngSupp::NactiBmpZBajtu(b);
        sirka = img.width();
        vyska = img.height();
    }
    return img;
}

}  // namespace

QImage NactiObrazekZeStreamu(TStream &stream, int cw, int ch, QString &format, int &sirka, int &vyska) {
    format.clear();
    sirka = vyska = 0;
    QByteArray b;
    if (SimpleCrypto::JeChraneny(stream)) {
        TMemoryStream plain;
        SimpleCrypto::Desifruj(stream, plain);
        b = plain.Data();
    } else {
        // The whole stream is read, wherever its position stood on entry.
        stream.SetPosition(0);
        b.resize(stream.Size());
        stream.ReadBuffer(b.data(), b.size());
    }
    try {
        return ZBajtu(b, cw, ch, format, sirka, vyska);
    } catch (...) {
        // A decoder may have set the size before it failed. The format name is kept, so the caller
        // can still tell what was recognised.
        sirka = vyska = 0;
        throw;
    }
}

QImage NactiObrazek(const QString &soubor, int cw, int ch, QString &format, int &sirka, int &vyska) {
    format.clear();
    sirka = vyska = 0;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw ExHortana(QStringLiteral("Soubor %1 nelze otevřít.").arg(soubor));
    TMemoryStream m(f.readAll());
    return NactiObrazekZeStreamu(m, cw, ch, format, sirka, vyska);
}

void ZmensiObrazek(QImage &bitmapa, double faktor) { Grafika::ZmensiBitmapu(bitmapa, faktor); }

}  // namespace ImgSupp
