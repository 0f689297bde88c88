// Common entity rules (colour, visibility, object coordinate system, opacity) and the
// simple entities' data and extents, on drawings written by hand.
#include "exchange/dxf/DxfEntity.h"

#include <gtest/gtest.h>

#include <cmath>

#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfTables.h"

namespace {

// Group-code text goes through tDxf::LoadFromData and the resulting entities are asked for their
// fields, colour, visibility and extents; where no drawing is needed, an entity is built directly
// with a null list and a null drawing. Entity() supplies the section frame around the pairs and
// Limity() collects the extents of a single entity. Tests share no state, since each one builds
// its own drawing. Entities are found by their index in Entities, so the order of the records in
// the text decides what each check looks at.
constexpr double kPi = 3.14159265358979323846;

// A drawing whose ENTITIES section holds the given pairs (one pair per two lines).
QByteArray Entity(const QByteArray &pary) {
    // The pairs must end with a newline, because ENDSEC is glued on directly; without it the last
    // value and the next group code would run together.
    return QByteArray("  0\nSECTION\n  2\nENTITIES\n") + pary + "  0\nENDSEC\n  0\nEOF\n";
}

// Starts from fresh limits on each call, so Pocet() counts the points of this entity alone. A null
// matrix means the entity is measured untransformed.
tDxfLimits Limity(const tDxfEntity &e, tDxfMatrixp m = nullptr) {
    tDxfLimits l;
    e.GetLimits(&l, m);
    return l;
}

} // namespace

