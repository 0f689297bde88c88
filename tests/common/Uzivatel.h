// What a user's hand does to a control, for tests that act as the user does.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace Uzivatel {

// A click of the pointer where the user aims: on the box of a check box or a radio button, in
// the middle of any other button. A button the user cannot see or use cannot be clicked.
inline void Klikni(QAbstractButton *b) {
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled());
    QPoint kde = b->rect().center();
    if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) {
        QStyleOptionButton o;
        o.initFrom(b);
        kde = b->style()
                  ->subElementRect(qobject_cast<QCheckBox *>(b) ? QStyle::SE_CheckBoxIndicator
                                                                : QStyle::SE_RadioButtonIndicator,
                                   &o, b)
                  .center();
    }
    QTest::mouseClick(b, Qt::LeftButton, {}, kde);
}

} // namespace Uzivatel
