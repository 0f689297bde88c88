// Band ends attaching to junctions, paved areas and ponds: which partner wins, the derived
// lines of junctions and areas, their area and length, drawing with the mouths open, and the
// links through pasting, dragging and renumbering.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "PomocneKomunikaci.h"
#include "canvas/UniCanvasPainter.h"

namespace {

// A path running along +y whose end (index 1) lies at (0, konecY).
tCesta *CestaNahoru(tSeznam &s, double konecY, double sirka = 1) {
    return Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{0, konecY - 8}, {0, konecY}}), sirka);
}

tBod PlanBodu(const tKontext &k, const QPointF &p) { return k.Plan(p); }

} // namespace

TEST(Attaching, NearestPartnerWinsAreaOnlyWhenStrictlyNearer) {
    struct tPripad {
        const char *nazev;
        double spodekPlochy;  // y of the paved area's lower side
        bool plocha;          // the end attaches to the area (else to the junction)
    };
    const tPripad pripady[] = {{"area 2.9 m, junction 3 m", 2.9, true}, {"both 3 m", 3.0, false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tSeznam s;
        tKrizovatka *k = s.Pridej(new tKrizovatka(nullptr));
        k->X = 0;
        k->Y = 3;
        tZpevnenaPlocha *z = s.Pridej(new tZpevnenaPlocha(nullptr));
        z->X = 0;
        z->Y = p.spodekPlochy + 1.5;
        tCesta *c = CestaNahoru(s, 0);
        c->Changed(chPresunBodu, 0, 0);
        EXPECT_EQ(c->kr[1], p.plocha ? z->IdPrvku() : k->IdPrvku());
        EXPECT_EQ(c->kr[0], 0);
        EXPECT_EQ(z->Cesty.size(), p.plocha ? 1u : 0u);
        EXPECT_EQ(k->Cesty.size(), p.plocha ? 0u : 1u);
    }
}

TEST(Attaching, JunctionBesideOrBehindAnEndIsRefused) {
    struct tPripad {
        const char *nazev;
        double x, y;
        bool prijato;
    };
    const tPripad pripady[] = {{"beyond", 0, 3, true},
                               {"beyond, off the axis", 2, 1, true},
                               {"beside", 3, -1, false},
                               {"level with the end", 2, 0, false},
                               {"behind", 0, -2, false},
                               {"out of reach", 0, 5.5, false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tSeznam s;
        tCesta *c = CestaNahoru(s, 0);
        tKrizovatka k(nullptr);
        k.X = p.x;
        k.Y = p.y;
        EXPECT_EQ(c->PripojitKeKrizovatce(1, &k), p.prijato);
        c->Neprichytavat[1] = true;  // never attached, however close
        EXPECT_FALSE(c->PripojitKeKrizovatce(1, &k));
    }
}

TEST(Attaching, StreamsOnlyToPondsPathsNeverToPonds) {
    tSeznam s;
    tJezirko *j = s.Pridej(new tJezirko(nullptr));
    j->Y = 3;
    tZpevnenaPlocha *z = s.Pridej(new tZpevnenaPlocha(nullptr));
    z->Y = -3 - 8 - 1.5 - 0.5;  // below the start of both bands
    tPotok *p = Pas(s.Pridej(new tPotok(nullptr)), Vrcholy({{0, -8}, {0, 0}}), 1);
    tCesta *c = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{0.2, -8}, {0.2, 0}}), 1);
    p->Changed(chPresunBodu, 0, 0);
    c->Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(p->kr[1], j->IdPrvku());
    EXPECT_EQ(p->kr[0], 0);  // the paved area below is not for streams
    EXPECT_EQ(c->kr[1], 0);  // the pond above is not for paths
    EXPECT_EQ(c->kr[0], z->IdPrvku());
    // Five end widths for a stream: a pond 5.5 m away is out of reach.
    j->Y = 1.5 + 5.5;
    p->Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(p->kr[1], 0);
    EXPECT_TRUE(j->Cesty.empty());
}

