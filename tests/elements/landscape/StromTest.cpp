// The tree or shrub: record, drawing, label, leader handles, picking and the zone check.
#include <gtest/gtest.h>

#include "PomocneKrajiny.h"
#include "common/MetrikyZaznamu.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/PrvekRostlina.h"
#include "plantdb/ZapisBajtu.h"
#include "project/Prvky.h"

namespace {

std::unique_ptr<tRostlina> Strom(int16_t rost, double x = 0, double y = 0) {
    auto s = std::make_unique<tRostlina>(nullptr);
    s->r.Rost = rost;
    s->r.Vek = 30;
    s->X = x;
    s->Y = y;
    return s;
}

} // namespace

TEST(TreeRecord, NewestFormAndGates) {
    auto s = Strom(3, 1.5, -2);
    s->r.Par = 3 | rpVynesenaKota;
    s->Kreslit = 4;
    s->Srafovani.Typ = 2;
    s->Srafovani.NazevSrafy = QStringLiteral("ANSI31");
    const QByteArray b = Zapis(*s);
    tRostlina t(nullptr);
    Precti(t, b);
    EXPECT_EQ(Zapis(t), b);
    EXPECT_EQ(t.Kreslit, 4);
    EXPECT_EQ(t.Srafovani.NazevSrafy, QStringLiteral("ANSI31"));
    EXPECT_EQ(t.X, 1.5);

    // At 6179 the plant data lacks its two label bytes (6193, 6194) and the record stops
    // before the hatching; at 4002 also before the drawing style.
    s->r.Par = 3;
    QByteArray stary = Zapis(*s);
    const int srafy = int(Zapis(s->Srafovani).size());
    stary.chop(srafy);
    const int zaklad = int(stary.size() - 1 - Zapis(s->r).size());
    stary.remove(zaklad + 19 + 8 + int(Zapis(s->r.KotaUpresneni).size()), 2);
    tRostlina u(nullptr);
    Precti(u, stary, 6179);
    EXPECT_EQ(u.Kreslit, 4);
    EXPECT_EQ(u.Srafovani.Typ, 0);
    EXPECT_EQ(u.r.Rost, 3);
    tRostlina w(nullptr);
    EXPECT_THROW(Precti(w, stary, 6180), ExStream);
}

TEST(TreeDrawing, PlantRecordStatesAndFelling) {
    tProstredi prostredi;
    struct tPripad {
        int16_t rost;
        bool nic;
    };
    // No plant, a missing plant, an index beyond the databank and an empty project list:
    // nothing; never record 0's plant in their place.
    for (const auto &c : {tPripad{0, false}, tPripad{-1, true}, tPripad{-3, true}, tPripad{5, true},
                          tPripad{20000, true}}) {
        SCOPED_TRACE(c.rost);
        tKontext k;
        auto s = Strom(c.rost);
        s->Zobraz(&k.kde, 0, 0, 0);
        EXPECT_EQ(k.canvas->Zaznamy().empty(), c.nic);
    }
    // The project's own list draws its plant.
    prostredi.male.PridejPolozku(ZkusebniRostliny()[1]);
    {
        tKontext k;
        Strom(20000)->Zobraz(&k.kde, 0, 0, 0);
        EXPECT_FALSE(k.canvas->Zaznamy().empty());
    }

    // Felled in year 5: at drawing age 5 only the centre sign (category 11), none with
    // Vykacene 0; at age 4 the whole crown.
    struct tKaceni {
        int16_t stari;
        uint8_t vykacene;
        int zaznamu;
    };
    auto s = Strom(0);
    s->r.Kacet = 5;
    for (const auto &c : {tKaceni{5, 1, 1}, tKaceni{5, 0, 0}, tKaceni{4, 1, 2}, tKaceni{5, 2, 2}}) {
        SCOPED_TRACE(c.stari * 10 + c.vykacene);
        prostredi.P().Stari = c.stari;
        prostredi.P().Vykacene = c.vykacene;
        const double D = s->DejPrumer(ZkusebniRostliny()[0], prostredi.P());
        ASSERT_GT(D, 0.5);
        tKontext k;
        s->Zobraz(&k.kde, 0, 0, 0);
        ASSERT_EQ(int(k.canvas->Zaznamy().size()), c.zaznamu);
        if (c.zaznamu == 1) {
            const auto &z = k.canvas->Zaznamy()[0];
            EXPECT_EQ(z.Druh, QStringLiteral("Ellipse"));
            EXPECT_NEAR(k.Plan(z.Body[1]).xx - k.Plan(z.Body[0]).xx, D / 12, 1e-6);
        }
    }
}

