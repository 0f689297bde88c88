/*
 * Checks the list of integer IDs and the helpers that read old-format values, recognise paper
 * sizes and write out months. Streams are built from hand-written little-endian bytes, and the
 * position after a read shows how many bytes were taken. The current form of the list has a 32-bit
 * count and 32-bit IDs, the old one 16-bit values for both.
 */
#include <gtest/gtest.h>

#include "common/Fixtures.h"
#include "core/PromPomocne.h"
#include "core/SeznamIDs.h"
#include "core/Stream.h"

namespace {
TEST(SeznamIDs, StoredFormAndEditing) {
    tSeznamIDs l;
    // The repeated 5 is deliberate: the list keeps duplicates, and Odeber(5) below takes out only
    // the first of them.
    for (int32_t id : {5, 9, 5}) l.Pridej(id);
    TMemoryStream m;
    l.PUT(m);
    EXPECT_EQ(m.Data(), Hex("03 00 00 00 05 00 00 00 09 00 00 00 05 00 00 00"));
    l.Odeber(5);
    EXPECT_EQ(l.Ids(), (std::vector<int32_t>{9, 5}));
    l.Odeber(77);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.DejPozici(7), -1);
    EXPECT_EQ(l.DejPozici(5), 1);
    l.NASTAV(0, 11);
    EXPECT_EQ(l.DEJ(0), 11);
    // Two IDs are left, so only indexes 0 and 1 are valid; reading and writing outside them raise.
    EXPECT_THROW(l.DEJ(2), ExHortana);
    EXPECT_THROW(l.NASTAV(-1, 1), ExHortana);

    // Two IDs take 4 + 2 * 4 = 12 bytes. The AA after them belongs to whatever follows and must
    // stay unread.
    TMemoryStream hand(Hex("02 00 00 00 FF FF FF FF 10 00 00 00 AA"));
    l.GET(hand);
    EXPECT_EQ(l.Ids(), (std::vector<int32_t>{-1, 16}));
    EXPECT_EQ(hand.Position(), 12);
}

TEST(SeznamIDs, BadCountsAreRejected) {
    // In order: the count -1, a count of 3 with one ID behind it, the largest count, and a count
    // cut in half.
    for (const char *bytes : {"FF FF FF FF", "03 00 00 00 01 00 00 00", "FF FF FF 7F", "01 00"}) {
        tSeznamIDs l;
        l.Pridej(1);
        TMemoryStream m(Hex(bytes));
        EXPECT_THROW(l.GET(m), ExStream) << bytes;
    }
    tSeznamIDs l;
    TMemoryStream m(Hex("FE FF"));
    EXPECT_THROW(l.ImportZeStareVerze_Get(m), ExStream);
}

TEST(SeznamIDs, AssignAndOldFormat) {
    int vlastnik1 = 0, vlastnik2 = 0;
    tSeznamIDs a, b;
    a.Vlastnik = &vlastnik1;
    for (int32_t id : {3, 1, 2}) a.Pridej(id);
    b.Vlastnik = &vlastnik2;
    b.Pridej(99);
    b.Assign(&a);
    EXPECT_EQ(b.Ids(), a.Ids());
    EXPECT_EQ(b.Vlastnik, &vlastnik1);
    // Clearing the target before copying would lose the IDs here.
    b.Assign(&b);
    EXPECT_EQ(b.Ids(), a.Ids()) << "assigned to itself";
    b.Vlastnik = &vlastnik2;
    // A null source empties the list but leaves Vlastnik as it was.
    b.Assign(nullptr);
    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(b.Vlastnik, &vlastnik2);

    // A zero count ends the reading after two bytes and still replaces the earlier contents.
    TMemoryStream nula(Hex("00 00 07 00"));
    b.Pridej(4);
    b.ImportZeStareVerze_Get(nula);
    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(nula.Position(), 2);
    // The 16-bit IDs are signed: FF FF becomes -1, not 65535.
    TMemoryStream stare(Hex("02 00 FF FF 2A 00"));
    b.ImportZeStareVerze_Get(stare);
    EXPECT_EQ(b.Ids(), (std::vector<int32_t>{-1, 42}));
}

