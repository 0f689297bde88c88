// The 3D picture element: its record against hand-written bytes, the plan symbol for both
// orientations and its absence in print, what resizing and copying change, the status texts
// and the cached picture released by a copy or a read.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "PomocneZahradnichPrvku.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/VlozeneObrazkyDat.h"
#include "project/KodyPrvku.h"

TEST(Picture3D, RecordAgainstHandWrittenBytes) {
    tVlozenyObrazek3D vzor(nullptr);
    tBajty d;
    d.raw(CastPrvku(vzor, kAktualniVerze)).f64(1.8).f64(0.6).u8(0).u8(1).u8(0).f64(35).f64(0.2).i32(12);
    tVlozenyObrazek3D r(nullptr);
    Precti(r, d.b);
    EXPECT_EQ(r.Vyska, 1.8);
    EXPECT_EQ(r.Sirka, 0.6);
    EXPECT_FALSE(r.ZachovatProporce);
    EXPECT_TRUE(r.PotlacitPudorysPriTisku);
    EXPECT_FALSE(r.OtacetKPozorovateli);
    EXPECT_EQ(r.NezobrazovatPresOdklon, 35);
    EXPECT_EQ(r.NadZemi, 0.2);
    EXPECT_EQ(r.ObrazekInterniId, 12);
    EXPECT_EQ(Zapis(r), d.b);
    // Every cut short of the whole record is refused.
    for (const qsizetype chybi : {1, 4, 9, 30}) {
        tVlozenyObrazek3D kratky(nullptr);
        EXPECT_THROW(Precti(kratky, d.b.left(d.b.size() - chybi)), ExHortana) << chybi;
    }
}

TEST(Picture3D, DefaultsAndStatusTexts) {
    tVlozenyObrazek3D o(nullptr);
    EXPECT_EQ(o.Vyska, 0);
    EXPECT_EQ(o.Sirka, 0);
    EXPECT_TRUE(o.ZachovatProporce && o.PotlacitPudorysPriTisku && o.OtacetKPozorovateli);
    EXPECT_EQ(o.NezobrazovatPresOdklon, 50.0);
    EXPECT_EQ(o.ObrazekInterniId, 1);
    o.Sirka = 0.75;
    o.Vyska = 1.5;
    o.NadZemi = 0.25;
    tWhoAmi kdo;
    EXPECT_EQ(o.WhoAmI(&kdo, nullptr), kpVlozenyObrazek3D);
    EXPECT_EQ(kdo.Kat, 10);
    EXPECT_EQ(kdo.KKat, 69);
    EXPECT_EQ(kdo.Info1, UNI::FormatCisla(QStringLiteral("Šířka %.2n m, výška %.2n m, nad zemí %.2n m"), {0.75, 1.5, 0.25}));
    EXPECT_TRUE(kdo.Info2.startsWith(QStringLiteral("Max. úhel pozorování 50")));
    // Resizing changes only the width.
    o.ZmenVelikost(2, false);
    EXPECT_EQ(o.Sirka, 1.5);
    EXPECT_EQ(o.Vyska, 1.5);
}

