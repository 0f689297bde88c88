/*
 * Checks the message boxes, text-to-number conversions and number formatting of UNI. A
 * tZaznamDialogu object supplies prepared answers and collects what the boxes were asked to show,
 * so it is created before the first call and inspected afterwards. The tests that expect
 * language-dependent separators hold a tLokalizace object for the scope in which they compare
 * texts. Rejected input is reported by exceptions, whose type and sometimes message are part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"

namespace {

TEST(UNIZpravy, BoxesGoThroughTheInstalledImplementation) {
    tZaznamDialogu z;
    // Questions use up the answers in this order. The warning shown first takes none, so the 0
    // goes to the first question, and the fourth question finds the list empty.
    z.odpovedi = {0, 2, 1};
    UNI::ZobrazUpozorneni("Soubor chybí.");
    EXPECT_EQ(UNI::DotazAnoNeStorno("Uložit?"), 0);
    EXPECT_EQ(UNI::DotazAnoNeStornoVse("Přepsat?"), 2);
    EXPECT_EQ(UNI::DotazOpakovat("Znovu?"), 1);
    EXPECT_EQ(UNI::DotazOpakovat("Ještě?"), -1);  // no answer prepared: the box was closed
    // The box is recorded before the exception leaves the call, which is why six records are
    // expected below.
    EXPECT_THROW(UNI::UpozorneniAPrerus("Konec."), ExAbort);
    ASSERT_EQ(z.zaznamy.size(), 6u);
    EXPECT_EQ(z.zaznamy[0].titulek, "Upozornění");
    EXPECT_EQ(z.Texty(), QStringList({"Soubor chybí.", "Uložit?", "Přepsat?", "Znovu?", "Ještě?", "Konec."}));
    EXPECT_EQ(z.zaznamy[5].druh, "Zprava");
    EXPECT_EQ(UNI::AnoNe(true), "Ano");
    EXPECT_EQ(UNI::AnoNe(false), "Ne");
}

TEST(UNIZpravy, IntegerTexts) {
    struct {
        const char *text;
        // Decides what blank text means: true turns it into 0, false makes it an error.
        bool prazdnyNula;
        // The marker is itself an int, so no row can expect that number as a result. INT32_MIN
        // stays usable and is written as -2147483647 - 1, because 2147483648 does not fit an int.
        int hodnota;  // INT32_MIN+1 marks an error
    } pripady[] = {
        {"  12  ", true, 12}, {"\t\n", true, 0}, {"", false, -2147483647}, {"007", false, 7},
        {"-15", false, -15}, {"+3", false, 3}, {"$1F", false, 31}, {"1,5", true, -2147483647},
        {"1.5", true, -2147483647}, {"12a", true, -2147483647}, {"2147483648", true, -2147483647},
        {"-2147483648", true, -2147483647 - 1}, {"1 000", true, -2147483647}, {"-", true, -2147483647},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        if (p.hodnota == -2147483647) {
            try {
                UNI::CeleCisloZTextu(p.text, p.prazdnyNula);
                ADD_FAILURE() << "accepted";
            } catch (const ExChybnaHodnota &e) {
                EXPECT_EQ(e.Zprava(), "Hodnota (celé číslo) je chybně zadána.");
            }
        } else {
            EXPECT_EQ(UNI::CeleCisloZTextu(p.text, p.prazdnyNula), p.hodnota);
        }
    }
}

TEST(UNIZpravy, RangeMessageUsesTheUsersFormat) {
    tLokalizace l(tLokalizace::Cesky());
    EXPECT_NO_THROW(UNI::KontrolaRozsahu(0, 0, 100));
    EXPECT_NO_THROW(UNI::KontrolaRozsahu(100, 0, 100));
    try {
        UNI::KontrolaRozsahu(1234.5, 0, 100);
        ADD_FAILURE();
    } catch (const ExChybnaHodnota &e) {
        EXPECT_EQ(e.Zprava(), QString::fromUtf8("Vámi zadaná hodnota (1\u00A0234,5) je mimo povolený rozsah (0 - 100)."));
    }
    // NaN compares false with both bounds, so a plain test for too small or too large would let it
    // through.
    EXPECT_THROW(UNI::KontrolaRozsahu(std::nan(""), 0, 100), ExChybnaHodnota);
}

TEST(UNIZpravy, ConversionsWithoutChecks) {
    tLokalizace l(tLokalizace::Cesky());
    EXPECT_DOUBLE_EQ(UNI::TextNaDouble(" 2,5 "), 2.5);
    EXPECT_DOUBLE_EQ(UNI::TextNaDouble(""), 0);
    EXPECT_THROW(UNI::TextNaDouble("2.5"), ExHortana);
    EXPECT_THROW(UNI::TextNaDouble("abc"), ExHortana);
    EXPECT_DOUBLE_EQ(UNI::TextSTeckouNaDouble("1 234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(UNI::TextSTeckouNaDouble("  "), 0);
    // Text that cannot be evaluated gives 0 here, where TextNaDouble throws.
    EXPECT_DOUBLE_EQ(UNI::VyrazNaDouble("abc"), 0);
    EXPECT_DOUBLE_EQ(UNI::VyrazNaDouble("3*4"), 12);
    EXPECT_EQ(UNI::KratkyTvarCisla(2.5), "2,5");
    EXPECT_EQ(UNI::KratkyTvarCisla(1234567.25), "1234567,25");
    // The sum is 0.30000000000000004 in binary floating point; the short form has to round that
    // tail away.
    EXPECT_EQ(UNI::KratkyTvarCisla(0.1 + 0.2), "0,3");
}

TEST(UNIZpravy, FormatWithFullStop) {
    for (const QLocale &loc : {tLokalizace::Cesky(), tLokalizace::Nemecky(), tLokalizace::Anglicky()}) {
        tLokalizace l(loc);
        SCOPED_TRACE(qPrintable(loc.name()));
        EXPECT_EQ(UNI::FormatSTeckou("%.8f", 49.5), "49.50000000");
        EXPECT_EQ(UNI::FormatSTeckou("%n", 1234567.891), "1234567.89");
        EXPECT_EQ(UNI::FormatSTeckou("N+%s+E+%s", {50.25, 14.5}), "N+50.25+E+14.5");
        EXPECT_EQ(UNI::FormatSTeckou("%d kusů", 12.4), "12 kusů");
        // The pattern's own commas and full stops are text, not separators.
        EXPECT_EQ(UNI::FormatSTeckou("a.b, %.1f, %.1f", {1.5, -2.5}), "a.b, 1.5, -2.5");
    }
    tLokalizace l(tLokalizace::Cesky());
    // Here the separators are Czech: %n groups the thousands with a non-breaking space, 2.26 is
    // rounded and padded to six characters, and the minus sign pads 7 on the right.
    EXPECT_EQ(UNI::FormatCisla("%.2n|%6.1f|%-4d|%%", {1234.5, 2.26, 7}), QString::fromUtf8("1\u00A0234,50|   2,3|7   |%"));
    EXPECT_EQ(UNI::FormatCislaSTeckou().toString(1234.5, 'f', 1), "1234.5");
}
} // namespace
