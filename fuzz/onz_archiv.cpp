// Feeds arbitrary bytes to the reader of the wall-object archive file: header, count and the
// items at the header's version. Whatever is read has its glazing bars laid out and is
// written back.
#include <cstdint>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "elements/structures/ObjektyNaZdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TReadOnlyMemoryStream s(data, int64_t(size));
    tObjektyNaZdiArchiv a;
    try {
        a.NactiZeStreamu(s);
    } catch (const ExHortana &) {
    }
    if (ReadVersion() != kAktualniVerze) __builtin_trap();
    for (const auto &p : a.Polozky) {
        ObjektyNaZdi::PoziceProcek(p.Objekt.PrickyPocetSvislych, p.Objekt.PrickyTloustkaSvisle, p.Objekt.Sirka,
                                   p.Objekt.PrickyPoziceSvisle);
    }
    TMemoryStream zpet;
    a.Put(zpet);
    return 0;
}
