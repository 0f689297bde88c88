// North arrow and scale bar: records at their gates against hand-written bytes, the repair
// of old layout bars, the arrow's direction, shapes and culling, the bar's ticks, numbers and
// bounds, and the handle drag.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KresbaNaObraz.h"
#include "PomocneAnotaci.h"
#include "common/Lokalizace.h"
#include "core/Chyby.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/landscape/VolnyText.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

namespace {

QByteArray ZaznamSeverky(int v) {
    tSeverka zaklad(nullptr);
    zaklad.X = 4;
    tBajty b;
    b.raw(CastZakladu(zaklad, v)).f64(2.5);
    if (v >= 5232) b.i32(3).str(QStringLiteral("DejaVu Sans")).str(QStringLiteral("Sever")).u8(1);
    if (v >= 6147) b.u8(0);
    return b.b;
}

QByteArray ZaznamMeritka(int v) {
    tMeritko zaklad(nullptr);
    zaklad.X = 4;
    tBajty b;
    b.raw(CastZakladu(zaklad, v)).f64(25);
    if (v < kVerzeUnicode)
        b.ansi(QStringLiteral("Arial"));
    else
        b.str(QStringLiteral("Arial"));
    b.f64(1.5).u8(1);
    if (v >= 5231) b.f64(5);
    if (v >= 5233) b.u8(1).u8(0);
    if (v >= 6195) b.f64(0);
    return b.b;
}

// The device points of a record, back in plan metres.
std::vector<tBod> Body(const tKontext &k, const tZaznamovyCanvas::tZaznam &z) {
    std::vector<tBod> v;
    for (const QPointF &p : z.Body) v.push_back(k.Plan(p));
    return v;
}

}  // namespace

TEST(NorthArrow, RecordAtItsGates) {
    for (const int v : {5231, 5232, 6146, 6147, kAktualniVerze}) {
        SCOPED_TRACE(v);
        tSeverka s(nullptr);
        ASSERT_NO_THROW(Precti(s, ZaznamSeverky(v), v));
        if (v >= 6090) EXPECT_EQ(s.X, 4);  // older base records differ; only their length is right
        EXPECT_EQ(s.Prumer, 2.5);
        EXPECT_EQ(s.Typ, v >= 5232 ? 3 : 0);
        EXPECT_EQ(s.OznaceniSeveru, v >= 5232 ? QStringLiteral("Sever") : QStringLiteral("S"));
        EXPECT_EQ(s.ZobrazitOznaceniSeveru, v >= 5232);
        EXPECT_EQ(s.RozvrzeniTiskuPrizpusobitSmer, v < 6147);
        const QByteArray b = Zapis(s);
        tSeverka u(nullptr);
        Precti(u, b);
        EXPECT_EQ(Zapis(u), b);
        if (v == kAktualniVerze) EXPECT_EQ(b, ZaznamSeverky(v));
    }
    tSeverka s(nullptr);
    tWhoAmi w;
    EXPECT_EQ(s.WhoAmI(&w, nullptr), kpSeverka);
    EXPECT_EQ(w.KKat, 21);
    EXPECT_EQ(w.Info1, QStringLiteral("Průměr 3.00"));
    EXPECT_EQ(s.Param(), 28);
    tRozvrzeniNaZkousku rt;
    rt.Vloz(s);
    s.Changed(chNovy, 0, 0);
    EXPECT_EQ(s.Prumer, 30);
}

TEST(NorthArrow, DirectionFromTheProjectsNorthAndTheLayout) {
    tProjekt projekt;
    struct {
        double sever, rozvrzeni;
        bool vRozvrzeni, prizpusobit;
        double smer;  // degrees of the arrow's head from +x
    } pripady[] = {
        {0, 0, false, true, 90},  {90, 0, false, true, 0},     {45, 0, false, true, 45},
        {0, 30, true, true, 120}, {0, 30, true, false, 90},   {0, 30, false, true, 90},
    };
    for (const auto &p : pripady) {
        projekt.Vykres.Sever = p.sever;
        tKontext k(10);
        k.kde.Projekt = &projekt;
        tRozvrzeniNaZkousku rt;
        rt.Uhel = p.rozvrzeni * M_PI / 180;
        tSeverka s(nullptr);
        s.RozvrzeniTiskuPrizpusobitSmer = p.prizpusobit;
        if (p.vRozvrzeni) rt.Vloz(s);
        s.Zobraz(&k.kde, 1, 2, 0.7);  // the extra angle is not used
        // The head's tip P1 = (2h, 0) of the arrow's own frame: 3 from the centre.
        const auto hlava = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(hlava.size(), 1u);
        const tBod tip = Body(k, hlava[0])[1];
        const double a = p.smer * M_PI / 180;
        EXPECT_NEAR(tip.xx, 1 + 3 * std::cos(a), 1e-9) << p.sever << " " << p.rozvrzeni;
        EXPECT_NEAR(tip.yy, 2 + 3 * std::sin(a), 1e-9) << p.sever << " " << p.rozvrzeni;
    }
}

