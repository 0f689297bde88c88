#pragma once
// An off-screen OpenGL surface looking straight down at the plan for pixel tests of 3D
// drawing: plan point (x, y) is the pixel (x + w/2, y + h/2) counted from the bottom left,
// one plan unit per pixel, whatever its height. Depth testing is off, so what is drawn last
// shows.
#include <QColor>
#include <QImage>
#include <GL/gl.h>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "canvas/gl/ObjektOpengl.h"

class tGlPlocha {
public:
    tGlPlocha(int w, int h, QColor pozadi = Qt::white) : gl(w, h, true, true, false), fW(w), fH(h), fPozadi(pozadi) {
        EXPECT_TRUE(gl.Pripraveno());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-w / 2.0, w / 2.0, -h / 2.0, h / 2.0, -1000, 1000);
        ZShora();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_LIGHTING);
        Vymaz();
    }
    // Looking down: the OpenGL vertex (x, z, -y) of a plan point lands on (x, y).
    static void ZShora() {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(90, 1, 0, 0);
    }
    // Looking along the plan's y axis: plan x to the right, height up.
    static void ZBoku() {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void Vymaz() {
        glClearColor(fPozadi.redF(), fPozadi.greenF(), fPozadi.blueF(), 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    QImage Obraz() {
        QImage i;
        gl.StahniVysledekRgba(i, false);
        return i;
    }
    // The pixel of the plan point (x, y) (or x and height from the side).
    QColor Px(const QImage &i, double x, double y) const {
        return i.pixelColor(int(std::floor(x + fW / 2.0)), int(std::floor(y + fH / 2.0)));
    }
    // Whether a pixel within r pixels of the plan point has the colour (lines one pixel wide).
    bool Blizko(const QImage &i, double x, double y, const QColor &c, int r = 1) const {
        const int px = int(std::floor(x + fW / 2.0)), py = int(std::floor(y + fH / 2.0));
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int xx = px + dx, yy = py + dy;
                if (xx >= 0 && yy >= 0 && xx < fW && yy < fH && Stejna(i.pixelColor(xx, yy), c)) return true;
            }
        return false;
    }
    static bool Stejna(const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    }
    QColor Pozadi() const { return fPozadi; }

    tObjektOpengl gl;

private:
    int fW, fH;
    QColor fPozadi;
};
