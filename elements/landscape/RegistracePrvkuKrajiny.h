#pragma once
// Registers the landscape elements (plants, plantings, networks, paths and streams, areas,
// junctions, beds, trellises and boundaries) under their kind codes at start-up; the undoing
// puts back what the codes had before.
void RegistrujPrvkyKrajiny();
void OdregistrujPrvkyKrajiny();
