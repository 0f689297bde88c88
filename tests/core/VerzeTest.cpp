#include <gtest/gtest.h>

#include "common/Fixtures.h"
#include "core/Prom.h"
#include "core/UNI.h"
#include "core/Verze.h"

namespace {
// Every test leaves the process-wide read version as it found it: at the program's own.
class ReadVersionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ReadVersion(), kAktualniVerze); }
    void TearDown() override { Prom::NastavAktualniVerzi(); }
};
} // namespace

TEST_F(ReadVersionTest, CombinedVersionRule) {
    struct Pripad {
        uint16_t verze;
        uint8_t podverze;
        int32_t v;
    };
    const Pripad pripady[] = {
        {265, 3, 265}, {329, 7, 329}, {330, 0, 330}, {330, 1, 3301},
        {331, 0, 3310}, {605, 4, 6054}, {627, 0, 6270}, {65535, 255, 655605},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(SetReadVersion(p.verze, p.podverze), p.v) << p.verze << "." << int(p.podverze);
        EXPECT_EQ(ReadVersion(), p.v);
    }
    EXPECT_EQ(Prom::NastavAktualniVerzi(), kAktualniVerze);
    EXPECT_EQ(ReadVersion(), kAktualniVerze);
}

TEST_F(ReadVersionTest, StringFormChangesAt4900) {
    EXPECT_TRUE(Prom::JeVerzeAnsi(4899));
    EXPECT_FALSE(Prom::JeVerzeAnsi(4900));
    EXPECT_TRUE(Prom::JeVerzeAnsi(330));
    EXPECT_FALSE(Prom::JeVerzeAnsi(6270));

    // 489.9 is combined 4899 (legacy strings), 490.0 is 4900 (UTF-16).
    SetReadVersion(489, 9);
    EXPECT_TRUE(ReadsAnsiStrings());
    SetReadVersion(490, 0);
    EXPECT_FALSE(ReadsAnsiStrings());
    Prom::NastavAktualniVerzi();
    EXPECT_FALSE(ReadsAnsiStrings());
}

TEST_F(ReadVersionTest, HeaderLayout) {
    TMemoryStream w;
    ZapisHlavicku(w, "PRJ");
    // Tag, 0x1A, version 627 = 0x0273, sub-version 2, three zero bytes.
    EXPECT_EQ(w.Data(), Hex("50 52 4A 1A 73 02 02 00 00 00"));

    TMemoryStream r(Hex("53 42 61 1A 4A 01 01 00 00 00"));
    const tHlavicka h = NactiHlavicku(r, "SBa");
    EXPECT_TRUE(h.Platna);
    EXPECT_EQ(h.Verze, 330);
    EXPECT_EQ(h.Podverze, 1);
    EXPECT_EQ(r.Position(), 10);
}

TEST_F(ReadVersionTest, TaggedReadSetsTheStoredVersionAndRestoresItHoweverItEnds) {
    // A file of 489.9 holds its strings as Windows-1250 bytes.
    {
        TMemoryStream r(Hex("53 42 61 1A E9 01 09 00 00 00 03 00 00 00 E8 61 6A"));
        tCteniVerze cteni;
        ASSERT_TRUE(cteni.Zacni(r, "SBa"));
        EXPECT_EQ(ReadVersion(), 4899);
        EXPECT_EQ(UNI::NactiString(r, ReadsAnsiStrings()), QStringLiteral("čaj"));
    }
    EXPECT_EQ(ReadVersion(), kAktualniVerze);

    // A read that fails with the short-read error still restores the version.
    TMemoryStream kratky(Hex("53 42 61 1A 4A 01 01 00 00 00 05 00"));
    EXPECT_THROW(
        {
            tCteniVerze cteni;
            ASSERT_TRUE(cteni.Zacni(kratky, "SBa"));
            EXPECT_EQ(ReadVersion(), 3301);
            UNI::NactiString(kratky, ReadsAnsiStrings());
        },
        ExStream);
    EXPECT_EQ(ReadVersion(), kAktualniVerze);
}

TEST_F(ReadVersionTest, WrongOrShortTagLeavesTheReadVersionAlone) {
    const char *chybne[] = {
        "53 42 62 1A E9 01 09 00 00 00",  // another file's letters
        "53 42 61 00 E9 01 09 00 00 00",  // no 0x1A after the letters
        "73 62 61 1A E9 01 09 00 00 00",  // letters compare case-sensitively
        "53 42 61 1A E9",                 // shorter than a header
    };
    for (const char *hex : chybne) {
        TMemoryStream r(Hex(hex));
        tCteniVerze cteni;
        EXPECT_FALSE(cteni.Zacni(r, "SBa")) << hex;
        EXPECT_EQ(ReadVersion(), kAktualniVerze) << hex;
    }
}
