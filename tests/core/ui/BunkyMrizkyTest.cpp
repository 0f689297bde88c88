// The grid-cell helpers checked on real pixels: where the colour square, the aligned text and
// the icons land, and that a recoloured glyph keeps a key distinct from its colour.
#include "core/ui/BunkyMrizky.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kBila = 0xFFFFFFFFu;

QImage BilyObrazek(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kBila);
    return img;
}

// The least x of a pixel that is not white in the image, or -1.
int PrvniTmavySloupec(const QImage &img) {
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if ((img.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) return x;
    return -1;
}

}  // namespace

TEST(BunkyMrizky, BunkaBarvyKresliCtverecUprostred) {
    // A 20 x 10 cell at (0, 0): the square is 8 x 8 at (6, 1); in a cell at (30, 20) the same
    // square moves with the cell.
    struct Pripad {
        QRect bunka;
        QRect ctverec;
    };
    const Pripad pripady[] = {{QRect(0, 0, 20, 10), QRect(6, 1, 8, 8)}, {QRect(30, 20, 20, 10), QRect(36, 21, 8, 8)},
                              {QRect(0, 0, 10, 30), QRect(1, 11, 8, 8)}};
    for (const auto &c : pripady) {
        QImage img = BilyObrazek(60, 40);
        {
            QPainter p(&img);
            p.setBrush(QColor(Qt::white));
            p.setPen(QColor(Qt::red));
            UNI::KresliBunkuBarvy(p, c.bunka, 0x00FF00, true);
            // brush and pen are as before
            EXPECT_EQ(p.brush().color(), QColor(Qt::white));
            EXPECT_EQ(p.pen().color(), QColor(Qt::red));
        }
        const QRect &q = c.ctverec;
        // The outline in the contrast colour of white (black), the inside in the colour.
        EXPECT_EQ(img.pixel(q.left(), q.top()) & 0xFFFFFFu, 0x000000u) << q.left();
        EXPECT_EQ(img.pixel(q.right(), q.bottom()) & 0xFFFFFFu, 0x000000u);
        EXPECT_EQ(img.pixel(q.left() + 2, q.top() + 2) & 0xFFFFFFu, 0x00FF00u);
        // Nothing outside the square.
        EXPECT_EQ(img.pixel(q.left() - 1, q.top()), kBila);
        EXPECT_EQ(img.pixel(q.right() + 1, q.top()), kBila);
        EXPECT_EQ(img.pixel(q.left(), q.bottom() + 1), kBila);
    }
}

TEST(BunkyMrizky, BunkaBarvyBezCtverceJenVyplni) {
    QImage img = BilyObrazek(20, 10);
    QPainter p(&img);
    p.setBrush(QColor(0, 0, 255));
    UNI::KresliBunkuBarvy(p, QRect(0, 0, 20, 10), 0x00FF00, false);
    p.end();
    EXPECT_EQ(img.pixel(10, 5) & 0xFFFFFFu, 0x0000FFu);
    // A cell under one pixel across gets no square and no crash.
    QImage mala = BilyObrazek(4, 4);
    QPainter p2(&mala);
    p2.setBrush(QColor(Qt::white));
    UNI::KresliBunkuBarvy(p2, QRect(0, 0, 1, 1), 0x00FF00, true);
    p2.end();
    EXPECT_EQ(mala.pixel(0, 0), kBila);
}

