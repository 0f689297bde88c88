// Polylines, texts, block references, splines, hatches and meshes: read from the ezdxf
// drawings of every version and from hand-written pairs, measured and drawn on the
// recording canvas.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "canvas/PlatnoDat.h"
#include "common/Fixtures.h"
#include "common/ZaznamovyCanvas.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfHatch.h"
#include "exchange/dxf/DxfInsert.h"
#include "exchange/dxf/DxfMesh.h"
#include "exchange/dxf/DxfPolylines.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfSpline.h"
#include "exchange/dxf/DxfTables.h"
#include "exchange/dxf/DxfTexts.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

QByteArray Entity(const QByteArray &pary) {
    return QByteArray("  0\nSECTION\n  2\nENTITIES\n") + pary + "  0\nENDSEC\n  0\nEOF\n";
}

std::map<QString, int> PocetDruhu(const tDxfEntities &l) {
    std::map<QString, int> m;
    for (const tDxfEntity *e : l.Items()) ++m[QString::fromLatin1(DxfJmenoEntity(e))];
    return m;
}

template <typename T> std::vector<T *> Druhu(const tDxf &d) {
    std::vector<T *> v;
    for (tDxfEntity *e : d.Entities->Items())
        if (auto *t = dynamic_cast<T *>(e)) v.push_back(t);
    return v;
}

// Device x = plan x + 200, device y = 150 - plan y.
class DxfSlozene : public ::testing::Test {
protected:
    tPlatno platno;
    tZaznamovyCanvas *canvas = nullptr;
    tDxf d;
    void SetUp() override {
        canvas = NastavZaznamovePlatno(platno);
        platno.Pozadi = Barva::RGB(255, 255, 255);
        platno.AktDxf = &d;
    }
    void Nacti(const QByteArray &data) { d.LoadFromData(data); }
    void Kresli(const QByteArray &data) {
        Nacti(data);
        KresliNactene();
    }
    void KresliNactene() {
        tDxfDisplayInfo info;
        info.Init();
        canvas->Vymaz();
        for (tDxfEntity *e : d.GetEntitiesSorted()->Items()) e->Zobraz(&info, nullptr, &platno);
    }
    static QPointF Z(double x, double y) { return {x + 200, 150 - y}; }
};

void Blizko(const QPointF &a, const QPointF &b, double tol = 1e-6) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Every drawing of the fixture script against what the script wrote.

class DxfSlozeneFixtures : public ::testing::TestWithParam<QString> {};

TEST_P(DxfSlozeneFixtures, KindsAndContentAsWritten) {
    const QString soubor = GetParam();
    QFile f(FixturePath(QStringLiteral("dxf/complex.json")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject ocekavane = QJsonDocument::fromJson(f.readAll()).object().value(soubor).toObject();
    ASSERT_FALSE(ocekavane.isEmpty()) << soubor.toStdString();

    tDxf d;
    QStringList nezname;
    d.LoadFromFile(FixturePath(QStringLiteral("dxf/") + soubor), &nezname);
    ASSERT_TRUE(d.Loaded());
    std::map<QString, int> cekam;
    for (auto it = ocekavane.begin(); it != ocekavane.end(); ++it) cekam[it.key()] = it.value().toInt();
    EXPECT_EQ(PocetDruhu(*d.Entities), cekam) << soubor.toStdString();
    EXPECT_FALSE(nezname.contains("POLYLINE") || nezname.contains("INSERT") || nezname.contains("HATCH"));

    const bool r12 = soubor.contains("r12");
    // The bulged closed POLYLINE, the 3D polyline, the polyface and the polygon mesh.
    const auto poly = Druhu<tDxfPolyLine>(d);
    ASSERT_EQ(poly.size(), 4u);
    ASSERT_EQ(poly[0]->Vertices.Count(), 4);
    EXPECT_EQ(poly[0]->Vertices.GetItem(0)->Bulge, 1.0);
    EXPECT_EQ(poly[0]->Vertices.GetItem(2)->Bulge, -0.5);
    EXPECT_TRUE(poly[0]->Flags & 1);
    EXPECT_EQ(poly[0]->Layer->Name, "Stromy");
    EXPECT_EQ(poly[1]->Vertices.GetItem(2)->Point.z, 2.0);
    EXPECT_TRUE(poly[2]->JePolyface());
    int plochy = 0;
    for (int i = 0; i < poly[2]->Vertices.Count(); ++i) plochy += poly[2]->Vertices.GetItem(i)->JeZaznamPlochy();
    EXPECT_EQ(plochy, 2);
    EXPECT_TRUE(poly[3]->JePolygonovaSit());
    EXPECT_EQ(poly[3]->MVertexCount, 3);
    EXPECT_EQ(poly[3]->NVertexCount, 4);
    EXPECT_EQ(poly[3]->Vertices.Count(), 12);

    // Texts decoded: %%d, \U+ and %%c.
    const auto texty = Druhu<tDxfText>(d);
    ASSERT_EQ(texty.size(), 15u);
    EXPECT_TRUE(texty[0]->Text.startsWith(QStringLiteral("50° á Ø20 "))) << texty[0]->Text.toStdString();
    std::set<std::pair<int, int>> zarovnani;
    for (const tDxfText *t : texty) zarovnani.insert({t->JustHor, t->JustVert});
    EXPECT_EQ(zarovnani.size(), 15u) << "every justification once";

    // The block reference with its attributes; both blocks are used.
    const auto vlozene = Druhu<tDxfInsert>(d);
    ASSERT_EQ(vlozene.size(), 1u);
    ASSERT_EQ(vlozene[0]->Attributes->Count(), 2);
    auto *a = dynamic_cast<tDxfAttrib *>(vlozene[0]->Attributes->GetItem(0));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Tag, "DRUH");
    EXPECT_EQ(a->Text, "Quercus robur");
    ASSERT_NE(vlozene[0]->Block, nullptr);
    EXPECT_EQ(vlozene[0]->Block->Name, "Vnejsi");
    EXPECT_GE(d.Blocks->GetBlockNr("Vnitrni"), 0);
    EXPECT_EQ(vlozene[0]->Scale.x, 2.0);
    EXPECT_EQ(vlozene[0]->Rotation, 90.0);
    if (r12) return;

    const auto mtext = Druhu<tDxfMtext>(d);
    ASSERT_EQ(mtext.size(), 1u);
    EXPECT_GT(mtext[0]->Text.size(), 250);
    EXPECT_TRUE(mtext[0]->Text.startsWith(QStringLiteral("{\\fArial|b1|i0;Big}\\Pnext")));
    EXPECT_EQ(mtext[0]->AttachmentPoint, 5);

    const auto spline = Druhu<tDxfSpline>(d);
    ASSERT_EQ(spline.size(), 1u);
    EXPECT_EQ(spline[0]->Degree, 3);
    EXPECT_EQ(spline[0]->ControlPoints.size(), 4u);
    EXPECT_EQ(spline[0]->KnotValues.size(), 8u);
    EXPECT_EQ(spline[0]->ControlPoints[2].x, 3.0);

    const auto srafy = Druhu<tDxfHatch>(d);
    ASSERT_EQ(srafy.size(), 3u);
    EXPECT_TRUE(srafy[0]->SolidFill);
    EXPECT_EQ(srafy[0]->Boundaries.size(), 2u);
    EXPECT_FALSE(srafy[1]->SolidFill);
    EXPECT_EQ(srafy[1]->PatternName, "ANSI31");
    ASSERT_EQ(srafy[1]->Patterns->fCary.size(), 1u);
    EXPECT_EQ(srafy[1]->Patterns->fCary[0]->UhelStupnu, 45.0);
    EXPECT_NEAR(srafy[1]->Patterns->fCary[0]->DeltaY, 3.175 * 0.5, 1e-9);
    auto *hrany = dynamic_cast<tDxfHatchBoundary_Edges *>(srafy[2]->Boundaries[0].get());
    ASSERT_NE(hrany, nullptr);
    ASSERT_EQ(hrany->Edges.size(), 4u);
    EXPECT_TRUE(hrany->BoundaryIsOk());
    EXPECT_NE(dynamic_cast<tDxfHatchBoundary_EdgeEllipse *>(hrany->Edges[2].get()), nullptr);

    const auto sit = Druhu<tDxfMesh>(d);
    ASSERT_EQ(sit.size(), 1u);
    EXPECT_EQ(sit[0]->Vertices.size(), 8u);
    EXPECT_EQ(sit[0]->FacesData.size(), 30u);
    EXPECT_EQ(sit[0]->EdgesData.size(), 24u);
}

INSTANTIATE_TEST_SUITE_P(Ezdxf, DxfSlozeneFixtures,
                         ::testing::Values("complex_r12.dxf", "complex_r12_bin.dxf", "complex_r2000.dxf",
                                           "complex_r2000_bin.dxf", "complex_r2004.dxf", "complex_r2004_bin.dxf",
                                           "complex_r2007.dxf", "complex_r2007_bin.dxf", "complex_r2010.dxf",
                                           "complex_r2010_bin.dxf", "complex_r2013.dxf", "complex_r2013_bin.dxf",
                                           "complex_r2018.dxf", "complex_r2018_bin.dxf"),
                         [](const auto &i) { return QString(i.param).replace('.', '_').toStdString(); });

// ---------------------------------------------------------------------------------------
// Polylines

TEST_F(DxfSlozene, BulgeArcsRunCounterClockwiseFromTheirSign) {
    for (double b : {1.0, -1.0}) {
        Kresli(Entity("  0\nPOLYLINE\n 66\n1\n 70\n0\n  0\nVERTEX\n 10\n0\n 20\n0\n 42\n" + QByteArray::number(b) +
                      "\n  0\nVERTEX\n 10\n2\n 20\n0\n  0\nSEQEND\n"));
        const auto z = canvas->Druhu("PolyLine");
        ASSERT_EQ(z.size(), 1u) << b;
        ASSERT_EQ(z[0].Body.size(), 21u);
        // A half circle about (1, 0): below the chord for 1, above it for -1.
        Blizko(z[0].Body[10], Z(1, -b));
        EXPECT_TRUE(canvas->Druhu("Line").empty());
    }
}

TEST_F(DxfSlozene, ClosedLwPolylineWalksBackWithTheLastBulge) {
    Kresli(Entity(" 0\nLWPOLYLINE\n 90\n4\n 70\n1\n 10\n0\n 20\n0\n 10\n2\n 20\n0\n 10\n2\n 20\n2\n"
                  " 10\n0\n 20\n2\n 42\n1\n 40\n5\n 41\n5\n"));
    // Three straight segments and the closing arc from the fourth vertex to the first;
    // widths (40, 41) change nothing.
    EXPECT_EQ(canvas->Druhu("Line").size(), 3u);
    const auto oblouk = canvas->Druhu("PolyLine");
    ASSERT_EQ(oblouk.size(), 1u);
    Blizko(oblouk[0].Body.front(), Z(0, 2));
    Blizko(oblouk[0].Body.back(), Z(0, 0));
    Blizko(oblouk[0].Body[10], Z(-1, 1));
}

TEST_F(DxfSlozene, ShortSegmentsAndLwPolylineCounts) {
    Kresli(Entity("  0\nPOLYLINE\n 70\n0\n  0\nVERTEX\n 10\n0\n 20\n0\n  0\nVERTEX\n 10\n0.000001\n 20\n0\n"
                  "  0\nVERTEX\n 10\n3\n 20\n0\n  0\nSEQEND\n"
                  "  0\nLWPOLYLINE\n 20\n99\n 42\n5\n 90\n3\n 10\n0\n 20\n5\n 10\n0.000001\n 20\n5\n"
                  " 10\n3\n 20\n5\n 10\n7\n"));
    const auto l = canvas->Druhu("Line");
    // POLYLINE: the near-equal pair gives nothing; LWPOLYLINE: a zero-length line.
    ASSERT_EQ(l.size(), 3u);
    Blizko(l[0].Body[1], Z(3, 0));
    Blizko(l[1].Body[0], Z(0, 5));
    Blizko(l[2].Body[1], Z(3, 5)) ;
    auto lw = Druhu<tDxfLwPolyLine>(d);
    ASSERT_EQ(lw.size(), 1u);
    EXPECT_EQ(lw[0]->Vertices.size(), 3u) << "values past the count are ignored";
    EXPECT_EQ(lw[0]->Vertices[0].bulge, 0.0) << "groups before the first 10 are ignored";
}

TEST_F(DxfSlozene, PolyfaceEdgeFlagsAndPolygonMeshQuads) {
    Kresli(Entity("  0\nPOLYLINE\n 70\n64\n 71\n3\n 72\n1\n"
                  "  0\nVERTEX\n 70\n192\n 10\n0\n 20\n0\n  0\nVERTEX\n 70\n192\n 10\n1\n 20\n0\n"
                  "  0\nVERTEX\n 70\n192\n 10\n1\n 20\n1\n"
                  "  0\nVERTEX\n 70\n128\n 71\n1\n 72\n2\n 73\n-3\n 74\n0\n  0\nSEQEND\n"));
    auto l = canvas->Druhu("Line");
    // Edges 1-2 and 2-3; the edge starting at corner 3 is invisible.
    ASSERT_EQ(l.size(), 2u);
    Blizko(l[0].Body[0], Z(0, 0));
    Blizko(l[0].Body[1], Z(1, 0));
    Blizko(l[1].Body[1], Z(1, 1));

    QByteArray sit = "  0\nPOLYLINE\n 70\n16\n 71\n3\n 72\n4\n";
    for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 4; ++n)
            sit += "  0\nVERTEX\n 70\n64\n 10\n" + QByteArray::number(n) + "\n 20\n" + QByteArray::number(m) + "\n";
    Kresli(Entity(sit + "  0\nSEQEND\n"));
    EXPECT_EQ(canvas->Druhu("Line").size(), 24u) << "6 quads of a 3 x 4 grid";

    // Counts far beyond the vertices stay within them (and end at once).
    Kresli(Entity("  0\nPOLYLINE\n 70\n49\n 71\n30000\n 72\n30000\n"
                  "  0\nVERTEX\n 10\n0\n  0\nVERTEX\n 10\n1\n  0\nSEQEND\n"));
    EXPECT_TRUE(canvas->Druhu("Line").empty());
}

