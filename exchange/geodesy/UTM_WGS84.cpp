/*
 * Converts a latitude and longitude in degrees to UTM: it picks the zone, sums a power series in
 * the longitude offset from the zone's central meridian, then scales and shifts the result.
 * Wgs84NaUtm checks the ranges first, so PismenoPasu gets only latitudes from -80 to 84.
 */
#include "exchange/geodesy/UTM_WGS84.h"

#include <cmath>
#include <numbers>

namespace UTM_WGS84 {

namespace {

QChar PismenoPasu(double sirka) {
    const int a = static_cast<int>(std::floor(std::fabs(sirka) / 8.0));
    if (sirka >= 0) {
        if (a >= 10) return u'X';
        static const char16_t sever[] = u"NPQRSTUVWX";  // O is not used
        return sever[a];
    }
    if (a >= 10) return u'C';
    static const char16_t jih[] = u"MLKJHGFEDC";  // I is not used
    return jih[a];
}

}  // namespace

bool Wgs84NaUtm(double sirka, double delka, tUtmPozice &pozice) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(sirka >= -80 && sirka <= 84 && delka >= -180 && delka <= 180)) return false;
    // Longitude 180 is the east edge of zone 60, the same meridian as -180; there is no zone 61.
    const int zona = std::min(60, static_cast<int>(std::floor((delka + 180.0) / 6.0)) + 1);
    const double stupen = std::numbers::pi / 180.0;
    // Zone 33 gives 33 * 6 - 183 = 15 degrees, the middle of 12 to 18.
    const double stredniPolednik = static_cast<float>((zona * 6 - 183) * stupen);

    constexpr double a = 6378137.0, b = 6356752.314;
    const double f = sirka * stupen;
    const double l = delka * stupen - stredniPolednik;
    const double ep2 = (a * a - b * b) / (b * b);
    const double c = std::cos(f);
    const double nu2 = ep2 * c * c;
    const double N = a * a / (b * std::sqrt(1 + nu2));
    const double t = std::tan(f);
    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double l2 = l * l, l3 = l2 * l, l4 = l2 * l2, l5 = l4 * l, l6 = l4 * l2, l7 = l6 * l, l8 = l4 * l4;
    const double c2 = c * c, c3 = c2 * c, c4 = c2 * c2, c5 = c4 * c, c6 = c4 * c2, c7 = c6 * c, c8 = c4 * c4;

    const double x = N * c * l + N / 6 * c3 * (1 - t2 + nu2) * l3 +
                     N / 120 * c5 * (5 - 18 * t2 + t4 + 14 * nu2 - 58 * t2 * nu2) * l5 +
                     N / 5040 * c7 * (61 - 479 * t2 + 179 * t4 - t6) * l7;

    constexpr double n = 0.0016792204056686158;
    const double n2 = n * n, n3 = n2 * n, n4 = n2 * n2, n5 = n4 * n;
    const double b1 = -3 * n / 2 + 9 * n3 / 16 - 3 * n5 / 32;
    const double b2 = 15 * n2 / 16 - 15 * n4 / 32;
    const double b3 = -35 * n3 / 48 + 105 * n5 / 256;
    const double b4 = 315 * n4 / 512;
    // Meridian arc from the equator to the latitude; it is the northing on the central meridian,
    // where l is 0.
    const double B = 6367444.657 * (1 + n2 / 4 + n4 / 64) *
                     (f + b1 * std::sin(2 * f) + b2 * std::sin(4 * f) + b3 * std::sin(6 * f) + b4 * std::sin(8 * f));

    const double y = B + t / 2 * N * c2 * l2 + t / 24 * N * c4 * (5 - t2 + 9 * nu2 + 4 * nu2 * nu2) * l4 +
                     t / 720 * N * c6 * (61 - 58 * t2 + t4 + 270 * nu2 - 330 * t2 * nu2) * l6 +
                     t / 40320 * N * c8 * (1385 - 3111 * t2 + 543 * t4 - t6) * l8;

    pozice.Vychod = x * 0.9996 + 500000.0;
    // South of the equator the usual false northing: northings grow northwards from
    // 10,000,000 m at the equator, as every UTM map and receiver shows them.
    pozice.Sever = y * 0.9996;
    // The equator itself gives 0 and stays unshifted, matching JizniPolokoule false and band N.
    if (pozice.Sever < 0) pozice.Sever += 10000000.0;
    pozice.Zona = zona;
    pozice.JizniPolokoule = sirka < 0;
    pozice.PismenoPasu = PismenoPasu(sirka);
    return true;
}

}  // namespace UTM_WGS84
