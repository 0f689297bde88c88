// The rock: its record at the gates, the plan outline, and the solid's grids — their size by
// the rock's size on the screen, the same shape from the same seed, the program's random
// sequence left as it was, and the closed solid.
#include <gtest/gtest.h>

#include <cmath>

#include "PomocneZahradnichPrvku.h"
#include "canvas/Grafika.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "elements/landscape/Kamen.h"
#include "project/KodyPrvku.h"

TEST(Rock, RecordAtItsGates) {
    tKamen k(nullptr);
    k.RndSeed = 424242;
    k.RndBase = -120;
    k.Vyhlazeni = 70;
    const QByteArray b = Zapis(k);
    tKamen u(nullptr);
    Precti(u, b);
    EXPECT_EQ(Zapis(u), b);
    EXPECT_EQ(u.RndSeed, 424242);
    struct tPripad {
        int verze;
        bool drat, srafy;
    };
    for (const tPripad c : {tPripad{4000, false, false}, tPripad{4001, true, false}, tPripad{4871, true, false},
                            tPripad{4872, true, true}}) {
        SCOPED_TRACE(c.verze);
        tKamen vzor(nullptr);
        tBajty d;
        d.raw(CastLomenice(vzor, c.verze)).f64(2.5).i16(-40).i16(3000).i32(77).u8(10).u8(3).u8(4).i16(55);
        d.raw(MaterialTextury(9, c.verze));
        if (c.drat) d.u8(0);
        if (c.srafy) d.raw(PrazdnaSrafaVeVerzi(c.verze));
        tKamen r(nullptr);
        Precti(r, d.b, c.verze);
        EXPECT_EQ(r.Vyska, 2.5);
        EXPECT_EQ(r.RndBase, -40);
        EXPECT_EQ(r.RndRozsah, 3000);
        EXPECT_EQ(r.RndSeed, 77);
        EXPECT_EQ(r.ProfilDolni, 4);
        EXPECT_EQ(r.RelUmisteniStredu, 55);
        // Rocks of files up to 4000 are drawn in the wire-frame mode too.
        EXPECT_EQ(r.PovolitDratene3D, !c.drat);
        tKamen kratky(nullptr);
        EXPECT_THROW(Precti(kratky, d.b.left(d.b.size() - 1), c.verze), ExHortana);
    }
}

TEST(Rock, DefaultShapePlanAndTexts) {
    tKamen k(nullptr);
    ASSERT_EQ(k.DejPocetCar(), 1);
    EXPECT_EQ(k.DejTypCary(0), 0xF00B);
    EXPECT_EQ(k.Cara(0).PocetVrcholu(), 4);
    EXPECT_EQ(k.Cara(0).Vrcholy[2].yy, 1.0);
    EXPECT_GE(k.RndSeed, 0);
    EXPECT_LT(k.RndSeed, 1000000);
    tWhoAmi w;
    EXPECT_EQ(k.WhoAmI(&w, nullptr), kpKamen);
    EXPECT_EQ(w.Kat, 10);
    EXPECT_EQ(w.KKat, 55);
    EXPECT_EQ(w.Info1, UNI::FormatCisla(QStringLiteral("Výška %.2f"), {1.0}));
    tKontext kx(10);
    k.Zobraz(&kx.kde, 0, 0, 0);
    const auto obrysy = kx.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(obrysy.size(), 1u);
    // The closed curve through the four vertices stays within their box.
    for (const QPointF &p : obrysy[0].Body) {
        const tBod b = kx.Plan(p);
        EXPECT_GE(b.xx, -0.5 - 0.2);
        EXPECT_LE(b.yy, 1.0 + 0.2);
    }
}

TEST(Rock, GridSizeFollowsTheScreenSize) {
    struct tPripad {
        int D, N;
    };
    for (const tPripad c : {tPripad{0, 3}, tPripad{11, 3}, tPripad{12, 5}, tPripad{100, 33}, tPripad{519, 129},
                            tPripad{520, 129}, tPripad{100000000, 129}}) {
        SCOPED_TRACE(c.D);
        EXPECT_EQ(tKamen::VelikostMrizky(c.D), c.N);
    }
}

