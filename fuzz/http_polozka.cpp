// An entry file of the HTTP download cache: any bytes read as an entry give at most as many
// data bytes as the file holds, never a crash or a huge allocation.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "exchange/webcache/HttpCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const QString slozka = QDir::tempPath() + QStringLiteral("/hortana-fuzz-http-%1").arg(QCoreApplication::applicationPid());
    static tConfig config;
    static tHttpCache cache(slozka, [] () -> const tConfig & { return config; });
    const QString cesta = slozka + QStringLiteral("/polozka.dat");
    {
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QString adresa, text;
    TMemoryStream m;
    const bool ok = cache.NactiPolozku(cesta, &adresa, &m, &text);
    if (m.Size() > int64_t(size)) std::abort();
    return 0;
}
