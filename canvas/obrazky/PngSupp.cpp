/*
 * Turns PNG and BMP bytes into images of a settled pixel format. The file and stream entry points
 * only gather the bytes and pass them to the two functions that take a byte array; these decode
 * through Precti, which checks the declared size first. PNG bytes also have their chunk lengths
 * walked before the decoder sees them.
 */
#include "canvas/obrazky/PngSupp.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstring>

#include "canvas/obrazky/ObrazkyZaklad.h"
#include "core/Stream.h"

namespace PngSupp {

namespace {

QImage Precti(const QByteArray &data, const char *format, const char *nazev) {
    const QString chyba = ObrazkyZaklad::ChybaFormatu(nazev);
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    QImageReader r(&buf, format);
    r.setAutoTransform(false);
    const QSize s = r.size();  // the size the file declares, before any pixel is allocated
    if (!s.isValid()) throw ExObrazek(chyba);
    // isValid accepts a side of 0, so an empty size gets past the test above and ends here rather
    // than as a damaged picture.
    if (s.isEmpty()) Abort();
    ObrazkyZaklad::OverVelikost(s.width(), s.height(), chyba);
    QImage img;
    if (!r.read(&img) || img.isNull()) throw ExObrazek(chyba);
    return img;
}

QByteArray Zbytek(TStream &stream) {
    QByteArray b;
    b.resize(stream.Remaining());
    stream.ReadBuffer(b.data(), b.size());
    return b;
}

QByteArray Soubor(const QString &soubor, const char *nazev) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) throw ExObrazek(ObrazkyZaklad::ChybaFormatu(nazev));
    return f.readAll();
}

}  // namespace

// Every chunk's declared length must fit in the bytes left: libpng would otherwise allocate
// and clear whatever a damaged length asks for.
void OverBlokyPng(const QByteArray &data) {
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype n = data.size();
    // The walk starts behind the 8-byte PNG signature.
    qsizetype pos = 8;
    while (pos + 8 <= n) {
        const uint32_t delka = uint32_t(d[pos]) << 24 | uint32_t(d[pos + 1]) << 16 | uint32_t(d[pos + 2]) << 8 | d[pos + 3];
        // A chunk takes 12 bytes besides its data: length, type and checksum, 4 each. Thus a
        // header chunk of length 13 at position 8 puts the next one at 33. The comparison with the
        // bytes left comes before pos moves, so pos never passes n.
        if (delka > uint32_t(0x7FFFFFFF) || qsizetype(delka) + 12 > n - pos)
            throw ExObrazek(ObrazkyZaklad::ChybaFormatu("PNG"));
        // Bytes behind the end chunk are not examined.
        if (std::memcmp(d + pos + 4, "IEND", 4) == 0) return;
        pos += 12 + qsizetype(delka);
    }
}

QImage NactiPngZBajtu(const QByteArray &data) {
    OverBlokyPng(data);
    return Precti(data, "png", "PNG").convertToFormat(QImage::Format_ARGB32);
}
QImage NactiPngZeStreamu(TStream &stream) { return NactiPngZBajtu(Zbytek(stream)); }
QImage NactiPng(const QString &soubor) { return NactiPngZBajtu(Soubor(soubor, "PNG")); }

QImage NactiBmpZBajtu(const QByteArray &data) {
    const QImage img = Precti(data, "bmp", "BMP");
    // The format follows the decoded image, so callers must be ready for 3 or 4 bytes per pixel.
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_BGR888);
}
QImage NactiBmpZeStreamu(TStream &stream) { return NactiBmpZBajtu(Zbytek(stream)); }
QImage NactiBmp(const QString &soubor) { return NactiBmpZBajtu(Soubor(soubor, "BMP")); }

}  // namespace PngSupp
