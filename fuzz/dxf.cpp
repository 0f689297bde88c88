// Arbitrary bytes as a DXF file: the loader must end with a drawing or the program's error,
// never crash, hang or touch memory it does not own.
#include <cstddef>
#include <cstdint>

#include "core/Chyby.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"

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
    return 0;
}