TEST(NorthArrow, ShapesLabelAndCulling) {
    struct {
        int typ;
        const char *kresba;
    } pripady[] = {
        {0, "PolyLine3 Line Line Ellipse"},
        {1, "Polygon3 PolyLine3 Line Line Ellipse"},
        {2, "Polygon3 PolyLine5"},
        {3, "Polygon4 PolyLine5"},
        {4, "PolyLine4 Ellipse"},
        {5, "Polygon3 PolyLine4 Ellipse"},
        {6, ""},
    };
    for (const auto &p : pripady) {
        tKontext k(10);
        tSeverka s(nullptr);
        s.Typ = p.typ;
        s.Zobraz(&k.kde, 0, 0, 0);
        QStringList kresba;
        for (const auto &z : k.canvas->Zaznamy()) {
            QString d = z.Druh;
            if (d == QLatin1String("Polygon") || d == QLatin1String("PolyLine")) d += QString::number(z.Body.size());
            kresba << d;
            if (z.Druh == QLatin1String("Polygon")) EXPECT_EQ(z.StylStetce, bsSolid);
            if (z.Druh == QLatin1String("Ellipse")) EXPECT_EQ(z.StylStetce, bsClear);
        }
        EXPECT_EQ(kresba.join(QLatin1Char(' ')), QString::fromLatin1(p.kresba)) << p.typ;
    }
    // The label: size P/4, never turned, centred 0.6 s + d beyond the centre along north.
    tKontext k(10);
    tSeverka s(nullptr);
    s.ZobrazitOznaceniSeveru = true;
    s.Zobraz(&k.kde, 0, 0, 0);
    const auto texty = k.canvas->Druhu(QStringLiteral("Text"));
    ASSERT_EQ(texty.size(), 1u);
    EXPECT_EQ(texty[0].Text, QStringLiteral("S"));
    EXPECT_EQ(texty[0].Uhel, 0);
    EXPECT_EQ(texty[0].ZarovnaniX, 1);
    EXPECT_NEAR(texty[0].Hodnota, 0.75 * 10, 1e-9);
    const tBod L = k.Plan(texty[0].Body[0]);
    EXPECT_NEAR(L.xx, 0, 1e-9);
    EXPECT_NEAR(L.yy, 0.45 + 3 + 0.375, 1e-9);
    // More than twice its size beyond the limits: nothing at all, not even the label.
    for (const double x : {-6.5, 6.5}) {
        tKontext m(10);
        m.kde.LimX1 = 0;
        m.kde.LimX2 = 0;
        m.kde.LimY1 = m.kde.LimY2 = 0;
        tSeverka t(nullptr);
        t.ZobrazitOznaceniSeveru = true;
        t.Zobraz(&m.kde, x, 0, 0);
        EXPECT_TRUE(m.canvas->Zaznamy().empty()) << x;
        t.Zobraz(&m.kde, x / 2, 0, 0);
        EXPECT_FALSE(m.canvas->Zaznamy().empty()) << x;
    }
    // No size, a negative one or not a number: nothing.
    for (const double p : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        tKontext m(10);
        tSeverka t(nullptr);
        t.Prumer = p;
        t.Zobraz(&m.kde, 0, 0, 0);
        EXPECT_TRUE(m.canvas->Zaznamy().empty()) << p;
    }
}

