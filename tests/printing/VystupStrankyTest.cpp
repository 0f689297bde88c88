// Page output of a print layout: page geometry, page order, the marks, and what the plan
// area draws; on the recording canvas and on real pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "elements/landscape/VolnyText.h"
#include "PomocneTisku.h"
#include "common/ZaznamovyCanvas.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "common/Registrovano.h"

namespace {

Currency Mm(double v) { return Currency::ZDouble(v); }

// A4 portrait at 254 dpi (10 pixels per millimetre) with 5 mm unprintable margins.
tInfoOStrance A4(int pocetX, int pocetY) {
    tInfoOStrance s;
    s.StrSirkaMmPresne = s.StrSirkaMm = Mm(210);
    s.StrVyskaMmPresne = s.StrVyskaMm = Mm(297);
    s.OkrajLevyMm = s.OkrajHorniMm = s.OkrajPravyMm = s.OkrajDolniMm = Mm(5);
    s.PotisknutelnaSirkaMm = Mm(200);
    s.PotisknutelnaVyskaMm = Mm(287);
    s.DpiX = s.DpiY = 254;
    s.PotisknutelnaSirkaPx = 2000;
    s.PotisknutelnaVyskaPx = 2870;
    s.xOffsetPx = s.yOffsetPx = 50;
    s.PocetX = pocetX;
    s.PocetY = pocetY;
    s.PouzitRozliseni = 254;
    return s;
}

struct tStranka {
    int32_t cislo, radek, sloupec, plusX, plusY;
    double pozX, pozY, vytistenoX, x1, x2, y1, y2;
};

std::vector<tStranka> Stranky(const tRozvrzeniTisku &rt, const tInfoOStrance &s) {
    std::vector<tStranka> v;
    tPlatno platno;
    tPodkladyKVystupu p;
    rt.ProjdiStranky(platno, s, nullptr, p, [&](int32_t cislo, int32_t r, int32_t sl) {
        v.push_back({cislo, r, sl, platno.PlusX, platno.PlusY, p.AktPoziceX.Double(), p.AktPoziceY.Double(),
                     p.VytistenoXMm.Double(), p.StredPresahuX1.Double(), p.StredPresahuX2.Double(),
                     p.StredPresahuY1.Double(), p.StredPresahuY2.Double()});
        return true;
    });
    return v;
}

// Where the first page puts the sheet: left and top offset by alignment, with and without
// printing to the paper edges. Margins used: 5 mm everywhere, minimum margins 12 left, 7
// right, 8 top, 6 bottom; a 100 x 100 mm sheet on one A4 page.
TEST(VystupStranky, OffsetsOfTheFirstPageByAlignment) {
    struct tPripad {
        uint8_t zarovnani;
        bool azKeKrajum;
        int plusX, plusY;  // pixels at 10 per mm
        double x2, y2;     // where the printed part ends: the printable area may cut the sheet
    } pripady[] = {
        {0, false, 120, 80, 50, -50},     // max(min margin, used margin)
        {1, false, 575, 995, 50, -50},    // (210 - 100 - 12 - 7) / 2 + 12 = 57.5; (297 - 100 - 8 - 6) / 2 + 8
        {2, false, 1030, 1910, 50, -50},  // 210 - 100 - max(7, 5); 297 - 100 - max(6, 5)
        {0, true, 0, 0, 50, -50},
        {1, true, 550, 985, 50, -50},     // (210 - 100) / 2; (297 - 100) / 2 = 98.5
        {2, true, 1100, 1970, 45, -45},   // the printable area ends 5 mm before the paper edge
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.zarovnani) << " " << p.azKeKrajum);
        tRozvrzeniTisku rt(nullptr);
        rt.Sirka = rt.Vyska = Mm(100);
        rt.MinLevy = Mm(12);
        rt.MinPravy = Mm(7);
        rt.MinHorni = Mm(8);
        rt.MinDolni = Mm(6);
        rt.ZarovnaniX = rt.ZarovnaniY = p.zarovnani;
        rt.AzKeKrajum = p.azKeKrajum;
        tInfoOStrance s = A4(1, 1);
        const Currency m = p.azKeKrajum ? Mm(0) : Mm(5);
        s.PouzitOkrajL1Mm = s.PouzitOkrajL3Mm = s.PouzitOkrajP1Mm = s.PouzitOkrajP3Mm = m;
        s.PouzitOkrajH1Mm = s.PouzitOkrajH3Mm = s.PouzitOkrajD1Mm = s.PouzitOkrajD3Mm = m;
        const auto v = Stranky(rt, s);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].plusX, p.plusX);
        EXPECT_EQ(v[0].plusY, p.plusY);
        // One page has no overlaps: the marks sit on the sheet's corners.
        EXPECT_DOUBLE_EQ(v[0].x1, -50);
        EXPECT_DOUBLE_EQ(v[0].x2, p.x2);
        EXPECT_DOUBLE_EQ(v[0].y1, 50);
        EXPECT_DOUBLE_EQ(v[0].y2, p.y2);
    }
}

