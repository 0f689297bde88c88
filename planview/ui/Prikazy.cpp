#include "planview/ui/Prikazy.h"

namespace Prikazy {
const tRadekPrikazu *Najdi(tKodPrikazu kod) {
    // A few hundred rows, looked up once per user command: a plain walk is enough.
    for (const auto tema : {Projektu, Zobrazeni, Tisku, Terenu})
        for (const tRadekPrikazu &r : tema())
            if (r.Kod == kod) return &r;
    return nullptr;
}

std::span<const tKodPrikazu> Neaktivni() {
    static constexpr tKodPrikazu kody[] = {
        // File menu: reports and lists of their own.
        pkInventarizace, pkPrehledKveteni, pkSeznamVsechPrvku, pkSeznamZavlah,
        // Project menu: the shadows.
        pkStiny,
        // The 3D windows, their tools, views and settings.
        pkNastrojOtaceniAxonometrie, pkNastrojOtaceniPerspektivy, pkNastaveni3D, pkPohledy,
        pkAktualizovat3DPohledy, pkFotoNeboPohled, pkInfoOpenGL,
        // The rectangle selection as the default tool.
        pkNastrojVyber,
        // Layout: fitting its size.
        pkPrizpusobitRozmery,
        // Coordinates of the selected element to the clipboard.
        pkKopirovatSouradniceHranic, pkKopirovatSouradnicePrvku,
    };
    return kody;
}
} // namespace Prikazy
