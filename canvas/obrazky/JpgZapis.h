#pragma once
// Writing JPEG pictures, and carrying a photo's EXIF block over to the re-encoded file with
// its orientation reset once the pixels have been turned upright.
#include <QByteArray>
#include <QImage>
#include <cstdint>

namespace JpgZapis {

// The picture (any format) as a colour JPEG of the given quality (1 to 100), with the APP1
// block (starting "Exif\0\0") written right after the start when it is given. A null or empty
// picture raises ExObrazek.
QByteArray Koduj(const QImage &obrazek, int kvalita, const QByteArray &exifApp1 = {});

// The payload of the first APP1 "Exif" segment of a JPEG file's bytes (starting "Exif\0\0"),
// empty when the file has none or its markers are broken before it.
QByteArray ExifBlok(const QByteArray &jpeg);

// Sets the orientation tag (0x0112) of IFD0 in an APP1 "Exif" payload, in the block's own byte
// order. False, block untouched, when the block is malformed or carries no orientation tag.
bool NastavOrientaci(QByteArray &exifApp1, uint16_t orientace);

} // namespace JpgZapis
