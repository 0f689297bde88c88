// The plant arch: record, resizing, texts and the plan drawing of its arches and bars; and the
// element lists that hold fences, walls and arches.
#include <gtest/gtest.h>

#include "PomocneKomunikaci.h"
#include "common/Registrovano.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "elements/landscape/ObloukProRostliny.h"
#include "elements/structures/Oploceni.h"
#include "elements/structures/Zidky.h"
#include "project/KodyPrvku.h"

namespace {

// The plan lines other than the four footprint edges, as their mid points.
std::vector<tBod> VnitrniCary(const tKontext &k) {
    std::vector<tBod> r;
    const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
    for (size_t i = 4; i < cary.size(); ++i) {
        const tBod a = k.Plan(cary[i].Body[0]), b = k.Plan(cary[i].Body[1]);
        r.push_back({(a.xx + b.xx) / 2, (a.yy + b.yy) / 2});
    }
    return r;
}

} // namespace

TEST(PlantArch, DefaultsTextsAndRecord) {
    tObloukProRostliny a(nullptr);
    EXPECT_EQ(a.MaterialPricek.Typ, tmBarva);
    EXPECT_EQ(a.MaterialKrajnichTrubek.Barva1Bgra, Barva::PaletaBgra[15]);
    tWhoAmi w;
    EXPECT_EQ(a.WhoAmI(&w, nullptr), kpObloukProRostliny);
    EXPECT_EQ(w.Kat, 8);
    EXPECT_EQ(w.KKat, 82);
    EXPECT_EQ(w.Info1, QStringLiteral("Výška stran 1.80 m, výška oblouku 0.60 m, šířka 1.20 m, hloubka 0.40 m"));

    // Hand-written: the base record, ten numbers and three materials, no gate.
    tObloukProRostliny vzor(nullptr);
    TMemoryStream zaklad;
    vzor.tPrvekPudorysu::Put(zaklad);
    tBajty b;
    b.raw(zaklad.Data()).f64(2).f64(0.5).f64(2.1).f64(-0.3).f64(0.02).f64(0.01).f64(0.006).i32(3).f64(0.25).f64(0.3);
    b.raw(MaterialTextury(7, kAktualniVerze)).raw(MaterialTextury(8, kAktualniVerze)).raw(
        MaterialTextury(9, kAktualniVerze));
    tObloukProRostliny r(nullptr);
    Precti(r, b.b);
    EXPECT_EQ(r.Sirka, 2);
    EXPECT_EQ(r.Hloubka, 0.5);
    EXPECT_EQ(r.VyskaStran, 2.1);
    EXPECT_EQ(r.VyskaOblouku, -0.3);
    EXPECT_EQ(r.PocetVnitrnichTrubek, 3);
    EXPECT_EQ(r.VzdalenostPricek, 0.3);
    EXPECT_EQ(r.MaterialKrajnichTrubek.TextInt, 7);
    EXPECT_EQ(r.MaterialPricek.TextInt, 9);
    EXPECT_EQ(Zapis(r), b.b);
    tObloukProRostliny kratky(nullptr);
    EXPECT_THROW(Precti(kratky, b.b.left(b.b.size() - 1)), ExHortana);

    // A copy takes every stored field; nothing from no source.
    tObloukProRostliny kopie(nullptr);
    kopie.Assign(&r);
    EXPECT_EQ(Zapis(kopie), b.b);
    kopie.Assign(nullptr);
    EXPECT_EQ(Zapis(kopie), b.b);

    // Resizing doubles width and depth only.
    r.ZmenVelikost(2, false);
    EXPECT_EQ(r.Sirka, 4);
    EXPECT_EQ(r.Hloubka, 1.0);
    EXPECT_EQ(r.VyskaStran, 2.1);
    EXPECT_EQ(r.PrumerKrajnichTrubek, 0.02);
}

