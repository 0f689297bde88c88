#pragma once
// Waiting in a test for what the program does, never for a time: a machine loaded by other
// work may need seconds for one turn of the event loop, one frame of an X server or one
// drawing. Every wait here runs the event loop until its condition holds, with a limit so long
// that only a hang reaches it (Qt's own default of five seconds is not: a loaded machine
// reaches it while nothing is wrong).
//
// QTRY_*, QVERIFY and QCOMPARE report to QTest's result, which GoogleTest never reads: inside
// a GoogleTest case they assert nothing. EXPECT_EVENTUALLY and its siblings wait as QTRY_
// does and fail the GoogleTest case with the condition's text (and both values).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTest>
#include <QWindow>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

#include "tests/common/Hlidac.h"

namespace Cekani {

// Two minutes: far beyond any event on a loaded machine, still within the test program's
// watchdog (tests/common/Hlidac.h) so that a hang ends with the condition's text. Each wait
// that gets its event is progress for that watchdog.
inline constexpr int kMez = 120000;

// A condition that another thread or process makes true posts no event to this one: the loop
// still wakes this often to look at it. Everything that comes through the event loop wakes it
// at once.
inline constexpr int kBudik = 5;

// Runs the event loop until podminka() holds; false only once kMez has passed without it.
// Each pass blocks until an event arrives and looks at the condition right after it (QTest's
// own qWaitFor sleeps a fixed 10 ms between passes whatever arrives, which a test waiting
// hundreds of times pays in whole seconds).
template <typename Podminka>
bool Dockej(Podminka &&podminka, int mez = kMez) {
    // A condition already true spins no loop: the events that would run could undo it.
    if (podminka()) {
        Hlidac::Pokrok();
        return true;
    }
    const QDeadlineTimer konec(mez, Qt::PreciseTimer);
    QTimer budik;
    budik.setTimerType(Qt::PreciseTimer);
    budik.start(kBudik);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (podminka()) {
            Hlidac::Pokrok();
            return true;
        }
    } while (!konec.hasExpired());
    return podminka();
}

// The window shown on the screen (exposed) or active, as a user finds it. Exposure wakes the
// wait as it comes (QTest's own wait for it sleeps between looks).
inline bool Ukazano(QWindow *w) { return w && Dockej([w] { return w->isExposed(); }); }
// The widget's window is looked up at each look: showing may give it another one.
inline bool Ukazano(QWidget *w) {
    if (!w || !w->window()->windowHandle()) return false;
    return Dockej([w] {
        QWindow *okno = w->window()->windowHandle();
        return okno && okno->isExposed();
    });
}
inline bool Aktivni(QWidget *w) { return QTest::qWaitForWindowActive(w, kMez) && (Hlidac::Pokrok(), true); }
inline bool Aktivni(QWindow *w) { return QTest::qWaitForWindowActive(w, kMez) && (Hlidac::Pokrok(), true); }

// Everything already posted has been delivered (deferred deletes, queued signals, a repaint the
// program asked for, however low its priority), and what that posted in turn, a few links
// deep (a window closed, then deleted, then another one activated): waits for markers posted
// behind them at the lowest priority, not for a time.
class tZnacka : public QObject {
public:
    bool Dosla = false;
    bool event(QEvent *e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        Dosla = true;
        return true;
    }
};
inline void Obehni() {
    for (int kolo = 0; kolo < 3; ++kolo) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tZnacka z;
        QCoreApplication::postEvent(&z, new QEvent(QEvent::User), Qt::LowEventPriority);
        // One pass delivers everything posted so far, the marker last (a modal window opened
        // on the way runs its own loop, which delivers it there); no pause of its own.
        while (!z.Dosla) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Hlidac::Pokrok();
}

}  // namespace Cekani

#define EXPECT_EVENTUALLY(podminka) \
    EXPECT_TRUE(Cekani::Dockej([&] { return bool(podminka); })) << "waited in vain for: " #podminka
#define ASSERT_EVENTUALLY(podminka) \
    ASSERT_TRUE(Cekani::Dockej([&] { return bool(podminka); })) << "waited in vain for: " #podminka
#define EXPECT_EQ_EVENTUALLY(a, b)                         \
    do {                                                   \
        Cekani::Dockej([&] { return bool((a) == (b)); }); \
        EXPECT_EQ(a, b);                                   \
    } while (0)
#define ASSERT_EQ_EVENTUALLY(a, b)                         \
    do {                                                   \
        Cekani::Dockej([&] { return bool((a) == (b)); }); \
        ASSERT_EQ(a, b);                                   \
    } while (0)