// An exported page is the sheet plus the chosen margins (left 2, top 3, right 4, bottom 1 mm
// around a 100 x 100 mm sheet): the sheet begins at those margins whatever its alignment,
// although its least margins (12, 7, 8, 6 mm) are larger. Paper in a printer keeps them.
TEST(VystupStranky, ExportPagePutsTheSheetAtTheChosenMargins) {
    for (uint8_t zarovnani : {0, 1, 2}) {
        for (bool presne : {true, false}) {
            SCOPED_TRACE(testing::Message() << int(zarovnani) << (presne ? " export" : " printer"));
            tRozvrzeniTisku rt(nullptr);
            rt.Sirka = rt.Vyska = Mm(100);
            rt.MinLevy = Mm(12);
            rt.MinPravy = Mm(7);
            rt.MinHorni = Mm(8);
            rt.MinDolni = Mm(6);
            rt.ZarovnaniX = rt.ZarovnaniY = zarovnani;
            tInfoOStrance s;
            s.PripravInfoOStranceProExport(106, 104, 2, 3, 254);
            s.PouzitOkrajL1Mm = s.PouzitOkrajL3Mm = Mm(2);
            s.PouzitOkrajH1Mm = s.PouzitOkrajH3Mm = Mm(3);
            s.PouzitOkrajP1Mm = s.PouzitOkrajP3Mm = Mm(4);
            s.PouzitOkrajD1Mm = s.PouzitOkrajD3Mm = Mm(1);
            s.OkrajLevyMm = s.OkrajHorniMm = Currency();
            s.PresneOkraje = presne;
            const auto v = Stranky(rt, s);
            ASSERT_EQ(v.size(), 1u);
            if (presne) {
                EXPECT_EQ(v[0].plusX, 20);
                EXPECT_EQ(v[0].plusY, 30);
                // The whole sheet is printed on the one page.
                EXPECT_DOUBLE_EQ(v[0].x2, 50);
                EXPECT_DOUBLE_EQ(v[0].y2, -50);
            } else {
                // The least margins push the sheet in: left-aligned at 12 and 8 mm, and never
                // less than the used margins.
                EXPECT_GE(v[0].plusX, 20);
                EXPECT_GE(v[0].plusY, 30);
                if (zarovnani == 0) {
                    EXPECT_EQ(v[0].plusX, 120);
                    EXPECT_EQ(v[0].plusY, 80);
                }
            }
        }
    }
}

// A 500 mm wide sheet over three A4 pages: used margins left 10 / 5, right 5 / 10, a 10 mm
// overlap. Each page begins where the previous one's printed part ends.
TEST(VystupStranky, ColumnsFirstInnerAndLast) {
    tRozvrzeniTisku rt(nullptr);
    rt.Sirka = Mm(500);
    rt.Vyska = Mm(200);
    rt.MinLevy = Mm(10);
    rt.PresahX = Mm(10);
    tInfoOStrance s = A4(3, 1);
    s.PouzitOkrajL1Mm = Mm(10);
    s.PouzitOkrajL3Mm = Mm(5);
    s.PouzitOkrajP1Mm = Mm(5);
    s.PouzitOkrajP3Mm = Mm(10);
    s.PouzitOkrajH1Mm = s.PouzitOkrajH3Mm = s.PouzitOkrajD1Mm = s.PouzitOkrajD3Mm = Mm(5);
    const auto v = Stranky(rt, s);
    ASSERT_EQ(v.size(), 3u);
    struct tOcekavani {
        double pozX;
        int plusX;
        double vytisteno, x1, x2;
    } ocekavano[] = {
        {-250, 100, 185, -250, -60},  // U 10; width 5 + 200 - 10 - 2 x 5
        {-65, 50, 190, -60, 130},     // U 5; width 5 + 200 - 5 - 10
        {125, 50, 125, 130, 250},     // the rest of the sheet
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[size_t(i)].sloupec, i);
        EXPECT_DOUBLE_EQ(v[size_t(i)].pozX, ocekavano[i].pozX);
        EXPECT_EQ(v[size_t(i)].plusX, ocekavano[i].plusX);
        EXPECT_DOUBLE_EQ(v[size_t(i)].vytistenoX, ocekavano[i].vytisteno);
        EXPECT_DOUBLE_EQ(v[size_t(i)].x1, ocekavano[i].x1);
        EXPECT_DOUBLE_EQ(v[size_t(i)].x2, ocekavano[i].x2);
    }
}