TEST_F(DxfSlozene, MissingOrBareSeqendEndsTheListAtTheNextEntity) {
    // No SEQEND: the LINE is a LINE, not a third vertex. A SEQEND without pairs does not
    // eat the next entity. An INSERT's attributes end the same way.
    Nacti(Entity("  0\nPOLYLINE\n  8\nA\n  0\nVERTEX\n 10\n1\n  0\nVERTEX\n 10\n2\n"
                 "  0\nLINE\n 10\n5\n 11\n6\n"
                 "  0\nPOLYLINE\n  0\nVERTEX\n 10\n1\n  0\nSEQEND\n  0\nCIRCLE\n 40\n3\n"
                 "  0\nINSERT\n  2\nB\n 66\n1\n  0\nATTRIB\n  2\nT\n  1\nx\n  0\nARC\n 40\n1\n"));
    QStringList druhy;
    for (const tDxfEntity *e : d.Entities->Items()) druhy << DxfJmenoEntity(e);
    EXPECT_EQ(druhy, (QStringList{"POLYLINE", "LINE", "POLYLINE", "CIRCLE", "INSERT", "ARC"}));
    const auto p = Druhu<tDxfPolyLine>(d);
    EXPECT_EQ(p[0]->Vertices.Count(), 2);
    EXPECT_EQ(p[0]->Layer->Name, "A");
    EXPECT_EQ(Druhu<tDxfInsert>(d)[0]->Attributes->Count(), 1);
    EXPECT_EQ(Druhu<tDxfCircle>(d)[0]->Radius, 3.0);
}

TEST_F(DxfSlozene, AnAttributeThatCannotBeReadIsDroppedAndTheNextOnesStay) {
    // The first attribute holds a group-code line that is no number: only it is lost; the
    // second attribute, the end of the list and the entity after it are read.
    // The end marker's own layer is not taken for the block reference's.
    Nacti(Entity("  0\nINSERT\n  2\nB\n  8\nTrees\n 66\n1\n"
                 "  0\nATTRIB\n  2\nBAD\n  1\nx\nxx\n5\n"
                 "  0\nATTRIB\n  2\nGOOD\n  1\ny\n"
                 "  0\nSEQEND\n  8\nOther\n  0\nCIRCLE\n 40\n3\n"));
    QStringList druhy;
    for (const tDxfEntity *e : d.Entities->Items()) druhy << DxfJmenoEntity(e);
    EXPECT_EQ(druhy, (QStringList{"INSERT", "CIRCLE"}));
    const auto v = Druhu<tDxfInsert>(d);
    ASSERT_EQ(v.size(), 1u);
    ASSERT_EQ(v[0]->Attributes->Count(), 1);
    EXPECT_EQ(static_cast<const tDxfAttrib *>(v[0]->Attributes->GetItem(0))->Tag, "GOOD");
    ASSERT_NE(v[0]->Layer, nullptr);
    EXPECT_EQ(v[0]->Layer->Name, "Trees");
    EXPECT_EQ(Druhu<tDxfCircle>(d)[0]->Radius, 3.0);
}

TEST_F(DxfSlozene, CountsBeyondTheFileDropOnlyTheirEntity) {
    for (const char *skupina : {" 90\n2000000000\n", " 90\n-5\n"}) {
        Nacti(Entity(QByteArray("  0\nLWPOLYLINE\n") + skupina + " 10\n1\n 20\n1\n  0\nLINE\n 11\n4\n"));
        QStringList druhy;
        for (const tDxfEntity *e : d.Entities->Items()) druhy << DxfJmenoEntity(e);
        EXPECT_EQ(druhy, QStringList{"LINE"}) << skupina;
    }
    for (const char *e : {"  0\nSPLINE\n 72\n900000000\n", "  0\nSPLINE\n 73\n900000000\n", "  0\nMESH\n 92\n900000000\n",
                          "  0\nMESH\n 93\n900000000\n", "  0\nMESH\n 94\n900000000\n",
                          "  0\nHATCH\n 91\n1\n 92\n2\n 93\n900000000\n"}) {
        Nacti(Entity(QByteArray(e) + "  0\nLINE\n"));
        EXPECT_EQ(d.Entities->Count(), 1) << e;
    }
}

// ---------------------------------------------------------------------------------------
// Texts

TEST(DxfTexty, ControlCodesAreDecoded) {
    const std::pair<QString, QString> pripady[] = {
        {"50%%d", "50°"},
        {"%%c20", "Ø20"},
        {"%%p0.5", "±0.5"},
        {"%%uUnderlined%%u", "Underlined"},
        {"100%%%", "100%"},
        {"\\U+00E1", "á"},
        {"x\\u+010Dy", "xčy"},
        {"\\U+ZZZZ", "\\U+ZZZZ"},
        {"\\A1;Text", "Text"},
        {"a\\\\b", "a\\\\b"},
        {"\\U+00", "\\U+00"},
        {"%%", "%%"},
    };
    for (const auto &[vstup, vystup] : pripady) EXPECT_EQ(DekodujKodyTextu(vstup), vystup) << vstup.toStdString();
}

