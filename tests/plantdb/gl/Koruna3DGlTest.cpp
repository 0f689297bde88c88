// The 3D crown of a plant on real pixels (Mesa): its colour, its foliage texture, its trunk
// and the outlines that make no crown.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <vector>

#include "common/GlPlocha.h"
#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "plantdb/Koruna3D.h"

namespace {

QColor BarvaPaletyKoruny(int i) {
    const TColor c = Barva::Paleta[size_t(i)];
    return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
}

QColor ZRgbaKoruny(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// A record with green leaves in June, none in January, and a brown bark.
tDrevina DrevinaKoruny() {
    tDrevina d{};
    d.TypPolozky = 0;
    for (int m = 0; m < 12; ++m) d.Cha.kListy[m] = (m >= 3 && m <= 9) ? 57 : 0;
    d.Cha.Kura = 40;
    d.Cha.Plnost = 100;
    d.Cha.Svetlost = 0;
    return d;
}

tTvar TvarKoruny(std::initializer_list<std::pair<int, int>> body) {
    tTvar t{};
    for (const auto &[x, y] : body) {
        t.x[t.Pocet] = uint8_t(x);
        t.y[t.Pocet] = uint8_t(y);
        ++t.Pocet;
    }
    return t;
}

// A wide, round crown from the top down to half the height, the trunk below.
tTvar KulataKoruna() { return TvarKoruny({{60, 0}, {100, 25}, {60, 50}}); }

} // namespace

TEST(Koruna3DGl, PlainCrownAndTrunkColours) {
    tGlPlocha plocha(200, 240);
    tGlPlocha::ZBoku();
    tPlatno Kde;
    const tDrevina d = DrevinaKoruny();
    DrevinyDat::tParametryKoruny par;
    par.Texturovat = false;
    glTranslated(0, -100, 0);
    DrevinyDat::GlKresliKorunu(&Kde, KulataKoruna(), &d, par, 200, 60);
    const QImage o = plocha.Obraz();
    // The crown's middle (height 150 of 200) in the June leaf colour, the trunk (below 100)
    // in the bark colour, nothing beside either.
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 0, 50), BarvaPaletyKoruny(57))) << plocha.Px(o, 0, 50).name().toStdString();
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 0, -60), BarvaPaletyKoruny(40)));
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 20, -60), plocha.Pozadi()));
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 75, 50), plocha.Pozadi()));
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 0, 103), plocha.Pozadi()));
}

// A month without leaves shows the crown's twigs in the bark colour; in winter a record that
// gives no bark colour has a bare crown in the palette's black, and its trunk is black too,
// neither green nor red.
TEST(Koruna3DGl, CrownOfAMonthWithoutLeavesInTheBarkColour) {
    struct {
        const char *nazev;
        int mesic;
        bool zima;
        uint8_t kura;
        int koruna;  // the palette entry of the crown's middle
        int kmen;    // and of its trunk
    } const pripady[] = {
        {"January, bark given", 1, true, 40, 40, 40},
        {"November, not winter yet", 11, false, 40, 40, 40},
        {"January, no bark colour", 1, true, 0, 0, 0},
        {"June, no bark colour", 6, false, 0, 57, 0},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tGlPlocha plocha(200, 240);
        tGlPlocha::ZBoku();
        tPlatno Kde;
        tDrevina d = DrevinaKoruny();
        d.Cha.Kura = c.kura;
        DrevinyDat::tParametryKoruny par;
        par.Texturovat = false;
        par.Mesic = c.mesic;
        par.Zima = c.zima;
        glTranslated(0, -100, 0);
        DrevinyDat::GlKresliKorunu(&Kde, KulataKoruna(), &d, par, 200, 60);
        const QImage o = plocha.Obraz();
        EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 0, 50), BarvaPaletyKoruny(c.koruna)))
            << plocha.Px(o, 0, 50).name().toStdString();
        EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 0, -60), BarvaPaletyKoruny(c.kmen)))
            << plocha.Px(o, 0, -60).name().toStdString();
    }
}

