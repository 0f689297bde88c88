/*
 * Checks how a walk along a polyline is cut into numbered pieces that go to a callback. Init sets
 * the start, the piece length and the options, LineTo walks to the next vertex and carries the
 * unfinished piece over to the following call, and Close ends the walk. The tests record the
 * pieces in a vector handed through the data pointer and compare numbers and end points. A
 * positive number marks a whole piece, a negative one a part of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "project/VlnLine.h"

namespace {
struct tKus {
    int32_t poradi;
    double x1, y1, x2, y2;
};
// data is the last argument of Init, so it has to point at a vector of tKus that outlives the
// walk.
void Zaznamenej(tPlatno *, void *data, int32_t poradi, double x1, double y1, double x2, double y2) {
    static_cast<std::vector<tKus> *>(data)->push_back({poradi, x1, y1, x2, y2});
}
// ASSERT leaves only this helper, which is enough to keep the loop from indexing past the shorter
// vector.
void Ocekavej(const std::vector<tKus> &kusy, const std::vector<tKus> &ocekavane) {
    ASSERT_EQ(kusy.size(), ocekavane.size());
    for (size_t i = 0; i < kusy.size(); ++i) {
        EXPECT_EQ(kusy[i].poradi, ocekavane[i].poradi) << i;
        EXPECT_NEAR(kusy[i].x1, ocekavane[i].x1, 1e-9) << i;
        EXPECT_NEAR(kusy[i].y1, ocekavane[i].y1, 1e-9) << i;
        EXPECT_NEAR(kusy[i].x2, ocekavane[i].x2, 1e-9) << i;
        EXPECT_NEAR(kusy[i].y2, ocekavane[i].y2, 1e-9) << i;
    }
}
} // namespace

TEST(VlnLine, FixedPiecesAcrossAVertex) {
    std::vector<tKus> k;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, false, false, false, 1, 0, &k);
    v.LineTo(2.5, 0);
    Ocekavej(k, {{1, 0, 0, 1, 0}, {2, 1, 0, 2, 0}, {-3, 2, 0, 2.5, 0}});
    k.clear();
    // Piece 3 had 0.5 left at the vertex. It is finished round the corner under the same number,
    // and piece 4 gets the other half, so 0.5 of it remains.
    v.LineTo(2.5, 1);
    Ocekavej(k, {{-3, 2.5, 0, 2.5, 0.5}, {-4, 2.5, 0.5, 2.5, 1}});
    EXPECT_NEAR(v.DelkaZbyva, 0.5, 1e-12);
    v.Close();  // no closing callback: nothing at all
    EXPECT_TRUE(v.ZadanStart());

    tVlnLine z;
    z.Init(nullptr, false, 0, 0, Zaznamenej, nullptr, false, false, false, 0, 0, &k);
    // A piece length of 0 is replaced by 0.1, as no walk could advance by 0.
    EXPECT_EQ(z.Delka, 0.1);
    k.clear();
    z.LineTo(3, 3);  // only sets the start
    EXPECT_TRUE(k.empty());
    EXPECT_TRUE(z.ZadanStart());
    EXPECT_EQ(z.AktX, 3);
}

TEST(VlnLine, ProportionalPieces) {
    struct {
        double delka;
        int pocet;
    } pripady[] = {{2.6, 3}, {2.5, 2}};
    // The number of pieces is the rounded quotient, with the half going down: 2.6 gives 3 pieces
    // of about 0.867, and 2.5 gives 2 of 1.25.
    for (const auto &p : pripady) {
        std::vector<tKus> k;
        tVlnLine v;
        v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, false, false, true, 1, 0, &k);
        v.LineTo(p.delka, 0);
        ASSERT_EQ(int(k.size()), p.pocet) << p.delka;
        for (const auto &kus : k) {
            EXPECT_GT(kus.poradi, 0);
            EXPECT_NEAR(kus.x2 - kus.x1, p.delka / p.pocet, 1e-9);
        }
    }
    std::vector<tKus> k;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, false, false, true, 1, 0, &k);
    v.LineTo(0.5, 0);
    Ocekavej(k, {{-1, 0, 0, 0.5, 0}});
    k.clear();
    v.LineTo(1.2, 0);  // shorter than a piece, at least what remains: one whole positive piece
    Ocekavej(k, {{1, 0.5, 0, 1.2, 0}});
}

TEST(VlnLine, EverySecondPieceAndClosing) {
    std::vector<tKus> k, konec;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zaznamenej, Zaznamenej, false, true, false, 1, 0, &k);
    v.Data = &k;
    // Pieces 2 and 4 are counted but not drawn, and half of piece 6 is walked in silence.
    v.LineTo(5.5, 0);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].poradi, 1);
    EXPECT_EQ(k[1].poradi, 3);
    EXPECT_EQ(k[2].poradi, 5);
    k.clear();
    v.Close();
    Ocekavej(k, {{-6, 5.5, 0, 5.5, 0}});  // the rest of piece 6 was already walked
    EXPECT_FALSE(v.ZadanStart());
    EXPECT_EQ(v.DelkaZbyva, 0);
}

TEST(VlnLine, CutCornersGiveChordsOfThePieceLength) {
    std::vector<tKus> k;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, true, false, false, 1, 0, &k);
    v.LineTo(1.5, 0);
    v.LineTo(1.5, 2);
    ASSERT_GE(k.size(), 2u);
    EXPECT_EQ(k[0].x2, 1);
    // The second piece runs from (1, 0) to where the circle of radius 1 meets the second
    // segment: a chord of length 1.
    EXPECT_GT(k[1].poradi, 0);
    EXPECT_NEAR(std::hypot(k[1].x2 - k[1].x1, k[1].y2 - k[1].y1), 1, 1e-9);
    // From (1, 0) a radius of 1 meets x = 1.5 at y = sqrt(0.75), about 0.866.
    EXPECT_NEAR(k[1].x2, 1.5, 1e-9);
}

TEST(VlnLine, TinyPieceLengthOrEndlessPointStillEnds) {
    // A piece length far too small for the segment must neither overflow the piece count nor
    // keep the drawing busy for ever: the pieces grow, and they still cover the segment.
    struct {
        const char *nazev;
        bool proporcionalne;
        int32_t pocetUsecek;
    } pripady[] = {{"fixed", false, 0}, {"proportional", true, 0}, {"proportional, counted", true, 1}};
    for (const auto &p : pripady) {
        std::vector<tKus> k;
        tVlnLine v;
        v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, false, false, p.proporcionalne, 1e-12, p.pocetUsecek, &k);
        // 1e6 / 1e-12 would be 1e18 pieces, far beyond an int32_t.
        v.LineTo(1e6, 0);
        ASSERT_FALSE(k.empty()) << p.nazev;
        EXPECT_LE(k.size(), 100002u) << p.nazev;
        EXPECT_NEAR(k.back().x2, 1e6, 1e-3) << p.nazev;
        EXPECT_EQ(v.AktX, k.back().x2) << p.nazev;
    }
    std::vector<tKus> k;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, false, false, false, 1, 0, &k);
    // An end point that is not finite gives no pieces.
    v.LineTo(INFINITY, 0);
    EXPECT_TRUE(k.empty());
    v.LineTo(std::nan(""), 0);
    EXPECT_TRUE(k.empty());
}
