// Feeds arbitrary bytes to the reader of the plant grade file; what was read is
// written back and read again, which must give the same bytes.
#include <cstdint>
#include <cstdlib>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "plantdb/Ceniky.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TMemoryStream s(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    tSpecifikaceList a;
    try {
        a.NactiZeStreamu(s);
    } catch (const ExHortana &) {
        return 0;
    }
    TMemoryStream m1;
    a.UlozDoStreamu(m1);
    m1.SetPosition(0);
    tSpecifikaceList b;
    b.NactiZeStreamu(m1);
    TMemoryStream m2;
    b.UlozDoStreamu(m2);
    if (m1.Data() != m2.Data() || a.Count() != b.Count()) std::abort();
    return 0;
}
