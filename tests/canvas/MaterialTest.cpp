// Fill materials: the stream record at its version gates, the recently used list and its
// file, comparisons, and the swatch checked on real pixels.
#include "common/Fixtures.h"
#include "common/ZaznamDialogu.h"
#include "canvas/textury/Material.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/HsvUtil.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/Verze.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Zapis(const tMaterial &m) {
    TMemoryStream s;
    m.Put(s);
    return s.Data();
}

tMaterial Cti(const QByteArray &b, uint16_t verze, uint8_t podverze, int64_t *zbyva = nullptr) {
    TMemoryStream s(b);
    SetReadVersion(verze, podverze);
    tMaterial m;
    try {
        m.Get(s);
    } catch (...) {
        SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
        throw;
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    if (zbyva) *zbyva = s.Remaining();
    return m;
}

}  // namespace

TEST(Material, ZaznamBajtProBajt) {
    tMaterial barva;
    barva.SetBarvaBgra(0xFF112233u, 6, -10);
    barva.Barva2Bgra = 0x80445566u;
    barva.Natoceni = 45;
    tMaterial textInt;
    textInt.SetTextInt(300);
    textInt.SetUpravyTextury(20, 90, 120, -50, 7);
    tMaterial textExt;
    textExt.SetTextExt(Hex("0102030405"));
    textExt.Odstin = 1;
    tMaterial nezadany;
    nezadany.Meritko = 3;
    const struct {
        const tMaterial *m;
        QByteArray bajty;
    } pripady[] = {
        {&barva, Hex("01 06 f6 2d00 332211ff 66554480")},
        {&textInt, Hex("02 00 14 5a00 2c01 7800 ce 07")},
        {&textExt, Hex("03 00 00 0000 05000000 0102030405 0100 00 00")},
        {&nezadany, Hex("00 00 03 0000")},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(Zapis(*p.m).toHex(' '), p.bajty.toHex(' '));
        int64_t zbyva = -1;
        const tMaterial zpet = Cti(p.bajty, 627, 0, &zbyva);
        EXPECT_EQ(zbyva, 0);
        EXPECT_FALSE(zpet.JeOdlisny(p.m));
        EXPECT_EQ(Zapis(zpet), p.bajty);
    }
}

TEST(Material, BranyVerzi) {
    // (version, sub-version, bytes, expected scale, rotation, colour 1, colour 2, hue)
    const struct {
        uint16_t v;
        uint8_t s;
        QByteArray b;
        int meritko, natoceni;
        TAlphaColor b1, b2;
        int odstin;
    } pripady[] = {
        {336, 0, Hex("01 02 0c ff"), 0, 0, Barva::PaletaBgra[12], 0, 0},               // 3360
        {336, 1, Hex("01 02 05 0c fe"), 5, 0, Barva::PaletaBgra[12], 1, 0},            // 3361
        {363, 0, Hex("01 02 05 0c fd"), 5, 0, Barva::PaletaBgra[12], 2, 0},            // 3630
        {363, 1, Hex("01 02 05 1e00 0c 09"), 5, 30, Barva::PaletaBgra[12], Barva::PaletaBgra[9], 0},  // 3631
        {507, 9, Hex("01 02 05 1e00 0c 09"), 5, 30, Barva::PaletaBgra[12], Barva::PaletaBgra[9], 0},  // 5079
        {508, 0, Hex("01 02 05 1e00 04030201 08070605"), 5, 30, 0x01020304u, 0x05060708u, 0},         // 5080
        {336, 0, Hex("02 00 2c01"), 0, 0, 0xFF000000u, 0, 0},                          // texture before HSV
        {336, 1, Hex("02 00 05 2c01 7800 00 00"), 5, 0, 0xFF000000u, 0, 120},          // with HSV
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.v << "." << int(p.s));
        int64_t zbyva = -1;
        const tMaterial m = Cti(p.b, p.v, p.s, &zbyva);
        EXPECT_EQ(zbyva, 0);
        EXPECT_EQ(m.Meritko, p.meritko);
        EXPECT_EQ(m.Natoceni, p.natoceni);
        if (m.Typ == tmBarva) {
            EXPECT_EQ(m.Barva1Bgra, p.b1);
            EXPECT_EQ(m.Barva2Bgra, p.b2);
        } else {
            EXPECT_EQ(m.TextInt, 300);
            EXPECT_EQ(m.Odstin, p.odstin);
        }
    }
    // A record cut short raises the stream error rather than reading past the end.
    EXPECT_THROW(Cti(Hex("01 02 05 1e00 04030201"), 627, 0), ExStream);
    EXPECT_THROW(Cti(Hex("03 00 00 0000 ffffff7f 01"), 627, 0), ExStream);
}

