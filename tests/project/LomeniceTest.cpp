/*
 * Checks polyline geometry at two levels: free functions that walk, offset and extend a vertex
 * list, and a polyline element that stores several lines and edits, measures and streams them. The
 * walker hands out segments through a plain callback with a data pointer, so the tests collect
 * them in a list or feed them to an accumulator. The fixture tests work on an element owned by a
 * project, and loose elements without a project serve where a fresh outline is needed. The damage
 * tests write a valid record, alter or cut its bytes and expect an exception with no lines left.
 */
#include <gtest/gtest.h>

#include "TestovaciPrvky.h"
#include "common/Fixtures.h"
#include "common/ZaznamDialogu.h"
#include "canvas/PlatnoDat.h"
#include "project/LomenaCara.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

struct tUseky {
    struct tUsek {
        int32_t poradi;
        tBod a, b;
    };
    std::vector<tUsek> useky;
    // The walker passes the data pointer through untyped: it must be the tUseky given as its data
    // argument, or the cast is invalid.
    static void Pridej(tPlatno *, void *data, int32_t poradi, double x1, double y1, double x2, double y2) {
        static_cast<tUseky *>(data)->useky.push_back({poradi, {x1, y1}, {x2, y2}});
    }
};

// Numbers the segments from 10, so a segment's number tells the vertex it starts from. Mind the
// shift: px comes before py here, while the walker takes py first.
tUseky Projdi(const std::vector<tVrchol> &v, int32_t tCary, double odsazeni = 0, double uhel = 0, double px = 0,
              double py = 0) {
    tUseky u;
    WalkPolyline(nullptr, &u, 10, 0, &tUseky::Pridej, false, false, odsazeni, tCary, v.data(), int32_t(v.size()),
                 uhel, py, px);
    return u;
}

} // namespace

TEST(PolylineWalker, SegmentsAndTheirNumbers) {
    const std::vector<tVrchol> tri = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    auto u = Projdi(tri, 0);
    ASSERT_EQ(u.useky.size(), 2u);
    EXPECT_EQ(u.useky[0].poradi, 10);
    EXPECT_EQ(u.useky[1].poradi, 11);
    EXPECT_EQ(u.useky[1].b, (tBod{2, 0}));

    const auto sq = Ctverec(1, true);
    u = Projdi(sq, tcUzavrena);
    ASSERT_EQ(u.useky.size(), 4u);
    EXPECT_EQ(u.useky[0].poradi, 13);  // from the last vertex to vertex 0
    EXPECT_EQ(u.useky[0].a, (tBod{1, 0}));
    EXPECT_EQ(u.useky[0].b, (tBod{0, 0}));
    EXPECT_EQ(u.useky[1].poradi, 10);

    // Two vertices with the closed flag are walked as an open line.
    u = Projdi({{0, 0, 0}, {1, 0, 0}}, tcUzavrena);
    EXPECT_EQ(u.useky.size(), 1u);

    // Rotation and shift apply to every point.
    u = Projdi({{1, 0, 0}, {2, 0, 0}}, 0, 0, M_PI / 2, 10, 20);
    // Rotation comes before the shift: (1, 0) turns to (0, 1) and then moves by (10, 20) to (10,
    // 21).
    EXPECT_NEAR(u.useky[0].a.xx, 10, 1e-12);
    EXPECT_NEAR(u.useky[0].a.yy, 21, 1e-12);
}

TEST(PolylineWalker, CurvesThroughControlPoints) {
    // A closed line of control points only: one smooth curve through the midpoints.
    const std::vector<tVrchol> v = {{0, 0, 1}, {0, 2, 1}, {2, 2, 1}, {2, 0, 1}};
    auto u = Projdi(v, tcUzavrena);
    ASSERT_GT(u.useky.size(), 8u);
    EXPECT_EQ(u.useky.front().a, (tBod{1, 0}));  // midpoint of the last and the first
    EXPECT_EQ(u.useky.back().b, (tBod{1, 0}));
    bool prosloStredem = false;
    for (size_t i = 1; i < u.useky.size(); ++i) {
        // Exact equality: a piece starts from the very point where the previous one ended, so the
        // chain has no gaps.
        EXPECT_EQ(u.useky[i].a, u.useky[i - 1].b);
        if (u.useky[i].a == tBod{0, 1}) prosloStredem = true;
        // The curve stays inside the hull of the control points.
        EXPECT_GE(u.useky[i].a.xx, 0);
        EXPECT_LE(u.useky[i].a.xx, 2);
    }
    EXPECT_TRUE(prosloStredem);

    // One control point between two plain vertices: one curve from the first to the second.
    u = Projdi({{0, 0, 0}, {1, 1, 1}, {2, 0, 0}}, 0);
    EXPECT_EQ(u.useky.front().a, (tBod{0, 0}));
    EXPECT_EQ(u.useky.back().b, (tBod{2, 0}));
    // The pieces of a curve share the number of the vertex it starts from; they are not numbered
    // one by one.
    for (const auto &s : u.useky) EXPECT_EQ(s.poradi, 10);
}

