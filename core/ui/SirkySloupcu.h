#pragma once
// Column widths of the program's list windows: each column at least its usual width, wider
// where a text of its rows needs it, so no cell is cut while a short list keeps its familiar
// layout. The header measures the rows in view and a bounded sample of the rest, so a list of
// many thousands of rows is sized at once.
#include <vector>

class QTableView;

namespace UNI {

// sirky: the usual widths in pixels at 96 dpi, one a column (pocet of them).
void SloupceAsponNaObsah(QTableView *tabulka, const int *sirky, int pocet);

// The columns of names the user gave (a layer's, a layout's, a plant's) share the room the
// other columns leave, each never narrower than its usual width (nejmene, in pixels at
// 96 dpi, one a column) nor than its longest name in view: a long name is shown whole, and
// where the window cannot hold it the list scrolls. Follows the list's size, its rows and the
// other columns' widths; the user may still drag a name column wider.
void SloupceNazvuNaMisto(QTableView *tabulka, const std::vector<int> &sloupce, const std::vector<int> &nejmene);
// The usual widths of those columns at another density (the monitor's scaling changed).
void SloupceNazvuPriDpi(QTableView *tabulka, double dpi);
// The width a list needs to show every column whole without scrolling sideways: its columns
// (a name column as wide as its longest name in view), its frame and its vertical scroll bar.
int SirkaNaObsah(const QTableView *tabulka);

} // namespace UNI
