#pragma once
// Registers the databank browser as the program's plant picker and gives its list the photo
// albums; the undoing puts back the picker that was there and frees the browser.
#include <QSet>

void RegistrujDatabankuRostlin();
void OdregistrujDatabankuRostlin();

// The keys (tModelDatabanky::Klic) of every plant with a photo in the albums the settings link:
// the databank list's photo mark.
void SeberKliceFotek(QSet<quint32> &klice);
