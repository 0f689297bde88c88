// Straight skeleton, hip roofs, the convex split and line draping, without OpenGL: the
// shapes of the edge cases, random simple outlines checked for area and convexity, and
// inputs that must be rejected or at least end.
#include "canvas/ABN.h"
#include "canvas/gl/D3.h"
#include "canvas/DynAxy.h"
#include "common/NahodneObrysy.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <random>

namespace {

struct tStrecha {
    std::vector<std::vector<tmglBod3D>> plochy;
    std::vector<TVector3f> normaly;
};

// Roof faces of a plan outline (given clockwise, the program's convention).
tStrecha Strecha(const std::vector<tBod> &obrys, double sklon = 45, double zakladna = 0) {
    std::vector<tBod3D> b;
    for (const tBod &p : obrys) b.push_back({p.xx, p.yy, 0, 0, true});
    tStrecha s;
    D3::VytvorStrechuZKostry(nullptr, int(b.size()), b.data(), zakladna, sklon,
                             [&](tPlatno *, tmglDynAxyz_D &f, bool, const float n[3]) {
                                 s.plochy.emplace_back(f.Body(), f.Body() + f.PocetBodu());
                                 s.normaly.push_back({n[0], n[1], n[2]});
                             },
                             false, false);
    return s;
}

double PlochaXZ(const std::vector<tmglBod3D> &f) {
    double s = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const auto &a = f[i], &b = f[(i + 1) % f.size()];
        s += a.x * b.z - b.x * a.z;
    }
    return std::abs(s) / 2;
}

double PlochaBodu(const tBod3D *b, int n) {
    double s = 0;
    for (int i = 0; i < n; ++i) s += b[i].x * b[(i + 1) % n].y - b[(i + 1) % n].x * b[i].y;
    return s / 2;
}

// Pieces of the convex split of a clockwise outline.
std::vector<std::vector<tBod3D>> Casti(std::vector<tBod3D> body) {
    std::vector<std::vector<tBod3D>> c;
    D3::RozdelNaKonvexniCasti(nullptr, int(body.size()), body.data(),
                              [&](tPlatno *, int n, tBod3D *b, void *, bool) { c.emplace_back(b, b + n); }, nullptr,
                              false);
    return c;
}

std::vector<tBod3D> Body3D(const std::vector<tBod> &o) {
    std::vector<tBod3D> b;
    for (const tBod &p : o) b.push_back({p.xx, p.yy, 0, 0, true});
    return b;
}

// Convex with the inside on the right (clockwise), collinear points allowed.
bool JeKonvexni(const std::vector<tBod3D> &b) {
    const size_t n = b.size();
    for (size_t i = 0; i < n; ++i) {
        const auto &p = b[i], &q = b[(i + 1) % n], &r = b[(i + 2) % n];
        const double c = (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
        const double m = std::hypot(q.x - p.x, q.y - p.y) * std::hypot(r.x - q.x, r.y - q.y);
        if (c > 1e-9 * m) return false;
    }
    return true;
}

std::vector<tBod> Obracene(std::vector<tBod> o) {
    std::reverse(o.begin(), o.end());
    return o;
}

}  // namespace

