// Drawing settings: defaults, rounding, protection zones, the record at its version gates,
// the defaults file "Projekt.dat" and the offer of a GPS position from the national grid.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Verze.h"
#include "ZaznamyPomocne.h"
#include "canvas/textury/Material.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "exchange/geodesy/Souradnice.h"
#include "project/SluzbyProjektu.h"
#include "project/Vykres.h"

namespace {
// The record of one setting changed from each default, so that a read that drops a field shows.
void ZmenVse(tVykres &v) {
    v.PomVelikost = 80;
    v.Realna = true;
    v.SkupinyJednoduse = true;
    v.AktDen = 12;
    v.AktMesic = 3;
    v.Stari = -7;
    v.Sever = 12.5;
    v.KreslitSolitery = kr_3dModely;
    v.PrubehTerenuBody = true;
    v.BarvaObrysu3DBgra = 0xFF102030u;
    v.PodkladTyp = 1;
    v.OblohaNebe = 4;
    v.SilneCaryObr = false;
    v.TexturyBarvou = true;
    v.ZobrazeneSrafovaniXXX = 0x55;
    v.AktTerenIndex = 2;
    v.StdZnacky[39] = 17;
    v.PodkladLetoMaterial->SetBarva(12, 3, -4);
    v.ZaokrouhlovaniRostlin.Zaokrouhlovat = true;
    v.OchrannaPasma.NastavSirkuPasma(7, 9.0);
    v.GpsPoziceSirka = 49.5;
    v.FormatSouradnic = souUtm;
    v.Poznamky = QStringLiteral("Zahrada u rybníka");
    v.PoznamkyZobrazitPoOtevreni = false;
}

// The bytes of rows 1 to 8 and 9 to 13 of an old record, with the two drawing-kind bytes.
QByteArray Zacatek(int solitery, int skupiny) {
    return B()
        .i16(50).u8(1).u8(0)      // size, real, faulty
        .i16(10).u8(1).u8(0)      // age, NLQ
        .f64(90)                  // north
        .i16(2).i16(4)            // day, month
        .u8(0).u8(0).u8(1).u8(0)  // felled, reserved, flowers, fruits
        .u8(solitery).u8(skupiny)
        .u8(1).u8(0);             // lengths, terrain triangles
}
} // namespace

TEST(Vykres, Defaults) {
    tVykres v;
    EXPECT_EQ(v.PomVelikost, 67);
    EXPECT_TRUE(v.OdlisitChybne);
    EXPECT_EQ(v.AktMesic, 6);
    EXPECT_EQ(v.Stari, 20);
    EXPECT_EQ(v.KreslitSolitery, kr_NoveKresby);
    EXPECT_EQ(v.KreslitSkupiny, kr_Stinovane);
    EXPECT_EQ(v.PodkladLetoBarvaBgra, Barva::PaletaBgra[71]);
    EXPECT_EQ(v.OblohaBarvaBgra, Barva::PaletaBgra[116]);
    EXPECT_EQ(v.PodkladLetoMaterial->Typ, tmTextInt);
    EXPECT_EQ(v.PodkladLetoMaterial->TextInt, 67);
    EXPECT_EQ(v.PodkladZimaMaterial->TextInt, 11);
    EXPECT_EQ(v.SilneCaryNepouzivatPod, 50.0);
    EXPECT_EQ(v.BarvyTeren.Max, 255);
    EXPECT_EQ(v.OchrannaPasma.DejSirkuPasma(6), 2.5);
    EXPECT_FALSE(v.JeGpsPoziceZadana());
    v.GpsPoziceSirka = 50;
    EXPECT_FALSE(v.JeGpsPoziceZadana());  // only the latitude
    v.GpsPoziceDelka = 14;
    EXPECT_TRUE(v.JeGpsPoziceZadana());
}