TEST(BunkyMrizky, PoziceTextu) {
    // Cell 100 x 20 at (10, 5); text 30 wide, 12 high: y = 9, margin 4.
    const QRect b(10, 5, 100, 20);
    struct Pripad {
        int zarovnani, sirka, vyska;
        QPoint ocekavano;
    };
    const Pripad pripady[] = {
        {0, 30, 12, {14, 9}},    // left + margin
        {1, 30, 12, {76, 9}},    // right - margin - width
        {2, 30, 12, {45, 9}},    // centred
        {7, 30, 12, {10, 9}},    // unknown alignment: at the left edge
        {1, 300, 12, {12, 9}},   // too wide for the cell: at left + 2
        {2, 300, 12, {12, 9}},
        {0, 30, 19, {12, 5}},    // margin 0: at least 2 from the left
        {0, 30, 40, {12, 5}},    // taller than the cell: not above the top
    };
    for (const auto &c : pripady)
        EXPECT_EQ(UNI::PoziceTextuVBunce(b, c.zarovnani, c.sirka, c.vyska), c.ocekavano)
            << c.zarovnani << " " << c.sirka << " " << c.vyska;
}

TEST(BunkyMrizky, TextVpravoSirsiNezBunkaZacinaUOkraje) {
    QImage img = BilyObrazek(80, 20);
    QPainter p(&img);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::black);
    const QRect bunka(10, 0, 30, 20);
    UNI::KresliTextVBunce(p, bunka, 1, QStringLiteral("IIIIIIIIIIIIIIIIIIIIIIIIIIIII"));
    p.end();
    const int x = PrvniTmavySloupec(img);
    ASSERT_GE(x, 0);
    EXPECT_GE(x, 12);   // starts at left + 2, not cut off on the left
    EXPECT_LE(x, 15);
    // clipped to the cell
    for (int y = 0; y < img.height(); ++y) EXPECT_EQ(img.pixel(41, y), kBila);
}

TEST(BunkyMrizky, PrebarveniGlyphu) {
    // A 4 x 4 glyph: white background (the bottom-left pixel) with a black diagonal above it.
    QImage glyph = BilyObrazek(4, 4);
    for (int i = 1; i < 4; ++i) glyph.setPixel(i, 3 - i, 0xFF000000u);
    struct Pripad {
        TColor barva;
        TColor klic;
        QRgb klicRgb, barvaRgb;
    };
    // TColor is 0x00BBGGRR: 0x110000 is blue 0x11, 0xEE0000 blue 0xEE.
    const Pripad pripady[] = {{0x0000FF, 0x110000, 0x000011, 0xFF0000}, {0x110000, 0xEE0000, 0x0000EE, 0x000011}};
    for (const auto &c : pripady) {
        const UNI::tGlyph g = UNI::PrebarviGlyph(glyph, c.barva);
        EXPECT_EQ(g.Klic, c.klic);
        EXPECT_EQ(g.Obrazek.pixel(0, 3) & 0xFFFFFFu, c.klicRgb);
        EXPECT_EQ(g.Obrazek.pixel(3, 0) & 0xFFFFFFu, c.barvaRgb);
        // The transparent form keeps the glyph and drops the background.
        const QImage t = g.SPruhlednosti();
        EXPECT_EQ(qAlpha(t.pixel(0, 3)), 0);
        EXPECT_EQ(qAlpha(t.pixel(3, 0)), 255);
        EXPECT_EQ(t.pixel(3, 0) & 0xFFFFFFu, c.barvaRgb);
    }
    EXPECT_TRUE(UNI::PrebarviGlyph(QImage(), 0xFF).Obrazek.isNull());
}

