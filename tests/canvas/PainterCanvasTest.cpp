// The QPainter back end on an image: pixels by value, the cache picture, clips, point
// buffers, text, bitmaps, gradients and the pen and brush wrappers.
#include "canvas/PlatnoDat.h"
#include "canvas/RPainter.h"
#include "canvas/UniCanvasPainter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace {

constexpr TColor Cervena = Barva::RGB(255, 0, 0);
constexpr TColor Modra = Barva::RGB(0, 0, 255);
constexpr TColor Zelena = Barva::RGB(0, 255, 0);

// A picture of w x h pixels; project units are pixels with y up from the bottom-left corner.
struct Kresba {
    QImage obraz;
    tPlatno platno;
    tHtwPainterCanvas *c = nullptr;
    Kresba(int w = 200, int h = 100, bool vyhlazovani = false) : obraz(w, h, QImage::Format_ARGB32_Premultiplied) {
        obraz.fill(Qt::white);
        platno.PripravProPainter(&obraz, QRect(0, 0, w, h), true, false);
        c = static_cast<tHtwPainterCanvas *>(platno.UniCanvas);
        c->VyhlazovaniNastavit(vyhlazovani);
        c->BeginDraw();
        c->Clear(0xFFFFFFFFu);
    }
    void Konec() {
        if (c->IsDrawing()) c->EndDraw();
    }
    // Pixel at project (x, y).
    QRgb Pixel(int x, int y) {
        Konec();
        return obraz.pixel(x, obraz.height() - 1 - y);
    }
    void Vypln(TColor barva) {
        c->Brush.SetColor(barva);
        c->Brush.SetStyle(bsSolid);
    }
    int Pocet(QRgb barva) {
        Konec();
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) n += obraz.pixel(x, y) == barva;
        return n;
    }
};

const QRgb Bila = qRgb(255, 255, 255);

}  // namespace

TEST(PainterCanvas, PixelyZakladnichTvaru) {
    Kresba k;
    k.Vypln(Cervena);
    k.c->XXPen.SetStyle(psClear);
    const tBod ctverec[4] = {{10, 10}, {40, 10}, {40, 40}, {10, 40}};
    k.c->Polygon(ctverec, 4);
    k.c->XXPen.SetStyle(psSolid);
    k.c->XXPen.SetColor(Modra);
    k.c->XXPen.SetDashCapsRounded(false);
    k.c->Line(100, 50.5, 150, 50.5);  // device row 49, pixel centres on the line
    k.Vypln(Zelena);
    k.c->FillRectangle(160, 10, 190, 20);
    EXPECT_EQ(k.Pixel(25, 25), qRgb(255, 0, 0));
    EXPECT_EQ(k.Pixel(5, 25), Bila);
    EXPECT_EQ(k.Pixel(120, 50), qRgb(0, 0, 255));
    EXPECT_EQ(k.Pixel(120, 52), Bila);
    EXPECT_EQ(k.Pixel(175, 15), qRgb(0, 255, 0));
    // The area covers exactly 30 x 30 pixels: nothing spills beyond its outline.
    EXPECT_EQ(k.Pocet(qRgb(255, 0, 0)), 900);
}

TEST(PainterCanvas, KrytiPlatiProPeroAStetec) {
    Kresba k;
    k.c->SetOpacity(0.5f);
    k.Vypln(Cervena);
    k.c->XXPen.SetStyle(psClear);
    k.c->FillRectangle(0, 0, 50, 50);
    const QRgb p = k.Pixel(25, 25);
    EXPECT_EQ(qRed(p), 255);
    EXPECT_NEAR(qGreen(p), 127, 1);
}

TEST(PainterCanvas, CistePeroNekresliCary) {
    // A clear pen draws no line and no arc: callers use it to leave an outline out.
    Kresba k;
    k.c->XXPen.SetStyle(psClear);
    k.c->Line(0, 50, 200, 50);
    k.c->Arc(100, 50, 30, 30, 0, M_PI);
    const tBod cara[3] = {{0, 10}, {100, 90}, {200, 10}};
    k.c->PolyLine(cara, 3);
    EXPECT_EQ(k.Pocet(Bila), 200 * 100);
}

TEST(PainterCanvas, OrezavaniMimoLimity) {
    Kresba k;
    k.c->XXPen.SetColor(Cervena);
    k.c->XXPen.SetWidth(3);
    k.platno.LimX1 = 50;  // pretend only x >= 50 is visible
    k.c->Line(0, 50, 40, 50);
    const tBod vlevo[3] = {{0, 10}, {10, 90}, {20, 10}};
    k.c->PolyLine(vlevo, 3);
    k.c->Polygon(vlevo, 3);
    k.Vypln(Modra);
    k.c->Ellipse(5, 20, 45, 60);
    k.c->Arc(25, 50, 20, 20, 0, M_PI);
    EXPECT_EQ(k.Pocet(Bila), 200 * 100);
    Kresba m;
    m.platno.LimX1 = 50;
    m.c->XXPen.SetColor(Cervena);
    m.c->Line(0, 50.5, 100, 50.5);  // crosses the limit: drawn whole
    EXPECT_EQ(m.Pixel(10, 50), qRgb(255, 0, 0));
    // Circles and arcs that reach over the limit are drawn whole, also the part outside it.
    Kresba e;
    e.platno.LimX1 = 50;
    e.Vypln(Modra);
    e.c->XXPen.SetStyle(psClear);
    e.c->Ellipse(30, 30, 70, 70);
    EXPECT_EQ(e.Pixel(40, 50), qRgb(0, 0, 255));
    Kresba o;
    o.platno.LimX1 = 50;
    o.c->XXPen.SetColor(Cervena);
    o.c->XXPen.SetWidth(3);
    o.c->Arc(60, 30, 20, 20, M_PI / 2, M_PI);  // from the top to the left, right of x = 40
    EXPECT_NE(o.Pixel(40, 30), Bila);
}

