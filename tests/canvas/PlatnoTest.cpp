// The drawing context: transformations, limits, culling helpers, line widths, the error
// list, its stored shift; and the base behaviour every canvas back end inherits.
#include "common/ZaznamovyCanvas.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Stream.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A context with the recording canvas on a 400 x 300 device, origin in the centre.
struct ZaznamovePlatno {
    // Members are initialised in declaration order, so platno must stay above canvas:
    // NastavZaznamovePlatno takes the context and needs it already built.
    tPlatno platno;
    tZaznamovyCanvas *canvas = NastavZaznamovePlatno(platno);
};

// Stands for a project: the context only passes it to the registered settings source.
const tProjekt *NejakyProjekt() {
    // Only the address of this static matters, as a non-null tProjekt pointer. No project object
    // lies behind it, so a settings source used with it must not read through the pointer; the
    // lambdas in these tests ignore their argument.
    static int zastupce;
    return reinterpret_cast<const tProjekt *>(&zastupce);
}

}  // namespace

TEST(Platno, TransformaceTamAZpetATiesToEven) {
    tPlatno p;
    p.PosunX = 10;
    p.PosunY = 20;
    p.PlusX = 100;
    p.PlusY = 50;
    p.fKX = 2;
    p.fKY = -2;
    int nx, ny;
    // The shift point maps to the offset point: (10 - 10) * 2 + 100 = 100 and (20 - 20) * -2 + 50
    // = 50. TransPrjXy below has to lead back to the same project point.
    p.TransMonXy(10, 20, nx, ny);
    EXPECT_EQ(nx, 100);
    EXPECT_EQ(ny, 50);
    double x, y;
    p.TransPrjXy(100, 50, x, y);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 20);
    // 0.25 * 2 = 0.5 rounds to 0, 0.75 * 2 = 1.5 rounds to 2 (ties to even).
    p.TransMonXy(10.25, 20, nx, ny);
    EXPECT_EQ(nx, 100);
    p.TransMonXy(10.75, 20, nx, ny);
    EXPECT_EQ(nx, 102);
    p.TransMonXy(11, 21, nx, ny);
    EXPECT_EQ(ny, 48);  // y up in the project, down on the device
    p.dpiX = 254;
    EXPECT_DOUBLE_EQ(p.TransMmNaPrj(10), 50);  // 10 mm = 100 dots = 50 project units
}

TEST(Platno, PripravProPainterNastaviLimityKolemPosunu) {
    // Declared before p, so it is destroyed after the context that was given a pointer to it.
    QImage obraz(400, 300, QImage::Format_ARGB32_Premultiplied);
    tPlatno p;
    p.PosunX = 1000;
    p.PosunY = -50;
    // With the third argument false the origin lies in the middle of the rectangle, and the limits
    // spread around the shift by half of each side: 1000 - 200 = 800 and 1000 + 200 = 1200, -50 -
    // 150 = -200 and -50 + 150 = 100.
    p.PripravProPainter(&obraz, QRect(0, 0, 400, 300), false, true);
    EXPECT_DOUBLE_EQ(p.LimX1, 800);
    EXPECT_DOUBLE_EQ(p.LimX2, 1200);
    EXPECT_DOUBLE_EQ(p.LimY1, -200);
    EXPECT_DOUBLE_EQ(p.LimY2, 100);
    EXPECT_EQ(p.PlusX, 200);
    EXPECT_EQ(p.PlusY, 150);
    ASSERT_NE(p.UniCanvas, nullptr);
    EXPECT_TRUE(p.UniCanvas->AntiAliasing());

    // With the third argument true the origin moves to the bottom left corner: PlusX is 0 and
    // PlusY is the full height of 300. The limits then start at 0, although PosunX was 1000 before
    // the call.
    p.PripravProPainter(&obraz, QRect(0, 0, 400, 300), true, false);
    EXPECT_EQ(p.PlusX, 0);
    EXPECT_EQ(p.PlusY, 300);
    EXPECT_DOUBLE_EQ(p.LimX1, 0);
    EXPECT_DOUBLE_EQ(p.LimY2, 300);
}

