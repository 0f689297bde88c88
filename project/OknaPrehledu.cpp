/*
 * Keeps one replaceable opener per overview window in a table indexed by the enum value.
 */
#include "project/OknaPrehledu.h"

#include <array>
#include <utility>

namespace {
// Built on the first call, so a registration made during another file's static initialisation
// already finds the table.
std::array<OknaPrehledu::tOtevreni, size_t(tOknoPrehledu::Pocet)> &OtevreniPrehledu() {
    static std::array<OknaPrehledu::tOtevreni, size_t(tOknoPrehledu::Pocet)> o;
    return o;
}
}  // namespace

namespace OknaPrehledu {
tOtevreni Registruj(tOknoPrehledu okno, tOtevreni otevreni) {
    return std::exchange(OtevreniPrehledu()[size_t(okno)], std::move(otevreni));
}

const tOtevreni &Dej(tOknoPrehledu okno) { return OtevreniPrehledu()[size_t(okno)]; }
}  // namespace OknaPrehledu