TEST(Attaching, PastingDraggingAndRenumbering) {
    tSeznam s;
    tKrizovatka *k = s.Pridej(new tKrizovatka(nullptr));
    tCesta *a = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{0, -10}, {0, -2}}), 2);
    tCesta *b = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{10, 0}, {2, 0}}), 2);
    k->Changed(chPresun, 0, 0);
    ASSERT_EQ(k->Cesty.size(), 2u);
    EXPECT_EQ(a->kr[1], k->IdPrvku());
    EXPECT_EQ(b->kr[1], k->IdPrvku());
    // A drag lets go; the end of the change collects the ends in reach again.
    k->Changed(chZacinaMenit, 0, 0);
    EXPECT_TRUE(k->Cesty.empty());
    EXPECT_EQ(a->kr[1], 0);
    EXPECT_EQ(k->DejPocetCar(), 0);
    k->X = 30;
    k->Changed(chPresun, 30, 0);
    EXPECT_TRUE(k->Cesty.empty());
    k->X = 0;
    k->Changed(chPresun, -30, 0);
    EXPECT_EQ(k->Cesty.size(), 2u);
    EXPECT_EQ(a->kr[1], k->IdPrvku());
    // Ids follow renumbering on both sides.
    const int32_t stare = a->IdPrvku();
    k->Precisluj(stare, 77);
    b->Precisluj(k->IdPrvku(), 78);
    EXPECT_TRUE(std::any_of(k->Cesty.begin(), k->Cesty.end(), [](const tZaznamKonce &z) { return z.Id == 77; }));
    EXPECT_EQ(b->kr[1], 78);
    // A pasted copy names elements of another place: its links are dropped.
    tCesta kopie(nullptr);
    kopie.Assign(a);
    EXPECT_EQ(kopie.kr[1], a->kr[1]);
    kopie.Changed(chVlozil, 0, 0);
    EXPECT_EQ(kopie.kr[0], 0);
    EXPECT_EQ(kopie.kr[1], 0);
    tKrizovatka kk(nullptr);
    kk.Cesty = k->Cesty;
    kk.Changed(chVlozil, 0, 0);
    EXPECT_TRUE(kk.Cesty.empty());
    // Deleting a path detaches it from the junction.
    k->Precisluj(77, stare);
    a->Changed(chMazani, 0, 0);
    EXPECT_EQ(a->kr[1], 0);
    EXPECT_EQ(k->Cesty.size(), 1u);
}

