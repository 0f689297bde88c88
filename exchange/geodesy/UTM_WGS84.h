#pragma once
// WGS 84 to UTM (transverse Mercator series, zones of 6 degrees, latitude bands).
#include <QChar>
#include <cstdint>

struct tUtmPozice {
    double Vychod = 0;            // easting, metres
    double Sever = 0;             // northing, metres (plus 10,000,000 south of the equator)
    int32_t Zona = 0;             // 1..60
    bool JizniPolokoule = false;  // latitude below 0
    QChar PismenoPasu;            // latitude band letter C..X
};

namespace UTM_WGS84 {

// False outside latitude -80..84 or longitude -180..180 (the result is not touched).
bool Wgs84NaUtm(double sirka, double delka, tUtmPozice &pozice);

}  // namespace UTM_WGS84
