// Arbitrary bytes as a drawing of the compact internal format: the reader ends with a
// drawing or the program's error, never allocates beyond the data, crashes or hangs; what
// was read is measured and written again.
#include <cstddef>
#include <cstdint>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfInternal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    tDxf d;
    try {
        d.InternalLoadFromData(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const ExHortana &) {
        // A damaged file reports its error; what was read stays.
    }
    tDxfLimitsWithSum limity;
    d.GetLimitsWithSum(limity);
    TMemoryStream m;
    tSingleDxfInternalWriter w(m, &d);
    d.InternalWrite(w);
    return 0;
}