TEST(TreeDrawing, LabelNumberMissingHiddenAndTooSmall) {
    tProstredi prostredi;
    prostredi.cislovani.PovolitZobrazeni = true;
    prostredi.cislovani.CislovaniStavajici.fOznaceni = QStringLiteral("*");
    struct tPripad {
        int32_t par;
        bool cislo;
        double vyskaPisma;
        const char *text;
    };
    const tPripad pripady[] = {
        {2, false, 0.5, "?"},
        {2, true, 0.5, "7"},
        {2 | rpSkrytaKota, true, 0.5, nullptr},
        {2 | rpMimoSeznamy, true, 0.5, nullptr},
        {2, true, 0.1, nullptr},  // 1 device pixel at 10 per metre
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.par);
        prostredi.cisla.clear();
        if (c.cislo) prostredi.cisla[0] = {7, QStringLiteral("Ti c")};
        prostredi.cislovani.CislovaniStavajici.fVelikostPisma = c.vyskaPisma;
        auto s = Strom(0, 10, 20);
        s->r.Par = c.par;
        tKontext k;
        s->Zobraz(&k.kde, s->X, s->Y, 0);
        const auto texty = k.canvas->Druhu(QStringLiteral("Text"));
        if (!c.text) {
            EXPECT_TRUE(texty.empty());
            continue;
        }
        ASSERT_EQ(texty.size(), 1u);
        EXPECT_EQ(texty[0].Text, QString::fromLatin1(c.text));
    }
    // Switched off for the whole project: no label.
    prostredi.cislovani.PovolitZobrazeni = false;
    tKontext k;
    Strom(0)->Zobraz(&k.kde, 0, 0, 0);
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Text")).empty());
}

// Without a leader the label stands beside the plant, perpendicular to its direction: a
// little off the trunk inside a crown that holds it, past the crown's edge when the text is
// too large for it, across the trunk when asked. The text's top-left corner is recorded: the
// anchor lies one text height below it, across the label's direction.
TEST(TreeDrawing, LabelBesideOrInsideTheCrown) {
    tProstredi prostredi;
    prostredi.cislovani.PovolitZobrazeni = true;
    prostredi.cisla[0] = {7, {}};
    prostredi.cislovani.CislovaniStavajici.fOznaceni = QStringLiteral("*");
    // A character is 0.6 of the font size wide.
    tMetrikyZaznamu metriky([](const QString &t, double v) {
        tUniCanvasTextMetrics m{};
        m.Width = 0.6 * v * t.size();
        m.Height = v;
        return m;
    });
    auto s = Strom(0, 10, 20);
    s->r.Par = 2;
    const double D = s->DejPrumer(ZkusebniRostliny()[0], prostredi.P());
    ASSERT_GT(D, 4);
    struct tPripad {
        const char *co;
        double vyska;
        bool presKmen, vzdyDovnitr;
        double uhel;
        double odstup;  // of the anchor from the centre, across the direction
    };
    const tPripad pripady[] = {
        {"small text inside", 0.3, false, false, 0, D / 20},
        {"text too tall for the crown", D / 2, false, false, 0, 0.6 * D},
        {"too tall but always inside", D / 2, false, true, 0, D / 20},
        {"across the trunk", 0.3, true, false, 0, -0.15},
        {"across the trunk, text wider than the crown", D, true, false, 0, 0.6 * D},
        {"turned a quarter", 0.3, false, false, M_PI / 2, D / 20},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.co);
        prostredi.cislovani.CislovaniStavajici.fVelikostPisma = c.vyska;
        s->r.KotaPresKmen = c.presKmen;
        s->r.KotaVzdyDovnitr = c.vzdyDovnitr;
        s->r.KotaUhel = c.uhel;
        tKontext k;
        s->Zobraz(&k.kde, s->X, s->Y, 0);
        const auto texty = k.canvas->Druhu(QStringLiteral("Text"));
        ASSERT_EQ(texty.size(), 1u);
        EXPECT_EQ(texty[0].Text, QStringLiteral("7"));
        const tBod roh = k.Plan(texty[0].Body[0]);
        // Across the direction (-sin, cos) the corner lies the offset plus one text height away.
        const double napric = -(roh.xx - 10) * std::sin(c.uhel) + (roh.yy - 20) * std::cos(c.uhel);
        EXPECT_NEAR(napric, c.odstup + c.vyska, 1e-6);
        // Along the direction the text is centred on the anchor.
        const double podel = (roh.xx - 10) * std::cos(c.uhel) + (roh.yy - 20) * std::sin(c.uhel);
        EXPECT_NEAR(podel, -0.6 * c.vyska / 2, 1e-6);
    }
}

