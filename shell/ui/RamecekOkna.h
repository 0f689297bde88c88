#pragma once

#include <QMargins>
#include <functional>

class QObject;
class QWindow;

namespace RamecekOkna {
// The frame the window manager draws round a top-level window as it stands now: read from the
// X server where the program runs on one (Qt keeps the measure it read last, which a window
// manager changing only the frame, as when a window stops being maximised, leaves stale), else
// the frame Qt knows. Empty before the window is framed, or without a window manager.
QMargins Skutecny(QWindow *okno);
// Calls zmena (from the event loop) each time the window manager gives the window a frame of
// another measure, as long as the object vlastnik lives. Nothing where the program runs on no
// X server.
void SledujZmeny(QWindow *okno, QObject *vlastnik, std::function<void()> zmena);
} // namespace RamecekOkna
