// The grid, the 3D view records, the irrigation labels, the small settings records and the
// snapping options: defaults, byte-for-byte round trips and hand-built older records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "ZaznamyPomocne.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "common/ZaznamDialogu.h"
#include "project/DialogyProjektu.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/OznaceniZavlah.h"
#include "project/Par3D.h"
#include "project/Rastr.h"

// --- grid ---------------------------------------------------------------------------------------

TEST(Rastr, DefaultsAndSwitch) {
    tRastrObj r;
    EXPECT_EQ(r.Zobr, 0);
    EXPECT_TRUE(r.Prichyt);
    EXPECT_EQ(r.BarvaBgra, Barva::PaletaBgra[239]);
    EXPECT_EQ(r.Barva2Bgra, 0xFF000000u);
    EXPECT_EQ(r.Odlisit, 2);
    EXPECT_EQ(r.TiskPrumerTecek, 300);
    EXPECT_EQ(r.TiskPrumerTecek2, 500);
    EXPECT_EQ(r.TiskTloustkaCaryMikron, 100);
    EXPECT_EQ(r.TiskTloustkaCary2Mikron, 180);
    EXPECT_EQ(r.Kryti, 1.0f);
    // JeZapnuty needs a display mode and a size together; the mode by itself is not enough.
    r.Zobr = 1;
    EXPECT_FALSE(r.JeZapnuty());  // no size
    r.Velikost = 0.5;
    EXPECT_TRUE(r.JeZapnuty());
    // Nuluj keeps size, display, origin and rotation.
    r.PlusX = 3;
    // Moved off its default of 2, otherwise the reset would have nothing to show.
    r.Odlisit = 9;
    r.Nuluj();
    EXPECT_EQ(r.Velikost, 0.5);
    EXPECT_EQ(r.PlusX, 3);
    EXPECT_EQ(r.Odlisit, 2);
}

TEST(Rastr, RoundTripAndOlderRecords) {
    tRastrObj r;
    r.Zobr = 2;
    r.Velikost = 1.25;
    r.BarvaBgra = 0xFF112233u;
    r.PlusX = 10;
    r.PlusY = -5;
    r.OtoceniStupne = 30;
    r.OdlisitVelikosti = true;
    r.TiskTloustkaCaryMikron = 70;
    r.ZobrazitVPopredi = true;
    r.Kryti = 0.5f;
    const QByteArray b = Zapis(r);
    // The terms follow the stored fields in order and add up to 65 bytes, so a changed record
    // layout shows here before the round trip is compared.
    EXPECT_EQ(b.size(), 2 + 8 + 4 + 4 + 1 + 8 + 8 + 1 + 4 + 4 + 2 + 2 + 2 + 2 + 8 + 1 + 4);
    tRastrObj c;
    ASSERT_TRUE(Nacti(c, b, kAktualniVerze));
    // Writing the copy again and comparing bytes covers the stored fields in one go, without
    // comparing them one at a time.
    EXPECT_EQ(Zapis(c), b);

    // 600.0: palette-free colours already, two skipped bytes, no print widths: they stay.
    const QByteArray v6000 = B()
                                 .u8(1).u8(0).f64(2.0).u32(0xFF0000FFu).u32(0xFF00FF00u)
                                 .n(2, 0x77)
                                 .u8(5).f64(1).f64(2)
                                 .u8(1)
                                 .u32(0xFF111111u).u32(0xFF222222u).i16(11).i16(22)
                                 .f64(45);
    // The skipped bytes hold 0x77, so a reader that took them for data would shift or spoil the
    // fields after them.
    tRastrObj d;
    ASSERT_TRUE(Nacti(d, v6000, 6000));
    EXPECT_EQ(d.Velikost, 2.0);
    EXPECT_FALSE(d.Prichyt);
    EXPECT_EQ(d.Barva2Bgra, 0xFF00FF00u);
    EXPECT_EQ(d.Odlisit, 5);
    EXPECT_EQ(d.PlusY, 2);
    EXPECT_TRUE(d.OdlisitVelikosti);
    EXPECT_EQ(d.TiskPrumerTecek2, 22);
    EXPECT_EQ(d.TiskTloustkaCaryMikron, 100);
    EXPECT_EQ(d.TiskTloustkaCary2Mikron, 180);
    EXPECT_EQ(d.OtoceniStupne, 45);

    // 450.0: palette bytes, and a cut record raises the short-read error.
    const QByteArray v4500 = B().u8(1).u8(1).f64(1).u8(12).u8(254).n(2).u8(3).f64(0).f64(0).u8(0).u8(255).u8(0).i16(1).i16(2);
    tRastrObj e;
    ASSERT_TRUE(Nacti(e, v4500, 4500));
    // One-byte colours go through the palette, but two values are special: 254 reads as the colour
    // 1 and 255 as 0.
    EXPECT_EQ(e.BarvaBgra, Barva::PaletaBgra[12]);
    EXPECT_EQ(e.Barva2Bgra, 1u);
    EXPECT_EQ(e.TiskBarvaBgra, 0u);
    EXPECT_EQ(e.OtoceniStupne, 0);
    tRastrObj f;
    // Cuts into the rotation, an eight-byte double at the end, so five of its bytes are left.
    EXPECT_THROW(Nacti(f, v6000.left(v6000.size() - 3), 6000), ExStream);
}