TEST(Platno, PocetSegmentuKruzniceJeOmezen) {
    tPlatno p;
    p.fKX = 1;
    // The count is kept between 20 and 5000. A radius of 0.5 falls under the lower bound, 100
    // gives 200 in between, and 10000 is cut to the upper bound.
    EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(0.5), 20);
    EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(100), 200);
    EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(10000), 5000);
    // Radii of damaged records: the fewest or the most segments, never an undefined conversion.
    EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(std::nan("")), 20);
    EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(std::numeric_limits<double>::infinity()), 5000);
    EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(-std::numeric_limits<double>::infinity()), 20);
}

TEST(Platno, KlasifikaceBoduPoOsach) {
    tPlatno p;
    p.LimX1 = 0;
    p.LimX2 = 10;
    p.LimY1 = 0;
    p.LimY2 = 10;
    struct Pripad {
        std::vector<tBod> body;
        int x, y;
    };
    const Pripad pripady[] = {
        {{{-5, 1}, {-1, 2}}, -1, 0},
        {{{11, 1}, {12, 20}}, 1, 0},
        {{{-1, 11}, {5, 12}}, 0, 1},  // straddles LimX1 while all above LimY2
        {{{-1, -11}, {-5, -12}}, -1, -1},
        {{{5, 5}}, 0, 0},
        {{}, 0, 0},
    };
    for (const auto &c : pripady) {
        // An axis is nonzero only when all points lie beyond the same limit. In the second case x
        // is 11 and 12, both over 10, so X is 1; y is 1 and 20, one of them inside, so Y stays 0.
        // The empty case passes a count of 0 and must come out as not outside.
        const tKlasifikaceBodu k = p.KlasifikujBody(c.body.data(), int(c.body.size()));
        EXPECT_EQ(k.X, c.x);
        EXPECT_EQ(k.Y, c.y);
        // The combined value has to be nonzero as soon as either axis is, also when both are -1.
        EXPECT_EQ(k.Celkova() != 0, c.x != 0 || c.y != 0);
    }
    EXPECT_TRUE(p.ObdelnikJeMimoLimity(-3, 1, -2, 2));
    // The x range -3 to 2 reaches over LimX1 = 0, so the rectangle may be visible; the one above
    // ends at -2 and cannot be.
    EXPECT_FALSE(p.ObdelnikJeMimoLimity(-3, 1, 2, 2));
    EXPECT_TRUE(p.ObdelnikMinMaxJeMimoLimity(11, 0, 12, 5));
    // All four corners lie outside, yet the rectangle encloses the whole limit area, so testing
    // corners alone would cull it wrongly.
    EXPECT_FALSE(p.ObdelnikMinMaxJeMimoLimity(-1, -1, 11, 11));
}

TEST(Platno, TloustkyCarDleMeritkaAVyhlazovani) {
    tPlatno p;
    p.fKX = 1000;  // 1 mm of paper per metre at 1:1 would be 1 device unit per mm
    p.Meritko = 100;
    // The configuration is shared by the whole process, so each part of this test sets the
    // smoothing it relies on.
    ConfigDat::Config().Vyhlazovani2D = true;
    p.SpocitejTloustkyCar(false, 0);
    // Without a project g = 1: width(i) * fKX / 1000.
    EXPECT_FLOAT_EQ(p.AktWideTab[0], 9);
    EXPECT_FLOAT_EQ(p.AktWideTab[11], 400);
    p.fKX = 100;
    p.SpocitejTloustkyCar(true, 0);  // print layout: / 100
    EXPECT_FLOAT_EQ(p.AktWideTab[4], 35);

    // Without anti-aliasing the widths are whole numbers, halves away from zero.
    ConfigDat::Config().Vyhlazovani2D = false;
    // Half a unit tells the two roundings apart: away from zero gives 1, ties to even, as
    // TransMonXy does it, would give 0 and the line would lose its width.
    p.fKX = 100.0 / 36;  // code 3: 18 * 100/36 / 100 = 0.5
    p.SpocitejTloustkyCar(true, 0);
    EXPECT_FLOAT_EQ(p.AktWideTab[2], 1);
    p.fKX = 10;  // code 4: 25 * 10 / 100 = 2.5
    p.SpocitejTloustkyCar(true, 0);
    EXPECT_FLOAT_EQ(p.AktWideTab[3], 3);
    // Needed by the checks below: without smoothing the expected 17.5 would become a whole number.
    ConfigDat::Config().Vyhlazovani2D = true;

    // With a project, above the threshold the paper width grows with the root of the scale.
    NastavZdrojNastaveniSilnychCar([](const tProjekt *) { return tNastaveniSilnychCar{true, false, 100}; });
    // The settings source counts only when a project is set; with a null Projekt the factor g
    // stays 1, as in the checks above.
    p.Projekt = NejakyProjekt();
    p.fKX = 1000;
    p.SpocitejTloustkyCar(false, 400);
    EXPECT_FLOAT_EQ(p.AktWideTab[4], 70);  // 35 * sqrt(4)
    p.SpocitejTloustkyCar(false, 50);      // below: m * sqrt(p/100) / p = 0.5
    EXPECT_FLOAT_EQ(p.AktWideTab[4], 17.5);
    // The source is registered globally, so it is taken back here; otherwise later tests with a
    // project would get these settings.
    NastavZdrojNastaveniSilnychCar(nullptr);
}