TEST(TreeDrawing, LeaderLineUnderlineAndAlignment) {
    tProstredi prostredi;
    prostredi.cislovani.PovolitZobrazeni = true;
    prostredi.cisla[0] = {12, {}};
    auto s = Strom(0, 0, 0);
    s->r.Par = 2 | rpVynesenaKota;
    s->r.Kota = {1, 1, -3, 1, 0, 0};  // the end lies left of the start: the text ends at the end
    tKontext k;
    s->Zobraz(&k.kde, 0, 0, 0);
    const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary.size(), 2u);  // the leader and the underline
    EXPECT_NEAR(k.Plan(cary[0].Body[0]).xx, 1, 1e-9);
    EXPECT_NEAR(k.Plan(cary[0].Body[1]).xx, -3, 1e-9);
    // The underline ends at the leader's end (f = 0): from B - w u to B.
    EXPECT_NEAR(k.Plan(cary[1].Body[1]).xx, -3, 1e-9);
    EXPECT_LE(k.Plan(cary[1].Body[0]).xx, -3);
    // Both lines off: neither is drawn.
    s->r.Kota.par = 3;
    k.canvas->Vymaz();
    s->Zobraz(&k.kde, 0, 0, 0);
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Line")).empty());
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Text")).size(), 1u);
}

TEST(TreeHandles, LeaderPointsShiftAndRotation) {
    auto s = Strom(0);
    EXPECT_EQ(s->DejPocetCar(), 0);
    EXPECT_EQ(s->Param(), 8);
    s->r.Par |= rpVynesenaKota;
    EXPECT_EQ(s->Param(), 9);
    auto &cfg = ConfigDat::Config();
    const bool puvodni = cfg.PudorysOtaceniKot;
    cfg.PudorysOtaceniKot = true;
    EXPECT_EQ(s->DejPocetBodu(0), 3);
    cfg.PudorysOtaceniKot = false;
    EXPECT_EQ(s->DejPocetBodu(0), 2);
    cfg.PudorysOtaceniKot = puvodni;
    EXPECT_EQ(s->DejTypCary(0), 0x4201);
    EXPECT_FALSE(s->PovolenoOrto(0, 1));

    // Shift: the end goes onto the ray from the centre through the start, at its own distance.
    s->r.Kota = {1, 0, 2, 2, 0, 0};
    s->ZmenBodCary(0, 1, ssShift, {0, 5, 0});
    EXPECT_NEAR(s->r.Kota.x2, 5, 1e-12);
    EXPECT_NEAR(s->r.Kota.y2, 0, 1e-12);
    // A start at the insertion point has no ray: the end stays where it is dragged, no NaN.
    s->r.Kota = {0, 0, 2, 2, 0, 0};
    s->ZmenBodCary(0, 1, ssShift, {3, 4, 0});
    EXPECT_EQ(s->r.Kota.x2, 3);
    EXPECT_EQ(s->r.Kota.y2, 4);

    // The rotation handle: 22 degrees snaps to 15, 23 to 30; without Shift it is free.
    s->Uhel = 0;
    s->r.Kota = {0, 0, 0, 0, 0, 0};
    for (const auto &[stupne, shift, ocekavano] :
         {std::tuple{22.0, TShiftState(ssShift), 15.0}, std::tuple{23.0, TShiftState(ssShift), 30.0},
          std::tuple{22.0, TShiftState(0), 22.0}}) {
        const double a = stupne * M_PI / 180;
        s->ZmenBodCary(0, 2, shift, {3 * std::cos(a), 3 * std::sin(a), 0});
        EXPECT_NEAR(s->r.KotaUhel * 180 / M_PI, ocekavano, 1e-9);
    }
    const tBodCary h = s->DejBodCary(0, 2);
    EXPECT_NEAR(h.v.xx, 3 * std::cos(s->r.KotaUhel), 1e-12);
    EXPECT_EQ(h.kat, 1);
}