TEST(Vykres, RoundingAndZones) {
    tZaokrouhlovaniRostlin z;
    EXPECT_EQ(z.Zaokrouhli(52), 52);  // rounding off
    z.Zaokrouhlovat = true;
    for (auto [vstup, vystup] : {std::pair{47.0, 47.0}, {52.0, 55.0}, {201.0, 210.0}, {50.0, 50.0}})
        EXPECT_EQ(z.Zaokrouhli(vstup), vystup) << vstup;
    tZaokrouhlovaniRostlin k;
    EXPECT_FALSE(k.JeStejny(&z));
    k.Assign(&z);
    EXPECT_TRUE(k.JeStejny(&z));

    tOchrannaPasma p;
    EXPECT_EQ(p.DejSirkuPasma(0), 1.0);
    EXPECT_EQ(p.DejSirkuPasma(8), 1.0);
    p.NastavSirkuPasma(8, 5);
    p.NastavSirkuPasma(1, 4);
    EXPECT_EQ(p.DejSirkuPasma(1), 4);
    EXPECT_FALSE(p.JeStejny(nullptr));
    // Nine stored widths: the first seven kept, the flag after all nine.
    tOchrannaPasma n;
    B b;
    b.i32(9);
    for (int i = 1; i <= 9; ++i) b.f64(i * 10);
    b.u8(1);
    ASSERT_TRUE(Nacti(n, b, 6270));
    EXPECT_EQ(n.DejSirkuPasma(7), 70);
    EXPECT_TRUE(n.ZobrazitOchrannaPasma);
    // A count beyond what is left is refused.
    EXPECT_THROW(Nacti(n, B().i32(1000000).f64(1).d, 6270), ExStream);
    tZaokrouhlovaniRostlin r;
    EXPECT_THROW(Nacti(r, B().u8(1).i32(50000).d, 6270), ExStream);
    // Four stored rounding entries: three kept.
    B c;
    c.u8(1).i32(4);
    for (int i = 1; i <= 4; ++i) c.f64(i * 100).u8(2).i64(i * 10000);
    ASSERT_TRUE(Nacti(r, c, 6270));
    EXPECT_EQ(r.Nastaveni[2].Prah, 300);
    EXPECT_EQ(r.Nastaveni[2].Pravidlo.Smer, UNI::szDolu);
}

TEST(Vykres, RoundTripByteForByte) {
    tVykres v;
    ZmenVse(v);
    const QByteArray b = Zapis(v);
    tVykres c;
    ASSERT_TRUE(Nacti(c, b, 6270));
    EXPECT_EQ(Zapis(c), b);
    EXPECT_EQ(c.Poznamky, QStringLiteral("Zahrada u rybníka"));
    EXPECT_EQ(c.PodkladLetoMaterial->Meritko, -4);
    EXPECT_EQ(c.StdZnacky[39], 17);
    EXPECT_FALSE(c.SilneCaryObr);

    // Assign leaves the coordinate format, the terrain indexes and the default symbols.
    tVykres a;
    a.Assign(&v);
    EXPECT_EQ(a.Stari, -7);
    EXPECT_EQ(a.PodkladLetoMaterial->Typ, tmBarva);
    EXPECT_EQ(a.FormatSouradnic, souLokalni);
    EXPECT_EQ(a.AktTerenIndex, 0);
    EXPECT_EQ(a.StdZnacky[39], 0);
}

