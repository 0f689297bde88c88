// The title block and the inserted picture with its picture holder: records at their gates
// against hand-built bytes, drawing on the recording canvas, handle editing, and which files a
// holder takes into the project.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "KresbaNaObraz.h"
#include "PomocneKomunikaci.h"
#include "canvas/MetafileRucne.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/obrazky/Obrazek.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Prubeh.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "elements/landscape/PopisovePole.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

namespace {

// A PNG of the given size, red on the left half and blue on the right.
QByteArray PngPP(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, x < w / 2 ? 0xFFFF0000u : 0xFF0000FFu);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

// A stream string as a file of version v stores it.
void TextPP(tBajty &b, int v, const QString &t) {
    if (v < kVerzeUnicode) b.ansi(t);
    else b.str(t);
}

// A holder record as version v stores it: a path, no kept bytes, the ratio kept.
void PrazdnyDrzakPP(tBajty &b, int v, const QString &soubor = QString()) {
    TextPP(b, v, soubor);
    b.u8(0).u8(0).u8(1);
    if (v > 4660) b.u8(0);
    if (v > 5030) b.i32(0).i32(0);
}

// A drawing context with a project, so that the thickness codes give widths: code n is n
// device units wide.
struct tKontextPP : tKontext {
    tProjekt projekt;
    tKontextPP() : tKontext(10) {
        kde.Projekt = &projekt;
        for (int i = 0; i < 12; ++i) kde.AktWideTab[size_t(i)] = float(i + 1);
    }
};

// The title block record of version v: type 1, turned once, cell i's caption "P<i>" and value
// "H<i>" (cell 10's value empty), pocetBunek cells.
QByteArray ZaznamPolePP(int v, int pocetBunek = 18) {
    tPopisovePole vzor(nullptr);
    tBajty b;
    b.raw(CastPrvku(vzor, v)).u8(1).f64(180).f64(40);
    TextPP(b, v, QStringLiteral("Tahoma"));
    b.f64(3).i32(7);
    if (v > 6001) b.u32(0xFF112233u).u32(0xFF445566u).f64(2.5);
    else b.u8(1);
    if (v > 323) b.u8(1);
    b.i32(pocetBunek);
    for (int i = 0; i < pocetBunek; ++i) {
        const QString popis = QStringLiteral("P%1").arg(i), hodnota = i == 10 ? QString() : QStringLiteral("H%1").arg(i);
        if (v > 6002) {
            for (int r = 0; r < 2; ++r) {
                TextPP(b, v, r == 0 ? popis : hodnota);
                b.f64(r == 0 ? 0 : 150);
                if (v >= 6087) b.u8(r == 1);
                b.u8(r == 1).u8(0).u8(0).u8(0).u32(0);
                if (v >= 6086) b.u8(2).u8(0);
            }
        } else {
            TextPP(b, v, popis);
            TextPP(b, v, hodnota);
            b.i32(0).i32(0).f64(0).f64(150);
        }
    }
    if (v >= 3521)
        for (double d : {10.0, 30.0, 50.0, 70.0, 90.0}) b.f64(d);
    if (v >= 6102) {
        b.i32(4).i32(10);
        for (int t = 0; t < 4; ++t)
            for (int j = 0; j < 10; ++j) b.f64(t * 100 + j);
    }
    if (v >= 3621) PrazdnyDrzakPP(b, v, QStringLiteral("logo.png"));
    return b.b;
}

} // namespace

TEST(TitleBlock, RecordAtEveryGate) {
    for (const int v : {323, 324, 3520, 3521, 3620, 3621, 6001, 6002, 6003, 6085, 6086, 6087, 6101, 6102, 6147,
                        6148, kAktualniVerze}) {
        SCOPED_TRACE(v);
        tPopisovePole p(nullptr);
        ASSERT_NO_THROW(Precti(p, ZaznamPolePP(v), v));
        EXPECT_EQ(p.Typ, 1);
        EXPECT_EQ(p.Sirka, 180);
        EXPECT_EQ(p.Pismo, QStringLiteral("Tahoma"));
        EXPECT_EQ(p.StdPar, 7);
        EXPECT_EQ(p.Natoceni, v > 323 ? 1 : 0);
        // The old form kept only "has a background": opaque white.
        EXPECT_EQ(p.PozadiBarvaBgra, v > 6001 ? 0xFF112233u : 0xFFFFFFFFu);
        EXPECT_EQ(p.VnejsiOkrajSirka, v > 6001 ? 2.5 : 5);
        EXPECT_EQ(p.Bunky[3][0].Text, QStringLiteral("P3"));
        EXPECT_EQ(p.Bunky[17][1].Text, QStringLiteral("H17"));
        EXPECT_EQ(p.Bunky[17][1].Velikost, 150);
        EXPECT_EQ(p.Bunky[17][1].VelikostVProcentech, v >= 6087);
        EXPECT_EQ(p.Bunky[17][1].Tucne, v > 6002);
        EXPECT_EQ(p.Bunky[5][1].AlignX, v >= 6086 ? 2 : 0);
        // Older data with an empty company value centre the logo.
        EXPECT_EQ(p.Bunky[10][1].AlignX, v <= 6147 ? 1 : v >= 6086 ? 2 : 0);
        EXPECT_DOUBLE_EQ(p.PoziceSloupcu[1], v >= 3521 ? 30 : 200.0 / 6);
        EXPECT_DOUBLE_EQ(p.PoziceRadku[3][2], v >= 6102 ? 302 : 30);
        EXPECT_DOUBLE_EQ(p.PoziceRadku[0][0], v >= 6102 ? 0 : 100.0 / 9);
        EXPECT_EQ(p.Logo.Soubor(), v >= 3621 ? QStringLiteral("logo.png") : QString());
        if (v == kAktualniVerze) EXPECT_EQ(Zapis(p), ZaznamPolePP(v));
    }
}

TEST(TitleBlock, DamagedRecords) {
    // Cells beyond 18 are read and dropped; what follows them is read from its place.
    {
        tPopisovePole p(nullptr);
        ASSERT_NO_THROW(Precti(p, ZaznamPolePP(kAktualniVerze, 20)));
        EXPECT_EQ(p.Bunky[17][1].Text, QStringLiteral("H17"));
        EXPECT_DOUBLE_EQ(p.PoziceSloupcu[4], 90);
        EXPECT_DOUBLE_EQ(p.PoziceRadku[3][9], 309);
        EXPECT_EQ(p.Logo.Soubor(), QStringLiteral("logo.png"));
    }
    const QByteArray dobry = ZaznamPolePP(kAktualniVerze);
    // The row dividers' counts whose product the bytes left cannot hold, and negative ones.
    for (const auto &pocty : {std::pair{65536, 65536}, std::pair{-1, 10}, std::pair{4, 1 << 28}}) {
        QByteArray b = dobry;
        tBajty logo;
        PrazdnyDrzakPP(logo, kAktualniVerze, QStringLiteral("logo.png"));
        const int kde = b.size() - int(logo.b.size()) - 40 * 8 - 8;
        tBajty n;
        n.i32(pocty.first).i32(pocty.second);
        b.replace(kde, 8, n.b);
        tPopisovePole p(nullptr);
        EXPECT_THROW(Precti(p, b), ExHortana) << pocty.first << " " << pocty.second;
    }
    // A cell count that cannot fit, and every cut of the record, are refused.
    {
        QByteArray b = dobry;
        const int kde = int(CastPrvku(tPopisovePole(nullptr), kAktualniVerze).size()) + 62;
        b.replace(kde, 4, tBajty{}.i32(1000000000).b);
        tPopisovePole p(nullptr);
        EXPECT_THROW(Precti(p, b), ExHortana);
    }
    for (int delka = 0; delka < dobry.size(); delka += 37) {
        tPopisovePole p(nullptr);
        EXPECT_THROW(Precti(p, dobry.left(delka)), ExHortana) << delka;
    }
}