TEST(Junction, LinesAreaAndDrawing) {
    tSeznam s;
    tKrizovatka *k = s.Pridej(new tKrizovatka(nullptr));
    EXPECT_EQ(k->Dosah, 5.0);
    EXPECT_EQ(k->Vyska, 0);
    EXPECT_EQ(k->HowFar(3, 4), 25);
    {
        tKontext kon(10);
        k->Zobraz(&kon.kde, 0, 0, 0);
        const auto p = kon.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(p.size(), 1u);  // the triangle only
        EXPECT_EQ(p[0].Body.size(), 4u);
        EXPECT_TRUE(kon.canvas->Druhu(QStringLiteral("Ellipse")).empty());
        k->Sel = 1;
        kon.canvas->Vymaz();
        k->Zobraz(&kon.kde, 0, 0, 0);
        const auto e = kon.canvas->Druhu(QStringLiteral("Ellipse"));
        ASSERT_EQ(e.size(), 1u);  // the reach circle, faint
        EXPECT_FLOAT_EQ(e[0].Kryti, 0.25f);
        EXPECT_FLOAT_EQ(kon.canvas->Opacity(), 1.0f);
        k->Sel = 0;
    }
    tCesta *a = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{0, -10}, {0, -2}}), 2);
    // One path: one straight line across its end, and still the triangle.
    k->PripojCestu(a->IdPrvku(), 1, a, true);
    ASSERT_EQ(k->DejPocetCar(), 1);
    EXPECT_EQ(k->DejPocetBodu(0), 2);
    EXPECT_EQ(k->DejBodCary(0, 0).v.xx, -1);
    EXPECT_EQ(k->DejBodCary(0, 1).v.xx, 1);
    EXPECT_EQ(k->DejBodCary(0, 0).kat, 2);
    k->PripojCestu(a->IdPrvku(), 1, a, true);  // already attached: no second record
    EXPECT_EQ(k->Cesty.size(), 1u);
    // Two paths at right angles: two three-point arcs.
    tCesta *b = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{10, 0}, {2, 0}}), 2);
    k->PripojCestu(b->IdPrvku(), 1, b, true);
    ASSERT_EQ(k->DejPocetCar(), 2);
    EXPECT_EQ(k->DejPocetBodu(0), 3);
    EXPECT_EQ(k->DejPocetBodu(1), 3);
    EXPECT_EQ(k->DejBodCary(0, 1).v, (tVrchol{1, -1, 1}));   // inner arc's control point
    EXPECT_EQ(k->DejBodCary(1, 1).v, (tVrchol{-1, 1, 1}));   // outer arc's control point
    // By hand: the quadrilateral (1,-2) (2,-1) (2,1) (-1,-2) has 4 m²; the inner arc takes a
    // parabolic segment of 2/3 of 0.5, the outer one adds 2/3 of 4.5.
    EXPECT_NEAR(k->SpocitejPlochu(), 4 - 1.0 / 3 + 3, 1e-9);
    tWhoAmi w;
    EXPECT_EQ(k->WhoAmI(&w, nullptr), 12);
    EXPECT_EQ(w.Info1, QStringLiteral("Počet připojených cest: 2"));
    EXPECT_TRUE(w.Info2.startsWith(QStringLiteral("plocha 6.67 m², obvod ")));
    // Facing paths with parallel edges: the edges never meet, four-point curves.
    tKrizovatka *k2 = s.Pridej(new tKrizovatka(nullptr));
    k2->X = 100;
    tCesta *c = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{100, -10}, {100, -2}}), 2);
    tCesta *d = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{100, 10}, {100, 2}}), 2);
    k2->Changed(chPresun, 0, 0);
    ASSERT_EQ(k2->DejPocetCar(), 2);
    EXPECT_EQ(k2->DejPocetBodu(0), 4);
    EXPECT_EQ(k2->DejPocetBodu(1), 4);
    // Across a gap of 4 m each edge goes on by 0.8 m.
    EXPECT_NEAR(std::abs(k2->DejBodCary(0, 1).v.yy - k2->DejBodCary(0, 0).v.yy), 0.8, 1e-12);
    EXPECT_GT(k2->SpocitejPlochu(), 0);
    EXPECT_EQ(c->kr[1], k2->IdPrvku());
    EXPECT_EQ(d->kr[1], k2->IdPrvku());
    // A path whose end segment has no length (all its vertices in one point): the junction's
    // curves stay finite instead of dividing by that length.
    tKrizovatka *k3 = s.Pridej(new tKrizovatka(nullptr));
    k3->X = 200;
    tCesta *bod = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{200, -2}, {200, -2}}), 2);
    tCesta *f = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{210, 0}, {202, 0}}), 2);
    k3->PripojCestu(bod->IdPrvku(), 1, bod, false);
    k3->PripojCestu(f->IdPrvku(), 1, f, true);
    ASSERT_EQ(k3->DejPocetCar(), 2);
    for (int16_t i = 0; i < k3->DejPocetCar(); ++i)
        for (int32_t j = 0; j < k3->DejPocetBodu(i); ++j) {
            EXPECT_TRUE(std::isfinite(k3->DejBodCary(i, j).v.xx));
            EXPECT_TRUE(std::isfinite(k3->DejBodCary(i, j).v.yy));
        }
    EXPECT_TRUE(std::isfinite(k3->SpocitejPlochu()));
    EXPECT_TRUE(std::isfinite(k3->SpocitejDelku(false)));
    // Streams are never collected.
    tPotok *p = Pas(s.Pridej(new tPotok(nullptr)), Vrcholy({{-10, 0}, {-2, 0}}), 2);
    k->Changed(chPresun, 0, 0);
    EXPECT_EQ(p->kr[1], 0);
    EXPECT_EQ(k->Cesty.size(), 2u);
}

