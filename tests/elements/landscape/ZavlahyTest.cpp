// Irrigation parts: the records of sprinklers, couplings and pipes at every version gate,
// connecting pipe ends to nodes, the sprinkler's limits and handles, and drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

#include "KresbaNaObraz.h"
#include "common/Lokalizace.h"
#include "PomocneKomunikaci.h"
#include "core/ConfigDat.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/Zavlahy.h"
#include "canvas/UniCanvasPainter.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

namespace {

// The base part of a node's record as a reader of version v expects it.
template <typename T> QByteArray ZakladUzlu(const T &prvek, int verze) {
    TMemoryStream plny;
    prvek.tPrvekPudorysu::Put(plny);
    tCtiVerzi v(verze);
    TMemoryStream m(plny.Data());
    T sonda(nullptr);
    sonda.tPrvekPudorysu::Get(m);
    return plny.Data().left(int(m.Position()));
}

// A string as a reader of version v expects it: code page 1250 below the Unicode version.
tBajty &Retezec(tBajty &b, const QString &s, int verze) { return verze < kVerzeUnicode ? b.ansi(s) : b.str(s); }

tBajty &Kota(tBajty &b, const tKota &k, bool sZarovnanim) {
    b.f64(k.x1).f64(k.y1).f64(k.x2).f64(k.y2).u8(k.par);
    if (sZarovnanim) b.u8(k.Zarovnani);
    return b;
}

void VyplnPostrikovac(tZavlahaPostrikovac &p) {
    p.X = 2;
    p.Y = 3;
    p.Dosah = 2.25;
    p.Potrubi = {{7, 0}, {9, 1}};
    p.Typ = tpPostrikovacObdelnik;
    p.Vyrobce = QStringLiteral("Vodník");
    p.Model = QStringLiteral("Xrainy 5");
    p.Popis = QStringLiteral("výsuvný");
    p.PrumerPotrubi = 1;
    p.Zavit = tzZavitVnejsi;
    p.Tlak = 2.5;
    p.Prutok = 1.2;
    p.Vysuv = 0.1;
    p.Polomer = 6;
    p.PolomerOd = 2;
    p.PolomerDo = 8;
    p.UhelPostrikovace = 180;
    p.UhelOd = 40;
    p.UhelDo = 270;
    p.Sirka = 4;
    p.Delka = 2;
    p.Cena = 450;
    p.Sekce = QStringLiteral("Trávník");
    p.VelikostVPudoryse = 0.5;
    p.Kota = {1, 2, 3, 4, 2, 3};
    p.VynesenaKota = true;
    p.PotlacitKotu = false;
}

// The sprinkler's record after the base part, as a reader of version v expects it.
QByteArray ZaznamPostrikovace(const tZavlahaPostrikovac &p, int verze) {
    tBajty b;
    b.f64(p.Dosah).i32(int32_t(p.Potrubi.size()));
    for (const auto &e : p.Potrubi) b.i32(e.Cislo).u8(uint8_t(e.Konec));
    b.u8(p.Typ);
    Retezec(b, p.Vyrobce, verze);
    Retezec(b, p.Model, verze);
    Retezec(b, p.Popis, verze);
    b.f64(p.PrumerPotrubi).u8(p.Zavit);
    for (double d : {p.Tlak, p.Prutok, p.Vysuv, p.Polomer, p.PolomerOd, p.PolomerDo, p.UhelPostrikovace, p.UhelOd,
                     p.UhelDo, p.Sirka, p.Delka, p.Cena, p.VelikostVPudoryse})
        b.f64(d);
    if (verze > 4101) Retezec(b, p.Sekce, verze);
    if (verze > 4105) Kota(b, p.Kota, verze > 6190).u8(p.VynesenaKota).u8(p.PotlacitKotu);
    return b.b;
}

// A pipe along the given vertices (element coordinates), at the origin.
tZavlahaPotrubi *Trubka(tSeznam &s, std::initializer_list<std::pair<double, double>> body) {
    auto *t = s.Pridej(new tZavlahaPotrubi(nullptr));
    t->OdstranCary();
    const auto v = Vrcholy(body);
    t->VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
    return t;
}

template <typename T> T *Uzel(tSeznam &s, double x, double y, double dosah = 1.5) {
    T *u = s.Pridej(new T(nullptr));
    u->X = x;
    u->Y = y;
    u->Dosah = dosah;
    return u;
}

} // namespace

TEST(IrrigationRecords, SprinklerCurrentBytesAndRoundTrip) {
    tZavlahaPostrikovac p(nullptr);
    VyplnPostrikovac(p);
    const QByteArray ocekavane = ZakladUzlu(p, kAktualniVerze) + ZaznamPostrikovace(p, kAktualniVerze);
    const QByteArray b = Zapis(p);
    EXPECT_EQ(b.toHex(), ocekavane.toHex());
    tZavlahaPostrikovac q(nullptr);
    Precti(q, b);
    EXPECT_EQ(Zapis(q).toHex(), b.toHex());
    EXPECT_EQ(q.Potrubi, p.Potrubi);
    EXPECT_EQ(q.Kota, p.Kota);
    EXPECT_EQ(q.Sekce, p.Sekce);
}

TEST(IrrigationRecords, SprinklerVersionGates) {
    struct tPripad {
        int verze;
        bool sekce, kota;
    };
    const tPripad pripady[] = {{4101, false, false}, {4102, true, false}, {4105, true, false}, {4106, true, true}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.verze);
        tZavlahaPostrikovac p(nullptr);
        VyplnPostrikovac(p);
        const QByteArray b = ZakladUzlu(p, c.verze) + ZaznamPostrikovace(p, c.verze);
        tZavlahaPostrikovac q(nullptr);
        ASSERT_NO_THROW(Precti(q, b, c.verze));
        EXPECT_EQ(q.Model, p.Model);
        EXPECT_EQ(q.Vyrobce, p.Vyrobce);
        EXPECT_EQ(q.Cena, 450);
        EXPECT_EQ(q.VelikostVPudoryse, 0.5);
        EXPECT_EQ(q.Potrubi, p.Potrubi);
        // What the version does not store keeps the constructor's value.
        EXPECT_EQ(q.Sekce, c.sekce ? p.Sekce : QString());
        EXPECT_EQ(q.Kota, (c.kota ? tKota{1, 2, 3, 4, 2, 0} : tKota{}));
        EXPECT_EQ(q.VynesenaKota, c.kota);
    }
}