TEST(Platno, UseWideJenSeSilnymiCaramiAPlatnymKodem) {
    ZaznamovePlatno z;
    tPlatno &p = z.platno;
    // Entries run from 2 to 13, each different and none equal to the hairline width 1, so the
    // width read back shows which entry was used.
    for (int i = 0; i < 12; ++i) p.AktWideTab[i] = 2.0f + i;
    p.UseWide(5);
    EXPECT_FLOAT_EQ(p.UniCanvas->XXPen.Width(), 1);  // no project: hairlines

    p.Projekt = NejakyProjekt();
    NastavZdrojNastaveniSilnychCar([](const tProjekt *) { return tNastaveniSilnychCar{true, false, 100}; });
    // Code 5 reads entry 4, which holds 2 + 4 = 6.
    p.UseWide(5);
    EXPECT_FLOAT_EQ(p.UniCanvas->XXPen.Width(), 6);
    // Valid codes are 1 to 12. The codes just outside would index entries -1 and 12, so they must
    // fall back to the hairline before the table is touched.
    for (uint8_t kod : {uint8_t(0), uint8_t(13)}) {
        p.UseWide(kod);
        EXPECT_FLOAT_EQ(p.UniCanvas->XXPen.Width(), 1) << int(kod);
    }
    // The width is taken as given and not as a code; code 4 would give 5 from the table.
    p.UseAbsWide(4);
    EXPECT_FLOAT_EQ(p.UniCanvas->XXPen.Width(), 4);
    p.Tisk = true;  // thick lines are off for print in these settings
    p.UseWide(5);
    EXPECT_FLOAT_EQ(p.UniCanvas->XXPen.Width(), 1);
    NastavZdrojNastaveniSilnychCar(nullptr);
}

TEST(Platno, ChybyPriVykreslovani) {
    tPlatnoChybyPriVykreslovani ch;
    EXPECT_EQ(ch.TextProZobrazeni(), QString());
    ch.PoznamenejChybu(QString());
    EXPECT_TRUE(ch.isEmpty());
    // A message made only of line breaks is not empty, so it is stored and counted in size(), but
    // TextProZobrazeni leaves it out.
    ch.PoznamenejChybu(QStringLiteral("\r\n\n"));
    ch.PoznamenejChybu(QStringLiteral("  Chybí textura\r\nč. 5 "));
    ch.PoznamenejChybu(QStringLiteral("Druhá\rchyba"));
    EXPECT_EQ(ch.size(), 3);
    // Inside a message each line break becomes one space, the pair \r\n counting as one, and the
    // ends are trimmed. Messages are separated by a blank line, and the blank message adds no
    // extra gap.
    EXPECT_EQ(ch.TextProZobrazeni(), QStringLiteral("Chybí textura č. 5\r\n\r\nDruhá chyba"));
}

