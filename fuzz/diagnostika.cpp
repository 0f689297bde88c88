// Feeds arbitrary bytes to the readers of the shell's small files: the computer information
// document "Data.xml" (first byte 'x'), the schedule "Diagnostika.dat" ('d') and the news of
// the program (anything else).
#include <QBuffer>
#include <QByteArray>
#include <cstdint>

#include "shell/InformaceOPocitaci.h"
#include "shell/Novinky.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] == 'x') {
        QBuffer b(&bytes);
        b.open(QIODevice::ReadOnly);
        tInformaceOPocitaci i;
        i.NactiHodnotyZXml(&b);
        if (i.fMonitory.size() > size_t(tInformaceOPocitaci::kMaxMonitoru)) __builtin_trap();
        (void)i.DejHodnotyXml();
    } else if (data[0] == 'd') {
        tInformaceOPocitaciNastaveni n;
        n.NactiNastaveni(bytes);
        // What was read writes back to the same six bytes.
        if (n.fPristiOdeslani.isValid() && n.Data() != bytes.left(6)) __builtin_trap();
    } else {
        const QStringList radky = Novinky::Radky(bytes);
        (void)Novinky::Text(radky, 626, false);
        (void)Novinky::Text(radky, 0, true);
    }
    return 0;
}
