// Cut and fill of a terrain against the initial terrain: volumes worked out by hand over a
// 10 x 10 m square, the wedges meeting at the zero line, the quadtree, the initial index
// following the project, and two triangulated terrains against an exact integration with
// shapely.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QFile>
#include <cmath>
#include <random>

#include "project/Vykres.h"
#include "terrain3d/TerenVykopy.h"
#include "terrain3d/TerenTestPomocne.h"

namespace {

// Terrains of one project; each a square or a set of points.
struct tDvaTereny {
    // The declaration order matters: registrace is built before the project and destroyed after
    // it. tereny comes last, so the terrains are destroyed while projekt still exists.
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt projekt;
    std::vector<std::unique_ptr<tTeren>> tereny;

    // tereny owns the terrains, and the project's list refers to them by plain pointer. They leave
    // the list before the unique_ptrs delete them, so projekt does not outlive them with dangling
    // pointers in its list.
    ~tDvaTereny() {
        for (auto &t : tereny) projekt.Teren.Remove(t.get());
    }
    // The returned reference stays valid when later calls grow the vector, because the vector
    // holds pointers and the terrain itself does not move. The id is the position counted from 1,
    // while VychoziTerenIndex counts from 0: the first terrain made has id 1 and index 0.
    tTeren &Novy() {
        tereny.push_back(std::make_unique<tTeren>(&projekt));
        tTeren &t = *tereny.back();
        t.SetIdPrvku(int32_t(tereny.size()));
        projekt.Teren.Add(&t, false);
        return t;
    }
    // The free id is taken before the point is added, and an edge refers to its ends by id, so the
    // points must be in the list before an edge between them is made.
    static tBodTerenu *Bod(tTeren &t, double x, double y, double z) {
        auto *b = new tBodTerenu(t.DejProjekt());
        b->X = x;
        b->Y = y;
        b->Z = z;
        b->SetIdPrvku(t.Prvky.DejVolneIdPrvku());
        t.Prvky.Add(b);
        return b;
    }
    // The order is fixed: the edge needs its own id and both end ids before it is added, the
    // change is announced once it is in the list, and only then does it look for the triangles it
    // closes.
    static void Usecka(tTeren &t, tBodTerenu *a, tBodTerenu *b) {
        auto *u = new tUseckaTerenu(t.DejProjekt());
        u->b1 = a->IdPrvku();
        u->b2 = b->IdPrvku();
        u->SetIdPrvku(t.Prvky.DejVolneIdPrvku());
        t.Prvky.Add(u);
        u->Changed(chVlozil, 0, 0);
        u->DoplnTrojuhelniky();
    }
    // The 10 x 10 m square with corner heights (0,0), (10,0), (10,10), (0,10), split along the
    // diagonal through (0,0) or through (10,0).
    tTeren &Ctverec(std::array<double, 4> z, bool diagonalaPresPocatek) {
        // The points go in as (0,0), (10,0), (10,10), (0,10), so in a new terrain they are items 0
        // to 3 of Prvky; VychoziIndexAPriprava relies on item 2 being (10,10). The diagonal is
        // inserted first, and the four sides then close one triangle on either side of it.
        tTeren &t = Novy();
        tBodTerenu *a = Bod(t, 0, 0, z[0]), *b = Bod(t, 10, 0, z[1]), *c = Bod(t, 10, 10, z[2]), *d = Bod(t, 0, 10, z[3]);
        if (diagonalaPresPocatek) Usecka(t, a, c);
        else Usecka(t, b, d);
        Usecka(t, a, b);
        Usecka(t, b, c);
        Usecka(t, c, d);
        Usecka(t, d, a);
        return t;
    }
    int Troj(tTeren &t) {
        int n = 0;
        for (int i = 0; i < t.Prvky.Count(); ++i) n += dynamic_cast<tTrojuhelnikTerenu *>(t.Prvky.GetItem(i)) != nullptr;
        return n;
    }
};

} // namespace