TEST(Material, MeritkoAKoeficient) {
    for (auto [m, k] : {std::pair{0, 1.0}, {10, 2.0}, {-10, 0.5}, {90, 10.0}, {-90, 0.1}})
        EXPECT_NEAR(tMaterial::Meritko2Koef(m), k, 1e-12) << m;
    for (auto [k, m] : {std::pair{0.5, -10}, {0.0, 0}, {20.0, 90}, {0.01, -90}, {1.25, 2}, {1.35, 4}, {2.0, 10}})
        EXPECT_EQ(tMaterial::Koef2Meritko(k), m) << k;
}

TEST(Material, PorovnaniAPruhlednost) {
    tMaterial a, b;
    a.SetTextInt(5);
    b.SetTextInt(5);
    b.Odstin = 10;
    EXPECT_TRUE(a.JeOdlisny(&b));
    a.SetTextExt("uid");
    b.SetTextExt("uid");
    EXPECT_FALSE(a.JeOdlisny(&b));  // the HSV shifts of user textures are not compared
    EXPECT_TRUE(a.JeOdlisny(nullptr));
    // Merged over several elements, differing shifts leave no shared material: a dialog would
    // otherwise write the first one's to all.
    tMaterial c = a;
    c.Kombinuj(&b);
    EXPECT_EQ(c.Typ, tmNezadany);
    c = a;
    b.Odstin = a.Odstin;
    c.Kombinuj(&b);
    EXPECT_EQ(c.Typ, tmTextExt);
    b.SetTextExt("jine");
    c.Kombinuj(&b);
    EXPECT_EQ(c.Typ, tmNezadany);

    tMaterial h;
    h.SetBarva(12, 1, 0);
    EXPECT_TRUE(h.JeJenPruhledny());
    EXPECT_TRUE(h.JePruhledny());
    EXPECT_FALSE(h.JeTextura());
    h.Barva2Bgra = 0xFF00FF00u;
    EXPECT_FALSE(h.JeJenPruhledny());
    EXPECT_FALSE(h.JePruhledny());
    h.Srafy = 2;
    EXPECT_TRUE(h.JeTextura());
    EXPECT_EQ(h.NahradniBarva(), Barva::Paleta[12]);

    tTextura projektova(QByteArray("u"), "x.png", "", "X", 1, 1, reinterpret_cast<tProjekt *>(0x10));
    tMaterial beze = h;
    beze.SetText(&projektova);
    EXPECT_FALSE(beze.JeOdlisny(&h));
    EXPECT_FALSE(beze.JeTatoTextura(&projektova));
    tTextura globalni(QByteArray("g"), "g.png", "", "G", 1, 1);
    beze.SetText(&globalni);
    EXPECT_EQ(beze.Typ, tmTextExt);
    EXPECT_TRUE(beze.JeTatoTextura(&globalni));
}

