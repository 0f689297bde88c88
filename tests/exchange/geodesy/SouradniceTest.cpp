#include "exchange/geodesy/Souradnice.h"
#include "exchange/geodesy/UTM_WGS84.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <limits>

#include "common/Fixtures.h"
#include "common/Lokalizace.h"

namespace {

// Rows of whitespace-separated numbers of a reference table made by
// tests/fixtures/geodesy/make_reference.sh ('#' starts a comment line).
std::vector<std::vector<double>> CtiTabulku(const QString &soubor) {
    std::vector<std::vector<double>> radky;
    const QString obsah = QString::fromUtf8(ReadFixture(QStringLiteral("geodesy/") + soubor));
    for (const QString &radek : obsah.split(u'\n')) {
        if (radek.trimmed().isEmpty() || radek.startsWith(u'#')) continue;
        std::vector<double> hodnoty;
        for (const QString &pole : radek.split(u' ', Qt::SkipEmptyParts)) hodnoty.push_back(pole.toDouble());
        radky.push_back(hodnoty);
    }
    return radky;
}

// Distance in metres between two nearby geographic positions.
double MetryMezi(double b1, double l1, double b2, double l2) {
    const double k = M_PI / 180 * 6378137.0;
    return std::hypot((b1 - b2) * k, (l1 - l2) * k * std::cos(b1 * M_PI / 180));
}

}  // namespace

TEST(Jtsk, DopredneOdpovidaProjNaMrizceCeskaASlovensko) {
    const auto tabulka = CtiTabulku(QStringLiteral("krovak.txt"));
    ASSERT_GE(tabulka.size(), 50u);
    double nejvetsi = 0;
    for (const auto &r : tabulka) {
        SCOPED_TRACE(testing::Message() << r[0] << " " << r[1]);
        tBod p;
        ASSERT_TRUE(Wgs84NaJtsk(p, r[0], r[1]));
        const double d = std::hypot(p.xx - r[2], p.yy - r[3]);
        EXPECT_LE(d, 0.01);
        nejvetsi = std::max(nejvetsi, d);
    }
    RecordProperty("max_forward_error_m", std::to_string(nejvetsi));
}

TEST(Jtsk, ZpetneHledaniPristaneDoCentimetru) {
    const auto tabulka = CtiTabulku(QStringLiteral("krovak.txt"));
    ASSERT_GE(tabulka.size(), 50u);
    for (const auto &r : tabulka) {
        SCOPED_TRACE(testing::Message() << r[0] << " " << r[1]);
        double b = -1, l = -1;
        ASSERT_TRUE(JtskNaWgs84({r[2], r[3]}, b, l));
        EXPECT_LE(MetryMezi(b, l, r[0], r[1]), 0.01);
    }
    // The example position comes back within 1e-7 degrees.
    tBod p;
    ASSERT_TRUE(Wgs84NaJtsk(p, 50.0, 15.0));
    double b, l;
    ASSERT_TRUE(JtskNaWgs84(p, b, l));
    EXPECT_NEAR(b, 50.0, 1e-7);
    EXPECT_NEAR(l, 15.0, 1e-7);
}

TEST(Jtsk, ZpetneHledaniHlasiNeuspech) {
    struct Pripad {
        tBod jtsk;
        const char *proc;
    } const pripady[] = {
        {{0, 0}, "the empty point"},
        {{5e6, 5e6}, "far outside the area"},
        {{-703000, -1058000}, "east-north signs of a shapefile"},
        {{std::numeric_limits<double>::quiet_NaN(), 1e6}, "not a number"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.proc);
        double b = 7, l = 7;
        EXPECT_FALSE(JtskNaWgs84(p.jtsk, b, l));
        EXPECT_EQ(b, 0);
        EXPECT_EQ(l, 0);
    }
}

