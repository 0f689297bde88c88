/*
 * Builds surface formats, creates OpenGL contexts and looks up the swap-interval function. Context
 * creation starts from the surface's own format, adjusts version and profile, then checks what the
 * driver really gave. The lookup works on the current context, so it belongs after a successful
 * creation and stores its result in a global pointer.
 */
#include "shell/ROpenGLCommon.h"

#include "canvas/gl/ChybyGl.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurface>
#include <memory>

QSurfaceFormat rglSetupPixelFormat(bool aDoubleBuffer) {
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setDepthBufferSize(24);
    f.setSwapBehavior(aDoubleBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    return f;
}

QOpenGLContext *rglCreateRenderingContext(QSurface *aSurface, int aMajor, int aMinor, QOpenGLContext *aShare,
                                          bool aCompatibilityProfile, bool aDebug) {
    QOpenGLContext *stary = QOpenGLContext::currentContext();
    QSurface *staryPovrch = stary ? stary->surface() : nullptr;
    // Shared exit for failures: the new context is released before the old one returns to its
    // surface. It always throws, and the declared return type only lets callers write "return
    // selhani(...)"; the unique_ptr then destroys the new context.
    auto selhani = [&](const QString &text) -> QOpenGLContext * {
        if (QOpenGLContext *c = QOpenGLContext::currentContext(); c && c != stary) c->doneCurrent();
        if (stary && staryPovrch) stary->makeCurrent(staryPovrch);
        throw rglOpenGlException(text);
    };
    QSurfaceFormat f = aSurface ? aSurface->format() : rglSetupPixelFormat(true);
    f.setRenderableType(QSurfaceFormat::OpenGL);
    const bool legacy = aMajor < 3;
    if (!legacy) {
        f.setVersion(aMajor, aMinor);
        f.setProfile(aCompatibilityProfile ? QSurfaceFormat::CompatibilityProfile : QSurfaceFormat::CoreProfile);
        f.setOption(QSurfaceFormat::DebugContext, aDebug);
    } else {
        f.setVersion(2, 0);
        f.setProfile(QSurfaceFormat::NoProfile);
    }
    auto c = std::make_unique<QOpenGLContext>();
    c->setFormat(f);
    if (aShare) c->setShareContext(aShare);
    const QString chyba = legacy ? QStringLiteral("Error: Could not create an OpenGL legacy rendering context")
                                 : QStringLiteral("Error: Could not create OpenGL %1.%2 context.").arg(aMajor).arg(aMinor);
    // The order matters: a null surface stops here before anything is created, and makeCurrent
    // runs only on a context that create accepted.
    if (!aSurface || !c->create() || !c->makeCurrent(aSurface)) return selhani(chyba);
    if (!legacy) {
        // A driver may hand out a lower version than asked (and some platforms report the
        // asked one in the format): the context itself tells.
        GLint ma = 0, mi = 0;
        QOpenGLFunctions *f = c->functions();
        VyprazdniChybyGl([f] { return f->glGetError(); });
        f->glGetIntegerv(0x821B /* GL_MAJOR_VERSION */, &ma);
        f->glGetIntegerv(0x821C /* GL_MINOR_VERSION */, &mi);
        // Asked for 3.3, a 3.1 context fails here, while 4.0 passes because its major number is
        // already higher.
        if (ma < aMajor || (ma == aMajor && mi < aMinor)) return selhani(chyba);
    }
    // From here the caller must delete the context, which is still current on aSurface.
    return c.release();
}

void rglLoadSwapIntervalExt() {
    // Cleared first, so that no pointer found for an earlier context remains when there is no
    // current context or neither name is found.
    wglSwapIntervalEXT = nullptr;
    QOpenGLContext *c = QOpenGLContext::currentContext();
    if (!c) return;
    for (const char *jmeno : {"glXSwapIntervalMESA", "glXSwapIntervalSGI"}) {
        if (QFunctionPointer p = c->getProcAddress(jmeno)) {
            wglSwapIntervalEXT = reinterpret_cast<tSwapIntervalProc>(p);
            return;
        }
    }
}
