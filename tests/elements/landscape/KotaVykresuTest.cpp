// Dimension: its record at the gates, the value texts of the kinds (locale, trailing zeros,
// units, coordinates, terrain, national grid), the text's turn, setting a value, and drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KresbaNaObraz.h"
#include "PomocneAnotaci.h"
#include "common/Lokalizace.h"
#include "core/Chyby.h"
#include "elements/landscape/KotaVykresu.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/VyskaTerenu.h"

namespace {

QByteArray ZaznamKoty(int v) {
    tKotaVykresu zaklad(nullptr);
    zaklad.X = 3;
    tBajty b;
    b.raw(CastZakladu(zaklad, v)).i16(2);
    for (const double d : {0.0, 1.0, -2.0, 0.0, 2.0, 0.0, 0.0, 0.0}) b.f64(d);
    b.f64(0.5);
    if (v < kVerzeUnicode)
        b.ansi(QStringLiteral("Arial"));
    else
        b.str(QStringLiteral("Arial"));
    b.u8(5).u8(0).f64(0.4).u8(1).u8(0).u8(1).f64(0.3).f64(0.2).f64(0.15);
    if (v < kVerzeUnicode)
        b.ansi(QStringLiteral("d=")).ansi(QString());
    else
        b.str(QStringLiteral("d=")).str(QString());
    b.i16(3).u8(1);
    if (v > 3600) b.i16(3);
    if (v > 4013) b.u8(1);
    if (v >= 6084) b.u8(3);
    if (v > 6084) b.u8(1);
    return b.b;
}

// A terrain of one constant height and slope everywhere.
class tRovinaNaZkousku : public tObjektHT, public IVyskaTerenu {
public:
    tRovinaNaZkousku() : tObjektHT(nullptr) {}
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e20; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpTeren; }
    double ZjistiVyskuVBode(int32_t *, bool &chyba, double x, double) const override {
        chyba = x > 100;
        return chyba ? 0 : 12.5;
    }
    double ZjistiSklonVBode(int32_t *troj, bool &chyba, double x, double) const override {
        chyba = x > 100;
        if (troj) *troj = 4;
        return chyba ? 0 : 0.25;
    }
};

// A project with the plane as its active terrain.
struct tProjektSTerenem {
    tProjekt p;
    tRovinaNaZkousku *rovina = new tRovinaNaZkousku;
    tProjektSTerenem() {
        p.Teren.Add(rovina);
        p.Vykres.NadmorskaVyskaNuly = 300;
    }
    ~tProjektSTerenem() {
        p.Teren.Remove(rovina);
        delete rovina;
    }
};

}  // namespace

TEST(Dimension, RecordAtItsGates) {
    for (const int v : {3600, 3601, 4013, 4014, 4899, 6083, 6084, 6085, kAktualniVerze}) {
        SCOPED_TRACE(v);
        tKotaVykresu k(nullptr);
        ASSERT_NO_THROW(Precti(k, ZaznamKoty(v), v));
        if (v >= 6090) EXPECT_EQ(k.X, 3);  // older base records differ; only their length is right
        EXPECT_EQ(k.Druh, 2);
        EXPECT_EQ(k.BodyKoty[1].xx, -2);
        EXPECT_EQ(k.BodyKoty[2].xx, 2);
        EXPECT_EQ(k.Sipka1, 5);
        EXPECT_EQ(k.Sipka2, 0);
        EXPECT_EQ(k.VelikostSipky, 0.4);
        EXPECT_FALSE(k.VynaseciCara2);
        EXPECT_EQ(k.OdsazeniTextu, 0.15);
        EXPECT_EQ(k.PredponaTextu, QStringLiteral("d="));
        EXPECT_EQ(k.PocetDesetinnychMist, 3);
        EXPECT_TRUE(k.PonechatKoncoveNuly);
        EXPECT_EQ(k.Jednotka, v > 3600 ? 3 : 0);
        EXPECT_EQ(k.UvadetJednotku, v > 4013);
        EXPECT_EQ(k.ZarovnaniHorizontalni, v >= 6084 ? 3 : 0);
        EXPECT_EQ(k.ZarovnaniVertikalni, v > 6084 ? 1 : 0);
        const QByteArray b = Zapis(k);
        tKotaVykresu u(nullptr);
        Precti(u, b);
        EXPECT_EQ(Zapis(u), b);
        if (v == kAktualniVerze) EXPECT_EQ(b, ZaznamKoty(v));
    }
    const QByteArray b = ZaznamKoty(kAktualniVerze);
    for (int delka = 0; delka < b.size(); delka += 9) {
        tKotaVykresu k(nullptr);
        EXPECT_THROW(Precti(k, b.left(delka)), ExHortana) << delka;
    }
}

