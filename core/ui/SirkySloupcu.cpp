#include "core/ui/SirkySloupcu.h"

#include <QTableView>
#include <algorithm>

namespace UNI {

void SloupceAsponNaObsah(QTableView *tabulka, const int *sirky, int pocet) {
    const double dpi = tabulka->logicalDpiX() / 96.0;
    for (int s = 0; s < pocet; ++s) {
        tabulka->resizeColumnToContents(s);
        const int obsah = tabulka->columnWidth(s);
        tabulka->setColumnWidth(s, std::max(int(sirky[s] * dpi + 0.5), obsah));
    }
}

} // namespace UNI
