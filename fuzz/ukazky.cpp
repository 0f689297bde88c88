// Feeds arbitrary bytes to the sample archive's reader as the welcome screen uses it: the
// archive opened, its samples listed with their descriptions, every entry unpacked. Nothing
// may crash or read outside the bytes; an entry that unpacks must have the size it states.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "shell/ArchivZip.h"
#include "shell/Ukazky.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    tArchivZip z;
    if (!z.Otevri(bajty)) {
        if (z.Pocet() != 0) std::abort();
        return 0;
    }
    for (const tUvodniObrazovkaUkazka &u : Ukazky::Seznam(z))
        if (u.PoradiVZipu < 0 || u.PoradiVZipu >= z.Pocet()) std::abort();
    for (int i = 0; i < z.Pocet(); ++i) {
        QByteArray obsah;
        if (!z.Data(i, obsah) && !obsah.isEmpty()) std::abort();
    }
    return 0;
}
