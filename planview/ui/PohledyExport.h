#pragma once
// A saved camera view exported as a picture file: the user picks the file (PNG or JPEG) and
// the picture's size; the view is rendered at that size and written through the safe replace,
// so that a failed export leaves an existing picture whole.
#include <QSize>
#include <QString>
#include <functional>

class QProgressBar;
class QWidget;
class tPohled;
class tProjekt;

namespace PohledyExport {
// "1920 x 1080" (x, X or * between the numbers, blanks allowed): the size; an empty size for
// anything else or a side outside 1..20000 pixels.
QSize CtiVelikost(const QString &text);
// The proposed file name: the project's name without its extension, " - " and the view's
// name, with the characters a file name may not hold replaced, beside the project file.
QString NavrhNazvu(const tProjekt &p, const tPohled &v);
// Renders the view at the size and writes it by the file's suffix; raises ExHortana with the
// reason when it cannot. Prubeh hears (tiles done, tiles in all) while it renders.
void Exportuj(tProjekt *p, tPohled *v, const QString &soubor, QSize velikost,
              const std::function<void(int, int)> &Prubeh = {});
// The whole command: file dialog, size question, export; a failure is shown. Returns whether
// a picture was written. A progress bar given is shown at 0 from the start, follows the
// rendering and is hidden again however the command ends.
bool ExportujSDialogy(QWidget *rodic, tProjekt *p, tPohled *v, QProgressBar *prubeh = nullptr);
} // namespace PohledyExport
