// The plan preview frame: the envelope with its margin fills the area, the zoom keeps its
// limits and the wheel's rate, the scroll bars move the view and the owner draws through the
// frame's context.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "dialogs/zaklad/ui/frNahled.h"

namespace {
struct NahledFrame_ : ::testing::Test {
    TfrNahledFrame f;
    NahledFrame_() {
        f.resize(240, 200);
        f.show();
        QApplication::processEvents();
        f.NastavRozmery(nullptr, 1, 10, 20, 14, 22);
    }
    // The screen point of a plan point.
    QPointF Obraz(double x, double y) const {
        double nx = 0, ny = 0;
        f.Platno->TransMonXyDouble(x, y, nx, ny);
        return {nx, ny};
    }
};
} // namespace

TEST_F(NahledFrame_, TheEnvelopeWithItsMarginFillsTheArea) {
    EXPECT_TRUE(f.PaintBox->isVisible());
    EXPECT_DOUBLE_EQ(f.Sirka, 6);
    EXPECT_DOUBLE_EQ(f.Vyska, 4);
    const int w = f.PaintBox->width(), h = f.PaintBox->height();
    const QPointF stred = Obraz(12, 21);
    EXPECT_NEAR(stred.x(), w / 2, 1);
    EXPECT_NEAR(stred.y(), h / 2, 1);
    // The margin's corners touch the area on the tighter axis and stay inside on the other.
    const QPointF lh = Obraz(9, 23), pd = Obraz(15, 19);
    const double k = std::min(w / 6.0, h / 4.0);
    EXPECT_NEAR(pd.x() - lh.x(), 6 * k, 1e-6);
    EXPECT_NEAR(pd.y() - lh.y(), 4 * k, 1e-6);  // plan y up, screen y down
    EXPECT_GE(lh.x(), -0.5);
    EXPECT_LE(pd.x(), w + 0.5);
}

TEST_F(NahledFrame_, ZoomStaysWithinItsLimits) {
    struct {
        const char *nazev;
        double koef, po;
        bool zmena;
    } const pripady[] = {
        {"enlarge", 1.1, 1.1, true},
        {"far beyond the top stops at 100", 1e9, 100, true},
        {"nothing more above", 2, 100, false},
        {"far below stops at 0.1", 1e-9, 0.1, true},
        {"not a number", std::nan(""), 0.1, false},
    };
    for (const auto &c : pripady) {
        EXPECT_EQ(f.Zoomuj(c.koef), c.zmena) << c.nazev;
        EXPECT_NEAR(f.MKoef, c.po, 1e-12) << c.nazev;
    }
    f.LupaAkorat();
    EXPECT_EQ(f.MKoef, 1);
}

TEST_F(NahledFrame_, WheelNotchesZoomByTheirRate) {
    f.Kolecko(-120);
    EXPECT_NEAR(f.MKoef, std::pow(0.965, 3), 1e-12);
    f.Kolecko(120);
    EXPECT_NEAR(f.MKoef, 1, 1e-12);
    f.Kolecko(240);
    EXPECT_NEAR(f.MKoef, std::pow(0.965, -6), 1e-12);
}

TEST_F(NahledFrame_, ScrollBarsMoveTheViewAndCentrBringsItBack) {
    f.sbHorizontalni->setValue(f.sbHorizontalni->maximum());
    // Half the range to the right moves the centre by half the width.
    EXPECT_DOUBLE_EQ(f.Platno->PosunX, 12 + 3);
    f.sbVertikalni->setValue(f.sbVertikalni->minimum());
    EXPECT_DOUBLE_EQ(f.Platno->PosunY, 21 + 2);
    f.Centr->click();
    EXPECT_DOUBLE_EQ(f.Platno->PosunX, 12);
    EXPECT_DOUBLE_EQ(f.Platno->PosunY, 21);
    EXPECT_FALSE(f.aMrizka->isVisible());
    f.NastavMrizku(true);
    EXPECT_TRUE(f.aMrizka->isVisible());
}

