#include "project/SchemaCar.h"

#include <QDir>
#include <cstring>

#include "core/Chyby.h"
#include "core/Prom.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/Verze.h"

namespace SchemaCar {

namespace {
constexpr char kTagSchematu[4] = {'S', 'C', 'H', 0x1A};

// Puts the program's own read version back when the read ends, also by an error.
struct tObnovVerziSchematu {
    ~tObnovVerziSchematu() { Prom::NastavAktualniVerzi(); }
};
} // namespace

QString ZpravaChybnyTag(const QString &soubor) {
    return QStringLiteral("Soubor '%1' neobsahuje schéma čar (definici barev a tlouštěk čar).")
        .arg(QDir::toNativeSeparators(soubor));
}

void Zapis(TStream &s, const tCaryKategoriiObj &cary) {
    uint8_t h[kDelkaHlavicky] = {};
    std::memcpy(h, kTagSchematu, 4);
    h[4] = uint8_t(kVerzeProgramu & 0xFF);
    h[5] = uint8_t(kVerzeProgramu >> 8);
    // The records of a scheme have not changed since 627.0: the file says so (byte 8 is the
    // sub-version here), whatever sub-version the program's other files carry. Schemes written
    // with 1 there read alike.
    h[8] = 0;
    s.WriteBuffer(h, sizeof h);
    cary.Put(s);
}

void Uloz(const QString &soubor, const tCaryKategoriiObj &cary) {
    UNI::NahradSouborBezpecne(soubor, [&](TStream &s) { Zapis(s, cary); });
}

void Nacti(TStream &s, const QString &nazev, tCaryKategoriiObj &cil) {
    uint8_t h[kDelkaHlavicky] = {};
    const int64_t precteno = s.Read(h, 4);
    if (precteno < 4 || std::memcmp(h, kTagSchematu, 4) != 0) throw ExHortana(ZpravaChybnyTag(nazev));
    s.ReadBuffer(h + 4, kDelkaHlavicky - 4);
    tObnovVerziSchematu obnova;
    const uint16_t verze = uint16_t(h[4] | (h[5] << 8));
    const int32_t V = SetReadVersion(verze, h[8]);
    tCaryKategoriiObj kopie;
    if (V <= 236) {
        // The oldest files start with 21 bytes of their own and have no category 0.
        uint8_t preskocit[21];
        s.ReadBuffer(preskocit, sizeof preskocit);
        kopie.Get(s, 1, s.Remaining());
    } else if (V <= 5087) {
        kopie.Get(s, 0, s.Remaining());
    } else {
        // The records must all be there: a file cut short is an error, not zeros.
        const int64_t zacatek = s.Position();
        const int32_t pocet = ReadValueStrict<int32_t>(s);
        CheckCount(s, pocet, V >= 6090 ? tCaraBgra::kVelikostVSouboru : V >= 5089 ? 5 : 2);
        s.SetPosition(zacatek);
        kopie.Get(s);
    }
    cil.Assign(kopie);
}

void NactiSoubor(const QString &soubor, tCaryKategoriiObj &cil) {
    TFileStream s(soubor, tFileMode::fmOpenRead);
    Nacti(s, soubor, cil);
}

} // namespace SchemaCar
