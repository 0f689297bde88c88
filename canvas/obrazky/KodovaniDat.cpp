/*
 * Builds a 4096-byte key block from a key text and XORs it over a caller's buffer in place.
 */
#include "canvas/obrazky/KodovaniDat.h"

#include <QCryptographicHash>

tKodovaniDat1::tKodovaniDat1(const QString &klic) {
    // The block is a chain of SHA-1 digests of the key text and a counter.
    const QByteArray k = klic.toUtf8();
    fBlok.reserve(4096 + 20);
    for (uint32_t i = 0; fBlok.size() < 4096; ++i) {
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(k);
        h.addData(QByteArrayView(reinterpret_cast<const char *>(&i), 4));
        fBlok += h.result();
    }
    // 205 digests of 20 bytes make 4100, so the last four are cut.
    fBlok.truncate(4096);
}

void tKodovaniDat1::ProvedTransformaciDat(void *data, int64_t delka) const {
    auto *d = static_cast<unsigned char *>(data);
    const auto *k = reinterpret_cast<const unsigned char *>(fBlok.constData());
    // The key restarts at its first byte on each call, so data coded in pieces must be split at
    // multiples of 4096.
    for (int64_t i = 0; i < delka; ++i) d[i] ^= k[i & 4095];
}

namespace KodovaniDat {
const tKodovaniDat1 &GlobalniKoder() {
    static const tKodovaniDat1 koder(QStringLiteral("HortanaTexturyKlic1"));
    return koder;
}
}  // namespace KodovaniDat