TEST(DxfTexty, MtextFormatCodes) {
    struct Pripad {
        QString vstup, text, pismo;
        bool tucne, kurziva;
        double sirka;
        bool sirkaZadana;
    };
    const Pripad pripady[] = {
        {"{\\fArial|b1|i0;Big}\\Pnext", "Big\rnext", "Arial", true, false, 1, false},
        {"\\W0.5;narrow", "narrow", "", false, false, 0.5, true},
        {"\\W0;x", "x", "", false, false, 0.01, true},
        {"\\W,5;x", "x", "", false, false, 1, false},
        {"a\\S1/2;b", "a1/2b", "", false, false, 1, false},
        {"^Ia^J\\~\\{\\\\", "        a\u00A0{\\", "", false, false, 1, false},
        {"\\fTimes|i1;\\fArial|b1;x", "x", "Times", false, true, 1, false},
    };
    for (const Pripad &p : pripady) {
        const tFormatMTextu f = RozeberFormatMTextu(p.vstup);
        EXPECT_EQ(f.Text, p.text) << p.vstup.toStdString();
        EXPECT_EQ(f.Pismo, p.pismo) << p.vstup.toStdString();
        EXPECT_EQ(f.Tucne, p.tucne) << p.vstup.toStdString();
        EXPECT_EQ(f.Kurziva, p.kurziva) << p.vstup.toStdString();
        EXPECT_DOUBLE_EQ(f.SirkovyFaktor, p.sirka) << p.vstup.toStdString();
        EXPECT_EQ(f.SirkaZadana, p.sirkaZadana) << p.vstup.toStdString();
    }
}

TEST_F(DxfSlozene, MtextBoldAndWidthAndTextAnchors) {
    Kresli(Entity("  0\nMTEXT\n 10\n10\n 20\n20\n 40\n2\n 71\n1\n  1\n{\\fArial|b1|i0;Big}\\Pnext\n"
                  "  0\nMTEXT\n 10\n0\n 20\n0\n 40\n2\n  1\n\\W0.5;narrow\n"
                  "  0\nTEXT\n 10\n0\n 20\n0\n 11\n30\n 21\n40\n 40\n2\n 72\n2\n 73\n3\n  7\nNeni\n  1\nR\n"
                  "  0\nTEXT\n 10\n5\n 20\n6\n 11\n30\n 21\n6\n 40\n2\n 72\n3\n  1\nA\n"));
    const auto t = canvas->Druhu("Text");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].Text, "Big\rnext");
    EXPECT_TRUE(t[0].Tucne);
    EXPECT_FALSE(t[0].Kurziva);
    EXPECT_EQ(t[0].ZarovnaniY, 0) << "attachment 1 is top";
    Blizko(t[0].Body[0], Z(10, 20));
    EXPECT_DOUBLE_EQ(t[1].XScale, 0.5);
    EXPECT_EQ(t[1].ZarovnaniY, 1) << "no attachment point: bottom";
    // Right and top: the text hangs from its second point, ends at it, in Arial.
    EXPECT_EQ(t[2].Text, "R");
    EXPECT_EQ(t[2].ZarovnaniX, 2);
    EXPECT_EQ(t[2].Text, "R");
    EXPECT_EQ(t[2].Body[0].x(), Z(30, 0).x());
    EXPECT_LE(t[2].Body[0].y(), Z(0, 40).y()) << "the layout's top lies above the cap line at the point";
    EXPECT_EQ(t[2].Text.size(), 1);
    // Aligned: left at the first point, its own height, not stretched.
    EXPECT_EQ(t[3].ZarovnaniX, 0);
    EXPECT_EQ(t[3].Body[0].x(), Z(5, 0).x());
    EXPECT_DOUBLE_EQ(t[3].XScale, 1.0);
    EXPECT_GE(t[3].Hodnota, 2.0) << "the font size carries the cap height 2";
}

TEST_F(DxfSlozene, MtextFractionsAndArgumentCodesAsDrawn) {
    // What the plan shows of an MTEXT read from a file: a stacked fraction keeps its numbers,
    // and codes that carry an argument (colour, alignment, tracking, obliquing) leave no trace.
    struct Pripad {
        const char *hodnota;  // group 1 as the file holds it
        const char *kresleno;
    };
    const Pripad pripady[] = {
        {"1\\S1/2; m", "1 1/2 m"},
        {"\\S3#4;", "3/4"},
        {"40\\S+0.1^-0.2;", "40 +0.1/-0.2"},
        {"\\C1;red \\C12;x", "red x"},
        {"\\c16711680;rgb", "rgb"},
        {"\\A1;mid \\A12;y", "mid y"},
        {"\\T1.5;wide\\Q15;slant", "wideslant"},
        {"{\\H2x;\\C3;big}", "big"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.hodnota);
        Kresli(Entity(QByteArray("  0\nMTEXT\n 10\n0\n 20\n0\n 40\n2\n  1\n") + p.hodnota + "\n"));
        const auto t = canvas->Druhu("Text");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].Text, QString::fromUtf8(p.kresleno));
    }
}

TEST_F(DxfSlozene, TextExtentsAndHiddenAttributes) {
    Nacti(Entity("  0\nTEXT\n 10\n1\n 20\n1\n  1\n   \n"
                 "  0\nMTEXT\n 10\n2\n 20\n2\n  1\n \t \n"
                 "  0\nTEXT\n 10\n3\n 20\n4\n 11\n7\n 21\n8\n 72\n1\n  1\nx\n"));
    tDxfLimitsWithSum l;
    d.GetLimits(l);
    EXPECT_EQ(l.x1, 7.0) << "texts of spaces add nothing; a centred text adds its second point";
    EXPECT_EQ(l.y2, 8.0);

    tDxfAttrib a(nullptr, nullptr);
    a.Flag = 1;
    a.Text = QStringLiteral("skryty");
    a.InsertionPoint = {4, 5, 0};
    a.Zobraz(nullptr, nullptr, &platno);
    EXPECT_TRUE(canvas->Druhu("Text").empty());
    tDxfLimits lim;
    a.GetLimits(&lim, nullptr);
    EXPECT_EQ(lim.Pocet(), 1);
}

// ---------------------------------------------------------------------------------------
// Block references

namespace {
QByteArray Bloky(const QByteArray &bloky) {
    return "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n"
           "  0\nLAYER\n  2\n0\n 62\n7\n  0\nLAYER\n  2\nTrees\n 62\n3\n  0\nLAYER\n  2\nHidden\n 62\n-1\n"
           "  0\nLAYER\n  2\nRed\n 62\n1\n  0\nENDTAB\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nBLOCKS\n" +
           bloky + "  0\nENDSEC\n";
}
} // namespace

TEST_F(DxfSlozene, InsertPlacement) {
    Kresli(Bloky("  0\nBLOCK\n  2\nB\n 10\n1\n 20\n0\n  0\nPOINT\n  8\n0\n 10\n2\n 20\n0\n"
                 "  0\nLINE\n  8\n0\n 10\n2\n 20\n0\n 11\n1\n 21\n0\n  0\nENDBLK\n") +
           Entity("  0\nINSERT\n  8\n0\n  2\nB\n 10\n10\n 20\n20\n 41\n2\n 42\n2\n 50\n90\n"
                  "  0\nINSERT\n  8\n0\n  2\nNeni\n 10\n1\n"));
    const auto l = canvas->Druhu("Line");
    ASSERT_EQ(l.size(), 1u);
    Blizko(l[0].Body[0], Z(10, 22));
    Blizko(l[0].Body[1], Z(10, 20));
    tDxfLimitsWithSum lim;
    d.GetLimits(lim);
    EXPECT_NEAR(lim.x1, 10, 1e-9);
    EXPECT_NEAR(lim.y2, 22, 1e-9);
    // The reference to a missing block counts only itself.
    EXPECT_EQ(d.Layers->GetItem(d.Layers->GetLayerNr("0"))->PocetEntit, 2 + 2);
}

