/*
 * Paints an area of any size through a framebuffer of limited size. PripravPanel sets the tile
 * size and makes the surface and context once; Vykresli makes the buffer when it is first needed,
 * then for each tile publishes fDlazdice, runs the caller's procedure, reads the pixels, flips
 * them and paints them. Context, buffer and bitmap are kept between pictures, and PripravPanel
 * drops the last two.
 */
#include "canvas/gl/GlCanvas.h"

#include "canvas/gl/D3.h"
#include "canvas/gl/PBuffer.h"
#include "core/UNIZpravy.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <GL/gl.h>

tGlCanvas::tGlCanvas(const QRect &aKam, int aStencilBits) : PozadovaneStencilBits(aStencilBits) {
    PripravPanel(aKam);
}

// The framebuffer belongs to the canvas's own context, so that context is made current while the
// buffer is released, and the caller's is put back afterwards.
tGlCanvas::~tGlCanvas() {
    if (fKontext && PBuffer) {
        const tPredchoziKontextGl stary = ZapamatujKontextGl();
        if (AktivujKontextGl(fPovrch.get(), fKontext.get())) {
            PBuffer.reset();
            // If the canvas's own context was the current one, there is nothing to go back to: it
            // is destroyed below.
            if (stary.Kontext && stary.Kontext != fKontext.get())
                ObnovKontextGl(stary);
            else
                DeaktivujKontextGl();
        }
    }
    // Does nothing after the branch above; it matters when the context could not be made current.
    PBuffer.reset();
    if (fKontext && QOpenGLContext::currentContext() == fKontext.get()) DeaktivujKontextGl();
    fKontext.reset();
    fPovrch.reset();
}

// May be called again for another size: the surface and context stay, the bitmap and buffer are
// made anew by the next Vykresli. A negative size becomes 0, which Vykresli reports as too small.
void tGlCanvas::PripravPanel(const QRect &aKam) {
    KamNyni = aKam;
    BitmapaProPrenos = QImage();
    PBuffer.reset();
    GlRect = QRect(0, 0, std::max(0, aKam.width()), std::max(0, aKam.height()));
    const QSurfaceFormat f = D3::FormatPovrchu(false);
    if (!fPovrch) {
        fPovrch = std::make_unique<QOffscreenSurface>();
        fPovrch->setFormat(f);
        fPovrch->create();
    }
    if (!fKontext) {
        fKontext = std::make_unique<QOpenGLContext>();
        fKontext->setFormat(f);
        if (!fPovrch->isValid() || !fKontext->create()) {
            // An empty fKontext makes Vykresli return at once and lets a later call here try
            // again.
            fKontext.reset();
            UNI::UpozorneniAPrerus(
                QStringLiteral("Chyba při použití OpenGL - nepodařilo se vytvořit \"rendering context\"."));
        }
    }
}

// Division rounded up: with tiles 512 wide, a width of 1024 takes 1023 / 512 + 1 = 2 tiles and
// 1025 takes 3.
QSize tGlCanvas::PocetDlazdic(const QSize &oblast, const QSize &dlazdice) {
    if (oblast.isEmpty() || dlazdice.isEmpty()) return {0, 0};
    return {(oblast.width() - 1) / dlazdice.width() + 1, (oblast.height() - 1) / dlazdice.height() + 1};
}

// Rounds the edges, not the sizes, so neighbouring tiles share an edge without a gap or overlap.
// At factor 0.5, tiles 0 to 5 and 5 to 10 land on 0 to 3 and 3 to 5; rounding each width would
// give 3 + 3 = 6 instead of 5.
QRect tGlCanvas::CilDlazdice(const QRect &d, int offsetX, int offsetY, double faktor) {
    const int x1 = offsetX + int(std::lround(faktor * d.left())), y1 = offsetY + int(std::lround(faktor * d.top()));
    const int x2 = offsetX + int(std::lround(faktor * (d.left() + d.width())));
    const int y2 = offsetY + int(std::lround(faktor * (d.top() + d.height())));
    return QRect(QPoint(x1, y1), QSize(x2 - x1, y2 - y1));
}

