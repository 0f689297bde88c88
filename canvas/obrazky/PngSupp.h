#pragma once
// PNG and BMP pictures through Qt's readers. PNG gives 32-bit pictures with straight alpha
// (Format_ARGB32; palette and grey pictures are expanded, so every pixel is set); BMP gives
// 24-bit (Format_BGR888), or 32-bit when the file has alpha.
#include <QImage>
#include <QString>

class TStream;

namespace PngSupp {

// An empty picture ends with the silent abort; a damaged one raises ExObrazek.
QImage NactiPng(const QString &soubor);
// From the stream's current position; the stream is left at its end.
QImage NactiPngZeStreamu(TStream &stream);
QImage NactiPngZBajtu(const QByteArray &data);
// Raises ExObrazek when a chunk's declared length does not fit in the bytes left: libpng would
// otherwise allocate whatever a damaged length asks for before it finds the data missing.
void OverBlokyPng(const QByteArray &data);

QImage NactiBmp(const QString &soubor);
QImage NactiBmpZeStreamu(TStream &stream);
QImage NactiBmpZBajtu(const QByteArray &data);

}  // namespace PngSupp