TEST(Junction, RecordsAndOldForm) {
    tKrizovatka k(nullptr);
    k.Dosah = 4;
    k.Vyska = 0.2;
    k.Uhel = 1;
    k.Cesty = {{5, 1, 0.5}, {6, 0, 2.5}};
    const QByteArray b = Zapis(k);
    // The records are 13 packed bytes each.
    tBajty zaznamy;
    zaznamy.i32(2).i32(5).u8(1).f64(0.5).i32(6).u8(0).f64(2.5);
    EXPECT_TRUE(b.contains(zaznamy.b));
    tKrizovatka t(nullptr);
    Precti(t, b);
    EXPECT_EQ(t.Uhel, 0);  // a junction's angle is 0 after reading
    ASSERT_EQ(t.Cesty.size(), 2u);
    EXPECT_EQ(t.Cesty[1].Id, 6);
    EXPECT_EQ(t.Cesty[1].Hodnota, 2.5);
    t.Uhel = 1;
    EXPECT_EQ(Zapis(t), b);
    // Gates: hatching after 3352, height after 4012.
    struct tPripad {
        int verze;
        bool srafa, vyska;
    };
    for (const tPripad p : {tPripad{3352, false, false}, tPripad{3353, true, false}, tPripad{4012, true, false},
                            tPripad{4013, true, true}}) {
        SCOPED_TRACE(p.verze);
        tKrizovatka vzor(nullptr);
        tBajty c;
        c.raw(CastLomenice(vzor, p.verze)).f64(3).raw(zaznamy.b).raw(MaterialTextury(4, p.verze));
        if (p.srafa) c.raw(StaraSrafa());
        if (p.vyska) c.f64(0.3);
        tKrizovatka u(nullptr);
        Precti(u, c.b, p.verze);
        EXPECT_EQ(u.Dosah, 3);
        EXPECT_EQ(u.Cesty.size(), 2u);
        EXPECT_EQ(u.Material->TextInt, 4);
        EXPECT_EQ(u.Vyska, p.vyska ? 0.3 : 0.0);
    }
    // A count beyond the bytes left is refused before anything is allocated.
    tBajty zly;
    {
        tKrizovatka vzor(nullptr);
        zly.raw(CastLomenice(vzor, kAktualniVerze)).f64(3).i32(100000000).i32(1);
    }
    tKrizovatka z(nullptr);
    EXPECT_THROW(Precti(z, zly.b), ExHortana);
    tBajty zaporny;
    {
        tKrizovatka vzor(nullptr);
        zaporny.raw(CastLomenice(vzor, kAktualniVerze)).f64(3).i32(-1);
    }
    EXPECT_THROW(Precti(z, zaporny.b), ExHortana);
}