TEST(DxfEntity, CommonGroupCodes) {
    tDxf d;
    // There is no TABLES section here, so layer "A" comes into being because an entity names it.
    // The later "a" must find that same layer, which keeps the layer count at 1.
    d.LoadFromData(Entity("  0\nLINE\n  8\nA\n 62\n-3\n 67\n2\n 38\n1.5\n210\n0\n220\n0\n230\n-1\n420\n1122867\n"
                          "  0\nLINE\n 67\n1\n  0\nLINE\n  8\na\n"));
    ASSERT_EQ(d.Entities->Count(), 2) << "the paper-space line is dropped";
    const tDxfEntity *e = d.Entities->GetItem(0);
    EXPECT_EQ(e->Color, -3);
    EXPECT_FALSE(e->PaperSpace) << "only the value 1 means paper space";
    EXPECT_EQ(e->Elevation, 1.5);
    EXPECT_EQ(e->Extrusion.z, -1.0);
    // 1122867 is 0x112233: red sits in the highest of the three bytes and blue in the lowest.
    EXPECT_EQ(e->ColorRgb, Barva::RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(e->Layer, d.Entities->GetItem(1)->Layer) << "layer names ignore letter case";
    EXPECT_EQ(d.Layers->Count(), 1);
}

TEST(DxfEntity, Colours) {
    tDxf d;
    // Layer 0 gets colour 7, Z gets 5 and B gets 1. The tables end without EOF because Entity()
    // appends its own section and the EOF.
    d.LoadFromData(QByteArray("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n"
                              "  0\nLAYER\n  2\n0\n 62\n7\n  0\nLAYER\n  2\nZ\n 62\n5\n  0\nLAYER\n  2\nB\n 62\n1\n"
                              "  0\nENDTAB\n  0\nENDSEC\n") +
                   Entity("  0\nLINE\n 62\n-3\n  0\nLINE\n 62\n300\n  0\nLINE\n  8\nZ\n  0\nLINE\n  8\n0\n"
                          "  0\nLINE\n 62\n0\n  0\nLINE\n 62\n4\n420\n16711680\n"));
    ASSERT_EQ(d.Entities->Count(), 6);
    auto barva = [&](int i, const tDxfDisplayInfo *info) { return d.Entities->GetItem(i)->DejSkutecnouBarvu(info); };
    EXPECT_EQ(barva(0, nullptr), DxfAciBarvy[3]) << "a negative number is used by its absolute value";
    // 300 is beyond the palette, and the line gets the same yellow as the line without a layer at
    // the end of this test.
    EXPECT_EQ(barva(1, nullptr), Barva::RGB(255, 255, 0));
    // This line has no colour code, so it takes colour 5, blue, from its layer Z.
    EXPECT_EQ(barva(2, nullptr), Barva::RGB(0, 0, 255));
    EXPECT_EQ(barva(4, nullptr), Barva::RGB(255, 255, 0)) << "by block without display info";
    EXPECT_EQ(barva(5, nullptr), Barva::RGB(255, 0, 0)) << "the true colour wins";

    // Inside a block reference: layer "0" takes the reference's layer, by-block its colour.
    tDxfDisplayInfo info;
    info.Init();
    info.CurrentDxfInsert = reinterpret_cast<tDxfInsert *>(&info); // any insert
    // Layer B is red and info.Color is neither red nor blue, so each of the three results below
    // shows which source was used: the reference's layer, the entity's own layer or the
    // reference's colour.
    info.Layer = d.Layers->GetItem(d.Layers->GetLayerNr("B"));
    info.Color = Barva::RGB(9, 8, 7);
    EXPECT_EQ(barva(3, &info), Barva::RGB(255, 0, 0));
    EXPECT_EQ(barva(2, &info), Barva::RGB(0, 0, 255));
    EXPECT_EQ(barva(4, &info), Barva::RGB(9, 8, 7));
    // Layer and Color stay filled in; clearing CurrentDxfInsert alone must be enough to stop the
    // substitution. Layer 0 has colour 7, for which 0 is expected.
    info.CurrentDxfInsert = nullptr;
    EXPECT_EQ(barva(3, &info), 0) << "outside a block reference layer 0 keeps its own colour";

    tDxfLine bezVrstvy(nullptr, nullptr);
    EXPECT_EQ(bezVrstvy.DejSkutecnouBarvu(nullptr), Barva::RGB(255, 255, 0));
}

TEST(DxfEntity, VisibilityFollowsTheLayerAndTheBlockReferenceLayer) {
    tDxf d;
    d.LoadFromData(Entity("  0\nLINE\n  8\n0\n  0\nLINE\n  8\nH\n  0\nLINE\n"));
    auto *nula = d.Layers->GetItem(d.Layers->GetLayerNr("0"));
    auto *h = d.Layers->GetItem(d.Layers->GetLayerNr("H"));
    // H is hidden through its 2D flag alone, and the 3D check below is still expected to answer
    // no.
    h->Visible2D = false;
    const tDxfEntity *naNule = d.Entities->GetItem(0);
    tDxfDisplayInfo info;
    info.Init();
    EXPECT_TRUE(naNule->IsVisible2D(&info));
    info.Layer = h;
    EXPECT_FALSE(naNule->IsVisible2D(&info)) << "layer 0 inside a reference on a hidden layer";
    EXPECT_FALSE(naNule->IsVisible3D(&info));
    EXPECT_FALSE(d.Entities->GetItem(1)->IsVisible2D(nullptr));
    EXPECT_TRUE(d.Entities->GetItem(2)->IsVisible2D(nullptr)) << "no layer: visible";
    nula->Visible2D = false;
    // Without a reference layer the decision falls back to the entity's own layer, which has just
    // been hidden.
    info.Layer = nullptr;
    EXPECT_FALSE(naNule->IsVisible2D(&info));

    // Layers 0 and H are both hidden by now, so their two lines go and the line without a layer is
    // the one that stays.
    d.Entities->RemoveHiddenEntities_2D();
    EXPECT_EQ(d.Entities->Count(), 1);
}

TEST(DxfEntity, ExtrusionAndElevationMatrices) {
    tDxfCircle c(nullptr, nullptr);
    tDxfMatrix m;
    c.GetExtrudedMatrix(nullptr, m);
    EXPECT_EQ(DxfTransformujBod({1, 2, 3}, m).x, 1.0);
    // With the normal pointing down, the DXF arbitrary axis rule gives X = (-1,0,0) and Y =
    // (0,1,0), so x changes sign and y does not.
    c.Extrusion = {0, 0, -1};
    c.GetExtrudedMatrix(nullptr, m);
    const tDxfVector p = DxfTransformujBod({1, 2, 0}, m);
    EXPECT_NEAR(p.x, -1, 1e-12) << "mirrored in x";
    EXPECT_NEAR(p.y, 2, 1e-12);
    // The elevation is applied before the object coordinate system and the caller's matrix.
    const tDxfMatrix posun = DxfMaticePosunu(10, 0, 0);
    // Traced for (1,0,0): elevation gives (1,0,2), the downward normal turns it into (-1,0,-2),
    // and the shift by 10 ends at (9,0,-2). Lifting after the mirroring would leave z at +2, and
    // shifting before it would give x = -11.
    c.GetExtrudedMatrix(&posun, m, 2);
    const tDxfVector q = DxfTransformujBod({1, 0, 0}, m);
    EXPECT_NEAR(q.x, 9, 1e-12);
    EXPECT_NEAR(q.z, -2, 1e-12);
}

TEST(DxfEntity, OpacitySingle) {
    tDxfLine l(nullptr, nullptr);
    EXPECT_FLOAT_EQ(l.OpacitySingle(), 1.0f);
    // Input is limited to 0.1..1 and then scaled by 255 with the fraction cut off: 0.5 gives 127.5
    // and is stored as 127, while 0.05 is raised to 0.1 and gives 25.
    const std::pair<float, int> pripady[] = {{0.05f, 25}, {0.1f, 25}, {0.5f, 127}, {1.0f, 255}, {3.0f, 255}};
    for (auto [v, ocekavano] : pripady) {
        l.SetOpacitySingle(v);
        EXPECT_EQ(l.Opacity, ocekavano) << v;
    }
}

TEST(DxfSimpleEntities, ExtentsOfCurvesAreTheirRealSize) {
    struct tPripad {
        const char *nazev;
        QByteArray pary;
        double x1, y1, x2, y2;
    };
    // An arc from 350 to 10 degrees ends twice at x = c10, about 4.92, but bulges to x = 5 between
    // the ends; measuring the end points alone would miss that.
    const double s10 = 5 * std::sin(10 * kPi / 180), c10 = 5 * std::cos(10 * kPi / 180);
    // Arc angles are in degrees and run counterclockwise, ellipse parameters are in radians. Equal
    // arc angles give a single point, not a full circle. The mirrored circle has its centre at x =
    // 2 in its own system, so it lands at -2 and spans -3 to -1.
    const tPripad pripady[] = {
        {"circle", " 10\n2\n 20\n3\n 40\n4\n", -2, -1, 6, 7},
        {"arc across 0 degrees", " 10\n0\n 20\n0\n 40\n5\n 50\n350\n 51\n10\n", c10, -s10, 5, s10},
        {"arc 0 to 90", " 10\n0\n 20\n0\n 40\n5\n 50\n0\n 51\n90\n", 0, 0, 5, 5},
        {"arc 90 to 0 (the long way)", " 10\n0\n 20\n0\n 40\n5\n 50\n90\n 51\n0\n", -5, -5, 5, 5},
        {"arc with equal angles", " 10\n0\n 20\n0\n 40\n5\n 50\n30\n 51\n30\n", 5 * std::cos(kPi / 6),
         5 * std::sin(kPi / 6), 5 * std::cos(kPi / 6), 5 * std::sin(kPi / 6)},
        {"mirrored circle", " 10\n2\n 20\n0\n 40\n1\n230\n-1\n", -3, -1, -1, 1},
        {"half ellipse", " 10\n50\n 20\n0\n 11\n10\n 21\n0\n 40\n0.5\n 41\n0\n 42\n3.141592653589793\n", 40, 0, 60, 5},
        {"turned ellipse", " 10\n0\n 20\n0\n 11\n0\n 21\n4\n 40\n0.5\n 41\n0\n 42\n6.283185307179586\n", -2, -4, 2, 4},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The entity type is taken from the case name, so a new case must carry "ellipse" or "arc"
        // in lower case; any other name is loaded as a circle.
        const char *druh = QByteArray(p.nazev).contains("ellipse") ? "ELLIPSE"
                           : QByteArray(p.nazev).contains("arc")   ? "ARC"
                                                                   : "CIRCLE";
        tDxf d;
        d.LoadFromData(Entity(QByteArray("  0\n") + druh + "\n" + p.pary));
        ASSERT_EQ(d.Entities->Count(), 1);
        tDxfLimitsWithSum l;
        d.GetLimits(l);
        EXPECT_NEAR(l.x1, p.x1, 1e-9);
        EXPECT_NEAR(l.y1, p.y1, 1e-9);
        EXPECT_NEAR(l.x2, p.x2, 1e-9);
        EXPECT_NEAR(l.y2, p.y2, 1e-9);
    }
}

TEST(DxfSimpleEntities, ExtentsThroughAMatrixAndElevation) {
    tDxf d;
    d.LoadFromData(Entity("  0\nCIRCLE\n 10\n0\n 20\n0\n 40\n1\n"
                          "  0\nLINE\n 38\n2\n 10\n100\n 11\n200\n"
                          "  0\nSOLID\n 38\n3\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n 12\n0\n 22\n1\n 13\n1\n 23\n1\n"
                          "  0\n3DFACE\n 10\n0\n 11\n1\n 12\n1\n 13\n0\n 22\n1\n 23\n1\n 33\n7\n 70\n15\n"
                          "  0\nPOINT\n 10\n4\n 20\n-6\n"));
    ASSERT_EQ(d.Entities->Count(), 5);
    // Scaled by 2 in x and turned a quarter: the circle's extent stays exact.
    const tDxfMatrix m = DxfNasobMatice(DxfMaticeMeritka(2, 1, 1), DxfMaticeRotaceZ(kPi / 2));
    // Scaling comes first: the unit circle becomes 2 wide in x, then the turn moves that stretch
    // to y. The opposite order would give x = ±2 and y = ±1.
    const tDxfLimits kruh = Limity(*d.Entities->GetItem(0), &m);
    EXPECT_NEAR(kruh.x1(), -1, 1e-9);
    EXPECT_NEAR(kruh.x2(), 1, 1e-9);
    EXPECT_NEAR(kruh.y1(), -2, 1e-9);
    EXPECT_NEAR(kruh.y2(), 2, 1e-9);

    // A line with an elevation is drawn on the plan like any other: it widens the extents.
    const tDxfLimits cara = Limity(*d.Entities->GetItem(1));
    EXPECT_EQ(cara.Pocet(), 2);
    EXPECT_EQ(cara.x1(), 100.0);
    EXPECT_EQ(cara.x2(), 200.0);
    const tDxfLimits solid = Limity(*d.Entities->GetItem(2));
    EXPECT_EQ(solid.Pocet(), 4);
    EXPECT_EQ(solid.z1(), 3.0) << "the solid's elevation lifts it";
    auto *face = dynamic_cast<tDxf3DFace *>(d.Entities->GetItem(3));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Flags, 15);
    // Among the corners only the fourth has a height (group 33), so 7 proves that it takes part in
    // the extents.
    EXPECT_EQ(Limity(*face).z2(), 7.0);
    const tDxfLimits bod = Limity(*d.Entities->GetItem(4));
    EXPECT_EQ(bod.x1(), 4.0);
    // A maximum of -6 shows that the extents start empty; had they started at the origin, y2 would
    // be 0.
    EXPECT_EQ(bod.y2(), -6.0);

    // No limits object: nothing happens.
    for (auto *e : d.Entities->Items()) e->GetLimits(nullptr, nullptr);
}