TEST(Koruna3DGl, TrunkByTheLastOutlinePoint) {
    struct {
        tTvar tvar;
        bool kmen;  // bark shows low down on the axis
    } pripady[] = {
        {KulataKoruna(), true},
        // A crown down to the ground has a trunk of length 0.
        {TvarKoruny({{60, 0}, {100, 50}, {30, 100}}), false},
    };
    for (const auto &c : pripady) {
        tGlPlocha plocha(200, 240);
        tGlPlocha::ZBoku();
        tPlatno Kde;
        const tDrevina d = DrevinaKoruny();
        DrevinyDat::tParametryKoruny par;
        par.Texturovat = false;
        glTranslated(0, -100, 0);
        DrevinyDat::GlKresliKorunu(&Kde, c.tvar, &d, par, 200, 60);
        const QImage o = plocha.Obraz();
        EXPECT_EQ(tGlPlocha::Stejna(plocha.Px(o, 0, -95), BarvaPaletyKoruny(40)), c.kmen);
    }
}

TEST(Koruna3DGl, OutlinesWithoutACrownDrawNothing) {
    struct {
        const char *popis;
        tTvar tvar;
        double H, W;
    } pripady[] = {
        {"first level at the ground", TvarKoruny({{60, 100}}), 100, 30},
        {"no width", TvarKoruny({{0, 0}, {0, 50}}), 100, 30},
        {"no points", tTvar{}, 100, 30},
        {"no height", KulataKoruna(), 0, 30},
        {"negative width", KulataKoruna(), 100, -5},
        {"NaN height", KulataKoruna(), NAN, 30},
    };
    for (const auto &c : pripady) {
        tGlPlocha plocha(100, 120);
        tGlPlocha::ZBoku();
        tPlatno Kde;
        const tDrevina d = DrevinaKoruny();
        DrevinyDat::tParametryKoruny par;
        glTranslated(0, -50, 0);
        DrevinyDat::GlKresliKorunu(&Kde, c.tvar, &d, par, c.H, c.W);
        const QImage o = plocha.Obraz();
        int jine = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x)
                if (!tGlPlocha::Stejna(o.pixelColor(x, y), plocha.Pozadi())) ++jine;
        EXPECT_EQ(jine, 0) << c.popis;
    }
}

TEST(Koruna3DGl, FoliageTextureRepeatsAndLeavesTheGeneratorAlone) {
    const tDrevina d = DrevinaKoruny();
    DrevinyDat::tParametryKoruny par;
    const auto kresli = [&] {
        tGlPlocha plocha(200, 240);
        tGlPlocha::ZBoku();
        tPlatno Kde;
        glTranslated(0, -100, 0);
        DrevinyDat::GlKresliKorunu(&Kde, KulataKoruna(), &d, par, 200, 60);
        return plocha.Obraz();
    };
    const uint32_t stav = Grafika::DejStavNahody();
    const QImage a = kresli();
    EXPECT_EQ(Grafika::DejStavNahody(), stav);
    const QImage b = kresli();
    EXPECT_EQ(a, b);
    // Every crown pixel is a foliage shade of the colour or the background through a gap.
    int tmava = 0;
    DrevinyDat::tTexturaOlisteni t;
    int svetlost = 0;
    const tOdstinyBarvy odstiny = DrevinyDat::PripravOdstinyBarvy(Barva::PaletaBgra[57], false, svetlost);
    DrevinyDat::PripravTexturuOlisteni(t, 64, odstiny, 0, 0, 0, 0, true, true, 100, 0);
    std::set<QRgb> povolene{QColor(Qt::white).rgb()};
    for (uint32_t c : t.Tabulka)
        if (c) povolene.insert(ZRgbaKoruny(c).rgb());
    for (int y = 130; y < 170; ++y)
        for (int x = 80; x < 120; ++x) {
            const QRgb c = a.pixelColor(x, y).rgb();
            EXPECT_TRUE(povolene.count(c)) << x << "," << y;
            if (c == ZRgbaKoruny(t.Tabulka[0]).rgb()) ++tmava;
        }
    EXPECT_GT(tmava, 0);
}

TEST(Koruna3DGl, SmallCrownsAreNeverTextured) {
    // Twelve pixels or less on the screen: the plain leaf colour even with textures asked for.
    tGlPlocha plocha(100, 100);
    tGlPlocha::ZBoku();
    tPlatno Kde;
    const tDrevina d = DrevinaKoruny();
    DrevinyDat::tParametryKoruny par;
    DrevinyDat::GlKresliKorunu(&Kde, KulataKoruna(), &d, par, 10, 3);
    const QImage o = plocha.Obraz();
    EXPECT_TRUE(tGlPlocha::Stejna(plocha.Px(o, 0, 7.5), BarvaPaletyKoruny(57)));
}