TEST_F(DxfSlozene, ArraysOfCopiesAreDrawnAndMeasuredWhole) {
    // A 2.25 x 0.5 rectangle of four lines, placed at (10, 20) as an array: copies spaced
    // along the block's rotated axes, the spacings not scaled. The expected boxes are those
    // of the W x H rectangle the array covers, turned about its corner.
    const QByteArray blok =
        Bloky("  0\nBLOCK\n  2\nR\n"
              "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n2.25\n 21\n0\n"
              "  0\nLINE\n  8\n0\n 10\n2.25\n 20\n0\n 11\n2.25\n 21\n0.5\n"
              "  0\nLINE\n  8\n0\n 10\n2.25\n 20\n0.5\n 11\n0\n 21\n0.5\n"
              "  0\nLINE\n  8\n0\n 10\n0\n 20\n0.5\n 11\n0\n 21\n0\n  0\nENDBLK\n");
    struct tPripad {
        const char *pary;
        int car;
        double w, h, uhel;
    } pripady[] = {
        {" 70\n3\n 71\n2\n 44\n5\n 45\n3\n", 24, 12.25, 3.5, 0},
        {" 70\n2\n 71\n2\n 44\n5\n 45\n3\n 50\n90\n", 16, 7.25, 3.5, 90},
        {" 70\n2\n 71\n2\n 44\n5\n 45\n3\n 50\n30\n", 16, 7.25, 3.5, 30},
        {" 70\n4\n 44\n-5\n", 16, 17.25, 0.5, 0},  // a negative spacing goes left
        {" 70\n3\n 71\n2\n 44\n5\n 45\n3\n 41\n2\n 42\n2\n", 24, 14.5, 4, 0},  // scaled block, spacings not
        {"", 4, 2.25, 0.5, 0},
    };
    for (const tPripad &p : pripady) {
        Kresli(blok + Entity(QByteArray("  0\nINSERT\n  8\n0\n  2\nR\n 10\n10\n 20\n20\n") + p.pary));
        EXPECT_EQ(canvas->Druhu("Line").size(), size_t(p.car)) << p.pary;
        tDxfLimitsWithSum lim;
        d.GetLimits(lim);
        const double a = p.uhel * kPi / 180, sn = std::sin(a), cs = std::cos(a);
        double x1 = 10 + std::min({0.0, p.w * cs, -p.h * sn, p.w * cs - p.h * sn});
        double x2 = 10 + std::max({0.0, p.w * cs, -p.h * sn, p.w * cs - p.h * sn});
        const double y1 = 20 + std::min({0.0, p.w * sn, p.h * cs, p.w * sn + p.h * cs});
        const double y2 = 20 + std::max({0.0, p.w * sn, p.h * cs, p.w * sn + p.h * cs});
        if (QByteArray(p.pary).contains("-5")) {  // the copies go left of the insertion point
            x1 = 10 - 15;
            x2 = 10 + 2.25;
        }
        EXPECT_NEAR(lim.x1, x1, 1e-9) << p.pary;
        EXPECT_NEAR(lim.x2, x2, 1e-9) << p.pary;
        EXPECT_NEAR(lim.y1, y1, 1e-9) << p.pary;
        EXPECT_NEAR(lim.y2, y2, 1e-9) << p.pary;
    }
    // Every line drawn of the 3 x 2 array lies on one copy's outline.
    Kresli(blok + Entity("  0\nINSERT\n  8\n0\n  2\nR\n 10\n10\n 20\n20\n 70\n3\n 71\n2\n 44\n5\n 45\n3\n"));
    std::set<std::pair<int, int>> kopie;
    for (const auto &z : canvas->Druhu("Line")) {
        const double x = std::min(z.Body[0].x(), z.Body[1].x()) - 200 - 10, y = 150 - std::max(z.Body[0].y(), z.Body[1].y()) - 20;
        const int i = int(std::floor(x / 5 + 1e-9)), j = int(std::floor(y / 3 + 1e-9));
        EXPECT_NEAR(x - 5 * i, std::fabs(x - 5 * i) < 1e-9 ? 0 : 2.25, 1e-9);
        kopie.insert({i, j});
    }
    EXPECT_EQ(kopie, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
}

TEST_F(DxfSlozene, ArraysWithBadCountsOrSpacingsDrawNothing) {
    // Spacings that are not finite come from the binary form's raw numbers: set here.
    const QByteArray blok = Bloky("  0\nBLOCK\n  2\nR\n  0\nLINE\n  8\n0\n 11\n1\n  0\nENDBLK\n");
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct tPripad {
        const char *pary;
        double dx, dy;
    } const pripady[] = {
        {" 70\n0\n", 0, 0},   {" 71\n-2\n", 0, 0}, {" 70\n40000\n", 0, 0},
        {" 70\n2\n", nan, 0}, {" 70\n2\n", inf, 0}, {" 71\n2\n", 0, -inf},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.pary << p.dx << " " << p.dy);
        Nacti(blok + Entity(QByteArray("  0\nINSERT\n  8\n0\n  2\nR\n") + p.pary));
        ASSERT_EQ(d.Entities->Count(), 1);
        auto *v = Druhu<tDxfInsert>(d)[0];
        if (p.dx != 0) v->ColumnSpacing = p.dx;
        if (p.dy != 0) v->RowSpacing = p.dy;
        KresliNactene();
        EXPECT_TRUE(canvas->Druhu("Line").empty());
        tDxfLimitsWithSum lim;
        d.GetLimits(lim);
        EXPECT_FALSE(lim.x1 <= lim.x2) << "no extents";
    }
    // The largest array there is, of a line on a hidden layer: the redraw ends at its budget
    // and the extents still cover the whole array.
    Kresli(Bloky("  0\nBLOCK\n  2\nH\n  0\nLINE\n  8\nHidden\n 11\n1\n  0\nENDBLK\n") +
           Entity("  0\nINSERT\n  8\n0\n  2\nH\n 70\n32767\n 71\n32767\n 44\n2\n 45\n3\n"));
    EXPECT_TRUE(canvas->Zaznamy().empty());
    tDxfLimitsWithSum lim;
    d.GetLimits(lim);
    EXPECT_NEAR(lim.x2, 32766.0 * 2 + 1, 1e-6);
    EXPECT_NEAR(lim.y2, 32766.0 * 3, 1e-6);
}

TEST_F(DxfSlozene, LayerAndColourInheritanceThroughNestedInserts) {
    Kresli(Bloky("  0\nBLOCK\n  2\nIn\n"
                 "  0\nLINE\n  8\n0\n 62\n256\n 11\n1\n"    // by layer on layer 0
                 "  0\nLINE\n  8\n0\n 62\n0\n 11\n2\n"      // by block on layer 0
                 "  0\nLINE\n  8\nRed\n 11\n3\n"            // its own layer
                 "  0\nENDBLK\n"
                 "  0\nBLOCK\n  2\nOut\n  0\nINSERT\n  2\nIn\n  8\n0\n 62\n0\n  0\nENDBLK\n") +
           Entity("  0\nINSERT\n  2\nOut\n  8\nTrees\n 62\n5\n"
                  "  0\nINSERT\n  2\nOut\n  8\nHidden\n 10\n100\n"));
    const auto l = canvas->Druhu("Line");
    // Under Trees: layer-0 lines take Trees' colour and the by-block line the outer
    // reference's colour (passed on by the by-block inner one). Under Hidden: only the
    // line on its own visible layer is drawn.
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(Barva::BgraNaColor(l[0].Pero), DxfAciBarvy[3]);
    EXPECT_EQ(Barva::BgraNaColor(l[1].Pero), DxfAciBarvy[5]);
    EXPECT_EQ(Barva::BgraNaColor(l[2].Pero), DxfAciBarvy[1]);
    Blizko(l[3].Body[1], Z(103, 0));
}

TEST_F(DxfSlozene, OnlyBlocksReachedFromTheModelSpaceAreKept) {
    // Used twice from the model space: U and the block it inserts (N); Chain is reached only
    // from the unused block Spare, so both are dropped; C is referred to by nothing.
    Nacti(Bloky("  0\nBLOCK\n  2\nU\n  0\nINSERT\n  8\n0\n  2\nN\n  0\nENDBLK\n"
                "  0\nBLOCK\n  2\nN\n  0\nLINE\n  8\n0\n 11\n1\n  0\nENDBLK\n"
                "  0\nBLOCK\n  2\nSpare\n  0\nINSERT\n  8\n0\n  2\nChain\n  0\nENDBLK\n"
                "  0\nBLOCK\n  2\nChain\n  0\nLINE\n  8\n0\n 11\n2\n  0\nENDBLK\n"
                "  0\nBLOCK\n  2\nC\n  0\nLINE\n  8\n0\n 11\n3\n  0\nENDBLK\n") +
          Entity("  0\nINSERT\n  8\n0\n  2\nU\n  0\nINSERT\n  8\n0\n  2\nU\n 10\n5\n"));
    QStringList jmena;
    for (int i = 0; i < d.Blocks->Count(); ++i) jmena << d.Blocks->GetItem(i)->Name;
    EXPECT_EQ(jmena, (QStringList{"U", "N"}));
    // Both references still reach their block and draw its nested line.
    for (const tDxfInsert *v : Druhu<tDxfInsert>(d)) EXPECT_NE(v->Block, nullptr);
    KresliNactene();
    EXPECT_EQ(canvas->Druhu("Line").size(), 2u);
}

TEST_F(DxfSlozene, BlocksInsertingThemselvesEnd) {
    // A inserts B, B inserts A and itself: drawing, extents and layer counts end.
    Kresli(Bloky("  0\nBLOCK\n  2\nA\n  0\nLINE\n  8\n0\n 11\n1\n  0\nINSERT\n  8\n0\n  2\nB\n 10\n1\n"
                 "  0\nENDBLK\n  0\nBLOCK\n  2\nB\n  0\nINSERT\n  8\n0\n  2\nA\n 10\n1\n"
                 "  0\nINSERT\n  8\n0\n  2\nB\n  0\nLINE\n  8\n0\n 11\n2\n  0\nENDBLK\n") +
           Entity("  0\nINSERT\n  8\n0\n  2\nA\n  0\nINSERT\n  8\n0\n  2\nA\n"));
    EXPECT_GE(canvas->Druhu("Line").size(), 4u);
    EXPECT_LE(canvas->Druhu("Line").size(), 2u * 2 * tDxfInsert::kNejvetsiHloubka);
    tDxfLimitsWithSum lim;
    d.GetLimits(lim);
    EXPECT_NEAR(lim.x1, 0, 1e-9);
    EXPECT_GE(lim.x2, 2);
    // A block's entities count for each reference; a block reached again inside itself adds
    // nothing more: 2 references, each with A's line and reference and B's two references
    // and line.
    EXPECT_EQ(d.Layers->GetItem(d.Layers->GetLayerNr("0"))->PocetEntit, 2 + 2 * (2 + 3));
    EXPECT_GE(d.Blocks->GetBlockNr("B"), 0);
}

// ---------------------------------------------------------------------------------------
// Hatches

namespace {
QByteArray Ctverec(double x1, double y1, double x2, double y2, int flags = 2) {
    QByteArray b = " 92\n" + QByteArray::number(flags) + "\n 72\n0\n 73\n1\n 93\n4\n";
    for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}})
        b += " 10\n" + QByteArray::number(x) + "\n 20\n" + QByteArray::number(y) + "\n";
    return b + " 97\n0\n";
}
} // namespace

TEST_F(DxfSlozene, SolidHatchWithAHoleIsOneRing) {
    Kresli(Entity("  0\nHATCH\n 62\n1\n 10\n0\n 20\n0\n  2\nSOLID\n 70\n1\n 91\n2\n" + Ctverec(0, 0, 10, 10, 3) +
                  Ctverec(3, 3, 7, 7, 18) + " 75\n0\n 76\n1\n 98\n0\n"));
    const auto z = canvas->Druhu("PolygonWithHoles");
    ASSERT_EQ(z.size(), 1u);
    // A closed path starts at its last vertex and visits all.
    EXPECT_EQ(z[0].PoctyBodu, (std::vector<int>{5, 5}));
    EXPECT_EQ(z[0].StylStetce, bsSolid);
    EXPECT_EQ(z[0].Stetec, Barva::RGB(255, 0, 0));
    EXPECT_EQ(z[0].StylPera, psClear);
    Blizko(z[0].Body[5], Z(3, 7));
    Blizko(z[0].Body[6], Z(3, 3));
}

