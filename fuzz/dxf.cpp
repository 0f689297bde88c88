// Arbitrary bytes as a DXF file: the loader must end with a drawing or the program's error,
// never crash, hang or touch memory it does not own. What was read is then drawn on a canvas
// that draws nothing, written as DXF and read back.
#include <cstddef>
#include <cstdint>

#include "canvas/NulovyCanvas.h"
#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    tDxf d;
    try {
        d.LoadFromData(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const ExHortana &) {
        // A damaged drawing reports its error; what was read stays usable below.
    }
    d.GetEntitiesSorted();
    tDxfLimitsWithSum limity;
    d.GetLimitsWithSum(limity);
    for (tDxfEntity *e : d.Entities->Items()) {
        e->DejSkutecnouBarvu(nullptr);
        e->IsVisible2D(nullptr);
    }
    d.Layers->GetVisibilityString();
    (void)d.Varovani();

    tPlatno platno;
    platno.NastavUniCanvas(std::make_unique<tNulovyCanvas>(&platno));
    platno.AktDxf = &d;
    d.fLoaded = true;
    d.fNeuplnostOhlasena = true;  // a cut input is the rule here: no warning per input
    bool prerusil = false;
    d.Zobraz(&platno, 0, 0, 0, nullptr, prerusil);

    for (tDxfVersion v : {tDxfVersion::DxfR12, tDxfVersion::Dxf2018}) {
        const QByteArray zapsano = d.SaveToData(v);
        tDxf z;
        try {
            z.LoadFromData(zapsano);
        } catch (const ExHortana &) {
            __builtin_trap(); // what we wrote must read back
        }
    }
    return 0;
}