TEST(ScaleBar, RecordAtItsGatesAndTheRepairOfOldLayoutBars) {
    for (const int v : {4899, 5230, 5231, 5232, 5233, 6194, 6195, kAktualniVerze}) {
        SCOPED_TRACE(v);
        tMeritko m(nullptr);
        m.PouzitMeritko = 7;
        ASSERT_NO_THROW(Precti(m, ZaznamMeritka(v), v));
        if (v >= 6090) EXPECT_EQ(m.X, 4);
        EXPECT_EQ(m.Sirka, 25);
        EXPECT_EQ(m.Pismo, QStringLiteral("Arial"));
        EXPECT_EQ(m.VelikostPisma, 1.5);
        EXPECT_EQ(m.Umisteni, 1);
        EXPECT_EQ(m.NejmensiDilek, v >= 5231 ? 5 : 1);
        EXPECT_EQ(m.DvojitaCara, v >= 5233);
        EXPECT_FALSE(m.VybarvitPrvnich10);
        EXPECT_EQ(m.PouzitMeritko, v >= 6195 ? 0 : 7);
        const QByteArray b = Zapis(m);
        tMeritko u(nullptr);
        Precti(u, b);
        EXPECT_EQ(Zapis(u), b);
        if (v == kAktualniVerze) EXPECT_EQ(b, ZaznamMeritka(v));
    }
    // A layout bar older than 6195 without its own scale gets 1 : 1000 and reports it; a plan
    // bar, a newer one, or one with a scale is left alone.
    struct {
        int verze;
        bool vRozvrzeni;
        double meritko, ocekavane;
    } pripady[] = {
        {6194, true, 0, 1000}, {6194, false, 0, 0}, {6195, true, 0, 0}, {6194, true, 250, 250},
    };
    for (const auto &p : pripady) {
        tRozvrzeniNaZkousku rt;
        tMeritko m(nullptr);
        m.PouzitMeritko = p.meritko;
        if (p.vRozvrzeni) rt.Vloz(m);
        QByteArray b = ZaznamMeritka(p.verze);
        Precti(m, b, p.verze);
        if (p.verze >= 6195) m.PouzitMeritko = p.meritko;
        bool opraveno = false, odstranit = false;
        m.Oprav(opraveno, odstranit);
        EXPECT_EQ(m.PouzitMeritko, p.ocekavane) << p.verze << p.vRozvrzeni;
        EXPECT_EQ(opraveno, p.ocekavane == 1000) << p.verze << p.vRozvrzeni;
        EXPECT_EQ(m.Opravil, p.ocekavane == 1000);
        EXPECT_FALSE(odstranit);
        // A second repair pass changes nothing more.
        opraveno = false;
        m.Oprav(opraveno, odstranit);
        EXPECT_FALSE(opraveno);
    }
}

namespace {
struct tCislo {
    QString text;
    double x, velikost;
};
// The numbers of a drawn bar in drawing order, with their x and size in plan units.
std::vector<tCislo> Cisla(const tKontext &k) {
    std::vector<tCislo> v;
    for (const auto &z : k.canvas->Druhu(QStringLiteral("Text")))
        v.push_back({z.Text, k.Plan(z.Body[0]).xx, z.Hodnota / k.kde.fKX});
    return v;
}
}  // namespace

TEST(ScaleBar, TicksNumbersAndUnit) {
    struct {
        double sirka, dilek;
        int cary;  // bar, second line and ticks
        std::vector<tCislo> cisla;
    } pripady[] = {
        {10, 1, 13, {{"10", 10, 0.8}, {" m", 10.5, 0.8}, {"5", 5, 0.6}, {"0", 0, 0.8}}},
        {9.5, 1, 12, {{"9", 9, 0.8}, {" m", 9.5, 0.8}, {"5", 5, 0.6}, {"0", 0, 0.8}}},
        {10, 0.001, 13, {{"10", 10, 0.8}, {" m", 10.5, 0.8}, {"5", 5, 0.6}, {"0", 0, 0.8}}},  // step below 0.01
        {3, 1, 6, {{"3", 3, 0.8}, {" m", 3.5, 0.8}, {"0", 0, 0.8}}},
    };
    for (const auto &p : pripady) {
        tKontext k(10);
        tMetrikyZaznamu metriky(Box(1, 0.8, -0.5, 0.8));
        tMeritko m(nullptr);
        m.Sirka = p.sirka;
        m.NejmensiDilek = p.dilek;
        m.Zobraz(&k.kde, 0, 0, 0);
        EXPECT_EQ(int(k.canvas->Druhu(QStringLiteral("Line")).size()), p.cary) << p.sirka;
        const auto c = Cisla(k);
        ASSERT_EQ(c.size(), p.cisla.size()) << p.sirka;
        for (size_t i = 0; i < c.size(); ++i) {
            EXPECT_EQ(c[i].text, p.cisla[i].text) << p.sirka << " " << i;
            EXPECT_NEAR(c[i].x, p.cisla[i].x, 1e-9) << p.sirka << " " << i;
            EXPECT_NEAR(c[i].velikost, p.cisla[i].velikost, 1e-9) << p.sirka << " " << i;
        }
        // Fields 1, 3, 5, 7 and 9 of the first ten are filled.
        EXPECT_EQ(int(k.canvas->Druhu(QStringLiteral("Polygon")).size()), std::min(5, int(p.sirka / 2 + 0.5)))
            << p.sirka;
    }
    // Numbers below the bar stand 1.2 big ticks and a font size below it.
    tKontext k(10);
    tMeritko m(nullptr);
    m.Umisteni = 1;
    m.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_NEAR(k.Plan(k.canvas->Druhu(QStringLiteral("Text"))[0].Body[0]).yy, -1.2 * 0.3 - 0.8, 1e-9);
    // The user's decimal separator and no thousands separator.
    tLokalizace cz(tLokalizace::Cesky());
    tKontext j(10);
    tMeritko d(nullptr);
    d.Sirka = 5;
    d.NejmensiDilek = 0.5;
    d.Zobraz(&j.kde, 0, 0, 0);
    EXPECT_EQ(Cisla(j)[2].text, QStringLiteral("2,5"));
    EXPECT_EQ(Anotace::ObecneCislo(12345.5), QStringLiteral("12345,5"));
    EXPECT_EQ(Anotace::ObecneCislo(0.1 * 3), QStringLiteral("0,3"));
}

