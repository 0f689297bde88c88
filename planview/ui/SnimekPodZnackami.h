#pragma once
// The last frame of a 3D window kept on the graphics card while a mouse tool is held, with
// the tool's marks inverted over it. A move then costs a few lines (on a surface that keeps
// its content between paints) or one textured quad and the lines, instead of a whole scene or
// a read-back and upload of the frame through the CPU.
//
// The marks are painted by the tool's own QPainter routine: a recording device takes its
// strokes (lines, polygons, arcs, ellipses with their pen width and style) and they are drawn
// as OpenGL lines with an XOR logic operation, each stroke inverting a pixel at most once as
// the raster painter's XOR would.
#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

class QOpenGLContext;
class QOpenGLWidget;
class QPainter;
class QWindow;

namespace SnimekPodZnackami {

// One stroke of a mark: a polyline (closed when its last point meets its first) and its pen.
struct tTah {
    QPolygonF Body;
    double Sirka = 1;
    bool Teckovany = false;
};

// The strokes the routine paints on a surface of the given size, flattened to polylines.
std::vector<tTah> ZaznamenejTahy(const std::function<void(QPainter &)> &kresli, int sirka, int vyska);

} // namespace SnimekPodZnackami

class tSnimekPodZnackami {
public:
    tSnimekPodZnackami();
    tSnimekPodZnackami(const tSnimekPodZnackami &) = delete;
    tSnimekPodZnackami &operator=(const tSnimekPodZnackami &) = delete;
    ~tSnimekPodZnackami();

    // Copies what the surface shows now into a texture of its context; false when there is
    // nothing to copy (no context yet, a surface of no size).
    bool Zachyt(QOpenGLWidget *plocha);
    // Whether a kept frame can be drawn in the surface's current context (a surface moved to
    // another window gets a new context, and the texture is gone with the old one).
    bool Platny(const QOpenGLWidget *plocha) const;
    // Inside the surface's paintGL: the kept frame over the whole surface, the marks that
    // kresli paints (in the surface's pixels) inverted over it.
    void Kresli(QOpenGLWidget *plocha, const std::function<void(QPainter &)> &kresli);
    // Frees the texture (the surface's context is made current for it).
    void Zahod(QOpenGLWidget *plocha);
    // Something else was drawn on the surface: it no longer holds the kept frame.
    void Zneplatni() { fPlochaDrzi = false; }

    // A window of the widget hierarchy shows its OpenGL surface only after Qt has composed
    // the surface into the whole window, and on a software renderer that composition costs
    // far more than the marks. So while a tool is held the kept frame and its marks may stand
    // in a borderless window of their own, laid over the surface, which shows its back buffer
    // directly; the surface is left alone until the release.
    // Shows that window over the surface with the marks kresli paints; false when it cannot
    // (no context that shares the kept frame), and the surface carries the marks itself.
    bool ZobrazNad(QOpenGLWidget *plocha, std::function<void(QPainter &)> kresli);
    // Draws the window anew with the marks of now; false when it does not stand or is not
    // on the screen yet (the surface must then show them).
    bool KresliNad();
    // Hides the window (once the surface shows the scene of the release).
    void SkryjNad();
    bool StojiNad() const;
    // Where the window stands, in global coordinates, and how often it was drawn.
    QRect OblastNad() const;
    int PocetKresleniNad() const { return fPocetNad; }
    // What the window shows now, drawn once more into its back buffer and read from there.
    QImage ObrazNad();

private:
    class tOknoNad;
    std::unique_ptr<tOknoNad> fOkno;
    std::unique_ptr<QOpenGLContext> fKontextNad;
    std::function<void(QPainter &)> fZnackyNad;
    int fPocetNad = 0;
    // The window shows the kept frame with these marks inverted over it.
    bool fOknoDrzi = false;
    std::vector<SnimekPodZnackami::tTah> fVOkne;
    QSize fVelikostNad;
    bool KresliDoOknaNad(bool prohodit, QImage *obraz);

    unsigned fTextura = 0;
    int fSirka = 0, fVyska = 0;
    const QOpenGLContext *fKontext = nullptr;
    // A surface that keeps its content between paints holds the kept frame with the marks of
    // the last paint XORed over it: the next paint XORs those off again and the new ones on,
    // and the frame itself need not be drawn. Any doubt (another paint, a new framebuffer,
    // another size) draws the whole frame from the texture.
    bool fPlochaDrzi = false;
    unsigned fFbo = 0;
    int fSirkaFbo = 0, fVyskaFbo = 0;
    std::vector<SnimekPodZnackami::tTah> fVeSnimku;
};