TEST(Dimension, ValueTexts) {
    tLokalizace cz(tLokalizace::Cesky());
    struct {
        int druh;
        int16_t jednotka;
        bool uvadet, nuly;
        int16_t mist;
        const char *text;
    } pripady[] = {
        {0, 0, false, false, 2, "4"},
        {0, 0, false, true, 2, "4,00"},
        {0, 0, true, false, 2, "4 m"},
        {0, 1, true, false, 4, "0,004 km"},
        {0, 3, true, true, 1, "400,0 cm"},
        {0, 4, false, false, 2, "4 000"},  // thousands separated as the user's locale does
        {0, 9, true, false, 2, "4"},       // an unknown unit has no abbreviation
        {1, 0, false, false, 2, "4"},
        {2, 0, false, false, 2, "0"},
        {4, 0, false, false, 2, "-0,5"},
        {5, 0, false, false, 2, "-2"},
        {6, 0, false, false, 2, "-0,5; -2"},
        {9, 0, false, false, 2, "0; 0"},  // no GPS reference
        {7, 0, false, false, 2, "0"},     // no project, no terrain
        {0, 0, false, false, -3, "4"},    // decimals outside 0 to 15 are clamped
        {0, 0, false, true, 30000, "4,000000000000000"},
    };
    for (const auto &p : pripady) {
        tKotaVykresu k(nullptr);
        k.X = 1.5;
        k.Y = -2;
        k.Druh = int16_t(p.druh);
        k.Jednotka = p.jednotka;
        k.UvadetJednotku = p.uvadet;
        k.PonechatKoncoveNuly = p.nuly;
        k.PocetDesetinnychMist = p.mist;
        QString ocekavano = QString::fromUtf8(p.text);
        if (p.jednotka == 4) ocekavano.replace(QLatin1Char(' '), QLocale().groupSeparator());
        EXPECT_EQ(k.DejTextKoty(), ocekavano) << p.druh << " " << p.jednotka << " " << p.mist;
    }
    tKotaVykresu k(nullptr);
    k.PredponaTextu = QStringLiteral("L = ");
    k.PriponaTextu = QStringLiteral(" !");
    k.UvadetJednotku = true;
    EXPECT_EQ(k.DejTextKoty(), QStringLiteral("L = 4 m !"));
    tWhoAmi w;
    EXPECT_EQ(k.WhoAmI(&w, nullptr), kpKotaVykresu);
    EXPECT_EQ(w.KKat, 61);
    EXPECT_EQ(w.Info1, QStringLiteral("L = 4 m !"));
}

TEST(Dimension, TerrainAndNationalGridValues) {
    tLokalizace cz(tLokalizace::Cesky());
    tProjektSTerenem t;
    struct {
        int druh;
        int16_t jednotka;
        double x;
        const char *text;
    } pripady[] = {
        {7, 0, 0, "12,5"},   {10, 0, 0, "312,5"}, {8, 0, 0, "0,25"},  {8, 5, 0, "25"},
        {7, 0, 500, "0"},    {8, 5, 500, "0"},
    };
    for (const auto &p : pripady) {
        tKotaVykresu k(&t.p);
        k.SetRodic(&t.p.VsechnyPrvky);
        k.Druh = int16_t(p.druh);
        k.Jednotka = p.jednotka;
        k.X = p.x;
        EXPECT_EQ(k.DejTextKoty(), QString::fromUtf8(p.text)) << p.druh << " " << p.x;
        if (p.druh == 8 && p.x == 0) EXPECT_EQ(k.LastTroj, 4);
    }
    // No active terrain: the index lies outside the terrain list.
    t.p.Vykres.AktTerenIndex = 1;
    tKotaVykresu k(&t.p);
    k.SetRodic(&t.p.VsechnyPrvky);
    k.Druh = 7;
    EXPECT_EQ(k.DejTextKoty(), QStringLiteral("0"));
    t.p.Vykres.AktTerenIndex = 0;

    // National grid: two negated S-JTSK values about the GPS reference.
    tPrevodSouradnicProjektu prevod;
    IPrevodSouradnic *puvodni = SluzbyProjektu::NastavPrevodSouradnic(&prevod);
    t.p.Vykres.GpsPoziceSirka = 50.08;
    t.p.Vykres.GpsPoziceDelka = 14.42;
    tKotaVykresu j(&t.p);
    j.SetRodic(&t.p.VsechnyPrvky);
    j.Druh = 9;
    const double y = j.HodnotaKoty(0, false), x = j.HodnotaKoty(1, false);
    EXPECT_LT(y, -700000);
    EXPECT_GT(y, -760000);
    EXPECT_LT(x, -1030000);
    EXPECT_GT(x, -1060000);
    // Ten metres east is ten metres less negative in Y.
    j.X = 10;
    EXPECT_NEAR(j.HodnotaKoty(0, false) - y, 10, 0.3);
    EXPECT_TRUE(j.DejTextKoty().startsWith(QLatin1Char('-')));
    EXPECT_TRUE(j.DejTextKoty().contains(QStringLiteral("; -")));
    SluzbyProjektu::NastavPrevodSouradnic(puvodni);
}

