#include "planview/ui/Prikazy.h"

namespace Prikazy {
const tRadekPrikazu *Najdi(tKodPrikazu kod) {
    // A few hundred rows, looked up once per user command: a plain walk is enough.
    for (const auto tema : {Projektu, Zobrazeni, Tisku, Terenu, Sceny3D})
        for (const tRadekPrikazu &r : tema())
            if (r.Kod == kod) return &r;
    return nullptr;
}

std::span<const tKodPrikazu> Neaktivni() {
    // None at present: every code the actions send has its row.
    return {};
}
} // namespace Prikazy
