// Feeds arbitrary bytes to the readers of the project's settings: "Projekt.dat" with its
// header (first byte 0) and, read at the version the next two bytes give, the drawing
// settings, grid, irrigation labels, plant numbers, the small records, the 3D view records,
// the snapping options and the element list's settings (first byte 1 to 14).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "project/CislaRostlin.h"
#include "project/NastaveniProjektu.h"
#include "project/OznaceniZavlah.h"
#include "project/Par3D.h"
#include "project/Prichytavani.h"
#include "project/Rastr.h"
#include "project/Vykres.h"

namespace {
// The warnings of a damaged file are expected here; they need not be printed.
class tTicho : public tDialogy {
public:
    void Zprava(const QString &, const QString &) override {}
    int AnoNeStorno(const QString &) override { return -1; }
    int AnoNeStornoVse(const QString &) override { return -1; }
    int Opakovat(const QString &) override { return -1; }
    void Pipni() override {}
    void PresypaciHodiny(bool) override {}
};

template <typename T, typename... A> void Cti(TStream &s, A... a) {
    T zaznam;
    zaznam.Get(s, a...);
    // What was read must write again.
    TMemoryStream m;
    zaznam.Put(m);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static tTicho ticho;
    static const bool nastaveno = (Dialogy::Nastav(&ticho), true);
    (void)nastaveno;
    if (size < 3) return 0;
    if (data[0] == 0) {
        static QTemporaryDir dir;
        const QString soubor = dir.filePath(QStringLiteral("Projekt.dat"));
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
        f.close();
        tVykres v;
        v.TryToRead(soubor);
        return 0;
    }
    // A combined version between 200 and 6270.
    const int32_t verze = 200 + (data[1] | (data[2] << 8)) % 6071;
    if (verze <= 330)
        SetReadVersion(uint16_t(verze), 0);
    else
        SetReadVersion(uint16_t(verze / 10), uint8_t(verze % 10));
    TReadOnlyMemoryStream s(data + 3, int64_t(size - 3));
    try {
        switch (data[0] % 15) {
        case 1: Cti<tVykres>(s); break;
        case 2: Cti<tRastrObj>(s); break;
        case 3: Cti<tOznaceniZavlah>(s); break;
        case 4: Cti<tCislaRostlin>(s); break;
        case 5: Cti<tProjektSlozky>(s); break;
        case 6: Cti<tInventarizaceNastaveni>(s); break;
        case 7: Cti<tPodkladyProRozpocet_Nastaveni>(s); break;
        case 8: Cti<tPrehledKveteni_Nastaveni>(s); break;
        case 9: Cti<tSpendlikyProjektu>(s); break;
        case 10: Cti<tRostlinyFiltr>(s); break;
        case 11: Cti<tParPerspektiva0Obj>(s, (data[1] & 1) != 0); break;
        case 12: Cti<tParAxonometrie0Obj>(s, (data[1] & 1) != 0); break;
        case 13: Cti<tPrichytavani>(s); break;
        case 14: Cti<tSeznamPrvku_Nastaveni>(s); break;
        default: break;
        }
    } catch (const ExHortana &) {
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    return 0;
}
