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
//
// Qt shows the surface by composing the whole top-level window anew, and every change of an
// ordinary widget of that window (the status line with the frame's time) costs one more such
// composition: on a software renderer each is tens of milliseconds. So a surface on the screen
// draws a changed scene just before Qt's next paint of the window rather than inside it, and
// has the window composed without a paint of its own; the status line set by that frame then
// goes out in the same composition as the frame itself.
class tPlocha : public QOpenGLWidget {
public:
    explicit tPlocha(QWidget *rodic);
    // The scene changed: it is drawn before the window's next paint (or in it, where the
    // surface cannot be seen).
    void Prekresli();

protected:
    void paintEvent(QPaintEvent *e) override;
    // Asked in paintGL: whether the scene must be drawn, or the kept frame still stands. A
    // true answer counts as drawn.
    bool MusiKreslit();
    // Whether the next paint only lays a held tool's marks over the kept frame: that paint
    // is left to Qt.
    virtual bool JenZnacky() const { return false; }

private:
    void KresliPredem();
    bool fZmeneno = true, fVUdalosti = false, fPredemNaplanovano = false;
    // The first paint left the scene to the next turn of the event loop.
    bool fPrvniOdlozen = false;
    // A change asked for and not yet composed into the window.
    bool fNeukazano = false;
    QSize fVelikost;
    unsigned fFramebuffer = 0;
};

// Runs kresli, which draws the frame and says whether it was interrupted. An abort ends the
// frame quietly; any other error stops the window's drawing (chybaPriKresleni) and is shown
// once, after the paint, since nothing may leave a paint event. An interrupted frame asks
// its surface to paint again, and so does one whose tree models came in after it. Answers the status line: the frame's time, whether it was
// finished, and the texture cache's figures.
// While a 3D frame is prepared the pointer is hidden when the settings ask for it
// (SkryvatMys3D): it would only flicker over a surface that redraws under it. Nested uses
// hide it once.
class tSkrytiMysi {
public:
    tSkrytiMysi();
    ~tSkrytiMysi();
    tSkrytiMysi(const tSkrytiMysi &) = delete;
    tSkrytiMysi &operator=(const tSkrytiMysi &) = delete;
    bool Skryta() const { return fSkryta; }

private:
    bool fSkryta = false;
};

QString Vykresli(QObject *okno, tPlocha *plocha, const QElapsedTimer &cas, int &pocetSnimku, bool &chybaPriKresleni,
                 const std::function<void(bool &prerusil)> &kresli);

} // namespace Snimek3D