TEST(PolylineWalker, OffsetLinesAndEnds) {
    // A right-angled corner offset by 1 moves the corner vertex sqrt(2) along the bisector.
    const tVrchol roh[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    auto r = Prom::VytvorRovnobeznouCaru(roh, 3, 0, false, 1);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[0].xx, 0, 1e-9);
    EXPECT_NEAR(r[0].yy, 1, 1e-9);  // left of the direction of travel
    EXPECT_NEAR(r[1].xx, 1, 1e-6);
    EXPECT_NEAR(r[1].yy, 1, 1e-6);
    // Turning back on itself leaves the vertex in place.
    const tVrchol zpet[] = {{0, 0, 0}, {2, 0, 0}, {0, 0.001, 0}};
    r = Prom::VytvorRovnobeznouCaru(zpet, 3, 0, false, 1);
    // A bisector offset would throw the corner between nearly opposite directions far away, so (2,
    // 0) is kept.
    EXPECT_NEAR(r[1].xx, 2, 1e-9);
    EXPECT_NEAR(r[1].yy, 0, 1e-9);
    // With the flag set and no offset, the result begins at the former last vertex (2, 2).
    r = Prom::VytvorRovnobeznouCaru(roh, 3, 0, true, 0);
    EXPECT_EQ(r[0].yy, 2);

    tVrchol v[] = {{0, 0, 1}, {2, 0, 0}, {2, 2, 0}};
    // Moves both end vertices outward by 1 along their own end segments, in place: (0, 0) to (-1,
    // 0) and (2, 2) to (2, 3). The control-point mark is kept.
    Prom::ProdluzKonceCary(v, 3, true, true, 1);
    EXPECT_EQ(v[0].xx, -1);
    EXPECT_EQ(v[0].zp, 1);
    EXPECT_EQ(v[2].yy, 3);
}

TEST(PolylineWalker, AccumulatorsAndHeightOrder) {
    // The area is summed segment by segment through the walker, so the closed flag is needed for
    // the last side. Clockwise outlines come out positive and counter-clockwise ones negative.
    auto plocha = [](const std::vector<tVrchol> &v) {
        tVypocetPlochy a;
        WalkPolyline(nullptr, &a, 0, 0, &tVypocetPlochy::Usek, false, false, 0, tcUzavrena, v.data(),
                     int32_t(v.size()), 0, 0, 0);
        return a.DEJPLOCHU();
    };
    EXPECT_DOUBLE_EQ(plocha(Ctverec(1, true)), 1);
    EXPECT_DOUBLE_EQ(plocha(Ctverec(1, false)), -1);

    tHledaniMinVzdalenosti h;
    h.INIT(nullptr, 1, 1);
    // Set before the segments are offered, since the result reports this line number with the
    // nearest segment. From (1, 1) the first segment is 1 away and the second 2, so the first one
    // stays.
    h.AktCara = 2;
    h.HANDLELINE(0, 0, 4, 0, 7);
    h.HANDLELINE(0, 3, 4, 3, 8);
    EXPECT_EQ(h.Bod, 7);
    EXPECT_EQ(h.Cara, 2);
    EXPECT_FLOAT_EQ(float(h.Delka), 1);

    tBodTrojuhelnikaD body[3] = {{0, 0, 5}, {0, 0, 1}, {0, 0, 3}};
    int32_t ix[3];
    // Fills ix with positions in order of rising z: heights 5, 1, 3 give 1, 2, 0.
    tBodTrojuhelnikaD_RazeniPodleZ::Serad(body, ix);
    EXPECT_EQ(ix[0], 1);
    EXPECT_EQ(ix[1], 2);
    EXPECT_EQ(ix[2], 0);
}

