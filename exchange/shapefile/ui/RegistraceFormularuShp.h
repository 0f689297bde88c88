#pragma once
// Registers the property dialog of the attached shapefile underlay for its kind code; the
// undoing puts back what the code had before.
void RegistrujFormulareShp();
void OdregistrujFormulareShp();
