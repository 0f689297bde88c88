#pragma once
// Where a plant element shows the photos of its species: the photo strip, which the databank's
// windows register at start-up. Empty until then (headless tools and most tests): the element
// then shows nothing.
#include <functional>

struct tDrevina;

using tUkazObrazkyRostliny = std::function<void(const tDrevina &rostlina)>;

inline tUkazObrazkyRostliny &UkazObrazkyRostliny() {
    static tUkazObrazkyRostliny funkce;
    return funkce;
}
