// Utility networks: shape, record, symbols along the line, protection zones.
#include <gtest/gtest.h>

#include "PomocneKrajiny.h"
#include "elements/landscape/IngSite.h"
#include "plantdb/ZapisBajtu.h"

namespace {

// A straight network along x from 0 to delka.
std::unique_ptr<tIngSite> Sit(double delka, uint8_t typ, bool nadzemni) {
    auto s = std::make_unique<tIngSite>(nullptr);
    s->OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {delka, 0, 0}};
    s->VytvorCaru(2, v, 0xF001);
    s->Typ = typ;
    s->Nadzemni = nadzemni;
    return s;
}

} // namespace

TEST(UtilityNetwork, DefaultShapeAndRecord) {
    tIngSite s(nullptr);
    ASSERT_EQ(s.DejPocetCar(), 1);
    ASSERT_EQ(s.DejPocetBodu(0), 2);
    EXPECT_EQ(s.DejBodCary(0, 0).v.yy, -1.5);
    EXPECT_EQ(s.DejBodCary(0, 1).v.yy, 1.5);
    EXPECT_EQ(s.DejBodCary(0, 1).v.xx, 0);
    EXPECT_EQ(s.Typ, 1);
    EXPECT_FALSE(s.Nadzemni);
    EXPECT_TRUE(s.StdOchrPasmo);
    EXPECT_EQ(s.OchrannePasmo(nullptr), 1.5);
    tWhoAmi w;
    EXPECT_EQ(s.WhoAmI(&w, nullptr), 17);
    EXPECT_EQ(w.Kat, 6);
    EXPECT_EQ(w.KKat, 26);
    EXPECT_EQ(w.Info1, QStringLiteral("délka 3.00 m"));

    s.Typ = 7;
    s.Nadzemni = true;
    s.StdOchrPasmo = false;
    s.OchrPasmo = 2.25;
    s.MeritkoCar = 3;
    const QByteArray b = Zapis(s);
    EXPECT_EQ(b.right(1 + 1 + 1 + 8 + 8), tBajty{}.u8(7).u8(1).u8(0).f64(2.25).f64(3).b);
    tIngSite t(nullptr);
    Precti(t, b);
    EXPECT_EQ(Zapis(t), b);
    EXPECT_EQ(t.OchrannePasmo(nullptr), 2.25);
    // Before 6072 the pattern scale is not stored and stays 1.
    // The base record of 6071 is its leading fields (the later ones come last); then the
    // polyline and the network's fields without the scale.
    int zaklad6071;
    {
        tCtiVerzi v(6071);
        TMemoryStream m(b);
        tIngSite sonda(nullptr);
        sonda.tPrvekPudorysu::Get(m);
        zaklad6071 = int(m.Position());
    }
    TMemoryStream plny;
    s.tPrvekPudorysu::Put(plny);
    const QByteArray stary = b.left(zaklad6071) + b.mid(plny.Size(), b.size() - plny.Size() - 8);
    tIngSite u(nullptr);
    Precti(u, stary, 6071);
    EXPECT_EQ(u.MeritkoCar, 1.0);
    EXPECT_EQ(u.Typ, 7);

    const int kategorie[] = {26, 26, 27, 28, 29, 30, 31, 67, 26};
    for (int typ = 0; typ <= 8; ++typ) EXPECT_EQ(tIngSite::Typ2Kategorie(typ), kategorie[typ]) << typ;
}

TEST(UtilityNetwork, SymbolsOnEverySixthOrEighthPiece) {
    // 14 m at pieces of 0.7 m: twenty pieces, piece k starting at (k - 1) * 0.7.
    struct tPripad {
        bool nadzemni;
        std::vector<int> kusy;
        int car;
    };
    for (const auto &c : {tPripad{false, {3, 9, 15}, 7}, tPripad{true, {3, 11, 19}, 17}}) {
        SCOPED_TRACE(c.nadzemni);
        auto s = Sit(14, 3, c.nadzemni);
        tKontext k(10);
        s->Zobraz(&k.kde, 0, 0, 0);
        const auto bumps = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(bumps.size(), c.kusy.size());
        for (size_t i = 0; i < bumps.size(); ++i) {
            EXPECT_NEAR(k.Plan(bumps[i].Body[0]).xx, (c.kusy[i] - 1) * 0.7, 1e-9);
            // The bump lies to the right of the direction (below a line drawn towards +x).
            EXPECT_NEAR(k.Plan(bumps[i].Body[2]).yy, -0.7 / 3, 1e-9);
        }
        // Underground the other drawn pieces are the odd ones in between; above ground all.
        EXPECT_EQ(int(k.canvas->Druhu(QStringLiteral("Line")).size()), c.car);
    }
}