TEST(IrrigationRecords, CouplingAndPipeVersionGates) {
    for (int verze : {4102, 4103, kAktualniVerze}) {
        SCOPED_TRACE(verze);
        tZavlahaSpojka s(nullptr);
        s.Dosah = 0.75;
        s.Potrubi = {{4, 1}};
        s.Zvyraznit2Potrubi = false;
        s.Sekce = QStringLiteral("Záhon");
        tBajty b;
        b.f64(0.75).i32(1).i32(4).u8(1).u8(0);
        if (verze > 4102) Retezec(b, s.Sekce, verze);
        const QByteArray bajty = ZakladUzlu(s, verze) + b.b;
        if (verze == kAktualniVerze) EXPECT_EQ(Zapis(s).toHex(), bajty.toHex());
        tZavlahaSpojka q(nullptr);
        ASSERT_NO_THROW(Precti(q, bajty, verze));
        EXPECT_FALSE(q.Zvyraznit2Potrubi);
        EXPECT_EQ(q.Potrubi, s.Potrubi);
        EXPECT_EQ(q.Sekce, verze > 4102 ? s.Sekce : QString());
    }
    for (int verze : {4102, 4103, 4106, 4107, 6100, 6101, kAktualniVerze}) {
        SCOPED_TRACE(verze);
        tZavlahaPotrubi t(nullptr);
        t.PrumerPotrubi = 1.25;
        t.Propojeni[0] = 3;
        t.Propojeni[1] = 5;
        t.Sekce = QStringLiteral("Okraj");
        t.Kota = {0.1, 0.2, 0.3, 0.4, 1, 2};
        t.VynesenaKota = false;
        t.PotlacitKotu = true;
        t.Neprichytavat[1] = true;
        tBajty b;
        b.f64(1.25).i32(3).i32(5);
        if (verze > 4102) Retezec(b, t.Sekce, verze);
        if (verze > 4106) Kota(b, t.Kota, verze > 6190).u8(0).u8(1);
        if (verze > 6100) b.u8(0).u8(1);
        const QByteArray bajty = CastLomenice(t, verze) + b.b;
        if (verze == kAktualniVerze) EXPECT_EQ(Zapis(t).toHex(), bajty.toHex());
        tZavlahaPotrubi q(nullptr);
        ASSERT_NO_THROW(Precti(q, bajty, verze));
        EXPECT_EQ(q.Propojeni[1], 5);
        EXPECT_EQ(q.Sekce, verze > 4102 ? t.Sekce : QString());
        EXPECT_EQ(q.VynesenaKota, verze <= 4106);  // the default shows the leader
        EXPECT_EQ(q.PotlacitKotu, verze > 4106);
        EXPECT_EQ(q.Neprichytavat[1], verze > 6100);
        EXPECT_EQ(q.DejPocetBodu(0), 2);
    }
}

TEST(IrrigationRecords, DamagedConnectionListIsRefusedBeforeAllocating) {
    tZavlahaSpojka s(nullptr);
    const QByteArray zaklad = ZakladUzlu(s, kAktualniVerze);
    for (int32_t pocet : {-1, 2, 0x7FFFFFFF}) {
        SCOPED_TRACE(pocet);
        // One entry of five bytes follows whatever the count claims.
        const QByteArray b = zaklad + tBajty{}.f64(1.5).i32(pocet).i32(1).u8(0).u8(1).b;
        tZavlahaSpojka q(nullptr);
        EXPECT_THROW(Precti(q, b), ExStream);
    }
}

TEST(IrrigationConnecting, WhichNodeAnEndJoins) {
    struct tPripad {
        const char *nazev;
        double postrikovacY, spojkaY;  // nodes on the pipe's axis; NAN = none
        int ocekavany;                  // 0 none, 1 sprinkler, 2 coupling
    };
    // The pipe's end 1 lies at (0, 1.5); the nodes' reach is 1.5.
    const tPripad pripady[] = {
        {"exactly at the reach", 3.0, NAN, 1},
        {"just beyond the reach", 3.0001, NAN, 0},
        {"equal distance: the sprinkler", 2.5, 0.5, 1},
        {"coupling strictly nearer", 2.5, 1.0, 2},
        {"coupling alone", NAN, 2.0, 2},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tSeznam s;
        tZavlahaPostrikovac *p = std::isnan(c.postrikovacY) ? nullptr : Uzel<tZavlahaPostrikovac>(s, 0, c.postrikovacY);
        tZavlahaSpojka *k = std::isnan(c.spojkaY) ? nullptr : Uzel<tZavlahaSpojka>(s, 0, c.spojkaY);
        tZavlahaPotrubi *t = Trubka(s, {{0, -1.5}, {0, 1.5}});
        t->Changed(chPresunBodu, 0, 0);
        const int32_t ocekavaneId = c.ocekavany == 1 ? p->IdPrvku() : c.ocekavany == 2 ? k->IdPrvku() : 0;
        EXPECT_EQ(t->Propojeni[1], ocekavaneId);
        EXPECT_EQ(t->Propojeni[0], 0);
        if (p) EXPECT_EQ(p->Potrubi.size(), c.ocekavany == 1 ? 1u : 0u);
        if (k) EXPECT_EQ(k->Potrubi.size(), c.ocekavany == 2 ? 1u : 0u);
        if (ocekavaneId) {
            // Both sides name each other.
            auto *u = t->DejUzel(1);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->Potrubi.front(), (tPripojenePotrubi{t->IdPrvku(), 1}));
        }
    }
}