TEST(TitleBlock, GridLinesOfEachLayoutInTheirWidths) {
    // Per type: thick and thin lines, and one of each checked in place (device units, 10 per
    // unit, y down, the block 60 x 36 at the origin): x4 at 40, y3 at row 3 of 9, ...
    struct tPripad {
        int typ;
        size_t silnych, tenkych;
        QPointF silnaA, silnaB;  // the first thick line
    };
    const tPripad pripady[] = {
        {0, 4, 9, {400, 0}, {400, 360}},
        {1, 1, 6, {400, 0}, {400, 360}},
        {2, 1, 6, {200, 0}, {200, 360}},
        {3, 8, 7, {0, 72}, {200, 72}},  // y2 of 10 rows from x0 to x2
        {7, 8, 7, {0, 72}, {200, 72}},  // read as 7: drawn as 3
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.typ);
        tKontextPP k;
        tPopisovePole pole(nullptr);
        pole.Sirka = 60;
        pole.Vyska = 36;
        pole.Typ = uint8_t(p.typ);
        pole.Zobraz(&k.kde, 0, 0, 0);
        EXPECT_EQ(pole.Typ, std::min(p.typ, 3));
        const auto obrysy = k.canvas->Druhu(QStringLiteral("PolyLine"));
        ASSERT_EQ(obrysy.size(), 1u);
        EXPECT_EQ(obrysy[0].SirkaPera, 6);
        ASSERT_EQ(obrysy[0].Body.size(), 5u);
        EXPECT_EQ(obrysy[0].Body[2], QPointF(600, 360));
        size_t silne = 0, tenke = 0;
        std::vector<tZaznamovyCanvas::tZaznam> prvniSilna;
        for (const auto &c : k.canvas->Druhu(QStringLiteral("Line"))) {
            if (c.SirkaPera == 5) {
                if (!silne) prvniSilna.push_back(c);
                ++silne;
            } else if (c.SirkaPera == 2) {
                ++tenke;
            }
        }
        EXPECT_EQ(silne, p.silnych);
        EXPECT_EQ(tenke, p.tenkych);
        ASSERT_EQ(prvniSilna.size(), 1u);
        EXPECT_EQ(prvniSilna[0].Body[0], p.silnaA);
        EXPECT_EQ(prvniSilna[0].Body[1], p.silnaB);
    }
}

TEST(TitleBlock, CellTextSizes) {
    tKontextPP k;
    tPopisovePole pole(nullptr);
    pole.StdVelikost = 2;
    for (auto &b : pole.Bunky) b[0].Text.clear();
    pole.Bunky[0][1].Text = QStringLiteral("standard");
    pole.Bunky[1][1] = pole.Bunky[0][1];
    pole.Bunky[1][1].Text = QStringLiteral("procenta");
    pole.Bunky[1][1].Velikost = 150;
    pole.Bunky[1][1].VelikostVProcentech = true;
    pole.Bunky[2][1].Text = QStringLiteral("pevna");
    pole.Bunky[2][1].Velikost = 3;
    pole.Bunky[3][1].Text = QStringLiteral("drobna");  // 0.05 units: half a device unit, skipped
    pole.Bunky[3][1].Velikost = 0.05;
    pole.Bunky[4][1].Text = QStringLiteral("   ");      // blanks only: nothing
    pole.Zobraz(&k.kde, 0, 0, 0);
    std::map<QString, double> velikosti;
    for (const auto &t : k.canvas->Druhu(QStringLiteral("Text"))) velikosti[t.Text] = t.Hodnota;
    ASSERT_EQ(velikosti.size(), 3u);
    ASSERT_GT(velikosti[QStringLiteral("standard")], 0);
    EXPECT_NEAR(velikosti[QStringLiteral("procenta")] / velikosti[QStringLiteral("standard")], 1.5, 1e-9);
    EXPECT_NEAR(velikosti[QStringLiteral("pevna")] / velikosti[QStringLiteral("standard")], 1.5, 1e-9);
    // Layout 3's defaults: the sheet number at 162 % and bold.
    pole.NastavVychoziParametry(3, true);
    EXPECT_NEAR(pole.VelikostTextu(pole.Bunky[17][1]), 2 * 1.62, 1e-12);
    EXPECT_TRUE(pole.Bunky[17][1].Tucne);
    EXPECT_EQ(pole.Bunky[7][1].AlignX, 0);
    EXPECT_EQ(pole.Bunky[7][0].AlignX, 1);
}

TEST(TitleBlock, LogoPlacedByAlignmentAndLayout) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("logo.png"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PngPP(40, 10));
    }
    // Layout 0 on a 60 x 36 block: the company value spans columns 4-5, rows 0-1 (x 40..60,
    // y 0..8); less the margin of 0.6 x 0.36 that is 40.3..59.7 by 0.18..7.82, and a 4:1 logo
    // is 19.4 x 4.85 in it.
    struct tPripad {
        int typ;
        QString firma;
        uint8_t alignX, alignY;
        bool kresli;
        double x1, y1;  // top-left in plan units (y down as the block's frame)
    };
    const double vyskaLoga = 19.4 / 4;
    const tPripad pripady[] = {
        {0, QString(), 1, 2, true, 40.3, 0.18 + (7.64 - vyskaLoga) / 2},
        {0, QString(), 0, 0, true, 40.3, 0.18},                       // top
        {0, QString(), 2, 1, true, 40.3, 7.82 - vyskaLoga},            // bottom
        {0, QStringLiteral("Firma s.r.o."), 1, 2, false, 0, 0},       // the company's name instead
        {2, QStringLiteral("Firma s.r.o."), 0, 0, true, 0, 0},  // always, centred; checked below
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.typ * 100 + p.alignX * 10 + p.alignY);
        tKontextPP k;
        tPopisovePole pole(nullptr);
        pole.Sirka = 60;
        pole.Vyska = 36;
        pole.Typ = uint8_t(p.typ);
        pole.Logo.NastavSoubor(soubor);
        pole.Logo.NastavUlozitDoProjektu(true);
        ASSERT_TRUE(pole.Logo.MaData());
        pole.Bunky[10][1].Text = p.firma;
        pole.Bunky[10][1].AlignX = p.alignX;
        pole.Bunky[10][1].AlignY = p.alignY;
        pole.Zobraz(&k.kde, 0, 0, 0);
        const auto bitmapy = k.canvas->Druhu(QStringLiteral("Bitmap"));
        ASSERT_EQ(bitmapy.size(), p.kresli ? 1u : 0u);
        if (!p.kresli) continue;
        const QPointF a = bitmapy[0].Body[0], b = bitmapy[0].Body[1];
        const double w = (b.x() - a.x()) / 10, h = (b.y() - a.y()) / 10;
        EXPECT_NEAR(w / h, 4, 1e-9);
        if (p.typ == 0) {
            EXPECT_NEAR(w, 19.4, 1e-9);
            EXPECT_NEAR(a.x() / 10, p.x1, 1e-9);
            EXPECT_NEAR(a.y() / 10, p.y1, 1e-9);
        } else {
            // Layout 2: columns 0-1 (0..20 less the margin: 0.3..19.7), centred vertically.
            EXPECT_NEAR(a.x() / 10, 0.3, 1e-9);
            EXPECT_NEAR(w, 19.4, 1e-9);
            EXPECT_NEAR((a.y() + b.y()) / 20, 18, 1e-9);
        }
    }
}