TEST(UtilityNetwork, PatternScaleLimitsAndDegeneratePieces) {
    struct tPripad {
        double meritko;
        int car;
    };
    // A 1.4 m underground drainage (no symbol): pieces of 0.07 m give 10 drawn dashes of 20;
    // 5000 is limited to 1000: one piece of 700 m cut to the line, drawn once.
    for (const auto &c : {tPripad{0, 10}, tPripad{-4, 10}, tPripad{5000, 1}, tPripad{std::nan(""), 1}}) {
        SCOPED_TRACE(c.meritko);
        auto s = Sit(1.4, 7, false);
        s->MeritkoCar = c.meritko;
        tKontext k(10);
        s->Zobraz(&k.kde, 0, 0, 0);
        EXPECT_EQ(int(k.canvas->Druhu(QStringLiteral("Line")).size()), c.car);
    }
    // Zero-length pieces: every kind draws without a NaN anywhere.
    for (uint8_t typ = 1; typ <= 7; ++typ) {
        auto s = Sit(0, typ, true);
        tKontext k(10);
        s->Zobraz(&k.kde, 0, 0, 0);
        for (const auto &z : k.canvas->Zaznamy())
            for (const auto &b : z.Body) EXPECT_TRUE(std::isfinite(b.x()) && std::isfinite(b.y())) << int(typ);
    }
    // One vertex: nothing drawn, no zone.
    tIngSite jeden(nullptr);
    jeden.OdstranCary();
    const tVrchol v{0, 0, 0};
    jeden.VytvorCaru(1, &v, 0xF001);
    tKontext k;
    jeden.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_TRUE(k.canvas->Zaznamy().empty());
    EXPECT_FALSE(jeden.PorusujeOchrannePasmo(nullptr, tBod{0, 0}));
}

TEST(UtilityNetwork, ProtectionZoneOfPointsAndLines) {
    tProstredi prostredi;
    auto s = Sit(10, 3, false);  // gas: 1.0 m
    s->X = 5;
    s->Y = 5;
    struct tPripad {
        double x, y;
        bool uvnitr;
    };
    const tPripad body[] = {
        {10, 6, true},       // exactly w away: inside
        {10, 6.001, false},
        {15, 5, true},       // on the end point
        {15.6, 5.8, true},   // beyond the end: measured to the end point (1.0)
        {15.6, 5.9, false},
        {4.2, 4.4, true},
    };
    for (const auto &b : body) EXPECT_EQ(s->PorusujeOchrannePasmo(nullptr, tBod{b.x, b.y}), b.uvnitr) << b.x << " " << b.y;
    EXPECT_TRUE(s->PorusujeOchrannePasmo(nullptr, std::vector<tBod>{{8, 0}, {8, 10}}));     // crossing
    EXPECT_TRUE(s->PorusujeOchrannePasmo(nullptr, std::vector<tBod>{{0, 7}, {10, 6}}));     // ends within 1 m
    EXPECT_FALSE(s->PorusujeOchrannePasmo(nullptr, std::vector<tBod>{{0, 7}, {20, 7}}));
    // The standard width follows the project's setting; an own width does not.
    prostredi.P().OchrannaPasma[3] = 2.5;
    EXPECT_TRUE(s->PorusujeOchrannePasmo(nullptr, tBod{10, 7.5}));
    s->StdOchrPasmo = false;
    s->OchrPasmo = 1.0;
    EXPECT_FALSE(s->PorusujeOchrannePasmo(nullptr, tBod{10, 7.5}));
    // The zone lines are drawn dashed at +w and -w when the drawing shows zones.
    prostredi.P().ZobrazitOchrannaPasma = true;
    tKontext k;
    s->Zobraz(&k.kde, s->X, s->Y, 0);
    const auto poly = k.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_GE(poly.size(), 2u);
    const auto &plus = poly[poly.size() - 2], &minus = poly.back();
    EXPECT_NEAR(k.Plan(plus.Body[0]).yy, 6, 1e-9);
    EXPECT_NEAR(k.Plan(minus.Body[0]).yy, 4, 1e-9);
    EXPECT_NE(plus.StylPera, psSolid);
}
