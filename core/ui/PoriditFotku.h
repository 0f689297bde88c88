#pragma once
// Where a window asks for a photo taken with a camera: the camera dialog, once registered,
// shows itself modally over the given parent and hands back the taken photo, or a null
// picture when the user cancelled. Empty until a camera dialog is registered; windows then
// offer no camera.
#include <QImage>
#include <functional>

class QWidget;

using tPoriditFotku = std::function<QImage(QWidget *rodic)>;

inline tPoriditFotku &PoriditFotku() {
    static tPoriditFotku funkce;
    return funkce;
}

// Sets the camera dialog and returns the one it replaced (for the start-up's undoing).
inline tPoriditFotku NastavPoriditFotku(tPoriditFotku nova) {
    tPoriditFotku stara = std::move(PoriditFotku());
    PoriditFotku() = std::move(nova);
    return stara;
}