TEST(Rastr, MatricesMapBothWays) {
    tRastrObj r;
    r.PlusX = 10;
    r.PlusY = 5;
    r.OtoceniStupne = 90;
    tMatice4F tam, zpet;
    // The grid is turned first and moved second: (1, 0) becomes (0, 1) and then (10, 6). The
    // second matrix undoes both.
    r.PripravMatice(tam, zpet);
    double x, y;
    tam.Preved(1, 0, x, y);
    EXPECT_NEAR(x, 10, 1e-5);
    EXPECT_NEAR(y, 6, 1e-5);
    zpet.Preved(10, 6, x, y);
    EXPECT_NEAR(x, 1, 1e-5);
    EXPECT_NEAR(y, 0, 1e-5);
    // Any other angle: there and back is the identity.
    r.OtoceniStupne = -37;
    r.PripravMatice(tam, zpet);
    double px, py;
    tam.Preved(3, -2, x, y);
    zpet.Preved(x, y, px, py);
    EXPECT_NEAR(px, 3, 1e-4);
    EXPECT_NEAR(py, -2, 1e-4);
}

// --- 3D views -----------------------------------------------------------------------------------

TEST(Par3D, DefaultsAndLimitsOfAssign) {
    tParPerspektiva0Obj p;
    EXPECT_EQ(p.Horizont(), 50);
    EXPECT_EQ(p.ZornyUhel(), 60);
    EXPECT_EQ(p.StredZ, 1.8);
    EXPECT_TRUE(p.VyskaDleTerenu);
    EXPECT_EQ(p.MlhaObj->Hustota, 5);
    EXPECT_EQ(p.MlhaObj->BarvaBgra, Barva::PaletaBgra[244]);
    EXPECT_EQ(p.Fotografie->ZornyUhel, 54.5);
    tParAxonometrie0Obj a;
    EXPECT_EQ(a.Otoceni, 30);
    EXPECT_EQ(a.Rez[0], (tBod{-10, 0}));
    EXPECT_EQ(a.RezDelka, 3.0);

    // Assign goes through the setters; a stream keeps the stored value.
    p.fHorizont = 5;
    p.fZornyUhel = 200;
    p.fSklonPohledu = -100;
    tParPerspektiva0Obj k;
    k.Assign(&p);
    EXPECT_EQ(k.Horizont(), 10);
    EXPECT_EQ(k.ZornyUhel(), 120);
    EXPECT_EQ(k.SklonPohledu(), -90);
    tParPerspektiva0Obj z;
    // The same out-of-range horizon survives a write and a read, as loading does not apply the
    // setters' limits.
    ASSERT_TRUE(Nacti(z, Zapis(p), 6270, false));
    EXPECT_EQ(z.Horizont(), 5);
    // In the axonometric view Assign raises the scale of 5 to 10 and lowers the elevation of 95 to
    // 90.
    a.fMeritko = 5;
    a.fNadhled = 95;
    tParAxonometrie0Obj ak;
    ak.Assign(&a);
    EXPECT_EQ(ak.Meritko(), 10);
    EXPECT_EQ(ak.Nadhled(), 90);
}

