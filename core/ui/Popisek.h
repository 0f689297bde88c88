#pragma once
// A caption for a control: its "&" marks the key that takes the user to the control (Alt and
// the letter), so the label gets the control as its buddy; a label without one would show
// the "&" as a character.
#include <QLabel>

namespace UNI {
inline QLabel *Popisek(const QString &text, QWidget *pole, QWidget *rodic) {
    auto *l = new QLabel(text, rodic);
    l->setBuddy(pole);
    return l;
}
} // namespace UNI