TEST(IrrigationConnecting, FarNodeSingleVertexAndRefusedEnds) {
    {
        // 11 m from a node of reach 20: the pipe looks no farther than 10 m, the node does.
        tSeznam s;
        auto *p = Uzel<tZavlahaPostrikovac>(s, 0, 12.5, 20);
        tZavlahaPotrubi *t = Trubka(s, {{0, -1.5}, {0, 1.5}});
        t->Changed(chPresunBodu, 0, 0);
        EXPECT_EQ(t->Propojeni[1], 0);
        p->Changed(chPresun, 0, 0);
        EXPECT_EQ(t->Propojeni[1], p->IdPrvku());
        t->Changed(chPresunBodu, 0, 0);
        EXPECT_EQ(t->Propojeni[0], 0);
        EXPECT_EQ(t->Propojeni[1], 0);
        EXPECT_TRUE(p->Potrubi.empty());
    }
    {
        tSeznam s;
        auto *p = Uzel<tZavlahaPostrikovac>(s, 0, 0);
        tZavlahaPotrubi *jeden = Trubka(s, {{0, 0.5}});
        tZavlahaPotrubi *odmita = Trubka(s, {{0, -0.5}, {0, -5}});
        odmita->Neprichytavat[0] = true;
        jeden->Changed(chPresunBodu, 0, 0);
        odmita->Changed(chPresunBodu, 0, 0);
        p->Changed(chPresun, 0, 0);
        EXPECT_EQ(jeden->Propojeni[0], 0);
        EXPECT_EQ(jeden->Propojeni[1], 0);
        EXPECT_EQ(odmita->Propojeni[0], 0);
        EXPECT_TRUE(p->Potrubi.empty());
    }
}

TEST(IrrigationConnecting, DeletingPastingRenumberingAndLength) {
    tSeznam s;
    auto *a = Uzel<tZavlahaPostrikovac>(s, 0, -2.5);
    auto *b = Uzel<tZavlahaSpojka>(s, 0, 2.5);
    tZavlahaPotrubi *t = Trubka(s, {{0, -1.5}, {0, 1.5}});
    t->Changed(chPresunBodu, 0, 0);
    ASSERT_EQ(t->Propojeni[0], a->IdPrvku());
    ASSERT_EQ(t->Propojeni[1], b->IdPrvku());
    // The length runs from node to node.
    EXPECT_DOUBLE_EQ(t->SpocitejDelku(false), 5.0);
    tWhoAmi w;
    t->WhoAmI(&w, nullptr);
    EXPECT_EQ(w.Info2, QStringLiteral("délka 5.00 m"));

    // Renumbering a node takes the pipe along; the old id may then be another element's.
    const int32_t stare = b->IdPrvku();
    s.l.Precisluj(0, s.l.Count() - 1, 50, stare);
    EXPECT_EQ(b->IdPrvku(), 50);
    EXPECT_EQ(t->Propojeni[1], 50);
    auto *cizi = s.Pridej(new tIngSite(nullptr));
    cizi->SetIdPrvku(stare);
    cizi->X = 40;
    // An end naming an element that is no node is drawn and measured at its stored vertex.
    t->Propojeni[1] = stare;
    EXPECT_EQ(t->DejUzel(1), nullptr);
    EXPECT_DOUBLE_EQ(t->SpocitejDelku(false), 4.0);
    t->Propojeni[1] = 50;

    // Pasted copies start unconnected.
    tZavlahaPotrubi kopie(nullptr);
    kopie.Assign(t);
    kopie.Propojeni[0] = t->Propojeni[0];
    kopie.Changed(chVlozil, 0, 0);
    EXPECT_EQ(kopie.Propojeni[0], 0);
    tZavlahaSpojka kopieUzlu(nullptr);
    kopieUzlu.Potrubi = b->Potrubi;
    kopieUzlu.Changed(chVlozil, 0, 0);
    EXPECT_TRUE(kopieUzlu.Potrubi.empty());

    // Deleting a node resets the pipe's end; deleting the pipe clears the other node.
    b->Changed(chMazani, 0, 0);
    EXPECT_EQ(t->Propojeni[1], 0);
    EXPECT_EQ(t->Propojeni[0], a->IdPrvku());
    t->Changed(chMazani, 0, 0);
    EXPECT_TRUE(a->Potrubi.empty());
    EXPECT_EQ(t->Propojeni[0], 0);
}

TEST(IrrigationSprinkler, LimitsTable) {
    struct tPripad {
        const char *nazev;
        double uhel, uhelOd, uhelDo, polomer, polomerOd, polomerDo;
        double ocekavanyUhel, ocekavanyPolomer;
    };
    const tPripad pripady[] = {
        {"359 is a full circle", 359, 20, 360, 4, 1, 50, 360, 4},
        {"1 is a full circle", 1, 20, 360, 4, 1, 50, 360, 4},
        {"725 reduces to 5, then the lower limit", 725, 20, 360, 4, 1, 50, 20, 4},
        {"725 without limits", 725, -1, -1, 4, -1, -1, 5, 4},
        {"only the upper radius bound fixes it", 90, 20, 360, 3, -1, 10, 90, 10},
        {"only the lower radius bound fixes it", 90, 20, 360, 30, 6, -1, 90, 6},
        {"bounds in either order", 90, 360, 20, 60, 8, 2, 90, 8},
        {"no number", NAN, 20, 360, NAN, 1, 50, 360, 4},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZavlahaPostrikovac p(nullptr);
        p.UhelPostrikovace = c.uhel;
        p.UhelOd = c.uhelOd;
        p.UhelDo = c.uhelDo;
        p.Polomer = c.polomer;
        p.PolomerOd = c.polomerOd;
        p.PolomerDo = c.polomerDo;
        p.Sirka = 0;
        p.Delka = -3;
        p.ZkontrolujDataPodleLimitu();
        EXPECT_DOUBLE_EQ(p.UhelPostrikovace, c.ocekavanyUhel);
        EXPECT_DOUBLE_EQ(p.Polomer, c.ocekavanyPolomer);
        EXPECT_EQ(p.Sirka, 0.01);
        EXPECT_EQ(p.Delka, 0.01);
    }
}