TEST(Material, NovyHsvPosun) {
    tMaterial m;
    m.Odstin = 350;
    m.Jas = 10;
    m.Sytost = -20;
    m.SpocitejNovyHsvPosun(Barva::RGB(200, 10, 10), Barva::RGB(200, 10, 10));
    EXPECT_EQ(m.Odstin, 350);
    EXPECT_EQ(m.Jas, 10);
    EXPECT_EQ(m.Sytost, -20);
    // Red to a yellowish red: the hue wraps past a full turn and stays within 0..360.
    m.SpocitejNovyHsvPosun(Barva::RGB(255, 0, 0), Barva::RGB(255, 128, 0));
    EXPECT_GE(m.Odstin, 0);
    EXPECT_LT(m.Odstin, 360);
    EXPECT_LT(m.Odstin, 30);
}

TEST(PouziteMaterialy, PridaniAPocet) {
    tPouziteMaterialy p;
    p.UpravPocet();
    ASSERT_EQ(p.Count(), 60);
    EXPECT_EQ(p.Dej(0)->Barva1Bgra, Barva::PaletaBgra[1]);
    EXPECT_EQ(p.Dej(59)->Barva1Bgra, Barva::PaletaBgra[60]);
    EXPECT_EQ(p.Dej(60), nullptr);
    tMaterial paty = *p.Dej(4);
    p.PridejPouzity(&paty);
    EXPECT_EQ(p.Count(), 60);
    EXPECT_EQ(p.Dej(0)->Barva1Bgra, Barva::PaletaBgra[5]);
    EXPECT_EQ(p.Dej(5)->Barva1Bgra, Barva::PaletaBgra[6]);
    tMaterial novy;
    novy.SetTextInt(33);
    p.PridejPouzity(&novy);
    EXPECT_EQ(p.Count(), 60);
    EXPECT_EQ(p.Dej(0)->TextInt, 33);
    EXPECT_EQ(p.Dej(59)->Barva1Bgra, Barva::PaletaBgra[59]);  // 60 dropped
    p.PridejPouzity(nullptr);
    EXPECT_EQ(p.Dej(0)->TextInt, 33);
}

TEST(PouziteMaterialy, SouborSHlavickouBezNiAPoskozeny) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath("Materialy.dat");
    auto zapisBajty = [&](const QByteArray &b) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    };
    tZaznamDialogu dialogy;
    // Without the tag: version 360, each record has its scale but no rotation, one-byte colours.
    zapisBajty(Hex("01000000 01 02 05 0c ff"));
    tPouziteMaterialy p;
    p.TryToRead(soubor);
    ASSERT_EQ(p.Count(), 60);
    EXPECT_EQ(p.Dej(0)->Meritko, 5);
    EXPECT_EQ(p.Dej(0)->Barva1Bgra, Barva::PaletaBgra[12]);
    EXPECT_EQ(p.Dej(0)->Barva2Bgra, 0u);
    EXPECT_EQ(p.Dej(1)->Barva1Bgra, Barva::PaletaBgra[2]);
    EXPECT_EQ(ReadVersion(), kAktualniVerze);

    // Tagged: byte for byte back.
    const QByteArray tag = Hex("53 4d 74 1a 73 02 00 00 00 00 02000000 02 00 00 0000 0500 0000 00 00 00 00 00 0000");
    zapisBajty(tag);
    p.TryToRead(soubor);
    EXPECT_EQ(p.Dej(0)->TextInt, 5);
    EXPECT_EQ(p.Dej(1)->Typ, tmNezadany);
    EXPECT_EQ(p.Count(), 60);
    p.TryToWrite(soubor);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ulozeno = f.readAll();
    f.close();
    // The header as the file had it: version 627, sub-version 0 (the list holds no plan element).
    TMemoryStream ocekavane;
    ocekavane.WriteBuffer(tag.constData(), 10);
    p.Put(ocekavane);
    EXPECT_EQ(ulozeno, ocekavane.Data());
    // The two records read stand first, unchanged, before the palette colours that fill up to 60.
    EXPECT_EQ(ulozeno.mid(14, tag.size() - 14), tag.mid(14));
    EXPECT_TRUE(dialogy.zaznamy.empty());

    // Damaged: a count beyond the data; the start-up goes on with the palette colours.
    zapisBajty(Hex("53 4d 74 1a 73 02 00 00 00 00 ff ff 00 00 01 02"));
    p.TryToRead(soubor);
    EXPECT_EQ(p.Count(), 60);
    EXPECT_EQ(p.Dej(0)->Barva1Bgra, Barva::PaletaBgra[1]);
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(ReadVersion(), kAktualniVerze);

    // A missing file gives the palette colours without a word.
    p.TryToRead(dir.filePath("neni.dat"));
    EXPECT_EQ(p.Count(), 60);
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    // Writing into a folder that does not exist is swallowed.
    EXPECT_NO_THROW(p.TryToWrite(dir.filePath("neni/Materialy.dat")));
}

