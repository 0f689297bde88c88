// The shapefile writer: the files byte for byte against hand-written bytes, the attribute
// table, and outside readers (GDAL and shapelib's tools) on what it wrote.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <shapefil.h>

#include <map>

#include "ShpBajty.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "exchange/shapefile/EsriDbf.h"
#include "exchange/shapefile/EsriShp.h"

using namespace ShpBajty;

namespace {

// Builds shapefiles in memory, writes them to streams or a temporary directory, and checks the
// result by three routes: raw bytes, the program's own readers, and shapelib or command-line
// tools. Shapes are filled first, with their attribute values attached, and then moved into a
// tEsriShp; the write takes the list of column names and derives the table layout from the values
// found. Reading through outside code matters because a mistake shared by writer and reader would
// cancel out in a plain round trip. Soubor gives empty bytes for a file that cannot be opened, so
// tests that must tell missing from empty also ask whether the file exists.
QByteArray Soubor(const QString &cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The caller owns the point and can still attach attribute values to it; std::move then hands it
// to the shapefile.
std::unique_ptr<tEsriPoint> NovyBod(double x, double y) {
    auto b = std::make_unique<tEsriPoint>();
    b->CoordX = x;
    b->CoordY = y;
    return b;
}

// The header as the writer must give it, with the length in words.
QByteArray OcekavanaHlavicka(int32_t typ, int32_t delkaSlov, const std::vector<double> &ext) {
    return Hlavicka(typ, ext, delkaSlov);
}

// An index entry is 8 bytes: the record's offset and its content length, both big-endian and
// counted in 16-bit words.
QByteArray IndexZaznam(int32_t offset, int32_t delka) {
    QByteArray b;
    Be32(b, offset);
    Be32(b, delka);
    return b;
}

struct tPole {
    QString nazev;
    DBFFieldType typ;
    int sirka, desetinnych;
};

// Asks shapelib for the layout instead of tEsriDbf, so widths and types are judged by independent
// code. A table that does not open gives an empty vector, which is why the tests assert the size
// before indexing.
std::vector<tPole> PoleTabulky(const QString &cesta) {
    std::vector<tPole> r;
    DBFHandle h = DBFOpen(QFile::encodeName(cesta).constData(), "rb");
    if (!h) return r;
    for (int i = 0; i < DBFGetFieldCount(h); ++i) {
        // shapelib may write up to 11 characters of a field name plus the terminating zero.
        char n[12] = {};
        int s = 0, d = 0;
        const DBFFieldType t = DBFGetFieldInfo(h, i, n, &s, &d);
        r.push_back({QString::fromLatin1(n), t, s, d});
    }
    DBFClose(h);
    return r;
}

// Waits without a time limit. A program that fails to start gives an empty string, so the contains
// checks that follow fail instead of passing unnoticed.
QString Spust(const QString &program, const QStringList &argumenty) {
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(-1)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(EsriZapis, SouboryBajtZaBajtem) {
    // A point (20 bytes of content) and a polyline without parts (44 bytes): lengths 10 and
    // 22 words, index offsets 50 and 64; the file type 0 takes the first shape's.
    tEsriShp shp;
    shp.Pridej(NovyBod(1.5, 2.5), true);
    shp.Pridej(std::make_unique<tEsriPolyline>(), true);
    // A null shape is ignored: the count stays 2 and no record number is used up.
    shp.Pridej(nullptr, true);
    ASSERT_EQ(shp.Count(), 2);
    TMemoryStream m, x, p;
    shp.Put(m, x, &p);
    // The polyline without points has the bounds 0..0, and they count.
    const std::vector<double> ext = {0, 0, 1.5, 2.5, 0, 0, 0, 0};
    // A point is a 4-byte type and two 8-byte doubles, 20 bytes. An empty polyline is the type, a
    // box of four doubles and two 4-byte counts: 4 + 32 + 8 = 44.
    const QByteArray obsah1 = Bod(1.5, 2.5);
    const QByteArray obsah2 = Casti(3, {}, {});
    ASSERT_EQ(obsah1.size(), 20);
    ASSERT_EQ(obsah2.size(), 44);
    const QByteArray telo = Zaznam(1, obsah1) + Zaznam(2, obsah2);
    // The length covers the header and the 8-byte record heads: 100 + 28 + 52 = 180 bytes, or 90
    // words. The second record starts 28 bytes after the first, hence the index offset 50 + 14 =
    // 64.
    EXPECT_EQ(m.Data(), OcekavanaHlavicka(1, (100 + telo.size()) / 2, ext) + telo);
    // The index repeats the main header except for its own length: two entries of 8 bytes make 116
    // bytes, or 58 words.
    EXPECT_EQ(x.Data(), OcekavanaHlavicka(1, (100 + 16) / 2, ext) + IndexZaznam(50, 10) + IndexZaznam(64, 22));
    EXPECT_EQ(p.Data(), EsriPrjText(nullptr));

    // An empty shapefile: 100 bytes of length 50 words and type 0.
    tEsriShp prazdny;
    TMemoryStream m0, x0;
    // A null third stream leaves out the projection text.
    prazdny.Put(m0, x0, nullptr);
    EXPECT_EQ(m0.Data(), OcekavanaHlavicka(0, 50, {0, 0, 0, 0, 0, 0, 0, 0}));
    // Without records both files are just the header, so they must be identical.
    EXPECT_EQ(x0.Data(), m0.Data());
}

TEST(EsriZapis, TvaryZapsaneACteneZpet) {
    tEsriExport set(true);
    tEsriShp *shp = set.DejShp(QStringLiteral("cary"), true);
    ASSERT_TRUE(shp);
    // The second argument decides about creation: with false an existing name returns the same
    // object and an unknown one returns null. The set keeps the shapefile; callers hold a plain
    // pointer.
    EXPECT_EQ(set.DejShp(QStringLiteral("cary"), false), shp);
    EXPECT_EQ(set.DejShp(QStringLiteral("jine"), false), nullptr);
    // Shapefiles made by a set start in the encoding that strips diacritics, which is why later
    // tests expect "Zlutoucky kun" from accented text.
    EXPECT_EQ(shp->fDbfKodovani, kDbfKodovaniBezDiakritiky);
    auto z = std::make_unique<tEsriPolylineZ>();
    // Each point is given as X, Y, Z, M.
    z->PridejBody({{0, 0, 5, 1}, {1, 2, 7, 2}});
    z->PridejBody({{3, 3, 1, 0}});  // fewer than two points: no part
    z->PridejBody({{4, -1, 9, 3}, {5, 5, 2, 4}, {6, 6, 3, 5}});
    EXPECT_EQ(z->NumParts, 2);
    // Starts are indexes into the joined point list: the first part has 2 points, so the next
    // begins at 2. The dropped single point leaves no gap.
    EXPECT_EQ(z->PartsStart, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(z->XMin, 0);
    EXPECT_EQ(z->YMin, -1);
    EXPECT_EQ(z->XMax, 6);
    // The dropped point has Z 1; a minimum of 2 shows that it does not widen the bounds either.
    EXPECT_EQ(z->ZMin, 2);
    EXPECT_EQ(z->ZMax, 9);
    shp->ShapeType = kEsriPolyLineZ;
    shp->Pridej(std::move(z), true);
    auto mp = std::make_unique<tEsriMultiPointZ>();
    // A multipoint accepts a single point, unlike the polyline above. Its Z of -3 and X of 10 lie
    // outside the polyline's range, so the header must combine both shapes.
    mp->PridejBody({{10, 10, -3, 0}});
    shp->Pridej(std::move(mp), true);
    TMemoryStream m, x;
    shp->Put(m, x, nullptr);
    // The Z range of the header comes from the shapes.
    tEsriShp zpet;
    // Writing leaves the stream at its end; without the rewind Get would find nothing to read.
    m.SetPosition(0);
    zpet.Get(m);
    EXPECT_EQ(zpet.ShapeType, kEsriPolyLineZ);
    EXPECT_EQ(zpet.ZMin, -3);
    EXPECT_EQ(zpet.ZMax, 9);
    EXPECT_EQ(zpet.XMax, 10);
    ASSERT_EQ(zpet.Count(), 2);
    auto *z2 = dynamic_cast<tEsriPolylineZ *>(zpet.GetShapes(0));
    ASSERT_TRUE(z2);
    EXPECT_EQ(z2->Zs, (std::vector<double>{5, 7, 9, 2, 3}));
    EXPECT_EQ(z2->Ms, (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(zpet.DejPocetCar(), 3);
    EXPECT_EQ(zpet.DejBodCary(0, 0, 0, 0, 1, 2).v.xx, 6);
}

TEST(EsriZapis, PrjJedenRadek) {
    tEsriExport wgs(false), jtsk(true);
    EXPECT_EQ(EsriPrjText(&wgs),
              QByteArray("GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],"
                         "PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]]"));
    const QByteArray j = EsriPrjText(&jtsk);
    // Without a set the text is the S-JTSK one, so a shapefile written on its own gets that
    // projection.
    EXPECT_EQ(j, EsriPrjText(nullptr));
    EXPECT_TRUE(j.startsWith("PROJCS[\"S-JTSK_Krovak_East_North\",GEOGCS[\"GCS_S_JTSK\",DATUM[\"D_S_JTSK\""));
    EXPECT_TRUE(j.endsWith("PARAMETER[\"XY_Plane_Rotation\",90.0],UNIT[\"Meter\",1.0]]"));
    EXPECT_FALSE(j.contains(' '));
    EXPECT_FALSE(j.contains('\n'));
    EXPECT_FALSE(j.contains('\r'));
}

TEST(EsriZapis, BezDiakritiky) {
    // Each character gives exactly one character, and one without a base letter, such as "ß",
    // becomes "-". "Ł" has no Unicode decomposition, so removing combining marks alone would not
    // give "Lodz".
    EXPECT_EQ(BezDiakritikyKopie(QStringLiteral("žťů ß Žluťoučký kůň úpěl ďábelské ódy ÁÂÄĂĄ Łódź Ő Ű")),
              QStringLiteral("ztu - Zlutoucky kun upel dabelske ody AAAAA Lodz O U"));
    EXPECT_EQ(BezDiakritiky(QChar(u'€')), QChar(u'-'));
    EXPECT_EQ(BezDiakritiky(QChar(u'x')), QChar(u'x'));
}

TEST(EsriZapis, TabulkaAtributu) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("plochy.shp"));
    tEsriExport set(true);
    tEsriShp *shp = set.DejShp(QStringLiteral("plochy"), true);
    const QString dlouhy = QString(300, u'x');
    // The values are a string, two doubles, an int and an unsigned int, because the column's type
    // and width follow from the value's type.
    auto b1 = NovyBod(1, 1);
    b1->PridejPolozkuTabulkyProExport(QStringLiteral("Nazev"), QStringLiteral("Žluťoučký kůň"));
    b1->PridejPolozkuTabulkyProExport(QStringLiteral("Delka_m"), 12.34567);
    b1->PridejPolozkuTabulkyProExport(QStringLiteral("Plocha_m2"), 1.23456789);
    b1->PridejPolozkuTabulkyProExport(QStringLiteral("Pocet"), 42);
    b1->PridejPolozkuTabulkyProExport(QStringLiteral("Id"), 4000000000u);
    auto b2 = NovyBod(2, 2);
    b2->PridejPolozkuTabulkyProExport(QStringLiteral("Nazev"), dlouhy);
    b2->PridejPolozkuTabulkyProExport(QStringLiteral("Nazev"), QStringLiteral("krátký"));  // replaces
    b2->PridejPolozkuTabulkyProExport(QStringLiteral("Poznamka"), dlouhy);
    shp->Pridej(std::move(b1), true);
    shp->Pridej(std::move(b2), true);
    shp->ShapeType = kEsriPoint;
    // The columns come out in the order of this list, not in the order in which the shapes
    // received their values.
    const QStringList nazvy = {"Nazev", "Delka_m", "Plocha_m2", "Pocet", "Id", "Poznamka", "Nic"};
    shp->ZapisDoSouboru(cesta, nazvy);
    for (const char *pripona : {".shp", ".shx", ".prj", ".dbf"})
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plochy") + pripona))) << pripona;
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);

    const auto pole = PoleTabulky(dir.filePath(QStringLiteral("plochy.dbf")));
    ASSERT_EQ(pole.size(), 6u);  // "Nic" has no value anywhere: no field
    EXPECT_EQ(pole[0].nazev, "Nazev");
    EXPECT_EQ(pole[0].typ, FTString);
    // "Zlutoucky kun" has 13 characters. Had the replaced 300-letter value still counted, the
    // width would be 254.
    EXPECT_EQ(pole[0].sirka, 13);
    EXPECT_EQ(pole[1].nazev, "Delka_m");
    EXPECT_EQ(pole[1].typ, FTDouble);
    EXPECT_EQ(pole[1].sirka, 18);
    // Both columns hold doubles, yet Delka_m gets 3 decimals and Plocha_m2 gets 6.
    EXPECT_EQ(pole[1].desetinnych, 3);
    EXPECT_EQ(pole[2].desetinnych, 6);
    EXPECT_EQ(pole[3].sirka, 11);  // every Int32 with its sign
    EXPECT_EQ(pole[3].desetinnych, 0);
    // 4000000000 is above the Int32 maximum of 2147483647, so unsigned values need a wider column
    // than the 11 characters of an int.
    EXPECT_EQ(pole[4].sirka, 20);
    EXPECT_EQ(pole[4].desetinnych, 0);
    EXPECT_EQ(pole[5].nazev, "Poznamka");
    // 254 bytes is the widest text column; the 300 letters are cut to it.
    EXPECT_EQ(pole[5].sirka, 254);

    auto dbf = tEsriDbf::Otevri(dir.filePath(QStringLiteral("plochy.dbf")));
    ASSERT_TRUE(dbf);
    ASSERT_EQ(dbf->PocetZaznamu(), 2);
    EXPECT_EQ(dbf->Hodnota(0, 0), QByteArray("Zlutoucky kun"));
    // Numbers are rounded to the column's decimals, not cut: 12.34567 gives 12.346 and 1.23456789
    // gives 1.234568.
    EXPECT_EQ(dbf->Hodnota(0, 1), QByteArray("12.346"));
    EXPECT_EQ(dbf->Hodnota(0, 2), QByteArray("1.234568"));
    EXPECT_EQ(dbf->Hodnota(0, 3), QByteArray("42"));
    EXPECT_EQ(dbf->Hodnota(0, 4), QByteArray("4000000000"));
    // A shape that never received a value for a column gets a null there, which the reader tells
    // apart from a text.
    EXPECT_TRUE(dbf->JeNull(0, 5));
    EXPECT_EQ(dbf->Hodnota(1, 0), QByteArray("kratky"));
    EXPECT_EQ(dbf->Hodnota(1, 5), QByteArray(254, 'x'));
    EXPECT_TRUE(dbf->JeNull(1, 1));

    // Our reader reads the set back with its attributes.
    tEsriShp zpet;
    zpet.NactiZeSouboru(cesta);
    ASSERT_EQ(zpet.Count(), 2);
    QStringList radky;
    zpet.DejDoplnujiciInformace(0, 0, radky);
    EXPECT_EQ(radky.value(0), QStringLiteral("Nazev\tZlutoucky kun"));
    // The lines follow the column order, so Pocet, the fourth column, is at index 3. value()
    // returns an empty string past the end, so a short list fails the comparison without stopping
    // the test program.
    EXPECT_EQ(radky.value(3), QStringLiteral("Pocet\t42"));
}

TEST(EsriZapis, NeznamyTypHodnoty) {
    QTemporaryDir dir;
    tEsriShp shp;
    auto b = NovyBod(0, 0);
    // QDate has no matching column type in the exporter.
    b->PridejPolozkuTabulkyProExport(QStringLiteral("Kdy"), QDate(2020, 1, 1));
    shp.Pridej(std::move(b), true);
    try {
        shp.ExportujDbf(dir.filePath(QStringLiteral("x.dbf")), {QStringLiteral("Kdy")}, false);
        FAIL() << "no error";
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Neznámý typ dat při exportu dat do souboru .DBF (%1)").arg(QMetaType::QDate));
    }
    // The error comes before the table exists on disk, so no partial file is left.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.dbf"))));
}

TEST(EsriZapis, Utf8CeleZnakyVSircePole) {
    // A UTF-8 field is as wide as its longest value in bytes: "čaj" (3 characters, 4 bytes)
    // and "první" (5 characters, 6 bytes) stay whole. The widest field there is, 254 bytes,
    // cuts 300 two-byte letters after 127 of them, on a character boundary.
    QTemporaryDir dir;
    tEsriShp shp;
    shp.fDbfKodovani = kDbfKodovaniUtf8;
    const QString dlouhy(300, u'ž');
    for (const QString &t : {QStringLiteral("čaj"), QStringLiteral("první"), dlouhy}) {
        auto b = NovyBod(0, 0);
        b->PridejPolozkuTabulkyProExport(QStringLiteral("T"), t);
        // The second column holds at most five letters, so its width of 10 comes from its own
        // longest value and not from the 254 of the first.
        b->PridejPolozkuTabulkyProExport(QStringLiteral("K"), t.left(5));
        shp.Pridej(std::move(b), true);
    }
    const QString cesta = dir.filePath(QStringLiteral("u.dbf"));
    shp.ExportujDbf(cesta, {QStringLiteral("T"), QStringLiteral("K")}, false);
    auto dbf = tEsriDbf::Otevri(cesta);
    ASSERT_TRUE(dbf);
    const auto pole = PoleTabulky(cesta);
    ASSERT_EQ(pole.size(), 2u);
    EXPECT_EQ(pole[0].sirka, 254);
    EXPECT_EQ(pole[1].sirka, 10) << "five two-byte letters";
    EXPECT_EQ(dbf->Hodnota(0, 0), QStringLiteral("čaj").toUtf8());
    EXPECT_EQ(dbf->Hodnota(1, 0), QStringLiteral("první").toUtf8());
    // 254 bytes hold 127 letters of 2 bytes each.
    EXPECT_EQ(dbf->Hodnota(2, 0), QString(127, u'ž').toUtf8());
    EXPECT_EQ(dbf->Hodnota(2, 1), QString(5, u'ž').toUtf8());
    // Two letters take 4 of the 5 bytes. The third would end at byte 6, so it is dropped whole and
    // the fifth byte stays unused.
    EXPECT_EQ(EsriText::Koduj(QStringLiteral("žžž"), kDbfKodovaniUtf8, 5), QByteArray("\xC5\xBE\xC5\xBE"));
    // Windows-1250 uses one byte per letter, so four letters stay below the limit of 10.
    EXPECT_EQ(EsriText::Koduj(QStringLiteral("žluť"), kDbfKodovani1250, 10), Kodovani::Na1250(QStringLiteral("žluť")));
}

TEST(EsriZapis, ChybaTabulkyNezapiseNicZeSady) {
    // A value the table cannot hold raises before any file of the set is written: a new set
    // leaves nothing, a set saved before stays byte for byte.
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("s.shp"));
    tEsriShp shp;
    auto b = NovyBod(1, 2);
    b->PridejPolozkuTabulkyProExport(QStringLiteral("Nazev"), QStringLiteral("a"));
    // The bad value stands in the second column, after one that can be written, so the table has
    // to be checked in full before the geometry goes to disk.
    b->PridejPolozkuTabulkyProExport(QStringLiteral("Kdy"), QDate(2020, 1, 1));
    shp.Pridej(std::move(b), true);
    EXPECT_THROW(shp.ZapisDoSouboru(cesta, {QStringLiteral("Nazev"), QStringLiteral("Kdy")}), ExHortana);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    tEsriShp dobry;
    // The point and the text differ from those of the failing shapefile, so a partial overwrite
    // would change the bytes compared below.
    auto d = NovyBod(5, 6);
    d->PridejPolozkuTabulkyProExport(QStringLiteral("Nazev"), QStringLiteral("b"));
    dobry.Pridej(std::move(d), true);
    dobry.ZapisDoSouboru(cesta, {QStringLiteral("Nazev")});
    std::map<QString, QByteArray> predtim;
    for (const QString &f : QDir(dir.path()).entryList(QDir::Files)) predtim[f] = Soubor(dir.filePath(f));
    // Without this count two empty maps would compare equal and prove nothing.
    ASSERT_EQ(predtim.size(), 4u);
    EXPECT_THROW(shp.ZapisDoSouboru(cesta, {QStringLiteral("Nazev"), QStringLiteral("Kdy")}), ExHortana);
    std::map<QString, QByteArray> potom;
    for (const QString &f : QDir(dir.path()).entryList(QDir::Files)) potom[f] = Soubor(dir.filePath(f));
    EXPECT_EQ(potom, predtim);
}

TEST(EsriZapis, NazvyPoliJedinecneAKodovaniSady) {
    // Names cut to 10 bytes stay distinct; in UTF-8 they are UTF-8 cut on a character
    // boundary, and the set says so in its ".cpg". A later export in Windows-1250 removes it.
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("n.shp"));
    // The first two names both shorten to "Plocha_zah", and the third differs from that in case
    // alone, which also counts as a clash.
    const QStringList nazvy = {"Plocha_zahonu", "Plocha_zahonu_m2", "PLOCHA_ZAH", "Název_pozemku", "Kratky"};
    // The directory is shared by both passes and UTF-8 goes first, so the second pass meets an
    // existing ".cpg" and has to delete it.
    for (int kodovani : {kDbfKodovaniUtf8, kDbfKodovani1250}) {
        SCOPED_TRACE(kodovani);
        tEsriShp shp;
        shp.fDbfKodovani = kodovani;
        auto b = NovyBod(0, 0);
        for (const QString &n : nazvy) b->PridejPolozkuTabulkyProExport(n, QStringLiteral("x"));
        shp.Pridej(std::move(b), true);
        shp.ZapisDoSouboru(cesta, nazvy);
        auto dbf = tEsriDbf::Otevri(dir.filePath(QStringLiteral("n.dbf")));
        ASSERT_TRUE(dbf);
        QStringList precteno;
        for (int i = 0; i < dbf->PocetPoli(); ++i) precteno << dbf->NazevPole(i, kodovani);
        // "á" takes 2 bytes in UTF-8, so 10 bytes end after "poz"; in Windows-1250 it takes one
        // and the "e" still fits.
        const QString nazev4 = kodovani == kDbfKodovaniUtf8 ? QStringLiteral("Název_poz") : QStringLiteral("Název_poze");
        // A clashing name gives up its last two bytes for a suffix, which keeps it at 10:
        // "Plocha_zah" becomes "Plocha_z_1". The third name moves on to "_2", since "PLOCHA_Z_1"
        // would equal the second when case is ignored.
        EXPECT_EQ(precteno, (QStringList{"Plocha_zah", "Plocha_z_1", "PLOCHA_Z_2", nazev4, "Kratky"}));
        EXPECT_EQ(Soubor(dir.filePath(QStringLiteral("n.cpg"))), kodovani == kDbfKodovaniUtf8 ? QByteArray("UTF-8") : QByteArray());
        // Soubor returns the same empty bytes for a missing and an empty file; this check tells
        // them apart.
        EXPECT_EQ(QFile::exists(dir.filePath(QStringLiteral("n.cpg"))), kodovani == kDbfKodovaniUtf8);
        // A set without a ".cpg" is taken as Windows-1250.
        EXPECT_EQ(EsriKodovaniSady(cesta), kodovani == kDbfKodovaniUtf8 ? kDbfKodovaniUtf8 : kDbfKodovani1250);
    }
}

TEST(EsriZapis, ZapisNahrazujeBezpecne) {
    // A second export over the first replaces all four files.
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("b.shp"));
    // The first round writes one point and the second two, so files left from the first round
    // would show in the counts.
    for (int kolo = 1; kolo <= 2; ++kolo) {
        tEsriShp shp;
        for (int i = 0; i < kolo; ++i) shp.Pridej(NovyBod(i, i), true);
        shp.ZapisDoSouboru(cesta, {});
    }
    tEsriShp zpet;
    zpet.NactiZeSouboru(cesta);
    EXPECT_EQ(zpet.Count(), 2);
    // The index is the 100-byte header and 8 bytes for each of the two records.
    EXPECT_EQ(Soubor(dir.filePath(QStringLiteral("b.shx"))).size(), 100 + 2 * 8);
}

