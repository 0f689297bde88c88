/*
 * Keeps one replaceable drawing function for the whole program, which Registruj swaps and Kresli
 * calls.
 */
#include "project/KresleniTerenuVOblasti.h"

#include <utility>

namespace {
// The local static is built on first use, so registration during another file's static
// initialization finds it ready.
tKresleniTerenuVOblasti &KresleniTerenuVOblastiGlobalne() {
    static tKresleniTerenuVOblasti f;
    return f;
}
} // namespace

namespace KresleniTerenuVOblasti {

tKresleniTerenuVOblasti Registruj(tKresleniTerenuVOblasti f) {
    auto s = std::move(KresleniTerenuVOblastiGlobalne());
    KresleniTerenuVOblastiGlobalne() = std::move(f);
    return s;
}

void Kresli(tProjekt &projekt, tPlatno *Kde, const tViditelnostVrstev *vid) {
    if (const auto &f = KresleniTerenuVOblastiGlobalne()) f(projekt, Kde, vid);
}

} // namespace KresleniTerenuVOblasti