TEST(TitleBlock, BoxHoldsEverythingDrawnWhateverTheTurnAndFrame) {
    // The plan skips an element whose box misses the view: a box short of the drawing cuts
    // it off at the view's edge. Each block is painted at 4 pixels per unit, long texts in
    // every cell; the painted pixels must lie within the box, and the box must not reach much
    // beyond them either.
    struct tPripad {
        int typ, natoceni;
        bool ramecek;
        double sirka, vyska;
    };
    const tPripad pripady[] = {
        {0, 0, false, 60, 36}, {1, 1, true, 60, 36}, {2, 2, true, 50, 20},
        {3, 3, false, 40, 60}, {0, 1, true, 80, 24}, {3, 2, true, 60, 36},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.typ << " " << p.natoceni << " " << p.ramecek);
        tPopisovePole pole(nullptr);
        pole.NastavVychoziParametry(p.typ, true);
        pole.Typ = uint8_t(p.typ);
        pole.Natoceni = uint8_t(p.natoceni);
        pole.Sirka = p.sirka;
        pole.Vyska = p.vyska;
        pole.StdVelikost = 6;
        pole.VnejsiOkrajSirka = 4;
        pole.VnejsiOkrajBarvaBgra = p.ramecek ? 0xFF2040C0u : 0;
        for (auto &b : pole.Bunky)
            for (auto &t : b) t.Text = QStringLiteral("Zahrada rodinného domu se skalkou a jezírkem");
        pole.Move(-7, 11);
        const tKresbaNaObraz k = NakresliNaObraz(pole, 4);
        ASSERT_FALSE(k.Nakresleno.isEmpty());
        ASSERT_FALSE(k.Box.isEmpty());
        constexpr double pero = 4;
        EXPECT_TRUE(BoxDrziKresbu(k, pero)) << k.Nakresleno.x() << " " << k.Nakresleno.y() << " "
                                            << k.Nakresleno.width() << " " << k.Nakresleno.height();
        EXPECT_LE(k.Nakresleno.left(), k.Box.left() + pero);
        EXPECT_GE(k.Nakresleno.right(), k.Box.right() - pero);
        EXPECT_LE(k.Nakresleno.top(), k.Box.top() + pero);
        EXPECT_GE(k.Nakresleno.bottom(), k.Box.bottom() - pero);
    }
}

TEST(TitleBlock, BoxFollowsChangesAndCopies) {
    // A box kept from before a change or a copy would cull the block where it no longer is.
    tPopisovePole pole(nullptr), jine(nullptr);
    pole.Sirka = 20;
    pole.Vyska = 10;
    pole.PripravBBox2D();
    ASSERT_EQ(pole.BBox2DState, bbsReady);
    EXPECT_FLOAT_EQ(pole.BBox2D.x2, 20);
    EXPECT_FLOAT_EQ(pole.BBox2D.y1, -10);
    pole.Sirka = 50;
    pole.Changed(chVlastnosti, 0, 0);
    EXPECT_EQ(pole.BBox2DState, bbsNull);
    pole.PripravBBox2D();
    EXPECT_FLOAT_EQ(pole.BBox2D.x2, 50);
    jine.Move(100, 100);
    jine.PripravBBox2D();
    ASSERT_EQ(jine.BBox2DState, bbsReady);
    jine.Assign(&pole);
    EXPECT_EQ(pole.BBox2DState, bbsReady);
    EXPECT_EQ(jine.BBox2DState, bbsNull);
    // Sizes that cannot be drawn give no box: the block is then never culled.
    pole.Vyska = std::nan("");
    pole.PripravBBox2D();
    EXPECT_EQ(pole.BBox2DState, bbsUnableToCompute);
}

// A large block seen up close lays out only the texts of the cells in view; what shows of it
// is the same as when the whole block is in view.
TEST(TitleBlock, OnlyCellsInViewAreLaidOut) {
    tPopisovePole pole(nullptr);
    pole.NastavVychoziParametry(1, true);
    pole.Typ = 1;
    pole.Sirka = 380;
    pole.Vyska = 280;
    pole.StdVelikost = 8;
    int n = 0;
    for (auto &b : pole.Bunky)
        for (auto &t : b) t.Text = QStringLiteral("Buňka %1").arg(++n);
    pole.Move(-190, 140);
    // The pixels of a 160 x 120 px window of a 400 x 300 px picture; the limits are the view in
    // plan units (1 px a unit, y up from the middle).
    const QRect okno(40, 30, 160, 120);
    const auto nakresli = [&](bool celeVidet, int *textu) {
        QImage obraz(400, 300, QImage::Format_ARGB32_Premultiplied);
        obraz.fill(Qt::white);
        tPlatno kde;
        kde.PripravProPainter(&obraz, QRect(0, 0, 400, 300), true, false);
        kde.fKX = 1;
        kde.fKY = -1;
        kde.PlusX = 200;
        kde.PlusY = 150;
        kde.PosunX = kde.PosunY = 0;
        kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
        kde.LimX1 = celeVidet ? -200 : okno.left() - 200;
        kde.LimX2 = celeVidet ? 200 : okno.right() + 1 - 200;
        kde.LimY1 = celeVidet ? -150 : 150 - (okno.bottom() + 1);
        kde.LimY2 = celeVidet ? 150 : 150 - okno.top();
        kde.UniCanvas->BeginDraw();
        pole.Zobraz(&kde, pole.GetX(), pole.GetY(), 0);
        kde.UniCanvas->EndDraw();
        tPlatno zaznam;
        tZaznamovyCanvas *c = NastavZaznamovePlatno(zaznam);
        zaznam.LimX1 = kde.LimX1;
        zaznam.LimX2 = kde.LimX2;
        zaznam.LimY1 = kde.LimY1;
        zaznam.LimY2 = kde.LimY2;
        pole.Zobraz(&zaznam, pole.GetX(), pole.GetY(), 0);
        *textu = int(c->Druhu(QStringLiteral("Text")).size());
        return obraz.copy(okno);
    };
    int vse = 0, vOkne = 0;
    const QImage cely = nakresli(true, &vse), vyrez = nakresli(false, &vOkne);
    EXPECT_GT(vse, vOkne);
    EXPECT_GT(vOkne, 0);
    EXPECT_EQ(cely, vyrez);
}

