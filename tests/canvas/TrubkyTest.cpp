// Tubes along 3D paths, without drawing: which pieces a path produces, the mitre at a
// joint and its bound, repeated points and relative points.
#include "canvas/gl/GeneralizedCylinders.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Records the pieces instead of drawing them.
class tZaznamTrubky : public tGeneralizedCylinders3D {
public:
    using tGeneralizedCylinders3D::tGeneralizedCylinders3D;
    std::vector<std::pair<TVector3f, TVector3f>> useky;
    float sirkaPredni = 0;  // length of the front frame's second axis at the last piece

protected:
    void VykresliUsek() override {
        useky.push_back({Bod1, Bod2});
        sirkaPredni = std::sqrt(PredniPruvodic2.X * PredniPruvodic2.X + PredniPruvodic2.Y * PredniPruvodic2.Y +
                                PredniPruvodic2.Z * PredniPruvodic2.Z);
    }
};

float Delka(const TVector3f &v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

}  // namespace

TEST(Trubky, UsekyRovneCesty) {
    struct tPripad {
        bool zjednodusene;
        bool pokracovani;
        std::vector<float> useky;  // x of each piece's back and front point
    };
    const tPripad pripady[] = {
        {false, false, {1, 2}},
        {true, false, {0, 1, 1, 2}},
        {false, true, {1, 2, 2, 3}},
        {true, true, {0, 1, 1, 2, 2, 3}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.zjednodusene << p.pokracovani);
        tZaznamTrubky t(p.zjednodusene);
        t.Tvar().PripravKruznici(0, 0, 1, 8);
        for (int i = 0; i < 4; ++i) t.PridejBod(float(i), 0, 0, 1);
        if (p.pokracovani) t.PridejPokracovani();
        std::vector<float> x;
        for (const auto &[a, b] : t.useky) {
            x.push_back(a.X);
            x.push_back(b.X);
        }
        EXPECT_EQ(x, p.useky);
    }
}

TEST(Trubky, PokosAOpakovaneBody) {
    // A right angle widens the front section by the square root of two.
    tZaznamTrubky t(false);
    t.PridejBod(0, 0, 0, 1);
    t.PridejBod(1, 0, 0, 1);
    t.PridejBod(1, 1, 0, 1);
    EXPECT_NEAR(Delka(t.PredniPruvodic2), std::sqrt(2.0f), 1e-6);
    EXPECT_NEAR(Delka(t.PredniPruvodic1), 1, 1e-6);
    // A path that turns straight back stays bounded (the plain formula gives 1e10).
    t.PridejBod(1, 0, 0, 1);
    EXPECT_LE(Delka(t.PredniPruvodic2), tGeneralizedCylinders3D::kMaxMitre + 1e-4);
    EXPECT_TRUE(std::isfinite(Delka(t.PredniPruvodic2)));
    ASSERT_EQ(t.useky.size(), 1u);

    // The same point twice in a row is taken once.
    tZaznamTrubky o(false);
    o.PridejBod(0, 0, 0, 1);
    o.PridejBod(0, 0, 0, 1);
    EXPECT_EQ(o.ZadanoBodu(), 1);
    // Relative points need two points first.
    o.NoveKresleni(false);
    o.PridejBodRelativne(1, 0, 0, 1);
    EXPECT_EQ(o.ZadanoBodu(), 0);
    o.PridejBod(0, 0, 0, 1);
    o.PridejBod(1, 0, 0, 1);
    o.PridejBodRelativne(1, 0, 0, 1);
    EXPECT_EQ(o.ZadanoBodu(), 3);
    EXPECT_EQ(o.Bod3.X, 2);
}

TEST(Trubky, UzavrenaCestaATextura) {
    tZaznamTrubky t(false);
    t.SetTexturaSirka(2);
    EXPECT_NEAR(t.TexturaPodelneKoeficient(), 4 / M_PI, 1e-6);
    t.PridejBod(0, 0, 0, 0.5f);
    t.PridejBod(2, 0, 0, 0.5f);
    t.PridejBod(2, 2, 0, 0.5f);
    t.PridejBod(0, 2, 0, 0.5f);
    t.Uzavri();
    // A square closed on itself draws all four sides.
    EXPECT_EQ(t.useky.size(), 4u);
    // Texture t grows by the segment length over the two scales times the factor.
    EXPECT_GT(t.TexturaVyska2, t.TexturaVyska1);
}
