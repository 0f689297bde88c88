#pragma once
// Registers the print layouts, their plan areas and the print frames of the plan with the
// element factory; the undoing puts back what the codes had before.
void RegistrujTisk();
void OdregistrujTisk();
