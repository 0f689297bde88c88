// Placement, 2D drawing, the 3D picture, picking and the envelope of a shapefile.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

#include "ShpBajty.h"
#include "canvas/Grafika.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Stream.h"
#include "exchange/shapefile/EsriShp.h"

using namespace ShpBajty;

namespace {

void Nacti(tEsriShp &shp, const QByteArray &data) {
    TMemoryStream s(data);
    shp.Get(s);
}

struct Kresba {
    tPlatno platno;
    tZaznamovyCanvas *canvas = NastavZaznamovePlatno(platno);
};

}  // namespace

TEST(EsriKresleni, Umisteni) {
    // Shift (10, 20), rotation 90 (clockwise): the file point (10, 21) lands at (1, 0).
    const tEsriMatrix m = tEsriShp::VytvorMatici(10, 20, 0, 90);
    const tBod b = m.Bod(10, 21);
    EXPECT_NEAR(b.xx, 1, 1e-12);
    EXPECT_NEAR(b.yy, 0, 1e-12);
    const tBod c = tEsriShp::VytvorMatici(10, 20, 0, 0).Bod(12, 25);
    EXPECT_EQ(c.xx, 2);
    EXPECT_EQ(c.yy, 5);

    tEsriShp shp;
    Nacti(shp, Hlavicka(1) + Zaznam(1, Bod(10, 21)));
    const tBodCary v = shp.DejBodCary(10, 20, 0, 90, 0, 0);
    EXPECT_NEAR(v.v.xx, 1, 1e-12);
    EXPECT_NEAR(v.v.yy, 0, 1e-12);
    EXPECT_EQ(v.v.zp, 0);
    EXPECT_EQ(v.kat, 0);
}

TEST(EsriKresleni, MaticeJenPriZmene) {
    tEsriShp shp;
    Nacti(shp, Hlavicka(1) + Zaznam(1, Bod(0, 0)));
    EXPECT_EQ(shp.GetPreparedMatrix(), tEsriMatrix::Jednotkova());
    shp.PrepareMatrix(0, 0, 0, 0);
    EXPECT_EQ(shp.PocetSestaveniMatice(), 0);  // a new file has zero shift and rotation
    for (int i = 0; i < 5; ++i) {
        shp.HowFar(1, 2, 0, 30, 0, 0);
        shp.DejBodCary(1, 2, 0, 30, 0, 0);
    }
    EXPECT_EQ(shp.PocetSestaveniMatice(), 1);
    shp.HowFar(1, 2, 0, 31, 0, 0);
    EXPECT_EQ(shp.PocetSestaveniMatice(), 2);
}

TEST(EsriKresleni, SymbolyBodu) {
    // A point at the plan origin is device (200, 150); a symbol of 10 px has half size 5.
    struct Pripad {
        uint8_t symbol;
        int velikost;
        QStringList radky;
    };
    const std::vector<Pripad> pripady = {
        {0, 10, {"Point (200,150)"}},
        {1, 10, {"Ellipse (195,155) (205,145)"}},
        {2, 10, {"Line (195,150) (205,150)", "Line (200,155) (200,145)"}},
        {3, 10, {"Line (195,155) (205,145)", "Line (195,145) (205,155)"}},
        {4, 10, {"Line (200,145) (204.33,152.5)", "Line (204.33,152.5) (195.67,152.5)", "Line (195.67,152.5) (200,145)"}},
        {5, 10,
         {"Line (195,145) (205,145)", "Line (205,145) (205,155)", "Line (205,155) (195,155)", "Line (195,155) (195,145)"}},
        {2, 1, {"Point (200,150)"}},
        {2, 0, {"Point (200,150)"}},
        {9, 10, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.symbol) << " " << p.velikost);
        tEsriShp shp;
        Nacti(shp, Hlavicka(1) + Zaznam(1, Bod(0, 0)));
        Kresba k;
        tEsriZobrazeni par;
        par.SymbolBodu = p.symbol;
        par.SymbolBodu2DVelikostPx = p.velikost;
        bool prerusil = true;
        shp.Zobraz(&k.platno, &par, 0, 0, 0, nullptr, prerusil);
        EXPECT_FALSE(prerusil);
        QStringList radky;
        for (const auto &z : k.canvas->Zaznamy()) {
            QString r = z.Druh;
            for (const QPointF &b : z.Body)
                r += QStringLiteral(" (%1,%2)").arg(std::round(b.x() * 100) / 100).arg(std::round(b.y() * 100) / 100);
            radky << r;
            if (z.Druh != "Point") EXPECT_EQ(z.StylStetce, bsClear);
        }
        EXPECT_EQ(radky, p.radky);
    }
}

