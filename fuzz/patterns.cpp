// Feeds arbitrary bytes to the readers of hatch patterns (".pat", the first byte even) and
// line kinds (".lin", the first byte odd), decoded as the file readers decode them; the
// patterns read are written back as PAT lines.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "canvas/patterns/DruhyCarDat.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "canvas/patterns/TextoveSoubory.h"
#include "core/Chyby.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        const QStringList radky = TextoveSoubory::RozdelNaRadky(
            TextoveSoubory::Dekoduj(bytes, TextoveSoubory::tBezZnacky::HledatZnacku));
        tSrafovaniSeznam s;
        try {
            s.NactiDefinice(radky, QStringLiteral("Kategorie"), true, data[0] / 64.0);
        } catch (const ExHortana &) {
        }
        QStringList vystup;
        for (int i = 0; i < s.Count(); ++i) {
            s.GetItem(i)->ZapisDefinici(vystup, 1);
            (void)s.NajdiIndexPodleJmena(s.GetItem(i)->fJmeno);
        }
    } else {
        const QStringList radky =
            TextoveSoubory::RozdelNaRadky(TextoveSoubory::Dekoduj(bytes, TextoveSoubory::tBezZnacky::Cp1250));
        tDruhyCarSeznam s;
        try {
            s.NactiDefinice(radky, QStringLiteral("Kategorie"), false, float(data[0]) / 64.0f);
        } catch (const ExHortana &) {
        }
        for (int i = 0; i < s.Count(); ++i) {
            try {
                s.PriradCiselnyKod(i, s.Items(i)->Jmeno());
            } catch (const ExHortana &) {
            }
            tDruhyCarCarky carky;
            (void)DruhyCarDat::CarkyProPero(s, i, 100.0, carky);
        }
    }
    return 0;
}
