#pragma once
// Registers the DXF underlay list as the project's record of attached drawings; the undoing
// puts back the maker that was there.
void RegistrujPodkladyDxf();
void OdregistrujPodkladyDxf();
