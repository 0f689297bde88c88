/*
 * Lends the caller a drawing context of its own and gives the former one back. The constructor
 * remembers what was current in Old_RC and leaves the new buffer active; Uvolni and Aktivuj switch
 * between the two, with fAktivni telling which side is current, and the destructor ends on the
 * caller's side. StahniVysledekRgba reads the finished picture while the surface is active. The
 * camera class works apart from this, copying the matrices of whichever context is current.
 */
#include "canvas/gl/ObjektOpengl.h"

#include "canvas/gl/D3.h"
#include "canvas/gl/PBuffer.h"
#include "core/UNIZpravy.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// The largest drawing the driver allows: its viewport and renderbuffer limits.
QSize MaximumGl() {
    // These queries need a current context, so the constructor asks only after activating the new
    // one.
    GLint vp[2] = {0, 0}, rb = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, vp);
    glGetIntegerv(0x84E8 /* GL_MAX_RENDERBUFFER_SIZE */, &rb);
    if (rb <= 0) rb = std::max(vp[0], vp[1]);
    return {std::min(vp[0], rb), std::min(vp[1], rb)};
}

}  // namespace

tObjektOpengl::tObjektOpengl(int aPozadovanaSirka, int aPozadovanaVyska, bool aPozadujeStiny,
                             bool aPouzitSoftwaroveOpenGl, bool aSmiPBuffer) {
    // Has to come before the new context is activated, or the caller's would be lost.
    Old_RC = ZapamatujKontextGl();
    const QSurfaceFormat f = D3::FormatPovrchu(false);
    fPovrch = std::make_unique<QOffscreenSurface>();
    fPovrch->setFormat(f);
    fPovrch->create();
    GL_RC = std::make_unique<QOpenGLContext>();
    GL_RC->setFormat(f);
    if (!fPovrch->isValid() || !GL_RC->create() || !AktivujKontextGl(fPovrch.get(), GL_RC.get())) {
        // fPripraveno stays false, while Old_RC is kept for Uvolni or the destructor to restore.
        GL_RC.reset();
        return;
    }
    const QSize m = MaximumGl();
    GlRect = QRect(0, 0, std::max(0, std::min(aPozadovanaSirka, m.width())),
                   std::max(0, std::min(aPozadovanaVyska, m.height())));
    if (GlRect.isEmpty()) {
        // The destructor does not run after a throw from here: give the caller its context back.
        DeaktivujKontextGl();
        GL_RC.reset();
        ObnovPredchozi();
        UNI::UpozorneniAPrerus(QStringLiteral("Chyba při použití OpenGL (příliš malé rozměry kreslící plochy)."));
    }
    PBuffer = std::make_unique<TPixelBuffer>();
    // Stencil bits are requested only with aPozadujeStiny; the stencil transparency of
    // StahniVysledekRgba depends on them.
    PBuffer->Init(GlRect.width(), GlRect.height(), 32, 24, aPozadujeStiny ? 8 : 0, false);
    if (!PBuffer->Valid()) {
        // Released while its own context is still current, before that context goes.
        PBuffer.reset();
        DeaktivujKontextGl();
        GL_RC.reset();
        return;
    }
    PBuffer->Activate();
    glViewport(0, 0, GlRect.width(), GlRect.height());
    fPripraveno = true;
}

void tObjektOpengl::ObnovPredchozi() { ObnovKontextGl(Old_RC); }

// Also works on an object left unprepared, because fAktivni starts as true.
void tObjektOpengl::Uvolni() {
    if (!fAktivni) return;
    fAktivni = false;
    ObnovPredchozi();
}

void tObjektOpengl::Aktivuj() {
    if (fAktivni || !fPripraveno) return;
    Old_RC = ZapamatujKontextGl();
    // On failure the caller's context returns and fAktivni stays false, so a later call can try
    // again.
    if (!AktivujKontextGl(fPovrch.get(), GL_RC.get())) {
        ObnovPredchozi();
        return;
    }
    fAktivni = true;
    PBuffer->Activate();
    glViewport(0, 0, GlRect.width(), GlRect.height());
}

tObjektOpengl::~tObjektOpengl() {
    // Released earlier: whatever is current now is what the caller gets back.
    if (!fAktivni) Old_RC = ZapamatujKontextGl();
    if (GL_RC) {
        // The buffer has to be released in the context it was made in. The order below follows
        // from that: buffer, context, surface, and only then the caller's context.
        if (PBuffer && QOpenGLContext::currentContext() != GL_RC.get()) AktivujKontextGl(fPovrch.get(), GL_RC.get());
        PBuffer.reset();
        DeaktivujKontextGl();
        GL_RC.reset();
    }
    fPovrch.reset();
    ObnovPredchozi();
}

// Reads from the current framebuffer without switching to it, so the surface must be active when
// this is called.
void tObjektOpengl::StahniVysledekRgba(QImage &Cil, bool PouzitStencilProPruhlednost) {
    if (!fPripraveno) return;
    glFlush();
    glFinish();
    const int w = GlRect.width(), h = GlRect.height();
    Cil = QImage(w, h, QImage::Format_RGBA8888);
    GLint zarovnani = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &zarovnani);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);  // QImage rows are whole 32-bit words
    // The colour modes set the pixel transfer for texture uploads; it would transform the
    // finished picture a second time on its way back.
    glPushAttrib(GL_PIXEL_MODE_BIT);
    D3::NeutralniPrenosPixelu();
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, Cil.bits());
    if (PouzitStencilProPruhlednost) {
        // One byte per pixel, rows padded to 4 bytes (the pack alignment set above).
        const int radek = (w + 3) / 4 * 4;
        // For w = 5 a row takes (5 + 3) / 4 * 4 = 8 bytes, the last three unused. A buffer of w *
        // h bytes would be overrun.
        std::vector<uint8_t> s(size_t(radek) * size_t(h));
        glReadPixels(0, 0, w, h, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, s.data());
        for (int y = 0; y < h; ++y) {
            uint8_t *p = Cil.scanLine(y);
            const uint8_t *r = s.data() + size_t(y) * size_t(radek);
            // Changes only the fourth byte, the alpha. Both readings start at the lowest row, so
            // the same y fits both.
            for (int x = 0; x < w; ++x) p[4 * x + 3] = r[x] ? 255 : 0;
        }
    }
    glPopAttrib();
    glPixelStorei(GL_PACK_ALIGNMENT, zarovnani);
}

void tOpenglTransformace::PripravMatice() {
    // Without a current context the matrices captured earlier stay, or the zeros they start with.
    if (!QOpenGLContext::currentContext()) return;
    glGetDoublev(GL_MODELVIEW_MATRIX, MereniModelMatrix);
    glGetDoublev(GL_PROJECTION_MATRIX, MereniProjMatrix);
    glGetIntegerv(GL_VIEWPORT, MereniViewPort);
}

// The result is in window coordinates, y counted from the bottom and z being the depth. A point
// that cannot be projected gives (0,0,0), which the caller cannot tell from a real result.
void tOpenglTransformace::Transformuj(const TVector3d &a, TVector3d &b) const {
    double x = 0, y = 0, z = 0;
    if (gluProject(a.X, a.Y, a.Z, MereniModelMatrix, MereniProjMatrix, MereniViewPort, &x, &y, &z) != GL_TRUE)
        x = y = z = 0;
    b = {x, y, z};
}

void tOpenglTransformace::Transformuj(const TVector3f &a, TVector3f &b) const {
    TVector3d d;
    Transformuj(TVector3d{a.X, a.Y, a.Z}, d);
    b = {float(d.X), float(d.Y), float(d.Z)};
}