TEST(TreePicking, DistanceAndRectangleOverTheCrownEdge) {
    tProstredi prostredi;
    auto s = Strom(0, 10, 10);
    EXPECT_EQ(s->HowFar(13, 14), 25.0);
    const double r = s->DejPrumer(ZkusebniRostliny()[0], prostredi.P()) / 2;
    struct tPripad {
        double x1, y1, x2, y2;
        bool vybran;
    };
    // Over the crown's right edge; well inside between centre sign and edge; far away.
    for (const auto &c : {tPripad{10 + r - 0.2, 9.9, 10 + r + 0.2, 10.1, true},
                          tPripad{10 + r * 0.5, 10 - 0.05, 10 + r * 0.6, 10 + 0.05, false},
                          tPripad{30, 30, 31, 31, false}}) {
        tPlatno kde;
        kde.fKX = 10;
        kde.fKY = -10;
        kde.LimX1 = c.x1;
        kde.LimY1 = c.y1;
        kde.LimX2 = c.x2;
        kde.LimY2 = c.y2;
        kde.BezierNLQ1 = 1e-4;
        auto *t = new tTestCanvas(c.x1, c.y1, c.x2, c.y2, &kde);
        kde.NastavUniCanvas(std::unique_ptr<tUniCanvas>(t));
        s->Zobraz(&kde, s->X, s->Y, 0);
        EXPECT_EQ(t->JeUvnitr(), c.vybran) << c.x1;
    }
}

TEST(TreeCheck, ProtectionZoneOfNetworks) {
    tProstredi prostredi;
    tPrvky prvky;
    auto sit = std::make_unique<tIngSite>(nullptr);  // (0,-1.5)-(0,1.5), water main: 1.5 m
    auto s = Strom(0, 1.5, 0);
    prvky.Add(sit.get(), false);
    prvky.Add(s.get(), false);
    prostredi.P().VsechnyPrvky = &prvky;
    bool pred = false, ted = false;
    // Off while the plant is not to be inspected or the drawing does not highlight.
    s->r.Par = 1 | rpChybneUmisteni;
    s->Zkontroluj(nullptr, nullptr, pred, ted);
    EXPECT_TRUE(pred);
    EXPECT_FALSE(ted);
    EXPECT_EQ(s->r.Par & rpChybneUmisteni, 0);
    s->r.Par = rpKontrolovat;
    s->Zkontroluj(nullptr, nullptr, pred, ted);
    EXPECT_FALSE(ted);
    prostredi.P().OdlisitChybne = true;
    s->Zkontroluj(nullptr, nullptr, pred, ted);
    EXPECT_TRUE(ted);  // exactly 1.5 m away: inside
    EXPECT_NE(s->r.Par & rpChybneUmisteni, 0);
    s->X = 1.51;
    s->Zkontroluj(nullptr, nullptr, pred, ted);
    EXPECT_TRUE(pred);
    EXPECT_FALSE(ted);
    // A network being deleted no longer counts.
    s->X = 1.0;
    sit->Changed(chMazani, 0, 0);
    s->Zkontroluj(nullptr, nullptr, pred, ted);
    EXPECT_FALSE(ted);
    sit->Changed(chVlastnosti, 0, 0);
    // The network's change re-checks the plants against the networks.
    s->r.Par = rpKontrolovat;
    tIngSite::ZkontrolujRostliny(nullptr, prvky);
    EXPECT_NE(s->r.Par & rpChybneUmisteni, 0);
}

