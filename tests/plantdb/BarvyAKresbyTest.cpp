// Plant colours over the palette and the 2D drawings of the databank windows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "core/HsvUtil.h"
#include "plantdb/DrevinyDat.h"

namespace {

// Records every call; text is 6 pixels a character, 10 high.
struct tZaznamOkna : tPlatnoOkna {
    struct tCara {
        int x1, y1, x2, y2;
        TColor barva;
    };
    struct tText {
        int x, y;
        QString text;
    };
    std::vector<tCara> Cary;
    std::vector<tText> Texty;
    std::vector<QRect> Vyplne;
    std::vector<TColor> BarvyVyplni;
    void Cara(int x1, int y1, int x2, int y2, TColor barva) override { Cary.push_back({x1, y1, x2, y2, barva}); }
    void Text(int x, int y, const QString &text, TColor) override { Texty.push_back({x, y, text}); }
    int SirkaTextu(const QString &text) override { return 6 * int(text.size()); }
    int VyskaTextu() override { return 10; }
    void Vypln(int x1, int y1, int x2, int y2, TColor barva) override {
        Vyplne.push_back(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
        BarvyVyplni.push_back(barva);
    }
};

} // namespace

TEST(BarvyRostlin, ZesvetleniPodleTabulky) {
    struct {
        int a, ocekavano;
    } pripady[] = {{0, 238}, {15, 15}, {16, 59}, {17, 60}, {21, 63}, {231, 231}, {230, 231},
                   {232, 247}, {240, 247}, {244, 247}, {245, 248}, {252, 255}};
    for (const auto &p : pripady) EXPECT_EQ(DrevinyDat::ZesvetliBarvu(uint8_t(p.a)), p.ocekavano) << p.a;
    // The lightest entries stay inside the grey and white block and never become "no colour".
    for (int a = 253; a <= 255; ++a) {
        const int z = DrevinyDat::ZesvetliBarvu(uint8_t(a));
        EXPECT_GE(z, 232);
        EXPECT_NE(z, 255);
    }
}

TEST(BarvyRostlin, BarvaPalety) {
    EXPECT_EQ(DrevinyDat::DejBarvuPaletyBgra(255), 0u);
    EXPECT_EQ(DrevinyDat::DejBarvuPaletyBgra(0), 0u);
    EXPECT_EQ(DrevinyDat::DejBarvuPaletyBgra(9), 0xFF0000FFu); // palette 9 is pure blue
    EXPECT_EQ(DrevinyDat::DejBarvuPaletyBgra(12), 0xFFFF0000u); // 12 pure red
}

TEST(BarvyRostlin, OdstinyBezZimyASeZimou) {
    // Green of value 0.6: dark 0.15, middle 0.3, light 0.9.
    const TAlphaColor zelena = 0xFF009900u;
    int svetlost = 5;
    auto o = DrevinyDat::PripravOdstinyBarvy(zelena, false, svetlost);
    EXPECT_EQ(o.Zakladni, int64_t(zelena));
    auto v = [](int64_t c) { return HsvUtil::RgbNaHsvFloat(Barva::BgraNaColor(uint32_t(c))).V; };
    EXPECT_NEAR(v(o.Tmava), 0.15, 0.01);
    EXPECT_NEAR(v(o.Stredni), 0.30, 0.01);
    EXPECT_NEAR(v(o.Svetla), 0.90, 0.01);
    EXPECT_EQ(uint32_t(o.Tmava) >> 24, 255u);
    EXPECT_EQ(svetlost, 5);
    // A light colour has no lighter shade.
    o = DrevinyDat::PripravOdstinyBarvy(0xFF00FF00u, false, svetlost);
    EXPECT_EQ(o.Svetla, -1);
    // Winter: a coloured crown loses its light shade; black is a bare crown.
    o = DrevinyDat::PripravOdstinyBarvy(zelena, true, svetlost);
    EXPECT_EQ(o.Svetla, -1);
    EXPECT_EQ(o.Zakladni, int64_t(zelena));
    EXPECT_EQ(svetlost, 5);
    o = DrevinyDat::PripravOdstinyBarvy(0xFF000000u, true, svetlost);
    EXPECT_EQ(o.Svetla, int64_t(Barva::PaletaBgra[4]));
    EXPECT_EQ(o.Zakladni, -1);
    EXPECT_EQ(svetlost, 15);
}

TEST(BarvyRostlin, PrevodBgraNaRgba) {
    const uint32_t zdroj[3] = {0x11223344u, 0xFF0000FFu, 0x00ABCDEFu};
    uint32_t cil[3] = {};
    EXPECT_EQ(DrevinyDat::PrevedBgraNaRgba(zdroj, cil, 3), zdroj + 3);
    EXPECT_EQ(cil[0], 0x11443322u);
    EXPECT_EQ(cil[1], 0xFFFF0000u);
    EXPECT_EQ(cil[2], 0x00EFCDABu);
}

TEST(ObrysKoruny, JedenBodJeJednaKrivkaNaStranu) {
    tTvar t{};
    t.Pocet = 1;
    t.x[0] = 100;
    t.y[0] = 50;
    tZaznamOkna z;
    DrevinyDat::NakresliTvarKoruny(t, 0, 0, 100, 100, &z, 255, 2);
    ASSERT_EQ(z.Cary.size(), 12u);
    // Right half: from the axis at the point's height, the point (100, 50) as control, back to the axis.
    EXPECT_EQ(z.Cary[0].x1, 50);
    EXPECT_EQ(z.Cary[0].y1, 50);
    EXPECT_EQ(z.Cary[5].x2, 50);
    EXPECT_EQ(z.Cary[5].y2, 50);
    int maxX = 0, minX = 100;
    for (size_t i = 0; i < 6; ++i) maxX = std::max(maxX, z.Cary[i].x2);
    for (size_t i = 6; i < 12; ++i) minX = std::min(minX, z.Cary[i].x2);
    EXPECT_GT(maxX, 70); // the right half bulges right, the left one left, mirrored
    EXPECT_LT(minX, 30);
    EXPECT_EQ(maxX - 50, 50 - minX);
    for (const auto &c : z.Cary) EXPECT_EQ(c.barva, Barva::Paleta[2]);
}

TEST(ObrysKoruny, KmenACeleObrysy) {
    tTvar t{};
    t.Pocet = 3;
    const uint8_t xs[3] = {40, 100, 60}, ys[3] = {10, 40, 80};
    for (int i = 0; i < 3; ++i) t.x[i] = xs[i], t.y[i] = ys[i];
    tZaznamOkna z;
    DrevinyDat::NakresliTvarKoruny(t, 0, 0, 200, 100, &z, 8, 2);
    ASSERT_EQ(z.Cary.size(), 2u + 2 * 3 * 6);
    // Trunk: t = 200 x (80 + 3 x (200 div 3) - 10) div 12000 = 200 x 268 div 12000 = 4;
    // top = 100 - 100 x 20 div 100 = 80.
    EXPECT_EQ(z.Cary[0].x1, 104);
    EXPECT_EQ(z.Cary[0].y1, 80);
    EXPECT_EQ(z.Cary[0].y2, 101);
    EXPECT_EQ(z.Cary[1].x1, 96);
    EXPECT_EQ(z.Cary[0].barva, Barva::Paleta[8]);
    // The right half starts on the axis at the first point's height and ends at the last one's.
    EXPECT_EQ(z.Cary[2].x1, 100);
    EXPECT_EQ(z.Cary[2].y1, 10);
    EXPECT_EQ(z.Cary[19].x2, 100);
    EXPECT_EQ(z.Cary[19].y2, 80);
    // The left half runs back up.
    EXPECT_EQ(z.Cary[20].x1, 100);
    EXPECT_EQ(z.Cary[20].y1, 80);
    EXPECT_EQ(z.Cary[37].y2, 10);
}

TEST(ObrysKoruny, PoskozenyPocetBodu) {
    tTvar t{};
    tZaznamOkna z;
    // No points: nothing to draw and no division by the count.
    DrevinyDat::NakresliTvarKoruny(t, 0, 0, 100, 100, &z, 8, 2);
    EXPECT_TRUE(z.Cary.empty());
    // A count beyond five uses the five points the outline holds.
    t.Pocet = 200;
    for (int i = 0; i < 5; ++i) t.x[i] = 50, t.y[i] = uint8_t(20 * i);
    DrevinyDat::NakresliTvarKoruny(t, 0, 0, 100, 100, &z, 255, 2);
    EXPECT_EQ(z.Cary.size(), 2u * 5 * 6);
    DrevinyDat::NakresliTvarKoruny(t, 0, 0, 100, 100, nullptr, 255, 2); // no canvas: nothing
}

TEST(GrafRustu, PopiskySeNeprekryvajiAPosledniVzdy) {
    tRust r;
    for (int i = 0; i < 10; ++i) r[i] = uint8_t(10 * (i + 1));
    // Ages crowded at the start: 1..9 then 100; the last label must show.
    const std::array<int16_t, 10> stari = {1, 2, 3, 4, 5, 6, 7, 8, 9, 100};
    tZaznamOkna z;
    DrevinyDat::NakresliRust(r, &z, 0, 0, 201, 101, stari, 0, 7, 2);
    ASSERT_FALSE(z.Texty.empty());
    EXPECT_EQ(z.Texty.front().text, QStringLiteral("0"));
    EXPECT_EQ(z.Texty.back().text, QStringLiteral("100"));
    // x of age a is a x 200 div 100: ages 1..9 lie 2 pixels apart, labels are 6 wide.
    for (size_t i = 1; i + 1 < z.Texty.size(); ++i)
        EXPECT_GT(z.Texty[i].x, z.Texty[i - 1].x + 6 * z.Texty[i - 1].text.size() + 3 - 1) << i;
    EXPECT_LT(z.Texty.size(), 11u);
    // The curve ends at the last age at its height: (200, 100 - 100 x 100 / 100).
    const auto &posledni = z.Cary.back();
    EXPECT_EQ(posledni.x2, 200);
    EXPECT_EQ(posledni.y2, 0);
    EXPECT_EQ(posledni.barva, Barva::Paleta[2]);
}

TEST(GrafRustu, NulovyPosledniVekNedeli) {
    tRust r{};
    const std::array<int16_t, 10> stari{};
    tZaznamOkna z;
    DrevinyDat::NakresliRust(r, &z, 0, 0, 101, 101, stari, 0, 7, 2);
    // Axes, ten y ticks and the frame; no age ticks, labels or curve.
    EXPECT_EQ(z.Cary.size(), 2u + 10 + 2);
    EXPECT_EQ(z.Texty.size(), 1u);
}

TEST(Mesice, BunkyZaokrouhlujeJakoMulDiv) {
    EXPECT_EQ(DrevinyDat::MulDivOkna(1, 99, 12), 8);   // 8.25
    EXPECT_EQ(DrevinyDat::MulDivOkna(2, 99, 12), 17);  // 16.5 rounds away from zero
    EXPECT_EQ(DrevinyDat::MulDivOkna(-2, 99, 12), -17);
    EXPECT_EQ(DrevinyDat::MulDivOkna(5, 5, 0), -1);
    uint8_t barvy[12];
    for (int i = 0; i < 12; ++i) barvy[i] = uint8_t(16 + i);
    tZaznamOkna z;
    DrevinyDat::NakresliMesice(&z, 100, 20, barvy);
    ASSERT_EQ(z.Vyplne.size(), 12u);
    EXPECT_EQ(z.Vyplne[0].left(), 0);
    EXPECT_EQ(z.Vyplne[0].right(), 8);
    EXPECT_EQ(z.Vyplne[1].left(), 9);
    EXPECT_EQ(z.Vyplne[1].right(), 17);
    EXPECT_EQ(z.Vyplne[11].right(), 99);
    EXPECT_EQ(z.BarvyVyplni[3], Barva::Paleta[19]);
    // Separators at the right ends of cells 1 to 11 and four frame lines, all white.
    EXPECT_EQ(z.Cary.size(), 15u);
    for (const auto &c : z.Cary) EXPECT_EQ(c.barva, Barva::RGB(255, 255, 255));
    tZaznamOkna cisla;
    DrevinyDat::NakresliCislaMesicu(&cisla, 100, 20);
    ASSERT_EQ(cisla.Texty.size(), 12u);
    EXPECT_EQ(cisla.Texty[11].text, QStringLiteral("12"));
    EXPECT_EQ(cisla.Texty[0].x, (0 + 9 - 6) / 2);
}

TEST(Mesice, NaPainteru) {
    QImage obr(120, 20, QImage::Format_RGB32);
    obr.fill(Qt::black);
    uint8_t barvy[12];
    for (int i = 0; i < 12; ++i) barvy[i] = 12; // red
    {
        QPainter p(&obr);
        tPlatnoOknaPainter okno(p);
        DrevinyDat::NakresliMesice(&okno, 120, 20, barvy);
    }
    EXPECT_EQ(obr.pixel(5, 10), qRgb(255, 0, 0));
    EXPECT_EQ(obr.pixel(0, 10), qRgb(255, 255, 255)); // frame
}
