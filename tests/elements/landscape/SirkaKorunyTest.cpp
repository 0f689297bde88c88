// How wide the plan draws a plant: a tree, a shrub, the plants of an avenue and a hedge, and a
// group planting, measured on the primitives they draw against the width the user entered,
// the record's width and the clipped hedge's width. A planting drawn at another width than its
// plants (a hedge of 0.84 m as crowns of several metres) misleads every sheet made from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PomocneKrajiny.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "plantdb/DrevinyDat.h"

namespace {

struct tRozsahKresby {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    double Sirka() const { return x2 - x1; }
    double Vyska() const { return y2 - y1; }
};

// The plan box of everything drawn but texts.
tRozsahKresby NakreslenoVPlanu(tObjektHT &e, double naMetr) {
    tKontext k(naMetr);
    e.Zobraz(&k.kde, e.GetX(), e.GetY(), 0);
    tRozsahKresby r;
    for (const auto &z : k.canvas->Zaznamy()) {
        if (z.Druh == QStringLiteral("Text")) continue;
        for (const QPointF &b : z.Body) {
            const tBod p = k.Plan(b);
            r.x1 = std::min(r.x1, p.xx), r.x2 = std::max(r.x2, p.xx);
            r.y1 = std::min(r.y1, p.yy), r.y2 = std::max(r.y2, p.yy);
        }
    }
    return r;
}

// A plant of 30 years as the dialog leaves it: with an entered width (cm) and the height that
// goes with it, or (sirkaCm 0) with the width and height of the record's growth curve at that
// age, which the dialog fills in when only the age is given.
void ZadejRostlinu(tRostlinaObj &r, int16_t rost, int16_t sirkaCm) {
    r.Rost = rost;
    r.Vek = 30;
    if (sirkaCm > 0) {
        r.Sirka = sirkaCm;
        r.Vyska = int16_t(sirkaCm * 1500 / 800);
        return;
    }
    const tDrevina *d = RostlinyVProjektu::Vychozi().Databanka->RStrom_P(rost);
    float sirka = 0, vyska = 0;
    DrevinyDat::SpocitejVyskuASirku(*d, r.Vek, 0, 0, nullptr, 100, 0, sirka, vyska);
    r.Sirka = int16_t(std::lround(sirka * 100));
    r.Vyska = int16_t(std::lround(vyska * 100));
}

std::unique_ptr<tRadovaVysadba> RadaPodelX(uint8_t typ, int16_t omezSirka) {
    auto r = std::make_unique<tRadovaVysadba>(nullptr);
    r->OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {10, 0, 0}};
    r->VytvorCaru(2, v, 0xF003);
    r->Spon = 30;
    r->Typ = typ;
    r->OmezSirka = omezSirka;
    r->JednoduchyObrys = 1;  // straight band edges: the width itself, without the edge shapes
    r->Changed(chVlastnosti, 0, 0);
    return r;
}

} // namespace

// The records are 8 m wide at full size (ZkusebniRostliny): the tree 0, the shrub 2. The
// drawing shows realistic sizes (the plant as entered, grown by the drawing's age offset) or
// relative ones (trees at the drawing's share of their full size, shrubs at full size).
TEST(SirkaKoruny, PlantsAndPlantingsAtTheWidthOfTheirRecordAndTheDialog) {
    tProstredi prostredi;
    struct tPripad {
        const char *nazev;
        std::function<std::unique_ptr<tObjektHT>()> prvek;
        bool realna;
        double sirka;       // expected width across (m)
        bool napric = false;  // measured across a row along x (its height) instead of its width
    };
    const auto strom = [](int16_t rost, int16_t sirka) {
        return [=] {
            auto s = std::make_unique<tRostlina>(nullptr);
            s->X = 3, s->Y = -2;
            ZadejRostlinu(s->r, rost, sirka);
            return std::unique_ptr<tObjektHT>(std::move(s));
        };
    };
    const auto rada = [](uint8_t typ, int16_t omez, int16_t sirka) {
        return [=] {
            auto r = RadaPodelX(typ, omez);
            ZadejRostlinu(r->r, 0, sirka);
            return std::unique_ptr<tObjektHT>(std::move(r));
        };
    };
    const tPripad pripady[] = {
        // A measured plant (an entered width off the growth curve) keeps its width.
        {"tree, realistic: as entered", strom(0, 350), true, 3.5},
        {"shrub, realistic: as entered", strom(2, 300), true, 3.0},
        // Relative sizes: the plant of the curve at the drawing's share of its record.
        {"tree, relative: 67 % of its record", strom(0, 0), false, 8 * 0.67},
        {"shrub, relative: its record", strom(2, 0), false, 8},
        // An avenue's crowns stand across the row at the plant's width; the clipped hedge's
        // width is no limit for them.
        {"avenue, realistic", rada(1, 84, 350), true, 3.5, true},
        {"avenue, relative", rada(1, 84, 0), false, 8 * 0.67, true},
        // A clipped hedge at its own width, whatever its plants would grow to.
        {"clipped hedge of 0.84 m, relative", rada(3, 84, 0), false, 0.84, true},
        {"clipped hedge of 0.84 m, realistic", rada(3, 84, 350), true, 0.84, true},
        {"clipped hedge wider than its plants", rada(3, 500, 350), true, 3.5, true},
        {"free hedge: its plants' width", rada(2, 84, 300), true, 3.0, true},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        prostredi.P().Realna = c.realna;
        prostredi.P().Stari = 0;
        prostredi.P().PomVelikost = 67;
        auto e = c.prvek();
        // 20 pixels a metre: every crown is drawn in its detailed outline.
        const tRozsahKresby r = NakreslenoVPlanu(*e, 20);
        const double w = c.napric ? r.Vyska() : r.Sirka();
        EXPECT_NEAR(w, c.sirka, c.sirka * 0.03);
        // Centred on the plant, or across the row on its line.
        if (c.napric) EXPECT_NEAR((r.y1 + r.y2) / 2, 0, c.sirka * 0.02);
        if (!c.napric) {
            EXPECT_NEAR(r.Vyska(), c.sirka, c.sirka * 0.03);
            EXPECT_NEAR((r.x1 + r.x2) / 2, 3, c.sirka * 0.02);
            EXPECT_NEAR((r.y1 + r.y2) / 2, -2, c.sirka * 0.02);
        }
    }
}

