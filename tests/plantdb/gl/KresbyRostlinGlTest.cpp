// Plant drawings on real pixels (Mesa): crown shapes fitted to an outline, VD2 drawings in the
// plant's colours and the billboard of a new raster drawing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/GlPlocha.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/textury/TexturyCache.h"
#include "plantdb/NoveKresby.h"
#include "plantdb/ProfilKoruny.h"
#include "plantdb/Vdf2.h"
#include "plantdb/VdfTvary.h"
#include "../KresbyPomocne.h"

using namespace KresbyPomocne;

namespace {

QColor Paleta(int i) {
    const TColor c = Barva::Paleta[size_t(i)];
    return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
}

// A picture 100 x 200, crown rows 0 to 160 with every band 50 pixels wide, trunk axis at 50:
// a foliage rectangle over the whole crown with a vertex every 8 rows (so that it can follow
// the outline) and a trunk strip below it.
tVDFtvar Tvar() {
    tVdf v;
    std::vector<std::pair<int16_t, int16_t>> koruna;
    for (int y = 160; y >= 0; y -= 8) koruna.push_back({0, int16_t(y)});
    for (int y = 0; y <= 160; y += 8) koruna.push_back({100, int16_t(y)});
    v.Hlavicka(100, 200, 50, 2, uint16_t(koruna.size() + 4));
    v.Kody({{3, 0}, {5, 0}});
    v.Pasy({50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 5});
    v.Koruna(0, 160);
    v.Data(tVdf::Polygon(1, koruna));
    v.Data(tVdf::Polygon(2, {{45, 160}, {55, 160}, {55, 200}, {45, 200}}));
    v.Konec();
    tVDFtvar t;
    t.NactiZDat(v.b, QStringLiteral("GL.VDF"));
    return t;
}

tTvar Obrys(std::array<uint8_t, 3> x, std::array<uint8_t, 3> y) {
    tTvar t{};
    t.Pocet = 3;
    for (int i = 0; i < 3; ++i) t.x[i] = x[size_t(i)], t.y[i] = y[size_t(i)];
    return t;
}

} // namespace

TEST(TvarKorunyGl, VyplniKorunuPodleObrysu) {
    tGlPlocha p(300, 300);
    tGlPlocha::ZBoku();
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
    tVDFtvar t = Tvar();
    const tTvar obrys = Obrys({60, 100, 60}, {0, 40, 80});
    // H = 100, W = 40; the crown C = 80 fills 100 down to 20, the trunk 20 down to 0.
    VDF::GlVykresliTvar(&kde, &t, obrys, 40, 100, 2, 12);
    const QImage obr = p.Obraz();
    const auto pasy = DrevinyDat::SirkyPasuKoruny(obrys, 40);
    for (int vyska : {90, 60, 30}) {
        // Row of the picture at that height: y = sy (H - Y) / P0 with P0 = 100.
        const int y = 2 * (100 - vyska);
        const int pas = y * 120 / 161;
        const double sirka = pasy[size_t(pas)];
        SCOPED_TRACE(vyska);
        EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, 0, vyska), Paleta(2)));
        EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, sirka - 3, vyska), Paleta(2)));
        EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, -(sirka - 3), vyska), Paleta(2)));
        EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, sirka + 3, vyska), p.Pozadi()));
    }
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, 0, 103), p.Pozadi()));
    // The trunk code takes the bark colour down to the ground.
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, 0, 10), Paleta(12)));
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, 0, -3), p.Pozadi()));
    // Outline mode draws in the caller's colour.
    p.Vymaz();
    kde.Dratene3D_obrysy = true;
    glColor3ub(0, 0, 255);
    VDF::GlVykresliTvar(&kde, &t, obrys, 40, 100, 2, 12);
    const QImage obrys2 = p.Obraz();
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obrys2, 0, 60), QColor(0, 0, 255)));
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obrys2, 0, 10), QColor(0, 0, 255)));
    // A flat outline draws nothing.
    p.Vymaz();
    kde.Dratene3D_obrysy = false;
    VDF::GlVykresliTvar(&kde, &t, Obrys({60, 100, 60}, {50, 50, 50}), 40, 100, 2, 12);
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(p.Obraz(), 0, 60), p.Pozadi()));
}

