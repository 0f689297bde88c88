// The straight skeleton against CGAL's interior straight skeleton on random simple outlines:
// the same nodes at the same distances from the outline.
#include "canvas/ABN.h"
#include "common/NahodneObrysy.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>
#include <gtest/gtest.h>

#include <random>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;

// One skeleton node, with t as its distance from the outline; both libraries' results are brought
// to this form so that they can be compared.
struct tUzel {
    double x, y, t;
};

// Nodes closer than the tolerance are one node (events at one place and time).
std::vector<tUzel> Sluc(std::vector<tUzel> u, double tol) {
    std::vector<tUzel> r;
    for (const tUzel &a : u) {
        bool je = false;
        // Only the position counts, per axis and against nodes already kept: the first of a
        // cluster stays with its t, and a later one's differing t is dropped.
        for (const tUzel &b : r)
            if (std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol) je = true;
        if (!je) r.push_back(a);
    }
    return r;
}

std::vector<tUzel> UzlyCgal(const std::vector<tBod> &o) {
    CGAL::Polygon_2<K> p;
    for (auto it = o.rbegin(); it != o.rend(); ++it) p.push_back(K::Point_2(it->xx, it->yy));  // counter-clockwise
    auto ss = CGAL::create_interior_straight_skeleton_2(p.vertices_begin(), p.vertices_end(), K());
    std::vector<tUzel> u;
    // An empty list stands for failure here; the test then stops at its check that CGAL's list is
    // not empty.
    if (!ss) return u;
    for (auto v = ss->vertices_begin(); v != ss->vertices_end(); ++v)
        if (v->is_skeleton()) u.push_back({v->point().x(), v->point().y(), v->time()});
    return u;
}

std::vector<tUzel> UzlyNase(const std::vector<tBod> &o) {
    tAbnSLAV slav;
    tAbnLAV *lav = slav.AddLAV();
    // The points go in reversed, as in UzlyCgal, so both algorithms get the same outline in the
    // same direction.
    for (auto it = o.rbegin(); it != o.rend(); ++it) lav->AddPoint(it->xx, it->yy);
    tAbnSkeleton k;
    std::vector<tUzel> u;
    if (!ABN::SpocitejSkeleton(slav, k)) return u;
    // Lines that meet in a node each report it, so the list holds repeats until Sluc merges them.
    for (int i = 0; i < k.Count(); ++i)
        for (const tAbnVertex *v : {k.GetLine(i)->Lower.Vertex, k.GetLine(i)->Higher.Vertex})
            if (v->Node) u.push_back({v->Point.x, v->Point.y, v->NodeDistance});
    return u;
}

}  // namespace

TEST(KostraCgal, UzlyAVzdalenostiJakoCgal) {
    std::mt19937 gen(2024);
    for (int pokus = 0; pokus < 240; ++pokus) {
        const int druh = pokus % 3;
        // The remainders vary the size argument within each kind: pokus 100 has druh 1 and passes
        // 4 + 20 = 24.
        const std::vector<tBod> o = druh == 0   ? NahodneObrysy::Konvexni(gen, 3 + pokus % 25)
                                    : druh == 1 ? NahodneObrysy::Hvezda(gen, 4 + pokus % 40)
                                                : NahodneObrysy::SKolinearnimiBody(gen, 5 + pokus % 15);
        SCOPED_TRACE(testing::Message() << "outline " << pokus << " kind " << druh << " points " << o.size());
        const auto cgal = Sluc(UzlyCgal(o), 1e-7);
        const auto nase = Sluc(UzlyNase(o), 1e-7);
        ASSERT_FALSE(cgal.empty());
        // The search below starts only from CGAL's nodes, so without equal counts a surplus node
        // in nase would go unnoticed.
        ASSERT_EQ(nase.size(), cgal.size());
        for (const tUzel &c : cgal) {
            double nej = 1e300;
            const tUzel *n = nullptr;
            for (const tUzel &a : nase) {
                const double d = std::hypot(a.x - c.x, a.y - c.y);
                if (d < nej) {
                    nej = d;
                    n = &a;
                }
            }
            // With nase not empty, n stays null only if no distance compared below 1e300, as with
            // NaN coordinates.
            ASSERT_NE(n, nullptr);
            EXPECT_LT(nej, 1e-6) << "CGAL node " << c.x << " " << c.y;
            EXPECT_NEAR(n->t, c.t, 1e-6);
        }
    }
}
