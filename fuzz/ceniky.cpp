// Feeds arbitrary bytes to the reader of the price list file; the lists read (also those
// before a damaged one) are written back and read again, which must give the same bytes.
#include <cstdint>
#include <cstdlib>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "plantdb/Ceniky.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TMemoryStream s(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    tCeniky a;
    try {
        a.NactiZeStreamu(s);
    } catch (const ExHortana &) {
    }
    TMemoryStream m1;
    a.UlozDoStreamu(m1);
    m1.SetPosition(0);
    tCeniky b;
    b.NactiZeStreamu(m1);
    TMemoryStream m2;
    b.UlozDoStreamu(m2);
    if (m1.Data() != m2.Data() || a.Count() != b.Count()) std::abort();
    for (int i = 0; i < a.Count(); ++i) {
        tPolozkaCeniku p;
        a[i].Vyhledej(1, 0, 10, false, p);
        a[i].Najdi(1, 0, 0, 0);
    }
    return 0;
}
