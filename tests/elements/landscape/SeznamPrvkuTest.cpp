// The planted elements and networks in an element list: written under their kind codes and
// read back as the same classes with the same bytes; damaged lists fail cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PomocneKrajiny.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "common/Registrovano.h"
#include "elements/landscape/Vysadby.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Prvky.h"

TEST(LandscapeElementList, EveryKindRoundTripsAndDamageFailsCleanly) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    tPrvky l;
    auto *a = new tRostlina(nullptr);
    a->r.Rost = 2;
    auto *b = new tKvetina(nullptr);
    b->PrumerRostliny = 0.4;
    b->BarvaKvetuBgra = 0xFF0000FF;
    auto *c = new tRadovaVysadba(nullptr);
    auto *d = new tSkupina(nullptr);
    auto *e = new tIngSite(nullptr);
    e->Typ = 5;
    int id = 10;
    for (tObjektHT *o : std::initializer_list<tObjektHT *>{a, b, c, d, e}) {
        o->SetIdPrvku(++id);
        l.Add(o);
    }
    TMemoryStream m;
    l.Put(m);
    const QByteArray bajty = m.Data();
    tPrvky z;
    {
        TMemoryStream cti(bajty);
        z.Get(cti);
    }
    ASSERT_EQ(z.Count(), 5);
    const uint16_t kody[] = {1, 43, 19, 16, 17};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(z[i]->WhoAmI(nullptr, nullptr), kody[i]);
    TMemoryStream znovu;
    z.Put(znovu);
    EXPECT_EQ(znovu.Data(), bajty);
    EXPECT_EQ(dynamic_cast<tKvetina *>(z[1])->BarvaKvetuBgra, 0xFF0000FFu);
    // Cut anywhere: an error of the program, never a crash or a hang.
    for (int n = 0; n < bajty.size(); n += 13) {
        tPrvky poskozeny;
        TMemoryStream cti(bajty.left(n));
        try {
            poskozeny.Get(cti);
        } catch (const ExHortana &) {
        }
        poskozeny.FreeObjectsAndClear();
    }
    z.FreeObjectsAndClear();
    l.FreeObjectsAndClear();
}

TEST(Flower, DiameterLabelAndRecord) {
    tProstredi prostredi;
    tKvetina k(nullptr);
    tDrevina d = ZkusebniRostliny()[4];
    d.TrvCha.KsMDo = 16;
    d.TrvCha.VyskaOd = 40;
    d.TrvCha.VyskaDo = 80;
    EXPECT_NEAR(k.DejPrumer(&d), 0.3, 1e-12);
    k.r.Vyska = 60;
    EXPECT_NEAR(k.DejPrumer(&d), 0.3, 1e-12);
    k.r.Vyska = 30;
    EXPECT_NEAR(k.DejPrumer(&d), 0.15, 1e-12);
    k.PrumerRostliny = 0.8;
    EXPECT_EQ(k.DejPrumer(&d), 0.8);
    // Felled in realistic mode with felled plants shown: drawn in full.
    k.r.Rost = 4;
    k.r.Kacet = 0;
    prostredi.P().Vykacene = 1;
    tKontext kk;
    k.Zobraz(&kk.kde, 0, 0, 0);
    const auto e = kk.canvas->Druhu(QStringLiteral("Ellipse"));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NEAR(kk.Plan(e[0].Body[1]).xx - kk.Plan(e[0].Body[0]).xx, 0.8, 1e-9);
    tWhoAmi w;
    EXPECT_EQ(k.WhoAmI(&w, nullptr), 43);
    EXPECT_TRUE(w.Info1.startsWith(QStringLiteral("Salvia nemorosa, kvete: ")));
}

// A hatched flower fills its circle of 128 pieces; selected, only at the selected elements'
// opacity and not at all when their hatching is hidden; the outline after it is opaque again.
TEST(Flower, HatchingOfTheCircleSelectedOrNot) {
    tProstredi prostredi;
    const float puvodni = ConfigDat::Config().SrafyVybranychPrvkuKryti();
    struct tPripad {
        const char *nazev;
        uint8_t sel;
        float vybraneKryti;  // the setting for selected elements; 0 hides their hatching
        bool vyplneno;
        float kryti;
    };
    const tPripad pripady[] = {
        {"not selected", 0, 0.5f, true, 0.8f},
        {"selected", 1, 0.5f, true, 0.4f},
        {"selected, hidden", 1, 0, false, 0},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        ConfigDat::Config().SetSrafyVybranychPrvkuKryti(c.vybraneKryti);
        tKvetina k(nullptr);
        k.r.Rost = 4;
        k.PrumerRostliny = 2;
        k.Srafovani.NastavPlnouBarvu(0xFF3366CCu, 0.8f);
        k.Sel = c.sel;
        tKontext kk;
        k.Zobraz(&kk.kde, 0, 0, 0);
        std::vector<tZaznamovyCanvas::tZaznam> plochy;
        for (const auto &z : kk.canvas->Druhu(QStringLiteral("Polygon")))
            if (z.Body.size() >= 128) plochy.push_back(z);
        if (c.vyplneno) {
            ASSERT_EQ(plochy.size(), 1u);
            EXPECT_FLOAT_EQ(plochy[0].Kryti, c.kryti);
            EXPECT_NEAR(kk.Plan(plochy[0].Body[0]).xx, 1, 1e-9);  // radius D / 2
        } else {
            EXPECT_TRUE(plochy.empty());
        }
        const auto e = kk.canvas->Druhu(QStringLiteral("Ellipse"));
        ASSERT_EQ(e.size(), 1u);
        EXPECT_FLOAT_EQ(e[0].Kryti, 1.0f);
        EXPECT_NEAR(kk.Plan(e[0].Body[1]).xx - kk.Plan(e[0].Body[0]).xx, 2, 1e-9);
    }
    ConfigDat::Config().SetSrafyVybranychPrvkuKryti(puvodni);
}