// A damaged file may hold numbers no view can be made from: they read back as the defaults,
// while stored values that are numbers stay as they are (limits or not).
TEST(Par3D, NumbersNoViewCanBeMadeFromReadBackAsDefaults) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
    struct {
        const char *popis;
        // Puts the tried value into one field past the setters; hodnota reads the same field back
        // after the round trip.
        std::function<void(tParPerspektiva0Obj &)> pokaz;
        std::function<double(const tParPerspektiva0Obj &)> hodnota;
        // An angle of 130 and a horizon of 5 lie outside the setters' limits but can still be
        // drawn with, so they stay. Angles of 0 and 180 can make no view and give way to 60.
        double ocekavano;
    } perspektivy[] = {
        {"angle of view NaN", [&](auto &p) { p.fZornyUhel = nan; }, [](auto &p) { return p.ZornyUhel(); }, 60},
        {"angle of view 0", [](auto &p) { p.fZornyUhel = 0; }, [](auto &p) { return p.ZornyUhel(); }, 60},
        {"angle of view 180", [](auto &p) { p.fZornyUhel = 180; }, [](auto &p) { return p.ZornyUhel(); }, 60},
        {"angle of view 130 stays", [](auto &p) { p.fZornyUhel = 130; }, [](auto &p) { return p.ZornyUhel(); }, 130},
        {"horizon infinite", [&](auto &p) { p.fHorizont = inf; }, [](auto &p) { return p.Horizont(); }, 50},
        {"horizon 5 stays", [](auto &p) { p.fHorizont = 5; }, [](auto &p) { return p.Horizont(); }, 5},
        {"eye height NaN", [&](auto &p) { p.StredZ = nan; }, [](auto &p) { return p.StredZ; }, 1.8},
        {"position NaN", [&](auto &p) { p.StredX = nan; }, [](auto &p) { return p.StredX; }, 0},
        {"tilt NaN", [&](auto &p) { p.fSklonPohledu = nan; }, [](auto &p) { return p.SklonPohledu(); }, 0},
        {"photograph's angle 0", [](auto &p) { p.Fotografie->ZornyUhel = 0; }, [](auto &p) { return p.Fotografie->ZornyUhel; }, 54.5},
    };
    for (const auto &c : perspektivy) {
        SCOPED_TRACE(c.popis);
        tParPerspektiva0Obj p;
        c.pokaz(p);
        tParPerspektiva0Obj z;
        ASSERT_TRUE(Nacti(z, Zapis(p), 6270, false));
        // NaN compares unequal to itself, so a NaN that got through would fail here whatever was
        // expected.
        EXPECT_EQ(c.hodnota(z), c.ocekavano);
    }
    struct {
        const char *popis;
        // The same scheme for the axonometric view: a scale of 0 reads back as 100, while 5 stays
        // although the setter would raise it to 10.
        std::function<void(tParAxonometrie0Obj &)> pokaz;
        std::function<double(const tParAxonometrie0Obj &)> hodnota;
        double ocekavano;
    } axonometrie[] = {
        {"scale 0", [](auto &a) { a.fMeritko = 0; }, [](auto &a) { return a.Meritko(); }, 100},
        {"scale NaN", [&](auto &a) { a.fMeritko = nan; }, [](auto &a) { return a.Meritko(); }, 100},
        {"scale 5 stays", [](auto &a) { a.fMeritko = 5; }, [](auto &a) { return a.Meritko(); }, 5},
        {"elevation NaN", [&](auto &a) { a.fNadhled = nan; }, [](auto &a) { return a.Nadhled(); }, 30},
        {"section NaN", [&](auto &a) { a.Rez[1].xx = nan; }, [](auto &a) { return a.Rez[1].xx; }, 10},
        {"section depth infinite", [&](auto &a) { a.RezDelka = -inf; }, [](auto &a) { return a.RezDelka; }, 3},
    };
    for (const auto &c : axonometrie) {
        SCOPED_TRACE(c.popis);
        tParAxonometrie0Obj a;
        c.pokaz(a);
        tParAxonometrie0Obj z;
        ASSERT_TRUE(Nacti(z, Zapis(a), 6270, false));
        EXPECT_EQ(c.hodnota(z), c.ocekavano);
    }
    // The setters, which the view's keys go through, turn NaN into the lower limit.
    tParPerspektiva0Obj p;
    // Ordering comparisons with NaN are false, so a clamp has to be written to catch it. Here it
    // ends at the lower limits, 15 and 10.
    p.SetZornyUhel(nan);
    EXPECT_EQ(p.ZornyUhel(), 15);
    tParAxonometrie0Obj a;
    a.SetMeritko(nan);
    EXPECT_EQ(a.Meritko(), 10);
}

