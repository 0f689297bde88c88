#include "exchange/dxf/DxfVektory.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

namespace {

void OcekavejVektor(const tDxfVector &v, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

tDxfVector Radek(const tDxfMatrix &M, int r) { return {M[r][0], M[r][1], M[r][2]}; }

}  // namespace

TEST(DxfVektory, PosunAPakOtoceniPusobiVPoradiNasobeni) {
    const tDxfMatrix M = DxfNasobMatice(DxfMaticePosunu(2, 3, 0), DxfMaticeRotaceZ(std::numbers::pi / 2));
    OcekavejVektor(DxfTransformujBod({1, 0, 0}, M), -3, 3, 0);
    // The other order rotates first: (1,0,0) -> (0,1,0) -> (2,4,0).
    const tDxfMatrix N = DxfNasobMatice(DxfMaticeRotaceZ(std::numbers::pi / 2), DxfMaticePosunu(2, 3, 0));
    OcekavejVektor(DxfTransformujBod({1, 0, 0}, N), 2, 4, 0);
}

TEST(DxfVektory, MeritkoPosunAZetovaSlozka) {
    const tDxfMatrix M = DxfNasobMatice(DxfMaticeMeritka(2, -3, 4), DxfMaticePosunu(10, 20, 30));
    OcekavejVektor(DxfTransformujBod({1, 1, 1}, M), 12, 17, 34);
    // The identity is the neutral element of the product on both sides.
    const tDxfMatrix I = DxfMaticeJednotkova();
    const tDxfMatrix L = DxfNasobMatice(I, M), P = DxfNasobMatice(M, I);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(L[i][j], M[i][j]);
            EXPECT_EQ(P[i][j], M[i][j]);
        }
}

TEST(DxfVektory, DelkaVMaticiBereOtoceniAMeritko) {
    const tDxfMatrix M = DxfNasobMatice(DxfMaticeMeritka(3, 1, 1), DxfMaticeRotaceZ(0.7));
    EXPECT_NEAR(DxfDelkaVMatici(M, 2), 6, 1e-12);
    EXPECT_NEAR(DxfDelkaVMatici(DxfMaticePosunu(5, 5, 5), 2.5), 2.5, 1e-12);
}

TEST(DxfVektory, SoucinDelkaANormalizace) {
    OcekavejVektor(DxfVektorovySoucin({1, 0, 0}, {0, 1, 0}), 0, 0, 1);
    OcekavejVektor(DxfVektorovySoucin({1, 2, 3}, {4, 5, 6}), -3, 6, -3);
    EXPECT_DOUBLE_EQ(DxfDelkaVektoru({3, 4, 12}), 13);
    tDxfVector v{3, 4, 12};
    DxfNormalizuj(v);
    OcekavejVektor(v, 3.0 / 13, 4.0 / 13, 12.0 / 13);
    tDxfVector nula{0, 0, 0};
    DxfNormalizuj(nula);  // must not turn into NaN
    OcekavejVektor(nula, 0, 0, 0, 0);
}

TEST(DxfVektory, PravidloLibovolneOsy) {
    struct Pripad {
        tDxfVector n, ax, ay;
    };
    const double s = std::sqrt(0.5);
    const Pripad pripady[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},     // the world system
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},   // a mirrored entity
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},     // |x| large: Ax from the z axis
        {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        // Just inside the 1/64 limit Ax comes from the y axis.
        {{0.01, 0, 1}, {1, 0, -0.01}, {0, 1, 0}},
        {{1, 1, 0}, {-s, s, 0}, {0, 0, 1}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.n.x << ", " << p.n.y << ", " << p.n.z);
        const tDxfMatrix M = DxfMaticeOcs(p.n);
        tDxfVector ax = p.ax, ay = p.ay;
        DxfNormalizuj(ax);
        DxfNormalizuj(ay);
        OcekavejVektor(Radek(M, 0), ax.x, ax.y, ax.z, 1e-12);
        OcekavejVektor(Radek(M, 1), ay.x, ay.y, ay.z, 1e-12);
        OcekavejVektor(Radek(M, 2), p.n.x, p.n.y, p.n.z, 0);
        OcekavejVektor(Radek(M, 3), 0, 0, 0, 0);
        EXPECT_EQ(M[3][3], 1);
    }
    // The extrusion direction stays unnormalised in the third row.
    const tDxfMatrix M = DxfMaticeOcs({0, 0, 2});
    OcekavejVektor(Radek(M, 2), 0, 0, 2, 0);
    OcekavejVektor(DxfTransformujBod({1, 2, 3}, DxfMaticeOcs({0, 0, -1})), -1, 2, -3);
}

