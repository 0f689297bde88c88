// Point buffers: repeats, shape generators, resampling, offset outlines and 3D vertices.
#include "canvas/DynAxy.h"

#include <gtest/gtest.h>
#include <cmath>

// Feeds the point buffers small shapes whose results can be worked out by hand and checks counts
// and coordinates. Most buffers are filled by LineTo, which skips a repeat of the last point, or
// by the raw appends, which do not; the generators, resampling and offsetting then append their
// results to a buffer. The last test ties these together: moving the points must also move the end
// that LineTo compares with.
TEST(DynAxy, OpakovaniAPridavani) {
    tDynAxyF f;
    f.LineTo(1, 2);
    f.LineTo(1, 2);
    EXPECT_EQ(f.PocetBodu(), 1);
    const tBod dva[2] = {{1, 2}, {1, 2}};
    f.PridejBody(2, dva);  // raw appends keep repeats
    EXPECT_EQ(f.PocetBodu(), 3);
    // Closing appends the first point even though the last one already equals it, so 3 points
    // become 4.
    f.Uzavri();
    EXPECT_EQ(f.PocetBodu(), 4);
    f.Vymaz();
    EXPECT_EQ(f.PocetBodu(), 0);
    EXPECT_EQ(f.Body(), nullptr);

    tDynAxyz z;
    z.LineTo(1, 2, 3, 7, true);
    z.LineTo(1, 2, 3, 9, true);  // same point: only the order number changes
    ASSERT_EQ(z.PocetBodu(), 1);
    EXPECT_EQ(z[0].poradi, 9);
    z.LineTo(1, 2, 3, 9, false);
    EXPECT_EQ(z.PocetBodu(), 2);

    tDynAxy d;
    d.UpravExtrem(5, 5);
    // The box now spans x from 2 to 5 and y from 5 to 9.
    d.UpravExtrem(2, 9);
    EXPECT_EQ(d.ExX1, 2);
    EXPECT_EQ(d.ExY2, 9);
    d.Vymaz();
    EXPECT_FALSE(d.ExtremNastaven);
}

TEST(DynAxy, Tvary) {
    tDynAxyF f;
    f.PripravKruznici(0, 0, 1, 2);
    EXPECT_EQ(f.PocetBodu(), 0);
    // Four sections need five points, the fifth closing the circle; point 1 is a quarter turn from
    // the start.
    f.PripravKruznici(0, 0, 1, 4);
    ASSERT_EQ(f.PocetBodu(), 5);
    EXPECT_NEAR(f[1].yy, 1, 1e-12);

    f.Vymaz();
    // The end angle is smaller than the start, so the arc passes through a full turn: 270 to 450
    // degrees in two steps of 90.
    f.PripravEliptickyOblouk(0, 0, 2, 1, 3 * M_PI / 2, M_PI / 2, 2, false);
    ASSERT_EQ(f.PocetBodu(), 3);
    EXPECT_NEAR(f[1].xx, 2, 1e-12);  // runs through angle 0
    EXPECT_NEAR(f[1].yy, 0, 1e-12);
    f.Vymaz();
    // Four sections give 5 arc points, and the pie flag puts the centre before and after them, 7
    // in all.
    f.PripravEliptickyOblouk(5, 5, 1, 1, 0, M_PI, 4, true);
    EXPECT_EQ(f.PocetBodu(), 7);
    EXPECT_EQ(f[0], (tBod{5, 5}));
    EXPECT_EQ(f[6], (tBod{5, 5}));

    f.Vymaz();
    // Centre (10, 10), width 4 and height 2 span x 8 to 12 and y 9 to 11; the closed outline is 2
    // * (4 + 2) = 12 long.
    f.PripravObdelnik(10, 10, 4, 2, 0, true);
    ASSERT_EQ(f.PocetBodu(), 5);
    EXPECT_EQ(f[0], (tBod{8, 11}));
    EXPECT_EQ(f[2], (tBod{12, 9}));
    EXPECT_EQ(f[4], f[0]);
    EXPECT_DOUBLE_EQ(f.DejDelku(), 12);
}

