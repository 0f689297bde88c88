#include "plantdb/ModelStromuSnimky.h"

#include <algorithm>

#include "core/Stream.h"
#include "core/UNIBajty.h"

int16_t ModelStromuSnimky::SjednotNadhled(double a) {
    if (a <= 37) return 26;
    if (a <= 53) return 47;
    if (a <= 66) return 60;
    if (a >= 80) return 85;
    return 73;
}

int16_t ModelStromuSnimky::SjednotVysku(int32_t h) {
    if (h <= 0) return 0;
    int64_t mocnina = 1;
    while (mocnina * 2 <= h) mocnina *= 2;
    // A height beyond the Int16 of the key is no plant; the top class holds it.
    return int16_t(std::min<int64_t>(mocnina * 14142 / 10000, 32767));
}

int16_t ModelStromuSnimky::SjednotVelikostProcent(int32_t s) {
    if (s <= 5) return 5;
    if (s >= 100) return 100;
    return int16_t((s - 5) / 10 * 10 + 10);
}

int32_t ModelStromuSnimky::SjednotPomerStran(int32_t p, int32_t q) {
    if (p == q) return p;
    if (p <= 5) return 5;
    if (p > 100) return (p - 10) / 20 * 20 + 20;
    return (p - 5) / 10 * 10 + 10;
}

QByteArray ModelStromuSnimky::Klic(const tKlicSnimku &k) {
    TMemoryStream m;
    if (k.HashDefinice) {
        WriteValue(m, int32_t(k.HashDefinice->size()));
        m.WriteBuffer(k.HashDefinice->constData(), k.HashDefinice->size());
    }
    WriteValue(m, k.Seminko);
    m.WriteBuffer(&k.Tvar, sizeof k.Tvar);
    WriteValues(m, SjednotNadhled(k.Nadhled), SjednotVelikostProcent(k.VelikostProcent),
                SjednotPomerStran(k.Pomer, k.StandardniPomer));
    // Flower and fruit do not show on a model, so they never split a picture.
    WriteValues(m, k.BarvaListu, uint8_t(0), uint8_t(0), k.BarvaKury);
    return m.Data();
}

QString ModelStromuSnimky::CestaSnimku(const QString &slozka, const QByteArray &klic) {
    const QString text = UNI::BajtyNaHexSkupiny(UNI::Sha1Bajtu(klic));
    return slozka + text.left(2) + QLatin1Char('/') + text + QStringLiteral(".dat");
}
