#pragma once
// Registers the databank browser as the program's plant picker and gives its list the photo
// albums; the undoing puts back the picker that was there and frees the browser.
void RegistrujDatabankuRostlin();
void OdregistrujDatabankuRostlin();