TEST(DynAxy, Rozdeleni) {
    tDynAxyF cesta;
    cesta.LineTo(0, 0);
    cesta.LineTo(4, 0);
    cesta.LineTo(4, 0);
    cesta.LineTo(10, 0);
    tDynAxyF cil;
    // The length of 10 at spacing 3 rounds to 3 equal pieces of 10 / 3, so the spacing is
    // stretched to end exactly on the last point.
    cesta.Rozdel(cil, 3, 0, false);
    ASSERT_EQ(cil.PocetBodu(), 4);
    EXPECT_NEAR(cil[1].xx, 10.0 / 3, 1e-12);
    EXPECT_NEAR(cil[2].xx, 20.0 / 3, 1e-12);
    EXPECT_EQ(cil[3].xx, 10);
    tDynAxyF sude;
    cesta.Rozdel(sude, 3, 0, true);
    EXPECT_EQ(sude.PocetBodu(), 5);  // 2 * round(10 / 6) = 4 pieces
    tDynAxyF pet;
    cesta.Rozdel(pet, 0, 5, true);
    EXPECT_EQ(pet.PocetBodu(), 7);  // 5 raised to 6
    tDynAxyF nic;
    cesta.Rozdel(nic, 0, 0, false);
    EXPECT_EQ(nic.PocetBodu(), 0);
}