TEST_F(DxfSlozene, HatchesThatAreNotDrawn) {
    // A derived path (flags 4) leaves an empty entry; an edge of type 5.
    for (const QByteArray &h :
         {QByteArray("  0\nHATCH\n 70\n1\n 91\n1\n 92\n4\n 93\n0\n"),
          QByteArray("  0\nHATCH\n 70\n1\n 91\n1\n 92\n1\n 93\n2\n 72\n1\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n 72\n5\n 97\n0\n")}) {
        Kresli(Entity(h));
        ASSERT_EQ(d.Entities->Count(), 1);
        EXPECT_TRUE(canvas->Zaznamy().empty()) << h.toStdString();
    }
}

namespace {
// The plan points of every hatch line drawn.
std::vector<QPointF> BodySrafy(const tZaznamovyCanvas &c) {
    std::vector<QPointF> body;
    for (const auto &z : c.Zaznamy())
        if (z.Druh == "Line" || z.Druh == "PolyLine" || z.Druh == "PolyPolyLine")
            for (const QPointF &p : z.Body) body.emplace_back(p.x() - 200, 150 - p.y());
    return body;
}
} // namespace

TEST_F(DxfSlozene, PatternHatchKeepsOutHolesAndFillsEveryIsland) {
    // Horizontal lines 1 apart. An outer square with a square hole, and two separate squares.
    const QByteArray rodina = " 78\n1\n 53\n0\n 43\n0\n 44\n0.5\n 45\n0\n 46\n1\n 79\n0\n";
    Kresli(Entity("  0\nHATCH\n 62\n1\n  2\nX\n 70\n0\n 91\n2\n" + Ctverec(0, 0, 20, 20, 3) +
                  Ctverec(5, 5, 15, 15, 18) + rodina));
    std::vector<QPointF> body = BodySrafy(*canvas);
    ASSERT_GE(body.size(), 20u);
    int uHranDiry = 0;
    for (const QPointF &p : body) {
        EXPECT_GE(p.x(), -1e-6);
        EXPECT_LE(p.x(), 20 + 1e-6);
        EXPECT_FALSE(p.x() > 5 + 1e-6 && p.x() < 15 - 1e-6 && p.y() > 5 && p.y() < 15)
            << "a line end inside the hole at " << p.x() << ", " << p.y();
        if (p.y() > 5 && p.y() < 15 && (std::fabs(p.x() - 5) < 1e-6 || std::fabs(p.x() - 15) < 1e-6)) ++uHranDiry;
    }
    EXPECT_EQ(uHranDiry, 2 * 10) << "ten lines cross the hole, each stops at both of its sides";

    Kresli(Entity("  0\nHATCH\n 62\n1\n  2\nX\n 70\n0\n 91\n2\n" + Ctverec(0, 0, 10, 10) +
                  Ctverec(20, 0, 30, 10) + rodina));
    body = BodySrafy(*canvas);
    int vlevo = 0, vpravo = 0;
    for (const QPointF &p : body) {
        EXPECT_FALSE(p.x() > 10 + 1e-6 && p.x() < 20 - 1e-6) << "a line across the gap between the squares";
        (p.x() <= 10 + 1e-6 ? vlevo : vpravo)++;
    }
    EXPECT_EQ(vlevo, 2 * 10);
    EXPECT_EQ(vpravo, 2 * 10);
}

TEST_F(DxfSlozene, PatternFamilyOffsetsAndSpacing) {
    // 45 degrees, offset (-3.5355, 3.5355) in drawing axes: 5 across the line, no shift along.
    Kresli(Entity("  0\nHATCH\n 62\n1\n  2\nX\n 70\n0\n 91\n1\n" + Ctverec(0, 0, 20, 20) +
                  " 78\n1\n 53\n45\n 43\n0\n 44\n0\n 45\n-3.5355339059\n 46\n3.5355339059\n 79\n0\n"));
    const auto h = Druhu<tDxfHatch>(d);
    ASSERT_EQ(h.size(), 1u);
    const tSrafovaniJednaCara &c = *h[0]->Patterns->fCary[0];
    EXPECT_NEAR(c.DeltaX, 0, 1e-9);
    EXPECT_NEAR(c.DeltaY, 5, 1e-9);
    // Lines at 45 degrees, 5 apart: x - y of each line is a multiple of 5 * sqrt(2).
    std::vector<QPointF> body;
    for (const auto &z : canvas->Zaznamy())
        if (z.Druh == "Line" || z.Druh == "PolyLine" || z.Druh == "PolyPolyLine") body.insert(body.end(), z.Body.begin(), z.Body.end());
    ASSERT_GE(body.size(), 10u);
    for (const QPointF &p : body) {
        const double x = p.x() - 200, y = 150 - p.y();
        EXPECT_NEAR(x - y, std::round((x - y) / (5 * std::sqrt(2.0))) * 5 * std::sqrt(2.0), 1e-6);
        EXPECT_GE(x, -1e-6);
        EXPECT_LE(x, 20 + 1e-6);
    }
    tDxfLimitsWithSum lim;
    d.GetLimits(lim);
    EXPECT_EQ(lim.x2, 20.0);
}

TEST(DxfSrafy, BoundaryPoints) {
    tDxfHatchBoundary_Polyline p;
    p.Vertices = {{0, 0, 1}, {2, 0, 0}};
    tDxfBodyHranice b;
    p.ZobrazDynAxyz(b);
    ASSERT_EQ(b.size(), 21u);
    EXPECT_NEAR(b[10].x, 1, 1e-9);
    EXPECT_NEAR(b[10].y, -1, 1e-9) << "a half circle on the side of negative y";

    tDxfHatchBoundary_EdgeArc a;
    a.Radius = 1;
    a.StartAngle = 0;
    a.EndAngle = 90;
    a.CounterClockwise = false;
    b.clear();
    a.ZobrazDynAxyz(b);
    ASSERT_EQ(b.size(), 41u);
    // Clockwise in its own frame from 0 to -90 through -45, mirrored: through (cos 45, sin 45).
    EXPECT_NEAR(b[20].x, std::cos(kPi / 4), 1e-9);
    EXPECT_NEAR(std::fabs(b[20].y), std::sin(kPi / 4), 1e-9);
    EXPECT_NEAR(b.back().x, 0, 1e-9);
    a.EndAngle = 0;
    b.clear();
    a.ZobrazDynAxyz(b);
    EXPECT_TRUE(b.empty());
}

TEST_F(DxfSlozene, ExtentsAreWhereTheCurvesAreDrawn) {
    // Boxes worked out by hand: a mirrored object coordinate system turns x over; a bulge of
    // 1 is a half circle left of its chord's direction (right for -1); a clockwise elliptic
    // edge from 0 to 180 is the lower half.
    const QByteArray solid = "  0\nHATCH\n 62\n1\n 10\n0\n 20\n0\n  2\nSOLID\n 70\n1\n 91\n1\n";
    const QByteArray konec = " 97\n0\n 75\n0\n 76\n1\n 98\n0\n";
    struct tPripad {
        const char *proc;
        QByteArray pary;
        double x1, y1, x2, y2;
    } const pripady[] = {
        {"mirrored LWPOLYLINE",
         "  0\nLWPOLYLINE\n 90\n2\n 70\n0\n 10\n1\n 20\n1\n 10\n3\n 20\n2\n210\n0\n220\n0\n230\n-1\n", -3, 1, -1, 2},
        {"LWPOLYLINE bulge", "  0\nLWPOLYLINE\n 90\n2\n 70\n0\n 10\n0\n 20\n0\n 42\n1\n 10\n2\n 20\n0\n", 0, -1, 2, 0},
        {"POLYLINE bulge",
         "  0\nPOLYLINE\n 66\n1\n 70\n0\n  0\nVERTEX\n 10\n0\n 20\n0\n 42\n-1\n  0\nVERTEX\n 10\n2\n 20\n0\n  0\nSEQEND\n", 0, 0,
         2, 1},
        {"hatch polyline bulges, a full circle",
         solid + " 92\n2\n 72\n1\n 73\n1\n 93\n2\n 10\n0\n 20\n0\n 42\n1\n 10\n2\n 20\n0\n 42\n1\n" + konec, 0, -1, 2, 1},
        {"hatch arc edge",
         solid + " 92\n1\n 93\n2\n 72\n2\n 10\n0\n 20\n0\n 40\n2\n 50\n0\n 51\n180\n 73\n1\n 72\n1\n 10\n-2\n 20\n0\n 11\n2\n 21\n0\n" +
             konec,
         -2, 0, 2, 2},
        {"hatch elliptic edge, clockwise",
         solid + " 92\n1\n 93\n2\n 72\n3\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 40\n0.5\n 50\n0\n 51\n180\n 73\n0\n"
                 " 72\n1\n 10\n-10\n 20\n0\n 11\n10\n 21\n0\n" + konec,
         -10, -5, 10, 0},
        // A spline edge saved by its fit points alone runs through (-2, 0), (0, 2) and (2, 0).
        {"hatch spline edge of fit points only",
         solid + " 92\n1\n 93\n2\n 72\n4\n 94\n3\n 73\n0\n 74\n0\n 95\n0\n 96\n0\n"
                 " 97\n3\n 11\n-2\n 21\n0\n 11\n0\n 21\n2\n 11\n2\n 21\n0\n"
                 " 72\n1\n 10\n2\n 20\n0\n 11\n-2\n 21\n0\n" + konec,
         -2, 0, 2, 2},
        {"hatch elliptic edge at 30 to 150 degrees",
         solid + " 92\n1\n 93\n2\n 72\n3\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 40\n0.5\n 50\n30\n 51\n150\n 73\n1\n"
                 " 72\n1\n 10\n-6.546536707\n 20\n3.779644730\n 11\n6.546536707\n 21\n3.779644730\n" + konec,
         -6.546536707, 3.779644730, 6.546536707, 5},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.proc);
        Kresli(Entity(p.pary));
        ASSERT_EQ(d.Entities->Count(), 1);
        tDxfLimitsWithSum lim;
        d.GetLimits(lim);
        EXPECT_NEAR(lim.x1, p.x1, 1e-8);
        EXPECT_NEAR(lim.y1, p.y1, 1e-8);
        EXPECT_NEAR(lim.x2, p.x2, 1e-8);
        EXPECT_NEAR(lim.y2, p.y2, 1e-8);
        // What is drawn lies inside the box and reaches it within the flattening's sag (at
        // most 1 % of the size for 20 pieces of a half turn).
        double dx1 = 1e9, dy1 = 1e9, dx2 = -1e9, dy2 = -1e9;
        for (const auto &z : canvas->Zaznamy())
            for (const QPointF &q : z.Body) {
                const double x = q.x() - 200, y = 150 - q.y();
                dx1 = std::min(dx1, x), dx2 = std::max(dx2, x), dy1 = std::min(dy1, y), dy2 = std::max(dy2, y);
            }
        ASSERT_LT(dx1, dx2);
        const double sag = 0.01 * std::max(p.x2 - p.x1, p.y2 - p.y1);
        EXPECT_GE(dx1, p.x1 - 1e-6);
        EXPECT_LE(dx2, p.x2 + 1e-6);
        EXPECT_GE(dy1, p.y1 - 1e-6);
        EXPECT_LE(dy2, p.y2 + 1e-6);
        EXPECT_NEAR(dx1, p.x1, sag);
        EXPECT_NEAR(dx2, p.x2, sag);
        EXPECT_NEAR(dy1, p.y1, sag);
        EXPECT_NEAR(dy2, p.y2, sag);
    }
}

