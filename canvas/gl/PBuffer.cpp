/*
 * Makes OpenGL contexts current, gives the previous one back afterwards, and keeps an off-screen
 * drawing target in a framebuffer object. Init builds that object on the context current at the
 * time; Activate then remembers the bound framebuffer and binds its own, and Deactivate binds the
 * remembered one again. Init and Release both pass through Deactivate first, so a buffer in use is
 * unbound before it is replaced or freed. When Init makes nothing, it leaves a reason in m_duvod,
 * which Chyba turns into a message.
 */
#include "canvas/gl/PBuffer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>
#include <QOpenGLFramebufferObject>
#include <QStringList>
#include <algorithm>
#include <climits>

bool AktivujKontextGl(QSurface *dc, QOpenGLContext *rc) { return rc && dc && rc->makeCurrent(dc); }

void DeaktivujKontextGl() {
    if (QOpenGLContext *c = QOpenGLContext::currentContext()) c->doneCurrent();
}

tPredchoziKontextGl ZapamatujKontextGl() {
    tPredchoziKontextGl k;
    k.Kontext = QOpenGLContext::currentContext();
    k.Povrch = k.Kontext ? k.Kontext->surface() : nullptr;
    if (k.Kontext) {
        GLint fbo = 0;
        k.Kontext->functions()->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
        k.Framebuffer = unsigned(fbo);
        k.Kontext->functions()->glGetIntegerv(GL_VIEWPORT, k.Viewport);
    }
    return k;
}

void ObnovKontextGl(const tPredchoziKontextGl &k) {
    if (!k.Kontext || !k.Povrch) {
        DeaktivujKontextGl();
        return;
    }
    if (!k.Kontext->makeCurrent(k.Povrch)) return;
    QOpenGLFunctions *f = k.Kontext->functions();
    // Making the context current has already bound its default framebuffer, so a bind is needed
    // just for a different one.
    if (k.Framebuffer != k.Kontext->defaultFramebufferObject()) f->glBindFramebuffer(GL_FRAMEBUFFER, k.Framebuffer);
    f->glViewport(k.Viewport[0], k.Viewport[1], k.Viewport[2], k.Viewport[3]);
}

void ZrusKontextGl(QOpenGLContext *rc) {
    if (!rc) return;
    if (QOpenGLContext::currentContext() == rc) rc->doneCurrent();
    delete rc;
}

bool InicializujOpenGl() { return true; }
void UkonciOpenGl() {}

bool ObsahujeSlovo(const QString &seznam, const QString &slovo) {
    if (slovo.isEmpty() || slovo.contains(QLatin1Char(' '))) return false;
    return seznam.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(slovo);
}

bool PripravRozsireniPBuffer() {
    return QOpenGLContext::currentContext() && QOpenGLFramebufferObject::hasOpenGLFramebufferObjects();
}

int MocninaDvouAlespon(int n) {
    // 100 gives 128 and 128 stays 128. The bound in the loop keeps the shift from overflowing int,
    // so an n above 2^30 gives 2^30.
    int p = 1;
    while (p < n && p < (1 << 30)) p <<= 1;
    return p;
}

TPixelBuffer::TPixelBuffer() = default;

TPixelBuffer::~TPixelBuffer() { Release(); }

void TPixelBuffer::Init(int w, int h, int cBits, int dBits, int sBits, bool share) {
    Release();
    Width = MocninaDvouAlespon(w);
    Height = MocninaDvouAlespon(h);
    m_cBits = cBits;
    m_dBits = dBits;
    m_sBits = sBits;
    m_share = share;
    m_duvod = 0;
    // Tested on w and h because Width and Height are at least 1 after the rounding; the reason
    // stays 0.
    if (w <= 0 || h <= 0) return;
    if (!PripravRozsireniPBuffer()) {
        m_duvod = 1;
        return;
    }
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    GLint textura = 0, renderbuffer = 0;
    gl->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textura);
    gl->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    // A limit that came back as 0 counts as unknown and does not restrict the size.
    const int nejvic = std::min(textura > 0 ? textura : INT_MAX, renderbuffer > 0 ? renderbuffer : INT_MAX);
    if (Width > nejvic || Height > nejvic) {
        m_duvod = GL_INVALID_VALUE;
        return;
    }
    // Errors left by earlier drawing are drained first, so that the glGetError below tells what
    // creating this buffer caused.
    while (gl->glGetError() != GL_NO_ERROR) {
    }
    QOpenGLFramebufferObjectFormat f;
    // The bit counts serve as yes or no: a wish for stencil bits gives depth and stencil together,
    // whatever dBits says.
    f.setAttachment(sBits > 0 ? QOpenGLFramebufferObject::CombinedDepthStencil
                              : (dBits > 0 ? QOpenGLFramebufferObject::Depth : QOpenGLFramebufferObject::NoAttachment));
    f.setInternalTextureFormat(0x8058 /* GL_RGBA8 */);
    m_fbo = std::make_unique<QOpenGLFramebufferObject>(Width, Height, f);
    m_isValid = m_fbo->isValid();
    if (!m_isValid) {
        // The driver's own word for it: out of memory, a size beyond its limits, or the
        // framebuffer's incomplete status.
        const GLenum chyba = gl->glGetError();
        // An incomplete framebuffer raises no OpenGL error by itself, so a status code takes its
        // place and the reason cannot be read as 0.
        m_duvod = chyba != GL_NO_ERROR ? unsigned(chyba) : unsigned(GL_FRAMEBUFFER_UNSUPPORTED);
        m_fbo.reset();
    }
}

QString TPixelBuffer::Chyba() const {
    if (m_isValid) return {};
    const QString rozmer = QStringLiteral("%1 × %2 bodů").arg(Width).arg(Height);
    QString proc;
    switch (m_duvod) {
    case 0: proc = QStringLiteral("příliš malé rozměry kreslící plochy"); break;
    case 1: proc = QStringLiteral("grafický ovladač neumí kreslit mimo obrazovku"); break;
    case GL_OUT_OF_MEMORY:
        proc = QStringLiteral("nedostatek paměti grafické karty pro kreslicí plochu %1").arg(rozmer);
        break;
    case GL_INVALID_VALUE:
        proc = QStringLiteral("kreslicí plocha %1 je pro grafický ovladač příliš velká").arg(rozmer);
        break;
    default:
        proc = QStringLiteral("kreslicí plochu %1 nelze vytvořit, chyba 0x%2").arg(rozmer).arg(m_duvod, 4, 16, QLatin1Char('0'));
        break;
    }
    return QStringLiteral("Chyba při použití OpenGL (%1).").arg(proc);
}

void TPixelBuffer::Activate() {
    if (!m_isValid) return;
    // Without this a second Activate would remember the buffer's own binding as the previous one.
    // The viewport is not touched here and is left to the caller.
    if (m_aktivni) Deactivate();
    GLint stare = 0;
    QOpenGLContext::currentContext()->functions()->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &stare);
    m_stareFbo = unsigned(stare);
    m_fbo->bind();
    m_aktivni = true;
}

void TPixelBuffer::Deactivate() {
    if (!m_aktivni) return;
    m_aktivni = false;
    if (QOpenGLContext *c = QOpenGLContext::currentContext()) c->functions()->glBindFramebuffer(GL_FRAMEBUFFER, m_stareFbo);
}

void TPixelBuffer::Restore() {}

void TPixelBuffer::Release() {
    // Has to come before the reset, so that the earlier framebuffer is bound again while this one
    // still exists.
    Deactivate();
    // Qt defers the deletion of the object's names when its context is not current.
    m_fbo.reset();
    m_isValid = false;
}