TEST(Jtsk, ZadanyBodMimoUzemiSystemuOdmitne) {
    // Positions given in S-JTSK by the user or a file convert only inside the grid's area of
    // use (47.73..51.06 N, 12.09..22.56 E) and about 10 km around it; the projection alone
    // would place them anywhere between latitudes 40 and 60.
    tLokalizace cesky(tLokalizace::Cesky());
    struct Pripad {
        const char *nazev;
        double b, l;
        bool ok;
    } const pripady[] = {
        {"Prague", 50.08, 14.42, true},
        {"Aš, the western tip", 50.25, 12.10, true},
        {"Uzhhorod border, the eastern tip of Slovakia", 48.90, 22.55, true},
        {"3 km south of the area", 47.70, 17.50, true},
        {"5 km west of the area", 50.20, 12.03, true},
        {"25 km south, Hungary", 47.50, 17.50, false},
        {"35 km north, Poland", 51.38, 15.00, false},
        {"40 km east, Ukraine", 48.80, 23.10, false},
        {"300 km away, Croatia", 45.50, 14.00, false},
        {"1,000 km away, Italy", 41.90, 12.50, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tBod jtsk;
        ASSERT_TRUE(Wgs84NaJtsk(jtsk, p.b, p.l));
        // The projection converts every one of them back.
        double b0, l0;
        ASSERT_TRUE(JtskNaWgs84(jtsk, b0, l0));
        EXPECT_EQ(JeVOblastiJtsk(p.b, p.l), p.ok);
        double b = 7, l = 7;
        QString chyba;
        EXPECT_EQ(JtskNaWgs84VOblasti(jtsk, b, l, &chyba), p.ok);
        if (p.ok) {
            EXPECT_NEAR(b, p.b, 1e-7);
            EXPECT_NEAR(l, p.l, 1e-7);
            EXPECT_TRUE(chyba.isEmpty());
        } else {
            EXPECT_EQ(b, 0);
            EXPECT_EQ(l, 0);
            EXPECT_EQ(chyba, ZpravaJtskNelzePrevest(jtsk));
        }
    }
    // The message names the point as the grid writes it, in the user's number format.
    QString chyba;
    double b, l;
    EXPECT_FALSE(JtskNaWgs84VOblasti(tBod{1043000, 743000}, b, l, &chyba)) << "Y and X swapped";
    const QLocale loc;
    EXPECT_EQ(chyba, QStringLiteral("Bod S-JTSK Y = %1 m, X = %2 m leží mimo území, pro které je souřadnicový systém "
                                    "S-JTSK určen (Česko a Slovensko), a do WGS-84 jej nelze převést. Zkontrolujte "
                                    "souřadnice a jejich znaménka.")
                         .arg(loc.toString(1043000.0, 'f', 2), loc.toString(743000.0, 'f', 2)));
    EXPECT_TRUE(chyba.contains(QStringLiteral(",00 m"))) << "the Czech decimal comma";
    // Nothing to convert and a point that is no number keep the plain message.
    for (const tBod &p : {tBod{0, 0}, tBod{std::numeric_limits<double>::quiet_NaN(), 1e6}}) {
        EXPECT_FALSE(JtskNaWgs84VOblasti(p, b, l, &chyba));
        EXPECT_EQ(chyba, QStringLiteral("Převod souřadnic z JTSK do WGS-84 se nezdařil."));
    }
    // Without a message wanted, the refusal alone.
    EXPECT_FALSE(JtskNaWgs84VOblasti(tBod{1043000, 743000}, b, l));
}

TEST(Jtsk, OblastPrevoduVcetneHranic) {
    struct Pripad {
        double b, l;
        bool ok;
    } const pripady[] = {
        {39.99, 15, false}, {40, 15, true},  {60, 15, true},    {60.01, 15, false},
        {50, 4.99, false},  {50, 5, true},   {50, 25, true},    {50, 25.01, false},
        {std::numeric_limits<double>::quiet_NaN(), 15, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.b << " " << p.l);
        tBod j{1, 1};
        EXPECT_EQ(Wgs84NaJtsk(j, p.b, p.l), p.ok);
        if (p.ok) {
            EXPECT_TRUE(std::isfinite(j.xx));
            EXPECT_GT(j.yy, 0);
        } else {
            EXPECT_EQ(j, (tBod{0, 0}));
        }
    }
}

TEST(Jtsk, BesselOdpovidaProjVcetneVysky) {
    const auto tabulka = CtiTabulku(QStringLiteral("bessel.txt"));
    ASSERT_EQ(tabulka.size(), 4u);
    for (const auto &r : tabulka) {
        SCOPED_TRACE(testing::Message() << r[0] << " " << r[1] << " " << r[2]);
        double b = r[0], l = r[1], h = r[2];
        ASSERT_TRUE(Wgs84NaBessel(b, l, h));
        EXPECT_LE(MetryMezi(b, l, r[3], r[4]), 0.01);
        EXPECT_NEAR(h, r[5], 0.01);
        double b2 = r[0], l2 = r[1];
        ASSERT_TRUE(Wgs84NaBessel(b2, l2));
        if (r[2] == 0) {
            EXPECT_EQ(b2, b);
            EXPECT_EQ(l2, l);
        }
    }
}

TEST(Jtsk, KonvergenceMeridianu) {
    EXPECT_EQ(KonvergenceMeridianuJtsk({703000, 0}), 0);
    // Against the direction of the meridian in the grid, taken from the forward conversion:
    // north along the meridian turns from the grid's -X axis towards -Y (west is +Y).
    for (const auto &[b, l] : {std::pair{50.0, 15.0}, {49.0, 13.0}, {48.7, 21.5}, {50.8, 18.0}}) {
        SCOPED_TRACE(testing::Message() << b << " " << l);
        tBod p, s;
        ASSERT_TRUE(Wgs84NaJtsk(p, b, l));
        ASSERT_TRUE(Wgs84NaJtsk(s, b + 0.001, l));
        const double numericky = std::atan2(p.xx - s.xx, p.yy - s.yy);
        const double k = KonvergenceMeridianuJtsk(p);
        EXPECT_NEAR(k, numericky, 6e-4);  // the formula is an approximation
        EXPECT_EQ(k, static_cast<double>(static_cast<float>(k)));  // single precision
    }
}

TEST(Utm, OdpovidaProjProZony33A34AJih) {
    const auto tabulka = CtiTabulku(QStringLiteral("utm.txt"));
    ASSERT_GE(tabulka.size(), 100u);
    for (const auto &r : tabulka) {
        SCOPED_TRACE(testing::Message() << r[0] << ": " << r[1] << " " << r[2]);
        const int kod = static_cast<int>(r[0]);
        tUtmPozice u;
        ASSERT_TRUE(UTM_WGS84::Wgs84NaUtm(r[1], r[2], u));
        EXPECT_EQ(u.Zona, kod % 100);
        EXPECT_EQ(u.JizniPolokoule, kod / 100 == 327);
        EXPECT_NEAR(u.Vychod, r[3], 0.05);
        EXPECT_NEAR(u.Sever, r[4], 0.05);
    }
}

TEST(Utm, ZonyAPasy) {
    struct Pripad {
        double b, l;
        int zona;
        char16_t pas;
    } const pripady[] = {
        {50, 15, 33, u'U'},    {0, 0, 31, u'N'},       {-0.1, 0, 31, u'M'},   {7.99, 11.99, 32, u'N'},
        {8, 12, 33, u'P'},     {40, 18, 34, u'T'},     {56, 23.99, 34, u'V'}, {72, 1, 31, u'X'},
        {84, 1, 31, u'X'},     {-8, -1, 30, u'L'},     {-31.9, 3, 31, u'J'},  {-32, 3, 31, u'H'},
        {-79.9, -179, 1, u'C'}, {-80, 179, 60, u'C'},  {10, -180, 1, u'P'},
        // The east edge of zone 60 stays in zone 60 (there is no zone 61).
        {10, 180, 60, u'P'},   {-45, 180, 60, u'G'},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.b << " " << p.l);
        tUtmPozice u;
        ASSERT_TRUE(UTM_WGS84::Wgs84NaUtm(p.b, p.l, u));
        EXPECT_EQ(u.Zona, p.zona);
        EXPECT_EQ(u.PismenoPasu, QChar(p.pas));
        EXPECT_EQ(u.JizniPolokoule, p.b < 0);
        EXPECT_GT(u.Vychod, 100000);
        EXPECT_LT(u.Vychod, 900000);
    }
    // Longitude 180 lies 3 degrees east of zone 60's central meridian, like -180 west of
    // zone 1's: the same meridian gets the mirrored easting.
    tUtmPozice vychod, zapad;
    ASSERT_TRUE(UTM_WGS84::Wgs84NaUtm(10, 180, vychod));
    ASSERT_TRUE(UTM_WGS84::Wgs84NaUtm(10, -180, zapad));
    EXPECT_NEAR(vychod.Vychod - 500000, 500000 - zapad.Vychod, 0.05);
    EXPECT_NEAR(vychod.Sever, zapad.Sever, 0.05);
}