// ---------------------------------------------------------------------------------------

namespace {
// The element list owns l, which is why the destructor frees through prvky and not with delete.
// The member order counts: prvky and l both take the address of projekt.
struct tLomeniceVProjektu : ::testing::Test {
    tLomeniceVProjektu() { prvky.Add(l); }
    ~tLomeniceVProjektu() override { prvky.FreeObjectsAndClear(); }
    tProjekt projekt;
    tPrvky prvky{&projekt};
    tTestLomenice *l = new tTestLomenice(&projekt);
};
} // namespace

TEST_F(tLomeniceVProjektu, CounterClockwiseOutlineTurnsClockwiseOnLoading) {
    const auto ccw = Ctverec(2, false);
    l->VytvorCaru(4, ccw.data(), 0xF00B);
    projekt.BodPrvek = l;
    projekt.BodCara = 0;
    projekt.BodBod = 1;
    TMemoryStream s;
    l->Put(s);
    s.SetPosition(0);
    l->Get(s);
    // Reading keeps the stored direction, so the area is still negative; the turn happens in
    // Inicializace.
    EXPECT_LT(l->SpocitejPlochu(), 0);
    l->Inicializace(&projekt);
    EXPECT_DOUBLE_EQ(l->SpocitejPlochu(), 4);
    EXPECT_EQ(l->DejBodCary(0, 0).v, ccw[3]);
    // Reversal sends vertex i to n - 1 - i, so the selected vertex 1 of 4 becomes 2 and the
    // selection stays on the same corner.
    EXPECT_EQ(projekt.BodBod, 2);

    // Without both direction flags the line keeps its order.
    tTestLomenice jina(nullptr);
    // 0xC009 keeps the closing bit but drops 0x3000 and 0x0002 from the 0xF00B above.
    jina.VytvorCaru(4, ccw.data(), 0xC009);
    jina.Inicializace(nullptr);
    EXPECT_DOUBLE_EQ(jina.SpocitejPlochu(), -4);
}