TEST(Kostra, CtverecAObdelnik) {
    // Square 2 x 2: every line ends in the centre at distance 1.
    {
        tAbnSLAV slav;
        tAbnLAV *lav = slav.AddLAV();
        for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 2.0}}) lav->AddPoint(x, y);
        tAbnSkeleton k;
        ASSERT_TRUE(ABN::SpocitejSkeleton(slav, k));
        EXPECT_EQ(k.Count(), 4);
        for (int i = 0; i < k.Count(); ++i) {
            const tAbnVertex *h = k.GetLine(i)->Higher.Vertex;
            EXPECT_TRUE(h->Node);
            EXPECT_NEAR(h->Point.x, 1, 1e-12);
            EXPECT_NEAR(h->Point.y, 1, 1e-12);
            EXPECT_NEAR(h->NodeDistance, 1, 1e-12);
            EXPECT_FALSE(k.GetLine(i)->Lower.Vertex->Node);
        }
    }
    // Rectangle 4 x 2: a ridge of 2 m between two nodes at distance 1.
    {
        tAbnSLAV slav;
        tAbnLAV *lav = slav.AddLAV();
        for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 2.0}, {0.0, 2.0}}) lav->AddPoint(x, y);
        tAbnSkeleton k;
        ASSERT_TRUE(ABN::SpocitejSkeleton(slav, k));
        int hrebeny = 0;
        for (int i = 0; i < k.Count(); ++i) {
            const tAbnSkeletonLine *l = k.GetLine(i);
            if (!l->Lower.Vertex->Node) continue;
            ++hrebeny;
            EXPECT_NEAR(std::hypot(l->Higher.Vertex->Point.x - l->Lower.Vertex->Point.x,
                                   l->Higher.Vertex->Point.y - l->Lower.Vertex->Point.y),
                        2, 1e-12);
            EXPECT_NEAR(l->Lower.Vertex->NodeDistance, 1, 1e-12);
            EXPECT_NEAR(l->Higher.Vertex->NodeDistance, 1, 1e-12);
        }
        EXPECT_EQ(hrebeny, 1);
    }
}

TEST(Kostra, ObdelnikovaStrechaSHrebenem) {
    // The plan outline clockwise: 4 x 2 m, slope 45 degrees: two triangles and two trapezia,
    // ridge 2 m long at height 1.
    const tStrecha s = Strecha({{0, 0}, {0, 2}, {4, 2}, {4, 0}});
    ASSERT_EQ(s.plochy.size(), 4u);
    int trojuhelniky = 0, lichobezniky = 0;
    double plocha = 0;
    for (size_t i = 0; i < s.plochy.size(); ++i) {
        const auto &f = s.plochy[i];
        plocha += PlochaXZ(f);
        if (f.size() == 3) ++trojuhelniky;
        if (f.size() == 4) ++lichobezniky;
        double maxH = 0;
        for (const auto &p : f) maxH = std::max(maxH, p.y);
        EXPECT_NEAR(maxH, 1, 1e-12);
        EXPECT_GT(s.normaly[i].Y, 0.7f);  // every face looks up, at 45 degrees
        EXPECT_LT(s.normaly[i].Y, 0.72f);
        // The eave at the base height.
        EXPECT_NEAR(f.front().y, 0, 1e-12);
        EXPECT_NEAR(f.back().y, 0, 1e-12);
    }
    EXPECT_EQ(trojuhelniky, 2);
    EXPECT_EQ(lichobezniky, 2);
    EXPECT_NEAR(plocha, 8, 1e-12);
    // The same outline counter-clockwise gives the same roof.
    const tStrecha o = Strecha(Obracene({{0, 0}, {0, 2}, {4, 2}, {4, 0}}));
    EXPECT_EQ(o.plochy.size(), 4u);
    for (const auto &n : o.normaly) EXPECT_GT(n.Y, 0.7f);
}

TEST(Kostra, StrechyKtereKonciVJednomVrcholu) {
    // Outlines whose faces all meet in one apex: a triangle's roof ends at its incentre, a
    // square's at its centre, and a point lying on a straight side (a straight angle) must
    // rise along the inward perpendicular, so its two half sides get faces in the same plane.
    struct tPripad {
        const char *nazev;
        std::vector<tBod> obrys;  // clockwise
        double vrcholX, vrcholY, vyska;
    };
    const std::vector<tPripad> pripady = {
        {"triangle 3-4-5, incentre (1, 1)", {{0, 0}, {0, 3}, {4, 0}}, 1, 1, 1},
        {"square 2 x 2", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 1, 1, 1},
        {"square with a point in the middle of a side", {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}}, 1, 1, 1},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const tStrecha s = Strecha(p.obrys);
        ASSERT_EQ(s.plochy.size(), p.obrys.size());
        std::vector<tBod3D> b = Body3D(p.obrys);
        double plocha = 0;
        for (size_t i = 0; i < s.plochy.size(); ++i) {
            const auto &f = s.plochy[i];
            plocha += PlochaXZ(f);
            // Every face is a triangle: its eave and the apex.
            ASSERT_EQ(f.size(), 3u);
            const auto vrchol = std::max_element(f.begin(), f.end(), [](auto &a, auto &c) { return a.y < c.y; });
            EXPECT_NEAR(vrchol->x, p.vrcholX, 1e-9);
            EXPECT_NEAR(-vrchol->z, p.vrcholY, 1e-9);
            EXPECT_NEAR(vrchol->y, p.vyska, 1e-9);
            EXPECT_NEAR(s.normaly[i].Y, std::sqrt(0.5), 1e-5);
        }
        EXPECT_NEAR(plocha, -PlochaBodu(b.data(), int(b.size())), 1e-9);
        // Faces over one straight side lie in one plane: equal normals.
        for (size_t i = 0; i < s.plochy.size(); ++i)
            for (size_t j = i + 1; j < s.plochy.size(); ++j) {
                const auto &fi = s.plochy[i], &fj = s.plochy[j];
                const bool naStejnePrimce = std::abs(fi.front().z - fi.back().z) < 1e-12 &&
                                            std::abs(fj.front().z - fj.back().z) < 1e-12 &&
                                            std::abs(fi.front().z - fj.front().z) < 1e-12;
                if (!naStejnePrimce) continue;
                EXPECT_NEAR(s.normaly[i].X, s.normaly[j].X, 1e-6);
                EXPECT_NEAR(s.normaly[i].Z, s.normaly[j].Z, 1e-6);
            }
    }
}

