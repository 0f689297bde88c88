// Arbitrary bytes as the known web map servers' file: the reader ends with a list or the
// program's error, and a list read whole writes and reads back to the same servers.
#include <cstddef>
#include <cstdint>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "exchange/webcache/WmsServery.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    tWmsServeryInfo servery(QStringLiteral("/nonexistent-hortana-fuzz/WmsSrvrs.dat"));
    TReadOnlyMemoryStream s(data, int64_t(size));
    try {
        servery.NactiZeStreamu(s);
    } catch (const ExHortana &) {
        return 0;
    }
    if (!servery.SmiUlozit()) return 0;
    TMemoryStream m;
    servery.Put(m);
    m.SetPosition(0);
    tWmsServeryInfo znovu(QStringLiteral("/nonexistent-hortana-fuzz/WmsSrvrs.dat"));
    znovu.NactiZeStreamu(m);
    if (znovu.Count() != servery.Count() || !znovu.SmiUlozit()) __builtin_trap();
    for (int i = 0; i < servery.Count(); ++i)
        if (znovu[i].fNazev != servery[i].fNazev || znovu[i].fAdresa != servery[i].fAdresa ||
            znovu[i].fPoznamka != servery[i].fPoznamka)
            __builtin_trap();
    return 0;
}
