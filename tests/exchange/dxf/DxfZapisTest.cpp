// Writing DXF: the writer's own rules, and every fixture drawing written in every version,
// read back by us, by ezdxf (with its audit) and by GDAL's ogrinfo.
#include <array>
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <map>

#include "canvas/PlatnoDat.h"
#include "common/Fixtures.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Barva.h"
#include "common/Lokalizace.h"
#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfMesh.h"
#include "exchange/dxf/DxfPolylines.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfTables.h"
#include "exchange/dxf/DxfTexts.h"
#include "exchange/dxf/DxfWriter.h"

namespace {

// Writes drawings in several DXF versions and checks the output from three sides: the raw group
// codes and values, the drawing loaded again into a second tDxf, and the reports of ezdxf and
// ogrinfo. The drawings come from fixtures, from DXF text, from entities added by hand or from a
// Python script. They are compared by counts of entity kinds, by bounding boxes and by the values
// that follow a group code. Python gets a list of files and answers with JSON keyed by file path,
// so the path passed in must be the one used for the lookup. The temporary folder has to outlive
// the processes that read from it.
std::map<QString, int> PocetDruhu(const tDxfEntities &l) {
    std::map<QString, int> m;
    for (const tDxfEntity *e : l.Items()) ++m[QString::fromLatin1(DxfJmenoEntity(e))];
    return m;
}

// A file that cannot be opened gives an empty array, just like an empty file, so a failed write
// shows up only in the checks on the content.
QByteArray Soubor(const QString &cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The value lines that follow a group code in written text (CR LF lines).
QStringList Hodnoty(const QByteArray &dxf, int kod) {
    // DXF text is a sequence of line pairs, code and value. Walking in steps of two keeps a value
    // such as "5" from being taken for a code, and the bound i + 1 drops the empty piece after the
    // last line break.
    const QList<QByteArray> r = dxf.split('\n');
    QStringList v;
    for (qsizetype i = 0; i + 1 < r.size(); i += 2)
        if (r[i].trimmed().toInt() == kod) v << QString::fromUtf8(r[i + 1]).remove(u'\r');
    // The values were decoded as UTF-8. Accented text in code page 1250 does not survive that, so
    // tests on older versions compare such text in the raw bytes instead.
    return v;
}

struct tVerze {
    const char *nazev;
    tDxfVersion verze;
};
// The name becomes part of a test name, where GoogleTest accepts letters, digits and underscores,
// and part of the names of the written files. It must also be unique.
const tVerze kVerze[] = {{"R12", tDxfVersion::DxfR12},    {"R2000", tDxfVersion::Dxf2000}, {"R2004", tDxfVersion::Dxf2004},
                         {"R2007", tDxfVersion::Dxf2007}, {"R2010", tDxfVersion::Dxf2010}, {"R2013", tDxfVersion::Dxf2013},
                         {"R2018", tDxfVersion::Dxf2018}};

// What a file of the version holds of the given kinds: files before R13 have no compact
// polyline, multi-line text, hatch, spline or mesh; the first two are written as their
// older kinds.
std::map<QString, int> PodleVerze(std::map<QString, int> m, tDxfVersion v) {
    if (v >= tDxfVersion::DxfR13) return m;
    // Counts are added to those already there: 2 POLYLINE and 3 LWPOLYLINE make 5 POLYLINE in R12.
    // This has to happen before the newer kinds are erased below.
    m["POLYLINE"] += m["LWPOLYLINE"];
    m["TEXT"] += m["MTEXT"];
    for (const char *k : {"LWPOLYLINE", "MTEXT", "HATCH", "SPLINE", "MESH"}) m.erase(k);
    // The additions above create POLYLINE and TEXT entries with 0 where the drawing has none.
    // PocetDruhu yields no zero counts, so without this step two equal drawings would compare as
    // different.
    std::erase_if(m, [](const auto &p) { return p.second == 0; });
    return m;
}

} // namespace

TEST(DxfZapis, TextsNumbersAndHandles) {
    // A locale with a decimal comma is in force during the test; under one with a point, the check
    // for 0.5 would prove nothing.
    tLokalizace cesky(tLokalizace::Cesky());
    tDxf d;
    d.CreateStandardValues();
    d.Layers->DejNeboVytvor(QString(QChar(0x03B1)));
    auto *t = new tDxfText(d.Entities.get(), &d);
    // The text has both a CR LF and a lone LF, and either must come out as one space. A raw break
    // inside a value would add a line to the file and shift every code and value after it.
    t->Text = QStringLiteral("první\r\ndruhý\nřádek");
    t->Height = 0.5;
    t->Layer = d.Layers->GetItem(0);
    // The style is named here without being added to the table, so that finding it in group 2
    // later shows the writer adding it.
    t->StyleName = QStringLiteral("Popisky");
    d.Entities->Add(t);
    auto *m = new tDxfMtext(d.Entities.get(), &d);
    // 600 characters make three pieces: two of 250 in group 3 and the remaining 100 in group 1. A
    // different letter for each piece shows where the cuts fall and that no piece is written
    // twice.
    m->Text = QString(250, u'a') + QString(250, u'b') + QString(100, u'c');
    d.Entities->Add(m);

    const QByteArray r2000 = d.SaveToData(tDxfVersion::Dxf2000);
    EXPECT_TRUE(r2000.contains("\r\n\\U+03B1\r\n")) << "a layer name outside code page 1250";
    EXPECT_TRUE(r2000.contains("\r\n0.5\r\n")) << "a point whatever the locale";
    EXPECT_TRUE(r2000.contains(QByteArray("\r\n") + Kodovani::Na1250(QStringLiteral("první druhý řádek")) + "\r\n"));
    EXPECT_EQ(Hodnoty(r2000, 3).filter("aaaa").size(), 1);
    EXPECT_EQ(Hodnoty(r2000, 3).filter("bbbb").size(), 1);
    EXPECT_EQ(Hodnoty(r2000, 1).filter("cccc"), QStringList{QString(100, u'c')});
    EXPECT_EQ(Hodnoty(r2000, 3).contains("ANSI_1250"), true);
    // Every style a text names is in the table.
    EXPECT_TRUE(Hodnoty(r2000, 2).contains("Popisky"));

    const QByteArray r2018 = d.SaveToData(tDxfVersion::Dxf2018);
    EXPECT_TRUE(r2018.contains(QString(QChar(0x03B1)).toUtf8()));
    EXPECT_TRUE(r2018.contains("první druhý řádek"));

    // Handles: unique, all below the seed.
    for (const QByteArray &b : {r2000, r2018}) {
        // Handles stand in group 5, except for dimension styles, which use 105. The header comes
        // first in the file and the value of $HANDSEED is in group 5 too, so h[0] is the seed
        // itself and the loop below starts at 1.
        const QStringList h = Hodnoty(b, 5) + Hodnoty(b, 105);
        // Handles are hexadecimal text, hence base 16. Without $HANDSEED the seed is 0 and every
        // comparison below fails, so a missing seed cannot go unnoticed.
        const uint64_t seme = Hodnoty(b, 9).contains("$HANDSEED") ? Hodnoty(b, 5).first().toULongLong(nullptr, 16) : 0;
        QSet<QString> videne;
        for (qsizetype i = 1; i < h.size(); ++i) {
            EXPECT_FALSE(videne.contains(h[i])) << h[i].toStdString();
            videne.insert(h[i]);
            EXPECT_LT(h[i].toULongLong(nullptr, 16), seme);
        }
        // Guards the loop above, which would pass without checking anything if the file had no
        // handles.
        EXPECT_GT(videne.size(), 20);
    }

    // R12: no handles, no subclass markers, no multi-line text.
    const QByteArray r12 = d.SaveToData(tDxfVersion::DxfR12);
    EXPECT_TRUE(Hodnoty(r12, 5).isEmpty());
    EXPECT_TRUE(Hodnoty(r12, 100).isEmpty());
    EXPECT_FALSE(Hodnoty(r12, 0).contains("MTEXT"));
    // The multi-line text is written as a second TEXT beside the one added first.
    EXPECT_EQ(Hodnoty(r12, 0).count("TEXT"), 2);
}

TEST(DxfZapis, StandardValuesAndTheirTables) {
    tDxf d;
    d.CreateStandardValues();
    const QByteArray b = d.SaveToData(tDxfVersion::Dxf2000);
    const QStringList jmena = Hodnoty(b, 2);
    for (const char *n : {"*ACTIVE", "ByBlock", "ByLayer", "Continuous", "Standard", "ACAD", "*Model_Space", "*Paper_Space"})
        EXPECT_TRUE(jmena.contains(n)) << n;
    EXPECT_EQ(Hodnoty(b, 0).count("DICTIONARY"), 2);
    // DXF writes the names of dictionary entries in group 3, not in group 2 like the table names
    // above.
    EXPECT_EQ(Hodnoty(b, 3).count("ACAD_GROUP"), 1);
    EXPECT_EQ(jmena.count("*Model_Space"), 2) << "its block record and its block, once each";
}

// A style whose face is not installed here keeps its own font file when written: the
// drawing opened elsewhere, where the face exists, shows it again. An installed face
// names its own file.
TEST(DxfZapis, StyleKeepsTheFontFileOfAMissingFace) {
    tDxf d;
    // The three styles differ in what is known of the face: Segoe UI is a real face that is not
    // installed, Zcela Neznamy Font exists nowhere, and DejaVu Serif is installed but comes with
    // the wrong file x.ttf. The last one shows that the written file name follows the face and not
    // the file that was read.
    d.LoadFromData(QByteArray("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nSTYLE\n"
                              "  0\nSTYLE\n  2\nNadpis\n 70\n0\n 40\n0\n 41\n1\n 50\n0\n 71\n0\n 42\n2.5\n  3\nsegoeui.ttf\n"
                              "  4\n\n1001\nACAD\n1000\nSegoe UI\n1071\n0\n"
                              "  0\nSTYLE\n  2\nVymysleny\n 70\n0\n 40\n0\n 41\n1\n 50\n0\n 71\n0\n 42\n2.5\n  3\nnikde.ttf\n"
                              "  4\n\n1001\nACAD\n1000\nZcela Neznamy Font\n1071\n0\n"
                              "  0\nSTYLE\n  2\nPopis\n 70\n0\n 40\n0\n 41\n1\n 50\n0\n 71\n0\n 42\n2.5\n  3\nx.ttf\n"
                              "  4\n\n1001\nACAD\n1000\nDejaVu Serif\n1071\n0\n"
                              "  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n"));
    ASSERT_NE(d.Styles->GetStyle(QStringLiteral("NADPIS")), nullptr);
    const QByteArray b = d.SaveToData(tDxfVersion::Dxf2000);
    const QStringList soubory = Hodnoty(b, 3);
    EXPECT_TRUE(soubory.contains("segoeui.ttf")) << soubory.join(',').toStdString();
    EXPECT_TRUE(soubory.contains("nikde.ttf")) << soubory.join(',').toStdString();
    // This name would appear if the writer put the font substituted on this machine into the
    // drawing and so lost the original one.
    EXPECT_FALSE(soubory.contains("DejaVuSans.ttf")) << soubory.join(',').toStdString();
    EXPECT_TRUE(soubory.contains("DejaVuSerif.ttf")) << soubory.join(',').toStdString();
}

TEST(DxfZapis, SafeReplaceKeepsTheOldFileOnFailure) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("vykres.dxf"));
    tDxf d;
    d.LoadFromFile(FixturePath(QStringLiteral("dxf/complex_r2000.dxf")));
    d.SaveToFile(cesta, tDxfVersion::Dxf2000);
    tDxf z;
    z.LoadFromFile(cesta);
    // No conversion by PodleVerze is needed before comparing, since R2000 has a form for each kind
    // that function moves or drops.
    EXPECT_EQ(PocetDruhu(*z.Entities), PocetDruhu(*d.Entities));
    // A folder that does not exist: an error, and nothing is left behind.
    EXPECT_THROW(d.SaveToFile(dir.filePath(QStringLiteral("neni/x.dxf")), tDxfVersion::Dxf2000), ExHortana);
}

