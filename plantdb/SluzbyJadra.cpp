/*
 * Passes each call straight to the core and keeps no state of its own. The user number and the
 * report language are read from the configuration at every call, so a change there shows at once
 * and callers need not refresh anything.
 */
#include "plantdb/SluzbyJadra.h"

#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "core/Kodovani.h"
#include "core/UNI.h"
#include "core/UNIDatum.h"
#include "core/UNIRazeni.h"

namespace SluzbyJadra {
QString Z1250(const char *data, int n) { return Kodovani::Z1250(data, n); }
QByteArray Do1250(const QString &text) { return Kodovani::Na1250(text); }
QByteArray KamenickyNa1250(const QByteArray &bytes) { return UNI::KamenickyNa1250Ansi(bytes); }
uint32_t PaletaBgra(uint8_t index) { return Barva::PaletaBgra[index]; }
uint16_t DnesniDosDatum() { return UNI::DnesniDosDatum(); }
uint16_t CisloUzivatele() { return ConfigDat::Config().usernr; }
int JazykSestavy() { return ConfigDat::Config().JazykSestavy; }
double PodobnostZacatku(const QString &a, const QString &b) { return UNI::PodobnostZacatku(a, b); }
} // namespace SluzbyJadra