TEST(Par3D, PerspectiveGates) {
    tParPerspektiva0Obj p;
    p.StredX = 1;
    p.VyskaDleTerenu = false;
    p.Otoceni = 33;
    p.MlhaObj->Zapnuta = true;
    p.MlhaObj->BarvaBgra = 0xFF123456u;
    p.Rezim = 2;
    p.Fotografie->Zapnuta = true;
    p.Fotografie->Soubor = QStringLiteral("Zahrada.jpg");
    const QByteArray b = Zapis(p);
    // cele makes no difference to a current record: both ways of reading give the same bytes back.
    for (bool cele : {false, true}) {
        tParPerspektiva0Obj c;
        ASSERT_TRUE(Nacti(c, b, 6270, cele));
        EXPECT_EQ(Zapis(c), b);
    }

    const QByteArray zaklad = B().f64(1).f64(2).f64(3);
    const QByteArray uhly = B().f64(40).f64(5).f64(60).f64(70);  // Otoceni, Sklon, Horizont, ZornyUhel
    // Fog in its older form: switched on, density 9, and a one-byte colour.
    const QByteArray mlhaPaleta = B().u8(1).i32(9).u8(254);
    struct tPripad {
        int32_t verze;
        // Together with the version this decides whether the fog follows: a record of version 329
        // has none with cele set, and has it without.
        bool cele;
        QByteArray bajty;
        bool mlha;
        // The height flag is a byte of its own from version 3343 on. An older record reads as
        // false, even over a field that was true.
        bool vyska;
    } pripady[] = {
        {3342, false, B().add(zaklad).add(uhly).add(mlhaPaleta).u8(3).u8(1).a("f.jpg").f64(50), true, false},
        {3343, false, B().add(zaklad).u8(1).add(uhly).add(mlhaPaleta).u8(3).u8(1).a("f.jpg").f64(50), true, true},
        {329, true, B().add(zaklad).add(uhly), false, false},
        {329, false, B().add(zaklad).add(uhly).add(mlhaPaleta), true, false},
    };
    for (const auto &pr : pripady) {
        tParPerspektiva0Obj c;
        c.VyskaDleTerenu = true;
        ASSERT_TRUE(Nacti(c, pr.bajty, pr.verze, pr.cele)) << pr.verze;
        EXPECT_EQ(c.VyskaDleTerenu, pr.vyska) << pr.verze;
        EXPECT_EQ(c.Otoceni, 40) << pr.verze;
        EXPECT_EQ(c.Horizont(), 60) << pr.verze;
        EXPECT_EQ(c.MlhaObj->Zapnuta, pr.mlha) << pr.verze;
        // The palette byte 254 of old files is the colour value 1.
        EXPECT_EQ(c.MlhaObj->BarvaBgra, pr.mlha ? 1u : Barva::PaletaBgra[244]) << pr.verze;
        // The mode and the photograph are stored from version 330 on; older records leave the mode
        // at 0.
        EXPECT_EQ(c.Rezim, pr.verze >= 330 ? 3 : 0) << pr.verze;
    }
}

TEST(Par3D, AxonometrySectionGates) {
    const QByteArray hlava = B().f64(1).f64(2).f64(45).f64(35).f64(250);
    const QByteArray rez = B().u8(1).f64(0).f64(0).f64(0).f64(0).f64(7);
    struct tPripad {
        int32_t verze;
        bool cele;
        // The section begins at version 326 when cele is off and at 330 when it is on; the pairs
        // 325 and 326, 329 and 330 sit on either side of those limits.
        bool sRezem;
    } pripady[] = {{328, true, false}, {328, false, true}, {329, true, false}, {330, true, true},
                   {325, false, false}, {326, false, true}};
    for (const auto &p : pripady) {
        tParAxonometrie0Obj a;
        // Neither the default 3 nor the stored 7, so it is clear whether the field was read or
        // left alone.
        a.RezDelka = 1.5;
        const QByteArray b = p.sRezem ? B().add(hlava).add(rez) : B().add(hlava);
        ASSERT_TRUE(Nacti(a, b, p.verze, p.cele)) << p.verze << p.cele;
        EXPECT_EQ(a.Meritko(), 250);
        EXPECT_EQ(a.RezZapnout, p.sRezem) << p.verze;
        EXPECT_EQ(a.RezDelka, p.sRezem ? 7 : 1.5) << p.verze;
        // A stored (0,0,0,0) section is the default one.
        EXPECT_EQ(a.Rez[0], (tBod{-10, 0}));
        EXPECT_EQ(a.Rez[1], (tBod{10, 0}));
    }
    tParAxonometrie0Obj a;
    ASSERT_TRUE(Nacti(a, B().add(hlava).u8(0).f64(0).f64(0).f64(0).f64(1).f64(2), 6270, false));
    // One coordinate other than zero is enough for the section to be taken as stored, and writing
    // it again gives the same bytes.
    EXPECT_EQ(a.Rez[1], (tBod{0, 1}));
    EXPECT_EQ(Zapis(a), B().add(hlava).u8(0).f64(0).f64(0).f64(0).f64(1).f64(2).d);
}

// --- irrigation labels --------------------------------------------------------------------------