TEST(EsriKresleni, CastiOtevrene) {
    // A triangle ring and an open polyline: each part is an open run of its points, the ring
    // closes only because its last point repeats the first; nothing is filled.
    tEsriShp shp;
    Nacti(shp, Hlavicka(5) + Zaznam(1, Casti(5, {0, 4}, {{0, 0}, {10, 0}, {0, 10}, {0, 0}, {20, 20}, {30, 20}})) +
                   Zaznam(2, Casti(13, {0}, {{-5, -5}, {-6, -5}}) + ZBloky({1, 2}, true)));
    Kresba k;
    tEsriZobrazeni par;
    bool prerusil;
    shp.Zobraz(&k.platno, &par, 0, 0, 0, nullptr, prerusil);
    EXPECT_EQ(k.canvas->Druhu("Line").size(), 3u + 1u + 1u);
    EXPECT_TRUE(k.canvas->Druhu("Polygon").empty());
    // The Z shape draws in the plan but not in 3D; the polygon's parts are line strips.
    tEsriScena3D scena;
    shp.Zobraz_GL(&par, scena, nullptr, prerusil);
    ASSERT_EQ(scena.size(), 2u);
    EXPECT_FALSE(scena[0].Usecky);
    EXPECT_EQ(scena[0].Vrcholy.size(), 4u * 3);
    // A plan point (x, y) at height 0 is the vertex (x, 0, -y).
    EXPECT_EQ(scena[0].Vrcholy[3], 10);
    EXPECT_EQ(scena[0].Vrcholy[4], 0);
    EXPECT_EQ(scena[0].Vrcholy[7], 0);
    EXPECT_EQ(scena[0].Vrcholy[8], -10);
}

TEST(EsriKresleni, Symboly3D) {
    struct Pripad {
        uint8_t symbol;
        double velikost;
        size_t vrcholu;  // 0: nothing drawn
        bool usecky;
    };
    const Pripad pripady[] = {{0, 1, 2, false}, {1, 1, 17, false}, {2, 1, 4, true}, {3, 1, 4, true},
                              {4, 1, 4, false}, {5, 1, 5, false},  {2, 0, 0, false}, {2, -1, 0, false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.symbol) << " " << p.velikost);
        tEsriShp shp;
        Nacti(shp, Hlavicka(1) + Zaznam(1, Bod(3, 4)));
        tEsriZobrazeni par;
        par.SymbolBodu = p.symbol;
        par.SymbolBodu3DVelikostM = p.velikost;
        tEsriScena3D scena;
        bool prerusil;
        shp.Zobraz_GL(&par, scena, nullptr, prerusil);
        if (p.vrcholu == 0) {
            EXPECT_TRUE(scena.empty());
            continue;
        }
        ASSERT_EQ(scena.size(), 1u);
        EXPECT_EQ(scena[0].Vrcholy.size(), p.vrcholu * 3);
        EXPECT_EQ(scena[0].Usecky, p.usecky);
    }
    // The dot is a vertical stroke 0.1 m high; the circle starts north of the point.
    tEsriShp shp;
    Nacti(shp, Hlavicka(1) + Zaznam(1, Bod(3, 4)));
    tEsriZobrazeni par;
    par.SymbolBodu = 1;
    par.SymbolBodu3DVelikostM = 2;
    tEsriScena3D scena;
    bool prerusil;
    shp.Zobraz_GL(&par, scena, nullptr, prerusil);
    EXPECT_EQ(scena[0].Vrcholy[0], 3);
    EXPECT_EQ(scena[0].Vrcholy[2], -5);
}