TEST(PromPomocne, OldFormatReaders) {
    TMemoryStream m(Hex("03 41 42 43 FE FF 01 02 03 04 FF FF 07 02 00 04 9F A0 A1"));
    EXPECT_EQ(Prom::NactiShortString(m, false), "ABC");
    EXPECT_EQ(m.Position(), 4);
    EXPECT_EQ(Prom::NactiSmallInt(m), -2);
    EXPECT_EQ(Prom::NactiLongInt(m), 0x04030201);
    EXPECT_EQ(Prom::NactiWord(m), 0xFFFF);
    EXPECT_EQ(Prom::NactiByte(m), 7);
    EXPECT_TRUE(Prom::NactiBoolean(m));
    EXPECT_FALSE(Prom::NactiBoolean(m));
    // Steps back onto the 00 just read. Without the step the next byte, 04, would be read.
    Prom::Preskoc(m, -1);
    EXPECT_FALSE(Prom::NactiBoolean(m));
    // Kamenický: 0xA9 is "ř", 0xA0 "á", 0xA1 "í"
    TMemoryStream k(Hex("03 A9 A0 A1 00"));
    EXPECT_EQ(Prom::NactiShortString(k, true), QString::fromUtf8("řáí"));
    EXPECT_EQ(Prom::NactiShortString(k, true), "");
    // The length byte promises five characters and one is there; the reader does not raise and the
    // "A" is kept.
    TMemoryStream kratky(Hex("05 41"));
    EXPECT_EQ(Prom::NactiShortString(kratky, false).left(1), "A");
}

TEST(PromPomocne, PaperSizes) {
    struct {
        double w, h;
        int index, orientace;
    } pripady[] = {{297, 210, 4, 1}, {210, 297, 4, 0}, {200, 300, -1, 9}, {841, 1189, 0, 0}, {210, 148, 5, 1},
                   {297.0001, 210, -1, 9},
                   // a size computed in Doubles is taken to the ten-thousandth, as layouts keep it
                   {297.00004, 209.99996, 4, 1}};
    for (const auto &p : pripady) {
        // The 9 shows that the orientation is left untouched when no format fits; otherwise it
        // becomes 1 for landscape and 0 for portrait.
        uint8_t o = 9;
        EXPECT_EQ(Prom::NajdiFormatPapiru(Currency::ZDouble(p.w), Currency::ZDouble(p.h), o), p.index)
            << p.w << "x" << p.h;
        EXPECT_EQ(o, p.orientace);
    }
}

TEST(PromPomocne, MonthsText) {
    auto mesice = [](std::initializer_list<int> m) {
        std::array<bool, 12> a{};
        for (int i : m) a[size_t(i - 1)] = true;
        return a;
    };
    // Neighbouring months join into a range, even just two of them, as XI.-XII. below shows.
    // December and January do not join across the turn of the year.
    EXPECT_EQ(Prom::SestavTextMesicu(mesice({3, 4, 5, 6, 9}), "-", ", "), "III.-VI., IX.");
    EXPECT_EQ(Prom::SestavTextMesicu(mesice({5}), "-", ", "), "V.");
    EXPECT_EQ(Prom::SestavTextMesicu(mesice({}), "-", ", "), "");
    EXPECT_EQ(Prom::SestavTextMesicu(mesice({12, 1}), "-", ", "), "I., XII.");
    EXPECT_EQ(Prom::SestavTextMesicu(mesice({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), " až ", "; "), "I. až XII.");
    EXPECT_EQ(Prom::SestavTextMesicu(mesice({1, 3, 11, 12}), "-", ", "), "I., III., XI.-XII.");
}
} // namespace