TEST(OznaceniZavlah, SectionColoursOnePerNameSorted) {
    tOznaceniZavlah o;
    // An unknown name gives 0, a fully transparent colour, and not an error.
    EXPECT_EQ(o.DejBarvuSekceBgra(QStringLiteral("A")), 0u);
    o.PridejBarvuSekce(QStringLiteral("sekce b"), 0xFF00FF00u);
    o.PridejBarvuSekce(QStringLiteral("sekce a"), 0xFF0000FFu);
    // Names match regardless of case, so this replaces the entry for sekce a, both its colour and
    // its spelling. Two entries remain, sorted by name whatever the order of adding.
    o.PridejBarvuSekce(QStringLiteral("Sekce A"), 0xFFFF0000u);
    ASSERT_EQ(o.PocetBarevSekci(), 2);
    EXPECT_EQ(o.BarvaSekce(0).Sekce, QStringLiteral("Sekce A"));
    EXPECT_EQ(o.DejBarvuSekceBgra(QStringLiteral("SEKCE A")), 0xFFFF0000u);
    EXPECT_EQ(o.DejIndexSekce(QStringLiteral("sekce b")), 1);
    EXPECT_EQ(o.DejIndexSekce(QStringLiteral("sekce c")), -1);
    QStringList jmena;
    o.DejJmenaSekciSBarvou(&jmena);
    EXPECT_EQ(jmena, (QStringList{QStringLiteral("Sekce A"), QStringLiteral("sekce b")}));

    // Only the reach on: no sprinkler label.
    o.PostrikovacModel = false;
    EXPECT_FALSE(o.PostrikovacPopisky());
    o.PostrikovacPrutok = true;
    EXPECT_TRUE(o.PostrikovacPopisky());

    // A swatch of the colour, inset by a sixth of the height, black outline.
    QImage obr(60, 60, QImage::Format_ARGB32_Premultiplied);
    obr.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished before the pixels are read.
        QPainter p(&obr);
        o.VykresliNahledBarvy(QStringLiteral("sekce b"), p, QRectF(0, 0, 60, 60));
        // A name without a colour paints nothing, so the swatch below stays green.
        o.VykresliNahledBarvy(QStringLiteral("neni"), p, QRectF(0, 0, 60, 60));
    }
    EXPECT_EQ(obr.pixelColor(30, 30), QColor(0, 255, 0));
    // 60 / 6 = 10: the outline runs at x = 10, and x = 5 is still background.
    EXPECT_EQ(obr.pixelColor(10, 30), QColor(Qt::black));
    EXPECT_EQ(obr.pixelColor(5, 30), QColor(Qt::white));
}

TEST(OznaceniZavlah, RoundTripAndOlderRecords) {
    tOznaceniZavlah o;
    o.PostrikovacVysrafovat = true;
    o.Pismo = QStringLiteral("DejaVu Sans");
    o.PridejBarvuSekce(QStringLiteral("Jih"), 0xFF0000FFu);
    o.PridejBarvuSekce(QStringLiteral("Sever"), 0xFF00FF00u);
    const QByteArray b = Zapis(o);
    tOznaceniZavlah c;
    ASSERT_TRUE(Nacti(c, b, 6270));
    EXPECT_EQ(Zapis(c), b);
    EXPECT_EQ(c.PostrikovacSrafovani.Typ, tSrafovaniVPudoryseObj::tsPlne);

    // 500.0: no hatching, palette colours; the file order is unsorted and
    // names a section twice: the lookups still find every name, the later entry wins.
    const QByteArray v5000 = B()
                                 .u8(1).u8(0).u8(1).u8(0).u8(0)
                                 .u8(1).u8(1).u8(0)
                                 .s(QStringLiteral("Arial")).f64(1.5)
                                 .u8(1).i32(3)
                                 .s(QStringLiteral("Zapad")).u8(12)
                                 .s(QStringLiteral("jih")).u8(9)
                                 .s(QStringLiteral("Jih")).u8(10);
    tOznaceniZavlah d;
    ASSERT_TRUE(Nacti(d, v5000, 5000));
    EXPECT_FALSE(d.PostrikovacVysrafovat);
    EXPECT_EQ(d.PostrikovacSrafovani.Typ, tSrafovaniVPudoryseObj::tsPlne);  // the default stays
    EXPECT_FALSE(d.PostrikovacDosah);
    EXPECT_EQ(d.VelikostPisma, 1.5);
    ASSERT_EQ(d.PocetBarevSekci(), 2);
    EXPECT_EQ(d.DejBarvuSekceBgra(QStringLiteral("Zapad")), Barva::PaletaBgra[12]);
    // jih came first with 9 and Jih later with 10; the lookup in capitals finds the later one.
    EXPECT_EQ(d.DejBarvuSekceBgra(QStringLiteral("JIH")), Barva::PaletaBgra[10]);

    // A count beyond the bytes left is refused before anything is allocated.
    tOznaceniZavlah e;
    EXPECT_THROW(Nacti(e, B().add(v5000.left(30)).u8(1).i32(100000000).d, 5000), ExStream);
}

