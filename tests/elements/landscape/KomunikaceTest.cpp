// Paths and streams: records at every gate, the band's outline, area and length, the switch
// between centre line and edges, stepping stones, degenerate lines.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "PomocneKomunikaci.h"
#include "common/Lokalizace.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "canvas/Grafika.h"
#include "core/Chyby.h"

namespace {

// Distance of a point from the line through a and b, positive on the left.
double Vlevo(const tBod &p, const tBod &a, const tBod &b) {
    const double dx = b.xx - a.xx, dy = b.yy - a.yy;
    return (dx * (p.yy - a.yy) - dy * (p.xx - a.xx)) / std::hypot(dx, dy);
}

} // namespace

TEST(Band, NewBandsAndTheirDefaults) {
    tCesta c(nullptr);
    ASSERT_EQ(c.DejPocetCar(), 1);
    ASSERT_EQ(c.DejPocetBodu(0), 2);
    EXPECT_EQ(c.DejBodCary(0, 0).v, (tVrchol{0, -1.5, 1}));
    EXPECT_EQ(c.DejBodCary(0, 1).v, (tVrchol{0, 1.5, 1}));
    EXPECT_EQ(c.DejTypCary(0), 0xF003);
    EXPECT_EQ(c.Sirka, 1.0);
    EXPECT_EQ(c.kr[0], 0);
    EXPECT_EQ(c.kr[1], 0);
    EXPECT_EQ(c.Typ, 0);
    EXPECT_EQ(c.SlapSirka, 0.5);
    EXPECT_EQ(c.SlapRoztec, 0.65);
    EXPECT_EQ(c.SlapPocetRad, 1);
    EXPECT_EQ(c.Material->Typ, tmBarva);  // palette colour 6 without a project
    EXPECT_EQ(c.Material->Barva1Bgra, Barva::PaletaBgra[6]);
    tPotok p(nullptr);
    EXPECT_EQ(p.Material->Typ, tmTextInt);
    EXPECT_EQ(p.Material->TextInt, 2);
    // The default band is 3 m long and 1 m wide.
    EXPECT_NEAR(c.SpocitejPlochu(), 3.0, 1e-12);
    EXPECT_NEAR(c.SpocitejDelku(false), 8.0, 1e-12);
    EXPECT_NEAR(c.SpocitejDelku(true), 3.0, 1e-12);
    tWhoAmi w;
    EXPECT_EQ(c.WhoAmI(&w, nullptr), 7);
    EXPECT_EQ(w.Kat, 3);
    EXPECT_EQ(w.KKat, 18);
    EXPECT_EQ(w.Info1, QStringLiteral("plocha 3.00 m², obvod 8.00 m"));
    EXPECT_EQ(w.Info2, QStringLiteral("délka 3.00 m"));
    tWhoAmi wp;
    EXPECT_EQ(p.WhoAmI(&wp, nullptr), 18);
    EXPECT_EQ(wp.Kat, 4);
    EXPECT_EQ(wp.KKat, 32);
}

TEST(Band, AreaAndLengthMeasuredByHand) {
    struct tPripad {
        const char *nazev;
        std::vector<tVrchol> stred;
        double sirka, plocha, obvod;
    };
    const tPripad pripady[] = {
        {"straight 6 m", Vrcholy({{0, 0}, {0, 6}}), 2, 12, 16},
        // Legs of 4 m and 3 m: the mitred band keeps length x width; outer edge 5 + 4, inner 3 + 2.
        {"L turning right", Vrcholy({{0, 0}, {0, 4}, {3, 4}}), 2, 14, 18},
        {"L turning left", Vrcholy({{0, 0}, {0, 4}, {-3, 4}}), 2, 14, 18},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tCesta c(nullptr);
        Pas(&c, p.stred, p.sirka);
        EXPECT_NEAR(c.SpocitejPlochu(), p.plocha, 1e-9);  // positive: the outline runs clockwise
        EXPECT_NEAR(c.SpocitejDelku(false), p.obvod, 1e-9);
        // The same band drawn by its two edges measures the same.
        c.ZMENASTRAN(true);
        EXPECT_NEAR(c.SpocitejPlochu(), p.plocha, 1e-9);
        EXPECT_NEAR(c.SpocitejDelku(false), p.obvod, 1e-9);
    }
    // A curved centre line is measured on its parabola, not on the drawn chords: a band of a
    // single arc (0,0) (0,4) (4,4) has its centre line's length in closed form.
    tCesta c(nullptr);
    Pas(&c, {{0, 0, 0}, {0, 4, 1}, {4, 4, 0}}, 0.5);
    const double L = PresneMereni::DelkaKrivky({0, 0}, {0, 4}, {4, 4});
    // The speed of B(t) is 8 sqrt(t^2 + (1 - t)^2); its integral from 0 to 1 is
    // 4 + 2 sqrt(2) asinh(1) (hand value).
    EXPECT_NEAR(L, 4 + 2 * std::sqrt(2.0) * std::asinh(1.0), 1e-12);
    EXPECT_NEAR(c.SpocitejDelku(true), L, 1e-12);
}

