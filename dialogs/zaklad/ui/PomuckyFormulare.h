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

// What a plan can hold, for the number fields that give no range of their own: a size (a
// width, length, height, diameter, thickness, spacing, depth, reach or count, in m, cm
// or mm) from 0 to kNejvetsiRozmer, anything else (coordinates, offsets, angles, heights
// above the terrain) within plus or minus kNejvetsiHodnota.
constexpr double kNejvetsiRozmer = 100000;
constexpr double kNejvetsiHodnota = 10000000;
// Whether the field's name (its control's object name, built from the element's field)
// names a size, which cannot be negative.
bool JeRozmer(const QString &jmenoPole);
// Fields the dialog keeps within limits of its own (brought into them when written, or
// refused with a message of its own): only a value no plan can hold is refused before that.
void VlastniMeze(std::initializer_list<QWidget *> pole);
// The same for every number field of the dialog.
void VlastniMezeVsech(QWidget *dialog);
// Gives every number field of the dialog without a range (UNI::NastavRozsah) the range
// above; the number readers refuse a value outside it before anything is written.
void VychoziRozsahy(QWidget *dialog);

} // namespace PomuckyFormulare