TEST(IrrigationSprinkler, HandlesRoundAndMove) {
    EXPECT_EQ(Zavlahy::ZaokrouhliNaSetiny(0.125), 0.12);
    EXPECT_EQ(Zavlahy::ZaokrouhliNaSetiny(0.375), 0.38);

    tZavlahaPostrikovac p(nullptr);
    p.UhelPostrikovace = 90;
    ASSERT_EQ(p.DejPocetBodu(0), 3);
    EXPECT_NEAR(p.DejBodCary(0, 0).v.yy, 4, 1e-12);
    EXPECT_NEAR(p.DejBodCary(0, 1).v.xx, 4 * std::cos(M_PI / 4), 1e-12);
    EXPECT_EQ(p.DejBodCary(0, 2).v.xx, 4);
    EXPECT_EQ(p.DejBodCary(0, 2).kat, 1);
    // The arc end: the direction in degrees, rounded; the bisector point sets the radius.
    const double u = 123.4567 * M_PI / 180;
    p.ZmenBodCary(0, 0, 0, {std::cos(u), std::sin(u), 0});
    EXPECT_DOUBLE_EQ(p.UhelPostrikovace, 123.46);
    p.ZmenBodCary(0, 1, 0, {3.0, 4.0043, 0});
    EXPECT_DOUBLE_EQ(p.Polomer, 5.0);
    p.ZmenBodCary(0, 0, 0, {0.5, -0.5, 0});
    EXPECT_DOUBLE_EQ(p.UhelPostrikovace, 315);
    // The arc start turns the element; the centre moves it.
    p.Uhel = M_PI / 2;
    p.ZmenBodCary(0, 2, 0, {1, 1, 0});
    EXPECT_NEAR(p.Uhel, M_PI * 3 / 4, 1e-12);
    p.Uhel = M_PI / 2;
    p.ZmenBodCary(1, 0, 0, {2, 0, 0});
    EXPECT_NEAR(p.X, 0, 1e-12);
    EXPECT_NEAR(p.Y, 2, 1e-12);
    // A full circle has no start handle; a rectangle has only its corner.
    p.UhelPostrikovace = 360;
    EXPECT_EQ(p.DejPocetBodu(0), 2);
    p.Typ = tpPostrikovacObdelnik;
    ASSERT_EQ(p.DejPocetBodu(0), 1);
    p.ZmenBodCary(0, 0, 0, {-1.2345, 0.7, 0});
    EXPECT_DOUBLE_EQ(p.Sirka, 2.47);
    EXPECT_DOUBLE_EQ(p.Delka, 1.4);

    // The leader: a third line while shown; Shift keeps the other point on the ray.
    EXPECT_EQ(p.DejPocetCar(), 2);
    p.VynesenaKota = true;
    ASSERT_EQ(p.DejPocetCar(), 3);
    EXPECT_EQ(p.DejTypCary(1), 0x4801);
    EXPECT_EQ(p.DejTypCary(2), 0x4809);
    p.Kota = {0.6, 0.8, 2, 2, 0, 0};
    p.ZmenBodCary(2, 1, ssShift, {3, 4, 0});
    EXPECT_EQ(p.Kota.x2, 3);
    EXPECT_NEAR(p.Kota.x1, 0.6, 1e-12);
    EXPECT_NEAR(p.Kota.y1, 0.8, 1e-12);
    p.ZmenBodCary(2, 0, ssShift, {0, -1, 0});
    EXPECT_NEAR(p.Kota.x2, 0, 1e-12);
    EXPECT_NEAR(p.Kota.y2, -5, 1e-12);
    p.ZmenBodCary(2, 0, 0, {7, 7, 0});
    EXPECT_NEAR(p.Kota.y2, -5, 1e-12);
    p.PotlacitKotu = true;
    EXPECT_EQ(p.DejPocetCar(), 2);
}

TEST(IrrigationPipe, LeaderLineFollowsTheFirstVertex) {
    tZavlahaPotrubi t(nullptr);
    ASSERT_EQ(t.DejPocetCar(), 2);
    EXPECT_EQ(t.DejPocetBodu(1), 2);
    EXPECT_EQ(t.DejTypCary(1), 0x4A01);
    EXPECT_FALSE(t.PovolenoOrto(1, 0));
    t.Kota = {1, 0, 0, 0, 0, 0};
    EXPECT_EQ(t.DejBodCary(1, 0).v.xx, 1);
    EXPECT_EQ(t.DejBodCary(1, 0).v.yy, -1.5);
    t.ZmenBodCary(1, 1, ssShift, {0, 0.5, 0});  // 2 m above vertex 0
    EXPECT_EQ(t.Kota.y2, 2);
    EXPECT_NEAR(t.Kota.x1, 0, 1e-12);
    EXPECT_NEAR(t.Kota.y1, 1, 1e-12);
    t.PotlacitKotu = true;
    EXPECT_EQ(t.DejPocetCar(), 1);
}

namespace {
// A project whose labels show everything, and a context that draws into a recording canvas.
struct tKresleniZavlah {
    tProjekt projekt;
    tKontext k{10};
    tKresleniZavlah() {
        k.kde.Projekt = &projekt;
        auto &o = projekt.OznaceniZavlah;
        o.PostrikovacSekce = o.PostrikovacModel = o.PostrikovacUhel = o.PostrikovacPrutok = true;
        o.PostrikovacDosah = false;
    }
    std::vector<QString> Texty() const {
        std::vector<QString> t;
        for (const auto &z : k.canvas->Druhu(QStringLiteral("Text"))) t.push_back(z.Text);
        return t;
    }
};
} // namespace

