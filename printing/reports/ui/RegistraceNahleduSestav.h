#pragma once
// Installs the report preview, the plant list's settings dialog and the irrigation bill of
// materials as the project's window; the undoing puts back what was there.
void RegistrujNahledySestav();
void OdregistrujNahledySestav();