TEST(ScaleBar, OnALayoutAtItsScale) {
    struct {
        double pouzit, rozvrzeni;
        std::vector<QString> cisla;
    } pripady[] = {
        {200, 0, {"20", " m", "10", "0"}},    // k = 0.2: each 10 mm division stands for 2 m
        {0, 500, {"50", " m", "25", "0"}},    // the layout's largest plan area
        {0, 0, {"10", " m", "5", "0"}},       // neither: 1 : 100
    };
    for (const auto &p : pripady) {
        tRozvrzeniNaZkousku rt;
        rt.Meritko = p.rozvrzeni;
        tMeritko m(nullptr);
        rt.Vloz(m);
        m.Changed(chNovy, 0, 0);
        EXPECT_EQ(m.Sirka, 100);
        EXPECT_EQ(m.NejmensiDilek, 10);
        EXPECT_EQ(m.VelikostPisma, 8);
        m.PouzitMeritko = p.pouzit;
        tKontext k(1);
        m.Zobraz(&k.kde, 0, 0, 0);
        const auto c = Cisla(k);
        ASSERT_EQ(c.size(), p.cisla.size());
        for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].text, p.cisla[i]) << p.pouzit << " " << i;
        EXPECT_NEAR(c[2].x, 50, 1e-9);  // the middle number at 50 mm of paper
    }
}

TEST(ScaleBar, BoxHoldsTheBarAndItsNumbers) {
    // The plan skips an element whose box misses the view; the numbers stand beside the bar
    // and the unit after the last one, and they must lie in the box too, whatever the side,
    // the turn and the division.
    struct tPripad {
        double sirka, dilek, pismo, uhel;
        uint8_t umisteni;
        bool dvojita;
    };
    const tPripad pripady[] = {
        {10, 1, 0.8, 0, 0, true},     {10, 1, 0.8, 0.7, 1, true},   {25, 0.5, 2, 2.5, 0, false},
        {3, 1, 1.5, -1.2, 1, false},  {9.5, 0.25, 1, M_PI, 0, true}, {40, 10, 3, -M_PI / 2, 1, true},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.sirka << " " << p.uhel << " " << int(p.umisteni));
        tMeritko m(nullptr);
        m.Sirka = p.sirka;
        m.NejmensiDilek = p.dilek;
        m.VelikostPisma = p.pismo;
        m.Uhel = p.uhel;
        m.Umisteni = p.umisteni;
        m.DvojitaCara = p.dvojita;
        m.Move(-1, 2);
        // The bar about 300 pixels long, its numbers some 15 pixels or more high.
        const double k = 300 / p.sirka;
        const tKresbaNaObraz kresba = NakresliNaObraz(m, k);
        ASSERT_FALSE(kresba.Nakresleno.isEmpty());
        EXPECT_TRUE(BoxDrziKresbu(kresba, 3)) << kresba.Nakresleno.x() << " " << kresba.Nakresleno.y() << " "
                                              << kresba.Nakresleno.width() << " " << kresba.Nakresleno.height();
        // Not much more than the bar and a few numbers' widths on its sides.
        EXPECT_LT(kresba.Box.width() * kresba.Box.height(),
                  std::pow(k * (p.sirka + 35 * p.pismo), 2));
    }
    // Sizes that cannot be drawn give no box: the bar is then never culled.
    tMeritko m(nullptr);
    m.VelikostPisma = std::numeric_limits<double>::quiet_NaN();
    m.PripravBBox2D();
    EXPECT_EQ(m.BBox2DState, bbsUnableToCompute);
}