TEST(PavedArea, PathIntoTheMiddleOfASide) {
    tSeznam s;
    tZpevnenaPlocha *z = s.Pridej(new tZpevnenaPlocha(nullptr));
    EXPECT_EQ(z->Dosah, 5.0);
    EXPECT_NEAR(z->SpocitejPlochu(), 9, 1e-12);
    tCesta *c = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{0, -6}, {0, -2}}), 1);
    c->Changed(chPresunBodu, 0, 0);
    ASSERT_EQ(c->kr[1], z->IdPrvku());
    ASSERT_EQ(z->DejPocetCar(), 2);
    // One piece from the left mouth point round the area to the right one.
    const int32_t n = z->DejPocetBodu(1);
    EXPECT_EQ(z->DejBodCary(1, 0).v, (tVrchol{-0.5, -1.5, 0}));
    EXPECT_EQ(z->DejBodCary(1, n - 1).v, (tVrchol{0.5, -1.5, 0}));
    EXPECT_EQ(n, 6);
    EXPECT_EQ(z->DejBodCary(1, 2).kat, 2);
    EXPECT_NEAR(z->SpocitejPlochu(), 9, 1e-9);
    EXPECT_NEAR(z->SpocitejDelku(false), 12, 1e-9);
    tBod l, p;
    ASSERT_TRUE(z->JEKOMUNIKACEPRODLOUZENA(c->IdPrvku(), 1, l, p));
    EXPECT_EQ(l.xx, -0.5);
    EXPECT_EQ(p.xx, 0.5);
    // The path's surface reaches the outline: its area grows by the 0.5 m prolongation.
    EXPECT_NEAR(c->SpocitejPlochu(), 4.5, 1e-9);
    // Unselected, the side shows a gap as wide as the path; selected, the whole outline.
    tKontext k(10);
    z->Zobraz(&k.kde, z->X, z->Y, 0);
    auto cary = k.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(cary.size(), 1u);
    EXPECT_NEAR(PlanBodu(k, cary[0].Body.front()).xx, -0.5, 1e-9);
    EXPECT_NEAR(PlanBodu(k, cary[0].Body.back()).xx, 0.5, 1e-9);
    z->Sel = 1;
    k.canvas->Vymaz();
    z->Zobraz(&k.kde, z->X, z->Y, 0);
    cary = k.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_GE(cary.size(), 1u);
    EXPECT_EQ(cary[0].Body.size(), 5u);
    EXPECT_EQ(cary[0].Body.front(), cary[0].Body.back());
    z->Sel = 0;
    // The path draws its prolongations as two lines up to the area.
    k.canvas->Vymaz();
    c->Zobraz(&k.kde, c->X, c->Y, 0);
    const auto usecky = k.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(usecky.size(), 2u);
    for (const auto &u : usecky) {
        EXPECT_NEAR(PlanBodu(k, u.Body[0]).yy, -2, 1e-9);
        EXPECT_NEAR(PlanBodu(k, u.Body[1]).yy, -1.5, 1e-9);
    }
    // A path that reaches the area with one edge only does not attach.
    tCesta *kraj = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{1.5, -6}, {1.5, -2}}), 1);
    kraj->Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(kraj->kr[1], 0);
    // A second path into the same side gives two pieces ordered along the outline.
    tCesta *druha = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{-1, -6}, {-1, -2}}), 0.4);
    druha->Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(druha->kr[1], z->IdPrvku());
    EXPECT_EQ(z->DejPocetCar(), 3);
    EXPECT_NEAR(z->SpocitejPlochu(), 9, 1e-9);
    ASSERT_EQ(z->Cesty.size(), 2u);
    EXPECT_LT(z->Cesty[0].Hodnota, z->Cesty[1].Hodnota);
    // Mulch: height 0.05 over 9 m².
    z->Vyska = 0.05;
    z->Mulcovani = true;
    z->MulcovaniNazevMaterialu = QStringLiteral("kůra");
    QString m;
    double pl = 0, obj = 0;
    z->DejVlastnostiMulce(m, pl, obj);
    EXPECT_EQ(m, QStringLiteral("kůra"));
    EXPECT_NEAR(obj, 0.45, 1e-9);
}

