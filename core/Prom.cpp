/*
 * Ties the read version and the string encoding test to version constants.
 */
#include "core/Prom.h"

#include "core/Verze.h"

namespace Prom {

int32_t NastavAktualniVerzi() { return SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }

bool JeVerzeAnsi(uint16_t v) { return v < kVerzeUnicode; }

} // namespace Prom