void tGlCanvas::Vykresli(QPainter *Cil, int aOffsetX, int aOffsetY, double aFaktor, const QRect &aOblast,
                         const tGlPrubeh &aPrubeh, const tGlProceduraKresleni &aProcedura, void *aData) {
    if (!fKontext) return;
    if (!AktivujKontextGl(fPovrch.get(), fKontext.get()))
        UNI::UpozorneniAPrerus(QStringLiteral("Chyba při použití OpenGL - nepodařilo se vytvořit \"rendering context\"."));
    // Runs on every way out, including an exception from the caller's procedure. pb stays null
    // until the buffer is active, so an earlier exit only lets go of the context.
    struct tKonec {
        TPixelBuffer *pb;
        ~tKonec() {
            if (pb) pb->Deactivate();
            DeaktivujKontextGl();
        }
    } konec{nullptr};
    GLint vp[2] = {0, 0}, rb = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, vp);
    glGetIntegerv(0x84E8 /* GL_MAX_RENDERBUFFER_SIZE */, &rb);
    if (rb <= 0) rb = std::max(vp[0], vp[1]);
    // The reduced size stays in GlRect and is the tile size for everything below, so the driver's
    // limits lead to more tiles, not to a cut picture.
    GlRect.setWidth(std::min(GlRect.width(), std::min(vp[0], rb)));
    GlRect.setHeight(std::min(GlRect.height(), std::min(vp[1], rb)));
    if (GlRect.isEmpty())
        UNI::UpozorneniAPrerus(QStringLiteral("Chyba při použití OpenGL (příliš malé rozměry kreslící plochy)."));
    const int w = GlRect.width(), h = GlRect.height();
    if (BitmapaProPrenos.size() != GlRect.size())
        BitmapaProPrenos = QImage(w, h, QImage::Format_RGBA8888_Premultiplied);
    // A surface kept from an earlier picture keeps its buffer while the tiles fit in it.
    if (!PBuffer || PBuffer->Width < w || PBuffer->Height < h) {
        PBuffer = std::make_unique<TPixelBuffer>();
        PBuffer->Init(w, h, 32, 24, PozadovaneStencilBits, false);
    }
    if (!PBuffer->Valid()) UNI::UpozorneniAPrerus(PBuffer->Chyba());
    PBuffer->Activate();
    konec.pb = PBuffer.get();

    const QSize n = PocetDlazdic(aOblast.size(), GlRect.size());
    const int celkem = n.width() * n.height();
    int hotovo = 0;
    if (aPrubeh) aPrubeh(0, celkem);
    GLint zarovnani = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &zarovnani);
    const QPainter::CompositionMode rezim = Cil ? Cil->compositionMode() : QPainter::CompositionMode_SourceOver;
    // The tile replaces the target's pixels, alpha included, instead of blending with them.
    if (Cil) Cil->setCompositionMode(QPainter::CompositionMode_Source);
    for (int ty = 0; ty < n.height(); ++ty) {
        for (int tx = 0; tx < n.width(); ++tx) {
            const int x1 = tx * w, y1 = ty * h;
            // At the right and bottom edge the tile is cut: an area 1000 wide with tiles of 512
            // has a second tile of 488.
            fDlazdice = QRect(aOblast.left() + x1, aOblast.top() + y1, std::min(w, aOblast.width() - x1),
                              std::min(h, aOblast.height() - y1));
            // Set again for each tile, at full size even for a cut one, so the scale of the
            // drawing does not change.
            glViewport(0, 0, w, h);
            if (aProcedura) aProcedura(aData);
            glFlush();
            glFinish();
            // The tile's rows are the top rows of the drawing; OpenGL gives the bottom row
            // first, so the bitmap is filled from its last row up.
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glPixelStorei(0x0D02 /* GL_PACK_ROW_LENGTH */, 0);
            const int radku = fDlazdice.height();
            // The colour modes' pixel transfer is for texture uploads, not for the picture.
            glPushAttrib(GL_PIXEL_MODE_BIT);
            D3::NeutralniPrenosPixelu();
            // With h 512 and a tile of 100 rows the reading starts at row 412. The full width is
            // read even for a narrow tile, so that each row fills exactly one bitmap row;
            // drawImage then takes just the tile's part.
            glReadPixels(0, h - radku, w, radku, GL_RGBA, GL_UNSIGNED_BYTE, BitmapaProPrenos.bits());
            glPopAttrib();
            // Flip the rows read in place.
            const qsizetype bpl = BitmapaProPrenos.bytesPerLine();
            std::vector<uchar> docasny(static_cast<size_t>(bpl));
            // Of 5 rows, 0 and 4 then 1 and 3 change places, and the middle one stays.
            for (int r = 0; r < radku / 2; ++r) {
                uchar *a = BitmapaProPrenos.scanLine(r), *b = BitmapaProPrenos.scanLine(radku - 1 - r);
                memcpy(docasny.data(), a, size_t(bpl));
                memcpy(a, b, size_t(bpl));
                memcpy(b, docasny.data(), size_t(bpl));
            }
            if (Cil)
                Cil->drawImage(CilDlazdice(fDlazdice, aOffsetX, aOffsetY, aFaktor),
                               BitmapaProPrenos, QRect(0, 0, fDlazdice.width(), fDlazdice.height()));
            ++hotovo;
            if (aPrubeh) aPrubeh(hotovo, celkem);
        }
    }
    if (Cil) Cil->setCompositionMode(rezim);
    glPixelStorei(GL_PACK_ALIGNMENT, zarovnani);
}
