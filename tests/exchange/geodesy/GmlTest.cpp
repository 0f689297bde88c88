// Cadastral GML readers: number lists, points and parcels.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <cmath>
#include <vector>

#include "common/Lokalizace.h"
#include "core/Chyby.h"
#include "exchange/geodesy/Gml.h"
#include "exchange/geodesy/Souradnice.h"

namespace {

QDomElement Koren(QDomDocument &doc, const QString &xml) {
    EXPECT_TRUE(doc.setContent(xml)) << xml.toStdString();
    return doc.documentElement();
}

const char *kParcela = R"(<vf:Parcela xmlns:vf="urn:vf" xmlns:gml="http://www.opengis.net/gml/3.2">
  <vf:Id>123</vf:Id>
  <vf:KmenoveCislo>1024</vf:KmenoveCislo>
  <vf:PododdeleniCisla>3</vf:PododdeleniCisla>
  <vf:VymeraParcely>587</vf:VymeraParcely>
  <vf:Geometrie>
    <vf:DefinicniBod>
      <gml:Point><gml:id>DB.1</gml:id><gml:pos>742100.25
          1043200.50</gml:pos></gml:Point>
    </vf:DefinicniBod>
  </vf:Geometrie>
</vf:Parcela>)";

}  // namespace

TEST(Gml, SeznamHodnot) {
    tGmlSeznamHodnot s;
    for (int i = 1; i <= 5; ++i) s.Add(i);
    EXPECT_EQ(s.Count(), 5);
    EXPECT_EQ(s.Capacity(), 128);  // 4, then never fewer than 128
    s.Trim();
    EXPECT_EQ(s.Capacity(), 5);
    EXPECT_EQ(s.GetValues(4), 5);
    for (int i : {-1, 5}) {
        try {
            s.GetValues(i);
            ADD_FAILURE() << i;
        } catch (const ExHortana &e) {
            EXPECT_EQ(e.Zprava(), QStringLiteral("GmlSeznamHodnot - out of range"));
        }
    }
    s.Clear();
    s.Trim();
    EXPECT_EQ(s.Capacity(), 0);

    // Numbers separated by blanks, tabs and line ends; a decimal point under a comma separator.
    tLokalizace cz(tLokalizace::Cesky());
    s.NactiHodnoty(QStringLiteral("  \r\n1.5\t-2.25 \n\n 3e2  "));
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.GetValues(0), 1.5);
    EXPECT_EQ(s.GetValues(1), -2.25);
    EXPECT_EQ(s.GetValues(2), 300);
    EXPECT_THROW(s.NactiHodnoty(QStringLiteral("1.5 abc")), ExHortana);
    s.NactiHodnoty(QString());
    EXPECT_EQ(s.Count(), 0);
}

TEST(Gml, Bod) {
    struct Pripad {
        const char *pos;
        double x, y;
    };
    const Pripad pripady[] = {
        {"<gml:pos>10.5\n   20.25</gml:pos>", 10.5, 20.25},
        {"<gml:pos>7</gml:pos>", 0, 0},  // a single number leaves the point alone
        {"", 0, 0},
        {"<gml:pos>1 2 3</gml:pos>", 1, 2},
    };
    for (const auto &p : pripady) {
        QDomDocument doc;
        const QDomElement e = Koren(doc, QStringLiteral("<gml:Point xmlns:gml=\"g\"><gml:ID>P1</gml:ID>%1</gml:Point>")
                                             .arg(QString::fromUtf8(p.pos)));
        tGmlPoint b;
        b.NactiZXml(e);
        EXPECT_EQ(b.x, p.x) << p.pos;
        EXPECT_EQ(b.y, p.y) << p.pos;
        EXPECT_EQ(b.id, QStringLiteral("P1"));
    }
}

