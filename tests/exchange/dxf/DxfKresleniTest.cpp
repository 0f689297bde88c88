// Drawing of the simple entities on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/PlatnoDat.h"
#include "common/ZaznamovyCanvas.h"
#include "core/ConfigDat.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfSimpleEntities.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Device x = plan x + 200, device y = 150 - plan y.
class DxfKresleni : public ::testing::Test {
protected:
    tPlatno platno;
    tZaznamovyCanvas *canvas = nullptr;
    tDxf d;
    void SetUp() override {
        canvas = NastavZaznamovePlatno(platno);
        platno.Pozadi = Barva::RGB(255, 255, 255);
        platno.AktDxf = &d;
    }
    // Loads the entities and draws them all.
    void Kresli(const QByteArray &pary) {
        d.LoadFromData(QByteArray("  0\nSECTION\n  2\nENTITIES\n") + pary + "  0\nENDSEC\n  0\nEOF\n");
        tDxfDisplayInfo info;
        info.Init();
        canvas->Vymaz();
        for (tDxfEntity *e : d.GetEntitiesSorted()->Items()) e->Zobraz(&info, nullptr, &platno);
    }
    QPointF Zarizeni(double x, double y) const { return {x + 200, 150 - y}; }
};

void BlizkoBodu(const QPointF &a, const QPointF &b) {
    EXPECT_NEAR(a.x(), b.x(), 1e-6);
    EXPECT_NEAR(a.y(), b.y(), 1e-6);
}

} // namespace

TEST_F(DxfKresleni, ArcsAndCirclesAreChainsOfTwentyPieces) {
    Kresli("  0\nARC\n 40\n10\n 50\n350\n 51\n10\n"
           "  0\nARC\n 40\n10\n 50\n30\n 51\n30\n"
           "  0\nCIRCLE\n 40\n0.001\n"
           "  0\nCIRCLE\n 40\n10000\n");
    const auto z = canvas->Druhu("PolyLine");
    ASSERT_EQ(z.size(), 4u);
    for (const auto &r : z) {
        EXPECT_EQ(r.Body.size(), 21u);
        EXPECT_EQ(r.StylStetce, bsClear);
    }
    // The short arc through 0 degrees.
    BlizkoBodu(z[0].Body[0], Zarizeni(10 * std::cos(-10 * kPi / 180), 10 * std::sin(-10 * kPi / 180)));
    BlizkoBodu(z[0].Body[10], Zarizeni(10, 0));
    BlizkoBodu(z[0].Body[20], Zarizeni(10 * std::cos(10 * kPi / 180), 10 * std::sin(10 * kPi / 180)));
    // Equal angles: 21 coincident points, not a full circle.
    for (const QPointF &p : z[1].Body) BlizkoBodu(p, z[1].Body[0]);
    // A full circle closes.
    BlizkoBodu(z[3].Body[0], z[3].Body[20]);
    BlizkoBodu(z[3].Body[5], Zarizeni(0, 10000));
}

TEST_F(DxfKresleni, SolidCornerOrderAndFaceEdges) {
    Kresli("  0\nSOLID\n 62\n1\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n 12\n0\n 22\n1\n 13\n1\n 23\n1\n"
           "  0\n3DFACE\n 10\n0\n 20\n0\n 11\n4\n 21\n0\n 12\n4\n 22\n4\n 13\n0\n 23\n4\n 70\n5\n"
           "  0\n3DFACE\n 10\n0\n 20\n0\n 11\n4\n 21\n0\n 12\n4\n 22\n4\n 13\n0\n 23\n4\n 70\n15\n"
           "  0\n3DFACE\n 10\n0\n 20\n0\n 11\n4\n 21\n0\n 12\n4\n 22\n4\n 13\n0\n 23\n4\n");
    const auto poly = canvas->Druhu("Polygon");
    ASSERT_EQ(poly.size(), 1u);
    // The unit square, not a bow tie: corners 1, 2, 4, 3.
    const std::vector<QPointF> ctverec = {Zarizeni(0, 0), Zarizeni(1, 0), Zarizeni(1, 1), Zarizeni(0, 1)};
    EXPECT_EQ(poly[0].Body, ctverec);
    EXPECT_EQ(poly[0].StylStetce, bsSolid);
    EXPECT_EQ(poly[0].Stetec, Barva::RGB(255, 0, 0));

    // Flags 5: edges 1 and 3 are invisible, edges 2 and 4 are drawn; flags 15: nothing.
    const auto cary = canvas->Druhu("Line");
    ASSERT_EQ(cary.size(), 2u);
    EXPECT_EQ(cary[0].Body, (std::vector<QPointF>{Zarizeni(4, 0), Zarizeni(4, 4)}));
    EXPECT_EQ(cary[1].Body, (std::vector<QPointF>{Zarizeni(0, 4), Zarizeni(0, 0)}));
    // No flags: the closed outline 4, 1, 2, 3, 4.
    const auto obrys = canvas->Druhu("PolyLine");
    ASSERT_EQ(obrys.size(), 1u);
    EXPECT_EQ(obrys[0].Body, (std::vector<QPointF>{Zarizeni(0, 4), Zarizeni(0, 0), Zarizeni(4, 0), Zarizeni(4, 4),
                                                   Zarizeni(0, 4)}));
}

