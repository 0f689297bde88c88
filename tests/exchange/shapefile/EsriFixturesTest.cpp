// Shapefiles written by GDAL's ogr2ogr and shapelib's tools (tests/fixtures/shapefile/
// make_fixtures.sh): the reader gives the shapes and attribute lines the script wrote.
#include <gtest/gtest.h>

#include "common/Fixtures.h"
#include "exchange/shapefile/EsriShp.h"

namespace {

// Loads shapefiles from the fixture folder and compares geometry, bounds, types and attribute
// lines with fixed values. Nacti reads a file and then sets the table's encoding, so that value
// replaces whatever the load left; it has to be in place before Atributy asks for text. Geometry
// is checked through the shape objects of the loaded file and also through a running line index
// that DejPocetBodu, DejBodCary and Atributy share.
std::unique_ptr<tEsriShp> Nacti(const char *nazev, int kodovani = kDbfKodovaniUtf8) {
    auto shp = std::make_unique<tEsriShp>();
    shp->NactiZeSouboru(FixturePath(QStringLiteral("shapefile/") + QString::fromLatin1(nazev)));
    shp->fDbfKodovani = kodovani;
    return shp;
}

// cara counts the parts of all shapes in sequence, not the shapes. For point files the two agree,
// but both rings of a polygon with a hole lead to the same attribute row.
QStringList Atributy(tEsriShp &shp, int cara) {
    QStringList l;
    shp.DejDoplnujiciInformace(cara, 0, l);
    return l;
}

}  // namespace

TEST(EsriFixtures, BodyACeskeAtributy) {
    for (const auto &[soubor, kodovani] : {std::pair{"body_utf8.shp", kDbfKodovaniUtf8}, std::pair{"body_1250.shp", kDbfKodovani1250}}) {
        SCOPED_TRACE(soubor);
        auto shp = Nacti(soubor, kodovani);
        EXPECT_EQ(shp->ShapeType, kEsriPoint);
        // The feature without geometry is a null record: two shapes, the second from record 3.
        ASSERT_EQ(shp->Count(), 2);
        auto *b = dynamic_cast<tEsriPoint *>(shp->GetShapes(0));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->CoordX, -742100.25);
        EXPECT_EQ(b->CoordY, -1043200.5);
        // The position counts from 0 and includes the skipped null record, so record 3 gives 2.
        // The attribute row has to follow this number; the shape index 1 would pick the row of the
        // feature without geometry.
        EXPECT_EQ(shp->GetShapes(1)->fPoradiVSouboru, 2);
        EXPECT_EQ(shp->XMin, -742110.0);
        EXPECT_EQ(shp->YMax, -1043190.0);
        EXPECT_EQ(Atributy(*shp, 0),
                  (QStringList{"Nazev\tLípa srdčitá", "Vyska\t12.500000000000000", "Kusu\t3"}));
        EXPECT_EQ(Atributy(*shp, 1), (QStringList{"Nazev\tŽlutá růže", "Vyska\t0.750000000000000", "Kusu\t12"}));
    }
}

TEST(EsriFixtures, PolygonySDirou) {
    auto shp = Nacti("plochy.shp");
    EXPECT_EQ(EsriTypTvaruText(shp->ShapeType), QStringLiteral("polygon - Polygon (5)"));
    ASSERT_EQ(shp->Count(), 2);
    EXPECT_EQ(shp->DejPocetCar(), 3);  // the outer ring and the hole, then the triangle
    // A ring repeats its first point at the end: four corners give 5 points and the triangle gives
    // 4.
    EXPECT_EQ(shp->DejPocetBodu(0), 5);
    EXPECT_EQ(shp->DejPocetBodu(1), 5);
    EXPECT_EQ(shp->DejPocetBodu(2), 4);
    // The hole's corners and the triangle's last point.
    QList<QPointF> dira;
    for (int i = 0; i < 5; ++i) {
        // With zero shift and rotation the points come back in file coordinates.
        const tBodCary b = shp->DejBodCary(0, 0, 0, 0, 1, i);
        dira << QPointF(b.v.xx, b.v.yy);
    }
    // Membership is tested instead of position, so the corner at which the writer starts the ring
    // does not matter.
    EXPECT_TRUE(dira.contains(QPointF(2, 2)));
    EXPECT_TRUE(dira.contains(QPointF(4, 4)));
    EXPECT_EQ(shp->DejBodCary(0, 0, 0, 0, 2, 3).v.xx, 20);
    EXPECT_EQ(Atributy(*shp, 1), QStringList{"Druh\ttrávník"});
    EXPECT_EQ(Atributy(*shp, 2), QStringList{"Druh\tzáhon"});
}

TEST(EsriFixtures, CaryABody3D) {
    auto cary = Nacti("cary3d.shp");
    EXPECT_EQ(cary->ShapeType, kEsriPolyLineZ);
    ASSERT_EQ(cary->Count(), 1);
    auto *z = dynamic_cast<tEsriPolylineZ *>(cary->GetShapes(0));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->NumParts, 2);
    // Heights of all parts lie in one run: three for the first part, then two for the second.
    EXPECT_EQ(z->Zs, (std::vector<double>{100, 101, 102, 200, 201}));
    EXPECT_EQ(cary->ZMin, 100);
    EXPECT_EQ(cary->ZMax, 201);
    EXPECT_EQ(cary->DejPocetBodu(1), 2);
    EXPECT_EQ(Atributy(*cary, 1), QStringList{"Id\t1"});

    auto body = Nacti("body3d.shp");
    EXPECT_EQ(body->ShapeType, kEsriMultiPointZ);
    ASSERT_EQ(body->Count(), 1);
    auto *m = dynamic_cast<tEsriMultiPointZ *>(body->GetShapes(0));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->NumPoints, 2);
    EXPECT_EQ(m->Points[1].X, 4);
    EXPECT_EQ(m->Points[1].Y, 5);
    // The format stores heights in a block apart from the X, Y pairs; the second point shows that
    // they are joined by index.
    EXPECT_EQ(m->Points[1].Z, 6);
    EXPECT_EQ(Atributy(*body, 0), QStringList{"Id\t7"});
}

TEST(EsriFixtures, ShapelibUtf8UriznutyUprostredZnaku) {
    auto shp = Nacti("shapelib.shp");
    ASSERT_EQ(shp->Count(), 2);
    auto *b = dynamic_cast<tEsriPoint *>(shp->GetShapes(1));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->CoordX, -3);
    EXPECT_EQ(b->CoordY, 4);
    // "Růže" in a field of 4 bytes: the cut "ž" is left out.
    EXPECT_EQ(Atributy(*shp, 0), (QStringList{"Nazev\tRů", "Cislo\t7"}));
    // The second record has no value for Nazev, and no line appears for it.
    EXPECT_EQ(Atributy(*shp, 1), QStringList{"Cislo\t8"});
}
