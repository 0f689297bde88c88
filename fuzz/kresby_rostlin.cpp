// Feeds arbitrary bytes to the readers of the plant drawings: the crown shape list
// "TVARY.DAT" with a ".VDF" shape, a ".vd2" perennial drawing (directly and through an alias
// and the cache) and the parameter file of a new raster drawing. The first byte chooses.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "plantdb/NoveKresby.h"
#include "plantdb/Vdf2.h"
#include "plantdb/VdfTvary.h"

namespace {

void Zapis(const QString &nazev, const QByteArray &obsah) {
    QFile f(nazev);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(obsah);
}

// Messages go nowhere: the readers' warnings are part of the normal path.
struct tTicho : tDialogy {
    void Zprava(const QString &, const QString &) override {}
    int AnoNeStorno(const QString &) override { return -1; }
    int AnoNeStornoVse(const QString &) override { return -1; }
    int Opakovat(const QString &) override { return -1; }
    bool ZadejText(const QString &, const QString &, QString &) override { return false; }
    void Pipni() override {}
    void PresypaciHodiny(bool) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static int argc = 1;
    static char nazev[] = "fuzz_kresby_rostlin";
    static char *argv[] = {nazev, nullptr};
    static QCoreApplication app(argc, argv);
    static tTicho ticho;
    static bool nastaveno = (Dialogy::Nastav(&ticho), true);
    (void)nastaveno;
    if (size < 1) return 0;
    const QByteArray obsah(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    try {
        switch (data[0] % 4) {
        case 0: {
            tVDFtvar t;
            t.NactiZDat(obsah, QStringLiteral("FUZZ.VDF"));
            break;
        }
        case 1: {
            // The list names the shape and a few numbers; the shape file is the input.
            QTemporaryDir dir;
            const QString s = dir.path() + QLatin1Char('/');
            Zapis(s + QStringLiteral("TVARY.DAT"), QByteArray("A 3 ; x\r\nB 70000\r\nA x\r\n") + obsah.left(64));
            Zapis(s + QStringLiteral("a.vdf"), obsah);
            tVDFtvary tvary;
            tvary.Nacti(s);
            tvary.DejTvar(3);
            break;
        }
        case 2: {
            tVdf2Kresba k;
            k.LoadFromBytes(obsah);
            if (k.TvarOlisteni) k.TvarOlisteni->UpraveneBarvy(0x00208020, 0x00FF00FF);
            QTemporaryDir dir;
            const QString s = dir.path() + QLatin1Char('/');
            Zapis(s + QStringLiteral("00000001$.vd2"), obsah.left(8));
            Zapis(s + QString::fromLatin1(obsah.left(8).replace('/', '_').replace('\0', '0')) + QStringLiteral(".vd2"), obsah);
            tVdf2Cache c;
            c.NastavSlozku(s);
            c.DejKresbuPrimo(1);
            break;
        }
        case 3: {
            TMemoryStream st(obsah);
            tNovaKresbaParametry p;
            p.Get(st);
            break;
        }
        }
    } catch (const ExHortana &) {
    }
    return 0;
}
