// Snapping a point to one element: the four target kinds, their switches, the rule that a
// segment point must be clearly nearer than a vertex, ties and turned elements.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TestovaciPrvky.h"
#include "ZaznamyPomocne.h"
#include "project/Prichytavani.h"
#include "project/Projekt.h"

namespace {
class tLomeniceSBodem : public tTestLomenice {
public:
    using tTestLomenice::tTestLomenice;
    int32_t Param() const override { return param; }
    int32_t param = parMaCary | parBodVlozeni;
};

tPrichytavani Volby(bool vrcholy, bool oblouky, bool vlozeni, bool cara) {
    tPrichytavani v;
    v.SetPrichytavatVrcholy(vrcholy);
    v.SetPrichytavatOblouky(oblouky);
    v.SetPrichytavatBodyVlozeni(vlozeni);
    v.SetPrichytavatCaru(cara);
    return v;
}
} // namespace

TEST(Prichytavani, OptionsAndRecord) {
    const tPrichytavani bezne, proPresun(true);
    EXPECT_TRUE(bezne.PrichytavatVrcholy() && bezne.PrichytavatOblouky() && bezne.PrichytavatBodyVlozeni() &&
                bezne.PrichytavatCaru());
    EXPECT_TRUE(proPresun.PrichytavatVrcholy() && proPresun.PrichytavatOblouky());
    EXPECT_FALSE(proPresun.PrichytavatBodyVlozeni() || proPresun.PrichytavatCaru());
    EXPECT_FALSE(PrichytavaniProPresun().PrichytavatCaru());
    tPrichytavani c;
    ASSERT_TRUE(Nacti(c, B().u8(1).u8(0).u8(0).u8(1), 6270));
    EXPECT_EQ(Zapis(c), B().u8(1).u8(0).u8(0).u8(1).d);
    c.Assign(nullptr);
    EXPECT_FALSE(c.PrichytavatOblouky());
    tPrichytavani k;
    k.Assign(&c);
    EXPECT_EQ(Zapis(k), Zapis(c));
}

TEST(Prichytavani, CasesOfOneElement) {
    tProjekt projekt;
    struct tPripad {
        const char *nazev;
        std::vector<std::vector<tVrchol>> cary;
        bool uzavrena;
        tPrichytavani volby;
        tBod bod;
        double minimum;  // the caller's limit (squared)
        int32_t druh;    // expected target kind, pcNic: nothing taken
        tBod cil;
        double noveMinimum;
    };
    const double s07 = std::sqrt(0.7), s06 = std::sqrt(0.6);
    const tPripad pripady[] = {
        // A vertex at squared distance 1.0 beats a segment point at 0.7 (1.5 x 0.7 > 1.0)...
        {"vrchol proti 0,7", {{{0, 1, 0}}, {{-5, -s07, 0}, {5, -s07, 0}}}, false, Volby(true, false, false, true),
         {0, 0}, 4, pcVrchol, {0, 1}, 1.0},
        // ...but not one at 0.6 (0.9 < 1.0).
        {"vrchol proti 0,6", {{{0, 1, 0}}, {{-5, -s06, 0}, {5, -s06, 0}}}, false, Volby(true, false, false, true),
         {0, 0}, 4, pcCara, {0, -s06}, 0.6},
        // A segment that ends in a curve point is no target.
        {"usek ke krivce", {{{-5, 1, 0}, {5, 1, 1}}}, false, Volby(false, false, false, true), {0, 0}, 4, pcNic, {}, 4},
        {"oblouk", {{{-5, 1, 0}, {5, 1, 1}}}, false, Volby(false, true, false, false), {4, 0}, 4, pcOblouk, {5, 1}, 2},
        {"oblouk vypnut", {{{-5, 1, 0}, {5, 1, 1}}}, false, Volby(true, false, false, false), {4, 0}, 4, pcNic, {}, 4},
        // Only the closing segment of a closed line lies near.
        {"uzavrena", {{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}}, true, Volby(false, false, false, true), {2, -0.5},
         1, pcCara, {2, 0}, 0.25},
        {"otevrena", {{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}}, false, Volby(false, false, false, true), {2, -0.5},
         1, pcNic, {}, 1},
        // Nothing beyond the caller's limit.
        {"daleko", {{{0, 0, 0}, {10, 0, 0}}}, false, Volby(true, true, true, true), {5, 3}, 4, pcNic, {}, 4},
    };
    for (const auto &p : pripady) {
        tTestLomenice l(&projekt);
        for (const auto &c : p.cary) l.VytvorCaru(int32_t(c.size()), c.data(), p.uzavrena ? tcUzavrena : 0);
        tBod cil{-99, -99};
        double minimum = p.minimum;
        int32_t druh = pcNic;
        l.PrichytKPrvku(&p.volby, p.bod, cil, minimum, druh);
        EXPECT_EQ(druh, p.druh) << p.nazev;
        EXPECT_NEAR(minimum, p.noveMinimum, 1e-12) << p.nazev;
        if (p.druh != pcNic) {
            EXPECT_NEAR(cil.xx, p.cil.xx, 1e-12) << p.nazev;
            EXPECT_NEAR(cil.yy, p.cil.yy, 1e-12) << p.nazev;
        } else {
            EXPECT_EQ(cil, (tBod{-99, -99})) << p.nazev;
        }
        // The base implementation over the virtual vertex access answers the same.
        tBod cil2{-99, -99};
        double minimum2 = p.minimum;
        int32_t druh2 = pcNic;
        l.tObjektHT::PrichytKPrvku(&p.volby, p.bod, cil2, minimum2, druh2);
        EXPECT_EQ(druh2, druh) << p.nazev;
        EXPECT_EQ(minimum2, minimum) << p.nazev;
        EXPECT_EQ(cil2, cil) << p.nazev;
    }
}