// A cell's line breaks, whichever way they are stored, start new lines in the plan: the text
// stands in as many bands of ink as it has lines. A cell of 10,000 characters is drawn too,
// clipped to its cell.
TEST(TitleBlock, CellLineBreaksDrawnAsLines) {
    // Layout 1 at 600 x 600 units, 1 px a unit: the company's content takes columns 0 to 4 of 6
    // and rows 0 to 2 of 6, i.e. x 0 to 400 and y 0 to 200 from the top left corner.
    const auto nakresli = [](const QString &text, QRect *bunka, double velikost = 20, uint8_t alignY = 0) {
        tPopisovePole pole(nullptr);
        pole.NastavVychoziParametry(1, true);
        pole.Typ = 1;
        pole.Sirka = 600;
        pole.Vyska = 600;
        pole.StdVelikost = velikost;
        for (auto &b : pole.Bunky)
            for (auto &t : b) t.Text.clear();
        pole.Bunky[10][1].Text = text;
        pole.Bunky[10][1].AlignX = 0;
        pole.Bunky[10][1].AlignY = alignY;
        pole.Move(-300, 300);
        QImage obraz(600, 600, QImage::Format_ARGB32_Premultiplied);
        obraz.fill(Qt::white);
        tPlatno kde;
        kde.PripravProPainter(&obraz, QRect(0, 0, 600, 600), true, false);
        kde.fKX = 1;
        kde.fKY = -1;
        kde.PlusX = 300;
        kde.PlusY = 300;
        kde.PosunX = kde.PosunY = 0;
        kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
        kde.LimX1 = -300;
        kde.LimX2 = 300;
        kde.LimY1 = -300;
        kde.LimY2 = 300;
        kde.UniCanvas->BeginDraw();
        pole.Zobraz(&kde, pole.GetX(), pole.GetY(), 0);
        kde.UniCanvas->EndDraw();
        *bunka = QRect(8, 8, 384, 184);  // inside the cell, clear of its lines
        return obraz;
    };
    // Rows of the cell holding ink, counted as bands separated by blank rows.
    const auto pasy = [](const QImage &o, const QRect &r, int *posledni) {
        int n = 0;
        bool predtim = false;
        *posledni = -1;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            bool inkoust = false;
            for (int x = r.left(); x <= r.right() && !inkoust; ++x) inkoust = qGray(o.pixel(x, y)) < 128;
            if (inkoust && !predtim) ++n;
            if (inkoust) *posledni = y;
            predtim = inkoust;
        }
        return n;
    };
    const struct {
        const char *nazev;
        QString text;
        int radku;
    } pripady[] = {
        {"jeden radek", QStringLiteral("Zahradni studio Lipa"), 1},
        {"CR LF", QStringLiteral("Zahradni studio Lipa\r\nLipova 12, Brno"), 2},
        {"LF", QStringLiteral("Zahradni studio Lipa\nLipova 12, Brno"), 2},
        {"CR", QStringLiteral("Zahradni studio Lipa\rLipova 12\rBrno"), 3},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        QRect r;
        const QImage o = nakresli(c.text, &r);
        int posledni = 0;
        EXPECT_EQ(pasy(o, r, &posledni), c.radku);
    }
    // 10,000 characters in lines of 50: drawn, and only inside the cell.
    QString dlouhy;
    while (dlouhy.size() < 10000) dlouhy += QString(49, QLatin1Char('W')) + QStringLiteral("\r\n");
    dlouhy.truncate(10000);
    QRect r;
    const QImage o = nakresli(dlouhy, &r);
    int posledni = 0;
    EXPECT_GT(pasy(o, r, &posledni), 3);
    // The empty cell below (the content of "Investor", y 200 to 400) stays blank.
    int podBunkou = 0;
    EXPECT_EQ(pasy(o, QRect(8, 208, 384, 184), &podBunkou), 0);

    // Letters so large that the cell holds one line and a half: the text is set smaller and
    // both lines show whole inside the cell, whichever way the cell aligns. Three lines that
    // do not fit even at half the size: the lines beyond the first are left out, not cut by
    // the cell's bottom border.
    for (const uint8_t alignY : {0, 1, 2}) {
        SCOPED_TRACE(int(alignY));
        int spodni = 0;
        const QImage velke = nakresli(QStringLiteral("Lipa\r\nBrno"), &r, 110, alignY);
        EXPECT_EQ(pasy(velke, QRect(8, 8, 384, 184), &spodni), 2);
        EXPECT_EQ(pasy(velke, QRect(8, 208, 384, 184), &spodni), 0) << "nothing below the cell";
        const QImage vetsi = nakresli(QStringLiteral("Lipa\r\nBrno\r\nZlin"), &r, 140, alignY);
        EXPECT_EQ(pasy(vetsi, QRect(8, 8, 384, 184), &spodni), 1);
        // A top or middle line leaves the rows just above the border blank.
        if (alignY != 1) EXPECT_EQ(pasy(vetsi, QRect(8, 184, 384, 10), &spodni), 0);
    }
}

// A long designer's name typed into the default block of each layout type, drawn at 4 px a
// millimetre: where it needs more than one line of its cell's width it shows on more than one
// line inside the cell (set smaller where the cell holds one line of the standard size, where
// before the lines past the first were left out), and nothing of it lies outside the cell.
TEST(TitleBlock, ALongNameShowsWholeInTheDesignersCellOfEveryType) {
    constexpr double kPx = 4;
    const QString jmeno = QStringLiteral("Ing. arch. Jaroslava Nováková-Procházková, Ph.D.");
    for (int typ = 0; typ < tPopisovePole::kPocetTypu; ++typ) {
        SCOPED_TRACE(typ);
        tPopisovePole pole(nullptr);
        pole.NastavVychoziParametry(typ, true);
        pole.Typ = uint8_t(typ);
        for (auto &b : pole.Bunky)
            for (auto &t : b) t.Text.clear();
        const int w = int(pole.Sirka * kPx);
        int h = int(pole.Vyska * kPx);
        const auto kresli = [&](const QString &text) {
            pole.Bunky[1][1].Text = text;
            QImage obraz(w, h, QImage::Format_ARGB32_Premultiplied);
            obraz.fill(Qt::white);
            tPlatno kde;
            kde.PripravProPainter(&obraz, QRect(0, 0, w, h), true, false);
            kde.fKX = kPx;
            kde.fKY = -kPx;
            kde.PlusX = kde.PlusY = 0;
            kde.PosunX = kde.PosunY = 0;
            kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
            kde.LimX1 = 0;
            kde.LimX2 = w / kPx;
            kde.LimY1 = -h / kPx;
            kde.LimY2 = 0;
            kde.UniCanvas->BeginDraw();
            pole.Zobraz(&kde, 0, 0, 0);
            kde.UniCanvas->EndDraw();
            return obraz;
        };
        // How many lines the name takes at its full size in the cell: in a block four times as
        // tall, where they all fit.
        const auto pasy = [&](const QImage &a, const QImage &b, const QRect &r, int *venku) {
            int n = 0;
            bool predtim = false;
            *venku = 0;
            for (int y = 0; y < a.height(); ++y) {
                bool inkoust = false;
                for (int x = 0; x < a.width(); ++x) {
                    if (a.pixel(x, y) == b.pixel(x, y)) continue;
                    if (r.adjusted(1, 1, -1, -1).contains(x, y)) inkoust = true;
                    else ++*venku;
                }
                if (inkoust && !predtim) ++n;
                predtim = inkoust;
            }
            return n;
        };
        const QImage prazdne = kresli(QString()), sJmenem = kresli(jmeno);
        // The value cell of the designer, from the block's own grid.
        const tDefiniceBunkyPopPole *bunka = nullptr;
        for (const tDefiniceBunkyPopPole &d : tPopisovePole::DejRozlozeni(typ))
            if (d.Pole == 1 && d.Poradi == 2) bunka = &d;
        ASSERT_NE(bunka, nullptr);
        const auto sloupec = [&](int i) {
            return i <= 0 ? 0.0 : i >= tPopisovePole::kPocetSloupcu ? pole.Sirka : pole.Sirka * pole.PoziceSloupcu[size_t(i - 1)] / 100;
        };
        const int radku = pole.DejPocetRadku();
        const auto radek = [&](int j) {
            return j <= 0 ? 0.0 : j >= radku ? pole.Vyska : pole.Vyska * pole.PoziceRadku[size_t(typ)][size_t(j - 1)] / 100;
        };
        const QRect r(QPoint(int(sloupec(bunka->X) * kPx), int(radek(bunka->Y) * kPx)),
                      QPoint(int(sloupec(bunka->X + bunka->RX) * kPx), int(radek(bunka->Y + bunka->RY) * kPx)));
        int venku = 0;
        const int n = pasy(sJmenem, prazdne, r, &venku);
        EXPECT_EQ(venku, 0) << "pixels of the name outside its cell";
        // The same block four times as tall: the name's lines at its full size.
        const double vyska = pole.Vyska;
        pole.Vyska = vyska * 4;
        h *= 4;
        const QImage vysokePrazdne = kresli(QString()), vysokeSJmenem = kresli(jmeno);
        h /= 4;
        pole.Vyska = vyska;
        const QRect vysoka(r.left(), r.top() * 4, r.width(), r.height() * 4);
        int v2 = 0;
        const int celych = pasy(vysokeSJmenem, vysokePrazdne, vysoka, &v2);
        ASSERT_GE(celych, 1);
        EXPECT_GE(n, std::min(2, celych)) << "lines of the name shown in its cell, " << celych << " at its full size";
    }
}

