/*
 * Decodes PNG and BMP pictures from a byte array, a stream or a file. The stream and file readers
 * only gather the bytes and hand them to the byte-array reader, so one routine checks the declared
 * size before decoding. Unreadable data is reported with ExObrazek.
 */
#include "canvas/PngSupp.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "canvas/ObrazkyZaklad.h"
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
    // Qt calls a size with a zero side valid but empty, so this case is told apart from an
    // unreadable header.
    if (s.isEmpty()) Abort();
    ObrazkyZaklad::OverVelikost(s.width(), s.height(), chyba);
    QImage img;
    if (!r.read(&img) || img.isNull()) throw ExObrazek(chyba);
    return img;
}

QByteArray Zbytek(TStream &stream) {
    QByteArray b;
    // Takes all bytes from the current position to the end, so the picture must be the last thing
    // in the stream.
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

QImage NactiPngZBajtu(const QByteArray &data) {
    return Precti(data, "png", "PNG").convertToFormat(QImage::Format_ARGB32);
}
QImage NactiPngZeStreamu(TStream &stream) { return NactiPngZBajtu(Zbytek(stream)); }
QImage NactiPng(const QString &soubor) { return NactiPngZBajtu(Soubor(soubor, "PNG")); }

QImage NactiBmpZBajtu(const QByteArray &data) {
    const QImage img = Precti(data, "bmp", "BMP");
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_BGR888);
}
QImage NactiBmpZeStreamu(TStream &stream) { return NactiBmpZBajtu(Zbytek(stream)); }
QImage NactiBmp(const QString &soubor) { return NactiBmpZBajtu(Soubor(soubor, "BMP")); }

}  // namespace PngSupp
