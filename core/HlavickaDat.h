#pragma once
// The header of data files that hold no plan element (the sprinkler catalogue, the list of
// the user's own textures): their formats say sub-version 0, and only element records need
// the program's later sub-version to pass their gates.
#include <cstdint>

class TStream;

constexpr uint8_t kPodverzeDat = 0;

// Writes the 10-byte header for the three-letter tag with the program's version and the
// sub-version given.
void ZapisHlavicku(TStream &s, const char tag[3], uint8_t podverze);