TEST(Gml, Parcela) {
    tLokalizace cz(tLokalizace::Cesky());
    QDomDocument doc;
    tCuzkVfrParcela p;
    p.NactiZXml(Koren(doc, QString::fromUtf8(kParcela)));
    EXPECT_EQ(p.KmenoveCislo, 1024);
    EXPECT_EQ(p.PododdeleniCisla, 3);
    EXPECT_EQ(p.VymeraParcely, 587);
    ASSERT_TRUE(p.DefinicniBod);
    EXPECT_EQ(p.DefinicniBod->x, 742100.25);
    EXPECT_EQ(p.DefinicniBod->y, 1043200.5);
    EXPECT_EQ(p.DefinicniBod->id, QStringLiteral("DB.1"));
    // The conversion turns S-JTSK into plan coordinates; its failure is reported.
    EXPECT_TRUE(p.PrevedNaLokalniSouradnice([](double v, double s, double &x, double &y) {
        x = -v + 742000;
        y = -s + 1043000;
        return true;
    }));
    EXPECT_DOUBLE_EQ(p.DefinicniBod->x, -100.25);
    EXPECT_DOUBLE_EQ(p.DefinicniBod->y, -200.5);
    EXPECT_FALSE(p.PrevedNaLokalniSouradnice([](double, double, double &, double &) { return false; }));
    EXPECT_TRUE(p.PrevedNaLokalniSouradnice({}));

    // Without a definition point: no point, converting does nothing.
    QDomDocument d2;
    tCuzkVfrParcela bez;
    bez.NactiZXml(Koren(d2, QStringLiteral("<Parcela><KmenoveCislo>5</KmenoveCislo></Parcela>")));
    EXPECT_EQ(bez.KmenoveCislo, 5);
    EXPECT_EQ(bez.PododdeleniCisla, 0);
    EXPECT_FALSE(bez.DefinicniBod);
    int volani = 0;
    EXPECT_TRUE(bez.PrevedNaLokalniSouradnice([&](double, double, double &, double &) { return ++volani > 0; }));
    EXPECT_EQ(volani, 0);

    // A number that does not convert raises; what was read before stays.
    QDomDocument d3;
    tCuzkVfrParcela spatna;
    EXPECT_THROW(spatna.NactiZXml(Koren(d3, QStringLiteral("<P><KmenoveCislo>7</KmenoveCislo><PododdeleniCisla>x"
                                                           "</PododdeleniCisla></P>"))),
                 ExHortana);
    EXPECT_EQ(spatna.KmenoveCislo, 7);
}

TEST(Gml, ParcelaVeTvaruGml32) {
    // As GML 3.2 writers give it: gml:id attributes, the definition point inside a
    // MultiPoint, EPSG:5514 east-north (both negative), an area with a decimal point, read
    // under the Czech number format.
    tLokalizace cz(tLokalizace::Cesky());
    const QString xml = QStringLiteral(
        R"(<vf:Parcela xmlns:vf="urn:vf" xmlns:gml="http://www.opengis.net/gml/3.2" gml:id="P.7">
  <vf:KmenoveCislo>88</vf:KmenoveCislo>
  <vf:VymeraParcely>250.5</vf:VymeraParcely>
  <vf:Geometrie><vf:DefinicniBod>
    <gml:MultiPoint gml:id="DPP.7" srsName="urn:ogc:def:crs:EPSG::5514"><gml:pointMember>
      <gml:Point gml:id="DPP.7.1"><gml:pos>%1</gml:pos></gml:Point>
    </gml:pointMember></gml:MultiPoint>
  </vf:DefinicniBod></vf:Geometrie>
</vf:Parcela>)");
    struct tPripad {
        const char *pos;
        double vodorovne, svisle;  // the national grid pair the conversion receives
    } const pripady[] = {
        {"-742100.25 -1043200.5", 742100.25, 1043200.5},
        {"742100.25 1043200.5", 742100.25, 1043200.5},
    };
    for (const tPripad &pr : pripady) {
        for (bool namespaces : {false, true}) {
            QDomDocument doc;
            ASSERT_TRUE(doc.setContent(xml.arg(QLatin1String(pr.pos)), namespaces));
            tCuzkVfrParcela p;
            p.NactiZXml(doc.documentElement());
            EXPECT_EQ(p.KmenoveCislo, 88);
            EXPECT_EQ(p.VymeraParcely, 250.5);
            ASSERT_TRUE(p.DefinicniBod) << pr.pos;
            EXPECT_EQ(p.DefinicniBod->id, QStringLiteral("DPP.7.1"));
            double dostalV = 0, dostalS = 0;
            EXPECT_TRUE(p.PrevedNaLokalniSouradnice([&](double v, double s, double &x, double &y) {
                dostalV = v;
                dostalS = s;
                x = 742000 - v;
                y = 1043000 - s;
                return true;
            }));
            EXPECT_EQ(dostalV, pr.vodorovne) << pr.pos;
            EXPECT_EQ(dostalS, pr.svisle) << pr.pos;
            EXPECT_DOUBLE_EQ(p.DefinicniBod->x, -100.25);
            EXPECT_DOUBLE_EQ(p.DefinicniBod->y, -200.5);
        }
    }
}

