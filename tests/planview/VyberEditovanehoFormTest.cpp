// The choice of the kind to edit in a mixed selection: the sorted list, the chosen row's code,
// no row and Escape, and a window that grows for a long list.
#include "planview/ui/VyberEditovanehoForm.h"
#include "common/Cekani.h"
#include "common/KontrolaOken.h"

#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(VyberEditovaneho, BezRadkuDaMinusJednaARadekSvujKod) {
    TVyberEditovanehoForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Výběr prvků pro úpravu"));
    f.PridejDruh(QStringLiteral("Strom, keř (2)"), 1);
    f.PridejDruh(QStringLiteral("Lampa, osvětlení (1)"), 3);
    f.PridejDruh(QStringLiteral("Cesta (4)"), 7);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // Sorted on show.
    EXPECT_EQ(f.Seznam->item(0)->text(), QStringLiteral("Cesta (4)"));
    f.Seznam->setCurrentRow(-1);
    f.Seznam->clearSelection();
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(f.VybranyDruh, -1);

    TVyberEditovanehoForm g;
    g.PridejDruh(QStringLiteral("Strom, keř (2)"), 1);
    g.PridejDruh(QStringLiteral("Lampa, osvětlení (1)"), 3);
    g.show();
    ASSERT_TRUE(Cekani::Ukazano(&g));
    const QRect r = g.Seznam->visualItemRect(g.Seznam->item(0));  // "Lampa ..." after sorting
    QTest::mouseClick(g.Seznam->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(g.Seznam->currentRow(), 0);
    QTest::mouseDClick(g.Seznam->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(g.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(g.VybranyDruh, 3);

    // Enter on a line picked with the arrow keys is OK too.
    TVyberEditovanehoForm k;
    k.PridejDruh(QStringLiteral("Strom, keř (2)"), 1);
    k.PridejDruh(QStringLiteral("Cesta (4)"), 7);
    k.show();
    ASSERT_TRUE(Cekani::Ukazano(&k));
    k.Seznam->setFocus();
    QTest::keyClick(k.Seznam, Qt::Key_Down);
    QTest::keyClick(k.Seznam, Qt::Key_Down);
    ASSERT_EQ(k.Seznam->currentRow(), 1);
    QTest::keyClick(k.Seznam, Qt::Key_Return);
    EXPECT_EQ(k.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(k.VybranyDruh, 1);

    TVyberEditovanehoForm h;
    h.PridejDruh(QStringLiteral("Cesta (4)"), 7);
    h.show();
    QTest::keyClick(&h, Qt::Key_Escape);
    EXPECT_EQ(h.result(), ModalniVysledek::mrCancel);
}

TEST(VyberEditovaneho, RosteProDvacetDruhu) {
    TVyberEditovanehoForm f;
    const int pred = f.height();
    for (int i = 0; i < 20; ++i) f.PridejDruh(QStringLiteral("Druh %1 (1)").arg(i, 2, 10, QLatin1Char('0')), i + 1);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const int radek = f.Seznam->sizeHintForRow(0);
    const int plocha = f.screen()->availableGeometry().height();
    EXPECT_GT(f.height(), pred);
    EXPECT_LE(f.height(), plocha);
    if (f.height() < plocha) EXPECT_GE(f.Seznam->viewport()->height(), radek * 22);
}

// The lines are the kinds' names with their counts, the longest names included: each is
// shown whole, and the window still fits the screen.
TEST(VyberEditovaneho, LongKindNamesAreShownWhole) {
    TVyberEditovanehoForm f;
    const QStringList radky = {QStringLiteral("Seznam rostlin použitých v projektu (12)"),
                               QStringLiteral("Připojený podklad SHP (shape file) (3)"),
                               QStringLiteral("Obrázek v prostorovém zobrazení (145)")};
    for (int i = 0; i < radky.size(); ++i) f.PridejDruh(radky[i], i + 1);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const QRect plocha = f.Seznam->viewport()->rect();
    for (int i = 0; i < f.Seznam->count(); ++i) {
        const QListWidgetItem *p = f.Seznam->item(i);
        const QRect r = f.Seznam->visualItemRect(p);
        EXPECT_GE(r.width(), f.Seznam->fontMetrics().horizontalAdvance(p->text())) << p->text().toStdString();
        EXPECT_LE(f.Seznam->fontMetrics().horizontalAdvance(p->text()), plocha.width()) << p->text().toStdString();
    }
    EXPECT_LE(f.frameGeometry().width(), 1280);
    EXPECT_LE(f.frameGeometry().height(), 800);
}

// A selection of more kinds than the screen has rows for: the window grows to the screen's
// height less the title bar the desktop puts over it, and scrolls the rest.
TEST(VyberEditovaneho, ManyKindsStayWithinTheScreenWithTheTitleBar) {
    TVyberEditovanehoForm f;
    for (int i = 0; i < 80; ++i) f.PridejDruh(QStringLiteral("Druh %1 (1)").arg(i, 2, 10, QLatin1Char('0')), i + 1);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_EQ(KontrolaOken::MimoObrazovku(&f), QStringList());
    EXPECT_GT(f.height(), f.screen()->availableGeometry().height() / 2);
}
