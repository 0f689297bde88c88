#pragma once
// Qt's own file dialog as this program shows it. Out of the box it opens with its size, type
// and date columns as narrow as English texts need ("mp3Folder", "10/29/81 02:02PM"), or as a
// former session left them, so the Czech types ("Soubor prj", "Složka") and dates are cut.
class QApplication;
class QFileDialog;

namespace SouboroveDialogy {

// The size, type and date columns as wide as what they hold, the names taking what is left;
// once the folder is read, the dialog widens (within its screen) until the names fit too.
void Uprav(QFileDialog *d);

// Every file dialog the application shows, laid out by Uprav as it opens (the program opens
// them in many places, through Qt's static functions too).
void UpravujVsechny(QApplication *a);

} // namespace SouboroveDialogy
