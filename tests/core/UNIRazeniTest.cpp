/*
 * Checks the quicksort base class and the comparison functions used for ordering numbers, texts
 * and raw bytes. The sort is driven through two subclasses: the one for double arrays, and a local
 * one that checks each index and can be told to compare wrongly. Comparison tests walk tables of
 * pairs; where just the direction of a result matters, it is reduced to its sign first. The last
 * test depends on the program's locale, which it sets itself in two steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <QCollator>

#include "common/Fixtures.h"
#include "common/Lokalizace.h"
#include "core/UNIRazeni.h"

using namespace UNI;

namespace {

// Reduces a comparison result to -1, 0 or 1, so that the tests do not depend on its size.
int Znamenko(int32_t v) { return (v > 0) - (v < 0); }

// A sorter over ints whose accesses are bounds-checked and whose comparison can be made
// inconsistent on purpose, to see that the quicksort never leaves lo..hi nor runs for ever.
class tSortKontrolovany : public tSortObject {
public:
    // Keeps a reference, so the vector must outlive the sorter. The bounds are inclusive and
    // should match those given to Serad, or valid accesses would throw.
    explicit tSortKontrolovany(std::vector<int> &pole, int lo, int hi) : fPole(pole), fLo(lo), fHi(hi) {}
    bool fNesmyslne = false;
    int fPristupy = 0;

protected:
    // The pivot is kept by value, because later swaps may move the item away from index i.
    void SelectPivot(int32_t i) override { fPivot = Prvek(i); }
    int32_t CompareWith(int32_t i) override {
        const int v = Prvek(i);
        if (fNesmyslne) return -1;  // everything sorts before the pivot, even the pivot itself
        return v < fPivot ? -1 : (v > fPivot ? 1 : 0);
    }
    void SwapItems(int32_t i, int32_t j) override { std::swap(Prvek(i), Prvek(j)); }

private:
    // Comparisons, swaps and the choice of pivot all reach the array through here, so one check
    // covers them. It throws even for an index that is valid in the vector but lies outside
    // lo..hi.
    int &Prvek(int32_t i) {
        ++fPristupy;
        if (i < fLo || i > fHi) throw std::out_of_range("index outside the sorted range");
        return fPole.at(i);
    }
    std::vector<int> &fPole;
    int fLo, fHi, fPivot = 0;
};

} // namespace

TEST(Serad, SortsTheCallersDoubleArray) {
    std::vector<double> pole{3, 1, 2};
    tSortDoubleDynArray(pole).Serad(0, 2);
    EXPECT_EQ(pole, (std::vector<double>{1, 2, 3}));
}

// A range whose end is not above its start is left alone; 0 to -1 is what an empty array gives as
// 0 to size - 1.
TEST(Serad, EmptyAndSingleRangesDoNothing) {
    std::vector<double> pole{5, 4, 3};
    tSortDoubleDynArray s(pole);
    s.Serad(1, 1);
    s.Serad(2, 0);
    s.Serad(0, -1);
    EXPECT_EQ(pole, (std::vector<double>{5, 4, 3}));
}

TEST(Serad, TouchesOnlyItsRange) {
    // The largest value stands before the range and the smallest after it, so a sort that strayed
    // outside would move them.
    std::vector<int> pole{9, 7, 3, 5, 1, 0};
    tSortKontrolovany s(pole, 1, 4);
    s.Serad(1, 4);
    EXPECT_EQ(pole, (std::vector<int>{9, 1, 3, 5, 7, 0}));
}

TEST(Serad, MatchesStdSortOnManyShapes) {
    // A fixed seed gives the same input on each run, so a failure can be repeated.
    std::mt19937 gen(12345);
    std::uniform_int_distribution<int> maloHodnot(0, 3), hodne(-100000, 100000);
    const int n = 20000;
    // Sorted, reversed and equal inputs are the shapes on which a quicksort with a poor pivot
    // choice turns quadratic or recurses deeply.
    std::vector<std::vector<int>> vstupy(5);
    for (int k = 0; k < n; ++k) {
        vstupy[0].push_back(hodne(gen));      // random
        vstupy[1].push_back(maloHodnot(gen)); // many duplicates
        vstupy[2].push_back(k);               // sorted
        vstupy[3].push_back(n - k);           // reversed
        vstupy[4].push_back(7);               // all equal
    }
    for (auto &pole : vstupy) {
        std::vector<int> ocekavane = pole;
        std::sort(ocekavane.begin(), ocekavane.end());
        tSortKontrolovany(pole, 0, n - 1).Serad(0, n - 1);
        EXPECT_EQ(pole, ocekavane);
    }
}

TEST(Serad, InconsistentComparisonStaysInRangeAndEnds) {
    std::vector<int> pole{4, 8, 1, 9, 2, 7, 3};
    tSortKontrolovany s(pole, 0, 6);
    s.fNesmyslne = true;
    EXPECT_NO_THROW(s.Serad(0, 6));
    // Shows that the sort did reach the items; a sort that returned at once would pass the other
    // checks.
    EXPECT_GT(s.fPristupy, 0);
    // The order after a senseless comparison is not defined, so a sorted copy is compared to see
    // that the same values are still there.
    std::vector<int> serazene = pole;
    std::sort(serazene.begin(), serazene.end());
    EXPECT_EQ(serazene, (std::vector<int>{1, 2, 3, 4, 7, 8, 9}));  // nothing lost or duplicated
}

TEST(Serad, NanAndInfinitiesSortWithoutRunningOffTheArray) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    std::vector<double> pole{nan, 2, inf, -inf, nan, 1, inf};
    tSortDoubleDynArray(pole).Serad(0, int32_t(pole.size()) - 1);
    // Stops the test here on a wrong size, before the fixed indexes below could read past the end.
    ASSERT_EQ(pole.size(), 7u);
    EXPECT_EQ(pole[0], -inf);
    EXPECT_EQ(pole[1], 1);
    EXPECT_EQ(pole[2], 2);
    EXPECT_EQ(pole[3], inf);
    EXPECT_EQ(pole[4], inf);
    // NaN goes after positive infinity and has to be tested with isnan, since it never compares
    // equal.
    EXPECT_TRUE(std::isnan(pole[5]) && std::isnan(pole[6]));
}

TEST(PorovnejDouble, ToleranceAndSpecialValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Pripad { double a, b; int znamenko; };
    // The tolerance grows with the size of the numbers: near 0 a difference of 1e-12 still counts
    // as equal, and near 1e6 so does 1e-7, but not 1e-5. Two NaN are equal and follow any number,
    // which gives them a definite place in a sort.
    const Pripad pripady[] = {
        {1, 2, -1},           {2, 1, 1},          {1, 1 + 1e-13, 0},      {0, 1e-12, 0},
        {0, 2e-12, -1},       {1e6, 1e6 + 1e-7, 0}, {1e6, 1e6 + 1e-5, -1}, {inf, inf, 0},
        {-inf, inf, -1},      {nan, nan, 0},      {nan, 1, 1},            {1, nan, -1},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.a << " vs " << p.b);
        EXPECT_EQ(Znamenko(PorovnejDouble(p.a, p.b)), p.znamenko);
    }
}

// Runs of digits compare as whole numbers of any length, so leading zeros do not count and values
// past 64 bits still order correctly.
TEST(PorovnejPrirozene, OrdersNumbersByValueAndLettersWithoutCase) {
    struct Pripad { const char *a, *b; int znamenko; };
    const Pripad pripady[] = {
        {"Strom 2", "Strom 10", -1},
        {"Strom 10", "Strom 2", 1},
        {"Strom 007", "Strom 7", 0},
        {"Strom 007a", "Strom 7b", -1},   // equal numbers continue the walk
        {"abc", "ABC", 0},
        {"aB1", "Ab2", -1},
        {"", "a", -1},
        {"a", "", 1},
        {"", "", 0},
        {"x2", "x2y", -1},                // a used-up text sorts first
        {"a_", "aa", 1},                  // letters fold to upper case: 'A' < '_'
        {"2", "a", -1},
        {"Ž", "Z", 1},                    // other characters by their code
        {"9223372036854775808", "9223372036854775807", 1},  // just beyond 64 bits
        {"Strom 1000000000000000000000000", "Strom 9", 1},  // 25 digits
        {"Strom 1000000000000000000000000", "Strom 1000000000000000000000001", -1},
        {"Strom 00001000000000000000000000000", "Strom 1000000000000000000000000", 0},
        {"m\u00B2", "m\u00B3", -1},       // superscript digits by their value
        {"\u0662", "\u0661\u0660", -1},  // Arabic-Indic 2 before 10
    };
    for (const auto &p : pripady) {
        const QString a = QString::fromUtf8(p.a), b = QString::fromUtf8(p.b);
        SCOPED_TRACE(testing::Message() << p.a << " vs " << p.b);
        EXPECT_EQ(Znamenko(PorovnejPrirozene(a, b)), p.znamenko);
        // Swapping the texts must flip the sign, as std::sort relies on a consistent order.
        EXPECT_EQ(Znamenko(PorovnejPrirozene(b, a)), -p.znamenko);
    }
}

TEST(PorovnejPrirozene, SortsALongList) {
    // The longest number has 21 digits, more than a 64-bit integer can hold.
    QStringList texty{"Strom 10", "strom 2", "Keř", "Strom 100000000000000000000", "Strom 1", "STROM 3"};
    std::sort(texty.begin(), texty.end(),
              [](const QString &a, const QString &b) { return PorovnejPrirozene(a, b) < 0; });
    EXPECT_EQ(texty, (QStringList{"Keř", "Strom 1", "strom 2", "STROM 3", "Strom 10", "Strom 100000000000000000000"}));
}

// The count stops at the first difference and is divided by the length of the longer text: "ab"
// against "abcd" gives 2 / 4. Case is ignored, also for accented letters, and two empty texts
// count as fully alike, which avoids 0 / 0.
TEST(PodobnostZacatku, CountsAgreeingLeadingPositions) {
    struct Pripad { const char *a, *b; double podobnost; };
    const Pripad pripady[] = {
        {"Abcd", "abXY", 0.5}, {"", "a", 0.0},   {"a", "", 0.0},  {"", "", 1.0},
        {"abc", "ABC", 1.0},   {"ab", "abcd", 0.5}, {"xbc", "abc", 0.0},
        {"žluť", "ŽLUŤOUČKÝ", 4.0 / 9.0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.a << " vs " << p.b);
        EXPECT_DOUBLE_EQ(PodobnostZacatku(QString::fromUtf8(p.a), QString::fromUtf8(p.b)), p.podobnost);
    }
}

TEST(PorovnejBajty, ComparesUnsignedBytesThenLengths) {
    struct Pripad { const char *a, *b; int32_t vysledek; };
    // Content decides before length: 01 03 follows 01 02 03 although it is shorter. The result is
    // exactly -1, 0 or 1.
    const Pripad pripady[] = {
        {"01 02", "01 02 03", -1}, {"01 03", "01 02 03", 1}, {"01 02 03", "01 02 03", 0},
        {"", "", 0},               {"", "00", -1},           {"80", "7F", 1},  // bytes are unsigned
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.a << " vs " << p.b);
        EXPECT_EQ(PorovnejBajty(Hex(p.a), Hex(p.b)), p.vysledek);
    }
}

TEST(PorovnejPamet, DifferenceOfFirstUnequalBytes) {
    struct Pripad { const char *a, *b; int64_t n; int32_t vysledek; };
    // The result is the first byte minus the second, both unsigned: FF - 00 = 255 and 00 - 80 =
    // -128. Bytes from position n on are not looked at, so n = 0 gives 0.
    const Pripad pripady[] = {
        {"01 FF", "01 00", 2, 255}, {"01 FF", "01 00", 1, 0}, {"00", "80", 1, -128},
        {"05 06", "05 06", 2, 0},   {"05", "06", 0, 0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.a << " vs " << p.b << " n=" << p.n);
        // The temporary arrays live until the call has returned, so their data pointers stay valid
        // for it.
        EXPECT_EQ(PorovnejPamet(Hex(p.a).constData(), Hex(p.b).constData(), p.n), p.vysledek);
    }
}

TEST(SeradDvaDouble, PutsTheSmallerFirst) {
    double a = 3, b = -1;
    SeradDvaDouble(a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 3);
    // A pair already in order must stay as it is, not be swapped back.
    SeradDvaDouble(a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 3);
}

// The shared collator follows the program's locale as it changes and keeps its case mode:
// in Czech "ch" is a letter of its own after "h", in English it sorts among the c's.
TEST(KolatorJazyka, FollowsTheLocaleAndTheCaseMode) {
    {
        tLokalizace cz(tLokalizace::Cesky());
        EXPECT_GT(UNI::KolatorJazyka(Qt::CaseInsensitive).compare("chrpa", "hrách"), 0);
        EXPECT_EQ(UNI::KolatorJazyka(Qt::CaseInsensitive).compare("Rosa", "rosa"), 0);
        // Only the inequality is checked, since which case comes first is left to the collation.
        EXPECT_NE(UNI::KolatorJazyka(Qt::CaseSensitive).compare("Rosa", "rosa"), 0);
    }
    tLokalizace en(tLokalizace::Anglicky());
    EXPECT_LT(UNI::KolatorJazyka(Qt::CaseInsensitive).compare("chrpa", "hrách"), 0);
    EXPECT_LT(UNI::KolatorJazyka(Qt::CaseSensitive).compare("chrpa", "hrách"), 0);
    // Follows a case-sensitive call on purpose: the mode of that call must not stick to the shared
    // collator.
    EXPECT_EQ(UNI::KolatorJazyka(Qt::CaseInsensitive).compare("Rosa", "rosa"), 0);
}
