#pragma once
// Registers the element property dialogs of this library in the kind-code dialog factory:
// paths, junctions, streams, ponds and paved areas; trees or shrubs, row and group plantings;
// the plan area of a print layout. The undoing puts back what the codes had before.
void RegistrujFormularePrvku();
void OdregistrujFormularePrvku();