TEST(TreeInfo, WhoAmIAndPlantTable) {
    tProstredi prostredi;
    auto s = Strom(0);
    s->r.Vek = 3;
    tWhoAmi w;
    EXPECT_EQ(s->WhoAmI(&w, nullptr), 1);
    EXPECT_EQ(w.Kat, 1);
    EXPECT_EQ(w.Info1, QStringLiteral("Tilia cordata, 3 roky"));
    s->r.Kacet = 0;
    s->r.Vek = 1;
    s->WhoAmI(&w, nullptr);
    EXPECT_EQ(w.KKat, 11);
    EXPECT_EQ(w.Info1, QStringLiteral("Tilia cordata, 1 rok, vykáceno"));
    EXPECT_EQ(PrvekRostlina::TextLet(5), QStringLiteral("5 let"));

    tPrevodDrevin prevod(prostredi.db.get(), &prostredi.male);
    s->DejRostlinyKPrevodu(&prevod);
    EXPECT_EQ(prevod.Count(), 1);
    prevod.NajdiNoveIndexy();
    s->r.Rost = 0;
    s->PrevedRostliny(&prevod);
    EXPECT_EQ(s->r.Rost, 0);
    s->r.Rost = 4;
    s->PrevedRostliny(&prevod);
    EXPECT_EQ(s->r.Rost, kRostlinaChybi);
}

TEST(TreeRecord, OldFormatAtEveryGate) {
    struct tPripad {
        uint16_t verze;
        bool parDvaBajty, sadHodnota;
    };
    // Before 153 the flags take one byte; from 210 the ornamental value follows.
    for (const auto &c : {tPripad{150, false, false}, tPripad{200, true, false}, tPripad{210, true, true}}) {
        SCOPED_TRACE(c.verze);
        tBajty b;
        b.u16(7).u8(2).u16(0).i16(300).i16(-100);  // id, layer, unused, X, Y
        b.i16(12).i16(25);                        // plant, age
        if (c.parDvaBajty) b.u16(0x41);           // new planting with a leader
        else b.u8(0x41);
        b.u32(0xDEADBEEF).i16(850).u8(3).u8(9).u8(4);  // skipped, height, spec, symbol, price list
        if (c.sadHodnota) b.u8(5);
        const int prvni = int(b.b.size());
        // The plant data's old block: 4 bytes skipped, then the leader in stored units.
        b.u32(0).i16(10).i16(20).i16(-30).i16(40);
        tImportInfo info;
        info.OpeningVer = c.verze;
        info.ZoomF = 50;
        info.mul = 0.5;
        tRostlina t(nullptr);
        TMemoryStream m(b.b);
        t.ImportZeStareVerze_Get(m, info);
        EXPECT_EQ(m.Position(), prvni);
        t.ImportZeStareVerze_Get2(m, info);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(t.X, 150);
        EXPECT_EQ(t.Y, 50);
        EXPECT_EQ(t.Vrstva, 2);
        EXPECT_EQ(t.r.Rost, 12);
        EXPECT_EQ(t.r.Vek, 25);
        EXPECT_EQ(t.r.Par, 0x41);
        EXPECT_EQ(t.r.Vyska, 850);
        EXPECT_EQ(t.r.Spec, 3);
        EXPECT_EQ(t.r.Znacka, 9);
        EXPECT_EQ(t.r.Cenik, 4);
        EXPECT_EQ(t.r.SadHodnota, c.sadHodnota ? 5 : 0);
        EXPECT_EQ(t.r.Kota.x1, 5);
        EXPECT_EQ(t.r.Kota.y1, -10);
        EXPECT_EQ(t.r.Kota.x2, -15);
        EXPECT_EQ(t.r.Kota.y2, -20);
        // A record cut short raises the stream's error.
        tRostlina u(nullptr);
        TMemoryStream kratky(b.b.left(prvni - 1));
        EXPECT_THROW(u.ImportZeStareVerze_Get(kratky, info), ExStream);
    }
}