// A band whose end lies inside the area reaches the far side of its outline from within: its
// mouth opens there, and the outline's piece runs round the rest of the area from the mouth's
// one side to its other, in the middle of a side and where the mouth takes in a corner alike.
// The area and perimeter are those of that piece closed across the mouth, and the band's
// prolongations reach the mouth's points on their own sides.
TEST(PavedArea, ABandEndingInsideOpensTheFarSide) {
    struct tMereni {
        const char *nazev;
        std::vector<tVrchol> stred;
    };
    const tMereni mereni[] = {
        {"into the middle of the far side", Vrcholy({{0, -6}, {0, 0}})},
        {"into the far corner", Vrcholy({{-5, -5}, {1, 1}})},
    };
    for (const tMereni &c : mereni) {
        SCOPED_TRACE(c.nazev);
        tSeznam s;
        tZpevnenaPlocha *z = s.Pridej(new tZpevnenaPlocha(nullptr));
        tCesta *cesta = Pas(s.Pridej(new tCesta(nullptr)), c.stred, 1);
        cesta->Changed(chPresunBodu, 0, 0);
        ASSERT_EQ(cesta->kr[1], z->IdPrvku());
        ASSERT_EQ(z->DejPocetCar(), 2);
        tBod l, p;
        ASSERT_TRUE(z->JEKOMUNIKACEPRODLOUZENA(cesta->IdPrvku(), 1, l, p));
        // The mouth's points lie on the far part of the outline, on the band's own sides: the
        // left one on the left of its centre line looking out.
        const tVrchol &a = c.stred[c.stred.size() - 2], &b = c.stred.back();
        const auto vlevo = [&](const tBod &x) { return (b.xx - a.xx) * (x.yy - a.yy) - (b.yy - a.yy) * (x.xx - a.xx); };
        EXPECT_GT(vlevo(l), 0);
        EXPECT_LT(vlevo(p), 0);
        for (const tBod &x : {l, p}) EXPECT_NEAR(std::max(std::abs(x.xx), std::abs(x.yy)), 1.5, 1e-9);
        // The piece runs from one of them round the area to the other: the square cut by the
        // chord between them.
        const int32_t n = z->DejPocetBodu(1);
        const tBod prvni{z->DejBodCary(1, 0).v.xx, z->DejBodCary(1, 0).v.yy};
        const tBod posledni{z->DejBodCary(1, n - 1).v.xx, z->DejBodCary(1, n - 1).v.yy};
        const auto stejne = [](const tBod &x, const tBod &y) { return std::hypot(x.xx - y.xx, x.yy - y.yy) < 1e-9; };
        EXPECT_TRUE((stejne(prvni, p) && stejne(posledni, l)) || (stejne(prvni, l) && stejne(posledni, p)));
        EXPECT_GE(n, 5);
        // Cut off by the chord: the corner's triangle, or nothing where both lie on one side.
        const bool roh = std::abs(l.yy - p.yy) > 1e-9;
        const double odriznuto = roh ? 0.5 * std::abs(1.5 - l.xx) * std::abs(1.5 - p.yy) : 0;
        const double tetiva = std::hypot(l.xx - p.xx, l.yy - p.yy);
        const double usekObrysu = roh ? std::abs(1.5 - l.xx) + std::abs(1.5 - p.yy) : tetiva;
        EXPECT_NEAR(z->SpocitejPlochu(), 9 - odriznuto, 1e-9);
        EXPECT_NEAR(z->SpocitejDelku(false), 12 - usekObrysu + tetiva, 1e-9);
        // Unselected, the outline shows open at the mouth only: the piece drawn ends at its points.
        tKontext k(10);
        z->Zobraz(&k.kde, z->X, z->Y, 0);
        const auto cary = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(cary.size(), 1u);
        double delka = 0;
        for (size_t i = 1; i < cary[0].Body.size(); ++i) {
            const tBod u = PlanBodu(k, cary[0].Body[i - 1]), w = PlanBodu(k, cary[0].Body[i]);
            delka += std::hypot(w.xx - u.xx, w.yy - u.yy);
        }
        EXPECT_NEAR(delka, 12 - usekObrysu, 1e-6);
    }
}

