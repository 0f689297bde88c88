#pragma once
// Process-wide state the start-up prepares before any window: the names of utility networks
// and linear plantings, the program's private clipboard formats and the version label.
#include <QString>
#include <array>

#include "core/FormatySchranky.h"

// Kinds of utility networks (0 to 6) and of linear planting (7 to 10), by index; the legend,
// the network dialog and the protection zones read them by position.
const std::array<QString, 11> &NazvySiti();


// The version label shown by the log, the age note and the about box.
QString VerzeProgramuText();
