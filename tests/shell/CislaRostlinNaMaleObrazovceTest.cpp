// On a screen of 1024 x 768 the second display toolbar stays hidden; the switch of plant
// numbers it carries is still reachable from the "Zobrazení" menu, and the numbering dialog
// from the project menu with Ctrl+I.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "shell/ui/HlavniOkno.h"

using namespace Qt::StringLiterals;

namespace {
bool VMenu(const QMenu *m, const QAction *a) {
    for (const QAction *x : m->actions())
        if (x == a || (x->menu() && VMenu(x->menu(), a))) return true;
    return false;
}
} // namespace

TEST(CislaRostlinNaMaleObrazovce, ThePlantNumberSwitchAndTheNumberingDialogAreInTheMenus) {
    THlavniOkno okno;
    okno.resize(1024, 768);
    okno.show();
    EXPECT_FALSE(THlavniOkno::ZobrazitZobrazeni2(1024, 96));
    QToolBar *panel = nullptr;
    for (QToolBar *t : okno.findChildren<QToolBar *>())
        if (t->windowTitle() == u"Zobrazení 2"_s) panel = t;
    ASSERT_NE(panel, nullptr);
    QAction *cisla = okno.Akce(u"aZobrazeniCiselRostlin"_s);
    QAction *cislovani = okno.Akce(u"aCislovani"_s);
    ASSERT_NE(cisla, nullptr);
    ASSERT_NE(cislovani, nullptr);
    EXPECT_EQ(cislovani->shortcut(), QKeySequence(u"Ctrl+I"_s));
    bool cislaVMenu = false, cislovaniVMenu = false;
    for (QAction *a : okno.menuBar()->actions()) {
        if (!a->menu()) continue;
        cislaVMenu = cislaVMenu || VMenu(a->menu(), cisla);
        cislovaniVMenu = cislovaniVMenu || VMenu(a->menu(), cislovani);
    }
    EXPECT_TRUE(cislaVMenu);
    EXPECT_TRUE(cislovaniVMenu);
}