TEST(Picture3D, PlanSymbolForEachOrientationAndNoneInPrint) {
    struct tPripad {
        const char *nazev;
        double sirka;
        bool kPozorovateli, tisk, potlacit;
        size_t elips, car, hrotu;
        bool vybrany = false;
    };
    const tPripad pripady[] = {
        {"turning: dot and dashed circle", 1.2, true, false, true, 2, 0, 0},
        {"keeping its direction: dot, plane and arrow", 1.2, false, false, true, 1, 2, 1},
        {"printed: left out", 1.2, true, true, true, 0, 0, 0},
        {"printed when asked to", 1.2, false, true, false, 1, 2, 1},
        {"no width: nothing", 0, false, false, true, 0, 0, 0},
        // Selected, the handle of its position (two circles) shows what was selected and where,
        // also before the picture has a size.
        {"no width, selected: its handle", 0, false, false, true, 2, 0, 0, true},
        {"turning, selected: dot, circle and handle", 1.2, true, false, true, 4, 0, 0, true},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tVlozenyObrazek3D o(nullptr);
        o.Sirka = c.sirka;
        o.OtacetKPozorovateli = c.kPozorovateli;
        o.PotlacitPudorysPriTisku = c.potlacit;
        o.Sel = c.vybrany;
        tKontext k(10);
        k.kde.Tisk = c.tisk;
        o.Zobraz(&k.kde, 0, 0, 0);
        const auto elipsy = k.canvas->Druhu(QStringLiteral("Ellipse"));
        EXPECT_EQ(elipsy.size(), c.elips);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), c.car);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("PolyLine")).size(), c.hrotu);
        if (c.vybrany) {
            // The handle's circles about the position, in the handles' colour.
            ASSERT_GE(elipsy.size(), 2u);
            for (size_t i = elipsy.size() - 2; i < elipsy.size(); ++i) {
                ASSERT_EQ(elipsy[i].Body.size(), 2u);
                const tBod a = k.Plan(elipsy[i].Body[0]), b = k.Plan(elipsy[i].Body[1]);
                EXPECT_NEAR((a.xx + b.xx) / 2, 0, 1e-9);
                EXPECT_NEAR((a.yy + b.yy) / 2, 0, 1e-9);
                EXPECT_GT(std::fabs(b.xx - a.xx), 0);
                EXPECT_EQ(elipsy[i].StylStetce, bsClear);
            }
        } else if (c.elips == 2) {
            EXPECT_EQ(elipsy[1].StylPera, psDash);
            EXPECT_EQ(elipsy[1].StylStetce, bsClear);
        }
    }
    // The plane lies across the picture's direction and the arrow points away from it on the
    // negative side, both turned with the picture.
    tVlozenyObrazek3D o(nullptr);
    o.Sirka = 2;
    o.OtacetKPozorovateli = false;
    o.Uhel = M_PI / 2;
    tKontext k(10);
    o.Zobraz(&k.kde, 0, 0, 0);
    const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_GE(cary.size(), 2u);
    const tBod a = k.Plan(cary[0].Body[0]), b = k.Plan(cary[0].Body[1]);
    EXPECT_NEAR(a.xx, 0, 1e-9);
    EXPECT_NEAR(std::fabs(b.yy - a.yy), 2, 1e-9);
    const tBod s1 = k.Plan(cary[1].Body[0]), s2 = k.Plan(cary[1].Body[1]);
    EXPECT_NEAR(s1.xx, 0.5, 1e-9);
    EXPECT_NEAR(s2.xx, 1.0, 1e-9);
}

TEST(Picture3D, CopyAndReadReleaseTheLoadedPicture) {
    QTemporaryDir dir;
    QImage i(4, 8, QImage::Format_ARGB32);
    i.fill(Qt::green);
    const QString soubor = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(i.save(soubor));
    VlozeneObrazkyDat::Katalog().PridejObrazek(7, QStringLiteral("Zkouška"), 10000, soubor, {});
    tVlozenyObrazek3D a(nullptr), b(nullptr);
    a.ObrazekInterniId = 7;
    a.Sirka = 0.5;
    ASSERT_TRUE(a.NactiObrazek());
    ASSERT_NE(a.NactenyObrazek(), nullptr);
    b.ObrazekInterniId = 99;
    EXPECT_FALSE(b.NactiObrazek());
    EXPECT_TRUE(b.ChybaPriNacitaniObrazku());
    // A copy takes the stored fields, never the cache, and may load again.
    b.Assign(&a);
    EXPECT_EQ(b.ObrazekInterniId, 7);
    EXPECT_EQ(b.Sirka, 0.5);
    EXPECT_EQ(b.NactenyObrazek(), nullptr);
    EXPECT_FALSE(b.ChybaPriNacitaniObrazku());
    EXPECT_TRUE(b.NactiObrazek());
    // Reading a record drops the picture of the id it replaces.
    Precti(a, Zapis(b));
    EXPECT_EQ(a.NactenyObrazek(), nullptr);
    VlozeneObrazkyDat::Katalog().Clear();
}