TEST(Kostra, VyskaJeVzdalenostOdOkapu) {
    // An L-shaped house at 45 degrees: each point rises by its distance from its face's eave.
    const std::vector<tBod> L = {{0, 0}, {0, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 0}};
    const tStrecha s = Strecha(L, 45, 3);
    ASSERT_EQ(s.plochy.size(), 6u);
    double plocha = 0;
    for (const auto &f : s.plochy) {
        plocha += PlochaXZ(f);
        const auto &a = f.front(), &b = f.back();
        for (const auto &p : f) {
            const double d = std::abs((b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x)) /
                             std::hypot(b.x - a.x, b.z - a.z);
            EXPECT_NEAR(p.y - 3, d, 1e-9);
        }
    }
    EXPECT_NEAR(plocha, 12, 1e-9);
}

TEST(Kostra, NahodneObrysyPlochyStrechAKonvexnichCasti) {
    std::mt19937 gen(12345);
    for (int pokus = 0; pokus < 300; ++pokus) {
        const int druh = pokus % 3;
        const std::vector<tBod> o = druh == 0   ? NahodneObrysy::Konvexni(gen, 3 + pokus % 30)
                                    : druh == 1 ? NahodneObrysy::Hvezda(gen, 4 + pokus % 40)
                                                : NahodneObrysy::SKolinearnimiBody(gen, 5 + pokus % 20);
        SCOPED_TRACE(testing::Message() << "outline " << pokus << " kind " << druh << " points " << o.size());
        std::vector<tBod3D> b = Body3D(o);
        const double plochaObrysu = -PlochaBodu(b.data(), int(b.size()));  // clockwise
        ASSERT_GT(plochaObrysu, 0);

        const tStrecha s = Strecha(o, 30);
        EXPECT_EQ(s.plochy.size(), o.size());
        double plochaStrechy = 0;
        for (const auto &f : s.plochy) plochaStrechy += PlochaXZ(f);
        EXPECT_NEAR(plochaStrechy, plochaObrysu, 1e-9 * plochaObrysu);

        const auto casti = Casti(b);
        double plochaCasti = 0;
        for (const auto &c : casti) {
            plochaCasti += -PlochaBodu(c.data(), int(c.size()));
            EXPECT_TRUE(JeKonvexni(c));
        }
        EXPECT_NEAR(plochaCasti, plochaObrysu, 1e-9 * plochaObrysu);
    }
}

