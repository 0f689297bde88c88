/*
 * Checks the 3x3 matrix tMatrixD3 and its vectors as transformations of the plane: mapping points,
 * splitting a matrix into rotation, scale, shear and translation, inverting it, adding and storing
 * it. Expected values are worked out by hand or follow from an identity, such as a matrix times
 * its inverse. Results that pass through rounding are compared with a tolerance, and the two error
 * cases check the message of ExMatrix as well as its type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/Fixtures.h"
#include "core/MatrixSupp.h"
#include "core/Stream.h"

namespace {
constexpr double kPi = std::numbers::pi;

// Compares entry by entry with an absolute tolerance and reports each entry that differs. The
// index counts along the rows from 0, so entry 5 is m23.
void OcekavejMatici(const tMatrixD3 &a, const tMatrixD3 &b, double tol = 1e-12) {
    const double av[] = {a.m11, a.m12, a.m13, a.m21, a.m22, a.m23, a.m31, a.m32, a.m33};
    const double bv[] = {b.m11, b.m12, b.m13, b.m21, b.m22, b.m23, b.m31, b.m32, b.m33};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(av[i], bv[i], tol) << "entry " << i;
}
}  // namespace

TEST(MatrixD3, MapsPointsAsColumnVectors) {
    const struct {
        const char *nazev;
        tMatrixD3 m;
        tVectorD2 p, ocekavany;
    } pripady[] = {
        {"rotation by a right angle", tMatrixD3::CreateRotation(kPi / 2), {1, 0}, {0, 1}},
        {"translation", tMatrixD3::CreateTranslation(3, -2), {1, 1}, {4, -1}},
        {"scaling", tMatrixD3::CreateScaling(2, 4), {1, 1}, {2, 4}},
        // translation after scaling: the right operand acts first
        {"product order", tMatrixD3::CreateTranslation(1, 0) * tMatrixD3::CreateScaling(2, 2), {1, 1}, {3, 2}},
        // a weight of 2 halves the point
        {"weight divides", tMatrixD3{1, 0, 0, 0, 1, 0, 0, 0, 2}, {4, 6}, {2, 3}},
        // the third row sends (1, 0) to weight 0: the point comes back undivided
        {"zero weight", tMatrixD3{1, 0, 5, 0, 1, 7, 1, 0, -1}, {1, 0}, {6, 7}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The point enters with weight 1 and the third row gives the resulting weight. In the zero
        // weight case x = 1 + 5 = 6, y = 0 + 7 = 7 and the weight is 1 - 1 = 0, so no division may
        // take place. In the product order case (1, 1) is scaled to (2, 2) and then moved to (3,
        // 2).
        const tVectorD2 r = p.m * p.p;
        EXPECT_NEAR(r.X, p.ocekavany.X, 1e-12);
        EXPECT_NEAR(r.Y, p.ocekavany.Y, 1e-12);
    }
    // The homogeneous product does not divide.
    const tVectorD3 h = tMatrixD3{1, 0, 0, 0, 1, 0, 0, 0, 2} * tVectorD3::Create(4, 6, 1);
    EXPECT_EQ(h, tVectorD3::Create(4, 6, 2));
}

TEST(MatrixD3, DecompositionOfRotationScaleAndShear) {
    const tMatrixD3 r = tMatrixD3::CreateRotation(kPi / 2);
    EXPECT_NEAR(r.GetRotation(), kPi / 2, 1e-15);
    // The first column is (2 cos 0.3, 2 sin 0.3): its direction is the rotation and its length the
    // X scale. The translation is the leftmost factor, so 5 and 6 reach the third column unchanged
    // and can be compared exactly.
    const tMatrixD3 m = tMatrixD3::CreateTranslation(5, 6) * tMatrixD3::CreateRotation(0.3) * tMatrixD3::CreateScaling(2, 3);
    EXPECT_NEAR(m.GetRotation(), 0.3, 1e-12);
    EXPECT_NEAR(m.GetScaleX(), 2, 1e-12);
    EXPECT_NEAR(m.GetScaleY(), 3, 1e-12);
    EXPECT_NEAR(m.GetShear(), 0, 1e-12);
    EXPECT_EQ(m.GetTranslationX(), 5);
    EXPECT_EQ(m.GetTranslationY(), 6);
    // The first column (1, 0) means no rotation and an X scale of 1, which leaves m12 = 2 as pure
    // shear.
    const tMatrixD3 skos{1, 2, 0, 0, 1, 0, 0, 0, 1};  // x' = x + 2y
    EXPECT_NEAR(skos.GetShear(), 2, 1e-12);
    try {
        // With an X scale of 0 the first column has no direction to measure shear against, so an
        // error is raised instead of a number.
        tMatrixD3::CreateScaling(0, 1).GetShear();
        FAIL() << "no error";
    } catch (const ExMatrix &e) {
        EXPECT_EQ(e.Zprava(), "Cannot compute shear for scaleX = 0");
    }
}

TEST(MatrixD3, InverseAndTheSingularError) {
    OcekavejMatici(tMatrixD3::CreateScaling(2, 4).Inverse(), tMatrixD3::CreateScaling(0.5, 0.25));
    const tMatrixD3 m = tMatrixD3::CreateTranslation(5, 6) * tMatrixD3::CreateRotation(0.7) * tMatrixD3::CreateScaling(2, 3);
    // The three factors are mixed so that the inverse has to undo translation, rotation and uneven
    // scaling together.
    OcekavejMatici(m * m.Inverse(), tMatrixD3::Identity());
    // Determinant 1e-13 is below the limit; 1e-11 is not.
    tMatrixD3 skoro = tMatrixD3::CreateScaling(1e-13, 1);
    // The tolerance has to be far below the value itself; the usual 1e-12 would accept 0 here.
    EXPECT_NEAR(skoro.Determinant(), 1e-13, 1e-28);
    try {
        skoro.Inverse();
        FAIL() << "no error";
    } catch (const ExMatrix &e) {
        EXPECT_EQ(e.Zprava(), "Matrix is singular and cannot be inverted");
    }
    // Together with the case above this places the limit for singular matrices between 1e-13 and
    // 1e-11.
    EXPECT_NO_THROW(tMatrixD3::CreateScaling(1e-11, 1).Inverse());
}

TEST(MatrixD3, SumDifferenceAndArrays) {
    const tMatrixD3 a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const tMatrixD3 b = tMatrixD3::Identity();
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ(a + b, (tMatrixD3{2, 2, 3, 4, 6, 6, 7, 8, 10}));
    EXPECT_EQ(a - b, (tMatrixD3{0, 2, 3, 4, 4, 6, 7, 8, 8}));
    const tVectorD2Array body = {{1, 0}, {0, 1}, {2, 3}};
    const tVectorD2Array r = tMatrixD3::CreateTranslation(1, 1).TransformVectors(body);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2], tVectorD2::Create(3, 4));
    // A vector of weight 0 keeps that weight and is not divided by it. Naming the array type
    // selects the overload for three-part vectors.
    const tVectorD3Array r3 = tMatrixD3::CreateScaling(2, 2).TransformVectors(tVectorD3Array{{1, 1, 0}});
    ASSERT_EQ(r3.size(), 1u);
    EXPECT_EQ(r3[0], tVectorD3::Create(2, 2, 0));
    EXPECT_EQ(tVectorD2::Create(1, 2) + tVectorD2::Create(3, 4), tVectorD2::Create(4, 6));
    EXPECT_EQ(tVectorD2::Create(1, 2) / 2, tVectorD2::Create(0.5, 1));
}

TEST(MatrixD3, StoredAsNineDoublesInRowOrder) {
    const tMatrixD3 a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    TMemoryStream s;
    a.Put(s);
    // Nine Doubles of 8 bytes each, with nothing before or after them.
    ASSERT_EQ(s.Size(), 72);
    // m12 = 2.0 is the second Double, m21 = 4.0 the fourth.
    EXPECT_EQ(s.Data().mid(8, 8), Hex("00 00 00 00 00 00 00 40"));
    // The fourth Double starts at byte 3 * 8 = 24. The low byte comes first, so the sign and
    // exponent bits of 4.0 stand at the end.
    EXPECT_EQ(s.Data().mid(24, 8), Hex("00 00 00 00 00 00 10 40"));
    // Writing leaves the position behind the last byte, so the stream must be rewound before Get.
    s.SetPosition(0);
    tMatrixD3 b;
    b.Get(s);
    EXPECT_EQ(a, b);
}
