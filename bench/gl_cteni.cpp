// Reading a 4096 x 3072 OpenGL picture back into a QImage: in 1024 x 1024 tiles through the
// off-screen canvas (clear and one quad per tile, each tile painted into the image), beside
// one framebuffer object of the whole size cleared, drawn and read by one glReadPixels.
// Needs an X server for Mesa's GLX (run under xvfb-run -a).
#include "canvas/gl/GlCanvas.h"
#include "canvas/gl/D3.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <GL/gl.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int kW = 4096, kH = 3072;

void Scena() {
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_QUADS);
    glColor3ub(255, 0, 0), glVertex2d(-0.9, -0.9);
    glColor3ub(0, 255, 0), glVertex2d(0.9, -0.9);
    glColor3ub(0, 0, 255), glVertex2d(0.9, 0.9);
    glColor3ub(255, 255, 0), glVertex2d(-0.9, 0.9);
    glEnd();
}

void Dlazdice(benchmark::State &state) {
    tGlCanvas platno(QRect(0, 0, 1024, 1024), 8);
    QImage cil(kW, kH, QImage::Format_RGBA8888_Premultiplied);
    for (auto _ : state) {
        QPainter p(&cil);
        platno.Vykresli(&p, 0, 0, 1, QRect(0, 0, kW, kH), nullptr, [](void *) { Scena(); }, nullptr);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kW) * kH * 4);
}

void JednoFbo(benchmark::State &state) {
    QOffscreenSurface s;
    s.setFormat(D3::FormatPovrchu(false));
    s.create();
    QOpenGLContext c;
    c.setFormat(D3::FormatPovrchu(false));
    c.create();
    c.makeCurrent(&s);
    QOpenGLFramebufferObjectFormat f;
    f.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    f.setInternalTextureFormat(0x8058);
    QOpenGLFramebufferObject fbo(kW, kH, f);
    fbo.bind();
    QImage cil(kW, kH, QImage::Format_RGBA8888_Premultiplied);
    for (auto _ : state) {
        glViewport(0, 0, kW, kH);
        Scena();
        glFinish();
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, cil.bits());
    }
    fbo.release();
    c.doneCurrent();
    state.SetBytesProcessed(state.iterations() * int64_t(kW) * kH * 4);
}

}  // namespace

BENCHMARK(Dlazdice)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(JednoFbo)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