TEST(Utm, MimoOblastVysledekNemeni) {
    for (const auto &[b, l] : {std::pair{84.01, 0.0}, {-80.01, 0.0}, {0.0, 180.01}, {0.0, -180.01},
                               {std::numeric_limits<double>::quiet_NaN(), 0.0}}) {
        SCOPED_TRACE(testing::Message() << b << " " << l);
        tUtmPozice u;
        u.Vychod = 1;
        u.Sever = 2;
        u.Zona = 3;
        u.PismenoPasu = u'Q';
        EXPECT_FALSE(UTM_WGS84::Wgs84NaUtm(b, l, u));
        EXPECT_EQ(u.Vychod, 1);
        EXPECT_EQ(u.Sever, 2);
        EXPECT_EQ(u.Zona, 3);
        EXPECT_EQ(u.PismenoPasu, QChar(u'Q'));
    }
}

TEST(GpsText, CtiStupneObaOddelovace) {
    struct Pripad {
        const char16_t *text;
        double stupne;
    } const pripady[] = {
        {u"N49°30'36\"", 49.51},
        {u" n 49° 30' 36\" ", 49.51},
        {u"49,5", 49.5},
        {u"49.5", 49.5},
        {u"W14.5", -14.5},
        {u"S49°30'", -49.5},
        {u"14.5W", 14.5},           // a trailing letter sets no sign
        {u"NS 10", -10},            // the last leading letter decides
        {u"E 14° 25,5'", 14.425},
        {u"-14.5", -14.5},
        // A minus before the degrees holds for the minutes and seconds too, also with 0 degrees.
        {u"-1°30'", -1.5},
        {u"-0°23'", -23 / 60.0},
        {u"-0°0'36\"", -0.01},
        {u"0°23'", 23 / 60.0},
        {u"+14.5", 14.5},
        {u"49°30'36\"12°", 12.51},  // a later number of one kind replaces the earlier one
        {u"49°--'", 49},            // a part that is no number is ignored
        {u"", 0},
        {u"°'\"", 0},
        // Typographic primes, curly quotes and the ordinal sign as copied from web pages.
        {u"49°30′36″", 49.51},
        {u"S 49º30’36”", -49.51},
        {u"14°25,5′", 14.425},
    };
    for (auto jazyk : {QLocale::C, QLocale::Czech}) {
        tLokalizace nastaveni{QLocale(jazyk)};
        for (const auto &p : pripady) {
            const QString text = QString::fromUtf16(p.text);
            SCOPED_TRACE(testing::Message() << QLocale().name().toStdString() << " " << text.toStdString());
            EXPECT_NEAR(CtiStupne(text), p.stupne, 1e-12);
        }
    }
}