TEST(Band, ModeSwitchAndBack) {
    tCesta c(nullptr);
    Pas(&c, Vrcholy({{0, 0}, {0, 6}}), 2);
    c.ZMENASTRAN(true);
    ASSERT_EQ(c.DejPocetCar(), 2);
    EXPECT_EQ(c.DejBodCary(0, 0).v.xx, 1);   // the right edge
    EXPECT_EQ(c.DejBodCary(1, 0).v.xx, -1);  // the left edge
    EXPECT_EQ(c.DejTypCary(1), 0xF003);
    c.ZMENASTRAN(true);  // no change of mode: nothing happens
    EXPECT_EQ(c.DejPocetCar(), 2);
    c.Sirka = 7;
    c.ZMENASTRAN(false);
    ASSERT_EQ(c.DejPocetCar(), 1);
    EXPECT_EQ(c.Sirka, 2.0);
    EXPECT_EQ(c.DejBodCary(0, 0).v, (tVrchol{0, 0, 0}));
    EXPECT_EQ(c.DejBodCary(0, 1).v, (tVrchol{0, 6, 0}));

    struct tPripad {
        const char *nazev;
        std::vector<tVrchol> prava, leva;
        int vrcholu;
        double sirka;
    };
    const tPripad pripady[] = {
        // The 5-vertex edge is the base; the partners on the 3-vertex edge lie at its
        // quarter indices, so every distance is 1.
        {"3 and 5", Vrcholy({{1, 0}, {1, 2}, {1, 4}}), Vrcholy({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}), 5, 1.0},
        // Distances 1, 1.5 and 2: mean 1.5.
        {"widening", Vrcholy({{1, 0}, {1.5, 2}, {2, 4}}), Vrcholy({{0, 0}, {0, 2}, {0, 4}}), 3, 1.5},
        // The mean 1/3 rounds to whole centimetres.
        {"rounded", Vrcholy({{0, 0}, {0, 1}, {0, 2}}), Vrcholy({{1, 0}, {0, 1}, {0, 2}}), 3, 0.33},
        // A longer edge of one vertex: no division by n - 1 = 0.
        {"one vertex", Vrcholy({{0, 0}}), Vrcholy({{2, 0}}), 1, 2.0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tCesta d(nullptr);
        d.OdstranCary();
        d.VytvorCaru(int32_t(p.prava.size()), p.prava.data(), 0xF003);
        d.VytvorCaru(int32_t(p.leva.size()), p.leva.data(), 0xF003);
        d.DveStrany = true;
        d.ZMENASTRAN(false);
        EXPECT_FALSE(d.DveStrany);
        ASSERT_EQ(d.DejPocetCar(), 1);
        EXPECT_EQ(d.DejPocetBodu(0), p.vrcholu);
        EXPECT_DOUBLE_EQ(d.Sirka, p.sirka);
    }
}

TEST(Band, EndsCornersResizeAndRepair) {
    tCesta c(nullptr);
    Pas(&c, Vrcholy({{0, 0}, {0, 6}}), 2);
    c.X = 10;
    c.Y = 20;
    tBod roh, vn;
    // At the end (looking along +y) the left corner is at x - 1; at the start (looking along
    // -y) the left corner is at x + 1.
    ASSERT_TRUE(c.DejKonecKomunikace(1, true, roh, vn));
    EXPECT_EQ(roh.xx, 9);
    EXPECT_EQ(roh.yy, 26);
    EXPECT_EQ(vn.yy, 20);
    ASSERT_TRUE(c.DejKonecKomunikace(0, true, roh, vn));
    EXPECT_EQ(roh.xx, 11);
    EXPECT_EQ(roh.yy, 20);
    EXPECT_NEAR(c.DEJUHEL(1, 10, 30), M_PI / 2, 1e-12);
    c.ZmenVelikost(0.5, false);
    EXPECT_EQ(c.Sirka, 1.0);
    EXPECT_EQ(c.DejBodCary(0, 1).v.yy, 3);
    // Edge mode without its second line returns to the centre line.
    c.DveStrany = true;
    bool opraveno = false, odstranit = false;
    c.Oprav(opraveno, odstranit);
    EXPECT_TRUE(opraveno);
    EXPECT_FALSE(c.DveStrany);
}

TEST(Band, RecordsAtEveryGate) {
    // The band's fields after the polyline: DveStrany, Sirka, kr[2], Neprichytavat (> 3301),
    // material, hatching (> 3352).
    struct tPripad {
        int verze;
        bool neprichytavat, srafa;
    };
    const tPripad pripady[] = {{3301, false, false}, {3302, true, false}, {3352, true, false}, {3353, true, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.verze);
        tPotok vzor(nullptr);
        Pas(&vzor, Vrcholy({{0, 0}, {0, 6}}), 2);
        tBajty b;
        b.raw(CastLomenice(vzor, p.verze)).u8(1).f64(2.5).i32(7).i32(-3);
        if (p.neprichytavat) b.u8(1).u8(0);
        b.raw(MaterialTextury(5, p.verze));
        if (p.srafa) b.raw(StaraSrafa());
        tPotok t(nullptr);
        t.Srafovani.Typ = 4;  // shows whether the hatching was read
        Precti(t, b.b, p.verze);
        EXPECT_TRUE(t.DveStrany);
        EXPECT_EQ(t.Sirka, 2.5);
        EXPECT_EQ(t.kr[0], 7);
        EXPECT_EQ(t.kr[1], -3);
        EXPECT_EQ(t.Neprichytavat[0], p.neprichytavat);
        EXPECT_FALSE(t.Neprichytavat[1]);
        EXPECT_EQ(t.Srafovani.Typ, p.srafa ? 0 : 4);
        // Water for a stream stored before 3392, the stored texture from then on.
        EXPECT_EQ(t.Material->TextInt, p.verze < 3392 ? 2 : 5);
    }
    {
        tPotok vzor(nullptr);
        tBajty b;
        b.raw(CastLomenice(vzor, 3392)).u8(0).f64(1).i32(0).i32(0).u8(0).u8(0).raw(MaterialTextury(5, 3392));
        b.raw(StaraSrafa());
        tPotok t(nullptr);
        Precti(t, b.b, 3392);
        EXPECT_EQ(t.Material->TextInt, 5);
    }
    // The path's own fields: Typ, four stone sizes, Vyska (> 4011), rows and row pitch (> 6251).
    struct tCestaPripad {
        int verze;
        double roztecUlozena, roztec;
        bool vyska, rady;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const tCestaPripad cesty[] = {{4011, 0.05, 0.1, false, false},
                                  {4012, 0.8, 0.8, true, false},
                                  {6251, nan, 0.1, true, false},
                                  {6252, 0.1, 0.1, true, true}};
    for (const auto &p : cesty) {
        SCOPED_TRACE(p.verze);
        tCesta vzor(nullptr);
        tBajty b;
        b.raw(CastLomenice(vzor, p.verze)).u8(0).f64(1).i32(0).i32(0).u8(0).u8(0).raw(MaterialTextury(3, p.verze));
        b.raw(SrafaVeVerzi(p.verze));
        b.u8(2).f64(0.4).f64(0.3).f64(0.2).f64(p.roztecUlozena);
        if (p.vyska) b.f64(0.12);
        if (p.rady) b.i32(3).f64(0.7);
        tCesta t(nullptr);
        Precti(t, b.b, p.verze);
        EXPECT_EQ(t.Typ, 2);
        EXPECT_EQ(t.SlapSirka, 0.4);
        EXPECT_EQ(t.SlapVyoseni, 0.2);
        EXPECT_EQ(t.SlapRoztec, p.roztec);
        EXPECT_EQ(t.Vyska, p.vyska ? 0.12 : 0.0);
        EXPECT_EQ(t.SlapPocetRad, p.rady ? 3 : 1);
        EXPECT_EQ(t.SlapRoztecRad, p.rady ? 0.7 : 0.6);
    }
    // Put, Get, Put gives the same bytes.
    tCesta c(nullptr);
    Pas(&c, Vrcholy({{0, 0}, {2, 3}, {5, 3}}, 1), 1.7);
    c.Typ = 3;
    c.SlapPocetRad = 2;
    c.kr[1] = 44;
    c.Neprichytavat[0] = true;
    c.Srafovani.NastavPlneSrafovani();
    const QByteArray b = Zapis(c);
    tCesta d(nullptr);
    Precti(d, b);
    EXPECT_EQ(Zapis(d), b);
    EXPECT_EQ(d.kr[1], 44);
    EXPECT_TRUE(d.Neprichytavat[0]);
    // A truncated record raises the stream error instead of reading past its end.
    tCesta e(nullptr);
    EXPECT_THROW(Precti(e, b.left(b.size() - 3)), ExHortana);
}

TEST(Band, SteppingStones) {
    tCesta c(nullptr);
    Pas(&c, Vrcholy({{0, 0}, {0, 6.5}}), 1);
    c.Typ = 1;
    const auto s = c.DejSlapaky(0, 0, 0, false);
    ASSERT_GE(s.size(), 9u);
    EXPECT_EQ(c.DejPocetSlapaku(), int(s.size()));
    for (size_t i = 0; i < s.size(); ++i) {
        // First on the right (x > 0 looking along +y), then alternately.
        EXPECT_NEAR(s[i].Stred.xx, i % 2 == 0 ? 0.075 : -0.075, 1e-12) << i;
        EXPECT_NEAR(s[i].Stred.yy, 0.325 + 0.65 * double(i), 1e-9) << i;
        ASSERT_EQ(s[i].Body.size(), 4u);
        // A 0.5 x 0.5 stone around its centre.
        EXPECT_NEAR(std::abs(s[i].Body[0].xx - s[i].Body[1].xx), 0.5, 1e-6);
        EXPECT_NEAR(std::abs(s[i].Body[0].yy - s[i].Body[3].yy), 0.5, 1e-6);
    }
    // Three rows 0.6 apart: offsets c + 0.6, c and c - 0.6 along the left normal.
    c.SlapPocetRad = 3;
    const auto r = c.DejSlapaky(0, 0, 0, false);
    ASSERT_EQ(r.size(), 3 * s.size());
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(r[size_t(k)].Stred.xx, 0.075 - (0.6 - 0.6 * k), 1e-6) << k;
    EXPECT_EQ(c.DejPocetSlapaku(), int(r.size()));
    // A row count from a damaged file is limited: no overflow and no endless drawing.
    c.SlapPocetRad = INT32_MAX;
    EXPECT_EQ(c.DejPocetSlapaku(), int(s.size()) * tCesta::kMaxPocetRad);
    c.SlapPocetRad = -5;
    EXPECT_EQ(c.DejPocetSlapaku(), 0);
    tWhoAmi w;
    c.SlapPocetRad = 1;
    c.WhoAmI(&w, nullptr);
    EXPECT_EQ(w.Info1, QStringLiteral("Počet šlapáků: %1").arg(s.size()));
    // Stones never attach.
    tKrizovatka k(nullptr);
    k.X = 0;
    k.Y = 7;
    EXPECT_FALSE(c.PripojitKeKrizovatce(1, &k));
    c.Typ = 0;
    EXPECT_TRUE(c.PripojitKeKrizovatce(1, &k));
}

TEST(Band, IrregularStonesAreReproducible) {
    tCesta c(nullptr);
    Pas(&c, Vrcholy({{0, 0}, {1, 3}, {0, 6}}), 1);
    c.Typ = 3;
    Grafika::NastavStavNahody(12345);
    const auto a = c.DejSlapaky(0, 0, 0, false);
    EXPECT_EQ(Grafika::DejStavNahody(), 12345u);  // the previous seed is back
    Grafika::NastavStavNahody(999);
    const auto b = c.DejSlapaky(0, 0, 0, false);
    tCesta d(nullptr);
    Precti(d, Zapis(c));
    const auto e = d.DejSlapaky(0, 0, 0, false);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), e.size());
    bool ruzne = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_GE(a[i].Body.size(), 5u);
        EXPECT_LE(a[i].Body.size(), 10u);
        ASSERT_EQ(a[i].Body.size(), b[i].Body.size());
        ASSERT_EQ(a[i].Body.size(), e[i].Body.size());
        for (size_t j = 0; j < a[i].Body.size(); ++j) {
            EXPECT_EQ(a[i].Body[j].xx, b[i].Body[j].xx);
            EXPECT_EQ(a[i].Body[j].yy, e[i].Body[j].yy);
            const double r = std::hypot(a[i].Body[j].xx - a[i].Stred.xx, a[i].Body[j].yy - a[i].Stred.yy);
            EXPECT_GE(r, 0.2 - 1e-12);
            EXPECT_LE(r, 0.25 + 1e-12);
        }
        ruzne |= i > 0 && a[i].Body.size() != a[0].Body.size();
    }
    EXPECT_TRUE(ruzne || a.size() < 3);  // stones differ from one another
}