TEST(DxfSimpleEntities, GroupCodesOfEveryKind) {
    tDxf d;
    d.LoadFromData(Entity("  0\nLINE\n 10\n1\n 20\n2\n 30\n3\n 11\n4\n 21\n5\n 31\n6\n"
                          "  0\nARC\n 10\n1\n 20\n2\n 30\n3\n 40\n4\n 50\n5\n 51\n6\n"
                          "  0\nELLIPSE\n 10\n1\n 20\n2\n 30\n3\n 11\n4\n 21\n5\n 31\n6\n 40\n0.25\n 41\n1\n 42\n2\n"
                          "  0\nSOLID\n 10\n1\n 20\n2\n 30\n3\n 11\n4\n 21\n5\n 31\n6\n 12\n7\n 22\n8\n 32\n9\n"
                          " 13\n10\n 23\n11\n 33\n12\n"));
    ASSERT_EQ(d.Entities->Count(), 4);
    auto *l = dynamic_cast<tDxfLine *>(d.Entities->GetItem(0));
    ASSERT_NE(l, nullptr);
    // Running numbers are used as values so that swapped or skipped group codes show up as a wrong
    // sequence.
    EXPECT_EQ((std::vector<double>{l->St.x, l->St.y, l->St.z, l->En.x, l->En.y, l->En.z}),
              (std::vector<double>{1, 2, 3, 4, 5, 6}));
    auto *a = dynamic_cast<tDxfArc *>(d.Entities->GetItem(1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ((std::vector<double>{a->Center.x, a->Center.y, a->Center.z, a->Radius, a->StartAngle, a->EndAngle}),
              (std::vector<double>{1, 2, 3, 4, 5, 6}));
    auto *e = dynamic_cast<tDxfEllipse *>(d.Entities->GetItem(2));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ((std::vector<double>{e->Center.z, e->MajorAxis.x, e->MajorAxis.y, e->MajorAxis.z, e->Ratio, e->StartAngle,
                                   e->EndAngle}),
              (std::vector<double>{3, 4, 5, 6, 0.25, 1, 2}));
    auto *s = dynamic_cast<tDxfSolid *>(d.Entities->GetItem(3));
    ASSERT_NE(s, nullptr);
    std::vector<double> body;
    for (const auto &p : s->Points) body.insert(body.end(), {p.x, p.y, p.z});
    EXPECT_EQ(body, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // These numbers are also the type bytes at the head of the records in the compact format, so
    // changing one would make stored drawings read back as another kind.
    const int kody[] = {1, 15, 3, 4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.Entities->GetItem(i)->GetInternalEntityType(), kody[i]);
}