// Lines handed over in one call paint exactly what the same lines paint one call each: thin
// pens go to the painter in one batch, wider ones line by line (a wide stroke of many lines
// would blend their crossings once). Crossing and touching lines, lines beyond the limits,
// dashes and a translucent colour show any difference.
TEST(PainterCanvas, PolyPolyLineKresliJakoJednotliveCary) {
    struct tPripad {
        const char *nazev;
        float sirka;
        TPenStyle styl;
        bool vyhlazovani, zakulacene;
        float kryti;
    };
    const tPripad pripady[] = {
        {"thin solid", 1, psSolid, false, true, 1},
        {"thin solid, anti-aliased", 1, psSolid, true, true, 1},
        {"thin dashed, flat caps", 1, psDash, true, false, 1},
        {"thinner than a pixel, translucent", 0.3f, psSolid, true, true, 0.5f},
        {"wide, anti-aliased, translucent", 3, psSolid, true, true, 0.5f},
        {"wide dashed", 2.5f, psDash, false, false, 1},
    };
    // Two families of crossing lines (as a hatch), a polyline of three points and lines
    // touching end to end; the last pair lies left of the limit.
    const tBod body[] = {{10, 10}, {90, 80}, {10, 80}, {90, 10}, {20, 10}, {60, 50},
                         {100, 90}, {30, 20}, {130, 20}, {130, 20}, {180, 70},
                         {2, 40}, {4, 60}};
    const int pocty[] = {2, 2, 2, 3, 2, 2, 2};
    const auto kresli = [&](const tPripad &c, bool najednou) {
        Kresba k(200, 100, c.vyhlazovani);
        k.platno.LimX1 = 5;
        k.c->XXPen.SetColor(Modra);
        k.c->XXPen.SetWidth(c.sirka);
        k.c->XXPen.SetStyle(c.styl);
        k.c->XXPen.SetDashCapsRounded(c.zakulacene);
        k.c->SetOpacity(c.kryti);
        if (najednou) {
            k.c->PolyPolyLine(body, pocty, 7);
        } else {
            int z = 0;
            for (const int n : pocty) {
                for (int i = 1; i < n; ++i) k.c->Line(body[z + i - 1].xx, body[z + i - 1].yy, body[z + i].xx, body[z + i].yy);
                z += n;
            }
        }
        k.Konec();
        return k.obraz;
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QImage jednotlive = kresli(c, false), najednou = kresli(c, true);
        int nakresleno = 0;
        for (int y = 0; y < jednotlive.height(); ++y)
            for (int x = 0; x < jednotlive.width(); ++x) nakresleno += jednotlive.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(nakresleno, 300);
        EXPECT_EQ(jednotlive.pixel(3, 49), qRgb(255, 255, 255));  // the pair beyond the limit was left out
        EXPECT_TRUE(najednou == jednotlive);
    }
}

TEST(PainterCanvas, MezipametObrazuNeseSpodniCasti) {
    QImage obraz(100, 100, QImage::Format_ARGB32_Premultiplied);
    tPlatno platno;
    platno.PripravProPainter(&obraz, QRect(0, 0, 100, 100), true, false);
    auto *c = platno.UniCanvas;
    c->VyhlazovaniVypnout();
    c->XXPen.SetStyle(psClear);

    // First paint: the lower parts go to the cache, then the upper part onto the window.
    c->BeginDraw();
    c->SetTargetToCache();
    ASSERT_TRUE(c->DrawingToCache());
    c->Brush.SetColor(Cervena);
    c->FillRectangle(0, 0, 50, 100);
    c->SetTargetToMain();
    c->SetCacheContent(coPrvkyNevybrane);
    EXPECT_FALSE(c->DrawingToCache());
    c->Clear(0xFFFFFFFFu);
    c->DrawCacheBitmap();
    c->Brush.SetColor(Modra);
    c->FillRectangle(60, 0, 70, 100);
    c->EndDraw();
    EXPECT_EQ(obraz.pixel(10, 50), qRgb(255, 0, 0));
    EXPECT_EQ(obraz.pixel(65, 50), qRgb(0, 0, 255));

    // A later paint from the upper part only pastes the cache; the old upper part is gone.
    obraz.fill(Qt::black);
    c->BeginDraw();
    c->Clear(0xFFFFFFFFu);
    c->DrawCacheBitmap();
    c->Brush.SetColor(Zelena);
    c->FillRectangle(80, 0, 90, 100);
    c->EndDraw();
    EXPECT_EQ(obraz.pixel(10, 50), qRgb(255, 0, 0));
    EXPECT_EQ(obraz.pixel(65, 50), qRgb(255, 255, 255));
    EXPECT_EQ(obraz.pixel(85, 50), qRgb(0, 255, 0));
    // The cache is transparent where nothing was drawn into it.
    EXPECT_EQ(qAlpha(static_cast<tHtwPainterCanvas *>(c)->CacheBitmap().pixel(75, 50)), 0);

    // Forgetting the cache forces a rebuild: nothing is pasted any more.
    c->DeleteCache();
    EXPECT_EQ(c->CacheContent(), coPrazdnaPlocha);
    c->BeginDraw();
    c->Clear(0xFFFFFFFFu);
    c->DrawCacheBitmap();
    c->EndDraw();
    EXPECT_EQ(obraz.pixel(10, 50), qRgb(255, 255, 255));
}

