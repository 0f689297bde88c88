// What a picked perennial proposes for a bed or a flower, over hand-made perennial records.
#include <gtest/gtest.h>

#include <QLocale>
#include <cstring>

#include "plantdb/NavrhTrvalky.h"

namespace {
// Builds a record in which only foliage colour, flower colours, intensity, the combine flag,
// height and density are set. Heights are in centimetres: 30 to 60 here becomes 0.45 m in the
// proposal.
tCharaktTrvalky TrvalkaNavrhu(std::array<uint8_t, 5> barvy, int intenzita, bool kombinovat) {
    tCharaktTrvalky t;
    // Clearing first keeps fields not assigned below, such as Stalezel, at zero instead of
    // indeterminate.
    std::memset(&t, 0, sizeof t);
    t.BarvaOlisteni = 2;
    for (int i = 0; i < 5; ++i) t.KvetyBarvy[i] = barvy[size_t(i)];
    t.KvetyIntenzita = int8_t(intenzita);
    t.KvetyKombinovatBarvy = kombinovat ? 1 : 0;
    t.VyskaOd = 30;
    t.VyskaDo = 60;
    t.KsMOd = 5;
    t.KsMDo = 8;
    return t;
}
} // namespace

// Flower and leaf weights are expected separately and need not sum to 100: with the first colour
// unset and the flag clear, the flowers get 0 while the leaves stay at 18 and 2, so the total is
// 20.
TEST(NavrhTrvalky, WeightsFollowIntensityAndTheCombineFlag) {
    struct {
        const char *nazev;
        std::array<uint8_t, 5> barvy;
        int intenzita;
        bool kombinovat;
        std::array<uint8_t, 5> kvetyV;
        std::array<uint8_t, 2> listyV;
    } const pripady[] = {
        {"five colours combined share 80", {12, 14, 15, 16, 17}, 40, true, {16, 16, 16, 16, 16}, {18, 2}},
        {"flag clear gives all to the first", {12, 14, 15, 16, 17}, 40, false, {80, 0, 0, 0, 0}, {18, 2}},
        {"combined over the set colours only", {12, 0, 15, 0, 0}, 40, true, {40, 0, 40, 0, 0}, {18, 2}},
        {"no first colour takes no weight", {0, 14, 0, 0, 0}, 40, false, {0, 0, 0, 0, 0}, {18, 2}},
        {"intensity above 60 leaves no leaves", {12, 0, 0, 0, 0}, 80, false, {100, 0, 0, 0, 0}, {0, 0}},
        {"negative intensity limits leaves at 100", {12, 0, 0, 0, 0}, -50, false, {0, 0, 0, 0, 0}, {92, 8}},
    };
    for (const auto &c : pripady) {
        const tNavrhTrvalky n = NavrhTrvalky::Navrhni(TrvalkaNavrhu(c.barvy, c.intenzita, c.kombinovat));
        EXPECT_EQ(n.KvetyV, c.kvetyV) << c.nazev;
        EXPECT_EQ(n.ListyV, c.listyV) << c.nazev;
        // Colours are passed on whatever their weight: with the flag clear, slots 1 to 4 weigh 0
        // but still hold a colour, and an unset slot must stay 0.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(n.BarvyKvetu[size_t(i)] == 0, c.barvy[size_t(i)] == 0) << c.nazev << " colour " << i;
    }
}

TEST(NavrhTrvalky, ColoursHeightDensityAndEvergreen) {
    tCharaktTrvalky t = TrvalkaNavrhu({12, 0, 0, 0, 0}, 0, false);
    t.Stalezel = 2;
    const tNavrhTrvalky n = NavrhTrvalky::Navrhni(t);
    EXPECT_EQ(n.BarvyListu[0], DrevinyDat::DejBarvuPaletyBgra(2));
    EXPECT_EQ(n.BarvyListu[1], DrevinyDat::DejBarvuPaletyBgra(DrevinyDat::ZesvetliBarvu(2)));
    EXPECT_EQ(n.BarvyKvetu[0], DrevinyDat::DejBarvuPaletyBgra(12));
    // Midpoint of the height range: (30 + 60) / 2 = 45 cm.
    EXPECT_DOUBLE_EQ(n.VyskaM, 0.45);
    EXPECT_EQ(n.KsNaM2, 7);  // 6.5 rounded away from zero, within 5 to 8
    EXPECT_TRUE(n.Stalezeleny);
    // Only the value changes from 2 to 1, and that already no longer counts as evergreen.
    t.Stalezel = 1;
    // Without a foliage colour both leaf colours must be 0, so no lightened shade is derived from
    // index 0.
    t.BarvaOlisteni = 0;
    const tNavrhTrvalky bezListu = NavrhTrvalky::Navrhni(t);
    EXPECT_FALSE(bezListu.Stalezeleny);
    EXPECT_EQ(bezListu.BarvyListu[0], 0u);
    EXPECT_EQ(bezListu.BarvyListu[1], 0u);
}

TEST(NavrhTrvalky, HeightLineShowsOneHeightOrTheRange) {
    tCharaktTrvalky t = TrvalkaNavrhu({}, 0, false);
    // Equal limits collapse to a single figure, 40 cm shown as 0.40 with the default locale's
    // decimal separator.
    t.VyskaOd = t.VyskaDo = 40;
    EXPECT_EQ(NavrhTrvalky::TextVysky(t), QStringLiteral("DB: výška ") + QLocale().toString(0.4, 'f', 2));
    t.VyskaOd = 30;
    t.VyskaDo = 60;
    EXPECT_EQ(NavrhTrvalky::TextVysky(t),
              QStringLiteral("DB: výška %1 - %2").arg(QLocale().toString(0.3, 'f', 2), QLocale().toString(0.6, 'f', 2)));
}