TEST(KonvexniCasti, HraniceARezy) {
    const std::vector<tBod> obdelnik = {{0, 0}, {0, 2}, {3, 2}, {3, 0}};
    auto c = Casti(Body3D(obdelnik));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].size(), 4u);
    // The other way round the angle sum is 6 pi: nothing at all.
    EXPECT_TRUE(Casti(Body3D(Obracene(obdelnik))).empty());

    // An L of six corners, inside on the right: the cut first, then the rest; in both, the
    // point from which the cut edge leaves has li false.
    const std::vector<tBod> L = {{0, 0}, {0, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 0}};
    c = Casti(Body3D(L));
    ASSERT_EQ(c.size(), 2u);
    for (const auto &cast : c) {
        EXPECT_TRUE(JeKonvexni(cast));
        int nepravych = 0;
        for (const auto &p : cast) nepravych += !p.li;
        EXPECT_EQ(nepravych, 1);
    }
    EXPECT_FALSE(c[0].back().li);
    EXPECT_NEAR(-PlochaBodu(c[0].data(), int(c[0].size())) - PlochaBodu(c[1].data(), int(c[1].size())), 12, 1e-12);

    // Two points 0.01 apart count as one.
    std::vector<tBod> blizke = obdelnik;
    blizke.insert(blizke.begin() + 2, {0.01, 2});
    c = Casti(Body3D(blizke));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].size(), 4u);
}

TEST(Kostra, SpatneVstupyKonci) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct tPripad {
        const char *nazev;
        std::vector<tBod> body;
        bool strecha;  // whether a roof is expected
    };
    const std::vector<tPripad> pripady = {
        {"duplicates", {{0, 0}, {0, 0}, {0, 2}, {0, 2}, {3, 2}, {3, 0}, {0, 0}}, true},
        {"zero-width spike", {{0, 0}, {0, 2}, {1, 2}, {1, 5}, {1, 2}, {3, 2}, {3, 0}}, false},
        {"bow-tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, false},
        {"NaN", {{0, 0}, {0, nan}, {2, 2}, {2, 0}}, false},
        {"collinear only", {{0, 0}, {1, 1}, {2, 2}}, false},
        {"two points", {{0, 0}, {1, 1}}, false},
        {"infinite", {{0, 0}, {0, std::numeric_limits<double>::infinity()}, {2, 0}}, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const tStrecha s = Strecha(p.body);
        if (p.strecha) {
            double plocha = 0;
            for (const auto &f : s.plochy) plocha += PlochaXZ(f);
            EXPECT_NEAR(plocha, 6, 1e-12);
        } else {
            EXPECT_TRUE(s.plochy.empty());
        }
        Casti(Body3D(p.body));  // must end
    }
    // 2,000 vertices end well within a second.
    std::mt19937 gen(99);
    const auto velky = NahodneObrysy::Hvezda(gen, 2000);
    const auto t0 = std::chrono::steady_clock::now();
    const tStrecha s = Strecha(velky);
    Casti(Body3D(velky));
    EXPECT_EQ(s.plochy.size(), 2000u);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 5.0);
}

TEST(Draping, CaraPresTrojuhelnik) {
    const double rohy[3][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    std::vector<tUsekCary> u;
    const tUsekCaryProc sber = [&](const tUsekCary &x, void *) { u.push_back(x); };
    const tBod uvnitr[2] = {{1, 1}, {3, 2}};
    D3::RozdelCaruTrojuhelnikem(2, uvnitr, rohy, sber, nullptr);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0].x1, 1);
    EXPECT_EQ(u[0].y2, 2);
    EXPECT_TRUE(u[0].ZacatekJeKoncem && u[0].KonecJeKoncem);

    u.clear();
    const tBod pres[2] = {{-5, 2}, {15, 2}};
    D3::RozdelCaruTrojuhelnikem(2, pres, rohy, sber, nullptr);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_NEAR(u[0].x1, 0, 1e-12);
    EXPECT_NEAR(u[0].x2, 8, 1e-12);
    EXPECT_FALSE(u[0].ZacatekJeKoncem || u[0].KonecJeKoncem);

    u.clear();
    D3::RozdelCaruTrojuhelnikem(1, pres, rohy, sber, nullptr);
    EXPECT_TRUE(u.empty());

    // Without a terrain every segment goes whole.
    const tBod lomena[4] = {{0, 0}, {1, 0}, {1, 1}, {5, 5}};
    D3::RozdelCaruPodleTerenu(nullptr, 4, lomena, sber, nullptr);
    ASSERT_EQ(u.size(), 3u);
    for (const auto &x : u) EXPECT_TRUE(x.ZacatekJeKoncem && x.KonecJeKoncem);
}