TEST(TitleBlock, HandlesPushNeighboursAndKeepTheMinimum) {
    // Columns: 6 dividers' worth of 60 units; the block not turned. Values in percent.
    struct tPripad {
        const char *nazev;
        int16_t cara;
        int32_t bod;
        double x, y;                     // where the handle is dropped
        std::array<double, 5> sloupce;   // expected column dividers
        double radek2;                   // expected row divider 2 of layout 0
    };
    const double s = 100.0 / 6;
    const tPripad pripady[] = {
        {"divider 2 moved freely", 1, 1, 60 * 0.30, -36, {s, 30, 3 * s, 4 * s, 5 * s}, 200.0 / 9},
        // Within 3 % of divider 1: it is pushed proportionally (16.67 * 18 / 33.33 = 9).
        {"divider 2 pushes divider 1", 1, 1, 60 * 0.18, -36, {9, 18, 3 * s, 4 * s, 5 * s}, 200.0 / 9},
        {"divider 2 below 6 %: ignored", 1, 1, 60 * 0.05, -36, {s, 2 * s, 3 * s, 4 * s, 5 * s}, 200.0 / 9},
        {"divider 4 pushes 5 right", 1, 3, 60 * 0.82, -36,
         {s, 2 * s, 3 * s, 82, 100 - (100 - 5 * s) * 18 / (100 - 4 * s)}, 200.0 / 9},
        {"row divider 2 pushes row 1 at 4 %", 2, 1, 60, -36 * 0.12, {s, 2 * s, 3 * s, 4 * s, 5 * s}, 12},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tPopisovePole pole(nullptr);
        pole.Sirka = 60;
        pole.Vyska = 36;
        pole.ZmenBodCary(p.cara, p.bod, 0, {p.x, p.y, 0});
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(pole.PoziceSloupcu[size_t(i)], p.sloupce[size_t(i)], 1e-9) << i;
        EXPECT_NEAR(pole.PoziceRadku[0][1], p.radek2, 1e-9);
        if (p.cara == 2) EXPECT_NEAR(pole.PoziceRadku[0][0], std::max(100.0 / 9 * 12 / (200.0 / 9), 4.0), 1e-9);
    }
    // Size: at least 5 x 1 in any units; the handle turns with the quarter turns.
    tPopisovePole pole(nullptr);
    pole.ZmenBodCary(0, 0, 0, {2, -0.5, 0});
    EXPECT_EQ(pole.Sirka, 5);
    EXPECT_EQ(pole.Vyska, 1);
    pole.Natoceni = 1;
    pole.ZmenBodCary(0, 0, 0, {30, 80, 0});  // (80, -30) in the block's own frame
    EXPECT_NEAR(pole.Sirka, 80, 1e-9);
    EXPECT_NEAR(pole.Vyska, 30, 1e-9);
    const tVrchol h = pole.DejBodCary(0, 0).v;
    EXPECT_NEAR(h.xx, 30, 1e-9);
    EXPECT_NEAR(h.yy, 80, 1e-9);
    // A block of no width: the divider drag changes nothing (it would divide by zero).
    pole.Sirka = 0;
    const auto pred = pole.PoziceSloupcu;
    pole.ZmenBodCary(1, 0, 0, {0, 0, 0});
    EXPECT_EQ(pole.PoziceSloupcu, pred);
    // Checking after a dialog edit: limits 3 i .. 100 - 3 (6 - i), then increasing by 3.
    pole.PoziceSloupcu = {1, 2, 50, 50, 99};
    pole.ZkontrolujPoziceSloupcu();
    EXPECT_EQ(pole.PoziceSloupcu, (std::array<double, 5>{3, 6, 50, 53, 97}));
}

TEST(TitleBlock, CaptionsByReportLanguageAndPlanDefaults) {
    const int16_t puvodni = ConfigDat::Config().JazykSestavy;
    ConfigDat::Config().JazykSestavy = 1;
    EXPECT_EQ(tPopisovePole::DejNazevBunky(4), QStringLiteral("Kraj"));
    EXPECT_EQ(tPopisovePole(nullptr).Bunky[11][0].Text, QStringLiteral("Dátum"));
    ConfigDat::Config().JazykSestavy = 0;
    EXPECT_EQ(tPopisovePole::DejNazevBunky(4), QStringLiteral("Okres"));
    EXPECT_EQ(tPopisovePole::DejNazevBunky(18), QString());
    ConfigDat::Config().JazykSestavy = puvodni;
    // Placed in the plan: plan-sized defaults.
    tSeznam s;
    auto *pole = s.Pridej(new tPopisovePole(nullptr));
    pole->Changed(chNovy, 0, 0);
    EXPECT_EQ(pole->Sirka, 20);
    EXPECT_EQ(pole->Vyska, 5.4);
    EXPECT_EQ(pole->StdVelikost, 0.35);
}

// The old two-letter format: sizes in hundredths, the type counted from 1, a background byte
// and two more bytes only in later files, the value texts from the file's own list, and the
// insertion point moved from the old centre to the top-left corner.
TEST(TitleBlock, OldTwoLetterFormat) {
    struct tPripad {
        uint16_t verze;
        uint8_t typ;          // as stored, 1-based with 0 kept
        int ocekavanyTyp;
        bool pozadi;          // a background byte is stored (and is non-zero)
        double velikost6;     // the resulting size of cell 6's texts
    };
    const tPripad pripady[] = {
        {211, 0, 0, false, 0},   // neither the background byte nor the two bytes
        {212, 2, 1, true, 5},    // background byte; type 1 doubles cells 6, 8 and 10
        {213, 4, 3, true, 0},    // background byte and two skipped bytes
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.verze);
        tImportInfo info;
        info.ZoomF = 100;
        info.mul = 0.5;
        info.OpeningVer = c.verze;
        for (int i = 0; i < 18; ++i) info.TextyPopisovehoPole[size_t(i)] = QStringLiteral("T%1").arg(i);
        tBajty b;
        b.u16(9).u8(2).u16(0).i16(100).i16(-40);     // base: id, layer, two bytes, x and y
        b.i16(2000).i16(540).i16(250).u8(c.typ);     // width 20, height 5.4, size 2.5
        if (c.verze > 211) b.u8(c.pozadi ? 1 : 0);
        if (c.verze > 212) b.u8(0x7F).u8(0x7F);
        tPopisovePole p(nullptr);
        TMemoryStream m(b.b);
        p.ImportZeStareVerze_Get(m, info);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_DOUBLE_EQ(p.Sirka, 20);
        EXPECT_DOUBLE_EQ(p.Vyska, 5.4);
        EXPECT_DOUBLE_EQ(p.StdVelikost, 2.5);
        EXPECT_EQ(p.Typ, c.ocekavanyTyp);
        EXPECT_EQ(p.PozadiBarvaBgra, c.pozadi ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(p.Bunky[0][1].Text, QStringLiteral("T0"));
        EXPECT_EQ(p.Bunky[17][1].Text, QStringLiteral("T17"));
        for (const int bunka : {6, 8, 10})
            for (size_t r = 0; r < 2; ++r) EXPECT_DOUBLE_EQ(p.Bunky[size_t(bunka)][r].Velikost, c.velikost6) << bunka;
        EXPECT_DOUBLE_EQ(p.Bunky[7][1].Velikost, 0);
        // The old centre (50, 20) becomes the top-left corner.
        EXPECT_DOUBLE_EQ(p.X, 50 - 10);
        EXPECT_DOUBLE_EQ(p.Y, 20 + 2.7);
        // Cut short, the reader raises instead of reading past the end.
        TMemoryStream kratky(b.b.left(b.b.size() - 1));
        tPopisovePole q(nullptr);
        EXPECT_THROW(q.ImportZeStareVerze_Get(kratky, info), ExHortana);
    }
}