TEST(Dimension, SettingAValue) {
    tKotaVykresu k(nullptr);
    k.NastavKotuNaHodnotu(8);
    EXPECT_NEAR(k.BodyKoty[1].xx, 4, 1e-12);  // the ends exchange sides
    EXPECT_NEAR(k.BodyKoty[2].xx, -4, 1e-12);
    EXPECT_NEAR(k.HodnotaKoty(0, true), 8, 1e-12);
    // In centimetres the typed value is taken in centimetres.
    k.Jednotka = 3;
    k.NastavKotuNaHodnotu(200);
    EXPECT_NEAR(k.HodnotaKoty(0, false), 2, 1e-12);
    // Zero length, a value that is not a number, or a point kind other than 4 and 5: nothing.
    tKotaVykresu nula(nullptr);
    nula.BodyKoty[2] = nula.BodyKoty[1];
    nula.NastavKotuNaHodnotu(5);
    EXPECT_EQ(nula.BodyKoty[1].xx, -2);
    EXPECT_EQ(nula.BodyKoty[2].xx, -2);
    tKotaVykresu nan(nullptr);
    nan.NastavKotuNaHodnotu(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nan.BodyKoty[1].xx, -2);
    // Coordinates move the insertion point onto the value and the point onto it.
    tKotaVykresu s(nullptr);
    s.Druh = 4;
    s.NastavKotuNaHodnotu(12);
    EXPECT_EQ(s.X, 12);
    EXPECT_EQ(s.BodyKoty[1].xx, 0);
    EXPECT_EQ(s.BodyKoty[1].yy, 0);
    s.Druh = 5;
    s.NastavKotuNaHodnotu(-3);
    EXPECT_EQ(s.Y, -3);
    EXPECT_NEAR(s.HodnotaKoty(0, false), -3, 1e-12);
}

TEST(Dimension, TextTurnsOnlyBeyondAQuarter) {
    struct {
        double uhel;
        bool otoceny;
    } pripady[] = {
        {M_PI / 2 + 0.0001 - 1e-9, false}, {M_PI / 2 + 0.0001 + 1e-9, true}, {M_PI, true},
        {3 * M_PI / 2, true},       {3 * M_PI / 2 + 0.0002, false}, {0.3, false},
    };
    for (const auto &p : pripady) {
        tKontext k(10);
        tKotaVykresu d(nullptr);
        d.Druh = 3;
        d.BodyKoty[1] = {0, 0};
        d.BodyKoty[2] = {4 * std::cos(p.uhel), 4 * std::sin(p.uhel)};
        d.Zobraz(&k.kde, 0, 0, 0);
        const auto texty = k.canvas->Druhu(QStringLiteral("Text"));
        ASSERT_EQ(texty.size(), 1u);
        double ocekavany = std::fmod(p.uhel + 2 * M_PI, 2 * M_PI) + (p.otoceny ? M_PI : 0);
        EXPECT_NEAR(texty[0].Uhel, ocekavany, 1e-9) << p.uhel;
    }
}