TEST(Vykres, OlderRecordsAtTheirGates) {
    struct tPripad {
        int32_t verze;
        QByteArray bajty;
        int solitery, skupiny;
        bool silneObr;
        bool texturyBarvou;
        int32_t srafovani;
        TAlphaColor leto;
    };
    // Version 227: rows 1 to 13, then 16, 18, 20, 22, 24, 25 (colours as palette bytes).
    const QByteArray v227 = B().add(Zacatek(3, 0)).u8(1).u8(0).u8(1).u8(71).u8(245).u8(116).u8(0).u8(1);
    // Version 400.0 up to the hatching byte.
    const auto v4000 = [](int srafy) {
        return B()
            .i16(50).u8(1).u8(0).u8(1).i16(10).u8(1).u8(0).f64(90)
            .i16(2).i16(4).u8(0).u8(0).u8(1).u8(0).u8(3).u8(2).u8(1).u8(0)
            .u8(1)                      // 14 contours
            .u8(0)                      // 16 outline
            .u8(12).f64(0.5)            // 17 outline colour (palette), width
            .u8(0).u8(0)                // 18
            .u8(1)                      // 19 ground type
            .u8(71).u8(245)             // 20
            .u8(1).u8(116).u8(2)        // 21 to 23
            .u8(0).u8(1)                // 24, 25
            .u8(1).u8(0)                // 26 textures by colour, reserved
            .u8(1).f64(40)              // 27, 28
            .u8(srafy)                  // 29 the old hatching byte
            .u8(1).i16(1).i16(0)        // 31 to 33
            .n(9)                       // 34 colour modes
            .n(80)                      // 35 symbols
            .u8(1).u8(0).u8(0).i16(0).u8(4).u8(0)  // 36 two colour materials, palette bytes
            .u8(2).u8(0).u8(0).i16(0).i16(11).n(4)
            .u8(1).i32(3).n(51)         // 37 rounding; 38 comes with 403.5
            .d;
    };
    const tPripad pripady[] = {
        {227, v227, 2, 1, true, false, 0, Barva::PaletaBgra[71]},
        {4000, v4000(1), 2, 1, true, true, 0, Barva::PaletaBgra[71]},
        {4000, v4000(0), 2, 1, true, true, -1, Barva::PaletaBgra[71]},
    };
    for (const auto &p : pripady) {
        tVykres v;
        v.ZobrazeneSrafovaniXXX = 99;
        ASSERT_TRUE(Nacti(v, p.bajty, p.verze)) << p.verze;
        EXPECT_EQ(v.KreslitSolitery, p.solitery) << p.verze;
        EXPECT_EQ(v.KreslitSkupiny, p.skupiny) << p.verze;
        EXPECT_EQ(v.SilneCaryObr, p.silneObr) << p.verze;
        EXPECT_EQ(v.TexturyBarvou, p.texturyBarvou) << p.verze;
        EXPECT_EQ(v.ZobrazeneSrafovaniXXX, p.verze < 3354 ? 99 : p.srafovani) << p.verze;
        EXPECT_EQ(v.PodkladLetoBarvaBgra, p.leto) << p.verze;
        EXPECT_EQ(v.AktMesic, 4) << p.verze;
        EXPECT_EQ(v.Sever, 90) << p.verze;
    }
    // At 227 the later rows keep their defaults; 400.0 reads the materials of palette bytes.
    tVykres a;
    ASSERT_TRUE(Nacti(a, v227, 227));
    EXPECT_TRUE(a.NLQ_D3);
    EXPECT_EQ(a.PodkladLetoMaterial->TextInt, 67);
    tVykres b;
    ASSERT_TRUE(Nacti(b, v4000(1), 4000));
    EXPECT_EQ(b.BarvaObrysu3DBgra, Barva::PaletaBgra[12]);
    EXPECT_EQ(b.PodkladLetoMaterial->Barva1Bgra, Barva::PaletaBgra[4]);
    EXPECT_EQ(b.PodkladZimaMaterial->TextInt, 11);
    EXPECT_TRUE(b.ZaokrouhlovaniRostlin.Zaokrouhlovat);
    EXPECT_EQ(b.ZaokrouhlovaniRostlin.Nastaveni[0].Prah, 0);  // cleared, then read as zeros
    EXPECT_EQ(b.OchrannaPasma.DejSirkuPasma(6), 2.5);
    // Before 22.7 only rows 1 to 7 exist.
    tVykres c;
    ASSERT_TRUE(Nacti(c, B().i16(40).u8(1).u8(1).i16(5).u8(0).u8(1).f64(-45), 226));
    EXPECT_EQ(c.PomVelikost, 40);
    EXPECT_EQ(c.Sever, -45);
    EXPECT_EQ(c.AktMesic, 6);

    // 609.3 still forces thick lines on screen; 609.4 keeps what is stored.
    tVykres s;
    ZmenVse(s);
    const QByteArray ulozeno = Zapis(s);
    tVykres r6093, r6094;
    ASSERT_TRUE(Nacti(r6093, ulozeno, 6093));
    ASSERT_TRUE(Nacti(r6094, ulozeno, 6094));
    EXPECT_TRUE(r6093.SilneCaryObr);
    EXPECT_FALSE(r6094.SilneCaryObr);
}