TEST(PainterCanvas, MezipametMaHustotuCile) {
    // A target of twice the pixel density: a line one device pixel wide survives the cache.
    QImage obraz(200, 200, QImage::Format_ARGB32_Premultiplied);
    obraz.setDevicePixelRatio(2);
    obraz.fill(Qt::white);
    tPlatno platno;
    platno.PripravProPainter(&obraz, QRect(0, 0, 100, 100), true, false);
    auto *c = platno.UniCanvas;
    c->VyhlazovaniVypnout();
    c->BeginDraw();
    c->SetTargetToCache();
    c->XXPen.SetStyle(psClear);
    c->Brush.SetColor(Cervena);
    c->FillRectangle(10, 0, 10.5, 100);  // half a unit: one pixel of the target
    c->SetTargetToMain();
    c->Clear(0xFFFFFFFFu);
    c->DrawCacheBitmap();
    c->EndDraw();
    EXPECT_EQ(static_cast<tHtwPainterCanvas *>(c)->CacheBitmap().size(), QSize(200, 200));
    EXPECT_EQ(obraz.pixel(20, 100), qRgb(255, 0, 0));
    EXPECT_EQ(obraz.pixel(21, 100), qRgb(255, 255, 255));
    EXPECT_EQ(obraz.pixel(19, 100), qRgb(255, 255, 255));
}

TEST(PainterCanvas, OrezaniSeVnoriAPrazdnyObrysOrezeVse) {
    Kresba k;
    k.c->XXPen.SetStyle(psClear);
    k.Vypln(Cervena);
    const tBod levaPulka[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const tBod dolniPulka[4] = {{0, 0}, {200, 0}, {200, 50}, {0, 50}};
    k.c->ClipSet(levaPulka, 4);
    k.c->ClipSet(dolniPulka, 4);
    k.c->FillRectangle(0, 0, 200, 100);
    k.c->ClipReset();
    k.Vypln(Modra);
    // A clip of two points encloses nothing: it hides what is drawn inside it, and its
    // ClipReset removes only itself, so the left-half clip still holds afterwards.
    const tBod usecka[2] = {{0, 0}, {200, 100}};
    k.c->ClipSet(usecka, 2);
    k.c->FillRectangle(0, 60, 200, 70);
    k.c->ClipReset();
    k.Vypln(Zelena);
    k.c->FillRectangle(0, 80, 200, 90);
    k.c->ClipReset();
    EXPECT_EQ(k.c->ClipDepth(), 0);
    EXPECT_EQ(k.Pixel(50, 25), qRgb(255, 0, 0));
    EXPECT_EQ(k.Pixel(150, 25), Bila);
    EXPECT_EQ(k.Pixel(50, 75), Bila);
    EXPECT_EQ(k.Pocet(qRgb(0, 0, 255)), 0);
    EXPECT_EQ(k.Pixel(50, 85), qRgb(0, 255, 0));
    EXPECT_EQ(k.Pixel(150, 85), Bila);
}

TEST(PainterCanvas, BufferyBoduSeVyprazdniVcas) {
    Kresba k;
    k.c->SetActiveBuffer(0);
    k.c->PointBuffered_Start(Cervena, false);
    for (int i = 0; i < 400; ++i) k.c->PointBuffered_Point(i % 200, i / 200);
    EXPECT_EQ(k.c->PocetBoduVBufferu(0), 800);
    k.c->PointBuffered_Point(5, 50);  // the 401st dot flushes the buffer first
    EXPECT_EQ(k.c->PocetBoduVBufferu(0), 2);
    k.c->SetActiveBuffer(1);
    k.c->PointBuffered_Start(Modra, false);
    for (int i = 0; i < 200; ++i) k.c->PointBuffered_Point5(10 + i % 50 * 3, 70);
    EXPECT_EQ(k.c->PocetBoduVBufferu(1), 800);
    k.c->PointBuffered_Point5(100, 30);  // the 201st cross flushes first
    EXPECT_EQ(k.c->PocetBoduVBufferu(1), 4);
    k.c->PointBuffered_Flush();
    k.c->SetActiveBuffer(0);
    k.c->PointBuffered_Flush();
    k.c->Point5(150, 90);  // draws nothing
    k.Konec();
    // A dot with round caps shows as a dot; a cross as five pixels or so around its centre.
    auto barevnych = [&](int cx, int cy, QRgb barva) {
        int n = 0;
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x) n += k.Pixel(x, y) == barva;
        return n;
    };
    EXPECT_GE(barevnych(5, 50, qRgb(255, 0, 0)), 1);
    EXPECT_GE(barevnych(100, 30, qRgb(0, 0, 255)), 5);
    EXPECT_LE(barevnych(100, 30, qRgb(0, 0, 255)), 9);
    EXPECT_EQ(barevnych(150, 90, Bila), 25);
}

