#pragma once
// Registers the attached shapefile underlay's constructor for its kind code; the undoing puts
// back what the code had before.
void RegistrujPodkladyShp();
void OdregistrujPodkladyShp();
