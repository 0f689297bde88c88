// OpenGL context creation on Mesa: legacy and versioned contexts, and the failure that
// leaves no new context current.
#include "shell/ROpenGLCommon.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<QOffscreenSurface> Povrch() {
    auto s = std::make_unique<QOffscreenSurface>();
    s->setFormat(rglSetupPixelFormat(true));
    s->create();
    return s;
}

}  // namespace

TEST(ROpenGL, VerzeAProfily) {
    auto s = Povrch();
    ASSERT_TRUE(s->isValid());
    struct tPripad {
        int major, minor;
        bool compat;
    };
    for (const tPripad &p : {tPripad{0, 0, true}, tPripad{2, 1, true}, tPripad{4, 5, true}, tPripad{3, 0, true}}) {
        SCOPED_TRACE(testing::Message() << p.major << "." << p.minor);
        std::unique_ptr<QOpenGLContext> c(rglCreateRenderingContext(s.get(), p.major, p.minor, nullptr, p.compat, false));
        ASSERT_TRUE(c);
        EXPECT_EQ(QOpenGLContext::currentContext(), c.get());
        const QString verze = QString::fromLatin1(reinterpret_cast<const char *>(c->functions()->glGetString(GL_VERSION)));
        GLint ma = 0, mi = 0;
        c->functions()->glGetIntegerv(0x821B, &ma);
        c->functions()->glGetIntegerv(0x821C, &mi);
        if (p.major < 3) {
            EXPECT_FALSE(verze.contains(QLatin1String("Core")));  // legacy: all of OpenGL 1.x is there
        } else {
            EXPECT_GE(ma * 10 + mi, p.major * 10 + p.minor);
            EXPECT_FALSE(verze.contains(QLatin1String("Core"))) << verze.toStdString();
        }
        // It draws.
        c->functions()->glClearColor(0, 1, 0, 1);
        c->functions()->glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_EQ(c->functions()->glGetError(), GLenum(GL_NO_ERROR));
        c->doneCurrent();
    }
}

TEST(ROpenGL, NepodporovanaVerze) {
    auto s = Povrch();
    // With and without a context current before: afterwards that one (or none) is current.
    std::unique_ptr<QOpenGLContext> pred(rglCreateRenderingContext(s.get(), 2, 1, nullptr, true, false));
    for (QOpenGLContext *aktualni : {static_cast<QOpenGLContext *>(nullptr), pred.get()}) {
        if (aktualni)
            aktualni->makeCurrent(s.get());
        else
            pred->doneCurrent();
        try {
            delete rglCreateRenderingContext(s.get(), 9, 9, nullptr, true, true);
            FAIL() << "a 9.9 context was made";
        } catch (const rglOpenGlException &e) {
            EXPECT_EQ(e.Zprava(), QStringLiteral("Error: Could not create OpenGL 9.9 context."));
        }
        EXPECT_EQ(QOpenGLContext::currentContext(), aktualni);
    }
    rglLoadSwapIntervalExt();  // with the legacy context current: present on Mesa's GLX or not, it must not crash
}
