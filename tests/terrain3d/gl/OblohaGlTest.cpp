// The sky dome on real pixels (Mesa): its tiles, the ones left out, and the picture's sun
// where the computed sun stands.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <GL/gl.h>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/ObjektOpengl.h"
#include "core/Slozky.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "terrain3d/Obloha.h"

namespace {
constexpr int kW = 320, kH = 240;

// A sky of the program's size, 2048 x 512: blue, with a white sun 35 degrees high at picture
// 0's azimuth.
void NapisNebe(const QString &slozka) {
    QImage o(2048, 512, QImage::Format_RGB888);
    o.fill(QColor(30, 60, 160));
    const double sx = 3795 / 10000.0 * 2048, sy = (90 - 35) / 90.0 * 512;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 2048; ++x)
            if (std::hypot(x - sx, y - sy) < 16) o.setPixelColor(x, y, Qt::white);
    ASSERT_TRUE(o.save(slozka + QStringLiteral("/Nebe01.jpg"), "JPG", 95));
}
// The eye at the dome's centre looking along -z, a frustum reaching past the dome.
void PohledZeStredu() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.4, 0.4, -0.3, 0.3, 0.8, 5000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
} // namespace

TEST(OblohaGl, DomeTilesAndCulling) {
    tObjektOpengl gl(kW, kH, false, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    PohledZeStredu();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a picture: a plain dome of 32 x 8 tiles, the half behind the eye left out.
    SkyDome::Draw(nullptr, 800, 800);
    EXPECT_EQ(SkyDome::PocetNakreslenychDlazdic() + SkyDome::PocetVynechanychDlazdic(), 32 * 8);
    EXPECT_GT(SkyDome::PocetVynechanychDlazdic(), 32 * 8 / 2);
    EXPECT_GT(SkyDome::PocetNakreslenychDlazdic(), 0);
    QImage o;
    gl.StahniVysledekRgba(o, false);
    // The dome covers the view's upper half in white (no picture, white colour).
    EXPECT_EQ(o.pixelColor(kW / 2, kH - 5), QColor(Qt::white));
}

TEST(OblohaGl, LookingAtTheComputedSunShowsThePicturesSun) {
    QTemporaryDir dir;
    NapisNebe(dir.path());
    const QString puvodni = SlozkaDat;
    SlozkaDat = dir.path() + QLatin1Char('/');
    Obloha().Clear();
    const Scena3D::tOblohaSceny stara = Scena3D::NastavOblohu(&Obloha3D::KresliOblohu);
    {
        tObjektOpengl gl(kW, kH, true, true, false);
        ASSERT_TRUE(gl.Pripraveno());
        tProjekt p;
        p.Vykres.OblohaTyp = 1;
        p.Vykres.OblohaNebe = 0;
        p.Vykres.Sever = 25;
        // 10:00 solar time on the equinox at 50 north: the sun south-east.
        p.Stiny.Akt = true;
        p.Stiny.ZSirka = {50, 0};
        p.Stiny.CasovySystem = 0;
        p.Stiny.LetniCas = 1;
        p.Stiny.Cas = {10, 0};
        p.Vykres.AktDen = 22;
        p.Vykres.AktMesic = 3;
        tSlunce slunce;
        p.PrepocitejPolohuSlunce(slunce);
        ASSERT_TRUE(slunce.ZobrazitStiny);
        tParPerspektivaObj par;
        par.VyskaDleTerenu = false;
        // Heading o looks along plan (sin o, cos o); the sun lies at azimuth A from south
        // toward east, the plan's north turned by Sever clockwise.
        par.Otoceni = 180 - slunce.HorUhel * 180 / M_PI + p.Vykres.Sever;
        par.SetSklonPohledu(-35);
        tPlatno Kde;
        Kde.Projekt = &p;
        Kde.Par3D = &par;
        bool prerusil = false;
        const QRect r(0, 0, kW, kH);
        p.Prekresli_GL_Persp(&Kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
        QImage o;
        gl.StahniVysledekRgba(o, false);
        int bile = 0;
        for (int y = kH / 2 - 4; y <= kH / 2 + 4; ++y)
            for (int x = kW / 2 - 4; x <= kW / 2 + 4; ++x)
                if (o.pixelColor(x, y).blue() > 230 && o.pixelColor(x, y).red() > 230) ++bile;
        EXPECT_GT(bile, 10);
        // A quarter turn away only the sky's blue shows there.
        par.Otoceni += 90;
        p.Prekresli_GL_Persp(&Kde, r, r, r, &par, false, prerusil, 24, nullptr, false);
        gl.StahniVysledekRgba(o, false);
        EXPECT_LT(o.pixelColor(kW / 2, kH / 2).red(), 100);
        EXPECT_GT(o.pixelColor(kW / 2, kH / 2).blue(), 120);
    }
    Scena3D::NastavOblohu(stara);
    Obloha().Clear();
    SlozkaDat = puvodni;
}

// The dome is drawn in white while the colour material is on: it leaves the current colour
// and the material as it found them, so a lit face drawn after it from the material alone
// (as kept faces are, with the colour material off) shows the colour it had before.
TEST(OblohaGl, TheDomeLeavesTheColourAndMaterialAsItFoundThem) {
    tObjektOpengl gl(kW, kH, false, true, false);
    ASSERT_TRUE(gl.Pripraveno());
    PohledZeStredu();
    const GLfloat svetlo[4] = {0, 0, 1, 0}, bila[4] = {1, 1, 1, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, svetlo);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, bila);
    glEnable(GL_LIGHT0);
    const GLfloat ocek[3] = {0.2f, 0.6f, 0.3f};
    // A lit square facing the eye below the horizon, coloured by the material only.
    const auto ctverec = [&](bool obloha) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_LIGHTING);
        glEnable(GL_COLOR_MATERIAL);
        glColor3fv(ocek);
        if (obloha) SkyDome::Draw(nullptr, 800, 800);
        GLfloat barva[4], material[4];
        glGetFloatv(GL_CURRENT_COLOR, barva);
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, material);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(barva[k], ocek[k], 1e-3) << k;
            EXPECT_NEAR(material[k], ocek[k], 1e-3) << k;
        }
        glDisable(GL_COLOR_MATERIAL);
        glBegin(GL_QUADS);
        glNormal3f(0, 0, 1);
        glVertex3f(-1, -2, -10), glVertex3f(1, -2, -10), glVertex3f(1, -1, -10), glVertex3f(-1, -1, -10);
        glEnd();
        glDisable(GL_LIGHTING);
        QImage o;
        gl.StahniVysledekRgba(o, false);
        // Rows run up from the bottom: the square lies 48 rows below the middle.
        return o.pixelColor(kW / 2, kH / 2 - 48);
    };
    const QColor bez = ctverec(false), po = ctverec(true);
    EXPECT_NE(bez, QColor(Qt::black));
    EXPECT_EQ(po, bez);
    // The sky was drawn: white above the horizon.
    QImage o;
    gl.StahniVysledekRgba(o, false);
    EXPECT_EQ(o.pixelColor(kW / 2, kH - 5), QColor(Qt::white));
}
