// The axonometric view's arithmetic: turning keeps the garden point at the picture's centre,
// the rotation stays within 0 to 360, a nearly edge-on view leaves the centre's height
// alone, and the projection factors with their sun.
#include <gtest/gtest.h>

#include <QRect>
#include <cmath>

#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"

namespace {
// The garden point on the ground that lies at the picture's centre of the view.
void BodVeStredu(const tParAxonometrie0Obj &a, double &x, double &y) {
    const double r = a.Otoceni * M_PI / 180, e = std::sin(a.fNadhled * M_PI / 180);
    // Inverse of: sx = x cos r + y sin r, sy = (y cos r - x sin r) e.
    const double u = a.StredX, v = a.StredY / e;
    x = u * std::cos(r) - v * std::sin(r);
    y = u * std::sin(r) + v * std::cos(r);
}
} // namespace

TEST(Axonometrie, TurningWrapsIntoZeroTo360) {
    struct {
        double otoceni;
        bool relativne;
        double uhel, ocekavane;
    } pripady[] = {
        {355, true, 10, 5},   {30, false, 360, 0},  {10, true, -20, 350}, {0, false, -90, 270},
        {359, true, 1, 0},    {200, false, 720.5, 0.5}, {30, true, 0, 30},
    };
    for (const auto &c : pripady) {
        tParAxonometrie0Obj a;
        a.Otoceni = c.otoceni;
        a.RezZapnout = true;
        Scena3D::OtocAxonometrii(a, c.relativne, c.uhel);
        EXPECT_NEAR(a.Otoceni, c.ocekavane, 1e-9) << c.otoceni << (c.relativne ? " by " : " to ") << c.uhel;
        EXPECT_GE(a.Otoceni, 0);
        EXPECT_LT(a.Otoceni, 360);
        EXPECT_FALSE(a.RezZapnout) << "turning switches the section off";
    }
}

TEST(Axonometrie, TurningKeepsTheCentredGardenPoint) {
    for (const double nadhled : {30.0, 60.0, 90.0, 5.0}) {
        for (const double o : {0.0, 30.0, 200.0}) {
            tParAxonometrie0Obj a;
            a.SetNadhled(nadhled);
            a.Otoceni = o;
            Scena3D::StredAxonNaBod(a, 12, -7);
            double x = 0, y = 0;
            BodVeStredu(a, x, y);
            ASSERT_NEAR(x, 12, 1e-9);
            ASSERT_NEAR(y, -7, 1e-9);
            Scena3D::OtocAxonometrii(a, true, 47);
            BodVeStredu(a, x, y);
            EXPECT_NEAR(x, 12, 1e-9) << nadhled << " " << o;
            EXPECT_NEAR(y, -7, 1e-9) << nadhled << " " << o;
        }
    }
}

TEST(Axonometrie, NearlyEdgeOnTurnsOnlyTheCentresX) {
    // At 1 degree the sine is below 0.03: the centre's height in the picture says nothing of
    // a ground point, so it stays; its X turns as a plain vector.
    tParAxonometrie0Obj a;
    a.SetNadhled(1);
    a.Otoceni = 0;
    a.StredX = 10;
    a.StredY = 4;
    Scena3D::OtocAxonometrii(a, true, 90);
    EXPECT_DOUBLE_EQ(a.StredY, 4);
    EXPECT_NEAR(a.StredX, 10 * std::cos(-M_PI / 2) - 4 * std::sin(-M_PI / 2), 1e-9);
    EXPECT_NEAR(a.Otoceni, 90, 1e-9);
    // A non-finite angle changes nothing.
    Scena3D::OtocAxonometrii(a, true, std::nan(""));
    EXPECT_NEAR(a.Otoceni, 90, 1e-9);
    EXPECT_DOUBLE_EQ(a.StredY, 4);
}

TEST(Axonometrie, OrthographicBoxOfTheWholePictureAndOfATile) {
    tParAxonometrie0Obj a;
    a.StredX = 3;
    a.StredY = -2;
    const QRect cele(0, 0, 400, 200);
    double l, r, b, t;
    Scena3D::OrtoAxon(a, cele, cele, 20, l, r, b, t);
    EXPECT_DOUBLE_EQ(l, 3 - 10);
    EXPECT_DOUBLE_EQ(r, 3 + 10);
    EXPECT_DOUBLE_EQ(t, -2 + 5);
    EXPECT_DOUBLE_EQ(b, -2 - 5);
    // The bottom right quarter of the picture is the bottom right quarter of the box.
    Scena3D::OrtoAxon(a, cele, QRect(200, 100, 200, 100), 20, l, r, b, t);
    EXPECT_DOUBLE_EQ(l, 3);
    EXPECT_DOUBLE_EQ(r, 13);
    EXPECT_DOUBLE_EQ(t, -2);
    EXPECT_DOUBLE_EQ(b, -7);
}

