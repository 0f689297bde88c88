// The record editor's small editors: crown outline, growth curve and month colours.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/ui/DrevinyPodDialogy.h"

using namespace Qt::StringLiterals;

namespace {

// Fills a zeroed outline, with Pocet doubling as the write index. Slots after the count stay zero,
// which the memcmp checks further down depend on. The caller must not pass more points than the
// arrays hold; five is the most used here.
tTvar Obrys(std::initializer_list<std::pair<int, int>> body) {
    tTvar t{};
    for (const auto &b : body) {
        t.x[t.Pocet] = uint8_t(b.first);
        t.y[t.Pocet] = uint8_t(b.second);
        ++t.Pocet;
    }
    return t;
}

// Reads just the first Pocet points, so values left in later slots do not affect a comparison made
// through it.
std::vector<std::pair<int, int>> Body(const tTvar &t) {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < t.Pocet; ++i) v.emplace_back(t.x[i], t.y[i]);
    return v;
}

using tBody = std::vector<std::pair<int, int>>;

// Drags from z to kam with the left button. The move names no button as its cause but the left one
// as held, which is how Qt reports a drag. It is sent straight to w, so kam may lie outside the
// widget.
void Tahni(QWidget *w, QPoint z, QPoint kam) {
    QTest::mousePress(w, Qt::LeftButton, {}, z);
    QMouseEvent pohyb(QEvent::MouseMove, kam, w->mapToGlobal(kam), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &pohyb);
    QTest::mouseRelease(w, Qt::LeftButton, {}, kam);
}

} // namespace

// Points count from 1 here, so bod 2 is index 1 in the arrays. Height is held between the two
// neighbours and x between 0 and 100: point 2 moved to (50, -20) ends at (50, 0), because point 1
// has height 0.
TEST(TvarKorunyTest, DraggedPointsStayOrderedAndInside) {
    struct tPripad {
        const char *popis;
        int bod, x, y;
        tBody ocekavane;
    };
    const tTvar puvodni = Obrys({{10, 0}, {80, 40}, {60, 90}});
    const tPripad pripady[] = {
        {"middle above the one before stops at its height", 2, 50, -20, {{10, 0}, {50, 0}, {60, 90}}},
        {"middle below the one after stops at its height", 2, 50, 95, {{10, 0}, {50, 90}, {60, 90}}},
        {"right beyond the area stops at 100", 2, 180, 50, {{10, 0}, {100, 50}, {60, 90}}},
        {"left of the axis stops at 0", 3, -5, 99, {{10, 0}, {80, 40}, {0, 99}}},
        {"the first not above the top", 1, 20, -7, {{20, 0}, {80, 40}, {60, 90}}},
        {"the last not below the ground", 3, 60, 130, {{10, 0}, {80, 40}, {60, 100}}},
        {"a point that does not exist changes nothing", 4, 5, 5, {{10, 0}, {80, 40}, {60, 90}}},
    };
    for (const tPripad &p : pripady) {
        // A fresh copy for each case keeps one move from shifting the limits of the next.
        tTvar t = puvodni;
        TvarKoruny::PosunBod(t, p.bod, p.x, p.y);
        EXPECT_EQ(Body(t), p.ocekavane) << p.popis;
    }
}

