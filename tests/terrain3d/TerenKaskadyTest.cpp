// References by id and the cascades that keep them consistent: completion, deleting and
// moving points, crossing edges, auxiliary points, the repair after loading, edge order.
#include <gtest/gtest.h>

#include "TerenTestPomocne.h"
#include "common/ZaznamDialogu.h"

namespace {

// A triangle A B C with a point D inside, joined to all three corners: three triangles.
struct tVejir : tTestTeren {
    tBodTerenu *A = Bod(0, 0, 1), *B = Bod(2, 0, 2), *C = Bod(1, 2, 3), *D = Bod(1, 0.7, 4);
    tVejir() {
        Usecka(A, B);
        Usecka(B, C);
        Usecka(C, A);
        Usecka(A, D);
        Usecka(B, D);
        Usecka(C, D);
    }
};

TEST(TerenKaskady, EdgesCloseCounterClockwiseTrianglesOnBothSides) {
    tVejir v;
    ASSERT_EQ(v.PocetTroj(), 3);
    EXPECT_FALSE(v.Troj(v.A, v.B, v.C));  // D lies inside: never the big triangle
    for (auto *t : v.Vsechny<tTrojuhelnikTerenu>()) {
        ASSERT_TRUE(t->DohledejBody());
        EXPECT_GT(Vzorce::OrientaceTriBodu(t->Bodyp[0]->Bod(), t->Bodyp[1]->Bod(), t->Bodyp[2]->Bod()), 0);
    }
    // The edges at D run clockwise: descending direction.
    std::vector<double> uhly;
    for (int32_t id : v.D->SeznamHran.Ids()) {
        auto *h = dynamic_cast<tUseckaTerenu *>(v.L().NajdiPrvek(id));
        auto *o = h->DejDruhyBodp(v.D->IdPrvku());
        uhly.push_back(Vzorce::UhelVektoru(o->X - v.D->X, o->Y - v.D->Y));
    }
    EXPECT_TRUE(std::is_sorted(uhly.rbegin(), uhly.rend()));
}

// The loop closes on the left of p -> q only, whichever way the edge was drawn.
TEST(TerenKaskady, ClosingPointLiesLeftOfTheEdge) {
    tTestTeren t;
    auto *p = t.Bod(0, 0), *q = t.Bod(2, 0), *horni = t.Bod(1, 1), *dolni = t.Bod(1, -1);
    // The edges are inserted without completing, then p -> q completes both sides.
    auto *pq = t.Usecka(p, q, false);
    t.Usecka(q, horni, false);
    t.Usecka(horni, p, false);
    t.Usecka(q, dolni, false);
    t.Usecka(dolni, p, false);
    EXPECT_EQ(pq->TER_UZAVREN(p->IdPrvku(), q->IdPrvku()), horni->IdPrvku());
    EXPECT_EQ(pq->TER_UZAVREN(q->IdPrvku(), p->IdPrvku()), dolni->IdPrvku());
    EXPECT_EQ(pq->TER_UZAVREN(horni->IdPrvku(), q->IdPrvku()), -1);
    EXPECT_TRUE(pq->DoplnTrojuhelniky());
    EXPECT_EQ(t.PocetTroj(), 2);
    // Made on the left of b1 -> b2: (b1, b2, third) above, (b2, b1, third) below.
    EXPECT_EQ(t.Troj(p, q, horni)->Body, (std::array<int32_t, 3>{p->IdPrvku(), q->IdPrvku(), horni->IdPrvku()}));
    EXPECT_EQ(t.Troj(p, q, dolni)->Body, (std::array<int32_t, 3>{q->IdPrvku(), p->IdPrvku(), dolni->IdPrvku()}));
    t.teren->SpocitejSousedy(true);
    EXPECT_EQ(pq->Sousedi, 2);
}

// A valid point inside a loop of three hand-made edges keeps the triangle from being made;
// an auxiliary point does not.
TEST(TerenKaskady, EmptinessTestSeesFreePoints) {
    for (bool pomocny : {false, true}) {
        tTestTeren t;
        auto *a = t.Bod(0, 0), *b = t.Bod(4, 0), *c = t.Bod(2, 4);
        t.Bod(2, 1, 0, pomocny);
        t.Usecka(a, b);
        t.Usecka(b, c);
        t.Usecka(c, a);
        EXPECT_EQ(t.PocetTroj(), pomocny ? 1 : 0) << pomocny;
    }
}

TEST(TerenKaskady, DeletingAPointRemovesItsEdgesAndTrianglesThenClosesTheHole) {
    tZaznamSluzeb sluzby;
    tVejir v;
    const int32_t a = v.A->IdPrvku(), b = v.B->IdPrvku(), c = v.C->IdPrvku();
    v.Smaz(v.D);
    EXPECT_EQ(v.PocetHran(), 3);
    ASSERT_EQ(v.PocetTroj(), 1);
    EXPECT_TRUE(v.Vsechny<tTrojuhelnikTerenu>()[0]->JsemToJa3(a, b, c));
    for (auto *bod : {v.A, v.B, v.C}) EXPECT_EQ(bod->SeznamHran.Count(), 2);
    EXPECT_GT(sluzby.prekresliNevybrane, 0);
}

TEST(TerenKaskady, MovingAPointIntoATriangleRemovesIt) {
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(2, 0), *c = t.Bod(1, 2);
    t.Usecka(a, b);
    t.Usecka(b, c);
    t.Usecka(c, a);
    auto *volny = t.Bod(20, 20);
    ASSERT_EQ(t.PocetTroj(), 1);
    volny->Move(1, 0.5);
    volny->Changed(chPresun, 0, 0);
    EXPECT_EQ(t.PocetTroj(), 0);
    // Moved out again, the loop closes once more.
    volny->Move(20, 20);
    volny->Changed(chPresun, 0, 0);
    EXPECT_EQ(t.PocetTroj(), 1);
}

TEST(TerenKaskady, MovingAPointSoThatItsEdgeCrossesDeletesTheEdge) {
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(2, 0), *c = t.Bod(1, 1), *d = t.Bod(1, 3);
    t.Usecka(a, b);
    t.Usecka(c, d);
    ASSERT_EQ(t.PocetHran(), 2);
    d->Move(1, -1);
    d->Changed(chPresun, 0, 0);
    EXPECT_EQ(t.PocetHran(), 1);
    EXPECT_EQ(d->SeznamHran.Count(), 0);
    EXPECT_EQ(c->SeznamHran.Count(), 0);
    EXPECT_EQ(a->SeznamHran.Count(), 1);
}

TEST(TerenKaskady, MakingAPointAuxiliaryDeletesAllItsEdges) {
    tVejir v;
    v.D->Pomocny = true;
    v.D->Changed(chVlastnosti, 0, 0);
    EXPECT_EQ(v.D->SeznamHran.Count(), 0);
    EXPECT_EQ(v.PocetHran(), 3);
    // The auxiliary point does not keep the big triangle from closing.
    EXPECT_EQ(v.PocetTroj(), 1);
    EXPECT_TRUE(v.Troj(v.A, v.B, v.C));
}

TEST(TerenKaskady, DeletingAnEdgeRemovesItsTrianglesAndItsIds) {
    tVejir v;
    auto *ab = v.Vsechny<tUseckaTerenu>()[0];
    const int32_t id = ab->IdPrvku();
    v.Smaz(ab);
    EXPECT_EQ(v.PocetTroj(), 2);
    EXPECT_EQ(v.A->SeznamHran.DejPozici(id), -1);
    EXPECT_EQ(v.B->SeznamHran.DejPozici(id), -1);
}

// A triangle stored clockwise is turned counter-clockwise by the repair; references that do
// not resolve go, in one pass.
TEST(TerenKaskady, RepairAfterLoading) {
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(2, 0), *c = t.Bod(1, 2);
    auto pridej = [&](tObjektHT *p, int32_t id) {
        p->SetIdPrvku(id);
        t.L().Add(p);
        return p;
    };
    auto *ab = static_cast<tUseckaTerenu *>(pridej(new tUseckaTerenu(&t.projekt), 50));
    ab->b1 = a->IdPrvku();
    ab->b2 = b->IdPrvku();
    auto *spatna = static_cast<tUseckaTerenu *>(pridej(new tUseckaTerenu(&t.projekt), 51));
    spatna->b1 = a->IdPrvku();
    spatna->b2 = 999;
    auto *cw = static_cast<tTrojuhelnikTerenu *>(pridej(new tTrojuhelnikTerenu(&t.projekt), 52));
    cw->Body = {a->IdPrvku(), c->IdPrvku(), b->IdPrvku()};
    auto *chybi = static_cast<tTrojuhelnikTerenu *>(pridej(new tTrojuhelnikTerenu(&t.projekt), 53));
    chybi->Body = {a->IdPrvku(), b->IdPrvku(), 998};
    for (int32_t id : {50, 51, 77, c->IdPrvku()}) a->SeznamHran.Pridej(id);  // 77: no element; c: not an edge
    b->SeznamHran.Pridej(50);

    bool opraveno = false, odstranit = false;
    t.teren->Oprav(opraveno, odstranit);
    EXPECT_TRUE(opraveno);
    EXPECT_FALSE(odstranit);
    EXPECT_EQ(t.PocetHran(), 1);
    ASSERT_EQ(t.PocetTroj(), 1);
    EXPECT_EQ(a->SeznamHran.Ids(), std::vector<int32_t>{50});
    EXPECT_EQ(b->SeznamHran.Ids(), std::vector<int32_t>{50});
    auto *zbyl = t.Vsechny<tTrojuhelnikTerenu>()[0];
    EXPECT_EQ(zbyl->IdPrvku(), 52);
    EXPECT_GT(Vzorce::OrientaceTriBodu(zbyl->Bodyp[0]->Bod(), zbyl->Bodyp[1]->Bod(), zbyl->Bodyp[2]->Bod()), 0);

    // A second repair finds nothing more.
    opraveno = false;
    t.teren->Oprav(opraveno, odstranit);
    EXPECT_FALSE(opraveno);
}

// Many broken references at once: the repair removes them all and keeps the rest intact.
TEST(TerenKaskady, RepairOfManyBrokenEdges) {
    tTestTeren t;
    std::vector<tBodTerenu *> body;
    for (int i = 0; i < 200; ++i) body.push_back(t.Bod(i, i % 7));
    for (int i = 0; i < 199; ++i) {
        auto *u = new tUseckaTerenu(&t.projekt);
        u->b1 = body[size_t(i)]->IdPrvku();
        u->b2 = i % 2 ? 100000 + i : body[size_t(i + 1)]->IdPrvku();
        u->SetIdPrvku(t.L().DejVolneIdPrvku());
        t.L().Add(u);
        body[size_t(i)]->SeznamHran.Pridej(u->IdPrvku());
    }
    bool opraveno = false, odstranit = false;
    t.teren->Oprav(opraveno, odstranit);
    EXPECT_EQ(t.PocetHran(), 100);
    for (int i = 0; i < 199; ++i) EXPECT_EQ(body[size_t(i)]->SeznamHran.Count(), i % 2 ? 0 : 1) << i;
    for (auto *u : t.Vsechny<tUseckaTerenu>()) EXPECT_EQ(t.L().NajdiPrvek(u->IdPrvku()), u);
}

TEST(TerenKaskady, NearestEdgeAngle) {
    tTestTeren t;
    auto *p = t.Bod(0, 0), *q = t.Bod(1, 0), *r = t.Bod(0, 1);
    auto *pq = t.Usecka(p, q);
    int32_t id = 0;
    // Only the ignored edge: pi/2 and no edge.
    EXPECT_DOUBLE_EQ(p->DejUhelNejblizsiUsecky(pq->IdPrvku(), 1, 1, id), M_PI / 2);
    EXPECT_EQ(id, -1);
    auto *pr = t.Usecka(p, r);
    EXPECT_NEAR(p->DejUhelNejblizsiUsecky(-1, 1, 0.1, id), std::atan(0.1), 1e-12);
    EXPECT_EQ(id, pq->IdPrvku());
    EXPECT_NEAR(p->DejUhelNejblizsiUsecky(pq->IdPrvku(), 1, 0.1, id), M_PI / 2 - std::atan(0.1), 1e-12);
    EXPECT_EQ(id, pr->IdPrvku());
}

TEST(TerenKaskady, DescriptionsOfPointsAndEdges) {
    tZaznamSluzeb sluzby;
    sluzby.nula = 200;
    tTestTeren t;
    auto *a = t.Bod(0, 0, 1.5), *b = t.Bod(3, 4, 2.5), *c = t.Bod(0, 0, 3);
    a->CisloBodu = 12;
    a->Poznamka = QStringLiteral("studna");
    tWhoAmi kdo;
    a->WhoAmI(&kdo, nullptr);
    EXPECT_EQ(kdo.Info1, UNI::FormatCisla(QStringLiteral("Výška %f  (%f m n. m.)"), {1.5, 201.5}));
    EXPECT_EQ(kdo.Info2, QStringLiteral("Číslo bodu: 12, studna"));
    b->WhoAmI(&kdo, nullptr);
    EXPECT_EQ(kdo.Info2, "");
    t.Usecka(a, b)->WhoAmI(&kdo, nullptr);
    EXPECT_EQ(kdo.Info2, UNI::FormatCisla(QStringLiteral(
                                              "Vzdálenost = %.2f m, rozdíl výšek = %.2f m, sklon = %.2f %%, úhel = %.2f°"),
                                          {5, 1, 20, std::atan2(1, 5) * 180 / M_PI}));
    // A zero-length edge leaves slope and angle out instead of showing NaN.
    t.Usecka(a, c)->WhoAmI(&kdo, nullptr);
    EXPECT_FALSE(kdo.Info2.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    EXPECT_EQ(kdo.Info2, UNI::FormatCisla(QStringLiteral("Vzdálenost = %.2f m, rozdíl výšek = %.2f m"), {0, 1.5}));
}

} // namespace

namespace {

// Deleting a free point that kept a loop open closes it, however far the loop's corners lie;
// deleting an auxiliary one changes nothing.
TEST(TerenKaskady, DeletingAFreePointInsideALoopClosesIt) {
    for (bool pomocny : {false, true}) {
        tTestTeren t;
        auto *a = t.Bod(0, 0), *b = t.Bod(100, 0), *c = t.Bod(50, 80);
        auto *volny = t.Bod(50, 20, 0, pomocny);
        t.Usecka(a, b);
        t.Usecka(b, c);
        t.Usecka(c, a);
        ASSERT_EQ(t.PocetTroj(), pomocny ? 1 : 0);
        t.Smaz(volny);
        EXPECT_EQ(t.PocetTroj(), 1) << pomocny;
    }
}

// The point deleted in a larger network: the same triangles as completing every edge.
TEST(TerenKaskady, DeletionClosesTheSameTrianglesAsCompletingEveryEdge) {
    tTestTeren t;
    std::vector<tBodTerenu *> b;
    for (const auto &p : NahodneBody(200, 50, 3)) b.push_back(t.Bod(p[0], p[1], p[2]));
    t.Usecka(b[0], b[1]);
    t.teren->PropojBody({}, nullptr);
    for (int k : {10, 50, 120}) {
        t.Smaz(b[size_t(k)]);
        const int troj = t.PocetTroj();
        EXPECT_FALSE(t.teren->DoplnVsechnyTrojuhelniky()) << k;
        EXPECT_EQ(t.PocetTroj(), troj);
        for (auto *u : t.Vsechny<tUseckaTerenu>()) {
            EXPECT_TRUE(dynamic_cast<tBodTerenu *>(t.L().NajdiPrvek(u->b1)));
            EXPECT_TRUE(dynamic_cast<tBodTerenu *>(t.L().NajdiPrvek(u->b2)));
        }
    }
}

} // namespace
