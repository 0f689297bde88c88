// Feeds arbitrary bytes to the reader of a plant label style taken from the clipboard, where
// any program may put anything under the format. The first byte chooses whether the rest is
// the whole record, or changes laid over a valid record (so that the reader gets past its
// first fields as often as it fails early). A style that is refused must stay untouched.
#include <QByteArray>
#include <QMimeData>
#include <cstdint>
#include <cstdlib>

#include "plantdb/CislovaniRostlin.h"

namespace {
QByteArray PlatnyStyl() {
    tCislovaniRostlinUpresneni0 styl;
    styl.Vynuluj(true, false);
    styl.fOznaceni = QStringLiteral("*'s");
    styl.fPismo = QStringLiteral("Arial");
    QMimeData *d = CislovaniRostlin::StylDoSchranky(styl);
    const QByteArray b = d->data(QString::fromLatin1(CislovaniRostlin::kMimeTyp));
    delete d;
    return b;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    static const QByteArray platny = PlatnyStyl();
    const QByteArray vstup(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QByteArray bajty;
    if (data[0] & 1) {
        bajty = vstup;
    } else {
        // Pairs of (place, byte) laid over the valid record; an odd last byte cuts it there.
        bajty = platny;
        for (qsizetype i = 0; i + 1 < vstup.size(); i += 2)
            bajty[uint8_t(vstup[i]) % bajty.size()] = vstup[i + 1];
        if (vstup.size() % 2) bajty.truncate(uint8_t(vstup.back()) % (bajty.size() + 1));
    }
    QMimeData m;
    m.setData(QString::fromLatin1(CislovaniRostlin::kMimeTyp), bajty);
    tCislovaniRostlinUpresneni0 styl;
    styl.fOznaceni = QStringLiteral("beze změny");
    const tCislovaniRostlinUpresneni0 puvodni = styl;
    if (!CislovaniRostlin::StylZeSchranky(&m, styl) && !(styl == puvodni)) std::abort();
    return 0;
}