TEST(Platno, UkladaJenPosun) {
    tPlatno a;
    a.PosunX = 12.5;
    a.PosunY = -3.25;
    a.Meritko = 250;
    TMemoryStream s;
    a.Put(s);
    // Two doubles of 8 bytes, the shift alone. Anything more written here would change the stored
    // record.
    EXPECT_EQ(s.Size(), 16);
    s.SetPosition(0);
    tPlatno b;
    b.Get(s);
    EXPECT_DOUBLE_EQ(b.PosunX, 12.5);
    EXPECT_DOUBLE_EQ(b.PosunY, -3.25);
    // The scale is not part of the record, so b keeps its 0 and does not take over 250.
    EXPECT_DOUBLE_EQ(b.Meritko, 0);

    // A truncated record is an error, not garbage.
    TMemoryStream kratky;
    // Ten bytes cover the first double and only two bytes of the second, so the reading fails at
    // PosunY.
    kratky.Write("\0\0\0\0\0\0\0\0\0\0", 10);
    kratky.SetPosition(0);
    EXPECT_THROW(b.Get(kratky), ExStream);
}

TEST(Platno, AssignSdiliCanvasAleNeLimity) {
    ZaznamovePlatno z;
    z.platno.Meritko = 500;
    tPlatno kopie;
    // Assign copies the canvas pointer, not the canvas, so both contexts now draw through one
    // object. The limits are left out and LimX2 stays 0.
    kopie.Assign(&z.platno);
    EXPECT_EQ(kopie.UniCanvas, z.platno.UniCanvas);
    EXPECT_DOUBLE_EQ(kopie.Meritko, 500);
    EXPECT_DOUBLE_EQ(kopie.LimX2, 0);
    kopie.UniCanvas = nullptr;  // the copy does not own it
}

// ---- the canvas base ----

TEST(UniCanvas, OmezeniKrytiABufferu) {
    ZaznamovePlatno z;
    tUniCanvas &c = *z.canvas;
    c.SetOpacity(1.5f);
    EXPECT_FLOAT_EQ(c.Opacity(), 1);
    c.SetOpacity(-1);
    EXPECT_FLOAT_EQ(c.Opacity(), 0);
    c.SetActiveBuffer(5);
    EXPECT_EQ(c.ActiveBuffer(), 1);
    c.SetActiveBuffer(-3);
    EXPECT_EQ(c.ActiveBuffer(), 0);
    // The opacity is 0 from the clamping above, and multiplying would keep it there.
    c.SetOpacity(1);
    EXPECT_FLOAT_EQ(c.OpacityMultiply(1), 1);
    c.SetOpacity(0.8f);
    // The return value is the opacity before the call, so a caller can put it back later; the new
    // one is 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(c.OpacityMultiply(0.5f), 0.8f);
    EXPECT_FLOAT_EQ(c.Opacity(), 0.4f);
}

TEST(UniCanvas, PeroOznamujeJenZmenyAHlidaNejmensiSirku) {
    tRPen pero;
    int zmen = 0;
    pero.OnChange = [&](tRPen &) { ++zmen; };
    pero.SetMinWidth(0.5f);
    pero.SetWidth(0.1f);
    EXPECT_FLOAT_EQ(pero.Width(), 0.5f);  // raised to the lower limit
    // The count is taken only after the first width, so the test does not depend on how many
    // notifications the setup itself sent.
    const int poSirce = zmen;
    pero.SetWidth(0.2f);  // also 0.5: no change, no notification
    EXPECT_EQ(zmen, poSirce);
    pero.SetColor(Barva::RGB(10, 20, 30));
    pero.SetColor(Barva::RGB(10, 20, 30));
    EXPECT_EQ(zmen, poSirce + 1);
    // Alpha is in the top byte, followed by red 0A, green 14 and blue 1E.
    EXPECT_EQ(pero.ColorBgra(), 0xFF0A141Eu);
    pero.SetUserDashes({1, 2});
    pero.SetUserDashes({1, 2});  // always notifies
    // One notification from the colour and two from the dashes, since equal dashes are not
    // filtered out.
    EXPECT_EQ(zmen, poSirce + 3);
    // Raising the lower limit also lifts the width already set, from 0.5 to 2.
    pero.SetMinWidth(2);
    EXPECT_FLOAT_EQ(pero.Width(), 2);
    {
        // The recall keeps the pen's state and puts it back at the end of the block, so the style
        // and the width set inside do not survive it.
        TRPenRecall zpet(pero);
        pero.SetStyle(psDash);
        pero.SetWidth(7);
    }
    EXPECT_EQ(pero.Style(), psSolid);
    EXPECT_FLOAT_EQ(pero.Width(), 2);
    // Putting back tells of the change once; a recall around nothing changed tells nothing.
    {
        const int pred = zmen;
        { TRPenRecall zpet(pero); }
        EXPECT_EQ(zmen, pred);
        {
            TRPenRecall zpet(pero);
            pero.SetDashCapsRounded(!pero.DashCapsRounded());
        }
        // One notification comes from the setter and one from the recall putting the value back.
        EXPECT_EQ(zmen, pred + 2);
        {
            TRPenRecall zpet(pero);
            pero.SetUserDashes({3, 4});
        }
        EXPECT_EQ(zmen, pred + 4);
        EXPECT_EQ(pero.UserDashes(), tDruhyCarCarky({1, 2}));
    }
}

