#pragma once
// The mark a plant element carries when it stands in a utility network's protection zone. Any
// change of a network checks every plant of the plan again and sets or clears their marks, so
// an undo step of the plan keeps the plants whose mark its operation changed, as they were.
// The elements that carry the mark register how it is read and set.
#include <functional>

class tObjektHT;

namespace ZnackaUmisteni {
struct tPristup {
    // -1: the element carries no such mark; else whether it is set.
    std::function<int(const tObjektHT &)> Cti;
    std::function<void(tObjektHT &, bool)> Nastav;
};
// Installs the access and returns the one it replaces.
tPristup Registruj(tPristup pristup);
} // namespace ZnackaUmisteni
