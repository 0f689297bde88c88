#pragma once
// Registers the plant list as the project's legend record; the undoing puts back what was
// there.
void RegistrujSestavy();
void OdregistrujSestavy();