TEST(GpsText, FormatujStupneVeTrechRezimech) {
    struct Pripad {
        int rezim;
        double stupne;
        const char16_t *tecka, *carka;
    } const pripady[] = {
        {1, 49.51, u"49.510000°", u"49,510000°"},
        {2, 49.51, u"49° 30.6000'", u"49° 30,6000'"},
        {3, 49.51, u"49° 30' 36.00000\"", u"49° 30' 36,00000\""},
        {0, 14.42525, u"14° 25' 30.90000\"", u"14° 25' 30,90000\""},
        {1, 1234.5, u"1234.500000°", u"1234,500000°"},
        // A value a hair below the next minute or degree carries into it, never shows 60.
        {3, 14 + 25 / 60.0, u"14° 25' 0.00000\"", u"14° 25' 0,00000\""},
        {3, 49 + 59 / 60.0 + 59.999999 / 3600, u"50° 0' 0.00000\"", u"50° 0' 0,00000\""},
        {2, 14 + 59.999999 / 60, u"15° 0.0000'", u"15° 0,0000'"},
        // West and south keep the sign before the degrees, for the whole angle.
        {3, -(14 + 25 / 60.0), u"-14° 25' 0.00000\"", u"-14° 25' 0,00000\""},
        {2, -0.5, u"-0° 30.0000'", u"-0° 30,0000'"},
    };
    for (auto jazyk : {QLocale::C, QLocale::Czech}) {
        tLokalizace nastaveni{QLocale(jazyk)};
        for (const auto &p : pripady) {
            SCOPED_TRACE(testing::Message() << p.rezim << " " << p.stupne);
            const QString text = FormatujStupne(p.rezim, p.stupne);
            EXPECT_EQ(text, QString::fromUtf16(jazyk == QLocale::C ? p.tecka : p.carka));
            // What is written reads back, to half the last place shown.
            const double pulMista = p.rezim == 1 ? 0.5e-6 : p.rezim == 2 ? 0.5e-4 / 60 : 0.5e-5 / 3600;
            EXPECT_NEAR(CtiStupne(text), p.stupne, pulMista * (1 + 1e-6));
        }
    }
    EXPECT_EQ(PismenoSirky(0), "N");
    EXPECT_EQ(PismenoSirky(-0.5), "S");
    EXPECT_EQ(PismenoDelky(0), "E");
    EXPECT_EQ(PismenoDelky(-120), "W");
}