// --- the picture holder and the inserted picture ---------------------------------------------

TEST(PictureHolder, RecordAtItsGates) {
    const QByteArray data = PngPP(4, 2);
    struct tPripad {
        int verze;
        bool ulozit;
    };
    for (const tPripad &p : {tPripad{4660, true}, tPripad{4661, true}, tPripad{5030, false}, tPripad{5031, true},
                             tPripad{kAktualniVerze, true}, tPripad{kAktualniVerze, false}}) {
        SCOPED_TRACE(p.verze * 10 + p.ulozit);
        tBajty b;
        TextPP(b, p.verze, QStringLiteral("C:/sken.png"));
        b.u8(p.ulozit).u8(0).u8(0);
        if (p.verze > 4660) b.u8(1);
        if (p.verze > 5030) b.i32(5000).i32(2500);
        if (p.ulozit) b.i32(int32_t(data.size())).raw(data);
        tVlozenyObrazek o;
        ASSERT_NO_THROW(Precti(o, b.b, p.verze));
        EXPECT_EQ(o.Soubor(), QStringLiteral("C:/sken.png"));
        EXPECT_EQ(o.TypVlozenehoObrazku(), p.verze > 4660 ? tvoRastr : tvoZadny);
        EXPECT_EQ(o.ZadanaPuvodniSirka(), p.verze > 5030 ? 5000 : 0);
        EXPECT_FALSE(o.DodrzetProporce);
        EXPECT_EQ(o.MaData(), p.ulozit);
        if (p.ulozit) EXPECT_EQ(o.Data(), data);  // the stored bytes are the file's bytes
        if (p.verze == kAktualniVerze) EXPECT_EQ(Zapis(o), b.b);
        // A count beyond the bytes left, a negative one read as none, every cut refused.
        if (p.ulozit && p.verze == kAktualniVerze) {
            QByteArray lez = b.b;
            lez.replace(lez.size() - data.size() - 4, 4, tBajty{}.i32(data.size() + 1).b);
            tVlozenyObrazek r;
            EXPECT_THROW(Precti(r, lez), ExHortana);
            for (int delka = 0; delka < b.b.size(); delka += 7) {
                tVlozenyObrazek c;
                EXPECT_THROW(Precti(c, b.b.left(delka)), ExHortana) << delka;
                EXPECT_FALSE(c.MaData());
            }
        }
    }
    // Asking to keep bytes without having any writes the flag 0 and no count.
    tVlozenyObrazek prazdny;
    EXPECT_FALSE(prazdny.UlozitDoProjektu());
    tBajty ocekavano;
    PrazdnyDrzakPP(ocekavano, kAktualniVerze);
    ocekavano.b[4 + 2] = 1;  // DodrzetProporce
    EXPECT_EQ(Zapis(prazdny), ocekavano.b);
}

TEST(PictureHolder, TakesOnlyRegularPictureFilesOfBoundedSize) {
    QTemporaryDir dir;
    const auto zapis = [&](const QString &jmeno, const QByteArray &d) {
        const QString cesta = dir.filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
        return cesta;
    };
    const QByteArray png = PngPP(8, 4), jiny = PngPP(6, 6);
    const QString obrazek = zapis(QStringLiteral("a.png"), png);
    const QString text = zapis(QStringLiteral("tajne.txt"), QByteArray("heslo=123456\n"));
    tVlozenyObrazek o;
    o.NastavSoubor(obrazek);
    EXPECT_FALSE(o.UlozitDoProjektu());  // a holder made empty does not keep bytes until asked
    o.NastavUlozitDoProjektu(true);
    ASSERT_TRUE(o.MaData());
    EXPECT_EQ(o.Data(), png);
    // A refresh from the file: a device, a folder, a text file, a missing file leave the bytes.
    for (const QString &zdroj : {QStringLiteral("/dev/zero"), dir.path(), text, dir.filePath(QStringLiteral("nic.png"))}) {
        SCOPED_TRACE(zdroj.toStdString());
        tVlozenyObrazek h;
        h.NastavRawData(tvoRastr, png);
        h.NastavUlozitDoProjektu(true);
        // As an older project names it: a kind unknown, the refresh on opening set.
        tBajty b;
        b.str(zdroj).u8(1).u8(1).u8(1).u8(0).i32(0).i32(0).i32(int32_t(png.size())).raw(png);
        ASSERT_NO_THROW(Precti(h, b.b));
        EXPECT_EQ(h.Data(), png);
    }
    // The refresh takes a changed picture file.
    zapis(QStringLiteral("a.png"), jiny);
    o.Aktualizuj();
    EXPECT_EQ(o.Data(), jiny);
    // The same path changes nothing, not even the prepared raster.
    const tObrazek *r = o.DejObrazekAZamkni(false, nullptr, false, 0, 255, false, 0, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(o.DejObrazekAZamkni(false, nullptr, false, 0, 255, false, 0, false), nullptr);  // locked
    o.OdemkniObrazek(nullptr);  // a caller who got nothing releases nothing
    EXPECT_TRUE(o.Zamceno());
    o.OdemkniObrazek(r);
    o.NastavSoubor(obrazek);
    EXPECT_EQ(o.DejObrazekAZamkni(false, nullptr, false, 0, 255, false, 0, false), r);
    o.OdemkniObrazek(r);
    // Pasted data cannot be switched to a link; a path that cannot be read stays unkept.
    tVlozenyObrazek vlozeny;
    vlozeny.NastavRawData(tvoRastr, png);
    vlozeny.NastavUlozitDoProjektu(false);
    EXPECT_TRUE(vlozeny.UlozitDoProjektu());
    EXPECT_EQ(vlozeny.Data(), png);
    tVlozenyObrazek nectitelny;
    nectitelny.NastavSoubor(text);
    nectitelny.NastavUlozitDoProjektu(true);
    EXPECT_FALSE(nectitelny.UlozitDoProjektu());
    EXPECT_FALSE(nectitelny.MaData());
}

// The picture element's record of version v: sizes, options, the holder, the marked points.
static QByteArray ZaznamObrazkuPP(int v, int paleta, const QByteArray &holder) {
    tObrazekVProjektu vzor(nullptr);
    tBajty b;
    b.raw(CastPrvku(vzor, v)).f64(8).f64(5).u8(0);
    if (v > 4800) {
        b.u8(1).u8(0).u8(1);
        if (v >= 5095) b.u32(0xFF102030u);
        else b.u8(paleta);
        b.u8(51).u8(204);
    }
    if (v > 4801) b.f64(200).f64(90);
    b.raw(holder);
    if (v >= 4815) b.f64(0.1).f64(0.25).f64(0.9).f64(0.75).f64(12.5);
    return b.b;
}

TEST(InsertedPicture, RecordAtItsGates) {
    struct tPripad {
        int verze;
        int paleta;
        TAlphaColor barva;
    };
    const tPripad pripady[] = {
        {4800, 0, Barva::PaletaBgra[68]}, {4801, 255, 0}, {4801, 254, 1}, {4801, 253, 2},
        {4814, 9, Barva::PaletaBgra[9]}, {4815, 9, Barva::PaletaBgra[9]}, {5094, 9, Barva::PaletaBgra[9]},
        {5095, 0, 0xFF102030u}, {kAktualniVerze, 0, 0xFF102030u},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.verze * 1000 + p.paleta);
        tBajty h;
        PrazdnyDrzakPP(h, p.verze, QStringLiteral("plan.jpg"));
        tObrazekVProjektu o(nullptr);
        ASSERT_NO_THROW(Precti(o, ZaznamObrazkuPP(p.verze, p.paleta, h.b), p.verze));
        EXPECT_EQ(o.Sirka, 8);
        EXPECT_FALSE(o.KreslitRamecek);
        EXPECT_EQ(o.InverzeObrazovka, p.verze > 4800);
        EXPECT_EQ(o.NovaBarvaBgra, p.barva);
        EXPECT_EQ(o.JasMinimalni, p.verze > 4800 ? 51 : 0);
        EXPECT_EQ(o.JasMaximalni, p.verze > 4800 ? 204 : 255);
        EXPECT_EQ(o.ZadaneMeritko, p.verze > 4801 ? 200 : 100);
        EXPECT_EQ(o.ZadanaUprava, p.verze > 4801 ? 90 : 100);
        EXPECT_EQ(o.VlozenyObrazek.Soubor(), QStringLiteral("plan.jpg"));
        EXPECT_EQ(o.ZadanyBod2.xx, p.verze >= 4815 ? 0.9 : 0.8);
        EXPECT_EQ(o.ZadanaDelka, p.verze >= 4815 ? 12.5 : 0);
        if (p.verze == kAktualniVerze) EXPECT_EQ(Zapis(o), ZaznamObrazkuPP(p.verze, 0, h.b));
    }
}

