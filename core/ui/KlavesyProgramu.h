#pragma once
// What the keyboard does alike in every window of the program, set once for the application:
//
// - Enter in an editable box whose text is all selected keeps that text (Qt would put the
//   completion of the last typed text in its place, "0" of a percentage box, and keep the key)
//   and moves on as in any field.
// - Enter on a focused button presses that button (Qt leaves a button that is not a dialog's
//   default to pass Enter on, so that a dialog's default button or the window went on with it).
// - A list or grid that takes the focus from the keyboard shows the row the keys act on: a
//   current row that is not marked gets the mark; where no row is current, none becomes so
//   unseen (Qt would make the first current without marking it, so that Down went on to the
//   second and Enter took a row the user never saw chosen); Down then takes the first. In a
//   list whose marked rows are the user's choice (several, or none: `VolbaRadku`, and every
//   list where a click adds a row to the others) the focus marks nothing: the focus frame
//   shows the row that Space chooses.
class QAbstractItemView;
class QApplication;
class QWidget;

namespace UNI {

void NastavKlavesyProgramu(QApplication *aplikace);
// A window that takes Enter itself wherever the focus is (its own key handling): Enter on its
// buttons goes to it too.
void EnterDoOkna(QWidget *okno);
// A list whose marked rows are what the user chooses, several or none: the focus coming to it
// chooses no row by itself.
void VolbaRadku(QAbstractItemView *seznam);

} // namespace UNI