// --- small records ------------------------------------------------------------------------------

TEST(MaleZaznamy, DefaultsAndSizes) {
    tPrehledKveteni_Nastaveni k;
    EXPECT_EQ(k.Zpracovat, zVsechnyVProjektu);
    EXPECT_FALSE(k.ZahrnoutDreviny);
    EXPECT_TRUE(k.ZahrnoutKvetiny);
    EXPECT_EQ(k.Razeni, rPodleAbecedy);
    EXPECT_EQ(k.BarvaTabulkyBgra, 0xFFD0D0D0u);
    EXPECT_EQ(k.BarvaOhraniceniBgra, 0xFF000000u);
    EXPECT_EQ(k.ZnakKveteni, QStringLiteral("X"));
    // Seven flag bytes and a 32-bit index.
    EXPECT_EQ(Zapis(tSpendlikyProjektu()).size(), 11);
    EXPECT_EQ(Zapis(tSeznamPrvku_Nastaveni()), B().u8(3).u8(0).d);
    EXPECT_EQ(Zapis(tPodkladyProRozpocet_Nastaveni()).size(), 14);
    EXPECT_EQ(Zapis(tInventarizaceNastaveni()).size(), 5);
    // 12 bytes ahead of the sets, two sets of 256 bits at 32 bytes each, and the last 4 for the
    // text.
    EXPECT_EQ(Zapis(tRostlinyFiltr()).size(), 76 + 4);
    tExportTerenu_Nastaveni t;
    EXPECT_TRUE(t.ExportovatBody && t.ExportovatVrstevnice && t.PouzitJtsk && t.PouzitNadmorskeVysky);
}

TEST(MaleZaznamy, DamagedChoiceBytesFallBackToDefaults) {
    // The flowering overview: each of the seven bytes beyond its choices, the rest valid.
    struct tPripad {
        // Position of the damaged byte in the record; hodnota is a value the field has no meaning
        // for, such as 4 for the first choice or 2 for a yes or no.
        int bajt;
        uint8_t hodnota;
    } pripady[] = {{0, 4}, {0, 255}, {1, 2}, {4, 7}, {5, 200}, {6, 3}, {6, 255}};
    const tPrehledKveteni_Nastaveni vychozi;
    for (const tPripad &p : pripady) {
        // Valid bytes away from the defaults, so a fallback shows in the one damaged field only.
        uint8_t b[7] = {zVybrane, 0, 0, 0, 1, 0, rPodleCisla};
        b[p.bajt] = p.hodnota;
        const QByteArray zaznam = B().u8(b[0]).u8(b[1]).u8(b[2]).u8(b[3]).u8(b[4]).u8(b[5]).u8(b[6])
                                      .u32(0xFF102030u).u32(0xFF405060u).s(QStringLiteral("o")).d;
        tPrehledKveteni_Nastaveni k;
        ASSERT_TRUE(Nacti(k, zaznam, 6270)) << p.bajt;
        // Collected in stored order, so the index of the damaged byte is also the index of the
        // field.
        const uint8_t prectene[7] = {k.Zpracovat, k.UvadetCislo, k.UvadetVysku, k.UvadetStanovistniOkruhy,
                                     k.ZahrnoutDreviny, k.ZahrnoutKvetiny, k.Razeni};
        const uint8_t vychozi7[7] = {vychozi.Zpracovat, vychozi.UvadetCislo, vychozi.UvadetVysku,
                                     vychozi.UvadetStanovistniOkruhy, vychozi.ZahrnoutDreviny, vychozi.ZahrnoutKvetiny,
                                     vychozi.Razeni};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(prectene[i], i == p.bajt ? vychozi7[i] : b[i]) << p.bajt << " " << i;
        // The colours and the text come after the damaged byte, so right values here show that the
        // fallback did not shift the reading.
        EXPECT_EQ(k.BarvaTabulkyBgra, 0xFF102030u);
        EXPECT_EQ(k.ZnakKveteni, QStringLiteral("o"));
    }
    // The element list: both bytes, each alone.
    struct tPripadSeznamu {
        // Stored values first, then what they read as: 4 is no range and 2 no sorting, and the
        // other field of the pair is unaffected.
        uint8_t zpracovat, razeni, ocekavaneZpracovat, ocekavaneRazeni;
    } seznam[] = {{szVybrane, srPodleSouradnic, szVybrane, srPodleSouradnic},
                  {4, srPodleSouradnic, szVsechnyVProjektu, srPodleSouradnic},
                  {szPracovniVrstva, 2, szPracovniVrstva, srPodleAbecedy}};
    for (const tPripadSeznamu &p : seznam) {
        tSeznamPrvku_Nastaveni s;
        ASSERT_TRUE(Nacti(s, B().u8(p.zpracovat).u8(p.razeni).d, 6270));
        EXPECT_EQ(s.Zpracovat, p.ocekavaneZpracovat);
        EXPECT_EQ(s.Razeni, p.ocekavaneRazeni);
    }
    // The survey view: only 1 includes new plantings.
    for (uint8_t b : {uint8_t(1), uint8_t(2), uint8_t(255)}) {
        tInventarizaceNastaveni i;
        ASSERT_TRUE(Nacti(i, B().u8(b).i32(1).d, 6270));
        // 2 and 255 are not zero but still read as false, unlike a plain conversion to bool.
        EXPECT_EQ(i.VcetneNoveVysadby, b == 1) << int(b);
    }
}

