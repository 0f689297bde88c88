#pragma once
// The pictures of the plan windows by their kind (plan, print layout, terrain, axonometric
// and perspective view), drawn from the program's own SVG pictures so that they stay sharp on
// every screen.
#include <QIcon>

#include "core/SpolecneTypy.h"

namespace IkonyOken {
// The start-up step: loads the pictures once.
void Nacti();
// The picture of a window kind; an empty icon before the step ran or for an unknown kind.
QIcon Ikona(tTypOkna typ);
} // namespace IkonyOken