namespace {

struct Vzorek : testing::Test {
    QImage img{40, 40, QImage::Format_ARGB32};
    void Nakresli(const tMaterial &m) {
        img.fill(qRgb(1, 2, 3));
        QPainter p(&img);
        p.setBrush(QColor(9, 9, 9));
        m.FillRect(p, QRect(0, 0, 40, 40));
    }
    // Interior pixels only: the frame is black.
    template <typename F> bool Vsude(F f) const {
        for (int y = 2; y < 38; ++y)
            for (int x = 2; x < 38; ++x)
                if (!f(x, y)) return false;
        return true;
    }
    QRgb P(int x, int y) const { return img.pixel(x, y) | 0xFF000000u; }
};

}  // namespace

TEST_F(Vzorek, BarvaASrafy) {
    const QRgb c1 = qRgb(200, 30, 40), c2 = qRgb(20, 220, 60);
    tMaterial m;
    m.SetBarvaBgra(0xFFC81E28u, 0, 0);
    Nakresli(m);
    EXPECT_EQ(P(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(P(39, 20), qRgb(0, 0, 0));
    EXPECT_TRUE(Vsude([&](int x, int y) { return P(x, y) == c1; }));

    m.Barva2Bgra = 0xFF14DC3Cu;
    const auto jen12 = [&] { return Vsude([&](int x, int y) { return P(x, y) == c1 || P(x, y) == c2; }); };
    const auto cara = [&](int x, int y) { return P(x, y) == c1; };
    // Each style: the line through a found line pixel runs in its direction(s).
    const struct {
        uint8_t srafy;
        std::vector<QPoint> smery;
        std::vector<QPoint> nesmery;
    } styly[] = {
        {2, {{1, 0}}, {{0, 1}}},
        {3, {{0, 1}}, {{1, 0}}},
        {4, {{1, 1}}, {{1, -1}, {1, 0}}},
        {5, {{1, -1}}, {{1, 1}, {1, 0}}},
        {6, {{1, 0}, {0, 1}}, {{1, 1}}},
        {7, {{1, 1}, {1, -1}}, {{1, 0}}},
    };
    for (const auto &s : styly) {
        SCOPED_TRACE(int(s.srafy));
        m.Srafy = s.srafy;
        Nakresli(m);
        EXPECT_TRUE(jen12());
        int pocet1 = 0;
        Vsude([&](int x, int y) { pocet1 += cara(x, y); return true; });
        EXPECT_GT(pocet1, 36 * 2);
        EXPECT_LT(pocet1, 36 * 36 / 2);
        const auto posun = [&](QPoint d) {  // the line pixels stay line pixels when shifted by d
            return Vsude([&](int x, int y) {
                const int nx = x + d.x(), ny = y + d.y();
                return nx < 2 || nx >= 38 || ny < 2 || ny >= 38 || cara(x, y) == cara(nx, ny);
            });
        };
        const auto plnaCara = [&](QPoint d) {  // some line of 20 pixels in the direction d
            for (int y = 10; y < 30; ++y)
                for (int x = 10; x < 30; ++x) {
                    bool cela = true;
                    for (int k = -8; k <= 8 && cela; ++k) cela = cara(x + k * d.x(), y + k * d.y());
                    if (cela) return true;
                }
            return false;
        };
        for (QPoint d : s.smery) {
            EXPECT_TRUE(plnaCara(d)) << d.x() << "," << d.y();
            if (s.smery.size() == 1) EXPECT_TRUE(posun(d)) << d.x() << "," << d.y();
        }
        for (QPoint d : s.nesmery) EXPECT_FALSE(plnaCara(d)) << d.x() << "," << d.y();
    }

    // Style 1 with a background: only the background and the frame.
    m.Srafy = 1;
    Nakresli(m);
    EXPECT_TRUE(Vsude([&](int x, int y) { return P(x, y) == c2; }));

    // A hatch without a second colour lies on the checkerboard.
    m.Srafy = 2;
    m.Barva2Bgra = 0;
    Nakresli(m);
    bool bila = false, seda = false;
    EXPECT_TRUE(Vsude([&](int x, int y) {
        bila |= P(x, y) == qRgb(255, 255, 255);
        seda |= P(x, y) == qRgb(204, 204, 204);
        return P(x, y) == c1 || P(x, y) == qRgb(255, 255, 255) || P(x, y) == qRgb(204, 204, 204);
    }));
    EXPECT_TRUE(bila && seda);

    // Nothing for a material that is not set.
    Nakresli(tMaterial());
    EXPECT_TRUE(Vsude([&](int x, int y) { return P(x, y) == qRgb(1, 2, 3); }));
}

TEST_F(Vzorek, TexturaDlazdicovanaZPosunutehoNahledu) {
    QTemporaryDir dir;
    const QString pt = SlozkaTextur, pd = SlozkaDat;
    SlozkaTextur = dir.path() + "/";
    SlozkaDat = dir.filePath("data/");
    tTextury &lib = TexturyDat::Textury();
    lib.Clear();
    QImage obr(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) obr.setPixel(x, y, qRgb(60 * x, 80 * y, 200));
    obr.setPixel(0, 0, qRgb(255, 0, 0));
    ASSERT_TRUE(obr.save(SlozkaTextur + "Mala.png"));
    lib.Pridej3(8, "Mala.png", "", "", 1, 1);

    tMaterial m;
    m.SetTextInt(8);
    Nakresli(m);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(P(x, y), obr.pixel(x % 4, y % 3)) << x << "," << y;

    // A hue shift: the swatch and the substitute colour turn the same way.
    m.Odstin = 120;
    Nakresli(m);
    EXPECT_EQ(P(4, 3) & 0xFFFFFF, QColor(HsvUtil::PosunHsvBarvy(Barva::RGB(255, 0, 0), 120, 0, 0) & 0xFF,
                                         (HsvUtil::PosunHsvBarvy(Barva::RGB(255, 0, 0), 120, 0, 0) >> 8) & 0xFF,
                                         (HsvUtil::PosunHsvBarvy(Barva::RGB(255, 0, 0), 120, 0, 0) >> 16) & 0xFF)
                                      .rgb() & 0xFFFFFF);
    m.Jas = -100;
    Nakresli(m);
    EXPECT_TRUE(Vsude([&](int x, int y) { return P(x, y) == qRgb(0, 0, 0); }));

    // A texture id outside the library, or a user texture nobody has: the current brush,
    // no error.
    tMaterial mimo;
    mimo.SetTextInt(30000);
    EXPECT_NO_THROW(Nakresli(mimo));
    EXPECT_TRUE(Vsude([&](int x, int y) { return P(x, y) == qRgb(9, 9, 9); }));
    EXPECT_EQ(mimo.NahradniBarva(), 0x808080);
    EXPECT_FALSE(mimo.JePruhledny());
    tMaterial ext;
    ext.SetTextExt("nikdo");
    Nakresli(ext);
    EXPECT_EQ(P(20, 20), qRgb(9, 9, 9));

    lib.Clear();
    SlozkaTextur = pt;
    SlozkaDat = pd;
}