TEST(ScaleBar, BoundsHandleAndBadSizes) {
    // A kilometre-long bar at centimetre divisions would draw 10^8 ticks: the count is bounded.
    tKontext k(1e-3);
    tMeritko m(nullptr);
    m.Sirka = 1e6;
    m.NejmensiDilek = 0.01;
    m.Zobraz(&k.kde, 0, 0, 0);
    const int cary = int(k.canvas->Druhu(QStringLiteral("Line")).size());
    EXPECT_LE(cary, tMeritko::kMaxDilku + 3);
    EXPECT_GT(cary, 1000);
    EXPECT_EQ(Cisla(k)[0].text, QStringLiteral("1000000"));
    // Nothing for sizes that are not positive numbers.
    for (const double s : {0.0, -10.0, std::numeric_limits<double>::quiet_NaN(), HUGE_VAL}) {
        tKontext n(10);
        tMeritko b(nullptr);
        b.Sirka = s;
        b.Zobraz(&n.kde, 0, 0, 0);
        EXPECT_TRUE(n.canvas->Zaznamy().empty()) << s;
    }
    // The handle: whole divisions, and never less than one.
    struct {
        double x, sirka;
    } tahy[] = {{7.4, 7}, {7.6, 8}, {-5, 1}, {0.2, 1}};
    for (const auto &t : tahy) {
        tMeritko b(nullptr);
        b.ZmenBodCary(0, 0, 0, {t.x, 3, 0});
        EXPECT_EQ(b.Sirka, t.sirka) << t.x;
    }
    tMeritko b(nullptr);
    EXPECT_NEAR(b.HowFar(5, 2), 4, 1e-12);
    EXPECT_NEAR(b.HowFar(13, 4), 25, 1e-12);
    EXPECT_EQ(b.DejBodCary(0, 0).v.xx, 10);
    EXPECT_EQ(b.Param(), 25);
    tWhoAmi w;
    EXPECT_EQ(b.WhoAmI(&w, nullptr), kpMeritko);
    EXPECT_EQ(w.Info1, QStringLiteral("Šířka 10.00"));
}

TEST(Annotations, OldTwoLetterFormat) {
    // The base of the old format: UInt16 id, layer byte, two bytes, Int16 x and y.
    const auto zaklad = [] { return tBajty{}.u16(5).u8(1).u16(0).i16(100).i16(-200); };
    tImportInfo info;
    info.ZoomF = 100;
    // Lengths are kept in the units of the coordinates: here a tenth of a millimetre.
    info.mul = 1e-4;
    {
        tSeverka s(nullptr);
        const QByteArray b = zaklad().i16(0).i16(25000).i16(0).b;
        TMemoryStream m(b);
        s.ImportZeStareVerze_Get(m, info);
        s.ImportZeStareVerze_Get2(m, info);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_DOUBLE_EQ(s.Prumer, 2.5);
    }
    {
        tMeritko s(nullptr);
        const QByteArray b = zaklad().i16(30000).u8(1).b;
        TMemoryStream m(b);
        s.ImportZeStareVerze_Get(m, info);
        s.ImportZeStareVerze_Get2(m, info);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_DOUBLE_EQ(s.Sirka, 3);
        EXPECT_EQ(s.Umisteni, 1);
    }
    {
        // A free text is only read past: 21 bytes, then an Int16 and a short string.
        tVolnyText t(nullptr);
        const QByteArray b =
            zaklad().raw(QByteArray(21, '\x07')).b + tBajty{}.i16(3).u8(4).raw(QByteArray("Lipa", 4)).b;
        TMemoryStream m(b);
        t.ImportZeStareVerze_Get(m, info);
        t.ImportZeStareVerze_Get2(m, info);
        EXPECT_EQ(m.Position(), m.Size());
        // Cut short, it raises instead of reading past the end.
        TMemoryStream kratky(b.left(b.size() - 1));
        tVolnyText u(nullptr);
        u.ImportZeStareVerze_Get(kratky, info);
        EXPECT_THROW(u.ImportZeStareVerze_Get2(kratky, info), ExHortana);
    }
}
