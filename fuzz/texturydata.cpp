// Feeds arbitrary bytes to the readers of the user's texture definitions "Textury2.dat"
// (first byte 0 or 4 modulo 4), of the textures that come with pasted elements and pasted
// print layouts, lists of used entries one after another as the clipboard hands them over
// (2 modulo 4), and of the
// recently used materials "Materialy.dat" (first byte odd).
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "canvas/textury/Material.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    TMemoryStream m(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    if ((data[0] & 3) == 2) {
        tDefiniceVlastnichTextur d;
        try {
            while (m.Remaining() > 0) d.GetUsed(m, nullptr);
            for (int i = 0; i < d.Count(); ++i) (void)d[i]->Uid();
        } catch (const ExHortana &) {
        }
    } else if ((data[0] & 1) == 0) {
        tDefiniceVlastnichTextur d;
        try {
            d.NactiZeStreamu(m, QStringLiteral("Textury2.dat"));
            for (int i = 0; i < d.Count(); ++i) (void)d[i]->Uid();
        } catch (const ExHortana &) {
        }
    } else {
        tPouziteMaterialy p;
        try {
            p.NactiZeStreamu(m);
        } catch (const ExHortana &) {
        }
        p.UpravPocet();
        if (p.Count() != tPouziteMaterialy::kPocet) __builtin_trap();
    }
    // Every read puts the program's own version back.
    if (ReadVersion() != kAktualniVerze) __builtin_trap();
    return 0;
}
