// The hit-test canvas: does anything an element draws touch the rectangle (0,0)-(10,10)?
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {
struct Obdelnik {
    tPlatno platno;
    tTestCanvas canvas{0, 0, 10, 10, &platno};
};
}  // namespace

TEST(TestCanvas, Usecky) {
    struct Pripad {
        const char *nazev;
        double x1, y1, x2, y2;
        bool zasah;
    } pripady[] = {
        {"uvnitr", 2, 2, 8, 8, true},
        {"skrz s konci venku", -5, 5, 15, 5, true},
        {"venku", 11, 0, 20, 20, false},
        {"na primce hrany, konec uvnitr", -5, 0, 5, 0, true},
        {"na primce hrany pres kolme hrany", -5, 10, 15, 10, true},
        {"na primce hrany vedle obdelniku", 12, 10, 15, 10, false},
        {"bod na hrane", 10, 5, 10, 5, true},
        {"bod venku", 10.5, 5, 10.5, 5, false},
    };
    for (const auto &p : pripady) {
        Obdelnik t;
        t.canvas.Line(p.x1, p.y1, p.x2, p.y2);
        EXPECT_EQ(t.canvas.JeUvnitr(), p.zasah) << p.nazev;
    }
}

TEST(TestCanvas, TvaryAJenObrysy) {
    Obdelnik t;
    // A filled area around the rectangle is no hit: only outlines count.
    const tBod okolo[4] = {{-10, -10}, {20, -10}, {20, 20}, {-10, 20}};
    t.canvas.Polygon(okolo, 4);
    EXPECT_FALSE(t.canvas.JeUvnitr());
    t.canvas.PolygonWithHoles({okolo}, {4});
    t.canvas.FillRectangle(-10, -10, 20, 20);  // ends in Polygon: outline only
    EXPECT_FALSE(t.canvas.JeUvnitr());
    EXPECT_EQ(t.canvas.CreateTextLayout(5, 5, 10, 10, 1, 0, 0, 0, "Arial", false, false, false, false, "x", false,
                                        zlZalomit, 1),
              nullptr);

    // An open polyline is not closed by the hit test: only the gap from its last vertex back to
    // the first crosses the rectangle, so it is no hit; the same points as a polygon are.
    const tBod otevrena[4] = {{-5, 5}, {-5, 20}, {15, 20}, {15, 5}};
    t.canvas.PolyLine(otevrena, 4);
    EXPECT_FALSE(t.canvas.JeUvnitr());
    t.canvas.Polygon(otevrena, 4);
    EXPECT_TRUE(t.canvas.JeUvnitr());
    // Later drawing outside does not clear the hit until Reset.
    t.canvas.Line(100, 100, 200, 200);
    EXPECT_TRUE(t.canvas.JeUvnitr());
    t.canvas.Reset();
    EXPECT_FALSE(t.canvas.JeUvnitr());

    const tBod jeden[1] = {{3, 3}};
    t.canvas.PolyLine(jeden, 1);  // a single point is tested as the point
    EXPECT_TRUE(t.canvas.JeUvnitr());
}

TEST(TestCanvas, ElipsaAOblouk) {
    Obdelnik t;
    t.canvas.Ellipse(-20, -20, 30, 30);  // a circle around the rectangle: its outline misses
    EXPECT_FALSE(t.canvas.JeUvnitr());
    t.canvas.Ellipse(5, 5, 25, 25);
    EXPECT_TRUE(t.canvas.JeUvnitr());

    // An arc from 350 to 10 degrees runs over angle 0, through (5, 5).
    t.canvas.Reset();
    const double r = 8;
    t.canvas.Arc(-3, 5, r, r, 350 * M_PI / 180, 10 * M_PI / 180);
    EXPECT_TRUE(t.canvas.JeUvnitr());
    // About (-4, 5) with radius 4.5 the arc over 30..330 degrees stays left of x = 0; the
    // same ends taken from 330 to 30 run over angle 0 and reach x = 0.5.
    Obdelnik u;
    u.canvas.Arc(-4, 5, 4.5, 4.5, 30 * M_PI / 180, 330 * M_PI / 180);
    EXPECT_FALSE(u.canvas.JeUvnitr());
    u.canvas.Arc(-4, 5, 4.5, 4.5, 330 * M_PI / 180, 30 * M_PI / 180);
    EXPECT_TRUE(u.canvas.JeUvnitr());
}

TEST(TestCanvas, Body) {
    Obdelnik t;
    t.canvas.Point(10, 10);
    EXPECT_TRUE(t.canvas.JeUvnitr());
    t.canvas.Reset();
    t.canvas.Point5(-0.01, 5);
    EXPECT_FALSE(t.canvas.JeUvnitr());
    const tBod body[2] = {{50, 50}, {5, 5}};
    t.canvas.PolyPoints(body, 2);
    EXPECT_TRUE(t.canvas.JeUvnitr());
}