TEST(PainterCanvas, PolyPointsKresliJednotlivePixely) {
    // Hatch dots: one pixel each in the pen colour, drawn without anti-aliasing, which is
    // restored afterwards. A dot runs one unit right from its point, so a point a quarter
    // into a pixel lights that pixel.
    Kresba k(200, 100, true);
    k.c->XXPen.SetColor(Cervena);
    const tBod body[3] = {{10.25, 10.25}, {100.25, 50.25}, {190.25, 90.25}};
    k.c->PolyPoints(body, 3);
    EXPECT_TRUE(k.c->AntiAliasing());
    for (const tBod &b : body) EXPECT_EQ(k.Pixel(int(b.xx), int(b.yy)), qRgb(255, 0, 0)) << b.xx;
    EXPECT_EQ(k.Pocet(qRgb(255, 0, 0)), 3);
    EXPECT_EQ(k.Pocet(Bila), 200 * 100 - 3);
}

TEST(PainterCanvas, TextMaPozadovanouVyskuRadkuAZalamuje) {
    Kresba k(400, 200, true);
    auto l = k.c->CreateTextLayout(10, 190, 380, 180, 20, 0, 0, 0, "Arial", false, false, false, false,
                                   QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"), false, zlZalomit, 1);
    ASSERT_TRUE(l);
    auto m = l->Metrics();
    ASSERT_TRUE(m.Ready);
    EXPECT_EQ(m.LineCount, 1);
    EXPECT_NEAR(m.Height, 20, 0.01);
    EXPECT_NEAR(m.Top, 190, 0.01);
    EXPECT_GT(m.Width, 100);
    EXPECT_LE(m.Width, 380);
    k.c->DrawTextLayout(l.get(), Barva::RGB(0, 0, 0), 1);

    // A narrow box wraps the words into lines spaced 1.5 line heights apart.
    auto u = k.c->CreateTextLayout(10, 150, 120, 140, 10, 0, 2, 1, "Segoe UI", true, false, false, false,
                                   QStringLiteral("jedna dva tři čtyři pět šest sedm"), false, zlZalomit, 1.5);
    ASSERT_TRUE(u);
    const auto mu = u->Metrics();
    ASSERT_GE(mu.LineCount, 2);
    EXPECT_NEAR(mu.Height, mu.LineCount * 15, 0.01);
    EXPECT_NEAR(mu.Top - mu.Height, 10, 0.01);  // aligned to the bottom of the box
    EXPECT_LE(mu.Left + mu.Width, 130 + 0.01);   // aligned right within the box

    EXPECT_EQ(k.c->CreateTextLayout(0, 0, 10, 10, 0, 0, 0, 0, "Arial", false, false, false, false, "x", false,
                                    zlZalomit, 1),
              nullptr);
    k.Konec();
    // The text drew dark pixels in its line and nothing below it.
    int tmave = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 390; ++x) tmave += qGray(k.obraz.pixel(x, y)) < 128;
    EXPECT_GT(tmave, 100);
}

TEST(PainterCanvas, OtocenyText) {
    Kresba k(200, 200, true);
    auto l = k.c->CreateTextLayout(100, 100, 150, 30, 24, M_PI / 2, 0, 0, "Arial", true, false, false, false,
                                   QStringLiteral("ŽŽŽŽŽ"), false, zlNezalamovat, 1);
    ASSERT_TRUE(l);
    k.c->DrawTextLayout(l.get(), Barva::RGB(0, 0, 0), 1);
    k.Konec();
    // Turned a quarter counter-clockwise about its top-left corner, the text runs upwards
    // from (100, 100) and lies to the right of x = 100 (its box extends "down" = right).
    int nahore = 0, vpravoDole = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(k.obraz.pixel(x, y)) < 128) {
                if (y < 100 && x >= 100 && x < 135) ++nahore;
                else ++vpravoDole;
            }
    EXPECT_GT(nahore, 200);
    EXPECT_LT(vpravoDole, nahore / 20);
}

// A text slid out over an edge of the picture, turned, slanted, cut to its box, large (filled
// as outlines) or small, is drawn at every step as in a picture three times as large that
// holds it whole: also when only a sliver of a letter still reaches in. Moved by whole pixels
// and unturned or turned a quarter, the pixels are the same; at other turns and slants the
// rasteriser rounds the shifted outlines a little differently at the edges of letters.
TEST(PainterCanvas, TextNaOkrajiObrazuJakoVCelem) {
    struct tPripad {
        const char *nazev;
        double x, y, dx, dy, velikost, uhel;
        bool kurziva, oriznout;
        bool presne = true;
    };
    // The picture is 120 x 80 units; a box's top-left corner starts inside and moves by
    // (dx, dy) a step until the text has left.
    const tPripad pripady[] = {
        {"large, out to the right", 0, 70, 9, 0, 60, 0, false, false},
        {"large, out to the left", 0, 70, -23, 0, 60, 0, false, false},
        {"large, out upwards", 0, 70, 0, 7, 60, 0, false, false},
        {"large, out downwards", 0, 70, 0, -7, 60, 0, false, false},
        {"large, slanted, out to the left", 0, 70, -23, 0, 60, 0, true, false, false},
        {"large, turned a quarter, out downwards", 50, 70, 0, -19, 60, M_PI / 2, false, false},
        {"large, turned, out to the right", 0, 40, 11, 0, 60, 0.6, false, false, false},
        {"large, cut to its box, out to the left", 0, 70, -17, 0, 60, 0, false, true},
        {"small, out to the right", 0, 40, 5, 0, 12, 0, false, false},
    };
    const QString text = QStringLiteral("ŽluťŠ ÅgjQ");
    const auto nakresli = [&](const tPripad &p, int krok, Kresba &k, double posunX, double posunY) {
        auto l = k.c->CreateTextLayout(p.x + krok * p.dx + posunX, p.y + krok * p.dy + posunY, 200, 70, p.velikost,
                                       p.uhel, 0, 0, "Arial", false, p.kurziva, true, false, text, p.oriznout,
                                       zlNezalamovat, 1);
        ASSERT_TRUE(l);
        k.c->DrawTextLayout(l.get(), Barva::RGB(0, 0, 0), 1);
        k.Konec();
    };
    for (const tPripad &p : pripady) {
        int sInkoustem = 0, prazdnych = 0;
        for (int krok = 0; krok < 40 && prazdnych < 2; ++krok) {
            SCOPED_TRACE(std::string(p.nazev) + ", step " + std::to_string(krok));
            Kresba maly(120, 80, true), velky(360, 240, true);
            nakresli(p, krok, maly, 0, 0);
            nakresli(p, krok, velky, 120, 80);
            const QImage stred = velky.obraz.copy(120, 80, 120, 80);
            int ruznych = 0, tmavych = 0, tmavychVStredu = 0;
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 120; ++x) {
                    ruznych += maly.obraz.pixel(x, y) != stred.pixel(x, y);
                    tmavych += maly.obraz.pixel(x, y) != qRgb(255, 255, 255);
                    tmavychVStredu += stred.pixel(x, y) != qRgb(255, 255, 255);
                }
            EXPECT_EQ(tmavych > 0, tmavychVStredu > 0) << tmavych << " against " << tmavychVStredu;
            if (p.presne) EXPECT_EQ(ruznych, 0);
            else EXPECT_LE(ruznych, tmavychVStredu / 10 + 4);
            (tmavych > 0 ? sInkoustem : prazdnych) += 1;
        }
        // The slide starts with the text in the picture and ends with it gone.
        EXPECT_GT(sInkoustem, 1) << p.nazev;
        EXPECT_EQ(prazdnych, 2) << p.nazev;
    }
}

