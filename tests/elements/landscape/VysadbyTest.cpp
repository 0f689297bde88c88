// Row and group plantings: where their plants stand, how many they count, their records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "PomocneKrajiny.h"
#include "elements/landscape/Vysadby.h"
#include "plantdb/ZapisBajtu.h"
#include "project/Projekt.h"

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
        int pocet;  // trunc(length / spacing) + 1, as the plant lists reckon it
    };
    std::vector<tBod> jedenact;
    for (int i = 0; i <= 10; ++i) jedenact.push_back({double(i), 0});
    const tPripad pripady[] = {
        {{{0, 0, 0}, {10, 0, 0}}, 100, jedenact, 11},
        {{{0, 0, 0}, {10, 0, 0}}, 300, {{0, 0}, {3, 0}, {6, 0}, {9, 0}}, 4},
        // Legs of 1.5 m at a right angle: the third plant is 1 m (a chord) from the second;
        // the 3 m of the row count 4 plants.
        {{{0, 0, 0}, {1.5, 0, 0}, {1.5, 1.5, 0}}, 100, {{0, 0}, {1, 0}, {1.5, std::sqrt(0.75)}}, 4},
        // No spacing: only the first plant, and a count of 1.
        {{{0, 0, 0}, {10, 0, 0}}, 0, {{0, 0}}, 1},
        {{{0, 0, 0}, {10, 0, 0}}, -5, {{0, 0}}, 1},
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
        EXPECT_EQ(r->PocetRostlin, c.pocet);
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
    // A new group's area and count are those of its rounded default outline, the second
    // group's as the first one's (the outline's area is measured once).
    for (int i = 0; i < 2; ++i) {
        tSkupina nova(nullptr);
        const double plocha = nova.PlochaSkupiny;
        const uint32_t pocet = nova.PocetRostlin;
        EXPECT_GT(plocha, 6);  // between the inscribed circle's and the 3 x 3 m square's
        EXPECT_LT(plocha, 9);
        nova.SpocitejPlochuAPocet();
        EXPECT_EQ(nova.PlochaSkupiny, plocha);
        EXPECT_EQ(nova.PocetRostlin, pocet);
        EXPECT_GT(pocet, 0u);
    }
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

namespace {

// The old polyline part of a row or group: base, angle, shift, one line, the subtype.
tBajty StaraLomenice(uint8_t podtyp) {
    tBajty b;
    b.u16(9).u8(1).u16(0).i16(20).i16(-40);  // id, layer, unused, X, Y
    b.i16(0).i16(0).i16(0).i16(1).u8(podtyp).u32(0);
    return b;
}

// The second pass: one line of the given vertices in stored units, then the plant data's old
// block (here only its 4 bytes and the growth coefficient 0x100).
void StareVrcholy(tBajty &b, const std::vector<std::pair<int, int>> &v) {
    b.u16(0).u8(0).i16(int(v.size())).i16(0).i16(0).u32(0);
    b.u16(0);
    for (const auto &[x, y] : v) b.i16(x).i16(y).u8(0);
    b.u32(0).u16(80);
}

} // namespace

TEST(RowPlanting, OldFormatAtEveryGate) {
    struct tPripad {
        uint16_t verze;
        bool parDvaBajty, vynechanyInt16, sadHodnota;
    };
    for (const auto &c : {tPripad{120, false, false, false}, tPripad{160, true, true, false},
                          tPripad{210, true, true, true}}) {
        SCOPED_TRACE(c.verze);
        tBajty b = StaraLomenice(2);
        b.i16(12).i16(8).i16(2).i16(6);  // plant, age, spacing in stored units, count
        if (c.parDvaBajty) b.u16(0x101);  // new planting, growth coefficient follows
        else b.u8(0x01);
        b.u32(0).i16(300).i16(120).u16(0).u8(3).u8(9).u8(4);  // skipped, height, width, skipped, spec, symbol, price list
        if (c.vynechanyInt16) b.i16(-1);
        if (c.sadHodnota) b.u8(7);
        const int prvni = int(b.b.size());
        StareVrcholy(b, {{0, 0}, {20, 0}});
        tImportInfo info;
        info.OpeningVer = c.verze;
        info.ZoomF = 50;
        info.mul = 0.5;
        tRadovaVysadba r(nullptr);
        TMemoryStream m(b.b);
        r.ImportZeStareVerze_Get(m, info);
        EXPECT_EQ(m.Position(), prvni);
        r.ImportZeStareVerze_Get2(m, info);
        // The one-byte flags cannot hold 0x100, so before 153 no growth block follows.
        if (c.parDvaBajty) EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(r.Spon, 100);  // 2 stored units at zoom 50
        EXPECT_EQ(r.Typ, 3);     // subtype 2 is a clipped hedge
        EXPECT_EQ(r.PocetRostlin, 6);
        EXPECT_EQ(r.r.Rost, 12);
        EXPECT_EQ(r.r.Vek, 8);
        EXPECT_EQ(r.r.Vyska, 300);
        EXPECT_EQ(r.r.Sirka, 120);
        EXPECT_EQ(r.r.Spec, 3);
        EXPECT_EQ(r.r.Znacka, 9);
        EXPECT_EQ(r.r.Cenik, 4);
        EXPECT_EQ(r.r.SadHodnota, c.sadHodnota ? 7 : 0);
        EXPECT_EQ(r.r.KoeficientRustu, c.parDvaBajty ? 80 : 100);
        ASSERT_EQ(r.DejPocetBodu(0), 2);
        EXPECT_EQ(r.DejBodCary(0, 1).v.xx, 10);
    }
    // A damaged zoom factor does not wrap the spacing.
    tBajty b = StaraLomenice(0);
    b.i16(0).i16(0).i16(1000).i16(0).u16(0).u32(0).i16(0).i16(0).u16(0).u8(0).u8(0).u8(0).i16(0).u8(0);
    tImportInfo info;
    info.OpeningVer = 210;
    info.ZoomF = 1000;
    tRadovaVysadba r(nullptr);
    TMemoryStream m(b.b);
    r.ImportZeStareVerze_Get(m, info);
    EXPECT_EQ(r.Spon, INT16_MAX);
    EXPECT_EQ(r.Typ, 1);
}

TEST(GroupPlanting, OldFormatAtEveryGate) {
    for (const uint16_t verze : {uint16_t(150), uint16_t(210)}) {
        SCOPED_TRACE(verze);
        tBajty b = StaraLomenice(0);
        b.i16(12).i16(8).i16(2).i16(99).i32(100);  // plant, age, spacing, count, area in square units
        if (verze > 152) b.u16(0x101);
        else b.u8(0x01);
        b.u8(0).u32(0).i16(40).u8(1).u8(3).u8(9).u8(4);  // square grid, skipped, height, cover, spec, symbol, price list
        if (verze >= 210) b.u8(6);
        StareVrcholy(b, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
        tImportInfo info;
        info.OpeningVer = verze;
        info.ZoomF = 50;
        info.mul = 0.5;
        tSkupina g(nullptr);
        TMemoryStream m(b.b);
        g.ImportZeStareVerze_Get(m, info);
        g.ImportZeStareVerze_Get2(m, info);
        if (verze > 152) EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(g.Spon, 100);
        EXPECT_EQ(g.TrojSpon, 0);
        EXPECT_EQ(g.Pokryv, 1);
        EXPECT_EQ(g.PocetRostlin, 99u);
        // 100 square units of 0.5 m: the 25 m² of the outline.
        EXPECT_NEAR(g.PlochaSkupiny, 25, 1e-9);
        EXPECT_EQ(g.r.Vyska, 40);
        EXPECT_EQ(g.r.SadHodnota, verze >= 210 ? 6 : 0);
        ASSERT_EQ(g.DejPocetBodu(0), 4);
        EXPECT_EQ(g.DejBodCary(0, 2).v.yy, -5);
        // Once recomputed the counts follow the outline: 5 x 5 m at 1 m.
        g.Changed(chVlastnosti, 0, 0);
        EXPECT_EQ(g.PocetRostlin, 25u);
    }
}

TEST(Plantings, CountsFollowTheProjectsRounding) {
    tProjekt projekt;
    projekt.Vykres.ZaokrouhlovaniRostlin.Zaokrouhlovat = true;  // from 50 up to fives, from 200 up to tens
    struct tPripad {
        const char *nazev;
        double delkaNeboStrana;
        int16_t spon;
        bool rada;
        int64_t bezProjektu, vProjektu;
    };
    const tPripad pripady[] = {
        {"row of 49", 48, 100, true, 49, 49},      {"row of 51", 50, 100, true, 51, 55},
        {"row of 201", 200, 100, true, 201, 210},  {"group of 49", 7, 100, false, 49, 49},
        {"group of 64", 8, 100, false, 64, 65},    {"group of 225", 15, 100, false, 225, 230},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const double a = p.delkaNeboStrana;
        std::unique_ptr<tLomenice> prvek;
        if (p.rada) {
            auto r = Rada({{0, 0, 0}, {a, 0, 0}}, p.spon);
            EXPECT_EQ(r->PocetRostlin, p.bezProjektu);
            prvek = std::move(r);
        } else {
            auto g = Ctverec(a, p.spon, false);
            EXPECT_EQ(g->PocetRostlin, p.bezProjektu);
            prvek = std::move(g);
        }
        tLomenice *l = prvek.release();
        projekt.VsechnyPrvky.Add(l);
        ASSERT_EQ(l->DejProjekt(), &projekt);
        l->Changed(chVlastnosti, 0, 0);
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        l->DejRostlinu(r, pocet);
        EXPECT_EQ(pocet, p.vProjektu);
        // Drawn plants stay where they stand: only the figure is rounded.
        if (auto *rada = dynamic_cast<tRadovaVysadba *>(l))
            EXPECT_EQ(int64_t(rada->DejPoziceRostlin(0, 0, 0).size()), p.bezProjektu);
        projekt.VsechnyPrvky.Remove(l);
        delete l;
    }
}

TEST(Plantings, EdgeShapesOfOnePiece) {
    // Every shape ends at the piece's end and passes its straight entries exactly; a piece
    // turned by 90 degrees turns its shape with it.
    struct tPripad {
        const char *nazev;
        std::span<const Vysadby::tTvarHrany> tvar;
        std::vector<tBod> body;  // entries reached straight, in 1/32 of the piece
    };
    const tPripad pripady[] = {
        {"broadleaved", Vysadby::kHranaListnata, {{23, 2}}},
        {"conifer", Vysadby::kHranaJehlicnata, {}},
        {"climber", Vysadby::kHranaPnouci, {{13, 2}, {27, 1}}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const bool otoceny : {false, true}) {
            std::vector<tBod> v;
            const tBod konec = otoceny ? tBod{0, 32} : tBod{32, 0};
            Vysadby::OzdobUsek({0, 0}, konec, p.tvar, 1e-4, v);
            ASSERT_GT(v.size(), p.tvar.size());
            EXPECT_NEAR(v.back().xx, konec.xx, 1e-12);
            EXPECT_NEAR(v.back().yy, konec.yy, 1e-12);
            for (const tBod &b : p.body) {
                // Turned by +90 degrees, "along" is +y and "left" is -x.
                const tBod c = otoceny ? tBod{-b.yy, b.xx} : b;
                EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](const tBod &q) {
                    return std::abs(q.xx - c.xx) < 1e-12 && std::abs(q.yy - c.yy) < 1e-12;
                })) << c.xx << ", " << c.yy;
            }
            // Every point lies within the piece's length and a quarter of it to either side.
            for (const tBod &q : v) {
                const double podel = otoceny ? q.yy : q.xx, napric = otoceny ? -q.xx : q.yy;
                EXPECT_GE(podel, -1e-9);
                EXPECT_LE(podel, 32 + 1e-9);
                EXPECT_LE(std::abs(napric), 8 + 1e-9);
            }
        }
    }
    // A parabolic entry runs through its control point's parabola in 15 pieces.
    const Vysadby::tTvarHrany parabola[] = {{32, 0, -16, 8}};
    std::vector<tBod> v;
    Vysadby::OzdobUsek({0, 0}, {32, 0}, parabola, 1e-4, v);
    ASSERT_EQ(v.size(), 15u);
    for (const tBod &q : v) EXPECT_NEAR(q.yy, 8 - (q.xx - 16) * (q.xx - 16) / 32, 1e-9);
    // Where a device pixel is two of those units (the tolerance its square), a few chords keep
    // it within half a pixel: each chord's middle within one unit of the parabola.
    v.clear();
    Vysadby::OzdobUsek({0, 0}, {32, 0}, parabola, 4, v);
    ASSERT_GE(v.size(), 2u);
    EXPECT_LE(v.size(), 4u);
    EXPECT_NEAR(v.back().xx, 32, 1e-12);
    tBod pred{0, 0};
    for (const tBod &q : v) {
        EXPECT_NEAR(q.yy, 8 - (q.xx - 16) * (q.xx - 16) / 32, 1e-9);
        const double sx = (pred.xx + q.xx) / 2, sy = (pred.yy + q.yy) / 2;
        EXPECT_LE(std::abs(8 - (sx - 16) * (sx - 16) / 32 - sy), 1 + 1e-9);
        pred = q;
    }
}