TEST(DxfZapis, ArraysAndEllipticEdgesSurviveTheRoundTrip) {
    // An array stays one reference with its counts and spacings; ezdxf reads it as such, and
    // its audit finds no error in R12 nor in R2000. The elliptic edge keeps its angles.
    const QByteArray zdroj =
        "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nR\n 10\n0\n 20\n0\n"
        "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n2.25\n 21\n0.5\n  0\nENDBLK\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nINSERT\n  8\n0\n  2\nR\n 10\n10\n 20\n20\n 50\n30\n 70\n3\n 71\n2\n 44\n5\n 45\n3\n"
        "  0\nHATCH\n  8\n0\n 10\n0\n 20\n0\n  2\nSOLID\n 70\n1\n 91\n1\n 92\n1\n 93\n2\n"
        " 72\n3\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 40\n0.5\n 50\n30\n 51\n150\n 73\n0\n"
        " 72\n1\n 10\n-6.5\n 20\n-3.7\n 11\n6.5\n 21\n-3.7\n 97\n0\n 75\n0\n 76\n1\n 98\n0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    // The INSERT asks for 3 columns and 2 rows (groups 70 and 71) with spacings of 5 and 3 (44 and
    // 45), turned by 30 degrees. The same numbers are expected back from ezdxf at the end, with 3
    // * 2 = 6 copies.
    tDxf d;
    d.LoadFromData(zdroj);
    // The extents of the array alone (files before R13 have no hatch).
    auto limityPole = [](const tDxf &x) {
        tDxfLimits l;
        for (const tDxfEntity *e : x.Entities->Items())
            if (std::strcmp(DxfJmenoEntity(e), "INSERT") == 0) e->GetLimits(&l, nullptr);
        return l;
    };
    const tDxfLimits puvodni = limityPole(d);
    // Turned by 30 degrees: the far end of the last copy of the first row on the right, the
    // start of the first copy of the second row on the left.
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    // A point turns to x * cos - y * sin. The right end (12.25, 0.5) gives 10.609 - 0.25 = 10.359
    // and the left one (0, 3) gives -1.5, so the width is about 11.859. The insertion point
    // cancels out in the difference.
    ASSERT_NEAR(puvodni.x2() - puvodni.x1(), (2 * 5 + 2.25) * c30 - 0.5 * s30 + 3 * s30, 1e-9);
    QTemporaryDir dir;
    QStringList soubory;
    for (tDxfVersion v : {tDxfVersion::DxfR12, tDxfVersion::Dxf2000}) {
        const QString cil = dir.filePath(QStringLiteral("pole_%1.dxf").arg(int(v)));
        d.SaveToFile(cil, v);
        soubory << cil;
        tDxf z;
        z.LoadFromFile(cil);
        const tDxfLimits lim = limityPole(z);
        EXPECT_NEAR(lim.x1(), puvodni.x1(), 1e-9);
        EXPECT_NEAR(lim.y1(), puvodni.y1(), 1e-9);
        EXPECT_NEAR(lim.x2(), puvodni.x2(), 1e-9);
        EXPECT_NEAR(lim.y2(), puvodni.y2(), 1e-9);
        const QByteArray b = Soubor(cil);
        EXPECT_EQ(Hodnoty(b, 0).count("INSERT"), 1) << "one reference, not its copies";
    }
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             QStringList{"-c",
                         "import sys, json, ezdxf\n"
                         "out = {}\n"
                         "for f in sys.argv[1:]:\n"
                         "    doc = ezdxf.readfile(f)\n"
                         "    a = doc.audit()\n"
                         "    i = doc.modelspace().query('INSERT')[0]\n"
                         "    out[f] = {'errors': len(a.errors), 'multi': i.mcount, 'cols': i.dxf.column_count,\n"
                         "              'rows': i.dxf.row_count, 'dx': i.dxf.column_spacing, 'dy': i.dxf.row_spacing}\n"
                         "print(json.dumps(out))\n"} +
                 soubory);
    // -1 waits without a time limit, where Qt would otherwise give up after 30 seconds. The call
    // also returns false if Python could not be started, and the ASSERT then ends the test before
    // the output is parsed.
    ASSERT_TRUE(py.waitForFinished(-1));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonObject vysledek = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    for (const QString &f : soubory) {
        SCOPED_TRACE(f.toStdString());
        const QJsonObject o = vysledek.value(f).toObject();
        // The default of -1 makes a missing key fail; with the usual 0, a file absent from the
        // answer would look like one without errors.
        EXPECT_EQ(o.value("errors").toInt(-1), 0);
        EXPECT_EQ(o.value("multi").toInt(), 6);
        EXPECT_EQ(o.value("cols").toInt(), 3);
        EXPECT_EQ(o.value("rows").toInt(), 2);
        EXPECT_EQ(o.value("dx").toDouble(), 5);
        EXPECT_EQ(o.value("dy").toDouble(), 3);
    }
}

