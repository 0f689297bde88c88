#pragma once
// One frame of a 3D window (perspective or axonometric), drawn the same way in both.
#include <QOpenGLWidget>
#include <QString>
#include <functional>

class QElapsedTimer;
class QObject;
class QWidget;

namespace Snimek3D {

// The OpenGL surface of a 3D window. Its framebuffer keeps the last frame, and a paint event
// that Qt sends for reasons of its own (a window above it painted, the status line beside it
// changed) shows that frame again: drawing the whole scene for each of them kept a window
// hidden under the plan busy for seconds after every change. The scene is drawn again only
// after Prekresli, at a new size or framebuffer, and whenever the frame is taken
// (grabFramebuffer draws outside a paint event).
class tPlocha : public QOpenGLWidget {
public:
    explicit tPlocha(QWidget *rodic);
    // The scene changed: the next paint draws it.
    void Prekresli();

protected:
    void paintEvent(QPaintEvent *e) override;
    // Asked in paintGL: whether the scene must be drawn, or the kept frame still stands. A
    // true answer counts as drawn.
    bool MusiKreslit();

private:
    bool fZmeneno = true, fVUdalosti = false;
    QSize fVelikost;
    unsigned fFramebuffer = 0;
};

// Runs kresli, which draws the frame and says whether it was interrupted. An abort ends the
// frame quietly; any other error stops the window's drawing (chybaPriKresleni) and is shown
// once, after the paint, since nothing may leave a paint event. An interrupted frame asks
// its surface to paint again, and so does one whose tree models came in after it. Answers the status line: the frame's time, whether it was
// finished, and the texture cache's figures.
QString Vykresli(QObject *okno, tPlocha *plocha, const QElapsedTimer &cas, int &pocetSnimku, bool &chybaPriKresleni,
                 const std::function<void(bool &prerusil)> &kresli);

} // namespace Snimek3D