TEST(InsertedPicture, DrawsLetterboxedWithFrameOrItsCross) {
    const QByteArray png = PngPP(200, 100);
    struct tPripad {
        const char *nazev;
        bool obrazek, vybrany, ramecek;
        size_t bitmap, car, obrysu;
        float krytiObrysu;  // opacity of the first outline
    };
    const tPripad pripady[] = {
        {"no picture: the diagonals only", false, false, true, 0, 2, 0, 1},
        {"no picture, selected: no diagonals", false, true, true, 0, 0, 0, 1},
        {"picture with its frame", true, false, true, 1, 0, 1, 1},
        {"selected: the box at half opacity, then the frame", true, true, true, 1, 0, 2, 0.5f},
        {"selected without a frame: the box only", true, true, false, 1, 0, 1, 1},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tKontextPP k;
        tObrazekVProjektu o(nullptr);
        o.Kryti = 0.7f;
        o.KreslitRamecek = p.ramecek;
        if (p.obrazek) o.VlozenyObrazek.NastavRawData(tvoRastr, png);
        o.Sel = p.vybrany;
        o.Zobraz(&k.kde, 0, 0, 0);
        const auto bitmapy = k.canvas->Druhu(QStringLiteral("Bitmap"));
        ASSERT_EQ(bitmapy.size(), p.bitmap);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), p.car);
        // Outlines of the box or the picture; the selection handles are small.
        std::vector<tZaznamovyCanvas::tZaznam> obrysy;
        for (const auto &z : k.canvas->Druhu(QStringLiteral("PolyLine")))
            if (z.Body.size() == 5 && std::fabs(z.Body[2].x() - z.Body[0].x()) > 20) obrysy.push_back(z);
        ASSERT_EQ(obrysy.size(), p.obrysu);
        if (!obrysy.empty()) EXPECT_FLOAT_EQ(obrysy[0].Kryti, p.krytiObrysu);
        if (p.bitmap) {
            // A 2:1 picture in the 6 x 4 box: 6 x 3, centred, at the element's opacity (half of
            // it when selected).
            EXPECT_EQ(bitmapy[0].Body[0], QPointF(-30, -15));
            EXPECT_EQ(bitmapy[0].Body[1], QPointF(30, 15));
            EXPECT_FLOAT_EQ(bitmapy[0].Kryti, p.vybrany ? 0.35f : 0.7f);
            if (p.ramecek) EXPECT_EQ(obrysy.back().Body[0], QPointF(-30, -15));
        }
        if (p.car) EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line"))[0].Body[0], QPointF(-30, -20));
    }
}

// The screen and the printer each have their own inversion: the raster drawn is prepared
// inverted exactly when the drawing's own setting asks for it.
TEST(InsertedPicture, InversionFollowsScreenOrPrinter) {
    const QByteArray png = PngPP(20, 10);
    struct tPripad {
        bool tisk, inverzeObrazovka, inverzeTiskarna, invertovano;
    };
    const tPripad pripady[] = {
        {false, false, false, false}, {false, true, false, true}, {false, false, true, false},
        {true, false, false, false},  {true, true, false, false}, {true, false, true, true},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(::testing::Message() << "print " << c.tisk << " screen " << c.inverzeObrazovka << " printer "
                                          << c.inverzeTiskarna);
        tKontextPP k;
        k.kde.Tisk = c.tisk;
        tObrazekVProjektu o(nullptr);
        o.InverzeObrazovka = c.inverzeObrazovka;
        o.InverzeTiskarna = c.inverzeTiskarna;
        o.VlozenyObrazek.NastavRawData(tvoRastr, png);
        o.Zobraz(&k.kde, 0, 0, 0);
        ASSERT_EQ(k.canvas->Druhu(QStringLiteral("Bitmap")).size(), 1u);
        // The raster as the drawing prepared it (a size-only request takes it as it is).
        const tObrazek *r = o.VlozenyObrazek.DejObrazekAZamkni(true, nullptr, false, 0, 255, false, 0, false);
        ASSERT_NE(r, nullptr);
        const QRgb vlevo = r->Bitmap32().pixel(1, 5), vpravo = r->Bitmap32().pixel(18, 5);
        o.VlozenyObrazek.OdemkniObrazek(r);
        // Red on the left and blue on the right, or their inverses cyan and yellow.
        EXPECT_EQ(qRed(vlevo), c.invertovano ? 0 : 255);
        EXPECT_EQ(qGreen(vlevo), c.invertovano ? 255 : 0);
        EXPECT_EQ(qBlue(vlevo), c.invertovano ? 255 : 0);
        EXPECT_EQ(qRed(vpravo), c.invertovano ? 255 : 0);
        EXPECT_EQ(qBlue(vpravo), c.invertovano ? 0 : 255);
    }
}

