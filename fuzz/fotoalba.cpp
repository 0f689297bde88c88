// Feeds arbitrary bytes to the readers of the photo album files (the conifer atlas's folder
// list "FO1" and photo list "FO2", an own album "FO3") and of the plant list record of the
// project file: the first byte picks the reader (and the read version of the record); what was
// read is written back and read again, which must give the same bytes.
#include <cstdint>
#include <cstdlib>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/PripojeneFotky.h"

namespace {
struct tVerze {
    uint16_t verze;
    uint8_t podverze;
};
constexpr tVerze kVerze[] = {{627, 0}, {607, 3}, {503, 0}, {500, 0}, {469, 2}, {469, 1}, {467, 3}, {461, 1}, {412, 1}, {330, 4}, {300, 0}};

template <typename Zapis, typename Cteni> void Znovu(Zapis zapis, Cteni cteni) {
    TMemoryStream a;
    zapis(a);
    a.SetPosition(0);
    cteni(a);
    TMemoryStream b;
    zapis(b);
    if (a.Data() != b.Data()) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    const uint8_t volba = data[0];
    TReadOnlyMemoryStream s(data + 1, int64_t(size - 1));
    try {
        switch (volba % 4) {
        case 0: {
            tAdresareFotek a;
            if (a.Get(s)) Znovu([&](TStream &m) { a.Put(m); }, [&](TStream &m) { a.Get(m); });
            break;
        }
        case 1: {
            tFotkyJehlicnany album(QStringLiteral("a"), QString(), QStringLiteral("Fotky1"));
            album.ReadFotky(s);
            for (int i = 0; i < album.Count(); ++i) album.DejSouborFotky(i);
            break;
        }
        case 2: {
            tFotkyVlastni album(QStringLiteral("a"), QString(), QStringLiteral("Fotky2"));
            album.Read(s);
            Znovu([&](TStream &m) { album.Write(m); }, [&](TStream &m) { album.Read(m); });
            break;
        }
        case 3: {
            const tVerze v = kVerze[(volba / 4) % std::size(kVerze)];
            SetReadVersion(v.verze, v.podverze);
            tLegenda leg;
            leg.Get(s);
            SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
            Znovu([&](TStream &m) { leg.Put(m); }, [&](TStream &m) { leg.Get(m); });
            break;
        }
        }
    } catch (const ExHortana &) {
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    return 0;
}