TEST(IrrigationDrawing, SprinklerSectorRadiiBisectorAndReach) {
    tKresleniZavlah d;
    tZavlahaPostrikovac p(nullptr);
    p.UhelPostrikovace = 90;
    p.PolomerOd = 2;
    p.PolomerDo = 6;
    p.Model = QStringLiteral("Xrainy");
    p.Prutok = 2;
    p.Sekce = QStringLiteral("A");
    p.Sel = 1;
    p.Zobraz(&d.k.kde, 0, 0, 0);
    const auto lomene = d.k.canvas->Druhu(QStringLiteral("PolyLine"));
    const auto oblouk = std::find_if(lomene.begin(), lomene.end(), [](const auto &z) { return z.Body.size() == 129; });
    ASSERT_NE(oblouk, lomene.end());
    // From (4, 0) counter-clockwise to (0, 4): device y runs down.
    EXPECT_NEAR(oblouk->Body.front().x(), 40, 1e-6);
    EXPECT_NEAR(oblouk->Body.back().y(), -40, 1e-6);
    const auto usecky = d.k.canvas->Druhu(QStringLiteral("Line"));
    // Two radii, the bisector to the larger bound and a tick at each bound.
    ASSERT_GE(usecky.size(), 5u);
    const double r = 60 * std::cos(M_PI / 4);
    EXPECT_TRUE(std::any_of(usecky.begin(), usecky.end(), [&](const auto &z) {
        return std::abs(z.Body[1].x() - r) < 1e-6 && std::abs(z.Body[1].y() + r) < 1e-6;
    }));
    // The reach circle at a quarter of the opacity, and the disc of the symbol.
    const auto elipsy = d.k.canvas->Druhu(QStringLiteral("Ellipse"));
    EXPECT_TRUE(std::any_of(elipsy.begin(), elipsy.end(), [](const auto &z) { return std::abs(z.Kryti - 0.25f) < 1e-6; }));
    EXPECT_TRUE(std::any_of(elipsy.begin(), elipsy.end(), [](const auto &z) {
        return z.StylStetce == bsSolid && std::abs(z.Body[1].x() - z.Body[0].x() - 6) < 1e-6;
    }));
    EXPECT_EQ(d.Texty(), std::vector<QString>{QStringLiteral("A: Xrainy, 90°, 2 m3/h")});

    // Unselected, without the reach setting: no radii, no arc, no reach.
    d.k.canvas->Vymaz();
    p.Sel = 0;
    p.Zobraz(&d.k.kde, 0, 0, 0);
    EXPECT_TRUE(d.k.canvas->Druhu(QStringLiteral("Line")).empty());
    EXPECT_TRUE(d.k.canvas->Druhu(QStringLiteral("PolyLine")).empty());
    EXPECT_EQ(d.k.canvas->Druhu(QStringLiteral("Ellipse")).size(), 1u);
}

TEST(IrrigationDrawing, HatchingByTheLabellingSettings) {
    // The sprinkler's area is filled by the project's labelling settings: a sector closes
    // through the centre, a full circle is the 128 arc points, a rectangle its four corners;
    // selected, only at the selected elements' opacity and only when that is shown at all.
    const float kryti = ConfigDat::Config().SrafyVybranychPrvkuKryti();
    struct tPripad {
        const char *nazev;
        uint8_t typ;
        double oblouk;
        bool vysrafovat;
        bool vzor;           // a hatching is chosen at all
        uint8_t sel;
        float vybraneKryti;  // the setting for selected elements; 0 hides their hatching
        size_t bodu;         // points of the area's outline
        bool vyplneno;
        float ocekavaneKryti;
    };
    const tPripad pripady[] = {
        {"sector", tpPostrikovacKruh, 90, true, true, 0, 0.5f, 130, true, 0.8f},
        {"full circle", tpPostrikovacKruh, 360, true, true, 0, 0.5f, 128, true, 0.8f},
        {"rectangle", tpPostrikovacObdelnik, 90, true, true, 0, 0.5f, 4, true, 0.8f},
        {"switched off", tpPostrikovacKruh, 90, false, true, 0, 0.5f, 130, false, 0},
        {"no hatching chosen", tpPostrikovacKruh, 90, true, false, 0, 0.5f, 130, false, 0},
        {"selected", tpPostrikovacKruh, 90, true, true, 1, 0.5f, 130, true, 0.4f},
        {"selected, hidden", tpPostrikovacKruh, 90, true, true, 1, 0, 130, false, 0},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        ConfigDat::Config().SetSrafyVybranychPrvkuKryti(c.vybraneKryti);
        tKresleniZavlah d;
        auto &o = d.projekt.OznaceniZavlah;
        o.PostrikovacVysrafovat = c.vysrafovat;
        if (c.vzor) o.PostrikovacSrafovani.NastavPlnouBarvu(0xFF3366CCu, 0.8f);
        else o.PostrikovacSrafovani.Nuluj();
        tZavlahaPostrikovac p(nullptr);
        p.Typ = c.typ;
        p.UhelPostrikovace = c.oblouk;
        p.Sirka = 4;
        p.Delka = 2;
        p.Sel = c.sel;
        p.Zobraz(&d.k.kde, 0, 0, 0);
        // The fill is the one polygon of the area's outline (selection handles are smaller).
        std::vector<tZaznamovyCanvas::tZaznam> plochy;
        for (const auto &z : d.k.canvas->Druhu(QStringLiteral("Polygon")))
            if (z.Body.size() == c.bodu) plochy.push_back(z);
        if (!c.vyplneno) {
            EXPECT_TRUE(plochy.empty());
            continue;
        }
        ASSERT_EQ(plochy.size(), 1u);
        const auto &f = plochy.front();
        EXPECT_FLOAT_EQ(f.Kryti, c.ocekavaneKryti);
        EXPECT_EQ(f.StylStetce, bsSolid);
        if (c.typ == tpPostrikovacKruh && c.oblouk < 360) {
            // From the arc's start at the radius (4 m, 10 px a metre) back to the centre.
            EXPECT_NEAR(f.Body.front().x(), 40, 1e-6);
            EXPECT_NEAR(f.Body.back().x(), 0, 1e-6);
            EXPECT_NEAR(f.Body.back().y(), 0, 1e-6);
        }
        if (c.typ == tpPostrikovacObdelnik) {
            EXPECT_NEAR(std::abs(f.Body[0].x()), 20, 1e-6);
            EXPECT_NEAR(std::abs(f.Body[0].y()), 10, 1e-6);
        }
        // The fill leaves the canvas as it found it: the symbol after it is drawn opaque.
        EXPECT_FLOAT_EQ(d.k.canvas->Opacity(), 1.0f);
        const auto elipsy = d.k.canvas->Druhu(QStringLiteral("Ellipse"));
        if (c.typ == tpPostrikovacKruh) {
            ASSERT_FALSE(elipsy.empty());
            EXPECT_FLOAT_EQ(elipsy.front().Kryti, 1.0f);
        }
    }
    ConfigDat::Config().SetSrafyVybranychPrvkuKryti(kryti);
}