TEST(UniCanvas, ObdelnikAPolyPolyLineZakladu) {
    ZaznamovePlatno z;
    // The base draws a rectangle as a closed polyline, so the first point is repeated as the
    // fifth. The origin is at (200, 150) and y points up, so the top edge at 1 lands on 149.
    z.canvas->Rectangle(0, 0, 2, 1);
    ASSERT_EQ(z.canvas->Zaznamy().size(), 1u);
    const auto &r = z.canvas->Zaznamy()[0];
    EXPECT_EQ(r.Druh, "PolyLine");
    const std::vector<QPointF> ocekavane = {{200, 150}, {200, 149}, {202, 149}, {202, 150}, {200, 150}};
    EXPECT_EQ(r.Body, ocekavane);

    z.canvas->Vymaz();
    const tBod body[6] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    // The counts split the six points in order. Three points give two lines, the single point
    // gives none but is still used up, and the last part therefore starts at the fifth point, x =
    // 204.
    const int pocty[3] = {3, 1, 2};
    z.canvas->PolyPolyLine(body, pocty, 3);
    EXPECT_EQ(z.canvas->Radky(), (QStringList{"Line (200,150) (201,150) pero FF000000 1 solid",
                                              "Line (201,150) (202,150) pero FF000000 1 solid",
                                              "Line (204,150) (205,150) pero FF000000 1 solid"}));
}

TEST(UniCanvas, LineTrimmedOrizneNaLimity) {
    ZaznamovePlatno z;
    // The left limit is -200, so the start is cut to device x 0; the end at 100 lies inside and
    // stays at 300.
    z.canvas->LineTrimmed(-400, 0, 100, 0);
    z.canvas->LineTrimmed(-400, 200, -300, 200);  // wholly outside: nothing
    // Neither end shares an outer side with the other, so a test of the ends alone cannot reject
    // this line. At x = -200 it is already at y of about 165, above the limit of 150, so it never
    // enters the area.
    z.canvas->LineTrimmed(-260, 100, -150, 220);  // passes outside the top-left corner: nothing
    ASSERT_EQ(z.canvas->Zaznamy().size(), 1u);
    EXPECT_EQ(z.canvas->Zaznamy()[0].Body, (std::vector<QPointF>{{0, 150}, {300, 150}}));
}

TEST(UniCanvas, FillRotatedRectOtociRohy) {
    ZaznamovePlatno z;
    z.canvas->FillRotatedRect(0, 0, 0, 0, 10, 0, M_PI / 2);
    ASSERT_EQ(z.canvas->Zaznamy().size(), 1u);
    const auto &b = z.canvas->Zaznamy()[0].Body;
    ASSERT_EQ(b.size(), 4u);
    // The cosine of M_PI / 2 is not exactly zero in doubles, hence the tolerance.
    EXPECT_NEAR(b[1].x(), 200, 1e-9);  // (10, 0) turned a quarter to (0, 10)
    EXPECT_NEAR(b[1].y(), 140, 1e-9);
}