TEST(Axonometrie, FactorsAndTheSun) {
    tProjekt p;
    tParAxonometrieObj a;
    a.SetNadhled(30);
    a.Otoceni = 60;
    p.Stiny.Akt = false;
    Scena3D::PrepocitejAxon(p, a);
    EXPECT_NEAR(a.PlochaCos, 0.5, 1e-12);
    EXPECT_NEAR(a.VyskaSin, 0.5, 1e-12);
    EXPECT_NEAR(a.PlochaSin, std::sqrt(3) / 2, 1e-12);
    EXPECT_NEAR(a.VyskaCos, std::sqrt(3) / 2, 1e-12);
    EXPECT_NEAR(a.Sin3D, std::sqrt(3) / 2, 1e-12);
    EXPECT_NEAR(a.Cos3D, 0.5, 1e-12);
    EXPECT_FALSE(a.Slunce.ZobrazitStiny);
    // With the sun up, the flat shadows fall a right angle further round than the plan's.
    p.Stiny.Akt = true;
    p.Stiny.Cas.Hodiny = 12;
    p.Vykres.AktDen = 21;
    p.Vykres.AktMesic = 6;
    Scena3D::PrepocitejAxon(p, a);
    ASSERT_TRUE(a.Slunce.ZobrazitStiny);
    tSlunce plan;
    p.PrepocitejPolohuSlunce(plan);
    const double s = std::atan2(a.Slunce.SinStiny, a.Slunce.CosStiny), sp = std::atan2(plan.SinStiny, plan.CosStiny);
    EXPECT_NEAR(std::remainder(sp - s, 2 * M_PI), M_PI / 2, 1e-9);
    EXPECT_FLOAT_EQ(a.Slunce.SluncePos[1], plan.SluncePos[1]);
}

TEST(Axonometrie, InstalledProjectionMapsAKnownPointAndBox) {
    // A context 10 pixels a metre, y up, the origin at (100, 200); a view from 30 degrees.
    tProjekt p;
    p.Stiny.Akt = false;
    tParAxonometrieObj a;
    a.SetNadhled(30);
    tPlatno kde;
    kde.fKX = 10;
    kde.fKY = -10;
    kde.PlusX = 100;
    kde.PlusY = 200;
    struct tPripad {
        double otoceni, stredX, stredY;
        tBod3 bod;
        int nx, ny;       // on the screen: x, and the height (z cos 30 + turned y sin 30) upwards
        double hloubka;   // the turned y less the height's share
    } const pripady[] = {
        {0, 0, 0, {2, 4, 1}, 120, 171, 4 * std::sqrt(3) / 2 - 0.5},
        {0, 0, 0, {2, 4, 0}, 120, 180, 4 * std::sqrt(3) / 2},
        // Turned a right angle about the centre (1, 2): (3, 5) lies 3 m right of it and 2 m nearer.
        {90, 1, 2, {3, 5, 0}, 140, 210, 2 - 2 * std::sqrt(3) / 2},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.otoceni << " " << c.bod.xx << "," << c.bod.yy << "," << c.bod.zz);
        a.Otoceni = c.otoceni;
        a.StredX = c.stredX;
        a.StredY = c.stredY;
        Scena3D::PrepocitejAxon(p, a);
        Scena3D::NastavPlatnoAxon(kde, &a);
        EXPECT_FALSE(kde.Perspektiva);
        EXPECT_EQ(kde.Par3D, &a);
        ASSERT_TRUE(kde.TransMonXyz && kde.OTOCXYZ);
        int nx = 0, ny = 0;
        kde.TransMonXyz(c.bod.xx, c.bod.yy, c.bod.zz, nx, ny);
        EXPECT_EQ(nx, c.nx);
        EXPECT_EQ(ny, c.ny);
        double x = c.bod.xx, y = c.bod.yy, z = c.bod.zz;
        kde.OTOCXYZ(x, y, z);
        EXPECT_NEAR(y, c.hloubka, 1e-12);
        // Without a centre the turn is the one the 3D picture is built with.
        if (c.stredX == 0 && c.stredY == 0) {
            double sx = 0, sy = 0;
            Scena3D::PrumetAxon(a, c.bod.xx, c.bod.yy, c.bod.zz, sx, sy);
            EXPECT_NEAR(x, sx, 1e-12);
            EXPECT_NEAR(z, sy, 1e-12);
        }
    }

    // A box's four corners and a polyline at ground height go the same way.
    a.Otoceni = 0;
    a.StredX = a.StredY = 0;
    Scena3D::PrepocitejAxon(p, a);
    const tBounds3D krabice = {{0, 0, 0}, {2, 0, 0}, {2, 4, 0}, {0, 4, 1}};
    tArray4OfBod kam;
    kde.TransBounds(krabice, kam);
    const double ocekavane[4][2] = {{100, 200}, {120, 200}, {120, 180}, {100, 171}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(kam[i].xx, ocekavane[i][0]) << i;
        EXPECT_DOUBLE_EQ(kam[i].yy, ocekavane[i][1]) << i;
    }
    const tBod lomena[2] = {{2, 4}, {-1, 2}};
    tDynAxy d;
    d.TransXYZFromBody(2, lomena, kde);
    ASSERT_EQ(d.PocetBodu(), 2);
    EXPECT_EQ(d.Body()[0].x, 120);
    EXPECT_EQ(d.Body()[0].y, 180);
    EXPECT_EQ(d.Body()[1].x, 90);
    EXPECT_EQ(d.Body()[1].y, 190);

    // A perspective's parameters have no turn of this kind: the rotation leaves a point alone.
    tParPerspektivaObj persp;
    kde.Par3D = &persp;
    double x = 2, y = 4, z = 1;
    kde.OTOCXYZ(x, y, z);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 1);
}
