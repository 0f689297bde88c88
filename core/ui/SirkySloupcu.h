#pragma once
// Column widths of the program's list windows: each column at least its usual width, wider
// where a text of its rows needs it, so no cell is cut while a short list keeps its familiar
// layout. The header measures the rows in view and a bounded sample of the rest, so a list of
// many thousands of rows is sized at once.
class QTableView;

namespace UNI {

// sirky: the usual widths in pixels at 96 dpi, one a column (pocet of them).
void SloupceAsponNaObsah(QTableView *tabulka, const int *sirky, int pocet);

} // namespace UNI