TEST(Dimension, DrawingOfADistanceAndOfAPointAnnotation) {
    {
        // Simple kind with the text placed by hand off the line: it stands on the line.
        tKontext k(10);
        tKotaVykresu d(nullptr);
        d.Druh = 3;
        d.ZarovnaniHorizontalni = 0;
        d.BodyKoty[0] = {1, 3};
        d.Zobraz(&k.kde, 0, 0, 0);
        const tBod T = k.Plan(k.canvas->Druhu(QStringLiteral("Text"))[0].Body[0]);
        EXPECT_NEAR(T.xx, 1, 1e-9);
        EXPECT_NEAR(T.yy, 0.1, 1e-9);  // the text gap above the line
        // Two filled arrows, the dimension line between their bases, no extension lines.
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Polygon")).size(), 2u);
        const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
        ASSERT_EQ(cary.size(), 1u);
        EXPECT_NEAR(k.Plan(cary[0].Body[0]).xx, -1.5, 1e-9);
        EXPECT_NEAR(k.Plan(cary[0].Body[1]).xx, 1.5, 1e-9);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Point")).size(), 2u);
    }
    {
        // Aligned kind, centred: extension lines from the gap past the dimension line, the
        // text centred between the marks.
        tKontext k(10);
        tKotaVykresu d(nullptr);
        d.Zobraz(&k.kde, 0, 0, 0);
        const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
        ASSERT_EQ(cary.size(), 3u);
        EXPECT_NEAR(k.Plan(cary[0].Body[0]).yy, 0.125, 1e-9);
        EXPECT_NEAR(k.Plan(cary[0].Body[1]).yy, 1.25, 1e-9);
        const auto text = k.canvas->Druhu(QStringLiteral("Text"))[0];
        EXPECT_EQ(text.ZarovnaniX, 1);
        EXPECT_NEAR(text.SirkaPole, (4 - 1) * 10, 1e-9);
        EXPECT_NEAR(k.Plan(text.Body[0]).xx, -1.5, 1e-9);
        EXPECT_NEAR(k.Plan(text.Body[0]).yy, 1.1, 1e-9);
    }
    {
        // A point annotation: leader from the point to the text, the line under the text.
        tKontext k(10);
        tMetrikyZaznamu metriky(Box(2, 0.75, 0, 0.75));
        tKotaVykresu d(nullptr);
        d.Druh = 4;
        d.BodyKoty[0] = {1, 1};
        d.BodyKoty[1] = {0, 0};
        d.Zobraz(&k.kde, 0, 0, 0);
        const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
        ASSERT_EQ(cary.size(), 2u);
        EXPECT_NEAR(k.Plan(cary[0].Body[1]).xx, 1, 1e-9);
        EXPECT_NEAR(k.Plan(cary[1].Body[0]).yy, 1, 1e-9);   // at the point's level
        EXPECT_NEAR(k.Plan(cary[1].Body[1]).xx, 3, 1e-9);   // as long as the text
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Text"))[0].ZarovnaniX, 0);
        EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Polygon")).empty());
    }
    // Points that are not numbers draw nothing.
    tKontext k(10);
    tKotaVykresu d(nullptr);
    d.BodyKoty[2].xx = std::numeric_limits<double>::quiet_NaN();
    d.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_TRUE(k.canvas->Zaznamy().empty());
}

TEST(Dimension, HandlesMoveTheInsertionPointNotTheDrawing) {
    tKotaVykresu d(nullptr);
    d.Uhel = M_PI / 2;
    EXPECT_EQ(d.DejPocetBodu(0), 3);
    d.ZmenBodCary(0, 2, 0, {4, 0, 0});
    const tBod p1 = d.DejAbsBodCary(0, 1), p2 = d.DejAbsBodCary(0, 2);
    d.ZmenilBod(nullptr, 0, 2);
    EXPECT_NEAR(d.BodyKoty[1].xx, -3, 1e-12);
    EXPECT_NEAR(d.BodyKoty[2].xx, 3, 1e-12);
    EXPECT_NEAR(d.DejAbsBodCary(0, 1).xx, p1.xx, 1e-12);
    EXPECT_NEAR(d.DejAbsBodCary(0, 2).yy, p2.yy, 1e-12);
    EXPECT_NEAR(d.Y, 1, 1e-12);
    d.Druh = 8;
    EXPECT_EQ(d.DejPocetBodu(0), 2);
    EXPECT_NEAR(d.HowFar(d.DejAbsBodCary(0, 1).xx, d.DejAbsBodCary(0, 1).yy), 0, 1e-12);
}

