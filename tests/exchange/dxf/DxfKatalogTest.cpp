// The manufacturers' catalogue: list files (the sample the program carries and hand-written
// ones), the filter, the drawing cache and the placement of a product's drawings.
#include "CestyBuildu.h"
#include "exchange/dxf/DxfKatalog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/ZaznamDialogu.h"
#include "core/Kodovani.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfTables.h"

namespace {

QString Radek(std::initializer_list<std::pair<int, QString>> pole, int pocet = 27) {
    QStringList r;
    for (int i = 0; i < pocet; ++i) r << QStringLiteral("0");
    for (const auto &[i, v] : pole) r[i] = v;
    return r.join(u'\t');
}

void Zapis(const QString &cesta, const QByteArray &data) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A drawing in the compact format: a square of 4000 units on layer "OBRYS" and a line on
// "KOTY" and "DOPAD".
void ZapisVykres(const QString &cesta) {
    tDxf d;
    d.LoadFromData("  0\nSECTION\n  2\nENTITIES\n"
                   "  0\nLINE\n  8\nOBRYS\n 10\n1000\n 20\n2000\n 11\n5000\n 21\n6000\n"
                   "  0\nLINE\n  8\nKOTY\n 10\n0\n 11\n1\n  0\nLINE\n  8\nDOPAD\n 10\n0\n 11\n1\n"
                   "  0\nENDSEC\n  0\nEOF\n");
    d.InternalSaveToFile(cesta);
}

class DxfKatalog : public ::testing::Test {
protected:
    QTemporaryDir dir;
    tDxfHotoveObjekty k;
    tZaznamDialogu dialogy;
    QString Slozka(const char *vyrobce) {
        const QString s = dir.filePath(QString::fromLatin1(vyrobce));
        QDir().mkpath(s);
        return s;
    }
};

} // namespace

TEST(DxfKatalogVzorek, TheSampleTheProgramCarries) {
    tZaznamDialogu dialogy;
    const QString data = QStringLiteral(HORTANA_BINARY_DIR "/sample-data");
    tDxfHotoveObjekty k;
    k.PridejVyrobce(QStringLiteral("Saternus"), data + QStringLiteral("/Saternus"), DxfWebVyrobce_Saternus);
    k.PridejVyrobce(QStringLiteral("Herold"), data + QStringLiteral("/Herold"), DxfWebVyrobce_Herold);
    k.NaplnDatabazi();
    ASSERT_EQ(k.Count(), 3);
    const tDxfHotovyObjekt *h = k.DejHotovyObjekt(QStringLiteral("saternus"), QStringLiteral("houp-01"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Nazev, "Houpačka dvojitá");
    EXPECT_EQ(h->Delitel2D, 1000.0);
    const tDxfHotovyObjekt *lav = k.DejHotovyObjekt(QStringLiteral("Herold"), QStringLiteral("LAV-10"));
    ASSERT_NE(lav, nullptr);
    EXPECT_EQ(lav->Nazev, "Lavička parková") << "UTF-8 with a byte-order mark";
    EXPECT_EQ(lav->RefBod2D_Y, 22.5);

    tDxfLimitsWithSum lim;
    tDxf *d = k.DejDxfPro2D(h, false, lim);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Loaded());
    // The swing's base of 3 m centred on its reference point; the dimension layer hidden.
    EXPECT_NEAR(lim.x1, -1.5 - 1.0, 1e-9) << "the impact circle reaches 2.5 m from the centre";
    EXPECT_FALSE(d->Layers->GetItem(d->Layers->GetLayerNr("KOTY"))->Visible2D);
    EXPECT_FALSE(d->Layers->GetItem(d->Layers->GetLayerNr("DOPAD"))->Visible2D);
    EXPECT_NE(k.DejDxfPro3D(h), nullptr);
    // The bench and the slide come with a plan drawing only: nothing to draw in 3D, and no
    // message about a file the catalogue never named.
    for (const auto &[vyrobce, vyrobek] : {std::pair<const char *, const char *>{"Herold", "LAV-10"}, {"Saternus", "SKLU-02"}}) {
        SCOPED_TRACE(vyrobek);
        const tDxfHotovyObjekt *bez3D = k.DejHotovyObjekt(QString::fromLatin1(vyrobce), QString::fromLatin1(vyrobek));
        ASSERT_NE(bez3D, nullptr);
        EXPECT_EQ(k.DejDxfPro3D(bez3D), nullptr);
        EXPECT_NE(k.DejDxfPro2D(bez3D, false, lim), nullptr);
    }
    EXPECT_TRUE(dialogy.zaznamy.empty());
}