TEST(IrrigationDrawing, NothingOutsideOrBelowOnePixel) {
    tKresleniZavlah d;
    tZavlahaPostrikovac p(nullptr);
    p.Model = QStringLiteral("Xrainy");
    d.k.kde.LimX1 = d.k.kde.LimY1 = -10;
    d.k.kde.LimX2 = d.k.kde.LimY2 = 10;
    p.Zobraz(&d.k.kde, 100, 0, 0);
    EXPECT_TRUE(d.k.canvas->Zaznamy().empty());
    p.Zobraz(&d.k.kde, 0, 0, 0);
    EXPECT_EQ(d.Texty().size(), 1u);
    // A font under one device pixel: no text and no leader.
    d.k.canvas->Vymaz();
    d.projekt.OznaceniZavlah.VelikostPisma = 0.09;
    p.VynesenaKota = true;
    p.Zobraz(&d.k.kde, 0, 0, 0);
    EXPECT_TRUE(d.Texty().empty());
    EXPECT_TRUE(d.k.canvas->Druhu(QStringLiteral("Line")).empty());
}

TEST(IrrigationDrawing, LeaderLabelInSightOfASprayOutOfIt) {
    // The spray lies 30 m left of the view; its label, on a leader 30 m long, within it.
    tKresleniZavlah d;
    d.k.kde.LimX1 = d.k.kde.LimY1 = -10;
    d.k.kde.LimX2 = d.k.kde.LimY2 = 10;
    tZavlahaPostrikovac p(nullptr);
    p.Model = QStringLiteral("Xrainy");
    p.VynesenaKota = true;
    p.Kota = {0.5, 0.5, 30, 1, 0, 1};
    p.Zobraz(&d.k.kde, -30, 0, 0);
    EXPECT_EQ(d.Texty().size(), 1u);
    EXPECT_TRUE(d.k.canvas->Druhu(QStringLiteral("PolyLine")).empty());  // no spray drawn
    // A leader that stays far out of sight with its spray draws nothing.
    d.k.canvas->Vymaz();
    p.Kota = {0.5, 0.5, 2, 2, 0, 1};
    p.Zobraz(&d.k.kde, -60, 0, 0);
    EXPECT_TRUE(d.k.canvas->Zaznamy().empty());
}

TEST(IrrigationDrawing, CouplingPlusSignByItsRule) {
    struct tPripad {
        int potrubi;
        bool zvyraznit2, vybrana, znak;
    };
    const tPripad pripady[] = {{0, true, false, true},  {1, false, false, true}, {2, true, false, true},
                               {2, false, false, false}, {3, true, false, false}, {3, true, true, true}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.potrubi << " pipes, " << c.zvyraznit2 << ", selected " << c.vybrana);
        tKresleniZavlah d;
        tZavlahaSpojka s(nullptr);
        for (int i = 0; i < c.potrubi; ++i) s.Potrubi.push_back({i + 1, 0});
        s.Zvyraznit2Potrubi = c.zvyraznit2;
        s.Sel = c.vybrana;
        s.Zobraz(&d.k.kde, 1, 1, 0);
        const auto l = d.k.canvas->Druhu(QStringLiteral("PolyLine"));
        const bool znak = std::any_of(l.begin(), l.end(), [](const auto &z) {
            return z.Body.size() == 13 && std::abs(z.Body[0].x() - 9.5) < 1e-6 && std::abs(z.Body[0].y() + 12.5) < 1e-6;
        });
        EXPECT_EQ(znak, c.znak);
    }
}

TEST(IrrigationDrawing, PipeDrawnToItsNodesWithItsLabel) {
    tKresleniZavlah d;
    d.projekt.OznaceniZavlah.PotrubiSekce = true;
    tSeznam s;
    auto *a = Uzel<tZavlahaSpojka>(s, 0, 2.5);
    tZavlahaPotrubi *t = Trubka(s, {{0, -1.5}, {0, 1.5}});
    t->Sekce = QStringLiteral("B");
    t->PrumerPotrubi = 0.5;
    t->Changed(chPresunBodu, 0, 0);
    ASSERT_EQ(t->Propojeni[1], a->IdPrvku());
    d.k.canvas->Vymaz();
    t->Zobraz(&d.k.kde, t->X, t->Y, 0);
    const auto l = d.k.canvas->Druhu(QStringLiteral("PolyLine"));
    ASSERT_FALSE(l.empty());
    EXPECT_NEAR(l.front().Body.front().y(), 15, 1e-6);
    EXPECT_NEAR(l.front().Body.back().y(), -25, 1e-6);
    const QString ocekavany = QStringLiteral("B: 0") + QLocale::system().decimalPoint() + QStringLiteral("5\", 4") +
                              QLocale::system().decimalPoint() + QStringLiteral("0 m");
    EXPECT_EQ(d.Texty(), std::vector<QString>{ocekavany});
}

