#pragma once
// Registers the structures (fences, palisades, walls, walled fences, trellises, plot
// boundaries, buildings, gazebos, pergolas, pools, fountains, sandpits, stairs and
// footbridges) under their kind codes at start-up; the undoing puts back what the codes had
// before.
void RegistrujStavby();
void OdregistrujStavby();