TEST(DynAxy, PosunutyObrys) {
    auto ctverec = [](bool protiSmeru) {
        std::vector<tBod3D> b(4);
        const double xy[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
        for (int i = 0; i < 4; ++i) {
            // Reading the corners backwards gives the clockwise square, which starts at (0, 2).
            const int j = protiSmeru ? i : 3 - i;
            b[i].x = xy[j][0];
            b[i].y = xy[j][1];
            b[i].z = 7;
            b[i].poradi = i;
        }
        return b;
    };
    // Counter-clockwise: right of travel is outside, the square grows by 1.
    tDynAxyz z;
    auto ccw = ctverec(true);
    z.PridejPosunuteBody(4, ccw.data(), 1, true);
    ASSERT_EQ(z.PocetBodu(), 4);
    EXPECT_NEAR(z[0].x, -1, 1e-12);
    EXPECT_NEAR(z[0].y, -1, 1e-12);
    EXPECT_NEAR(z[2].x, 3, 1e-12);
    EXPECT_EQ(z[2].z, 7);
    EXPECT_EQ(z[2].poradi, 2);
    tDynAxyz w;
    auto cw = ctverec(false);
    // Clockwise, the right side is inside, so a 2 by 2 square moved in by 1 shrinks to its centre.
    w.PridejPosunuteBody(4, cw.data(), 1, true);
    EXPECT_NEAR(w[0].x, 1, 1e-12);  // (0, 2) moved in to (1, 1)
    EXPECT_NEAR(w[0].y, 1, 1e-12);
    tDynAxyz nula;
    nula.PridejPosunuteBody(4, ccw.data(), 0, true);
    EXPECT_EQ(nula[1].x, 2);
    // An open line: the ends take the ends of the offset edges; a straight vertex the midpoint.
    std::vector<tBod3D> cara(3);
    cara[1].x = 1;
    cara[2].x = 2;
    tDynAxyz o;
    // Travel is along +x, so right is -y and the line drops to y = -0.5.
    o.PridejPosunuteBody(3, cara.data(), 0.5, false);
    EXPECT_NEAR(o[0].y, -0.5, 1e-12);
    EXPECT_NEAR(o[1].x, 1, 1e-12);
    EXPECT_NEAR(o[1].y, -0.5, 1e-12);
    EXPECT_NEAR(o[2].x, 2, 1e-12);
}

TEST(DynAxy, VrcholyOpenGl) {
    tmglDynAxyz_D g;
    g.PridejXYZ(1, 2, 3);
    EXPECT_EQ(g[0], (tmglBod3D{1, 3, -2}));
    // The same arguments give another vertex here: PridejXYZ swaps y and z and negates the plan y,
    // while LineToXYZ keeps the order and negates z. It is therefore no repeat.
    g.LineToXYZ(1, 2, 3);
    EXPECT_EQ(g[1], (tmglBod3D{1, 2, -3}));
    g.LineToXYZ(1, 2, 3);
    EXPECT_EQ(g.PocetBodu(), 2);
    g.NegovatY = false;
    g.StdHodnota = 4;
    g.LineToXZ(5, 6);
    EXPECT_EQ(g[2], (tmglBod3D{5, 4, 6}));
    // The points become (2, 4, -1), (2, 3, -2) and (6, 5, 7), and the box below takes its Top and
    // Bottom from z.
    g.PosunBody(1, 1, 1);
    EXPECT_EQ(g.PosledniBod(), (tmglBod3D{6, 5, 7}));
    const tDoubleRect r = g.DejObalkuXZ();
    EXPECT_EQ(r.Left, 2);
    EXPECT_EQ(r.Right, 6);
    EXPECT_EQ(r.Top, -2);
    EXPECT_EQ(r.Bottom, 7);
    g.Vymaz();
    EXPECT_EQ(g.StdHodnota, 0);

    tmglDynAxyz_D n;
    float x, y, z;
    n.DejNormalu(x, y, z);
    EXPECT_EQ(z, 1);
    n.PridejBod({0, 0, 0});
    n.PridejBod({1, 0, 0});
    n.PridejBod({2, 0, 0});  // collinear: skipped
    n.PridejBod({1, 1, 0});
    n.DejNormalu(x, y, z);
    // Only the size is checked, as the sign depends on the winding.
    EXPECT_FLOAT_EQ(std::fabs(z), 1);
    EXPECT_FLOAT_EQ(x, 0);

    tDynAxyz zpet;
    tmglDynAxyz_D v;
    v.PridejXYZ(1, 2, 3);
    // Undoes the axis swap of PridejXYZ: the stored (1, 3, -2) comes back as (1, 2, 3).
    zpet.PridejBody(v);
    EXPECT_EQ(zpet[0].x, 1);
    EXPECT_EQ(zpet[0].y, 2);
    EXPECT_EQ(zpet[0].z, 3);
}

TEST(DynAxy, PosunutiAOtoceniPosouvajiIPosledniBod) {
    // After the points are moved, the next LineTo compares with where the path now ends: the
    // old end is a new point, the new end a repeat.
    struct {
        const char *nazev;
        void (*pohni)(tDynAxyF &);
        tBod konec;  // the last point after the move
    } pripady[] = {
        {"shift", [](tDynAxyF &f) { f.PosunBody(5, 0); }, {6, 0}},
        {"turn about the origin", [](tDynAxyF &f) { f.OtocBody(M_PI / 2); }, {0, 1}},
        {"turn about a centre", [](tDynAxyF &f) { f.OtocBody(M_PI, 1, 0); }, {1, 0}},
    };
    for (const auto &p : pripady) {
        tDynAxyF f;
        f.LineTo(0, 0);
        f.LineTo(1, 0);
        p.pohni(f);
        EXPECT_NEAR(f.PosledniBod().xx, p.konec.xx, 1e-12) << p.nazev;
        EXPECT_NEAR(f.PosledniBod().yy, p.konec.yy, 1e-12) << p.nazev;
        // Takes the stored end rather than konec, because a rotation leaves rounding errors that
        // could make konec a different point.
        f.LineTo(f.Body()[1].xx, f.Body()[1].yy);
        EXPECT_EQ(f.PocetBodu(), 2) << p.nazev;
        // A half turn about (1, 0) leaves that point in place, so there the old end is still a
        // repeat.
        if (p.konec.xx != 1 || p.konec.yy != 0) {
            f.LineTo(1, 0);
            EXPECT_EQ(f.PocetBodu(), 3) << p.nazev;
        }
    }
}