TEST_F(DxfKatalog, ListLinesUnitsAndBadLines) {
    const QString sat = Slozka("Saternus");
    QStringList radky;
    radky << Radek({{0, "A2D"}, {3, "mm "}, {11, "P1"}, {12, "Prvni"}, {23, "1"}, {24, "10,5"}, {25, "20"}}, 26)
          << Radek({{0, "B"}, {3, ""}, {11, "P2"}, {23, "x"}})
          << Radek({{0, "C"}, {11, "P3"}, {23, "1"}, {24, "nic"}})
          << Radek({{0, "E"}, {11, "P6"}, {23, "1"}, {24, "1"}, {25, "zadne"}})
          << QString()
          << Radek({{0, "D"}, {3, "Cm"}, {9, "DM"}, {1, "5"}, {2, "6"}, {7, "100"}, {8, "200"}, {11, "P4"}, {23, "1"},
                    {24, "10"}, {25, "20"}, {26, "3"}})
          << Radek({{11, "P5"}, {19, "1"}}, 20);
    Zapis(sat + QStringLiteral("/saternus01.DAT"), Kodovani::Na1250(radky.join("\r\n")));
    k.PridejVyrobce(QStringLiteral("Saternus"), sat, DxfWebVyrobce_Saternus);
    k.NaplnDatabazi();
    // A line of 26 fields is a product with no 3D height; "x" in field 23 is none; the line
    // whose number does not convert is left out, the lines after it still read; the file's
    // bad lines are told in one box, not one box each at every start.
    ASSERT_EQ(k.Count(), 2);
    const tDxfHotovyObjekt *p1 = k.GetItem(0);
    EXPECT_EQ(p1->IdVyrobku, "P1");
    EXPECT_EQ(p1->Delitel2D, 1000.0);
    EXPECT_EQ(p1->RefBod2D_X, 10.5);
    EXPECT_EQ(p1->RefBod3D_Z, 0.0);
    const tDxfHotovyObjekt *p4 = k.GetItem(1);
    EXPECT_EQ(p4->Delitel2D, 100.0);
    EXPECT_EQ(p4->Delitel3D, 10.0);
    EXPECT_EQ(p4->RefBod3D_X, 100 + 10 - 5);
    EXPECT_EQ(p4->RefBod3D_Y, 200 + 20 - 6);
    EXPECT_EQ(p4->RefBod3D_Z, 3.0);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains("nic"));
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("vynecháno chybných řádků: 2."))) << qPrintable(dialogy.zaznamy[0].text);
}

TEST_F(DxfKatalog, FilterPreviewsAndWebPages) {
    const QString sat = Slozka("Saternus");
    Zapis(sat + "/Saternus01.dat",
          (Radek({{11, "HOUP-1"}, {12, "Houpačka"}, {20, "Dřevěná"}, {22, "Výška 2 m"}, {23, "1"}}) + "\n" +
           Radek({{11, "SKL-2"}, {12, "Skluzavka"}, {20, "Kovová"}, {23, "1"}}))
              .toUtf8()
              .prepend("\xEF\xBB\xBF"));
    QDir().mkpath(sat + "/Preview");
    Zapis(sat + "/Preview/houp-1.JPG", "x");
    k.PridejVyrobce(QStringLiteral("Saternus"), sat, DxfWebVyrobce_Saternus);
    k.PridejVyrobce(QStringLiteral("Jiny"), Slozka("Jiny"), nullptr);
    k.NaplnDatabazi();
    QStringList kody;
    k.DejKodyVyrobku(QStringLiteral("SATERNUS"), QStringLiteral("  dřevěná, VÝŠKA "), kody);
    EXPECT_EQ(kody, QStringList{"HOUP-1"});
    kody.clear();
    k.DejKodyVyrobku(QStringLiteral("Saternus"), QStringLiteral("houp,kovová"), kody);
    EXPECT_TRUE(kody.isEmpty()) << "both words must occur";
    kody.clear();
    k.DejKodyVyrobku(QStringLiteral("Saternus"), QString(), kody);
    EXPECT_EQ(kody.size(), 2);
    EXPECT_EQ(k.DejSouborSNahledem("Saternus", "HOUP-1"), sat + "/Preview/houp-1.JPG") << "found ignoring case";
    EXPECT_EQ(k.DejWebVyrobce("Saternus", "HOUP-1"), DxfWebVyrobce_Saternus("HOUP-1"));
    EXPECT_TRUE(k.DejWebVyrobce("Jiny", "X").isEmpty());
    EXPECT_TRUE(k.DejSouborSNahledem("Neznamy", "X").isEmpty());
    tDxfHotovyObjekt cizi;
    cizi.IdVyrobce = QStringLiteral("Neznamy");
    tDxfLimitsWithSum lim;
    EXPECT_EQ(k.DejDxfPro2D(&cizi, true, lim), nullptr);
    EXPECT_EQ(k.DejDxfPro3D(&cizi), nullptr);
}

