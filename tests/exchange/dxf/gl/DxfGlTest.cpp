// DXF drawings in the 3D views: entities rendered through Mesa and their pixels checked,
// looking down at the plan (plan point (x, y) at the pixel (x + 50, y + 50)) or from the side.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "canvas/PlatnoDat.h"
#include "common/Fixtures.h"
#include "common/GlPlocha.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfList.h"
#include "exchange/dxf/DxfMesh.h"
#include "exchange/dxf/DxfTables.h"

namespace {

// DXF colour number 1 is red. The test data gives most entities the pair 62 / 1, so this is the
// colour looked for unless a test says otherwise.
const QColor kCervena(255, 0, 0);

// Wraps entity group pairs in an ENTITIES section and closes the data with EOF. A BLOCKS section
// can therefore be put in front of the result but not behind it.
QByteArray Entity(const QByteArray &pary) {
    return QByteArray("  0\nSECTION\n  2\nENTITIES\n") + pary + "  0\nENDSEC\n  0\nEOF\n";
}

// A DXF point spreads over three group codes ten apart: Bod(11, 20, -5) gives 11 / 20, 21 / -5 and
// 31 / 0. Each value follows its code on a line of its own.
QByteArray Bod(int kod, double x, double y, double z = 0) {
    auto c = [](int k, double v) { return " " + QByteArray::number(k) + "\n" + QByteArray::number(v) + "\n"; };
    return c(kod, x) + c(kod + 10, y) + c(kod + 20, z);
}

// The corners go round the rectangle in order: (x1, y1), (x2, y1), (x2, y2), (x1, y2). With x1 <
// x2 and y1 < y2 that is anticlockwise seen from above. The flags go to group 70, where each of
// the lowest four bits hides one edge, so 15 hides all four.
QByteArray Plocha(double x1, double y1, double x2, double y2, int flags = 0) {
    return "  0\n3DFACE\n 62\n1\n" + Bod(10, x1, y1) + Bod(11, x2, y1) + Bod(12, x2, y2) + Bod(13, x1, y2) + " 70\n" +
           QByteArray::number(flags) + "\n";
}

// A point of the picture that must show the entity's colour or the background.
struct tOcekavani {
    double x, y;
    // Vyplneno compares the very pixel, Cara accepts the colour close by because a thin line may
    // fall on a neighbouring pixel, and Prazdno wants no such colour even close by. A Prazdno
    // point must therefore keep its distance from the drawn edges.
    enum { Vyplneno, Cara, Prazdno } co;
};

class DxfGl : public ::testing::Test {
protected:
    // With the origin at pixel (50, 50), a picture of 100 x 100 holds plan coordinates from -50 up
    // to just under 50. Test shapes have to stay inside that range.
    tGlPlocha plocha{100, 100};
    tPlatno kde;
    // Co is a mask with one bit for each kind of pass. Tests start with the 3D bit alone, and a
    // test of another pass overwrites it.
    void SetUp() override { kde.Co = 1u << zc3D; }

    // The drawing placed as it is, shown in 3D.
    static std::unique_ptr<tDxf> Vykres(const QByteArray &pary) {
        auto d = std::make_unique<tDxf>();
        d->LoadFromData(Entity(pary));
        d->pZobrazeni->Zobrazovat3D = true;
        return d;
    }
    // The picture is cleared first, so a test may draw repeatedly and each image shows only the
    // last call. The interruption flag is required by the call but not examined here.
    QImage Kresli(tDxf &d) {
        plocha.Vymaz();
        bool prerusil = false;
        d.Zobraz_GL(&kde, nullptr, prerusil);
        return plocha.Obraz();
    }
    // Checks each point against one colour and names the point in the failure message. Prazdno
    // only rules out this colour, so another colour at that point would still pass.
    void Over(const QImage &o, const std::vector<tOcekavani> &body, const QColor &barva = kCervena) {
        for (const tOcekavani &b : body) {
            SCOPED_TRACE(testing::Message() << "(" << b.x << ", " << b.y << ")");
            switch (b.co) {
            case tOcekavani::Vyplneno: EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, b.x, b.y), barva)); break;
            case tOcekavani::Cara: EXPECT_TRUE(plocha.Blizko(o, b.x, b.y, barva)); break;
            case tOcekavani::Prazdno: EXPECT_FALSE(plocha.Blizko(o, b.x, b.y, barva)); break;
            }
        }
    }
};

} // namespace