TEST(DxfVektory, NormalaTrojuhelnikuJeJednotkova) {
    OcekavejVektor(DxfNormalaTrojuhelniku({0, 0, 0}, {2, 0, 0}, {2, 2, 0}), 0, 0, 1);
    OcekavejVektor(DxfNormalaTrojuhelniku({0, 0, 0}, {0, 0, 5}, {0, 3, 5}), -1, 0, 0);
}

TEST(DxfVektory, NormalaPolygonuPreskakujeOpakovaneBody) {
    // The first points repeat one position (within 1e-6); the next distinct ones count.
    const std::array<tDxfVector, 6> body{{{0, 0, 0}, {0, 0, 0}, {5e-7, 0, 0}, {0, 0, 3}, {0, 0, 3}, {0, 2, 3}}};
    OcekavejVektor(DxfNormalaPolygonu(body, 5), -1, 0, 0);
    // A point that equals the first again (not only the previous one) is also skipped.
    const std::array<tDxfVector, 4> zpet{{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 1, 0}}};
    OcekavejVektor(DxfNormalaPolygonu(zpet, 3), 0, 0, 1);
    // Only the points up to the last index count.
    OcekavejVektor(DxfNormalaPolygonu(body, 3), 0, 0, 1);
    // Fewer than three distinct points, or fewer than three points.
    const std::array<tDxfVector, 4> dva{{{1, 1, 1}, {1, 1, 1}, {2, 0, 0}, {2, 0, 1e-7}}};
    OcekavejVektor(DxfNormalaPolygonu(dva, 3), 0, 0, 1);
    const std::array<tDxfVector, 3> svisly{{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}};
    OcekavejVektor(DxfNormalaPolygonu(svisly, 1), 0, 0, 1);
    OcekavejVektor(DxfNormalaPolygonu(svisly, 2), 0, 1, 0);
}

TEST(DxfVektory, NormalaPolygonuPresIndexy) {
    const std::array<tDxfVector, 4> body{{{0, 0, 0}, {0, 0, 3}, {0, 2, 3}, {9, 9, 9}}};
    // Face of four corners in an index array of several faces: 3 | 0 1 1 2 | ...
    const std::array<int, 7> indexy{3, 0, 1, 1, 2, 3, 3};
    OcekavejVektor(DxfNormalaPolygonuIndexy(body, 3, indexy, 4, 1, 6), -1, 0, 0);
    // A count under three, or a range of repeated corners, gives the default.
    OcekavejVektor(DxfNormalaPolygonuIndexy(body, 3, indexy, 2, 1, 6), 0, 0, 1);
    OcekavejVektor(DxfNormalaPolygonuIndexy(body, 3, indexy, 3, 4, 6), 0, 0, 1);
    // Indices beyond the points or the index array are not read.
    const std::array<int, 5> spatne{0, 40, -1, 1, 2};
    OcekavejVektor(DxfNormalaPolygonuIndexy(body, 3, spatne, 5, 0, 4), -1, 0, 0);
    OcekavejVektor(DxfNormalaPolygonuIndexy(body, 3, spatne, 50, 3, 4), 0, 0, 1);
}

TEST(DxfVektory, ZobrazovaciInfoInit) {
    tDxfDisplayInfo rodic;
    rodic.Color = 0x0000ff;
    tDxfDisplayInfo info;
    info.Layer = reinterpret_cast<tDxfLayer *>(&rodic);
    info.Color = 5;
    auto *insert = reinterpret_cast<tDxfInsert *>(&rodic);
    info.Init(&rodic, insert);
    EXPECT_EQ(info.ParentDxfDisplayInfo, &rodic);
    EXPECT_EQ(info.CurrentDxfInsert, insert);
    EXPECT_EQ(info.Layer, nullptr);
    EXPECT_EQ(info.Color, 0);
    info.Color = 7;
    info.Init();
    EXPECT_EQ(info.ParentDxfDisplayInfo, nullptr);
    EXPECT_EQ(info.CurrentDxfInsert, nullptr);
    EXPECT_EQ(info.Color, 0);
}
