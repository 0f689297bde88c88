#pragma once
// Registers the web map backgrounds as the project's record of them and the attached map as
// element kind 902; the undoing puts back what was there.
void RegistrujPodkladyWms();
void OdregistrujPodkladyWms();
