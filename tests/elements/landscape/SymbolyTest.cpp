// Crown symbols, centre signs, signs of single plants, categories and the age for a height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PomocneKrajiny.h"
#include "elements/landscape/Prvky1.h"
#include "plantdb/Rostlina.h"

TEST(PlantOutlines, BroadleafTableAndIrregularConifer) {
    const int tab[37][2] = {{100, 0},  {98, 17},   {85, 31},   {78, 45},   {76, 64},   {64, 76},  {45, 78},
                            {31, 85},  {17, 98},   {0, 100},   {-15, 89},  {-31, 85},  {-50, 86}, {-64, 76},
                            {-69, 58}, {-78, 45},  {-93, 34},  {-98, 17},  {-91, 0},   {-89, -15}, {-93, -34},
                            {-86, -50}, {-69, -58}, {-58, -69}, {-50, -86}, {-34, -93}, {-15, -89}, {0, -91},
                            {17, -98}, {34, -93},  {45, -78},  {58, -69},  {76, -64},  {86, -50}, {85, -31},
                            {89, -15}, {100, 0}};
    const auto &o = Prvky1::ObrysListnace();
    for (int j = 0; j <= 36; ++j) {
        EXPECT_EQ(o[size_t(j)].x, tab[j][0]) << j;
        EXPECT_EQ(o[size_t(j)].y, tab[j][1]) << j;
    }
    const auto &k = Prvky1::ObrysJehlicnanu();
    EXPECT_EQ(k[0].x, k[36].x);
    for (int j = 1; j <= 36; ++j) {
        const double r = std::hypot(k[size_t(j)].x, k[size_t(j)].y);
        const double ocekavany = j % 2 ? 72 : (j == 2 || j % 4 == 2) ? 95 : 121;
        EXPECT_NEAR(r, ocekavany, 1.0) << j;
        // The angle strays at most 0.2 of a step from its place.
        double a = std::atan2(k[size_t(j)].y, k[size_t(j)].x);
        double c = 2 * M_PI * j / 36;
        double d = std::remainder(a - c, 2 * M_PI);
        EXPECT_LE(std::abs(d), 0.2 * 2 * M_PI / 36 + 0.02) << j;
    }
}

TEST(PlantSymbols, CrownIsACircleUpTo14DevicePixels) {
    struct tPripad {
        bool listnac;
        double D;
        bool podrobne;
        int elips, polyline, car;
    };
    const tPripad pripady[] = {
        {true, 1.4, true, 2, 0, 0},    // circle and the centre sign
        {true, 1.5, true, 1, 1, 0},    // scalloped outline and the centre sign
        {true, 3.0, false, 2, 0, 0},   // plan draft: a circle
        {false, 1.4, true, 1, 0, 4},   // circle, four lines, no triangle
        {false, 1.5, true, 0, 2, 0},   // spiky outline and the triangle
        {false, 3.0, false, 1, 0, 4},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(p.listnac).arg(p.D).arg(p.podrobne).toStdString());
        tKontext k;
        if (p.listnac) Prvky1::NakresliListnac(&k.kde, nullptr, true, nullptr, p.podrobne, p.D, 2, 3);
        else Prvky1::NakresliJehlicnan(&k.kde, nullptr, true, nullptr, p.podrobne, p.D, 2, 3);
        EXPECT_EQ(int(k.canvas->Druhu(QStringLiteral("Ellipse")).size()), p.elips);
        const auto poly = k.canvas->Druhu(QStringLiteral("PolyLine"));
        EXPECT_EQ(int(poly.size()), p.polyline);
        EXPECT_EQ(int(k.canvas->Druhu(QStringLiteral("Line")).size()), p.car);
        if (!poly.empty()) {
            // The outline lies between the inner and the outer radius of its table.
            for (const auto &b : poly[0].Body) {
                const tBod q = k.Plan(b);
                const double r = std::hypot(q.xx - 2, q.yy - 3) / (p.D / 2);
                EXPECT_GE(r, p.listnac ? 0.85 : 0.70);
                EXPECT_LE(r, p.listnac ? 1.001 : 1.22);
            }
        }
        if (!p.listnac && p.polyline == 2) {
            // The triangle of side D/12, apex up.
            const auto &t = poly[1].Body;
            ASSERT_EQ(t.size(), 4u);
            EXPECT_NEAR(k.Plan(t[1]).xx - k.Plan(t[0]).xx, p.D / 12, 1e-9);
            EXPECT_NEAR(k.Plan(t[2]).yy - 3, 2 * 0.28867 * p.D / 12, 1e-9);
        }
    }
    // Outside the visible limits by more than the diameter: nothing.
    tKontext k;
    k.kde.LimX1 = 10;
    Prvky1::NakresliListnac(&k.kde, nullptr, true, nullptr, true, 2, 7.9, 0);
    EXPECT_TRUE(k.canvas->Zaznamy().empty());
    Prvky1::NakresliListnac(&k.kde, nullptr, true, nullptr, true, 2, 8.1, 0);
    EXPECT_FALSE(k.canvas->Zaznamy().empty());
}

