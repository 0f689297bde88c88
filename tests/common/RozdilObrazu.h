#pragma once
// Comparing two renders of the same scene: how many pixels differ by more than the rounding
// a driver may give one channel. Pictures of different sizes differ in every pixel.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace RozdilObrazu {

inline int RuznychPixelu(const QImage &a, const QImage &b, int tolerance = 2) {
    if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > tolerance || std::abs(p.green() - q.green()) > tolerance ||
                std::abs(p.blue() - q.blue()) > tolerance)
                ++n;
        }
    return n;
}

} // namespace RozdilObrazu