TEST(PainterCanvas, VelkyObrazekPoDlazdicichBezMezer) {
    QImage velky(5000, 3000, QImage::Format_ARGB32_Premultiplied);
    velky.fill(qRgb(200, 0, 0));
    for (double uhel : {0.0, 0.3}) {
        Kresba k(300, 300);
        k.c->DrawImage2(&velky, 50, 180, 200, 120, uhel);
        k.Konec();
        // Every pixel well inside the picture's box is picture colour: the six tiles meet.
        const double s = std::sin(uhel), c = std::cos(uhel);
        int mimo = 0, uvnitr = 0;
        for (double u = 2; u <= 198; u += 0.5)
            for (double v = 2; v <= 118; v += 0.5) {
                const double px = 50 + u * c + v * s, py = 180 - v * c + u * s;  // box point turned about (50, 180)
                const QRgb p = k.obraz.pixel(int(px), 300 - 1 - int(py));
                ++uvnitr;
                mimo += p != qRgb(200, 0, 0);
            }
        EXPECT_EQ(mimo, 0) << "uhel " << uhel << " z " << uvnitr;
    }
}

TEST(PainterCanvas, PaletovyPngMaKazdyPixelDefinovany) {
    QImage paleta(4, 1, QImage::Format_Indexed8);
    paleta.setColorTable({qRgb(255, 0, 0), qRgba(0, 0, 255, 0)});  // entry 1 fully transparent
    paleta.setPixel(0, 0, 0);
    paleta.setPixel(1, 0, 1);
    // Indices beyond the palette, as damaged files hold them.
    paleta.bits()[2] = 7;
    paleta.bits()[3] = 200;
    const QImage b = RPainter::PngNaBitmapu(paleta);
    ASSERT_EQ(b.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(b.pixel(0, 0), qRgb(255, 0, 0));
    for (int x = 1; x < 4; ++x) EXPECT_EQ(b.pixel(x, 0), 0u) << x;

    // The same through PNG bytes, as pictures come from files: transparency survives.
    QImage platna(2, 1, QImage::Format_Indexed8);
    platna.setColorTable({qRgb(0, 128, 0), qRgba(0, 0, 255, 0)});
    platna.setPixel(0, 0, 0);
    platna.setPixel(1, 0, 1);
    QByteArray bajty;
    QBuffer buf(&bajty);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(platna.save(&buf, "PNG"));
    QImage nacteny;
    ASSERT_TRUE(nacteny.loadFromData(bajty, "PNG"));
    const QImage c = RPainter::PngNaBitmapu(nacteny);
    EXPECT_EQ(c.pixel(0, 0), qRgb(0, 128, 0));
    EXPECT_EQ(c.pixel(1, 0), 0u);

    // Drawn through DrawPng with a tint, kept once in the caller's cache.
    Kresba k;
    QImage cache;
    QImage bily(10, 10, QImage::Format_ARGB32);
    bily.fill(qRgb(255, 255, 255));
    k.c->DrawPng(bily, cache, 20, 60, 40, 40, 0, 0xFF00FF00u);
    EXPECT_FALSE(cache.isNull());
    EXPECT_EQ(k.Pixel(40, 40), qRgb(0, 255, 0));
}

TEST(PainterCanvas, PngSeZmensujeJednouProKazdouVelikostABarvu) {
    // Left half red, right half blue: where each half lands shows the copy drawn and its turn.
    QImage pulky(20, 20, QImage::Format_ARGB32);
    pulky.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) pulky.setPixel(x, y, qRgb(0, 0, 255));
    tZmenseneObrazky &kopie = tZmenseneObrazky::VlaknoveKopie();
    kopie.Vymaz();
    QImage cache;
    Kresba k(200, 100);
    struct tKresleni {
        double x1, y1, strana, uhel;
        int kopii;   // scaled copies kept afterwards
        int cx, cy;  // a pixel in the left half of the drawn picture
        int mx, my;  // a pixel in its right half
    };
    const tKresleni kresleni[] = {
        {20, 60, 40, 0, 1, 25, 40, 55, 40},
        // The same size elsewhere reuses its copy.
        {140, 60, 40, 0, 1, 145, 40, 175, 40},
        {70, 95, 25, 0, 2, 73, 82, 92, 82},
        // Turned half round about the corner (120, 20): the left half lands on the right.
        {120, 20, 40, M_PI, 2, 115, 40, 85, 40},
    };
    for (const tKresleni &d : kresleni) {
        k.c->DrawPng(pulky, cache, d.x1, d.y1, d.strana, d.strana, d.uhel, 0);
        EXPECT_EQ(kopie.Pocet(), d.kopii) << d.x1;
    }
    for (const tKresleni &d : kresleni) {
        SCOPED_TRACE(d.x1);
        EXPECT_EQ(k.Pixel(d.cx, d.cy), qRgb(255, 0, 0));
        EXPECT_EQ(k.Pixel(d.mx, d.my), qRgb(0, 0, 255));
    }

    // A tint is a copy of its own; the plain one of the same size stays as it was, also on
    // another canvas.
    Kresba t(200, 100);
    t.c->DrawPng(pulky, cache, 20, 60, 40, 40, 0, 0xFF00FF00u);
    t.c->DrawPng(pulky, cache, 140, 60, 40, 40, 0, 0);
    EXPECT_EQ(kopie.Pocet(), 3);
    const QRgb obarvena = t.Pixel(25, 40);
    EXPECT_EQ(qRed(obarvena), 0);
    EXPECT_GT(qGreen(obarvena), 50);
    EXPECT_EQ(t.Pixel(145, 40), qRgb(255, 0, 0));

    // A new picture in the caller's cache (the symbol changed) is not drawn from the old copies.
    QImage zelena(20, 20, QImage::Format_ARGB32);
    zelena.fill(qRgb(0, 255, 0));
    cache = QImage();
    Kresba z(200, 100);
    z.c->DrawPng(zelena, cache, 20, 60, 40, 40, 0, 0);
    EXPECT_EQ(kopie.Pocet(), 4);
    EXPECT_EQ(z.Pixel(25, 40), qRgb(0, 255, 0));

    // A size beyond the budget is scaled as it is drawn, not kept.
    cache = QImage();
    Kresba v(200, 100);
    v.c->DrawPng(pulky, cache, -3200, 3000, 6000, 6000, 0, 0);
    EXPECT_EQ(kopie.Pocet(), 4);
    EXPECT_EQ(v.Pixel(150, 50), qRgb(0, 0, 255));

    // Under a scaling painter (a printer's, a PDF's) the picture itself is drawn at the finer
    // resolution: no copy is made at the coarse one.
    QImage jemny(400, 200, QImage::Format_ARGB32_Premultiplied);
    jemny.fill(Qt::white);
    {
        QPainter p(&jemny);
        p.scale(2, 2);
        tPlatno platno;
        platno.fKX = 1;
        platno.fKY = -1;
        platno.PlusX = 0;
        platno.PlusY = 100;
        platno.PripravProPainter_RenderTarget(&p, QRect(0, 0, 200, 100), true);
        platno.LimX1 = platno.LimY1 = 0;
        platno.LimX2 = 200;
        platno.LimY2 = 100;
        cache = QImage();
        platno.UniCanvas->BeginDraw();
        platno.UniCanvas->DrawPng(pulky, cache, 20, 60, 40, 40, 0, 0);
        platno.UniCanvas->EndDraw();
    }
    EXPECT_EQ(kopie.Pocet(), 4);
    EXPECT_EQ(jemny.pixel(50, 120), qRgb(255, 0, 0));
    EXPECT_EQ(jemny.pixel(110, 120), qRgb(0, 0, 255));
    kopie.Vymaz();
}