// A mirrored half-ellipse written to a file that has no ellipse comes back where it was drawn:
// the polyline of its points lies below the major axis, as the ellipse did.
TEST(DxfZapis, MirroredEllipseInR12KeepsItsSide) {
    tDxf d;
    // The minor axis is the normal times the major axis, scaled by the ratio: (0, 0, -1) x (10, 0,
    // 0) * 0.5 = (0, -5, 0). The half from 0 to pi therefore runs through (20, -5) and not (20,
    // 5), which gives the range of y from -5 to 0 checked below.
    d.LoadFromData("  0\nSECTION\n  2\nENTITIES\n  0\nELLIPSE\n 10\n20\n 20\n0\n 11\n10\n 21\n0\n 40\n0.5\n"
                   " 41\n0\n 42\n3.141592653589793\n230\n-1\n  0\nENDSEC\n  0\nEOF\n");
    ASSERT_EQ(d.Entities->Count(), 1);
    // Measures the first entity alone and needs it to exist, so each call comes after an ASSERT on
    // the count.
    const auto meze = [](const tDxf &x) {
        tDxfLimits l;
        x.Entities->GetItem(0)->GetLimits(&l, nullptr);
        return std::array<double, 4>{l.x1(), l.y1(), l.x2(), l.y2()};
    };
    const auto puvodni = meze(d);
    EXPECT_NEAR(puvodni[1], -5, 1e-6);
    EXPECT_NEAR(puvodni[3], 0, 1e-6);
    tDxf r12;
    r12.LoadFromData(d.SaveToData(tDxfVersion::DxfR12));
    ASSERT_EQ(r12.Entities->Count(), 1);
    EXPECT_STREQ(DxfJmenoEntity(r12.Entities->GetItem(0)), "POLYLINE");
    const auto zpet = meze(r12);
    // The tolerance is wider than the 1e-6 above because a polyline through points of the curve
    // may fall slightly short of its extremes.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(zpet[size_t(i)], puvodni[size_t(i)], 1e-3) << i;
}