TEST(VystupStranky, PagesAreNumberedAcrossThenDown) {
    tRozvrzeniTisku rt(nullptr);
    rt.Sirka = Mm(594);
    rt.Vyska = Mm(420);
    const auto v = Stranky(rt, A4(3, 2));
    ASSERT_EQ(v.size(), 6u);
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].cislo, int32_t(i) + 1);
        EXPECT_EQ(v[i].radek, int32_t(i) / 3);
        EXPECT_EQ(v[i].sloupec, int32_t(i) % 3);
    }
    // Each row begins at the sheet's left edge; the second row lower than the first.
    EXPECT_DOUBLE_EQ(v[3].pozX, -297);
    EXPECT_LT(v[3].pozY, v[0].pozY);
    EXPECT_DOUBLE_EQ(v[0].pozY, 210);
}

// The marks drawn on the recording canvas (1 device unit per mm, centred).
std::vector<tZaznamovyCanvas::tZaznam> Cary(const tRozvrzeniTisku &rt, bool a4) {
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    if (a4)
        rt.KresliHraniceA4(platno);
    else
        rt.KresliRamecek(platno);
    return c->Druhu(QStringLiteral("Line"));
}

TEST(VystupStranky, A4FoldingMarks) {
    // A 210 mm sheet: division lines at both edges; 200 mm: only at the right edge.
    struct tPripad {
        double sirka;
        std::vector<double> svisle;  // device x of the strokes into the sheet
    } pripady[] = {{210, {305, 95}}, {200, {300}}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.sirka);
        tRozvrzeniTisku rt(nullptr);
        rt.Sirka = Mm(p.sirka);
        rt.Vyska = Mm(100);
        rt.HraniceA4BarvaBgra = 0xFF0000FFu;
        const auto cary = Cary(rt, true);
        std::vector<double> svisle;
        for (const auto &z : cary) {
            EXPECT_EQ(z.Pero, 0xFF0000FFu);
            // A stroke into the sheet begins on the top (100) or bottom (200) edge.
            const bool naHrane = z.Body[0].y() == 100 || z.Body[0].y() == 200;
            if (z.Body[0].x() == z.Body[1].x() && naHrane && std::abs(z.Body[0].y() - z.Body[1].y()) == 5)
                if (svisle.empty() || svisle.back() != z.Body[0].x()) svisle.push_back(z.Body[0].x());
        }
        EXPECT_EQ(svisle, p.svisle);
        // One horizontal division (the bottom edge) on each side: 2 x 2 strokes.
        EXPECT_EQ(cary.size(), p.svisle.size() * 4 + 4);
    }
}

TEST(VystupStranky, HugeSheetDrawsOnlyTheMarksOnThePage) {
    tRozvrzeniTisku rt(nullptr);
    rt.Sirka = Mm(50000000);  // 50 km of paper
    rt.Vyska = Mm(100);
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    rt.KresliHraniceA4(platno);
    // The page shows 400 mm: at most three division lines fall on it.
    EXPECT_LE(c->Druhu(QStringLiteral("Line")).size(), 3u * 4 + 4);
    EXPECT_GE(c->Druhu(QStringLiteral("Line")).size(), 4u);
}