TEST(PainterCanvas, PngKopieZustavajiVRozpoctu) {
    // A budget of two 32 x 32 copies.
    constexpr qsizetype kRozpocet = 2 * 32 * 32 * 4;
    tZmenseneObrazky kopie(kRozpocet);
    EXPECT_EQ(kopie.Zmensena(QImage(), 10, 10, 0), nullptr);
    QImage zdroj(4, 4, QImage::Format_ARGB32_Premultiplied);
    zdroj.fill(qRgb(10, 20, 30));
    EXPECT_EQ(kopie.Zmensena(zdroj, 0, 10, 0), nullptr);
    // Two copies of half the budget each fill it exactly; the third starts over.
    const int strana = 32;
    const QImage *a = kopie.Zmensena(zdroj, strana, strana, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->size(), QSize(strana, strana));
    EXPECT_EQ(a->pixel(strana / 2, strana / 2), qRgb(10, 20, 30));
    EXPECT_EQ(kopie.Zmensena(zdroj, strana, strana, 0), a);
    ASSERT_NE(kopie.Zmensena(zdroj, strana, strana - 1, 0), nullptr);
    EXPECT_EQ(kopie.Pocet(), 2);
    ASSERT_NE(kopie.Zmensena(zdroj, strana - 1, strana, 0), nullptr);
    EXPECT_EQ(kopie.Pocet(), 1);
    EXPECT_EQ(kopie.Zmensena(zdroj, 3 * strana, strana, 0), nullptr);
    EXPECT_EQ(kopie.Pocet(), 1);
}