// Crowns kept as display lists replay exactly as they were drawn. The cases alternate in one
// context, so a key that misses what sets two crowns apart (texture, size, month, colour
// mode) replays the wrong one; a second context keeps crowns of its own.
TEST(Koruna3DGl, CachedCrownsReplayAsDrawn) {
    const tDrevina d = DrevinaKoruny();
    struct tPripad {
        const char *co;
        int mesic;
        bool texturovat, sede;
        double sirka;
    } pripady[] = {
        {"textured in June", 6, true, false, 60},
        {"plain in June", 6, false, false, 60},
        {"plain in grey", 6, false, true, 60},
        {"bare in January: the bark colour", 1, false, false, 60},
        {"textured and narrower", 6, true, false, 40},
    };
    const auto kresli = [&](const tPripad &c, tGlPlocha &plocha) {
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        tPlatno Kde;
        if (c.sede) D3::NastavRezimBarevZNastaveni(&Kde, {trbSeda, 0, 255}, false, false);
        DrevinyDat::tParametryKoruny par;
        par.Mesic = c.mesic;
        par.Texturovat = c.texturovat;
        glTranslated(0, -100, 0);
        DrevinyDat::GlKresliKorunu(&Kde, KulataKoruna(), &d, par, 200, c.sirka);
        return plocha.Obraz();
    };
    tGlPlocha plocha(200, 240);
    DrevinyDat::VypniKesovaniKoruny();
    std::vector<QImage> primo;
    for (const tPripad &c : pripady) primo.push_back(kresli(c, plocha));
    EXPECT_EQ(DrevinyDat::PocetKorunVCache(), 0u);
    // The uncached pictures differ, or the comparisons below could not tell crowns apart.
    for (size_t i = 1; i < primo.size(); ++i) EXPECT_NE(primo[i], primo[i - 1]) << pripady[i].co;
    DrevinyDat::ZapniKesovaniKoruny();
    // The first round records each crown, the second replays it.
    for (int kolo = 0; kolo < 2; ++kolo)
        for (size_t i = 0; i < std::size(pripady); ++i)
            EXPECT_EQ(kresli(pripady[i], plocha), primo[i]) << pripady[i].co << ", round " << kolo;
    EXPECT_EQ(DrevinyDat::PocetKorunVCache(), std::size(pripady));
    {
        tGlPlocha druha(200, 240);
        EXPECT_EQ(DrevinyDat::PocetKorunVCache(), 0u);
        EXPECT_EQ(kresli(pripady[0], druha), primo[0]);
        EXPECT_EQ(DrevinyDat::PocetKorunVCache(), 1u);
    }
}

// A perennial's ball drawn from its kept arrays is, lit and in each plant's colour and scale,
// the very picture of the same ball sent vertex by vertex through the cylinder routine.
TEST(Koruna3DGl, PerennialBallFromArraysAsSentByVertex) {
    const struct {
        const char *co;
        TAlphaColor barva;
        double sirka, vyska;
    } pripady[] = {
        {"green", Barva::PaletaBgra[2], 120, 160},
        {"red and wider", Barva::ColorNaBgra(Barva::RGB(200, 30, 30)), 180, 100},
        {"green again, small", Barva::PaletaBgra[2], 40, 60},
    };
    tGlPlocha plocha(200, 240);
    const auto kresli = [&](size_t i, bool poVrcholech) {
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_NORMALIZE);
        const GLfloat smer[4] = {0.3f, 0.8f, 0.6f, 0};
        glLightfv(GL_LIGHT0, GL_POSITION, smer);
        tPlatno Kde;
        glTranslated(0, -100, 0);
        glScaled(pripady[i].sirka, pripady[i].vyska, pripady[i].sirka);
        if (poVrcholech) {
            int svetlost = 0;
            const tOdstinyBarvy o = DrevinyDat::PripravOdstinyBarvy(pripady[i].barva, false, svetlost);
            EXPECT_GE(o.Zakladni, 0);
            glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
            D3::NastavBarvuBgra(&Kde, TAlphaColor(uint32_t(o.Zakladni) | 0xFF000000u));
            D3::SladMaterialSBarvou();
            D3::VykresliValec(&Kde, false, false, 0.5, -1, 1, 20, 10);
            glPopAttrib();
        } else {
            // The plain ball, as the drawing without detailed 3D shows it.
            DrevinyDat::tParametryKoruny bezTextury;
            bezTextury.Texturovat = false;
            DrevinyDat::GlKresliKouliRostliny(&Kde, pripady[i].barva, bezTextury);
        }
        glDisable(GL_LIGHTING);
        return plocha.Obraz();
    };
    std::vector<QImage> poVrcholech;
    for (size_t i = 0; i < std::size(pripady); ++i) poVrcholech.push_back(kresli(i, true));
    for (size_t i = 1; i < poVrcholech.size(); ++i) EXPECT_NE(poVrcholech[i], poVrcholech[i - 1]) << pripady[i].co;
    // Lit: shaded, not one flat colour.
    std::set<QRgb> odstiny;
    for (int y = 0; y < poVrcholech[0].height(); y += 3)
        for (int x = 0; x < poVrcholech[0].width(); x += 3) odstiny.insert(poVrcholech[0].pixel(x, y));
    EXPECT_GT(odstiny.size(), 10u);
    for (int kolo = 0; kolo < 2; ++kolo)
        for (size_t i = 0; i < std::size(pripady); ++i)
            EXPECT_EQ(kresli(i, false), poVrcholech[i]) << pripady[i].co << ", round " << kolo;
}