TEST_F(DxfGl, EntitiesFillAndOutline) {
    struct tPripad {
        const char *nazev;
        QByteArray pary;
        std::vector<tOcekavani> body;
    };
    const auto V = tOcekavani::Vyplneno, C = tOcekavani::Cara, P = tOcekavani::Prazdno;
    // Some expected points come from geometry. Bulge 1 is a half circle, so the chord from (-20,
    // 0) to (20, 0) has radius 20 and its arc reaches (0, -20). The ARC from 350 to 10 degrees is
    // the short piece through 0 degrees: about centre (20, 0) it shows at (30, 0) but not at (10,
    // 0). In the polyface, the negative vertex numbers mark hidden edges, which must not stop the
    // fill.
    const tPripad pripady[] = {
        {"3DFACE with every edge hidden is still a filled face", Plocha(-20, -20, 20, 20, 15),
         {{0, 0, V}, {-19, 19, V}, {19, -19, V}, {-25, 0, P}, {0, 25, P}}},
        {"SOLID corners 1, 2, 4, 3 fill the square, not a bow tie",
         "  0\nSOLID\n 62\n1\n" + Bod(10, -20, -20) + Bod(11, 20, -20) + Bod(12, -20, 20) + Bod(13, 20, 20),
         {{-15, 0, V}, {15, 0, V}, {0, -15, V}, {0, 15, V}, {25, 25, P}}},
        {"polyface: faces filled whatever their edge flags",
         "  0\nPOLYLINE\n 62\n1\n 66\n1\n 70\n64\n 71\n4\n 72\n1\n"
         "  0\nVERTEX\n 70\n192\n" + Bod(10, -20, -20) + "  0\nVERTEX\n 70\n192\n" + Bod(10, 20, -20) +
             "  0\nVERTEX\n 70\n192\n" + Bod(10, 20, 20) + "  0\nVERTEX\n 70\n192\n" + Bod(10, -20, 20) +
             "  0\nVERTEX\n 70\n128\n 71\n1\n 72\n-2\n 73\n-3\n 74\n-4\n  0\nSEQEND\n",
         {{0, 0, V}, {-15, 15, V}, {15, -15, V}, {25, 0, P}}},
        {"polygon mesh 2 x 3: row strips over both quads",
         "  0\nPOLYLINE\n 62\n1\n 66\n1\n 70\n16\n 71\n2\n 72\n3\n"
         "  0\nVERTEX\n 70\n64\n" + Bod(10, -20, -20) + "  0\nVERTEX\n 70\n64\n" + Bod(10, 0, -20) +
             "  0\nVERTEX\n 70\n64\n" + Bod(10, 20, -20) + "  0\nVERTEX\n 70\n64\n" + Bod(10, -20, 20) +
             "  0\nVERTEX\n 70\n64\n" + Bod(10, 0, 20) + "  0\nVERTEX\n 70\n64\n" + Bod(10, 20, 20) + "  0\nSEQEND\n",
         {{-10, 0, V}, {10, 0, V}, {-19, 19, V}, {19, -19, V}, {25, 0, P}}},
        {"LWPOLYLINE bulge 1: the half circle below the chord",
         "  0\nLWPOLYLINE\n 62\n1\n 90\n2\n 10\n-20\n 20\n0\n 42\n1\n 10\n20\n 20\n0\n",
         {{0, -20, C}, {-20, 0, C}, {20, 0, C}, {0, 20, P}, {0, 0, P}}},
        {"closed POLYLINE: four straight segments, the last back to the first",
         "  0\nPOLYLINE\n 62\n1\n 66\n1\n 70\n1\n  0\nVERTEX\n" + Bod(10, -20, -20) + "  0\nVERTEX\n" +
             Bod(10, 20, -20) + "  0\nVERTEX\n" + Bod(10, 20, 20) + "  0\nVERTEX\n" + Bod(10, -20, 20) + "  0\nSEQEND\n",
         {{0, -20, C}, {20, 0, C}, {0, 20, C}, {-20, 0, C}, {0, 0, P}}},
        {"CIRCLE and ARC from 350 to 10 degrees",
         "  0\nCIRCLE\n 62\n1\n" + Bod(10, -20, 0) + " 40\n10\n  0\nARC\n 62\n1\n" + Bod(10, 20, 0) +
             " 40\n10\n 50\n350\n 51\n10\n",
         {{-30, 0, C}, {-20, 10, C}, {-10, 0, C}, {-20, 0, P}, {30, 0, C}, {10, 0, P}, {20, 10, P}}},
        {"LINE", "  0\nLINE\n 62\n1\n" + Bod(10, -20, -20) + Bod(11, 20, 20), {{0, 0, C}, {10, 10, C}, {10, -10, P}}},
        {"INSERT places the block, scaled and turned; its attribute stays out of 3D",
         "  0\nINSERT\n  2\nB\n 66\n1\n" + Bod(10, 10, 10) + " 41\n2\n 42\n2\n 50\n90\n"
         "  0\nATTRIB\n 62\n1\n  2\nT\n  1\nXXXXXXXX\n 40\n20\n" + Bod(10, -40, -40) + "  0\nSEQEND\n",
         {{5, 15, V}, {5, 29, V}, {-5, 25, P}, {20, 15, P}, {-35, -35, P}}},
        {"a block that inserts itself is drawn once and ends", "  0\nINSERT\n  2\nS\n" + Bod(10, 0, 0),
         {{0, 0, V}, {-19, -19, V}, {25, 0, P}}},
    };
    // Block B is a face 10 x 5. Scaled by 2 it is 20 x 10, turned by 90 degrees it covers x -10..0
    // and y 0..20, and moved to (10, 10) it covers x 0..10 and y 10..30. Hence (5, 29) is filled
    // and (20, 15) is empty. Block S holds a face and an INSERT of S itself at half size, so
    // drawing it has to stop the recursion.
    const QByteArray bloky = "  0\nSECTION\n  2\nBLOCKS\n"
                             "  0\nBLOCK\n  2\nB\n 70\n0\n" + Bod(10, 0, 0) + Plocha(0, 0, 10, 5) + "  0\nENDBLK\n"
                             "  0\nBLOCK\n  2\nS\n 70\n0\n" + Bod(10, 0, 0) + Plocha(-20, -20, 20, 20) +
                             "  0\nINSERT\n  2\nS\n" + Bod(10, 0, 0) + " 41\n0.5\n 42\n0.5\n" + "  0\nENDBLK\n"
                             "  0\nENDSEC\n";
    // Both blocks are loaded in front of every row, although only the two INSERT rows refer to
    // them.
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto d = std::make_unique<tDxf>();
        d->LoadFromData(bloky + Entity(p.pary));
        d->pZobrazeni->Zobrazovat3D = true;
        // Without entities the Prazdno points would pass for the wrong reason, so a row whose data
        // did not load stops here.
        ASSERT_GT(d->Entities->Count(), 0);
        Over(Kresli(*d), p.body);
    }
}