// A group planting draws its outline, its arcs bulging at most 0.3 m past it: never crowns of
// its plants' width, though the plants here would be 8 m wide.
TEST(SirkaKoruny, GroupPlantingKeepsToItsOutline) {
    tProstredi prostredi;
    prostredi.P().Realna = false;
    for (const int16_t rost : {0, 1}) {
        SCOPED_TRACE(rost);
        tSkupina s(nullptr);
        s.OdstranCary();
        const tVrchol v[4] = {{0, 0, 0}, {0, 2, 0}, {5, 2, 0}, {5, 0, 0}};
        s.VytvorCaru(4, v, 0xF00B);
        s.Spon = 50;
        ZadejRostlinu(s.r, rost, 350);
        s.Changed(chVlastnosti, 0, 0);
        const tRozsahKresby r = NakreslenoVPlanu(s, 20);
        EXPECT_GT(r.Sirka(), 5 - 0.31);
        EXPECT_LT(r.Sirka(), 5 + 0.61);
        EXPECT_GT(r.Vyska(), 2 - 0.31);
        EXPECT_LT(r.Vyska(), 2 + 0.61);
    }
}

// A hedge along a bent line keeps its band centred on the line, with straight edges and with
// the broadleaved edge shapes (which reach 1/16 of their 0.5 m pieces out and 1/8 in): along
// each leg, away from its corners, the band's outline lies within half the width of the line,
// and both sides reach it.
TEST(SirkaKoruny, HedgeOnABentLineIsCentredOnIt) {
    tProstredi prostredi;
    prostredi.P().Realna = true;
    for (const uint8_t rovne : {1, 0})
    for (const double naMetr : {40.0, 236.0}) {
        SCOPED_TRACE(rovne ? "straight edges" : "edge shapes");
        SCOPED_TRACE(naMetr);
        auto r = std::make_unique<tRadovaVysadba>(nullptr);
        r->OdstranCary();
        const tVrchol v[4] = {{3.25, -2.38, 0}, {0.24, -1.87, 0}, {-1.75, 0.13, 0}, {-1.75, 4.13, 0}};
        r->VytvorCaru(4, v, 0xF003);
        r->X = 1.75, r->Y = -2.13;
        r->Spon = 30;
        r->Typ = 3;
        r->OmezSirka = 84;
        r->JednoduchyObrys = rovne;
        ZadejRostlinu(r->r, 0, 350);
        r->Changed(chVlastnosti, 0, 0);
        const std::vector<tBod> cara = r->DejCestu(r->X, r->Y, r->Uhel);
        ASSERT_EQ(cara.size(), 4u);
        tKontext k(naMetr);
        r->Zobraz(&k.kde, r->X, r->Y, 0);
        const auto poly = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_FALSE(poly.empty());
        const double ven = rovne ? 1e-6 : 0.0625 + 1e-3, dovnitr = rovne ? 1e-6 : 0.125 + 1e-3;
        std::vector<tBod> obrys;
        for (const QPointF &q : poly[0].Body) obrys.push_back(k.Plan(q));
        for (size_t i = 0; i + 1 < cara.size(); ++i) {
            SCOPED_TRACE(i);
            // Where the outline crosses the perpendicular through the leg's middle (left positive).
            const tBod a = cara[i], b = cara[i + 1];
            const double l = std::hypot(b.xx - a.xx, b.yy - a.yy);
            const double ux = (b.xx - a.xx) / l, uy = (b.yy - a.yy) / l;
            const tBod m{(a.xx + b.xx) / 2, (a.yy + b.yy) / 2};
            double vlevo = -1e300, vpravo = 1e300;
            for (size_t j = 0; j + 1 < obrys.size(); ++j) {
                // Each end's distance along the leg and across it, from the middle.
                const auto podel = [&](const tBod &p) { return (p.xx - m.xx) * ux + (p.yy - m.yy) * uy; };
                const auto napric = [&](const tBod &p) { return -(p.xx - m.xx) * uy + (p.yy - m.yy) * ux; };
                const double p1 = podel(obrys[j]), p2 = podel(obrys[j + 1]);
                if ((p1 > 0) == (p2 > 0) || p1 == p2) continue;
                const double t = napric(obrys[j]) + (napric(obrys[j + 1]) - napric(obrys[j])) * p1 / (p1 - p2);
                if (std::abs(t) > 1) continue;
                vlevo = std::max(vlevo, t), vpravo = std::min(vpravo, t);
            }
            EXPECT_GE(vlevo, 0.42 - dovnitr);
            EXPECT_LE(vlevo, 0.42 + ven);
            EXPECT_LE(vpravo, -0.42 + dovnitr);
            EXPECT_GE(vpravo, -0.42 - ven);
        }
    }
}