TEST_F(DxfKatalog, CacheSharesLoadsOnceAndFreesUnusedDrawings) {
    const QString sat = Slozka("Saternus");
    ZapisVykres(sat + "/VYKRES.DXFINTS");
    Zapis(sat + "/Saternus01.dat",
          (Radek({{0, "vykres"}, {3, "MM"}, {4, "koty"}, {5, "DOPAD"}, {11, "A"}, {23, "1"}, {24, "1000"}, {25, "2000"}}) + "\n" +
           Radek({{0, "Vykres"}, {11, "B"}, {23, "1"}, {6, "CHYBI"}}) + "\n" +
           Radek({{0, "Vykres"}, {11, "C"}, {23, "1"}, {6, ""}}))
              .toLatin1());
    k.PridejVyrobce(QStringLiteral("Saternus"), sat, DxfWebVyrobce_Saternus);
    k.NaplnDatabazi();
    tDxfLimitsWithSum lim;
    const tDxfHotovyObjekt *a = k.DejHotovyObjekt("Saternus", "A");
    tDxf *d = k.DejDxfPro2D(a, true, lim);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Loaded());
    EXPECT_EQ(d->pZobrazeni->Delitel, 1000.0);
    EXPECT_EQ(d->pZobrazeni->PosunX, 1.0);
    EXPECT_EQ(d->pZobrazeni->PosunY, 2.0);
    EXPECT_FALSE(d->Layers->GetItem(d->Layers->GetLayerNr("KOTY"))->Visible2D);
    EXPECT_TRUE(d->Layers->GetItem(d->Layers->GetLayerNr("DOPAD"))->Visible2D);
    EXPECT_NEAR(lim.x2, (5000 - 1000) / 1000.0, 1e-9);
    EXPECT_NEAR(lim.y1, (0 - 2000) / 1000.0, 1e-9);
    // The other product draws from the same file: one drawing.
    EXPECT_EQ(k.DejDxfPro2D(k.DejHotovyObjekt("Saternus", "B"), false, lim), d);
    tDxfInterniPolozkyJedenVyrobce *v = k.NajdiVyrobce("saternus");
    EXPECT_EQ(v->PocetVCache(), 1);

    // A product whose row names no 3D file has no 3D drawing: nothing is read, nothing told.
    EXPECT_EQ(k.DejDxfPro3D(k.DejHotovyObjekt("Saternus", "C")), nullptr);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_EQ(v->PocetVCache(), 1);
    // A 3D file that is missing fails once with a warning; the drawing stays marked.
    tDxf *d3 = k.DejDxfPro3D(k.DejHotovyObjekt("Saternus", "B"));
    ASSERT_NE(d3, nullptr);
    EXPECT_TRUE(d3->ErrorLoading());
    k.DejDxfPro3D(k.DejHotovyObjekt("Saternus", "B"));
    // The warning comes once the event loop runs again (the request may come from a paint).
    EXPECT_TRUE(dialogy.zaznamy.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(v->PocetVCache(), 2);

    // The clean-up keeps what open projects use (the cached drawing was first asked for
    // by product A), frees the rest, and a later request loads anew.
    const QStringList pouzivane{QStringLiteral("SATERNUS\ta")};
    k.OdstranZCacheNepouziteDxf(&pouzivane);
    EXPECT_EQ(v->PocetVCache(), 1);
    k.OdstranZCacheNepouziteDxf(nullptr);
    EXPECT_EQ(v->PocetVCache(), 0);
    tDxf *znovu = k.DejDxfPro2D(a, true, lim);
    ASSERT_NE(znovu, nullptr);
    EXPECT_TRUE(znovu->Loaded());
}
