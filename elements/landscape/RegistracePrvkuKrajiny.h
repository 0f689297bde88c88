#pragma once
// Registers the landscape elements (plants, plantings, networks, paths and streams, areas,
// junctions, beds, garden furniture, texts and drawings) under their kind codes at start-up;
// the undoing puts back what the codes had before. The structures register in
// elements/structures/RegistraceStaveb.h.
void RegistrujPrvkyKrajiny();
void OdregistrujPrvkyKrajiny();
