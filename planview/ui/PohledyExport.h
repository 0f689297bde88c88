#pragma once
// A 3D picture exported as a file: a saved camera view or what a 3D window shows. The user
// picks the file (PNG or JPEG), confirms replacing one that is there and gives the picture's
// size; the view is rendered at that size and written through the safe replace, so that a
// failed export leaves an existing picture whole.
#include <QSize>
#include <QString>
#include <functional>

class QImage;
class QProgressBar;
class QWidget;
class TZobrazeniForm;
class tPohled;
class tProjekt;

namespace PohledyExport {
// "1920 x 1080" (x, X or * between the numbers, blanks allowed): the size; an empty size for
// anything else or a side outside 1..20000 pixels.
QSize CtiVelikost(const QString &text);
// The proposed file name: the project's name without its extension, " - " and the view's
// name, with the characters a file name may not hold replaced, beside the project file.
QString NavrhNazvu(const tProjekt &p, const tPohled &v);
QString NavrhNazvu(const tProjekt &p, const QString &popis);
// Renders the view at the size and writes it by the file's suffix; raises ExHortana with the
// reason when it cannot. Prubeh hears (tiles done, tiles in all) while it renders.
void Exportuj(tProjekt *p, tPohled *v, const QString &soubor, QSize velikost,
              const std::function<void(int, int)> &Prubeh = {});
// The whole command: file dialog, size question, export; a failure is shown. Returns whether
// a picture was written. A progress bar given is shown at 0 from the start, follows the
// rendering and is hidden again however the command ends.
bool ExportujSDialogy(QWidget *rodic, tProjekt *p, tPohled *v, QProgressBar *prubeh = nullptr);

// The file dialog of the exports: the proposed file in, the chosen one out (empty: cancelled).
// Empty, QFileDialog asks; tests put their own answers in its place.
using tDialogSouboru = std::function<QString(QWidget *rodic, const QString &titulek, const QString &navrh)>;
tDialogSouboru &DialogSouboru();

// Renders a picture of the size it is given (filled white), telling (tiles done, tiles in all).
using tKresleniObrazku = std::function<void(QImage &obraz, const std::function<void(int, int)> &Prubeh)>;
// The dialogs and the writing shared by every 3D picture: the file dialog starting at the
// proposed name (".png" added), the question before replacing an existing file (No picks
// another name), the size question starting at the proposed size, the render, the write. A
// failure is shown; returns whether a picture was written.
bool ExportujObrazekSDialogy(QWidget *rodic, const QString &navrhNazvu, QSize navrhVelikosti,
                             const tKresleniObrazku &kresli, QProgressBar *prubeh = nullptr);

// What a 3D window shows, rendered afresh at the chosen size: the same eye and field of view
// for a perspective, the same stretch of the garden across the picture for an axonometry. The
// proposed size is the window's drawing surface. Any other window exports nothing (false).
bool ExportujOkno3D(TZobrazeniForm &okno);
// The render behind it, without dialogs (raises ExHortana when the picture cannot be made).
void KresliOkno3D(TZobrazeniForm &okno, QImage &obraz, const std::function<void(int, int)> &Prubeh = {});
} // namespace PohledyExport
