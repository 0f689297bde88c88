#pragma once
// Installs the report preview and the plant list's settings dialog; the undoing puts back
// what was there.
void RegistrujNahledySestav();
void OdregistrujNahledySestav();