TEST(UniCanvas, ZaznamTextu) {
    ZaznamovePlatno z;
    auto l = z.canvas->CreateTextLayout(10, 20, 50, 10, 5, 0.5, 0, 0, "Arial", false, false, false, false,
                                        QStringLiteral("Žluťoučký"), false, zlZalomit, 1);
    ASSERT_TRUE(l);
    z.canvas->DrawTextLayout(l.get(), Barva::RGB(255, 0, 0), 1);
    EXPECT_EQ(z.canvas->Radky(), QStringList{"Text (210,130) \"Žluťoučký\" pismo Arial 5 uhel 0.5 barva 0000FF"});
    // With a text size of 0 the result is null and not an empty layout, so callers must test it
    // before drawing.
    EXPECT_EQ(z.canvas->CreateTextLayout(0, 0, 1, 1, 0, 0, 0, 0, "Arial", false, false, false, false, "x", false,
                                         zlZalomit, 1),
              nullptr);
}

TEST(UniCanvas, ZaznamBitmapVSouradnicichZarizeni) {
    ZaznamovePlatno z;
    QImage b(8, 4, QImage::Format_ARGB32);
    // Only the position goes through the transformation, to (210, 130); the 4 x 3 size is then
    // added to the right and down. The angle is recorded separately and the corners are not
    // turned.
    z.canvas->DrawBitmap(b, 10, 20, 4, 3, 0.25);
    z.canvas->DrawBitmapDirect(b, 5, 6, 40, 30, 0, 2, 1, 4, 2);  // device units as given
    const auto zaznamy = z.canvas->Druhu(QStringLiteral("Bitmap"));
    ASSERT_EQ(zaznamy.size(), 2u);
    EXPECT_EQ(zaznamy[0].Body, (std::vector<QPointF>{{210, 130}, {214, 133}}));
    EXPECT_EQ(zaznamy[0].Text, QStringLiteral("8x4"));
    EXPECT_DOUBLE_EQ(zaznamy[0].Uhel, 0.25);
    EXPECT_EQ(zaznamy[1].Body, (std::vector<QPointF>{{5, 6}, {45, 36}}));
    EXPECT_EQ(zaznamy[1].Text, QStringLiteral("8x4 [2,1 4x2]"));
}

TEST(Gradient, BarvyPodlePozice) {
    tGradient g;
    // The items are out of order on purpose, and two of them share position 1, to test the sorting
    // below.
    g.push_back({1.0f, Barva::RGB(0, 0, 255)});
    g.push_back({0.0f, Barva::RGB(255, 0, 0)});
    g.push_back({1.0f, Barva::RGB(0, 255, 0)});
    // Items at the same position must keep their insertion order, blue before green. Blue is then
    // the neighbour used for blending from red, and green is the last item, used for everything
    // past the end.
    g.Setrid();
    EXPECT_EQ(g.DejBarvu(-1), Barva::RGB(255, 0, 0));
    EXPECT_EQ(g.DejBarvu(0), Barva::RGB(255, 0, 0));
    EXPECT_EQ(g.DejBarvu(5), Barva::RGB(0, 255, 0));
    EXPECT_EQ(g.DejBarvu(0.25f), Barva::RGB(191, 0, 64));  // 0.75 * 255 = 191.25, 0.25 * 255 = 63.75
    // Halves round to even.
    tGradient s;
    s.push_back({0, Barva::RGB(0, 0, 0)});
    s.push_back({1, Barva::RGB(10, 10, 10)});
    // The exact value is 2.5, which goes to 2, while 7.5 below goes to 8.
    EXPECT_EQ(s.DejBarvu(0.25f), Barva::RGB(2, 2, 2));
    EXPECT_EQ(s.DejBarvu(0.75f), Barva::RGB(8, 8, 8));
    // Two items closer than 1e-6: the second item's colour, no division by almost nothing.
    tGradient h;
    h.push_back({0.5f, Barva::RGB(1, 1, 1)});
    h.push_back({std::nextafter(0.5f, 1.0f), Barva::RGB(2, 2, 2)});
    EXPECT_EQ(h.DejPoradi(0.5f), 0);
    EXPECT_EQ(h.DejBarvu(std::nextafter(0.5f, 1.0f)), Barva::RGB(2, 2, 2));
    // An empty gradient has no colour to give, so it throws instead of returning a default.
    EXPECT_THROW(tGradient().DejBarvu(0), std::out_of_range);
}

