// Height and slope queries, the nearest point, whether an edge may be made, the height range.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "TerenTestPomocne.h"
#include "project/VyskaTerenu.h"

namespace {

// Two triangles over the square (0,0)-(2,2) split along the diagonal (0,0)-(2,2); the plane
// z = x + 2y over both.
struct tCtverec : tTestTeren {
    tBodTerenu *A = Bod(0, 0, 0), *B = Bod(2, 0, 2), *C = Bod(2, 2, 6), *D = Bod(0, 2, 4);
    tCtverec() {
        Usecka(A, B);
        Usecka(B, C);
        Usecka(C, D);
        Usecka(D, A);
        Usecka(A, C);
    }
};

TEST(TerenDotazy, HeightInsideAndOutside) {
    tCtverec t;
    ASSERT_EQ(t.PocetTroj(), 2);
    t.teren->SeradTrojuhelniky();
    for (bool seznam : {true, false}) {
        int32_t troj = -1;
        bool chyba = true;
        EXPECT_NEAR(t.teren->ZjistiVysku(&troj, seznam, chyba, 1.5, 0.5), 2.5, 1e-12);
        EXPECT_FALSE(chyba);
        EXPECT_NE(troj, -1);
        // Outside every triangle: 0, the error flag and -1 written back.
        EXPECT_EQ(t.teren->ZjistiVysku(&troj, seznam, chyba, 5, 5), 0.0);
        EXPECT_TRUE(chyba);
        EXPECT_EQ(troj, -1);
        // On the shared edge: either triangle, the same height.
        EXPECT_NEAR(t.teren->ZjistiVysku(nullptr, seznam, chyba, 1, 1), 3.0, 1e-12);
        EXPECT_FALSE(chyba);
    }
}

TEST(TerenDotazy, RememberedIdStaleOrOfAnotherKind) {
    tCtverec t;
    t.teren->SeradTrojuhelniky();
    bool chyba = true;
    // An id that names a point, not a triangle, is ignored without the list.
    int32_t troj = t.A->IdPrvku();
    EXPECT_NEAR(t.teren->ZjistiVysku(&troj, false, chyba, 0.5, 1.5), 3.5, 1e-12);
    EXPECT_FALSE(chyba);
    EXPECT_NE(troj, t.A->IdPrvku());
    // A deleted triangle's id falls back to the search.
    auto *t0 = t.teren->ZjistiTrojuhelnik(&troj, true, chyba, 0.5, 1.5);
    ASSERT_TRUE(t0);
    const int32_t stare = t0->IdPrvku();
    t.L().Remove(t0);
    delete t0;
    troj = stare;
    EXPECT_EQ(t.teren->ZjistiTrojuhelnik(&troj, true, chyba, 0.5, 1.5), nullptr);
    EXPECT_TRUE(chyba);
    EXPECT_EQ(troj, -1);
    troj = stare;
    EXPECT_NEAR(t.teren->ZjistiVysku(&troj, false, chyba, 1.5, 0.5), 2.5, 1e-12);
}

TEST(TerenDotazy, VerticalTriangle) {
    tTestTeren t;
    auto *a = t.Bod(0, 0, 0), *b = t.Bod(2, 0, 1), *c = t.Bod(1, 0, 5);
    auto *tr = new tTrojuhelnikTerenu(&t.projekt);
    tr->SetRodic(&t.L());
    tr->MakeNew(a->IdPrvku(), b->IdPrvku(), c->IdPrvku());
    tr->SetIdPrvku(t.L().DejVolneIdPrvku());
    t.L().Add(tr);
    bool chyba = false;
    EXPECT_EQ(tr->ZjistiVysku(chyba, 1, 0), 0.0);
    EXPECT_TRUE(chyba);
    EXPECT_EQ(t.teren->ZjistiVysku(nullptr, false, chyba, 1, 0), 0.0);
    EXPECT_FALSE(chyba);
}

TEST(TerenDotazy, Slope) {
    tTestTeren t;
    // Flat.
    auto *a = t.Bod(0, 0, 1), *b = t.Bod(4, 0, 1), *c = t.Bod(0, 4, 1);
    t.Usecka(a, b);
    t.Usecka(b, c);
    t.Usecka(c, a);
    // One point 1 m above the opposite edge, 2 m away.
    auto *d = t.Bod(10, 0, 0), *e = t.Bod(10, 4, 0), *f = t.Bod(8, 2, 1);
    t.Usecka(d, e);
    t.Usecka(e, f);
    t.Usecka(f, d);
    ASSERT_EQ(t.PocetTroj(), 2);
    bool chyba = true;
    EXPECT_EQ(t.teren->ZjistiSklon(nullptr, false, chyba, 1, 1), 0.0);
    EXPECT_FALSE(chyba);
    EXPECT_NEAR(t.teren->ZjistiSklon(nullptr, false, chyba, 9.5, 2), 0.5, 1e-12);
    EXPECT_EQ(t.teren->ZjistiSklon(nullptr, false, chyba, 50, 50), 0.0);
    EXPECT_TRUE(chyba);
}

TEST(TerenDotazy, NearestPoint) {
    tTestTeren t;
    tBodTerenu *bod = reinterpret_cast<tBodTerenu *>(1);
    double d = 0;
    EXPECT_EQ(t.teren->NajdiBod(bod, d, 0, 0), 0);
    EXPECT_EQ(bod, nullptr);
    EXPECT_EQ(d, 1e20);
    auto *a = t.Bod(1, 0);
    t.Bod(-1, 0, 0, true);  // as near, later: the first one wins
    t.Bod(3, 3);
    EXPECT_EQ(t.teren->NajdiBod(bod, d, 0, 0), a->IdPrvku());
    EXPECT_EQ(bod, a);
    EXPECT_EQ(d, 1.0);
}

TEST(TerenDotazy, MayAnEdgeJoinTwoPoints) {
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(2, 0), *c = t.Bod(1, -1), *d = t.Bod(1, 1), *e = t.Bod(1, 0);
    auto *pom = t.Bod(5, 5, 0, true);
    t.Usecka(a, b);
    EXPECT_FALSE(t.teren->MuzeUsecku(nullptr, b));
    EXPECT_FALSE(t.teren->MuzeUsecku(a, a));
    EXPECT_FALSE(t.teren->MuzeUsecku(a, pom));
    EXPECT_FALSE(t.teren->MuzeUsecku(b, a));  // exists already, other direction
    EXPECT_FALSE(t.teren->MuzeUsecku(c, d));  // crosses a-b strictly inside
    // Through the end of an existing edge is allowed; e lies on a-b.
    EXPECT_TRUE(t.teren->MuzeUsecku(d, e));
    EXPECT_TRUE(t.teren->MuzeUsecku(d, b));
}

TEST(TerenDotazy, HeightRange) {
    tTestTeren t;
    t.teren->ChceMinZ = -1;
    t.teren->ChceMaxZ = 1;
    double lo = 0, hi = 0;
    t.teren->ZjistiMezePodleBodu(lo, hi);
    EXPECT_EQ(lo, -1.0);
    EXPECT_EQ(hi, 1.0);
    EXPECT_FALSE(t.teren->ZjistiMeze());
    t.Bod(0, 0, 0.5);
    t.Bod(1, 0, 4, true);  // auxiliary points count
    EXPECT_TRUE(t.teren->ZjistiMeze());
    EXPECT_EQ(t.teren->MinZ, -1.0);
    EXPECT_EQ(t.teren->MaxZ, 4.0);
}

// The project's lowest terrain: the smallest lower limit of its terrains (the wanted lower
// end widened to the lowest point), worked out again when asked, never above the zero level.
TEST(TerenDotazy, ProjectsLowestTerrain) {
    struct tTerenPripadu {
        double chceMin;
        std::vector<double> vysky;  // of its points
    };
    struct {
        const char *co;
        std::vector<tTerenPripadu> tereny;
        double ocekavano;
    } pripady[] = {
        {"no terrain", {}, 0},
        {"terrains between 1 and 5 m", {{1, {1, 3}}, {2, {2, 5}}}, 0},
        {"a point below the wanted end", {{-1, {1, -2.5}}}, -2.5},
        {"the wanted end below the points", {{-4, {0.5, 2}}}, -4},
        {"the lowest of two", {{0, {-1, 4}}, {0, {-3.25, 0.5}}}, -3.25},
        {"an empty terrain keeps its wanted end", {{-1, {}}}, -1},
    };
    for (const auto &c : pripady) {
        tTestTeren t;
        std::vector<std::unique_ptr<tTeren>> tereny;
        for (const auto &tp : c.tereny) {
            tereny.push_back(std::make_unique<tTeren>(&t.projekt));
            tTeren &teren = *tereny.back();
            teren.ChceMinZ = tp.chceMin;
            int x = 0;
            for (const double z : tp.vysky) {
                auto *b = new tBodTerenu(&t.projekt);
                b->X = x++;
                b->Z = z;
                b->SetIdPrvku(teren.Prvky.DejVolneIdPrvku());
                teren.Prvky.Add(b);
            }
            // The limits as an earlier computation left them, before the points came.
            teren.MinZ = 0;
            t.projekt.Teren.Add(&teren, false);
        }
        EXPECT_DOUBLE_EQ(VyskaTerenu::NejhlubsiTeren(t.projekt), c.ocekavano) << c.co;
        t.projekt.Teren.Clear();
    }
}

TEST(TerenDotazy, SortedListOfOneTriangleHasItsDictionary) {
    tTestTeren t;
    auto *a = t.Bod(0, 0), *b = t.Bod(1, 0), *c = t.Bod(0, 1);
    t.Usecka(a, b);
    t.Usecka(b, c);
    t.Usecka(c, a);
    t.teren->SeradTrojuhelniky();
    ASSERT_EQ(t.teren->TrojuhelnikySerazene.Count(), 1);
    auto *tr = t.Vsechny<tTrojuhelnikTerenu>()[0];
    EXPECT_EQ(t.teren->TrojuhelnikySerazene.NajdiID(tr->IdPrvku()), tr);
    EXPECT_EQ(t.teren->CelkovaObalkaTrojuhelniku, (tObalka{0, 0, 1, 1}));
    // A freed triangle leaves the dictionary at once.
    const int32_t id = tr->IdPrvku();
    t.Smaz(tr);
    EXPECT_EQ(t.teren->TrojuhelnikySerazene.NajdiID(id), nullptr);
}

// On a random network the sorted list, the remembered id and the plain walk find the same
// triangle and the same height.
TEST(TerenDotazy, ThreeWaysAgreeOnARandomNetwork) {
    tTestTeren t;
    const auto body = NahodneBody(250, 100, 7);
    std::vector<tBodTerenu *> b;
    for (const auto &p : body) b.push_back(t.Bod(p[0], p[1], p[2]));
    t.Usecka(b[0], b[1]);
    tNastaveniPropojeni n;
    n.MinUhel = 0.1;
    t.teren->PropojBody(n, nullptr);
    ASSERT_GT(t.PocetTroj(), 400);
    t.teren->SeradTrojuhelniky();
    std::mt19937 g(11);
    std::uniform_real_distribution<double> r(-5, 105);
    int32_t pametSeznam = -1, pametBez = -1;
    int nalezeno = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = r(g), y = r(g);
        bool c1 = false, c2 = false, c3 = false, c4 = false;
        auto *t1 = t.teren->VeKteremTrojuhelnikuLezi(false, x, y);
        auto *t2 = t.teren->VeKteremTrojuhelnikuLezi(true, x, y);
        auto *t3 = t.teren->ZjistiTrojuhelnik(&pametSeznam, true, c3, x, y);
        auto *t4 = t.teren->ZjistiTrojuhelnik(&pametBez, false, c4, x, y);
        ASSERT_EQ(t1, t2) << x << " " << y;
        ASSERT_EQ(t1, t3);
        ASSERT_EQ(t1, t4);
        const double z1 = t.teren->ZjistiVysku(nullptr, false, c1, x, y);
        const double z2 = t.teren->ZjistiVysku(&pametSeznam, true, c2, x, y);
        ASSERT_EQ(z1, z2);
        ASSERT_EQ(c1, c2);
        if (t1) {
            ++nalezeno;
            // The height lies within the triangle's corner heights.
            const double lo = std::min({t1->Bodyp[0]->Z.Hodnota(), t1->Bodyp[1]->Z.Hodnota(), t1->Bodyp[2]->Z.Hodnota()});
            const double hi = std::max({t1->Bodyp[0]->Z.Hodnota(), t1->Bodyp[1]->Z.Hodnota(), t1->Bodyp[2]->Z.Hodnota()});
            ASSERT_GE(z1, lo - 1e-9);
            ASSERT_LE(z1, hi + 1e-9);
        }
    }
    EXPECT_GT(nalezeno, 7000);
}

} // namespace

