#pragma once
// Small helpers that the element dialogs build their controls with: named controls (the
// tests and the saved dialog states find them by name), controls side by side in one row of
// a form, and writing a check box that may show "mixed" back into an element's flag.
#include <QString>
#include <initializer_list>

class QCheckBox;
class QWidget;

namespace PomuckyFormulare {

// Gives the new control its object name and hands it back.
template <class W> W *Pojmenuj(W *w, const QString &jmeno) {
    w->setObjectName(jmeno);
    return w;
}
template <class W> W *Pojmenuj(W *w, const char *jmeno) { return Pojmenuj(w, QString::fromLatin1(jmeno)); }

// The controls side by side, packed to the left; the rest of the row stays empty.
QWidget *Radek(QWidget *rodic, std::initializer_list<QWidget *> prvky);
// The controls side by side, sharing the row's whole width.
QWidget *RadekPresSirku(QWidget *rodic, std::initializer_list<QWidget *> prvky);

// A box left "mixed" keeps each element's own value; otherwise the box's state is written.
void ZapisZaskrtnuti(bool &cil, const QCheckBox *box);

} // namespace PomuckyFormulare