TEST_F(NahledFrame_, TheOwnerDrawsThroughTheFramesMapping) {
    int volani = 0;
    QPointF stred;
    bool zacato = false;
    f.Kresli = [&](tPlatno &p) {
        ++volani;
        double x = 0, y = 0;
        p.TransMonXyDouble(12, 21, x, y);
        stred = {x, y};
        // The frame has begun the canvas: the owner does not wrap its drawing itself.
        zacato = p.UniCanvas && p.UniCanvas->IsDrawing();
    };
    f.PaintBox->repaint();
    EXPECT_EQ(volani, 1);
    EXPECT_TRUE(zacato);
    // Ended and handed back after the drawing.
    EXPECT_EQ(f.Platno->UniCanvas, nullptr);
    EXPECT_NEAR(stred.x(), f.PaintBox->width() / 2, 1);
    EXPECT_NEAR(stred.y(), f.PaintBox->height() / 2, 1);
}

TEST_F(NahledFrame_, TheAreaIsFilledWithItsBackgroundUnderTheOwnersDrawing) {
    struct {
        const char *nazev;
        TAlphaColor pozadi;
        QColor ocekavana;
    } const pripady[] = {
        {"white unless set", 0xFFFFFFFFu, QColor(255, 255, 255)},
        {"the owner's colour", 0xFF204060u, QColor(0x20, 0x40, 0x60)},
        {"always opaque", 0x00336699u, QColor(0x33, 0x66, 0x99)},
    };
    f.Kresli = [](tPlatno &p) { p.UniCanvas->Line(11, 21, 13, 21); };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        if (c.pozadi != 0xFFFFFFFFu) f.PozadiBgra = c.pozadi;
        const QImage obraz = f.PaintBox->grab().toImage();
        EXPECT_EQ(obraz.pixelColor(2, 2), c.ocekavana);
        // The owner's line lies on it.
        const QPointF a = Obraz(12, 21);
        EXPECT_NE(obraz.pixelColor(int(a.x()), int(a.y())), c.ocekavana);
    }
}

// The view buttons, clicked with the pointer: each is enabled exactly where its click changes
// what the area shows, and a click on an enabled one does change it.
TEST_F(NahledFrame_, ViewButtonsAreEnabledWhereTheyChangeTheView) {
    // centr, zoom out, zoom in, show all
    const auto stav = [&] {
        return std::vector<bool>{f.Centr->isEnabled(), f.aZmensit->isEnabled(), f.aZvetsit->isEnabled(), f.aLupaAkorat->isEnabled()};
    };
    const auto pohled = [&] { return std::vector<double>{f.Platno->fKX, f.Platno->PosunX, f.Platno->PosunY}; };
    const auto posun = [&] {
        QTest::mouseClick(f.sbHorizontalni, Qt::LeftButton, {}, QPoint(f.sbHorizontalni->width() - 20, f.sbHorizontalni->height() / 2));
    };
    struct {
        const char *nazev;
        QToolButton *tlacitko;        // clicked, else krok runs
        std::function<void()> krok;
        std::vector<bool> povoleno;   // after it
    } const pripady[] = {
        {"a fresh view: centred and whole", nullptr, [] {}, {false, true, true, false}},
        {"zoomed in", f.aZvetsit, {}, {false, true, true, true}},
        {"zoomed out again: the whole view", f.aZmensit, {}, {false, true, true, false}},
        {"scrolled aside by a click on the bar", nullptr, posun, {true, true, true, true}},
        {"centred again", f.Centr, {}, {false, true, true, false}},
        {"at the top of the zoom", nullptr, [&] { f.Zoomuj(1e9); }, {false, true, false, true}},
        {"shown whole again", f.aLupaAkorat, {}, {false, true, true, false}},
        {"an empty envelope: nothing drawn to move or zoom", nullptr, [&] { f.NastavRozmery(nullptr, 0.2, 0, 0, 0, 0); }, {false, false, false, false}},
        {"an envelope again", nullptr, [&] { f.NastavRozmery(nullptr, 1, 10, 20, 14, 22); }, {false, true, true, false}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        const std::vector<double> pred = pohled();
        if (c.tlacitko) {
            EXPECT_TRUE(c.tlacitko->isEnabled());
            QTest::mouseClick(c.tlacitko, Qt::LeftButton, {}, c.tlacitko->rect().center());
            EXPECT_NE(pohled(), pred) << "the click changed nothing";
        } else {
            c.krok();
        }
        EXPECT_EQ(stav(), c.povoleno);
    }
}
