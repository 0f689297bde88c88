/*
 * Keeps one connection to the widget's window and one to its current screen; on a move the
 * screen's connection is replaced first, then zmena is called.
 */
#include "core/ui/HustotaObrazovky.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace UNI {

bool SledujHustotuObrazovky(QWidget *w, std::function<void(QScreen *obrazovka, double dpi)> zmena) {
    QWindow *okno = w ? w->windowHandle() : nullptr;
    if (!okno || !zmena) return false;
    // Shared, so that the copy of sleduj held by screenChanged can drop the connection made by the
    // first call.
    auto spojeni = std::make_shared<QMetaObject::Connection>();
    auto sleduj = [w, zmena, spojeni](QScreen *s) {
        QObject::disconnect(*spojeni);
        *spojeni = s ? QObject::connect(s, &QScreen::logicalDotsPerInchChanged, w, [zmena, s](qreal dpi) { zmena(s, dpi); })
                     : QMetaObject::Connection();
    };
    sleduj(okno->screen());
    QObject::connect(okno, &QWindow::screenChanged, w, [sleduj, zmena](QScreen *s) {
        sleduj(s);
        zmena(s, s ? s->logicalDotsPerInch() : 0.0);
    });
    return true;
}

} // namespace UNI
