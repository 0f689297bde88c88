#pragma once
// An OpenGL drawing surface that is not a visible window, for pictures that end up on an
// ordinary canvas (previews in dialogs, printing and export of 3D views): an off-screen
// surface with its own context draws into a framebuffer object, tile by tile, and every
// tile is read back and painted into the target painter.
#include <QImage>
#include <QRect>
#include <functional>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QPainter;
class TPixelBuffer;

// The drawing of one tile; the canvas's context is current and the tile is
// AktualniDlazdice() of the area.
using tGlProceduraKresleni = std::function<void(void *data)>;
// Progress: the tiles done so far and their total.
using tGlPrubeh = std::function<void(int pozice, int maximum)>;

class tGlCanvas {
public:
    // A surface of the requested size (bounded by the driver's limits when drawing).
    // A context that cannot be made shows "Chyba při použití OpenGL - nepodařilo se vytvořit
    // "rendering context"." and aborts silently.
    tGlCanvas(const QRect &aKam, int aStencilBits);
    ~tGlCanvas();
    tGlCanvas(const tGlCanvas &) = delete;
    tGlCanvas &operator=(const tGlCanvas &) = delete;

    void PripravPanel(const QRect &aKam);
    // Covers the area with tiles of the surface's size, rows from the top, tiles from the
    // left, the last ones cut; each tile is drawn by the procedure, read back and painted
    // to (offset + factor x tile) in the target. No context is current afterwards.
    void Vykresli(QPainter *Cil, int aOffsetX, int aOffsetY, double aFaktor, const QRect &aOblast,
                  const tGlPrubeh &aPrubeh, const tGlProceduraKresleni &aProcedura, void *aData);

    // The tile being drawn, in the area's coordinates.
    QRect AktualniDlazdice() const { return fDlazdice; }
    // How many tiles across and down an area of that size takes.
    static QSize PocetDlazdic(const QSize &oblast, const QSize &dlazdice);
    // Where a tile of the area lands in the target.
    static QRect CilDlazdice(const QRect &dlazdice, int offsetX, int offsetY, double faktor);

    QRect GlRect;
    QRect KamNyni;
    int PozadovaneStencilBits = 0;

private:
    std::unique_ptr<QOffscreenSurface> fPovrch;
    std::unique_ptr<QOpenGLContext> fKontext;
    std::unique_ptr<TPixelBuffer> PBuffer;
    QImage BitmapaProPrenos;
    QRect fDlazdice;
};