TEST(EsriZapis, VenkovniNastroje) {
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    const QString shpdump = QStandardPaths::findExecutable(QStringLiteral("shpdump"));
    const QString dbfdump = QStandardPaths::findExecutable(QStringLiteral("dbfdump"));
    // One missing tool skips the whole test, so a machine without these packages reports no
    // failure.
    if (ogrinfo.isEmpty() || shpdump.isEmpty() || dbfdump.isEmpty()) GTEST_SKIP() << "gdal-bin or shapelib missing";
    QTemporaryDir dir;
    for (bool jtsk : {true, false}) {
        SCOPED_TRACE(jtsk ? "S-JTSK" : "WGS 84");
        // Separate names keep the two sets apart in the shared directory.
        const QString cesta = dir.filePath(jtsk ? QStringLiteral("jtsk.shp") : QStringLiteral("wgs.shp"));
        tEsriExport set(jtsk);
        tEsriShp *shp = set.DejShp(QStringLiteral("a"), true);
        auto p = std::make_unique<tEsriPolygon>();
        // The ring is closed by repeating its first point. The triangle's sides of 10 and 10 give
        // the area 50 stored below.
        p->PridejBody({{-742000, -1043000}, {-741990, -1043000}, {-741990, -1042990}, {-742000, -1043000}});
        p->PridejPolozkuTabulkyProExport(QStringLiteral("Nazev"), QStringLiteral("Záhon"));
        p->PridejPolozkuTabulkyProExport(QStringLiteral("Plocha_m2"), 50.0);
        shp->Pridej(std::move(p), true);
        shp->ZapisDoSouboru(cesta, {QStringLiteral("Nazev"), QStringLiteral("Plocha_m2")});

        const QString info = Spust(ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-al"), cesta});
        EXPECT_TRUE(info.contains(QStringLiteral("Geometry: Polygon"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("Feature Count: 1")));
        // The accent is gone because the set's own encoding was left unchanged.
        EXPECT_TRUE(info.contains(QStringLiteral("Nazev (String) = Zahon")));
        EXPECT_TRUE(info.contains(QStringLiteral("Plocha_m2 (Real) = 50.000000")));
        // Geometry and attributes are the same in both passes; the coordinate system ogrinfo names
        // comes from the ".prj" text.
        EXPECT_TRUE(info.contains(jtsk ? QStringLiteral("Krovak") : QStringLiteral("WGS")));
        const QString shpd = Spust(shpdump, {cesta});
        EXPECT_TRUE(shpd.contains(QStringLiteral("Shapefile Type: Polygon   # of Shapes: 1"))) << shpd.toStdString();
        EXPECT_TRUE(shpd.contains(QStringLiteral("-742000")));
        // dbfdump takes the table itself, so it gets the ".dbf" path in place of the ".shp" one.
        const QString dbfd = Spust(dbfdump, {dir.filePath(jtsk ? QStringLiteral("jtsk.dbf") : QStringLiteral("wgs.dbf"))});
        EXPECT_TRUE(dbfd.contains(QStringLiteral("Zahon"))) << dbfd.toStdString();
    }
}