// A conifer's outline gets as many points as keep it within half a device pixel of its spikes:
// few for a symbol of a few pixels (a large plan on paper holds thousands of them), the full
// fifteen a spike for a large one, and every point of the full outline lies within half a
// pixel of the one drawn.
TEST(PlantSymbols, ConiferOutlineHasThePointsItsSizeNeeds) {
    const auto obrys = [](double D, double pixel) {
        tKontext k;  // ten device pixels a metre
        k.kde.BezierNLQ1 = pixel * pixel;
        Prvky1::NakresliJehlicnan(&k.kde, nullptr, true, nullptr, true, D, 2, 3);
        const auto poly = k.canvas->Druhu(QStringLiteral("PolyLine"));
        return poly.empty() ? std::vector<QPointF>() : poly[0].Body;
    };
    const auto odUsecek = [](const QPointF &b, const std::vector<QPointF> &l) {
        double nejmene = 1e300;
        for (size_t i = 1; i < l.size(); ++i) {
            const QPointF u = l[i] - l[i - 1], v = b - l[i - 1];
            const double d = QPointF::dotProduct(u, u);
            const double t = d > 0 ? std::clamp(QPointF::dotProduct(u, v) / d, 0.0, 1.0) : 0.0;
            const QPointF r = v - t * u;
            nejmene = std::min(nejmene, std::hypot(r.x(), r.y()));
        }
        return nejmene;
    };
    struct tPripad {
        double D;  // metres: 2 m are 20 device pixels
        size_t nejmene, nejvice;
    };
    for (const tPripad p : {tPripad{2, 37, 80}, tPripad{5, 60, 120}, tPripad{2000, 271, 271}}) {
        SCOPED_TRACE(p.D);
        const std::vector<QPointF> plny = obrys(p.D, 0), kresleny = obrys(p.D, 0.1);
        ASSERT_EQ(plny.size(), 18u * 15 + 1);
        EXPECT_GE(kresleny.size(), p.nejmene);
        EXPECT_LE(kresleny.size(), p.nejvice);
        EXPECT_EQ(kresleny.front(), plny.front());
        EXPECT_EQ(kresleny.back(), plny.back());
        double nejdal = 0;
        for (const QPointF &b : plny) nejdal = std::max(nejdal, odUsecek(b, kresleny));
        EXPECT_LE(nejdal, 0.5 + 1e-9);
    }
}

TEST(PlantSymbols, SignsOfSinglePlants) {
    struct tPripad {
        int typ;
        const char *druh;
        int pocet;
        double pul;
    };
    for (const auto &p : {tPripad{1, "Line", 2, 0.025}, tPripad{2, "Line", 2, 0.05}, tPripad{3, "Line", 2, 0.025},
                          tPripad{4, "Line", 2, 0.05}, tPripad{5, "Ellipse", 1, 0.025}, tPripad{6, "Ellipse", 1, 0.05},
                          tPripad{7, "Line", 0, 0}}) {
        SCOPED_TRACE(p.typ);
        tKontext k(100);
        Prvky1::NakresliZnackuJedince(&k.kde, p.typ, 1, 1);
        const auto z = k.canvas->Druhu(QString::fromLatin1(p.druh));
        ASSERT_EQ(int(z.size()), p.pocet);
        EXPECT_EQ(k.canvas->Zaznamy().size(), size_t(p.pocet));
        if (p.pocet) {
            double maxDx = 0;
            for (const auto &b : z[0].Body) maxDx = std::max(maxDx, std::abs(k.Plan(b).xx - 1));
            EXPECT_NEAR(maxDx, p.typ == 3 || p.typ == 4 ? 0 : p.pul, 1e-9);
        }
    }
}

TEST(PlantCategories, EveryKindAndState) {
    const auto rostliny = ZkusebniRostliny();
    tRostlinyVProjektu p;
    struct tPripad {
        int rostlina;
        int32_t par;
        int16_t kacet;
        int16_t stari;
        bool odlisit;
        bool sOdlisenim;
        int kategorie;
    };
    const tPripad pripady[] = {
        {1, 2, -1, 0, false, true, 1},  {1, 3, -1, 0, false, true, 2},   {0, 2, -1, 0, false, true, 5},
        {0, 3, -1, 0, false, true, 6},  {2, 2, -1, 0, false, true, 7},   {2, 3, -1, 0, false, true, 8},
        {3, 2, -1, 0, false, true, 9},  {3, 3, -1, 0, false, true, 10},  {4, 3, -1, 0, false, true, 34},
        {4, 2, -1, 0, false, true, 81}, {1, 3 | 4, 5, 5, true, true, 11}, {0, 3 | 4, -1, 0, true, true, 12},
        {0, 3 | 4, -1, 0, false, true, 6}, {0, 3 | 4, -1, 0, true, false, 6}, {1, 3, 5, 4, false, true, 2},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kategorie);
        tRostlinaObj r;
        r.Par = c.par;
        r.Kacet = c.kacet;
        p.Stari = c.stari;
        p.OdlisitChybne = c.odlisit;
        EXPECT_EQ(Prvky1::DejKategoriiCaryRostliny(&p, rostliny[size_t(c.rostlina)], r, c.sOdlisenim), c.kategorie);
    }
    tRostlinaObj r;
    r.Par = 1;
    EXPECT_EQ(Prvky1::DejKategoriiCaryZahonu(&p, r, true), 34);
    r.Par = 0;
    EXPECT_EQ(Prvky1::DejKategoriiCaryZahonu(&p, r, true), 81);
}

TEST(PlantSymbols, AgeForHeight) {
    const tDrevina d = ZkusebniRostliny()[0];
    const auto stari = DrevinyDat::SpocitejStari(d);
    EXPECT_EQ(Prvky1::DejVekProVysku(d, 0), 0);
    EXPECT_EQ(Prvky1::DejVekProVysku(d, 100000), stari[9]);
    // Halfway along the first segment of the curve.
    const int h1 = (d.Cha.Rust[0] * d.Cha.Vyska + 50) / 100;
    EXPECT_EQ(Prvky1::DejVekProVysku(d, h1), stari[0]);
    EXPECT_EQ(Prvky1::DejVekProVysku(d, h1 / 2), (h1 / 2 * stari[0] + h1 / 2) / h1);
}
