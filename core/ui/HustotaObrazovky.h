#pragma once
// Windows that draw for the density of their monitor follow it: a change of the monitor's
// scaling, or the window moved to a monitor of another density.
#include <functional>

class QScreen;
class QWidget;

namespace UNI {

// Calls zmena with the monitor and its logical dots per inch whenever the monitor the widget's
// window stands on changes its density, and when the window moves to another monitor (also
// none, with 0, when it leaves every monitor). Only the monitor the window stands on is followed: the one it left is let go, so a
// change of a monitor the window no longer stands on changes nothing. The connections live as
// long as the widget. False when the widget has no window yet.
bool SledujHustotuObrazovky(QWidget *w, std::function<void(QScreen *obrazovka, double dpi)> zmena);

} // namespace UNI