TEST(EsriKresleni, VzdalenostAObalka) {
    tEsriShp prazdny;
    Nacti(prazdny, Hlavicka(1));
    EXPECT_EQ(prazdny.HowFar(0, 0, 0, 0, 5, 5), 1e20);
    tEsriZobrazeni nula;
    const tObalka o0 = prazdny.DejObalku(&nula);
    EXPECT_EQ(o0.x1, 0);
    EXPECT_EQ(o0.y2, 0);
    EXPECT_EQ(prazdny.DejObalku(nullptr).x2, 0);

    tEsriShp shp;
    Nacti(shp, Hlavicka(3, {100, 200, 110, 204}) + Zaznam(1, Casti(3, {0}, {{100, 200}, {110, 200}})) +
                   Zaznam(2, Bod(100, 204)));
    // 2 m above the segment, shift (100, 200): a squared distance of 4.
    EXPECT_DOUBLE_EQ(shp.HowFar(100, 200, 0, 0, 5, 2), 4);
    // Beyond the segment's end the distance to the end counts.
    EXPECT_DOUBLE_EQ(shp.HowFar(100, 200, 0, 0, 13, 0), 9);
    // The point is nearer.
    EXPECT_DOUBLE_EQ(shp.HowFar(100, 200, 0, 0, 0, 5), 1);
    // A single-point part has no segment.
    tEsriShp jedna;
    Nacti(jedna, Hlavicka(3) + Zaznam(1, Casti(3, {0}, {{1, 1}})));
    EXPECT_EQ(jedna.HowFar(0, 0, 0, 0, 1, 1), 1e20);

    tEsriZobrazeni par;
    par.PosunX = 100;
    par.PosunY = 200;
    par.Rotace = 90;
    const tObalka o = shp.DejObalku(&par);
    EXPECT_NEAR(o.x1, 0, 1e-9);
    EXPECT_NEAR(o.x2, 4, 1e-9);
    EXPECT_NEAR(o.y1, -10, 1e-9);
    EXPECT_NEAR(o.y2, 0, 1e-9);
}

TEST(EsriKresleni, DalsiOtoceniAPosun) {
    // The extra angle turns counter-clockwise after the placement, then the extra shift moves.
    tEsriShp shp;
    Nacti(shp, Hlavicka(1) + Zaznam(1, Bod(1, 0)));
    Kresba k;
    tEsriZobrazeni par;
    par.SymbolBodu = 0;
    bool prerusil;
    shp.Zobraz(&k.platno, &par, 10, 0, M_PI / 2, nullptr, prerusil);
    ASSERT_EQ(k.canvas->Zaznamy().size(), 1u);
    EXPECT_NEAR(k.canvas->Zaznamy()[0].Body[0].x(), 210, 1e-9);
    EXPECT_NEAR(k.canvas->Zaznamy()[0].Body[0].y(), 149, 1e-9);
}

namespace {
// A window whose key press arrives while a drawing runs.
class tOkno : public QObject {};
}  // namespace

TEST(EsriKresleni, PreruseniVstupem) {
    QByteArray d = Hlavicka(1);
    for (int i = 0; i < 5000; ++i) d += Zaznam(i + 1, Bod(i % 100, i / 100));
    tEsriShp shp;
    Nacti(shp, d);
    Kresba k;
    tEsriZobrazeni par;
    par.SymbolBodu = 0;
    tOkno okno;
    {
        // A key pressed while the picture is drawn: the drawing gives way at its first check,
        // after the first shape (mask 63 for 5000 shapes).
        Grafika::tProbihaKresleni kresleni;
        QCoreApplication::postEvent(&okno, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        bool prerusil = false;
        shp.Zobraz(&k.platno, &par, 0, 0, 0, &okno, prerusil);
        EXPECT_TRUE(prerusil);
        EXPECT_EQ(k.canvas->Zaznamy().size(), 1u);
    }
    QCoreApplication::sendPostedEvents();
    // Without a window nothing interrupts it.
    Kresba k2;
    bool p2 = true;
    shp.Zobraz(&k2.platno, &par, 0, 0, 0, nullptr, p2);
    EXPECT_FALSE(p2);
    EXPECT_EQ(k2.canvas->Zaznamy().size(), 5000u);
}