TEST(CastiObrazu, SadyProOkna) {
    tZobrazitCastiObrazu c;
    c.NastavProRozvrzeniTisku();
    EXPECT_EQ(c.size(), 9u);
    EXPECT_EQ(c.Obsah(), zoRozvrzeniTisku);
    // Called on a list that is already filled: the set replaces the nine earlier items, otherwise
    // there would be 25.
    c.NastavProPudorys();
    ASSERT_EQ(c.size(), 16u);
    EXPECT_EQ(c.Obsah(), zoPudorys);
    EXPECT_EQ(c.front(), coPrazdnaPlocha);
    // The position in the list is checked as well as the count, because the order of the parts is
    // part of each set.
    EXPECT_EQ(c[12], coVodiciCary);
    EXPECT_EQ(c.back(), coPopredi);
    c.NastavProTeren();
    EXPECT_EQ(c.size(), 15u);
    EXPECT_EQ(c[5], coPrvkyPodTerenem);
}

TEST(Platno, BarvySchematuOknaZKonfigurace) {
    tPlatno p;
    p.NastavBarvyBgra2(toRozvrzeniTisku, 0);  // layouts use the light scheme by default
    EXPECT_EQ(p.Pozadi, Barva::RGB(255, 255, 255));
    EXPECT_EQ(p.Vybrane, Barva::RGB(255, 51, 0));
    EXPECT_EQ(p.VybranyBod, Barva::RGB(0, 153, 255));
    // The given colour replaces only the background; the other colours come from the scheme and
    // overwrite those left by the call above.
    p.NastavBarvyBgra(0xFF102030u);  // the plan's dark scheme with a background of its own
    EXPECT_EQ(p.Pozadi, Barva::RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(p.Vybrane, Barva::RGB(255, 0, 0));
    EXPECT_EQ(p.Body1, Barva::RGB(0, 0, 255));
}

TEST(UniCanvas, NejmensiTloustkaCaryZKonfiguraceVMezich) {
    // Kept so that the shared configuration can be put back at the end for the tests that follow.
    const float puvodni = ConfigDat::Config().NejmensiTloustkaCaryPx;
    tPlatno p;
    ConfigDat::Config().NejmensiTloustkaCaryPx = 5;
    // A new canvas is built for each check because the pen takes its lower limit from the
    // configuration at construction. The limit is held between 0.05 and 3.
    EXPECT_FLOAT_EQ(tZaznamovyCanvas(&p).XXPen.MinWidth(), 3);
    ConfigDat::Config().NejmensiTloustkaCaryPx = 0.01f;
    EXPECT_FLOAT_EQ(tZaznamovyCanvas(&p).XXPen.MinWidth(), 0.05f);
    ConfigDat::Config().NejmensiTloustkaCaryPx = puvodni;
}

TEST(Platno, FotografiePozadi3D) {
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath("foto.jpg");
    QImage foto(400, 200, QImage::Format_RGB32);
    foto.fill(qRgb(30, 160, 30));
    // Everything below reads this file, so the test stops here if it could not be written.
    ASSERT_TRUE(foto.save(soubor, "JPEG"));
    tPlatno p;
    p.InitD3Fotografie(soubor, 100, 50, false);
    EXPECT_EQ(p.D3Fotografie.size(), QSize(100, 50));
    p.InitD3Fotografie(soubor, 40, 20, false);  // kept until a refresh is asked
    EXPECT_EQ(p.D3Fotografie.size(), QSize(100, 50));
    // A forced refresh drops the old picture even when the new file cannot be loaded, so no
    // outdated photograph stays behind.
    p.InitD3Fotografie(slozka.filePath("chybi.jpg"), 40, 20, true);
    EXPECT_TRUE(p.D3Fotografie.isNull());
}
