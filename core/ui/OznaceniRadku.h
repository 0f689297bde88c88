#pragma once
// Lists whose buttons act on the current row: a click below the rows takes the mark off in a
// Qt list while the row stays current, so the buttons would act on a row the list no longer
// shows marked. The list keeps the mark on its current row instead.
class QAbstractItemView;

namespace UNI {

// Call once the view has its model (a new model brings a new selection model).
void OznaceniNaAktualnimRadku(QAbstractItemView *seznam);

} // namespace UNI