TEST_F(DxfKresleni, PointsBySize) {
    const int16_t puvodni = ConfigDat::Config().DXF_VelikostBodu;
    struct tPripad {
        int velikost;
        int bodu, car;
    };
    for (const tPripad &p : {tPripad{0, 0, 0}, tPripad{1, 1, 0}, tPripad{5, 0, 2}}) {
        ConfigDat::Config().DXF_VelikostBodu = static_cast<int16_t>(p.velikost);
        Kresli("  0\nPOINT\n 10\n3\n 20\n4\n");
        EXPECT_EQ(canvas->Druhu("Point").size(), static_cast<size_t>(p.bodu)) << p.velikost;
        const auto cary = canvas->Druhu("Line");
        ASSERT_EQ(cary.size(), static_cast<size_t>(p.car)) << p.velikost;
        if (p.car) {
            EXPECT_EQ(cary[0].Body, (std::vector<QPointF>{Zarizeni(-2, 4), Zarizeni(8, 4)}));
            EXPECT_EQ(cary[1].Body, (std::vector<QPointF>{Zarizeni(3, -1), Zarizeni(3, 9)}));
        }
    }
    ConfigDat::Config().DXF_VelikostBodu = puvodni;
}

TEST_F(DxfKresleni, ColoursAgainstTheBackgroundAndHiddenLayers) {
    // White on a white background is drawn black, and so the other way round on black.
    Kresli("  0\nLINE\n 62\n255\n 11\n1\n  0\nLINE\n 62\n0\n 11\n1\n  0\nLINE\n  8\nH\n 62\n3\n 11\n1\n");
    auto cary = canvas->Druhu("Line");
    ASSERT_EQ(cary.size(), 3u);
    EXPECT_EQ(Barva::BgraNaColor(cary[0].Pero), Barva::RGB(255, 255, 255)) << "white becomes the background";
    EXPECT_EQ(Barva::BgraNaColor(cary[1].Pero), Barva::RGB(0, 0, 0));
    EXPECT_EQ(Barva::BgraNaColor(cary[2].Pero), Barva::RGB(0, 255, 0));

    platno.Pozadi = Barva::RGB(0, 0, 0);
    d.Layers->SetVisibilityByName("h", false);
    canvas->Vymaz();
    tDxfDisplayInfo info;
    info.Init();
    for (tDxfEntity *e : d.Entities->Items()) e->Zobraz(&info, nullptr, &platno);
    cary = canvas->Druhu("Line");
    ASSERT_EQ(cary.size(), 2u) << "the line on the hidden layer is not drawn";
    EXPECT_EQ(Barva::BgraNaColor(cary[0].Pero), Barva::RGB(0, 0, 0));
    EXPECT_EQ(Barva::BgraNaColor(cary[1].Pero), Barva::RGB(255, 255, 255)) << "by block is black, on black white";

    // The caller that has set the pen keeps it.
    platno.DxfNemenitBarvy = true;
    canvas->XXPen.SetColor(Barva::RGB(1, 2, 3));
    canvas->Vymaz();
    d.Entities->GetItem(2)->Zobraz(&info, nullptr, &platno);
    ASSERT_EQ(canvas->Druhu("Line").size(), 0u);
    d.Entities->GetItem(0)->Zobraz(&info, nullptr, &platno);
    EXPECT_EQ(Barva::BgraNaColor(canvas->Druhu("Line")[0].Pero), Barva::RGB(1, 2, 3));
}

// An ellipse's centre and major axis are world coordinates; a mirrored ellipse (extrusion
// (0, 0, -1), as a mirrored block or a mirror command leaves it) only runs the other way round,
// so its upper half-ellipse of parameters 0 to pi lies below the major axis, and its extent is
// where it is drawn.
TEST_F(DxfKresleni, EllipseIgnoresTheObjectCoordinateSystemIn2D) {
    Kresli("  0\nELLIPSE\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 40\n0.5\n 41\n0\n 42\n3.141592653589793\n230\n-1\n"
           "  0\nCIRCLE\n 10\n2\n 20\n0\n 40\n1\n230\n-1\n"
           "  0\nELLIPSE\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 40\n0.5\n 41\n0\n 42\n3.141592653589793\n");
    const auto z = canvas->Druhu("PolyLine");
    ASSERT_EQ(z.size(), 3u);
    BlizkoBodu(z[0].Body[0], Zarizeni(10, 0));
    BlizkoBodu(z[0].Body[10], Zarizeni(0, -5));
    BlizkoBodu(z[0].Body[20], Zarizeni(-10, 0));
    // The same ellipse not mirrored runs above.
    BlizkoBodu(z[2].Body[10], Zarizeni(0, 5));
    for (const auto &[index, dolni, horni] : {std::tuple{0, -5.0, 0.0}, std::tuple{2, 0.0, 5.0}}) {
        SCOPED_TRACE(index);
        tDxfLimits l;
        d.GetEntitiesSorted()->Items()[index]->GetLimits(&l, nullptr);
        EXPECT_NEAR(l.x1(), -10, 1e-6);
        EXPECT_NEAR(l.x2(), 10, 1e-6);
        EXPECT_NEAR(l.y1(), dolni, 1e-6);
        EXPECT_NEAR(l.y2(), horni, 1e-6);
    }
    // The circle is mirrored by its extrusion.
    BlizkoBodu(z[1].Body[0], Zarizeni(-3, 0));
}