TEST(VystupStranky, OverlapMarksHaveArmsOnlyTowardsNeighbours) {
    tRozvrzeniTisku rt(nullptr);
    rt.Sirka = Mm(500);
    rt.Vyska = Mm(100);
    struct tPripad {
        int pocetX, sloupec;
        size_t ramen;
    } pripady[] = {{1, 0, 8}, {3, 0, 10}, {3, 1, 12}, {3, 2, 10}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.pocetX << " " << p.sloupec);
        tPlatno platno;
        tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
        tInfoOStrance s = A4(p.pocetX, 1);
        tPodkladyKVystupu pod;
        pod.AktStrankaX = p.sloupec;
        pod.StredPresahuX1 = Mm(-20);
        pod.StredPresahuX2 = Mm(20);
        pod.StredPresahuY1 = Mm(10);
        pod.StredPresahuY2 = Mm(-10);
        rt.KresliZnackyPresahu(platno, s, pod);
        const auto cary = c->Druhu(QStringLiteral("Line"));
        EXPECT_EQ(cary.size(), p.ramen);
        for (const auto &z : cary) {
            EXPECT_EQ(z.Pero, 0xFFFF0000u);
            EXPECT_DOUBLE_EQ(std::hypot(z.Body[1].x() - z.Body[0].x(), z.Body[1].y() - z.Body[0].y()), 3);
        }
    }
}

TEST(VystupStranky, FrameIsTheSheetOutline) {
    tRozvrzeniTisku rt(nullptr);
    rt.Sirka = Mm(300);
    rt.Vyska = Mm(200);
    rt.RamecekBarvaBgra = 0xFF00FF00u;
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    rt.KresliRamecek(platno);
    const auto z = c->Druhu(QStringLiteral("PolyLine"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].Pero, 0xFF00FF00u);
    ASSERT_EQ(z[0].Body.size(), 5u);
    EXPECT_EQ(z[0].Body[0], QPointF(50, 50));
    EXPECT_EQ(z[0].Body[2], QPointF(350, 250));
}

// ------------------------------------------------------------------------ plan areas

TEST(OblastTisku, ScaleTable) {
    struct tPripad {
        double sirkaM, vyskaM, sirkaMm, vyskaMm;
        bool zaokrouhlit;
        double meritko;
    } pripady[] = {
        {22.1, 1, 1000, 1000, true, 23},   {57.3, 1, 1000, 1000, true, 60},
        {137.2, 1, 1000, 1000, true, 140}, {320, 1, 1000, 1000, true, 350},
        {30, 20, 150, 150, true, 200},     {30, 20, 150, 150, false, 200},
        {31, 20, 150, 150, true, 210},     {40, 1, 1000, 1000, true, 40},
        {0, 20, 150, 150, true, 0},        {30, 20, 150, -1, false, 0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.sirkaM);
        EXPECT_NEAR(tOblastTiskuVTisku::DejMaximalniMeritko(p.sirkaM, p.vyskaM, p.sirkaMm, p.vyskaMm, p.zaokrouhlit),
                    p.meritko, 1e-9);
    }
    EXPECT_NEAR(tOblastTiskuVTisku::DejMaximalniMeritko(31, 20, 150, 150, false), 206.6667, 1e-4);
}

TEST(OblastTisku, SizeInTheLayoutFollowsTheScale) {
    tProjektSOblasti p;
    struct tPripad {
        tTypMeritka typ;
        double meritko, sirkaRamce, sirkaMm, vyskaMm, ocekavaneMeritko;
    } pripady[] = {
        {tmZadane, 100, 10, 100, 100, 100},
        {tmZadane, 250, 10, 40, 40, 250},
        {tmAutomatickyZaokrouhlene, 0, 30, 150, 100, 200},
        {tmZadane, 0, 10, 10, 10, 0},  // scale 0: the 10 mm box and no content
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.meritko);
        p.oblast->TypMeritka = c.typ;
        p.oblast->Meritko = c.meritko;
        p.ramec->Sirka = c.sirkaRamce;
        p.ramec->Vyska = c.typ == tmZadane ? 10 : 20;
        double w, h, m;
        p.oblast->DejRozmeryVRozvrzeniMm(w, h);
        p.oblast->DejMeritkoVRozvrzeni(m);
        EXPECT_NEAR(w, c.sirkaMm, 1e-9);
        EXPECT_NEAR(h, c.vyskaMm, 1e-9);
        EXPECT_NEAR(m, c.ocekavaneMeritko, 1e-9);
    }
    // Without a frame: a 10 m square at the scale and only the outline.
    p.oblast->CisloRamce = -1;
    p.oblast->TypMeritka = tmZadane;
    p.oblast->Meritko = 100;
    double w, h;
    p.oblast->DejRozmeryVRozvrzeniMm(w, h);
    EXPECT_DOUBLE_EQ(w, 100);
}