TEST(TerenVykopy, ObjemyPocitaneRucne) {
    // Fill and cut are in m3 over 100 m2. For z = x - 5 the half from x = 5 to 10 rises 2.5 m on
    // average, so 50 x 2.5 = 125, and the other half mirrors it as cut. A corner raised by 2 m
    // lifts a triangle by 2/3 m on average: split through the corner, both triangles take part, 2
    // x 50 x 2/3 = 200/3; split beside it, only one does, 100/3.
    const struct {
        const char *nazev;
        std::array<double, 4> z;
        bool diagonalaPresPocatek;
        double nasyp, odkop;
    } pripady[] = {
        {"raised 1 m", {1, 1, 1, 1}, true, 100, 0},
        {"lowered 0.5 m", {-0.5, -0.5, -0.5, -0.5}, false, 0, 50},
        {"z = x - 5", {-5, 5, 5, -5}, true, 125, 125},
        {"z = x - 5, other diagonal", {-5, 5, 5, -5}, false, 125, 125},
        {"corner raised 2 m, split through it", {0, 0, 2, 0}, true, 200.0 / 3, 0},
        {"corner raised 2 m, split beside it", {0, 0, 2, 0}, false, 100.0 / 3, 0},
        {"unchanged", {0, 0, 0, 0}, true, 0, 0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tDvaTereny T;
        // The initial terrain is flat and split through (0,0) in every case. Where the new terrain
        // uses the other diagonal, the triangles of the two terrains do not coincide and the
        // wedges have to come from their overlaps.
        T.Ctverec({0, 0, 0, 0}, true);
        tTeren &novy = T.Ctverec(p.z, p.diagonalaPresPocatek);
        // With a triangle missing, the volumes would cover only part of the square and the numbers
        // below would not apply.
        ASSERT_EQ(T.Troj(novy), 2);
        T.projekt.Vykres.VychoziTerenIndex = 0;
        tTerenVykopy &m = TerenVykopy::Model(novy);
        m.Priprav(&T.projekt);
        ASSERT_FALSE(m.fChyba);
        EXPECT_NEAR(m.fVysledky_Nasyp, p.nasyp, 1e-9);
        EXPECT_NEAR(m.fVysledky_Odkop, p.odkop, 1e-9);
        // Every wedge has one sign of change and the range holds every change.
        for (const auto &k : m.Kliny) {
            // The flags gather over all vertices of one wedge. A vertex on the zero line may
            // differ from zero by rounding, so a change within 1e-9 counts as neither sign.
            bool kladna = false, zaporna = false;
            for (const auto &v : k->Vysky) {
                const double d = v.second - v.first;
                kladna = kladna || d > 1e-9;
                zaporna = zaporna || d < -1e-9;
                EXPECT_GE(d, m.fZmenaMin - 1e-12);
                EXPECT_LE(d, m.fZmenaMax + 1e-12);
            }
            EXPECT_FALSE(kladna && zaporna);
        }
    }
}

// z = x - 5: the wedges of fill and of cut meet along x = 5, and the range of change is the
// smallest and the largest change, not the initial +-0.01.
TEST(TerenVykopy, KlinySePotkavajiNaNulove) {
    tDvaTereny T;
    T.Ctverec({0, 0, 0, 0}, true);
    tTeren &novy = T.Ctverec({-5, 5, 5, -5}, true);
    T.projekt.Vykres.VychoziTerenIndex = 0;
    tTerenVykopy &m = TerenVykopy::Model(novy);
    m.Priprav(&T.projekt);
    EXPECT_NEAR(m.fZmenaMin, -5, 1e-12);
    EXPECT_NEAR(m.fZmenaMax, 5, 1e-12);
    // The line x = 5 crosses both triangles of the square, so zero vertices must exist. Counting
    // them keeps the position check inside the loop from passing merely because no vertex was at
    // zero.
    int naNule = 0;
    for (const auto &k : m.Kliny)
        for (size_t i = 0; i < k->Body.size(); ++i)
            if (std::fabs(k->Vysky[i].second - k->Vysky[i].first) < 1e-12) {
                EXPECT_NEAR(k->Body[i].xx, 5, 1e-9);
                ++naNule;
            }
    EXPECT_GE(naNule, 4);
    // The third value of DejObjemy is signed, so its sign sorts a wedge into fill or cut. Summing
    // the wedges independently must give the hand-computed 125 and 125; the first two values are
    // not needed here.
    double nasyp = 0, odkop = 0;
    for (const auto &k : m.Kliny) {
        double a, b, z;
        k->DejObjemy(a, b, z);
        (z > 0 ? nasyp : odkop) += std::fabs(z);
    }
    EXPECT_NEAR(nasyp, 125, 1e-9);
    EXPECT_NEAR(odkop, 125, 1e-9);
}

TEST(TerenVykopy, VychoziIndexAPriprava) {
    tDvaTereny T;
    T.Ctverec({0, 0, 0, 0}, true);
    tTeren &novy = T.Ctverec({1, 1, 1, 1}, true);
    tTerenVykopy &m = TerenVykopy::Model(novy);
    // Two terrains give the valid indexes 0 and 1, so -1 and 2 lie just outside either end. Such
    // an index must report an error and also leave no wedges and no volumes behind.
    for (int16_t i : {int16_t(-1), int16_t(2)}) {
        T.projekt.Vykres.VychoziTerenIndex = i;
        m.Priprav(&T.projekt);
        EXPECT_TRUE(m.fChyba) << i;
        EXPECT_TRUE(m.Kliny.empty());
        EXPECT_EQ(m.fVysledky_Nasyp, 0);
        EXPECT_EQ(m.fVysledky_Odkop, 0);
    }
    // The terrain compared with itself: nothing either way.
    T.projekt.Vykres.VychoziTerenIndex = 1;
    m.Priprav(&T.projekt);
    EXPECT_FALSE(m.fChyba);
    EXPECT_EQ(m.fVysledky_Nasyp, 0);
    EXPECT_EQ(m.fVysledky_Odkop, 0);
    // The result holds until the next operation.
    T.projekt.Vykres.VychoziTerenIndex = 0;
    m.Priprav(&T.projekt);
    EXPECT_NEAR(m.fVysledky_Nasyp, 100, 1e-9);
    // The height is written straight into the point, without announcing a change or raising the
    // operation number, so the model cannot notice it and the next Priprav still gives 100.
    dynamic_cast<tBodTerenu *>(novy.Prvky.GetItem(2))->Z = 4;  // (10, 10) raised further
    m.Priprav(&T.projekt);
    EXPECT_NEAR(m.fVysledky_Nasyp, 100, 1e-9);
    // A new operation number makes the stored result stale. The raised corner lies on the diagonal
    // and so belongs to both triangles, which is why the volume doubles; with the other diagonal
    // only one triangle would rise and the total would be 150.
    ++T.projekt.CisloPosledniOperace;
    m.Priprav(&T.projekt);
    EXPECT_NEAR(m.fVysledky_Nasyp, 200, 1e-9);  // both triangles: 50 m2 x (1 + 1 + 4) m / 3
    // The information pane's lines only while the window shows cut and fill.
    novy.Zobrazit2D.ZobrazitVykopy = false;
    EXPECT_TRUE(TerenVykopy::RadkyInformaci(novy, &T.projekt).first.isEmpty());
    novy.Zobrazit2D.ZobrazitVykopy = true;
    // The first line of the pair is the cut and the second the fill. Comparing only the start and
    // the unit leaves the number of decimals open.
    const auto radky = TerenVykopy::RadkyInformaci(novy, &T.projekt);
    EXPECT_TRUE(radky.first.startsWith(QStringLiteral("Odkop: 0"))) << radky.first.toStdString();
    EXPECT_TRUE(radky.first.endsWith(QStringLiteral(" m3")));
    EXPECT_TRUE(radky.second.startsWith(QStringLiteral("Násyp: 200"))) << radky.second.toStdString();
}

TEST(TerenVykopy, RozdeleniKlinu) {
    // The wedge is tested on its own, without a project. NastavBody takes the plan positions and,
    // in the same order, the pairs of heights whose second minus first is the change; each call
    // replaces the previous polygon.
    tTerenVykopyKlin k;
    // Touching zero at one vertex only: not split.
    k.NastavBody({{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 1}, {0, 2}});
    EXPECT_FALSE(k.ProtnutNulovouCarou());
    EXPECT_EQ(k.OddelJednuCast(), nullptr);
    EXPECT_EQ(k.PocetBodu(), 3);
    // Changes within 1e-8 count neither way.
    k.NastavBody({{0, 0}, {1, 0}, {0, 1}}, {{0, -5e-9}, {0, 1}, {0, 2}});
    EXPECT_FALSE(k.ProtnutNulovouCarou());
    // A real crossing: two parts whose volumes add up to the whole.
    k.NastavBody({{0, 0}, {2, 0}, {0, 2}}, {{0, -1}, {0, 1}, {0, 1}});
    double v0, v1, celkem;
    // The total must be taken before the split, because OddelJednuCast shrinks k in place. The
    // area is 2 m2 and the mean change (-1 + 1 + 1) / 3, so the total is 2/3 m3.
    k.DejObjemy(v0, v1, celkem);
    // The zero line passes through (1,0) and (0,1). The part cut off at (0,0) has 0.5 m2 and a
    // mean change of -1/3, giving -1/6 m3, and 5/6 m3 stays on the other side. k keeps the
    // positive part and the returned wedge is the negative one.
    auto druhy = k.OddelJednuCast();
    ASSERT_NE(druhy, nullptr);
    double a, b, kladna, zaporna;
    k.DejObjemy(a, b, kladna);
    druhy->DejObjemy(a, b, zaporna);
    EXPECT_GT(kladna, 0);
    EXPECT_LT(zaporna, 0);
    EXPECT_NEAR(kladna + zaporna, celkem, 1e-12);
    // Repeated vertices within 1e-6 m go; a polygon collapsing to a segment is degenerate.
    tTerenVykopyKlin s;
    // The third vertex repeats the second, and the fourth repeats the first, with which it is
    // adjacent only across the closing edge. Both must go, which leaves two points and no area.
    s.NastavBody({{0, 0}, {1, 0}, {1 + 5e-7, 0}, {0, 5e-7}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    s.VypustShodne();
    EXPECT_EQ(s.PocetBodu(), 2);
    EXPECT_TRUE(s.Degenerovany());
}

TEST(TerenVykopy, QuadTree) {
    tDvaTereny T;
    tTeren &t = T.Novy();
    // A fan of 40 slivers around one point: the leaves at the centre cannot separate them, and
    // the depth bound stops the splitting.
    tBodTerenu *s = tDvaTereny::Bod(t, 50, 50, 0);
    std::vector<tBodTerenu *> kruh;
    for (int i = 0; i < 40; ++i)
        kruh.push_back(tDvaTereny::Bod(t, 50 + 40 * std::cos(i * 2 * M_PI / 40), 50 + 40 * std::sin(i * 2 * M_PI / 40), 0));
    // The spokes go in first and close nothing. Each edge of the rim then closes one triangle with
    // two spokes, and the modulo joins the last point back to the first, so 40 edges give 40
    // triangles.
    for (int i = 0; i < 40; ++i) tDvaTereny::Usecka(t, s, kruh[size_t(i)]);
    for (int i = 0; i < 40; ++i) tDvaTereny::Usecka(t, kruh[size_t(i)], kruh[size_t((i + 1) % 40)]);
    std::vector<tTrojuhelnikTerenu *> troj;
    for (int i = 0; i < t.Prvky.Count(); ++i)
        if (auto *tr = dynamic_cast<tTrojuhelnikTerenu *>(t.Prvky.GetItem(i))) troj.push_back(tr);
    ASSERT_EQ(troj.size(), 40u);
    tTerenQuadTree q;
    q.Init(100, 100, 0, 0);  // corners in any order
    EXPECT_EQ(q.fMinX, 0);
    EXPECT_EQ(q.fMaxY, 100);
    for (auto *tr : troj) q.PridejTrojuhelnik(tr);
    // The root must have been divided, while the depth stays bounded although all the triangles
    // share the centre point and no division can part them there.
    EXPECT_FALSE(q.JeList());
    EXPECT_LE(q.Hloubka(), tTerenQuadTree::kMaxHloubka);
    // Every triangle that overlaps another's envelope comes back, each once, and the list
    // passed in is not cleared.
    for (auto *tr : troj) {
        // The list starts with troj[0] already in it. It must stay in front, and the check for
        // duplicates covers it too, so a query that finds troj[0] must not append it a second
        // time.
        std::vector<tTrojuhelnikTerenu *> v{troj[0]};
        q.DejKolidujiciTrojuhelniky(tr, v);
        EXPECT_EQ(v[0], troj[0]);
        // adjacent_find sees only equal neighbours, so the pointers are sorted first, in a copy
        // that leaves the order of v alone.
        std::vector<tTrojuhelnikTerenu *> serazene = v;
        std::sort(serazene.begin(), serazene.end());
        EXPECT_EQ(std::adjacent_find(serazene.begin(), serazene.end()), serazene.end());
        EXPECT_NE(std::find(v.begin(), v.end(), tr), v.end());
    }
    // A triangle outside the area is not inserted.
    tTeren &jiny = T.Novy();
    tBodTerenu *a = tDvaTereny::Bod(jiny, 200, 200, 0), *b = tDvaTereny::Bod(jiny, 210, 200, 0),
               *c = tDvaTereny::Bod(jiny, 200, 210, 0);
    tDvaTereny::Usecka(jiny, a, b);
    tDvaTereny::Usecka(jiny, b, c);
    tDvaTereny::Usecka(jiny, c, a);
    tTrojuhelnikTerenu *daleko = nullptr;
    for (int i = 0; i < jiny.Prvky.Count(); ++i)
        if (auto *tr = dynamic_cast<tTrojuhelnikTerenu *>(jiny.Prvky.GetItem(i))) daleko = tr;
    ASSERT_NE(daleko, nullptr);
    // The triangle spans 200 to 210 in both directions, wholly outside the 0 to 100 area, so the
    // root must hold nothing after the insertion.
    tTerenQuadTree prazdny;
    prazdny.Init(0, 0, 100, 100);
    prazdny.PridejTrojuhelnik(daleko);
    EXPECT_TRUE(prazdny.Trojuhelniky().empty());
}

// Two terrains of 300 points each, triangulated by the program; shapely integrates the change
// exactly over every pair of overlapping triangles.
TEST(TerenVykopy, JakoShapely) {
    tDvaTereny T;
    QJsonArray dvojice[2];
    for (int k = 0; k < 2; ++k) {
        tTeren &t = T.Novy();
        // Fixed seeds repeat the same points on every run with the same library, and two different
        // seeds keep the triangles of the terrains from coinciding, so the overlaps are general
        // polygons.
        std::mt19937 g(k == 0 ? 101 : 202);
        std::uniform_real_distribution<double> r(0, 100);
        std::vector<tBodTerenu *> body;
        for (int i = 0; i < 300; ++i) {
            const double x = r(g), y = r(g);
            // The two surfaces slope and wave along different axes, so their difference changes
            // sign in many places and both fill and cut appear.
            body.push_back(tDvaTereny::Bod(t, x, y, k == 0 ? 0.02 * x + std::sin(y / 9) : 0.03 * y + std::cos(x / 7)));
        }
        // The triangulation grows from one edge: the first point to its nearest neighbour.
        tBodTerenu *blizky = body[1];
        // The first point itself is left out, as its distance of zero would win and the edge would
        // join a point to itself.
        for (tBodTerenu *b : body)
            if (b != body[0] && std::hypot(b->X - body[0]->X, b->Y - body[0]->Y) <
                                    std::hypot(blizky->X - body[0]->X, blizky->Y - body[0]->Y))
                blizky = b;
        tDvaTereny::Usecka(t, body[0], blizky);
        tNastaveniPropojeni n;
        n.MinUhel = 5;
        t.PropojBody(n, nullptr);
        for (int i = 0; i < t.Prvky.Count(); ++i) {
            auto *tr = dynamic_cast<tTrojuhelnikTerenu *>(t.Prvky.GetItem(i));
            // DohledejBody resolves the corner ids into Bodyp, so it has to succeed before the
            // coordinates are read below.
            if (!tr || !tr->DohledejBody()) continue;
            QJsonArray rohy;
            for (int j = 0; j < 3; ++j)
                rohy.append(QJsonArray{tr->Bodyp[size_t(j)]->X, tr->Bodyp[size_t(j)]->Y, tr->Bodyp[size_t(j)]->Z.Hodnota()});
            dvojice[k].append(rohy);
        }
        // A full triangulation of n points with h of them on the hull has 2n - 2 - h triangles,
        // here 598 - h. More than 500 shows that the growth from a single edge reached nearly the
        // whole area.
        ASSERT_GT(dvojice[k].size(), 500);
    }
    T.projekt.Vykres.VychoziTerenIndex = 0;
    tTerenVykopy &m = TerenVykopy::Model(*T.tereny[1]);
    m.Priprav(&T.projekt);
    ASSERT_FALSE(m.fChyba);

    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("tereny.json"));
    {
        // The block ends the life of the file object, which flushes and closes the file before the
        // Python process opens it.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("a"), dvojice[0]}, {QStringLiteral("b"), dvojice[1]}})
                    .toJson(QJsonDocument::Compact));
    }
    // The script intersects every initial triangle with every new one whose bounding box meets it.
    // The change, new minus initial, is linear on such an overlap, so its integral is exactly the
    // area times the change at the centroid. An overlap crossed by the zero line is cut there
    // first. The half-plane is a rectangle whose size R is over ten times the extent of the
    // overlap, so it covers the whole positive side.
    static const char *skript = R"PY(
import json, sys
from shapely.geometry import Polygon, box
d = json.load(open(sys.argv[1]))
def rovina(t):
    (x1, y1, z1), (x2, y2, z2), (x3, y3, z3) = t
    ux, uy, uz = x2 - x1, y2 - y1, z2 - z1
    vx, vy, vz = x3 - x1, y3 - y1, z3 - z1
    a, b, c = uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx
    return lambda x, y: z1 - (a * (x - x1) + b * (y - y1)) / c
A = [(Polygon([p[:2] for p in t]), rovina(t)) for t in d['a']]
B = [(Polygon([p[:2] for p in t]), rovina(t)) for t in d['b']]
meze = [p.bounds for p, _ in B]
nasyp = odkop = 0.0
for pa, fa in A:
    ax0, ay0, ax1, ay1 = pa.bounds
    for (pb, fb), (bx0, by0, bx1, by1) in zip(B, meze):
        if bx0 > ax1 or ax0 > bx1 or by0 > ay1 or ay0 > by1:
            continue
        spolecna = pa.intersection(pb)
        if spolecna.area <= 0:
            continue
        # The change is linear on the common part: its positive and negative parts are the
        # common part cut by the zero line, integrated exactly through their centroids.
        c0 = spolecna.centroid
        g = lambda x, y: fb(x, y) - fa(x, y)
        gx = g(c0.x + 1, c0.y) - g(c0.x, c0.y)
        gy = g(c0.x, c0.y + 1) - g(c0.x, c0.y)
        hodnoty = [g(x, y) for x, y in spolecna.exterior.coords]
        if min(hodnoty) >= 0 or max(hodnoty) <= 0:
            # One side of the zero line: the whole common part one way.
            v = spolecna.area * g(c0.x, c0.y)
            if v > 0: nasyp += v
            else: odkop -= v
            continue
        x0, y0, x1, y1 = spolecna.bounds
        R = 10 * (x1 - x0 + y1 - y0 + 1)
        n = (gx * gx + gy * gy) ** 0.5
        if n < 1e-15:
            v = spolecna.area * g(c0.x, c0.y)
            if v > 0: nasyp += v
            else: odkop -= v
            continue
        # A point on the zero line and the half-plane of positive change.
        t = -g(c0.x, c0.y) / (n * n)
        px, py = c0.x + t * gx, c0.y + t * gy
        ux, uy = gx / n, gy / n
        kladna = Polygon([(px - uy * R, py + ux * R), (px + uy * R, py - ux * R),
                          (px + uy * R + ux * R, py - ux * R + uy * R), (px - uy * R + ux * R, py + ux * R + uy * R)])
        for cast, znamenko in ((spolecna.intersection(kladna), 1), (spolecna.difference(kladna), -1)):
            if cast.area <= 0:
                continue
            c = cast.centroid
            v = cast.area * g(c.x, c.y)
            if znamenko > 0: nasyp += max(v, 0.0)
            else: odkop += max(-v, 0.0)
print(json.dumps({'nasyp': nasyp, 'odkop': odkop}))
)PY";
    QProcess p;
    // With -c the script itself is not in the argument list, so sys.argv[1] is the path of the
    // JSON file. The arguments go as a list and need no shell quoting.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(skript), soubor});
    // The value -1 switches off the 30 second default limit; the call still returns false when the
    // interpreter cannot be started.
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const double nasyp = o[QStringLiteral("nasyp")].toDouble(), odkop = o[QStringLiteral("odkop")].toDouble();
    // A missing or unreadable result parses as 0 and stops here. The bounds also keep the relative
    // tolerance below from shrinking to nothing.
    ASSERT_GT(nasyp, 1);
    ASSERT_GT(odkop, 1);
    EXPECT_NEAR(m.fVysledky_Nasyp, nasyp, 1e-6 * nasyp);
    EXPECT_NEAR(m.fVysledky_Odkop, odkop, 1e-6 * odkop);
}
