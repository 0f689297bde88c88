#pragma once
// Registers the landscape elements (plants, plantings, networks, paths and streams, areas,
// junctions, beds, trellises and boundaries) under their kind codes at start-up.
namespace PrvkyKrajiny {
void Registruj();
} // namespace PrvkyKrajiny