TEST(PavedArea, RecordsAndPondWater) {
    tZpevnenaPlocha z(nullptr);
    z.Cesty = {{3, 0, 1.25}};
    z.Vyska = 0.1;
    z.Mulcovani = true;
    z.MulcovaniNazevMaterialu = QStringLiteral("štěrk");
    const QByteArray b = Zapis(z);
    tZpevnenaPlocha t(nullptr);
    Precti(t, b);
    EXPECT_EQ(Zapis(t), b);
    EXPECT_EQ(t.MulcovaniNazevMaterialu, QStringLiteral("štěrk"));
    struct tPripad {
        int verze;
        bool srafa, vyska, nazev;
    };
    for (const tPripad p : {tPripad{3351, false, false, false}, tPripad{3352, true, false, false},
                            tPripad{3660, true, false, false}, tPripad{3661, true, true, false},
                            tPripad{4571, true, true, false}}) {
        SCOPED_TRACE(p.verze);
        tZpevnenaPlocha vzor(nullptr);
        tBajty c;
        c.raw(CastLomenice(vzor, p.verze)).f64(4).i32(1).i32(3).u8(1).f64(2.75).raw(MaterialTextury(8, p.verze));
        if (p.srafa) c.raw(StaraSrafa());
        if (p.vyska) c.f64(0.2).u8(1);
        tZpevnenaPlocha u(nullptr);
        Precti(u, c.b, p.verze);
        EXPECT_EQ(u.Dosah, 4);
        ASSERT_EQ(u.Cesty.size(), 1u);
        EXPECT_EQ(u.Cesty[0].Hodnota, 2.75);
        EXPECT_EQ(u.Vyska, p.vyska ? 0.2 : 0.0);
        EXPECT_EQ(u.Mulcovani, p.vyska);
        EXPECT_TRUE(u.MulcovaniNazevMaterialu.isEmpty());
    }
    // A pond is round (curve points) and water; stored before 3393 it shows water whatever
    // material was stored.
    tJezirko j(nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(j.DejBodCary(0, i).v.zp, 1);
    EXPECT_EQ(j.Material->TextInt, 2);
    // The rounded square: 9 minus four corners of 1.125 - 0.75.
    EXPECT_NEAR(j.SpocitejPlochu(), 7.5, 1e-12);
    for (const int verze : {3392, 3393}) {
        tJezirko vzor(nullptr);
        tBajty c;
        c.raw(CastLomenice(vzor, verze)).f64(5).i32(0).raw(MaterialTextury(8, verze)).raw(StaraSrafa());
        tJezirko u(nullptr);
        Precti(u, c.b, verze);
        EXPECT_EQ(u.Material->TextInt, verze <= 3392 ? 2 : 8) << verze;
    }
}

TEST(PavedArea, SelfIntersectingOutlineReportsItsHatchedArea) {
    // A figure-8 (bow-tie) of two 4 m² triangles: the even-odd fill covers 8 m², not 0.
    tZpevnenaPlocha z(nullptr);
    Oblast(&z, Vrcholy({{0, 0}, {0, 4}, {4, 0}, {4, 4}}));
    EXPECT_NEAR(std::abs(z.SpocitejPlochu()), 8, 1e-9);
    EXPECT_TRUE(std::isfinite(z.SpocitejDelku(false)));
    tKontext k(10);
    z.Srafovani.NastavPlneSrafovani();
    z.Zobraz(&k.kde, 0, 0, 0);
    for (const auto &r : k.canvas->Zaznamy())
        for (const QPointF &b : r.Body) EXPECT_TRUE(std::isfinite(b.x()) && std::isfinite(b.y()));
    // A curve point of absurd size from a damaged file: drawing, picking and measuring end,
    // with a bounded number of chords.
    tZpevnenaPlocha obr(nullptr);
    Oblast(&obr, {{0, 0, 0}, {1e150, -1e150, 1}, {0, 1, 0}});
    k.canvas->Vymaz();
    obr.Zobraz(&k.kde, 0, 0, 0);
    const auto obrys = k.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(obrys.size(), 1u);
    EXPECT_LE(obrys[0].Body.size(), size_t(3 * PresneMereni::kMaxUsekuOblouku + 2));
    obr.HowFar(5, 5);
    obr.SpocitejPlochu();
    // Degenerate outlines: repeated and equal vertices measure finitely and attach nothing.
    tSeznam s;
    tZpevnenaPlocha *d = Oblast(s.Pridej(new tZpevnenaPlocha(nullptr)), Vrcholy({{1, 1}, {1, 1}, {1, 1}}));
    tCesta *c = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{1, -6}, {1, 0.5}}), 1);
    c->Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(c->kr[1], 0);
    EXPECT_EQ(d->SpocitejPlochu(), 0);
    EXPECT_EQ(d->SpocitejDelku(false), 0);
}

