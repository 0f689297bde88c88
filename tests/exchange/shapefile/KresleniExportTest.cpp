// Drawn curves exported into shapefiles: an open or closed two-point curve is a polyline with
// its length (and a closed one its area), a hatched outline a polygon; GDAL reads them back.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "elements/landscape/Kresleni.h"
#include "exchange/shapefile/EsriExportPrvku.h"
#include "project/Projekt.h"

namespace {

// Runs in two passes. The first builds a curve per case, exports it into a fresh set, checks the
// shape in memory and writes it to a shared temporary folder. The second searches the listing of a
// single ogrinfo run, so the files must all be written before that run. The case's file name
// doubles as the layer name and ties the passes together. The helper waits without a time limit
// and gives an empty string if the program fails to start.
QString SpustOgrinfo(const QString &program, const QStringList &argumenty) {
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(-1)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(CurveExport, PolylineOrPolygonReadBackByGdal) {
    struct tPripad {
        const char *soubor;
        bool uzavrit, srafa;
        std::vector<tVrchol> vrcholy;
        const char *geometrie;
        int typ;
        QStringList atributy;
    };
    // The step from (0, 0) to (3, 4) is 5 long; closed, it runs there and back, so 10 with area 0.
    // The open path of three points measures 3 + 4 = 7 without the closing side, yet its hatched
    // area is that of the full triangle, 3 * 4 / 2 = 6.
    const tPripad pripady[] = {
        {"otevrena", false, false, {{0, 0, 0}, {3, 4, 0}}, "Geometry: Line String", kEsriPolyLine,
         {"Delka_m (Real) = 5.0"}},
        {"uzavrena", true, true, {{0, 0, 0}, {3, 4, 0}}, "Geometry: Line String", kEsriPolyLine,
         {"Obvod_m (Real) = 10.0", "Plocha_m2 (Real) = 0.0"}},
        {"plocha", false, true, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, "Geometry: Polygon", kEsriPolygon,
         {"Delka_m (Real) = 7.0", "Plocha_m2 (Real) = 6.0"}},
    };
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    QTemporaryDir dir;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.soubor);
        tProjekt projekt;
        projekt.Vykres.GpsPoziceSirka = 50.08;
        projekt.Vykres.GpsPoziceDelka = 14.42;
        tKresleniKrivka k(&projekt);
        k.Uzavrit = c.uzavrit;
        if (c.srafa) k.Srafovani.NastavPlnouBarvu(0xFF00FF00u, 1);
        k.OdstranCary();
        k.VytvorCaru(int32_t(c.vrcholy.size()), c.vrcholy.data(), c.uzavrit ? 0xF00B : 0xF003);
        tEsriExport set(false);
        tEsriExportPrvku cil(set);
        k.ExportujDoEsri(&cil, &projekt);
        ASSERT_EQ(set.Klice().size(), 1);
        tEsriShp *shp = set.DejShp(set.Klice()[0], false);
        ASSERT_EQ(shp->Count(), 1);
        EXPECT_EQ(shp->ShapeType, c.typ);
        EXPECT_EQ(shp->GetShapes(0)->ShapeType(), c.typ);
        const QString cesta = dir.filePath(QString::fromLatin1(c.soubor) + QStringLiteral(".shp"));
        QStringList pole;
        // The part before the first blank is the field name, so "Delka_m (Real) = 5.0" asks the
        // writer for the column Delka_m.
        for (const QString &a : c.atributy) pole << a.section(QLatin1Char(' '), 0, 0);
        shp->ZapisDoSouboru(cesta, pole);
    }
    // The skip comes after the first loop, so the checks in memory run even where the tool is not
    // installed.
    if (ogrinfo.isEmpty()) GTEST_SKIP() << "gdal-bin missing";
    // One run of GDAL over the folder reads every file as a layer of its own.
    const QString info = SpustOgrinfo(ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-al"), dir.path()});
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.soubor);
        // Keeps the text between this layer's heading and the next one, so that a value found in
        // another layer cannot satisfy the checks.
        const QString vrstva = info.section(QStringLiteral("Layer name: ") + QString::fromLatin1(c.soubor) + QLatin1Char('\n'), 1)
                                   .section(QStringLiteral("Layer name: "), 0, 0);
        ASSERT_FALSE(vrstva.isEmpty()) << info.toStdString();
        EXPECT_TRUE(vrstva.contains(QString::fromLatin1(c.geometrie))) << vrstva.toStdString();
        EXPECT_TRUE(vrstva.contains(QStringLiteral("Feature Count: 1")));
        for (const QString &a : c.atributy) EXPECT_TRUE(vrstva.contains(a)) << a.toStdString() << "\n" << vrstva.toStdString();
    }
}
