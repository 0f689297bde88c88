// The label frame's alignment items carry their own pictures, each telling its placement apart.
#include <QComboBox>
#include <QImage>
#include <gtest/gtest.h>

#include "dialogs/features/ui/frKoty.h"

TEST(ZarovnaniKoty, EveryItemHasItsOwnPictureAtLeastAsHighAsItsText) {
    TfrKotyFrame f;
    QComboBox *c = f.eKotaZarovnani;
    ASSERT_EQ(c->count(), 4);
    EXPECT_GE(c->iconSize().height(), c->fontMetrics().height());
    QImage obrazky[4];
    for (int i = 0; i < 4; ++i) {
        const QIcon ikona = c->itemIcon(i);
        ASSERT_FALSE(ikona.isNull()) << i;
        obrazky[i] = ikona.pixmap(c->iconSize()).toImage();
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(obrazky[i], obrazky[j]) << i << " " << j;
    // The texts stay as they were.
    EXPECT_EQ(c->itemText(2), QStringLiteral("Na střed"));
}