TEST(DxfSrafy, EllipticEdgeAnglesAndDirection) {
    // Centre (0, 0), major axis (10, 0), ratio 0.5. Groups 50 and 51 are angles seen from the
    // centre: the point at 30 degrees lies on that ray and on the ellipse, x = 1 /
    // sqrt(1/100 + tan^2 30 / 25). A clockwise edge gives its angles mirrored.
    const double x30 = 1 / std::sqrt(0.01 + std::pow(std::tan(kPi / 6), 2) / 25);
    const double y30 = x30 * std::tan(kPi / 6);
    struct tPripad {
        double od, po;
        bool ccw;
        QPointF prvni, stred, posledni;
    } pripady[] = {
        {0, 180, true, {10, 0}, {0, 5}, {-10, 0}},
        {0, 180, false, {10, 0}, {0, -5}, {-10, 0}},
        {30, 150, true, {x30, y30}, {0, 5}, {-x30, y30}},
        {30, 150, false, {x30, -y30}, {0, -5}, {-x30, -y30}},
        {90, 270, true, {0, 5}, {-10, 0}, {0, -5}},
        {0, 360, true, {10, 0}, {-10, 0}, {10, 0}},
    };
    for (const tPripad &p : pripady) {
        tDxfHatchBoundary_EdgeEllipse e;
        e.MajorAxis = {10, 0, 0};
        e.Ratio = 0.5;
        e.StartAngle = p.od;
        e.EndAngle = p.po;
        e.CounterClockwise = p.ccw;
        tDxfBodyHranice b;
        e.ZobrazDynAxyz(b);
        ASSERT_EQ(b.size(), 41u) << p.od << " " << p.po << " " << p.ccw;
        for (auto [i, ocekavany] : {std::pair{0, p.prvni}, {20, p.stred}, {40, p.posledni}}) {
            EXPECT_NEAR(b[size_t(i)].x, ocekavany.x(), 1e-9) << p.od << " " << p.po << " " << p.ccw << " #" << i;
            EXPECT_NEAR(b[size_t(i)].y, ocekavany.y(), 1e-9) << p.od << " " << p.po << " " << p.ccw << " #" << i;
        }
        // Every flattened point lies on the ellipse.
        for (const tDxfVector &q : b) EXPECT_NEAR(q.x * q.x / 100 + q.y * q.y / 25, 1, 1e-9);
    }
    // A flat, inverted or undefined ellipse has no outline.
    for (double pomer : {0.0, -0.5, std::nan(""), std::numeric_limits<double>::infinity()}) {
        tDxfHatchBoundary_EdgeEllipse e;
        e.MajorAxis = {10, 0, 0};
        e.Ratio = pomer;
        e.EndAngle = 180;
        e.CounterClockwise = true;
        tDxfBodyHranice b;
        e.ZobrazDynAxyz(b);
        EXPECT_TRUE(b.empty()) << pomer;
    }
}

TEST_F(DxfSlozene, ClockwiseEllipticEdgeFillsTheLowerHalf) {
    // A half ellipse closed by its diameter: clockwise from 0 to 180 is the lower half.
    Kresli(Entity("  0\nHATCH\n 62\n1\n 10\n0\n 20\n0\n  2\nSOLID\n 70\n1\n 91\n1\n 92\n1\n 93\n2\n"
                  " 72\n3\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 40\n0.5\n 50\n0\n 51\n180\n 73\n0\n"
                  " 72\n1\n 10\n-10\n 20\n0\n 11\n10\n 21\n0\n 97\n0\n 75\n0\n 76\n1\n 98\n0\n"));
    const auto z = canvas->Druhu("Polygon");
    ASSERT_EQ(z.size(), 1u);
    double nejnizsi = 0, nejvyssi = 0;
    for (const QPointF &p : z[0].Body) {
        nejnizsi = std::min(nejnizsi, 150 - p.y());
        nejvyssi = std::max(nejvyssi, 150 - p.y());
    }
    EXPECT_NEAR(nejnizsi, -5, 1e-6);
    EXPECT_NEAR(nejvyssi, 0, 1e-6);
}

// ---------------------------------------------------------------------------------------
// Meshes and splines

TEST_F(DxfSlozene, MeshEdgesFacesAndExtent) {
    const QByteArray krychle =
        "  0\nMESH\n 38\n5\n 92\n8\n"
        " 10\n0\n 20\n0\n 30\n0\n 10\n1\n 20\n0\n 30\n0\n 10\n1\n 20\n1\n 30\n0\n 10\n0\n 20\n1\n 30\n0\n"
        " 10\n0\n 20\n0\n 30\n1\n 10\n1\n 20\n0\n 30\n1\n 10\n1\n 20\n1\n 30\n1\n 10\n0\n 20\n1\n 30\n1\n"
        " 93\n10\n 90\n4\n 90\n0\n 90\n1\n 90\n2\n 90\n3\n 90\n9\n 90\n4\n 90\n5\n 90\n6\n 90\n7\n"
        " 94\n12\n";
    QByteArray hrany;
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}})
        hrany += " 90\n" + QByteArray::number(a) + "\n 90\n" + QByteArray::number(b) + "\n";
    Kresli(Entity(krychle + hrany + "  0\nMESH\n 92\n1\n 10\n5\n 94\n1\n 90\n0\n 90\n0\n"));
    EXPECT_EQ(canvas->Druhu("Line").size(), 12u) << "the cube's 12 edges; the one-vertex mesh draws nothing";
    const auto m = Druhu<tDxfMesh>(d);
    int plochy = 0;
    m[0]->ProjdiPlochy([&](const int32_t *, int n) {
        EXPECT_EQ(n, 4);
        ++plochy;
    });
    EXPECT_EQ(plochy, 1) << "the face claiming 9 corners ends the list";
    tDxfLimitsWithSum lim;
    d.GetLimits(lim);
    EXPECT_EQ(lim.z2, 1.0) << "a mesh with an elevation still adds its vertices";
}

TEST_F(DxfSlozene, MeshWithSubdivisionCreasesAndOverridesDrawsItsCage) {
    // A mesh as full writers save it: a subdivision level, creased edges and one face whose
    // colour is overridden (with its own count 92 and colour 62). The plan shows the same cage
    // as the bare mesh, in the mesh's own colour, and keeps every vertex.
    QByteArray krychle = " 71\n2\n 72\n0\n 91\n2\n 92\n8\n";
    for (auto [x, y, z] : {std::array{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 4}, {4, 0, 4}, {4, 4, 4}, {0, 4, 4}})
        krychle += " 10\n" + QByteArray::number(x) + "\n 20\n" + QByteArray::number(y) + "\n 30\n" + QByteArray::number(z) + "\n";
    krychle += " 93\n10\n 90\n4\n 90\n0\n 90\n1\n 90\n2\n 90\n3\n 90\n4\n 90\n4\n 90\n5\n 90\n6\n 90\n7\n 94\n12\n";
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}})
        krychle += " 90\n" + QByteArray::number(a) + "\n 90\n" + QByteArray::number(b) + "\n";
    const QByteArray zacatek = "  0\nMESH\n  8\nCage\n 62\n3\n";
    const QByteArray hrany = " 95\n12\n" + [] {
        QByteArray c;
        for (int i = 0; i < 12; ++i) c += " 140\n" + QByteArray::number(i % 2 ? 0.0 : 5.5) + "\n";
        return c;
    }();
    const QByteArray prepsane = " 90\n1\n 91\n536870912\n 92\n1\n 90\n0\n 62\n1\n";

    Kresli(Entity(zacatek + krychle));
    const auto holy = canvas->Druhu("Line");
    ASSERT_EQ(holy.size(), 12u);
    for (const QByteArray &konec : {hrany, hrany + prepsane, QByteArray(" 95\n0\n") + prepsane}) {
        SCOPED_TRACE(konec.toStdString());
        Kresli(Entity(zacatek + krychle + konec));
        const auto car = canvas->Druhu("Line");
        ASSERT_EQ(car.size(), 12u);
        for (size_t i = 0; i < car.size(); ++i) {
            EXPECT_EQ(car[i].Body, holy[i].Body) << i;
            EXPECT_EQ(Barva::BgraNaColor(car[i].Pero), Barva::RGB(0, 255, 0)) << "colour 3, not the face's 1";
        }
        tDxfLimitsWithSum l;
        d.GetLimits(l);
        EXPECT_EQ(l.x2, 4.0);
        EXPECT_EQ(l.z2, 4.0);
        EXPECT_EQ(Druhu<tDxfMesh>(d)[0]->Vertices.size(), 8u);
    }
}

