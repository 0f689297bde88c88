// What a user's hand does to a control, for tests that act as the user does.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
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

// The right button pressed and released in a list's free space just below its last row (its
// rectangle in the list's viewport), and the menu event the system sends with it: the user's
// way to the list's menu when no row is under the pointer.
inline void PravyKlikPodRadky(QWidget *viewport, const QRect &posledni) {
    ASSERT_LT(posledni.bottom() + 20, viewport->height()) << "the list has no free space below its rows";
    const QPoint bod(posledni.center().x(), posledni.bottom() + 15);
    QTest::mouseClick(viewport, Qt::RightButton, {}, bod);
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, viewport->mapToGlobal(bod));
    QApplication::sendEvent(viewport, &udalost);
}

} // namespace Uzivatel