// A perennial's ball in detailed 3D is foliage with gaps and, in a month the plant flowers, spots
// of its flower colour; out of its flowering months, with flowers hidden or without detail it
// shows none. The texture is made once and kept for the next ball of the same colours.
TEST(Koruna3DGl, PerennialBallShowsItsFlowersInItsMonths) {
    tDrevina d = DrevinaKoruny();
    d.TypPolozky = 10;
    for (int m = 0; m < 12; ++m) d.TrvCha.KvetyMesice[m] = m == 5;  // June
    const TAlphaColor zelena = Barva::PaletaBgra[2];
    const TAlphaColor cervena = Barva::ColorNaBgra(Barva::RGB(230, 20, 20));
    tGlPlocha plocha(200, 240);
    // Red pixels (the flowers) and background pixels within the ball's box (its gaps).
    struct tObraz {
        int cervenych = 0, mezer = 0;
    };
    const auto kresli = [&](int mesic, bool texturovat, bool kvety) {
        plocha.Vymaz();
        tGlPlocha::ZBoku();
        tPlatno Kde;
        glTranslated(0, -100, 0);
        glScaled(160, 200, 160);
        DrevinyDat::tParametryKoruny par;
        par.Mesic = mesic;
        par.Texturovat = texturovat;
        par.ZobrazitKvety = kvety;
        DrevinyDat::GlKresliKouliRostliny(&Kde, zelena, par, cervena, &d);
        const QImage img = plocha.Obraz();
        const QColor pozadi = img.pixelColor(2, 2);
        tObraz o;
        // The middle of the ball, well inside its outline.
        for (int y = 90; y < 150; ++y)
            for (int x = 70; x < 130; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++o.cervenych;
                if (c == pozadi) ++o.mezer;
            }
        return o;
    };
    const tObraz cerven = kresli(6, true, true);
    EXPECT_GT(cerven.cervenych, 20);
    EXPECT_GT(cerven.mezer, 20);
    const size_t textur = DrevinyDat::PocetKorunVCache();
    EXPECT_GE(textur, 1u);
    EXPECT_EQ(kresli(6, true, true).cervenych, cerven.cervenych);
    EXPECT_EQ(DrevinyDat::PocetKorunVCache(), textur);
    const struct {
        const char *co;
        int mesic;
        bool texturovat, kvety;
        bool mezery;
    } bez[] = {
        {"January, out of flower", 1, true, true, true},
        {"flowers hidden", 6, true, false, true},
        {"no detail", 6, false, true, false},
    };
    for (const auto &b : bez) {
        const tObraz o = kresli(b.mesic, b.texturovat, b.kvety);
        EXPECT_EQ(o.cervenych, 0) << b.co;
        if (b.mezery) EXPECT_GT(o.mezer, 20) << b.co;
        else EXPECT_EQ(o.mezer, 0) << b.co;
    }
}
