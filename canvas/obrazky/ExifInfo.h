#pragma once
// The EXIF summary of a photo: camera, date, focal length, orientation and GPS position.
#include <QDateTime>
#include <QString>
#include <cstdint>

class TStream;

// All zero when the photo carries no EXIF data.
struct tHtwExifInfo {
    bool HasExifInfo = false;  // the EXIF details section has entries
    QString ExifVersion;
    QString CameraMaker;
    QString CameraModel;
    QDateTime DateTime;
    double FocalLength = 0;
    double FocalLength35mm = 0;
    double DigitalZoom = 0;  // 0 stored becomes 1
    int32_t Size = 0;        // not filled by the reader
    uint8_t Orientation = 0; // 0 when absent
    bool GpsPoziceVyplnena = false;
    double GpsDelka = 0;     // degrees, negative west
    double GpsSirka = 0;     // degrees, negative south
    bool NadmorskaVyskaVyplnena = false;
    double NadmorskaVyska = 0;
    bool SmerPohleduVyplnen = false;
    double SmerPohledu = 0;  // only with true north as its reference
};

namespace ExifInfo {

tHtwExifInfo NactiExifInfo(const QString &soubor);
// Reads from the stream's current position and puts the position back.
tHtwExifInfo NactiExifInfoZeStreamu(TStream &stream);
// From the bytes of a JPEG file (or of an APP1 "Exif" block).
tHtwExifInfo NactiExifInfoZBajtu(const unsigned char *data, int64_t delka);

}  // namespace ExifInfo
