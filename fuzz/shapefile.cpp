// Arbitrary bytes as a shapefile with its index and attribute table: the first four bytes give
// the length of the ".shp" part; when their top bit is set, four more bytes after the ".shp"
// give the length of a ".shx" part that follows them; the rest is the ".dbf" and, the same bytes,
// the ".prj" (an empty rest leaves the set without either). Reading (also on through the index
// past damaged records), what the set lacks or says of its coordinates, the line protocol,
// attributes, drawing and picking must end with shapes or the program's error, never crash or
// hang.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Chyby.h"
#include "exchange/shapefile/EsriDbf.h"
#include "exchange/shapefile/EsriShp.h"

namespace {
void Zapis(const QString &cesta, const char *data, size_t n) {
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(data, qint64(n));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QTemporaryDir dir;
    static const QString shpCesta = dir.filePath(QStringLiteral("f.shp"));
    static const QString dbfCesta = dir.filePath(QStringLiteral("f.dbf"));
    static const QString shxCesta = dir.filePath(QStringLiteral("f.shx"));
    static const QString prjCesta = dir.filePath(QStringLiteral("f.prj"));
    uint32_t delkaShp = 0;
    if (size >= 4) std::memcpy(&delkaShp, data, 4);
    const bool sIndexem = (delkaShp & 0x80000000u) != 0;
    delkaShp &= 0x7FFFFFFFu;
    const char *zbytek = reinterpret_cast<const char *>(data) + std::min<size_t>(size, 4);
    size_t n = size > 4 ? size - 4 : 0;
    delkaShp = uint32_t(std::min<size_t>(delkaShp, n));
    Zapis(shpCesta, zbytek, delkaShp);
    zbytek += delkaShp;
    n -= delkaShp;
    QFile::remove(shxCesta);
    if (sIndexem) {
        uint32_t delkaShx = 0;
        if (n >= 4) std::memcpy(&delkaShx, zbytek, 4);
        zbytek += std::min<size_t>(n, 4);
        n -= std::min<size_t>(n, 4);
        delkaShx = uint32_t(std::min<size_t>(delkaShx, n));
        Zapis(shxCesta, zbytek, delkaShx);
        zbytek += delkaShx;
        n -= delkaShx;
    }
    if (n > 0) {
        Zapis(dbfCesta, zbytek, n);
        Zapis(prjCesta, zbytek, n);
    } else {
        QFile::remove(dbfCesta);
        QFile::remove(prjCesta);
    }

    tEsriShp shp;
    try {
        shp.NactiZeSouboru(shpCesta);
    } catch (const ExHortana &) {
        // A damaged file reports its error; the shapes read before it stay usable.
    }
    // What the reader tells of the file: the types it does not draw and a table cut short.
    (void)shp.ZpravaONezobrazenychTypech(shpCesta);
    (void)shp.NeuplnostDbf();
    (void)EsriZpravyOSade(shpCesta);
    const int32_t car = shp.DejPocetCar();
    QStringList radky;
    for (int32_t c = -1; c <= std::min(car, 40); ++c) {
        const int32_t bodu = shp.DejPocetBodu(c);
        for (int32_t i = 0; i < std::min(bodu, 50); ++i) shp.DejBodCary(1, 2, 0, 30, c, i);
        shp.DejTypCary(c);
        shp.fDbfKodovani = c & 1;
        shp.DejDoplnujiciInformace(c, 0, radky);
    }
    tPlatno platno;
    platno.NastavUniCanvas(std::make_unique<tTestCanvas>(-10, -10, 10, 10, &platno));
    tEsriZobrazeni par;
    for (uint8_t symbol = 0; symbol < 7; ++symbol) {
        par.SymbolBodu = symbol;
        bool prerusil = false;
        shp.Zobraz(&platno, &par, 0, 0, 0, nullptr, prerusil);
    }
    tEsriScena3D scena;
    bool prerusil = false;
    shp.Zobraz_GL(&par, scena, nullptr, prerusil);
    shp.HowFar(0, 0, 0, 45, 1, 1);
    shp.DejObalku(&par);
    return 0;
}