TEST(LandscapePicking, HowFarOfEachKind) {
    tRostlina strom(nullptr);
    strom.X = 1;
    strom.Y = 1;
    tKvetina kvetina(nullptr);
    kvetina.X = 1;
    kvetina.Y = 1;
    tIngSite sit(nullptr);        // (0,-1.5)-(0,1.5)
    tRadovaVysadba rada(nullptr);  // (0,-2)-(0,2)
    tSkupina skupina(nullptr);     // a rounded square about the insertion point
    struct tPripad {
        tObjektHT *prvek;
        double x, y, ocekavano;
    };
    const tPripad pripady[] = {
        {&strom, 4, 5, 25}, {&kvetina, 1, 3, 4}, {&sit, 2, 0, 4}, {&sit, 0, 3.5, 4}, {&rada, 3, 1, 9},
    };
    for (const auto &c : pripady) EXPECT_NEAR(c.prvek->HowFar(c.x, c.y), c.ocekavano, 1e-9) << c.ocekavano;
    // The group is picked near its outline, not far away from it.
    EXPECT_LT(skupina.HowFar(1.5, 0), skupina.HowFar(10, 0));
}

// Opening a project turns every closed outline whose area is negative, asking each kind only
// for the sign; a kind that measures its area its own way (paths and areas by their drawn
// bands, junctions turned round) must answer that sign as its area gives it. Every kind whose
// shape is a polyline is given outlines both ways round and degenerate ones.
TEST(LandscapeElementList, EveryPolylineKindTellsTheSignOfItsArea) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    const int32_t uzavrena = tcUzavrena | tcObrys | tcOtacetSmer;
    const std::vector<tVrchol> ctverec = {{0, 0, 0}, {0, 3, 0}, {2, 3, 0}, {2, 0, 0}};  // clockwise
    std::vector<tVrchol> proti = ctverec;
    std::reverse(proti.begin(), proti.end());
    struct tObrys {
        const char *nazev;
        std::vector<std::vector<tVrchol>> cary;
    };
    const std::vector<tObrys> obrysy = {
        {"clockwise", {ctverec}},
        {"anticlockwise", {proti}},
        {"rounded, anticlockwise", {{{-1.5, -1.5, 1}, {1.5, -1.5, 1}, {1.5, 1.5, 1}, {-1.5, 1.5, 1}}}},
        {"uneven bow tie", {{{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 1, 0}}}},
        {"figure eight of equal lobes", {{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}}},
        {"on one slanted line", {{{0, 0, 0}, {1, 0.1, 0}, {3, 0.3, 0}, {2, 0.2, 0}}}},
        {"two outlines, the second a hole", {ctverec, {{0.5, 0.5, 0}, {1.5, 0.5, 0}, {1.5, 2.5, 0}, {0.5, 2.5, 0}}}},
    };
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    int druhu = 0, zapornych = 0, kladnych = 0;
    for (int i = 0; i < pocet; ++i) {
        if (!KodyPrvku::NajdiKonstruktor(tabulka[i].Kod)) continue;
        std::unique_ptr<tObjektHT> o(VytvorPrvekPodleKodu(tabulka[i].Kod, nullptr));
        auto *l = dynamic_cast<tLomenice *>(o.get());
        if (!l) continue;
        ++druhu;
        for (const tObrys &ob : obrysy) {
            SCOPED_TRACE(std::string(tabulka[i].Trida) + ", " + ob.nazev);
            l->OdstranCary();
            for (const auto &c : ob.cary) l->VytvorCaru(int32_t(c.size()), c.data(), uzavrena);
            const double plocha = l->SpocitejPlochu();
            EXPECT_EQ(l->PlochaJeZaporna(), plocha < 0);
            zapornych += plocha < 0;
            kladnych += plocha > 0;
        }
    }
    // Paths, areas, junctions, plantings, buildings, fences...
    EXPECT_GE(druhu, 25);
    EXPECT_GT(zapornych, druhu);
    EXPECT_GT(kladnych, druhu);
}
