#include "plantdb/ui/ProhlizecHtmlZaklad.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace ProhlizecHtml {

namespace {
tVytvor &Vytvor() {
    static tVytvor f;
    return f;
}
} // namespace

tVytvor NastavVytvoreni(tVytvor f) {
    tVytvor stara = std::move(Vytvor());
    Vytvor() = std::move(f);
    return stara;
}

const tVytvor &Vytvoreni() { return Vytvor(); }

void HlaseniVeStavovemRadku(const QString &text) {
    // Long enough to be read after looking away from the strip at the top of the screen.
    constexpr int kZobrazitMs = 15000;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *okno = qobject_cast<QMainWindow *>(w)) okno->statusBar()->showMessage(text, kZobrazitMs);
}

} // namespace ProhlizecHtml