TEST_F(DxfGl, Face3DFlags15DrawsNothingInThePlanButAFaceIn3D) {
    auto d = Vykres(Plocha(-20, -20, 20, 20, 15));
    // The plan side is checked through a recording canvas, which keeps the drawing calls by kind,
    // so no pixels are needed to show that no edge was drawn.
    tPlatno plan;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(plan);
    plan.AktDxf = d.get();
    bool prerusil = false;
    d->Zobraz(&plan, 0, 0, 0, nullptr, prerusil);
    EXPECT_TRUE(c->Druhu("Line").empty());
    EXPECT_TRUE(c->Druhu("PolyLine").empty());
    const QImage o = Kresli(*d);
    int vyplnenych = 0;
    // The scan covers 50 x 50 pixels, five more than the face on every side. An exact count of
    // 1600 therefore fails on a gap in the fill as well as on an outline spilling over the edge.
    for (int y = -25; y < 25; ++y)
        for (int x = -25; x < 25; ++x) vyplnenych += tGlPlocha::Stejna(plocha.Px(o, x, y), kCervena);
    EXPECT_EQ(vyplnenych, 40 * 40);
}

// The expected points follow from the strip's new position. The shift is subtracted, so (20, 5)
// moves it to x -20..20, y -5..5. Rotation 90 takes (x, y) to (y, -x), giving x 0..10, y -40..0.
// Divisor 2 leaves x 0..20, y 0..5.
TEST_F(DxfGl, PlacementOfTheDrawing) {
    struct tPripad {
        const char *nazev;
        double delitel, posunX, posunY, rotace;
        std::vector<tOcekavani> body;
    };
    const auto V = tOcekavani::Vyplneno, P = tOcekavani::Prazdno;
    // The drawing is the strip x 0..40, y 0..10.
    const tPripad pripady[] = {
        {"as it is", 1, 0, 0, 0, {{20, 5, V}, {5, -20, P}}},
        {"shift: the given point comes to the origin", 1, 20, 5, 0, {{0, 0, V}, {-19, -4, V}, {25, 0, P}}},
        {"rotation 90 turns clockwise", 1, 0, 0, 90, {{5, -20, V}, {5, -35, V}, {20, 5, P}}},
        {"divisor 2 halves the drawing", 2, 0, 0, 0, {{10, 2, V}, {19, 4, V}, {30, 2, P}, {10, 7, P}}},
    };
    auto d = Vykres(Plocha(0, 0, 40, 10));
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // One drawing serves all rows, so all four values are set each time. A value left out
        // would carry over from the row before.
        d->pZobrazeni->Delitel = p.delitel;
        d->pZobrazeni->PosunX = p.posunX;
        d->pZobrazeni->PosunY = p.posunY;
        d->pZobrazeni->Rotace = p.rotace;
        Over(Kresli(*d), p.body);
    }
}

