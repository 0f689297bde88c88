// Flower beds: colour draws by weight, counts from area and density, the plant grid, records
// at every gate, the label and plant signs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PomocneKomunikaci.h"
#include "core/Chyby.h"
#include "elements/landscape/Zahon.h"

namespace {

// A square bed of side a from (o, o).
std::unique_ptr<tZahon> Ctverec(double a, double ksNaM2, bool troj, double o = 0) {
    auto z = std::make_unique<tZahon>(nullptr);
    Oblast(z.get(), Vrcholy({{o, o}, {o, o + a}, {o + a, o + a}, {o + a, o}}));
    z->KsNaM2 = ksNaM2;
    z->Trojspon = troj;
    z->Changed(chVlastnosti, 0, 0);
    return z;
}

} // namespace

TEST(FlowerBed, NewBed) {
    tZahon z(nullptr);
    z.Changed(chVlastnosti, 0, 0);
    EXPECT_EQ(z.DejPocetCar(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(z.DejBodCary(0, i).v.zp, 1);
    EXPECT_EQ(z.DejTypCary(0), 0xF00B);
    EXPECT_EQ(z.KsNaM2, 8.0);
    EXPECT_TRUE(z.Trojspon);
    EXPECT_EQ(z.r.Vyska, 10);
    EXPECT_EQ(z.BarvyListuBgra[0], Barva::PaletaBgra[2]);
    EXPECT_EQ(z.BarvyListuBgra[1], Barva::PaletaBgra[10]);
    EXPECT_EQ(z.BarvyKvetuBgra[0], Barva::PaletaBgra[12]);
    EXPECT_EQ(z.BarvyKvetuBgra[1], Barva::PaletaBgra[14]);
    EXPECT_EQ(z.JednotliveRostliny, 0);
    // The rounded 3 m square: 9 minus four corners of 1.125 - 0.75; 8 plants per m².
    EXPECT_NEAR(z.PlochaZahonu, 7.5, 1e-12);
    EXPECT_EQ(z.PocetRostlin, 60);
    tWhoAmi w;
    EXPECT_EQ(z.WhoAmI(&w, nullptr), 21);
    EXPECT_EQ(w.Info1, QStringLiteral("Nezadaný taxon"));
    EXPECT_TRUE(w.Info2.startsWith(QStringLiteral("plocha 7.50 m², 60 rostlin; obvod ")));
    EXPECT_EQ(z.Param(), 35);
}

TEST(FlowerBed, ColourDrawsByWeight) {
    tZahon z(nullptr);
    EXPECT_EQ(z.SoucetVahKvety(), 55);
    EXPECT_EQ(z.SoucetVahListy(), 100);
    for (int i = 0; i < 55; ++i)
        EXPECT_EQ(z.VylosujBarvuKvetuBgra(i), i < 50 ? z.BarvyKvetuBgra[0] : z.BarvyKvetuBgra[1]) << i;
    // Outside every run: colour 1.
    EXPECT_EQ(z.VylosujBarvuKvetuBgra(55), z.BarvyKvetuBgra[0]);
    EXPECT_EQ(z.VylosujBarvuKvetuBgra(-1), z.BarvyKvetuBgra[0]);
    EXPECT_EQ(z.VylosujBarvuListuBgra(50), z.BarvyListuBgra[1]);
    // The main flower colour: the heaviest non-zero one, the first on ties.
    z.KvetyV = {10, 30, 30, 0, 0};
    EXPECT_EQ(z.DejHlavniBarvuKveteniBgra(nullptr), z.BarvyKvetuBgra[1]);
    EXPECT_EQ(z.HlavniBarvaKvetu(), z.BarvyKvetuBgra[1]);
    z.BarvyKvetuBgra = {0, 0, 0, 0, 0};
    EXPECT_EQ(z.DejHlavniBarvuKveteniBgra(nullptr), 0u);
}

TEST(FlowerBed, CountsFromAreaAndDensity) {
    struct tPripad {
        const char *nazev;
        double plocha, ks;
        int32_t pocet;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const tPripad pripady[] = {
        {"10 m² at 8", 10, 8, 80},       {"half of it", 5, 8, 40},           {"noise below 1e-9", 0.3 * 3, 10, 9},
        {"density 0", 10, 0, 0},         {"negative density", 10, -3, 0},    {"density NaN", 10, nan, 0},
        {"beyond Int32", 1e6, 1e4, 0},   {"area NaN", nan, 8, 0},
    };
    for (const auto &p : pripady) EXPECT_EQ(tZahon::SpocitejPocet(p.plocha, p.ks, nullptr), p.pocet) << p.nazev;
    // A bed of 10 m² shrunk to half its area.
    auto z = Ctverec(std::sqrt(10.0), 8, true);
    EXPECT_EQ(z->PocetRostlin, 80);
    z->ZmenVelikost(std::sqrt(0.5), false);
    EXPECT_EQ(z->PocetRostlin, 40);
    // A self-intersecting bed counts the area its hatching covers: two 4 m² triangles.
    tZahon b(nullptr);
    Oblast(&b, Vrcholy({{0, 0}, {0, 4}, {4, 0}, {4, 4}}));
    b.KsNaM2 = 1;
    b.Changed(chVlastnosti, 0, 0);
    EXPECT_NEAR(std::abs(b.PlochaZahonu), 8, 1e-9);
    EXPECT_EQ(b.PocetRostlin, 8);
}

TEST(FlowerBed, PlantGrid) {
    // Square spacing at 4 per m²: a 0.5 m grid aligned to the insertion point; the rows
    // y = 0 to 2 and the columns x = 0 to 2 lie inside the bed of -0.1 to 2.1.
    auto z = Ctverec(2.2, 4, false, -0.1);
    const auto p = z->DejPozice(0, 0, 0);
    ASSERT_EQ(p.size(), 25u);
    for (const tBod &b : p) {
        EXPECT_NEAR(std::remainder(b.xx, 0.5), 0, 1e-9);
        EXPECT_NEAR(std::remainder(b.yy, 0.5), 0, 1e-9);
    }
    // Triangular: rows about 0.4653 m apart, plants of a row 0.5 m apart, odd rows shifted.
    z->Trojspon = true;
    EXPECT_NEAR(z->SpocitejSpon(), 0.5373, 1e-4);
    const auto t = z->DejPozice(0, 0, 0);
    ASSERT_FALSE(t.empty());
    const double radek = z->SpocitejSpon() * std::sqrt(0.75);
    EXPECT_NEAR(radek, 0.4653, 1e-4);
    for (const tBod &b : t) {
        const long k = std::lround(b.yy / radek);
        EXPECT_NEAR(b.yy, k * radek, 1e-9);
        EXPECT_NEAR(std::remainder(b.xx + (k % 2 != 0 ? 0.25 : 0), 0.5), 0, 1e-9) << b.xx << " " << b.yy;
    }
    // More than 1000 rows: no plants; a huge density stops at its bound.
    auto velky = Ctverec(1000, 4, false);
    EXPECT_TRUE(velky->DejPozice(0, 0, 0).empty());
    auto husty = Ctverec(2, 1e9, false);
    EXPECT_TRUE(husty->DejPozice(0, 0, 0).empty());  // 63246 rows are beyond the bound
    // 316 rows of over 3 million places each: the layout stops at its bound.
    tZahon hodne(nullptr);
    Oblast(&hodne, Vrcholy({{0, 0}, {0, 1}, {10000, 1}, {10000, 0}}));
    hodne.KsNaM2 = 1e5;
    hodne.Trojspon = false;
    EXPECT_EQ(int(hodne.DejPozice(0, 0, 0).size()), tZahon::kMaxPozic);
    // No density, no plants.
    auto nic = Ctverec(2, 0, false);
    EXPECT_TRUE(nic->DejPozice(0, 0, 0).empty());
}

TEST(FlowerBed, SignsAndLabelInThePlan) {
    tProstredi prostredi;
    prostredi.cislovani.PovolitZobrazeni = true;
    prostredi.cisla[4] = {7, {}};
    auto z = Ctverec(2.2, 4, false, -0.1);
    z->r.Rost = 4;
    z->JednotliveRostliny = 1;
    z->Changed(chVlastnosti, 0, 0);
    tKontext k(10);
    k.kde.PovolitCislovaniRostlin = true;
    z->Zobraz(&k.kde, 0, 0, 0);
    const auto texty = k.canvas->Druhu(QStringLiteral("Text"));
    ASSERT_FALSE(texty.empty());
    EXPECT_TRUE(texty[0].Text.endsWith(QStringLiteral("/%1").arg(z->PocetRostlin))) << texty[0].Text.toStdString();
    const size_t bezZnacek = [&] {
        tKontext k2(10);
        z->JednotliveRostliny = 0;
        z->Zobraz(&k2.kde, 0, 0, 0);
        z->JednotliveRostliny = 1;
        return k2.canvas->Zaznamy().size();
    }();
    EXPECT_GE(k.canvas->Zaznamy().size(), bezZnacek + 25);  // a sign at each of the 25 plants
    tWhoAmi w;
    z->WhoAmI(&w, nullptr);
    EXPECT_TRUE(w.Info1.startsWith(QStringLiteral("Salvia nemorosa, kvete: "))) << w.Info1.toStdString();
}

TEST(FlowerBed, RecordsAtEveryGate) {
    tZahon z(nullptr);
    z.KsNaM2 = 6;
    z.Pokryv = true;
    z.JednotliveRostliny = 3;
    z.Changed(chVlastnosti, 0, 0);
    const QByteArray b = Zapis(z);
    tZahon t(nullptr);
    Precti(t, b);
    EXPECT_EQ(Zapis(t), b);
    EXPECT_EQ(t.PocetRostlin, z.PocetRostlin);
    // The bed's own fields after the plant data block, by hand at every gate (the hatching
    // is read in the form of the gate's version).
    struct tPripad {
        int verze;
        bool bgra, troj, pokryv, srafa;
    };
    const tPripad pripady[] = {{3391, false, false, false, false}, {4104, false, false, false, false},
                               {4105, false, true, false, false},  {4109, false, true, false, false},
                               {4110, false, true, true, false},   {4810, false, true, true, false},
                               {4811, false, true, true, true},    {5098, false, true, true, true},
                               {5099, true, true, true, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.verze);
        tBajty c;
        if (p.bgra) c.u32(0xFF112233).u32(2).u32(0).u32(0).u32(0);
        else c.u8(254).u8(253).u8(255).u8(7).u8(12);
        c.u8(40).u8(10).u8(0).u8(0).u8(1);
        if (p.bgra) c.u32(0xFF445566).u32(0xFF778899);
        else c.u8(2).u8(10);
        c.u8(30).u8(70).u8(1).f64(12.5).i32(99).f64(3.25);
        if (p.troj) c.u8(0).hod(int8_t(4));
        if (p.pokryv) c.u8(1);
        if (p.srafa) {
            // The hatching of 4811 to 5092: type, Int16 angle, scale, own-colour flag and a
            // palette byte, from 4814 on the line and the name; of 5099 with a BGRA colour.
            c.u8(0).i16(0).f64(1).u8(0);
            if (p.verze < 5093) c.u8(255);
            else c.u32(0);
            if (p.verze > 4813) c.u8(1).str(QString());
        }
        tZahon u(nullptr);
        tCtiVerzi v(p.verze);
        TMemoryStream m(c.b);
        u.NactiVlastniPole(m, p.verze);
        EXPECT_EQ(m.Position(), m.Size());
        // Palette bytes before 5099: 254 by layer (1), 253 by category (2), 255 none (0).
        EXPECT_EQ(u.BarvyKvetuBgra[0], p.bgra ? 0xFF112233u : 1u);
        EXPECT_EQ(u.BarvyKvetuBgra[1], 2u);
        EXPECT_EQ(u.BarvyKvetuBgra[2], 0u);
        EXPECT_EQ(u.BarvyKvetuBgra[3], p.bgra ? 0u : Barva::PaletaBgra[7]);
        EXPECT_EQ(u.BarvyListuBgra[1], p.bgra ? 0xFF778899u : Barva::PaletaBgra[10]);
        EXPECT_EQ(u.KvetyV[0], 40);
        EXPECT_EQ(u.ListyV[1], 70);
        EXPECT_TRUE(u.Stalezeleny);
        EXPECT_EQ(u.KsNaM2, 12.5);
        EXPECT_EQ(u.PocetRostlin, 99);  // stored, not recomputed on reading
        EXPECT_EQ(u.PlochaZahonu, 3.25);
        EXPECT_EQ(u.Trojspon, !p.troj);
        EXPECT_EQ(u.JednotliveRostliny, p.troj ? 4 : 0);
        EXPECT_EQ(u.Pokryv, p.pokryv);
    }
    // The old form before 3391: one skipped byte, four palette bytes and a mixing parameter,
    // then the height in metres.
    for (const int verze : {3390, 322}) {
        SCOPED_TRACE(verze);
        tZahon vzor(nullptr);
        tBajty c;
        c.raw(CastLomenice(vzor, verze)).u8(0).u8(2).u8(10).u8(12).u8(14).i16(50);
        if (verze >= 323) c.f64(0.254);
        tZahon u(nullptr);
        Precti(u, c.b, verze);
        EXPECT_EQ(u.r.Vyska, verze >= 323 ? 25 : 10);
        EXPECT_EQ(u.KsNaM2, 8.0);
    }
    // A damaged tail raises the stream error.
    tZahon e(nullptr);
    EXPECT_THROW(Precti(e, b.left(b.size() - 5)), ExHortana);
}

// A bed with its plant label reports one line more than its outlines; what works on its own
// lines (picking, resizing, turning the outline) must stay on them and never index the label.
TEST(FlowerBed, LabelLineIsNotOneOfItsOutlines) {
    auto z = Ctverec(4, 8, true);
    z->r.Par |= rpVynesenaKota;
    ASSERT_EQ(z->DejPocetCar(), 2);
    ASSERT_EQ(z->PocetVlastnichCar(), 1);
    // A point on the outline's edge x = 0 is picked on line 0.
    int16_t cara = -1;
    int32_t bod = -1;
    EXPECT_NEAR(z->HowFarCary(0, 2, cara, bod, 0, false), 0.0, 1e-9);
    EXPECT_EQ(cara, 0);
    EXPECT_NEAR(z->HowFarCary(-3, 2, cara, bod, 0, false), 9.0, 1e-9);
    EXPECT_EQ(cara, 0);
    // Resizing scales the outline and keeps the label line outside the outlines.
    z->ZmenVelikost(2, false);
    EXPECT_EQ(z->PocetVlastnichCar(), 1);
    EXPECT_EQ(z->DejPocetCar(), 2);
}