TEST(OblastTisku, HandlesOfFramesAndAreasKeepPositiveSizes) {
    tRamec r(nullptr);
    r.X = 0;
    r.Y = 0;
    r.Sirka = 10;
    r.Vyska = 5;
    // The top-left handle dragged past the right edge and below the bottom.
    tVrchol v;
    v.xx = 14;
    v.yy = -8;
    r.ZmenBodCary(0, 0, 0, v);
    r.ZmenilBod(nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(r.Sirka, 4);
    EXPECT_DOUBLE_EQ(r.X, 10);
    EXPECT_DOUBLE_EQ(r.Vyska, 3);
    EXPECT_DOUBLE_EQ(r.Y, -5);
    tOblastTiskuVTisku o(nullptr);
    o.TypMeritka = tmAutomatickyMaximalni;
    v.xx = -30;
    v.yy = 20;
    o.ZmenBodCary(0, 2, 0, v);
    EXPECT_EQ(o.SirkaMm, 1);
    EXPECT_EQ(o.VyskaMm, 1);
}

// Pixels of the layout 200 x 200 mm exported at 1 pixel per mm: layout (x, y) is pixel
// (x + 100, 100 - y).
QImage Export(const tRozvrzeniTisku &rt, tProjekt *pr, bool bile, int dilek = 0, int meritko = 1) {
    QImage obr(200 * meritko, 200 * meritko, QImage::Format_ARGB32_Premultiplied);
    obr.fill(Qt::transparent);
    rt.ExportujNove(pr, obr, bile, dilek);
    return obr;
}

bool JeCervena(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60 && qAlpha(p) > 200; }

TEST(OblastTisku, ContentIsClippedToTheFrameAndTurnsWithTheArea) {
    tProjektSOblasti p;
    p.rt->TisknoutRamecek = p.rt->TisknoutHraniceA4 = p.rt->PresahZnacky = false;
    // Red over the top-left quarter of the frame and far beyond it.
    auto *box = p.PridejDoPlanu(new tTestovaciBox(&p.pr, -20, 0, 5, 25, 0x0000FF));
    box->X = 0;
    box->Y = 5;
    {
        const QImage obr = Export(*p.rt, &p.pr, true);
        EXPECT_TRUE(JeCervena(obr.pixel(75, 75)));    // layout (-25, 25): inside the frame
        EXPECT_FALSE(JeCervena(obr.pixel(40, 75)));   // left of the area: clipped
        EXPECT_FALSE(JeCervena(obr.pixel(75, 40)));   // above the area: clipped
        EXPECT_FALSE(JeCervena(obr.pixel(125, 125))); // the frame's other quarter
    }
    {
        // A quarter turn counter-clockwise about the area's top-left corner (-50, 50).
        p.oblast->Uhel = M_PI / 2;
        const QImage obr = Export(*p.rt, &p.pr, true);
        EXPECT_TRUE(JeCervena(obr.pixel(75, 25)));    // layout (-25, 75)
        EXPECT_FALSE(JeCervena(obr.pixel(75, 75)));
    }
    {
        // A triangular frame: only what lies inside it shows.
        auto *tr = p.PridejDoPlanu(new tRamecNepravidelny(&p.pr));
        tr->OdstranCary();
        const tVrchol v[3] = {{0, 0, 1}, {10, 0, 1}, {0, 10, 1}};
        tr->VytvorCaru(3, v, 0xF009);
        p.oblast->CisloRamce = tr->IdPrvku();
        p.oblast->Uhel = 0;
        auto *vse = p.PridejDoPlanu(new tTestovaciBox(&p.pr, -50, -50, 50, 50, 0x0000FF));
        (void)vse;
        const QImage obr = Export(*p.rt, &p.pr, true);
        EXPECT_TRUE(JeCervena(obr.pixel(60, 140)));   // near the right angle (0, 0)
        EXPECT_FALSE(JeCervena(obr.pixel(140, 60)));  // beyond the hypotenuse
    }
}

TEST(OblastTisku, ZeroScaleOrMissingFrameDrawsNoContent) {
    tProjektSOblasti p;
    auto *box = p.PridejDoPlanu(new tTestovaciBox(&p.pr, 0, 0, 10, 10, 0x0000FF));
    box->Y = 0;
    for (int pripad = 0; pripad < 3; ++pripad) {
        SCOPED_TRACE(pripad);
        tProjektSOblasti q;
        auto *b = q.PridejDoPlanu(new tTestovaciBox(&q.pr, 0, 0, 10, 10, 0x0000FF));
        if (pripad == 0) q.oblast->Meritko = 0;
        if (pripad == 1) q.oblast->CisloRamce = -1;
        if (pripad == 2) q.oblast->Obsah = 1;  // the terrain, and there is none
        Export(*q.rt, &q.pr, true);
        EXPECT_EQ(b->PocetKresleni, 0);
    }
    Export(*p.rt, &p.pr, true);
    EXPECT_EQ(box->PocetKresleni, 1);
}

// An area showing the terrain draws the project's current terrain in its colours, on paper
// as on screen; the same area showing the plan does not.
TEST(OblastTisku, TerrainContentDrawsTheCurrentTerrain) {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjektSOblasti p;
    p.rt->TisknoutRamecek = p.rt->TisknoutHraniceA4 = p.rt->PresahZnacky = false;
    // A slope over the whole frame (plan 0..10 x 0..10): height 0 at the bottom, 10 at the top.
    tTeren *teren = PridejSvahTerenu(p.pr);
    teren->Zobrazit2D.ZobrazitBody = teren->Zobrazit2D.ZobrazitUsecky = false;
    p.oblast->Obsah = 1;
    // Plan (5, 1) and (5, 9) lie at layout (0, -40) and (0, 40): pixels (100, 140) and (100, 60).
    // The transitions are laid half transparent: on white they are paler, on a transparent
    // picture their own colour at half alpha.
    std::array<TColor, 256> paleta{}, textura{};
    teren->ZjistiMeze();
    tTeren::PripravPaletuZPasu(teren->BarvyListy, &paleta, textura);
    for (const bool bile : {true, false}) {
        SCOPED_TRACE(bile);
        const QImage obr = Export(*p.rt, &p.pr, bile);
        const QRgb dole = qUnpremultiply(obr.pixel(100, 140)), nahore = qUnpremultiply(obr.pixel(100, 60));
        EXPECT_GT(qAlpha(dole), 0);
        EXPECT_NE(dole, qRgb(255, 255, 255));
        EXPECT_NE(dole, nahore);
        for (const auto &[pixel, vyska] : {std::pair{dole, 1.0}, {nahore, 9.0}}) {
            const TColor cekana = textura[size_t(std::lround(teren->Vyska2Textura(vyska) * 255))];
            const auto kanal = [&](int c, int bila) { return bile ? (c + bila) / 2 : c; };
            EXPECT_NEAR(qRed(pixel), kanal(Barva::Cervena(cekana), 255), 24) << vyska;
            EXPECT_NEAR(qGreen(pixel), kanal(Barva::Zelena(cekana), 255), 24) << vyska;
            EXPECT_NEAR(qBlue(pixel), kanal(Barva::Modra(cekana), 255), 24) << vyska;
        }
    }
    // Showing the plan, the terrain is not there.
    p.oblast->Obsah = 0;
    const QImage plan = Export(*p.rt, &p.pr, true);
    EXPECT_EQ(plan.pixel(100, 140), qRgb(255, 255, 255));
}

TEST(ExportObrazku, TilesGiveTheSamePixelsAndTransparencyStays) {
    tProjektSOblasti p;
    // Shapes only: glyphs did not come out pixel-identical when a tile begins elsewhere.
    p.PridejDoPlanu(new tTestovaciBox(&p.pr, 1, 1, 9, 9, 0x00AA00));
    auto *polozka = new tTestovaciBox(&p.pr, -90, -90, -20, -60, 0xFF0000);
    p.rt->Prvky.Add(polozka);
    const QImage cely = Export(*p.rt, &p.pr, false, 0, 2);
    const QImage dlazdice = Export(*p.rt, &p.pr, false, 64, 2);
    int nejvetsi = 0, kdeX = -1, kdeY = -1;
    for (int y = 0; y < cely.height(); ++y)
        for (int x = 0; x < cely.width(); ++x) {
            const QRgb a = cely.pixel(x, y), b = dlazdice.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (d > nejvetsi) {
                nejvetsi = d;
                kdeX = x;
                kdeY = y;
            }
        }
    EXPECT_LE(nejvetsi, 1) << "at " << kdeX << ", " << kdeY;
    // Untouched pixels stay fully transparent, the item's fill is opaque.
    EXPECT_EQ(qAlpha(cely.pixel(300, 40)), 0);
    EXPECT_EQ(qAlpha(cely.pixel(30, 324)), 255);
    // With a white background nothing is transparent.
    const QImage bila = Export(*p.rt, &p.pr, true);
    EXPECT_EQ(bila.pixel(150, 20), qRgb(255, 255, 255));
}

// Elements selected in the layout window and in the plan window draw handles and selection
// outlines on screen; the page that goes to paper, a preview, a PDF or a picture shows none,
// and the selection is still there afterwards.
TEST(ExportObrazku, SelectedElementsShowNoHandlesOrOutlinesOnThePage) {
    tProjektSOblasti p;
    p.rt->TisknoutRamecek = p.rt->TisknoutHraniceA4 = p.rt->PresahZnacky = false;
    auto *vRozvrzeni = new tVolnyText(&p.pr);
    vRozvrzeni->SetIdPrvku(p.rt->Prvky.DejVolneIdPrvku());
    vRozvrzeni->X = 20;
    vRozvrzeni->Y = -20;
    vRozvrzeni->MaxSirka = 60;
    vRozvrzeni->MaxVyska = 20;
    vRozvrzeni->Velikost = 6;
    vRozvrzeni->Text = QStringLiteral("Legenda");
    p.rt->Prvky.Add(vRozvrzeni);
    // In the plan, inside the printed frame (plan 0..10 m is layout -50..50 mm).
    auto *vPlanu = p.PridejDoPlanu(new tVolnyText(&p.pr));
    vPlanu->X = 2;
    vPlanu->Y = 8;
    vPlanu->MaxSirka = 6;
    vPlanu->MaxVyska = 3;
    vPlanu->Text = QStringLiteral("Buk");
    const QImage bez = Export(*p.rt, &p.pr, true), bezDilky = Export(*p.rt, &p.pr, true, 64);
    p.pr.Select(vRozvrzeni, nullptr, true);
    p.pr.Select(vPlanu, nullptr, true);
    const uint8_t selR = vRozvrzeni->Sel, selP = vPlanu->Sel;
    ASSERT_NE(selR, 0);
    ASSERT_NE(selP, 0);
    for (int dilek : {0, 64}) {
        const QImage s = Export(*p.rt, &p.pr, true, dilek);
        const QImage &vzor = dilek ? bezDilky : bez;
        int jine = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) jine += s.pixel(x, y) != vzor.pixel(x, y);
        EXPECT_EQ(jine, 0) << dilek;
        EXPECT_EQ(vRozvrzeni->Sel, selR) << dilek;
        EXPECT_EQ(vPlanu->Sel, selP) << dilek;
        EXPECT_EQ(p.pr.Vyber.Count(), 2) << dilek;
    }
    // The texts themselves are on the page.
    int tmave = 0;
    for (int y = 0; y < bez.height(); ++y)
        for (int x = 0; x < bez.width(); ++x) tmave += qGray(bez.pixel(x, y)) < 100;
    EXPECT_GT(tmave, 20);
}

TEST(ExportObrazku, ResolutionRule) {
    struct tPripad {
        int32_t pozadovano, pouzito;
    } pripady[] = {{0, 600}, {-3, 600}, {5, 10}, {10, 10}, {300, 300}, {20000, 10000}};
    for (const auto &p : pripady) EXPECT_EQ(RozvrzeniTisku::RozliseniVykresleni(p.pozadovano), p.pouzito);
}

}  // namespace