TEST(Dimension, PlanBoxHoldsEveryPixelDrawn) {
    // Each kind that labels from its own points, turned, far out, with long texts and large
    // marks and overhangs; the drawing is centred on the element at 30 px per metre.
    struct tPripad {
        const char *nazev;
        int16_t druh;
        double uhel, x, y;
        QString predpona;
        uint8_t zarovnani;
        double pismo, sipka, presah;
        tBod P0, P1, P2;
    };
    const QString dlouha = QStringLiteral("Vzdálenost od hrany terasy ke zdi: ");
    const tPripad pripady[] = {
        {"aligned", 0, 0, 0, 0, {}, 2, 0.75, 0.5, 0.25, {0, 1}, {-2, 0}, {2, 0}},
        {"aligned turned", 0, 2.2, 0, 0, {}, 2, 0.75, 0.5, 0.25, {0, -1.5}, {-3, 0.5}, {2, -1}},
        {"long text wider than the line, left", 0, 0.4, 0, 0, dlouha, 1, 0.5, 0.4, 0.25, {0, 1}, {-1, 0}, {1, 0}},
        {"long text, right", 0, -0.3, 0, 0, dlouha, 3, 0.5, 0.4, 0.25, {0, -1}, {-1, 0}, {1, 0}},
        {"manual text place", 1, 0, 0, 0, dlouha, 0, 0.6, 0.4, 0.25, {-4, 2}, {-1, 0}, {2, 1}},
        {"vertical, big marks and overhang", 2, 0.7, 0, 0, {}, 2, 1, 1.5, 2, {2, 0}, {0, -3}, {1, 3}},
        {"simple", 3, 1, 0, 0, {}, 2, 0.75, 0.5, 0.25, {0.5, 2}, {-2, 0}, {2, 1}},
        {"far from the origin", 0, 0.5, 2.5e5, -1.3e5, dlouha, 2, 0.5, 0.5, 0.25, {0, 1}, {-2, 0}, {2, 0}},
        {"x coordinate", 4, 0.3, 12.5, -7, {}, 0, 0.75, 0.5, 0.25, {2, 1}, {0, 0}, {0, 0}},
        {"both coordinates to the left", 6, -0.5, -3e4, 2e4, QStringLiteral("bod "), 0, 0.6, 0.5, 0.25, {-3, 1}, {0, 0}, {0, 0}},
        {"zero length", 0, 0, 0, 0, {}, 2, 0.75, 0.5, 0.25, {0, 1}, {1, 1}, {1, 1}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tKotaVykresu d(nullptr);
        d.Druh = p.druh;
        d.Uhel = p.uhel;
        d.BodyKoty[0] = p.P0;
        d.BodyKoty[1] = p.P1;
        d.BodyKoty[2] = p.P2;
        d.PredponaTextu = p.predpona;
        d.PriponaTextu = QStringLiteral(" m");
        d.ZarovnaniHorizontalni = p.zarovnani;
        d.VelikostPisma = p.pismo;
        d.VelikostSipky = p.sipka;
        d.PresahVynaseciCary = p.presah;
        d.PocetDesetinnychMist = 3;
        d.PonechatKoncoveNuly = true;
        d.Move(p.x, p.y);
        const tKresbaNaObraz k = NakresliNaObraz(d, 30, 800, p.x, p.y);
        ASSERT_FALSE(k.Nakresleno.isEmpty());
        // Nothing reaches the image's edge: what was painted was seen whole.
        ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
        EXPECT_TRUE(BoxDrziKresbu(k, 2)) << k.Nakresleno.x() << " " << k.Nakresleno.y() << " "
                                         << k.Nakresleno.width() << " " << k.Nakresleno.height();
        // Still a box about the element, not the whole plan.
        EXPECT_LT(std::max(k.Box.width(), k.Box.height()), 30 * 200.0);
    }
}

TEST(Dimension, PlanBoxOnlyForWhatTheElementAloneDecides) {
    // Heights, slopes and national grid coordinates come from elsewhere: always drawn.
    for (const int16_t druh : {7, 8, 9, 10}) {
        tKotaVykresu d(nullptr);
        d.Druh = druh;
        d.PripravBBox2D();
        EXPECT_EQ(d.BBox2DState, bbsUnableToCompute) << druh;
    }
    // Values that are not numbers give no box either.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 4; ++i) {
        tKotaVykresu d(nullptr);
        if (i == 0) d.BodyKoty[1].yy = nan;
        if (i == 1) d.VelikostPisma = nan;
        if (i == 2) d.PresahVynaseciCary = HUGE_VAL;
        if (i == 3) d.Uhel = nan;
        d.PripravBBox2D();
        EXPECT_EQ(d.BBox2DState, bbsUnableToCompute) << i;
    }
    // A handle drag and a typed value drop the box, and the new one holds the new points.
    tKotaVykresu d(nullptr);
    d.PripravBBox2D();
    ASSERT_EQ(d.BBox2DState, bbsReady);
    d.ZmenBodCary(0, 2, 0, {40, 0, 0});
    EXPECT_EQ(d.BBox2DState, bbsNull);
    d.PripravBBox2D();
    EXPECT_GE(d.BBox2D.x2, 40);
    d.NastavKotuNaHodnotu(100);
    EXPECT_EQ(d.BBox2DState, bbsNull);
    d.PripravBBox2D();
    EXPECT_GE(d.BBox2D.x2 - d.BBox2D.x1, 100);
    d.ZmenilBod(nullptr, 0, 2);
    EXPECT_EQ(d.BBox2DState, bbsNull);
}
