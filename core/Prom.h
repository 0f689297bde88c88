#pragma once
// Version helpers shared by every reader of stored data.
#include <cstdint>

namespace Prom {

// Sets the read version back to the program's own and returns it (kAktualniVerze).
int32_t NastavAktualniVerzi();
// True when strings of data of combined version v, taken as an unsigned 16-bit number,
// are Windows-1250 bytes rather than UTF-16.
bool JeVerzeAnsi(uint16_t v);

} // namespace Prom
