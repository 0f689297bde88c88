// The built-in texture table and the maintenance record: any bytes register only what parses
// and never crash.
#include <QByteArray>
#include <QDateTime>
#include <cstdint>
#include <cstdlib>

#include "canvas/textury/TexturyDat.h"
#include "core/IniSoubor.h"
#include "shell/VestaveneTextury.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray b(reinterpret_cast<const char *>(data), qsizetype(size));
    tTextury t;
    try {
        VestaveneTextury::Registruj(t, b);
    } catch (...) {
    }
    // A damaged number never makes the library grow beyond the table's range.
    if (t.Count() > 10000) std::abort();
    tIniSoubor ini;
    ini.NactiZTextu(QString::fromUtf8(b));
    (void)QDateTime::fromString(ini.ReadString(QStringLiteral("Http"), QStringLiteral("MinulyUklid")), Qt::ISODate);
    return 0;
}
