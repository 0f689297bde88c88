#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

#include "common/Lokalizace.h"
#include "core/VzorceVyraz.h"

namespace {
struct tPripad {
    const char *lokalizace;  // "cs", "de", "en", "c"
    const char16_t *vyraz;
    double hodnota;
};

QLocale Lokalizace(const char *k) {
    const std::string s = k;
    if (s == "cs") return tLokalizace::Cesky();
    if (s == "de") return tLokalizace::Nemecky();
    if (s == "en") return tLokalizace::Anglicky();
    return QLocale::c();
}

TEST(VzorceVyraz, ValuesUnderEachLocale) {
    const tPripad pripady[] = {
        {"c", u"1+1", 2},
        {"c", u"   ", 0},
        {"c", u"", 0},
        {"c", u"10/4", 2.5},
        {"c", u"2^10", 1024},
        {"c", u"PI", std::numbers::pi},
        {"c", u"-PI", -std::numbers::pi},
        {"c", u"pi*2", 2 * std::numbers::pi},
        {"c", u"3*SQRT(4)", 6},
        {"c", u"sqr(3)", 9},
        {"c", u"MAX(2;7)", 7},
        {"c", u"LOGN(2;8)", 3},
        {"c", u"7 DIV 2", 3},
        {"c", u"7 mod 4", 3},
        {"c", u"X+Y+A", 0},
        {"c", u"1E3", 1000},
        {"c", u"ABS(-2)+TRUNC(2.7)+FLOOR(-1.5)+CEIL(1.2)", 2 + 2 - 2 + 2},
        {"cs", u"1,5*2", 3},
        {"cs", u"2,5", 2.5},
        {"cs", u"1 234,5", 1234.5},
        {"cs", u"1\u00A0234,5", 1234.5},
        {"cs", u"MAX(1,5;2)", 2},
        {"cs", u"POWER(2;0,5)*POWER(2;0,5)", 2},
        {"de", u"1.5", 1.5},  // a point before fewer than three digits groups nothing
        {"de", u"1,5+1", 2.5},
        {"en", u"1,234.5", 1234.5},
        {"en", u"MIN(3;4)", 3},
        {"en", u"MIN(1,000.5;4)", 4},
    };
    for (const auto &p : pripady) {
        tLokalizace l(Lokalizace(p.lokalizace));
        const QString vyraz = QString::fromUtf16(p.vyraz);
        SCOPED_TRACE(qPrintable(vyraz));
        EXPECT_NEAR(Vzorce::VyhodnotVyraz(vyraz), p.hodnota, 1e-9) << p.lokalizace;
    }
}

TEST(VzorceVyraz, ErrorNamesTheCleanedExpression) {
    tLokalizace l(tLokalizace::Cesky());
    const QString prefix = QStringLiteral("Chyba při zpracování matematického výrazu \"");
    struct {
        const char16_t *vyraz;
        const char16_t *vycisteny;
    } pripady[] = {
        {u"2 *", u"2*"},
        {u"NEZNAMA(1\u00A0000)", u"NEZNAMA(1000)"},
        {u"1/0", u"1/0"},
        {u"SQRT(-1)", u"SQRT(-1)"},
        {u"5 DIV 0", u"5DIV0"},
        {u"MAX(1,2)", u"MAX(1,2)"},  // under a comma decimal separator the comma is no argument separator
        {u"MAX(1 ; 2", u"MAX(1;2"},
    };
    for (const auto &p : pripady) {
        try {
            Vzorce::VyhodnotVyraz(QString::fromUtf16(p.vyraz));
            ADD_FAILURE() << "no error for " << qPrintable(QString::fromUtf16(p.vyraz));
        } catch (const ExVyraz &e) {
            const QString ocekavany = prefix + QString::fromUtf16(p.vycisteny) + QStringLiteral("\": ");
            EXPECT_TRUE(e.Zprava().startsWith(ocekavany)) << qPrintable(e.Zprava());
            EXPECT_GT(e.Zprava().size(), ocekavany.size()) << "the evaluator's reason is missing";
        }
    }
}

// The reason after the colon is the program's own Czech text, naming the part of the expression
// as typed and where it stands; the evaluator's English never shows.
TEST(VzorceVyraz, ReasonInCzech) {
    tLokalizace l(tLokalizace::Cesky());
    struct {
        const char16_t *vyraz;
        const char16_t *duvod;
    } pripady[] = {
        {u"ing", u"neznámé číslo, funkce nebo znak \"ing\" na pozici 1"},
        {u"2*", u"výraz končí předčasně"},
        {u"2+*3", u"nečekaný operátor \"*\" na pozici 3"},
        {u"(2+3", u"chybí závorka"},
        {u"2+3)", u"nečekaná závorka \")\" na pozici 4"},
        {u"MAX(1;2", u"chybí závorka"},
        {u"sqrt(1;2)", u"příliš mnoho argumentů funkce \"sqrt\""},
        {u"1?2", u"podmínce chybí část za dvojtečkou"},
    };
    const QString prefix = QStringLiteral("Chyba při zpracování matematického výrazu \"");
    for (const auto &p : pripady) {
        const QString vyraz = QString::fromUtf16(p.vyraz);
        SCOPED_TRACE(qPrintable(vyraz));
        try {
            Vzorce::VyhodnotVyraz(vyraz);
            ADD_FAILURE() << "no error";
        } catch (const ExVyraz &e) {
            const QString zprava = e.Zprava();
            ASSERT_TRUE(zprava.startsWith(prefix)) << qPrintable(zprava);
            const QString duvod = zprava.mid(zprava.indexOf(QStringLiteral("\": ")) + 3);
            EXPECT_TRUE(duvod.startsWith(QString::fromUtf16(p.duvod))) << qPrintable(duvod);
            for (const char *anglicky : {"Unexpected", "found", "token", "position", "Missing", "Too many"})
                EXPECT_FALSE(zprava.contains(QLatin1String(anglicky), Qt::CaseInsensitive)) << qPrintable(zprava);
        }
    }
}

// A Czech user types decimal commas whatever the system's locale; a comma or a point is read
// as thousands where it cannot be decimals, or where the locale itself groups thousands with
// it and the number is grouped so ("1,169" under English, as its dialogs are read).
TEST(VzorceVyraz, DecimalCommaOrPointUnderEveryLocale) {
    constexpr double kChyba = -2e300;
    struct {
        const char16_t *vyraz;
        double c, cs, en;  // the value under the C, Czech and English locale
    } pripady[] = {
        {u"0,84", 0.84, 0.84, 0.84},
        {u"0.84", 0.84, 0.84, 0.84},
        {u" 12,5 ", 12.5, 12.5, 12.5},
        {u",5", 0.5, 0.5, 0.5},
        {u"-0,5*2", -1, -1, -1},
        {u"0,840", 0.84, 0.84, 0.84},  // a leading zero groups nothing
        {u"12,3456", 12.3456, 12.3456, 12.3456},
        {u"1,234", 1234, 1.234, 1234},  // a comma groups thousands under C and English
        {u"10,500*2", 21000, 21, 21000},
        {u"1,169", 1169, 1.169, 1169},
        {u"1.234", 1.234, 1.234, 1.234},  // the point groups nothing in these locales
        {u"1,234.5", 1234.5, 1234.5, 1234.5},
        {u"1.234,5", 1234.5, 1234.5, 1234.5},
        {u"1,234,567", 1234567, 1234567, 1234567},
        {u"1 234,5", 1234.5, 1234.5, 1234.5},
        {u"1\u00A0234.5", 1234.5, 1234.5, 1234.5},
        {u"1,5E3", 1500, 1500, 1500},
        {u"LOG10(1000)+0,5", 3.5, 3.5, 3.5},
        {u"MAX(0,5;0.25)", 0.5, 0.5, 0.5},
        {u"MAX(1,2)", kChyba, kChyba, kChyba},  // one argument, 1.2
        {u"2,5.1", kChyba, kChyba, kChyba},
        {u"1,23.4", kChyba, kChyba, kChyba},
        {u"1,2,3", kChyba, kChyba, kChyba},
        {u"0,84,", kChyba, kChyba, kChyba},
    };
    for (const auto &p : pripady) {
        const QString vyraz = QString::fromUtf16(p.vyraz);
        for (const auto &[nazev, lokalizace, ocekavano] :
             {std::tuple{"C", QLocale::c(), p.c}, std::tuple{"cs_CZ", tLokalizace::Cesky(), p.cs},
              std::tuple{"en_US", tLokalizace::Anglicky(), p.en}}) {
            tLokalizace l(lokalizace);
            SCOPED_TRACE(qPrintable(vyraz + QStringLiteral(" under ") + QLatin1String(nazev)));
            if (ocekavano == kChyba) {
                EXPECT_THROW(Vzorce::VyhodnotVyraz(vyraz), ExVyraz);
            } else {
                EXPECT_NEAR(Vzorce::VyhodnotVyraz(vyraz), ocekavano, 1e-9);
            }
        }
    }
    // Where the point groups thousands, the same holds for it; an apostrophe that groups
    // them (Swiss settings, typed as either apostrophe) is left out like a blank.
    struct {
        QLocale lokalizace;
        const char16_t *vyraz;
        double hodnota;
    } skupiny[] = {
        {tLokalizace::Nemecky(), u"1.500", 1500},
        {tLokalizace::Nemecky(), u"1.169,5", 1169.5},
        {tLokalizace::Nemecky(), u"1,500", 1.5},
        {tLokalizace::Nemecky(), u"0.5", 0.5},
        {QLocale(QLocale::German, QLocale::Switzerland), u"1\u2019234", 1234},
        {QLocale(QLocale::German, QLocale::Switzerland), u"1'234.5", 1234.5},
        {QLocale(QLocale::German, QLocale::Switzerland), u"12\u2019500*2", 25000},
    };
    for (const auto &p : skupiny) {
        tLokalizace l(p.lokalizace);
        const QString vyraz = QString::fromUtf16(p.vyraz);
        SCOPED_TRACE(qPrintable(vyraz + QStringLiteral(" under ") + p.lokalizace.name()));
        EXPECT_NEAR(Vzorce::VyhodnotVyraz(vyraz), p.hodnota, 1e-9);
    }
    // Elsewhere an apostrophe is no part of a number.
    tLokalizace cs(tLokalizace::Cesky());
    EXPECT_THROW(Vzorce::VyhodnotVyraz(QStringLiteral("1'234")), ExVyraz);
}

TEST(VzorceVyraz, RandomFunctionsStayInTheirRange) {
    for (int i = 0; i < 50; ++i) {
        const double r = Vzorce::VyhodnotVyraz(QStringLiteral("RND(10)"));
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 10);
        const double n = Vzorce::VyhodnotVyraz(QStringLiteral("RANDOM(5)"));
        EXPECT_EQ(n, std::floor(n));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 5);
    }
}
} // namespace
