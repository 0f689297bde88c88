#pragma once
// One frame of a 3D window (perspective or axonometric), drawn the same way in both.
#include <QString>
#include <functional>

class QElapsedTimer;
class QObject;
class QWidget;

namespace Snimek3D {

// Runs kresli, which draws the frame and says whether it was interrupted. An abort ends the
// frame quietly; any other error stops the window's drawing (chybaPriKresleni) and is shown
// once, after the paint, since nothing may leave a paint event. An interrupted frame asks
// its surface to paint again. Answers the status line: the frame's time, whether it was
// finished, and the texture cache's figures.
QString Vykresli(QObject *okno, QWidget *plocha, const QElapsedTimer &cas, int &pocetSnimku, bool &chybaPriKresleni,
                 const std::function<void(bool &prerusil)> &kresli);

} // namespace Snimek3D