TEST(BunkyMrizky, IkonaVeStreduASBunkou) {
    QImage ikona(4, 4, QImage::Format_ARGB32);
    ikona.fill(0xFF000000u);
    const UNI::tObrazkyBunek obrazky{ikona};
    // Centred in a 20 x 10 cell: (8, 3); shifted by 5: (13, 3); a missing index draws nothing.
    struct Pripad {
        int index, posun;
        int x;  // -1: nothing drawn
    };
    const Pripad pripady[] = {{0, 0, 8}, {0, 5, 13}, {3, 0, -1}, {-1, 0, -1}};
    for (const auto &c : pripady) {
        QImage img = BilyObrazek(30, 10);
        QPainter p(&img);
        UNI::KresliIkonuVeStredu(p, QRect(0, 0, 20, 10), &obrazky, c.index, true, c.posun);
        p.end();
        EXPECT_EQ(PrvniTmavySloupec(img), c.x) << c.index << " " << c.posun;
        if (c.x >= 0) EXPECT_EQ(img.pixel(c.x, 3) & 0xFFFFFFu, 0u);
    }
    // The fill shift fills the cell with the brush and centres the icon.
    QImage img = BilyObrazek(20, 10);
    QPainter p(&img);
    p.setBrush(QColor(0, 255, 0));
    UNI::KresliIkonuVeStredu(p, QRect(0, 0, 20, 10), &obrazky, 0, true, UNI::kVyplnitBunku);
    p.end();
    EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(img.pixel(8, 3) & 0xFFFFFFu, 0u);

    // An icon cell recolours a black-on-white glyph: the icon square is 10 + 2 wide.
    QImage glyph = BilyObrazek(4, 4);
    glyph.setPixel(1, 1, 0xFF000000u);
    const UNI::tObrazkyBunek glyphy{glyph};
    QImage bunka = BilyObrazek(60, 10);
    QPainter pb(&bunka);
    pb.setBrush(QColor(Qt::white));
    UNI::KresliBunkuSIkonou(pb, QRect(0, 0, 60, 10), &glyphy, 0x0000FF, 2, QString(), 0);
    pb.end();
    // (12 - 4) / 2 = 4, (10 - 4) / 2 = 3: the glyph pixel (1, 1) lands at (5, 4), red;
    // the glyph's background stays transparent over the white cell.
    EXPECT_EQ(bunka.pixel(5, 4) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(bunka.pixel(4, 3), kBila);
}

TEST(BunkyMrizky, ZmensiObdelnikAIkonaDoObrazku) {
    QRect r(10, 10, 20, 20);
    UNI::ZmensiObdelnik(r, 3);
    EXPECT_EQ(r, QRect(13, 13, 14, 14));
    UNI::ZmensiObdelnik(r, -5);
    EXPECT_EQ(r, QRect(8, 8, 24, 24));

    QImage ikona(4, 4, QImage::Format_ARGB32);
    ikona.fill(0xFF00FF00u);
    const UNI::tObrazkyBunek obrazky{ikona};
    QLabel l;
    UNI::IkonaDoObrazku(&obrazky, 0, &l);
    EXPECT_EQ(l.pixmap().size(), QSize(4, 4));
    UNI::IkonaDoObrazku(&obrazky, -1, &l);
    EXPECT_TRUE(l.pixmap().isNull());
    UNI::IkonaDoObrazku(nullptr, 0, nullptr);  // no label: nothing happens
}

TEST(BunkyMrizky, BarvyBunkyPodleStavu) {
    QWidget w;
    QPalette pal = w.palette();
    pal.setColor(QPalette::Highlight, QColor(10, 20, 30));
    pal.setColor(QPalette::HighlightedText, QColor(200, 210, 220));
    pal.setColor(QPalette::Button, QColor(0, 0, 0));
    pal.setColor(QPalette::Base, QColor(250, 250, 250));
    pal.setColor(QPalette::Text, QColor(1, 2, 3));
    w.setPalette(pal);
    QImage img = BilyObrazek(2, 2);
    QPainter p(&img);
    UNI::NastavBarvyBunky(p, &w, true, true);  // selected wins over fixed
    EXPECT_EQ(p.brush().color(), QColor(10, 20, 30));
    EXPECT_EQ(p.pen().color(), QColor(200, 210, 220));
    UNI::NastavBarvyBunky(p, &w, false, true);
    EXPECT_EQ(p.brush().color(), QColor(0, 0, 0));
    EXPECT_EQ(p.pen().color(), QColor(255, 255, 255));  // contrast of black
    UNI::NastavBarvyBunky(p, &w, false, false);
    EXPECT_EQ(p.brush().color(), QColor(250, 250, 250));
    EXPECT_EQ(p.pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(p.brush().style(), Qt::SolidPattern);
}