TEST(Rock, SameSeedSameSolidAndTheProgramSequenceKept) {
    tKamen a(nullptr);
    a.RndSeed = 1234;
    Grafika::NastavStavNahody(99);
    a.PripravVysky(1000, true);
    EXPECT_EQ(Grafika::DejStavNahody(), 99u);
    ASSERT_EQ(a.N, 129);
    // The same rock read back from its record gives the same grids.
    tKamen b(nullptr);
    Precti(b, Zapis(a));
    b.PripravVysky(1000, true);
    EXPECT_EQ(b.pVysky, a.pVysky);
    EXPECT_EQ(b.pHloubky, a.pHloubky);
    // Another seed gives another shape.
    tKamen c(nullptr);
    Precti(c, Zapis(a));
    c.RndSeed = 1235;
    c.PripravVysky(1000, true);
    EXPECT_NE(c.pVysky, a.pVysky);
    // The solid is closed: outside the outline both surfaces are 0, on the grid border they meet.
    const int N = a.N;
    int uvnitr = 0;
    for (int r = 0; r < N; ++r)
        for (int s = 0; s < N; ++s) {
            const size_t i = size_t(r) * size_t(N) + size_t(s);
            if (r == 0 || s == 0 || r == N - 1 || s == N - 1) EXPECT_EQ(a.pVysky[i], -a.pHloubky[i]);
            if (a.Maska[i]) ++uvnitr;
            // Without a terrain the lower surface never reaches below the ground level.
            EXPECT_LE(a.pHloubky[i], a.MaxDolni);
        }
    EXPECT_GT(uvnitr, N * N / 4);
    EXPECT_LT(uvnitr, N * N);
    // Moving keeps the grids; changing the outline drops them.
    a.Changed(chPresun, 1, 0);
    EXPECT_EQ(a.N, 129);
    a.Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(a.N, 0);
}

TEST(Rock, SmallRockDrawsNoNumbers) {
    // At 11 pixels or less the 3 x 3 grid fills no level: the deviation width does not matter.
    tKamen a(nullptr), b(nullptr);
    a.RndRozsah = 0;
    b.RndRozsah = 5000;
    b.RndBase = 500;
    a.PripravVysky(11, false);
    b.PripravVysky(11, false);
    ASSERT_EQ(a.N, 3);
    EXPECT_EQ(a.pVysky, b.pVysky);
    EXPECT_EQ(a.pHloubky, b.pHloubky);
    // A grid prepared at a larger size is kept for a smaller view until four times too fine.
    tKamen c(nullptr);
    c.PripravVysky(200, false);
    const int n = c.N;
    c.PripravVysky(100, false);
    EXPECT_EQ(c.N, n);
    c.PripravVysky(11, false);
    EXPECT_EQ(c.N, 3);
    // An outline of no area has no mask: nothing is inside.
    tKamen plochy(nullptr);
    plochy.OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {1, 0, 0}};
    plochy.VytvorCaru(2, v, 0xF00B);
    plochy.PripravVysky(300, false);
    EXPECT_TRUE(plochy.Maska.empty());
}

// A plan window skips a rock whose box misses the view: the box must hold every point its plan
// drawing reaches, also where the curve through its vertices bulges beyond them. A vertex that
// is no number leaves the rock without a box (always drawn); a change drops the box.
TEST(Rock, BoxHoldsItsWholeOutline) {
    struct tPripad {
        const char *nazev;
        std::vector<tVrchol> obrys;
        double x, y, uhel;
    };
    const tPripad pripady[] = {
        {"default outline", {{-0.5, -0.5, 1}, {-0.5, 0.5, 1}, {0.5, 1.0, 1}, {0.5, -0.5, 1}}, 0, 0, 0},
        {"curved and plain vertices, turned, far away",
         {{0, 0, 1}, {3, 0.2, 0}, {3.2, 2, 1}, {0.5, 2.5, 1}, {-1, 1, 0}},
         -250.5,
         1200.25,
         2.2},
        {"long and narrow", {{-4, -0.1, 1}, {4, -0.1, 1}, {4, 0.1, 1}, {-4, 0.1, 1}}, 30, -7, 0.35},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tKamen k(nullptr);
        k.OdstranCary();
        k.VytvorCaru(int32_t(c.obrys.size()), c.obrys.data(), 0xF00B);
        k.X = c.x;
        k.Y = c.y;
        k.Uhel = c.uhel;
        k.PripravBBox2D();
        ASSERT_EQ(k.BBox2DState, bbsReady);
        const tBoundingBox box = k.BBox2D;
        tKontext kx(50);
        kx.kde.BezierNLQ0 = kx.kde.BezierNLQ1 = 1e-4;
        k.Zobraz(&kx.kde, k.X, k.Y, 0);
        const auto zaznamy = kx.canvas->Zaznamy();
        ASSERT_FALSE(zaznamy.empty());
        // The box is kept in floats: a few millionths of a metre at these coordinates.
        const double tol = 1e-3;
        for (const auto &z : zaznamy)
            for (const QPointF &d : z.Body) {
                const tBod b = kx.Plan(d);
                EXPECT_TRUE(b.xx >= box.x1 - tol && b.xx <= box.x2 + tol && b.yy >= box.y1 - tol &&
                            b.yy <= box.y2 + tol)
                    << b.xx << " " << b.yy;
            }
        k.Changed(chPresun, 1, 0);
        EXPECT_EQ(k.BBox2DState, bbsNull);
    }
    tKamen k(nullptr);
    const tVrchol vadny[3] = {{0, 0, 0}, {std::nan(""), 1, 1}, {1, 0, 0}};
    k.OdstranCary();
    k.VytvorCaru(3, vadny, 0xF00B);
    k.PripravBBox2D();
    EXPECT_EQ(k.BBox2DState, bbsUnableToCompute);
}