TEST(PavedArea, PainterPixelsShowTheBandAndTheMouth) {
    // 1 m = 20 px; the picture spans plan x -5..5 and y -10..5.
    QImage obraz(200, 300, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    tPlatno kde;
    kde.PripravProPainter(&obraz, QRect(0, 0, 200, 300), true, false);
    kde.fKX = 20;
    kde.fKY = -20;
    kde.PlusX = 100;  // plan x 0 at pixel 100
    kde.PlusY = 100;  // plan y 0 at pixel 100 (y up)
    kde.LimX1 = kde.LimY1 = -1e6;
    kde.LimX2 = kde.LimY2 = 1e6;
    kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
    tSeznam s;
    tZpevnenaPlocha *z = s.Pridej(new tZpevnenaPlocha(nullptr));
    tCesta *c = Pas(s.Pridej(new tCesta(nullptr)), Vrcholy({{0, -6}, {0, -2}}), 1);
    c->Srafovani.NastavPlnouBarvu(0xFFFF0000u, 1);
    c->Changed(chPresunBodu, 0, 0);
    ASSERT_EQ(c->kr[1], z->IdPrvku());
    kde.UniCanvas->BeginDraw();
    z->Zobraz(&kde, z->X, z->Y, 0);
    c->Zobraz(&kde, c->X, c->Y, 0);
    kde.UniCanvas->EndDraw();
    auto pixel = [&](double x, double y) { return obraz.pixel(int(std::lround(100 + 20 * x)), int(std::lround(100 - 20 * y))); };
    EXPECT_EQ(pixel(0, -4), qRgb(255, 0, 0));     // inside the band
    EXPECT_EQ(pixel(0, -1.75), qRgb(255, 0, 0));  // the prolongation up to the area
    EXPECT_EQ(pixel(2, -4), qRgb(255, 255, 255)); // outside
    EXPECT_NE(pixel(-1.0, -1.5), qRgb(255, 255, 255));  // the area's side
    EXPECT_EQ(pixel(0, -1.45), qRgb(255, 255, 255));    // the mouth is open above the band
}

// A path end looks for its junction among what the list holds at that moment: the list
// changed between two searches (an element put in, taken out, replaced in its place, or the
// entries reordered) and the end finds the junction that is there now, at its new place.
TEST(Attaching, TheSearchFollowsTheListAsItChangesBetweenSearches) {
    struct tPripad {
        const char *nazev;
        double yA;  // where the first junction lies: 2 in the end's reach, 20 out of it
        // Changes the list; returns the junction the end must join (nullptr: none).
        std::function<tKrizovatka *(tSeznam &, tKrizovatka *, std::vector<std::unique_ptr<tObjektHT>> &)> zmena;
    };
    const auto novaKrizovatka = [](double y) {
        auto *k = new tKrizovatka(nullptr);
        k->Y = y;
        return k;
    };
    const tPripad pripady[] = {
        {"a junction added in reach",
         20,
         [&](tSeznam &s, tKrizovatka *, auto &) { return s.Pridej(novaKrizovatka(1)); }},
        {"the junction taken out in one pass",
         2,
         [&](tSeznam &s, tKrizovatka *a, auto &volne) -> tKrizovatka * {
             s.l.OdeberHromadne({a});
             volne.emplace_back(a);
             return nullptr;
         }},
        {"the junction taken out by Remove",
         2,
         [&](tSeznam &s, tKrizovatka *a, auto &volne) -> tKrizovatka * {
             s.l.Remove(a);
             volne.emplace_back(a);
             return nullptr;
         }},
        {"the junction replaced in its place",
         2,
         [&](tSeznam &s, tKrizovatka *a, auto &volne) {
             tKrizovatka *b = novaKrizovatka(1);
             b->SetIdPrvku(++s.posledniId);
             s.l.SetItem(s.l.IndexOf(a), b);
             volne.emplace_back(a);
             return b;
         }},
        {"the entries reordered, the junction first",
         2,
         [&](tSeznam &s, tKrizovatka *a, auto &) {
             s.l.Move(s.l.IndexOf(a), 0);
             return a;
         }},
        {"two entries exchanged",
         2,
         [&](tSeznam &s, tKrizovatka *a, auto &) {
             s.l.Exchange(0, s.l.IndexOf(a));
             return a;
         }},
    };
    for (const auto &pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        std::vector<std::unique_ptr<tObjektHT>> volne;
        tSeznam s;
        s.Pridej(new tZpevnenaPlocha(nullptr))->Y = -40;  // far away: never in reach
        tCesta *c = CestaNahoru(s, 0);
        tKrizovatka *a = s.Pridej(novaKrizovatka(pr.yA));
        c->Changed(chPresunBodu, 0, 0);
        ASSERT_EQ(c->kr[1], pr.yA < 5 ? a->IdPrvku() : 0);
        tKrizovatka *ocekavana = pr.zmena(s, a, volne);
        c->Changed(chPresunBodu, 0, 0);
        EXPECT_EQ(c->kr[1], ocekavana ? ocekavana->IdPrvku() : 0);
        if (ocekavana) {
            ASSERT_EQ(ocekavana->Cesty.size(), 1u);
            EXPECT_EQ(ocekavana->Cesty.front().Id, c->IdPrvku());
        }
    }
}
