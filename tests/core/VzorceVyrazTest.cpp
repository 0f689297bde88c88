#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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
        {"de", u"1.5", 15},  // the thousand separator is removed before the evaluation
        {"de", u"1,5+1", 2.5},
        {"en", u"1,234.5", 1234.5},
        {"en", u"MIN(3;4)", 3},
        {"en", u"MIN(1,000;4)", 4},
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
