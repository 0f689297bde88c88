/*
 * Holds one replaceable factory through which new attached-drawings objects are made.
 */
#include "project/PodkladyDxf.h"

namespace {
PodkladyDxf::tTvurce &Tvurce() {
    // Built on first call, so even static initialisers can register.
    static PodkladyDxf::tTvurce t;
    return t;
}
} // namespace

namespace PodkladyDxf {
void NastavTvurce(tTvurce aTvurce) { Tvurce() = std::move(aTvurce); }

std::unique_ptr<tPodkladyDxf> Vytvor() { return Tvurce() ? Tvurce()() : nullptr; }
} // namespace PodkladyDxf