TEST(RowPlanting, HedgeBandEdges) {
    tProstredi prostredi;
    auto pas = [](tRadovaVysadba &r, double k) {
        tKontext kk(k);
        r.Zobraz(&kk.kde, 0, 0, 0);
        const auto poly = kk.canvas->Druhu(QStringLiteral("PolyLine"));
        std::vector<tBod> v;
        if (!poly.empty())
            for (const QPointF &b : poly[0].Body) v.push_back(kk.Plan(b));
        return v;
    };
    auto r = Rada({{0, 0, 0}, {10, 0, 0}}, 100);
    r->r.Rost = 0;  // broadleaved
    r->r.Vek = 30;  // wider than the clipping
    r->Typ = 3;
    r->OmezSirka = 60;
    // Zoomed out (0.3 m under 5 pixels) the band has straight edges: 0.6 m wide, lengthened by
    // half of it at both ends.
    const auto rovny = pas(*r, 10);
    ASSERT_EQ(rovny.size(), 5u);
    double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
    for (const tBod &b : rovny) {
        minY = std::min(minY, b.yy), maxY = std::max(maxY, b.yy);
        minX = std::min(minX, b.xx), maxX = std::max(maxX, b.xx);
    }
    EXPECT_NEAR(maxY - minY, 0.6, 1e-9);
    EXPECT_NEAR(minX, -0.3, 1e-9);
    EXPECT_NEAR(maxX, 10.3, 1e-9);
    // Zoomed in the edges take the broadleaved shape on 0.5 m pieces: side 1 starts at
    // (-0.3, 0.3) and its first piece passes (23/32, 2/32) of 0.5 m.
    const auto ozdobeny = pas(*r, 50);
    ASSERT_GT(ozdobeny.size(), 200u);
    const tBod vstup{-0.3 + 23.0 / 64, 0.3 + 2.0 / 64};
    EXPECT_TRUE(std::any_of(ozdobeny.begin(), ozdobeny.end(), [&](const tBod &q) {
        return std::abs(q.xx - vstup.xx) < 5e-4 && std::abs(q.yy - vstup.yy) < 5e-4;
    }));
    for (const tBod &q : ozdobeny) {
        EXPECT_LE(std::abs(q.yy), 0.3 + 0.125 + 5e-4);
        EXPECT_GE(q.xx, -0.3 - 0.125 - 5e-4);
        EXPECT_LE(q.xx, 10.3 + 0.125 + 5e-4);
    }
    EXPECT_NEAR(ozdobeny.front().xx, ozdobeny.back().xx, 5e-4);  // closed
    EXPECT_NEAR(ozdobeny.front().yy, ozdobeny.back().yy, 5e-4);
    // Straight when the element asks for it, when selected, or when the drawing does.
    r->JednoduchyObrys = 1;
    EXPECT_EQ(pas(*r, 50).size(), 5u);
    r->JednoduchyObrys = 0;
    prostredi.P().SkupinyJednoduse = true;
    EXPECT_EQ(pas(*r, 50).size(), 5u);
    prostredi.P().SkupinyJednoduse = false;
    // A conifer hedge takes the other shape.
    r->r.Rost = 1;
    EXPECT_NE(pas(*r, 50).size(), ozdobeny.size());
    // A climber: 0.08 m wide, side 2 (y = -0.04) plain, with no point between its ends.
    r->Typ = 4;
    const auto pnouci = pas(*r, 50);
    ASSERT_GT(pnouci.size(), 100u);
    int mezi = 0;
    for (const tBod &q : pnouci)
        if (q.yy < 0 && q.xx > 1 && q.xx < 9) ++mezi;
    EXPECT_EQ(mezi, 0);
    EXPECT_TRUE(std::any_of(pnouci.begin(), pnouci.end(), [](const tBod &q) { return q.yy > 0.05 && q.xx > 1 && q.xx < 9; }));
}

