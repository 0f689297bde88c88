// Writes the sample sky pictures "Nebe01.jpg" to "Nebe30.jpg" into the given folders: 2048 x 512
// panoramas from the zenith (top row) down to the horizon (bottom row), a sky gradient of its
// own for each, with the sun at the picture's azimuth (its column is the azimuth's share of a
// turn) and 35 degrees high.
#include <QColor>
#include <algorithm>
#include <QDir>
#include <QImage>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {
constexpr int kSlunce[30] = {3795, 6767, 9600, 9661, 4619, 7698, 1790, 3121, 2340, 7776, 55,   8789, 8925, 9902, 280,
                             524,  1198, 3299, 5053, 4583, 3330, 5284, 3564, 5226, 2216, 3299, 8032, 1151, 2398, 3565};
constexpr int kSirka = 2048, kVyska = 512;
constexpr double kVyskaSlunce = 35;  // degrees

QImage Nebe(int i) {
    QImage o(kSirka, kVyska, QImage::Format_RGB888);
    // Each picture its own time of day: from a clear blue to a warm evening haze.
    const double t = i / 29.0;
    const QColor zenit = QColor::fromHsvF(0.60 - 0.05 * t, 0.75 - 0.2 * t, 0.55 + 0.2 * (1 - t));
    const QColor obzor = QColor::fromHsvF(0.58 - 0.5 * t * t, 0.25 + 0.2 * t, 0.95);
    // The colours' components once: a colour made from HSV converts itself on every read.
    const double zr = zenit.redF(), zg = zenit.greenF(), zb = zenit.blueF();
    const double orr = obzor.redF(), og = obzor.greenF(), ob = obzor.blueF();
    const double sx = kSlunce[i] / 10000.0 * kSirka, sy = (90 - kVyskaSlunce) / 90 * kVyska;
    for (int y = 0; y < kVyska; ++y) {
        uchar *radek = o.scanLine(y);
        const double v = double(y) / (kVyska - 1);
        const double r0 = zr + (orr - zr) * v, g0 = zg + (og - zg) * v, b0 = zb + (ob - zb) * v;
        for (int x = 0; x < kSirka; ++x) {
            double r = r0, g = g0, b = b0;
            // The panorama wraps around: the distance to the sun is taken the short way.
            double dx = std::fabs(x - sx);
            dx = std::min(dx, kSirka - dx);
            const double d = std::hypot(dx, (y - sy) * 2);
            const double zare = std::exp(-d / 60) * 0.6;
            r += (1 - r) * zare;
            g += (1 - g) * zare;
            b += (0.85 - b) * zare;
            if (d < 14) r = g = b = 1;
            radek[3 * x] = uchar(std::lround(std::clamp(r, 0.0, 1.0) * 255));
            radek[3 * x + 1] = uchar(std::lround(std::clamp(g, 0.0, 1.0) * 255));
            radek[3 * x + 2] = uchar(std::lround(std::clamp(b, 0.0, 1.0) * 255));
        }
    }
    return o;
}
} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>...\n", argv[0]);
        return 2;
    }
    for (int i = 0; i < 30; ++i) {
        const QImage o = Nebe(i);
        for (int a = 1; a < argc; ++a) {
            QDir().mkpath(QString::fromLocal8Bit(argv[a]));
            const QString cesta = QString::fromLocal8Bit(argv[a]) + QString::asprintf("/Nebe%.2d.jpg", i + 1);
            if (!o.save(cesta, "JPG", 90)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
                return 1;
            }
        }
    }
    return 0;
}