// The steps build on one another on the same drawing: each changes one setting that must win over
// the ones before it, so their order matters.
TEST_F(DxfGl, ColoursAndVisibility) {
    // The face has no group 62, so its colour comes from its layer.
    auto d = Vykres("  0\n3DFACE\n  8\nStromy\n" + Bod(10, -20, -20) + Bod(11, 20, -20) + Bod(12, 20, 20) +
                    Bod(13, -20, 20));
    tDxfLayer *l = d->Layers->GetItem(d->Layers->GetLayerNr(QStringLiteral("Stromy")));
    l->Color = 5;
    l->PrepareColor2();
    const QColor modra(0, 0, 255);
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(Kresli(*d), 0, 0), modra)) << "by layer: the layer's colour";
    d->Entities->GetItem(0)->Color = -3;
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(Kresli(*d), 0, 0), QColor(0, 255, 0))) << "colour -3 is colour 3";
    d->pZobrazeni->PotlacitBarvy3D = true;
    // The value reads as alpha FF, red 20, green 40, blue 60 in hexadecimal, which is the colour
    // expected below. It must win over the entity's own colour -3, which is still set.
    d->pZobrazeni->Barva3DBgra = 0xFF204060u;
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(Kresli(*d), 0, 0), QColor(0x20, 0x40, 0x60)))
        << "a drawing that suppresses colours takes its own 3D colour";
    l->Visible2D = false;
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(Kresli(*d), 0, 0), plocha.Pozadi())) << "a hidden layer is not drawn";
    // The layer is made visible again so that the empty picture in the next check can only come
    // from the drawing's own 3D switch.
    l->Visible2D = true;
    d->pZobrazeni->Zobrazovat3D = false;
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(Kresli(*d), 0, 0), plocha.Pozadi())) << "not shown in 3D";
    EXPECT_EQ(kde.AktDxf, nullptr) << "the context's drawing is given back";
}