TEST(Band, DegenerateLinesEndWithFiniteNumbers) {
    struct tPripad {
        const char *nazev;
        std::vector<std::vector<tVrchol>> cary;
        bool dveStrany;
        bool platna;
    };
    const tPripad pripady[] = {
        {"no vertex", {{}}, false, false},
        {"one vertex", {Vrcholy({{1, 1}})}, false, false},
        {"repeated vertices", {Vrcholy({{0, 0}, {0, 0}, {0, 3}, {0, 3}, {3, 3}})}, false, true},
        {"all vertices equal", {Vrcholy({{2, 2}, {2, 2}, {2, 2}})}, false, true},
        {"turn of nearly 180 degrees", {Vrcholy({{0, 0}, {0, 5}, {0.001, 0}})}, false, true},
        {"edges of unequal counts", {Vrcholy({{1, 0}, {1, 5}}), Vrcholy({{0, 0}, {0, 1}, {-1, 3}, {0, 5}})}, true, true},
        {"edge of one vertex", {Vrcholy({{1, 0}, {1, 5}}), Vrcholy({{0, 0}})}, true, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tSeznam s;
        tCesta vzor(nullptr);
        vzor.OdstranCary();
        for (const auto &v : p.cary) {
            if (v.empty()) {
                // A line without vertices, as a file may hold it.
                const tVrchol x{0, 0, 0};
                vzor.VytvorCaru(1, &x, 0xF003);
                vzor.OdstranCaru(int16_t(vzor.DejPocetCar() - 1), false);
            } else {
                vzor.VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
            }
        }
        vzor.DveStrany = p.dveStrany;
        vzor.Srafovani.NastavPlneSrafovani();
        tCesta *c = s.Pridej(new tCesta(nullptr));
        Precti(*c, Zapis(vzor));
        ASSERT_EQ(c->DejPocetCar(), int16_t(p.cary.size()));
        EXPECT_EQ(c->MaPlatnouCaru(), p.platna);
        EXPECT_TRUE(std::isfinite(c->SpocitejPlochu()));
        EXPECT_TRUE(std::isfinite(c->SpocitejDelku(false)));
        EXPECT_TRUE(std::isfinite(c->SpocitejDelku(true)));
        if (!p.platna) {
            EXPECT_EQ(c->SpocitejPlochu(), 0);
            EXPECT_EQ(c->SpocitejDelku(false), 0);
        }
        tKontext k(10);
        c->Zobraz(&k.kde, 0, 0, 0);
        for (const auto &z : k.canvas->Zaznamy())
            for (const QPointF &b : z.Body) EXPECT_TRUE(std::isfinite(b.x()) && std::isfinite(b.y())) << z.Radek.toStdString();
        if (!p.platna) EXPECT_TRUE(k.canvas->Zaznamy().empty());
        tKrizovatka *kri = s.Pridej(new tKrizovatka(nullptr));
        tZpevnenaPlocha *plo = s.Pridej(new tZpevnenaPlocha(nullptr));
        for (int kon = 0; kon < 2; ++kon) {
            if (!p.platna) {
                EXPECT_FALSE(c->PripojitKeKrizovatce(kon, kri));
                EXPECT_FALSE(c->PripojitKPlose(kon, plo));
            }
            c->Changed(chPresunBodu, 0, 0);
            EXPECT_TRUE(std::isfinite(c->DEJUHEL(kon, 1, 1)));
        }
        if (!p.platna) {
            EXPECT_EQ(c->kr[0], 0);
            EXPECT_EQ(c->kr[1], 0);
        }
    }
    // A repeated vertex makes no spike: the edges are those of the line without it.
    tCesta a(nullptr), b(nullptr);
    Pas(&a, Vrcholy({{0, 0}, {0, 3}, {0, 3}, {3, 3}}), 2);
    Pas(&b, Vrcholy({{0, 0}, {0, 3}, {3, 3}}), 2);
    EXPECT_NEAR(a.SpocitejPlochu(), b.SpocitejPlochu(), 1e-9);
    EXPECT_NEAR(a.SpocitejDelku(false), b.SpocitejDelku(false), 1e-9);
    const auto hrana = Komunikace::RovnobeznaCara(a.Cara(0).Vrcholy, false, 1);
    for (const tVrchol &v : hrana) {
        EXPECT_LE(v.xx, 3 + 1e-12);
        EXPECT_LE(v.yy, 4 + 1e-12);
        EXPECT_GE(v.xx, -1 - 1e-12);
    }
    // An edge vertex lies at half the width from both segments (a mitre).
    const auto e = Komunikace::RovnobeznaCara(b.Cara(0).Vrcholy, false, 1);
    EXPECT_NEAR(Vlevo({e[1].xx, e[1].yy}, {0, 0}, {0, 3}), 1, 1e-12);
    EXPECT_NEAR(Vlevo({e[1].xx, e[1].yy}, {0, 3}, {3, 3}), 1, 1e-12);
}

// The information pane's areas and lengths of the band and area kinds and their neighbours
// (rows, beds, utility lines) are written as the user's locale writes numbers, like those of
// fences and walls.
TEST(Band, InformationPaneNumbersInTheUsersLocale) {
    const std::vector<tVrchol> obdelnik = Vrcholy({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    tCesta cesta(nullptr);
    tPotok potok(nullptr);
    tZpevnenaPlocha plocha(nullptr);
    Oblast(&plocha, obdelnik);
    tJezirko jezirko(nullptr);
    Oblast(&jezirko, obdelnik);
    tRadovaVysadba rada(nullptr);
    tSkupina skupina(nullptr);
    tZahon zahon(nullptr);
    tIngSite sit(nullptr);
    const struct {
        const char *nazev;
        tObjektHT *prvek;
    } prvky[] = {{"cesta", &cesta}, {"potok", &potok},   {"zpevněná plocha", &plocha}, {"jezírko", &jezirko},
                 {"řada", &rada},   {"skupina", &skupina}, {"záhon", &zahon},          {"síť", &sit}};
    const struct {
        QLocale lokalizace;
        QChar desetinna, cizi;
    } lokalizace[] = {{tLokalizace::Cesky(), u',', u'.'}, {tLokalizace::Anglicky(), u'.', u','}};
    for (const auto &l : lokalizace) {
        tLokalizace nastavena(l.lokalizace);
        for (const auto &p : prvky) {
            SCOPED_TRACE(std::string(p.nazev) + " " + l.lokalizace.name().toStdString());
            tWhoAmi w;
            p.prvek->WhoAmI(&w, nullptr);
            const QString text = w.Info1 + u'|' + w.Info2;
            // "délka 3,00 m" or "plocha 8,00 m²": a number with two decimals after the locale's separator.
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\d\\") + l.desetinna + QStringLiteral("\\d\\d m"))))
                << qPrintable(text);
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d\\") + l.cizi + QStringLiteral("\\d")))) << qPrintable(text);
        }
    }
}