TEST(PainterCanvas, PrechodAJehoKonec) {
    Kresba k;
    k.c->XXPen.SetStyle(psClear);
    tGradient g;
    g.push_back({0, Cervena});
    g.push_back({1, Modra});
    k.platno.PripravKresleniGradientu(g);
    ASSERT_TRUE(k.platno.GradientBrush);
    k.platno.GradientBrush->ChangeDirection(0, 0, 200, 0);
    k.c->ApplyLinearGradientBrush(k.platno.GradientBrush.get());
    k.c->FillRectangle(0, 0, 200, 50);
    // A brush change ends the gradient: the next fill is plain.
    k.Vypln(Zelena);
    k.c->FillRectangle(0, 50, 200, 100);
    const QRgb vlevo = k.Pixel(2, 25), vpravo = k.Pixel(197, 25), stred = k.Pixel(100, 25);
    EXPECT_GT(qRed(vlevo), 240);
    EXPECT_GT(qBlue(vpravo), 240);
    EXPECT_GT(qRed(stred), 100);
    EXPECT_GT(qBlue(stred), 100);
    EXPECT_EQ(k.Pixel(2, 75), qRgb(0, 255, 0));
    EXPECT_EQ(k.Pixel(197, 75), qRgb(0, 255, 0));
}

TEST(PainterZdroje, TahPeraACarky) {
    QImage obraz(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&obraz);
    TRPainterPen pero(&painter);
    pero.SetStyle(psUserStyle);
    pero.SetWidth(2);
    pero.SetUserDashes({6, 3, 2});
    auto s = pero.StrokeStyle();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Carky, (QList<qreal>{3, 1.5}));  // absolute lengths in widths, odd one dropped
    pero.SetUserDashes({6});
    EXPECT_EQ(pero.StrokeStyle()->Styl, Qt::SolidLine);

    TRPainterPen p2(&painter);
    p2.SetWidth(2);
    p2.StrokeStyle();
    p2.SetWidth(3);
    EXPECT_TRUE(p2.MaStrokeStyle());  // 2 -> 3 under a solid style keeps it
    TRPainterPen p3(&painter);
    p3.StrokeStyle();
    p3.SetWidth(2);
    EXPECT_FALSE(p3.MaStrokeStyle());  // 1 -> 2 drops it
    p3.SetStyle(psAlternate);
    EXPECT_FALSE(p3.StrokeStyle().has_value());
}

// A pen switched back and forth between more states than it remembers gives, in every
// state, the very QPen a new pen set to that state gives.
TEST(PainterZdroje, PeroMeziStavyDavaStejnyQPen) {
    struct tStav {
        TAlphaColor barva;
        float sirka;
        TPenStyle styl;
        bool spoje, konce;
        std::vector<float> carky;
    };
    const tStav stavy[] = {
        {0xFF000000u, 1, psSolid, true, true, {}},
        {0xFF808080u, 1, psSolid, true, true, {}},       // colour alone differs
        {0xFF808080u, 0.3f, psSolid, true, true, {}},    // width alone
        {0xFF808080u, 0.3f, psSolid, true, false, {}},   // caps alone
        {0xFF808080u, 0.3f, psSolid, false, false, {}},  // joins alone
        {0xFF808080u, 2, psUserStyle, true, true, {6, 3}},
        {0xFF808080u, 2, psUserStyle, true, true, {4, 3}},  // dashes alone
        {0xFF808080u, 2, psDash, true, true, {4, 3}},
        {0xFF808080u, 2, psClear, true, true, {}},
    };
    QImage obraz(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&obraz);
    const auto nastav = [](TRPainterPen &p, const tStav &s) {
        p.SetColorBgra(s.barva);
        p.SetWidth(s.sirka);
        p.SetStyle(s.styl);
        p.SetLineJoinsRounded(s.spoje);
        p.SetDashCapsRounded(s.konce);
        p.SetUserDashes(s.carky);
    };
    TRPainterPen pero(&painter);
    const int poradi[] = {0, 1, 2, 0, 3, 4, 5, 6, 7, 8, 0, 2, 6, 5, 1, 0, 8, 7, 3, 4};
    for (const int i : poradi) {
        SCOPED_TRACE(i);
        nastav(pero, stavy[i]);
        TRPainterPen novy(&painter);
        nastav(novy, stavy[i]);
        EXPECT_EQ(pero.QtPen(), novy.QtPen());
    }
}

TEST(PainterZdroje, Stetec) {
    QImage obraz(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&obraz), jiny(&obraz);
    TRPainterBrush b(&painter);
    const QBrush *h1 = &b.Handle();
    b.SetColorBgra(0xFF112233u);
    EXPECT_EQ(&b.Handle(), h1);
    EXPECT_EQ(b.Handle().color(), QColor(0x11, 0x22, 0x33));
    b.SetStyle(bsCross);  // a hatch style is ignored
    EXPECT_EQ(b.Style(), bsSolid);
    QLinearGradient g(0, 0, 1, 0);
    QBrush gb(g);
    b.SetHandle(&gb);
    EXPECT_THROW(b.ColorBgra(), ERPainterException);
    b.SetColorBgra(0xFF445566u);  // drops the gradient: a plain brush again
    EXPECT_EQ(b.Handle().style(), Qt::SolidPattern);
    EXPECT_EQ(b.ColorBgra(), 0xFF445566u);
    TRPainterBrush cizi(&jiny);
    try {
        b.Assign(cizi);
        ADD_FAILURE() << "a brush of another target was taken";
    } catch (const ERPainterException &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Zdroj i cíl požaduje stejného vlastníka"));
    }
    jiny.end();
}