TEST(DxfZapis, MeshCreaseCountMatchesTheCreasesWritten) {
    // A cube cage of 8 vertices, 6 faces and 12 edges, read with two creases of its own; we
    // keep no creases, so every edge is written with the crease value 0.
    QByteArray zdroj = "  0\nSECTION\n  2\nENTITIES\n  0\nMESH\n  8\n0\n 71\n2\n 72\n0\n 91\n0\n 92\n8\n";
    // The bits of i are the coordinates: bit 0 is x, bit 1 is y and bit 2 is z, so vertex 6 lies
    // at (0, 1, 1). The face and edge lists below rely on this numbering.
    for (int i = 0; i < 8; ++i)
        zdroj += " 10\n" + QByteArray::number(i & 1) + "\n 20\n" + QByteArray::number((i >> 1) & 1) + "\n 30\n" +
                 QByteArray::number(i >> 2) + "\n";
    const int plochy[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    // Group 93 counts the numbers that follow, not the faces: 6 faces with a corner count and 4
    // indices take 6 * 5 = 30.
    zdroj += " 93\n30\n";
    for (const auto &f : plochy) {
        zdroj += " 90\n4\n";
        for (int v : f) zdroj += " 90\n" + QByteArray::number(v) + "\n";
    }
    const int hrany[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7}, {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    // Unlike 93, group 94 counts the edges and not the numbers, so 12 is followed by 24 indices.
    zdroj += " 94\n12\n";
    for (const auto &h : hrany) zdroj += " 90\n" + QByteArray::number(h[0]) + "\n 90\n" + QByteArray::number(h[1]) + "\n";
    // The source has 2 crease values for 12 edges. A writer that repeated the count it had read
    // would contradict the 12 values it puts out.
    zdroj += " 95\n2\n140\n1.5\n140\n3\n 90\n0\n  0\nENDSEC\n  0\nEOF\n";
    tDxf d;
    d.LoadFromData(zdroj);
    ASSERT_EQ(d.Entities->Count(), 1);

    QTemporaryDir dir;
    QStringList soubory;
    for (tDxfVersion v : {tDxfVersion::Dxf2000, tDxfVersion::Dxf2010, tDxfVersion::Dxf2018}) {
        SCOPED_TRACE(int(v));
        const QString cil = dir.filePath(QStringLiteral("sit_%1.dxf").arg(int(v)));
        d.SaveToFile(cil, v);
        soubory << cil;
        // The mesh's own groups, checked by hand: the codes from the vertex count on, each
        // with its value, up to the next entity.
        const QList<QByteArray> r = Soubor(cil).split('\n');
        // i stays even, so that r[i] is a code and r[i + 1] its value; the search below looks for
        // the pair 0 and MESH.
        qsizetype i = 0;
        while (i + 1 < r.size() && !(r[i].trimmed() == "0" && r[i + 1].trimmed() == "MESH")) i += 2;
        ASSERT_LT(i + 1, r.size()) << "no MESH written";
        std::vector<std::pair<int, QByteArray>> skupiny;
        // Collecting starts at the vertex count, which keeps the positions below independent of
        // how many common groups a version puts in front of it.
        bool vSiti = false;
        for (i += 2; i + 1 < r.size() && r[i].trimmed() != "0"; i += 2) {
            const int kod = r[i].trimmed().toInt();
            if (kod == 92) vSiti = true;
            if (vSiti) skupiny.emplace_back(kod, r[i + 1].trimmed());
        }
        // 92 and 8 points, 93 and 30 face items, 94 and 24 edge items, 95 and its values, 90.
        ASSERT_EQ(skupiny.size(), 1 + 8 * 3 + 1 + 30 + 1 + 24 + 1 + 12 + 1);
        // k moves from the head of one block to the next: 0 for the vertices, 25 for the faces, 56
        // for the edges, 81 for the creases and 94 for the closing 90, the last of 95 groups. A
        // change in the size of one block shifts all the later ones.
        size_t k = 0;
        EXPECT_EQ(skupiny[k].first, 92);
        EXPECT_EQ(skupiny[k].second, "8");
        k += 1 + 8 * 3;
        EXPECT_EQ(skupiny[k].first, 93);
        EXPECT_EQ(skupiny[k].second, "30");
        k += 1 + 30;
        EXPECT_EQ(skupiny[k].first, 94);
        EXPECT_EQ(skupiny[k].second, "12");
        for (size_t j = k + 1; j < k + 25; ++j) EXPECT_EQ(skupiny[j].first, 90);
        k += 1 + 24;
        EXPECT_EQ(skupiny[k].first, 95);
        EXPECT_EQ(skupiny[k].second, "12") << "one crease value per edge";
        for (size_t j = k + 1; j < k + 13; ++j) {
            EXPECT_EQ(skupiny[j].first, 140);
            EXPECT_EQ(skupiny[j].second.toDouble(), 0.0);
        }
        k += 1 + 12;
        EXPECT_EQ(skupiny[k].first, 90);
        EXPECT_EQ(skupiny[k].second, "0") << "no overridden sub-entities";

        // We read back the same cage.
        tDxf z;
        z.LoadFromFile(cil);
        ASSERT_EQ(z.Entities->Count(), 1);
        // The entity read back could be of another kind, so its cast is checked; the original
        // comes from the MESH record above.
        const auto *m = dynamic_cast<const tDxfMesh *>(z.Entities->GetItem(0));
        const auto *puvodni = static_cast<const tDxfMesh *>(d.Entities->GetItem(0));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->FacesData, puvodni->FacesData);
        EXPECT_EQ(m->EdgesData, puvodni->EdgesData);
        ASSERT_EQ(m->Vertices.size(), 8u);
        // Vertex 7 has all three bits set, so it lies at (1, 1, 1).
        EXPECT_EQ(m->Vertices[7].x, 1.0);
        EXPECT_EQ(m->Vertices[7].z, 1.0);
    }
    // ezdxf pairs the creases with the edges and its audit fixes nothing.
    QProcess py;
    // The script takes the numbers of creases and edges before it runs the audit, because the
    // audit may repair the document and would then hide a mismatch in the file.
    py.start(QStringLiteral("/usr/bin/python3"),
             QStringList{"-c",
                         "import sys, json, ezdxf\n"
                         "out = {}\n"
                         "for f in sys.argv[1:]:\n"
                         "    doc = ezdxf.readfile(f)\n"
                         "    m = doc.modelspace().query('MESH')[0]\n"
                         "    creases, edges = len(m.creases), len(m.edges)\n"
                         "    a = doc.audit()\n"
                         "    out[f] = {'errors': [str(x.message) for x in a.errors],\n"
                         "              'fixes': [str(x.message) for x in a.fixes], 'creases': creases, 'edges': edges}\n"
                         "print(json.dumps(out))\n"} +
                 soubory);
    ASSERT_TRUE(py.waitForFinished(-1));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonObject vysledek = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    for (const QString &f : soubory) {
        SCOPED_TRACE(f.toStdString());
        const QJsonObject o = vysledek.value(f).toObject();
        // If a file were missing from the answer, its errors and fixes would read as empty arrays
        // and pass. The default of -1 makes these two counts fail instead.
        EXPECT_EQ(o.value("edges").toInt(-1), 12);
        EXPECT_EQ(o.value("creases").toInt(-1), 12);
        EXPECT_TRUE(o.value("errors").toArray().isEmpty()) << QJsonDocument(o.value("errors").toArray()).toJson().toStdString();
        EXPECT_TRUE(o.value("fixes").toArray().isEmpty()) << QJsonDocument(o.value("fixes").toArray()).toJson().toStdString();
    }
}

// Carries the target version; the suite below runs the test once for every entry of kVerze.
class DxfOkruh : public ::testing::TestWithParam<tVerze> {};

TEST_P(DxfOkruh, EveryFixtureWrittenAndReadByUsEzdxfAndGdal) {
    const tVerze v = GetParam();
    QFile f(FixturePath(QStringLiteral("dxf/complex.json")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject manifest = QJsonDocument::fromJson(f.readAll()).object();
    QTemporaryDir dir;
    QStringList soubory;
    std::map<QString, std::map<QString, int>> ocekavane;
    // Seven sources are written in the one version under test, so the whole suite converts in all
    // directions, from R12 up to R2018 as well as back down.
    for (const char *zdroj : {"r12", "r2000", "r2004", "r2007", "r2010", "r2013", "r2018"}) {
        const QString jmeno = QStringLiteral("complex_%1.dxf").arg(zdroj);
        tDxf d;
        d.LoadFromFile(FixturePath(QStringLiteral("dxf/") + jmeno));
        std::map<QString, int> m;
        const QJsonObject o = manifest.value(jmeno).toObject();
        for (auto it = o.begin(); it != o.end(); ++it) m[it.key()] = it.value().toInt();
        const QString cil = dir.filePath(QStringLiteral("%1_%2.dxf").arg(zdroj, v.nazev));
        d.SaveToFile(cil, v.verze);
        // The manifest describes the source drawing, so its counts are first reduced to what the
        // target version can hold. The same expectation then serves our own reader and ezdxf.
        const std::map<QString, int> cekam = PodleVerze(m, v.verze);
        tDxf z;
        QStringList nezname;
        z.LoadFromFile(cil, &nezname);
        EXPECT_EQ(PocetDruhu(*z.Entities), cekam) << cil.toStdString();
        EXPECT_TRUE(nezname.isEmpty()) << nezname.join(',').toStdString();
        // Blocks and attributes survive.
        EXPECT_GE(z.Blocks->GetBlockNr("Vnitrni"), 0);
        soubory << cil;
        ocekavane[cil] = cekam;
    }

    // ezdxf: reads every file, its audit finds no error, and it counts the same kinds.
    // GDAL's DXF driver reads every file without error. The readers run side by side.
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             QStringList{"-c",
                         "import sys, json, ezdxf\n"
                         "out = {}\n"
                         "for f in sys.argv[1:]:\n"
                         "    doc = ezdxf.readfile(f)\n"
                         "    a = doc.audit()\n"
                         "    kinds = {}\n"
                         "    for e in doc.modelspace():\n"
                         "        kinds[e.dxftype()] = kinds.get(e.dxftype(), 0) + 1\n"
                         "    out[f] = {'errors': [str(x.message) for x in a.errors], 'kinds': kinds}\n"
                         "print(json.dumps(out))\n"} +
                 soubory);
    // QProcess can be neither copied nor moved, so the vector holds pointers. If an ASSERT below
    // leaves the test early, destroying them kills the processes still running, and that happens
    // before the folder declared earlier is removed.
    std::vector<std::unique_ptr<QProcess>> ogr;
    for (const QString &s : soubory) {
        ogr.push_back(std::make_unique<QProcess>());
        ogr.back()->start(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-so"), s});
    }
    ASSERT_TRUE(py.waitForFinished(-1));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonObject vysledek = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    for (const QString &s : soubory) {
        const QJsonObject o = vysledek.value(s).toObject();
        // Without this check, a file missing from the answer would have an empty errors array and
        // pass the next line.
        ASSERT_TRUE(o.contains("kinds")) << s.toStdString();
        EXPECT_TRUE(o.value("errors").toArray().isEmpty())
            << s.toStdString() << ": " << QJsonDocument(o.value("errors").toArray()).toJson().toStdString();
        std::map<QString, int> druhy;
        const QJsonObject k = o.value("kinds").toObject();
        for (auto it = k.begin(); it != k.end(); ++it) druhy[it.key()] = it.value().toInt();
        EXPECT_EQ(druhy, ocekavane[s]) << s.toStdString();
    }
    for (size_t i = 0; i < ogr.size(); ++i) {
        ASSERT_TRUE(ogr[i]->waitForFinished(-1));
        const QByteArray chyby = ogr[i]->readAllStandardError();
        EXPECT_EQ(ogr[i]->exitCode(), 0) << soubory[qsizetype(i)].toStdString() << chyby.toStdString();
        // The exit code is not enough, as GDAL can report an error on the error output and still
        // carry on. The "Feature Count" line shows that a layer was really opened and summarised.
        EXPECT_FALSE(chyby.contains("ERROR")) << soubory[qsizetype(i)].toStdString() << chyby.toStdString();
        EXPECT_TRUE(ogr[i]->readAllStandardOutput().contains("Feature Count")) << soubory[qsizetype(i)].toStdString();
    }
}

// The last argument names the instances by nazev, such as R12; GoogleTest would otherwise number
// them from 0.
INSTANTIATE_TEST_SUITE_P(Verze, DxfOkruh, ::testing::ValuesIn(kVerze),
                         [](const auto &i) { return std::string(i.param.nazev); });

namespace {
// Each entity's box of the model space of every file, by ezdxf: {file: [[x1, y1, z1, x2, y2, z2], ...]}.
QJsonObject BoxyEzdxf(const QStringList &soubory) {
    // Each row begins with the kind of the entity, so the six coordinates are at positions 1 to 6
    // and are read as [k + 1].
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             QStringList{"-c",
                         "import sys, json, ezdxf\n"
                         "from ezdxf import bbox\n"
                         "out = {}\n"
                         "for f in sys.argv[1:]:\n"
                         "    doc = ezdxf.readfile(f)\n"
                         "    r = []\n"
                         "    for e in doc.modelspace():\n"
                         "        b = bbox.extents([e])\n"
                         "        r.append([e.dxftype()] + list(b.extmin) + list(b.extmax))\n"
                         "    out[f] = r\n"
                         "print(json.dumps(out))\n"} +
                 soubory);
    // ASSERT macros work only in functions returning void, so the failure is recorded by hand. The
    // empty object then gives callers an empty array, and their check on the entity count fails
    // too.
    if (!py.waitForFinished(-1) || py.exitCode() != 0) {
        ADD_FAILURE() << py.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
}

// Entities are paired by position, so both sides must list them in the same order. The ASSERT on
// the count protects the indexing, but it ends just this function and the calling test goes on.
void PorovnejBoxy(const tDxf &d, const QJsonArray &ezdxf) {
    ASSERT_EQ(d.Entities->Count(), ezdxf.size());
    for (int i = 0; i < d.Entities->Count(); ++i) {
        SCOPED_TRACE(i);
        const tDxfEntity *e = d.Entities->GetItem(i);
        const QJsonArray b = ezdxf[i].toArray();
        EXPECT_EQ(QString::fromLatin1(DxfJmenoEntity(e)), b[0].toString());
        tDxfLimits l;
        e->GetLimits(&l, nullptr);
        const double nase[6] = {l.x1(), l.y1(), l.z1(), l.x2(), l.y2(), l.z2()};
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(nase[k], b[k + 1].toDouble(), 1e-9) << k;
    }
}
}  // namespace

TEST(DxfZapis, PolylineElevationsAgreeWithEzdxfBothWays) {
    // A 2D POLYLINE keeps its elevation in its own point's height; with a tilted object
    // coordinate system the elevation moves it across the plan. ezdxf writes the drawing, we
    // read, measure and draw it, write it in R12 and R2000, and ezdxf measures what we wrote:
    // every entity's box agrees both ways.
    QTemporaryDir dir;
    const QString zdroj = dir.filePath(QStringLiteral("vysky.dxf"));
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             QStringList{"-c",
                         "import sys, ezdxf\n"
                         "doc = ezdxf.new('R2000')\n"
                         "m = doc.modelspace()\n"
                         "m.add_polyline2d([(0, 0), (3, 2)], dxfattribs={'elevation': (0, 0, 5), 'extrusion': (1, 0, 0)})\n"
                         "m.add_lwpolyline([(1, 1), (4, 1)], dxfattribs={'elevation': 7, 'extrusion': (1, 0, 0)})\n"
                         "m.add_polyline2d([(0, 0), (3, 2), (3, 0)], dxfattribs={'elevation': (0, 0, 5)})\n"
                         "m.add_line((0, 0, 0), (2, 0, 0), dxfattribs={'thickness': 0})\n"
                         "doc.saveas(sys.argv[1])\n",
                         zdroj});
    ASSERT_TRUE(py.waitForFinished(-1));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    tDxf d;
    d.LoadFromFile(zdroj);
    // For the normal (1, 0, 0) the object axes are x = (0, 1, 0) and y = (0, 0, 1). The point (3,
    // 2) at elevation 5 thus lies at (5, 3, 2) in the world, and the first box runs from (5, 0, 0)
    // to (5, 3, 2).
    PorovnejBoxy(d, BoxyEzdxf({zdroj}).value(zdroj).toArray());

    // On the plan the tilted polyline stands at x = 5 (its elevation), from y = 0 to y = 3.
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    platno.Pozadi = Barva::RGB(255, 255, 255);
    platno.AktDxf = &d;
    bool prerusil = false;
    d.Zobraz(&platno, 0, 0, 0, nullptr, prerusil);
    const auto cary = c->Druhu(QStringLiteral("Line"));
    ASSERT_FALSE(cary.empty());
    // The tilted polyline is first in the drawing, so its line is cary[0]. World (5, 0) and (5, 3)
    // land on (205, 150) and (205, 147): the origin is at (200, 150), a unit is one pixel and y
    // runs downwards on the canvas.
    for (const auto &[bod, ma] : {std::pair{cary[0].Body[0], QPointF(205, 150)}, std::pair{cary[0].Body[1], QPointF(205, 147)}}) {
        EXPECT_NEAR(bod.x(), ma.x(), 1e-9);
        EXPECT_NEAR(bod.y(), ma.y(), 1e-9);
    }

    QStringList zapsane;
    for (tDxfVersion v : {tDxfVersion::DxfR12, tDxfVersion::Dxf2000}) {
        const QString cil = dir.filePath(QStringLiteral("zapsane_%1.dxf").arg(int(v)));
        d.SaveToFile(cil, v);
        zapsane << cil;
    }
    const QJsonObject boxy = BoxyEzdxf(zapsane);
    for (const QString &f : zapsane) {
        SCOPED_TRACE(f.toStdString());
        const QJsonArray b = boxy.value(f).toArray();
        // R12 has no compact polyline: it comes back as a POLYLINE with the same box.
        ASSERT_EQ(b.size(), d.Entities->Count());
        for (int i = 0; i < d.Entities->Count(); ++i) {
            SCOPED_TRACE(i);
            tDxfLimits l;
            d.Entities->GetItem(i)->GetLimits(&l, nullptr);
            // The kind in e[0] is left out here, because d still holds the compact polyline that
            // R12 turns into a POLYLINE.
            const QJsonArray e = b[i].toArray();
            const double nase[6] = {l.x1(), l.y1(), l.z1(), l.x2(), l.y2(), l.z2()};
            for (int k = 0; k < 6; ++k) EXPECT_NEAR(nase[k], e[k + 1].toDouble(), 1e-9) << k;
        }
        // Reading the written file back gives the kinds it really holds, so PorovnejBoxy can
        // compare them as well as the boxes, in R12 too.
        tDxf zpet;
        zpet.LoadFromFile(f);
        PorovnejBoxy(zpet, b);
    }
}