TEST(Vd2Gl, CastiVBarvachRostliny) {
    tGlPlocha p(200, 200);
    tGlPlocha::ZBoku();
    // Three triangles: part 1 on the left, part 4 in the middle, part 7 on the right.
    const QByteArray obrazek = Vd2Obrazek({{1, 0x00000000}, {4, 0x00000000}, {7, 0x00FF0000}},
                                          {{0, {-0.9f, 0, -0.5f, 0, -0.7f, 0.8f}},
                                           {1, {-0.2f, 0, 0.2f, 0, 0, 0.8f}},
                                           {2, {0.5f, 0, 0.9f, 0, 0.7f, 0.8f}}},
                                          0, 0);
    tVdf2Kresba k;
    k.LoadFromBytes(Vd2(obrazek));
    glPushMatrix();
    glScaled(100, 100, 1);
    k.GlVykresli(SvgSlozeneOlisteniLodyhaKvet, 2, 14, true);
    glPopMatrix();
    const QImage obr = p.Obraz();
    const auto barvy = k.TvarOlisteni->UpraveneBarvy(Barva::Paleta[2], Barva::Paleta[14]);
    auto q = [](TColor c) { return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)); };
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, -70, 20), q(barvy[0].Barva)));
    EXPECT_TRUE(tGlPlocha::Stejna(q(barvy[0].Barva), Paleta(2)));
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, 0, 20), Paleta(14)));
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr, 70, 20), QColor(0, 0, 255)));
    // A group naming a colour outside the table stops the drawing there: the triangle after
    // it is not drawn; a primitive whose count runs past the data is not drawn either.
    p.Vymaz();
    tVdf2Kresba spatna;
    spatna.LoadFromBytes(Vd2(Vd2Obrazek({{1, 0}}, {{0, {-0.9f, 0, -0.5f, 0, -0.7f, 0.8f}},
                                                    {7, {-0.2f, 0, 0.2f, 0, 0, 0.8f}},
                                                    {0, {0.5f, 0, 0.9f, 0, 0.7f, 0.8f}}})));
    QByteArray prilis = Vd2(Vd2Obrazek({{1, 0}}, {{0, {-0.2f, 0, 0.2f, 0, 0, 0.8f}}}));
    const int32_t mnoho = 1000;
    // The vertex count of the first primitive: after the header, directory, count, one colour,
    // the bounds, the byte count, the colour index and the mode.
    std::memcpy(prilis.data() + 10 + 128 + 4 + 24 + 16 + 4 + 4 + 4, &mnoho, 4);
    tVdf2Kresba dlouha;
    dlouha.LoadFromBytes(prilis);
    glPushMatrix();
    glScaled(100, 100, 1);
    spatna.GlVykresli(SvgSlozeneOlisteni, 2, 14, true);
    dlouha.GlVykresli(SvgSlozeneOlisteni, 2, 14, true);
    glPopMatrix();
    const QImage obr2 = p.Obraz();
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr2, -70, 20), Paleta(2)));
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr2, 0, 20), p.Pozadi()));
    EXPECT_TRUE(tGlPlocha::Stejna(p.Px(obr2, 70, 20), p.Pozadi()));
    // Geometry that runs past its data stops the drawing without reading beyond it.
    tVdf2Kresba zlomena;
    QByteArray b = Vd2(obrazek);
    b.chop(20);
    EXPECT_THROW(zlomena.LoadFromBytes(b), eChybaVdf2);
}

// A data folder holding drawing 7 at load size 256: a white 16 x 80 picture and parameters
// whose crown runs from the top to 90 % with every band 0.4 wide.
struct tKresba7VeSlozce {
    QTemporaryDir dir;
    QString s = dir.path() + QLatin1Char('/');
    QImage png{16, 80, QImage::Format_ARGB32};
    tNovaKresbaParametry par;
    tNoveKresbyCache c;
    bool Ulozeno = false;  // the picture and the parameters were written
    tKresba7VeSlozce() {
        QDir(s).mkpath("Vdn0256");
        QDir(s).mkpath("Vdn");
        png.fill(qRgba(255, 255, 255, 255));
        Ulozeno = png.save(s + "Vdn0256/n07.png");
        par.KorunaVrsek = 0;
        par.KorunaSpodek = 0.9f;
        par.KmenY = 1;
        par.Polomer = 0.4f;
        par.PasyKoruny.fill(0.4f);
        par.ZapisDoSouboru(s + "Vdn/n07.dat");
        Ulozeno = Ulozeno && QFile::exists(s + "Vdn/n07.dat");
        c.NastavZakladniSlozku(s);
        c.SetNacitatVelikost(256);
        c.DefinujKresbu(7);
    }
};

