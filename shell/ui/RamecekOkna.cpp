/*
 * Reads a window's frame from a property on the X server and reports when that property changes.
 * Both functions get the connection from Spojeni and the property's atom from AtomRamecku; without
 * either, Skutecny falls back on Qt's own margins and SledujZmeny does nothing.
 */
#include "shell/ui/RamecekOkna.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#if defined(HORTANA_MA_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define HORTANA_RAMECEK_Z_X11 1
#endif

#ifdef HORTANA_RAMECEK_Z_X11
namespace {
// Null without a QGuiApplication or when Qt runs on another platform than xcb, which can happen
// even with the X11 code built in.
xcb_connection_t *Spojeni() {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t AtomRamecku(xcb_connection_t *spojeni) {
    static const char kNazev[] = "_NET_FRAME_EXTENTS";
    static xcb_atom_t atom = XCB_ATOM_NONE;
    // The request does not create a missing atom, and only a found one is kept, so later calls ask
    // the server again until it exists.
    if (atom == XCB_ATOM_NONE)
        if (auto *a = xcb_intern_atom_reply(spojeni, xcb_intern_atom(spojeni, 1, uint16_t(std::strlen(kNazev)), kNazev), nullptr)) {
            atom = a->atom;
            std::free(a);
        }
    return atom;
}

// The window manager writes the frame's measure into a property of the window.
class tZmenyRamecku : public QAbstractNativeEventFilter {
public:
    tZmenyRamecku(xcb_window_t okno, xcb_atom_t atom, QObject *vlastnik, std::function<void()> zmena)
        : fOkno(okno), fAtom(atom), fVlastnik(vlastnik), fZmena(std::move(zmena)) {}
    bool nativeEventFilter(const QByteArray &typ, void *zprava, qintptr *) override {
        if (typ != "xcb_generic_event_t" || !fVlastnik) return false;
        const auto *u = static_cast<const xcb_generic_event_t *>(zprava);
        // The top bit marks an event sent by another client and is masked off: 0x9c and 0x1c both
        // count as 28, the property change.
        if ((u->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto *p = static_cast<const xcb_property_notify_event_t *>(zprava);
        // Put off to the event loop with the owner as context, so the call is dropped if the owner
        // dies first.
        if (p->window == fOkno && p->atom == fAtom) QTimer::singleShot(0, fVlastnik.data(), fZmena);
        return false;
    }

private:
    xcb_window_t fOkno;
    xcb_atom_t fAtom;
    QPointer<QObject> fVlastnik;
    std::function<void()> fZmena;
};
} // namespace
#endif

namespace RamecekOkna {
void SledujZmeny(QWindow *okno, QObject *vlastnik, std::function<void()> zmena) {
#ifdef HORTANA_RAMECEK_Z_X11
    xcb_connection_t *spojeni = Spojeni();
    if (!okno || !vlastnik || !spojeni) return;
    const xcb_atom_t atom = AtomRamecku(spojeni);
    if (atom == XCB_ATOM_NONE) return;
    auto *filtr = new tZmenyRamecku(xcb_window_t(okno->winId()), atom, vlastnik, std::move(zmena));
    QCoreApplication::instance()->installNativeEventFilter(filtr);
    // The application does not own an installed filter, so it is removed and then deleted when the
    // owner goes.
    QObject::connect(vlastnik, &QObject::destroyed, QCoreApplication::instance(), [filtr] {
        QCoreApplication::instance()->removeNativeEventFilter(filtr);
        delete filtr;
    });
#else
    (void)okno;
    (void)vlastnik;
    (void)zmena;
#endif
}

QMargins Skutecny(QWindow *okno) {
    if (!okno) return {};
#ifdef HORTANA_RAMECEK_Z_X11
    // The handle is tested first because winId() would create a native window that does not exist
    // yet.
    if (xcb_connection_t *spojeni = Spojeni(); spojeni && okno->handle()) {
        const xcb_atom_t atom = AtomRamecku(spojeni);
        if (atom != XCB_ATOM_NONE) {
            const auto dotaz = xcb_get_property(spojeni, 0, xcb_window_t(okno->winId()), atom, XCB_ATOM_CARDINAL, 0, 4);
            if (auto *odpoved = xcb_get_property_reply(spojeni, dotaz, nullptr)) {
                QMargins m;
                // Four values of 32 bits make 16 bytes; a missing property fails the test and Qt's
                // margins are used.
                bool platne = odpoved->type == XCB_ATOM_CARDINAL && odpoved->format == 32 &&
                              xcb_get_property_value_length(odpoved) == 16;
                if (platne) {
                    // Left, right, top, bottom.
                    const auto *d = static_cast<const uint32_t *>(xcb_get_property_value(odpoved));
                    // QMargins takes left, top, right, bottom, so the values 1, 2, 30, 4 become
                    // QMargins(1, 30, 2, 4).
                    m = QMargins(int(d[0]), int(d[2]), int(d[1]), int(d[3]));
                }
                std::free(odpoved);
                if (platne) return m;
            }
        }
    }
#endif
    return okno->frameMargins();
}
} // namespace RamecekOkna