TEST(GpsText, RozeberGpsText) {
    struct Pripad {
        const char16_t *text;
        bool ok;
        const char16_t *sirka, *delka, *chyba;
    } const pripady[] = {
        {u"GPS: 49.1234567N, 14.4567891E", true, u"49.1234567N", u"14.4567891E", u""},
        {u"loc:49.5 14.5", true, u"49.5", u"14.5", u""},
        {u"49,5 14,5", true, u"49,5", u"14,5", u""},
        {u"49.5;14.5\r\nsecond line", true, u"49.5", u"14.5", u""},
        {u"49.5 ; 14.5\n", true, u"49.5", u"14.5", u""},
        {u"N 49°30'36\", E 14°25'", true, u"N 49°30'36\"", u"E 14°25'", u""},
        {u"50°5′15″N, 14°25′17″E", true, u"50°5'15\"N", u"14°25'17\"E", u""},
        {u"49.5S, 14.5E", false, u"", u"",
         u"GPS souřadnice obsahují znaky, které neumíme při importu zpracovat (S)."},
        {u"49.5, 14.5x", false, u"", u"",
         u"GPS souřadnice obsahují znaky, které neumíme při importu zpracovat (X)."},
        {u"49.5 14.5 300", false, u"", u"", u""},
        {u"49.5", false, u"", u"", u""},
        {u"49.5;14.5;3", false, u"", u"", u""},
        {u"", false, u"", u"", u""},
    };
    for (const auto &p : pripady) {
        const QString text = QString::fromUtf16(p.text);
        SCOPED_TRACE(text.toStdString());
        QString s = "old", d = "old", ch = "old";
        EXPECT_EQ(RozeberGpsText(text, s, d, ch), p.ok);
        EXPECT_EQ(s, QString::fromUtf16(p.sirka));
        EXPECT_EQ(d, QString::fromUtf16(p.delka));
        EXPECT_EQ(ch, QString::fromUtf16(p.chyba));
    }
    // Each part is cut to 255 characters.
    QString s, d, ch;
    ASSERT_TRUE(RozeberGpsText(QString(300, u'1') + ';' + QString(300, u'2'), s, d, ch));
    EXPECT_EQ(s, QString(255, u'1'));
    EXPECT_EQ(d, QString(255, u'2'));
}