TEST(Vykres, DefaultsFile) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("Projekt.dat"));
    tZaznamDialogu dialogy;
    tVykres v;
    EXPECT_FALSE(v.TryToRead(soubor));  // missing: silently false
    EXPECT_TRUE(dialogy.zaznamy.empty());

    ZmenVse(v);
    v.SaveToFile(soubor);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    f.close();
    // The settings hold no plan element: their format keeps sub-version 0.
    EXPECT_EQ(obsah.left(10), B().u8('V').u8('y').u8('k').u8(0x1A).i16(kVerzeProgramu).u8(0).n(3).d);
    EXPECT_EQ(obsah.mid(10), Zapis(v));

    tVykres n;
    ASSERT_TRUE(n.TryToRead(soubor));
    EXPECT_EQ(Zapis(n), Zapis(v));
    EXPECT_EQ(n.FormatSouradnic, souUtm);  // the file sets every field
    EXPECT_EQ(ReadVersion(), kAktualniVerze);

    // Another tag or a damaged record: the warning, and nothing changes.
    const auto zkus = [&](const QByteArray &bajty, const QString &hlaseni) {
        QFile g(soubor);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(bajty);
        g.close();
        tVykres d;
        const QByteArray pred = Zapis(d);
        dialogy.zaznamy.clear();
        EXPECT_FALSE(d.TryToRead(soubor));
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(dialogy.zaznamy[0].titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(dialogy.zaznamy[0].text,
                  QStringLiteral("Chyba při načítání výchozího nastavení parametrů projektu (%1).").arg(hlaseni));
        EXPECT_EQ(Zapis(d), pred);
        EXPECT_EQ(ReadVersion(), kAktualniVerze);
    };
    zkus(B().u8('S').u8('M').u8('t').u8(0x1A).i16(627).u8(0).n(3).add(Zapis(v)),
         QStringLiteral("soubor nemá hlavičku výchozího nastavení"));
    zkus(obsah.left(obsah.size() - 1), QStringLiteral("Poškozená data: soubor končí dříve, než by měl."));
}


TEST(Vykres, OfferOfTheGpsPosition) {
    tPrevodSouradnicProjektu prevod;
    IPrevodSouradnic *puvodni = SluzbyProjektu::NastavPrevodSouradnic(&prevod);
    tZaznamDialogu dialogy;
    tVykres v;
    // A point in Prague, given as the plan's negative S-JTSK coordinates.
    const double y = 743000, x = 1043000;
    double sirka = 0, delka = 0;
    ASSERT_TRUE(::JtskNaWgs84(tBod{y, x}, sirka, delka));
    const QString pozice = FormatujStupne(3, sirka) + QStringLiteral("N, ") + FormatujStupne(3, delka) + QStringLiteral("E");

    dialogy.odpovedi = {0, 1};
    EXPECT_FALSE(v.NabidniNastaveniPoziceJtsk(QString(), -y, -x));
    EXPECT_FALSE(v.JeGpsPoziceZadana());
    EXPECT_TRUE(v.NabidniNastaveniPoziceJtsk(QStringLiteral("Výkres leží v JTSK."), -y, -x));
    EXPECT_DOUBLE_EQ(v.GpsPoziceSirka, sirka);
    EXPECT_DOUBLE_EQ(v.GpsPoziceDelka, delka);
    ASSERT_EQ(dialogy.zaznamy.size(), 2u);
    EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("AnoNeStorno"));
    EXPECT_EQ(dialogy.zaznamy[0].text, QStringLiteral("Opravdu chcete GPS pozici pozemku nastavit na %1?").arg(pozice));
    EXPECT_EQ(dialogy.zaznamy[1].text,
              QStringLiteral("Výkres leží v JTSK.\r\rOpravdu chcete GPS pozici pozemku nastavit na %1?").arg(pozice));

    // The point (0, 0) cannot be converted.
    dialogy.zaznamy.clear();
    EXPECT_FALSE(v.NabidniNastaveniPoziceJtsk(QString(), 0, 0));
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text, QStringLiteral("Převod souřadnic z JTSK do WGS-84 se nezdařil."));
    // A shift whose X is a digit too long lies 1,000 km south: refused, naming the point.
    dialogy.zaznamy.clear();
    EXPECT_FALSE(v.NabidniNastaveniPoziceJtsk(QString(), -y, -(x + 1000000)));
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text, ZpravaJtskNelzePrevest(tBod{y, x + 1000000}));
    EXPECT_DOUBLE_EQ(v.GpsPoziceSirka, sirka) << "the position set before stays";
    SluzbyProjektu::NastavPrevodSouradnic(puvodni);
}
