// New raster drawings of woody plants: loading and preparing the layers, the composite, the
// parameter file and the cache of drawing numbers.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "KresbyPomocne.h"
#include "core/Stream.h"
#include "plantdb/NoveKresby.h"

using namespace KresbyPomocne;

namespace {

// A picture of five layers of side n; every layer filled with one grey and alpha.
QImage Vrstvy(int n, int vrstev, const std::array<int, 5> &sede, int alfa = 255) {
    QImage obr(n, n * vrstev, QImage::Format_ARGB32);
    obr.fill(0);
    for (int v = 0; v < vrstev; ++v)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int g = sede[size_t(v % 5)];
                obr.setPixel(x, v * n + y, qRgba(g, g, g, alfa));
            }
    return obr;
}

QByteArray Parametry(int32_t n, const std::vector<float> &pasy) {
    QByteArray b;
    Pridej(b, uint16_t(7));
    for (float v : {0.45f, 0.95f, 0.05f, 0.8f, 0.35f}) Pridej(b, v);
    Pridej(b, n);
    for (int i = 0; i < 11; ++i) Pridej(b, i < int(pasy.size()) ? pasy[size_t(i)] : 9.0f);
    Pridej(b, uint8_t(0));
    return b;
}

} // namespace

TEST(NovaKresba, PetVrstevZPng) {
    QTemporaryDir dir;
    const QString s = dir.path() + QLatin1Char('/');
    Vrstvy(1024, 5, {255, 255, 255, 255, 255}).save(s + "pet.png");
    Vrstvy(1024, 4, {255, 255, 255, 255, 255}).save(s + "ctyri.png");
    tNovaKresba k;
    k.Nacti(s + "pet.png");
    EXPECT_EQ(k.Sirka(), 1024);
    EXPECT_EQ(k.Vyska(), 5120);
    EXPECT_EQ(k.VyskaSlozky(), 1024);
    EXPECT_EQ(k.PocetSlozek(), 5);
    tNovaKresba ctyri;
    try {
        ctyri.Nacti(s + "ctyri.png");
        FAIL() << "four layers must not load";
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Kresba neobsahuje požadovanou složku č. 4"));
    }
    // A grey PNG takes its grey as is and alpha 255.
    QImage sedy(4, 20, QImage::Format_Grayscale8);
    sedy.fill(255);
    sedy.save(s + "sedy.png");
    tNovaKresba g;
    g.Nacti(s + "sedy.png");
    EXPECT_EQ(g.ObrazovaData.front().Gray, 255);
    EXPECT_EQ(g.ObrazovaData.front().Alpha, 255);
}

TEST(NovaKresba, PrazdneRadkyASpany) {
    QImage obr = Vrstvy(8, 5, {255, 255, 255, 255, 255});
    // The top row of layer 0 transparent; the next one covered only in columns 2 to 5.
    for (int x = 0; x < 8; ++x) obr.setPixel(x, 0, 0), obr.setPixel(x, 1, x >= 2 && x <= 5 ? qRgba(255, 255, 255, 255) : 0);
    obr.setPixel(3, 1, qRgba(255, 255, 255, 0)); // a gap inside the span is stored
    tNovaKresba k;
    k.NactiZObrazku(obr);
    const int vyska = k.Vyska();
    EXPECT_EQ(k.Radek(vyska - 1).PocetPixelu, 0);
    EXPECT_EQ(k.Radek(vyska - 2).PrvniPixel, 2);
    EXPECT_EQ(k.Radek(vyska - 2).PocetPixelu, 4);
    EXPECT_EQ(k.Radek(0).PocetPixelu, 8);
    EXPECT_EQ(k.ObrazovaData.size(), size_t(8 * 40 - 8 - 4));
}

TEST(NovaKresba, BilyBodNa98Procentech) {
    // Layer 3 of 2 x 2 pixels with greys 10, 100, 200, 200 (alpha 255); bins sum to 1020,
    // T = round(999.6) = 1000. Bins below w: up to 10 -> 0, up to 100 -> 255, up to 200 -> 510;
    // all below 1000, so w = 200 and 100 becomes 127, 10 becomes 12, 200 stays 255.
    QImage obr = Vrstvy(2, 5, {255, 255, 255, 255, 255});
    const int sede[4] = {10, 100, 200, 200};
    for (int i = 0; i < 4; ++i) obr.setPixel(i % 2, 3 * 2 + i / 2, qRgba(sede[i], sede[i], sede[i], 255));
    tNovaKresba k;
    k.NactiZObrazku(obr);
    // Layer 3 is picture rows 6 and 7, stored rows 3 and 2.
    EXPECT_EQ(k.ObrazovaData[size_t(k.Radek(3).OdkazNaData)].Gray, 10 * 255 / 200);
    EXPECT_EQ(k.ObrazovaData[size_t(k.Radek(3).OdkazNaData + 1)].Gray, 100 * 255 / 200);
    EXPECT_EQ(k.ObrazovaData[size_t(k.Radek(2).OdkazNaData)].Gray, 255);
    // The other layers are all white: white point 255, unchanged.
    EXPECT_EQ(k.ObrazovaData[0].Gray, 255);
    // Alpha weighs: a single half-covered dark pixel among white moves nothing.
    QImage obr2 = Vrstvy(4, 5, {255, 200, 255, 255, 255});
    tNovaKresba k2;
    k2.NactiZObrazku(obr2);
    EXPECT_EQ(k2.ObrazovaData[size_t(k2.Radek(3 * 4).OdkazNaData)].Gray, 255); // layer 1 all 200 -> 255
}