namespace {

// The triangle helpers the drawing and draping use: normal, plan angles, rectangle overlap,
// the edge cache filled by the neighbour count.
TEST(TerenDotazy, TriangleHelpers) {
    tTestTeren t;
    auto *a = t.Bod(0, 0, 0), *b = t.Bod(2, 0, 0), *c = t.Bod(0, 2, 2);
    auto *ab = t.Usecka(a, b);
    t.Usecka(b, c)->Vyhladit = true;
    t.Usecka(c, a);
    auto *tr = t.Troj(a, b, c);
    ASSERT_TRUE(tr);
    // The plane z = y: in OpenGL axes (x, height, -y) the normal leans toward +z.
    const auto n = tr->GetNormala();
    EXPECT_NEAR(n[0], 0, 1e-6);
    EXPECT_NEAR(n[1], std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(n[2], std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(tr->DejRovinnyUhelUBodu(a->IdPrvku()), M_PI / 2, 1e-12);
    EXPECT_NEAR(tr->DejRovinnyUhelUBodu(b->IdPrvku()), M_PI / 4, 1e-12);
    EXPECT_EQ(tr->DejRovinnyUhelUBodu(999), 0.0);
    tr->PripravRovniciRoviny();
    EXPECT_TRUE(tr->ZasahujeDoObdelnika(0.5, 0.5, 3, 3));
    EXPECT_FALSE(tr->ZasahujeDoObdelnika(1.5, 1.5, 3, 3));
    t.teren->SpocitejSousedy(true);
    EXPECT_EQ(tr->fUseckyTrojuhelnika.GetCount(), 3);
    EXPECT_EQ(tr->fUseckyTrojuhelnika.DejUseckuProBody(b->IdPrvku(), a->IdPrvku()), ab);
    EXPECT_TRUE(tr->fUseckyTrojuhelnika.Vyhladit());
    // One triangle on a -> b, which runs with its vertex order: no bit 4; b -> a would.
    EXPECT_EQ(ab->Sousedi, 1);
    EXPECT_EQ(ab->SousedniTrojuhelniky[0], tr);
    EXPECT_EQ(ab->DejDruhySousedniTrojuhelnik(tr), nullptr);
    std::swap(ab->b1, ab->b2);
    t.teren->SpocitejSousedy(true);
    EXPECT_EQ(ab->Sousedi, 1 | 4);
}

} // namespace