TEST_F(DxfGl, LinesSolidsAndSplinesStayOutOfTheSurfacePass) {
    // The entities lie in separate bands so that no check can hit a neighbour: the line at y 10,
    // the solid at -5..5, the spline at -15 and the face at -25..-20. The spline has degree 1,
    // knots 0 0 1 1 and two control points, which makes it a straight line from (-20, -15) to (20,
    // -15).
    auto d = Vykres("  0\nLINE\n 62\n1\n" + Bod(10, -20, 10) + Bod(11, 20, 10) + "  0\nSOLID\n 62\n1\n" +
                    Bod(10, -20, -5) + Bod(11, 20, -5) + Bod(12, -20, 5) + Bod(13, 20, 5) +
                    "  0\nSPLINE\n 62\n1\n 71\n1\n 72\n4\n 40\n0\n 40\n0\n 40\n1\n 40\n1\n 73\n2\n" +
                    Bod(10, -20, -15) + Bod(10, 20, -15) + Plocha(-20, -25, 20, -20));
    struct tPripad {
        const char *nazev;
        tZobrazitCasti co;
        // Whether the line, the solid and the spline are expected in this pass. The 3DFACE has no
        // such field because it is expected in all three.
        bool svisle;
    };
    for (const tPripad &p : {tPripad{"3D", tZobrazitCasti(1u << zc3D), true},
                             tPripad{"shadows", tZobrazitCasti(1u << zcStin), true},
                             tPripad{"surface", tZobrazitCasti(1u << zcPovrch), false}}) {
        SCOPED_TRACE(p.nazev);
        kde.Co = p.co;
        const QImage o = Kresli(*d);
        EXPECT_EQ(plocha.Blizko(o, 0, 10, kCervena), p.svisle) << "LINE";
        EXPECT_EQ(tGlPlocha::Stejna(plocha.Px(o, 0, 0), kCervena), p.svisle) << "SOLID";
        EXPECT_EQ(plocha.Blizko(o, 0, -15, kCervena), p.svisle) << "SPLINE";
        EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 0, -22.5), kCervena)) << "a 3DFACE shows in every pass";
    }
}

TEST_F(DxfGl, CubeMeshFillsItsFacesAndDrawsItsEdges) {
    tDxf d;
    d.LoadFromData(ReadFixture(QStringLiteral("dxf/complex_r2018.dxf")));
    tDxfMesh *krychle = nullptr;
    // There is no break, so if the drawing held several meshes the last one would be taken.
    for (tDxfEntity *e : d.Entities->Items())
        if (auto *m = dynamic_cast<tDxfMesh *>(e)) krychle = m;
    ASSERT_NE(krychle, nullptr);
    ASSERT_EQ(krychle->Vertices.size(), 8u);
    krychle->Color = 1;
    // The unit cube grown to 40 and centred on the origin.
    const tDxfMatrix M = DxfNasobMatice(DxfMaticeMeritka(40, 40, 40), DxfMaticePosunu(-20, -20, -20));
    // The mesh is drawn directly and not through the drawing's own Zobraz_GL, so the test itself
    // has to supply the current drawing, the display info and the matrix.
    kde.AktDxf = &d;
    tDxfDisplayInfo info;
    info.Init();
    auto kresli = [&] {
        plocha.Vymaz();
        krychle->Zobraz_GL(&info, &kde, &M);
        return plocha.Obraz();
    };
    const auto V = tOcekavani::Vyplneno, C = tOcekavani::Cara, P = tOcekavani::Prazdno;
    // The cube is centred on the origin and equally long on every axis, so its silhouette is the
    // same square from both directions and one set of points serves both views.
    for (bool zBoku : {false, true}) {
        SCOPED_TRACE(zBoku ? "from the side" : "from above");
        zBoku ? tGlPlocha::ZBoku() : tGlPlocha::ZShora();
        Over(kresli(), {{0, 0, V}, {-19, 19, V}, {19, -19, V}, {25, 0, P}, {0, -25, P}});
    }
    // Without faces only the twelve edges remain: the outline, nothing inside.
    krychle->FacesData.clear();
    // The loop ended with the view from the side, so the view from above is set again. Seen from
    // there, the top and bottom edges fall on the same outline and the upright ones on its
    // corners.
    tGlPlocha::ZShora();
    Over(kresli(), {{-20, 0, C}, {20, 0, C}, {0, -20, C}, {0, 20, C}, {0, 0, P}, {10, 10, P}});
}