TEST(MaleZaznamy, VersionGates) {
    {
        tInventarizaceNastaveni i;
        // Before version 5236 the record is this single byte, so the sorting stays 0; one version
        // later a 32-bit sorting follows it.
        ASSERT_TRUE(Nacti(i, B().u8(1), 5235));
        EXPECT_TRUE(i.VcetneNoveVysadby);
        EXPECT_EQ(i.Razeni, 0);
        ASSERT_TRUE(Nacti(i, B().u8(0).i32(1), 5236));
        EXPECT_EQ(i.Razeni, 1);
    }
    {
        tPodkladyProRozpocet_Nastaveni r;
        // The older record has eight flags, the sorting and one more byte. Version 4113 puts Nazev
        // in ninth place ahead of the sorting, and without that byte it reads as true.
        ASSERT_TRUE(Nacti(r, B().n(8, 0).i32(1).u8(0), 4112));  // 13 bytes
        EXPECT_TRUE(r.Nazev);
        EXPECT_EQ(r.Razeni, 1);
        EXPECT_FALSE(r.Cisla);
        ASSERT_TRUE(Nacti(r, B().n(8, 1).u8(0).i32(0).u8(1), 4113));  // 14 bytes
        EXPECT_FALSE(r.Nazev);
        EXPECT_TRUE(r.Hmotnosti);
    }
    {
        tProjektSlozky s;
        // Version 6177 stores one folder; from 6178 a second one follows it.
        ASSERT_TRUE(Nacti(s, B().s(QStringLiteral("/pdf")), 6177));
        EXPECT_EQ(s.SlozkaExportPdf, QStringLiteral("/pdf"));
        EXPECT_TRUE(s.SlozkaNacistFotografieKPrvku.isEmpty());
        ASSERT_TRUE(Nacti(s, B().s(QStringLiteral("/a")).s(QStringLiteral("/foto")), 6178));
        EXPECT_EQ(s.SlozkaNacistFotografieKPrvku, QStringLiteral("/foto"));
    }
    {
        tSpendlikyProjektu p;
        // Version 6191 stores six bytes. From 6192 a seventh byte and a 32-bit index follow for
        // KotaZarovnani, which therefore stays off with index 0 here.
        ASSERT_TRUE(Nacti(p, B().u8(1).u8(1).u8(0).u8(1).u8(1).u8(0), 6191));
        EXPECT_TRUE(p.KotaVynesena->Zapnuty && p.KotaVynesena->PosledniStav);
        EXPECT_TRUE(p.KotaBezPodtrzeni->Zapnuty);
        EXPECT_FALSE(p.KotaZarovnani->Zapnuty);
        EXPECT_EQ(p.KotaZarovnani->PosledniIndex, 0);
        const QByteArray b = B().u8(0).u8(0).u8(0).u8(0).u8(1).u8(1).u8(1).i32(2);
        ASSERT_TRUE(Nacti(p, b, 6192));
        EXPECT_EQ(p.KotaZarovnani->PosledniIndex, 2);
        EXPECT_EQ(Zapis(p), b);
    }
    {
        tRostlinyFiltr f;
        f.VekDo = 7;
        f.SadHodnoty.set(9);
        f.DidHodnoty.set(255);
        f.Nazvy = QStringLiteral("Acer");
        const QByteArray b = Zapis(f);
        EXPECT_EQ(uint8_t(b[12 + 1]), 0x02);  // value 9: byte 1, bit 1
        // Value 255 is bit 7 of byte 31, and the second set begins 32 bytes after the first, which
        // begins at 12.
        EXPECT_EQ(uint8_t(b[12 + 32 + 31]), 0x80);
        tRostlinyFiltr g;
        ASSERT_TRUE(Nacti(g, b, 6270));
        EXPECT_EQ(g.VekDo, 7);
        EXPECT_TRUE(g.SadHodnoty[9]);
        EXPECT_EQ(g.Nazvy, QStringLiteral("Acer"));
    }
}

