// Feeds arbitrary bytes to the user symbol library as its file: header, symbols, elements,
// vertices. What is read is drawn, written back and read again to the same bytes.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "elements/landscape/UzivatelskeZnacky.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QTemporaryDir slozka;
    UzivatelskeZnackyDat::NastavSlozkuDat(slozka.path());
    const QString soubor = UzivatelskeZnackyDat::Soubor();
    {
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    tZnacky z;
    z.Nacti(soubor);
    tPlatno kde;
    kde.fKX = 10;
    kde.fKY = -10;
    kde.LimX1 = kde.LimY1 = -100;
    kde.LimX2 = kde.LimY2 = 100;
    kde.BezierNLQ1 = 1e-4;
    kde.NastavUniCanvas(std::make_unique<tTestCanvas>(0, 0, 1, 1, &kde));
    for (int i = 0; i < z.Count(); ++i) {
        try {
            z[i]->Zobraz(&kde, 1, 1, 2, true, true, nullptr, i % 2 == 0, 0.5);
        } catch (const ExHortana &) {
        }
    }
    TMemoryStream prvni;
    z.Put(prvni);
    prvni.SetPosition(0);
    tZnacky znovu;
    znovu.Get(prvni, 6270);
    TMemoryStream druhy;
    znovu.Put(druhy);
    if (druhy.Data() != prvni.Data()) __builtin_trap();
    return 0;
}