TEST(Prichytavani, InsertionPointTurnedElementsAndMoving) {
    tProjekt projekt;
    tLomeniceSBodem l(&projekt);
    l.X = 10;
    l.Y = 20;
    // A vertex exactly as near as the insertion point does not replace it.
    const std::vector<tVrchol> v = {{2, 0, 0}, {2, 5, 0}};
    l.VytvorCaru(2, v.data(), 0);
    const tPrichytavani vse;
    tBod cil;
    double minimum = 100;
    int32_t druh = pcNic;
    l.PrichytKPrvku(&vse, {11, 20}, cil, minimum, druh);
    EXPECT_EQ(druh, pcBodVlozeni);
    EXPECT_EQ(cil, (tBod{10, 20}));
    EXPECT_EQ(minimum, 1);

    // Moving ignores insertion points and segments.
    minimum = 100;
    druh = pcNic;
    l.PrichytKPrvku(&PrichytavaniProPresun(), {11, 22}, cil, minimum, druh);
    EXPECT_EQ(druh, pcVrchol);
    EXPECT_EQ(cil, (tBod{12, 20}));

    // Without lines (no parMaCary) at most the insertion point.
    l.param = parBodVlozeni;
    minimum = 100;
    druh = pcNic;
    l.PrichytKPrvku(&vse, {12, 21}, cil, minimum, druh);
    EXPECT_EQ(druh, pcBodVlozeni);

    // A turned element: the vertex (2, 0) turned by 90 degrees lies at (10, 22).
    l.param = parMaCary;
    l.Uhel = std::numbers::pi / 2;
    minimum = 100;
    druh = pcNic;
    l.PrichytKPrvku(&vse, {10.1, 22}, cil, minimum, druh);
    EXPECT_EQ(druh, pcVrchol);
    EXPECT_NEAR(cil.xx, 10, 1e-12);
    EXPECT_NEAR(cil.yy, 22, 1e-12);
    EXPECT_NEAR(minimum, 0.01, 1e-12);
    // And the segment point beside it, back in plan coordinates.
    minimum = 100;
    druh = pcNic;
    l.PrichytKPrvku(&vse, {8, 23}, cil, minimum, druh);
    EXPECT_EQ(druh, pcCara);
    EXPECT_NEAR(cil.xx, 8, 1e-12);
    EXPECT_NEAR(cil.yy, 22, 1e-12);
}