TEST(DxfSplajny, ReadingCountsWeightsAndExtent) {
    tDxf d;
    d.LoadFromData(Entity("  0\nSPLINE\n 10\n9\n 71\n0\n 72\n8\n 73\n4\n 74\n0\n"
                          " 40\n0\n 40\n0\n 40\n0\n 40\n0\n 40\n1\n 40\n1\n 40\n1\n 40\n1\n 41\n2\n"
                          " 10\n0\n 20\n0\n 10\n1\n 20\n2\n 10\n3\n 20\n2\n 10\n4\n 20\n0\n 10\n99\n 20\n99\n 30\n99\n"
                          "  0\nSPLINE\n 38\n1\n 73\n1\n 10\n50\n 20\n50\n"));
    ASSERT_EQ(d.Entities->Count(), 2);
    auto *s = dynamic_cast<tDxfSpline *>(d.Entities->GetItem(0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Degree, 0);
    EXPECT_EQ(s->ControlPoints[0].x, 0.0) << "a 10 before the counts is dropped";
    EXPECT_EQ(s->ControlPoints[3].x, 4.0);
    EXPECT_EQ(s->Weights, (std::vector<double>{2, 1, 1, 1}));
    EXPECT_EQ(s->KnotValues[7], 1.0);
    tDxfLimitsWithSum lim;
    d.GetLimits(lim);
    EXPECT_EQ(lim.x1, 0.0);
    EXPECT_EQ(lim.x2, 50.0) << "the raised spline counts in the extent";
    EXPECT_EQ(lim.y2, 50.0);
    EXPECT_NE(lim.x2, 99.0) << "the extra point is dropped";
    // Without the raised spline the extra point still adds nothing.
    tDxf jen;
    jen.LoadFromData(Entity("  0\nSPLINE\n 71\n3\n 72\n8\n 73\n4\n"
                            " 40\n0\n 40\n0\n 40\n0\n 40\n0\n 40\n1\n 40\n1\n 40\n1\n 40\n1\n"
                            " 10\n0\n 20\n0\n 10\n1\n 20\n2\n 10\n3\n 20\n2\n 10\n4\n 20\n0\n 10\n99\n 20\n99\n"));
    tDxfLimitsWithSum l2;
    jen.GetLimits(l2);
    EXPECT_EQ(l2.x2, 4.0);
    EXPECT_EQ(l2.y2, 2.0);
}

namespace {
// A spline entity of the given degree, control points (x, y), knots and weights (no group 41
// when empty), flags 70.
QByteArray Splajn(int stupen, const std::vector<QPointF> &body, const std::vector<double> &uzly,
                  const std::vector<double> &vahy = {}, int priznaky = 0) {
    QByteArray b = "  0\nSPLINE\n 62\n1\n 70\n" + QByteArray::number(priznaky) + "\n 71\n" +
                   QByteArray::number(stupen) + "\n 72\n" + QByteArray::number(qsizetype(uzly.size())) + "\n 73\n" +
                   QByteArray::number(qsizetype(body.size())) + "\n 74\n0\n";
    for (double u : uzly) b += " 40\n" + QByteArray::number(u, 'g', 17) + "\n";
    for (double w : vahy) b += " 41\n" + QByteArray::number(w, 'g', 17) + "\n";
    for (const QPointF &p : body)
        b += " 10\n" + QByteArray::number(p.x(), 'g', 17) + "\n 20\n" + QByteArray::number(p.y(), 'g', 17) + "\n 30\n0\n";
    return b;
}

// De Boor's algorithm in homogeneous coordinates, written apart from the drawing code: the
// point of the degree p spline at u inside span [t[a], t[a + 1]).
QPointF DeBoor(int p, int a, double u, const std::vector<QPointF> &P, const std::vector<double> &t,
               const std::vector<double> &w) {
    std::vector<std::array<double, 3>> d;
    for (int j = 0; j <= p; ++j) {
        const size_t i = size_t(a - p + j);
        const double wi = w.empty() ? 1 : w[i];
        d.push_back({P[i].x() * wi, P[i].y() * wi, wi});
    }
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const size_t i = size_t(a - p + j);
            const double alfa = (u - t[i]) / (t[i + size_t(p) + 1 - size_t(r)] - t[i]);
            for (int k = 0; k < 3; ++k) d[size_t(j)][size_t(k)] = (1 - alfa) * d[size_t(j) - 1][size_t(k)] + alfa * d[size_t(j)][size_t(k)];
        }
    return {d[size_t(p)][0] / d[size_t(p)][2], d[size_t(p)][1] / d[size_t(p)][2]};
}

// The points the drawing must give: 20 pieces per non-empty knot span, the start of each
// span after the first being the end of the previous one.
std::vector<QPointF> OcekavaneBody(int p, const std::vector<QPointF> &P, const std::vector<double> &t,
                                   const std::vector<double> &w = {}) {
    std::vector<QPointF> v;
    for (int a = p; a < int(P.size()); ++a) {
        const double t0 = t[size_t(a)], t1 = t[size_t(a) + 1];
        if (!(t1 > t0)) continue;
        for (int k = v.empty() ? 0 : 1; k <= 20; ++k) {
            const double u = k == 20 ? t1 : t0 + (t1 - t0) * k / 20;
            // The end of the last span belongs to it; inside, u = t1 is still this span's limit.
            v.push_back(DeBoor(p, a, k == 20 ? std::nextafter(t1, t0) : u, P, t, w));
        }
    }
    return v;
}
} // namespace

TEST_F(DxfSlozene, SplinesDrawThroughTheirCurve) {
    const double r2 = std::sqrt(0.5);
    const std::vector<QPointF> kvadr = {{0, 0}, {2, 4}, {5, -1}, {7, 2}, {8, 3}, {10, 0}};
    const std::vector<double> kvadrUzly = {0, 0, 0, 1, 2, 2, 3, 3, 3};  // a double inner knot: an empty span
    const std::vector<QPointF> bezier = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    const std::vector<double> bezierUzly = {0, 0, 0, 0, 1, 1, 1, 1};
    // A closed periodic quadratic: the first two points repeated at the end, uniform knots.
    const std::vector<QPointF> uzavreny = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}};
    const std::vector<double> uzavrenyUzly = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    struct tPripad {
        const char *Nazev;
        int Stupen;        // in the file
        int StupenKrivky;  // the degree the curve is evaluated with
        std::vector<QPointF> Body;
        std::vector<double> Uzly, Vahy;
        int Priznaky = 0;
        size_t Pocet;
    };
    const std::vector<tPripad> pripady = {
        {"quadratic with inner knots", 2, 2, kvadr, kvadrUzly, {}, 0, 3 * 20 + 1},
        {"weighted quarter circle", 2, 2, {{1, 0}, {1, 1}, {0, 1}}, {0, 0, 0, 1, 1, 1}, {1, r2, 1}, 0, 21},
        {"degree 0 is cubic", 0, 3, bezier, bezierUzly, {}, 0, 21},
        {"negative degree is cubic", -4, 3, bezier, bezierUzly, {}, 0, 21},
        {"closed periodic", 2, 2, uzavreny, uzavrenyUzly, {}, 1 | 2, 4 * 20 + 1},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.Nazev);
        Kresli(Entity(Splajn(p.Stupen, p.Body, p.Uzly, p.Vahy, p.Priznaky)));
        const auto z = canvas->Druhu("PolyLine");
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].StylStetce, bsClear);
        EXPECT_EQ(Barva::BgraNaColor(z[0].Pero), Barva::RGB(255, 0, 0));
        const std::vector<QPointF> cekam = OcekavaneBody(p.StupenKrivky, p.Body, p.Uzly, p.Vahy);
        ASSERT_EQ(cekam.size(), p.Pocet);
        ASSERT_EQ(z[0].Body.size(), p.Pocet);
        for (size_t i = 0; i < cekam.size(); ++i) Blizko(z[0].Body[i], Z(cekam[i].x(), cekam[i].y()), 1e-6);
    }
    // Clamped curves run from their first control point to their last.
    Kresli(Entity(Splajn(2, kvadr, kvadrUzly)));
    Blizko(canvas->Druhu("PolyLine")[0].Body.front(), Z(0, 0));
    Blizko(canvas->Druhu("PolyLine")[0].Body.back(), Z(10, 0));
    // A knot repeated as often as the degree: the curve passes through its control point.
    Blizko(canvas->Druhu("PolyLine")[0].Body[40], Z(7, 2));
    // The weights make a true circle arc.
    Kresli(Entity(Splajn(2, {{1, 0}, {1, 1}, {0, 1}}, {0, 0, 0, 1, 1, 1}, {1, r2, 1})));
    const auto oblouk = canvas->Druhu("PolyLine");
    ASSERT_EQ(oblouk.size(), 1u);
    for (const QPointF &b : oblouk[0].Body) EXPECT_NEAR(std::hypot(b.x() - 200, 150 - b.y()), 1, 1e-9);
    // The closed one ends where it starts.
    Kresli(Entity(Splajn(2, uzavreny, uzavrenyUzly, {}, 3)));
    Blizko(canvas->Druhu("PolyLine")[0].Body.front(), canvas->Druhu("PolyLine")[0].Body.back());
}

TEST_F(DxfSlozene, SplinesThatAreNotDrawn) {
    std::vector<QPointF> mnoho;
    std::vector<double> mnohoUzlu;
    for (int i = 0; i < 60; ++i) mnoho.push_back({double(i), double(i % 3)});
    for (int i = 0; i < 60 + 27; ++i) mnohoUzlu.push_back(i);
    std::vector<double> mnohoUzlu26 = mnohoUzlu;
    mnohoUzlu26.resize(60 + 26);
    const struct {
        const char *Nazev;
        QByteArray Data;
    } pripady[] = {
        {"a single fit point", "  0\nSPLINE\n 71\n3\n 72\n0\n 73\n0\n 74\n1\n 11\n4\n 21\n4\n"},
        {"degree not below the number of points", Splajn(4, {{0, 0}, {1, 1}, {2, 0}}, {0, 0, 0, 0, 0, 1, 1, 1})},
        {"degree far beyond any drawing", Splajn(30000, {{0, 0}, {1, 1}, {2, 0}, {3, 1}}, {0, 0, 0, 0, 1, 1, 1, 1})},
        {"degree just above the limit", Splajn(26, mnoho, mnohoUzlu)},
        {"knots missing", Splajn(3, {{0, 0}, {1, 1}, {2, 0}, {3, 1}}, {0, 0, 0, 0})},
    };
    for (const auto &p : pripady) {
        Kresli(Entity(p.Data));
        ASSERT_EQ(d.Entities->Count(), 1) << p.Nazev;
        EXPECT_TRUE(canvas->Druhu("PolyLine").empty()) << p.Nazev;
    }
    // The highest degree drawn still draws, and quickly.
    Kresli(Entity(Splajn(25, mnoho, mnohoUzlu26)));
    const auto z = canvas->Druhu("PolyLine");
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].Body.size(), size_t(35 * 20 + 1));
}

