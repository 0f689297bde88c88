/*
 * Checks rounding, 32-bit multiply-and-divide, bit changes, hex text and SHA-1 digests against
 * fixed expected values. Tables of cases feed one call per row, usually with the inputs in the
 * trace so that a failing row can be told apart. The stored rounding rule also goes through a
 * memory stream, once written and once read, before it is applied. The tests share no state, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/Fixtures.h"
#include "core/Stream.h"
#include "core/UNIBajty.h"
#include "core/UNICisla.h"

using namespace UNI;

// Up means away from zero and down means towards it, so -1.25 gives -1.5 and -1.0. The two nearest
// modes differ on ties: 1.25 / 0.5 = 2.5 goes to the even 2 (1.0) or away from zero to 3 (1.5). A
// step of zero or less, or an unknown direction, returns the value unchanged.
TEST(ZaokrouhliNaNasobky, FourDirections) {
    struct Pripad { tSmerZaokrouhlovani smer; double x, krok, vysledek; };
    const Pripad pripady[] = {
        {szNaSudou, 1.25, 0.5, 1.0},      {szMatematicky, 1.25, 0.5, 1.5}, {szNahoru, 1.25, 0.5, 1.5},
        {szDolu, 1.25, 0.5, 1.0},         {szNahoru, -1.25, 0.5, -1.5},    {szDolu, -1.25, 0.5, -1.0},
        {szNaSudou, -1.25, 0.5, -1.0},    {szMatematicky, -1.25, 0.5, -1.5},
        {szNaSudou, 1.75, 0.5, 2.0},      {szNaSudou, 1.3, 0.5, 1.5},     {szMatematicky, 1.2, 0.5, 1.0},
        {szNahoru, 1.0, 0.5, 1.0},        {szNahoru, 41, 5, 45},          {szDolu, 49, 5, 45},
        {szMatematicky, 7.5, 5, 10},      {szNaSudou, 7.5, 5, 10},        {szNaSudou, 12.5, 5, 10},
        {szNahoru, 1.25, 0, 1.25},        {szDolu, 1.25, -1, 1.25},       {tSmerZaokrouhlovani(7), 1.25, 0.5, 1.25},
        {szNahoru, 1e308, 1e-10, 1e308},  // the quotient overflows: unchanged
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.smer) << ": " << p.x << " step " << p.krok);
        EXPECT_DOUBLE_EQ(ZaokrouhliNaNasobky(p.smer, p.x, p.krok), p.vysledek);
    }
    // NaN compares unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(ZaokrouhliNaNasobky(szNahoru, std::nan(""), 0.5)));
}

TEST(Zaokrouhli, StoredRuleLayoutAndUse) {
    // Direction byte, then the step x 10,000 as a little-endian Int64.
    TMemoryStream s;
    WriteValue(s, tZaokrouhlovani::Z(szNahoru, 5));
    // 5 x 10,000 = 50,000 = 0xC350, low byte first.
    EXPECT_EQ(s.Data(), Hex("01 50 C3 00 00 00 00 00 00"));

    TMemoryStream r(Hex("03 10 27 00 00 00 00 00 00"));
    const auto pravidlo = ReadValueStrict<tZaokrouhlovani>(r);
    EXPECT_EQ(pravidlo.Smer, szMatematicky);
    EXPECT_EQ(pravidlo.Krok(), 1.0);
    EXPECT_EQ(Zaokrouhli(pravidlo, 2.5), 3.0);
    EXPECT_EQ(Zaokrouhli(tZaokrouhlovani::Z(szNahoru, 5), 12), 15.0);
    // 0.0001 is one stored unit, the finest step the format can hold; 0.00011 is 1.1 steps and
    // goes up to 2.
    EXPECT_EQ(Zaokrouhli(tZaokrouhlovani::Z(szNahoru, 0.0001), 0.00011), 0.0002);
}

// Rounds towards positive infinity, so -7 gives -5, where szNahoru would move away from zero to
// -10. A zero step returns the value as it is.
TEST(ZaokrouhliNahoruNaNasobek, UpToTheNextMultiple) {
    struct Pripad { double x, krok, vysledek; };
    const Pripad pripady[] = {{7, 5, 10}, {-7, 5, -5}, {10, 5, 10}, {0, 5, 0}, {0.3, 0.25, 0.5}, {7, 0, 7}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.x << " step " << p.krok);
        EXPECT_DOUBLE_EQ(ZaokrouhliNahoruNaNasobek(p.x, p.krok), p.vysledek);
    }
}

// The quotient is cut towards zero, so -21 / 2 gives -10. A result outside 32 bits stops at the
// nearer limit: min x min / -1 is -2^62 and gives min.
TEST(MulDiv64, WideProductAndLimits) {
    struct Pripad { int32_t a, b, c, vysledek; };
    const int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
    const Pripad pripady[] = {
        {1000000, 1000000, 1000, 1000000000},  // the product needs 64 bits
        {7, 3, 2, 10}, {-7, 3, 2, -10}, {7, -3, -2, 10},
        {max, 2, 1, max}, {min, 2, 1, min}, {min, min, -1, min}, {max, max, max, max},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.a << " * " << p.b << " / " << p.c);
        EXPECT_EQ(MulDiv64(p.a, p.b, p.c), p.vysledek);
    }
    EXPECT_THROW(MulDiv64(1, 2, 0), ExHortana);
}

TEST(Bity, SetClearAndReplaceTwoBits) {
    struct Pripad { uint8_t bajt; uint8_t maska; bool zapnout; uint8_t vysledek; };
    const Pripad pripady[] = {{0x0F, 0x30, true, 0x3F}, {0x3F, 0x0F, false, 0x30}, {0x00, 0x00, true, 0x00}};
    for (const auto &p : pripady) {
        uint8_t b = p.bajt;
        NastavBity(b, p.maska, p.zapnout);
        EXPECT_EQ(b, p.vysledek);
    }
    struct Pripad2 { uint8_t bajt; int32_t pozice, hodnota; uint8_t vysledek; };
    // The two bits are cleared before the low two bits of the value go in: 0xFF at position 2
    // becomes 0xF3, then 0xF7 with value 1. At position 7 the upper bit falls off the byte, and
    // positions outside 0 to 7 change nothing.
    const Pripad2 pripady2[] = {
        {0xFF, 2, 1, 0xF7}, {0x00, 6, 3, 0xC0}, {0x00, 7, 3, 0x80}, {0xAA, 8, 3, 0xAA},
        {0xAA, -1, 3, 0xAA}, {0x00, 0, 7, 0x03}, {0xFF, 0, 0, 0xFC},
    };
    for (const auto &p : pripady2) {
        SCOPED_TRACE(testing::Message() << int(p.bajt) << " pos " << p.pozice << " = " << p.hodnota);
        uint8_t b = p.bajt;
        NastavDvaBity(b, p.pozice, p.hodnota);
        EXPECT_EQ(b, p.vysledek);
    }
}

TEST(BajtyNaHex, UpperCaseDigitsOfTheFirstBytes) {
    const QByteArray b = Hex("01 ab FF");
    struct Pripad { int32_t n; const char *text; };
    // A count beyond the array stops at its end; zero or a negative count gives empty text.
    const Pripad pripady[] = {{2, "01AB"}, {3, "01ABFF"}, {10, "01ABFF"}, {0, ""}, {-1, ""}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.n);
        EXPECT_EQ(BajtyNaHex(b, p.n), QString::fromLatin1(p.text));
        EXPECT_EQ(BajtyNaHexAnsi(b, p.n), QByteArray(p.text));
    }
}

TEST(BajtyNaHexSkupiny, GroupsOfFiveBytes) {
    QByteArray dvanact, ctyricet;
    for (int k = 0; k < 12; ++k) dvanact.append(char(k));
    for (int k = 0; k < 40; ++k) ctyricet.append(char(0xA0 + k));
    EXPECT_EQ(BajtyNaHexSkupiny(dvanact), "0001020304-0506070809-0A0B");
    // Of the 40 bytes only the first 30 appear, A0 to BD in six groups.
    EXPECT_EQ(BajtyNaHexSkupiny(ctyricet),
              "A0A1A2A3A4-A5A6A7A8A9-AAABACADAE-AFB0B1B2B3-B4B5B6B7B8-B9BABBBCBD");
    EXPECT_EQ(BajtyNaHexSkupiny(Hex("01 02 03 04 05")), "0102030405");
    EXPECT_EQ(BajtyNaHexSkupiny({}), "");
}

TEST(Sha1, StandardDigestAndEmptyInput) {
    // The FIPS 180 test vector for "abc".
    const QByteArray abc = Hex("A9 99 3E 36 47 06 81 6A BA 3E 25 71 78 50 C2 6C 9C D0 D8 9D");
    EXPECT_EQ(Sha1Bajtu("abc"), abc);
    EXPECT_EQ(Sha1Bufferu("abcdef", 3), abc);
    EXPECT_EQ(Sha1Bajtu("x").size(), 20);
    EXPECT_EQ(Sha1Bufferu("abc", 2), Sha1Bajtu("ab"));
    // Empty input gives an empty array, not the 20-byte digest that SHA-1 defines for an empty
    // message.
    EXPECT_TRUE(Sha1Bajtu({}).isEmpty());
    EXPECT_TRUE(Sha1Bufferu("abc", 0).isEmpty());
    EXPECT_TRUE(Sha1Bufferu("abc", -1).isEmpty());
}