TEST(InsertedPicture, HandlesResizeAndMarkedPointsScaleAndTurn) {
    // Corners keep the opposite corner, down to 0.01.
    struct tPripad {
        int16_t cara;
        int32_t bod;
        double x, y;
        double sirka, vyska, X, Y;
    };
    const tPripad pripady[] = {
        {0, 1, 5, 4, 8, 6, 1, 1},         // upper right corner out: lower left stays at (-3, -2)
        {0, 3, -1, 0, 4, 2, 1, 1},        // lower left in: the upper right corner stays at (3, 2)
        {0, 1, -10, -10, 0.01, 0.01, -2.995, -1.995},  // beyond the opposite corner
        {2, 1, 4, 7, 7, 4, 0.5, 0},       // right edge: only the width
        {2, 0, 9, 3, 6, 5, 0, 0.5},       // top edge: only the height
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.cara * 10 + p.bod);
        tObrazekVProjektu o(nullptr);
        o.ZmenBodCary(p.cara, p.bod, 0, {p.x, p.y, 0});
        EXPECT_NEAR(o.Sirka, p.sirka, 1e-12);
        EXPECT_NEAR(o.Vyska, p.vyska, 1e-12);
        EXPECT_NEAR(o.X, p.X, 1e-12);
        EXPECT_NEAR(o.Y, p.Y, 1e-12);
    }
    // Marked points on a turned box: the dragged one lands where dropped, the other stays,
    // the box scales and turns with them and the distance is remembered.
    tObrazekVProjektu o(nullptr);
    o.X = 10;
    o.Y = 5;
    o.Uhel = 0.3;
    const tBod drzi = o.DejAbsBodCary(1, 0);
    const tBod a = o.DejAbsBodCary(1, 1);
    const tVrchol lokalni = o.DejBodCary(1, 1).v;
    // Twice as far from the other point and turned by 90 degrees about it.
    const tVrchol druhy = o.DejBodCary(1, 0).v;
    const double dx = lokalni.xx - druhy.xx, dy = lokalni.yy - druhy.yy;
    o.ZmenBodCary(1, 1, 0, {druhy.xx - 2 * dy, druhy.yy + 2 * dx, 0});
    EXPECT_NEAR(o.Sirka, 12, 1e-9);
    EXPECT_NEAR(o.Vyska, 8, 1e-9);
    EXPECT_NEAR(o.Uhel, 0.3 + M_PI / 2, 1e-9);
    EXPECT_NEAR(o.ZadanaDelka, 2 * std::hypot(dx, dy), 1e-9);
    const tBod drziPo = o.DejAbsBodCary(1, 0);
    EXPECT_NEAR(drziPo.xx, drzi.xx, 1e-9);
    EXPECT_NEAR(drziPo.yy, drzi.yy, 1e-9);
    EXPECT_NE(o.DejAbsBodCary(1, 1).xx, a.xx);
    // Dropped onto the other marked point: nothing changes.
    const double x = o.X, u = o.Uhel, s = o.Sirka;
    o.ZmenBodCary(1, 1, 0, o.DejBodCary(1, 0).v);
    EXPECT_EQ(o.X, x);
    EXPECT_EQ(o.Uhel, u);
    EXPECT_EQ(o.Sirka, s);
}

// Records the progress note, and how many messages had been shown when it ended.
struct tZaznamPrubehuPP : IPrubeh {
    explicit tZaznamPrubehuPP(const tZaznamDialogu *zpravy) : fZpravy(zpravy) { fPredtim = Prubeh::Nastav(this); }
    ~tZaznamPrubehuPP() override { Prubeh::Nastav(fPredtim); }
    QStringList texty;
    std::vector<size_t> zpravPriKonci;
    void Prubeh(const QString &text) override { texty << text; }
    void KonecPrubehu() override { zpravPriKonci.push_back(fZpravy->zaznamy.size()); }
    const tZaznamDialogu *fZpravy;
    IPrubeh *fPredtim = nullptr;
};

TEST(InsertedPicture, MetafilesBecomeRastersOrStayWithTheirElement) {
    const QString poznamka = QStringLiteral("Prosím počkejte, probíhá převod vloženého obrázku z") + QChar(0x00A0) +
                             QStringLiteral("formátu Windows Metafile do formátu JPG nebo PNG...");
    // A metafile an older project kept: converted at 300 dpi into raster data, the progress
    // note shown meanwhile.
    {
        tZaznamDialogu zpravy;
        tZaznamPrubehuPP prubeh(&zpravy);
        tBajty b;
        const QByteArray emf = MetafileRucne::SObdelnikem();
        b.str(QString()).u8(1).u8(0).u8(1).u8(tvoMetafile).i32(0).i32(0).i32(int32_t(emf.size())).raw(emf);
        tObrazekVProjektu o(nullptr);
        Precti(o.VlozenyObrazek, b.b);
        bool opraveno = false, odstranit = false;
        o.Oprav(opraveno, odstranit);
        EXPECT_TRUE(opraveno);
        EXPECT_FALSE(odstranit);
        EXPECT_EQ(o.VlozenyObrazek.TypVlozenehoObrazku(), tvoRastr);
        EXPECT_TRUE(o.VlozenyObrazek.UlozitDoProjektu());
        QImage img;
        ASSERT_TRUE(img.loadFromData(o.VlozenyObrazek.Data()));
        // 100 mm at 300 dpi; every pixel read below lies inside it.
        ASSERT_EQ(img.size(), QSize(1181, 591));
        EXPECT_LT(qGray(img.pixel(590, 295)), 40);   // the rectangle
        EXPECT_GT(qGray(img.pixel(50, 50)), 215);    // around it
        // Drawn now as any picture.
        tKontextPP k;
        o.Zobraz(&k.kde, 0, 0, 0);
        EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Bitmap")).size(), 1u);
        EXPECT_EQ(prubeh.texty, QStringList{poznamka});
        EXPECT_EQ(prubeh.zpravPriKonci, std::vector<size_t>{0});
        EXPECT_TRUE(zpravy.zaznamy.empty());
    }
    // One the converter cannot render is kept with its element and draws its cross; the note
    // is gone before the user is told.
    tZaznamDialogu zpravy;
    tZaznamPrubehuPP prubeh(&zpravy);
    QByteArray emf(88, '\0');
    emf[0] = 1;
    emf[40] = ' ';
    emf[41] = 'E';
    emf[42] = 'M';
    emf[43] = 'F';
    tObrazekVProjektu o(nullptr);
    o.VlozenyObrazek.NastavRawData(tvoMetafile, emf);
    bool opraveno = false, odstranit = false;
    o.Oprav(opraveno, odstranit);
    EXPECT_FALSE(odstranit);
    EXPECT_FALSE(opraveno);
    EXPECT_EQ(o.VlozenyObrazek.Data(), emf);
    EXPECT_EQ(o.VlozenyObrazek.TypVlozenehoObrazku(), tvoMetafile);
    tKontextPP k;
    o.Zobraz(&k.kde, 0, 0, 0);
    EXPECT_EQ(k.canvas->Druhu(QStringLiteral("Line")).size(), 2u);
    EXPECT_EQ(prubeh.texty, QStringList{poznamka});
    EXPECT_EQ(prubeh.zpravPriKonci, std::vector<size_t>{0});
    EXPECT_LE(zpravy.zaznamy.size(), 1u);  // told once per run of the program
    // A metafile whose bytes were never kept has nothing to show: removed.
    tBajty b;
    b.str(QString()).u8(0).u8(0).u8(1).u8(tvoMetafile).i32(0).i32(0);
    tObrazekVProjektu bez(nullptr);
    Precti(bez.VlozenyObrazek, b.b);
    odstranit = false;
    bez.Oprav(opraveno, odstranit);
    EXPECT_TRUE(odstranit);
    // Other kinds are left alone.
    tObrazekVProjektu rastr(nullptr);
    odstranit = opraveno = false;
    rastr.Oprav(opraveno, odstranit);
    EXPECT_FALSE(odstranit);
    EXPECT_FALSE(opraveno);
}

TEST(TitleBlockAndPicture, FuzzSeedsReadWholeAndWriteBack) {
    // The element-list fuzz target starts from these: each must be a whole list (its first
    // byte picks the read version, 0 the current one) so that fuzzing begins inside the records.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    for (const char *jmeno : {"popisova_pole", "vlozene_obrazky"}) {
        SCOPED_TRACE(jmeno);
        QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../fuzz/seeds/elementy/") + QString::fromLatin1(jmeno));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        ASSERT_FALSE(b.isEmpty());
        EXPECT_EQ(b[0], 0);
        TMemoryStream m(b.mid(1));
        tSeznam s;
        ASSERT_NO_THROW(s.l.Get(m));
        EXPECT_EQ(m.Position(), m.Size());
        ASSERT_EQ(s.l.Count(), 2);
        TMemoryStream zpet;
        s.l.Put(zpet, true);
        EXPECT_EQ(zpet.Data(), b.mid(1));
    }
}