TEST(MistniPosun, TamAZpet) {
    struct Pripad {
        double refB, refL, b, l;
    } const pripady[] = {
        {50, 15, 50.001, 15.002}, {49.2, 16.6, 49.19, 16.58}, {-33.9, 151.2, -33.95, 151.3}, {0, 0, 0.5, -0.5},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.refB << " " << p.refL);
        double x = 0, y = 0;
        ASSERT_TRUE(PosunWgs84NaMetry(x, y, p.refB, p.refL, p.b, p.l));
        // Compared with the ellipsoid's own meridian and parallel: within 0.5 %.
        const double e2 = 0.00669437999014, s = std::sin(p.refB * M_PI / 180);
        const double M = 6378137 * (1 - e2) / std::pow(1 - e2 * s * s, 1.5);
        const double N = 6378137 / std::sqrt(1 - e2 * s * s);
        EXPECT_NEAR(y, (p.b - p.refB) * M_PI / 180 * M, std::fabs(y) * 0.005);
        EXPECT_NEAR(x, (p.l - p.refL) * M_PI / 180 * N * std::cos(p.refB * M_PI / 180), std::fabs(x) * 0.005);
        double b = 0, l = 0;
        ASSERT_TRUE(PosunMetryNaWgs84(b, l, p.refB, p.refL, x, y));
        EXPECT_NEAR(b, p.b, 1e-12);
        EXPECT_NEAR(l, p.l, 1e-12);
    }
    double x = 5, y = 6;
    EXPECT_FALSE(PosunWgs84NaMetry(x, y, 50, 15, std::numeric_limits<double>::quiet_NaN(), 15));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_FALSE(PosunMetryNaWgs84(x, y, 50, 15, std::numeric_limits<double>::infinity(), 0));
}

TEST(Jtsk, RychlyPrevodZpetJakoHledani) {
    // The closed form is the forward conversion's exact inverse: its result converts back
    // onto the given point within a few micrometres. It lies within the search's own
    // resolution (about a millimetre) of the search from a far start, over both countries
    // and beyond their borders.
    int porovnano = 0;
    double maxRef = 0, maxNew = 0, maxDiff = 0, maxZpet = 0;
    for (double b = 47.6; b <= 51.2; b += 0.45)
        for (double l = 12.0; l <= 22.8; l += 0.6) {
            tBod p;
            ASSERT_TRUE(Wgs84NaJtsk(p, b, l));
            double b1, l1, b2, l2;
            ASSERT_TRUE(JtskNaWgs84Hledanim(p, b1, l1)) << b << " " << l;
            ASSERT_TRUE(JtskNaWgs84(p, b2, l2)) << b << " " << l;
            maxRef = std::max(maxRef, MetryMezi(b, l, b1, l1));
            maxNew = std::max(maxNew, MetryMezi(b, l, b2, l2));
            maxDiff = std::max(maxDiff, MetryMezi(b1, l1, b2, l2));
            tBod zpet;
            ASSERT_TRUE(Wgs84NaJtsk(zpet, b2, l2));
            maxZpet = std::max(maxZpet, std::hypot(zpet.xx - p.xx, zpet.yy - p.yy));
            ++porovnano;
        }
    EXPECT_GT(porovnano, 100);
    EXPECT_LE(maxZpet, 1e-5);
    RecordProperty("max_inverse_roundtrip_m", std::to_string(maxZpet));
    EXPECT_LE(maxNew, 0.0002);
    EXPECT_LE(maxRef, 0.0011);
    EXPECT_LE(maxDiff, 0.0012);
}
