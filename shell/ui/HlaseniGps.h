#pragma once
// Why the GPS position stops or never comes, told to the user: a refused permission, an error of
// the position source, no source on the system. The "GPS" switch goes off then, so the panel
// does not sit there checked with an empty position.
#include <QString>
#include <cstdint>
#include <functional>

class tMyLocationObject;

namespace HlaseniGps {
// The message for a state of the position reports; empty for the states that are no failure.
QString TextStavu(uint16_t stav);
// Listens to the position's states: on a failure while it runs, vypni (turning the switch off)
// runs and the message is shown, both once the position source has finished its report.
void Napoj(tMyLocationObject *poloha, std::function<void()> vypni);
} // namespace HlaseniGps