TEST(PlantArch, PlanArchesAndBars) {
    struct tPripad {
        const char *nazev;
        double vyskaOblouku;
        int32_t vnitrnich;
        std::vector<double> y;   // mid points of inner arches (along the depth)
        std::vector<double> x;   // mid points of bars (along the width)
    };
    const double R = 0.6;
    const double n = 5;  // bar count of the default arch's top, 4.71 rounded
    std::vector<double> obloukove;
    for (int k = 1; k < 5; ++k) obloukove.push_back(R * std::sin(-M_PI / 2 + M_PI * k / n));
    const tPripad pripady[] = {
        {"default: four bars along the half circle", 0.6, 0, {}, obloukove},
        {"three inner arches at quarters of the depth", 0.6, 3, {-0.1, 0, 0.1}, obloukove},
        {"a rise of 0.0005 is a straight top", 0.0005, 0, {}, {-0.2, 0.2}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tObloukProRostliny a(nullptr);
        a.VyskaOblouku = c.vyskaOblouku;
        a.PocetVnitrnichTrubek = c.vnitrnich;
        tKontext k(10);
        a.Zobraz(&k.kde, 0, 0, 0);
        const auto cary = VnitrniCary(k);
        ASSERT_EQ(cary.size(), c.y.size() + c.x.size());
        for (size_t i = 0; i < c.y.size(); ++i) {
            EXPECT_NEAR(cary[i].xx, 0, 1e-9);
            EXPECT_NEAR(cary[i].yy, c.y[i], 1e-9);
        }
        for (size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_NEAR(cary[c.y.size() + i].xx, c.x[i], 1e-9);
            EXPECT_NEAR(cary[c.y.size() + i].yy, 0, 1e-9);
        }
    }
}

TEST(PlantArch, CountsAreBounded) {
    tObloukProRostliny a(nullptr);
    a.PocetVnitrnichTrubek = INT32_MAX;
    a.VzdalenostPricek = 0.001;
    a.Sirka = 1e9;
    a.VyskaOblouku = 0;
    tKontext k(10);
    a.Zobraz(&k.kde, 0, 0, 0);
    const size_t n = k.canvas->Druhu(QStringLiteral("Line")).size();
    EXPECT_GT(n, 4u);
    EXPECT_LE(n, size_t(4 + tObloukProRostliny::kNejviceVnitrnichOblouku + tObloukProRostliny::kNejvicePricek));
    // Values of no number draw only what can be drawn, never a NaN point.
    a.Sirka = std::nan("");
    k.canvas->Vymaz();
    a.Zobraz(&k.kde, 0, 0, 0);
    for (const auto &z : k.canvas->Zaznamy())
        for (const QPointF &b : z.Body) EXPECT_TRUE(std::isfinite(b.x()) && std::isfinite(b.y()));
    // A width whose square overflows, with a rise: the arch's length is no number, so no bars.
    a.Sirka = 1e200;
    a.VyskaOblouku = 0.5;
    a.PocetVnitrnichTrubek = 0;
    k.canvas->Vymaz();
    a.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_LE(k.canvas->Druhu(QStringLiteral("Line")).size(), size_t(4 + tObloukProRostliny::kNejvicePricek));
}

TEST(FencesAndWalls, ElementListRoundTripAndDamage) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    const int16_t kody[] = {kpPlot, kpPalisada, kpPodezdenyPlot, kpZidka, kpObloukProRostliny};
    tSeznam s;
    for (const int16_t kod : kody) {
        tObjektHT *p = VytvorPrvekPodleKodu(kod, nullptr);
        ASSERT_NE(p, nullptr) << kod;
        EXPECT_EQ(p->WhoAmI(nullptr, nullptr), uint16_t(kod));
        p->Move(kod * 10.0, 1);
        s.Pridej(p);
    }
    TMemoryStream m;
    s.l.Put(m);
    const QByteArray dobre = m.Data();
    {
        tSeznam t;
        TMemoryStream cteni(dobre);
        t.l.Get(cteni);
        ASSERT_EQ(t.l.Count(), int(std::size(kody)));
        TMemoryStream znovu;
        t.l.Put(znovu);
        EXPECT_EQ(znovu.Data(), dobre);
    }
    tKontext k(10);
    auto zkus = [&](const QByteArray &b) {
        tSeznam t;
        TMemoryStream c(b);
        try {
            t.l.Get(c);
        } catch (const ExHortana &) {
        }
        for (int i = 0; i < t.l.Count(); ++i) {
            tObjektHT *p = t.l[i];
            const double d = p->SpocitejDelku(false);
            EXPECT_FALSE(std::isinf(d));
            p->Zobraz(&k.kde, p->GetX(), p->GetY(), 0);
        }
        k.canvas->Vymaz();
    };
    for (int n = 0; n < dobre.size(); n += 3) zkus(dobre.left(n));
    for (int i = 0; i < dobre.size(); i += 2) {
        QByteArray b = dobre;
        b[i] = char(b[i] ^ 0xFF);
        zkus(b);
    }
}