TEST_F(tLomeniceVProjektu, RemovingVertices) {
    tZaznamDialogu dialogy;
    const tVrchol tri[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    l->VytvorCaru(3, tri, 0xF003);
    l->VytvorCaru(2, tri, 0xF003);
    int16_t c = 9;
    int32_t b = 9;
    l->OdstranBod(0, 0, c, b);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(l->DejPocetBodu(0), 2);
    l->OdstranBod(1, 1, c, b);  // two vertices: beep, nothing changes, line -1
    EXPECT_EQ(c, -1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(l->DejPocetBodu(1), 2);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("Pipni"));
    l->OdstranBod(0, 2, c, b);
    EXPECT_EQ(c, -1);
}

TEST_F(tLomeniceVProjektu, AddingVerticesWhereTheUserClicks) {
    l->X = 10;
    const tVrchol cesta[] = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    l->VytvorCaru(3, cesta, 0xF003);
    int16_t c;
    int32_t b;
    // Beyond the open end: appended.
    l->PridejBod(15.5, 0.2, c, b);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(b, 3);
    // Clicks are absolute while vertices are stored relative to the element: 15.5 - 10 = 5.5.
    EXPECT_EQ(l->DejBodCary(0, 3).v.xx, 5.5);
    // Before the start: prepended.
    l->PridejBod(9, 0, c, b);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(l->DejPocetBodu(0), 5);
    // Beside a middle segment: inserted there.
    l->PridejBod(11, 0.3, c, b);
    // The line now runs through -1, 0, 2, 4 and 5.5; the click at 1 falls between indices 1 and 2
    // and takes index 2.
    EXPECT_EQ(b, 2);
    EXPECT_EQ(l->DejBodCary(0, 2).v.xx, 1);

    // Beyond the corner at vertex 1 a click is equally near both segments: the side of the
    // bisector at the corner decides.
    const tVrchol v[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    struct {
        double x, y;
        int32_t bod;
    } kliky[] = {{2.5, 0.5, 2}, {2.5, -1, 1}, {3, -0.5, 2}};
    // The corner is (2, 0) and its bisector points outward along (1, -1). The click (2.5, -1) lies
    // on the side of the bottom edge and goes in at 1; (3, -0.5) lies on the side of the right
    // edge and goes in at 2. The click (2.5, 0.5) is simply nearest to the right edge.
    for (const auto &k : kliky) {
        tTestLomenice roh(nullptr);
        roh.VytvorCaru(4, v, 0xF00B);
        roh.PridejBod(k.x, k.y, c, b);
        EXPECT_EQ(c, 0);
        EXPECT_EQ(b, k.bod) << k.x << " " << k.y;
        EXPECT_EQ(roh.DejBodCary(0, b).v, (tVrchol{k.x, k.y, 0}));
    }

    tTestLomenice prazdna(nullptr);
    prazdna.PridejBod(1, 1, c, b);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(b, -1);
}

TEST_F(tLomeniceVProjektu, ResizeLengthAndArea) {
    const tVrchol cara[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    l->VytvorCaru(3, cara, 0xF003);
    EXPECT_FLOAT_EQ(float(l->SpocitejDelku(false)), 2);
    tTestLomenice uzavrena(nullptr);
    uzavrena.VytvorCaru(3, cara, 0xF00B);
    // The way back from 2 to 0 counts as the third side, so 2 + 2 = 4.
    EXPECT_FLOAT_EQ(float(uzavrena.SpocitejDelku(false)), 4);
    // Two open lines far apart: the jump between them is no part of the length.
    const tVrchol druha[] = {{0, 100, 0}, {3, 100, 0}};
    l->VytvorCaru(2, druha, 0x0003);
    EXPECT_FLOAT_EQ(float(l->SpocitejDelku(false)), 5);

    l->ZmenVelikost(2, false);
    EXPECT_EQ(l->DejBodCary(0, 2).v.xx, 4);
    EXPECT_EQ(l->DejBodCary(1, 1).v.xx, 3);  // no 0x4000
    const auto sq = Ctverec(3, true);
    tTestLomenice plocha(nullptr);
    plocha.VytvorCaru(4, sq.data(), 0xF00B);
    plocha.Uhel = 0.7;
    EXPECT_NEAR(plocha.SpocitejPlochu(), 9, 1e-12);
}

TEST_F(tLomeniceVProjektu, RecentringPickingAndBoxes) {
    const tVrchol v[] = {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}};
    l->VytvorCaru(3, v, 0xF003);
    l->X = 10;
    l->Uhel = M_PI / 2;
    const tBod pred = l->DejAbsBodCary(0, 2);
    l->OptimalizujStred();
    // The vertices average (7/3, 5/3). Turned by 90 degrees that is (-5/3, 7/3), and X moves by
    // its x part so that the outline stays where it was.
    EXPECT_NEAR(l->X, 10 - 5.0 / 3, 1e-12);
    const tBod po = l->DejAbsBodCary(0, 2);
    EXPECT_NEAR(po.xx, pred.xx, 1e-12);
    EXPECT_NEAR(po.yy, pred.yy, 1e-12);

    int16_t c;
    int32_t b;
    const tBod stred = l->DejAbsSouradnice(l->DejBodCary(0, 0).v.xx + 1, l->DejBodCary(0, 0).v.yy + 0.5);
    // The result is a squared distance: the point lies 0.5 off the first segment, hence 0.25.
    EXPECT_NEAR(l->HowFarCary(stred.xx, stred.yy, c, b, 0, true), 0.25, 1e-6);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(l->HowFar(stred.xx, stred.yy), 0.25, 1e-6);

    l->PripravObalku();
    // Vertex 2 is the leftmost corner once the element is turned, at x = 7.
    EXPECT_NEAR(l->Obalka.x1, po.xx, 1e-12);
    l->PripravBBoxZCar2D(true);
    EXPECT_EQ(l->BBox2DState, bbsReady);
    EXPECT_NEAR(l->BBox2D.x1, float(po.xx), 1e-5);
    tTestLomenice bez(nullptr);
    bez.PripravBBoxZCar2D(true);
    EXPECT_EQ(bez.BBox2DState, bbsUnableToCompute);
}

TEST(Lomenice, DamagedRecordsAreRefused) {
    tTestLomenice l(nullptr);
    const auto sq = Ctverec(1, true);
    l.VytvorCaru(4, sq.data(), 0xF00B);
    TMemoryStream s;
    l.Put(s);
    QByteArray b = s.Data();
    // Offset of the 16-bit line count, 63 bytes into the record. The patches set the count to 102
    // and the four bytes after it to 2147483647 and to -1.
    const int poCare = 6 + 24 + 13 + 16 + 4;
    struct {
        int kde;
        QByteArray bajty;
    } poskozeni[] = {{poCare, Hex("66 00")}, {poCare + 2, Hex("FF FF FF 7F")}, {poCare + 2, Hex("FF FF FF FF")}};
    for (const auto &p : poskozeni) {
        QByteArray x = b;
        x.replace(p.kde, p.bajty.size(), p.bajty);
        TMemoryStream r(x);
        tTestLomenice y(nullptr);
        EXPECT_THROW(y.Get(r), ExStream) << p.kde;
        EXPECT_EQ(y.DejPocetCar(), 0);
    }
    QByteArray nula = b.left(poCare) + Hex("00 00");
    TMemoryStream r(nula);
    tTestLomenice y(nullptr);
    y.Get(r);
    EXPECT_EQ(y.DejPocetCar(), 0);
}

TEST_F(tLomeniceVProjektu, DraggedVertexCloseToItsNeighbourIsMerged) {
    tPlatno kde;
    kde.fKX = 100;  // 100 device pixels a metre
    kde.fKY = -100;
    struct {
        // At 100 pixels a metre these are 7 and 8 pixels, and the merging limit lies between them.
        double vzdalenost;
        bool odstranen;
    } pripady[] = {{0.07, true}, {0.08, false}};
    for (const auto &p : pripady) {
        tTestLomenice l(nullptr);
        const tVrchol v[] = {{0, 0, 0}, {1, 0, 0}, {1 + p.vzdalenost, 0, 0}, {3, 1, 0}};
        l.VytvorCaru(4, v, 0xF003);
        EXPECT_EQ(l.ZmenilBod(&kde, 0, 2), p.odstranen) << p.vzdalenost;
        EXPECT_EQ(l.DejPocetBodu(0), p.odstranen ? 3 : 4);
        // Re-centred on the vertices: their mean is now the insertion point.
        double sx = 0;
        for (int32_t i = 0; i < l.DejPocetBodu(0); ++i) sx += l.DejBodCary(0, i).v.xx;
        EXPECT_NEAR(sx, 0, 1e-12);
    }
    tTestLomenice bez(nullptr);
    const tVrchol v[] = {{0, 0, 0}, {0.001, 0, 0}, {3, 1, 0}};
    bez.VytvorCaru(3, v, 0x1003);  // without 0x8000 nothing happens
    EXPECT_FALSE(bez.ZmenilBod(&kde, 0, 1));
    EXPECT_EQ(bez.DejPocetBodu(0), 3);
}

TEST(Lomenice, DamagedSecondLineLeavesNoLines) {
    // The first line is read in place before the second one turns out to be damaged.
    tTestLomenice l(nullptr);
    const auto sq = Ctverec(1, true);
    l.VytvorCaru(4, sq.data(), 0xF00B);
    l.VytvorCaru(3, sq.data(), 0xF003);
    TMemoryStream s;
    l.Put(s);
    const QByteArray b = s.Data();
    // The first cut loses the final byte. The second removes the whole last line, three vertices
    // of 17 bytes and 20 bytes besides, so the record ends exactly where the count still promises
    // another line.
    for (const QByteArray &x : {b.left(b.size() - 1), b.left(b.size() - 3 * 17 - 20)}) {
        TMemoryStream r(x);
        tTestLomenice y(nullptr);
        y.VytvorCaru(2, sq.data(), 0xF003);
        EXPECT_THROW(y.Get(r), ExStream) << x.size();
        EXPECT_EQ(y.DejPocetCar(), 0) << x.size();
    }
    TMemoryStream r(b);
    tTestLomenice y(nullptr);
    y.Get(r);
    ASSERT_EQ(y.DejPocetCar(), 2);
    EXPECT_EQ(y.Cara(0).Vrcholy, l.Cara(0).Vrcholy);
    EXPECT_EQ(y.Cara(1).Vrcholy, l.Cara(1).Vrcholy);
    EXPECT_EQ(y.Cara(1).tCary, 0xF003);
}

TEST(Lomenice, LinesKeptInsideMoveOutAndBack) {
    // A polyline keeps its only line inside itself; growing, shrinking, erasing and inserting
    // must keep the lines in order whichever storage holds them.
    auto cara = [](int32_t priznak, double x) {
        // The flag word serves as a label here, so the order of the lines can be compared as a
        // list of numbers.
        tLomenaCara c;
        c.tCary = priznak;
        c.Vrcholy = {{x, 0, 0}, {x, 1, 1}};
        return c;
    };
    auto priznaky = [](const tCaryLomenice &c) {
        std::vector<int32_t> v;
        for (const auto &l : c) v.push_back(l.tCary);
        return v;
    };
    tCaryLomenice c;
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(c.begin(), c.end());
    c.push_back(cara(1, 1));
    // Points into the container itself while it holds one line. Adding a second line moves them to
    // other storage, so a pointer like this one goes stale.
    const tLomenaCara *uvnitr = c.data();
    EXPECT_EQ(priznaky(c), std::vector<int32_t>({1}));
    c.push_back(cara(2, 2));
    EXPECT_NE(c.data(), uvnitr);
    EXPECT_EQ(priznaky(c), std::vector<int32_t>({1, 2}));
    EXPECT_EQ(c[1].Vrcholy[0].xx, 2);
    c.insert(c.begin(), cara(0, 0));
    EXPECT_EQ(priznaky(c), std::vector<int32_t>({0, 1, 2}));
    EXPECT_EQ(c.erase(c.begin() + 1)->tCary, 2);
    EXPECT_EQ(priznaky(c), std::vector<int32_t>({0, 2}));
    c.erase(c.begin());
    EXPECT_EQ(priznaky(c), std::vector<int32_t>({2}));
    EXPECT_EQ(c.front().Vrcholy[1].zp, 1);

    tCaryLomenice kopie = c;
    tCaryLomenice presun = std::move(c);
    // The move must leave the source empty, since c is filled again further down.
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(priznaky(kopie), std::vector<int32_t>({2}));
    EXPECT_EQ(priznaky(presun), std::vector<int32_t>({2}));
    presun.erase(presun.begin());
    EXPECT_TRUE(presun.empty());
    EXPECT_THROW(presun.at(0), std::out_of_range);

    c.resize(1);
    EXPECT_EQ(c.size(), 1u);
    EXPECT_TRUE(c[0].Vrcholy.empty());
    c.resize(3);
    EXPECT_EQ(c.size(), 3u);
    c.back().tCary = 7;
    c.resize(1);
    EXPECT_EQ(priznaky(c), std::vector<int32_t>({0}));
    c.clear();
    EXPECT_TRUE(c.empty());
}

TEST(Lomenice, FlipsMirrorOnlyTheLinesThatScaleWithTheOutline) {
    struct {
        const char *popis;
        bool vodorovne;
        tVrchol ocekavany;
    } pripady[] = {{"about x = 5", true, {-1, 2, 1}}, {"about y = 5", false, {1, -2, 1}}};
    for (const auto &p : pripady) {
        tTestLomenice l(nullptr);
        l.X = 4;
        l.Y = 3;
        const tVrchol obrys[] = {{0, 0, 0}, {1, 2, 1}, {3, 0, 0}};
        l.VytvorCaru(3, obrys, 0xF003);
        l.VytvorCaru(3, obrys, 0x1003);  // an outline line that does not scale: left alone
        if (p.vodorovne)
            l.PreklopPrvekVodorovne(5, 5);
        else
            l.PreklopPrvekSvisle(5, 5);
        // Local coordinates change sign on one axis and the insertion point is mirrored about 5: X
        // goes from 4 to 6, or Y from 3 to 7. The control-point mark stays.
        EXPECT_EQ(l.DejBodCary(0, 1).v, p.ocekavany) << p.popis;
        EXPECT_EQ(l.DejBodCary(1, 1).v, obrys[1]) << p.popis;
        EXPECT_EQ(l.X, p.vodorovne ? 6 : 4) << p.popis;
        EXPECT_EQ(l.Y, p.vodorovne ? 3 : 7) << p.popis;
    }
}