TEST(IrrigationDrawing, SprinklerPixelsThroughThePainterCanvas) {
    // 1 m = 20 px, the sprinkler at the picture's centre, a quarter sector from +x to +y.
    QImage obraz(200, 200, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    kde.PripravProPainter(&obraz, QRect(0, 0, 200, 200), true, false);
    kde.fKX = 20;
    kde.fKY = -20;
    kde.PlusX = 100;
    kde.PlusY = 100;
    kde.LimX1 = kde.LimY1 = -5;
    kde.LimX2 = kde.LimY2 = 5;
    kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
    obraz.fill(Qt::white);
    tZavlahaPostrikovac p(nullptr);
    p.UhelPostrikovace = 90;
    p.Polomer = 4;
    p.PotlacitKotu = true;
    kde.UniCanvas->BeginDraw();
    p.Zobraz(&kde, 0, 0, 0);
    kde.UniCanvas->EndDraw();
    // Something drawn within a pixel of the point (lines are smoothed over two pixel rows).
    const auto tmavy = [&](double x, double y) {
        const int px = int(std::lround(100 + x * 20)), py = int(std::lround(100 - y * 20));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (qGray(obraz.pixel(px + dx, py + dy)) < 200) return true;
        return false;
    };
    EXPECT_TRUE(tmavy(0, 0));                                          // the disc
    EXPECT_TRUE(tmavy(4 * std::cos(M_PI / 4), 4 * std::sin(M_PI / 4)));  // the arc
    EXPECT_TRUE(tmavy(2, 0));                                          // the first radius
    EXPECT_TRUE(tmavy(0, 2));                                          // the second radius
    EXPECT_FALSE(tmavy(-4 * std::cos(M_PI / 4), -4 * std::sin(M_PI / 4)));  // no arc outside the sector
    EXPECT_FALSE(tmavy(2, 2));                                         // inside, not hatched
}

TEST(IrrigationPipe, PlanBoxHoldsThePipeAndItsLabel) {
    // Pipes with curves, their labels plain or on a leader at every alignment, turned, far
    // from the origin, with a long section name; 20 px per metre about the pipe.
    struct tPripad {
        const char *nazev;
        std::vector<tVrchol> cara;
        double uhel, x, y;
        bool vynesena, potlacit;
        tKota kota;
        QString sekce;
        double pismo;
    };
    const std::vector<tVrchol> rovna{{-3, 0, 0}, {3, 1, 0}};
    const std::vector<tVrchol> oblouk{{-4, -2, 0}, {-1, 3, 1}, {2, 3, 1}, {4, -2, 0}};
    const QString dlouha = QStringLiteral("Okruh trávníku za domem u plotu");
    const tPripad pripady[] = {
        {"plain label", rovna, 0, 0, 0, false, false, {}, QStringLiteral("A"), 0.7},
        {"label hidden", oblouk, 0.3, 0, 0, false, true, {}, dlouha, 0.7},
        {"leader to the right", rovna, 0.5, 0, 0, true, false, {0.5, 0.5, 3, 4, 0, 0}, dlouha, 0.6},
        {"leader to the left, right aligned", oblouk, -0.7, 0, 0, true, false, {-0.5, 0.5, -2, 5, 0, 3}, dlouha, 0.6},
        {"leader down, centred, large letters", rovna, 2, 0, 0, true, false, {0, -0.5, 1, -4, 0, 2}, QStringLiteral("B"), 1.5},
        {"far from the origin", oblouk, 1.1, -4.2e5, 3.3e5, true, false, {0.5, 0.5, 2, 2, 0, 1}, dlouha, 0.6},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tProjekt projekt;
        auto &o = projekt.OznaceniZavlah;
        o.PotrubiSekce = o.PotrubiPrumer = o.PotrubiDelka = true;
        o.VelikostPisma = p.pismo;
        o.Pismo = QStringLiteral("DejaVu Sans");
        auto *t = new tZavlahaPotrubi(&projekt);
        t->SetIdPrvku(1);
        projekt.VsechnyPrvky.Add(t);
        t->OdstranCary();
        t->VytvorCaru(int32_t(p.cara.size()), p.cara.data(), 0xF003);
        t->Uhel = p.uhel;
        t->VynesenaKota = p.vynesena;
        t->PotlacitKotu = p.potlacit;
        t->Kota = p.kota;
        t->Sekce = p.sekce;
        t->PrumerPotrubi = 0.75;
        t->Move(p.x, p.y);
        const tKresbaNaObraz k = NakresliNaObraz(*t, 20, 800, p.x, p.y);
        ASSERT_FALSE(k.Nakresleno.isEmpty());
        ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
        EXPECT_TRUE(BoxDrziKresbu(k, 2)) << k.Nakresleno.x() << " " << k.Nakresleno.y() << " "
                                         << k.Nakresleno.width() << " " << k.Nakresleno.height();
        EXPECT_LT(std::max(k.Box.width(), k.Box.height()), 20 * 250.0);
    }
}

TEST(IrrigationPipe, PlanBoxOnlyWhileItsEndsAreFree) {
    tProjekt projekt;
    projekt.OznaceniZavlah.PotrubiPrumer = true;
    auto *t = new tZavlahaPotrubi(&projekt);
    t->SetIdPrvku(1);
    projekt.VsechnyPrvky.Add(t);
    t->OdstranCary();
    const auto v = Vrcholy({{0, 0}, {4, 0}});
    t->VytvorCaru(2, v.data(), 0xF003);
    t->PripravBBox2D();
    ASSERT_EQ(t->BBox2DState, bbsReady);
    // An end on a node is drawn where the node stands, which moves on its own: no box.
    auto *u = new tZavlahaSpojka(&projekt);
    u->SetIdPrvku(2);
    u->X = 4;
    projekt.VsechnyPrvky.Add(u);
    u->PripravBBox2D();
    u->PripojPotrubi(1, 1, false, t);
    EXPECT_EQ(t->BBox2DState, bbsNull);
    t->PripravBBox2D();
    EXPECT_EQ(t->BBox2DState, bbsUnableToCompute);
    u->OdpojPotrubi(1, 1, false, t);
    EXPECT_EQ(t->BBox2DState, bbsNull);
    t->PripravBBox2D();
    EXPECT_EQ(t->BBox2DState, bbsReady);
    // The label's leader moved by its handle.
    t->ZmenBodCary(t->CaraKoty(), 1, 0, {0, 30, 0});
    EXPECT_EQ(t->BBox2DState, bbsNull);
    t->PripravBBox2D();
    EXPECT_GE(t->BBox2D.y2, 30);
    // Larger labels by the project's settings: the settings drop the boxes of every part.
    projekt.OznaceniZavlah.VelikostPisma = 5;
    Zavlahy::ZrusBoxyPopisku(projekt);
    EXPECT_EQ(t->BBox2DState, bbsNull);
    EXPECT_EQ(u->BBox2DState, bbsNull);  // it had been found to have none
    // Without its project the label's size is unknown.
    tZavlahaPotrubi sama(nullptr);
    sama.PripravBBox2D();
    EXPECT_EQ(sama.BBox2DState, bbsUnableToCompute);
    // A vertex that is no number.
    const tVrchol vadny[2] = {{0, 0, 0}, {std::nan(""), 1, 0}};
    t->OdstranCary();
    t->VytvorCaru(2, vadny, 0xF003);
    t->PripravBBox2D();
    EXPECT_EQ(t->BBox2DState, bbsUnableToCompute);
}

TEST(IrrigationSprinkler, PlanBoxHoldsTheSprayAndTheLabel) {
    // Circles, sectors and rectangles, turned, far out, hatched, with plain and leader labels;
    // 20 px per metre about the sprinkler.
    struct tPripad {
        const char *nazev;
        uint8_t typ;
        double polomer, uhelPostriku, sirka, delka, symbol, uhel, x, y;
        bool vynesena, srafovat;
        tKota kota;
        QString model;
    };
    const QString dlouhy = QStringLiteral("Rotační výsuvný postřikovač řady 5000");
    const tPripad pripady[] = {
        {"full circle, plain label", tpPostrikovacKruh, 4, 360, 0, 0, 0.6, 0, 0, 0, false, false, {}, QStringLiteral("R")},
        {"sector turned, hatched, leader", tpPostrikovacKruh, 6, 120, 0, 0, 0.6, 2.5, 0, 0, true, true, {0.5, 0.5, -4, 6, 0, 3}, dlouhy},
        {"rectangle turned, long model", tpPostrikovacObdelnik, 0, 360, 12, 3, 0.6, 0.7, 0, 0, false, true, {}, dlouhy},
        {"large symbol, small spray", tpPostrikovacKruh, 0.2, 90, 0, 0, 3, -1, 0, 0, true, false, {0, -0.5, 2, -3, 0, 1}, {}},
        {"far from the origin", tpPostrikovacObdelnik, 0, 360, 5, 8, 0.6, -0.4, 5.5e5, -2.5e5, true, false, {1, 1, 3, 3, 0, 2}, dlouhy},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tProjekt projekt;
        auto &o = projekt.OznaceniZavlah;
        o.PostrikovacSekce = o.PostrikovacModel = o.PostrikovacUhel = o.PostrikovacPrutok = true;
        o.PostrikovacDosah = true;
        o.PostrikovacVysrafovat = p.srafovat;
        o.Pismo = QStringLiteral("DejaVu Sans");
        auto *s = new tZavlahaPostrikovac(&projekt);
        s->SetIdPrvku(1);
        projekt.VsechnyPrvky.Add(s);
        s->Typ = p.typ;
        s->Polomer = p.polomer;
        s->UhelPostrikovace = p.uhelPostriku;
        s->Sirka = p.sirka;
        s->Delka = p.delka;
        s->VelikostVPudoryse = p.symbol;
        s->Uhel = p.uhel;
        s->VynesenaKota = p.vynesena;
        s->Kota = p.kota;
        s->Model = p.model;
        s->Sekce = QStringLiteral("Trávník");
        s->Prutok = 1.25;
        s->Move(p.x, p.y);
        const tKresbaNaObraz k = NakresliNaObraz(*s, 20, 800, p.x, p.y);
        ASSERT_FALSE(k.Nakresleno.isEmpty());
        ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
        EXPECT_TRUE(BoxDrziKresbu(k, 2)) << k.Nakresleno.x() << " " << k.Nakresleno.y() << " "
                                         << k.Nakresleno.width() << " " << k.Nakresleno.height();
        EXPECT_LT(std::max(k.Box.width(), k.Box.height()), 20 * 250.0);
    }
    // Handles and the limits check drop the box; without a project or with a size that is no
    // number there is none.
    tProjekt projekt;
    auto *s = new tZavlahaPostrikovac(&projekt);
    s->SetIdPrvku(1);
    projekt.VsechnyPrvky.Add(s);
    s->PripravBBox2D();
    ASSERT_EQ(s->BBox2DState, bbsReady);
    s->ZmenBodCary(0, 0, 0, {20, 0, 0});
    EXPECT_EQ(s->BBox2DState, bbsNull);
    s->PripravBBox2D();
    EXPECT_GE(s->BBox2D.x2, s->X + s->Polomer);
    s->Polomer = std::numeric_limits<double>::quiet_NaN();
    s->PripravBBox2D();
    EXPECT_EQ(s->BBox2DState, bbsUnableToCompute);
    s->ZkontrolujDataPodleLimitu();
    EXPECT_EQ(s->BBox2DState, bbsNull);
    tZavlahaPostrikovac sam(nullptr);
    sam.PripravBBox2D();
    EXPECT_EQ(sam.BBox2DState, bbsUnableToCompute);
}

// What the status line says of a pointed-at pipe: the diameter with two decimals and the
// length with the user's decimal separator, in every locale.
TEST(IrrigationConnecting, PipeInfoInTheUsersNumbers) {
    const struct {
        QLocale l;
        double prumer;
        QString info1, info2;
    } pripady[] = {
        {tLokalizace::Cesky(), 1, QStringLiteral("Průměr potrubí: 1,00\""), QStringLiteral("délka 1234,50 m")},
        {tLokalizace::Cesky(), 0.75, QStringLiteral("Průměr potrubí: 0,75\""), QStringLiteral("délka 1234,50 m")},
        {tLokalizace::Anglicky(), 1.5, QStringLiteral("Průměr potrubí: 1.50\""), QStringLiteral("délka 1234.50 m")},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.info1.toStdString());
        tLokalizace lokalizace(c.l);
        tSeznam s;
        tZavlahaPotrubi *t = Trubka(s, {{0, 0}, {1234.5, 0}});
        t->PrumerPotrubi = c.prumer;
        tWhoAmi w;
        t->WhoAmI(&w, nullptr);
        EXPECT_EQ(w.Info1, c.info1);
        EXPECT_EQ(w.Info2, c.info2);
    }
}
