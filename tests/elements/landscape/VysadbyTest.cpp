// Row and group plantings: where their plants stand, how many they count, their records.
#include <gtest/gtest.h>

#include "PomocneKrajiny.h"
#include "elements/landscape/Vysadby.h"
#include "plantdb/ZapisBajtu.h"

namespace {

std::unique_ptr<tRadovaVysadba> Rada(std::vector<tVrchol> v, int16_t spon) {
    auto r = std::make_unique<tRadovaVysadba>(nullptr);
    r->OdstranCary();
    r->VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
    r->Spon = spon;
    r->Changed(chVlastnosti, 0, 0);
    return r;
}

std::unique_ptr<tSkupina> Ctverec(double a, int16_t spon, bool troj) {
    auto s = std::make_unique<tSkupina>(nullptr);
    s->OdstranCary();
    const tVrchol v[4] = {{0, 0, 0}, {0, a, 0}, {a, a, 0}, {a, 0, 0}};
    s->VytvorCaru(4, v, 0xF00B);
    s->Spon = spon;
    s->TrojSpon = troj;
    s->Changed(chVlastnosti, 0, 0);
    return s;
}

} // namespace

TEST(RowPlanting, PlantsAlongStraightAndBentRows) {
    struct tPripad {
        std::vector<tVrchol> cara;
        int16_t spon;
        std::vector<tBod> pozice;
    };
    std::vector<tBod> jedenact;
    for (int i = 0; i <= 10; ++i) jedenact.push_back({double(i), 0});
    const tPripad pripady[] = {
        {{{0, 0, 0}, {10, 0, 0}}, 100, jedenact},
        {{{0, 0, 0}, {10, 0, 0}}, 300, {{0, 0}, {3, 0}, {6, 0}, {9, 0}}},
        // Legs of 1.5 m at a right angle: the third plant is 1 m (a chord) from the second.
        {{{0, 0, 0}, {1.5, 0, 0}, {1.5, 1.5, 0}}, 100, {{0, 0}, {1, 0}, {1.5, std::sqrt(0.75)}}},
        // No spacing: only the first plant.
        {{{0, 0, 0}, {10, 0, 0}}, 0, {{0, 0}}},
        {{{0, 0, 0}, {10, 0, 0}}, -5, {{0, 0}}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.spon);
        auto r = Rada(c.cara, c.spon);
        const auto p = r->DejPoziceRostlin(0, 0, 0);
        ASSERT_EQ(p.size(), c.pozice.size());
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(p[i].xx, c.pozice[i].xx, 1e-9);
            EXPECT_NEAR(p[i].yy, c.pozice[i].yy, 1e-9);
        }
        EXPECT_EQ(r->PocetRostlin, int(c.pozice.size()));  // counts what it places
    }
    // The default row: 4 m through the insertion point, 5 plants at 100 cm.
    tRadovaVysadba v(nullptr);
    EXPECT_EQ(v.PocetRostlin, 5);
    EXPECT_EQ(v.DejPoziceRostlin(0, 0, 0).front().yy, -2);
    // A damaged vertex: no endless loop, only the start.
    auto nan = Rada({{0, 0, 0}, {std::nan(""), 0, 0}}, 100);
    EXPECT_EQ(nan->PocetRostlin, 1);
    // The layout stops at its bound.
    EXPECT_EQ(Vysadby::PoziceNaCeste({{0, 0}, {1000, 0}}, 0.001, 500).size(), 500u);
}

