// Feeds arbitrary bytes to the sprinkler catalogue reader as a file: header, count and
// records. What is read is filtered, sorted, written back and read again.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "survey/ZavlahyDb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("Zavlahy1.dat"));
    {
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    tZavlahyDbPostrikovace db;
    try {
        db.Nacti(soubor);
    } catch (const ExHortana &) {
    }
    std::vector<tZavlahyDbPostrikovac *> vyber;
    db.Vyber(QStringLiteral("a"), QString(), &vyber);
    tZavlahyDbPostrikovace::SeradVyber(vyber);
    QStringList vyrobci;
    db.DejVyrobce(vyrobci);
    for (int i = 0; i < db.Count(); ++i) (void)db[i]->Polomer();
    try {
        db.Uloz(soubor);
        tZavlahyDbPostrikovace znovu;
        znovu.Nacti(soubor);
        if (znovu.Count() != db.Count()) __builtin_trap();
    } catch (const ExHortana &) {
    }
    return 0;
}