TEST(PlantArch, TubesOfTheModel) {
    auto pricky = [](const tObloukProRostliny &a) {
        std::vector<tObloukProRostliny::tTrubka> r;
        for (const auto &t : a.Trubky())
            if (t.Material == 2) r.push_back(t);
        return r;
    };
    {
        // The default arch: 14 bars, seven on each side: five up the side, two on the top.
        tObloukProRostliny a(nullptr);
        const auto p = pricky(a);
        ASSERT_EQ(p.size(), 14u);
        const double vysky[5] = {0.2, 0.591, 0.982, 1.374, 1.765};
        for (int c = 0; c < 5; ++c)
            for (int strana = 0; strana < 2; ++strana) {
                const auto &b = p[size_t(2 * c + strana)].Body;
                ASSERT_EQ(b.size(), 2u);
                EXPECT_NEAR(b[0][2], vysky[c], 1e-3);
                EXPECT_NEAR(b[1][2], vysky[c], 1e-3);
                EXPECT_NEAR(b[0][0], strana ? 0.6 : -0.6, 1e-12);  // along the side
                EXPECT_NEAR(b[0][1], -0.2, 1e-12);
                EXPECT_NEAR(b[1][1], 0.2, 1e-12);
            }
        // On the half circle, at the arc distances 0.356 and 0.747 from the side's top.
        for (int c = 5; c < 7; ++c) {
            const auto &b = p[size_t(2 * c)].Body;
            const double d = c == 5 ? 0.356 : 0.747, u = -M_PI / 2 + d / 0.6;
            EXPECT_NEAR(b[0][0], 0.6 * std::sin(u), 2e-3);
            EXPECT_NEAR(b[0][2], 1.8 + 0.6 * std::cos(u), 2e-3);
        }
        // Two outer arches only; each rises from the ground and comes back down.
        size_t vnejsich = 0;
        for (const auto &t : a.Trubky())
            if (t.Material == 0) {
                ++vnejsich;
                EXPECT_EQ(t.Body.front()[2], 0);
                EXPECT_EQ(t.Body.back()[2], 0);
                double nejvys = 0;
                for (const auto &b : t.Body) nejvys = std::max(nejvys, b[2]);
                EXPECT_NEAR(nejvys, 2.4, 0.01);
            }
        EXPECT_EQ(vnejsich, 2u);
    }
    struct tPripad {
        const char *nazev;
        double vyskaOblouku, hloubka;
        size_t vnejsich, pricek;
    };
    for (const tPripad &c : {tPripad{"depth 0: the front arch only and no bars", 0.6, 0, 1, 0},
                             tPripad{"a rise of 0.0005 is straight", 0.0005, 0.4, 2, 0}}) {
        SCOPED_TRACE(c.nazev);
        tObloukProRostliny a(nullptr);
        a.VyskaOblouku = c.vyskaOblouku;
        a.Hloubka = c.hloubka;
        size_t vnejsich = 0;
        for (const auto &t : a.Trubky()) {
            vnejsich += t.Material == 0;
            if (t.Material == 0 && c.vyskaOblouku < 0.001) {
                // Up, across at the side height, down: four points.
                EXPECT_EQ(t.Body.size(), 4u);
                EXPECT_EQ(t.Body[1][2], 1.8);
                EXPECT_EQ(t.Body[2][2], 1.8);
            }
        }
        EXPECT_EQ(vnejsich, c.vnejsich);
        if (c.hloubka == 0) EXPECT_TRUE(pricky(a).empty());
    }
    {
        // A sagging top is a tube of its own between the sides.
        tObloukProRostliny a(nullptr);
        a.VyskaOblouku = -0.2;
        a.Hloubka = 0;
        size_t vnejsich = 0;
        for (const auto &t : a.Trubky()) vnejsich += t.Material == 0;
        EXPECT_EQ(vnejsich, 3u);
    }
    {
        // Absurd counts stay bounded.
        tObloukProRostliny a(nullptr);
        a.PocetVnitrnichTrubek = INT32_MAX;
        a.VzdalenostPricek = 0.001;
        a.Sirka = 1e6;
        EXPECT_LE(a.Trubky().size(),
                  size_t(2 + tObloukProRostliny::kNejviceVnitrnichOblouku + tObloukProRostliny::kNejvicePricek + 1));
    }
}
