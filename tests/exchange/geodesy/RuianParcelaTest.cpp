// The cadastral parcel element.
#include <gtest/gtest.h>

#include <QDomDocument>

#include "common/ZaznamovyCanvas.h"
#include "core/Stream.h"
#include "exchange/geodesy/Gml.h"
#include "exchange/geodesy/RuianParcela.h"
#include "project/KodyPrvku.h"
#include "common/Registrovano.h"

// Checks the cadastral parcel element as a polyline with additions: its default shape and texts,
// what its record and Assign carry over, how it takes a position from a parsed parcel, and how it
// is drawn. Drawing goes to a recording canvas, and the checks count and compare the lines it has
// stored.
TEST(RuianParcela, TvarZaznamATexty) {
    tRuianParcela p(nullptr);
    ASSERT_EQ(p.DejPocetCar(), 1);
    EXPECT_EQ(p.DejPocetBodu(0), 4);
    EXPECT_EQ(p.DejTypCary(0), 0xC009);
    EXPECT_EQ(p.DejBodCary(0, 2).v.xx, 1);
    p.CisloPozemku = QStringLiteral("1024/3");
    tWhoAmi k;
    EXPECT_EQ(p.WhoAmI(&k, nullptr), 53);
    EXPECT_EQ(k.Kat, 11);
    EXPECT_EQ(k.KKat, 40);
    EXPECT_EQ(k.Info1, QStringLiteral("1024/3"));
    // The default shape is a square with side 2, hence 2 * 2 = 4 and 4 * 2 = 8.
    EXPECT_EQ(k.Info2, QStringLiteral("plocha 4.00 m², obvod 8.00 m"));
    // The record is the polyline's alone: the number and the flags are not kept.
    p.Zobrazit2D = true;
    p.X = 5;
    TMemoryStream s;
    p.Put(s);
    TMemoryStream zaklad;
    // The qualified call bypasses the virtual override, so the base class alone writes the bytes
    // to compare with.
    static_cast<const tLomenice &>(p).tLomenice::Put(zaklad);
    EXPECT_EQ(s.Data(), zaklad.Data());
    s.SetPosition(0);
    tRuianParcela z(nullptr);
    // Without this the four points checked after Get could be the default ones instead of those
    // from the record.
    z.OdstranCary();
    z.Get(s);
    EXPECT_TRUE(z.CisloPozemku.isEmpty());
    EXPECT_FALSE(z.Zobrazit2D);
    EXPECT_FALSE(z.Zobrazit3D);
    EXPECT_EQ(z.X, 5);
    EXPECT_EQ(z.DejPocetBodu(0), 4);
    tRuianParcela a(nullptr);
    a.Assign(&p);
    // Unlike the record, Assign does carry this flag.
    EXPECT_TRUE(a.Zobrazit2D);
    EXPECT_EQ(a.X, 5);
    const tRegistrovano<tKrokRegistrace::Geodezie> registrace;
    std::unique_ptr<tObjektHT> n(VytvorPrvekPodleKodu(kpRuianParcela, nullptr));
    EXPECT_TRUE(dynamic_cast<tRuianParcela *>(n.get()));
}

TEST(RuianParcela, ZParcelyAKresleni) {
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<Parcela><Geometrie><DefinicniBod><Point><pos>30 40</pos></Point></DefinicniBod></Geometrie></Parcela>")));
    tCuzkVfrParcela vfr;
    vfr.NactiZXml(doc.documentElement());
    tRuianParcela p(nullptr);
    p.NactiZCuzkParcely(&vfr);
    EXPECT_EQ(p.X, 30);
    EXPECT_EQ(p.Y, 40);
    p.NactiZCuzkParcely(nullptr);
    tCuzkVfrParcela bezBodu;
    // Neither a null parcel nor one without a point may overwrite the position loaded before.
    p.NactiZCuzkParcely(&bezBodu);
    EXPECT_EQ(p.X, 30);
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    p.Zobraz(&platno, 0, 0, 0);
    // The closed square at the drawing position: four sides.
    const auto cary = c->Druhu(QStringLiteral("Line"));
    EXPECT_EQ(cary.size(), 4u);
    QList<QPointF> zacatky;
    for (const auto &z : cary) zacatky << z.Body[0];
    for (const QPointF &roh : {QPointF(199, 151), QPointF(199, 149), QPointF(201, 149), QPointF(201, 151)})
        EXPECT_TRUE(zacatky.contains(roh)) << roh.x() << " " << roh.y();

    // A curved side is flattened with the context's fine tolerance while the parcel is not
    // selected (the plan as the user reads it), with the coarse one while it is dragged about.
    const tVrchol oblouk[4] = {{-10, -10, 0}, {-10, 10, 1}, {10, 10, 0}, {10, -10, 0}};
    // The default square has to go first, or its sides would be counted too.
    p.OdstranCary();
    p.VytvorCaru(4, oblouk, 0xC009);
    const auto usecek = [&](bool vybrana) {
        // The canvas keeps its lines between drawings, so each count needs an empty one.
        c->Vymaz();
        p.Sel = vybrana;
        p.Zobraz(&platno, 0, 0, 0);
        return c->Druhu(QStringLiteral("Line")).size();
    };
    // Setting the tolerances far apart shows by the line count which one was used, as a smaller
    // one gives more lines.
    platno.BezierNLQ1 = 1e-6;
    platno.BezierNLQ0 = 100;
    const size_t jemne = usecek(false);
    platno.BezierNLQ1 = 100;
    platno.BezierNLQ0 = 1e-6;
    const size_t hrube = usecek(false);
    EXPECT_GT(jemne, hrube + 4);
    // The values are still swapped here, so the selected parcel must follow BezierNLQ0 to get this
    // many lines.
    EXPECT_GE(usecek(true), jemne);
    p.Sel = false;
}
