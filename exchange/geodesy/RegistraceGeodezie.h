#pragma once
// Registers the geodata elements of this subsystem (the cadastral parcel and the measuring
// line) for their kind codes; the undoing puts back what the codes had before.
void RegistrujGeodezii();
void OdregistrujGeodezii();