TEST(NovaKresbaGl, BillboardATexturySdilene) {
    tKresba7VeSlozce f;
    ASSERT_TRUE(f.Ulozeno);
    const QString &s = f.s;
    tNovaKresbaParametry &par = f.par;
    tNoveKresbyCache &c = f.c;
    tNovaKresbaCache *k = c.DejKresbu(7, true);
    ASSERT_NE(k, nullptr);

    tGlPlocha p(300, 300, Qt::black);
    tGlPlocha::ZBoku();
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
    MglTexturyCache().GenTextures();
    const int nahrati = MglTexturyCache().Stat_PocetNahrati();
    // The crown reaches the ground (yL = 100): no narrowing towards the trunk.
    const tTvar obrys = Obrys({80, 100, 100}, {0, 50, 100});
    ASSERT_TRUE(k->GlZobrazDrevinu(&kde, obrys, 100, 80, 2, 0, 0, 8, false));
    const QImage obr = p.Obraz();
    const auto pasy = DrevinyDat::SirkyPasuKoruny(obrys, 0.25);
    double maxW = 0;
    for (int i = 0; i < 120; ++i) maxW = std::max<double>(maxW, pasy[size_t(i)]);
    // Ws = 80 x 0.5 / 0.4 = 100; a row's half-width is 0.5 x Ws x w / maxW.
    for (int i : {20, 60, 110}) {
        const double vyska = 100 - i / 119.0 * 100;
        const double pul = 50 * pasy[size_t(i)] / maxW;
        SCOPED_TRACE(i);
        EXPECT_NE(p.Px(obr, 0.8 * pul, vyska), p.Pozadi());
        EXPECT_EQ(p.Px(obr, pul + 4, vyska), p.Pozadi());
    }
    EXPECT_EQ(p.Px(obr, 0, 103), p.Pozadi());
    // The same drawing, size, layers and colours share one texture; other colours get another.
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), nahrati + 1);
    ASSERT_TRUE(k->GlZobrazDrevinu(&kde, obrys, 50, 40, 2, 0, 0, 8, false));
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), nahrati + 1);
    ASSERT_TRUE(k->GlZobrazDrevinu(&kde, obrys, 50, 40, 3, 0, 0, 8, false));
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), nahrati + 2);
    // A crown ending at 60 %: the crown fills 100 down to 40 and the trunk part the rest.
    p.Vymaz();
    ASSERT_TRUE(k->GlZobrazDrevinu(&kde, Obrys({80, 100, 100}, {0, 30, 60}), 100, 80, 2, 0, 0, 8, false));
    const QImage obr2 = p.Obraz();
    EXPECT_NE(p.Px(obr2, 0, 50), p.Pozadi());
    EXPECT_NE(p.Px(obr2, 0, 5), p.Pozadi());
    // Crown band widths of 0 in the parameters and an outline of no width never divide by
    // zero: the first draws at the outline's own scale, the second at the full half-width.
    tNovaKresbaParametry nulove = par;
    nulove.PasyKoruny.fill(0);
    nulove.ZapisDoSouboru(s + "Vdn/n07.dat");
    c.SetNacitatVelikost(512);
    c.SetNacitatVelikost(256);
    ASSERT_NE(c.DejKresbu(7, true), nullptr);
    p.Vymaz();
    EXPECT_TRUE(k->GlZobrazDrevinu(&kde, obrys, 100, 80, 2, 0, 0, 8, false));
    EXPECT_NE(p.Px(p.Obraz(), 0, 50), p.Pozadi());
    p.Vymaz();
    EXPECT_TRUE(k->GlZobrazDrevinu(&kde, Obrys({0, 0, 0}, {0, 50, 100}), 100, 80, 2, 0, 0, 8, false));
    EXPECT_NE(p.Px(p.Obraz(), 0, 50), p.Pozadi());
    // Wire-frame outline mode: drawn (nothing to draw), no texture made.
    kde.Dratene3D_obrysy = true;
    const int pred = MglTexturyCache().Stat_PocetNahrati();
    EXPECT_TRUE(k->GlZobrazDrevinu(&kde, obrys, 100, 80, 5, 0, 0, 8, false));
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), pred);
    MglTexturyCache().DeleteTextures();
}

// A drawing loaded again after its file changed is another picture: the next frame shows it,
// not the texture kept from the old one under the same drawing, size, layers and colours.
TEST(NovaKresbaGl, DrawingLoadedAgainShowsInTheNextFrame) {
    tKresba7VeSlozce f;
    ASSERT_TRUE(f.Ulozeno);
    const QString &s = f.s;
    QImage &png = f.png;
    tNovaKresbaCache *k = f.c.DejKresbu(7, true);
    ASSERT_NE(k, nullptr);
    tGlPlocha p(300, 300, Qt::black);
    tGlPlocha::ZBoku();
    tPlatno kde;
    D3::NastavRezimBarevZNastaveni(&kde, {}, true, false);
    const tTvar obrys = Obrys({80, 100, 100}, {0, 50, 100});
    const auto snimek = [&] {
        MglTexturyCache().ZacniSnimek();
        p.Vymaz();
        EXPECT_TRUE(k->GlZobrazDrevinu(&kde, obrys, 100, 80, 2, 0, 0, 8, false));
        return p.Px(p.Obraz(), 0, 60);
    };
    EXPECT_NE(snimek(), p.Pozadi());
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 1);
    EXPECT_NE(snimek(), p.Pozadi());
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 0);
    // The file now holds nothing to show.
    png.fill(qRgba(0, 0, 0, 0));
    ASSERT_TRUE(png.save(s + "Vdn0256/n07.png"));
    k->Uvolni();
    EXPECT_EQ(snimek(), p.Pozadi());
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 1);
}