TEST_F(DxfGl, BothSidesLitNothingCulledAndTheCallersStateKept) {
    // A face wound clockwise as seen from above: its back is towards the viewer.
    auto d = Vykres("  0\n3DFACE\n 62\n1\n" + Bod(10, -20, -20) + Bod(11, -20, 20) + Bod(12, 20, 20) + Bod(13, 20, -20));
    // With back faces culled, this face would vanish unless the drawing code switches culling off
    // for itself.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    // Ambient light is set to black, so only the diffuse lamp can brighten the face, and a back
    // side left unlit would come out black instead of red. The fourth coordinate 0 makes the lamp
    // directional, shining from the viewer's side along z.
    const GLfloat nula[4] = {0, 0, 0, 1}, bila[4] = {1, 1, 1, 1}, kDivakovi[4] = {0, 0, 1, 0};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, nula);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    // OpenGL transforms a light position by the modelview matrix current at the call. Loading the
    // identity for that moment fixes the direction relative to the viewer, and the push and pop
    // keep the view matrix for the drawing.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, kDivakovi);
    glPopMatrix();
    glLightfv(GL_LIGHT0, GL_DIFFUSE, bila);
    glLightfv(GL_LIGHT0, GL_AMBIENT, nula);
    const QImage o = Kresli(*d);
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 0, 0), kCervena))
        << "the back of the face is lit in full: " << plocha.Px(o, 0, 0).name().toStdString();
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    // Starting from -1 keeps a query that wrote nothing from passing as GL_FALSE, which is 0.
    GLint obeStrany = -1;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &obeStrany);
    EXPECT_EQ(obeStrany, GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
}

TEST_F(DxfGl, ListDrawsTheOthersWhenOneCannotBeLoadedAndWarnsAfterThePaint) {
    tZaznamDialogu dialogy;
    QTemporaryDir dir;
    tDxfList l;
    // The missing file comes first in the list, so its failure would keep the good drawing at the
    // end from showing if it stopped the loop.
    auto *chybi = new tDxf;
    chybi->pFile->Soubor = dir.filePath(QStringLiteral("chybi.dxf"));
    chybi->pZobrazeni->Zobrazovat3D = true;
    l.Add(chybi);
    // This file does not exist either, but Zobrazovat3D is left as it is by default. An attempt to
    // load it would show up as an error state at the end.
    auto *skryty = new tDxf;
    skryty->pFile->Soubor = dir.filePath(QStringLiteral("skryty.dxf"));
    l.Add(skryty);
    // release() gives up the pointer without deleting the drawing, which the list goes on using.
    l.Add(Vykres(Plocha(-20, -20, 20, 20)).release());
    // The first round shows that the warning waits until the paint is over, the second that
    // painting again does not repeat it.
    for (int kolo = 0; kolo < 2; ++kolo) {
        plocha.Vymaz();
        bool prerusil = false;
        l.Zobraz_GL(&kde, nullptr, prerusil);
        EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(plocha.Obraz(), 0, 0), kCervena));
        // Only the first round can check this: by the second, the warning from the first has
        // already been recorded.
        EXPECT_TRUE(dialogy.zaznamy.empty() || kolo > 0) << "no box inside the paint";
        // The warning is delivered by the event loop. The second call gives a turn to events that
        // were posted while the first one ran.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(dialogy.zaznamy.size(), 1u) << "told once";
    EXPECT_TRUE(dialogy.zaznamy[0].text.startsWith(QStringLiteral("Chyba při otevírání souboru ve formátu DXF: ")));
    EXPECT_FALSE(skryty->Loaded() || skryty->ErrorLoading()) << "an underlay not shown in 3D is never loaded";

    // The drawing that showed in both rounds is still in the list, so a plain background proves
    // that the list's switch overrides each drawing's own 3D setting.
    l.SetPovolitZobrazeni(false);
    plocha.Vymaz();
    bool prerusil = false;
    l.Zobraz_GL(&kde, nullptr, prerusil);
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(plocha.Obraz(), 0, 0), plocha.Pozadi())) << "underlays switched off";
}