TEST(Gml, NeprevedenyBodNeniVPlanu) {
    // A conversion that fails, or gives no finite numbers, leaves no plan position behind.
    const std::vector<tPrevodSouradnicZJtskNaLokalni> prevody = {
        [](double, double, double &x, double &y) {
            x = 1;
            y = 2;
            return false;
        },
        [](double, double, double &x, double &y) {
            x = std::nan("");
            y = 2;
            return true;
        },
    };
    for (const auto &prevod : prevody) {
        QDomDocument doc;
        tCuzkVfrParcela p;
        p.NactiZXml(Koren(doc, QString::fromUtf8(kParcela)));
        ASSERT_TRUE(p.DefinicniBod);
        EXPECT_FALSE(p.PrevedNaLokalniSouradnice(prevod));
        EXPECT_FALSE(p.DefinicniBod) << "the raw S-JTSK numbers stayed as the parcel's plan position";

        QDomDocument d2;
        tGmlPoint b;
        b.NactiZXml(Koren(d2, QStringLiteral("<gml:Point xmlns:gml=\"g\"><gml:pos>742100 1043200</gml:pos></gml:Point>")));
        EXPECT_FALSE(b.PrevedNaLokalniSouradnice(prevod));
        EXPECT_FALSE(std::isfinite(b.x) || std::isfinite(b.y));
    }
}

TEST(Gml, ParcelaMimoUzemiJtskSeNeumisti) {
    // Parcels placed through the drawing's GPS position (Prague): a definition point inside
    // the grid's area lands at its metres from the position, in either sign convention; one
    // far away (a mistyped digit, swapped axes) is refused with a message naming it, instead
    // of lying hundreds of kilometres off in the plan.
    tLokalizace cz(tLokalizace::Cesky());
    const double refSirka = 50.08, refDelka = 14.42;
    struct Pripad {
        const char *nazev;
        const char *pos;
        bool umisten;
    } const pripady[] = {
        {"the grid's own positive pair", "743000 1043000", true},
        {"EPSG:5514 east and north, both negative", "-743000 -1043000", true},
        {"a kilometre further west", "744000 1043000", true},
        {"X mistyped by a digit: 1,000 km south", "743000 2043000", false},
        {"Y and X swapped", "1043000 743000", false},
        {"a Slovak parcel far east", "250000 1250000", true},
    };
    // The plan's origin is the reference position.
    tBod praha;
    ASSERT_TRUE(Wgs84NaJtsk(praha, refSirka, refDelka));
    for (const auto &pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        const QString xml = QStringLiteral("<vf:Parcela xmlns:vf=\"urn:vf\" xmlns:gml=\"g\"><vf:Geometrie><vf:DefinicniBod>"
                                           "<gml:Point><gml:pos>%1</gml:pos></gml:Point></vf:DefinicniBod></vf:Geometrie>"
                                           "</vf:Parcela>")
                                .arg(QString::fromLatin1(pr.pos));
        QDomDocument doc;
        tCuzkVfrParcela p;
        p.NactiZXml(Koren(doc, xml));
        ASSERT_TRUE(p.DefinicniBod);
        const double puvodniX = p.DefinicniBod->x, puvodniY = p.DefinicniBod->y;
        QStringList odmitnute;
        EXPECT_EQ(p.PrevedNaLokalniSouradnice(GmlPrevodJtskNaPlan(refSirka, refDelka, &odmitnute)), pr.umisten);
        if (!pr.umisten) {
            EXPECT_FALSE(p.DefinicniBod);
            ASSERT_EQ(odmitnute.size(), 1);
            const tBod bod{std::fabs(puvodniX), std::fabs(puvodniY)};
            EXPECT_EQ(odmitnute[0], ZpravaJtskNelzePrevest(bod));
            EXPECT_TRUE(odmitnute[0].startsWith(QStringLiteral("Bod S-JTSK Y = "))) << odmitnute[0].toStdString();
            continue;
        }
        ASSERT_TRUE(p.DefinicniBod);
        EXPECT_TRUE(odmitnute.isEmpty());
        // Offsets from Prague's own grid position: S-JTSK Y grows westward, X southward.
        const double dx = -(std::fabs(puvodniX) - praha.xx), dy = -(std::fabs(puvodniY) - praha.yy);
        // Near the reference the grid differs from the plan by its turn (about 8 degrees here).
        if (std::hypot(dx, dy) < 2000) {
            EXPECT_NEAR(p.DefinicniBod->x, dx, 5 + 0.15 * std::hypot(dx, dy));
            EXPECT_NEAR(p.DefinicniBod->y, dy, 5 + 0.15 * std::hypot(dx, dy));
        }
        EXPECT_LT(std::hypot(p.DefinicniBod->x, p.DefinicniBod->y), 700000) << "still in the two countries";
    }
}
