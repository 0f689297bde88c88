#pragma once
// Shared by the settings dialog tests: typing as a keyboard does, clicking named controls.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include "common/ZaPripadu.h"

namespace NastaveniTest {

// Types the text one character at a time (Czech letters too) into an emptied edit.
inline void Napis(QWidget *w, const QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    w->setFocus();
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A click as the user's: the button's own click, whatever the layout made of its size.
inline void Klikni(QAbstractButton *b) {
    ASSERT_NE(b, nullptr);
    b->click();
}

// Drives the modal dialog of type D that the next call opens; whatever the script leaves
// open is closed with Storno, so a failed expectation cannot hang the test.
template <typename D> void Ovladej(std::function<void(D *)> skript) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [skript] {
        QWidget *w = QApplication::activeModalWidget();
        auto *d = dynamic_cast<D *>(w);
        EXPECT_NE(d, nullptr) << "no dialog of the expected class is open";
        if (d) skript(d);
        if (QWidget *zbyva = QApplication::activeModalWidget()) {
            if (auto *s = zbyva->findChild<QPushButton *>("btnStorno")) s->click();
            else zbyva->close();
        }
    });
}

} // namespace NastaveniTest
