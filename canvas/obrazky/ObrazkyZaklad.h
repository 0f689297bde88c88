#pragma once
// What every picture loader shares: the error a damaged picture raises, and the largest
// picture any loader agrees to allocate, checked against the size the file declares before
// a single pixel is allocated.
#include <QImage>
#include <QString>
#include <cstdint>

#include "core/Chyby.h"

// A picture could not be decoded or encoded; the message names the format.
class ExObrazek : public ExHortana {
public:
    using ExHortana::ExHortana;
};

namespace ObrazkyZaklad {

// The most pixels a decoded picture may have (default 2^27, about 134 million). A worker
// that must stay small (a fuzzing run) may lower it.
int64_t MaxPixelu();
void NastavMaxPixelu(int64_t pocet);
// Raises the format's error when a declared size is not positive or exceeds the limit.
void OverVelikost(int64_t sirka, int64_t vyska, const QString &textChyby);
// A new image of the size and format; raises the error when it cannot be allocated.
QImage NovyObrazek(int sirka, int vyska, QImage::Format format, const QString &textChyby);

inline QString ChybaFormatu(const char *format) {
    return QStringLiteral("Chyba při zpracování obrázku ve formátu %1.").arg(QLatin1String(format));
}

// Bytes per pixel of a 24-bit (3) or 32-bit (4) picture, 0 for any other format.
int BajtuNaPixel(const QImage &obrazek);

}  // namespace ObrazkyZaklad
