// The helpers the element dialogs build their controls with: the two kinds of rows and the
// check box that may leave each element's own value.
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "common/Cekani.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Runs both row builders through the same checks. The buttons start as children of the window, so
// finding the row as their parent proves the builder took them over, and the search by name must
// still reach them through it.
TEST(PomuckyFormulare, RadekZarovnanyVlevoANaCelouSirku) {
    struct Pripad {
        const char *nazev;
        std::function<QWidget *(QWidget *, std::initializer_list<QWidget *>)> radek;
        bool doleva;
    } pripady[] = {
        {"Radek", PomuckyFormulare::Radek, true},
        {"RadekPresSirku", PomuckyFormulare::RadekPresSirku, false},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        QWidget okno;
        auto *a = PomuckyFormulare::Pojmenuj(new QPushButton(QStringLiteral("A"), &okno), "a");
        auto *b = PomuckyFormulare::Pojmenuj(new QPushButton(QStringLiteral("B"), &okno), "b");
        QWidget *r = c.radek(&okno, {a, b});
        EXPECT_EQ(a->parentWidget(), r);
        EXPECT_EQ(okno.findChild<QPushButton *>(QStringLiteral("b")), b);
        // At 800 pixels wide the middle is 400: a left-aligned row must end before it, a
        // full-width row at the far edge.
        r->setGeometry(0, 0, 800, 40);
        okno.resize(800, 40);
        okno.show();
        ASSERT_TRUE(Cekani::Ukazano(&okno));
        // No margins around the controls, which stand in the given order.
        EXPECT_EQ(a->x(), 0);
        // QRect::right() is x + width - 1, so a control reaching the end of an 800-pixel row gives
        // 799.
        EXPECT_LT(a->geometry().right(), b->x());
        if (c.doleva)
            EXPECT_LT(b->geometry().right(), 400);
        else
            EXPECT_EQ(b->geometry().right(), r->width() - 1);
    }
}

// Checked and unchecked start from the opposite value, so a missing write shows; the partial state
// is tried from both values, since either must survive.
TEST(PomuckyFormulare, ZaskrtnutiSeSmisenymStavem) {
    struct Pripad {
        Qt::CheckState stav;
        bool puvodni, ocekavany;
    } pripady[] = {
        {Qt::Checked, false, true},         {Qt::Unchecked, true, false},
        {Qt::PartiallyChecked, true, true}, {Qt::PartiallyChecked, false, false},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(int(c.stav));
        QCheckBox box;
        box.setTristate(true);
        box.setCheckState(c.stav);
        bool cil = c.puvodni;
        PomuckyFormulare::ZapisZaskrtnuti(cil, &box);
        EXPECT_EQ(cil, c.ocekavany);
    }
}
