/*
 * Checks the text and date helpers of UNI against results written out by hand. Most tests walk a
 * table, name the current row in the failure trace and compare the helper's result with the row.
 * No state passes between tests, and helpers that change their arguments get fresh variables for
 * each row. The date tests pack a day, month and year into a 16-bit DOS word and unpack it again,
 * then cover month names and the limiting of impossible dates.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <limits>

#include "core/UNIDatum.h"
#include "core/UNIText.h"

using namespace UNI;

TEST(PocetRokuText, CzechPluralByMagnitude) {
    struct Pripad { int32_t n; const char *text; };
    // The whole number without its sign picks the form: 1 takes "rok", 2 to 4 "roky", the rest
    // "let", so 22 is not treated like 2. The smallest int32_t has no positive counterpart, so
    // plain negation would overflow on it.
    const Pripad pripady[] = {
        {1, "1 rok"},   {3, "3 roky"},  {5, "5 let"},   {0, "0 let"},    {-2, "-2 roky"}, {22, "22 let"},
        {-1, "-1 rok"}, {4, "4 roky"},  {12, "12 let"}, {-5, "-5 let"},
        {std::numeric_limits<int32_t>::min(), "-2147483648 let"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.n);
        EXPECT_EQ(PocetRokuTextInt(p.n), QString::fromUtf8(p.text));
        // The 16-bit variant is compared only where the value fits; the cast would turn the
        // smallest int32_t into 0 and give another text.
        if (p.n >= INT16_MIN && p.n <= INT16_MAX) EXPECT_EQ(PocetRokuText(int16_t(p.n)), QString::fromUtf8(p.text));
    }
}

TEST(OddelPolozku, TakesTheTextBeforeTheSeparator) {
    struct Pripad { const char *zdroj, *polozka, *zbytek; };
    const Pripad pripady[] = {
        {"a;b;c", "a", "b;c"}, {"abc", "abc", ""}, {";x", "", "x"}, {"x;", "x", ""}, {"", "", ""},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.zdroj);
        // The call shortens its source in place, so one variable shows both results: "a;b;c"
        // yields "a" and keeps "b;c". With no separator the whole text is taken and the source
        // ends up empty, just as after "x;".
        QString zdroj = QString::fromUtf8(p.zdroj);
        EXPECT_EQ(OddelPolozku(zdroj, u';'), QString::fromUtf8(p.polozka));
        EXPECT_EQ(zdroj, QString::fromUtf8(p.zbytek));
    }
}

TEST(TextSeZavorkou, ReplacesTheParenthesis) {
    struct Pripad { const char *text, *doplnek, *pred, *se; };
    // The cut is at the first " (", so "a (b) (c)" loses both groups. An empty replacement adds no
    // parentheses.
    const Pripad pripady[] = {
        {"Acer (javor)", "mléč", "Acer", "Acer (mléč)"},
        {"Acer (javor)", "", "Acer", "Acer"},
        {"Acer(javor)", "x", "Acer(javor)", "Acer(javor) (x)"},  // only " (" counts
        {"a (b) (c)", "d", "a", "a (d)"},
        {"", "", "", ""},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(TextPredZavorkou(QString::fromUtf8(p.text)), QString::fromUtf8(p.pred));
        EXPECT_EQ(TextSeZavorkou(QString::fromUtf8(p.text), QString::fromUtf8(p.doplnek)), QString::fromUtf8(p.se));
    }
}

TEST(SpojNeprazdne, SkipsEmptyTexts) {
    EXPECT_EQ(SpojNeprazdne({"a", "", "b", "", "c"}, ", "), "a, b, c");
    EXPECT_EQ(SpojNeprazdne({"", "b"}, ";"), "b");
    EXPECT_EQ(SpojNeprazdne({"", ""}, ";"), "");
    EXPECT_EQ(SpojNeprazdne({}, ";"), "");
    EXPECT_EQ(PrvniNeprazdny("", "b"), "b");
    EXPECT_EQ(PrvniNeprazdny("a", "b"), "a");
}

TEST(OdstranKoncoveCislice, DropsDigitsThenTrims) {
    struct Pripad { const char *text, *vysledek; };
    // Digits go first and only once: "Pole 3 4" loses the 4, then the space, and keeps the 3. In "
    // a1b2 \t" the trailing whitespace shields the 2, which stays after trimming.
    const Pripad pripady[] = {
        {"Strom 12", "Strom"}, {" a1b2 \t", "a1b2"}, {" 42", ""}, {"x\x01", "x"}, {"Javor", "Javor"}, {"", ""},
        {"Pole 3 4", "Pole 3"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(OdstranKoncoveCislice(QString::fromUtf8(p.text)), QString::fromUtf8(p.vysledek));
    }
}

TEST(OdstranDiakritiku, KeepsOnlyBaseLetters) {
    struct Pripad { const char *text, *vysledek; };
    const Pripad pripady[] = {
        {"Žluťoučký kůň", "Zlutoucky kun"},
        {"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ áčďéěíňóřšťúůýž", "ACDEEINORSTUUYZ acdeeinorstuuyz"},
        {"Ľubovňa, Ôsmy", "Lubovna, Osmy"},
        {"plain ascii 123", "plain ascii 123"},
        {"한국", "한국"},  // syllables come back whole
        {"", ""},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(OdstranDiakritiku(QString::fromUtf8(p.text)), QString::fromUtf8(p.vysledek));
    }
}

TEST(MalePrvniPismeno, LowersOnlyTheFirstCharacter) {
    EXPECT_EQ(MalePrvniPismeno("Strom ABC"), "strom ABC");
    EXPECT_EQ(MalePrvniPismeno(QString::fromUtf8("Žluť")), QString::fromUtf8("žluť"));
    EXPECT_EQ(MalePrvniPismeno(""), "");
    // This character is a surrogate pair in UTF-16, so lowering just the first code unit would
    // leave it unchanged.
    EXPECT_EQ(MalePrvniPismeno(QString::fromUtf8("\U00010400x")), QString::fromUtf8("\U00010428x"));  // beyond 16 bits
}

TEST(RetezecZnaku, RepeatsTheCharacter) {
    EXPECT_EQ(RetezecZnaku(3, u'x'), "xxx");
    EXPECT_EQ(RetezecZnaku(0, u'x'), "");
    EXPECT_EQ(RetezecZnaku(-4, u'x'), "");
}

TEST(DosDatum, EncodesAndDecodesTheWord) {
    // The year minus 1980 sits above bit 8, the month in bits 5 to 8, the day in the low five: 127
    // * 512 + 12 * 32 + 31 = 0xFF9F. 2107 is the last year that fits.
    EXPECT_EQ(DatumNaDos(31, 12, 2107), 0xFF9F);
    EXPECT_EQ(DosDatumText(0xFF9F), "31. 12. 2107");
    EXPECT_EQ(DatumNaDos(1, 1, 1980), 0x0021);
    EXPECT_EQ(DosDatumText(DatumNaDos(5, 3, 2021)), "5. 3. 2021");
    int32_t d, m, r;
    DosNaDatum(DatumNaDos(29, 2, 2024), d, m, r);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(r, 2024);
}

TEST(DosDatum, TodayMatchesTheCalendar) {
    // The calendar is read before and after the call, so midnight passing in between cannot fail
    // the test.
    const QDate pred = QDate::currentDate();
    int32_t d, m, r;
    DosNaDatum(DnesniDosDatum(), d, m, r);
    const QDate po = QDate::currentDate();
    const QDate dnes(r, m, d);
    EXPECT_TRUE(dnes == pred || dnes == po);
}

TEST(NazevMesice, CzechNamesOnlyWithinTheYear) {
    // The two months that share a stem, the ends of the year and the numbers just outside it.
    const std::pair<int, const char16_t *> pripady[] = {{1, u"leden"}, {6, u"červen"}, {7, u"červenec"},
                                                        {12, u"prosinec"}, {0, u""}, {13, u""}, {-6, u""}};
    for (const auto &[mesic, nazev] : pripady) EXPECT_EQ(NazevMesice(mesic), QString::fromUtf16(nazev)) << mesic;
}

TEST(OpravDatum, LimitsYearMonthAndDay) {
    struct Pripad { int32_t d, m, r, dOk, mOk, rOk; };
    // The day's limit depends on the corrected month and year: 0. 13. 3500 becomes 1. 12. 3000,
    // and 29 February survives in 2000 but not in 1900, which is no leap year.
    const Pripad pripady[] = {
        {31, 2, 2023, 28, 2, 2023}, {29, 2, 2024, 29, 2, 2024}, {1, 1, 1850, 1, 1, 1900},
        {0, 13, 3500, 1, 12, 3000}, {31, 4, 2000, 30, 4, 2000}, {29, 2, 1900, 28, 2, 1900},
        {29, 2, 2000, 29, 2, 2000}, {-5, 0, 2010, 1, 1, 2010},  {15, 6, 2020, 15, 6, 2020},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.d << ". " << p.m << ". " << p.r);
        int32_t d = p.d, m = p.m, r = p.r;
        OpravDatum(d, m, r);
        EXPECT_EQ(d, p.dOk);
        EXPECT_EQ(m, p.mOk);
        EXPECT_EQ(r, p.rOk);
    }
}
