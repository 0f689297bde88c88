// Feeds arbitrary bytes to the readers of the program's settings: "Config.dat" (the first
// byte 0) and the ini-file reader behind "Htw.ini" (any other first byte).
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/IniSoubor.h"
#include "core/Stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] == 0) {
        TMemoryStream m(bytes);
        tConfig c;
        try {
            c.Get(m);
        } catch (const ExHortana &) {
        }
    } else {
        tIniSoubor ini;
        ini.NactiZTextu(QString::fromUtf8(bytes));
        (void)ini.ReadBool(QStringLiteral("Misc"), QStringLiteral("BufferedWrite"));
        (void)ini.ReadString(QStringLiteral("Directories"), QStringLiteral("DirData"));
        (void)ini.Text();
    }
    return 0;
}
