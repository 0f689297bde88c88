#pragma once
// JPEG pictures: decoding at a reduced scale chosen from the wanted size, turned upright by
// the EXIF orientation; and the rotations and mirrorings that do the turning.
// Pictures are QImage::Format_BGR888 (24-bit); the turning keeps 32-bit pictures 32-bit.
#include <QImage>
#include <QString>

class TStream;

namespace JpgSupp {

// Decodes a JPEG file. Width and height are the stored size, exchanged for orientations
// 5 to 8. A file that does not exist gives a null image without error; a protected picture
// is deciphered in memory first. A damaged picture raises ExObrazek with libjpeg's message.
// A wanted size of 0 decodes at full size; a negative one follows the other's proportion.
QImage NactiJpg(const QString &soubor, int chtenaSirka, int chtenaVyska, int &sirka, int &vyska);
// The same from the stream's current position to its end.
QImage NactiJpgZeStreamu(TStream *stream, int chtenaSirka, int chtenaVyska, int &sirka, int &vyska);
QImage NactiJpgZBajtu(const unsigned char *data, int64_t delka, int chtenaSirka, int chtenaVyska, int &sirka,
                      int &vyska);

// The scale denominator (1, 2, 4 or 8) for a stored size and a wanted size (both non-zero).
int MeritkoDekodovani(int w, int h, int chtenaSirka, int chtenaVyska);

// Turns a picture upright by its EXIF orientation code (0, 1 and unknown codes: unchanged).
void OtocPodleExif(QImage &bitmapa, int orientace);
void OtocBitmapu90Vpravo(QImage &bitmapa);
void OtocBitmapu90Vlevo(QImage &bitmapa);
void OtocBitmapu180(QImage &bitmapa);
void PrevratBitmapuVodorovne(QImage &bitmapa);
void PrevratBitmapuSvisle(QImage &bitmapa);

}  // namespace JpgSupp