TEST(MaleZaznamy, ShortReadsRaise) {
    // A record that ends early keeps nothing half-read: the stream's error is raised.
    tPrehledKveteni_Nastaveni k;
    const QByteArray b = Zapis(k);
    tPrehledKveteni_Nastaveni c;
    ASSERT_TRUE(Nacti(c, b, 6270));
    // The cuts fall before the first byte, among the seven choices, inside the first colour (bytes
    // 7 to 10) and inside the second (bytes 11 to 14).
    for (int n : {0, 3, 8, 14}) {
        tPrehledKveteni_Nastaveni d;
        EXPECT_THROW(Nacti(d, b.left(n), 6270), ExStream) << n;
    }
    tSeznamPrvku_Nastaveni s;
    EXPECT_THROW(Nacti(s, B().u8(1), 6270), ExStream);
    tSpendlikyProjektu p;
    // The index needs four bytes and finds two.
    EXPECT_THROW(Nacti(p, B().u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).i16(0), 6270), ExStream);
    tInventarizaceNastaveni i;
    EXPECT_THROW(Nacti(i, B().u8(1).i16(1), 5236), ExStream);
    tRostlinyFiltr f;
    // 40 bytes end inside the first set, which takes up bytes 12 to 43.
    EXPECT_THROW(Nacti(f, B().n(40), 6270), ExStream);
}

namespace {
// The settings dialogs as the commands open them, noting whether the hourglass was on while
// each waited for the user, and answering OK or Cancel.
class tDialogyNastaveniSHodinami : public IDialogyProjektu {
public:
    // Installs itself as the project's dialogs and remembers the previous ones, which the
    // destructor puts back. Without that, a pointer to a destroyed object would stay installed.
    explicit tDialogyNastaveniSHodinami(const tZaznamDialogu &z) : fZaznam(z) { fPredchozi = DialogyProjektu::Nastav(this); }
    ~tDialogyNastaveniSHodinami() override { DialogyProjektu::Nastav(fPredchozi); }
    bool Nastaveni(tDialogNastaveni druh, tProjekt *, tNastaveniDialogu &) override {
        // The hourglass count is read at the moment the dialog is open; reading it after the
        // command would miss one that was on meanwhile.
        hodinyBehem.push_back({druh, fZaznam.hodiny});
        return ok;
    }
    std::vector<std::pair<tDialogNastaveni, int>> hodinyBehem;
    bool ok = true;

private:
    // Held by reference, so the dialog record must outlive this object. The test declares it
    // first, so it is destroyed last.
    const tZaznamDialogu &fZaznam;
    IDialogyProjektu *fPredchozi = nullptr;
};
} // namespace

// A dialog waiting for the user is no work: the hourglass is off while it is open, whether it
// ends with OK (the redrawing after it may show the hourglass) or Cancel, and off afterwards.
TEST(NastaveniProjektu, NoHourglassWhileASettingsDialogWaits) {
    tZaznamDialogu zaznam;
    tDialogyNastaveniSHodinami dialogy(zaznam);
    tProjekt p;
    // Gives the notes command in the table something to show, since it too must open its dialog
    // exactly once.
    p.Vykres.PoznamkyZobrazitPoOtevreni = true;
    p.Vykres.Poznamky = QStringLiteral("Zalévat ráno.");
    const struct {
        std::function<void(tProjekt &)> prikaz;
        tDialogNastaveni druh;
    } prikazy[] = {
        {[](tProjekt &p) { p.NastavOznaceniZavlah(); }, tDialogNastaveni::OznaceniZavlah},
        {[](tProjekt &p) { p.NastavCislovani(); }, tDialogNastaveni::Cislovani},
        {[](tProjekt &p) { p.ZmenOchrannaPasma(); }, tDialogNastaveni::OchrannaPasma},
        {[](tProjekt &p) { p.ZkusZobrazitPoznamky(); }, tDialogNastaveni::Poznamky},
    };
    for (bool ok : {true, false}) {
        dialogy.ok = ok;
        for (const auto &c : prikazy) {
            SCOPED_TRACE(int(c.druh));
            // Emptied before a command so that the count of one below belongs to it alone.
            dialogy.hodinyBehem.clear();
            c.prikaz(p);
            ASSERT_EQ(dialogy.hodinyBehem.size(), 1u);
            EXPECT_EQ(dialogy.hodinyBehem[0].first, c.druh);
            EXPECT_EQ(dialogy.hodinyBehem[0].second, 0) << (ok ? "OK" : "Storno");
            EXPECT_EQ(zaznam.hodiny, 0);
        }
    }
}