TEST(NovaKresba, KompoziceProtiVzorci) {
    // Layers: 0 grey 200 alpha 100, 1 grey 100 alpha 255, 2 grey 50 alpha 128, 3 and 4 alpha 0.
    QImage obr(1, 5, QImage::Format_ARGB32);
    obr.setPixel(0, 0, qRgba(200, 200, 200, 100));
    obr.setPixel(0, 1, qRgba(100, 100, 100, 255));
    obr.setPixel(0, 2, qRgba(50, 50, 50, 128));
    obr.setPixel(0, 3, 0);
    obr.setPixel(0, 4, 0);
    tNovaKresba k;
    k.NactiZObrazku(obr);
    // White points: group (0, 2) bins 50:128, 200:100 -> S 228, T 223; below 50: 0, below
    // 200: 128, below 201: 228 -> w = 200, so 50 -> 63 and 200 stays 255? 200 is not above w:
    // 200 x 255 / 200 = 255. Layer 1 alone: w = 100 -> 255.
    const TColor c0 = Barva::RGB(10, 200, 30), c1 = Barva::RGB(90, 60, 30), c2 = Barva::RGB(250, 100, 0);
    auto tint = [](int g, TColor c, int a) {
        return std::array<int, 4>{g * Barva::Modra(c) / 255, g * Barva::Zelena(c) / 255, g * Barva::Cervena(c) / 255, a};
    };
    auto pixel = [](const QImage &b) {
        const uint8_t *p = b.constScanLine(0);
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    auto za = [](std::array<int, 4> dst, std::array<int, 4> src) {
        const int c = dst[3], a = src[3];
        if (c == 255) return dst;
        if (c == 0) return src;
        const int o = 255 - c, v = c + a * o / 255;
        for (int i = 0; i < 3; ++i) dst[size_t(i)] = (src[size_t(i)] * a * o / 255 + dst[size_t(i)] * c) / v;
        dst[3] = v;
        return dst;
    };
    const tNovaKresbaBarvySlozek barvy{c0, c1, c2, 0, 0};
    // Only the trunk: the tinted trunk alone.
    EXPECT_EQ(pixel(k.PripravBitmapuZeSlozek2({false, true, false, false, false}, barvy)), tint(255, c1, 255));
    // Foliage 2 in front, foliage 0 behind it.
    const auto ocekavano = za(tint(63, c2, 128), tint(255, c0, 100));
    EXPECT_EQ(pixel(k.PripravBitmapuZeSlozek2({true, false, true, false, false}, barvy)), ocekavano);
    // With the opaque trunk between them, the back layer no longer shows.
    const auto sKmenem = za(tint(63, c2, 128), tint(255, c1, 255));
    EXPECT_EQ(pixel(k.PripravBitmapuZeSlozek2({true, true, true, false, false}, barvy)), sKmenem);
}

TEST(NovaKresbaParametry, CteniAZapis) {
    QTemporaryDir dir;
    const QString s = dir.path() + QLatin1Char('/');
    tNovaKresbaParametry p;
    EXPECT_FLOAT_EQ(p.PasyKoruny[10], 0.3f);
    // n = 5 fills five values and keeps the defaults 0.2 ... 0.3 for the other six.
    Soubor(s + "n5.dat", Parametry(5, {1, 2, 3, 4, 5}));
    p.NactiZeSouboru(s + "n5.dat");
    EXPECT_FLOAT_EQ(p.KmenX, 0.45f);
    EXPECT_FLOAT_EQ(p.Polomer, 0.35f);
    EXPECT_FLOAT_EQ(p.PasyKoruny[4], 5.0f);
    for (int i = 5; i < 11; ++i) EXPECT_FLOAT_EQ(p.PasyKoruny[size_t(i)], 0.1f + 0.02f * i) << i;
    EXPECT_FALSE(p.ObsahujeKmen);
    // A count outside 0 to 11 is kept within the slots the file holds.
    Soubor(s + "velke.dat", Parametry(1000000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    p.NactiZeSouboru(s + "velke.dat");
    EXPECT_FLOAT_EQ(p.PasyKoruny[10], 11.0f);
    Soubor(s + "zaporne.dat", Parametry(-3, {1, 2, 3}));
    p.NactiZeSouboru(s + "zaporne.dat");
    EXPECT_FLOAT_EQ(p.PasyKoruny[0], 0.1f);
    // A short file fails.
    Soubor(s + "kratky.dat", Parametry(11, {}).left(40));
    EXPECT_THROW(p.NactiZeSouboru(s + "kratky.dat"), ExHortana);
    // The writer: version 1, n = 11, all values, 71 bytes; read back equal.
    tNovaKresbaParametry w;
    w.KmenY = 0.97f;
    w.PasyKoruny[7] = 0.5f;
    w.ZapisDoSouboru(s + "w.dat");
    QFile f(s + "w.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), 71);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[22], 11);
    tNovaKresbaParametry r;
    r.NactiZeSouboru(s + "w.dat");
    EXPECT_FLOAT_EQ(r.KmenY, 0.97f);
    EXPECT_FLOAT_EQ(r.PasyKoruny[7], 0.5f);
    EXPECT_TRUE(r.ObsahujeKmen);
}

TEST(NoveKresbyCache, DefiniceVelikostANacitani) {
    QTemporaryDir dir;
    const QString s = dir.path() + QLatin1Char('/');
    QDir(s).mkpath("vdn0256");
    QDir(s).mkpath("Vdn0512");
    QDir(s).mkpath("VDN");
    // Drawing 7 at 256 has five layers; at 512 only four; drawing 2 has no parameter file.
    Vrstvy(8, 5, {255, 255, 255, 255, 255}).save(s + "vdn0256/N07.png");
    Vrstvy(8, 4, {255, 255, 255, 255, 255}).save(s + "Vdn0512/n07.png");
    Vrstvy(8, 5, {255, 255, 255, 255, 255}).save(s + "vdn0256/n02.png");
    Soubor(s + "VDN/n07.dat", Parametry(11, {}));
    tNoveKresbyCache c;
    c.NastavZakladniSlozku(dir.path());
    c.SetNacitatVelikost(256);
    for (int32_t id : {7, 2, 60}) c.DefinujKresbu(id);
    c.DefinujKresbu(7);
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.NajdiKresbu(2), 0);
    EXPECT_EQ(c.NajdiKresbu(60), 2);
    EXPECT_EQ(c.NajdiKresbu(3), -1);
    EXPECT_EQ(c.DejKresbu(3, true), nullptr);
    EXPECT_EQ(tNoveKresbyCache::SlozkaDleVelikosti(256), QStringLiteral("Vdn0256"));
    tNovaKresbaCache *k7 = c.DejKresbu(7, true);
    ASSERT_NE(k7, nullptr);
    EXPECT_TRUE(k7->Ok());
    EXPECT_EQ(c.DejKresbu(2, true), nullptr);
    EXPECT_TRUE(c.DejKresbu(2, false)->Chyba());
    // 300 is no size; nothing unloads.
    c.SetNacitatVelikost(300);
    EXPECT_EQ(c.NacitatVelikost(), 256);
    EXPECT_TRUE(k7->Ok());
    // 512 unloads; drawing 7 there has four layers and fails, silently, and stays failed.
    c.SetNacitatVelikost(512);
    EXPECT_FALSE(k7->Ok());
    EXPECT_FALSE(k7->Chyba());
    EXPECT_EQ(c.DejKresbu(7, true), nullptr);
    EXPECT_TRUE(k7->Chyba());
    Vrstvy(8, 5, {255, 255, 255, 255, 255}).save(s + "Vdn0512/n07.png");
    EXPECT_EQ(c.DejKresbu(7, true), nullptr); // no new attempt until the size changes
    c.SetNacitatVelikost(1024);
    c.SetNacitatVelikost(512);
    EXPECT_NE(c.DejKresbu(7, true), nullptr);
}

// The picker's previews of a plant: the flower and fruit layers show only with a month that has
// a colour; 0 and 255 both mean "no colour".
TEST(NoveKresbyNahled, FlowerAndFruitLayersOnlyWithAColouredMonth) {
    struct {
        const char *co;
        uint8_t kvety[12], plody[12];
        bool sKvety, sPlody;
        TColor barvaKvetu, barvaPlodu;
    } pripady[] = {
        {"none", {}, {}, false, false, 0, 0},
        {"255 means no colour", {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
         {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}, false, false, 0, 0},
        {"June flowers after a 255", {255, 0, 0, 0, 0, 14}, {0, 0, 0, 0, 0, 0, 0, 255, 9}, true, true,
         Barva::Paleta[14], Barva::Paleta[9]},
    };
    for (const auto &c : pripady) {
        tDrevina d{};
        std::copy(std::begin(c.kvety), std::end(c.kvety), d.Cha.kKvety);
        std::copy(std::begin(c.plody), std::end(c.plody), d.Cha.kPlody);
        tNovaKresbaPovoleneSlozky povolene;
        tNovaKresbaBarvySlozek barvy;
        NoveKresbyUtil::SlozkyNahledu(d, true, true, true, true, false, povolene, barvy);
        EXPECT_EQ(povolene[3], c.sKvety) << c.co;
        EXPECT_EQ(povolene[4], c.sPlody) << c.co;
        if (c.sKvety) EXPECT_EQ(barvy[3], c.barvaKvetu) << c.co;
        if (c.sPlody) EXPECT_EQ(barvy[4], c.barvaPlodu) << c.co;
    }
}
