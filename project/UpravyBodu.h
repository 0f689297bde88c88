#pragma once
// Whether the commands on the active vertex would act on it: each asks the test the command
// itself makes before it changes anything, so that a button is offered only where it acts.
#include <cstdint>

class tProjekt;

namespace UpravyBodu {
// The active vertex becomes an arc (1) or a corner (0).
bool LzeZmenitBod(tProjekt &p, uint8_t novyTyp);
// The active vertex is removed.
bool LzeOdstranitBod(tProjekt &p);
// The element is split in two at the active vertex.
bool LzeRozdelit(const tProjekt &p);
} // namespace UpravyBodu