TEST(RowPlanting, DrawsSymbolsAndLabelWithCount) {
    tProstredi prostredi;
    prostredi.cislovani.PovolitZobrazeni = true;
    prostredi.cisla[0] = {4, {}};
    auto r = Rada({{0, 0, 0}, {10, 0, 0}}, 300);
    r->r.Rost = 0;
    r->r.Vek = 1;  // a small crown: a circle per plant
    tKontext k(10);
    r->Zobraz(&k.kde, 0, 0, 0);
    const auto texty = k.canvas->Druhu(QStringLiteral("Text"));
    ASSERT_EQ(texty.size(), 1u);
    EXPECT_EQ(texty[0].Text, QStringLiteral("4/4"));
    r->r.NeuvadetMnozstvi = true;
    k.canvas->Vymaz();
    r->Zobraz(&k.kde, 0, 0, 0);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Text"))[0].Text, QStringLiteral("4"));
    r->r.NeuvadetMnozstvi = false;
    prostredi.cislovani.NeuvadetMnozstvi = true;
    k.canvas->Vymaz();
    r->Zobraz(&k.kde, 0, 0, 0);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Text"))[0].Text, QStringLiteral("4"));
    // Four plant symbols, each with its centre sign.
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Ellipse")).size() + k.canvas->Druhu(QStringLiteral("PolyLine")).size(), 8u);
    // An index naming no record draws nothing.
    r->r.Rost = 9;
    k.canvas->Vymaz();
    r->Zobraz(&k.kde, 0, 0, 0);
    EXPECT_TRUE(k.canvas->Zaznamy().empty());
}

TEST(RowPlanting, RecordGates) {
    auto r = Rada({{0, 0, 0}, {10, 0, 0}}, 250);
    r->Typ = 3;
    r->OmezSirka = 60;
    r->JednotliveRostliny = 5;
    const QByteArray b = Zapis(*r);
    tRadovaVysadba t(nullptr);
    Precti(t, b);
    EXPECT_EQ(Zapis(t), b);
    EXPECT_EQ(t.PocetRostlin, 5);
    EXPECT_EQ(t.OmezSirka, 60);
    // Before 4813 no hatching, before 4104 no sign type.
    const int srafy = int(Zapis(r->Srafovani).size());
    tRadovaVysadba u(nullptr);
    {
        // Only the tail is compared: the base and plant data are read at the current version.
        tCtiVerzi v(6270);
        TMemoryStream m(b.left(b.size() - srafy));
        EXPECT_THROW(u.Get(m), ExStream);
    }
}

TEST(GroupPlanting, CountAndGrid) {
    // 10 x 10 m at 100 cm: 100 plants on the square grid, 115 on the triangular one.
    auto ctv = Ctverec(10, 100, false);
    EXPECT_NEAR(ctv->PlochaSkupiny, 100, 1e-9);
    EXPECT_EQ(ctv->PocetRostlin, 100u);
    auto troj = Ctverec(10, 100, true);
    EXPECT_EQ(troj->PocetRostlin, 115u);
    // No spacing: no plants, no division by zero.
    auto nula = Ctverec(10, 0, true);
    EXPECT_EQ(nula->PocetRostlin, 0u);
    auto zaporny = Ctverec(10, -100, false);
    EXPECT_EQ(zaporny->PocetRostlin, 0u);
    // A count no 32-bit field holds takes the failure value.
    auto obri = Ctverec(1e6, 1, false);
    EXPECT_EQ(obri->PocetRostlin, 0u);

    // The grid is anchored to the insertion point and does not turn with the element.
    const auto p0 = ctv->Rozmisti(0.25, 0.25, 0);
    ASSERT_FALSE(p0.empty());
    for (const auto &b : p0) {
        EXPECT_NEAR(std::remainder(b.xx - 0.25, 1.0), 0, 1e-9);
        EXPECT_NEAR(std::remainder(b.yy - 0.25, 1.0), 0, 1e-9);
    }
    const auto p1 = ctv->Rozmisti(0.25, 0.25, 0.3);
    for (const auto &b : p1) {
        EXPECT_NEAR(std::remainder(b.xx - 0.25, 1.0), 0, 1e-9);
        EXPECT_NEAR(std::remainder(b.yy - 0.25, 1.0), 0, 1e-9);
    }
    // Triangular rows are sqrt(3)/2 apart, odd rows shifted by half a spacing.
    const auto t = Vysadby::PoziceVMnohouhelniku({{0, 0}, {0, 3}, {3, 3}, {3, 0}}, 0, 0, 1, true);
    bool lichy = false;
    for (const auto &b : t) {
        const double k = b.yy / (std::sqrt(3.0) / 2);
        EXPECT_NEAR(k, std::round(k), 1e-9);
        if (std::lround(k) % 2) {
            lichy = true;
            EXPECT_NEAR(std::remainder(b.xx + 0.5, 1.0), 0, 1e-9);
        }
    }
    EXPECT_TRUE(lichy);
    // More than 1000 rows: none.
    EXPECT_TRUE(Vysadby::PoziceVMnohouhelniku({{0, 0}, {0, 20}, {1, 20}, {1, 0}}, 0, 0, 0.01, false).empty());
}

