/*
 * Guards picture allocation: NovyObrazek passes every size through OverVelikost, which reads the
 * shared atomic limit afresh each time.
 */
#include "canvas/obrazky/ObrazkyZaklad.h"

#include <atomic>

namespace ObrazkyZaklad {

namespace {
std::atomic<int64_t> gMaxPixelu{int64_t(1) << 27};
}

int64_t MaxPixelu() { return gMaxPixelu.load(); }
void NastavMaxPixelu(int64_t pocet) { gMaxPixelu.store(std::max<int64_t>(pocet, 1)); }

void OverVelikost(int64_t sirka, int64_t vyska, const QString &textChyby) {
    // The sides are tested first, so the product stays within 65535 * 65535 and cannot overflow.
    // By default 20000 x 10000 is refused: 200,000,000 exceeds 134,217,728.
    if (sirka <= 0 || vyska <= 0 || sirka > 65535 || vyska > 65535 || sirka * vyska > MaxPixelu())
        throw ExObrazek(textChyby);
}

QImage NovyObrazek(int sirka, int vyska, QImage::Format format, const QString &textChyby) {
    OverVelikost(sirka, vyska, textChyby);
    QImage img(sirka, vyska, format);
    if (img.isNull()) throw ExObrazek(textChyby);
    return img;
}

int BajtuNaPixel(const QImage &obrazek) {
    switch (obrazek.format()) {
    case QImage::Format_BGR888:
    case QImage::Format_RGB888: return 3;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return 4;
    default: return 0;
    }
}

}  // namespace ObrazkyZaklad
