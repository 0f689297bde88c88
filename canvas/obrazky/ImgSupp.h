#pragma once
// The loader that recognises a picture by its first bytes: WebP, JPEG, PNG or BMP, and
// protected pictures; and the shrinking of pictures by box averaging.
#include <QImage>
#include <QString>

class TStream;

namespace ImgSupp {

// Format names: "WEBP", "JPG", "PNG", "BMP"; empty (and a null picture, no error) when the
// first bytes name none of them. Decoder errors pass on as ExObrazek.
QImage NactiObrazek(const QString &soubor, int chtenaSirka, int chtenaVyska, QString &format, int &sirka, int &vyska);
QImage NactiObrazekZeStreamu(TStream &stream, int chtenaSirka, int chtenaVyska, QString &format, int &sirka,
                             int &vyska);
// The format the first (up to 12) bytes name.
QString RozpoznejFormat(const unsigned char *data, int64_t delka);

// Shrinks in place by the factor (Grafika::ZmensiBitmapu).
void ZmensiObrazek(QImage &bitmapa, double faktor);

}  // namespace ImgSupp
