#pragma once
// Lists whose buttons act on the current row: a click below the rows takes the mark off in a
// Qt list while the row stays current, so the buttons would act on a row the list no longer
// shows marked. The list keeps the mark on its current row instead.
//
// A row Qt makes current when the focus first comes to the list is marked too (unmarked, it
// looked current while the buttons stayed disabled, and Down went on to the second row).
// A list whose buttons always have a row to act on (not one that waits for the user's choice
// before a button may act) also marks its first row after every refill that left none current.
class QAbstractItemView;

namespace UNI {

// Call once the view has its model (a new model brings a new selection model).
void OznaceniNaAktualnimRadku(QAbstractItemView *seznam, bool prvniPoNaplneni = false);

// The current row when it is marked, else -1: the row that the commands of a list whose mark
// the user may take off (Ctrl+click, Ctrl+Space) act on. A current row left unmarked is no
// row the user chose, and Edit or Delete must not act on it.
int OznacenyRadek(const QAbstractItemView *seznam);

} // namespace UNI
