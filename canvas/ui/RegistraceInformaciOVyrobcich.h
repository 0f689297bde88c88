#pragma once
// Installs the manufacturers' information forms (opened from the texture and catalogue lists)
// into the manufacturers' registry; the undoing puts back the maker that was there.
void RegistrujInformaceOVyrobcich();
void OdregistrujInformaceOVyrobcich();