TEST(GroupPlanting, OutlineArcsAndLabel) {
    tProstredi prostredi;
    prostredi.cislovani.PovolitZobrazeni = true;
    auto s = Ctverec(3, 100, false);
    s->r.Rost = 0;  // broadleaved
    tKontext k(50);
    s->Zobraz(&k.kde, 0, 0, 0);
    const auto poly = k.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(poly.size(), 1u);
    EXPECT_GT(poly[0].Body.size(), 40u);  // arcs over 0.3 m pieces
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Text"))[0].Text, QStringLiteral("?/9"));
    // A conifer's arcs bulge to the other side: the outlines differ.
    s->r.Rost = 1;
    tKontext k2(50);
    s->Zobraz(&k2.kde, 0, 0, 0);
    const auto poly2 = k2.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(poly2.size(), 1u);
    // Broadleaved arcs stand on a line 0.075 m inside the outline and bulge out; conifer arcs
    // stand on a line 0.075 m outside it and bulge in. So the broadleaved outline encloses more
    // than the inner square and the conifer one less than the outer square, and both differ.
    auto plocha = [](const tKontext &kk, const std::vector<QPointF> &b) {
        double a = 0;
        for (size_t i = 0; i + 1 < b.size(); ++i) {
            const tBod p = kk.Plan(b[i]), q = kk.Plan(b[i + 1]);
            a += p.xx * q.yy - q.xx * p.yy;
        }
        return std::abs(a) / 2;
    };
    const double a1 = plocha(k, poly[0].Body), a2 = plocha(k2, poly2[0].Body);
    EXPECT_GT(a1, 2.85 * 2.85 + 0.5);
    EXPECT_LT(a2, 3.15 * 3.15 - 0.5);
    EXPECT_GT(a1, a2 + 0.3);
    // Selected: straight outline and handles, no signs.
    s->Sel = 1;
    s->JednotliveRostliny = 1;
    tKontext k3(50);
    s->Zobraz(&k3.kde, 0, 0, 0);
    EXPECT_EQ(k3.canvas->Druhu(QStringLiteral("PolyLine"))[0].Body.size(), 6u);
    EXPECT_TRUE(k3.canvas->Druhu(QStringLiteral("Line")).empty() ||
                k3.canvas->Druhu(QStringLiteral("Line")).size() < 9);
}

TEST(GroupPlanting, RecordRoundTrip) {
    auto s = Ctverec(4, 50, true);
    s->Pokryv = 1;
    s->JednotliveRostliny = 3;
    const QByteArray b = Zapis(*s);
    tSkupina t(nullptr);
    Precti(t, b);
    EXPECT_EQ(Zapis(t), b);
    EXPECT_EQ(t.PocetRostlin, s->PocetRostlin);
    EXPECT_EQ(t.PlochaSkupiny, 16.0);
    tWhoAmi w;
    EXPECT_EQ(t.WhoAmI(&w, nullptr), 16);
    EXPECT_EQ(w.Info2, QStringLiteral("plocha 16.00 m², %1 rostlin; obvod 16.00 m").arg(s->PocetRostlin));
}