TEST(TvarKorunyTest, AddingAndRemovingPoints) {
    // With none selected the new point goes between points 1 and 2, halfway.
    tTvar t = Obrys({{10, 0}, {81, 41}});
    // Halves are cut off, not rounded: (10 + 81) / 2 gives 45 and (0 + 41) / 2 gives 20.
    ASSERT_TRUE(TvarKoruny::PridejBod(t, 0));
    EXPECT_EQ(Body(t), (tBody{{10, 0}, {45, 20}, {81, 41}}));
    // Before the selected point.
    ASSERT_TRUE(TvarKoruny::PridejBod(t, 3));
    // Point 3 was (81, 41), so the new one is halfway between it and (45, 20): 126 / 2 = 63 and 61
    // / 2 = 30.
    EXPECT_EQ(Body(t), (tBody{{10, 0}, {45, 20}, {63, 30}, {81, 41}}));
    ASSERT_TRUE(TvarKoruny::PridejBod(t, 1));
    EXPECT_EQ(t.Pocet, 5);
    // Five points is the limit. The refusal must also leave the count alone.
    EXPECT_FALSE(TvarKoruny::PridejBod(t, 0));
    EXPECT_EQ(t.Pocet, 5);

    // The result tells the dialog which warning to show: 1 when no point is selected, 2 when just
    // two points are left, 0 when the point was removed.
    EXPECT_EQ(TvarKoruny::OdeberBod(t, 0), 1);
    t = Obrys({{10, 0}, {80, 40}, {60, 90}});
    EXPECT_EQ(TvarKoruny::OdeberBod(t, 3), 0);
    // Removing lowers the count, and Uzavri is then expected to leave zeros in the slot behind it,
    // so stored records hold no remains of old points.
    TvarKoruny::Uzavri(t);
    EXPECT_EQ(Body(t), (tBody{{10, 0}, {80, 40}}));
    EXPECT_EQ(t.x[2], 0);
    EXPECT_EQ(t.y[2], 0);
    EXPECT_EQ(TvarKoruny::OdeberBod(t, 1), 2);
    EXPECT_EQ(t.Pocet, 2);

    // A damaged count never reaches past the arrays.
    tTvar poskozeny = Obrys({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    // A count of 200 is treated as the full five, so removing point 5 leaves 4.
    poskozeny.Pocet = 200;
    EXPECT_EQ(TvarKoruny::OdeberBod(poskozeny, 5), 0);
    EXPECT_EQ(poskozeny.Pocet, 4);
    tTvar jeden = Obrys({{30, 0}});
    ASSERT_TRUE(TvarKoruny::PridejBod(jeden, 0));
    // A single point has no second one to halve the distance to, so the new point goes on the axis
    // at the ground, (0, 100).
    EXPECT_EQ(Body(jeden), (tBody{{30, 0}, {0, 100}}));
}

TEST(TvarKorunyTest, ABoxSmallerThanItsMarginsHasNoArea) {
    for (const QSize &s : {QSize(10, 10), QSize(1, 1), QSize(0, 0), QSize(300, 8)}) {
        const tOblastTvaru o = tOblastTvaru::ProBox(s.width(), s.height(), 5);
        EXPECT_FALSE(o.Platna()) << s.width() << "x" << s.height();
        int x = -1, y = -1;
        EXPECT_FALSE(o.Procenta({3, 3}, x, y));
        // Since points count from 1, a result of 0 means no point was hit, even though the outline
        // has a point at (0, 0).
        EXPECT_EQ(TvarKoruny::NajdiBod(Obrys({{0, 0}, {0, 100}}), o, {0, 0}), 0);
    }
    const tOblastTvaru o = tOblastTvaru::ProBox(211, 111, 5);
    ASSERT_TRUE(o.Platna());
    int x = 0, y = 0;
    // Percent to pixel and back must return the same numbers, otherwise merely clicking a point
    // could move it.
    ASSERT_TRUE(o.Procenta(o.Bod(40, 70), x, y));
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 70);
    // Left of the axis counts as the axis.
    ASSERT_TRUE(o.Procenta({0, o.y1}, x, y));
    EXPECT_EQ(x, 0);
}

TEST(TvarKorunyTest, DialogCopiesDragsWarnsAndWritesOnlyOnOk) {
    const tLokalizace cestina(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tZaznamDialogu dialogy;
    tTvar dospela = Obrys({{10, 0}, {80, 40}, {60, 90}});
    const tTvar mlada = Obrys({{5, 10}, {40, 100}});
    {
        TDrevinyTvarForm f;
        f.NASTAV(&dospela, mlada, 1500, 900);
        f.resize(400, 420);
        f.show();
        ASSERT_TRUE(f.Oblast().Platna());
        // The middle point dragged above the first one stops at its height.
        const tOblastTvaru o = f.Oblast();
        // The target is 30 pixels above the line of height 0, so the result must come from the
        // limit set by point 1 and not from the mouse position. The x may differ by 1, since a
        // position is rounded to whole pixels on the way.
        Tahni(f.pxTvar, o.Bod(80, 40), o.Bod(80, 0) - QPoint(0, 30));
        EXPECT_EQ(f.oznaceny, 2);
        EXPECT_EQ(f.w.y[1], 0);
        EXPECT_NEAR(f.w.x[1], 80, 1);
        EXPECT_EQ(dospela.y[1], 40);  // the caller's outline waits for OK

        // "&Kopírovat" takes the young outline unchanged; OK stores it, zeros after the count.
        f.bKopirovat->click();
        EXPECT_EQ(f.oznaceny, 0);
        f.bOdstranit->click();
        f.oznaceny = 1;
        f.bOdstranit->click();
        // The order matters: copying cleared the selection, so the first click meets the check for
        // a selected point. With point 1 selected, the second meets the limit of two points, as
        // the young outline has just two.
        EXPECT_EQ(dialogy.Texty(), (QStringList{u"Nejprve označte bod, který chcete odstranit."_s,
                                                u"Alespoň dva body musí zůstat."_s}));
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        // The whole structure is compared, so the old third point (60, 90) must have been
        // overwritten with zeros too.
        EXPECT_EQ(std::memcmp(&dospela, &mlada, sizeof dospela), 0);
    }
    {
        // Storno leaves the caller's outline; a sixth point is refused with its warning.
        dialogy.zaznamy.clear();
        tTvar pet = Obrys({{1, 0}, {2, 10}, {3, 20}, {4, 30}, {5, 40}});
        const tTvar pred = pet;
        TDrevinyTvarForm f;
        f.NASTAV(&pet, mlada, 0, 0);
        f.show();
        f.bPridat->click();
        EXPECT_EQ(dialogy.Texty(), QStringList{u"Více bodů již není možné zadat."_s});
        f.oznaceny = 5;
        f.bOdstranit->click();
        // The working copy f.w did lose a point, which makes the comparison after Storno
        // meaningful.
        EXPECT_EQ(f.w.Pocet, 4);
        QTest::mouseClick(f.btnStorno, Qt::LeftButton);
        EXPECT_EQ(std::memcmp(&pet, &pred, sizeof pet), 0);
    }
}

TEST(RustDrevinyTest, PointsAndPercentNeverDivideByZero) {
    const QRect v = RustDreviny::Vnitrek(300, 200, 8, 16, 14);
    const DrevinyDat::tStari stari = {1, 2, 3, 4, 5, 9, 13, 17, 21, 25};
    tRust r{};
    for (int i = 0; i < 10; ++i) r[i] = uint8_t(10 * i);
    // The expected value reduces to v.right() - 1, the same column the last point must reach below
    // when the ages are zero.
    EXPECT_EQ(RustDreviny::Bod(v, stari, r, 9).x(), v.left() + v.right() - v.left() - 1);
    EXPECT_EQ(RustDreviny::Bod(v, stari, r, 0).y(), v.bottom() - 1);
    // Ages of zero spread the points evenly.
    const DrevinyDat::tStari nuly{};
    // With all ages zero there is no age span to divide by, so the position has to come from the
    // index instead.
    const QPoint prvni = RustDreviny::Bod(v, nuly, r, 0), posledni = RustDreviny::Bod(v, nuly, r, 9);
    EXPECT_LT(prvni.x(), posledni.x());
    EXPECT_EQ(posledni.x(), v.right() - 1);
    // An area without height gives no percent; above the top is 100, below the ground 0.
    const QRect plocha = RustDreviny::Vnitrek(50, 30, 8, 16, 14);
    EXPECT_EQ(RustDreviny::Procenta(plocha, 5), -1);
    EXPECT_EQ(RustDreviny::Procenta(v, v.top() - 50), 100);
    EXPECT_EQ(RustDreviny::Procenta(v, v.bottom() + 50), 0);
    EXPECT_DOUBLE_EQ(RustDreviny::Metry(2500, 100), 25.0);
    // 41 % of 1234 cm is 505.94 cm, rounded to 506 and shown as 5.06 m; cutting off would give
    // 5.05.
    EXPECT_DOUBLE_EQ(RustDreviny::Metry(1234, 41), 5.06);
}

TEST(RustDrevinyTest, StandardDragAndOk) {
    const tLokalizace cestina(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tRust rust = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    tDrevina d{};
    d.Cha.Vek = 60;
    TDrevinyRustForm f;
    f.NASTAV(&rust, 2500, 1200, 60, DrevinyDat::SpocitejStari(d));
    f.resize(520, 420);
    f.show();
    EXPECT_EQ(f.Hodnoty->item(0, 1)->text(), u"5"_s);
    // Row 1 holds the height: 5 % of 2500 cm is 1.25 m, written with the decimal comma of the
    // Czech locale set above.
    EXPECT_EQ(f.Hodnoty->item(1, 1)->text(), u"1,25"_s);

    f.bStandardni->click();
    EXPECT_EQ(std::vector<int>(f.w, f.w + 10), (std::vector<int>{21, 41, 60, 76, 88, 97, 100, 100, 100, 100}));
    f.bObnovit->click();
    EXPECT_EQ(f.w[0], 5);

    // The first point dragged to the top: 100 % and the full adult size at its age.
    const QRect v = f.Vnitrek();
    // The position is worked out from f.w after the reset and from the same ages the form was
    // given; otherwise the press would miss the point.
    const QPoint bod = RustDreviny::Bod(v, DrevinyDat::SpocitejStari(d), f.w, 0);
    // Press, move and release are sent separately because the box with current values must be
    // checked while the button is still down.
    QTest::mousePress(f.pxRust, Qt::LeftButton, {}, bod);
    EXPECT_TRUE(f.gAktualni->isVisibleTo(&f));
    QMouseEvent pohyb(QEvent::MouseMove, QPointF(bod.x(), v.top() - 20), f.pxRust->mapToGlobal(QPointF(bod.x(), v.top() - 20)),
                      Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(f.pxRust, &pohyb);
    EXPECT_EQ(f.w[0], 100);
    EXPECT_EQ(f.lAktualni->text(), u"25,00 m, 12,00 m, 100 %"_s);
    EXPECT_EQ(f.Hodnoty->item(1, 1)->text(), u"25,00"_s);
    // The release comes at the old position, yet the value stored by OK is 100, so letting go must
    // not set a new value.
    QTest::mouseRelease(f.pxRust, Qt::LeftButton, {}, bod);
    EXPECT_FALSE(f.gAktualni->isVisibleTo(&f));
    EXPECT_EQ(rust[0], 5);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(rust[0], 100);
    // The second point stays at 10 below a first one of 100: unlike crown points, growth points do
    // not limit each other.
    EXPECT_EQ(rust[1], 10);
}

TEST(BarvyMesicuTest, CellsPaintAndTakeColoursAndOnlyOkWritesBack) {
    tZaznamDialogu dialogy;
    tDrevina d{};
    // The three ranges do not overlap, so a value alone tells its row and month: 46 is 40 + 6, the
    // flowers of July.
    for (int m = 0; m < 12; ++m) {
        d.Cha.kListy[m] = uint8_t(20 + m);
        d.Cha.kKvety[m] = uint8_t(40 + m);
        d.Cha.kPlody[m] = uint8_t(60 + m);
    }
    d.Cha.Svetlost = -17;
    d.Cha.Plnost = 33;
    {
        // Confirmed without a change: the record is as it was, shading included.
        const tDrevina pred = d;
        TDrevinyFrm2Form f;
        f.Nastav(&d);
        EXPECT_EQ(f.VybranaBarva, 25);  // June's foliage
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_EQ(std::memcmp(&d, &pred, sizeof d), 0);
    }
    {
        TDrevinyFrm2Form f;
        f.Nastav(&d);
        f.show();
        // July's flower colour taken with the right button and painted on August with the left.
        auto klik = [&f](int r, int c, Qt::MouseButton b) {
            const QRect bunka = f.Mrizka->visualRect(f.Mrizka->model()->index(r, c));
            QTest::mouseClick(f.Mrizka->viewport(), b, {}, bunka.center());
        };
        klik(2, 7, Qt::RightButton);
        EXPECT_EQ(f.VybranaBarva, 46);
        klik(2, 8, Qt::LeftButton);
        EXPECT_EQ(f.Bunka(2, 8), 46);
        // A heading cell and a release on another cell do nothing.
        klik(0, 3, Qt::LeftButton);
        klik(2, 0, Qt::LeftButton);
        const QRect a = f.Mrizka->visualRect(f.Mrizka->model()->index(3, 1));
        const QRect b = f.Mrizka->visualRect(f.Mrizka->model()->index(3, 2));
        // The brush holds 46, so a cell painted by mistake would no longer show its 60 or 61.
        QTest::mousePress(f.Mrizka->viewport(), Qt::LeftButton, {}, a.center());
        QTest::mouseRelease(f.Mrizka->viewport(), Qt::LeftButton, {}, b.center());
        EXPECT_EQ(f.Bunka(3, 1), 60);
        EXPECT_EQ(f.Bunka(3, 2), 61);
        EXPECT_EQ(d.Cha.kKvety[7], 47);  // nothing before OK
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_EQ(d.Cha.kKvety[7], 46);
        EXPECT_EQ(d.Cha.kKvety[6], 46);
        EXPECT_EQ(d.Cha.Svetlost, -17);
    }
    {
        // Filter mode writes the month arrays of the filter record and nothing else.
        tDrevinaFiltr filtr{};
        filtr.Cha.Kura = 9;
        filtr.Cha.kPlody[0] = 5;
        TDrevinyFrm2Form f;
        f.NastavFiltr(&filtr);
        EXPECT_FALSE(f.gStinovani->isVisibleTo(&f));
        f.VybranaBarva = 77;
        // This form is not shown, so cells are painted by calling Klik directly instead of through
        // mouse events.
        f.Klik(3, 12, Qt::LeftButton);
        f.Klik(1, 1, Qt::LeftButton);
        // The answer has to be queued before Obnovit asks its question. The reset drops both
        // painted cells but keeps the brush at 77, so the fruit of December is painted again
        // afterwards.
        dialogy.odpovedi = {1};
        f.Obnovit();
        EXPECT_EQ(f.Bunka(1, 1), 0);
        f.Klik(3, 12, Qt::LeftButton);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        tDrevinaFiltr ocekavany{};
        ocekavany.Cha.Kura = 9;
        ocekavany.Cha.kPlody[0] = 5;
        ocekavany.Cha.kPlody[11] = 77;
        EXPECT_EQ(std::memcmp(&filtr, &ocekavany, sizeof filtr), 0);
    }
}

// The rows fit a flower share of 40 plus the intensity, held between 0 and 100; foliage and its
// lighter shade split the rest, 55 and 5 at intensity 0. Two combined colours get 40 / 2 = 20
// each. Unset colours keep their place with share 0, and with none set the shares add up to just
// 60.
TEST(BarvyTrvalkyTest, MixtureSharesFollowIntensityAndTheChosenFlowerColour) {
    struct tPripad {
        const char *popis;
        int intenzita;
        bool kombinovat;
        int akt;
        std::vector<uint8_t> kvety;  // the five flower colours
        std::vector<uint8_t> indexyKvetu, podily;
    };
    const tPripad pripady[] = {
        {"combined: the set colours share the flowers' part", 0, true, 0, {5, 0, 7, 0, 0}, {5, 0, 7, 0, 0}, {55, 5, 20, 0, 20, 0, 0}},
        {"combined without flower colours divides nothing", 0, true, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {55, 5, 0, 0, 0, 0, 0}},
        {"single: the swatch changed last", 0, false, 2, {5, 0, 7, 0, 0}, {7}, {55, 5, 40}},
        {"single: an empty last swatch falls back to the first", 0, false, 1, {5, 0, 7, 0, 0}, {5}, {55, 5, 40}},
        {"highest intensity: flowers only", 60, false, 0, {5, 0, 0, 0, 0}, {5}, {0, 0, 100}},
        {"lowest intensity: foliage only", -40, false, 0, {5, 0, 0, 0, 0}, {5}, {92, 8, 0}},
        {"a stored intensity beyond the track bar is clamped", 100, false, 0, {5, 0, 0, 0, 0}, {5}, {0, 0, 100}},
    };
    for (const tPripad &p : pripady) {
        tCharaktTrvalky t{};
        t.BarvaOlisteni = 2;
        t.KvetyIntenzita = int8_t(p.intenzita);
        t.KvetyKombinovatBarvy = p.kombinovat;
        for (int i = 0; i < 5; ++i) t.KvetyBarvy[i] = p.kvety[size_t(i)];
        std::vector<uint8_t> indexy, podily;
        // p.akt counts from 0: 2 picks colour 7, while 1 points at an empty swatch and falls back
        // to 5.
        PodDialogy::PodilyBarevTrvalky(t, p.akt, indexy, podily);
        // The first two entries are the foliage colour and its lightened form, in the same order
        // as the first two shares.
        std::vector<uint8_t> ocekavane = {2, DrevinyDat::ZesvetliBarvu(2)};
        ocekavane.insert(ocekavane.end(), p.indexyKvetu.begin(), p.indexyKvetu.end());
        EXPECT_EQ(indexy, ocekavane) << p.popis;
        EXPECT_EQ(podily, p.podily) << p.popis;
    }
}