// A row's label leader is an extra line after the row's own when the plant data asks for
// it: its handles stand at the row's first vertex plus the leader's offsets, a dragged
// handle moves the leader, and the row's own vertices stay as they were.
TEST(RowPlanting, LabelLeaderHandlesAtTheFirstVertex) {
    auto r = Rada({{2, 3, 0}, {12, 3, 0}}, 100);
    EXPECT_EQ(r->DejPocetCar(), 1);
    r->r.Par |= rpVynesenaKota;
    r->r.Kota.x1 = 0.5;
    r->r.Kota.y1 = 1;
    r->r.Kota.x2 = 3;
    r->r.Kota.y2 = 2;
    ASSERT_EQ(r->DejPocetCar(), 2);
    EXPECT_GE(r->DejPocetBodu(1), 2);
    EXPECT_EQ(r->DejTypCary(1), 0x4201);
    EXPECT_FALSE(r->PovolenoOrto(1, 0));
    const tBodCary a = r->DejBodCary(1, 0), b = r->DejBodCary(1, 1);
    EXPECT_DOUBLE_EQ(a.v.xx, 2.5);
    EXPECT_DOUBLE_EQ(a.v.yy, 4);
    EXPECT_DOUBLE_EQ(b.v.xx, 5);
    EXPECT_DOUBLE_EQ(b.v.yy, 5);
    // Dragging the leader's end to (8, 7): stored relative to the first vertex.
    tVrchol v{};
    v.xx = 8;
    v.yy = 7;
    r->ZmenBodCary(1, 1, 0, v);
    EXPECT_DOUBLE_EQ(r->r.Kota.x2, 6);
    EXPECT_DOUBLE_EQ(r->r.Kota.y2, 4);
    EXPECT_FALSE(r->ZmenilBod(nullptr, 1, 1));
    // With Shift the end goes on the ray from the first vertex through the start.
    r->ZmenBodCary(1, 1, ssShift, v);
    const double d = std::hypot(6.0, 4.0), s = std::hypot(0.5, 1.0);
    EXPECT_NEAR(r->r.Kota.x2, 0.5 / s * d, 1e-12);
    EXPECT_NEAR(r->r.Kota.y2, 1.0 / s * d, 1e-12);
    // The row's own line is untouched.
    EXPECT_DOUBLE_EQ(r->DejBodCary(0, 0).v.xx, 2);
    EXPECT_DOUBLE_EQ(r->DejBodCary(0, 1).v.xx, 12);
    EXPECT_EQ(r->PocetRostlin, 11);
}
