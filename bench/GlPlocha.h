#pragma once
// The off-screen GL surface of the 3D benchmarks: a context current on a framebuffer of the
// given size with depth and stencil, the depth test on; and a slanted view from above over
// a stretch of ground, so that walls and roofs show.
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "canvas/gl/D3.h"
#include <GL/gl.h>

// Whether OpenGL can draw here: a context made current on an off-screen surface. Without an
// X server (Mesa's GLX) the 3D cases are skipped with a line saying so rather than aborted.
inline bool GlDostupne() {
    static const bool ma = [] {
        QOffscreenSurface s;
        s.setFormat(D3::FormatPovrchu(false));
        s.create();
        QOpenGLContext c;
        c.setFormat(D3::FormatPovrchu(false));
        if (!s.isValid() || !c.create() || !c.makeCurrent(&s)) return false;
        c.doneCurrent();
        return true;
    }();
    return ma;
}
inline constexpr const char *kBezGl = "skipped: no OpenGL here (run it on an X server: scripts/bench.sh does)";

struct tGlPlochaBench {
    QOffscreenSurface s;
    QOpenGLContext c;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    tGlPlochaBench(int sirka, int vyska) {
        s.setFormat(D3::FormatPovrchu(false));
        s.create();
        c.setFormat(D3::FormatPovrchu(false));
        c.create();
        c.makeCurrent(&s);
        QOpenGLFramebufferObjectFormat f;
        f.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        fbo = std::make_unique<QOpenGLFramebufferObject>(sirka, vyska, f);
        fbo->bind();
        glViewport(0, 0, sirka, vyska);
        glEnable(GL_DEPTH_TEST);
    }
    ~tGlPlochaBench() {
        fbo->release();
        c.doneCurrent();
    }
    // Cleared to white; x from x1 to x2 and y from y1 to y2 seen turned 50 degrees about x,
    // the eye moved dz along z.
    static void Pohled(double x1, double x2, double y1, double y2, double dz) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(x1, x2, y1, y2, -1000, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(50, 1, 0, 0);
        glTranslated(0, 0, dz);
    }
};
