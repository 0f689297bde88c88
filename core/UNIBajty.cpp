/*
 * Turns bytes into upper-case hexadecimal text and computes SHA-1 digests, with no state kept
 * between calls. Both ungrouped forms share one conversion, whose Latin-1 result is only widened
 * for the QString.
 */
#include "core/UNIBajty.h"

#include <QCryptographicHash>
#include <algorithm>

namespace UNI {

QByteArray BajtyNaHexAnsi(const QByteArray &bajty, int32_t n) {
    // A negative n becomes 0 and an n past the end becomes the array's length.
    const qsizetype pocet = std::clamp<qsizetype>(n, 0, bajty.size());
    return bajty.left(pocet).toHex().toUpper();
}

QString BajtyNaHex(const QByteArray &bajty, int32_t n) { return QString::fromLatin1(BajtyNaHexAnsi(bajty, n)); }

QString BajtyNaHexSkupiny(const QByteArray &bajty) {
    const qsizetype pocet = std::min<qsizetype>(bajty.size(), 30);
    const QByteArray hex = bajty.left(pocet).toHex().toUpper();
    QString s;
    s.reserve(pocet * 2 + pocet / 5);
    for (qsizetype k = 0; k < pocet; ++k) {
        // The k > 0 test keeps a dash off the front: 10 bytes get one dash, at k = 5, and 30 bytes
        // give 60 digits and 5 dashes.
        if (k > 0 && k % 5 == 0) s += QLatin1Char('-');
        s += QLatin1Char(hex[2 * k]);
        s += QLatin1Char(hex[2 * k + 1]);
    }
    return s;
}

QByteArray Sha1Bajtu(const QByteArray &bajty) {
    if (bajty.isEmpty()) return {};
    return QCryptographicHash::hash(bajty, QCryptographicHash::Sha1);
}

QByteArray Sha1Bufferu(const void *blok, int64_t n) {
    if (n <= 0) return {};
    QCryptographicHash h(QCryptographicHash::Sha1);
    // Fed in pieces so that a block beyond the range of one call is hashed whole.
    const char *p = static_cast<const char *>(blok);
    while (n > 0) {
        const qsizetype kus = qsizetype(std::min<int64_t>(n, int64_t(1) << 30));
        h.addData(QByteArrayView(p, kus));
        p += kus;
        n -= kus;
    }
    return h.result();
}

} // namespace UNI
