#pragma once
// Registers the DXF underlay list as the project's record of attached drawings and the makers'
// catalogue items as element kinds; the undoing puts back what was there.
void RegistrujPodkladyDxf();
void OdregistrujPodkladyDxf();