TEST(PainterZdroje, CastBitmapyOriznutaNaBitmapu) {
    QImage b(10, 8, QImage::Format_ARGB32);
    EXPECT_EQ(RPainter::CastBitmapy(b, 6, 4, 10, 10).size(), QSize(4, 4));
    EXPECT_TRUE(RPainter::CastBitmapy(b, 20, 0, 5, 5).isNull());
    uint32_t px[2] = {0x80FF0000u, 0xFF00FF00u};  // red, green
    RPainter::TintPixels(px, 2, 0xFFFFFFFFu);
    EXPECT_EQ(px[0], 0x804C4C4Cu);  // grey 30 % of 255 = 76, alpha kept
    EXPECT_EQ(px[1], 0xFF969696u);  // 59 % = 150
}

TEST(PainterCanvas, KonecKresleniVyprazdniObaBuffery) {
    Kresba k;
    k.c->XXPen.SetWidth(3);
    k.c->SetActiveBuffer(0);
    k.c->PointBuffered_Start(Cervena, false);
    k.c->LineBuffered(10, 20, 60, 20);
    k.c->SetActiveBuffer(1);
    k.c->PointBuffered_Start(Modra, false);
    k.c->LineBuffered(10, 60, 60, 60);
    k.c->SetActiveBuffer(0);  // buffer 1 is not the active one when the drawing ends
    k.c->EndDraw();
    EXPECT_EQ(k.c->PocetBoduVBufferu(0), 0);
    EXPECT_EQ(k.c->PocetBoduVBufferu(1), 0);
    EXPECT_EQ(k.c->ActiveBuffer(), 0);
    EXPECT_EQ(k.Pixel(35, 20), qRgb(255, 0, 0));
    EXPECT_EQ(k.Pixel(35, 60), qRgb(0, 0, 255));
}

TEST(PainterCanvas, ZalamovaniOrezaniANatazeniTextu) {
    const QString dlouheSlovo = QStringLiteral("Nejneobhospodařovávatelnějšími");
    struct Pripad {
        const char *nazev;
        tZalamovani zalamovani;
        bool vice;  // wraps into more than one line
    } pripady[] = {
        {"zalomit", zlZalomit, true},
        {"nouzove", zlNouzoveZlomit, true},
        {"cela slova", zlCelaSlova, false},
        {"nezalamovat", zlNezalamovat, false},
    };
    Kresba k(400, 200, true);
    for (const auto &p : pripady) {
        // One word much wider than its box of 60 units.
        auto l = k.c->CreateTextLayout(10, 190, 60, 180, 12, 0, 0, 0, "Arial", false, false, false, false,
                                       dlouheSlovo, false, p.zalamovani, 1);
        ASSERT_TRUE(l) << p.nazev;
        const auto m = l->Metrics();
        EXPECT_EQ(m.LineCount > 1, p.vice) << p.nazev << " " << m.LineCount;
        if (p.vice) EXPECT_LE(m.Width, 60 + 0.01) << p.nazev;
        else EXPECT_GT(m.Width, 60) << p.nazev;
    }
    k.Konec();

    // Drawn: a cut text stays inside its box, a stretched one is twice as wide.
    auto sirkaTmavych = [](const QImage &o) {
        int vlevo = o.width(), vpravo = -1;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x)
                if (qGray(o.pixel(x, y)) < 160) {
                    vlevo = std::min(vlevo, x);
                    vpravo = std::max(vpravo, x);
                }
        return vpravo < 0 ? 0 : vpravo + 1 - vlevo;
    };
    auto nakresli = [&](bool oriznout, double natazeni) {
        Kresba t(400, 60, true);
        auto l = t.c->CreateTextLayout(10, 50, 80, 40, 20, 0, 0, 0, "Arial", false, false, false, false,
                                       QStringLiteral("Žluťoučký kůň úpěl"), oriznout, zlNezalamovat, 1);
        t.c->DrawTextLayout(l.get(), Barva::RGB(0, 0, 0), natazeni);
        t.Konec();
        return sirkaTmavych(t.obraz);
    };
    const int cely = nakresli(false, 1), oriznuty = nakresli(true, 1), natazeny = nakresli(false, 2);
    EXPECT_GT(cely, 120);  // runs over the box of 80
    EXPECT_LE(oriznuty, 80);
    EXPECT_GT(oriznuty, 60);
    EXPECT_NEAR(natazeny, 2 * cely, 6);
}

TEST(PainterCanvas, CastBitmapyDoObdelnikuZarizeni) {
    QImage b(4, 4, QImage::Format_ARGB32);
    b.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) b.setPixel(x, y, qRgb(255, 0, 0));  // top-left quarter red
    Kresba k;
    // The source part reaches beyond the bitmap: it is cut to the red quarter's row and
    // column 0..1, and that part fills the whole device rectangle.
    k.c->DrawBitmapDirect(b, 20, 20, 40, 40, 0, -2, -2, 4, 4);
    k.Konec();
    EXPECT_EQ(k.obraz.pixel(40, 40), qRgb(255, 0, 0));
    EXPECT_EQ(k.obraz.pixel(22, 58), qRgb(255, 0, 0));
    EXPECT_EQ(k.obraz.pixel(62, 40), qRgb(255, 255, 255));
}