TEST_F(DxfSlozene, SplineOfFitPointsOnlyPassesThroughThem) {
    // Some writers keep a spline by its fit points alone: it is drawn through every one of
    // them, smoothly, and the extent holds them.
    Kresli(Entity("  0\nSPLINE\n 62\n1\n 71\n3\n 72\n0\n 73\n0\n 74\n4\n"
                  " 11\n0\n 21\n0\n 11\n2\n 21\n3\n 11\n5\n 21\n3\n 11\n7\n 21\n0\n"));
    const auto z = canvas->Druhu("PolyLine");
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(Barva::BgraNaColor(z[0].Pero), Barva::RGB(255, 0, 0));
    ASSERT_EQ(z[0].Body.size(), size_t(3 * 20 + 1));
    const QPointF fit[] = {{0, 0}, {2, 3}, {5, 3}, {7, 0}};
    for (int i = 0; i < 4; ++i) Blizko(z[0].Body[size_t(i) * 20], Z(fit[i].x(), fit[i].y()), 1e-9);
    // Smooth: no corner at an inner fit point, the pieces on either side run on in one direction.
    for (size_t k : {size_t(20), size_t(40)}) {
        const QPointF a = z[0].Body[k] - z[0].Body[k - 1], b = z[0].Body[k + 1] - z[0].Body[k];
        const double uhel = std::atan2(a.x() * b.y() - a.y() * b.x(), a.x() * b.x() + a.y() * b.y());
        EXPECT_LT(std::abs(uhel), 0.1) << k;
    }
    // Between (2, 3) and (5, 3) the curve bulges above the chord, as the shape asks.
    EXPECT_LT(z[0].Body[30].y(), Z(0, 3).y());
    tDxfLimitsWithSum l;
    d.GetLimits(l);
    EXPECT_EQ(l.x1, 0.0);
    EXPECT_EQ(l.x2, 7.0);
    EXPECT_NEAR(l.y2, 3.375, 1e-9) << "the curve's top between the two upper points";
    EXPECT_EQ(l.y1, 0.0);
    // Two fit points: the straight piece between them.
    Kresli(Entity("  0\nSPLINE\n 74\n2\n 11\n1\n 21\n1\n 11\n4\n 21\n5\n"));
    const auto p = canvas->Druhu("PolyLine");
    ASSERT_EQ(p.size(), 1u);
    for (const QPointF &b : p[0].Body) EXPECT_NEAR((b.x() - 201) * 4 + (b.y() - 149) * 3, 0, 1e-9);
}

TEST_F(DxfSlozene, FixtureSplineIsDrawn) {
    tDxf f;
    f.LoadFromFile(FixturePath(QStringLiteral("dxf/complex_r2000.dxf")));
    ASSERT_TRUE(f.Loaded());
    const auto s = Druhu<tDxfSpline>(f);
    ASSERT_EQ(s.size(), 1u);
    platno.AktDxf = &f;
    tDxfDisplayInfo info;
    info.Init();
    canvas->Vymaz();
    s[0]->Zobraz(&info, nullptr, &platno);
    const auto z = canvas->Druhu("PolyLine");
    ASSERT_EQ(z.size(), 1u);
    ASSERT_EQ(z[0].Body.size(), 21u);
    const std::vector<QPointF> P = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    const auto cekam = OcekavaneBody(3, P, {0, 0, 0, 0, 1, 1, 1, 1});
    for (size_t i = 0; i < cekam.size(); ++i) Blizko(z[0].Body[i], Z(cekam[i].x(), cekam[i].y()));
    platno.AktDxf = &d;
}

TEST_F(DxfSlozene, HatchWithASplineEdgeIsFilled) {
    // Line (0,0)-(10,0), a quadratic spline (10,0) (10,10) (0,10), line (0,10)-(0,0).
    const QByteArray hranice =
        " 92\n1\n 93\n3\n"
        " 72\n1\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n"
        " 72\n4\n 94\n2\n 73\n0\n 74\n0\n 95\n6\n 96\n3\n"
        " 40\n0\n 40\n0\n 40\n0\n 40\n1\n 40\n1\n 40\n1\n"
        " 10\n10\n 20\n0\n 10\n10\n 20\n10\n 10\n0\n 20\n10\n 97\n0\n"
        " 72\n1\n 10\n0\n 20\n10\n 11\n0\n 21\n0\n"
        " 97\n0\n";
    Kresli(Entity("  0\nHATCH\n 62\n1\n 10\n0\n 20\n0\n  2\nSOLID\n 70\n1\n 91\n1\n" + hranice +
                  " 75\n0\n 76\n1\n 98\n0\n"));
    const auto z = canvas->Druhu("Polygon");
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].StylStetce, bsSolid);
    // 2 line points, 20 more along the spline (its start is the line's end), the closing corner.
    ASSERT_EQ(z[0].Body.size(), 23u);
    Blizko(z[0].Body[1], Z(10, 0));
    Blizko(z[0].Body[11], Z(7.5, 7.5));  // the middle of the quadratic arc
    Blizko(z[0].Body[21], Z(0, 10));
    Blizko(z[0].Body[22], Z(0, 0));

    // A pattern over the same outline draws its lines inside it.
    Kresli(Entity("  0\nHATCH\n 62\n1\n  2\nX\n 70\n0\n 91\n1\n" + hranice +
                  " 78\n1\n 53\n0\n 43\n0\n 44\n0\n 45\n0\n 46\n1\n 79\n0\n"));
    size_t cary = 0;
    for (const auto &r : canvas->Zaznamy())
        if (r.Druh == "Line" || r.Druh == "PolyLine" || r.Druh == "PolyPolyLine")
            for (const QPointF &p : r.Body) {
                ++cary;
                const double x = p.x() - 200, y = 150 - p.y();
                // Inside the quarter-disc-like outline: below the spline, (x/10)^.. bounded by it.
                EXPECT_GE(x, -1e-6);
                EXPECT_LE(x, 10 + 1e-6);
                EXPECT_LE(y, 10 + 1e-6);
            }
    EXPECT_GE(cary, 10u);
}

TEST_F(DxfSlozene, PatternsExportAndThreeDColours) {
    Nacti(Entity("  0\nHATCH\n  2\nVZOR\n 70\n0\n 41\n2\n 91\n1\n" + Ctverec(0, 0, 20, 20) +
                 " 78\n1\n 53\n45\n 43\n0\n 44\n0\n 45\n-3.5355339059\n 46\n3.5355339059\n 79\n2\n 49\n1\n 49\n-0.5\n"
                 "  0\nLINE\n"));
    QStringList pat;
    d.ExportAllHatches(pat);
    ASSERT_EQ(pat.size(), 3);
    EXPECT_EQ(pat[0], "*VZOR,VZOR");
    EXPECT_TRUE(pat[1].startsWith("45,")) << pat[1].toStdString();
    EXPECT_TRUE(pat[2].isEmpty());

    tDxfLayer vrstva(nullptr, nullptr);
    vrstva.Color2 = Barva::RGB(1, 2, 3);
    EXPECT_EQ(DxfBarva3D(&platno, 256, &vrstva), Barva::RGB(1, 2, 3));
    EXPECT_EQ(DxfBarva3D(&platno, -3, &vrstva), DxfAciBarvy[3]);
    EXPECT_EQ(DxfBarva3D(&platno, 300, nullptr), Barva::RGB(255, 255, 0));
    d.pZobrazeni->PotlacitBarvy3D = true;
    d.pZobrazeni->Barva3DBgra = 0xFF102030u;
    EXPECT_EQ(DxfBarva3D(&platno, 3, &vrstva), Barva::RGB(0x10, 0x20, 0x30));
}

namespace {
// Counts lines and draws nothing: cheap enough for a million of them.
class tPocitajiciCanvas : public tZaznamovyCanvas {
public:
    using tZaznamovyCanvas::tZaznamovyCanvas;
    int64_t car = 0;
    void Line(double, double, double, double) override { ++car; }
};
} // namespace

TEST_F(DxfSlozene, MultiplyingNestingEndsAtItsBudget) {
    // Ten levels of ten references each would be 10^10 lines.
    QByteArray bloky;
    for (int b = 0; b < 10; ++b) {
        bloky += "  0\nBLOCK\n  2\nB" + QByteArray::number(b) + "\n";
        for (int i = 0; i < 10; ++i)
            bloky += b < 9 ? "  0\nINSERT\n  2\nB" + QByteArray::number(b + 1) + "\n" : QByteArray("  0\nLINE\n 11\n1\n");
        bloky += "  0\nENDBLK\n";
    }
    Nacti(Bloky(bloky) + Entity("  0\nINSERT\n  2\nB0\n"));
    tPlatno vlastni;
    vlastni.AktDxf = &d;
    auto c = std::make_unique<tPocitajiciCanvas>(&vlastni);
    tPocitajiciCanvas *pocitadlo = c.get();
    vlastni.NastavUniCanvas(std::move(c));
    tDxfDisplayInfo info;
    info.Init();
    d.Entities->GetItem(0)->Zobraz(&info, nullptr, &vlastni);
    EXPECT_GT(pocitadlo->car, 1000);
    EXPECT_LE(pocitadlo->car, 1000000);
    tDxfLimitsWithSum lim;
    d.GetLimits(lim);
    EXPECT_EQ(lim.x2, 1.0);
}
