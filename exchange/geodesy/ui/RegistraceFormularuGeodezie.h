#pragma once
// Registers the property dialog of the measuring line for its kind code; the undoing puts
// back what the code had before.
void RegistrujFormulareGeodezie();
void OdregistrujFormulareGeodezie();
